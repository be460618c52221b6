// The lists of the carrier form's "Documentos Eletrônicos" tab: the series
// per company, the insurance policies and the certificates, and the
// hand-offs to their three dialogs.
#include "registry/U_Entidade2_Transportadora.h"

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Transportadora_CND.h"
#include "registry/U_Entidade2_Transportadora_Seguro.h"
#include "registry/U_Entidade2_Transportadora_Serie.h"

using namespace cadastro;

// --- Series per company -----------------------------------------------------------------------

void TF_Entidade2_Transportadora::PostaTransportadora()
{
    // Does nothing unless the form is being edited. Otherwise the carrier row is posted first, so
    // the dialogs and deletions that call this work against a posted parent, and Edit then puts it
    // back in edit state because Post ends that state.
    if (!Editando()) return;
    QryTransportadora.Post();
    DsqryTransportadora->Edit();
}

void TF_Entidade2_Transportadora::qryTransportadora_SerieAfterInsert(db::TQuery& q)
{
    // The row gets its own key from the sequence and its link from the carrier's key. Both are set
    // at insert, so the dialog opened by NovoRegistro never has to supply them.
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA_CTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_TRANSPORTADORA_CTE"));
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
}

void TF_Entidade2_Transportadora::qryTransportadora_SerieBeforePost(db::TQuery& q)
{
    // The out-of-state series is required only when the carrier's flag is exactly 1. With the flag
    // at 0 the row posts without it.
    if (QryTransportadora.FieldByName("UTILIZA_SERIE_TRAN_FORA_ESTADO").AsFloat() == 1 &&
        NuloOuZero(q.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO"))) {
        ui::MessageDlg("ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!", ui::mtInformation,
                       {ui::mbOK});
        // Abort raises a silent exception, so the post is cancelled after the single message above
        // and the row stays open for correction.
        rtl::Abort();
    }
}

void TF_Entidade2_Transportadora::btnIncluiSerieClick(QObject*)
{
    // Both the button and its panel are tested, so a call made while either is disabled has no
    // effect.
    if (!btnIncluiSerie->isEnabled() || !pnlBotoesSerie->isEnabled()) return;
    PostaTransportadora();
    F_Serie->NovoRegistro(qryTransportadora_Serie);
}

void TF_Entidade2_Transportadora::btnAlteraSerieClick(QObject*)
{
    if (!btnAlteraSerie->isEnabled() || !pnlBotoesSerie->isEnabled() || qryTransportadora_Serie.IsEmpty()) return;
    PostaTransportadora();
    F_Serie->AlteraRegistro(qryTransportadora_Serie);
}

void TF_Entidade2_Transportadora::btnExcluiSerieClick(QObject*)
{
    db::TQuery& s = qryTransportadora_Serie;
    if (!btnExcluiSerie->isEnabled() || !pnlBotoesSerie->isEnabled() || s.IsEmpty()) return;
    // The carrier is posted before the question is asked, so answering No keeps the series but
    // does not undo that post.
    PostaTransportadora();
    if (ui::MessageBox("Deseja excluir a Série?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return;
    // One row per company holds both the transport series and the MDFe series. The whole row may
    // go only when SERIE_MDFE is null; otherwise deleting it would also lose the manifest series,
    // so the row is kept.
    if (s.FieldByName("SERIE_MDFE").IsNull()) {
        AplicaLinha(s, [&s] { s.Delete(); });
        return;
    }
    ui::MessageDlg("Atenção as Séries da empresa " + s.FieldByName("CODIGO_EMPRESA").AsString() +
                       " serão apenas modificadas para vazia, e não poderão ser excluídas," +
                       "pois existe série MDFe configurada para esta mesma empresa na aba \"Manifesto de Documentos "
                       "Fiscais\"",
                   ui::mtInformation, {ui::mbOK});
    AplicaLinha(s, [&s] {
        s.Edit();
        s.FieldByName("SERIE_TRANSPORTE").Clear();
        s.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO").Clear();
        s.Post();
    });
}

void TF_Entidade2_Transportadora::grdSerieExit(QObject*)
{
    // The empty lambda adds no step of its own: a row still being edited is simply handed to
    // AplicaLinha when the focus leaves the grid.
    if (edicao::Editando(qryTransportadora_Serie)) AplicaLinha(qryTransportadora_Serie, [] {});
    // The company list is closed and reopened so that it is read again with the current carrier
    // key, after the series row above has been dealt with.
    Q_SerieEmpresa.Close();
    Q_SerieEmpresa.ParamByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
    Q_SerieEmpresa.Open();
}

void TF_Entidade2_Transportadora::HabilitaExclusaoSerieEmpresa()
{
    // Must be called again after rows are added or removed, since the button state is computed
    // here and does not follow the query by itself.
    btnExcluiEmpresa->setEnabled(Q_SerieEmpresa.Active() && !Q_SerieEmpresa.IsEmpty());
}

void TF_Entidade2_Transportadora::btnIncluiEmpresaClick(QObject*)
{
    if (!btnIncluiEmpresa->isEnabled() || !Q_SerieEmpresa.Active()) return;
    // Companies the carrier has no row for yet, by the carrier's own key
    // (a carrier keyed otherwise than by its entity's code is still told
    // apart).
    const rtl::Variant empresa = F_PesquisaGlobal5->Open(
        "SELECT /*PRG # 6003*/ EMP.CODIGO_EMPRESA \"Código Empresa\", EMP.RAZAO_SOCIAL \"Razão Social\" FROM "
        "ZEPRA_FIS.EMPRESA EMP WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.TRANSPORTADORA_CTE TC WHERE "
        "TC.CODIGO_EMPRESA = EMP.CODIGO_EMPRESA AND TC.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA) "
        "ORDER BY EMP.CODIGO_EMPRESA",
        1, 1, 1, pgWordSearch, "", {{"SEQUENCIAL_TRANSPORTADORA", rtl::Variant(ChaveTransportadora())}});
    // A null result means no company was chosen. Leaving here avoids drawing a sequence number for
    // a row that would not exist.
    if (empresa.IsNull()) return;
    db::TQuery& q = Q_SerieEmpresa;
    q.Insert();
    // Uses the same sequence as qryTransportadora_SerieAfterInsert, so keys created from either
    // list cannot collide.
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA_CTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_TRANSPORTADORA_CTE"));
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
    q.FieldByName("CODIGO_EMPRESA").AsVariant(empresa);
    // The search hands back only the company code, so the name shown in the list is looked up
    // separately.
    q.FieldByName("RAZAO_SOCIAL").AsVariant(BuscaCampo("ZEPRA_FIS.Empresa", "Razao_Social", "Codigo_Empresa", "", empresa));
    q.Post();
    HabilitaExclusaoSerieEmpresa();
}

void TF_Entidade2_Transportadora::btnExcluiEmpresaClick(QObject*)
{
    db::TQuery& q = Q_SerieEmpresa;
    if (!btnExcluiEmpresa->isEnabled() || !q.Active() || q.IsEmpty()) return;
    if (ui::MessageDlg("Excluir o Registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) rtl::Abort();
    // Mirror of btnExcluiSerieClick: the row is deleted only if both transport series are null.
    // With SERIE_TRANSPORTE null and SERIE_TRANSPORTE_FORA_ESTADO 2, the row stays and only
    // SERIE_MDFE is cleared.
    if (q.FieldByName("SERIE_TRANSPORTE").IsNull() && q.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO").IsNull()) {
        AplicaLinha(q, [&q] { q.Delete(); });
        // The button has to be refreshed before Abort, because nothing after that call runs.
        HabilitaExclusaoSerieEmpresa();
        rtl::Abort();
    }
    ui::MessageDlg("Atenção a Série MDFe da empresa " + q.FieldByName("CODIGO_EMPRESA").AsString() +
                       " será apenas modificada para vazia, e não poderá ser excluída " +
                       "pois existe série configurada para esta mesma empresa na aba \"Conhecimento de Transporte\"",
                   ui::mtInformation, {ui::mbOK});
    AplicaLinha(q, [&q] {
        // The grid may have left the row in edit state already, so Edit is called only when
        // needed; fields can be cleared only in that state.
        if (!edicao::Editando(q)) q.Edit();
        q.FieldByName("SERIE_MDFE").Clear();
        q.Post();
    });
}

void TF_Entidade2_Transportadora::grdSerieEmpresaExit(QObject*)
{
    if (!Q_SerieEmpresa.Active()) return;
    // AplicaLinha is called even when no edit is pending; only the Post inside it depends on the
    // edit state. AbreSatelites comes last, once a pending row has been posted.
    AplicaLinha(Q_SerieEmpresa, [this] {
        if (edicao::Editando(Q_SerieEmpresa)) Q_SerieEmpresa.Post();
    });
    AbreSatelites();
}

// --- Insurance policies and certificates -------------------------------------------------------

bool TF_Entidade2_Transportadora::PermiteAlterarSeguro()
{
    // Refuses by default: a closed query, an empty one or a flag of 0 all lead to the warning. The
    // message is shown here, so callers only need to abort.
    if (Q_PermissaoFuncionario.Active() && !Q_PermissaoFuncionario.IsEmpty() &&
        Q_PermissaoFuncionario.FieldByName("PERMITE_ALTERAR_DADOS_SEGURO").AsFloat() != 0)
        return true;
    ui::MessageDlg("Atenção! Usuário sem permissão para editar dados do seguro!", ui::mtWarning, {ui::mbOK});
    return false;
}

void TF_Entidade2_Transportadora::qryTransportadora_SeguroAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_TRANSPORTADORA_SEGURO").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_TRANSPORTADORA_SEGURO"));
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
    // Dates are day counts with the time as the fraction, so floor keeps the day alone: 45000.75
    // becomes 45000. One reading of the server clock serves both fields, so contract and expiry
    // start out equal.
    const double hoje = std::floor(DataHoraServidor());
    q.FieldByName("DATA_CONTRATO").AsDateTime(hoje);
    q.FieldByName("DATA_VALIDADE").AsDateTime(hoje);
}

void TF_Entidade2_Transportadora::qryTransportadora_SeguroBeforePost(db::TQuery& q)
{
    // The check receives the whole form rather than just this row, and a failure is reported on
    // the policy dialog.
    if (std::optional<TFalhaEntidade> falha = VerificaSeguro(*this)) MostraFalha(*F_Seguro, *falha);
    // Both fields are written on every post, so changing an existing policy replaces the earlier
    // date and user.
    q.FieldByName("DATA_CRIACAO").AsDateTime(DataHoraServidor());
    q.FieldByName("USUARIO_CRIACAO").AsString(UsuarioAtual());
}

void TF_Entidade2_Transportadora::btnIncluiSeguroClick(QObject*)
{
    if (!btnIncluiSeguro->isEnabled() || !pnlBotoesSeguro->isEnabled()) return;
    // Permission is checked before PostaTransportadora, so a refused user causes no post of the
    // carrier.
    if (!PermiteAlterarSeguro()) rtl::Abort();
    PostaTransportadora();
    F_Seguro->NovoRegistro(qryTransportadora_Seguro);
}

void TF_Entidade2_Transportadora::btnAlteraSeguroClick(QObject*)
{
    if (!btnAlteraSeguro->isEnabled() || !pnlBotoesSeguro->isEnabled()) return;
    if (!PermiteAlterarSeguro()) rtl::Abort();
    // Tested after the permission, so a user without the right gets the warning even when the list
    // is empty.
    if (qryTransportadora_Seguro.IsEmpty()) return;
    PostaTransportadora();
    F_Seguro->AlteraRegistro(qryTransportadora_Seguro);
}

void TF_Entidade2_Transportadora::btnExcluiSeguroClick(QObject*)
{
    if (!btnExcluiSeguro->isEnabled() || !pnlBotoesSeguro->isEnabled()) return;
    if (!PermiteAlterarSeguro()) rtl::Abort();
    if (qryTransportadora_Seguro.IsEmpty()) return;
    PostaTransportadora();
    if (ui::MessageBox("Deseja excluir o Seguro?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return;
    AplicaLinha(qryTransportadora_Seguro, [this] { qryTransportadora_Seguro.Delete(); });
}

void TF_Entidade2_Transportadora::qryCNDAfterInsert(db::TQuery& q)
{
    NovaCertidao(q, "ID_TRANSPORTADORA_CND", "ZEPRA_VEN.SQ_TRANSPORTADORA_CND");
    // NovaCertidao is given only the key field and its sequence, so the link to the carrier has to
    // be set here.
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
}

void TF_Entidade2_Transportadora::qryCNDBeforePost(db::TQuery& q)
{
    if (std::optional<TFalhaEntidade> falha = VerificaCertidao(q)) MostraFalha(*F_CND, *falha);
}

void TF_Entidade2_Transportadora::btnIncluiCNDClick(QObject*)
{
    // Unlike the policy buttons, the certificate buttons do not consult PermiteAlterarSeguro.
    if (!btnIncluiCND->isEnabled() || !pnlBotoesCND->isEnabled()) return;
    PostaTransportadora();
    F_CND->NovoRegistro(qryCND);
}

void TF_Entidade2_Transportadora::btnAlteraCNDClick(QObject*)
{
    if (!btnAlteraCND->isEnabled() || !pnlBotoesCND->isEnabled() || qryCND.IsEmpty()) return;
    PostaTransportadora();
    F_CND->AlteraRegistro(qryCND);
}

void TF_Entidade2_Transportadora::btnExcluiCNDClick(QObject*)
{
    // The empty test comes before the carrier is posted, so clicking with no certificate listed
    // changes nothing.
    if (!btnExcluiCND->isEnabled() || !pnlBotoesCND->isEnabled() || qryCND.IsEmpty()) return;
    PostaTransportadora();
    if (ui::MessageBox("Deseja excluir o CND?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return;
    AplicaLinha(qryCND, [this] { qryCND.Delete(); });
}
