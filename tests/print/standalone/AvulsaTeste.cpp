/*
 * Loads a fixed set of invoices into the test database, gives each test a fresh form that prints
 * into memory, and reads back pages and records for checking. The data goes in once per process;
 * SetUp then puts back what a printing run may have changed, from copies kept in the
 * public.avulsa_* tables. A test passes its invoice keys to Imprime, which stores them in
 * zepra.clausula_in, runs the print routine on the form and returns the dump. The free functions
 * then look into that text or query the tables. One connection, opened with the data, is shared by
 * the module and all these tests.
 */
#include "AvulsaTeste.h"

#include <cstdio>
#include <regex>

#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Utf8.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

// The plants (companies 1, 2, 4 to 9 and 15, all but 9 with their counters), three customers (a
// company, a natural person and one abroad), a carrier, thirty products of
// nine classifications with their ICMS groups, and the invoices of Nota
// with their items, taxes and titles. Kept in public.avulsa_* to start each
// test afresh.
const char* kCadastros = R"SQL(
    insert into zepra.config_zepra (calculo_faturamento) values ('METODO_A');
    insert into zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)
        values (2, 'Frigorífico Dunmere Krastel S.A.', 'SP', '2231'),
               (4, 'Dunmere Fardel Alimentos Ltda', 'SP', '1187'),
               (5, 'Dunmere Kelbrin Frigorífico Ltda', 'SP', '0912'),
               (6, 'Velmora Indústria de Alimentos', 'SP', '4410'),
               (7, 'Frigorífico Lostara Ltda', 'MT', '3305'),
               (8, 'Entreposto Sem Inspeção', 'SP', null),
               (9, 'Entreposto Omberly', 'SP', '3306'),
               (15, 'Dunmere Quinze Carnes Ltda', 'SP', '1515');
    insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)
        values (1, 999), (2, 1999), (4, 3999), (5, 4999), (6, 5999), (7, 6999), (8, 7999), (15, 8999);
    create table public.avulsa_contador as select * from zepra_mat.nota_saida_sequencia;

    insert into zepra_mat.estado (uf, descricao, regiao)
        values ('SP', 'São Paulo', 1), ('MG', 'Minas Gerais', 1), ('EX', 'Exterior', 9);
    insert into zepra_fis.natureza_operacao (codigo_natureza_operacao, descricao)
        values (5101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO'),
               (7101, 'VENDA DE PRODUÇÃO DO ESTABELECIMENTO PARA O EXTERIOR');
    insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
        values (10, 'Venda avulsa', 1);
    insert into zepra_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, codigo_ncm)
        select n, lpad(n::text, 2, '0'), '0201' || lpad((n * 1000)::text, 4, '0') from generate_series(1, 9) n;
    insert into zepra_ven.grupo_icms (sequencial_grupo_icms, descricao) values (1, 'Carnes'), (2, 'Miúdos');
    insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido, regiao,
                                           codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113)
        values (1, 1, 10, 1, '000', 'Redução da base de cálculo do ICMS nos termos do artigo 39 do Anexo II do '
                                    || 'RICMS/SP; carga tributária equivalente a 7% sobre o valor da operação, '
                                    || 'conforme legislação estadual vigente.', 0),
               (2, 2, 10, 1, '000', 'ICMS diferido.', 0),
               (3, 1, 10, 1, '040', 'Isento.', 0);
    insert into zepra_ven.produto (codigo_produto, sequencial_produto, descricao, unidade_peso,
                                   id_classificacao_fiscal, codigo_grupo_icms)
        select 100 + n, 5000 + n, 'Corte ' || n, case when n % 2 = 0 then 'KG' end,
               (n - 1) % 9 + 1, case when n <= 20 then 1 else 2 end
          from generate_series(1, 30) n;

    insert into zepra_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, rg_inscricao, endereco, numero,
                                    bairro, cidade, cep, uf, fone)
        values (501, 501, 'Distribuidora de Carnes Três Corações', '12.345.678/0001-95', '110.042.490.114',
                'Rua das Acácias', '45', 'Jardim São Luís', 'Ribeirão Preto', '14020-260', 'SP', '(16) 3610-2200'),
               (502, 502, 'José Antônio da Conceição', '123.456.789-09', '0012345670081', 'Avenida Brasil', '1200',
                'Centro', 'Uberaba', '38010-000', 'MG', '(34) 3332-1000'),
               (503, 503, 'Shanghai Meat Import Co.', null, null, 'No. 88 Huaihai Road', 'Suite 1201', 'Huangpu',
                'Xangai', null, 'EX', '+86 21 5555 0100');
    insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, tipo_pessoa, cgc, uf)
        values (501, 501, 'DISTRIBUIDORA DE CARNES TRÊS CORAÇÕES LTDA', 'J', '12345678000195', 'SP'),
               (502, 502, 'JOSÉ ANTÔNIO DA CONCEIÇÃO', 'F', '12345678909', 'MG'),
               (503, 503, 'SHANGHAI MEAT IMPORT CO.', 'E', null, 'EX');
    insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social, endereco, numero,
                                          cidade, uf, cgc, inscricao_estadual)
        values (801, 81, 'TRANSPORTES RÁPIDO SÃO PAULO LTDA', 'Av. dos Bandeirantes', '1500', 'Guarulhos', 'SP',
                '98765432000110', '336.123.456.110');

    -- Invoices: key, stored number, company, customer, first product, items, titles, freight, state, origin.
    create table public.avulsa_nota (k int, numero int, empresa int, cliente int, primeiro int, itens int,
                                     titulos int, frete numeric, situacao varchar, origem varchar);
    insert into public.avulsa_nota values
        (31001, 4001, 4, 501, 1, 3, 5, 150.00, null, 'M'),
        (31002, 4002, 4, 502, 4, 2, 6, 0, null, 'M'),
        (31003, 2001, 2, 501, 1, 1, 1, 0, null, 'M'),
        (31004, 6001, 6, 501, 2, 1, 1, 0, null, 'M'),
        (31005, 8001, 8, 501, 3, 1, 1, 0, null, 'M'),
        (31006, 4006, 4, 501, 1, 9, 0, 0, null, 'M'),
        (31007, 4007, 4, 501, 1, 20, 1, 0, null, 'M'),
        (31008, 4008, 4, 501, 1, 21, 1, 0, null, 'M'),
        (31011, 5011, 5, 501, 1, 3, 4, 80.00, null, 'M'),
        (31012, 5012, 5, 502, 4, 2, 5, 0, null, 'M'),
        (31021, 7021, 7, 503, 1, 3, 12, 0, null, 'M'),
        (31022, 7022, 7, 501, 1, 13, 1, 0, null, 'M'),
        (31023, 7023, 7, 501, 1, 14, 1, 0, null, 'M'),
        (31031, 4321, 4, 501, 5, 1, 2, 0, 'I', 'M'),
        (31041, 4041, 4, 501, 6, 1, 1, 0, null, 'P'),
        (31051, 1501, 15, 501, 7, 1, 1, 0, null, 'M'),
        (31061, 1061, 1, 501, 1, 12, 1, 0, null, 'M'),
        (31062, 6062, 6, 501, 1, 13, 1, 0, null, 'M'),
        (31063, 6063, 6, 502, 1, 14, 1, 0, null, 'M'),
        (31071, 1071, 1, 501, 1, 15, 1, 0, null, 'M'),
        (31072, 1072, 1, 501, 1, 27, 1, 0, null, 'M');

    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, origem,
                                      situacao, sequencial_categoria_pedido, sequencial_transportadora,
                                      codigo_natureza_operacao, data_emissao, data_saida, frete, despesas_acessorias,
                                      tipo_frete, quantidade_volumes, especie_volumes, peso_bruto, peso_liquido,
                                      placa_veiculo, valor_ipi, observacoes_corpo, observacoes_adicionais)
        select k, numero, empresa, cliente, origem, situacao, 10, case when k <> 31002 then 81 end,
               case when cliente = 503 then 7101 else 5101 end,
               timestamp '2026-03-09 00:00:00', timestamp '2026-03-10 14:30:00', frete,
               case when k = 31001 then 35.00 else 0 end, case when frete > 0 then 'C' else 'F' end,
               itens * 12, 'CAIXAS', itens * 350.75, itens * 340.40, 'DMR4E21', 0,
               case when k in (31001, 31011) then 'Carga paletizada e filmada.' || chr(13) || chr(10)
                                                  || 'Conferir o lacre na descarga.' end,
               case when k in (31001, 31005) then 'Produto sob inspeção; manter entre 0 e 4 graus. Documento emitido '
                                                  || 'em substituição à nota de produtor rural número 1234.' end
          from public.avulsa_nota;

    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso, valor_unitario,
                                             valor_total, icms, codigo_situacao_tributaria)
        select d.k * 100 + i, d.k, 100 + d.primeiro + i - 1,
               case when d.k = 31001 and i = 2
                    then substr(repeat('Picanha bovina maturada, embalada a vácuo em peças de 1,2 kg; ', 3), 1, 120)
                    else 'Corte bovino nº ' || (d.primeiro + i - 1) || ' - resfriado' end,
               case when i = 3 then '0' else 'CX' end, i * 6, round(250.5 + i * 17.25, 2), 18.90 + i * 0.35,
               round((250.5 + i * 17.25) * (18.90 + i * 0.35), 2), case when d.cliente = 503 then 0 else 12 end,
               case when d.k in (31007, 31008, 31022, 31023) then '041' else '000' end
          from public.avulsa_nota d, generate_series(1, 30) i
         where i <= d.itens;

    update zepra_mat.nota_saida n
       set total_produtos = i.total, valor_total = i.total + n.despesas_acessorias
      from (select sequencial_nota_saida, sum(valor_total) total
              from zepra_mat.item_nota_servico group by sequencial_nota_saida) i
     where i.sequencial_nota_saida = n.sequencial_nota_saida;

    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        select 300000 + n.sequencial_nota_saida, n.sequencial_nota_saida, 1, 1, n.codigo_natureza_operacao,
               round(n.total_produtos * 0.6667, 2), 12, round(round(n.total_produtos * 0.6667, 2) * 0.12, 2),
               'Redução de base - carne bovina', 1
          from zepra_mat.nota_saida n where n.sequencial_nota_saida in (select k from public.avulsa_nota);
    insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
                                            codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado,
                                            observacao, contador)
        values (310001, 31001, 1, 1, 5102, 800.00, 7, 56.00, 'Alíquota interna reduzida', 2),
               (320001, 31001, 1, 2, 5401, 1500.00, 12, 180.00, 'Substituição tributária', 1);

    -- Titles of a kind, numbered as keyed in ("000000-n", a printed one with its number).
    insert into zepra_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)
        values (3001, 'DM', 'DUPLICATA');
    insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa, codigo_cliente,
                                          data_vencimento, data_vencimento_original, valor, sequencial_especie_titulo)
        select 3000000 + d.k * 20 + p, case when d.situacao = 'I' then d.numero::text else '000000' end || '-' || p,
               d.empresa, d.cliente, timestamp '2026-03-09 00:00:00' + p * 28 * interval '1 day',
               timestamp '2026-03-09 00:00:00' + p * 21 * interval '1 day', round(n.valor_total / d.titulos, 2), 3001
          from public.avulsa_nota d
          join zepra_mat.nota_saida n on n.sequencial_nota_saida = d.k
          join generate_series(1, 20) p on p <= d.titulos;
    insert into zepra_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida)
        select sequencial_titulo_receber, div(sequencial_titulo_receber - 3000000, 20)
          from zepra_fin.titulo_receber where sequencial_titulo_receber > 3000000;
    create table public.avulsa_titulo as
        select sequencial_titulo_receber, numero_titulo from zepra_fin.titulo_receber
         where sequencial_titulo_receber > 3000000;
)SQL";

// Service invoices (key, number, customer, property, items): 33101 a company
// customer on a rural property, two items (the second of weight and 169
// characters); 33102 a natural person, 24 one-line items, a body text with
// carriage returns; 33103 one item, no tax row. Each has its electronic
// invoice 9331nn in state 'P'.
const char* kServicos = R"SQL(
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

// Null until SetUpTestSuite opens it, then the same session for the rest of the process: nothing
// in these functions closes or replaces it. What belongs to a session, such as prepared
// statements, therefore carries over from one test to the next.
PGconn* g_conexao = nullptr;

} // namespace

// Lends the connection that DBSync was given; the caller must not close it, since later tests go
// on using it. Use it for work that has to happen in the module's own session, as Imprime and
// Preparados do.
PGconn* AvulsaTest::Conexao()
{
    return g_conexao;
}

// Runs before the first test of a suite, so a process with several suites built on this fixture
// can come here more than once. The order matters: the data is in place before the module's
// connection opens, and that connection exists before DBSync passes it on.
void AvulsaTest::SetUpTestSuite()
{
    // The guard spans all suites of the process. Without it a second pass would insert the same
    // fixed keys again and repeat "create table public.avulsa_contador", which the database
    // refuses because the table exists.
    static bool pronto = false;
    if (pronto)
        return;
    // Set before the work and not after it, so a load that throws halfway is not started again by
    // the next suite on top of the rows already stored.
    pronto = true;
    quarion::CarregaModulo();
    // Title keys are 3000000 + invoice * 20 + n, and the link to the invoice is found by dividing
    // back. Invoice 31001 with five titles gets 3620021 to 3620025, and (3620021 - 3000000) / 20
    // is 31001 again. An invoice can thus have at most 19 titles: a twentieth would be 3620040,
    // which divides to 31002. Item keys are invoice * 100 + n in the same way, so 31001 starts at
    // 3100101.
    quarion::test::Exec(kCadastros);
    // Must follow kCadastros: it updates entities 501 and 502 and bills them from company 4, all
    // inserted there. Its invoices 33101 to 33103 are not in public.avulsa_nota, and they have no
    // titles.
    quarion::test::Exec(kServicos);
    // Opened only now, with both sets of data loaded. It is a plain pointer kept in the global, so
    // Conexao() returns null to anything that asks earlier.
    g_conexao = quarion::test::Connect();
    DBSync(nullptr, g_conexao, nullptr);
    // Company 4 is made current once for the process, and SetUp does not choose it again. A test
    // that switches company has to switch back, or the tests after it start in the other one.
    // Company 4 also owns the service invoices and many of the others, 31001 among them.
    DataModule_Library->SetEmpresa(4);
}

// Restores by joining on the saved copies, so only rows with a saved key are touched. Invoice
// 31001 goes back to number 4001 with no state, its titles to "000000-1" through "000000-5", and
// company 4's counter to 3999. The service invoices 33101 to 33103 have no saved row and keep what
// a test did to them. A fixture row that a new test changes in another column or table needs its
// own restore here.
void AvulsaTest::SetUp()
{
    // Every test starts from the fixture's states, numbers and counters.
    quarion::test::Exec(
        "update zepra_mat.nota_saida n set nota_saida = d.numero, situacao = d.situacao"
        "  from public.avulsa_nota d where d.k = n.sequencial_nota_saida;"
        "update zepra_mat.nota_saida_sequencia s set sequencia_nota = o.sequencia_nota"
        "  from public.avulsa_contador o where o.codigo_empresa = s.codigo_empresa;"
        "delete from zepra_mat.diario_numeracao;"
        "update zepra_fin.titulo_receber t set numero_titulo = o.numero_titulo"
        "  from public.avulsa_titulo o where o.sequencial_titulo_receber = t.sequencial_titulo_receber;"
        "update zepra.config_zepra set controla_formulario = null");
    // Clears the whole table, while Imprime removes just the rows with chave 0. Rows a test adds
    // under another chave therefore last through its calls of Imprime and are gone before the next
    // test. It goes over the module's connection, like the inserts in Imprime.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in");
    // The scripted answers and the window answerer are created ahead of the form, so they are
    // already there when its constructor runs and when a routine opens a dialog.
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    janelas = std::make_unique<Answerer>();
    // A default choice stands ready as the answer to the set-up dialog; a test that wants another
    // outcome changes it before calling Imprime.
    janelas->setupAnswer = printgrid::EscolhaSetup{};
    form = std::make_unique<TF_Nota_Avulsa>();
    // The global only borrows the form, which the fixture owns. Pointing it here makes code that
    // goes through F_Nota_Avulsa work on the same object Imprime passes to the routine; each SetUp
    // points it at the new form.
    F_Nota_Avulsa = form.get();
    // The fixture keeps its own share of the connector, so the output can still be read when the
    // routine has finished. A new one for each test means no pages are left over from the test
    // before.
    memoria_ = std::make_shared<printgrid::MemoryConnector>();
    // Has to follow the creation of the form, because the redirection is set on that form's own
    // grid. The Despejo format gives the text dump that Coluna and PaginaConfere work on.
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria_);
}

// Takes things down in the reverse order of SetUp: the form goes first, while the answerer and the
// scripted answers still exist for anything its destructor may ask. The connection stays open for
// the next test.
void AvulsaTest::TearDown()
{
    form.reset();
    janelas.reset();
    respostas.reset();
}

// Prints the given invoices as one job: their keys replace the earlier selection, then the routine
// runs on the fixture's form and grid. An exception from the routine passes straight to the test,
// so no text is returned; Impresso() still gives what reached the memory connector.
std::string AvulsaTest::Imprime(Rotina rotina, const std::vector<int>& notas)
{
    std::string chaves;
    // Builds the rows of the insert, with chave 0 marking the selection: {31001, 31002} becomes
    // "(31001, 0), (31002, 0)". The separator depends on the text so far being empty, so the first
    // row gets none. A key given twice is written twice.
    for (int n : notas)
        chaves += (chaves.empty() ? "" : ", ") + std::string("(") + std::to_string(n) + ", 0)";
    // The delete is sent even for an empty list, so that a run without invoices does not pick up
    // the previous selection. The insert is left out then, because "values" with no row after it
    // is a syntax error.
    quarion::test::Exec(Conexao(), "delete from zepra.clausula_in where chave = 0;"
                        + (chaves.empty() ? std::string() : "insert into zepra.clausula_in (numero, chave) values " + chaves));
    rotina(form.get(), &form->PrintGrid);
    return memoria_->Bytes();
}

// Joins the text of the statements now prepared, one after another. The view
// pg_prepared_statements lists those of the asking session alone, so the query must go over
// Conexao(). No order is requested: search the result for a statement and do not rely on its
// position.
std::string AvulsaTest::Preparados()
{
    return quarion::test::Scalar(Conexao(), "select string_agg(statement, chr(10)) from pg_prepared_statements");
}

// Reads the same memory as Imprime returns, without printing. It serves tests where the routine
// throws, or which need to show that nothing was printed.
std::string AvulsaTest::Impresso() const
{
    return memoria_->Bytes();
}

::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome)
{
    // Full times must be replaced before short ones. Taken the other way round, "14:30:05" would
    // turn into "HH:MM:05" and the first pattern would no longer match; in this order "HH:MM:SS"
    // holds no digits for the second to find.
    static const std::regex hora(R"(\b\d{2}:\d{2}:\d{2}\b)");
    static const std::regex horaCurta(R"(\b\d{2}:\d{2}\b)");
    // The masks also hide times that come from the fixture, such as the 14:30 of data_saida, so
    // golden pages carry HH:MM there and do not check the hour. Dates are compared as printed.
    return golden::TextMatches(std::regex_replace(std::regex_replace(dump, hora, "HH:MM:SS"), horaCurta, "HH:MM"),
                               "print/standalone/" + nome);
}

// Gives an invoice's state together with its title numbers, joined by commas in key order, which
// is the order of the instalments. For 31031 as loaded that is "I" and "4321-1,4321-2"; for 31003
// the single title is "000000-1". For an invoice without titles the aggregate is null.
Estado EstadoDe(int nota)
{
    const std::string n = std::to_string(nota);
    return {quarion::test::Scalar("select situacao from zepra_mat.nota_saida where sequencial_nota_saida = " + n),
            quarion::test::Scalar("select string_agg(t.numero_titulo, ',' order by t.sequencial_titulo_receber)"
                                  "  from zepra_fin.titulo_receber t"
                                  "  join zepra_fin.relacionamento_titulo_receber r"
                                  "    on r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                                  " where r.sequencial_nota_saida = " + n)};
}

// Returns the column counted from 1, in characters and not bytes, of the first place the text
// appears on the line; 0 means it is not there. An empty text is found at column 1.
int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto)
{
    // Both sides are decoded because accented letters take two bytes in UTF-8. In "São Paulo" the
    // word "Paulo" starts at byte offset 5 but character offset 4, so the answer is column 5, as
    // seen on paper.
    const std::u32string l = rtl::Utf8Decode(Linha(dump, pagina, linha));
    const std::size_t p = l.find(rtl::Utf8Decode(texto));
    return p == std::u32string::npos ? 0 : int(p) + 1;
}

// Counts matches that overlap as well, comparing bytes exactly, so case and accents matter.
int Ocorrencias(const std::string& texto, const std::string& busca)
{
    int n = 0;
    // The search resumes one byte after the last match and not after its end: "aa" is found twice
    // in "aaa". An empty search text matches at each position and at the end, giving 3 for "ab",
    // and the loop still stops.
    for (std::size_t p = texto.find(busca); p != std::string::npos; p = texto.find(busca, p + 1))
        ++n;
    return n;
}

// Reads a company's counter as stored; as loaded, company 4 gives "3999". Company 9 has no counter
// row in the fixture, so for it the query finds nothing unless a test adds one.
std::string Contador(int empresa)
{
    // The cast to bigint keeps decimals out of the text, so tests can compare it with a plain
    // whole number.
    return quarion::test::Scalar("select sequencia_nota::bigint from zepra_mat.nota_saida_sequencia"
                                 " where codigo_empresa = " + std::to_string(empresa));
}

} // namespace avulsatest
