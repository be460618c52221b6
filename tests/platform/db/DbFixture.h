#pragma once
// A database object "Data_Base" on this binary's cloned database, attached
// to a host connection as the module's is.
#include <gtest/gtest.h>

#include "platform/db/Database.h"
#include "tests/support/TestDatabase.h"

namespace quarion::test {

inline PGconn* HostConnection()
{
    static PGconn* c = Connect();
    return c;
}

class DbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        host = HostConnection();
        database.AttachHandle(host);
    }
    void TearDown() override
    {
        database.Close();
        if (PQtransactionStatus(host) != PQTRANS_IDLE)
            PQclear(PQexec(host, "ROLLBACK"));
    }
    PGconn* host = nullptr;
    db::TDatabase database{"Data_Base"};
};

} // namespace quarion::test
