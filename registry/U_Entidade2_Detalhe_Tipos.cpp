// The roles of an entity: which it holds, which the user may choose, opening
// a role's form and removing a role.
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/U_Entidade2_Detalhe_Comandos.h"

#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr const char* kAlias = "Data_Base";

// Runs one statement of an update object for the dataset's current row.
void ExecutaComando(const db::TStringList& sql, db::TQuery& origem)
{
    db::TQuery q(kAlias);
    // The text goes in before the binding, since the parameters to be filled are those of this
    // statement. The dataset must stand on the row meant, as its values go into them.
    q.SQL = sql;
    VinculaCampos(q.Params, origem);
    q.ExecSQL();
}

} // namespace

// The ticks are more than display: qryEntidadeUpdateRecord copies the entity's data only into the
// role rows whose box is ticked. Call this after the roles are read again, as
// GravaTipoSemFormulario does.
void TF_Entidade2_Detalhe::MarcaTiposEntidade()
{
    for (int i = 0; i < kTiposEntidade; ++i) CaixaTipo(TTipoEntidade(i))->setChecked(TemTipo(TTipoEntidade(i)));
}

void TF_Entidade2_Detalhe::HabilitaTiposEntidade()
{
    // With no row in hand the entity counts as active, so that the kinds can be chosen for a new
    // one. The click handler below takes the opposite default, as there is nothing to remove then.
    const bool ativa =
        !qryEntidade.Active() || qryEntidade.IsEmpty() || qryEntidade.FieldByName("ATIVA").AsFloat() == 1;
    for (int i = 0; i < kTiposEntidade; ++i) {
        const auto tipo = TTipoEntidade(i);
        const bool permitido = TiposPermitidos.count(tipo) > 0;
        // A permitted kind stays open on an inactive entity only if it is already held. An
        // inactive customer can still choose customer but cannot be given a supplier role.
        RadioTipo(tipo)->setEnabled(permitido && (ativa || TemTipo(tipo)));
    }
    // The kind that was chosen may have changed state, so the two buttons are worked out again.
    // The handler ignores its sender.
    rbAssessorPecuarioClick(grupoTipos);
}

// Serves whichever kind is chosen, not just the one in its name: it asks TipoEscolhido and sets
// both buttons from the answer.
void TF_Entidade2_Detalhe::rbAssessorPecuarioClick(QObject*)
{
    const std::optional<TTipoEntidade> tipo = TipoEscolhido();
    bbEditTipoEntidade->setText("&Detalhe");
    // A kind whose role form does not exist yet cannot be opened.
    bool detalhe = tipo.has_value() && FormsEntidade().abre[*tipo] != nullptr;
    bbEditTipoEntidade->setEnabled(detalhe);
    const bool ativa =
        qryEntidade.Active() && !qryEntidade.IsEmpty() && qryEntidade.FieldByName("ATIVA").AsFloat() == 1;
    bool exclui = tipo.has_value() && TemTipo(*tipo) && ativa;
    // A customer role can be removed only when its row has origin "C".
    if (exclui && *tipo == teCliente && qryCliente.FieldByName("ORIGEM").AsString() != "C") exclui = false;
    if (exclui && *tipo == teFuncionario) {
        // Only the row the query puts first is examined; a dismissal date on it keeps the role
        // from being removed.
        qryFuncionario.First();
        if (!qryFuncionario.FieldByName("DATA_DEMISSAO").IsNull()) exclui = false;
    }
    bbDelTipoEntidade->setEnabled(exclui);
}

// True tells the caller to load the entity again, even if no role form was opened; false means the
// choice was refused with a message.
bool TF_Entidade2_Detalhe::AbreFormTipo(TTipoEntidade tipo)
{
    TFormsEntidade& forms = FormsEntidade();
    const std::string codigo = qryEntidade.FieldByName("CODIGO_ENTIDADE").AsString();
    switch (tipo) {
    case teCliente:
        // Set again on each call, because the mesmoEndereco callback may have left it false the
        // time before. It is tested once the callback has returned.
        cadastraEnderecoCliente = true;
        if (LerParametro("VALIDAR_ENDERECO_CLIENTE").AsFloat() == 1 && !TemTipo(teCliente)) {
            db::TQuery& q = qryLocalizaEnderecoClientes;
            q.Close();
            q.ParamByName("CEP").AsString(qryEntidade.FieldByName("CEP").AsString());
            q.ParamByName("ENDERECO").AsString(qryEntidade.FieldByName("ENDERECO").AsString());
            q.ParamByName("NUMERO").AsString(qryEntidade.FieldByName("NUMERO").AsString());
            q.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
            q.Open();
            if (!q.IsEmpty() && forms.mesmoEndereco) forms.mesmoEndereco(q);
            q.Close();
        }
        if (!cadastraEnderecoCliente) {
            // An exclusive group does not let its checked button be unchecked, so exclusivity is
            // lifted for that one call.
            grupoTipos->setExclusive(false);
            rbCliente->setChecked(false);
            grupoTipos->setExclusive(true);
            return true;
        }
        break;
    case teFuncionario:
        // An entity cannot be employee and third party at once unless the other role's status is
        // "D". The teTerceiro case makes the same test the other way round.
        if (TemTipo(teTerceiro) && qryTerceiro.FieldByName("SITUACAO").AsString() != "D") {
            ui::MessageDlg("A Entidade " + codigo + " já está cadastrada como \"Terceiro\"!", ui::mtInformation,
                           {ui::mbOK});
            return false;
        }
        // When listaEmpregos returns true the list has taken the place of the employee form;
        // otherwise the usual form opens below.
        if (LerParametro("UTILIZA_FOLHA_PAGAMENTO").AsFloat() == 1 && forms.listaEmpregos &&
            forms.listaEmpregos(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat()))
            return true;
        break;
    case teTerceiro:
        if (TemTipo(teFuncionario) && qryFuncionario.FieldByName("SITUACAO").AsString() != "D") {
            ui::MessageDlg("A Entidade " + codigo + " já está cadastrada como \"Funcionário\"!", ui::mtInformation,
                           {ui::mbOK});
            return false;
        }
        break;
    default:
        break;
    }
    if (forms.abre[tipo]) forms.abre[tipo]();
    return true;
}

// Saves the entity, checks the registration, opens the role's form, loads everything again and
// then commits. An exception other than EAbort leaves at once, without the reload or the commit.
void TF_Entidade2_Detalhe::bbEditTipoEntidadeClick(QObject*)
{
    const std::optional<TTipoEntidade> tipo = TipoEscolhido();
    if (!tipo) return;
    struct TConfirma {
        TF_Entidade2_Detalhe* f;
        bool ativo = true;
        // The commit point, also when a step below ended the action early.
        void operator()()
        {
            ativo = false;
            // An entity that holds no role at all is not committed here.
            bool algum = false;
            for (int i = 0; i < kTiposEntidade; ++i) algum = algum || f->TemTipo(TTipoEntidade(i));
            if (algum) f->ConfirmaTransacao();
        }
    } confirma{this};
    if (!GravaEntidade()) return confirma();
    const bool papelComInscricao = [this] {
        for (TTipoEntidade t : {teCliente, teFornecedor, teTransportadora})
            if (CaixaTipo(t)->isChecked() || RadioTipo(t)->isChecked()) return true;
        return false;
    }();
    // The entity is already saved by now; a missing registration only keeps the role's form from
    // opening.
    if (papelComInscricao && qryEntidade.FieldByName("RG_INSCRICAO").AsString().empty() &&
        Config("CODIGO_PAIS_EMPRESA") == 55) {
        ui::MessageBox(Label14->text().toStdString() + " não informado!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        if (dbeRG_IE->isEnabled() && dbeRG_IE->isVisible()) dbeRG_IE->setFocus();
        return confirma();
    }
    bool aberto = false;
    try {
        aberto = AbreFormTipo(*tipo);
    } catch (const rtl::EAbort&) {
        // A role form that ended silently (one that refused to be created)
        // still leaves the entity reloaded and the transaction committed.
        aberto = true;
    }
    if (aberto) PreparaDetalhe(int(qryEntidade.FieldByName("ID_ENTIDADE").AsInteger()), false);
    confirma();
}

// Deletes the role's own row, if there is one, and then the link to the kind. Roles made by
// GravaTipoSemFormulario may have just the link. Nothing is committed here.
void TF_Entidade2_Detalhe::RemoveTipo(TTipoEntidade tipo)
{
    db::TQuery& q = QueryTipo(tipo);
    const double idEntidade = qryEntidade.FieldByName("ID_ENTIDADE").AsFloat();
    if (q.Active() && !q.IsEmpty()) ExecutaComando(q.UpdateObject()->DeleteSQL, q);
    if (tipo == tePecuarista) {
        db::TQuery u(kAlias);
        u.SQL.Add("update /*PRG#4370*/ zepra_ven.entidade ");
        u.SQL.Add("   set regime_especial = 0 ");
        u.SQL.Add(" where id_entidade = :id_entidade");
        // This update goes past qryEntidade, whose record keeps the old value until the caller
        // loads it again.
        u.ParamByName("id_entidade").AsFloat(idEntidade);
        u.ExecSQL();
        pnlRegimeEspecial->hide();
    }
    qryDelRelacEntidade.ParamByName("ID_ENTIDADE").AsFloat(idEntidade);
    qryDelRelacEntidade.ParamByName("ID_TIPO_ENTIDADE").AsFloat(IdTipo(tipo));
    qryDelRelacEntidade.ExecSQL();
}

void TF_Entidade2_Detalhe::bbDelTipoEntidadeClick(QObject*)
{
    db::TDatabase& banco = qryEntidade.Database();
    if (!banco.InTransaction()) banco.StartTransaction();
    const std::optional<TTipoEntidade> tipo = TipoEscolhido();
    if (!tipo) return;
    // Kept before the removal, for the reload at the end, which also runs when the answer is no.
    const int id = int(qryEntidade.FieldByName("ID_ENTIDADE").AsInteger());
    if (ui::MessageBox(DescricaoTipo(*tipo).pergunta, "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES)
        RemoveTipo(*tipo);
    PreparaDetalhe(id, false);
}

void GaranteRelacionamento(double idEntidade, double idTipoEntidade, const char* marca)
{
    const std::string m = marca ? std::string(" ") + marca : std::string();
    db::TQuery existe(kAlias);
    existe.SQL.Add("SELECT" + m + " R.ID_RELACIONAMENTO_ENTIDADE FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R");
    existe.SQL.Add(" WHERE R.ID_ENTIDADE = :ID_ENTIDADE");
    existe.SQL.Add("   AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE");
    existe.ParamByName("ID_ENTIDADE").AsFloat(idEntidade);
    existe.ParamByName("ID_TIPO_ENTIDADE").AsFloat(idTipoEntidade);
    existe.Open();
    if (!existe.IsEmpty()) return;
    db::TQuery insere(kAlias);
    insere.SQL.Add("INSERT" + m + " INTO ZEPRA_VEN.RELACIONAMENTO_ENTIDADE");
    insere.SQL.Add("  (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)");
    insere.SQL.Add("VALUES (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE)");
    insere.ParamByName("ID_RELACIONAMENTO_ENTIDADE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_RELACIONAMENTO_ENTIDADE"));
    insere.ParamByName("ID_ENTIDADE").AsFloat(idEntidade);
    insere.ParamByName("ID_TIPO_ENTIDADE").AsFloat(idTipoEntidade);
    insere.ExecSQL();
}
