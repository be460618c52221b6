// The customer's accounting accounts on the real server: the per-company
// grid (its add, its column and post checks, written at once without a
// commit), the per-category dialog's rules and the database's duplicate
// refusal, and the automatic analytic account's panel.
#include "tests/registry/ClienteTeste.h"

#include "registry/U_Entidade2ClienteContaCategoria.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Two ways of reading keep the tests apart on what is written and what is committed: NaConexao
// reads over the application's connection and sees its open transaction, while Scalar sees
// committed rows only. Coluna and Textos serve the grid's exit handler and the messages it raises.
class Entidade2ClienteContas : public Entidade2Cliente {
protected:
    // In company 1, account 200 (key 10) is the parent of 2001, active, and 2002, inactive;
    // account 100 is the parent of 1001. Keys 10, 11, 12 and 20 are released for customers, 13 and
    // 14 are not. Companies 3 and 4 own no account. Each refusal tested below rests on one of
    // these differences.
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // Company 4 is a branch of 1; 2 has its own chart, the user may not
        // use it; 3 has no chart.
        Exec(R"SQL(
            delete from zepra_fis.parametro_cliente; delete from zepra_ven.conta_categoria;
            delete from zepra_fis.conta_contabil_cliente; delete from zepra_fis.filial;
            delete from zepra_fis.parametros; delete from zepra_fis.historico; delete from zepra.usuario_empresa;
            delete from zepra_fis.empresa where codigo_empresa in (1, 2, 3, 4);
            insert into zepra_fis.empresa (codigo_empresa, razao_social) values
              (1, 'FRIGORÍFICO UM'), (2, 'FRIGORÍFICO DOIS'), (3, 'SEM PLANO'), (4, 'FILIAL DO UM');
            insert into zepra_fis.filial values (1, 1), (1, 4);
            insert into zepra.usuario_empresa values ('zepra', 1), ('zepra', 3), ('zepra', 4);
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,
                   codigo_empresa, classificacao, tipo_classificacao) values
              (10, '200', 'CLIENTES', 1, null, 1, '2', 'R'),
              (11, '2001', 'CLIENTE ANTIGO', 1, 10, 1, '2.0001', 'R'),
              (12, '2002', 'CLIENTE INATIVO', 0, 10, 1, '2.0002', 'R'),
              (13, '100', 'ATIVO CIRCULANTE', 1, null, 1, '1', 'A'),
              (14, '1001', 'CAIXA', 1, 13, 1, '1.0001', 'A'),
              (20, '3001', 'CLIENTES DOIS', 1, null, 2, '3', 'R');
            insert into zepra_fis.conta_contabil_cliente values (10), (11), (12), (20);
            insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao) values
              (1, 'VENDA'), (2, 'BONIFICAÇÃO') on conflict (sequencial_categoria_pedido) do nothing;
            insert into zepra_fis.historico values (1, 10, 'VENDA A PRAZO');
        )SQL");
    }
    // The form loads its grids and panel from what is stored at this moment, so a test seeds its
    // rows first and opens a new form to see later changes.
    static TFormularios Mostra()
    {
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        return f;
    }
    // Finds a grid column by the field it shows, so the tests do not depend on the order of the
    // columns.
    static ui::TColumn& Coluna(TF_Entidade2_Cliente& f, const char* campo)
    {
        for (int i = 0; i < f.DBGrid15->ColumnCount(); ++i)
            if (f.DBGrid15->ColumnAt(i)->FieldName == campo) return *f.DBGrid15->ColumnAt(i);
        // An unknown field ends the test with its name instead of handing back a column that does
        // not exist.
        throw std::runtime_error(campo);
    }
    static std::vector<std::string> Textos(const ScriptedAnswers& a)
    {
        std::vector<std::string> t;
        for (const ui::ShownDialog& s : a.Shown()) t.push_back(s.text);
        return t;
    }
    static std::string NaConexao(const std::string& sql)
    {
        // Opened on the application's own database name, so it reads inside the transaction the
        // form is working in.
        db::TQuery q("Data_Base");
        q.SQL.Add(sql);
        q.Open();
        return q.Fields[0].AsString();
    }
};

// Follows one row from the refused add to its deletion. At each write the two kinds of reading are
// compared: the change is visible on the form's connection and not yet outside it.
TEST_F(Entidade2ClienteContas, PerCompanyAddNeedsTheSingleAccountEmptyAndWritesAtOnce)
{
    // Gives the customer the single account 11, which rules out accounts per company until it is
    // emptied.
    ClienteExistente(", codigo_conta_contabil", ", 11");
    TFormularios f = Mostra();
    db::TQuery& q = f->Q_ParametroConta;
    {
        ScriptedAnswers answers;
        f->SpeedButton21->click();
        EXPECT_EQ(Textos(answers), std::vector<std::string>{"Para adicionar as contas por Empresa o campo \"Conta "
                                                            "Contábil\" não pode conter informação."});
        EXPECT_EQ(q.RecordCount(), 0);
    }
    // An insert is let through only while InsercaoContaPermitida is set, and the button sets it
    // for its own insert. A direct append therefore aborts.
    EXPECT_THROW(q.Append(), rtl::EAbort) << "the grid's own insert adds nothing";
    EXPECT_EQ(q.RecordCount(), 0);
    Valor(*f.cliente, "CONTA", rtl::Variant());
    // The edit is reloaded so that it too shows the emptied account before the button checks it.
    f->DBEdit2->Reload();
    f->SpeedButton21->click();
    ASSERT_EQ(q.State(), db::dsInsert);
    EXPECT_FALSE(f->InsercaoContaPermitida) << "the mark goes once the row exists";
    EXPECT_EQ(NaConexao("select coalesce(codigo_conta_contabil::text, '-') from zepra_fin.cliente"), "-")
        << "the customer stored first";
    EXPECT_EQ(Scalar("select coalesce(codigo_conta_contabil::text, '-') from zepra_fin.cliente"), "11")
        << "and committed by nothing here";
    // Company 2 passes this check and gets its name although the user may not use it: the column
    // asks for an existing company with a chart of its own. The row then moves to company 1, whose
    // name replaces nothing but the display.
    q.FieldByName("CODIGO_EMPRESA").AsInteger(2);
    f->DBGrid15ColExit(Coluna(*f.cliente, "CODIGO_EMPRESA"));
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "FRIGORÍFICO DOIS");
    q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    f->DBGrid15ColExit(Coluna(*f.cliente, "CODIGO_EMPRESA"));
    // The account is typed by its number, 2001, and stored by its key, 11. Leaving the column
    // checks it and posts the row with no further step.
    q.FieldByName("CONTA").AsString("2001");
    f->DBGrid15ColExit(Coluna(*f.cliente, "CONTA"));
    EXPECT_EQ(q.State(), db::dsBrowse) << "a good account posts the row";
    EXPECT_EQ(NaConexao("select codigo_empresa || ':' || codigo_conta_contabil from zepra_fis.parametro_cliente"
                        " where codigo_cliente = 600"),
              "1:11");
    EXPECT_EQ(Scalar("select count(*) from zepra_fis.parametro_cliente"), "0") << "no commit of its own";
    ScriptedAnswers answers;
    // The answer has to be scripted before the click, because the question comes up within it.
    answers.Answer(ui::IDYES);
    f->SpeedButton22->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir o registro?");
    EXPECT_EQ(NaConexao("select count(*) from zepra_fis.parametro_cliente"), "0") << "deleted at once";
    EXPECT_FALSE(f->SpeedButton22->isEnabled()) << "nothing left to delete";
}

TEST_F(Entidade2ClienteContas, PerCompanyRowsWithoutCompanyOrAccountAreDropped)
{
    ClienteExistente();
    TFormularios f = Mostra();
    db::TQuery& q = f->Q_ParametroConta;
    f->SpeedButton21->click();
    // Leaving the company blank is taken as giving up the row: it goes without a message or an
    // abort, unlike an unknown company, which keeps the row open.
    f->DBGrid15ColExit(Coluna(*f.cliente, "CODIGO_EMPRESA"));
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(q.RecordCount(), 0) << "leaving a blank company discards the row";
    f->SpeedButton21->click();
    q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    // With a company but no account the post aborts, and the row is removed rather than left in
    // edit.
    EXPECT_THROW(q.Post(), rtl::EAbort);
    EXPECT_EQ(q.RecordCount(), 0) << "a row without account is dropped at post";
    EXPECT_EQ(NaConexao("select count(*) from zepra_fis.parametro_cliente"), "0");
}

TEST_F(Entidade2ClienteContas, PerCompanyColumnChecks)
{
    ClienteExistente();
    struct Caso {
        int empresa;
        const char* conta; // null: the company's own check
        const char* mensagem;
    };
    // Companies 9, 3 and 4 fail on the company itself: unknown, without a chart, and a branch
    // without accounts of its own. For the accounts, 1001 belongs to company 1 but is not
    // released, 200 has accounts below it, and 2002 is released but inactive, so each reaches a
    // different check.
    const Caso casos[] = {
        {9, nullptr, "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
        {3, nullptr, "Empresa inexistente ou não possui Plano de Contas cadastrado!"},
        {1, "9999", "Conta inexistente ou não cadastrada para esta empresa!"},
        {1, "1001", "Conta inexistente ou não cadastrada para esta empresa!"}, // not released for customers
        {4, nullptr, "Empresa inexistente ou não possui Plano de Contas cadastrado!"}, // a branch owns none
        {2, "2001", "Conta inexistente ou não cadastrada para esta empresa!"}, // another company's
        {1, "200", "A conta não é do último nível !"},
        {1, "2002", "Conta Contábil informada está desativada!"},
    };
    TFormularios f = Mostra();
    db::TQuery& q = f->Q_ParametroConta;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.empresa) + (c.conta ? std::string(" ") + c.conta : ""));
        f->SpeedButton21->click();
        ASSERT_EQ(q.State(), db::dsInsert);
        q.FieldByName("CODIGO_EMPRESA").AsInteger(c.empresa);
        ScriptedAnswers answers;
        // An account is judged against its company, so the company's exit runs first and has to
        // pass. A message from it would be recorded too and break the comparison below.
        if (c.conta) {
            f->DBGrid15ColExit(Coluna(*f.cliente, "CODIGO_EMPRESA"));
            q.FieldByName("CONTA").AsString(c.conta);
        }
        EXPECT_THROW(f->DBGrid15ColExit(Coluna(*f.cliente, c.conta ? "CONTA" : "CODIGO_EMPRESA")), rtl::EAbort);
        EXPECT_EQ(Textos(answers), std::vector<std::string>{c.mensagem});
        EXPECT_EQ(q.State(), db::dsInsert) << "the row stays to be mended";
        // The refused row is still being inserted; it is cancelled so that the next case can add
        // its own.
        q.Cancel();
    }
    // At post any account of the company's chart will do, released or not.
    f->SpeedButton21->click();
    // The column check refused 1001 for company 1 above. Posting directly skips that check, and
    // the post itself accepts the account, stored by its key 14.
    q.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    q.FieldByName("CONTA").AsString("1001");
    q.Post();
    EXPECT_EQ(NaConexao("select codigo_conta_contabil from zepra_fis.parametro_cliente"), "14");
}

TEST_F(Entidade2ClienteContas, CategoryRulesInOrder)
{
    ClienteExistente();
    struct Caso {
        const char* nome;
        rtl::Variant empresa, categoria;
        const char* conta;
        rtl::Variant historico;
        const char* mensagem; // null: stored
    };
    const rtl::Variant nada;
    // Each refused case satisfies the rules before the one it names, so the message tells which
    // rule stopped the save. Companies 3 and 4 both own no account but differ: account 2001 is
    // reachable from 4 through its head, company 1, and so fails later and with another message
    // than for 3.
    const Caso casos[] = {
        {"1 no category", nada, nada, "2001", nada, "É necessário informar a categoria do pedido!"},
        {"2 unknown category", nada, 99, "2001", nada, "Categoria do pedido não cadastrada!"},
        {"3 no account", nada, 1, "", nada, "A conta contábil deve ser informada!"},
        {"4 unknown account", nada, 1, "9999", nada,
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"4 outside the current company's reach", nada, 1, "3001", nada,
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"4 not released for customers", nada, 1, "1001", nada,
         "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"5 inactive", nada, 1, "2002", nada, "Conta Contábil informada está desativada!!"},
        {"6 synthetic", nada, 1, "200", nada, "Conta Contábil informada não é de último nível!!"},
        {"8 unknown history", nada, 1, "2001", 77, "Histórico não cadastrado!!"},
        {"9 company not allowed", 2, 1, "3001", nada,
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"},
        {"9 company without chart", 3, 1, "2001", nada, "Conta Contábil não cadastrada para empresa informada, ou "
                                                        "esta incorreta!!"},
        {"9 a branch owning no account, its head's account", 4, 1, "2001", nada,
         "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão para usá-la!!"},
        {"stored without company", nada, 1, "2001", 10, nullptr},
        {"stored for a company", 1, 2, "2001", nada, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Mostra();
        std::vector<std::string> mensagens;
        bool aberto = false;
        ScriptedAnswers answers;
        // The button opens the dialog and returns only when it is closed, so filling, saving and
        // leaving all happen in this action. The dialog works on the form's own query, which is
        // why the values are set there.
        answers.Act([&](QDialog& d) {
            auto& dialogo = static_cast<TF_Entidade2ClienteContaCategoria&>(d);
            db::TQuery& q = f->Q_CategoriaSaida;
            q.FieldByName("CODIGO_EMPRESA").AsVariant(c.empresa);
            q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant(c.categoria);
            q.FieldByName("NUMERO_CONTA").AsString(c.conta);
            q.FieldByName("CODIGO_HISTORICO").AsVariant(c.historico);
            // A second recorder for the save alone, so that its messages are not mixed with the
            // dialog recorded by the outer one.
            ScriptedAnswers dentro;
            dialogo.B_Grava->click();
            mensagens = Textos(dentro);
            // A successful save closes the dialog, so one still visible means that the save was
            // refused.
            aberto = dialogo.isVisible();
            if (aberto) {
                // The refused row is cancelled before leaving; without closing the dialog here the
                // click that opened it would not return.
                q.Cancel();
                dialogo.B_Sair->click();
            }
        });
        f->SpeedButton23->click();
        if (c.mensagem) {
            EXPECT_EQ(mensagens, std::vector<std::string>{c.mensagem});
            EXPECT_TRUE(aberto) << "the dialog stays open";
            EXPECT_EQ(Scalar("select count(*) from zepra_ven.conta_categoria"), "0");
        } else {
            EXPECT_EQ(mensagens, std::vector<std::string>{});
            // The only stored case without a company is the one with a history: the typed code 10
            // is stored as its id 1, giving "1:11:1:-". The other has company 1 and no history,
            // giving "2:11:-:1".
            EXPECT_EQ(Scalar("select sequencial_categoria_pedido || ':' || codigo_conta_contabil || ':' ||"
                             " coalesce(id_historico::text, '-') || ':' || coalesce(codigo_empresa::text, '-')"
                             " from zepra_ven.conta_categoria"),
                      c.empresa.IsNull() ? "1:11:1:-" : "2:11:-:1")
                << "committed by the dialog's save";
            EXPECT_EQ(f->Q_CategoriaSaida.RecordCount(), 1);
        }
        // The next case counts the rows again and expects none, so a stored one must not stay.
        Exec("delete from zepra_ven.conta_categoria");
    }
}

TEST_F(Entidade2ClienteContas, ADuplicateCategoryIsRefusedByTheDatabase)
{
    ClienteExistente();
    // Category 1 is already there for customer 600, without a company. The dialog below enters the
    // same pair, and every rule of the form accepts it, so only the insert itself can refuse it.
    Exec("insert into zepra_ven.conta_categoria values (5, 1, 600, 11, null, null)");
    TFormularios f = Mostra();
    ASSERT_EQ(f->Q_CategoriaSaida.RecordCount(), 1);
    EXPECT_TRUE(f->Sb_ExcluiContaCategoria->isEnabled());
    std::vector<std::string> mensagens;
    db::TDataSetState estado = db::dsInactive;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& dialogo = static_cast<TF_Entidade2ClienteContaCategoria&>(d);
        db::TQuery& q = f->Q_CategoriaSaida;
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(1);
        q.FieldByName("NUMERO_CONTA").AsString("2001");
        ScriptedAnswers dentro;
        dialogo.B_Grava->click();
        mensagens = Textos(dentro);
        // Read before the updates are cancelled, since that changes the state being checked.
        estado = q.State();
        // Drops the refused row so that the dialog can be left; the grid is back to the single
        // stored row afterwards.
        q.CancelUpdates();
        dialogo.B_Sair->click();
    });
    f->SpeedButton23->click();
    EXPECT_EQ(mensagens, std::vector<std::string>{"Esta Categoria de Entrada já está cadastrada."});
    EXPECT_NE(estado, db::dsBrowse) << "the dialog stays on the row";
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.conta_categoria"), "1");
    EXPECT_EQ(f->Q_CategoriaSaida.RecordCount(), 1);
}

// Goes from the hidden panel through the refused synthetic accounts to the account created, and
// then to a customer who already has one. The account may be created only below a synthetic
// account of the class set in the parameters.
TEST_F(Entidade2ClienteContas, ThePanelCreatesTheCustomersAnalyticAccount)
{
    ClienteExistente();
    {
        TFormularios f = Mostra();
        // Qt hides the pages of a tab control that are not current, so without this the panel
        // would count as invisible for that reason alone. Visibility is asked relative to the
        // form, which need not be on screen itself.
        f->PageControl1->setCurrentWidget(f->TbsContabilidade);
        EXPECT_FALSE(f->Pnl_ContaAnaliticaAutomatica->isVisibleTo(f.cliente.get())) << "no parameters ask for it";
    }
    // Set after the first form is gone; the second one, opened below, finds the parameters on
    // loading. The class 'R' is that of account 200.
    Exec("insert into zepra_fis.parametros (codigo_empresa, utiliza_contas_analiticas, criar_conta_analit_cliente,"
         " tipo_classificacao_cliente) values (1, 1, 1, 'R')");
    TFormularios f = Mostra();
    f->PageControl1->setCurrentWidget(f->TbsContabilidade);
    ASSERT_TRUE(f->Pnl_ContaAnaliticaAutomatica->isVisibleTo(f.cliente.get()));
    EXPECT_TRUE(f->SpB_ConfirmaContaAnalitica->isEnabled());
    struct Caso {
        const char* conta;
        const char* mensagem;
    };
    // Account 555 does not exist, 2001 has no account below it, and 100 has one but is of class
    // 'A' where the parameters ask for 'R'.
    const Caso casos[] = {
        {"555", "Atenção! Conta não cadastrada."},
        {"2001", "Atenção! A conta não é Sintética."},
        {"100", "Atenção! O Tipo da Conta Sintética Informada \"Ativo\" não é o mesmo tipo de conta parametrizado em "
                "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Cliente \"Receitas\"."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.conta);
        f->Edt_ContaSintetica->setText(c.conta);
        ScriptedAnswers answers;
        EXPECT_THROW(f->Edt_ContaSinteticaExit(f->Edt_ContaSintetica), rtl::EAbort);
        EXPECT_EQ(Textos(answers), std::vector<std::string>{c.mensagem});
        EXPECT_TRUE(f->Lbl_ContaAnalitica->text().isEmpty());
    }
    f->Edt_ContaSintetica->setText("200");
    // Account 200 has children and class 'R', so the exit accepts it and shows its description,
    // which stayed empty for the refused ones.
    f->Edt_ContaSinteticaExit(f->Edt_ContaSintetica);
    EXPECT_EQ(f->Lbl_ContaAnalitica->text().toStdString(), "CLIENTES");
    {
        ScriptedAnswers answers;
        answers.Answer(ui::mrNo);
        f->SpB_ConfirmaContaAnaliticaClick(f->SpB_ConfirmaContaAnalitica);
        EXPECT_EQ(Textos(answers), std::vector<std::string>{"Deseja incluir Conta Contábil Automaticamente?"});
        // Still the six seeded accounts: a No ends the process before anything is written.
        EXPECT_EQ(Scalar("select count(*) from zepra_fis.conta_contabil"), "6");
    }
    ScriptedAnswers answers;
    // Two dialogs follow each other here, and the answers are used in that order: Yes to the
    // question, then Ok to the closing message.
    answers.Answer(ui::mrYes).Answer(ui::mrOk);
    f->SpB_ConfirmaContaAnaliticaClick(f->SpB_ConfirmaContaAnalitica);
    EXPECT_EQ(Textos(answers), (std::vector<std::string>{"Deseja incluir Conta Contábil Automaticamente?",
                                                         "Processo realizado com sucesso."}));
    // The new number is the parent's 200 followed by 0003, after the two children classified
    // 2.0001 and 2.0002. The row also shows parent key 10 and exactly one release for customers.
    EXPECT_EQ(Scalar("select cc.conta || ':' || cc.descricao || ':' || cc.codigo_conta_pai || ':' ||"
                     " (select count(*) from zepra_fis.conta_contabil_cliente l"
                     "   where l.codigo_conta_contabil = cc.codigo_conta_contabil)"
                     " from zepra_fin.cliente c join zepra_fis.conta_contabil cc"
                     "   on cc.codigo_conta_contabil = c.codigo_conta_contabil"),
              "2000003:AÇOUGUE SÃO JOÃO LTDA:10:1")
        << "created under the synthetic account, released, linked and committed";
    EXPECT_EQ(f->DBEdit2->text().toStdString(), "2000003");
    EXPECT_EQ(f->DBText5->text().toStdString(), "AÇOUGUE SÃO JOÃO LTDA");
    EXPECT_FALSE(f->SpB_ConfirmaContaAnalitica->isEnabled()) << "the customer has its account now";
    EXPECT_FALSE(f->Edt_ContaSintetica->isEnabled());

    // Linked already: the replace question, and No keeps the accounts.
    Exec("update zepra_fin.cliente set codigo_conta_contabil = 11");
    // A new form is needed, as the first one was loaded before the link was changed to account 11.
    TFormularios g = Mostra();
    g->Edt_ContaSintetica->setText("200");
    ScriptedAnswers outra;
    outra.Answer(ui::mrYes).Answer(ui::mrNo);
    // The handler is called directly, so it runs whatever the state of the button, which is
    // disabled for a customer with an account.
    EXPECT_THROW(g->SpB_ConfirmaContaAnaliticaClick(g->SpB_ConfirmaContaAnalitica), rtl::EAbort);
    EXPECT_EQ(Textos(outra), (std::vector<std::string>{"Deseja incluir Conta Contábil Automaticamente?",
                                                       "Já existe Conta Contábil vinculada a este Cliente! Deseja "
                                                       "substituir?"}));
    // The six seeded accounts and the one created above; the refused replacement added none.
    EXPECT_EQ(Scalar("select count(*) from zepra_fis.conta_contabil"), "7");
}

TEST_F(Entidade2ClienteContas, WithoutSyntheticAccountOrWithoutCustomerAccounts)
{
    ClienteExistente();
    TFormularios f = Mostra();
    {
        ScriptedAnswers answers;
        // No synthetic account has been entered, so the handler stops with this message and does
        // not reach its question.
        f->SpB_ConfirmaContaAnaliticaClick(f->SpB_ConfirmaContaAnalitica);
        EXPECT_EQ(Textos(answers), std::vector<std::string>{"Conta Sintética não foi informada. Por Favor Verifique."});
    }
    // With no account released for customers, both checks below have something to report. They
    // query at the time of the call, so the form opened earlier serves as it is.
    Exec("delete from zepra_fis.conta_contabil_cliente");
    ScriptedAnswers answers;
    // The form's check, called with 0, and the dialog's, called with 1, word the same lack
    // differently; both messages land in one recorder, in the order of the calls.
    f->VerificaContasDisponiveis(0);
    f->F_Entidade2ClienteContaCategoria->VerificaContasDisponiveis(1);
    EXPECT_EQ(Textos(answers),
              (std::vector<std::string>{
                  "Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros contábeis Aba \"Contas de "
                  "Entidades\".",
                  "Atenção: Por favor, parametrizar as contas na tela de \"Parâmetros Contábeis\""}));
}

} // namespace
