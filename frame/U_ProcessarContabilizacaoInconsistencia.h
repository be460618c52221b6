#pragma once
// The accounting-inconsistency list: the rows the online accounting left in
// ZEPRA_FIS.INCONSISTENCIA_CONTABILIZACAO, in a grid, printable as a list.
#include <QPagedPaintDevice>

#include <memory>
#include <string>

#include "frame/C_Form5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"

// A caption of the report's header.
struct TppLabel {
    std::string Caption = "-";
};

class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QObject* owner);
    ~TF_ProcessarContabilizacaoInconsistencia() override;

    QWidget* ToolButton1;
    ui::TSpeedButton* B_Imprime;
    std::unique_ptr<db::TQuery> Q_Inconsistencia;
    ui::TDataSource* DS_Inconsistencia;
    ui::TcxGrid* cxGrid1;
    ui::TcxGridDBTableView* cxGrid1DBTableView1;
    TppLabel pplbEmpresa, pplbPeriodo;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    virtual void B_ImprimeClick(QObject* Sender);
    virtual void RelatorioBeforePrint(QObject* Sender);

    // Prints the list (after RelatorioBeforePrint) on an A4 device: header,
    // one detail band per row, footer with the page number.
    void Relatorio(QPagedPaintDevice& device);

    const std::string& EmpresaContabil() const { return sEmpresaContabil; }
    const std::string& PeriodoContabil() const { return sPeriodoContabil; }

private:
    std::string sEmpresaContabil;
    std::string sPeriodoContabil;
};

extern TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia;
