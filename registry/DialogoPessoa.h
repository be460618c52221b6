#pragma once
// The base of the small dialogs around a person's role row (dependant,
// permitted company, subordinate): one query with cached updates over the
// row being added or changed, saved into whatever transaction the shared
// connection has open (none of its own), and the opener told the saved key.
// "&Grava" saves and closes, "&Novo" saves a pending row and starts another,
// "&Sair" closes; closing with a pending row asks first.
#include <string>

#include "forms/C_DetailGrid2.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"

class TDialogoPessoa : public TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TDialogoPessoa(QObject* owner, const char* chave);

    db::TQuery qryDetalhe;
    db::TUpdateSQL usqlDetalhe;
    ui::TDataSource* dsDetalhe;

    // Applies the row; on failure the row is back in edit and the error
    // passes on. On success the opener re-reads its list.
    bool GravaDetalhe();
    bool Editando() const;

    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    void B_GravaClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

protected:
    // Before the apply, with the row in insert or edit.
    virtual void AntesDeGravar() {}
    // After a save: the opener's refresh with the saved key.
    virtual void Gravou(int chave) = 0;
    virtual void NovaLinha() { qryDetalhe.Insert(); }

private:
    std::string chave_;
};
