// The outgoing invoice print run on the real server: the post-print record
// (state, series, print date) written and committed once per invoice and
// not at all when an invoice fails before it; the stops that end a run and
// what they leave; the company-6 hand-over; the printer port, geometry and
// set-up dialog of each layout; the item-limit stop.
#include <gtest/gtest.h>

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "NotaSaidaTeste.h"
#include "frame/U_Datamodule_Library.h"
#include "platform/db/DBError.h"
#include "platform/rtl/SysUtils.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Harvel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Quintaro.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Sorbel.h"
#include "tests/support/TestDatabase.h"

namespace saidatest {
namespace {

using nota_saida::impressao_nota_saida_harvel;
using nota_saida::impressao_nota_saida_quintaro;
using nota_saida::impressao_nota_saida_sorbel;
using quarion::test::Exec;
using quarion::test::Scalar;

class ImpressaoTest : public NotaSaidaTest {
protected:
    static void SetUpTestSuite()
    {
        NotaSaidaTest::SetUpTestSuite();
        // Every update of an invoice row and of an order row, as it happens,
        // with the statement that made it; and orders whose update fails.
        Exec(R"SQL(
            create table public.alteracao (tabela varchar(30), chave numeric, comando text);
            create table public.pedido_bloqueado (chave numeric);
            create function public.registra_alteracao() returns trigger language plpgsql as $$
            begin
              if tg_table_name = 'nota_saida' then
                insert into public.alteracao values (tg_table_name, new.sequencial_nota_saida, current_query());
              else
                if exists (select 1 from public.pedido_bloqueado b where b.chave = new.sequencial_pedido) then
                  raise exception 'pedido bloqueado';
                end if;
                insert into public.alteracao values (tg_table_name, new.sequencial_pedido, current_query());
              end if;
              return new;
            end $$;
            create trigger registra_alteracao after update on zepra_mat.nota_saida
              for each row execute function public.registra_alteracao();
            create trigger registra_alteracao after update on zepra_ven.pedido
              for each row execute function public.registra_alteracao();
        )SQL");
    }
    void SetUp() override
    {
        Exec("delete from public.pedido_bloqueado");
        NotaSaidaTest::SetUp();
        Exec("delete from public.alteracao");
    }

    static int Alteracoes(const char* tabela, int chave)
    {
        return std::stoi(Scalar(std::string("select count(*) from public.alteracao where tabela = '") + tabela
                                + "' and chave = " + std::to_string(chave)));
    }

    // The messages the run showed, as "caption: text".
    std::vector<std::string> Mensagens() const
    {
        std::vector<std::string> m;
        for (const ui::ShownDialog& d : respostas->Shown())
            if (d.kind == ui::ShownDialog::Message)
                m.push_back(d.caption + ": " + d.text);
        return m;
    }

    static bool ConexaoOcupada()
    {
        return PQtransactionStatus(DataModule_Library->Database1.Handle()) != PQTRANS_IDLE;
    }
};

TEST_F(ImpressaoTest, RecordsEachInvoiceOnceAndCommitsIt)
{
    const std::string dump = Imprime(impressao_nota_saida_harvel, {kUmaFolha, kDuasFolhas});
    EXPECT_EQ(Paginas(dump), 3);
    for (int nota : {kUmaFolha, kDuasFolhas}) {
        SCOPED_TRACE(nota);
        // Read on another connection: only what was committed shows.
        const Registro r = RegistroDe(nota);
        EXPECT_EQ(r.situacao, "I");
        EXPECT_EQ(r.serie, "1");
        EXPECT_TRUE(r.dataImpressao);
        EXPECT_EQ(Alteracoes("nota_saida", nota), 1);
        EXPECT_EQ(Alteracoes("pedido", 10000 + nota), 1);
    }
    EXPECT_EQ(Scalar("select abs(extract(epoch from p.data_impressao_nota - localtimestamp(0))) < 300"
                     "  from zepra_ven.pedido p where p.sequencial_pedido = 11001"),
              "t")
        << "the order's print date is the server's";
    EXPECT_FALSE(ConexaoOcupada());
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    // The number printed last stays in the form.
    EXPECT_EQ(form->NumeroNotaImpressa, 1202);
}

TEST_F(ImpressaoTest, AnEmptySelectionPrintsAndRecordsNothing)
{
    EXPECT_EQ(Imprime(impressao_nota_saida_harvel, {}), "");
    EXPECT_TRUE(Mensagens().empty());
    EXPECT_EQ(Scalar("select count(*) from public.alteracao"), "0");
    EXPECT_FALSE(form->Q_Imprime_Nota.Active());
}

TEST_F(ImpressaoTest, NoSeriesStopsAfterTheInvoiceWasComposed)
{
    // 1201 prints first, then 1209 of company 9, whose parameters have no series.
    EXPECT_THROW(Imprime(impressao_nota_saida_harvel, {kSemSerie, kUmaFolha}), rtl::EAbort);
    EXPECT_EQ(Mensagens(), std::vector<std::string>{
        "Advertência: É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, para a empresa 9."});
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I");
    const Registro r = RegistroDe(kSemSerie);
    EXPECT_EQ(r.situacao, "");
    EXPECT_FALSE(r.dataImpressao);
    EXPECT_EQ(Alteracoes("nota_saida", kSemSerie), 0);
    // Its pages were composed, but an invoice that is not recorded does not go out.
    EXPECT_EQ(Paginas(Impresso()), 1);
    EXPECT_EQ(Impresso().find("001209"), std::string::npos);
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_FALSE(ConexaoOcupada());
}

TEST_F(ImpressaoTest, NoPortForTheBillingTypeStopsBeforeTheJobOpens)
{
    // 1210 is of species NA and category 150: billing type 5, without a port.
    EXPECT_THROW(Imprime(impressao_nota_saida_harvel, {kUmaFolha, kSemPorta}), rtl::EAbort);
    EXPECT_EQ(Mensagens(),
              std::vector<std::string>{"Advertência: Não há cadastro de porta para impressão para o tipo de faturamento."});
    EXPECT_EQ(Paginas(Impresso()), 1) << "nothing of 1210";
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I");
    EXPECT_EQ(RegistroDe(kSemPorta).situacao, "");
}

TEST_F(ImpressaoTest, ADatabaseFailureWhileComposingRecordsNothing)
{
    form->Q_Resumo.SQL.SetText("SELECT X FROM ZEPRA_FIS.NAO_EXISTE WHERE Y = :Sequencial_nota_saida");
    EXPECT_THROW(Imprime(impressao_nota_saida_harvel, {kUmaFolha}), db::EDatabaseError);
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "");
    EXPECT_EQ(Scalar("select count(*) from public.alteracao"), "0");
    EXPECT_EQ(Impresso(), "") << "what was composed is discarded";
    EXPECT_EQ(Mensagens(), std::vector<std::string>{"Advertência: A nota 1201 não foi impressa."});
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_FALSE(ConexaoOcupada());
}

TEST_F(ImpressaoTest, ThePostPrintRecordIsAllOrNothing)
{
    // The order's update fails: the invoice's state does not stay either.
    Exec("insert into public.pedido_bloqueado values (11002)");
    EXPECT_THROW(Imprime(impressao_nota_saida_harvel, {kUmaFolha, kDuasFolhas}), db::EDatabaseError);
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I") << "recorded before";
    const Registro r = RegistroDe(kDuasFolhas);
    EXPECT_EQ(r.situacao, "");
    EXPECT_EQ(r.serie, "");
    EXPECT_FALSE(r.dataImpressao);
    EXPECT_EQ(Paginas(Impresso()), 1) << "nothing of the invoice whose record failed";
    EXPECT_FALSE(ConexaoOcupada());
}

TEST_F(ImpressaoTest, CompanySixHandsTheWholeRunToSorbel)
{
    respostas->Answer(ui::mrOk);
    // The list points at company 6's invoice; the selection holds one of
    // company 1 too, and Sorbel prints both on its form.
    EXPECT_THROW(Imprime(impressao_nota_saida_harvel, {kUmaFolha, kSorbel}, kSorbel), rtl::EAbort);
    ASSERT_EQ(respostas->Shown().size(), 1u);
    EXPECT_EQ(respostas->Shown()[0].form, "PrintDialog1");
    const std::string dump = Impresso();
    ASSERT_EQ(Paginas(dump), 2);
    for (int pagina : {1, 2})
        EXPECT_EQ(Coluna(dump, pagina, 4, "XX"), 108) << "Sorbel's exit mark, page " << pagina;
    EXPECT_EQ(RegistroDe(kSorbel).serie, "2");
    EXPECT_EQ(RegistroDe(kUmaFolha).serie, "1");
    EXPECT_TRUE(form->PrintGrid.UsaGerenciadorImpr) << "Sorbel prints through the spooler";
}

TEST_F(ImpressaoTest, CompanySixWithThePrintDialogRefusedPrintsNothing)
{
    respostas->Answer(ui::mrCancel);
    EXPECT_THROW(Imprime(impressao_nota_saida_harvel, {kSorbel}), rtl::EAbort);
    EXPECT_EQ(Impresso(), "");
    EXPECT_EQ(RegistroDe(kSorbel).situacao, "");
    EXPECT_TRUE(Mensagens().empty());
}

TEST_F(ImpressaoTest, TheHandOverFollowsTheListNotTheSelection)
{
    // The list points at company 1's invoice: Harvel prints company 6's on its own form.
    const std::string dump = Imprime(impressao_nota_saida_harvel, {kSorbel}, kUmaFolha);
    EXPECT_EQ(Coluna(dump, 1, 4, "XX"), 106);
    EXPECT_TRUE(respostas->Shown().empty()) << "no print dialog";
    EXPECT_EQ(RegistroDe(kSorbel).serie, "2") << "the series of the invoice's own company";
}

TEST_F(ImpressaoTest, SorbelCalledAloneReturnsWhenTheDialogIsRefused)
{
    respostas->Answer(ui::mrCancel);
    EXPECT_NO_THROW(Imprime(impressao_nota_saida_sorbel, {kSorbel}));
    EXPECT_EQ(Impresso(), "");
}

TEST_F(ImpressaoTest, EachLayoutWritesItsGeometryAndPort)
{
    struct Caso {
        const char* nome;
        Rotina rotina;
        int nota;
        bool gerenciador;
        std::string porta;
    };
    janelas->setupAnswer = printgrid::EscolhaSetup{};
    const Caso casos[] = {
        {"Harvel, billing type 3", impressao_nota_saida_harvel, kUmaFolha, false, "/dev/usb/lp3"},
        {"Harvel, species NS of category 99: type 4", impressao_nota_saida_harvel, kNsCategoria99, false,
         "/dev/usb/lp4"},
        {"Quintaro", impressao_nota_saida_quintaro, kNsCategoria99, true, "/dev/usb/lp4"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        form->PrintGrid.PortaComunicacao = "LPT1";
        // The set-up dialog shows what the layout wrote; its answer keeps it.
        janelas->setupAnswer->usaGerenciador = c.gerenciador;
        Imprime(c.rotina, {c.nota});
        EXPECT_EQ(form->PrintGrid.TamanhoQteLinhas, 66);
        EXPECT_EQ(form->PrintGrid.TamanhoQteColunas, 166);
        EXPECT_EQ(form->PrintGrid.TamanhoQteLPP, printgrid::Seis);
        EXPECT_EQ(form->PrintGrid.FonteTamanhoPadrao, printgrid::S20cpp);
        EXPECT_EQ(form->PrintGrid.UsaGerenciadorImpr, c.gerenciador);
        EXPECT_EQ(form->PrintGrid.PortaComunicacao, c.porta);
    }
    ASSERT_EQ(janelas->setupsShown.size(), 1u) << "only Quintaro shows the set-up dialog";
    EXPECT_EQ(janelas->setupsShown[0].porta, "/dev/usb/lp4") << "the port is chosen before the job opens";
}

// Confirms the set-up dialog as often as scripted, then cancels it.
class SetupEmSequencia : public Answerer {
public:
    std::deque<bool> respostas;
    bool Setup(printgrid::EscolhaSetup& escolha) override
    {
        setupsShown.push_back(escolha);
        const bool ok = !respostas.empty() && respostas.front();
        if (!respostas.empty())
            respostas.pop_front();
        return ok;
    }
};

TEST_F(ImpressaoTest, QuintaroCancelledAtTheSecondInvoice)
{
    janelas.reset();
    SetupEmSequencia setup;
    setup.respostas = {true, false};
    EXPECT_THROW(Imprime(impressao_nota_saida_quintaro, {kUmaFolha, kDuasFolhas, kTresFolhas}), rtl::EAbort);
    EXPECT_EQ(setup.setupsShown.size(), 2u);
    EXPECT_EQ(Paginas(Impresso()), 1) << "only the first invoice";
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I");
    EXPECT_EQ(RegistroDe(kDuasFolhas).situacao, "");
    EXPECT_EQ(RegistroDe(kTresFolhas).situacao, "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
    EXPECT_TRUE(Mensagens().empty());
}

// A layout with a fixed item area of five product lines, on the shared run.
void ImprimeComLimite(TF_Nota_Faturada*& Form)
{
    nota_saida::Roteiro roteiro;
    roteiro.tag = "/*PRG#0000*/";
    roteiro.limiteItens = 5;
    roteiro.linhasItens = [](TF_Nota_Faturada& f) {
        return std::stoi(Scalar("select count(*) from zepra_ven.item_saida_produto where sequencial_nota_saida = "
                                + f.Q_Imprime_Nota.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString()));
    };
    roteiro.imprimeNota = [](TF_Nota_Faturada& f) {
        f.PrintGrid.Imp(1, 1, f.Q_Imprime_Nota.FieldByName("NOTA_SAIDA").AsString());
    };
    nota_saida::ImprimeNotas(*Form, roteiro);
}

TEST_F(ImpressaoTest, AnItemLimitStopKeepsEarlierInvoicesAndPrintsNothingOfTheStoppedOne)
{
    // 1201 has five products, 1202 fifteen.
    EXPECT_THROW(Imprime(ImprimeComLimite, {kDuasFolhas, kUmaFolha}), rtl::EAbort);
    ASSERT_EQ(respostas->Shown().size(), 1u);
    const ui::ShownDialog& aviso = respostas->Shown()[0];
    EXPECT_EQ(aviso.text, "A nota possui mais itens que o permitido!");
    EXPECT_EQ(aviso.icon, ui::mtInformation);
    EXPECT_EQ(aviso.buttons, std::vector<std::string>{"OK"});
    EXPECT_EQ(Paginas(Impresso()), 1);
    EXPECT_EQ(Linha(Impresso(), 1, 1), "1201");
    EXPECT_EQ(Impresso().find("1202"), std::string::npos);
    EXPECT_EQ(RegistroDe(kUmaFolha).situacao, "I");
    EXPECT_EQ(RegistroDe(kDuasFolhas).situacao, "");
    EXPECT_FALSE(TPrintGrid::RelatorioAberto());
}

TEST_F(ImpressaoTest, ThePostPrintBlockCarriesTheLayoutsTag)
{
    // The tag follows the first keyword of each update, as the statements
    // reach the server.
    Imprime(impressao_nota_saida_harvel, {kUmaFolha});
    EXPECT_EQ(Scalar("select count(*) from public.alteracao"
                     " where comando like '%UPDATE /*PRG#6197*/ ZEPRA_MAT.NOTA_SAIDA %'"),
              "1");
    EXPECT_EQ(Scalar("select count(*) from public.alteracao"
                     " where comando like '%UPDATE /*PRG#6197*/ ZEPRA_VEN.PEDIDO %'"),
              "1");
}

} // namespace
} // namespace saidatest
