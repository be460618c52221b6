// The e-mails and phones of an entity. Each row is written as soon as it is
// posted or deleted, inside the form's open transaction.
#include "registry/U_Entidade2_Detalhe.h"

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

// The phone kinds: code and description.
const std::pair<const char*, const char*> kTiposTelefone[] = {
    {"PR", "Principal"}, {"CO", "Comercial"}, {"RS", "Residencial"}, {"CE", "Celular"},
    {"OU", "Outros"},    {"RC", "Recado"},    {"FX", "Fax"}};

// Gives 0 when the entity query is closed or empty, so the callers never read a field without a
// current row; AbreEmails and AbreTelefones then ask for entity 0.
double IdEntidadeAtual(db::TQuery& entidade)
{
    return entidade.Active() && !entidade.IsEmpty() ? entidade.FieldByName("ID_ENTIDADE").AsFloat() : 0;
}

} // namespace

// --- E-mails -------------------------------------------------------------------------

void TF_Entidade2_Detalhe::AbreEmails()
{
    // The parameter is set while the query is closed, so the list has to be reopened whenever
    // another entity becomes current.
    Q_Email.Close();
    Q_Email.ParamByName("id_entidade").AsFloat(IdEntidadeAtual(qryEntidade));
    Q_Email.Open();
}

void TF_Entidade2_Detalhe::Q_EmailNewRecord(db::TQuery& q)
{
    q.FieldByName("ID_ENTIDADE").AsFloat(IdEntidadeAtual(qryEntidade));
    // The key is taken when the row is added, not when it is posted, so a row that is given up has
    // already used its number.
    q.FieldByName("ID_ENTIDADE_EMAIL").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_ENTIDADE_EMAIL"));
    q.FieldByName("TIPO_MAIL").AsString("FA");
}

void TF_Entidade2_Detalhe::Q_EmailBeforePost(db::TQuery& q)
{
    const std::string email = q.FieldByName("EMAIL").AsString();
    // Shows the reason, then aborts, so the checks below need no return: a refused row is not
    // posted and Q_EmailAfterChange does not write it.
    auto recusa = [](const std::string& mensagem) {
        ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
        rtl::Abort();
    };
    if (email.empty()) recusa("O campo E-Mail está vazio! Não é possível Gravar!");
    const std::string limpo = rtl::Trim(email);
    if (q.FieldByName("TIPO_MAIL").AsString() == "FA" &&
        (limpo.find(';') != std::string::npos || limpo.find(',') != std::string::npos))
        recusa("Atenção!\nSomente é possível adicionar um email por vez. Por favor, verifique!");
    if (!ValidaEmail(email)) recusa("Atenção! Este email é inválido! Por favor verifique!");
}

void TF_Entidade2_Detalhe::Q_EmailAfterChange(db::TQuery& q)
{
    // ApplyUpdates sends the buffered change to the database and CommitUpdates then clears the
    // buffer. The order matters: clearing first would lose the change. Neither call ends the
    // transaction.
    q.ApplyUpdates();
    q.CommitUpdates();
}

void TF_Entidade2_Detalhe::SpeedButton24Click(QObject*)
{
    // A row still being typed is settled first, so that Append starts from a finished list.
    PostaEmailPendente();
    Q_Email.Append();
    if (dbeEmailLista->isEnabled()) dbeEmailLista->setFocus();
}

void TF_Entidade2_Detalhe::SpeedButton25Click(QObject*)
{
    if (ui::MessageDlg("Deseja excluir o registro ?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    // The current row: a blank one being added is dropped, not the saved
    // row it was added after.
    if (Q_Email.Active() && !Q_Email.IsEmpty()) Q_Email.Delete();
}

// --- Phones ----------------------------------------------------------------------------

void TF_Entidade2_Detalhe::AbreTelefones()
{
    Q_Telefones.Close();
    Q_Telefones.ParamByName("ID_ENTIDADE").AsFloat(IdEntidadeAtual(qryEntidade));
    Q_Telefones.Open();
}

void TF_Entidade2_Detalhe::Q_TelefonesNewRecord(db::TQuery& q)
{
    q.FieldByName("ID_TELEFONE_ENTIDADE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_TELEFONE_ENTIDADE"));
    q.FieldByName("ID_ENTIDADE").AsFloat(IdEntidadeAtual(qryEntidade));
}

void TF_Entidade2_Detalhe::Q_TelefonesBeforePost(db::TQuery& q)
{
    // The entity's row exists before its phones; a postcode not found only
    // shows its message.
    GravaEntidade();
    // The user picks a description, but the table stores the code: "Celular" is saved as "CE". The
    // comparison is exact, so these texts must stay equal to those in the CASE of the Q_Telefones
    // query.
    const std::string descricao = q.FieldByName("DESCRICAO_TIPO").AsString();
    for (const auto& [codigo, texto] : kTiposTelefone)
        if (descricao == texto) {
            q.FieldByName("TIPO_TELEFONE").AsString(codigo);
            return;
        }
    // Reached only when no description matched, an empty one included; the abort keeps the row
    // from being written without a valid code.
    ui::MessageDlg("Tipo de Telefone inválido!", ui::mtError, {ui::mbOK});
    rtl::Abort();
}

void TF_Entidade2_Detalhe::Q_TelefonesAfterChange(db::TQuery& q)
{
    q.ApplyUpdates();
    q.CommitUpdates();
}

void TF_Entidade2_Detalhe::B_AdicionaClick(QObject*)
{
    // The entity is saved before the row is added, because Q_TelefonesNewRecord copies its
    // ID_ENTIDADE.
    GravaEntidade();
    Q_Telefones.Append();
    cc->View()->setFocus();
}

void TF_Entidade2_Detalhe::B_ExcluiClick(QObject*)
{
    GravaEntidade();
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    if (Q_Telefones.Active() && !Q_Telefones.IsEmpty()) Q_Telefones.Delete();
}
