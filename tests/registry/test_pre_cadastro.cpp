// The pre-registration check on the real server: who sees which pending
// rows, the searches, the reason dialog, a cancellation that writes only
// its own columns and never undoes a confirmation made meanwhile, and the
// confirmation that commits a new customer and opens the edit form on it.
#include "registry/U_ConsultaPreCadastroEntidade.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/registry/EntidadeTeste.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The tests share three rows: 31 pending and created by ZEPRA, 32 pending and created by OUTRO, 33
// already cancelled. Row 33 must stay out of each list, whatever the right or the search.
class PreCadastro : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Exec("delete from zepra_ven.entidade_pre_cadastro");
        // The default is a user with the confirming right; the test of who sees what replaces this
        // row for each of its cases.
        Funcionario("1");
        // The representative is inserted with "do nothing" on conflict because that table is not
        // emptied here, so the row may remain from an earlier test. Agent 12 is given to row 31
        // only.
        Exec(R"SQL(
            insert into zepra_fin.representante (id_entidade, codigo_representante, razao_social, nome_fantasia)
            values (9001, 12, 'AGENTE DOZE LTDA', 'DOZE') on conflict (id_entidade) do nothing;
            insert into zepra_ven.entidade_pre_cadastro (id_entidade_pre_cadastro, razao_social, fantasia, endereco,
                   endereco_numero, endereco_bairro, cidade, cep, uf, id_pais, tipo_entidade, cpf_cnpj, rg_inscricao,
                   data_cadastro, situacao, codigo_representante, observacao, usuario_criacao) values
              (31, 'AÇOUGUE BOI GORDO LTDA', 'BOI GORDO', 'RUA UM', '10', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',
               '15015-000', 'SP', 1, 'J', '11222333000181', 'ISENTO', '2026-03-01', 'P', 12, 'LIGAR ANTES', 'ZEPRA'),
              (32, 'MERCADO DA VILA', 'VILA', 'RUA DOIS', '20', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO', '15015-000', 'SP',
               1, 'F', '12345678909', 'ISENTO', '2026-03-02', 'P', null, null, 'OUTRO'),
              (33, 'CASA DE CARNES CANCELADA', 'CANCELADA', 'RUA TRES', '30', 'CENTRO', 'SÃO JOSÉ DO RIO PRETO',
               '15015-000', 'SP', 1, 'J', '11444777000161', 'ISENTO', '2026-03-03', 'C', null, null, 'ZEPRA');
        )SQL");
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // Leaves one employee row or none: a null argument means no row, which is a different case
    // from a row with the right set to 0. The argument goes into the statement unquoted, so it
    // must be a number.
    static void Funcionario(const char* permite)
    {
        Exec("delete from zepra_rh.funcionario");
        if (permite)
            Exec(std::string("insert into zepra_rh.funcionario (codigo_funcionario, username, tipo,"
                             " permite_efetivar_pre_cad_entid) values (1, 'zepra', 'PR', ") +
                 permite + ")");
    }

    static std::vector<int> Ids(TF_ConsultaPreCadastroEntidade& f)
    {
        std::vector<int> ids;
        // A list not yet searched reads as empty, the same as one without matches.
        if (!f.MainTable.Active()) return ids;
        // The walk ends past the last row, so a test must Locate its row again before it cancels
        // or confirms anything.
        for (f.MainTable.First(); !f.MainTable.Eof(); f.MainTable.Next())
            ids.push_back(int(f.MainTable.FieldByName("ID_ENTIDADE_PRE_CADASTRO").AsInteger()));
        return ids;
    }

    // The screen as the list shows it, with a search run.
    static std::unique_ptr<TF_ConsultaPreCadastroEntidade> Tela()
    {
        // The search runs with the settings the form opens with and no text, so it lists
        // everything the current user may see. The caller owns the form.
        std::unique_ptr<TF_ConsultaPreCadastroEntidade> f(ui::CreateForm<TF_ConsultaPreCadastroEntidade>());
        f->show();
        f->B_Localiza->click();
        return f;
    }

    // Uses the same form again and again, which is what lets a test see whether an earlier
    // condition is still in force.
    static void Busca(TF_ConsultaPreCadastroEntidade& f, const char* campo, const char* operador, const char* valor)
    {
        f.cmbCampo->setCurrentText(QString::fromUtf8(campo));
        f.cmbOperador->setCurrentText(QString::fromUtf8(operador));
        f.edtConteudo->setText(QString::fromUtf8(valor));
        f.B_Localiza->click();
    }
};

TEST_F(PreCadastro, OpenedFromTheEntityListWithTheRight)
{
    std::unique_ptr<TF_Entidade2> lista(ui::CreateForm<TF_Entidade2>(quarion::Application()));
    // The global pointer refers to the list only while this test owns it, and is cleared at the
    // end, before the form is destroyed.
    F_Entidade2 = lista.get();
    ScriptedAnswers a;
    // The steps are nested because the dialogs are. The outer step runs inside the list, registers
    // the inner one, and only then clicks the button that opens the second screen. Both have to
    // close their screen for ShowModal to return.
    a.Act([&](QDialog&) {
        EXPECT_TRUE(lista->B_PreCadastro->isEnabled());
        a.Act([&](QDialog& d) {
            auto& f = static_cast<TF_ConsultaPreCadastroEntidade&>(d);
            EXPECT_EQ(f.cmbCampo->currentText().toStdString(), "Entidade");
            EXPECT_EQ(f.cmbOperador->currentText().toStdString(), "Contendo");
            EXPECT_EQ(f.cmbCampo->count(), 11);
            EXPECT_FALSE(f.MainTable.Active()) << "empty until the first search";
            f.B_Sair->click();
        });
        lista->B_PreCadastro->click();
        lista->B_Sair->click();
    });
    ui::ShowModal(*lista);
    ASSERT_EQ(a.Shown().size(), 2u);
    // Index 0 is the list itself, index 1 the screen opened from it.
    EXPECT_EQ(a.Shown()[1].form, "F_ConsultaPreCadastroEntidade");
    F_Entidade2 = nullptr;
}

TEST_F(PreCadastro, WhoSeesWhichPendingRows)
{
    struct Caso {
        const char* nome;
        const char* permite;
        std::vector<int> ids;
    };
    // With the right set to 0 only row 31 is left, since 32 was created by OUTRO. Without an
    // employee row not even the user's own record is shown.
    const Caso casos[] = {
        {"the confirming right shows every pending row", "1", {31, 32}},
        {"without it, the user's own", "0", {31}},
        {"no employee row, none", nullptr, {}},
    };
    for (const Caso& c : casos) {
        // The right is changed before Tela() builds a new form, so each case is opened and
        // searched under its own right.
        Funcionario(c.permite);
        EXPECT_EQ(Ids(*Tela()), c.ids) << c.nome;
    }
}

TEST_F(PreCadastro, SearchesStartAfreshEachTime)
{
    std::unique_ptr<TF_ConsultaPreCadastroEntidade> f = Tela();
    // The table stores only the digits 11222333000181; the dots, slash and dash are added for
    // display. The agent is shown likewise as code and trade name, 12-DOZE.
    EXPECT_EQ(f->MainTable.FieldByName("CPF_CNPJ_FORMATADO").AsString(), "11.222.333/0001-81");
    EXPECT_EQ(f->MainTable.FieldByName("DESCRICAO_REPRESENTANTE").AsString(), "12-DOZE");
    struct Caso {
        const char* campo;
        const char* operador;
        const char* valor;
        std::vector<int> ids;
    };
    // Case does not matter, not even for ç, and a CPF typed with its punctuation finds the bare
    // digits. "vi" must begin the name (VILA) and "gordo" must end it (BOI GORDO). The quote and
    // semicolon are searched for as ordinary text and match nothing, and a text of blanks alone
    // does not filter.
    const Caso casos[] = {
        {"Razão Social", "Contendo", "açougue", {31}},
        {"CPF/CNPJ", "=", "123.456.789-09", {32}},
        {"Nome Fantasia", "Iniciado", "vi", {32}},
        {"Nome Fantasia", "Finalizado", "gordo", {31}},
        {"Agente", "=", "12-doze", {31}},
        {"Pré Cadastro", ">", "31", {32}},
        {"Pré Cadastro", "<>", "31", {32}},
        {"Razão Social", "Contendo", "'; drop table zepra_ven.entidade; --", {}},
        {"Entidade", "Contendo", "   ", {31, 32}},
    };
    // If conditions added up, "vi" at the start followed by "gordo" at the end would leave no row,
    // and row 31 would not come back.
    for (const Caso& c : casos) {
        Busca(*f, c.campo, c.operador, c.valor);
        EXPECT_EQ(Ids(*f), c.ids) << c.campo << " " << c.operador << " " << c.valor;
    }
    // All three seeded rows, the cancelled one included, are still there after the searches.
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade_pre_cadastro"), "3");
}

TEST_F(PreCadastro, TheReasonDialog)
{
    struct Caso {
        const char* motivo;
        int pergunta;              // answer to the question; mrNone: not asked
        const char* erro;
        int resultado;
        const char* memo;          // what the memo holds afterwards
    };
    // Length is counted without the outer blanks: "  123456789  " is 13 characters long but has
    // only 9 that count, one short of the minimum, while 10 pass. The memo itself keeps its
    // blanks. Declining the question closes the dialog with mrCancel and empties the memo.
    const Caso casos[] = {
        {"   ", ui::mrNone, "ATENÇÃO! O Motivo de Cancelamento deve ser preenchido. Por favor verifique.", ui::mrNone,
         "   "},
        {"  123456789  ", ui::mrNone,
         "ATENÇÃO! O Motivo de Cancelamento deve conter no mínimo 10 (dez) caracteres. Por favor verifique.",
         ui::mrNone, "  123456789  "},
        {"  1234567890  ", ui::mrOk, nullptr, ui::mrOk, "  1234567890  "},
        {"DUPLICIDADE", ui::mrCancel, nullptr, ui::mrCancel, ""},
    };
    for (const Caso& c : casos) {
        // A new dialog for each case, so that neither the result nor the text of the case before
        // is left in it.
        TF_PreCadastroEntidadeMotivoCancelamento d;
        d.mmMotivoCancelamento->setPlainText(QString::fromUtf8(c.motivo));
        ScriptedAnswers a;
        // An answer is prepared only where the question is expected. In the other cases the one
        // dialog counted below has to be the error message.
        if (c.pergunta != ui::mrNone) a.Answer(c.pergunta);
        // The handler is called directly, so the rules can be tried without showing the dialog.
        d.B_ConfirmarClick(d.B_Confirmar);
        ASSERT_EQ(a.Shown().size(), 1u) << c.motivo;
        if (c.erro) {
            EXPECT_EQ(a.Shown()[0].text, c.erro);
            EXPECT_EQ(a.Shown()[0].icon, ui::mtError);
        } else {
            EXPECT_EQ(a.Shown()[0].text, "Deseja Confirmar o cancelamento do Pré Cadastro de Cliente?");
        }
        EXPECT_EQ(d.ModalResult(), c.resultado) << c.motivo;
        EXPECT_EQ(d.mmMotivoCancelamento->Text(), c.memo);
    }
    TF_PreCadastroEntidadeMotivoCancelamento d;
    d.show();
    d.mmMotivoCancelamento->setFocus();
    // The letters are changed as they are typed, so the text is sent key by key; setPlainText, as
    // used above, brings in text without any key event.
    for (const QChar c : QString::fromUtf8("cliente açúcar 2x")) {
        // For ASCII letters Qt's key code is the code of the capital. The accented letters get
        // Key_unknown, and their text still travels in the event.
        QKeyEvent tecla(QEvent::KeyPress, c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                        Qt::NoModifier, QString(c));
        QApplication::sendEvent(d.mmMotivoCancelamento, &tecla);
    }
    // In "açúcar" the c, a and r become capitals while ç and ú stay small, which gives "AçúCAR".
    // Digits and blanks pass unchanged.
    EXPECT_EQ(d.mmMotivoCancelamento->Text(), "CLIENTE AçúCAR 2X") << "a to z only";
}

TEST_F(PreCadastro, CancellingWritesItsColumnsAndLeavesTheList)
{
    std::unique_ptr<TF_ConsultaPreCadastroEntidade> f = Tela();
    ASSERT_TRUE(f->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", {rtl::Variant(31)}));
    // Changed behind the form's back, after the list was read: the form still holds LIGAR ANTES,
    // and writing the whole row back would undo MUDOU.
    Exec("update zepra_ven.entidade_pre_cadastro set observacao = 'MUDOU' where id_entidade_pre_cadastro = 31");
    ScriptedAnswers a;
    // Two dialogs follow one another: the reason, filled in by this step, and then the question,
    // which takes the prepared answer mrOk. They are registered in the order in which they will
    // appear.
    a.Act([&](QDialog& d) {
        auto& m = static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(d);
        EXPECT_TRUE(m.mmMotivoCancelamento->Text().empty());
        m.mmMotivoCancelamento->setPlainText("CLIENTE DESISTIU DA COMPRA");
        m.B_Confirmar->click();
    });
    a.Answer(ui::mrOk);
    f->B_Cancelar->click();
    // In SQL a null makes the whole joined text null, so this one comparison also fails if the
    // reason or the date was not written.
    EXPECT_EQ(Scalar("select situacao || '|' || motivo_cancelamento || '|' || (data_cancelamento is not null) ||"
                     " '|' || observacao from zepra_ven.entidade_pre_cadastro where id_entidade_pre_cadastro = 31"),
              "C|CLIENTE DESISTIU DA COMPRA|true|MUDOU")
        << "committed, and a column changed meanwhile is not written back";
    // The row is no longer pending, so it has to leave the list without a new click on the search
    // button.
    EXPECT_EQ(Ids(*f), std::vector<int>{32});
    EXPECT_FALSE(Banco().InTransaction());

    // Dismissed: nothing changes.
    ASSERT_TRUE(f->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", {rtl::Variant(32)}));
    // Clears the record of the first cancellation. This time the answer goes to the reason dialog
    // itself, which is closed before anything is asked.
    a.Clear();
    a.Answer(ui::mrCancel);
    f->B_Cancelar->click();
    EXPECT_EQ(Scalar("select situacao from zepra_ven.entidade_pre_cadastro where id_entidade_pre_cadastro = 32"),
              "P");
    // An edit left waiting in the table could be written by a later action on another row.
    EXPECT_FALSE(f->MainTable.UpdatesPending());
}

TEST_F(PreCadastro, ACancellationNeverUndoesAConfirmationMadeMeanwhile)
{
    std::unique_ptr<TF_ConsultaPreCadastroEntidade> f = Tela();
    ASSERT_TRUE(f->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", {rtl::Variant(31)}));
    // Plays another user who confirms row 31 after it was listed, so the form still believes it to
    // be pending.
    Exec("update zepra_ven.entidade_pre_cadastro set situacao = 'E', id_entidade = 4242,"
         " data_efetivacao = '2026-03-05' where id_entidade_pre_cadastro = 31");
    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        auto& m = static_cast<TF_PreCadastroEntidadeMotivoCancelamento&>(d);
        m.mmMotivoCancelamento->setPlainText("CLIENTE DESISTIU DA COMPRA");
        m.B_Confirmar->click();
    });
    a.Answer(ui::mrOk);
    f->B_Cancelar->click();
    // The reason, the question, then the refusal: for a listed row the state is found to have
    // changed only after the user has agreed, so the check has to look at the database and not at
    // the list.
    ASSERT_EQ(a.Shown().size(), 3u);
    EXPECT_EQ(a.Shown()[2].text, "ATENÇÃO! Somente poderá ser cancelado um Pré Cadastro que esteja com a situação "
                                 "Pendente. Por favor verifique.");
    // The confirmation keeps its state and its entity number. coalesce turns the missing reason
    // into "-", as a null would empty the whole text.
    EXPECT_EQ(Scalar("select situacao || '|' || id_entidade || '|' || coalesce(motivo_cancelamento, '-') from"
                     " zepra_ven.entidade_pre_cadastro where id_entidade_pre_cadastro = 31"),
              "E|4242|-");
    // The refusal also refreshes the list, so a row that is no longer pending is not offered
    // again.
    EXPECT_EQ(Ids(*f), std::vector<int>{32});
    EXPECT_FALSE(Banco().InTransaction());

    // Nothing listed: the same message, no dialog.
    Busca(*f, "Razão Social", "=", "NINGUÉM");
    // The three dialogs already recorded are dropped so that the count below is of this click
    // alone.
    a.Clear();
    f->B_Cancelar->click();
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].kind, ui::ShownDialog::Message);
}

TEST_F(PreCadastro, ConfirmingCommitsTheCustomerAndOpensTheEditForm)
{
    std::unique_ptr<TF_ConsultaPreCadastroEntidade> f = Tela();
    ASSERT_TRUE(f->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", {rtl::Variant(31)}));
    // Filled inside the step and checked after it, because the name is read from the form's own
    // query while the form is open.
    std::string noFormulario;
    ScriptedAnswers a;
    // The global pointer must already refer to the open form, and the form must show the new
    // customer. It is left through B_Sair without saving, so the rows checked below do not depend
    // on a save made there.
    a.Act([&](QDialog& d) {
        auto& detalhe = static_cast<TF_Entidade2_Detalhe&>(d);
        EXPECT_EQ(F_Entidade2_Detalhe, &detalhe);
        EXPECT_EQ(detalhe.situacao, "A");
        noFormulario = detalhe.qryEntidade.FieldByName("NOME").AsString();
        EXPECT_TRUE(detalhe.cbCliente->isChecked());
        detalhe.B_Sair->click();
    });
    f->B_Efetivar->click();
    ASSERT_FALSE(a.Shown().empty());
    EXPECT_EQ(a.Shown()[0].form, "F_Entidade2_Detalhe");
    EXPECT_EQ(noFormulario, "AÇOUGUE BOI GORDO LTDA");
    // The new entity's number is not known beforehand; it is read from the pre-registration row,
    // which must now point to the entity.
    const std::string id =
        Scalar("select id_entidade from zepra_ven.entidade_pre_cadastro where id_entidade_pre_cadastro = 31");
    ASSERT_FALSE(id.empty());
    // The inner joins give a row only if entity, customer and kind are all present. The customer
    // code is expected to equal the new entity number, and the count of 1 shows that the kind was
    // not inserted twice.
    EXPECT_EQ(Scalar("select e.nome || '|' || e.cpf_cnpj || '|' || c.codigo_cliente || '|' || count(r.*)"
                     " from zepra_ven.entidade e join zepra_fin.cliente c on c.id_entidade = e.id_entidade"
                     " join zepra_ven.relacionamento_entidade r on r.id_entidade = e.id_entidade"
                     " where e.id_entidade = " + id + " group by e.nome, e.cpf_cnpj, c.codigo_cliente"),
              "AÇOUGUE BOI GORDO LTDA|11222333000181|" + id + "|1")
        << "entity, customer and kind rows committed";
    EXPECT_EQ(Ids(*f), std::vector<int>{32}) << "listed again";
    EXPECT_FALSE(Banco().InTransaction());
}

TEST_F(PreCadastro, AFailedConfirmationSaysSoAndListsAgain)
{
    std::unique_ptr<TF_ConsultaPreCadastroEntidade> f = Tela();
    ASSERT_TRUE(f->MainTable.Locate("ID_ENTIDADE_PRE_CADASTRO", {rtl::Variant(32)}));
    // Row 32 is cancelled after it was listed, so the confirmation starts from a state that no
    // longer holds.
    Exec("update zepra_ven.entidade_pre_cadastro set situacao = 'C' where id_entidade_pre_cadastro = 32");
    const std::string entidades = Scalar("select count(*) from zepra_ven.entidade");
    ScriptedAnswers a;
    f->B_Efetivar->click();
    ASSERT_EQ(a.Shown().size(), 1u);
    // The message is a fixed heading, a carriage return and then the cause. The heading is checked
    // at position 0, the cause only for the words that matter.
    EXPECT_EQ(a.Shown()[0].text.rfind("Falha ao efetivar Pré Cadastro de Cliente.\r", 0), 0u) << a.Shown()[0].text;
    EXPECT_NE(a.Shown()[0].text.find("não está pendente"), std::string::npos) << a.Shown()[0].text;
    // The count was taken after the row was cancelled and before the click, so an entity inserted
    // and not undone would show here.
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade"), entidades) << "nothing half-made";
    // Row 32 disappears although the confirmation failed: the list is read again after an error as
    // well.
    EXPECT_EQ(Ids(*f), std::vector<int>{31});
    EXPECT_FALSE(Banco().InTransaction());
}

} // namespace
