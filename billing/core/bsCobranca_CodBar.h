#pragma once
// The bank-slip barcode: its 44 digits, the digitable line people type and
// the interleaved 2 of 5 bars.
#include <QImage>
#include <string>

// A zint symbol (zint's symbology number) of the data's bytes at one pixel
// per module, black on white, Altura modules high for a linear one (0: the
// symbology's own) and with ZonaSilenciosa modules of quiet zone around;
// null when zint refuses the data.
QImage DesenharZint(int Simbologia, const std::string& Dados, int Altura, int ZonaSilenciosa);

class TbsCobCodBar {
public:
    std::string Codigo;

    // Five groups: positions 1-4 and 20-24, 25-34 and 35-44, each with its
    // modulo-10 digit and split by a "."; the general check digit; factor
    // and amount. Built from whatever Codigo holds, whatever its length.
    std::string LinhaDigitavel() const;

    // The bars one pixel per narrow element and three per wide one, 50
    // pixels high, black on white, with no quiet zone and no text; a Codigo
    // that is not all digits gives the word "Erro" instead.
    QImage Imagem() const;

    // The elements of the bars, "0" narrow and "1" wide, bars and spaces in
    // turn: start "0000", the digits in interleaved pairs (a leading zero
    // when their number is odd), stop "100". "Erro" for a non-digit.
    std::string MontarBarras() const;
};
