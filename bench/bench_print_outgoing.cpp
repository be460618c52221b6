// A Harvel print run of 200 demo invoices to the page dump. The statements
// the run sends are taken from libpq's trace of one run: their count per
// invoice (which must not grow with the number of invoices: a run of 100 and
// one of 200 are compared), and the same statements, with the same values,
// sent bare through libpq on the same connection in the run's own round
// trips, each distinct statement prepared once per bare run. Prints both
// best times per invoice over nine alternating rounds and the median of the
// rounds' ratios of the run's to the bare statements' (goal: at most 1.3);
// beside it, for comparison, the bare statements without the database
// layer's savepoints.
#include <libpq-fe.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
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

constexpr int kRodadas = 9;

double Menor(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double Segundos(clock_type::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// One statement as the run sent it: a prepared statement's text, parameter
// types and values, or a simple query; statements of one round trip (sent
// together before one Sync) share their group.
struct Comando {
    bool simples = false;
    std::string texto;
    std::vector<Oid> tipos;
    std::vector<std::string> valores;
    std::vector<bool> nulos;
    std::size_t grupo = 0;
};

// A statement prepared on the connection: its text and parameter types.
struct Preparado {
    std::string texto;
    std::vector<Oid> tipos;
};

// The statements prepared on the connection's session, by name.
std::map<std::string, Preparado> Preparados(PGconn* c)
{
    std::map<std::string, Preparado> preparados;
    PGresult* r = PQexec(c, "select name, statement, array_to_string(parameter_types::oid[], ' ')"
                            " from pg_prepared_statements");
    for (int i = 0; i < PQntuples(r); ++i) {
        Preparado p{PQgetvalue(r, i, 1), {}};
        std::istringstream tipos(PQgetvalue(r, i, 2));
        for (Oid oid = 0; tipos >> oid;)
            p.tipos.push_back(oid);
        preparados[PQgetvalue(r, i, 0)] = std::move(p);
    }
    PQclear(r);
    return preparados;
}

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

// A traced quoted name at `at` ("" for the unnamed one), without its quotes;
// `at` moves past it.
std::string Nome(const std::string& trace, std::size_t& at)
{
    while (at < trace.size() && trace[at] == ' ')
        ++at;
    if (at >= trace.size() || trace[at] != '"')
        throw std::runtime_error("a traced name is not quoted");
    const std::size_t fim = trace.find('"', at + 1);
    std::string nome = trace.substr(at + 1, fim - at - 1);
    at = fim + 1;
    return nome;
}

// The statements the run executed, from libpq's trace
// (PQTRACE_SUPPRESS_TIMESTAMPS): "F len Parse" gives a statement's name, text
// and types, each "F len Bind" one execution of a statement with its values
// (a statement prepared before the trace began is found among `preparados`),
// "F len Query" a simple statement. Statement texts are traced as they are,
// line breaks included, so their lengths come from the message's; values are
// traced with their non-printable bytes as \xNN.
std::vector<Comando> Comandos(const std::string& trace, std::map<std::string, Preparado> preparados,
                              std::size_t& preparos)
{
    std::vector<Comando> comandos;
    std::size_t grupo = 0;
    for (std::size_t at = ProximaMensagem(trace, 0); at != std::string::npos;) {
        const bool doCliente = trace[at] == 'F';
        const std::size_t t1 = trace.find('\t', at + 2);
        const std::size_t tamanho = std::stoul(trace.substr(at + 2, t1 - at - 2));
        const std::size_t t2 = trace.find_first_of("\t\n", t1 + 1);
        const std::string tipo = trace.substr(t1 + 1, t2 - t1 - 1);
        std::size_t p = t2 + 1;
        if (doCliente && tipo == "Query") {
            p += 2;   // the blank and the quote
            comandos.push_back({true, trace.substr(p, tamanho - 5), {}, {}, {}, ++grupo});
            p += tamanho - 5;
            ++grupo;
        } else if (doCliente && tipo == "Sync") {
            ++grupo;
        } else if (doCliente && tipo == "Parse") {
            // "name" "text" n oids...
            const std::string nome = Nome(trace, p);
            if (trace.compare(p, 2, " \"") != 0)
                throw std::runtime_error("cannot read a statement of the trace");
            p += 2;
            // The count of parameter types follows the text; the text's length
            // is the message's less name, terminators, count and types.
            for (std::size_t n = 0;; ++n) {
                const std::size_t fixos = 4 + nome.size() + 1 + 1 + 2 + 4 * n;
                if (fixos > tamanho)
                    throw std::runtime_error("cannot read a statement of the trace");
                const std::size_t bytes = tamanho - fixos;
                if (p + bytes < trace.size() && trace[p + bytes] == '"') {
                    std::istringstream numeros(trace.substr(p + bytes + 1, trace.find('\n', p + bytes) - p - bytes - 1));
                    std::size_t contados = 0;
                    numeros >> contados;
                    if (contados == n) {
                        Preparado prep{trace.substr(p, bytes), {}};
                        for (std::size_t i = 0; i < n; ++i) {
                            Oid oid = 0;
                            numeros >> oid;
                            prep.tipos.push_back(oid);
                        }
                        preparos += !nome.empty();
                        preparados[nome] = std::move(prep);
                        p += bytes;
                        break;
                    }
                }
            }
        } else if (doCliente && tipo == "Bind") {
            // "portal" "statement" nformats formats... nparams (len 'value' | -1)... nresults...
            const std::string linha = trace.substr(p, trace.find('\n', p) - p);
            std::size_t q = 0;
            Nome(linha, q);
            const std::string nome = Nome(linha, q);
            const auto prep = preparados.find(nome);
            if (prep == preparados.end())
                throw std::runtime_error("the trace runs an unknown statement \"" + nome + "\"");
            std::istringstream s(linha.substr(q));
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
            Comando cmd;
            cmd.grupo = grupo;
            cmd.texto = prep->second.texto;
            cmd.tipos = prep->second.tipos;
            const std::string resto = linha.substr(q);
            for (int i = 0; i < n; ++i) {
                long len = 0;
                s >> len;
                if (len < 0) {
                    cmd.valores.emplace_back();
                    cmd.nulos.push_back(true);
                    continue;
                }
                std::size_t v = std::size_t(s.tellg()) + 2;   // the blank and the quote
                cmd.valores.push_back(Bytes(resto, v, std::size_t(len)));
                cmd.nulos.push_back(false);
                s.seekg(std::streamoff(v + 1));
            }
            comandos.push_back(std::move(cmd));
        }
        const std::size_t fim = trace.find('\n', p);
        at = fim == std::string::npos ? fim : ProximaMensagem(trace, fim + 1);
    }
    return comandos;
}

// The statements of a traced run, each distinct one prepared once on the
// connection under a name of the replay's own.
class Replay {
public:
    Replay(PGconn* c, const std::vector<Comando>& comandos) : c_(c), comandos_(comandos)
    {
        std::map<std::string, std::string> nomes;
        for (const Comando& cmd : comandos_) {
            std::string chave;
            if (!cmd.simples) {
                chave = cmd.texto + '\0';
                for (Oid t : cmd.tipos)
                    chave += std::to_string(t) + ",";
                auto [it, novo] = nomes.emplace(chave, "bare_" + std::to_string(nomes.size() + 1));
                if (novo)
                    distintos_.push_back({it->second, &cmd});
                nomeDe_.push_back(it->second);
            } else {
                nomeDe_.emplace_back();
            }
        }
    }
    std::size_t Distintos() const { return distintos_.size(); }

    // Prepares every distinct statement; its time.
    double Prepara()
    {
        const auto t0 = clock_type::now();
        for (const auto& [nome, cmd] : distintos_)
            Confere(PQprepare(c_, nome.c_str(), cmd->texto.c_str(), int(cmd->tipos.size()),
                              cmd->tipos.empty() ? nullptr : cmd->tipos.data()),
                    cmd->texto);
        return Segundos(clock_type::now() - t0);
    }
    // Runs every statement of the trace in order, those the run sent in one
    // round trip again in one (libpq's pipeline mode); its time.
    double Envia()
    {
        const auto t0 = clock_type::now();
        for (std::size_t i = 0; i < comandos_.size();) {
            std::size_t fim = i + 1;
            while (fim < comandos_.size() && comandos_[fim].grupo == comandos_[i].grupo)
                ++fim;
            if (comandos_[i].simples) {
                Confere(PQexec(c_, comandos_[i].texto.c_str()), comandos_[i].texto);
            } else if (fim == i + 1) {
                Valores(comandos_[i]);
                Confere(PQexecPrepared(c_, nomeDe_[i].c_str(), int(valores_.size()), valores_.data(), nullptr,
                                       nullptr, 0),
                        comandos_[i].texto);
            } else {
                PQenterPipelineMode(c_);
                for (std::size_t k = i; k < fim; ++k) {
                    Valores(comandos_[k]);
                    PQsendQueryPrepared(c_, nomeDe_[k].c_str(), int(valores_.size()), valores_.data(), nullptr,
                                        nullptr, 0);
                }
                PQpipelineSync(c_);
                for (std::size_t k = i; k < fim; ++k) {
                    Confere(PQgetResult(c_), comandos_[k].texto);
                    PQgetResult(c_);   // the end of the statement's results
                }
                PQclear(PQgetResult(c_));   // the sync
                PQexitPipelineMode(c_);
            }
            i = fim;
        }
        return Segundos(clock_type::now() - t0);
    }
    void Libera()
    {
        for (const auto& [nome, cmd] : distintos_)
            Confere(PQexec(c_, ("deallocate " + nome).c_str()), "deallocate");
    }

private:
    void Valores(const Comando& cmd)
    {
        valores_.clear();
        for (std::size_t v = 0; v < cmd.valores.size(); ++v)
            valores_.push_back(cmd.nulos[v] ? nullptr : cmd.valores[v].c_str());
    }
    static void Confere(PGresult* r, const std::string& texto)
    {
        const ExecStatusType st = PQresultStatus(r);
        if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
            const std::string erro = PQresultErrorMessage(r);
            PQclear(r);
            throw std::runtime_error("bare statement failed: " + erro + texto);
        }
        PQclear(r);
    }

    PGconn* c_;
    const std::vector<Comando>& comandos_;
    std::vector<std::pair<std::string, const Comando*>> distintos_;
    std::vector<std::string> nomeDe_;
    std::vector<const char*> valores_;
};

// The statements without the database layer's own savepoints, which keep a
// failing statement from undoing the rest of its transaction.
std::vector<Comando> SemSavepoints(const std::vector<Comando>& comandos)
{
    std::vector<Comando> sem;
    for (const Comando& cmd : comandos)
        if (cmd.texto.rfind("SAVEPOINT quarion_", 0) != 0 && cmd.texto.rfind("RELEASE SAVEPOINT quarion_", 0) != 0)
            sem.push_back(cmd);
    return sem;
}

// Round trips: statements sent together count once.
std::size_t Viagens(const std::vector<Comando>& comandos)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < comandos.size(); ++i)
        n += i == 0 || comandos[i].grupo != comandos[i - 1].grupo;
    return n;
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

// The statements of one traced run of n invoices; preparos counts the
// statements the run prepared.
std::vector<Comando> Rastreia(Execucao& e, int n, std::size_t& preparos)
{
    PGconn* c = DataModule_Library->Database1.Handle();
    const std::string caminho = "/tmp/quarion_bench_outgoing_" + std::to_string(::getpid()) + ".trace";
    FILE* f = std::fopen(caminho.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + caminho);
    e.Seleciona(n);
    const std::map<std::string, Preparado> preparados = Preparados(c);
    PQtrace(c, f);
    PQsetTraceFlags(c, PQTRACE_SUPPRESS_TIMESTAMPS);
    e.Executa();
    PQuntrace(c);
    std::fclose(f);
    preparos = 0;
    std::vector<Comando> comandos = Comandos(Arquivo(caminho), preparados, preparos);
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
        // The first run, traced: its statements are prepared there once.
        std::size_t preparosPrimeira = 0, preparos = 0;
        Rastreia(e, 200, preparosPrimeira);
        const std::vector<Comando> cem = Rastreia(e, 100, preparos);
        const std::vector<Comando> duzentos = Rastreia(e, 200, preparos);
        const double porNota = double(duzentos.size()) / 200;
        const double porNotaSegundoCento = double(duzentos.size() - cem.size()) / 100;

        // Bare on the module's own connection: the server's session is the
        // same for both roads, so only what lies between differs. The bare
        // statements are prepared once per round, outside its time, as the
        // run's own were prepared by the runs before it.
        Replay bare(DataModule_Library->Database1.Handle(), duzentos);
        const std::vector<Comando> semSavepoints = SemSavepoints(duzentos);
        Replay bareSemSavepoints(DataModule_Library->Database1.Handle(), semSavepoints);
        // Each round times the three one after the other; the ratios of a
        // round are taken within it, so a machine whose speed drifts from
        // round to round moves both sides of a ratio alike.
        std::vector<double> execucoes, bares, semSavepointsTempos, preparos_, razoes, razoesSemSavepoints;
        for (int i = 0; i < kRodadas; ++i) {
            execucoes.push_back(e.Roda(200));
            preparos_.push_back(bare.Prepara());
            bares.push_back(bare.Envia());
            bare.Libera();
            bareSemSavepoints.Prepara();
            semSavepointsTempos.push_back(bareSemSavepoints.Envia());
            bareSemSavepoints.Libera();
            razoes.push_back(execucoes.back() / bares.back());
            razoesSemSavepoints.push_back(execucoes.back() / semSavepointsTempos.back());
        }
        const double melhorExecucao = Menor(execucoes), melhorBare = Menor(bares);

        std::printf("Harvel print run of 200 invoices to the page dump (%zu bytes), %d rounds\n", e.Bytes(), kRodadas);
        std::printf("statements: %zu for 100 invoices, %zu for 200; %zu distinct, prepared once per bare run in %.1f ms\n",
                    cem.size(), duzentos.size(), bare.Distintos(), Menor(preparos_) * 1e3);
        std::printf("statements prepared: %zu by the first run, %zu by a later one\n", preparosPrimeira, preparos);
        std::printf("statements per invoice: %.2f over 200, %.2f over the second hundred (%s)\n", porNota,
                    porNotaSegundoCento, porNotaSegundoCento <= double(cem.size()) / 100 ? "does not grow" : "GROWS");
        std::printf("  of them the database layer's savepoints around a statement or block: %.2f\n",
                    double(duzentos.size() - semSavepoints.size()) / 200);
        std::printf("round trips per invoice: %.2f\n", double(Viagens(duzentos)) / 200);
        std::printf("print run:             best %.3f s, %.3f ms per invoice\n", melhorExecucao, melhorExecucao * 1e3 / 200);
        std::printf("prepared bare replay:  best %.3f s, %.3f ms per invoice\n", melhorBare, melhorBare * 1e3 / 200);
        std::printf("ratio:                 %.2f, median of the rounds' (goal <= 1.30); %.2f of the best times\n",
                    Mediana(razoes), melhorExecucao / melhorBare);
        std::printf("for comparison, the replay without the layer's savepoints: best %.3f ms per invoice, ratio %.2f\n",
                    Menor(semSavepointsTempos) * 1e3 / 200, Mediana(razoesSemSavepoints));
        }
        // The form goes before the module's database does.
        LibExit();
        return 0;
    } catch (const std::exception& x) {
        std::fprintf(stderr, "bench_print_outgoing: %s\n", x.what());
        return 1;
    }
}
