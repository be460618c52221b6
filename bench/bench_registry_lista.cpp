// The entity list on 1,000,000 entities, on the real server. Opening the
// list (its first screenful read as the grid shows it) against the bare
// prepared statement of the same text with LIMIT of that screenful, and a
// search by name prefix ("Iniciado") against its own bare statement; paired
// rounds, each the median of its openings; prints the medians and ratios
// with the goals beside them, and the memory the list holds as it scrolls.
#include <libpq-fe.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "bench/Pareadas.h"
#include "frame/Quarion.h"
#include "platform/db/Database.h"
#include "platform/db/Internal.h"
#include "platform/ui/Forms.h"
#include "registry/U_Entidade2.h"
#include "tests/support/TestDatabase.h"

namespace {

using clock_type = std::chrono::steady_clock;
constexpr int kEntidades = 1000000;
constexpr int kTela = 40;   // rows a grid shows at once
constexpr int kRodadas = 7; // paired rounds
constexpr int kVezes = 25;  // openings of each side in a round
// The grid's columns.
const char* const kColunas[] = {"CODIGO_ENTIDADE", "NOME", "FANTASIA", "CPF_CNPJ", "RG_INSCRICAO"};

void Dados()
{
    const std::string n = std::to_string(kEntidades);
    // Names spread over every two-letter start, as a plant's are.
    quarion::test::Exec(
        "delete from zepra_ven.relacionamento_entidade; delete from zepra_rh.funcionario;"
        "delete from zepra_ven.entidade;"
        "insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, fantasia, endereco, bairro, cidade,"
        " cep, uf, fone, tipo_entidade, cpf_cnpj, rg_inscricao, ativa)"
        " select n, n, chr(65 + n % 26) || chr(65 + (n / 26) % 26) || ' ENTIDADE ' || n, 'FANTASIA ' || n,"
        " 'RUA ' || n, 'CENTRO', 'CIDADE ' || n % 500, '79000-000', 'MS', '(67) 3333-4444', 'J',"
        " lpad(n::text, 14, '0'), 'ISENTO', 1 from generate_series(1, " + n + ") n;"
        "insert into zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
        " select n, n, 101 + n % 3 from generate_series(1, " + n + ") n;"
        "analyze zepra_ven.entidade; analyze zepra_ven.relacionamento_entidade");
}

double Mb(long pages) { return double(pages) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0); }

long Residente()
{
    std::ifstream f("/proc/self/statm");
    long total = 0, resident = 0;
    f >> total >> resident;
    return resident;
}

// What the grid shows of its first screenful.
std::size_t LeTela(db::TQuery& q)
{
    std::size_t chars = 0;
    int campos[std::size(kColunas)];
    for (std::size_t c = 0; c < std::size(kColunas); ++c)
        campos[c] = q.FieldByName(kColunas[c]).Index();
    for (int r = 0; r < kTela && r < q.FetchedCount(); ++r)
        for (int c : campos)
            chars += q.RecordDisplayText(r, c).size();
    return chars;
}

// The list's statement, as the form has it now, prepared bare with LIMIT.
class Bare {
public:
    Bare(PGconn* c, const db::TQuery& q, const char* name) : c_(c), name_(name)
    {
        const db::detail::ParsedSql parsed = db::detail::ParseSql(q.SQL.Text());
        for (const std::string& p : parsed.names)
            values_.push_back(q.Params.FindParam(p)->AsString());
        PQclear(PQprepare(c_, name_, (parsed.text + " LIMIT " + std::to_string(kTela)).c_str(),
                          int(values_.size()), nullptr));
    }
    std::size_t Run()
    {
        std::vector<const char*> v;
        for (const std::string& s : values_)
            v.push_back(s.c_str());
        PGresult* r = PQexecPrepared(c_, name_, int(v.size()), v.data(), nullptr, nullptr, 0);
        if (PQresultStatus(r) != PGRES_TUPLES_OK) {
            std::fprintf(stderr, "bare: %s", PQerrorMessage(c_));
            std::exit(1);
        }
        std::size_t chars = 0;
        int campos[std::size(kColunas)];
        for (std::size_t c = 0; c < std::size(kColunas); ++c) {
            std::string lower = kColunas[c];
            for (char& ch : lower)
                ch = char(std::tolower(ch));
            campos[c] = PQfnumber(r, lower.c_str());
        }
        for (int i = 0; i < PQntuples(r); ++i)
            for (int c : campos)
                chars += std::string(PQgetvalue(r, i, c), std::size_t(PQgetlength(r, i, c))).size();
        PQclear(r);
        return chars;
    }

private:
    PGconn* c_;
    const char* name_;
    std::vector<std::string> values_;
};

struct Par {
    double lista, bare;
};

// Paired rounds: in each, the openings of both sides alternate; a round's
// figure is the median of its openings.
Par Mede(const std::function<std::size_t()>& lista, const std::function<std::size_t()>& bare, double& ratio)
{
    std::vector<double> l, b, ratios;
    std::size_t sink = 0;
    for (int r = 0; r < kRodadas; ++r) {
        std::vector<double> lr, br;
        for (int i = 0; i < kVezes; ++i) {
            auto t0 = clock_type::now();
            sink += lista();
            auto t1 = clock_type::now();
            sink += bare();
            auto t2 = clock_type::now();
            lr.push_back(std::chrono::duration<double>(t1 - t0).count());
            br.push_back(std::chrono::duration<double>(t2 - t1).count());
        }
        l.push_back(bench::Mediana(lr));
        b.push_back(bench::Mediana(br));
        ratios.push_back(l.back() / b.back());
    }
    if (sink == 0)
        std::fprintf(stderr, "nothing read\n");
    ratio = bench::Mediana(ratios);
    return {bench::Mediana(l), bench::Mediana(b)};
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dados();
    quarion::CarregaModulo();
    PGconn* host = quarion::test::Connect();
    DBSync(nullptr, host, nullptr);
    {
        std::unique_ptr<TF_Entidade2> f(ui::CreateForm<TF_Entidade2>(quarion::Application()));
        f->show();
        db::TQuery& q = f->qryEntidades;
        const long antes = Residente();
        f->Atualiza_Grid();
        const long aberta = Residente();

        double ratio = 0;
        Bare lista(host, q, "bench_lista");
        const Par abrir = Mede([&] { f->Atualiza_Grid(); return LeTela(q); }, [&] { return lista.Run(); }, ratio);
        std::printf("entity list of %d entities, first screenful of %d rows: %.3f ms, bare prepared LIMIT %.3f ms\n",
                    kEntidades, kTela, abrir.lista * 1000, abrir.bare * 1000);
        std::printf("ratio first screenful / bare: %.2f (goal <= 1.5)\n", ratio);

        f->ComboBox1->setCurrentText("nome");
        f->ComboBox2->setCurrentText("Iniciado");
        f->Word_Search->setText("BA");
        f->B_PesquisaClick(f->B_Pesquisa);
        Bare busca(host, q, "bench_busca");
        const Par buscar =
            Mede([&] { f->B_PesquisaClick(f->B_Pesquisa); return LeTela(q); }, [&] { return busca.Run(); }, ratio);
        std::printf("search by name prefix \"BA\": %.3f ms, bare prepared LIMIT %.3f ms\n", buscar.lista * 1000,
                    buscar.bare * 1000);
        std::printf("ratio name-prefix search / bare: %.2f (goal <= 1.5)\n", ratio);

        // Memory follows what was scrolled, not the table.
        f->ComboBox2->setCurrentText("Contendo");
        f->Word_Search->setText("");
        f->B_PesquisaClick(f->B_Pesquisa);
        const long inicio = Residente();
        std::printf("resident: %.1f MB before the list, %.1f MB with it open\n", Mb(antes), Mb(aberta));
        int lidas = 1;
        for (int alvo : {10000, 100000}) {
            for (; lidas < alvo && !q.Eof(); ++lidas)
                q.Next();
            const double mais = Mb(Residente() - inicio);
            std::printf("after scrolling %d rows: +%.1f MB (%.0f bytes a row; all %d rows would be about %.0f MB)\n",
                        lidas, mais, mais * 1024 * 1024 / lidas, kEntidades, mais * kEntidades / lidas);
        }
        q.Close();
    }
    LibExit();
    return 0;
}
