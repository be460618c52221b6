// The cooperative member role form on the real server: a new member's
// defaults and save with its one kind row, the payment form and the bank
// controls, the account of the last level, the header of the entity
// edited, the read-only view of an inactive entity and the close rules;
// rows are checked from another connection once the edit form commits.
#include "tests/registry/EntidadeTeste.h"

#include <QRadioButton>
#include <QTest>

#include "registry/U_Entidade2_Cooperado.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The member form works on the entity that the edit form has open, so the two are held together.
// Members are destroyed in reverse order, so form goes first and detalhe is still there while it
// is taken down; swapping the two declarations would turn that round. The arrow reaches the member
// form, so c->X names a control of it and c.detalhe stays the way to the edit form.
struct TCooperado {
    TDetalhe detalhe;
    std::unique_ptr<TF_Entidade2_Cooperado> form;
    TF_Entidade2_Cooperado* operator->() const { return form.get(); }
};

// The edit form on the entity and the member form as "&Detalhe" creates it.
TCooperado AbreCooperado(int id = 700)
{
    // The edit form is opened inside the initializer, so it already stands on the entity when the
    // next line creates the member form. Until then form is null and the arrow must not be used.
    TCooperado c{AbreDetalhe(id), nullptr};
    c.form.reset(ui::CreateForm<TF_Entidade2_Cooperado>(quarion::Application()));
    return c;
}

// Each test starts with no member rows, a two-level account plan and entity 700, a company of kind
// J. Entity 701 stands beside it and is opened by no test of this fixture. Errors are gathered
// while a test runs and judged in TearDown.
class Entidade2Cooperado : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // Members are deleted before the accounts because a member row names its account by code.
        // Account 10 goes in before 11, which names it as parent; that makes 1.1 an upper level
        // and 1.1.01 a last one. The bank may remain from an earlier test, hence the insert that
        // does nothing on conflict.
        Exec(R"SQL(
            delete from zepra_coop.cooperado;
            delete from zepra_fis.conta_contabil;
            insert into zepra_fin.banco (codigo_banco, nome) values (1, 'BANCO DO BRASIL S.A.')
            on conflict (codigo_banco) do nothing;
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_conta_pai)
            values (10, '1.1', 'ATIVO CIRCULANTE', null), (11, '1.1.01', 'CAIXA', 10);
        )SQL");
        Entidade(700, "SÍTIO BOA ESPERANÇA LTDA", "J", "11.222.333/0001-81");
        Entidade(701, "OUTRA ENTIDADE", "F", "111.444.777-35");
        // An exception that reaches the handler is kept as text instead of ending the test, so a
        // test can compare the wording afterwards.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // A test that stops at a failed ASSERT, or does not commit, leaves its transaction open;
        // it is undone here so the next SetUp does not start inside it.
        if (Banco().InTransaction()) Banco().Rollback();
        // The form was a local of the test body and is already destroyed, so the global must not
        // go on pointing at it.
        F_Entidade2_Cooperado = nullptr;
        // Any error left in the list fails the test. One that provokes errors on purpose has to
        // check them and clear the list before it ends.
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;
};

// Stands in for the commit of the edit form: only after it do the queries of another connection
// see what the member form wrote. With no transaction open it does nothing, so it can also follow
// a form that wrote nothing.
void Commit()
{
    if (Banco().InTransaction()) Banco().Commit();
}

TEST_F(Entidade2Cooperado, ANewMemberItsDefaultsAndOneKindRowOverTwoSaves)
{
    TCooperado c = AbreCooperado();
    ScriptedAnswers answers;
    // The steps have to be queued before ShowModal, which returns only once the dialog has closed.
    // They run while it is open and must end by closing it.
    answers.Act([&](QDialog& d) {
        EXPECT_FALSE(c->B_Novo->isVisible());
        EXPECT_FALSE(c->B_Grava->isEnabled());
        EXPECT_EQ(c->Edits.at("CPF_CNPJ")->text().toStdString(), "11.222.333/0001-81") << "the entity edited";
        EXPECT_FALSE(c->Edits.at("CPF_CNPJ")->isEnabled());
        // Qt gives the keyboard focus only within the active window, so without this the setFocus
        // calls below would not take hold.
        QApplication::setActiveWindow(&d);
        ui::TDBEdit* matricula = c->Edits.at("NUMERO_MATRICULA");
        matricula->setFocus();
        QTest::keyClicks(matricula, "M-12");
        c->Edits.at("FAVORECIDO")->setFocus();
        db::TQuery& q = c->QryCooperado;
        EXPECT_EQ(q.State(), db::dsInsert) << "typing starts the row";
        EXPECT_TRUE(c->B_Grava->isEnabled());
        c->B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    ui::ShowModal(*c.form);
    Commit();
    // The comparison with the sequence gives t when the key came from it. concat_ws leaves nulls
    // out, so a default that was not filled in shortens the string and fails the comparison.
    EXPECT_EQ(Scalar("select concat_ws(' ', id_cooperado = (select last_value from zepra_coop.sq_cooperado),"
                     " codigo_cooperado, id_entidade, tipo_carreto, fornecedor_nao_cooperado, forma_pagamento,"
                     " tipo_pessoa, numero_matricula) from zepra_coop.cooperado"),
              "t 700 700 C 0 C J M-12");

    // Saved again: still one kind row.
    TCooperado outra = AbreCooperado();
    // The second save goes through GravaDados directly, with no dialog; the row exists now, so
    // Edit changes it instead of inserting another.
    outra->DsCooperado->Edit();
    outra->QryCooperado.FieldByName("NUMERO_LIVRO").AsString("7");
    ASSERT_TRUE(outra->GravaDados());
    Commit();
    EXPECT_EQ(Scalar("select numero_livro from zepra_coop.cooperado"), "7");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700 and"
                     " id_tipo_entidade = " + std::to_string(kCooperado)),
              "1");
    // The script is still in force during the second save, so the single entry is the member form
    // of the first one and neither save put up a question.
    EXPECT_TRUE(answers.Shown().size() == 1) << "nothing asked";
}

// A clerk types the admission date into the blank date, digit by digit,
// tries letters in the quota, and clicks "Grava" with the focus still in
// the quota: both values are saved.
TEST_F(Entidade2Cooperado, WhatIsTypedIsSavedByGravaWithTheFocusStillInTheField)
{
    TCooperado c = AbreCooperado();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto* admissao = c->findChild<ui::TcxDBDateEdit*>("DBEdit_DATA_ADMISSAO");
        auto* cota = c->findChild<ui::TcxDBCurrencyEdit*>("DBEdit_VALOR_COTA_CAPITAL_SOCIAL");
        // findChild gives null when the name or the type does not match, so both are checked
        // before use.
        ASSERT_TRUE(admissao && cota);
        ASSERT_TRUE(admissao->IsNull());
        admissao->setFocus();
        // The keys go to whichever widget holds the focus, which need not be the date control
        // itself but may be an editor inside it.
        QTest::keyClicks(QApplication::focusWidget(), "15/03/1985");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_NE(QApplication::focusWidget(), admissao) << "Tab leaves the date";
        EXPECT_EQ(admissao->text().toStdString(), "15/03/1985");
        cota->setFocus();
        // Of the nine keys the point, the a and the b are dropped, which leaves 1500,7; the column
        // gives it back as 1500.70.
        QTest::keyClicks(QApplication::focusWidget(), "1.5a0b0,7");
        EXPECT_EQ(cota->text().toStdString(), "1500,7") << "letters and the thousands point refused";
        ASSERT_TRUE(cota->hasFocus());
        ASSERT_TRUE(c->B_Grava->isEnabled());
        QTest::mouseClick(c->B_Grava, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible()) << "saved and closed";
    });
    ui::ShowModal(*c.form);
    Commit();
    // Joining with || gives null as soon as one side is null, so losing either value fails the
    // comparison.
    EXPECT_EQ(Scalar("select to_char(data_admissao, 'dd/mm/yyyy') || ' ' || valor_cota_capital_social"
                     " from zepra_coop.cooperado where id_entidade = 700"),
              "15/03/1985 1500.70");
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

// "123" typed into the blank leaving date is no date: leaving it, or
// "Grava" with the focus still in it, is refused in the system's words
// instead of saving the 12th of March of this year; the year typed next
// makes it whole and it is saved.
TEST_F(Entidade2Cooperado, ALeavingDateLeftIncompleteIsRefusedNotGuessed)
{
    TCooperado c = AbreCooperado();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        auto* saida = c->findChild<ui::TcxDBDateEdit*>("DBEdit_DATA_DESLIGAMENTO");
        ASSERT_TRUE(saida && saida->IsNull());
        saida->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(saida, "123");
        // The first refusal: leaving the field raises the error and the focus does not move on.
        QTest::keyClick(saida, Qt::Key_Tab);
        EXPECT_TRUE(saida->hasFocus()) << "the focus stays on the refused date";
        ASSERT_TRUE(c->B_Grava->isEnabled());
        // The second refusal, this time from the button; the dialog stays open and the typed
        // digits stay in the field.
        QTest::mouseClick(c->B_Grava, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible()) << "nothing saved";
        // The field still holds 123, so the four digits complete it to 1232026, read as day 12,
        // month 3, year 2026.
        QTest::keyClicks(saida, "2026");
        QTest::mouseClick(c->B_Grava, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible()) << "saved and closed";
    });
    ui::ShowModal(*c.form);
    Commit();
    ASSERT_EQ(erros.size(), 2u);
    for (const std::string& e : erros) EXPECT_EQ(e, "'123' não é uma data e hora válida");
    // Both errors were expected; left in the list they would fail the test in TearDown.
    erros.clear();
    EXPECT_EQ(Scalar("select to_char(data_desligamento, 'dd/mm/yyyy') from zepra_coop.cooperado where id_entidade = 700"),
              "12/03/2026");
}

TEST_F(Entidade2Cooperado, ChequeOrCashClearTheBankDepositOrNPRShowIt)
{
    Exec("insert into zepra_coop.cooperado (id_cooperado, id_entidade, forma_pagamento, codigo_banco, agencia,"
         " codigo_agencia, conta_corrente) values (1, 700, 'B', 1, '0311', '0311-7', '45.210-3')");
    TCooperado c = AbreCooperado();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        db::TQuery& q = c->QryCooperado;
        ui::TDBEdit* banco = c->Edits.at("CODIGO_BANCO");
        EXPECT_TRUE(banco->isVisible()) << "a deposit shows the bank";
        EXPECT_EQ(c->findChild<ui::TDBEdit*>("DBText_Banco")->text().toStdString(), "BANCO DO BRASIL S.A.");
        const auto itens = c->rgFormaPagamento->findChildren<QRadioButton*>();
        ASSERT_EQ(itens.size(), 4);
        // Each case gives the index of the button and whether the bank shows after it. Shown and
        // hidden cases alternate, so every click has to change the visibility.
        const struct {
            int item;
            bool mostra;
        } casos[] = {{1, false}, {0, true}, {2, false}, {3, true}};
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.item);
            itens[caso.item]->click();
            EXPECT_EQ(banco->isVisible(), caso.mostra);
            EXPECT_EQ(c->b_Banco->isVisible(), caso.mostra);
            // Checked after each click, so choosing a deposit again shows the bank fields but does
            // not bring the old values back.
            for (const char* campo : {"CODIGO_BANCO", "AGENCIA", "CODIGO_AGENCIA", "CONTA_CORRENTE"})
                EXPECT_TRUE(q.FieldByName(campo).IsNull()) << campo << " cleared by the first cheque";
        }
        // The answer is queued before the click because the question comes up inside it.
        answers.Answer(ui::mrNo);
        c->B_Sair->click();
    });
    ui::ShowModal(*c.form);
    Commit();
    EXPECT_EQ(Scalar("select forma_pagamento || ' ' || codigo_banco || ' ' || conta_corrente from zepra_coop.cooperado"),
              "B 1 45.210-3")
        << "No to the question leaves the stored row";
}

TEST_F(Entidade2Cooperado, OnlyAnAccountOfTheLastLevel)
{
    const struct {
        const char* conta;
        const char* mensagem; // empty: saved
        // An empty text means that no row was stored, a dash that the row was stored without an
        // account.
        const char* gravada;
    } casos[] = {
        {"1.1", "A conta contábil não é do último nível !", ""},
        {"1.1.01", "", "11"},
        {"9.9", "", "-"},
        {"", "", "-"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.conta);
        // Without this the row saved by one case would be found by the next, and a refused case
        // could not show that nothing was written.
        Exec("delete from zepra_coop.cooperado; delete from zepra_ven.relacionamento_entidade");
        TCooperado c = AbreCooperado();
        c->DsCooperado->Edit();
        db::TQuery& q = c->QryCooperado;
        q.FieldByName("NUMERO_CONTA").AsString(caso.conta);
        // The form is not shown here, so no field can be left; the exit handler is called by hand
        // to look up the description. It finds one for 1.1 too, as the level is judged only on
        // saving.
        c->DBEdit_ContaExit(nullptr);
        EXPECT_EQ(q.FieldByName("DESCRICAO_CONTA_CONTABIL").AsString(), std::string(caso.conta) == "1.1.01" ? "CAIXA"
                                                                       : std::string(caso.conta) == "1.1"
                                                                           ? "ATIVO CIRCULANTE"
                                                                           : "");
        ScriptedAnswers answers;
        const bool recusou = Aborta([&] { c->GravaDados(); });
        // Only 1.1 carries a message. The unknown 9.9 and the blank number are both saved, with a
        // null account.
        EXPECT_EQ(recusou, *caso.mensagem != 0);
        if (recusou) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, caso.mensagem);
            EXPECT_TRUE(c->Editando()) << "the row stays in edit";
        }
        Commit();
        EXPECT_EQ(Scalar("select coalesce(codigo_conta_contabil::text, '-') from zepra_coop.cooperado"), caso.gravada);
    }
}

TEST_F(Entidade2Cooperado, AnInactiveEntityIsOnlyViewedAndAnUntouchedFormWritesNothing)
{
    for (bool ativa : {false, true}) {
        SCOPED_TRACE(ativa);
        Exec(std::string("update zepra_ven.entidade set ativa = ") + (ativa ? "1" : "0") + " where id_entidade = 700");
        TCooperado c = AbreCooperado();
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            // Disabled or read-only is each enough to keep a clerk from typing, so the field
            // counts as open only when it is neither.
            EXPECT_EQ(c->Edits.at("NUMERO_MATRICULA")->isEnabled() && !c->Edits.at("NUMERO_MATRICULA")->isReadOnly(),
                      ativa);
            EXPECT_EQ(c->rgFormaPagamento->isEnabled(), ativa);
            EXPECT_TRUE(c->B_Sair->isEnabled());
            EXPECT_FALSE(c->B_Grava->isEnabled());
            c->B_Sair->click();
            EXPECT_FALSE(d.isVisible());
        });
        ui::ShowModal(*c.form);
        EXPECT_EQ(answers.Shown().size(), 1u) << "nothing asked";
        Commit();
        // Holds for the active entity as well: opening the form inserts nothing until something is
        // changed.
        EXPECT_EQ(Scalar("select count(*) from zepra_coop.cooperado"), "0");
    }
}

} // namespace
