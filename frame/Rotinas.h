#pragma once
// Rotinas: the text routines of every print layout. Texts are UTF-8; lengths
// and positions count characters, never bytes. Pure functions, no state.
#include <cstdint>
#include <string>

#include "platform/rtl/DateUtils.h"

// The seven parts of a date and time, in this order.
struct TPartesDataHora {
    std::uint16_t Ano = 0;
    std::uint16_t Mes = 0;
    std::uint16_t Dia = 0;
    std::uint16_t Hora = 0;
    std::uint16_t Minuto = 0;
    std::uint16_t Segundo = 0;
    std::uint16_t Milissegundo = 0;
};

// The digits 0 to 9 of Texto, in their order.
std::string SoNumeros(const std::string& Texto);

// The padding rules of platform/rtl/Texto.h under the names the layouts use;
// the placement engine of the print component pads through the same ones.
std::string PreencheEsquerda(const std::string& Texto, int Largura);
std::string PreencheDireita(const std::string& Texto, int Largura);
// The outgoing-invoice list form of the host offers it to its layouts.
std::string CompletaEsquerda(const std::string& Texto, int Largura);
std::string RetiraBrancos(const std::string& Texto);
std::string GeraEspacos(int N);

std::string ReplicaCaractere(char32_t C, int N);
std::string ReplicaTexto(const std::string& Texto, int N);

// "Janeiro" to "Dezembro"; an empty text outside 1 to 12.
std::string MesExtenso(int Mes);

void DecompoeDataHora(TPartesDataHora& Partes, rtl::TDateTime D);

// Folds accented letters and symbols to plain characters the dot-matrix
// printers take, one character for one.
std::string RemoveAcentos(const std::string& Texto);

std::string TrocaCaractere(const std::string& Texto, char32_t De, char32_t Para);

// The number in Texto written with the decimal comma (thousands points are
// dropped); Padrao when Texto holds no number.
double TextoParaNumero(const std::string& Texto, double Padrao);

// Only the accented letters of the Latin-1 range, to the plain letter of the
// same case.
std::string RemoveAcentosMaiusculas(const std::string& Texto);
