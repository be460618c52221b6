/*
 * Loads a PostgreSQL database with customer returns once per process, then lets each test run a
 * print routine on them and compare the text it produces. SetUpTestSuite inserts the records and
 * opens the one connection the tests share; SetUp puts back what a print may change and makes a
 * new form, grid and in-memory output. Imprime writes the selected returns to zepra.clausula_in,
 * calls the routine and returns the captured bytes, which PaginaConfere compares with a golden
 * file. Registro and Contador read back from the tables what the print left there. The selection
 * and the prepared statements are handled over the shared connection, so a test that touches
 * either must go through Conexao().
 */
#include "DevolucaoTeste.h"

#include <regex>

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

// Companies 1, 6 and 9 with their counters, customers (a company, a natural
// person, one abroad), two carriers, twenty products under one ICMS rule, a
// rural property, and the returns of Devolucao: each returns one outgoing
// invoice of its company, with its own entry invoice. Kept in
// public.devolucao_* to start each test afresh.
const char* kCadastros = R"SQL(
    insert into zepra.config_zepra (calculo_faturamento, controla_formulario) values ('METODO_A', 1);
    insert into zepra_fis.empresa (codigo_empresa, razao_social, uf)
        values (1, 'Frigorífico Harvel Ltda', 'SP'), (6, 'Sorbel Alimentos S.A.', 'SP'), (9, 'Quintaro Carnes', 'SP'),
               (4, 'Dunmere Fardel', 'SP'), (5, 'Dunmere Kelrbin', 'SP'), (7, 'Dunmere Tessaly', 'SP');
    insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
        values (1, 4999), (6, 5999), (9, 100), (4, 2999), (5, 3999), (7, 4999);
    create table public.devolucao_contador as select * from zepra_mat.nota_saida_sequencia;

    insert into zepra_mat.estado (uf, descricao, regiao)
        values ('SP', 'São Paulo', 1), ('MG', 'Minas Gerais', 1), ('EX', 'Exterior', 9);
    insert into zepra_mat.natureza_operacao (codigo_natureza_operacao, nome)
        values (1202, 'DEVOLUÇÃO DE VENDA DE PRODUÇÃO DO ESTABELECIMENTO');
    insert into zepra_fin.tipo_cliente (sequencial_tipo_cliente, descricao) values (1, 'Açougue');
    insert into zepra_ven.grupo_icms (sequencial_grupo_icms, descricao) values (1, 'Carnes');
    insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, regiao,
                                           sequencial_categoria_pedido, codigo_situacao_tributaria, aliquota,
                                           observacao, regime_ricms_decreto_49113)
        values (1, 1, 1, 10, '020', 12, 'Base reduzida.', 1);
    insert into zepra_ven.produto (codigo_produto, sequencial_produto, descricao_faturamento, codigo_unidade_medida,
                                   codigo_grupo_icms, aliquota_ipi)
        select 700 + n, 7000 + n,
               case n when 1 then 'PICANHA BOVINA RESFRIADA' when 2 then 'CONTRAFILÉ MATURADO EM PEÇA'
                      else 'CORTE BOVINO ' || lpad(n::text, 2, '0') || ' CONGELADO EM CAIXA DE VINTE QUILOS' end,
               case when n = 2 then 'KG' else 'CX' end, 1, 5
          from generate_series(1, 20) n;

    insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj, uf)
        values (601, 601, 'CASA DE CARNES SÃO JORGE LTDA', 'J', '12.345.678/0001-95', 'SP'),
               (602, 602, 'JOSÉ ANTÔNIO DA CONCEIÇÃO', 'F', '123.456.789-01', 'MG'),
               (603, 603, 'HONG KONG FINE FOODS LTD.', 'E', '603', 'EX'),
               (801, 801, 'TRANSPORTES RÁPIDO LTDA', 'J', '98.765.432/0001-10', 'SP'),
               (802, 802, 'FRETES SEM CNPJ LTDA', 'J', 'ISENTO', 'SP');
    insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual,
                                   endereco, numero, bairro, cidade, cep, uf, fone, sequencial_tipo_cliente)
        values (601, 601, 'CASA DE CARNES SÃO JORGE LTDA', 'J', '12345678000195', '244.555.668.770',
                'Rua Tiradentes', '880', 'Vila Nova', 'Campinas', '13010-100', 'SP', '(19) 3232-4455', 1),
               (602, 602, 'JOSÉ ANTÔNIO DA CONCEIÇÃO', 'F', '12345678901', '0012345670081', 'Avenida Brasil',
                '1200', 'Centro', 'Uberaba', '38010-000', 'MG', '(34) 3332-1000', 1),
               (603, 603, 'HONG KONG FINE FOODS LTD.', 'E', null, 'ISENTO', '18 Harbour Road', 'Unit 5',
                'Wan Chai', 'Hong Kong', '00000', 'EX', '+852 2555 0199', 1);
    insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social, endereco, numero,
                                          cidade, uf, cgc, inscricao_estadual, placa_veiculo)
        values (801, 81, 'TRANSPORTES RÁPIDO LTDA', 'Av. dos Bandeirantes', '1500', 'Guarulhos', 'SP',
                '98765432000110', '336.123.456.110', 'DMR4E21'),
               (802, 82, 'FRETES SEM CNPJ LTDA', 'Rua do Porto', '12', 'Santos', 'SP', 'ISENTO', null, 'ABC1234');
    insert into zepra_agr.propriedade_rural (id_propriedade_rural, nome, endereco, cidade, uf, inscricao_produtor)
        values (900, 'Sítio O''Brien', 'Estrada O''Brien km 4', 'Uberaba', 'MG', 'PR-778.112');

    -- Returns: key, company, customer, products, unit price, entry number, series, entry state, return state,
    -- carrier, remarks of the returned invoice, the return's own observation.
    create table public.devolucao (k int, empresa int, cliente int, itens int, preco numeric, numero int,
                                   serie varchar, situacao varchar, situacao_dc varchar, transportadora int,
                                   corpo varchar, observacao varchar);
    insert into public.devolucao values
        (1001, 1, 601, 3, 20, 5101, '1', null, null, 81, repeat('Mercadoria avariada no transporte. ', 9)
                                                          || 'Fim.', null),
        (1013, 1, 601, 13, 20, 5113, '1', null, null, 81, null, null),
        (1014, 1, 601, 14, 20, 5114, '1', null, null, 81, null, null),
        (1027, 1, 601, 27, 20, 5127, '1', null, null, 81, null, null),
        (1028, 1, 601, 27, 0, 5128, '1', null, null, 81, null, null),
        (1600, 6, 601, 2, 20, 6600, '1', null, null, 81, null, null),
        (1602, 1, 602, 1, 20, 5602, '1', null, null, null, null, null),
        (1603, 1, 603, 1, 20, 5603, '1', null, null, null, null, null),
        (1900, 1, 601, 1, 20, 5900, '1', 'I', 'I', 81, null, null),
        (1901, 1, 601, 1, 20, 5901, '1', 'C', null, 81, null, null),
        (1902, 1, 601, 1, 20, 10, '1', null, null, 81, null, null),
        (1717, 1, 601, 17, 20, 7717, '1', null, null, 81, null, null),
        (1718, 1, 601, 18, 20, 7718, '1', null, null, 81, null,
         repeat('Devolução parcial por temperatura. ', 3) || chr(13) || chr(10) || repeat('Recebida pelo conferente do turno da noite. ', 2)),
        (1734, 1, 601, 34, 20, 7734, '1', null, null, 81, null, null),
        (1735, 1, 601, 1, 20, 7735, '1', null, null, 82, null, null),
        (2001, 9, 601, 2, 20, 0, '6', null, null, 81, null, null),
        (2002, 9, 601, 1, 20, 0, '6', null, null, 81, null, null),
        (2003, 9, 601, 1, 20, 9003, '6', null, 'I', 81, null, null),
        (3401, 4, 601, 2, 20, 3401, '1', null, null, 81, null, null),
        (3501, 5, 601, 2, 20, 3501, '1', null, null, 81, null, null),
        (3701, 7, 601, 2, 20, 3701, '1', null, null, 81, null, null),
        (1000, 1, 601, 0, 20, 5000, '1', null, null, 81, null, null),
        (1012, 1, 601, 1, 20, 5012, '1', null, null, 81, null, null),
        (1019, 1, 601, 19, 20, 5019, '1', null, null, 81, null, null),
        (1020, 1, 601, 20, 20, 5020, '1', null, null, 81, null, null),
        (1030, 1, 601, 30, 20, 5030, '1', null, null, 81, null, null),
        (1111, 1, 601, 11, 20, 5111, '1', null, null, 81, null, null),
        (1112, 1, 601, 11, 20, 5112, '1', null, null, 81, null, null),
        (1116, 1, 601, 16, 20, 5116, '1', null, null, 81, null, null),
        (1122, 1, 601, 22, 20, 5122, '1', null, null, 81, null, null),
        (1123, 1, 601, 23, 20, 5123, '1', null, null, 81, null, null);
    -- The entry invoice's own remarks, which the Dunmere forms print under the rows.
    alter table public.devolucao add column obs_entrada varchar;
    update public.devolucao set obs_entrada = 'Devolução conferida na doca 3.' || chr(13) || chr(10) || 'Recebida por Ana.'
     where k = 1001;
    update public.devolucao set obs_entrada = rpad('Produto devolvido por avaria na embalagem secundária.', 200, '.')
     where k in (1718, 1019);
    update public.devolucao set obs_entrada = rpad('Devolução integral da carga recusada pelo cliente.', 600, '.') where k = 1020;
    update public.devolucao set obs_entrada = 'Devolução sem itens: somente a observação.' where k = 1000;

    -- The company's own series-6 invoices the Quintaro numbering starts from.
    insert into zepra_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, serie, especie)
        values (9000001, 140, 9, '6', 'NF');
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, especie)
        values (9000001, 150, 9, '6', 'NF'), (9000002, 900, 9, '1', 'NF');

    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, especie,
                                      sequencial_categoria_pedido, data_emissao, observacoes_corpo)
        select 50000 + k, 80000 + k, empresa, cliente, '1', 'NF', 10, timestamp '2026-02-20 00:00:00', corpo
          from public.devolucao;
    insert into zepra_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto,
                                              quantidade, valor_unitario, aliquota_icms, aliquota_ipi, valor_ipi,
                                              desconto)
        select (50000 + d.k) * 100 + n, 50000 + d.k, 7000 + n, 40, d.preco, 12, 5, 8.40, 0
          from public.devolucao d, generate_series(1, 20) n
         where n <= d.itens;
    insert into zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo, percentual, valor)
        values (1, 51001, 'PR', 5, 12.30), (2, 51001, 'ES', 2, 99.00), (3, 53401, 'PR', 10, 0),
               (4, 53701, 'PR', 2.5, 7.75), (5, 51112, 'SF', 7, 9.80);
    -- Eleven more outgoing invoices that return 1012 takes back, without items.
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie, especie,
                                      sequencial_categoria_pedido, data_emissao)
        select 5101200 + n, 81200 + n, 1, 601, '1', 'NF', 10, timestamp '2026-02-01 00:00:00' + n * interval '1 day'
          from generate_series(1, 11) n;

    insert into zepra_mat.nota_entrada (sequencial_nota_entrada, nota_entrada, codigo_empresa, codigo_cliente,
                                        especie, serie, data_entrada, data_emissao, frete, despesas_acessorias,
                                        descontos, especie_volumes, situacao, tipo_frete, peso_bruto, peso_liquido,
                                        sequencial_transportadora, codigo_natureza_operacao, observacoes,
                                        base_icms_substituicao, valor_icms_substituicao)
        select 60000 + k, numero, empresa, cliente, 'NF', serie, timestamp '2026-03-02 00:00:00',
               timestamp '2026-03-01 00:00:00', 15.00, 2.50, 0, 'CAIXAS', situacao, 'C', itens * 21.5,
               itens * 20.25, transportadora, 1202, obs_entrada, 123.45, 14.81
          from public.devolucao;
    -- Every returned invoice's order, of category 10 (which validates the free-trade zone); the ICMS rule's
    -- nature reverses to 1202; the customer abroad is registered in the free-trade zone.
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa, valida_suframa)
        values (10, 'Venda', 1, 1);
    insert into zepra_ven.pedido (sequencial_pedido, sequencial_categoria_pedido) select 90000 + k, 10 from public.devolucao;
    update zepra_mat.nota_saida set sequencial_pedido = sequencial_nota_saida + 40000
     where sequencial_nota_saida in (select 50000 + k from public.devolucao);
    insert into zepra_mat.natureza_operacao (codigo_natureza_operacao, nome, codigo_natureza_reversa)
        values (5202, 'VENDA', 1202);
    update zepra_ven.item_grupo_icms set codigo_natureza_operacao = 5202;
    update zepra_fin.cliente set suframa = 'SF-77812', data_validade_suframa = timestamp '2027-12-31 00:00:00'
     where codigo_cliente = 603;
    insert into zepra_ven.devolucao_cliente (id_devolucao_cliente, situacao, observacao, sequencial_nota_entrada)
        select k, situacao_dc, observacao, 60000 + k from public.devolucao;
    insert into zepra_ven.devolucao_cliente_nota (id_devolucao_cliente_nota, id_devolucao_cliente, sequencial_nota_saida)
        select k * 10 + 1, k, 50000 + k from public.devolucao
        union all
        select 10120000 + n, 1012, 5101200 + n from generate_series(1, 11) n;
    insert into zepra_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente_nota,
                                                  sequencial_produto, quantidade, peso, valor_unitario)
        select d.k * 100 + n, d.k * 10 + 1, 7000 + (n - 1) % 20 + 1,
               case when d.k = 1717 and n = 3 then 0 else n end, n * 2.5, d.preco
          from public.devolucao d, generate_series(1, 40) n
         where n <= d.itens;
    update zepra_mat.nota_entrada e
       set total_produtos = t.total, valor_total = t.total + e.frete + e.despesas_acessorias
      from (select 60000 + n.id_devolucao_cliente k,
                   sum(round(case when p.codigo_unidade_medida = 'KG' then i.peso else i.quantidade end
                             * i.valor_unitario, 2)) total
              from zepra_ven.devolucao_cliente_item i
              join zepra_ven.devolucao_cliente_nota n on n.id_devolucao_cliente_nota = i.id_devolucao_cliente_nota
              join zepra_ven.produto p on p.sequencial_produto = i.sequencial_produto
             group by n.id_devolucao_cliente) t
     where t.k = e.sequencial_nota_entrada;
    -- kUmaFolha's entry invoice: two ICMS entries of the single-sheet forms, and one of another tax.
    insert into zepra_mat.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, codigo_tipo_imposto,
                                              codigo_tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota,
                                              imposto_creditado, observacoes)
        values (1, 61001, 1, 3, 1202, 1234.50, 12, 148.14, 'Base reduzida em 30% conforme o regulamento'),
               (2, 61001, 1, 3, 2202, 80, 7, 5.60, null),
               (3, 61001, 2, 3, 1202, 999, 5, 49.95, 'IPI');
    -- The Pelwick form's: every product of one material whose base product (its unit, one a box) is 701, of
    -- the line "Bovinos Resfriados"; lots of kUmaFolha's first two items (two and one), kDoze's, kImpressa's and
    -- kCancelada's first, each a product account movement.
    insert into zepra_mat.material (codigo_material, nome, codigo_unidade_medida) values (7700, 'Carne bovina', 'CX');
    update zepra_ven.produto set codigo_material = 7700, codigo_linha = 70,
                                 quantidade_caixa = case when codigo_produto = 701 then 1 else 10 end;
    insert into zepra_ven.linha (codigo_linha, sequencial_linha, descricao) values (70, 70, 'Bovinos Resfriados');
    insert into zepra_ven.devolucao_cliente_item_lote (id_devolucao_cliente_item_lote, id_devolucao_cliente_item,
                                                       numero_lote, quantidade, sequencial_conta_corrente)
        values (1, 100101, 'L2603-02', 1, 9001), (2, 100101, 'L2603-01', 0, 9002), (3, 100102, 'L2603-03', 2, 9003),
               (4, 111201, 'L2604-11', 1, 9004), (5, 190001, 'L2601-90', 1, 9005), (6, 190101, 'L2601-91', 1, 9006);
    insert into zepra_ven.conta_corrente_produto (sequencial_conta_corrente) select 9000 + n from generate_series(1, 7) n;
)SQL";

// Null until SetUpTestSuite opens it, then shared by the suites of the process. Neither TearDown
// nor anything else here closes it, so session state such as prepared statements carries over from
// one test to the next.
PGconn* g_conexao = nullptr;

} // namespace

// Gives tests the same session that was handed to DBSync. The variable has internal linkage, so
// this is how code outside reaches it; before SetUpTestSuite has run the result is null.
PGconn* DevolucaoTest::Conexao()
{
    return g_conexao;
}

// Builds the fixture data and the shared connection. Keys in the data derive from the return's key
// k: the outgoing invoice is 50000 + k, the entry invoice 60000 + k, the order 90000 + k, the link
// row k * 10 + 1 and item n is k * 100 + n. Return 1001 thus has outgoing invoice 51001, entry
// invoice 61001, order 91001, link 10011 and items 100101 to 100103. A new return needs a key
// whose derived numbers do not collide with those already used.
void DevolucaoTest::SetUpTestSuite()
{
    // GoogleTest calls SetUpTestSuite once for each suite that inherits it, not once per program.
    // The script creates its public.devolucao tables without "if not exists", so running it a
    // second time on the same database would fail.
    static bool pronto = false;
    if (pronto)
        return;
    // Set before the work rather than after it, so if a step below throws, a later suite does not
    // run the script again over tables that already exist.
    pronto = true;
    quarion::CarregaModulo();
    // Entry totals are computed by the script, not typed in: a product in KG is charged by weight,
    // the others by quantity. Return 1001 at a price of 20 has items of 1 box (20.00), 5 kg (2 *
    // 2.5, so 100.00) and 3 boxes (60.00), giving total_produtos 180.00 and, with 15.00 freight
    // and 2.50 expenses, valor_total 197.50. Changing a price, a quantity or a unit therefore
    // changes the printed totals too. Return 1000 has no items, so that update does not reach its
    // entry invoice.
    quarion::test::Exec(kCadastros);
    g_conexao = quarion::test::Connect();
    // The print routines are given just a form and a grid, so the connection does not reach them
    // through Imprime; it is handed over here, once, and has to be open by then.
    DBSync(nullptr, g_conexao, nullptr);
    // Company 1 is chosen once for the process and SetUp does not choose it again. A test that
    // switches to another company, say 9 for return 2001, must switch back or the tests after it
    // run under the wrong one.
    DataModule_Library->SetEmpresa(1);
}

// Puts the shared tables back, then makes the objects a print needs. The updates name the columns
// they restore, taking the values from public.devolucao and public.devolucao_contador, which hold
// the starting state. A test that makes a print change some other column has to add that column
// here, or the change leaks into later tests.
void DevolucaoTest::SetUp()
{
    // Every test starts from the fixture's states, numbers and counters.
    quarion::test::Exec(
        "update zepra_ven.devolucao_cliente c set situacao = d.situacao_dc, numero_nota_entrada = null"
        "  from public.devolucao d where d.k = c.id_devolucao_cliente;"
        "update zepra_mat.nota_saida_sequencia s set sequencia_nota = o.sequencia_nota"
        "  from public.devolucao_contador o where o.codigo_empresa = s.codigo_empresa;"
        "delete from zepra_mat.diario_numeracao;"
        "update zepra_mat.nota_entrada e set observacoes = d.obs_entrada"
        "  from public.devolucao d where e.sequencial_nota_entrada = 60000 + d.k;"
        "update zepra.config_zepra set controla_formulario = 1;"
        "update zepra_ven.conta_corrente_produto set documento = null where documento is not null;"
        "update zepra_ven.devolucao_cliente set tipo_nota = null where tipo_nota is not null");
    // Clears the whole selection, whatever its chave, while Imprime clears just the rows with
    // chave 0. A test can therefore insert rows under another chave after SetUp and they are still
    // there when it prints.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in");
    // The answerers of a test that starts afresh go first: each takes the
    // dialog seam over when made and gives it back when it goes.
    janelas.reset();
    // The explicit reset is needed although the next line assigns a new object: make_unique builds
    // the new one before the assignment destroys the old, so the old one would give the seam back
    // after the new one had taken it. On a first SetUp the pointer is null and this does nothing.
    respostas.reset();
    // Made before janelas and, here and in TearDown, destroyed after it, so the two take and
    // return the seam in nested order.
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    janelas = std::make_unique<Answerer>();
    form = std::make_unique<TF_Devolucao_Nota_Saida>();
    // Default answer for the form's print dialog; a test that wants another answer changes it
    // between SetUp and Imprime.
    form->PrintDialog1.Resposta = true;
    grid = std::make_unique<TPrintGrid>();
    grid->UsaGerenciadorImpr = true;
    // Shared between the grid, which writes to it, and the fixture, which reads it back. A new
    // connector for each test means no bytes remain from the one before.
    memoria_ = std::make_shared<printgrid::MemoryConnector>();
    // Sends the pages to memory as a text dump instead of to a printer, which is what makes them
    // comparable with golden files.
    grid->DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
}

// Releases the objects in the reverse of the order SetUp made them. The database is left as the
// test left it, because the next SetUp does the restoring, and the connection stays open for the
// following tests.
void DevolucaoTest::TearDown()
{
    grid.reset();
    form.reset();
    janelas.reset();
    respostas.reset();
}

// Prints the given returns with one routine and returns the pages as dump text. The routine finds
// its input in two places, the rows in zepra.clausula_in and the return the form points at, and
// both are set before the call. Nothing is caught here, so an exception from the routine reaches
// the test, which can still read through Impresso what was written until then.
std::string DevolucaoTest::Imprime(Rotina rotina, const std::vector<int>& devolucoes, int apontada)
{
    std::string chaves;
    // Builds the VALUES list, with a comma before each entry but the first: {1001, 1013} becomes
    // "(1001, 0), (1013, 0)". The second number is the chave that the delete below matches.
    for (int n : devolucoes)
        chaves += (chaves.empty() ? "" : ", ") + std::string("(") + std::to_string(n) + ", 0)";
    // The delete comes first so that a second Imprime in the same test does not also print the
    // returns of the first. With no returns the insert is left out, as VALUES with an empty list
    // is a syntax error, and the selection under chave 0 is simply empty.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in where chave = 0;"
                        + (chaves.empty() ? std::string() : "insert into zepra.clausula_in (numero, chave) values " + chaves));
    // An apontada other than 0 wins; otherwise the form points at the first return of the list, or
    // at 0 when the list is empty. For {1001, 1013} that is 1001, unless the caller passes 1013 to
    // point at the second while both stay selected.
    form->ApontaDevolucao(apontada ? apontada : devolucoes.empty() ? 0 : devolucoes.front());
    // Empties the buffer so the bytes returned below belong to this call alone when a test prints
    // more than once.
    memoria_->Limpa();
    rotina(form.get(), grid.get());
    return memoria_->Bytes();
}

// Reads the same buffer Imprime returns from, without printing. It serves when a test calls a
// routine itself, or when the routine threw and Imprime had no value to return. The next Imprime
// empties the buffer, so copy the result first if both prints matter.
std::string DevolucaoTest::Impresso() const
{
    return memoria_->Bytes();
}

// Lists the SQL text of the statements prepared in the shared session, one after another with a
// line feed between. pg_prepared_statements shows just the current session, so the query has to
// run on Conexao(). The list can include statements prepared by earlier tests, and without an
// "order by" its order is not guaranteed, so look for a fragment rather than compare the whole
// text.
std::string DevolucaoTest::Preparados()
{
    return quarion::test::Scalar(Conexao(), "select string_agg(statement, chr(10)) from pg_prepared_statements");
}

::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome)
{
    // The entry time is the server's at the print.
    static const std::regex hora(R"(\b\d{2}:\d{2}:\d{2}\b)");
    // Each match in the dump is masked, so 14:05:09 becomes HH:MM:SS, and the golden file must
    // hold that mask wherever a time is printed. Both are eight characters long, so the columns
    // after it do not move. The name is relative to print/returns/ and includes its extension.
    return golden::TextMatches(std::regex_replace(dump, hora, "HH:MM:SS"), "print/returns/" + nome);
}

// Returns the state and the entry number of a return as one string, "state/number", so a test can
// check both in a single comparison.
std::string Registro(int devolucao)
{
    // Each null becomes an empty string, since in SQL a null operand would make the whole
    // concatenation null. Just after SetUp, return 1900 reads "I/" and return 1013 reads "/". The
    // cast to bigint keeps decimals out of the number.
    return quarion::test::Scalar("select coalesce(situacao, '') || '/' || coalesce(numero_nota_entrada::bigint::text, '')"
                                 "  from zepra_ven.devolucao_cliente where id_devolucao_cliente = "
                                 + std::to_string(devolucao));
}

// Reads a company's invoice counter, for checking whether a print advanced it. SetUp restores the
// starting values, so company 1 reads "4999" and company 9 "100" before anything is printed.
std::string Contador(int empresa)
{
    return quarion::test::Scalar("select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia"
                                 " where codigo_empresa = " + std::to_string(empresa));
}

} // namespace devolucaotest
