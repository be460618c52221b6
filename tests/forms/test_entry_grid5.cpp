// The list base over its own query on the real server: the buttons against
// the rights and the rows, the criteria kept between uses of the filter
// dialog, the title orderings, printing from a data grid and from each kind
// of grid view, and the texts in Spanish and English.
#include "forms/C_EntryGrid5.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "forms/C_FiltroGlobal2.h"
#include "forms/U_Listagem5.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "tests/forms/TelasTeste.h"
#include "tests/support/Golden.h"

namespace {

using quarion::test::Exec;
using ui::testing::ScriptedAnswers;

// The confere column calls a function on each row listed, which lets a test make the listing fail
// on a chosen row. The outer select gives the computed column a name that criteria can use, and
// the last line is the default ordering that a title click replaces.
const char* kSqlLista5 =
    "select * from (select codigo, descricao, criado, valor, public.unidade5_confere(codigo) confere\n"
    "                 from public.unidade_teste where codigo < :limite) x\n"
    "/* Clausula WHERE */\n"
    "/* Clausula ORDER BY */\n"
    "order by codigo\n";

// A list screen as the registry's derive it: a data grid, a table view and
// a banded view over the base's own data source; the button handlers counted.
class Lista5 : public TF_EntryGrid5 {
public:
    Lista5()
    {
        setWindowTitle("Unidades");
        MainTable->SQL.SetText(kSqlLista5);
        // The test rows have the codes 1 to 3, so 100 lets them all through; tests that need an
        // empty list set it to 0 before the query opens.
        MainTable->ParamByName("limite").AsInteger(100);
        // Statements for inserting and deleting, so that a test can post and delete rows through
        // the list's own query. :OLD_codigo is the code as the row was read, not as it may have
        // been edited since.
        UPD_MainTable->InsertSQL.SetText("insert into public.unidade_teste (codigo, descricao) "
                                         "values (:codigo, :descricao)");
        UPD_MainTable->DeleteSQL.SetText("delete from public.unidade_teste where codigo = :OLD_codigo");
        auto* l = new QVBoxLayout(Cliente);
        DBGrid1 = new ui::TDBGrid(Cliente);
        DBGrid1->setObjectName("DBGrid1");
        DBGrid1->SetDataSource(DS_MainTable);
        // The data grid reports its title clicks here, while the two views use a handler of their
        // own further down; the orderings of the two differ.
        DBGrid1->OnTitleClick = [this](ui::TColumn& c) { CliqueTitulo(c); };
        Tabela = new ui::TcxGridTableView(Cliente);
        Tabela->setObjectName("cxGridTV");
        Tabela->SetDataSource(DS_MainTable);
        Tabela->AddColumn("cxGridTVcodigo", "codigo", "Código", 60);
        Tabela->AddColumn("cxGridTVdescricao", "descricao", "Descrição", 300);
        Tabela->AddColumn("cxGridTVcriado", "criado", "Criado em", 140).Visible = false;
        Tabela->AddColumn("cxGridTVvalor", "valor", "Valor", 80);
        // Called once the columns are complete, including the one switched to hidden.
        Tabela->ColumnsChanged();
        Bandas = new ui::TcxGridBandedTableView(Cliente);
        Bandas->setObjectName("cxGridBandTV");
        Bandas->SetDataSource(DS_MainTable);
        const int unidade = Bandas->AddBand("Unidade");
        const int numeros = Bandas->AddBand("Números");
        // Added out of band order, valor first, so that a report of this view shows whether it
        // follows the bands: codigo and descricao have to come before valor.
        Bandas->AddColumn(numeros, "cxGridBandTVvalor", "valor", "Valor", 80);
        Bandas->AddColumn(unidade, "cxGridBandTVcodigo", "codigo", "Código", 60);
        Bandas->AddColumn(unidade, "cxGridBandTVdescricao", "descricao", "Descrição", 300);
        Bandas->AddColumn(numeros, "cxGridBandTVcriado", "criado", "Criado em", 140).Visible = false;
        Bandas->ColumnsChanged();
        // The cast gives both entries one type, which the braced list needs. The two views share
        // the handler, which is told which view was clicked.
        for (ui::TcxGridTableView* v : {Tabela, static_cast<ui::TcxGridTableView*>(Bandas)})
            v->OnColumnHeaderClick = [this](ui::TcxGridTableView& g, ui::TcxGridColumn& c) {
                CliqueTituloCxGrid(&g, &c);
            };
        for (QWidget* w : {static_cast<QWidget*>(DBGrid1), static_cast<QWidget*>(Tabela),
                           static_cast<QWidget*>(Bandas)})
            l->addWidget(w);
    }
    // The grids are children of Cliente and outlive this body, so they are detached here, while
    // the base's data source is still there.
    ~Lista5() override
    {
        DBGrid1->SetDataSource(nullptr);
        Tabela->SetDataSource(nullptr);
        Bandas->SetDataSource(nullptr);
    }
    void FormCreate(QObject* Sender) override
    {
        TF_EntryGrid5::FormCreate(Sender);
        // Set after the base's own creation work. It makes the data grid the source for printing
        // until a test chooses another.
        Grid = DBGrid1;
    }
    void B_NovoClick(QObject* s) override { TF_EntryGrid5::B_NovoClick(s), ++novos; }
    void B_AlteraClick(QObject* s) override { TF_EntryGrid5::B_AlteraClick(s), ++alteracoes; }
    void B_ExcluiClick(QObject* s) override { TF_EntryGrid5::B_ExcluiClick(s), ++exclusoes; }

    ui::TDBGrid* DBGrid1;
    ui::TcxGridTableView* Tabela;
    ui::TcxGridBandedTableView* Bandas;
    int novos = 0, alteracoes = 0, exclusoes = 0;
};

// Writes each item of a band as position+width, text and side, for example "71+300 Descrição
// right". A label shows its caption and other items their field, so the title band and the detail
// band can be compared column by column. An item without the right flag counts as left.
std::vector<std::string> Itens(const report::TReportBand& b)
{
    std::vector<std::string> out;
    for (const auto& i : b.Items())
        out.push_back(std::to_string(i->Left) + "+" + std::to_string(i->Width) + " " +
                      (i->Kind == report::ikLabel ? i->Caption : i->DataField) +
                      ((i->Alignment & Qt::AlignRight) ? " right" : " left"));
    return out;
}

// The report a print shows, while its preview is open.
TF_Listagem5* RelatorioAberto()
{
    // Looks only at direct children of the application object, and null means that no report is
    // open.
    for (QObject* o : quarion::Application()->children())
        if (auto* r = dynamic_cast<TF_Listagem5*>(o)) return r;
    return nullptr;
}

// Tests the rewriting on plain lines, without a form or a database. The lines up to the last ORDER
// BY marker stay, what follows is dropped and the new ordering is written there; a missing marker
// is added.
TEST(OrdenaPorTitulo, LinesAfterTheLastMarkerGo)
{
    // One line of the statement per element, so a case shows exactly which lines stay, go or are
    // added.
    struct Caso {
        const char* label;
        std::vector<std::string> linhas;
        std::vector<std::string> esperado;
    };
    const std::string w = "/* Clausula WHERE */", o = "/* Clausula ORDER BY */";
    // In the first case the line "order by b" goes, while the WHERE lines with their parameter
    // stay. In the last one the WHERE marker is looked for before the cut, so it counts as present
    // although the cut then removes it.
    const Caso casos[] = {
        {"both markers: cut at the ORDER BY marker",
         {"select * from (x) y", w, "WHERE ", "  \"a\" = :CRITERIO_1_1", o, "order by b"},
         {"select * from (x) y", w, "WHERE ", "  \"a\" = :CRITERIO_1_1", o, "ORDER BY \"c\" ASC"}},
        {"no WHERE marker: gains one before the ORDER BY lines",
         {"select * from t", o, "order by b"},
         {"select * from t", w, o, "ORDER BY \"c\" ASC"}},
        {"no markers at all", {"select * from t"}, {"select * from t", w, o, "ORDER BY \"c\" ASC"}},
        {"the last of two ORDER BY markers counts",
         {"select * from t", w, o, "order by a", o, "order by b"},
         {"select * from t", w, o, "order by a", o, "ORDER BY \"c\" ASC"}},
        {"a marker on the first line counts as absent",
         {o + " select * from t", w},
         {o + " select * from t", w, o, "ORDER BY \"c\" ASC"}},
        {"a WHERE marker after the ORDER BY one goes with it and is not written again",
         {"select * from t", o, w},
         {"select * from t", o, "ORDER BY \"c\" ASC"}},
    };
    // The caller passes the column and its direction only; the words ORDER BY come from the
    // function.
    for (const Caso& c : casos)
        EXPECT_EQ(OrdenaPorTitulo(c.linhas, "\"c\" ASC"), c.esperado) << c.label;
}

class EntryGrid5Test : public ::testing::Test {
protected:
    // Runs once for the suite. The function is made with a plain create, which fails if it exists
    // already, so this must not move to the setup of the single tests.
    static void SetUpTestSuite()
    {
        teste::PreparaBanco();
        // A row whose code is in public.unidade_falha cannot be listed.
        Exec(R"SQL(
            create function public.unidade5_confere(c numeric) returns numeric language plpgsql volatile as $$
            begin
              if exists (select 1 from public.unidade_falha f where f.codigo = c) then
                raise exception 'unidade % recusada na listagem', c;
              end if;
              return c;
            end $$;
        )SQL");
    }
    // Also called by hand for each case of the table-driven test, to get a new form with null
    // rights and counters at zero.
    void SetUp() override
    {
        teste::DadosIniciais();
        teste::Direitos(rtl::Variant(), rtl::Variant(), rtl::Variant());
        lista.reset(ui::CreateForm<Lista5>());
        // The base's own query, owned by the form; it has to be taken again whenever the form is
        // replaced.
        q = lista->MainTable;
    }
    // The active language and the clock are shared by the whole process and not by the form. Left
    // as a test set them, they would change the texts and dates of the tests that follow.
    void TearDown() override
    {
        DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(1);
        rtl::SetClockForTesting(std::nullopt);
    }

    // The first column of each row, in the order delivered: "1,3" is two rows, "" is none.
    std::string Codigos() const
    {
        std::string out;
        for (int r = 0; r < q->RecordCount(); ++r)
            out += (out.empty() ? "" : ",") + q->RecordText(r, 0);
        return out;
    }
    // The criteria kept by the list, one "campo operador valor1" per row.
    static std::string Criterios(db::TQuery& c)
    {
        std::string out;
        // Keeps a closed query apart from an open one without rows, which gives an empty string;
        // the tests rely on that difference after the list is closed.
        if (!c.Active()) return "(closed)";
        // The fields are trimmed so that padding does not matter. Two rows read, for example,
        // "descricao IGUAL Fardo|codigo MAIOR 0".
        for (int r = 0; r < c.RecordCount(); ++r)
            out += (out.empty() ? "" : "|") + rtl::Trim(c.RecordText(r, 1)) + " " + rtl::Trim(c.RecordText(r, 2)) +
                   " " + rtl::Trim(c.RecordText(r, 3));
        return out;
    }
    // Writes the criterion straight into the dialog's dataset, past its input controls. The
    // connector is filled even for a first criterion, and without the Post the row would stay a
    // pending edit.
    static void NovoCriterio(TF_FiltroGlobal2& f, const char* campo, const char* operador, const char* valor)
    {
        f.Q_Criterio->Append();
        f.Q_Criterio->FieldByName("CONECTOR").AsString("E");
        f.Q_Criterio->FieldByName("CAMPO").AsString(campo);
        f.Q_Criterio->FieldByName("OPERADOR").AsString(operador);
        f.Q_Criterio->FieldByName("VALOR1").AsString(valor);
        f.Q_Criterio->Post();
    }

    std::unique_ptr<Lista5> lista;
    db::TQuery* q = nullptr;
};

TEST_F(EntryGrid5Test, ButtonsFollowTheRightsAndTheRows)
{
    // The first four values set the scene, vazia being a list without rows; the last four are the
    // expected states of the buttons.
    struct Caso {
        const char* label;
        rtl::Variant noInsert, noUpdate, noDelete;
        bool vazia;
        bool novo, altera, exclui, imprime;
    };
    const rtl::Variant nulo;
    // A right and the rows have to agree for change, delete and print, while creating depends on
    // its right alone: an empty list still lets the user add the first row.
    const Caso casos[] = {
        {"rows, null rights: everything", nulo, nulo, nulo, false, true, true, true, true},
        {"rows, 0 and 2 allow", 0, 2, 0, false, true, true, true, true},
        {"rows, no insert right", 1, nulo, nulo, false, false, true, true, true},
        {"rows, no update right: change stays enabled with its caption", nulo, 1, nulo, false, true, true, true, true},
        {"rows, no delete right", nulo, nulo, 1, false, true, true, false, true},
        {"empty list: change, delete and print off", nulo, nulo, nulo, true, true, false, false, false},
        {"empty list, no insert right", 1, nulo, nulo, true, false, false, false, false},
        {"empty list, no delete right", nulo, nulo, 1, true, true, false, false, false},
    };
    for (const Caso& c : casos) {
        SetUp();
        teste::Direitos(c.noInsert, c.noUpdate, c.noDelete);
        // Has to come before the show, which opens the query with the value found then.
        if (c.vazia) q->ParamByName("limite").AsInteger(0);
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            EXPECT_TRUE(q->Active()) << c.label;
            EXPECT_TRUE(lista->Q_Criterio_Filtro2->Active()) << c.label;
            EXPECT_EQ(lista->B_Novo->isEnabled(), c.novo) << c.label;
            EXPECT_EQ(lista->B_Altera->isEnabled(), c.altera) << c.label;
            EXPECT_EQ(lista->B_Exclui->isEnabled(), c.exclui) << c.label;
            EXPECT_EQ(lista->B_Print->isEnabled(), c.imprime) << c.label;
            // The caption stays although the right is missing; the missing right is kept in
            // NO_Update, checked after the dialog closes.
            EXPECT_EQ(lista->B_Altera->text().toStdString(), "&Altera") << c.label;
            // Each menu item is compared with its button and not with the table, so the two cannot
            // drift apart. Only the first pair is spelled out; the others take its type.
            for (auto [item, botao] : {std::pair{lista->Novo1, lista->B_Novo}, {lista->Altera1, lista->B_Altera},
                                       {lista->Exclui1, lista->B_Exclui}, {lista->Imprime1, lista->B_Print}})
                EXPECT_EQ(item->isEnabled(), botao->isEnabled()) << item->objectName().toStdString() << "; " << c.label;
            // The shortcuts obey the same states.
            lista->DBGrid1->setFocus();
            teste::Tecla(lista->DBGrid1, Qt::Key_Insert);
            teste::Tecla(lista->DBGrid1, Qt::Key_Return, Qt::AltModifier);
            teste::Tecla(lista->DBGrid1, Qt::Key_Delete, Qt::ControlModifier);
            // A key whose button is off must not reach the handler, so the counter stays at 0.
            EXPECT_EQ(lista->novos, c.novo ? 1 : 0) << "Ins; " << c.label;
            EXPECT_EQ(lista->alteracoes, c.altera ? 1 : 0) << "Alt+Enter; " << c.label;
            EXPECT_EQ(lista->exclusoes, c.exclui ? 1 : 0) << "Ctrl+Del; " << c.label;
            lista->B_Sair->click();
        });
        ui::ShowModal(*lista);
        // Only 1 takes the right away: null and 2 both leave the flag false.
        EXPECT_EQ(lista->NO_Update, c.noUpdate.IsNull() ? false : c.noUpdate.AsInteger() == 1) << c.label;
        // Asks whether the button would show if the form did. The form is closed by now, so
        // isVisible would give false for any button and prove nothing.
        EXPECT_FALSE(lista->B_Pesquisa_Principal->isVisibleTo(lista.get())) << c.label;
    }
}

TEST_F(EntryGrid5Test, ButtonsFollowAnInsertAndADelete)
{
    // Starts the list empty, so that the first posted row is what has to switch the buttons on.
    q->ParamByName("limite").AsInteger(0);
    lista->FormShow(lista.get());
    ASSERT_TRUE(q->IsEmpty());
    EXPECT_FALSE(lista->B_Altera->isEnabled());

    // The new row stays in the open query although its code 9 is not below the limit of 0; the
    // select is not run again by the post.
    q->Append();
    q->FieldByName("codigo").AsInteger(9);
    q->FieldByName("descricao").AsString("Saco");
    q->Post();
    EXPECT_TRUE(lista->B_Altera->isEnabled()) << "after the post";
    EXPECT_TRUE(lista->B_Exclui->isEnabled());
    EXPECT_TRUE(lista->B_Print->isEnabled());
    EXPECT_TRUE(lista->Imprime1->isEnabled());

    // The posted row is still the current one, so this empties the list again.
    q->Delete();
    EXPECT_FALSE(lista->B_Altera->isEnabled()) << "after the delete of the last row";
    EXPECT_FALSE(lista->B_Exclui->isEnabled());
    EXPECT_FALSE(lista->B_Print->isEnabled());
    EXPECT_FALSE(lista->Exclui1->isEnabled());
}

TEST_F(EntryGrid5Test, AHiddenButtonKeepsItsState)
{
    // Hidden and off, with rows to come that would otherwise switch it on. B_Altera is hidden but
    // left enabled, so the two together show that a hidden button is left alone in either state.
    lista->B_Print->hide();
    lista->B_Print->setEnabled(false);
    lista->B_Altera->hide();
    lista->FormShow(lista.get());
    ASSERT_FALSE(q->IsEmpty());
    EXPECT_FALSE(lista->B_Print->isEnabled());
    // The item takes the state of the hidden button and not the one the rows would give it.
    EXPECT_FALSE(lista->Imprime1->isEnabled()) << "the item follows its button";
    EXPECT_TRUE(lista->B_Altera->isEnabled());
    EXPECT_TRUE(lista->B_Exclui->isEnabled());
}

TEST_F(EntryGrid5Test, CriteriaAreKeptBetweenUsesOfTheFilter)
{
    lista->FormShow(lista.get());
    // Confirmed: the list is filtered and the criteria are kept.
    {
        ScriptedAnswers a;
        // Runs while the click on B_Filtro below is still waiting for the dialog to close.
        a.Act([&](QDialog& d) {
            auto* f = static_cast<TF_FiltroGlobal2*>(&d);
            // The list points at its dialog only while that is open; the pointer is null again
            // after the click returns.
            EXPECT_EQ(lista->F_FiltroGlobal2, f);
            // An empty string and not "(closed)": the dialog's query is open and has no rows on
            // the first use.
            EXPECT_EQ(Criterios(*f->Q_Criterio), "");
            NovoCriterio(*f, "descricao", "IGUAL", "Fardo");
            f->B_OK->click();
        });
        lista->B_Filtro->click();
        EXPECT_EQ(a.Unanswered(), 0);
    }
    EXPECT_EQ(Codigos(), "2");
    EXPECT_EQ(lista->F_FiltroGlobal2, nullptr) << "the builder is released";
    EXPECT_EQ(Criterios(*lista->Q_Criterio_Filtro2), "descricao IGUAL Fardo");

    // The dialog shows them again; changed and cancelled, the earlier ones stay.
    {
        ScriptedAnswers a;
        a.Act([&](QDialog& d) {
            auto* f = static_cast<TF_FiltroGlobal2*>(&d);
            EXPECT_EQ(Criterios(*f->Q_Criterio), "descricao IGUAL Fardo");
            // Had this been confirmed, the list would keep two criteria; after the cancel it must
            // still hold the first one alone.
            NovoCriterio(*f, "codigo", "MAIOR", "0");
            f->B_Cancela->click();
        });
        lista->B_Filtro->click();
    }
    EXPECT_EQ(Criterios(*lista->Q_Criterio_Filtro2), "descricao IGUAL Fardo");
    EXPECT_EQ(Codigos(), "2");

    // A refused date ends the filter silently: the stored criteria stay.
    {
        ScriptedAnswers a;
        a.Act([&](QDialog& d) {
            auto* f = static_cast<TF_FiltroGlobal2*>(&d);
            // February has no 31st day, so confirming brings up a message, which the answer queued
            // below closes.
            NovoCriterio(*f, "criado", "IGUAL", "31/02/2024");
            f->B_OK->click();
        });
        a.Answer(ui::mrOk); // "Data Inválida!"
        lista->B_Filtro->click();
        // Two dialogs, the filter and the message. The size is asserted because the next check
        // reads the second entry.
        ASSERT_EQ(a.Shown().size(), 2u);
        EXPECT_EQ(a.Shown()[1].text, "Data Inválida!\n\rFormato válido : DD/MM/AAAA");
    }
    EXPECT_EQ(Criterios(*lista->Q_Criterio_Filtro2), "descricao IGUAL Fardo");
    EXPECT_EQ(lista->F_FiltroGlobal2, nullptr);

    // Closed and shown again: none.
    ScriptedAnswers fecha;
    // Leaving the screen closes the query holding the criteria, so they last only as long as the
    // list is open.
    fecha.Act([&](QDialog&) { lista->B_Sair->click(); });
    ui::ShowModal(*lista);
    EXPECT_EQ(Criterios(*lista->Q_Criterio_Filtro2), "(closed)");
    lista->FormShow(lista.get());
    ScriptedAnswers b;
    b.Act([&](QDialog& d) {
        // The second show starts with an open and empty set of criteria; Fardo from before the
        // close is gone.
        EXPECT_EQ(Criterios(*static_cast<TF_FiltroGlobal2*>(&d)->Q_Criterio), "");
        static_cast<TF_FiltroGlobal2*>(&d)->B_Cancela->click();
    });
    lista->B_Filtro->click();
    EXPECT_EQ(b.Shown().size(), 1u);
}

TEST_F(EntryGrid5Test, AFailureOfTheFilterLeavesTheStoredCriteria)
{
    lista->FormShow(lista.get());
    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        // Leaves a known criterion in store, so that the failure below has something it could
        // wrongly replace.
        NovoCriterio(*static_cast<TF_FiltroGlobal2*>(&d), "codigo", "MENOR", "3");
        static_cast<TF_FiltroGlobal2*>(&d)->B_OK->click();
    });
    lista->B_Filtro->click();
    ASSERT_EQ(Criterios(*lista->Q_Criterio_Filtro2), "codigo MENOR 3");

    // The test of the built select runs; listing the rows then fails.
    Exec("insert into public.unidade_falha values (2)");
    ScriptedAnswers b;
    b.Act([&](QDialog& d) {
        auto* f = static_cast<TF_FiltroGlobal2*>(&d);
        // The dialog opens with the stored criterion. It is replaced by one that selects row 2,
        // the row the function now refuses, so listing has to raise the database's error.
        f->Q_Criterio->First();
        f->Q_Criterio->Delete();
        NovoCriterio(*f, "descricao", "IGUAL", "Fardo");
        f->B_OK->click();
    });
    b.Answer(ui::mrOk); // the error form with the database's error
    lista->B_Filtro->click();
    ASSERT_EQ(b.Shown().size(), 2u);
    EXPECT_EQ(b.Shown()[1].form, "F_Erro");
    // The new criteria are stored only after the rows have been listed, so the ones from the last
    // successful filter remain.
    EXPECT_EQ(Criterios(*lista->Q_Criterio_Filtro2), "codigo MENOR 3");
    EXPECT_EQ(lista->F_FiltroGlobal2, nullptr) << "the builder is released";
}

TEST_F(EntryGrid5Test, TitleClickOnADataGridOrdersAscending)
{
    lista->FormShow(lista.get());
    auto clica = [&](int coluna) { emit lista->DBGrid1->horizontalHeader()->sectionClicked(coluna); };
    // The default ordering by codigo is left out here, because the first click has to remove it
    // along with anything else below its marker.
    const std::string cabeca =
        "select * from (select codigo, descricao, criado, valor, public.unidade5_confere(codigo) confere\n"
        "                 from public.unidade_teste where codigo < :limite) x\n"
        "/* Clausula WHERE */\n/* Clausula ORDER BY */\n";
    // Section 3 is valor, counted from 0 in the order of the select.
    clica(3);
    EXPECT_EQ(q->SQL.Text(), cabeca + "ORDER BY \"valor\"\n");
    EXPECT_EQ(Codigos(), "3,1,2");
    // The same title again: the data grid does not alternate, so neither the text nor the order of
    // the rows turns round.
    clica(3);
    EXPECT_EQ(Codigos(), "3,1,2") << "always ascending";
    EXPECT_EQ(q->ParamByName("limite").AsInteger(), 100);

    // Without the WHERE marker the first click writes it before the ordering.
    q->SQL.SetText("select codigo, descricao from public.unidade_teste\n");
    // Opens the new select so that the grid has its two columns before one is clicked.
    q->Open();
    clica(1);
    // Both markers are added below the statement, which is not wrapped in another select, so its
    // first line stays as written.
    EXPECT_EQ(q->SQL.Text(), "select codigo, descricao from public.unidade_teste\n/* Clausula WHERE */\n"
                             "/* Clausula ORDER BY */\nORDER BY \"descricao\"\n");
    EXPECT_EQ(Codigos(), "1,2,3");
}

TEST_F(EntryGrid5Test, TitleClickOnAViewAlternatesByTheFocusedColumn)
{
    lista->FormShow(lista.get());
    struct Caso {
        const char* label;
        ui::TcxGridTableView* visao;
    };
    for (const Caso& c : {Caso{"table view", lista->Tabela}, Caso{"banded view", lista->Bandas}}) {
        // Puts the starting text back, so that the second view does not begin with the ordering
        // the first one left.
        q->SQL.SetText(kSqlLista5);
        q->Open();
        // The section is taken from the field's position in the query. In the banded view valor is
        // the first column added, yet its section is 3, as in the table view.
        auto clica = [&](const char* coluna) {
            const int secao = q->FieldByName(coluna).Index();
            emit c.visao->horizontalHeader()->sectionClicked(secao);
        };
        clica("valor");
        EXPECT_NE(q->SQL.Text().find("/* Clausula ORDER BY */\nORDER BY \"valor\" ASC\n"), std::string::npos)
            << c.label << "\n" << q->SQL.Text();
        EXPECT_EQ(Codigos(), "3,1,2") << c.label;
        // The click moves the focus to the column, and the next click compares with it: the same
        // column turns the direction round, another one starts ascending.
        EXPECT_EQ(c.visao->FocusedColumn()->FieldName, "valor") << c.label;
        clica("valor");
        EXPECT_EQ(Codigos(), "2,1,3") << "second click descends; " << c.label;
        clica("valor");
        EXPECT_EQ(Codigos(), "3,1,2") << "third ascends again; " << c.label;
        // Although valor was last ascending, descricao does not begin with DESC, because it was
        // not the focused column.
        clica("descricao");
        EXPECT_EQ(Codigos(), "1,2,3") << "another title ascends; " << c.label;
        // The former ordering is replaced and does not stay as a first or second sort key.
        EXPECT_EQ(q->SQL.Text().find("ORDER BY \"valor\""), std::string::npos) << "one ordering; " << c.label;
    }
}

TEST_F(EntryGrid5Test, EnterMovesAlongTheGridOrToTheNextControl)
{
    auto* edit = new QLineEdit(lista->Cliente);
    lista->Cliente->layout()->addWidget(edit);
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        lista->DBGrid1->setFocus();
        // Starts at the last column, so that the first Enter shows the wrap to column 0 and the
        // second an ordinary step to 1.
        lista->DBGrid1->SetSelectedIndex(lista->DBGrid1->ColumnCount() - 1);
        // Passed by reference, so the handler can consume it. The two calls on the grid use the
        // same variable, so the second works only if the first left 13 in it; on the edit it is
        // set to 0.
        char16_t k = 13;
        lista->FormKeyPress(lista.get(), k);
        EXPECT_EQ(lista->DBGrid1->SelectedIndex(), 0) << "after the last column, the first";
        lista->FormKeyPress(lista.get(), k);
        EXPECT_EQ(lista->DBGrid1->SelectedIndex(), 1);
        edit->setFocus();
        lista->FormKeyPress(lista.get(), k);
        EXPECT_EQ(k, 0) << "consumed";
        EXPECT_NE(lista->focusWidget(), edit);
        // Without key preview an Enter the grid passes on is not the form's.
        lista->DBGrid1->setFocus();
        const int antes = lista->DBGrid1->SelectedIndex();
        // This time a real key event goes through the grid and not straight to the handler, and
        // neither the column nor the focus moves.
        teste::Tecla(lista->DBGrid1, Qt::Key_Return, Qt::NoModifier, "\r");
        EXPECT_EQ(lista->DBGrid1->SelectedIndex(), antes);
        EXPECT_EQ(lista->focusWidget(), lista->DBGrid1);
        lista->B_Sair->click();
    });
    ui::ShowModal(*lista);
}

TEST_F(EntryGrid5Test, LocateWritesThePendingEditFirst)
{
    // An edit bound to the list's query, so that there can be typed text that has not reached the
    // field yet.
    auto* edDescricao = new ui::TDBEdit(lista->Cliente);
    edDescricao->setObjectName("edDescricao");
    lista->Cliente->layout()->addWidget(edDescricao);
    edDescricao->SetDataSource(lista->DS_MainTable);
    edDescricao->SetDataField("descricao");
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        edDescricao->setFocus();
        edDescricao->setText("Bolsa");
        // Setting text from code clears the modified flag and does not emit textEdited. Both are
        // supplied by hand to make it look typed; otherwise there would be no pending edit to
        // write.
        edDescricao->setModified(true);
        emit edDescricao->textEdited("Bolsa");
        lista->B_Localiza->click();
        EXPECT_EQ(q->FieldByName("descricao").AsString(), "Bolsa");
        // The form gives up its active control, which is what makes the bound edit hand its text
        // to the field.
        EXPECT_EQ(lista->ActiveControl(), nullptr);
        // Drops the edit before the screen closes; this list has no update statement of its own
        // with which to post it.
        q->Cancel();
        lista->B_Sair->click();
    });
    ui::ShowModal(*lista);
    // The edit lives until the form goes, so it is taken off the data source while both still
    // exist.
    edDescricao->SetDataSource(nullptr);
}

TEST_F(EntryGrid5Test, PrintBuildsTheReportOfEachSource)
{
    // Together with the fixed clock this makes the printed page repeatable: no company data and no
    // current time can change what is compared with the stored page.
    Exec("delete from zepra_fis.empresa");
    rtl::SetClockForTesting(rtl::EncodeDate(2026, 1, 2) + rtl::EncodeTime(3, 4, 5, 0));
    lista->FormShow(lista.get());
    struct Caso {
        const char* label;
        bool grade, tabela, bandas;
        bool paisagem;
        std::vector<std::string> titulos, dados;
        const char* golden; // nullptr: no page compared
    };
    // Each column starts 10 after the end of the one before: 1+60 is followed by 71, and 71+700 by
    // 781. With the wide description the last column would end at 1011, which turns the page to
    // landscape. Alignment follows the field in a data grid, while a view sets its columns right,
    // texts included.
    const Caso casos[] = {
        {"data grid: every column, hidden included; numbers right", true, true, true, false,
         {"1+100 codigo right", "111+100 descricao left", "221+100 criado left", "331+100 valor right",
          "441+100 confere right"},
         {"1+100 codigo right", "111+100 descricao left", "221+100 criado left", "331+100 valor right",
          "441+100 confere right"},
         nullptr},
        {"table view: hidden column too, texts right; turns to landscape", false, true, true, true,
         {"1+60 Código right", "71+700 Descrição right", "781+140 Criado em right", "931+80 Valor right"},
         {"1+60 codigo right", "71+700 descricao right", "781+140 criado right", "931+80 valor right"},
         "listagem5_visao.txt"},
        {"banded view: visible columns only, band by band", false, false, true, false,
         {"1+60 Código right", "71+300 Descrição right", "381+80 Valor right"},
         {"1+60 codigo right", "71+300 descricao right", "381+80 valor right"}, nullptr},
    };
    for (const Caso& c : casos) {
        // Grid, table view and banded view are tried in this order, so each case clears the
        // sources that would win over the one it tests.
        lista->Grid = c.grade ? lista->DBGrid1 : nullptr;
        lista->cxGridTV = c.tabela ? lista->Tabela : nullptr;
        lista->cxGridBandTV = c.bandas ? lista->Bandas : nullptr;
        // Sets the width in each case, so that the 700 of the landscape case does not carry over.
        lista->Tabela->Column(1).Width = c.paisagem ? 700 : 300;
        lista->Tabela->ColumnsChanged();
        // The columns come from the open query, so this has to follow the show. Equal widths keep
        // the expected positions independent of the screen's font.
        for (int i = 0; i < lista->DBGrid1->ColumnCount(); ++i)
            lista->DBGrid1->setColumnWidth(i, 100);
        // Hides criado in the data grid; the first case still expects it at 221 with its full
        // width.
        lista->DBGrid1->setColumnHidden(2, true);
        ScriptedAnswers a;
        a.Act([&](QDialog& d) {
            EXPECT_EQ(d.objectName().toStdString(), "ReportPreview") << c.label;
            TF_Listagem5* r = RelatorioAberto();
            // Inside the lambda an assertion leaves only the lambda, which is enough to keep the
            // null pointer from being used below.
            ASSERT_NE(r, nullptr) << c.label;
            EXPECT_EQ(r->DataSet, q) << c.label;
            EXPECT_EQ(r->QRLabel1->Caption, "Listagem Unidades") << c.label;
            EXPECT_EQ(r->Orientation(), c.paisagem ? report::poLandscape : report::poPortrait) << c.label;
            EXPECT_EQ(Itens(*r->ColumnHeaderBand1), c.titulos) << c.label;
            EXPECT_EQ(Itens(*r->DetailBand1), c.dados) << c.label;
            // The item near the right edge moves along with the wider page, by 328 in landscape.
            EXPECT_EQ(r->QRSysData2->Left, c.paisagem ? 672 + 328 : 672) << c.label;
            if (c.golden) {
                EXPECT_TRUE(golden::TextMatches(report::Dump(r->Prepare()), std::string("forms/") + c.golden)) << c.label;
            }
        });
        lista->B_Print->click();
        EXPECT_EQ(a.Shown().size(), 1u) << c.label;
        EXPECT_EQ(RelatorioAberto(), nullptr) << "freed when the preview closes; " << c.label;
    }

    lista->Grid = nullptr;
    lista->cxGridTV = nullptr;
    lista->cxGridBandTV = nullptr;
    ScriptedAnswers nada;
    lista->B_Print->click();
    EXPECT_TRUE(nada.Shown().empty()) << "nothing to print from";
}

TEST_F(EntryGrid5Test, AnEmptyListPrintsTheFrameOnly)
{
    Exec("delete from zepra_fis.empresa");
    rtl::SetClockForTesting(rtl::EncodeDate(2026, 1, 2) + rtl::EncodeTime(3, 4, 5, 0));
    q->ParamByName("limite").AsInteger(0);
    lista->FormShow(lista.get());
    // Built directly and not through B_Print, which is off for a list without rows.
    TF_Listagem5 r;
    r.CriaRelatorio(lista->Tabela);
    const std::vector<report::TPage> paginas = r.Prepare();
    // Without any row there is still one page, carrying the title and the date of issue.
    ASSERT_EQ(paginas.size(), 1u);
    EXPECT_EQ(r.Title, "Visualização");
    EXPECT_NE(report::Dump(paginas).find("Emissão:"), std::string::npos);
}

TEST_F(EntryGrid5Test, LanguagesSwitchTheTexts)
{
    struct Caso {
        const char* label;
        int lingua;
        // In the order in which the buttons are gathered below. B_Pesquisa_Principal has the same
        // text in the three languages.
        std::vector<std::string> textos; // Novo Altera Exclui Localiza Pesquisa Filtro Imprime Sair
        const char* titulo;
        const char* botaoSim;
    };
    const Caso casos[] = {
        {"Spanish", 2, {"&Nuevo", "&Edita", "&Borra", "En&contra", "&Pesquisa", "&Filtro", "&Imprime", "&Salir"},
         "Listado Unidades", "&Si"},
        {"English", 3, {"&New", "&Edit", "&Delete", "&Find", "&Pesquisa", "&Filter", "&Print", "E&xit"},
         "Report Unidades", "&Yes"},
        {"back to Portuguese", 1,
         {"&Novo", "&Altera", "&Exclui", "&Localiza", "&Pesquisa", "&Filtro", "&Imprime", "&Sair"},
         "Listagem Unidades", "&Sim"},
    };
    lista->FormShow(lista.get());
    for (const Caso& c : casos) {
        // The form is already open, so this checks that its texts change in place and not just
        // when it is created.
        DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(c.lingua);
        std::vector<std::string> textos;
        for (ui::TSpeedButton* b : {lista->B_Novo, lista->B_Altera, lista->B_Exclui, lista->B_Localiza,
                                    lista->B_Pesquisa_Principal, lista->B_Filtro, lista->B_Print, lista->B_Sair})
            textos.push_back(b->text().toStdString());
        EXPECT_EQ(textos, c.textos) << c.label;
        std::vector<std::string> itens;
        for (QAction* a : {lista->Novo1, lista->Altera1, lista->Exclui1, lista->Filtro1, lista->Imprime1, lista->Sair1})
            itens.push_back(a->text().toStdString());
        // The menu items gathered leave out Localiza and Pesquisa, which are at 3 and 4 in the
        // list of texts.
        EXPECT_EQ(itens, (std::vector<std::string>{c.textos[0], c.textos[1], c.textos[2], c.textos[5], c.textos[6],
                                                   c.textos[7]}))
            << c.label;
        EXPECT_EQ(lista->windowTitle().toStdString(), "Unidades") << "the descendant's caption stays; " << c.label;
        {
            ScriptedAnswers pergunta;
            // Guard runs the question on behalf of the list, so the box takes the list's language.
            // No answer is queued, as only the recorded button texts matter.
            ui::Guard(lista.get(), [] { ui::MessageDlg("Confirma?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}); });
            ASSERT_EQ(pergunta.Shown().size(), 1u);
            EXPECT_EQ(pergunta.Shown()[0].buttons.at(0), c.botaoSim) << "a box the list asks; " << c.label;
        }
        ScriptedAnswers a;
        // The title is translated when the report is built, so it has to be read while the preview
        // is open.
        a.Act([&](QDialog&) { EXPECT_EQ(RelatorioAberto()->QRLabel1->Caption, c.titulo) << c.label; });
        lista->B_Print->click();
    }

    // The base's own caption follows the language; English has none of its own.
    lista->setWindowTitle("EntryGrid5");
    // A plain base form, created while Portuguese is active after the last case; the list cannot
    // show this because its own caption is left alone.
    std::unique_ptr<TF_EntryGrid5> base(ui::CreateForm<TF_EntryGrid5>());
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(3);
    EXPECT_EQ(base->windowTitle().toStdString(), "EntryGrid5");
    EXPECT_EQ(base->B_Novo->toolTip().toStdString(), "Cria um novo registro") << "hints stay Portuguese";
    // A caption the descendant changed is its own in every language.
    base->B_Sair->setText("&Fecha");
    // The button keeps the caption it was given, while the menu item of the same action, which
    // nobody changed, goes on to Spanish.
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(2);
    EXPECT_EQ(base->B_Sair->text().toStdString(), "&Fecha");
    EXPECT_EQ(base->Sair1->text().toStdString(), "&Salir");
}

// A box follows the screen that asks it: once the translated list has asked
// in English, a screen without a translator still asks in Portuguese, and the
// list goes on asking in English.
TEST_F(EntryGrid5Test, APortugueseScreenAsksInPortugueseAfterATranslatedOne)
{
    lista->FormShow(lista.get());
    DataModule_Library->siLangDispatcher_Main.SetActiveLanguage(3);
    const auto pergunta = [] { ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}); };
    // The third argument names the screen on whose behalf the question is asked. The handler the
    // button already had runs too, but shows no box here: the three clicks show three boxes in
    // all.
    ui::Connect(lista->B_Exclui, &QToolButton::clicked, lista.get(), pergunta);
    ui::TForm tela;
    tela.setWindowTitle("Tela só em português");
    // Owned by the form above it, which deletes it at the end of the test.
    auto* botao = new QPushButton("&Exclui", &tela);
    ui::Connect(botao, &QPushButton::clicked, &tela, pergunta);

    ScriptedAnswers answers;
    answers.Answer(ui::mrNo).Answer(ui::mrNo).Answer(ui::mrNo);
    // The order matters: the Portuguese box in between shows that the first box left nothing
    // behind, and the third click that the Portuguese box did not reset the language of the list.
    lista->B_Exclui->click();
    botao->click();
    lista->B_Exclui->click();
    ASSERT_EQ(answers.Shown().size(), 3u);
    const std::vector<std::string> ingles = {"&Yes", "&No"}, portugues = {"&Sim", "&Não"};
    EXPECT_EQ(answers.Shown()[0].buttons, ingles);
    EXPECT_EQ(answers.Shown()[0].caption, "Confirm");
    EXPECT_EQ(answers.Shown()[1].buttons, portugues);
    EXPECT_EQ(answers.Shown()[1].caption, "Confirmação");
    EXPECT_EQ(answers.Shown()[2].buttons, ingles);
}

} // namespace
