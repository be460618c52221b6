// E-mails and phones of an entity on the real server: written as soon as
// they are posted or deleted inside the form's transaction, their checks,
// and the billing e-mail rule of customers registered since a date.
#include "tests/registry/EntidadeTeste.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Entity 750 is a customer, which the billing e-mail rule depends on. The tests use it as the
// saved entity and open the form with 0 when they need an unsaved one.
class Entidade2Contatos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Entidade(750, "FRIGORÍFICO CONTATO LTDA", "J", "11.222.333/0001-81");
        Tipo(750, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, origem) values (750, 750, 'C')");
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
    }
};

TEST_F(Entidade2Contatos, EmailRowsAreCheckedAndWrittenAtOnce)
{
    // An empty message marks the case whose post must succeed.
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* email;
        std::string mensagem;
    };
    // The same pair of addresses gets a different message by type: a billing row is told to add
    // one at a time, another kind is just invalid. The valid row comes last because it stays in
    // the table for the deletion after the loop.
    const Caso casos[] = {
        {"empty", "FA", "", "O campo E-Mail está vazio! Não é possível Gravar!"},
        {"two billing addresses", "FA", "a@acougue.com.br; b@acougue.com.br",
         "Atenção!\nSomente é possível adicionar um email por vez. Por favor, verifique!"},
        {"two addresses of another kind", "CO", "a@acougue.com.br; b@acougue.com.br",
         "Atenção! Este email é inválido! Por favor verifique!"},
        {"invalid", "CO", "compras@x", "Atenção! Este email é inválido! Por favor verifique!"},
        {"valid", "FA", "faturamento@acougue.com.br", ""},
    };
    TDetalhe f = AbreDetalhe(750);
    // The form is never shown in this test, so the list is loaded by hand. The parameter is set
    // while the query is closed and applies when it opens.
    f->Q_Email.Close();
    f->Q_Email.ParamByName("id_entidade").AsInteger(750);
    f->Q_Email.Open();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        f->SpeedButton24Click(f->SpeedButton24);
        EXPECT_EQ(f->Q_Email.FieldByName("TIPO_MAIL").AsString(), "FA") << "a new row is a billing address";
        EXPECT_EQ(f->Q_Email.FieldByName("ID_ENTIDADE").AsInteger(), 750);
        f->Q_Email.FieldByName("TIPO_MAIL").AsString(c.tipo);
        f->Q_Email.FieldByName("EMAIL").AsString(c.email);
        ScriptedAnswers answers;
        answers.Answer(ui::mrOk);
        // The checks run inside Post and refuse by aborting, so the result tells a refusal from a
        // write.
        const bool abortou = Aborta([&] { f->Q_Email.Post(); });
        if (c.mensagem.empty()) {
            EXPECT_FALSE(abortou);
            EXPECT_EQ(NaTransacao("select email from zepra_ven.entidade_email where id_entidade = 750"),
                      "faturamento@acougue.com.br");
            // Nothing was saved explicitly, yet the row is in the table and no update is waiting:
            // the post itself wrote it.
            EXPECT_FALSE(f->Q_Email.UpdatesPending());
            continue;
        }
        EXPECT_TRUE(abortou);
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
        EXPECT_EQ(f->Q_Email.State(), db::dsInsert) << "the row stays in edit";
        // A refused row stays in insert. It has to be dropped here so that the next case adds its
        // own row from a clean state.
        f->Q_Email.Cancel();
    }
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes);
    // The current row is the valid address from the last case. Answering Yes removes it from the
    // table without any save of the entity.
    f->SpeedButton25Click(f->SpeedButton25);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir o registro ?");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade_email where id_entidade = 750"), "0");
}

// Clicks a tab of a tab strip by its caption, as the mouse does.
void ClicaAba(QTabWidget& paginas, const QString& caption)
{
    QTabBar* barra = paginas.tabBar();
    for (int i = 0; i < barra->count(); ++i)
        if (barra->tabText(i) == caption) {
            // The rectangle is in the tab bar's own coordinates, which is why the click goes to
            // the bar and not to the page. Captions are compared with their "&" shortcut mark
            // included.
            QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
            return;
        }
    // This failure does not stop the test, which carries on with whichever page was open.
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

// "Adiciona", an address typed, "Adiciona" again (a blank line), then
// "Exclui" and "Sim": the blank line goes, the saved address stays.
TEST_F(Entidade2Contatos, DeletingTheBlankLineKeepsTheSavedAddress)
{
    TDetalhe f = AbreDetalhe(750);
    ScriptedAnswers answers;
    // Runs while ShowModal below is waiting, so it can click and type in the live form. Capturing
    // by reference is fine because ShowModal returns before these locals end.
    answers.Act([&](QDialog& janela) {
        // Qt reports a focus widget only in the active window, so without this the focus check and
        // the typing below would have no target.
        QApplication::setActiveWindow(&janela);
        ClicaAba(*f->PageControl1, "E&mail");
        QTest::mouseClick(f->SpeedButton24, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), f->dbeEmailLista);
        QTest::keyClicks(QApplication::focusWidget(), "faturamento@acougue.com.br");
        // The second click posts the typed row before it starts the blank one, so the address is
        // already in the table at the next check.
        QTest::mouseClick(f->SpeedButton24, Qt::LeftButton);
        EXPECT_EQ(NaTransacao("select email from zepra_ven.entidade_email where id_entidade = 750"),
                  "faturamento@acougue.com.br");
        EXPECT_EQ(f->Q_Email.State(), db::dsInsert) << "a blank line";
        // The answer is queued just before the click that asks for it. Each deletion needs its
        // own.
        answers.Answer(ui::mrYes);
        QTest::mouseClick(f->SpeedButton25, Qt::LeftButton);
        EXPECT_EQ(f->Q_Email.State(), db::dsBrowse);
        EXPECT_EQ(f->Q_Email.RecordCount(), 1);
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade_email where id_entidade = 750"), "1")
            << "the saved address stays";

        answers.Answer(ui::mrYes);
        QTest::mouseClick(f->SpeedButton25, Qt::LeftButton);
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade_email where id_entidade = 750"), "0")
            << "the current row, now the address, goes";
        // Closes the form from inside, so that ShowModal returns and the checks after it can run.
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    std::vector<std::string> perguntas;
    // The form itself is among the things shown, so only messages are kept. Exactly two questions
    // must remain, which also proves the blank line never raised the empty address error.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) perguntas.push_back(s.text);
    EXPECT_EQ(perguntas, (std::vector<std::string>{"Deseja excluir o registro ?", "Deseja excluir o registro ?"}));
}

// A change typed on "Dados", then a blank e-mail line added and dropped:
// the entity is still being edited, so "Grava" still saves it.
TEST_F(Entidade2Contatos, GravaSavesTheEntityAfterTheEmailListIsDoneWith)
{
    TDetalhe f = AbreDetalhe(750);
    ScriptedAnswers answers;
    // Declared outside the function so that the outcome can be checked once ShowModal has
    // returned.
    bool fechou = false;
    answers.Act([&](QDialog& janela) {
        QApplication::setActiveWindow(&janela);
        // Typing into the field is what puts the entity into edit. Nothing here calls Edit, so the
        // state checked later comes from the keys alone.
        f->dbeObservacoes->setFocus();
        QTest::keyClicks(f->dbeObservacoes, "ENTREGA PELA MANHA");
        ClicaAba(*f->PageControl1, "E&mail");
        QTest::mouseClick(f->SpeedButton24, Qt::LeftButton);
        answers.Answer(ui::mrYes);
        QTest::mouseClick(f->SpeedButton25, Qt::LeftButton);
        ASSERT_EQ(f->Q_Email.State(), db::dsBrowse);
        ASSERT_EQ(f->qryEntidade.State(), db::dsEdit) << "the change is still to be saved";
        EXPECT_TRUE(f->B_Grava->isEnabled());
        QTest::mouseClick(f->B_Grava, Qt::LeftButton);
        // Either sign counts as closed: the window is already hidden, or the form has its OK
        // result and is about to end.
        fechou = !janela.isVisible() || f->ModalResult() == ui::mrOk;
        if (fechou) return;
        // Reached only if the save did not close the form. Leaving with No lets ShowModal return,
        // so the test fails instead of hanging.
        answers.Answer(ui::mrNo);
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    EXPECT_TRUE(fechou) << "the form closes after the save";
    EXPECT_EQ(NaTransacao("select observacao from zepra_ven.entidade where id_entidade = 750"), "ENTREGA PELA MANHA");
}

TEST_F(Entidade2Contatos, BillingEmailRule)
{
    struct Caso {
        const char* nome;
        const char* inicio;    // ENTIDADE_INICIO_VALIDA_EMAIL
        const char* cadastro;  // the entity's DATA_CADASTRO
        bool cliente;
        bool temFaturamento;
        bool exigido;
    };
    // Equal dates are the boundary: a customer registered on the start date itself is already
    // bound by the rule. The other rows each lift the requirement in one way: no start date, a
    // later one, a billing address, or no customer record.
    const Caso casos[] = {
        {"no start date", nullptr, "2024-01-10", true, false, false},
        {"registered before the date", "2024-02-01", "2024-01-10", true, false, false},
        {"registered on the date", "2024-01-10", "2024-01-10", true, false, true},
        {"registered after the date, with a billing address", "2024-01-01", "2024-01-10", true, true, false},
        {"not a customer", "2024-01-01", "2024-01-10", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A null start date has to reach the server as the bare word null, while a real one goes
        // in quotes.
        Exec(std::string("update zepra.config_zepra set entidade_inicio_valida_email = ") +
             (c.inicio ? rtl::QuotedStr(c.inicio) : "null"));
        Exec(std::string("update zepra_ven.entidade set data_cadastro = '") + c.cadastro + "' where id_entidade = 750");
        // An address left by an earlier case would satisfy the rule and hide a missing refusal.
        Exec("delete from zepra_ven.entidade_email");
        if (c.temFaturamento)
            Exec("insert into zepra_ven.entidade_email values (1, 750, 'FA', 'faturamento@contato.com.br')");
        if (!c.cliente) Exec("delete from zepra_fin.cliente");
        TDetalhe f = AbreDetalhe(750);
        ScriptedAnswers answers;
        answers.Answer(ui::mrOk);
        // The rule is called by itself, without a save, so no other check of the form can cause
        // the abort.
        EXPECT_EQ(Aborta([&] { f->RegraEmailFaturamento(); }), c.exigido);
        if (c.exigido) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text,
                      "É necessário informar ao menos um Email do tipo Faturamento na Aba Email para esta Entidade!");
        }
        Banco().Rollback();
        // Puts the customer back, so that a case added after this one does not run without it.
        if (!c.cliente) Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, origem) values (750, 750, 'C')");
    }
}

TEST_F(Entidade2Contatos, PhonesSaveTheEntityFirst)
{
    Exec("update zepra.config_zepra set utiliza_telemarketing = 1");
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    f->qryEntidade.FieldByName("CPF_CNPJ").AsString("45.723.174/0001-10");
    // A new entity has its id before it is saved, so the phones can be tied to it from the start.
    const std::string id = f->qryEntidade.FieldByName("ID_ENTIDADE").AsString();
    f->Q_Telefones.ParamByName("ID_ENTIDADE").AsString(id);
    f->Q_Telefones.Open();
    // A phone needs its entity in the table, so adding one first saves the entity that was still
    // in insert.
    f->B_AdicionaClick(f->B_Adiciona);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade where id_entidade = " + id), "1")
        << "adding a phone saved the entity";
    EXPECT_EQ(f->Q_Telefones.State(), db::dsInsert);
    EXPECT_EQ(f->Q_Telefones.FieldByName("ID_ENTIDADE").AsString(), id);

    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    // The value has seven digits, one short of the minimum. The assignment itself aborts, before
    // any post.
    EXPECT_TRUE(Aborta([&] { f->Q_Telefones.FieldByName("NUMERO_TELEFONE").AsString("3211400"); }))
        << "the number is checked as it is typed";
    EXPECT_EQ(answers.Shown()[0].text, "Campo Telefone, obrigatório ter no mínimo 8 dígitos!");
    f->Q_Telefones.FieldByName("NUMERO_TELEFONE").AsString("11111112");
    f->Q_Telefones.FieldByName("DDD").AsInteger(17);
    // The type's description accepts any text while typing. It is checked only at the post, which
    // must refuse this one.
    f->Q_Telefones.FieldByName("DESCRICAO_TIPO").AsString("Qualquer");
    answers.Clear();
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->Q_Telefones.Post(); }));
    EXPECT_EQ(answers.Shown()[0].text, "Tipo de Telefone inválido!");
    // The refused post left the row in insert with its number and area code, so correcting the
    // type is enough. "Comercial" is then stored as the code CO.
    f->Q_Telefones.FieldByName("DESCRICAO_TIPO").AsString("Comercial");
    f->Q_Telefones.Post();
    EXPECT_EQ(NaTransacao("select tipo_telefone || ' ' || numero_telefone from zepra_ven.telefone_entidade"),
              "CO 11111112");

    // No and Yes are tried on the same phone, so the count goes from 1 to 0 only through the
    // second answer.
    answers.Answer(ui::mrNo);
    f->B_ExcluiClick(f->B_Exclui);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.telefone_entidade"), "1") << "No leaves the phone";
    answers.Answer(ui::mrYes);
    f->B_ExcluiClick(f->B_Exclui);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.telefone_entidade"), "0") << "removed at once";
}

// The phones grid's new-row line starts a phone as "Adiciona" does.
TEST_F(Entidade2Contatos, TheNewRowLineOfThePhonesStartsAPhone)
{
    Exec("update zepra.config_zepra set utiliza_telemarketing = 1");
    TDetalhe f = AbreDetalhe(750);
    ScriptedAnswers answers;
    answers.Act([&](QDialog& janela) {
        QApplication::setActiveWindow(&janela);
        ClicaAba(*f->PageControl1, "&Telefones");
        // The line is found by its object name among the form's children, because it belongs to
        // the grid and not to the form's own fields.
        auto* linha = f->findChild<QToolButton*>("ccNovaLinha");
        ASSERT_NE(linha, nullptr);
        EXPECT_TRUE(linha->isVisible());
        EXPECT_EQ(linha->text().toStdString(), "Clique aqui para incluir um novo registro");
        QTest::mouseClick(linha, Qt::LeftButton);
        EXPECT_EQ(f->Q_Telefones.State(), db::dsInsert);
        EXPECT_EQ(f->Q_Telefones.FieldByName("ID_ENTIDADE").AsInteger(), 750);
        EXPECT_EQ(QApplication::focusWidget(), f->cc->View());
        // Drops the phone just started, so that leaving the form has no unfinished row to deal
        // with. The loop at the end fails on any message.
        f->Q_Telefones.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

TEST_F(Entidade2Contatos, ARefusedEntityStopsThePhone)
{
    Exec("update zepra.config_zepra set utiliza_telemarketing = 1");
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    // One missing mandatory field is enough to have the entity refused, and with it the phone that
    // depends on it.
    f->qryEntidade.FieldByName("NUMERO").Clear();
    f->Q_Telefones.ParamByName("ID_ENTIDADE").AsFloat(f->qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    f->Q_Telefones.Open();
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->B_AdicionaClick(f->B_Adiciona); }));
    EXPECT_EQ(answers.Shown()[0].text, "O Campo Número não pode ser nulo! ");
    // The save comes before the new row, so a refusal leaves the list browsing, with no phone
    // lacking an entity.
    EXPECT_EQ(f->Q_Telefones.State(), db::dsBrowse) << "no phone row was started";
}

TEST_F(Entidade2Contatos, AtLeastOnePhoneToClose)
{
    Exec("update zepra.config_zepra set utiliza_telemarketing = 1, obrigatoriedade_telefone = 1");
    TDetalhe f = AbreDetalhe(750);
    ScriptedAnswers answers;
    bool aberta = false;
    // Entity 750 has no phone here, so the close attempted inside must be refused.
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabSheet1)));
        EXPECT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabSheet3)));
        EXPECT_FALSE(f->dbeTelefone->isVisible()) << "telemarketing keeps phones in their tab";
        answers.Answer(ui::mrOk);
        f->Close();
        // Noted at once, since after ShowModal returns the form is no longer visible either way.
        aberta = f->isVisible();
        // Lifts the rule and reloads the settings the form holds. With the old value it would go
        // on refusing to close and ShowModal would not return.
        Exec("update zepra.config_zepra set obrigatoriedade_telefone = 0");
        f->Q_ConfigZepra.Close();
        f->Q_ConfigZepra.Open();
    });
    ui::ShowModal(*f);
    ASSERT_GE(answers.Shown().size(), 2u);
    // Index 0 is the form itself, so the refusal is the second thing shown.
    EXPECT_EQ(answers.Shown()[1].text,
              "É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! ");
    EXPECT_TRUE(aberta);
}

} // namespace
