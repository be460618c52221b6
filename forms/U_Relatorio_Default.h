#pragma once
// TF_Relatorio_Default: the page frame of the module's column reports, A4
// portrait: the company logo and the title on top, the issuer, the date of
// printing and the page number at the foot of every page. A report of an
// empty dataset prints nothing.
#include <QObject>

#include "platform/report/Report.h"

// An item of the report frames at its place in the band.
report::TReportItem ItemRelatorio(const char* nome, report::TItemKind tipo, int esquerda, int topo, int largura,
                                  int altura, const char* texto = "");

// The company logo into the image item, once per report object (its tag
// marks it): enabled and tag 0 only. Without a logo the picture is left
// empty; a failure to read it leaves the report without one.
void CarregaLogotipo(report::TReportItem& imagem);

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
