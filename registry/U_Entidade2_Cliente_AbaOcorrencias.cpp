// The customer form's tabs of occurrences and blocks, and an occurrence's
// attached file.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

#include <memory>

#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Shell.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
// Builds and serves the customer form's occurrence list and its read-only block history, and opens
// the file attached to an occurrence. CriaOcorrencias sets up the queries and grids once, and
// AbreOcorrencias loads both for the customer in qryCliente. One click handler adds, modifies and
// deletes occurrences, with the query's insert and post events supplying defaults and checking the
// consultation type against its reason. Attachments are read by a query of their own when asked
// for.
constexpr const char* kAlias = "Data_Base";
}

void TF_Entidade2_Cliente::CriaOcorrencias()
{
    // Rows are read from a view but written to the table OCORRENCIA_CLIENTE by the statements
    // below. The shortened history and the two descriptions exist only in this SELECT, so
    // Q_OcorrenciaBeforePost has to refresh them in a posted row.
    Linhas(Q_Ocorrencia.SQL,
           {"SELECT /*PRG#4370*/ O.*, SUBSTR(O.HISTORICO, 1, 250) HISTORICO_REDUZIDO,",
            "       (CASE O.TIPO_CONSULTA WHEN 'E' THEN 'Serasa' WHEN 'S' THEN 'SCI' WHEN 'P' THEN 'SPC'",
            "             WHEN 'O' THEN 'Outras' WHEN 'Z' THEN 'Sefaz' WHEN 'B' THEN 'SCPC Boa Vista' END)::varchar(20)",
            "         DESC_TIPO_CONSULTA,",
            "       M.DESCRICAO_MOTIVO_OCORRENCIA",
            "  FROM ZEPRA_FIN.V_OCORRENCIA_CLIENTE O",
            "  LEFT JOIN ZEPRA_FIN.V_MOTIVO_OCORRENCIA_SCPC_BV M",
            "    ON M.CODIGO_MOTIVO_OCORRENCIA = O.BV_MOTIVO_OCORRENCIA",
            " WHERE O.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY O.DATA DESC"});
    Q_Ocorrencia.CachedUpdates = true;
    Linhas(Upd_Ocorrencia.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.OCORRENCIA_CLIENTE",
            "  (SEQUENCIAL_OCORRENCIA_CLIENTE, CODIGO_CLIENTE, DATA, HISTORICO, DATA_AGENDA, TIPO_OCORRENCIA,",
            "   TIPO_CONSULTA, NOME_ARQUIVO, BV_MOTIVO_OCORRENCIA, ARQUIVO)",
            "VALUES (:SEQUENCIAL_OCORRENCIA_CLIENTE, :CODIGO_CLIENTE, :DATA, :HISTORICO, :DATA_AGENDA,",
            "        :TIPO_OCORRENCIA, :TIPO_CONSULTA, :NOME_ARQUIVO, :BV_MOTIVO_OCORRENCIA, '')"});
    // Neither ARQUIVO nor ARQUIVO_OCORRENCIA is set here, so changing an occurrence's text leaves
    // its stored file content alone. NOME_ARQUIVO is written, as it is an ordinary field of the
    // row.
    Linhas(Upd_Ocorrencia.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.OCORRENCIA_CLIENTE",
            "   SET CODIGO_CLIENTE = :CODIGO_CLIENTE, DATA = :DATA, HISTORICO = :HISTORICO, DATA_AGENDA = :DATA_AGENDA,",
            "       TIPO_OCORRENCIA = :TIPO_OCORRENCIA, TIPO_CONSULTA = :TIPO_CONSULTA, NOME_ARQUIVO = :NOME_ARQUIVO,",
            "       BV_MOTIVO_OCORRENCIA = :BV_MOTIVO_OCORRENCIA",
            " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :OLD_SEQUENCIAL_OCORRENCIA_CLIENTE"});
    // The OLD_ prefix binds the key as it was when the row was read, as in the update above.
    Linhas(Upd_Ocorrencia.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.OCORRENCIA_CLIENTE",
                                      " WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :OLD_SEQUENCIAL_OCORRENCIA_CLIENTE"});
    Q_Ocorrencia.SetUpdateObject(&Upd_Ocorrencia);
    Q_Ocorrencia.AfterInsert = [this](db::TQuery& q) { Q_OcorrenciaAfterInsert(q); };
    Q_Ocorrencia.BeforePost = [this](db::TQuery& q) { Q_OcorrenciaBeforePost(q); };
    dsOcorrencia = new ui::TDataSource(this, &Q_Ocorrencia);
    dsOcorrencia->setObjectName("dsOcorrencia");

    auto* l = new QHBoxLayout(TabSheet1);
    DBGrid8 = Nomeado(new ui::TDBGrid(TabSheet1), "DBGrid8");
    DBGrid8->ReadOnly = true;
    DBGrid8->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid8->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid8->SetDataSource(dsOcorrencia);
    const std::tuple<const char*, const char*, int> colunas[] = {
        {"DATA", "Data", 120},
        {"USUARIO", "Usuário", 90},
        {"HISTORICO_REDUZIDO", "Histórico", 260},
        {"DESC_TIPO_CONSULTA", "Consulta", 100},
        {"DESCRICAO_MOTIVO_OCORRENCIA", "Motivo Ocorrência", 150},
        {"NOME_ARQUIVO", "Anexo", 120},
    };
    for (const auto& [campo, titulo, largura] : colunas) DBGrid8->AddColumn(campo, titulo, largura);
    l->addWidget(DBGrid8, 1);
    // btnArquivo gets no menu entry name, menu text or shortcut, unlike the other three, so it is
    // worked from its button.
    const TLista acoes = CriaAcoesLista(
        TabSheet1, DBGrid8, "pnlOcorrencias", "PopupMenu7",
        {{&SpeedButton14, "SpeedButton14", "", "Adiciona", "Adiciona7", "Adiciona", QKeySequence(Qt::Key_Insert)},
         {&SpeedButton15, "SpeedButton15", "", "Modifica", "Modifica7", "Modifica", QKeySequence(Qt::Key_Return)},
         {&SpeedButton16, "SpeedButton16", "", "Exclui", "Exclui7", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
         {&btnArquivo, "btnArquivo", "", "&Abrir Anexo", nullptr, nullptr, {}}});
    l->addWidget(acoes.botoes);
    PopupMenu7 = acoes.menu;
    // The three buttons share one handler, which tells them apart by the sender. b is captured by
    // value because the loop variable is gone by the time a click arrives.
    for (ui::TSpeedButton* b : {SpeedButton14, SpeedButton15, SpeedButton16})
        ui::Connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton14Click(b); });
    ui::Connect(btnArquivo, &QToolButton::clicked, this, [this] { btnArquivoClick(btnArquivo); });
    // The handler is called directly, not through the button, and itself stops only when all three
    // buttons are disabled. The check for SpeedButton15 is therefore needed here.
    ui::Connect(DBGrid8, &QAbstractItemView::doubleClicked, this, [this] {
        if (SpeedButton15->isEnabled()) SpeedButton14Click(SpeedButton15);
    });

    // "Bloqueios": shown only.
    Linhas(Q_Bloqueio.SQL,
           {"SELECT /*PRG#4370*/ H.ID_HISTORICO_BLOQUEIO, H.DATA, H.MOTIVO,",
            "       (CASE WHEN H.TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END)::varchar(15) TIPO, H.USUARIO",
            "  FROM ZEPRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H", " WHERE H.CODIGO_CLIENTE = :CODIGO_CLIENTE",
            " ORDER BY H.DATA"});
    // This query gets no update object, as nothing is written from the page. In its CASE only 'B'
    // reads as Bloqueado; any other TIPO, null included, shows as Desbloqueado.
    dsBloqueio = new ui::TDataSource(this, &Q_Bloqueio);
    auto* lb = new QVBoxLayout(TsHitorico_Bloqueio);
    DBGrid2 = Nomeado(new ui::TDBGrid(TsHitorico_Bloqueio), "DBGrid2");
    DBGrid2->ReadOnly = true;
    DBGrid2->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid2->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid2->SetDataSource(dsBloqueio);
    DBGrid2->AddColumn("DATA", "Data", 120);
    DBGrid2->AddColumn("MOTIVO", "Motivo", 300);
    DBGrid2->AddColumn("TIPO", "Tipo", 100);
    DBGrid2->AddColumn("USUARIO", "Usuário", 100);
    lb->addWidget(DBGrid2);
}

// Reloads occurrences and blocks together. Each query is closed before its parameter changes,
// because the new code takes effect only when it is opened again.
void TF_Entidade2_Cliente::AbreOcorrencias()
{
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    for (db::TQuery* q : {&Q_Ocorrencia, &Q_Bloqueio}) {
        q->Close();
        q->ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
        q->Open();
    }
}

// Gives a new occurrence its key, its customer and a starting state that passes
// Q_OcorrenciaBeforePost: type 'O' (Outras) with reason 0, since only type 'B' demands a reason.
void TF_Entidade2_Cliente::Q_OcorrenciaAfterInsert(db::TQuery& q)
{
    q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    q.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_FIN.sq_ocorrencia_cliente"));
    // The time is taken from DataHoraServidor and not from the local clock; the list is sorted by
    // this column, newest first.
    q.FieldByName("DATA").AsDateTime(DataHoraServidor());
    q.FieldByName("TIPO_OCORRENCIA").AsInteger(0);
    q.FieldByName("TIPO_CONSULTA").AsString("O");
    q.FieldByName("BV_MOTIVO_OCORRENCIA").AsInteger(0);
}

// Keeps the display fields in step with the edited ones and enforces the link between type and
// reason. Type 'B' with reason 0 or null is refused; type 'O' with reason 7 is accepted, but the
// reason is set back to 0.
void TF_Entidade2_Cliente::Q_OcorrenciaBeforePost(db::TQuery& q)
{
    // HISTORICO_REDUZIDO was computed by the SELECT and would go on showing the old text, so it is
    // refilled from the full history.
    q.FieldByName("HISTORICO_REDUZIDO").AsVariant(q.FieldByName("HISTORICO").AsVariant());
    const std::string tipo = q.FieldByName("TIPO_CONSULTA").AsString();
    // A type without a known name returns a null pointer, and the description then stays as it
    // was.
    if (const char* nome = NomeTipoConsulta(tipo)) q.FieldByName("DESC_TIPO_CONSULTA").AsString(nome);
    db::TField& motivo = q.FieldByName("BV_MOTIVO_OCORRENCIA");
    if (tipo == "B") {
        if (motivo.IsNull() || motivo.AsFloat() == 0) {
            ui::MessageDlg("Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo Ocorrência deve ser "
                           "informado.",
                           ui::mtWarning, {ui::mbOK});
            // Raising from BeforePost is what stops the post; the message alone would let the row
            // through.
            rtl::Abort();
        }
        if (auto* f = F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia)
            q.FieldByName("DESCRICAO_MOTIVO_OCORRENCIA").AsString(f->LkC_MotivoOcorrencia->currentText().toStdString());
    } else if (motivo.AsFloat() > 0) {
        // A reason left over from an earlier type 'B' must not be stored with another type, so
        // both the code and its description are dropped.
        motivo.AsInteger(0);
        q.FieldByName("DESCRICAO_MOTIVO_OCORRENCIA").Clear();
    }
}

// Serves adding, modifying and deleting, chosen by Sender. All three first store a customer being
// edited and make sure the list belongs to the current customer.
void TF_Entidade2_Cliente::SpeedButton14Click(QObject* Sender)
{
    if (!SpeedButton14->isEnabled() && !SpeedButton15->isEnabled() && !SpeedButton16->isEnabled()) return;
    // The conditions are tested from left to right, so GravaCliente runs only when the form is
    // being edited and both the CEP and the CNPJ check have passed.
    if (Editando() && VerificaCEPCadastrado(dbeCEP->text().toStdString()) && ValidaCNPJMatriz()) GravaCliente();
    db::TQuery& q = Q_Ocorrencia;
    // A customer stored just now has its code only from here on.
    if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
        AbreOcorrencias();
    using TDialogo = TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia;
    std::unique_ptr<TDialogo> f(ui::CreateForm<TDialogo>(*this));
    F_Entidade2_Cliente_Detalhe_Historico_Ocorrencia = f.get();
    // The emptiness test comes first, so that the type is not read from a list without rows. Type
    // 'Z' (Sefaz) marks occurrences that may not be deleted and that open protected for a change.
    const bool sefaz = !q.IsEmpty() && q.FieldByName("TIPO_CONSULTA").AsString() == "Z";
    if (Sender == SpeedButton14) {
        // A new occurrence is never protected, even when the row under the cursor is a Sefaz one.
        f->Protege(false);
        f->NovoRegistro(q);
    } else if (Sender == SpeedButton15) {
        if (q.IsEmpty()) return;
        f->Protege(sefaz);
        f->AlteraRegistro(q);
    } else if (Sender == SpeedButton16) {
        // The Sefaz refusal comes before the question, so the user is not asked to confirm
        // something that will not be done.
        if (sefaz) {
            ui::MessageDlg("Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz.",
                           ui::mtError, {ui::mbOK});
            return;
        }
        if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
        if (q.IsEmpty()) return;
        // With cached updates, Delete removes the row only from the local list. ApplyUpdates then
        // runs DeleteSQL, and CommitUpdates clears the cache so that the deletion is not sent
        // again.
        q.Delete();
        q.ApplyUpdates();
        q.CommitUpdates();
    }
}

// Fetches the current occurrence's file, writes it to a temporary file and opens that one.
void TF_Entidade2_Cliente::btnArquivoClick(QObject*)
{
    // The content columns are read from the table by key at the moment of the click, so the
    // attachment comes from the database and not from the row held in the list.
    db::TQuery a(kAlias);
    a.SQL.Add("SELECT /*PRG#4370*/ NOME_ARQUIVO, ARQUIVO, ARQUIVO_OCORRENCIA FROM ZEPRA_FIN.OCORRENCIA_CLIENTE");
    a.SQL.Add(" WHERE SEQUENCIAL_OCORRENCIA_CLIENTE = :SEQUENCIAL_OCORRENCIA_CLIENTE");
    // With an empty list the key searched is 0; if that finds no row, the message below is shown.
    a.ParamByName("SEQUENCIAL_OCORRENCIA_CLIENTE")
        .AsFloat(Q_Ocorrencia.IsEmpty() ? 0 : Q_Ocorrencia.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsFloat());
    a.Open();
    // An occurrence counts as having an attachment only when NOME_ARQUIVO is filled, whatever the
    // content columns hold.
    if (a.IsEmpty() || Vazio(a.FieldByName("NOME_ARQUIVO"))) {
        ui::MessageDlg("Não há aquivo em anexo! Verifique.", ui::mtInformation, {ui::mbOK});
        return;
    }
    // The content can be in either of two columns. ARQUIVO_OCORRENCIA wins when it is not null;
    // otherwise the text column ARQUIVO is used.
    const db::TField& bytes = a.FieldByName("ARQUIVO_OCORRENCIA");
    const std::string conteudo = bytes.IsNull() ? a.FieldByName("ARQUIVO").AsString() : bytes.AsString();
    // The stored name is passed along with the content, and the path that GravaTemporario returns
    // is turned into a local file URL for opening.
    ui::Abre(QUrl::fromLocalFile(GravaTemporario(a.FieldByName("NOME_ARQUIVO").AsString(), conteudo)));
}
