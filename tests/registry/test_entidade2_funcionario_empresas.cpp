// The per-company employee list on the real server: one line per company
// and name with the highest code and registration number, "&Novo" opening
// an empty employee form whose row then shows as a line, "&Altera" on the
// line's company, "&Exclui" written into the entity form's transaction.
#include "tests/registry/FuncionarioTeste.h"

#include "registry/U_Entidade2_Detalhe_Funcionario_Empresa.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The tests start from the entity's edit form, which they open themselves; SetUp only lays out the
// rows that the grouping must merge, keep apart or leave out.
class Entidade2FuncionarioEmpresas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        Exec("update zepra.config_zepra set utiliza_folha_pagamento = 1");
        Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade)"
             " values (3, 'FILIAL SUL LTDA', 'OUTR')");
        // 700 and 702 are given the same name below, so in company 1 they merge into one line with
        // the highest of each number: code 702 and registration 9. 703 keeps its own name and
        // therefore its own line.
        Empregado(700, 700, 1, 5);
        Empregado(702, 700, 1, 9);
        Empregado(703, 700, 1, 2);
        Exec("update zepra_rh.funcionario set nome = 'JOSÉ DA SILVA ARAÚJO' where codigo_funcionario in (700, 702)");
        // A dismissed employee in company 2, who is still expected in the list.
        Empregado(704, 700, 2, 1, ", data_demissao", ", '2020-01-31'");
        // A third party row of the same entity, dismissed so the employee
        // role may open.
        Empregado(705, 700, 1, 30, "", "", "TR");
        Exec("update zepra_rh.funcionario set situacao = 'D' where codigo_funcionario = 705");
        // This one belongs to entity 701 and must not appear among the lines of 700.
        Empregado(706, 701, 1, 40);
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        // The pointer is global and outlives the test, so it is cleared for the next one to start
        // without a form.
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    // Gives each line as "company name code registration", for example "1 EMPREGADO 703 703 2". It
    // walks the whole query and leaves it on the first row, so a caller that needs a certain line
    // must locate it afterwards.
    static std::vector<std::string> Linhas(db::TQuery& q)
    {
        std::vector<std::string> l;
        for (q.First(); !q.Eof(); q.Next())
            l.push_back(q.FieldByName("CODIGO_EMPRESA").AsString() + " " + q.FieldByName("NOME").AsString() + " " +
                        q.FieldByName("CODIGO_FUNCIONARIO").AsString() + " " + q.FieldByName("CODIGO_RE").AsString());
        q.First();
        return l;
    }
    std::vector<std::string> erros;
};

TEST_F(Entidade2FuncionarioEmpresas, TheEditFormShowsTheLinesAndNovoAddsOne)
{
    TDetalhe d = AbreDetalhe(700);
    ScriptedAnswers answers;
    // Steps are taken in the order the dialogs appear: this one serves the edit form, the next the
    // list. The handler call opens the list modally, so "Sair" here runs only after the list has
    // closed.
    answers.Act([&](QDialog&) {
        d->rbFuncionario->click();
        d->bbEditTipoEntidadeClick(d->bbEditTipoEntidade);
        d->B_Sair->click();
    });
    answers.Act([&](QDialog&) {
        ASSERT_NE(F_Entidade2_Detalhe_Funcionario_Empresa, nullptr);
        TF_Entidade2_Detalhe_Funcionario_Empresa& l = *F_Entidade2_Detalhe_Funcionario_Empresa;
        EXPECT_EQ(l.windowTitle().toStdString(), "Funcionário: 700 - JOSÉ DA SILVA ARAÚJO");
        EXPECT_EQ(Linhas(*l.MainTable),
                  (std::vector<std::string>{"1 EMPREGADO 703 703 2", "1 JOSÉ DA SILVA ARAÚJO 702 9",
                                            "2 EMPREGADO 704 704 1"}))
            << "own employees only, one line per company and name";
        for (QWidget* w : std::initializer_list<QWidget*>{l.B_Localiza, l.B_Filtro, l.B_Print})
            EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
        EXPECT_TRUE(l.B_Altera->isEnabled());
        // Queued just before the click that opens the employee form, so that this third dialog
        // picks it up.
        answers.Act([&](QDialog& tela) {
            TF_Entidade2_Funcionario& f = *F_Entidade2_Funcionario;
            EXPECT_TRUE(f.qryFuncionario.IsEmpty()) << "no company has the key the list opens it with";
            // Typing a company on the empty form is what starts the new row.
            Digita(tela, f.DBEdit_Empresa, "3", f.DBEdit_ObjetoCusto);
            EXPECT_EQ(f.qryFuncionario.State(), db::dsInsert);
            f.B_Grava->click();
            EXPECT_FALSE(tela.isVisible());
        });
        l.B_Novo->click();
        ASSERT_TRUE(l.MainTable->Active()) << "read again after the employee form";
        // The three lines from before plus the one just saved for company 3.
        EXPECT_EQ(Linhas(*l.MainTable).size(), 4u);
        l.B_Sair->click();
    });
    ui::ShowModal(*d);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
    // Stops the test before the index below could run past the end; edit form, list and employee
    // form make three.
    ASSERT_GE(answers.Shown().size(), 3u);
    EXPECT_EQ(answers.Shown()[1].form, "F_Entidade2_Detalhe_Funcionario_Empresa");
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where id_entidade = 700 and codigo_empresa = 3"
                     " and tipo = 'PR'"),
              "1")
        << "the employee form's save committed";
}

TEST_F(Entidade2FuncionarioEmpresas, AlteraOpensTheLinesCompanyAndExcluiWaitsForTheCommit)
{
    TDetalhe d = AbreDetalhe(700);
    std::unique_ptr<TF_Entidade2_Detalhe_Funcionario_Empresa> l(
        ui::CreateForm<TF_Entidade2_Detalhe_Funcionario_Empresa>(d.form.get()));
    // The list is created directly here, without the edit form's button, so the test supplies the
    // entity itself before showing it.
    l->MainTable->ParamByName("id_entidade").AsFloat(700);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        db::TQuery& q = *l->MainTable;
        // The merged line carries the highest code, so it is found under 702; 700 has no line of
        // its own.
        ASSERT_TRUE(q.Locate("CODIGO_FUNCIONARIO", {rtl::Variant(702.0)}));
        answers.Act([&](QDialog&) {
            TF_Entidade2_Funcionario& f = *F_Entidade2_Funcionario;
            EXPECT_EQ(f.qryFuncionario.RecordCount(), 1);
            EXPECT_EQ(f.qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsString(), "702")
                << "the line's company and registration number";
            EXPECT_EQ(f.qryFuncionario.State(), db::dsEdit);
            f.B_Sair->click();
        });
        // Used after the step above: the form opened in edit state, and leaving it raises a
        // question that is answered with No.
        answers.Answer(ui::IDNO);
        l->B_Altera->click();
        ASSERT_TRUE(q.Locate("CODIGO_FUNCIONARIO", {rtl::Variant(703.0)}));
        answers.Answer(ui::mrYes);
        l->B_Exclui->click();
        // Of three lines, the merged one in company 1 and 704 in company 2 remain.
        EXPECT_EQ(Linhas(q).size(), 2u);
        l->B_Sair->click();
    });
    ui::ShowModal(*l);
    // The same count is taken from both sides: another connection still finds the row, while the
    // transaction that deleted it does not. They agree only after the commit.
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where codigo_funcionario = 703"), "1")
        << "not before the entity form commits";
    EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario where codigo_funcionario = 703"), "0");
    Banco().Commit();
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where codigo_funcionario = 703"), "0");
}

} // namespace
