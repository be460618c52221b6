#include "print/returns/U_Impressao_Nota_Devolucao_Quintaro.h"

#include "platform/db/Block.h"
#include "print/EntryPoints.h"
#include "print/returns/U_Nota_Devolucao_Harvel.h"

namespace nota_devolucao {

namespace {

// A wider form with its fields lower down, no weights.
const ModeloHarvel kQuintaro{
    .cabecalho = {.marca = {8, 102}, .natureza = {14, 2}, .codigoNatureza = {14, 49}, .cliente = {17, 2},
                  .documento = {17, 104}, .emissao = {17, 148}, .endereco = {19, 4}, .bairro = {19, 79},
                  .cep = {19, 124}, .entrada = {19, 148}, .cidade = {21, 4}, .fone = {21, 66}, .uf = {21, 95},
                  .inscricao = {21, 106}},
    .itens = {.peso = 72, .situacao = 88, .unidade = 94, .quantidade = 99, .unitario = 119, .total = 145,
              .icms = 156},
    .totais = 42,
    .transportador = {.linha = 47},
    .volumes = {.linha = 51, .bruto = 0, .liquido = 0},
    .folha = {52, 2},
    .canhoto = {63, 144},
    .marcas = {.autorizacao = {39, 12}, .totais = 42, .transportador = 47},
    .regra = {.linhasPorFolha = 14, .linhaInicial = 24, .limiteLinhas = 13, .linhaAposQuebra = 21},
};

constexpr const char* kSerie6 = "SERIE 6";

// The company's next number of series 6: the greatest of its entry and
// outgoing invoices', of the numbers its returns were recorded with and of
// those of the series handed to outputs, plus one. Under the counter's lock,
// which the run's transaction holds until the return's record commits:
// another workstation waits, and a later return of the same call sees this
// one's number.
double ProximoNumeroSerie6(double empresa)
{
    nota_saida::TravaContador(empresa);

    db::TQuery q("Data_Base");
    q.SQL.Add("        SELECT MAX(nota_entrada)+1 numero_nota ");
    q.SQL.Add("          FROM ( ");
    q.SQL.Add("        SELECT MAX(nota_entrada) nota_entrada ");
    q.SQL.Add("          FROM zepra_mat.nota_entrada ");
    q.SQL.Add("         WHERE codigo_empresa = :codigo_empresa ");
    q.SQL.Add("           AND serie = '6' ");
    q.SQL.Add("           AND especie = 'NF' ");
    q.SQL.Add("        UNION ALL ");
    q.SQL.Add("        SELECT MAX(nota_saida) nota_entrada ");
    q.SQL.Add("          FROM zepra_mat.nota_saida ");
    q.SQL.Add("         WHERE codigo_empresa = :codigo_empresa ");
    q.SQL.Add("           AND serie = '6' ");
    q.SQL.Add("           AND especie = 'NF' ");
    q.SQL.Add("        UNION ALL ");
    q.SQL.Add("        SELECT MAX(dc.numero_nota_entrada) nota_entrada ");
    q.SQL.Add("          FROM zepra_ven.devolucao_cliente dc ");
    q.SQL.Add("          JOIN zepra_mat.nota_entrada ne ON ne.sequencial_nota_entrada = dc.sequencial_nota_entrada ");
    q.SQL.Add("         WHERE ne.codigo_empresa = :codigo_empresa ");
    q.SQL.Add("        UNION ALL ");
    q.SQL.Add("        SELECT MAX(numero) nota_entrada ");
    q.SQL.Add("          FROM zepra_mat.diario_numeracao ");
    q.SQL.Add("         WHERE contador = :contador ");
    q.SQL.Add("           AND codigo_empresa = :codigo_empresa ) numeros ");
    q.ParamByName("contador").AsString(kSerie6);
    q.ParamByName("codigo_empresa").AsFloat(empresa);
    q.Open();
    return q.IsEmpty() ? 0 : Numero(q, "numero_nota");
}

double NumeroQuintaro(Devolucao& d)
{
    // Forms with printed numbers, or a return printed before, keep the invoice's.
    if (!FormularioSemNumero() || Texto(d.cab, "SITUACAO_DEVOLUCAO") == "I")
        return Numero(d.cab, "NOTA_ENTRADA");
    d.contador = kSerie6;
    return ProximoNumeroSerie6(Numero(d.cab, "CODIGO_EMPRESA"));
}

} // namespace

std::vector<printgrid::Overrun> larguras::impressao_nota_devolucao_quintaro(int colunas)
{
    return Excessos(kQuintaro, colunas);
}

void impressao_nota_devolucao_quintaro(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid)
{
    ImprimeDevolucoesHarvel(FormDevolucao(Owner), *PrintGrid, kQuintaro, NumeroQuintaro);
}

QUARION_PRINT_ENTRY(DevolucaoEPrintGrid, impressao_nota_devolucao_quintaro);

} // namespace nota_devolucao
