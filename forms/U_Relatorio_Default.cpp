/*
 * Builds the fixed header and footer that column reports share, and fills in the logo just before
 * printing. The constructor adds the bands and keeps pointers to their items, through which
 * derived reports and MontaColunas later change them. ItemRelatorio and CarregaLogotipo are free
 * functions because TF_Relatorio_Default5 uses them as well without deriving from this class.
 */
#include "forms/U_Relatorio_Default.h"

#include "frame/U_ZEPRA.h"
#include "platform/report/ReportOutput.h"

report::TReportItem ItemRelatorio(const char* nome, report::TItemKind tipo, int esquerda, int topo, int largura,
                                  int altura, const char* texto)
{
    report::TReportItem i;
    i.Name = nome;
    i.Kind = tipo;
    i.Left = esquerda;
    i.Top = topo;
    i.Width = largura;
    i.Height = altura;
    i.Caption = texto;
    return i;
}

void CarregaLogotipo(report::TReportItem& imagem)
{
    if (!imagem.Enabled || imagem.Tag != 0) return;
    // Marked before the attempt, so a missing logo or a failed read is not tried again at the next
    // print.
    imagem.Tag = 1;
    imagem.Picture = QImage();
    try {
        if (std::unique_ptr<QImage> logo = LogotipoEmpresa()) imagem.Picture = *logo;
    } catch (...) {
        // A report prints without its logo rather than not at all.
    }
}

TF_Relatorio_Default::TF_Relatorio_Default(QObject* owner) : QObject(owner)
{
    PrintIfEmpty = false;
    Font = report::ReportFont("Arial", 10);

    // The addresses of bands and items are kept, so they must stay valid while further ones are
    // added, also by derived constructors.
    PageHeaderBand1 = &AddBand("PageHeaderBand1", report::rbPageHeader, 49);
    QRImage1 = &PageHeaderBand1->Add(ItemRelatorio("QRImage1", report::ikImage, 2, 2, 146, 41));
    report::TReportItem titulo = ItemRelatorio("QRLabel1", report::ikLabel, 565, 20, 153, 24, "Título do Relatório");
    titulo.SetFont(report::ReportFont("Tahoma", 14));
    titulo.Alignment = Qt::AlignRight;
    titulo.AlignToBandRight = true;
    titulo.WordWrap = true;
    titulo.Transparent = false;
    QRLabel1 = &PageHeaderBand1->Add(titulo);
    report::TReportItem linha = ItemRelatorio("QRShape1", report::ikShape, 0, 45, 718, 2);
    linha.Enabled = false;
    QRShape1 = &PageHeaderBand1->Add(linha);

    PageFooterBand1 = &AddBand("PageFooterBand1", report::rbPageFooter, 34);
    PageFooterBand1->FrameTop = true;
    linha = ItemRelatorio("QRShape2", report::ikShape, 0, 0, 718, 2);
    linha.Enabled = false;
    QRShape2 = &PageFooterBand1->Add(linha);
    QRLabel4 = &PageFooterBand1->Add(
        ItemRelatorio("QRLabel4", report::ikLabel, -2, 4, 185, 17, "ZEPRA - Sistemas Corporativos"));
    // This label and the three items after it are placed for the portrait band: the page number
    // ends at 676 + 42 = 718, the width of the rules.
    QRLabel5 = &PageFooterBand1->Add(ItemRelatorio("QRLabel5", report::ikLabel, 435, 4, 56, 17, "Emissão:"));
    QRSysData1 = &PageFooterBand1->Add(ItemRelatorio("QRSysData1", report::ikSysDate, 496, 4, 120, 17));
    QRLabel6 = &PageFooterBand1->Add(ItemRelatorio("QRLabel6", report::ikLabel, 624, 4, 45, 17, "Página:"));
    report::TReportItem pagina = ItemRelatorio("QRSysData2", report::ikPageNumber, 676, 4, 42, 17);
    pagina.Alignment = Qt::AlignRight;
    QRSysData2 = &PageFooterBand1->Add(pagina);

    // The call goes through the virtual method, so an override in a derived report takes effect.
    BeforePrint = [this](report::TReport&) { F_Relatorio_DefaultBeforePrint(); };
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint() { CarregaLogotipo(*QRImage1); }

void TF_Relatorio_Default::Preview()
{
    // Taken over at each preview, so a caption set after construction shows in the title.
    Title = QRLabel1->Caption;
    report::Preview(*this);
}
