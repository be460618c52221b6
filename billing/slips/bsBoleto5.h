#pragma once
// bsBoleto5: the common bank slip, one A4 page of up to four parts of one
// title: the delivery receipt (a title band, printed when the fill enables
// it), the payer receipt (always), the registration slip (when enabled) and
// the compensation slip (the summary band, always). Elements are named by
// field with a suffix per part ("Entrega", none, "2", "3") and reached by
// name; the layout is made from tables of elements, rules and logos.
#include <QImage>

#include <string>
#include <vector>

#include "platform/report/Report.h"

// The four parts, in print order.
enum TParteBoleto : int { pbEntrega, pbRecibo, pbFicha, pbCompensacao };

// A field's element in a part: the base name and the part's suffix, or the
// layout's own name where it has one ("txtCIP" of the registration slip is
// "txtCip2").
std::string NomeNaParte(const char* base, TParteBoleto parte);

// A logo image of a part and the bank it shows.
struct TLogoBoleto {
    std::string banco;
    std::string nome;
};

namespace boleto { struct Variante; }

class TBoleto : public report::TReport {
public:
    TBoleto();
    ~TBoleto() override;
    // Layouts alive: each use releases its own.
    static int Vivos();

    report::TReportBand* QRBandComprovanteEntrega;
    report::TReportBand* QRSubDetail1;
    report::TReportBand* QRFichaRegistro;
    report::TReportBand* bandDetalhe;
    report::TReportBand& Banda(TParteBoleto parte) const;

    // The element of that name; rtl::Exception naming it when there is none.
    report::TReportItem& Elemento(const std::string& nome) const;

    // The bars the fill gave the compensation slip; drawn again before the
    // band prints.
    QImage CodigoBarras;
    void bandDetalheBeforePrint(report::TReportBand& Sender);

    // The part's logo images, in the order they were made.
    const std::vector<TLogoBoleto>& Logos(TParteBoleto parte) const { return logos_[parte]; }

protected:
    // The layout of a bank of its own: the common one with its differences.
    explicit TBoleto(const boleto::Variante& variante);

private:
    void Montar();
    void AplicarVariante(const boleto::Variante& variante);
    std::vector<TLogoBoleto> logos_[4];
};

// The logo picture of a bank: a simple picture of our own, the bank's code
// on its colour.
QImage LogoBanco(const std::string& codigo, int largura, int altura);
