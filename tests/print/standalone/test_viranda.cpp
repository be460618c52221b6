// The Viranda and Orlanth stand-alone layouts. Viranda: the goods and
// services boxes carried over further pages, the observations of a
// public-body sale and of reduced bases, the field rules, the preview
// deciding the record, a failing document and the golden pages. Orlanth:
// the same run after the host's print dialog, each ICMS note taking a line
// of the goods box, line 90 on every page, the additional observation.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "AvulsaTeste.h"
#include "frame/Rotinas.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Orlanth.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Viranda.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_orlanth;
using nota_avulsa::impressao_nota_avulsa_viranda;
using quarion::test::Exec;
using quarion::test::Scalar;

int Ocorrencias(const std::string& texto, const std::string& busca)
{
    int n = 0;
    for (std::size_t p = texto.find(busca); p != std::string::npos; p = texto.find(busca, p + 1))
        ++n;
    return n;
}

// The text of a line from a column on (columns from 1, one a character).
std::string Desde(const std::string& dump, int pagina, int linha, int coluna)
{
    const std::u32string l = rtl::Utf8Decode(Linha(dump, pagina, linha));
    return l.size() < std::size_t(coluna) ? std::string() : rtl::Utf8Encode(l.substr(coluna - 1));
}

bool Comeca(const std::string& texto, const std::string& inicio)
{
    return texto.compare(0, inicio.size(), inicio) == 0;
}

std::string Valor(double v)
{
    return rtl::FormatFloat("###,###,##0.00", v);
}

class VirandaTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("insert into zepra_fis.situacao_tributaria (codigo_situacao_tributaria, descricao)"
             " values ('000', 'Tributada integralmente'), ('040', 'Isenta'), ('041', 'Não tributada')"
             " on conflict do nothing;"
             "update zepra_mat.item_nota_servico set codigo_natureza_operacao = 5101;"
             "create table if not exists public.viranda_itens as"
             " select sequencial_item_nota_servico, tipo, descricao, valor_total, irrf, iss, reducao_base_icms"
             "   from zepra_mat.item_nota_servico;"
             "create table if not exists public.viranda_tributos as"
             " select id_tributacao_saida, aliquota from zepra_fis.tributacao_saida");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        respostas->Answer(ui::mrOk);
        // The set-up dialog sends the pages to the printer unless a test says otherwise.
        printgrid::EscolhaSetup impressora;
        impressora.usaGerenciador = true;
        janelas->setupAnswer = impressora;
    }
    void TearDown() override
    {
        Exec("update zepra_mat.item_nota_servico i set tipo = o.tipo, descricao = o.descricao,"
             "       valor_total = o.valor_total, irrf = o.irrf, iss = o.iss, reducao_base_icms = o.reducao_base_icms"
             "  from public.viranda_itens o where o.sequencial_item_nota_servico = i.sequencial_item_nota_servico;"
             "update zepra_fis.tributacao_saida t set aliquota = o.aliquota"
             "  from public.viranda_tributos o where o.id_tributacao_saida = t.id_tributacao_saida;"
             "update zepra_ven.item_grupo_icms set percentual_reducao = null;"
             "update zepra_ven.categoria_pedido set venda_orgao_publico = null;"
             "update zepra_mat.nota_saida set sequencial_categoria_pedido = 10, codigo_natureza_operacao = 5101"
             " where codigo_natureza_operacao is distinct from 7101 and sequencial_nota_saida < 32000;"
             "update zepra_ven.transportadora set cgc = '98765432000110' where sequencial_transportadora = 81;"
             "update zepra.config_zepra set recupera_ipi = null;"
             "delete from zepra_ven.item_grupo_icms where id_item_grupo_icms > 900");
        AvulsaTest::TearDown();
    }
    // The document's items: goods first, then services, the rest of no kind;
    // each description on one line ("Corte bovino nº 1 - kg").
    static void Itens(int nota, int bens, int servicos)
    {
        const std::string base = std::to_string(nota * 100);
        Exec("update zepra_mat.item_nota_servico set descricao = replace(descricao, 'resfriado', 'kg'), tipo = case"
             " when sequencial_item_nota_servico <= " + base + " + " + std::to_string(bens) + " then 'P'"
             " when sequencial_item_nota_servico <= " + base + " + " + std::to_string(bens + servicos) + " then 'S'"
             " else 'X' end where sequencial_nota_saida = " + std::to_string(nota));
    }
    static std::string Item(int nota, int i) { return std::to_string(nota * 100 + i); }
    static void Descricao(int nota, int i, const std::string& sql)
    {
        Exec("update zepra_mat.item_nota_servico set descricao = " + sql + " where sequencial_item_nota_servico = "
             + Item(nota, i));
    }
    static double ValorItem(int nota, int i)
    {
        return std::stod(Scalar("select valor_total from zepra_mat.item_nota_servico"
                                " where sequencial_item_nota_servico = " + Item(nota, i)));
    }
    std::string Imprime(const std::vector<int>& notas) { return AvulsaTest::Imprime(impressao_nota_avulsa_viranda, notas); }
};

TEST_F(VirandaTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
        int bens;       // -1: the fixture's items, all goods
        int servicos;
    };
    const Caso casos[] = {
        // A 120-character description, CIF freight, body observation, five installments, an ICMS note.
        {"viranda/empresa_4.txt", kFardel, -1, 0},
        // Eleven goods and seven services, one with income tax withheld: two pages.
        {"viranda/duas_paginas.txt", kVinte, 11, 7},
        // A customer abroad.
        {"viranda/exterior.txt", kLostara, -1, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        if (c.bens >= 0) {
            Itens(c.nota, c.bens, c.servicos);
            Exec("update zepra_mat.item_nota_servico set irrf = 1.5 where sequencial_item_nota_servico = "
                 + Item(c.nota, c.bens + 2));
        }
        EXPECT_TRUE(PaginaConfere(Imprime({c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Ten goods lines from 25 and five service lines from 39 a page; each box
// carries its own amount.
TEST_F(VirandaTest, TheTwoBoxes)
{
    struct Caso {
        const char* nome;
        int bens;
        int servicos;
        int paginas;
    };
    const Caso casos[] = {
        {"10 goods and 5 services on one page", 10, 5, 1},
        {"11 goods", 11, 0, 2},
        {"services only, 12", 0, 12, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, c.bens, c.servicos);
        const std::string dump = Imprime({kVinte});
        ASSERT_EQ(Paginas(dump), c.paginas);
        for (int i = 1; i <= c.bens + c.servicos; ++i)
            EXPECT_EQ(Ocorrencias(dump, "Corte bovino no " + std::to_string(i) + " "), 1) << i;
        if (c.bens > 0) {
            EXPECT_TRUE(Comeca(Desde(dump, 1, 25, 8), "Corte bovino no 1 ")) << Linha(dump, 1, 25);
        }
        if (c.bens >= 10) {
            EXPECT_TRUE(Comeca(Desde(dump, 1, 34, 8), "Corte bovino no 10 ")) << Linha(dump, 1, 34);
        }
        if (c.servicos > 0) {
            EXPECT_TRUE(Comeca(Desde(dump, 1, 39, 8), "Corte bovino no " + std::to_string(c.bens + 1) + " "))
                << Linha(dump, 1, 39);
            EXPECT_TRUE(Comeca(Desde(dump, 1, 43, 8), "Corte bovino no " + std::to_string(c.bens + 5) + " "))
                << Linha(dump, 1, 43);
        }
        if (c.paginas == 1) {
            EXPECT_EQ(dump.find("TRANSPORTAR"), std::string::npos);
            EXPECT_EQ(dump.find("DE TRANSPORTE"), std::string::npos);
            EXPECT_EQ(dump.find("*****"), std::string::npos);
            continue;
        }
        // A page left: the boxes struck, the number on the stub, the time on the next header.
        EXPECT_EQ(Desde(dump, 1, 47, 2).substr(0, 10), "**********");
        EXPECT_TRUE(Comeca(Desde(dump, 1, 69, 71), "004007")) << Linha(dump, 1, 69);
        EXPECT_TRUE(std::regex_match(Desde(dump, 2, 18, 74), std::regex(R"(\d\d:\d\d:\d\d)"))) << Linha(dump, 2, 18);
        EXPECT_EQ(Desde(dump, 1, 18, 74), "") << "no time on a first page";
        EXPECT_EQ(Linha(dump, c.paginas, 47).find("*"), std::string::npos);
        if (c.bens > 10) {
            double dez = 0;
            for (int i = 1; i <= 10; ++i)
                dez += ValorItem(kVinte, i);
            EXPECT_EQ(Desde(dump, 1, 35, 28), "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", dez));
            EXPECT_EQ(Desde(dump, 2, 25, 8).substr(0, 20 + Valor(dez).size()), "DE TRANSPORTE ..... " + Valor(dez));
            EXPECT_TRUE(Comeca(Desde(dump, 2, 26, 8), "Corte bovino no 11 ")) << Linha(dump, 2, 26);
        }
        if (c.servicos > 5) {
            EXPECT_TRUE(Comeca(Desde(dump, 1, 44, 28), "A TRANSPORTAR....    ")) << Linha(dump, 1, 44);
            EXPECT_TRUE(Comeca(Desde(dump, 2, 39, 2), "DE TRANSPORTE ..... ")) << Linha(dump, 2, 39);
            EXPECT_TRUE(Comeca(Desde(dump, 2, 40, 8), "Corte bovino no 6 ")) << Linha(dump, 2, 40);
            EXPECT_EQ(Desde(dump, 1, 42, 70), "******");
        }
    }
}

// Goods descriptions: 27 characters a line, then pieces of 32 to character
// 219; services in passes of 27, the second piece of a pass in capitals.
TEST_F(VirandaTest, DescriptionPieces)
{
    struct Caso {
        const char* nome;
        int tamanho;
        bool servico;
        int linhas;                // lines the description takes
    };
    const Caso casos[] = {
        {"goods of 27", 27, false, 1},
        {"goods of 28", 28, false, 2},
        {"goods of 220: cut after 219", 220, false, 7},
        {"service of 28: two passes of one line", 28, true, 2},
        {"service of 29: one pass of two lines", 29, true, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TearDown();
        SetUp();
        Itens(kVinte, c.servico ? 0 : 2, c.servico ? 2 : 0);
        // Letters in order, so that each piece shows where it was cut.
        Descricao(kVinte, 1, "substr(repeat('abcdefghijklmnopqrstuvwxyz', 10), 1, " + std::to_string(c.tamanho) + ")");
        const std::string dump = Imprime({kVinte});
        const int primeira = c.servico ? 39 : 25;
        const std::string abc = std::string("abcdefghijklmnopqrstuvwxyz") + "abcdefghijklmnopqrstuvwxyz";
        // Characters 24 on of the goods' first line are under the item's columns.
        EXPECT_EQ(Desde(dump, 1, primeira, 8).substr(0, c.servico ? 27 : 23), abc.substr(0, c.servico ? 27 : 23));
        // The next row follows the description's last line.
        EXPECT_TRUE(Comeca(Desde(dump, 1, primeira + c.linhas, 8), "Corte bovino no 2 "))
            << Linha(dump, 1, primeira + c.linhas);
        if (c.tamanho == 28) {
            EXPECT_EQ(Desde(dump, 1, primeira + 1, 8), "b");
        }
        if (c.tamanho == 29) {
            EXPECT_EQ(Desde(dump, 1, primeira + 1, 8), "bc");
        }
        if (c.tamanho == 220) {
            EXPECT_EQ(Desde(dump, 1, 26, 8).substr(0, 32), (abc + abc).substr(27, 32));
            // Characters 188 to 219: the 220th is not written.
            const std::string todo = std::string(Scalar("select repeat('abcdefghijklmnopqrstuvwxyz', 10)"));
            EXPECT_EQ(rtl::Trim(Desde(dump, 1, 31, 8).substr(0, 40)), todo.substr(187, 32));
        }
    }
}

// A description piece that does not fit goes to the next page and counts
// there: that page still holds the brought-forward line and nine lines
// (26 to 34), its carried amount on 35.
TEST_F(VirandaTest, APieceCarriedOverCountsOnItsNewPage)
{
    Itens(kVinte, 20, 0);
    Descricao(kVinte, 10, "'Corte bovino nº 10 ' || repeat('x', 20)");
    const std::string dump = Imprime({kVinte});
    ASSERT_EQ(Paginas(dump), 3);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 34, 8), "Corte bovino no 10 ")) << Linha(dump, 1, 34);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 35, 28), "A TRANSPORTAR....    ")) << Linha(dump, 1, 35);
    EXPECT_EQ(Desde(dump, 2, 26, 8), std::string(12, 'x')) << Linha(dump, 2, 26);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 34, 8), "Corte bovino no 18 ")) << Linha(dump, 2, 34);
    double dezoito = 0;
    for (int i = 1; i <= 18; ++i)
        dezoito += ValorItem(kVinte, i);
    EXPECT_EQ(Desde(dump, 2, 35, 28), "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", dezoito));
    EXPECT_TRUE(Comeca(Desde(dump, 3, 26, 8), "Corte bovino no 19 ")) << Linha(dump, 3, 26);
    EXPECT_TRUE(Comeca(Desde(dump, 3, 27, 8), "Corte bovino no 20 ")) << Linha(dump, 3, 27);
}

// A service box full inside a description: the carried amount below its
// last piece, the rest on the next page; the withheld tax of each service
// with the running total, on a line of its own not counted.
TEST_F(VirandaTest, ServicesOverThePageAndTheWithheldTax)
{
    Itens(kVinte, 0, 6);
    Descricao(kVinte, 5, "rpad('Desossa e porcionamento', 60, 'x')");
    Exec("update zepra_mat.item_nota_servico set irrf = 1.5 where sequencial_item_nota_servico in ("
         + Item(kVinte, 1) + ", " + Item(kVinte, 2) + ")");
    const std::string dump = Imprime({kVinte});
    ASSERT_EQ(Paginas(dump), 2);
    const double um = ValorItem(kVinte, 1) * 1.5 / 100;
    const double dois = um + ValorItem(kVinte, 2) * 1.5 / 100;
    EXPECT_EQ(rtl::Trim(Desde(dump, 1, 40, 8)), "Imposto de Renda Retido na Fonte " + Valor(um));
    EXPECT_EQ(rtl::Trim(Desde(dump, 1, 42, 8)).substr(0, 33 + Valor(dois).size()),
              "Imposto de Renda Retido na Fonte " + Valor(dois));
    // Services 1 and 2 with their tax lines, 3 and 4, then the first piece of the fifth.
    EXPECT_TRUE(Comeca(Desde(dump, 1, 45, 8), "Desossa e porcionamento")) << Linha(dump, 1, 45);
    double carregado = 0;
    for (int i = 1; i <= 5; ++i)
        carregado += ValorItem(kVinte, i);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 46, 28), "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", carregado)))
        << Linha(dump, 1, 46);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 39, 2), "DE TRANSPORTE ..... " + Valor(carregado))) << Linha(dump, 2, 39);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 40, 8), "xxxxxxxxxxxxxxxxxxxxxxxxxxx")) << Linha(dump, 2, 40);
    EXPECT_EQ(Desde(dump, 2, 41, 8), "xxxxxx") << Linha(dump, 2, 41);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 42, 8), "Corte bovino no 6 ")) << Linha(dump, 2, 42);
}

// Two documents in one run: the second starts from nothing carried.
TEST_F(VirandaTest, ASecondDocumentStartsAtZero)
{
    Itens(kVinte, 11, 0);
    Itens(kVinteUm, 11, 0);
    const std::string dump = Imprime({kVinte, kVinteUm});
    ASSERT_EQ(Paginas(dump), 4);
    EXPECT_EQ(Linha(dump, 3, 25).find("DE TRANSPORTE"), std::string::npos) << Linha(dump, 3, 25);
    EXPECT_TRUE(Comeca(Desde(dump, 3, 25, 8), "Corte bovino no 1 ")) << Linha(dump, 3, 25);
    EXPECT_EQ(Desde(dump, 1, 35, 28), Desde(dump, 3, 35, 28)) << "the same ten items carried";
    EXPECT_EQ(Linha(dump, 3, 18).find("HH:MM:SS"), std::string::npos) << "a first page";
}

// From line 59: a public body's kept-back ICMS and the additional
// observation; other sales the reduced bases, the rate as the system's
// database writes it, or the additional observation when there is neither
// a reduced base nor a registered product; then the ICMS notes below.
TEST_F(VirandaTest, Observations)
{
    const std::string adicional = "Produto sob inspeção; manter entre 0 e 4 graus.";
    // A public body: the ICMS it keeps back, each item's part rounded before dividing.
    Exec("update zepra_ven.categoria_pedido set venda_orgao_publico = 1 where sequencial_categoria_pedido = 10");
    std::string dump = Imprime({kFardel});
    const double icms = std::stod(Scalar("select sum(round(valor_total * icms) / 100) from zepra_mat.item_nota_servico"
                                         " where sequencial_nota_saida = " + std::to_string(kFardel)));
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 59)), "Valor do ICMS descontado R$ " + rtl::FormatFloat("#,###,##0.00", icms));
    EXPECT_TRUE(Comeca(Desde(dump, 1, 60, 2), adicional.substr(0, 20))) << Linha(dump, 1, 60);
    // The additional observation's second piece on 61, the ICMS note below it.
    EXPECT_NE(Linha(dump, 1, 61).find("1234."), std::string::npos) << Linha(dump, 1, 61);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 62, 2), "Redução da base")) << Linha(dump, 1, 62);

    // Reduced bases at 12 and 7,5.
    TearDown();
    SetUp();
    Exec("update zepra_mat.item_nota_servico set reducao_base_icms = 33.33 where sequencial_nota_saida = "
         + std::to_string(kFardel) + ";"
         "update zepra_ven.item_grupo_icms set percentual_reducao = 33.33 where id_item_grupo_icms = 1;"
         "update zepra_fis.tributacao_saida set aliquota = 7.50 where id_tributacao_saida = 310001");
    dump = Imprime({kFardel});
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 59)), "Base Calc.Reduzida7,5%.R$      800,00") << Linha(dump, 1, 59);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 60, 2), "Base Calc.Reduzida12%.R$")) << Linha(dump, 1, 60);
    EXPECT_EQ(dump.find(adicional.substr(0, 20)), std::string::npos) << "a reduced base: no additional observation";
    EXPECT_TRUE(Comeca(Desde(dump, 1, 61, 2), "Redução da base")) << Linha(dump, 1, 61);

    // Neither a reduced base nor a registered product: the additional observation.
    TearDown();
    SetUp();
    Exec("update zepra_mat.item_nota_servico set codigo_produto = codigo_produto + 1000 where sequencial_nota_saida = "
         + std::to_string(kFardel));
    dump = Imprime({kFardel});
    Exec("update zepra_mat.item_nota_servico set codigo_produto = codigo_produto - 1000 where sequencial_nota_saida = "
         + std::to_string(kFardel));
    EXPECT_TRUE(Comeca(Desde(dump, 1, 59, 2), adicional.substr(0, 20))) << Linha(dump, 1, 59);
}

// The header's tax id and registration by the customer's kind, the nature of
// operation, the carrier's number, and the right-align rules.
TEST_F(VirandaTest, FieldRules)
{
    struct Cliente {
        int nota;
        const char* documento;
        const char* inscricao;
    };
    for (const Cliente& c : {Cliente{kFardel, "12.345.678/0001-95", "110.042.490.114"},
                             Cliente{kFardelSeis, "123.456.789-09", "0012345670081"},
                             Cliente{kLostara, "00.000.000/0000-00", "ISENTO"}}) {
        SCOPED_TRACE(c.nota);
        TearDown();
        SetUp();
        const std::string dump = Imprime({c.nota});
        EXPECT_TRUE(Comeca(Desde(dump, 1, 14, 53), c.documento)) << Linha(dump, 1, 14);
        EXPECT_TRUE(Comeca(Desde(dump, 1, 18, 53), c.inscricao)) << Linha(dump, 1, 18);
    }
    struct Natureza {
        const char* codigo;
        const char* impresso;
    };
    for (const Natureza& n : {Natureza{"5101", "5.101"}, Natureza{"5", "5."}, Natureza{"null", "."}}) {
        SCOPED_TRACE(n.codigo);
        TearDown();
        SetUp();
        Exec(std::string("update zepra_mat.nota_saida set codigo_natureza_operacao = ") + n.codigo
             + " where sequencial_nota_saida = " + std::to_string(kDoze));
        const std::string dump = Imprime({kDoze});
        // Over the nature's description, as the form places it.
        EXPECT_TRUE(Comeca(Desde(dump, 1, 11, 28), n.impresso)) << Linha(dump, 1, 11);
    }
    struct Transportadora {
        const char* cgc;
        const char* impresso;
    };
    for (const Transportadora& t : {Transportadora{"98765432000110", "98.765.432/0001-10"},
                                    Transportadora{".", "."}, Transportadora{"", ""},
                                    Transportadora{"ISENTO", "ISENTO"}}) {
        SCOPED_TRACE(t.cgc);
        TearDown();
        SetUp();
        Exec(std::string("update zepra_ven.transportadora set cgc = '") + t.cgc + "' where sequencial_transportadora = 81");
        const std::string dump = Imprime({kFardel});
        EXPECT_EQ(Desde(dump, 1, 52, 65), t.impresso) << Linha(dump, 1, 52);
    }
    // Right-aligned without trimming, and with.
    EXPECT_EQ(CompletaEsquerda("1,00 ", 8), "   1,00 ");
    EXPECT_EQ(PreencheEsquerda("1,00 ", 8), "   1,00");
    EXPECT_EQ(CompletaEsquerda("123.456,00", 9), "123.456,00");
}

// The set-up dialog decides: the preview left on shows every document with
// its print button disabled and records nothing, and the instance still
// previews; printing records the documents not yet printed (their titles,
// the counter), an 'I' one prints unchanged; a cancel writes nothing.
TEST_F(VirandaTest, ThePreviewDecidesTheRecord)
{
    const std::string fardel = std::to_string(kFardel);
    Exec("update zepra_mat.nota_saida set uf = 'MG' where sequencial_nota_saida = " + fardel);
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    janelas->setupAnswer->preview = true;
    const Estado impressa = EstadoDe(kImpressa);
    Imprime({kImpressa, kFardel});
    ASSERT_EQ(janelas->previews.size(), 1u);
    EXPECT_EQ(janelas->previewButtons.back(), printgrid::Desabilitado);
    EXPECT_TRUE(form->PrintGrid.OpcoesPreview.Preview);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 83);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "");
    EXPECT_EQ(EstadoDe(kFardel).titulos, "000000-1,000000-2,000000-3,000000-4,000000-5");
    EXPECT_EQ(Contador(4), "3999");

    TearDown();
    SetUp();
    Imprime({kImpressa, kFardel});
    EXPECT_EQ(form->PrintGrid.OpcoesPreview.BotaoImprimir, printgrid::Ativo);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(EstadoDe(kFardel).titulos, "4001-1,4001-2,4001-3,4001-4,4001-5");
    EXPECT_EQ(Contador(4), "4001");
    EXPECT_EQ(Scalar("select uf from zepra_mat.nota_saida where sequencial_nota_saida = " + fardel), "MG");
    EXPECT_EQ(EstadoDe(kImpressa).situacao, "I");
    EXPECT_EQ(EstadoDe(kImpressa).titulos, impressa.titulos);

    TearDown();
    SetUp();
    janelas->setupAnswer.reset();
    EXPECT_THROW(Imprime({kFardel}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(EstadoDe(kFardel).situacao, "");
    Exec("update zepra_mat.nota_saida set uf = null where sequencial_nota_saida = " + fardel);
}

// The record's commit is the shared connection's: what the host had
// pending on it is committed with the documents.
TEST_F(VirandaTest, TheRecordCommitsWhatTheConnectionHolds)
{
    db::TDatabase* banco = db::TDatabase::FindByAlias("Data_Base");
    ASSERT_NE(banco, nullptr);
    banco->StartTransaction();
    db::TQuery pendente("Data_Base");
    pendente.SQL.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA SET OBSERVACOES = 'pendente' WHERE SEQUENCIAL_NOTA_SAIDA = "
                     + std::to_string(kLostara));
    pendente.ExecSQL();
    Imprime({kFardel});
    EXPECT_FALSE(banco->InTransaction());
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(Scalar("select observacoes from zepra_mat.nota_saida where sequencial_nota_saida = "
                     + std::to_string(kLostara)),
              "pendente");
    Exec("update zepra_mat.nota_saida set observacoes = null where sequencial_nota_saida = " + std::to_string(kLostara));
}

// A database error in the second document: the first goes out recorded, the
// job is closed and the error reaches the caller; the next run opens its
// job. An empty selection opens and closes the job with nothing recorded.
TEST_F(VirandaTest, AFailingSecondDocument)
{
    // The second document's title cannot take its number: its record fails.
    Exec("update zepra_fin.titulo_receber set numero_titulo = '-' || repeat('x', 29)"
         " where sequencial_titulo_receber = 3000000 + " + std::to_string(kQuinze) + " * 20 + 1");
    EXPECT_ANY_THROW(Imprime({kDoze, kQuinze}));
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_NE(Impresso().find("001061"), std::string::npos) << "the first document's pages went out";
    EXPECT_EQ(Impresso().find("001071"), std::string::npos) << "nothing of the second";
    EXPECT_EQ(EstadoDe(kDoze).situacao, "I");
    EXPECT_EQ(EstadoDe(kQuinze).situacao, "");
    EXPECT_EQ(Contador(1), "1061");

    TearDown();
    SetUp();
    EXPECT_NE(Imprime({kQuinze}).find("001071"), std::string::npos);
    EXPECT_EQ(EstadoDe(kQuinze).situacao, "I");

    TearDown();
    SetUp();
    EXPECT_NO_THROW(Imprime({}));
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Contador(1), "999");
}

class OrlanthTest : public VirandaTest {
protected:
    std::string Imprime(const std::vector<int>& notas) { return AvulsaTest::Imprime(impressao_nota_avulsa_orlanth, notas); }
    // Three ICMS notes for the tax situation of the 20-item document.
    static void TresNotas()
    {
        Exec("insert into zepra_ven.item_grupo_icms (id_item_grupo_icms, codigo_grupo_icms, sequencial_categoria_pedido,"
             " regiao, codigo_situacao_tributaria, observacao, regime_ricms_decreto_49113)"
             " select 900 + n, 1, 10, 1, '041', 'Nota ' || n || ' ' || repeat('z', 130), 0"
             " from generate_series(1, 3) n");
    }
};

TEST_F(OrlanthTest, GoldenPages)
{
    struct Caso {
        const char* golden;
        int nota;
        int bens;       // -1: the fixture's items, all goods
        int servicos;
    };
    const Caso casos[] = {
        // A 120-character description, CIF freight, body and additional observations, five installments.
        {"orlanth/empresa_4.txt", kFardel, -1, 0},
        // Eleven goods, three ICMS notes and seven services, one with income tax withheld: two pages.
        {"orlanth/duas_paginas.txt", kVinte, 11, 7},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        if (c.bens >= 0) {
            TresNotas();
            Itens(c.nota, c.bens, c.servicos);
            Exec("update zepra_mat.item_nota_servico set irrf = 1.5 where sequencial_item_nota_servico = "
                 + Item(c.nota, c.bens + 2));
        }
        EXPECT_TRUE(PaginaConfere(Imprime({c.nota}), c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Eight goods and three notes take lines 31 to 41 without a break: the
// note rows write nothing and do not count; their texts follow the boxes
// in pieces of 145.
TEST_F(OrlanthTest, EachNoteTakesALineOfTheGoodsBox)
{
    TresNotas();
    Itens(kVinte, 8, 0);
    const std::string dump = Imprime({kVinte});
    ASSERT_EQ(Paginas(dump), 1);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 31, 11), "Corte bovino no 1 ")) << Linha(dump, 1, 31);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 38, 11), "Corte bovino no 8 ")) << Linha(dump, 1, 38);
    for (int l = 39; l <= 41; ++l)
        EXPECT_EQ(Linha(dump, 1, l), "") << l;
    // The notes of 137 characters, one a line from 42.
    for (int l = 42; l <= 44; ++l)
        EXPECT_EQ(Desde(dump, 1, l, 1).substr(0, 5), "Nota ") << l;
    EXPECT_EQ(Ocorrencias(dump, "Nota "), 3);
    EXPECT_EQ(dump.find("TRANSPORTAR"), std::string::npos);
}

// A continued document: line 90 on every page, the time at 20/152, the
// goods again from 31 after the brought-forward line, the services from 45.
TEST_F(OrlanthTest, AContinuedDocument)
{
    Exec("update zepra_fin.cliente set nome_fantazia = 'CARNES TRÊS CORAÇÕES' where codigo_cliente = 501");
    Itens(kVinte, 11, 6);
    const std::string dump = Imprime({kVinte});
    Exec("update zepra_fin.cliente set nome_fantazia = null where codigo_cliente = 501");
    ASSERT_EQ(Paginas(dump), 2);
    for (int p = 1; p <= 2; ++p) {
        EXPECT_TRUE(Comeca(Desde(dump, p, 90, 80), "CARNES TRÊS CORAÇÕES")) << Linha(dump, p, 90);
        EXPECT_TRUE(Comeca(Desde(dump, p, 90, 132), "DMR4E21")) << Linha(dump, p, 90);
        EXPECT_EQ(Desde(dump, p, 90, 151), "004007") << Linha(dump, p, 90);
    }
    EXPECT_TRUE(std::regex_match(Desde(dump, 2, 20, 152), std::regex(R"(\d\d:\d\d:\d\d)"))) << Linha(dump, 2, 20);
    EXPECT_EQ(Desde(dump, 1, 60, 3), "**********" + std::string(27, ' ') + "**********" + std::string(27, ' ')
                                         + "**********" + std::string(28, ' ') + "**********" + std::string(20, ' ')
                                         + "**********");
    EXPECT_TRUE(Comeca(Desde(dump, 1, 41, 28), "A TRANSPORTAR....    ")) << Linha(dump, 1, 41);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 31, 8), "DE TRANSPORTE ..... ")) << Linha(dump, 2, 31);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 32, 11), "Corte bovino no 11 ")) << Linha(dump, 2, 32);
    EXPECT_TRUE(Comeca(Desde(dump, 1, 45, 8), "Corte bovino no 12 ")) << Linha(dump, 1, 45);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 45, 2), "DE TRANSPORTE ..... ")) << Linha(dump, 2, 45);
    EXPECT_TRUE(Comeca(Desde(dump, 2, 46, 8), "Corte bovino no 17 ")) << Linha(dump, 2, 46);
    EXPECT_EQ(Linha(dump, 1, 42).find("******"), std::string::npos) << "no marks in the services' totals";
}

// The additional observation: 60 characters on 82 and 60 on 83, the rest dropped.
TEST_F(OrlanthTest, TheAdditionalObservation)
{
    Exec("update zepra_mat.nota_saida set observacoes_adicionais = rpad('Observação adicional', 130, '0123456789')"
         " where sequencial_nota_saida = " + std::to_string(kDoze));
    const std::string dump = Imprime({kDoze});
    Exec("update zepra_mat.nota_saida set observacoes_adicionais = null where sequencial_nota_saida = "
         + std::to_string(kDoze));
    const std::string texto = Scalar("select rpad('Observação adicional', 130, '0123456789')");
    const std::u32string todo = rtl::Utf8Decode(texto);
    const int ultima = Paginas(dump);
    EXPECT_EQ(Desde(dump, ultima, 82, 26), rtl::Utf8Encode(todo.substr(0, 60)));
    EXPECT_EQ(Desde(dump, ultima, 83, 26), rtl::Utf8Encode(todo.substr(60, 60)));
    EXPECT_EQ(Linha(dump, ultima, 84), "");
}

// The print dialog refused: no job, nothing written. The preview left on in
// the set-up: nothing recorded, the print button active; printing records.
TEST_F(OrlanthTest, TheDialogAndThePreview)
{
    respostas.reset();
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    respostas->Answer(ui::mrCancel);
    EXPECT_EQ(Imprime({kDoze}), "");
    EXPECT_TRUE(janelas->setupsShown.empty());
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");

    TearDown();
    SetUp();
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    janelas->setupAnswer->preview = true;
    Imprime({kDoze});
    ASSERT_EQ(janelas->previews.size(), 1u);
    EXPECT_EQ(janelas->previewButtons.back(), printgrid::Ativo);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 96);
    EXPECT_EQ(EstadoDe(kDoze).situacao, "");

    TearDown();
    SetUp();
    Imprime({kDoze});
    EXPECT_EQ(EstadoDe(kDoze).situacao, "I");
    EXPECT_EQ(EstadoDe(kDoze).titulos, "1061-1");
}

TEST(AvulsaLarguras, TheOrlanthTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_orlanth(175))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

TEST(AvulsaLarguras, TheVirandaTablesStayOnTheirPage)
{
    for (const auto& o : nota_avulsa::larguras::impressao_nota_avulsa_viranda(83))
        ADD_FAILURE() << o.block << " #" << o.index << " to column " << o.lastColumn;
}

} // namespace
} // namespace avulsatest
