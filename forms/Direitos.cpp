#include "forms/Direitos.h"

#include <memory>

#include "platform/db/Query.h"

TDireitos LeDireitos()
{
    // A package is a schema of the same name on the server.
    auto q = std::make_unique<db::TQuery>("Data_Base");
    q->SQL.Add("SELECT NVL(pkg_zepra.get_NO_INSERT(),0) NO_INSERT, NVL(pkg_zepra.get_NO_UPDATE(),0) NO_UPDATE, "
               "NVL(pkg_zepra.get_NO_DELETE(),0) NO_DELETE from DUAL");
    q->Open();
    TDireitos d;
    d.NO_Insert = q->FieldByName("NO_INSERT").AsFloat() == 1;
    d.NO_Update = q->FieldByName("NO_UPDATE").AsFloat() == 1;
    d.NO_Delete = q->FieldByName("NO_DELETE").AsFloat() == 1;
    return d;
}
