// The multi-page certificates and transit guides: for each member and kind
// of goods, invoices of as many items as the first page takes beside the
// observation, one more, a full page and one more without observation, and
// no item rows, printed onto the page dump and compared whole with their
// golden pages; then the footer field rules as one table, and what the
// pages do not show at a glance.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Completos.h"
#include "frame/Rotinas.h"
#include "print/component/Connector.h"

namespace certtest {
namespace {

struct Variante {
    // Casos() adds a suffix to this name to form the golden page's name and also picks its
    // overflow variants by comparing this text, so a rename has to be carried to the golden pages
    // and to that list.
    std::string nome;       // routine, and the goods where they change the page
    Rotina rotina;
    // Passed on to NotaComItens to choose the goods of the invoice; for some routines it changes
    // F, H or the observation column, which is why they have two entries.
    bool comestivel;
    int primeiraLinha;      // F
    int linhasPorPagina;    // H
    // Characters of the observation that fit on one line, and also the length of the run of x on a
    // filler line.
    int largura;            // W
    // Counted from 1 and shared by the observation lines and the filler lines.
    int colunaObservacao;
};

const std::vector<Variante>& Variantes()
{
    // Built on the first call, so Casos() can use the list while the parameterized suite is being
    // set up, whatever the order in which other static objects are initialized.
    static const std::vector<Variante> variantes = {
        {"impressao_certificado_sanitario_dunmere.comestivel", impressao_certificado_sanitario_dunmere, true, 16, 18,
         120, 8},
        {"impressao_certificado_sanitario_dunmere.nao_comestivel", impressao_certificado_sanitario_dunmere, false, 19,
         14, 120, 8},
        {"impressao_certificado_sanitario_dunmere_tessaly", impressao_certificado_sanitario_dunmere_tessaly, true, 17,
         12, 120, 8},
        {"impressao_certificado_sanitario_dunmere_vornhem", impressao_certificado_sanitario_dunmere_vornhem, true, 20,
         16, 120, 8},
        {"ImpressaoCertificadoSanitarioDunmereZanthe", ImpressaoCertificadoSanitarioDunmereZanthe, true, 16, 18, 120,
         8},
        {"impressao_certificado_sanitario_celdor.comestivel", impressao_certificado_sanitario_celdor, true, 18, 16, 120,
         12},
        {"impressao_certificado_sanitario_celdor.nao_comestivel", impressao_certificado_sanitario_celdor, false, 18, 14,
         120, 8},
        {"impressao_guia_transito_tornaby", impressao_guia_transito_tornaby, true, 17, 14, 131, 1},
        {"impressao_guia_transito_dunmere.comestivel", impressao_guia_transito_dunmere, true, 17, 18, 120, 8},
        {"impressao_guia_transito_dunmere.nao_comestivel", impressao_guia_transito_dunmere, false, 17, 17, 120, 8},
        {"impressao_guia_transito_dunmere_tessaly", impressao_guia_transito_dunmere_tessaly, true, 17, 12, 120, 8},
        {"ImpressaoGuiaTransitoDunmereZanthe.comestivel", ImpressaoGuiaTransitoDunmereZanthe, true, 16, 18, 120, 8},
        {"ImpressaoGuiaTransitoDunmereZanthe.nao_comestivel", ImpressaoGuiaTransitoDunmereZanthe, false, 16, 18, 120,
         8},
        {"impressao_guia_transito_zanthe.comestivel", impressao_guia_transito_zanthe, true, 15, 12, 120, 8},
        {"impressao_guia_transito_zanthe.nao_comestivel", impressao_guia_transito_zanthe, false, 15, 12, 120, 8},
    };
    return variantes;
}

// 200 characters: two observation lines on every member.
const std::string& Observacao()
{
    // The length has to stay above 131 characters, so that Tornaby's wider line also breaks, and
    // at most 240, so that the 120-character members need no third line. The fixed k = 2 in
    // Casos() and in the page pattern test depends on it.
    static const std::string texto = "Produto inspecionado pelo S.I.F. e liberado para o consumo humano. Transporte "
                                     "em veículo frigorífico; lacres conferidos na expedição, documentação em três "
                                     "vias conforme a legislação.";
    return texto;
}

struct Caso {
    std::string golden;
    Rotina rotina;
    bool comestivel;
    int itens;              // 0: no item rows (on an invoice with products)
    // Goes into Memo1 before printing; empty means that no line of the item area is given to an
    // observation.
    std::string memo;
};

// A failing case names its golden page.
void PrintTo(const Caso& c, std::ostream* os)
{
    *os << c.golden;
}

// Derives the item counts from each variant's H instead of listing them, so a changed page
// capacity in Variantes() moves the page break cases with it.
std::vector<Caso> Casos()
{
    std::vector<Caso> casos;
    for (const Variante& v : Variantes()) {
        const int h = v.linhasPorPagina;
        // The number of lines Observacao() takes. With H = 18 the first case has 16 items, which
        // fill the item area together with the two observation lines, and the second has 17, one
        // too many for that.
        const int k = 2;
        casos.push_back({v.nome + ".capacidade_menos_observacao", v.rotina, v.comestivel, h - k, Observacao()});
        casos.push_back({v.nome + ".mais_uma", v.rotina, v.comestivel, h - k + 1, Observacao()});
        // Without an observation the whole item area is free for items, so H + 1 items put exactly
        // one on the second page.
        casos.push_back({v.nome + ".sem_observacao", v.rotina, v.comestivel, h + 1, ""});
        casos.push_back({v.nome + ".sem_itens", v.rotina, v.comestivel, 0, Observacao()});
    }
    // The last page's items reach into its observation lines: the rest of
    // the observation goes to one more page.
    for (const char* nome : {"impressao_certificado_sanitario_dunmere.comestivel", "impressao_guia_transito_tornaby",
                             "impressao_guia_transito_zanthe.nao_comestivel"}) {
        // With H = 18 this gives 33 items: 16 on the first page beside the observation and 17 on
        // the second, which leaves one line for an observation of two. A name that matches no
        // variant adds no case and raises no error, so the names above must agree with Variantes()
        // to the letter.
        for (const Variante& v : Variantes())
            if (v.nome == nome)
                casos.push_back({v.nome + ".transborda", v.rotina, v.comestivel, 2 * v.linhasPorPagina - 3,
                                 Observacao()});
    }
    // Longer than eight lines: eight on the first page, all of it at the end.
    casos.push_back({"impressao_certificado_sanitario_dunmere_tessaly.observacao_longa",
                     impressao_certificado_sanitario_dunmere_tessaly, true, 3, TextoDe(1100)});
    return casos;
}

class MultiplasGolden : public CompletoTest, public ::testing::WithParamInterface<Caso> {};

// Compares the whole dump with the golden page named by the case, and also requires that no
// message was shown to the user during printing.
TEST_P(MultiplasGolden, PrintsItsGoldenPages)
{
    const Caso& c = GetParam();
    form->Memo1->SetText(c.memo);
    // An invoice without item rows still has to contain products, because the routines that check
    // for products abort on one that has none; hence the one-item invoice behind ImprimeSemItens.
    const std::string dump = c.itens ? ImprimeNota(c.rotina, NotaComItens(c.itens, c.comestivel))
                                     : ImprimeSemItens(c.rotina, NotaComItens(1, c.comestivel));
    EXPECT_TRUE(PaginaCompletaConfere(dump, c.golden));
    EXPECT_TRUE(respostas->Shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Multiplas, MultiplasGolden, ::testing::ValuesIn(Casos()),
                         golden::NomeDoCaso());

using MultiplasTest = CompletoTest;

// The page pattern of every member, read back: the first page holds H - k
// items and the observation at the foot of its item area; the last page its
// items, filler lines down to F + H - 1 - k and the observation again.
TEST_F(MultiplasTest, TheObservationStandsOnTheFirstAndTheLastPage)
{
    for (const Variante& v : Variantes()) {
        SCOPED_TRACE(v.nome);
        // A fresh form for each variant, so that grid settings changed by one routine, such as
        // Tornaby's line count, do not reach the next.
        NovoForm();
        const int f = v.primeiraLinha, h = v.linhasPorPagina, k = 2;
        form->Memo1->SetText(Observacao());
        // With H = 18 this is 16 + 18 + 3 = 37 items: a first page shared with the observation, a
        // second of items alone and a third with three items, which leaves room for filler lines
        // even at the smallest H of 12.
        const int itens = (h - k) + h + 3;   // three pages
        const std::string dump = ImprimeNota(v.rotina, NotaComItens(itens, v.comestivel));
        ASSERT_EQ(Paginas(dump), 3);
        // At 120 characters the first piece ends in the blank before "na", so it is trimmed to
        // keep the search from depending on a trailing blank. Copy counts from 1, which is why the
        // second piece starts at largura + 1.
        const std::string peca1 = rtl::Trim(rtl::Copy(Observacao(), 1, v.largura));
        const std::string peca2 = rtl::Trim(rtl::Copy(Observacao(), v.largura + 1, v.largura));
        EXPECT_EQ(Coluna(dump, 1, f + h - k - 1, "xxx"), 0) << "no filler line on the first page";
        EXPECT_EQ(Coluna(dump, 1, f + h - k, peca1), v.colunaObservacao);
        EXPECT_EQ(Coluna(dump, 1, f + h - 1, peca2), v.colunaObservacao);
        for (int linha = f; linha < f + h; ++linha) {
            EXPECT_EQ(Coluna(dump, 2, linha, "xxx"), 0) << "page 2 is all items, line " << linha;
            EXPECT_EQ(Coluna(dump, 2, linha, "Produto inspecionado"), 0) << "line " << linha;
        }
        EXPECT_EQ(Coluna(dump, 3, f + 3, ReplicaCaractere(U'x', v.largura)), v.colunaObservacao);
        EXPECT_EQ(Coluna(dump, 3, f + h - 1 - k, ReplicaCaractere(U'x', v.largura)), v.colunaObservacao);
        EXPECT_EQ(Coluna(dump, 3, f + h - k, peca1), v.colunaObservacao);
        EXPECT_EQ(Coluna(dump, 3, f + h - 1, peca2), v.colunaObservacao);
    }
}

// The lengths sit on both sides of the points where a new line begins: 120 characters still fit on
// one line and 121 need two. The longest, 960, is exactly eight full lines.
TEST_F(MultiplasTest, TheObservationTakesOneLinePer120CharactersUpToEight)
{
    struct Caso {
        int caracteres;
        int linhas;
    };
    // Dunmere, edible: item area 16 to 33; three items.
    for (const Caso& c : {Caso{1, 1}, Caso{120, 1}, Caso{121, 2}, Caso{240, 2}, Caso{241, 3}, Caso{960, 8}}) {
        SCOPED_TRACE(std::to_string(c.caracteres) + " characters");
        const std::string texto = TextoDe(c.caracteres);
        form->Memo1->SetText(texto);
        const std::string dump = ImprimeNota(impressao_certificado_sanitario_dunmere, kCurta);
        ASSERT_EQ(Paginas(dump), 1);
        // The observation is pushed to the foot of the item area, so the fillers shrink as it
        // grows: one line leaves fillers down to 32, eight lines leave them down to 25.
        const int ultimaRiscada = 33 - c.linhas;
        EXPECT_EQ(Coluna(dump, 1, 19, ReplicaCaractere(U'x', 120)), 8);
        EXPECT_EQ(Coluna(dump, 1, ultimaRiscada, ReplicaCaractere(U'x', 120)), 8);
        std::string lido;
        // Joins the lines without their seven leading columns, since the text starts in column 8.
        // The result must equal the memo exactly, which catches a character lost or doubled where
        // one line passes to the next.
        for (int linha = ultimaRiscada + 1; linha <= 33; ++linha)
            lido += Linha(dump, 1, linha).substr(7);
        EXPECT_EQ(lido, texto);
    }
}

TEST_F(MultiplasTest, ObservationLineBreaksCountAndPrintAsBlanks)
{
    // 50 characters, CR LF and 69: 121, two lines.
    form->Memo1->SetText(TextoDe(50) + "\n" + TextoDe(69));
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_dunmere, kCurta);
    EXPECT_EQ(Linha(dump, 1, 32).substr(7), TextoDe(50) + "  " + TextoDe(68));
    EXPECT_EQ(Linha(dump, 1, 33).substr(7), rtl::Copy(TextoDe(69), 69, 1));
    EXPECT_EQ(Coluna(dump, 1, 31, ReplicaCaractere(U'x', 120)), 8);
}

// Where a footer field's rule decides what it prints.
TEST_F(MultiplasTest, FooterFieldRules)
{
    // One footer rule: the routine, the change made to a fresh form, and the text expected from a
    // given line and column of page 1.
    struct Regra {
        const char* nome;
        Rotina rotina;
        std::function<void(Form&)> ajuste;
        int linha, coluna;
        // Its length also sets how many columns are compared, so an expected blank has to be as
        // long as the text that would otherwise stand there: twelve blanks for "CAMINHÃO BAÚ",
        // eight for a time.
        std::string texto;      // what stands there (blanks: nothing)
    };
    const auto grau = [](const char* g) { return [g](Form& f) { f.edGrau1->setText(g); }; };
    const auto sif = [](const char* s) { return [s](Form& f) { f.EdtSif->setText(s); }; };
    const auto meio = [](const char* m) { return [m](Form& f) { f.edMeioTransporte->setText(m); }; };
    const auto serie = [](const char* s) { return [s](Form& f) { f.edSerie->setText(s); }; };
    const auto semLacre = [](Form& f) { f.AdrockDateTimeEdit3->setTime(QTime(0, 0)); };
    // The years at columns 143, 146 and 150 lie beyond the 142 columns of the design grid and
    // print only on a wider one. The last two rules of the table check that the same places stay
    // empty without this change.
    const auto largo = [](Form& f) { f.PrintGrid1.TamanhoQteColunas = 160; };
    const auto nada = [](Form&) {};
    const Rotina dunmere = impressao_certificado_sanitario_dunmere;
    // Similar fields follow different rules and must not be merged: a SIF of blanks falls back to
    // the row's value, while a transport of one blank prints as blank and only an empty one gives
    // ROD and the plate. Series 1 prints as 3 on some guides and as 1 on others. The place of
    // issue is right-aligned in 30 columns, so its 26 characters follow four blanks.
    const std::vector<Regra> regras = {
        {"degrees 0: none", dunmere, grau("0"), 35, 122, "         "},
        {"degrees empty: a blank and edGrau2", dunmere, grau(""), 35, 122, " GRAUS"},
        {"degrees typed", dunmere, grau("-18"), 35, 122, "-18 GRAUS"},
        {"degrees 0 on the Zanthe guide", impressao_guia_transito_zanthe, grau("0"), 27, 116, "         "},
        {"SIF blank: the row's", dunmere, sif("   "), 41, 49, "SIF - 4172"},
        {"SIF typed, untrimmed", dunmere, sif(" 99 "), 41, 49, "SIF -  99 "},
        {"SIF typed on the guides", impressao_guia_transito_tornaby, sif("123"), 40, 32, "SIF - 123"},
        {"SIF of the row only on the Zanthe guide", impressao_guia_transito_zanthe, sif("123"), 31, 40,
         "SIF - 4172"},
        {"transport typed", dunmere, nada, 43, 36, "CAMINHÃO BAÚ"},
        {"transport empty: ROD and the plate", dunmere, meio(""), 43, 36, "ROD: ABC1D23"},
        {"transport a single blank", dunmere, meio(" "), 43, 36, "            "},
        {"series 1 on the Dunmere certificate", dunmere, serie("1"), 35, 60, "1"},
        {"series 1 on the Dunmere guide", impressao_guia_transito_dunmere, serie("1"), 36, 60, "3"},
        {"series 2 on the Dunmere guide", impressao_guia_transito_dunmere, serie("2"), 36, 60, "2"},
        {"series 1 on the Tessaly guide", impressao_guia_transito_dunmere_tessaly, serie("1"), 29, 60, "3"},
        {"series 1 on the Tornaby guide", impressao_guia_transito_tornaby, serie("1"), 33, 41, "1"},
        {"series 1 on the Dunmere Zanthe guide", ImpressaoGuiaTransitoDunmereZanthe, serie("1"), 35, 60, "1"},
        {"series 1 on the Zanthe guide", impressao_guia_transito_zanthe, serie("1"), 27, 53, "3"},
        {"seal time", dunmere, nada, 45, 49, "14:30:00"},
        {"seal time zero: none", dunmere, semLacre, 45, 49, "        "},
        {"seal time zero on Vornhem", impressao_certificado_sanitario_dunmere_vornhem, semLacre, 48, 49, "XXXXXX"},
        {"seal time zero on the Zanthe guide", impressao_guia_transito_zanthe, semLacre, 33, 40, "        "},
        {"place of issue in 30", dunmere, nada, 50, 64, "    São José do Rio Preto - SP"},
        {"year in four digits", dunmere, largo, 50, 150, "2026"},
        {"year in two digits on Vornhem", impressao_certificado_sanitario_dunmere_vornhem, largo, 53, 150, "26  "},
        {"year of Celdor", impressao_certificado_sanitario_celdor, largo, 49, 146, "2026"},
        {"year of the Tornaby guide", impressao_guia_transito_tornaby, nada, 49, 123, "2026"},
        {"year of the Dunmere guide", impressao_guia_transito_dunmere, largo, 51, 150, "2026"},
        {"year of the Zanthe guide", impressao_guia_transito_zanthe, largo, 40, 143, "26"},
        {"year beyond the design grid", dunmere, nada, 50, 150, "    "},
        {"Zanthe guide's year beyond the design grid", impressao_guia_transito_zanthe, nada, 40, 143, "  "},
    };
    for (const Regra& r : regras) {
        SCOPED_TRACE(r.nome);
        // Each rule starts from the fixture's default values, so an adjustment such as the wider
        // grid or an emptied field cannot affect the rules after it.
        NovoForm();
        r.ajuste(*form);
        const std::string dump = ImprimeNota(r.rotina, kCurta);
        // On a mismatch the whole printed line is shown, which tells a shifted field from a wrong
        // value.
        EXPECT_EQ(Trecho(dump, 1, r.linha, r.coluna, rtl::Length(r.texto)), r.texto) << Linha(dump, 1, r.linha);
    }
}

// The dump's style list of one page.
std::string Estilos(const std::string& dump, int pagina)
{
    // The line break is part of the mark, so the returned text begins with the first style entry.
    // A page without this mark gives an empty string.
    const std::string inicio = "--- styles of page " + std::to_string(pagina) + " ---\n";
    const std::size_t de = dump.find(inicio);
    if (de == std::string::npos)
        return {};
    const std::size_t ate = dump.find("=== end of page", de);
    return dump.substr(de + inicio.size(), ate - de - inicio.size());
}

// The Zanthe guide places the series, the copies and the date line's pitch
// by why the page closes and by the goods.
TEST_F(MultiplasTest, TheZantheGuidesFooterDependsOnWhyThePageCloses)
{
    // Expected footer positions for one kind of goods on one page. Page 1 is closed because
    // another item has to print, page 2 because the items are finished.
    struct Caso {
        const char* nome;
        bool comestivel;
        int pagina;
        int colunaSerie, colunaVias;
        bool data10cpi;
    };
    const std::vector<Caso> casos = {
        {"edible, closed for an item", true, 1, 60, 89, false},
        {"edible, last page", true, 2, 53, 89, true},
        {"other goods, closed for an item", false, 1, 53, 89, true},
        {"other goods, last page", false, 2, 53, 104, false},
    };
    // With an empty memo the twelve lines of the item area are all free for items, so 13 items
    // make exactly two pages, the second with a single item.
    form->Memo1->SetText("");
    // Series 1 is the value that prints as 3 on this guide, and the one whose column depends on
    // the goods and on why the page closes; the check after the loop covers another value.
    form->edSerie->setText("1");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string dump = ImprimeNota(impressao_guia_transito_zanthe, NotaComItens(13, c.comestivel));
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Trecho(dump, c.pagina, 27, c.colunaSerie, 1), "3");
        // The series can stand at 53 or 60; the place not expected must be empty, so that a footer
        // printing it at both would fail.
        EXPECT_EQ(Trecho(dump, c.pagina, 27, c.colunaSerie == 53 ? 60 : 53, 1), " ");
        EXPECT_EQ(Coluna(dump, c.pagina, 34, "03"), c.colunaVias);
        // Looks for a style entry that begins with 040. The line break put in front lets the
        // search match the first entry of the list too, while still requiring the number to open
        // its line.
        EXPECT_EQ(("\n" + Estilos(dump, c.pagina)).find("\n040 ") != std::string::npos, c.data10cpi)
            << Estilos(dump, c.pagina);
    }
    // A series typed otherwise stays at 53 on every footer.
    form->edSerie->setText("2");
    // Edible goods on page 1 are the one case above with the series at 60, so this is the page
    // that shows whether a 2 would move as well.
    const std::string dump = ImprimeNota(impressao_guia_transito_zanthe, NotaComItens(13, true));
    EXPECT_EQ(Trecho(dump, 1, 27, 53, 1), "2");
}

TEST_F(MultiplasTest, TheDunmereZantheGuideMovesSenderAndConsigneeOnPagesClosedForAnItem)
{
    struct Caso {
        const char* nome;
        bool comestivel;
        int pagina;
        int colunaRemetente, colunaConsignatario;
    };
    // The two names do not move together: on page 1 other goods shift both to 107, edible goods
    // only the consignee. On the last page both stand at 106.
    const std::vector<Caso> casos = {
        {"other goods, closed for an item", false, 1, 107, 107},
        {"other goods, last page", false, 2, 106, 106},
        {"edible, closed for an item", true, 1, 106, 107},
        {"edible, last page", true, 2, 106, 106},
    };
    form->Memo1->SetText("");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // This guide takes 18 items on a page without observation, so 19 bring out both footers,
        // the one closed for an item and the last.
        const std::string dump = ImprimeNota(ImpressaoGuiaTransitoDunmereZanthe, NotaComItens(19, c.comestivel));
        ASSERT_EQ(Paginas(dump), 2);
        EXPECT_EQ(Coluna(dump, c.pagina, 37, "Frigorífico Ação Ltda"), c.colunaRemetente);
        EXPECT_EQ(Coluna(dump, c.pagina, 39, "Distribuidora de Carnes"), c.colunaConsignatario);
    }
}

TEST_F(MultiplasTest, EachPagesFooterTotalsOnlyItsOwnItems)
{
    form->Memo1->SetText("");
    // Tessaly: 12 items a page; items weigh 100 n + 0,5.
    const std::string dump = ImprimeNota(impressao_certificado_sanitario_dunmere_tessaly, NotaComItens(14));
    ASSERT_EQ(Paginas(dump), 2);
    // Items 1 to 12 add up to 78, so the weights give 100 x 78 + 12 x 0,5 = 7.806, and the column
    // at 111 shows the 78 itself. Items 13 and 14 give 2.700 + 1 = 2.701 and 27; totals carried
    // over from the first page would show up here.
    EXPECT_EQ(Coluna(dump, 1, 29, "7.806,000"), 91) << "items 1 to 12";
    EXPECT_EQ(Coluna(dump, 1, 29, "78,00"), 111);
    EXPECT_EQ(Coluna(dump, 2, 29, "2.701,000"), 91) << "items 13 and 14";
    EXPECT_EQ(Coluna(dump, 2, 29, "27,00"), 111);
}

TEST_F(MultiplasTest, TornabySetsEightLinesPerInchAndFortyEightLines)
{
    const std::string dump = ImprimeNota(impressao_guia_transito_tornaby, kCurta);
    // Read from the form after printing, because it is the routine that sets the grid. The dump's
    // heading must agree, which shows that the settings took effect before the page was opened.
    EXPECT_EQ(form->PrintGrid1.TamanhoQteLPP, printgrid::Oito);
    EXPECT_EQ(form->PrintGrid1.TamanhoQteLinhas, 48);
    // rfind with position 0 can match only at the start, so the dump has to begin with this text.
    EXPECT_EQ(dump.rfind("PrintGrid page dump: 48 lines x 142 columns, 8 lines per inch", 0), 0u);
}

// Opens and closes the grid by hand instead of calling ImprimeNota, because the routine leaves
// through EAbort and the test needs the document as it stood at that moment.
TEST_F(MultiplasTest, AnInvoiceWithoutProductsAbortsBeforeAnythingPrints)
{
    for (const Layout& l : LayoutsCompletos()) {
        // Layouts that do not check for products do not abort on such an invoice, so they are
        // passed over.
        if (!VerificaProdutos(l.nome))
            continue;
        SCOPED_TRACE(l.nome);
        // The messages are collected across layouts; without clearing them the count of one below
        // would fail from the second layout on.
        respostas->Clear();
        PreparaPara(l.rotina, kSemProdutos);
        // Output goes to a connector in memory, so the test needs no printer or file.
        form->PrintGrid1.DesviaSaida(printgrid::TFormatoSaida::Despejo, std::make_shared<printgrid::MemoryConnector>());
        ASSERT_TRUE(form->PrintGrid1.Abrir());
        EXPECT_THROW(l.rotina(F_Rel_Nota_Avulsa_Certificado_Inspecao), rtl::EAbort);
        // Copied before the grid is closed, so the checks below work on the pages as the aborted
        // routine left them.
        const printgrid::Documento doc = form->PrintGrid1.DocumentoAtual();
        form->PrintGrid1.Fechar();
        ASSERT_EQ(respostas->Shown().size(), 1u);
        EXPECT_EQ(respostas->Shown()[0].text, "Não há produtos para imprimir!");
        EXPECT_EQ(respostas->Shown()[0].icon, ui::mtError);
        EXPECT_EQ(respostas->Shown()[0].buttons.size(), 1u);
        // Opening the grid already starts a page, so what is expected is one empty page and not an
        // empty document.
        ASSERT_EQ(doc.paginas.size(), 1u);
        EXPECT_TRUE(doc.paginas[0].Vazia());
    }
}

// The multi-page layouts compare against what the host left in the form and
// print the first row's consignee whatever VerificaDiversos decides.
TEST_F(MultiplasTest, TheFirstConsigneePrintsOnEveryPageAndDiversosIsOnlyRecorded)
{
    // Both host values differ from those of the invoice, which is what sets Diversos; the table in
    // the single-form tests shows that one difference alone is not enough.
    form->PrimeiroConsignatario = "Açougue do Porto";
    form->PrimeiroDestino = "Santos - SP";
    form->Memo1->SetText("");
    // One item more than the 18 that fit on a page, so the consignee can be checked both on a
    // footer closed for an item and on the last one.
    const std::string dump = ImprimeNota(impressao_guia_transito_dunmere, NotaComItens(19));
    EXPECT_EQ(form->PrimeiroConsignatario, "Açougue do Porto");
    EXPECT_TRUE(form->Diversos);
    // Diversos is true at this point, so the missing word shows that the footer does not act on
    // the flag.
    EXPECT_EQ(dump.find("DIVERSOS"), std::string::npos);
    EXPECT_EQ(Coluna(dump, 1, 40, "Distribuidora de Carnes Três Corações do Sul Ltda"), 107);
    EXPECT_EQ(Coluna(dump, 2, 40, "Distribuidora de Carnes Três Corações do Sul Ltda"), 107);
}

} // namespace
} // namespace certtest
