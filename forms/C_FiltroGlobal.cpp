/*
 * Builds a filtered and ordered version of a list's select and gives it back as text, together
 * with the parameter rows to bind to it. Filtro loads the list query's parameters and columns into
 * the dialog, then either shows it or, when Oculto is set, goes straight to B_OKClick. The buttons
 * only edit the text in MemoWhere and the rows of ListFieldOrderSelect, and both outlive a call.
 * B_OKClick turns these into SQL around SQL_MAINTABLE, tries it on Query1 and fills ResultCommand
 * and ParametersValues. SQL_MAINTABLE and CONDICAO_EXTRA must therefore be set before Filtro runs.
 */
#include "forms/C_FiltroGlobal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

#include "forms/CondicaoLivre.h"
#include "frame/C_Global_Form5.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/InputBox.h"

namespace {

// The leading blank is part of the suffix, and the suffix is 5 characters long: the places that
// strip it cut exactly 5.
const char* const kDesc = " desc";

bool TerminaEm(const std::string& s, const std::string& fim)
{
    // The size test comes first because the subtraction is unsigned and would wrap around for a
    // text shorter than the ending.
    return s.size() >= fim.size() && s.compare(s.size() - fim.size(), fim.size(), fim) == 0;
}

bool MesmoTexto(const std::string& a, const std::string& b) { return rtl::UpperCase(a) == rtl::UpperCase(b); }

// A text as the condition writes it: in apostrophes, each one inside doubled.
std::string Citado(const std::string& valor)
{
    // D'Avila becomes 'D''Avila', and an empty value becomes ''.
    return "'" + rtl::StringReplace(valor, "'", "''", rtl::rfReplaceAll) + "'";
}

// Only shows the message. Callers put the parameter rows back before calling it and abort
// afterwards.
void MensagemErroFiltro(const std::string& terceiraLinha)
{
    ui::MessageDlg("Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n" + terceiraLinha,
                   ui::mtError, {ui::mbOK});
}

// Returns the rows from top to bottom. For the chosen ordering this is also the order of the sort
// keys.
std::vector<std::string> Itens(const QListWidget& lista)
{
    std::vector<std::string> out;
    for (int i = 0; i < lista.count(); ++i)
        out.push_back(lista.item(i)->text().toStdString());
    return out;
}

} // namespace

std::string CommaText(const std::vector<std::string>& items)
{
    // Example: the items a, b c and an empty one give a,"b c","" as text.
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const std::string& item = items[i];
        // An empty item is quoted so that a list holding one empty item differs from an empty
        // list, which gives an empty text.
        bool citar = item.empty();
        // The cast matters where char is signed: bytes of accented UTF-8 letters would be negative
        // and count as blanks.
        for (char c : item)
            if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') citar = true;
        if (i > 0) out += ',';
        out += citar ? "\"" + rtl::StringReplace(item, "\"", "\"\"", rtl::rfReplaceAll) + "\"" : item;
    }
    return out;
}

// Reads back what CommaText writes. Each turn of the loop starts on a non-blank character and
// takes an item, a comma or both, so it always advances.
std::vector<std::string> CommaTextItems(const std::string& text)
{
    std::vector<std::string> out;
    std::size_t i = 0;
    auto branco = [&] {
        while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    };
    branco();
    while (i < text.size()) {
        std::string item;
        if (text[i] == '"') {
            // Inside quotes, a doubled quote stands for one quote and a single one ends the item.
            // Without a closing quote the item runs to the end of the text.
            for (++i; i < text.size(); ++i) {
                if (text[i] == '"') {
                    if (i + 1 < text.size() && text[i + 1] == '"') {
                        item += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                item += text[i];
            }
        } else {
            while (i < text.size() && text[i] != ',' && static_cast<unsigned char>(text[i]) > ' ') item += text[i++];
        }
        // The item is kept even when empty, so a comma with nothing before it counts: ",a" gives
        // an empty item and then a.
        out.push_back(item);
        branco();
        if (i < text.size() && text[i] == ',') {
            ++i;
            branco();
            // A comma at the end announces one more item that the loop would not reach: "a," gives
            // a and an empty item.
            if (i >= text.size()) out.emplace_back();
        }
    }
    return out;
}

std::string AjustaClassificacao(const std::vector<std::string>& entradas)
{
    std::string out;
    for (std::size_t i = 0; i < entradas.size(); ++i) {
        std::string e = entradas[i];
        // Only entries with a blank need work. NOME passes as it is, NOME desc becomes "NOME"
        // desc, and DATA VENDA becomes "DATA VENDA". Keeping desc outside the quotes leaves it a
        // keyword instead of part of the column name.
        if (e.find(' ') != std::string::npos) {
            if (TerminaEm(e, kDesc)) e = "\"" + e.substr(0, e.size() - 5) + "\"" + kDesc;
            else e = "\"" + e + "\"";
        }
        if (i > 0) out += ",";
        out += e;
    }
    return out;
}

// --- the dialog --------------------------------------------------------------------

TF_FiltroGlobal::TF_FiltroGlobal(QWidget* parent)
    : ui::TForm(parent), query1_(std::make_unique<db::TQuery>("Data_Base"))
{
    setObjectName("F_FiltroGlobal");
    setWindowTitle("Filtro");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // Query1 is a plain pointer to the query that query1_ owns; it must not be deleted through
    // this member.
    Query1 = query1_.get();

    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_OK = b.Botao("B_OK", "&OK", 76, 25);
    B_Cancela = b.Botao("B_Cancela", "&Cancela", 76, 25);

    auto* cliente = new QVBoxLayout(b.Cliente);
    PageControl1 = new QTabWidget(b.Cliente);
    PageControl1->setObjectName("PageControl1");
    cliente->addWidget(PageControl1);

    // Page "Critério de Seleção".
    TabSheet1 = new QWidget(PageControl1);
    TabSheet1->setObjectName("TabSheet1");
    PageControl1->addTab(TabSheet1, "Critério de Seleção");
    auto* criterio = new QHBoxLayout(TabSheet1);
    auto* campos = new QVBoxLayout;
    campos->addWidget(new QLabel("Campos disponíveis", TabSheet1));
    ListFieldWhere = new QListWidget(TabSheet1);
    ListFieldWhere->setObjectName("ListFieldWhere");
    // The list sorts itself, so a row number here does not match the field's position in the
    // query. Columns are looked up by their text.
    ListFieldWhere->setSortingEnabled(true);
    campos->addWidget(ListFieldWhere);
    criterio->addLayout(campos);
    auto* memo = new QVBoxLayout;
    memo->addWidget(new QLabel("Critério", TabSheet1));
    MemoWhere = new ui::TMemo(TabSheet1);
    MemoWhere->setObjectName("MemoWhere");
    memo->addWidget(MemoWhere);
    auto* memoBotoes = new QHBoxLayout;
    SpeedButton1 = new ui::TSpeedButton("&Limpar", TabSheet1);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton2 = new ui::TSpeedButton("&Restaurar", TabSheet1);
    SpeedButton2->setObjectName("SpeedButton2");
    memoBotoes->addWidget(SpeedButton1);
    memoBotoes->addWidget(SpeedButton2);
    memoBotoes->addStretch();
    memo->addLayout(memoBotoes);
    criterio->addLayout(memo, 1);

    GroupBox1 = new QGroupBox("Operadores", TabSheet1);
    GroupBox1->setObjectName("GroupBox1");
    auto* operadores = new QGridLayout(GroupBox1);
    // Makes one operator button in the grid. largura is the number of columns it spans, and an
    // empty dica leaves the button without a tooltip.
    auto botao = [&](const char* nome, const char* caption, const char* dica, int linha, int coluna, int largura = 1) {
        auto* s = new ui::TSpeedButton(QString::fromUtf8(caption), GroupBox1);
        s->setObjectName(nome);
        if (*dica) s->setToolTip(QString::fromUtf8(dica));
        operadores->addWidget(s, linha, coluna, 1, largura);
        return s;
    };
    SpeedButton3 = botao("SpeedButton3", "=", "Igual", 0, 0);
    SpeedButton6 = botao("SpeedButton6", "<>", "Diferente", 0, 1);
    SpeedButton14 = botao("SpeedButton14", "<", "Menor", 1, 0);
    SpeedButton16 = botao("SpeedButton16", ">", "Maior", 1, 1);
    SpeedButton13 = botao("SpeedButton13", "<=", "Menor ou Igual", 2, 0);
    SpeedButton15 = botao("SpeedButton15", ">=", "Maior ou Igual", 2, 1);
    SpeedButton7 = botao("SpeedButton7", "Iniciado por", "", 3, 0, 2);
    SpeedButton11 = botao("SpeedButton11", "Contendo", "", 4, 0, 2);
    SpeedButton10 = botao("SpeedButton10", "Finalizado por", "", 5, 0, 2);
    SpeedButton12 = botao("SpeedButton12", "Período", "", 6, 0, 2);
    SpeedButton9 = botao("SpeedButton9", "E", "", 7, 0);
    SpeedButton8 = botao("SpeedButton8", "OU", "", 7, 1);
    SpeedButton4 = botao("SpeedButton4", "(", "Abre Parênteses", 8, 0);
    SpeedButton5 = botao("SpeedButton5", ")", "Fecha Parênteses", 8, 1);
    criterio->addWidget(GroupBox1);

    // Page "Classificação".
    TabSheet2 = new QWidget(PageControl1);
    TabSheet2->setObjectName("TabSheet2");
    PageControl1->addTab(TabSheet2, "Classificação");
    auto* classificacao = new QHBoxLayout(TabSheet2);
    auto* disponiveis = new QVBoxLayout;
    disponiveis->addWidget(new QLabel("Campos disponíveis", TabSheet2));
    ListFieldOrder = new QListWidget(TabSheet2);
    ListFieldOrder->setObjectName("ListFieldOrder");
    // Sorting also puts a column taken out of the chosen ordering back in its alphabetical place.
    ListFieldOrder->setSortingEnabled(true);
    disponiveis->addWidget(ListFieldOrder);
    classificacao->addLayout(disponiveis);
    auto* meio = new QVBoxLayout;
    meio->addStretch();
    B_adiciona = new QPushButton("&Adiciona >>", TabSheet2);
    B_adiciona->setObjectName("B_adiciona");
    B_Remove = new QPushButton("<< &Remove", TabSheet2);
    B_Remove->setObjectName("B_Remove");
    ckDesc = new QCheckBox("Decrescente", TabSheet2);
    ckDesc->setObjectName("ckDesc");
    for (QWidget* w : std::vector<QWidget*>{B_adiciona, B_Remove, ckDesc})
        meio->addWidget(w);
    meio->addStretch();
    classificacao->addLayout(meio);
    auto* escolhidos = new QVBoxLayout;
    escolhidos->addWidget(new QLabel("Classificar por", TabSheet2));
    // Left unsorted on purpose of the result: the order in which columns were added is the order
    // of the sort keys.
    ListFieldOrderSelect = new QListWidget(TabSheet2);
    ListFieldOrderSelect->setObjectName("ListFieldOrderSelect");
    escolhidos->addWidget(ListFieldOrderSelect);
    classificacao->addLayout(escolhidos);

    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { MemoWhere->SetText(""); });
    // Goes back to the text the memo held when Filtro was last called, not to the text before the
    // latest insertion.
    ui::Connect(SpeedButton2, &QToolButton::clicked, this, [this] { MemoWhere->SetText(StrWhere); });
    const std::pair<ui::TSpeedButton*, std::pair<const char*, const char*>> comparacoes[] = {
        {SpeedButton3, {"Valor igual a", "="}},     {SpeedButton6, {"Diferente de", "<>"}},
        {SpeedButton14, {"Menor que", "<"}},        {SpeedButton16, {"Maior que", ">"}},
        {SpeedButton13, {"Menor ou igual a", "<="}}, {SpeedButton15, {"Maior ou igual a", ">="}},
    };
    for (const auto& [b, c] : comparacoes) {
        // The handler holds its own copies of both texts and reads nothing from the local array
        // once the constructor has returned.
        const std::string titulo = c.first, operador = c.second;
        ui::Connect(b, &QToolButton::clicked, this, [this, titulo, operador] { Acrescenta(Expressao(titulo, operador)); });
    }
    ui::Connect(SpeedButton7, &QToolButton::clicked, this, [this] { Acrescenta(ExpressaoLike(1)); });
    ui::Connect(SpeedButton11, &QToolButton::clicked, this, [this] { Acrescenta(ExpressaoLike(2)); });
    ui::Connect(SpeedButton10, &QToolButton::clicked, this, [this] { Acrescenta(ExpressaoLike(3)); });
    ui::Connect(SpeedButton12, &QToolButton::clicked, this, [this] { Periodo(SpeedButton12); });
    // The blanks on both sides keep the word apart from whatever the memo already holds and from
    // what is added next.
    ui::Connect(SpeedButton9, &QToolButton::clicked, this, [this] { Acrescenta(" AND "); });
    ui::Connect(SpeedButton8, &QToolButton::clicked, this, [this] { Acrescenta(" OR "); });
    ui::Connect(SpeedButton4, &QToolButton::clicked, this, [this] { Acrescenta(" ( "); });
    ui::Connect(SpeedButton5, &QToolButton::clicked, this, [this] { Acrescenta(" ) "); });
    ui::Connect(B_adiciona, &QPushButton::clicked, this, [this] { B_adicionaClick(B_adiciona); });
    ui::Connect(ListFieldOrder, &QListWidget::itemDoubleClicked, this, [this] { B_adicionaClick(ListFieldOrder); });
    ui::Connect(B_Remove, &QPushButton::clicked, this, [this] { B_RemoveClick(B_Remove); });
    ui::Connect(ListFieldOrderSelect, &QListWidget::itemDoubleClicked, this,
                [this] { B_RemoveClick(ListFieldOrderSelect); });
}

TF_FiltroGlobal::~TF_FiltroGlobal() = default;

std::vector<std::string> TF_FiltroGlobal::Classificacao() const { return Itens(*ListFieldOrderSelect); }

void TF_FiltroGlobal::SetClassificacao(const std::vector<std::string>& entradas)
{
    // Replaces the chosen entries but leaves ListFieldOrder alone. The next Filtro call rebuilds
    // that list without them, so set the ordering before calling it.
    ListFieldOrderSelect->clear();
    for (const std::string& e : entradas)
        ListFieldOrderSelect->addItem(QString::fromStdString(e));
}

// Returns the new select when the user confirms, or the list's current SQL when the dialog closes
// otherwise. MTable keeps pointing at MainTable after the call, so the query must outlive further
// use of the dialog.
std::string TF_FiltroGlobal::Filtro(db::TQuery& MainTable, bool Oculto)
{
    MTable = &MainTable;
    // Taken afresh on each call. B_OKClick starts from this copy every time, so values from one
    // attempt never pile up on those of the next.
    parametrosLista_.clear();
    for (int i = 0; i < MainTable.Params.Count(); ++i) {
        const db::TParam& p = MainTable.Params[i];
        parametrosLista_.push_back({p.Value(), p.Name(), int(p.DataType())});
    }
    ParametersValues = parametrosLista_;
    ParametersCount = int(ParametersValues.size());
    const std::vector<std::string> ordem = Classificacao();
    ListFieldWhere->clear();
    ListFieldOrder->clear();
    for (int i = 0; i < MainTable.FieldCount(); ++i) {
        const std::string nome = MainTable.Fields[i].FieldName();
        ListFieldWhere->addItem(QString::fromStdString(nome));
        // A column already chosen is held back from the available list, whether its entry is
        // ascending or descending and whatever its case: both nome and "NOME desc" hide NOME.
        bool escolhido = false;
        for (const std::string& e : ordem)
            escolhido = escolhido || MesmoTexto(e, nome) || MesmoTexto(e, nome + kDesc);
        if (!escolhido) ListFieldOrder->addItem(QString::fromStdString(nome));
    }
    StrWhere = MemoWhere->Text();
    // Without a window, OK runs on the criterion and ordering already set. A refused condition or
    // failing select leaves through Abort, so no text is returned then.
    if (Oculto) {
        B_OKClick(this);
        return ResultCommand;
    }
    return ui::ShowModal(*this) == ui::mrOk ? ResultCommand : MainTable.SQL.Text();
}

void TF_FiltroGlobal::B_OKClick(QObject*)
{
    // The condition is the user's own words; its texts and numbers go to the
    // server as bound values, after the list's own parameters.
    const std::string condicao = MemoWhere->Text();
    // Blanks alone count as no condition. The ordering and CONDICAO_EXTRA still apply in that
    // case.
    const bool temCondicao = !rtl::Trim(condicao).empty();
    const bool temExtra = !rtl::Trim(CONDICAO_EXTRA).empty();
    ParametersValues = parametrosLista_;
    std::string confinada;
    if (temCondicao) {
        // The column names the condition may refer to, handed to Confina along with the text.
        std::vector<std::string> colunas;
        if (MTable)
            for (int i = 0; i < MTable->FieldCount(); ++i) colunas.push_back(MTable->Fields[i].FieldName());
        try {
            // The counter n starts at 0 on each confirmation, so names begin again at FILTRO_1 and
            // skip those NomeLivre finds in use.
            const condicao::TCondicaoConfinada c =
                condicao::Confina(condicao, colunas, [this, n = 0]() mutable { return NomeLivre(n); });
            confinada = c.sql;
            // A list filtered before may still carry FILTRO_1. Its row is removed before the new
            // FILTRO_1 is added, because rows are bound by name and two with the same name would
            // compete.
            for (const condicao::TValor& v : c.valores)
                std::erase_if(ParametersValues, [&](const auto& linha) { return MesmoTexto(linha[1].AsString(), v.nome); });
            for (const condicao::TValor& v : c.valores) {
                // Integers and other numbers keep a numeric type; any other kind of value is bound
                // as a string.
                const db::TFieldType tipo = v.valor.type() == rtl::Variant::Type::Integer  ? db::ftInteger
                                            : v.valor.type() == rtl::Variant::Type::Number ? db::ftFloat
                                                                                           : db::ftString;
                ParametersValues.push_back({v.valor, v.nome, int(tipo)});
            }
        } catch (const condicao::ECondicaoRecusada& e) {
            // A refused condition leaves the rows and their count as the list query had them, and
            // ResultCommand unchanged.
            ParametersValues = parametrosLista_;
            ParametersCount = int(ParametersValues.size());
            MensagemErroFiltro(e.what());
            rtl::Abort();
        }
    }
    ParametersCount = int(ParametersValues.size());
    std::string criterio;
    // The parentheses keep an OR in the user's part from escaping the extra condition: A = 1 OR B
    // = 2 with C = 3 gives (A = 1 OR B = 2) AND (C = 3).
    if (temCondicao && temExtra) criterio = "(" + confinada + ") AND (" + CONDICAO_EXTRA + ")";
    else if (temCondicao) criterio = "(" + confinada + ")";
    else if (temExtra) criterio = "(" + CONDICAO_EXTRA + ")";
    const std::vector<std::string> ordem = Classificacao();

    // Wrapping the select as X lets the criterion and the ordering use its result columns, aliases
    // included, without knowing its tables or its own where clause.
    const std::string base = "SELECT * FROM ( " + SQL_MAINTABLE + ") X";
    const std::string ordenacao = ordem.empty() ? "" : std::string("/* Clausula ORDER BY */") + " order by " + AjustaClassificacao(ordem);
    const std::string onde = rtl::Trim(criterio).empty() ? "" : " where " + rtl::Trim(criterio);
    // The test select is the final one plus a condition that is never true, so the server checks
    // names and syntax but returns no rows. Appending "and 1 = 0" relies on the criterion being in
    // parentheses already. Without a criterion the clause is just " where 1 = 0".
    const std::string teste = base + (onde.empty() ? " where 1 = 0" : onde + " and 1 = 0") + ordenacao;

    Query1->Close();
    Query1->SQL.SetText(teste);
    // Parameters are matched by name against the text just set; a row the select does not mention
    // is passed over.
    for (const auto& linha : ParametersValues)
        if (db::TParam* p = Query1->Params.FindParam(linha[1].AsString())) {
            p->DataType(db::TFieldType(linha[2].AsInteger()));
            p->Value(linha[0]);
        }
    try {
        Query1->Open();
        Query1->Close();
    } catch (const std::exception& e) {
        // Closes the query on the failing path too, then restores the list's own rows, so the next
        // attempt starts from the same state as the first.
        Query1->Close();
        ParametersValues = parametrosLista_;
        ParametersCount = int(ParametersValues.size());
        MensagemErroFiltro(e.what());
        rtl::Abort();
    }
    // Values the select does not use are not handed back: the list binds
    // every row by name.
    std::vector<std::array<rtl::Variant, 3>> usados;
    // The test text names the same parameters as the final one, since they differ only in the 1 =
    // 0 part. Query1 can therefore tell which rows are needed.
    for (const auto& linha : ParametersValues)
        if (Query1->Params.FindParam(linha[1].AsString())) usados.push_back(linha);
    ParametersValues = usados;
    ParametersCount = int(usados.size());
    // Set only after the test has passed. A failed attempt leaves the previous value in place.
    ResultCommand = base + onde + ordenacao;
    // In hidden use no modal loop is waiting for a result, so none is set.
    if (isVisible()) SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

// An item can be current without being selected, so both are checked. An empty text means no
// column is selected.
std::string TF_FiltroGlobal::CampoSelecionado() const
{
    const QListWidgetItem* item = ListFieldWhere->currentItem();
    return item && item->isSelected() ? item->text().toStdString() : std::string();
}

void TF_FiltroGlobal::Acrescenta(const std::string& texto)
{
    // Adds at the end of the memo, not at the cursor. An empty text is how the expression builders
    // say there is nothing to insert.
    if (!texto.empty()) MemoWhere->SetText(MemoWhere->Text() + texto);
}

// Text columns get a quoted literal and dates a TO_DATE call. Any other kind, or no column found,
// gets the value as typed: 10 stays 10.
std::string TF_FiltroGlobal::FormataValor(const std::string& valor)
{
    const db::TField* campo = MTable ? MTable->FindField(CampoSelecionado()) : nullptr;
    const db::TFieldType tipo = campo ? campo->DataType() : db::ftUnknown;
    if (tipo == db::ftString) return Citado(valor);
    if (tipo == db::ftDate || tipo == db::ftDateTime) {
        rtl::TDateTime data = 0;
        // The date is parsed and written out again, so 5/3/2024 read day first enters as
        // 05/03/2024. Text that is no date stops the whole insertion through Abort, and the memo
        // keeps what it had.
        if (!rtl::TryStrToDate(valor, data)) {
            ui::MessageDlg("Data Inválida!\n\rEstilo válido : DD/MM/AAAA", ui::mtError, {ui::mbOK});
            rtl::Abort();
        }
        return "TO_DATE('" + rtl::FormatDateTime("dd/mm/yyyy", data) + "', 'DD-MM-YYYY')";
    }
    return valor;
}

// The caller's n moves past the number returned, so successive calls give different names.
std::string TF_FiltroGlobal::NomeLivre(int& n) const
{
    // A name the wrapped select and the extra condition do not use, numbered
    // on from n. Values of an earlier filter left in the list query are not
    // in them: their names are taken again.
    const std::string textos = rtl::UpperCase(SQL_MAINTABLE + " " + CONDICAO_EXTRA);
    for (;;) {
        const std::string nome = "FILTRO_" + std::to_string(++n);
        bool livre = true;
        // Looks at every place the name appears after a colon until one proves to be a real use.
        // With :FILTRO_1 in the select, the first name returned is FILTRO_2.
        for (std::size_t at = textos.find(":" + nome); livre && at != std::string::npos;
             at = textos.find(":" + nome, at + 1)) {
            const std::size_t fim = at + 1 + nome.size();
            // A name at the very end of the text is treated as followed by a blank, so it counts
            // as used. Bytes from 0x80 up belong to accented letters and continue a name.
            const unsigned char c = fim < textos.size() ? static_cast<unsigned char>(textos[fim]) : ' ';
            // ":FILTRO_10" does not use FILTRO_1.
            livre = std::isalnum(c) || c == '_' || c >= 0x80;
        }
        if (livre) return nome;
    }
}

std::string TF_FiltroGlobal::Expressao(const std::string& titulo, const std::string& operador)
{
    const std::string valor = ui::InputBox(titulo, "", "");
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        ui::MessageDlg("Selecione um campo disponível!", ui::mtError, {ui::mbOK});
        return {};
    }
    if (valor.empty()) return {};
    // Column PRECO with >= and 10 gives "PRECO" >= 10 after a leading blank, which separates it
    // from the text before. The double quotes allow column names with blanks.
    return " \"" + campo + "\" " + rtl::Trim(operador) + " " + FormataValor(valor);
}

std::string TF_FiltroGlobal::ExpressaoLike(int opcao)
{
    const std::string campo = CampoSelecionado();
    // Unlike Expressao and Periodo, a missing column raises an exception here, and it does so
    // before the value is asked for.
    if (campo.empty()) throw rtl::Exception("Nenhum campo foi selecionado !");
    const char* const titulos[] = {"Iniciado por", "Contendo", "Finalizado por"};
    const std::string valor = ui::InputBox(titulos[std::clamp(opcao, 1, 3) - 1], "", "");
    if (valor.empty()) return {};
    const std::string v = rtl::Trim(valor);
    // Typing Sil gives Sil% for 1, %Sil% for 2 and %Sil for 3. The value is trimmed first, so
    // stray blanks do not become part of the pattern.
    const std::string padrao = opcao == 1 ? v + "%" : opcao == 2 ? "%" + v + "%" : "%" + v;
    return " \"" + campo + "\" like " + Citado(padrao);
}

void TF_FiltroGlobal::Periodo(QObject*)
{
    const std::string campo = CampoSelecionado();
    if (campo.empty()) {
        ui::MessageDlg("Selecione um campo disponível!", ui::mtError, {ui::mbOK});
        return;
    }
    const std::string inicial = ui::InputBox("Valor Inicial", "", "");
    const std::string final_ = ui::InputBox("Valor Final", "", "");
    // Both values are formatted before anything is added, so an invalid date in either leaves no
    // half-written BETWEEN in the memo. BETWEEN includes both limits.
    const std::string de = FormataValor(inicial);
    const std::string ate = FormataValor(final_);
    Acrescenta(" \"" + campo + "\" BETWEEN " + de + " AND " + ate);
}

void TF_FiltroGlobal::B_adicionaClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrder->currentItem();
    if (!item || !item->isSelected()) return;
    // The text is read before the item is taken out, because takeItem hands over ownership and the
    // delete frees it.
    const QString entrada = item->text() + (ckDesc->isChecked() ? QString(kDesc) : QString());
    delete ListFieldOrder->takeItem(ListFieldOrder->row(item));
    ListFieldOrderSelect->addItem(entrada);
}

void TF_FiltroGlobal::B_RemoveClick(QObject*)
{
    QListWidgetItem* item = ListFieldOrderSelect->currentItem();
    if (!item || !item->isSelected()) return;
    std::string nome = item->text().toStdString();
    // The suffix is dropped so that the column returns under its plain name: "NOME desc" comes
    // back as NOME and can be added again in either direction.
    if (TerminaEm(nome, kDesc)) nome = nome.substr(0, nome.size() - 5);
    delete ListFieldOrderSelect->takeItem(ListFieldOrderSelect->row(item));
    ListFieldOrder->addItem(QString::fromStdString(nome));
}
