#pragma once
// The run time's InputBox: a small modal dialog asking for one text, shown
// through the dialog seam (Dialogs.h), so tests answer it like any other.
#include <string>

namespace ui {

// OK gives the text typed; cancelling or closing gives the starting value.
// The dialog is "InputBox", its edit "Edit".
std::string InputBox(const std::string& caption, const std::string& prompt, const std::string& value);

} // namespace ui
