// The customer form's "Endereços" tab on the real server: the delivery
// places and their dialog, the billing address's reference point, and the
// postcode steps against a postcode service of ours on 127.0.0.1.
#include "tests/registry/ClienteTeste.h"

#include "forms/C_PesquisaGlobal2.h"
#include "forms/U_CEP.h"
#include "platform/ui/Shell.h"
#include "registry/U_Entidade2_Cliente_Local_Entrega.h"
#include "tests/platform/http/FakeHttpPeer.h"

namespace {

using namespace teste;
using testpeer::FakeHttpPeer;
using testpeer::TReply;
using ui::testing::ScriptedAnswers;
using TLocal = TF_Entidade2_Cliente_Local_Entrega;

// Fixture for the customer form's address tests. It adds an HTTP peer to the base fixture and
// points the configured postcode service at it. The tests open the form with Abre and FormShow,
// then press its buttons or call its handlers. Where a button opens a modal dialog, a
// ScriptedAnswers callback must be registered before the click, because it runs inside that click
// and drives the dialog until it closes. Results are then read from the form's datasets and from
// the database. The tests that loop over cases reset rows and settings at the top of each pass,
// since all passes share one database.
class Entidade2ClienteEnderecos : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // Local() aggregates the whole table without filtering by customer, so a place left by an
        // earlier test would turn up in its result.
        Exec("delete from zepra_fin.local_entrega");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
        // service address that nobody answers.
        ASSERT_TRUE(peer.Listen());
        Exec("update zepra.config_zepra set endereco_webservice_cep = '" + peer.Url("") + "'");
    }

    // The service's answer for one postcode: found, or none.
    void Servico(bool achou)
    {
        // The handler runs on later requests, after Servico has returned, so achou is captured by
        // value; a reference would dangle.
        peer.SetHandler([achou](const testpeer::TRequest& r) {
            // One handler answers both operations. The name found in the request must come back in
            // the response element, so a body with ConsultaEndereco gets ConsultaEnderecoResponse,
            // and any other request is answered as ConsultaCep.
            const QByteArray operacao = r.body.contains("ConsultaEndereco") ? "ConsultaEndereco" : "ConsultaCep";
            // The address is the same whatever postcode is asked for, so the case decides the
            // outcome, not the number. The district is empty on purpose: the billing test relies
            // on it to see that field cleared and opened for typing. Not found is still a 200
            // reply, with an empty return element.
            const QByteArray item = achou ? "<item><cod_munic>3549805</cod_munic><cep>15015000</cep>"
                                            "<endereco>RUA BERNARDINO DE CAMPOS</endereco><uf>SP</uf>"
                                            "<nome_munic>SÃO JOSÉ DO RIO PRETO</nome_munic><bairro></bairro></item>"
                                          : "";
            return TReply{200, "OK", {{"Content-Type", "text/xml; charset=utf-8"}},
                          "<?xml version=\"1.0\" encoding=\"utf-8\"?><SOAP-ENV:Envelope "
                          "xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\"><SOAP-ENV:Body><" +
                              operacao + "Response xmlns=\"urn:U_QELM-IQELMCep\"><return>" + item + "</return></" +
                              operacao + "Response></SOAP-ENV:Body></SOAP-ENV:Envelope>"};
        });
    }
    void ServicoFora()
    {
        // The failure is at HTTP level, with no SOAP envelope. That separates "Falha na
        // Comunicação!" from "CEP não encontrado!", which the forms report for a valid but empty
        // answer.
        peer.SetHandler([](const testpeer::TRequest&) { return TReply{503, "Service Unavailable", {}, "fora do ar"}; });
    }

    static std::string Local(const std::string& colunas)
    {
        return Scalar("select coalesce(string_agg(" + colunas +
                      ", ';' order by sequencial_local_entrega), '<none>') from zepra_fin.local_entrega");
    }

    FakeHttpPeer peer;
};

// Keeps the texts of plain messages in the order shown and drops other dialogs, such as the place
// dialog or the postcode search. Callers compare the whole list, so an extra or repeated message
// fails the test too.
std::vector<std::string> Mensagens(const ScriptedAnswers& a)
{
    std::vector<std::string> m;
    for (const ui::ShownDialog& s : a.Shown())
        if (s.kind == ui::ShownDialog::Message) m.push_back(s.text);
    return m;
}

TEST_F(Entidade2ClienteEnderecos, ANewPlaceStoresTheCustomerFirstAndTakesItsKeyAsItsCode)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // Filled in before the button is pressed, because adding a place first stores the pending
    // customer row.
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    ASSERT_TRUE(f->qryLocalEntrega.IsEmpty()) << "no customer row yet: no places";
    std::string sequencial;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& l = static_cast<TLocal&>(d);
        db::TQuery& q = f->qryLocalEntrega;
        EXPECT_EQ(d.windowTitle().toStdString(), "Local de entrega");
        // A failed ASSERT here leaves only the callback, not the test. The key then stays empty,
        // and the check on it after the click stops the test.
        ASSERT_EQ(q.State(), db::dsInsert);
        sequencial = q.FieldByName("SEQUENCIAL_LOCAL_ENTREGA").AsString();
        EXPECT_EQ(q.FieldByName("CODIGO_LOCAL").AsString(), sequencial) << "the key as the place's code";
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
        // Read through NaTransacao because the customer is stored but not yet committed at this
        // point; Scalar, on another connection, is used for it only after the dialog has saved.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1")
            << "the customer was stored before the place";
        // In this mask 0 is a required digit, the backslash makes the hyphen a literal, and the 1
        // keeps literals in the value. The field therefore holds "15015-000", hyphen included.
        EXPECT_EQ(q.FieldByName("CEP").EditMask, "00000\\-000;1;_");
        EXPECT_EQ(q.FieldByName("UF").EditMask, ">ll");
        // Setting the field from code does not move the focus, so the exit handler is called by
        // hand on the next line. It fills in street, city and state, which is why only the number
        // and the name are typed afterwards.
        q.FieldByName("CEP").AsString("15015-000");
        l.dbeCEPExit(l.dbeCEP);
        q.FieldByName("NUMERO").AsString("77");
        q.FieldByName("RAZAO_SOCIAL").AsString("FILIAL CENTRO");
        l.B_Grava->click();
    });
    f->SpeedButton2->click();
    ASSERT_FALSE(sequencial.empty());
    EXPECT_EQ(Local("codigo_local || '|' || endereco || '|' || numero || '|' || cidade || '|' || uf || '|' || razao_social"),
              sequencial + "|RUA BERNARDINO DE CAMPOS|77|SÃO JOSÉ DO RIO PRETO|SP|FILIAL CENTRO")
        << "committed, seen from another connection";
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1")
        << "the customer row went with the place's commit";
    EXPECT_EQ(f->qryLocalEntrega.FieldByName("CODIGO_LOCAL").AsString(), sequencial) << "the grid on the new place";
    EXPECT_EQ(F_Entidade2_Cliente_Local_Entrega, nullptr) << "the dialog was released";
}

TEST_F(Entidade2ClienteEnderecos, TheGridOpensOnTheStoredPlacesAndReturnsToTheOneChanged)
{
    ClienteExistente();
    Exec("insert into zepra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, cidade, uf)"
         " values (5001, 600, '5001', 'VELHA', 'RJ'), (5002, 600, '5002', 'NOVA', 'MG'), (5003, 600, '5003', 'X', 'BA')");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->qryLocalEntrega;
    ASSERT_EQ(q.RecordCount(), 3);
    // The call reloads the grid and looks for the place with the given code. 5002 exists and
    // becomes current; 4711 does not, so the cursor ends on 5003, the last of the three.
    f->AtualizaGridLocalEntrega(600, 5002);
    EXPECT_EQ(q.FieldByName("CODIGO_LOCAL").AsString(), "5002");
    f->AtualizaGridLocalEntrega(600, 4711);
    EXPECT_EQ(q.FieldByName("CODIGO_LOCAL").AsString(), "5003") << "none of that code: the last one";

    // The edit and delete buttons act on the current row, and the previous call left the cursor on
    // 5003. Without this move the wrong place would be changed.
    ASSERT_TRUE(q.Locate("CODIGO_LOCAL", {rtl::Variant("5001")}));
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        EXPECT_EQ(q.State(), db::dsEdit);
        q.FieldByName("TELEFONE").AsString("(17) 3222-0000");
        static_cast<TLocal&>(d).B_Grava->click();
    });
    f->SpeedButton4->click();
    EXPECT_EQ(Scalar("select telefone from zepra_fin.local_entrega where sequencial_local_entrega = 5001"),
              "(17) 3222-0000");
    EXPECT_EQ(q.FieldByName("CODIGO_LOCAL").AsString(), "5001") << "back on the place changed";

    // Forgets the edit dialog, so that Shown()[0] below is the deletion question. The row deleted
    // is 5001, still current after the edit, which leaves "5002;5003".
    answers.Clear();
    answers.Answer(ui::mrYes);
    f->SpeedButton5->click();
    EXPECT_EQ(Local("codigo_local"), "5002;5003");
    ASSERT_FALSE(answers.Shown().empty());
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
}

TEST_F(Entidade2ClienteEnderecos, DeletingFromAnEmptyGridOnlySaysSo)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    f->SpeedButton5->click();
    ASSERT_EQ(answers.Shown().size(), 1u) << "no dialog opens";
    EXPECT_EQ(answers.Shown()[0].text, "Não existe nenhum registro para ser excluído!");
    EXPECT_EQ(answers.Shown()[0].caption, ".:: Advertência ::.");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    // The form may leave its transaction open. Ending it here keeps uncommitted work from reaching
    // whatever uses the connection next.
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteEnderecos, ThePlacesDocumentLabelAndMaskByLegalFormAndCountry)
{
    struct Caso {
        const char* nome;
        int pais;
        int forma;
        const char* nomenclatura; // of the form's kind, abroad installations
        std::string rotulo, mascara, inscricao;
    };
    const std::string cnpj = "00\\.000\\.000\\/0000\\-00;1;_", cpf = "000\\.000\\.000\\-00;1;_";
    // The label falls back to CNPJ when an abroad installation has no name configured, and the
    // mask is then empty although both abroad masks are set for every case. Legal form 2 gets no
    // mask even with country 55, and it alone shortens the second label to "Insc. Estadual".
    const Caso casos[] = {
        {"company, domestic", 55, 0, nullptr, "CNPJ", cnpj, "Inscrição Estadual"},
        {"person, domestic", 55, 1, nullptr, "CPF", cpf, "Inscrição Estadual"},
        {"company, abroad installation without a name", 5860, 0, nullptr, "CNPJ", "", "Inscrição Estadual"},
        {"company, abroad installation", 5860, 0, "RUC", "RUC", "9999999-9", "Inscrição Estadual"},
        {"person, abroad installation", 5860, 1, "CI", "CI", "9.999.999", "Inscrição Estadual"},
        {"abroad", 55, 2, nullptr, "CNPJ", "", "Insc. Estadual"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade");
        // A missing name must reach the SQL as null, not as quoted text. It goes only into the
        // column of the case's own legal form: "RUC" with form 0 fills
        // nomenclatura_registro_exterior and leaves exterior_nomenclatura_fisica null.
        const std::string nome = c.nomenclatura ? rtl::QuotedStr(c.nomenclatura) : "null";
        Exec("update zepra.config_zepra set codigo_pais_empresa = " + std::to_string(c.pais) +
             ", nomenclatura_registro_exterior = " + (c.forma == 0 ? nome : "null") +
             ", exterior_nomenclatura_fisica = " + (c.forma == 1 ? nome : "null") +
             ", exterior_mascara_pessoa_jurid = '9999999-9', exterior_mascara_pessoa_fisica = '9.999.999'");
        ClienteExistente();
        TFormularios f = Abre();
        // The legal form is taken from the detail form's radio group, so it is chosen before the
        // customer form is shown and the dialog opened.
        f.detalhe->dbrgFormaJuridica->SetItemIndex(c.forma);
        f->FormShow(f.cliente.get());
        // FormShow leaves the customer row in edit state, and the button would try to store it
        // before opening the dialog. Cancelling keeps the case to the dialog alone.
        f->qryCliente.Cancel(); // nothing to store first
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& l = static_cast<TLocal&>(d);
            EXPECT_EQ(l.Label1->text().toStdString(), c.rotulo);
            EXPECT_EQ(f->qryLocalEntrega.FieldByName("CNPJ_COBRANCA").EditMask, c.mascara);
            EXPECT_EQ(l.Label5->text().toStdString(), c.inscricao);
            // Queued from inside the callback, just before leaving, so that it answers the
            // question B_Sair raises about the unsaved place.
            answers.Answer(ui::mrNo);
            l.B_Sair->click();
        });
        f->SpeedButton2->click();
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteEnderecos, ThePlacesPostcodeLeft)
{
    struct Caso {
        const char* nome;
        int servico;     // UTILIZA_WEBSERVICE_CEP
        int aprovacao;   // APROVACAO_LIMITE_CREDITO
        const char* tipo; // the entity's legal form
        int resposta;    // the service: 0 found, -1 none, 9 out of reach
        bool novo;
        const char* cep;
        std::string campos; // street|city|state afterwards
        std::vector<std::string> mensagens;
        bool aborta;
        bool tudoAberto; // street, district, city and state all editable
    };
    // The two modes treat an unknown postcode differently. The local table gives "CEP Inválido!!"
    // and lets the user leave the field; the service gives "CEP não encontrado!" and aborts the
    // exit. "|PRÓPRIA|GO" means untouched: the stored place has that city and state and no street.
    // Only credit approval in local mode blanks them, giving "||".
    const Caso casos[] = {
        {"local, registered", 0, 0, "J", 0, false, "15015-000",
         "RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP", {}, false, false},
        {"local, an edited place without a city keeps its own", 0, 0, "J", 0, false, "15999-000", "|PRÓPRIA|GO",
         {"CEP Inválido!!"}, false, false},
        {"local, a new place without a city keeps what it has", 0, 0, "J", 0, true, "15999-000", "|PRÓPRIA|GO",
         {"CEP Inválido!!"}, false, false},
        {"local, under credit approval a postcode without a city clears it", 0, 1, "J", 0, false, "15999-000", "||",
         {"CEP Inválido!!"}, false, false},
        {"local, abroad takes no street from the table", 0, 0, "E", 0, false, "15015-000",
         "|SÃO JOSÉ DO RIO PRETO|SP", {}, false, false},
        {"service, found", 1, 0, "J", 0, false, "15015-000", "RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP", {},
         false, false},
        {"service, not found", 1, 0, "J", -1, false, "15999-000", "|PRÓPRIA|GO", {"CEP não encontrado!"}, true,
         false},
        {"service out of reach", 1, 0, "J", 9, false, "15015-000", "|PRÓPRIA|GO", {"Falha na Comunicação!"}, true,
         false},
        {"service, abroad: typed by hand", 1, 0, "E", 9, false, "15015-000", "|PRÓPRIA|GO", {}, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade;"
             " delete from zepra_fin.local_entrega");
        // Both settings are written in every pass, since the configuration row outlives the case
        // and would otherwise carry the previous values over.
        Exec("update zepra.config_zepra set utiliza_webservice_cep = " + std::to_string(c.servico) +
             ", aprovacao_limite_credito = " + std::to_string(c.aprovacao));
        Exec("update zepra_ven.entidade set tipo_entidade = '" + std::string(c.tipo) + "' where id_entidade = 600");
        if (c.resposta == 9) ServicoFora();
        else Servico(c.resposta == 0);
        ClienteExistente();
        Exec("insert into zepra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, cidade, uf)"
             " values (5001, 600, '5001', 'PRÓPRIA', 'GO')");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        f->qryCliente.Cancel(); // nothing to store first
        db::TQuery& q = f->qryLocalEntrega;
        std::string campos;
        std::vector<std::string> mensagens;
        // The results are copied out because the dialog's controls are not to be touched once the
        // click has returned. If the callback never ran, campos would stay empty and match none of
        // the expected texts, which all contain separators.
        bool aborta = false, aberto = false;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& l = static_cast<TLocal&>(d);
            // A new place starts without an address, so it is given the same city and state as the
            // stored one. Both kinds of case can then expect "|PRÓPRIA|GO" when nothing is
            // replaced.
            if (c.novo) {
                q.FieldByName("CIDADE").AsString("PRÓPRIA");
                q.FieldByName("UF").AsString("GO");
            }
            q.FieldByName("CEP").AsString(c.cep);
            // A recorder of its own for the exit handler keeps its messages apart from the place
            // dialog, which the outer one is already handling.
            ScriptedAnswers dentro;
            aborta = Aborta([&] { l.dbeCEPExit(l.dbeCEP); });
            mensagens = Mensagens(dentro);
            campos = q.FieldByName("ENDERECO").AsString() + "|" + q.FieldByName("CIDADE").AsString() + "|" +
                     q.FieldByName("UF").AsString();
            // The city has to be enabled and also not read-only, as either would stop typing. Only
            // the abroad case in service mode expects these fields open.
            aberto = l.dbeCidade->isEnabled() && !l.dbeCidade->isReadOnly() && l.dbeUF->isEnabled() &&
                     l.dbeEndereco->isEnabled();
            answers.Answer(ui::mrNo);
            l.B_Sair->click();
        });
        if (c.novo) f->SpeedButton2->click();
        else f->SpeedButton4->click();
        EXPECT_EQ(campos, c.campos);
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(aborta, c.aborta);
        EXPECT_EQ(aberto, c.tudoAberto);
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteEnderecos, APlaceShownOnTheMapFromItsButtonColumn)
{
    ClienteExistente();
    // The second place has a longitude but no latitude, so it checks that half a position is
    // treated as none.
    Exec("insert into zepra_fin.local_entrega (sequencial_local_entrega, codigo_cliente, codigo_local, latitude,"
         " longitude) values (5001, 600, '5001', '-20.81', '-49.38'), (5002, 600, '5002', null, '-49.38')");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ui::TcxGridTableView& v = *f->view_LocalEntrega;
    // The field's index doubles as the column number in the view's model, so the test depends on
    // the grid showing its columns in field order.
    const int mapa = f->qryLocalEntrega.FieldByName("MAPA").Index();
    ui::testing::ShellRecorder shell;
    ScriptedAnswers answers;
    // Emitting the signal runs the same handler as a mouse click, without needing the cell to be
    // visible on screen.
    emit v.clicked(v.model()->index(0, mapa));
    ASSERT_EQ(shell.Abertos().size(), 1u);
    EXPECT_EQ(shell.Abertos()[0].toString().toStdString(), "https://www.google.com/maps/search/?api=1&query=-20.81,-49.38");
    emit v.clicked(v.model()->index(1, mapa));
    EXPECT_EQ(shell.Abertos().size(), 1u) << "without a latitude nothing opens";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    // Clicked on the row without a latitude, so a handler that ignored the column would show a
    // second warning and raise the count to 2.
    emit v.clicked(v.model()->index(1, 0));
    EXPECT_EQ(answers.Shown().size(), 1u) << "another column is no button";
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteEnderecos, TheBillingReferencePointIsStoredWithTheBillingAddress)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    Valor(*f.cliente, "PONTO_REFERENCIA_COBRANCA", "AO LADO DO MERCADO");
    EXPECT_EQ(f->DBEdit1->text().toStdString(), "AO LADO DO MERCADO");
    ASSERT_TRUE(f->GravaCliente());
    // GravaCliente leaves the transaction open. Without this commit the query below, on another
    // connection, would not see the new value.
    Banco().Commit();
    EXPECT_EQ(Scalar("select ponto_referencia_cobranca from zepra_fin.cliente where id_entidade = 600"),
              "AO LADO DO MERCADO");
}

TEST_F(Entidade2ClienteEnderecos, TheAddressTabOfANewRowStartsFromItsPostcode)
{
    for (bool novo : {true, false}) {
        SCOPED_TRACE(novo ? "a new row" : "a stored row");
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade");
        if (!novo) ClienteExistente();
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        ASSERT_EQ(f->qryCliente.State(), novo ? db::dsInsert : db::dsEdit);
        Valor(*f.cliente, "CEP_COBRANCA", "15015-000");
        // An empty city makes both outcomes visible when the tab is entered: an inserted row has
        // it filled from the postcode, while a row in edit keeps it empty.
        Valor(*f.cliente, "CIDADE_COBRANCA", "");
        f->PageControl1->setCurrentWidget(f->tsEnderecoCobranca);
        EXPECT_EQ(f->qryCliente.FieldByName("CIDADE_COBRANCA").AsString(), novo ? "SÃO JOSÉ DO RIO PRETO" : "");
        f->PageControl1->setCurrentWidget(f->tsDadosPessoais);
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteEnderecos, TheBillingPostcodeLeftThroughTheService)
{
    struct Caso {
        const char* nome;
        const char* tipo; // TIPO_PESSOA
        int resposta;     // 0 found, -1 none
        int aprovacao;
        std::string campos; // street|district|city|state
        std::vector<std::string> mensagens;
        bool aborta;
    };
    // A found postcode replaces all four fields, so the service's empty district wipes CENTRO and
    // leaves "||" between street and city. When none is found, the old address stays whole. Type E
    // then gives neither message nor abort, where type J gives both.
    const Caso casos[] = {
        {"found", "J", 0, 0, "RUA BERNARDINO DE CAMPOS||SÃO JOSÉ DO RIO PRETO|SP", {}, false},
        {"found, under credit approval", "F", 0, 1, "RUA BERNARDINO DE CAMPOS||SÃO JOSÉ DO RIO PRETO|SP", {}, false},
        {"not found", "J", -1, 0, "RUA VELHA|CENTRO|VELHA|RJ", {"CEP não encontrado!"}, true},
        {"not found, abroad: accepted silently", "E", -1, 1, "RUA VELHA|CENTRO|VELHA|RJ", {}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade");
        Exec("update zepra.config_zepra set utiliza_webservice_cep = 1, aprovacao_limite_credito = " +
             std::to_string(c.aprovacao));
        Servico(c.resposta == 0);
        // The two arguments are spliced into the insert's column list and value list, so each
        // starts with a comma and both must name the same fields in the same order.
        ClienteExistente(", endereco_cobranca, bairro_cobranca, cidade_cobranca, uf_cobranca",
                         ", 'RUA VELHA', 'CENTRO', 'VELHA', 'RJ'");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        EXPECT_FALSE(f->dbeEndereco->isEnabled()) << "service mode: the street is the service's";
        Valor(*f.cliente, "TIPO_PESSOA", c.tipo);
        Valor(*f.cliente, "CEP_COBRANCA", "15015-000");
        ScriptedAnswers answers;
        // Aborta turns an abort raised by the handler into a result, so the test can go on and
        // check the messages and fields left behind.
        EXPECT_EQ(Aborta([&] { f->dbeCEPExit(f->dbeCEP); }), c.aborta);
        EXPECT_EQ(Mensagens(answers), c.mensagens);
        db::TQuery& q = f->qryCliente;
        EXPECT_EQ(q.FieldByName("ENDERECO_COBRANCA").AsString() + "|" + q.FieldByName("BAIRRO_COBRANCA").AsString() +
                      "|" + q.FieldByName("CIDADE_COBRANCA").AsString() + "|" + q.FieldByName("UF_COBRANCA").AsString(),
                  c.campos);
        if (c.resposta == 0) {
            EXPECT_FALSE(f->dbeEndereco->isEnabled()) << "the service's street stays";
            EXPECT_TRUE(f->dbeBairro->isEnabled()) << "the service gave no district: typed";
        }
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteEnderecos, TheBillingPostcodeSearchedThroughTheService)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        int resposta; // -2 cancelled, 0 found, -1 none, 9 out of reach
        std::string campos; // postcode|street|city|state
        std::vector<std::string> mensagens;
    };
    // The postcode is part of the expected text because a search must not leave the chosen one
    // behind when it fails. The row starts with 11111-111 and the dialog offers 15015-000; only
    // the found case ends with the latter, and the others keep the old address too.
    const Caso casos[] = {
        {"cancelled", "J", -2, "11111-111|RUA VELHA|VELHA|RJ", {}},
        {"found", "J", 0, "15015-000|RUA BERNARDINO DE CAMPOS|SÃO JOSÉ DO RIO PRETO|SP", {}},
        {"not found", "J", -1, "11111-111|RUA VELHA|VELHA|RJ", {"CEP não encontrado!"}},
        {"not found, abroad", "E", -1, "11111-111|RUA VELHA|VELHA|RJ", {}},
        {"out of reach", "J", 9, "11111-111|RUA VELHA|VELHA|RJ", {"Falha na Comunicação!"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_fin.cliente; delete from zepra_ven.relacionamento_entidade");
        Exec("update zepra.config_zepra set utiliza_webservice_cep = 1");
        if (c.resposta == 9) ServicoFora();
        else Servico(c.resposta == 0);
        ClienteExistente(", endereco_cobranca, cidade_cobranca, uf_cobranca", ", 'RUA VELHA', 'VELHA', 'RJ'");
        // No filter is needed: the customers were deleted at the top of the pass, so the one just
        // created is the only row.
        Exec("update zepra_fin.cliente set cep_cobranca = '11111-111'");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        Valor(*f.cliente, "TIPO_PESSOA", c.tipo);
        ASSERT_TRUE(f->btnPesquisaCEPCobranca->isEnabled()) << "enabled with the form's controls";
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& cep = static_cast<TF_CEP&>(d);
            // The callback returns nothing, so the button helper's result is cast to void to allow
            // leaving in one statement.
            if (c.resposta == -2) return (void)ui::testing::ClickButton(d, "&Cancela");
            // A row to choose; what its postcode gives is the service's answer.
            if (!cep.CDS->Active()) cep.CDS->Open();
            cep.CDS->Append();
            cep.CDS->FieldByName("Cep").AsString("15015-000");
            // The row must be posted before OK is pressed, so that the dialog closes on a finished
            // current record instead of a pending insert.
            cep.CDS->Post();
            ui::testing::ClickButton(d, "&OK");
        });
        f->dbeCEP->setFocus();
        QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
        // sendEvent delivers the key at once and returns only after the search dialog has closed
        // and the lookup is done, so the checks can follow directly. It does not take ownership of
        // the event, which may therefore live on the stack.
        QApplication::sendEvent(f->dbeCEP, &f3);
        EXPECT_EQ(Mensagens(answers), c.mensagens);
        db::TQuery& q = f->qryCliente;
        EXPECT_EQ(q.FieldByName("CEP_COBRANCA").AsString() + "|" + q.FieldByName("ENDERECO_COBRANCA").AsString() + "|" +
                      q.FieldByName("CIDADE_COBRANCA").AsString() + "|" + q.FieldByName("UF_COBRANCA").AsString(),
                  c.campos);
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

} // namespace
