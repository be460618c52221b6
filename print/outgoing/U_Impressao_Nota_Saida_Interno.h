#pragma once
// What the units of the outgoing print run share and no layout uses: the
// database alias, the run's warnings and the host's connection.
//
// The run's code is in units by concern: the run itself
// (U_Impressao_Nota_Saida.cpp), one invoice's transaction and the journal of
// numbers (_Transacao), the numbered road (_Numeracao), the item readers and
// text slicing (_Itens), the carry-forward (_Transporte), the header rules
// and field readers (_Campos), the Harvel family's blocks (_Blocos).
#include <string>

namespace db {
class TDatabase;
}

namespace nota_saida {

inline constexpr const char* kBanco = "Data_Base";

// A warning box; the run goes on.
void Mostra(const std::string& mensagem);
// A warning box, then the silent abort that stops the run.
void Aviso(const std::string& mensagem);
// The host's connection under kBanco.
db::TDatabase& Banco();

} // namespace nota_saida
