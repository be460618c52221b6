// "Include all" of the supplier's supply tab on the real server: a group of
// 100, then 200 materials not supplied yet, each round inserting all of
// them (one committed insert per material) and removing them again. Prints
// the median time per material of each size and their ratio (goal: at most
// 1.3): paired rounds, the smaller size first and then the larger.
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
#include "registry/U_Entidade2_Fornecedor.h"
#include "tests/support/TestDatabase.h"

namespace {

using clock_type = std::chrono::steady_clock;
using quarion::test::Exec;

// Supplier 700 supplying group 9/1, which holds the materials.
void Dados(int materiais)
{
    Exec("delete from zepra_mat.material_fornecedor; delete from zepra_mat.grupo_fornecedor;"
         " delete from zepra_mat.material; delete from zepra_mat.grupo; delete from zepra_mat.familia;"
         " delete from zepra_mat.fornecedor where id_entidade = 700;"
         " delete from zepra_ven.relacionamento_entidade where id_entidade = 700;"
         " delete from zepra_ven.entidade where id_entidade = 700;"
         "insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, ativa)"
         " values (700, 700, 'FORNECEDOR', 'J', '11.222.333/0001-81', 1);"
         "insert into zepra_mat.fornecedor (id_entidade, codigo_fornecedor, razao_social, tipo_pessoa, situacao,"
         " tipo_fornecedor, forma_lancamento, tipo_conta) values (700, 700, 'FORNECEDOR', 'J', 'A', 'M', 'B', 1);"
         "insert into zepra_mat.familia values (9, 'EMBALAGENS');"
         "insert into zepra_mat.grupo values (9, 1, 'CAIXAS', 1);"
         "insert into zepra_mat.grupo_fornecedor values (700, 9, 1);"
         "insert into zepra_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida)"
         " select n, 'MATERIAL ' || n, 9, 1, 'UN' from generate_series(10001, " + std::to_string(10000 + materiais) +
         ") n");
}

// Seconds per material of one "include all" over the group.
double Rodada(TF_Entidade2_Fornecedor& f, int materiais)
{
    Exec("delete from zepra_mat.material_fornecedor");
    f.AbreMateriais();
    db::TQuery& m = f.Q_ExisteMaterial;
    m.Close();
    for (const char* c : {"CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_FORNECEDOR"})
        m.ParamByName(c).AsInteger(f.qryGrupoFornecedor.FieldByName(c).AsInteger());
    m.Open();
    const auto inicio = clock_type::now();
    f.IncluiTodosMateriais();
    const double s = std::chrono::duration<double>(clock_type::now() - inicio).count();
    if (quarion::test::Scalar("select count(*) from zepra_mat.material_fornecedor") != std::to_string(materiais) ||
        f.qryFornecimento.RecordCount() != materiais) {
        std::fprintf(stderr, "the round did not include every material\n");
        std::exit(1);
    }
    return s / materiais;
}

} // namespace

int main(int argc, char** argv)
{
    return bench::Pareadas(argc, argv, "include all", "material", 100, 200, [](int materiais) {
        Dados(materiais);
        std::unique_ptr<TF_Entidade2_Detalhe> e(ui::CreateForm<TF_Entidade2_Detalhe>(quarion::Application()));
        F_Entidade2_Detalhe = e.get();
        e->PreparaDetalhe(700, false);
        std::unique_ptr<TF_Entidade2_Fornecedor> f(ui::CreateForm<TF_Entidade2_Fornecedor>(quarion::Application()));
        return Rodada(*f, materiais);
    });
}
