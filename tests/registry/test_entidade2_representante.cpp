// The sales agent role form on the real server: a new agent with its
// defaults, code and kind row, the checks before the post and the type log,
// the agent type and team commission, the closing checks, the grouping, the
// customers' exclusion and reactivation, the assignment dialog's modes, the
// ten lists' "Adicionar Todas" and duplicate refusals, and which operations
// commit; rows are checked from another connection.
#include "tests/registry/EntidadeTeste.h"

#include <QGroupBox>
#include <QTest>

#include "forms/C_PesquisaGlobal2.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_CriterioPagamentoComissao.h"
#include "registry/U_Entidade2_Representante.h"
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "registry/U_Entidade2_Representante_Detalhe.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The edit form is declared before the agent form, so on destruction the agent form goes first,
// while the edit form it was opened on still exists. Swapping the two members would reverse that.
// The arrow operator lets the tests write a->Field straight to the agent form.
struct TAgente {
    TDetalhe detalhe;
    std::unique_ptr<TF_Entidade2_Representante> form;
    TF_Entidade2_Representante* operator->() const { return form.get(); }
};

// The edit form on the entity and the agent form created as "&Detalhe"
// creates it, its show step run (not shown).
TAgente AbreAgente(int id = 700, bool mostra = true)
{
    // The edit form has to be open on the entity before the agent form is created, so the pointer
    // starts null and is filled on the next line.
    TAgente a{AbreDetalhe(id), nullptr};
    a.form.reset(ui::CreateForm<TF_Entidade2_Representante>(quarion::Application()));
    // The show handler is called directly, with the form itself as sender. A caller that passes
    // mostra as false gets the form before that step.
    if (mostra) a->FormShow(a.form.get());
    return a;
}

// An agent row of the entity with its code.
void Agente(int entidade, int codigo, const std::string& tipo = "R", const std::string& colunas = "",
            const std::string& valores = "")
{
    // colunas and valores are pasted in as they come, so both must start with a comma, match in
    // number, and carry their own quotes for text. For example ", id_tipo_comissao" goes with ",
    // 1". The name is built from the code, so code 701 is stored as "AGENTE 701", which the
    // substitute test later expects to see.
    Exec("insert into zepra_fin.representante (id_entidade, codigo_representante, razao_social, tipo_agente" + colunas +
         ") values (" + std::to_string(entidade) + ", " + std::to_string(codigo) + ", 'AGENTE " +
         std::to_string(codigo) + "', '" + tipo + "'" + valores + ")");
}

class Entidade2Representante : public ::testing::Test {
protected:
    // The two derived fixtures inherit this, so googletest runs it once before each of the three
    // suites, not once per program.
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // Rows that point to others are deleted before their targets, for example
        // regiao_representante, then regiao_venda, then setor_venda. Of the seeded accounts, 31 is
        // the parent of the other two, 3101 is an active leaf and 3102 is inactive, one for each
        // outcome of the account check. Commission type 1 has composition S and type 2 has O. Both
        // parametros flags start at 0, and the closing test turns them on itself.
        Exec(R"SQL(
            delete from zepra_fin.cliente_representante; delete from zepra_fin.regiao_representante;
            delete from zepra_fin.historico_bloqueio_cliente; delete from zepra_fin.regiao_venda;
            delete from zepra_fin.setor_venda; delete from zepra_fin.criterio_pagamento_comissao;
            delete from zepra_fin.tipo_comissao; delete from zepra_ven.agrupamento_agente;
            delete from zepra_ven.parametros; delete from zepra_fis.conta_contabil;
            delete from zepra_ven.linha_representante; delete from zepra_ven.linha;
            delete from zepra_ven.categoria_pedido_representante; delete from zepra_ven.categoria_pedido;
            delete from zepra_ven.tabela_preco_representante; delete from zepra_ven.tabela_preco;
            delete from zepra_fin.especie_cobranca_repres; delete from zepra_fin.suplente;
            delete from zepra_fin.especie_titulo;
            delete from zepra_fis.empresa where codigo_empresa in (1, 2);
            insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
            values (1, 'FRIGORÍFICO MATRIZ', 'FRIG'), (2, 'FRIGORÍFICO FILIAL', 'FRIG');
            insert into zepra_fin.especie_titulo values (9001, 'DM', 'DUPLICATA');
            insert into zepra_fin.tipo_comissao (id_tipo_comissao, descricao, composicao)
            values (1, 'PADRÃO', 'S'), (2, 'SOBRE PREÇO', 'O');
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai)
            values (10, '31', 'COMISSÕES', 1, null), (11, '3101', 'COMISSÕES A PAGAR', 1, 10),
                   (12, '3102', 'COMISSÕES ANTIGAS', 0, 10);
            insert into zepra_ven.parametros (codigo_empresa, regiao_venda_agente, agrupamento_agente)
            values (1, 0, 0);
        )SQL");
        // Run through a query on Data_Base, so that company 1, the one the parametros row belongs
        // to, becomes the current one on that connection.
        db::TQuery empresa("Data_Base");
        empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
        empresa.Open();
        // 700 is also the default id of AbreAgente and Linha. Its name and document number
        // reappear in the expected row of a new agent.
        Entidade(700, "MARIA APARECIDA LIMA", "F", "111.444.777-35");
        // Both rights start granted. The tests about a missing right set the column to 0 before
        // they open the form.
        Exec("insert into zepra_rh.funcionario (codigo_funcionario, username, tipo, permite_incluir_agente,"
             " visualiza_perc_limite_pedido) values (1, 'zepra', 'PR', 1, 1)");
        // An exception taken by this handler would not reach the test body, so it is stored here
        // and TearDown turns it into a failure.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // A test may end with the form's transaction still open. Rolling it back keeps its pending
        // rows and locks away from the deletes of the next SetUp.
        if (Banco().InTransaction()) Banco().Rollback();
        // The TAgente of the test body is already destroyed at this point, so the global pointer
        // is cleared and does not go on naming a freed form.
        F_Entidade2_Representante = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    static std::string Linha(const std::string& colunas, int entidade = 700)
    {
        // The row is read inside the form's transaction, so a save that is not committed yet is
        // visible. concat_ws skips nulls, which would shift the expected text without a trace, so
        // columns that may be null are wrapped by the callers in coalesce with '<null>'.
        return NaTransacao("select concat_ws(' ', " + colunas + ") from zepra_fin.representante where id_entidade = " +
                           std::to_string(entidade));
    }
};

// Follows a new agent from the empty form to the stored row. The radios already show the defaults
// before any row exists, and the save must store the same choices: index 3 of the type becomes R
// and index 0 of the standard sale becomes BA.
TEST_F(Entidade2Representante, ANewAgentTakesItsDefaultsTheEntityCodeAndOneKindRow)
{
    TAgente a = AbreAgente();
    EXPECT_EQ(a->windowTitle().toStdString(), "Agente");
    EXPECT_FALSE(a->B_Novo->isVisible());
    EXPECT_TRUE(a->qryRepresentante.IsEmpty());
    EXPECT_EQ(a->rgTipoAgente->ItemIndex(), 3) << "Representante shown";
    EXPECT_EQ(a->rgVendaPadrao->ItemIndex(), 0) << "Balcão shown";
    EXPECT_FALSE(a->B_Grava->isEnabled());
    // There is no row yet, so this edit on the empty set leads to the new row that the save below
    // writes.
    a->dsRepresentante->Edit();
    EXPECT_TRUE(a->B_Grava->isEnabled()) << "the save button follows the row";
    ASSERT_TRUE(a->GravaRepresentante());
    // The five 0.00 are the three commissions and the two percentages. After them come 0 for team
    // commission, C for its base, 1 and 1 for automatic blocking and credit limit, three zeros for
    // the sale kinds, BA, 0 for the promotional discount and 20.00 for the order limit. The name
    // and document number are the entity's.
    EXPECT_EQ(Linha("codigo_representante, tipo_agente, tipo_pessoa, comissao, comissao_avista, comissao_outros,"
                    " percentual_faturamento, percentual_recebimento, recebe_comissao_equipe, base_comissao_supervisor,"
                    " bloqueio_automatico, verifica_limite_credito, venda_balcao, venda_telefone, venda_visita,"
                    " venda_padrao, desconto_promocional, percentual_limite_pedido, abatimento_automatico_tit,"
                    " acessar_cobranca, participa_campanha_venda, razao_social, cgc_cpf"),
              "700 R F 0.00 0.00 0.00 0.00 0.00 0 C 1 1 0 0 0 BA 0 20.00 0 0 0 MARIA APARECIDA LIMA 111.444.777-35");
    // A second save finds the kind row there.
    a->dsRepresentante->Edit();
    ASSERT_TRUE(a->GravaRepresentante());
    // The save adds the kind row when it is absent, so running it twice must still leave a single
    // row for this entity and kind.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700"
                          " and id_tipo_entidade = " + std::to_string(kAgente)),
              "1");
    // The number of columns is pinned, so adding or dropping one in the list has to be matched
    // here.
    EXPECT_EQ(ColunasRepresentante().size(), 49u);
}

// The amounts of the lists and the commission type's log as the form
// gives them.
TEST_F(Entidade2Representante, TheListsAmountsInTheirFormatAndTheCommissionTypesLog)
{
    Agente(700, 700);
    // pedido_controle_numero is not in SetUp's own delete list, so this test empties it both here
    // and at its end. The amounts are chosen to show padding of the cents, the thousands point and
    // a negative sign.
    Exec("delete from zepra_ven.pedido_controle_numero;"
         "insert into zepra_fin.especie_cobranca_repres (id_especie_cobranca_repres, codigo_representante,"
         " id_especie_cobranca, pedido_minimo) values (1, 700, 1, 1500.5);"
         "insert into zepra_ven.pedido_controle_numero (id_pedido_controle_numero, codigo_representante,"
         " sequencial_grupo, valor_limite, ultimo_pedido) values (1, 700, 3, -25000, 10)");
    TAgente a = AbreAgente();
    a->AbreLista(laEspecie);
    a->AbreLista(laNumeracao);
    const struct {
        TListaAgente lista;
        const char* campo;
        const char* mostrado;
    } casos[] = {{laEspecie, "PEDIDO_MINIMO", "1.500,50"}, {laNumeracao, "VALOR_LIMITE", "-25.000,00"}};
    // DisplayText gives the formatted text and not the stored value: 1500.5 must read "1.500,50"
    // and -25000 must read "-25.000,00". The check that the list is not empty comes first, since
    // the fields of an empty list would prove nothing.
    for (const auto& c : casos) {
        db::TQuery& q = a->Listas[c.lista].query;
        ASSERT_FALSE(q.IsEmpty()) << c.campo;
        EXPECT_EQ(q.FieldByName(c.campo).DisplayText(), c.mostrado) << c.campo;
    }
    auto* log = a->findChild<QGroupBox*>("gbLogTipoComissao");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(log->title().toStdString(), "Log Tipo Comissão");
    EXPECT_EQ(log->findChildren<ui::TDBEdit*>().size(), 2u) << "its date and user";
    Exec("delete from zepra_ven.pedido_controle_numero; delete from zepra_fin.especie_cobranca_repres");
}

TEST_F(Entidade2Representante, TheCodeIsTheEntityCodeOnlyWhileNoOtherAgentHoldsIt)
{
    Entidade(701, "OUTRA ENTIDADE", "F", "529.982.247-25");
    // Entity 701 holds the code 700 that entity 700 would take. The save must still succeed, but
    // it leaves the code null.
    Agente(701, 700);
    TAgente a = AbreAgente();
    a->dsRepresentante->Edit();
    ASSERT_TRUE(a->GravaRepresentante());
    EXPECT_EQ(Linha("coalesce(codigo_representante::text, '<null>')"), "<null>");
    // A list operation stops before the list while the agent has no code.
    EXPECT_FALSE(a->SalvaAntes());
    // Once the other agent moves to 9701, code 700 is free. The next save of the same row fills
    // it, which shows that the code is looked for again at each save while it is missing.
    Exec("update zepra_fin.representante set codigo_representante = 9701 where id_entidade = 701");
    a->dsRepresentante->Edit();
    ASSERT_TRUE(a->GravaRepresentante());
    EXPECT_EQ(Linha("codigo_representante"), "700");
}

TEST_F(Entidade2Representante, ThePostChecksRefuseAndTheLogStampsTheServerTimeAndUser)
{
    Entidade(701, "VENDEDOR", "F", "529.982.247-25");
    Entidade(702, "SUPERVISOR", "F", "390.533.447-05");
    Agente(701, 701, "V");
    Agente(702, 702, "S");
    // Agent 701 has type V and is refused as manager, while 702 has type S and is accepted.
    // Account 99 does not exist, 3102 is inactive and 31 has accounts below it, so each one meets
    // a different refusal. Team type 1 is refused because the new agent does not have the team
    // commission flag set.
    struct {
        const char* campo;
        const char* valor;
        const char* mensagem; // empty: accepted
    } casos[] = {
        {"CODIGO_GERENTE", "701", "ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\""},
        {"NUMERO_CONTA", "99", "Conta Contábil não cadastrada!"},
        {"NUMERO_CONTA", "3102", "Conta Contábil informada está desativada!"},
        {"NUMERO_CONTA", "31", "A conta contábil não é do último nível !"},
        {"ID_TIPO_COMISSAO_EQUIPE", "1",
         "É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for informado!"},
        {"CODIGO_GERENTE", "702", ""},
        {"NUMERO_CONTA", "3101", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        TAgente a = AbreAgente();
        a->dsRepresentante->Edit();
        // The new row takes the default type R, so the team box is shown by hand for the one case
        // that fills the team type, and hidden for the others.
        a->gbComissaoEquipe->setVisible(std::string(c.campo) == "ID_TIPO_COMISSAO_EQUIPE");
        a->qryRepresentante.FieldByName(c.campo).AsString(c.valor);
        ScriptedAnswers answers;
        // A refusal shows its message and then leaves the save by an abort, which Aborta reports
        // as true. An accepted value must do neither.
        const bool abortou = Aborta([&] { a->GravaRepresentante(); });
        EXPECT_EQ(abortou, *c.mensagem != 0);
        if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_TRUE(a->Editando()) << "the row stays in edit";
        } else {
            EXPECT_TRUE(answers.Shown().empty());
        }
        // Ends the transaction this case's form worked in before the next case opens its own.
        Banco().Rollback();
    }
    // With no error left, the save has to translate the typed account 3101 into its key 11, and
    // setting the commission type must stamp the user and time. The stamp may differ from the
    // server clock by less than 60 seconds. The cast to text makes the comparison read "true",
    // where concat_ws alone would print "t".
    TAgente a = AbreAgente();
    a->dsRepresentante->Edit();
    a->qryRepresentante.FieldByName("NUMERO_CONTA").AsString("3101");
    a->qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsInteger(2);
    ASSERT_TRUE(a->GravaRepresentante());
    EXPECT_EQ(Linha("codigo_conta_contabil, usuario_altera_tipo_comissao,"
                    " (abs(extract(epoch from data_alteracao_tipo_comissao - localtimestamp(0))) < 60)::text"),
              "11 " + NaTransacao("select user") + " true");
}

TEST_F(Entidade2Representante, ASupervisorWithTeamCommissionKeepsItsTypeAndAnUncheckClearsTheTeamType)
{
    // The agent is a supervisor with team commission on and team type 2, whose composition is O.
    // That one row serves the three steps: the locked agent type, the refused team type and the
    // clearing.
    Agente(700, 700, "S", ", recebe_comissao_equipe, id_tipo_comissao_equipe", ", 1, 2");
    TAgente a = AbreAgente();
    // isVisibleTo asks whether the box would show if the form were shown, so the check does not
    // depend on the form being on screen.
    EXPECT_TRUE(a->gbComissaoEquipe->isVisibleTo(a.form.get()));
    ScriptedAnswers answers;
    a->rgTipoAgente->SetItemIndex(2);
    // The signal is emitted by hand after the index is set, so the click handler runs as it does
    // for a user. It must put back both the field and the radio, otherwise the screen would show a
    // type the row does not have.
    emit a->rgTipoAgente->clicked(2);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão "
                                       "por Equipe\" estiver marcado. !");
    EXPECT_EQ(a->qryRepresentante.FieldByName("TIPO_AGENTE").AsString(), "S");
    EXPECT_EQ(a->rgTipoAgente->ItemIndex(), 1) << "the radio shows Supervisor again";
    // A team type whose method is not "S" is refused at the post.
    answers.Clear();
    EXPECT_TRUE(Aborta([&] { a->GravaRepresentante(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_NE(answers.Shown()[0].text.find("não é do Tipo Método Apuração Padrão"), std::string::npos);
    // Unchecking clears the team type and locks its controls.
    a->cbRecebeComissaoEquipe->click();
    // The uncheck has to null the team type as well as lock its edit. With the old value 2 still
    // there, the save below would be refused once more.
    EXPECT_TRUE(a->qryRepresentante.FieldByName("ID_TIPO_COMISSAO_EQUIPE").IsNull());
    EXPECT_FALSE(a->Edits.at("ID_TIPO_COMISSAO_EQUIPE")->isEnabled());
    EXPECT_FALSE(a->rgBaseComissao->isEnabled());
    answers.Clear();
    ASSERT_TRUE(a->GravaRepresentante());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(Linha("recebe_comissao_equipe, coalesce(id_tipo_comissao_equipe::text, '<null>')"), "0 <null>");
}

TEST_F(Entidade2Representante, ThePaymentCriteriaMustTotalAHundredPerCompany)
{
    Agente(700, 700);
    Entidade(710, "FORNECEDOR UM", "J", "45.723.174/0001-10");
    Entidade(711, "FORNECEDOR DOIS", "J", "04.252.011/0001-10");
    Entidade(712, "FORNECEDOR TRÊS", "J", "11.222.333/0001-81");
    // The total is taken per company. Two companies with 100 each pass although the rows add up to
    // 200, while 60 + 30 = 90 and 60 + 50 = 110 within company 1 are refused. The three parts
    // 33.33, 33.33 and 33.34 make exactly 100 as decimals, so binary rounding must not turn them
    // into a refusal. An agent without criteria also passes.
    const struct {
        std::vector<std::pair<int, double>> partes; // company, percentage
        const char* mensagem;
    } casos[] = {
        {{{1, 100}, {2, 100}}, nullptr},
        {{{1, 60}, {1, 30}}, "O Percentual Pagamento não pode ser menor que 100%"},
        {{{1, 60}, {1, 50}}, "O Percentual Pagamento não pode ser maior que 100%"},
        {{{1, 33.33}, {1, 33.33}, {1, 33.34}}, nullptr},
        {{}, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.partes.size());
        Exec("delete from zepra_fin.criterio_pagamento_comissao");
        int id = 1;
        for (const auto& [empresa, percentual] : c.partes) {
            // id is the row key and also picks the supplier: 709 + id gives 710, 711 and 712, so
            // no supplier is used twice in a case.
            Exec("insert into zepra_fin.criterio_pagamento_comissao values (" + std::to_string(id) + ", 700, " +
                 std::to_string(empresa) + ", 9001, " + std::to_string(709 + id) + ", " + std::to_string(percentual) +
                 ")");
            ++id;
        }
        TAgente a = AbreAgente();
        // The function returns the message to show, or nothing when the total is right. value_or
        // maps that to the empty text the table's null stands for.
        const std::optional<std::string> erro = CriterioForaDeCem(a->Q_PagamentoComissao);
        EXPECT_EQ(erro.value_or(""), c.mensagem ? c.mensagem : "");
        Banco().Rollback();
    }
}

TEST_F(Entidade2Representante, ARefusedCriterionStaysAndADeleteCommitsThePendingWork)
{
    Agente(700, 700);
    // Entity 710 exists but has no row in fornecedor, and 711 has one, so the first save below is
    // refused and the second goes through.
    Entidade(710, "SÓ CLIENTE", "J", "45.723.174/0001-10");
    Entidade(711, "FORNECEDOR", "J", "04.252.011/0001-10");
    Exec("insert into zepra_mat.fornecedor (id_entidade) values (711)");
    TAgente a = AbreAgente();
    ASSERT_TRUE(Banco().InTransaction());
    Exec("delete from zepra_fin.criterio_pagamento_comissao");
    // This stands for unsaved work on the entity. It is written inside the form's transaction, and
    // "returning 1" gives the update a result for the helper to read.
    NaTransacao("update zepra_ven.entidade set fone = 'PENDENTE' where id_entidade = 700 returning 1");
    const std::string pendente = "select coalesce(fone, '-') from zepra_ven.entidade where id_entidade = 700";
    ScriptedAnswers answers;
    // The step is queued before the click, because the click opens a modal form and does not
    // return until that form closes. The exit handlers are called by hand to resolve the typed
    // codes: DM becomes the key 9001 seen in the stored row.
    answers.Act([&](QDialog&) {
        TF_CriterioPagamentoComissao& c = *F_CriterioPagamentoComissao;
        db::TQuery& q = a->Q_PagamentoComissao;
        q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        c.DBEdit4Exit();
        q.FieldByName("CODIGO_ESPECIE").AsString("DM");
        c.DBEdit1Exit();
        q.FieldByName("CODIGO_ENTIDADE").AsInteger(710);
        c.DBEdit2Exit();
        q.FieldByName("PERCENTUAL_PAGAMENTO").AsInteger(100);
        // The reply to the refusal message has to be queued before the click that brings it up.
        answers.Answer(ui::mrOk);
        c.B_Grava->click();
        EXPECT_TRUE(c.isVisible()) << "refused, the form stays";
        EXPECT_TRUE(edicao::Editando(q));
        EXPECT_TRUE(Banco().InTransaction()) << "the entity's work stays pending";
        // The same query is asked from both sides. Inside the transaction it gives PENDENTE,
        // outside it still gives the dash, so the refused save has committed nothing.
        EXPECT_EQ(NaTransacao(pendente), "PENDENTE");
        EXPECT_EQ(Scalar(pendente), "-");
        q.FieldByName("CODIGO_ENTIDADE").AsInteger(711);
        c.DBEdit2Exit();
        c.B_Grava->click();
    });
    a->btnAdicionaCriterio->click();
    // The first entry shown is the form itself and the second is its message, here and in the
    // later tests that read index 1.
    ASSERT_GE(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, "Entidade não cadastrada como Fornecedor!");
    EXPECT_EQ(Scalar("select concat_ws(' ', codigo_representante, codigo_empresa, sequencial_especie_titulo,"
                     " id_entidade, percentual_pagamento) from zepra_fin.criterio_pagamento_comissao"),
              "700 1 9001 711 100.00");
    EXPECT_EQ(a->lbPercentualTotal->text().toStdString(), "100,00");
    // Deleting commits what the entity's transaction holds (the save above
    // committed the one open before).
    EXPECT_FALSE(Banco().InTransaction());
    // The criterion's save ended the transaction, so a new one is opened by hand. The update put
    // into it must become visible outside once the delete commits.
    Banco().StartTransaction();
    NaTransacao("update zepra_ven.entidade set fone = 'EXCLUSAO' where id_entidade = 700 returning 1");
    ScriptedAnswers sim;
    sim.Answer(ui::mrYes);
    a->btnExcluiCriterio->click();
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.criterio_pagamento_comissao"), "0");
    EXPECT_EQ(Scalar("select fone from zepra_ven.entidade where id_entidade = 700"), "EXCLUSAO");
}

TEST_F(Entidade2Representante, ClosingChecksRegionAndGroupingOnlyAfterAChangeOrATabChange)
{
    Agente(700, 700);
    // Both closing checks are switched on here, since SetUp leaves them off.
    Exec("update zepra_ven.parametros set regiao_venda_agente = 1, agrupamento_agente = 1");
    // An agent of another entity whose code is this entity's holds a region:
    // the check reads the agent's own code.
    Entidade(701, "OUTRO", "F", "529.982.247-25");
    Exec("update zepra_fin.representante set codigo_representante = 8700 where id_entidade = 700");
    Agente(701, 700);
    Exec("insert into zepra_fin.setor_venda values (5, 'NORTE');"
         "insert into zepra_fin.regiao_venda values (50, 'REGIÃO NORTE', 5);"
         "insert into zepra_fin.regiao_representante values (1, 50, 700)");
    {
        TAgente a = AbreAgente();
        ScriptedAnswers answers;
        // The first form is closed without an edit or a page change, so neither check may speak
        // although the agent lacks both region and grouping under its own code.
        ui::TCloseAction acao = ui::caHide;
        a->FormClose(a.form.get(), acao);
        EXPECT_TRUE(answers.Shown().empty()) << "no change, no tab change: no checks";
        Banco().Rollback();
    }
    TAgente a = AbreAgente();
    // Moving to another page is enough to enable the save button and to bring the closing checks
    // into play, even though no field was touched.
    a->PageControl1->setCurrentWidget(a->tsPreferencias);
    EXPECT_TRUE(a->B_Grava->isEnabled());
    ScriptedAnswers answers;
    ui::TCloseAction acao = ui::caHide;
    EXPECT_TRUE(Aborta([&] { a->FormClose(a.form.get(), acao); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "É necessário o Agente possuir um Setor/Região de Venda!!!");
    // Moving the region link to code 8700 satisfies the first check, so the second one now
    // answers. The checks therefore run in order, region before grouping, and stop at the first
    // refusal.
    Exec("update zepra_fin.regiao_representante set codigo_representante = 8700");
    answers.Clear();
    EXPECT_TRUE(Aborta([&] { a->FormClose(a.form.get(), acao); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!");
    // "Varejo" twice: one grouping row, committed.
    for (int vez = 0; vez < 2; ++vez) {
        a->rgAgrupamento->SetItemIndex(1);
        emit a->rgAgrupamento->clicked(1);
        EXPECT_FALSE(Banco().InTransaction());
    }
    // Read from outside, so the row is committed. Index 1 is stored as 1 under the agent's own
    // code, and the second click must not add another row.
    EXPECT_EQ(Scalar("select string_agg(codigo_representante || ':' || tipo_agrupamento, ',')"
                     " from zepra_ven.agrupamento_agente"),
              "8700:1");
    // The grouping's save-before step left the row in edit: the question,
    // then nothing more.
    answers.Clear();
    answers.Answer(ui::mrNo);
    a->FormClose(a.form.get(), acao);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja gravar os dados?");
}

TEST_F(Entidade2Representante, TheMaximumIncreaseShowsOnlyForTheUsersRight)
{
    // The employee row names the login in upper case.
    Exec("update zepra_rh.funcionario set username = 'ZEPRA'");
    for (int direito : {1, 0}) {
        SCOPED_TRACE(direito);
        Exec("update zepra_rh.funcionario set visualiza_perc_limite_pedido = " + std::to_string(direito));
        TAgente a = AbreAgente();
        // isHidden reports the control's own hide flag, whether or not the form is on screen. When
        // the increase box is hidden, the accounting box takes the larger minimum width, 749 and
        // not 325.
        EXPECT_EQ(!a->gbAcrescimo->isHidden(), direito == 1);
        EXPECT_EQ(a->gbContabilidade->minimumWidth(), direito == 1 ? 325 : 749);
        Banco().Rollback();
    }
}

TEST_F(Entidade2Representante, OnAnInactiveEntityF3OpensNothingAndATabChangeEnablesNoButton)
{
    Agente(700, 700);
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 700");
    TAgente a = AbreAgente();
    EXPECT_TRUE(a->B_Sair->isEnabled());
    EXPECT_TRUE(a->Edits.at("ID_TIPO_COMISSAO")->isReadOnly());
    ScriptedAnswers answers;
    QTest::keyClick(a->Edits.at("ID_TIPO_COMISSAO"), Qt::Key_F3);
    EXPECT_TRUE(answers.Shown().empty());
    // On an active entity this page change enables the save button, as the closing test shows.
    // With ativa at 0 it must stay off, and so must the add button of the lists.
    a->PageControl1->setCurrentWidget(a->tsPreferencias);
    EXPECT_FALSE(a->B_Grava->isEnabled());
    EXPECT_FALSE(a->Lista(laLinha).adiciona->isEnabled());
}

TEST_F(Entidade2Representante, F3InTheCommissionTypeChoosesATypeAndShowsItsComposition)
{
    Agente(700, 700, "R", ", id_tipo_comissao", ", 1");
    TAgente a = AbreAgente();
    ui::TDBEdit* campo = a->Edits.at("ID_TIPO_COMISSAO");
    ScriptedAnswers answers;
    // A cancelled lookup changes nothing.
    answers.Act([](QDialog& pesquisa) {
        EXPECT_EQ(F_PesquisaGlobal2->Query->RecordCount(), 2);
        EXPECT_EQ(F_PesquisaGlobal2->ComboBox1->currentIndex(), 1) << "searching by the description";
        EXPECT_EQ(F_PesquisaGlobal2->ComboBox2->currentText().toStdString(), "Contendo");
        pesquisa.reject();
    });
    // The two steps are taken in order, one per dialog: the first F3 meets the reject and the
    // second meets the choice of type 2. Both seeded types are offered, including type 1 that the
    // agent already has.
    answers.Act([](QDialog& pesquisa) {
        ASSERT_TRUE(F_PesquisaGlobal2->Query->Locate("Código", {rtl::Variant(2.0)}));
        pesquisa.accept();
    });
    QTest::keyClick(campo, Qt::Key_F3);
    EXPECT_EQ(a->qryRepresentante.State(), db::dsBrowse);
    EXPECT_EQ(a->qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsString(), "1");
    QTest::keyClick(campo, Qt::Key_F3);
    EXPECT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(a->qryRepresentante.State(), db::dsEdit) << "the choice puts the row into edit";
    EXPECT_EQ(a->qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsString(), "2");
    EXPECT_EQ(a->qryRepresentante.FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "SOBRE PREÇO");
    EXPECT_EQ(a->Q_Tipo_Comissao.FieldByName("COMPOSICAO").AsString(), "O") << "the composition follows the type";
    // The chosen type is dropped here, so the row is not left in edit when the form is destroyed.
    a->qryRepresentante.Cancel();
}

// --- Customers -----------------------------------------------------------------------------

class Entidade2RepresentanteClientes : public Entidade2Representante {
protected:
    void SetUp() override
    {
        Entidade2Representante::SetUp();
        Agente(700, 700);
        Entidade(701, "OUTRO AGENTE", "F", "529.982.247-25");
        Agente(701, 701);
        // Agent 700 has regions 50, 51 and 60, and also 80 through a link whose key is 0. Agent
        // 701 shares 50 and alone has 70. The last event decides on blocking: customer 608 ends
        // with B and is blocked, 609 ends with D and is not. The link keys 1 to 6 stay below 1000,
        // which the mode test relies on.
        Exec(R"SQL(
            insert into zepra_fin.setor_venda values (5, 'NORTE'), (6, 'SUL');
            insert into zepra_fin.regiao_venda values (50, 'NORTE A', 5), (51, 'NORTE B', 5), (60, 'SUL A', 6),
                   (70, 'FORA', 6), (80, 'CHAVE ZERO', 6);
            insert into zepra_fin.regiao_representante values (1, 50, 700), (2, 51, 700), (3, 60, 700),
                   (0, 80, 700), (4, 50, 701), (5, 70, 701);
            -- 601-603 in region 50, 604 in 51, 605 in 60, 606 outside, 607 in the key-0 region,
            -- 608 blocked, 609 unblocked again, 610 already linked (excluded).
            insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, sequencial_regiao_venda)
            select n, n, 'CLIENTE ' || n, r from (values (601, 50), (602, 50), (603, 50), (604, 51), (605, 60),
                   (606, 70), (607, 80), (608, 50), (609, 50), (610, 60)) v(n, r);
            insert into zepra_fin.historico_bloqueio_cliente (id_historico_bloqueio, codigo_cliente, tipo)
            values (1, 608, 'D'), (2, 608, 'B'), (3, 609, 'B'), (4, 609, 'D');
            insert into zepra_fin.cliente_representante (id_cliente_representante, codigo_cliente,
                   codigo_representante, data_exclusao, usuario_exclusao)
            values (1, 610, 700, '2024-01-01', 'zepra'), (2, 601, 701, null, null), (3, 606, 701, null, null),
                   (4, 604, 701, '2024-01-01', 'zepra'), (5, 602, 700, null, null), (6, 603, 700, null, null);
        )SQL");
    }
    static std::string Links(int agente = 700)
    {
        // Reads committed rows from outside and gives one text per agent, in customer order. An
        // excluded link carries its user, as in "610:zepra". For an active link the user is null,
        // the concatenation becomes null and coalesce turns it into nothing.
        return Scalar("select string_agg(codigo_cliente || coalesce(':' || usuario_exclusao, ''), ','"
                      " order by codigo_cliente) from zepra_fin.cliente_representante where codigo_representante = " +
                      std::to_string(agente));
    }
};

TEST_F(Entidade2RepresentanteClientes, ExcluiStampsAtivaClearsAndHiddenRowsStayUntouched)
{
    TAgente a = AbreAgente();
    EXPECT_EQ(a->Q_Cliente_Representante.RecordCount(), 2);
    // The list holds 602 and 603. The second row is hidden before the marking, so the exclusion
    // may touch 602 alone.
    a->grdClientes->setRowHidden(1, true);
    a->MarcaClientes(1);
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes);
    a->btnExcluiCliente->click();
    ASSERT_TRUE(Banco().InTransaction()) << "written inside the entity's transaction";
    // The exclusion waits in the entity's transaction, so it is committed by hand before Links can
    // see it from outside.
    Banco().Commit();
    EXPECT_EQ(Links(), "602:zepra,603,610:zepra") << "the hidden row is not excluded";
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente_representante where codigo_cliente = 602 and"
                     " abs(extract(epoch from data_exclusao - localtimestamp(0))) < 60"),
              "1");
    EXPECT_EQ(a->Q_Cliente_Representante.RecordCount(), 1) << "the active list again";

    a->rbExcluido->click();
    EXPECT_EQ(a->Q_Cliente_Representante.RecordCount(), 2);
    EXPECT_TRUE(a->btnAtivaCliente->isEnabled());
    EXPECT_FALSE(a->btnAdicionaCliente->isEnabled());
    // The three calls together must leave both rows marked, since the click that follows has to
    // reactivate 602 and 610.
    a->MarcaClientes(2);
    a->MarcaClientes(2);
    a->MarcaClientes(2);
    answers.Answer(ui::mrYes);
    a->btnAtivaCliente->click();
    EXPECT_FALSE(a->btnAtivaCliente->isEnabled()) << "no excluded rows left";
    // No transaction was opened again after the commit above, so the reactivation is visible from
    // outside without another one.
    EXPECT_EQ(Links(), "602,603,610");
}

TEST_F(Entidade2RepresentanteClientes, ALinkNotYetTakenByTheHandheldsIsDrawnInRed)
{
    // Customer 602 gets '1' and the agent's other links get '0', so the list has one row expected
    // in red and one in the normal colour.
    Exec("update zepra_fin.cliente_representante set atualizado = case codigo_cliente when 602 then '1' else '0' end"
         " where codigo_representante = 700");
    TAgente a = AbreAgente();
    ui::TDBGrid* grade = a->grdClientes;
    auto* estilo = dynamic_cast<cadastro::TEstiloLinhas*>(grade->itemDelegate());
    ASSERT_NE(estilo, nullptr);
    ASSERT_EQ(grade->model()->rowCount(), 2);
    const QColor normal = grade->palette().color(QPalette::Text);
    for (int linha = 0; linha < 2; ++linha)
        for (int coluna : {1, 3}) {
            QStyleOptionViewItem opcao;
            opcao.initFrom(grade);
            // The style option is asked for directly and nothing is painted. It starts from the
            // grid's own palette, so a row without special treatment keeps the grid's normal text
            // colour. Columns 1 and 3 are both tried, to show that the colour covers the row and
            // not a single cell.
            estilo->initStyleOption(&opcao, grade->model()->index(linha, coluna));
            // The field's index serves as the model column, which is how the customer of a drawn
            // row is found.
            const int campo = a->Q_Cliente_Representante.FieldByName("CODIGO_CLIENTE").Index();
            const std::string cliente = grade->model()->index(linha, campo).data().toString().toStdString();
            EXPECT_EQ(opcao.palette.color(QPalette::Text), cliente == "602" ? QColor(Qt::red) : normal)
                << cliente << " column " << coluna;
        }
}

TEST_F(Entidade2RepresentanteClientes, WithoutTheRightNoCustomerOperationChangesAnything)
{
    Exec("update zepra_rh.funcionario set permite_incluir_agente = 0");
    TAgente a = AbreAgente();
    // Rows are marked before the clicks, in the excluded list and again in the active one, so a
    // button that ignored the missing right would have something to change.
    a->MarcaClientes(1);
    a->rbExcluido->click();
    a->MarcaClientes(1);
    a->PageControl1->setCurrentWidget(a->tsClientes);
    for (ui::TSpeedButton* b : {a->btnAtivaCliente}) {
        // A new script per button starts its list of dialogs at zero, so the size check proves one
        // message for each click.
        ScriptedAnswers answers;
        answers.Answer(ui::mrOk);
        b->click();
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_NE(answers.Shown()[0].text.find("Agentes de Vendas"), std::string::npos);
    }
    a->rbAtivo->click();
    a->MarcaClientes(1);
    for (ui::TSpeedButton* b : {a->btnAdicionaCliente, a->btnExcluiCliente}) {
        ScriptedAnswers answers;
        answers.Answer(ui::mrOk);
        b->click();
        ASSERT_EQ(answers.Shown().size(), 1u);
    }
    // A commit and not a rollback: anything the refused buttons had written would become visible
    // to Links here.
    Banco().Commit();
    EXPECT_EQ(Links(), "602,603,610:zepra");
}

TEST_F(Entidade2RepresentanteClientes, EachAssignmentModeLinksExactlyTheEligibleCustomers)
{
    const struct {
        const char* modo;
        double numero;
        const char* links;
    } casos[] = {
        {"rbTodos", 0, "601,602,603,604,605,609,610:zepra"},
        {"rbRegiao", 50, "601,602,603,609,610:zepra"},
        {"rbSetor", 6, "602,603,605,610:zepra"},
        {"rbAgente", 701, "601,602,603,604,610:zepra"},
        {"rbCliente", 608, "602,603,608,610:zepra"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.modo);
        // Removes the links the previous case added and leaves the seeded ones, so each mode
        // starts from 602, 603 and the excluded 610.
        Exec("delete from zepra_fin.cliente_representante where id_cliente_representante >= 1000");
        TAgente a = AbreAgente();
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& f = static_cast<TF_Entidade2_Representante_Adiciona_Cliente&>(d);
            d.findChild<QRadioButton*>(c.modo)->click();
            const std::pair<const char*, TNumEdit*> edits[] = {
                {"rbCliente", f.NumEdit4}, {"rbRegiao", f.NumEdit1}, {"rbSetor", f.NumEdit2}, {"rbAgente", f.NumEdit3}};
            // "rbTodos" has no edit in the table, so for that mode no number is set.
            for (const auto& [modo, edit] : edits)
                if (std::string(modo) == c.modo) edit->SetValue(c.numero);
            f.B_OK->click();
        });
        a->btnAdicionaCliente->click();
        EXPECT_EQ(Links(), c.links);
        // The dialog itself is also among the entries shown, so only entries of kind Message count
        // as unexpected.
        for (const ui::ShownDialog& s : answers.Shown())
            if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << s.text;
        EXPECT_FALSE(Banco().InTransaction()) << "each link commits";
    }
}

TEST_F(Entidade2RepresentanteClientes, OkChecksTheTypedNumberAndAZeroShowsTheModesMessage)
{
    const struct {
        const char* modo;
        double numero;
        const char* mensagem;
    } casos[] = {
        {"rbCliente", 606, "Cliente Inválido!"},
        {"rbRegiao", 70, "Região de Venda Inválida!"},
        {"rbSetor", 9, "Setor de Entrega Inválido!"},
        {"rbAgente", 700, "Representante Inválido!"},
        {"rbCliente", 0, "Cliente não Informado!"},
        {"rbAgente", 0, "Agente não Informado!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.modo) + " " + std::to_string(c.numero));
        TAgente a = AbreAgente();
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& f = static_cast<TF_Entidade2_Representante_Adiciona_Cliente&>(d);
            d.findChild<QRadioButton*>(c.modo)->click();
            // Choosing a mode leaves its own edit enabled, so the number goes to the right one
            // without a table of pairs.
            for (TNumEdit* e : {f.NumEdit4, f.NumEdit1, f.NumEdit2, f.NumEdit3})
                if (e->isEnabled()) e->SetValue(c.numero);
            answers.Answer(ui::mrOk);
            f.B_OK->click();
            EXPECT_TRUE(d.isVisible()) << "the dialog stays open";
        });
        a->btnAdicionaCliente->click();
        ASSERT_GE(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, c.mensagem);
        EXPECT_EQ(Links(), "602,603,610:zepra") << "nothing written";
        // The refused OK links nothing and so commits nothing. The form's transaction is ended
        // here before the next case.
        Banco().Rollback();
    }
}

// --- Lists ---------------------------------------------------------------------------------

class Entidade2RepresentanteListas : public Entidade2Representante {
protected:
    void SetUp() override
    {
        Entidade2Representante::SetUp();
        Agente(700, 700);
        Exec(R"SQL(
            insert into zepra_ven.linha (sequencial_linha, codigo_linha, sigla, descricao)
            values (1, 11, 'BOV', 'BOVINOS'), (2, 12, 'SUI', 'SUÍNOS');
            insert into zepra_ven.categoria_pedido values (1, 'VENDA', 1), (2, 'BONIFICAÇÃO', 0);
            insert into zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, cancelado)
            values (1, 10, 'VAREJO', 0), (2, 20, 'ANTIGA', 1);
            insert into zepra_fin.setor_venda values (5, 'NORTE');
            insert into zepra_fin.regiao_venda values (50, 'NORTE A', 5), (51, 'NORTE B', 5);
        )SQL");
    }
};

TEST_F(Entidade2RepresentanteListas, AdicionarTodasTwiceAddsNothingTheSecondTime)
{
    TAgente a = AbreAgente();
    const std::pair<TListaAgente, const char*> listas[] = {
        {laLinha, "select string_agg(sequencial_linha || ':' || desconto || ':' || acrescimo, ',' order by 1)"
                  " from zepra_ven.linha_representante"},
        {laCategoria, "select string_agg(sequencial_categoria_pedido::text, ',' order by 1)"
                      " from zepra_ven.categoria_pedido_representante"},
        {laTabelaPreco, "select string_agg(sequencial_tabela_preco::text, ',' order by 1)"
                        " from zepra_ven.tabela_preco_representante"},
        {laRegiao, "select string_agg(sequencial_regiao_venda::text, ',' order by 1) from zepra_fin.regiao_representante"},
    };
    const char* esperado[] = {"1:0.00:0.00,2:0.00:0.00", "1,2", "1,2", "50,51"};
    // Two full passes are made over the four lists. The second must leave the same rows, so the
    // block has to skip what the agent already has. Category 2 and price table 2 are added too,
    // although one is inactive and the other cancelled.
    for (int vez = 0; vez < 2; ++vez)
        for (std::size_t i = 0; i < std::size(listas); ++i) {
            SCOPED_TRACE(i);
            ScriptedAnswers answers;
            answers.Answer(ui::mrYes);
            a->Lista(listas[i].first).todas->click();
            EXPECT_EQ(NaTransacao(listas[i].second), esperado[i]);
        }
    EXPECT_EQ(a->Q_Linha.RecordCount(), 2);
    // The two regions belong to the same sector, so the sector list shows one row for them.
    EXPECT_EQ(a->Q_Setor.RecordCount(), 1);
    EXPECT_EQ(a->Q_Regiao_Venda.RecordCount(), 2);
    EXPECT_TRUE(Banco().InTransaction()) << "the block does not commit";
}

TEST_F(Entidade2RepresentanteListas, DuplicatesAreRefusedAndADiscountOnlyChangeIsAccepted)
{
    TAgente a = AbreAgente();
    {
        ScriptedAnswers answers;
        answers.Answer(ui::mrYes);
        a->Lista(laLinha).todas->click();
    }
    db::TQuery& l = a->Q_Linha;
    ASSERT_TRUE(l.Locate("SEQUENCIAL_LINHA", {rtl::Variant(1.0)}));
    l.Edit();
    // The line itself is unchanged, so the duplicate check must not count the row against itself.
    l.FieldByName("DESCONTO").AsFloat(5);
    {
        ScriptedAnswers answers;
        l.Post();
        EXPECT_TRUE(answers.Shown().empty());
    }
    l.Edit();
    l.FieldByName("SEQUENCIAL_LINHA").AsFloat(2);
    {
        ScriptedAnswers answers;
        EXPECT_TRUE(Aborta([&] { l.Post(); }));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, "Linha já cadastrada!");
        l.Cancel();
    }
    db::TQuery& r = a->Q_Regiao_Venda;
    {
        ScriptedAnswers answers;
        answers.Answer(ui::mrYes);
        a->Lista(laRegiao).todas->click();
        r.Append();
        r.FieldByName("SEQUENCIAL_REGIAO_VENDA").AsFloat(50);
        EXPECT_TRUE(Aborta([&] { r.Post(); }));
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "Região de venda já cadastrada!");
        r.Cancel();
    }
    // An inactive category is refused only when it is chosen.
    db::TQuery& c = a->Q_Categoria_Pedido;
    {
        ScriptedAnswers answers;
        answers.Answer(ui::mrYes);
        a->Lista(laCategoria).todas->click();
        // "Adicionar Todas" has already linked the inactive category 2. Changing its default must
        // post, since the category itself was not chosen again.
        ASSERT_TRUE(c.Locate("SEQUENCIAL_CATEGORIA_PEDIDO", {rtl::Variant(2.0)}));
        c.Edit();
        c.FieldByName("DEFAULT").AsInteger(1);
        c.Post();
        EXPECT_EQ(c.FieldByName("DESCRICAO_DEFAULT").AsString(), "Sim");
        ASSERT_TRUE(c.Locate("SEQUENCIAL_CATEGORIA_PEDIDO", {rtl::Variant(1.0)}));
        c.Edit();
        // Category 2 is now both already linked and inactive. The last message shown must be the
        // one about the inactive category.
        c.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsFloat(2);
        answers.Answer(ui::mrOk);
        EXPECT_TRUE(Aborta([&] { c.Post(); }));
        EXPECT_EQ(answers.Shown().back().text, "Atenção! Esta categoria está desativada!");
        c.Cancel();
    }
}

TEST_F(Entidade2RepresentanteListas, OneNumberingRowAtMostAndDeletingASubstituteCommits)
{
    TAgente a = AbreAgente();
    TListaRepresentante& n = a->Lista(laNumeracao);
    EXPECT_TRUE(n.adiciona->isEnabled());
    // The click leaves a new row open for the group number. Once it is posted, the add button goes
    // off, because the agent may hold one numbering row at most.
    n.adiciona->click();
    n.query.FieldByName("SEQUENCIAL_GRUPO").AsInteger(3);
    n.query.Post();
    EXPECT_FALSE(n.adiciona->isEnabled());
    EXPECT_EQ(NaTransacao("select codigo_representante || ':' || sequencial_grupo from zepra_ven.pedido_controle_numero"),
              "700:3");
    {
        ScriptedAnswers answers;
        answers.Answer(ui::mrYes);
        n.exclui->click();
        EXPECT_TRUE(n.adiciona->isEnabled()) << "deleted: a new one may be added";
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.pedido_controle_numero"), "0");
        // A second row with group 4 takes the place of the deleted one. It stays until the end,
        // where it is read from outside after the deletes have committed.
        n.adiciona->click();
        n.query.FieldByName("SEQUENCIAL_GRUPO").AsInteger(4);
        n.query.Post();
    }
    // Deleting a category through its form's base commits as well.
    {
        ScriptedAnswers answers;
        answers.Answer(ui::mrYes);
        a->Lista(laCategoria).todas->click();
        NaTransacao("update zepra_ven.entidade set fone = 'PENDENTE' where id_entidade = 700 returning 1");
        answers.Answer(ui::mrYes);
        a->Lista(laCategoria).exclui->click();
        EXPECT_FALSE(Banco().InTransaction());
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.categoria_pedido_representante"), "1");
        EXPECT_EQ(Scalar("select fone from zepra_ven.entidade where id_entidade = 700"), "PENDENTE");
        // The category's delete ended the transaction. A new one is opened by hand, so that the
        // substitute's delete below again has something to commit.
        Banco().StartTransaction();
    }
    // A substitute deleted through the base commits the entity's transaction.
    Entidade(701, "SUPLENTE", "F", "529.982.247-25");
    Agente(701, 701, "P");
    Exec("insert into zepra_fin.suplente values (1, 700, 701, '2024-01-01', '2024-12-31')");
    // The list is opened again because the substitute was inserted after the form had been shown.
    a->AbreLista(laSuplente);
    ASSERT_EQ(a->Q_Suplente.RecordCount(), 1);
    ASSERT_TRUE(Banco().InTransaction());
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes);
    a->Lista(laSuplente).exclui->click();
    EXPECT_FALSE(Banco().InTransaction());
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.suplente"), "0");
    EXPECT_EQ(Scalar("select sequencial_grupo from zepra_ven.pedido_controle_numero"), "4");
}

TEST_F(Entidade2RepresentanteListas, TheDetailFormsCheckTheirCodesAndAskAsTheirSaveIs)
{
    Exec("insert into zepra_fin.especie_cobranca (codigo_especie_cobranca, id_especie_cobranca, descricao, tipo)"
         " values ('BOL', 31, 'BOLETO', 'CO'), ('CAR', 32, 'CARTEIRA', 'CA');"
         "insert into zepra_fin.especie_cobranca_repres values (1, 700, 31, 100);"
         "insert into zepra_ven.linha_representante values (1, 700, 1, 0, 0, 1), (2, 700, 2, 0, 0, null)");
    TAgente a = AbreAgente();
    ASSERT_EQ(a->Q_Linha.RecordCount(), 2);
    // A line opened for change keeps its own line; another the agent has is refused.
    ASSERT_TRUE(a->Q_Linha.Locate("SEQUENCIAL_LINHA", {rtl::Variant(1.0)}));
    ScriptedAnswers answers;
    // Leaving the code unchanged must pass although the agent has that line, since it is this
    // row's own. Code 12 belongs to the agent's second line and is refused. Code 11 is put back
    // before the save, so the discount is the only change left.
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Representante_Detalhe_Linha&>(d);
        ui::TDBEdit* codigo = f.Edits.at("CODIGO_LINHA");
        codigo->OnExit(codigo);
        EXPECT_EQ(answers.Shown().size(), 1u) << "its own line: nothing said";
        a->Q_Linha.FieldByName("DESCONTO").AsFloat(3.5);
        a->Q_Linha.FieldByName("CODIGO_LINHA").AsFloat(12);
        codigo->OnExit(codigo);
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "Linha não cadastrada ou já vinculada ao agente!");
        a->Q_Linha.FieldByName("CODIGO_LINHA").AsFloat(11);
        f.B_Grava->click();
    });
    a->Lista(laLinha).modifica->click();
    EXPECT_TRUE(Banco().InTransaction()) << "the own save commits nothing";
    // The pair of reads proves that the save is still pending: 3.50 inside the transaction and
    // 0.00 outside it.
    EXPECT_EQ(NaTransacao("select desconto::text from zepra_ven.linha_representante where sequencial_linha = 1"),
              "3.50");
    EXPECT_EQ(Scalar("select desconto from zepra_ven.linha_representante where sequencial_linha = 1"), "0.00");

    // A kind's empty code is refused; No drops the row without another question.
    answers.Clear();
    // Two different refusals are met. Leaving the empty code shows a message without an abort,
    // while posting kind 31, which the agent already has, aborts the post. No at the save question
    // must then drop the new row, which the count of 1 afterwards confirms.
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Representante_Detalhe_Especie_Cobranca&>(d);
        ui::TDBEdit* codigo = f.Edits.at("ID_ESPECIE_COBRANCA");
        codigo->OnExit(codigo);
        a->Q_Especie_Pagamento.FieldByName("ID_ESPECIE_COBRANCA").AsInteger(31);
        answers.Answer(ui::mrOk);
        EXPECT_TRUE(Aborta([&] { a->Q_Especie_Pagamento.Post(); }));
        answers.Answer(ui::mrNo);
        f.B_Sair->click();
    });
    a->Lista(laEspecie).adiciona->click();
    std::vector<std::string> textos;
    for (const ui::ShownDialog& d : answers.Shown()) textos.push_back(d.text);
    EXPECT_EQ(textos, (std::vector<std::string>{"",
                                                "Espécie Cobrança não Cadastrada !",
                                                "Espécie pagamento já cadastrada!", "Deseja gravar os dados?"}));
    EXPECT_EQ(a->Q_Especie_Pagamento.RecordCount(), 1);

    // No in the regions form leads to the base's own question.
    answers.Clear();
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Representante_Detalhe_Regiao&>(d);
        a->Q_Regiao_Venda.FieldByName("SEQUENCIAL_SETOR_VENDA").AsInteger(5);
        a->Q_Regiao_Venda.FieldByName("SEQUENCIAL_REGIAO_VENDA").AsInteger(50);
        f.Edits.at("SEQUENCIAL_REGIAO_VENDA")->OnExit(nullptr);
        EXPECT_EQ(a->Q_Regiao_Venda.FieldByName("NOME_REGIAO").AsString(), "NORTE A");
        // Two No answers are queued, as two questions follow on leaving: the form's own and then
        // the one of its base.
        answers.Answer(ui::mrNo);
        answers.Answer(ui::mrNo);
        f.B_Sair->click();
    });
    a->Lista(laRegiao).adiciona->click();
    textos.clear();
    for (const ui::ShownDialog& d : answers.Shown()) textos.push_back(d.text);
    EXPECT_EQ(textos, (std::vector<std::string>{"", "Deseja gravar os dados?",
                                                "Dados alterados. Deseja gravar o registro?"}));
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.regiao_representante"), "0");

    // An empty substitute code is refused and keeps the focus.
    answers.Clear();
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Representante_Detalhe_Suplente&>(d);
        ui::TDBEdit* codigo = f.Edits.at("CODIGO_SUPLENTE");
        EXPECT_TRUE(Aborta([&] { codigo->OnExit(codigo); }));
        // The refused row is cancelled before the exit button, so no open row is left to ask
        // about.
        a->Q_Suplente.Cancel();
        f.B_Sair->click();
    });
    a->Lista(laSuplente).adiciona->click();
    ASSERT_GE(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[1].text, "Suplente Inválido !");
}

// The period is typed through the date mask, also into a blank date, and
// the base save commits the substitute with its two days.
TEST_F(Entidade2RepresentanteListas, TheSubstitutesPeriodIsTypedThroughItsMask)
{
    Entidade(701, "SUPLENTE", "F", "529.982.247-25");
    Agente(701, 701, "P");
    TAgente a = AbreAgente();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Representante_Detalhe_Suplente&>(d);
        ui::TDBEdit* codigo = f.Edits.at("CODIGO_SUPLENTE");
        a->Q_Suplente.FieldByName("CODIGO_SUPLENTE").AsInteger(701);
        codigo->OnExit(codigo);
        EXPECT_EQ(a->Q_Suplente.FieldByName("RAZAO_SOCIAL").AsString(), "AGENTE 701");
        // Qt delivers focus events to a widget only while its window is active, and the date edit
        // depends on them to begin and end the typing.
        QApplication::setActiveWindow(&d);
        // The digits are typed without separators and are read as day, month and year. 01022026
        // must give 1 February and not 2 January.
        const std::pair<const char*, const char*> datas[] = {{"DBEdit_DataInicial", "01022026"},
                                                             {"DBEdit_DataFinal", "31122026"}};
        for (const auto& [nome, teclas] : datas) {
            auto* data = d.findChild<ui::TcxDBDateEdit*>(nome);
            ASSERT_NE(data, nullptr) << nome;
            EXPECT_TRUE(data->IsNull()) << "a new period starts blank";
            data->setFocus(Qt::TabFocusReason);
            QTest::keyClicks(data, teclas);
            // Moving the focus away ends the typing, and only then is the date expected to hold a
            // value.
            codigo->setFocus(Qt::TabFocusReason);
            EXPECT_FALSE(data->IsNull()) << nome;
        }
        EXPECT_EQ(a->Q_Suplente.FieldByName("DATA_INICIAL").AsDateTime(), rtl::EncodeDate(2026, 2, 1));
        EXPECT_EQ(a->Q_Suplente.FieldByName("DATA_FINAL").AsDateTime(), rtl::EncodeDate(2026, 12, 31));
        f.B_Grava->click();
    });
    a->Lista(laSuplente).adiciona->click();
    EXPECT_EQ(Scalar("select codigo_suplente || ' ' || to_char(data_inicial, 'DD/MM/YYYY') || ' ' ||"
                     " to_char(data_final, 'DD/MM/YYYY') from zepra_fin.suplente where codigo_representante = 700"),
              "701 01/02/2026 31/12/2026");
}

TEST_F(Entidade2RepresentanteListas, ALookupAddOffersTheFreeMastersAndWritesTheLinkAtOnce)
{
    // The conditions have keys 301 and 601 that differ from their codes 30 and 60, so the final
    // check can tell that the link stores the key. Price table 3 has a null cancel mark, neither
    // cancelled nor plainly valid.
    Exec("delete from zepra_ven.condicao_pagamento_repres; delete from zepra_ven.parcela_condicao;"
         " delete from zepra_ven.condicao_pagamento;"
         "insert into zepra_ven.condicao_pagamento (codigo_condicao_pagamento, descricao, sequencial_condicao_pagamento)"
         " values (30, 'A VISTA', 301), (60, '30/60', 601);"
         "insert into zepra_ven.parcela_condicao (codigo_condicao_pagamento, parcela) values (60, 1), (60, 2);"
         "insert into zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, descricao, cancelado)"
         " values (3, 30, 'SEM MARCA', null)");
    TAgente a = AbreAgente();
    // The order of the cases matters, as they share one form. Of the three price tables, 2 is
    // cancelled and 3 has no mark, which leaves one to offer. Both conditions are offered at
    // first, and after 30 is linked only 60 remains.
    const struct {
        TListaAgente lista;
        int oferecidas;
        const char* coluna;
        double valor;
    } casos[] = {
        // Only tables marked and not cancelled are offered.
        {laTabelaPreco, 1, "SEQUENCIAL", 1},
        {laCondicao, 2, "Código", 30},
        {laCondicao, 1, "Código", 60},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        ScriptedAnswers answers;
        answers.Act([&](QDialog& pesquisa) {
            db::TQuery& q = *F_PesquisaGlobal2->Query;
            EXPECT_EQ(q.RecordCount(), c.oferecidas);
            ASSERT_TRUE(q.Locate(c.coluna, {rtl::Variant(c.valor)}));
            pesquisa.accept();
        });
        a->Lista(c.lista).adiciona->click();
    }
    EXPECT_EQ(NaTransacao("select string_agg(codigo_representante || ':' || sequencial_tabela_preco, ',')"
                          " from zepra_ven.tabela_preco_representante"),
              "700:1");
    EXPECT_EQ(NaTransacao("select string_agg(codigo_representante || ':' || sequencial_condicao_pagamento, ','"
                          " order by 1) from zepra_ven.condicao_pagamento_repres"),
              "700:301,700:601");
    db::TQuery& q = a->Lista(laCondicao).query;
    // Condition 30 has no installment rows and must still count as one payment. Condition 60 has
    // two rows and counts two.
    ASSERT_TRUE(q.Locate("CODIGO_CONDICAO_PAGAMENTO", {rtl::Variant(30.0)}));
    EXPECT_EQ(q.FieldByName("QTD_PARCELAS").AsString(), "1") << "no installments count one";
    ASSERT_TRUE(q.Locate("CODIGO_CONDICAO_PAGAMENTO", {rtl::Variant(60.0)}));
    EXPECT_EQ(q.FieldByName("QTD_PARCELAS").AsString(), "2");
    EXPECT_TRUE(Banco().InTransaction()) << "written inside the entity's transaction";
}

} // namespace
