// The customer form's product lines with their SIF restrictions, order
// categories and label models, on the real server; what a dialog's save
// commits is read from another connection.
#include "tests/registry/ClienteTeste.h"

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "registry/U_Entidade2_ClienteCateg.h"
#include "registry/U_Entidade2_ClienteLinha.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Drives the customer form's product lines, order categories and label models against a seeded
// database. A test usually inserts its rows, opens the form with Abre, calls FormShow by hand to
// load the lists, and clicks a button. What happens inside the dialog that opens is scripted
// beforehand through ScriptedAnswers::Act, so the callback must be registered before the click.
// Results are then read in two ways: Scalar sees what has been committed, NaTransacao what the
// form has written but may not have committed yet. Choosing between the two is how a test tells
// "written" from "saved".
class Entidade2ClienteLinhas : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // The customer's own lists are emptied completely, so tests can compare whole-table
        // counts, while the lookup tables lose just codes 7001 to 7009. A line's code and its
        // sequential key differ by 100 (7002 and 7102), which shows up any mix-up between them.
        // Category 7003 and layout 7003 are inactive, and layout 7004 has another destination;
        // they exist to be filtered out.
        Exec(R"SQL(
            delete from zepra_ven.restricao_sif_cliente; delete from zepra_ven.linha_cliente;
            delete from zepra_ven.categoria_pedido_cliente; delete from zepra_fin.cliente_etiqueta;
            delete from zepra_ven.linha where codigo_linha between 7001 and 7009;
            insert into zepra_ven.linha (codigo_linha, sequencial_linha, descricao)
            values (7001, 7101, 'BOVINOS'), (7002, 7102, 'SUÍNOS'), (7003, 7103, 'AVES');
            delete from zepra_ven.categoria_pedido where sequencial_categoria_pedido between 7001 and 7009;
            insert into zepra_ven.categoria_pedido (sequencial_categoria_pedido, descricao, ativa)
            values (7001, 'VENDA', 1), (7002, 'BONIFICAÇÃO', 1), (7003, 'ANTIGA', 0), (7004, 'TROCA', 1);
            delete from zepra_ven.layout_exp where id_layout_exp between 7001 and 7009;
            insert into zepra_ven.layout_exp (id_layout_exp, descricao, ativo, destino)
            values (7001, 'CAIXA 10X15', 1, 'ET'), (7002, 'PALETE', 1, 'ET'), (7003, 'CAIXA ANTIGA', 0, 'ET'),
                   (7004, 'ARQUIVO', 1, 'AR'), (7005, 'CAIXA PEQUENA', 1, 'ET');
        )SQL");
    }

    // The first column of every row of a lookup's query.
    static std::string Oferecidos(db::TQuery& q, const char* coluna)
    {
        // Each value ends with a semicolon, so two rows give "7002;7003;" and an empty query gives
        // "". The walk leaves the query past its last row, so a caller that needs a current row
        // must call Locate afterwards.
        std::string s;
        for (q.First(); !q.Eof(); q.Next()) s += q.FieldByName(coluna).AsString() + ";";
        return s;
    }
    static std::vector<std::string> Mensagens(const ScriptedAnswers& a)
    {
        // Keeps messages and questions as "caption|text" in the order shown and leaves out form
        // dialogs, so a test can compare the whole list with one expected vector.
        std::vector<std::string> m;
        for (const ui::ShownDialog& s : a.Shown())
            if (s.kind == ui::ShownDialog::Message) m.push_back(s.caption + "|" + s.text);
        return m;
    }
};

TEST_F(Entidade2ClienteLinhas, ThePagesStandInTheFormsOrder)
{
    ClienteExistente();
    TFormularios f = Abre();
    QTabWidget& p = *f->PgCtrl_Preferencias;
    // The other pages are placed relative to this one, so a page added ahead of it does not
    // disturb the test.
    const int instrucao = p.indexOf(f->TsInstrucaoCobranca);
    EXPECT_EQ(p.indexOf(f->TsLinhas), instrucao + 1);
    EXPECT_EQ(p.indexOf(f->tbDiasFixos), instrucao + 2);
    EXPECT_EQ(p.indexOf(f->TabSheet2), instrucao + 3);
    EXPECT_EQ(p.indexOf(f->TabSheet3), instrucao + 4);
    // Only the order matters here; other pages may stand between the two. A page missing from the
    // control has index -1 and would fail the comparison.
    EXPECT_LT(p.indexOf(f->TabSheet3), p.indexOf(f->TabSheet5)) << "before \"Frete\"";
    EXPECT_EQ(f->TsLinhas->objectName().toStdString(), "Linhas");
    EXPECT_EQ(p.tabText(p.indexOf(f->TsLinhas)).toStdString(), "Preferências por Linha de Produto");
    EXPECT_EQ(p.tabText(p.indexOf(f->TabSheet2)).toStdString(), "Modelo Etiqueta");
    EXPECT_EQ(p.tabText(p.indexOf(f->TabSheet3)).toStdString(), "Categoria Pedido");
}

TEST_F(Entidade2ClienteLinhas, TheLineIsSavedBeforeItsFirstSIFRestriction)
{
    ClienteExistente();
    TFormularios f = Abre();
    // Called directly because the form is never shown in this test; the queries used below are
    // loaded by it.
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Cliente_Linha;
    db::TQuery& r = f->Q_RestricaoSIFCliente;
    // Filled inside the dialog's callback and used after it. If it is still empty after the click,
    // the callback never ran.
    std::string id;
    ScriptedAnswers answers;
    // Nothing runs yet: the callback waits for the dialog that the click on B_Adiciona_linha opens
    // further down, and that click returns once the dialog is closed.
    answers.Act([&](QDialog& d) {
        auto& l = static_cast<TF_Entidade2_ClienteLinha&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Preferências por Linha de Produto");
        id = q.FieldByName("ID_LINHA_CLIENTE").AsString();
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsString(), "600");
        // The restrictions hang on the line's id, so the id has to be drawn when the row is
        // inserted, before anything is stored.
        EXPECT_EQ(r.ParamByName("ID_LINHA_CLIENTE").AsString(), id) << "opened for the id just drawn";
        EXPECT_TRUE(r.IsEmpty());
        q.FieldByName("CODIGO_LINHA").AsInteger(7002);
        // The focus does not really move in this test, so the exit handler that looks the code up
        // is called by hand.
        l.dbCodigoLinhaExit(l.dbCodigoLinha);
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "SUÍNOS");
        q.FieldByName("LIMITE_DATA_PRODUCAO").AsInteger(12);
        // Read from the other connection: up to here the line exists only in the dialog's dataset.
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.linha_cliente"), "0");
        // A restriction needs a stored line to refer to, so this button saves the line first. The
        // code typed as 7002 is stored as the key 7102.
        l.b_addRestricao->click();
        EXPECT_EQ(Scalar("select sequencial_linha || '|' || limite_data_producao || '|' || codigo_cliente"
                         " from zepra_ven.linha_cliente where id_linha_cliente = " + id),
                  "7102|12|600")
            << "the line stored and committed before its restriction";
        // Committing must not end the editing of the line, because the user can still change it;
        // meanwhile the restriction query has a new row open.
        EXPECT_EQ(q.State(), db::dsEdit) << "and back in edit";
        ASSERT_EQ(r.State(), db::dsInsert);
        EXPECT_EQ(r.FieldByName("ID_LINHA_CLIENTE").AsString(), id);
        EXPECT_EQ(r.FieldByName("CODIGO_CLIENTE").AsString(), "600");
        r.FieldByName("CODIGO_SIF").AsString("4507");
        r.Post();
        // Read inside the form's transaction, so this shows the post reached the database and says
        // nothing about a commit.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.restricao_sif_cliente"), "1") << "written at once";
        SCOPED_TRACE("a number typed in the grid is posted as its cell is left");
        l.b_addRestricao->click();
        // RecNo counts from one and model rows from zero. The column is the field's index in the
        // query, so this relies on the grid's model having a column for each field in the same
        // order.
        const QModelIndex celula = l.cxGrid->model()->index(r.RecNo() - 1, r.FieldByName("CODIGO_SIF").Index());
        l.cxGrid->setCurrentIndex(celula);
        l.cxGrid->edit(celula);
        // The line edit exists only while the cell is being edited, so it has to be looked up
        // after edit().
        auto* editor = l.cxGrid->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        QTest::keyClicks(editor, "1234");
        // What the delegate does as the cell is left.
        QAbstractItemDelegate* delegado = l.cxGrid->itemDelegate();
        // The order matters: commitData moves the typed text into the model, and closeEditor then
        // ends the edit. Closing first would drop the text.
        emit delegado->commitData(editor);
        emit delegado->closeEditor(editor, QAbstractItemDelegate::SubmitModelCache);
        // No Post was called for this second row; leaving the cell did it.
        EXPECT_EQ(r.State(), db::dsBrowse);
        EXPECT_EQ(NaTransacao("select string_agg(codigo_sif::text, ',' order by id_restricao_sif_cliente)"
                              " from zepra_ven.restricao_sif_cliente"),
                  "4507,1234");
        // A separate recorder for the save, created before the click, so its list holds nothing
        // but what B_Grava brings up.
        ScriptedAnswers dentro;
        l.B_Grava->click();
        EXPECT_TRUE(dentro.Shown().empty());
        EXPECT_FALSE(l.isVisible());
    });
    f->B_Adiciona_linha->click();
    // Guards the queries below, which would be malformed with an empty id.
    ASSERT_FALSE(id.empty());
    // The same two rows as before, now read from the other connection. Sorting by id gives the
    // order in which they were entered.
    EXPECT_EQ(Scalar("select string_agg(codigo_sif::text, ',' order by id_restricao_sif_cliente)"
                     " from zepra_ven.restricao_sif_cliente where id_linha_cliente = " + id),
              "4507,1234")
        << "committed by the dialog's save";
    ASSERT_EQ(q.RecordCount(), 1) << "the grid reopened";
    EXPECT_EQ(q.FieldByName("CODIGO_LINHA").AsString(), "7002");
    // The grid shows a line's restrictions joined with a comma and a space, while the queries
    // above join them with a bare comma.
    EXPECT_EQ(q.FieldByName("SIF_BLOQUEADO").AsString(), "4507, 1234");
    EXPECT_EQ(q.FieldByName("LIMITE_DATA_PRODUCAO").AsString(), "12");
}

TEST_F(Entidade2ClienteLinhas, TheLineCodeIsCheckedWhenEitherEditIsLeft)
{
    ClienteExistente();
    Exec("insert into zepra_ven.linha_cliente values (9001, 7101, 600, 5)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Cliente_Linha;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& l = static_cast<TF_Entidade2_ClienteLinha&>(d);
        std::string oferecidos;
        // The search opens from within the line dialog, so it gets its own script, nested in the
        // outer one.
        ScriptedAnswers pesquisa;
        pesquisa.Act([&](QDialog& p) {
            // The search form is reached through its global pointer, and its query is read while
            // the search dialog is still open.
            db::TQuery& pq = *F_PesquisaGlobal5->Query;
            oferecidos = Oferecidos(pq, "Linha");
            // Listing the rows left the query at its end, so the choice has to be made current
            // before the dialog is accepted.
            EXPECT_TRUE(pq.Locate("Linha", {rtl::Variant(7003)}));
            p.accept();
        });
        l.psqLinha->click();
        EXPECT_EQ(oferecidos, "7002;7003;") << "only the lines the customer does not have";
        EXPECT_EQ(q.FieldByName("CODIGO_LINHA").AsString(), "7003");
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "AVES");
        // Picking a line fills all three fields: the code shown, its description, and the key 7103
        // that gets stored.
        EXPECT_EQ(q.FieldByName("SEQUENCIAL_LINHA").AsString(), "7103");

        // One exit from an edit: the code in the field, the edit being left, and whether the exit
        // is refused.
        struct Caso {
            const char* codigo; // null: cleared
            ui::TDBEdit* deixado;
            bool recusado;
            const char* descricao;
        };
        // The code is checked whichever of the two edits is left, so 7999 is refused from both. An
        // empty code passes, which lets the user clear it. 7001 is accepted although the customer
        // already has that line: leaving the edit checks that the line exists, and only the search
        // hides lines already taken.
        const Caso casos[] = {
            {"7999", l.dbLimiteProducao, true, ""},
            {"7999", l.dbCodigoLinha, true, ""},
            {nullptr, l.dbCodigoLinha, false, ""},
            {"7001", l.dbLimiteProducao, false, "BOVINOS"},
        };
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(c.codigo ? c.codigo : "cleared") + " left from " +
                         c.deixado->objectName().toStdString());
            if (c.codigo) q.FieldByName("CODIGO_LINHA").AsString(c.codigo);
            else q.FieldByName("CODIGO_LINHA").Clear();
            ScriptedAnswers mensagens;
            // Aborta reports whether the handler aborted, which is how a refused exit keeps the
            // user in the edit.
            EXPECT_EQ(Aborta([&] { l.dbCodigoLinhaExit(c.deixado); }), c.recusado);
            EXPECT_EQ(Mensagens(mensagens),
                      c.recusado ? std::vector<std::string>{".:: Advertência ::.|Linha não cadastrada!"}
                                 : std::vector<std::string>{});
            // Only a refused exit has a message whose icon can be read.
            if (c.recusado) {
                EXPECT_EQ(mensagens.Shown()[0].icon, ui::mtWarning);
            }
            // A refused or cleared code must also wipe the description left by the previous case
            // or by the search.
            EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), c.descricao);
            // Clearing the code has to clear the key as well; otherwise the row would still point
            // at the line chosen before.
            if (!c.codigo) {
                EXPECT_TRUE(q.FieldByName("SEQUENCIAL_LINHA").IsNull());
            }
        }
        // The pending row is cancelled before the dialog is left, so the count below still finds
        // just the line inserted at the start.
        q.Cancel();
        l.B_Sair->click();
    });
    f->B_Adiciona_linha->click();
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.linha_cliente"), "1");
}

TEST_F(Entidade2ClienteLinhas, DeletingRestrictionsAndLines)
{
    ClienteExistente();
    Exec("insert into zepra_ven.linha_cliente values (9001, 7101, 600, 5), (9002, 7102, 600, 7);"
         "insert into zepra_ven.restricao_sif_cliente values (9101, 600, 1234, 9001), (9102, 600, 99, 9001)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Cliente_Linha;
    ASSERT_EQ(q.FieldByName("SIF_BLOQUEADO").AsString(), "1234, 99");
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& l = static_cast<TF_Entidade2_ClienteLinha&>(d);
        db::TQuery& r = f->Q_RestricaoSIFCliente;
        ASSERT_EQ(r.RecordCount(), 2) << "the restrictions of that line";
        EXPECT_FALSE(l.Modifica1->isVisible());
        // The button deletes the current row, so the row is chosen explicitly: with 9101 gone,
        // 9102 must be the one left.
        ASSERT_TRUE(r.Locate("ID_RESTRICAO_SIF_CLIENTE", {rtl::Variant(9101)}));
        ScriptedAnswers dentro;
        l.b_ExcluiRestricao->click();
        EXPECT_TRUE(dentro.Shown().empty()) << "no question";
        // Checked in the form's transaction, before the dialog has been left.
        EXPECT_EQ(NaTransacao("select string_agg(id_restricao_sif_cliente::text, ',')"
                              " from zepra_ven.restricao_sif_cliente"),
                  "9102")
            << "written at once";
        l.b_ExcluiRestricao->click();
        EXPECT_TRUE(r.IsEmpty());
        l.b_ExcluiRestricao->click();
        // Three clicks were made under this recorder and it holds one message: both real deletions
        // were silent, and only the click on the empty list complained.
        EXPECT_EQ(Mensagens(dentro), std::vector<std::string>{".:: Advertência ::.|Não existe nenhum registro para ser excluído!"});
        l.B_Sair->click();
    });
    ASSERT_TRUE(q.Locate("ID_LINHA_CLIENTE", {rtl::Variant(9001)}));
    f->b_modifica_linha->click();
    // The dialog was left through B_Sair and not saved, yet the deletions stand, because they were
    // written as they were made.
    EXPECT_EQ(q.FieldByName("SIF_BLOQUEADO").AsString(), "") << "the grid reopened";

    // Drops the dialog script and the dialogs recorded so far, so the count below covers the two
    // questions alone.
    answers.Clear();
    // Answers are used up in order: the first click is told No and keeps the line, the second is
    // told Yes and deletes it.
    answers.Answer(ui::mrNo).Answer(ui::mrYes);
    ASSERT_TRUE(q.Locate("ID_LINHA_CLIENTE", {rtl::Variant(9002)}));
    f->B_Exclui_Linha->click();
    f->B_Exclui_Linha->click();
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(NaTransacao("select string_agg(id_linha_cliente::text, ',') from zepra_ven.linha_cliente"), "9001")
        << "written at once";
    // The entity edit form commits when the customer form closes.
    if (Banco().InTransaction()) Banco().Commit();
    // After the commit the other connection agrees: 9002 is gone and 9001 untouched.
    EXPECT_EQ(Scalar("select string_agg(id_linha_cliente::text, ',') from zepra_ven.linha_cliente"), "9001");
}

// Adds or changes a category in its dialog: the code typed and left, the
// default box, then "&Grava"; the messages shown and whether it closed.
struct TCategoria {
    // Texts only, without the captions, in the order they appeared.
    std::vector<std::string> mensagens;
    // True when "&Grava" accepted the row and the dialog went away; false when it refused.
    bool fechou = false;
};

// The button decides whether a row is added or the current one is changed. All the work happens in
// the callback while botao->click() is running, so the result is complete when the click returns.
TCategoria EditaCategoria(TF_Entidade2_Cliente& f, ui::TSpeedButton* botao, int categoria, bool padrao)
{
    TCategoria r;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& c = static_cast<TF_Entidade2_ClienteCateg&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Categorias do Cliente");
        db::TQuery& q = f.Q_Categoria_Pedido_Cliente;
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(categoria);
        // Called by hand, since setting the field directly never moves the focus out of the edit.
        c.dbSequencialCategExit();
        // The box is clicked only when it differs from the wanted state, so its own click handling
        // runs and a row that is already right is not toggled. Unticking a default row takes one
        // click; a new row without a default takes none.
        if (c.ckDefault->isChecked() != padrao) c.ckDefault->click();
        ScriptedAnswers dentro;
        c.B_Grava->click();
        for (const ui::ShownDialog& s : dentro.Shown()) r.mensagens.push_back(s.text);
        r.fechou = !c.isVisible();
        // A refused row would keep the dialog open and the click from returning, so it is
        // cancelled and the dialog left. The state expected is dsInsert, so a refusal is foreseen
        // only when adding.
        if (c.isVisible()) {
            EXPECT_EQ(q.State(), db::dsInsert) << "the refused row stays in the dialog";
            q.Cancel();
            c.B_Sair->click();
        }
    });
    botao->click();
    return r;
}

TEST_F(Entidade2ClienteLinhas, OneDefaultRulesOfTheCategories)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Categoria_Pedido_Cliente;
    // Lists the committed rows as code:flag in the order they were created, for example
    // "7001:1,7002:0". The column name is quoted because DEFAULT is a reserved word in SQL.
    auto guardadas = [] {
        return Scalar("select string_agg(sequencial_categoria_pedido || ':' || \"DEFAULT\", ','"
                      " order by id_categoria_pedido_cliente) from zepra_ven.categoria_pedido_cliente"
                      " where codigo_cliente = 600");
    };
    struct Caso {
        const char* passo;
        bool novo;
        int categoria;
        bool padrao;
        const char* guardado; // seen from another connection
        const char* grade;    // "Padrão" of the current row
    };
    // The cases build on each other and must run in this order: each starts from the rows the one
    // before it left. Ticking 7002 leaves the default on 7001 alone, and unticking it later
    // changes 7002 only.
    const Caso casos[] = {
        {"a first default", true, 7001, true, "7001:1", "Sim"},
        {"a second default is allowed", true, 7002, true, "7001:1,7002:1", "Sim"},
        {"a third without", true, 7004, false, "7001:1,7002:1,7004:0", ""},
        {"the second unticked", false, 7002, false, "7001:1,7002:0,7004:0", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.passo);
        // Changing works on the current row, so it has to be located first; adding needs no
        // current row.
        if (!c.novo) {
            ASSERT_TRUE(q.Locate("SEQUENCIAL_CATEGORIA_PEDIDO", {rtl::Variant(c.categoria)}));
        }
        const TCategoria r =
            EditaCategoria(*f.cliente, c.novo ? f->B_AdicionaCategoria : f->B_ModificaCategoria, c.categoria, c.padrao);
        EXPECT_TRUE(r.fechou);
        EXPECT_TRUE(r.mensagens.empty());
        EXPECT_EQ(guardadas(), c.guardado);
        // The grid must stand on the row just saved. After the third case only the new 7004 lacks
        // the default, so an empty text there can come from no other row.
        EXPECT_EQ(q.FieldByName("DESCRICAO_DEFAULT").AsString(), c.grade);
    }
    // Four saves but three rows: the last one changed a row and did not add one.
    EXPECT_EQ(q.RecordCount(), 3);
}

TEST_F(Entidade2ClienteLinhas, OnlyAnActiveCategoryIsAccepted)
{
    ClienteExistente();
    // The customer already has category 7001 as a default, so the search further down must leave
    // it out.
    Exec("insert into zepra_ven.categoria_pedido_cliente values (9001, 600, 7001, 1)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->Q_Categoria_Pedido_Cliente.FieldByName("DESCRICAO_DEFAULT").AsString(), "Sim");
    struct Caso {
        int categoria;
        const char* mensagem;
    };
    // 7003 exists but is inactive, and 7999 is not among the seeded categories; the two refusals
    // have different messages.
    const Caso casos[] = {
        {7003, "Atenção! Esta categoria está desativada!"},
        {7999, "Categoria não cadastrada!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.categoria);
        const TCategoria r = EditaCategoria(*f.cliente, f->B_AdicionaCategoria, c.categoria, false);
        EXPECT_FALSE(r.fechou);
        EXPECT_EQ(r.mensagens, std::vector<std::string>{c.mensagem});
    }
    // Neither refused row was stored; the one counted is the row inserted at the start.
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.categoria_pedido_cliente"), "1");

    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& c = static_cast<TF_Entidade2_ClienteCateg&>(d);
        db::TQuery& q = f->Q_Categoria_Pedido_Cliente;
        q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsInteger(7003);
        // Leaving the code does not abort here, unlike in the line dialog: an inactive category
        // just stays without a description, and the refusal comes on saving.
        c.dbSequencialCategExit();
        EXPECT_EQ(c.dbLbDescricao->text().toStdString(), "") << "an inactive category shows no description";
        std::string oferecidos;
        ScriptedAnswers pesquisa;
        pesquisa.Act([&](QDialog& p) {
            db::TQuery& pq = *F_PesquisaGlobal5->Query;
            oferecidos = Oferecidos(pq, "Código");
            EXPECT_TRUE(pq.Locate("Código", {rtl::Variant(7004)}));
            p.accept();
        });
        c.psqCategoria->click();
        // Of the four seeded categories, 7001 is already the customer's and 7003 is inactive,
        // which leaves these two.
        EXPECT_EQ(oferecidos, "7002;7004;") << "active and not the customer's";
        // The choice replaces the inactive code typed before, so the save that follows is
        // accepted.
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "TROCA");
        c.B_Grava->click();
    });
    f->B_AdicionaCategoria->click();
    EXPECT_EQ(Scalar("select string_agg(sequencial_categoria_pedido::text, ',' order by sequencial_categoria_pedido)"
                     " from zepra_ven.categoria_pedido_cliente"),
              "7001,7004");
}

TEST_F(Entidade2ClienteLinhas, DeletingACategory)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ScriptedAnswers answers;
    // With an empty list the button answers with the warning and asks nothing.
    f->B_ExcluiCategoria->click();
    EXPECT_EQ(Mensagens(answers),
              std::vector<std::string>{".:: Advertência ::.|Não existe nenhum registro para ser excluído!"});
    Exec("insert into zepra_ven.categoria_pedido_cliente values (9001, 600, 7001, 1), (9002, 600, 7002, 0)");
    // The rows were inserted after the form had loaded its lists, so the query must be opened
    // again to see them.
    f->AbreCategorias();
    db::TQuery& q = f->Q_Categoria_Pedido_Cliente;
    ASSERT_TRUE(q.Locate("ID_CATEGORIA_PEDIDO_CLIENTE", {rtl::Variant(9001)}));
    // Removes the earlier warning from the record, so the single dialog counted below is the
    // question.
    answers.Clear();
    answers.Answer(ui::mrYes);
    f->B_ExcluiCategoria->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    // Read from the other connection with no commit in the test: deleting a category commits by
    // itself, unlike deleting a line or a label.
    EXPECT_EQ(Scalar("select string_agg(id_categoria_pedido_cliente::text, ',') from zepra_ven.categoria_pedido_cliente"),
              "9002")
        << "committed";
}

TEST_F(Entidade2ClienteLinhas, LabelModels)
{
    ClienteExistente();
    // One row with an active layout and one with the inactive 7003, which stays in the table
    // though the list hides it.
    Exec("insert into zepra_fin.cliente_etiqueta values (9001, 600, 7001), (9002, 600, 7003)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Modelo_Etiqueta;
    EXPECT_EQ(Oferecidos(q, "ID_LAYOUT_EXP"), "7001;") << "an inactive layout's row is not listed";
    std::string oferecidos;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        db::TQuery& p = *F_PesquisaGlobal->Query;
        // The label search uses F_PesquisaGlobal, not the F_PesquisaGlobal5 of lines and
        // categories, and must open with WordSearch switched on.
        EXPECT_TRUE(F_PesquisaGlobal->WordSearch);
        oferecidos = Oferecidos(p, "Código");
        EXPECT_TRUE(p.Locate("Código", {rtl::Variant(7005)}));
        d.accept();
    });
    f->B_AdicionaEtiqueta->click();
    // 7001 is already the customer's, 7003 is inactive and 7004 has the destination 'AR', which
    // leaves 7002 and 7005.
    EXPECT_EQ(oferecidos, "7002;7005;") << "active labels the customer does not have";
    EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "CAIXA PEQUENA");
    // There is no edit dialog for labels: accepting the search stores the row. The hidden 7003 is
    // still counted here.
    EXPECT_EQ(NaTransacao("select string_agg(id_layout_exp || ':' || codigo_cliente, ',' order by id_layout_exp)"
                          " from zepra_fin.cliente_etiqueta"),
              "7001:600,7003:600,7005:600")
        << "written at once";

    answers.Clear();
    answers.Answer(ui::mrYes);
    ASSERT_TRUE(q.Locate("ID_LAYOUT_EXP", {rtl::Variant(7001)}));
    f->B_ExcluiEtiqueta->click();
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    // The entity edit form commits when the customer form closes.
    if (Banco().InTransaction()) Banco().Commit();
    // Only the chosen label is gone; the row of the inactive layout survives although the form
    // never lists it.
    EXPECT_EQ(Scalar("select string_agg(id_layout_exp::text, ',' order by id_layout_exp)"
                     " from zepra_fin.cliente_etiqueta"),
              "7003,7005");
}

TEST_F(Entidade2ClienteLinhas, ANewCustomerThatCannotBeStoredGetsNoLinesCategoriesOrLabels)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // Without ClienteExistente the form opens on a new customer, which would have to be stored
    // before anything can be attached to it.
    ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
    // No situation: the customer row is refused when it is stored.
    for (ui::TSpeedButton* b : {f->B_Adiciona_linha, f->B_AdicionaCategoria, f->B_AdicionaEtiqueta}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ScriptedAnswers answers;
        // Catches the abort of the refused store, so the loop can go on to the next button.
        Aborta([&] { b->click(); });
        // Messages about the refusal are allowed; a form dialog would mean that the button went on
        // without a stored customer.
        for (const ui::ShownDialog& s : answers.Shown())
            EXPECT_EQ(s.kind, ui::ShownDialog::Message) << "no dialog opened: " << s.form;
        // The customer stays in insert, so the user can complete the data and try again.
        EXPECT_EQ(f->qryCliente.State(), db::dsInsert);
    }
    // Counted inside the form's transaction, so a row written but not committed would show up too.
    for (const char* t : {"zepra_ven.linha_cliente", "zepra_ven.categoria_pedido_cliente", "zepra_fin.cliente_etiqueta",
                          "zepra_fin.cliente"})
        EXPECT_EQ(NaTransacao(std::string("select count(*) from ") + t), "0") << t;
}

} // namespace
