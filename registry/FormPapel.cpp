/*
 * Gives one-row role forms their shared behaviour: which buttons and controls are on, how the row
 * is saved, and what closing does with a pending change. The row's insert or edit state drives it
 * all: it enables the save button, lets Grava run, and makes Fecha ask its question.
 */
#include "registry/FormPapel.h"

#include "forms/EdicaoRegistro.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

namespace papel {

void SemNovo(edicao::TComponentesEdicao& f)
{
    f.B_Novo->hide();
    f.B_Novo->setFixedWidth(0);
    f.Novo1->setEnabled(false);
    f.Novo1->setVisible(false);
}

void GravarSegueLinha(QWidget& form, edicao::TComponentesEdicao& f, db::TQuery& linha, db::TQuery* origem)
{
    (origem ? *origem : linha).AddObserver([&form, &f, &linha](const db::TDataEvent& e) {
        // A row put into edit by the first key typed is a change too.
        if (e.kind != db::TDataEvent::FieldChanged && e.kind != db::TDataEvent::StateChanged) return;
        ui::Guard(&form, [&f, &linha] { f.B_Grava->setEnabled(edicao::Editando(linha)); });
    });
}

void Habilita(QWidget& form, edicao::TComponentesEdicao& f, bool ativa)
{
    HabilitaControles(&form, ativa);
    // These exceptions come after the sweep over the form's controls, which would otherwise
    // overwrite them.
    if (ativa) f.B_Grava->setEnabled(false);
    else f.B_Sair->setEnabled(true);
}

bool Grava(db::TQuery& q, TTipoEntidade tipo, const char* marca)
{
    if (!edicao::Editando(q)) return false;
    const double id = F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsFloat();
    q.FieldByName("ID_ENTIDADE").AsFloat(id);
    try {
        q.ApplyUpdates();
        // Inside the try, so a failure here also puts the row back in edit. CommitUpdates waits
        // until both writes have succeeded.
        GaranteRelacionamento(id, F_Entidade2_Detalhe->IdTipo(tipo), marca);
    } catch (...) {
        if (!edicao::Editando(q) && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    q.CommitUpdates();
    return true;
}

bool PerguntaGravar(bool pendente, const std::function<bool()>& grava, ui::TCloseAction& Action)
{
    if (!pendente) return true;
    const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
    if (r == ui::IDCANCEL || (r == ui::IDYES && !grava())) {
        Action = ui::caNone;
        return false;
    }
    return true;
}

void Fecha(db::TQuery& q, const std::function<bool()>& grava, ui::TCloseAction& Action)
{
    if (!PerguntaGravar(edicao::Editando(q), grava, Action)) return;
    // Still editing here means the answer was No; after a successful Yes there is nothing left to
    // cancel.
    if (edicao::Editando(q)) q.Cancel();
    q.CancelUpdates();
    q.Close();
}

} // namespace papel
