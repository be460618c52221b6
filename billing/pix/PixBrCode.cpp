/*
 * Builds the text behind a Pix QR code and offers checks for keys and state codes. BrCodeEstatico
 * and BrCodeDinamico each prepare the receiver's account part and pass it to Montar, which joins
 * the fields in ascending order of id and closes with the checksum from Crc16Ccitt. The fields
 * before the checksum go through Campo, which writes their length and throws EPixException when
 * one is too long. The builders do not call DetectarTipoChave or ValidarUF, so a caller who wants
 * those checks runs them first.
 */
#include "billing/pix/PixBrCode.h"

#include <QRegularExpression>
#include <QString>

#include <array>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace pix {

namespace {

// Has to hold before DigitosConferem is called, which takes 2 off the size and '0' off each
// character without looking.
bool SoDigitos(const std::string& s, std::size_t tamanho)
{
    if (s.size() != tamanho)
        return false;
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Module-11 check digits over the weights, as CPF and CNPJ carry them.
bool DigitosConferem(const std::string& numero, int primeiroPeso, int pesoMaximo)
{
    const std::size_t corpo = numero.size() - 2;
    for (std::size_t d = 0; d < 2; ++d) {
        // The second pass takes in the first check digit and starts one weight higher. For the CPF
        // body 111444777, weights 10 down to 2 give 162, remainder 8, digit 3. For a CNPJ the
        // weights run 5, 4, 3, 2 and start again at 9.
        int soma = 0, peso = primeiroPeso + int(d);
        for (std::size_t i = 0; i < corpo + d; ++i) {
            soma += (numero[i] - '0') * peso;
            peso = peso == 2 ? pesoMaximo : peso - 1;
        }
        const int resto = soma % 11;
        if ((resto < 2 ? 0 : 11 - resto) != numero[corpo + d] - '0')
            return false;
    }
    return true;
}

// Eleven equal digits can satisfy the module-11 test, eleven ones for instance, so they need this
// test of their own. The text must not be empty.
bool TodosIguais(const std::string& s) { return s.find_first_not_of(s[0]) == std::string::npos; }

// One EMV field: id, two-digit length in characters, value. A field holds
// at most 99 characters; a longer one cannot be written and is refused.
std::string Campo(const char* id, const std::string& valor, const char* oQue = nullptr)
{
    const std::size_t n = rtl::Utf8Decode(valor).size();
    if (n > 99)
        throw EPixException((oQue ? std::string(oQue) : "Campo " + std::string(id)) + " com " + std::to_string(n) +
                            " caracteres excede o máximo do QR Code PIX (99)");
    return id + std::string(1, char('0' + n / 10)) + char('0' + n % 10) + valor;
}

// A dot and no grouping, whatever the locale: 1234.5 gives "1234.50" and five cents give "0.05".
std::string Valor(rtl::Currency v)
{
    const std::int64_t c = v.Cents();
    return std::to_string(c / 100) + "." + (c % 100 < 10 ? "0" : "") + std::to_string(c % 100);
}

std::string Montar(const TDadosBrCode& d, const std::string& contaRecebedor, bool dinamico)
{
    // At most four digits, filled with zeros: 42 becomes "0042".
    std::string mcc = std::to_string(d.CategoriaComerciante % 10000);
    mcc.insert(0, 4 - mcc.size(), '0');
    std::string p = Campo("00", "01");
    if (dinamico)
        p += Campo("01", "12");
    // The limit of 99 holds for the outer field too. The inner "00" field takes 18 characters,
    // which leaves 81: a key of up to 77 with its four-character head, and less when additional
    // information shares the room.
    p += Campo("26", Campo("00", "br.gov.bcb.pix") + contaRecebedor,
               dinamico ? "Location" : "Chave Pix com Informação Adicional");
    p += Campo("52", mcc) + Campo("53", "986");
    if (d.Valor.Raw() > 0)
        p += Campo("54", Valor(d.Valor));
    // Readers take only ASCII in the merchant's name and city.
    p += Campo("58", "BR") + Campo("59", RemoverAcentos(d.NomeRecebedor), "Nome do Recebedor") +
         Campo("60", RemoverAcentos(d.CidadeRecebedor), "Cidade do Recebedor");
    if (!d.CEPRecebedor.empty())
        p += Campo("61", d.CEPRecebedor, "CEP do Recebedor");
    // A dynamic payload's transaction id is the location's, read by the
    // payer's bank from the URL; the standard gives "***" in its place.
    p += Campo("62", Campo("05", dinamico || d.TxId.empty() ? "***" : d.TxId, "TxId"), "TxId");
    // The checksum covers its own id and length, so these go in before it is computed, and nothing
    // but its four digits may follow.
    p += "6304";
    static constexpr char kHex[] = "0123456789ABCDEF";
    const unsigned crc = Crc16Ccitt(p);
    // Highest digit first, with leading zeros kept, so four characters come out for any value.
    for (int desloca = 12; desloca >= 0; desloca -= 4)
        p += kHex[(crc >> desloca) & 0xF];
    return p;
}

} // namespace

std::uint16_t Crc16Ccitt(const std::string& Bytes)
{
    // Starts from 0xFFFF and takes each byte from its high bit: "123456789" gives 0x29B1.
    std::uint16_t crc = 0xFFFF;
    for (const char b : Bytes) {
        crc ^= static_cast<std::uint16_t>(static_cast<unsigned char>(b) << 8);
        for (int i = 0; i < 8; ++i)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

TPIXTipoChave DetectarTipoChave(const std::string& Chave)
{
    const std::string k = rtl::Trim(Chave);
    if (k.empty())
        return tchNenhuma;
    static const QRegularExpression uuid("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$");
    static const QRegularExpression email("^[^@\\s]+@[^@\\s]+\\.[^@\\s]+$");
    // The "+" is what tells a phone from a CPF: eleven digits without it go on to the CPF test.
    static const QRegularExpression celular("^\\+[1-9][0-9]{10,13}$");
    const QString q = QString::fromStdString(k);
    if (uuid.match(q).hasMatch())
        return tchAleatoria;
    if (celular.match(q).hasMatch())
        return tchCelular;
    // 77 is also the longest key that Montar can fit into its account field.
    if (k.size() <= 77 && email.match(q).hasMatch())
        return tchEmail;
    if (SoDigitos(k, 11) && !TodosIguais(k) && DigitosConferem(k, 10, 11))
        return tchCPF;
    if (SoDigitos(k, 14) && !TodosIguais(k) && DigitosConferem(k, 5, 9))
        return tchCNPJ;
    return tchNenhuma;
}

// An empty result means the code is valid. The comparison is exact, so "sp" is refused.
std::string ValidarUF(const std::string& UF)
{
    static constexpr std::array<const char*, 27> kUFs = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO",
                                                         "MA", "MT", "MS", "MG", "PA", "PB", "PR", "PE", "PI",
                                                         "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    for (const char* u : kUFs)
        if (UF == u)
            return {};
    return "UF inválida: " + UF;
}

std::string RemoverAcentos(const std::string& Texto)
{
    if (rtl::IsAscii(Texto))
        return Texto;
    // Latin-1's letters from U+00C0, each as its plain letter ('\0': none).
    static constexpr char kPlanas[] = "AAAAAAACEEEEIIII" "DNOOOOO\0OUUUUYTs"
                                      "aaaaaaaceeeeiiii" "dnooooo\0ouuuuyty";
    std::string saida;
    for (const char32_t c : rtl::Utf8Decode(Texto)) {
        if (c < 0x80) {
            saida += static_cast<char>(c);
            continue;
        }
        if (c >= 0xC0 && c <= 0xFF) {
            // The entries without a plain letter, × and ÷, are dropped and leave no blank.
            if (kPlanas[c - 0xC0])
                saida += kPlanas[c - 0xC0];
            continue;
        }
        // Anything else by its compatibility decomposition ("º" as "o",
        // "ĉ" as "c"), less what stays outside ASCII ("’", "€").
        const char32_t um[] = {c};
        // One character can become several, as "…" becomes "...". Montar therefore calls this
        // before Campo counts the length.
        for (const QChar q : QString::fromUcs4(um, 1).normalized(QString::NormalizationForm_KD))
            if (q.unicode() < 0x80)
                saida += static_cast<char>(q.unicode());
    }
    return saida;
}

std::string BrCodeEstatico(const TDadosBrCode& Dados, const std::string& ChavePix, const std::string& InfoAdicional)
{
    std::string conta = Campo("01", ChavePix, "Chave Pix");
    if (!InfoAdicional.empty())
        conta += Campo("02", InfoAdicional, "Informação Adicional");
    return Montar(Dados, conta, false);
}

std::string BrCodeDinamico(const TDadosBrCode& Dados, const std::string& Location)
{
    // Dados.TxId has no effect here, since Montar writes "***" for a dynamic payload.
    return Montar(Dados, Campo("25", Location, "Location"), true);
}

} // namespace pix
