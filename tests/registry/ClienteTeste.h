#pragma once
// What the customer form's tests share: the base data of a customer (its
// situations, parameters, registration types and entity 600), the forms
// opened as "&Detalhe" opens them, a stored customer row of entity 600 and
// typing into a bound edit.
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "registry/U_Entidade2_Cliente.h"
#include "tests/registry/EntidadeTeste.h"

namespace teste {

class Entidade2Cliente : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Exec(R"SQL(
            delete from zepra_fin.cliente_proprietario;
            delete from zepra_fin.cliente_representante;
            delete from zepra_fin.limite_solicitacao;
            delete from zepra_fin.tipo_cadastro_usuario;
            delete from zepra_fin.tipo_cadastro;
            delete from zepra_fin.situacao_cliente;
            delete from zepra_fin.tipo_cliente;
            delete from zepra_fin.parametros;
            delete from zepra_ven.parametros;
            delete from zepra_ven.janela_entrega;
            delete from zepra_ven.setor_entrega;
            delete from zepra_fis.conta_contabil;
            delete from zepra_ven.tabela_preco;
            delete from zepra_ven.tipo_atendimento_item;
            delete from zepra_pdv.tabela_exportar_ponto_venda;
            delete from zepra_pdv.tabela_exportar;
            delete from zepra_pdv.tabela_base;
            delete from zepra_pdv.parametro_empresa;
            update zepra.config_zepra set calculo_faturamento = 'METODO_A', total_itens_nota = 30,
                   mascara_cnpj = '00\.000\.000\/0000\-00;1;_', mascara_cpf = '000\.000\.000\-00;1;_';
            insert into zepra_fin.situacao_cliente values (1001, 1, 'ATIVO'), (1002, 2, 'BLOQUEADO');
            insert into zepra_fin.parametros (id_parametro, codigo_empresa, percentual_mora_diaria) values (1, 1, 0.33);
            insert into zepra_ven.parametros (codigo_empresa) values (1);
            insert into zepra_fin.tipo_cadastro (id_tipo_cadastro, codigo, descricao, proprietario, agente_venda)
            values (3001, 3, 'ATACADO', 1, 0), (3002, 4, 'VAREJO', 0, 0);
            insert into zepra_fin.tipo_cadastro_usuario values (1, 3002, 'zepra');
        )SQL");
        Empresa(1);
        Entidade(600, "AÇOUGUE SÃO JOÃO LTDA", "J", "11.222.333/0001-81");
        // No error may leave a handler unseen.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what());});
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        F_Entidade2_Cliente = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // A customer row of entity 600 as the registry stores it.
    static void ClienteExistente(const std::string& colunas = "", const std::string& valores = "")
    {
        Tipo(600, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, cep,"
             " cep_cobranca, origem, tipo_troca, especie_pagamento, sequencial_situacao_cliente, data_cadastro" +
             colunas + ") values (600, 600, 'AÇOUGUE SÃO JOÃO LTDA', 'J', '11.222.333/0001-81', '15015-000',"
             " '15015-000', 'C', 'CH', 'CO', 1001, '2024-01-10'" + valores + ")");
    }

    // The edit form on the entity and the customer form created as
    // "&Detalhe" creates it (not shown).
    struct TFormularios {
        TDetalhe detalhe;
        std::unique_ptr<TF_Entidade2_Cliente> cliente;
        TF_Entidade2_Cliente* operator->() const { return cliente.get(); }
    };
    static TFormularios Abre(int id = 600)
    {
        TFormularios f{AbreDetalhe(id), nullptr};
        f.cliente.reset(ui::CreateForm<TF_Entidade2_Cliente>(quarion::Application()));
        return f;
    }

    static void Digita(QWidget& janela, ui::TDBEdit* edit, const QString& teclas, QWidget* depois)
    {
        QApplication::setActiveWindow(&janela);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, teclas);
        if (depois) depois->setFocus();
    }
};

// The tab of a page brought to the front, and those of the tabs it sits in.
inline void MostraPagina(QWidget* pagina)
{
    for (QWidget* w = pagina; w && w->parentWidget(); w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget());
            abas && qobject_cast<QStackedWidget*>(w->parentWidget()))
            abas->setCurrentWidget(w);
}

// A field of the customer row.
inline void Valor(TF_Entidade2_Cliente& f, const char* campo, const rtl::Variant& v)
{
    f.qryCliente.FieldByName(campo).AsVariant(v);
}

} // namespace teste
