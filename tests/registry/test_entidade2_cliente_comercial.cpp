// The customer form's commercial information on the real server: the
// customer type and its checks, the type of service copying its first item
// and restricting floor areas and staff bands, the sales channel derived from
// both, and the code lookups of the page.
#include "tests/registry/ClienteTeste.h"

#include <optional>

#include "forms/C_PesquisaGlobal5.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Each test follows one path: AbreCliente stores customer 600 and opens the form on it, Sai puts a
// code on the row and runs an edit's exit handler, and Campos or CamposServico reads back what the
// handler left there. The handlers are called directly, so focus plays no part. The forms name a
// customer type by its code (5, 6, 7) while the customer row stores its key (2001, 2002, 2003).
class Entidade2ClienteComercial : public Entidade2Cliente {
protected:
    // The expectations rest on how these rows differ. Type 5 has its own channel 901 and, for
    // service 12 alone, channel 903; type 6 has channel 902 and the standard price table 7001;
    // type 7 has neither and a null flag. Service 11 has two items, service 12 one and service 13
    // none, so adding an item or a channel here changes what several tests expect.
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // Service 11's items are stored out of their order: the one copied
        // is the first by its four values (floor area 21), not by its key.
        Exec(R"SQL(
            delete from zepra_fin.tipo_cliente_canal; delete from zepra_ven.canal_vendas;
            delete from zepra_ven.tipo_atendimento; delete from zepra_fin.cliente_metragem;
            delete from zepra_fin.cliente_funcionarios; delete from zepra_fin.cliente_niveis;
            delete from zepra_fin.cliente_tamanho; delete from zepra_ven.publico_vendas;
            delete from zepra_fin.cliente_tabela_preco;
            insert into zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao)
            values (7001, 20, 1, 'PADRÃO SUPERMERCADO'), (7002, 21, 1, 'ESPECIAL');
            insert into zepra_fin.tipo_cliente (sequencial_tipo_cliente, codigo_tipo_cliente, descricao, detalhes,
                   utiliza_tabela_preco_padrao, sequencial_tabela_preco, id_canal_vendas)
            values (2001, 5, 'AÇOUGUE', 'BALCÃO DE CARNES', 0, null, 901),
                   (2002, 6, 'SUPERMERCADO', 'AUTOSSERVIÇO', 1, 7001, 902),
                   (2003, 7, 'SEM CANAL', null, null, null, null);
            insert into zepra_ven.canal_vendas values (901, 'TRADICIONAL'), (902, 'AUTOSSERVIÇO'), (903, 'TELEVENDAS');
            insert into zepra_fin.tipo_cliente_canal values (1, 2001, 12, 903);
            insert into zepra_ven.tipo_atendimento values (11, 'EXTERNO'), (12, 'TELEVENDAS'), (13, 'SEM ITENS');
            insert into zepra_fin.cliente_metragem values (21, 'ATÉ 100 M²'), (22, 'ATÉ 500 M²'), (23, 'ACIMA DE 500 M²');
            insert into zepra_fin.cliente_funcionarios values (31, 'ATÉ 5'), (32, 'ATÉ 20'), (33, 'ACIMA DE 20');
            insert into zepra_fin.cliente_niveis values (41, 'BRONZE'), (42, 'PRATA'), (43, 'OURO');
            insert into zepra_fin.cliente_tamanho values (51, 'PEQUENO'), (52, 'GRANDE');
            insert into zepra_ven.publico_vendas values (61, 'VAREJO');
            insert into zepra_ven.tipo_atendimento_item (id_tipo_atendimento_item, id_tipo_atendimento, bandejado,
                   id_cliente_metragem, id_cliente_funcionarios, id_cliente_niveis)
            values (101, 11, 1, 22, 32, 42), (102, 11, null, 21, 31, null), (103, 12, 2, 23, 33, 43);
        )SQL");
    }

    // A customer of type 5 with the form shown on it.
    static TFormularios AbreCliente(const std::string& colunas = ", sequencial_tipo_cliente",
                                    const std::string& valores = ", 2001")
    {
        // The two strings extend the column and value lists of one insert, so each starts with a
        // comma and both must hold the same number of entries. Passing two empty strings gives a
        // customer without a type.
        ClienteExistente(colunas, valores);
        TFormularios f = Abre();
        // The show handler is called by hand and has finished when the helper returns, so the
        // tests can read the loaded row and the "old" code marks straight away.
        f->FormShow(f.cliente.get());
        return f;
    }

    // Fields of the customer row, as "FIELD=value" joined by ";".
    static std::string Campos(TF_Entidade2_Cliente& f, std::initializer_list<const char*> campos)
    {
        std::string r;
        for (const char* c : campos) {
            const db::TField& campo = f.qryCliente.FieldByName(c);
            // A null is written out as "null", so an expectation can tell a cleared field from one
            // holding 0 or an empty text. Level 42, for instance, reads
            // "ID_CLIENTE_NIVEIS=42;NIVEL=PRATA".
            r += std::string(r.empty() ? "" : ";") + c + "=" + (campo.IsNull() ? "null" : campo.AsString());
        }
        return r;
    }

    // The code set on the row and its edit left; the messages shown and
    // whether the exit ended silently.
    struct TSaida {
        // In the order shown; an empty list means that the exit asked and reported nothing.
        std::vector<std::string> mensagens;
        bool abortou = false;
    };
    // An absent code leaves the row as it is, which is how the tests leave an edit unchanged. That
    // differs from passing 0, which is written to the row and which the handlers take as a request
    // to clear.
    static TSaida Sai(TF_Entidade2_Cliente& f, ui::TDBEdit* edit, const std::optional<rtl::Variant>& codigo,
                      void (TF_Entidade2_Cliente::*saida)(QObject*))
    {
        // Must exist before the handler runs, since it answers and records the dialogs the handler
        // raises.
        ScriptedAnswers answers;
        // The edit names the field to write, so edit and handler have to belong together; a
        // mismatched pair would change one field and check another.
        if (codigo) Valor(f, edit->DataField().c_str(), *codigo);
        TSaida r;
        // The abort is caught here rather than left to end the test, so the messages shown before
        // it can still be collected below.
        r.abortou = Aborta([&] { (f.*saida)(edit); });
        for (const ui::ShownDialog& s : answers.Shown()) r.mensagens.push_back(s.text);
        return r;
    }

    // The codes a lookup button offers; the one given is chosen (none:
    // cancelled).
    static std::string Oferecidos(ui::TSpeedButton* botao, std::optional<int> escolhe = std::nullopt)
    {
        std::string oferecidos;
        ScriptedAnswers answers;
        // The action is registered before the click because the lookup opens and closes within it;
        // the codes are gathered while the dialog is still open.
        answers.Act([&](QDialog& d) {
            db::TQuery& p = *F_PesquisaGlobal5->Query;
            EXPECT_EQ(p.Fields[0].FieldName() + "|" + p.Fields[1].FieldName(), "Código|Descrição");
            // Every code is followed by a semicolon, the last one too, so areas 21 and 22 read
            // "21;22;". The query's own order is kept, which makes the expectation cover the
            // sorting as well.
            for (p.First(); !p.Eof(); p.Next()) oferecidos += p.FieldByName("Código").AsString() + ";";
            // Cancelling leaves the customer row untouched, so a test can look at the offer
            // without disturbing the values it checks next.
            if (!escolhe) return d.reject();
            // The lookup hands over the row its query stands on, so moving the query to the code
            // and accepting is the same as picking that line.
            EXPECT_TRUE(p.Locate("Código", {*escolhe}));
            d.accept();
        });
        botao->click();
        return oferecidos;
    }
};

// The order is that of the expected strings: code and description of the service, floor area,
// staff band and level, then the tray flag, then code and description of the channel. A field
// added or moved here shifts every string compared with CamposServico.
const char* const kServico[] = {"ID_TIPO_ATENDIMENTO", "DESCRICAO_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM",
                                "DESCRICAO_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS",
                                "DESCRICAO_CLIENTE_FUNCIONARIO", "ID_CLIENTE_NIVEIS", "NIVEL", "BANDEJADO",
                                "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"};

// Gives values without field names, unlike Campos, because the fields and their order are fixed by
// kServico.
std::string CamposServico(TF_Entidade2_Cliente& f)
{
    std::string r;
    for (const char* c : kServico) {
        const db::TField& campo = f.qryCliente.FieldByName(c);
        r += std::string(r.empty() ? "" : ";") + (campo.IsNull() ? "null" : campo.AsString());
    }
    return r;
}

// Walks one customer through choosing a service, picking and typing bands, changing the service
// and storing. The steps share one form and one row, so each starts from the values the step
// before it left.
TEST_F(Entidade2ClienteComercial, TheTypeOfServiceCopiesItsFirstItemAndRestrictsFloorAreaAndStaff)
{
    TFormularios f = AbreCliente();
    ASSERT_EQ(f->qryCliente.FieldByName("DETALHE_TIPO_CLIENTE").AsString(), "BALCÃO DE CARNES");
    // Item 102 (21, 31) sorts before item 101 (22, 32, 42) although its key is higher. The channel
    // becomes 901, the type's own, because type 5 has a special channel for service 12 only.
    const TSaida s = Sai(*f.cliente, f->edtTipoAtendimento, 11, &TF_Entidade2_Cliente::edtTipoAtendimentoExit);
    EXPECT_FALSE(s.abortou);
    EXPECT_TRUE(s.mensagens.empty());
    EXPECT_EQ(CamposServico(*f.cliente), "11;EXTERNO;21;ATÉ 100 M²;31;ATÉ 5;null;null;0;901;TRADICIONAL")
        << "the item first by its values; a null level is cleared, a null tray flag copied as 0";

    SCOPED_TRACE("floor area and staff offer what the service admits; the level offers every level");
    // Areas 21 and 22 come from the two items of service 11; 23 exists but belongs to service 12's
    // item alone, so it is not offered. Staff bands follow the same rule.
    EXPECT_EQ(Oferecidos(f->btnMetragem), "21;22;");
    EXPECT_EQ(Oferecidos(f->btnFuncionarios), "31;32;");
    // Only level 42 occurs in service 11's items, yet all three are offered. Choosing 42 also
    // fills the level that the copied item had left null.
    EXPECT_EQ(Oferecidos(f->btnNivel, 42), "41;42;43;");
    EXPECT_EQ(Campos(*f.cliente, {"ID_CLIENTE_NIVEIS", "NIVEL"}), "ID_CLIENTE_NIVEIS=42;NIVEL=PRATA");
    EXPECT_EQ(Oferecidos(f->btnMetragem, 22), "21;22;");
    EXPECT_EQ(Campos(*f.cliente, {"ID_CLIENTE_METRAGEM", "DESCRICAO_CLIENTE_METRAGEM"}),
              "ID_CLIENTE_METRAGEM=22;DESCRICAO_CLIENTE_METRAGEM=ATÉ 500 M²");

    SCOPED_TRACE("a band the service does not admit is refused when typed");
    struct Caso {
        ui::TDBEdit* edit;
        void (TF_Entidade2_Cliente::*saida)(QObject*);
        int codigo;
        const char* mensagem;
    };
    // Codes 23 and 33 are registered but not part of service 11, so they are refused for the
    // service's sake. Level 49 is not registered at all, which is the only ground for refusing a
    // level.
    const Caso recusados[] = {
        {f->edtMetragem, &TF_Entidade2_Cliente::edtMetragemExit, 23,
         "Metragem Cliente não Cadastrada para este Tipo de Atendimento!"},
        {f->edtFuncionarios, &TF_Entidade2_Cliente::edtFuncionariosExit, 33, "Funcionário Cliente não Cadastrado!"},
        {f->edtNivel, &TF_Entidade2_Cliente::edtNivelExit, 49, "Níveis Cliente não Cadastrado!"},
    };
    for (const Caso& c : recusados) {
        const TSaida r = Sai(*f.cliente, c.edit, c.codigo, c.saida);
        EXPECT_TRUE(r.abortou) << c.mensagem;
        EXPECT_EQ(r.mensagens, std::vector<std::string>{c.mensagem});
    }
    // A refused code stays on the row, so admitted ones are put back before going on. They are
    // written straight to the fields without running an exit.
    Valor(*f.cliente, "ID_CLIENTE_METRAGEM", 22);
    Valor(*f.cliente, "ID_CLIENTE_FUNCIONARIOS", 32);
    Valor(*f.cliente, "ID_CLIENTE_NIVEIS", 42);

    SCOPED_TRACE("another service copies its own item and its own channel");
    // Service 12 has the single item 103, which replaces all the values put back above. Its
    // channel is 903, from the row that joins type 2001 with service 12, and no longer the type's
    // own 901.
    const TSaida outro = Sai(*f.cliente, f->edtTipoAtendimento, 12, &TF_Entidade2_Cliente::edtTipoAtendimentoExit);
    EXPECT_FALSE(outro.abortou);
    EXPECT_EQ(CamposServico(*f.cliente), "12;TELEVENDAS;23;ACIMA DE 500 M²;33;ACIMA DE 20;43;OURO;2;903;TELEVENDAS");
    EXPECT_EQ(f->txtCanal->text().toStdString(), "TELEVENDAS");
    EXPECT_EQ(f->txtCanalVendas->text().toStdString(), "903");

    SCOPED_TRACE("leaving it again unchanged copies nothing");
    // The item of service 12 carries 2, so a 1 set by hand shows whether the next exit copies: a
    // second copy would bring the 2 back.
    Valor(*f.cliente, "BANDEJADO", 1);
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoAtendimento, {}, &TF_Entidade2_Cliente::edtTipoAtendimentoExit).abortou);
    EXPECT_EQ(f->qryCliente.FieldByName("BANDEJADO").AsInteger(), 1);

    SCOPED_TRACE("stored as shown");
    // The save leaves the transaction open, and the query below reads over another connection, so
    // the commit has to come first.
    ASSERT_TRUE(f->GravaCliente());
    Banco().Commit();
    // The flag is the 1 set by hand, while area, staff and level are item 103's 23, 33 and 43:
    // what is stored is the row as it stands, not a fresh copy of the item.
    EXPECT_EQ(Scalar("select concat_ws(';', sequencial_tipo_cliente, id_tipo_atendimento, id_cliente_metragem,"
                     " id_cliente_funcionarios, id_cliente_niveis, bandejado, id_canal_vendas)"
                     " from zepra_fin.cliente where id_entidade = 600"),
              "2001;12;23;33;43;1;903");
}

TEST_F(Entidade2ClienteComercial, ClearingTheTypeOfServiceResetsItsValues)
{
    TFormularios f = AbreCliente();
    ASSERT_FALSE(Sai(*f.cliente, f->edtTipoAtendimento, 12, &TF_Entidade2_Cliente::edtTipoAtendimentoExit).abortou);
    ASSERT_EQ(f->qryCliente.FieldByName("ID_CANAL_VENDAS").AsInteger(), 903);
    // A typed 0 stands for no service and ends up as null. Going from 12 to 0 is a change, so the
    // exit does its work and also derives the channel again, from 903 back to 901.
    const TSaida s = Sai(*f.cliente, f->edtTipoAtendimento, 0, &TF_Entidade2_Cliente::edtTipoAtendimentoExit);
    EXPECT_FALSE(s.abortou);
    EXPECT_TRUE(s.mensagens.empty()) << "clearing asks for no type of service";
    EXPECT_EQ(CamposServico(*f.cliente), "null;null;null;null;null;null;null;null;2;901;TRADICIONAL")
        << "the tray flag kept, the channel back to the type's own";
    // With the mark back at 0, service 12 counts as a change once more. Had it stayed at 12, the
    // exit below would copy nothing and the row would keep its nulls.
    EXPECT_EQ(f->vIdTipoAtendimentoOld, 0);

    SCOPED_TRACE("the same service again copies again");
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoAtendimento, 12, &TF_Entidade2_Cliente::edtTipoAtendimentoExit).abortou);
    EXPECT_EQ(f->qryCliente.FieldByName("ID_CLIENTE_METRAGEM").AsInteger(), 23);
    if (Banco().InTransaction()) Banco().Rollback();
}

// The channel is looked up first for the pair of type and service, then taken from the type
// itself, and is null when neither has one. The cases cover each step with and without a service.
TEST_F(Entidade2ClienteComercial, ChannelFromTheTypesChannelForTheServiceElseTheTypes)
{
    struct Caso {
        const char* nome;
        int tipo;
        int servico; // 0: cleared
        const char* canal;
    };
    const Caso casos[] = {
        {"the type's channel for the service", 5, 12, "903;TELEVENDAS"},
        {"no channel of its own for this service", 5, 11, "901;TRADICIONAL"},
        {"no service", 5, 0, "901;TRADICIONAL"},
        {"another type without a channel for the service", 6, 12, "902;AUTOSSERVIÇO"},
        {"a type without any channel", 7, 12, "null;null"},
        {"a type without any channel, no service", 7, 0, "null;null"},
    };
    ClienteExistente();
    for (const Caso& c : casos) {
        // Turns the type's code into its key: code 5 gives 2000 + 5 - 4 = 2001, and code 7 gives
        // 2003.
        SCOPED_TRACE(c.nome);
        // Channel 999 is none of the seeded ones, so a channel that the exit failed to derive or
        // to clear would show up in the comparison.
        Exec("update zepra_fin.cliente set sequencial_tipo_cliente = " + std::to_string(2000 + c.tipo - 4) +
             ", id_canal_vendas = 999, id_tipo_atendimento = null where id_entidade = 600");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        // Clearing has to be a change to be handled. The stored service is null, so the row and
        // the mark are first set to 11 as if that service had been taken, and the exit then goes
        // from 11 to 0.
        if (c.servico == 0) {
            Valor(*f.cliente, "ID_TIPO_ATENDIMENTO", 11);
            f->vIdTipoAtendimentoOld = 11;
        }
        EXPECT_FALSE(Sai(*f.cliente, f->edtTipoAtendimento, c.servico, &TF_Entidade2_Cliente::edtTipoAtendimentoExit)
                         .abortou);
        // A null code gives "null;null" whatever the description holds, so the cases without a
        // channel compare the code only.
        const std::string canal = f->qryCliente.FieldByName("ID_CANAL_VENDAS").IsNull()
                                      ? "null;null"
                                      : f->qryCliente.FieldByName("ID_CANAL_VENDAS").AsString() + ";" +
                                            f->qryCliente.FieldByName("DESCRICAO_CANAL_VENDAS").AsString();
        EXPECT_EQ(canal, c.canal);
        // The next case updates the same customer, so nothing this one did through the form may
        // outlast it.
        Banco().Rollback();
    }

    SCOPED_TRACE("a new customer type derives the channel when a service is set");
    // Here the service is on the row already and the type is what changes: going from type 6 to
    // type 5 with service 12 must find the pair's channel 903, this time from the type's exit.
    Exec("update zepra_fin.cliente set sequencial_tipo_cliente = 2002, id_tipo_atendimento = 12"
         " where id_entidade = 600");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoCliente, 5, &TF_Entidade2_Cliente::edtTipoClienteExit).abortou);
    EXPECT_EQ(f->qryCliente.FieldByName("ID_CANAL_VENDAS").AsInteger(), 903);
    if (Banco().InTransaction()) Banco().Rollback();
}

// Covers the order in which the page wants its values: the customer type before the service, and
// the service before floor area, level and staff.
TEST_F(Entidade2ClienteComercial, TheTypeOfServiceWaitsForTheCustomerType)
{
    TFormularios f = AbreCliente("", "");
    const TSaida s = Sai(*f.cliente, f->edtTipoAtendimento, 11, &TF_Entidade2_Cliente::edtTipoAtendimentoExit);
    EXPECT_TRUE(s.abortou);
    EXPECT_EQ(s.mensagens, std::vector<std::string>{"É Necessário informar o Tipo de Cliente!"});
    EXPECT_TRUE(f->qryCliente.FieldByName("ID_CLIENTE_METRAGEM").IsNull()) << "nothing copied";
    // The refused service is not marked as handled, so leaving the edit again would check it
    // again.
    EXPECT_EQ(f->vIdTipoAtendimentoOld, 0);

    SCOPED_TRACE("a service without items names itself and stops");
    // Setting the type's code on the row is enough to pass the check; the type's own exit is not
    // run.
    Valor(*f.cliente, "CODIGO_TIPO_CLIENTE", 5);
    // The description is filled before the items are looked up, so it remains on the row even
    // though the exit then aborts.
    const TSaida semItens =
        Sai(*f.cliente, f->edtTipoAtendimento, 13, &TF_Entidade2_Cliente::edtTipoAtendimentoExit);
    EXPECT_TRUE(semItens.abortou);
    EXPECT_EQ(semItens.mensagens, std::vector<std::string>{"Itens do Tipo de Atendimento não Cadastrado!"});
    EXPECT_EQ(f->qryCliente.FieldByName("DESCRICAO_TIPO_ATENDIMENTO").AsString(), "SEM ITENS");

    SCOPED_TRACE("floor area, level and staff need a type of service, as lookups and as exits");
    Valor(*f.cliente, "ID_TIPO_ATENDIMENTO", rtl::Variant());
    for (ui::TSpeedButton* b : {f->btnMetragem, f->btnNivel, f->btnFuncionarios}) {
        ScriptedAnswers answers;
        b->click();
        // An assertion, since the lines below read the first dialog; exactly one also rules out a
        // lookup opening after the warning.
        ASSERT_EQ(answers.Shown().size(), 1u) << "no lookup opens";
        EXPECT_EQ(answers.Shown()[0].text, "É Necessário Informar o Tipo de Atendimento!");
        EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    }
    const TSaida metragem = Sai(*f.cliente, f->edtMetragem, 21, &TF_Entidade2_Cliente::edtMetragemExit);
    EXPECT_TRUE(metragem.abortou);
    EXPECT_EQ(metragem.mensagens, std::vector<std::string>{"É Necessário Informar o Tipo de Atendimento!"});
    // The check for 0 comes before the one for the service: with the service still null, 21 is
    // refused but 0 is accepted and becomes null.
    EXPECT_FALSE(Sai(*f.cliente, f->edtMetragem, 0, &TF_Entidade2_Cliente::edtMetragemExit).abortou)
        << "a 0 clears without asking";
    EXPECT_TRUE(f->qryCliente.FieldByName("ID_CLIENTE_METRAGEM").IsNull());
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteComercial, AnUnregisteredCustomerTypeIsRefusedEachTimeTheEditIsLeft)
{
    TFormularios f = AbreCliente();
    ASSERT_EQ(f->vCodigoTipoClienteOld, 5);
    for (int vez = 1; vez <= 2; ++vez) {
        SCOPED_TRACE(vez);
        // The first round types 99, the second leaves it standing. The message comes again because
        // the mark is still 5 and so differs from the 99 on the row.
        const TSaida s = Sai(*f.cliente, f->edtTipoCliente, vez == 1 ? std::optional<rtl::Variant>(99) : std::nullopt,
                             &TF_Entidade2_Cliente::edtTipoClienteExit);
        EXPECT_TRUE(s.abortou);
        EXPECT_EQ(s.mensagens, std::vector<std::string>{"Tipo Cliente não Cadastrado!"});
        EXPECT_EQ(f->vCodigoTipoClienteOld, 5) << "an unregistered code is not taken as handled";
    }
    SCOPED_TRACE("a registered type is taken with its table and details");
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoCliente, 6, &TF_Entidade2_Cliente::edtTipoClienteExit).abortou);
    EXPECT_EQ(Campos(*f.cliente, {"DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "DETALHE_TIPO_CLIENTE",
                                  "UTILIZA_TABELA_PRECO_PADRAO", "TIPO_CLIENTE_SEQ_TABELA_PRECO"}),
              "DESCRICAO_TIPO_CLIENTE=SUPERMERCADO;SEQUENCIAL_TIPO_CLIENTE=2002;DETALHE_TIPO_CLIENTE=AUTOSSERVIÇO;"
              "UTILIZA_TABELA_PRECO_PADRAO=1;TIPO_CLIENTE_SEQ_TABELA_PRECO=7001");
    EXPECT_TRUE(f->V_UtilizaTabelaPrecoPadrao);
    // This mark holds the type's key, 2002, while the one below holds its code, 6.
    EXPECT_EQ(f->V_SequencialTipoCliente_OLD, 2002);
    EXPECT_EQ(f->vCodigoTipoClienteOld, 6);
    EXPECT_EQ(f->txtTipoCliente->text().toStdString(), "SUPERMERCADO");

    SCOPED_TRACE("a type with a null standard-table flag reads 0");
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoCliente, 7, &TF_Entidade2_Cliente::edtTipoClienteExit).abortou);
    EXPECT_EQ(f->qryCliente.FieldByName("UTILIZA_TABELA_PRECO_PADRAO").AsString(), "0");
    EXPECT_FALSE(f->V_UtilizaTabelaPrecoPadrao);

    SCOPED_TRACE("0 clears the type and its channel");
    // Type 7 has no channel, so one is set by hand; otherwise the null expected after clearing
    // would prove nothing.
    Valor(*f.cliente, "ID_CANAL_VENDAS", 901);
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoCliente, 0, &TF_Entidade2_Cliente::edtTipoClienteExit).abortou);
    EXPECT_EQ(Campos(*f.cliente, {"CODIGO_TIPO_CLIENTE", "DESCRICAO_TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE",
                                  "UTILIZA_TABELA_PRECO_PADRAO", "ID_CANAL_VENDAS", "DESCRICAO_CANAL_VENDAS"}),
              "CODIGO_TIPO_CLIENTE=null;DESCRICAO_TIPO_CLIENTE=null;SEQUENCIAL_TIPO_CLIENTE=null;"
              "UTILIZA_TABELA_PRECO_PADRAO=0;ID_CANAL_VENDAS=null;DESCRICAO_CANAL_VENDAS=null");
    EXPECT_EQ(f->vCodigoTipoClienteOld, 0);
    if (Banco().InTransaction()) Banco().Rollback();
}

// A rebuild replaces the customer's price tables by the type's standard one and commits it. It
// must run when the type changes to one on the standard table and at no other exit.
TEST_F(Entidade2ClienteComercial, ATypeOnTheStandardTableRebuildsThePriceTablesOnce)
{
    Exec("insert into zepra_fin.cliente_tabela_preco values (9001, 600, 7002, 1)");
    TFormularios f = AbreCliente();
    const std::string tabelas = "select string_agg(sequencial_tabela_preco || ':' || padrao, ','"
                                " order by id_cliente_tabela_preco) from zepra_fin.cliente_tabela_preco"
                                " where codigo_cliente = 600";
    // A table added behind the form's back tells whether a rebuild ran.
    auto acrescenta = [] { Exec("insert into zepra_fin.cliente_tabela_preco values (9101, 600, 7002, 0)"); };
    struct Caso {
        const char* nome;
        std::optional<rtl::Variant> tipo; // none: the edit left unchanged
        bool acrescentaAntes;
        const char* tabelas;
    };
    // The cases run in order on one form. The first turns 7002 into 7001:1; the second adds
    // 7002:0, which must survive both an unchanged exit and the move to type 5; the last, back on
    // type 6, removes it again.
    const Caso casos[] = {
        {"the type on the standard table: its table alone, committed", 6, false, "7001:1"},
        {"leaving again rebuilds nothing", std::nullopt, true, "7001:1,7002:0"},
        {"a type off the standard table rebuilds nothing", 5, false, "7001:1,7002:0"},
        {"back to the standard table's type", 6, false, "7001:1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.acrescentaAntes) acrescenta();
        EXPECT_FALSE(Sai(*f.cliente, f->edtTipoCliente, c.tipo, &TF_Entidade2_Cliente::edtTipoClienteExit).abortou);
        EXPECT_EQ(Scalar(tabelas), c.tabelas) << "seen from another connection";
    }
    EXPECT_EQ(f->Q_TabelaPreco.RecordCount(), 1) << "the grid reopened on the rebuilt tables";
    if (Banco().InTransaction()) Banco().Rollback();
}

// Customer 600 is not stored beforehand, so the form opens on an insert. The rebuild needs the
// customer's row, so the exit has to store that first.
TEST_F(Entidade2ClienteComercial, ANewCustomerIsStoredBeforeItsPriceTablesAreRebuilt)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    SCOPED_TRACE("a customer row that cannot be stored gets no tables");
    const TSaida s = Sai(*f.cliente, f->edtTipoCliente, 6, &TF_Entidade2_Cliente::edtTipoClienteExit);
    EXPECT_TRUE(s.abortou);
    EXPECT_EQ(s.mensagens, std::vector<std::string>{"Atenção! Informe o campo Situação na aba Dados Pessoais."});
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente_tabela_preco"), "0");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "0");

    SCOPED_TRACE("once it can be stored, leaving the edit again stores it and rebuilds its tables");
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    // Type 6 is still on the row from the refused attempt. That it is handled now shows that the
    // failed exit had not marked it as done.
    EXPECT_FALSE(Sai(*f.cliente, f->edtTipoCliente, std::nullopt, &TF_Entidade2_Cliente::edtTipoClienteExit).abortou);
    EXPECT_EQ(Scalar("select codigo_cliente || ':' || sequencial_tipo_cliente from zepra_fin.cliente"
                     " where id_entidade = 600"),
              "600:2002")
        << "committed with the tables";
    EXPECT_EQ(Scalar("select string_agg(codigo_cliente || ':' || sequencial_tabela_preco || ':' || padrao, ',')"
                     " from zepra_fin.cliente_tabela_preco"),
              "600:7001:1");
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteComercial, TheCodeEditsOfThePage)
{
    TFormularios f = AbreCliente(", sequencial_tipo_cliente, id_publico_vendas", ", 2001, 61");
    EXPECT_EQ(f->txtPublico->text().toStdString(), "VAREJO");
    struct Caso {
        const char* nome;
        ui::TDBEdit* edit;
        ui::TDBEdit* texto;
        void (TF_Entidade2_Cliente::*saida)(QObject*);
        rtl::Variant codigo;
        std::vector<std::string> mensagens;
        const char* campos; // code and description afterwards
    };
    // The cases share one row, so an unregistered code keeps the description of the case before:
    // 59 still shows GRANDE from size 52, and audience 69 shows VAREJO from the opening. Clearing
    // differs too: size 0 turns into null, audience 0 stays 0.
    const Caso casos[] = {
        {"a size", f->edtTamanho, f->txtTamanho, &TF_Entidade2_Cliente::edtTamanhoExit, 52, {}, "52;GRANDE"},
        {"an unregistered size", f->edtTamanho, f->txtTamanho, &TF_Entidade2_Cliente::edtTamanhoExit, 59,
         {"Tamanho Cliente não Cadastrado!"}, "59;GRANDE"},
        {"size 0 clears code and description", f->edtTamanho, f->txtTamanho, &TF_Entidade2_Cliente::edtTamanhoExit, 0, {},
         "null;null"},
        {"an unregistered audience", f->edtPublico, f->txtPublico, &TF_Entidade2_Cliente::edtPublicoExit, 69,
         {"Publico Vendas não Cadastrado!"}, "69;VAREJO"},
        {"audience 0 clears only the description", f->edtPublico, f->txtPublico, &TF_Entidade2_Cliente::edtPublicoExit, 0, {},
         "0;null"},
        {"an unregistered service is left without description", f->edtTipoAtendimento,
         f->txtTipoAtendimento, &TF_Entidade2_Cliente::edtTipoAtendimentoExit, 19, {}, "19;null"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const TSaida s = Sai(*f.cliente, c.edit, c.codigo, c.saida);
        // In these cases an exit aborts exactly when it shows a message; the unregistered service
        // does neither.
        EXPECT_EQ(s.abortou, !c.mensagens.empty());
        EXPECT_EQ(s.mensagens, c.mensagens);
        const db::TField& codigo = f->qryCliente.FieldByName(c.edit->DataField());
        const std::string descricao = c.texto->text().toStdString();
        EXPECT_EQ((codigo.IsNull() ? "null" : codigo.AsString()) + ";" + (descricao.empty() ? "null" : descricao),
                  c.campos);
    }

    SCOPED_TRACE("F3 opens the lookup; the code chosen is checked as if typed");
    {
        std::string oferecidos;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            db::TQuery& p = *F_PesquisaGlobal5->Query;
            for (p.First(); !p.Eof(); p.Next()) oferecidos += p.FieldByName("Código").AsString() + ";";
            EXPECT_TRUE(p.Locate("Código", {51}));
            d.accept();
        });
        // The key opens the lookup within this call, so the action above has to be registered by
        // now.
        QTest::keyClick(f->edtTamanho, Qt::Key_F3);
        EXPECT_EQ(oferecidos, "51;52;");
    }
    EXPECT_EQ(Campos(*f.cliente, {"ID_CLIENTE_TAMANHO", "DESCRICAO_CLIENTE_TAMANHO"}),
              "ID_CLIENTE_TAMANHO=51;DESCRICAO_CLIENTE_TAMANHO=PEQUENO");
    // Picking type 6 runs on to its description, as typing it would. The service lookup below
    // offers 13 as well, though that service has no items.
    EXPECT_EQ(Oferecidos(f->btnTipoCliente, 6), "5;6;7;") << "every type, by code";
    EXPECT_EQ(f->qryCliente.FieldByName("DESCRICAO_TIPO_CLIENTE").AsString(), "SUPERMERCADO");
    EXPECT_EQ(Oferecidos(f->btnTipoAtendimento), "11;12;13;");
    if (Banco().InTransaction()) Banco().Rollback();
}

} // namespace
