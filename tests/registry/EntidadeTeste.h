#pragma once
// What the registry's tests share: the module loaded and attached to the
// binary's own database, a configuration row, the module login's set-up of
// kinds and employee row, postcodes and countries, entities inserted by
// fixture SQL, and the edit form prepared as the list prepares it.
#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

#include <functional>
#include <memory>
#include <string>

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/U_Entidade2.h"
#include "registry/U_Entidade2_Detalhe.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

namespace teste {

using quarion::test::Exec;
using quarion::test::Scalar;

// The kind ids of the template (code + 100).
inline constexpr int kCliente = 101, kAgente = 102, kFornecedor = 103, kTransportadora = 104, kPecuarista = 105,
                     kAssessor = 106, kFuncionario = 107, kCooperado = 109, kTerceiro = 110;

inline db::TDatabase& Banco() { return DataModule_Library->Database1; }

// Chooses the file in an open-file dialog.
inline void EscolheArquivo(QDialog& d, const QString& caminho)
{
    auto& arquivo = static_cast<QFileDialog&>(d);
    arquivo.setDirectory(QFileInfo(caminho).path());
    auto* nome = arquivo.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(nome, nullptr);
    nome->setText(QFileInfo(caminho).fileName());
    static_cast<QDialog&>(arquivo).accept(); // QFileDialog hides it
}

// Types into the edit of the active window, then moves the focus on.
inline void Digita(QWidget& janela, QWidget* edit, const QString& teclas, QWidget* depois)
{
    QApplication::setActiveWindow(&janela);
    edit->setFocus();
    if (auto* l = qobject_cast<QLineEdit*>(edit)) l->selectAll();
    QTest::keyClicks(edit, teclas);
    if (depois) depois->setFocus();
}

// The module loaded once per binary, attached to its database.
inline void CarregaModulo()
{
    quarion::CarregaModulo();
    Exec("delete from zepra.zepra_session");
    DBSync(nullptr, quarion::test::Connect(), nullptr);
}

// The registry's reference rows and a domestic installation's settings.
// Every test starts from these.
inline void DadosBase()
{
    if (Banco().InTransaction()) Banco().Rollback();
    Exec(R"SQL(
        delete from zepra_ven.telefone_entidade;
        delete from zepra_fin.conta_corrente_entidade;
        delete from zepra_ven.entidade_email;
        delete from zepra_ven.relacionamento_entidade;
        delete from zepra_fin.cliente;
        delete from zepra_mat.fornecedor;
        delete from zepra_rh.funcionario;
        delete from zepra_fin.representante;
        delete from zepra_ven.transportadora;
        delete from zepra_pec.assessor_pecuario;
        delete from zepra_pec.pecuarista;
        delete from zepra_coop.cooperado;
        delete from zepra_fro.proprietario;
        delete from zepra_ven.entidade;
        delete from zepra_ven.item_setup_entidade;
        delete from zepra_ven.setup_entidade;
        delete from zepra.preferencia_usuario;
        delete from zepra.config_zepra;
        insert into zepra.config_zepra (codigo_pais_empresa, validar_cnpj_cpf, validar_inscricao_estadual,
               utiliza_webservice_cep, utiliza_telemarketing, obrigatoriedade_telefone, utiliza_controle_cnpj_temp,
               aprovacao_limite_credito, utiliza_folha_pagamento, validar_endereco_cliente)
        values (55, 1, 0, 0, 0, 0, 0, 0, 0, 0);
        update zepra_ven.tipo_entidade set ativado = 1;
        insert into zepra_fis.pais (id_pais, codigo_pais, descricao)
        values (1, 55, 'BRASIL'), (2, 5860, 'PARAGUAI'), (3, 249, 'ESTADOS UNIDOS')
        on conflict (id_pais) do nothing;
        insert into zepra_fin.cidade (id_cidade, codigo, descricao, uf)
        values (3549805, 3549805, 'SÃO JOSÉ DO RIO PRETO', 'SP'), (999, 9990, 'CIDADE SEM CÓDIGO', 'MG')
        on conflict (id_cidade) do nothing;
        insert into zepra_fin.cep (cep, logradouro, bairro, codigo_cidade)
        values ('15015-000', 'RUA BERNARDINO DE CAMPOS', 'CENTRO', 3549805), ('37000-000', 'RUA UM', 'CENTRO', 999)
        on conflict (cep) do nothing;
        insert into zepra_ven.setup_entidade (id_setup_entidade, username, descricao) values (1, 'zepra', 'TUDO');
        insert into zepra_ven.item_setup_entidade (id_item_setup_entidade, id_setup_entidade, id_tipo_entidade,
               permissao_cadastro, permissao_full, altera_cpf_cnpj)
        select id_tipo_entidade, 1, id_tipo_entidade, 1, 0, 1 from zepra_ven.tipo_entidade;
    )SQL");
}

// An entity row with the columns a test needs; the rest stays null.
inline void Entidade(int id, const std::string& nome, const std::string& tipo, const std::string& documento,
                     const std::string& extra_colunas = "", const std::string& extra_valores = "")
{
    Exec("insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, rg_inscricao,"
         " numero_rg, endereco, numero, bairro, cidade, cep, uf, aprovacao, data_cadastro, usuario, ativa" +
         extra_colunas + ") values (" + std::to_string(id) + ", " + std::to_string(id) + ", " +
         rtl::QuotedStr(nome) + ", " + rtl::QuotedStr(tipo) + ", " + rtl::QuotedStr(documento) +
         ", 'ISENTO', '12.345.678-9', 'RUA BERNARDINO DE CAMPOS', '100', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',"
         " '15015-000', 'SP', 'S', '2024-01-10', 'zepra', 1" + extra_valores + ")");
}

inline void Tipo(int idEntidade, int idTipo)
{
    Exec("insert into zepra_ven.relacionamento_entidade (id_relacionamento_entidade, id_entidade, id_tipo_entidade)"
         " values (nextval('zepra_ven.sq_relacionamento_entidade'), " +
         std::to_string(idEntidade) + ", " + std::to_string(idTipo) + ")");
}

// Every kind has its role form in the module: for its lifetime this takes
// one kind's form away, as for a kind without one.
class TSemFormulario {
public:
    explicit TSemFormulario(TTipoEntidade tipo) : tipo_(tipo), registrado_(FormsEntidade().abre[tipo])
    {
        FormsEntidade().abre[tipo] = nullptr;
    }
    ~TSemFormulario() { FormsEntidade().abre[tipo_] = registrado_; }
    TSemFormulario(const TSemFormulario&) = delete;
    TSemFormulario& operator=(const TSemFormulario&) = delete;

private:
    TTipoEntidade tipo_;
    std::function<void()> registrado_;
};

// The edit form as the list creates it; the global reference points at it.
struct TDetalhe {
    std::unique_ptr<TF_Entidade2_Detalhe> form;
    TF_Entidade2_Detalhe* operator->() const { return form.get(); }
    TF_Entidade2_Detalhe& operator*() const { return *form; }
};

inline TDetalhe AbreDetalhe(int id)
{
    TDetalhe d{std::unique_ptr<TF_Entidade2_Detalhe>(ui::CreateForm<TF_Entidade2_Detalhe>(quarion::Application()))};
    F_Entidade2_Detalhe = d.form.get();
    d->PreparaDetalhe(id, id == 0);
    d->situacao = id == 0 ? "N" : "A";
    return d;
}

// A new company entity whose every field passes the chain.
inline void PreencheValida(TF_Entidade2_Detalhe& f)
{
    db::TQuery& e = f.qryEntidade;
    if (e.State() != db::dsEdit && e.State() != db::dsInsert) e.Edit();
    e.FieldByName("TIPO_ENTIDADE").AsString("J");
    e.FieldByName("CPF_CNPJ").AsString("11.222.333/0001-81");
    e.FieldByName("RG_INSCRICAO").AsString("ISENTO");
    e.FieldByName("NOME").AsString("AÇOUGUE SÃO JOÃO LTDA");
    e.FieldByName("ENDERECO").AsString("RUA BERNARDINO DE CAMPOS");
    e.FieldByName("NUMERO").AsString("100");
    e.FieldByName("BAIRRO").AsString("CENTRO");
    e.FieldByName("CIDADE").AsString("SÃO JOSÉ DO RIO PRETO");
    e.FieldByName("CEP").AsString("15015-000");
    e.FieldByName("UF").AsString("SP");
}

// The connection's current company.
inline void Empresa(int codigo)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("select pkg_zepra.set_empresa(" + std::to_string(codigo) + ")");
    q.Open();
}

// Text of a column of one row, seen by the module's own connection (and so
// inside its open transaction).
inline std::string NaTransacao(const std::string& sql)
{
    db::TQuery q("Data_Base");
    q.SQL.Add(sql);
    q.Open();
    return q.IsEmpty() || q.Fields[0].IsNull() ? std::string() : q.Fields[0].AsString();
}

// Runs an action that may end silently; true when it did.
template <class F>
bool Aborta(F&& acao)
{
    try {
        acao();
    } catch (const rtl::EAbort&) {
        return true;
    }
    return false;
}

} // namespace teste
