// The employee's lists on the real server: the cost objects' ticks each
// committed at once, the three bulk commands over a list with a repeated
// code (the row prepared first), the indented tree, the delete questions of
// the companies, subordinates and dependants, a dependant without marital
// status listed, and the company check before the company dialog.
#include "tests/registry/FuncionarioTeste.h"

#include "registry/U_Entidade2_Funcionario_Empresa.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Drives the employee form as a user would and reads the database to see what its lists wrote. A
// test registers an action with ScriptedAnswers and then calls ui::ShowModal; the action runs
// while the form is up, clicks its controls and leaves through B_Sair. Permitidos and Coluna look
// at stored rows, while NaTransacao looks inside the form's still open transaction, so the choice
// of reader says whether a change must already be committed. Exceptions caught during events
// gather in erros, which TearDown turns into failures.
class Entidade2FuncionarioListas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // The links go before the objects, so no link outlives its object. Code 14 has ativo 0 and
        // must stay out of the form's list. The dots of classificacao give the level: '1.01.001'
        // has two, so its description is listed with 8 blanks in front.
        Exec(R"SQL(
            delete from zepra_ger.objeto_custo_funcionario;
            delete from zepra_ger.objeto_custo;
            insert into zepra_ger.objeto_custo (codigo_objeto_custo, descricao, classificacao, ativo)
            values (11, 'MATRIZ', '1', 1), (12, 'ABATE', '1.01', 1), (13, 'DESOSSA', '1.01.001', 1),
                   (14, 'PARADO', '1.02', 0);
        )SQL");
        // Without this handler an exception thrown while the form handles an event would not reach
        // the test body. It is stored here and reported in TearDown.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // The rollback comes before the delete, so that rows and locks of a transaction left open
        // by the test cannot get in the way of the clean-up.
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_rh.funcionario");
        // The form is a local of its test and is gone by now, so the global pointer is cleared for
        // the next test.
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // The employee's permitted cost objects, from another connection.
    static std::string Permitidos(int funcionario = 700)
    {
        // string_agg gives null over no rows, which coalesce turns into "-". A code linked twice
        // would come out twice, as "12 12", so the result also shows duplicates.
        return Scalar("select coalesce(string_agg(codigo_objeto_custo::text, ' ' order by codigo_objeto_custo), '-')"
                      " from zepra_ger.objeto_custo_funcionario where codigo_funcionario = " +
                      std::to_string(funcionario));
    }
    static void Clica(TF_Entidade2_Funcionario& f, int linha)
    {
        // Emitting the signal runs the click handler without a mouse event, so it gets there even
        // when the grid is disabled. Rows count from 0: row 1 is ABATE, code 12.
        emit f.dbgObjetosCusto->clicked(f.dbgObjetosCusto->model()->index(linha, 0));
    }
    static std::vector<std::string> Mensagens(const ScriptedAnswers& a)
    {
        std::vector<std::string> m;
        // Shown also records the forms themselves, so anything that is not a message box is left
        // out.
        for (const ui::ShownDialog& s : a.Shown())
            if (s.kind == ui::ShownDialog::Message) m.push_back(s.caption + ": " + s.text);
        return m;
    }
};

TEST_F(Entidade2FuncionarioListas, EachTickCommitsAndTheTreeIsIndented)
{
    Empregado(700, 700, 1, 1);
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    // The action holds f by reference and runs inside ShowModal below, so it must be registered
    // first and f must live until the form closes.
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsObjetosCusto);
        db::TQuery& l = f->Q_ObjetoCusto;
        std::vector<std::string> linhas;
        for (l.First(); !l.Eof(); l.Next())
            linhas.push_back(l.FieldByName("PERMITIDO").AsString() + "|" + l.FieldByName("DESCRICAO").AsString());
        EXPECT_EQ(linhas, (std::vector<std::string>{"0|MATRIZ", "0|    ABATE", "0|        DESOSSA"}))
            << "active ones only, 4 blanks a level";
        Clica(*f, 1);
        EXPECT_FALSE(Banco().InTransaction()) << "the tick committed";
        EXPECT_EQ(Permitidos(), "12");
        EXPECT_EQ(l.FieldByName("PERMITIDO").AsString(), "1");
        // The second click on the same row takes the tick back, which removes the link row again.
        Clica(*f, 1);
        EXPECT_EQ(Permitidos(), "-");
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    EXPECT_EQ(Permitidos(), "-") << "closing without saving undoes no tick";
}

// Object 12 permitted twice lists twice: the bulk commands handle it once.
TEST_F(Entidade2FuncionarioListas, TheBulkCommandsPrepareTheRowAndHandleARepeatedCodeOnce)
{
    Empregado(700, 700, 1, 1);
    Exec("insert into zepra_ger.objeto_custo_funcionario values (901, 12, 700), (902, 12, 700)");
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsObjetosCusto);
        // Three active objects, with 12 listed once for each of its two links: 11, 12, 12, 13.
        EXPECT_EQ(f->Q_ObjetoCusto.RecordCount(), 4);
        ASSERT_TRUE(f->dsFuncionario->Edit());
        // This value is typed but not saved, so finding it in the table later shows that a bulk
        // command saved the row.
        f->qryFuncionario.FieldByName("CNH").AsString("778899");
        // Each step starts from what the one before left, so the order matters. From 12 alone,
        // inverting gives 11 and 13; handling 12 twice would clear it and tick it again, giving
        // "11 12 13". After clearing and selecting all, the last inversion leaves nothing.
        const std::pair<ui::TSpeedButton*, const char*> passos[] = {{f->B_InverterSelecao, "11 13"},
                                                                    {f->B_DesmarcarTodos, "-"},
                                                                    {f->B_SelecionarTodos, "11 12 13"},
                                                                    {f->B_InverterSelecao, "-"}};
        for (const auto& [botao, esperado] : passos) {
            SCOPED_TRACE(botao->toolTip().toStdString());
            botao->click();
            EXPECT_EQ(Permitidos(), esperado);
        }
        EXPECT_EQ(Coluna(700, "cnh"), "778899") << "the row was saved before the first write";
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
}

TEST_F(Entidade2FuncionarioListas, ADismissedRowsCostObjectsTakeNoTicks)
{
    // The two extra texts extend the insert's column list and its value list, and must stay in
    // step.
    Empregado(700, 700, 1, 1, ", data_demissao", ", '2024-05-31'");
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsObjetosCusto);
        EXPECT_FALSE(f->dbgObjetosCusto->isEnabled());
        // The emitted signal passes by the disabled grid, so the click handler itself has to
        // refuse the dismissed row.
        Clica(*f, 0);
        f->B_SelecionarTodos->click();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    EXPECT_EQ(Permitidos(), "-");
}

TEST_F(Entidade2FuncionarioListas, TheDeleteQuestionsNameTheLine)
{
    Empregado(700, 700, 1, 1);
    // The first argument is the employee's code: 7010 is the subordinate linked to 700 below.
    Empregado(7010, 701, 2, 3);
    // One line in each table, so the plain counts below can go from 1 to 0. The dependant's name
    // has blanks around it, and the question is expected to show it trimmed.
    Exec(R"SQL(
        insert into zepra_rh.funcionario_empresa values (801, 700, 2);
        insert into zepra_rh.funcionario_subordinado (sequencial_subordinado, codigo_funcionario, codigo_subordinado)
        values (802, 700, 7010);
        insert into zepra_rh.dependente (id_dependente, codigo_funcionario, nome) values (803, 700, '  ANA  ');
    )SQL");
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_EQ(f->Q_Dependentes.RecordCount(), 1) << "no nationality, no marital status: listed all the same";
        struct Caso {
            ui::TSpeedButton* botao;
            const char* tabela;
            db::TQuery* lista;
        } casos[] = {{f->B_ExcluiEmpresa, "zepra_rh.funcionario_empresa", &f->Q_EmpresaFuncionario},
                     {f->B_ExcluiSubordinado, "zepra_rh.funcionario_subordinado", &f->Q_Subordinados},
                     {f->B_ExcluiDependente, "zepra_rh.dependente", &f->Q_Dependentes}};
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.tabela);
            EXPECT_TRUE(c.botao->isEnabled());
            // The answer is queued before the click because the question opens, and is answered,
            // inside click().
            answers.Answer(ui::mrNo);
            c.botao->click();
            EXPECT_EQ(NaTransacao(std::string("select count(*) from ") + c.tabela), "1") << "No keeps the line";
            answers.Answer(ui::mrYes);
            c.botao->click();
            EXPECT_EQ(NaTransacao(std::string("select count(*) from ") + c.tabela), "0") << "in the open transaction";
            EXPECT_TRUE(c.lista->IsEmpty()) << "read again";
        }
        EXPECT_FALSE(f->B_ExcluiEmpresa->isEnabled()) << "nothing left to delete";
        EXPECT_FALSE(f->B_ExcluiSubordinado->isEnabled());
        // A row still in edit is dropped, so that leaving the form has nothing to save.
        if (edicao::Editando(f->qryFuncionario)) f->qryFuncionario.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    // Two questions for each line, the first answered No and the second Yes, in the order of
    // casos.
    EXPECT_EQ(Mensagens(answers),
              (std::vector<std::string>{"Mensagem: Deseja excluir esta linha (FILIAL NORTE LTDA)?",
                                        "Mensagem: Deseja excluir esta linha (FILIAL NORTE LTDA)?",
                                        "Mensagem: Deseja excluir esta linha (EMPREGADO 7010)?",
                                        "Mensagem: Deseja excluir esta linha (EMPREGADO 7010)?",
                                        "Mensagem: Deseja excluir esta linha (ANA)?",
                                        "Mensagem: Deseja excluir esta linha (ANA)?"}));
}

TEST_F(Entidade2FuncionarioListas, AddingACompanyNeedsTheRowsCompanyThenOpensItsDialog)
{
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    bool dialogo = false;
    answers.Act([&](QDialog& tela) {
        f->PageControl1->setCurrentWidget(f->tsEmpresas);
        f->B_AdicionaEmpresa->click();
        EXPECT_EQ(f->qryFuncionario.State(), db::dsInsert) << "a row for the company to go into";
        EXPECT_EQ(f->PageControl1->currentWidget(), f->tsGeral);
        Digita(tela, f->DBEdit_Empresa, "1", f->DBEdit_ObjetoCusto);
        f->PageControl1->setCurrentWidget(f->tsEmpresas);
        // Registered from inside the running action, because the company dialog opens within the
        // next click. The cast checks which form came up, and reject closes it without adding a
        // company.
        answers.Act([&](QDialog& d) {
            dialogo = dynamic_cast<TF_Entidade2_Funcionario_Empresa*>(&d) != nullptr;
            d.reject();
        });
        f->B_AdicionaEmpresa->click();
        EXPECT_EQ(Coluna(700, "codigo_empresa"), "1") << "saved before the dialog";
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    EXPECT_TRUE(dialogo);
    // Later messages are allowed; the assertion just keeps the index below within bounds.
    ASSERT_GE(Mensagens(answers).size(), 1u);
    EXPECT_EQ(Mensagens(answers)[0], "Campo não preenchido!: Preencha o campo código da empresa.");
}

} // namespace
