// The Tornabys service invoice on the stand-alone fixture: the host's
// queries over its own selection (CHAVE 3), whole pages against golden pages
// (a company customer on a rural property, a natural person with a long body
// text), the item lines' page break, the description's pieces, the body
// text's lines, the tax line without a tax row, and the electronic-invoice
// mark (checked from another connection) for a print, a preview, a cancel
// and a failure.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_ImpressaoNotaSaidaAvulsaServicoTornabys.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_saida_avulsa_servico_Tornabys;
using quarion::test::Exec;
using quarion::test::Scalar;

// Service invoices (key, number, customer, property, items): 33101 a company
// customer on a rural property, two items (the second of weight and 169
// characters); 33102 a natural person, 24 one-line items, a body text with
// carriage returns; 33103 one item, no tax row. Each has its electronic
// invoice 9331nn in state 'P'.
const char* kServico = R"SQL(
    update zepra_ven.entidade set tipo_entidade = 'J' where id_entidade = 501;
    update zepra_ven.entidade set tipo_entidade = 'F' where id_entidade = 502;
    insert into zepra_fin.cidade (id_cidade, descricao, uf) values (3301, 'Tornabys do Sul', 'MS');
    insert into zepra_fin.cep (cep, codigo_cidade) values ('79990-000', 3301);
    insert into zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, numero, cep, inscricao_produtor)
        values (3301, 'Fazenda Boa Vista', 'Rodovia MS-040 km 12', 's/n', '79990-000', '28.123.456-7');
    insert into zepra_fis.natureza_operacao (codigo_natureza_operacao, descricao)
        values (5933, 'PRESTAÇÃO DE SERVIÇO TRIBUTADO PELO ISSQN') on conflict do nothing;
    insert into zepra_nfe.nota_fiscal (id_nota_fiscal, situacao) values (933101, 'P'), (933102, 'P'), (933103, 'P');
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, id_propriedade_rural,
                                      id_nota_fiscal, observacoes_corpo, total_produtos, valor_total)
        values (33101, 4101, 4, 501, 'M', 5933, timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00',
                3301, 933101, 'Serviço de abate e desossa conforme contrato 12/2026.', 1530.00, 1530.00),
               (33102, 4102, 4, 502, 'M', 5933, timestamp '2026-03-10 00:00:00', timestamp '2026-03-10 00:00:00',
                null, 933102,
                'Primeira linha do corpo' || chr(13) || chr(10) || 'Segunda linha' || chr(13) || chr(10)
                || 'Terceira e última', 2400.00, 2400.00),
               (33103, 4103, 4, 501, 'M', 5933, timestamp '2026-03-11 00:00:00', timestamp '2026-03-11 00:00:00',
                null, 933103, null, 80.00, 80.00);
    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                             valor_total)
        values (3310101, 33101, 901, 'Serviço de abate bovino - cabeça', 'UN', 12, null, 90.00, 1080.00),
               (3310102, 33101, 902,
                rpad('Desossa e embalagem a vácuo de cortes nobres, com etiquetagem por lote e rastreabilidade ', 169, 'x'),
                'KG', 0, 450.5, 1.00, 450.00),
               (3310301, 33103, 903, 'Armazenagem frigorificada', 'UN', 0, null, 80.00, 80.00);
    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                             valor_total)
        select 3310200 + n, 33102, 900 + n, 'Serviço ' || n || case when n = 24 then ' com descrição que passa de '
               || 'oitenta e quatro caracteres e continua na página seguinte do mesmo documento' else '' end,
               'UN', n, null, 100.00, n * 100.00
          from generate_series(1, 24) n;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        values (3390011, 33101, 11, 1, 5933, 1530.00, 5, 76.50, 'ISS retido', 1),
               (3390012, 33101, 1, 1, 5933, 9999.00, 12, 999.00, 'ICMS nao lido', 1),
               (3390021, 33102, 11, 1, 5933, 2400.00, 2, 48.00, 'ISS', 1);
)SQL";

// The 1-based column where texto starts on a page line, 0 when it is not there.
int Coluna(const std::string& linha, const std::string& texto)
{
    const std::size_t p = linha.find(texto);
    return p == std::string::npos ? 0 : rtl::Length(linha.substr(0, p)) + 1;
}

class TornabysTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        static bool pronto = false;
        if (!pronto) {
            Exec(kServico);
            pronto = true;
        }
    }

    void SetUp() override
    {
        AvulsaTest::SetUp();
        Exec("update zepra_nfe.nota_fiscal set situacao = 'P'");
    }

    // The host's selection of service invoices and the run on its form.
    std::string ImprimeServico(const std::vector<int>& notas)
    {
        std::string chaves;
        for (int n : notas)
            chaves += (chaves.empty() ? "" : ", ") + std::string("(") + std::to_string(n) + ", 3)";
        Exec(Conexao(), "delete from zepra.clausula_in;"
                        + (chaves.empty() ? std::string() : "insert into zepra.clausula_in (numero, chave) values " + chaves));
        impressao_nota_saida_avulsa_servico_Tornabys(form.get(), &form->PrintGrid);
        return Impresso();
    }

    static std::string Marcas()
    {
        return Scalar("select string_agg(situacao, '' order by id_nota_fiscal) from zepra_nfe.nota_fiscal");
    }
};

TEST_F(TornabysTest, ACompanyOnARuralProperty)
{
    const std::string dump = ImprimeServico({33101});
    EXPECT_TRUE(PaginaConfere(dump, "tornabys_servico/propriedade.txt"));
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 64);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 165);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Oito);
    EXPECT_EQ(Marcas(), "APP");
}

// Lines 22 to 45 take 24 item lines: the 24th item's description goes on at
// line 22 of a new page under the header, its amounts there.
TEST_F(TornabysTest, ItemsPastLine45GoOnUnderANewHeader)
{
    const std::string dump = ImprimeServico({33102});
    EXPECT_TRUE(PaginaConfere(dump, "tornabys_servico/duas_paginas.txt"));
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(Linha(dump, 1, 45), "Servico 24 com"), 31);
    EXPECT_EQ(Coluna(Linha(dump, 2, 22), "na seguinte do mesmo documento"), 31);
    EXPECT_EQ(Coluna(Linha(dump, 2, 22), "2.400,00"), 152);
    EXPECT_EQ(Coluna(Linha(dump, 2, 13), "4102"), 140);
}

TEST_F(TornabysTest, DescriptionPiecesBodyLinesAndTaxLine)
{
    std::string dump = ImprimeServico({33101});
    // 169 characters: 84, 84 and 1.
    EXPECT_EQ(rtl::Length(rtl::TrimRight(Linha(dump, 1, 23).substr(30, 84))), 84);
    EXPECT_EQ(rtl::Length(rtl::TrimRight(Linha(dump, 1, 24).substr(30))), 84);
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 25).substr(30, 10)), "x");
    EXPECT_EQ(Coluna(Linha(dump, 1, 25), "450,00"), 154) << "the amounts on the last piece's line";
    EXPECT_EQ(Coluna(Linha(dump, 1, 22), "012"), 24) << "a quantity";
    EXPECT_EQ(Coluna(Linha(dump, 1, 23), "450,5"), 22) << "the weight of an item in KG";
    EXPECT_EQ(Coluna(Linha(dump, 1, 47), "Servico de abate"), 2);
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "1.530,00"), 30);
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "005"), 52) << "the ISS row, not the ICMS one";

    TearDown();
    SetUp();
    dump = ImprimeServico({33103});
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 22).substr(0, 30)), "000903") << "a zero quantity leaves column 20 empty";
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "0,00"), 33) << "no tax row: zeros";
    EXPECT_EQ(Coluna(Linha(dump, 1, 54), "000"), 52);
}

TEST_F(TornabysTest, ABodyTextWithCarriageReturnsTakesALineEach)
{
    const std::string dump = ImprimeServico({33102});
    EXPECT_EQ(Coluna(Linha(dump, 2, 47), "Primeira linha do corpo"), 2);
    EXPECT_EQ(Coluna(Linha(dump, 2, 48), "Segunda linha"), 2);
    EXPECT_EQ(Coluna(Linha(dump, 2, 49), "Terceira e ultima"), 2);
}

TEST_F(TornabysTest, SeveralInvoicesInOneJobEachOnItsPages)
{
    const std::string dump = ImprimeServico({33101, 33103});
    EXPECT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(Linha(dump, 2, 13), "4103"), 140);
    EXPECT_EQ(Marcas(), "APA");
}

// A preview marks nothing and cannot be printed; a cancelled set-up prints
// and marks nothing; a failure marks nothing and leaves no job.
TEST_F(TornabysTest, PreviewCancelAndFailureMarkNothing)
{
    // Preview as the set-up dialog chose it.
    janelas->setupAnswer->preview = true;
    EXPECT_EQ(Paginas(ImprimeServico({33101})), 1);
    EXPECT_EQ(form->PrintGrid.OpcoesPreview.BotaoImprimir, printgrid::Desabilitado);
    EXPECT_EQ(Marcas(), "PPP");

    TearDown();
    SetUp();
    janelas->setupAnswer.reset();
    EXPECT_THROW(ImprimeServico({33101}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(Marcas(), "PPP");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());

    TearDown();
    SetUp();
    form->Q_Tributacao.SQL.SetText("SELECT * FROM ZEPRA_FIS.NAO_EXISTE WHERE 1 = :SEQUENCIAL_NOTA_SAIDA");
    EXPECT_ANY_THROW(ImprimeServico({33101}));
    EXPECT_EQ(Marcas(), "PPP");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST(TornabysLarguras, TheTablesStayOnThePage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_saida_avulsa_servico_Tornabys())
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
