/*
 * Writes remittance records and reads return records from tables of positioned fields. Montar
 * walks a table in order, takes a field's text from its source or constant and appends it fitted,
 * so the record grows from left to right. Ler does the reverse: it cuts each field out of the
 * line, notes its positions in TbsRetorno and hands the text to the field's reader. Converters
 * such as Valor and Data get that same TbsRetorno, from which Recusar names the line and positions
 * of a bad text. ConferirLinhas checks the line lengths and the trailer of a whole file.
 */
#include "billing/banks/bsCobArquivo.h"

#include <stdexcept>
#include <string_view>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace bsArquivo {

namespace {

bool SoDigitos(std::string_view s)
{
    // No digits at all is not a number, so an empty value or date is refused instead of being read
    // as zero.
    if (s.empty())
        return false;
    for (const char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// The text without what trimming takes from both ends (control characters
// and blanks), as a view of it.
std::string_view Aparado(std::string_view v)
{
    while (!v.empty() && static_cast<unsigned char>(v.back()) <= ' ')
        v.remove_suffix(1);
    while (!v.empty() && static_cast<unsigned char>(v.front()) <= ' ')
        v.remove_prefix(1);
    return v;
}

// The value of digits already checked, at most fifteen.
long long Numero(std::string_view digitos)
{
    long long n = 0;
    for (const char c : digitos)
        n = n * 10 + (c - '0');
    return n;
}

// The value of a text of one to `maximo` digits (at most fifteen), checked
// and read in one pass; -1 for any other text.
long long Digitos(std::string_view s, std::size_t maximo)
{
    if (s.empty() || s.size() > maximo)
        return -1;
    long long n = 0;
    for (const char c : s) {
        if (c < '0' || c > '9')
            return -1;
        n = n * 10 + (c - '0');
    }
    return n;
}

std::string Posicoes(int inicio, int fim)
{
    return inicio == fim ? "posição " + std::to_string(inicio)
                         : "posições " + std::to_string(inicio) + "-" + std::to_string(fim);
}

// A number too wide for its digits or below zero would shift or corrupt the
// record: the title is refused.
void AcrescentarNumero(std::string& r, const std::string& valor, const TbsCampoRemessa& c, const TbsTitulo& t)
{
    const int largura = c.fim - c.inicio + 1;
    // An empty value and a minus sign both fail SoDigitos. In positions 127-139 the width is 13:
    // "12345" gets eight zeros in front, and fourteen digits are refused.
    if (!SoDigitos(valor) || rtl::Length(valor) > largura)
        throw rtl::Exception("Valor inválido (" + valor + ") nas " + Posicoes(c.inicio, c.fim) +
                             " em remessa - Nosso número: " + t.NossoNumero + " / Seu número: " + t.SeuNumero);
    r.append(static_cast<std::size_t>(largura - rtl::Length(valor)), '0');
    r += valor;
}

// The text's first characters, then blanks.
void AcrescentarConstante(std::string& r, const std::string& valor, int largura)
{
    // In ASCII text a byte is a character, so append can cut by bytes; other text goes through
    // rtl::Copy so that no character is split.
    if (rtl::IsAscii(valor))
        r.append(valor, 0, static_cast<std::size_t>(largura));
    else
        r += rtl::Copy(valor, 1, largura);
    r.append(static_cast<std::size_t>(std::max(0, largura - rtl::Length(valor))), ' ');
}

} // namespace

std::string Montar(TbsRegistroRemessa registro, const TbsRemessa& dados, int Tamanho)
{
    // Each field is appended to the record in place: no text of its own is
    // made and dropped for it.
    std::string r;
    r.reserve(static_cast<std::size_t>(std::max(Tamanho, 0)));
    std::string valor;
    int posicao = 1;
    for (const TbsCampoRemessa& c : registro) {
        const int largura = c.fim - c.inicio + 1;
        // Each field is appended where the last one ended, so gaps and overlaps are refused: after
        // a field 1-3, one starting at 5 throws. The mistake is in the table and not in the title,
        // hence logic_error.
        if (c.inicio != posicao || largura <= 0)
            throw std::logic_error("record table out of order at " + std::to_string(c.inicio));
        // A source wins over a constant. Blanks and zeros with no source leave the previous
        // field's text in valor, which their cases don't read.
        if (c.fonte)
            valor = c.fonte(dados);
        else if (c.formato != TFormato::Brancos && c.formato != TFormato::Zeros)
            valor.assign(c.constante);
        switch (c.formato) {
        case TFormato::Constante:
            AcrescentarConstante(r, valor, largura);
            break;
        case TFormato::Brancos:
            r.append(static_cast<std::size_t>(largura), ' ');
            break;
        case TFormato::Zeros:
            r.append(static_cast<std::size_t>(largura), '0');
            break;
        case TFormato::Z:
            AcrescentarTextoAjustado(r, valor, largura, false, U'0');
            break;
        case TFormato::L:
            AcrescentarTextoAjustado(r, valor, largura, true, U' ');
            break;
        case TFormato::B:
            AcrescentarTextoAjustado(r, valor, largura, false, U' ');
            break;
        case TFormato::LZeros:
            AcrescentarTextoAjustado(r, valor, largura, true, U'0');
            break;
        // Z and L cut a text that is too long; Numero raises instead, as a number that lost digits
        // would be another number.
        case TFormato::Numero:
            AcrescentarNumero(r, valor, c, dados.titulo);
            break;
        }
        posicao = c.fim + 1;
    }
    if (posicao != Tamanho + 1)
        throw std::logic_error("record table of " + std::to_string(posicao - 1) + " positions");
    return r;
}

void Ler(TbsRegistroRetorno registro, const std::string& linha, TbsRetorno& onde)
{
    // Positions count characters; in a line of plain ASCII they are bytes,
    // and each field is read where it stands in the line. Any other line is
    // decoded once for all its fields, and each field encoded into one text
    // kept from line to line.
    const bool ascii = rtl::IsAscii(linha);
    const std::u32string u = ascii ? std::u32string() : rtl::Utf8Decode(linha);
    const std::size_t tamanho = ascii ? linha.size() : u.size();
    for (const TbsCampoRetorno& c : registro) {
        // Set before the reader runs, as Recusar takes the positions of its message from here.
        onde.inicio = c.inicio;
        onde.fim = c.fim;
        const auto inicio = static_cast<std::size_t>(c.inicio - 1);
        const auto n = static_cast<std::size_t>(c.fim - c.inicio + 1);
        // A field that starts past the end of a short line reads as empty, where substr could
        // throw; one that is only cut off gets the part that exists.
        if (inicio >= tamanho) {
            c.ler(onde, std::string_view());
        } else if (ascii) {
            c.ler(onde, std::string_view(linha).substr(inicio, n));
        } else {
            // The next field overwrites this text, so a reader must copy what it keeps and not
            // hold the view.
            static thread_local std::string texto;
            texto = rtl::Utf8Encode(u.substr(inicio, n));
            c.ler(onde, texto);
        }
    }
}

void Recusar(const TbsRetorno& onde, std::string_view texto, const char* oQueNaoE)
{
    throw rtl::EConvertError("Linha " + std::to_string(onde.linha) + ", " + Posicoes(onde.inicio, onde.fim) + ": '" +
                             std::string(texto) + "' " + oQueNaoE);
}

rtl::Currency Valor(const TbsRetorno& onde, std::string_view texto)
{
    // Thirteen or fifteen digits of cents stay well inside the currency.
    const long long n = Digitos(Aparado(texto), 15);
    if (n < 0)
        Recusar(onde, texto, "não é um valor válido");
    // The raw unit is a hundredth of a cent: "12345" is 123.45, raw 1234500.
    return rtl::Currency::FromRaw(n * 100);
}

int Inteiro(const TbsRetorno& onde, std::string_view texto)
{
    const long long n = Digitos(Aparado(texto), 9);
    if (n < 0)
        Recusar(onde, texto, "não é um número válido");
    return static_cast<int>(n);
}

rtl::TDateTime Data(const TbsRetorno& onde, std::string_view texto)
{
    // Not trimmed, unlike the numbers: a blank in the field refuses it.
    if (!SoDigitos(texto) || (texto.size() != 6 && texto.size() != 8))
        Recusar(onde, texto, "não é uma data válida");
    const std::string_view d = texto;
    const int dia = static_cast<int>(Numero(d.substr(0, 2)));
    const int mes = static_cast<int>(Numero(d.substr(2, 2)));
    int ano = static_cast<int>(Numero(d.substr(4)));
    // "70" becomes 1970 and "69" becomes 2069.
    if (texto.size() == 6)
        ano += ano > 69 ? 1900 : 2000;
    try {
        // Six or eight digits may still be no date, such as 310224; the error is caught so that
        // the message can name line and positions.
        return rtl::EncodeDate(ano, mes, dia);
    } catch (const rtl::EConvertError&) {
        Recusar(onde, texto, "não é uma data válida");
    }
}

rtl::TDateTime DataCredito(const TbsRetorno& onde, std::string_view texto)
{
    // Fewer than six zeros go on to Data, which refuses them.
    if (texto.size() >= 6 && texto.find_first_not_of('0') == std::string::npos)
        return 0;
    return Data(onde, texto);
}

void ConferirLinhas(const std::vector<std::string>& linhas, int Tamanho, int PosicaoTrailer, const char* Trailer)
{
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        const int n = rtl::Length(linhas[i]);
        if (n != Tamanho)
            throw rtl::Exception("Linha " + std::to_string(i + 1) + ": registro de " + std::to_string(n) +
                                 " posições, o layout tem " + std::to_string(Tamanho));
    }
    const std::string trailer = Trailer;
    // The size test comes first, since back() needs a line. A file of one line is refused even if
    // that line is the trailer.
    if (linhas.size() < 2 ||
        rtl::Copy(linhas.back(), PosicaoTrailer, rtl::Length(trailer)) != trailer)
        throw rtl::Exception("Linha " + std::to_string(linhas.size()) + ", " +
                             Posicoes(PosicaoTrailer, PosicaoTrailer + rtl::Length(trailer) - 1) +
                             ": o arquivo não termina com o registro trailer");
}

std::string Inscricao2(TTipoInscricao tipo)
{
    switch (tipo) {
    case tiPessoaFisica:
        return "01";
    case tiPessoaJuridica:
        return "02";
    case tiOutro:
        break;
    }
    return "03";
}

TTipoInscricao LerInscricao2(std::string_view texto)
{
    // The match is exact and nothing is refused: "1" or blanks give tiOutro.
    if (texto == "01")
        return tiPessoaFisica;
    if (texto == "02")
        return tiPessoaJuridica;
    return tiOutro;
}

std::string Centavos(rtl::Currency valor)
{
    return std::to_string(valor.Cents());
}

std::string DataDDMMAA(rtl::TDateTime data)
{
    return rtl::FormatDateTime("ddmmyy", data);
}

std::string DataDDMMAAAA(rtl::TDateTime data)
{
    return rtl::FormatDateTime("ddmmyyyy", data);
}

std::string EnderecoSacado(const TbsTitulo& t)
{
    const TbsEndereco& e = t.Sacado().Endereco();
    // An empty part still leaves its blank: "Rua A", "10" and no complement give "Rua A 10" with a
    // blank at the end.
    return e.Rua + " " + e.Numero + " " + e.Complemento;
}

} // namespace bsArquivo
