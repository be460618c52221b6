#pragma once
// The one error the database layer raises. It carries the server's primary
// message as the server wrote it and the five-character SQLSTATE; errors of
// the layer itself (unknown field, dataset not in edit mode) have an empty
// SQLSTATE.
#include <string>

#include "platform/rtl/SysUtils.h"

namespace db {

class EDatabaseError : public rtl::Exception {
public:
    explicit EDatabaseError(const std::string& message, std::string sqlState = {},
                            std::string detail = {})
        : rtl::Exception(message), sqlState_(std::move(sqlState)), detail_(std::move(detail)) {}

    const std::string& SqlState() const { return sqlState_; }
    // The server's detail line, when it sent one (kept apart from the message).
    const std::string& Detail() const { return detail_; }

private:
    std::string sqlState_;
    std::string detail_;
};

// Lists of the layer raise this, not std::out_of_range.
inline std::size_t CheckIndex(int i, int count)
{
    if (i < 0 || i >= count)
        throw EDatabaseError("List index out of bounds (" + std::to_string(i) + ")");
    return std::size_t(i);
}

} // namespace db
