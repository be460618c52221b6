#pragma once
// What the Harvel, Sorbel and Quintaro stand-alone forms print alike, each
// at its own positions: the header on every sheet, the item rows carried over further
// sheets (the amount carried at the foot, the totals and carrier boxes
// struck through and the number at the foot of a sheet left, the amount
// brought forward on the next), then on the last sheet the tax-group notes,
// the body observation, totals, carrier and volumes, the tax summary, the
// additional observation, the classification legend and the footer.
#include <array>
#include <vector>

#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {

// The carrier and volume boxes' columns: line 44 name, freight kind, plate,
// tax number; line 46 address, city, state, registration; line 48 volumes,
// their kind, gross and net weight.
struct ColunasTransportador {
    int nome, tipoFrete, placa, cgc;
    int endereco, cidade, uf, inscricao;
    int volumes, especie, pesoBruto, pesoLiquido;
};

// The header's columns, lines 4 (exit mark, number), 9 (nature, its code),
// 12 (customer, tax id, issue date), 14 (address, district, postcode, exit
// date) and 16 (city, phone, state, registration).
struct ColunasCabecalho {
    int marca, numero;
    int natureza, codigoNatureza;
    int cliente, documento, emissao;
    int endereco, bairro, cep, saida;
    int cidade, fone, uf, inscricao;
};

struct FormularioHarvel {
    Consulta consulta;
    ColunasItem colunas = ColunasItem::Comum;
    bool setup = true;            // the set-up dialog once the job is open
    ColunasCabecalho cabecalho;   // every sheet
    int linhaMarca = 4;           // the exit mark's line
    int desceCabecalho = 0;       // the header's lines from the nature on, moved down by
    int linhasPorFolha = 12;
    int linhaItens = 20;          // the first item line
    int linhaAposQuebra = 20;     // the line before a later sheet's first item line
    // Products and other items: only a product (quantity not 0, TIPO 'P',
    // description of at most 200 characters) prints its amounts and counts
    // in the running total, others print in wider pieces. Without kinds
    // every item is a product.
    bool tiposDeItem = false;
    int larguraOutros = 140;
    const printgrid::Block<Linha>& codigo;           // every item
    const printgrid::Block<Linha>& item;             // a product's amounts
    int colunaDescricao = 12;
    int pedacos = 10;             // description pieces at most
    int linhaNotas = 32;          // the tax-group notes
    int notasAbaixoDe = 0;        // items ending above this line: the notes one line below them
    int colunaCorpo = 2;
    // The body observation, totals, carrier and volumes (and their struck
    // boxes) moved down from lines 35 to 48 by.
    int desceQuadros = 0;
    ColunasTransportador transportador;
    int linhaResumo = 50;
    int linhaAposResumo = 53;     // the line after a summary with rows
    int colunaResumo = 2;
    int colunaAdicional = 2;
    bool vencimentos = false;     // the due dates' line
    int linhaLegenda = 57;
    std::array<int, 4> colunasLegenda;
    int linhaRodape = 61;
    int colunaCliente = 30;
    int colunaValor = 95;
    int linhaNumeroPe = 62;       // the number at the foot of every sheet
    int colunaNumeroPe = 142;
};

// The whole run on one of the forms.
void ImprimeNotasHarvel(QObject* Owner, TPrintGrid* Printer, const FormularioHarvel& f);

// The form's blocks that run past a page of colunas columns.
std::vector<printgrid::Overrun> ExcessosHarvel(int colunas, const FormularioHarvel& f);

// The tax summary row at its line.
extern const printgrid::Block<Linha> kResumoHarvel;

} // namespace nota_avulsa
