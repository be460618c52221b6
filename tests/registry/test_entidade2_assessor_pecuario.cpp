// The livestock adviser role form on the real server: in edit from the
// start (a new row takes its key at once), the two codes with their
// descriptions and lookups, the save with one kind row, the close question
// of an untouched form, and an inactive entity's form only viewed; rows are
// checked from another connection once the edit form commits.
#include "tests/registry/EntidadeTeste.h"

#include <QTest>

#include "forms/C_PesquisaGlobal.h"
#include "registry/U_Entidade2_AssessorPecuario.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The role form works on the entity open in the detail form, so both are kept together. Members
// are destroyed in reverse order, which lets the role form go before the detail form.
struct TAssessor {
    TDetalhe detalhe;
    std::unique_ptr<TF_Entidade2_AssessorPecuario> form;
    TF_Entidade2_AssessorPecuario* operator->() const { return form.get(); }
};

TAssessor AbreAssessor(int id = 700)
{
    TAssessor a{AbreDetalhe(id), nullptr};
    a.form.reset(ui::CreateForm<TF_Entidade2_AssessorPecuario>(quarion::Application()));
    return a;
}

class Entidade2AssessorPecuario : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // Kinds 1 and 2 and closing type 7 are the codes these tests rely on; 9 is absent, so
        // typing it finds no description.
        Exec(R"SQL(
            delete from zepra_pec.tipo_comissao;
            delete from zepra_fin.tipo_fechamento_comissao;
            insert into zepra_pec.tipo_comissao values (1, 'POR CABEÇA'), (2, 'PERCENTUAL');
            insert into zepra_fin.tipo_fechamento_comissao values (7, 'MENSAL');
        )SQL");
        Entidade(700, "JOSÉ DA SILVA ARAÚJO", "F", "529.982.247-25");
        // Errors raised while the forms run are collected here instead of ending the test, and
        // TearDown turns each into a failure; without that, an error inside a click would pass
        // unseen.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        // The form has been deleted with the test's TAssessor by now, so the global pointer is
        // cleared before anything can follow it.
        F_Entidade2_AssessorPecuario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;
};

void Commit()
{
    // Scalar reads from another connection and sees the rows after a commit. Without an open
    // transaction there is nothing to commit and the call does nothing.
    if (Banco().InTransaction()) Banco().Commit();
}

TEST_F(Entidade2AssessorPecuario, ANewAdviserFromTheFirstShowToTheSave)
{
    TAssessor a = AbreAssessor();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        db::TQuery& q = a->Q_AssessorPecuario;
        EXPECT_EQ(q.State(), db::dsInsert) << "in edit from the start";
        // The key equals the sequence's last value, so it was taken when the row was begun and not
        // at the save.
        EXPECT_EQ(q.FieldByName("ID_ASSESSOR_PECUARIO").AsString(),
                  NaTransacao("select last_value from zepra_pec.sq_assessor_pecuario"));
        EXPECT_EQ(a->DBText_Entidade->text().toStdString(), "700 - JOSÉ DA SILVA ARAÚJO");
        // The header only shows the entity, after the form unlocked its controls too.
        EXPECT_TRUE(a->DBText_Entidade->isReadOnly());
        QTest::keyClicks(a->DBText_Entidade, "X");
        EXPECT_EQ(a->DBText_Entidade->text().toStdString(), "700 - JOSÉ DA SILVA ARAÚJO");
        EXPECT_FALSE(a->B_Novo->isVisible());
        EXPECT_FALSE(a->B_Grava->isEnabled()) << "until something changes";
        // Typed codes and their descriptions; an unknown one shows none.
        for (const auto& [codigo, descricao] : {std::pair{"9", ""}, std::pair{"2", "PERCENTUAL"}}) {
            // Leaving the edit for the next one is what looks up the description. The unknown 9
            // comes first, so that 2 is the code that remains for the save.
            Digita(d, a->DBEdit_TipoComissao, codigo, a->DBEdit_TipoFechamento);
            EXPECT_EQ(a->DBText_TipoComissao->text().toStdString(), descricao);
        }
        EXPECT_TRUE(a->B_Grava->isEnabled());
        // The closing type through its lookup, by F3.
        answers.Act([&](QDialog& pesquisa) {
            ASSERT_EQ(&pesquisa, static_cast<QDialog*>(F_PesquisaGlobal));
            EXPECT_TRUE(F_PesquisaGlobal->WordSearch);
            ASSERT_TRUE(F_PesquisaGlobal->Query->Locate("Código", {rtl::Variant(7)}));
            pesquisa.accept();
        });
        // The window is made active again because Qt gives keyboard focus within the active
        // window.
        QApplication::setActiveWindow(&d);
        a->DBEdit_TipoFechamento->setFocus();
        QTest::keyClick(a->DBEdit_TipoFechamento, Qt::Key_F3);
        EXPECT_EQ(q.FieldByName("ID_TIPO_FECHAMENTO_COMISSAO").AsString(), "7");
        EXPECT_EQ(a->DBText_TipoFechamento->text().toStdString(), "MENSAL");
        a->B_Grava->click();
        EXPECT_FALSE(d.isVisible());
    });
    ui::ShowModal(*a.form);
    Commit();
    // "700 2 7" is the entity, the commission kind typed last and the closing type picked through
    // F3.
    EXPECT_EQ(Scalar("select id_entidade || ' ' || id_tipo_comissao || ' ' || id_tipo_fechamento_comissao"
                     " from zepra_pec.assessor_pecuario"),
              "700 2 7");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700 and"
                     " id_tipo_entidade = " + std::to_string(kAssessor)),
              "1");
}

// Untouched, the form still asks, since its row is in edit: Yes writes the
// row as it stands and one kind row however often; No and Cancel write nothing.
TEST_F(Entidade2AssessorPecuario, TheCloseQuestionOfAnUntouchedForm)
{
    Exec("insert into zepra_pec.assessor_pecuario (id_assessor_pecuario, id_entidade, id_tipo_comissao)"
         " values (1, 700, 1)");
    // The cases share one database and run in this order. The first Yes raises the kind rows from
    // 0 to 1, and the second Yes must find that row and leave the count at 1.
    const struct {
        int resposta;
        bool fecha;
        const char* relacionamentos;
    } casos[] = {{ui::mrCancel, false, "0"}, {ui::mrNo, true, "0"}, {ui::mrYes, true, "1"}, {ui::mrYes, true, "1"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.resposta);
        TAssessor a = AbreAssessor();
        ScriptedAnswers answers;
        bool aberta = false;
        answers.Act([&](QDialog& d) {
            EXPECT_EQ(a->Q_AssessorPecuario.State(), db::dsEdit);
            EXPECT_EQ(a->DBText_TipoComissao->text().toStdString(), "POR CABEÇA");
            answers.Answer(c.resposta);
            a->B_Sair->click();
            // Visibility is read here, while the modal loop still runs; after ShowModal the form
            // is closed in every case. Cancel keeps it open, so a second exit answered No is
            // needed to let ShowModal return.
            aberta = d.isVisible();
            if (aberta) {
                answers.Answer(ui::mrNo);
                a->B_Sair->click();
            }
        });
        ui::ShowModal(*a.form);
        EXPECT_EQ(aberta, !c.fecha);
        // Shown()[0] is the form itself and [1] the question; the Cancel case adds a third entry
        // with the question repeated.
        ASSERT_GE(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "Deseja gravar os dados?");
        Commit();
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700"),
                  c.relacionamentos);
        // "1 1" is one adviser row, still with commission kind 1.
        EXPECT_EQ(Scalar("select count(*) || ' ' || max(id_tipo_comissao) from zepra_pec.assessor_pecuario"), "1 1");
    }
}

TEST_F(Entidade2AssessorPecuario, AnInactiveEntitysAdviserIsOnlyViewedAndClosesUnasked)
{
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 700");
    TAssessor a = AbreAssessor();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        EXPECT_FALSE(a->Editando());
        // Either lock counts: a disabled edit or one that is read-only.
        EXPECT_TRUE(!a->DBEdit_TipoComissao->isEnabled() || a->DBEdit_TipoComissao->isReadOnly());
        EXPECT_FALSE(a->sbPesquisaComissao->isEnabled());
        EXPECT_FALSE(a->B_Grava->isEnabled());
        EXPECT_TRUE(a->B_Sair->isEnabled());
        a->B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    ui::ShowModal(*a.form);
    // The one entry is the form itself.
    EXPECT_EQ(answers.Shown().size(), 1u) << "nothing asked";
    Commit();
    EXPECT_EQ(Scalar("select count(*) from zepra_pec.assessor_pecuario"), "0") << "no row written";
}

} // namespace
