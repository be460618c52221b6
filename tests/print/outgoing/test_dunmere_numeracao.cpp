// The Dunmere print road on the real server: which number each invoice
// takes (its company's counter, the host's number, its own when it was
// printed before), what a run records of it (state, series, number, the
// counter, the titles and the current account) and what it leaves when it
// is previewed, cancelled, stopped at the item limit or fails; that the
// counter's lock holds from the number's reading until it is stored; and
// the hand-over of companies 4 and 5 to the Fardel and Kelbrin layouts.
#include <gtest/gtest.h>

#include <libpq-fe.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "DunmereTeste.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/DBError.h"
#include "platform/rtl/SysUtils.h"
#include "print/component/Connector.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Colvane.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Continuo.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Fardel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Kelbrin.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Vornhem.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Harvel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Tessaly.h"
#include "print/outgoing/U_ImpressaoNotaSaidaLostara.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_dunmere;
using quarion::test::Exec;
using quarion::test::Scalar;

// The set-up dialog answered in turn: confirmed (with or without preview) or
// cancelled; past the list, cancelled.
class SetupsEmSequencia : public Answerer {
public:
    std::vector<bool> confirma;
    bool preview = false;
    bool naPorta = false;   // the port chosen in the dialog instead of the spooler
    bool Setup(printgrid::EscolhaSetup& escolha) override
    {
        setupsShown.push_back(escolha);
        const std::size_t i = setupsShown.size() - 1;
        if (i >= confirma.size() || !confirma[i])
            return false;
        escolha.preview = preview;
        if (naPorta)
            escolha.usaGerenciador = false;
        return true;
    }
};

class NumeracaoTest : public DunmereTest {
protected:
    // A row of a table starts from the fixture as a test does.
    void Recomeca()
    {
        TearDown();
        SetUp();
    }

    SetupsEmSequencia& Setups(std::vector<bool> confirma, bool preview = false)
    {
        janelas.reset();
        auto s = std::make_unique<SetupsEmSequencia>();
        s->confirma = std::move(confirma);
        s->preview = preview;
        SetupsEmSequencia& ref = *s;
        janelas = std::move(s);
        return ref;
    }

    // The numbers the Dunmere form (or another at its line and column) printed, one per page.
    static std::vector<std::string> NumerosImpressos(const std::string& dump, int coluna = 98, int linha = 4)
    {
        std::vector<std::string> numeros;
        for (int p = 1; p <= Paginas(dump); ++p)
            numeros.push_back(Linha(dump, p, linha).substr(coluna - 1, 6));
        return numeros;
    }
};

// The layouts on the numbered road and the line and column where their
// forms print the number.
struct LayoutNumerado {
    const char* nome;
    Rotina rotina;
    int coluna;
    int linha;
};

void PrintTo(const LayoutNumerado& l, std::ostream* os)
{
    *os << l.nome;
}

class NumeracaoPorLayout : public NumeracaoTest, public ::testing::WithParamInterface<LayoutNumerado> {};

struct LinhaNumeracao {
    const char* nome;
    std::vector<int> notas;
    double inicial;                  // NumeroInicialInformado, and NumeroNotaImpressa when positive
    std::vector<bool> setups;
    bool preview;
    bool aborta;
    std::vector<std::string> impressos;
    std::vector<std::pair<int, Numeracao>> depois;
    std::string contador;
    double numeroDepois;             // NumeroNotaImpressa after the run
};

TEST_P(NumeracaoPorLayout, EachRowOfTheNumberingTable)
{
    const LayoutNumerado& layout = GetParam();
    const Numeracao intacta2{"", "", "7032", "000000-1"};
    const Numeracao intacta3{"", "", "7033", "000000-1"};
    const Numeracao impressa{"I", "1", "777", "777-1"};
    const LinhaNumeracao linhas[] = {
        {"counter at 999, starting number 0: 1000, 1001, 1002 stored", {kNumeracao1, kNumeracao2, kNumeracao3}, 0,
         {true, true, true}, false, false, {"001000", "001001", "001002"},
         {{kNumeracao1, {"I", "1", "1000", "1000-1"}}, {kNumeracao2, {"I", "1", "1001", "1001-1"}},
          {kNumeracao3, {"I", "1", "1002", "1002-1"}}},
         "1002", 1002},
        {"the host's number 5000: counted on from there", {kNumeracao1, kNumeracao2, kNumeracao3}, 5000,
         {true, true, true}, false, false, {"005000", "005001", "005002"},
         {{kNumeracao1, {"I", "1", "5000", "5000-1"}}, {kNumeracao2, {"I", "1", "5001", "5001-1"}},
          {kNumeracao3, {"I", "1", "5002", "5002-1"}}},
         "5002", 5003},
        // Titles are renumbered before printing, previewed or not; nothing else is recorded.
        {"preview, starting number 0: every invoice reads 1000", {kNumeracao1, kNumeracao2, kNumeracao3}, 0,
         {true, true, true}, true, false, {"001000", "001000", "001000"},
         {{kNumeracao1, {"", "", "7031", "1000-1"}}, {kNumeracao2, {"", "", "7032", "1000-1"}},
          {kNumeracao3, {"", "", "7033", "1000-1"}}},
         "999", 1000},
        {"preview with the host's number 1000", {kNumeracao1, kNumeracao2, kNumeracao3}, 1000, {true, true, true}, true,
         false, {"001000", "001000", "001000"},
         {{kNumeracao1, {"", "", "7031", "1000-1"}}, {kNumeracao2, {"", "", "7032", "1000-1"}},
          {kNumeracao3, {"", "", "7033", "1000-1"}}},
         "999", 1000},
        // 777 comes first in number order; it keeps its number and takes none.
        {"an invoice printed before among them, starting number 0", {kNumeracao1, kJaImpressa, kNumeracao2}, 0,
         {true, true, true}, false, false, {"000777", "001000", "001001"},
         {{kJaImpressa, impressa}, {kNumeracao1, {"I", "1", "1000", "1000-1"}},
          {kNumeracao2, {"I", "1", "1001", "1001-1"}}},
         "1001", 1001},
        {"an invoice printed before among them, the host's number 5000", {kNumeracao1, kJaImpressa, kNumeracao2}, 5000,
         {true, true, true}, false, false, {"000777", "005000", "005001"},
         {{kJaImpressa, impressa}, {kNumeracao1, {"I", "1", "5000", "5000-1"}},
          {kNumeracao2, {"I", "1", "5001", "5001-1"}}},
         "5001", 5002},
        {"set-up cancelled on the second invoice", {kNumeracao1, kNumeracao2, kNumeracao3}, 0, {true, false}, false,
         true, {"001000"},
         {{kNumeracao1, {"I", "1", "1000", "1000-1"}}, {kNumeracao2, intacta2}, {kNumeracao3, intacta3}}, "1000",
         1000},
    };
    for (const LinhaNumeracao& l : linhas) {
        SCOPED_TRACE(l.nome);
        Recomeca();
        SetupsEmSequencia& setups = Setups(l.setups, l.preview);
        form->NumeroInicialInformado = l.inicial;
        form->NumeroNotaImpressa = l.inicial;
        std::string dump;
        if (l.aborta) {
            EXPECT_THROW(Imprime(layout.rotina, l.notas), rtl::EAbort);
            dump = Impresso();
        } else {
            dump = Imprime(layout.rotina, l.notas);
        }
        EXPECT_EQ(NumerosImpressos(dump, layout.coluna, layout.linha), l.impressos);
        EXPECT_EQ(setups.setupsShown.size(), l.setups.size()) << "one set-up dialog before each invoice";
        for (const auto& [nota, esperado] : l.depois) {
            SCOPED_TRACE(nota);
            const Numeracao n = NumeracaoDe(nota);
            EXPECT_EQ(n.situacao, esperado.situacao);
            EXPECT_EQ(n.serie, esperado.serie);
            EXPECT_EQ(n.notaSaida, esperado.notaSaida);
            EXPECT_EQ(n.titulos, esperado.titulos);
        }
        EXPECT_EQ(Contador(2), l.contador);
        EXPECT_EQ(form->NumeroNotaImpressa, l.numeroDepois);
        EXPECT_EQ(form->PrintGrid.OpcoesPreview.BotaoImprimir, l.preview ? printgrid::Desabilitado : printgrid::Ativo);
        EXPECT_TRUE(form->Q_Atualiza_Titulo.EndsWithCommit) << "the host's block is left as it was";
        EXPECT_FALSE(ConexaoOcupada());
        EXPECT_TRUE(ContadorLivre());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, NumeracaoPorLayout,
                         ::testing::Values(LayoutNumerado{"dunmere", impressao_nota_saida_dunmere, 98, 4},
                                           LayoutNumerado{"lostara", nota_saida::ImpressaoNotaSaidaLostara, 128, 4},
                                           LayoutNumerado{"colvane", nota_saida::impressao_nota_saida_colvane, 106, 4},
                                           LayoutNumerado{"dresk", nota_saida::ImpressaoNotaSaidaDresk, 127, 1},
                                           LayoutNumerado{"heskel", nota_saida::impressao_nota_saida_heskel, 106, 7}),
                         [](const ::testing::TestParamInfo<LayoutNumerado>& i) { return std::string(i.param.nome); });

TEST_F(NumeracaoTest, TheMarksReachTheOrderAndTheCurrentAccount)
{
    Setups({true});
    Imprime(impressao_nota_saida_dunmere, {kNumeracao1});
    EXPECT_EQ(Scalar("select documento from zepra_ven.conta_corrente_entidade where id_conta_corrente_entidade = 7031"),
              "1000");
    EXPECT_EQ(Scalar("select data_impressao_nota is not null from zepra_ven.pedido where sequencial_pedido = 27031"), "t");
    EXPECT_EQ(Scalar("select especie from zepra_mat.nota_saida where sequencial_nota_saida = 7031"), "NF");
}

TEST_F(NumeracaoTest, TheCounterStaysLockedFromTheReadingUntilTheNumberIsStored)
{
    // The ICMS summary is composed after the titles were renumbered and
    // before the marks: here it asks the server whether this session still
    // holds the counter, and prints the answer.
    struct Caso {
        const char* nome;
        Rotina rotina;
        int linha, coluna;   // where the summary's observation prints
    };
    for (const Caso& c : {Caso{"dunmere", impressao_nota_saida_dunmere, 72, 103},
                          Caso{"colvane", nota_saida::impressao_nota_saida_colvane, 79, 117}}) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        Setups({true});
        form->Q_Resumo.SQL.SetText(
            "SELECT '5101' CODIGO_NATUREZA_OPERACAO, 0 BASE_CALCULO, 0 Aliquota, 0 IMPOSTO_DEBITADO,\n"
            "       CASE WHEN EXISTS (SELECT 1 FROM pg_locks L\n"
            "                          WHERE L.pid = pg_backend_pid() AND L.granted AND L.mode = 'ExclusiveLock'\n"
            "                            AND L.relation = 'zepra_mat.nota_saida_sequencia'::regclass)\n"
            "            THEN 'CONTADOR TRAVADO' ELSE 'CONTADOR LIVRE' END OBSERVACAO\n"
            " WHERE CAST(:Sequencial_nota_saida AS NUMERIC) IS NOT NULL");
        const std::string dump = Imprime(c.rotina, {kNumeracao1});
        EXPECT_EQ(Coluna(dump, 1, c.linha, "CONTADOR TRAVADO"), c.coluna);
        EXPECT_EQ(NumeracaoDe(kNumeracao1).notaSaida, "1000");
        EXPECT_TRUE(ContadorLivre()) << "the marks' commit lets it go";
        EXPECT_FALSE(ConexaoOcupada());
    }
}

TEST_F(NumeracaoTest, TheItemLimitMessageWaitsWithTheCounterFree)
{
    Setups({true});
    std::optional<bool> livreDuranteAMensagem;
    respostas->Act([&](QDialog& dialog) {
        livreDuranteAMensagem = ContadorLivre();
        ui::testing::ClickButton(dialog, "OK");
    });
    EXPECT_THROW(Imprime(impressao_nota_saida_dunmere, {kDunmereVinteUm}), rtl::EAbort);
    ASSERT_TRUE(livreDuranteAMensagem.has_value());
    EXPECT_TRUE(*livreDuranteAMensagem) << "no other workstation waits on a message box";
    EXPECT_EQ(Contador(2), "999");
    EXPECT_FALSE(ConexaoOcupada());
}

TEST_F(NumeracaoTest, TheItemLimitAtItsBoundary)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        std::vector<int> notas;
        bool para;
        std::vector<std::pair<int, Numeracao>> depois;
        std::string contador;
    };
    const Rotina dunmere = impressao_nota_saida_dunmere;
    const Caso casos[] = {
        {"18 products and two observation pieces: 20 lines print", dunmere, {kDunmereVinte}, false,
         {{kDunmereVinte, {"I", "1", "1000", ""}}}, "1000"},
        // The stopped invoice's number and renumbered titles go back with it.
        {"the same with freight: 21 lines stop the run", dunmere, {kDunmereVinteUm}, true,
         {{kDunmereVinteUm, {"", "", "7007", "000000-1"}}}, "999"},
        {"the count starts again for every invoice: 15 and 20 lines", dunmere, {kDunmerePauta, kDunmereVinte}, false,
         {{kDunmerePauta, {"I", "1", "1000", ""}}, {kDunmereVinte, {"I", "1", "1001", ""}}}, "1001"},
        {"an invoice that fits, then one that does not", dunmere, {kDunmereVinte, kDunmereVinteUm}, true,
         {{kDunmereVinte, {"I", "1", "1000", ""}}, {kDunmereVinteUm, {"", "", "7007", "000000-1"}}}, "1000"},
        // The Colvane forms count no freight line: observation slices of 133.
        {"Colvane: 20 lines print", nota_saida::impressao_nota_saida_colvane, {kDunmereVinte}, false,
         {{kDunmereVinte, {"I", "1", "1000", ""}}}, "1000"},
        {"Colvane: 20 lines with freight print", nota_saida::impressao_nota_saida_colvane, {kDunmereVinteUm}, false,
         {{kDunmereVinteUm, {"I", "1", "1000", "1000-1"}}}, "1000"},
        {"Colvane: 19 products and two pieces, 21 lines, stop; number and titles go back",
         nota_saida::impressao_nota_saida_colvane, {kDunmereVinte, kDezenoveItens}, true,
         {{kDunmereVinte, {"I", "1", "1000", ""}}, {kDezenoveItens, {"", "", "7008", "000000-1"}}}, "1000"},
        {"Colvane: a second invoice counted from 0", nota_saida::impressao_nota_saida_colvane,
         {kDunmerePauta, kDunmereVinte}, false,
         {{kDunmerePauta, {"I", "1", "1000", ""}}, {kDunmereVinte, {"I", "1", "1001", ""}}}, "1001"},
        {"Dresk: 20 lines print", nota_saida::ImpressaoNotaSaidaDresk, {kDunmereVinte}, false,
         {{kDunmereVinte, {"I", "1", "1000", ""}}}, "1000"},
        {"Dresk: 21 lines stop", nota_saida::ImpressaoNotaSaidaDresk, {kDezenoveItens}, true,
         {{kDezenoveItens, {"", "", "7008", "000000-1"}}}, "999"},
        {"Dresk: a second invoice counted from 0", nota_saida::ImpressaoNotaSaidaDresk, {kDunmerePauta, kDunmereVinte},
         false, {{kDunmerePauta, {"I", "1", "1000", ""}}, {kDunmereVinte, {"I", "1", "1001", ""}}}, "1001"},
        {"Heskel: 21 lines stop", nota_saida::impressao_nota_saida_heskel, {kDezenoveItens}, true,
         {{kDezenoveItens, {"", "", "7008", "000000-1"}}}, "999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        Setups(std::vector<bool>(c.notas.size(), true));
        if (c.para) {
            EXPECT_THROW(Imprime(c.rotina, c.notas), rtl::EAbort);
            ASSERT_EQ(respostas->Shown().size(), 1u);
            EXPECT_EQ(respostas->Shown()[0].text, "A nota possui mais itens que o permitido!");
            EXPECT_EQ(respostas->Shown()[0].icon, ui::mtInformation);
            EXPECT_EQ(respostas->Shown()[0].buttons.size(), 1u);
        } else {
            Imprime(c.rotina, c.notas);
            EXPECT_TRUE(respostas->Shown().empty());
        }
        // Nothing of the stopped invoice went out.
        EXPECT_EQ(Paginas(Impresso()), int(c.notas.size()) - (c.para ? 1 : 0));
        for (const auto& [nota, esperado] : c.depois) {
            SCOPED_TRACE(nota);
            const Numeracao n = NumeracaoDe(nota);
            EXPECT_EQ(n.situacao, esperado.situacao);
            EXPECT_EQ(n.notaSaida, esperado.notaSaida);
            EXPECT_EQ(n.titulos, esperado.titulos);
        }
        EXPECT_EQ(Contador(2), c.contador);
        EXPECT_FALSE(ConexaoOcupada());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

class FalhaNasMarcasTest : public NumeracaoTest {
protected:
    static void SetUpTestSuite()
    {
        DunmereTest::SetUpTestSuite();
        Exec(R"SQL(
            create table if not exists public.contador_bloqueado (empresa numeric);
            create or replace function public.bloqueia_contador() returns trigger language plpgsql as $$
            begin
              if exists (select 1 from public.contador_bloqueado b where b.empresa = new.codigo_empresa)
                 and new.sequencia_nota >= 1001 then
                raise exception 'contador bloqueado';
              end if;
              return new;
            end $$;
            drop trigger if exists bloqueia_contador on zepra_mat.nota_saida_sequencia;
            create trigger bloqueia_contador before update on zepra_mat.nota_saida_sequencia
              for each row execute function public.bloqueia_contador();
        )SQL");
    }
    void TearDown() override
    {
        Exec("delete from public.contador_bloqueado");
        NumeracaoTest::TearDown();
    }
};

TEST_F(FalhaNasMarcasTest, AFailedMarksBlockTakesTheNumberAndTheTitlesBack)
{
    // The counter refuses 1001: the second invoice's marks fail after its
    // titles were renumbered inside the numbering transaction.
    struct Caso {
        const char* nome;
        Rotina rotina;
        int coluna;   // of the number on line 4
    };
    for (const Caso& c : {Caso{"dunmere", impressao_nota_saida_dunmere, 98},
                          Caso{"colvane", nota_saida::impressao_nota_saida_colvane, 106}}) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        Exec("insert into public.contador_bloqueado values (2)");
        Setups({true, true, true});
        EXPECT_THROW(Imprime(c.rotina, {kNumeracao1, kNumeracao2, kNumeracao3}), db::EDatabaseError);
        const Numeracao primeira = NumeracaoDe(kNumeracao1);
        EXPECT_EQ(primeira.notaSaida, "1000");
        EXPECT_EQ(primeira.titulos, "1000-1");
        const Numeracao segunda = NumeracaoDe(kNumeracao2);
        EXPECT_EQ(segunda.situacao, "");
        EXPECT_EQ(segunda.notaSaida, "7032");
        EXPECT_EQ(segunda.titulos, "000000-1");
        EXPECT_EQ(NumeracaoDe(kNumeracao3).titulos, "000000-1");
        EXPECT_EQ(Contador(2), "1000");
        EXPECT_EQ(Scalar("select string_agg(numero::bigint || situacao, ',') from zepra_mat.diario_numeracao"), "1000R")
            << "the failed invoice's number is not taken";
        EXPECT_EQ(NumerosImpressos(Impresso(), c.coluna), std::vector<std::string>{"001000"})
            << "nothing of the failed invoice";
        ASSERT_FALSE(respostas->Shown().empty());
        EXPECT_EQ(respostas->Shown().back().text, "A nota 7032 não foi impressa.");
        EXPECT_FALSE(ConexaoOcupada());
        EXPECT_TRUE(ContadorLivre());
        EXPECT_FALSE(TPrintGrid::RelatorioAberto()) << "the job is closed";
        Exec("delete from public.contador_bloqueado");
    }
}

TEST_F(NumeracaoTest, ADatabaseErrorWhileComposingLeavesNothing)
{
    Setups({true});
    form->Q_Resumo.SQL.SetText("SELECT X FROM ZEPRA_FIS.NAO_EXISTE WHERE Y = :Sequencial_nota_saida");
    EXPECT_THROW(Imprime(impressao_nota_saida_dunmere, {kDunmereJ}), db::EDatabaseError);
    const Numeracao n = NumeracaoDe(kDunmereJ);
    EXPECT_EQ(n.situacao, "");
    EXPECT_EQ(n.titulos, "000000-1,000000-2,000000-3");
    EXPECT_EQ(Contador(2), "999");
    EXPECT_EQ(Impresso(), "") << "an invoice that is not recorded does not go out";
    EXPECT_FALSE(ConexaoOcupada());
    EXPECT_TRUE(ContadorLivre());
}

TEST_F(NumeracaoTest, AnEmptySelectionOpensNoJobAndTakesNoNumber)
{
    Setups({});
    EXPECT_EQ(Imprime(impressao_nota_saida_dunmere, {}, kNumeracao1), "");
    EXPECT_TRUE(janelas->setupsShown.empty());
    EXPECT_EQ(Contador(2), "999");
}

// Companies 4 and 5 of the invoice the host's list stands on: the Fardel or
// Kelbrin layout prints the whole selection on its own form, then the call
// ends silently.
TEST_F(NumeracaoTest, CompaniesFourAndFiveAreHandedOver)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int apontada;
        const char* geometria;
        int linhaMarca, colunaMarca;
    };
    const char* kFardelKelbrin = "PrintGrid page dump: 96 lines x 150 columns";
    const Caso casos[] = {
        {"Dunmere, company 4", impressao_nota_saida_dunmere, kFardel, kFardelKelbrin, 3, 87},
        {"Dunmere, company 5", impressao_nota_saida_dunmere, kKelbrin, kFardelKelbrin, 2, 85},
        {"Continuo, company 4", nota_saida::impressao_nota_saida_dunmere_continuo, kFardel, kFardelKelbrin, 3, 87},
        {"Continuo, company 5", nota_saida::impressao_nota_saida_dunmere_continuo, kKelbrin, kFardelKelbrin, 2, 85},
        {"Tessaly, company 4", nota_saida::impressao_nota_saida_tessaly, kFardel, kFardelKelbrin, 3, 87},
        {"Vornhem, company 5", nota_saida::impressao_nota_saida_dunmere_vornhem, kKelbrin, kFardelKelbrin, 2, 85},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        Setups({true, true});
        // The other invoice of the selection is company 2's: it prints on the same form.
        EXPECT_THROW(Imprime(c.rotina, {c.apontada, kNumeracao1}, c.apontada), rtl::EAbort);
        const std::string dump = Impresso();
        EXPECT_EQ(dump.substr(0, dump.find('\n')).rfind(c.geometria, 0), 0u) << dump.substr(0, dump.find('\n'));
        ASSERT_EQ(Paginas(dump), 2);
        for (int p : {1, 2})
            EXPECT_EQ(Coluna(dump, p, c.linhaMarca, "XX"), c.colunaMarca) << "page " << p;
        EXPECT_EQ(NumeracaoDe(kNumeracao1).notaSaida, "1000");
        EXPECT_EQ(NumeracaoDe(c.apontada).situacao, "I");
    }
}

TEST_F(NumeracaoTest, OtherCompaniesPrintOnTheCalledLayout)
{
    Setups({true});
    Imprime(nota_saida::impressao_nota_saida_tessaly, {kNumeracao1});
    EXPECT_EQ(Coluna(Impresso(), 1, 3, "XX"), 104) << "Tessaly's own mark";
    EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 88);
    EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 165);
    EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Oito);
    EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S20cpp);
    EXPECT_TRUE(form->PrintGrid.UsaGerenciadorImpr);
}

// --- A document goes out only with its record ---------------------------------

// A connection of the test's own, closed when it goes.
struct Conexao {
    PGconn* c = PQconnectdb(quarion::test::ConnInfo().c_str());
    ~Conexao() { PQfinish(c); }
    std::string Valor(const std::string& sql) { return quarion::test::Scalar(c, sql); }
};

// Ends the module's backend, as a server or network fault would.
void Derruba(int pid)
{
    Conexao fora;
    ASSERT_EQ(fora.Valor("select pg_terminate_backend(" + std::to_string(pid) + ", 10000)"), "t");
}

// Holds a table the record block writes until the module's backend waits at
// that statement, then ends the backend.
class DerrubaNaEspera {
public:
    DerrubaNaEspera(int pid, const std::string& tabela) : pid_(pid)
    {
        quarion::test::Exec(trava_.c, "begin; lock table " + tabela + " in exclusive mode");
        vigia_ = std::thread([this] {
            Conexao vigia;
            const std::string espera = "select count(*) from pg_stat_activity where pid = " + std::to_string(pid_)
                                       + " and wait_event_type = 'Lock'";
            for (int i = 0; i < 6000; ++i) {
                if (vigia.Valor(espera) == "1") {
                    derrubou_ = vigia.Valor("select pg_terminate_backend(" + std::to_string(pid_) + ", 10000)") == "t";
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        });
    }
    ~DerrubaNaEspera()
    {
        vigia_.join();
        quarion::test::Exec(trava_.c, "rollback");
    }
    bool Derrubou()
    {
        vigia_.join();
        vigia_ = std::thread([] {});
        return derrubou_;
    }

private:
    int pid_;
    Conexao trava_;
    std::thread vigia_;
    std::atomic<bool> derrubou_ = false;
};

// An output that takes the pages and then loses the module's connection: the
// record's COMMIT is all that is left.
class SaidaQueDerruba : public printgrid::Connector {
public:
    explicit SaidaQueDerruba(int pid) : pid_(pid) {}
    void Envia(std::string_view bytes) override
    {
        bytes_ += bytes;
        Derruba(pid_);
    }
    std::string bytes_;

private:
    int pid_;
};

class SaidaQueRecusa : public printgrid::Connector {
public:
    void Envia(std::string_view) override { throw rtl::Exception("a impressora recusou o trabalho"); }
};

class RegistroTest : public NumeracaoTest {
protected:
    void TearDown() override
    {
        NumeracaoTest::TearDown();
        if (PQstatus(Conexao()) != CONNECTION_OK)
            ReconectaHost();
    }
    static int Pid() { return PQbackendPID(Conexao()); }
    // After a lost connection the host lends a new one.
    void Reconecta()
    {
        ReconectaHost();
        Recomeca();
    }
};

// Each statement of the Dunmere record in turn loses the connection: the
// invoice is neither printed nor recorded, the user is told which, and the
// next run prints it once with the number it would have had. The titles'
// second renumbering and the counter's update run on tables the block has
// already taken, so the fault reaches them through the first.
TEST_F(RegistroTest, ALostConnectionAtEachStatementOfTheDunmereRecordLeavesNeitherPagesNorRecord)
{
    const char* tabelas[] = {"zepra_mat.nota_saida_sequencia", "zepra_fin.titulo_receber", "zepra_mat.nota_saida",
                             "zepra_ven.pedido", "zepra_ven.conta_corrente_entidade"};
    for (const char* tabela : tabelas) {
        SCOPED_TRACE(tabela);
        Setups({true});
        {
            DerrubaNaEspera derruba(Pid(), tabela);
            EXPECT_ANY_THROW(Imprime(impressao_nota_saida_dunmere, {kNumeracao1}));
            EXPECT_TRUE(derruba.Derrubou());
        }
        EXPECT_EQ(Impresso(), "");
        ASSERT_FALSE(respostas->Shown().empty());
        EXPECT_EQ(respostas->Shown().back().text, "A nota 7031 não foi impressa.");
        const Numeracao n = NumeracaoDe(kNumeracao1);
        EXPECT_EQ(n.situacao, "");
        EXPECT_EQ(n.notaSaida, "7031");
        EXPECT_EQ(n.titulos, "000000-1");
        EXPECT_EQ(Contador(2), "999");
        EXPECT_EQ(Scalar("select documento from zepra_ven.conta_corrente_entidade where id_conta_corrente_entidade = 7031"),
                  "7031");
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());

        Reconecta();
        Setups({true});
        const std::string dump = Imprime(impressao_nota_saida_dunmere, {kNumeracao1});
        EXPECT_EQ(NumerosImpressos(dump), std::vector<std::string>{"001000"});
        EXPECT_EQ(NumeracaoDe(kNumeracao1).notaSaida, "1000");
        EXPECT_EQ(Contador(2), "1000");
        Recomeca();
    }
}

TEST_F(RegistroTest, ALostConnectionAtEachStatementOfTheHarvelRecordLeavesNeitherPagesNorRecord)
{
    for (const char* tabela : {"zepra_mat.nota_saida", "zepra_ven.pedido"}) {
        SCOPED_TRACE(tabela);
        {
            DerrubaNaEspera derruba(Pid(), tabela);
            EXPECT_ANY_THROW(Imprime(nota_saida::impressao_nota_saida_harvel, {kUmaFolha}));
            EXPECT_TRUE(derruba.Derrubou());
        }
        EXPECT_EQ(Impresso(), "");
        ASSERT_FALSE(respostas->Shown().empty());
        EXPECT_EQ(respostas->Shown().back().text, "A nota 1201 não foi impressa.");
        const Registro r = RegistroDe(kUmaFolha);
        EXPECT_EQ(r.situacao, "");
        EXPECT_FALSE(r.dataImpressao);

        Reconecta();
        EXPECT_EQ(Paginas(Imprime(nota_saida::impressao_nota_saida_harvel, {kUmaFolha})), 1);
        EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I");
        Recomeca();
    }
}

// The pages went out and only the final COMMIT was lost: the user is told
// which number is on paper without a record, and nothing of it stays.
TEST_F(RegistroTest, ALostCommitAfterTheOutputIsToldWithTheNumberOnPaper)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        bool setup;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"Dunmere", impressao_nota_saida_dunmere, kNumeracao1, true,
         "A nota número 1000 foi impressa, mas não foi registrada."},
        {"Harvel", nota_saida::impressao_nota_saida_harvel, kUmaFolha, false,
         "A nota número 1201 foi impressa, mas não foi registrada."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        if (c.setup)
            Setups({true});
        auto saida = std::make_shared<SaidaQueDerruba>(Pid());
        form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, saida);
        EXPECT_ANY_THROW(Imprime(c.rotina, {c.nota}));
        EXPECT_EQ(Paginas(saida->bytes_), 1);
        ASSERT_FALSE(respostas->Shown().empty());
        EXPECT_EQ(respostas->Shown().back().text, c.mensagem);
        EXPECT_EQ(RegistroDe(c.nota).situacao, "");
        EXPECT_EQ(Contador(2), "999");
        Reconecta();
    }
}

// An output that refuses, or a port that cannot be opened: the record goes
// back, the number the pages carried stays taken in the journal as a gap,
// and the next run prints the invoice once.
TEST_F(RegistroTest, AnOutputThatFailsTakesTheRecordBack)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        bool setup;
        bool porta;   // the real port road instead of a refusing connector
        const char* mensagem;
    };
    const Caso casos[] = {
        {"Dunmere, a write refused", impressao_nota_saida_dunmere, kNumeracao1, true, false, "A nota 7031 não foi impressa."},
        {"Dunmere, a port that cannot be opened", impressao_nota_saida_dunmere, kNumeracao1, true, true,
         "A nota 7031 não foi impressa."},
        {"Harvel, a write refused", nota_saida::impressao_nota_saida_harvel, kUmaFolha, false, false,
         "A nota 1201 não foi impressa."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        if (c.setup)
            Setups({true, true}).naPorta = c.porta;
        if (c.porta) {
            form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
            form->PrintGrid.PortaComunicacao = "/nonexistent/quarion/lp0";
        } else
            form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, std::make_shared<SaidaQueRecusa>());
        EXPECT_THROW(Imprime(c.rotina, {c.nota}), rtl::Exception);
        ASSERT_FALSE(respostas->Shown().empty());
        EXPECT_EQ(respostas->Shown().back().text, c.mensagem);
        EXPECT_EQ(RegistroDe(c.nota).situacao, "");
        EXPECT_FALSE(RegistroDe(c.nota).dataImpressao);
        EXPECT_EQ(Contador(2), "999");
        EXPECT_EQ(Scalar("select string_agg(numero::bigint || situacao, ',') from zepra_mat.diario_numeracao"),
                  c.rotina == impressao_nota_saida_dunmere ? "1000F" : "");
        EXPECT_FALSE(ConexaoOcupada());
        EXPECT_TRUE(ContadorLivre());
        if (c.rotina == impressao_nota_saida_dunmere) {
            EXPECT_EQ(NumeracaoDe(c.nota).titulos, "000000-1");
            Recomeca();
            Setups({true});
            EXPECT_EQ(NumerosImpressos(Imprime(c.rotina, {c.nota})), std::vector<std::string>{"001000"});
            EXPECT_EQ(Contador(2), "1000");
        }
    }
}

// The journal's connection is opened once and kept for the next documents;
// one the server ended meanwhile is opened again and the document goes out.
TEST_F(RegistroTest, TheJournalKeepsItsConnectionAndOpensANewOneWhenTheServerEndedIt)
{
    const std::string diario = "select coalesce(string_agg(pid::text, ','), '') from pg_stat_activity"
                               " where datname = current_database()"
                               " and query like 'INSERT INTO ZEPRA_MAT.DIARIO_NUMERACAO%'";
    Setups({true, true});
    EXPECT_EQ(NumerosImpressos(Imprime(impressao_nota_saida_dunmere, {kNumeracao1, kNumeracao2})).size(), 2u);
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.diario_numeracao"), "2");
    const std::string pid = Scalar(diario);
    ASSERT_FALSE(pid.empty());
    ASSERT_EQ(pid.find(','), std::string::npos);

    Derruba(std::stoi(pid));
    Recomeca();
    Setups({true});
    EXPECT_EQ(NumerosImpressos(Imprime(impressao_nota_saida_dunmere, {kNumeracao3})).size(), 1u);
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.diario_numeracao where numero is not null"),
              Scalar("select count(*) from zepra_mat.diario_numeracao"));
    const std::string outro = Scalar(diario);
    EXPECT_FALSE(outro.empty());
    EXPECT_NE(outro, pid);
}

// No lock the run waits for is waited on for more than 10 seconds; a
// session that allows less keeps its own limit.
TEST_F(RegistroTest, NoLockOfTheRunIsWaitedOnForMoreThanTenSeconds)
{
    struct Caso {
        const char* sessao;   // the session's own limit
        const char* naRun;    // the limit inside the run's transaction
    };
    for (const Caso& c : {Caso{"0", "10s"}, Caso{"1min", "10s"}, Caso{"2h", "10s"}, Caso{"10s", "10s"},
                        Caso{"9999ms", "9999ms"}, Caso{"300ms", "300ms"}}) {
        SCOPED_TRACE(c.sessao);
        Exec(Conexao(), std::string("set lock_timeout = '") + c.sessao + "'");
        {
            nota_saida::TransacaoNumeracao transacao;
            EXPECT_EQ(Scalar(Conexao(), "show lock_timeout"), c.naRun);
        }
        EXPECT_EQ(Scalar(Conexao(), "show lock_timeout"), c.sessao) << "the session's own after the run";
    }
    Exec(Conexao(), "set lock_timeout = 0");
}

// The host's starting number must be one the forms print: a whole number
// from 1 to 999999. Anything else stops the run before anything is printed or
// recorded; a number below the counter prints and leaves the counter alone.
TEST_F(RegistroTest, TheHostsStartingNumber)
{
    struct Caso {
        const char* nome;
        double numero;
        std::vector<int> notas;
        std::vector<std::string> impressos;
        std::string mensagem;   // empty: the run ends normally
        std::string contador;
    };
    const Caso casos[] = {
        {"0", 0, {kNumeracao1}, {}, "Número de nota inválido: 0. O número da nota deve ser inteiro, de 1 a 999999.",
         "999"},
        {"-7", -7, {kNumeracao1}, {},
         "Número de nota inválido: -7. O número da nota deve ser inteiro, de 1 a 999999.", "999"},
        {"2000,5", 2000.5, {kNumeracao1}, {},
         "Número de nota inválido: 2000,5. O número da nota deve ser inteiro, de 1 a 999999.", "999"},
        {"1e20", 1e20, {kNumeracao1}, {},
         "Número de nota inválido: 1E20. O número da nota deve ser inteiro, de 1 a 999999.", "999"},
        {"1000000", 1000000, {kNumeracao1}, {},
         "Número de nota inválido: 1000000. O número da nota deve ser inteiro, de 1 a 999999.", "999"},
        {"999999", 999999, {kNumeracao1}, {"999999"}, "", "999999"},
        {"999999 and a second invoice past it", 999999, {kNumeracao1, kNumeracao2}, {"999999"},
         "Número de nota inválido: 1000000. O número da nota deve ser inteiro, de 1 a 999999.", "999999"},
        {"below the counter: the counter stays", 500, {kNumeracao1}, {"000500"}, "", "999"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Recomeca();
        Setups(std::vector<bool>(c.notas.size(), true));
        form->NumeroInicialInformado = 1;
        form->NumeroNotaImpressa = c.numero;
        if (c.mensagem.empty()) {
            Imprime(impressao_nota_saida_dunmere, c.notas);
        } else {
            EXPECT_THROW(Imprime(impressao_nota_saida_dunmere, c.notas), rtl::EAbort);
            ASSERT_FALSE(respostas->Shown().empty());
            EXPECT_EQ(respostas->Shown().back().text, c.mensagem);
        }
        EXPECT_EQ(NumerosImpressos(Impresso()), c.impressos);
        for (std::size_t i = c.impressos.size(); i < c.notas.size(); ++i) {
            const Numeracao n = NumeracaoDe(c.notas[i]);
            EXPECT_EQ(n.situacao, "");
            EXPECT_EQ(n.titulos, "000000-1");
        }
        EXPECT_EQ(Contador(2), c.contador);
        EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    }
}

// A company without a counter stops the run with a message instead of
// numbering its invoice 0.
TEST_F(RegistroTest, ACompanyWithoutACounterStops)
{
    Setups({true});
    EXPECT_THROW(Imprime(impressao_nota_saida_dunmere, {kUmaFolha}), rtl::EAbort);
    ASSERT_FALSE(respostas->Shown().empty());
    EXPECT_EQ(respostas->Shown().back().text, "Não há sequência de notas cadastrada para a empresa 1.");
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "");
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.nota_saida_sequencia where codigo_empresa = 1"), "0");
}

} // namespace
} // namespace saidatest
