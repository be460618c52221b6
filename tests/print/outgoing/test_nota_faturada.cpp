// The host's invoice list form on the real server: every query it holds runs
// on the schema, the item template's kinds of rows come in their order and
// tell themselves apart by their two nulls, the header columns follow the
// customer's kind and the billing method, the update blocks leave what the
// layouts rely on, and the host's preparation stands where the layouts read.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "NotaSaidaTeste.h"
#include "platform/db/DBError.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using quarion::test::Exec;
using quarion::test::Scalar;

// Works directly on the host form's queries and update blocks, without printing. The rows it adds
// are shared by its tests, so a test that changes shared settings puts them back before it ends.
class NotaFaturadaTest : public NotaSaidaTest {
protected:
    // Runs once for the suite, not before each test, so whatever a test leaves in the database is
    // seen by the tests after it.
    static void SetUpTestSuite()
    {
        // The base set-up comes first because the statements below build on its rows: customer
        // 501, category 10 and invoices such as 1006 and 6004.
        NotaSaidaTest::SetUpTestSuite();
        // Free-trade-zone discounts on 1006, whose customer has a valid
        // registration in a category that applies it; titles of 6001's order
        // linked to no invoice and to another one; an advance; the counter.
        Exec(R"SQL(
            update zepra_fin.cliente set suframa = 'SU-2026', data_validade_suframa = timestamp '2026-12-31 00:00:00'
             where codigo_cliente = 501;
            update zepra_ven.categoria_pedido set valida_suframa = 1 where sequencial_categoria_pedido = 10;
            insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,
                                                       percentual, valor)
                values (11, 1006, 'SF', 7, 46.66), (12, 1006, 'IC', 1, 6.67), (13, 1006, 'SP', 1.65, 11.00),
                       (14, 1006, 'SC', 7.6, 50.66), (15, 1006, 'CO', 10, 66.66);
            insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa,
                                                  sequencial_pedido, valor, titulo_adiantamento)
                values (70010, 'AVULSO-9', 6, 16001, 10, 0), (70011, '006304-7', 6, 16001, 10, 0),
                       (70012, 'ADT-1', 6, 16004, 10, 1);
            insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
                values (70011, 6004);
            insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (6, 6304);
            insert into zepra_ven.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade,
                                                           sequencial_nota_saida, documento, valor)
                values (1, 501, 6004, '6304', 900), (2, 501, 6004, '777', 10);
        )SQL");
    }

    // The kind, whether the product and the body text are null, and the text
    // of each row of the item template over one invoice.
    struct Linha {
        // tipo is the kind of row, and the rows arrive ordered by it: 1 is a product, and the
        // higher kinds are the rows without product.
        int tipo;
        bool semProduto;
        bool semCorpo;
        // texto and valor change their source with semCorpo. With a null body text they hold
        // DESCRICAO and TOTAL_ITEM, otherwise OBSERVACAO_CORPO and DESCONTO_SUFRAMA.
        std::string texto;
        double valor;
    };
    // Runs the item template for one invoice and copies its rows out. The query is left open after
    // the loop, because TheItemTemplatesKindsOfRows goes on to read QUANTIDADE_REGISTROS and
    // TOTAL_PRODUTOS from it; closing it here would break those checks.
    std::vector<Linha> ItensDe(int nota)
    {
        db::TQuery& q = form->Q_Item_Nota;
        // The text comes from Q_Item_Nota_Frig but runs in Q_Item_Nota. It is copied before the
        // parameter is set, since the parameter belongs to the copied text.
        q.SQL = form->Q_Item_Nota_Frig.SQL;
        q.ParamByName("sequencial_nota_saida").AsFloat(nota);
        q.Open();
        std::vector<Linha> linhas;
        for (q.First(); !q.Eof(); q.Next()) {
            // The two nulls are read first because semCorpo then chooses the columns that give the
            // row its text and its value.
            const bool semProduto = q.FieldByName("CODIGO_PRODUTO").IsNull();
            const bool semCorpo = q.FieldByName("OBSERVACAO_CORPO").IsNull();
            linhas.push_back({int(q.FieldByName("TIPO").AsInteger()), semProduto, semCorpo,
                              q.FieldByName(semCorpo ? "DESCRICAO" : "OBSERVACAO_CORPO").AsString(),
                              q.FieldByName(semCorpo ? "TOTAL_ITEM" : "DESCONTO_SUFRAMA").AsFloat()});
        }
        return linhas;
    }

    // Opens the header query for one invoice and returns the form's own query, not a copy. A later
    // call closes and refills that same object, so the values of one invoice have to be checked
    // before the next call.
    db::TQuery& Cabecalho(int nota)
    {
        db::TQuery& q = form->Q_Imprime_Nota;
        q.Close();
        // Starting again from the original text drops the condition added by the previous call. If
        // it stayed, two different invoice keys would be joined by AND and no row could match.
        q.SQL.SetText(form->SQLOriginalImprimeNota);
        // The added line begins with AND, so the original text has to end inside a WHERE clause.
        q.SQL.Add(" AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = " + std::to_string(nota));
        q.Open();
        return q;
    }
};

// Checks that the texts fit the schema: a table or column the server does not know makes Open or
// Execute throw. Which rows come back does not matter here.
TEST_F(NotaFaturadaTest, EveryQueryRunsOnTheSchema)
{
    const std::vector<std::pair<const char*, db::TQuery*>> consultas = {
        {"Q_Nota_Fiscal", &form->Q_Nota_Fiscal},
        {"Q_Imprime_Nota", &form->Q_Imprime_Nota},
        {"Q_Item_Nota", &form->Q_Item_Nota},
        {"Q_Item_Nota_Frig", &form->Q_Item_Nota_Frig},
        {"Q_Item_Nota_MetodoC", &form->Q_Item_Nota_MetodoC},
        {"Q_Item_Nota_Fennick", &form->Q_Item_Nota_Fennick},
        {"Q_Fatura", &form->Q_Fatura},
        {"Q_Observacao", &form->Q_Observacao},
        {"Q_ObservacaoMarchant", &form->Q_ObservacaoMarchant},
        {"Q_Observacao_MetodoC", &form->Q_Observacao_MetodoC},
        {"Q_VerificaMarchant", &form->Q_VerificaMarchant},
        {"Q_VerificaDistribuicao", &form->Q_VerificaDistribuicao},
        {"Q_PesoNota", &form->Q_PesoNota},
        {"Q_Resumo", &form->Q_Resumo},
        {"Q_Frete", &form->Q_Frete},
        {"Q_Parametros", &form->Q_Parametros},
        {"Q_VerificaPauta", &form->Q_VerificaPauta},
        {"Q_VerificaReducao", &form->Q_VerificaReducao},
        {"Q_PesquisaEmpresa", &form->Q_PesquisaEmpresa},
        {"Q_Impressao_Duplicata", &form->Q_Impressao_Duplicata},
        {"Q_Duplicata_Marchant", &form->Q_Duplicata_Marchant},
        {"Q_Impressao_Duplicata_Pelwick", &form->Q_Impressao_Duplicata_Pelwick},
        {"Q_Titulo_Observacao", &form->Q_Titulo_Observacao},
    };
    // The expectation is not fatal, so a query that fails does not hide the ones after it, and
    // SCOPED_TRACE puts its name in the message.
    for (const auto& [nome, q] : consultas) {
        SCOPED_TRACE(nome);
        // Clearing sets each parameter to null, which lets a query run without knowing what values
        // it expects.
        for (int i = 0; i < q->Params.Count(); ++i)
            q->Params[i].Clear();
        EXPECT_NO_THROW(q->Open());
        q->Close();
    }
    // The blocks are run and not opened, as they return no rows. Their effects are checked in
    // TheUpdateBlocks.
    for (db::TBlock* b : {&form->Q_Atualiza_Titulo, &form->Q_Atualiza_NotaC, &form->Q_Atualiza_Nota}) {
        for (int i = 0; i < b->Params.Count(); ++i)
            b->Params[i].Clear();
        EXPECT_NO_THROW(b->Execute());
    }
}

// Checks the rows of kUmaFolha by position: indexes 0 to 4 are products, 5 and 6 the text rows of
// kinds 2 and 3, and 7 to 10 the observation rows of kinds 4, 7, 8 and 9.
TEST_F(NotaFaturadaTest, TheItemTemplatesKindsOfRows)
{
    const std::vector<Linha> linhas = ItensDe(kUmaFolha);
    std::vector<int> tipos;
    for (const Linha& l : linhas)
        tipos.push_back(l.tipo);
    // Products first, then the rows without product by kind; the discount
    // of kind "ES" prints nowhere.
    EXPECT_EQ(tipos, (std::vector<int>{1, 1, 1, 1, 1, 2, 3, 4, 7, 8, 9}));
    // Together the two nulls separate three groups. A row of kind 1 has a product and no body
    // text, one of kind 2 or 3 has neither, and one of kind 4 or above has a body text and no
    // product.
    for (const Linha& l : linhas) {
        SCOPED_TRACE(l.tipo);
        EXPECT_EQ(l.semProduto, l.tipo != 1);
        EXPECT_EQ(l.semCorpo, l.tipo <= 3) << "text rows have no body text, observation rows have";
    }
    EXPECT_EQ(linhas[0].texto, "PICANHA BOVINA RESFRIADA A VÁCUO");
    EXPECT_EQ(linhas[5].texto, "DESCONTO PROMOCIONAL.....:     2.50%");
    // A row of kind 2 has a null body text, so this value was read from TOTAL_ITEM.
    EXPECT_DOUBLE_EQ(linhas[5].valor, 41.20);
    EXPECT_EQ(linhas[6].texto, "NUMERO DO LACRE..........:  4471");
    EXPECT_EQ(linhas[7].texto, "Temperatura de transporte: -18 °C.\r\nDescarga somente com acompanhamento do conferente.");
    EXPECT_EQ(linhas[8].texto, "Entregar em horário comercial, das 8h às 17h; doca 3.");
    EXPECT_EQ(linhas[9].texto, "Local de Entrega: Filial Ribeirão - Câmara Fria Endereco: Rodovia Anhanguera km 312 s/n");
    EXPECT_EQ(linhas[10].texto, "Bairro: Distrito Industrial Cidade: Ribeirão Preto Cep: 14079-000 UF: SP");
    // Read from the query ItensDe left open. The count covers the rows of all kinds: five products
    // and six others make 11.
    EXPECT_EQ(form->Q_Item_Nota.FieldByName("QUANTIDADE_REGISTROS").AsInteger(), 11);
    // The second term is the value of the discount row checked above, so the expected total is
    // 3506.84.
    EXPECT_DOUBLE_EQ(form->Q_Item_Nota.FieldByName("TOTAL_PRODUTOS").AsFloat(), 3465.64 + 41.20);

    // The free-trade-zone discounts, the customer's registration being valid.
    const std::vector<Linha> suframa = ItensDe(kBaseIgual);
    // Fatal, because the checks below index up to suframa[6]; with fewer rows they would read past
    // the end of the vector.
    ASSERT_EQ(suframa.size(), 7u);
    // The 10.00% agrees with the percentual 10 of the 'CO' discount that SetUpTestSuite gave this
    // invoice. It comes as a text row ahead of the four zone discounts.
    EXPECT_EQ(suframa[2].texto, "DESCONTO CONCEDIDO.......:    10.00%");
    const std::vector<std::pair<std::string, double>> esperado = {
        {"Desconto Referente ICMS Suframa", 46.66},
        {"ICMS DISPENSADO", 6.67},
        {"Desconto Referente PIS Suframa: 1,65%", 11.00},
        {"Desconto Referente Cofins Suframa: 7,60%", 50.66},
    };
    // The zone discounts take indexes 3 to 6 and kinds 10 to 13. For i = 2, the row at index 5 has
    // kind 12 and holds the PIS text with 11.00.
    for (std::size_t i = 0; i < esperado.size(); ++i) {
        SCOPED_TRACE(esperado[i].first);
        EXPECT_EQ(suframa[3 + i].tipo, int(10 + i));
        EXPECT_EQ(suframa[3 + i].texto, esperado[i].first);
        // These rows carry a body text, so the value comes from DESCONTO_SUFRAMA and not from
        // TOTAL_ITEM.
        EXPECT_DOUBLE_EQ(suframa[3 + i].valor, esperado[i].second);
        EXPECT_TRUE(suframa[3 + i].semProduto);
        EXPECT_FALSE(suframa[3 + i].semCorpo);
    }

    // Past its validity the registration gives no ICMS discount row.
    Exec("update zepra_fin.cliente set data_validade_suframa = timestamp '2026-03-08 00:00:00' where codigo_cliente = 501");
    EXPECT_EQ(ItensDe(kBaseIgual).size(), 6u);
    // Puts the validity back, because customer 501 is shared with the other tests and the suite's
    // set-up does not run again.
    Exec("update zepra_fin.cliente set data_validade_suframa = timestamp '2026-12-31 00:00:00' where codigo_cliente = 501");
}

// q, e, p and m below all refer to the one query behind Cabecalho, so the checks on each invoice
// are complete before the next one is opened.
TEST_F(NotaFaturadaTest, HeaderColumns)
{
    db::TQuery& q = Cabecalho(kUmaFolha);
    EXPECT_EQ(q.FieldByName("NOME_CLIENTE").AsString(), "501 - Distribuidora de Carnes Três Corações");
    EXPECT_EQ(q.FieldByName("CGC_CLIENTE").AsString(), "12345678000195");
    EXPECT_EQ(q.FieldByName("ENDERECO_CLIENTE").AsString(), "Rua das Acácias 45");
    EXPECT_EQ(q.FieldByName("CODIGO_NATUREZA_OPERACAO").AsString(), "5101");
    EXPECT_EQ(q.FieldByName("TIPO_FRETE").AsString(), "1");
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "TRANSPORTES RÁPIDO SÃO PAULO LTDA");
    EXPECT_EQ(q.FieldByName("FILIAL_LOCAL_ENTREGA").AsString(), "Filial Ribeirão - Câmara Fria");
    EXPECT_EQ(q.FieldByName("SERIE_CATEGORIA").AsString(), "1");
    EXPECT_EQ(q.FieldByName("ESPECIE_CATEGORIA").AsString(), "NF");
    EXPECT_EQ(q.FieldByName("CATEGORIA_PEDIDO_NOTA").AsString(), "10");
    // The expected base is written as its two parts, 2310.54 and 250.00, which add up to 2560.54.
    EXPECT_DOUBLE_EQ(q.FieldByName("BASE_ICMS").AsFloat(), 2310.54 + 250.00);
    // Checks the length alone: eight characters, as in a time written hh:mm:ss.
    EXPECT_EQ(q.FieldByName("HORA_SAIDA").AsString().size(), 8u);

    // Abroad: no document, registration, postcode, state or phone.
    db::TQuery& e = Cabecalho(kExterior);
    EXPECT_EQ(e.FieldByName("TIPO_PESSOA").AsString(), "E");
    for (const char* campo : {"CGC_CLIENTE", "INSCRICAO_ESTADUAL_CLIENTE", "CEP_CLIENTE", "UF_CLIENTE", "FONE_CLIENTE"})
        EXPECT_TRUE(e.FieldByName(campo).IsNull()) << campo;
    EXPECT_EQ(e.FieldByName("CIDADE_CLIENTE").AsString(), "Xangai");

    // No carrier: the sender's own; freight not paid by the sender.
    db::TQuery& p = Cabecalho(kNsCategoria99);
    EXPECT_EQ(p.FieldByName("RAZAO_SOCIAL_TRANSPORTADORA").AsString(), "O PROPRIO");
    EXPECT_EQ(p.FieldByName("TIPO_FRETE").AsString(), "2");

    // The billing methods that keep the customer's data in the entity.
    Exec("update zepra.config_zepra set calculo_faturamento = 'METODO_C';"
         "update zepra_ven.entidade set tipo_pessoa = 'J', cgc_cpf = '98.765.432/0001-10', endereco = 'Rua Nova',"
         " numero = '7', cidade = 'Sertãozinho', uf = 'SP' where id_entidade = 501");
    // The same invoice as at the start of the test, so the differences come from the two updates
    // above. The address, for example, was "Rua das Acácias 45" and is now "Rua Nova 7".
    db::TQuery& m = Cabecalho(kUmaFolha);
    EXPECT_EQ(m.FieldByName("CGC_CLIENTE").AsString(), "98765432000110") << "reduced to its digits";
    EXPECT_EQ(m.FieldByName("ENDERECO_CLIENTE").AsString(), "Rua Nova 7");
    EXPECT_EQ(m.FieldByName("CIDADE_CLIENTE").AsString(), "Sertãozinho");
    // The billing method is a setting for the whole database, so it goes back to METODO_A for the
    // tests that follow.
    Exec("update zepra.config_zepra set calculo_faturamento = 'METODO_A'");
}

TEST_F(NotaFaturadaTest, TheUpdateBlocks)
{
    // Titles of 6001's order: its own two, one of no invoice, one of 6004.
    db::TBlock& titulo = form->Q_Atualiza_Titulo;
    titulo.ParamByName("nota").AsFloat(4321);
    titulo.ParamByName("sequencial_pedido").AsFloat(16001);
    titulo.ParamByName("sequencial_nota_saida").AsFloat(kSorbel);
    titulo.Execute();
    // The part before the hyphen is replaced and the installment after it stays: 'AVULSO-9'
    // becomes 4321-9. '006304-7' is linked to invoice 6004, so the block run for kSorbel leaves it
    // alone.
    EXPECT_EQ(Scalar("select string_agg(numero_titulo, ' ' order by sequencial_titulo_receber)"
                     "  from zepra_fin.titulo_receber where sequencial_pedido = 16001"),
              "4321-1 4321-2 4321-9 006304-7");

    // Takes the series and the species as parameters, and in one run updates the invoice, its
    // titles, the company's counter and the current account entries.
    db::TBlock& marcas = form->Q_Atualiza_NotaC;
    marcas.ParamByName("serie").AsString("A");
    marcas.ParamByName("especie").AsString("NF");
    marcas.ParamByName("nota").AsFloat(6310);
    marcas.ParamByName("empresa").AsFloat(6);
    marcas.ParamByName("sequencial_pedido").AsFloat(16004);
    marcas.ParamByName("sequencial_nota_saida").AsFloat(kSorbelUmTitulo);
    marcas.Execute();
    // The four columns are joined without separators: I, A, NF and 6310 give IANF6310.
    EXPECT_EQ(Scalar("select situacao || serie || especie || nota_saida from zepra_mat.nota_saida"
                     " where sequencial_nota_saida = 6004"),
              "IANF6310");
    EXPECT_EQ(RegistroDe(kSorbelUmTitulo).dataImpressao, true);
    EXPECT_EQ(Scalar("select string_agg(numero_titulo, ' ' order by sequencial_titulo_receber)"
                     "  from zepra_fin.titulo_receber where sequencial_pedido = 16004"),
              "6310-1 6310-1") << "the advance too";
    // The suite's set-up started this counter at 6304, so the block stores the number it was given
    // and does not add one.
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 6"), "6310");
    // Both entries of the invoice take the new number, whether they held its old one, '6304', or
    // another document, '777'.
    EXPECT_EQ(Scalar("select string_agg(documento, ' ' order by id_conta_corrente_entidade)"
                     "  from zepra_ven.conta_corrente_entidade where sequencial_nota_saida = 6004"),
              "6310 6310");

    // The older block: series '1', the advance left alone.
    Exec("update zepra_fin.titulo_receber set numero_titulo = 'ADT-1' where sequencial_titulo_receber = 70012");
    db::TBlock& antiga = form->Q_Atualiza_Nota;
    antiga.ParamByName("nota").AsFloat(6311);
    antiga.ParamByName("empresa").AsFloat(6);
    antiga.ParamByName("sequencial_pedido").AsFloat(16004);
    antiga.ParamByName("sequencial_nota_saida").AsFloat(kSorbelUmTitulo);
    antiga.Execute();
    // Series 1 followed by number 6311 reads 16311.
    EXPECT_EQ(Scalar("select serie || nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 6004"), "16311");
    EXPECT_EQ(Scalar("select string_agg(numero_titulo, ' ' order by sequencial_titulo_receber)"
                     "  from zepra_fin.titulo_receber where sequencial_pedido = 16004"),
              "6311-1 ADT-1");
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 6"), "6311");
}

TEST_F(NotaFaturadaTest, TheHostsPreparation)
{
    // The arguments are the invoice to print and the host's company. The series read from
    // Q_Parametros further down is that of company 6.
    form->PreparaImpressao(kDuasFolhas, 6);
    EXPECT_TRUE(form->Q_Nota_Fiscal.Active());
    // The query holds more than one invoice, so this also checks that its cursor stands on the
    // requested one.
    EXPECT_EQ(form->Q_Nota_Fiscal.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsInteger(), kDuasFolhas);
    EXPECT_GT(form->Q_Nota_Fiscal.RecordCount(), 1) << "the whole load";
    EXPECT_EQ(form->Q_VerificaMarchant.FieldByName("QUANTIDADE").AsInteger(), 0);
    EXPECT_EQ(form->Q_VerificaDistribuicao.FieldByName("Quantidade").AsInteger(), 0);
    EXPECT_EQ(form->Q_Parametros.FieldByName("serie").AsString(), "2") << "the host's company";

    // Neither update has a WHERE, so all representatives and shipments change and the two counts
    // no longer depend on which of them the load uses.
    Exec("update zepra_fin.representante set tipo_comissao = 3; update zepra_ven.romaneio set distribuir = 'C'");
    form->PreparaImpressao(kDuasFolhas, 1);
    EXPECT_GT(form->Q_VerificaMarchant.FieldByName("QUANTIDADE").AsInteger(), 0);
    EXPECT_EQ(form->Q_VerificaDistribuicao.FieldByName("Quantidade").AsInteger(), 1);
    // Sets all rows to 1 and null, the values under which the first half of the test counted zero.
    Exec("update zepra_fin.representante set tipo_comissao = 1; update zepra_ven.romaneio set distribuir = null");
}

} // namespace
} // namespace saidatest
