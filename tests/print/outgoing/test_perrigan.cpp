// The Perrigan layout on the real server: whole pages against golden files
// around its eighteen rows to the first sheet and seventeen below a
// brought-forward line, an observation row's two lines, the keys of
// NotasSelecionadas, the running number with the form counter, one row per
// invoice whatever its shipment items, the printed mark committed, and a run
// that fails at its second invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotaSaidaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Perrigan.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_perrigan;
using quarion::test::Exec;
using quarion::test::Scalar;

// The values are keys (sequencial_nota_saida), not the printed numbers: 36001 carries nota_saida
// 3601, and so on. The fixture derives other keys from them, the order being 10000 + k and item n
// being k * 100 + n, so a new invoice needs a key whose derived ids are free too.
enum Perrigan : int {
    kDezessete = 36001,      // 17 product rows, three titles, a carrier whose entity is a person
    kDezoito = 36002,        // 18 rows
    kDezenove = 36003,       // 19 rows
    kObservacao = 36004,     // 3 products, a discount and the invoice's two-line observation
    kObservacoes = 36005,    // 1 product and 18 observation rows, each counting twice
    kDoisItens = 36006,      // two general items of its shipment; no carrier
};

// One row per invoice in perrigan_fixture drives the order, invoice, shipment item and product
// inserts, so a new case starts there. Product row n has quantity 2n at 20 + 0.5n: row 1 is 2 x
// 20.50 = 41.00, row 2 is 4 x 21.00 = 84.00, row 3 is 6 x 21.50 = 129.00. Rows 2 and 3 carry a
// null and a zero ICMS rate, the others 12. Invoice totals are summed from the items afterwards,
// so they follow any change to that formula. The trigger at the end rejects an update of an
// invoice whose key stands in nota_recusada.
const char* kPerrigan = R"SQL(
    insert into zepra_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)
        values (806, 'Joaquim Carreteiro', 'F', '98765432100');
    insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social, endereco, numero,
                                          cidade, uf, cgc, inscricao_estadual, tipo_pessoa)
        values (806, 86, 'JOAQUIM CARRETEIRO', 'Estrada do Gado', '700', 'Perrigal', 'MS', '11222333000181',
                '283.111.222', 'F');
    insert into zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre) values (306, 'PRG3A61', null);
    -- A category without tax-group observations: the item rows are the fixture's own.
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa)
        values (36, 'Venda Perrigan', 1, '1', 'NF', 0);

    create temporary table perrigan_fixture (k int, numero int, itens int, transportadora int);
    insert into perrigan_fixture values
        (36001, 3601, 17, 86), (36002, 3602, 18, 86), (36003, 3603, 19, 86), (36004, 3604, 3, 86),
        (36005, 3605, 1, 86), (36006, 3606, 2, null);

    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  codigo_representante, sequencial_categoria_pedido, sequencial_romaneio,
                                  sequencial_transportadora, observacao_nota, pedido_cliente)
        select 10000 + k, 89000 + k, 1, 501, 901, 36, 306, transportadora,
               'Entrega na doca 2.' || chr(13) || chr(10) || 'Conferir lacres.', 'PC-' || k
          from perrigan_fixture;
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido, observacoes)
        select k, numero, 1, 501, 10000 + k, 306, 'NF', 'P', 5101,
               timestamp '2026-03-09 00:00:00', timestamp '2026-03-10 00:00:00', 0, 0, 'C', itens, 'CAIXAS',
               'PERRIGAN', itens * 21.5, itens * 20.25,
               case when k = 36004 then 'Mercadoria destinada a industrializacao.' || chr(13) || chr(10)
                                         || 'Suspensao do IPI conforme art. 43.' end
          from perrigan_fixture;
    insert into zepra_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido,
                                         sequencial_nota_saida, tipo_item)
        select k, 306, 10000 + k, k, 'GE' from perrigan_fixture
        union all select 360061, 306, 10000 + 36006, 36006, 'EX'
        union all select 360062, 306, 10000 + 36006, 36006, 'DV';
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_situacao_tributaria, aliquota_icms, aliquota_ipi, valor_ipi)
        select f.k * 100 + n, f.k, 5000 + n, n * 2, n * 10.5, 20 + n * 0.5, 0, '000',
               case when n = 2 then null when n = 3 then 0 else 12 end, 0, 0
          from perrigan_fixture f, generate_series(1, 20) n
         where n <= f.itens;
    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total
      from (select sequencial_nota_saida, sum(round(quantidade * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida and n.sequencial_nota_saida between 36001 and 36006;
    insert into zepra_ven.desconto_nota_saida (id_desconto_nota_saida, sequencial_nota_saida, tipo_desconto,
                                               percentual, valor)
        values (36004, 36004, 'PR', 2, 3.50);
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 36000 + n, 36005, 1, 2, 5101, 100 + n, 12, 12 + n, 'ST', n from generate_series(1, 18) n;
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                          codigo_cliente, data_vencimento, data_vencimento_original, valor)
        select 36000 + n, '3601-' || n, 1, 10000 + 36001, 501, timestamp '2026-03-09 00:00:00' + n * interval '30 days',
               timestamp '2026-03-09 00:00:00' + n * interval '30 days', 150.00 * n
          from generate_series(1, 3) n;

    -- Invoices whose printed mark cannot be written.
    create table public.nota_recusada (chave numeric);
    create function public.recusa_nota() returns trigger language plpgsql as $$
    begin
      if exists (select 1 from public.nota_recusada r where r.chave = new.sequencial_nota_saida) then
        raise exception 'nota recusada';
      end if;
      return new;
    end $$;
    create trigger recusa_nota before update on zepra_mat.nota_saida
      for each row execute function public.recusa_nota();
)SQL";

// The fixture rows are loaded once and shared by all tests here, so a test that changes them must
// put them back; SetUp resets only the refused keys, the form counter, the setup answer and the
// starting number.
class PerriganTest : public NotaSaidaTest {
protected:
    // GoogleTest calls this once per suite, and both PerriganTest and PerriganGolden inherit it.
    // The static flag keeps the second call from running the script again, which would fail on
    // creating tables that already exist.
    static void SetUpTestSuite()
    {
        // The base data must come first: the script refers to a company, a customer, a
        // representative and products that it does not insert itself.
        NotaSaidaTest::SetUpTestSuite();
        static bool pronto = false;
        if (!pronto)
            Exec(kPerrigan);
        pronto = true;
    }
    void SetUp() override
    {
        // A key left here by the failure test would make the trigger raise on any later update of
        // that invoice, including the blanket updates that clear the marks.
        Exec("delete from public.nota_recusada");
        // The numbering test switches the counter on for some cases, and a failed assertion there
        // can leave it on.
        Exec("update zepra.config_zepra set controla_formulario = 0");
        NotaSaidaTest::SetUp();
        // Set after the base set-up, so that these values stand over whatever it leaves.
        janelas->setupAnswer = printgrid::EscolhaSetup{};
        // With zero as the starting number, invoices print under their own nota_saida numbers,
        // which is what the tests looking for 3601 or 3604 rely on.
        form->NumeroNotaInicial = 0;
    }
    // Impresso() accumulates output within a test, so the length taken before the run marks where
    // this run's pages begin, and page numbers in the result count from 1. If the run throws
    // nothing is returned, and the caller must read Impresso() itself.
    std::string ImprimeSo(const std::vector<int>& notas)
    {
        const std::size_t antes = Impresso().size();
        Imprime(impressao_nota_saida_perrigan, notas);
        return Impresso().substr(antes);
    }
};

// The golden name comes without its extension; the test body adds .txt.
struct Caso {
    std::string golden;
    std::vector<int> notas;
};

// GoogleTest finds this overload through the namespace and shows the golden name in its messages
// instead of the raw bytes of the parameter.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

class PerriganGolden : public PerriganTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(PerriganGolden, PrintsTheWholePageAsExpected)
{
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_saida_perrigan, GetParam().notas), GetParam().golden + ".txt"));
}

// The nineteen-row invoice has no golden file; its second sheet is checked line by line in the
// next test.
INSTANTIATE_TEST_SUITE_P(Perrigan, PerriganGolden,
                         ::testing::Values(Caso{"perrigan.dezessete_linhas", {kDezessete}},
                                           Caso{"perrigan.dezoito_linhas", {kDezoito}},
                                           Caso{"perrigan.observacao", {kObservacao}},
                                           Caso{"perrigan.sem_transportadora", {kDoisItens}}),
                         golden::NomeDoCaso());

TEST_F(PerriganTest, SheetsTakeEighteenRowsThenSeventeenBelowTheBroughtForwardLine)
{
    const std::string dezessete = ImprimeSo({kDezessete});
    EXPECT_EQ(Paginas(dezessete), 1);
    EXPECT_NE(Linha(dezessete, 1, 37).find("CORTE BOVINO 17"), std::string::npos);
    EXPECT_EQ(Linha(dezessete, 1, 39).find("A TRANSPORTAR"), std::string::npos);

    const std::string dezoito = ImprimeSo({kDezoito});
    // Exactly eighteen rows already fill the sheet, so a second one opens with no product rows,
    // just to hold what follows them, such as the carrier.
    ASSERT_EQ(Paginas(dezoito), 2);
    EXPECT_NE(Linha(dezoito, 1, 38).find("CORTE BOVINO 18"), std::string::npos);
    EXPECT_EQ(Coluna(dezoito, 1, 39, "A TRANSPORTAR....    "), 28);
    EXPECT_EQ(Coluna(dezoito, 1, 63, "3602"), 124);
    EXPECT_EQ(Linha(dezoito, 2, 21).find_first_not_of(' '), std::string::npos) << "no row on the second sheet";
    EXPECT_GT(Coluna(dezoito, 2, 47, "JOAQUIM CARRETEIRO"), 0);

    const std::string dezenove = ImprimeSo({kDezenove});
    ASSERT_EQ(Paginas(dezenove), 2);
    EXPECT_EQ(Coluna(dezenove, 2, 21, "DE TRANSPORTE .....  "), 10);
    EXPECT_NE(Linha(dezenove, 2, 22).find("CORTE BOVINO 19"), std::string::npos);
}

TEST_F(PerriganTest, AnObservationRowPrintsALineLowerAndADiscountRowLeavesItsLineBlank)
{
    const std::string dump = ImprimeSo({kObservacao});
    // Rows 1 to 3 on 21 to 23, the discount's line 24 blank, the observation on 26.
    EXPECT_NE(Linha(dump, 1, 23).find("ACÉM"), std::string::npos);
    EXPECT_EQ(Linha(dump, 1, 24).find_first_not_of(' '), std::string::npos);
    // The stored observation is two lines separated by CR LF; it is expected as one line, joined
    // by a single space.
    EXPECT_EQ(Coluna(dump, 1, 26, "Mercadoria destinada a industrializacao. Suspensao do IPI conforme art. 43."), 15);
    // The rates 12, none and 0 end on 136, and leave the amounts whole.
    EXPECT_EQ(Coluna(dump, 1, 21, "41,00 12%"), 128);
    // A null rate leaves the digits blank but keeps the percent sign, while a zero rate prints 0.
    // Both strings end on the same column: 128 plus 9 characters and 127 plus 10 both reach 136.
    EXPECT_EQ(Coluna(dump, 1, 22, "84,00   %"), 128);
    EXPECT_EQ(Coluna(dump, 1, 23, "129,00  0%"), 127);
}

// Observation rows fill sheets faster than their count foresees: every
// carry still opens the next sheet.
TEST_F(PerriganTest, EveryCarryOpensTheNextSheetWhateverTheObservationRowsAdd)
{
    const std::string dump = ImprimeSo({kObservacoes});
    ASSERT_EQ(Paginas(dump), 3);
    for (int pagina : {1, 2})
        EXPECT_EQ(Coluna(dump, pagina, 40, "A TRANSPORTAR"), 28) << pagina;
    EXPECT_EQ(Coluna(dump, 2, 21, "DE TRANSPORTE"), 10);
    // Coluna gives 0 when the text is not on the line. All eighteen observations are used up by
    // the second sheet, so the third has no rows to bring an amount forward to.
    EXPECT_EQ(Coluna(dump, 3, 21, "DE TRANSPORTE"), 0) << "nothing left to bring forward on";
    EXPECT_GT(Coluna(dump, 3, 42, "0,00"), 0) << "the totals on the third";
}

// Thirty-six observation rows need more sheets than their count gives:
// each carry still opens a sheet of its own, none prints on a full one.
TEST_F(PerriganTest, SheetsOutnumberingTheRowCountStillEachOpenOnACarry)
{
    // The fixture is shared, so these extra rows must not outlive the test: the previous one
    // expects exactly three sheets of the same invoice. The id range has to match the insert
    // below.
    const quarion::test::Restaura restaura(
        "delete from zepra_fis.tributacao_saida where id_tributacao_saida between 37101 and 37118");
    // The contador values run on from 19 to 36 after the fixture's 1 to 18, giving the invoice 1 +
    // 36 = 37 rows.
    Exec("insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
         " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao, contador)"
         " select 37100 + n, 36005, 1, 2, 5101, 200 + n, 12, 24 + n, 'ST2', 18 + n from generate_series(1, 18) n");
    const std::string dump = ImprimeSo({kObservacoes});
    const int paginas = Paginas(dump);
    // At nine observations a sheet, thirty-six fill four sheets, and the fourth carry opens a
    // fifth.
    ASSERT_GT(paginas, 4) << "more sheets than 37 rows / 18 foresee";
    int carregamentos = 0;
    for (int pagina = 1; pagina <= paginas; ++pagina)
        for (int linha = 1; linha <= 66; ++linha)
            carregamentos += Coluna(dump, pagina, linha, "A TRANSPORTAR") > 0;
    // One carry for each sheet opened after the first; the last sheet has none.
    EXPECT_EQ(carregamentos, paginas - 1);
    for (int pagina = 1; pagina < paginas; ++pagina)
        EXPECT_EQ(Coluna(dump, pagina, 40, "A TRANSPORTAR"), 28) << pagina;
}

TEST_F(PerriganTest, TheSelectionIsTheListOfKeysEachBoundAsANumber)
{
    // The keys are passed out of order on purpose: 3601 takes page 1, 3603 pages 2 and 3, and 3604
    // page 4.
    const std::string tres = ImprimeSo({kDezenove, kDezessete, kObservacao});
    ASSERT_EQ(Paginas(tres), 4);
    EXPECT_EQ(Coluna(tres, 1, 3, "3601"), 124) << "by invoice number";
    EXPECT_EQ(Coluna(tres, 4, 3, "3604"), 124);
    // The third key must appear as a named parameter, and no key as literal text.
    EXPECT_NE(form->Q_Imprime_Nota.SQL.Text().find(":nota_3"), std::string::npos);
    EXPECT_EQ(form->Q_Imprime_Nota.SQL.Text().find("36001"), std::string::npos) << "no key in the text";

    // Earlier runs have marked these invoices; clearing the marks means that one found after the
    // failed call could only come from that call.
    Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
    const std::string antes = Impresso();
    form->PreparaImpressao(kDezessete, 1);
    const std::string sql = form->Q_Imprime_Nota.SQL.Text();
    // The first key is valid and the second is not. Since neither the query text nor the output
    // may change, the whole list has to be converted before anything is done with it.
    form->ListaNotasSelecionadas = "36001,x";
    EXPECT_THROW(impressao_nota_saida_perrigan(F_Nota_Faturada), rtl::EConvertError);
    EXPECT_EQ(form->Q_Imprime_Nota.SQL.Text(), sql) << "the query is not touched";
    EXPECT_EQ(Impresso(), antes);
    EXPECT_EQ(RegistroDe(kDezessete).situacao, "");

    // An empty list is not an error: the run prints one page with all 66 lines blank.
    form->ListaNotasSelecionadas = "";
    impressao_nota_saida_perrigan(F_Nota_Faturada);
    const std::string vazio = Impresso().substr(antes.size());
    ASSERT_EQ(Paginas(vazio), 1) << "the job opened and closed";
    for (int linha = 1; linha <= 66; ++linha)
        EXPECT_EQ(Linha(vazio, 1, linha).find_first_not_of(' '), std::string::npos) << linha;
}

// Starting from zero, each invoice keeps its own number. Otherwise the run counts from the
// starting number, by one, or by two with the form counter on, and records series U.
TEST_F(PerriganTest, TheHostsNumbersRunOnByOneOrByTwoUnderTheFormCounter)
{
    // inicial goes into both number fields, controla is the form counter's setting as SQL text,
    // impressos holds the number expected on each page, and fim is where NumeroNotaImpressa must
    // stand after the run.
    struct Caso {
        double inicial;
        const char* controla;
        std::vector<std::string> impressos;
        double fim;
        const char* serie;
    };
    // From 5000 with the counter on, three invoices take 5000, 5002 and 5004 and leave 5006. The
    // last case shows that just six digits are printed while the field counts on: 1999998, 1999999
    // and 2000000 print as 999998, 999999 and 000000, leaving 2000001.
    const Caso casos[] = {
        {0, "0", {"3601", "3604", "3606"}, 3606, ""},
        {0, "1", {"3601", "3604", "3606"}, 3607, ""},
        {5000, "0", {"5000", "5001", "5002"}, 5003, "U"},
        {5000, "1", {"5000", "5002", "5004"}, 5006, "U"},
        {1999998, "0", {"999998", "999999", "000000"}, 2000001, "U"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.inicial) + "/" + c.controla);
        // The same three invoices are printed in every case, so a mark or series from the case
        // before would otherwise satisfy, or spoil, the checks below.
        Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        form->NumeroNotaInicial = c.inicial;
        // The run moves this field on, so it has to be set again for each case.
        form->NumeroNotaImpressa = c.inicial;
        const std::string dump = ImprimeSo({kDezessete, kObservacao, kDoisItens});
        ASSERT_EQ(Paginas(dump), 3);
        // Each of the three invoices fits one sheet, so page i + 1 belongs to the i-th of them.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Coluna(dump, i + 1, 3, c.impressos[std::size_t(i)]), 124) << i;
        EXPECT_EQ(form->NumeroNotaImpressa, c.fim);
        for (int n : {kDezessete, kObservacao, kDoisItens}) {
            EXPECT_EQ(RegistroDe(n).situacao, "I");
            EXPECT_EQ(RegistroDe(n).serie, c.serie);
        }
    }
}

// Invoice 36006 has item_romaneio rows of types GE, EX and DV. A query that joined them without
// reducing them to one row per invoice would print extra pages.
TEST_F(PerriganTest, AnInvoiceWithTwoShipmentItemsPrintsAndIsRecordedOnce)
{
    const std::string dump = ImprimeSo({kDoisItens});
    EXPECT_EQ(Paginas(dump), 1);
    // The order has a null carrier, so the page shows this text in place of a name, and the tax
    // number's mask keeps its punctuation without digits.
    EXPECT_GT(Coluna(dump, 1, 47, "O PROPRIO"), 0);
    EXPECT_EQ(Coluna(dump, 1, 47, "../-"), 107) << "the separators alone";
    EXPECT_EQ(RegistroDe(kDoisItens).situacao, "I");
}

TEST_F(PerriganTest, AFailureAtTheSecondInvoiceKeepsTheFirstRecordedAndPrinted)
{
    // The trigger now rejects the printed mark of 36004, the second in printing order, so 3601 is
    // finished before the error and 3606 is not reached.
    Exec("insert into public.nota_recusada values (" + std::to_string(kObservacao) + ")");
    EXPECT_ANY_THROW(ImprimeSo({kDezessete, kObservacao, kDoisItens}));
    EXPECT_EQ(RegistroDe(kDezessete).situacao, "I") << "committed, seen from another connection";
    EXPECT_EQ(RegistroDe(kObservacao).situacao, "");
    EXPECT_EQ(RegistroDe(kDoisItens).situacao, "");
    // The whole of Impresso() is read because ImprimeSo threw before returning. One page means
    // that the refused invoice left nothing in the output.
    EXPECT_EQ(Paginas(Impresso()), 1) << "the job closed with the first invoice's page";
}

// From zepra-host, the keys given as its selection list: the same page as
// in process, and the mark.
TEST_F(PerriganTest, TheHostPrintsAsInProcess)
{
    // Tests run earlier in this process may have marked 36004 already, and the last check must see
    // the mark set by the host.
    Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
    // The host is a separate process, so nothing set on this test's form reaches it: the key and
    // the setup answer have to go in as arguments.
    const Execucao e = RodaHost(ZEPRA_HOST, QUARION_MODULE, {"--key", "36004", "--set", "Setup=OK",
                                                             "ex_impressao_nota_saida_perrigan"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    // The workstation's time is that process's own.
    EXPECT_TRUE(PaginaConfere(SemHora(e.paginas, "09:00:00"), "perrigan.observacao.txt"));
    EXPECT_EQ(RegistroDe(kObservacao).situacao, "I");
}

// Nothing is printed here: the width check returns the placements that do not fit, and each is
// reported by block and index, so one run lists them all.
TEST_F(PerriganTest, EveryPlacementFitsTheFormsWidth)
{
    for (const auto& o : nota_saida::larguras::impressao_nota_saida_perrigan(nota_saida::perrigan::kColunas))
        ADD_FAILURE() << o.block << " " << o.index;
}

} // namespace
} // namespace saidatest
