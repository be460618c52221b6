// The units of measure on the real server: a new unit in upper case and
// decimal, the CT-e unit that goes with one unit only, an unknown CT-e code
// cleared, and the CT-e lookup.
#include "registry/U_Unidade_Medida.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "forms/C_PesquisaGlobal5.h"
#include "tests/registry/EntidadeTeste.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The list form owns both the detail form and Query1, which the detail edits. Tests type into the
// detail's controls and read the outcome from the list's query, then from the table through
// Unidade.
class UnidadeMedida : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // KG already holds CT-e unit 01 while CX holds none, which sets up the clash when CX asks
        // for 01.
        Exec("delete from zepra_mat.unidade_medida;"
             "insert into zepra_mat.unidade_medida values ('KG', 'QUILOGRAMA', 'D', '01'), ('CX', 'CAIXA', 'I', null)");
        lista.reset(ui::CreateForm<TF_Unidade_Medida>());
        lista->show();
        // Qt gives keyboard focus only within the active window, and the tests rely on focus
        // changes to set off exit handlers. Each dialog handler makes its own dialog active for
        // the same reason.
        QApplication::setActiveWindow(lista.get());
    }
    void TearDown() override
    {
        // The form goes first, with its queries; then a transaction it left open on the shared
        // connection is rolled back, so the next test does not inherit it.
        lista.reset();
        if (Banco().InTransaction()) Banco().Rollback();
    }
    static std::string Unidade(const std::string& codigo)
    {
        return Scalar("select coalesce(max(concat_ws('|', descricao, fator, unidade_medida_cte)), '<none>')"
                      " from zepra_mat.unidade_medida where codigo_unidade_medida = '" + codigo + "'");
    }
    static void Digita(ui::TDBEdit* edit, const char* teclas)
    {
        edit->setFocus();
        // Selecting everything makes the typed keys replace the old text instead of adding to it.
        edit->selectAll();
        QTest::keyClicks(edit, teclas);
    }
    std::unique_ptr<TF_Unidade_Medida> lista;
};

TEST_F(UnidadeMedida, ANewUnitIsStoredInUpperCaseAndStartsDecimal)
{
    EXPECT_EQ(lista->windowTitle().toStdString(), "Unidade de Medida");
    EXPECT_EQ(lista->Query1.RecordCount(), 2);
    TF_Unidade_Medida_Detalhe& det = *lista->F_Unidade_Medida_Detalhe;
    ScriptedAnswers a;
    a.Act([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        EXPECT_EQ(dialogo.windowTitle().toStdString(), "Detalhe de Unidade de Medida");
        EXPECT_EQ(lista->Query1.FieldByName("FATOR").AsString(), "D");
        EXPECT_EQ(det.cxDBRadioGroup1->ItemIndex(), 1) << "Decimal";
        lista->Query1.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString("lt");
        Digita(det.DBEdit3, "LITRO");
        Digita(det.DBUnidMedCte, "04");
        // Moving the focus away leaves the CT-e field, and that is what looks up code 04 and fills
        // in its description.
        det.DBEdit3->setFocus();
        EXPECT_EQ(lista->Query1.FieldByName("DESCRICAO_UNIDADE_CTE").AsString(), "LITROS");
        det.B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_EQ(Unidade("LT"), "LITRO|D|04");
}

TEST_F(UnidadeMedida, ACTeUnitGoesWithOneUnitOnly)
{
    TF_Unidade_Medida_Detalhe& det = *lista->F_Unidade_Medida_Detalhe;
    ASSERT_TRUE(lista->Query1.Locate("CODIGO_UNIDADE_MEDIDA", {rtl::Variant("CX")}));
    ScriptedAnswers a;
    std::string mensagem;
    a.Act([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        // Collects the warnings raised while the detail dialog is open, apart from the outer
        // object that opened it.
        ScriptedAnswers aviso;
        Digita(det.DBUnidMedCte, "01");
        det.DBEdit3->setFocus();
        det.B_Grava->click();
        ASSERT_FALSE(aviso.Shown().empty());
        mensagem = aviso.Shown()[0].text;
        // Not in the view: cleared, with its warning.
        Digita(det.DBUnidMedCte, "77");
        det.DBEdit3->setFocus();
        // Two in all: one for the code KG already holds, one for the unknown 77.
        ASSERT_EQ(aviso.Shown().size(), 2u);
        EXPECT_EQ(aviso.Shown()[1].text, "ATENÇÃO! Unidade Medida não localizada, por favor verifique!");
        EXPECT_TRUE(lista->Query1.FieldByName("UNIDADE_MEDIDA_CTE").IsNull());
        // Drops the pending change before leaving, so CX is still stored without a CT-e unit.
        lista->Query1.Cancel();
        det.B_Sair->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(mensagem, "Operação Não Permitida! A Unidade de Medida \"KG-QUILOGRAMA\" já está vinculada a esta "
                        "Unidade de Medida CTe.\r\nSomente é permitido vincular a Unidade de Medida de CTe a apenas "
                        "uma Unidade de Medida!");
    EXPECT_EQ(Unidade("CX"), "CAIXA|I");

    // The unit that holds it saves again; the lookup names the CT-e unit.
    ASSERT_TRUE(lista->Query1.Locate("CODIGO_UNIDADE_MEDIDA", {rtl::Variant("KG")}));
    // KG moves from 01 to 02. F3 opens the search dialog, whose handler must be queued beforehand;
    // accepting it on row 02 brings back the code and its description, "TON".
    a.Act([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        ScriptedAnswers busca;
        busca.Act([&](QDialog& pesquisa) {
            ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate("Código", {rtl::Variant("02")}));
            pesquisa.accept();
        });
        det.DBUnidMedCte->setFocus();
        QTest::keyClick(det.DBUnidMedCte, Qt::Key_F3);
        EXPECT_EQ(lista->Query1.FieldByName("DESCRICAO_UNIDADE_CTE").AsString(), "TON");
        det.B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(Unidade("KG"), "QUILOGRAMA|D|02");
}

} // namespace
