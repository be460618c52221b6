// The registry on the demo data, driven offscreen: every demo entity has its
// code and saves through the edit form as it stands; the edit form shows
// every value whole (the postcode "14015-010" among them) and the locked
// entity code in the colour of any other text; the list's captions carry
// mnemonics to their controls.
#include "tests/registry/EntidadeTeste.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Agente.h"
#include "registry/U_Entidade2_Fornecedor.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "registry/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ArquivosCadastro.h"
#include "registry/U_Entidade2_AssessorPecuario.h"
#include "registry/U_Entidade2_Representante.h"
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "registry/U_Entidade2_Cooperado.h"
#include "registry/U_Entidade2_Pecuarista.h"
#include "registry/U_Entidade2_Terceiro.h"
#include "registry/U_Entidade2_Transportadora.h"
#include "registry/U_Entidade2_Transportadora_CND.h"
#include "registry/U_Entidade2_Transportadora_Seguro.h"
#include "registry/U_Entidade2_Transportadora_Serie.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The demo data is loaded once and shared by all the tests below, so none of them commits: they
// answer No to the save question, cancel the row or roll back. A test that left a change behind
// would alter what the others compare.
class Entidade2Demo : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CarregaModulo();
        quarion::test::LoadDemoData();
    }
    void TearDown() override
    {
        // Also runs after a failed ASSERT has left the test body early, when the rollbacks written
        // there were skipped.
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // The ids are copied out and the query is gone before the caller opens a form, so no open
    // cursor lies under the saves and rollbacks that follow.
    static std::vector<int> Entidades()
    {
        std::vector<int> ids;
        db::TQuery q("Data_Base");
        q.SQL.Add("select id_entidade from zepra_ven.entidade order by id_entidade");
        for (q.Open(); !q.Eof(); q.Next()) ids.push_back(int(q.FieldByName("id_entidade").AsInteger()));
        return ids;
    }
};

// With the cursor at the end nothing has scrolled out at the start.
void MostraInteiro(QLineEdit& e, const char* nome)
{
    // The cursor's place is measured at the start and at the end of the text. When the text fits,
    // the distance equals its width; when it does not, the edit scrolls and the distance stops at
    // the visible part, so a text of 90 pixels in a room of 60 gives about 60 and fails. One pixel
    // is allowed for rounding.
    e.home(false);
    // A line edit works out its scrolling when it paints, so it is drawn into a picture before
    // each measurement; without that the cursor rectangle could belong to the scroll position
    // before.
    e.grab();
    const int inicio = e.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    e.end(false);
    e.grab();
    const int fim = e.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    EXPECT_NEAR(fim - inicio, e.fontMetrics().horizontalAdvance(e.text()), 1)
        << nome << " shows \"" << e.text().toStdString() << "\" cut";
}

TEST_F(Entidade2Demo, EveryDemoEntityHasItsCodeAndSavesAsItStands)
{
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where codigo_entidade is null"), "0");
    const std::vector<int> ids = Entidades();
    // Over an empty list the loop below would pass without having checked anything.
    ASSERT_GE(ids.size(), 10u);
    for (int id : ids) {
        SCOPED_TRACE(id);
        TDetalhe f = AbreDetalhe(id);
        ScriptedAnswers answers;
        // The row is put in edit without a change, so the save runs its checks on the demo values
        // just as they are stored.
        f->qryEntidade.Edit();
        EXPECT_TRUE(f->GravaEntidade());
        // A saved entity should put up no dialog at all; the text of each one shown is reported
        // under the id in the trace.
        for (const ui::ShownDialog& s : answers.Shown()) ADD_FAILURE() << s.text;
        // Undone within the loop and not left to TearDown, so each entity is saved against the
        // untouched demo data.
        Banco().Rollback();
    }
}

// A further employment's code comes from the entities' sequence, as a new
// entity's id: after the demo's rows that sequence is past every code in
// use (the demo's older employment of João took the id of the third entity
// a clerk created, whose third party role then failed on a duplicate code).
TEST_F(Entidade2Demo, TheNextEntityIdIsNoEmployeeCodeInUse)
{
    // A code equal to last_value does no harm, since the sequence has already given it out and
    // goes on above it. Only the codes beyond it could still be met by a later entity, and of
    // those there must be none.
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario"
                     " where codigo_funcionario > (select last_value from zepra_ven.sq_entidade)"),
              "0");
}

TEST_F(Entidade2Demo, TheEditFormShowsEveryValueWholeAndTheCodeLegible)
{
    for (int id : {50001, 50003, 30801}) {
        SCOPED_TRACE(id);
        TDetalhe f = AbreDetalhe(id);
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) {
            // Five digits, the hyphen and three digits make nine characters, so a postcode shown
            // without its hyphen would give eight.
            EXPECT_EQ(f->dbeCEP->text().size(), 9);
            // The edits are of different classes, and a braced list in a range loop needs one
            // element type, hence the casts to their common base.
            for (QLineEdit* e : {static_cast<QLineEdit*>(f->dbeEntidade), static_cast<QLineEdit*>(f->dbeCPF_CNPJ),
                                 static_cast<QLineEdit*>(f->dbeCEP), static_cast<QLineEdit*>(f->dbeUF),
                                 static_cast<QLineEdit*>(f->dbeRG_IE), static_cast<QLineEdit*>(f->dbeTelefone),
                                 static_cast<QLineEdit*>(f->DBENUMERO), static_cast<QLineEdit*>(f->DBERG)})
                MostraInteiro(*e, e->objectName().toUtf8().constData());
            // Locked, and written in the colour of every other value.
            EXPECT_FALSE(f->dbeEntidade->isEnabled());
            EXPECT_TRUE(f->dbeEntidade->isReadOnly());
            // A disabled control paints with the Disabled group of its palette, so that group is
            // compared with the Active one of an ordinary field.
            EXPECT_EQ(f->dbeEntidade->palette().color(QPalette::Disabled, QPalette::Text),
                      f->dbeCEP->palette().color(QPalette::Active, QPalette::Text));
            EXPECT_EQ(f->dbeEntidade->text().toStdString(), std::to_string(id));
            // Closes the edit form and so lets ShowModal return; without it the loop would stop at
            // the first entity.
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
        // The form may have left a transaction open; it is ended before the next entity's form is
        // opened.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2Demo, TheListsCaptionsCarryTheirMnemonics)
{
    std::unique_ptr<TF_Entidade2> lista(ui::CreateForm<TF_Entidade2>(quarion::Application()));
    // The global points at the list as long as the test works on it, and is reset at the end,
    // before the unique_ptr destroys the form.
    F_Entidade2 = lista.get();
    int comMnemonico = 0;
    for (QLabel* l : lista->findChildren<QLabel*>()) {
        if (!l->text().contains('&')) continue;
        ++comMnemonico;
        // QLabel turns the ampersand into an underlined mnemonic only when it has a buddy to pass
        // the focus to.
        EXPECT_NE(l->buddy(), nullptr) << l->text().toStdString() << " would show its \"&\"";
    }
    // The loop skips captions without an ampersand, so a caption that lost its own would go
    // unnoticed there; the exact count catches it.
    EXPECT_EQ(comMnemonico, 3);
    const std::pair<const char*, QWidget*> esperados[] = {
        {"&Campo", lista->ComboBox1}, {"&Operador", lista->ComboBox2}, {"Co&nteúdo", lista->Word_Search}};
    // Having some buddy is not enough: each caption has to lead to its own control. The text is
    // compared whole, ampersand included, and read as UTF-8 because of the accent in the third
    // one.
    for (const auto& [texto, controle] : esperados) {
        QLabel* rotulo = nullptr;
        for (QLabel* l : lista->findChildren<QLabel*>())
            if (l->text() == QString::fromUtf8(texto)) rotulo = l;
        // Stops here when the caption is not found, as the next line would go through a null
        // pointer.
        ASSERT_NE(rotulo, nullptr) << texto;
        EXPECT_EQ(rotulo->buddy(), controle) << texto;
    }
    F_Entidade2 = nullptr;
}

// "&Detalhe" on the packer's supplier role opens the supplier form on its
// demo row, and the account tab's "&Modifica" its bank-account dialog.
TEST_F(Entidade2Demo, ThePackersSupplierRoleAndItsBankAccount)
{
    TDetalhe d = AbreDetalhe(50001);
    ScriptedAnswers answers;
    // The checks inside the nested steps do not run when their dialog fails to open, and the test
    // would then pass in silence. The two flags, read after ShowModal, show that both dialogs
    // really came up.
    bool abriuFornecedor = false, abriuConta = false;
    answers.Act([&](QDialog&) {
        d->rbFornecedor->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
        // Each level queues the steps for the next dialog before the click that opens it, because
        // the click returns only when that dialog has closed. The forms therefore close from the
        // inside out: bank account, supplier, edit form.
        answers.Act([&](QDialog&) {
            // The global stands for the form that is open now; the reference is good only inside
            // this step.
            TF_Entidade2_Fornecedor& f = *F_Entidade2_Fornecedor;
            abriuFornecedor = true;
            EXPECT_EQ(f.qryFornecedor.FieldByName("ORGAO_SANITARIO").AsString(), "SIF");
            EXPECT_EQ(f.DBText_ContaContabil->text().toStdString(), "FORNECEDORES DE GADO");
            EXPECT_EQ(f.MemoChavePix->Text(), "11222333000181");
            EXPECT_EQ(f.rgFormaLancamento->ItemIndex(), 2);
            EXPECT_FALSE(f.DBEdit_Banco->isEnabled()) << "paid by PIX";
            f.PageControl1->setCurrentWidget(f.TabSheet1);
            // Counted with the account page in front, where the button clicked below works on the
            // current one of these rows.
            EXPECT_EQ(f.Q_ContaCorrenteEntidade.RecordCount(), 2);
            answers.Act([&](QDialog&) {
                TF_Entidade2_Fornecedor_ContasBancarias& c = *F_Entidade2_Fornecedor_ContasBancarias;
                abriuConta = true;
                EXPECT_EQ(c.windowTitle().toStdString(), "Dados Financeiros");
                // Some text in the field shows that the dialog came up on the stored account and
                // not on a blank row.
                EXPECT_FALSE(c.DBEdit6->text().isEmpty());
                c.B_Sair->click();
            });
            f.btnModificaConta->click();
            f.B_Sair->click();
        });
        d->bbEditTipoEntidade->click();
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_TRUE(abriuFornecedor);
    EXPECT_TRUE(abriuConta);
    // The list also holds the forms themselves, which are of another kind; only message boxes
    // count as unexpected.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

// "&Detalhe" on João's employee role: payroll is in use, so his rows per
// company come first; "&Altera" on his plant opens the employee form on his
// open employment, the module's login (ZEPRA) seeing its profile, with every
// payroll page and the employment he was dismissed from.
TEST_F(Entidade2Demo, JoaosEmployeeRoleHisProfileAndHisPayroll)
{
    TDetalhe d = AbreDetalhe(50003);
    ScriptedAnswers answers;
    bool abriu = false;
    answers.Act([&](QDialog&) {
        d->rbFuncionario->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
        answers.Act([&](QDialog& lista) {
            // The step receives a plain QDialog, and the cast is not checked at run time. It
            // relies on this list being the dialog that the role button opens first.
            auto& l = static_cast<TF_Entidade2_Detalhe_Funcionario_Empresa&>(lista);
            ASSERT_EQ(l.MainTable->RecordCount(), 2) << "a line per plant";
            // The button below opens the employment of the current line, so the grid has to stand
            // on company 1 first. A company that is not there makes Locate return false and ends
            // the step.
            ASSERT_TRUE(l.MainTable->Locate("CODIGO_EMPRESA", {rtl::Variant(1)}));
            answers.Act([&](QDialog&) {
                TF_Entidade2_Funcionario& f = *F_Entidade2_Funcionario;
                abriu = true;
                EXPECT_EQ(f.windowTitle().toStdString(), "Funcionário: 50003 - JOÃO DE SOUZA ARAÚJO");
                // The label is compared with the field of the query rather than with a fixed name,
                // which ties the two together whatever the company is called.
                EXPECT_EQ(f.DBText_Empresa->text().toStdString(),
                          f.qryFuncionario.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString());
                EXPECT_EQ(f.DBEdit_Username->text().toStdString(), "ZEPRA");
                EXPECT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsPermissoes)));
                // Visible in the tab bar is not yet in front; the page is selected before its
                // check box is read.
                f.PageControl1->setCurrentWidget(f.tsPermissoes);
                EXPECT_TRUE(f.CaixaPermissao("PERMITE_INCLUIR_AGENTE")->isChecked());

                ASSERT_TRUE(f.PageControl1->isTabVisible(f.PageControl1->indexOf(f.tsFolhaPagamento)));
                f.PageControl1->setCurrentWidget(f.tsFolhaPagamento);
                EXPECT_EQ(f.pcFolhaPagamento->count(), 6);
                // Every payroll page is brought to the front once, so a page that cannot be shown
                // is found here under its index.
                for (int i = 0; i < f.pcFolhaPagamento->count(); ++i) {
                    f.pcFolhaPagamento->setCurrentIndex(i);
                    EXPECT_TRUE(f.pcFolhaPagamento->currentWidget()->isVisible());
                }
                EXPECT_EQ(f.qryFuncionario.FieldByName("DESCRICAO_CARGO").AsString(), "DESOSSADOR");
                EXPECT_EQ(f.qryFuncionario.FieldByName("CODIGO_FPAS").AsString(), "507") << "the plant's FPAS";
                EXPECT_FALSE(f.EditFolha("CODIGO_FPAS")->isEnabled()) << "the plant allows no other";
                EXPECT_EQ(f.Q_RegistroDemissoes.RecordCount(), 1) << "the employment before";
                EXPECT_TRUE(f.B_ExibirDetalhes->isEnabled());
                EXPECT_EQ(f.Q_Arquivo.RecordCount(), 1);
                EXPECT_EQ(f.Q_ObjetoCusto.RecordCount(), 3);
                // This form asks on closing although nothing was typed. No leaves the stored row
                // as it is, and it has to be waiting before the button is clicked.
                answers.Answer(ui::mrNo);
                f.B_Sair->click();
            });
            // Returns when the employee form has closed; only then is the list itself left.
            l.B_Altera->click();
            l.B_Sair->click();
        });
        // The handler is called directly with the button as sender. It opens the list and comes
        // back when the list has been left, after which the edit form closes.
        d->bbEditTipoEntidadeClick(d->bbEditTipoEntidade);
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_TRUE(abriu);
    // The save question is the one message expected here, so it is let through and any other text
    // fails.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message && s.text != "Deseja gravar os dados?")
            ADD_FAILURE() << "shown: " << s.text;
}

// "&Detalhe" on Carlos's third party role opens the third party form on his
// row, and an unchanged row closes unasked.
TEST_F(Entidade2Demo, CarlossThirdPartyRole)
{
    TDetalhe d = AbreDetalhe(50007);
    ScriptedAnswers answers;
    bool abriu = false;
    answers.Act([&](QDialog&) {
        // The check box says that the entity holds the role, the radio button beside it chooses
        // which role the detail button opens.
        EXPECT_TRUE(d->cbTerceiro->isChecked());
        d->rbTerceiro->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
        answers.Act([&](QDialog&) {
            TF_Entidade2_Terceiro& f = *F_Entidade2_Terceiro;
            abriu = true;
            EXPECT_EQ(f.windowTitle().toStdString(), "Terceiro: 50007 - CARLOS ALBERTO MOTA");
            EXPECT_EQ(f.qryTerceiro.RecordCount(), 1);
            EXPECT_EQ(f.Edits.at("CNH")->text().toStdString(), "04512378901");
            EXPECT_EQ(f.qryTerceiro.FieldByName("DESCRICAO_BLOQUEIO").AsString(), "Desbloqueado");
            EXPECT_EQ(f.qryTerceiro.FieldByName("CODIGO_FPAS").AsString(), "507");
            EXPECT_FALSE(f.DBEdit_Empresa->isEnabled()) << "a stored row keeps its company";
            // Nothing was changed, so there is nothing to save. No answer is queued for closing
            // either: a question at that point would be reported by the loop at the end.
            EXPECT_FALSE(f.B_Grava->isEnabled());
            // His references, his picture and his truck's blocks.
            EXPECT_EQ(f.Q_Referencias.RecordCount(), 2);
            f.PageControl1->setCurrentWidget(f.tsFotos);
            EXPECT_EQ(f.Q_Fotos.RecordCount(), 1);
            // The label has a pixmap only when the stored bytes could be read as an image; the
            // record count alone would not show that.
            EXPECT_FALSE(f.imgFotos[0]->pixmap().isNull()) << "the picture decodes";
            EXPECT_EQ(f.Q_HistoricoBloqueio.RecordCount(), 2);
            // Read without moving the cursor, so this is the first of the two rows and proves the
            // order.
            EXPECT_EQ(f.Q_HistoricoBloqueio.FieldByName("MOTIVO").AsString(), "CRLV RENOVADO") << "newest first";
            f.PageControl1->setCurrentWidget(f.tsDadosPessoais);
            f.B_Sair->click();
        });
        d->bbEditTipoEntidade->click();
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_TRUE(abriu);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

// "&Detalhe" on a demo entity's held role: its form opens (dentro looks at
// it and closes it), and no message is shown but the close question when
// the form asks it.
void AbrePapel(int entidade, QCheckBox* TF_Entidade2_Detalhe::*marca, QRadioButton* TF_Entidade2_Detalhe::*escolha,
               const std::function<void(ScriptedAnswers&)>& dentro, bool pergunta)
{
    // The two pointers to members pick the check box and the radio button of one role on the edit
    // form, so one helper serves each of them. The given step must close the role form itself,
    // otherwise the click on the detail button would not return. It gets the script as well, to
    // queue the answer for a form that asks.
    TDetalhe d = AbreDetalhe(entidade);
    ScriptedAnswers answers;
    bool abriu = false;
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(((*d).*marca)->isChecked());
        ((*d).*escolha)->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
        answers.Act([&](QDialog&) {
            abriu = true;
            dentro(answers);
        });
        d->bbEditTipoEntidade->click();
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_TRUE(abriu);
    // With pergunta false even the save question counts as a failure, which is how a test states
    // that an unchanged row closes unasked.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message && !(pergunta && s.text == "Deseja gravar os dados?"))
            ADD_FAILURE() << "shown: " << s.text;
}

// The bound edits of a window and of the dialogs it holds: a text field's
// edit takes no more characters than its column holds, and an edit a clerk
// types into knows that size.
void ComprimentosDasColunas(QWidget& janela, std::vector<std::string>& vistas)
{
    // The window is noted before its edits are looked at, so one without bound edits is counted
    // too.
    vistas.push_back(janela.objectName().toStdString());
    // Takes the limit in force on the edit and, apart from it, the limit set on the control
    // itself, zero when there is none. Controls without a field and fields that are not text have
    // no column length to compare. A field with a mask is passed over because the mask shapes what
    // can be typed.
    auto verifica = [&](QWidget& controle, const db::TField* f, int maximo, int proprio, bool somenteLeitura) {
        if (!f || f->DataType() != db::ftString || !f->EditMask.empty()) return;
        const std::string nome = janela.objectName().toStdString() + " " + controle.objectName().toStdString() +
                                 " (" + f->FieldName() + ")";
        // A DBText is the system's label of a value, never typed into.
        if (f->Size() <= 0) {
            // Without a known size there is nothing to compare, which matters only for an edit
            // that a clerk can type into.
            if (!somenteLeitura && !controle.objectName().startsWith("DBText_"))
                ADD_FAILURE() << nome << ": a typed field without its column's size";
            return;
        }
        // A control with a limit of its own may be tighter than the column but not wider: for a
        // column of 60, a limit of 40 passes and 70 fails. Without one, the limit in force has to
        // be exactly the column's size; an edit that was not limited keeps Qt's large default and
        // fails.
        if (proprio > 0) EXPECT_LE(proprio, f->Size()) << nome;
        else EXPECT_EQ(maximo, f->Size()) << nome;
    };
    // findChildren goes down through all levels, so edits on pages that are not in front and in
    // dialogs owned by the window are included.
    for (ui::TDBEdit* e : janela.findChildren<ui::TDBEdit*>())
        verifica(*e, e->Field(), e->maxLength(), e->MaxLength, e->isReadOnly());
    for (ui::TDBComboBox* c : janela.findChildren<ui::TDBComboBox*>())
        if (c->lineEdit()) verifica(*c, c->Field(), c->lineEdit()->maxLength(), 0, false);
}

// Every role form, the dialogs it holds and the edit form, on the demo's
// rows.
TEST_F(Entidade2Demo, EveryBoundEditTakesNoMoreThanItsColumnHolds)
{
    db::TQuery empresa("Data_Base");
    // The company is set by a function called from a select, so it takes effect when the query is
    // opened, before the first form is created.
    empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
    empresa.Open();
    struct Papel {
        int entidade;
        QRadioButton* TF_Entidade2_Detalhe::*escolha;
    };
    const Papel papeis[] = {
        {50001, &TF_Entidade2_Detalhe::rbFornecedor},       {50002, &TF_Entidade2_Detalhe::rbTransportadora},
        {50003, &TF_Entidade2_Detalhe::rbPecuarista},       {50003, &TF_Entidade2_Detalhe::rbFuncionario},
        {50004, &TF_Entidade2_Detalhe::rbAssessorPecuario}, {50004, &TF_Entidade2_Detalhe::rbRepresentante},
        {50005, &TF_Entidade2_Detalhe::rbCooperado},        {50005, &TF_Entidade2_Detalhe::rbCliente},
        {50007, &TF_Entidade2_Detalhe::rbTerceiro},
    };
    std::vector<std::string> vistas;
    for (const Papel& p : papeis) {
        SCOPED_TRACE(p.entidade);
        TDetalhe d = AbreDetalhe(p.entidade);
        ScriptedAnswers answers;
        // A std::function and not auto, because the step names itself: for the employee list it is
        // queued a second time for the form behind it. It captures itself by reference, so it has
        // to live until ShowModal below has returned, as it does here.
        std::function<void(QDialog&)> papel = [&](QDialog& tela) {
            ComprimentosDasColunas(tela, vistas);
            // The employee role opens a list before its form. The list has been noted above; its
            // button then opens the form, which goes through this same step and takes the other
            // branch.
            if (auto* lista = dynamic_cast<TF_Entidade2_Detalhe_Funcionario_Empresa*>(&tela)) {
                answers.Act(papel);
                lista->B_Altera->click();
                lista->B_Sair->click();
                return;
            }
            // A form that is in edit from the start asks when it is left; No keeps the demo row as
            // it is.
            answers.Answer(ui::mrNo);
            // The role forms are of different classes, so the exit button is found by its object
            // name.
            if (auto* sair = tela.findChild<QAbstractButton*>("B_Sair")) sair->click();
        };
        answers.Act([&](QDialog& detalhe) {
            ComprimentosDasColunas(detalhe, vistas);
            ((*d).*p.escolha)->click();
            ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
            answers.Act(papel);
            d->bbEditTipoEntidade->click();
            d->B_Sair->click();
        });
        ui::ShowModal(*d);
        if (Banco().InTransaction()) Banco().Rollback();
    }
    // Nine roles give nine edit forms and nine role forms, and the employee list makes it 19. A
    // role form that did not open would lower the count, even though no edit had failed.
    EXPECT_EQ(vistas.size(), 2 * std::size(papeis) + 1) << "each edit form, role form and the employee's list";
}

// Boa Vista's member form on its row, paid by deposit; an unchanged row
// closes unasked.
TEST_F(Entidade2Demo, BoaVistasMemberRole)
{
    AbrePapel(50005, &TF_Entidade2_Detalhe::cbCooperado, &TF_Entidade2_Detalhe::rbCooperado,
              [](ScriptedAnswers&) {
                  TF_Entidade2_Cooperado& f = *F_Entidade2_Cooperado;
                  EXPECT_EQ(f.QryCooperado.FieldByName("NUMERO_MATRICULA").AsString(), "M-0457");
                  EXPECT_EQ(f.Edits.at("CPF_CNPJ")->text().toStdString(), "04.252.011/0001-10");
                  EXPECT_TRUE(f.Edits.at("CODIGO_BANCO")->isVisible()) << "paid by deposit";
                  EXPECT_EQ(f.findChild<ui::TDBEdit*>("DBText_Banco")->text().toStdString(), "BANCO DO BRASIL S.A.");
                  // Shows that opening the form did not put the row in edit, which goes with
                  // closing unasked: no answer is queued before the exit.
                  EXPECT_FALSE(f.B_Grava->isEnabled());
                  f.B_Sair->click();
              },
              false);
}

// Maria's adviser form on her row, in edit from the start, so leaving it asks.
TEST_F(Entidade2Demo, MariasAdviserRole)
{
    AbrePapel(50004, &TF_Entidade2_Detalhe::cbAssessorPecuario, &TF_Entidade2_Detalhe::rbAssessorPecuario,
              [](ScriptedAnswers& answers) {
                  TF_Entidade2_AssessorPecuario& f = *F_Entidade2_AssessorPecuario;
                  EXPECT_EQ(f.DBText_TipoComissao->text().toStdString(), "POR CABEÇA");
                  EXPECT_EQ(f.DBText_TipoFechamento->text().toStdString(), "MENSAL");
                  // Queued first, as the form asks inside the click; the true passed below lets
                  // that question through.
                  answers.Answer(ui::mrNo);
                  f.B_Sair->click();
              },
              true);
}

// João's rancher form with its tabs: his Funrural on the payroll, his card,
// his certificate and his process.
TEST_F(Entidade2Demo, JoaosRancherRoleWithItsTabs)
{
    AbrePapel(50003, &TF_Entidade2_Detalhe::cbPecuarista, &TF_Entidade2_Detalhe::rbPecuarista,
              [](ScriptedAnswers& answers) {
                  TF_Entidade2_Pecuarista& f = *F_Entidade2_Pecuarista;
                  EXPECT_EQ(f.windowTitle().toStdString(), "Entidade Pecuarista");
                  // The row is in edit as soon as the form opens, without a key pressed, and that
                  // is why leaving it asks.
                  EXPECT_EQ(f.Q_Pecuarista.State(), db::dsEdit);
                  EXPECT_EQ(f.lblCPF_CNPJ->text().toStdString(), "CPF");
                  EXPECT_TRUE(f.edtAliquotaFunrural->isEnabled()) << "withheld on the payroll";
                  EXPECT_EQ(f.PageControl1->count(), 4);
                  EXPECT_EQ(f.Q_CartaoAssinatura.FieldByName("CARTAO_ASSINATURA_NOME").AsString(), "cartao_joao.txt");
                  EXPECT_EQ(f.Q_Documentos.FieldByName("DESCRICAO_TIPO").AsString(),
                            "1 - CERTIDÃO NEGATIVA DE EMBARGO IBAMA");
                  EXPECT_EQ(f.Q_Processos.FieldByName("TIPO").AsString(), "JUDICIAL");
                  answers.Answer(ui::mrNo);
                  f.B_Sair->click();
              },
              true);
}

// "&Detalhe" on the carrier's role opens the carrier form on its demo row,
// and its series, insurance and certificate lists their dialogs.
TEST_F(Entidade2Demo, TheCarrierRoleAndItsThreeDialogs)
{
    // The session's company, as the host sets it: the carrier form needs its tax number.
    db::TQuery empresa("Data_Base");
    empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
    empresa.Open();
    TDetalhe d = AbreDetalhe(50002);
    ScriptedAnswers answers;
    // Collects the object names in the order in which the forms open; compared whole at the end,
    // it shows that each came up once and in its turn.
    std::vector<std::string> abertos;
    answers.Act([&](QDialog&) {
        d->rbTransportadora->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
        answers.Act([&](QDialog& tela) {
            TF_Entidade2_Transportadora& f = *F_Entidade2_Transportadora;
            abertos.push_back(tela.objectName().toStdString());
            EXPECT_EQ(f.DBEdit_Placa->text().toStdString(), "ABC 1D23");
            EXPECT_EQ(f.qryTransportadora_Serie.RecordCount(), 1);
            EXPECT_EQ(f.qryTransportadora_Seguro.RecordCount(), 1);
            EXPECT_EQ(f.qryCND.RecordCount(), 1);
            // Stops when the row is missing, because the field read next would then belong to no
            // record.
            ASSERT_EQ(f.Q_Rateio_Frete_Compra.RecordCount(), 1);
            EXPECT_EQ(f.Q_Rateio_Frete_Compra.FieldByName("CODIGO_ESPECIE2").AsString(), "RCF");
            ASSERT_EQ(f.Q_Transportadora_Frete_Venda.RecordCount(), 1);
            EXPECT_EQ(f.Q_Transportadora_Frete_Venda.FieldByName("DESCRICAO_CALCULO_TRANSBORDO").AsString(),
                      "FRETE POR VALOR DA CARGA");
            EXPECT_FALSE(f.chkSubcontratado->isChecked());
            EXPECT_FALSE(f.rgTipoSubcontratacao->isEnabled());
            EXPECT_EQ(f.cbOperadora->count(), 7) << "the empty choice and the six operators";
            // Makes the step for one of the three dialogs: note its name, compare one field, leave
            // it. The returned function runs after this call is over, so campo and valor are
            // captured by copy, while abertos is the test's own vector and is taken by reference.
            auto consulta = [&](const char* campo, const char* valor) {
                return [&abertos, campo, valor](QDialog& dialogo) {
                    abertos.push_back(dialogo.objectName().toStdString());
                    auto* edit = dialogo.findChild<ui::TDBEdit*>(campo);
                    ASSERT_NE(edit, nullptr) << campo;
                    EXPECT_EQ(edit->text().toStdString(), valor);
                    // The three dialogs share this base, so its table and exit button can be
                    // reached without naming the class of each.
                    auto& base = static_cast<TF_DetailGrid5&>(dialogo);
                    // Ends the edit the dialog may have begun on the row, so that leaving it has
                    // nothing to ask about.
                    base.MainTable->Cancel();
                    base.B_Sair->click();
                };
            };
            EXPECT_TRUE(f.chkGerarCTe->isChecked());
            EXPECT_FALSE(f.chkGerarMDFe->isChecked());
            // One step is queued just before each click, so the dialog that comes up meets the
            // field and value meant for it.
            answers.Act(consulta("DBText1", "Frigorífico Ação Ltda"));
            f.btnAlteraSerie->click();
            answers.Act(consulta("edtNumeroApolice", "RCTR-C 0045.771"));
            f.btnAlteraSeguro->click();
            answers.Act(consulta("edtProtocolo", "771204"));
            f.btnAlteraCND->click();
            // The same for the carrier's own row: cancelled first, the form can be left without a
            // question, and the message loop below would report one.
            f.QryTransportadora.Cancel();
            f.B_Sair->click();
        });
        d->bbEditTipoEntidade->click();
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_EQ(abertos, (std::vector<std::string>{"F_Entidade2_Transportadora", "F_Entidade2_Transportadora_Serie",
                                                 "F_Entidade2_Transportadora_Seguro",
                                                 "F_Entidade2_Transportadora_CND"}));
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

// "&Detalhe" on Maria's agent role opens the agent form on her demo rows,
// a line's detail form and the assignment dialog.
TEST_F(Entidade2Demo, MariasAgentRoleItsDetailFormAndTheAssignmentDialog)
{
    db::TQuery empresa("Data_Base");
    empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
    empresa.Open();
    TDetalhe d = AbreDetalhe(50004);
    ScriptedAnswers answers;
    std::vector<std::string> abertos;
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(d->cbRepresentante->isChecked());
        d->rbRepresentante->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
        answers.Act([&](QDialog& tela) {
            TF_Entidade2_Representante& f = *F_Entidade2_Representante;
            abertos.push_back(tela.objectName().toStdString());
            EXPECT_EQ(f.qryRepresentante.FieldByName("DESCRICAO_TIPO_COMISSAO").AsString(), "COMISSÃO PADRÃO");
            EXPECT_EQ(f.Q_Tipo_Comissao_Variavel.RecordCount(), 2);
            // The two variable commissions add up to the whole; the label writes the sum with a
            // decimal comma.
            EXPECT_EQ(f.lbPercentualTotal->text().toStdString(), "100,00");
            EXPECT_EQ(f.Q_Cliente_Representante.RecordCount(), 1);
            EXPECT_EQ(f.Q_Cliente_Representante.FieldByName("CODIGO_CLIENTE").AsString(), "50005");
            EXPECT_EQ(f.Q_Setor.RecordCount(), 1);
            EXPECT_EQ(f.Q_Regiao_Venda.RecordCount(), 2);
            // The flags are read as the words shown in the grid, not as the stored values behind
            // them.
            EXPECT_EQ(f.Q_Linha.FieldByName("AGENTE_PRINCIPAL").AsString(), "Sim");
            EXPECT_EQ(f.Q_Categoria_Pedido.FieldByName("DESCRICAO_DEFAULT").AsString(), "Sim");
            EXPECT_EQ(f.rgAgrupamento->ItemIndex(), 0);
            EXPECT_FALSE(f.B_Grava->isEnabled());
            // The detail form is itself left with No, queued here inside its step, separately from
            // the No for the agent form further down. Both questions carry the same text, which
            // the last loop lets through.
            answers.Act([&](QDialog& linha) {
                abertos.push_back(linha.objectName().toStdString());
                EXPECT_EQ(linha.findChild<ui::TDBEdit*>("DBEdit1")->text().toStdString(), "50001");
                EXPECT_EQ(linha.findChild<ui::TDBEdit*>("DBText_DESCRICAO_LINHA")->text().toStdString(), "BOVINOS");
                answers.Answer(ui::mrNo);
                static_cast<TF_DetailGrid2&>(linha).B_Sair->click();
            });
            f.Lista(laLinha).modifica->click();
            answers.Act([&](QDialog& dialogo) {
                abertos.push_back(dialogo.objectName().toStdString());
                auto* todos = dialogo.findChild<QRadioButton*>("rbTodos");
                // Tested for null in the same expression, so a missing button fails the check
                // instead of being followed.
                EXPECT_TRUE(todos && todos->isChecked());
                static_cast<TDetail_Form&>(dialogo).B_Sair->click();
            });
            f.btnAdicionaCliente->click();
            answers.Answer(ui::mrNo);
            f.B_Sair->click();
        });
        d->bbEditTipoEntidade->click();
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    // The agent form, the line's form and the assignment dialog, in that order; a button that
    // opened nothing would leave its name out.
    EXPECT_EQ(abertos, (std::vector<std::string>{"F_Entidade2_Representante", "F_Entidade2_Representante_Detalhe_Linha",
                                                 "F_Entidade2_Representante_Adiciona_Cliente"}));
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message && s.text != "Deseja gravar os dados?") ADD_FAILURE() << "shown: " << s.text;
}

// The customer 50005 (an inactive entity): her agent's weekly Tuesday plan
// in the tab, whose buttons are off, and in the agent's dialog, shown only;
// her accounting accounts.
TEST_F(Entidade2Demo, TheInactiveCustomersSalesAgentAndHerPlan)
{
    db::TQuery empresa("Data_Base");
    empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
    empresa.Open();
    TDetalhe d = AbreDetalhe(50005);
    // The customer form is created directly and not through the role button. It is declared after
    // the edit form it depends on, so it is destroyed before it.
    std::unique_ptr<TF_Entidade2_Cliente> f(ui::CreateForm<TF_Entidade2_Cliente>(quarion::Application()));
    // The form is not put on the screen in this test, so its show handler is called by hand to
    // load the rows.
    f->FormShow(f.get());
    f->PageControl1->setCurrentWidget(f->TbsCliente_Repres);
    db::TQuery& q = f->Q_ClienteRepresentante;
    ASSERT_EQ(q.RecordCount(), 1);
    // Several fields are joined into one text, so a failure prints them side by side. DisplayText
    // gives the order limit as the grid writes it, with thousands points and a decimal comma.
    EXPECT_EQ(q.FieldByName("CODIGO_REPRESENTANTE").AsString() + "|" + q.FieldByName("ROTA_VISITA").AsString() + "|" +
                  q.FieldByName("DESCRICAO_PERIODICIDADE").AsString() + "|" + q.FieldByName("DESC_DIA_VISITA").AsString() +
                  "|" + q.FieldByName("LIMITE_PEDIDO").DisplayText(),
              "50004|MS-01|Semanal|Terça|30.000,00");
    for (ui::TSpeedButton* b : {f->SpeedButton1, f->SpeedButton8, f->SpeedButton3})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Filled only by the step inside the dialog; if the dialog does not open it stays empty and
    // the comparison after it fails.
    std::string mostrado;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& dialogo) {
        auto& a = static_cast<TF_Entidade2_Cliente_Agente&>(dialogo);
        // The digits are booleans. In 10 the weekday box is shown and the day of the month is not,
        // as a weekly plan needs; in 011 the weekday box is disabled, the second edit is read-only
        // and the exit button works.
        mostrado = a.DBEdit1->text().toStdString() + "|" + a.DBComboBox1->currentText().toStdString() + "|" +
                   std::to_string(a.DBComboBox1->isVisibleTo(&a)) + std::to_string(a.DBComboBoxDiaMes->isVisibleTo(&a)) +
                   "|" + std::to_string(a.DBComboBox1->isEnabled()) + std::to_string(a.DBEdit2->isReadOnly()) +
                   std::to_string(a.B_Sair->isEnabled());
        // The row belongs to the customer form's query; cancelling it here, before the dialog is
        // left, keeps anything from being posted.
        q.Cancel();
        a.B_Sair->click();
    });
    // Opens the agent's dialog on the current row of the query and returns when the step above has
    // closed it.
    f->F_Entidade2_Cliente_Agente->AlteraRegistro(q);
    EXPECT_EQ(mostrado, "50004|Terça|10|011");
    // Her accounts: company 1's and her sales orders', the panel shown and off.
    f->PageControl1->setCurrentWidget(f->TbsContabilidade);
    EXPECT_EQ(f->Q_ParametroConta.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString() + "|" +
                  f->Q_ParametroConta.FieldByName("CONTA").AsString(),
              "Frigorífico Ação Ltda|1120002");
    EXPECT_EQ(f->Q_CategoriaSaida.FieldByName("NUMERO_CONTA").AsString() + "|" +
                  f->Q_CategoriaSaida.FieldByName("DESC_HISTORICO").AsString(),
              "1120002|VENDA A PRAZO");
    // isVisible would be false for everything on a form that is not on the screen; isVisibleTo
    // asks whether the panel would show if the form did.
    EXPECT_TRUE(f->Pnl_ContaAnaliticaAutomatica->isVisibleTo(f.get()));
    EXPECT_FALSE(f->SpB_ConfirmaContaAnalitica->isEnabled());
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
    // Reset while the form still exists, since the unique_ptr destroys it right after, at the end
    // of the test.
    F_Entidade2_Cliente = nullptr;
}

// For the agricultural cooperative 60, Boa Vista's farm and what it holds.
TEST_F(Entidade2Demo, TheCooperativesCustomerAndHerFarm)
{
    db::TQuery empresa("Data_Base");
    // The same customer as in the test before, but for company 60: here the tab with the farms has
    // to be there.
    empresa.SQL.Add("select pkg_zepra.set_empresa(60)");
    empresa.Open();
    TDetalhe d = AbreDetalhe(50005);
    std::unique_ptr<TF_Entidade2_Cliente> f(ui::CreateForm<TF_Entidade2_Cliente>(quarion::Application()));
    f->FormShow(f.get());
    // Ends the test when the tab is hidden, since the farm checks below are about what it holds.
    ASSERT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TabPropriedade)));
    db::TQuery& p = f->Q_Propriedade;
    ASSERT_EQ(p.RecordCount(), 1);
    EXPECT_EQ(p.FieldByName("Nome").AsString() + "|" + p.FieldByName("Desc Unidade Area").AsString() + "|" +
                  p.FieldByName("Desc Estado").AsString() + "|" + p.FieldByName("Nome Posto").AsString(),
              "FAZENDA BOA VISTA|HECTARE|MATO GROSSO DO SUL|POSTO CAMPO GRANDE");
    std::string filhos;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& dialogo) {
        auto& r = static_cast<TF_PropriedadeRuralDetalhe&>(dialogo);
        // The child rows are read while the dialog stands on the farm. AsString gives the value,
        // DisplayText the formatted number, hence 100,00 and 1.200. The closing 01 says that the
        // leasing tab is hidden and the last edit is shown.
        filhos = r.Q_CulturaSafra.FieldByName("Descrição Cultura").AsString() + "|" +
                 r.Q_CulturaSafra.FieldByName("Safra / Safrinha").AsString() + "|" +
                 r.Q_Talhao.FieldByName("Descrição Cultura Anterior").AsString() + "|" +
                 r.Q_Socios.FieldByName("Percentual do Capital").DisplayText() + "|" +
                 r.Q_Matricula.FieldByName("AREA_TOTAL").DisplayText() + "|" +
                 std::to_string(r.PageControl1->isTabVisible(r.PageControl1->indexOf(r.TabArrend))) +
                 std::to_string(r.DBEdit11->isVisibleTo(&r));
        // The farm row is taken out of edit before the dialog is left, so it closes without a
        // question and the demo row stays as it is.
        p.Cancel();
        r.B_Sair->click();
    });
    f->F_PropriedadeRuralDetalhe->AlteraRegistro(p);
    EXPECT_EQ(filhos, "SOJA|Safra|MILHO|100,00|1.200|01");
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
    F_Entidade2_Cliente = nullptr;
}

// Boa Vista's customer form: its two owners, its pending request and its
// delivered document, and its grade towards the packer.
TEST_F(Entidade2Demo, BoaVistasOwnersCreditAndInformation)
{
    db::TQuery empresa("Data_Base");
    empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
    empresa.Open();
    TDetalhe d = AbreDetalhe(50005);
    std::unique_ptr<TF_Entidade2_Cliente> f(ui::CreateForm<TF_Entidade2_Cliente>(quarion::Application()));
    f->FormShow(f.get());
    db::TQuery& donos = f->Q_Entidade2_Proprietario;
    std::string nomes;
    // The query is already open, so the walk begins with First. Each owner adds a name, a share
    // and a semicolon, which makes a further owner, a missing one or another order change the
    // text.
    for (donos.First(); !donos.Eof(); donos.Next())
        nomes += donos.FieldByName("NOME").AsString() + " " + donos.FieldByName("PERCENTUAL").DisplayText() + ";";
    EXPECT_EQ(nomes, "JOSÉ BOA VISTA 60,00;ANA BOA VISTA 40,00;");
    // The credit queries are opened by this call, so it has to come before the counts below.
    f->AbreCredito();
    ASSERT_EQ(f->Q_Limite.RecordCount(), 1);
    EXPECT_EQ(f->Q_Limite.FieldByName("DESC_SITUACAO").AsString(), "Pendente");
    EXPECT_FALSE(f->b_adiciona_solicitacao->isEnabled());
    // Makes sure that a document row is there, so that the button below is judged on a delivered
    // document and not on an empty list.
    ASSERT_EQ(f->Q_Documentacao.RecordCount(), 1);
    EXPECT_FALSE(f->b_Registrar->isEnabled()) << "delivered";
    ASSERT_EQ(f->Q_Entidade2_Fornecedor.RecordCount(), 1);
    EXPECT_EQ(f->Q_Entidade2_Informacao.FieldByName("DESCRICAO").AsString() + "|" +
                  f->Q_Entidade2_Informacao.FieldByName("DESCRICAO_VALOR").AsString(),
              "CLASSIFICAÇÃO|OURO");
}

} // namespace
