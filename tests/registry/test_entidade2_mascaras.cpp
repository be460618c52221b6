// The edit form's masks on the real server: the document's mask by legal
// form and installation, the postcode's and the state's, and what typing
// into them gives the save and the duplicate check.
#include "tests/registry/EntidadeTeste.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Three parts separated by semicolons: the mask, whether the literals are kept in the value (1) or
// dropped (0), and the character shown for a blank. A backslash makes the next character a
// literal. With 1, typing 11222333000181 stores 11.222.333/0001-81.
const char* const kMascaraCNPJ = "00\\.000\\.000\\/0000\\-00;1;_";
const char* const kMascaraCPF = "000\\.000\\.000\\-00;1;_";

// Each test writes the masks it needs into the installation's settings before opening the edit
// form, then types or switches the legal form while the form is shown modally.
class Entidade2Mascaras : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    // Home and foreign masks differ in their second part: the home ones keep the literals in the
    // value and the foreign ones drop them.
    void SetUp() override
    {
        DadosBase();
        Exec(std::string("update zepra.config_zepra set mascara_cnpj = '") + kMascaraCNPJ + "', mascara_cpf = '" +
             kMascaraCPF + "', exterior_mascara_pessoa_jurid = '000-000000;0;_', exterior_mascara_pessoa_fisica ="
             " '0000000;0;_', nomenclatura_registro_exterior = 'RUC', exterior_nomenclatura_fisica = 'CI'");
    }
    // A form may leave its transaction open, and rolling it back keeps one test's rows away from
    // the next.
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // Types into a bound edit as a person does, then leaves it.
    static void Digita(QWidget& janela, ui::TDBEdit* edit, const char* teclas, QWidget* depois)
    {
        // Key and focus events depend on an active window, which the offscreen platform may not
        // provide by itself.
        QApplication::setActiveWindow(&janela);
        edit->setFocus();
        // With the whole text selected, the first key replaces the old value instead of adding to
        // it.
        edit->selectAll();
        QTest::keyClicks(edit, teclas);
        // Moving the focus away is what passes the typed text to the field. With a null depois the
        // edit stays focused and the text is still pending.
        if (depois) depois->setFocus();
    }
};

TEST_F(Entidade2Mascaras, TheDocumentMaskFollowsTheLegalFormAndTheInstallation)
{
    struct Caso {
        const char* nome;
        int pais;
        int forma;
        const char* documento;
        const char* cep;
    };
    // The foreign installation swaps only the document masks; the postcode mask is lost just by
    // form 2, on which both masks are empty.
    const Caso casos[] = {
        {"company at home", 55, 0, kMascaraCNPJ, kMascaraCEP},
        {"person at home", 55, 1, kMascaraCPF, kMascaraCEP},
        {"abroad has none", 55, 2, "", ""},
        {"company of a foreign installation", 5860, 0, "000-000000;0;_", kMascaraCEP},
        {"person of a foreign installation", 5860, 1, "0000000;0;_", kMascaraCEP},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the form is opened, so that the form starts with this case's country.
        Exec("update zepra.config_zepra set codigo_pais_empresa = " + std::to_string(c.pais));
        TDetalhe f = AbreDetalhe(0);
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) {
            EXPECT_EQ(f->qryEntidade.FieldByName("UF").EditMask, ">ll") << "set when the entity query opened";
            f->dbrgFormaJuridica->SetItemIndex(c.forma);
            f->dbrgFormaJuridicaClick(f->dbrgFormaJuridica);
            EXPECT_EQ(f->qryEntidade.FieldByName("CPF_CNPJ").EditMask, c.documento);
            EXPECT_EQ(f->qryEntidade.FieldByName("CEP").EditMask, c.cep);
            EXPECT_EQ(f->dbeCPF_CNPJ->inputMask().isEmpty(), std::string(c.documento).empty());
            // And back to a company on the same row.
            f->dbrgFormaJuridica->SetItemIndex(0);
            // Matters most after form 2, which emptied the postcode mask: going back to 0 must
            // restore it.
            f->dbrgFormaJuridicaClick(f->dbrgFormaJuridica);
            EXPECT_EQ(f->qryEntidade.FieldByName("CEP").EditMask, kMascaraCEP);
            f->qryEntidade.Cancel();
        });
        ui::ShowModal(*f);
        // TearDown runs only after the last case, so a transaction left open here would reach into
        // the next case's update.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2Mascaras, DigitsTypedIntoTheMasksAreSavedWithTheirLiterals)
{
    TDetalhe f = AbreDetalhe(0);
    ScriptedAnswers answers;
    bool gravou = false;
    answers.Act([&](QDialog& janela) {
        PreencheValida(*f);
        // The three fields are emptied after the valid values are filled in, so what is saved can
        // come only from the typing below.
        f->qryEntidade.FieldByName("CPF_CNPJ").Clear();
        f->qryEntidade.FieldByName("CEP").Clear();
        f->qryEntidade.FieldByName("UF").Clear();
        Digita(janela, f->dbeCPF_CNPJ, "11222333000181", f->dbeRazaoSocial);
        Digita(janela, f->dbeCEP, "15015000", f->dbeRazaoSocial);
        Digita(janela, f->dbeUF, "sp", f->dbeRazaoSocial);
        EXPECT_EQ(f->dbeCPF_CNPJ->displayText().toStdString(), "11.222.333/0001-81");
        EXPECT_EQ(f->qryEntidade.FieldByName("CPF_CNPJ").AsString(), "11.222.333/0001-81");
        EXPECT_EQ(f->qryEntidade.FieldByName("CEP").AsString(), "15015-000");
        // The > in the mask >ll turns the typed letters into upper case.
        EXPECT_EQ(f->qryEntidade.FieldByName("UF").AsString(), "SP");
        gravou = f->GravaEntidade();
        // Closed as an existing entity: the role is not what this test is about.
        f->situacao = "A";
    });
    ui::ShowModal(*f);
    // The edit form is itself in Shown(), so only entries of the Message kind count as failures.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.caption << " " << s.text;
    EXPECT_TRUE(gravou) << "the postcode typed without its hyphen is found";
    EXPECT_EQ(NaTransacao("select cep || ' ' || uf || ' ' || cpf_cnpj from zepra_ven.entidade where id_entidade = " +
                          f->qryEntidade.FieldByName("ID_ENTIDADE").AsString()),
              "15015-000 SP 11.222.333/0001-81");
}

// With 0 as the mask's second part the field holds 11222333000181 while the edit shows
// 11.222.333/0001-81. The stored duplicate has the punctuation, so comparing the field's own value
// would miss it.
TEST_F(Entidade2Mascaras, ADocumentTypedAsDigitsMeetsItsStoredDuplicateAtSave)
{
    // The mask keeps only the digits; the duplicate check compares the
    // document as its edit shows it.
    Exec("update zepra.config_zepra set mascara_cnpj = '00\\.000\\.000\\/0000\\-00;0;_'");
    Entidade(800, "FRIGORÍFICO JÁ CADASTRADO LTDA", "J", "11.222.333/0001-81");
    TDetalhe f = AbreDetalhe(0);
    ScriptedAnswers answers;
    answers.Act([&](QDialog& janela) {
        PreencheValida(*f);
        f->qryEntidade.FieldByName("CPF_CNPJ").Clear();
        // Still being typed when "&Grava" is pressed.
        Digita(janela, f->dbeCPF_CNPJ, "11222333000181", nullptr);
        answers.Answer(ui::mrOk);
        f->B_Grava->click();
        EXPECT_EQ(f->qryEntidade.FieldByName("CPF_CNPJ").AsString(), "11222333000181");
        // The refused save leaves the form open, with the typed document still in the field.
        EXPECT_TRUE(f->isVisible());
        f->qryEntidade.Cancel();
    });
    ui::ShowModal(*f);
    // Stops the test before entry 1 is read if no message was shown.
    ASSERT_GE(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text,
              "A entidade \"FRIGORÍFICO JÁ CADASTRADO LTDA\" (código 800) já possui o CPF/CNPJ \"11.222.333/0001-81\".");
    EXPECT_EQ(answers.Shown()[1].caption, "Mensagem");
}

TEST_F(Entidade2Mascaras, APartOfAPostcodeIsRefusedAndKeepsTheFocus)
{
    TDetalhe f = AbreDetalhe(0);
    ScriptedAnswers answers;
    std::vector<std::string> erros;
    // The refusal is raised as an exception during a focus change, so it is collected here instead
    // of being shown.
    ui::SetExceptionHandler([&](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    answers.Act([&](QDialog& janela) {
        PreencheValida(*f);
        // Three of the eight digits are typed, then the focus is moved away; the incomplete text
        // is refused and the focus comes back to the postcode.
        Digita(janela, f->dbeCEP, "150", f->dbeRazaoSocial);
        EXPECT_TRUE(f->dbeCEP->hasFocus());
        EXPECT_EQ(f->qryEntidade.FieldByName("CEP").AsString(), "15015-000") << "the field keeps its value";
        // Drops the partial text before the form closes. The single error counted below shows that
        // closing did not raise it a second time.
        QTest::keyClick(f->dbeCEP, Qt::Key_Escape);
        f->qryEntidade.Cancel();
    });
    ui::ShowModal(*f);
    // The handler refers to the local erros, so it must be removed before this function ends.
    ui::SetExceptionHandler(nullptr);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0], ui::kEntradaMascaraInvalida);
}

} // namespace
