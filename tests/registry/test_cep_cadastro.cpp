// The postcode registry on the real server: opened from the edit form in
// the local mode, a postcode typed as digits stored with its hyphen and its
// city, a change of the postcode itself, a delete, the city lookup, and the
// printed list against its golden page.
#include "registry/U_CepCadastro.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "forms/C_PesquisaGlobal2.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateUtils.h"
#include "tests/registry/EntidadeTeste.h"
#include "tests/support/Golden.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Each test begins with three postcodes that relate to a city in different ways: 15015-000 carries
// city 3549805, 37000-000 carries 999 and 01001-000 has a null city. The module is loaded once for
// the suite, while the rows are written again before every test, so a test may change or delete
// them freely.
class CepCadastro : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Exec(R"SQL(
            delete from zepra_fin.cep;
            insert into zepra_fin.cep (cep, logradouro, codigo_cidade) values
              ('15015-000', 'RUA BERNARDINO DE CAMPOS', 3549805),
              ('37000-000', 'RUA UM', 999),
              ('01001-000', 'PRAÇA DA SÉ', null);
        )SQL");
    }
    void TearDown() override
    {
        // The clock override outlives the test that set it, so it is taken back here for the tests
        // that follow.
        rtl::SetClockForTesting(std::nullopt);
        if (Banco().InTransaction()) Banco().Rollback();
    }
    static std::string Cep(const std::string& cep)
    {
        return Scalar("select coalesce(max(logradouro || '|' || coalesce(codigo_cidade::text, '')), '<none>')"
                      " from zepra_fin.cep where cep = '" + cep + "'");
    }
    static void Digita(ui::TDBEdit* edit, const char* teclas)
    {
        // Selecting everything first makes the typed keys replace the old value. The keys go
        // through the edit itself, so its mask takes part, which setting the text would not show.
        // The window must be active beforehand for the focus to arrive.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, teclas);
    }
};

TEST_F(CepCadastro, OpenedFromTheEditFormInTheLocalMode)
{
    TDetalhe d = AbreDetalhe(0);
    d->show();
    EXPECT_TRUE(d->sbCadastroCep->isVisible());
    EXPECT_TRUE(d->sbCadastroCep->isEnabled());
    ScriptedAnswers a;
    // Queued before the click, as the click opens the list modally and comes back only once this
    // handler has closed it.
    a.Act([&](QDialog& dialogo) {
        auto& lista = static_cast<TF_CepCadastro&>(dialogo);
        EXPECT_EQ(lista.windowTitle().toStdString(), "Cep");
        EXPECT_EQ(lista.Q_Cep.RecordCount(), 3) << "a postcode without a city is listed too";
        EXPECT_TRUE(lista.B_Print->isEnabled());
        lista.B_Sair->click();
    });
    d->sbCadastroCep->click();
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].form, "F_CepCadastro");
    d->hide();
    Exec("update zepra.config_zepra set utiliza_webservice_cep = 1");
    TDetalhe s = AbreDetalhe(0);
    s->show();
    EXPECT_FALSE(s->sbCadastroCep->isVisible()) << "offered only without the postcode service";
    s->hide();
}

TEST_F(CepCadastro, NewChangedAndDeletedPostcodes)
{
    std::unique_ptr<TF_CepCadastro> lista(ui::CreateForm<TF_CepCadastro>());
    lista->show();
    QApplication::setActiveWindow(lista.get());
    TF_CepCadastroDetalhe& det = *lista->F_CepCadastroDetalhe;

    ScriptedAnswers a;
    a.Act([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        Digita(det.DBEdit1, "15020100");
        Digita(det.DBEdit2, "RUA NOVA");
        Digita(det.DBEdit3, "3549805");
        // Moving the focus off the city code ends its entry; the name is read after that, through
        // the list's own query, which the detail form edits.
        det.DBEdit2->setFocus();
        EXPECT_EQ(lista->Q_Cep.FieldByName("CIDADE").AsString(), "SÃO JOSÉ DO RIO PRETO") << "the city's name";
        det.B_Grava->click();
    });
    lista->B_Novo->click();
    EXPECT_EQ(Cep("15020-100"), "RUA NOVA|3549805") << "typed as digits, stored with the hyphen, committed";
    EXPECT_FALSE(Banco().InTransaction());

    // The change works on the list's current row, so the new postcode is made current first.
    ASSERT_TRUE(lista->Q_Cep.Locate("CEP", {rtl::Variant("15020-100")}));
    a.Act([&](QDialog& dialogo) {
        QApplication::setActiveWindow(&dialogo);
        Digita(det.DBEdit1, "15020200");
        Digita(det.DBEdit3, "424242");
        det.DBEdit2->setFocus();
        EXPECT_EQ(lista->Q_Cep.FieldByName("CIDADE").AsString(), "") << "no such city: no name";
        det.B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(Cep("15020-100"), "<none>") << "the key itself changed";
    EXPECT_EQ(Cep("15020-200"), "RUA NOVA|424242") << "stored as typed, without checks";

    ASSERT_TRUE(lista->Q_Cep.Locate("CEP", {rtl::Variant("15020-200")}));
    a.Answer(ui::mrYes);
    lista->B_Exclui->click();
    EXPECT_EQ(a.Shown().back().text, "Deseja excluir registro?");
    EXPECT_EQ(Cep("15020-200"), "<none>");
    EXPECT_EQ(Cep("15015-000"), "RUA BERNARDINO DE CAMPOS|3549805") << "the others stay";
    lista->hide();
}

TEST_F(CepCadastro, CityLookupFillsTheCityAndItsName)
{
    std::unique_ptr<TF_CepCadastro> lista(ui::CreateForm<TF_CepCadastro>());
    lista->show();
    TF_CepCadastroDetalhe& det = *lista->F_CepCadastroDetalhe;
    ASSERT_TRUE(lista->Q_Cep.Locate("CEP", {rtl::Variant("01001-000")}));
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        ScriptedAnswers busca;
        // The search window opens while the detail form's handler is still running, so its own
        // handler is queued before F3 is pressed.
        busca.Act([&](QDialog& pesquisa) {
            EXPECT_EQ(&pesquisa, static_cast<QDialog*>(F_PesquisaGlobal2));
            db::TQuery& q = *F_PesquisaGlobal2->Query;
            ASSERT_TRUE(q.Locate("Código", {rtl::Variant(999)}));
            pesquisa.accept();
        });
        QApplication::setActiveWindow(&det);
        det.DBEdit3->setFocus();
        QTest::keyClick(det.DBEdit3, Qt::Key_F3);
        EXPECT_EQ(lista->Q_Cep.FieldByName("CODIGO_CIDADE").AsInteger(), 999);
        EXPECT_EQ(lista->Q_Cep.FieldByName("CIDADE").AsString(), "CIDADE SEM CÓDIGO");
        det.B_Grava->click();
    });
    lista->B_Altera->click();
    EXPECT_EQ(Cep("01001-000"), "PRAÇA DA SÉ|999");
    lista->hide();
}

TEST_F(CepCadastro, PrintedList)
{
    Exec("delete from zepra_fis.empresa");
    DataModule_Library->SetEmpresa(1);
    // A TDateTime is a day count with the time as its fraction, so date and time add up to 2
    // January 2026, 03:04:05. The fixed moment keeps a printed date from changing the page between
    // runs.
    rtl::SetClockForTesting(rtl::EncodeDate(2026, 1, 2) + rtl::EncodeTime(3, 4, 5, 0));
    std::unique_ptr<TF_CepCadastro> lista(ui::CreateForm<TF_CepCadastro>());
    lista->show();
    TF_Relatorio_Cep r;
    // The report reads the list's own query through a pointer, so the list is declared first and
    // thereby destroyed after the report.
    r.DataSet = &lista->Q_Cep;
    EXPECT_TRUE(golden::TextMatches(report::Dump(r.Prepare()), "registry/relatorio_cep.txt"));
    QTemporaryDir dir;
    const std::string pdf = dir.filePath("cep.pdf").toStdString();
    report::ExportPdf(r, pdf);
    EXPECT_EQ(golden::PdfPages(golden::ReadFile(pdf)), 1);
    lista->hide();
}

} // namespace
