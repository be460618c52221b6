#pragma once
// What the PIX client needs of a PIX library: the BR Code payloads that PIX
// QR codes carry (the central bank's EMV merchant-presented layout, closed
// by its CRC), the kinds of PIX key, the states' abbreviations and texts
// without accents.
#include <cstdint>
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/SysUtils.h"

// The PIX library's exception: configuration errors and payloads that
// cannot be built.
class EPixException : public rtl::Exception {
public:
    using rtl::Exception::Exception;
};

namespace pix {

enum TPIXTipoChave { tchNenhuma, tchEmail, tchCPF, tchCNPJ, tchCelular, tchAleatoria };

// CRC-16/CCITT from 0xFFFF, polynomial 0x1021, as the payload's last field.
std::uint16_t Crc16Ccitt(const std::string& Bytes);

// The key's kind: an e-mail, a CPF or CNPJ (digits only, with their check
// digits), a mobile number ("+55" and its digits) or a random key (UUID);
// tchNenhuma for anything else.
TPIXTipoChave DetectarTipoChave(const std::string& Chave);

// Empty when the state abbreviation is one of the country's, else why not.
std::string ValidarUF(const std::string& UF);

// Letters with accents as their plain letters, case kept; any other
// character outside ASCII folded the same way or dropped.
std::string RemoverAcentos(const std::string& Texto);

struct TDadosBrCode {
    std::string NomeRecebedor, CidadeRecebedor, CEPRecebedor;
    int CategoriaComerciante = 0;
    rtl::Currency Valor;
    std::string TxId; // of a static payload; empty: "***"
};

// The payloads' fields count characters and hold at most 99 of them; a
// payload that cannot be written so is refused with EPixException. The
// merchant's name and city go without accents, in ASCII only.
// A static payload: the PIX key and, when given, the additional text.
std::string BrCodeEstatico(const TDadosBrCode& Dados, const std::string& ChavePix, const std::string& InfoAdicional);
// A dynamic payload: the location URL of the charge; its transaction id
// field is "***" whatever TxId holds.
std::string BrCodeDinamico(const TDadosBrCode& Dados, const std::string& Location);

} // namespace pix
