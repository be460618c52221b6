/*
 * Keeps an ordered list of text lines and tells a listener about each edit made through its
 * methods. A mutator changes lines_ first and calls Changed last, so the listener sees the
 * finished list and can ask Appended whether it may process just the new line. Lookups by name
 * scan the lines afresh on every call.
 */
#include "platform/db/StringList.h"

#include "platform/db/Internal.h"

namespace db {

TStringList& TStringList::operator=(const TStringList& other)
{
    if (this != &other) {
        lines_ = other.lines_;
        Changed();
    }
    return *this;
}

void TStringList::Clear()
{
    lines_.clear();
    Changed();
}

void TStringList::Add(const std::string& line)
{
    lines_.push_back(line);
    Changed(true);
}

std::string JoinLines(const std::vector<std::string>& lines)
{
    std::string out;
    for (const auto& l : lines) {
        out += l;
        out += '\n';
    }
    return out;
}

std::string TStringList::Text() const { return JoinLines(lines_); }

void TStringList::SetLines(std::vector<std::string> lines)
{
    lines_ = std::move(lines);
    Changed();
}

void TStringList::SetText(const std::string& text)
{
    lines_.clear();
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        std::size_t stop = end == std::string::npos ? text.size() : end;
        std::size_t len = stop - start;
        // Drops one CR before the break, so "a\r\nb" gives "a" and "b"; a CR elsewhere in the line
        // stays.
        if (len > 0 && text[start + len - 1] == '\r')
            --len;
        lines_.push_back(text.substr(start, len));
        if (end == std::string::npos)
            break;
        // A break at the very end starts no further line: "a\n" gives one line, "a\n\n" gives "a"
        // and an empty one.
        start = end + 1;
    }
    Changed();
}

int TStringList::IndexOfName(const std::string& name) const
{
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        std::size_t eq = lines_[i].find('=');
        if (eq != std::string::npos && detail::SameText(lines_[i].substr(0, eq), name))
            return int(i);
    }
    return -1;
}

std::string TStringList::Values(const std::string& name) const
{
    int i = IndexOfName(name);
    if (i < 0)
        return {};
    const std::string& l = lines_[std::size_t(i)];
    // Splits at the first "=" only, so "A=b=c" yields "b=c".
    return l.substr(l.find('=') + 1);
}

void TStringList::Changed(bool appended)
{
    appended_ = appended;
    if (OnChange)
        OnChange();
}

} // namespace db
