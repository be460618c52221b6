#pragma once
// Filling the common slip layout from a title: the bank rule's printed
// texts, the instruction lines, the bank's logo, code box and payment-place
// caption, the four parts field by field, the PIX QR code, and on the
// compensation slip the digitable line and the bars.
#include <QImage>

#include <string>

#include "billing/core/bsCobranca.h"
#include "billing/slips/bsBoleto5.h"

// Fills a layout fresh from creation. "Nosso Número em branco ou Inválido
// (...)!" for an empty or zero nosso número, before anything is written.
void PreencherBoleto(TbsTitulo& ATitulo, TBoleto& ABoleto);

// The QR code of the text's bytes, one module of quiet zone, one pixel per
// module, black on white; null when the text cannot be encoded.
QImage ImagemQrCode(const std::string& Texto);
