#pragma once
// What every post of the customer row runs: the check chain and the
// defaults of a new row.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "registry/U_Entidade2_Detalhe.h"

class TF_Entidade2_Cliente;

// A rule of the check run on every post of the customer row: its failure
// names its message, focus, page and whether the post ends there.
struct TFalhaCliente {
    TFalhaEntidade falha;
    std::string aba;
};
struct TRegraCliente {
    const char* nome;
    std::function<std::optional<TFalhaCliente>(TF_Entidade2_Cliente&)> verifica;
};
// The rules, in the order they run.
const std::vector<TRegraCliente>& CadeiaGravacaoCliente();

// A column of a new customer row and how it gets its first value.
struct TPadraoCliente {
    const char* coluna;
    std::function<void(db::TField&, TF_Entidade2_Cliente&)> valor;
};
// The defaults, in the order they are set.
const std::vector<TPadraoCliente>& PadroesNovoCliente();
