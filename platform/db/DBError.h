#pragma once
// The one error the database layer raises. It carries the server's primary
// message as the server wrote it, the five-character SQLSTATE and the name of
// the constraint a violation broke; errors of the layer itself (unknown
// field, dataset not in edit mode) have an empty SQLSTATE.
#include <string>

#include "platform/rtl/SysUtils.h"

namespace db {

class EDatabaseError : public rtl::Exception {
public:
    explicit EDatabaseError(const std::string& message, std::string sqlState = {},
                            std::string detail = {}, std::string constraint = {})
        : rtl::Exception(message), sqlState_(std::move(sqlState)), detail_(std::move(detail)),
          constraint_(std::move(constraint)) {}

    const std::string& SqlState() const { return sqlState_; }
    // The server's detail line, when it sent one (kept apart from the message).
    const std::string& Detail() const { return detail_; }
    // The constraint the statement violated, as the database names it; empty
    // for any other error.
    const std::string& Constraint() const { return constraint_; }

private:
    std::string sqlState_;
    std::string detail_;
    std::string constraint_;
};

// What a database error means to the screen that shows it: each screen
// words these in its own message; anything else is shown as the server wrote
// it.
enum class TDBErrorKind {
    Other,
    // A row that other rows refer to (or a reference to no row).
    ForeignKeyViolation,
    // "ZEPRA_VEN.VEN0580_0009": a registered entity without a document.
    EntityWithoutDocument,
    // "ZEPRA_FIN.FIN0010_0051": a customer whose situation is none the
    // database holds.
    CustomerWithoutSituation,
    // "ZEPRA_FIN.FIN0010_0060": a customer without its type of exchange.
    CustomerWithoutExchangeType,
    // "ZEPRA_FIN.FIN0010_0057": a customer without its kind of payment.
    CustomerWithoutPaymentKind,
};
// By SQLSTATE and constraint name, never by the message's text.
TDBErrorKind ErrorKind(const EDatabaseError& e);

// Lists of the layer raise this, not std::out_of_range.
inline std::size_t CheckIndex(int i, int count)
{
    if (i < 0 || i >= count)
        throw EDatabaseError("List index out of bounds (" + std::to_string(i) + ")");
    return std::size_t(i);
}

} // namespace db
