#pragma once
// What the two edit bases (TF_DetailGrid2 and TF_DetailGrid5) do alike:
// the read-only view that parks and disables the save commands, the speed
// buttons, the menu items but "&Sair" and the data grids' editing; giving
// those states back; the opening of a new or an existing row; and a save or
// delete applied inside a transaction of the edited query's connection.
// The bases are separate classes; the steps take the form's public fields.
#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

#include "forms/Direitos.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

// A state parked by the read-only view.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    std::string SavedClass;  // "TSpeedButton", "TMenuItem" or "TDBGrid"
    bool Enabled = false;    // speed buttons, menu items
    bool ReadOnly = false;   // data grids
    std::function<void(QObject*)> OnShow; // entry 0: the form's show handler
};
using TSavedObjects = std::vector<TSavedObject>;

namespace edicao {

using TShowHandler = std::function<void(QObject*)>;

bool Editando(const db::TQuery& q);

// The read-only view: the form's show handler goes to entry 0, every
// parkable control the form holds follows with its state and is disabled.
void ParqueiaEstados(QWidget& form, TSavedObjects& salvos, int& quantos, TShowHandler& onShow);
// Gives back what ParqueiaEstados parked and forgets it.
void DevolveEstados(TSavedObjects& salvos, int& quantos, TShowHandler& onShow);

// Changes the query (a post or a delete) and applies its cached updates in
// a transaction of its connection, started when none is active; onCommit
// gets tipo before the commit. On failure: rollback, naFalha, raise again.
// After success the cache forgets the applied changes.
void AplicaNaTransacao(db::TQuery& q, const std::function<void()>& muda, const std::function<void(int)>& onCommit,
                       int tipo, const std::function<void()>& naFalha);

// The menus of both bases: PopupMenu1 (Novo1, Grava1, N1, Sair1, each
// clicking its toolbar button) and PopupMenu2 for the descendants' detail
// grids (Adiciona1, Modifica1 with its own shortcut, Exclui1).
struct TMenusEdicao {
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;
};
TMenusEdicao CriaMenus(QWidget& form, const QKeySequence& atalhoModifica);

// The steps both bases take alike, on the form's own fields.
template <class Form>
void LeDireitosUsuario(Form& f)
{
    const TDireitos d = LeDireitos();
    f.NO_Insert = d.NO_Insert;
    f.NO_Update = d.NO_Update;
    f.NO_Delete = d.NO_Delete;
}

template <class Form>
void NovoRegistro(Form& f, db::TQuery& MTable)
{
    LeDireitosUsuario(f);
    DevolveEstados(f.SavedObjects, f.SavedObjectsCount, f.OnShow);
    f.MainTable = &MTable;
    f.SaveObjectsNow = false;
    f.Novo();
    ui::ShowModal(f);
    if (Editando(*f.MainTable)) f.MainTable->Cancel();
}

template <class Form>
void AlteraRegistro(Form& f, db::TQuery& MTable)
{
    f.MainTable = &MTable;
    LeDireitosUsuario(f);
    // Controls parked by an earlier view are not given back here.
    if (!f.OnShow && f.SavedObjectsCount > 0) f.OnShow = f.SavedObjects[0].OnShow;
    f.SaveObjectsNow = f.NO_Update;
    f.Altera();
    ui::ShowModal(f);
    if (Editando(*f.MainTable)) f.MainTable->Cancel();
}

template <class Form>
void FormActivate(Form& f)
{
    if (!f.SaveObjectsNow) return;
    f.raise();
    ParqueiaEstados(f, f.SavedObjects, f.SavedObjectsCount, f.OnShow);
    f.SaveObjectsNow = false;
}

} // namespace edicao
