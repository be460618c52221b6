// The supplier's purchase block, a history of blocks and releases each with
// its reason, the toolbar button toggling from the latest one; the
// supplier's occurrences and warehouses; and the e-mail notifications about
// the supplier.
#include "registry/U_Entidade2_Fornecedor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/EventGuard.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "registry/U_Entidade2_Fornecedor_Ocorrencia.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>

using namespace cadastro;

namespace {

// Gives 0 while the query is closed or has no row, testing Active first so that no field is read
// from a closed dataset.
double CodigoFornecedor(db::TQuery& fornecedor)
{
    return fornecedor.Active() && !fornecedor.IsEmpty() ? fornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat() : 0;
}

// The list read again for the supplier when it shows another's (a
// supplier saved just now lists its own rows).
void ListaDoFornecedor(db::TQuery& lista, const char* parametro, double codigo)
{
    // Skipping the reopen also keeps the current row, which "Modifica" and "Exclui" act on.
    // Example: a list opened with code 0 before the supplier was saved as 57 differs from 57, so
    // it is closed and opened again; a second click finds 57 and leaves it alone.
    if (lista.Active() && lista.ParamByName(parametro).AsFloat() == codigo) return;
    lista.Close();
    lista.ParamByName(parametro).AsFloat(codigo);
    lista.Open();
}

// "Adiciona", "Modifica", "Exclui" of a satellite list: its dialog on the
// list through the edit base's operation, released after.
template <class TDialogo>
void Satelite(TF_Entidade2_Fornecedor& f, db::TQuery& lista, const char* parametro, int acao)
{
    // Has to precede the emptiness test, which would otherwise judge the rows of the supplier
    // listed before.
    ListaDoFornecedor(lista, parametro, CodigoFornecedor(f.qryFornecedor));
    // Action 0 adds, 1 modifies and any other number deletes. Adding is allowed on an empty list;
    // the other two need a current row and end quietly without one.
    if (acao != 0 && lista.IsEmpty()) return;
    // Built only once the list is settled, since the dialog binds its controls to it. The pointer
    // destroys the dialog when the operation returns or throws.
    std::unique_ptr<TDialogo> dialogo(new TDialogo(&f));
    if (acao == 0) dialogo->NovoRegistro(lista);
    else if (acao == 1) dialogo->AlteraRegistro(lista);
    else dialogo->ExcluiRegistro(lista);
}

// The list's three buttons beside it and in its menu, each securing the
// supplier row before its action.
void BotoesSatelite(TF_Entidade2_Fornecedor& f, QWidget* pagina, QHBoxLayout* l, ui::TDBGrid* grade,
                    const char* painel, const char* menu, ui::TSpeedButton** adiciona, ui::TSpeedButton** modifica,
                    ui::TSpeedButton** exclui, const char* sufixo, const std::function<void(int)>& acao)
{
    // The suffix completes the object names: "Armazem" gives btnAdicionaArmazem. The strings are
    // named locals because the c_str() pointers taken below must stay valid during the call.
    const std::string a = std::string("btnAdiciona") + sufixo, m = std::string("btnModifica") + sufixo,
                      e = std::string("btnExclui") + sufixo;
    const TLista acoes = CriaAcoesLista(
        pagina, grade, painel, menu,
        {{adiciona, a.c_str(), "Adiciona", "Adiciona", "Adiciona2", "&Adiciona", QKeySequence(Qt::Key_Insert)},
         {modifica, m.c_str(), "Modifica", "Modifica", "Modifica2", "&Modifica", QKeySequence(Qt::Key_Return)},
         {exclui, e.c_str(), "Exclui", "Exclui", "Exclui2", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(acoes.botoes);
    // The button pointers are read here and not earlier, because CriaAcoesLista is what fills them
    // through the addresses it receives.
    const std::pair<ui::TSpeedButton*, int> botoes[] = {{*adiciona, 0}, {*modifica, 1}, {*exclui, 2}};
    for (const auto& [b, n] : botoes) {
        // The lambda takes copies of the number, the button and the action, as it runs long after
        // this function has returned. The form is held by reference and is also the connection's
        // context object.
        const int numero = n;
        ui::TSpeedButton* botao = b;
        ui::Connect(botao, &QToolButton::clicked, &f, [&f, numero, botao, acao] {
            // A supplier row that cannot be secured stops the action before any dialog opens, so a
            // satellite row is not started without a supplier code to point to.
            if (f.GaranteFornecedor(botao)) acao(numero);
        });
    }
}

} // namespace

// Prepares three statements over one history table: the full list in order of entry for the grid,
// the latest entry alone for the current state, and the insertion of a new entry. The button
// b_bloquear is not created here and must already exist, since its click is connected at the end.
void TF_Entidade2_Fornecedor::CriaBloqueio()
{
    // Any TIPO other than 'B' is shown as "Desbloqueado", the same reading LeBloqueio makes of the
    // latest entry.
    Linhas(qryBloqueio.SQL,
           {"SELECT /*PRG # 4371*/ SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, MOTIVO,",
            "       (CASE WHEN TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END)::varchar(15) TIPO, USUARIO",
            "  FROM ZEPRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
            " ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO"});
    // Descending order with LIMIT 1 yields the last entry: after a 'B' with sequence 1 and a 'D'
    // with sequence 2 it returns 'D', and the supplier is not blocked.
    Linhas(Q_Verifica.SQL, {"SELECT /*PRG # 4371*/ TIPO FROM ZEPRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR",
                            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
                            " ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO DESC LIMIT 1"});
    // Names just the reason, the type and the supplier; the sequence, DATA and USUARIO that the
    // grid shows are left to the database.
    Linhas(Q_Bloquear.SQL, {"INSERT INTO /*PRG # 4371*/ ZEPRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR (MOTIVO, TIPO, "
                            "CODIGO_FORNECEDOR) VALUES(:MOTIVO, :TIPO, :CODIGO_FORNECEDOR)"});
    dsBloqueio = Nomeado(new ui::TDataSource(this, &qryBloqueio), "dsBloqueio");
    auto* l = new QVBoxLayout(tsHistBloqueio);
    grdBloqueio = Nomeado(new ui::TDBGrid(tsHistBloqueio), "grdBloqueio");
    grdBloqueio->ReadOnly = true;
    grdBloqueio->SetDataSource(dsBloqueio);
    for (const auto& [campo, titulo, largura] : {std::tuple("DATA", "Data", 120), std::tuple("MOTIVO", "Motivo", 320),
                                                 std::tuple("TIPO", "Tipo", 100), std::tuple("USUARIO", "Usuário", 120)})
        grdBloqueio->AddColumn(campo, QString::fromUtf8(titulo).toStdString(), largura);
    l->addWidget(grdBloqueio);
    ui::Connect(b_bloquear, &QToolButton::clicked, this, [this] { b_bloquearClick(b_bloquear); });
}

// Runs both queries again, so the caption and the history grid agree. It is called before a
// toggle, to learn the state, and after it, to show the result.
void TF_Entidade2_Fornecedor::LeBloqueio()
{
    const double codigo = qryFornecedor.Active() && !qryFornecedor.IsEmpty()
                              ? qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat()
                              : 0;
    Q_Verifica.Close();
    Q_Verifica.ParamByName("CODIGO_FORNECEDOR").AsFloat(codigo);
    Q_Verifica.Open();
    // No history at all means not blocked; the emptiness test comes first so that TIPO is read
    // only from an existing row.
    const bool bloqueado = !Q_Verifica.IsEmpty() && Q_Verifica.FieldByName("TIPO").AsString() == "B";
    // The caption names what the click will do, not the present state: a blocked supplier offers
    // "Desbloquear".
    b_bloquear->setText(bloqueado ? "Des&bloquear Compra" : "&Bloquear Compra");
    qryBloqueio.Close();
    qryBloqueio.ParamByName("CODIGO_FORNECEDOR").AsFloat(codigo);
    qryBloqueio.Open();
}

// Adds an entry opposite to the latest one instead of changing it, so the history keeps both.
// Confirming the box with no text ends the click just as cancelling does, which means no entry is
// written without a reason.
void TF_Entidade2_Fornecedor::b_bloquearClick(QObject*)
{
    // A cancelled box gives back the empty text it started with.
    const std::string motivo = ui::InputBox("Motivo", "Motivo: ", "");
    if (motivo.empty()) return;
    // The history needs the supplier's code: a row not saved yet is saved first.
    if (!GaranteFornecedor(nullptr)) return;
    // Read again right before deciding: Q_Verifica may still hold the answer for code 0, from
    // before the row was saved, or one that another user has since changed.
    LeBloqueio();
    const bool bloqueado = !Q_Verifica.IsEmpty() && Q_Verifica.FieldByName("TIPO").AsString() == "B";
    Q_Bloquear.ParamByName("MOTIVO").AsString(motivo);
    // Latest 'B' writes 'D'; latest 'D', or no entry, writes 'B'.
    Q_Bloquear.ParamByName("TIPO").AsString(bloqueado ? "D" : "B");
    Q_Bloquear.ParamByName("CODIGO_FORNECEDOR").AsFloat(qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    Q_Bloquear.ExecSQL();
    // Without this the button would go on offering the action just done and the grid would lack
    // the new entry.
    LeBloqueio();
}

void TF_Entidade2_Fornecedor::CriaOcorrencias()
{
    Linhas(Q_Ocorrencia.SQL, {"select /*PRG # 4371*/ * from zepra_mat.ocorrencia_fornecedor",
                              " where codigo_fornecedor = :codigo_fornecedor order by data_criacao desc"});
    // Changes made by the dialog stay in the dataset until they are applied, and pd_Ocorrencia's
    // statements then write them.
    Q_Ocorrencia.CachedUpdates = true;
    // The row is found by the key's old value. The supplier code is absent from the SET list, so
    // an edit cannot move an occurrence to another supplier.
    Linhas(pd_Ocorrencia.ModifySQL,
           {"update /*PRG # 4371*/ zepra_mat.ocorrencia_fornecedor set usuario = :usuario, data_criacao = :data_criacao,",
            "       usuario_leitura = :usuario_leitura, data_leitura = :data_leitura, historico = :historico",
            " where id_ocorrencia_fornecedor = :old_id_ocorrencia_fornecedor"});
    Linhas(pd_Ocorrencia.InsertSQL,
           {"insert /*PRG # 4371*/ into zepra_mat.ocorrencia_fornecedor (id_ocorrencia_fornecedor, codigo_fornecedor,",
            "       usuario, data_criacao, usuario_leitura, data_leitura, historico)",
            "values (:id_ocorrencia_fornecedor, :codigo_fornecedor, :usuario, :data_criacao, :usuario_leitura,",
            "        :data_leitura, :historico)"});
    Linhas(pd_Ocorrencia.DeleteSQL, {"delete /*PRG # 4371*/ from zepra_mat.ocorrencia_fornecedor",
                                     " where id_ocorrencia_fornecedor = :old_id_ocorrencia_fornecedor"});
    Q_Ocorrencia.SetUpdateObject(&pd_Ocorrencia);
    // The insert statement expects the key and the supplier code from the row itself, and this
    // handler supplies them as soon as a row is added.
    Q_Ocorrencia.AfterInsert = [this](db::TQuery& q) { Q_OcorrenciaAfterInsert(q); };
    dsOcorrencia = Nomeado(new ui::TDataSource(this, &Q_Ocorrencia), "dsOcorrencia");
    auto* l = new QHBoxLayout(tsOcorrencia);
    grdOcorrencia = Nomeado(new ui::TDBGrid(tsOcorrencia), "grdOcorrencia");
    grdOcorrencia->ReadOnly = true;
    grdOcorrencia->SetDataSource(dsOcorrencia);
    for (const auto& [campo, titulo, largura] :
         {std::tuple("ID_OCORRENCIA_FORNECEDOR", "Número", 70), std::tuple("USUARIO", "Criação", 110),
          std::tuple("DATA_CRIACAO", "Data", 90), std::tuple("USUARIO_LEITURA", "Baixado", 110),
          std::tuple("DATA_LEITURA", "Data", 90)})
        grdOcorrencia->AddColumn(campo, QString::fromUtf8(titulo).toStdString(), largura);
    l->addWidget(grdOcorrencia, 1);
    // Comes after the grid is created, because the same three actions also go into the grid's
    // menu.
    BotoesSatelite(*this, tsOcorrencia, l, grdOcorrencia, "pnlBotoesOcorrencia", "popOcorrencia",
                   &btnAdicionaOcorrencia, &btnModificaOcorrencia, &btnExcluiOcorrencia, "Ocorrencia",
                   [this](int acao) { Ocorrencia(acao); });
}

// Takes the key from the sequence when the row is started, not when it is saved, so an abandoned
// row leaves a gap in the numbers. The supplier code is ready by then because the buttons secure
// the supplier row first. The date carries no time, so two occurrences of one day tie in the
// list's newest-first order.
void TF_Entidade2_Fornecedor::Q_OcorrenciaAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_OCORRENCIA_FORNECEDOR").AsFloat(ProximoSequencial("ZEPRA_MAT.SQ_OCORRENCIA_FORNECEDOR"));
    q.FieldByName("CODIGO_FORNECEDOR").AsFloat(qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    q.FieldByName("USUARIO").AsString(UsuarioAtual());
    q.FieldByName("DATA_CRIACAO").AsDateTime(rtl::Date());
}

void TF_Entidade2_Fornecedor::Ocorrencia(int acao)
{
    // The parameter name must match the placeholder in the list's SQL, as it is used both to
    // compare the code and to set it.
    Satelite<TF_Entidade2_Fornecedor_Ocorrencia>(*this, Q_Ocorrencia, "codigo_fornecedor", acao);
}

void TF_Entidade2_Fornecedor::CriaArmazens()
{
    // The join brings the supplier's name for the dialog to show. A row just inserted has not been
    // through it, so the dialog looks the name up itself.
    Linhas(qryArmazem.SQL,
           {"select /*PRG # 4371*/ a.id_armazem, a.codigo_fornecedor, a.nome, a.endereco, a.bairro, a.cep, a.cidade,",
            "       a.estado, a.fone, a.observacao, a.capacidade_armazenamento, a.unidade_medida, f.razao_social",
            "  from zepra_mat.armazem a join zepra_mat.fornecedor f on a.codigo_fornecedor = f.codigo_fornecedor",
            " where a.codigo_fornecedor = :codigo_fornecedor"});
    qryArmazem.CachedUpdates = true;
    // Only the table's own columns are written; RAZAO_SOCIAL is left out because it belongs to the
    // joined supplier table. A new warehouse column has to be added both here and in the SELECT.
    static const char* const colunas[] = {"ID_ARMAZEM", "CODIGO_FORNECEDOR", "NOME", "ENDERECO", "BAIRRO", "CEP",
                                          "CIDADE", "ESTADO", "FONE", "OBSERVACAO", "CAPACIDADE_ARMAZENAMENTO",
                                          "UNIDADE_MEDIDA"};
    EscritaPorChave(updtArmazem, "/*PRG # 4371*/", "ZEPRA_MAT.ARMAZEM", colunas);
    qryArmazem.SetUpdateObject(&updtArmazem);
    qryArmazem.AfterInsert = [this](db::TQuery& q) { qryArmazemAfterInsert(q); };
    // Set on each opening, when the field is there to receive it. A capacity of 1234.5 shows with
    // a thousands separator and three decimals.
    qryArmazem.AfterOpen = [](db::TQuery& q) { q.FieldByName("CAPACIDADE_ARMAZENAMENTO").DisplayFormat = ",0.000"; };
    dsArmazem = Nomeado(new ui::TDataSource(this, &qryArmazem), "dsArmazem");
    auto* l = new QHBoxLayout(tsArmazem);
    grdArmazem = Nomeado(new ui::TDBGrid(tsArmazem), "grdArmazem");
    grdArmazem->ReadOnly = true;
    grdArmazem->SetDataSource(dsArmazem);
    for (const auto& [campo, titulo, largura] :
         {std::tuple("NOME", "Nome", 150), std::tuple("ENDERECO", "Endereço", 150), std::tuple("BAIRRO", "Bairro", 100),
          std::tuple("CIDADE", "Cidade", 110), std::tuple("ESTADO", "UF", 30), std::tuple("CEP", "CEP", 70),
          std::tuple("UNIDADE_MEDIDA", "Unidade Medida", 60), std::tuple("CAPACIDADE_ARMAZENAMENTO", "Capacidade", 90),
          std::tuple("OBSERVACAO", "Observação", 150)})
        grdArmazem->AddColumn(campo, QString::fromUtf8(titulo).toStdString(), largura);
    l->addWidget(grdArmazem, 1);
    BotoesSatelite(*this, tsArmazem, l, grdArmazem, "pnlBotoesArmazem", "popArmazem", &btnAdicionaArmazem,
                   &btnModificaArmazem, &btnExcluiArmazem, "Armazem", [this](int acao) { Armazem(acao); });
    // Gives these buttons a keyboard mnemonic: "Adiciona" becomes "&Adiciona", reached with Alt+A.
    // It must follow BotoesSatelite, which creates them.
    for (ui::TSpeedButton* b : {btnAdicionaArmazem, btnModificaArmazem, btnExcluiArmazem})
        b->setText("&" + b->text());
}

// Fills both keys before the dialog is shown; its supplier field is disabled, so the user could
// not enter the code there.
void TF_Entidade2_Fornecedor::qryArmazemAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_ARMAZEM").AsFloat(ProximoSequencial("ZEPRA_MAT.SQ_ID_ARMAZEM"));
    q.FieldByName("CODIGO_FORNECEDOR").AsFloat(qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
}

void TF_Entidade2_Fornecedor::Armazem(int acao)
{
    // The dialog reaches its dataset through FornecedorAberto, and the list passed here has to be
    // that same one, or the operation and the controls would work on different rows.
    Satelite<TF_Entidade2_FornecedorArmazemDetalhe>(*this, qryArmazem, "codigo_fornecedor", acao);
}

void TF_Entidade2_Fornecedor::CriaNotificacoes()
{
    // SELECIONADO is a constant 0 and exists just to hold the user's tick. SITUACAO is decided in
    // order: a send date gives "Enviado" whatever the attempts, then two or more attempts give
    // "Erro", and the rest wait. Thus 3 attempts with no send date read "Erro", while a null count
    // is taken as 0 and reads "Aguardando".
    Linhas(Q_Notificacoes.SQL,
           {"SELECT 0 AS selecionado, n.id_notificacao, n.data_criacao, n.remetente, n.destinatario, n.assunto,",
            "       n.tentativa, n.notificacao_expirada, n.msg_erro,",
            "       (CASE WHEN n.data_envio IS NOT NULL THEN 'Enviado' WHEN NVL(n.tentativa, 0) >= 2 THEN 'Erro'",
            "             ELSE 'Aguardando' END)::varchar(10) AS situacao, n.data_envio",
            "  FROM zepra.notificacao n",
            " WHERE n.tabela = 'ZEPRA_MAT.FORNECEDOR' AND n.chave = :codigo_fornecedor",
            " ORDER BY n.data_criacao DESC"});
    // Lets the tick be changed in memory; updNotificacoes is given no statement here, as the queue
    // is updated by a query of its own.
    Q_Notificacoes.CachedUpdates = true;
    Q_Notificacoes.SetUpdateObject(&updNotificacoes);
    dsNotificacoes = Nomeado(new ui::TDataSource(this, &Q_Notificacoes), "dsNotificacoes");
    auto* l = new QVBoxLayout(tabNotificacoes);
    auto* barra = new QHBoxLayout;
    btnReincluirNotificacao = Botao(tabNotificacoes, "btnReincluirNotificacao", "Reincluir");
    btnReincluirNotificacao->setToolTip(QString::fromUtf8("Reincluir notificação na fila de envio de e-mail."));
    btnMensagemErro = Botao(tabNotificacoes, "btnMensagemErro", "Erro");
    btnMensagemErro->setToolTip("Exibe mensagem de erro ao enviar e-mail.");
    btnMensagemErro->setEnabled(false);
    barra->addWidget(btnReincluirNotificacao);
    barra->addWidget(btnMensagemErro);
    barra->addStretch(1);
    l->addLayout(barra);
    grdNotificacoes = Nomeado(new ui::TDBGrid(tabNotificacoes), "grdNotificacoes");
    grdNotificacoes->ReadOnly = true;
    grdNotificacoes->SetDataSource(dsNotificacoes);
    grdNotificacoes->AddCheckColumn("SELECIONADO", "", 24);
    for (const auto& [campo, titulo, largura] :
         {std::tuple("DATA_CRIACAO", "Data", 120), std::tuple("REMETENTE", "Remetente", 150),
          std::tuple("DESTINATARIO", "Destinatário", 150), std::tuple("ASSUNTO", "Assunto", 180),
          std::tuple("SITUACAO", "Situação", 80), std::tuple("DATA_ENVIO", "Envio", 120)})
        grdNotificacoes->AddColumn(campo, QString::fromUtf8(titulo).toStdString(), largura);
    l->addWidget(grdNotificacoes, 1);
    // Keeps the error button in step with the current row: it is enabled only when that row reads
    // "Erro", and disabled when the list is closed or empty.
    Q_Notificacoes.AddObserver([this](const db::TDataEvent& e) {
        // A dataset being destroyed must not have its fields read.
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] {
            btnMensagemErro->setEnabled(Q_Notificacoes.Active() && !Q_Notificacoes.IsEmpty() &&
                                        Q_Notificacoes.FieldByName("SITUACAO").AsString() == "Erro");
        });
    });
    ui::Connect(btnReincluirNotificacao, &QToolButton::clicked, this,
                [this] { btnReincluirNotificacaoClick(btnReincluirNotificacao); });
    ui::Connect(btnMensagemErro, &QToolButton::clicked, this, [this] { btnMensagemErroClick(btnMensagemErro); });
}

void TF_Entidade2_Fornecedor::AbreNotificacoes()
{
    Q_Notificacoes.Close();
    // The notification's key is compared as text, so the code is cut to a whole number first: 57.0
    // becomes "57". With no supplier row the parameter is "0".
    Q_Notificacoes.ParamByName("codigo_fornecedor").AsString(rtl::IntToStr(std::int64_t(CodigoFornecedor(qryFornecedor))));
    Q_Notificacoes.Open();
}

void TF_Entidade2_Fornecedor::btnMensagemErroClick(QObject*)
{
    // Belongs to the current row, not to the ticked ones. A failed notification may have no stored
    // message, and a standard text then takes its place.
    const std::string erro = Q_Notificacoes.FieldByName("MSG_ERRO").AsString();
    ui::MessageDlg(erro.empty() ? std::string("Mensagem de erro não disponível") : erro, ui::mtInformation, {ui::mbOK});
}

// Puts the ticked notifications back in the queue by zeroing their attempts and their expired
// mark, after which the list's own rule reads them as "Aguardando". The rows are visited by index,
// not by moving the current row.
void TF_Entidade2_Fornecedor::btnReincluirNotificacaoClick(QObject*)
{
    db::TQuery& q = Q_Notificacoes;
    if (!q.Active()) return;
    db::TQuery fila("Data_Base");
    Linhas(fila.SQL, {"UPDATE zepra.notificacao SET tentativa = :tentativa, notificacao_expirada = :notificacao_expirada",
                      " WHERE id_notificacao = :id_notificacao"});
    int marcadas = 0;
    for (int r = 0; r < q.RecordCount(); ++r) {
        // An untouched row still holds the query's 0, so the comparison with "1" picks out just
        // the ticked ones.
        if (q.RecordText(r, q.FieldByName("SELECIONADO").Index()) != "1") continue;
        ++marcadas;
        // One sent already is counted and left as it is.
        if (!q.RecordValue(r, q.FieldByName("DATA_ENVIO").Index()).IsNull()) continue;
        fila.ParamByName("tentativa").AsInteger(0);
        fila.ParamByName("notificacao_expirada").AsInteger(0);
        fila.ParamByName("id_notificacao").Value(q.RecordValue(r, q.FieldByName("ID_NOTIFICACAO").Index()));
        fila.ExecSQL();
    }
    // Ticks are counted, not updates: two ticked rows already sent give 2, so no message appears,
    // nothing is updated and the list is simply read again.
    if (marcadas == 0) {
        ui::MessageDlg("É necessário marcar ao menos uma notificação. Por favor verifique!", ui::mtInformation,
                       {ui::mbOK});
        return;
    }
    // Drops the pending ticks before the list is closed; the reading that follows brings
    // SELECIONADO back as 0 and shows the new situation.
    q.CancelUpdates();
    AbreNotificacoes();
}
