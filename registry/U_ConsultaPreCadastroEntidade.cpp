/*
 * Lets office staff work through pending customer pre-registrations: search them, turn one into an
 * entity, or cancel one with a written reason. The list form builds each search from a fixed query
 * plus at most one condition, taken from the column and operator tables below. Confirming runs a
 * stored procedure and then opens the entity's edit form; cancelling goes through the dataset's
 * cached updates and a guarded UPDATE. Once under way, both end by running the search again, so
 * the grid shows what the database holds. FormShow has to run before the first search, because it
 * stores the query text that searches start from.
 */
#include "registry/U_ConsultaPreCadastroEntidade.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include <memory>

#include "forms/CharCase.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/U_Entidade2.h"
#include "registry/U_Entidade2_Detalhe.h"

namespace {

// The list query and the confirmation block both name this database.
constexpr const char* kAlias = "Data_Base";

// Shown when the selected row is not pending, or nothing is selected, and again when the row turns
// out to have changed while the reason was being typed.
constexpr const char* kPendente =
    "ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação Pendente. Por favor verifique.";

// The pending pre-registrations the user may see: his own, or all of them
// with the confirmation right of his employee row; none without one.
constexpr const char* kSqlPreCadastro =
    "SELECT TMP.*\n"
    "  FROM (\n"
    "SELECT /*PRG#4370*/ P.*,\n"
    "       SUBSTR(CASE P.TIPO_ENTIDADE WHEN 'J' THEN ZEPRA.FORMATA_CNPJ(P.CPF_CNPJ)\n"
    "                                   WHEN 'F' THEN ZEPRA.FORMATA_CPF(P.CPF_CNPJ)\n"
    "                                   ELSE P.CPF_CNPJ END, 1, 20) CPF_CNPJ_FORMATADO,\n"
    "       PA.CODIGO_PAIS, PA.DESCRICAO DESCRICAO_PAIS,\n"
    "       R.RAZAO_SOCIAL RAZAO_SOCIAL_AGENTE, R.NOME_FANTASIA NOME_FANTASIA_AGENTE,\n"
    "       NULLIF(CONCAT(P.CODIGO_REPRESENTANTE::TEXT, '-', R.NOME_FANTASIA), '-') DESCRICAO_REPRESENTANTE,\n"
    "       RV.NOME DESCRICAO_REGIAO_VENDA, TP.NUMERO_TABELA, TP.DESCRICAO DESCRICAO_TABELA_PRECO\n"
    "  FROM ZEPRA_VEN.ENTIDADE_PRE_CADASTRO P\n"
    "  LEFT JOIN ZEPRA_FIS.PAIS PA ON PA.ID_PAIS = P.ID_PAIS\n"
    "  LEFT JOIN ZEPRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE\n"
    "  LEFT JOIN ZEPRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA\n"
    "  LEFT JOIN ZEPRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO\n"
    " WHERE P.SITUACAO = 'P'\n"
    "   AND EXISTS (SELECT 1 FROM ZEPRA_RH.FUNCIONARIO F\n"
    "                WHERE UPPER(F.USERNAME) = UPPER(USER)\n"
    "                  AND (F.PERMITE_EFETIVAR_PRE_CAD_ENTID = 1 OR UPPER(P.USUARIO_CRIACAO) = UPPER(USER)))\n"
    ") TMP\n";

// The grid's columns, in order: caption, field, whether it holds a date.
struct TColunaPreCadastro {
    // Doubles as the search key: FormShow copies the grid captions into cmbCampo and
    // B_LocalizaClick finds the column again by comparing this text, so two entries must not share
    // a caption.
    const char* caption;
    // Has to be an output column of the inner SELECT, because the search writes it after "TMP.";
    // the grid column's name is "col" plus this.
    const char* campo;
    // Decides how the search turns the column into text: TO_CHAR with day, month and year when
    // true, a plain cast otherwise.
    bool data;
};
// The first entry is also what a search falls back on when no caption matches.
constexpr TColunaPreCadastro kColunas[] = {
    {"Pré Cadastro", "ID_ENTIDADE_PRE_CADASTRO", false},
    {"Entidade", "ID_ENTIDADE", false},
    {"Razão Social", "RAZAO_SOCIAL", false},
    {"Nome Fantasia", "FANTASIA", false},
    {"CPF/CNPJ", "CPF_CNPJ_FORMATADO", false},
    {"Inscrição Estadual", "RG_INSCRICAO", false},
    {"Agente", "DESCRICAO_REPRESENTANTE", false},
    {"Usuário Pré Cad.", "USUARIO_CRIACAO", false},
    {"Usuário Criação", "USUARIO_CRIACAO_EFETIVA", false},
    {"Data Efetivação", "DATA_EFETIVACAO", true},
    {"Data Cancelamento", "DATA_CANCELAMENTO", true},
};

// What each operator of "&Operador" appends after the column, and how the
// typed value becomes the bound one.
struct TOperadorPreCadastro {
    // Text offered in cmbOperador and compared with the selection to find the entry again.
    const char* nome;
    const char* comparacao;
    // Put before the typed value, as depois is put after it: ANA becomes %ANA% for "Contendo",
    // ANA% for "Iniciado" and %ANA for "Finalizado". The comparison signs leave both empty and
    // bind the value unchanged.
    const char* antes;
    const char* depois;
};
constexpr TOperadorPreCadastro kOperadores[] = {
    {"Contendo", "LIKE", "%", "%"}, {"Iniciado", "LIKE", "", "%"}, {"Finalizado", "LIKE", "%", ""},
    {"=", "=", "", ""},            {"<", "<", "", ""},            {"<=", "<=", "", ""},
    {">", ">", "", ""},            {">=", ">=", "", ""},          {"<>", "<>", "", ""},
};

QLabel* Rotulo(QWidget* pai, const char* texto, QWidget* dono)
{
    // The buddy receives the focus when the label's "&" shortcut is pressed, so "&Campo" leads to
    // its combo box.
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    l->setBuddy(dono);
    return l;
}

// The tool bar's close button goes back to the end after the screen's own.
void SairPorUltimo(QWidget* barra, QWidget* sair)
{
    // The cast is unchecked, so the bar's layout must be a QHBoxLayout. Inserting at count - 1
    // leaves the present last item last: with close, confirm and one trailing item, removal leaves
    // two, and close goes in at index 1, between them.
    auto* l = static_cast<QHBoxLayout*>(barra->layout());
    l->removeWidget(sair);
    l->insertWidget(l->count() - 1, sair);
}

// The value itself is of no interest: initialising it during program start-up installs the
// function that opens this screen, so a caller can reach the form through FormPreCadastros()
// without including its class.
const bool kRegistrado = [] {
    FormPreCadastros() = [](QObject* owner) {
        // Keeps the form alive for the modal loop and destroys it when ShowModal returns.
        std::unique_ptr<TF_ConsultaPreCadastroEntidade> f(ui::CreateForm<TF_ConsultaPreCadastroEntidade>());
        ui::SetOwner(f.get(), owner);
        ui::ShowModal(*f);
    };
    return true;
}();

} // namespace

// --- Reason -----------------------------------------------------------------------------------

TF_PreCadastroEntidadeMotivoCancelamento::TF_PreCadastroEntidadeMotivoCancelamento(QWidget* parent)
    : TF_Single_Form5(parent)
{
    setObjectName("F_PreCadastroEntidadeMotivoCancelamento");
    setWindowTitle(QString::fromUtf8("Motivo Cancelamento Pré Cadastro de Cliente"));
    TBarraFerramentas barra{Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, Cliente};
    B_Confirmar = barra.Botao("B_Confirmar", "&Confirmar", 75, 26, "Confirma Motivo Cancelamento");
    // Runs after the last Botao call, since the position is worked out from what the bar holds at
    // that moment.
    SairPorUltimo(ToolBar1, B_Sair);
    Confirmar1 = PopupMenu3->addAction("&Confirmar");
    Confirmar1->setObjectName("Confirmar1");
    auto* l = new QVBoxLayout(Cliente);
    mmMotivoCancelamento = new ui::TMemo(Cliente);
    mmMotivoCancelamento->setObjectName("mmMotivoCancelamento");
    l->addWidget(Rotulo(Cliente, "Motivo Cancelamento", mmMotivoCancelamento));
    l->addWidget(mmMotivoCancelamento, 1);
    // Key presses reach eventFilter before the memo handles them.
    mmMotivoCancelamento->installEventFilter(this);
    ui::Connect(B_Confirmar, &QToolButton::clicked, this, [this] { B_ConfirmarClick(B_Confirmar); });
    ui::Connect(Confirmar1, &QAction::triggered, this, [this] { B_ConfirmarClick(Confirmar1); });
}

// Letters a to z typed become capitals; accented letters stay as typed.
bool TF_PreCadastroEntidadeMotivoCancelamento::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mmMotivoCancelamento && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        const QString t = k->text();
        if (t.size() == 1 && t[0] >= QLatin1Char('a') && t[0] <= QLatin1Char('z')) {
            // Inserts at the cursor and replaces a selection, as typing would. Returning true then
            // swallows the key; otherwise the small letter would be added as well. Text that is
            // pasted does not pass through here and keeps its case.
            mmMotivoCancelamento->insertPlainText(t.toUpper());
            return true;
        }
    }
    return TF_Single_Form5::eventFilter(watched, event);
}

// A reason that fails a check leaves the dialog open with the text intact. Accepting the question
// closes with mrOk, and B_CancelarClick then reads the memo; declining it closes with mrCancel,
// which abandons the whole cancellation.
void TF_PreCadastroEntidadeMotivoCancelamento::B_ConfirmarClick(QObject*)
{
    // The trimmed copy serves the checks only; the caller stores the memo's own text.
    const std::string motivo = rtl::Trim(mmMotivoCancelamento->Text());
    if (motivo.empty()) {
        ui::MessageDlg("ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.", ui::mtError,
                       {ui::mbOK});
        return;
    }
    // Counted on the QString because the std::string holds UTF-8, where an accented letter takes
    // more than one byte: "ação ruim" has 9 characters but 11 bytes, and is refused.
    if (QString::fromStdString(motivo).size() < 10) {
        ui::MessageDlg("ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor "
                       "verifique.",
                       ui::mtError, {ui::mbOK});
        return;
    }
    if (ui::MessageDlg("Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?", ui::mtConfirmation,
                       ui::mbOKCancel) == ui::mrOk) {
        SetModalResult(ui::mrOk);
        return;
    }
    mmMotivoCancelamento->clear();
    SetModalResult(ui::mrCancel);
}

// --- List -------------------------------------------------------------------------------------

TF_ConsultaPreCadastroEntidade::TF_ConsultaPreCadastroEntidade(QWidget* parent)
    : TF_Single_Form5(parent), MainTable(kAlias)
{
    setObjectName("F_ConsultaPreCadastroEntidade");
    setWindowTitle(QString::fromUtf8("Consulta Pré Cadastro de Clientes"));
    resize(900, 500);
    TBarraFerramentas barra{Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, Cliente};
    B_Localiza = barra.Botao("B_Localiza", "&Localiza", 65, 26, "Localizar Registros");
    B_Efetivar = barra.Botao("B_Efetivar", "&Efetivar", 65, 26, "Efetivar Pré Cadastro de Cliente");
    B_Cancelar = barra.Botao("B_Cancelar", "&Cancelar", 65, 26, "Cancelar Pré Cadastro de Cliente ");
    SairPorUltimo(ToolBar1, B_Sair);

    MainTable.SQL.SetText(kSqlPreCadastro);
    // Post then only records the change in memory; ApplyUpdates sends it through UPD_MainTable's
    // statement.
    MainTable.CachedUpdates = true;
    // A cancellation writes its own three columns, and only while the row
    // is still pending: a confirmation made meanwhile is never undone.
    UPD_MainTable.ModifySQL.SetText(
        "UPDATE ZEPRA_VEN.ENTIDADE_PRE_CADASTRO SET MOTIVO_CANCELAMENTO = :MOTIVO_CANCELAMENTO,"
        " DATA_CANCELAMENTO = :DATA_CANCELAMENTO, SITUACAO = :SITUACAO"
        " WHERE ID_ENTIDADE_PRE_CADASTRO = :OLD_ID_ENTIDADE_PRE_CADASTRO AND SITUACAO = 'P'");
    MainTable.SetUpdateObject(&UPD_MainTable);
    DS_MainTable = new ui::TDataSource(this, &MainTable);

    auto* l = new QVBoxLayout(Cliente);
    auto* filtro = new QHBoxLayout;
    cmbCampo = new QComboBox(Cliente);
    cmbCampo->setObjectName("cmbCampo");
    cmbOperador = new QComboBox(Cliente);
    cmbOperador->setObjectName("cmbOperador");
    for (const TOperadorPreCadastro& o : kOperadores)
        cmbOperador->addItem(QString::fromUtf8(o.nome));
    edtConteudo = new ui::TEdit(Cliente);
    edtConteudo->setObjectName("edtConteudo");
    MaiusculasAoDigitar(*edtConteudo);
    filtro->addWidget(Rotulo(Cliente, "&Campo", cmbCampo));
    filtro->addWidget(cmbCampo);
    filtro->addWidget(Rotulo(Cliente, "&Operador", cmbOperador));
    filtro->addWidget(cmbOperador);
    filtro->addWidget(Rotulo(Cliente, "Co&nteúdo", edtConteudo));
    filtro->addWidget(edtConteudo, 1);
    l->addLayout(filtro);

    cxGridPrincipal = new ui::TcxGridTableView(Cliente);
    cxGridPrincipal->setObjectName("cxGridPrincipal");
    cxGridPrincipal->SetDataSource(DS_MainTable);
    for (const TColunaPreCadastro& c : kColunas)
        cxGridPrincipal->AddColumn(std::string("col") + c.campo, c.campo, c.caption, 110);
    // Hidden, so FormShow does not offer it as a search column.
    cxGridPrincipal->AddColumn("colSITUACAO", "SITUACAO", "SITUACAO", 40).Visible = false;
    cxGridPrincipal->ColumnsChanged();
    l->addWidget(cxGridPrincipal, 1);

    ui::Connect(B_Localiza, &QToolButton::clicked, this, [this] { B_LocalizaClick(B_Localiza); });
    ui::Connect(B_Efetivar, &QToolButton::clicked, this, [this] { B_EfetivarClick(B_Efetivar); });
    ui::Connect(B_Cancelar, &QToolButton::clicked, this, [this] { B_CancelarClick(B_Cancelar); });
}

// The query is a member and is destroyed before the base class deletes the child widgets. Data
// source and grid are therefore detached here, so that neither is left pointing at a query that is
// gone.
TF_ConsultaPreCadastroEntidade::~TF_ConsultaPreCadastroEntidade()
{
    MainTable.Close();
    DS_MainTable->SetDataSet(nullptr);
    cxGridPrincipal->SetDataSource(nullptr);
}

void TF_ConsultaPreCadastroEntidade::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    // Emptied first, so that showing the form again does not list the columns twice.
    cmbCampo->clear();
    for (int i = 0; i < cxGridPrincipal->ColumnCount(); ++i)
        if (cxGridPrincipal->Column(i).Visible)
            cmbCampo->addItem(QString::fromStdString(cxGridPrincipal->Column(i).Caption));
    // With the columns in the order of kColunas, index 1 is "Entidade"; operator 0 is "Contendo".
    cmbCampo->setCurrentIndex(1);
    cmbOperador->setCurrentIndex(0);
    // Must be taken before a search adds its condition and ORDER BY to the text.
    sqlAntiga = MainTable.SQL.Text();
}

// Rebuilds the query from sqlAntiga each time, so conditions of earlier searches do not pile up.
// An empty or blank value adds no condition and lists all the rows the base query allows. The
// buttons for confirming and cancelling also end here, with whatever filter is set at that time.
void TF_ConsultaPreCadastroEntidade::B_LocalizaClick(QObject*)
{
    MainTable.Close();
    MainTable.SQL.SetText(sqlAntiga);
    // Capitals here match the UPPER around the column, which makes the search ignore case.
    const std::string valor = rtl::AnsiUpperCase(rtl::Trim(edtConteudo->text().toStdString()));
    if (!valor.empty()) {
        const std::string caption = cmbCampo->currentText().toStdString();
        const TColunaPreCadastro* coluna = &kColunas[0];
        for (const TColunaPreCadastro& c : kColunas)
            if (caption == c.caption) coluna = &c;
        const TOperadorPreCadastro* operador = &kOperadores[0];
        for (const TOperadorPreCadastro& o : kOperadores)
            if (cmbOperador->currentText().toStdString() == o.nome) operador = &o;
        // The value as the column shows it, as text.
        const std::string expressao = coluna->data
                                          ? std::string("TO_CHAR(TMP.") + coluna->campo + ", 'DD/MM/YYYY')"
                                          : std::string("CAST(TMP.") + coluna->campo + " AS VARCHAR)";
        // The base text ends in the derived table TMP with no outer WHERE, so this is its first
        // condition and can use computed columns such as CPF_CNPJ_FORMATADO. "Nome Fantasia",
        // "Iniciado" and "ana" give UPPER(CAST(TMP.FANTASIA AS VARCHAR)) LIKE :CONTEUDO, bound to
        // ANA%. On a date column, "Contendo" with "/12/" finds the December dates. Only table
        // constants enter the SQL text; the typed value is bound.
        MainTable.SQL.Add("WHERE UPPER(" + expressao + ") " + operador->comparacao + " :CONTEUDO");
        std::string padrao(operador->antes);
        padrao.append(valor).append(operador->depois);
        MainTable.ParamByName("CONTEUDO").AsString(padrao);
    }
    // Added last, as ORDER BY has to follow the optional WHERE.
    MainTable.SQL.Add("ORDER BY TMP.ID_ENTIDADE_PRE_CADASTRO");
    MainTable.Open();
}

void TF_ConsultaPreCadastroEntidade::B_CancelarClick(QObject*)
{
    // The order of the tests matters: the field is read only once the query is known to be open
    // and to hold a row. The status is the one fetched by the last search, so the UPDATE tests it
    // again.
    if (!MainTable.Active() || MainTable.IsEmpty() || MainTable.FieldByName("SITUACAO").AsString() != "P") {
        ui::MessageDlg(kPendente, ui::mtError, {ui::mbOK});
        return;
    }
    // Kept apart from the dataset, because the failure branch needs it after the cached change has
    // been dropped.
    const double id = MainTable.FieldByName("ID_ENTIDADE_PRE_CADASTRO").AsFloat();
    MainTable.Edit();
    std::unique_ptr<TF_PreCadastroEntidadeMotivoCancelamento> motivo(
        ui::CreateForm<TF_PreCadastroEntidadeMotivoCancelamento>());
    ui::SetOwner(motivo.get(), this);
    // Its destructor repeats the search on every way out from here, whether the dialog is
    // declined, the change is saved or an error occurs. It stands after the pending check, so a
    // refusal there leaves the list untouched.
    struct Relista {
        TF_ConsultaPreCadastroEntidade& f;
        ~Relista() { f.B_LocalizaClick(f.B_Localiza); }
    } relista{*this};
    if (ui::ShowModal(*motivo) != ui::mrOk) {
        // Leaves edit mode without a change before the guard closes and reopens the query.
        MainTable.Cancel();
        return;
    }
    MainTable.FieldByName("MOTIVO_CANCELAMENTO").AsString(motivo->mmMotivoCancelamento->Text());
    MainTable.FieldByName("DATA_CANCELAMENTO").AsDateTime(DataHoraServidor());
    MainTable.FieldByName("SITUACAO").AsString("C");
    MainTable.Post();
    db::TDatabase& banco = DataModule_Library->Database1;
    // True when no transaction is open yet. Only then does this method start, commit or roll back;
    // inside a transaction someone else began, the outcome is left to its owner.
    const bool propria = !banco.InTransaction();
    try {
        if (propria) banco.StartTransaction();
        MainTable.ApplyUpdates();
        if (propria) banco.Commit();
        // Clears the cached change only after the commit has succeeded; if the commit fails,
        // CancelUpdates still has the change to discard.
        MainTable.CommitUpdates();
    } catch (const db::EDatabaseError&) {
        // Tested again because the failure may have come from StartTransaction itself, with
        // nothing to roll back.
        if (propria && banco.InTransaction()) banco.Rollback();
        MainTable.CancelUpdates();
        // Confirmed or cancelled by someone else since it was listed.
        if (BuscaCampo("ZEPRA_VEN.ENTIDADE_PRE_CADASTRO", "SITUACAO", "ID_ENTIDADE_PRE_CADASTRO", "", id).AsString() !=
            "P") {
            ui::MessageDlg(kPendente, ui::mtError, {ui::mbOK});
            return;
        }
        // The row is still pending, so the failure had another cause and goes on to the caller.
        throw;
    }
}

void TF_ConsultaPreCadastroEntidade::B_EfetivarClick(QObject*)
{
    // Declared outside the try block, so the list is refreshed after the edit form has closed or
    // the error message has been answered, even if nothing was selected.
    struct Relista {
        TF_ConsultaPreCadastroEntidade& f;
        ~Relista() { f.B_LocalizaClick(f.B_Localiza); }
    } relista{*this};
    try {
        if (!MainTable.Active() || MainTable.IsEmpty())
            throw rtl::Exception("Nenhum Pré Cadastro selecionado.");
        const double id = MainTable.FieldByName("ID_ENTIDADE_PRE_CADASTRO").AsFloat();
        db::TBlock bloco(kAlias);
        bloco.AddCall("ZEPRA_VEN.PKG_ENTIDADE.EFETIVAR_PRE_CADASTRO_CLIENTE", {rtl::Variant(id)});
        // The confirmation is committed with the block, before the edit form opens; closing that
        // form without saving does not take it back.
        bloco.EndsWithCommit = true;
        bloco.Execute();
        // Read back from the row, since the call returns no entity number here.
        const rtl::Variant entidade =
            BuscaCampo("ZEPRA_VEN.ENTIDADE_PRE_CADASTRO", "ID_ENTIDADE", "ID_ENTIDADE_PRE_CADASTRO", "", id);
        // Stops before a null would be converted to a number and the edit form opened on it.
        if (entidade.IsNull()) throw rtl::Exception("O Pré Cadastro não gerou a entidade.");
        std::unique_ptr<TF_Entidade2_Detalhe> detalhe(ui::CreateForm<TF_Entidade2_Detalhe>(this));
        F_Entidade2_Detalhe = detalhe.get();
        detalhe->PreparaDetalhe(int(entidade.AsFloat()), false);
        detalhe->situacao.assign(1, 'A');
        ui::ShowModal(*detalhe);
    } catch (const rtl::EAbort&) {
        // Passed on without a message. This handler has to stay ahead of the general one, which
        // reports what it catches as a failed confirmation.
        throw;
    } catch (const std::exception& e) {
        // Covers the two exceptions thrown above as well as database errors, so the user sees one
        // heading followed by the particular cause.
        std::string mensagem = "Falha ao efetivar Pré Cadastro de Cliente.\r";
        mensagem.append(e.what());
        ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
    }
}
