/*
 * Gives the shared Alvorin run this form's positions and a footer function of its own.
 * ImprimeNotasAlvorin receives kGaldrin, whose rodape member points to Fiscal. Fiscal writes the
 * order number and then, by the percentage and freight flag in Q_Parametros, an ICMS summary read
 * row by row from Q_Resumo or a transport-service text. The width check adds both summary blocks
 * to the findings for the form itself.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Galdrin.h"

#include "platform/rtl/Format.h"
#include "platform/rtl/Texto.h"
#include "print/EntryPoints.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

constexpr const char* kValor = "#,###,##0.00";

// A row of the ICMS summary, the invoice's freight and its ICMS rate.
struct Resumo {
    // A reference to the open query, not a copy of the row: fields are read when the block prints,
    // so the cursor must still be on the wanted row.
    db::TQuery& q;
    double frete = 0;
    // A percentage, not a fraction: 12 means 12%, hence the division by 100 where it is used.
    double aliquotaFrete = 0;
};

// The returned function keeps only the pointer, so campo must outlive it; the string literals
// passed below do.
std::function<rtl::Variant(const Resumo&)> R(const char* campo)
{
    return [campo](const Resumo& r) { return Valor(r.q, campo); };
}

const Block<Resumo> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 2, .content = R("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 10, .content = R("BASE_CALCULO"), .format = {Mask(kValor), PadLeft(12)}},
    {.line = Base(), .column = 25, .content = R("IMPOSTO_DEBITADO"), .format = {Mask(kValor), PadLeft(12)}},
    {.line = Base(), .column = 39, .content = R("Aliquota"), .format = {Mask("##0.00")}},
}};

// The same rows with the freight and its ICMS taken out.
const Block<Resumo> kResumoSemFrete{"resumo do ICMS sem o frete", {
    {.line = Base(), .column = 2, .content = R("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 11,
     .content = [](const Resumo& r) { return rtl::Variant(Numero(r.q, "BASE_CALCULO") - r.frete); },
     .format = {Mask(kValor), PadLeft(12)}},
    {.line = Base(), .column = 24, .content = R("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 49,
     .content = [](const Resumo& r) {
         // Takes off the ICMS on the freight: with a tax of 180, freight of 200 and a rate of 12,
         // it prints 180 - 24 = 156.
         return rtl::Variant(Numero(r.q, "IMPOSTO_DEBITADO") - r.aliquotaFrete * r.frete / 100);
     },
     .format = {Mask(kValor), PadLeft(12)}},
    {.line = Base(), .column = 66, .content = R("Aliquota"), .format = {Mask("##0.00")}},
}};

// Pads on the left to 12 characters so that amounts share a right edge: 200 gives six characters
// and gets six blanks in front.
std::string Valor12(double v)
{
    return rtl::PreencheEsquerda(rtl::FormatFloat(kValor, v), 12);
}

// The order's number, then the ICMS summary or the transport-service block.
void Fiscal(TF_Nota_Faturada& Form, TPrintGrid& grid)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    grid.Imp(51, 20, "Pedido No. - " + Texto(cab, "NUMERO_PEDIDO"));
    const double frete = Numero(cab, "FRETE");
    const double base = Numero(Form.Q_Parametros, "PERCENTUAL_BASE");
    const bool freteNaNota = Numero(Form.Q_Parametros, "imprime_frete_nota") == 1;
    const double aliquotaFrete = Numero(Form.Q_Frete, "ALIQUOTA_ICMS");
    // Zero selects the summary. A positive percentage selects the transport text, but only if
    // freight is printed on the invoice; a negative one adds nothing after the order number.
    if (base == 0) {
        grid.Imp(52, 2, "Nat Op Base Calc ICMS  Valor do ICMS Aliq");
        db::TQuery& q = Form.Q_Resumo;
        // The query is closed before its parameter changes, so that Open runs it again for this
        // invoice instead of keeping rows of an earlier one.
        q.Close();
        q.ParamByName("Sequencial_nota_saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
        q.Open();
        // Starts on the heading's line and is raised before each row, so the first row lands on
        // 53.
        int linha = 52;
        for (q.First(); !q.Eof(); q.Next())
            printgrid::PrintBlock(grid, freteNaNota ? kResumoSemFrete : kResumo, Resumo{q, frete, aliquotaFrete},
                                  ++linha);
        // Shows separately the freight and tax that kResumoSemFrete left out, on the line after
        // the last row: three rows end on 55, so this goes on 56.
        if (freteNaNota) {
            ++linha;
            grid.Imp(linha, 2, "Base de Cálculo do Frete: ");
            grid.Imp(linha, 31, Valor12(frete));
            grid.Imp(linha, 57, "ICMS Frete: ");
            grid.Imp(linha, 66, Valor12(aliquotaFrete * frete / 100));
        }
    } else if (base > 0 && freteNaNota) {
        // With base 80 and freight 1000, b is 800; a rate of 12 then gives 96 to be withheld.
        const double b = base * frete / 100;
        grid.Imp(52, 2, "SERVICO DE TRANSPORTE(CONV.ICMS No 25/90 CLAUSULA 2a)");
        grid.Imp(53, 5, "VALOR DA PRESTACAO R$        " + Valor12(frete));
        grid.Imp(54, 5, "BASE DE CALCULO    R$        " + Valor12(b));
        grid.Imp(55, 5, "ICMS A SER RETIDO  R$        " + Valor12(aliquotaFrete * b / 100));
    }
}

const FormularioSaidaAlvorin kGaldrin{
    .componente = &TF_Nota_Faturada::PrintGrid,
    .colunas = 166,
    .dialogo = true,
    .passos = false,
    .seisDigitos = false,
    .naturezaComCodigo = false,
    .linhaMarca = 2,
    .colunaMarca = 61,
    .colunaNumero = 88,
    .linhaNatureza = 7,
    .colunaCodigo = 31,
    .linhaCliente = 10,
    .colunaEmissao = 86,
    .linhaEndereco = 12,
    .colunaBairro = 53,
    .colunaSaida = 86,
    .linhaHora = 0,
    .linhaCidade = 14,
    .colunaFone = 37,
    .colunaUf = 57,
    .linhaSelo = 15,
    .primeiraLinha = 23,
    .metodoItens = "METODO_J",
    .mascaraCodigo = "#####",
    .deslocaItem = 0,
    .letrasUnidade = 3,
    .linhaCorpo = {34, 35, 36},
    .linhaObservacoes = 38,
    .linhaTotais = 40,
    .colunasTotais = {14, 30, 55, 70, 82},
    .linhaTransportador = 45,
    .colunaTipoFrete = 57,
    .colunaUfTransportador = 70,
    .documentoTransportadorMascarado = false,
    .cidadeTransportadorInteira = true,
    .pesoBrutoDaNota = true,
    .documentoComSeparadores = true,
    .linhaNotasFiscais = 0,
    .produtores = false,
    .vencimentos = false,
    .linhaCanhoto = 61,
    .rotuloCanhoto = false,
    .registraEmPreview = true,
    .parametrosDaEmpresa = false,
    .rodape = Fiscal,
};

} // namespace

void impressao_nota_saida_galdrin(TF_Nota_Faturada*& Form)
{
    ImprimeNotasAlvorin(*Form, kGaldrin);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_galdrin);

std::vector<printgrid::Overrun> larguras::impressao_nota_saida_galdrin()
{
    // The qualified name is a function; the type of kGaldrin has the same name outside larguras.
    auto excessos = larguras::FormularioSaidaAlvorin(kGaldrin);
    for (const auto& o : Excessos(kGaldrin.colunas, kResumo, kResumoSemFrete))
        excessos.push_back(o);
    return excessos;
}

} // namespace nota_saida
