#pragma once
// The fixture of the edit bases' tests: every test starts from the three
// rows of the test table with all rights, the list screen open over them
// and its edit screen on the list's data source; the commits the edit
// screen reports are recorded with whether a transaction was open, and no
// test may leave one open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "tests/forms/TelasTeste.h"

namespace teste {

template <class TDetalhe>
class EdicaoTeste : public ::testing::Test {
protected:
    static void SetUpTestSuite() { PreparaBanco(); }
    void SetUp() override
    {
        DadosIniciais();
        Direitos(rtl::Variant(), rtl::Variant(), rtl::Variant());
        lista.reset(ui::CreateForm<TF_UnidadeTeste>());
        q = &lista->qryUnidade;
        q->Open();
        detalhe.reset(ui::CreateForm<TDetalhe>(lista->dsUnidade));
        commits.clear();
        emTransacao.clear();
        detalhe->OnCommit = [this](int tipo) {
            commits.push_back(tipo);
            emTransacao.push_back(Banco().InTransaction());
        };
    }
    void TearDown() override
    {
        detalhe.reset();
        lista.reset();
        EXPECT_FALSE(Banco().InTransaction()) << "no transaction left open";
    }

    static db::TDatabase& Banco() { return DataModule_Library->Database1; }
    static std::string Descricao(int codigo)
    {
        return quarion::test::Scalar("select coalesce(descricao, '<null>') from public.unidade_teste where codigo = " +
                                     std::to_string(codigo));
    }
    bool Localiza(int codigo) { return q->Locate("codigo", {rtl::Variant(codigo)}); }

    std::unique_ptr<TF_UnidadeTeste> lista;
    std::unique_ptr<TDetalhe> detalhe;
    db::TQuery* q = nullptr;
    std::vector<int> commits;
    std::vector<bool> emTransacao;
};

} // namespace teste
