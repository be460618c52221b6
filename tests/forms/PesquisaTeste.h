#pragma once
// The module-wide lookup dialogs over the test table: the codes a lookup
// shows, and the fixture the field-search lookups share.
#include <gtest/gtest.h>

#include <string>

#include "platform/db/Query.h"
#include "tests/forms/TelasTeste.h"

namespace teste {

// The codes of the "Código" column, in the grid's order.
inline std::string Codigos(db::TQuery& q)
{
    std::string out;
    for (int r = 0; r < q.RecordCount(); ++r)
        out += (out.empty() ? "" : ",") + q.RecordText(r, q.FieldByName("Código").Index());
    return out;
}

// Every test starts from the three rows and a fourth without description,
// on the module's own instance of the lookup, upper case, nothing typed.
template <class TDialogo, TDialogo*& Instancia>
class PesquisaCampoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PreparaBanco(); }
    void SetUp() override
    {
        DadosIniciais();
        quarion::test::Exec("insert into public.unidade_teste values (4, null, null, 0)");
        ASSERT_NE(Instancia, nullptr);
        p = Instancia;
        p->RadioMaiuscula->setChecked(true);
        p->Word_Search->clear();
    }

    std::string Codigos() const { return teste::Codigos(*p->Query); }

    TDialogo* p = nullptr;
};

} // namespace teste
