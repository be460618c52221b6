// The Pelwick layout on the real server: whole pages against golden files
// around its sixteen counted lines to the first sheet and fifteen below a
// brought-forward line, a product's long note, the installments in the
// titles' index, the foot's declaration; numbering from the counter, the
// host's numbers with the form counter, a reprint rewriting only the lot
// movements, one row per invoice, and a run that fails at its second
// invoice leaving nothing of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotaSaidaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Pelwick.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_pelwick;
using quarion::test::Exec;
using quarion::test::Scalar;

// Invoice keys, kept in an unscoped enum based on int so that they go straight into the selection
// vectors. SetUp resets them by the range 37001 to 37006, and their orders by 47001 to 47006, so a
// further invoice needs a row in pelwick_fixture and wider ranges there.
enum Pelwick : int {
    kDezesseis = 37001,     // 16 product lines, four titles in DÓLAR, a carrier with a person's entity
    kDezessete = 37002,     // 17 lines
    kTrintaUma = 37003,     // 31 lines: 30 products and the invoice's observation
    kTotalZero = 37004,     // 17 lines, the first 16 without value
    kPropriedade = 37005,   // a rural property, a product with a 100-character note, five titles in REAL
    kSemIndice = 37006,     // two titles without an index; two general shipment items; no carrier
};

// One row of pelwick_fixture describes an invoice, and the other keys are derived from its key k:
// order 10000 + k, items k * 100 + n, titles and lot movements k * 10 + n. Invoice 37001 thus has
// order 47001, items 3700101 to 3700116, titles 370011 to 370014 and lot movements 370011 and
// 370012. Item n has quantity n and, outside the zero rows of 37004, unit price 10 + n; title n is
// worth 100 * n.
const char* kPelwick = R"SQL(
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, serie, especie, valida_suframa)
        values (37, 'Venda Pelwick', 1, '1', 'NF', 0);
    insert into zepra_ven.entidade (id_entidade, nome, tipo_entidade, cpf_cnpj)
        values (807, 'Tomas Boiadeiro', 'F', '111.222.333-96');
    insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social, endereco, numero,
                                          cidade, uf, cgc, inscricao_estadual, tipo_pessoa)
        values (807, 87, 'TOMAS BOIADEIRO', 'Rodovia MT-130', 'km 4', 'Morvelandina', 'MT', '44555666000177',
                '13.111.222-3', 'F');
    insert into zepra_rh.funcionario (codigo_funcionario, nome) values (3701, 'Ademir Motorista');
    insert into zepra_ven.romaneio (sequencial_romaneio, placa_veiculo, numero_lacre, codigo_motorista, nome_motorista)
        values (307, 'PLW7B12', null, 3701, null), (308, 'PLW8C34', null, 3701, 'Geraldo Volante');
    insert into zepra_ven.linha (sequencial_linha, codigo_linha, descricao) values (1, 1, 'Bovinos resfriados');
    update zepra_ven.produto set codigo_linha = 1;
    insert into zepra_fin.indice (codigo_indice, descricao) values (3, 'Real'), (4, 'SACA SOJA');
    insert into zepra_fin.indice_valor (codigo_indice, data, valor)
        values (2, timestamp '2026-03-01 00:00:00', 5.5), (4, timestamp '2026-03-01 00:00:00', 130);
    insert into zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, cep, fone,
                                             inscricao_estadual)
        values (3705, 'Fazenda Boa Vista', 'Estrada da Serra km 12', 'Morvelandina', 'MT', '78000-100',
                '(65) 3300-1000', '13.555.777-9');

    create temporary table pelwick_fixture (k int, itens int, transportadora int, romaneio int, propriedade int,
                                            indice int, titulos int);
    insert into pelwick_fixture values
        (37001, 16, 87, 307, null, 2, 4), (37002, 17, 87, 307, null, 2, 0), (37003, 30, 87, 307, null, 2, 0),
        (37004, 17, 87, 307, null, 2, 0), (37005, 3, 87, 308, 3705, 3, 5), (37006, 2, null, 308, null, null, 2);

    insert into zepra_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, codigo_cliente,
                                  codigo_representante, sequencial_categoria_pedido, sequencial_romaneio,
                                  observacao_nota, pedido_cliente)
        select 10000 + k, 89000 + k, 1, 501, 901, 37, romaneio,
               'Descarregar no armazém 3.' || chr(13) || chr(10) || 'Agendar.', 'PC-' || k
          from pelwick_fixture;
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,
                                      sequencial_pedido, sequencial_romaneio, sequencial_transportadora, especie,
                                      origem, codigo_natureza_operacao, data_emissao, data_saida, frete,
                                      despesas_acessorias, tipo_frete, quantidade_volumes, especie_volumes, marca,
                                      peso_bruto, peso_liquido, id_propriedade_rural, observacoes)
        select k, null, 1, 501, 10000 + k, romaneio, transportadora, 'NF', 'P', 5101,
               timestamp '2026-03-09 00:00:00', timestamp '2026-03-10 00:00:00', 0, 0, 'C', itens, 'CAIXAS',
               'PELWICK', itens * 21.5, itens * 20.25, propriedade,
               case when k = 37005 then 'Produto com registro no MAPA.'
                    when k = 37003 then 'Carga paletizada.' end
          from pelwick_fixture;
    insert into zepra_ven.item_romaneio (id_item_romaneio, sequencial_romaneio, sequencial_pedido,
                                         sequencial_nota_saida, tipo_item)
        select k, romaneio, 10000 + k, k, 'GE' from pelwick_fixture
        union all select 370061, 308, 10000 + 37006, 37006, 'GE';
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, peso_liquido, valor_unitario, percentual_desconto,
                                              codigo_situacao_tributaria, aliquota_icms, aliquota_ipi, valor_ipi,
                                              observacao)
        select f.k * 100 + n, f.k, 5000 + n, n, n * 10.5,
               case when f.k = 37004 and n <= 16 then 0 else 10 + n end, 0, '000', 12, 0, 0,
               case when f.k = 37005 and n = 2 then
                        'Manter refrigerado entre 0 e 4 graus; consumir em ate 30 dias apos a data de abate indicada. '
                     || 'Lote 7'
               end
          from pelwick_fixture f, generate_series(1, 30) n
         where n <= f.itens;
    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total
      from (select sequencial_nota_saida, sum(round(quantidade * valor_unitario, 2)) total
              from zepra_ven.item_saida_produto group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida and n.sequencial_nota_saida between 37001 and 37006;

    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, sequencial_pedido,
                                          codigo_cliente, data_vencimento, data_vencimento_original, valor,
                                          codigo_indice, titulo_adiantamento)
        select f.k * 10 + n, '0-' || n, 1, 10000 + f.k, 501, timestamp '2026-03-09 00:00:00' + n * interval '30 days',
               timestamp '2026-03-09 00:00:00' + n * interval '30 days', 100.00 * n, f.indice, 0
          from pelwick_fixture f, generate_series(1, 5) n
         where n <= f.titulos;
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
                                                         sequencial_pedido)
        select f.k * 10 + n, f.k, 10000 + f.k from pelwick_fixture f, generate_series(1, 5) n where n <= f.titulos;

    -- Each order has one item with two lots, each its own product movement.
    insert into zepra_ven.item_pedido (id_item_pedido, sequencial_pedido) select k, 10000 + k from pelwick_fixture;
    insert into zepra_ven.conta_corrente_produto (sequencial_conta_corrente, documento)
        select k * 10 + n, null from pelwick_fixture, generate_series(1, 2) n;
    insert into zepra_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_conta_corrente)
        select k * 10 + n, k, k * 10 + n from pelwick_fixture, generate_series(1, 2) n;

    create table public.nota_recusada_pelwick (chave numeric);
    create function public.recusa_nota_pelwick() returns trigger language plpgsql as $$
    begin
      if exists (select 1 from public.nota_recusada_pelwick r where r.chave = new.sequencial_nota_saida)
         and new.situacao = 'I' and old.situacao = 'I' then
        raise exception 'nota recusada';
      end if;
      return new;
    end $$;
    create trigger recusa_nota_pelwick before update on zepra_mat.nota_saida
      for each row execute function public.recusa_nota_pelwick();
)SQL";

// The fixture rows are inserted once and then shared, so SetUp returns them to the unprinted state
// before each test and the tests can number invoices in any order.
class PelwickTest : public NotaSaidaTest {
protected:
    static void SetUpTestSuite()
    {
        NotaSaidaTest::SetUpTestSuite();
        // PelwickGolden inherits this function and is a suite of its own, so it can run twice in
        // one process. The static flag keeps the script from running again, when its create table
        // and its fixed keys would collide with the first run.
        static bool pronto = false;
        if (!pronto)
            Exec(kPelwick);
        // Set after Exec, so a script that throws is not taken as done.
        pronto = true;
    }
    void SetUp() override
    {
        // The trigger refuses the keys in this table. One left behind by an earlier test would
        // make a later numbering of that invoice fail.
        Exec("delete from public.nota_recusada_pelwick");
        Exec("update zepra.config_zepra set controla_formulario = 0");
        // An invoice with situacao 'I' counts as already printed and would go through as a
        // reprint, without a new number.
        Exec("update zepra_mat.nota_saida set situacao = null, serie = null, nota_saida = null"
             " where sequencial_nota_saida between 37001 and 37006");
        // Puts the titles back to the fixture's form. The text from the hyphen on is kept, so
        // '4701-2' becomes '0-2'.
        Exec("update zepra_fin.titulo_receber set numero_titulo = '0' || substr(numero_titulo, zepra.pos('-', numero_titulo))"
             " where sequencial_pedido between 47001 and 47006");
        Exec("update zepra_ven.conta_corrente_produto set documento = null");
        Exec("update zepra_ven.pedido set data_impressao_nota = null where sequencial_pedido between 47001 and 47006");
        // Delete and insert leave exactly one counter row whatever was there before. It starts at
        // 4700, so the first number a test takes from it is 4701.
        Exec("delete from zepra_mat.nota_saida_sequencia where codigo_empresa = 1;"
             "insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (1, 4700)");
        // The dialogs and the form come from the base class, so the settings on them follow its
        // SetUp.
        NotaSaidaTest::SetUp();
        janelas->setupAnswer = printgrid::EscolhaSetup{};
        // Zero makes the run number from the counter.
        // TheHostsNumbersRunOnByOneOrByTwoUnderTheFormCounter sets 5000 instead to supply the
        // host's own numbers.
        form->NumeroNotaInicial = 0;
    }
    // Prints and returns just the pages of this run. Impresso() keeps growing through a test, so
    // the text is cut at its earlier length, and page 1 is then the first page of this job even
    // after other jobs.
    std::string ImprimeSo(const std::vector<int>& notas)
    {
        const std::size_t antes = Impresso().size();
        Imprime(impressao_nota_saida_pelwick, notas);
        return Impresso().substr(antes);
    }
    // Lists the documents on an invoice's two lot movements. Their keys are k * 10 + 1 and k * 10
    // + 2, so dividing by 10 and truncating gives the invoice: 370012 becomes 37001. string_agg
    // skips nulls, so coalesce turns them into '-' and an untouched invoice reads "-,-".
    static std::string Documentos(int nota)
    {
        return Scalar("select string_agg(coalesce(documento, '-'), ',' order by sequencial_conta_corrente)"
                      " from zepra_ven.conta_corrente_produto where trunc(sequencial_conta_corrente / 10) = "
                      + std::to_string(nota));
    }
};

// A golden page and the invoices printed for it. The routine is the same for all cases, so it is
// not part of the row.
struct Caso {
    std::string golden;
    std::vector<int> notas;
};

// Has to share the namespace of Caso for GoogleTest to find it, and makes failures show the golden
// name.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

// Inherits the database reset of PelwickTest, so each golden page prints with the first number
// after 4700.
class PelwickGolden : public PelwickTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(PelwickGolden, PrintsTheWholePageAsExpected)
{
    EXPECT_TRUE(PaginaConfere(Imprime(impressao_nota_saida_pelwick, GetParam().notas), GetParam().golden + ".txt"));
}

INSTANTIATE_TEST_SUITE_P(Pelwick, PelwickGolden,
                         ::testing::Values(Caso{"pelwick.dezesseis_linhas", {kDezesseis}},
                                           Caso{"pelwick.dezessete_linhas", {kDezessete}},
                                           Caso{"pelwick.propriedade", {kPropriedade}},
                                           Caso{"pelwick.sem_indice", {kSemIndice}}),
                         golden::NomeDoCaso());

TEST_F(PelwickTest, SheetsTakeSixteenLinesThenFifteenBelowTheBroughtForwardLine)
{
    const std::string dezesseis = ImprimeSo({kDezesseis});
    EXPECT_EQ(Paginas(dezesseis), 1);
    EXPECT_NE(Linha(dezesseis, 1, 36).find("CORTE BOVINO 16"), std::string::npos);
    // Sixteen lines just fill the sheet, and an exact fit without a following row prints no carry
    // text.
    EXPECT_EQ(Linha(dezesseis, 1, 38).find("A TRANSPORTAR"), std::string::npos);

    const std::string dezessete = ImprimeSo({kDezessete});
    // Fatal, because the checks that follow read lines of the second page.
    ASSERT_EQ(Paginas(dezessete), 2);
    EXPECT_EQ(Coluna(dezessete, 1, 38, "A TRANSPORTAR....    "), 28);
    EXPECT_EQ(Coluna(dezessete, 2, 22, "DE TRANSPORTE .....  "), 1);
    EXPECT_NE(Linha(dezessete, 2, 23).find("CORTE BOVINO 17"), std::string::npos);
    // The order number is derived in the fixture as 89000 + k, which for 37002 gives 126002.
    EXPECT_EQ(Coluna(dezessete, 1, 39, "Nr. Pedido: 126002"), 8);

    // 16, then 15 below the brought-forward line, then a sheet without rows.
    const std::string trinta = ImprimeSo({kTrintaUma});
    // 31 lines fill both sheets exactly, 16 + 15, and a third sheet still follows with the
    // observation text and the totals.
    ASSERT_EQ(Paginas(trinta), 3);
    // The observation row counts its line on the second sheet and prints nothing there.
    EXPECT_NE(Linha(trinta, 2, 36).find("CORTE BOVINO 30"), std::string::npos);
    EXPECT_EQ(Linha(trinta, 2, 37).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(Coluna(trinta, 2, 38, "A TRANSPORTAR"), 28);
    EXPECT_EQ(Coluna(trinta, 3, 34, "Carga paletizada."), 2);
    EXPECT_EQ(Linha(trinta, 3, 22).find_first_not_of(' '), std::string::npos);
    EXPECT_GT(Coluna(trinta, 3, 44, "0,00"), 0) << "the totals on the third";

    // Nothing to bring forward: the second sheet's rows from 22, sixteen of them.
    const std::string zero = ImprimeSo({kTotalZero});
    ASSERT_EQ(Paginas(zero), 2);
    // The first 16 items have unit price 0, so the running total at the end of the sheet is zero.
    // Coluna gives columns from 1, and 0 here means that the text is not on the line.
    EXPECT_EQ(Coluna(zero, 2, 22, "DE TRANSPORTE"), 0);
    EXPECT_NE(Linha(zero, 2, 22).find("CORTE BOVINO 17"), std::string::npos);
}

// Prints three invoices that differ in the index of their titles: one in Real, one in dollars and
// one with none.
TEST_F(PelwickTest, ALongNoteTakesTwoMoreLinesAndTheInstallmentsFollowTheirIndex)
{
    const std::string dump = ImprimeSo({kPropriedade});
    EXPECT_NE(Linha(dump, 1, 22).find("CONTRAFILÉ"), std::string::npos) << "row 2 on 22";
    // The note is cut by length and not at a word: 55 characters fit on the line, which splits the
    // number 30, and the other 44 continue on the next line from the same column.
    EXPECT_EQ(Coluna(dump, 1, 23, "Manter refrigerado entre 0 e 4 graus; consumir em ate 3"), 7);
    EXPECT_EQ(Coluna(dump, 1, 24, "0 dias apos a data de abate indicada. Lote 7"), 7);
    EXPECT_NE(Linha(dump, 1, 25).find("ACÉM"), std::string::npos) << "row 3 after the note";
    // Titles in "Real": their own values; only four of five.
    EXPECT_GT(Coluna(dump, 1, 17, "100,00"), 0);
    // Title n is worth 100 * n, so the fourth, 400,00, is the last that may print. The check after
    // this one looks for the 500 of the fifth.
    EXPECT_GT(Coluna(dump, 1, 18, "400,00"), 0);
    EXPECT_EQ(Linha(dump, 1, 19).find("500"), std::string::npos);
    // The property's name and address, a blank district, its registration.
    EXPECT_EQ(Coluna(dump, 1, 12, "Fazenda Boa Vista-Estrada da Serra km 12"), 2);
    EXPECT_EQ(Coluna(dump, 1, 14, "13.555.777-9"), 64);
    EXPECT_EQ(Coluna(dump, 1, 34, "Produto com registro no MAPA."), 2);

    // DÓLAR at 5,5 on the issue date.
    const std::string dolar = ImprimeSo({kDezesseis});
    EXPECT_GT(Coluna(dolar, 1, 17, "550,00"), 0);
    EXPECT_GT(Coluna(dolar, 1, 17, "1.650,00"), 0);
    // Shipment 307 has no driver's name of its own, so the name comes from employee 3701.
    EXPECT_EQ(Coluna(dolar, 1, 47, "TOMAS BOIADEIRO - Ademir Motorista"), 4);
    EXPECT_EQ(Coluna(dolar, 1, 47, "111.222.333-96"), 75) << "the registry's masked number, cut from its digits";

    // Titles in no index: their own values, not 0,00.
    const std::string semIndice = ImprimeSo({kSemIndice});
    EXPECT_GT(Coluna(semIndice, 1, 17, "100,00"), 0);
    EXPECT_GT(Coluna(semIndice, 1, 18, "200,00"), 0);
    // Shipment 308 names its driver, and that name is printed although the shipment also points to
    // employee 3701.
    EXPECT_EQ(Coluna(semIndice, 1, 47, "O PROPRIO - Geraldo Volante"), 4);
    // Without a carrier there are no digits to put in the document's mask, and its punctuation
    // alone is printed.
    EXPECT_EQ(Coluna(semIndice, 1, 47, "../-"), 75);
}

TEST_F(PelwickTest, TheFootsDeclarationInPiecesOfSixtyWithoutAccents)
{
    const std::string texto = nota_saida::pelwick::TextoFixo();
    EXPECT_EQ(rtl::Length(texto), 374);
    const std::string dump = ImprimeSo({kDezesseis});
    EXPECT_EQ(Coluna(dump, 1, 53, "Declaramos que o(s) produto(s) esta(ao) adequadamente embala"), 2);
    EXPECT_EQ(Coluna(dump, 1, 59, "(99) 3000 0000"), 2);
    // The last piece, "(99) 3000 0000", has 14 characters and starts at column 2, so it ends at
    // column 15. The search starts at offset 15, which is column 16, and expects blanks from there
    // on.
    EXPECT_EQ(Linha(dump, 1, 59).find_first_not_of(' ', 15), std::string::npos);
}

// A joined text keeps its other parts when one is missing (a NULL part
// blanked the whole of it on this server).
TEST_F(PelwickTest, AJoinedTextKeepsItsPartsWhenOneIsMissing)
{
    // Lists the fixture's own values for the columns that the next statement sets to null. A
    // column added there needs its value here as well, because these rows are shared by the suite.
    const quarion::test::Restaura restaura(
        "update zepra_fin.cliente set numero = '45' where codigo_cliente = 501;"
        "update zepra_ven.romaneio set nome_motorista = 'Geraldo Volante', codigo_motorista = 3701"
        " where sequencial_romaneio = 308;"
        "update zepra_ven.transportadora set numero = 'km 4' where sequencial_transportadora = 87;"
        "update zepra_agr.propriedade_rural set endereco = 'Estrada da Serra km 12' where id_propriedade_rural = 3705");
    // Each null empties one part of a different joined text: the customer's address, the carrier
    // and driver, the carrier's address, and the property's name and address.
    Exec("update zepra_fin.cliente set numero = null where codigo_cliente = 501;"
         "update zepra_ven.romaneio set nome_motorista = null, codigo_motorista = null where sequencial_romaneio = 308;"
         "update zepra_ven.transportadora set numero = null where sequencial_transportadora = 87;"
         "update zepra_agr.propriedade_rural set endereco = null where id_propriedade_rural = 3705");
    const std::string semTransportadora = ImprimeSo({kSemIndice});
    // The separator stays when the part after it is null, which is why the expected texts end in a
    // blank or a hyphen.
    EXPECT_EQ(Coluna(semTransportadora, 1, 12, "Rua das Acácias "), 2);
    EXPECT_EQ(Coluna(semTransportadora, 1, 47, "O PROPRIO - "), 4);
    const std::string comTransportadora = ImprimeSo({kDezesseis});
    EXPECT_EQ(Coluna(comTransportadora, 1, 49, "Rodovia MT-130 "), 4);
    EXPECT_EQ(Coluna(ImprimeSo({kPropriedade}), 1, 12, "Fazenda Boa Vista-"), 2);
}

// Follows a number from the counter to the places that record it: the invoice, its titles, both
// lot movements and the numbering journal.
TEST_F(PelwickTest, NumbersComeFromTheCounterUnderItsLockAndSkipSixZeros)
{
    ImprimeSo({kDezesseis, kDezessete});
    EXPECT_EQ(Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 37001"), "4701");
    EXPECT_EQ(Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 37002"), "4702");
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "4702");
    EXPECT_EQ(Scalar("select string_agg(numero_titulo, ',' order by numero_titulo) from zepra_fin.titulo_receber"
                     " where sequencial_pedido = 47001"),
              "4701-1,4701-2,4701-3,4701-4");
    EXPECT_EQ(Documentos(kDezesseis), "4701,4701");
    EXPECT_EQ(RegistroDe(kDezesseis).serie, "1");
    // Each number of the job journaled once, with its invoice, and closed with the records.
    EXPECT_EQ(Scalar("select string_agg(numero::bigint || situacao || ':' || chave::bigint, ',' order by numero)"
                     "  from zepra_mat.diario_numeracao"),
              "4701R:37001,4702R:37002");

    // The next number would be 1000000, whose last six digits are all zero. It is passed over and
    // the invoice takes 1000001.
    Exec("update zepra_mat.nota_saida_sequencia set sequencia_nota = 999999 where codigo_empresa = 1");
    ImprimeSo({kTotalZero});
    EXPECT_EQ(Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 37004"), "1000001");
}

// The first run numbers the invoice and marks it 'I', and that mark makes the second run a
// reprint.
TEST_F(PelwickTest, AReprintRewritesOnlyTheLotMovements)
{
    ImprimeSo({kDezesseis});
    // A value no run would write, so that finding 4701 afterwards proves the reprint wrote the
    // movements again.
    Exec("update zepra_ven.conta_corrente_produto set documento = 'X'");
    // Emptied because the host's update block fills this date. If it is still empty after the
    // reprint, the block did not run.
    Exec("update zepra_ven.pedido set data_impressao_nota = null where sequencial_pedido = 47001");
    ImprimeSo({kDezesseis});
    EXPECT_EQ(Documentos(kDezesseis), "4701,4701");
    // Still the number of the first printing, so the reprint took none from the counter.
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "4701");
    EXPECT_FALSE(RegistroDe(kDezesseis).dataImpressao) << "no host block";
    EXPECT_EQ(form->NumeroNotaImpressa, 4701);
}

TEST_F(PelwickTest, TheHostsNumbersRunOnByOneOrByTwoUnderTheFormCounter)
{
    // controla is the value of controla_formulario, documentos the expected movements in printing
    // order, and fim the number left on the form for the next run.
    struct Caso {
        const char* controla;
        std::vector<std::string> documentos;
        double fim;
    };
    // Without the form counter the numbers go 5000, 5001, 5002 and leave 5003. With it they
    // advance by two, 5000, 5002, 5004, and leave 5006.
    const Caso casos[] = {{"0", {"5000,5000", "5001,5001", "5002,5002"}, 5003},
                          {"1", {"5000,5000", "5002,5002", "5004,5004"}, 5006}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        // The second pass needs this reset, because the first one marks the invoices 'I' and they
        // would then be treated as reprints.
        Exec("update zepra_mat.nota_saida set situacao = null, serie = null where sequencial_nota_saida between 37001 and 37006");
        // Both fields are set: a nonzero NumeroNotaInicial selects the host's numbering, and
        // NumeroNotaImpressa holds the number for the next invoice. The run moves the latter
        // forward, so each pass starts it at 5000 again.
        form->NumeroNotaInicial = 5000;
        form->NumeroNotaImpressa = 5000;
        ImprimeSo({kDezesseis, kPropriedade, kSemIndice});
        const int notas[] = {kDezesseis, kPropriedade, kSemIndice};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Documentos(notas[i]), c.documentos[std::size_t(i)]) << i;
            EXPECT_EQ(RegistroDe(notas[i]).situacao, "I");
            // Invoices with the host's numbers are recorded under series "U", while those numbered
            // from the counter get the series "1".
            EXPECT_EQ(RegistroDe(notas[i]).serie, "U");
        }
        EXPECT_EQ(form->NumeroNotaImpressa, c.fim);
        // The counter stays where SetUp put it, since the host's numbers do not come from it.
        EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "4700");
    }
}

// The fixture gives 37006 two shipment items, so a plain join would return the invoice twice,
// print a second page and use up a second number.
TEST_F(PelwickTest, AnInvoiceWithTwoShipmentItemsPrintsAndIsRecordedOnce)
{
    const std::string dump = ImprimeSo({kSemIndice});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "4701");
    EXPECT_EQ(Documentos(kSemIndice), "4701,4701");
}

// The second invoice's record fails after its number was taken: nothing of
// it stays, the first stays recorded and printed, and the job is closed.
TEST_F(PelwickTest, AFailureAtTheSecondInvoiceLeavesNothingOfIt)
{
    // The trigger refuses an update in which situacao is 'I' both before and after. The update
    // that first marks the invoice therefore goes through and a later one raises the error, at a
    // point where the number is already assigned.
    Exec("insert into public.nota_recusada_pelwick values (" + std::to_string(kDezessete) + ")");
    EXPECT_ANY_THROW(ImprimeSo({kDezesseis, kDezessete, kTotalZero}));
    EXPECT_EQ(RegistroDe(kDezesseis).situacao, "I");
    EXPECT_EQ(RegistroDe(kDezessete).situacao, "");
    EXPECT_EQ(Scalar("select coalesce(nota_saida::text, '-') from zepra_mat.nota_saida where sequencial_nota_saida = 37002"),
              "-");
    // Number 4702 was taken for the second invoice, and the counter reads 4701 again because that
    // invoice's changes were undone together.
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "4701");
    EXPECT_EQ(Documentos(kDezessete), "-,-");
    // The run ends at the failure, so the third invoice is not reached.
    EXPECT_EQ(RegistroDe(kTotalZero).situacao, "");
    // Reads the whole dump, because ImprimeSo threw before it could return its part.
    EXPECT_EQ(Paginas(Impresso()), 1) << "the first invoice's page printed";
    // The journal goes back as well: the entry of 4701 is closed and 4702 leaves none.
    EXPECT_EQ(Scalar("select string_agg(numero::bigint || situacao, ',') from zepra_mat.diario_numeracao"), "4701R");

    // The job was closed: the next run prints.
    Exec("delete from public.nota_recusada_pelwick");
    EXPECT_EQ(Paginas(ImprimeSo({kDezessete})), 2);
}

// Calls the routine directly, so the form is prepared once by hand and the selection list is
// written as text.
TEST_F(PelwickTest, TheSelectionIsTheListOfKeys)
{
    form->PreparaImpressao(kDezesseis, 1);
    const std::string sql = form->Q_Imprime_Nota.SQL.Text();
    // The first key is valid and the second is not. The list is refused as a whole, before the
    // query's text changes or 37001 is recorded.
    form->ListaNotasSelecionadas = "37001,x";
    EXPECT_THROW(impressao_nota_saida_pelwick(F_Nota_Faturada), rtl::EConvertError);
    EXPECT_EQ(form->Q_Imprime_Nota.SQL.Text(), sql);
    EXPECT_EQ(RegistroDe(kDezesseis).situacao, "");

    // An empty list: the job opens and closes blank, the counter untouched.
    const std::string antes = Impresso();
    form->ListaNotasSelecionadas = "";
    impressao_nota_saida_pelwick(F_Nota_Faturada);
    // The blank job is cut out of the running dump, as ImprimeSo does.
    const std::string vazio = Impresso().substr(antes.size());
    ASSERT_EQ(Paginas(vazio), 1);
    for (int linha = 1; linha <= 66; ++linha)
        EXPECT_EQ(Linha(vazio, 1, linha).find_first_not_of(' '), std::string::npos) << linha;
    EXPECT_EQ(Scalar("select sequencia_nota from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "4700");

    // Three keys, each bound as a number, in the order of the invoices' numbers.
    // A reprint numbered 7 comes before the invoices without a number yet.
    Exec("update zepra_mat.nota_saida set nota_saida = 7, situacao = 'I' where sequencial_nota_saida = 37006");
    const std::string tres = ImprimeSo({kDezesseis, kPropriedade, kSemIndice});
    ASSERT_EQ(Paginas(tres), 3);
    EXPECT_EQ(Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 37001"), "4701")
        << "the unnumbered ones by key";
    EXPECT_EQ(Scalar("select nota_saida from zepra_mat.nota_saida where sequencial_nota_saida = 37005"), "4702");
    EXPECT_EQ(Documentos(kSemIndice), "7,7");
    // The third key appears in the text as the parameter :nota_3, and the next check confirms that
    // the key itself does not.
    EXPECT_NE(form->Q_Imprime_Nota.SQL.Text().find(":nota_3"), std::string::npos);
    EXPECT_EQ(form->Q_Imprime_Nota.SQL.Text().find("37005"), std::string::npos) << "no key in the text";
}

// From zepra-host, the keys given as its selection list: the same page as
// in process, and the invoice numbered and recorded.
TEST_F(PelwickTest, TheHostPrintsAsInProcess)
{
    // The set-up dialog is answered through an argument, since janelas exists only inside this
    // process.
    const Execucao e = RodaHost(ZEPRA_HOST, QUARION_MODULE, {"--key", "37005", "--set", "Setup=OK",
                                                             "ex_impressao_nota_saida_pelwick"});
    EXPECT_EQ(e.codigo, 0) << e.erros;
    // The same golden file as the "pelwick.propriedade" case, so the two ways of printing cannot
    // drift apart unnoticed.
    EXPECT_TRUE(PaginaConfere(e.paginas, "pelwick.propriedade.txt"));
    EXPECT_EQ(RegistroDe(kPropriedade).situacao, "I");
    EXPECT_EQ(Documentos(kPropriedade), "4701,4701");
}

TEST_F(PelwickTest, EveryPlacementFitsTheFormsWidth)
{
    // Returns the placements that run past kColunas; an empty result passes, and each overrun is
    // reported as a failure of its own.
    for (const auto& o : nota_saida::larguras::impressao_nota_saida_pelwick(nota_saida::pelwick::kColunas))
        ADD_FAILURE() << o.block << " " << o.index;
}

} // namespace
} // namespace saidatest
