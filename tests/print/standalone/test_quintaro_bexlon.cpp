// The Quintaro and Bexlon stand-alone layouts: their golden pages, the print
// dialog, the sheets carried over at ten and fourteen lines, a full sheet
// that always goes on to the next one, and Bexlon's parameters, boxes,
// texts and numbering under the counter's lock.
#include <gtest/gtest.h>

#include <string>

#include "AvulsaTeste.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Bexlon.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Quintaro.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_bexlon;
using nota_avulsa::impressao_nota_avulsa_quintaro;
using quarion::test::Exec;
using quarion::test::Scalar;

std::string Folha(const std::string& dump, int pagina, int linhas)
{
    std::string folha;
    for (int linha = 1; linha <= linhas; ++linha)
        folha += Linha(dump, pagina, linha) + "\n";
    return folha;
}

class QuintaroBexlonTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("create table if not exists public.qb_itens as"
             " select sequencial_item_nota_servico, sequencial_nota_saida, descricao, ipi, ipi_valor"
             "   from zepra_mat.item_nota_servico;"
             "create table if not exists public.qb_notas as"
             " select sequencial_nota_saida, codigo_empresa, observacoes_corpo, observacoes_adicionais,"
             "        sequencial_pedido, id_propriedade_rural, frete, aliquota_frete from zepra_mat.nota_saida;"
             "insert into zepra_fis.empresa (codigo_empresa, razao_social, uf, sif)"
             " values (60, 'Bexlon Carnes do Oeste Ltda', 'MT', '6060') on conflict do nothing;"
             "insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (60, 59999);"
             "insert into public.avulsa_contador values (60, 59999);"
             "insert into zepra_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota, percentual_base,"
             "                                  imprime_frete_nota)"
             " values (2, 1, 0, 0, 0), (4, 1, 0, 0, 0), (6, 1, 0, 0, 0), (7, 1, 0, 0, 0), (60, 1, 0, 0, 0)"
             " on conflict (codigo_empresa) do update set imprime_tipo_nota = 1, imprime_ipi_nota = 0,"
             "   percentual_base = 0, imprime_frete_nota = 0");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
        // Bexlon's preview goes on to the page dump.
        janelas->pressPrintInPreview = true;
    }
    void TearDown() override
    {
        Exec("update zepra_mat.item_nota_servico i set sequencial_nota_saida = o.sequencial_nota_saida,"
             "       descricao = o.descricao, ipi = o.ipi, ipi_valor = o.ipi_valor"
             "  from public.qb_itens o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "update zepra_mat.nota_saida n set codigo_empresa = o.codigo_empresa,"
             "       observacoes_corpo = o.observacoes_corpo, observacoes_adicionais = o.observacoes_adicionais,"
             "       sequencial_pedido = o.sequencial_pedido, id_propriedade_rural = o.id_propriedade_rural,"
             "       frete = o.frete, aliquota_frete = o.aliquota_frete"
             "  from public.qb_notas o where o.sequencial_nota_saida = n.sequencial_nota_saida;"
             "update zepra_ven.parametros set imprime_tipo_nota = 1, imprime_ipi_nota = 0, percentual_base = 0,"
             "       imprime_frete_nota = 0;"
             "update zepra_fis.empresa set ramo_atividade = null;"
             "update zepra_mat.nota_saida set valor_ipi = 0;"
             "delete from zepra_fis.tributacao_saida where id_tributacao_saida = 3700001;"
             "insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota)"
             " select codigo_empresa, sequencia_nota from public.avulsa_contador c"
             "  where not exists (select 1 from zepra_mat.nota_saida_sequencia s"
             "                     where s.codigo_empresa = c.codigo_empresa)");
        AvulsaTest::TearDown();
    }
    // The invoice keeps its first `itens` items.
    static void Itens(int nota, int itens)
    {
        Exec("update zepra_mat.item_nota_servico set sequencial_nota_saida = 0 where sequencial_nota_saida = "
             + std::to_string(nota) + " and sequencial_item_nota_servico > " + std::to_string(nota * 100 + itens));
    }
    static double Total(int nota, int ate)
    {
        return std::stod(Scalar("select coalesce(sum(valor_total), 0) from zepra_mat.item_nota_servico"
                                " where sequencial_item_nota_servico between " + std::to_string(nota * 100)
                                + " and " + std::to_string(nota * 100 + ate)));
    }
    static std::string Registro(int nota)
    {
        return Scalar("select coalesce(situacao, '') || '/' || nota_saida::bigint from zepra_mat.nota_saida"
                      " where sequencial_nota_saida = " + std::to_string(nota));
    }
};

TEST_F(QuintaroBexlonTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        Rotina rotina;
        int nota;
        const char* sql;
    };
    const Caso casos[] = {
        // Tax-group notes, CIF freight, body and additional observations, two summary rows.
        {"quintaro/empresa_4.txt", impressao_nota_avulsa_quintaro, kFardel, ""},
        {"quintaro/duas_folhas.txt", impressao_nota_avulsa_quintaro, kTreze, ""},
        {"bexlon/empresa_4.txt", impressao_nota_avulsa_bexlon, kFardel, ""},
        // The IPI column set over two sheets.
        {"bexlon/duas_folhas_ipi.txt", impressao_nota_avulsa_bexlon, kQuinze,
         "update zepra_ven.parametros set imprime_ipi_nota = 1, imprime_tipo_nota = 2 where codigo_empresa = 1;"
         "insert into zepra_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota)"
         " values (1, 2, 1) on conflict do nothing;"
         "update zepra_mat.item_nota_servico set ipi = 5, ipi_valor = round(valor_total * 0.05, 2)"
         " where sequencial_nota_saida = 31071"},
        // The freight-service text and company 60's order on the stub.
        {"bexlon/empresa_60_frete.txt", impressao_nota_avulsa_bexlon, kEmpresa2,
         "update zepra_mat.nota_saida set codigo_empresa = 60, sequencial_pedido = 770012, frete = 1250.00,"
         " aliquota_frete = 12 where sequencial_nota_saida = 31003;"
         "update zepra_ven.parametros set percentual_base = 20, imprime_frete_nota = 1 where codigo_empresa = 60"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        Exec(c.sql);
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.nota}), c.golden));
    }
}

// The dialog comes before the job: refused, nothing is opened or written.
TEST_F(QuintaroBexlonTest, ARefusedPrintDialogOpensNothingAndRecordsNothing)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
    };
    const Caso casos[] = {{"Quintaro", impressao_nota_avulsa_quintaro}, {"Bexlon", impressao_nota_avulsa_bexlon}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        AvulsaTest::SetUp();
        Exec("update zepra.config_zepra set controla_formulario = 0");
        respostas->Answer(ui::mrCancel);
        EXPECT_EQ(Imprime(c.rotina, {kFardel}), "");
        ASSERT_EQ(respostas->Shown().size(), 1u);
        EXPECT_EQ(respostas->Shown()[0].form, "PrintDialog1");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto()) << "no job opened";
        EXPECT_TRUE(janelas->previews.empty());
        EXPECT_EQ(Registro(kFardel), "/4001");
        EXPECT_EQ(Contador(4), "3999");
    }
}

// Quintaro: ten lines on the first sheet, the eleventh after the amount
// brought forward on line 25; Bexlon: fourteen, the fifteenth after line 27.
// A description's second piece takes a line of the sheet; a second invoice
// starts clean.
TEST_F(QuintaroBexlonTest, TheLineStep)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int itens;
        const char* sql;
        int folhas;
        int ultima;      // the last item's line on the last sheet
        int aTransportar; // the first sheet's carried line; 0: none
        int deTransporte; // the second sheet's brought-forward line
        int coluna;      // the item codes' column
    };
    const Caso casos[] = {
        {"Quintaro, 10", impressao_nota_avulsa_quintaro, 10, "", 1, 33, 0, 0, 6},
        {"Quintaro, 11", impressao_nota_avulsa_quintaro, 11, "", 2, 26, 34, 25, 6},
        {"Bexlon, 14", impressao_nota_avulsa_bexlon, 14, "", 1, 41, 0, 0, 10},
        {"Bexlon, 15", impressao_nota_avulsa_bexlon, 15, "", 2, 28, 42, 27, 10},
        // The 14th item's description of 54 characters: its 54th on the next sheet.
        {"Bexlon, 14 with a second piece", impressao_nota_avulsa_bexlon, 14,
         "update zepra_mat.item_nota_servico set descricao = rpad('Costela janela', 53, '.') || 'Z'"
         " where sequencial_item_nota_servico = 3107114", 2, 28, 42, 27, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kQuinze, c.itens);
        Exec(c.sql);
        const std::string dump = Imprime(c.rotina, {kQuinze});
        ASSERT_EQ(Paginas(dump), c.folhas);
        if (c.aTransportar == 0) {
            EXPECT_EQ(dump.find("A TRANSPORTAR"), std::string::npos);
            EXPECT_EQ(dump.find("DE TRANSPORTE "), std::string::npos);
            EXPECT_EQ(Coluna(dump, 1, c.ultima, std::to_string(100 + c.itens)), c.coluna) << Linha(dump, 1, c.ultima);
            continue;
        }
        const int nocarried = std::string(c.sql).empty() ? c.itens - 1 : c.itens;
        const double total = Total(kQuinze, nocarried);
        EXPECT_EQ(Coluna(dump, 1, c.aTransportar, "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total)),
                  28)
            << Linha(dump, 1, c.aTransportar);
        EXPECT_EQ(Coluna(dump, 2, c.deTransporte, "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total)),
                  10)
            << Linha(dump, 2, c.deTransporte);
        if (std::string(c.sql).empty())
            EXPECT_EQ(Coluna(dump, 2, c.ultima, std::to_string(100 + c.itens)), c.coluna) << Linha(dump, 2, c.ultima);
        else
            EXPECT_EQ(rtl::Trim(Linha(dump, 2, c.ultima)), "Z");
    }
}

TEST_F(QuintaroBexlonTest, ASecondInvoiceStartsClean)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int capacidade;
        int aTransportar;
    };
    const Caso casos[] = {{"Quintaro", impressao_nota_avulsa_quintaro, 10, 34},
                          {"Bexlon", impressao_nota_avulsa_bexlon, 14, 42}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        const int primeira = Paginas(Imprime(c.rotina, {kQuinze}));
        TearDown();
        SetUp();
        const std::string dump = Imprime(c.rotina, {kQuinze, kVinteSete});
        ASSERT_GT(Paginas(dump), primeira);
        // The second invoice's first sheet: its own items only, as many as the first's.
        const double total = Total(kVinteSete, c.capacidade);
        EXPECT_EQ(Coluna(dump, primeira + 1, c.aTransportar,
                         "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total)),
                  28)
            << Linha(dump, primeira + 1, c.aTransportar);
    }
}

// However long the descriptions, a full sheet goes on to the next one:
// neither amount repeats on a sheet and no item reaches the boxes below.
TEST_F(QuintaroBexlonTest, AFullSheetAlwaysChangesSheet)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int folhas;
        int abaixoDe;   // no item text from this line down to the boxes
        int ate;
        int riscos;     // a struck box's line
    };
    // Fifteen items of 200 characters: five pieces of 40 (75 lines, 10 and then
    // 9 a sheet) or four of 53 (60 lines, 14 and then 13 a sheet).
    const Caso casos[] = {{"Quintaro", impressao_nota_avulsa_quintaro, 9, 36, 51, 42},
                          {"Bexlon", impressao_nota_avulsa_bexlon, 5, 44, 56, 45}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec("update zepra_mat.item_nota_servico set descricao = rpad('Longa', 200, ' Longa')"
             " where sequencial_nota_saida = 31071");
        const std::string dump = Imprime(c.rotina, {kQuinze});
        ASSERT_EQ(Paginas(dump), c.folhas);
        for (int pagina = 1; pagina <= c.folhas; ++pagina) {
            const std::string folha = Folha(dump, pagina, 72);
            EXPECT_EQ(Ocorrencias(folha, "A TRANSPORTAR"), pagina < c.folhas ? 1 : 0) << pagina;
            EXPECT_LE(Ocorrencias(folha, "DE TRANSPORTE"), 1) << pagina;
            for (int linha = c.abaixoDe; linha <= c.ate; ++linha)
                EXPECT_EQ(Linha(dump, pagina, linha).find("Longa"), std::string::npos) << pagina << "/" << linha;
            EXPECT_EQ(Linha(dump, pagina, c.riscos).find("******") != std::string::npos, pagina < c.folhas) << pagina;
        }
    }
}

// Quintaro prints every item with its amounts, and a description in five
// pieces of 40 at column 12.
TEST_F(QuintaroBexlonTest, QuintaroItems)
{
    Exec("update zepra_mat.item_nota_servico set descricao = rpad('abcdefghij', 200, 'abcdefghij')"
         " where sequencial_nota_saida = 31003");
    const std::string dump = Imprime(impressao_nota_avulsa_quintaro, {kEmpresa2});
    ASSERT_EQ(Paginas(dump), 1);
    for (int linha = 24; linha < 29; ++linha)
        EXPECT_EQ(Coluna(dump, 1, linha, std::string("abcdefghij") + "abcdefghij"), 12) << linha;
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 29)), "");
    const std::string valor = rtl::FormatFloat("###,###,##0.00", std::stod(Scalar(
        "select valor_total from zepra_mat.item_nota_servico where sequencial_nota_saida = 31003")));
    EXPECT_EQ(Coluna(dump, 1, 24, valor), 145 + 10 - rtl::Length(valor));
    EXPECT_EQ(Coluna(dump, 1, 24, "101"), 6);
    EXPECT_TRUE(janelas->setupsShown.empty()) << "no set-up dialog";
    EXPECT_EQ(respostas->Shown().size(), 1u);
    EXPECT_EQ(Registro(kEmpresa2), "I/2001");
    // No tag on its statements, no TIPO or IPI_VALOR in its item query.
    const std::string preparados = Preparados();
    EXPECT_NE(preparados.find("SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,"), std::string::npos);
    EXPECT_NE(preparados.find("SELECT\n       I.CODIGO_PRODUTO, I.DESCRICAO,"), std::string::npos);
    EXPECT_NE(preparados.find("       I.CODIGO_UNIDADE_MEDIDA,\n       CF.CODIGO_CLASSIFICACAO"), std::string::npos);
}

// controla_formulario 0: an invoice not yet printed takes the counter's
// next number as read, stored by its record; printed ones and any other
// setting (null too) print and record their stored number.
TEST_F(QuintaroBexlonTest, BexlonNumbering)
{
    struct Caso {
        const char* controla;
        const char* contadorAntes;
        int nota;
        const char* numero;    // printed
        const char* registro;
        const char* contador;
    };
    const Caso casos[] = {
        {"0", "3999", kFardel, "004000", "I/4000", "4000"},
        // The last six digits all zeros: used as read.
        {"0", "1999999", kFardel, "2000000", "I/2000000", "2000000"},
        {"0", "3999", kImpressa, "004321", "I/4321", "3999"},
        {"null", "3999", kFardel, "004001", "I/4001", "4001"},
        {"1", "3999", kFardel, "004001", "I/4001", "4001"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.controla) + " " + c.numero);
        TearDown();
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla
             + ";update zepra_mat.nota_saida_sequencia set sequencia_nota = " + c.contadorAntes
             + " where codigo_empresa = 4");
        const std::string dump = Imprime(impressao_nota_avulsa_bexlon, {c.nota});
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 7)), c.numero);
        EXPECT_EQ(rtl::Trim(Linha(dump, 1, 68)), c.numero);
        EXPECT_EQ(Registro(c.nota), c.registro);
        EXPECT_EQ(Contador(4), c.contador);
    }
}

// The answerer that looks from another workstation while the preview is up.
class OutraEstacao : public Answerer {
public:
    PGconn* outra = nullptr;
    bool travada = false;
    std::string registro;
    void Preview(const printgrid::PedidoPreview& pedido) override
    {
        travada = PQresultStatus(PQexec(outra, "lock table zepra_mat.nota_saida_sequencia in exclusive mode nowait"))
                  != PGRES_COMMAND_OK;
        Exec(outra, "rollback; begin");
        registro = Scalar(outra, "select coalesce(situacao, '') || '/' || nota_saida::bigint"
                                 "  from zepra_mat.nota_saida where sequencial_nota_saida = 31001");
        Answerer::Preview(pedido);
    }
};

// The number is read under the counter's lock in the run's transaction,
// held until the record commits: another workstation can neither take the
// lock nor see the record while the invoice is shown, so two never read
// the same number.
TEST_F(QuintaroBexlonTest, BexlonHoldsTheCountersLockToItsRecord)
{
    Exec("update zepra.config_zepra set controla_formulario = 0");
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin");
    janelas.reset();
    auto estacao = std::make_unique<OutraEstacao>();
    estacao->outra = outra;
    OutraEstacao& e = *estacao;
    janelas = std::move(estacao);
    // The preview shown, not sent on to the dump.
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    Imprime(impressao_nota_avulsa_bexlon, {kFardel});
    EXPECT_EQ(e.previews.size(), 1u);
    EXPECT_TRUE(e.travada) << "the lock is held while the invoice is shown";
    EXPECT_EQ(e.registro, "/4001") << "the record is not yet committed";
    Exec(outra, "rollback");
    EXPECT_EQ(Registro(kFardel), "I/4000");

    // Another workstation holding the lock: the run waits, and fails
    // without a number or a record.
    TearDown();
    SetUp();
    Exec("update zepra.config_zepra set controla_formulario = 0");
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_avulsa_bexlon, {kFardel}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_EQ(Registro(kFardel), "/4001");
    // Nothing is left holding the lock.
    Exec(outra, "begin; lock table zepra_mat.nota_saida_sequencia in exclusive mode nowait; rollback");
}

// A company without a counter row gets no number 0: the run stops naming
// the company, and nothing is recorded.
TEST_F(QuintaroBexlonTest, BexlonStopsForACompanyWithoutCounter)
{
    Exec("update zepra.config_zepra set controla_formulario = 0;"
         "delete from zepra_mat.nota_saida_sequencia where codigo_empresa = 4");
    EXPECT_THROW(Imprime(impressao_nota_avulsa_bexlon, {kFardel}), rtl::EAbort);
    ASSERT_EQ(respostas->Shown().size(), 2u);
    EXPECT_NE(respostas->Shown()[1].text.find("empresa 4"), std::string::npos) << respostas->Shown()[1].text;
    EXPECT_EQ(Registro(kFardel), "/4001");
    EXPECT_TRUE(janelas->previews.empty());
}

// The company's parameters: "XX" for note types 1 and 3; IPI 1 gives the
// item line its IPI rate and value and moves the fourth box to 116.
TEST_F(QuintaroBexlonTest, BexlonParameters)
{
    struct Caso {
        int tipo;
        int ipi;
        bool marca;
        int colunaTotal;   // the item's total
        int quartoQuadro;
    };
    const Caso casos[] = {{1, 1, true, 127, 116}, {2, 0, false, 147, 120}, {3, 0, true, 147, 120}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.tipo) + "/" + std::to_string(c.ipi));
        TearDown();
        SetUp();
        Exec("update zepra_ven.parametros set imprime_tipo_nota = " + std::to_string(c.tipo)
             + ", imprime_ipi_nota = " + std::to_string(c.ipi) + " where codigo_empresa = 2;"
               "update zepra_mat.item_nota_servico set ipi = 4, ipi_valor = 12.5 where sequencial_nota_saida = 31003;"
               "update zepra_mat.nota_saida set valor_ipi = 77.77 where sequencial_nota_saida = 31003");
        const std::string dump = Imprime(impressao_nota_avulsa_bexlon, {kEmpresa2});
        EXPECT_EQ(Coluna(dump, 1, 8, "XX"), c.marca ? 105 : 0);
        const std::string valor = rtl::FormatFloat("###,###,##0.00", std::stod(Scalar(
            "select valor_total from zepra_mat.item_nota_servico where sequencial_nota_saida = 31003")));
        EXPECT_EQ(Coluna(dump, 1, 28, valor), c.colunaTotal + 10 - rtl::Length(valor)) << Linha(dump, 1, 28);
        EXPECT_EQ(Coluna(dump, 1, 28, "   12,50"), c.ipi ? 154 : 0) << Linha(dump, 1, 28);
        EXPECT_EQ(Coluna(dump, 1, 28, "4,00 "), c.ipi ? 148 : 0);
        EXPECT_EQ(Coluna(dump, 1, 47, "77,77"), c.quartoQuadro) << Linha(dump, 1, 47);
    }
}

// The customer's registration, the substitution rule, company 6's ICMS
// base line and the body observation's lines.
TEST_F(QuintaroBexlonTest, BexlonTexts)
{
    struct Caso {
        const char* nome;
        int nota;
        const char* sql;
        int linha;
        int coluna;
        const char* texto;   // at linha, coluna; empty: the line holds nothing from coluna on
    };
    const Caso casos[] = {
        {"a person without property", kFardelSeis, "", 21, 120, "ISENTO"},
        {"a person on a property", kFardelSeis,
         "update zepra_mat.nota_saida set id_propriedade_rural = 3301 where sequencial_nota_saida = 31002", 21, 120,
         "28.123.456-7"},
        {"a company", kEmpresa2, "", 21, 120, "110.042.490.114"},
        {"a substitution base voids the ICMS boxes", kEmpresa2,
         "insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
         " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao, contador)"
         " values (3700001, 31003, 1, 2, 5101, 900, 12, 108, 'ST', 1)", 45, 26, "0,00"},
        {"except for the SOAP activity", kEmpresa2,
         "insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
         " tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao, contador)"
         " values (3700001, 31003, 1, 2, 5101, 900, 12, 108, 'ST', 1);"
         "update zepra_fis.empresa set ramo_atividade = 'SOAP' where codigo_empresa = 2", 45, 26, "3.436,30"},
        {"company 6's ICMS base", kEmpresa6, "", 62, 10, "BASE ICMS(R$ "},
        {"120 characters whole", kEmpresa2,
         "update zepra_mat.nota_saida set observacoes_corpo = repeat('a', 120) where sequencial_nota_saida = 31003",
         41, 9, "aaaaaaaaaa"},
        {"150 on line 41 alone", kEmpresa2,
         "update zepra_mat.nota_saida set observacoes_corpo = repeat('b', 149) || 'B'"
         " where sequencial_nota_saida = 31003", 42, 9, ""},
        {"the 151st on line 42", kEmpresa2,
         "update zepra_mat.nota_saida set observacoes_corpo = repeat('c', 150) || 'C'"
         " where sequencial_nota_saida = 31003", 42, 9, "C"},
        {"301 to 450 on line 43", kEmpresa2,
         "update zepra_mat.nota_saida set observacoes_corpo = repeat('d', 300) || repeat('D', 150) || 'x'"
         " where sequencial_nota_saida = 31003", 43, 9, "DDDDDDDDDD"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Exec(c.sql);
        const std::string dump = Imprime(impressao_nota_avulsa_bexlon, {c.nota});
        ASSERT_EQ(Paginas(dump), 1);
        if (std::string(c.texto).empty())
            EXPECT_EQ(rtl::Trim(Linha(dump, 1, c.linha)), "") << Linha(dump, 1, c.linha);
        else
            EXPECT_EQ(Coluna(dump, 1, c.linha, c.texto), c.coluna) << Linha(dump, 1, c.linha);
    }
}

// Bexlon writes the screen's page whole before its job: a component an
// earlier layout left narrower still takes its placements. It forces the
// preview, shows no set-up, and its statements carry the tag where they should.
TEST_F(QuintaroBexlonTest, BexlonPageAndTags)
{
    form->PrintGrid.TamanhoQteLinhas = 30;
    form->PrintGrid.TamanhoQteColunas = 80;
    form->PrintGrid.TamanhoQteLPP = printgrid::Oito;
    form->PrintGrid.FonteTamanhoPadrao = printgrid::S10cpp;
    Exec("update zepra.config_zepra set controla_formulario = 0");
    const std::string dump = Imprime(impressao_nota_avulsa_bexlon, {kFardel});
    EXPECT_EQ(Paginas(dump), 1);
    EXPECT_NE(dump.find("72 lines x 170"), std::string::npos);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Seis);
    EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_TRUE(form->PrintGrid.OpcoesPreview.Preview);
    EXPECT_TRUE(janelas->setupsShown.empty());
    const std::string preparados = Preparados();
    for (const char* texto : {"SELECT /*PRG# 4453*/ NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,",
                              "SELECT /*PRG# 4453*/ IMPRIME_TIPO_NOTA, IMPRIME_IPI_NOTA  FROM ZEPRA_VEN.PARAMETROS",
                              "select /*PRG# 4453*/ percentual_base, imprime_frete_nota from zepra_ven.parametros",
                              "SELECT /*PRG# 4453*/ DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO,",
                              "Select /*PRG# 4453*/ Max(sequencia_nota) + 1 proxima_nota",
                              "UPDATE /*PRG# 4453*/ ZEPRA_MAT.NOTA_SAIDA\n", "SET SITUACAO = 'I', NOTA_SAIDA = ",
                              "UPDATE ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
    EXPECT_EQ(preparados.find("lock /*PRG"), std::string::npos);

    // Not sent on, the invoice stays in the preview.
    TearDown();
    SetUp();
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    janelas->pressPrintInPreview = false;
    Imprime(impressao_nota_avulsa_bexlon, {kEmpresa2});
    EXPECT_EQ(janelas->previews.size(), 1u);
    EXPECT_EQ(Registro(kEmpresa2), "I/2001") << "what it previews is recorded";
}

TEST(AvulsaLarguras, TheQuintaroAndBexlonTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_quintaro(166))
        ADD_FAILURE() << "Quintaro: " << o.block << " #" << o.index << " to column " << o.lastColumn;
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_bexlon(170))
        ADD_FAILURE() << "Bexlon: " << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
