#include "platform/db/DBError.h"

namespace db {
namespace {

// The errors the screens know. A row with a constraint name is checked
// before the rows of its SQLSTATE alone; the names are those of db/.
struct ErrorRow {
    const char* sqlState;
    const char* constraint; // nullptr: any constraint of that SQLSTATE
    TDBErrorKind kind;
};
const ErrorRow kErrors[] = {
    {"23514", "ZEPRA_VEN.VEN0580_0009", TDBErrorKind::EntityWithoutDocument},
    {"23503", "ZEPRA_FIN.FIN0010_0051", TDBErrorKind::CustomerWithoutSituation},
    {"23514", "ZEPRA_FIN.FIN0010_0060", TDBErrorKind::CustomerWithoutExchangeType},
    {"23514", "ZEPRA_FIN.FIN0010_0057", TDBErrorKind::CustomerWithoutPaymentKind},
    {"23503", nullptr, TDBErrorKind::ForeignKeyViolation},
};

} // namespace

TDBErrorKind ErrorKind(const EDatabaseError& e)
{
    for (const ErrorRow& row : kErrors)
        if (e.SqlState() == row.sqlState && (!row.constraint || e.Constraint() == row.constraint))
            return row.kind;
    return TDBErrorKind::Other;
}

} // namespace db
