/*
 * Runs a caller's select in a search dialog and returns a field of the chosen row, and also holds
 * the SQL text helpers for markers and column sorting. The caller sets Query's text and then calls
 * Open, which adds the markers, shows the form and copies the current row into Results before the
 * query is closed. While the form is up, the search button rebinds the WordSearch parameter and
 * reopens Query, and a click on a column title rewrites its ORDER BY. Rewriting the text puts the
 * parameters at risk, so they are copied before and given back after.
 */
#include "forms/C_PesquisaGlobal.h"

#include "forms/Ampulheta.h"
#include "forms/PesquisaComum.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

TF_PesquisaGlobal* F_PesquisaGlobal = nullptr;

namespace {
// The constant exists so that the registration runs during static initialisation. F_PesquisaGlobal
// is set by the first function given here, and cleared by the form's destructor.
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal, "F_PesquisaGlobal",
    [](QObject* owner) { F_PesquisaGlobal = ui::CreateForm<TF_PesquisaGlobal>(owner); },
    [] { quarion::Libera(F_PesquisaGlobal); }});

// The trailing comments are part of what the sort functions search for when they choose the next
// direction, so text and spacing must stay the same for writing and searching.
const char* const kAsc = " ASC /* ORDER ASC */";
const char* const kDesc = " DESC /* ORDER DESC */";

bool Contem(const std::string& texto, const std::string& trecho) { return texto.find(trecho) != std::string::npos; }

// Removes at most one line end: "X\r\n" becomes "X", while "X\n\n" keeps its first break.
std::string SemQuebraFinal(std::string s)
{
    if (!s.empty() && s.back() == '\n') s.pop_back();
    if (!s.empty() && s.back() == '\r') s.pop_back();
    return s;
}

// Names, types and values of a query's parameters, to survive a new text.
struct TCopiaParametros {
    struct Item {
        std::string nome;
        db::TFieldType tipo;
        rtl::Variant valor;
    };
    std::vector<Item> itens;

    explicit TCopiaParametros(const db::TQuery& q)
    {
        for (int i = 0; i < q.Params.Count(); ++i)
            itens.push_back({q.Params[i].Name(), q.Params[i].DataType(), q.Params[i].Value()});
    }
    // Matches by name, so parameters missing from the new text are skipped and ones new to it are
    // left untouched.
    void Devolve(db::TQuery& q) const
    {
        for (const Item& i : itens)
            if (db::TParam* p = q.Params.FindParam(i.nome)) {
                p->DataType(i.tipo);
                p->Value(i.valor);
            }
    }
};

} // namespace

// Searches from the end, so a marker of the outer select wins over one in a subselect before it.
// Returns -1 when no line has the text; the index is signed so that the loop can end below zero.
int UltimaLinhaCom(const std::vector<std::string>& linhas, const std::string& texto)
{
    for (int i = int(linhas.size()) - 1; i >= 0; --i)
        if (linhas[std::size_t(i)].find(texto) != std::string::npos) return i;
    return -1;
}

// Doubles inner quotes so the name stays a single SQL identifier: A"B becomes "A""B".
std::string CampoCitado(const std::string& nome)
{
    return "\"" + rtl::StringReplace(nome, "\"", "\"\"", rtl::rfReplaceAll) + "\"";
}

std::string OrdenaNaMarca(const std::string& sql, const std::string& campoCitado)
{
    // Decided from the old text, before the ordering is cut off. The first click on a column gives
    // ASC, the next finds that and gives DESC, and a third gives ASC again.
    const std::string direcao = Contem(sql, "ORDER BY " + campoCitado + kAsc) ? kDesc : kAsc;
    const std::size_t marca = sql.find(kClausulaOrderBy);
    // With the marker, all that follows it is replaced. Without it, the whole select becomes a
    // subquery, so an ordering can be added whatever the select contains.
    std::string texto = marca != std::string::npos ? sql.substr(0, marca) : "SELECT * FROM (" + sql + ") X";
    if (!texto.empty() && texto.back() != '\n') texto += '\n';
    return texto + kClausulaOrderBy + "\n" + "ORDER BY " + campoCitado + direcao + "\n";
}

std::string OrdenacaoPorColuna(const std::string& sql, const std::string& campo)
{
    const std::string citado = CampoCitado(campo);
    if (Contem(sql, kClausulaOrderBy)) return OrdenaNaMarca(sql, citado);

    // Plain substring searches: the first occurrence counts wherever it stands.
    const std::string minusculo = rtl::LowerCase(sql);
    // Positions found in the lower-case copy are used on sql itself, so LowerCase must keep the
    // length of the text.
    const std::size_t onde = minusculo.find("where");
    const std::size_t ordem = minusculo.find("order by");
    const std::size_t fim = SemQuebraFinal(sql).size();
    // Yields empty text when the range is empty or reversed, as when "order by" stands before
    // "where".
    auto trecho = [&](std::size_t de, std::size_t ate) {
        return de < ate && de <= sql.size() ? sql.substr(de, ate - de) : std::string();
    };

    std::string cabeca = sql;
    if (onde != std::string::npos) cabeca = sql.substr(0, onde);
    else if (ordem != std::string::npos) cabeca = sql.substr(0, ordem);
    std::string condicao;
    // The 6 skips "where" and one separator, and the 9 below does the same for "order by". In
    // select * from T where A = 1 order by B, "where" is at 16 and "order by" at 28, so the
    // condition is taken from 22 up to 28.
    if (onde != std::string::npos) condicao = trecho(onde + 6, ordem != std::string::npos ? ordem : fim);
    std::string ordenacao;
    if (ordem != std::string::npos) ordenacao = trecho(ordem + 9, fim);

    std::string novo = cabeca;
    if (!rtl::Trim(condicao).empty()) novo += " where " + rtl::Trim(condicao);
    const std::string direcao = Contem(sql, " order by " + citado + kAsc) ? kDesc : kAsc;
    if (ordenacao != citado) novo += " order by " + citado + direcao;
    return novo;
}

// Sorts by rewriting the query's text and reopening it. If that fails, the old text and parameters
// are put back and reopened before Abort, so the grid is not left on a broken statement.
void OrdenaGridPorColuna(ui::TDataGridView& grid, ui::TColumn& column)
{
    TAmpulheta ampulheta;
    db::TQuery* q = grid.DataSource() ? grid.DataSource()->DataSet() : nullptr;
    if (!q) return;
    // The column goes with the grid's columns once the query reopens.
    const std::string campo = column.FieldName;
    const std::string antigo = q->SQL.Text();
    const TCopiaParametros parametros(*q);
    q->SQL.SetText(OrdenacaoPorColuna(antigo, campo));
    parametros.Devolve(*q);
    try {
        q->Close();
        q->Open();
    } catch (const std::exception&) {
        ui::MessageDlg("Erro no filtro!", ui::mtError, {ui::mbOK});
        q->SQL.SetText(antigo);
        parametros.Devolve(*q);
        q->Close();
        q->Open();
        rtl::Abort();
    }
}

// --- the dialog --------------------------------------------------------------------

TF_PesquisaGlobal::TF_PesquisaGlobal(QObject* owner)
    : query_(std::make_unique<db::TQuery>("Data_Base"))
{
    IniciaDialogoPesquisa(*this, "F_PesquisaGlobal", 560, 420, owner);
    Query = query_.get();

    TBarraFerramentas b = MontaBarraPesquisa(*this);
    const TAreaPesquisa area = MontaAreaPesquisa(*b.Cliente, Panel1);
    Label1 = Nomeado(new QLabel("Modo de Pesquisa:", Panel1), "Label1");
    RadioButton1 = Nomeado(new QRadioButton("Conteúdo", Panel1), "RadioButton1");
    RadioButton1->setChecked(true);
    RadioButton2 = Nomeado(new QRadioButton("Iniciado por", Panel1), "RadioButton2");
    RadioButton3 = Nomeado(new QRadioButton("Finalizado por", Panel1), "RadioButton3");
    Word_Search = Nomeado(new ui::TEdit(Panel1), "Word_Search");
    B_Pesquisa = Nomeado(new QPushButton("&Pesquisar", Panel1), "B_Pesquisa");
    // In a Qt dialog an autoDefault button can be pressed by Enter, which here is assigned through
    // the menus below.
    B_Pesquisa->setAutoDefault(false);
    Word_Search->setMinimumWidth(kLarguraBusca);
    for (QWidget* w : std::vector<QWidget*>{Label1, RadioButton1, RadioButton2, RadioButton3, Word_Search, B_Pesquisa})
        area.busca->addWidget(w, w == Word_Search ? 1 : 0);
    MontaGradePesquisa(*this, b.Cliente, *area.cliente);
    // Here F3, Enter and Esc belong to the grid, Enter on the panel to the search.
    Pesquisar2 = MontaMenusPesquisa(*this, "&Pesquisar", DBGrid1, "Pesquisar2", "&Localizar", Panel1);

    LigaPesquisa(*this, B_Pesquisa, &TF_PesquisaGlobal::B_PesquisaClick, Pesquisar2,
                 &TF_PesquisaGlobal::Pesquisar2Click);
    LigaGradePesquisa(*this);
}

// The global is cleared only when it points to this form, as other instances may exist. The grid
// is dealt with here because query_ is destroyed right after this body.
TF_PesquisaGlobal::~TF_PesquisaGlobal()
{
    if (F_PesquisaGlobal == this) F_PesquisaGlobal = nullptr;
    SoltaGradePesquisa(*DataSource1, *DBGrid1);
}

rtl::Variant TF_PesquisaGlobal::Open()
{
    // The markers around the caller's select, once per select it writes.
    if (!Contem(Query->SQL.Text(), kClausulaOrderBy)) {
        const TCopiaParametros parametros(*Query);
        Query->SQL = SelectEntreMarcas(Query->SQL.Lines());
        parametros.Devolve(*Query);
    }
    // Declared before the form is shown, so its destructor runs on both returns below, after the
    // row has been copied.
    const TFechaAoSair fecha(*Query);

    if (ui::ShowModal(*this) != ui::mrOk || !Query->Active()) return {};
    // The values are copied out so that GetResults still works once Query is closed. On cancel,
    // Results keeps what it held before.
    Results.assign(std::size_t(Query->FieldCount()), rtl::Variant());
    for (int i = 0; i < Query->FieldCount(); ++i)
        Results[std::size_t(i)] = Query->Fields[i].AsVariant();
    return GetResults(ResultField);
}

// Counts from 1: index 1 is the first column, Results[0].
rtl::Variant TF_PesquisaGlobal::GetResults(int index) const
{
    return Results[db::CheckIndex(index - 1, int(Results.size()))];
}

// With silva typed, the modes bind %SILVA%, SILVA% or %SILVA. Empty text leaves only wildcards.
// The select must have a WordSearch parameter and compare it with upper-case text.
void TF_PesquisaGlobal::DefineParametro()
{
    const std::string texto = rtl::AnsiUpperCase(rtl::Trim(Word_Search->text().toStdString()));
    std::string valor = "%" + texto + "%";
    if (RadioButton2->isChecked()) valor = texto + "%";
    else if (RadioButton3->isChecked()) valor = "%" + texto;
    Query->ParamByName("WordSearch").AsString(valor);
}

void TF_PesquisaGlobal::FormShow(QObject*)
{
    OfereceBusca(*this, WordSearch);
    Word_Search->clear();
    // Without a search word the parameter is not bound, since the select need not have one, and
    // the focus goes straight to the grid.
    if (WordSearch) {
        Word_Search->setFocus(Qt::OtherFocusReason);
        DefineParametro();
    } else {
        DBGrid1->setFocus(Qt::OtherFocusReason);
    }
    Query->Close();
    Query->Open();
}

void TF_PesquisaGlobal::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal::B_PesquisaClick(QObject*)
{
    DefineParametro();
    Query->Close();
    Query->Open();
}

// Moves on to the grid after searching, so the keyboard can pick a row at once.
void TF_PesquisaGlobal::Pesquisar2Click(QObject* Sender)
{
    B_PesquisaClick(Sender);
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal::DBGrid1TitleClick(ui::TColumn& Column) { OrdenaGridPorColuna(*DBGrid1, Column); }
