#pragma once
// The fixture of the edit bases' tests: every test starts from the three
// rows of the test table with all rights, the list screen open over them
// and its edit screen on the list's data source; the commits the edit
// screen reports are recorded with whether a transaction was open, and no
// test may leave one open.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/db/Database.h"
#include "platform/ui/Dialogs.h"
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

    // The description made a must-fill field and cleared in the form: the
    // save command refuses with its message, the focus goes back to it, the
    // form stays open and nothing is saved; with a description it saves.
    void UmCampoObrigatorioVazioNaoGrava(ui::TSpeedButton* TDetalhe::*botao)
    {
        ASSERT_TRUE(Localiza(1));
        detalhe->CamposObrigatorios = {{detalhe->edDescricao, "Informe a descrição!", ui::mtWarning}};
        ui::testing::ScriptedAnswers a;
        a.Act([&](QDialog& d) {
            detalhe->edDescricao->setFocus();
            detalhe->edDescricao->selectAll();
            QTest::keyClicks(detalhe->edDescricao, "   ");
            detalhe->DBGrid1->setFocus();
            ((*detalhe).*botao)->click();
            EXPECT_TRUE(d.isVisible()) << "the form stays open";
            EXPECT_EQ(QApplication::focusWidget(), detalhe->edDescricao);
            EXPECT_EQ(Descricao(1), "Caixa") << "nothing saved";
            EXPECT_TRUE(commits.empty());
            detalhe->edDescricao->selectAll();
            QTest::keyClicks(detalhe->edDescricao, "Caixa forte");
            detalhe->B_Grava->click();
        });
        a.Answer(ui::mrOk);
        detalhe->AlteraRegistro(*q);
        ASSERT_EQ(a.Shown().size(), 2u);
        EXPECT_EQ(a.Shown()[1].text, "Informe a descrição!");
        EXPECT_EQ(a.Shown()[1].icon, ui::mtWarning);
        EXPECT_EQ(Descricao(1), "Caixa forte");
        EXPECT_EQ(commits, std::vector<int>{0});
    }

    std::unique_ptr<TF_UnidadeTeste> lista;
    std::unique_ptr<TDetalhe> detalhe;
    db::TQuery* q = nullptr;
    std::vector<int> commits;
    std::vector<bool> emTransacao;
};

} // namespace teste
