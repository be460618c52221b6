#pragma once
// The product check of the certificate and guide layouts: the products of
// the host's current stand-alone invoice, and whether they are edible.
#include <string>

namespace certificados {

// COMESTIVEL of the first product row of the invoice current in
// F_Nota_Avulsa's Q_Nota_Saida is 1. An invoice without products shows
// "Não há produtos para imprimir!" and ends in a silent abort. Some layouts
// tag their statement with a comment after SELECT ("/*PRG#8276*/").
bool ProdutosComestiveis(const std::string& etiqueta = {});

} // namespace certificados
