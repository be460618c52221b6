// A Harvel print run of 200 demo invoices to the page dump. The statements
// the run sends are taken from libpq's trace of one run: their count per
// invoice (which must not grow with the number of invoices: a run of 100 and
// one of 200 are compared), and the same statements, with the same values,
// sent bare through libpq on the same connection. Prints both times, best of
// five alternating rounds, and the ratio of the run's to the bare
// statements' (goal: at most 1.3).
#include <libpq-fe.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "host/contract/U_Nota_Faturada.h"
#include "print/component/Connector.h"
#include "print/component/PrintDialogs.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Harvel.h"
#include "tests/support/TestDatabase.h"

namespace {

using clock_type = std::chrono::steady_clock;

// 200 invoices shaped as the demo's one-sheet invoice 30001: four products,
// a discount, the load's seal and a body note.
const char* kNotas = R"SQL(
    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  sequencial_categoria_pedido, sequencial_romaneio, observacao_corpo_nota)
        select 50000 + g, 90000 + g, 1, 30001, 30, 30301, 'Mercadoria conferida na expedição.'
          from generate_series(1, 200) g;
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, id_transportadora, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, selo_fiscal, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido, observacoes, observacao_corpo)
        select 40000 + g, 4000 + g, 1, 30001, 50000 + g, 30301, 30801, 'NF', 'P', 5101,
               timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00', 'SF-4' || g, 0, 0, 'C', 12,
               'CAIXAS', 'AÇÃO', 129.6, 122.4, 'Produto de origem animal inspecionado pelo S.I.F.',
               'Manter refrigerado de 0 a 4 °C.'
          from generate_series(1, 200) g;
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_situacao_tributaria, aliquota_icms, aliquota_ipi, valor_ipi)
        select (40000 + g) * 100 + n, 40000 + g, 30100 + n, n * 3, n * 12.5 + 0.3, 28 + n * 0.75, 0, '020', 12, 0, 0
          from generate_series(1, 200) g, generate_series(1, 4) n;
    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total
      from (select sequencial_nota_saida, sum(round(peso_liquido * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida and n.sequencial_nota_saida > 40000;
    insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,
                                               percentual, valor)
        select 40000 + g, 40000 + g, 'CO', 3, 38.90 from generate_series(1, 200) g;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 40000 + g, 40000 + g, 1, 1, 5101, 2544.86, 12, 305.38, 'Base reduzida', 1
          from generate_series(1, 200) g;
)SQL";

std::string Arquivo(const std::string& caminho)
{
    std::ifstream in(caminho, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + caminho);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

double Segundos(clock_type::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One statement as the run sent it: extended protocol (text, parameter types
// and values) or a simple query.
struct Comando {
    bool simples = false;
    std::string texto;
    std::vector<Oid> tipos;
    std::vector<std::string> valores;
    std::vector<bool> nulos;
};

// Reads a traced string of `bytes` raw bytes from `at`: printable bytes as
// they are, the others as \xNN.
std::string Bytes(const std::string& linha, std::size_t& at, std::size_t bytes)
{
    std::string out;
    while (out.size() < bytes) {
        if (at >= linha.size())
            throw std::runtime_error("a traced string ends early");
        if (linha.compare(at, 2, "\\x") == 0 && at + 3 < linha.size()) {
            out += char(std::stoi(linha.substr(at + 2, 2), nullptr, 16));
            at += 4;
        } else {
            out += linha[at++];
        }
    }
    return out;
}

// The start of the next traced message at or after `at`: a line that begins
// with "F" or "B", a tab, the length and a tab.
std::size_t ProximaMensagem(const std::string& trace, std::size_t at)
{
    while (at < trace.size()) {
        if ((trace[at] == 'F' || trace[at] == 'B') && at + 2 < trace.size() && trace[at + 1] == '\t'
            && std::isdigit(static_cast<unsigned char>(trace[at + 2])))
            return at;
        const std::size_t fim = trace.find('\n', at);
        if (fim == std::string::npos)
            break;
        at = fim + 1;
    }
    return std::string::npos;
}

// The statements of libpq's trace (PQTRACE_SUPPRESS_TIMESTAMPS): "F len Parse"
// gives the text and types, the "F len Bind" after it the values, "F len
// Query" a simple statement. Statement texts are traced as they are, line
// breaks included, so their lengths come from the message's; values are
// traced with their non-printable bytes as \xNN.
std::vector<Comando> Comandos(const std::string& trace)
{
    std::vector<Comando> comandos;
    for (std::size_t at = ProximaMensagem(trace, 0); at != std::string::npos;) {
        const bool doCliente = trace[at] == 'F';
        const std::size_t t1 = trace.find('\t', at + 2);
        const std::size_t tamanho = std::stoul(trace.substr(at + 2, t1 - at - 2));
        const std::size_t t2 = trace.find('\t', t1 + 1);
        const std::string tipo = trace.substr(t1 + 1, t2 - t1 - 1);
        std::size_t p = t2 + 1;
        if (doCliente && tipo == "Query") {
            p += 2;   // the blank and the quote
            comandos.push_back({true, trace.substr(p, tamanho - 5), {}, {}, {}});
            p += tamanho - 5;
        } else if (doCliente && tipo == "Parse") {
            // Only unnamed statements: "" "text" n oids...
            if (trace.compare(p, 5, " \"\" \"") != 0)
                throw std::runtime_error("unexpected statement name in the trace");
            p += 5;
            const std::size_t fimLinha = trace.find('\n', p);
            // The count of parameter types follows the text; the text's length
            // is the message's less name, terminators, count and types.
            std::size_t n = 0;
            for (std::size_t q = p;; ++n) {
                const std::size_t bytes = tamanho - 4 - 1 - 1 - 2 - 4 * n;
                if (q + bytes < trace.size() && trace[q + bytes] == '"') {
                    std::istringstream numeros(trace.substr(q + bytes + 1, trace.find('\n', q + bytes) - q - bytes - 1));
                    std::size_t contados = 0;
                    numeros >> contados;
                    if (contados == n) {
                        Comando cmd;
                        cmd.texto = trace.substr(q, bytes);
                        for (std::size_t i = 0; i < n; ++i) {
                            Oid oid = 0;
                            numeros >> oid;
                            cmd.tipos.push_back(oid);
                        }
                        comandos.push_back(std::move(cmd));
                        p = q + bytes;
                        break;
                    }
                }
                if (4 * n > tamanho || (fimLinha == std::string::npos && q + bytes >= trace.size()))
                    throw std::runtime_error("cannot read a statement of the trace");
            }
        } else if (doCliente && tipo == "Bind") {
            // "" "" nformats formats... nparams (len 'value' | -1)... nresults...
            const std::string linha = trace.substr(p, trace.find('\n', p) - p);
            std::istringstream s(linha);
            std::string portal, nome;
            s >> portal >> nome;
            int formatos = 0;
            s >> formatos;
            for (int i = 0; i < formatos; ++i) {
                int f = 0;
                s >> f;
                if (f != 0)
                    throw std::runtime_error("binary parameters in the trace");
            }
            int n = 0;
            s >> n;
            Comando& cmd = comandos.back();
            for (int i = 0; i < n; ++i) {
                long len = 0;
                s >> len;
                if (len < 0) {
                    cmd.valores.emplace_back();
                    cmd.nulos.push_back(true);
                    continue;
                }
                std::size_t v = std::size_t(s.tellg()) + 2;   // the blank and the quote
                cmd.valores.push_back(Bytes(linha, v, std::size_t(len)));
                cmd.nulos.push_back(false);
                s.seekg(std::streamoff(v + 1));
            }
        }
        const std::size_t fim = trace.find('\n', p);
        at = fim == std::string::npos ? fim : ProximaMensagem(trace, fim + 1);
    }
    return comandos;
}

void Envia(PGconn* c, const std::vector<Comando>& comandos)
{
    for (const Comando& cmd : comandos) {
        PGresult* r = nullptr;
        if (cmd.simples) {
            r = PQexec(c, cmd.texto.c_str());
        } else {
            std::vector<const char*> valores;
            for (std::size_t i = 0; i < cmd.valores.size(); ++i)
                valores.push_back(cmd.nulos[i] ? nullptr : cmd.valores[i].c_str());
            r = PQexecParams(c, cmd.texto.c_str(), int(valores.size()), cmd.tipos.empty() ? nullptr : cmd.tipos.data(),
                             valores.data(), nullptr, nullptr, 0);
        }
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const std::string erro = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error("bare statement failed: " + erro + cmd.texto);
        }
        PQclear(r);
    }
}

class Execucao {
public:
    Execucao()
    {
        form_ = std::make_unique<TF_Nota_Faturada>();
        F_Nota_Faturada = form_.get();
        form_->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
    }
    ~Execucao() { F_Nota_Faturada = nullptr; }

    // The selection of the first n bench invoices, on the connection the
    // host lends the module (the selection is the connection's own).
    void Seleciona(int n)
    {
        quarion::test::Exec(DataModule_Library->Database1.Handle(),
                            "delete from zepra.clausula_in;"
                            "insert into zepra.clausula_in (numero, chave) select 40000 + g, 0 from generate_series(1, "
                            + std::to_string(n) + ") g");
    }
    double Roda(int n)
    {
        Seleciona(n);
        return Executa();
    }
    // The host's preparation and the run's time over the selection.
    double Executa()
    {
        form_->PreparaImpressao(40001, 1);
        memoria_->Limpa();
        const auto t0 = clock_type::now();
        nota_saida::impressao_nota_saida_harvel(F_Nota_Faturada);
        const auto t1 = clock_type::now();
        return Segundos(t1 - t0);
    }
    std::size_t Bytes() const { return memoria_->Bytes().size(); }

private:
    std::shared_ptr<printgrid::MemoryConnector> memoria_ = std::make_shared<printgrid::MemoryConnector>();
    std::unique_ptr<TF_Nota_Faturada> form_;
};

// The statements of one traced run of n invoices.
std::vector<Comando> Rastreia(Execucao& e, int n)
{
    PGconn* c = DataModule_Library->Database1.Handle();
    const std::string caminho = "/tmp/quarion_bench_outgoing_" + std::to_string(::getpid()) + ".trace";
    FILE* f = std::fopen(caminho.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + caminho);
    e.Seleciona(n);
    PQtrace(c, f);
    PQsetTraceFlags(c, PQTRACE_SUPPRESS_TIMESTAMPS);
    e.Executa();
    PQuntrace(c);
    std::fclose(f);
    std::vector<Comando> comandos = Comandos(Arquivo(caminho));
    std::remove(caminho.c_str());
    return comandos;
}

} // namespace

int main()
{
    try {
        printgrid::GaranteAplicacaoQt();
        quarion::test::Exec(Arquivo(QUARION_SOURCE_DIR "/db/demo/30_nota_saida.sql"));
        quarion::test::Exec(kNotas);
        quarion::CarregaModulo();
        quarion::test::Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
        DataModule_Library->SetEmpresa(1);

        {
        Execucao e;
        e.Roda(200);   // warm: the layer's type lookups and the server's caches

        const std::vector<Comando> cem = Rastreia(e, 100);
        const std::vector<Comando> duzentos = Rastreia(e, 200);
        const double porNota = double(duzentos.size()) / 200;
        const double porNotaSegundoCento = double(duzentos.size() - cem.size()) / 100;

        // Bare on the module's own connection: the server's session is the
        // same for both roads, so only what lies between differs.
        double melhorExecucao = 1e9, melhorBare = 1e9;
        PGconn* bare = DataModule_Library->Database1.Handle();
        for (int i = 0; i < 5; ++i) {
            melhorExecucao = std::min(melhorExecucao, e.Roda(200));
            const auto t0 = clock_type::now();
            Envia(bare, duzentos);
            melhorBare = std::min(melhorBare, Segundos(clock_type::now() - t0));
        }

        std::printf("Harvel print run of 200 invoices to the page dump (%zu bytes), best of 5 runs\n", e.Bytes());
        std::printf("statements: %zu for 100 invoices, %zu for 200\n", cem.size(), duzentos.size());
        std::printf("statements per invoice: %.2f over 200, %.2f over the second hundred (%s)\n", porNota,
                    porNotaSegundoCento, porNotaSegundoCento <= double(cem.size()) / 100 ? "does not grow" : "GROWS");
        std::printf("print run:        %.3f s\n", melhorExecucao);
        std::printf("bare statements:  %.3f s\n", melhorBare);
        std::printf("ratio:            %.2f (goal <= 1.30)\n", melhorExecucao / melhorBare);
        }
        // The form goes before the module's database does.
        LibExit();
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "bench_print_outgoing: %s\n", x.what());
        return 1;
    }
}
