// The customer's sales agents on the real server: the rights, the removal
// stamps, the return of a removed agent, the visit days by periodicity, the
// agent's region and block, and the agent's registration viewed from the tab.
#include "tests/registry/ClienteTeste.h"

#include "registry/U_Entidade2_Cliente_Agente.h"
#include "registry/U_Entidade2_Representante.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Seeds the agents and customer 600, and gives the tests SQL helpers to set the right, add
// assignments and read the rows back. The tests put their rows in place before Abre, so that the
// forms start from them.
class Entidade2ClienteAgentes : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        // The base set-up runs first, because the rows below are added on top of what it prepares.
        Entidade2Cliente::SetUp();
        // The customer is in region 7. Agents 701 and 703 are tied to it by ordinary rows, while
        // 702 has an ordinary row for region 8 and one for region 7 keyed 0. In the block history
        // the entry with the highest key counts: 703 ends on 'B' and is blocked, 701 ends on 'D'
        // and is not. Changing these keys changes what the region and block test expects.
        Exec(R"SQL(
            delete from zepra_fin.regiao_representante; delete from zepra_fin.hist_bloqueio_representante;
            delete from zepra_fin.regiao_venda;
            insert into zepra_fin.regiao_venda values (7, 'NOROESTE'), (8, 'SUL');
            insert into zepra_fin.representante (id_entidade, codigo_representante, nome_fantasia, cgc_cpf) values
              (701, 701, 'VENDAS NORTE', '111.444.777-35'), (702, 702, 'VENDAS SUL', '529.982.247-25'),
              (703, 703, 'VENDAS OESTE', '390.533.447-05');
            insert into zepra_fin.regiao_representante values (1, 7, 701), (2, 8, 702), (3, 7, 703), (0, 7, 702);
            insert into zepra_fin.hist_bloqueio_representante values (1, 703, 'D'), (2, 703, 'B'), (3, 701, 'B'),
              (4, 701, 'D');
        )SQL");
        Entidade(701, "AGENTE NORTE LTDA", "J", "11.444.777/0001-61");
        Tipo(701, kAgente);
        // The two strings are an extra column and its value, each with its leading comma, and put
        // the customer in region 7.
        ClienteExistente(", sequencial_regiao_venda", ", 7");
    }
    // Takes 1 to grant the right to add agents or 0 to withhold it. Employee code 1 is fixed, so
    // call it once per test.
    static void Permite(int permite)
    {
        Exec("insert into zepra_rh.funcionario (codigo_funcionario, username, tipo, permite_incluir_agente)"
             " values (1, 'zepra', 'PR', " + std::to_string(permite) + ")");
    }
    // An assignment of agent 701 to the customer.
    static void Atribuicao(int id, const std::string& exclusao, const std::string& rota = "R1")
    {
        // The value of exclusao goes into the SQL as it stands, so a caller passes either null or
        // a date with its own quotes, such as '2023-05-01'. The removing user follows from it,
        // which keeps both stamps set or both null. The route is quoted here. The rest of the plan
        // is fixed: weekly, day 3, average 150.5, limit 900.
        Exec("insert into zepra_fin.cliente_representante (id_cliente_representante, codigo_cliente,"
             " codigo_representante, periodicidade_visita, rota_visita, sequencia_visita, media_compra, limite_pedido,"
             " dia_visita, data_exclusao, usuario_exclusao) values (" + std::to_string(id) + ", 600, 701, 'S', '" +
             rota + "', 3, 150.5, 900, 3, " + exclusao + ", " + (exclusao == "null" ? "null" : "'zepra'") + ")");
    }
    // Gives one id:route:state entry per row in id order, the state being the removal year or
    // "ativa", as in "11:R1:2023,12:R2:ativa". It sees committed data: a removal still pending in
    // the form's transaction reads as "ativa".
    static std::string Linhas()
    {
        return Scalar("select string_agg(id_cliente_representante || ':' || coalesce(rota_visita, '-') || ':' ||"
                      " coalesce(to_char(data_exclusao, 'YYYY'), 'ativa'), ',' order by id_cliente_representante)"
                      " from zepra_fin.cliente_representante");
    }
};

// The buttons that add, change and remove are tried against an existing assignment, so a refusal
// can't be put down to an empty grid.
TEST_F(Entidade2ClienteAgentes, WithoutTheRightNothingOpens)
{
    Permite(0);
    Atribuicao(11, "null");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->AbreAgentes();
    for (ui::TSpeedButton* b : {f->SpeedButton1, f->SpeedButton8, f->SpeedButton3}) {
        SCOPED_TRACE(b->objectName().toStdString());
        // A new script for each button keeps the count of shown dialogs to that button alone.
        ScriptedAnswers answers;
        answers.Answer(ui::mrOk);
        b->click();
        // An assertion rather than an expectation, since the next lines index the first entry.
        ASSERT_EQ(answers.Shown().size(), 1u) << "the message only, no dialog nor question";
        EXPECT_EQ(answers.Shown()[0].kind, ui::ShownDialog::Message);
        EXPECT_NE(answers.Shown()[0].text.find("Agentes de Vendas"), std::string::npos);
    }
    EXPECT_EQ(Linhas(), "11:R1:ativa");
}

// Follows one assignment from its decoded display through a refused and then a confirmed removal,
// and checks that the removal is a stamp left in the open transaction.
TEST_F(Entidade2ClienteAgentes, TheGridDecodesThePlanAndExcluiStampsAndHides)
{
    Permite(1);
    Atribuicao(11, "null");
    // Periodicity 'B' uses two days. Days count from Sunday as 1, so the stored 3 shows as Terça
    // and this 7 as Sábado.
    Exec("update zepra_fin.cliente_representante set periodicidade_visita = 'B', dia_visita2 = 7");
    // The agent's own row holds VENDAS NORTE, so finding NORTE in the grid proves that the name
    // comes from the entity.
    Exec("update zepra_ven.entidade set fantasia = 'NORTE' where id_entidade = 701");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // Changing the tab is what opens the query here; AbreAgentes is not called.
    f->PageControl1->setCurrentWidget(f->TbsCliente_Repres);
    db::TQuery& q = f->Q_ClienteRepresentante;
    ASSERT_TRUE(q.Active()) << "opened on the tab's visit";
    ASSERT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("FANTASIA").AsString() + "|" + q.FieldByName("DESCRICAO_PERIODICIDADE").AsString() + "|" +
                  q.FieldByName("DESC_DIA_VISITA").AsString() + "|" + q.FieldByName("DESC_DIA_VISITA2").AsString() +
                  "|" + q.FieldByName("MEDIA_COMPRA").DisplayText(),
              "NORTE|Bi-Semanal|Terça|Sábado|150,50");
    {
        // The inner scope ends this script before the next one starts, so the "no" can't mix with
        // the later "yes".
        ScriptedAnswers answers;
        answers.Answer(ui::mrNo);
        f->SpeedButton3->click();
        EXPECT_EQ(q.RecordCount(), 1) << "not confirmed";
    }
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes);
    f->SpeedButton3->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(q.RecordCount(), 0) << "a removed row is not listed";
    // This query runs on the form's own database, so it sees the stamp before any commit. Linhas
    // below still reports the row as active, and the two results together show that the removal is
    // pending.
    db::TQuery mesma("Data_Base");
    // The age is compared inside the server, so the clock of the test machine plays no part.
    mesma.SQL.Add("select usuario_exclusao, data_exclusao > now() - interval '1 minute' recente"
                  " from zepra_fin.cliente_representante where id_cliente_representante = 11");
    mesma.Open();
    EXPECT_EQ(mesma.FieldByName("USUARIO_EXCLUSAO").AsString(), "zepra");
    EXPECT_TRUE(mesma.FieldByName("RECENTE").AsBoolean()) << "the server's time";
    EXPECT_EQ(Linhas(), "11:R1:ativa") << "no commit of its own";
    Banco().Rollback();
}

// With three removed rows for the same agent, adding the agent again revives the one removed last,
// row 12 of 2024, instead of inserting a fourth. The values typed in the dialog are dropped in
// favour of the stored plan.
TEST_F(Entidade2ClienteAgentes, ARemovedAgentAddedAgainComesBackWithItsPlan)
{
    Permite(1);
    struct Caso {
        const char* nome;
        std::string esperado;
    };
    // The three ways of finishing the dialog must leave the same rows, hence the equal
    // expectations.
    const Caso casos[] = {
        {"&Grava", "11:R1:2023,12:R2:ativa,13:R3:2022"},
        {"&Sair", "11:R1:2023,12:R2:ativa,13:R3:2022"},
        {"&Novo", "11:R1:2023,12:R2:ativa,13:R3:2022"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The passes share one database, so each starts by rebuilding the three removed rows.
        Exec("delete from zepra_fin.cliente_representante");
        Atribuicao(11, "'2023-05-01'", "R1");
        Atribuicao(12, "'2024-05-01'", "R2");
        Atribuicao(13, "'2022-05-01'", "R3");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        f->AbreAgentes();
        bool novaLinha = false;
        ScriptedAnswers answers;
        // This runs while the dialog is open, inside the click on SpeedButton1 further down.
        answers.Act([&](QDialog& d) {
            auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(d);
            db::TQuery& q = f->Q_ClienteRepresentante;
            // A new row starts with defaults: periodicity "S", its text "Semanal", then 0 for the
            // average and 0 for the limit, joined as "SSemanal00".
            EXPECT_EQ(q.FieldByName("PERIODICIDADE_VISITA").AsString() + q.FieldByName("DESCRICAO_PERIODICIDADE").AsString() +
                          q.FieldByName("MEDIA_COMPRA").AsString() + q.FieldByName("LIMITE_PEDIDO").AsString(),
                      "SSemanal00");
            q.FieldByName("CODIGO_REPRESENTANTE").AsInteger(701);
            q.FieldByName("ROTA_VISITA").AsString("NOVA");
            if (std::string(c.nome) == "&Grava") a.B_Grava->click();
            else if (std::string(c.nome) == "&Sair") a.B_Sair->click();
            else {
                a.B_Novo->click();
                // The state is read before Cancel, which discards the empty row so that leaving
                // has nothing pending to deal with.
                novaLinha = q.State() == db::dsInsert && q.FieldByName("CODIGO_REPRESENTANTE").IsNull();
                q.Cancel();
                a.B_Sair->click();
            }
        });
        f->SpeedButton1->click();
        EXPECT_EQ(Linhas(), c.esperado) << "the newest removal back, committed, nothing typed kept";
        if (std::string(c.nome) == "&Novo") {
            EXPECT_TRUE(novaLinha) << "a new empty row, the dialog open";
        }
        db::TQuery& q = f->Q_ClienteRepresentante;
        // Rows 11 and 13 keep their stamps and stay out of the list, leaving the revived row with
        // its old route and average.
        ASSERT_EQ(q.RecordCount(), 1);
        EXPECT_EQ(q.FieldByName("ROTA_VISITA").AsString(), "R2");
        EXPECT_EQ(q.FieldByName("MEDIA_COMPRA").AsFloat(), 150.5);
        // Ends a transaction the form may have left open before the next pass deletes the rows.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// The return of an old plan applies to removed rows. An assignment still active is neither reused
// nor a bar, so R1 and R9 end up side by side.
TEST_F(Entidade2ClienteAgentes, AnActiveAgentAddedAgainGivesASecondRow)
{
    Permite(1);
    Atribuicao(11, "null");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->AbreAgentes();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        db::TQuery& q = f->Q_ClienteRepresentante;
        q.FieldByName("CODIGO_REPRESENTANTE").AsInteger(701);
        q.FieldByName("ROTA_VISITA").AsString("R9");
        static_cast<TF_Entidade2_Cliente_Agente&>(d).B_Grava->click();
    });
    f->SpeedButton1->click();
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente_representante where codigo_representante = 701"
                     " and data_exclusao is null and rota_visita in ('R1', 'R9')"),
              "2");
    EXPECT_EQ(f->Q_ClienteRepresentante.RecordCount(), 2);
}

// Every pass edits the same row 11, so the order of the cases matters: 'Q' after 'B' must clear
// the second day 5, and 'D' after 'M' must clear the day of the month 15.
TEST_F(Entidade2ClienteAgentes, TheVisitDaysEachPeriodicityKeeps)
{
    Permite(1);
    Atribuicao(11, "null");
    struct Caso {
        const char* periodicidade;
        std::string gravado; // DIA_VISITA|DIA_VISITA2|DIA_MES_VISITA
        bool dia, dia2, diaMes;
    };
    const Caso casos[] = {
        {"S", "3|-|-", true, false, false}, {"B", "3|5|-", true, true, false}, {"Q", "3|-|-", true, false, false},
        {"M", "-|-|15", false, false, true}, {"D", "-|-|-", false, false, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.periodicidade);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        f->AbreAgentes();
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(d);
            db::TQuery& q = f->Q_ClienteRepresentante;
            EXPECT_FALSE(a.DBEdit1->isEnabled()) << "the agent of an assignment stays";
            EXPECT_FALSE(a.b_agente->isEnabled());
            q.FieldByName("PERIODICIDADE_VISITA").AsString(c.periodicidade);
            // The field was set in code, with no click on the radio group, so its handler is
            // called by hand to update the visible controls.
            a.AdrockDBRadioGroup1Click(a.AdrockDBRadioGroup1);
            // isVisibleTo asks whether the control would show within the dialog, whatever the
            // state of the dialog's own window.
            EXPECT_EQ(a.DBComboBox1->isVisibleTo(&a), c.dia);
            EXPECT_EQ(a.Label7->isVisibleTo(&a), c.dia);
            EXPECT_EQ(a.DBComboBoxDias2->isVisibleTo(&a), c.dia2);
            EXPECT_EQ(a.DBComboBoxDiaMes->isVisibleTo(&a), c.diaMes);
            EXPECT_EQ(a.LBL_DiaMes->isVisibleTo(&a), c.diaMes);
            // Values go into the three day fields whatever the periodicity, so the dashes expected
            // later prove that saving clears the unused ones. For 'B', Terça and Quinta are stored
            // as 3 and 5.
            q.FieldByName("DESC_DIA_VISITA").AsString("Terça");
            q.FieldByName("DESC_DIA_VISITA2").AsString("Quinta");
            q.FieldByName("DIA_MES_VISITA").AsInteger(15);
            a.B_Grava->click();
        });
        f->SpeedButton8->click();
        EXPECT_EQ(Scalar("select coalesce(dia_visita::text, '-') || '|' || coalesce(dia_visita2::text, '-') || '|' ||"
                         " coalesce(dia_mes_visita::text, '-') from zepra_fin.cliente_representante"),
                  c.gravado);
    }
}

// The region and block checks on leaving the agent field warn without preventing the save. A
// blocked agent still gets its name filled in, while one outside the region leaves the name empty.
TEST_F(Entidade2ClienteAgentes, AnAgentOutsideTheRegionOrBlockedIsReportedAndStillSaved)
{
    Permite(1);
    struct Caso {
        int agente;
        std::vector<std::string> mensagens;
        const char* fantasia;
    };
    const Caso casos[] = {
        {701, {}, "VENDAS NORTE"}, // its newest entry unblocks it
        {703, {"Não é possível realizar esta operação com um agente bloqueado !"}, "VENDAS OESTE"},
        {702, {"O agente não pertence a região desse cliente!"}, ""}, // only through a row keyed 0
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.agente);
        Exec("delete from zepra_fin.cliente_representante");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        f->AbreAgentes();
        std::vector<std::string> mensagens;
        std::string fantasia;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(d);
            db::TQuery& q = f->Q_ClienteRepresentante;
            q.FieldByName("CODIGO_REPRESENTANTE").AsInteger(c.agente);
            // The code was written to the field, so the edit must take it over before its exit
            // handler runs.
            a.DBEdit1->Reload();
            // A second script inside the first catches the messages of the exit handler apart from
            // the dialog itself.
            ScriptedAnswers dentro;
            a.DBEdit1Exit(a.DBEdit1);
            for (const ui::ShownDialog& s : dentro.Shown()) mensagens.push_back(s.text);
            fantasia = q.FieldByName("FANTASIA").AsString();
            a.B_Grava->click();
        });
        f->SpeedButton1->click();
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(fantasia, c.fantasia);
        EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente_representante where codigo_representante = " +
                         std::to_string(c.agente)),
                  "1");
    }
    // Without a sales region the lookup stops at its message.
    Exec("update zepra_fin.cliente set sequencial_regiao_venda = null");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    // The lookup button is clicked without showing its dialog, so the single entry in the script
    // is the message and no lookup window.
    f->F_Entidade2_Cliente_Agente->b_agente->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Informe a Região de Venda para o Cliente!");
}

// The agent form works on the shared F_Entidade2_Detalhe, which must move to entity 701 while the
// form is open and be back on customer 600 afterwards.
TEST_F(Entidade2ClienteAgentes, DetalhesOpensTheAgentsFormWithEveryControlLockedButSair)
{
    Atribuicao(11, "null");
    Exec("update zepra_fin.representante set tipo_agente = 'R' where id_entidade = 701");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->AbreAgentes();
    ASSERT_TRUE(f->SpeedButton17->isEnabled()) << "the agent form is in the module";
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        TF_Entidade2_Representante& a = *F_Entidade2_Representante;
        EXPECT_EQ(tela.objectName().toStdString(), "F_Entidade2_Representante");
        EXPECT_EQ(a.qryRepresentante.FieldByName("CODIGO_REPRESENTANTE").AsString(), "701");
        EXPECT_EQ(F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsInteger(), 701);
        // The casts give the list one element type. These controls are expected disabled, whereas
        // the edit checked next is locked by being read-only.
        for (QWidget* w : {static_cast<QWidget*>(a.B_Grava), static_cast<QWidget*>(a.btnAdicionaCliente),
                           static_cast<QWidget*>(a.rgTipoAgente), static_cast<QWidget*>(a.Lista(laLinha).adiciona)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(a.Edits.at("ID_TIPO_COMISSAO")->isReadOnly());
        // Changing the tab could recompute the state of the buttons, so the lock is checked again
        // after it.
        a.PageControl1->setCurrentWidget(a.tsClientes);
        EXPECT_FALSE(a.btnExcluiCliente->isEnabled()) << "a tab change unlocks nothing";
        EXPECT_TRUE(a.B_Sair->isEnabled());
        a.B_Sair->click();
    });
    f->SpeedButton17->click();
    EXPECT_EQ(answers.Shown().size(), 1u) << "the agent form only, nothing asked";
    EXPECT_EQ(F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsInteger(), 600);
}

// Nothing takes input but "&Sair": edits read-only, the rest disabled.
TEST_F(Entidade2ClienteAgentes, OnAnInactiveEntityTheDialogOnlyLeaves)
{
    // With the right granted, the disabled buttons can only be put down to the inactive entity.
    Permite(1);
    Atribuicao(11, "null");
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 600");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    f->AbreAgentes();
    for (ui::TSpeedButton* b : {f->SpeedButton1, f->SpeedButton8, f->SpeedButton3})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    std::vector<std::string> habilitados;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(d);
        // Collects the controls that still take input. A line edit that is enabled but read-only
        // does not count, so "B_Sair" must be the sole name left.
        for (QWidget* w : std::initializer_list<QWidget*>{a.DBEdit1, a.b_agente, a.DBEdit2, a.DBEdit3, a.DBEdit4,
                                                          a.DBEdit5, a.AdrockDBRadioGroup1, a.DBComboBox1,
                                                          a.DBComboBoxDias2, a.DBComboBoxDiaMes, a.B_Grava, a.B_Sair})
            if (w->isEnabled() && !(qobject_cast<QLineEdit*>(w) && static_cast<QLineEdit*>(w)->isReadOnly()))
                habilitados.push_back(w->objectName().toStdString());
        f->Q_ClienteRepresentante.Cancel();
        a.B_Sair->click();
    });
    // The dialog is opened by a direct call, because the buttons that lead to it are disabled.
    f->F_Entidade2_Cliente_Agente->AlteraRegistro(f->Q_ClienteRepresentante);
    EXPECT_EQ(habilitados, std::vector<std::string>{"B_Sair"});
    EXPECT_EQ(Linhas(), "11:R1:ativa");
}

TEST_F(Entidade2ClienteAgentes, DetalhesLeavesTheEditFormOnTheCustomerAlsoWhenTheAgentFormFails)
{
    Atribuicao(11, "null");
    // The hook is shared beyond this test, so the registered one is kept here and put back at the
    // end.
    const std::function<void(QObject*)> registrada = FormsEntidade().consultaRepresentante;
    for (bool falha : {false, true}) {
        SCOPED_TRACE(falha);
        // Starts at 0, so reading 701 later also proves that the hook ran.
        int vista = 0;
        // The hook holds references to locals of this pass, so it must be replaced before anything
        // calls it after the pass.
        FormsEntidade().consultaRepresentante = [&](QObject*) {
            vista = int(F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsInteger());
            if (falha) throw std::runtime_error("the agent form failed");
        };
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        f->AbreAgentes();
        EXPECT_TRUE(f->SpeedButton17->isEnabled());
        if (falha) {
            // DetalhesAgente is called directly, since an exception should not travel through Qt's
            // signal delivery as it would from a click.
            EXPECT_THROW(f->DetalhesAgente(), std::runtime_error);
        } else {
            f->DetalhesAgente();
        }
        EXPECT_EQ(vista, 701) << "the agent's entity while it is shown";
        // Checked after both outcomes: the return to customer 600 must also happen when the
        // exception leaves the method.
        EXPECT_EQ(F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsInteger(), 600);
        if (Banco().InTransaction()) Banco().Rollback();
    }
    FormsEntidade().consultaRepresentante = registrada;
}

} // namespace
