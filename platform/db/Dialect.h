#pragma once
// What the system's SQL says with a word of its own, in the server's words.
#include <string>

namespace db {

// A moment cut to its second, as the system's DATE keeps it: a cast to
// TIMESTAMP(0) alone rounds (14:32:05.6 would become 14:32:06).
inline std::string Segundo(const std::string& instante)
{
    return "CAST(DATE_TRUNC('second', " + instante + ") AS TIMESTAMP(0))";
}

// SYSDATE: the statement's moment, to the second. LOCALTIMESTAMP would stay
// at the start of an open transaction.
inline const std::string kSysdate = Segundo("STATEMENT_TIMESTAMP()");

} // namespace db
