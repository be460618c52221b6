// The Dunmere family's return forms: a golden page per form, the company
// hand-overs, the set-up dialog, the item limit counted before the return is
// written, the referenced invoices each form has room for, the continued
// sheets of the branch forms and the record on the return's own state.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_ImpressaoNotaDevolucaoDresk.h"
#include "print/returns/U_ImpressaoNotaDevolucaoLostara.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Colvane.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Continuo.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Fardel.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Kelbrin.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Tessaly.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Dunmere_Vornhem.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

using namespace nota_devolucao;
using quarion::test::Exec;

class DunmereTest : public DevolucaoTest {
protected:
    void SetUp() override
    {
        DevolucaoTest::SetUp();
        janelas->setupAnswer = printgrid::EscolhaSetup{};
    }
    // The call, its silent abort caught; whether it ended in one.
    bool Aborta(Rotina rotina, const std::vector<int>& devolucoes, int apontada = 0)
    {
        try {
            Imprime(rotina, devolucoes, apontada);
        } catch (const rtl::EAbort&) {
            return true;
        }
        return false;
    }
    std::string Observacoes(int devolucao, const std::string& texto)
    {
        Exec("update zepra_mat.nota_entrada set observacoes = '" + texto + "' where sequencial_nota_entrada = "
             + std::to_string(60000 + devolucao));
        return texto;
    }
};

// "XX" at (linha, coluna) of the first sheet: which form printed.
bool Marca(const std::string& dump, int linha, int coluna)
{
    const std::string l = Linha(dump, 1, linha);
    return l.size() >= std::size_t(coluna + 1) && l.substr(std::size_t(coluna - 1), 2) == "XX";
}

struct Forma {
    const char* nome;
    int linha, coluna;   // its entry mark
};
const Forma kFormaFardel{"fardel", 3, 100}, kFormaKelrbin{"kelrbin", 2, 85}, kFormaDunmere{"dunmere", 6, 116},
    kFormaTessaly{"tessaly", 3, 112}, kFormaVornhem{"vornhem", 2, 115};

TEST_F(DunmereTest, EachFormPrintsItsGoldenPage)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        const char* golden;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_dunmere, kUmaFolha, "dunmere/dunmere.txt"},
        {impressao_nota_devolucao_dunmere_fardel, kFardel, "dunmere/fardel.txt"},
        {impressao_nota_devolucao_dunmere_kelrbin, kUmaFolha, "dunmere/kelrbin.txt"},
        {ImpressaoNotaDevolucaoLostara, kUmaFolha, "dunmere/lostara.txt"},
        {impressao_nota_devolucao_colvane, kUmaFolha, "dunmere/colvane.txt"},
        {ImpressaoNotaDevolucaoDresk, kDozeNotas, "dunmere/dresk.txt"},
        {impressao_nota_devolucao_dunmere_tessaly, kTrinta, "dunmere/tessaly_trinta.txt"},
        // The carried total on line 52 written over the struck tax boxes.
        {impressao_nota_devolucao_dunmere_vornhem, kTrinta, "dunmere/vornhem_trinta.txt"},
        {impressao_nota_devolucao_dunmere_tessaly, kTessaly, "dunmere/tessaly_desconto.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        SetUp();
        EXPECT_TRUE(PaginaConfere(Imprime(c.rotina, {c.devolucao}), c.golden));
    }
}

TEST_F(DunmereTest, CompaniesFourAndFiveGoToFardelAndKelrbin)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        Forma forma;
        bool aborta;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_dunmere, kFardel, kFormaFardel, true},
        {impressao_nota_devolucao_dunmere, kKelrbin, kFormaKelrbin, true},
        {impressao_nota_devolucao_dunmere, kTessaly, kFormaDunmere, false},
        {impressao_nota_devolucao_dunmere_tessaly, kFardel, kFormaFardel, true},
        {impressao_nota_devolucao_dunmere_tessaly, kKelrbin, kFormaKelrbin, true},
        {impressao_nota_devolucao_dunmere_tessaly, kTessaly, kFormaTessaly, false},
        {impressao_nota_devolucao_dunmere_vornhem, kFardel, kFormaFardel, true},
        {impressao_nota_devolucao_dunmere_vornhem, kKelrbin, kFormaKelrbin, true},
        {impressao_nota_devolucao_dunmere_vornhem, kUmaFolha, kFormaVornhem, false},
        // The continuous-form entry chooses and returns normally.
        {impressao_nota_devolucao_dunmere_continuo, kFardel, kFormaFardel, false},
        {impressao_nota_devolucao_dunmere_continuo, kTessaly, kFormaKelrbin, false},
        {impressao_nota_devolucao_dunmere_continuo, kUmaFolha, kFormaKelrbin, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.devolucao) + " " + c.forma.nome);
        SetUp();
        // Standing on the case's return, with another selected: the whole selection goes over.
        EXPECT_EQ(Aborta(c.rotina, {c.devolucao, kTreze}, c.devolucao), c.aborta);
        const std::string dump = Impresso();
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_TRUE(Marca(dump, c.forma.linha, c.forma.coluna)) << Linha(dump, 1, c.forma.linha);
        EXPECT_EQ(Registro(kTreze), "I/5113");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        EXPECT_TRUE(respostas->Shown().empty());
    }
}

// A pre-query that fails says so and goes on as company 0.
TEST_F(DunmereTest, AFailedPreQueryWarnsAndGoesOnAsCompanyZero)
{
    struct Caso {
        Rotina rotina;
        Forma forma;
    };
    const Caso casos[] = {
        {[](TF_Devolucao_Nota_Saida* f, TPrintGrid* g) {
             f->Q_Devolucao.Close();
             impressao_nota_devolucao_dunmere_tessaly(f, g);
         }, kFormaTessaly},
        {[](TF_Devolucao_Nota_Saida* f, TPrintGrid* g) {
             f->Q_Devolucao.Close();
             impressao_nota_devolucao_dunmere_vornhem(f, g);
         }, kFormaVornhem},
        {[](TF_Devolucao_Nota_Saida* f, TPrintGrid* g) {
             f->Q_Devolucao.Close();
             impressao_nota_devolucao_dunmere_continuo(f, g);
         }, kFormaKelrbin},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.forma.nome);
        SetUp();
        EXPECT_FALSE(Aborta(c.rotina, {kFardel}));
        ASSERT_EQ(respostas->Shown().size(), 1u);
        const ui::ShownDialog& aviso = respostas->Shown().front();
        EXPECT_EQ(aviso.caption, ".:: Advertência ::.");
        EXPECT_EQ(aviso.text, "Nota Fiscal não encontrada para impressão.");
        EXPECT_EQ(aviso.icon, ui::mtWarning);
        EXPECT_TRUE(Marca(Impresso(), c.forma.linha, c.forma.coluna));
    }
}

TEST_F(DunmereTest, ACancelledSetUpPrintsAndRecordsNothing)
{
    // Another workstation holds the tables of the property and header queries.
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; lock table zepra_fin.cliente, zepra_coop.propriedade_rural in access exclusive mode");
    Exec(Conexao(), "set lock_timeout = '200ms'");
    for (Rotina rotina : {impressao_nota_devolucao_dunmere, ImpressaoNotaDevolucaoLostara,
                          impressao_nota_devolucao_dunmere_tessaly, impressao_nota_devolucao_dunmere_vornhem}) {
        SetUp();
        janelas->setupAnswer.reset();
        // Neither query runs: a silent abort, not the lock's time-out.
        EXPECT_TRUE(Aborta(rotina, {kUmaFolha}));
        EXPECT_EQ(Impresso(), "");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        EXPECT_EQ(int(janelas->setupsShown.size()), 1);
        EXPECT_TRUE(respostas->Shown().empty());
        EXPECT_TRUE(janelas->errorBoxes.empty());
        EXPECT_EQ(Registro(kUmaFolha), "/");
    }
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
}

// Only Lostara switches the spooler on; the others leave it as the host set it.
TEST_F(DunmereTest, OnlyLostaraTouchesTheSpooler)
{
    for (Rotina rotina : {impressao_nota_devolucao_dunmere, ImpressaoNotaDevolucaoLostara,
                          impressao_nota_devolucao_dunmere_tessaly}) {
        SetUp();
        grid->UsaGerenciadorImpr = false;
        Imprime(rotina, {kUmaFolha});
        // As the set-up dialog is offered it.
        ASSERT_EQ(janelas->setupsShown.size(), 1u);
        EXPECT_EQ(janelas->setupsShown.front().usaGerenciador, rotina == ImpressaoNotaDevolucaoLostara);
    }
}

// A return that fails leaves nothing of itself: the job is closed, the ones
// before it go out recorded, the error reaches the host.
TEST_F(DunmereTest, AnErrorClosesTheBranchFormsJob)
{
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; select 1 from zepra_ven.devolucao_cliente where id_devolucao_cliente = "
                    + std::to_string(kTreze) + " for update");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_dunmere_vornhem, {kUmaFolha, kTreze, kCatorze}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Paginas(Impresso()), 1);
    EXPECT_EQ(Registro(kUmaFolha), "I/5101");
    EXPECT_EQ(Registro(kTreze), "/");
    EXPECT_EQ(Registro(kCatorze), "/");
}

// Rows and observation pieces count; over the limit the return stops before
// anything of it is written, the ones before it go out recorded.
TEST_F(DunmereTest, TheItemLimitCountsRowsAndObservationPieces)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        int observacao;   // characters of remarks; -1: the fixture's
        bool imprime;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_dunmere, kTamberly18, -1, true},    // 18 rows, 141 + 59
        {impressao_nota_devolucao_dunmere, kTamberly18, 283, false},  // 18 rows, three pieces
        {impressao_nota_devolucao_dunmere, kDezenove, -1, false},     // 19 rows, two pieces
        {impressao_nota_devolucao_colvane, kTamberly18, 266, true},   // 133 a piece
        {impressao_nota_devolucao_colvane, kTamberly18, 267, false},
        {ImpressaoNotaDevolucaoLostara, kTreze, -1, true},
        {ImpressaoNotaDevolucaoLostara, kCatorze, -1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.devolucao) + " " + std::to_string(c.observacao));
        SetUp();
        if (c.observacao >= 0)
            Observacoes(c.devolucao, std::string(std::size_t(c.observacao), 'x'));
        EXPECT_EQ(Aborta(c.rotina, {kUmaFolha, c.devolucao}), !c.imprime);
        EXPECT_EQ(Paginas(Impresso()), c.imprime ? 2 : 1);
        EXPECT_EQ(Registro(kUmaFolha), "I/5101");
        EXPECT_EQ(Registro(c.devolucao) == "/", !c.imprime);
        if (c.imprime) {
            EXPECT_TRUE(respostas->Shown().empty());
            continue;
        }
        ASSERT_EQ(respostas->Shown().size(), 1u);
        EXPECT_EQ(respostas->Shown().front().text, "A nota possui mais itens que o permitido!");
        EXPECT_EQ(respostas->Shown().front().icon, ui::mtInformation);
        EXPECT_EQ(Contador(1), "5101");
    }

    // 18 rows on lines 33 to 50, the empty line, the two pieces on 52 and 53.
    const std::string dump = Imprime(impressao_nota_devolucao_dunmere, {kTamberly18});
    EXPECT_NE(Linha(dump, 1, 50), "");
    EXPECT_EQ(Linha(dump, 1, 51), "");
    EXPECT_EQ(Linha(dump, 1, 52).substr(10, 20), "Produto devolvido po");
    EXPECT_EQ(Linha(dump, 1, 53), std::string(10, ' ') + std::string(59, '.'));
}

TEST_F(DunmereTest, TheObservationGoesInPiecesOfTheFormsWidth)
{
    for (int tamanho : {141, 142}) {
        SCOPED_TRACE(tamanho);
        SetUp();
        const std::string texto = Observacoes(kTreze, std::string(std::size_t(tamanho - 1), 'a') + "z");
        const std::string dump = Imprime(impressao_nota_devolucao_dunmere, {kTreze});
        // 13 rows on lines 33 to 45, the empty line, then the pieces at column 11.
        EXPECT_EQ(Linha(dump, 1, 46), "");
        EXPECT_EQ(Linha(dump, 1, 47), std::string(10, ' ') + texto.substr(0, 141));
        EXPECT_EQ(Linha(dump, 1, 48), tamanho == 141 ? "" : std::string(10, ' ') + "z");
    }
}

TEST_F(DunmereTest, TheReferencedInvoicesFillTheFormsBox)
{
    struct Caso {
        Rotina rotina;
        int titulo, coluna;   // the heading's line and column
        int notas;            // invoices printed, one a line below it
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_dunmere, 72, 2, 6},
        {impressao_nota_devolucao_dunmere_kelrbin, 51, 5, 9},
        {ImpressaoNotaDevolucaoDresk, 74, 12, 11},
        {impressao_nota_devolucao_dunmere_tessaly, 68, 3, 9},
        {impressao_nota_devolucao_dunmere_vornhem, 64, 3, 12},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.titulo);
        SetUp();
        const std::string dump = Imprime(c.rotina, {kDozeNotas});
        const std::string recuo(std::size_t(c.coluna - 1), ' ');
        EXPECT_EQ(Linha(dump, 1, c.titulo), recuo + "ENTRADA DEVOLUCAO REFERENTE A:");
        EXPECT_EQ(Linha(dump, 1, c.titulo + 1).substr(0, recuo.size() + 22), recuo + "NOTA FISCAL Nro. 81012");
        EXPECT_EQ(Linha(dump, 1, c.titulo + c.notas).substr(0, recuo.size() + 16), recuo + "NOTA FISCAL Nro.");
        const std::string seguinte = Linha(dump, 1, c.titulo + c.notas + 1);
        EXPECT_EQ(seguinte.find("NOTA FISCAL"), std::string::npos) << seguinte;
    }
    EXPECT_EQ(Imprime(ImpressaoNotaDevolucaoLostara, {kDozeNotas}).find("ENTRADA DEVOLUCAO"), std::string::npos);
}

TEST_F(DunmereTest, TheSubstitutionBoxesAndFardelsFootList)
{
    struct Caso {
        Rotina rotina;
        int linha, base, valor;   // the boxes' line and columns
        std::string texto;        // in both boxes
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_dunmere, 56, 85, 115, "123,45|14,81"},
        {impressao_nota_devolucao_dunmere_fardel, 43, 75, 101, "123,45|14,81"},
        {impressao_nota_devolucao_dunmere_tessaly, 53, 80, 110, "123,45|14,81"},
        {impressao_nota_devolucao_dunmere_vornhem, 52, 85, 115, "123,45|14,81"},
        {impressao_nota_devolucao_dunmere_kelrbin, 39, 75, 101, "0,00|0,00"},
        {ImpressaoNotaDevolucaoLostara, 41, 85, 115, "0,00|0,00"},
        {impressao_nota_devolucao_colvane, 57, 83, 111, "0,00|0,00"},
        {ImpressaoNotaDevolucaoDresk, 58, 83, 111, "0,00|0,00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        SetUp();
        const std::string l = Linha(Imprime(c.rotina, {kUmaFolha}), 1, c.linha);
        const std::size_t barra = c.texto.find('|');
        EXPECT_EQ(l.substr(std::size_t(c.base - 1), barra), c.texto.substr(0, barra)) << l;
        EXPECT_EQ(l.substr(std::size_t(c.valor - 1), c.texto.size() - barra - 1), c.texto.substr(barra + 1)) << l;
    }

    // Two products and a discount of value 0: the list from line 72, the
    // discount's line empty; the discount's text alone in the item area.
    const std::string dump = Imprime(impressao_nota_devolucao_dunmere_fardel, {kFardel});
    EXPECT_EQ(Linha(dump, 1, 72).substr(0, 15), "            701");
    EXPECT_EQ(Linha(dump, 1, 73).substr(0, 15), "            702");
    EXPECT_EQ(Linha(dump, 1, 74), "");
    EXPECT_EQ(Linha(dump, 1, 24), std::string(15, ' ') + "DESCONTO PROMOCIONAL.....:  10.00%");
    EXPECT_EQ(Linha(dump, 1, 66).substr(117), "003401");
}

// The return's own state decides: one printed or cancelled prints again and
// is not recorded; an entry invoice cancelled does not stop the record.
TEST_F(DunmereTest, TheRecordFollowsTheReturnsOwnState)
{
    for (Rotina rotina : {impressao_nota_devolucao_dunmere, impressao_nota_devolucao_dunmere_tessaly}) {
        SetUp();
        Imprime(rotina, {kUmaFolha, kImpressa, kCancelada, kQuintaroImpressa});
        EXPECT_EQ(Paginas(Impresso()), 4);
        EXPECT_EQ(Registro(kUmaFolha), "I/5101");
        EXPECT_EQ(Registro(kImpressa), "I/");
        EXPECT_EQ(Registro(kCancelada), "I/5901");
        EXPECT_EQ(Registro(kQuintaroImpressa), "I/");
        EXPECT_EQ(Contador(1), "5901");
        EXPECT_EQ(Contador(9), "100");
    }
}

TEST_F(DunmereTest, TheStatementsCarryTheirMarkers)
{
    Imprime(impressao_nota_devolucao_dunmere_kelrbin, {kUmaFolha});
    std::string preparados = Preparados();
    for (const char* texto : {"select /*PRG#7920*/ nvl(endereco,'0')", "SELECT /*PRG#7920*/ NS.NOTA_SAIDA",
                              "SELECT /*PRG#7920*/ DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,",
                              "SELECT /*PRG#7920*/ DCI.ID_DEVOLUCAO_CLIENTE_ITEM,", "ORDER BY 11, 1"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;

    SetUp();
    Imprime(impressao_nota_devolucao_dunmere_tessaly, {kUmaFolha});
    preparados = Preparados();
    for (const char* texto : {"SELECT /*PRG #7956*/ NS.CODIGO_EMPRESA", "select nvl(endereco,'0')",
                              "SELECT /*PRG #7956*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO",
                              "SELECT /*PRG #7956*/ DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,",
                              "SELECT I.*,        COUNT(1) Over() QTD_ITENS   FROM(",
                              "SELECT /*PRG #7956*/ DCI.ID_DEVOLUCAO_CLIENTE_ITEM,",
                              ") I  ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
}

// 24 rows a sheet (Vornhem 25): the row that does not fit is carried to the
// next sheet after the brought-forward total; the boxes of the sheet left
// are struck, the real totals on the last sheet only.
TEST_F(DunmereTest, TheBranchFormsCarryTheirRowsOver)
{
    struct Caso {
        Rotina rotina;
        int devolucao;
        int transporta;        // the carried line on sheet 1; 0: one sheet
        int trazido;           // the brought-forward line on sheet 2
        int ultimaLinha;       // the last row's or piece's line on the last sheet
        int linhaTotais, colunaRisco;
    };
    const Caso casos[] = {
        {impressao_nota_devolucao_dunmere_tessaly, kTrinta, 52, 28, 34, 53, 80},
        // The carried line is the struck tax boxes' line: the golden page shows how they meet.
        {impressao_nota_devolucao_dunmere_vornhem, kTrinta, 52, 27, 32, 52, 85},
        // 20 rows and 5 pieces: the 20th row opens the second sheet (24 < 25).
        {impressao_nota_devolucao_dunmere_tessaly, kVinte, 47, 28, 34, 53, 80},
        {impressao_nota_devolucao_dunmere_vornhem, kVinte, 0, 0, 51, 52, 85},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.devolucao) + " " + std::to_string(c.transporta));
        SetUp();
        const std::string dump = Imprime(c.rotina, {c.devolucao});
        const int folhas = c.transporta ? 2 : 1;
        ASSERT_EQ(Paginas(dump), folhas);
        const auto risco = [&](int folha) {
            return Linha(dump, folha, c.linhaTotais).substr(std::size_t(c.colunaRisco - 1), 8) == "********";
        };
        if (c.transporta) {
            const std::string a = Linha(dump, 1, c.transporta), de = Linha(dump, 2, c.trazido);
            EXPECT_EQ(de.substr(0, 37), "         DE TRANSPORTE....           ") << de;
            if (c.transporta != c.linhaTotais) {
                EXPECT_EQ(a.substr(0, 37), "         A TRANSPORTAR....           ") << a;
                EXPECT_EQ(a.substr(37), de.substr(37));
            }
            EXPECT_TRUE(risco(1));
            // The header again on the continued sheet.
            EXPECT_EQ(Linha(dump, 2, 9), Linha(dump, 1, 9));
        }
        EXPECT_NE(Linha(dump, folhas, c.ultimaLinha), "");
        if (c.ultimaLinha + 1 < c.linhaTotais) {
            EXPECT_EQ(Linha(dump, folhas, c.ultimaLinha + 1), "");
        }
        EXPECT_FALSE(risco(folhas));
    }
}

// Discounts sort among the products by their text; a return without rows
// keeps its observation.
TEST_F(DunmereTest, TheBranchFormsDiscountsAndAnEmptyItemArea)
{
    const std::string dump = Imprime(impressao_nota_devolucao_dunmere_tessaly, {kTessaly});
    EXPECT_EQ(Linha(dump, 1, 28).substr(9, 11), "CONTRAFILÉ");
    EXPECT_EQ(Linha(dump, 1, 29).substr(9, 33), "DESCONTO PROMOCIONAL.....:  2.50%");
    EXPECT_EQ(rtl::Trim(Linha(dump, 1, 29).substr(134)), "7,75");
    EXPECT_EQ(Linha(dump, 1, 30).substr(9, 7), "PICANHA");

    for (Rotina rotina : {impressao_nota_devolucao_dunmere_tessaly, impressao_nota_devolucao_dunmere_vornhem}) {
        SetUp();
        const bool vornhem = rotina == impressao_nota_devolucao_dunmere_vornhem;
        const std::string vazio = Imprime(rotina, {kSemItens});
        EXPECT_EQ(Paginas(vazio), 1);
        EXPECT_EQ(Linha(vazio, 1, vornhem ? 27 : 28),
                  std::string(vornhem ? 10 : 9, ' ') + "Devolução sem itens: somente a observação.");
        EXPECT_EQ(Registro(kSemItens), "I/5000");
    }
}

// A text row's further lines are counted on the sheet and may carry it over.
TEST(DunmereRamo, ATextRowsFurtherLinesBreakTheSheet)
{
    TPrintGrid grid;
    grid.TamanhoQteColunas = 60;
    grid.TamanhoQteLinhas = 88;
    auto memoria = std::make_shared<printgrid::MemoryConnector>();
    grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
    ASSERT_TRUE(grid.Abrir());
    int riscos = 0;
    nota_saida::TransporteContinuo t(grid, 27, 24, [&] { ++riscos; }, [&] { grid.Imp(1, 1, "CABECALHO"); });
    t.ReprintInvoiceHeader();
    for (int n = 0; n < 23; ++n) {
        t.Avanca();
        grid.Imp(t.Linha, 1, "ITEM");
    }
    t.Avanca();
    PrintTextLines(grid, "um\r\ndois\r\ntres", t.Linha, 8, [&] { t.Conta(); });
    grid.Fechar();
    const std::string dump = memoria->Bytes();
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(riscos, 1);
    EXPECT_EQ(Linha(dump, 1, 51), "       um");
    EXPECT_EQ(Linha(dump, 1, 52).substr(0, 26), "         A TRANSPORTAR....");
    EXPECT_EQ(Linha(dump, 2, 28).substr(0, 26), "         DE TRANSPORTE....");
    EXPECT_EQ(Linha(dump, 2, 29), "       dois");
    EXPECT_EQ(Linha(dump, 2, 30), "       tres");
    EXPECT_EQ(t.Linha, 30);
}

TEST(DunmereLayouts, EveryPlacementFitsItsPage)
{
    namespace l = nota_devolucao::larguras;
    for (auto larguras : {l::impressao_nota_devolucao_dunmere, l::impressao_nota_devolucao_dunmere_fardel,
                          l::impressao_nota_devolucao_dunmere_kelrbin, l::ImpressaoNotaDevolucaoLostara,
                          l::impressao_nota_devolucao_colvane, l::ImpressaoNotaDevolucaoDresk,
                          l::impressao_nota_devolucao_dunmere_tessaly, l::impressao_nota_devolucao_dunmere_vornhem}) {
        for (const auto& o : larguras())
            ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
    }
}

}  // namespace
}  // namespace devolucaotest
