/*
 * Lets the user edit rows of criteria and turns them into the WHERE clause of a list query. Filtro
 * takes the list's columns and parameters, shows the form and, on OK, hands over to Aplica. Aplica
 * cuts the old clause out at its marker, builds a new one from Q_Criterio, tries it on QryTeste
 * and touches the list query only once that trial has opened. ParametersValues and
 * nomesParametros_ run in parallel and must be filled before Aplica; Filtro fills them and clears
 * them on the way out.
 */
#include "forms/C_FiltroGlobal2.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/C_PesquisaGlobal.h"
#include "frame/C_Global_Form5.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

struct Comparacao {
    const char* operador;
    const char* sql;
};

// What each comparison becomes; the value part follows from the name.
const Comparacao kComparacoes[] = {
    {"CONTENDO", "LIKE"},   {"DENTRO", "IN"},     {"DIFERENTE", "<>"},    {"ENTRE", "BETWEEN"},
    {"FINALIZADO", "LIKE"}, {"IGUAL", "="},       {"INICIADO", "LIKE"},   {"MAIOR", ">"},
    {"MAIOR IGUAL", ">="},  {"MENOR", "<"},       {"MENOR IGUAL", "<="},  {"NULO", "IS NULL"},
};

// The match is exact and case-sensitive, so the caller trims the word first. Aplica treats nullptr
// as a refused criterion.
const Comparacao* AchaComparacao(const std::string& operador)
{
    for (const Comparacao& c : kComparacoes)
        if (operador == c.operador) return &c;
    return nullptr;
}

// Cuts at the commas and trims the pieces: "10, 20,30" gives 10, 20 and 30. Empty text gives one
// empty piece and "10,,30" keeps the empty middle one, so the result has at least one entry and
// the IN list made from it is never "()".
std::vector<std::string> PartesEntreVirgulas(const std::string& valor)
{
    std::vector<std::string> partes;
    std::size_t inicio = 0;
    for (;;) {
        const std::size_t virgula = valor.find(',', inicio);
        partes.push_back(rtl::Trim(valor.substr(inicio, virgula == std::string::npos ? std::string::npos : virgula - inicio)));
        if (virgula == std::string::npos) break;
        inicio = virgula + 1;
    }
    return partes;
}

// A parameter name, without its colon, and the value for it. They are collected first because the
// same values are bound twice, to QryTeste and then to the list query.
struct ValorCriterio {
    std::string nome;
    rtl::Variant valor;
};

// A criterion that cannot become SQL of ours (a column the list does not
// have, a connective or comparison outside the lists): refused as a
// statement that does not run.
struct CriterioRecusado {};

} // namespace

// --- the criteria table ------------------------------------------------------------

void PreparaTabelaCriterios(db::TQuery& tabela, db::TUpdateSQL& atualizacao)
{
    // The table is left closed with its new text; Filtro or CopiaCriterios opens it. Oracle
    // returns the unquoted aliases in upper case, the form in which the dialog asks for the
    // fields.
    tabela.Close();
    tabela.SQL.SetText("select  rpad(' ',2) conector,\n"
                       "rpad(' ',30) campo,\n"
                       "rpad(' ',15) operador,\n"
                       "rpad(' ',40) valor1,\n"
                       "rpad(' ',40) valor2\n"
                       "from dual\n"
                       "where 1 = 0\n");
    tabela.CachedUpdates = true;
    atualizacao.ModifySQL.SetText("/* inserido para permitir alterar */");
    atualizacao.InsertSQL.SetText("/* inserido para permitir inserir */");
    atualizacao.DeleteSQL.SetText("/* inserido para permitir excluir */");
    tabela.SetUpdateObject(&atualizacao);
}

// Both tables should come from PreparaTabelaCriterios, since fields are paired by position and not
// by name. The source's cursor is left past its last row.
void CopiaCriterios(db::TQuery& origem, db::TQuery& destino)
{
    destino.Close();
    destino.Open();
    origem.First();
    while (!origem.Eof()) {
        destino.Append();
        // With unequal tables only the leading fields common to both are copied, which keeps the
        // index in range on either side.
        const int n = std::min(origem.FieldCount(), destino.FieldCount());
        for (int i = 0; i < n; ++i)
            destino.Fields[i].AsVariant(origem.Fields[i].AsVariant());
        destino.Post();
        origem.Next();
    }
}

const std::vector<std::string>& OperadoresCriterio()
{
    // Built once, on the first call, from kComparacoes, so the words offered and the words
    // AchaComparacao knows cannot drift apart. The reference stays valid until the program ends.
    static const std::vector<std::string> operadores = [] {
        std::vector<std::string> v;
        for (const Comparacao& c : kComparacoes)
            v.emplace_back(c.operador);
        return v;
    }();
    return operadores;
}

// --- the dialog --------------------------------------------------------------------

TF_FiltroGlobal2::TF_FiltroGlobal2(QWidget* parent)
    : ui::TForm(parent),
      criterio_(std::make_unique<db::TQuery>("Data_Base")),
      updCriterio_(std::make_unique<db::TUpdateSQL>()),
      teste_(std::make_unique<db::TQuery>("Data_Base"))
{
    setObjectName("F_FiltroGlobal2");
    setWindowTitle("Filtro");
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The public pointers are plain aliases; the unique_ptr members own the objects.
    Q_Criterio = criterio_.get();
    Upd_Criterio = updCriterio_.get();
    QryTeste = teste_.get();
    PreparaTabelaCriterios(*Q_Criterio, *Upd_Criterio);
    DS_Criterio = new ui::TDataSource(this, Q_Criterio);
    DS_Criterio->setObjectName("DS_Criterio");

    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    B_OK = b.Botao("B_OK", "&OK", 76, 25);
    B_Cancela = b.Botao("B_Cancela", "&Cancela", 76, 25);

    auto* cliente = new QVBoxLayout(b.Cliente);
    Panel1 = new ui::TPanel(b.Cliente);
    Panel1->setObjectName("Panel1");
    auto* cabecalho = new QVBoxLayout(Panel1);
    auto* titulo = new QHBoxLayout;
    Label1 = new QLabel("Critério de Seleção", Panel1);
    Label1->setObjectName("Label1");
    QFont negrito = Label1->font();
    negrito.setBold(true);
    Label1->setFont(negrito);
    titulo->addWidget(Label1);
    titulo->addStretch();
    DBNavigator1 = new ui::TDBNavigator(Panel1);
    DBNavigator1->setObjectName("DBNavigator1");
    titulo->addWidget(DBNavigator1);
    cabecalho->addLayout(titulo);
    auto* rotulos = new QHBoxLayout;
    rotulos->addSpacing(50);
    Label2 = new QLabel("Campo", Panel1);
    Label2->setObjectName("Label2");
    // The label widths follow the row controls below plus their spacing of 4: 180 + 4 = 184 here
    // and 120 + 4 = 124 for the next one. Change them together.
    Label2->setFixedWidth(184);
    Label3 = new QLabel("Operador", Panel1);
    Label3->setObjectName("Label3");
    Label3->setFixedWidth(124);
    Label4 = new QLabel("Valor", Panel1);
    Label4->setObjectName("Label4");
    for (QLabel* l : {Label2, Label3, Label4})
        rotulos->addWidget(l);
    rotulos->addStretch();
    cabecalho->addLayout(rotulos);
    cliente->addWidget(Panel1);

    DBCtrlGrid1 = new ui::TDBCtrlGrid(b.Cliente, 8);
    DBCtrlGrid1->setObjectName("DBCtrlGrid1");
    cliente->addWidget(DBCtrlGrid1, 1);
    QWidget* linha = DBCtrlGrid1->Panel();
    auto* controles = new QHBoxLayout(linha);
    controles->setContentsMargins(2, 2, 2, 2);
    controles->setSpacing(4);
    DBComboBox3 = new ui::TDBComboBox(linha, ui::TDBComboBox::csDropDownList);
    DBComboBox3->setObjectName("DBComboBox3");
    DBComboBox3->setFixedWidth(50);
    DBComboBox1 = new ui::TDBComboBox(linha, ui::TDBComboBox::csDropDownList);
    DBComboBox1->setObjectName("DBComboBox1");
    DBComboBox1->setFixedWidth(180);
    DBComboBox2 = new ui::TDBComboBox(linha, ui::TDBComboBox::csDropDownList);
    DBComboBox2->setObjectName("DBComboBox2");
    DBComboBox2->setFixedWidth(120);
    DBEdit1 = new ui::TDBEdit(linha);
    DBEdit1->setObjectName("DBEdit1");
    DBEdit1->setFixedWidth(170);
    DBEdit2 = new ui::TDBEdit(linha);
    DBEdit2->setObjectName("DBEdit2");
    DBEdit2->setFixedWidth(170);
    // A new row starts with IGUAL, which has no second value, so the field begins with the
    // forbidden cursor. DBEdit2Click sets it again from the current row.
    DBEdit2->setCursor(Qt::ForbiddenCursor);
    controles->addWidget(DBComboBox3);
    controles->addWidget(DBComboBox1);
    controles->addWidget(DBComboBox2);
    controles->addWidget(DBEdit1);
    controles->addWidget(DBEdit2);
    controles->addStretch();
    resize(720, 400);

    // Aplica compares with exactly these two words and refuses others, so a change here needs the
    // same change there.
    DBComboBox3->SetItems({"E", "OU"});
    DBComboBox2->SetItems(OperadoresCriterio());
    // Ties the controls to the fields of the criteria table. The items of DBComboBox1 are not set
    // here because they depend on the list query; Filtro supplies them.
    const std::pair<ui::TDBControl*, const char*> campos[] = {
        {DBComboBox3, "CONECTOR"}, {DBComboBox1, "CAMPO"}, {DBComboBox2, "OPERADOR"},
        {DBEdit1, "VALOR1"},       {DBEdit2, "VALOR2"},
    };
    for (const auto& [controle, campo] : campos) {
        controle->SetDataField(campo);
        controle->SetDataSource(DS_Criterio);
    }
    DBNavigator1->SetDataSource(DS_Criterio);
    DBCtrlGrid1->SetDataSource(DS_Criterio);

    Q_Criterio->OnNewRecord = [this](db::TQuery& ds) { Q_CriterioNewRecord(ds); };
    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    ui::Connect(B_Cancela, &QToolButton::clicked, this, [this] { B_CancelaClick(B_Cancela); });
    // Qt emits activated only when the user picks an item, so showing another row's comparison
    // does not clear that row's values.
    ui::Connect(DBComboBox2, &QComboBox::activated, this, [this] { DBComboBox2Change(DBComboBox2); });
    DBEdit1->installEventFilter(this);
    DBEdit2->installEventFilter(this);
}

// Members are destroyed after this body but before the base class deletes the child widgets, so a
// data source still attached would outlive its query.
TF_FiltroGlobal2::~TF_FiltroGlobal2()
{
    // The controls go with the form; they must not hear the table's close.
    DS_Criterio->SetDataSet(nullptr);
}

// The filter runs before the edit handles the event, so the read-only state is already right for
// the very click or focus change that is arriving. The event is then passed on and not swallowed.
bool TF_FiltroGlobal2::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type t = event->type();
    if (watched == DBEdit1 && t == QEvent::MouseButtonPress)
        ui::Guard(this, [this] { DBEdit1Click(DBEdit1); });
    // FocusIn covers reaching the second value with the keyboard, where no mouse press would
    // update its state.
    if (watched == DBEdit2 && (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick || t == QEvent::FocusIn))
        ui::Guard(this, [this] { DBEdit2Click(DBEdit2); });
    return ui::TForm::eventFilter(watched, event);
}

// Returns the current row's comparison without padding, or empty text when the table is closed or
// lacks the field. For the callers empty means neither NULO nor ENTRE: the first value can be
// edited, the second cannot.
std::string TF_FiltroGlobal2::Operador() const
{
    const db::TField* f = Q_Criterio->Active() ? Q_Criterio->FindField("OPERADOR") : nullptr;
    return f ? rtl::Trim(f->AsString()) : std::string();
}

// Gives a new row values that Aplica accepts. CampoDefault is set by Filtro before the form is
// shown. The first row gets a connective too, though Aplica reads connectives only from the second
// row on.
void TF_FiltroGlobal2::Q_CriterioNewRecord(db::TQuery& ds)
{
    ds.FieldByName("CONECTOR").AsString("E");
    ds.FieldByName("OPERADOR").AsString("IGUAL");
    if (rtl::Trim(ds.FieldByName("CAMPO").AsString()).empty()) ds.FieldByName("CAMPO").AsString(CampoDefault);
}

void TF_FiltroGlobal2::DBComboBox2Change(QObject*)
{
    // Writes the picked item into the record first; otherwise Operador() below would still return
    // the previous comparison.
    DBComboBox2->UpdateRecord();
    if (Q_Criterio->State() != db::dsEdit && Q_Criterio->State() != db::dsInsert) return;
    const std::string operador = Operador();
    // Drops values the new comparison does not use: ENTRE keeps both, NULO clears both, and the
    // others keep VALOR1 only.
    if (operador == "NULO") Q_Criterio->FieldByName("VALOR1").Clear();
    if (operador != "ENTRE") Q_Criterio->FieldByName("VALOR2").Clear();
}

void TF_FiltroGlobal2::DBEdit1Click(QObject*)
{
    const bool nulo = Operador() == "NULO";
    DBEdit1->setReadOnly(nulo);
    DBEdit1->setCursor(nulo ? Qt::ForbiddenCursor : Qt::IBeamCursor);
}

void TF_FiltroGlobal2::DBEdit2Click(QObject*)
{
    const bool entre = Operador() == "ENTRE";
    DBEdit2->setReadOnly(!entre);
    DBEdit2->setCursor(entre ? Qt::IBeamCursor : Qt::ForbiddenCursor);
}

void TF_FiltroGlobal2::B_OKClick(QObject*)
{
    // The control being typed in writes its value first; the row is posted
    // so the criteria read below are the ones on the screen.
    SetActiveControl(nullptr);
    if (Q_Criterio->State() == db::dsEdit || Q_Criterio->State() == db::dsInsert) Q_Criterio->Post();
    SetModalResult(ui::mrOk);
}

void TF_FiltroGlobal2::B_CancelaClick(QObject*)
{
    // Only the row being edited is dropped. Rows posted earlier stay in Q_Criterio even when the
    // dialog is cancelled.
    if (Q_Criterio->State() == db::dsEdit || Q_Criterio->State() == db::dsInsert) Q_Criterio->Cancel();
    SetModalResult(ui::mrCancel);
}

// MTable must already have its fields, since they supply the column choices and the names Aplica
// accepts; with no fields, every criterion is refused. OK stays false on cancel, refusal or error,
// so the caller can tell whether the list changed.
void TF_FiltroGlobal2::Filtro(db::TQuery& MTable)
{
    std::vector<std::string> colunas;
    for (int i = 0; i < MTable.FieldCount(); ++i)
        colunas.push_back(MTable.Fields[i].FieldName());
    DBComboBox1->SetItems(colunas);
    CampoDefault = colunas.empty() ? std::string() : colunas.front();

    // The names are kept beside the values because Aplica binds by name, which still works when
    // the new text changes the number or order of parameters.
    ParametersValues.clear();
    nomesParametros_.clear();
    for (int i = 0; i < MTable.Params.Count(); ++i) {
        ParametersValues.push_back(MTable.Params[i].Value());
        nomesParametros_.push_back(MTable.Params[i].Name());
    }
    // Clears the copied parameters on every way out of Filtro, including cancel and an exception
    // thrown from Aplica.
    struct Limpa {
        TF_FiltroGlobal2* f;
        ~Limpa()
        {
            f->ParametersValues.clear();
            f->nomesParametros_.clear();
        }
    } limpa{this};

    // Opened only when closed: reopening would empty the table and lose the rows of an earlier use
    // or of CopiaCriterios.
    if (!Q_Criterio->Active()) Q_Criterio->Open();
    Q_Criterio->First();
    OK = false;
    if (ui::ShowModal(*this) != ui::mrOk) return;
    Aplica(MTable);
}

// Works on a copy of the statement, so MTable keeps its text and rows until the trial has
// succeeded.
void TF_FiltroGlobal2::Aplica(db::TQuery& MTable)
{
    std::vector<std::string> trabalho = MTable.SQL.Lines();
    std::vector<std::string> cauda;
    if (const int ordem = UltimaLinhaCom(trabalho, kClausulaOrderBy); ordem > 0) {
        cauda.assign(trabalho.begin() + ordem, trabalho.end());
        trabalho.resize(std::size_t(ordem));
    }
    if (const int onde = UltimaLinhaCom(trabalho, kClausulaWhere); onde > 0) trabalho.resize(std::size_t(onde));

    // The list's own parameters keep their data types as well as their values.
    std::vector<db::TFieldType> tipos;
    // Read before MTable gets its new text. The entries line up with nomesParametros_; ftUnknown
    // tells vincula to leave the type alone.
    for (const std::string& nome : nomesParametros_) {
        const db::TParam* p = MTable.Params.FindParam(nome);
        tipos.push_back(p ? p->DataType() : db::ftUnknown);
    }

    std::vector<ValorCriterio> valores;
    int n = 0;
    bool recusado = false;
    try {
        Q_Criterio->First();
        while (!Q_Criterio->Eof()) {
            ++n;
            // The clause starts only with the first row. With no rows, nothing replaces the part
            // cut above, so OK on an empty table removes the filter.
            if (n == 1) {
                trabalho.emplace_back(kClausulaWhere);
                trabalho.emplace_back("WHERE ");
            }
            const std::string conector = rtl::Trim(Q_Criterio->FieldByName("CONECTOR").AsString());
            const std::string campo = rtl::Trim(Q_Criterio->FieldByName("CAMPO").AsString());
            const std::string operador = rtl::Trim(Q_Criterio->FieldByName("OPERADOR").AsString());
            const std::string valor1 = rtl::Trim(Q_Criterio->FieldByName("VALOR1").AsString());
            const std::string valor2 = rtl::Trim(Q_Criterio->FieldByName("VALOR2").AsString());

            // Only names of the list's own columns go into the text.
            const db::TField* coluna = nullptr;
            for (int i = 0; i < MTable.FieldCount(); ++i)
                if (MTable.Fields[i].FieldName() == campo) coluna = &MTable.Fields[i];
            const Comparacao* comparacao = AchaComparacao(operador);
            std::string ligacao;
            // The first condition follows WHERE directly, so its connective is neither used nor
            // checked.
            if (n > 1) {
                if (conector == "E") ligacao = "AND";
                else if (conector == "OU") ligacao = "OR";
                else throw CriterioRecusado{};
            }
            if (!coluna || !comparacao) throw CriterioRecusado{};

            std::vector<std::string> partes;
            const std::string op = comparacao->operador;
            // The wildcards go into the bound value and not into the SQL text: CONTENDO with ANA
            // binds %ANA%. NULO leaves partes empty and so makes no parameter.
            if (op == "CONTENDO") partes = {"%" + valor1 + "%"};
            else if (op == "INICIADO") partes = {valor1 + "%"};
            else if (op == "FINALIZADO") partes = {"%" + valor1};
            else if (op == "ENTRE") partes = {valor1, valor2};
            else if (op == "DENTRO") partes = PartesEntreVirgulas(valor1);
            else if (op != "NULO") partes = {valor1};

            const bool data = coluna->DataType() == db::ftDate || coluna->DataType() == db::ftDateTime;
            std::vector<std::string> referencias;
            for (std::size_t k = 0; k < partes.size(); ++k) {
                // Row number and part number keep the names unique: the second value of an ENTRE
                // in row 3 is CRITERIO_3_2.
                const std::string nome = "CRITERIO_" + std::to_string(n) + "_" + std::to_string(k + 1);
                rtl::Variant v(partes[k]);
                if (data) {
                    rtl::TDateTime d = 0;
                    // Date columns are bound as dates, not as text. Abort leaves by an exception
                    // the handler below does not catch, so no second message appears and MTable
                    // stays as it was.
                    if (!rtl::TryStrToDate(partes[k], d)) {
                        ui::MessageDlg("Data Inválida!\n\rFormato válido : DD/MM/AAAA", ui::mtError, {ui::mbOK});
                        rtl::Abort();
                    }
                    v = rtl::Variant::FromDateTime(d);
                }
                valores.push_back({nome, v});
                referencias.push_back(":" + nome);
            }
            std::string parteValor;
            if (op == "ENTRE") parteValor = " " + referencias[0] + " AND " + referencias[1];
            else if (op == "DENTRO") {
                parteValor = " (";
                for (std::size_t k = 0; k < referencias.size(); ++k)
                    parteValor += (k ? "," : "") + referencias[k];
                parteValor += ")";
            } else if (!referencias.empty()) parteValor = " " + referencias[0];
            // A second row with OU, NOME, INICIADO and MAR gives OR  "NOME" LIKE :CRITERIO_2_1,
            // bound to MAR%.
            trabalho.push_back(ligacao + "  \"" + campo + "\" " + comparacao->sql + parteValor);
            Q_Criterio->Next();
        }
    } catch (const CriterioRecusado&) {
        recusado = true;
    }

    // The order matters. A list filtered before already has CRITERIO parameters among those saved,
    // so the old values go in first and the new criteria then overwrite those of the same name.
    auto vincula = [&](db::TQuery& q) {
        for (std::size_t i = 0; i < nomesParametros_.size(); ++i)
            if (db::TParam* p = q.Params.FindParam(nomesParametros_[i])) {
                if (tipos[i] != db::ftUnknown) p->DataType(tipos[i]);
                p->Value(ParametersValues[i]);
            }
        for (const ValorCriterio& v : valores)
            q.ParamByName(v.nome).Value(v.valor);
    };

    bool funciona = false;
    if (!recusado) {
        std::vector<std::string> teste = trabalho;
        // The trial asks only whether the database accepts the statement; its rows are not looked
        // at. Without criteria there is no WHERE to extend, so the condition brings its own.
        teste.emplace_back(n > 0 ? "AND 1 = 0" : "WHERE 1 = 0");
        QryTeste->Close();
        QryTeste->SQL.SetText(db::JoinLines(teste));
        try {
            vincula(*QryTeste);
            QryTeste->Open();
            funciona = true;
        } catch (const db::EDatabaseError&) {
        }
        QryTeste->Close();
    }
    if (!funciona) {
        ui::MessageDlg("Erro no Critério de Seleção!", ui::mtError, {ui::mbOK});
        return;
    }

    // The ordering comes back after the new clause, with its marker as the first line, so later
    // filters and sorts can find it again.
    trabalho.insert(trabalho.end(), cauda.begin(), cauda.end());
    MTable.Close();
    MTable.SQL.SetText(db::JoinLines(trabalho));
    vincula(MTable);
    MTable.Open();
    // Set last, so a failure while reopening the list leaves it false.
    OK = true;
}
