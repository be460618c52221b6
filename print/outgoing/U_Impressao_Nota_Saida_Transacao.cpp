// The transaction of one invoice and the journal of numbers handed to outputs.
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

#include <signal.h>
#include <unistd.h>

#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Interno.h"

namespace nota_saida {
namespace {

// The advisory lock class of the journal's rows: a run holds the lock of
// each row it wrote until its transaction ends.
constexpr int kClasseDiario = 7272;
// Journal rows per statement: their parameters stay well inside the
// protocol's limit.
constexpr std::size_t kLinhasPorComando = 1000;

// The host connection's parameters as a conninfo, for a connection of the
// journal's own.
std::string ParametrosDaConexao(PGconn* conexao)
{
    std::string conninfo;
    PQconninfoOption* opcoes = PQconninfo(conexao);
    for (PQconninfoOption* o = opcoes; o && o->keyword; ++o) {
        if (!o->val || !*o->val)
            continue;
        std::string valor;
        for (const char* c = o->val; *c; ++c) {
            if (*c == '\\' || *c == '\'')
                valor += '\\';
            valor += *c;
        }
        conninfo += std::string(conninfo.empty() ? "" : " ") + o->keyword + "='" + valor + "'";
    }
    PQconninfoFree(opcoes);
    return conninfo;
}

// The journal connections opened so far: a statement prepared on one is
// known to that one only.
unsigned aberturasDoDiario = 0;

// The journal's connection, kept for the next document: opening one costs
// more than printing an invoice. Opened again when asked (novo), when the
// host's connection parameters changed or when the one kept broke (a
// connection the server ended says so once its input is read).
db::TDatabase& Diario(PGconn* host, bool novo)
{
    static std::unique_ptr<db::TDatabase> diario;
    static std::string conninfo;
    // The parameters of one connection never change: read again only for
    // another one (another handle, or another server process behind it).
    static PGconn* lido = nullptr;
    static int processoLido = 0;
    static std::string atual;
    if (host != lido || PQbackendPID(host) != processoLido) {
        atual = ParametrosDaConexao(host);
        lido = host;
        processoLido = PQbackendPID(host);
    }
    if (diario && (novo || atual != conninfo || !diario->Connected() || !PQconsumeInput(diario->Handle())
                   || PQstatus(diario->Handle()) != CONNECTION_OK
                   || PQtransactionStatus(diario->Handle()) != PQTRANS_IDLE))
        diario.reset();
    if (!diario) {
        auto novo = std::make_unique<db::TDatabase>(kDiario);
        db::TStringList parametros;
        parametros.Add("SERVER NAME=" + atual);
        novo->SetParams(parametros);
        novo->Open();
        diario = std::move(novo);
        conninfo = atual;
        ++aberturasDoDiario;
    }
    return *diario;
}

// A whole number as the server reads a numeric value.
std::string Decimal(double v)
{
    char texto[64];
    const auto fim = std::to_chars(texto, texto + sizeof texto, v, std::chars_format::fixed).ptr;
    return std::string(texto, fim);
}

// The journal's INSERT of n rows; marcadores(i, texto) appends the
// placeholders of row i's six values.
template <class F>
std::string InsercaoNoDiario(std::size_t n, F marcadores)
{
    std::string texto = "INSERT INTO ZEPRA_MAT.DIARIO_NUMERACAO (ID_DIARIO_NUMERACAO, CONTADOR, CODIGO_EMPRESA,\n"
                        "       NUMERO, DOCUMENTO, CHAVE, SITUACAO, DATA_ENTREGA)\n";
    for (std::size_t i = 0; i < n; ++i) {
        texto += i == 0 ? "VALUES (" : "     , (";
        marcadores(i, texto);
        texto += ", 'A', CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)))\n";
    }
    return texto;
}

// ":id_1, :id_2, ..." for a statement over n journal rows.
std::string ParametrosDeId(std::size_t n)
{
    std::string lista;
    for (std::size_t i = 1; i <= n; ++i)
        lista += (i > 1 ? ", :id_" : ":id_") + std::to_string(i);
    return lista;
}

// A test's fault point: the process dies as under kill -9 once its pages are
// out and before its record commits.
void PontoDeFalha()
{
    if (const char* f = std::getenv("QUARION_TESTE_MORRE_ANTES_DO_REGISTRO"); f && *f == '1')
        ::kill(::getpid(), SIGKILL);
}

} // namespace

TransacaoNumeracao::TransacaoNumeracao() : banco_(Banco())
{
    if (!banco_.InTransaction()) {
        banco_.StartTransaction();
        propria_ = true;
        // No workstation waits on another without limit; a shorter limit of
        // the session stays. The setting read as itself: PG_SETTINGS builds
        // every setting of the server at each call, half a millisecond of
        // every invoice.
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT SET_CONFIG('lock_timeout', '10s', TRUE)");
        q.SQL.Add(" WHERE CAST(CURRENT_SETTING('lock_timeout') AS INTERVAL)");
        q.SQL.Add("       NOT BETWEEN INTERVAL '1 millisecond' AND INTERVAL '10 seconds'");
        q.Open();
        q.Close();
        // Any failure gives the whole invoice up: its statements need no
        // savepoints of their own.
        banco_.WholeTransaction();
    }
}

TransacaoNumeracao::~TransacaoNumeracao()
{
    // A failed invoice leaves neither its number nor its titles behind.
    try {
        Abandona();
    } catch (...) {
    }
}

void TransacaoNumeracao::Registra(double numero)
{
    registrada_ = true;
    numero_ = numero;
}

void TransacaoNumeracao::Registra(const NumeroEntregue& numero)
{
    Registra(numero.numero);
    numeros_.push_back(numero);
}

void TransacaoNumeracao::Descarta(std::size_t numeros)
{
    if (numeros < numeros_.size())
        numeros_.resize(numeros);
}

std::vector<double> TransacaoNumeracao::Chaves()
{
    // The rows' keys, each locked until this transaction ends: whoever looks
    // for the rows of dead runs passes these by. One statement for all of a
    // job's numbers.
    std::vector<double> ids;
    db::TQuery trava(kBanco);
    trava.SQL.Add("SELECT ID FROM (SELECT NEXTVAL('ZEPRA_MAT.SQ_DIARIO_NUMERACAO') ID");
    trava.SQL.Add("                  FROM GENERATE_SERIES(1, CAST(:numeros AS INTEGER))) T");
    trava.SQL.Add(" CROSS JOIN LATERAL (SELECT PG_ADVISORY_XACT_LOCK(CAST(:classe AS INTEGER),");
    trava.SQL.Add("                                              CAST(T.ID AS INTEGER))) L");
    trava.SQL.Add(" ORDER BY ID");
    trava.ParamByName("numeros").AsInteger(std::int64_t(numeros_.size()));
    trava.ParamByName("classe").AsFloat(kClasseDiario);
    trava.Open();
    for (trava.First(); !trava.Eof(); trava.Next())
        ids.push_back(nota_saida::Numero(trava, "ID"));
    trava.Close();
    if (ids.size() != numeros_.size())
        throw db::EDatabaseError("The journal's keys were not given");
    return ids;
}

void TransacaoNumeracao::Envia()
{
    if (numeros_.empty() || numeros_.size() > kLinhasPorComando || !chaves_.empty() || !entregues_.empty()
        || !banco_.InTransaction())
        return;
    chaves_ = Chaves();
    db::TDatabase& diario = Diario(banco_.Handle(), false);
    std::vector<std::string> valores;
    for (std::size_t i = 0; i < numeros_.size(); ++i) {
        const NumeroEntregue& e = numeros_[i];
        valores.insert(valores.end(), {Decimal(chaves_[i]), e.contador, Decimal(e.empresa), Decimal(e.numero),
                                       e.documento, Decimal(e.chave)});
    }
    std::vector<const char*> ponteiros;
    for (const std::string& v : valores)
        ponteiros.push_back(v.c_str());
    // Prepared once per connection and count of rows: the journal's server
    // process, idle between documents, plans a new text far slower than the
    // marks' round trip that is to hide its answer. Not prepared (the
    // connection broke), not sent: Entrega writes them as it writes those
    // of a whole job.
    static unsigned preparadosNaAbertura = 0;
    static std::set<std::size_t> preparados;
    if (preparadosNaAbertura != aberturasDoDiario) {
        preparados.clear();
        preparadosNaAbertura = aberturasDoDiario;
    }
    const std::string nome = "quarion_diario_" + std::to_string(numeros_.size());
    if (!preparados.count(numeros_.size())) {
        const std::string texto = InsercaoNoDiario(numeros_.size(), [](std::size_t i, std::string& t) {
            for (std::size_t c = 1; c <= 6; ++c)
                t += (c > 1 ? ", $" : "$") + std::to_string(6 * i + c) + (c == 2 || c == 5 ? "::VARCHAR" : "::NUMERIC");
        });
        PGresult* r = PQprepare(diario.Handle(), nome.c_str(), texto.c_str(), 0, nullptr);
        const bool preparado = PQresultStatus(r) == PGRES_COMMAND_OK;
        PQclear(r);
        if (!preparado)
            return;
        preparados.insert(numeros_.size());
    }
    if (PQsendQueryPrepared(diario.Handle(), nome.c_str(), int(ponteiros.size()), ponteiros.data(), nullptr, nullptr,
                            0))
        pendente_ = diario.Handle();
}

// The answer to Envia's rows; erro holds the server's message when they
// were not written.
bool TransacaoNumeracao::TomaResposta(std::string& erro)
{
    PGconn* c = pendente_;
    pendente_ = nullptr;
    bool escrito = false;
    erro = "The journal's connection gave no answer";
    while (PGresult* r = PQgetResult(c)) {
        if (PQresultStatus(r) == PGRES_COMMAND_OK) {
            escrito = true;
        } else {
            escrito = false;
            erro = PQresultErrorMessage(r);
        }
        PQclear(r);
    }
    if (escrito)
        erro.clear();
    else if (erro.empty())
        erro = PQerrorMessage(c);
    return escrito;
}

// Rows Envia wrote for a document given up before Entrega: its pages never
// went, so its numbers are not taken.
void TransacaoNumeracao::Retira()
{
    std::vector<double> ids;
    ids.swap(chaves_);
    if (!pendente_)
        return;
    std::string erro;
    if (!TomaResposta(erro))
        return;
    Diario(banco_.Handle(), false);
    db::TQuery q(kDiario);
    q.SQL.SetText("DELETE FROM ZEPRA_MAT.DIARIO_NUMERACAO WHERE SITUACAO = 'A' AND ID_DIARIO_NUMERACAO IN ("
                  + ParametrosDeId(ids.size()) + ")");
    for (std::size_t i = 0; i < ids.size(); ++i)
        q.Params[int(i)].AsFloat(ids[i]);
    q.ExecSQL();
}

void TransacaoNumeracao::Entrega()
{
    if (numeros_.empty() || !entregues_.empty() || !banco_.InTransaction())
        return;
    std::vector<double> ids;
    ids.swap(chaves_);
    std::size_t escritos = 0;
    if (ids.empty()) {
        ids = Chaves();
    } else if (pendente_) {
        PGconn* c = pendente_;
        std::string erro;
        if (TomaResposta(erro))
            escritos = numeros_.size();
        else if (PQstatus(c) == CONNECTION_OK)
            throw db::EDatabaseError(erro);
        // else: lost on the way; written below on a new connection.
    }
    {
        // Committed before the pages go, whatever becomes of this transaction:
        // the rows of a job in as few statements as their parameters allow.
        for (bool novo = false; escritos < numeros_.size(); novo = true) {
            db::TDatabase& diario = Diario(banco_.Handle(), novo);
            try {
                while (escritos < numeros_.size()) {
                    const std::size_t n = std::min(numeros_.size() - escritos, kLinhasPorComando);
                    // One text, its parameters set in order: a job of
                    // hundreds of rows must not look each one up by name.
                    const std::string texto = InsercaoNoDiario(n, [](std::size_t i, std::string& t) {
                        const std::string k = std::to_string(i + 1);
                        t += ":id_" + k + ", :contador_" + k + ", :empresa_" + k + ", :numero_" + k + ", :documento_" + k
                             + ", :chave_" + k;
                    });
                    db::TQuery q(kDiario);
                    q.SQL.SetText(texto);
                    for (std::size_t i = 0; i < n; ++i) {
                        const NumeroEntregue& e = numeros_[escritos + i];
                        const int p = int(6 * i);
                        q.Params[p].AsFloat(ids[escritos + i]);
                        q.Params[p + 1].AsString(e.contador);
                        q.Params[p + 2].AsFloat(e.empresa);
                        q.Params[p + 3].AsFloat(e.numero);
                        q.Params[p + 4].AsString(e.documento);
                        q.Params[p + 5].AsFloat(e.chave);
                    }
                    q.ExecSQL();
                    escritos += n;
                }
            } catch (const db::EDatabaseError&) {
                // The connection kept from an earlier document was lost on
                // the way: once more, on a new one.
                if (novo || (diario.Connected() && PQstatus(diario.Handle()) == CONNECTION_OK))
                    throw;
            }
        }
    }
    entregues_ = ids;
}

void TransacaoNumeracao::Confirma()
{
    Retira();
    if (!entregues_.empty())
        PontoDeFalha();
    if (banco_.InTransaction() && !entregues_.empty()) {
        // Closed with the records, in the round trip of the COMMIT that
        // stores them.
        db::TBlock fecha(kBanco);
        for (std::size_t de = 0; de < entregues_.size(); de += kLinhasPorComando) {
            const std::size_t n = std::min(entregues_.size() - de, kLinhasPorComando);
            db::TBlockStatement& linhas = fecha.Add(
                "UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'R' WHERE ID_DIARIO_NUMERACAO IN ("
                + ParametrosDeId(n) + ")");
            for (std::size_t i = 0; i < n; ++i)
                linhas.Params[int(i)].AsFloat(entregues_[de + i]);
        }
        fecha.EndsWithCommit = true;
        fecha.Execute();
    } else if (banco_.InTransaction())
        banco_.Commit();
    else if (registrada_)
        // The connection is gone, and the record with it.
        throw db::EDatabaseError("No transaction active");
    propria_ = false;
    numeros_.clear();
    entregues_.clear();
}

void TransacaoNumeracao::Abandona()
{
    try {
        Retira();
    } catch (const db::EDatabaseError&) {
        // Left open: the next run names them.
    }
    if (propria_ && banco_.InTransaction())
        banco_.Rollback();
    propria_ = false;
    numeros_.clear();
    std::vector<double> entregues;
    entregues.swap(entregues_);
    if (entregues.empty() || !banco_.Connected() || banco_.InTransaction())
        return;
    // The output may have taken part of the pages: the numbers stay taken,
    // as gaps, and nobody needs to be told of them again.
    db::TQuery q(kBanco);
    q.SQL.Add("UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'F'");
    q.SQL.Add(" WHERE ID_DIARIO_NUMERACAO = :id AND SITUACAO = 'A'");
    for (double id : entregues) {
        q.ParamByName("id").AsFloat(id);
        q.ExecSQL();
    }
}

void AvisaNaoRegistrados()
{
    db::TDatabase& banco = Banco();
    if (banco.InTransaction())
        return;
    // The rows of live runs are locked by them; the others' runs are gone.
    std::vector<std::pair<double, double>> perdidos;
    banco.StartTransaction();
    try {
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT ID_DIARIO_NUMERACAO, CHAVE, NUMERO FROM ZEPRA_MAT.DIARIO_NUMERACAO");
        q.SQL.Add(" WHERE SITUACAO = 'A' AND PG_TRY_ADVISORY_XACT_LOCK(CAST(:classe AS INTEGER),");
        q.SQL.Add("                                                 CAST(ID_DIARIO_NUMERACAO AS INTEGER))");
        q.SQL.Add(" ORDER BY CHAVE, NUMERO FOR UPDATE SKIP LOCKED");
        q.ParamByName("classe").AsFloat(kClasseDiario);
        q.Open();
        db::TQuery marca(kBanco);
        marca.SQL.Add("UPDATE ZEPRA_MAT.DIARIO_NUMERACAO SET SITUACAO = 'V' WHERE ID_DIARIO_NUMERACAO = :id");
        for (q.First(); !q.Eof(); q.Next()) {
            perdidos.emplace_back(Numero(q, "CHAVE"), Numero(q, "NUMERO"));
            marca.ParamByName("id").AsFloat(Numero(q, "ID_DIARIO_NUMERACAO"));
            marca.ExecSQL();
        }
        q.Close();
        banco.Commit();
    } catch (...) {
        if (banco.InTransaction())
            banco.Rollback();
        throw;
    }
    for (const auto& [chave, numero] : perdidos)
        Mostra("A nota " + rtl::FloatToStr(chave) + " (número " + rtl::FloatToStr(numero)
               + ") pode ter sido impressa sem registro.");
}

void ExecutaNaTransacao(db::TBlock& b)
{
    struct Restaura {
        db::TBlock& b;
        bool commit;
        ~Restaura() { b.EndsWithCommit = commit; }
    } restaura{b, b.EndsWithCommit};
    b.EndsWithCommit = false;
    b.Execute();
}

} // namespace nota_saida
