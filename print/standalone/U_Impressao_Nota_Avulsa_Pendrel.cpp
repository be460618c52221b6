/*
 * Turns one selected invoice into rows of text built from tables of pieces, each piece a count of
 * blanks and a function that reads the current query record. impressao_nota_avulsa_pendrel opens
 * the document query, has EscreveNota write the rows through Formulario into a file of the run's
 * own, and closes that file before its bytes are read back and sent. EscreveNota counts the rows
 * itself, so the sizes of the tables and the numbers in its loops have to agree. Registra runs
 * last, on values copied before the document query was closed.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa_Pendrel.h"

#include <fstream>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/component/ArquivoTexto.h"
#include "print/standalone/U_Impressao_Nota_Avulsa.h"

namespace nota_avulsa {
namespace {

using printgrid::Pecas;

constexpr const char* kBanco = "Data_Base";
constexpr const char* kArquivo = "Nota.txt";
constexpr int kLinhasPorFormulario = 12;
// Value of the row counter after a header, not the number of rows written: kCabecalho writes 16,
// so the counter runs five ahead. The limits 34 and 43 in EscreveNota are on the same scale and
// have to change with it.
constexpr int kLinhaAposCabecalho = 21;

const std::string kEsc = "\x1b";
const std::string kEscDc2 = "\x1b\x12";

// Blanks in front up to n, never cut.
std::string Direita(const std::string& texto, int n)
{
    return CompletaEsquerda(texto, n);
}

// Padded with blanks and cut: exactly n characters.
std::string Esquerda(const std::string& texto, int n)
{
    // The n blanks go on before the cut, so even an empty text comes out n wide: "AB" with n = 4
    // becomes "AB" and two blanks.
    return rtl::Copy(texto + GeraEspacos(n), 1, n);
}

template <class Ctx>
std::function<std::string(const Ctx&)> Fixo(std::string texto)
{
    return [texto](const Ctx&) { return texto; };
}

// What a form's header reads.
struct Nota {
    db::TQuery& cab;
    double numero = 0;
    std::string documento;
    bool continuado = false;
};

std::function<std::string(const Nota&)> EsquerdaN(const char* campo, int n)
{
    return [campo, n](const Nota& x) { return Esquerda(Texto(x.cab, campo), n); };
}

// Sixteen rows, counting the empty ones and those with nothing but control codes, since each is
// written as a line. EscreveNota works out the form's length from that 16.
const std::vector<Pecas<Nota>> kCabecalho = {
    {{0, Fixo<Nota>(kEsc + "0")}},
    {{0, Fixo<Nota>(kEsc + "2")}},
    {{0, Fixo<Nota>(kEsc + "G")}},
    {{0, Fixo<Nota>(kEscDc2)},
     {69, [](const Nota& x) { return Direita(rtl::FormatFloat("#######0", x.numero), 8); }}},
    {{0, Fixo<Nota>(kEsc + "H")}},
    {},
    {{60, EsquerdaN("CODIGO_NATUREZA_OPERACAO", 7)}},
    {{60, [](const Nota& x) { return Texto(x.cab, "DATA_EMISSAO"); }}},
    {},
    {},
    // Four blanks before the postcode, thirteen on a continued form.
    {{8, EsquerdaN("RAZAO_SOCIAL_CLIENTE", 44)},
     {4, [](const Nota& x) { return GeraEspacos(x.continuado ? 9 : 0) + Texto(x.cab, "CEP_CLIENTE"); }}},
    {{8, EsquerdaN("ENDERECO_CLIENTE", 35)}, {13, EsquerdaN("BAIRRO_CLIENTE", 17)}},
    {{8, EsquerdaN("CIDADE_CLIENTE", 27)}, {21, [](const Nota& x) { return Texto(x.cab, "UF_CLIENTE"); }}},
    {{8, [](const Nota& x) { return Esquerda(x.documento, 23); }}, {24, EsquerdaN("INSCRICAO_ESTADUAL_CLIENTE", 16)}},
    {},
    {},
};

// A row of the item area: the item query's row and the running total.
struct Linha {
    db::TQuery& q;
    // Sum of the items' values since the last brought-forward row; discounts and titles don't
    // enter it.
    double total = 0;
};

std::function<std::string(const Linha&)> Valor(const char* campo, const char* mascara, int n)
{
    return [campo, mascara, n](const Linha& l) { return Direita(rtl::FormatFloat(mascara, Numero(l.q, campo)), n); };
}

std::function<std::string(const Linha&)> Total(int n)
{
    return [n](const Linha& l) { return Direita(rtl::FormatFloat("##,###,##0.00", l.total), n); };
}

// Gaps and fields add up to 70 characters, 1+8+1+38+1+9+2+10, so the amount ends where a
// discount's does (2+40+16+12). A changed width has to be balanced within the row.
const Pecas<Linha> kItem = {
    {1, Valor("QUANTIDADE", "#,###,##0", 8)},
    {1, [](const Linha& l) { return Esquerda(Texto(l.q, "DESCRICAO"), 38); }},
    {1, Valor("VALOR_UNITARIO", "##,###,##0.0000", 9)},
    {2, Valor("VALOR_TOTAL", "#,###,##0.00", 10)},
};
const Pecas<Linha> kDesconto = {
    {2, [](const Linha& l) {
         // In a 'D' row the VALOR_UNITARIO column holds the percentage. The cut to 40 falls on the
         // whole text, so a long description loses its end, percentage included, and the amount
         // stays in its column.
         return Esquerda(Texto(l.q, "DESCRICAO") + " ("
                             + Direita(rtl::FormatFloat("##0.00%", Numero(l.q, "VALOR_UNITARIO")), 7) + " )",
                         40);
     }},
    {16, Valor("VALOR_TOTAL", "##,###,##0.00", 12)},
};
const Pecas<Linha> kCabecalhoTitulos = {{12, Fixo<Linha>("VENCIMENTO(s):")}};
// In a 'T' row DESCRICAO holds the due date as text, or C/APRES where there is none, and
// VALOR_UNITARIO the title's value.
const Pecas<Linha> kTitulo = {
    {13, [](const Linha& l) { return Texto(l.q, "DESCRICAO"); }},
    {0, Fixo<Linha>("  -  ")},
    {0, Valor("VALOR_UNITARIO", "##,###,##0.00", 12)},
};
const Pecas<Linha> kATransportar = {{0, Fixo<Linha>(kEscDc2)}, {5, Fixo<Linha>("A TRANSPORTAR")}, {40, Total(12)}};
const Pecas<Linha> kDeTransporte = {{7, Fixo<Linha>("DE TRANSPORTE")}, {40, Total(12)}};

// The footer reads the document and its body observation joined into one line.
struct Rodape {
    db::TQuery& cab;
    std::string obs;
};

// A window of n characters from position de, counted from 1. Padding matters where something
// follows on the row: the third window is filled to 55 so that the total stays in place under a
// short observation. The windows end at character 165, and text beyond it isn't printed.
std::function<std::string(const Rodape&)> Obs(int de, int n, bool completa)
{
    return [de, n, completa](const Rodape& r) {
        const std::string pedaco = rtl::Copy(r.obs, de, n);
        return completa ? Esquerda(pedaco, n) : pedaco;
    };
}

std::function<std::string(const Rodape&)> TotalNota()
{
    return [](const Rodape& r) { return Direita(rtl::FormatFloat("#,###,##0.00", Numero(r.cab, "VALOR_TOTAL")), 12); };
}

const std::vector<Pecas<Rodape>> kRodapeComObservacao = {
    {{1, Obs(1, 55, false)}},
    {{1, Obs(56, 55, true)}},
    {{1, Obs(111, 55, true)}, {1, TotalNota()}},
};
const std::vector<Pecas<Rodape>> kRodapeSemObservacao = {{}, {}, {{58, TotalNota()}}};

void MontaDocumentos(db::TQuery& q)
{
    q.SQL.Clear();
    SqlColunasDocumento(q, std::string());
    q.SQL.Add("       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,");
    SqlColunasCliente(q);
    q.SQL.Add("       TRIM(NVL(CLIENTE.ENDERECO, '') || ' ' || NVL(CLIENTE.NUMERO, '')) ENDERECO_CLIENTE,");
    q.SQL.Add("       CLIENTE.BAIRRO BAIRRO_CLIENTE, CLIENTE.CIDADE CIDADE_CLIENTE, CLIENTE.UF UF_CLIENTE,");
    q.SQL.Add("       CLIENTE.CEP CEP_CLIENTE, CLIENTE.CGC CGC_CLIENTE, CLIENTE.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_CLIENTE,");
    SqlColunasTransportadora(q);
    q.SQL.Add("       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,");
    q.SQL.Add("       ZEPRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA");
    q.SQL.Add("    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE TIPO_CLIENTE");
    q.SQL.Add("    ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE");
    // The selection is read from CLAUSULA_IN, which has to be filled before the run. With the
    // ORDER BY below, the lowest sequence number comes first and is the one printed: of 40 and 52,
    // 40.
    q.SQL.Add(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0)");
    q.SQL.Add("   AND NOTA_SAIDA.ORIGEM = 'M'");
    q.SQL.Add(" ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// Items ('I') in their order of keying, then discounts ('D'), then the
// titles ('T') one a due date and value.
void MontaItens(db::TQuery& q)
{
    // Three kinds of row share the same columns, so VALOR_UNITARIO is a price for 'I', a
    // percentage for 'D' and the title's value for 'T'. EscreveNota picks the row table by TIPO,
    // which tells it how to read them.
    q.SQL.Add("SELECT TIPO, DESCRICAO, QUANTIDADE, VALOR_UNITARIO, VALOR_TOTAL FROM (");
    q.SQL.Add("SELECT 'I' TIPO, I.DESCRICAO, I.QUANTIDADE, I.VALOR_UNITARIO, I.VALOR_TOTAL, 1 ORDEM,");
    q.SQL.Add("       I.SEQUENCIAL_ITEM_NOTA_SERVICO CHAVE, CAST(NULL AS TIMESTAMP) VENCIMENTO");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    q.SQL.Add("UNION ALL");
    q.SQL.Add("SELECT 'D', " + SqlDescricaoDesconto("D.TIPO") + ",");
    q.SQL.Add("       0, D.PERCENTUAL, D.VALOR, 2, D.ID_NOTA_SAIDA_DESCONTO, NULL");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA_DESCONTO D");
    q.SQL.Add(" WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    q.SQL.Add("UNION ALL");
    q.SQL.Add("SELECT 'T', NVL(TO_CHAR(T.DATA_VENCIMENTO, 'DD/MM/YYYY'), 'C/APRES'), 0, NVL(T.VALOR, 0), 0, 3, 0,");
    q.SQL.Add("       T.DATA_VENCIMENTO");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA N");
    q.SQL.Add("  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(" WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    q.SQL.Add(" GROUP BY T.DATA_VENCIMENTO, T.VALOR");
    q.SQL.Add(") X");
    q.SQL.Add(" ORDER BY ORDEM, CHAVE, VENCIMENTO, VALOR_UNITARIO");
}

// The form's text, line by line, in the printer's code page.
class Formulario {
public:
    explicit Formulario(const std::filesystem::path& caminho) : arquivo_(caminho, std::ios::binary | std::ios::trunc)
    {
        if (!arquivo_)
            throw rtl::Exception(std::string("Não foi possível criar o arquivo ") + kArquivo);
    }
    void Escreve(const std::string& texto) { printgrid::EscreveLinha(arquivo_, texto, kArquivo); }
    template <class Ctx>
    void Escreve(const Pecas<Ctx>& pecas, const Ctx& ctx)
    {
        Escreve(printgrid::JuntaPecas(pecas, ctx));
    }
    template <class Ctx>
    void Escreve(const std::vector<Pecas<Ctx>>& linhas, const Ctx& ctx)
    {
        for (const Pecas<Ctx>& l : linhas)
            Escreve(l, ctx);
    }
    void Fecha()
    {
        // Closing flushes what is still buffered, so a failed write may show only here. The check
        // keeps an incomplete text from reaching the printer.
        arquivo_.close();
        if (arquivo_.fail())
            throw rtl::Exception(std::string("Não foi possível gravar o arquivo ") + kArquivo);
    }

private:
    std::ofstream arquivo_;
};

// Opens the item query for the document and writes form after form; blanks and the footer go on
// the last one only. It sets nota.continuado at the first change of form, so the caller's Nota
// comes back altered.
void EscreveNota(Formulario& f, Nota& nota, db::TQuery& itens)
{
    Abre(itens, "SEQ_NOTA", Numero(nota.cab, "SEQUENCIAL_NOTA_SAIDA"));
    const int linhas = itens.RecordCount();
    // Rows divided by twelve and rounded up: 12 rows allow one further form, 25 allow three. Each
    // change of form uses one up, and at zero no further header is written.
    int permitidas = linhas / kLinhasPorFormulario + (linhas % kLinhasPorFormulario ? 1 : 0);

    f.Escreve(kCabecalho, nota);
    int contador = kLinhaAposCabecalho;
    int linhasPagina = 0;
    bool transporta = false;
    bool primeiroTitulo = true;
    Linha l{itens, 0};
    for (itens.First(); !itens.Eof(); itens.Next()) {
        if (transporta && l.total != 0) {
            f.Escreve(kDeTransporte, l);
            l.total = 0;
            transporta = false;
            ++linhasPagina;
            ++contador;
        }
        ++linhasPagina;
        const std::string tipo = Texto(itens, "TIPO");
        if (tipo == "I") {
            f.Escreve(kItem, l);
            l.total += Numero(itens, "VALOR_TOTAL");
        } else if (tipo == "D") {
            f.Escreve(kDesconto, l);
        } else {
            if (primeiroTitulo) {
                f.Escreve(kCabecalhoTitulos, l);
                ++linhasPagina;
                ++contador;
                primeiroTitulo = false;
            }
            f.Escreve(kTitulo, l);
        }
        if (linhasPagina == kLinhasPorFormulario) {
            transporta = true;
            f.Escreve(kATransportar, l);
            if (permitidas != 0) {
                // Completes the form: 16 header rows, 12 rows of the item area, the carry row and
                // these 7 make 36, so the next header starts at the top of a new form.
                for (int n = 0; n < 7; ++n)
                    f.Escreve(std::string());
                nota.continuado = true;
                f.Escreve(kCabecalho, nota);
                // The step below would count the row just written on the
                // new form too: its footer would come a line early and the
                // form have 35 lines.
                contador = kLinhaAposCabecalho - 1;
                --permitidas;
                linhasPagina = 0;
            }
        }
        ++contador;
    }

    // Fills up to the footer. With 5 rows on a single form the counter stands at 26, so 9 blanks
    // follow, and 16+5+9 puts the footer on rows 31 to 33.
    for (; contador <= 34; ++contador)
        f.Escreve(std::string());
    const Rodape r{nota.cab, JuntaLinhas(Texto(nota.cab, "OBSERVACAO_NOTA"))};
    f.Escreve(r.obs.empty() ? kRodapeSemObservacao : kRodapeComObservacao, r);
    // From 35 the counter goes to 41, which gives three blanks and ends the form at row 36.
    // Without them the next print job would start inside this form.
    for (contador += 6; contador <= 43; ++contador)
        f.Escreve(std::string());
}

bool ControlaZero()
{
    // A parameter that isn't set counts as other than zero, so Registra then writes the series
    // too.
    const rtl::Variant v = LerParametro("controla_formulario");
    return !v.IsNull() && v.AsFloat() == 0;
}

// The document printed; with controla_formulario other than 0 also the 'U'
// series over its stored number. Committed before the run returns.
void Registra(double sequencialNotaSaida, double numero)
{
    nota_saida::TransacaoNumeracao transacao;
    db::TQuery q(kBanco);
    if (ControlaZero()) {
        q.SQL.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA SET SITUACAO = 'I'");
        q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :1");
    } else {
        q.SQL.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA SET SITUACAO = 'I', SERIE = 'U', NOTA_SAIDA = :2");
        q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :1");
        q.ParamByName("2").AsFloat(numero);
    }
    q.ParamByName("1").AsFloat(sequencialNotaSaida);
    q.ExecSQL();
    transacao.Confirma();
}

} // namespace

// Writes, sends and then records, in that order. With no document selected the file stays empty
// and is still sent, but nothing is marked.
void impressao_nota_avulsa_pendrel(QObject* /*Owner*/, TPrintGrid* Printer)
{
    if (!Printer)
        throw rtl::Exception("Não há componente de impressão para a nota fiscal avulsa.");
    // The run's own file, not one in the current folder that another file or a link could stand for.
    printgrid::PastaPrivada pasta("quarion_nota", kArquivo);
    Formulario f(pasta.Arquivo());
    db::TQuery cab(kBanco);
    MontaDocumentos(cab);
    cab.Open();
    cab.First();
    const bool documento = !cab.IsEmpty();
    double sequencial = 0;
    double numero = 0;
    if (documento) {
        db::TQuery itens(kBanco);
        MontaItens(itens);
        // Copied out because Registra runs after the query is closed.
        sequencial = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
        // The stored number, whatever controla_formulario says.
        numero = Numero(cab, "NOTA_SAIDA");
        const std::string tipo = Texto(cab, "TIPO_PESSOA");
        Nota nota{cab, numero, nota_saida::DocumentoCliente(tipo == "J" ? tipo : "F", Texto(cab, "CGC_CLIENTE"))};
        EscreveNota(f, nota, itens);
    }
    cab.Close();
    f.Fecha();
    // The bytes reach the printer before the document is marked printed.
    Printer->EnviaPronto(printgrid::LeArquivo(pasta.Arquivo(), kArquivo));
    if (documento)
        Registra(sequencial, numero);
}

QUARION_PRINT_ENTRY(DonoEPrintGrid, impressao_nota_avulsa_pendrel);

} // namespace nota_avulsa
