// The employee's payroll pages on the real server: the experience contract,
// the exam date, the locked contract salary, the company's FPAS, the code
// fields with the admission CAGED stored as its id, the insalubrity "%",
// and the copy panel; rows are checked from another connection.
#include "tests/registry/FuncionarioTeste.h"

#include "forms/C_PesquisaGlobal.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Each case stores its own row for 700, opens a new form and works through NaFolha, then checks
// what was saved. SetUp empties and refills the payroll lookups so that codes and ids are known.
class Entidade2FuncionarioFolha : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // Codes and ids differ here too (FPAS 507 is id 91, CAGED 10 is id 31), so storing one in
        // place of the other shows up.
        Exec(R"SQL(
            delete from zepra_rh.parametro_folha;
            delete from zepra_rh.fpas;
            delete from zepra_rh.caged;
            delete from zepra_rh.cargo;
            update zepra.config_zepra set utiliza_folha_pagamento = 1;
            insert into zepra_rh.fpas (id_fpas, codigo_fpas, descricao) values (91, 507, 'INDÚSTRIA'), (92, 515, 'COMÉRCIO');
            insert into zepra_rh.caged (id_caged, codigo_caged, descricao) values (31, 10, 'PRIMEIRO EMPREGO');
            insert into zepra_rh.cargo (id_cargo, descricao, numero_cbo) values (5, 'DESOSSADOR', '848520');
        )SQL");
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        // The setting is committed data that would carry over into other tests, so it is put back
        // to 0.
        Exec("update zepra.config_zepra set utiliza_folha_pagamento = 0");
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // The form shown on entity 700 with the payroll tab active.
    static void NaFolha(TFuncionario& f, ScriptedAnswers& answers, const std::function<void(QDialog&)>& passo)
    {
        // Runs `passo` on the payroll tab once the form is visible. An ASSERT inside `passo`
        // leaves only that function, so control returns here and the form is still closed instead
        // of holding ShowModal open.
        answers.Act([&](QDialog& tela) {
            EXPECT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->tsFolhaPagamento)));
            f->PageControl1->setCurrentWidget(f->tsFolhaPagamento);
            EXPECT_EQ(f->pcFolhaPagamento->currentWidget(), f->tsIdentificacao);
            passo(tela);
            // A step that saved or left has already closed the form. Otherwise it is closed here,
            // with a No ready for the question about unsaved data.
            if (f->isVisible()) {
                answers.Answer(ui::mrNo);
                f->B_Sair->click();
            }
        });
        ui::ShowModal(*f);
    }
};

TEST_F(Entidade2FuncionarioFolha, TheExperienceContractNeverExceedsNinetyDays)
{
    // Both end dates count as days, so 30 days from 04/03 end on 02/04. The extension starts the
    // next day and takes what is left of 90: 60 after 30, none after 90, and a typed 60 after 45
    // is cut to 45. All three March contracts therefore end on 01/06. From 29/02 the first 30 days
    // end on 29/03 and the other 60 on 28/05.
    const struct Caso {
        const char* nome;
        const char* admissao;
        int primeiro;
        const char* prorrogacao; // as stored, "null" for none
        const char* esperado;    // days, the four dates
    } casos[] = {
        {"90 days", "2024-03-04", 90, "null", "0 04/03/2024 01/06/2024 - -"},
        {"30 and none", "2024-03-04", 30, "null", "60 04/03/2024 02/04/2024 03/04/2024 01/06/2024"},
        {"45 and 60 typed", "2024-03-04", 45, "60", "45 04/03/2024 17/04/2024 18/04/2024 01/06/2024"},
        {"29 February", "2024-02-29", 30, "null", "60 29/02/2024 29/03/2024 30/03/2024 28/05/2024"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The extension is spliced in as SQL text, so "null" becomes a real null and not a string.
        Empregado(700, 700, 1, 1, ", data_admissao, dias_primeiro_periodo, dias_prorrogacao, data_ultimo_exame",
                  std::string(", '") + c.admissao + "', " + std::to_string(c.primeiro) + ", " + c.prorrogacao +
                      ", '2024-01-10'");
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        NaFolha(f, answers, [&](QDialog&) {
            // Nothing is typed: showing the admission page and saving must be enough to work out
            // the extension and its dates.
            f->pcFolhaPagamento->setCurrentWidget(f->tsAdmissao);
            f->B_Grava->click();
        });
        EXPECT_EQ(Coluna(700, "dias_prorrogacao || ' ' || to_char(data_inicio_experiencia, 'dd/mm/yyyy') || ' ' ||"
                              " to_char(data_final_experiencia, 'dd/mm/yyyy') || ' ' ||"
                              " coalesce(to_char(data_inicio_prorrogacao, 'dd/mm/yyyy'), '-') || ' ' ||"
                              " coalesce(to_char(data_final_prorrogacao, 'dd/mm/yyyy'), '-')"),
                  c.esperado);
        // Every case stores employee 700 again, so the row has to go before the next round.
        Exec("delete from zepra_rh.funcionario");
    }
}

TEST_F(Entidade2FuncionarioFolha, TheExamDateFollowsAChangedAdmissionAndTheStoredSalaryIsLocked)
{
    // The exam date is filled only when the admission really changes and no exam is stored: a new
    // 05/03 is copied, retyping the stored 04/03 leaves it empty, and an existing 10/01 stays. The
    // salary field is locked by a stored 1500, but not by null or 0.
    const struct Caso {
        const char* nome;
        const char* exame;   // stored
        const char* digitado;
        const char* salario; // stored
        const char* esperado;
        bool salarioLivre;
    } casos[] = {
        {"changed, no exam", "null", "05/03/2024", "null", "05/03/2024", true},
        {"same date", "null", "04/03/2024", "0", "-", true},
        {"an exam already", "'2024-01-10'", "05/03/2024", "1500", "10/01/2024", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Empregado(700, 700, 1, 1, ", data_admissao, dias_primeiro_periodo, data_ultimo_exame, salario_contratual",
                  std::string(", '2024-03-04', 30, ") + c.exame + ", " + c.salario);
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        NaFolha(f, answers, [&](QDialog& tela) {
            f->pcFolhaPagamento->setCurrentWidget(f->tsAdmissao);
            // Checked before anything is typed, so the lock comes from the stored salary alone.
            EXPECT_EQ(f->DBEdit_SalarioContratual->isEnabled(), c.salarioLivre);
            Digita(tela, f->DBEdit_DataAdmissao, c.digitado, f->DBEdit_DiasProrrogacao);
            f->B_Grava->click();
        });
        EXPECT_EQ(Coluna(700, "coalesce(to_char(data_ultimo_exame, 'dd/mm/yyyy'), '-')"), c.esperado);
        Exec("delete from zepra_rh.funcionario");
    }
}

TEST_F(Entidade2FuncionarioFolha, TheCompanysFpasAndItsLock)
{
    // Company 1 imposes its default 91. Company 2 has default 92 but allows another, so an
    // employee with 91 must keep it. Company 3 has no row here, which leaves the code empty and
    // the field locked.
    Exec("insert into zepra_rh.parametro_folha (codigo_empresa, id_fpas, permite_personalizar_fpas)"
         " values (1, 91, 0), (2, 92, 1)");
    const struct Caso {
        const char* nome;
        int empresa;
        const char* fpas;   // stored id
        const char* codigo; // on the row once the tab is shown
        bool editavel;
        const char* gravado;
    } casos[] = {
        {"company's default, locked", 1, "null", "507", false, "91"},
        {"own FPAS kept, may change", 2, "91", "507", true, "91"},
        {"no payroll parameters", 3, "null", "", false, "-"},
    };
    Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (3, 'SEM FOLHA', 'OUTR')");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Empregado(700, 700, c.empresa, 1, ", id_fpas, cnh", std::string(", ") + c.fpas + ", '1'");
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        NaFolha(f, answers, [&](QDialog&) {
            EXPECT_EQ(f->qryFuncionario.FieldByName("CODIGO_FPAS").AsString(), c.codigo);
            EXPECT_EQ(f->EditFolha("CODIGO_FPAS")->isEnabled(), c.editavel);
            EXPECT_EQ(f->BotaoFolha("CODIGO_FPAS")->isEnabled(), c.editavel);
            // Changing CNH from 1 to 2 gives the save something to write in every case, whatever
            // happened to the FPAS.
            f->qryFuncionario.FieldByName("CNH").AsString("2");
            f->B_Grava->click();
        });
        // The row shows the code 507 while the table must hold its id 91, even where the employee
        // had none and the company's default was used.
        EXPECT_EQ(Coluna(700, "coalesce(id_fpas::text, '-')"), c.gravado);
        Exec("delete from zepra_rh.funcionario");
    }
}

TEST_F(Entidade2FuncionarioFolha, CodeFieldsShowTheirDescriptionsAndTheCagedIsStoredAsItsId)
{
    // The 1 at the end lets company 1's employees change their FPAS; with 0 the field used below
    // would be locked.
    Exec("insert into zepra_rh.parametro_folha (codigo_empresa, id_fpas, permite_personalizar_fpas) values (1, 91, 1)");
    Empregado(700, 700, 1, 1);
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    NaFolha(f, answers, [&](QDialog& tela) {
        db::TQuery& q = f->qryFuncionario;
        Digita(tela, f->EditFolha("ID_CARGO"), "5", f->EditFolha("ID_HORARIO_TRABALHO"));
        EXPECT_EQ(q.FieldByName("DESCRICAO_CARGO").AsString(), "DESOSSADOR");
        EXPECT_EQ(q.FieldByName("NUMERO_CBO").AsString(), "848520");
        Digita(tela, f->EditFolha("CODIGO_FPAS"), "515", f->EditFolha("ID_PLANO_SAUDE"));
        EXPECT_EQ(q.FieldByName("DESCRICAO_FPAS").AsString(), "COMÉRCIO");
        // Clearing the column directly does not go through the edit field, so its exit handler is
        // called by hand to bring the description up to date.
        q.FieldByName("CODIGO_FPAS").Clear();
        f->EditFolha("CODIGO_FPAS")->OnExit(nullptr);
        EXPECT_TRUE(q.FieldByName("DESCRICAO_FPAS").IsNull()) << "an empty FPAS clears its description";

        f->pcFolhaPagamento->setCurrentWidget(f->tsAdmissao);
        // Queued before F3 is pressed, because the search window opens modally inside the key
        // event.
        answers.Act([&](QDialog& pesquisa) {
            ASSERT_EQ(&pesquisa, static_cast<QDialog*>(F_PesquisaGlobal));
            EXPECT_TRUE(F_PesquisaGlobal->WordSearch);
            ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código", {rtl::Variant(10)}));
            pesquisa.accept();
        });
        // Qt gives a widget the keyboard focus only in the active window, so the form is made
        // active first.
        QApplication::setActiveWindow(&tela);
        f->EditFolha("ID_CAGED_ADMISSAO")->setFocus();
        QTest::keyClick(f->EditFolha("ID_CAGED_ADMISSAO"), Qt::Key_F3);
        EXPECT_EQ(q.FieldByName("ID_CAGED_ADMISSAO").AsString(), "31") << "the chosen code's id";
        EXPECT_EQ(q.FieldByName("DESCRICAO_CAGEDA").AsString(), "PRIMEIRO EMPREGO");

        f->pcFolhaPagamento->setCurrentWidget(f->tsCalculo);
        // The percentage appears only once the allowance is ticked, so it is checked on both sides
        // of the click.
        EXPECT_FALSE(f->DBEdit_PercentualInsalubridade->isVisible()) << "no insalubrity";
        f->cbInsalubridade->click();
        EXPECT_TRUE(f->DBEdit_PercentualInsalubridade->isVisible());
        EXPECT_TRUE(f->lblPercentualInsalubridade->isVisible());
        f->B_Grava->click();
    });
    // The "-" is the FPAS cleared above: the company's default does not come back when saving. 31
    // is the id of CAGED code 10.
    EXPECT_EQ(Coluna(700, "id_cargo || ' ' || coalesce(id_fpas::text, '-') || ' ' || id_caged_admissao || ' ' ||"
                          " possui_adicional_insalubridade"),
              "5 - 31 1");
}

// The copy saves the row first (the reopen would drop what was typed), then
// commits the package's copy with whatever the edit form had pending.
TEST_F(Entidade2FuncionarioFolha, TheCopyPanelSavesTheRowFirstAndCommits)
{
    Empregado(700, 700, 1, 1);
    // The source row belongs to another entity and company. Its position 5 and salary 2100 are
    // what must turn up on 700.
    Empregado(7010, 701, 2, 3, ", id_cargo, salario_contratual, recebe_cesta_basica", ", 5, 2100, 1");
    // X and Y mark the text typed before each copy. With an empty origin the row keeps X and gains
    // nothing; with 7010 it keeps Y and receives 5 and 2100.
    const struct Caso {
        const char* nome;
        const char* origem;
        const char* rotulo;
        const char* esperado;
    } casos[] = {
        {"empty field: origin 0", "", "", "X - -"},
        {"another row", "7010", "EMPREGADO 7010", "Y 5 2100"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        NaFolha(f, answers, [&](QDialog& tela) {
            Digita(tela, f->edtCopiaFuncionario, c.origem, f->EditFolha("ID_CARGO"));
            EXPECT_EQ(f->lblCopiaFuncionario->text().toStdString(), c.rotulo);
            ASSERT_TRUE(f->dsFuncionario->Edit());
            f->qryFuncionario.FieldByName("CNH").AsString(*c.origem ? "Y" : "X");
            f->B_CopiarDados->click();
            EXPECT_FALSE(Banco().InTransaction()) << "the block committed";
            // The copy reopened the query, so the typed value is still there only because it was
            // saved beforehand.
            EXPECT_EQ(f->qryFuncionario.FieldByName("CNH").AsString(), *c.origem ? "Y" : "X");
            // No answer is queued: after the commit there must be nothing left to ask, and a
            // question here would be reported by the loop over the shown dialogs.
            f->B_Sair->click();
        });
        // Employee 700 is not deleted between these cases, so the second one works on the row the
        // first left behind, and Y replaces X.
        EXPECT_EQ(Coluna(700, "cnh || ' ' || coalesce(id_cargo::text, '-') || ' ' ||"
                              " coalesce(salario_contratual::text, '-')"),
                  c.esperado);
        for (const ui::ShownDialog& s : answers.Shown())
            if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
    }
}

// Showing "Admissão" or "Cálculo" on a form without a row starts one, with
// the new row's defaults.
TEST_F(Entidade2FuncionarioFolha, ThePagesStartARowOnAnEmptyForm)
{
    for (const char* pagina : {"tsAdmissao", "tsCalculo"}) {
        SCOPED_TRACE(pagina);
        // No employee was stored for 700, so the form opens without a row.
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        NaFolha(f, answers, [&](QDialog&) {
            db::TQuery& q = f->qryFuncionario;
            ASSERT_TRUE(q.IsEmpty());
            // The page is found by its object name, which lets one loop cover both.
            f->pcFolhaPagamento->setCurrentWidget(f->pcFolhaPagamento->findChild<QWidget*>(pagina));
            EXPECT_EQ(q.State(), db::dsInsert);
            EXPECT_EQ(q.FieldByName("DIAS_PRIMEIRO_PERIODO").AsString() + " " +
                          q.FieldByName("PERIODICIDADE_EXAME").AsString() + " " +
                          q.FieldByName("RECEBE_HORA_EXTRA").AsString() + " " +
                          q.FieldByName("POSSUI_ADICIONAL_INSALUBRIDADE").AsString(),
                      "30 6 1 0");
            EXPECT_TRUE(f->DBEdit_SalarioContratual->isEnabled());
            // Drops the row that showing the page started, so "Sair" has no unsaved data to ask
            // about.
            q.Cancel();
            f->B_Sair->click();
        });
    }
}

} // namespace
