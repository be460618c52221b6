// The customer's personal data and credit on the real server: the owners'
// checks (and that a refused owner commits nothing), the code lookups, the
// credit panel, the credit requests with the simulator, the credit
// documents, the credit-limit request screen, the information values and
// the attachments. Writes are checked from another connection.
#include "tests/registry/ClienteTeste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QAbstractItemView>

#include "forms/C_PesquisaGlobal5.h"
#include "platform/ui/Shell.h"
#include "registry/U_Entidade2_Cliente_Anexo.h"
#include "registry/U_Entidade2_Cliente_Credito.h"
#include "registry/U_Entidade2_Cliente_Informacao.h"
#include "registry/U_Entidade2_Cliente_Proprietario.h"
#include "registry/U_Solicita_Alteracao_Limite_Credito.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The message boxes shown, without the forms.
std::vector<ui::ShownDialog> Mensagens(const ScriptedAnswers& answers)
{
    // Shown() also records the forms that a script acts on, so counting its entries directly would
    // count those dialogs too. The order is kept: element 0 is the first message and back() the
    // last one.
    std::vector<ui::ShownDialog> m;
    for (const ui::ShownDialog& d : answers.Shown())
        if (d.kind == ui::ShownDialog::Message) m.push_back(d);
    return m;
}

// Base for the tests on the real server: it puts the lookup rows that they use on top of what
// Entidade2Cliente prepares. A test still has to create customer 600 itself with
// ClienteExistente() when it needs one that is already stored; without it the form opens in insert
// state.
class Entidade2ClienteCredito : public Entidade2Cliente {
protected:
    // The base set-up runs first, then the tables used here are emptied and filled again, so a
    // test starts from known rows whatever an earlier run left behind.
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // Rows that refer to others go first, such as cliente_documentos before
        // tipo_cadastro_documento. The seeds come in contrasting pairs: window 91 is active and 92
        // is not, and document type 5001 belongs to registration type 3002 with a term of 30 days
        // while 5002 belongs to 3001 with 10.
        Exec(R"SQL(
            delete from zepra_fin.cliente_documentos;
            delete from zepra_fin.tipo_cadastro_documento;
            delete from zepra_fin.cliente_fornecedor;
            delete from zepra_fin.tipo_informacao_valor;
            delete from zepra_fin.tipo_informacao;
            delete from zepra_fin.anexo_cliente;
            delete from zepra_fin.titulo_cliente;
            delete from zepra_ven.pedido_pendente;
            delete from zepra_ven.permissao_analise_credito;
            delete from zepra_agr.cotacao_cultura;
            delete from zepra_agr.cultura;
            delete from zepra_fin.regiao_venda;
            delete from zepra_fin.cidade_regiao;
            insert into zepra_fin.regiao_venda values (71, 'NOROESTE PAULISTA');
            insert into zepra_ven.setor_entrega values (81, 8, 'SETOR OITO');
            insert into zepra_ven.janela_entrega values (91, 'MANHÃ', 1), (92, 'NOITE', 0);
            insert into zepra_fin.cidade_regiao values (61, 3549805, 120);
            insert into zepra_fin.tipo_cadastro_documento values (5001, 3002, 'CONTRATO SOCIAL', 30),
                   (5002, 3001, 'BALANÇO', 10);
        )SQL");
    }

    // The errors the application's error form would have shown, taken out
    // of the fixture's list.
    std::vector<std::string> Erros()
    {
        // Swapping with an empty list also clears the fixture's one, so a second call gives just
        // the errors raised since the first.
        std::vector<std::string> e;
        e.swap(erros);
        return e;
    }
};

// --- Owners -------------------------------------------------------------------------------------

TEST_F(Entidade2ClienteCredito, TheOwnersDocumentsSharesAndOtherHoldings)
{
    // Stores customer 600, the one whose owners are edited below. It has to exist before Abre()
    // and FormShow(), which then load it.
    ClienteExistente();
    // The same CPF is an owner of two other customers. The clean-up in the loop deletes by
    // customer 600 alone, so these two rows last through the cases and feed the two "other
    // holdings" ones.
    Exec("insert into zepra_fin.cliente_proprietario (id_cliente_proprietario, codigo_cliente, nome, cpf, percentual)"
         " values (1, 700, 'JOÃO DA SILVA', '39053344705', 30), (2, 800, 'JOÃO DA SILVA', '39053344705', 20)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Entidade2_Proprietario;
    // One attempt to post an owner. In erro, an empty text means the post went through, "<silent>"
    // means it was aborted without an error text, and anything else is the exact exception text.
    struct Caso {
        const char* nome;
        bool credito; // APROVACAO_LIMITE_CREDITO
        const char* cpf;
        double percentual;
        const char* estoque; // owners already stored for 600: "cpf:share,..."
        double anterior;     // the share of the row being changed, 0 for a new one
        ui::TModalResult resposta;
        const char* erro;    // empty: posted
        const char* aviso;   // the message shown, empty: none
    };
    // The document checks run with the credit switch off, so they do not depend on it: up to
    // eleven digits are judged as a CPF, twelve to fourteen as a CNPJ. The share limit, the
    // entity's own document and the other holdings count with the switch on. Examples: 100 stored
    // plus 10 new is 110 and is refused; 40 and 50 stored, with the 40 becoming 50, is 90 - 40 +
    // 50 = 100 and passes without a message.
    const Caso casos[] = {
        {"ten digits", false, "1234567890", 10, "", 0, ui::mrNone, "CPF inválido !", ""},
        {"valid CPF", false, "52998224725", 10, "", 0, ui::mrNone, "", ""},
        {"CPF check digits", false, "52998224724", 10, "", 0, ui::mrNone, "CPF inválido !", ""},
        {"twelve digits", false, "112223330001", 10, "", 0, ui::mrNone, "CNPJ inválido !", ""},
        {"thirteen digits", false, "1122233300018", 10, "", 0, ui::mrNone, "CNPJ inválido !", ""},
        {"valid CNPJ", false, "11444777000161", 10, "", 0, ui::mrNone, "", ""},
        {"CNPJ check digits", false, "11444777000162", 10, "", 0, ui::mrNone, "CNPJ inválido !", ""},
        {"off: the entity's document and 110 %", false, "11222333000181", 110, "", 0, ui::mrNone, "", ""},
        {"the entity's own document", true, "11222333000181", 100, "", 0, ui::mrNone, "CPF/CNPJ Inválido !", ""},
        {"a first owner of 100 %", true, "52998224725", 100, "", 0, ui::mrNone, "", ""},
        {"60 % warns and goes on", true, "52998224725", 60, "", 0, ui::mrNone, "",
         "Percentual sobre participação não Excedeu 100%"},
        {"110 % is refused", true, "52998224725", 10, "11444777000161:100", 0, ui::mrNone,
         "Percentual sobre participação Excede 100%", ""},
        {"40 to 50 beside 50", true, "52998224725", 50, "04252011000110:40,11444777000161:50", 40, ui::mrNone, "", ""},
        {"other holdings, No", true, "39053344705", 100, "", 0, ui::mrNo, "<silent>",
         "O sócio SÓCIO É é também sócio do(s) seguinte(s) cliente(s): 700, 800. Deseja continuar o Cadastramento "
         "do mesmo?"},
        {"other holdings, Yes", true, "39053344705", 100, "", 0, ui::mrYes, "",
         "O sócio SÓCIO É é também sócio do(s) seguinte(s) cliente(s): 700, 800. Deseja continuar o Cadastramento "
         "do mesmo?"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Clears the owners of the previous case and sets the switch before the owners are opened
        // and posted, so that the form works with the values of this case.
        Exec("delete from zepra_fin.cliente_proprietario where codigo_cliente = 600;"
             " update zepra.config_zepra set aprovacao_limite_credito = " + std::string(c.credito ? "1" : "0"));
        int id = 100;
        // Turns "cpf:share,cpf:share" into stored owners. SkipEmptyParts makes an empty text give
        // no rows; a plain split would give one empty part and an invalid insert. The ids start at
        // 100 to stay clear of rows 1 and 2 above.
        for (const QString& s : QString(c.estoque).split(',', Qt::SkipEmptyParts))
            Exec("insert into zepra_fin.cliente_proprietario (id_cliente_proprietario, codigo_cliente, nome, cpf,"
                 " percentual) values (" + std::to_string(id++) + ", 600, 'OUTRO', '" + s.section(':', 0, 0).toStdString() +
                 "', " + s.section(':', 1).toStdString() + ")");
        // The stored owners were changed by SQL behind the form's back, so its dataset has to be
        // opened again before the shares are summed.
        f->AbreProprietarios();
        // Even the change of a share is played here as an insert, so the share being replaced is
        // handed to the form directly. With 0 nothing is taken off the sum.
        f->old_percentual = c.anterior;
        q.Insert();
        q.FieldByName("NOME").AsString("SÓCIO É");
        q.FieldByName("CPF").AsString(c.cpf);
        q.FieldByName("PERCENTUAL").AsFloat(c.percentual);
        ScriptedAnswers answers;
        // An answer is queued just for the cases that ask a question. The plain warning of the 60
        // % case needs none.
        if (c.resposta != ui::mrNone) answers.Answer(c.resposta);
        std::string erro;
        // EAbort is caught ahead of the general handler so that a refusal after the user's "No"
        // gets its own marker and is not mistaken for an error with a text.
        try {
            q.Post();
        } catch (const rtl::EAbort&) {
            erro = "<silent>";
        } catch (const std::exception& e) {
            erro = e.what();
        }
        EXPECT_EQ(erro, c.erro);
        // The first message alone is compared; a case that expects none also fails if one appears,
        // because an empty list is turned into an empty text.
        EXPECT_EQ(Mensagens(answers).empty() ? std::string() : Mensagens(answers)[0].text, c.aviso);
        // A refused post leaves the row in insert state, which must be cancelled first.
        // CancelUpdates then drops the row of a case that did post, so no case leaves its owner in
        // the dataset for the next.
        if (q.State() == db::dsInsert) q.Cancel();
        q.CancelUpdates();
    }
}

// The customer's change waits in the form's open transaction while an owner is first refused and
// then accepted. Scalar sees committed data and NaTransacao sees the transaction's own view, so
// comparing the two shows exactly when the commit happens.
TEST_F(Entidade2ClienteCredito, ARefusedOwnerCommitsNothingAndASavedOneCommitsTheCustomerWithIt)
{
    ClienteExistente(", contato", ", 'ANTIGO'");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_TRUE(Banco().InTransaction()) << "the entity edit form holds the transaction";
    Valor(*f.cliente, "CONTATO", "MARIA");
    // Stores MARIA in the transaction without committing it. This is the pending change that the
    // refused owner must leave pending.
    ASSERT_TRUE(f->GravaCliente());
    ScriptedAnswers answers;
    // The action is queued before the click that opens the dialog, because the click does not
    // return until the dialog is closed. The lambda runs while the dialog is open, with the new
    // owner already in insert state.
    answers.Act([&](QDialog& d) {
        auto& p = static_cast<TF_Entidade2_Cliente_Proprietario&>(d);
        db::TQuery& q = f->Q_Entidade2_Proprietario;
        ASSERT_EQ(q.State(), db::dsInsert);
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
        EXPECT_EQ(q.FieldByName("PERCENTUAL").AsInteger(), 0);
        q.FieldByName("NOME").AsString("JOSÉ");
        // The last check digit is wrong: the valid number ends in 25, as used further down.
        q.FieldByName("CPF").AsString("52998224724");
        p.B_Grava->click();
        // Reading the errors also empties the list, so the message of this refusal is not left
        // over for later checks.
        EXPECT_EQ(Erros(), std::vector<std::string>{"CPF inválido !"});
        EXPECT_TRUE(d.isVisible()) << "the owner stays in the dialog";
        EXPECT_EQ(q.State(), db::dsInsert);
        EXPECT_TRUE(Banco().InTransaction()) << "nothing committed the open transaction";
        // This read comes from outside the transaction and must still give the old contact, while
        // the next one, made inside it, gives MARIA. If both gave MARIA, the refused save would
        // have committed.
        EXPECT_EQ(Scalar("select contato from zepra_fin.cliente where id_entidade = 600"), "ANTIGO")
            << "the customer's pending change is not made permanent by a refused owner";
        EXPECT_EQ(NaTransacao("select contato from zepra_fin.cliente where id_entidade = 600"), "MARIA");
        // The same dialog and the same row are used again with the valid number, which shows that
        // a refusal leaves the row ready to be corrected and saved.
        q.FieldByName("CPF").AsString("52998224725");
        p.B_Grava->click();
    });
    f->B_ADICIONA2->click();
    // Read from outside the transaction, so finding the row proves that it was committed and not
    // just posted.
    EXPECT_EQ(Scalar("select nome || '|' || cpf from zepra_fin.cliente_proprietario where codigo_cliente = 600"),
              "JOSÉ|52998224725");
    EXPECT_EQ(Scalar("select contato from zepra_fin.cliente where id_entidade = 600"), "MARIA")
        << "the owner's save commits the customer stored before it";
    EXPECT_EQ(f->Q_Entidade2_Proprietario.RecordCount(), 1);
}

// --- Lookups --------------------------------------------------------------------------------------

TEST_F(Entidade2ClienteCredito, TheCodeEditsDescribeTheirCodes)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& c = f->qryCliente;
    // An existing customer is put into edit state by FormShow, so the fields can be written below
    // without calling Edit().
    ASSERT_EQ(c.State(), db::dsEdit);
    // One code edit and the field that receives its description. limpaVazio tells the two
    // behaviours for an empty code apart: true clears the description, false leaves the previous
    // one standing.
    struct Caso {
        ui::TDBEdit* edit;
        const char* descricao;
        const char* codigo;
        const char* achado;
        bool limpaVazio;
    };
    // The codes are those a user types, not the row ids: the delivery sector is found by its code
    // 8 although its id is 81. The route's text is put together from the city, the state and the
    // distance of 120 stored with route 61.
    const Caso casos[] = {
        {f->dbeRegiaoVenda, "DESCRICAO_REGIAO", "71", "NOROESTE PAULISTA", false},
        {f->DBESITUACAO, "DESCRICAO_SITUACAO", "2", "BLOQUEADO", false},
        {f->DBEdit19, "DESCRICAO_SETOR_ENTREGA", "8", "SETOR OITO", false},
        {f->dbeJanelaEntrega, "DESCRICAO_JANELA_ENTREGA", "91", "MANHÃ", true},
        {f->edtRota, "DESCRICAO_CIDADE_REGIAO", "61", "SÃO JOSÉ DO RIO PRETO - SP - Km Rota 120", true},
        {f->DBEdit20, "DESCRICAO_TIPO_CADASTRO", "4", "VAREJO", false},
    };
    for (const Caso& k : casos) {
        SCOPED_TRACE(k.edit->objectName().toStdString());
        // The code's field is taken from the edit's own binding, so the case and the form cannot
        // disagree about which field belongs to the edit.
        db::TField& codigo = c.FieldByName(k.edit->DataField());
        codigo.AsString(k.codigo);
        // The exit routine is called directly, which spares the test from showing the form and
        // moving the focus.
        f->SaidaCodigo(k.edit);
        EXPECT_EQ(c.FieldByName(k.descricao).AsString(), k.achado);
        // The second half runs with the description still filled from the first one; that is what
        // makes a kept description differ from a cleared one.
        codigo.Clear();
        f->SaidaCodigo(k.edit);
        EXPECT_EQ(c.FieldByName(k.descricao).AsString(), k.limpaVazio ? "" : k.achado) << "an empty code";
    }
    // An inactive window is no window; an unknown route warns.
    Valor(*f.cliente, "ID_JANELA_ENTREGA", 92);
    // Window 92 exists in the table, but its last column is 0, so the lookup must treat it like a
    // code that is not there.
    f->SaidaCodigo(f->dbeJanelaEntrega);
    EXPECT_EQ(c.FieldByName("DESCRICAO_JANELA_ENTREGA").AsString(), "");
    Valor(*f.cliente, "ID_CIDADE_REGIAO", 62);
    ScriptedAnswers answers;
    f->SaidaCodigo(f->edtRota);
    // Exactly one warning is expected, although the route is unknown and its description is
    // cleared at the same time.
    ASSERT_EQ(Mensagens(answers).size(), 1u);
    EXPECT_EQ(Mensagens(answers)[0].text, "ATENÇÃO! Rota não localizado, por favor verifique!");
    EXPECT_EQ(Mensagens(answers)[0].icon, ui::mtWarning);
    EXPECT_EQ(c.FieldByName("DESCRICAO_CIDADE_REGIAO").AsString(), "");
    EXPECT_EQ(c.FieldByName("ID_CIDADE_REGIAO").AsInteger(), 62) << "the route stays";

    // Only the registration types granted to the user are offered.
    answers.Clear();
    // The script first makes sure that the dialog is the shared search form, because it goes on to
    // read that form's query through the global pointer.
    answers.Act([&](QDialog& d) {
        ASSERT_EQ(&d, static_cast<QDialog*>(F_PesquisaGlobal5));
        db::TQuery& p = *F_PesquisaGlobal5->Query;
        std::string codigos;
        // Walks the whole result and joins the codes, so one type too many or too few changes the
        // text. The walk ends on the last row, here the sole one, and accept() then takes it for
        // the customer.
        for (p.First(); !p.Eof(); p.Next()) codigos += p.FieldByName("Código").AsString() + ";";
        EXPECT_EQ(codigos, "4;");
        d.accept();
    });
    f->b_tipo_cadastro->click();
    EXPECT_EQ(c.FieldByName("CODIGO_TIPO_CADASTRO").AsString(), "4");
    EXPECT_EQ(c.FieldByName("DESCRICAO_TIPO_CADASTRO").AsString(), "VAREJO");

    // F3 in the registration type opens its lookup even with the button off.
    f->b_tipo_cadastro->setEnabled(false);
    answers.Clear();
    answers.Act([&](QDialog& d) {
        // The search is rejected, as the test is about whether it opens and not about what it
        // returns.
        EXPECT_EQ(&d, static_cast<QDialog*>(F_PesquisaGlobal5));
        d.reject();
    });
    QTest::keyClick(f->DBEdit20, Qt::Key_F3);
    // A single entry, and that one a form, means that F3 opened the lookup once and without any
    // message beside it.
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].kind, ui::ShownDialog::Form);
}

// Choosing a kind of government entity fills in its reduction and turns the dependent controls on;
// going back to 0 has to undo both. The second half therefore starts from filled fields.
TEST_F(Entidade2ClienteCredito, TheGovernmentEntityKindGivesItsReduction)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& c = f->qryCliente;
    Valor(*f.cliente, "TPENTEGOV", 2);
    // Valor writes the field without touching the combo box, so the handler that normally runs
    // when its list closes has to be called by hand.
    f->cxDBLookupComboBox1PropertiesCloseUp();
    EXPECT_EQ(c.FieldByName("REDUTOR_TPENTE").AsFloat(), 5);
    EXPECT_TRUE(f->Edt_Redutor_Tpente->isEnabled());
    // The operation kind's list drops down when it gets the focus.
    f.cliente->show();
    // Focus events reach a widget only in a visible, active window, hence the show() before this
    // call. Processing the events afterwards lets the list open before it is checked.
    QApplication::setActiveWindow(f.cliente.get());
    f->LkpCB_TipoOperTpente->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_TRUE(f->LkpCB_TipoOperTpente->view()->isVisible());
    f->LkpCB_TipoOperTpente->hidePopup();
    f.cliente->hide();
    // Gives the operation kind a value first; otherwise finding it null at the end would not show
    // that the handler cleared it.
    Valor(*f.cliente, "TIPO_OPER_TPENTE", 1);
    Valor(*f.cliente, "TPENTEGOV", 0);
    f->cxDBLookupComboBox1PropertiesCloseUp();
    EXPECT_EQ(c.FieldByName("REDUTOR_TPENTE").AsFloat(), 0);
    EXPECT_TRUE(c.FieldByName("TIPO_OPER_TPENTE").IsNull());
    EXPECT_FALSE(f->Edt_Redutor_Tpente->isEnabled());
    EXPECT_FALSE(f->LkpCB_TipoOperTpente->isEnabled());
}

// --- The credit panel -----------------------------------------------------------------------------

TEST_F(Entidade2ClienteCredito, ANewCustomersTypedLimitBecomesOneInitialRequest)
{
    // Turns the credit control on and lets user zepra ask for credit. Both are set before the form
    // is opened.
    Exec("update zepra_ven.parametros set ativar_controle_anali_credito = 1;"
         " insert into zepra_ven.permissao_analise_credito values (1, 1, 'zepra', 1)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // No customer was stored beforehand, so the form starts with a new one. In that state the
    // limit can be typed and the request button is off; an existing customer has the limit locked.
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    EXPECT_FALSE(f->panLimiteCredito->isHidden());
    EXPECT_TRUE(f->DBE_LimiteCliente->isEnabled()) << "the first limit is typed here";
    EXPECT_FALSE(f->B_SolicitarCredito->isEnabled());
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    QWidget& tela = *f.cliente;
    // Types the limit and moves on to the contact edit, so the value leaves the edit and reaches
    // the field before the save.
    Digita(tela, f->DBE_LimiteCliente, "5000", f->dbeContato);
    f->B_Grava->click();
    EXPECT_EQ(Erros(), std::vector<std::string>{});
    // The count guards the max() columns: with exactly one row they are simply its values. The
    // read goes through the form's transaction, so the request is seen even before a commit.
    EXPECT_EQ(NaTransacao("select count(*) || '|' || max(situacao) || '|' || max(origem) || '|' || max(motivo) || '|'"
                          " || max(valor_solicitado) from zepra_fin.limite_solicitacao where codigo_cliente = 600"),
              "1|P|EN|LIMITE DE CRÉDITO INICIAL|5000.00");
}

// With the control on, an existing customer's limit is locked whether or not the user may ask for
// credit; the permission decides the request button alone. Both passes check all three points, so
// a mix-up between the two rules shows.
TEST_F(Entidade2ClienteCredito, TheCreditPanelOfAnExistingCustomer)
{
    ClienteExistente(", limite_credito", ", 0");
    Exec("update zepra_ven.parametros set ativar_controle_anali_credito = 1");
    for (const bool pode : {false, true}) {
        SCOPED_TRACE(pode);
        // The permission row is replaced, not added, so that user zepra has a single row with the
        // value of this pass.
        Exec("delete from zepra_ven.permissao_analise_credito;"
             " insert into zepra_ven.permissao_analise_credito values (1, 1, 'zepra', " + std::string(pode ? "1" : "0") +
             ")");
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        EXPECT_EQ(f->qryCliente.FieldByName("INFO_SITUACAO").AsString(), "Pendente");
        EXPECT_FALSE(f->DBE_LimiteCliente->isEnabled());
        EXPECT_EQ(f->B_SolicitarCredito->isEnabled(), pode);
        // Ends the transaction opened by this pass's form before the next pass changes the
        // permission and opens another form.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// --- Requests -----------------------------------------------------------------------------------------

class Entidade2ClienteSolicitacoes : public Entidade2ClienteCredito {
protected:
    // Turns on the same credit switch that the owners' cases flip, after the common rows are in
    // place.
    void SetUp() override
    {
        Entidade2ClienteCredito::SetUp();
        Exec("update zepra.config_zepra set aprovacao_limite_credito = 1");
    }
};

// Follows a request through its life: created, changed, decided and deleted. The form's buttons
// depend on the newest request, so the checks after each step rely on the state left by the step
// before.
TEST_F(Entidade2ClienteSolicitacoes, APendingRequestBlocksTheNextAndADecidedOneStays)
{
    ClienteExistente(", id_tipo_cadastro", ", 3002");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_TRUE(f->b_adiciona_solicitacao->isEnabled());
    EXPECT_FALSE(f->b_exclui_solicitacao->isEnabled());
    // The server's time as the system's database gives it, the current second.
    const std::string antes = Scalar("select to_char(date_trunc('second', localtimestamp), 'YYYY-MM-DD HH24:MI:SS')");
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& s = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(d);
        db::TQuery& q = f->Q_Limite;
        ASSERT_EQ(q.State(), db::dsInsert);
        EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "P");
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
        EXPECT_GE(rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", q.FieldByName("DATA").AsDateTime()), antes);
        EXPECT_TRUE(s.DBEdit1->isEnabled());
        EXPECT_TRUE(s.DBEdit2->isEnabled());
        q.FieldByName("VALOR_SOLICITADO").AsFloat(2500);
        q.FieldByName("OBSERVACAO").AsString("PRIMEIRA COMPRA À VISTA");
        q.FieldByName("CODIGO_SITUACAO").AsInteger(2);
        // Resolves the typed situation code: 2 shows as BLOQUEADO, and the saved row holds its key
        // 1002 instead of the code.
        s.DBEdit2Exit(s.DBEdit2);
        EXPECT_EQ(s.Label6->text().toStdString(), "BLOQUEADO");
        s.B_Grava->click();
    });
    f->b_adiciona_solicitacao->click();
    // Found from outside the form's transaction, so the dialog's save committed the request.
    EXPECT_EQ(Scalar("select situacao || '|' || valor_solicitado || '|' || sequencial_situacao_cliente || '|' || usuario"
                     " from zepra_fin.limite_solicitacao where codigo_cliente = 600"),
              "P|2500.00|1002|zepra");
    EXPECT_FALSE(f->b_adiciona_solicitacao->isEnabled()) << "a pending newest request";
    EXPECT_TRUE(f->b_exclui_solicitacao->isEnabled());

    // A request is changed only in its observation; the simulator gives nothing back.
    answers.Clear();
    answers.Act([&](QDialog& d) {
        auto& s = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(d);
        EXPECT_FALSE(s.DBEdit1->isEnabled());
        EXPECT_FALSE(s.DBEdit2->isEnabled());
        // The simulator opens from inside this dialog, so its action is queued here, just before
        // the click that opens it. A disabled OK is what keeps a simulated value from replacing
        // the requested one.
        answers.Act([&](QDialog& simulador) {
            EXPECT_FALSE(static_cast<TF_Simulador_Credito&>(simulador).B_OK->isEnabled());
            simulador.reject();
        });
        s.b_simulador->click();
        f->Q_Limite.FieldByName("OBSERVACAO").AsString("REVISTA");
        s.B_Grava->click();
    });
    f->b_modifica_solicitacao->click();
    EXPECT_EQ(Scalar("select observacao || '|' || valor_solicitado from zepra_fin.limite_solicitacao"
                     " where codigo_cliente = 600"),
              "REVISTA|2500.00");

    // The credit department decides; a decided request cannot be deleted.
    Exec("update zepra_fin.limite_solicitacao set situacao = 'A' where codigo_cliente = 600;"
         " insert into zepra_fin.limite_solicitacao (id_limite_solicitacao, codigo_cliente, data, situacao,"
         " valor_solicitado) values (999999, 600, localtimestamp(0), 'P', 100)");
    // The decision and the second request were written by SQL, so the form has to read them again.
    // The list puts the newest first: Last() lands on the decided request of 2500 and First() on
    // the pending one of 100.
    f->AbreCredito();
    ASSERT_EQ(f->Q_Limite.RecordCount(), 2);
    f->Q_Limite.Last();
    answers.Clear();
    f->b_exclui_solicitacao->click();
    ASSERT_EQ(Mensagens(answers).size(), 1u);
    EXPECT_EQ(Mensagens(answers)[0].text, "Solicitação não está pendente, não pode ser excluída!");
    // The refused deletion must leave both rows in place, not just show its message.
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.limite_solicitacao where codigo_cliente = 600"), "2");
    f->Q_Limite.First();
    answers.Clear();
    // Deleting a pending request asks first, and the answer has to be queued before the click.
    answers.Answer(ui::mrYes);
    f->b_exclui_solicitacao->click();
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.limite_solicitacao where codigo_cliente = 600"), "1");
    // What remains as the newest is the decided request, so a new one may be added again.
    EXPECT_TRUE(f->b_adiciona_solicitacao->isEnabled());
}

// Checks the conversions on the simulator alone, then the way its value travels back into a new
// request. The customer is created just for the second half, since the first needs none.
TEST_F(Entidade2ClienteSolicitacoes, TheSimulatorTurnsTheValueIntoTheCrop)
{
    // The ids 70 and 80 differ from the codes 7 and 8 on purpose of the lookup: the crop edit
    // takes the code. MILHO has a yield of 0, which leads to the division case below.
    Exec("insert into zepra_agr.cultura (id_cultura, codigo_cultura, descricao, codigo_unidade_medida,"
         " media_produtividade_ha, fator_conversao_kg) values (70, 7, 'SOJA', 'SC', 50, 60), (80, 8, 'MILHO', 'SC', 0, 60);"
         " insert into zepra_agr.cotacao_cultura values (70, '2020-01-01', 100), (80, '2020-01-01', 50)");
    struct Caso {
        const char* cultura;
        const char* descricao, *quantidade, *unidade, *ha, *kg;
    };
    // SOJA: 10000 / 100 gives 100 bags, 100 / 50 gives 2 hectares and 100 * 60 gives 6000 kg.
    // MILHO: 10000 / 50 gives 200 bags and 12000 kg, with an area of 0 because its yield is 0 and
    // cannot divide. Code 9 is unknown, so the texts are emptied and the numbers show zero.
    const Caso casos[] = {
        {"7", "SOJA", "100", "SC", "2", "6.000,000"},
        {"8", "MILHO", "200", "SC", "0", "12.000,000"},
        {"9", "", "0", "", "0", "0,000"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cultura);
        std::unique_ptr<TF_Simulador_Credito> s(ui::CreateForm<TF_Simulador_Credito>(nullptr));
        // The caller's value has to be set before FormShow, which puts it into the edit with the
        // Brazilian separators.
        s->valor = 10000;
        s->FormShow(s.get());
        EXPECT_EQ(s->edValor->text().toStdString(), "10.000,00");
        s->edCultura->setText(c.cultura);
        s->edCulturaExit(s->edCultura);
        EXPECT_EQ(s->lbCultura->text().toStdString(), c.descricao);
        EXPECT_EQ(s->edQuantidade->text().toStdString(), c.quantidade);
        EXPECT_EQ(s->lbUnidade->text().toStdString(), c.unidade);
        EXPECT_EQ(s->edQuantidadeHA->text().toStdString(), c.ha);
        EXPECT_EQ(s->edQuantidadeKG->text().toStdString(), c.kg);
    }
    // A typed quantity recomputes the area and the weight only.
    std::unique_ptr<TF_Simulador_Credito> s(ui::CreateForm<TF_Simulador_Credito>(nullptr));
    s->valor = 10000;
    s->FormShow(s.get());
    s->edCultura->setText("7");
    s->edCulturaExit(s->edCultura);
    // The quantity is set by hand after the crop is chosen, because choosing the crop computes it.
    // Then 275 / 50 = 5.5 is shown as 6 and 275 * 60 gives 16500 kg, while the value is left
    // alone.
    s->edQuantidade->setText("275");
    s->CalculaConversao();
    EXPECT_EQ(s->edQuantidadeHA->text().toStdString(), "6") << "ROUND(275 / 50)";
    EXPECT_EQ(s->edQuantidadeKG->text().toStdString(), "16.500,000");
    EXPECT_EQ(s->edValor->text().toStdString(), "10.000,00");

    // On a new request the simulated value comes back with OK.
    ClienteExistente(", id_tipo_cadastro", ", 3002");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& r = static_cast<TF_Entidade2_Cliente_Solicitacao_Credito&>(d);
        answers.Act([&](QDialog& simulador) {
            auto& m = static_cast<TF_Simulador_Credito&>(simulador);
            EXPECT_TRUE(m.B_OK->isEnabled());
            // The text uses a point for thousands and a comma for decimals, so the field must
            // receive 12345.67.
            m.edValor->setText("12.345,67");
            m.B_OK->click();
        });
        r.b_simulador->click();
        EXPECT_DOUBLE_EQ(f->Q_Limite.FieldByName("VALOR_SOLICITADO").AsFloat(), 12345.67);
        // A second action is queued once the first simulator is closed. Its value of 1 must be
        // lost with Cancel, leaving the 12345.67 taken over before.
        answers.Act([&](QDialog& simulador) {
            static_cast<TF_Simulador_Credito&>(simulador).edValor->setText("1,00");
            static_cast<TF_Simulador_Credito&>(simulador).B_Cancela->click();
        });
        r.b_simulador->click();
        EXPECT_DOUBLE_EQ(f->Q_Limite.FieldByName("VALOR_SOLICITADO").AsFloat(), 12345.67) << "Cancel keeps it";
        // Drops the new request before the dialog is closed, which is why the count at the end is
        // 0.
        f->Q_Limite.Cancel();
        r.B_Sair->click();
    });
    f->b_adiciona_solicitacao->click();
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.limite_solicitacao"), "0");
}

// --- Documents ----------------------------------------------------------------------------------------

TEST_F(Entidade2ClienteSolicitacoes, ADocumentIsDueByItsTermAndIsRegistered)
{
    // A new customer: the document's "Adiciona" stores it first.
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    Valor(*f.cliente, "CODIGO_TIPO_CADASTRO", "4");
    // Declared outside the script because the due date is compared with them after the dialog has
    // closed.
    std::string antes, depois;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& doc = static_cast<TF_Entidade2_Cliente_Documento_Credito&>(d);
        db::TQuery& q = f->Q_Documentacao;
        ASSERT_EQ(q.State(), db::dsInsert);
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600) << "the customer was stored first";
        EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1");
        EXPECT_FALSE(doc.B_Novo->isVisible());
        // A type of another registration type is refused.
        q.FieldByName("ID_TIPO_CADASTRO_DOCUMENTO").AsInteger(5002);
        // Type 5002 belongs to registration type 3001, not to the customer's one, so leaving the
        // edit both shows the message and aborts. Type 5001 below belongs to 3002 and is accepted.
        EXPECT_TRUE(Aborta([&] { doc.DBEdit1Exit(doc.DBEdit1); }));
        ASSERT_EQ(Mensagens(answers).size(), 1u);
        EXPECT_EQ(Mensagens(answers)[0].text, "Este documento não pertence ao tipo de cadastro informado no cliente !");
        q.FieldByName("ID_TIPO_CADASTRO_DOCUMENTO").AsInteger(5001);
        doc.DBEdit1Exit(doc.DBEdit1);
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "CONTRATO SOCIAL");
        // Takes the server's time before and after the save, each with the 30 days of type 5001
        // added. The stored date must lie between the two, so the check holds however long the
        // save takes.
        antes = Scalar("select to_char(date_trunc('second', localtimestamp) + interval '30 days',"
                     " 'YYYY-MM-DD HH24:MI:SS')");
        doc.B_Grava->click();
        depois = Scalar("select to_char(date_trunc('second', localtimestamp) + interval '30 days',"
                      " 'YYYY-MM-DD HH24:MI:SS')");
    });
    f->b_Adiciona_Documento->click();
    const std::string vencimento = Scalar("select to_char(data_vencimento, 'YYYY-MM-DD HH24:MI:SS') || '|' ||"
                                          " codigo_cliente from zepra_fin.cliente_documentos");
    // Both bounds carry the same customer code at the end, so the text order is decided by the
    // time, and a wrong customer code is noticed when the times are equal.
    EXPECT_GE(vencimento, antes + "|600");
    EXPECT_LE(vencimento, depois + "|600") << "the server's date and time plus the 30 days";
    EXPECT_TRUE(f->b_Registrar->isEnabled());
    EXPECT_TRUE(f->b_Exclui_Documento->isEnabled());

    f->b_Registrar->click();
    // Registering stamps the user and a delivery date. It is read in the form's transaction, so
    // the check does not depend on a commit.
    EXPECT_EQ(NaTransacao("select usuario || '|' || (data_entrega is not null) from zepra_fin.cliente_documentos"),
              "zepra|true");
    EXPECT_FALSE(f->b_Registrar->isEnabled());
    EXPECT_FALSE(f->b_Exclui_Documento->isEnabled());
    // A delivered document cannot be deleted, even when asked directly.
    answers.Clear();
    // The button is disabled by now and click() on a disabled Qt button does nothing, so the
    // handler is called directly to reach its own check.
    f->b_Exclui_DocumentoClick(f->b_Exclui_Documento);
    ASSERT_EQ(Mensagens(answers).size(), 1u);
    EXPECT_EQ(Mensagens(answers)[0].text, "Documentação já foi entregue, não pode ser excluída!");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente_documentos"), "1");
}

// A new customer whose store is refused gets no document: the dialog is not
// opened and no row is written without its customer code.
TEST_F(Entidade2ClienteSolicitacoes, ARefusedStoreOfANewCustomerOpensNoDocument)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    Valor(*f.cliente, "CODIGO_TIPO_CADASTRO", "4");
    ScriptedAnswers answers;
    // Unlike in the test above, the customer has no situation code. The button tries to store the
    // customer first, and that attempt has to stop everything that would follow.
    f->b_Adiciona_Documento->click();
    // Empties the error list without comparing it; the refusal is checked through the dialogs
    // shown.
    Erros();
    // Any entry that is a form would mean that the document dialog was opened in spite of the
    // refusal.
    for (const ui::ShownDialog& d : answers.Shown()) EXPECT_EQ(d.kind, ui::ShownDialog::Message) << d.caption;
    EXPECT_FALSE(answers.Shown().empty()) << "the refusal is told";
    EXPECT_EQ(f->qryCliente.State(), db::dsInsert) << "the customer stays as typed";
    // Counted inside the transaction, so even a row written but not committed would be found.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "0");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente_documentos"), "0");
}

// --- The request screen ------------------------------------------------------------------------------

TEST_F(Entidade2ClienteCredito, TheRequestScreenShowsTheStandingAndStoresOneRequest)
{
    Exec("update zepra_ven.parametros set ativar_controle_anali_credito = 1;"
         " insert into zepra_ven.permissao_analise_credito values (1, 1, 'zepra', 1)");
    ClienteExistente(", limite_credito, limite_pedido", ", 10000, 3000");
    // The two titles add up to a debt of 2500 and the pending order adds 1500, so the balance
    // expected below is 10000 - 2500 - 1500 = 6000.
    Exec("insert into zepra_fin.titulo_cliente values (1, 600, 2000), (2, 600, 500);"
         " insert into zepra_ven.pedido_pendente values (1, 600, 1, 1500)");
    struct Caso {
        const char* tipo;
        const char* matriz;
        const char* documento, *nome, *mascara;
        bool rede;
    };
    const Caso casos[] = {
        {"J", "null", "CNPJ ", "Razão Social ", "99.999.999/9999-99;0;_", false},
        {"F", "'11.222.333/0001-81'", "CPF ", "Nome ", "999.999.999-99;0;_", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // matriz is already an SQL literal, either null or a quoted number, so it is added without
        // further quotes.
        Exec("update zepra_fin.cliente set tipo_pessoa = '" + std::string(c.tipo) + "', cgc_matriz = " + c.matriz);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        ASSERT_TRUE(f->B_SolicitarCredito->isEnabled());
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& s = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
            EXPECT_EQ(d.windowTitle().toStdString(), "Detalhes Solicitação de Limite de Crédito");
            db::TQuery& q = *s.MainTable;
            // The screen opens with a new request already started, with its origin and situation
            // filled in, so the script has just the value and the reason to type.
            ASSERT_EQ(q.State(), db::dsInsert);
            EXPECT_EQ(q.FieldByName("ORIGEM").AsString(), "ES");
            EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "P");
            EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), "AÇOUGUE SÃO JOÃO LTDA");
            EXPECT_EQ(s.LBL_CNPJ->text().toStdString(), c.documento);
            EXPECT_EQ(s.LBL_RazaoSocial->text().toStdString(), c.nome);
            EXPECT_EQ(q.FieldByName("CGC").EditMask, c.mascara);
            EXPECT_FALSE(s.DBE_Codigo->isEnabled());
            EXPECT_FALSE(s.B_Novo->isEnabled());
            EXPECT_EQ(!s.dbSaldoR->isHidden(), c.rede) << "the network's column only with a parent company";
            EXPECT_EQ(s.dbLimiteCredito->text().toStdString(), "10.000,00");
            EXPECT_EQ(s.dbTolLimiteCredito->text().toStdString(), "0,00");
            EXPECT_EQ(s.dbDebito->text().toStdString(), "2.500,00");
            EXPECT_EQ(s.dbPedPendente->text().toStdString(), "1.500,00");
            EXPECT_EQ(s.dbSaldo->text().toStdString(), "6.000,00");
            EXPECT_EQ(s.dbLimitePedido->text().toStdString(), "3.000,00");
            // The order limit of the network's column stays at zero without a parent company and
            // repeats the customer's 3000 with one.
            EXPECT_EQ(s.dbLimitePedidoR->text().toStdString(), c.rede ? "3.000,00" : "0,00");
            q.FieldByName("VALOR_SOLICITADO").AsFloat(15000);
            q.FieldByName("MOTIVO").AsString("AUMENTO DE PEDIDOS NO NATAL");
            s.B_Grava->click();
        });
        f->B_SolicitarCredito->click();
        // The checks on the screen live inside the queued action. If the dialog did not open, they
        // would be skipped without a failure, and this count is what reveals it.
        EXPECT_EQ(answers.Unanswered(), 0);
        // Closes the transaction of this pass before the next one updates the customer by SQL.
        if (Banco().InTransaction()) Banco().Rollback();
    }
    // min and max of the origin are joined: "ESES" means that both ends, and so both rows, have
    // ES. One row for each pass gives the count of 2.
    EXPECT_EQ(Scalar("select count(*) || '|' || min(origem) || max(origem) || '|' || min(situacao) || '|' ||"
                     " max(valor_solicitado) || '|' || min(usuario) from zepra_fin.limite_solicitacao"
                     " where codigo_cliente = 600"),
              "2|ESES|P|15000.00|zepra")
        << "two requests, two pending rows";

    // Typed, then closed without saving: "Não" stores nothing.
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& s = static_cast<TF_Solicita_Alteracao_Limite_Credito_Detalhe&>(d);
        s.MainTable->FieldByName("VALOR_SOLICITADO").AsFloat(1);
        // Queued before the click, because the question about the changed data is asked while the
        // click is still running.
        answers.Answer(ui::mrNo);
        s.B_Sair->click();
    });
    f->B_SolicitarCredito->click();
    ASSERT_FALSE(Mensagens(answers).empty());
    EXPECT_EQ(Mensagens(answers).back().text, "Dados alterados. Deseja gravar o registro?");
    // Still the two requests saved in the loop, so the typed value of 1 was not stored.
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.limite_solicitacao where codigo_cliente = 600"), "2");
}

// --- Information values ---------------------------------------------------------------------------------

TEST_F(Entidade2ClienteCredito, InformationValuesFollowTheirSuppliers)
{
    // Turns the suppliers' information on and seeds two types: type 2 has the listed values A and
    // B, type 1 has none. The test uses type 2 to get a value refused.
    Exec("update zepra.config_zepra set cliente_fornecedor = 1;"
         " insert into zepra_mat.fornecedor (id_entidade, codigo_fornecedor, razao_social)"
         " values (900, 900, 'FRIGORÍFICO BOA CARNE');"
         " insert into zepra_fin.tipo_informacao values (1, 'PRAZO', 0), (2, 'CLASSE', 1);"
         " insert into zepra_fin.tipo_informacao_valor values (2, 'A', 'OURO'), (2, 'B', 'PRATA')");
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_TRUE(f->Q_Entidade2_Fornecedor.IsEmpty());
    EXPECT_TRUE(f->Q_Entidade2_Informacao.IsEmpty());
    ScriptedAnswers answers;
    // One dialog plays both the refusal and the success. The value C is not on type 2's list, so
    // the dialog stays open with the same row; A is on the list and is saved.
    answers.Act([&](QDialog& d) {
        auto& i = static_cast<TF_Entidade2_Cliente_Informacao&>(d);
        db::TQuery& q = f->Q_Entidade2_Informacao;
        ASSERT_EQ(q.State(), db::dsInsert);
        EXPECT_TRUE(i.DBEdit1->isEnabled());
        EXPECT_TRUE(i.DBEdit2->isEnabled());
        q.FieldByName("CODIGO_FORNECEDOR").AsInteger(900);
        // Leaving the supplier edit is what looks up the name, so the handler is called after the
        // code is set, and likewise for the type below.
        i.DBEdit1Exit(i.DBEdit1);
        EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORÍFICO BOA CARNE");
        q.FieldByName("ID_TIPO_INFORMACAO").AsInteger(2);
        i.DBEdit2Exit(i.DBEdit2);
        q.FieldByName("VALOR").AsString("C");
        i.B_Grava->click();
        ASSERT_EQ(Mensagens(answers).size(), 1u);
        EXPECT_EQ(Mensagens(answers)[0].text, "Valor inválido para este tipo de informação !");
        EXPECT_EQ(Mensagens(answers)[0].icon, ui::mtError);
        EXPECT_TRUE(d.isVisible());
        q.FieldByName("VALOR").AsString("A");
        i.B_Grava->click();
    });
    f->B_Adiciona_Info_Especificas->click();
    EXPECT_EQ(Scalar("select codigo_cliente || '|' || codigo_fornecedor || '|' || valor from zepra_fin.cliente_fornecedor"),
              "600|900|A");
    ASSERT_EQ(f->Q_Entidade2_Fornecedor.RecordCount(), 1) << "the first value shows its supplier";
    EXPECT_EQ(f->Q_Entidade2_Fornecedor.FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORÍFICO BOA CARNE");
    ASSERT_EQ(f->Q_Entidade2_Informacao.RecordCount(), 1);
    // The grid shows the description kept for the value: A is stored and OURO is shown.
    EXPECT_EQ(f->Q_Entidade2_Informacao.FieldByName("DESCRICAO_VALOR").AsString(), "OURO");

    // Changing: only the value.
    answers.Clear();
    // On a change, the supplier's edit and its search button are off, since together with the type
    // they say which row this is.
    answers.Act([&](QDialog& d) {
        auto& i = static_cast<TF_Entidade2_Cliente_Informacao&>(d);
        EXPECT_FALSE(i.DBEdit1->isEnabled());
        EXPECT_FALSE(i.SpeedButton1->isEnabled());
        f->Q_Entidade2_Informacao.FieldByName("VALOR").AsString("B");
        i.B_Grava->click();
    });
    f->B_modifica_Info_Especificas->click();
    EXPECT_EQ(Scalar("select valor from zepra_fin.cliente_fornecedor"), "B");

    answers.Clear();
    answers.Answer(ui::mrYes);
    // Deletes the row after the queued "Yes". The supplier appears only through its values, so its
    // list becomes empty as well.
    f->B_Exclui_Info_Especificas->click();
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente_fornecedor"), "0");
    EXPECT_TRUE(f->Q_Entidade2_Fornecedor.IsEmpty()) << "the last value deleted hides its supplier";
}

// --- Attachments ------------------------------------------------------------------------------------------

TEST_F(Entidade2ClienteCredito, AttachmentsKeepTheirBytesAndOpenOnlyTheirName)
{
    ClienteExistente();
    QTemporaryDir pasta;
    // Writes a file and gives back its full path. The QFile is closed when the lambda returns, so
    // the contents are complete on disk before the application reads them.
    auto grava = [&](const char* nome, const QByteArray& bytes) {
        QFile f(pasta.filePath(nome));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    };
    // The length is passed because the bytes contain a zero, where a constructor without a length
    // would stop. Together with the two bytes that are not valid UTF-8, it shows up any handling
    // of the contents as text.
    const QByteArray pdf("%PDF-1.4\0\xff\xfe binário\n", 20);
    const QString primeiro = grava("contrato.pdf", pdf);
    const QString segundo = grava("balanço.txt", "BALANÇO 2025");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ScriptedAnswers answers;
    int id = 0;
    // The list, a new attachment, its file, then a second file on the same row.
    answers.Act([&](QDialog& lista) {
        auto& a = static_cast<TF_Entidade2_Cliente_Anexo&>(lista);
        EXPECT_EQ(lista.windowTitle().toStdString(), "Anexos");
        // Actions nest as the dialogs do: list, detail, then file choice. Each one is queued just
        // before the click that opens its dialog.
        answers.Act([&](QDialog& d) {
            auto& det = static_cast<TF_Entidade2_Cliente_Anexo_Detalhe&>(d);
            db::TQuery& q = *det.MainTable;
            ASSERT_EQ(q.State(), db::dsInsert);
            // Kept outside the scripts so that the row can be looked up by its key after the
            // dialogs have closed.
            id = int(q.FieldByName("ID_ANEXO").AsInteger());
            EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
            q.FieldByName("OBSERVACAO").AsString("CONTRATO ASSINADO");
            answers.Act([&](QDialog& arquivo) { EscolheArquivo(arquivo, primeiro); });
            det.SpeedButton1->click();
            EXPECT_EQ(q.FieldByName("NOME_ANEXO").AsString(), "contrato.pdf");
            // Choosing again on the same unsaved row has to replace both the name and the
            // contents; the checks after the save look at each.
            answers.Act([&](QDialog& arquivo) { EscolheArquivo(arquivo, segundo); });
            det.SpeedButton1->click();
            // A cancelled dialog keeps what is stored.
            answers.Act([&](QDialog& arquivo) { arquivo.reject(); });
            det.SpeedButton1->click();
            det.B_Grava->click();
        });
        a.B_Novo->click();
        ASSERT_EQ(a.MainTable->RecordCount(), 1);
        EXPECT_EQ(a.MainTable->FieldByName("NOME_ANEXO").AsString(), "balanço.txt");
        EXPECT_EQ(a.MainTable->FieldByName("USUARIO").AsString(), "ZEPRA") << "stamped by the database";
        EXPECT_FALSE(a.MainTable->FieldByName("DATA").IsNull());
        // Records what the application asks the system to open, so the test can inspect the file.
        // It has to exist before the button is clicked.
        ui::testing::ShellRecorder shell;
        a.SpeedButton1->click();
        ASSERT_EQ(shell.Abertos().size(), 1u);
        const QFileInfo aberto(shell.Abertos()[0].toLocalFile());
        EXPECT_EQ(aberto.fileName().toStdString(), "balanço.txt");
        EXPECT_FALSE(aberto.isExecutable());
        QFile lido(aberto.filePath());
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), QByteArray("BALANÇO 2025")) << "the second file replaced the first";
        // Removes the folder that holds the opened copy, so the run leaves no files behind.
        QDir(aberto.path()).removeRecursively();
        lista.reject();
    });
    f->SpeedButton20->click();
    // Read by the key noted in the detail dialog, from outside the transaction, so the attachment
    // was committed under that id.
    EXPECT_EQ(Scalar("select observacao || '|' || nome_anexo from zepra_fin.anexo_cliente where id_anexo = " +
                     std::to_string(id)),
              "CONTRATO ASSINADO|balanço.txt");

    // A binary file comes back byte for byte; a stored name opens as its last part only.
    Exec("update zepra_fin.anexo_cliente set nome_anexo = '..\\..\\Startup\\abre.pdf', anexo = decode('" +
         pdf.toHex().toStdString() + "', 'hex')");
    answers.Clear();
    // Opening the list again reads the row changed by SQL. The hex form carried the zero and the
    // other raw bytes through the SQL text, and the opened copy must match them exactly.
    answers.Act([&](QDialog& lista) {
        auto& a = static_cast<TF_Entidade2_Cliente_Anexo&>(lista);
        ui::testing::ShellRecorder shell;
        a.SpeedButton1->click();
        ASSERT_EQ(shell.Abertos().size(), 1u);
        const QFileInfo aberto(shell.Abertos()[0].toLocalFile());
        // Everything up to the last backslash of the stored name is dropped, leaving abre.pdf as
        // the name of the file that is opened.
        EXPECT_EQ(aberto.fileName().toStdString(), "abre.pdf");
        QFile lido(aberto.filePath());
        ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
        EXPECT_EQ(lido.readAll(), pdf);
        QDir(aberto.path()).removeRecursively();
        lista.reject();
    });
    f->SpeedButton20->click();
    if (Banco().InTransaction()) Banco().Rollback();
}

} // namespace
