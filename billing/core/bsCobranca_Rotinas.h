#pragma once
// The bank-independent routines of the bank-slip component: fixed-width
// text fitting, edit masks and the check digits that the title, every bank
// rule and the slip drawing share. Texts are UTF-8; widths and positions
// count characters. Every character a check-digit routine weighs must be a
// decimal digit: any other raises the run time's EConvertError naming it.
#include <span>
#include <string>

#include "platform/rtl/DateUtils.h"

// Upper-cased, trimmed, accents folded and other signs blanked, then fitted
// to Tamanho: right-aligned keeps the last characters and fills on the left,
// left-aligned keeps the first ones and fills on the right. A fill that is
// no digit or ASCII letter becomes a blank.
std::string AjustarTexto(const std::string& Texto, int Tamanho, bool AlinharEsquerda, char32_t Caractere);
// The same, appended to Destino: a record is written without a text per field.
void AcrescentarTextoAjustado(std::string& Destino, const std::string& Texto, int Tamanho, bool AlinharEsquerda,
                              char32_t Caractere);

// The edit-mask formatting of the slips and the report: "0" "9" "#" "L" "l"
// "A" "a" "C" "c" are positions, "\" takes the next character literally,
// "!" fills missing positions in front instead of behind, and the fields
// after the mask: ";0" (the text holds no literals, so they are inserted;
// with any other value the text already has them and is kept as it is) and
// the character written for a missing position.
std::string AplicarMascara(const std::string& Mascara, const std::string& Texto);

// From the first "-" or digit 1 to 9 on; empty when there is none.
std::string RemoverZerosEsquerda(const std::string& Texto);

// Weights 2, 1, 2, ... from the right, the digits of the products added;
// 10 - (sum mod 10), 0 for 10.
std::string CalcularModulo10(const std::string& Numero);

// Weights 2 to PesoMaximo, again and again, from the right; r = sum mod 11.
// RetornarResto gives r; otherwise 11 - r, with "0" for 10 and 11.
std::string CalcularModulo11(const std::string& Numero, int PesoMaximo, bool RetornarResto);

// CalcularModulo11 with weights 2 to 9, as a check digit.
std::string CalcularModulo11Peso9(const std::string& Numero);

// As CalcularModulo11, but r = 0 gives "1" and r = 1 gives "0".
std::string CalcularModulo11Restos(const std::string& Numero, int PesoMaximo, bool RetornarResto);

// Weights 0, 1, 9, 7, 3, 1, 9, 7, 3, ... from the left, sum mod 10. Past 21
// digits there are no weights: EConvertError.
std::string CalcularModulo10Pesos1973(const std::string& Numero);

// Days from 1997-10-07 to the date; from 2025-02-22 on, the days since then
// plus 1000.
std::string CalcularFatorVencimento(rtl::TDateTime Data);

// The given weights, again and again, from the left (DaEsquerda) or the
// right; 11 - (sum mod 11), with "0" for 10 and 11.
std::string CalcularModulo11Pesos(const std::string& Numero, std::span<const int> Pesos, bool DaEsquerda);

// The barcode's general check digit over the 43 digits around it: weights 2
// to 9 from the right, 11 - (sum mod 11), "1" for 0, 1, 10 and 11.
std::string CalcularDigitoCodigoBarras(const std::string& Codigo);
