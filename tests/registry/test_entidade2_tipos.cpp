// Rights and roles of the edit form on the real server: the kinds the
// user's set-up lets him maintain, the document right as the smallest over
// the entity's kinds, choosing, opening and removing roles.
#include "tests/registry/EntidadeTeste.h"

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Fixture for the rights and role tests. Each test starts from entity 720, a company that holds
// the customer and supplier kinds and has a row in both role tables. Exec stores rows that outlive
// Banco().Rollback(), while an open form works inside Banco()'s transaction. A test can therefore
// roll one form back and open the next on the same stored data.
class Entidade2Tipos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Entidade(720, "FRIGORÍFICO DUPLO LTDA", "J", "11.222.333/0001-81");
        Tipo(720, kCliente);
        Tipo(720, kFornecedor);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, origem)"
             " values (720, 720, 'FRIGORÍFICO DUPLO LTDA', 'C');"
             "insert into zepra_mat.fornecedor (id_entidade, codigo_fornecedor, razao_social)"
             " values (720, 720, 'FRIGORÍFICO DUPLO LTDA')");
    }
    void TearDown() override
    {
        // The role forms the module registered stay; what a test put in goes.
        FormsEntidade() = registrados;
        // Some tests end the transaction themselves, by a commit or a rollback, so this asks
        // first. A transaction left open by a form would otherwise reach into the next test's
        // set-up.
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // gtest builds a new fixture object for each test, after SetUpTestSuite has loaded the module.
    // This initialiser thus copies the registry before the test body can replace an entry, and
    // TearDown puts that copy back.
    TFormsEntidade registrados = FormsEntidade();

    // Sets the three rights on the rows of one kind in whichever set-up they stand, since the
    // update has no condition on the set-up or the user. A test that needs a second user's row to
    // differ must insert it after calling this.
    static void Permissao(int tipo, int cadastro, int full, int alteraDocumento)
    {
        Exec("update zepra_ven.item_setup_entidade set permissao_cadastro = " + std::to_string(cadastro) +
             ", permissao_full = " + std::to_string(full) + ", altera_cpf_cnpj = " + std::to_string(alteraDocumento) +
             " where id_tipo_entidade = " + std::to_string(tipo));
    }
};

TEST_F(Entidade2Tipos, TheSetUpGivesTheKindsTheUserMayMaintain)
{
    // All rights go off first, so the expected set can come from the next two calls alone. The
    // customer then gets permissao_cadastro without permissao_full and the supplier the reverse.
    // Both must end up in TiposPermitidos, which shows that either right is enough.
    Exec("update zepra_ven.item_setup_entidade set permissao_cadastro = 0, permissao_full = 0");
    Permissao(kCliente, 1, 0, 1);
    Permissao(kFornecedor, 0, 1, 1);
    // Another user's set-up counts for nothing here.
    Exec("insert into zepra_ven.setup_entidade (id_setup_entidade, username) values (2, 'outro');"
         "insert into zepra_ven.item_setup_entidade (id_item_setup_entidade, id_setup_entidade, id_tipo_entidade,"
         " permissao_cadastro) values (900, 2, 104, 1)");
    TDetalhe f = AbreDetalhe(0);
    EXPECT_EQ(f->TiposPermitidos, (std::set<TTipoEntidade>{teCliente, teFornecedor}));
    for (int i = 0; i < kTiposEntidade; ++i) {
        const auto t = TTipoEntidade(i);
        EXPECT_EQ(f->RadioTipo(t)->isEnabled(), t == teCliente || t == teFornecedor) << DescricaoTipo(t).caption;
    }
    // Ends the transaction of the first form before the stored rights change. That form stays
    // alive on purpose: after the second one has opened without rights, its B_Novo must still be
    // enabled, so the rights belong to the form that read them.
    Banco().Rollback();

    // Removes the items of set-up 1 but leaves the other user's item for kind 104 in the table. An
    // empty set here therefore means that no row matched this user, not that the table was empty.
    Exec("delete from zepra_ven.item_setup_entidade where id_setup_entidade = 1");
    TDetalhe semSetup = AbreDetalhe(0);
    EXPECT_TRUE(semSetup->TiposPermitidos.empty()) << "a user without set-up rows maintains nothing";
    for (int i = 0; i < kTiposEntidade; ++i) EXPECT_FALSE(semSetup->RadioTipo(TTipoEntidade(i))->isEnabled());
    EXPECT_FALSE(semSetup->B_Novo->isEnabled()) << "no new entity that could never get a role";
    EXPECT_TRUE(f->B_Novo->isEnabled());
}

TEST_F(Entidade2Tipos, TheSmallestDocumentRightOverTheEntitysKindsDecides)
{
    struct Caso {
        const char* nome;
        int cliente, fornecedor;
        bool muda;
    };
    // The document can be changed when the minimum of altera_cpf_cnpj over the entity's kinds is
    // 1. With (1, 1) the minimum is 1 and the edit opens; (1, 0), (0, 1) and (0, 0) all give 0.
    // The two mixed orders are both listed so that taking the first or the last row read would
    // fail one of them.
    const Caso casos[] = {
        {"both kinds allow", 1, 1, true},
        {"customer allows, supplier does not", 1, 0, false},
        {"neither allows", 0, 0, false},
        {"customer does not, supplier does", 0, 1, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Permissao(kCliente, 1, 0, c.cliente);
        Permissao(kFornecedor, 1, 0, c.fornecedor);
        TDetalhe f = AbreDetalhe(720);
        f->VerificaPermissaoDocumento();
        EXPECT_EQ(f->dbeCPF_CNPJ->isEnabled(), c.muda);
        EXPECT_EQ(f->dbeCPF_CNPJ->isReadOnly(), !c.muda);
        Banco().Rollback();
    }
    {
        SCOPED_TRACE("no set-up row for the entity's kinds leaves the edit as it is");
        Exec("delete from zepra_ven.item_setup_entidade where id_tipo_entidade in (101, 103)");
        TDetalhe f = AbreDetalhe(720);
        // The edit is disabled by hand before the call. With no rows there is no minimum to apply,
        // so the method must leave this state alone; treating "no rows" as permission would enable
        // the edit and fail the expectation.
        f->dbeCPF_CNPJ->setEnabled(false);
        f->VerificaPermissaoDocumento();
        EXPECT_FALSE(f->dbeCPF_CNPJ->isEnabled());
        Banco().Rollback();
    }
    {
        SCOPED_TRACE("shown for an existing entity");
        // The block before this deleted the set-up rows, so the base data is laid again and the
        // entity rebuilt with the customer kind alone and a document right of 0. Here
        // VerificaPermissaoDocumento is not called by the test: showing the form has to apply the
        // right by itself.
        DadosBase();
        Entidade(720, "FRIGORÍFICO DUPLO LTDA", "J", "11.222.333/0001-81");
        Tipo(720, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, origem) values (720, 720, 'C')");
        Permissao(kCliente, 1, 0, 0);
        TDetalhe f = AbreDetalhe(720);
        ScriptedAnswers answers;
        // Starts as true, the opposite of what is expected, so the test also fails if the scripted
        // action never runs.
        bool habilitado = true;
        answers.Act([&](QDialog&) { habilitado = f->dbeCPF_CNPJ->isEnabled(); });
        ui::ShowModal(*f);
        EXPECT_FALSE(habilitado);
    }
}

TEST_F(Entidade2Tipos, DetailOpensOnlyRoleFormsThatExist)
{
    TDetalhe f = AbreDetalhe(720);
    EXPECT_TRUE(f->cbCliente->isChecked());
    EXPECT_TRUE(f->cbFornecedor->isChecked());
    EXPECT_FALSE(f->cbTransportadora->isChecked());
    EXPECT_FALSE(f->cbCliente->isEnabled()) << "the boxes only show";
    ASSERT_TRUE(FormsEntidade().abre[tePecuarista]);
    const TSemFormulario semPecuarista(tePecuarista);
    // The customer is chosen before the cattle farmer so that the latter is a real change of
    // choice. The same pair of clicks is repeated after a form has been registered, because the
    // button state is worked out when a kind is chosen, not when the registry changes.
    f->rbCliente->click();
    f->rbPecuarista->click();
    EXPECT_FALSE(f->bbEditTipoEntidade->isEnabled()) << "a kind without a form";
    int abertos = 0;
    FormsEntidade().abre[tePecuarista] = [&] { ++abertos; };
    f->rbCliente->click();
    f->rbPecuarista->click();
    EXPECT_TRUE(f->bbEditTipoEntidade->isEnabled());
    EXPECT_EQ(f->bbEditTipoEntidade->text().toStdString(), "&Detalhe");
    EXPECT_FALSE(f->bbDelTipoEntidade->isEnabled()) << "a role the entity does not hold cannot be removed";
}

TEST_F(Entidade2Tipos, DetailSavesOpensReloadsAndCommits)
{
    // A carrier form that writes the carrier's rows.
    FormsEntidade().abre[teTransportadora] = [] {
        for (const char* sql : {"insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora,"
                                " razao_social) values (720, 7201, 'FRIGORÍFICO DUPLO LTDA')",
                                "insert into zepra_ven.relacionamento_entidade (id_relacionamento_entidade,"
                                " id_entidade, id_tipo_entidade) values (7201, 720, 104)"}) {
            db::TQuery q("Data_Base");
            q.SQL.Add(sql);
            q.ExecSQL();
        }
    };
    TDetalhe f = AbreDetalhe(720);
    // The name is changed but not posted, and the handler is then called directly. It has to save
    // the entity, open the role form, reload the role boxes and commit; the expectations after the
    // call cover each of these results.
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("NOME").AsString("FRIGORÍFICO TRIPLO LTDA");
    f->rbTransportadora->click();
    ScriptedAnswers answers;
    f->bbEditTipoEntidadeClick(f->bbEditTipoEntidade);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_TRUE(f->cbTransportadora->isChecked()) << "reloaded after the role form";
    EXPECT_FALSE(Banco().InTransaction()) << "committed";
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 720"), "FRIGORÍFICO TRIPLO LTDA");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.transportadora where id_entidade = 720"), "1");
}

TEST_F(Entidade2Tipos, DetailWithoutStateRegistrationOpensNothingButCommits)
{
    // The missing state registration is what stops the role form. The remark edited below must be
    // committed all the same, so a refusal to open the role form must not be turned into a
    // rollback of the entity.
    Exec("update zepra_ven.entidade set rg_inscricao = null where id_entidade = 720");
    int abertos = 0;
    FormsEntidade().abre[teCliente] = [&] { ++abertos; };
    TDetalhe f = AbreDetalhe(720);
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("OBSERVACAO").AsString("SEM INSCRIÇÃO");
    f->rbCliente->click();
    ScriptedAnswers answers;
    f->bbEditTipoEntidadeClick(f->bbEditTipoEntidade);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Inscrição Estadual não informado!");
    EXPECT_EQ(answers.Shown()[0].caption, "Atenção");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    EXPECT_EQ(abertos, 0);
    EXPECT_EQ(Scalar("select observacao from zepra_ven.entidade where id_entidade = 720"), "SEM INSCRIÇÃO")
        << "the entity holds another role: the commit point is reached";
}

TEST_F(Entidade2Tipos, RemovingARole)
{
    Entidade(730, "JOSÉ EMPREGADO", "F", "529.982.247-25");
    Tipo(730, kFuncionario);
    Tipo(730, kPecuarista);
    // Two employments are stored: 7301 is current, 7302 ended on 2019-05-31 with situacao 'D'.
    // Removing the employee role may take the first and must keep the second. The special regime
    // is set to 1 so that removing the cattle farmer role has something to reset.
    Exec(R"SQL(
        update zepra_ven.entidade set regime_especial = 1 where id_entidade = 730;
        insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, tipo, nome, data_demissao, situacao)
        values (7301, 730, 'PR', 'JOSÉ EMPREGADO', null, 'A'), (7302, 730, 'PR', 'JOSÉ EMPREGADO', '2019-05-31', 'D');
        insert into zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj) values (7301, 730, '529.982.247-25');
    )SQL");
    TDetalhe f = AbreDetalhe(730);
    f->rbFuncionario->click();
    ASSERT_TRUE(f->bbDelTipoEntidade->isEnabled()) << "a current employment can be removed";
    ScriptedAnswers answers;
    // The answer is queued before the click because the question is modal and is answered inside
    // the click. With "No" both employments must still be there, read within the form's own
    // transaction.
    answers.Answer(ui::mrNo);
    f->bbDelTipoEntidade->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir os dados de funcionario?");
    EXPECT_EQ(answers.Shown()[0].caption, "Mensagem");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario where id_entidade = 730"), "2");

    answers.Answer(ui::mrYes);
    f->bbDelTipoEntidade->click();
    EXPECT_EQ(NaTransacao("select codigo_funcionario from zepra_rh.funcionario where id_entidade = 730"), "7302")
        << "only the current employment goes";
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 730 and "
                          "id_tipo_entidade = 107"),
              "0");
    // NaTransacao sees the open transaction, where one employment is left, and Scalar the
    // committed state, where both still stand. The pair of reads shows that the deletion waits for
    // a later commit point.
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where id_entidade = 730"), "2")
        << "nothing is committed by the removal";
    EXPECT_TRUE(f->cbFuncionario->isChecked()) << "the dismissed employment is still a role row";
    f->rbFuncionario->click();
    EXPECT_FALSE(f->bbDelTipoEntidade->isEnabled()) << "an employee whose every employment ended keeps the role";

    // Removing this role deletes its row and also resets regime_especial from 1 to 0 on the
    // entity, which hides the special regime panel. The three results belong together and are
    // checked as one step.
    f->rbPecuarista->click();
    answers.Answer(ui::mrYes);
    f->bbDelTipoEntidade->click();
    EXPECT_EQ(NaTransacao("select count(*) from zepra_pec.pecuarista where id_entidade = 730"), "0");
    EXPECT_EQ(NaTransacao("select regime_especial from zepra_ven.entidade where id_entidade = 730"), "0");
    EXPECT_FALSE(f->cbPecuarista->isChecked());
    EXPECT_TRUE(f->pnlRegimeEspecial->isHidden());
}

TEST_F(Entidade2Tipos, CustomersOfOtherOriginsAndInactiveEntitiesKeepTheirRoles)
{
    // The fixture stores the customer with origem 'C'. Changing it to 'P' blocks the removal of
    // that role, while the supplier role of the same entity stays removable, so the rule looks at
    // the customer row and not at the entity.
    Exec("update zepra_fin.cliente set origem = 'P' where id_entidade = 720");
    TDetalhe f = AbreDetalhe(720);
    f->rbCliente->click();
    EXPECT_FALSE(f->bbDelTipoEntidade->isEnabled()) << "a customer of another origin cannot be removed here";
    f->rbFornecedor->click();
    EXPECT_TRUE(f->bbDelTipoEntidade->isEnabled());
    Banco().Rollback();

    // Being inactive does not narrow the choice of kinds: the same two radios stay enabled as for
    // an active entity. It blocks the removal even for the supplier, which could be removed a
    // moment ago.
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 720");
    TDetalhe inativa = AbreDetalhe(720);
    for (int i = 0; i < kTiposEntidade; ++i) {
        const auto t = TTipoEntidade(i);
        EXPECT_EQ(inativa->RadioTipo(t)->isEnabled(), t == teCliente || t == teFornecedor) << DescricaoTipo(t).caption;
    }
    inativa->rbFornecedor->click();
    EXPECT_FALSE(inativa->bbDelTipoEntidade->isEnabled()) << "an inactive entity loses no role";
}

TEST_F(Entidade2Tipos, EmployeeAndThirdPartyExcludeEachOther)
{
    Entidade(740, "MARIA TERCEIRA", "F", "111.444.777-35");
    Tipo(740, kTerceiro);
    Exec("insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, tipo, nome, situacao)"
         " values (7401, 740, 'TR', 'MARIA TERCEIRA', 'A')");
    int abertos = 0;
    FormsEntidade().abre[teFuncionario] = [&] { ++abertos; };
    TDetalhe f = AbreDetalhe(740);
    f->rbFuncionario->click();
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    f->bbEditTipoEntidadeClick(f->bbEditTipoEntidade);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "A Entidade 740 já está cadastrada como \"Terceiro\"!");
    EXPECT_EQ(abertos, 0);
    EXPECT_FALSE(Banco().InTransaction()) << "the entity holds a role: committed";

    // The same entity is tried again after the third-party row gets situacao 'D'. The counter goes
    // from 0 to 1, so it is the current state of the employment that shuts the employee form out,
    // not the mere existence of the row.
    Exec("update zepra_rh.funcionario set situacao = 'D' where codigo_funcionario = 7401");
    TDetalhe desligada = AbreDetalhe(740);
    desligada->rbFuncionario->click();
    desligada->bbEditTipoEntidadeClick(desligada->bbEditTipoEntidade);
    EXPECT_EQ(abertos, 1) << "a third party who left may become an employee";
}

} // namespace
