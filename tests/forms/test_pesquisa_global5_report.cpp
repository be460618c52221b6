// The multi-select lookup on the real server, driven offscreen: the active
// filter, marks (none, one, many, all, invert), the lists it gives back,
// and the parameters reset after every use.
#include "forms/C_PesquisaGlobal5Report.h"

#include <functional>

#include <gtest/gtest.h>

#include "platform/ui/Dialogs.h"
#include "tests/forms/PesquisaTeste.h"

namespace {

using ui::testing::ScriptedAnswers;

const char* const kSimples = "select codigo \"Código\", descricao \"Descrição\", ativo from public.pesquisa_situacao "
                             "order by codigo";
// SEL is written without quotes, so PostgreSQL folds it to lower case; the grid column is
// therefore expected under the name "sel". Every row starts at 0, unmarked.
const char* const kMarcas = "select 0 SEL, codigo \"Código\", descricao \"Descrição\", ativo "
                            "from public.pesquisa_situacao order by codigo";

std::vector<std::string> Itens(const db::TStringList* l)
{
    return l ? l->Lines() : std::vector<std::string>{"<none>"};
}

class PesquisaGlobal5ReportTest : public ::testing::Test {
protected:
    // The table is built once and the tests only read it. Row 5 is active but has a null
    // description, so a LIKE on the description drops it; rows 3 and 4 are the inactive ones.
    static void SetUpTestSuite()
    {
        teste::PreparaBanco();
        quarion::test::Exec(R"SQL(
            create table public.pesquisa_situacao (codigo numeric, descricao varchar(40), ativo numeric);
            insert into public.pesquisa_situacao values (1, 'Caixa', 1), (2, 'Fardo', 1),
              (3, 'Peça d''água; 2 kg', 0), (4, 'Caixote', 0), (5, null, 1), (6, 'Cabo', 1);
        )SQL");
    }
    // The form is one global object shared by the tests. Its search text and letter-case choice
    // are not part of the parameters Open resets, so they are put back here.
    void SetUp() override
    {
        ASSERT_NE(F_PesquisaGlobal5Report, nullptr);
        p = F_PesquisaGlobal5Report;
        p->Word_Search->clear();
        p->RadioMaiuscula->setChecked(true);
    }
    std::string Codigos() const { return teste::Codigos(*p->Query); }
    // Joins the SEL value of each row in display order: "010" means that only the second of three
    // rows is marked.
    std::string Marcas() const
    {
        std::string out;
        for (int r = 0; r < p->Query->RecordCount(); ++r)
            out += p->Query->RecordText(r, p->PosicaoSel());
        return out;
    }
    // Needed before each Open, since Open puts the parameters back to their defaults when it ends,
    // whatever its outcome.
    void Multipla(const char* sql = kMarcas)
    {
        p->parametrosPesquisa.Sql = sql;
        p->parametrosPesquisa.utilizaMultiplasSelecao = true;
    }
    // Rebuilds the wrapper text exactly, trailing blanks included, because the tests compare the
    // whole SQL string. What follows the WHERE marker is passed in as resto.
    static std::string Envolvido(const std::string& sql, const std::string& resto)
    {
        return "SELECT T.*  FROM (\n" + sql + "\n) T \n/* Clausula WHERE */\n" + resto;
    }

    TF_PesquisaGlobal5Report* p = nullptr;
};

TEST_F(PesquisaGlobal5ReportTest, DefaultsListActiveRowsByDescription)
{
    EXPECT_EQ(p->parametrosPesquisa.ResultField.AsInteger(), 1);
    EXPECT_EQ(p->parametrosPesquisa.DefaultField.AsInteger(), 2);
    EXPECT_EQ(p->parametrosPesquisa.DefaultOperator.AsInteger(), 3);
    EXPECT_EQ(p->parametrosPesquisa.Style, pgWordSearch);

    p->parametrosPesquisa.Sql = kSimples;
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_EQ(p->parametrosPesquisa.nomeCampoAtivo, "ATIVO") << "found in the select's text";
        EXPECT_TRUE(p->pnlAtivo->isVisible());
        EXPECT_TRUE(p->chkAtivos->isChecked());
        EXPECT_FALSE(p->chkInativos->isChecked());
        EXPECT_FALSE(p->pnlMultiplasSelecao->isVisible());
        // The active filter stands after the ORDER BY marker. That marker is only an SQL comment,
        // so the AND still continues the WHERE condition.
        EXPECT_EQ(p->Query->SQL.Text(), Envolvido(kSimples, "WHERE Upper(\"Descrição\") LIKE :ValorPesquisa\n"
                                                            "/* Clausula ORDER BY */\n AND ATIVO = 1 \n"));
        // An empty search text with Contendo becomes "%%", which matches every description except
        // null. Of the active rows 1,2,5,6 this leaves 1,2,6.
        EXPECT_EQ(p->Query->ParamByName("ValorPesquisa").AsString(), "%%");
        EXPECT_EQ(Codigos(), "1,2,6") << "every active row with a description";
        EXPECT_EQ(p->Query->RecNo(), 1);
        ASSERT_EQ(p->ComboBox1->count(), 2) << "the active column is not offered";
        EXPECT_EQ(p->ComboBox1->currentText(), "Descrição");
        EXPECT_EQ(p->ComboBox2->currentText(), "Contendo");
        EXPECT_EQ(p->focusWidget(), p->Word_Search);
        // The grid: no check-box column, the two data columns, the rest hidden.
        EXPECT_FALSE(p->grdColunSelecionado->Visible);
        // Index 0 of Colunas belongs to the check-box column, so the first data column is at 1
        // even when no check boxes are shown. The grid's model has no such offset here: its header
        // 0 is already Código.
        EXPECT_EQ(p->Colunas[1].FieldName, "Código");
        EXPECT_TRUE(p->Colunas[2].Visible);
        EXPECT_FALSE(p->Colunas[3].Visible) << "the active column's own grid column";
        EXPECT_FALSE(p->Colunas[9].Visible);
        EXPECT_EQ(p->grdAtivo->FieldName, "ATIVO");
        EXPECT_FALSE(p->grdAtivo->Visible);
        EXPECT_EQ(p->cxGrid1DBTableView1->model()->headerData(0, Qt::Horizontal).toString(), "Código");
        EXPECT_EQ(p->CorDoTexto(1), QColor(Qt::black));
        p->Query->RecNo(2);
        p->cxGrid1DBTableView1->setFocus();
        teste::Tecla(p->cxGrid1DBTableView1, Qt::Key_Return);
    });
    const std::unique_ptr<db::TStringList> l = p->Open();
    EXPECT_EQ(Itens(l.get()), (std::vector<std::string>{"2", "Fardo", "1"})) << "every column of the current row";
    EXPECT_FALSE(p->Query->Active());
    EXPECT_TRUE(p->parametrosPesquisa.Sql.empty()) << "parameters back to their defaults";
    EXPECT_TRUE(p->parametrosPesquisa.nomeCampoAtivo.empty());
}

TEST_F(PesquisaGlobal5ReportTest, ActiveAndInactiveBoxes)
{
    struct Passo {
        const char* label;
        QCheckBox* TF_PesquisaGlobal5Report::*caixa;
        const char* linhaAtivo; // nullptr: the message, and no search
        const char* codigos;
        bool vermelho;          // the first row drawn in red
    };
    // The steps build on each other, each clicking one box. From Ativos alone: clear Ativos
    // (neither, so the message and the old rows 1,2,6), set Inativos (3,4), set Ativos (both, no
    // condition: 1,2,3,4,6), clear Inativos (1,2,6 again). Reordering them changes what each step
    // expects.
    const Passo passos[] = {
        {"Ativos cleared, Inativos clear: the message", &TF_PesquisaGlobal5Report::chkAtivos, nullptr, "1,2,6", false},
        {"Inativos alone", &TF_PesquisaGlobal5Report::chkInativos, " AND ATIVO = 0 ", "3,4", true},
        {"both", &TF_PesquisaGlobal5Report::chkAtivos, "", "1,2,3,4,6", false},
        {"Ativos alone", &TF_PesquisaGlobal5Report::chkInativos, " AND ATIVO = 1 ", "1,2,6", false},
    };
    p->parametrosPesquisa.Sql = kSimples;
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        for (const Passo& s : passos) {
            const std::string antes = p->Query->SQL.Text();
            (p->*s.caixa)->click();
            if (!s.linhaAtivo) {
                EXPECT_EQ(p->Query->SQL.Text(), antes) << s.label;
            } else {
                // With both boxes set the condition is empty but its line remains, so the expected
                // text still ends with a line break after the marker.
                EXPECT_EQ(p->Query->SQL.Text(),
                          Envolvido(kSimples, std::string("WHERE Upper(\"Descrição\") LIKE :ValorPesquisa\n"
                                                          "/* Clausula ORDER BY */\n") +
                                                  s.linhaAtivo + "\n"))
                    << s.label;
            }
            EXPECT_EQ(Codigos(), s.codigos) << s.label;
            EXPECT_EQ(p->CorDoTexto(0), s.vermelho ? QColor(Qt::red) : QColor(Qt::black)) << s.label;
        }
        p->B_Cancela->click();
    });
    // Taken by the message that opens while the block above is running. Shown() therefore has the
    // dialog itself at 0 and the message at 1.
    a.Answer(ui::mrOk); // the message
    EXPECT_EQ(p->Open(), nullptr) << "cancel gives none";
    ASSERT_EQ(a.Shown().size(), 2u);
    EXPECT_EQ(a.Shown()[1].text, "Informe uma das situações, \"Ativo\" ou \"Inativo\" !");
    EXPECT_EQ(a.Shown()[1].icon, ui::mtInformation);
    EXPECT_TRUE(p->parametrosPesquisa.Sql.empty());
}

TEST_F(PesquisaGlobal5ReportTest, ChoosingTheActiveColumn)
{
    struct Caso {
        const char* label;
        const char* sql;
        const char* nomeCampoAtivo;
        bool esconde;
        const char* codigos;
        bool caixasVisiveis;
    };
    // In the first case the filter uses the alias, because the condition is applied outside the
    // wrapped select. In the second, hiding the boxes does not lift the filter. In the third there
    // is nothing to filter on, and only the null description of unit 4 is dropped, by the LIKE.
    const Caso casos[] = {
        {"a column named by the caller", "select codigo \"Código\", descricao \"Descrição\", ativo situacao "
                                         "from public.pesquisa_situacao order by codigo",
         "SITUACAO", false, "1,2,6", true},
        {"boxes hidden: active rows only", kSimples, "", true, "1,2,6", false},
        {"no active column at all", "select codigo \"Código\", descricao \"Descrição\" from public.unidade_teste "
                                    "order by codigo",
         "", false, "1,2,3", false},
    };
    teste::DadosIniciais();
    for (const Caso& c : casos) {
        p->parametrosPesquisa.Sql = c.sql;
        p->parametrosPesquisa.nomeCampoAtivo = c.nomeCampoAtivo;
        p->parametrosPesquisa.EscondeCheckAtivoInativo = c.esconde;
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            EXPECT_EQ(Codigos(), c.codigos) << c.label;
            EXPECT_EQ(p->chkAtivos->isVisible(), c.caixasVisiveis) << c.label;
            EXPECT_EQ(p->chkInativos->isVisible(), c.caixasVisiveis) << c.label;
            p->B_Cancela->click();
        });
        EXPECT_EQ(p->Open(), nullptr) << c.label;
    }
}

TEST_F(PesquisaGlobal5ReportTest, OneRowAtShowIsAcceptedAtOnce)
{
    struct Caso {
        const char* label;
        bool multipla;
        std::vector<std::string> lista;
    };
    const Caso casos[] = {
        {"single selection", false, {"2", "Fardo", "1"}},
        {"multiple selection: every column, SEL first", true, {"0", "2", "Fardo", "1"}},
    };
    for (const Caso& c : casos) {
        p->parametrosPesquisa.Sql = c.multipla ? kMarcas : kSimples;
        p->parametrosPesquisa.utilizaMultiplasSelecao = c.multipla;
        // The text is set before Open because the form searches with it as it is shown. "fard"
        // matches only Fardo, so the list comes back with no OK click.
        p->Word_Search->setText("fard");
        ScriptedAnswers a;
        // With multiple selection and no marks, a row accepted at show gives all its columns, the
        // unmarked "0" of SEL included. Rows accepted through OK give only the result column, as
        // the marking test shows.
        const std::unique_ptr<db::TStringList> l = p->Open();
        EXPECT_EQ(Itens(l.get()), c.lista) << c.label;
        EXPECT_TRUE(a.Shown().empty()) << "no dialog is left waiting; " << c.label;
        EXPECT_FALSE(p->parametrosPesquisa.utilizaMultiplasSelecao) << c.label;
    }
}

TEST_F(PesquisaGlobal5ReportTest, MarkedRowsGiveTheirResultColumn)
{
    struct Caso {
        const char* label;
        int resultField;
        std::function<void(TF_PesquisaGlobal5Report&)> marca;
        const char* marcas;
        std::vector<std::string> lista;
    };
    // Builds an action that emits the view's clicked signal on the SEL cell of a row counted from
    // 0. The rows on show are codes 1,2,6, so clica(1) marks code 2 and clica(2) code 6.
    auto clica = [](int linha) {
        return [linha](TF_PesquisaGlobal5Report& f) {
            auto* v = f.cxGrid1DBTableView1;
            emit v->clicked(v->model()->index(linha, f.PosicaoSel()));
        };
    };
    const Caso casos[] = {
        {"none marked", 1, [](TF_PesquisaGlobal5Report&) {}, "000", {}},
        {"one marked by a click in the check-box column", 1, clica(1), "010", {"2"}},
        {"a second click unmarks", 1,
         [&](TF_PesquisaGlobal5Report& f) {
             clica(1)(f);
             clica(1)(f);
         },
         "000", {}},
        {"two of three, the description", 2,
         [&](TF_PesquisaGlobal5Report& f) {
             clica(0)(f);
             clica(2)(f);
         },
         "101", {"Caixa", "Cabo"}},
        {"all", 1, [](TF_PesquisaGlobal5Report& f) { f.b_SelecionarTodos->click(); }, "111", {"1", "2", "6"}},
        {"all, then none", 1,
         [](TF_PesquisaGlobal5Report& f) {
             f.b_SelecionarTodos->click();
             f.b_DesmarcarTodos->click();
         },
         "000", {}},
        {"invert", 1,
         [&](TF_PesquisaGlobal5Report& f) {
             clica(1)(f);
             f.b_InverterSelecao->click();
         },
         "101", {"1", "6"}},
        {"invert twice leaves every mark", 1,
         [&](TF_PesquisaGlobal5Report& f) {
             clica(2)(f);
             f.b_InverterSelecao->click();
             f.b_InverterSelecao->click();
         },
         "001", {"6"}},
    };
    for (const Caso& c : casos) {
        Multipla();
        // Result columns are counted without SEL: 1 is Código and 2 is Descrição, although they
        // are the second and third columns of the select. The default search field is counted the
        // same way.
        p->parametrosPesquisa.ResultField = c.resultField;
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            EXPECT_TRUE(p->pnlMultiplasSelecao->isVisible()) << c.label;
            EXPECT_TRUE(p->grdColunSelecionado->Visible) << c.label;
            EXPECT_EQ(p->Colunas[0].FieldName, "sel") << c.label;
            EXPECT_FALSE(p->Colunas[3].Visible) << "the active column's grid column; " << c.label;
            EXPECT_EQ(p->ComboBox1->count(), 2) << "SEL and the active column are not offered; " << c.label;
            EXPECT_EQ(p->ComboBox1->currentText(), "Descrição") << c.label;
            EXPECT_EQ(Codigos(), "1,2,6") << c.label;
            // Makes the second row current before any marking. The "none marked" case then shows
            // that OK does not fall back on the current row.
            p->Query->RecNo(2);
            c.marca(*p);
            EXPECT_EQ(Marcas(), c.marcas) << c.label;
            p->B_OK->click();
        });
        const std::unique_ptr<db::TStringList> l = p->Open();
        // OK without marks gives an empty list, not null; null is what cancelling or a failure
        // gives. Callers can tell the two apart.
        ASSERT_NE(l, nullptr) << c.label;
        EXPECT_EQ(l->Lines(), c.lista) << c.label;
    }
    EXPECT_EQ(quarion::test::Scalar("select count(*) from public.pesquisa_situacao"), "6")
        << "marks are never written";
}

TEST_F(PesquisaGlobal5ReportTest, ASearchClearsTheMarksAndADoubleClickMarksAndAccepts)
{
    Multipla();
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        p->Query->RecNo(2);
        p->b_SelecionarTodos->click();
        EXPECT_EQ(Marcas(), "111");
        EXPECT_EQ(p->Query->RecNo(), 2) << "back on the row it was on";
        // "ca" is contained in Caixa, Caixote and Cabo, but Caixote is inactive, which leaves 1,6.
        // The search runs the query anew, so the marks held with the old rows are gone.
        p->Word_Search->setText("ca");
        p->B_Localiza->click();
        EXPECT_EQ(Codigos(), "1,6");
        EXPECT_EQ(Marcas(), "00") << "the query is rebuilt";
        p->Query->RecNo(2);
        // The second row is current and unmarked. The double click marks it and accepts, so the
        // list holds just its code, 6.
        emit p->cxGrid1DBTableView1->doubleClicked(p->cxGrid1DBTableView1->currentIndex());
    });
    const std::unique_ptr<db::TStringList> l = p->Open();
    EXPECT_EQ(Itens(l.get()), (std::vector<std::string>{"6"}));
}

TEST_F(PesquisaGlobal5ReportTest, FailuresInsideOpenGiveNoList)
{
    struct Caso {
        const char* label;
        std::string sql;
        bool multipla;
    };
    // Ten data columns are the limit without multiple selection, so eleven fail. The last case
    // adds SEL to the same eleven data columns and fails as well.
    const Caso casos[] = {
        {"a faulty select", "select codigo from public.nao_existe", false},
        {"eleven columns without multiple selection",
         "select 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k", false},
        {"twelve columns with it", "select 0 sel, 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j, 11 k", true},
    };
    for (const Caso& c : casos) {
        p->parametrosPesquisa.Sql = c.sql;
        p->parametrosPesquisa.utilizaMultiplasSelecao = c.multipla;
        ScriptedAnswers a;
        // Open keeps the error to itself: the caller gets null and no message appears. The
        // parameters and the query are still cleaned up, so the next pass starts from the
        // defaults.
        EXPECT_EQ(p->Open(), nullptr) << c.label;
        EXPECT_TRUE(a.Shown().empty()) << "not shown to the user; " << c.label;
        EXPECT_TRUE(p->parametrosPesquisa.Sql.empty()) << c.label;
        EXPECT_FALSE(p->Query->Active()) << c.label;
    }

    // Ten columns fit without multiple selection, the last under the
    // never-visible column; the one row is accepted at show.
    p->parametrosPesquisa.Sql = "select 1 a, 2 b, 3 c, 4 d, 5 e, 6 f, 7 g, 8 h, 9 i, 10 j";
    ScriptedAnswers b;
    const std::unique_ptr<db::TStringList> l = p->Open();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Count(), 10);
}

} // namespace
