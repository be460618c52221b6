// How the customer's receivables are collected: its collection kinds (one
// of them the default) and collection instructions, each edited in one of
// two twin dialogs, and the fixed due days of the customer row.
#include "registry/U_Entidade2_Cliente_Cobranca.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>
#include <tuple>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// The codes are matched exactly; any other value, an empty one included, reads as "À Vista".
std::string TipoCobranca(const std::string& tipo)
{
    if (tipo == "CO") return "Cobrança";
    if (tipo == "CA") return "Carteira";
    if (tipo == "CH") return "Cheque-Pré";
    return "À Vista";
}

// --- The twin dialogs ------------------------------------------------------------------------

TDialogoCobranca::TDialogoCobranca(TPaiCobranca& cliente, ui::TDataSource* ds, const char* nome,
                                   const char* titulo, const char* campoCodigo, const char* rotuloCodigo,
                                   const char* campoDescricao)
    : cliente_(cliente), ds_(ds)
{
    setObjectName(nome);
    setWindowTitle(QString::fromUtf8(titulo));
    auto* form = new QFormLayout(Cliente);
    auto* codigo = new QHBoxLayout;
    DBEdit3 = Edit(Cliente, "DBEdit3", ds, campoCodigo, false);
    botaoPesquisa = Botao(Cliente, "b_pesquisa");
    DBText1 = Texto(Cliente, "DBText1", ds, campoDescricao);
    codigo->addWidget(DBEdit3);
    codigo->addWidget(botaoPesquisa);
    codigo->addWidget(DBText1, 1);
    form->addRow(QString::fromUtf8(rotuloCodigo), codigo);
    FirstTabField = DBEdit3;
    // DBEdit3Exit and PesquisaClick are pure virtual here, so they are reached through lambdas
    // that run once the derived dialog is complete, and must not be called from this constructor.
    DBEdit3->OnExit = [this](QObject* s) { DBEdit3Exit(s); };
    // Key presses in the code edit go through eventFilter, which pairs the edit with its search
    // button.
    DBEdit3->installEventFilter(this);
    ui::Connect(botaoPesquisa, &QToolButton::clicked, this, [this] { PesquisaClick(botaoPesquisa); });
    resize(480, 160);
}

TDialogoCobranca::~TDialogoCobranca()
{
    // The data source comes from the customer form and outlives the dialog, so the controls let go
    // of it here. Each derived class does the same for the control it adds.
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBEdit3), static_cast<ui::TDBControl*>(DBText1)})
        c->SetDataSource(nullptr);
}

bool TDialogoCobranca::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{DBEdit3, botaoPesquisa}})) return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TDialogoCobranca::GravaDados()
{
    db::TQuery& q = *MainTable;
    // The exit handlers write the description into the row and need it in edit, so they run before
    // the post.
    ExecutaOnExit();
    try {
        if (edicao::Editando(q)) q.Post();
        q.ApplyUpdates();
    } catch (...) {
        // If Post fails the row is still in edit; if Post worked and ApplyUpdates failed it is at
        // rest and has to be reopened for correction. An empty query has no row to reopen.
        if (!edicao::Editando(q) && !q.IsEmpty()) q.Edit();
        throw;
    }
    // The cache is cleared only once the database has accepted the change; after an error it is
    // kept for the next attempt.
    q.CommitUpdates();
}

void TDialogoCobranca::Grava() { GravaDados(); }

void TDialogoCobranca::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit3;
    TF_DetailGrid2::FormShow(Sender);
}

void TDialogoCobranca::FormClose(QObject*, ui::TCloseAction& Action)
{
    // A row at rest closes the dialog without a question.
    if (!MainTable || !edicao::Editando(*MainTable)) return;
    switch (ui::MessageBox("Deseja gravar os dados?", "Mensagem",
                           ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION)) {
    case ui::IDYES:
        GravaDados();
        break;
    case ui::IDNO:
        // A row refused after its post sits in the cache: it must not reach
        // the database with the next row saved.
        MainTable->CancelUpdates();
        break;
    default:
        // Cancel, or any answer other than yes and no, keeps the dialog open with the row still in
        // edit.
        Action = ui::caNone;
        break;
    }
}

void TDialogoCobranca::B_NovoClick(QObject*)
{
    // The pending row is saved first; if that raises, no new row is started. FormShow is then run
    // again for the new row.
    if (edicao::Editando(*MainTable)) GravaDados();
    MainTable->Insert();
    FormShow(this);
}

TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(
    TPaiCobranca& cliente)
    : TDialogoCobranca(cliente, cliente.FonteEspecies(), "F_Entidade2_Cliente_Detalhe_Especie_Cobranca",
                       "Detalhes Espécie Cobrança ", "ID_ESPECIE_COBRANCA", "Espécie", "DESCRICAO_ESPECIE_COBRANCA")
{
    b_especie = botaoPesquisa;
    b_especie->setObjectName("b_especie");
    DBCheckBox1 = Caixa(Cliente, "DBCheckBox1", "Padrão", ds_, "PADRAO");
    // The cast relies on the base constructor having given Cliente a QFormLayout; another layout
    // there would break both derived dialogs.
    static_cast<QFormLayout*>(Cliente->layout())->addRow(DBCheckBox1);
}

TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::~TF_Entidade2_Cliente_Detalhe_Especie_Cobranca()
{
    DBCheckBox1->SetDataSource(nullptr);
}

// Fills the description and the type's text from the code. An unknown code is not refused: both
// fields are emptied.
void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::DBEdit3Exit(QObject*)
{
    db::TQuery& q = *ds_->DataSet();
    // A row at rest was not changed, and its fields could not be written.
    if (!edicao::Editando(q)) return;
    const std::unique_ptr<db::TParams> especie = BuscaCampos("ZEPRA_FIN.ESPECIE_COBRANCA", "DESCRICAO, TIPO",
                                                             "ID_ESPECIE_COBRANCA", "",
                                                             q.FieldByName("ID_ESPECIE_COBRANCA").AsVariant());
    q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsVariant(especie ? especie->ParamByName("DESCRICAO").Value()
                                                                  : rtl::Variant());
    if (especie) q.FieldByName("TIPO_COBRANCA").AsString(TipoCobranca(especie->ParamByName("TIPO").AsString()));
    else q.FieldByName("TIPO_COBRANCA").Clear();
}

void TF_Entidade2_Cliente_Detalhe_Especie_Cobranca::PesquisaClick(QObject*)
{
    // The second column, the code, is the result. Choosing a row does not leave the edit, so the
    // callback runs the exit handler to fill the description.
    Pesquisa(ds_, DBEdit3,
             "SELECT /*PRG#4370*/ DESCRICAO \"Descrição\", ID_ESPECIE_COBRANCA \"Código\" FROM ZEPRA_FIN.ESPECIE_COBRANCA",
             2, "", [this] { DBEdit3Exit(DBEdit3); }, false);
}

TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(
    TPaiCobranca& cliente)
    : TDialogoCobranca(cliente, cliente.FonteInstrucoes(), "F_Entidade2_Cliente_Itens_Instrucao_Cobranca",
                       "Itens das Instruções de Cobrança", "CODIGO_INSTRUCAO_COBRANCA", "Instrução", "DESCRICAO")
{
    b_familia = botaoPesquisa;
    b_familia->setObjectName("b_familia");
    DBEdit5 = Edit(Cliente, "DBEdit5", ds_, "COMPLEMENTO");
    static_cast<QFormLayout*>(Cliente->layout())->addRow("Complemento", DBEdit5);
}

TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::~TF_Entidade2_Cliente_Itens_Instrucao_Cobranca()
{
    DBEdit5->SetDataSource(nullptr);
}

// Unlike the collection kind's handler, this one goes on when the row is at rest: the description
// is written only in edit, but the complement edit must be enabled or disabled for the instruction
// shown.
void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::DBEdit3Exit(QObject*)
{
    db::TQuery& q = *ds_->DataSet();
    const rtl::Variant codigo = q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsVariant();
    const std::unique_ptr<db::TParams> instrucao = BuscaCampos(
        "ZEPRA_FIN.INSTRUCAO_COBRANCA", "DESCRICAO, TIPO_COMPLEMENTO", "CODIGO_INSTRUCAO_COBRANCA", "", codigo);
    if (edicao::Editando(q))
        q.FieldByName("DESCRICAO").AsVariant(instrucao ? instrucao->ParamByName("DESCRICAO").Value() : rtl::Variant());
    // An instruction without a typed complement keeps the one already there.
    const bool semComplemento = instrucao && instrucao->ParamByName("TIPO_COMPLEMENTO").AsString() == "V";
    // Type "V" disables the edit; any other type, or an unknown instruction, leaves it enabled.
    DBEdit5->setEnabled(!semComplemento);
    Cor(DBEdit5, !semComplemento);
}

void TF_Entidade2_Cliente_Itens_Instrucao_Cobranca::PesquisaClick(QObject*)
{
    Pesquisa(ds_, DBEdit3,
             "SELECT /*PRG#4370*/ DESCRICAO \"Descrição\", CODIGO_INSTRUCAO_COBRANCA \"Código\""
             " FROM ZEPRA_FIN.INSTRUCAO_COBRANCA",
             2, "", [this] { DBEdit3Exit(DBEdit3); }, false);
}
