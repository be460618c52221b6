// The edit form's transaction on the real server: what its commit points
// make permanent, and a commit the server refuses (a deferred constraint):
// rolled back, reported in the ".:: Advertência ::." box, the form kept
// open, and nothing of the rolled-back work left behind.
#include "tests/registry/EntidadeTeste.h"

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

const char* const kFalhaCommit = "Problemas ao confirmar as alterações no Banco.\nAs alterações foram descartadas.";

// Fixture for the commit points. Entity 700 is a stored customer for the tests that edit an
// existing entity; the others open the form with 0 and work on a new one. What is committed is
// read with Scalar and what the form's transaction holds with NaTransacao.
class Entidade2Transacao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Entidade(700, "FRIGORÍFICO ANTIGO LTDA", "J", "11.222.333/0001-81");
        Tipo(700, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, origem)"
             " values (700, 700, 'FRIGORÍFICO ANTIGO LTDA', 'C')");
    }
    void TearDown() override
    {
        // The refused-commit test registers a member form of its own, and the registry is shared
        // between tests. Emptying the entry here keeps that form from being opened by a later
        // test.
        FormsEntidade().abre[teCooperado] = nullptr;
        if (Banco().InTransaction()) Banco().Rollback();
    }

    static void ExpectCaixaDeFalha(const ui::ShownDialog& s)
    {
        EXPECT_EQ(s.caption, ".:: Advertência ::.");
        EXPECT_EQ(s.text, kFalhaCommit);
        EXPECT_EQ(s.icon, ui::mtError);
    }
};

// Runs one statement on the connection of the edit form, so that it belongs to the form's
// transaction. Binding "id" once fills each :id in the text, which lets the statements use the
// entity's key as their own row key as well.
void Executa(const std::string& sql, double id)
{
    db::TQuery q("Data_Base");
    q.SQL.Add(sql);
    q.ParamByName("id").AsFloat(id);
    q.ExecSQL();
}

TEST_F(Entidade2Transacao, ARefusedCommitAfterARoleFormIsRolledBackAndReported)
{
    // A member form whose kind row names a kind that does not exist: the
    // server checks it only when the transaction commits.
    FormsEntidade().abre[teCooperado] = [] {
        // The key of a new entity is not known when the lambda is registered, so it is read from
        // the open edit form at the moment the role form is called.
        const double id = F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsFloat();
        Executa("insert into zepra_coop.cooperado (id_cooperado, id_entidade, matricula) values (:id, :id, 'M-9')", id);
        Executa("insert into zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, "
                "id_tipo_entidade) values (:id, :id, 999)",
                id);
    };
    TDetalhe f = AbreDetalhe(0);
    // A new entity has its key as soon as the form has opened. It is kept as text here because the
    // rolled-back rows are looked for by this key after the dialog has closed.
    const std::string id = f->qryEntidade.FieldByName("ID_ENTIDADE").AsString();
    ScriptedAnswers answers;
    bool aberta = false;
    // The action runs while the edit form is open as a dialog, so visibility and transaction state
    // can be read right after the refused commit. Shown() counts the form itself as entry 0, which
    // makes the failure box entry 1 and the total 2.
    answers.Act([&](QDialog&) {
        PreencheValida(*f);
        f->rbCooperado->click();
        ASSERT_TRUE(f->bbEditTipoEntidade->isEnabled());
        answers.Answer(ui::mrOk);
        f->bbEditTipoEntidade->click();
        aberta = f->isVisible();
        EXPECT_FALSE(Banco().InTransaction());
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade where id_entidade = " + id), "0");
    });
    ui::ShowModal(*f);
    ASSERT_EQ(answers.Shown().size(), 2u);
    ExpectCaixaDeFalha(answers.Shown()[1]);
    EXPECT_TRUE(aberta) << "the form stays open";
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = " + id), "0");
    EXPECT_EQ(Scalar("select count(*) from zepra_coop.cooperado"), "0");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = " + id), "0");
}

TEST_F(Entidade2Transacao, ARefusedCommitAtClosingKeepsTheFormOpen)
{
    // An e-mail typed for a new entity that is then not saved: its entity is
    // missing when the transaction commits.
    TDetalhe f = AbreDetalhe(0);
    ScriptedAnswers answers;
    bool aberta = false;
    answers.Act([&](QDialog&) {
        PreencheValida(*f);
        f->SpeedButton24->click();
        f->Q_Email.FieldByName("EMAIL").AsString("faturamento@acougue.com.br");
        f->Q_Email.Post();
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade_email"), "1") << "written at once";
        // Closing takes two answers in this order: "No" to saving the entity, then OK in the
        // failure box. The posted e-mail is already in the transaction without its entity, so the
        // commit at closing is refused although nothing was saved.
        answers.Answer(ui::mrNo).Answer(ui::mrOk);
        f->Close();
        aberta = f->isVisible();
        // Closing again, there is nothing left to commit.
        answers.Answer(ui::mrNo);
    });
    ui::ShowModal(*f);
    // The entries are the form, the question, the failure box and the question of the second
    // closing. After the rollback the e-mail is gone, so the second "No" meets nothing to refuse
    // and the form closes.
    ASSERT_GE(answers.Shown().size(), 4u);
    EXPECT_EQ(answers.Shown()[1].text, "Deseja gravar os dados?");
    ExpectCaixaDeFalha(answers.Shown()[2]);
    EXPECT_EQ(answers.Shown()[3].text, "Deseja gravar os dados?");
    EXPECT_TRUE(aberta);
    EXPECT_FALSE(f->isVisible()) << "the second closing goes through";
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade_email"), "0");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade"), "1");
}

TEST_F(Entidade2Transacao, NoToSavingStillCommitsWhatTheTransactionHolds)
{
    TDetalhe f = AbreDetalhe(700);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        f->SpeedButton24->click();
        f->Q_Email.FieldByName("TIPO_MAIL").AsString("CO");
        f->Q_Email.FieldByName("EMAIL").AsString("compras@antigo.com.br");
        f->Q_Email.Post();
        // Two changes are open at closing: the e-mail is posted and already in the transaction,
        // the name is still an edit in the dataset. "No" drops the second, and the commit keeps
        // the first.
        f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("NOME").AsString("NOME QUE NÃO FICA");
        answers.Answer(ui::mrNo);
    });
    ui::ShowModal(*f);
    EXPECT_EQ(Scalar("select email from zepra_ven.entidade_email where id_entidade = 700"), "compras@antigo.com.br");
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "FRIGORÍFICO ANTIGO LTDA");
    EXPECT_FALSE(Banco().InTransaction());
}

TEST_F(Entidade2Transacao, NewCommitsTheCurrentEntityAndStartsAnother)
{
    TDetalhe f = AbreDetalhe(700);
    ScriptedAnswers answers;
    std::string novoEstado;
    answers.Act([&](QDialog&) {
        f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("NOME").AsString("FRIGORÍFICO RENOVADO LTDA");
        f->B_Novo->click();
        EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "FRIGORÍFICO RENOVADO LTDA");
        EXPECT_EQ(Scalar("select razao_social from zepra_fin.cliente where id_entidade = 700"),
                  "FRIGORÍFICO RENOVADO LTDA");
        EXPECT_EQ(f->situacao, "N");
        EXPECT_EQ(f->qryEntidade.State(), db::dsInsert);
        EXPECT_NE(f->qryEntidade.FieldByName("ID_ENTIDADE").AsString(), "700");
        EXPECT_TRUE(Banco().InTransaction()) << "the new entity has its own transaction";
        // Drops the new entity that "B_Novo" has just started. No answer is queued for a question
        // about saving it, so the form has to be able to close without one.
        f->qryEntidade.Cancel();
    });
    ui::ShowModal(*f);
}

TEST_F(Entidade2Transacao, ANewEntityCannotBeLeftWithoutARole)
{
    const TSemFormulario semPecuarista(tePecuarista);
    TDetalhe f = AbreDetalhe(0);
    ScriptedAnswers answers;
    bool aberta = false;
    std::string id;
    answers.Act([&](QDialog&) {
        PreencheValida(*f);
        // The new entity gets a tax number different from the one the fixture gave entity 700, so
        // the missing role is the rule that stops it here.
        f->qryEntidade.FieldByName("CPF_CNPJ").AsString("45.723.174/0001-10");
        id = f->qryEntidade.FieldByName("ID_ENTIDADE").AsString();
        answers.Answer(ui::mrOk);
        f->B_Novo->click();
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "É necessario relacionar o novo registro a um Tipo de Entidade!");
        answers.Answer(ui::mrOk);
        f->B_Grava->click();
        aberta = f->isVisible();
        // A kind without a role form is given by its kind row when the
        // entity is saved again.
        f->rbPecuarista->click();
        // The first attempts saved nothing that lasts, but the form is still open. Once a kind is
        // chosen, a further edit gives "B_Grava" something to save, and that save writes the kind
        // row 105 which the missing role form would have provided.
        f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("OBSERVACAO").AsString("PECUARISTA");
        f->B_Grava->click();
    });
    EXPECT_EQ(ui::ShowModal(*f), ui::mrOk);
    ASSERT_EQ(answers.Shown().size(), 3u);
    EXPECT_EQ(answers.Shown()[2].text, "É necessario relacionar o novo registro a um Tipo de Entidade!");
    EXPECT_EQ(answers.Shown()[2].icon, ui::mtInformation);
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_tipo_entidade = 105"
                     " and id_entidade = " + id),
              "1")
        << "committed when the form closed";
}

} // namespace
