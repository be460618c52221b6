#include "bench/Rastro.h"

#include "platform/db/Database.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {
namespace {

using clock_type = std::chrono::steady_clock;

std::string ArquivoInterno(const std::string& caminho)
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

// The process's CPU time so far: what the client itself spends.
double Cpu()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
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

// A statement's result, freed; a failure throws with the statement's text.
void Confere(PGresult* r, const std::string& texto)
{
    const ExecStatusType st = PQresultStatus(r);
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
        const std::string erro = PQresultErrorMessage(r);
        PQclear(r);
        throw std::runtime_error("statement failed: " + erro + texto);
    }
    PQclear(r);
}

// The statement that takes the journal rows' keys, and the one that closes
// the rows: a row is sent after the first and awaited before the second.
bool TomaChaves(const Comando& cmd)
{
    return cmd.texto.find("NEXTVAL('ZEPRA_MAT.SQ_DIARIO_NUMERACAO')") != std::string::npos;
}
bool FechaDiario(const Comando& cmd)
{
    return cmd.texto.rfind("UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'R'", 0) == 0;
}

// Distinct statements, each under a name of the replay's own.
struct Nomes {
    std::vector<std::pair<std::string, const Comando*>> distintos;
    std::vector<std::string> nomeDe;   // each statement's

    Nomes(const std::vector<Comando>& comandos, const std::string& prefixo)
    {
        std::map<std::string, std::string> nomes;
        for (const Comando& cmd : comandos) {
            std::string chave;
            if (!cmd.simples) {
                chave = cmd.texto + '\0';
                for (Oid t : cmd.tipos)
                    chave += std::to_string(t) + ",";
                auto [it, novo] = nomes.emplace(chave, prefixo + std::to_string(nomes.size() + 1));
                if (novo)
                    distintos.push_back({it->second, &cmd});
                nomeDe.push_back(it->second);
            } else {
                nomeDe.emplace_back();
            }
        }
    }
    void Prepara(PGconn* c) const
    {
        for (const auto& [nome, cmd] : distintos)
            Confere(PQprepare(c, nome.c_str(), cmd->texto.c_str(), int(cmd->tipos.size()),
                              cmd->tipos.empty() ? nullptr : cmd->tipos.data()),
                    cmd->texto);
    }
    void Libera(PGconn* c) const
    {
        for (const auto& [nome, cmd] : distintos)
            Confere(PQexec(c, ("deallocate " + nome).c_str()), "deallocate");
    }
};

// The statements of a traced run, each distinct one prepared once on the
// connection under a name of the replay's own; the journal's rows, when
// given, on the journal's connection.
class Replay {
public:
    Replay(PGconn* c, const std::vector<Comando>& comandos, PGconn* diario = nullptr,
           const std::vector<Comando>* doDiario = nullptr)
        : c_(c), comandos_(comandos), nomes_(comandos, "bare_"), diario_(diario),
          doDiario_(doDiario ? *doDiario : nenhum_), nomesDiario_(doDiario_, "bare_diario_")
    {
        const auto chaves = std::count_if(comandos_.begin(), comandos_.end(), TomaChaves);
        if (!doDiario_.empty() && (!diario_ || std::size_t(chaves) != doDiario_.size()))
            throw std::runtime_error("the journal's rows do not match the statements that take their keys");
    }
    std::size_t Distintos() const { return nomes_.distintos.size() + nomesDiario_.distintos.size(); }

    // Prepares every distinct statement; its time.
    double Prepara()
    {
        const auto t0 = clock_type::now();
        nomes_.Prepara(c_);
        if (!doDiario_.empty())
            nomesDiario_.Prepara(diario_);
        return Segundos(clock_type::now() - t0);
    }
    // Runs every statement of the trace in order, those the run sent in one
    // round trip again in one (libpq's pipeline mode); its time.
    double Envia()
    {
        const auto t0 = clock_type::now();
        std::size_t linha = 0;
        bool pendente = false;
        auto recebe = [&] {
            if (!pendente)
                return;
            Confere(PQgetResult(diario_), doDiario_[linha - 1].texto);
            while (PGresult* r = PQgetResult(diario_))
                PQclear(r);
            pendente = false;
        };
        for (std::size_t i = 0; i < comandos_.size();) {
            std::size_t fim = i + 1;
            while (fim < comandos_.size() && comandos_[fim].grupo == comandos_[i].grupo)
                ++fim;
            if (std::any_of(comandos_.begin() + long(i), comandos_.begin() + long(fim), FechaDiario))
                recebe();
            if (comandos_[i].simples) {
                Confere(PQexec(c_, comandos_[i].texto.c_str()), comandos_[i].texto);
            } else if (fim == i + 1) {
                Valores(comandos_[i]);
                Confere(PQexecPrepared(c_, nomes_.nomeDe[i].c_str(), int(valores_.size()), valores_.data(), nullptr,
                                       nullptr, 0),
                        comandos_[i].texto);
            } else {
                PQenterPipelineMode(c_);
                for (std::size_t k = i; k < fim; ++k) {
                    Valores(comandos_[k]);
                    PQsendQueryPrepared(c_, nomes_.nomeDe[k].c_str(), int(valores_.size()), valores_.data(), nullptr,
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
            if (linha < doDiario_.size()
                && std::any_of(comandos_.begin() + long(i), comandos_.begin() + long(fim), TomaChaves)) {
                recebe();
                const Comando& cmd = doDiario_[linha];
                Valores(cmd);
                if (!(cmd.simples ? PQsendQuery(diario_, cmd.texto.c_str())
                                  : PQsendQueryPrepared(diario_, nomesDiario_.nomeDe[linha].c_str(),
                                                        int(valores_.size()), valores_.data(), nullptr, nullptr, 0)))
                    throw std::runtime_error(PQerrorMessage(diario_));
                ++linha;
                pendente = true;
            }
            i = fim;
        }
        recebe();
        return Segundos(clock_type::now() - t0);
    }
    void Libera()
    {
        nomes_.Libera(c_);
        if (!doDiario_.empty())
            nomesDiario_.Libera(diario_);
    }
    // One bare run, prepared before and freed after: its time.
    double Rodada()
    {
        Prepara();
        const double t = Envia();
        Libera();
        return t;
    }

private:
    void Valores(const Comando& cmd)
    {
        valores_.clear();
        for (std::size_t v = 0; v < cmd.valores.size(); ++v)
            valores_.push_back(cmd.nulos[v] ? nullptr : cmd.valores[v].c_str());
    }

    PGconn* c_;
    const std::vector<Comando>& comandos_;
    Nomes nomes_;
    PGconn* diario_;
    inline static const std::vector<Comando> nenhum_;
    const std::vector<Comando>& doDiario_;
    Nomes nomesDiario_;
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

// The journal's connection, where a run writes the numbers it hands to the
// output, as the last run left it (nullptr when there is none).
PGconn* ConexaoDoDiario()
{
    db::TDatabase* d = db::TDatabase::FindByAlias(nota_saida::kDiario);
    return d && d->Connected() ? d->Handle() : nullptr;
}

// What one traced run sent: on the host's connection and on the journal's.
struct Rastro {
    std::vector<Comando> host, diario;
};

// The statements of one traced run of n invoices; preparos counts the
// statements the run prepared on the host's connection.
Rastro Rastreia(const Medida& m, int n, std::size_t& preparos)
{
    PGconn* c = m.conexao;
    const std::string caminho = "/tmp/quarion_bench_print_" + std::to_string(::getpid()) + ".trace";
    const std::string caminhoDiario = caminho + ".diario";
    FILE* f = std::fopen(caminho.c_str(), "w");
    if (!f)
        throw std::runtime_error("cannot write " + caminho);
    m.seleciona(n);
    const std::map<std::string, Preparado> preparados = Preparados(c);
    PQtrace(c, f);
    PQsetTraceFlags(c, PQTRACE_SUPPRESS_TIMESTAMPS);
    // The journal's connection is the one its last run left: a run that
    // had to open another is found out by the count of its rows below.
    PGconn* d = ConexaoDoDiario();
    FILE* fd = nullptr;
    std::map<std::string, Preparado> preparadosDiario;
    if (d) {
        fd = std::fopen(caminhoDiario.c_str(), "w");
        if (!fd)
            throw std::runtime_error("cannot write " + caminhoDiario);
        preparadosDiario = Preparados(d);
        PQtrace(d, fd);
        PQsetTraceFlags(d, PQTRACE_SUPPRESS_TIMESTAMPS);
    }
    m.executa();
    PQuntrace(c);
    std::fclose(f);
    Rastro r;
    if (d) {
        if (ConexaoDoDiario() != d)
            throw std::runtime_error("the journal's connection changed during the traced run");
        PQuntrace(d);
        std::fclose(fd);
        std::size_t preparosDiario = 0;
        r.diario = Comandos(ArquivoInterno(caminhoDiario), preparadosDiario, preparosDiario);
        std::remove(caminhoDiario.c_str());
    }
    preparos = 0;
    r.host = Comandos(ArquivoInterno(caminho), preparados, preparos);
    std::remove(caminho.c_str());
    return r;
}

} // namespace

std::string Arquivo(const std::string& caminho)
{
    return ArquivoInterno(caminho);
}

void Mede(const Medida& m)
{
    // The bench's own rows were just written and have no statistics yet.
    // Until autovacuum reaches them, the plans the run caches over its
    // first executions are made for nearly empty tables and kept, while the
    // bare road plans afresh each round: settled first, as a plant's are.
    Confere(PQexec(m.conexao, "ANALYZE"), "ANALYZE");

    // The first run, traced: its statements are prepared there once.
    std::size_t preparosPrimeira = 0, preparos = 0;
    Rastreia(m, 200, preparosPrimeira);
    const std::vector<Comando> cem = Rastreia(m, 100, preparos).host;
    PGresult* antes = PQexec(m.conexao, "select coalesce(max(id_diario_numeracao), 0) from zepra_mat.diario_numeracao");
    const std::string ultimaAntes = PQresultStatus(antes) == PGRES_TUPLES_OK ? PQgetvalue(antes, 0, 0) : "0";
    PQclear(antes);
    const Rastro rastro = Rastreia(m, 200, preparos);
    const std::vector<Comando>& duzentos = rastro.host;
    PGconn* diario = ConexaoDoDiario();
    // The journal's rows the traced run wrote: the bare road writes them
    // again on the journal's connection, and the road of the host's
    // statements alone finds them as that connection leaves them (open), so
    // each road's statements update the same rows as the run's.
    Confere(PQexec(m.conexao, ("drop table if exists bench_diario_rastreado;"
                               "create table bench_diario_rastreado as select * from zepra_mat.diario_numeracao"
                               " where id_diario_numeracao > " + ultimaAntes + ";"
                               "update bench_diario_rastreado set situacao = 'A'").c_str()),
            "the journal's rows");
    const auto tiraDiario = [&] {
        Confere(PQexec(m.conexao, "delete from zepra_mat.diario_numeracao where id_diario_numeracao in"
                                  " (select id_diario_numeracao from bench_diario_rastreado)"),
                "the journal's rows");
    };
    const auto repoeDiario = [&] {
        tiraDiario();
        Confere(PQexec(m.conexao, "insert into zepra_mat.diario_numeracao select * from bench_diario_rastreado"),
                "the journal's rows");
    };
    const double porNota = double(duzentos.size()) / 200;
    const double porNotaSegundoCento = double(duzentos.size() - cem.size()) / 100;
    const bool comDiario = !rastro.diario.empty();

    // Bare on the module's own connections: the server's sessions are the
    // same for both roads, so only what lies between differs. The bare
    // statements are prepared once per round, outside its time, as the
    // run's own were prepared by the runs before it.
    Replay bare(m.conexao, duzentos, diario, &rastro.diario);
    const std::vector<Comando> semSavepoints = SemSavepoints(duzentos);
    Replay bareSemSavepoints(m.conexao, semSavepoints, diario, &rastro.diario);
    Replay soHost(m.conexao, semSavepoints);
    // Each round times them one after the other; the ratios of a round are
    // taken within it, so a machine whose speed drifts from round to round
    // moves both sides of a ratio alike.
    std::vector<double> execucoes, bares, semSavepointsTempos, soHostTempos, preparos_, razoes, razoesSemSavepoints,
        razoesSoHost;
    std::vector<double> cpuExecucoes, cpuBares;
    for (int i = 0; i < kRodadas; ++i) {
        m.seleciona(200);
        double c0 = Cpu();
        execucoes.push_back(m.executa());
        cpuExecucoes.push_back(Cpu() - c0);
        m.seleciona(200);
        tiraDiario();
        preparos_.push_back(bare.Prepara());
        c0 = Cpu();
        bares.push_back(bare.Envia());
        cpuBares.push_back(Cpu() - c0);
        bare.Libera();
        tiraDiario();
        semSavepointsTempos.push_back(bareSemSavepoints.Rodada());
        razoes.push_back(execucoes.back() / bares.back());
        razoesSemSavepoints.push_back(execucoes.back() / semSavepointsTempos.back());
        if (comDiario) {
            repoeDiario();
            soHostTempos.push_back(soHost.Rodada());
            razoesSoHost.push_back(execucoes.back() / soHostTempos.back());
        }
    }
    const double melhorExecucao = Menor(execucoes), melhorBare = Menor(bares);

    std::printf("%s to the page dump (%zu bytes), %d rounds\n", m.titulo, m.bytes(), kRodadas);
    std::printf("statements: %zu for 100 invoices, %zu for 200; %zu distinct, prepared once per bare run in %.1f ms\n",
                cem.size(), duzentos.size(), bare.Distintos(), Menor(preparos_) * 1e3);
    std::printf("statements prepared: %zu by the first run, %zu by a later one\n", preparosPrimeira, preparos);
    std::printf("statements per invoice: %.2f over 200, %.2f over the second hundred (%s)\n", porNota,
                porNotaSegundoCento, porNotaSegundoCento <= double(cem.size()) / 100 ? "does not grow" : "GROWS");
    std::printf("  of them the database layer's savepoints around a statement or block: %.2f\n",
                double(duzentos.size() - semSavepoints.size()) / 200);
    std::printf("  and on the journal's connection: %.2f\n", double(rastro.diario.size()) / 200);
    std::printf("round trips per invoice: %.2f\n", double(Viagens(duzentos)) / 200);
    std::printf("print run:             best %.3f s, %.3f ms per invoice\n", melhorExecucao, melhorExecucao * 1e3 / 200);
    std::printf("prepared bare replay:  best %.3f s, %.3f ms per invoice\n", melhorBare, melhorBare * 1e3 / 200);
    std::printf("ratio:                 %.2f, median of the rounds' (goal <= 1.30); %.2f of the best times\n",
                Mediana(razoes), melhorExecucao / melhorBare);
    std::printf("client CPU per invoice, median of the rounds: print run %.3f ms, bare replay %.3f ms\n",
                Mediana(cpuExecucoes) * 1e3 / 200, Mediana(cpuBares) * 1e3 / 200);
    std::printf("against the replay without the layer's savepoints: best %.3f ms per invoice, ratio %.2f (goal <= 1.15)\n",
                Menor(semSavepointsTempos) * 1e3 / 200, Mediana(razoesSemSavepoints));
    // How far the rounds' ratios lie apart: what one figure alone can say.
    std::printf("the rounds' ratios without the savepoints: from %.2f to %.2f\n", Menor(razoesSemSavepoints),
                *std::max_element(razoesSemSavepoints.begin(), razoesSemSavepoints.end()));
    if (comDiario)
        std::printf("the host's statements alone, without the journal's rows: best %.3f ms per invoice, ratio %.2f\n",
                    Menor(soHostTempos) * 1e3 / 200, Mediana(razoesSoHost));
}

} // namespace bench
