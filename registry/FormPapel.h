#pragma once
// What the one-row role forms (the cooperative member and the livestock
// adviser on TF_DetailGrid2, the rancher on TF_DetailGrid5) do alike: no
// new record, the save button following the row's state, the controls by
// the entity's activity, the save with the entity's kind row inside the
// edit form's transaction, the close question.
#include <functional>

#include "forms/EdicaoRegistro.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "registry/U_Entidade2_Detalhe.h"

namespace papel {

// The new-record command hidden and doing nothing.
void SemNovo(edicao::TComponentesEdicao& f);
// On every change of origem (the row itself unless told), the save button
// enabled exactly while the row is in insert or edit.
void GravarSegueLinha(QWidget& form, edicao::TComponentesEdicao& f, db::TQuery& linha, db::TQuery* origem = nullptr);
// An active entity's form: every data control enabled, the save button off
// until a change; an inactive one's: every control off but the exit.
void Habilita(QWidget& form, edicao::TComponentesEdicao& f, bool ativa);
template <class F>
void GravarSegueLinha(F& f, db::TQuery& linha, db::TQuery* origem = nullptr)
{
    GravarSegueLinha(f, f, linha, origem);
}
template <class F>
void Habilita(F& f, bool ativa)
{
    Habilita(f, f, ativa);
}
// The entity's id onto the row's ID_ENTIDADE, the cached updates applied
// (posting the row) and the entity's kind row added when missing, all in
// whatever transaction is open; on failure the row is back in edit and the
// error passes on. False when nothing was pending.
bool Grava(db::TQuery& linha, TTipoEntidade tipo, const char* marca);
// The save button: the text still being typed goes into the row (as a post
// takes it; no exit rule of the field runs), a pending row is saved, the
// form then closed with OK; true when it was.
template <class F>
bool Salva(F& f, db::TQuery& linha, const std::function<bool()>& grava)
{
    ui::UpdateActiveRecord(f.ActiveControl());
    if (!edicao::Editando(linha)) return false;
    if (!grava()) return false;
    f.SetModalResult(ui::mrOk);
    return true;
}
// "Deseja gravar os dados?" when pendente: Yes saves (the form closes only
// when it did), No drops the change, Cancel keeps the form. False when the
// form stays (Action caNone).
bool PerguntaGravar(bool pendente, const std::function<bool()>& grava, ui::TCloseAction& Action);
// The question while the row is pending; a form that closes then closes
// the row, dropping what was not saved.
void Fecha(db::TQuery& linha, const std::function<bool()>& grava, ui::TCloseAction& Action);

} // namespace papel
