// The list base on the real server: the rights on the buttons and their
// shortcuts, the filter through the dialog, the ordering by a column title
// at the marker, and printing.
#include "forms/C_EntryGrid2.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include "forms/C_FiltroGlobal.h"
#include "forms/U_Listagem.h"
#include "forms/U_Listagem5.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/TelasTeste.h"

namespace {

using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

// The list screen with its button handlers counted.
class Lista : public teste::TF_UnidadeTeste {
public:
    // Each handler below calls the inherited one first and counts afterwards, so a count also says
    // that the inherited work returned without throwing.
    int novos = 0, alteracoes = 0, exclusoes = 0;
    void B_NovoClick(QObject* s) override { TF_UnidadeTeste::B_NovoClick(s), ++novos; }
    void B_AlteraClick(QObject* s) override { TF_UnidadeTeste::B_AlteraClick(s), ++alteracoes; }
    void B_ExcluiClick(QObject* s) override { TF_UnidadeTeste::B_ExcluiClick(s), ++exclusoes; }
};

// Each test gets its own form over freshly loaded rows. The database itself is prepared once for
// the suite, so a test may change rows but has to leave the schema as it found it.
class EntryGrid2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { teste::PreparaBanco(); }
    // Also called by hand from the table-driven test below, once per case: it reloads the rows,
    // sets the rights back to null and replaces the form, which puts the counters back to zero.
    void SetUp() override
    {
        teste::DadosIniciais();
        teste::Direitos(rtl::Variant(), rtl::Variant(), rtl::Variant());
        lista.reset(ui::CreateForm<Lista>());
        // Points into the form just created, so it has to be taken again after each reset of
        // lista; the earlier pointer dies with the earlier form.
        q = &lista->qryUnidade;
    }

    // Joins the first column of the rows in the order the query delivers them, so one string
    // checks both the filter and the ordering: "3,1,2" is three rows with code 3 first, and "" is
    // no rows. It relies on codigo being the first column selected.
    std::string Codigos() const
    {
        std::string out;
        for (int r = 0; r < q->RecordCount(); ++r)
            out += (out.empty() ? "" : ",") + q->RecordText(r, 0);
        return out;
    }

    std::unique_ptr<Lista> lista;
    db::TQuery* q = nullptr;
};

TEST_F(EntryGrid2Test, Rights)
{
    // The change right is expected as a caption and not as a flag, because the button stays
    // enabled without it and only offers to view.
    struct Caso {
        const char* label;
        rtl::Variant noInsert, noUpdate, noDelete;
        bool novo;
        const char* altera;
        bool exclui;
    };
    // A default-constructed Variant is null, which stands for a right that was not recorded.
    const rtl::Variant nulo;
    const Caso casos[] = {
        {"null allows everything", nulo, nulo, nulo, true, "&Altera", true},
        {"0 allows", 0, 0, 0, true, "&Altera", true},
        {"2 allows", 2, 2, 2, true, "&Altera", true},
        {"1 forbids creating", 1, nulo, nulo, false, "&Altera", true},
        {"1 forbids changing: \"&Visualiza\" on an enabled button", nulo, 1, nulo, true, "&Visualiza", true},
        {"1 forbids deleting", nulo, nulo, 1, true, "&Altera", false},
        {"all forbidden", 1, 1, 1, false, "&Visualiza", false},
    };
    for (const Caso& c : casos) {
        // A new form for each case. The rights are set after it is created and before it is shown,
        // so the expectations hold only if the form reads them on showing.
        SetUp();
        teste::Direitos(c.noInsert, c.noUpdate, c.noDelete);
        ScriptedAnswers a;
        // Queued here and run from inside ShowModal once the screen is up; the checks on the open
        // query and the buttons would be too early before that.
        a.Act([&](QDialog&) {
            EXPECT_TRUE(q->Active()) << "MainTable opened by the show; " << c.label;
            EXPECT_EQ(lista->B_Novo->isEnabled(), c.novo) << c.label;
            EXPECT_EQ(lista->Novo1->isEnabled(), c.novo) << c.label;
            EXPECT_EQ(lista->B_Altera->text().toStdString(), c.altera) << c.label;
            EXPECT_TRUE(lista->B_Altera->isEnabled()) << c.label;
            EXPECT_TRUE(lista->Altera1->isEnabled()) << c.label;
            EXPECT_EQ(lista->B_Exclui->isEnabled(), c.exclui) << c.label;
            EXPECT_EQ(lista->Exclui1->isEnabled(), c.exclui) << c.label;
            EXPECT_EQ(lista->NO_Update, std::string(c.altera) == "&Visualiza") << c.label;
            // The shortcuts obey the same rights.
            lista->DBGrid1->setFocus();
            // The keys go to the grid, which holds the focus, and have to reach the form's
            // shortcuts from there.
            teste::Tecla(lista->DBGrid1, Qt::Key_Insert);
            teste::Tecla(lista->DBGrid1, Qt::Key_Return, Qt::AltModifier);
            teste::Tecla(lista->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
            EXPECT_EQ(lista->novos, c.novo ? 1 : 0) << "Ins; " << c.label;
            // One in each case, the forbidden ones included: without the right to change,
            // Alt+Enter still opens the record for viewing.
            EXPECT_EQ(lista->alteracoes, 1) << "Alt+Enter; " << c.label;
            EXPECT_EQ(lista->exclusoes, c.exclui ? 1 : 0) << "Ctrl+Del; " << c.label;
            // Closes the screen, which lets ShowModal return and the loop go on to the next case.
            lista->B_Sair->click();
        });
        ui::ShowModal(*lista);
        // The show also keeps the list's own select, the text that the filter dialog is later
        // given to start from.
        EXPECT_EQ(lista->SQL_INICIAL_Filtro, teste::kSqlLista) << c.label;
    }
}

TEST_F(EntryGrid2Test, EnterMovesToTheNextControlEvenInTheGrid)
{
    // Added to the layout after the grid, so that there is a control for the focus to move to.
    auto* edit = new QLineEdit(lista->Cliente);
    lista->Cliente->layout()->addWidget(edit);
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        lista->DBGrid1->setFocus();
        // The key is sent with its "\r" text, as a keyboard would send it, so a handler that looks
        // at the character sees the Enter too.
        teste::Tecla(lista->DBGrid1, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_EQ(lista->focusWidget(), edit);
        lista->B_Sair->click();
    });
    ui::ShowModal(*lista);
}

TEST_F(EntryGrid2Test, TitleClicksOrderAtTheMarker)
{
    // Calling the show handler directly opens the query without a modal loop, which is enough
    // where no key or focus is involved.
    lista->FormShow(lista.get());
    // Emits the header's own signal in place of a mouse click; the number is the column's position
    // in the select, so 1 is descricao and 3 is valor.
    auto clica = [&](int coluna) { emit lista->DBGrid1->horizontalHeader()->sectionClicked(coluna); };
    // The part that has to survive each click unchanged: the select with its parameter, and the
    // marker. What follows the marker is replaced, so orderings do not pile up.
    const std::string cabeca = "select codigo, descricao, criado, valor from public.unidade_teste where codigo < :limite\n"
                               "/* Clausula ORDER BY */\n";
    clica(1);
    EXPECT_EQ(q->SQL.Text(), cabeca + "ORDER BY \"descricao\" ASC /* ORDER ASC */\n");
    EXPECT_EQ(Codigos(), "1,2,3");
    // The column is kept quoted and without its direction, the form in which the filter dialog
    // later receives it.
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "\"descricao\"");
    clica(1);
    EXPECT_EQ(q->SQL.Text(), cabeca + "ORDER BY \"descricao\" DESC /* ORDER DESC */\n");
    EXPECT_EQ(Codigos(), "3,2,1");
    clica(1);
    EXPECT_EQ(Codigos(), "1,2,3");
    // Another column starts again at ascending and does not carry on the alternation: descricao
    // went ASC, DESC, ASC, and valor begins with ASC.
    clica(3);
    EXPECT_EQ(q->SQL.Text(), cabeca + "ORDER BY \"valor\" ASC /* ORDER ASC */\n");
    EXPECT_EQ(Codigos(), "3,1,2");
    // The statement was rewritten four times by now, and the value bound at the start is still
    // there.
    EXPECT_EQ(q->ParamByName("limite").AsInteger(), 100);

    // Without the marker the first click wraps the text.
    q->SQL.SetText("select codigo, descricao from public.unidade_teste\n");
    // Opened again so that the grid takes its columns from the new select before one of them is
    // clicked.
    q->Open();
    clica(1);
    // The old text ends in a line break, so the closing parenthesis lands on a line of its own.
    // Wrapping lets the ordering be added without looking inside the original select.
    EXPECT_EQ(q->SQL.Text(), "SELECT * FROM (select codigo, descricao from public.unidade_teste\n) X\n"
                             "/* Clausula ORDER BY */\nORDER BY \"descricao\" ASC /* ORDER ASC */\n");
    // The wrapped text now has the marker, so the second click only turns the direction round and
    // does not wrap once more.
    clica(1);
    EXPECT_EQ(q->SQL.Text(), "SELECT * FROM (select codigo, descricao from public.unidade_teste\n) X\n"
                             "/* Clausula ORDER BY */\nORDER BY \"descricao\" DESC /* ORDER DESC */\n");
    EXPECT_EQ(Codigos(), "3,2,1");
}

TEST_F(EntryGrid2Test, FilterThroughTheDialogBindsTheValue)
{
    // A value with a quote and a semicolon finds its row and changes nothing else.
    ScriptedAnswers a;
    // The three actions answer the dialogs in the order they open, and they nest: the click on
    // B_Filtro returns only after the filter dialog has closed, and that one waits for its input
    // box. The checks below the click therefore run last, although they are queued first.
    a.Act([&](QDialog&) {
        lista->B_Filtro->click();
        EXPECT_EQ(Codigos(), "3");
        // The kept criterion is SQL text, so the quote inside the value is doubled; the bound
        // parameter in the next check holds the value with a single quote, as typed.
        EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, " \"descricao\" = 'Peça d''água; 2 kg'");
        EXPECT_EQ(q->ParamByName("FILTRO_1").AsString(), "Peça d'água; 2 kg");
        EXPECT_EQ(q->ParamByName("limite").AsInteger(), 100) << "the descendant's parameter survives";
        lista->B_Sair->click();
    });
    a.Act([&](QDialog& d) { // the filter dialog
        // The cast is unchecked and rests on the queue order: the second dialog to open has to be
        // the filter.
        auto* f = static_cast<TF_FiltroGlobal*>(&d);
        EXPECT_EQ(f->SQL_MAINTABLE, teste::kSqlLista);
        // Exact matching keeps a longer field name from being picked; first() needs at least one
        // match, so the field has to be in the list.
        f->ListFieldWhere->setCurrentItem(f->ListFieldWhere->findItems("descricao", Qt::MatchExactly).first());
        f->SpeedButton3->click();
        f->B_OK->click();
    });
    a.Act([&](QDialog& d) { // its input box
        d.findChild<QLineEdit*>("Edit")->setText("Peça d'água; 2 kg");
        ui::testing::ClickButton(d, "OK");
    });
    ui::ShowModal(*lista);
    // Zero left over means that the filter dialog and its input box both came up; otherwise their
    // actions would have been skipped without notice.
    EXPECT_EQ(a.Unanswered(), 0);
    // Counts the table itself, past the filter: the semicolon in the value did not end the
    // statement and start another.
    EXPECT_EQ(Scalar("select count(*) from public.unidade_teste"), "3");
    EXPECT_EQ(Scalar("select descricao from public.unidade_teste where codigo = 3"), "Peça d'água; 2 kg");
}

TEST_F(EntryGrid2Test, TheCriterionIsKeptAndRestoredInTheUsersWordsWhileTheSqlBindsTheValues)
{
    lista->FormShow(lista.get());
    auto coluna = [](TF_FiltroGlobal& f, const char* nome) {
        f.ListFieldWhere->setCurrentItem(f.ListFieldWhere->findItems(nome, Qt::MatchExactly).first());
    };
    // Makes an action that types one value into the input box. The closure keeps only the pointer,
    // which is fine for the literals passed here.
    auto valor = [](const char* v) {
        return [v](QDialog& d) {
            d.findChild<QLineEdit*>("Edit")->setText(QString::fromUtf8(v));
            ui::testing::ClickButton(d, "OK");
        };
    };
    // The date is typed as 5/3/2024 and appears padded as 05/03/2024. Each condition starts with a
    // blank of its own, hence the two blanks after OR.
    const std::string palavras =
        " \"descricao\" = 'Peça d''água; 2 kg' OR  \"criado\" = TO_DATE('05/03/2024', 'DD-MM-YYYY')";
    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        auto* f = static_cast<TF_FiltroGlobal*>(&d);
        coluna(*f, "descricao");
        f->SpeedButton3->click();
        f->SpeedButton8->click();
        coluna(*f, "criado");
        f->SpeedButton3->click();
        EXPECT_EQ(f->Criterio(), palavras) << "shown as typed";
        f->B_OK->click();
    });
    // These two serve the input boxes that the clicks on SpeedButton3 open while the filter's
    // action is still running: first the description, then the date.
    a.Act(valor("Peça d'água; 2 kg"));
    a.Act(valor("5/3/2024"));
    lista->B_Filtro->click();
    EXPECT_EQ(a.Unanswered(), 0);
    // The OR brings in row 3 by its description and row 1 by its date.
    EXPECT_EQ(Codigos(), "1,3");
    EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, palavras) << "kept as typed";
    const std::string sql = q->SQL.Text();
    // Two conditions give three parameters, since the date mask is bound as well. The parentheses
    // keep the OR together; without them an AND beside it would bind more tightly.
    EXPECT_NE(sql.find("( \"descricao\" = :FILTRO_1 OR  \"criado\" = TO_DATE(:FILTRO_2, :FILTRO_3))"),
              std::string::npos)
        << sql;
    EXPECT_EQ(sql.find("água"), std::string::npos) << "the values are bound, not written into the statement";
    EXPECT_EQ(sql.find("2024"), std::string::npos);
    EXPECT_EQ(q->ParamByName("FILTRO_1").AsString(), "Peça d'água; 2 kg");
    EXPECT_EQ(q->ParamByName("FILTRO_2").AsString(), "05/03/2024");

    // The next use starts from the user's words and "&Restaurar" brings them
    // back; the same words with another value filter anew.
    ScriptedAnswers b;
    b.Act([&](QDialog& d) {
        auto* f = static_cast<TF_FiltroGlobal*>(&d);
        EXPECT_EQ(f->Criterio(), palavras);
        // Overwrites the words so that the restore has something to undo; SpeedButton2 has to
        // bring back the text the dialog opened with.
        f->SetCriterio("codigo = 2");
        f->SpeedButton2->click();
        EXPECT_EQ(f->Criterio(), palavras) << "restored as typed";
        // Replaces the whole literal with its quotes, in the doubled form in which the criterion
        // holds it.
        f->SetCriterio(rtl::StringReplace(f->Criterio(), "'Peça d''água; 2 kg'", "'Fardo'", rtl::rfReplaceAll));
        f->B_OK->click();
    });
    lista->B_Filtro->click();
    // Only the bound value differs between the two uses. Comparing statement texts alone would
    // take this for the same filter and leave the old rows on screen.
    EXPECT_EQ(q->SQL.Text(), sql) << "the same statement";
    EXPECT_EQ(Codigos(), "1,2") << "with the new value";
    EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro,
              " \"descricao\" = 'Fardo' OR  \"criado\" = TO_DATE('05/03/2024', 'DD-MM-YYYY')");
}

TEST_F(EntryGrid2Test, FilterStartsFromTheLastCriteriaAndOrdering)
{
    lista->FormShow(lista.get());
    // Set by hand in place of an earlier use of the dialog, to test just what the dialog makes of
    // them.
    lista->ULTIMO_CRITERIO_Filtro = "codigo > 1";
    lista->ULTIMO_ORDER_BY_Filtro = "\"descricao\""; // as a title click leaves it
    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        auto* f = static_cast<TF_FiltroGlobal*>(&d);
        EXPECT_EQ(f->Criterio(), "codigo > 1");
        // The quotes a title click leaves are taken off, so that the name matches an entry of the
        // field lists.
        EXPECT_EQ(f->Classificacao(), std::vector<std::string>{"descricao"});
        // Unticked before the field is added, so that valor goes in ascending.
        f->ckDesc->setChecked(false);
        f->ListFieldOrderSelect->setCurrentRow(0);
        f->B_Remove->click();
        f->ListFieldOrder->setCurrentItem(f->ListFieldOrder->findItems("valor", Qt::MatchExactly).first());
        f->B_adiciona->click();
        f->B_OK->click();
    });
    lista->B_Filtro->click();
    // Ascending by valor the rows are 3, 1, 2; the criterion codigo > 1 takes out row 1.
    EXPECT_EQ(Codigos(), "3,2");
    EXPECT_EQ(lista->ULTIMO_ORDER_BY_Filtro, "valor");
    EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, "codigo > 1");

    // Cancelling changes nothing.
    const std::string antes = q->SQL.Text();
    ScriptedAnswers b;
    b.Answer(ui::mrCancel);
    lista->B_Filtro->click();
    EXPECT_EQ(q->SQL.Text(), antes);
    EXPECT_EQ(lista->ULTIMO_CRITERIO_Filtro, "codigo > 1");
}

TEST_F(EntryGrid2Test, TheSameSqlInAnotherLetterCaseDoesNotReopen)
{
    lista->FormShow(lista.get());
    lista->AplicaFiltro("codigo <> 2");
    EXPECT_EQ(Codigos(), "1,3");
    EXPECT_EQ(lista->ULTIMA_CONDICAO_EXTRA, "codigo <> 2");
    int aberturas = 0;
    // Counts real openings of the query, which the row data alone would not show.
    q->AfterOpen = [&](db::TQuery&) { ++aberturas; };
    // The statement still runs in capitals, because the server folds unquoted names to lower case.
    q->SQL.SetText(rtl::UpperCase(q->SQL.Text()));
    q->Open();
    // The Open above was counted too, so the count starts again just before the call under test.
    aberturas = 0;
    lista->AplicaFiltro("codigo <> 2");
    EXPECT_EQ(aberturas, 0);
    EXPECT_EQ(q->SQL.Text(), rtl::UpperCase(q->SQL.Text())) << "the text stays as it was";
}

TEST_F(EntryGrid2Test, PrintShowsTheListingOfTheGrid)
{
    lista->FormShow(lista.get());
    ScriptedAnswers a;
    a.Answer(ui::mrCancel);
    lista->B_Print->click();
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].form, "ReportPreview");
    EXPECT_EQ(a.Shown()[0].caption, "Listagem Unidades");

    // This test sets neither of the two views, so without the grid no source is left.
    lista->Grid = nullptr;
    ScriptedAnswers b;
    lista->B_Print->click();
    EXPECT_TRUE(b.Shown().empty()) << "nothing to print from";
}

// A table view and a banded view over the list's query, to print from.
struct Visoes {
    // Both views are children of Cliente and belong to the form; this struct only wires them and,
    // at its end, unwires them.
    explicit Visoes(teste::TF_UnidadeTeste& lista)
        : Tabela(new ui::TcxGridTableView(lista.Cliente)), Bandas(new ui::TcxGridBandedTableView(lista.Cliente))
    {
        Tabela->setObjectName("cxGridTV");
        Tabela->SetDataSource(lista.dsUnidade);
        Tabela->AddColumn("cxGridTVcodigo", "codigo", "Código", 60);
        Tabela->AddColumn("cxGridTVdescricao", "descricao", "Descrição", 300);
        Tabela->AddColumn("cxGridTVcriado", "criado", "Criado em", 140).Visible = false;
        Tabela->AddColumn("cxGridTVvalor", "valor", "Valor", 80);
        Tabela->ColumnsChanged();
        Bandas->setObjectName("cxGridBandTV");
        Bandas->SetDataSource(lista.dsUnidade);
        const int unidade = Bandas->AddBand("Unidade");
        const int numeros = Bandas->AddBand("Números");
        // The columns are added out of band order on purpose: valor comes first but sits in the
        // second band. A listing band by band has to give descricao before valor.
        Bandas->AddColumn(numeros, "cxGridBandTVvalor", "valor", "Valor", 80);
        Bandas->AddColumn(unidade, "cxGridBandTVdescricao", "descricao", "Descrição", 300);
        Bandas->AddColumn(numeros, "cxGridBandTVcriado", "criado", "Criado em", 140).Visible = false;
        Bandas->ColumnsChanged();
        lista.Cliente->layout()->addWidget(Tabela);
        lista.Cliente->layout()->addWidget(Bandas);
    }
    // Runs at the end of the test body, while the form and its data source still exist; the views
    // themselves go later with the form.
    ~Visoes()
    {
        Tabela->SetDataSource(nullptr);
        Bandas->SetDataSource(nullptr);
    }
    ui::TcxGridTableView* Tabela;
    ui::TcxGridBandedTableView* Bandas;
};

// The report a print shows, while its preview is open: its kind, its title
// label and its column titles.
std::vector<std::string> RelatorioAberto()
{
    // An open report is a direct child of the application object. The two kinds are told apart by
    // their class, whose name leads the result so that a test can compare kind, title and columns
    // in one go.
    for (QObject* o : quarion::Application()->children()) {
        std::vector<std::string> out;
        const report::TReportBand* titulos = nullptr;
        if (auto* r = dynamic_cast<TF_Listagem5*>(o))
            out = {"TF_Listagem5", r->QRLabel1->Caption}, titulos = r->ColumnHeaderBand1;
        else if (auto* r1 = dynamic_cast<TF_Listagem*>(o))
            out = {"TF_Listagem", r1->QRLabel1->Caption}, titulos = r1->ColumnHeaderBand1;
        if (!titulos) continue;
        for (const auto& i : titulos->Items())
            out.push_back(i->Caption);
        return out;
    }
    return {};
}

TEST_F(EntryGrid2Test, PrintTakesTheFirstSourceSet)
{
    Visoes v(*lista);
    lista->FormShow(lista.get());
    struct Caso {
        const char* label;
        bool grade, tabela, bandas;
        // kind, title label, column titles; empty: nothing shown
        std::vector<std::string> relatorio;
        const char* previa; // the preview's caption
    };
    const Caso casos[] = {
        {"data grid first, to the data grid's listing", true, true, true,
         {"TF_Listagem", "Listagem Unidades", "codigo", "descricao", "criado", "valor"}, "Listagem Unidades"},
        {"table view without a grid: every column, hidden included", false, true, true,
         {"TF_Listagem5", "Listagem Unidades", "Código", "Descrição", "Criado em", "Valor"}, "Visualização"},
        {"banded view alone: its visible columns, band by band", false, false, true,
         {"TF_Listagem5", "Listagem Unidades", "Descrição", "Valor"}, "Visualização"},
        {"none set: nothing", false, false, false, {}, nullptr},
    };
    for (const Caso& c : casos) {
        // The cases take the sources away one after another, which shows the order of preference:
        // data grid, then table view, then banded view.
        lista->Grid = c.grade ? lista->DBGrid1 : nullptr;
        lista->cxGridTV = c.tabela ? v.Tabela : nullptr;
        lista->cxGridBandTV = c.bandas ? v.Bandas : nullptr;
        ScriptedAnswers a;
        std::vector<std::string> mostrado;
        // The report has to be read while the preview is open, since it is gone afterwards. Where
        // nothing is shown this does not run and the list stays empty, as that case expects.
        a.Act([&](QDialog&) { mostrado = RelatorioAberto(); });
        lista->B_Print->click();
        EXPECT_EQ(mostrado, c.relatorio) << c.label;
        if (!c.previa) {
            EXPECT_TRUE(a.Shown().empty()) << c.label;
            continue;
        }
        ASSERT_EQ(a.Shown().size(), 1u) << c.label;
        EXPECT_EQ(a.Shown()[0].form, "ReportPreview") << c.label;
        EXPECT_EQ(a.Shown()[0].caption, c.previa) << c.label;
        EXPECT_TRUE(RelatorioAberto().empty()) << "freed when the preview closes; " << c.label;
    }
}

} // namespace
