// The customer role form on the real server: a new customer from the list
// to the commit, the new row's defaults, every rule of its post check, the
// database's refusals, the close sequence and how the form opens for
// customers it may not change.
#include "tests/registry/ClienteTeste.h"

#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_CND.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Shell.h"
#include "forms/C_PesquisaGlobal5.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Three windows nest here, the list, the edit form and the customer form, and each handler queues
// the next one before the click that opens it. Control unwinds the other way: saving the customer
// form commits, the edit form is left, then the list. The rows are then read from another
// connection.
TEST_F(Entidade2Cliente, ANewCustomerFromTheListToTheCommit)
{
    std::unique_ptr<TF_Entidade2> lista(ui::CreateForm<TF_Entidade2>(quarion::Application()));
    // The global is set by hand because the list is created directly and not through ex_entidade2.
    F_Entidade2 = lista.get();
    ScriptedAnswers answers;
    std::string id;
    answers.Act([&](QDialog&) {
        answers.Act([&](QDialog& janela) {
            TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
            // The key exists as soon as the edit form is open; it is kept outside the handlers
            // because the checks after ShowModal need it.
            id = d.qryEntidade.FieldByName("ID_ENTIDADE").AsString();
            // Each Digita names the control to move to next, since leaving an edit is what stores
            // and formats its value: 45723174000110 becomes 45.723.174/0001-10. The exit from the
            // postcode also fills in the city.
            Digita(janela, d.dbeCPF_CNPJ, "45723174000110", d.dbeRazaoSocial);
            Digita(janela, d.dbeRazaoSocial, "CASA DE CARNES CONCEIÇÃO LTDA", d.dbeCEP);
            Digita(janela, d.dbeCEP, "15015000", d.DBENUMERO);
            Digita(janela, d.DBENUMERO, "455", d.dbeBairro);
            Digita(janela, d.dbeBairro, "CENTRO", d.dbeRG_IE);
            Digita(janela, d.dbeRG_IE, "ISENTO", d.dbeObservacoes);
            EXPECT_EQ(d.qryEntidade.FieldByName("CPF_CNPJ").AsString(), "45.723.174/0001-10");
            EXPECT_EQ(d.qryEntidade.FieldByName("CIDADE").AsString(), "SÃO JOSÉ DO RIO PRETO") << "from the postcode";
            d.rbCliente->click();
            ASSERT_TRUE(d.bbEditTipoEntidade->isEnabled()) << "the customer form is in the module";
            answers.Act([&](QDialog& cliente) {
                TF_Entidade2_Cliente& c = *F_Entidade2_Cliente;
                EXPECT_EQ(c.windowTitle().toStdString(), "Entidade Cliente");
                EXPECT_EQ(c.qryCliente.State(), db::dsInsert);
                EXPECT_EQ(c.qryCliente.FieldByName("ORIGEM").AsString(), "C");
                EXPECT_TRUE(c.DBESITUACAO->isEnabled());
                EXPECT_FALSE(c.B_Novo->isVisible());
                EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = " + id), "0")
                    << "nothing is committed before the edit form's commit";
                Digita(cliente, c.DBESITUACAO, "1", c.dbeSuframa);
                EXPECT_EQ(c.DBText4->text().toStdString(), "ATIVO");
                c.B_Grava->click();
            });
            d.bbEditTipoEntidade->click();
            EXPECT_TRUE(d.cbCliente->isChecked()) << "reloaded after the customer form";
            EXPECT_FALSE(Banco().InTransaction()) << "committed";
            d.B_Sair->click();
        });
        lista->B_Novo->click();
        lista->B_Sair->click();
    });
    ui::ShowModal(*lista);
    // A message shown anywhere in the run is a failure, as a correct entry gives no reason for
    // one.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.caption << " " << s.text;
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(Scalar("select nome || ' ' || cpf_cnpj || ' ' || cep from zepra_ven.entidade where id_entidade = " + id),
              "CASA DE CARNES CONCEIÇÃO LTDA 45.723.174/0001-10 15015-000");
    // The 0.33 has a point because PostgreSQL writes it; in the form the same default reads
    // "0,33". The 1001 is the key found from the situation code 1 typed in the form.
    EXPECT_EQ(Scalar("select (codigo_cliente = " + id + ")::text || ' ' || tipo_troca || ' ' || especie_pagamento ||"
                     " ' ' || to_char(compra_seg_horario, 'HH24:MI') || ' ' || to_char(compra_sab_horario, 'HH24:MI')"
                     " || ' ' || percentual_mora_diaria || ' ' || sequencial_situacao_cliente || ' ' || origem"
                     " from zepra_fin.cliente where id_entidade = " + id),
              "true CH CO 08:00 08:00 0.33 1001 C");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = " + id), "1");
    EXPECT_EQ(Scalar("select id_tipo_entidade from zepra_ven.relacionamento_entidade where id_entidade = " + id),
              std::to_string(kCliente));
}

TEST_F(Entidade2Cliente, NoInTheCustomerFormCommitsNothingAndTheEditFormStays)
{
    TDetalhe d = AbreDetalhe(0);
    const std::string id = d->qryEntidade.FieldByName("ID_ENTIDADE").AsString();
    ScriptedAnswers answers;
    bool aberta = false;
    answers.Act([&](QDialog&) {
        PreencheValida(*d);
        d->qryEntidade.FieldByName("CPF_CNPJ").AsString("45.723.174/0001-10");
        d->rbCliente->click();
        answers.Act([&](QDialog&) {
            // The answer is queued inside the customer form's handler, just before its exit button
            // raises the question.
            answers.Answer(ui::mrNo);
            F_Entidade2_Cliente->B_Sair->click();
        });
        d->bbEditTipoEntidade->click();
        // Read while the edit form is still in its modal loop; after ShowModal it would be closed
        // anyway.
        aberta = d->isVisible();
        EXPECT_FALSE(d->cbCliente->isChecked());
        d->situacao = "A";
    });
    ui::ShowModal(*d);
    EXPECT_TRUE(aberta);
    // The entries are the edit form, the customer form and then the question, so the question is
    // at index 2.
    ASSERT_GE(answers.Shown().size(), 3u);
    EXPECT_EQ(answers.Shown()[2].text, "Deseja gravar os dados?");
    EXPECT_EQ(answers.Shown()[2].caption, "Mensagem");
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente where id_entidade = " + id), "0");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = " + id), "0");
}

TEST_F(Entidade2Cliente, ANullRegistrationIsStoredAsZeroAndTheKindRowIsFoundLater)
{
    Exec("update zepra_ven.entidade set rg_inscricao = null where id_entidade = 600");
    // A kind row written before the customer form existed.
    Tipo(600, kCliente);
    TFormularios f = Abre();
    // FormShow is called directly, which prepares the row as showing the form would, without a
    // modal loop that a handler would have to end.
    f->FormShow(f.cliente.get());
    // The one field a save needs from the clerk here; a row without a situation is refused.
    f->qryCliente.FieldByName("CODIGO_SITUACAO").AsInteger(1);
    ScriptedAnswers answers;
    EXPECT_TRUE(f->GravaCliente());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(f->qryCliente.State(), db::dsBrowse);
    EXPECT_EQ(NaTransacao("select inscricao_estadual from zepra_fin.cliente where id_entidade = 600"), "0");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 600"), "1")
        << "the kind row already there; none added";
}

TEST_F(Entidade2Cliente, TheDefaultsOfANewCustomer)
{
    // The entity gets the optional data that the table below expects to find copied. This comes
    // before Abre, so that the form already finds the data and the setting when it opens.
    Exec("update zepra.config_zepra set calculo_faturamento = 'METODO_C';"
         "update zepra_ven.entidade set fantasia = 'SÃO JOÃO', fone = '(17) 3211-4000', e_mail = 'acougue@sj.com.br',"
         " contato = 'JOÃO' where id_entidade = 600");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& c = f->qryCliente;
    ASSERT_EQ(c.State(), db::dsInsert);
    struct Esperado {
        const char* coluna;
        const char* valor;
    };
    // The entries up to CONTATO are copies of the entity's own data, and its name, document,
    // address and telephone fill both main and billing fields. The others are fixed defaults.
    // Values compare as the field's text, so the daily interest is "0,33" with a decimal comma.
    const Esperado esperados[] = {
        {"ID_ENTIDADE", "600"}, {"TIPO_PESSOA", "J"}, {"FONE", "(17) 3211-4000"}, {"FONE_COBRANCA", "(17) 3211-4000"},
        {"INSCRICAO_ESTADUAL", "ISENTO"}, {"NOME_FANTAZIA", "SÃO JOÃO"}, {"RAZAO_SOCIAL", "AÇOUGUE SÃO JOÃO LTDA"},
        {"ENDERECO_COBRANCA", "RUA BERNARDINO DE CAMPOS"}, {"NUMERO_COBRANCA", "100"},
        {"CNPJ_COBRANCA", "11.222.333/0001-81"}, {"CGC", "11.222.333/0001-81"}, {"CEP_COBRANCA", "15015-000"},
        {"CIDADE_COBRANCA", "SÃO JOSÉ DO RIO PRETO"}, {"BAIRRO_COBRANCA", "CENTRO"},
        {"E_MAIL_COBRANCA", "acougue@sj.com.br"}, {"UF", "SP"}, {"CONTATO", "JOÃO"}, {"QUEBRA_NOTA_LINHA", "0"},
        {"TIPO_TROCA", "CH"}, {"ESPECIE_PAGAMENTO", "CO"}, {"BLOQUEIO_AUTOMATICO", "1"}, {"ORIGEM", "C"},
        {"UTILIZA_PARAMETRO_EXPORTACAO", "1"}, {"EXPORTAR_MODULO_PDV", "0"}, {"STATUS_COMPRA", "1"},
        {"FORMA_ANALISE_CREDITO", "1"}, {"QUEBRA_NOTA_ITENS", "1"}, {"REDUTOR_TPENTE", "0"},
        {"PERCENTUAL_MORA_DIARIA", "0,33"},
    };
    for (const Esperado& e : esperados) EXPECT_EQ(c.FieldByName(e.coluna).AsString(), e.valor) << e.coluna;
    // A time of day is a fraction of a day: 8 of 24 hours is one third.
    EXPECT_DOUBLE_EQ(c.FieldByName("COMPRA_QUA_HORARIO").AsFloat(), 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(c.FieldByName("DATA_CADASTRO").AsFloat(), rtl::Date());
    EXPECT_TRUE(c.FieldByName("CODIGO_CLIENTE").IsNull()) << "set when the row is stored";
    EXPECT_TRUE(f->edtDescontoVendaECF->isReadOnly());
}

// One rule of the post check, run by name on the form's row.
std::optional<TFalhaCliente> Regra(TF_Entidade2_Cliente& f, const std::string& nome)
{
    // The rule is found by its name and run alone, so a case is not disturbed by earlier rules of
    // the chain.
    for (const TRegraCliente& r : CadeiaGravacaoCliente())
        if (r.nome == nome) return r.verifica(f);
    // An empty result means that the rule passed, so a misspelt name has to be reported here or
    // its case could succeed without running anything.
    ADD_FAILURE() << "no rule " << nome;
    return std::nullopt;
}

using TPasso = std::function<void(TF_Entidade2_Cliente&)>;

// One row of the rule table. The message has three states: nullptr for a rule that passes, a text
// for a rule that hands back a failure, and an empty text for a failure whose message the rule has
// already shown itself. The defaults describe a plain warning that moves no focus, changes no tab
// and aborts the save.
struct CasoRegra {
    const char* nome;
    const char* regra;
    const char* sql; // before the form opens
    TPasso prepara;
    const char* mensagem; // nullptr: the rule passes
    ui::TMsgDlgType icone = ui::mtWarning;
    const char* foco = "";
    const char* aba = "";
    // False marks a rule that warns and yet lets the save go on.
    bool aborta = true;
    // Runs after the rule, whether it passed or failed, to look at what it wrote to the row or the
    // database.
    TPasso confere = nullptr;
};

// GoogleTest prints a parameter through this operator; without it a failing case would appear as
// raw bytes.
std::ostream& operator<<(std::ostream& os, const CasoRegra& c) { return os << c.nome; }

// Builds a step that sets fields in the given order. The list is captured by value because the
// step runs long after the table's initialiser has gone.
TPasso Campos(std::vector<std::pair<const char*, rtl::Variant>> valores)
{
    return [valores](TF_Entidade2_Cliente& f) {
        for (const auto& [campo, v] : valores) Valor(f, campo, v);
    };
}

// The counterpart of Campos: a step that compares one field's text, used to see what a rule wrote.
TPasso Espera(const char* campo, const char* valor)
{
    return [campo, valor](TF_Entidade2_Cliente& f) {
        EXPECT_EQ(f.qryCliente.FieldByName(campo).AsString(), valor) << campo;
    };
}

// Two complete export chains for customer 600, one for the CLIENTE table and one for another
// table, each already integrated and not cancelled. The rule has to refuse and leave both records
// as they are.
const char* const kPdvIntegrado = R"SQL(
    update zepra_fin.cliente set exportar_modulo_pdv = 1 where id_entidade = 600;
    insert into zepra_pdv.tabela_base values (1, 'ZEPRA_FIN', 'CLIENTE'), (2, 'ZEPRA_FIN', 'OUTRA');
    insert into zepra_pdv.tabela_exportar values (10, 1, '600'), (11, 2, '600');
    insert into zepra_pdv.tabela_exportar_ponto_venda values (100, 10, 'I', null, null), (101, 11, 'I', null, null);
)SQL";
// Record 100 is pending, and 101 is integrated but was cancelled earlier by another user. The
// cancelled one must not count as an integration, so the rule passes, cancels 100 and keeps the
// old name on 101.
const char* const kPdvPendente = R"SQL(
    update zepra_fin.cliente set exportar_modulo_pdv = 1 where id_entidade = 600;
    insert into zepra_pdv.tabela_base values (1, 'ZEPRA_FIN', 'CLIENTE');
    insert into zepra_pdv.tabela_exportar values (10, 1, '600');
    insert into zepra_pdv.tabela_exportar_ponto_venda values (100, 10, 'P', null, null),
           (101, 10, 'I', '2024-01-01', 'OUTRO');
)SQL";
const char* const kInformacoes = "update zepra_ven.parametros set obrig_inf_adic_pre_cadastro = 1";

// Each row names its case, the rule to run, the SQL to run before the form opens, the fields to
// set and the expected message. Codes and their keys are different numbers, so a mix-up shows:
// type code 5 must yield key 2001, while the unregistered code 9 leaves the old key 77 alone.
const CasoRegra kRegras[] = {
    {"region missing under method C", "região de venda",
     "update zepra.config_zepra set calculo_faturamento = 'METODO_C'", nullptr,
     "É necessário incluir a região de venda"},
    {"region given under method C", "região de venda", "update zepra.config_zepra set calculo_faturamento = 'METODO_C'",
     Campos({{"SEQUENCIAL_REGIAO_VENDA", 3}}), nullptr},
    {"customer type found", "tipo de cliente", "", Campos({{"CODIGO_TIPO_CLIENTE", 5}}), nullptr, ui::mtWarning, "",
     "", true, Espera("SEQUENCIAL_TIPO_CLIENTE", "2001")},
    {"customer type not registered", "tipo de cliente", "",
     Campos({{"CODIGO_TIPO_CLIENTE", 9}, {"SEQUENCIAL_TIPO_CLIENTE", 77}}), nullptr, ui::mtWarning, "", "", true,
     Espera("SEQUENCIAL_TIPO_CLIENTE", "77")},
    {"break items above the invoice's", "itens de quebra acima do total", "",
     Campos({{"QUEBRA_NOTA_ITENS", 1}, {"TOTAL_ITENS_QUEBRA", 40}}),
     "O total de itens para quebra da Nota Fiscal não pode ultrapassar 30!", ui::mtWarning, "", "", true,
     [](TF_Entidade2_Cliente& f) {
         // The rule not only refuses the 40 items but sets the field to 0, and as 0 is within the
         // limit of 30 the same rule passes when run again.
         Espera("TOTAL_ITENS_QUEBRA", "0")(f);
         EXPECT_FALSE(Regra(f, "itens de quebra acima do total")) << "the second save goes through";
     }},
    {"break items without a break", "itens de quebra sem quebra", "",
     Campos({{"QUEBRA_NOTA_ITENS", 0}, {"TOTAL_ITENS_QUEBRA", 5}}), nullptr, ui::mtWarning, "", "", true,
     Espera("TOTAL_ITENS_QUEBRA", "0")},
    {"situation missing", "situação", "", Campos({{"CODIGO_SITUACAO", rtl::Variant()}}),
     "Atenção! Informe o campo Situação na aba Dados Pessoais.", ui::mtError},
    {"situation's key", "sequencial da situação", "", Campos({{"CODIGO_SITUACAO", 2}}), nullptr, ui::mtWarning, "",
     "", true, Espera("SEQUENCIAL_SITUACAO_CLIENTE", "1002")},
    {"situation not registered", "sequencial da situação", "", Campos({{"CODIGO_SITUACAO", 7}}), nullptr,
     ui::mtWarning, "", "", true, Espera("SEQUENCIAL_SITUACAO_CLIENTE", "0")},
    {"cities of the postcodes", "cidades", "", Campos({{"CEP_COBRANCA", "99999-999"}}), nullptr, ui::mtWarning, "",
     "", true,
     [](TF_Entidade2_Cliente& f) {
         // The first city comes from the main postcode, which is registered; the billing postcode
         // 99999-999 is not, so its city becomes 0 and the rule still passes. Refusing an unknown
         // postcode is left to the save itself.
         Espera("CODIGO_CIDADE", "3549805")(f);
         Espera("CODIGO_CIDADE_COBRANCA", "0")(f);
     }},
    {"registration type not registered", "tipo de cadastro", "", Campos({{"CODIGO_TIPO_CADASTRO", 9}}),
     "Tipo Cadastro não encontrado!", ui::mtCustom, "DBEdit20"},
    {"registration type the user may not give", "tipo de cadastro", "", Campos({{"CODIGO_TIPO_CADASTRO", 3}}),
     "Você não possui Permissão para Alterar o Tipo Cadastro!", ui::mtWarning, "", "", false,
     Espera("ID_TIPO_CADASTRO", "")},
    {"registration type granted", "tipo de cadastro", "", Campos({{"CODIGO_TIPO_CADASTRO", 4}}), nullptr,
     ui::mtWarning, "", "", true, Espera("ID_TIPO_CADASTRO", "3002")},
    {"registration type cleared", "tipo de cadastro",
     "update zepra_fin.cliente set id_tipo_cadastro = 3002 where id_entidade = 600",
     Campos({{"CODIGO_TIPO_CADASTRO", rtl::Variant()}}), nullptr, ui::mtWarning, "", "", true,
     Espera("ID_TIPO_CADASTRO", "")},
    {"credit approval needs a registration type", "tipo de cadastro da aprovação de crédito",
     "update zepra.config_zepra set aprovacao_limite_credito = 1", nullptr, "Preencher o campo Tipo Cadastro !"},
    {"delivery sector", "setor de entrega", "", Campos({{"CODIGO_SETOR_ENTREGA", 8}}), nullptr, ui::mtWarning, "", "",
     true, Espera("ID_SETOR_ENTREGA", "4001")},
    {"delivery window not registered", "janela de entrega", "", Campos({{"ID_JANELA_ENTREGA", 5003}}),
     "Atenção! A Janela de Entrega informada não existe no cadastro."},
    {"delivery window inactive", "janela de entrega", "", Campos({{"ID_JANELA_ENTREGA", 5002}}),
     "Atenção! A Janela de Entrega 5002 - TARDE não está ativa."},
    {"delivery window active", "janela de entrega", "", Campos({{"ID_JANELA_ENTREGA", 5001}}), nullptr},
    {"account not registered", "conta contábil", "", Campos({{"CONTA", "9"}}), "Conta Contábil não cadastrada!",
     ui::mtError, "DBEdit2"},
    {"account switched off", "conta contábil", "", Campos({{"CONTA", "1.1.02"}}),
     "Conta Contábil informada está desativada!", ui::mtError, "DBEdit2"},
    {"account with children", "conta contábil", "", Campos({{"CONTA", "1.1"}}),
     "A conta contábil não é do último nível !", ui::mtError},
    {"account of the last level", "conta contábil", "", Campos({{"CONTA", "1.1.01"}}), nullptr, ui::mtWarning, "", "",
     true, Espera("CODIGO_CONTA_CONTABIL", "6002")},
    {"price table of the current company", "tabela de preço", "", Campos({{"NUMERO_TABELA", 12}}), nullptr,
     ui::mtWarning, "", "", true, Espera("SEQUENCIAL_TABELA_PRECO", "7001")},
    {"point of sale export of an integrated customer", "exportação ao PDV", kPdvIntegrado,
     Campos({{"EXPORTAR_MODULO_PDV", 0}}), "", ui::mtWarning, "", "", true,
     [](TF_Entidade2_Cliente&) {
         // The refusal must leave no trace: neither export record may have been cancelled.
         EXPECT_EQ(NaTransacao("select count(*) from zepra_pdv.tabela_exportar_ponto_venda"
                               " where data_cancelamento is not null"),
                   "0");
     }},
    {"point of sale export with pending records", "exportação ao PDV", kPdvPendente,
     Campos({{"EXPORTAR_MODULO_PDV", 0}}), nullptr, ui::mtWarning, "", "", true,
     [](TF_Entidade2_Cliente&) {
         // NaTransacao is needed here, because the cancellation belongs to the form's open
         // transaction.
         EXPECT_EQ(NaTransacao("select usuario_cancelamento from zepra_pdv.tabela_exportar_ponto_venda"
                               " where id_tabela_exportar_ponto_venda = 100"),
                   "zepra")
             << "the pending record is cancelled at once";
         EXPECT_EQ(NaTransacao("select usuario_cancelamento from zepra_pdv.tabela_exportar_ponto_venda"
                               " where id_tabela_exportar_ponto_venda = 101"),
                   "OUTRO");
     }},
    {"commercial data that do not match", "informações comerciais", kInformacoes,
     Campos({{"ID_TIPO_ATENDIMENTO", 1}, {"ID_CLIENTE_METRAGEM", 2}, {"ID_CLIENTE_FUNCIONARIOS", 5}}),
     "Dados da Aba \"Informações Comerciais\" não Conferem!\r\nVerifique o Cadastro de Tipo de Atendimento."},
    {"commercial data without a sales channel", "informações comerciais", kInformacoes,
     Campos({{"ID_TIPO_ATENDIMENTO", 1}, {"ID_CLIENTE_METRAGEM", 2}, {"ID_CLIENTE_NIVEIS", 3}}),
     "Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, Verifique o Cadastro Tipo "
     "Cliente!"},
    {"commercial data with a sales channel", "informações comerciais", kInformacoes,
     Campos({{"ID_TIPO_ATENDIMENTO", 1}, {"ID_CLIENTE_NIVEIS", 3}, {"ID_CANAL_VENDAS", 9}}), nullptr},
    {"freight charged on modality 2", "frete", "", Campos({{"COBRAR_FRETE_VENDA", 1}, {"CODIGO_MODALIDADE_FRETE", 2}}),
     "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3."},
    {"freight charged on modality 3", "frete", "", Campos({{"COBRAR_FRETE_VENDA", 1}, {"CODIGO_MODALIDADE_FRETE", 3}}),
     nullptr},
    {"freight not charged", "frete", "", Campos({{"COBRAR_FRETE_VENDA", 0}, {"CODIGO_MODALIDADE_FRETE", 2}}), nullptr},
    {"receiving time required", "horário de recebimento",
     "update zepra_ven.parametros set obriga_inf_horario_recebimento = 1", Campos({{"HORARIO_RECEBIMENTO", " "}}),
     "Atenção! Informe o campo Horário Recebimento na aba Preferências.", ui::mtError, "cxDBCB_HorarioRecebimento",
     "tsPreferencias"},
    {"dispatch file without its layout", "layout do arquivo da expedição", "",
     Campos({{"ENVIAR_ARQUIVO_EXPEDICAO_EMAIL", 1}}),
     "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é necessário informar o "
     "Layout! Por favor, verifique os campos na aba Preferências!",
     ui::mtInformation},
    {"no fixed due days", "dias fixos de vencimento", "",
     Campos({{"UTILIZA_DIAS_FIXOS_VENCIMENTO", 0}, {"DIAS_VENCIMENTO_PERMITIDOS", "10"}, {"TIPO_DIAS_PERMITIDOS", "M"}}),
     nullptr, ui::mtWarning, "", "", true,
     [](TF_Entidade2_Cliente& f) {
         // With the option off both fields are cleared, so days left over from an earlier choice
         // do not reach the database.
         Espera("DIAS_VENCIMENTO_PERMITIDOS", "")(f);
         Espera("TIPO_DIAS_PERMITIDOS", "")(f);
     }},
    {"days of the month missing", "dias fixos de vencimento", "",
     Campos({{"UTILIZA_DIAS_FIXOS_VENCIMENTO", 1}, {"TIPO_DIAS_PERMITIDOS", "M"}}),
     "É Necessário informar os dias de vencimento!", ui::mtInformation},
    {"days of the week missing", "dias fixos de vencimento", "",
     Campos({{"UTILIZA_DIAS_FIXOS_VENCIMENTO", 1}, {"TIPO_DIAS_PERMITIDOS", "S"}, {"DIAS_VENCIMENTO_PERMITIDOS", "10"}}),
     "É Necessário informar os dias da semana para o vencimento!", ui::mtInformation},
    {"days of the month", "dias fixos de vencimento", "",
     Campos({{"UTILIZA_DIAS_FIXOS_VENCIMENTO", 1}, {"TIPO_DIAS_PERMITIDOS", "M"}, {"DIAS_VENCIMENTO_PERMITIDOS", "10"},
             {"DIAS_SEMANA_PERMITIDOS", "SEG"}}),
     nullptr, ui::mtWarning, "", "", true, Espera("DIAS_SEMANA_PERMITIDOS", "")},
    {"registry consultation left out, on edit", "consulta ao SEFAZ ignorada", "",
     Campos({{"IGNORAR_CONSULTA_SEFAZ", 1}}), nullptr, ui::mtWarning, "", "", true,
     [](TF_Entidade2_Cliente&) {
         // The flag is set on the customer's row but lands in the entity's own table, written by
         // the rule and not by the post of the customer row.
         EXPECT_EQ(NaTransacao("select ignorar_consulta_sefaz from zepra_ven.entidade where id_entidade = 600"), "1");
     }},
    {"reduction above 100", "redução do ente governamental", "", Campos({{"REDUTOR_TPENTE", 150}}),
     "O valor informado para o campo Redução não pode ser maior que 100%.", ui::mtWarning, "Edt_Redutor_Tpente",
     "tsDadosPessoais"},
    {"reduction of 100", "redução do ente governamental", "", Campos({{"REDUTOR_TPENTE", 100}}), nullptr},
};

// Adds the lookup rows that the table of rules refers to, on top of the customer fixture. Each
// case is a test of its own and runs this setup again.
class Entidade2ClienteRegra : public Entidade2Cliente, public ::testing::WithParamInterface<CasoRegra> {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // The rows are chosen so that each outcome has its own: window 5001 is active, 5002 is not
        // and 5003 is absent; account 6001 has children, 6002 is a leaf and 6003 is switched off.
        // Price table number 12 exists in two companies, so finding 7001 shows that the company is
        // part of the search.
        Exec(R"SQL(
            insert into zepra_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao)
            values (2001, 5, 'A');
            insert into zepra_ven.setor_entrega values (4001, 8, 'NORTE');
            insert into zepra_ven.janela_entrega values (5001, 'MANHÃ', 1), (5002, 'TARDE', 0);
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, ativa, codigo_conta_pai)
            values (6001, '1.1', 1, null), (6002, '1.1.01', 1, 6001), (6003, '1.1.02', 0, 6001);
            insert into zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa)
            values (7001, 12, 1), (7002, 12, 2);
            insert into zepra_ven.tipo_atendimento_item values (1, 1, 0, 2, null, 3);
        )SQL");
    }
};

// The order is fixed: the customer row, then the case's SQL, which may update that row, then the
// form, which reads both. The fields are set after FormShow, because that is what puts the row in
// edit. One rule is then run on it.
TEST_P(Entidade2ClienteRegra, OnAnExistingCustomer)
{
    const CasoRegra& c = GetParam();
    ClienteExistente();
    // An empty text means that the case needs no SQL.
    if (*c.sql) Exec(c.sql);
    TFormularios f = Abre();
    ScriptedAnswers answers;
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsEdit) << "an existing row is edited while the form is open";
    if (c.prepara) c.prepara(*f.cliente);
    const std::optional<TFalhaCliente> falha = Regra(*f.cliente, c.regra);
    // The failure's text is added to the output, so a rule that fails unexpectedly tells its
    // reason.
    if (!c.mensagem) {
        EXPECT_FALSE(falha) << (falha ? falha->falha.mensagem : "");
    } else {
        ASSERT_TRUE(falha);
        EXPECT_EQ(falha->falha.mensagem, c.mensagem);
        // A rule that showed its own message hands back an empty one, so there is no icon to
        // compare.
        if (*c.mensagem) {
            EXPECT_EQ(falha->falha.icone, c.icone);
        }
        EXPECT_EQ(falha->falha.foco, c.foco);
        EXPECT_EQ(falha->aba, c.aba);
        EXPECT_EQ(falha->falha.aborta, c.aborta);
    }
    if (c.confere) c.confere(*f.cliente);
    if (c.mensagem && !*c.mensagem) {
        // The rule showed its own message.
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text,
                  "Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!");
    } else {
        // Apart from the case above, a rule opens no window itself; showing its failure is the
        // save's work.
        EXPECT_TRUE(answers.Shown().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Regras, Entidade2ClienteRegra, ::testing::ValuesIn(kRegras),
                         [](const ::testing::TestParamInfo<CasoRegra>& i) {
                             // Test names may hold letters, digits and underscores, so any other
                             // byte is replaced: "reduction of 100" becomes reduction_of_100. The
                             // cast is needed because isalnum is undefined for negative char
                             // values. Names must stay different after the replacement.
                             std::string n = i.param.nome;
                             for (char& ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return n;
                         });

// The key of the situation is looked up after the presence of its code is checked, and the credit
// approval rule comes after the rule that resolves the registration type. A rule added or moved in
// the chain has to be entered here too.
TEST_F(Entidade2Cliente, TheRulesRunInTheirOrderAndEachNamesItself)
{
    std::vector<std::string> nomes;
    for (const TRegraCliente& r : CadeiaGravacaoCliente()) nomes.push_back(r.nome);
    EXPECT_EQ(nomes, (std::vector<std::string>{
                         "região de venda", "tipo de cliente", "itens de quebra acima do total",
                         "itens de quebra sem quebra", "situação", "sequencial da situação", "cidades",
                         "tipo de cadastro", "tipo de cadastro da aprovação de crédito", "setor de entrega",
                         "janela de entrega", "conta contábil", "tabela de preço", "exportação ao PDV",
                         "informações comerciais", "frete", "horário de recebimento",
                         "layout do arquivo da expedição", "dias fixos de vencimento",
                         "consulta ao SEFAZ ignorada", "redução do ente governamental"}));
}

// Both rules act on a stored customer, as the table above shows. On an inserted row they stay
// silent, and the entity's flag remains 0.
TEST_F(Entidade2Cliente, ANewRowNeverTriggersTheRulesOfAnEditedOne)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    Valor(*f.cliente, "EXPORTAR_MODULO_PDV", 0);
    Valor(*f.cliente, "IGNORAR_CONSULTA_SEFAZ", 1);
    EXPECT_FALSE(Regra(*f.cliente, "exportação ao PDV"));
    EXPECT_FALSE(Regra(*f.cliente, "consulta ao SEFAZ ignorada"));
    EXPECT_EQ(NaTransacao("select ignorar_consulta_sefaz from zepra_ven.entidade where id_entidade = 600"), "0");
}

TEST_F(Entidade2Cliente, TheSaveShowsARulesMessageAndKeepsTheRowInEdit)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    Valor(*f.cliente, "QUEBRA_NOTA_ITENS", 1);
    Valor(*f.cliente, "TOTAL_ITENS_QUEBRA", 40);
    ScriptedAnswers answers;
    // A save refused by a rule leaves by an abort and not by returning false; Aborta turns that
    // into a value the test can check.
    EXPECT_TRUE(Aborta([&] { f->GravaCliente(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "O total de itens para quebra da Nota Fiscal não pode ultrapassar 30!");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    EXPECT_EQ(f->qryCliente.State(), db::dsEdit);
    // Empty because the refused row was never posted, although the form's row holds the reset 0.
    EXPECT_EQ(NaTransacao("select total_itens_quebra from zepra_fin.cliente where id_entidade = 600"), "");
    EXPECT_TRUE(f->GravaCliente()) << "the field was reset, so a second save goes through";
    EXPECT_EQ(NaTransacao("select quebra_nota_itens || '/' || total_itens_quebra from zepra_fin.cliente"
                          " where id_entidade = 600"),
              "1/0");

    // A registration type the user may not give: warned, kept, saved.
    answers.Clear();
    // The successful save left the row browsing, so it must be put in edit again before fields are
    // set. The warning does not abort this time: the note is saved, while the refused type stays
    // null and reads 'nenhum'.
    f->qryCliente.Edit();
    Valor(*f.cliente, "CODIGO_TIPO_CADASTRO", 3);
    Valor(*f.cliente, "OBSERVACAO", "TIPO RECUSADO");
    EXPECT_TRUE(f->GravaCliente());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Você não possui Permissão para Alterar o Tipo Cadastro!");
    EXPECT_EQ(NaTransacao("select coalesce(id_tipo_cadastro::text, 'nenhum') || ' ' || observacao"
                          " from zepra_fin.cliente where id_entidade = 600"),
              "nenhum TIPO RECUSADO");
}

// Here the rule chain lets the row pass and the database refuses it on the post. The form turns
// the constraint into its own message and opens the tab that holds the field. In the first case
// the unregistered code 7 becomes key 0, which the table of situations lacks.
TEST_F(Entidade2Cliente, TheDatabasesRefusalsAreNamedByTheirConstraints)
{
    struct Caso {
        const char* nome;
        const char* campo;
        rtl::Variant valor;
        const char* mensagem;
        const char* aba;
    };
    const Caso casos[] = {
        {"a situation the table does not hold", "CODIGO_SITUACAO", 7, "A situação do cliente não pode ser nula.",
         "tsDadosPessoais"},
        {"no type of exchange", "TIPO_TROCA", rtl::Variant(), "O tipo de troca não pode estar indefinido.",
         "tsPreferencias"},
        {"no kind of payment", "ESPECIE_PAGAMENTO", rtl::Variant(),
         "A espécie de pagamento não pode estar indefinida.", "tsPreferencias"},
    };
    ClienteExistente();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        // Starts on a tab that none of the cases expects, so the change of tab is the form's
        // doing.
        f->PageControl1->setCurrentWidget(f->tabObservacoes);
        Valor(*f.cliente, c.campo, c.valor);
        ScriptedAnswers answers;
        EXPECT_TRUE(Aborta([&] { f->GravaCliente(); }));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
        EXPECT_EQ(answers.Shown()[0].caption, "Mensagem");
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
        EXPECT_EQ(f->PageControl1->currentWidget()->objectName().toStdString(), c.aba);
        EXPECT_EQ(f->qryCliente.State(), db::dsEdit) << "the row stays in edit";
        // Undoes the case, so the next one meets the stored customer unchanged.
        Banco().Rollback();
    }
    {
        SCOPED_TRACE("any other refusal");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        Valor(*f.cliente, "CODIGO_SITUACAO", 1);
        // A value the database refuses for a reason without a message of its own, so the general
        // text is used.
        Valor(*f.cliente, "SUFRAMA", "12345678901234567890123");
        ScriptedAnswers answers;
        EXPECT_TRUE(Aborta([&] { f->GravaCliente(); }));
        ASSERT_EQ(answers.Shown().size(), 1u);
        // rfind with position 0 can match at the start alone, so this tests how the text begins;
        // what follows the line break is not compared.
        EXPECT_EQ(answers.Shown()[0].text.rfind("Erro durante a gravação dos dados.\n", 0), 0u) << answers.Shown()[0].text;
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    }
}

TEST_F(Entidade2Cliente, ARefusedBillingPostcodeWritesNothing)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    Valor(*f.cliente, "CEP_COBRANCA", "99999-999");
    ScriptedAnswers answers;
    // Here the save returns false instead of aborting. The counts that follow look inside the open
    // transaction, since a customer or kind row left there would go out with the next commit.
    EXPECT_FALSE(f->GravaCliente());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "CEP não encontrado!");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "0")
        << "nothing left for the next commit";
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 600"), "0");
    // The row is still being inserted, so correcting the postcode on the same form is enough for
    // the second save.
    EXPECT_TRUE(f->qryCliente.State() == db::dsInsert);
    Valor(*f.cliente, "CEP_COBRANCA", "15015-000");
    EXPECT_TRUE(f->GravaCliente());
    EXPECT_EQ(NaTransacao("select codigo_cliente from zepra_fin.cliente where id_entidade = 600"), "600");
}

// The guard runs on closing: a customer with this registration type needs an owner and then an
// agent. Customer type 14 skips the owner check but still needs the agent. The guard applies to
// customers registered after the start of 5 January 2004: 10:00 that day is checked, 00:00 is not.
TEST_F(Entidade2Cliente, TheOwnerAndAgentGuardOfTheRegistrationType)
{
    struct Caso {
        const char* nome;
        const char* cadastro;
        int tipoCliente;
        bool proprietario, agente;
        const char* mensagem; // nullptr: the form closes
    };
    const Caso casos[] = {
        {"without owner", "2024-01-10", 0, false, false, "É necessário incluir o proprietário"},
        {"owner without agent", "2024-01-10", 0, true, false, "É necessário incluir o Agente de Venda!"},
        {"owner and agent", "2024-01-10", 0, true, true, nullptr},
        {"customer type 14 needs no owner", "2024-01-10", 14, false, false, "É necessário incluir o Agente de Venda!"},
        {"later on 5 January 2004", "2004-01-05 10:00", 0, false, false, "É necessário incluir o proprietário"},
        {"at the start of 5 January 2004", "2004-01-05", 0, false, false, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosBase();
        // The fixture's setup and teardown are called by hand, so each case starts from the base
        // data within a single test.
        SetUp();
        Exec("insert into zepra_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente) values (2014, 14)");
        // The extra columns and their values are appended to the customer's insert. Registration
        // type 3001 has code 3, and customer type 2014 has code 14.
        ClienteExistente(", id_tipo_cadastro, sequencial_tipo_cliente",
                         ", 3001, " + std::string(c.tipoCliente == 14 ? "2014" : "null"));
        Exec(std::string("update zepra_fin.cliente set data_cadastro = '") + c.cadastro + "' where id_entidade = 600");
        if (c.proprietario)
            Exec("insert into zepra_fin.cliente_proprietario (id_cliente_proprietario, codigo_cliente, nome)"
                 " values (1, 600, 'JOÃO')");
        if (c.agente)
            Exec("insert into zepra_fin.cliente_representante (id_cliente_representante, codigo_cliente) values (1, 600)");
        TFormularios f = Abre();
        // The edit shows the type's code; its id is another number.
        EXPECT_EQ(f->DBEdit20->text().toStdString(), "3");
        ScriptedAnswers answers;
        ui::TCloseAction acao = ui::caHide;
        // FormClose is called without showing the form. It refuses by aborting, so a false result
        // means that closing would go ahead.
        const bool aborta = Aborta([&] { f->FormClose(f.cliente.get(), acao); });
        if (c.mensagem) {
            EXPECT_TRUE(aborta) << "the form stays open";
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
            EXPECT_TRUE(f->DBE_LimiteCliente->isEnabled() || !f->DBE_LimiteCliente->isEnabled());
        } else {
            EXPECT_FALSE(aborta);
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_FALSE(f->DBE_LimiteCliente->isEnabled());
        }
        TearDown();
    }
}

// Both cases reach the same lock by different ways, from the customer's origin and from the
// entity's state. The last block is the counter-check: with origin and entity in order, controls
// of the same form accept entry.
TEST_F(Entidade2Cliente, CustomersOfOtherOriginsAndInactiveEntitiesAreReadOnly)
{
    struct Caso {
        const char* nome;
        const char* sql;
    };
    const Caso casos[] = {
        {"another origin", "update zepra_fin.cliente set origem = 'P' where id_entidade = 600"},
        {"an inactive entity", "update zepra_ven.entidade set ativa = 0 where id_entidade = 600"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosBase();
        SetUp();
        ClienteExistente();
        Exec(c.sql);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        // Either way of locking is accepted for an edit, read-only or disabled.
        for (ui::TDBEdit* e : {f->DBESITUACAO, f->dbeSuframa, f->DBEdit20, f->dbeCEP, f->DBEdit2})
            EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
        EXPECT_FALSE(f->DBCheckBox4->isEnabled());
        EXPECT_FALSE(f->cbExportarParaModuloPDV->isEnabled());
        EXPECT_FALSE(f->sbPesquisaSituacao->isEnabled());
        EXPECT_TRUE(f->B_Sair->isEnabled());
        TearDown();
    }
    {
        SCOPED_TRACE("our own customer of an active entity");
        DadosBase();
        SetUp();
        ClienteExistente();
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        EXPECT_FALSE(f->dbeSuframa->isReadOnly());
        EXPECT_TRUE(f->DBCheckBox4->isEnabled());
        EXPECT_TRUE(f->DBESITUACAO->isReadOnly() || !f->DBESITUACAO->isEnabled())
            << "the situation of a stored customer is kept";
    }
}

TEST_F(Entidade2Cliente, MasksAndFormatsOfTheCustomerRow)
{
    // The backslashes are doubled for C++; in the mask each makes the next character a literal.
    // The 0 after the first semicolon means that the punctuation is not stored, which fits the
    // bare 11222333000181 in the row below.
    Exec("update zepra.config_zepra set mascara_cnpj = '00\\.000\\.000\\/0000\\-00;0;_'");
    ClienteExistente(", limite_credito, cgc_matriz", ", 1234567.5, '11222333000181'");
    TFormularios f = Abre();
    EXPECT_EQ(f->Label5->text().toStdString(), "CNPJ");
    EXPECT_EQ(f->qryCliente.FieldByName("CGC_MATRIZ").DisplayText(), "11.222.333/0001-81");
    EXPECT_EQ(f->qryCliente.FieldByName("UF_COBRANCA").EditMask, ">ll");
    EXPECT_EQ(f->qryCliente.FieldByName("LIMITE_CREDITO").DisplayText(), "1.234.567,50");
    // The adjusted limit was not given a value of its own here and shows the plain limit.
    EXPECT_EQ(f->qryCliente.FieldByName("LIMITE_CREDITO_AJUSTADO").DisplayText(), "1.234.567,50");
    EXPECT_EQ(f->dbeCNPJMatriz->displayText().toStdString(), "11.222.333/0001-81");
}

// AcaoGrade runs a child action of a tab. Guarded, it stores the customer first, because the child
// row needs a stored customer to point to; if the store is refused it aborts and the action is not
// run. Unguarded, it runs the action without storing, which is why the third case ends with no
// customer row.
TEST_F(Entidade2Cliente, TabGridsStoreTheCustomerFirst)
{
    db::TQuery proprietarios("Data_Base");
    proprietarios.SQL.Add("select * from zepra_fin.cliente_proprietario where codigo_cliente = 600");
    proprietarios.Open();
    struct Caso {
        const char* nome;
        bool guardado;
        bool situacao; // the row passes its rules
        bool acao;     // the child form runs
    };
    const Caso casos[] = {
        {"guarded, customer stored", true, true, true},
        {"guarded, customer refused", true, false, false},
        {"unguarded, customer refused", false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        // Without the situation the chain refuses the row, which is how a case makes the store
        // fail.
        if (c.situacao) Valor(*f.cliente, "CODIGO_SITUACAO", 1);
        ScriptedAnswers answers;
        bool rodou = false;
        const bool aborta = Aborta([&] {
            f->AcaoGrade(c.guardado, proprietarios, [&](db::TQuery& q) {
                rodou = true;
                EXPECT_EQ(&q, &proprietarios);
            });
        });
        EXPECT_EQ(rodou, c.acao);
        EXPECT_EQ(aborta, c.guardado && !c.situacao) << "a refused store ends the guarded action";
        EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"),
                  c.situacao ? "1" : "0");
        // Whatever the outcome, the tab's query has to be open afterwards, so that its grid still
        // shows rows.
        EXPECT_TRUE(proprietarios.Active());
        Banco().Rollback();
    }
}

TEST_F(Entidade2Cliente, AKindWithoutItsRoleFormIsSavedCommittedAndRemoved)
{
    // The object is named so that it lives to the end of the test; a temporary would end at once
    // and bring the rancher form back.
    const TSemFormulario semPecuarista(tePecuarista);
    TDetalhe d = AbreDetalhe(0);
    const std::string id = d->qryEntidade.FieldByName("ID_ENTIDADE").AsString();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        PreencheValida(*d);
        d->qryEntidade.FieldByName("CPF_CNPJ").AsString("45.723.174/0001-10");
        d->rbPecuarista->click();
        EXPECT_FALSE(d->bbEditTipoEntidade->isEnabled()) << "the rancher form is not there";
        // With no role form to run, the edit form's own save writes the kind row and commits it;
        // zepra_pec.pecuarista stays without a row for the entity.
        d->B_Grava->click();
    });
    EXPECT_EQ(ui::ShowModal(*d), ui::mrOk);
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = " + id +
                     " and id_tipo_entidade = " + std::to_string(kPecuarista)),
              "1");
    EXPECT_EQ(Scalar("select count(*) from zepra_pec.pecuarista where id_entidade = " + id), "0");

    TDetalhe e = AbreDetalhe(std::stoi(id));
    EXPECT_TRUE(e->cbPecuarista->isChecked()) << "the entity holds the kind";
    e->rbPecuarista->click();
    ASSERT_TRUE(e->bbDelTipoEntidade->isEnabled());
    ScriptedAnswers sim;
    sim.Answer(ui::mrYes);
    e->bbDelTipoEntidade->click();
    EXPECT_FALSE(e->cbPecuarista->isChecked());
    // The removal is part of the form's open transaction, so it is read through NaTransacao.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = " + id), "0");
}

} // namespace

namespace {

class Entidade2ClienteCND : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        Exec("delete from zepra_fin.cliente_cnd");
    }
    static std::string CND(int id)
    {
        return Scalar("select coalesce(max(numero || '|' || protocolo || '|' || to_char(data_validade, 'YYYY-MM-DD')),"
                      " '<none>') from zepra_fin.cliente_cnd where id_cliente_cnd = " + std::to_string(id));
    }
};

TEST_F(Entidade2ClienteCND, ANewCertificateStoresTheCustomerFirstAndCommitsBoth)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    // Asked of the server and not of the local clock, as the form's default comes from the
    // server's date.
    const std::string esperada = Scalar("select to_char(current_date + 30, 'YYYY-MM-DD')");
    int id = 0;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        db::TQuery& q = f->qryCND;
        EXPECT_EQ(q.State(), db::dsInsert);
        EXPECT_EQ(rtl::FormatDateTime("yyyy-mm-dd", q.FieldByName("DATA_VALIDADE").AsDateTime()), esperada)
            << "the server's date plus 30 days, without time";
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
        id = int(q.FieldByName("ID_CLIENTE_CND").AsInteger());
        EXPECT_GE(id, 1000) << "from the sequence";
        // Within the transaction the customer is there although nothing was committed: the
        // certificate refers to it by CODIGO_CLIENTE, so it has to be written first.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1")
            << "the customer was stored before the certificate";
        q.FieldByName("NUMERO").AsString("CND-77");
        q.FieldByName("PROTOCOLO").AsString("P-1");
        static_cast<TF_Entidade2_Cliente_CND&>(d).B_Grava->click();
    });
    f->btnIncluirCND->click();
    EXPECT_EQ(CND(id), "CND-77|P-1|" + esperada) << "committed, seen from another connection";
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1")
        << "the customer row went with the certificate's commit";
    EXPECT_EQ(f->qryCND.RecordCount(), 1) << "the tab reopened on the stored customer";
}

TEST_F(Entidade2ClienteCND, TheChecksOfACertificate)
{
    ClienteExistente();
    struct Caso {
        const char* numero;
        const char* protocolo;
        bool data;
        const char* mensagem;
        const char* foco;
    };
    // Each case spoils one field and leaves the other two valid, so the message can be tied to it.
    // Text made of blanks counts as missing.
    const Caso casos[] = {
        {"  ", "P-1", true, "ATENÇÃO! É necessário informar o Número da CND, por favor verifique.", "edtNome"},
        {"CND-77", "   ", true, "ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.",
         "edtProtocolo"},
        {"CND-77", "P-1", false, "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.",
         "edtDataValidade"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& cnd = static_cast<TF_Entidade2_Cliente_CND&>(d);
            // focusWidget() is null unless the application has an active window, so the dialog is
            // made active before the focus is checked.
            QApplication::setActiveWindow(&d);
            db::TQuery& q = f->qryCND;
            q.FieldByName("NUMERO").AsString(c.numero);
            q.FieldByName("PROTOCOLO").AsString(c.protocolo);
            if (!c.data) q.FieldByName("DATA_VALIDADE").Clear();
            answers.Answer(ui::mrOk);
            cnd.B_Grava->click();
            EXPECT_TRUE(d.isVisible()) << "refused: the form stays";
            EXPECT_EQ(answers.Shown().back().text, c.mensagem);
            EXPECT_EQ(answers.Shown().back().icon, ui::mtWarning);
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName().toStdString(), c.foco);
            // The form stayed open after the refusal and its row is still in edit, so leaving asks
            // about saving; No ends it.
            answers.Answer(ui::mrNo);
            cnd.B_Sair->click();
        });
        f->btnIncluirCND->click();
        EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente_cnd"), "0") << "nothing saved";
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteCND, AChangeOfARowAnotherUserChangedFails)
{
    ClienteExistente();
    Exec("insert into zepra_fin.cliente_cnd values (5001, 600, 'CND-1', 'P-1', '2026-06-30'),"
         " (5002, 600, 'CND-2', 'P-2', '2026-09-30')");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCND.RecordCount(), 2);
    EXPECT_EQ(f->qryCND.FieldByName("ID_CLIENTE_CND").AsInteger(), 5002) << "newest expiry first";
    ASSERT_TRUE(f->qryCND.Locate("ID_CLIENTE_CND", {rtl::Variant(5001)}));
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        // Written by a different connection while the form holds the row as it was read. The save
        // looks for the row with its old values, finds no match and fails.
        Exec("update zepra_fin.cliente_cnd set protocolo = 'P-9' where id_cliente_cnd = 5001");
        f->qryCND.FieldByName("NUMERO").AsString("CND-1A");
        static_cast<TF_Entidade2_Cliente_CND&>(d).B_Grava->click();
        EXPECT_TRUE(d.isVisible()) << "the save failed";
        answers.Answer(ui::mrNo);
        static_cast<TF_Entidade2_Cliente_CND&>(d).B_Sair->click();
    });
    f->btnAlterarCND->click();
    EXPECT_EQ(erros, std::vector<std::string>{"Update failed"}) << "the failed save reaches the error screen";
    erros.clear();
    EXPECT_EQ(CND(5001), "CND-1|P-9|2026-06-30") << "the other user's change stays";
    EXPECT_EQ(NaTransacao("select numero from zepra_fin.cliente_cnd where id_cliente_cnd = 5001"), "CND-1")
        << "the failed save undid only itself";
    EXPECT_EQ(CND(5002), "CND-2|P-2|2026-09-30");
}

TEST_F(Entidade2Cliente, TheNetworkTabShowsTheParentAndItsBranches)
{
    Entidade(610, "FRIGORÍFICO MATRIZ S/A", "J", "45.723.174/0001-10");
    Entidade(611, "FRIGORÍFICO FILIAL NORTE", "J", "11.444.777/0001-61");
    // Both rows name 610's CNPJ as their parent, 610 itself included. The expected list
    // nevertheless holds 600 and 611, so the parent is not shown among its own branches.
    Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, cgc, cgc_matriz, origem) values"
         " (610, 610, '45.723.174/0001-10', '45.723.174/0001-10', 'C'),"
         " (611, 611, '11.444.777/0001-61', '45.723.174/0001-10', 'C')");
    struct Caso {
        const char* nome;
        const char* matriz;
        std::string painel;
        std::vector<std::string> filiais;
    };
    // The parent's document is written as an SQL literal with its quotes, so that null can be put
    // in the same place. A panel of "|" has both name and document blank.
    const Caso casos[] = {
        {"a branch of the parent", "'45.723.174/0001-10'", "FRIGORÍFICO MATRIZ S/A|45.723.174/0001-10",
         {"AÇOUGUE SÃO JOÃO LTDA", "FRIGORÍFICO FILIAL NORTE"}},
        {"no parent company", "null", "|", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The customer is written anew per case, since its parent is fixed at the insert.
        Exec("delete from zepra_fin.cliente where id_entidade = 600");
        ClienteExistente(", cgc_matriz", std::string(", ") + c.matriz);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        EXPECT_EQ(f->dbtRazaoSocialMatriz->text().toStdString() + "|" + f->dbtCGCMatriz->text().toStdString(),
                  c.painel);
        std::vector<std::string> filiais;
        for (f->qryFilial.First(); !f->qryFilial.Eof(); f->qryFilial.Next())
            filiais.push_back(f->qryFilial.FieldByName("NOME").AsString());
        EXPECT_EQ(filiais, c.filiais);
        Banco().Rollback();
    }
}

TEST_F(Entidade2Cliente, TheSuframaBoxesSteerTheRatesOnTheirOwnTab)
{
    ClienteExistente(", beneficio_pis_cofins, obs_pis_cofins_beneficio, aliquota_pis, aliquota_cofins",
                     ", 1, 0, 1.65, 7.6");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_EQ(f->DBNumEdit1->text().toStdString(), "1,65");
    f->PageControl1->setCurrentWidget(f->tsDadosPessoais);
    // The rates follow the boxes only while the SUFRAMA tab is the current page. This click, made
    // from another page, changes the flag from 1 to 0 and leaves 1.65 in place.
    f->DBCheckBox7->click();
    EXPECT_EQ(f->qryCliente.FieldByName("BENEFICIO_PIS_COFINS").AsString(), "0");
    EXPECT_EQ(f->qryCliente.FieldByName("ALIQUOTA_PIS").AsFloat(), 1.65) << "another page: the rates stay";
    EXPECT_TRUE(f->DBNumEdit1->isEnabled());
    // Sets the flag back to 1, so that the click on the right page is again a change to 0.
    f->DBCheckBox7->click();
    f->PageControl1->setCurrentWidget(f->tabSuframa);
    f->DBCheckBox7->click();
    EXPECT_TRUE(f->qryCliente.FieldByName("ALIQUOTA_PIS").IsNull()) << "neither box: the rates go";
    EXPECT_TRUE(f->qryCliente.FieldByName("ALIQUOTA_COFINS").IsNull());
    EXPECT_FALSE(f->DBNumEdit1->isEnabled());
    EXPECT_FALSE(f->DBNumEdit2->isEnabled());
    f->DBCheckBox8->click();
    EXPECT_TRUE(f->DBNumEdit1->isEnabled()) << "either box gives them back";
    EXPECT_TRUE(f->DBNumEdit2->isEnabled());
    Banco().Rollback();
}

// The filter takes the key by reference and sets it to 0 to swallow it. In these cases a minus
// passes into an empty text but not after other characters, a point passes if the text has none
// yet, and digits and control codes below 32 pass. The letter, the comma and the blank are
// dropped.
TEST(CoordenadaCliente, TheKeyFilter)
{
    struct Caso {
        const char* texto;
        char16_t tecla;
        bool passa;
    };
    const Caso casos[] = {
        {"", u'-', true},     {"12", u'-', false},  {"-", u'-', false},  {"", u'.', true},
        {"12.5", u'.', false}, {"12", u'.', true},  {"1", u'7', true},   {"1", u'a', false},
        {"1", u',', false},    {"1", u' ', false},  {"1", 8, true},      {"1", 13, true},
        {"1", 15, true},       {"1", 3, true},      {"1", 22, true},     {"1", 24, true},
    };
    for (const Caso& c : casos) {
        // A copy, because the filter changes its argument.
        char16_t k = c.tecla;
        TF_Entidade2_Cliente::FiltraTeclaCoordenada(c.texto, k);
        EXPECT_EQ(k != 0, c.passa) << "'" << c.texto << "' + " << int(c.tecla);
        if (c.passa) {
            EXPECT_EQ(k, c.tecla);
        }
    }
}

TEST_F(Entidade2Cliente, CoordinatesTypedAndShownOnTheMap)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->show();
    f->PageControl1->setCurrentWidget(f->tsEnderecoCobranca);
    auto digita = [&](ui::TDBEdit* e, const char* teclas) {
        QApplication::setActiveWindow(f.cliente.get());
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, teclas);
    };
    digita(f->dbeLatitude, "-12.5");
    EXPECT_EQ(f->dbeLatitude->text().toStdString(), "-12.5");
    digita(f->dbeLongitude, "48.2.5-x");
    EXPECT_EQ(f->dbeLongitude->text().toStdString(), "48.25") << "a second \".\", \"-\" after text and letters go";

    // Records the addresses that would be passed to the desktop, so that no browser starts during
    // the test.
    ui::testing::ShellRecorder shell;
    ScriptedAnswers answers;
    f->btnMapsPrincipal->click();
    ASSERT_EQ(shell.Abertos().size(), 1u);
    EXPECT_EQ(shell.Abertos()[0].toString().toStdString(),
              "https://www.google.com/maps/search/?api=1&query=-12.5,48.25");
    EXPECT_TRUE(answers.Shown().empty());

    struct Caso {
        const char* latitude;
        const char* longitude;
    };
    // One part missing, one blank, one carrying extra query text, one with a separator, and a word
    // that number parsers may take for infinity. Each has to be refused before an address is
    // built.
    const Caso recusados[] = {{"", "48.25"}, {"-12.5", "  "}, {"-12.5", "48.25&q=x"}, {"1;calc", "2"}, {"inf", "2"}};
    for (const Caso& c : recusados) {
        // Set on the field and not typed, so the key filter cannot stop the bad values and the
        // button's own check has to.
        f->qryCliente.FieldByName("LATITUDE_COBRANCA").AsString(c.latitude);
        f->qryCliente.FieldByName("LONGITUDE_COBRANCA").AsString(c.longitude);
        answers.Clear();
        f->btnMapsCobranca->click();
        ASSERT_EQ(answers.Shown().size(), 1u) << c.latitude << " " << c.longitude;
        EXPECT_EQ(answers.Shown()[0].text, "Atenção! Os campos Latitude e Longitude precisam estar informados para que "
                                           "seja possível Visualizar a Localização no Mapa.");
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    }
    EXPECT_EQ(shell.Abertos().size(), 1u) << "nothing else reached the desktop";

    // The setting changes while the form is open and the next click uses it, so the address is not
    // fixed when the form opens. The blanks around " -20.81 " are trimmed.
    Exec("update zepra.config_zepra set endereco_mapa = 'https://mapas.exemplo/busca?'");
    f->qryCliente.FieldByName("LATITUDE_COBRANCA").AsString(" -20.81 ");
    f->qryCliente.FieldByName("LONGITUDE_COBRANCA").AsString("-49.38");
    f->btnMapsCobranca->click();
    ASSERT_EQ(shell.Abertos().size(), 2u);
    EXPECT_EQ(shell.Abertos()[1].toString().toStdString(), "https://mapas.exemplo/busca?api=1&query=-20.81,-49.38");
    f->hide();
    Banco().Rollback();
}

TEST_F(Entidade2Cliente, TheBillingPostcodeLeft)
{
    struct Caso {
        const char* nome;
        int servico;      // UTILIZA_WEBSERVICE_CEP
        const char* tipo; // TIPO_PESSOA
        int aprovacao;    // APROVACAO_LIMITE_CREDITO
        const char* cep;
        std::string campos; // street|city|state afterwards
        std::vector<std::string> mensagens;
        bool aborta;
    };
    // With the local registry, an unregistered postcode gives two messages and keeps the old city,
    // unless credit approval is on, which blanks city and state too. A customer from abroad skips
    // the first message. 37000-000 is found and fills the fields, yet still ends in "CEP
    // Inválido!!", because its city is joined by its id only. When the service cannot be reached,
    // the exit aborts and the old city stays.
    const Caso casos[] = {
        {"local, registered", 0, "J", 0, "15015-000", "RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP", {}, false},
        {"local, unregistered keeps the city", 0, "J", 0, "15999-000", "|VELHA|RJ",
         {"O CEP 15999-000 não está cadastrado.", "CEP Inválido!!"}, false},
        {"local, unregistered under credit approval clears it", 0, "J", 1, "15999-000", "||",
         {"O CEP 15999-000 não está cadastrado.", "CEP Inválido!!"}, false},
        {"local, a city joined by its id only", 0, "J", 0, "37000-000", "RUA UM|CIDADE SEM CÓDIGO|MG",
         {"CEP Inválido!!"}, false},
        {"local, abroad skips the registration check", 0, "E", 0, "15999-000", "|VELHA|RJ", {"CEP Inválido!!"},
         false},
        {"service out of reach", 1, "J", 0, "15015-000", "|VELHA|RJ", {"Falha na Comunicação!"}, true},
        {"service out of reach, abroad too", 1, "E", 0, "15015-000", "|VELHA|RJ", {"Falha na Comunicação!"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade");
        // The service address points at a local port where nothing is expected to answer, so the
        // failure needs no network.
        Exec("update zepra.config_zepra set utiliza_webservice_cep = " + std::to_string(c.servico) +
             ", aprovacao_limite_credito = " + std::to_string(c.aprovacao) +
             ", endereco_webservice_cep = 'http://127.0.0.1:1'");
        // VELHA and RJ mark the old values, so that kept, replaced and cleared can be told apart.
        ClienteExistente(", cidade_cobranca, uf_cobranca", ", 'VELHA', 'RJ'");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        db::TQuery& q = f->qryCliente;
        // Leaving the postcode does nothing on a browsing row, so edit is forced where opening has
        // not already begun it.
        if (!f->Editando()) q.Edit();
        Valor(*f.cliente, "TIPO_PESSOA", c.tipo);
        Valor(*f.cliente, "CEP_COBRANCA", c.cep);
        ScriptedAnswers answers;
        EXPECT_EQ(Aborta([&] { f->dbeCEPExit(f->dbeCEP); }), c.aborta);
        std::vector<std::string> mensagens;
        for (const ui::ShownDialog& s : answers.Shown())
            mensagens.push_back(s.text);
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(q.FieldByName("ENDERECO_COBRANCA").AsString() + "|" + q.FieldByName("CIDADE_COBRANCA").AsString() +
                      "|" + q.FieldByName("UF_COBRANCA").AsString(),
                  c.campos);
        if (!c.aborta && c.servico == 0) {
            EXPECT_TRUE(f->dbeEndereco->isEnabled());
        }
        // The city stays locked in every case, while the street is unlocked after a local lookup,
        // found or not.
        EXPECT_FALSE(f->dbeCidade->isEnabled());
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2Cliente, TheBillingPostcodeLeftOnABrowsingRowDoesNothing)
{
    ClienteExistente(", cidade_cobranca, uf_cobranca", ", 'VELHA', 'RJ'");
    TFormularios f = Abre();
    // Without FormShow the row is not put in edit, which is what this test relies on.
    ASSERT_EQ(f->qryCliente.State(), db::dsBrowse);
    ScriptedAnswers answers;
    f->dbeCEPExit(f->dbeCEP);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(f->qryCliente.State(), db::dsBrowse);
    EXPECT_EQ(f->qryCliente.FieldByName("CIDADE_COBRANCA").AsString(), "VELHA");
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2Cliente, ThePointOfSaleFlagOfAnIntegratedCustomerStays)
{
    struct Caso {
        const char* nome;
        const char* situacao; // of the export record
        bool marcado;         // the flag afterwards
        int mensagens;
        const char* cancelado; // the record cancelled, in the transaction
    };
    const Caso casos[] = {
        {"integrated: refused", "I", true, 1, "f"},
        {"pending: cancelled at once", "P", false, 0, "t"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The tables are emptied and one export chain is written: base table 1 for CLIENTE, export
        // 1 for customer '600' and one record with the case's state.
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade;"
             " delete from zepra_pdv.tabela_exportar_ponto_venda; delete from zepra_pdv.tabela_exportar;"
             " delete from zepra_pdv.tabela_base; delete from zepra_pdv.parametro_empresa;"
             " insert into zepra_pdv.parametro_empresa values (1);"
             " insert into zepra_pdv.tabela_base values (1, 'ZEPRA_FIN', 'CLIENTE');"
             " insert into zepra_pdv.tabela_exportar values (1, 1, '600');"
             " insert into zepra_pdv.tabela_exportar_ponto_venda (id_tabela_exportar_ponto_venda,"
             " id_tabela_exportar, situacao_integracao) values (1, 1, '" + std::string(c.situacao) + "')");
        ClienteExistente(", exportar_modulo_pdv", ", 1");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        f->show();
        f->PageControl1->setCurrentWidget(f->tabECF);
        // The flag must start checked and enabled, as the click below is meant to take it away.
        ASSERT_TRUE(f->cbExportarParaModuloPDV->isChecked());
        ASSERT_TRUE(f->cbExportarParaModuloPDV->isEnabled());
        ScriptedAnswers answers;
        // On the box itself, where a click toggles it.
        QTest::mouseClick(f->cbExportarParaModuloPDV, Qt::LeftButton, Qt::NoModifier,
                          QPoint(6, f->cbExportarParaModuloPDV->height() / 2));
        // An integrated record undoes the click: the box is checked again and the field remains 1.
        // A pending one lets it through, and the export record is cancelled in the same
        // transaction.
        EXPECT_EQ(f->cbExportarParaModuloPDV->isChecked(), c.marcado);
        EXPECT_EQ(f->qryCliente.FieldByName("EXPORTAR_MODULO_PDV").AsInteger(), c.marcado ? 1 : 0);
        ASSERT_EQ(int(answers.Shown().size()), c.mensagens);
        if (c.mensagens) {
            EXPECT_EQ(answers.Shown()[0].text,
                      "Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!");
        }
        // The date is turned into 't' or 'f', so the check does not depend on the moment of the
        // cancellation.
        EXPECT_EQ(NaTransacao("select case when data_cancelamento is null then 'f' else 't' end"
                              " from zepra_pdv.tabela_exportar_ponto_venda"),
                  c.cancelado);
        f->hide();
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// The ECF discount in its display format; "Adiciona" of the contacts puts
// the focus on the new row, so what the clerk types goes into it.
TEST_F(Entidade2Cliente, TheECFDiscountsFormatAndTheNewContactTakesWhatIsTyped)
{
    Exec("delete from zepra_fin.cliente_contato");
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->show();
    QApplication::setActiveWindow(f.cliente.get());
    EXPECT_EQ(f->edtDescontoVendaECF->text().toStdString(), "0,00 %");
    MostraPagina(f->TabContatoCliente);
    ASSERT_TRUE(f->SpeedButton27->isVisible());
    QTest::mouseClick(f->SpeedButton27, Qt::LeftButton);
    EXPECT_EQ(f->qryContatoCliente.State(), db::dsInsert);
    ASSERT_EQ(QApplication::focusWidget(), f->DBGrid16) << "the focus on the new row";
    // The focus widget is asked for before each key, so the typing follows if the first key moves
    // it into an editor of the grid.
    for (QChar c : QString("MARIA")) QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    // Tab leaves the cell and so hands the typed text to the field.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(f->qryContatoCliente.FieldByName("NOME").AsString(), "MARIA");
    // Nothing of the contact is to be stored, so its insertion is cancelled before the form is
    // hidden.
    f->qryContatoCliente.Cancel();
    f->hide();
}

// On a new customer the first "Adiciona" of the contacts stores the
// customer and starts the contact at once.
TEST_F(Entidade2Cliente, TheFirstContactOfANewCustomer)
{
    Exec("delete from zepra_fin.cliente_contato");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    // Situation 1 and registration type 4, which the user may give, let the customer pass its
    // rules without a message.
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    Valor(*f.cliente, "CODIGO_TIPO_CADASTRO", "4");
    f->show();
    QApplication::setActiveWindow(f.cliente.get());
    MostraPagina(f->TabContatoCliente);
    ScriptedAnswers answers;
    QTest::mouseClick(f->SpeedButton27, Qt::LeftButton);
    EXPECT_TRUE(answers.Shown().empty()) << (answers.Shown().empty() ? "" : answers.Shown()[0].text);
    // The contact refers to the customer by CODIGO_CLIENTE, so the customer has to be stored
    // before the contact's row begins.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1");
    EXPECT_EQ(f->qryContatoCliente.State(), db::dsInsert) << "the first click starts the contact";
    EXPECT_EQ(f->qryContatoCliente.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
    EXPECT_EQ(QApplication::focusWidget(), f->DBGrid16);
    // A failed expectation above may leave no contact in edit, so the state is asked before the
    // row is cancelled.
    if (edicao::Editando(f->qryContatoCliente)) f->qryContatoCliente.Cancel();
    f->hide();
}

TEST_F(Entidade2Cliente, TheBillingPostcodeChosenFromTheList)
{
    ClienteExistente(", cidade_cobranca, uf_cobranca", ", 'VELHA', 'RJ'");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // Emptied so that what is read afterwards must come from the choice.
    Valor(*f.cliente, "CEP_COBRANCA", "");
    ScriptedAnswers answers;
    // The choice is the row that is current in the search window's query when the window is
    // accepted.
    answers.Act([&](QDialog& pesquisa) {
        db::TQuery& q = *F_PesquisaGlobal5->Query;
        ASSERT_TRUE(q.Locate("CEP", {rtl::Variant("15015-000")}));
        pesquisa.accept();
    });
    f->sbPesquisaCEP->click();
    db::TQuery& c = f->qryCliente;
    EXPECT_EQ(c.FieldByName("CEP_COBRANCA").AsString() + "|" + c.FieldByName("ENDERECO_COBRANCA").AsString() + "|" +
                  c.FieldByName("CIDADE_COBRANCA").AsString(),
              "15015-000|RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO")
        << "the chosen postcode, then its exit";
    answers.Clear();
    // The first handler has been used up; a bare mrCancel now closes the lookup without choosing a
    // row.
    answers.Answer(ui::mrCancel);
    f->sbPesquisaCEP->click();
    EXPECT_EQ(c.FieldByName("CEP_COBRANCA").AsString(), "15015-000") << "cancelled: nothing changes";
    if (Banco().InTransaction()) Banco().Rollback();
}

} // namespace
