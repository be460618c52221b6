// The change-history screen on the real server: opened from the edit form
// with today in both dates and an empty grid, the rows of a range of days
// (both ends whole days), one table or all, the customer-code join, and
// the missing and inverted ranges that keep the last result.
#include "registry/U_Historico_Entidade.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/registry/EntidadeTeste.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Each test starts from the same seven log rows. The lists are compared whole and in order, so a
// row added to the seed can change the expected lists of several tests.
class HistoricoEntidade : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // Log rows left by earlier work would turn up in the lists, which are compared exactly, so
        // the table is emptied before seeding.
        Exec("delete from zepra.parametro_log");
        Entidade(770, "FRIGORÍFICO HISTÓRICO LTDA", "J", "11.222.333/0001-81");
        Entidade(771, "AÇOUGUE SEM CLIENTE", "J", "11.444.777/0001-61");
        // Only 770 becomes a customer. The log row with key 771 therefore matches an entity code
        // but no customer code, and must not be listed.
        Tipo(770, kCliente);
        // The customer code differs from the entity code, so the join is seen.
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, origem) values (770, 5770, 'C')");
        // The times sit on the edges of days: the last second of the 9th, the first and last
        // seconds of the 10th, the first second of the 11th. A range that loses or gains one
        // second at either end changes a list. ZEPRA_FIN.OUTRA stands for a table the screen does
        // not offer.
        Exec(R"SQL(
            insert into zepra.parametro_log (data_alteracao, usuario, nome_tabela, chave_tabela, nome_campo,
                                             valor_anterior, valor_atual) values
              ('2026-03-09 23:59:59', 'ANA', 'ZEPRA_FIN.CLIENTE', '5770', 'LIMITE', '10', '20'),
              ('2026-03-10 00:00:00', 'ANA', 'ZEPRA_FIN.CLIENTE', '5770', 'OBSERVACAO', null, 'NOVA'),
              ('2026-03-10 23:59:59', 'BIA', 'ZEPRA_VEN.ENTIDADE', '5770', 'NOME', 'A', 'B'),
              ('2026-03-10 12:00:00', 'BIA', 'ZEPRA_MAT.FORNECEDOR', '5770', 'PRAZO', '1', '2'),
              ('2026-03-10 12:00:00', 'BIA', 'ZEPRA_MAT.FORNECEDOR', '771', 'PRAZO', '3', '4'),
              ('2026-03-10 13:00:00', 'BIA', 'ZEPRA_FIN.OUTRA', '5770', 'X', '1', '2'),
              ('2026-03-11 00:00:00', 'CAIO', 'ZEPRA_FIN.CLIENTE', '5770', 'LIMITE', '20', '30');
        )SQL");
    }
    void TearDown() override
    {
        // A test that stops halfway may leave a transaction open; it is rolled back so that the
        // next test does not start inside it.
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // Entity code, table, column and the values text of each row listed.
    static std::vector<std::string> Linhas(TF_Historico_Entidade& f)
    {
        std::vector<std::string> out;
        db::TQuery& q = *f.MainTable;
        // A query never opened gives an empty list, the same as a search without rows, so tests
        // that care about the difference check Active() themselves.
        if (!q.Active()) return out;
        // Walking the rows moves the form's own cursor and leaves it at the end; First() lets the
        // same result be read again.
        for (q.First(); !q.Eof(); q.Next())
            out.push_back(q.FieldByName("CODIGO_ENTIDADE").AsString() + " " + q.FieldByName("NOME_TABELA").AsString() +
                          " " + q.FieldByName("VALORES").AsString());
        return out;
    }
    // Setting the texts starts no search by itself; the caller clicks b_executa or presses Enter
    // afterwards.
    static void Datas(TF_Historico_Entidade& f, const char* inicial, const char* final_)
    {
        f.dtAlteracaoInicial->setText(inicial);
        f.dtAlteracaoFinal->setText(final_);
    }
};

TEST_F(HistoricoEntidade, OpenedFromTheEditFormWithTodayAndAnEmptyGrid)
{
    TDetalhe d = AbreDetalhe(770);
    d->show();
    EXPECT_TRUE(d->B_Historico->isEnabled());
    ASSERT_NE(d->F_Historico_Entidade, nullptr);
    // Today comes from the server's clock, in the same day/month/year form as the date fields.
    const std::string hoje = Scalar("select to_char(localtimestamp, 'DD/MM/YYYY')");
    ScriptedAnswers a;
    // The step is registered before the click that opens the screen, and runs with that screen as
    // its argument. Its last action closes the screen, so that the click below can return.
    a.Act([&](QDialog& dialogo) {
        auto& h = static_cast<TF_Historico_Entidade&>(dialogo);
        EXPECT_EQ(h.windowTitle().toStdString(), "Histórico de alterações Efetuadas...");
        EXPECT_EQ(h.dtAlteracaoInicial->text().toStdString(), hoje);
        EXPECT_EQ(h.dtAlteracaoFinal->text().toStdString(), hoje);
        EXPECT_EQ(h.cboTabela->currentText().toStdString(), "<<TODAS>>");
        EXPECT_EQ(h.cboTabela->count(), 18);
        EXPECT_FALSE(h.MainTable->Active()) << "nothing is listed before the first search";
        EXPECT_EQ(QApplication::focusWidget(), h.dtAlteracaoInicial);
        EXPECT_FALSE(h.B_Novo->isVisible());
        EXPECT_FALSE(h.B_Print->isVisible());
        h.B_Sair->click();
    });
    d->B_Historico->click();
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].form, "F_Historico_Entidade");
    d->hide();
}

TEST_F(HistoricoEntidade, RangesAndTables)
{
    struct Caso {
        const char* nome;
        const char* inicial;
        const char* final_;
        const char* tabela;
        std::vector<std::string> linhas;
    };
    // Rows are expected newest first: on the 10th, 23:59:59, then 12:00:00, then 00:00:00. The two
    // blanks after "Valor Anterior:" come from the null old value, which reads as empty text
    // instead of emptying the whole line.
    const Caso casos[] = {
        {"one day includes its first and last second; the key of no customer and a table off the list are out",
         "10/03/2026", "10/03/2026", "<<TODAS>>",
         {"770 ZEPRA_VEN.ENTIDADE Campo: NOME Valor Anterior: A Valor Atual: B",
          "770 ZEPRA_MAT.FORNECEDOR Campo: PRAZO Valor Anterior: 1 Valor Atual: 2",
          "770 ZEPRA_FIN.CLIENTE Campo: OBSERVACAO Valor Anterior:  Valor Atual: NOVA"}},
        {"one table", "09/03/2026", "11/03/2026", "ZEPRA_FIN.CLIENTE",
         {"770 ZEPRA_FIN.CLIENTE Campo: LIMITE Valor Anterior: 20 Valor Atual: 30",
          "770 ZEPRA_FIN.CLIENTE Campo: OBSERVACAO Valor Anterior:  Valor Atual: NOVA",
          "770 ZEPRA_FIN.CLIENTE Campo: LIMITE Valor Anterior: 10 Valor Atual: 20"}},
        {"a day without changes", "12/03/2026", "12/03/2026", "<<TODAS>>", {}},
    };
    std::unique_ptr<TF_Historico_Entidade> f(ui::CreateForm<TF_Historico_Entidade>());
    // One form serves all the cases, so each search has to replace the rows of the one before; the
    // last case must go from three rows to none.
    for (const Caso& c : casos) {
        Datas(*f, c.inicial, c.final_);
        f->cboTabela->setCurrentText(c.tabela);
        // No answer is prepared: a valid range must search without showing any message, even when
        // it finds nothing.
        ScriptedAnswers a;
        f->b_executa->click();
        EXPECT_TRUE(a.Shown().empty()) << c.nome;
        EXPECT_EQ(Linhas(*f), c.linhas) << c.nome;
    }
}

TEST_F(HistoricoEntidade, MissingOrInvertedDatesKeepTheLastResult)
{
    std::unique_ptr<TF_Historico_Entidade> f(ui::CreateForm<TF_Historico_Entidade>());
    Datas(*f, "11/03/2026", "11/03/2026");
    f->b_executa->click();
    const std::vector<std::string> antes = Linhas(*f);
    // Exactly one row, the change at 00:00:00 on the 11th, so a result that was kept can be told
    // from one that was emptied.
    ASSERT_EQ(antes.size(), 1u);
    struct Caso {
        const char* inicial;
        const char* final_;
        const char* mensagem;
    };
    // 31/02/2026 does not exist and is treated like a missing date. 12/03 to 11/03 is inverted,
    // while equal dates, as in the search above, are accepted.
    const Caso casos[] = {
        {"", "11/03/2026", "Informe uma data inicial e final."},
        {"11/03/2026", "", "Informe uma data inicial e final."},
        {"31/02/2026", "11/03/2026", "Informe uma data inicial e final."},
        {"12/03/2026", "11/03/2026", "A data inicial não pode ser maior que a data final."},
    };
    for (const Caso& c : casos) {
        Datas(*f, c.inicial, c.final_);
        ScriptedAnswers a;
        f->b_executa->click();
        ASSERT_EQ(a.Shown().size(), 1u) << c.inicial << "-" << c.final_;
        EXPECT_EQ(a.Shown()[0].text, c.mensagem);
        EXPECT_EQ(a.Shown()[0].icon, ui::mtInformation);
        EXPECT_EQ(Linhas(*f), antes) << "the previous result stays";
    }
}

TEST_F(HistoricoEntidade, EnterMovesOnAndLeavingTheFinalDateSearches)
{
    std::unique_ptr<TF_Historico_Entidade> f(ui::CreateForm<TF_Historico_Entidade>());
    f->show();
    // Qt reports a focus widget only for the active window, so the form is activated before the
    // focus is checked.
    QApplication::setActiveWindow(f.get());
    Datas(*f, "10/03/2026", "11/03/2026");
    f->cboTabela->setCurrentText("ZEPRA_VEN.ENTIDADE");
    f->dtAlteracaoInicial->setFocus();
    QTest::keyClick(f->dtAlteracaoInicial, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), f->dtAlteracaoFinal);
    // Enter in the first date only moves the focus; the query must still be closed.
    EXPECT_FALSE(f->MainTable->Active());
    // b_executa is never clicked in this test, so the row expected below can only come from
    // leaving the final date.
    QTest::keyClick(f->dtAlteracaoFinal, Qt::Key_Return);
    EXPECT_EQ(Linhas(*f), std::vector<std::string>{"770 ZEPRA_VEN.ENTIDADE Campo: NOME Valor Anterior: A Valor Atual: B"});
    f->hide();
}

} // namespace
