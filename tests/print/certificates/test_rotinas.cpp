// The certificate form's routines: the "DIVERSOS" decision, the line-break
// cleaner, the re-ordering by product and the shared footers with the
// host's column shift.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Layouts.h"
#include "print/certificates/RotinasCertificado.h"
#include "tests/support/TestDatabase.h"

namespace certtest {
namespace {

// One item row's consignee and destination, the two values the "DIVERSOS" decision compares
// between the first row and the second.
struct Destinatario {
    std::string consignatario;
    std::string destino;
};

// Item rows with the given consignees and destinations; the rest as a
// printed invoice gives it.
std::string LinhasItens(const std::vector<Destinatario>& linhas)
{
    // Builds a derived table that stands in for the item query. Row i gets values that count up
    // from 1: the second row is 'CORTE 2' with weight 200.5, quantity 2.0 and product 2. At least
    // one row is needed, since VALUES without rows is not valid SQL, and the texts go into the
    // literals as they are, so they must not contain an apostrophe.
    std::string sql = "SELECT * FROM (VALUES ";
    for (std::size_t i = 0; i < linhas.size(); ++i) {
        if (i)
            sql += ", ";
        sql += "('CORTE " + std::to_string(i + 1) + "', " + std::to_string(100 * (i + 1)) + ".5, " +
               std::to_string(i + 1) + ".0, 'CAIXAS', '7101', '" + linhas[i].consignatario + "', '" +
               linhas[i].destino +
               "', 'Frigorífico Ação Ltda', 'Frigorífico Ação Ltda', 'São José do Rio Preto - SP', "
               "'São José do Rio Preto', '4172', ' ', 'FRIGORÍFICO AÇÃO', timestamp '2026-03-05 10:00:00', " +
               std::to_string(i + 1) + ")";
    }
    // The alias names the columns by position. A value added or moved in the row above needs the
    // same change in this list, or the footers read the wrong field.
    return sql + ") AS T(DESCRICAO, PESO, QUANTIDADE, NATUREZA_VOLUME, NOTAS, CONSIGNATARIO, DESTINO, REMETENTE, "
                 "EMBARCADOR, PONTO_EMBARQUE, CIDADE, SIF, MARCA, ESTABELECIMENTO_ORIGEM, DATA_EMISSAO, PRODUTO)";
}

using RotinasTest = CertificadoTest;

TEST_F(RotinasTest, VerificaDiversosDecidesOnceOnTheSecondRow)
{
    // jaVerificado and diversosAntes are the form's state before the call; diversos is the
    // decision expected after it.
    struct Caso {
        const char* nome;
        std::vector<Destinatario> linhas;
        bool jaVerificado, diversosAntes;
        bool diversos;
    };
    // Diversos needs both fields to differ, and the comparison is exact, so a change of case is a
    // difference. The last two cases contradict their rows on purpose: a decision already made
    // must survive whatever the rows say.
    const std::vector<Caso> casos = {
        {"consignee and destination differ", {{"Açougue A", "Lins - SP"}, {"Açougue B", "Bauru - SP"}}, false, false,
         true},
        {"only the consignee differs", {{"Açougue A", "Lins - SP"}, {"Açougue B", "Lins - SP"}}, false, false, false},
        {"only the destination differs", {{"Açougue A", "Lins - SP"}, {"Açougue A", "Bauru - SP"}}, false, false,
         false},
        {"letter case counts", {{"Açougue A", "Lins - SP"}, {"AÇOUGUE A", "LINS - SP"}}, false, false, true},
        {"a single row is compared with itself", {{"Açougue A", "Lins - SP"}}, false, false, false},
        {"decided before: kept set", {{"Açougue A", "Lins - SP"}, {"Açougue A", "Lins - SP"}}, true, true, true},
        {"decided before: kept clear", {{"Açougue A", "Lins - SP"}, {"Açougue B", "Bauru - SP"}}, true, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Itens(LinhasItens(c.linhas));
        form->DiversosVerificado = c.jaVerificado;
        form->Diversos = c.diversosAntes;
        // These steps put the form in the state a print has on its second row: the first row's
        // values are stored and the cursor has moved on. With a single row, Next leaves the cursor
        // on that row, which is then compared with itself.
        form->Q_Relatorio.First();
        form->PrimeiroConsignatario = c.linhas.front().consignatario;
        form->PrimeiroDestino = c.linhas.front().destino;
        form->Q_Relatorio.Next();
        VerificaDiversos(*form);
        EXPECT_EQ(form->Diversos, c.diversos);
        EXPECT_TRUE(form->DiversosVerificado);
        // The current values are expected in the "decided before" cases too, so the routine must
        // read them from the row even when it leaves the decision alone.
        EXPECT_EQ(form->ConsignatarioAtual, c.linhas.back().consignatario);
        EXPECT_EQ(form->DestinoAtual, c.linhas.back().destino);
    }
}

TEST_F(RotinasTest, FootersPrintDiversosOnlyWhenBothDiffer)
{
    Prepara(kCurta);
    Itens(LinhasItens({{"Açougue A", "Lins - SP"}, {"Açougue B", "Bauru - SP"}}));
    std::string dump = ImprimePreparado(impressao_certificado_sanitario_ardwen);
    EXPECT_EQ(Coluna(dump, 1, 35, "DIVERSOS"), 90);
    EXPECT_EQ(Coluna(dump, 1, 38, "DIVERSOS"), 90);

    // Preparing again keeps the first print's decision out of the second. The next test leaves
    // this call out, and "DIVERSOS" stays.
    Prepara(kCurta);
    Itens(LinhasItens({{"Açougue A", "Lins - SP"}, {"Açougue B", "Lins - SP"}}));
    dump = ImprimePreparado(impressao_certificado_sanitario_ardwen);
    EXPECT_EQ(Coluna(dump, 1, 35, "Açougue A"), 90) << "the first consignee";
    EXPECT_EQ(Coluna(dump, 1, 38, "Lins - SP"), 90);
    EXPECT_EQ(Coluna(dump, 1, 35, "DIVERSOS"), 0);
}

TEST_F(RotinasTest, AHostThatDoesNotClearTheDecisionGetsTheFirstOneAgain)
{
    Prepara(kCurta);
    Itens(LinhasItens({{"Açougue A", "Lins - SP"}, {"Açougue B", "Bauru - SP"}}));
    ImprimePreparado(impressao_certificado_sanitario_ardwen);
    // Makes sure the first print did decide for "DIVERSOS"; otherwise the second print would have
    // nothing to carry over.
    ASSERT_TRUE(form->Diversos);
    // Same form, one customer now, DiversosVerificado left set.
    Itens(LinhasItens({{"Açougue A", "Lins - SP"}, {"Açougue A", "Lins - SP"}}));
    // There is no Prepara before this print, so VerificaDiversos finds the decision already made
    // and keeps it, although both rows now name the same consignee and destination.
    const std::string dump = ImprimePreparado(impressao_certificado_sanitario_ardwen);
    EXPECT_EQ(Coluna(dump, 1, 35, "DIVERSOS"), 90);
}

TEST_F(RotinasTest, CorbynComparesTheCutConsignee)
{
    // A consignee of more than 34 characters is "different" from itself once
    // cut, so Diversos follows the destination alone.
    const std::string longo = "Distribuidora de Carnes Três Corações do Sul Ltda";
    Prepara(kCurta);
    Itens(LinhasItens({{longo, "Lins - SP"}, {longo, "Bauru - SP"}}));
    std::string dump = ImprimePreparado(impressao_certificado_sanitario_corbyn);
    // The cut is at 34 characters, not bytes: "Distribuidora de Carnes Três " has 29 and "Coraç" 5
    // more, with each accented letter counted once.
    EXPECT_EQ(form->PrimeiroConsignatario, "Distribuidora de Carnes Três Coraç");
    EXPECT_TRUE(form->Diversos);
    EXPECT_EQ(Coluna(dump, 1, 27, "DIVERSOS"), 89);

    Prepara(kCurta);
    // The consignees still compare as different because of the cut, but the destinations are
    // equal, so Diversos stays clear and the footer prints the cut name.
    Itens(LinhasItens({{longo, "Lins - SP"}, {longo, "Lins - SP"}}));
    dump = ImprimePreparado(impressao_certificado_sanitario_corbyn);
    EXPECT_FALSE(form->Diversos);
    EXPECT_EQ(Coluna(dump, 1, 27, "Distribuidora de Carnes Três Coraç"), 89);
}

TEST_F(RotinasTest, TrocaQuebraLinhaPorEspacoClearsBreaksUpToTheTrimmedLength)
{
    struct Caso {
        const char* nome;
        std::string texto, esperado;
    };
    // The limit is the length of the trimmed text, but it is applied to the untrimmed one. "
    // AB\r\nC\r\n" trims to 5 characters, so just the first 5 of the original are cleaned: the CR
    // in position 5 becomes a blank and the LF in position 6 stays. In "AB\r\n" the limit is 2,
    // which leaves both break characters alone.
    const std::vector<Caso> casos = {
        {"CR LF between words", "AB\r\nCD", "AB  CD"},
        {"lone CR and LF", "A\rB\nC", "A B C"},
        {"accents count as one character", "Ação\r\nSão", "Ação  São"},
        {"a trailing break is past the trimmed length", "AB\r\n", "AB\r\n"},
        {"leading blanks keep the last breaks", "  AB\r\nC\r\n", "  AB \nC\r\n"},
        {"nothing to change", "sem quebra", "sem quebra"},
        {"empty", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(TrocaQuebraLinhaPorEspaco(*form, c.texto), c.esperado);
    }
}

TEST_F(RotinasTest, SortItemsByProductReordersAndKeepsTheParameter)
{
    Prepara(kCurta);
    db::TQuery& q = form->Q_Relatorio;
    q.First();
    // The order before the call must differ from the product order, or the check below would pass
    // without any sorting.
    ASSERT_EQ(q.FieldByName("PRODUTO").AsInteger(), 2) << "by description first";
    SortItemsByProduct(q);
    ASSERT_TRUE(q.Active());
    // Getting all three rows back from the reopened query shows that the invoice parameter still
    // has its value after the SQL text was changed.
    std::vector<std::int64_t> produtos;
    for (q.First(); !q.Eof(); q.Next())
        produtos.push_back(q.FieldByName("PRODUTO").AsInteger());
    EXPECT_EQ(produtos, (std::vector<std::int64_t>{1, 2, 3}));
    // rfind with start 0 tests for a prefix. The original SELECT must end up inside a subquery,
    // with the new ORDER BY outside it.
    EXPECT_EQ(q.SQL[0].rfind("SELECT * FROM ( SELECT", 0), 0u);
    EXPECT_NE(q.SQL.Text().find(" ) ITENS ORDER BY PRODUTO"), std::string::npos);
}

// The footers of the form: shifted as a whole by DeslocamentoColuna.
struct RodapeForm {
    const char* nome;
    void (*rotina)(TF_Rel_Nota_Avulsa_Certificado_Inspecao&);
};
// A footer added to this list is covered by the column-shift test below.
const std::vector<RodapeForm> kRodapes = {
    {"ImprimeRodapeCertificadoBexlon", ImprimeRodapeCertificadoBexlon},
    {"ImprimeRodapeCertificadoMarrowin", ImprimeRodapeCertificadoMarrowin},
    {"ImprimeRodapeGuiaMarrowin", ImprimeRodapeGuiaMarrowin},
    {"ImprimeRodapeGuiaMiltrey", ImprimeRodapeGuiaMiltrey},
    {"ImprimeRodapeGuiaRavensk", ImprimeRodapeGuiaRavensk},
};

using Texto = std::tuple<int, int, std::u32string, int>;

// Runs a footer by itself on an open print job, without the items before it. Executa holds the
// code to run, and ImprimePreparado(nullptr) runs it in place of a layout routine.
class RodapeTest : public CertificadoTest {
protected:
    // The footer's texts on an open job: line, column, text, style.
    std::vector<Texto> Textos(void (*rotina)(TF_Rel_Nota_Avulsa_Certificado_Inspecao&), int deslocamento)
    {
        // The shift stays on the form after the call, so each call sets its own value, 0 included.
        form->DeslocamentoColuna = deslocamento;
        std::vector<Texto> textos;
        // The lambda refers to the locals of this method and is valid just while Textos runs; a
        // test that later calls ImprimePreparado(nullptr) itself must assign Executa first. The
        // texts are collected inside it, while the job and its current document are open.
        Executa = [&] {
            form->Q_Relatorio.First();
            rotina(*form);
            for (const auto& linha : form->PrintGrid1.DocumentoAtual().paginas.front().Resolve())
                for (const auto& t : linha.trechos)
                    textos.emplace_back(linha.numero, t.coluna, t.texto, t.estilo);
        };
        ImprimePreparado(nullptr);
        return textos;
    }

    void SetUp() override
    {
        CertificadoTest::SetUp();
        Prepara(kCurta);
        // The item loop normally adds up the totals and stores the first consignee. No items are
        // printed here, so the footers get them by hand. The name is longer than 34 characters,
        // which shows whether a footer cuts it.
        form->TotalPeso = 1882.75;
        form->TotalQuantidade = 77;
        form->PrimeiroConsignatario = "Distribuidora de Carnes Três Corações do Sul Ltda";
    }
};

TEST_F(RodapeTest, AColumnShiftMovesEveryTextAndNothingElse)
{
    // The three combinations take the footers through different branches: no method with the
    // default data, then METODO_C with the plant's data and "DIVERSOS", then METODO_C without
    // either.
    for (const auto& [metodo, dados, diversos] :
         std::vector<std::tuple<std::string, int, bool>>{{"", 0, false}, {"METODO_C", 1, true}, {"METODO_C", 0, false}}) {
        MetodoFaturamento(metodo);
        ImprimeDadosCertificado(dados);
        Prepara(kCurta);
        form->Diversos = diversos;
        for (const RodapeForm& r : kRodapes) {
            SCOPED_TRACE(std::string(r.nome) + " " + metodo + " D=" + std::to_string(dados));
            // The unshifted texts serve as the expectation, with 3 added to each column. Comparing
            // whole tuples also checks line, text, style and order, so a footer that shifts a text
            // twice or leaves one behind fails.
            std::vector<Texto> esperado = Textos(r.rotina, 0);
            for (auto& t : esperado)
                std::get<1>(t) += 3;
            // Without this, a footer that prints nothing would pass as two equal empty lists.
            ASSERT_FALSE(esperado.empty());
            EXPECT_EQ(Textos(r.rotina, 3), esperado);
        }
    }
}

TEST_F(RotinasTest, TheHostsShiftMovesTheSharedFooterButNotTheItems)
{
    const std::string sem = Imprime(impressao_guia_transito_ravensk, kCurta);
    form->DeslocamentoColuna = 3;
    const std::string com = Imprime(impressao_guia_transito_ravensk, kCurta);
    for (int linha = 14; linha <= 18; ++linha)
        EXPECT_EQ(Linha(com, 1, linha), Linha(sem, 1, linha)) << "line " << linha;
    EXPECT_EQ(Coluna(sem, 1, 24, "7101"), 25);
    EXPECT_EQ(Coluna(com, 1, 24, "7101"), 28);
}

TEST_F(RotinasTest, OnlyOneMeansThePlantsOwnData)
{
    const std::string nao = Imprime(impressao_certificado_sanitario_tolvec, kCurta);
    for (const char* valor : {"null", "2", "-1"}) {
        SCOPED_TRACE(valor);
        // Written straight to the table because null is one of the values. Each of them must print
        // the same page as the baseline; 1 alone changes it.
        quarion::test::Exec(std::string("update zepra_ven.parametros set imprime_dados_certificado = ") + valor);
        EXPECT_EQ(Imprime(impressao_certificado_sanitario_tolvec, kCurta), nao);
    }
    ImprimeDadosCertificado(1);
    EXPECT_NE(Imprime(impressao_certificado_sanitario_tolvec, kCurta), nao);
}

TEST_F(RodapeTest, ANegativeShiftDropsWhatFallsBeforeColumnOne)
{
    const auto textos = Textos(ImprimeRodapeGuiaRavensk, -30);
    // Gives the column of the first text on the line that starts with inicio, or 0 if there is
    // none, like Coluna does for a dump.
    auto em = [&](int linha, const std::u32string& inicio) {
        for (const auto& [l, c, t, e] : textos)
            if (l == linha && t.rfind(inicio, 0) == 0)
                return c;
        return 0;
    };
    EXPECT_EQ(em(24, U"7101"), 0) << "NOTAS at 25 - 30";
    EXPECT_EQ(em(28, U"RAVENSK"), 0);
    EXPECT_EQ(em(31, U"14:30:00"), 8) << "the seal time at 38 - 30";
    EXPECT_EQ(em(24, U"2"), 25) << "the series at 55 - 30";
}

TEST_F(RodapeTest, BexlonPlacesTheConsigneeAndDestinationByMethodAndDiversos)
{
    struct Caso {
        const char* nome;
        std::string metodo;
        bool diversos;
        int linhaConsignatario, colunaConsignatario;
        std::string consignatario;
        int colunaDestino;
        std::string destino;
    };
    // Must be the same text that SetUp stores in PrimeiroConsignatario, which the footer prints
    // when Diversos is clear.
    const std::string primeiro = "Distribuidora de Carnes Três Corações do Sul Ltda";
    const std::vector<Caso> casos = {
        {"V and M", "METODO_C", true, 27, 89, "DIVERSOS", 96, "DIVERSOS"},
        {"V, not M", "", true, 27, 103, "DIVERSOS", 96, "DIVERSOS"},
        {"not V, M", "METODO_C", false, 27, 99, primeiro, 92, "Ribeirão Preto - SP"},
        {"not V, not M", "", false, 26, 95, primeiro, 96, "Ribeirão Preto - SP"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        MetodoFaturamento(c.metodo);
        form->Diversos = c.diversos;
        Executa = [&] {
            form->Q_Relatorio.First();
            ImprimeRodapeCertificadoBexlon(*form);
        };
        const std::string dump = ImprimePreparado(nullptr);
        EXPECT_EQ(Coluna(dump, 1, c.linhaConsignatario, c.consignatario), c.colunaConsignatario) << dump;
        EXPECT_EQ(Coluna(dump, 1, 29, c.destino), c.colunaDestino);
    }
}

TEST_F(RodapeTest, MarrowinUnderDPrintsThePlantNameOverTheInspectionNumber)
{
    ImprimeDadosCertificado(1);
    // SetUp prepared the form before the setting changed, so it is prepared again.
    Prepara(kCurta);
    Executa = [&] {
        form->Q_Relatorio.First();
        ImprimeRodapeCertificadoMarrowin(*form);
    };
    const std::string dump = ImprimePreparado(nullptr);
    // The plant name has 21 characters and covers columns 41 to 61, so the text printed there
    // before it can no longer be found in the dump.
    EXPECT_EQ(Coluna(dump, 1, 43, "Frigorífico Ação Ltda"), 41);
    EXPECT_EQ(Coluna(dump, 1, 43, "S.I.F. 5906"), 0) << "covered by the plant name";
    EXPECT_EQ(Coluna(dump, 1, 43, "FRIGORÍFICO AÇÃO- S.I.F"), 0) << "no origin under D";
    EXPECT_EQ(Coluna(dump, 1, 44, "Rodoviário - CAMINHÃO BAÚ"), 33);
}

TEST_F(RodapeTest, MarrowinsYearNeedsAGridWiderThanTheDesign)
{
    Executa = [&] {
        form->Q_Relatorio.First();
        ImprimeRodapeGuiaMarrowin(*form);
    };
    EXPECT_EQ(Coluna(ImprimePreparado(nullptr), 1, 51, "2026"), 0) << "column 151 of 142";
    // Executa is still assigned, so the second print runs the same footer; the wider grid is the
    // one difference between the two.
    form->PrintGrid1.TamanhoQteColunas = 160;
    EXPECT_EQ(Coluna(ImprimePreparado(nullptr), 1, 51, "2026"), 151);
}

TEST_F(RodapeTest, RavenskDatesTheFooterWithTheInvoicesIssue)
{
    Executa = [&] {
        form->Q_Relatorio.First();
        ImprimeRodapeGuiaRavensk(*form);
    };
    const std::string dump = ImprimePreparado(nullptr);
    // Month and year are the same for the issue date and today, so the day is the check that tells
    // the two dates apart.
    EXPECT_EQ(Coluna(dump, 1, 35, "05"), 73) << "issued on 5 March; today is the 7th";
    EXPECT_EQ(Coluna(dump, 1, 35, "Março"), 96);
    EXPECT_EQ(Coluna(dump, 1, 35, "2026"), 121);
}

} // namespace
} // namespace certtest
