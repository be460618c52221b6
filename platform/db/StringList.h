#pragma once
// An ordered list of text lines: the SQL of queries and update statements,
// and the "NAME=value" parameter list of a database.
#include <functional>
#include <string>
#include <vector>

#include "platform/db/DBError.h"

namespace db {

// Every line followed by a line break, as TStringList::Text.
std::string JoinLines(const std::vector<std::string>& lines);

class TStringList {
public:
    TStringList() = default;
    TStringList(std::initializer_list<std::string> lines) : lines_(lines) {}
    // Copies take the lines only; the change hook stays with its owner.
    TStringList(const TStringList& other) : lines_(other.lines_) {}
    TStringList& operator=(const TStringList& other);

    void Clear();
    void Add(const std::string& line);
    int Count() const { return int(lines_.size()); }
    const std::string& operator[](int i) const { return lines_[CheckIndex(i, Count())]; }

    // Every line followed by a line break, as the run time's Text.
    std::string Text() const;
    // Replaces the lines by the text split at line breaks (LF or CR LF).
    void SetText(const std::string& text);
    // Replaces the lines as they are (an entry may hold line breaks).
    void SetLines(std::vector<std::string> lines);

    // "NAME=value" lines: the value of the first line whose name matches,
    // without regard to letter case; empty when there is none.
    std::string Values(const std::string& name) const;
    int IndexOfName(const std::string& name) const;

    const std::vector<std::string>& Lines() const { return lines_; }

    // Called after every change of the lines (the owning query listens).
    std::function<void()> OnChange;
    // The change OnChange was called for only added a line at the end.
    bool Appended() const { return appended_; }

private:
    void Changed(bool appended = false);
    std::vector<std::string> lines_;
    bool appended_ = false;
};

} // namespace db
