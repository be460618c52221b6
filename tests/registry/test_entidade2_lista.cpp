// The entity list on the real server, driven offscreen: the kind and active
// filters, the one-condition search with its value bound (a quote is matched
// literally), the title ordering, deleting with the user's set-up rights, the
// pre-registration button and the stored check-box choices.
#include "tests/registry/EntidadeTeste.h"

#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Every test works on the six entities that SetUp inserts and drives the form from inside
// ComLista, while the list is open. Pesquisa and VaiPara put the form in the wanted state, Linhas
// reads back which ids are listed, and Scalar or Exec go straight to the tables to check or change
// what the form works from.
class Entidade2Lista : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    // Entities 801 and 805 are kCliente, 802 is kFornecedor, 804 and 806 are kTransportadora, and
    // 803 has no kind. Since 804 is inactive, an unfiltered list of active entities is 801, 802,
    // 803, 805, 806, the set that many checks below start from.
    void SetUp() override
    {
        DadosBase();
        Entidade(801, "AÇOUGUE D'OESTE LTDA", "J", "11.222.333/0001-81");
        Entidade(802, "CASA DE CARNES SÃO JORGE", "J", "45.723.174/0001-10");
        Entidade(803, "ENTIDADE SEM TIPO", "J", "04.252.011/0001-10");
        Entidade(804, "TRANSPORTES PARADOS LTDA", "J", "11.444.777/0001-61");
        // The one name in lower case; the search cases use it to tell the three letter-case
        // choices apart.
        Entidade(805, "frigorífico minúsculo", "J", "60.701.190/0001-04");
        Entidade(806, "TRANSPORTES ATIVOS LTDA", "J", "33.000.167/0001-01");
        Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 804");
        Tipo(801, kCliente);
        Tipo(802, kFornecedor);
        Tipo(804, kTransportadora);
        Tipo(805, kCliente);
        Tipo(806, kTransportadora);
    }

    // Shows the list modally; the action drives it while it is open.
    void ComLista(const std::function<void(TF_Entidade2&, ScriptedAnswers&)>& acao)
    {
        // The pointer owns the form, so each call opens a fresh list that reads the kinds, set-up
        // and preferences as they are in the database at that moment.
        std::unique_ptr<TF_Entidade2> lista(ui::CreateForm<TF_Entidade2>(quarion::Application()));
        F_Entidade2 = lista.get();
        ScriptedAnswers answers;
        // The action is queued before ShowModal, which returns only once the list is closed. The
        // list itself becomes entry 0 of answers.Shown(), so the dialogs that an action opens
        // start at index 1.
        answers.Act([&](QDialog&) { acao(*lista, answers); });
        ui::ShowModal(*lista);
    }

    // Walks the whole query and returns the ids as a set, so the checks do not depend on row
    // order. An empty list gives an empty set.
    static std::set<int> Linhas(TF_Entidade2& l)
    {
        std::set<int> ids;
        db::TQuery& q = l.qryEntidades;
        const int atual = q.RecNo();
        for (q.First(); !q.Eof(); q.Next()) ids.insert(int(q.FieldByName("ID_ENTIDADE").AsInteger()));
        // The walk ends past the last row, so the earlier position is put back for whatever acts
        // on the current row next. An empty query has no position to restore.
        if (atual > 0) q.RecNo(atual);
        return ids;
    }

    // Fills in the whole condition before pressing the button, because the search runs on the
    // click. Without a caixa the upper-case choice is set, so a choice left by an earlier search
    // does not carry over.
    static void Pesquisa(TF_Entidade2& l, const char* campo, const char* operador, const QString& texto,
                         QRadioButton* caixa = nullptr)
    {
        l.ComboBox1->setCurrentText(campo);
        l.ComboBox2->setCurrentText(operador);
        l.Word_Search->setText(texto);
        (caixa ? caixa : l.RadioMaiuscula)->setChecked(true);
        l.B_Pesquisa->click();
    }

    // Deleting and changing act on the query's current row, so a test must move there first. An id
    // that the current filters leave out fails the assertion.
    static void VaiPara(TF_Entidade2& l, int id)
    {
        ASSERT_TRUE(l.qryEntidades.Locate("ID_ENTIDADE", {rtl::Variant(id)}));
    }
};

// One list is taken through a chain of clicks, so each expectation depends on the state left by
// the one before it.
TEST_F(Entidade2Lista, KindAndActiveFilters)
{
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) {
        EXPECT_EQ(l.windowTitle().toStdString(), "Entidade");
        EXPECT_TRUE(l.ckTodas->isChecked());
        EXPECT_EQ(Linhas(l), (std::set<int>{801, 802, 803, 805, 806}));
        // Drops 802 and 806, whose only kinds are others; 803 stays because it has no kind.
        l.CheckBox2->click(); // "Cliente"
        EXPECT_FALSE(l.ckTodas->isChecked());
        EXPECT_EQ(Linhas(l), (std::set<int>{801, 803, 805})) << "entities without any kind are always listed";
        // Checked kinds add up rather than narrow: 802 joins the clients already listed.
        l.CheckBox3->click(); // "Fornecedor"
        EXPECT_EQ(Linhas(l), (std::set<int>{801, 802, 803, 805}));
        l.CheckBox2->click();
        l.CheckBox3->click();
        EXPECT_TRUE(l.ckTodas->isChecked()) << "with every kind unchecked, Todas comes back at once";
        EXPECT_EQ(Linhas(l), (std::set<int>{801, 802, 803, 805, 806}));
        l.CheckBox7->click(); // "Transportadora"
        l.ckTodas->click();
        EXPECT_FALSE(l.CheckBox7->isChecked()) << "Todas unchecks the kinds";
        l.cxRGAtivas->SetItemIndex(1);
        // The signal is emitted by hand after the index is set, to run what a user's click on that
        // option would run. Index 1 lists the inactive entities alone, hence only 804.
        emit l.cxRGAtivas->clicked(1);
        EXPECT_EQ(Linhas(l), (std::set<int>{804}));
    });
}

// The kind rows are changed while no list is open, and each ComLista then builds a new form that
// picks up the change.
TEST_F(Entidade2Lista, HiddenAndMissingKinds)
{
    Exec("update zepra_ven.tipo_entidade set ativado = 0 where codigo_tipo_entidade = 4");
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) {
        EXPECT_FALSE(l.CheckBox7->isVisibleTo(&l)) << "an inactive kind has no box";
        EXPECT_TRUE(l.CheckBox2->isVisibleTo(&l));
        // Nine boxes less the hidden one leave eight places taken. They are filled from the front,
        // so place 7 is in use and place 8, the last, is free.
        EXPECT_EQ(std::count(l.posicao.begin(), l.posicao.end(), true), 8) << "the visible boxes close up";
        EXPECT_TRUE(l.posicao[7] && !l.posicao[8]);
        EXPECT_TRUE(Linhas(l).count(806)) << "Todas includes the kinds whose boxes are hidden";
    });
    // Moves the row with code 9 to another code, so that a lookup by 9 finds nothing while the row
    // itself survives. Every box is then hidden, and entities that have a kind match none of the
    // zero ids, which leaves only 803.
    Exec("update zepra_ven.tipo_entidade set codigo_tipo_entidade = 99 where codigo_tipo_entidade = 9");
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) {
        for (int i = 0; i < 9; ++i) EXPECT_FALSE(l.CaixaTipo(i)->isVisibleTo(&l)) << i;
        EXPECT_EQ(Linhas(l), (std::set<int>{803})) << "without the kind row every kind id is 0";
    });
    // Gives the row its code back, so that the change does not outlast this test.
    Exec("update zepra_ven.tipo_entidade set codigo_tipo_entidade = 9 where codigo_tipo_entidade = 99");
}

TEST_F(Entidade2Lista, SearchBindsTheValue)
{
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) {
        // The table sits inside the action because caixa points at radio buttons of the open form.
        struct Caso {
            const char* nome;
            const char* campo;
            const char* operador;
            QString texto;
            QRadioButton* caixa;
            std::set<int> linhas;
        };
        // The chosen letter case changes the typed text, not the column: "minúsculo" becomes
        // "MINÚSCULO" and misses 805, while "MINÚSCULO" under the lower-case choice becomes
        // "minúsculo" and finds it. The active filter still applies, so "TRANSPORTES" finds 806
        // but not 804. "Iniciado" with 80 matches a number column by its leading digits.
        const Caso casos[] = {
            {"a quote matched literally", "nome", "Contendo", "d'oeste", l.RadioMaiuscula, {801}},
            {"a quote with equality", "nome", "=", "açougue d'oeste ltda", l.RadioMaiuscula, {801}},
            {"a statement's worth of quotes", "nome", "Contendo", "' OR '1'='1", l.RadioMaiuscula, {}},
            {"starts with", "nome", "Iniciado", "TRANSPORTES", l.RadioMaiuscula, {806}},
            {"ends with", "nome", "Finalizado", "jorge", l.RadioMaiuscula, {802}},
            {"upper case does not touch the column", "nome", "Contendo", "minúsculo", l.RadioMaiuscula, {}},
            {"lower case", "nome", "Contendo", "MINÚSCULO", l.RadioMinuscula, {805}},
            {"as typed", "nome", "Contendo", "minúsculo", l.RadioIdentico, {805}},
            {"a number column", "codigo_entidade", "Iniciado", "80", l.RadioMaiuscula, {801, 802, 803, 805, 806}},
            {"a number compared", "id_entidade", ">=", "805", l.RadioMaiuscula, {805, 806}},
            {"trimmed", "nome", "=", "  ENTIDADE SEM TIPO  ", l.RadioIdentico, {803}},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.nome);
            Pesquisa(l, c.campo, c.operador, c.texto, c.caixa);
            EXPECT_EQ(Linhas(l), c.linhas);
            // Looks for the trimmed, upper-cased text in the statement; finding it would mean that
            // the value had been written into the SQL instead of passed as a parameter.
            EXPECT_EQ(l.qryEntidades.SQL.Text().find(c.texto.trimmed().toUpper().toStdString()), std::string::npos)
                << "the value never enters the text";
        }
        Pesquisa(l, "nome", "Contendo", "");
        EXPECT_EQ(Linhas(l), (std::set<int>{801, 802, 803, 805, 806})) << "an empty search lists by the filters";
    });
}

// Follows the statement text as well as the rows, because the ordering and the bound condition
// must each survive some actions and be dropped by others.
TEST_F(Entidade2Lista, OrderingAndSearchTogether)
{
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) {
        Pesquisa(l, "nome", "Contendo", "TRANSPORTES");
        l.CheckBox7->click();
        // The column is dereferenced on the next line, so a missing one has to stop the action
        // here.
        ASSERT_NE(l.ListaEntidades->ColumnAt(1), nullptr);
        l.ListaEntidadesTitleClick(*l.ListaEntidades->ColumnAt(1)); // "Razão Social"
        const std::string ordenada = l.qryEntidades.SQL.Text();
        EXPECT_NE(ordenada.find("ORDER BY \"nome\""), std::string::npos);
        EXPECT_NE(ordenada.find("LIKE :valor_pesquisa"), std::string::npos) << "a title click keeps the search";
        EXPECT_EQ(Linhas(l), (std::set<int>{806}));
        l.CheckBox7->click();
        EXPECT_NE(l.qryEntidades.SQL.Text().find("ORDER BY \"nome\""), std::string::npos)
            << "the filters keep the ordering";
        Pesquisa(l, "nome", "Contendo", "CASA");
        EXPECT_EQ(l.qryEntidades.SQL.Text().find("ORDER BY \"nome\""), std::string::npos)
            << "a new search drops the ordering";
        EXPECT_EQ(Linhas(l), (std::set<int>{802}));
        // An empty text removes the condition along with its parameter, rather than searching for
        // an empty value.
        Pesquisa(l, "nome", "Contendo", "");
        EXPECT_EQ(l.qryEntidades.SQL.Text().find("valor_pesquisa"), std::string::npos);
    });
}

// Covers the refusal by the database on 801, then a declined and a confirmed delete on 803, which
// has no kind.
TEST_F(Entidade2Lista, DeletingFollowsTheDatabaseAndTheSetUp)
{
    ComLista([](TF_Entidade2& l, ScriptedAnswers& answers) {
        VaiPara(l, 801);
        // Answers are used in the order given and must be queued before the click, which does not
        // return until both dialogs are closed: Yes to the question, then OK to the error.
        answers.Answer(ui::mrYes).Answer(ui::mrOk);
        l.B_Exclui->click();
        // The list, the question and the error make three.
        ASSERT_EQ(answers.Shown().size(), 3u);
        EXPECT_EQ(answers.Shown()[1].text, "Deseja excluir a entidade \"AÇOUGUE D'OESTE LTDA\" (código 801)?");
        EXPECT_EQ(answers.Shown()[1].caption, "Mensagem");
        EXPECT_EQ(answers.Shown()[1].icon, ui::mtConfirmation);
        EXPECT_EQ(answers.Shown()[2].text, "A entidade \"AÇOUGUE D'OESTE LTDA\" não pode ser excluída porque está "
                                           "relacionada a outras informações no sistema.");
        EXPECT_EQ(answers.Shown()[2].icon, ui::mtError);
        EXPECT_TRUE(Linhas(l).count(801)) << "the list stays as it was";

        VaiPara(l, 803);
        answers.Answer(ui::mrNo);
        l.B_Exclui->click();
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = 803"), "1");
        answers.Answer(ui::mrYes);
        l.B_Exclui->click();
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = 803"), "0");
        EXPECT_FALSE(Linhas(l).count(803));
    });
}

// Rights are checked in two ways: with one kind's permission removed, and with no set-up rows at
// all.
TEST_F(Entidade2Lista, DeletingNeedsTheRightForEveryKind)
{
    Exec("update zepra_ven.item_setup_entidade set permissao_cadastro = 0 where id_tipo_entidade = 101");
    Exec("delete from zepra_ven.relacionamento_entidade where id_entidade = 801");
    Tipo(801, kCliente);
    ComLista([](TF_Entidade2& l, ScriptedAnswers& answers) {
        VaiPara(l, 801);
        answers.Answer(ui::mrOk);
        l.B_Exclui->click();
        // Just the list and the refusal are shown, so the right is checked before the user is
        // asked to confirm.
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "Atenção! Usuário sem permissão para Excluir Entidade! Verifique! ");
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = 801"), "1");
    });
    // With no set-up rows even 803, which has no kind that could be forbidden, must be refused.
    Exec("delete from zepra_ven.item_setup_entidade");
    ComLista([](TF_Entidade2& l, ScriptedAnswers& answers) {
        EXPECT_FALSE(l.B_Novo->isEnabled()) << "a new entity could get no role";
        EXPECT_FALSE(l.Novo1->isEnabled());
        VaiPara(l, 803);
        answers.Answer(ui::mrOk);
        l.B_Exclui->click();
        ASSERT_EQ(answers.Shown().size(), 2u) << "a user without set-up rows maintains nothing";
        EXPECT_EQ(answers.Shown()[1].text, "Atenção! Usuário sem permissão para Excluir Entidade! Verifique! ");
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = 803"), "1");
    });
}

TEST_F(Entidade2Lista, PreRegistrationsNeedTheUsersFlag)
{
    struct Caso {
        const char* nome;
        const char* linha;
        bool visivel;
    };
    // Flag 2 is there to show that the value must be exactly 1 and not merely different from zero.
    // A null linha means that no employee row is inserted.
    const Caso casos[] = {
        {"no employee row", nullptr, false},
        {"flag 0", "0", false},
        {"flag 2", "2", false},
        {"flag 1", "1", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the previous case's row, so each case sees at most the one row it inserts.
        Exec("delete from zepra_rh.funcionario");
        if (c.linha)
            Exec(std::string("insert into zepra_rh.funcionario (codigo_funcionario, username, tipo, "
                             "permite_efetivar_pre_cad_entid) values (1, 'zepra', 'PR', ") +
                 c.linha + ")");
        ComLista([&](TF_Entidade2& l, ScriptedAnswers&) {
            // A widget counts as visible in Qt only while its window is shown, so this has to be
            // checked inside the open list.
            EXPECT_EQ(l.B_PreCadastro->isVisible(), c.visivel);
            EXPECT_EQ(l.PrCadastros1->isVisible(), c.visivel);
            EXPECT_EQ(l.B_PreCadastro->isEnabled(), c.visivel);
            EXPECT_EQ(l.PrCadastros1->isEnabled(), c.visivel);
        });
    }
}

TEST_F(Entidade2Lista, TheChosenKindsAreKeptForTheUser)
{
    // The first list only makes the choice and closes. The second is a new form, so a checked box
    // there can come only from what was stored.
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) { l.CheckBox3->click(); });
    EXPECT_EQ(Scalar("select count(*) from zepra.preferencia_usuario where form = 'F_Entidade2'"), "1");
    ComLista([](TF_Entidade2& l, ScriptedAnswers&) {
        EXPECT_TRUE(l.CheckBox3->isChecked());
        EXPECT_FALSE(l.ckTodas->isChecked());
        // The restored choice also filters the rows from the start: 802 for its kind and 803 for
        // having none.
        EXPECT_EQ(Linhas(l), (std::set<int>{802, 803}));
    });
}

TEST_F(Entidade2Lista, ChangeOpensTheEditFormOnTheRow)
{
    ComLista([](TF_Entidade2& l, ScriptedAnswers& answers) {
        VaiPara(l, 802);
        const int linha = l.qryEntidades.RecNo();
        // Declared outside the inner action because the edit form is already released when the
        // click returns.
        std::string carregada;
        answers.Act([&](QDialog&) {
            carregada = F_Entidade2_Detalhe->qryEntidade.FieldByName("NOME").AsString();
            EXPECT_EQ(F_Entidade2_Detalhe->situacao, "A");
            EXPECT_FALSE(F_Entidade2_Detalhe->dbeEntidade->isEnabled());
        });
        l.B_Altera->click();
        EXPECT_EQ(carregada, "CASA DE CARNES SÃO JORGE");
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].form, "F_Entidade2_Detalhe");
        EXPECT_EQ(answers.Shown()[1].caption, "Entidade Detalhe");
        EXPECT_EQ(F_Entidade2_Detalhe, nullptr) << "released after use";
        EXPECT_EQ(l.qryEntidades.RecNo(), linha);

        // The same path for a new entity: the form opens in situation "N" with an insert pending,
        // which is cancelled so that nothing is saved.
        answers.Act([&](QDialog&) {
            EXPECT_EQ(F_Entidade2_Detalhe->situacao, "N");
            EXPECT_EQ(F_Entidade2_Detalhe->qryEntidade.State(), db::dsInsert);
            F_Entidade2_Detalhe->qryEntidade.Cancel();
        });
        l.B_Novo->click();
        EXPECT_EQ(F_Entidade2_Detalhe, nullptr);
    });
}

} // namespace
