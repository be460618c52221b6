#pragma once
// Fixed-width records of the remittance and return files as tables of
// fields {start, end, content, fill}: one routine writes a record from its
// table, one reads a record through its table. Positions count from 1.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "billing/core/bsCobranca.h"

namespace bsArquivo {

// --- Writing ---------------------------------------------------------------------

// What a remittance record is built from: the batch, the title, its index
// in the batch (from 0) and the lines written before it.
struct TbsRemessa {
    const TbsCobranca& cobranca;
    const TbsTitulo& titulo;
    int indice;
    int linhas;
};

using TFonte = std::string (*)(const TbsRemessa&);

enum class TFormato : char {
    Constante, // the text, then blanks
    Brancos,
    Zeros,
    Z,      // right-aligned, zero-filled, the last characters kept
    L,      // left-aligned, blank-filled, the first characters kept
    B,      // right-aligned, blank-filled
    LZeros, // left-aligned, zero-filled on the right (postcodes)
    Numero, // a whole number that must fit its digits: the title is refused otherwise
};

struct TbsCampoRemessa {
    int inicio;
    int fim;
    TFormato formato;
    TFonte fonte = nullptr;
    const char* constante = "";
};

using TbsRegistroRemessa = std::span<const TbsCampoRemessa>;

// The record, Tamanho characters, its fields in order from position 1.
std::string Montar(TbsRegistroRemessa registro, const TbsRemessa& dados, int Tamanho);

// --- Reading ---------------------------------------------------------------------

// Where a return record is read into, and where in the file it stands.
struct TbsRetorno {
    TbsCobranca& cobranca;
    TbsTitulo& titulo;
    int linha = 0; // from 1
    int inicio = 0;
    int fim = 0;
};

using TLer = void (*)(TbsRetorno&, std::string_view texto);

struct TbsCampoRetorno {
    int inicio;
    int fim;
    TLer ler;
};

using TbsRegistroRetorno = std::span<const TbsCampoRetorno>;

void Ler(TbsRegistroRetorno registro, const std::string& linha, TbsRetorno& onde);

// The conversions of the fields read. A text that is not what the field
// holds refuses the file with a message naming line, positions and text.
// An amount: digits, the last two the cents.
rtl::Currency Valor(const TbsRetorno& onde, std::string_view texto);
int Inteiro(const TbsRetorno& onde, std::string_view texto);
// ddmmyy (a year above 69 is 19yy) or ddmmyyyy; all zeros is no valid date.
rtl::TDateTime Data(const TbsRetorno& onde, std::string_view texto);
// The same, but all zeros is no date (0): banks send zeros as the credit
// date of every record that settles nothing.
rtl::TDateTime DataCredito(const TbsRetorno& onde, std::string_view texto);
[[noreturn]] void Recusar(const TbsRetorno& onde, std::string_view texto, const char* oQueNaoE);

// Every line at the layout's length, and the last one a trailer (its first
// characters Trailer at position PosicaoTrailer).
void ConferirLinhas(const std::vector<std::string>& linhas, int Tamanho, int PosicaoTrailer, const char* Trailer);

// --- Shared pieces -------------------------------------------------------------------

// "01", "02", "03" by the inscription type.
std::string Inscricao2(TTipoInscricao tipo);
// "01" and "02" read as their types, anything else as tiOutro.
TTipoInscricao LerInscricao2(std::string_view texto);
// The amount in cents as digits, negative with its sign.
std::string Centavos(rtl::Currency valor);
std::string DataDDMMAA(rtl::TDateTime data);
std::string DataDDMMAAAA(rtl::TDateTime data);
// Street, number and complement, each after a blank.
std::string EnderecoSacado(const TbsTitulo& t);

} // namespace bsArquivo
