// The edit form's lookups on the real server: the postcode left in the
// local mode and with the postcode service out of reach, the country's name,
// and the records of a taxpayer-registry consultation against a customer.
#include "forms/U_SEFAZ.h"
#include "tests/registry/EntidadeTeste.h"

#include "platform/rtl/DateUtils.h"
#include "forms/C_PesquisaGlobal2.h"
#include "platform/ui/DBGrids.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Every test starts with entity 770, a customer with a CNPJ, on top of the base data. Opening the
// form with 770 edits that entity, and opening it with 0 starts a new one.
class Entidade2Consultas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Entidade(770, "FRIGORÍFICO CONSULTADO LTDA", "J", "11.222.333/0001-81");
        Tipo(770, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, origem) values (770, 770, 'C')");
    }
    void TearDown() override
    {
        // Runs even for tests that never set the clock, and after a failed ASSERT, so a fixed time
        // cannot leak into a later test.
        rtl::SetClockForTesting(std::nullopt);
        // The form writes inside a transaction that a test may leave open. The guard is needed
        // because some tests have already rolled back or confirmed by then.
        if (Banco().InTransaction()) Banco().Rollback();
    }
    // Joins street, city and state with bars so one comparison covers all three. An empty field
    // shows as adjacent bars: "||" means nothing was filled, and a street alone gives "STREET||".
    static std::string Campos(TF_Entidade2_Detalhe& f)
    {
        db::TQuery& e = f.qryEntidade;
        return e.FieldByName("ENDERECO").AsString() + "|" + e.FieldByName("CIDADE").AsString() + "|" +
               e.FieldByName("UF").AsString();
    }
};

TEST_F(Entidade2Consultas, PostcodeLeftInTheLocalMode)
{
    // The messages are compared as a whole list, so their order and number count, and an empty
    // list means the handler must stay silent.
    struct Caso {
        const char* nome;
        int entidade; // 0: a new one
        const char* cep;
        bool aprovacaoCredito;
        std::string campos;
        std::vector<std::string> mensagens;
    };
    // The last two rows differ only in the credit approval flag. The same unregistered postcode
    // gives entity 770 its city and state back when the flag is off, and leaves only the street
    // when it is on.
    const Caso casos[] = {
        {"registered postcode fills street, city and state", 0, "15015-000", false,
         "RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP", {}},
        {"unregistered postcode on a new entity", 0, "15999-000", false, "||",
         {"O CEP 15999-000 não está cadastrado.", "CEP Inválido!!"}},
        {"a city joined by its id only fills, then is invalid", 0, "37000-000", false, "RUA UM|CIDADE SEM CÓDIGO|MG",
         {"CEP Inválido!!"}},
        {"an existing entity gets back its city", 770, "15999-000", false,
         "RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP",
         {"O CEP 15999-000 não está cadastrado.", "CEP Inválido!!"}},
        {"credit approval empties the city", 770, "15999-000", true, "RUA BERNARDINO DE CAMPOS||",
         {"O CEP 15999-000 não está cadastrado.", "CEP Inválido!!"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Written before the form is opened, so the form starts with the setting of its own case.
        Exec(std::string("update zepra.config_zepra set aprovacao_limite_credito = ") +
             (c.aprovacaoCredito ? "1" : "0"));
        TDetalhe f = AbreDetalhe(c.entidade);
        // An existing entity opens for browsing and must be put into edit before a field can be
        // set. A new one is already in insert.
        if (c.entidade) f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("CEP").AsString(c.cep);
        ScriptedAnswers answers;
        // In the local mode a bad postcode only warns. The handler must return normally, unlike
        // the unreachable service in the next test, which aborts.
        EXPECT_FALSE(Aborta([&] { f->dbeCEPExit(f->dbeCEP); }));
        std::vector<std::string> mensagens;
        for (const ui::ShownDialog& s : answers.Shown()) {
            mensagens.push_back(s.text);
            EXPECT_EQ(s.icon, ui::mtWarning);
        }
        EXPECT_EQ(mensagens, c.mensagens);
        // Searching from position 0 only makes this a "starts with" test. The row whose sole
        // message is "CEP Inválido!!" therefore skips the caption check.
        if (!mensagens.empty() && mensagens[0].rfind("O CEP", 0) == 0) {
            EXPECT_EQ(answers.Shown()[0].caption, "Mensagem");
        }
        EXPECT_EQ(Campos(*f), c.campos);
        // Discards the case's edits, so the next form does not open on a row changed by this one.
        Banco().Rollback();
    }
}

TEST_F(Entidade2Consultas, PostcodeServiceOutOfReach)
{
    // The service address is on the local machine, at a port where nothing is expected to answer,
    // so the failure needs no outside network.
    Exec("update zepra.config_zepra set utiliza_webservice_cep = 1, endereco_webservice_cep = 'http://127.0.0.1:1'");
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    // Differs from the document of entity 770, so a save that fails below cannot be put down to
    // the duplicate document check.
    f->qryEntidade.FieldByName("CPF_CNPJ").AsString("45.723.174/0001-10");
    {
        SCOPED_TRACE("leaving the postcode");
        ScriptedAnswers answers;
        answers.Answer(ui::mrOk);
        EXPECT_TRUE(Aborta([&] { f->dbeCEPExit(f->dbeCEP); }));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, "Falha na Comunicação!");
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    }
    {
        // The refusal is silent, so only the row's state and the table can show it: the row is
        // still in insert and no entity besides 770 exists.
        SCOPED_TRACE("saving: nothing saved, no message, the form stays");
        ScriptedAnswers answers;
        f->B_GravaClick(f->B_Grava);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_EQ(f->qryEntidade.State(), db::dsInsert);
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade where id_entidade <> 770"), "0");
    }
    {
        SCOPED_TRACE("abroad is saved without the service");
        // Carries on with the row the refused save left in insert. The entity type is the only
        // thing changed, so a save that now succeeds shows that the type decides whether the
        // service is asked.
        f->qryEntidade.FieldByName("TIPO_ENTIDADE").AsString("E");
        ScriptedAnswers answers;
        f->B_GravaClick(f->B_Grava);
        EXPECT_TRUE(answers.Shown().empty());
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade where id_entidade <> 770"), "1");
    }
}

TEST_F(Entidade2Consultas, CountryNameFollowsItsCode)
{
    TDetalhe f = AbreDetalhe(770);
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("CODIGO_PAIS").AsInteger(249);
    f->DBEPaisExit(f->DBEPais);
    EXPECT_EQ(f->qryEntidade.FieldByName("DESCRICAO_PAIS").AsString(), "ESTADOS UNIDOS");
    EXPECT_EQ(f->DBText2->text().toStdString(), "ESTADOS UNIDOS");
    // Uses the same form on purpose: the name found for 249 is still in the field, so an unknown
    // code has to clear it and not merely fail to fill it.
    f->qryEntidade.FieldByName("CODIGO_PAIS").AsInteger(4444);
    f->DBEPaisExit(f->DBEPais);
    EXPECT_EQ(f->qryEntidade.FieldByName("DESCRICAO_PAIS").AsString(), "");
}

TEST_F(Entidade2Consultas, ACustomerConsultationIsRecorded)
{
    // The expected number of blocks is kept as text because it is compared directly with the text
    // Scalar returns.
    struct Caso {
        const char* nome;
        const char* situacao;
        const char* bloqueios;
    };
    const Caso casos[] = {
        {"active registration", "1", "0"},
        {"inactive registration blocks the customer", "0", "1"},
    };
    // The recorded file name is the document's digits followed by day, month and year, then
    // ".xml". With a running clock that text could not be predicted.
    rtl::SetClockForTesting(rtl::EncodeDateTime({2026, 3, 9, 10, 30, 0, 0}));
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Each case confirms its transaction, so a rollback cannot remove its rows. Without this
        // delete the second case would count the first one's records too.
        Exec("delete from zepra_fin.ocorrencia_cliente; delete from zepra_fin.historico_bloqueio_cliente");
        TDetalhe f = AbreDetalhe(770);
        // The dialog already holds this document: no new query.
        TXMLCadastro& x = f->F_SEFAZ->XMLCadastro;
        // x refers to the dialog's own record, so these assignments are what the form finds there.
        // The document is in bare digits, exactly as it is passed to the consultation.
        x.CNPJ = "11222333000181";
        x.SituacaoCadastro = c.situacao;
        x.XML = "<retConsCad><infCad><xNome>FRIGORÍFICO CONSULTADO</xNome></infCad></retConsCad>";
        f->ConsultarDadosSefaz("11222333000181", "SP", 1, 770, TTipoConsulta::Consulta);
        EXPECT_EQ(x.CNPJ, "") << "the next consultation queries again";
        // The record is written in the form's transaction. Confirming it comes before the reads
        // through Scalar below.
        f->ConfirmaTransacao();
        EXPECT_EQ(Scalar("select codigo_cliente || ' ' || tipo_consulta || ' ' || tipo_ocorrencia || ' ' || historico"
                         " || ' ' || nome_arquivo || ' ' || usuario from zepra_fin.ocorrencia_cliente"),
                  "770 Z 0 Consulta Automática Sefaz 1122233300018109032026.xml zepra");
        EXPECT_EQ(Scalar("select arquivo from zepra_fin.ocorrencia_cliente"), x.XML);
        EXPECT_EQ(Scalar("select count(*) from zepra_fin.historico_bloqueio_cliente"), c.bloqueios);
        // An active registration leaves no block row to read, so its text is checked only where
        // one is expected.
        if (std::string(c.bloqueios) == "1") {
            EXPECT_EQ(Scalar("select motivo || ' ' || tipo || ' ' || tipo_motivo || ' ' || codigo_cliente"
                             " from zepra_fin.historico_bloqueio_cliente"),
                      "NEGATIVADO - INATIVO NA SEFAZ B 7 770");
        }
    }
}

TEST_F(Entidade2Consultas, APartialConsultationUpdatesOnlyWhatTheRegistryHolds)
{
    // The registry's answer of today, kept by the taxpayer dialog's cache; the
    // manager itself is out of reach. The registration has no postcode.
    Exec(R"SQL(
        update zepra_ven.entidade set cpf_cnpj = '11222333000181' where id_entidade = 770;
        delete from zepra_fin.ocorrencia_cliente;
        delete from zepra_fin.historico_bloqueio_cliente;
        delete from zepra.cache_cadastro;
        delete from zepra_nfe.parametros;
        delete from zepra_fis.empresa;
        insert into zepra_fis.empresa (codigo_empresa, razao_social, cgc, uf) values (1, 'Frigorífico Ação', '1', 'SP');
        insert into zepra_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, mensageiro)
        values (1, '127.0.0.1', 1, 'G', 'M');
        insert into zepra.cache_cadastro (cnpj, uf, xml) values ('11222333000181', 'SP',
          '<retConsCad><infCons><cStat>111</cStat><xMotivo>Consulta cadastro com uma ocorrencia</xMotivo>'
          '<infCad><IE>110042490114</IE><CNPJ>11222333000181</CNPJ><UF>SP</UF><cSit>1</cSit>'
          '<xNome>FRIGOR&#205;FICO DA SEFAZ LTDA</xNome><xFant>DA SEFAZ</xFant><xRegApur>SIMPLES NACIONAL</xRegApur>'
          '<CNAE>1011201</CNAE><ender><xLgr>AV PAULISTA</xLgr><nro>1000</nro><xBairro>BELA VISTA</xBairro>'
          '<xMun>S&#195;O PAULO</xMun><CEP></CEP></ender></infCad></infCons></retConsCad>');
    )SQL");
    // Has to follow the script above, which creates company 1 and its parameters.
    DataModule_Library->SetEmpresa(1);
    TDetalhe f = AbreDetalhe(770);
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes);
    f->SpeedButton1Click(f->SpeedButton1);
    ASSERT_EQ(answers.Shown().size(), 1u);
    // The question lists only what the registry returned, so there is no postcode line. The
    // activity code and the tax regime are not listed either, yet both are written, as the checks
    // below show.
    EXPECT_EQ(answers.Shown()[0].text,
              "Atualizar Dados?\nNome: FRIGORÍFICO DA SEFAZ LTDA\nFantasia: DA SEFAZ\nI.E.: 110042490114"
              "\nEndereço: AV PAULISTA\nNúmero: 1000\nBairro: BELA VISTA\nCidade: SÃO PAULO\nUF: SP");
    db::TQuery& e = f->qryEntidade;
    EXPECT_EQ(e.FieldByName("NOME").AsString(), "FRIGORÍFICO DA SEFAZ LTDA");
    EXPECT_EQ(e.FieldByName("RG_INSCRICAO").AsString(), "110042490114");
    EXPECT_EQ(e.FieldByName("CODIGO_CNAE").AsString(), "1011201");
    // Derived from the regime's text: "SIMPLES NACIONAL" in the answer becomes 1 in the entity.
    EXPECT_EQ(e.FieldByName("SIMPLES_NACIONAL").AsInteger(), 1);
    EXPECT_EQ(e.FieldByName("CEP").AsString(), "15015-000") << "an empty postcode leaves the entity's";
    EXPECT_FALSE(f->PnlSefaz->isVisible());

    // The customer's consultation of the same document answers from what
    // the dialog holds: with the cache gone and the manager out of reach it
    // still records.
    Exec("delete from zepra.cache_cadastro");
    // The click above left the answer in the dialog, and this call uses it up. The second call
    // finds no held document, cache or manager, so the count stays at 1.
    f->ConsultarDadosSefaz("11222333000181", "SP", 1, 770, TTipoConsulta::Consulta);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.ocorrencia_cliente where codigo_cliente = 770"), "1");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.historico_bloqueio_cliente"), "0") << "an active registration";
    f->ConsultarDadosSefaz("11222333000181", "SP", 1, 770, TTipoConsulta::Consulta);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.ocorrencia_cliente where codigo_cliente = 770"), "1")
        << "after a recorded consultation the next one queries; a consultation without an answer records nothing";
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.historico_bloqueio_cliente"), "0")
        << "and blocks nobody";
}

// Chooses, in a lookup dialog, the row whose column holds the value.
std::function<void(QDialog&)> Escolhe(int coluna, const std::string& valor)
{
    // The value is captured by copy because the function runs later, when the dialog opens, after
    // the caller's temporary string is gone.
    return [coluna, valor](QDialog& d) {
        auto* grade = d.findChild<ui::TDataGridView*>();
        // A failed ASSERT leaves only this function, not the test, so the dialog is then not
        // confirmed.
        ASSERT_NE(grade, nullptr);
        db::TQuery* q = grade->DataSource() ? grade->DataSource()->DataSet() : nullptr;
        ASSERT_TRUE(q && q->Active());
        // Stopping at the match leaves the dataset on that row, which is the one OK takes.
        // Reaching the end means the value is not in the list.
        for (q->First(); !q->Eof(); q->Next())
            if (q->Fields[coluna].AsString() == valor) break;
        ASSERT_FALSE(q->Eof()) << valor;
        ASSERT_TRUE(ui::testing::ClickButton(d, "OK"));
    };
}

TEST_F(Entidade2Consultas, LookupsWriteTheChosenValue)
{
    // Its document is already taken, so choosing it for entity 770 below must trigger the
    // duplicate check.
    Entidade(771, "FRIGORÍFICO VIZINHO LTDA", "J", "45.723.174/0001-10");
    TDetalhe f = AbreDetalhe(770);
    ScriptedAnswers answers;
    answers.Act([](QDialog& d) {
        // The search panel offers the country's name and "Contendo" first.
        auto* pesquisa = dynamic_cast<TF_PesquisaGlobal2*>(&d);
        ASSERT_NE(pesquisa, nullptr) << "the field-search lookup";
        EXPECT_TRUE(pesquisa->Panel1->isVisibleTo(pesquisa));
        EXPECT_EQ(pesquisa->ComboBox1->currentText().toStdString(), "País");
        EXPECT_EQ(pesquisa->ComboBox2->currentText().toStdString(), "Contendo");
        // Escolhe only builds the function, and the trailing call runs it on this dialog at once.
        Escolhe(0, "249")(d);
    });
    f->b_paisClick(f->b_pais);
    EXPECT_EQ(f->qryEntidade.State(), db::dsEdit) << "a chosen code puts the row into edit";
    EXPECT_EQ(f->qryEntidade.FieldByName("CODIGO_PAIS").AsString(), "249");
    EXPECT_EQ(f->qryEntidade.FieldByName("DESCRICAO_PAIS").AsString(), "ESTADOS UNIDOS");

    answers.Clear();
    // Two steps in the order they are needed: choose the row in the lookup, then dismiss the
    // message of the exit check. The lookup counts as shown too, so the message is at index 1.
    answers.Act(Escolhe(2, "771")).Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->sbPesquisaCPF_CNPJClick(f->sbPesquisaCPF_CNPJ); }));
    // The abort comes after the value is written, so the duplicate document stays in the field.
    EXPECT_EQ(f->qryEntidade.FieldByName("CPF_CNPJ").AsString(), "45.723.174/0001-10");
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, "Este CNPJ já existe!") << "the document's exit check runs";

    answers.Clear();
    answers.Answer(ui::mrCancel);
    f->b_paisClick(f->b_pais);
    EXPECT_EQ(f->qryEntidade.FieldByName("CODIGO_PAIS").AsString(), "249") << "a cancelled lookup changes nothing";
}

} // namespace
