// The bars of the barcode object: the picture zint draws follows the element
// string run by run, a reader decodes it back to the code, and the two cases
// drawn without zint (the empty code, a code with a letter).
#include <gtest/gtest.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <string>
#include <vector>

#include "billing/core/bsCobranca_CodBar.h"
#include "tests/billing/LeitorCodigos.h"

namespace {

constexpr const char* kCodigo = "00194100700000123450000002701234567890012317";

bool Preto(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 128; }

// The widths of the black and white runs of one row, from the left.
std::vector<int> Corridas(const QImage& img, int y)
{
    std::vector<int> corridas;
    bool cor = Preto(img, 0, y);
    int n = 0;
    for (int x = 0; x < img.width(); ++x) {
        if (Preto(img, x, y) == cor) {
            ++n;
        } else {
            corridas.push_back(n);
            cor = !cor;
            n = 1;
        }
    }
    corridas.push_back(n);
    return corridas;
}

std::string Elementos(const std::vector<int>& corridas)
{
    std::string e;
    for (int w : corridas)
        e += w == 1 ? '0' : w == 3 ? '1' : '?';
    return e;
}

// The picture scaled up and framed in white, for a reader that wants a
// quiet zone; the bars' proportions stay as they are.
std::string Ler(const QImage& barras)
{
    const int escala = 3;
    const int margem = 40;
    const int w = barras.width() * escala + 2 * margem;
    const int h = barras.height() * escala + 2 * margem;
    std::vector<unsigned char> cinza(static_cast<std::size_t>(w * h), 255);
    for (int y = 0; y < barras.height() * escala; ++y)
        for (int x = 0; x < barras.width() * escala; ++x)
            cinza[static_cast<std::size_t>((y + margem) * w + x + margem)] =
                static_cast<unsigned char>(qGray(barras.pixel(x / escala, y / escala)));

    QImage quadro(w, h, QImage::Format_Grayscale8);
    for (int y = 0; y < h; ++y)
        std::copy_n(cinza.begin() + static_cast<std::ptrdiff_t>(y) * w, w, quadro.scanLine(y));
    const std::vector<std::string> lidos = LerSimbolos(quadro, "I25");
    return lidos.empty() ? std::string() : lidos.front();
}

TEST(CodBar, MontarBarrasDeCadaDigito)
{
    struct Caso {
        const char* codigo;
        const char* barras;
    };
    const Caso casos[] = {
        {"", "0000100"},
        // 1 (10001) bars, 2 (01001) spaces.
        {"12", "0000" "1001000011" "100"},
        // An odd count gets a leading zero: 0 (00110) with 5 (10100).
        {"5", "0000" "0100111000" "100"},
        {"90", "0000" "0010011100" "100"},
        {"12a", "Erro"},
        {"1 2", "Erro"},
    };
    for (const Caso& c : casos) {
        TbsCobCodBar b;
        b.Codigo = c.codigo;
        EXPECT_EQ(b.MontarBarras(), c.barras) << c.codigo;
    }
}

TEST(CodBar, ImagemDoZintSegueOsElementos)
{
    for (const char* codigo : {kCodigo, "12", "5", "0019410070000012345000000270123456789001231"}) {
        TbsCobCodBar b;
        b.Codigo = codigo;
        const QImage img = b.Imagem();
        ASSERT_EQ(img.height(), 50) << codigo;
        const std::string barras = b.MontarBarras();
        int largura = 0;
        for (char e : barras)
            largura += e == '1' ? 3 : 1;
        EXPECT_EQ(img.width(), largura) << codigo;
        // Black first: no quiet zone; every row the same: no text.
        EXPECT_TRUE(Preto(img, 0, 0)) << codigo;
        const std::vector<int> primeira = Corridas(img, 0);
        EXPECT_EQ(Elementos(primeira), barras) << codigo;
        for (int y = 1; y < img.height(); ++y)
            ASSERT_EQ(Corridas(img, y), primeira) << codigo << " row " << y;
    }
}

TEST(CodBar, LeitorDecodificaOCodigo)
{
    TbsCobCodBar b;
    b.Codigo = kCodigo;
    EXPECT_EQ(Ler(b.Imagem()), kCodigo);
}

TEST(CodBar, CodigoVazioTemNovePixels)
{
    TbsCobCodBar b;
    const QImage img = b.Imagem();
    ASSERT_EQ(img.width(), 9);
    ASSERT_EQ(img.height(), 50);
    for (int y = 0; y < 50; ++y)
        EXPECT_EQ(Corridas(img, y), (std::vector<int>{1, 1, 1, 1, 3, 1, 1})) << y;
    EXPECT_TRUE(Preto(img, 0, 0));
    EXPECT_TRUE(Preto(img, 8, 49));
}

TEST(CodBar, LetraMostraErro)
{
    TbsCobCodBar b;
    b.Codigo = "0019X";
    const QImage img = b.Imagem();
    EXPECT_EQ(img.height(), 50);
    // The word, not bars: the picture below the text is white, and the
    // text itself leaves dark pixels at the top left.
    int escuros = 0;
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < img.width(); ++x)
            escuros += Preto(img, x, y);
    EXPECT_GT(escuros, 10);
    for (int x = 0; x < img.width(); ++x)
        EXPECT_FALSE(Preto(img, x, 49)) << x;
    EXPECT_TRUE(Ler(img).empty());
    QImage esperado(img.size(), QImage::Format_RGB32);
    esperado.fill(Qt::white);
    EXPECT_NE(img, esperado);
}

TEST(CodBar, CadaLeituraUmaImagemNova)
{
    TbsCobCodBar b;
    b.Codigo = "12";
    QImage a = b.Imagem();
    a.fill(Qt::red);
    EXPECT_TRUE(Preto(b.Imagem(), 0, 0));
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
