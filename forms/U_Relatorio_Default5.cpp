/*
 * Builds a second header and footer frame for column reports, with its own measures, on the same
 * helpers as TF_Relatorio_Default. The constructor lays out both bands and hooks the logo loading
 * to BeforePrint; Preview then just shows the report.
 */
#include "forms/U_Relatorio_Default5.h"

#include "forms/U_Relatorio_Default.h"
#include "platform/report/ReportOutput.h"

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* owner) : QObject(owner)
{
    // Unlike TF_Relatorio_Default, this frame is printed for an empty dataset too.
    PrintIfEmpty = true;
    // Preview does not copy QRLabel1 into the title, so this text stays unless the caller sets
    // Title.
    Title = "Visualização";
    Font = report::ReportFont("Arial", 10);

    QRBand2 = &AddBand("QRBand2", report::rbPageHeader, 66);
    report::TReportItem titulo = ItemRelatorio("QRLabel1", report::ikLabel, 561, 40, 157, 23, "Título do Relatório");
    titulo.SetFont(report::ReportFont("Arial", 14));
    titulo.Alignment = Qt::AlignRight;
    titulo.AlignToBandRight = true;
    titulo.Transparent = false;
    QRLabel1 = &QRBand2->Add(titulo);
    report::TReportItem imagem = ItemRelatorio("QRImage1", report::ikImage, 4, 2, 145, 61);
    QRImage1 = &QRBand2->Add(imagem);
    report::TReportItem linha = ItemRelatorio("QRShape2", report::ikShape, 0, 64, 718, 2);
    linha.Enabled = false;
    QRShape2 = &QRBand2->Add(linha);

    PageFooterBand1 = &AddBand("PageFooterBand1", report::rbPageFooter, 33);
    PageFooterBand1->FrameTop = true;
    QRLabel4 = &PageFooterBand1->Add(
        ItemRelatorio("QRLabel4", report::ikLabel, 0, 4, 189, 17, " ZEPRA - Sistemas Corporativos"));
    QRLabel5 = &PageFooterBand1->Add(ItemRelatorio("QRLabel5", report::ikLabel, 393, 4, 56, 17, "Emissão:"));
    QRSysData1 = &PageFooterBand1->Add(ItemRelatorio("QRSysData1", report::ikSysDate, 451, 4, 68, 17));
    QRLabel6 = &PageFooterBand1->Add(ItemRelatorio("QRLabel6", report::ikLabel, 624, 4, 45, 17, "Página:"));
    // It ends at 672 + 46 = 718, level with the rules, and is also tied to the band's right edge.
    report::TReportItem pagina = ItemRelatorio("QRSysData2", report::ikPageNumber, 672, 4, 46, 17);
    pagina.Alignment = Qt::AlignRight;
    pagina.AlignToBandRight = true;
    QRSysData2 = &PageFooterBand1->Add(pagina);
    linha = ItemRelatorio("ShapeRodape", report::ikShape, 0, 0, 718, 2);
    linha.Enabled = false;
    ShapeRodape = &PageFooterBand1->Add(linha);

    // The report and its header band both ask for the logo; the tag makes
    // it load once.
    BeforePrint = [this](report::TReport&) {
        // The first call sets the image's tag to 1, and the second finds it set and returns at
        // once, even if no logo was loaded.
        QuickRepBeforePrint();
        QRBand2BeforePrint();
    };
}

void TF_Relatorio_Default5::QuickRepBeforePrint() { CarregaLogotipo(*QRImage1); }

void TF_Relatorio_Default5::QRBand2BeforePrint() { CarregaLogotipo(*QRImage1); }

void TF_Relatorio_Default5::Preview() { report::Preview(*this); }
