#pragma once
// The text routines of unit U_ZEPRA: replacing, joining lines, tax-number
// masks, month names, choosing a value and the e-mail syntax check.
#include <string>

#include "platform/rtl/Variant.h"

// Every occurrence of Antigo replaced by Novo, left to right; the text put in
// is never searched again. An empty Antigo leaves the text as it is.
std::string SubstituiTexto(const std::string& Texto, const std::string& Antigo, const std::string& Novo);

// The lines of Texto, each trimmed and followed by one blank, the whole
// trimmed: a multi-line memo on one printed line.
std::string JuntaLinhas(const std::string& Texto);

// The digits of the argument as 99.999.999/9999-99 (digits past the 14th are
// dropped); the argument receives the result too.
std::string FormataCNPJ(std::string& CNPJ);

// The digits of the argument as 999.999.999-99 (digits past the 11th are
// dropped); the argument receives the result too.
std::string FormataCPF(std::string& CPF);

// "Janeiro" to "Dezembro"; an empty text outside 1 to 12.
std::string NomeMes(int Mes);

// SeVerdadeiro when Condicao, as a Boolean, is true, else SeFalso; a
// condition that is no Boolean raises the conversion error.
rtl::Variant EscolheValor(const rtl::Variant& Condicao, const rtl::Variant& SeVerdadeiro, const rtl::Variant& SeFalso);

// The e-mail syntax the registry accepts; an empty address is valid.
bool ValidaEmail(const std::string& EMail);
