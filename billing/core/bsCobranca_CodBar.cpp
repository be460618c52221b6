/*
 * Turns a bank-slip code into its typed line and its barcode picture. The picture starts from a
 * string of narrow and wide elements, and building that string also tells whether the code can be
 * drawn at all. A drawable code goes to zint first, and the string is painted pixel by pixel only
 * when zint gives no image. The typed line is cut straight from the code's positions and does not
 * touch the bars.
 */
#include "billing/core/bsCobranca_CodBar.h"

#include <zint.h>

#include <QPainter>
#include <algorithm>
#include <memory>

#include "billing/core/bsCobranca_Rotinas.h"
#include "platform/rtl/SysUtils.h"

namespace {

constexpr int kAltura = 50;
constexpr const char* kErro = "Erro";

// Narrow "0" and wide "1" elements of each digit.
constexpr const char* kPadroes[10] = {
    "00110", "10001", "01001", "11000", "00101", "10100", "01100", "00011", "10010", "01010",
};

bool SoDigitos(const std::string& s)
{
    // An empty text passes too, so an empty code still gets its start and stop bars.
    return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Largura(char elemento) { return elemento == '1' ? 3 : 1; }

// The bars drawn as the elements say, for what zint does not draw: the
// empty code, and a code too long for it.
QImage DesenharBarras(const std::string& barras)
{
    int largura = 0;
    for (char e : barras)
        largura += Largura(e);
    QImage imagem(largura, kAltura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    int x = 0;
    for (std::size_t i = 0; i < barras.size(); ++i) {
        const int w = Largura(barras[i]);
        // Even positions are bars; odd ones are spaces and stay white from the fill.
        if (i % 2 == 0)
            for (int k = 0; k < w; ++k)
                for (int y = 0; y < kAltura; ++y)
                    imagem.setPixel(x + k, y, qRgb(0, 0, 0));
        x += w;
    }
    return imagem;
}

// The word on a white picture just wide enough for it.
QImage DesenharErro()
{
    QFont fonte;
    const QFontMetrics metricas(fonte);
    // At least one pixel wide, since QPainter cannot paint on an image of zero width.
    QImage imagem(std::max(1, metricas.horizontalAdvance(kErro)), kAltura, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    QPainter p(&imagem);
    p.setFont(fonte);
    p.setPen(Qt::black);
    p.drawText(0, metricas.ascent(), kErro);
    return imagem;
}

// zint's interleaved 2 of 5 at one pixel per module; null when zint refuses
// the code.
QImage ImagemZint(const std::string& codigo)
{
    return DesenharZint(BARCODE_C25INTER, codigo, kAltura, 0);
}

} // namespace

namespace {
struct ApagaSimbolo {
    void operator()(zint_symbol* s) const { ZBarcode_Delete(s); }
};
} // namespace

QImage DesenharZint(int Simbologia, const std::string& Dados, int Altura, int ZonaSilenciosa)
{
    std::unique_ptr<zint_symbol, ApagaSimbolo> s(ZBarcode_Create());
    if (!s)
        return {};
    s->symbology = Simbologia;
    s->input_mode = DATA_MODE;
    if (Altura > 0)
        s->height = static_cast<float>(Altura);
    s->scale = 0.5f; // raster output draws 2 pixels per module at scale 1
    s->show_hrt = 0;
    s->whitespace_width = ZonaSilenciosa;
    s->whitespace_height = ZonaSilenciosa;
    s->border_width = 0;
    if (ZonaSilenciosa == 0)
        s->output_options = BARCODE_NO_QUIET_ZONES;
    const auto* dados = reinterpret_cast<const unsigned char*>(Dados.data());
    // Warnings rank below ZINT_ERROR, so a symbol drawn with a warning is kept.
    if (ZBarcode_Encode_and_Buffer(s.get(), dados, static_cast<int>(Dados.size()), 0) >= ZINT_ERROR)
        return {};
    QImage imagem(s->bitmap_width, s->bitmap_height, QImage::Format_RGB32);
    // Three bytes a pixel and no padding between rows, so rgb simply runs on from one row to the
    // next.
    const unsigned char* rgb = s->bitmap;
    for (int y = 0; y < s->bitmap_height; ++y) {
        // A whole row at a time: setPixel checks and detaches per pixel.
        auto* linha = reinterpret_cast<QRgb*>(imagem.scanLine(y));
        for (int x = 0; x < s->bitmap_width; ++x, rgb += 3)
            linha[x] = qRgb(rgb[0], rgb[1], rgb[2]);
    }
    return imagem;
}

std::string TbsCobCodBar::LinhaDigitavel() const
{
    auto parte = [this](int inicio, int tamanho) { return rtl::Copy(Codigo, inicio, tamanho); };
    auto grupo = [](const std::string& campo, int corte) {
        // With a 44-digit code the first group is nine digits and its check digit, split 5.5; the
        // other two have ten and one, split 5.6.
        const std::string com = campo + CalcularModulo10(campo);
        return rtl::Copy(com, 1, corte) + "." + rtl::Copy(com, corte + 1, rtl::Length(com));
    };
    return grupo(parte(1, 4) + parte(20, 5), 5) + " " + grupo(parte(25, 10), 5) + " "
           + grupo(parte(35, 10), 5) + " " + parte(5, 1) + " " + parte(6, 14);
}

std::string TbsCobCodBar::MontarBarras() const
{
    if (!SoDigitos(Codigo))
        return kErro;
    std::string digitos = Codigo;
    if (digitos.size() % 2 != 0)
        digitos.insert(digitos.begin(), '0');
    // Four start elements and ten for each pair make every pair begin on a bar.
    std::string barras = "0000";
    for (std::size_t i = 0; i < digitos.size(); i += 2) {
        const char* barra = kPadroes[digitos[i] - '0'];
        const char* espaco = kPadroes[digitos[i + 1] - '0'];
        for (int k = 0; k < 5; ++k) {
            // The first digit of a pair shapes the bars, the second the spaces: "12" joins "10001"
            // and "01001" into "1001000011".
            barras += barra[k];
            barras += espaco[k];
        }
    }
    return barras + "100";
}

QImage TbsCobCodBar::Imagem() const
{
    const std::string barras = MontarBarras();
    // Elements are only "0" and "1", so the word cannot be mistaken for bars.
    if (barras == kErro)
        return DesenharErro();
    if (!Codigo.empty()) {
        QImage imagem = ImagemZint(Codigo);
        if (!imagem.isNull())
            return imagem;
    }
    // An empty code arrives here as "0000100", 9 pixels wide.
    return DesenharBarras(barras);
}
