#pragma once
// TF_DetailGrid2: the base of the edit screens. The form edits the query of
// its caller (a list or a parent edit form), which runs with cached updates
// and an update object: it inserts a row into that query or changes its
// current row, and a save posts the row, applies the query's cached updates
// inside a transaction of the shared connection and commits. A user without
// the change right sees the row read-only: the save commands, the other
// speed buttons, the menu items but "&Sair" and the data grids' editing are
// parked and disabled while the form is active.
#include <functional>

#include "forms/EdicaoRegistro.h"
#include "platform/db/Query.h"
#include "platform/i18n/TsiLang.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The tool bar, the commands and the menus are the shared components.
class TF_DetailGrid2 : public ui::TForm, public edicao::TComponentesEdicao {
    Q_OBJECT
public:
    explicit TF_DetailGrid2(QWidget* parent = nullptr);
    ~TF_DetailGrid2() override;

    // Follows the data module's dispatcher: only the menu captions change.
    i18n::TsiLang* siLang_F_DetailGrid2;

    // Entry 0: the show handler; then one entry per parked control.
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    db::TQuery* MainTable = nullptr;
    QWidget* FirstTabField = nullptr;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // Inside the transaction, after the updates were applied and before the
    // commit: 0 after a save, 1 after a delete.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;
    // The form's show handler as the read-only view parks it; "&Novo" runs
    // it again for the next new row.
    std::function<void(QObject*)> OnShow;

    // The operations of the calling screens; MTable must be open, with
    // cached updates and an update object.
    void NovoRegistro(db::TQuery& MTable);
    void AlteraRegistro(db::TQuery& MTable);
    void ExcluiRegistro(db::TQuery& MTable);
    void ConsultaRegistro(db::TQuery& MTable);

    virtual void Novo();
    // Saves MainTable, what the active control holds and a line typed in a
    // grid of the form first.
    virtual void Grava();
    void Altera();
    void Cancela();
    void ExecutaOnExit();

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    virtual void FormActivate(QObject* Sender);
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
    virtual void B_NovoClick(QObject* Sender);
    virtual void B_GravaClick(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);

protected:
    bool event(QEvent* e) override;
};
