// The system user's permission profile on the employee form, on the real
// server with real logins: who sees it, a new row's flags, the rules
// between the boxes, the caption of the integrated loading list, the login
// lookup and check, and what the module's readers see of flags saved here.
#include "tests/registry/FuncionarioTeste.h"

#include "forms/C_PesquisaGlobal.h"
#include "forms/U_Login_Confirmacao.h"

#include <set>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Checks the permission tab and what follows from it under several database logins, which are
// created once for the suite. ComoUsuario changes the login, and passing nullptr goes back to the
// module's own. Tests about behaviour on screen go through Mostra, which shows the form, runs the
// test's action and closes it; the others work on an opened form that is not shown, or call
// FormShow themselves. Values meant to last must be saved by the action with GravaDetalhe, since
// Mostra cancels whatever is still in edit.
class Entidade2FuncionarioPermissoes : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CarregaModulo();
        CriaLogins();
    }
    void SetUp() override
    {
        DadosFuncionario();
        // Errors raised during events are kept here and become test failures in TearDown, instead
        // of passing unseen.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // The transaction is ended before the login is changed back. A test that stops halfway
        // through a login case thus leaves neither an open transaction nor a foreign login to the
        // next one.
        if (Banco().InTransaction()) Banco().Rollback();
        ComoUsuario(nullptr);
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // The form shown on entity 700; acao runs while it is up.
    static void Mostra(TFuncionario& f, const std::function<void(TF_Entidade2_Funcionario&, ScriptedAnswers&)>& acao)
    {
        ScriptedAnswers answers;
        // A failed ASSERT inside acao returns from acao alone, so the cancel and the exit below
        // still run and the modal loop still ends.
        answers.Act([&](QDialog&) {
            acao(*f, answers);
            // Dropping the edit leaves B_Sair with nothing to save. An action that wants its
            // changes stored has to save them before it returns.
            if (f->Editando()) f->qryFuncionario.Cancel();
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
    }
};

TEST_F(Entidade2FuncionarioPermissoes, OnlyAdministratorsAndZepraSeeTheProfileAndTieLogins)
{
    struct Caso {
        const char* usuario; // nullptr: the module's own login, zepra
        bool ve;
    } casos[] = {{nullptr, true}, {"quarion_rh_admin", true}, {"quarion_rh_usuario", false}};
    Empregado(700, 700, 1, 1);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.usuario ? c.usuario : "zepra");
        // The login is changed before the form is opened, so the form does all of its work under
        // it. The way back runs in the opposite order: rollback first, then the module's login.
        ComoUsuario(c.usuario);
        TFuncionario f = AbreFuncionario();
        Mostra(f, [&](TF_Entidade2_Funcionario& t, ScriptedAnswers&) {
            EXPECT_EQ(t.PageControl1->isTabVisible(t.PageControl1->indexOf(t.tsPermissoes)), c.ve);
            EXPECT_FALSE(t.pcPermissoes->isTabVisible(
                t.pcPermissoes->indexOf(t.findChild<QWidget*>("tsFolhaPermissao"))))
                << "the payroll flag is never shown";
            // The editor is read-only exactly when the profile is hidden, so the negated value is
            // compared with ve.
            EXPECT_EQ(!t.DBEdit_Username->isReadOnly(), c.ve) << "the login editor";
            EXPECT_EQ(t.b_Username->isEnabled(), c.ve) << "the login lookup";
            // The licence editor stands for the ordinary fields, which stay open even to the login
            // that cannot see the profile.
            EXPECT_TRUE(t.DBEdit_CNH->isEnabled() && !t.DBEdit_CNH->isReadOnly()) << "the rest is for everyone";
        });
        if (Banco().InTransaction()) Banco().Rollback();
        ComoUsuario(nullptr);
    }
}

TEST_F(Entidade2FuncionarioPermissoes, ANewRowHasTheProfilesDefaults)
{
    TFuncionario f = AbreFuncionario();
    // No Empregado call comes before this, so Edit starts a new employment and the values read
    // below are defaults, not stored ones.
    f->dsFuncionario->Edit();
    db::TQuery& q = f->qryFuncionario;
    // The flags that start at 1. Columns in neither this set nor the map below are expected to be
    // "0".
    const std::set<std::string> uns = {
        "VISUALIZA_PEDIDOS_USUARIO",     "PERMITE_INCLUIR_AGENTE",         "PERMITE_REABRIR_PEDIDO",
        "PERMITE_GERAR_ROM_TELA_PEDIDO", "PERMITE_REABRIR_REQ_PRODUTO",    "PERMITE_ALTERAR_DATA_IMPRESSA",
        "CTE_PERMITIR_FATURAR",          "CANCELAR_ORDEM_COMPRA_GADO",     "PERMITE_ALTERAR_KM_NEGOCIADO",
        "PERMITE_INF_QTDE_GANCHOS_ROMAN", "PERMITE_INF_QTDE_PALLET_ROMAN"};
    const std::map<std::string, std::string> outros = {{"MODO_ALTERACAO_COMISSAO", "2"},
                                                       {"LIBERACAO_MODO", "N"},
                                                       {"APROVACAO_MODO", "N"},
                                                       {"APROVACAO_ORCAMENTO", "N"},
                                                       {"MODO_EMISSAO_DOCUMENTO_EDOC", "I"}};
    int flags = 0;
    for (const TColunaFuncionario& c : ColunasFuncionario()) {
        // Columns without aba are skipped unless they are profile flags known by name: the
        // ESTORNAR_ ones and the three listed here.
        if (!c.aba && !std::string(c.coluna).starts_with("ESTORNAR_") && std::string(c.coluna) != "ALTERA_BALANCAO" &&
            std::string(c.coluna) != "PERMITE_ESTORNAR_PRODUCAO" && std::string(c.coluna) != "CTE_PERMITIR_LANCAR_DESCONTO")
            continue;
        ++flags;
        // The set is asked first, then the map, then "0" applies: PERMITE_INCLUIR_AGENTE gives
        // "1", LIBERACAO_MODO gives "N" and LIBERAR_VENDA gives "0".
        const std::string esperado = uns.count(c.coluna) ? "1" : outros.count(c.coluna) ? outros.at(c.coluna) : "0";
        EXPECT_EQ(q.FieldByName(c.coluna).AsString(), esperado) << c.coluna;
    }
    // The count guards the loop itself: a flag dropped from the column table would otherwise just
    // go unchecked.
    EXPECT_EQ(flags, 146) << "every flag of the profile";
    EXPECT_EQ(f->CaixaPermissao("VISUALIZA_PEDIDOS_USUARIO")->text().toStdString(),
              "Visualizar Pedidos somente do Usuário");
    EXPECT_TRUE(f->CaixaPermissao("VISUALIZA_PEDIDOS_USUARIO")->isChecked());
    EXPECT_FALSE(f->CaixaPermissao("LIBERAR_VENDA")->isChecked());
    // Two boxes on the stock check's column follow each other.
    f->CaixaPermissao("VERIFICA_ESTOQUE")->click();
    EXPECT_EQ(q.FieldByName("VERIFICA_ESTOQUE").AsString(), "1");
    // One click on the first box has to reach the second through the shared field, as the second
    // is not clicked.
    EXPECT_TRUE(f->findChild<ui::TDBCheckBox*>("cbVERIFICA_ESTOQUE2")->isChecked());
    EXPECT_EQ(f->CaixaPermissao("VISUALIZA_BENS_VEICULOS")->toolTip().toStdString(),
              "Visualiza os Bens que estão configurados como Veículo");
}

TEST_F(Entidade2FuncionarioPermissoes, TheModesAndTheDependentBoxes)
{
    // The stored row pairs unchecked parents with checked children, so that what the form does to
    // a child can be seen. Examples are peso_manual 0 with obriga_numero_caixa_recepcao 1 and
    // alterar_distribuicao 1 under permite_excluir_distrib_fin 0. The columns and the values are
    // matched by position, so a change to one list needs the same change in the other.
    Empregado(700, 700, 1, 1,
              ", aprovacao_orcamento, liberacao_modo, liberar_bloqueios, permite_visualizar_comissao,"
              " modo_alteracao_comissao, peso_manual, obriga_numero_caixa_recepcao, permite_excluir_distrib_fin,"
              " alterar_distribuicao, ajustar_limite_cliente, perm_ajustar_limite_congelado,"
              " permite_liberar_preco_venda, permite_prec_fora_fx_liberacao, permite_pesagem_desossa_manual,"
              " pesagem_desossa_leitor",
              ", 'V', 'N', 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1");
    TFuncionario f = AbreFuncionario();
    Mostra(f, [&](TF_Entidade2_Funcionario& t, ScriptedAnswers&) {
        db::TQuery& q = t.qryFuncionario;
        t.PageControl1->setCurrentWidget(t.tsPermissoes);
        EXPECT_EQ(t.pcPermissoes->currentIndex(), 0) << "entering the tab shows \"Vendas\"";
        // Read: a budget mode other than "N" checks the plain box.
        EXPECT_TRUE(t.cbPagamentoOrcamento->isChecked());
        EXPECT_FALSE(t.ModoPermissao("APROVACAO_ORCAMENTO")->isHidden());
        // The release box is stored as 0, so its group of modes is hidden; the commission box is
        // stored as 1, so its group below is shown.
        EXPECT_TRUE(t.ModoPermissao("LIBERACAO_MODO")->isHidden());
        EXPECT_TRUE(t.ModoPermissao("APROVACAO_MODO")->isHidden());
        EXPECT_FALSE(t.ModoPermissao("MODO_ALTERACAO_COMISSAO")->isHidden());
        // Shown as by a click: these children follow their unchecked parents.
        EXPECT_EQ(q.FieldByName("PERM_AJUSTAR_LIMITE_CONGELADO").AsString(), "0");
        EXPECT_EQ(q.FieldByName("PERMITE_PREC_FORA_FX_LIBERACAO").AsString(), "0");
        // This child differs from the two above: showing the form disables its box but leaves the
        // 1 in the field, and the 0 appears in the saved row at the end.
        EXPECT_EQ(q.FieldByName("ALTERAR_DISTRIBUICAO").AsString(), "1") << "kept until the save";
        EXPECT_FALSE(t.CaixaPermissao("ALTERAR_DISTRIBUICAO")->isEnabled());
        // The panel follows the manual weighing flag, stored as 0. Its own value,
        // pesagem_desossa_leitor 1, is kept while it is hidden.
        EXPECT_TRUE(t.pnlFormaEntrada->isHidden());

        t.CaixaPermissao("LIBERAR_BLOQUEIOS")->click();
        EXPECT_EQ(q.FieldByName("LIBERACAO_MODO").AsString(), "C") << "checked on mode N: \"Contábil\"";
        EXPECT_FALSE(t.ModoPermissao("LIBERACAO_MODO")->isHidden());
        t.CaixaPermissao("LIBERAR_BLOQUEIOS")->click();
        EXPECT_TRUE(t.ModoPermissao("LIBERACAO_MODO")->isHidden());
        EXPECT_EQ(q.FieldByName("LIBERACAO_MODO").AsString(), "C") << "unchecking keeps the mode";

        t.CaixaPermissao("APROVACAO_PAGAMENTO")->click();
        EXPECT_EQ(q.FieldByName("APROVACAO_MODO").AsString(), "V");
        // Unchecked again before the save. The stored mode ends as N, unlike the release mode,
        // which keeps its C.
        t.CaixaPermissao("APROVACAO_PAGAMENTO")->click();

        // The box was stored checked with mode 0, so this click unchecks it and the mode moves
        // from 0 to 2.
        t.CaixaPermissao("PERMITE_VISUALIZAR_COMISSAO")->click();
        EXPECT_EQ(q.FieldByName("MODO_ALTERACAO_COMISSAO").AsString(), "2") << "unchecked: \"Ambos\"";
        EXPECT_TRUE(t.ModoPermissao("MODO_ALTERACAO_COMISSAO")->isHidden());

        // The child is stored as 1 and goes to 0 when the parent is checked, while its box becomes
        // available.
        t.CaixaPermissao("PESO_MANUAL")->click();
        EXPECT_TRUE(t.CaixaPermissao("OBRIGA_NUMERO_CAIXA_RECEPCAO")->isEnabled());
        EXPECT_EQ(q.FieldByName("OBRIGA_NUMERO_CAIXA_RECEPCAO").AsString(), "0") << "checking unchecks the child";
        // The child is set to 1 again, so that the 0 read after the parent is unchecked comes from
        // that click and not from the one before.
        t.CaixaPermissao("OBRIGA_NUMERO_CAIXA_RECEPCAO")->click();
        t.CaixaPermissao("PESO_MANUAL")->click();
        EXPECT_FALSE(t.CaixaPermissao("OBRIGA_NUMERO_CAIXA_RECEPCAO")->isEnabled());
        EXPECT_EQ(q.FieldByName("OBRIGA_NUMERO_CAIXA_RECEPCAO").AsString(), "0");

        t.CaixaPermissao("PERMITE_PESAGEM_DESOSSA_MANUAL")->click();
        EXPECT_FALSE(t.pnlFormaEntrada->isHidden());

        t.cbPagamentoOrcamento->click();
        EXPECT_TRUE(t.ModoPermissao("APROVACAO_ORCAMENTO")->isHidden());
        EXPECT_TRUE(t.B_Grava->isEnabled());
        // Saving here, inside the action, is what makes the row below readable: Mostra would
        // cancel an edit left open.
        ASSERT_TRUE(t.GravaDetalhe());
    });
    // Five one-character values joined in column order: budget N, release C, approval N, the
    // distribution child 0 and the reader flag 1.
    EXPECT_EQ(Coluna(700, "aprovacao_orcamento || liberacao_modo || aprovacao_modo || alterar_distribuicao ||"
                          " pesagem_desossa_leitor"),
              "NCN01")
        << "budget unchecked: N; the release mode kept; an unchecked parent's child 0; the panel's values stay";
}

TEST_F(Entidade2FuncionarioPermissoes, TheIntegratedLoadingCaptionAndTheOrderApprovalByBranch)
{
    // The text "null" goes into the insert as the SQL word, giving a row with an empty layout,
    // while nullptr means that no row is inserted. Both leave the caption without a suffix, as
    // does the value 4.
    struct Caso {
        const char* parametro; // nullptr: the company has no parameter row
        const char* sufixo;
    } casos[] = {{"1", " no Roteirizador"}, {"2", " no Roteirizador Visilog"}, {"3", " no Pathfind"},
                 {"4", ""}, {"null", ""}, {nullptr, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.parametro ? c.parametro : "no row");
        // The table is emptied for each case, so the row of the case before cannot supply the
        // layout.
        Exec("delete from zepra_ven.parametros");
        if (c.parametro)
            Exec(std::string("insert into zepra_ven.parametros (codigo_empresa, layout_exportacao_dados) values (1, ") +
                 c.parametro + ")");
        TFuncionario f = AbreFuncionario();
        // FormShow is called directly, which sets the caption without running the modal loop.
        f->FormShow(f.form.get());
        EXPECT_EQ(f->CaixaPermissao("PERMITE_ALTERAR_ROM_INTEGRADO")->text().toStdString(),
                  std::string("Permite alterar Romaneio já Integrado") + c.sufixo);
        if (Banco().InTransaction()) Banco().Rollback();
    }
    for (const char* ramo : {"AGRI", "OUTR"}) {
        SCOPED_TRACE(ramo);
        // The branch is changed before the form is opened, so the form reads the new value.
        Exec(std::string("update zepra_fis.empresa set ramo_atividade = '") + ramo + "' where codigo_empresa = 1");
        TFuncionario f = AbreFuncionario();
        f->FormShow(f.form.get());
        const bool agri = std::string(ramo) == "AGRI";
        // Exactly one of the two approval groups is available. The form is not on screen, so
        // isVisible would be false for both; isHidden still tells them apart.
        EXPECT_EQ(f->rgAprovacaoPedidoAgri->isHidden(), !agri);
        EXPECT_EQ(f->ModoPermissao("APROVACAO_PEDIDO")->isHidden(), agri);
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2FuncionarioPermissoes, TheLoginCheckAndLookupReadTheServersSystemUsers)
{
    TFuncionario f = AbreFuncionario();
    Mostra(f, [&](TF_Entidade2_Funcionario& t, ScriptedAnswers& answers) {
        db::TQuery& q = t.qryFuncionario;
        t.dsFuncionario->Edit();
        q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        // Mixed case is deliberate input: the check accepts the administrator written in small
        // letters. The schema owner passes here although the lookup further down does not offer
        // it.
        const struct {
            const char* nome;
            bool aceito;
        } nomes[] = {{"QUARION_RH_USUARIO", true}, {"quarion_rh_admin", true}, {"ZEPRA", true},
                     {"QUARION_RH_EXTERNO", false}, {"NINGUEM", false}};
        for (const auto& n : nomes) {
            SCOPED_TRACE(n.nome);
            // The number of dialogs so far, so that a refused name can be shown to add exactly
            // one.
            const std::size_t antes = answers.Shown().size();
            q.FieldByName("USERNAME").AsString(n.nome);
            // The exit handler is called directly, without moving the focus. A refused name ends
            // it by an abort, which Aborta reports as true.
            EXPECT_EQ(Aborta([&] { t.DBEdit_UsernameExit(t.DBEdit_Username); }), !n.aceito);
            if (!n.aceito) {
                ASSERT_EQ(answers.Shown().size(), antes + 1);
                EXPECT_EQ(answers.Shown().back().text, "Este usuário não está criado no banco de dados, verifique!");
            }
        }
        // Emptied, so that the name found after the lookup can only have come from the lookup.
        q.FieldByName("USERNAME").Clear();
        // Queued before b_Username is clicked, because the search dialog opens inside that click.
        answers.Act([&](QDialog& pesquisa) {
            ASSERT_EQ(&pesquisa, static_cast<QDialog*>(F_PesquisaGlobal));
            db::TQuery& l = *F_PesquisaGlobal->Query;
            std::set<std::string> usuarios;
            for (l.First(); !l.Eof(); l.Next()) usuarios.insert(l.FieldByName("USERNAME").AsString());
            EXPECT_EQ(usuarios.count("ZEPRA"), 0u) << "the schema owner is not offered";
            EXPECT_EQ(usuarios.count("QUARION_RH_EXTERNO"), 0u) << "not a system user";
            // Locate makes the wanted login the current row, and accepting the dialog hands that
            // row back to the form.
            ASSERT_TRUE(l.Locate("USERNAME", {rtl::Variant("QUARION_RH_USUARIO")}));
            pesquisa.accept();
        });
        t.b_Username->click();
        EXPECT_EQ(q.FieldByName("USERNAME").AsString(), "QUARION_RH_USUARIO");
    });
}

TEST_F(Entidade2FuncionarioPermissoes, TheReadersSeeTheFlagsSavedHere)
{
    TFuncionario f = AbreFuncionario();
    Mostra(f, [&](TF_Entidade2_Funcionario& t, ScriptedAnswers&) {
        t.dsFuncionario->Edit();
        db::TQuery& q = t.qryFuncionario;
        q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        // Typed in small letters with a blank in front; the save has to trim it and put it in
        // capitals, the form in which the login dialog below asks for it.
        q.FieldByName("USERNAME").AsString(" quarion_rh_usuario");
        // Neither flag is among those that start at 1, so a single click on a new row checks it.
        for (const char* c : {"PERMITE_CLIENTE_DEV_ROMANEIO", "PERMITE_EFETIVAR_PRE_CAD_ENTID"})
            t.CaixaPermissao(c)->click();
        ASSERT_TRUE(t.GravaDetalhe());
    });
    EXPECT_EQ(Coluna(700, "username"), "QUARION_RH_USUARIO");

    // The dialog is created but not shown: the text in Usuario is enough to choose whose flag is
    // read.
    std::unique_ptr<TF_Login_Confirmacao> login(ui::CreateForm<TF_Login_Confirmacao>(quarion::Application()));
    login->Usuario->setText("QUARION_RH_USUARIO");
    EXPECT_TRUE(login->permiteClienteDevRomaneio());
    login->Usuario->setText("QUARION_RH_ADMIN");
    EXPECT_FALSE(login->permiteClienteDevRomaneio()) << "no row for that user";

    const struct {
        const char* usuario;
        bool permite;
    } usuarios[] = {{"quarion_rh_usuario", true}, {"quarion_rh_admin", false}};
    for (const auto& u : usuarios) {
        SCOPED_TRACE(u.usuario);
        ComoUsuario(u.usuario);
        ScriptedAnswers answers;
        // This reader is given no name and answers for the connected login, which is why the login
        // is changed first.
        EXPECT_EQ(f.detalhe->Verifica_Permissao_Manutencao_Agente(), u.permite);
        std::unique_ptr<TF_Entidade2> lista(ui::CreateForm<TF_Entidade2>(quarion::Application()));
        // The global pointer stands for the list while it is shown and is cleared before lista is
        // destroyed at the end of the pass.
        F_Entidade2 = lista.get();
        answers.Act([&](QDialog&) {
            // Tested while the list is up, since isVisible is false for a control of a form not on
            // screen.
            EXPECT_EQ(lista->B_PreCadastro->isVisible(), u.permite) << "\"&Pré Cadastros\"";
            lista->B_Sair->click();
        });
        ui::ShowModal(*lista);
        F_Entidade2 = nullptr;
        ComoUsuario(nullptr);
    }
}

} // namespace
