// The run's own routines: the billing type, the header rules, the sheets the
// carry-forward break gives, and the two text-slicing routines on a job.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/component/PrintDialogs.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "tests/print/component/Answerer.h"

namespace {

using namespace nota_saida;

TEST(NotaSaidaRotinas, TipoFaturamento)
{
    struct Caso {
        const char* nome;
        const char* especie;
        const char* categoria;
        int tipo;
    };
    const Caso casos[] = {
        {"NS of category 99", "NS", "99", 4},
        {"NA of category 150", "NA", "150", 5},
        {"NS of another category", "NS", "150", 3},
        {"NA of another category", "NA", "99", 3},
        {"compared as texts, exactly", "ns", "99", 3},
        {"a category written otherwise", "NS", "99.0", 3},
        {"anything else", "NF", "10", 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TipoFaturamento(c.especie, c.categoria), c.tipo);
    }
}

TEST(NotaSaidaRotinas, HeaderRules)
{
    struct Caso {
        const char* nome;
        std::string obtido;
        std::string esperado;
    };
    const Caso casos[] = {
        {"company tax number", DocumentoCliente("J", "12345678000195"), "12.345.678/0001-95"},
        {"person tax number", DocumentoCliente("F", "12345678909"), "123.456.789-09"},
        {"any other kind is a person", DocumentoCliente("", "12345678909"), "123.456.789-09"},
        {"cut from the text as stored", DocumentoCliente("J", "123456"), "12.345.6/-"},
        {"abroad", DocumentoCliente("E", ""), "00.000.000/0000-00"},
        {"sliced company number", DocumentoFatiado("J", "12345678000195"), "12.345.678/0001-95"},
        {"sliced, any other kind a person", DocumentoFatiado("E", "12345678909"), "123.456.789-09"},
        {"sliced, an empty number prints nothing", DocumentoFatiado("E", ""), ""},
        {"sliced, a number without digits as stored", DocumentoFatiado("J", "ISENTO"), "ISENTO"},
        {"registration", InscricaoCliente("J", "110.042.490.114"), "110.042.490.114"},
        {"registration abroad", InscricaoCliente("E", "123"), "ISENTO"},
        {"operation code", CodigoNatureza("5101"), "5.101"},
        {"operation code trimmed", CodigoNatureza("  6102 "), "6.102"},
        {"operation code with a decimal", CodigoNatureza("5405.1"), "5.405.1"},
        {"sheet of a continued invoice", TextoFolha(1, 3, true), "Folha 01 / 03 - Continua..."},
        {"last sheet", TextoFolha(12, 12, false), "Folha 12 / 12"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.obtido, c.esperado);
    }
}

TEST(NotaSaidaRotinas, SheetsOfTheCarryForwardBreak)
{
    struct Caso {
        const char* nome;
        int porFolha;
        int linhas;
        double total;   // of every row
        int folhas;
        int limite = 0;           // the row count past which sheets break (0: N)
        bool antes = false;       // the break before the row that no longer fits
    };
    const Caso casos[] = {
        {"exactly N rows: one sheet", 14, 14, 10, 1},
        {"N + 1 rows: two sheets", 14, 15, 10, 2},
        {"2N - 1 rows fill two sheets: a third carries the totals", 14, 27, 10, 3},
        {"2N rows", 14, 28, 10, 3},
        {"N + (N - 1) * 2 rows", 14, 40, 10, 4},
        {"no row", 14, 0, 10, 1},
        {"Quintaro's 13", 13, 13, 10, 1},
        {"Quintaro's 14", 13, 14, 10, 2},
        {"Sorbel's 16", 15, 16, 10, 2},
        // Nothing was carried, so the next sheets keep all N rows.
        {"zero totals bring nothing forward", 14, 27, 0, 2},
        {"zero totals, a full second sheet", 14, 28, 0, 3},
        // The return forms: 14 rows break when more than 13 are counted.
        {"a return's 13 rows", 14, 13, 10, 1, 13},
        {"a return's 14 rows: a last sheet with the totals only", 14, 14, 10, 2, 13},
        {"a return's 27 rows", 14, 27, 10, 3, 13},
        // Broken before the row: 17, then 16 after the brought-forward line.
        {"17 before the row", 17, 17, 10, 1, 0, true},
        {"18 before the row", 17, 18, 10, 2, 0, true},
        {"34 before the row: 17, 16 and 1", 17, 34, 10, 3, 0, true},
        {"33 before the row", 17, 33, 10, 2, 0, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const RegraTransporte regra{.linhasPorFolha = c.porFolha, .linhaInicial = 19, .limiteLinhas = c.limite,
                                    .quebraAntesDaLinha = c.antes};
        EXPECT_EQ(ContaFolhas(regra, c.linhas, std::vector<double>(std::size_t(c.linhas), c.total)), c.folhas);
    }
}

// The one-routine step between two lines: after a full sheet of two lines
// the line goes back to the restart line 10, then on to 11 unless the form
// moves it itself, and the amount comes forward on that line when there is
// one (above 0, or not 0 where the form says so).
TEST(NotaSaidaRotinas, TheOneRoutineBreakStep)
{
    struct Caso {
        const char* nome;
        bool passo;
        bool trazNaoNulo;
        double total;            // of each line
        int linhaAposPrimeira;   // the line after the first step (no break)
        int linhaAposQuebra;     // after the step that breaks
    };
    const Caso casos[] = {
        {"an amount: brought forward on 11, the line goes on at 12", true, false, 5, 12, 12},
        {"no amount: nothing brought forward", true, false, 0, 12, 11},
        {"a negative amount is not brought forward", true, false, -5, 12, 11},
        {"unless the form brings any amount but 0", true, true, -5, 12, 12},
        {"the form moves the line itself", false, false, 5, 11, 11},
        {"the form moves it, nothing to bring", false, false, 0, 11, 10},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        RegraTransporte regra{.linhasPorFolha = 2, .linhaInicial = 10};
        regra.passo = c.passo;
        regra.trazNaoNulo = c.trazNaoNulo;
        Transporte t(regra, 5);
        t.Linha = 11;
        int quebras = 0;
        const auto quebra = [&](int) { ++quebras; };
        t.ContaLinhas(1);
        t.Soma(c.total);
        t.BreakInvoicePage(nullptr, quebra);
        EXPECT_EQ(t.Linha, c.linhaAposPrimeira);
        EXPECT_EQ(quebras, 0);
        t.ContaLinhas(1);
        t.Soma(c.total);
        t.BreakInvoicePage(nullptr, quebra);
        EXPECT_EQ(quebras, 1);
        EXPECT_EQ(t.Folha(), 1);
        EXPECT_EQ(t.Linha, c.linhaAposQuebra);
    }
}

TEST(NotaSaidaRotinas, NumbersOfTheSixDigitForms)
{
    struct Caso {
        double proxima;
        double usada;
        const char* impressa;
    };
    const Caso casos[] = {
        {123, 123, "123"},
        {999999, 999999, "999999"},
        {1000000, 1000001, "000001"},
        {2000000, 2000001, "000001"},
        {2000001, 2000001, "000001"},
        {1234567, 1234567, "234567"},
        {10000000, 10000001, "000001"},
        {12000000, 12000001, "000001"},
        // Six digits are the form's own: only a longer number skips.
        {100000, 100000, "100000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.proxima);
        EXPECT_EQ(SemSeisZeros(c.proxima), c.usada);
        EXPECT_EQ(SeisDigitos(SemSeisZeros(c.proxima)), c.impressa);
    }
}

TEST(NotaSaidaRotinas, TheHostsKeyList)
{
    EXPECT_EQ(LeListaNotas("7001,7002,7003"), (std::vector<double>{7001, 7002, 7003}));
    EXPECT_EQ(LeListaNotas(" 7001 , 7002"), (std::vector<double>{7001, 7002}));
    EXPECT_EQ(LeListaNotas("123456789012345"), (std::vector<double>{123456789012345.0}));
    EXPECT_TRUE(LeListaNotas("").empty());
    EXPECT_TRUE(LeListaNotas("  ").empty());
    const char* recusadas[] = {"7001,x", "1,,2", "7001,", "7001) OR (1 = 1", "7001;delete", "-1", "1.5", "1e3",
                               "0x10", "1234567890123456"};
    for (const char* lista : recusadas) {
        SCOPED_TRACE(lista);
        EXPECT_THROW(LeListaNotas(lista), rtl::EConvertError);
    }
}

class NotaSaidaTexto : public ::testing::Test {
protected:
    void SetUp() override
    {
        printgrid::GaranteAplicacaoQt();
        grid.TamanhoQteLinhas = 20;
        grid.TamanhoQteColunas = 166;
        ASSERT_TRUE(grid.Abrir());
    }
    void TearDown() override { grid.Fechar(); }

    // The texts placed on a line, trailing blanks cut.
    std::string Linha(int linha) const
    {
        for (const printgrid::LinhaResolvida& l : grid.DocumentoAtual().paginas[0].Resolve())
            if (l.numero == linha) {
                std::u32string texto;
                for (const printgrid::Trecho& t : l.trechos)
                    texto += std::u32string(std::size_t(t.coluna - 1) - texto.size(), U' ') + t.texto;
                while (!texto.empty() && texto.back() == U' ')
                    texto.pop_back();
                return rtl::Utf8Encode(texto);
            }
        return "";
    }

    Answerer janelas;
    TPrintGrid grid;
};

TEST_F(NotaSaidaTexto, ImprimeTextoPorLinhaCutsAtCarriageReturns)
{
    int linha = 3;
    ImprimeTextoPorLinha(grid, "Câmara fria\r\nDoca 3\r\nConferência às 8h", linha, 3);
    EXPECT_EQ(linha, 5) << "left on the last piece's line";
    EXPECT_EQ(Linha(3), "  Camara fria");
    EXPECT_EQ(Linha(4), "  Doca 3");
    EXPECT_EQ(Linha(5), "  Conferencia as 8h");

    linha = 8;
    ImprimeTextoPorLinha(grid, "Uma linha só", linha, 2);
    EXPECT_EQ(linha, 8) << "one line, the counter unchanged";
    EXPECT_EQ(Linha(8), " Uma linha so");

    // A line feed before the carriage return still counts in its position.
    linha = 10;
    ImprimeTextoPorLinha(grid, "ab\n\rcd", linha, 1);
    EXPECT_EQ(Linha(10), "ab c") << "the piece takes as many characters as the position said";
    EXPECT_EQ(Linha(11), "d");

    // Lostara's pieces end before the carriage return's position.
    linha = 13;
    ImprimeTextoPorLinha(grid, "ab\n\rcd", linha, 1, true);
    EXPECT_EQ(Linha(13), "ab");
    EXPECT_EQ(Linha(14), "d");
    linha = 16;
    ImprimeTextoPorLinha(grid, "Doca 3\r\nConferência", linha, 1, true);
    EXPECT_EQ(Linha(16), "Doca 3");
    EXPECT_EQ(Linha(17), "Conferencia");
}

TEST_F(NotaSaidaTexto, ImprimeTextoFatiadoPrintsUpToThreeSlices)
{
    const Fatias harvel{{1, 143, 2}, {144, 286, 2}, {287, 429, 2}};
    std::string texto;
    for (int i = 0; i < 300; ++i)
        texto += char('a' + i % 26);
    int linha = 2;
    ImprimeTextoFatiado(grid, texto, linha, harvel);
    EXPECT_EQ(linha, 5);
    EXPECT_EQ(Linha(2), " " + texto.substr(0, 143));
    EXPECT_EQ(Linha(3), " " + texto.substr(143, 143));
    EXPECT_EQ(Linha(4), " " + texto.substr(286, 14));

    // Lines joined first; an empty text prints nothing.
    linha = 10;
    ImprimeTextoFatiado(grid, "  Observação  \r\n  do pedido ", linha, {{1, 150, 3}, {151, 295, 3}, {296, 445, 6}});
    EXPECT_EQ(linha, 11);
    EXPECT_EQ(Linha(10), "  Observação do pedido");
    linha = 15;
    ImprimeTextoFatiado(grid, "", linha, harvel);
    EXPECT_EQ(linha, 15);

    // Beyond the third slice nothing prints; the last slice has a column of its own.
    std::string longo(500, 'x');
    linha = 16;
    ImprimeTextoFatiado(grid, longo, linha, {{1, 150, 3}, {151, 295, 3}, {296, 445, 6}});
    EXPECT_EQ(linha, 19);
    EXPECT_EQ(Linha(18), "     " + std::string(150, 'x'));
}

} // namespace
