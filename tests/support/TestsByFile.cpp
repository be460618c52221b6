// The main of a test binary built from several test files. ctest runs it once
// a file (--file=test_x.cpp), so each file keeps its own process, database and
// result, as when every file was a binary of its own; without --file it runs
// every test of the binary.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#ifndef QUARION_TEST_FILES
#error "QUARION_TEST_FILES: the binary's test files, separated by commas"
#endif

namespace {

std::string BaseName(const char* path)
{
    const std::string p = path ? path : "";
    const std::size_t slash = p.find_last_of('/');
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

std::set<std::string> Files()
{
    std::set<std::string> files;
    const std::string all = QUARION_TEST_FILES;
    std::size_t from = 0;
    while (from <= all.size()) {
        std::size_t comma = all.find(',', from);
        if (comma == std::string::npos)
            comma = all.size();
        if (comma > from)
            files.insert(all.substr(from, comma - from));
        from = comma + 1;
    }
    return files;
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    std::string only;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--file=", 0) == 0 && only.empty()) {
            only = arg.substr(7);
        } else {
            std::fprintf(stderr, "unknown argument: %s (use --file=test_x.cpp and gtest's flags)\n", argv[i]);
            return 2;
        }
    }
    const std::set<std::string> files = Files();
    if (!only.empty() && !files.count(only)) {
        std::fprintf(stderr, "%s is not a test file of this binary\n", only.c_str());
        return 2;
    }
    if (!only.empty() && GTEST_FLAG_GET(filter) != "*") {
        std::fprintf(stderr, "--file and --gtest_filter do not go together\n");
        return 2;
    }
    // A test from any other file would be run by no --file at all.
    std::string filter;
    const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
    for (int s = 0; s < unit.total_test_suite_count(); ++s) {
        const ::testing::TestSuite& suite = *unit.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const ::testing::TestInfo& info = *suite.GetTestInfo(t);
            const std::string file = BaseName(info.file());
            if (!files.count(file)) {
                std::fprintf(stderr, "%s.%s comes from %s, which is not a test file of this binary\n",
                             info.test_suite_name(), info.name(), info.file());
                return 2;
            }
            if (file == only)
                filter += std::string(filter.empty() ? "" : ":") + info.test_suite_name() + "." + info.name();
        }
    }
    if (!only.empty()) {
        if (filter.empty()) {
            std::fprintf(stderr, "%s has no tests\n", only.c_str());
            return 2;
        }
        GTEST_FLAG_SET(filter, filter);
    }
    return RUN_ALL_TESTS();
}
