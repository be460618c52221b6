// The assignment dialog's "Todos" on the real server: the agent's region
// holds 500, then 1000 eligible customers, each round linking all of them
// (one committed block per link) and removing the links again. Prints the
// median time per link of each size and their ratio (goal: at most 1.3):
// paired rounds, the smaller size first and then the larger.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/Pareadas.h"
#include "frame/Quarion.h"
#include "platform/ui/Forms.h"
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/U_Entidade2_Representante.h"
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "tests/support/TestDatabase.h"

namespace {

using clock_type = std::chrono::steady_clock;
using quarion::test::Exec;

void Dados(int clientes)
{
    Exec("delete from zepra_fin.cliente_representante; delete from zepra_fin.cliente;"
         " delete from zepra_fin.regiao_representante; delete from zepra_fin.regiao_venda;"
         " delete from zepra_fin.representante; delete from zepra_ven.relacionamento_entidade;"
         " delete from zepra_ven.entidade where id_entidade = 700;"
         "insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, ativa)"
         " values (700, 700, 'AGENTE', 'F', '111.444.777-35', 1);"
         "insert into zepra_fin.representante (id_entidade, codigo_representante, tipo_agente) values (700, 700, 'R');"
         "insert into zepra_fin.regiao_venda values (50, 'NORTE', null);"
         "insert into zepra_fin.regiao_representante values (1, 50, 700);"
         "insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, sequencial_regiao_venda)"
         " select n, n, 'CLIENTE ' || n, 50 from generate_series(10001, " + std::to_string(10000 + clientes) + ") n");
}

// Seconds per link of one "Todos" over the region's customers; the agent
// form is open, as the dialog reads the agent from it.
double Rodada(int clientes)
{
    Exec("delete from zepra_fin.cliente_representante");
    std::unique_ptr<TF_Entidade2_Representante_Adiciona_Cliente> d(
        ui::CreateForm<TF_Entidade2_Representante_Adiciona_Cliente>(quarion::Application()));
    d->AtivaCampos();
    const auto inicio = clock_type::now();
    d->B_OKClick(d->B_OK);
    const double s = std::chrono::duration<double>(clock_type::now() - inicio).count();
    if (quarion::test::Scalar("select count(*) from zepra_fin.cliente_representante") != std::to_string(clientes)) {
        std::fprintf(stderr, "the round did not link every customer\n");
        std::exit(1);
    }
    return s / clientes;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Pareadas(argc, argv, "Todos", "link", 500, 1000, [](int clientes) {
        Dados(clientes);
        std::unique_ptr<TF_Entidade2_Detalhe> e(ui::CreateForm<TF_Entidade2_Detalhe>(quarion::Application()));
        F_Entidade2_Detalhe = e.get();
        e->PreparaDetalhe(700, false);
        std::unique_ptr<TF_Entidade2_Representante> a(ui::CreateForm<TF_Entidade2_Representante>(quarion::Application()));
        return Rodada(clientes);
    });
}
