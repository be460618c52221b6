/*
 * Lists the attachments of one customer and edits them one row at a time in a detail dialog. The
 * list query leaves the file's bytes out; they are read by key when a file is opened and written
 * by a separate UPDATE when one is attached. The detail binds its controls to the list's own data
 * source, so both work on the same current row and the detail must let go of it before it is
 * destroyed. Closing the detail reopens the list's query, which brings back what the database now
 * holds.
 */
#include "registry/U_Entidade2_Cliente_Anexo.h"

#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <memory>

#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

TF_Entidade2_Cliente_Anexo::TF_Entidade2_Cliente_Anexo(TClientePai& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Anexo");
    setWindowTitle("Anexos");
    // The file itself is read only to open it.
    Linhas(MainTable->SQL, {"SELECT /*PRG#4370*/ ID_ANEXO, CODIGO_CLIENTE, OBSERVACAO, NOME_ANEXO, DATA, USUARIO",
                            "  FROM ZEPRA_FIN.ANEXO_CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE",
                            " ORDER BY ID_ANEXO"});
    MainTable->CachedUpdates = true;
    // NOME_ANEXO, DATA and USUARIO are shown in the grid but are not in this column list. The name
    // reaches the table through the UPDATE in the detail's SpeedButton1Click.
    const char* const colunas[] = {"ID_ANEXO", "CODIGO_CLIENTE", "OBSERVACAO"};
    EscritaPorChave(*UPD_MainTable, "/*PRG#4370*/", "ZEPRA_FIN.ANEXO_CLIENTE", colunas);
    MainTable->SetUpdateObject(UPD_MainTable);
    // A new row gets its key from the sequence at once, so the file step can address it by
    // ID_ANEXO, and it takes its customer from the row the customer form stands on.
    MainTable->AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_ANEXO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_ANEXO_CLIENTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(cliente_.RegistroCliente().FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    auto* l = new QVBoxLayout(Cliente);
    DBGrid1 = Nomeado(new ui::TDBGrid(Cliente), "DBGrid1");
    DBGrid1->ReadOnly = true;
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->AddColumn("DATA", "Data", 120);
    DBGrid1->AddColumn("USUARIO", "Usuário", 90);
    DBGrid1->AddColumn("NOME_ANEXO", "Anexo", 200);
    DBGrid1->AddColumn("OBSERVACAO", "Comentário", 260);
    Grid = DBGrid1;
    l->addWidget(DBGrid1, 1);
    SpeedButton1 = Botao(Cliente, "SpeedButton1", "&Abrir");
    l->addWidget(SpeedButton1, 0, Qt::AlignLeft);
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { Acao(DBGrid1); });
    resize(700, 400);
}

// The grid is a Qt child and is deleted later than this body, by the base destructors; by then it
// must no longer point at the data source.
TF_Entidade2_Cliente_Anexo::~TF_Entidade2_Cliente_Anexo() { DBGrid1->SetDataSource(nullptr); }

void TF_Entidade2_Cliente_Anexo::FormShow(QObject* Sender)
{
    // The query is closed and given the current customer's code before the base FormShow runs, so
    // the list cannot show rows of the customer used before.
    MainTable->Close();
    MainTable->ParamByName("CODIGO_CLIENTE").AsFloat(cliente_.RegistroCliente().FieldByName("CODIGO_CLIENTE").AsFloat());
    TF_EntryGrid5::FormShow(Sender);
}

void TF_Entidade2_Cliente_Anexo::B_NovoClick(QObject* Sender) { Acao(Sender); }
void TF_Entidade2_Cliente_Anexo::B_AlteraClick(QObject* Sender) { Acao(Sender); }
void TF_Entidade2_Cliente_Anexo::B_ExcluiClick(QObject* Sender) { Acao(Sender); }

// The sender decides the action: B_Novo inserts, B_Exclui deletes, and B_Altera or a double click
// on the grid edits. The detail lives for this one call.
void TF_Entidade2_Cliente_Anexo::Acao(QObject* Sender)
{
    // These three need a current row; B_Novo is let through, since an empty list is where the
    // first attachment is added.
    if ((Sender == DBGrid1 || Sender == B_Altera || Sender == B_Exclui) && MainTable->IsEmpty()) return;
    std::unique_ptr<TF_Entidade2_Cliente_Anexo_Detalhe> detalhe(ui::CreateForm<TF_Entidade2_Cliente_Anexo_Detalhe>(*this));
    if (Sender == B_Novo) detalhe->NovoRegistro(*MainTable);
    else if (Sender == B_Exclui) detalhe->ExcluiRegistro(*MainTable, true, 0);
    else detalhe->AlteraRegistro(*MainTable);
    // The detail is destroyed here, not at the end of the scope, so its controls are gone before
    // the active control is cleared.
    detalhe.reset();
    SetActiveControl(nullptr);
}

void TF_Entidade2_Cliente_Anexo::SpeedButton1Click(QObject*)
{
    if (MainTable->IsEmpty()) return;
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ NOME_ANEXO, ANEXO FROM ZEPRA_FIN.ANEXO_CLIENTE WHERE ID_ANEXO = :ID_ANEXO");
    q.ParamByName("ID_ANEXO").AsFloat(MainTable->FieldByName("ID_ANEXO").AsFloat());
    q.Open();
    // The row may have been deleted meanwhile, or saved without a file; in both cases there is
    // nothing to open.
    if (q.IsEmpty() || q.FieldByName("ANEXO").IsNull()) return;
    // Only the last part of the stored name, in a folder of its own; the
    // desktop's program for the type opens it.
    AbreArquivo(q.FieldByName("NOME_ANEXO").AsString(), q.FieldByName("ANEXO").AsString());
}

// --- The detail --------------------------------------------------------------------------------

TF_Entidade2_Cliente_Anexo_Detalhe::TF_Entidade2_Cliente_Anexo_Detalhe(TF_Entidade2_Cliente_Anexo& lista)
    : lista_(lista)
{
    setObjectName("F_Entidade2_Cliente_Anexo_Detalhe");
    setWindowTitle("Detalhe Anexo");
    ui::TDataSource* ds = lista.DS_MainTable;
    auto* l = new QVBoxLayout(Cliente);
    auto* arquivo = new QHBoxLayout;
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "NOME_ANEXO", false);
    // The name is changed by attaching a file, not by typing, so it stays in step with the stored
    // bytes.
    DBEdit1->setReadOnly(true);
    arquivo->addWidget(DBEdit1, 1);
    SpeedButton1 = Botao(Cliente, "SpeedButton1", "&Anexar Arquivo");
    arquivo->addWidget(SpeedButton1);
    l->addLayout(arquivo);
    auto* comentario = Nomeado(new QGroupBox("Comentário", Cliente), "gbComentario");
    auto* lc = new QVBoxLayout(comentario);
    DBMemo1 = Nomeado(new ui::TDBMemo(comentario), "DBMemo1");
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField("OBSERVACAO");
    LimitaMemo(DBMemo1, 80);
    lc->addWidget(DBMemo1);
    l->addWidget(comentario, 1);
    FirstTabField = DBMemo1;
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    resize(460, 220);
}

TF_Entidade2_Cliente_Anexo_Detalhe::~TF_Entidade2_Cliente_Anexo_Detalhe()
{
    // The data source belongs to the list, which outlives this dialog.
    DBEdit1->SetDataSource(nullptr);
    DBMemo1->SetDataSource(nullptr);
}

void TF_Entidade2_Cliente_Anexo_Detalhe::SpeedButton1Click(QObject*)
{
    db::TQuery& q = *MainTable;
    // The row exists in the database before its file goes in.
    ExecutaOnExit();
    Grava();
    const QString caminho = EscolheArquivo(this, "OpenDialog1", "|*.txt||*.pdf||*.doc||*.xls");
    // Cancelling the choice leaves the row saved by Grava, without a new file.
    if (caminho.isEmpty()) return;
    const std::optional<QByteArray> dados = LeArquivo(caminho);
    if (!dados) throw rtl::Exception("Não foi possível ler o arquivo " + caminho.toStdString() + ".");
    const std::string nome = QFileInfo(caminho).fileName().toStdString();
    db::TQuery u(kAlias);
    u.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_FIN.ANEXO_CLIENTE SET");
    u.SQL.Add("ANEXO = :ANEXO, NOME_ANEXO = :NOME_ANEXO");
    u.SQL.Add("WHERE ID_ANEXO = :ID_ANEXO");
    // The length is passed along because the file may hold zero bytes, which would cut a plain C
    // string short; the parameter is then typed as a blob.
    u.ParamByName("ANEXO").AsString(std::string(dados->constData(), std::size_t(dados->size())));
    u.ParamByName("ANEXO").DataType(db::ftBlob);
    u.ParamByName("NOME_ANEXO").AsString(nome);
    u.ParamByName("ID_ANEXO").AsFloat(q.FieldByName("ID_ANEXO").AsFloat());
    u.ExecSQL();
    // The UPDATE has already stored the name; this puts it in the current row, so DBEdit1 shows
    // it, and leaves the row in edit.
    q.Edit();
    q.FieldByName("NOME_ANEXO").AsString(nome);
}

void TF_Entidade2_Cliente_Anexo_Detalhe::B_GravaClick(QObject* Sender)
{
    // The row may be at rest when the button is clicked; it is put in edit before the base handler
    // saves it.
    if (MainTable->State() != db::dsEdit && MainTable->State() != db::dsInsert) MainTable->Edit();
    TF_DetailGrid5::B_GravaClick(Sender);
}

void TF_Entidade2_Cliente_Anexo_Detalhe::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    TF_DetailGrid5::FormClose(Sender, Action);
    // The list shows the stored name and comment.
    lista_.MainTable->Close();
    lista_.MainTable->Open();
}
