#pragma once
// The Colvane plant's outgoing invoice and its twins, the Dresk and Heskel
// forms: one page of 100 lines at 20 cpi on the numbered road, twenty item
// lines, the titles in four columns. One set of tables over each form's
// lines and columns (FormaColvane); Heskel prints the load's driver instead
// of the carrier, the substitution totals, and neither summary nor NCM.
#include "print/outgoing/NotaSaidaDunmere.h"

namespace nota_saida {

// Where a form of the family puts what the Colvane form has.
struct FormaColvane {
    const char* nome;
    const char* tag;
    Posicao numero;
    bool marca;                       // "XX" at (6, 108)
    // Header lines: operation, customer, leaving date, address, city.
    int natureza, cliente, saida, endereco, cidade;
    // Title lines: number, due date, value.
    int tituloNumero, tituloVencimento, tituloValor;
    int linhaItens;                   // the line before the first item
    // Product row columns: code, quantity, tax situation, unit, weight,
    // unit value, total, ICMS rate (the description at 20).
    int codigo, quantidade, situacao, unidade, peso, unitario, total, aliquota;
    int totais;                       // the second totals line three below
    bool substituicao;                // the substitution boxes filled (else "0,00")
    // Carrier: freight payer and plate on linhaTransporte; the carrier's
    // name, number and address only with transportadora.
    int linhaTransporte, colunaTipoFrete, colunaPlaca;
    bool transportadora;
    int linhaEndereco;
    // Volumes: line, species column, MARCA printed, gross and net weight columns.
    int linhaVolumes, colunaEspecie;
    bool marcaVolumes;
    int colunaBruto, colunaLiquido;
    Posicao pedido;
    Posicao suframa;
    int linhaResumo;                  // the first summary row; 0: none
    BlocoPauta pauta;
    int linhaClassificacao;           // 0: none
    bool motorista;                   // the load's driver (Heskel) after the totals
};

const FormaColvane& FormaDaColvane();
const FormaColvane& FormaDaDresk();
const FormaColvane& FormaDaHeskel();

// The road's form built from a family record; kept for the run's life.
const FormularioPagina& FormularioColvane();
const FormularioPagina& FormularioDresk();
const FormularioPagina& FormularioHeskel();

// The Heskel driver: name, and the tax number cut by the entity's kind;
// nothing when the load has no driver with an entity.
void ImprimeMotoristaHeskel(TF_Nota_Faturada& Form, const std::string& tag, Posicao nome, Posicao documento);

void impressao_nota_saida_colvane(TF_Nota_Faturada*& Form);
void ImpressaoNotaSaidaDresk(TF_Nota_Faturada*& Form);
void impressao_nota_saida_heskel(TF_Nota_Faturada*& Form);

} // namespace nota_saida
