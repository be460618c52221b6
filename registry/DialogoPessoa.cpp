/*
 * Keeps one row of a query under cached updates while the user edits it, and hands its key to the
 * subclass once it is saved. The save, new and close commands all store through GravaDetalhe, so
 * the hook before the apply, the return to edit after a failure and the Gravou call hold on each
 * of those paths.
 */
#include "registry/DialogoPessoa.h"

#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

TDialogoPessoa::TDialogoPessoa(QObject* owner, const char* chave) : qryDetalhe("Data_Base"), chave_(chave)
{
    ui::SetOwner(this, owner);
    qryDetalhe.CachedUpdates = true;
    qryDetalhe.SetUpdateObject(&usqlDetalhe);
    dsDetalhe = new ui::TDataSource(this, &qryDetalhe);
    dsDetalhe->setObjectName("dsDetalhe");
    qryDetalhe.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged || e.kind == db::TDataEvent::StateChanged)
            ui::Guard(this, [this] { B_Grava->setEnabled(Editando()); });
    });
}

bool TDialogoPessoa::Editando() const { return edicao::Editando(qryDetalhe); }

bool TDialogoPessoa::GravaDetalhe()
{
    db::TQuery& q = qryDetalhe;
    try {
        if (Editando()) AntesDeGravar();
        q.ApplyUpdates();
    } catch (...) {
        // A failed apply may already have posted the row. Putting it back in edit makes Editando
        // true again, so the save button and the close question still treat it as pending.
        if (!Editando() && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    q.CommitUpdates();
    Gravou(int(q.FieldByName(chave_).AsInteger()));
    return true;
}

void TDialogoPessoa::B_GravaClick(QObject*)
{
    ExecutaOnExit();
    if (GravaDetalhe()) SetModalResult(ui::mrOk);
}

void TDialogoPessoa::B_NovoClick(QObject*)
{
    if (Editando()) {
        ExecutaOnExit();
        GravaDetalhe();
    }
    NovaLinha();
    if (FirstTabField && FirstTabField->isVisible() && FirstTabField->isEnabled()) FirstTabField->setFocus();
}

void TDialogoPessoa::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TDialogoPessoa::FormClose(QObject*, ui::TCloseAction& Action)
{
    db::TQuery& q = qryDetalhe;
    if (Editando()) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL || (r == ui::IDYES && !GravaDetalhe())) {
            Action = ui::caNone;
            return;
        }
    }
    // A row not saved is dropped.
    if (q.Active()) {
        // Cancel ends the edit still open; CancelUpdates then drops what was posted to the cache
        // but not applied.
        if (Editando()) q.Cancel();
        q.CancelUpdates();
    }
    q.Close();
}
