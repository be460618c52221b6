#pragma once
// What the third party form's tests share: the form created as "&Detalhe"
// creates it, on the employee tests' entities and companies, and a stored
// third party row.
#include "tests/registry/FuncionarioTeste.h"

#include "registry/U_Entidade2_Terceiro.h"

namespace teste {

struct TTerceiro {
    TDetalhe detalhe;
    std::unique_ptr<TF_Entidade2_Terceiro> form;
    TF_Entidade2_Terceiro* operator->() const { return form.get(); }
};

// The edit form on the entity and the third party form created as
// "&Detalhe" creates it (not shown).
inline TTerceiro AbreTerceiro(int id = 700)
{
    TTerceiro t{AbreDetalhe(id), nullptr};
    t.form.reset(ui::CreateForm<TF_Entidade2_Terceiro>(quarion::Application()));
    return t;
}

// A third party row of an entity related to kind 10.
inline void Terceiro(int codigo, int entidade, int empresa, const std::string& colunas = "", const std::string& valores = "")
{
    Exec("insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, situacao" +
         colunas + ") values (" + std::to_string(codigo) + ", " + std::to_string(entidade) + ", " +
         std::to_string(empresa) + ", 'TR', 'TERCEIRO " + std::to_string(codigo) + "', 'A'" + valores + ")");
    if (Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = " +
               std::to_string(entidade) + " and id_tipo_entidade = " + std::to_string(kTerceiro)) == "0")
        Tipo(entidade, kTerceiro);
}

} // namespace teste
