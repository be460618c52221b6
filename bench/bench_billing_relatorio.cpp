// A batch of 10,000 titles: Add of each and the batch's titles report,
// against the same report lines written bare from plain structs held in a
// vector. Prints both times (best of five alternating rounds), their ratio
// (goal: at most 3) and the component's time per title at 10,000 against
// 1,000 (goal: at most 1.2).
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "tests/billing/TituloTeste.h"

namespace {

using clock_type = std::chrono::steady_clock;

// A bank rule made for this run, with the single operation GetNomeBanco. The name it returns is
// the one the cedente in Simples carries as plain text, so the two strings have to change together
// or the line comparison in main can fail.
class TbsBanco990 : public TbsRegraBanco {
public:
    const TbsOperacoes& Operacoes() const override
    {
        // A function-local static, built on the first call and kept until the program ends, so the
        // returned reference stays valid and later calls build nothing.
        static const TbsOperacoes tabela =
            TbsTabelaOperacoes<TbsBanco990>().Com("GetNomeBanco", &TbsBanco990::GetNomeBanco).Tabela();
        return tabela;
    }
    std::string GetNomeBanco() const { return "Banco de Ensaio"; }
};
// Being at namespace scope, this object is constructed before main runs, so the rule is registered
// ahead of the first batch.
const TbsRegistroRegra<TbsBanco990> registro("TbsBanco990");

// The title of the tests as plain data.
struct Pessoa {
    // Cedente and sacado are filled by position from braces and all fields are strings, so a
    // changed field order still compiles and puts values on the wrong report lines.
    std::string nome, documento, rua, numero, complemento, bairro, cidade, estado, cep;
    std::string banco, digitoBanco, nomeBanco, agencia, conta, digitoConta;
};

struct Titulo {
    std::string motivo, seuNumero, nossoNumero, carteira, numeroDocumento;
    rtl::TDateTime documento = 0, vencimento = 0, ocorrencia = 0, credito = 0, abatimentoAte = 0, descontoAte = 0,
                   jurosDesde = 0, protesto = 0, baixa = 0;
    rtl::Currency valor, despesa, abatimento, desconto, juros, outrosCreditos, iof, outrasDespesas;
    std::vector<std::string> instrucoes;
    Pessoa cedente, sacado;
    std::string codigoCedente;
};

// Builds the plain counterpart of what PreencherTitulo gives the component. Only nossoNumero
// varies between titles; any other value changed on one side alone makes main stop at the
// comparison. The overload taking a count, further down, is the timed run.
Titulo Simples(const std::string& nossoNumero)
{
    Titulo t;
    t.motivo = "  Sem motivo ";
    t.seuNumero = "NF 4711/1";
    t.nossoNumero = nossoNumero;
    t.carteira = "09";
    t.numeroDocumento = "4711";
    t.documento = rtl::EncodeDate(2026, 3, 2);
    t.vencimento = rtl::EncodeDate(2026, 4, 1);
    t.ocorrencia = rtl::EncodeDate(2026, 4, 2);
    t.credito = rtl::EncodeDate(2026, 4, 3);
    t.abatimentoAte = rtl::EncodeDate(2026, 3, 20);
    t.descontoAte = rtl::EncodeDate(2026, 3, 25);
    t.jurosDesde = rtl::EncodeDate(2026, 4, 2);
    t.protesto = rtl::EncodeDate(2026, 4, 10);
    t.baixa = rtl::EncodeDate(2026, 5, 1);
    t.valor = rtl::Currency(12345.67);
    t.despesa = rtl::Currency(3.5);
    t.abatimento = rtl::Currency(10);
    t.desconto = rtl::Currency(1.25);
    // Four decimals on purpose of the sum: the interest line shows two, while the credit value in
    // Bare adds the unrounded amount.
    t.juros = rtl::Currency(0.4115);
    t.outrosCreditos = rtl::Currency(2);
    t.iof = rtl::Currency(0.05);
    t.outrasDespesas = rtl::Currency(1000);
    t.instrucoes = {"Não receber após 30 dias do vencimento.", "Cobrar juros de mora de R$ 0,41 ao dia."};
    t.cedente = {"Frigorífico Três Irmãos Ltda", "12345678000195", "Avenida São João", "1500", "Galpão 3",
                 "Jardim Goiás", "Goiânia", "GO", "74805100", "990", "3", "Banco de Ensaio", "0123", "45678", "9"};
    t.sacado = {"José da Conceição Araújo", "12345678901", "Rua Ipê Amarelo", "7", "", "Setor Sul", "Anápolis", "GO",
                "75020", "", "", "", "", "", ""};
    t.codigoCedente = "778899-0";
    return t;
}

std::string Valor(rtl::Currency v) { return rtl::FormatCurr("#,##0.00", v); }

// Appends two lines, or three when a bank is given. An empty complemento still leaves its
// separating spaces, as for the sacado: "7", two spaces, then "- Setor Sul".
void EscreverPessoa(std::vector<std::string>& r, const Pessoa& p, const char* rotulo, const char* mascara)
{
    r.push_back(std::string(rotulo) + p.nome + " / " + AplicarMascara(mascara, p.documento));
    r.push_back(" Endereço        : " + p.rua + " " + p.numero + " " + p.complemento + " - " + p.bairro + " - "
                + p.cidade + " - " + p.estado + " - " + AplicarMascara("!00000\\-000;0; ", p.cep));
    // The sacado has no bank, so this line appears for the cedente only.
    if (!p.banco.empty())
        r.push_back(" Banco/Ag./Conta : " + p.banco + "-" + p.digitoBanco + " - " + p.nomeBanco + " / " + p.agencia
                    + " / " + p.conta + "-" + p.digitoConta);
}

// Gives nine heading lines and then 36 entries per title, so 10 titles make 369 and 10,000 make
// 360,009. Texts, padding and order must equal the component's report entry for entry.
std::vector<std::string> Bare(const std::vector<Titulo>& titulos)
{
    std::vector<std::string> r;
    r.push_back(std::string(80, '='));
    r.push_back("");
    r.push_back("Nome do arquivo  : ");
    r.push_back("Número do arquivo: 0");
    r.push_back("Data do arquivo  : " + rtl::DateTimeToStr(0));
    r.push_back("Layout do arquivo: CNAB400");
    r.push_back("Tipo de movimento: Retorno");
    r.push_back("");
    r.push_back(std::string(80, '='));
    for (const Titulo& t : titulos) {
        r.push_back("");
        r.push_back("Tipo ocorrência  : O título foi liquidado");
        r.push_back("Motivo rejeição  : " + t.motivo);
        r.push_back("Seu número       : " + t.seuNumero);
        r.push_back("Nosso número     : " + t.nossoNumero);
        r.push_back("Carteira         : " + t.carteira);
        r.push_back("Número documento : " + t.numeroDocumento);
        r.push_back("Data documento   : " + rtl::DateToStr(t.documento));
        r.push_back("Data vencimento  : " + rtl::DateToStr(t.vencimento));
        r.push_back("Data ocorrência  : " + rtl::DateToStr(t.ocorrencia));
        r.push_back("Data crédito     : " + rtl::DateToStr(t.credito));
        r.push_back("Valor documento  : " + Valor(t.valor));
        r.push_back("Despesa cobrança : " + Valor(t.despesa));
        r.push_back("Abatimento até   : " + rtl::DateToStr(t.abatimentoAte));
        r.push_back("Valor abatimento : " + Valor(t.abatimento));
        r.push_back("Desconto até     : " + rtl::DateToStr(t.descontoAte));
        r.push_back("Vr. desconto/dia : " + Valor(t.desconto));
        r.push_back("Juros a partir de: " + rtl::DateToStr(t.jurosDesde));
        r.push_back("Valor juros/dia  : " + Valor(t.juros));
        r.push_back("Outros acréscimos: " + Valor(t.outrosCreditos));
        r.push_back("Valor IOF        : " + Valor(t.iof));
        // With the values of Simples: 12345.67 - 3.50 - 10 - 1.25 + 0.4115 + 2 - 1000 =
        // 11333.3315, formatted with two decimals. The IOF has its own line above and takes no
        // part in this sum.
        r.push_back("Valor do crédito : "
                    + Valor(t.valor - t.despesa - t.abatimento - t.desconto + t.juros + t.outrosCreditos
                            - t.outrasDespesas));
        r.push_back("Protestar em     : " + rtl::DateToStr(t.protesto));
        r.push_back("Baixar em        : " + rtl::DateToStr(t.baixa));
        r.push_back("CEDENTE");
        EscreverPessoa(r, t.cedente, " Nome / CNPJ     : ", "!##\\.###\\.###\\/####\\-##;0; ");
        r.push_back(" Código cedente  : " + t.codigoCedente);
        r.push_back("SACADO");
        EscreverPessoa(r, t.sacado, " Nome / CPF      : ", "!###\\.###\\.###\\.###\\-##;0; ");
        r.push_back("<INSTRUÇÕES>     :");
        // All instructions go into one entry, each followed by a line break, the last included;
        // one entry per instruction would change the count and fail the comparison.
        std::string texto;
        for (const std::string& l : t.instrucoes)
            texto += l + "\n";
        r.push_back(texto);
        r.push_back("");
        r.push_back(std::string(80, '-'));
    }
    return r;
}

double Segundos(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// Times the batch's construction, its n Adds and the report. The model is filled before the clock
// starts and reused with a new NossoNumero, so the report matches only if each Add keeps the title
// as it was at that call.
double Componente(int n, std::vector<std::string>& linhas)
{
    TbsTitulo modelo;
    PreencherTitulo(modelo);
    // The lines of the round before are freed outside the timing.
    std::vector<std::string>().swap(linhas);
    const auto inicio = clock_type::now();
    TbsCobranca lote;
    for (int i = 0; i < n; ++i) {
        modelo.NossoNumero = std::to_string(100000 + i);
        lote.Titulos().Add(modelo);
    }
    linhas = lote.Relatorio();
    // The elapsed time is computed before lote is destroyed, so freeing the batch isn't counted.
    return Segundos(clock_type::now() - inicio);
}

// The bare side's time includes building every title from its literals and the vector's regrowth,
// and, as in Componente, leaves out the freeing.
double Simples(int n, std::vector<std::string>& linhas)
{
    // Swapping with an empty vector releases the capacity too, which clear() would keep.
    std::vector<std::string>().swap(linhas);
    const auto inicio = clock_type::now();
    std::vector<Titulo> titulos;
    for (int i = 0; i < n; ++i)
        titulos.push_back(Simples(std::to_string(100000 + i)));
    linhas = Bare(titulos);
    return Segundos(clock_type::now() - inicio);
}

} // namespace

int main()
{
    // Comes before any line is written, since the dates and amounts in Bare go through rtl's
    // formatting.
    rtl::DefaultFormatSettings();
    std::vector<std::string> a, b;
    Componente(10, a);
    Simples(10, b);
    // The ratio means something only if both sides produce the same text, so ten titles are
    // compared first. Their times are dropped, which also keeps first-use work out of the rounds.
    if (a != b) {
        // Only the common length is searched: when one result is a prefix of the other, no
        // differing line is printed and the counts below tell the difference.
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                std::fprintf(stderr, "line %zu differs:\n  %s\n  %s\n", i, a[i].c_str(), b[i].c_str());
                break;
            }
        std::fprintf(stderr, "the bare lines are not the report's (%zu against %zu)\n", b.size(), a.size());
        return 1;
    }
    // Start values in seconds, far above a real round, so the first round replaces them. Each
    // minimum is taken on its own, so the ratio may pair times from different rounds.
    double componente = 1e9, simples = 1e9, mil = 1e9;
    for (int round = 0; round < 5; ++round) {
        componente = std::min(componente, Componente(10000, a));
        simples = std::min(simples, Simples(10000, b));
        mil = std::min(mil, Componente(1000, a));
    }
    std::printf("component, Add and Relatorio of 10000 titles: %.3f s\n", componente);
    std::printf("bare lines from plain structs:               %.3f s\n", simples);
    std::printf("ratio (goal <= 3):                           %.2f\n", componente / simples);
    // Strictly linear cost gives 1. For example, 0.50 s for 10,000 and 0.04 s for 1,000 are 50 and
    // 40 microseconds a title, a result of 1.25 and over the goal.
    std::printf("time per title at 10000 / at 1000 (goal <= 1.2): %.2f\n", (componente / 10000) / (mil / 1000));
    // The goals are only printed; a missed one still exits with 0, and 1 is kept for differing
    // lines.
    return 0;
}
