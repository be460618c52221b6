// Bank 341's files: a remittance of 10,000 titles written by the rule
// against the same 400-character records built bare from plain structs,
// and a return of 10,000 records read by the rule into titles against the
// same fields sliced bare into plain structs. Prints both times of each,
// their ratios (goal: at most 3 for the remittance, 2 for the return) and
// the rule's time per title at 10,000 against 1,000 (goal: at most 1.1):
// medians of paired rounds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

using clock_type = std::chrono::steady_clock;

double Segundos(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

// The vector comes by value, so sorting leaves the caller's rounds in their order. It must not be
// empty; with the 11 rounds below the result is the sixth smallest, and an even count would give
// the upper of the two middle values.
double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const TbsFalhasRegra kFalhas{"sem classe", "sem operação"};

// --- Remittance ------------------------------------------------------------------

struct Titulo {
    std::string cpfCedente, agencia, conta, digitoConta, seuNumero, nossoNumero, carteira, documento;
    rtl::TDateTime vencimento = 0, emissao = 0;
    // Amounts are whole cents: 123456 stands for the 1234.56 that Modelo gives the rule's title,
    // and 41 for its 0.41.
    long long valor = 0, juros = 0;
    std::string cpfSacado, sacado, rua, bairro, cep, cidade, uf;
};

// These values are repeated as literals in RemessaSimples. Change one side only and the comparison
// at the start of main fails. NossoNumero is left out because RemessaComponente sets it for each
// title.
void Modelo(TbsTitulo& t)
{
    t.Cedente().TipoInscricao = tiPessoaJuridica;
    t.Cedente().NumeroCPFCGC = "12345678000195";
    t.Cedente().Nome = "Frigorífico Três Irmãos Ltda";
    TbsContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo("341");
    c.CodigoAgencia = "0057";
    c.NumeroConta = "12345";
    c.DigitoConta = "6";
    t.SeuNumero = "NF 4711/1";
    t.Carteira = "109";
    t.NumeroDocumento = "4711";
    t.DataVencimento = rtl::EncodeDate(2026, 4, 1);
    t.DataDocumento = rtl::EncodeDate(2026, 3, 2);
    t.ValorDocumento = rtl::Currency(1234.56);
    t.ValorMoraJuros = rtl::Currency(0.41);
    t.EspecieDocumento = edDuplicataMercantil;
    t.Sacado().NumeroCPFCGC = "12345678909";
    t.Sacado().Nome = "José da Conceição";
    t.Sacado().Endereco().Rua = "Rua São Bento";
    t.Sacado().Endereco().Bairro = "Centro";
    t.Sacado().Endereco().SetCEP("74805");
    t.Sacado().Endereco().Cidade = "Goiânia";
    t.Sacado().Endereco().SetEstado("GO");
}

std::string Z(const std::string& s, int n) { return AjustarTexto(s, n, false, U'0'); }
std::string Lf(const std::string& s, int n) { return AjustarTexto(s, n, true, U' '); }
std::string Brancos(int n) { return std::string(static_cast<std::size_t>(n), ' '); }
std::string Data(rtl::TDateTime d) { return rtl::FormatDateTime("ddmmyy", d); }
std::string Cents(long long c) { return Z(std::to_string(c), 13); }

// Needs at least one title, since the header takes its branch and account from the first. For n
// titles it returns n + 2 records: header, titles, trailer. The file date is fixed here and must
// equal the DataArquivo set in RemessaComponente.
std::vector<std::string> RemessaBare(const std::vector<Titulo>& titulos)
{
    std::vector<std::string> r;
    const Titulo& p = titulos[0];
    r.push_back("01REMESSA01COBRANCA       " + Z(p.agencia, 4) + "00" + Z(p.conta, 5) + Lf(p.digitoConta, 1) +
                Brancos(8) + Lf("Frigorífico Três Irmãos Ltda", 30) + "341" + Lf("Banco Itaú S.A.", 15) +
                Data(rtl::EncodeDate(2026, 3, 10)) + Brancos(294) + "000001");
    int i = 0;
    for (const Titulo& t : titulos) {
        // The widths of the pieces must add up to 400, so a field that grows has to take its room
        // from a neighbouring filler. The sequence number is i + 2 because the header already
        // holds 000001: the first title is 000002.
        r.push_back("102" + Z(t.cpfCedente, 14) + Z(t.agencia, 4) + "00" + Z(t.conta, 5) + Lf(t.digitoConta, 1) +
                    Brancos(8) + Lf(t.seuNumero, 25) + Z(t.nossoNumero, 8) + std::string(13, '0') + Z(t.carteira, 3) +
                    Brancos(21) + "I01" + Lf(t.documento, 10) + Data(t.vencimento) + Cents(t.valor) + "34100000" +
                    "01N" + Data(t.emissao) + Brancos(4) + Cents(t.juros) + "000000" + Cents(0) + Cents(0) +
                    Cents(0) + "01" + Z(t.cpfSacado, 14) + Lf(t.sacado, 30) + Brancos(10) +
                    Lf(t.rua + "  ", 40) + Lf(t.bairro, 12) + AjustarTexto(t.cep, 8, true, U'0') + Lf(t.cidade, 15) +
                    t.uf + Brancos(43) + Z(std::to_string(i + 2), 6));
        ++i;
    }
    // 1 + 393 + 6 makes the 400 characters. The trailer counts itself and the header, so ten
    // titles end with 000012.
    r.push_back("9" + Brancos(393) + Z(std::to_string(titulos.size() + 2), 6));
    return r;
}

// The clock covers filling the lot as well as the rule, because RemessaSimples also builds its
// structs inside its time. Only the model title is prepared before it starts.
double RemessaComponente(int n, std::vector<std::string>& linhas)
{
    TbsTitulo modelo;
    Modelo(modelo);
    // Swapping with an empty vector gives the old buffer back, where clear() would keep its
    // capacity and spare a later run the growth that the first one paid for.
    std::vector<std::string>().swap(linhas);
    const auto inicio = clock_type::now();
    TbsCobranca lote;
    lote.DataArquivo = rtl::EncodeDate(2026, 3, 10);
    for (int i = 0; i < n; ++i) {
        modelo.NossoNumero = std::to_string(10000000 + i);
        lote.Titulos().Add(modelo);
    }
    ChamarRegra<TbsOperacoes::TGerarRemessa>("TbsBanco341", "GerarRemessa", kFalhas, "341", lote, linhas);
    // The return value is computed before the locals are destroyed, so freeing the lot is not
    // timed; the same holds for the structs in RemessaSimples.
    return Segundos(clock_type::now() - inicio);
}

double RemessaSimples(int n, std::vector<std::string>& linhas)
{
    std::vector<std::string>().swap(linhas);
    const auto inicio = clock_type::now();
    std::vector<Titulo> titulos;
    for (int i = 0; i < n; ++i)
        titulos.push_back({"12345678000195", "0057", "12345", "6", "NF 4711/1", std::to_string(10000000 + i), "109",
                           "4711", rtl::EncodeDate(2026, 4, 1), rtl::EncodeDate(2026, 3, 2), 123456, 41,
                           "12345678909", "José da Conceição", "Rua São Bento", "Centro", "74805", "Goiânia", "GO"});
    linhas = RemessaBare(titulos);
    return Segundos(clock_type::now() - inicio);
}

// --- Return ----------------------------------------------------------------------

struct Lido {
    std::string cpf, agencia, conta, seuNumero, nossoNumero, carteira, sacado;
    int ocorrencia = 0, especie = 0;
    long long valor = 0, despesa = 0, iof = 0, abatimento = 0, desconto = 0, juros = 0, outros = 0;
    rtl::TDateTime credito = 0;
};

// Positions count from 1, as in Numero. The text overwrites as many characters as it has, so the
// record keeps its 400 only while inicio - 1 plus the text's size stays within them.
std::string Campo(std::string& l, int inicio, const std::string& texto)
{
    l.replace(static_cast<std::size_t>(inicio - 1), texto.size(), texto);
    return l;
}

std::vector<std::string> Retorno(int n)
{
    std::vector<std::string> r;
    std::string h(400, ' ');
    Campo(h, 1, "02RETORNO01COBRANCA");
    Campo(h, 47, "FRIGORIFICO TRES IRMAOS LTDA");
    Campo(h, 77, "341");
    Campo(h, 95, "100326");
    Campo(h, 109, "00042");
    r.push_back(h);
    for (int i = 0; i < n; ++i) {
        std::string d(400, ' ');
        // One text fills several neighbouring fields: 12345678000195 from position 4, 0057 from 18
        // and 12345 from 24, which RetornoSimples cuts at offsets 3, 17 and 23.
        Campo(d, 1, "10212345678000195005700123456");
        Campo(d, 38, "NF 4711/1");
        Campo(d, 63, std::to_string(10000000 + i));
        Campo(d, 83, "109");
        Campo(d, 109, "06");
        // The seven amounts RetornoSimples reads, each 13 digits wide; all hold 123456 cents.
        for (int p : {153, 176, 215, 228, 241, 267, 280})
            Campo(d, p, "0000000123456");
        Campo(d, 174, "01");
        Campo(d, 296, "020426");
        Campo(d, 325, "JOSE DA CONCEICAO");
        r.push_back(d);
    }
    std::string t(400, ' ');
    Campo(t, 1, "9");
    r.push_back(t);
    return r;
}

// Leading zeros are harmless, as the base is ten: 0000000123456 gives 123456. A field with only
// blanks makes stoll throw, so each field read through here must be filled in Retorno.
long long Numero(const std::string& l, int inicio, int n) { return std::stoll(l.substr(inicio - 1, n)); }

// The caller owns the lot, so neither its construction nor its destruction falls within the time.
double RetornoComponente(const std::vector<std::string>& linhas, TbsCobranca& lote)
{
    const auto inicio = clock_type::now();
    ChamarRegra<TbsOperacoes::TLerRetorno>("TbsBanco341", "LerRetorno", kFalhas, "341", lote, linhas);
    return Segundos(clock_type::now() - inicio);
}

double RetornoSimples(const std::vector<std::string>& linhas, std::vector<Lido>& lidos)
{
    std::vector<Lido>().swap(lidos);
    const auto inicio = clock_type::now();
    // Skips the header and the trailer. Writing i + 1 < size() rather than i < size() - 1 keeps an
    // empty vector from wrapping round to a huge bound.
    for (std::size_t i = 1; i + 1 < linhas.size(); ++i) {
        const std::string& l = linhas[i];
        if (l[0] != '1')
            continue;
        Lido t;
        // substr counts from 0 while Numero counts from 1, so offset 3 here is position 4 of the
        // record.
        t.cpf = l.substr(3, 14);
        t.agencia = l.substr(17, 4);
        t.conta = l.substr(23, 5);
        t.seuNumero = l.substr(37, 25);
        t.nossoNumero = l.substr(62, 8);
        t.carteira = l.substr(82, 3);
        t.ocorrencia = static_cast<int>(Numero(l, 109, 2));
        t.valor = Numero(l, 153, 13);
        t.especie = static_cast<int>(Numero(l, 174, 2));
        t.despesa = Numero(l, 176, 13);
        t.iof = Numero(l, 215, 13);
        t.abatimento = Numero(l, 228, 13);
        t.desconto = Numero(l, 241, 13);
        t.juros = Numero(l, 267, 13);
        t.outros = Numero(l, 280, 13);
        // The field is day, month, year in two digits each: 020426 becomes 2 April 2026. The
        // century is always 2000.
        t.credito = rtl::EncodeDate(2000 + static_cast<int>(Numero(l, 300, 2)), static_cast<int>(Numero(l, 298, 2)),
                                    static_cast<int>(Numero(l, 296, 2)));
        t.sacado = l.substr(324, 30);
        lidos.push_back(std::move(t));
    }
    return Segundos(clock_type::now() - inicio);
}

} // namespace

// Before timing anything, both roads write ten titles and must agree byte for byte; otherwise the
// ratios would compare different work, and the program ends with 1.
int main()
{
    std::vector<std::string> a, b;
    RemessaComponente(10, a);
    RemessaSimples(10, b);
    if (a != b) {
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
            if (a[i] != b[i]) {
                std::fprintf(stderr, "line %zu differs:\n  %s\n  %s\n", i, a[i].c_str(), b[i].c_str());
                break;
            }
        return 1;
    }
    const std::vector<std::string> retorno10 = Retorno(10000), retorno1 = Retorno(1000);
    // Each round times the four in turn and takes its own ratios, so that a
    // change of the machine's speed between rounds moves no ratio; the
    // figures are the medians of the rounds. The 1,000 runs are repeated ten
    // times a round, as many titles as one run of 10,000.
    constexpr int kRodadas = 11;
    std::vector<double> rc, rs, rmil, lc, ls, lmil, rRazao, rEscala, lRazao, lEscala;
    for (int round = 0; round < kRodadas; ++round) {
        rc.push_back(RemessaComponente(10000, a));
        rs.push_back(RemessaSimples(10000, b));
        double mil = 0;
        for (int k = 0; k < 10; ++k)
            mil += RemessaComponente(1000, a);
        rmil.push_back(mil);
        std::vector<Lido> lidos;
        {
            // The block destroys the 10,000 titles before the bare reading starts, so the two
            // results are never in memory together.
            TbsCobranca lote;
            lc.push_back(RetornoComponente(retorno10, lote));
            // A rule that dropped records would look fast, so a wrong count ends the bench.
            if (lote.Titulos().Count() != 10000)
                return 1;
        }
        ls.push_back(RetornoSimples(retorno10, lidos));
        mil = 0;
        for (int k = 0; k < 10; ++k) {
            TbsCobranca lote;
            mil += RetornoComponente(retorno1, lote);
        }
        lmil.push_back(mil);
        rRazao.push_back(rc.back() / rs.back());
        // Both sides cover 10,000 titles, so the plain quotient is already the ratio per title:
        // 0.22 s against ten short runs totalling 0.20 s gives 1.10.
        rEscala.push_back(rc.back() / rmil.back());
        lRazao.push_back(lc.back() / ls.back());
        lEscala.push_back(lc.back() / lmil.back());
    }
    // The ratio is the median of the rounds' ratios, so it can differ slightly from the quotient
    // of the two times printed beside it. Goals are only printed: missing one does not change the
    // exit code.
    std::printf("remittance 10,000: rule %.3f s, bare %.3f s, ratio %.2f (goal <= 3); per title at 10,000 / 1,000: "
                "%.2f (goal <= 1.1)\n",
                Mediana(rc), Mediana(rs), Mediana(rRazao), Mediana(rEscala));
    std::printf("return 10,000:     rule %.3f s, bare %.3f s, ratio %.2f (goal <= 2); per title at 10,000 / 1,000: "
                "%.2f (goal <= 1.1)\n",
                Mediana(lc), Mediana(ls), Mediana(lRazao), Mediana(lEscala));
    return 0;
}
