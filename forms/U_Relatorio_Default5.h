#pragma once
// TF_Relatorio_Default5: the page frame of the column reports of the grid
// views, A4 portrait: the company logo and the title on top, the issuer,
// the date of printing and the page number at the foot of every page. It
// prints its frame also for an empty dataset.
#include <QObject>

#include "platform/report/Report.h"

class TF_Relatorio_Default5 : public QObject, public report::TReport {
public:
    explicit TF_Relatorio_Default5(QObject* owner = nullptr);

    report::TReportBand* QRBand2; // the page header
    report::TReportItem* QRLabel1;
    report::TReportItem* QRImage1;
    report::TReportItem* QRShape2;
    report::TReportBand* PageFooterBand1;
    report::TReportItem* QRLabel4;
    report::TReportItem* QRLabel5;
    report::TReportItem* QRSysData1;
    report::TReportItem* QRLabel6;
    report::TReportItem* QRSysData2;
    report::TReportItem* ShapeRodape;

    // Both load the company logo into QRImage1, once per report object.
    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint();

    // The modal preview.
    void Preview();
};
