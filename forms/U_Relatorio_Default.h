#pragma once
// TF_Relatorio_Default: the page frame of the module's column reports, A4
// portrait: the company logo and the title on top, the issuer, the date of
// printing and the page number at the foot of every page. A report of an
// empty dataset prints nothing.
#include <QObject>

#include "platform/report/Report.h"

class TF_Relatorio_Default : public QObject, public report::TReport {
public:
    explicit TF_Relatorio_Default(QObject* owner = nullptr);

    report::TReportBand* PageHeaderBand1;
    report::TReportItem* QRImage1;
    report::TReportItem* QRLabel1;
    report::TReportItem* QRShape1;
    report::TReportBand* PageFooterBand1;
    report::TReportItem* QRShape2;
    report::TReportItem* QRLabel4;
    report::TReportItem* QRLabel5;
    report::TReportItem* QRSysData1;
    report::TReportItem* QRLabel6;
    report::TReportItem* QRSysData2;

    // Loads the company logo into QRImage1, once per report object.
    virtual void F_Relatorio_DefaultBeforePrint();

    // The modal preview, titled as QRLabel1.
    void Preview();
};
