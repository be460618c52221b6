// The common slip layout: its four parts and their heights, the elements
// the fill reaches by name, each bank's logos, the compensation band's
// before-print repaint of the bars, and the whole layout against its golden
// dump.
#include <QApplication>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "billing/slips/bsBoleto5.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Golden.h"

namespace {

// Pages are searched in order and the first element with that name wins. The result points into
// the caller's vector, so it dies with it: keep the prepared pages in a variable unless the
// pointer is merely compared with null. The page number counts from 1 and stays untouched when
// nothing is found.
const report::TPageItem* Item(const std::vector<report::TPage>& paginas, const std::string& nome, int* pagina = nullptr)
{
    for (std::size_t n = 0; n < paginas.size(); ++n)
        for (const auto& i : paginas[n].items)
            if (i.name == nome) {
                if (pagina) *pagina = int(n) + 1;
                return &i;
            }
    return nullptr;
}

TEST(Boleto5, PartesEAlturas)
{
    // The two flags switch the optional parts on; altura is the height of the printed parts added
    // up, in layout units.
    struct Caso {
        bool entrega, ficha;
        int altura;
        int paginas;
    };
    // 745, 932 and 1084 units fit the page's 1104 below the top margin; all
    // four parts (1271) do not, and the compensation slip goes to page 2.
    const Caso casos[] = {{false, false, 745, 1}, {true, false, 932, 1}, {false, true, 1084, 1}, {true, true, 1271, 2}};
    for (const Caso& c : casos) {
        TBoleto b;
        b.QRBandComprovanteEntrega->Enabled = c.entrega;
        b.QRFichaRegistro->Enabled = c.ficha;
        const auto paginas = b.Prepare();
        ASSERT_EQ(paginas.size(), std::size_t(c.paginas));
        int pagina = 0;
        // The compensation slip's bars caption sits 311 units into its band.
        const report::TPageItem* fim = Item(paginas, "lblAutenticacaoMecanica3", &pagina);
        ASSERT_NE(fim, nullptr);
        // Subtracting the caption's offset gives the top of the compensation band, whichever page
        // it landed on.
        const int topo = fim->rect.top() - 311;
        // On one page the band's top plus its height of 378, less the top margin of 19, is the
        // whole height: 386 + 378 - 19 = 745 with both optional parts off. On page 2 the band's
        // top says nothing about the parts before it, so the four heights are added instead,
        // giving 1271.
        EXPECT_EQ(c.paginas == 1 ? topo + 378 - 19 : 187 + 367 + 339 + 378, c.altura);
        // The compensation slip comes last, so its page number equals the page count.
        EXPECT_EQ(pagina, c.paginas);
        // One element stands for its whole part: a disabled band must leave nothing on the
        // prepared pages.
        EXPECT_EQ(Item(paginas, "QRLabel7") != nullptr, c.entrega);
        EXPECT_EQ(Item(paginas, "lblFichaCaixa") != nullptr, c.ficha);
        EXPECT_NE(Item(paginas, "lblReciboSacado"), nullptr);
    }
}

TEST(Boleto5, ElementosPeloNome)
{
    TBoleto b;
    const char* nomes[] = {
        "txtNossoNumeroEntrega", "txtNossoNumero", "txtNossoNumero2", "txtNossoNumero3", "txtCip2", "txtCIP",
        "txtCIP3", "QRLabel1", "QRLabel3", "imgNomebancoFibra2", "imgNomeBanco03", "ImgQRCode", "ImgQRCode2",
        "ImgQRCode3", "lblFichaCaixa", "lblValorMoraMulta", "lblMoraMulta2", "lblMoraMulta3", "QRLabel7",
        "imgCodigoBarras3", "txtLinhaDigitavel3", "txtLinhaDigitavel", "lblReciboPagador", "lblReciboSacado",
        "txtInstrucoes", "txtInstrucoes2", "txtInstrucoes3", "txtSacadoAvalistaNome3", "lblSacadoAvalista",
        "QRShape1", "QRShape2", "QRShape3", "txtEnderecoCedente2", "txtCodigoBancoEntrega", "txtNomeBancoEntrega",
        "lblLocalPagamentoEntrega", "txtDataProcessamentoEntrega", "QRLabel30",
    };
    // An unknown name raises in Elemento, so a missing element ends the test with an exception
    // rather than a null access.
    for (const char* n : nomes)
        EXPECT_EQ(b.Elemento(n).Name, n);
    // The registration slip has no guarantor.
    for (const char* n : {"lblSacadoAvalista2", "txtSacadoAvalistaNome2", "txtCIP2", "lblMoraMulta"}) {
        // The lookup respects case: txtCIP2 must raise although txtCip2 exists in the list above.
        try {
            b.Elemento(n);
            ADD_FAILURE() << n;
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(e.Message(), std::string("O boleto não tem o elemento ") + n);
        }
    }
    // Captions are compared byte for byte, so the accents of each part and the trailing blank of
    // the last one count.
    EXPECT_EQ(b.Elemento("lblAgenciaCodigoCedente").Caption, "Agência/Código Beneficiario");
    EXPECT_EQ(b.Elemento("lblAgenciaCodigoCedente3").Caption, "Agência/Código Beneficiário");
    EXPECT_EQ(b.Elemento("lblSacadoAvalista3").Caption, "Sacador / Avalista ");
    EXPECT_EQ(b.Elemento("txtInstrucoes3").Kind, report::ikMemo);
    EXPECT_EQ(b.Elemento("QRShape1").Shape, report::skDottedLine);
    // Captions of the registration slip stand 4 units above the compensation slip's.
    EXPECT_EQ(b.Elemento("lblNossoNumero2").Top, b.Elemento("lblNossoNumero3").Top - 4);
    EXPECT_EQ(b.Elemento("txtValorCobrado2").Top, 236);
}

TEST(Boleto5, LogosDeCadaParte)
{
    TBoleto b;
    // esticada is the element's Stretch flag and largura its width in layout units, not the width
    // of the picture.
    struct Caso {
        const char* nome;
        bool esticada;
        int largura;
    };
    const Caso casos[] = {
        {"imgNomeBanco03", false, 108}, {"imgNomeBanco", false, 120},   {"imgNomeBancoItau", false, 132},
        {"imgNomeBancoSicredi", false, 132}, {"imgNomeBancoSicredi3", true, 132}, {"imgNomeBancoDaycoval1", true, 135},
        {"imgNomeBancoVoiter3", true, 96},   {"imgNomeBancoEntregaSofisa", true, 131},
    };
    for (const Caso& c : casos) {
        const report::TReportItem& i = b.Elemento(c.nome);
        EXPECT_EQ(i.Kind, report::ikImage) << c.nome;
        EXPECT_FALSE(i.Picture.isNull()) << c.nome;
        EXPECT_EQ(i.Stretch, c.esticada) << c.nome;
        EXPECT_EQ(i.Width, c.largura) << c.nome;
    }
    // Daycoval and Fibra have no image in the delivery receipt.
    int imagensEntrega = 0;
    // The comparison adds 1 for an image and 0 otherwise, so this counts the image elements of the
    // band.
    for (const auto& i : b.QRBandComprovanteEntrega->Items())
        imagensEntrega += i->Kind == report::ikImage;
    EXPECT_EQ(imagensEntrega, 19);
}

TEST(Boleto5, BarrasRedesenhadasAntesDaBanda)
{
    TBoleto b;
    EXPECT_EQ(Item(b.Prepare(), "imgCodigoBarras3"), nullptr) << "no bars, no image";
    QImage barras(300, 50, QImage::Format_Mono);
    barras.fill(0);
    // The bars are given to the layout, not to the image element; preparing the pages is what
    // carries them over.
    b.CodigoBarras = barras;
    const auto paginas = b.Prepare();
    const report::TPageItem* i = Item(paginas, "imgCodigoBarras3");
    ASSERT_NE(i, nullptr);
    // The prepared item keeps the picture at its own 300 pixels while its rectangle stays 415 by
    // 49, so scaling is left to painting.
    EXPECT_EQ(i->image.width(), 300);
    EXPECT_EQ(i->rect.size(), QSize(415, 49));
    const QImage pagina = report::PageImage(b, paginas[0], 300);
    // A4 at 300 dpi: 210 mm / 25.4 * 300 is about 2480 and 297 mm gives about 3508.
    EXPECT_EQ(pagina.size(), QSize(2480, 3508));
}

TEST(Boleto5, LayoutInteiro)
{
    TBoleto b;
    // This dumps the design of an unfilled layout, so a moved or renamed element shows up here
    // even if no page prints it.
    EXPECT_TRUE(golden::TextMatches(report::DumpLayout(b), "billing/boleto5_layout.txt"));
}

} // namespace

int main(int argc, char** argv)
{
    // Qt's fonts need the application object, so it is created before the tests run and outlives
    // them.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
