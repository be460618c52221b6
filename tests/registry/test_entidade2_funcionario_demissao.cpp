// The employee's dismissal page on the real server: a dismissed row is read
// only, the history lists the entity's other dismissed rows (third party
// rows too, the same date left out), "Exibir Detalhes" and the way back,
// and readmission by each numbering, the new row first.
#include "tests/registry/FuncionarioTeste.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Opens the form on a dismissed employee and follows what can still be done from there: look at
// earlier dismissals, go to one and come back, or readmit. The history depends on the current row,
// so the same entity gives different lists before and after a readmission. A readmission stays
// uncommitted in the form's transaction, which the last test uses: it first counts the rows
// without the new one, then commits and reads it. TearDown rolls back, removes the employees and
// clears the numbering option.
class Entidade2FuncionarioDemissao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_rh.funcionario; update zepra.config_zepra set codigo_re_funcionario = null");
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // Gives one "registration company" text per row, in the order of the query. It leaves the
    // cursor at the end, so a caller that needs a certain row must locate it afterwards.
    static std::vector<std::string> Historico(TF_Entidade2_Funcionario& f)
    {
        std::vector<std::string> linhas;
        db::TQuery& h = f.Q_RegistroDemissoes;
        for (h.First(); !h.Eof(); h.Next())
            linhas.push_back(h.FieldByName("CODIGO_RE").AsString() + " " + h.FieldByName("CODIGO_EMPRESA").AsString());
        return linhas;
    }
};

TEST_F(Entidade2FuncionarioDemissao, ADismissedRowIsReadOnlyWithItsHistoryAndDetails)
{
    // Row 700 is the one opened. Of the others, 7003 is left out for having the same dismissal
    // date and 7004 for belonging to entity 701. That leaves 7002 and 7001, the later dismissal
    // first: "3 2", then "2 1".
    Empregado(700, 700, 1, 1, ", data_admissao, data_demissao", ", '2021-02-01', '2024-05-31'");
    Empregado(7001, 700, 1, 2, ", data_admissao, data_demissao", ", '2019-03-01', '2020-01-31'");
    Empregado(7002, 700, 2, 3, ", data_demissao", ", '2023-03-31'", "TR");
    Empregado(7003, 700, 2, 4, ", data_demissao", ", '2024-05-31'", "TR");
    Empregado(7004, 701, 1, 5, ", data_demissao", ", '2018-01-31'");
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_EQ(f->qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsString(), "700");
        EXPECT_EQ(Historico(*f), (std::vector<std::string>{"3 2", "2 1"}))
            << "the entity's other dismissals, third party rows too, not the same date";
        EXPECT_FALSE(f->DBEdit_CNH->isEnabled());
        EXPECT_FALSE(f->EditFolha("ID_CARGO")->isEnabled());
        EXPECT_TRUE(f->edtCopiaFuncionario->isEnabled()) << "only the listed kinds of control";
        EXPECT_FALSE(f->B_Grava->isEnabled());
        EXPECT_TRUE(f->B_Sair->isEnabled());
        EXPECT_TRUE(f->B_Readmitir->isEnabled());
        EXPECT_TRUE(f->B_ExibirDetalhes->isEnabled());

        // Registration 2 is row 7001, the one the details button must open.
        ASSERT_TRUE(f->Q_RegistroDemissoes.Locate("CODIGO_RE", {rtl::Variant(2)}));
        f->B_ExibirDetalhes->click();
        EXPECT_EQ(f->qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsString(), "7001");
        EXPECT_TRUE(f->B_RetornarPrincipal->isVisible());
        EXPECT_TRUE(f->B_RetornarPrincipal->isEnabled());
        EXPECT_TRUE(f->B_Sair->isEnabled());
        EXPECT_FALSE(f->B_Readmitir->isEnabled()) << "a look at the history only";
        EXPECT_FALSE(f->DBEdit_CNH->isEnabled());
        f->PageControl1->setCurrentWidget(f->tsDocumentos);
        EXPECT_TRUE(f->B_RetornarPrincipal->isEnabled()) << "a tab change keeps the way back";

        f->B_RetornarPrincipal->click();
        EXPECT_FALSE(f->B_RetornarPrincipal->isVisible());
        EXPECT_EQ(f->qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsString(), "700");
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    // The single entry is the form itself; a question on leaving would have made it two.
    EXPECT_EQ(answers.Shown().size(), 1u) << "closed without a question";
}

TEST_F(Entidade2FuncionarioDemissao, AnOpenEmploymentHasNoHistoryToShow)
{
    Empregado(700, 700, 1, 1);
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(f->Q_RegistroDemissoes.IsEmpty());
        EXPECT_FALSE(f->B_ExibirDetalhes->isEnabled());
        EXPECT_FALSE(f->B_Readmitir->isEnabled());
        EXPECT_TRUE(f->DBEdit_CNH->isEnabled());
        f->B_Sair->click();
    });
    // The form takes the first entry of the script, so this answer is there for a question asked
    // when B_Sair is clicked.
    answers.Answer(ui::mrNo);
    ui::ShowModal(*f);
}

// The readmission's row joins the edit form's transaction; the registration
// number by the configured numbering. A failure is reported and the form
// stays usable on the company's rows.
TEST_F(Entidade2FuncionarioDemissao, ReadmissionOpensTheNewRowFirst)
{
    // With 'R' the expected number is 10, one above the 9 held by row 7004, the highest in company
    // 1. modo is pasted into the SQL as it stands, so text values carry their own quotes and null
    // does not.
    const struct Caso {
        const char* nome;
        const char* modo;
        const char* re; // "codigo": the new row's code; "seq": the sequence's next value
        bool falha;
    } casos[] = {{"E", "'E'", "codigo", false},
                 {"R", "'R'", "10", false},
                 {"other", "null", "seq", false},
                 {"the new code taken", "null", "", true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(std::string("update zepra.config_zepra set codigo_re_funcionario = ") + c.modo);
        Empregado(700, 700, 1, 5, ", data_demissao, sexo", ", '2024-05-31', 'M'");
        Empregado(7004, 701, 1, 9);
        if (c.falha) {
            // After setval the sequence hands out 7101 next, and the row inserted below already
            // has that code, so the insert of the readmission fails. That row is in company 2,
            // away from the numbering of company 1.
            Exec("select setval('zepra_ven.sq_entidade', 7100)");
            Empregado(7101, 701, 2, 7);
        }
        // Works out the next value without calling nextval, which would use it up. A sequence not
        // yet called gives last_value itself, otherwise the one after it.
        const std::string proximoSeq =
            Scalar("select case when is_called then last_value + 1 else last_value end from zepra_rh.sq_codigo_re");
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        std::string codigo;
        answers.Act([&](QDialog&) {
            f->B_Readmitir->click();
            db::TQuery& q = f->qryFuncionario;
            if (c.falha) {
                EXPECT_EQ(q.FieldByName("CODIGO_FUNCIONARIO").AsString(), "700") << "the company's rows again";
            } else {
                codigo = q.FieldByName("CODIGO_FUNCIONARIO").AsString();
                EXPECT_NE(codigo, "700");
                EXPECT_TRUE(q.FieldByName("DATA_DEMISSAO").IsNull()) << "the new employment first";
                // The old employment moves into the history, because the current row is now the
                // new one with no dismissal date.
                EXPECT_EQ(Historico(*f), (std::vector<std::string>{"5 1"}));
            }
            // Expected after success and failure alike: the fields are open, and neither
            // readmission nor saving is offered.
            EXPECT_TRUE(f->DBEdit_CNH->isEnabled());
            EXPECT_FALSE(f->B_Readmitir->isEnabled());
            EXPECT_FALSE(f->B_Grava->isEnabled());
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
        if (c.falha) {
            ASSERT_GE(answers.Shown().size(), 2u);
            EXPECT_EQ(answers.Shown()[1].text, "Não foi possível readimitir o funcionário!");
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario"), "3");
        } else {
            // Scalar does not see the uncommitted row, so 2 means only the original employees; the
            // commit below makes the third readable by Coluna.
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario"), "2") << "in the open transaction";
            ASSERT_TRUE(Banco().InTransaction());
            Banco().Commit();
            // "codigo" and "seq" stand for values known only at run time; other texts are the
            // number itself.
            const std::string re = std::string(c.re) == "codigo" ? codigo : std::string(c.re) == "seq" ? proximoSeq : c.re;
            // Entity, company, sex and name come over from the old row, while the situation starts
            // empty.
            EXPECT_EQ(Coluna(std::stoi(codigo), "id_entidade || ' ' || codigo_empresa || ' ' || codigo_re || ' ' ||"
                                                " sexo || ' ' || nome || ' ' || tipo || ' ' ||"
                                                " coalesce(situacao, '-')"),
                      "700 1 " + re + " M EMPREGADO 700 PR -");
        }
        if (Banco().InTransaction()) Banco().Rollback();
        // The next case inserts 700 and 7004 again with the same codes, so they must be gone, and
        // the rollback above has to come first.
        Exec("delete from zepra_rh.funcionario");
    }
}

} // namespace
