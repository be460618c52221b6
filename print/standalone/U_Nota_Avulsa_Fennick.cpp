/*
 * Prints a run of invoices on the Fennick layout. ImprimeNotasFennick builds the item query and
 * reads the rural property once, then gives the shared runner two callbacks: MontaDocumentos
 * writes the document query and ImprimeNota prints one invoice. ImprimeNota goes through the rows
 * twice, first to count lines and then to print them, with the page break passed to Transporte as
 * a lambda. The one item query is reopened for each invoice, so invoices must be printed one after
 * another. The blocks defined here add to those of nota_saida, and larguras::FormularioFennick
 * measures both sets.
 */
#include "print/standalone/U_Nota_Avulsa_Fennick.h"

#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

using nota_saida::LinhaFennick;
using nota_saida::NotaFennick;
using printgrid::Block;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;
using printgrid::Slice;

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";
// Used twice: as linhaInicial of the carry rule and as the line the first page's items start on.
constexpr int kPrimeiraLinha = 19;
constexpr int kColunaObservacao = 24;
constexpr int kColunaNome = 33;
constexpr int kLarguraNome = 40;
// Five pieces of 40 give a product name at most 200 characters; the rest is not printed.
constexpr int kPedacosNome = 5;
// Decides both the line count made before printing and the split while printing, so the two must
// go on sharing it.
constexpr int kLarguraObservacao = 55;

// Fourteen item lines a page, the carry lines at column 32, a later page's
// "DE TRANSPORTE" on line 18; the rows move the line themselves and any
// amount but 0 is brought forward.
const nota_saida::RegraTransporte kRegra{.linhasPorFolha = 14, .linhaInicial = kPrimeiraLinha,
                                         .colunaDeTransporte = 32, .colunaATransportar = 32, .passo = false,
                                         .trazNaoNulo = true, .linhaAposQuebra = 18};

// The lambda keeps the pointer, not the text, so campo must outlive the block; the string literals
// passed here do. The field is read from the query's current row when the block prints.
std::function<rtl::Variant(const NotaFennick&)> C(const char* campo)
{
    return [campo](const NotaFennick& n) { return nota_saida::Valor(n.cab, campo); };
}

// de and ate are 1-based and inclusive, while Copy takes a length: Corpo(81, 160) copies 80
// characters from the 81st. The line breaks are joined first, so the cuts fall on the joined text.
std::function<rtl::Variant(const NotaFennick&)> Corpo(int de, int ate)
{
    return [de, ate](const NotaFennick& n) {
        return rtl::Variant(rtl::Copy(JuntaLinhas(Texto(n.cab, "OBSERVACOES_CORPO")), de, ate - de + 1));
    };
}

const char* const kPostoFiscal = "CODIGO DO POSTO FISCAL: 738-4";

// What only the stand-alone form prints on the last page.
const Block<NotaFennick> kRodape{"rodapé da última página", {
    {.line = 35, .column = 33, .content = Corpo(1, 80)},
    {.line = 36, .column = 33, .content = Corpo(81, 160)},
    {.line = 37, .column = 33, .content = Corpo(161, 240)},
    {.line = 38, .column = 33, .content = Corpo(241, 320)},
    {.line = 41, .column = 102, .content = C("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor), PadLeft(15)}},
    {.line = 43, .column = 94, .content = C("VALOR_IPI"), .format = {Mask(kValor), PadLeft(12)}},
    {.line = 46, .column = 91, .content = C("TIPO_FRETE")},
    {.line = 53, .column = 78, .content = kPostoFiscal},
}};

// What only the stand-alone form strikes on a page that continues.
const Block<NotaFennick> kRiscos{"totais riscados", {
    {.line = 46, .column = 95, .content = "***"},
    {.line = 50, .column = 83, .content = "*******"},
    {.line = 53, .column = 78, .content = kPostoFiscal},
}};

// The first title's line, by due date: the run's number in plain digits.
std::string LinhaTitulo(double sequencialNotaSaida, double numero)
{
    // Only the first row is read, so the ORDER BY picks the title: the earliest due date, then the
    // lowest key when two fall due on the same day. The key finds the titles, while numero only
    // goes into the text.
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, T.DATA_VENCIMENTO, T.VALOR,");
    q.SQL.Add("       R.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R");
    q.SQL.Add("  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER");
    q.SQL.Add(" WHERE R.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER");
    q.ParamByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(sequencialNotaSaida);
    q.Open();
    // An invoice without titles gets an empty line instead of a failure.
    if (q.IsEmpty())
        return {};
    return nota_saida::TextoTituloFennick(numero, Texto(q, "NUMERO_TITULO"), Texto(q, "DATA_VENCIMENTO"),
                                          Numero(q, "VALOR"));
}

// The rural property chosen on the host's form, for every document of the run.
struct Propriedade {
    // Stays false when the query finds no property; MontaDocumentos then takes the address from
    // the customer.
    bool existe = false;
    std::string endereco, bairro, inscricao, cidade, cep, uf, cnpj;
};

// Copies the row into plain strings, so the result outlives the query. A null district, city or
// state comes back as a dot, and a missing state registration is replaced by the producer's.
Propriedade LePropriedade()
{
    db::TQuery q(kBanco);
    q.SQL.Add("SELECT endereco, NVL(bairro, '.') bairro,");
    q.SQL.Add("       NVL(inscricao_estadual, inscricao_produtor) inscricao_produtor,");
    q.SQL.Add("       NVL(cidade, '.') cidade, cep, NVL(uf, '.') uf, cnpj");
    q.SQL.Add("  FROM ZEPRA_COOP.PROPRIEDADE_RURAL");
    q.SQL.Add(" WHERE ID_PROPRIEDADE_RURAL = :propriedade");
    q.ParamByName("propriedade").AsFloat(FormNotaAvulsa().PropriedadeNotaAvulsa);
    q.Open();
    Propriedade p;
    if (q.IsEmpty())
        return p;
    p.existe = true;
    p.endereco = Texto(q, "endereco");
    p.bairro = Texto(q, "bairro");
    p.inscricao = Texto(q, "inscricao_produtor");
    p.cidade = Texto(q, "cidade");
    p.cep = Texto(q, "cep");
    p.uf = Texto(q, "uf");
    p.cnpj = Texto(q, "cnpj");
    return p;
}

// The layout's own document query: no origin test; the property's values
// bound as parameters, never written into the statement.
void MontaDocumentos(db::TQuery& q, const Propriedade& p)
{
    // The column fragments are joined end to end into one SELECT list. Each one added here ends
    // with a comma except the last, VALOR_TOTAL_IPI, which stands right before FROM; a column
    // added after it must bring its own comma.
    q.Close();
    q.SQL.Clear();
    SqlColunasDocumento(q, std::string());
    SqlColunasCliente(q);
    // Both branches must give the same six column names, since the header blocks read them without
    // knowing where they came from. The six parameters exist only in this branch's text, so they
    // are bound here.
    if (p.existe) {
        q.SQL.Add("       CAST(:ENDERECO AS VARCHAR) ENDERECO_CLIENTE, CAST(:BAIRRO AS VARCHAR) BAIRRO_CLIENTE,");
        q.SQL.Add("       CAST(:INSCRICAO AS VARCHAR) INSCRICAO_ESTADUAL_CLIENTE, CAST(:CIDADE AS VARCHAR) CIDADE_CLIENTE,");
        q.SQL.Add("       CAST(:CEP AS VARCHAR) CEP_CLIENTE, CAST(:UF AS VARCHAR) UF_CLIENTE,");
        q.ParamByName("ENDERECO").AsString(p.endereco);
        q.ParamByName("BAIRRO").AsString(p.bairro);
        q.ParamByName("INSCRICAO").AsString(p.inscricao);
        q.ParamByName("CIDADE").AsString(p.cidade);
        q.ParamByName("CEP").AsString(p.cep);
        q.ParamByName("UF").AsString(p.uf);
    } else {
        q.SQL.Add("       TRIM(NVL(CLIENTE.ENDERECO, '') || ' ' || NVL(CLIENTE.NUMERO, '')) ENDERECO_CLIENTE,");
        q.SQL.Add("       CLIENTE.BAIRRO BAIRRO_CLIENTE,");
        // A customer whose state is 'EX' gets null registration, postcode and state, but keeps
        // address, district and city.
        q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,");
        q.SQL.Add("       CLIENTE.CIDADE CIDADE_CLIENTE,");
        q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CEP) CEP_CLIENTE,");
        q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.UF) UF_CLIENTE,");
    }
    // This column stands on both paths, so CNPJ is bound outside the branch. The 'EX' test comes
    // first: such a customer gets null even when a property was chosen.
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, NVL(CAST(:CNPJ AS VARCHAR), CLIENTE.CGC)) CGC_CLIENTE,");
    q.ParamByName("CNPJ").AsString(p.cnpj);
    q.SQL.Add("       DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.FONE) FONE_CLIENTE,");
    SqlColunasTransportadora(q);
    q.SQL.Add("       TRANSPORTADORA.RAZAO_SOCIAL RAZAO_SOCIAL_TRANSPORTADORA,");
    SqlColunasNatureza(q);
    q.SQL.Add("       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,");
    q.SQL.Add("       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,");
    q.SQL.Add("       NOTA_SAIDA.VALOR_IPI,");
    q.SQL.Add("       ZEPRA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,");
    q.SQL.Add("       ZEPRA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS_SUBSTITUICAO,");
    q.SQL.Add("       ZEPRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
    q.SQL.Add("  JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CATEGORIA");
    q.SQL.Add("    ON CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO");
    // Carrier and customer type are optional, hence the left joins; an invoice without a matching
    // customer or category drops out of the run.
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA");
    q.SQL.Add("    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE TIPO_CLIENTE");
    q.SQL.Add("    ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE");
    // The selected invoices must already be in CLAUSULA_IN under CHAVE 0 when this query is
    // opened.
    q.SQL.Add(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0)");
    q.SQL.Add(" ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// The items by their order of keying, then the tax-group observations.
void MontaItens(db::TQuery& q, bool ipi)
{
    // Both halves of the UNION must have the same columns in the same order: 11 without IPI, 13
    // with it. A column added to one half needs its partner in the other.
    q.SQL.Clear();
    q.SQL.Add("SELECT * FROM (");
    q.SQL.Add("SELECT CAST(NULL AS VARCHAR) OBSERVACAO, I.SEQUENCIAL_ITEM_NOTA_SERVICO ID_ITEM_SAIDA_PRODUTO,");
    q.SQL.Add("       I.CODIGO_SITUACAO_TRIBUTARIA, I.CODIGO_UNIDADE_MEDIDA, I.QUANTIDADE, I.VALOR_UNITARIO,");
    q.SQL.Add("       I.DESCRICAO NOME_PRODUTO, I.ICMS ALIQUOTA_ICMS, I.VALOR_TOTAL VALOR_TOTAL_PRODUTO,");
    q.SQL.Add(std::string("       I.CODIGO_PRODUTO,") + (ipi ? " I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI," : "")
              + " 0 ORDEM");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota");
    q.SQL.Add("UNION ALL");
    q.SQL.Add("SELECT V.OBSERVACAO, 0, NULL, NULL, 0, 0, NULL, 0, 0, NULL,"
              + std::string(ipi ? " 0, 0," : "") + " 1 FROM (");
    ObservacoesGrupo(q);
    q.SQL.Add(") V) X");
    // ORDEM puts the items (0) before the observations (1). The observations all have 0 as their
    // item key, so among themselves they sort by text.
    q.SQL.Add(" ORDER BY ORDEM, ID_ITEM_SAIDA_PRODUTO, OBSERVACAO");
}

// Prints one invoice from the runner's current document row. The item loop may turn several pages;
// what follows it lands on the page where the items end.
void ImprimeNota(Documento& d, const FormularioFennick& f, db::TQuery& itens)
{
    TPrintGrid& grid = d.grid;
    db::TQuery& cab = d.cab;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    const NotaFennick nota{cab, nota_saida::SeisDigitos(d.numero), Texto(cab, "CGC_CLIENTE"),
                           LinhaTitulo(seq, d.numero)};
    // Differs from nota only in cepComTraco and is used for the header of later pages.
    NotaFennick continuacao = nota;
    continuacao.cepComTraco = true;

    Abre(itens, "sequencial_nota", seq);
    int linhas = 0;
    for (; !itens.Eof(); itens.Next())
        linhas += rtl::Length(Texto(itens, "OBSERVACAO")) > kLarguraObservacao ? 2 : 1;
    nota_saida::Transporte t(kRegra, linhas);
    // The order matters: strikes and stub belong to the page being left, so they go out before
    // NovaPagina, and the header after it. The title block is not repeated.
    const auto quebra = [&](int) {
        PrintBlock(grid, nota_saida::kRiscosFennick, nota);
        PrintBlock(grid, kRiscos, nota);
        PrintBlock(grid, nota_saida::kCanhotoFennick, nota);
        grid.NovaPagina();
        PrintBlock(grid, nota_saida::kCabecalhoFennick, continuacao);
    };
    // One line of the area: counted, the page checked, then written.
    const auto linha = [&](int coluna, const std::string& texto, int estilo) {
        // The break check may change page and line, so t.Linha is read only after it.
        t.ContaLinhas(1);
        t.BreakInvoicePage(&grid, quebra);
        grid.ImpF(t.Linha, coluna, texto, estilo);
    };

    PrintBlock(grid, nota_saida::kCabecalhoFennick, nota);
    PrintBlock(grid, nota_saida::kTituloFennick, nota);
    t.Linha = kPrimeiraLinha;
    // The counting pass left the query at its end, so First goes back to the first row.
    for (itens.First(); !itens.Eof(); itens.Next()) {
        t.ContaLinhas(1);
        // Zero is the key MontaItens gives the observation rows; they print no product columns and
        // add nothing to the total.
        if (Numero(itens, "ID_ITEM_SAIDA_PRODUTO") != 0) {
            PrintBlock(grid, f.impostos, LinhaFennick{itens}, t.Linha);
            PrintBlock(grid, f.produto, LinhaFennick{itens}, t.Linha);
            // Added before the further name pieces, so a break between two pieces carries an
            // amount that already includes this item.
            t.Soma(Numero(itens, "VALOR_TOTAL_PRODUTO"));
            const std::string nome = Descricao(Texto(itens, "NOME_PRODUTO"));
            grid.Imp(t.Linha, kColunaNome, rtl::Copy(nome, 1, kLarguraNome));
            // A name of 95 characters takes three lines: 1 to 40 above, then 41 to 80 and 81 to 95
            // here; at p = 3 the test 95 > 120 ends the loop. The first count knew nothing of
            // these lines, hence CresceLinhas.
            for (int p = 1; p < kPedacosNome && rtl::Length(nome) > kLarguraNome * p; ++p) {
                ++t.Linha;
                t.CresceLinhas(1);
                linha(kColunaNome, rtl::Copy(nome, kLarguraNome * p + 1, kLarguraNome), 0);
            }
        }
        ++t.Linha;
        if (!Nulo(itens, "OBSERVACAO")) {
            // The row's own line stays blank.
            const std::string observacao = Texto(itens, "OBSERVACAO");
            linha(kColunaObservacao, rtl::Copy(observacao, 1, kLarguraObservacao), printgrid::Cpi17);
            ++t.Linha;
            if (rtl::Length(observacao) > kLarguraObservacao) {
                // The second piece holds characters 56 to 155; anything later is not printed.
                linha(kColunaObservacao, rtl::Copy(observacao, kLarguraObservacao + 1, 100), printgrid::Cpi17);
                ++t.Linha;
            }
        }
        // Checked once the line has moved past the row, so the next row starts on the right page.
        t.BreakInvoicePage(&grid, quebra);
    }

    PrintBlock(grid, kRodape, nota);
    PrintBlock(grid, nota_saida::kTotaisFennick, nota);
    PrintBlock(grid, nota_saida::kCanhotoFennick, nota);
}

} // namespace

void ImprimeNotasFennick(QObject* Owner, TPrintGrid* Printer, const FormularioFennick& f)
{
    db::TQuery itens(kBanco);
    MontaItens(itens, f.ipi);
    Roteiro roteiro;
    roteiro.geometria = {68, nota_saida::kColunasFennick, printgrid::Oito, printgrid::S17cpp, false, false, true,
                         false};
    roteiro.setup = false;
    roteiro.numeraNaImpressao = true;
    roteiro.semSeisZeros = true;
    roteiro.registraUf = true;
    // Read once before the run, so all its invoices get the same destination even if the choice on
    // the form changes meanwhile.
    const Propriedade propriedade = LePropriedade();
    // Both callbacks hold references to locals of this function and to f, so they must not be
    // called after it returns.
    roteiro.documentos = [&](db::TQuery& q) { MontaDocumentos(q, propriedade); };
    roteiro.imprime = [&](Documento& d) { ImprimeNota(d, f, itens); };
    ImprimeNotasAvulsas(Owner, Printer, roteiro);
}

std::vector<printgrid::Overrun> larguras::FormularioFennick(const nota_avulsa::FormularioFennick& f)
{
    // A block added to the printing must be listed here too, or its overruns go unreported. The
    // parameter is written nota_avulsa::FormularioFennick because inside larguras the plain name
    // means this function.
    return nota_saida::Excessos(nota_saida::kColunasFennick, f.produto, f.impostos, kRodape, kRiscos,
                                nota_saida::kCabecalhoFennick, nota_saida::kTituloFennick,
                                nota_saida::kTotaisFennick, nota_saida::kRiscosFennick,
                                nota_saida::kCanhotoFennick);
}

} // namespace nota_avulsa
