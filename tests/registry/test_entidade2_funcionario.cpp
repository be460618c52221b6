// The employee role form on the real server: a new employee from the edit
// form to the commit, the row's code and registration number, the defaults,
// a save that fails on the server, the close question and the read-only
// rows; rows are checked from another connection.
#include "tests/registry/FuncionarioTeste.h"

#include "forms/C_PesquisaGlobal.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Fixture shared by the tests below. It gathers errors that reach the ui exception handler while a
// test runs and turns each into a failure at the end, so an error raised inside a button click
// cannot pass unnoticed.
class Entidade2Funcionario : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // The handler captures this and only records the text, so the dialog under test goes on
        // and the failure is reported by TearDown.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // A test may end with the form's transaction still open. Rolling it back here keeps its
        // pending rows and locks away from the next test.
        if (Banco().InTransaction()) Banco().Rollback();
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // Reads last_value, which does not advance the sequence, so a test can compare it with a
    // number the form has just drawn. PostgreSQL sequences are not transactional, so the value
    // shows before the form commits.
    static std::string Sequencia(const char* nome) { return Scalar(std::string("select last_value from ") + nome); }
};

TEST_F(Entidade2Funcionario, ANewEmployeeFromTheEditFormToTheCommit)
{
    TDetalhe d = AbreDetalhe(700);
    ScriptedAnswers answers;
    // The steps are handed over before the dialog exists and run once ShowModal shows it. The
    // nested Act further down does the same for the employee form, so it has to come before the
    // click that opens that form.
    answers.Act([&](QDialog& janela) {
        // The entity's own change, pending in the edit form's transaction.
        Digita(janela, d->dbeRazaoSocial, "JOSÉ DA SILVA ARAÚJO FILHO", d->dbeEndereco);
        // Choosing the employee kind comes first, because the next check expects the button that
        // opens the role form to be enabled.
        d->rbFuncionario->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled()) << "the employee form is in the module";
        answers.Act([&](QDialog& tela) {
            // The module creates this form itself, so the test reaches it through the global
            // pointer.
            TF_Entidade2_Funcionario& f = *F_Entidade2_Funcionario;
            EXPECT_EQ(f.windowTitle().toStdString(), "Funcionário:  - ") << "no row yet";
            EXPECT_FALSE(f.B_Novo->isVisible());
            EXPECT_TRUE(f.qryFuncionario.IsEmpty());
            EXPECT_TRUE(f.DBEdit_Empresa->isEnabled()) << "a new row chooses its company";
            EXPECT_EQ(QApplication::focusWidget(), f.DBEdit_Empresa);
            EXPECT_FALSE(f.B_Grava->isEnabled()) << "nothing typed yet";
            // Digita types into the first control and moves on to the last one, so the company's
            // exit runs and its name can be checked below.
            Digita(tela, f.DBEdit_Empresa, "1", f.DBEdit_ObjetoCusto);
            EXPECT_EQ(f.qryFuncionario.State(), db::dsInsert) << "typing created the row";
            EXPECT_EQ(f.DBText_Empresa->text().toStdString(), "FRIGORÍFICO MATRIZ LTDA");
            // FILHO was typed in the entity form and is not committed yet. Seeing it in this title
            // shows that the employee form works with the entity's pending change.
            EXPECT_EQ(f.windowTitle().toStdString(), "Funcionário: 700 - JOSÉ DA SILVA ARAÚJO FILHO");
            EXPECT_TRUE(f.B_Grava->isEnabled());
            Digita(tela, f.DBEdit_CNH, "04512345678", f.DBEdit_ValidadeCNH);
            f.B_Grava->click();
            EXPECT_FALSE(tela.isVisible()) << "saved and closed";
        });
        d->bbEditTipoEntidadeClick(d->bbEditTipoEntidade);
        EXPECT_TRUE(d->cbFuncionario->isChecked()) << "reloaded after the employee form";
        d->B_Sair->click();
    });
    // Blocks until B_Sair closes the form, so the references captured by the steps stay valid
    // while they run.
    ui::ShowModal(*d);
    // Shown lists the opened forms as well as the messages, so only the Message kind counts as an
    // unexpected notice.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.caption << " " << s.text;
    // In SQL, joining text with a null gives null, so one unfilled column would spoil the whole
    // string. Only the company and the CNH were typed in the employee form; the closing "FS" is
    // the sex F followed by the account type S.
    EXPECT_EQ(Coluna(700, "id_entidade || ' ' || codigo_empresa || ' ' || tipo || ' ' || nome || ' ' || situacao ||"
                          " ' ' || cnh || ' ' || to_char(data_nascimento, 'dd/mm/yyyy') || ' ' || sexo || tipo_conta"),
              "700 1 PR JOSÉ DA SILVA ARAÚJO FILHO A 04512345678 03/02/1980 FS");
    // The count and the highest kind are joined, so the match proves there is exactly one kind row
    // and that it is the employee's.
    EXPECT_EQ(Scalar("select count(*) || ' ' || max(id_tipo_entidade) from zepra_ven.relacionamento_entidade"
                     " where id_entidade = 700"),
              "1 " + std::to_string(kFuncionario));
}

// A new row takes the entity's id as its code only while that entity has no row in the table. With
// a row of another type or another company present, the code comes from the sequence instead.
TEST_F(Entidade2Funcionario, TheRowsCodeAndTheOneKindRow)
{
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        // True when the expected code is the sequence's last value, false when it is 700.
        bool daSequencia;
    } casos[] = {
        {"no row of any kind: the entity's id", [] {}, false},
        {"a third party row: the sequence", [] { Empregado(700, 700, 1, 1, "", "", "TR"); }, true},
        {"a second company: the sequence", [] { Empregado(700, 700, 2, 1); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case commits its saves, so both tables are emptied before the next one sets up its
        // own starting rows.
        Exec("delete from zepra_rh.funcionario; delete from zepra_ven.relacionamento_entidade");
        c.antes();
        TFuncionario f = AbreFuncionario();
        // As the per-company list opens it for a new company.
        f->AbreQuery(700, 0, 99);
        // The query holds no row for this request, so Edit on the data source starts an insert,
        // and the code is already assigned at that point.
        f->dsFuncionario->Edit();
        db::TQuery& q = f->qryFuncionario;
        ASSERT_EQ(q.State(), db::dsInsert);
        const std::string codigo = q.FieldByName("CODIGO_FUNCIONARIO").AsString();
        // The sequence is read after the insert has drawn from it, so its last value is the very
        // number the row received.
        EXPECT_EQ(codigo, c.daSequencia ? Sequencia("zepra_ven.sq_entidade") : "700");
        q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        ScriptedAnswers answers;
        ASSERT_TRUE(f->GravaDetalhe());
        EXPECT_TRUE(answers.Shown().empty());
        // Coluna finds the row by its own code, which can differ from the entity's id, so the
        // entity is checked as a column of the row.
        EXPECT_EQ(Coluna(std::stoi(codigo), "id_entidade || ' ' || tipo"), "700 PR") << "committed";
        // A second save through the same open form goes the update way. It must find the kind row
        // written by the first save and not add another.
        f->dsFuncionario->Edit();
        q.FieldByName("CNH").AsString("123");
        ASSERT_TRUE(f->GravaDetalhe());
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700"), "1")
            << "one kind row however often it is saved";
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// Covers the three numbering modes, with number 5 stored in company 1 and 7 in company 2. Mode E
// gives 700, the entity's id. Mode R first gives 8, the highest of all companies plus 1, and then
// 6 once company 1 is known, its own highest plus 1. Mode S draws from the sequence and keeps that
// number when the company is left.
TEST_F(Entidade2Funcionario, TheRegistrationNumbers)
{
    Entidade(702, "OUTRO EMPREGADO", "F", "390.533.447-05");
    Empregado(7010, 701, 1, 5);
    Empregado(7020, 702, 2, 7);
    // After setval to 40 the next draw gives 41. Mode S runs last, so its 41 also shows that the
    // two earlier modes drew nothing from the sequence.
    Exec("select setval('zepra_rh.sq_codigo_re', 40)");
    struct Caso {
        const char* modo;
        const char* noInsert; // the number the new row takes
        const char* apos;     // after company 1 is left
    } casos[] = {{"E", "700", "700"}, {"R", "8", "6"}, {"S", "41", "41"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modo);
        Exec(std::string("update zepra.config_zepra set codigo_re_funcionario = '") + c.modo + "'");
        TFuncionario f = AbreFuncionario();
        f->dsFuncionario->Edit();
        db::TQuery& q = f->qryFuncionario;
        EXPECT_EQ(q.FieldByName("CODIGO_RE").AsString(), c.noInsert);
        q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        // The exit handler is called directly, since the company was set in the field and not
        // typed in the control.
        f->DBEdit_EmpresaExit(f->DBEdit_Empresa);
        EXPECT_EQ(q.FieldByName("CODIGO_RE").AsString(), c.apos);
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2Funcionario, AClashingRegistrationNumberAsksBeforeRenumbering)
{
    // Mode R is set together with the payroll option; the refused case below expects to land on a
    // payroll page.
    Exec("update zepra.config_zepra set codigo_re_funcionario = 'R', utiliza_folha_pagamento = 1");
    Empregado(7010, 701, 1, 5);
    struct Caso {
        const char* nome;
        int resposta;
        bool gravou;
    } casos[] = {{"yes renumbers", ui::mrYes, true}, {"no stops", ui::mrNo, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) {
            f->dsFuncionario->Edit();
            db::TQuery& q = f->qryFuncionario;
            q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
            f->DBEdit_EmpresaExit(f->DBEdit_Empresa);
            // Leaving company 1 proposes 6, because 5 is taken there. Writing 5 over it creates
            // the clash that the save has to notice.
            q.FieldByName("CODIGO_RE").AsInteger(5);
            // The answer is queued before the save, because the question opens and waits inside
            // GravaDetalhe.
            answers.Answer(c.resposta);
            const bool parou = Aborta([&] { f->GravaDetalhe(); });
            EXPECT_EQ(parou, !c.gravou);
            // Answering no ends the save with the number's page in front, the focus on the number
            // and the row still in edit, so the user can type another one.
            if (!c.gravou) {
                EXPECT_EQ(f->PageControl1->currentWidget(), f->tsFolhaPagamento);
                EXPECT_EQ(f->pcFolhaPagamento->currentWidget(), f->tsIdentificacao);
                EXPECT_EQ(QApplication::focusWidget(), f->DBEdit_CodigoRE);
                EXPECT_TRUE(f->Editando());
                // Dropping the unsaved row lets B_Sair close the form without asking whether to
                // save.
                q.Cancel();
            }
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
        ASSERT_GE(answers.Shown().size(), 2u);
        // Entry 0 is the employee form itself and entry 1 the question. The number offered is 6,
        // as the highest in company 1 is 5.
        EXPECT_EQ(answers.Shown()[1].text,
                  "Número de Registro 5 já cadastrado para o funcionário \"EMPREGADO 7010\", na empresa 1 - "
                  "FRIGORÍFICO MATRIZ LTDA, será gravado o número 6, confirma o novo número?");
        EXPECT_EQ(Coluna(700, "codigo_re"), c.gravou ? "6" : "");
        // Only entity 700's row is removed. Employee 7010 stays, because the next case needs the
        // same clash.
        Exec("delete from zepra_rh.funcionario where id_entidade = 700; delete from zepra_ven.relacionamento_entidade");
    }
}

TEST_F(Entidade2Funcionario, TheDefaultsOfANewRow)
{
    TFuncionario f = AbreFuncionario();
    f->dsFuncionario->Edit();
    db::TQuery& q = f->qryFuncionario;
    // Nothing is typed or saved here, so these values are what starting the insert alone puts in
    // the row.
    const std::pair<const char*, const char*> esperados[] = {
        {"TIPO", "PR"}, {"SITUACAO", "A"}, {"SEXO", "F"}, {"TIPO_CONTA", "S"}, {"DIAS_PRIMEIRO_PERIODO", "30"},
        {"PERIODICIDADE_EXAME", "6"}, {"RECEBE_ADIANTAMENTO_SALARIAL", "1"}, {"RECEBE_HORA_EXTRA", "1"},
        {"CONTRIBUI_CONFEDERATIVA", "1"}, {"CONTRIBUI_SINDICAL", "1"}, {"CASADO_BRASILEIRO", "0"},
        {"POSSUI_ADICIONAL_PERICULOSIDAD", "0"}, {"PERCENTUAL_INSALUBRIDADE", "0"}, {"DEFICIENTE_FISICO", "0"},
        {"ESTAGIARIO", "0"}, {"UTILIZA_VALE_REFEICAO", "0"}, {"TIPO_DEFICIENCIA", ""}, {"ID_ENTIDADE", "700"},
        {"CEP", "15015-000"}, {"ENDERECO", "RUA BERNARDINO DE CAMPOS"}, {"RG_INSCRICAO", "12.345.678-9"},
        {"NASCIMENTO_ENTIDADE", "03/02/1980"}, {"CNH", ""}, {"USERNAME", ""}};
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(q.FieldByName(campo).AsString(), valor) << campo;
    if (Banco().InTransaction()) Banco().Rollback();
}

// The insert names every column of the row but the pictures and the block
// state (the third party's); the update leaves the insert-only ones and stores a missing release mode as "N".
TEST_F(Entidade2Funcionario, TheRowsStatements)
{
    TFuncionario f = AbreFuncionario();
    const std::string insercao = f->usqlFuncionario.InsertSQL.Text();
    const std::string alteracao = f->usqlFuncionario.ModifySQL.Text();
    // Takes the text between the first pair of parentheses. For "insert into t (A, B)" they stand
    // at 14 and 19, so 4 characters from 15 give "A, B", and one comma plus 1 makes two columns.
    const std::string colunas = insercao.substr(insercao.find('(') + 1, insercao.find(')') - insercao.find('(') - 1);
    EXPECT_EQ(std::count(colunas.begin(), colunas.end(), ',') + 1, 266);
    // Counts the real table's columns as well, so a column added to the table but not to the
    // insert fails here.
    EXPECT_EQ(Scalar("select count(*) from information_schema.columns where table_schema = 'zepra_rh'"
                     " and table_name = 'funcionario' and column_name not in"
                     " ('foto', 'assinatura', 'nome_arquivo_foto', 'situacao_bloqueio')"),
              "266");
    // The leading space and the trailing " = " make the match a whole column name; otherwise
    // SALARIO would also be found inside SALARIO_CONTRATUAL.
    for (const char* c : {"TIPO_FUNCIONARIO", "SALARIO", "MOTIVO_DEMISSAO", "ALTERAR_FINANCEIRO_MATRICULA", "FOTO"})
        EXPECT_EQ(alteracao.find(std::string(" ") + c + " = "), std::string::npos) << c;
    // Also proves that the search pattern fits the way the statement is written, without which the
    // absence checks above would pass for the wrong reason.
    EXPECT_NE(alteracao.find(" SALARIO_CONTRATUAL = "), std::string::npos);

    // The stored row starts with F, X and 1. After the release mode is cleared and saved it reads
    // "NX1": the update replaces the missing mode with N and leaves the two insert-only columns as
    // they were.
    Empregado(700, 700, 1, 1, ", liberacao_modo, tipo_funcionario, alterar_financeiro_matricula", ", 'F', 'X', 1");
    TFuncionario g = AbreFuncionario();
    g->dsFuncionario->Edit();
    g->qryFuncionario.FieldByName("LIBERACAO_MODO").Clear();
    ASSERT_TRUE(g->GravaDetalhe());
    EXPECT_EQ(Coluna(700, "liberacao_modo || tipo_funcionario || alterar_financeiro_matricula"), "NX1");
    Exec("delete from zepra_rh.funcionario");
    TFuncionario n = AbreFuncionario();
    n->dsFuncionario->Edit();
    n->qryFuncionario.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    // The salary is written by the insert only, so a new row is needed to see it stored. The 0
    // beside it is the value a new row gets for the column that was not set here.
    n->qryFuncionario.FieldByName("SALARIO").AsInteger(999);
    ASSERT_TRUE(n->GravaDetalhe());
    EXPECT_EQ(Coluna(700, "alterar_financeiro_matricula || '/' || salario"), "0/999");
}

// A save the server refuses: its message, the row still editable, and the
// entity form's earlier work still pending in its transaction.
TEST_F(Entidade2Funcionario, ASaveTheServerRefusesUndoesOnlyItself)
{
    TFuncionario f = AbreFuncionario();
    f.detalhe->qryEntidade.Edit();
    f.detalhe->qryEntidade.FieldByName("NOME").AsString("JOSÉ DA SILVA ARAÚJO JÚNIOR");
    // Writes the new name inside the transaction without committing it, which gives the failed
    // save below some earlier work to preserve.
    ASSERT_TRUE(f.detalhe->GravaEntidade());
    ASSERT_TRUE(Banco().InTransaction());
    ScriptedAnswers answers;
    f->dsFuncionario->Edit();
    db::TQuery& q = f->qryFuncionario;
    q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    q.FieldByName("CNH").AsString(std::string(25, '9')); // longer than the column
    EXPECT_TRUE(Aborta([&] { f->GravaDetalhe(); })) << "the error was shown: the save ends silently";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text,
              "Erro durante a gravação dos dados.\rvalue too long for type character varying(20)");
    EXPECT_TRUE(f->Editando()) << "the row can be corrected";
    EXPECT_TRUE(Banco().InTransaction()) << "the edit form's transaction stays open";
    // NaTransacao reads inside the form's own transaction and sees the pending name, while Scalar
    // reads from another connection and sees only what is committed. PostgreSQL refuses further
    // statements after an error until a rollback, so these reads also show that just the failed
    // insert was undone, as with a savepoint.
    EXPECT_EQ(NaTransacao("select nome from zepra_ven.entidade where id_entidade = 700"), "JOSÉ DA SILVA ARAÚJO JÚNIOR");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario"), "0");
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "JOSÉ DA SILVA ARAÚJO")
        << "nothing committed";

    q.FieldByName("CNH").AsString("04512345678");
    ASSERT_TRUE(f->GravaDetalhe()) << "corrected, it saves";
    EXPECT_FALSE(Banco().InTransaction()) << "and commits the entity's work with it";
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "JOSÉ DA SILVA ARAÚJO JÚNIOR");
    // The employee row carries the JÚNIOR name, which was still uncommitted when the form was
    // opened.
    EXPECT_EQ(Coluna(700, "cnh || ' ' || nome"), "04512345678 JOSÉ DA SILVA ARAÚJO JÚNIOR");
}

TEST_F(Entidade2Funcionario, TheCloseQuestionsAnswers)
{
    struct Caso {
        const char* nome;
        int resposta;
        bool fecha;
        // The CNH expected in the table afterwards; empty when the change was not saved.
        const char* gravado;
    } casos[] = {{"yes saves", ui::mrYes, true, "123"},
                 {"no drops the change", ui::mrNo, true, ""},
                 {"cancel keeps the form open", ui::mrCancel, false, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Empregado(700, 700, 1, 1);
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        bool aberta = false;
        answers.Act([&](QDialog& d) {
            EXPECT_EQ(f->qryFuncionario.State(), db::dsEdit) << "a stored row is put into edit";
            EXPECT_FALSE(f->DBEdit_Empresa->isEnabled()) << "its company stays";
            EXPECT_EQ(f->windowTitle().toStdString(), "Funcionário: 700 - EMPREGADO 700");
            f->qryFuncionario.FieldByName("CNH").AsString("123");
            answers.Answer(c.resposta);
            f->B_Sair->click();
            // Read straight after the click, since only the cancel answer leaves the dialog
            // visible at this point.
            aberta = d.isVisible();
            if (aberta) {
                EXPECT_EQ(f->qryFuncionario.FieldByName("CNH").AsString(), "123") << "the change is kept";
                // After a cancel the form must still be closed, or ShowModal would never return.
                // This time no is answered, so nothing is stored.
                answers.Answer(ui::mrNo);
                f->B_Sair->click();
            }
        });
        ui::ShowModal(*f);
        EXPECT_EQ(aberta, !c.fecha);
        // Entry 0 is the form and entry 1 the question. The cancel case asks twice, hence at least
        // two and not exactly two.
        ASSERT_GE(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "Deseja gravar os dados?");
        EXPECT_EQ(answers.Shown()[1].caption, "Mensagem");
        EXPECT_EQ(Coluna(700, "coalesce(cnh, '')"), c.gravado);
        if (Banco().InTransaction()) Banco().Rollback();
        // The next case inserts employee 700 again, so the row and its kind are removed first.
        Exec("delete from zepra_ven.relacionamento_entidade; delete from zepra_rh.funcionario");
    }
}

TEST_F(Entidade2Funcionario, AnInactiveEntityOrADismissedRowIsReadOnlyAndClosesUnasked)
{
    struct Caso {
        const char* nome;
        const char* sql;
        // When true, the test changes the row through the data source, past the disabled controls,
        // to check that closing still drops the change without asking.
        bool altera; // a change reaches the row anyway
    } casos[] = {
        {"inactive entity", "update zepra_ven.entidade set ativa = 0 where id_entidade = 700", false},
        {"dismissed row", "update zepra_rh.funcionario set data_demissao = '2024-05-31', situacao = 'D'", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Reactivates the entity, which the first case left inactive, so the second case tests the
        // dismissal alone.
        Exec("update zepra_ven.entidade set ativa = 1");
        Empregado(700, 700, 1, 1);
        // Runs before the form is opened, so the form finds the inactive entity or the dismissed
        // row when it loads.
        Exec(c.sql);
        TFuncionario f = AbreFuncionario();
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) {
            EXPECT_TRUE(f->B_Sair->isEnabled());
            EXPECT_FALSE(f->B_Grava->isEnabled());
            // Read only for the inactive entity, disabled for the closed employment.
            for (ui::TDBEdit* e : {f->DBEdit_CNH, f->DBEdit_Funcao, f->DBEdit_PIS})
                EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
            EXPECT_FALSE(f->b_Funcao->isEnabled());
            EXPECT_EQ(f->qryFuncionario.State(), db::dsBrowse);
            if (c.altera) {
                f->dsFuncionario->Edit();
                f->qryFuncionario.FieldByName("CNH").AsString("999");
            }
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
        // The single entry is the form itself, so no message or question appeared.
        EXPECT_EQ(answers.Shown().size(), 1u) << "no question";
        EXPECT_EQ(Coluna(700, "coalesce(cnh, '')"), "") << "the change is dropped";
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_rh.funcionario");
    }
}

TEST_F(Entidade2Funcionario, TheFieldExitsLookupsAndTheReferenceGenerator)
{
    // Cost object 11 is active and 12 inactive; 13 is left out on purpose, to try a code that does
    // not exist.
    Exec(R"SQL(
        insert into zepra_ger.objeto_custo (codigo_objeto_custo, descricao, classificacao, ativo)
        values (11, 'ABATE', '1.1', 1), (12, 'DESATIVADO', '1.2', 0);
        insert into zepra_rh.funcao values (9, 'MOTORISTA');
    )SQL");
    Empregado(7010, 701, 2, 3, ", referencia_numerica", ", 41");
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        db::TQuery& q = f->qryFuncionario;
        // The company from its lookup, then its leave rule.
        answers.Act([&](QDialog& pesquisa) {
            // The address comparison makes sure that F3 opened the shared search form and not some
            // other dialog.
            ASSERT_EQ(&pesquisa, static_cast<QDialog*>(F_PesquisaGlobal));
            EXPECT_FALSE(F_PesquisaGlobal->WordSearch);
            // Puts the search on the row with code 2. Accepting the dialog then brings that
            // company and its name into the employee row.
            ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código", {rtl::Variant(2)}));
            pesquisa.accept();
        });
        // Qt gives keyboard focus only within the active window, so the form is activated before
        // setFocus.
        QApplication::setActiveWindow(&tela);
        f->DBEdit_Empresa->setFocus();
        QTest::keyClick(f->DBEdit_Empresa, Qt::Key_F3);
        EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsString(), "2");
        EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "FILIAL NORTE LTDA");

        const struct {
            const char* codigo;
            const char* mensagem; // empty: accepted
            const char* descricao;
        } objetos[] = {{"11", "", "ABATE"}, {"12", "Objeto de Custo não esta Ativo!!", "DESATIVADO"},
                       {"13", "Objeto de Custo não esta Ativo!!", ""}};
        // Codes 12 and 13 stop with the same message, but the inactive object still fills in its
        // description while the unknown one leaves it empty.
        for (const auto& o : objetos) {
            SCOPED_TRACE(o.codigo);
            const std::size_t antes = answers.Shown().size();
            q.FieldByName("CODIGO_OBJETO_CUSTO").AsString(o.codigo);
            EXPECT_EQ(Aborta([&] { f->DBEdit_ObjetoCustoExit(f->DBEdit_ObjetoCusto); }), *o.mensagem != 0);
            // Shown keeps growing through the whole test, so a message counts for this code only
            // if the list grew during its exit.
            EXPECT_EQ(answers.Shown().size() > antes ? answers.Shown().back().text : "", o.mensagem);
            EXPECT_EQ(q.FieldByName("DESCRICAO_OBJETO_CUSTO").AsString(), o.descricao);
        }

        q.FieldByName("CODIGO_FUNCAO").AsInteger(9);
        f->DBEdit_FuncaoExit(f->DBEdit_Funcao);
        EXPECT_EQ(q.FieldByName("DESCRICAO_FUNCAO").AsString(), "MOTORISTA");

        // A wrong PIS is reported, the save is not stopped; a right one passes.
        std::size_t antes = answers.Shown().size();
        // The last digit is a check digit. The weights 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 over
        // 1205676754 add up to 212, which leaves 3 when divided by 11, and 11 - 3 = 8. So the
        // ending 1 is wrong and the ending 8 below is right.
        q.FieldByName("NUMERO_PIS").AsString("120.56767.54-1");
        EXPECT_FALSE(Aborta([&] { f->DBEdit_PISExit(f->DBEdit_PIS); }));
        ASSERT_EQ(answers.Shown().size(), antes + 1);
        EXPECT_EQ(answers.Shown().back().text, "Número do PIS/PASEP Inválido!");
        q.FieldByName("NUMERO_PIS").AsString("120.56767.54-8");
        f->DBEdit_PISExit(f->DBEdit_PIS);
        EXPECT_EQ(answers.Shown().size(), antes + 1);

        // The highest stored reference is 41, on employee 7010, so the button gives 42.
        f->b_Referencia->click();
        EXPECT_EQ(q.FieldByName("REFERENCIA_NUMERICA").AsString(), "42") << "the whole table's highest plus 1";
        // The insert is abandoned so that B_Sair closes the form with no save question waiting for
        // an answer.
        q.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
}

} // namespace
