// The return print run on the Harvel form: the print dialog, the rural
// property's address bound into the header, the customer's tax number, the
// record of each return (read from another connection), an error in the
// middle of a call, the statements' markers and the multi-line texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "DevolucaoTeste.h"
#include "platform/rtl/SysUtils.h"
#include "print/returns/U_Impressao_Nota_Devolucao.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Harvel.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Quintaro.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Sorbel.h"
#include "print/returns/U_Impressao_Nota_Devolucao_Tamberly.h"
#include "tests/support/TestDatabase.h"

namespace devolucaotest {
namespace {

using nota_devolucao::impressao_nota_devolucao_harvel;
using nota_devolucao::impressao_nota_devolucao_tamberly;
using quarion::test::Exec;

TEST_F(DevolucaoTest, ARefusedPrintDialogOpensNothingAndRecordsNothing)
{
    form->PrintDialog1.Resposta = false;
    EXPECT_EQ(Imprime(impressao_nota_devolucao_harvel, {kUmaFolha}), "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(grid->PaginaAtual(), 0);
    EXPECT_EQ(Registro(kUmaFolha), "/");
    EXPECT_EQ(Contador(1), "4999");
    EXPECT_EQ(Preparados().find("DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,"), std::string::npos);
}

// The three ways a job starts: the print dialog, the set-up dialog, neither
// (and the print dialog followed by the set-up).
TEST_F(DevolucaoTest, TheJobStartsByTheLayoutsRule)
{
    struct Caso {
        bool dialogo, setup;
        bool dialogoAceito;
        std::optional<printgrid::EscolhaSetup> setupAceito;
        bool aborta;
        int setups;           // set-up dialogs shown
        std::string registro;
    };
    const Caso casos[] = {
        {false, false, false, std::nullopt, false, 0, "I/5101"},
        {false, true, true, printgrid::EscolhaSetup{}, false, 1, "I/5101"},
        {false, true, true, std::nullopt, true, 1, "/"},
        {true, true, false, printgrid::EscolhaSetup{}, false, 0, "/"},
        {true, true, true, printgrid::EscolhaSetup{}, false, 1, "I/5101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.dialogo) + std::to_string(c.setup) + std::to_string(c.dialogoAceito));
        SetUp();
        form->PrintDialog1.Resposta = c.dialogoAceito;
        janelas->setupAnswer = c.setupAceito;
        nota_devolucao::Roteiro roteiro;
        roteiro.dialogo = c.dialogo;
        roteiro.setup = c.setup;
        roteiro.imprime = [](nota_devolucao::Devolucao& d, db::TQuery&) { d.grid.Imp(1, 1, "DEVOLUCAO"); };
        auto imprime = [&] {
            Imprime([](TF_Devolucao_Nota_Saida*, TPrintGrid*) {}, {kUmaFolha});
            nota_devolucao::ImprimeDevolucoes(*form, *grid, roteiro);
        };
        if (c.aborta)
            EXPECT_THROW(imprime(), rtl::EAbort);
        else
            EXPECT_NO_THROW(imprime());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
        EXPECT_EQ(int(janelas->setupsShown.size()), c.setups);
        EXPECT_EQ(Linha(Impresso(), 1, 1), c.registro == "/" ? "" : "DEVOLUCAO");
        EXPECT_EQ(Registro(kUmaFolha), c.registro);
    }
}

TEST_F(DevolucaoTest, AnEmptySelectionOpensAndClosesTheJob)
{
    Imprime(impressao_nota_devolucao_harvel, {}, kUmaFolha);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Linha(Impresso(), 1, 4), "");
}

// The property's values go in as values: a quote is a quote, an empty
// column prints "0", and one property serves every selected return.
TEST_F(DevolucaoTest, TheRuralPropertyReplacesTheCustomersAddress)
{
    form->PropriedadeDevolucao = kPropriedade;
    const std::string dump = Imprime(impressao_nota_devolucao_harvel, {kUmaFolha, kPessoa});
    for (int pagina : {1, 2}) {
        SCOPED_TRACE(pagina);
        const std::string l14 = Linha(dump, pagina, 14), l16 = Linha(dump, pagina, 16);
        EXPECT_EQ(l14.substr(3, 20), "Estrada O'Brien km 4");
        EXPECT_EQ(l14.substr(89, 2), "0 ");    // district
        EXPECT_EQ(l14.substr(123, 2), "0 ");   // postcode
        EXPECT_EQ(l16.substr(3, 7), "Uberaba");
        EXPECT_EQ(l16.substr(94, 3), "MG ");
        EXPECT_EQ(l16.substr(105), "PR-778.112");
    }
    EXPECT_EQ(Preparados().find("O''Brien"), std::string::npos);
    EXPECT_NE(Preparados().find(":"), std::string::npos);

    // A property that does not exist leaves the customer's address.
    SetUp();
    form->PropriedadeDevolucao = 12345;
    EXPECT_EQ(Linha(Imprime(impressao_nota_devolucao_harvel, {kUmaFolha}), 1, 14).substr(3, 18), "Rua Tiradentes 880");
}

TEST_F(DevolucaoTest, TheCustomersTaxNumberTakesTheMaskOfItsKind)
{
    struct Caso {
        int devolucao;
        std::string documento;   // at (12, 104)
        std::string linha16;     // from column 95: state and registration
    };
    const Caso casos[] = {
        {kUmaFolha, "12.345.678/0001-95", "SP         244.555.668.770"},
        {kPessoa, "123.456.789-01", "MG         0012345670081"},
        // Abroad: no number, no registration, postcode or state.
        {kExterior, "..-", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.devolucao);
        SetUp();
        const std::string dump = Imprime(impressao_nota_devolucao_harvel, {c.devolucao});
        const std::string l12 = Linha(dump, 1, 12);
        EXPECT_NE(l12.find("   " + c.documento + "   "), std::string::npos) << l12;
        const std::string l16 = Linha(dump, 1, 16);
        EXPECT_EQ(l16.size() > 94 ? l16.substr(94) : "", c.linha16);
    }
    EXPECT_EQ(nota_devolucao::DocumentoCliente("J", ""), "../-");
    EXPECT_EQ(nota_devolucao::DocumentoCliente("E", "1234"), "123.4.-");
}

// Printed or cancelled entry invoices print and are not recorded; the others
// end in state 'I' with their number, the counter at least that number.
TEST_F(DevolucaoTest, TheRecordWritesTheStateTheNumberAndTheCounter)
{
    const std::string dump = Imprime(impressao_nota_devolucao_harvel, {kUmaFolha, kImpressa, kCancelada, kAntiga});
    EXPECT_EQ(Paginas(dump), 4);
    EXPECT_EQ(Registro(kUmaFolha), "I/5101");
    EXPECT_EQ(Registro(kImpressa), "I/");
    EXPECT_EQ(Registro(kCancelada), "/");
    EXPECT_EQ(Registro(kAntiga), "I/10");
    // An older entry invoice does not move the shared counter back.
    EXPECT_EQ(Contador(1), "5101");

    // A reprint is not recorded again: its entry invoice's state decides.
    Exec("update zepra_mat.nota_saida_sequencia set sequencia_nota = 4999 where codigo_empresa = 1");
    Imprime(impressao_nota_devolucao_harvel, {kImpressa, kCancelada});
    EXPECT_EQ(Contador(1), "4999");
}

// A return that fails leaves nothing of itself: the ones before it go out
// with their records, the job is closed and the error reaches the host; the
// next call opens its job as usual.
TEST_F(DevolucaoTest, AnErrorClosesTheJobAndReachesTheHost)
{
    // Another workstation holds the second return: its record times out.
    PGconn* outra = quarion::test::Connect();
    Exec(outra, "begin; select 1 from zepra_ven.devolucao_cliente where id_devolucao_cliente = "
                    + std::to_string(kCatorze) + " for update");
    Exec(Conexao(), "set lock_timeout = '300ms'");
    EXPECT_ANY_THROW(Imprime(impressao_nota_devolucao_harvel, {kUmaFolha, kTreze, kCatorze, kVinteSete}));
    Exec(Conexao(), "set lock_timeout = 0");
    Exec(outra, "rollback");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_EQ(Paginas(Impresso()), 2);
    EXPECT_EQ(Registro(kUmaFolha), "I/5101");
    EXPECT_EQ(Registro(kTreze), "I/5113");
    EXPECT_EQ(Registro(kCatorze), "/");
    EXPECT_EQ(Registro(kVinteSete), "/");

    const std::string dump = Imprime(impressao_nota_devolucao_harvel, {kCatorze});
    EXPECT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Registro(kCatorze), "I/5114");
    EXPECT_TRUE(janelas->errorBoxes.empty());
}

TEST_F(DevolucaoTest, EachLayoutsStatementsCarryItsMarker)
{
    Imprime(impressao_nota_devolucao_harvel, {kUmaFolha});
    std::string preparados = Preparados();
    for (const char* texto : {"SELECT /*PRG#6214*/ NS.CODIGO_EMPRESA", "SELECT /*PRG#6214*/ NS.NOTA_SAIDA, NS.DATA_EMISSAO",
                              "SELECT /*PRG#6214*/ DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,",
                              "SELECT /*PRG#6214*/ DCI.ID_DEVOLUCAO_CLIENTE_ITEM,", "select nvl(endereco,'0')"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;

    SetUp();
    Imprime(impressao_nota_devolucao_tamberly, {kTamberly});
    preparados = Preparados();
    for (const char* texto : {"select /*PRG#7595*/ nvl(endereco,'0')", "SELECT /*PRG#7595*/ NS.NOTA_SAIDA",
                              "SELECT /*PRG#7595*/ DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,",
                              "SELECT /*PRG#7595*/ DCI.ID_DEVOLUCAO_CLIENTE_ITEM,"})
        EXPECT_NE(preparados.find(texto), std::string::npos) << texto;
}

// A text past the page's columns is refused and not printed: every table
// fits the 166 columns the layouts set, and the check sees one that does not.
TEST(ReturnLayouts, EveryPlacementFitsThePage)
{
    namespace l = nota_devolucao::larguras;
    for (auto larguras : {l::impressao_nota_devolucao_harvel, l::impressao_nota_devolucao_sorbel,
                          l::impressao_nota_devolucao_quintaro, l::impressao_nota_devolucao_tamberly}) {
        for (const auto& o : larguras(166))
            ADD_FAILURE() << o.block << " #" << o.index << " runs from column " << o.column << " to " << o.lastColumn;
    }
    bool ipi = false;
    for (const auto& o : l::impressao_nota_devolucao_sorbel(160))
        ipi = ipi || (o.block == "linha de produto" && o.column == 150);
    EXPECT_TRUE(ipi) << "Sorbel's IPI value at column 150 needs 14 columns";
}

TEST(PrintTextLines, EachCarriageReturnEndsALineAndIsNotPrinted)
{
    struct Caso {
        std::string texto;
        std::vector<std::string> linhas;   // from line 20
        int linhaFinal;
    };
    const Caso casos[] = {
        {"AB\r\nCD", {"AB", "CD"}, 21},
        // The carriage return is found once the line feeds are gone.
        {"ab\n\rcd", {"ab", "cd"}, 21},
        {"uma linha só", {"uma linha so"}, 20},
        {"um\rdois\r\ntrês", {"um", "dois", "tres"}, 22},
        {"fim\r\n", {"fim"}, 21},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TPrintGrid grid;
        grid.TamanhoQteColunas = 40;
        auto memoria = std::make_shared<printgrid::MemoryConnector>();
        grid.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
        ASSERT_TRUE(grid.Abrir());
        int linha = 20;
        nota_devolucao::PrintTextLines(grid, c.texto, linha, 2);
        grid.Fechar();
        EXPECT_EQ(linha, c.linhaFinal);
        for (std::size_t i = 0; i < c.linhas.size(); ++i)
            EXPECT_EQ(Linha(memoria->Bytes(), 1, 20 + int(i)), " " + c.linhas[i]);
        EXPECT_EQ(Linha(memoria->Bytes(), 1, 20 + int(c.linhas.size())), "");
    }
}

}  // namespace
}  // namespace devolucaotest
