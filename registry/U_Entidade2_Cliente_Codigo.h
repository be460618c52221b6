#pragma once
// A code edit of the customer form that names a description: the
// description BuscaCampo gives on leaving (table, column, key, condition),
// what an empty code does, and the lookup dialog with its rows, result
// column and search defaults.
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2_Cliente;

struct TCodigoCliente {
    ui::TDBEdit* TF_Entidade2_Cliente::*edit;
    ui::TSpeedButton* TF_Entidade2_Cliente::*botao;
    const char* descricao;
    const char* tabela; // none: the page checks the code itself
    const char* coluna;
    const char* chave;
    const char* condicao;
    bool limpaVazio; // an empty code (or 0 for the route) clears the description
    bool global5;    // TF_PesquisaGlobal5, else TF_PesquisaGlobal
    const char* sql;
    int resultado, campo, operador;
};
