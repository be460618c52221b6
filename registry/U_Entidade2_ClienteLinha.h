#pragma once
// TF_Entidade2_ClienteLinha: one of the customer's product lines, edited on
// the customer form's Q_Cliente_Linha (the line, the most days of
// production age accepted), with the line's refused SIF plants in a grid
// over the customer form's Q_RestricaoSIFCliente. Made for one action of
// the lines page and freed after it; its save commits.
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

class QGroupBox;
#include "registry/ClientePai.h"

class TF_Entidade2_ClienteLinha : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_ClienteLinha(TPaiLinha& cliente);
    ~TF_Entidade2_ClienteLinha() override;

    ui::TDBEdit* dbCodigoLinha;
    ui::TSpeedButton* psqLinha;
    ui::TDBEdit* dbLbDescricao; // the line's description, shown only
    ui::TDBEdit* dbLimiteProducao;
    QGroupBox* GroupBox1; // "Restrição SIF"
    ui::TDBGrid* cxGrid;
    ui::TSpeedButton* b_addRestricao;
    ui::TSpeedButton* b_ExcluiRestricao;

    void FormShow(QObject* Sender) override;
    // Leaving the line or the days: the line's description and key; an
    // unregistered line is refused with the focus back on it.
    void dbCodigoLinhaExit(QObject* Sender);
    // The lines the customer does not have yet; the one chosen is left as
    // if typed.
    void psqLinhaClick(QObject* Sender);
    // A restriction added or deleted: the line row is saved first, so the
    // restriction refers to a stored line.
    void b_addRestricaoClick(QObject* Sender);
    void b_ExcluiRestricaoClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GravaLinhaAntes();
    TPaiLinha& cliente_;
};
