// The Viranda layout on the real server: whole pages against golden files
// around its eleven rows a sheet, the shipment's seal on its first loading
// order only, the ICMS line of a public body and of the reduced-base groups,
// the carrier's number; the record of an invoice not yet printed, none for a
// reprint, and a run that fails at its second invoice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotaSaidaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Orlanth.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Viranda.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_orlanth;
using nota_saida::impressao_nota_saida_viranda;
using quarion::test::Exec;
using quarion::test::Scalar;

// Loads one set of invoices into the database, prints them through two layouts and checks the
// pages, either whole against golden files or line by line, and then what was recorded. The keys
// below are repeated as numbers in the script that follows, where the order of invoice k is 10000
// + k, so a key changes in both places. The suite set-up runs that script once, SetUp readies the
// answers and clears refused orders before a test, and ImprimeSo cuts out the pages of a single
// run. The last part repeats two of the golden cases in a separate host process.
enum Viranda : int {
    kOnze = 35001,          // 11 rows, seven titles, a company carrier
    kDoze = 35002,          // 12 rows
    kVinteDuas = 35003,     // 22 rows: 11, 10 below the brought-forward line, 1
    kLacrePrimeira = 35004, // the shipment's lowest loading order: its seal row prints
    kLacreSegunda = 35005,  // the same shipment, a later order: the seal row's line stays blank
    kOrgaoPublico = 35006,  // a sale to a public body: the discounted ICMS
    kTresGrupos = 35007,    // three reduced-base groups
    kExteriorV = 35008,     // foreign customer, a carrier number without digits
    kVinte = 35011,         // Orlanth: 19 products and a tax-group observation, 20 rows
    // The fixture gives it 20 products, and the tax-group observation is the row that no longer
    // fits.
    kVinteUma = 35012,      // Orlanth: 21 rows
    kQuarenta = 35013,      // Orlanth: 38 products and two tax-group observations: 20, 19, 1
};

// One row of viranda_fixture describes an invoice, and the order, the invoice and its items are
// generated from it, items numbered 1 to itens. That table is temporary and lives only as long as
// its session, so whatever reads it belongs in this one script. Products 31 to 40 are added here;
// items below 31 rely on products already stored. Totals are summed from the items afterwards, so
// a change of price or weight also moves the tax bases and the golden pages. The trigger at the
// end raises an error when a listed order is updated, which lets a test fail a run midway.
const char* kViranda = R"SQL(
    insert into zepra_ven.entidade (id_entidade, nome, fone) values (901, 'Vendas Oeste', '(16)3300-1000');
    update zepra_fin.representante set nome_fantasia = 'OESTE CARNES' where id_entidade = 901;
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie,
                                            valida_suframa, venda_orgao_publico)
        values (11, 'Venda a órgão público', 1, '1', 'NF', 0, 1);
    insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                           observacao, percentual_reducao, aliquota)
        values (11, 1, 11, 1, 'Isenção parcial nas vendas a órgãos públicos.', 33.33, 12);
    insert into zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre) values (304, 'DEF4G56', '5521');
    insert into zepra_ven.transportadora (id_entidade, razao_social, endereco, numero, cidade, uf, cgc,
                                          inscricao_estadual, tipo_pessoa)
        values (803, 'TRANSVIRANDA LTDA', 'Rua do Porto', '12', 'Marzenta', 'SP', '8765432000110', '0', 'J'),
               (804, 'CARRETEIRO AUTONOMO', 'Estrada Velha', 's/n', 'Marzenta', 'SP', 'ISENTO', null, 'J');

    create temporary table viranda_fixture (k int, numero int, cliente int, romaneio int, itens int, categoria int,
                                            ordem int, transportadora int);
    insert into viranda_fixture values
        (35001, 3501, 501, 303, 11, 10, 1, 803),
        (35002, 3502, 501, 303, 12, 10, 1, 801),
        (35003, 3503, 501, 303, 22, 10, 1, 801),
        (35004, 3504, 501, 304, 2, 10, 1, 801),
        (35005, 3505, 501, 304, 2, 10, 2, 801),
        (35006, 3506, 501, 303, 3, 11, 1, 801),
        (35007, 3507, 501, 303, 3, 10, 1, 801),
        (35008, 3508, 503, 303, 3, 10, 1, 804),
        (35011, 3511, 501, 303, 19, 10, 1, 801),
        (35012, 3512, 501, 303, 20, 10, 1, 801),
        (35013, 3513, 501, 303, 38, 10, 1, 801);

    insert into zepra_ven.produto (codigo_produto, sequencial_produto, descricao, descricao_faturamento,
                                   descricao_exportacao, tipo_frete, codigo_unidade_medida, unidade_peso,
                                   id_classificacao_fiscal, codigo_grupo_icms, peso_embalagem)
        select 100 + n, 5000 + n, 'Corte ' || n, 'CORTE BOVINO ' || n || ' - RESFRIADO', 'FROZEN BEEF CUT ' || n,
               'C', 'CX', 'KG', (n - 1) % 3 + 1, 2, 0.5
          from generate_series(31, 40) n;

    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  codigo_representante, sequencial_categoria_pedido, sequencial_romaneio,
                                  ordem_carregamento)
        select 10000 + k, 88000 + k, 1, cliente, 901, categoria, romaneio, ordem from viranda_fixture;

    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, id_transportadora, especie, origem,
                                      codigo_natureza_operacao, data_emissao, data_saida, selo_fiscal, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido)
        select k, numero, 1, cliente, 10000 + k, romaneio, transportadora, 'NF', 'P',
               case when cliente = 503 then 7101 else 5101 end,
               timestamp '2026-03-09 00:00:00', timestamp '2026-03-09 00:00:00', 'SF-000778', 0, 0, 'C',
               itens * 2, 'CAIXAS', 'VIRANDA', itens * 21.5, itens * 20.25
          from viranda_fixture;

    -- The third item is sold by the box.
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_unidade_medida, codigo_situacao_tributaria, aliquota_icms,
                                              aliquota_ipi, valor_ipi, base_calculo)
        select f.k * 100 + n, f.k, 5000 + n, n * 2, n * 10.5 + 0.25, 20 + n * 0.5, 0,
               case when n = 3 then 'CX' end, '020', 12, 0, 0,
               round((n * 10.5 + 0.25) * (20 + n * 0.5) * 0.6667, 2)
          from viranda_fixture f, generate_series(1, 40) n
         where n <= f.itens;
    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total
      from (select sequencial_nota_saida,
                   sum(round(case when codigo_unidade_medida is not null then quantidade else peso_liquido end
                             * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida and n.sequencial_nota_saida between 35001 and 35013;

    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 35000 + row_number() over (), n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
               round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
               'Redução de base - carne bovina', 1
          from zepra_mat.nota_saida n where n.sequencial_nota_saida between 35001 and 35013;
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        values (35101, 35007, 1, 1, 5102, 250.00, 7, 17.50, 'Alíquota interna reduzida', 2),
               (35102, 35007, 1, 1, 5102, 120.00, 4, 4.80, 'Alíquota interestadual', 3);

    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                          codigo_cliente, data_vencimento, data_vencimento_original, valor)
        select 35000 + n, '3501-' || n, 1, 45001, 501, timestamp '2026-03-09 00:00:00' + n * interval '10 days',
               timestamp '2026-03-09 00:00:00' + n * interval '10 days', 100.00 * n
          from generate_series(1, 7) n;

    -- Orders whose print date cannot be written.
    create table public.pedido_recusado (chave numeric);
    create function public.recusa_pedido() returns trigger language plpgsql as $$
    begin
      if exists (select 1 from public.pedido_recusado r where r.chave = new.sequencial_pedido) then
        raise exception 'pedido recusado';
      end if;
      return new;
    end $$;
    create trigger recusa_pedido before update on zepra_ven.pedido
      for each row execute function public.recusa_pedido();
)SQL";

// The base for all tests below, the golden ones included.
class VirandaTest : public NotaSaidaTest {
protected:
    // gtest calls this for VirandaTest and again for VirandaGolden, which inherits it. The flag
    // lets the script run once per process; a second run would stop on objects that exist already,
    // such as public.pedido_recusado.
    static void SetUpTestSuite()
    {
        // Comes first because the script inserts into and updates tables that it does not create.
        NotaSaidaTest::SetUpTestSuite();
        static bool pronto = false;
        if (!pronto)
            Exec(kViranda);
        // Set after the script has run, so that if Exec throws, the flag stays false and the next
        // suite tries again.
        pronto = true;
    }
    void SetUp() override
    {
        // The test of a failing run leaves its order in this table, and later runs of the same
        // invoice would be refused if it stayed.
        Exec("delete from public.pedido_recusado");
        NotaSaidaTest::SetUp();
        // The set-up dialog confirmed and the preview's print button pressed.
        janelas->setupAnswer = printgrid::EscolhaSetup{};
        janelas->pressPrintInPreview = true;
    }
    // The pages of this run alone.
    std::string ImprimeSo(const std::vector<int>& notas, Rotina rotina = impressao_nota_saida_viranda)
    {
        // Output piles up over a test, so its length before the run marks where the new pages
        // start. This lets the 12-row invoice be read as pages 1 and 2 although the 11-row one has
        // already printed a page.
        const std::size_t antes = Impresso().size();
        Imprime(rotina, notas);
        return Impresso().substr(antes);
    }
};

// A case without a routine prints with Viranda; the Orlanth cases name theirs.
struct Caso {
    std::string golden;
    std::vector<int> notas;
    Rotina rotina = impressao_nota_saida_viranda;
};

// gtest finds this through the type's own namespace, so it has to stay beside Caso. Without it a
// failing case would be shown as raw bytes.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

// Takes the parameter from WithParamInterface, as VirandaTest already brings in the gtest base
// class and TestWithParam would bring a second one.
class VirandaGolden : public VirandaTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(VirandaGolden, PrintsTheWholePageAsExpected)
{
    const std::string dump = Imprime(GetParam().rotina, GetParam().notas);
    // The dump passes through SemHora here and in the host test, which is what lets both use the
    // same golden files.
    EXPECT_TRUE(PaginaConfere(SemHora(dump), GetParam().golden + ".txt"));
}

// The seal case prints two invoices in one run, so one golden file holds both sheets. The foreign
// customer's invoice, 35008, goes through both layouts and has a golden file for each.
INSTANTIATE_TEST_SUITE_P(Viranda, VirandaGolden,
                         ::testing::Values(Caso{"viranda.onze_linhas", {kOnze}}, Caso{"viranda.doze_linhas", {kDoze}},
                                           Caso{"viranda.vinte_duas_linhas", {kVinteDuas}},
                                           Caso{"viranda.lacre", {kLacrePrimeira, kLacreSegunda}},
                                           Caso{"viranda.orgao_publico", {kOrgaoPublico}},
                                           Caso{"viranda.tres_grupos", {kTresGrupos}},
                                           Caso{"viranda.exterior", {kExteriorV}},
                                           Caso{"orlanth.vinte_linhas", {kVinte}, impressao_nota_saida_orlanth},
                                           Caso{"orlanth.vinte_uma_linhas", {kVinteUma}, impressao_nota_saida_orlanth},
                                           Caso{"orlanth.exterior", {kExteriorV}, impressao_nota_saida_orlanth},
                                           Caso{"orlanth.quarenta_linhas", {kQuarenta}, impressao_nota_saida_orlanth}),
                         golden::NomeDoCaso());

TEST_F(VirandaTest, SheetsCarryElevenRowsThenTenBelowTheBroughtForwardLine)
{
    const std::string onze = ImprimeSo({kOnze});
    EXPECT_EQ(Paginas(onze), 1);
    EXPECT_EQ(Coluna(onze, 1, 36, "A TRANSPORTAR"), 0);

    const std::string doze = ImprimeSo({kDoze});
    ASSERT_EQ(Paginas(doze), 2);
    EXPECT_GT(Coluna(doze, 1, 36, "A TRANSPORTAR" + std::string(43, '.')), 0);
    EXPECT_GT(Coluna(doze, 1, 65, "Folha 01 / 02 - Continua..."), 0);
    EXPECT_GT(Coluna(doze, 2, 25, "DE TRANSPORTE" + std::string(43, '.')), 0);
    // The last sheet's mark; the fifth NCM pair prints over its end, as the form has it.
    EXPECT_EQ(Coluna(doze, 2, 65, "Folha"), 13);

    // The second sheet's tenth row is its last line before the carry on 36.
    const std::string vinte = ImprimeSo({kVinteDuas});
    ASSERT_EQ(Paginas(vinte), 3);
    EXPECT_GT(Coluna(vinte, 2, 36, "A TRANSPORTAR"), 0);
    EXPECT_NE(Linha(vinte, 2, 35).find("CORTE BOVINO 21"), std::string::npos);
    EXPECT_NE(Linha(vinte, 3, 26).find("CORTE BOVINO 22"), std::string::npos);
}

TEST_F(VirandaTest, TheSealRowPrintsOnTheShipmentsLowestLoadingOrderOnly)
{
    const std::string dump = ImprimeSo({kLacrePrimeira, kLacreSegunda});
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_GT(Coluna(dump, 1, 27, "NUMERO DO LACRE"), 0);
    EXPECT_EQ(Coluna(dump, 2, 27, "NUMERO DO LACRE"), 0);
    EXPECT_EQ(Linha(dump, 2, 27).find_first_not_of(' '), std::string::npos) << "the row's line stays blank";
}

TEST_F(VirandaTest, LineFiftyNineHoldsTheDiscountedIcmsOrTheReducedBaseGroups)
{
    // This invoice has a taxation row with an observation like the others, so a reduced-base group
    // would be there to print. Its category, 11, is marked as a sale to a public body, and that
    // takes the line for the discounted ICMS instead.
    const std::string orgao = ImprimeSo({kOrgaoPublico});
    EXPECT_GT(Coluna(orgao, 1, 59, "Valor do ICMS descontado R$ "), 0);
    EXPECT_EQ(Coluna(orgao, 1, 59, "Base C.Reduz."), 0);

    // A third group goes 25 columns on instead of over the second.
    const std::string grupos = ImprimeSo({kTresGrupos});
    // The groups start at 2, 2 + 25 and 2 + 50. Columns count from 1 and substr from 0, hence the
    // subtraction; 13 is the length of the label.
    for (int coluna : {2, 27, 52})
        EXPECT_EQ(Linha(grupos, 1, 59).substr(std::size_t(coluna - 1), 13), "Base C.Reduz.") << coluna;
    // The first base comes from the items: 10.75 x 20.50 = 220.38, 21.25 x 21.00 = 446.25 and,
    // sold by the box, 6 x 21.50 = 129.00. They add up to 795.63, and 0.6667 of that is 530.45.
    // The other two bases are written directly in the script.
    for (const char* base : {"530,45", "250,00", "120,00"})
        EXPECT_NE(Linha(grupos, 1, 59).find(base), std::string::npos) << base;
}

// An observation of blanks is no observation, as on the system's database:
// its taxation row makes no reduced-base group.
TEST_F(VirandaTest, AnObservationOfBlanksMakesNoReducedBaseGroup)
{
    // Holds the statement that gives row 35102 its text again. The script loads once per process,
    // so blanks left in the row would take the third group from the other tests that print this
    // invoice.
    const quarion::test::Restaura restaura(
        "update zepra_fis.tributacao_saida set observacao = 'Alíquota interestadual' where id_tributacao_saida = 35102");
    Exec("update zepra_fis.tributacao_saida set observacao = '   ' where id_tributacao_saida = 35102");
    const std::string grupos = ImprimeSo({kTresGrupos});
    for (int coluna : {2, 27})
        EXPECT_EQ(Linha(grupos, 1, 59).substr(std::size_t(coluna - 1), 13), "Base C.Reduz.") << coluna;
    const std::string linha = Linha(grupos, 1, 59);
    // The second label starts at index 26. Searching from 27 passes over it, so any hit would be a
    // third group.
    EXPECT_EQ(linha.find("Base C.Reduz.", 27), std::string::npos) << "no third group";
    EXPECT_EQ(Linha(grupos, 1, 59).find("120,00"), std::string::npos);
}

TEST_F(VirandaTest, ACarrierNumberWithoutDigitsPrintsAsStored)
{
    // Carrier 804 is stored as kind J, yet its number is a word, so the kind alone does not bring
    // on the company mask.
    const std::string exterior = ImprimeSo({kExteriorV});
    EXPECT_GT(Coluna(exterior, 1, 52, "ISENTO"), 0);
    const std::string onze = ImprimeSo({kOnze});
    // The stored number has 13 digits, 8765432000110, and prints with a zero in front to fill the
    // 14 places of the mask. DocumentoCliente, by contrast, cuts its pieces from the text as
    // stored.
    EXPECT_GT(Coluna(onze, 1, 52, "08.765.432/0001-10"), 0);
}

TEST_F(VirandaTest, RecordsAnInvoiceNotYetPrintedAndNothingOfAReprint)
{
    // Makes the second invoice look printed already. Z is a series this run does not write, the
    // new invoice getting 1, so finding Z afterwards shows that the record was left alone.
    Exec("update zepra_mat.nota_saida set situacao = 'I', serie = 'Z' where sequencial_nota_saida = "
         + std::to_string(kDoze));
    const std::string dump = ImprimeSo({kOnze, kDoze});
    // One sheet for 11 rows and two for 12.
    EXPECT_EQ(Paginas(dump), 3) << "the reprint prints in full";
    const Registro novo = RegistroDe(kOnze);
    EXPECT_EQ(novo.situacao, "I");
    EXPECT_EQ(novo.serie, "1");
    EXPECT_TRUE(novo.dataImpressao);
    const Registro reimpressa = RegistroDe(kDoze);
    EXPECT_EQ(reimpressa.serie, "Z");
    EXPECT_FALSE(reimpressa.dataImpressao);
    // The form keeps the number of the last invoice, a reprint included: key 35002 has number
    // 3502.
    EXPECT_EQ(form->NumeroNotaImpressa, 3502);
}

TEST_F(VirandaTest, AFailureAtTheSecondInvoiceKeepsTheFirstRecorded)
{
    // Lists order 45002, so the trigger raises an error as soon as the run updates that order for
    // the second invoice.
    Exec("insert into public.pedido_recusado values (" + std::to_string(10000 + kDoze) + ")");
    EXPECT_ANY_THROW(ImprimeSo({kOnze, kDoze}));
    // The first record outlives the error, so what is written for one invoice does not depend on
    // the next one succeeding.
    EXPECT_EQ(RegistroDe(kOnze).situacao, "I");
    EXPECT_EQ(RegistroDe(kDoze).situacao, "");
    // This is the test's only run, so the whole output can be counted: the first invoice's single
    // sheet, without the two that 12 rows would take.
    EXPECT_EQ(Paginas(Impresso()), 1) << "the second invoice's pages are not printed";
}

} // namespace
} // namespace saidatest

namespace saidatest {
namespace {

// From zepra-host, the host the module is loaded by: the same pages as in
// process, and the invoice recorded.
TEST_F(VirandaTest, TheHostPrintsBothLayoutsAsInProcess)
{
    const Caso casos[] = {{"viranda.doze_linhas", {kDoze}, impressao_nota_saida_viranda},
                          {"orlanth.vinte_uma_linhas", {kVinteUma}, impressao_nota_saida_orlanth}};
    // Matched to casos by position: an added layout needs an entry in both arrays and a higher
    // loop bound.
    const char* entradas[] = {"ex_impressao_nota_saida_viranda", "ex_impressao_nota_saida_orlanth"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(casos[i].golden);
        Exec("update zepra_mat.nota_saida set situacao = null, serie = null");
        // The host is another process, out of reach of the answers set on janelas, so the set-up
        // dialog is answered on its command line. It takes the invoice key there too.
        const Execucao e = RodaHost(ZEPRA_HOST, QUARION_MODULE,
                                    {"--key", QString::number(casos[i].notas[0]), "--set", "Setup=OK", entradas[i]});
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_EQ(e.erros, "");
        // The in-process golden files are reused, so a difference between the two ways of running
        // shows up here.
        EXPECT_TRUE(PaginaConfere(SemHora(e.paginas), casos[i].golden + ".txt"));
        EXPECT_EQ(RegistroDe(casos[i].notas[0]).situacao, "I");
    }
}

TEST_F(VirandaTest, OrlanthCarriesTwentyRowsAndPrintsTheTaxGroupObservationAmongThem)
{
    const std::string vinte = ImprimeSo({kVinte}, impressao_nota_saida_orlanth);
    EXPECT_EQ(Paginas(vinte), 1);
    EXPECT_EQ(Coluna(vinte, 1, 52, "A TRANSPORTAR"), 0);
    EXPECT_EQ(Coluna(vinte, 1, 51, "Redução da base"), 2) << "the 20th row, whole from column 2";

    const std::string vinteUma = ImprimeSo({kVinteUma}, impressao_nota_saida_orlanth);
    ASSERT_EQ(Paginas(vinteUma), 2);
    EXPECT_GT(Coluna(vinteUma, 1, 52, "A TRANSPORTAR" + std::string(43, '.')), 0);
    EXPECT_EQ(Coluna(vinteUma, 1, 89, "01 / 02"), 153);
    EXPECT_GT(Coluna(vinteUma, 2, 32, "DE TRANSPORTE"), 0);
    EXPECT_EQ(Coluna(vinteUma, 2, 33, "Redução da base"), 2);
    // This layout prints number and total on the last sheet as well, in the same place as on the
    // first.
    EXPECT_EQ(Coluna(vinteUma, 2, 89, "02 / 02"), 153);

    // A sheet that opens with the brought-forward line holds nineteen rows.
    const std::string quarenta = ImprimeSo({kQuarenta}, impressao_nota_saida_orlanth);
    // 20, 19 and 1 rows make the 40. The products that the script adds, from 31 on, are in ICMS
    // group 2; this invoice reaches them with its 38 products and so has two observations where
    // the shorter ones have one.
    ASSERT_EQ(Paginas(quarenta), 3);
    EXPECT_GT(Coluna(quarenta, 2, 32, "DE TRANSPORTE"), 0);
    EXPECT_NE(Linha(quarenta, 2, 33).find("CORTE BOVINO 21"), std::string::npos) << "row 21 below it";
    EXPECT_EQ(Coluna(quarenta, 2, 51, "ICMS diferido"), 2) << "row 39, the sheet's 19th";
    EXPECT_GT(Coluna(quarenta, 2, 52, "A TRANSPORTAR"), 0);
    EXPECT_GT(Coluna(quarenta, 3, 32, "DE TRANSPORTE"), 0);
    EXPECT_EQ(Coluna(quarenta, 3, 33, "Redução da base"), 2) << "row 40";
    EXPECT_EQ(Coluna(quarenta, 3, 89, "03 / 03"), 153);
}

} // namespace
} // namespace saidatest
