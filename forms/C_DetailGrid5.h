#pragma once
// TF_DetailGrid5: the second base of the edit screens. It edits its caller's
// cached-updates query as TF_DetailGrid2 does (the same opening of rows, the
// same read-only view for a user without the change right, saves inside a
// transaction of the shared connection) but is a class of its own: its steps
// are plain methods that descendants call directly, the delete may be told
// the answer instead of asking, its toolbar captions and its two questions
// follow the interface language, and it orders a data grid by a title click.
#include <functional>

#include "forms/EdicaoRegistro.h"
#include "platform/db/Query.h"
#include "platform/i18n/TsiLang.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The tool bar, the commands and the menus are the shared components.
class TF_DetailGrid5 : public ui::TForm, public edicao::TComponentesEdicao {
    Q_OBJECT
public:
    explicit TF_DetailGrid5(QWidget* parent = nullptr);
    ~TF_DetailGrid5() override;

    // The dividers of the tool bar: before B_Novo and before B_Sair.
    ui::TPanel* Template_Separator1;
    ui::TPanel* Template_Separator2;
    // Follows the data module's dispatcher: captions and questions.
    i18n::TsiLang* siLang_F_DetailGrid5;

    // Entry 0: the show handler; then one entry per parked control.
    TSavedObjects SavedObjects;
    int SavedObjectsCount = 0;
    bool SaveObjectsNow = false;
    db::TQuery* MainTable = nullptr;
    // Gets the focus when the form shows; FormCreate takes the control
    // the form made active, a descendant may replace it.
    QWidget* FirstTabField = nullptr;
    // Inside the transaction, after the updates were applied and before the
    // commit: 0 after a save, 1 after a delete.
    std::function<void(int)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    // The form's show handler as the read-only view parks it; "&Novo" runs
    // it again for the next new row.
    std::function<void(QObject*)> OnShow;

    // The operations of the calling screens; MTable must be open, with
    // cached updates and an update object.
    void NovoRegistro(db::TQuery& MTable);
    void AlteraRegistro(db::TQuery& MTable);
    // With Pergunta the user's answer decides; without, the delete runs
    // only when Retorno is mrYes (6).
    void ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno);
    void ConsultaRegistro(db::TQuery& MTable);
    // Orders the query of the column's grid by the column's field.
    void CliqueTitulo(ui::TColumn& Column);

    void Novo();
    // Saves MainTable, a line typed in a grid of the form first; the pending
    // edit of the active control is the caller's to complete (ExecutaOnExit).
    void Grava();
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
