// The dialogs around a person's role row on the real server: a dependant
// (defaults, kinship, ids from codes, the opener refreshed, an existing row
// changed in place), a permitted company and a subordinate (the duplicate
// refused with the dialog still open, a key per save, the subordinate's name
// only within the session's company). Their rows join the entity form's
// open transaction; other connections see them after its commit.
#include "tests/registry/FuncionarioTeste.h"

#include "registry/ListasPessoa.h"
#include "registry/U_Entidade2_Funcionario_Dependente.h"
#include "registry/U_Entidade2_Funcionario_Empresa.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Each test runs with the employee form of person 700 already open and its transaction pending.
// The dialogs under test are created on that form, so what they save can be rolled back with it.
// Errors raised in event handlers are collected in `erros` during the test and become failures in
// TearDown.
class Entidade2FuncionarioDialogos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // The ids differ from the codes on purpose: code 20 is id 12 and code 2 is id 22, so a
        // dialog that stored the typed code instead of the looked-up id would fail the final
        // checks.
        Exec(R"SQL(
            delete from zepra_rh.nacionalidade;
            insert into zepra_rh.nacionalidade (id_nacionalidade, codigo_nacionalidade, descricao)
            values (11, 10, 'BRASILEIRA'), (12, 20, 'PARAGUAIA');
            delete from zepra_rh.estado_civil;
            insert into zepra_rh.estado_civil (id_estado_civil, codigo_estado_civil, descricao)
            values (21, 1, 'SOLTEIRO(A)'), (22, 2, 'CASADO(A)');
        )SQL");
        // The arguments are employee code, entity, company and registration number. 800 and 801
        // are the same entity 701 in companies 1 and 2, which the subordinate test relies on.
        Empregado(700, 700, 1, 1);
        Empregado(800, 701, 1, 2);
        Empregado(801, 701, 2, 3);
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
        f = AbreFuncionario(700);
        ASSERT_TRUE(Banco().InTransaction()) << "the entity form keeps its transaction open";
    }
    void TearDown() override
    {
        // The form goes first, then whatever it left uncommitted is rolled back, so a test that
        // stops early leaves no pending rows for the next. The errors are reported last, so those
        // raised while the form closes are included.
        f.form.reset();
        if (Banco().InTransaction()) Banco().Rollback();
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    template <class T>
    std::unique_ptr<T> Dialogo()
    {
        // The caller holds the dialog in a local variable, so it is destroyed at the end of the
        // test body, before TearDown resets the form it was created on.
        return std::unique_ptr<T>(ui::CreateForm<T>(f.form.get()));
    }
    static std::vector<std::string> Mensagens(const ScriptedAnswers& a)
    {
        // The script records the forms it shows as well as the message boxes. Only the latter are
        // kept, in the order shown, and questions such as "Deseja gravar os dados?" count among
        // them.
        std::vector<std::string> m;
        for (const ui::ShownDialog& s : a.Shown())
            if (s.kind == ui::ShownDialog::Message) m.push_back(s.text);
        return m;
    }
    std::vector<std::string> erros;
    TFuncionario f;
};

TEST_F(Entidade2FuncionarioDialogos, ANewDependantItsDefaultsKinshipAndTheOpenerOnIt)
{
    EXPECT_EQ(FormPessoa("Funcionario"), f.form.get()) << "the employee form is the employee dialogs' opener";
    EXPECT_EQ(FormPessoa("Terceiro"), nullptr);
    // Drawing a value here fixes what the dialog must get next: if this returns 41, the new row
    // has to carry 42. A sequence does not wait for a commit, so the draw counts for the form's
    // connection too.
    const std::string antes = Scalar("select nextval('zepra_rh.sq_dependente')");
    auto d = Dialogo<TF_Entidade2_Funcionario_Dependente>();
    // The row is already in insert state before the dialog is shown, so key and defaults can be
    // checked without any scripted step.
    d->PreparaDetalhe(700, -1, true);
    d->Entidade = "Funcionario";
    db::TQuery& q = d->qryDependente;
    ASSERT_EQ(q.State(), db::dsInsert);
    EXPECT_EQ(q.FieldByName("ID_DEPENDENTE").AsString(), std::to_string(std::stoi(antes) + 1))
        << "the key is taken when the row is made";
    // The last three flags are joined without blanks, hence "000" at the end of the expected text.
    EXPECT_EQ(q.FieldByName("CODIGO_FUNCIONARIO").AsString() + " " + q.FieldByName("GRAU_PARENTESCO").AsString() +
                  " " + q.FieldByName("SEXO").AsString() + " " + q.FieldByName("DEPENDE_SALARIO_FAMILIA").AsString() +
                  q.FieldByName("DEPENDE_IMPOSTO_RENDA").AsString() + q.FieldByName("DEPENDE_PLANO_SAUDE").AsString(),
              "700 1 F 000");
    ScriptedAnswers a;
    // The step is queued now but runs inside ShowModal below, while the dialog is on screen;
    // queuing it afterwards would leave the modal loop with nobody to close it.
    a.Act([&](QDialog& tela) {
        EXPECT_TRUE(d->DBEdit_FrequenciaEscolar->isEnabled());
        EXPECT_TRUE(d->DBEdit_UltimaVacinacao->isEnabled());
        Digita(tela, d->DBEdit_Nome, "maria araujo", d->DBEdit_CPF);
        Digita(tela, d->DBEdit_FrequenciaEscolar, "01/03/2020", d->DBEdit_UltimaVacinacao);
        Digita(tela, d->DBEdit_UltimaVacinacao, "02/03/2020", d->DBEdit_Nacionalidade);
        // Any other kinship clears and locks the child-only dates.
        d->rgParentesco->findChildren<QRadioButton*>()[3]->click();
        // The stored value is the button's position plus one: index 3 gives "4", and index 0,
        // clicked further down, gives "1" again.
        EXPECT_EQ(q.FieldByName("GRAU_PARENTESCO").AsString(), "4");
        EXPECT_TRUE(q.FieldByName("DATA_FREQUENCIA_ESCOLAR").IsNull());
        EXPECT_TRUE(q.FieldByName("DATA_ULTIMA_VACINACAO").IsNull());
        EXPECT_FALSE(d->DBEdit_FrequenciaEscolar->isEnabled());
        EXPECT_FALSE(d->DBEdit_UltimaVacinacao->isEnabled());
        // Going back to the first kinship unlocks the dates but does not bring back the typed
        // ones, which is why the saved row ends with "-" for school attendance.
        d->rgParentesco->findChildren<QRadioButton*>()[0]->click();
        EXPECT_TRUE(d->DBEdit_FrequenciaEscolar->isEnabled()) << "a child again";
        EXPECT_TRUE(q.FieldByName("DATA_FREQUENCIA_ESCOLAR").IsNull()) << "and empty";
        Digita(tela, d->DBEdit_Nacionalidade, "20", d->DBEdit_EstadoCivil);
        EXPECT_EQ(d->DBText_Nacionalidade->text().toStdString(), "PARAGUAIA");
        Digita(tela, d->DBEdit_EstadoCivil, "2", d->DBEdit_UF);
        EXPECT_EQ(d->DBText_EstadoCivil->text().toStdString(), "CASADO(A)");
        d->B_Grava->click();
        EXPECT_FALSE(tela.isVisible()) << "saved and closed";
    });
    EXPECT_EQ(ui::ShowModal(*d), ui::mrOk);
    EXPECT_TRUE(Mensagens(a).empty());
    // Still one above the value drawn at the start, so saving took no second key.
    const std::string id = std::to_string(std::stoi(antes) + 1);
    EXPECT_EQ(f->Q_Dependentes.FieldByName("ID_DEPENDENTE").AsString(), id) << "the opener stands on the new row";
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.dependente"), "0") << "not before the entity form commits";
    Banco().Commit();
    // The expected text shows the conversions: the name typed in lower case is stored in capitals,
    // nationality code 20 becomes id 12 and marital status code 2 becomes id 22. The date needs
    // coalesce because a single null would turn the whole concatenation into null.
    EXPECT_EQ(Scalar("select nome || ' ' || grau_parentesco || ' ' || id_nacionalidade || ' ' || id_estado_civil ||"
                     " ' ' || coalesce(data_frequencia_escolar::text, '-') || ' ' || codigo_funcionario"
                     " from zepra_rh.dependente where id_dependente = " + id),
              "MARIA ARAUJO 1 12 22 - 700");
}

TEST_F(Entidade2FuncionarioDialogos, CodesThatMatchNothingSaveNullIdsAndTheDependantStillOpens)
{
    auto d = Dialogo<TF_Entidade2_Funcionario_Dependente>();
    d->PreparaDetalhe(700, -1, true);
    d->Entidade = "Funcionario";
    ScriptedAnswers a;
    a.Act([&](QDialog& tela) {
        Digita(tela, d->DBEdit_Nome, "PEDRO", d->DBEdit_CPF);
        // 99 is neither of the two codes set up (10 and 20), so the description stays blank and
        // the save has no id to store.
        Digita(tela, d->DBEdit_Nacionalidade, "99", d->DBEdit_EstadoCivil);
        EXPECT_EQ(d->DBText_Nacionalidade->text().toStdString(), "");
        d->B_Grava->click();
    });
    EXPECT_EQ(ui::ShowModal(*d), ui::mrOk);
    // The row is not committed yet, so it has to be read through the form's own transaction;
    // Scalar would not find it.
    const std::string id = NaTransacao("select max(id_dependente) from zepra_rh.dependente");
    EXPECT_EQ(NaTransacao("select coalesce(id_nacionalidade::text, 'null') || ' ' || coalesce(id_estado_civil::text,"
                          " 'null') || ' ' || coalesce(uf, 'null') from zepra_rh.dependente"),
              "null null null");

    // Neither nationality, marital status nor state resolve: the row opens
    // all the same, and the change stays on it.
    auto e = Dialogo<TF_Entidade2_Funcionario_Dependente>();
    e->PreparaDetalheAltera(700, std::stoi(id), -1, true);
    e->Entidade = "Funcionario";
    // This catches a read that needs matching lookup rows: such a join would lose a dependant
    // whose three references are all null.
    ASSERT_FALSE(e->qryDependente.IsEmpty()) << "the dependant asked for";
    EXPECT_EQ(e->qryDependente.State(), db::dsEdit);
    ScriptedAnswers b;
    b.Act([&](QDialog& tela) {
        EXPECT_EQ(e->DBEdit_Nome->text().toStdString(), "PEDRO");
        Digita(tela, e->DBEdit_Nome, "PEDRO PAULO", e->DBEdit_CPF);
        e->B_Grava->click();
    });
    EXPECT_EQ(ui::ShowModal(*e), ui::mrOk);
    Banco().Commit();
    // A count of 1 shows that the second dialog updated the row instead of adding another.
    EXPECT_EQ(Scalar("select count(*) || ' ' || max(nome) from zepra_rh.dependente"), "1 PEDRO PAULO");
}

TEST_F(Entidade2FuncionarioDialogos, TheSameCompanyTwiceIsRefusedWithTheDialogOpenAndEachSaveDrawsAKey)
{
    auto d = Dialogo<TF_Entidade2_Funcionario_Empresa>();
    d->PreparaDetalhe(700, -1, true);
    d->Entidade = "Funcionario";
    // Base for the offsets checked at the end. With n drawn here, the three saves take n+1
    // (company 1), n+2 (the refused duplicate) and n+3 (company 2).
    const int antes = std::stoi(Scalar("select nextval('zepra_rh.sq_funcionario_empresa')"));
    ScriptedAnswers a;
    a.Act([&](QDialog& tela) {
        Digita(tela, d->DBEdit_Empresa, "1", d->B_Grava);
        EXPECT_EQ(d->lbRazaoSocial->text().toStdString(), "FRIGORÍFICO MATRIZ LTDA");
        // "&Novo" saves this one and starts the next.
        d->B_Novo->click();
        EXPECT_EQ(d->qryDetalhe.State(), db::dsInsert);
        EXPECT_EQ(d->lbRazaoSocial->text().toStdString(), "");
        Digita(tela, d->DBEdit_Empresa, "1", d->B_Grava);
        // The answer must be queued before the click, because the refusal box opens, and waits,
        // inside it.
        a.Answer(ui::IDOK);
        d->B_Grava->click();
        EXPECT_TRUE(tela.isVisible()) << "the dialog stays for another choice";
        EXPECT_NE(d->qryDetalhe.State(), db::dsBrowse) << "the row is back in edit";
        // The refused row is reused: typing another company over it and saving again is enough,
        // with no need for "&Novo".
        Digita(tela, d->DBEdit_Empresa, "2", d->B_Grava);
        EXPECT_EQ(d->lbRazaoSocial->text().toStdString(), "FILIAL NORTE LTDA");
        d->B_Grava->click();
        EXPECT_FALSE(tela.isVisible());
    });
    EXPECT_EQ(ui::ShowModal(*d), ui::mrOk);
    EXPECT_EQ(Mensagens(a), std::vector<std::string>{"Esta empresa já está cadastrada."});
    EXPECT_EQ(f->Q_EmpresaFuncionario.FieldByName("CODIGO_EMPRESA").AsString(), "2")
        << "the opener stands on the saved row";
    // On PostgreSQL a failed statement blocks the rest of its transaction unless it is undone to a
    // savepoint. Company 1, saved before the refusal, must still reach the commit below.
    EXPECT_TRUE(Banco().InTransaction()) << "the refused write undid only itself";
    Banco().Commit();
    // Subtracting the base makes the result independent of the sequence's current value. The gap
    // at 2 is the refused save, since a sequence value is not given back.
    EXPECT_EQ(Scalar("select string_agg(codigo_empresa || ':' || (sequencial_funcionario_empresa - " +
                     std::to_string(antes) + "), ' ' order by codigo_empresa) from zepra_rh.funcionario_empresa"
                     " where codigo_funcionario = 700"),
              "1:1 2:3")
        << "the refused save drew a key of its own";
}

TEST_F(Entidade2FuncionarioDialogos, ASubordinateNamedOnlyWithinTheSessionsCompanyAndNotTwice)
{
    Exec("insert into zepra_rh.funcionario_empresa (sequencial_funcionario_empresa, codigo_funcionario,"
         " codigo_empresa) values (900, 800, 1), (901, 801, 2)");
    auto d = Dialogo<TF_Entidade2_Funcionario_Subordinado>();
    d->PreparaDetalhe(700, true);
    ScriptedAnswers a;
    a.Act([&](QDialog& tela) {
        EXPECT_EQ(d->qryDetalhe.FieldByName("APROVACAO_TITULO").AsString(), "0");
        // 801 exists but is linked to company 2 only, so no name appears. The code is then
        // overwritten with 800 and never saved.
        Digita(tela, d->DBEdit_Subordinado, "801", d->cbAprovacaoTitulo);
        EXPECT_EQ(d->lbNome->text().toStdString(), "") << "a person of company 2 while the session is in 1";
        Digita(tela, d->DBEdit_Subordinado, "800", d->cbAprovacaoTitulo);
        EXPECT_EQ(d->lbNome->text().toStdString(), "EMPREGADO 800");
        // The click turns the approval from its default 0 into 1. The duplicate typed after
        // "&Novo" is left unticked, so the final "800 1" can only be the first row.
        d->cbAprovacaoTitulo->click();
        d->B_Novo->click();
        Digita(tela, d->DBEdit_Subordinado, "800", d->cbAprovacaoTitulo);
        a.Answer(ui::IDOK);
        d->B_Grava->click();
        EXPECT_TRUE(tela.isVisible());
        // Closing asks about the refused row; No drops it.
        a.Answer(ui::IDNO);
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    // The refusal comes first and the question on leaving second; a different order or an extra
    // box fails the test.
    EXPECT_EQ(Mensagens(a),
              (std::vector<std::string>{"Este subordinado já está cadastrado.", "Deseja gravar os dados?"}));
    EXPECT_EQ(f->Q_Subordinados.FieldByName("CODIGO_SUBORDINADO").AsString(), "800");
    Banco().Commit();
    EXPECT_EQ(Scalar("select string_agg(codigo_subordinado || ' ' || aprovacao_titulo, ',')"
                     " from zepra_rh.funcionario_subordinado where codigo_funcionario = 700"),
              "800 1");
}

} // namespace
