#pragma once
// Bars and QR codes read back from a picture, as a scanner would read them
// off paper: never compared as pixels.
#include <zbar.h>

#include <QColor>
#include <QImage>

#include <string>
#include <vector>

struct TSimboloLido {
    std::string tipo; // "I25" or "QR"
    std::string dados;
};

inline std::vector<TSimboloLido> LerSimbolos(const QImage& imagem)
{
    using namespace zbar;
    const QImage cinza = imagem.convertToFormat(QImage::Format_Grayscale8);
    const int w = cinza.width(), h = cinza.height();
    std::vector<unsigned char> y8(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const uchar* linha = cinza.constScanLine(y);
        std::copy(linha, linha + w, y8.begin() + static_cast<std::ptrdiff_t>(y) * w);
    }
    zbar_image_scanner_t* leitor = zbar_image_scanner_create();
    zbar_image_scanner_set_config(leitor, ZBAR_NONE, ZBAR_CFG_ENABLE, 0);
    zbar_image_scanner_set_config(leitor, ZBAR_I25, ZBAR_CFG_ENABLE, 1);
    zbar_image_scanner_set_config(leitor, ZBAR_QRCODE, ZBAR_CFG_ENABLE, 1);
    // The bank slip's code is 44 digits long, longer than the reader's default limit.
    zbar_image_scanner_set_config(leitor, ZBAR_I25, ZBAR_CFG_MAX_LEN, 0);
    zbar_image_t* z = zbar_image_create();
    zbar_image_set_format(z, zbar_fourcc('Y', '8', '0', '0'));
    zbar_image_set_size(z, static_cast<unsigned>(w), static_cast<unsigned>(h));
    zbar_image_set_data(z, y8.data(), y8.size(), nullptr);
    std::vector<TSimboloLido> lidos;
    if (zbar_scan_image(leitor, z) > 0)
        for (const zbar_symbol_t* s = zbar_image_first_symbol(z); s; s = zbar_symbol_next(s)) {
            const zbar_symbol_type_t t = zbar_symbol_get_type(s);
            lidos.push_back({t == ZBAR_I25 ? "I25" : t == ZBAR_QRCODE ? "QR" : "?",
                             std::string(zbar_symbol_get_data(s), zbar_symbol_get_data_length(s))});
        }
    zbar_image_destroy(z);
    zbar_image_scanner_destroy(leitor);
    return lidos;
}

// The data of every symbol of the kind.
inline std::vector<std::string> LerSimbolos(const QImage& imagem, const std::string& tipo)
{
    std::vector<std::string> r;
    for (const TSimboloLido& s : LerSimbolos(imagem))
        if (s.tipo == tipo)
            r.push_back(s.dados);
    return r;
}
