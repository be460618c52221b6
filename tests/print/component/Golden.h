#pragma once
// Golden files of the print component's tests, under
// tests/fixtures/print/component/. UPDATE_GOLDEN=1 writes them anew; a
// missing golden is a failure.
#include <gtest/gtest.h>
#include <string>

namespace golden {

// A page dump against its golden text; a failure shows the first line that
// differs, got and expected.
::testing::AssertionResult TextMatches(const std::string& got, const std::string& name);

// Printer bytes against their golden binary; a failure shows the first
// offset that differs and the bytes around it.
::testing::AssertionResult BytesMatch(const std::string& got, const std::string& name);

} // namespace golden
