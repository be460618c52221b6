// The full-page certificates with three observation pieces (Alvorin,
// Kestrune, Harvel) and the narrow one of Viranda: fixture invoices printed
// onto the page dump and compared whole with their golden pages, from an
// exactly full form to one item more, and observations at the edges of
// their pieces; then the rules a page does not show at a glance.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Completos.h"
#include "frame/Rotinas.h"

namespace certtest {
namespace {

struct Membro {
    const char* nome;
    Rotina rotina;
    int linhasPorForm;
    int largura;        // characters of an observation piece
};

const std::vector<Membro>& Membros()
{
    static const std::vector<Membro> membros = {
        {"impressao_certificado_sanitario_alvorin", impressao_certificado_sanitario_alvorin, 12, 126},
        {"impressao_certificado_sanitario_kestrune", impressao_certificado_sanitario_kestrune, 12, 126},
        {"impressao_certificado_sanitario_harvel", impressao_certificado_sanitario_harvel, 10, 126},
        {"impressao_certificado_sanitario_viranda", impressao_certificado_sanitario_viranda, 10, 86},
    };
    return membros;
}

struct Caso {
    std::string golden;
    Rotina rotina;
    int nota;             // 0: no item rows (on an invoice with products)
    std::string memo;
};

// A failing case names its golden page.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

std::vector<Caso> Casos()
{
    const std::string memo = "Carga inspecionada, lacrada e mantida a -18 graus.";
    std::vector<Caso> casos;
    for (const Membro& m : Membros()) {
        const std::string n = m.nome;
        const int h = m.linhasPorForm;
        casos.push_back({n + ".curta", m.rotina, kCurta, memo});
        casos.push_back({n + ".cheia_sem_observacao", m.rotina, NotaComItens(h), ""});
        casos.push_back({n + ".cheia", m.rotina, NotaComItens(h), memo});
        casos.push_back({n + ".cheia_mais_uma", m.rotina, NotaComItens(h + 1), memo});
        // The separator takes the last line; the pieces go to the next form.
        casos.push_back({n + ".quase_cheia_tres_pecas", m.rotina, NotaComItens(h - 1), TextoDe(3 * m.largura)});
        casos.push_back({n + ".sem_itens", m.rotina, 0, TextoDe(3 * m.largura)});
        for (int tamanho : {1, m.largura, m.largura + 1, 2 * m.largura + 1, 3 * m.largura + 1})
            casos.push_back({n + ".observacao_" + std::to_string(tamanho), m.rotina, kCurta, TextoDe(tamanho)});
    }
    return casos;
}

class FormularioGolden : public CompletoTest, public ::testing::WithParamInterface<Caso> {};

TEST_P(FormularioGolden, PrintsItsGoldenPages)
{
    const Caso& c = GetParam();
    form->Memo1->SetText(c.memo);
    // The host compares Viranda's rows with the invoice's own customer.
    form->PrimeiroConsignatario = "Distribuidora de Carnes Três Corações do Sul Ltda";
    form->PrimeiroDestino = "Ribeirão Preto - SP";
    const std::string dump = c.nota ? ImprimeNota(c.rotina, c.nota) : ImprimeSemItens(c.rotina, kCurta);
    EXPECT_TRUE(PaginaCompletaConfere(dump, c.golden));
    EXPECT_TRUE(respostas->Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Formularios, FormularioGolden, ::testing::ValuesIn(Casos()),
                         golden::NomeDoCaso());

using FormularioTest = CompletoTest;

// The observation pieces, read back off the page: every character of up to
// three pieces prints, one character as well as the one that opens a piece;
// beyond three pieces nothing.
TEST_F(FormularioTest, EveryCharacterOfUpToThreePiecesPrints)
{
    for (const Membro& m : Membros()) {
        NovoForm();
        const bool viranda = m.largura == 86;
        const int primeira = viranda ? 16 : m.linhasPorForm == 12 ? 15 : 18;   // after 3 items and the separator
        const int coluna = viranda ? 4 : m.linhasPorForm == 12 ? 9 : 6;
        const int w = m.largura;
        for (int n : {1, 2, w - 1, w, w + 1, 2 * w, 2 * w + 1, 2 * w + 2, 3 * w, 3 * w + 1, 4 * w}) {
            SCOPED_TRACE(std::string(m.nome) + ", " + std::to_string(n) + " characters");
            const std::string texto = TextoDe(n);
            form->Memo1->SetText(texto);
            const PecasLidas lidas = LePecas(ImprimeNota(m.rotina, kCurta), primeira, coluna, w);
            EXPECT_EQ(lidas.linhas, std::min(3, (n + w - 1) / w));
            EXPECT_EQ(lidas.texto, rtl::Copy(texto, 1, 3 * w));
        }
    }
}

TEST_F(FormularioTest, LineBreaksCountAsCharactersAndPrintAsBlanks)
{
    form->Memo1->SetText(TextoDe(60) + "\n" + TextoDe(70));
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_alvorin, kCurta);
    // 60 + CR LF + 64 characters make the first piece.
    EXPECT_EQ(Linha(dump, 1, 15).substr(8), TextoDe(60) + "  " + TextoDe(64));
    EXPECT_EQ(Linha(dump, 1, 16).substr(8), rtl::Copy(TextoDe(70), 65, 6));
}

TEST_F(FormularioTest, AMemoOfBlankLinesStillBreaksAFullForm)
{
    form->Memo1->SetText("   \n   ");
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_alvorin, NotaComItens(12));
    ASSERT_EQ(Paginas(dump), 2);
    EXPECT_EQ(Coluna(dump, 1, 22, "CONTINUA..."), 124);
    for (int linha = 11; linha <= 22; ++linha)
        EXPECT_EQ(Linha(dump, 2, linha), "") << "no separator and no piece on line " << linha;
    EXPECT_EQ(Coluna(dump, 2, 24, "0,000"), 86) << "a footer with zero totals";
}

// Quessara's goods leave in the name of company 3, shipped by Alvorin; the
// certificate and the guide of Alvorin and the certificate of Pimaro.
TEST_F(FormularioTest, QuessaraPrintsCompany3AsSenderAndAlvorinAsShipper)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int linhaRemetente, colunaRemetente, linhaEmbarcador, colunaEmbarcador;
    };
    const std::vector<Caso> casos = {
        {"Alvorin certificate", impressao_certificado_sanitario_alvorin, 26, 86, 28, 86},
        {"Pimaro certificate", impressao_certificado_sanitario_pimaro, 26, 86, 28, 86},
        {"Alvorin guide", impressao_guia_transito_alvorin, 29, 84, 32, 86},
    };
    const std::vector<LinhaItem> quessara = {{.descricao = "CARNE BOVINA", .peso = 10, .quantidade = 1,
                                          .remetente = "QUESSARA"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        quarion::test::Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social) "
                            "values (3, 'Frigorífico Quessara São Bento S.A.')");
        std::string dump = ImprimeLinhas(c.rotina, quessara);
        EXPECT_EQ(Coluna(dump, 1, c.linhaRemetente, "Frigorífico Quessara São Bento S.A."), c.colunaRemetente);
        EXPECT_EQ(Coluna(dump, 1, c.linhaEmbarcador, "FRIGORIFICO ALVORIN LTDA"), c.colunaEmbarcador);

        quarion::test::Exec("delete from zepra_fis.empresa where codigo_empresa = 3");
        dump = ImprimeLinhas(c.rotina, quessara);
        EXPECT_EQ(Coluna(dump, 1, c.linhaRemetente, "QUESSARA"), 0) << "company 3 is not there: no sender";
        EXPECT_EQ(Coluna(dump, 1, c.linhaEmbarcador, "FRIGORIFICO ALVORIN LTDA"), c.colunaEmbarcador);

        // Any other sender is the row's own, "quessara" in small letters too.
        std::vector<LinhaItem> outro = quessara;
        outro[0].remetente = "quessara";
        dump = ImprimeLinhas(c.rotina, outro);
        EXPECT_EQ(Coluna(dump, 1, c.linhaRemetente, "quessara"), c.colunaRemetente);
        EXPECT_EQ(Coluna(dump, 1, c.linhaEmbarcador, "quessara"), c.colunaEmbarcador);
    }
}

TEST_F(FormularioTest, SeveralConsigneesAndDestinationsPrintDiversosAtBothPlaces)
{
    struct Caso {
        const char* nome;
        std::string consignatario2, destino2;
        bool diversos;
    };
    const std::vector<Caso> casos = {
        {"both differ", "Açougue Boa Esperança Ltda", "Uberlândia - MG", true},
        {"same destination", "Açougue Boa Esperança Ltda", "Ribeirão Preto - SP", false},
        {"same consignee", "Distribuidora de Carnes Três Corações do Sul Ltda", "Uberlândia - MG", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        std::vector<LinhaItem> linhas(2);
        linhas[0].descricao = "ACÉM";
        linhas[1].descricao = "MÚSCULO";
        linhas[1].consignatario = c.consignatario2;
        linhas[1].destino = c.destino2;
        const std::string dump = ImprimeLinhas(impressao_certificado_sanitario_alvorin, linhas);
        EXPECT_EQ(form->Diversos, c.diversos);
        EXPECT_EQ(form->PrimeiroConsignatario, linhas[0].consignatario) << "the layout stores the first row's";
        EXPECT_EQ(form->PrimeiroDestino, linhas[0].destino);
        EXPECT_EQ(Coluna(dump, 1, 27, c.diversos ? "DIVERSOS" : linhas[0].consignatario), 86);
        EXPECT_EQ(Coluna(dump, 1, 29, c.diversos ? "DIVERSOS" : c.destino2), 86) << "the last row's destination";
    }
}

TEST_F(FormularioTest, ASingleRowNeverPrintsDiversos)
{
    form->PrimeiroConsignatario = "outro";
    form->PrimeiroDestino = "outro";
    const std::string dump = ImprimeLinhas(impressao_certificado_sanitario_kestrune,
                                           {{.descricao = "ACÉM", .peso = 1, .quantidade = 1}});
    EXPECT_FALSE(form->Diversos);
    EXPECT_EQ(dump.find("DIVERSOS"), std::string::npos);
}

// Viranda compares against what the host left in the form.
TEST_F(FormularioTest, VirandaKeepsTheHostsFirstConsigneeAndDestination)
{
    form->PrimeiroConsignatario = "Açougue do Porto";
    form->PrimeiroDestino = "Santos - SP";
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_viranda, kCurta);
    EXPECT_EQ(form->PrimeiroConsignatario, "Açougue do Porto");
    EXPECT_TRUE(form->Diversos) << "both differ from the host's values";
    EXPECT_EQ(Coluna(dump, 1, 26, "DIVERSOS"), 56);
    EXPECT_EQ(Coluna(dump, 1, 29, "DIVERSOS"), 53);
}

// Harvel's brand is on the forms closed during the items, before the
// separator or before the first piece, and on no other.
TEST_F(FormularioTest, HarvelPrintsTheBrandOnlyOnTheFootersThatCloseEarly)
{
    struct Caso {
        const char* nome;
        int itens;
        int memo;
        std::vector<bool> marcaPorPagina;
    };
    const std::vector<Caso> casos = {
        {"one form", 3, 50, {false}},
        {"closed by an item", 11, 0, {true, false}},
        {"closed before the separator", 10, 50, {true, false}},
        {"closed before the first piece", 9, 50, {true, false}},
        {"closed before the second piece", 8, 200, {false, false}},
        {"closed before the third piece", 7, 300, {false, false}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        form->Memo1->SetText(TextoDe(c.memo));
        const std::string dump = ImprimeNota(impressao_certificado_sanitario_harvel, NotaComItens(c.itens));
        ASSERT_EQ(Paginas(dump), int(c.marcaPorPagina.size()));
        for (std::size_t p = 0; p < c.marcaPorPagina.size(); ++p)
            EXPECT_EQ(Coluna(dump, int(p) + 1, 27, "AÇÃO"), c.marcaPorPagina[p] ? 35 : 0) << "page " << p + 1;
    }
}

TEST_F(FormularioTest, VirandaSetsItsNarrowPageAndPrintsAt10Cpi)
{
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_viranda, kCurta);
    EXPECT_EQ(form->PrintGrid1.TamanhoQteLinhas, 44);
    EXPECT_EQ(form->PrintGrid1.TamanhoQteColunas, 94);
    EXPECT_EQ(form->PrintGrid1.FonteTamanhoPadrao, printgrid::S10cpp);
    EXPECT_EQ(dump.rfind("PrintGrid page dump: 44 lines x 94 columns, 6 lines per inch, default style 16 (10cpi)", 0),
              0u)
        << dump.substr(0, 100);
}

TEST_F(FormularioTest, VirandaCutsTheDescriptionAndTheShippingPoint)
{
    const std::string descricao = "CARNE BOVINA CONGELADA SEM OSSO - CORTE DIANTEIRO ESPECIAL";
    std::vector<LinhaItem> linhas = {{.descricao = descricao, .peso = 1, .quantidade = 1}};
    const std::string dump = ImprimeLinhas(impressao_certificado_sanitario_viranda, linhas);
    EXPECT_EQ(Linha(dump, 1, 12).substr(3, 51), rtl::Copy(descricao, 1, 50) + " ");
    // 21 characters of the shipping point; the day lands on its last two,
    // one character per column whatever the pitch.
    const std::string local = Linha(dump, 1, 34);
    EXPECT_EQ(Coluna(dump, 1, 34, "São José do Rio Pre07"), 47);
    EXPECT_EQ(rtl::Copy(local, 68, 3), "   ") << "no more of it";
}

TEST_F(FormularioTest, AZeroSealTimeLeavesItsPlaceEmptyOnVirandaAndPrintsMidnightElsewhere)
{
    form->AdrockDateTimeEdit3->setTime(QTime(0, 0));
    std::string dump = ImprimeNota(impressao_certificado_sanitario_viranda, kCurta);
    EXPECT_EQ(Linha(dump, 1, 30), "");
    dump = ImprimeNota(impressao_certificado_sanitario_alvorin, kCurta);
    EXPECT_EQ(Coluna(dump, 1, 30, "00:00:00"), 30);
}

} // namespace
} // namespace certtest
