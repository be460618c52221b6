// The third party role form on the real server: a new third party from the
// edit form to the commit, the defaults and the row's statements, the code
// and the kind row, the rows read, the company an active employee holds,
// the reference generator, the checks before the post, a save the server
// refuses, and the read-only and close rules; rows are checked from another
// connection.
#include "tests/registry/TerceiroTeste.h"

#include "registry/U_Entidade2_Funcionario_Dependente.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Every test below derives from this fixture. The shared rows are laid down anew before each test,
// and errors that reach the exception handler are gathered in erros, so that an error raised deep
// inside a dialog still fails the test that caused it.
class Entidade2Terceiro : public ::testing::Test {
protected:
    // Runs once for the whole suite, before the first SetUp.
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // An exception that reaches this handler does not travel back to the test body, so it is
        // stored and reported in TearDown. The lambda holds the address of this fixture object,
        // and GoogleTest builds a new one for each test, which is why the handler is installed
        // again here rather than once for the suite.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // A failed ASSERT leaves the test body early and can leave a transaction open. Rolling
        // back here keeps its pending rows and locks away from the next test.
        if (Banco().InTransaction()) Banco().Rollback();
        // The form variable is global and outlives the test, so it is emptied before the next test
        // opens a form of its own.
        F_Entidade2_Terceiro = nullptr;
        // ADD_FAILURE does not stop the loop, so each stored error is listed, not just the first.
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    // Texts of the exceptions caught since SetUp. TearDown turns them into failures and then
    // empties the list.
    std::vector<std::string> erros;

    // A new row of company 1.
    static void NovaLinha(TTerceiro& t)
    {
        // On an empty query Edit starts an insert, which fills the defaults. The company is then
        // set from code, which does not leave the control as a user would, so the exit handler is
        // called by hand to do the work that hangs on the company, such as filling in its name.
        t->dsTerceiro->Edit();
        t->qryTerceiro.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        t->DBEdit_EmpresaExit(t->DBEdit_Empresa);
    }
};

TEST_F(Entidade2Terceiro, ANewThirdPartyFromTheEditFormToTheCommit)
{
    TDetalhe d = AbreDetalhe(700);
    ScriptedAnswers answers;
    // ShowModal blocks until the dialog closes, so what happens inside it has to be queued first.
    // This script drives the edit form once ShowModal at the end of the block displays it.
    answers.Act([&](QDialog& janela) {
        Digita(janela, d->dbeRazaoSocial, "JOSÉ DA SILVA ARAÚJO FILHO", d->dbeEndereco);
        d->rbTerceiro->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled()) << "the third party form is in the module";
        // Queued before the button that opens the third party form is clicked, because that click
        // returns only after the inner form has closed.
        answers.Act([&](QDialog& tela) {
            // The edit form creates this form itself, so the test reaches it through the global
            // variable, which is already set when the script runs.
            TF_Entidade2_Terceiro& f = *F_Entidade2_Terceiro;
            EXPECT_EQ(tela.objectName().toStdString(), "F_Entidade2_Terceiro");
            EXPECT_FALSE(f.B_Novo->isVisible());
            EXPECT_TRUE(f.qryTerceiro.IsEmpty());
            EXPECT_EQ(f.PageControl1->currentWidget(), f.tsDadosPessoais);
            EXPECT_TRUE(f.DBEdit_Empresa->isEnabled()) << "a new row chooses its company";
            EXPECT_EQ(QApplication::focusWidget(), f.DBEdit_Empresa);
            EXPECT_FALSE(f.B_Grava->isEnabled()) << "nothing typed yet";
            Digita(tela, f.DBEdit_Empresa, "1", f.DBEdit_Referencia);
            EXPECT_EQ(f.qryTerceiro.State(), db::dsInsert) << "typing created the row";
            EXPECT_EQ(f.findChild<ui::TDBEdit*>("DBText_Empresa")->text().toStdString(), "FRIGORÍFICO MATRIZ LTDA");
            EXPECT_EQ(f.windowTitle().toStdString(), "Terceiro: 700 - JOSÉ DA SILVA ARAÚJO FILHO");
            EXPECT_TRUE(f.B_Grava->isEnabled());
            f.PageControl1->setCurrentWidget(f.tsDocumentos);
            Digita(tela, f.Edits.at("CNH"), "04512345678", f.DBEdit_PIS);
            // The click saves and closes in one go. The script then ends, the inner modal loop
            // returns and the edit form's own script goes on at the check of cbTerceiro.
            f.B_Grava->click();
            EXPECT_FALSE(tela.isVisible()) << "saved and closed";
        });
        d->bbEditTipoEntidadeClick(d->bbEditTipoEntidade);
        EXPECT_TRUE(d->cbTerceiro->isChecked()) << "reloaded after the third party form";
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    // Shown also records the forms themselves, so the kind is tested. A message box anywhere in
    // the two forms means that a check refused something, and its text goes into the failure.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.caption << " " << s.text;
    // In SQL a null makes the whole || chain null, so one column left unwritten fails the
    // comparison as surely as a wrong value. Where null is the expected result, as in the next
    // check, coalesce turns it into a visible word.
    EXPECT_EQ(Coluna(700, "id_entidade || ' ' || codigo_empresa || ' ' || tipo || ' ' || nome || ' ' || situacao ||"
                          " ' ' || cnh || ' ' || to_char(data_nascimento, 'dd/mm/yyyy')"),
              "700 1 TR JOSÉ DA SILVA ARAÚJO FILHO A 04512345678 03/02/1980");
    EXPECT_EQ(Coluna(700, "coalesce(codigo_re::text, 'null') || ' ' || coalesce(username, 'null')"), "null null")
        << "neither is written";
    // The count of 1 makes max the kind of that single row, so one string proves both that there
    // is no duplicate and that the kind is right.
    EXPECT_EQ(Scalar("select count(*) || ' ' || max(id_tipo_entidade) from zepra_ven.relacionamento_entidade"
                     " where id_entidade = 700"),
              "1 " + std::to_string(kTerceiro));
}

TEST_F(Entidade2Terceiro, TheDefaultsOfANewRowAndItsStatements)
{
    TTerceiro t = AbreTerceiro();
    t->dsTerceiro->Edit();
    db::TQuery& q = t->qryTerceiro;
    // Compared as text right after the insert starts, before a company is chosen. The last three
    // values are not fixed: street and postal code come from the entity, and the row's code is the
    // entity's id because no row uses it yet.
    const std::pair<const char*, const char*> esperados[] = {
        {"TIPO", "TR"},
        {"SITUACAO", "A"},
        {"ID_ENTIDADE", "700"},
        {"APROVACAO_MODO", "N"},
        {"APROVACAO_ORCAMENTO", "N"},
        {"LIBERACAO_MODO", "N"},
        {"SEXO", "F"},
        {"TIPO_CONTA", "S"},
        {"MODO_EMISSAO_DOCUMENTO_EDOC", "I"},
        {"MODO_ALTERACAO_COMISSAO", "2"},
        {"PERMITE_INF_QTDE_GANCHOS_ROMAN", "1"},
        {"PERMITE_INF_QTDE_PALLET_ROMAN", "1"},
        {"PERMITE_REABRIR_REQ_PRODUTO", "1"},
        {"DEFICIENTE_FISICO", "0"},
        {"PERMITE_INCLUIR_AGENTE", "0"},
        {"VISUALIZA_PEDIDOS_USUARIO", "0"},
        {"CTE_PERMITIR_FATURAR", "0"},
        {"RECEBE_HORA_EXTRA", "0"},
        {"PERMITE_ENCERRAR_ROMANEIO_EXP", "0"},
        {"ENDERECO", "RUA BERNARDINO DE CAMPOS"},
        {"CEP", "15015-000"},
        {"CODIGO_FUNCIONARIO", "700"},
    };
    for (const auto& [campo, valor] : esperados) EXPECT_EQ(q.FieldByName(campo).AsString(), valor) << campo;
    // These must be null, not merely empty or zero, so IsNull is asked instead of comparing the
    // text.
    for (const char* campo : {"TIPO_DEFICIENCIA", "CODIGO_RE", "USERNAME", "TIPO_FUNCIONARIO", "ID_TIPO_AVISO"})
        EXPECT_TRUE(q.FieldByName(campo).IsNull()) << campo;
    // Pins the size of the column list, so a column added or dropped there has to be acknowledged
    // here as well.
    EXPECT_EQ(ColunasTerceiro().size(), 194u);

    const std::string insere = t->usqlTerceiro.InsertSQL.Text();
    const std::string altera = t->usqlTerceiro.ModifySQL.Text();
    // Columns that neither statement may write. The space before and the comma or equals sign
    // after make the search match a whole column name: " CODIGO_RE," is not found inside a longer
    // name, nor in the parameter :CODIGO_RE, which has a colon in front.
    for (const char* fora : {"CODIGO_RE", "USERNAME", "DATA_ADMISSAO", "FOTO"}) {
        EXPECT_EQ(insere.find(std::string(" ") + fora + ","), std::string::npos) << fora;
        EXPECT_EQ(altera.find(std::string(" ") + fora + " ="), std::string::npos) << fora;
    }
    // Written when the row is created and left alone by later saves. The search uses the bare
    // name, so neither the column nor its parameter may appear in the update.
    for (const char* soInsere : {"TIPO_FUNCIONARIO", "MOTIVO_DEMISSAO", "PERMITE_REABRIR_REQ_PRODUTO"}) {
        EXPECT_NE(insere.find(soInsere), std::string::npos) << soInsere;
        EXPECT_EQ(altera.find(soInsere), std::string::npos) << soInsere;
    }
    // The opposite case: the cause of dismissal is written by the update and is absent from the
    // insert.
    EXPECT_NE(altera.find("ID_CAUSA_DEMISSAO = :ID_CAUSA_DEMISSAO"), std::string::npos);
    EXPECT_EQ(insere.find("ID_CAUSA_DEMISSAO"), std::string::npos);
    EXPECT_NE(altera.find("LIBERACAO_MODO = NVL(:LIBERACAO_MODO::varchar, 'N')"), std::string::npos);

    // Saved, a null LIBERACAO_MODO is written "N" by the update.
    q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    ScriptedAnswers answers;
    ASSERT_TRUE(t->GravaDetalhe());
    // The first save inserted the row, so this second one goes through the update statement, where
    // the NVL is.
    t->dsTerceiro->Edit();
    q.FieldByName("LIBERACAO_MODO").Clear();
    ASSERT_TRUE(t->GravaDetalhe());
    // The three columns run together: N for the cleared LIBERACAO_MODO, 0 for
    // alterar_financeiro_matricula and 1 for the default of permite_inf_qtde_ganchos_roman, giving
    // N01.
    EXPECT_EQ(Coluna(700, "liberacao_modo || alterar_financeiro_matricula || permite_inf_qtde_ganchos_roman"), "N01");
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(Entidade2Terceiro, TheRowsCodeAndTheOneKindRow)
{
    // antes prepares the stored rows, and daSequencia tells where the new row's code must come
    // from: the sequence if true, otherwise the entity's own id. In the second case an employee
    // row already occupies code 700.
    struct Caso {
        const char* nome;
        std::function<void()> antes;
        bool daSequencia;
    } casos[] = {
        {"no row of any kind: the entity's id", [] {}, false},
        {"a dismissed employee row: the sequence", [] { Empregado(700, 700, 1, 1); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_rh.funcionario; delete from zepra_ven.relacionamento_entidade");
        c.antes();
        // Dismisses whatever antes inserted, since an active employee in company 1 would make the
        // save refuse. In the first case there is no row to change.
        Exec("update zepra_rh.funcionario set situacao = 'D'");
        TTerceiro t = AbreTerceiro();
        ASSERT_TRUE(t->qryTerceiro.IsEmpty());
        NovaLinha(t);
        const std::string codigo = t->qryTerceiro.FieldByName("CODIGO_FUNCIONARIO").AsString();
        // Reading last_value does not advance the sequence. Sequences also work outside
        // transactions, so the number drawn is visible at once, even though the new row has not
        // been saved yet.
        EXPECT_EQ(codigo, c.daSequencia ? Scalar("select last_value from zepra_ven.sq_entidade") : "700");
        ScriptedAnswers answers;
        ASSERT_TRUE(t->GravaDetalhe());
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_EQ(Coluna(std::stoi(codigo), "id_entidade || ' ' || tipo"), "700 TR") << "committed";
        // A second save of the same row, now as an update. It has to find the kind row written by
        // the first save instead of adding another.
        t->dsTerceiro->Edit();
        t->qryTerceiro.FieldByName("CNH").AsString("123");
        ASSERT_TRUE(t->GravaDetalhe());
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700 and"
                         " id_tipo_entidade = " + std::to_string(kTerceiro)),
                  "1")
            << "one kind row however often it is saved";
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2Terceiro, TheRowsRead)
{
    // The arguments are the row's code, the entity and the company. The optional pair adds further
    // columns and their values, so 7002 carries codigo_re 5 and a dismissal date while 7001 is
    // still open.
    Terceiro(7001, 700, 1);
    Terceiro(7002, 700, 2, ", codigo_re, data_demissao", ", 5, '2023-01-02'");
    Empregado(7003, 700, 1, 8); // an employee row is not the third party's
    // An entity not related to kind 10: its rows are not read.
    Exec("insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome)"
         " values (7011, 701, 1, 'TR', 'SEM TIPO')");
    struct Caso {
        // A zero for re or empresa means no filter on it: 700, 0, 0 reads both rows, while 700, 5,
        // 0 keeps just 7002. Entity 701 reads nothing although it owns row 7011.
        int entidade, re, empresa;
        const char* codigos;
    } casos[] = {
        {700, 0, 0, "7001 7002"}, {700, 5, 0, "7002"}, {700, 0, 1, "7001"}, {700, 0, 2, "7002"}, {701, 0, 0, ""},
    };
    TTerceiro t = AbreTerceiro();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.entidade) + " " + std::to_string(c.re) + " " + std::to_string(c.empresa));
        t->AbreQuery(c.entidade, c.re, c.empresa);
        std::string codigos;
        // Joins the codes in the order the query gives them, so the comparison covers the sort
        // order as well as the choice of rows.
        for (t->qryTerceiro.First(); !t->qryTerceiro.Eof(); t->qryTerceiro.Next())
            codigos += (codigos.empty() ? "" : " ") + t->qryTerceiro.FieldByName("CODIGO_FUNCIONARIO").AsString();
        EXPECT_EQ(codigos, c.codigos) << "the open row first";
    }
    // The last case left the query empty, so a row is read again before its description is
    // checked.
    t->AbreQuery(700, 0, 1);
    EXPECT_EQ(t->qryTerceiro.FieldByName("DESCRICAO_BLOQUEIO").AsString(), "Bloqueado");
}

TEST_F(Entidade2Terceiro, ACompanyHeldByAnActiveEmployeeIsRefusedUntilDismissed)
{
    Empregado(7003, 700, 1, 8);
    // The same stored row is tried first as active, which must block the save, and then as
    // dismissed, which must let it through.
    for (const char* situacao : {"A", "D"}) {
        SCOPED_TRACE(situacao);
        Exec(std::string("update zepra_rh.funcionario set situacao = '") + situacao + "' where codigo_funcionario = 7003");
        TTerceiro t = AbreTerceiro();
        NovaLinha(t);
        // The message names the code of the new row, not 7003. It is read from the form because
        // the code does not have to be the entity's id once the entity has a stored row.
        const std::string codigo = t->qryTerceiro.FieldByName("CODIGO_FUNCIONARIO").AsString();
        ScriptedAnswers answers;
        const bool recusou = Aborta([&] { t->GravaDetalhe(); });
        EXPECT_EQ(recusou, std::string(situacao) == "A");
        if (recusou) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, "O Funcionário: " + codigo +
                                                   " - JOSÉ DA SILVA ARAÚJO já cadastrado para empresa 1 -"
                                                   " FRIGORÍFICO MATRIZ LTDA!");
            // The refusal also brings the user back to the page that holds the company.
            EXPECT_EQ(t->PageControl1->currentWidget(), t->tsDadosPessoais);
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where tipo = 'TR'"), "0");
        } else {
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where tipo = 'TR'"), "1");
        }
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2Terceiro, TheReferenceGeneratorTakesTheFirstGap)
{
    struct Caso {
        // The stored references and the number to be proposed: 1, 2, 4, 5 leaves 3 open, no
        // references at all start at 1, 2, 3 also gives 1, and the unbroken 1, 2, 3 goes on to 4.
        std::vector<double> guardadas;
        double proposta;
    } casos[] = {{{1, 2, 4, 5}, 3}, {{}, 1}, {{1, 1, 2}, 2}, {{2, 3}, 1}, {{1, 2, 3}, 4}};
    TTerceiro t = AbreTerceiro();
    // Declared outside the loop so that each inserted employee gets a code not used before in this
    // test.
    int codigo = 8000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.proposta);
        EXPECT_EQ(PrimeiraReferenciaLivre(c.guardadas), c.proposta);
        // The button on the stored references of every row.
        Exec("delete from zepra_rh.funcionario");
        for (double r : c.guardadas) {
            ++codigo;
            // The references are given to another entity in another company, which shows that the
            // button does not look just at the rows of the entity on screen. The cast to int keeps
            // to_string from writing decimals.
            Empregado(codigo, 701, 2, codigo, ", referencia_numerica", ", " + std::to_string(int(r)));
        }
        t->AbreQuery(700, 0, 0);
        // The query is empty here, so the button has to start the insert itself before it can
        // store the number. The Cancel below drops that row, and nothing is saved.
        t->b_Referencia->click();
        EXPECT_EQ(t->qryTerceiro.FieldByName("REFERENCIA_NUMERICA").AsFloat(), c.proposta);
        t->qryTerceiro.Cancel();
    }
}

TEST_F(Entidade2Terceiro, TheReferenceOfAnotherEntityIsRefusedNotTheSameEntitys)
{
    // Reference 123 belongs to another entity and 124 to an earlier row of entity 700. That
    // earlier row is dismissed and in company 2, so the check for a company held by an active
    // employee cannot decide the result.
    Empregado(7010, 701, 1, 3, ", referencia_numerica", ", 123");
    Empregado(7003, 700, 2, 4, ", referencia_numerica", ", 124");
    Exec("update zepra_rh.funcionario set situacao = 'D' where codigo_funcionario = 7003");
    for (const auto& [referencia, recusa] : {std::pair{123, true}, std::pair{124, false}}) {
        SCOPED_TRACE(referencia);
        TTerceiro t = AbreTerceiro();
        NovaLinha(t);
        t->qryTerceiro.FieldByName("REFERENCIA_NUMERICA").AsInteger(referencia);
        ScriptedAnswers answers;
        EXPECT_EQ(Aborta([&] { t->GravaDetalhe(); }), recusa);
        if (recusa) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text,
                      "A Referência Numérica 123 ,  já está cadastrada para o funcionário: 7010 - EMPREGADO 7010!");
        }
        if (Banco().InTransaction()) Banco().Rollback();
        // The accepted case leaves a saved third party, which is removed so that each pass starts
        // from the same two employee rows.
        Exec("delete from zepra_rh.funcionario where tipo = 'TR'");
    }
}

// Both settings are needed for the driver checks: function 9 becomes the driver's function, and
// company 1 is told to demand the driver's data. The cases that use this set CODIGO_FUNCAO to 9 to
// match.
constexpr const char* kMotorista =
    "update zepra.config_zepra set codigo_funcao_motorista = 9;"
    "insert into zepra_ven.parametros (codigo_empresa, obrigatorio_motorista_cte) values (1, 1)";

// One refusal: sql prepares the database, campos are set on the new row, and the save must then
// show mensagem and put the focus on the control whose object name is foco.
struct CasoCadeia {
    const char* nome;
    const char* sql;
    std::vector<std::pair<const char*, rtl::Variant>> campos;
    const char* mensagem;
    const char* foco; // empty: none asked for
    // If true, the address is cleared on the entity before the new row takes its copy of it.
    bool semEndereco = false;
};

// The first case has neither address nor CNH and must report the address, so that check comes
// first. In the PIS 120.56767.54-1 the digits weighted 3, 2, 9, 8, 7, 6, 5, 4, 3, 2 sum to 212,
// which leaves 3 when divided by 11. The check digit must therefore be 11 - 3 = 8, not 1.
const CasoCadeia kCadeia[] = {
    {"a driver without address", kMotorista, {{"CODIGO_FUNCAO", 9}},
     "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!", "", true},
    {"a driver without CNH", kMotorista, {{"CODIGO_FUNCAO", 9}},
     "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!", ""},
    {"an invalid PIS", "", {{"NUMERO_PIS", "120.56767.54-1"}}, "Número do PIS/PASEP Inválido!", "DBEdit_PIS"},
    {"a deficiency without its kind", "", {{"DEFICIENTE_FISICO", 1}}, "Informar o Tipo da Deficiência !",
     "cbTipoDeficiencia"},
    {"a vehicle owner without the mother's name",
     "insert into zepra_fro.proprietario (id_proprietario, cnpj_cpf, nome) values (1, '529.982.247-25', 'JOSÉ');"
     "insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, situacao)"
     " values (7003, 700, 2, 'PR', 'JOSÉ', 'D')",
     {}, "É Necessário Informar o Nome da Mãe!", "DBEdit_NomeMae"},
    {"an insurer not registered", "", {{"ID_SEGURADORA", 77}},
     "ATENÇÃO! Seguradora não localizada. Por favor verifique.", ""},
};

// An invalid PIS left with Tab says so once; "Grava" then says so once
// more, from the check before the post, and runs no exit of the field.
TEST_F(Entidade2Terceiro, GravaRunsNoExitOfTheFieldStillFocused)
{
    TTerceiro t = AbreTerceiro();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        // Focus and exit events depend on an active window, so the dialog is made active before
        // any key is sent.
        QApplication::setActiveWindow(&tela);
        Digita(tela, t->DBEdit_Empresa, "1", t->DBEdit_Referencia);
        t->PageControl1->setCurrentWidget(t->tsDocumentos);
        t->DBEdit_PIS->setFocus();
        // The answer is queued before the Tab, because the message opens inside that key press and
        // would otherwise wait with nobody to close it.
        answers.Answer(ui::mrOk);
        QTest::keyClicks(QApplication::focusWidget(), "12056767541");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), t->DBEdit_PIS) << "back on the PIS";
        answers.Answer(ui::mrOk);
        // A real mouse event is sent, since click() would press the button without one. The PIS
        // still has the focus at this point, which is the situation under test.
        QTest::mouseClick(t->B_Grava, Qt::LeftButton);
        EXPECT_TRUE(tela.isVisible()) << "refused";
        EXPECT_TRUE(t->Editando());
        // The pending insert is dropped first, so that closing does not ask whether to save.
        t->qryTerceiro.Cancel();
        t->B_Sair->click();
    });
    ui::ShowModal(*t.form);
    std::vector<std::string> mensagens;
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) mensagens.push_back(s.text);
    // Exactly two messages: one from leaving the field and one from the check before the post. A
    // third would mean that the click ran the exit as well.
    EXPECT_EQ(mensagens, (std::vector<std::string>{"Número do PIS/PASEP Inválido!", "Número do PIS/PASEP Inválido!"}));
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where tipo = 'TR'"), "0");
}

TEST_F(Entidade2Terceiro, TheChecksBeforeThePostAsATable)
{
    for (const CasoCadeia& c : kCadeia) {
        SCOPED_TRACE(c.nome);
        // The cases share one database, so whatever an earlier one prepared is undone before the
        // next is set up.
        Exec("delete from zepra_rh.funcionario; delete from zepra_ven.parametros; delete from zepra_fro.proprietario;"
             " update zepra.config_zepra set codigo_funcao_motorista = null");
        if (*c.sql) Exec(c.sql);
        // Counted after the preparation, because the vehicle owner case inserts a row of its own
        // and a fixed zero would be wrong for it.
        const std::string antes = Scalar("select count(*) from zepra_rh.funcionario");
        TTerceiro t = AbreTerceiro();
        if (c.semEndereco) {
            t.detalhe->qryEntidade.Edit();
            t.detalhe->qryEntidade.FieldByName("ENDERECO").Clear();
        }
        ScriptedAnswers answers;
        bool abortou = false;
        // The save runs inside the shown dialog because a control of a hidden form cannot take the
        // focus, and the focus is part of what is checked.
        answers.Act([&](QDialog&) {
            NovaLinha(t);
            for (const auto& [campo, valor] : c.campos) t->qryTerceiro.FieldByName(campo).AsVariant(valor);
            // A hidden control cannot receive the focus. The field was set from code, so the list
            // is made visible here by hand.
            if (std::string(c.foco) == "cbTipoDeficiencia") t->cbTipoDeficiencia->setVisible(true);
            abortou = Aborta([&] { t->GravaDetalhe(); });
            if (*c.foco) {
                QWidget* foco = QApplication::focusWidget();
                EXPECT_EQ(foco ? foco->objectName().toStdString() : "", c.foco);
            }
            EXPECT_TRUE(t->Editando()) << "the row stays in insert";
            t->qryTerceiro.Cancel();
            t->B_Sair->click();
        });
        ui::ShowModal(*t.form);
        // abortou starts as false, so this also fails if the script never ran.
        EXPECT_TRUE(abortou);
        ASSERT_GE(answers.Shown().size(), 2u);
        // Entry 0 is the form itself, which is why at least two entries are required and the
        // message is looked for at entry 1.
        EXPECT_EQ(answers.Shown()[1].text, c.mensagem);
        EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario"), antes) << "nothing written";
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// With every check passed the steps write the row: codes to ids, the
// dependent flags, the cancel flag, a valid PIS and a registered insurer.
TEST_F(Entidade2Terceiro, TheStepsWriteTheRow)
{
    Exec(R"SQL(
        delete from zepra_rh.nacionalidade;
        insert into zepra_rh.nacionalidade (id_nacionalidade, codigo_nacionalidade, descricao)
        values (1010, 10, 'BRASILEIRA'), (1020, 20, 'ITALIANA');
        insert into zepra_fis.seguradora values (501, 'SEGURADORA PAULISTA');
    )SQL");
    TTerceiro t = AbreTerceiro();
    NovaLinha(t);
    db::TQuery& q = t->qryTerceiro;
    // Code 10 has to become id 1010 and 20 become 1020, while 99 is not registered and must leave
    // the father's id null, shown as a dash. OBRIGA_NUMERO_CAIXA_RECEPCAO is set to 1 but must be
    // stored as 0, since PESO_MANUAL is 0. The kind of deficiency stays 3 because
    // DEFICIENTE_FISICO is 1.
    const std::pair<const char*, rtl::Variant> campos[] = {
        {"CODIGO_NACIONALIDADE", 10}, {"CODIGO_NACIONALIDADE_MAE", 20}, {"CODIGO_NACIONALIDADE_PAI", 99},
        {"PESO_MANUAL", 0},           {"OBRIGA_NUMERO_CAIXA_RECEPCAO", 1}, {"DEFICIENTE_FISICO", 1},
        {"TIPO_DEFICIENCIA", 3},      {"ID_SEGURADORA", 501},              {"NUMERO_PIS", "120.56767.54-8"},
    };
    for (const auto& [campo, valor] : campos) q.FieldByName(campo).AsVariant(valor);
    // Set to null on purpose: the save has to write 0, the last value of the expected line.
    q.FieldByName("CANCELAR_ORDEM_COMPRA_GADO").Clear();
    ScriptedAnswers answers;
    ASSERT_TRUE(t->GravaDetalhe());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(Coluna(700, "id_nacionalidade || ' ' || id_nacionalidade_mae || ' ' ||"
                          " coalesce(id_nacionalidade_pai::text, '-') || ' ' || obriga_numero_caixa_recepcao ||"
                          " ' ' || tipo_deficiencia || ' ' || id_seguradora || ' ' || cancelar_ordem_compra_gado"),
              "1010 1020 - 0 3 501 0");
}

// A save the server refuses: its message, the row still editable, and the
// entity form's earlier work still pending in its transaction.
TEST_F(Entidade2Terceiro, ASaveTheServerRefusesUndoesOnlyItself)
{
    TTerceiro t = AbreTerceiro();
    t.detalhe->qryEntidade.Edit();
    t.detalhe->qryEntidade.FieldByName("NOME").AsString("JOSÉ DA SILVA ARAÚJO JÚNIOR");
    // Sends the new name to the server without committing, so the third party form starts its save
    // inside a transaction that already holds work.
    ASSERT_TRUE(t.detalhe->GravaEntidade());
    ASSERT_TRUE(Banco().InTransaction());
    ScriptedAnswers answers;
    NovaLinha(t);
    db::TQuery& q = t->qryTerceiro;
    q.FieldByName("CNH").AsString(std::string(25, '9')); // longer than the column
    EXPECT_TRUE(Aborta([&] { t->GravaDetalhe(); })) << "the error was shown: the save ends silently";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text,
              "Erro durante a gravação dos dados.\rvalue too long for type character varying(20)");
    EXPECT_TRUE(t->Editando()) << "the row can be corrected";
    EXPECT_TRUE(Banco().InTransaction()) << "the edit form's transaction stays open";
    // PostgreSQL refuses further statements in a transaction after an error until something is
    // rolled back. That this read works and still finds the new name shows that just the failed
    // save was undone, back to a point after the entity's own update.
    EXPECT_EQ(NaTransacao("select nome from zepra_ven.entidade where id_entidade = 700"), "JOSÉ DA SILVA ARAÚJO JÚNIOR");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario"), "0");
    // Scalar reads from outside the transaction and so still sees the old name.
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "JOSÉ DA SILVA ARAÚJO")
        << "nothing committed";

    q.FieldByName("CNH").AsString("04512345678");
    ASSERT_TRUE(t->GravaDetalhe()) << "corrected, it saves";
    EXPECT_FALSE(Banco().InTransaction()) << "and commits the entity's work with it";
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "JOSÉ DA SILVA ARAÚJO JÚNIOR");
    // The third party's name is the new one too, as the row was created after the entity had been
    // renamed.
    EXPECT_EQ(Coluna(700, "cnh || ' ' || nome || ' ' || tipo"), "04512345678 JOSÉ DA SILVA ARAÚJO JÚNIOR TR");
}

TEST_F(Entidade2Terceiro, TheCloseQuestionsAndTheReadOnlyRows)
{
    // resposta is the answer given to the question, fecha tells whether the form closes at the
    // first try, and gravado is the CNH found in the database afterwards, where an empty text
    // stands for null.
    struct Caso {
        const char* nome;
        const char* sql;
        int resposta; // -1: no question
        bool fecha;
        const char* gravado;
    } casos[] = {
        {"yes saves", "", ui::mrYes, true, "123"},
        {"no drops the change", "", ui::mrNo, true, ""},
        {"cancel keeps the form open", "", ui::mrCancel, false, ""},
        {"a dismissed row closes unasked and unsaved",
         "update zepra_rh.funcionario set data_demissao = '2024-01-01'", -1, true, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Terceiro(700, 700, 1);
        if (*c.sql) Exec(c.sql);
        TTerceiro t = AbreTerceiro();
        ScriptedAnswers answers;
        bool aberta = false;
        answers.Act([&](QDialog& d) {
            EXPECT_FALSE(t->DBEdit_Empresa->isEnabled()) << "a stored row keeps its company";
            EXPECT_FALSE(t->B_Grava->isEnabled()) << "until a field changes";
            EXPECT_EQ(t->windowTitle().toStdString(), "Terceiro: 700 - TERCEIRO 700");
            t->dsTerceiro->Edit();
            t->qryTerceiro.FieldByName("CNH").AsString("123");
            // A dismissed row can still be changed from code, as here, but the button must stay
            // disabled and closing must drop the change.
            EXPECT_EQ(t->B_Grava->isEnabled(), c.resposta != -1);
            if (c.resposta != -1) answers.Answer(c.resposta);
            t->B_Sair->click();
            aberta = d.isVisible();
            // After "cancel" the form is still running modally, so it is closed a second time with
            // "no". Otherwise ShowModal would not return.
            if (aberta) {
                EXPECT_EQ(t->qryTerceiro.FieldByName("CNH").AsString(), "123") << "the change is kept";
                answers.Answer(ui::mrNo);
                t->B_Sair->click();
            }
        });
        ui::ShowModal(*t.form);
        EXPECT_EQ(aberta, !c.fecha);
        ASSERT_GE(answers.Shown().size(), c.resposta == -1 ? 1u : 2u);
        // Entry 0 is the form, so the question is entry 1. The dismissed row must leave the form
        // as the sole entry.
        if (c.resposta != -1) EXPECT_EQ(answers.Shown()[1].text, "Deseja gravar os dados?");
        else EXPECT_EQ(answers.Shown().size(), 1u) << "no question";
        EXPECT_EQ(Coluna(700, "coalesce(cnh, '')"), c.gravado);
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_ven.relacionamento_entidade; delete from zepra_rh.funcionario");
    }
}

// A stored row changed by typing: the first key puts the row into edit and
// "Grava" is enabled at once, so a click on it with the focus still in the
// changed field saves and closes the form.
TEST_F(Entidade2Terceiro, AStoredRowTypedIntoIsSavedByTheFirstClickOnGrava)
{
    Terceiro(700, 700, 1);
    TTerceiro t = AbreTerceiro();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        QApplication::setActiveWindow(&tela);
        ui::TDBEdit* mae = t->Edits.at("NOME_MAE");
        EXPECT_FALSE(t->B_Grava->isEnabled());
        mae->setFocus();
        QTest::keyClicks(mae, "Maria");
        EXPECT_TRUE(t->B_Grava->isEnabled()) << "the row is in edit";
        EXPECT_EQ(QApplication::focusWidget(), mae);
        QTest::mouseClick(t->B_Grava, Qt::LeftButton);
        // If the save did not close the form, the modal loop would run on and hang the test. The
        // failure is recorded and the form closed by hand.
        if (tela.isVisible()) {
            ADD_FAILURE() << "the form stayed open";
            t->qryTerceiro.Cancel();
            t->B_Sair->click();
        }
    });
    ui::ShowModal(*t.form);
    // Typed as "Maria" and stored in capitals, so the edit's conversion to upper case is covered
    // along the way.
    EXPECT_EQ(Coluna(700, "coalesce(nome_mae, '')"), "MARIA");
}

TEST_F(Entidade2Terceiro, AnInactiveEntitysThirdPartyIsReadOnly)
{
    // Done before the form opens. The third party row itself is open and not dismissed, so the
    // read-only state can come only from the entity.
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 700");
    Terceiro(700, 700, 1);
    TTerceiro t = AbreTerceiro();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(t->B_Sair->isEnabled());
        EXPECT_FALSE(t->B_Grava->isEnabled());
        for (const char* campo : {"CODIGO_EMPRESA", "NUMERO_PIS", "CNH", "CODIGO_BANCO"})
            EXPECT_TRUE(t->Edits.at(campo)->isReadOnly()) << campo;
        EXPECT_FALSE(t->b_Referencia->isEnabled());
        t->B_Sair->click();
    });
    ui::ShowModal(*t.form);
}

TEST_F(Entidade2Terceiro, TheLookupsExitsAndFPAS)
{
    Exec(R"SQL(
        delete from zepra_rh.estado_civil;
        insert into zepra_rh.estado_civil (id_estado_civil, codigo_estado_civil, descricao) values (41, 1, 'CASADO');
        delete from zepra_rh.parametro_folha;
        delete from zepra_rh.fpas;
        insert into zepra_rh.fpas (id_fpas, codigo_fpas, descricao) values (61, 507, 'INDÚSTRIA');
        insert into zepra_rh.parametro_folha (codigo_empresa, id_fpas) values (2, 61);
    )SQL");
    TTerceiro t = AbreTerceiro();
    NovaLinha(t);
    db::TQuery& q = t->qryTerceiro;
    // A code and its description; emptied, the marital status clears it.
    q.FieldByName("CODIGO_ESTADO_CIVIL").AsInteger(1);
    // The description is looked up when the field is left, not when its value changes, so the exit
    // handler is called directly after each assignment from code.
    t->Edits.at("CODIGO_ESTADO_CIVIL")->OnExit(nullptr);
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESTADO_CIVIL").AsString(), "CASADO");
    q.FieldByName("CODIGO_ESTADO_CIVIL").Clear();
    t->Edits.at("CODIGO_ESTADO_CIVIL")->OnExit(nullptr);
    EXPECT_TRUE(q.FieldByName("DESCRICAO_ESTADO_CIVIL").IsNull());

    // The company's FPAS only with the payroll in use.
    for (int folha : {0, 1}) {
        SCOPED_TRACE(folha);
        Exec("update zepra.config_zepra set utiliza_folha_pagamento = " + std::to_string(folha));
        q.FieldByName("CODIGO_EMPRESA").AsInteger(2);
        t->DBEdit_EmpresaExit(t->DBEdit_Empresa);
        EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "FILIAL NORTE LTDA");
        EXPECT_EQ(q.FieldByName("CODIGO_FPAS").AsString(), folha ? "507" : "");
    }
    q.Cancel();

    // A stored row without FPAS takes its company's whenever the first page shows.
    Terceiro(7002, 700, 2);
    t->AbreQuery(700, 0, 0);
    // The page has to change for its handler to run, so the test goes to another page and back.
    // The loop above left the payroll switched on, which this step relies on.
    t->PageControl1->setCurrentWidget(t->tsDocumentos);
    t->PageControl1->setCurrentWidget(t->tsDadosPessoais);
    // The form itself put the stored row into edit to fill in the FPAS, so the change is pending
    // and has to be cancelled.
    EXPECT_EQ(q.State(), db::dsEdit);
    EXPECT_EQ(q.FieldByName("CODIGO_FPAS").AsString() + " " + q.FieldByName("DESCRICAO_FPAS").AsString(),
              "507 INDÚSTRIA");
    q.Cancel();
}

// The dependant dialog told "Terceiro" refreshes this form's list on the
// saved row.
TEST_F(Entidade2Terceiro, TheDependantDialogRefreshesThisFormsList)
{
    Exec(R"SQL(
        delete from zepra_rh.nacionalidade;
        insert into zepra_rh.nacionalidade (id_nacionalidade, codigo_nacionalidade, descricao) values (1010, 10, 'BRASILEIRA');
        delete from zepra_rh.estado_civil;
        insert into zepra_rh.estado_civil (id_estado_civil, codigo_estado_civil, descricao) values (41, 1, 'CASADO');
    )SQL");
    Terceiro(700, 700, 1);
    for (int id : {9001, 9002})
        Exec("insert into zepra_rh.dependente (id_dependente, codigo_funcionario, id_nacionalidade, id_estado_civil,"
             " nome) values (" + std::to_string(id) + ", 700, 1010, 41, 'FILHO " + std::to_string(id) + "')");
    TTerceiro t = AbreTerceiro();
    // The dialogs find the form by the word "Terceiro" and get it as its TListasPessoa base, so
    // the cast gives the pointer the type and address to compare with.
    EXPECT_EQ(FormPessoa("Terceiro"), static_cast<TListasPessoa*>(t.form.get()));
    EXPECT_EQ(t->Q_Dependentes.RecordCount(), 2);
    // The list is read again and placed on the dependant with the given id, so that the row just
    // saved is the current one.
    t->AtualizaGridDependente(9001);
    EXPECT_EQ(t->Q_Dependentes.FieldByName("ID_DEPENDENTE").AsInteger(), 9001);
    t->AtualizaGridDependente(1); // no such row: the last
    EXPECT_EQ(t->Q_Dependentes.FieldByName("ID_DEPENDENTE").AsInteger(), 9002);
    Exec("insert into zepra_rh.funcionario_empresa (sequencial_funcionario_empresa, codigo_empresa,"
         " codigo_funcionario) values (77, 2, 700)");
    t->AtualizaGridEmpresa(77);
    EXPECT_EQ(t->Q_EmpresaTerceiro.FieldByName("RAZAO_SOCIAL").AsString(), "FILIAL NORTE LTDA");
    // Destroying the form must also end its registration and empty the global variable, or a later
    // dialog would call into a form that is gone.
    t.form.reset();
    EXPECT_EQ(FormPessoa("Terceiro"), nullptr);
    EXPECT_EQ(F_Entidade2_Terceiro, nullptr);
}

} // namespace
