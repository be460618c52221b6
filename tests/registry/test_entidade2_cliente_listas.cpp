// The customer form's small lists on the real server: sections and contacts
// typed into their grids, dependants in their dialog, and the SIF
// restrictions of a product line.
#include "tests/registry/ClienteTeste.h"

#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QPainter>

#include "platform/rtl/DateUtils.h"
#include "registry/U_Entidade2_Cliente_Dependente.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Covers the customer form's lists that are edited in place, together with the dependants' dialog
// and the restriction query used directly. Digita and Vai stand in for the keyboard: one writes a
// cell through the grid's model, the other changes the current column, which triggers the grid's
// checks and lookups. The Esc test instead shows the form modally and sends real keys, because it
// depends on focus and on an open editor. Grid rows are written in the form's transaction without
// a commit, so tests read them with NaTransacao and roll back at the end.
class Entidade2ClienteListas : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // Price table 10 belongs to company 1 and table 20 to company 2. Their keys, 1001 and
        // 1002, differ from the numbers a user types, so a test can see which of the two was
        // stored.
        Exec(R"SQL(
            delete from zepra_ven.secao_comercial_cliente; delete from zepra_ven.secao_comercial;
            delete from zepra_fin.cliente_contato; delete from zepra_fin.dependentes;
            delete from zepra_ven.restricao_sif_cliente;
            insert into zepra_ven.secao_comercial values (1, 'AÇOUGUE'), (2, 'FRIOS');
            insert into zepra_ven.tabela_preco (sequencial_tabela_preco, numero_tabela, codigo_empresa, descricao)
            values (1001, 10, 1, 'TABELA VAREJO'), (1002, 20, 2, 'TABELA DE OUTRA EMPRESA');
        )SQL");
    }

    // Types into a cell of the grid, then makes another column current,
    // as the keys would.
    static void Digita(ui::TDBGrid& g, const char* campo, const char* texto)
    {
        db::TQuery& q = *g.DataSource()->DataSet();
        const int coluna = q.FieldByName(campo).Index();
        // RecNo counts from one and the model from zero; the lower bound keeps the row valid when
        // RecNo is 0.
        const int linha = std::max(q.RecNo() - 1, 0);
        // The cell is made current before it is written, so that a later Vai counts as leaving
        // this column.
        g.setCurrentIndex(g.model()->index(linha, coluna));
        ASSERT_TRUE(g.model()->setData(g.model()->index(linha, coluna), QString::fromUtf8(texto)));
    }
    static void Vai(ui::TDBGrid& g, const char* campo)
    {
        // Stays on the dataset's current row and changes only the column, so what follows is the
        // grid's reaction to leaving a column, not a row.
        db::TQuery& q = *g.DataSource()->DataSet();
        g.setCurrentIndex(g.model()->index(std::max(q.RecNo() - 1, 0), q.FieldByName(campo).Index()));
    }
};

TEST_F(Entidade2ClienteListas, ASectionTypedInItsGridIsStoredOnLeavingTheLastColumn)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ui::TDBGrid& g = *f->DBGrid17;
    db::TQuery& q = f->Q_Secao;
    f->b_add_secao->click();
    ASSERT_EQ(q.State(), db::dsInsert);
    // The id is already drawn while the row is being inserted, so the stored row can be found by
    // it later.
    const int id = int(q.FieldByName("ID_SECAO_COMERCIAL_CLIENTE").AsInteger());
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
    Digita(g, "ID_SECAO_COMERCIAL", "2");
    Vai(g, "DESCRICAO_SECAO");
    EXPECT_EQ(q.FieldByName("DESCRICAO_SECAO").AsString(), "FRIOS") << "leaving the section";
    Digita(g, "NUMERO_TABELA", "10");
    Vai(g, "DESCRICAO_TABELA");
    // The number 10 is looked up when its column is left; it finds the table of key 1001, which is
    // what the row stores below.
    EXPECT_EQ(q.FieldByName("DESCRICAO_TABELA").AsString(), "TABELA VAREJO");
    // Going from the last column back to the first is the signal that the row is complete, and it
    // posts it.
    Vai(g, "ID_SECAO_COMERCIAL");
    EXPECT_EQ(g.SelectedIndex(), 0) << "back to the first column";
    EXPECT_EQ(q.State(), db::dsBrowse) << "posted";
    EXPECT_EQ(NaTransacao("select id_secao_comercial || '|' || sequencial_tabela_preco from"
                          " zepra_ven.secao_comercial_cliente where id_secao_comercial_cliente = " +
                          std::to_string(id)),
              "2|1001")
        << "written at once";
    // The other connection still sees nothing: the row waits for the form's own save.
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.secao_comercial_cliente"), "0") << "no commit of its own";

    SCOPED_TRACE("leaving the last column of a stored row appends one blank row, never a second");
    Vai(g, "DESCRICAO_TABELA");
    Vai(g, "ID_SECAO_COMERCIAL");
    EXPECT_EQ(q.State(), db::dsInsert);
    // The count includes the row being inserted: one stored and one blank.
    EXPECT_EQ(q.RecordCount(), 2);
    Vai(g, "DESCRICAO_TABELA");
    Vai(g, "ID_SECAO_COMERCIAL");
    // Nothing was typed in the new row, so leaving its last column neither posts it nor appends
    // another.
    EXPECT_EQ(q.State(), db::dsInsert) << "the blank row is not posted";
    q.Cancel();
    f->b_add_secao->click();
    // The first click opens a blank row and the second must find it and do nothing, which keeps
    // the count at two.
    f->b_add_secao->click();
    EXPECT_EQ(q.RecordCount(), 2) << "no second blank row";
    q.Cancel();
    // Nothing was committed in this test, so the rollback takes the section away and closes the
    // transaction.
    Banco().Rollback();
}

TEST_F(Entidade2ClienteListas, SectionChecksAndAnotherCompanysTable)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ui::TDBGrid& g = *f->DBGrid17;
    db::TQuery& q = f->Q_Secao;
    ScriptedAnswers answers;
    f->b_add_secao->click();
    Digita(g, "ID_SECAO_COMERCIAL", "1");
    // The section alone is not enough: the post aborts, and the row stays open so the number can
    // still be typed.
    EXPECT_TRUE(Aborta([&] { q.Post(); })) << "without a table number";
    EXPECT_EQ(q.State(), db::dsInsert) << "the row stays in edit";
    Digita(g, "NUMERO_TABELA", "20");
    Vai(g, "DESCRICAO_TABELA");
    EXPECT_EQ(q.FieldByName("DESCRICAO_TABELA").AsString(), "") << "another company's table has no description";
    // The check asks for a number, not for one that can be found, so 20 gets through although it
    // leads to no table of this company.
    q.Post();
    // The key is wrapped in coalesce because joining text with a null gives null in SQL, which
    // would hide the section as well.
    EXPECT_EQ(NaTransacao("select id_secao_comercial || '|' || coalesce(sequencial_tabela_preco::text, '<null>')"
                          " from zepra_ven.secao_comercial_cliente"),
              "1|<null>")
        << "accepted with an empty key";
    // Covers both the refused post and the unknown table: neither tells the user anything.
    EXPECT_TRUE(answers.Shown().empty()) << "all silent";

    // The first click is answered No and must leave the row, the second Yes and must delete it.
    answers.Answer(ui::mrNo).Answer(ui::mrYes);
    f->b_del_secao->click();
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.secao_comercial_cliente"), "1");
    f->b_del_secao->click();
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir o registro ?");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.secao_comercial_cliente"), "0");
    Banco().Rollback();
}

TEST_F(Entidade2ClienteListas, AContactNeedsNameBirthdayAndTelephone)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ui::TDBGrid& g = *f->DBGrid16;
    db::TQuery& q = f->qryContatoCliente;
    ScriptedAnswers answers;
    f->SpeedButton27->click();
    ASSERT_EQ(q.State(), db::dsInsert);
    const int id = int(q.FieldByName("ID_CLIENTE_CONTATO").AsInteger());
    Digita(g, "NOME", "MARIA DA SILVA");
    Digita(g, "TELEFONE", "(17) 99999-0000");
    // Name and telephone are there, so the missing birthday is the one reason for the abort.
    EXPECT_TRUE(Aborta([&] { q.Post(); })) << "no birthday";
    EXPECT_TRUE(answers.Shown().empty()) << "and no message says why";
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente_contato"), "0");
    // The refused row is still in insert, so the missing value can be filled in and the same row
    // posted.
    q.FieldByName("DATA_ANIVERSARIO").AsDateTime(rtl::EncodeDate(1980, 5, 17));
    // Down posts the contact before it moves.
    g.setFocus();
    QKeyEvent baixo(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
    // sendEvent delivers the key before it returns, so the state can be checked on the next line.
    QApplication::sendEvent(&g, &baixo);
    // The state is browse, not insert: Down on the last row posted the contact and did not append
    // a new one.
    EXPECT_EQ(q.State(), db::dsBrowse);
    EXPECT_EQ(NaTransacao("select nome || '|' || telefone || '|' || to_char(data_aniversario, 'YYYY-MM-DD') ||"
                          " '|' || codigo_cliente from zepra_fin.cliente_contato where id_cliente_contato = " +
                          std::to_string(id)),
              "MARIA DA SILVA|(17) 99999-0000|1980-05-17|600");

    f->SpeedButton27->click();
    f->SpeedButton27->click();
    // The stored contact and one blank row; the second click found the blank one and added
    // nothing.
    EXPECT_EQ(q.RecordCount(), 2) << "a blank contact is never followed by another";
    q.Cancel();
    f->SpeedButton28->click();
    EXPECT_EQ(q.State(), db::dsEdit) << "\"Modifica\" puts the row in edit";
    EXPECT_EQ(g.SelectedIndex(), 0);
    q.Cancel();
    Banco().Rollback();
}

// Esc on a contact being typed, as a clerk meets it: the form's question
// covers the line, whose open cell counts. "Sim" stores the line with the
// customer, or says why it cannot and keeps the form; "Não" drops it;
// "Cancelar" leaves it being typed. Ctrl+S ("&Grava") stores it as "Sim".
TEST_F(Entidade2ClienteListas, EscOnAContactBeingTyped)
{
    const std::string pergunta = "Deseja gravar os dados?";
    // One way of ending the typing of a contact, with the dialogs it should bring, whether the
    // form survives, and the row that should be stored.
    struct Caso {
        const char* nome;
        bool completa; // name, birthday and telephone typed; otherwise the name only
        int resposta;  // to the question Esc brings; 0: Ctrl+S instead
        bool fica;     // the form stays open
        // Expected texts in order of appearance, the question itself included.
        std::vector<std::string> mensagens;
        // The stored contact as one string, or empty when there must be none.
        std::string gravado;
    } casos[] = {
        {"Sim", true, ui::IDYES, false, {pergunta}, "MARIA|17/05/1980|(17) 99999-0000|600"},
        {"Nao", true, ui::IDNO, false, {pergunta}, ""},
        {"Cancelar", true, ui::IDCANCEL, true, {pergunta}, ""},
        {"Sim on a half-typed line", false, ui::IDYES, true, {pergunta, ui::kLinhaIncompleta}, ""},
        {"Grava", true, 0, false, {}, "MARIA|17/05/1980|(17) 99999-0000|600"},
    };
    ClienteExistente();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The cases that save leave a committed contact behind, which would spoil the next
        // comparison.
        Exec("delete from zepra_fin.cliente_contato");
        TFormularios f = Abre();
        db::TQuery& q = f->qryContatoCliente;
        // Into the current cell: the first key opens its editor.
        auto digita = [](const char* texto) {
            // The focus is asked for twice on purpose: the first key goes to the grid and opens
            // the cell's editor, which then has the focus and takes the rest of the text.
            QTest::keyClick(QApplication::focusWidget(), texto[0]);
            QTest::keyClicks(QApplication::focusWidget(), texto + 1);
        };
        ScriptedAnswers answers;
        bool aberta = false;
        std::string editando;
        // Here the scripted dialog is the customer form itself, run by ShowModal below, so
        // FormShow is not called by hand.
        answers.Act([&](QDialog&) {
            // Mouse clicks and keys need visible widgets, so the contacts' page is brought to the
            // front first.
            MostraPagina(f->TabContatoCliente);
            QTest::mouseClick(f->SpeedButton27, Qt::LeftButton);
            // Adding a contact must move the focus to the grid; otherwise the typed keys would go
            // elsewhere.
            ASSERT_EQ(QApplication::focusWidget(), f->DBGrid16);
            digita("MARIA");
            // Tab moves from name to birthday to telephone. The last cell is left open on purpose,
            // so its text has not reached the dataset when Esc or Ctrl+S arrives.
            if (c.completa) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                digita("17/05/1980");
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                digita("(17) 99999-0000");
            }
            if (c.resposta) {
                // The answer is queued before the key is sent, because the question is asked while
                // the key press is still being handled.
                answers.Answer(c.resposta);
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            } else {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_S, Qt::ControlModifier);
            }
            // Taken right after the key, before the cleanup below can change it.
            aberta = f->isVisible();
            // When a cell is still being edited, its line edit has the focus; otherwise the text
            // stays empty.
            if (auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget())) editando = e->text().toStdString();
            // A closed form has finished with its data; the checks below are for a form that
            // stayed open.
            if (!aberta) return;
            EXPECT_EQ(q.State(), db::dsInsert);
            EXPECT_EQ(q.FieldByName("NOME").AsString(), "MARIA");
            // The contact and the customer are both taken out of editing, so no pending change is
            // left when the callback ends.
            q.Cancel();
            f->qryCliente.Cancel();
        });
        ui::ShowModal(*f.cliente);
        std::vector<std::string> mostradas;
        // The customer form is itself in the record, so only messages are kept for the comparison.
        for (const ui::ShownDialog& s : answers.Shown())
            if (s.kind == ui::ShownDialog::Message) mostradas.push_back(s.text);
        EXPECT_EQ(mostradas, c.mensagens);
        EXPECT_EQ(aberta, c.fica);
        // "Cancelar" must give back the open cell with its whole text, not merely keep the row.
        if (c.resposta == ui::IDCANCEL) {
            EXPECT_EQ(editando, "(17) 99999-0000") << "the cell is still being typed";
        }
        // Read in the form's transaction. With no contact the result is an empty string, which
        // matches the cases that store nothing.
        EXPECT_EQ(NaTransacao("select nome || '|' || to_char(data_aniversario, 'DD/MM/YYYY') || '|' || telefone ||"
                              " '|' || codigo_cliente from zepra_fin.cliente_contato"),
                  c.gravado);
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClienteListas, ADependantOfANewCustomerStoresTheCustomerFirst)
{
    // The setting decides whether the dependants' page is visible, so it is stored before the form
    // is opened.
    Exec("update zepra.config_zepra set controla_dependente = 1");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TsDependentes)));
    // A customer without a situation cannot be stored; with it, the button below can save the
    // customer and go on to the dialog.
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    int id = 0;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& dep = static_cast<TF_Entidade2_Cliente_Dependente&>(d);
        db::TQuery& q = f->Q_Dependentes;
        EXPECT_EQ(d.windowTitle().toStdString(), "Detalhe Dependentes");
        id = int(q.FieldByName("SEQUENCIAL_DEPENDENTES").AsInteger());
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600) << "the customer's code, stored first";
        // The defaults of a new dependant read as one string: sex "M", relationship "1", inactive
        // "0".
        EXPECT_EQ(q.FieldByName("SEXO").AsString() + q.FieldByName("GRAU_PARENTESCO").AsString() +
                      q.FieldByName("INATIVO").AsString(),
                  "M10");
        q.FieldByName("NOME").AsString("JOÃO FILHO");
        // Adding 0.75 of a day makes it 18:00, so the midnight read back below proves that the
        // time is dropped on saving.
        q.FieldByName("DATA_NASCIMENTO").AsDateTime(rtl::EncodeDate(2010, 2, 3) + 0.75);
        dep.B_Grava->click();
    });
    f->b_adiciona_dependente->click();
    // Read from the other connection, so the dialog's save must have committed the dependant.
    EXPECT_EQ(Scalar("select nome || '|' || to_char(data_nascimento, 'YYYY-MM-DD HH24:MI') || '|' || codigo_cliente"
                     " from zepra_fin.dependentes where sequencial_dependentes = " + std::to_string(id)),
              "JOÃO FILHO|2010-02-03 00:00|600")
        << "committed with the customer, the birth date without its time";
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1");
    EXPECT_EQ(f->Q_Dependentes.RecordCount(), 1) << "reopened on the stored customer";
}

TEST_F(Entidade2ClienteListas, DependantsInTheirGridAndTheirCPF)
{
    ClienteExistente();
    // Ana's relationship is 7 and her sex F, which the grid must turn into "Conjuge" and
    // "Feminino"; Bia is the inactive one.
    Exec("insert into zepra_fin.dependentes (sequencial_dependentes, codigo_cliente, nome, sexo, grau_parentesco,"
         " inativo) values (5001, 600, 'ANA', 'F', 7, 0), (5002, 600, 'BIA', 'F', 1, 1)");
    struct Caso {
        int controla;
        int valida;
        const char* cpf;
        std::vector<std::string> mensagens;
    };
    // The second check digit pair is right: for 529.982.247 the weighted sum is 295, and 2950 mod
    // 11 gives 2; the next sum is 347, and 3470 mod 11 gives 5. For 111.222.333 the first digit
    // would be 9, not 4, so the number is refused, unless the check is switched off. The last case
    // is the bare mask without digits, which counts as empty.
    const Caso casos[] = {
        {1, 1, "111.222.333-44", {"CPF inválido !"}},
        {1, 1, "529.982.247-25", {}},
        {1, 0, "111.222.333-44", {}},
        {1, 1, "...-", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cpf);
        // Stored before the form is opened, so that each case runs with its own settings.
        Exec("update zepra.config_zepra set controla_dependente = " + std::to_string(c.controla) +
             ", validar_cnpj_cpf = " + std::to_string(c.valida));
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        db::TQuery& q = f->Q_Dependentes;
        ASSERT_EQ(q.RecordCount(), 2);
        EXPECT_EQ(q.FieldByName("SEXO_DEPENDENTE").AsString() + "|" + q.FieldByName("PARENTESCO").AsString(),
                  "Feminino|Conjuge");
        std::vector<std::string> mensagens;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& dep = static_cast<TF_Entidade2_Cliente_Dependente&>(d);
            q.FieldByName("CPF").AsString(c.cpf);
            // The field was set directly, so the edit is reloaded to show the new text before its
            // exit handler runs.
            dep.DBEdit3->Reload();
            ScriptedAnswers dentro;
            dep.DBEdit3Exit(dep.DBEdit3);
            for (const ui::ShownDialog& s : dentro.Shown()) mensagens.push_back(s.text);
            // The modified row is dropped before the dialog is left, so the number typed in one
            // case does not reach the next.
            q.Cancel();
            dep.B_Sair->click();
        });
        f->b_modifica_dependente->click();
        EXPECT_EQ(mensagens, c.mensagens);
        if (Banco().InTransaction()) Banco().Rollback();
    }
    Exec("update zepra.config_zepra set controla_dependente = 0");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // With the setting off, the page is hidden even though the customer has dependants.
    EXPECT_FALSE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->TsDependentes)));
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteListas, AnInactiveDependantIsDrawnInRed)
{
    ClienteExistente();
    Exec("update zepra.config_zepra set controla_dependente = 1");
    // The active dependant comes first and the inactive one second, which gives the row numbers 0
    // and 1 used below.
    Exec("insert into zepra_fin.dependentes (sequencial_dependentes, codigo_cliente, nome, inativo) values"
         " (5001, 600, 'ANA', 0), (5002, 600, 'BIA', 1)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ui::TDBGrid& g = *f->DBGrid9;
    // Whether the cell is painted with red text.
    auto vermelha = [&](int linha, bool selecionada) {
        // The delegate paints the cell straight into an image, so the colours can be checked
        // without showing the form.
        QStyleOptionViewItem o;
        o.initFrom(&g);
        o.rect = QRect(0, 0, 160, 24);
        // The selected flag is set or cleared explicitly, whatever state the options took from the
        // grid.
        o.state = selecionada ? (o.state | QStyle::State_Selected) : (o.state & ~QStyle::State_Selected);
        const QModelIndex i = g.model()->index(linha, f->Q_Dependentes.FieldByName("NOME").Index());
        QImage imagem(160, 24, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it is filled before anything is painted or read.
        imagem.fill(Qt::white);
        {
            // The painter lives in its own block, so it has finished with the image before the
            // pixels are read.
            QPainter p(&imagem);
            g.itemDelegate()->paint(&p, o, i);
        }
        for (int y = 0; y < imagem.height(); ++y)
            for (int x = 0; x < imagem.width(); ++x) {
                const QColor c = imagem.pixelColor(x, y);
                // Pure red passes; black text fails on the red part, and the white background on
                // green and blue. One such pixel is enough.
                if (c.red() > 200 && c.green() < 90 && c.blue() < 90) return true;
            }
        return false;
    };
    EXPECT_FALSE(vermelha(0, false));
    EXPECT_TRUE(vermelha(1, false));
    EXPECT_FALSE(vermelha(1, true)) << "the selected row keeps the selection's colours";
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteListas, TheSIFRestrictionsOfAProductLine)
{
    ClienteExistente();
    Exec("insert into zepra_ven.restricao_sif_cliente values (5001, 600, 1234, 77), (5002, 600, 99, 78)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_RestricaoSIFCliente;
    f->AbreRestricoesSIF(77);
    ASSERT_EQ(q.RecordCount(), 1) << "the rows of that line only";
    EXPECT_EQ(q.FieldByName("CODIGO_SIF").AsString(), "1234") << "read as text";
    q.Append();
    // A new row takes its line from the id the query was opened with and its customer from the
    // form.
    EXPECT_EQ(q.FieldByName("ID_LINHA_CLIENTE").AsInteger(), 77);
    EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
    const int id = int(q.FieldByName("ID_RESTRICAO_SIF_CLIENTE").AsInteger());
    ScriptedAnswers answers;
    // Queued before the post, because the error message is shown while Post is still running.
    answers.Answer(ui::mrOk);
    // Unlike the sections and the contacts, this refusal tells the user what is missing.
    EXPECT_TRUE(Aborta([&] { q.Post(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Atenção! É necessário informar o Código SIF.");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    // The refused row is still open, so the code is filled in and the same row posted again.
    q.FieldByName("CODIGO_SIF").AsString("4567");
    q.Post();
    EXPECT_EQ(NaTransacao("select codigo_sif || '|' || id_linha_cliente from zepra_ven.restricao_sif_cliente"
                          " where id_restricao_sif_cliente = " + std::to_string(id)),
              "4567|77")
        << "written at once";
    Banco().Rollback();
}

} // namespace
