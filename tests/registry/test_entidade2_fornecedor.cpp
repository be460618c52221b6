// The supplier role form on the real server: a new supplier from the list
// to the commit, the new row's defaults, every rule of its post check, the
// PIX key rules in the three places that apply them, the reception models,
// the bank accounts and their dialog, an inactive entity and the close
// question; rows are checked from another connection.
#include "tests/registry/EntidadeTeste.h"

#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include <algorithm>
#include <cstring>

#include <gtest/gtest.h>

#include "forms/C_PesquisaGlobal2.h"
#include "registry/ChavePix.h"
#include "registry/U_Entidade2_Fornecedor.h"
#include "registry/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "registry/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "registry/U_Entidade2_Fornecedor_Grupo.h"
#include "registry/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "registry/U_Entidade2_Fornecedor_ContasBancarias.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Entity 600 starts without a supplier row; a test that needs one calls FornecedorExistente. Two
// ways of reading are kept apart: Scalar sees what has been committed, NaTransacao sees what the
// forms have written in their open transaction, and many tests compare both to show when a commit
// happens.
class Entidade2Fornecedor : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // The seed gives each lookup a good row and a bad one. Account 6001 is the parent of 6002
        // and 6003, 6003 is inactive, and 6004 repeats the number 2101 of 6002. File model 91 is
        // usable, 92 inactive and 93 not for reception; label 81 is active and 82 is not. The
        // masks are set here because tests compare them literally.
        Exec(R"SQL(
            delete from zepra_fin.conta_corrente_entidade;
            delete from zepra_fis.conta_contabil_fornecedor;
            delete from zepra_fis.conta_contabil;
            delete from zepra_fis.historico;
            delete from zepra_mat.tipo_fornecedor;
            delete from zepra_fin.banco;
            delete from zepra_ven.layout_arquivo_exp_rec;
            delete from zepra_ven.layout_etiqueta_terceiros;
            update zepra.config_zepra set mascara_cnpj = '00\.000\.000\/0000\-00;1;_',
                   mascara_cpf = '000\.000\.000\-00;1;_', conta_contabil_default_fornec = null;
            insert into zepra_fin.banco values (1, 'BANCO DO BRASIL S.A.'), (341, 'ITAÚ UNIBANCO S.A.');
            insert into zepra_mat.tipo_fornecedor values (7001, 1, 'INDÚSTRIA');
            insert into zepra_fis.historico values (8001, 10, 'COMPRA DE GADO');
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai)
            values (6001, '21', 'FORNECEDORES', 1, null), (6002, '2101', 'FORNECEDORES DE GADO', 1, 6001),
                   (6003, '2102', 'FORNECEDORES ANTIGOS', 0, 6001), (6004, '2101', 'OUTRA EMPRESA', 1, null);
            insert into zepra_fis.conta_contabil_fornecedor values (6002), (6003), (6004);
            insert into zepra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, recepcao, ativo)
            values (91, 'RECEPÇÃO', 1, 1), (92, 'PARADO', 1, 0), (93, 'SÓ EXPEDIÇÃO', 0, 1);
            insert into zepra_ven.layout_etiqueta_terceiros values (81, 'GS1-128', 1, 1), (82, 'ANTIGA', 1, 0);
        )SQL");
        Entidade(600, "AÇOUGUE SÃO JOÃO LTDA", "J", "11.222.333/0001-81");
        // An exception that reaches the handler would not fail the test by itself, so its text is
        // kept and reported in TearDown.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // The rollback comes first, so that no row lock held by a form's unfinished work is still
        // there when the next test deletes and fills the same tables.
        if (Banco().InTransaction()) Banco().Rollback();
        F_Entidade2_Fornecedor = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    // Texts of the exceptions caught while a test runs. A test that provokes one must compare it
    // and clear the vector, as the refused account save does; what is left here becomes a failure
    // in TearDown.
    std::vector<std::string> erros;

    // A supplier row of entity 600 as the registry stores it.
    static void FornecedorExistente(const std::string& colunas = "", const std::string& valores = "")
    {
        // The role row and the supplier row go together: with both present the entity already
        // counts as a supplier, and a save from the form has no role row to add.
        Tipo(600, kFornecedor);
        // The two arguments are pasted into the column list and the value list, so each must start
        // with a comma and keep the same order, for example ", sif" with ", '1234'". Strings need
        // their own SQL quotes.
        Exec("insert into zepra_mat.fornecedor (id_entidade, codigo_fornecedor, razao_social, tipo_pessoa, cgc,"
             " situacao, tipo_fornecedor, forma_lancamento, tipo_conta" + colunas +
             ") values (600, 600, 'AÇOUGUE SÃO JOÃO LTDA', 'J', '11.222.333/0001-81', 'A', 'M', 'B', 1" + valores +
             ")");
    }

    // Members are destroyed in reverse order, so the supplier form goes before the entity form it
    // works on. The arrow operator reaches the supplier form, while the entity form is reached by
    // name through detalhe.
    struct TFormularios {
        TDetalhe detalhe;
        std::unique_ptr<TF_Entidade2_Fornecedor> fornecedor;
        TF_Entidade2_Fornecedor* operator->() const { return fornecedor.get(); }
    };
    // The edit form on the entity and the supplier form created as
    // "&Detalhe" creates it (not shown).
    static TFormularios Abre(int id = 600)
    {
        // The entity form is opened first and the supplier form is created while it exists. The
        // supplier form is not shown, so a test either runs it with ShowModal or calls FormShow
        // and the handlers itself.
        TFormularios f{AbreDetalhe(id), nullptr};
        f.fornecedor.reset(ui::CreateForm<TF_Entidade2_Fornecedor>(quarion::Application()));
        return f;
    }

    // Enters text as a user would: key by key, then moving the focus to depois so that the leave
    // handler of the edit runs. With a null depois the focus stays and nothing that depends on
    // leaving happens. The window is made active first, because Qt gives keyboard focus to widgets
    // of the active window.
    static void Digita(QWidget& janela, QWidget* edit, const QString& teclas, QWidget* depois)
    {
        QApplication::setActiveWindow(&janela);
        edit->setFocus();
        // Selecting the old text makes the typed text replace it. This is done for line edits; in
        // another kind of widget the keys are added at the cursor.
        if (auto* l = qobject_cast<QLineEdit*>(edit)) l->selectAll();
        QTest::keyClicks(edit, teclas);
        if (depois) depois->setFocus();
    }

    // Goes through Scalar, so it answers for the committed state: count(*) is 0 while the supplier
    // row is still pending, and the row appears after the entity form commits.
    static std::string Fornecedor(const std::string& expressao)
    {
        return Scalar("select " + expressao + " from zepra_mat.fornecedor where id_entidade = 600");
    }
};

TEST_F(Entidade2Fornecedor, ANewSupplierFromTheListToTheCommit)
{
    // The default account is stored before the forms open, so the new supplier row can take 6002
    // from it and show that account's description.
    Exec("update zepra.config_zepra set conta_contabil_default_fornec = 6002");
    std::unique_ptr<TF_Entidade2> lista(ui::CreateForm<TF_Entidade2>(quarion::Application()));
    F_Entidade2 = lista.get();
    ScriptedAnswers answers;
    std::string id;
    // Three modal levels are nested here: the list, the entity form and the supplier form. Each
    // step is queued before the click that opens its dialog, and the code after that click runs
    // once the dialog is closed.
    answers.Act([&](QDialog&) {
        answers.Act([&](QDialog& janela) {
            TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
            // The id is taken while the new entity is still being typed. The queries that run
            // after the forms have closed depend on it, which is why it lives outside the steps.
            id = d.qryEntidade.FieldByName("ID_ENTIDADE").AsString();
            // The digits are typed without punctuation and the field's mask adds it:
            // 45723174000110 is stored as 45.723.174/0001-10, as the final query shows.
            Digita(janela, d.dbeCPF_CNPJ, "45723174000110", d.dbeRazaoSocial);
            Digita(janela, d.dbeRazaoSocial, "CURTUME CONCEIÇÃO LTDA", d.dbeCEP);
            Digita(janela, d.dbeCEP, "15015000", d.DBENUMERO);
            Digita(janela, d.DBENUMERO, "455", d.dbeBairro);
            Digita(janela, d.dbeBairro, "CENTRO", d.dbeRG_IE);
            Digita(janela, d.dbeRG_IE, "ISENTO", d.dbeObservacoes);
            d.rbFornecedor->click();
            ASSERT_TRUE(d.bbEditTipoEntidade->isEnabled()) << "the supplier form is in the module";
            answers.Act([&](QDialog& tela) {
                TF_Entidade2_Fornecedor& f = *F_Entidade2_Fornecedor;
                EXPECT_EQ(f.windowTitle().toStdString(), "Fornecedor");
                EXPECT_FALSE(f.B_Novo->isVisible());
                EXPECT_FALSE(f.B_Grava->isEnabled()) << "nothing typed yet";
                EXPECT_TRUE(f.qryFornecedor.IsEmpty());
                Digita(tela, f.DBEdit_Vendedor, "carlos", f.DBEdit_CGCMatriz);
                EXPECT_EQ(f.qryFornecedor.State(), db::dsInsert) << "typing created the row";
                EXPECT_TRUE(f.B_Grava->isEnabled());
                EXPECT_EQ(f.DBText_ContaContabil->text().toStdString(), "FORNECEDORES DE GADO");
                EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade where id_entidade = " + id), "0")
                    << "nothing is committed before the edit form's commit";
                // Leaving the bank field looks the code up, and the name from the seeded row 341
                // appears beside it.
                Digita(tela, f.DBEdit_Banco, "341", f.DBEdit_Agencia);
                EXPECT_EQ(f.DBText_Banco->text().toStdString(), "ITAÚ UNIBANCO S.A.");
                f.B_Grava->click();
                EXPECT_EQ(Scalar("select count(*) from zepra_mat.fornecedor where id_entidade = " + id), "0")
                    << "the role form commits nothing itself";
                // A form still visible after the save means the save was refused. The texts shown
                // are reported, then the row is cancelled and the form closed, because otherwise
                // its modal loop would keep the test waiting.
                if (tela.isVisible()) {
                    for (const ui::ShownDialog& s : answers.Shown()) ADD_FAILURE() << "not saved: " << s.text;
                    f.qryFornecedor.Cancel();
                    f.B_Sair->click();
                }
            });
            d.bbEditTipoEntidade->click();
            EXPECT_TRUE(d.cbFornecedor->isChecked()) << "reloaded after the supplier form";
            EXPECT_FALSE(Banco().InTransaction()) << "committed";
            d.B_Sair->click();
        });
        lista->B_Novo->click();
        lista->B_Sair->click();
    });
    ui::ShowModal(*lista);
    // The path is meant to run without a message box, so a box that came up anywhere in it fails
    // the test with its text.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.caption << " " << s.text;
    ASSERT_FALSE(id.empty());
    // The columns are joined into one string, and a null in one of them would make the whole
    // result null, so the comparison also proves they are filled. The block MA1BWU is supplier
    // type M, status A, account type 1, payment form B, quotation sending W and DIFAL calculation
    // U; the two zeros are the withholding flag and the kind of establishment.
    EXPECT_EQ(Scalar("select (codigo_fornecedor = " + id + ")::text || ' ' || razao_social || ' ' || cgc || ' ' ||"
                     " tipo_pessoa || ' ' || nome_vendedor || ' ' || codigo_banco || ' ' || codigo_conta_contabil ||"
                     " ' ' || tipo_fornecedor || situacao || tipo_conta || forma_lancamento || forma_envio_cotacao ||"
                     " forma_calculo_difal || ' ' || sujeito_retencao_iva || natureza_estabelecimento"
                     " from zepra_mat.fornecedor where id_entidade = " + id),
              "true CURTUME CONCEIÇÃO LTDA 45.723.174/0001-10 J CARLOS 341 6002 MA1BWU 00");
    // Count and highest type together prove that there is one role row and that it is the
    // supplier's.
    EXPECT_EQ(Scalar("select count(*) || ' ' || max(id_tipo_entidade) from zepra_ven.relacionamento_entidade"
                     " where id_entidade = " + id),
              "1 " + std::to_string(kFornecedor));
}

// Ctrl+Tab, Ctrl+Shift+Tab and the arrows of the focused tab strip walk
// the shown tabs only. With the mouse, a click on a tab in view leaves the
// strip where it is, and the strip's scroll arrows bring every shown tab
// into the strip's visible part, the last one too, where a click opens it.
// The hidden pages here are one in the middle and the last one.
TEST_F(Entidade2Fornecedor, HiddenTabsAreOutOfReachOfTheKeysAndShownOnesOfTheMouse)
{
    FornecedorExistente();
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        QApplication::setActiveWindow(&tela);
        QTabWidget& paginas = *f->PageControl1;
        QTabBar* barra = paginas.tabBar();
        ASSERT_FALSE(paginas.isTabVisible(paginas.indexOf(f->tsArmazem))) << "not an agricultural company";
        ASSERT_FALSE(paginas.isTabVisible(paginas.indexOf(f->tabNotificacoes))) << "no notifications";
        int mostradas = 0;
        // isTabVisible gives a bool, which adds 0 or 1, so the sum is the number of shown tabs
        // that the mouse part below must reach.
        for (int i = 0; i < paginas.count(); ++i) mostradas += paginas.isTabVisible(i);
        ASSERT_GE(mostradas, 9);
        // Ctrl+Shift+Tab is sent as Key_Backtab with both modifiers, the form in which Qt delivers
        // Shift+Tab. The Ctrl combinations go to the tab widget, the plain arrows to the strip.
        const struct {
            const char* nome;
            QWidget* alvo;
            Qt::Key tecla;
            Qt::KeyboardModifiers modificadores;
        } teclas[] = {{"Ctrl+Tab", &paginas, Qt::Key_Tab, Qt::ControlModifier},
                      {"Ctrl+Shift+Tab", &paginas, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
                      {"the strip's right arrow", barra, Qt::Key_Right, Qt::NoModifier},
                      {"the strip's left arrow", barra, Qt::Key_Left, Qt::NoModifier}};
        for (const auto& t : teclas) {
            SCOPED_TRACE(t.nome);
            paginas.setCurrentIndex(0);
            if (t.alvo == barra) barra->setFocus();
            // Twice as many presses as there are pages are enough to go through the whole row and
            // past its end, so both the hidden page in the middle and the hidden last one come up
            // as possible stops.
            for (int k = 0; k < 2 * paginas.count(); ++k) {
                QTest::keyClick(t.alvo, t.tecla, t.modificadores);
                EXPECT_TRUE(paginas.isTabVisible(paginas.currentIndex()))
                    << paginas.tabText(paginas.currentIndex()).toStdString();
                EXPECT_NE(paginas.currentWidget(), f->tsArmazem);
                EXPECT_NE(paginas.currentWidget(), f->tabNotificacoes);
            }
        }

        // The strip's part the clerk sees: up to its scroll arrows, if shown.
        const auto vista = [&] {
            // Starts from the full width and shrinks to the left edge of the leftmost visible
            // scroll button. Without buttons the whole strip counts as visible.
            int fim = barra->width();
            for (QToolButton* seta : barra->findChildren<QToolButton*>())
                if (seta->isVisible()) fim = std::min(fim, seta->x());
            return fim;
        };
        // QRect::right() is left + width - 1, the last pixel inside the tab, so a strict
        // comparison is right: a tab at 90 with width 10 has right() 99 and still fits in a view
        // of 100.
        const auto emVista = [&](int i) {
            const QRect r = barra->tabRect(i);
            return r.left() >= 0 && r.right() < vista();
        };
        const auto clica = [&](int i) {
            QTest::mouseClick(barra, Qt::LeftButton, Qt::NoModifier, barra->tabRect(i).center());
        };
        paginas.setCurrentIndex(0);
        // The rest of the test needs a strip too narrow for its tabs. If they all fitted, there
        // would be no arrows and the loop below would prove nothing, so the test stops here.
        ASSERT_LT(vista(), barra->width()) << "the tabs fit: the strip has no arrows to test";
        const int fiscal = paginas.indexOf(f->TabFiscal);
        ASSERT_TRUE(emVista(fiscal));
        clica(fiscal);
        EXPECT_EQ(paginas.currentIndex(), fiscal);
        // The first tab still at position 0 shows that the click selected the page without
        // scrolling the strip.
        EXPECT_EQ(barra->tabRect(0).left(), 0) << "the strip moved on a click on a tab in view";
        // Every shown tab, scrolling with the strip's arrows until it is in view.
        int clicadas = 0;
        for (int i = 0; i < paginas.count(); ++i) {
            if (!paginas.isTabVisible(i)) continue;
            const std::string nome = paginas.tabText(i).toStdString();
            // The number of arrow clicks is limited by the page count, so a strip that does not
            // move ends the loop instead of hanging the test.
            for (int passo = 0; passo < paginas.count() && !emVista(i); ++passo) {
                // A tab whose left edge is negative lies before the visible part and needs the
                // left arrow; otherwise it lies beyond the end and needs the right one.
                const Qt::ArrowType lado = barra->tabRect(i).left() < 0 ? Qt::LeftArrow : Qt::RightArrow;
                QToolButton* seta = nullptr;
                // An arrow at the end of its range is disabled and is not picked, so seta stays
                // null and the scrolling for this tab stops.
                for (QToolButton* b : barra->findChildren<QToolButton*>())
                    if (b->isVisible() && b->isEnabled() && b->arrowType() == lado) seta = b;
                if (!seta) break;
                QTest::mouseClick(seta, Qt::LeftButton);
            }
            // The failure is recorded and the loop goes on, so one run names each tab that cannot
            // be reached.
            if (!emVista(i)) {
                ADD_FAILURE() << "the arrows do not bring \"" << nome << "\" into view";
                continue;
            }
            clica(i);
            EXPECT_EQ(paginas.currentIndex(), i) << nome;
            clicadas += paginas.currentIndex() == i;
        }
        EXPECT_EQ(clicadas, mostradas);
        f->B_Sair->click();
    });
    ui::ShowModal(*f.fornecedor);
}

TEST_F(Entidade2Fornecedor, TheDefaultsOfANewSupplier)
{
    // The withholding flag and the account are the two defaults that depend on the configuration.
    // The first case relies on the null default account from SetUp; the second sets the country
    // and the account, and expects the account's number 2101, not its id 6002.
    struct Caso {
        const char* nome;
        const char* sql;
        const char* iva;
        const char* conta;
    } casos[] = {
        {"home country, no default account", "update zepra.config_zepra set codigo_pais_empresa = 55", "0", ""},
        {"Paraguay, a default account",
         "update zepra.config_zepra set codigo_pais_empresa = 5860, conta_contabil_default_fornec = 6002", "1", "2101"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(c.sql);
        TFormularios f = Abre();
        // The form is not shown in this test, so its show handler is called by hand before the row
        // is started.
        f->FormShow(f.fornecedor.get());
        // There is no supplier row yet, so asking the data source to edit starts an insert, as the
        // state checked below confirms. The defaults are read from that unsaved row.
        f->dsFornecedor->Edit();
        db::TQuery& q = f->qryFornecedor;
        ASSERT_EQ(q.State(), db::dsInsert);
        const std::pair<const char*, const char*> esperados[] = {
            {"TIPO_FORNECEDOR", "M"}, {"SITUACAO", "A"}, {"TIPO_CONTA", "1"}, {"BALANCO_ATUAL", "B"},
            {"BALANCO_ULTIMO", "B"}, {"BALANCO_PENULTIMO", "B"}, {"PRECO_JUSTO", "0"}, {"ATENDIMENTO", "0"},
            {"FORMA_ENVIO_COTACAO", "W"}, {"FORMA_CALCULO_DIFAL", "U"}, {"SUJEITO_RETENCAO_IVA", c.iva},
            {"SUJEITO_PRAZO_FIXO_VECTO", "0"}, {"PREVIDENCIA_SOBRE_RECEITA_BRU", "0"}, {"FORMA_LANCAMENTO", "B"},
            {"LIMINAR_EXCLUIR_ICMS_BASE_PIS", "0"}, {"NATUREZA_ESTABELECIMENTO", "0"}, {"CONTA", c.conta}};
        for (const auto& [campo, valor] : esperados) EXPECT_EQ(q.FieldByName(campo).AsString(), valor) << campo;
        EXPECT_TRUE(q.FieldByName("CODIGO_FORNECEDOR").IsNull()) << "set when the row is stored";
        // The mask of CGC_MATRIZ is the text stored in the configuration by SetUp; the other two
        // are compared with fixed masks.
        const std::pair<const char*, const char*> mascaras[] = {
            {"CGC_MATRIZ", "00\\.000\\.000\\/0000\\-00;1;_"},
            {"NUMERO_INSCRICAO_INSS", "999.99999.99-9;0;_"},
            {"CBO", "9999-99;0;_"}};
        for (const auto& [campo, mascara] : mascaras) EXPECT_EQ(q.FieldByName(campo).EditMask, mascara) << campo;
        // Ends the transaction of this case, so the next one opens its forms without leftovers.
        Banco().Rollback();
    }
}

TEST_F(Entidade2Fornecedor, EverySaveCopiesTheEntityAndTheKindRowIsAddedOnce)
{
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ScriptedAnswers answers;
    f->dsFornecedor->Edit();
    // A supplier field is changed so the first save has a new row to write; this save also creates
    // the role row counted below.
    f->qryFornecedor.FieldByName("NOME_VENDEDOR").AsString("ANA");
    ASSERT_TRUE(f->GravaFornecedor());
    EXPECT_EQ(f->qryFornecedor.State(), db::dsBrowse);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 600"), "1");
    // The entity changed meanwhile; a supplier field alone changes here.
    f.detalhe->qryEntidade.Edit();
    // The change stays in the entity form's dataset and is not saved there. The supplier's save
    // has to read the entity's current fields, not a copy made when the form opened.
    f.detalhe->qryEntidade.FieldByName("NOME").AsString("AÇOUGUE SÃO JOÃO EIRELI");
    f.detalhe->qryEntidade.FieldByName("FONE").AsString("(17) 3000-0000");
    f->dsFornecedor->Edit();
    f->qryFornecedor.FieldByName("NOME_VENDEDOR").AsString("BIA");
    ASSERT_TRUE(f->GravaFornecedor());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 600"), "1")
        << "none on the second save";
    // Name and phone come from the entity edits made above, the salesman from the supplier form,
    // and postcode and state from the entity's address. The supplier code is the entity's id, 600.
    EXPECT_EQ(NaTransacao("select codigo_fornecedor || ' ' || razao_social || ' ' || fone || ' ' || nome_vendedor ||"
                          " ' ' || cep || ' ' || uf from zepra_mat.fornecedor where id_entidade = 600"),
              "600 AÇOUGUE SÃO JOÃO EIRELI (17) 3000-0000 BIA 15015-000 SP");
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.fornecedor"), "0") << "nothing visible outside";
}

// One failing row per rule of the post check: its message first, its page,
// its focus; nothing is written.
struct CasoCadeia {
    const char* nome;
    // The values are set in this order on a row that already has its defaults, so a case lists
    // just what it needs on top of them to get past the earlier rules.
    std::vector<std::pair<const char*, rtl::Variant>> campos;
    const char* mensagem;
    const char* aba;
    const char* foco; // empty: the field cannot take the focus there
    const char* tipo = ""; // typed into the type code
};

// The cases follow the idea that one rule fails while those before it pass. The digit case, for
// instance, fills bank 1, branch 0353 and account 11 so that the digit is the first thing lacking.
// Account 21 is a parent and gets the same message as an unknown number. The short phone has 13
// characters, one fewer than the 14 of +5517991234567.
const CasoCadeia kCadeia[] = {
    {"file model for mode 0", {{"FORMA_RECEPCAO_PROD_MAT", "0"}},
     "Campo Modelo Arquivo é obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção Produtos/Materiais "
     "\"Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo\"!",
     "tbsRecebimento", "DBEdit_ModeloArquivo"},
    {"label model for mode 1", {{"FORMA_RECEPCAO_PROD_MAT", "1"}, {"ID_LAYOUT_ARQUIVO_EXP_REC", 91}},
     "Campo Modelo Etiqueta obrigatório preenchimento!\r\nFoi selecionada a Forma Recepção Produtos/Materiais "
     "\"Recepcionar pela Etiqueta do Fornecedor usando dados do codbar\"!",
     "tbsRecebimento", "DBEdit_ModeloEtiqueta"},
    {"account missing", {{"CONTA", "9999"}}, "Conta Contábil não cadastrada!", "tsInformacoes", ""},
    {"account inactive", {{"CONTA", "2102"}}, "Conta Contábil informada está desativada!", "tsInformacoes", ""},
    {"account not a leaf", {{"CONTA", "21"}}, "Conta Contábil não cadastrada!", "tsInformacoes", ""},
    {"supplier type", {}, "Tipo Fornecedor Inválido !", "tsInformacoes", "DBEdit_Tipo", "77"},
    {"organ with an inspection number", {{"TIPO_FORNECEDOR", "P"}, {"SIF", "1234"}},
     "Atenção! Órgão Sanitário deve ser informado! Por favor, verifique!!", "tbsRecebimento", "cbOrgaoSanitario"},
    {"bank for a deposit", {{"FORMA_LANCAMENTO", "D"}},
     "Atenção! É obrigatório informar o Banco! Por favor, verifique!!", "tsInformacoes", "DBEdit_Banco"},
    {"digit for a deposit",
     {{"FORMA_LANCAMENTO", "D"}, {"CODIGO_BANCO", 1}, {"CODIGO_AGENCIA", "0353"}, {"CONTA_CORRENTE_FORNECEDOR", "11"}},
     "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!", "tsInformacoes",
     "DBEdit_DigitoConta"},
    {"branch for key '05' under a bank slip", {{"FORMA_LANCAMENTO", "B"}, {"TIPO_CHAVE", "05"}, {"CODIGO_BANCO", 1}},
     "Atenção! É obrigatório informar a Agência! Por favor, verifique!!", "tsInformacoes", "DBEdit_Agencia"},
    {"PIX without a key type", {{"FORMA_LANCAMENTO", "P"}},
     "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!!", "tsInformacoes", "rgTipoChave"},
    {"PIX without a key", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "04"}},
     "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!!", "tsInformacoes", "MemoChavePix"},
    {"PIX phone too short", {{"FORMA_LANCAMENTO", "P"}, {"TIPO_CHAVE", "01"}, {"CHAVE_PIX", "+551799123456"}},
     "Padrão tipo chave Telefone está incorreto! Por favor, verifique!", "tsInformacoes", "MemoChavePix"},
};

TEST_F(Entidade2Fornecedor, ThePostCheckAsATable)
{
    for (const CasoCadeia& c : kCadeia) {
        SCOPED_TRACE(c.nome);
        // Each case gets new forms, so a page or focus left by the previous rule cannot satisfy
        // the checks of the next.
        TFormularios f = Abre();
        ScriptedAnswers answers;
        bool abortou = false;
        answers.Act([&](QDialog&) {
            f->dsFornecedor->Edit();
            for (const auto& [campo, valor] : c.campos) f->qryFornecedor.FieldByName(campo).AsVariant(valor);
            // The type code is typed into the edit, not set on a field. Most cases leave it empty;
            // 77 matches no type, because the seed has just code 1.
            f->DBEdit_Tipo->setText(c.tipo);
            // The fields were set from code, not by clicks, so the two methods are called to bring
            // the enabled controls in line with them. A disabled control could not take the focus
            // that the failing rule gives it.
            f->HabilitaInspecao();
            f->HabilitaDadosBancarios();
            abortou = Aborta([&] { f->GravaFornecedor(); });
            EXPECT_EQ(f->PageControl1->currentWidget()->objectName().toStdString(), c.aba);
            if (*c.foco) {
                // A radio group hands its focus to one of its buttons.
                QWidget* foco = QApplication::focusWidget();
                // The focused radio button has no object name, so its parent, the named group, is
                // compared instead. This is what lets rgTipoChave appear as the expected focus.
                if (foco && foco->objectName().isEmpty()) foco = foco->parentWidget();
                EXPECT_EQ(foco ? foco->objectName().toStdString() : "", c.foco);
            }
            EXPECT_TRUE(f->Editando()) << "the row stays in edit";
            // Cancelling the row first lets the form close without asking whether to save.
            f->qryFornecedor.Cancel();
            f->B_Sair->click();
        });
        ui::ShowModal(*f.fornecedor);
        EXPECT_TRUE(abortou);
        // The first entry of Shown is the supplier form itself, so the message of the first failed
        // rule is the second entry.
        ASSERT_GE(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, c.mensagem);
        // Read inside the forms' own transaction: a row written and merely not committed would be
        // counted too, so 0 means that no insert was sent before the check failed.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_mat.fornecedor"), "0") << "nothing written";
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade"), "0");
        Banco().Rollback();
    }
}

TEST_F(Entidade2Fornecedor, TheChainsStepsAndTheAccountLookupAcrossCompanies)
{
    Exec("insert into zepra_ven.layout_arquivo_exp_rec (id_layout_arquivo_exp_rec, descricao, recepcao, ativo)"
         " values (94, 'X', 1, 1)");
    TFormularios f = Abre();
    ScriptedAnswers answers;
    f->dsFornecedor->Edit();
    db::TQuery& q = f->qryFornecedor;
    // The number 2101 belongs to accounts 6002 and 6004. The save resolves it to the lower id,
    // which the query below reads as 6002.
    q.FieldByName("CONTA").AsString("2101");
    // The codes typed by the user are turned into ids on saving: history code 10 becomes 8001 and
    // supplier type code 1 becomes 7001.
    q.FieldByName("CODIGO_HISTORICO").AsInteger(10);
    q.FieldByName("ORGAO_SANITARIO").AsString("SIE");
    f->DBEdit_Tipo->setText("1");
    ASSERT_TRUE(f->GravaFornecedor());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(NaTransacao("select codigo_conta_contabil || ' ' || id_historico || ' ' || id_tipo_fornecedor || ' ' ||"
                          " coalesce(orgao_sanitario, '<null>') from zepra_mat.fornecedor where id_entidade = 600"),
              "6002 8001 7001 <null>")
        << "the lowest id of every chart's account 2101; an organ without an inspection number is cleared";
}

TEST_F(Entidade2Fornecedor, TheOrganShownForARawMaterialSupplierIsStoredOnTheNextSave)
{
    // The row has an inspection number but no inspection organ. Together with type P this makes
    // the form show SIF as the organ, although the column is still null in the table.
    FornecedorExistente(", sif", ", '1234'");
    Exec("update zepra_mat.fornecedor set tipo_fornecedor = 'P' where id_entidade = 600");
    TFormularios f = Abre();
    EXPECT_EQ(f->qryFornecedor.FieldByName("ORGAO_SANITARIO").AsString(), "SIF");
    ScriptedAnswers answers;
    // No field is changed between Edit and the save. The organ that reaches the table is therefore
    // the one the form filled in when it opened the row.
    f->dsFornecedor->Edit();
    ASSERT_TRUE(f->GravaFornecedor());
    EXPECT_EQ(NaTransacao("select orgao_sanitario from zepra_mat.fornecedor where id_entidade = 600"), "SIF");
}

// The PIX key's typing and its leave check, on the supplier row's key box
// and on the account dialog's.
struct CasoTecla {
    const char* tipo;
    const char* teclas;
    const char* texto;
};
// With type 01 the first digit brings the prefix +55 and letters are dropped, so 6a5 gives +5565.
// The 14 character limit counts the prefix, which leaves room for 11 typed digits. Type 03 takes
// digits up to 14, while types 02 and 04 keep what is typed.
const CasoTecla kTeclas[] = {
    {"01", "659", "+55659"},   {"01", "6a5", "+5565"},  {"03", "12a3", "123"},
    {"02", "a@b.c", "a@b.c"},  {"04", "abc-1", "abc-1"},
    {"01", "17991234567890123", "+5517991234567"}, // 14 characters at most
    {"03", "123456789012345", "12345678901234"},
};
struct CasoSaida {
    const char* tipo;
    const char* chave;
    const char* mensagem; // "": passes
};
// For type 03 the leave check accepts 11 or 14 digits, a CPF or a CNPJ, and refuses 12. For type
// 02 a text without @ is refused, but a blank one passes, so an empty key does not trap the user
// in the box.
const CasoSaida kSaidas[] = {
    {"03", "12345678901", ""},
    {"03", "123456789012", "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"},
    {"03", "12345678901234", ""},
    {"02", "financeiro.estrela.com.br", "Padrão tipo chave E-mail está incorreto! Por favor, verifique!"},
    {"02", "financeiro@estrela.com.br", ""},
    {"02", "  ", ""},
    {"01", "+551799123456", ""}, // a short phone is refused only when saved
};

// Runs passo with the supplier form shown and, with naConta, inside the
// account dialog opened for a new PIX account.
template <class F>
void ComChave(TF_Entidade2_Fornecedor& f, bool naConta, const char* tipo, F&& passo)
{
    // The step runs while the windows are really shown, which focus and key events need.
    // Afterwards the row is cancelled before the window closes, so the close question does not
    // come up and the modal loops can end.
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        if (!naConta) {
            f.dsFornecedor->Edit();
            f.qryFornecedor.FieldByName("FORMA_LANCAMENTO").AsString("P");
            f.qryFornecedor.FieldByName("TIPO_CHAVE").AsString(tipo);
            // The payment form and key type were set on the fields, so the controls are updated by
            // hand. Without this the key box could still be disabled and ignore the typing.
            f.HabilitaDadosBancarios();
            passo(static_cast<QWidget&>(f), *f.MemoChavePix, answers);
            f.qryFornecedor.Cancel();
            f.B_Sair->click();
            return;
        }
        // ExecutaContaBancaria hands the dialog to the callback. The step is queued before
        // NovoRegistro, which does not return until the dialog it shows has closed.
        f.ExecutaContaBancaria([&](TF_Entidade2_Fornecedor_ContasBancarias& d) {
            answers.Act([&](QDialog&) {
                // Account type 3 is PIX. HabilitaCamposConta then applies it to the dialog's
                // controls, as HabilitaDadosBancarios does on the supplier form.
                f.Q_ContaCorrenteEntidade.FieldByName("TIPO_CONTA").AsInteger(3);
                f.Q_ContaCorrenteEntidade.FieldByName("TIPO_CHAVE").AsString(tipo);
                d.HabilitaCamposConta();
                passo(static_cast<QWidget&>(d), *d.MemoChavePix, answers);
                f.Q_ContaCorrenteEntidade.Cancel();
                d.close();
            });
            d.NovoRegistro(f.Q_ContaCorrenteEntidade);
        });
        f.B_Sair->click();
    });
    ui::ShowModal(f);
}

TEST_F(Entidade2Fornecedor, PixKeyTypingAndLeavingInBothKeyBoxes)
{
    FornecedorExistente();
    for (bool naConta : {false, true}) {
        for (const CasoTecla& c : kTeclas) {
            SCOPED_TRACE(std::string(naConta ? "account " : "supplier ") + c.tipo + " " + c.teclas);
            TFormularios f = Abre();
            ComChave(*f.fornecedor, naConta, c.tipo, [&](QWidget& janela, ui::TDBMemo& memo, ScriptedAnswers&) {
                QApplication::setActiveWindow(&janela);
                memo.setFocus();
                // keyClicks sends one key at a time, so the box's filter sees each character and
                // the expected text is what is left after it.
                QTest::keyClicks(&memo, c.teclas);
                EXPECT_EQ(memo.Text(), c.texto);
            });
            Banco().Rollback();
        }
        for (const CasoSaida& c : kSaidas) {
            SCOPED_TRACE(std::string(naConta ? "account " : "supplier ") + c.tipo + " " + c.chave);
            TFormularios f = Abre();
            ComChave(*f.fornecedor, naConta, c.tipo, [&](QWidget& janela, ui::TDBMemo& memo, ScriptedAnswers& a) {
                // The key is set as a whole and does not pass through the key filter. That is how
                // a text of a wrong length or shape gets to the leave check.
                memo.SetText(c.chave);
                // The windows are already in the list of shown dialogs, so messages are counted
                // from here: one more for a refused key, none for an accepted one.
                const std::size_t antes = a.Shown().size();
                const bool abortou = Aborta([&] {
                    // The handler is called directly, inside Aborta, so that an abort comes back
                    // as a result of the test and is not caught by the event loop.
                    if (naConta) static_cast<TF_Entidade2_Fornecedor_ContasBancarias&>(janela).MemoChavePixExit(&memo);
                    else static_cast<TF_Entidade2_Fornecedor&>(janela).MemoChavePixExit(&memo);
                });
                EXPECT_EQ(abortou, *c.mensagem != 0);
                if (*c.mensagem) {
                    ASSERT_EQ(a.Shown().size(), antes + 1);
                    EXPECT_EQ(a.Shown().back().text, c.mensagem);
                } else {
                    EXPECT_EQ(a.Shown().size(), antes);
                }
            });
            Banco().Rollback();
        }
    }
}

// The save-time PIX rules on the row (the chain) and on an account's post.
TEST_F(Entidade2Fornecedor, PixKeySaveRulesOnTheRowAndTheAccount)
{
    // The same key goes through both save checks. Type 03 needs 11 or 14 digits, so 10 are
    // refused. The phone with 13 characters, which the leave check lets pass, is refused here, and
    // the one with 14 is accepted. Type 04 has to be filled but has no pattern.
    struct Caso {
        const char* tipo;
        const char* chave;
        const char* mensagem; // without the row's second "!"; "": passes
    } casos[] = {
        {"", "x", "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique!"},
        {"04", "", "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique!"},
        {"02", "financeiro", "Padrão tipo chave E-mail está incorreto! Por favor, verifique!"},
        {"03", "1234567890", "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"},
        {"03", "11222333000181", ""},
        {"01", "+551799123456", "Padrão tipo chave Telefone está incorreto! Por favor, verifique!"},
        {"01", "+5517991234567", ""},
        {"04", "5f0e0c2a-1d4b", ""},
    };
    FornecedorExistente();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.chave);
        TFormularios f = Abre();
        ScriptedAnswers answers;
        f->dsFornecedor->Edit();
        f->qryFornecedor.FieldByName("FORMA_LANCAMENTO").AsString("P");
        f->qryFornecedor.FieldByName("TIPO_CHAVE").AsString(c.tipo);
        f->qryFornecedor.FieldByName("CHAVE_PIX").AsString(c.chave);
        std::optional<TFalhaFornecedor> linha;
        // Only the rule named "chave pix" is run. The others in the chain would fail first on this
        // incomplete row and hide its answer.
        for (const TRegraFornecedor& r : CadeiaGravacaoFornecedor())
            if (std::string(r.nome) == "chave pix") linha = r.verifica(*f.fornecedor);
        // The row's messages for a missing value end in "!!" and the account's in "!", while the
        // pattern messages are the same for both. The table holds the account's wording, and the
        // second mark is added for the row.
        std::string esperado = c.mensagem;
        if (esperado.find("obrigatório") != std::string::npos) esperado += "!";
        EXPECT_EQ(linha ? linha->falha.mensagem : "", esperado) << "the supplier row";

        // The account's row is appended on the supplier form's own dataset, without the dialog,
        // because the check reads it from there.
        db::TQuery& contas = f->Q_ContaCorrenteEntidade;
        contas.Append();
        contas.FieldByName("TIPO_CONTA").AsInteger(3);
        contas.FieldByName("TIPO_CHAVE").AsString(c.tipo);
        contas.FieldByName("CHAVE_PIX").AsString(c.chave);
        // A bank code is set beside the PIX key to see it removed. The check does more than
        // report: when it finds no error, it also cleans the columns this kind of account does not
        // use.
        contas.FieldByName("CODIGO_BANCO").AsInteger(1);
        std::optional<TFalhaConta> conta = VerificaContaCorrente(*f.fornecedor);
        EXPECT_EQ(conta ? conta->mensagem : "", c.mensagem) << "the account";
        if (!conta) {
            EXPECT_TRUE(contas.FieldByName("CODIGO_BANCO").IsNull()) << "a PIX key clears the bank columns";
        }
        contas.Cancel();
        Banco().Rollback();
    }
}

// Modes 1 and 4 keep the label model, mode 0 keeps the file model, and modes 2, 3 and no mode keep
// neither. The rules here decide which model the save check may then ask for.
TEST_F(Entidade2Fornecedor, ReceptionModesClearTheModelsTheyDoNotUse)
{
    struct Caso {
        const char* modo;
        bool arquivo, etiqueta; // kept
    } casos[] = {{"", false, false}, {"0", true, false}, {"1", false, true},
                 {"2", false, false}, {"3", false, false}, {"4", false, true}};
    // Both models are stored, a state no single mode keeps, so each case has something to clear.
    // Each pass rolls back and opens new forms on the same stored row.
    FornecedorExistente(", id_layout_arquivo_exp_rec, id_layout_etiqueta_terceiros", ", 91, 81");
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string("mode '") + c.modo + "'");
        TFormularios f = Abre();
        db::TQuery& q = f->qryFornecedor;
        EXPECT_EQ(q.FieldByName("DESCRICAO_MODELO_ARQUIVO").AsString(), "RECEPÇÃO");
        f->dsFornecedor->Edit();
        q.FieldByName("FORMA_RECEPCAO_PROD_MAT").AsString(c.modo);
        f->AjustaModelosRecepcao();
        // The id and its description are checked as a pair, because a description left behind
        // would show a model that is no longer on the row.
        EXPECT_EQ(!q.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC").IsNull(), c.arquivo);
        EXPECT_EQ(!q.FieldByName("DESCRICAO_MODELO_ARQUIVO").IsNull(), c.arquivo);
        EXPECT_EQ(!q.FieldByName("ID_LAYOUT_ETIQUETA_TERCEIROS").IsNull(), c.etiqueta);
        EXPECT_EQ(!q.FieldByName("DESCRICAO_MODELO_ETIQUETA").IsNull(), c.etiqueta);
        Banco().Rollback();
    }
}

TEST_F(Entidade2Fornecedor, TheModelFieldsRefuseMissingInactiveOrForeignModels)
{
    // Ids 91 to 93 and 81 to 82 are the seeded models, and 99 exists in neither table. The file
    // model has one more rule than the label: it must be meant for reception, which 93 is not.
    struct Caso {
        bool etiqueta;
        int modelo;
        const char* mensagem; // "": accepted with its description
        const char* descricao;
    } casos[] = {
        {false, 91, "", "RECEPÇÃO"},
        {false, 99, "O Modelo Arquivo escolhido não existe ou ainda não foi cadastrado!", ""},
        {false, 92,
         "O Modelo Arquivo escolhido não está Ativo! Por favor, verifique o Cadastro de Layout Arquivo "
         "Expedição/Recepção!", ""},
        {false, 93,
         "O Modelo Arquivo escolhido não é do Tipo \"Recepção\"! Por favor, verifique o Cadastro de Layout Arquivo "
         "Expedição/Recepção!", ""},
        {true, 81, "", "GS1-128"},
        {true, 99, "Modelo Etiqueta escolhido não existe ou ainda não foi cadastrado no Layout Etiqueta Terceiros!", ""},
        {true, 82,
         "Modelo Etiqueta escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout Etiqueta Terceiros!",
         ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.modelo);
        TFormularios f = Abre();
        ScriptedAnswers answers;
        db::TQuery& q = f->qryFornecedor;
        f->dsFornecedor->Edit();
        const char* id = c.etiqueta ? "ID_LAYOUT_ETIQUETA_TERCEIROS" : "ID_LAYOUT_ARQUIVO_EXP_REC";
        const char* descricao = c.etiqueta ? "DESCRICAO_MODELO_ETIQUETA" : "DESCRICAO_MODELO_ARQUIVO";
        // The id is set on the field without its lookup, then the leave handler is called, so what
        // happens to the description and the code comes from the handler alone.
        q.FieldByName(id).AsInteger(c.modelo);
        const bool abortou = Aborta([&] {
            if (c.etiqueta) f->DBEdit_ModeloEtiquetaExit(f->DBEdit_ModeloEtiqueta);
            else f->DBEdit_ModeloArquivoExit(f->DBEdit_ModeloArquivo);
        });
        EXPECT_EQ(abortou, *c.mensagem != 0);
        if (*c.mensagem) {
            // The supplier form is not shown in this test, so the message is the one entry in the
            // list.
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_TRUE(q.FieldByName(id).IsNull()) << "the code is emptied";
        }
        EXPECT_EQ(q.FieldByName(descricao).AsString(), c.descricao);
        Banco().Rollback();
    }
}

// The bank fields are open for the first two payment methods and closed for the third, PIX, unless
// the key type is the fifth item, which works with bank data. In that case both groups of controls
// are enabled at once.
TEST_F(Entidade2Fornecedor, TheBankFieldsFollowThePaymentMethodAndKeyType)
{
    struct Caso {
        int forma, chave; // item indexes; -1 none
        bool banco, tipoChave;
    } casos[] = {{0, -1, true, false}, {1, -1, true, false}, {2, -1, false, true}, {2, 0, false, true},
                 {2, 4, true, true}};
    FornecedorExistente();
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::to_string(c.forma) + "/" + std::to_string(c.chave));
            // The radio groups are set from code and the enabling method is called by hand, so
            // each case shows the result of its own pair of choices.
            f->rgFormaLancamento->SetItemIndex(c.forma);
            f->rgTipoChave->SetItemIndex(c.chave);
            f->HabilitaDadosBancarios();
            // The widgets have different types, and a braced list needs one, hence the casts to
            // QWidget.
            for (QWidget* w : {static_cast<QWidget*>(f->DBEdit_Banco), static_cast<QWidget*>(f->b_Banco),
                               static_cast<QWidget*>(f->DBEdit_DigitoConta)})
                EXPECT_EQ(w->isEnabled(), c.banco) << w->objectName().toStdString();
            EXPECT_EQ(f->rgTipoChave->isEnabled(), c.tipoChave);
        }
        // Deposit after PIX clears the key type.
        f->dsFornecedor->Edit();
        f->qryFornecedor.FieldByName("TIPO_CHAVE").AsString("03");
        f->qryFornecedor.FieldByName("FORMA_LANCAMENTO").AsString("D");
        // The click handler is called on a row that was just switched from PIX with a CPF/CNPJ key
        // to deposit. It must both drop the key type and reopen the bank fields.
        f->rgFormaLancamentoClick(f->rgFormaLancamento);
        EXPECT_TRUE(f->qryFornecedor.FieldByName("TIPO_CHAVE").IsNull());
        EXPECT_TRUE(f->DBEdit_Banco->isEnabled());
        // "Material" takes the inspection number away.
        f->rgTipoFornecedor->SetItemIndex(1);
        // The inspection controls follow the supplier type: item 1 opens them and item 0 closes
        // them, for the number and for the organ.
        f->HabilitaInspecao();
        EXPECT_TRUE(f->DBEdit_SIF->isEnabled());
        f->rgTipoFornecedor->SetItemIndex(0);
        f->HabilitaInspecao();
        EXPECT_FALSE(f->DBEdit_SIF->isEnabled());
        EXPECT_FALSE(f->cbOrgaoSanitario->isEnabled());
        f->qryFornecedor.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f.fornecedor);
}

TEST_F(Entidade2Fornecedor, AnInactiveEntityShowsItsSupplierReadOnly)
{
    FornecedorExistente();
    // The entity is made inactive before the forms are created, since they read its state when
    // they open.
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 600");
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(f->B_Sair->isEnabled());
        EXPECT_FALSE(f->B_Grava->isEnabled());
        // Buttons, groups and the grid are checked for being disabled, text fields for being
        // read-only. The close button has to stay usable, or the form could not be left.
        for (QWidget* w : {static_cast<QWidget*>(f->btnAdicionaConta), static_cast<QWidget*>(f->b_Banco),
                           static_cast<QWidget*>(f->rgFormaLancamento), static_cast<QWidget*>(f->cbRetencaoIVA),
                           static_cast<QWidget*>(f->dbgContas)})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        for (ui::TDBEdit* e : {f->DBEdit_Vendedor, f->DBEdit_Banco, f->DBEdit_ContaContabil})
            EXPECT_TRUE(e->isReadOnly()) << e->objectName().toStdString();
        f->B_Sair->click();
    });
    ui::ShowModal(*f.fornecedor);
    // The single entry is the supplier form itself, so no message or question was shown on
    // closing.
    EXPECT_EQ(answers.Shown().size(), 1u) << "no question: nothing changed";
}

TEST_F(Entidade2Fornecedor, TheCloseQuestionsAnswers)
{
    struct Caso {
        const char* nome;
        int resposta;
        bool fecha;
        const char* gravado;
    } casos[] = {{"yes saves", ui::mrYes, true, "ANA"},
                 {"no drops the change", ui::mrNo, true, ""},
                 {"cancel keeps the form open", ui::mrCancel, false, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The row is created again for each answer, because the end of each pass deletes it.
        FornecedorExistente();
        TFormularios f = Abre();
        ScriptedAnswers answers;
        bool aberta = false;
        answers.Act([&](QDialog& d) {
            f->dsFornecedor->Edit();
            f->qryFornecedor.FieldByName("NOME_VENDEDOR").AsString("ANA");
            // The answer is queued before the click, since the question is modal and is answered
            // while the click is still running.
            answers.Answer(c.resposta);
            f->B_Sair->click();
            aberta = d.isVisible();
            // After Cancel the form is still open with its change. A second close answered with No
            // lets the modal loop end, and that discarded change is why the expected stored name
            // is empty.
            if (aberta) {
                EXPECT_EQ(f->qryFornecedor.FieldByName("NOME_VENDEDOR").AsString(), "ANA") << "the change is kept";
                answers.Answer(ui::mrNo);
                f->B_Sair->click();
            }
        });
        ui::ShowModal(*f.fornecedor);
        EXPECT_EQ(aberta, !c.fecha);
        ASSERT_GE(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "Deseja gravar os dados?");
        EXPECT_EQ(answers.Shown()[1].caption, "Mensagem");
        // Yes writes the row in the open transaction and does not commit it, so it is read from
        // inside that transaction.
        EXPECT_EQ(NaTransacao("select coalesce(nome_vendedor, '') from zepra_mat.fornecedor where id_entidade = 600"),
                  c.gravado);
        // The rollback undoes what the form wrote, but not the rows put there by
        // FornecedorExistente; those need the deletes. The rollback comes first because its
        // transaction may still hold a lock on the updated row, and a delete from another
        // connection would wait for it.
        Banco().Rollback();
        Exec("delete from zepra_ven.relacionamento_entidade; delete from zepra_mat.fornecedor");
    }
}

// A bank account added through the dialog on the account tab: the new row's
// defaults, the bank's name, the dialog's save commits the shared
// transaction and so the supplier row with it.
TEST_F(Entidade2Fornecedor, AnAccountAddedThroughTheDialog)
{
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        // Typing starts a supplier row that is not saved yet. The account needs that row, so
        // opening the dialog has to store it first; the final check on the salesman's name proves
        // that it did.
        Digita(tela, f->DBEdit_Vendedor, "ana", f->DBEdit_CGCMatriz);
        f->PageControl1->setCurrentWidget(f->TabSheet1);
        answers.Act([&](QDialog& janela) {
            TF_Entidade2_Fornecedor_ContasBancarias& d = *F_Entidade2_Fornecedor_ContasBancarias;
            db::TQuery& c = f->Q_ContaCorrenteEntidade;
            EXPECT_EQ(d.windowTitle().toStdString(), "Dados Financeiros");
            EXPECT_EQ(c.State(), db::dsInsert);
            // The holder's name and document are taken from the entity, and its person type J
            // decides the label CNPJ and the mask.
            EXPECT_EQ(c.FieldByName("NOME").AsString(), "AÇOUGUE SÃO JOÃO LTDA");
            EXPECT_EQ(c.FieldByName("CNPJ_CPF_FAVORECIDO").AsString(), "11.222.333/0001-81");
            EXPECT_EQ(d.Label9->text().toStdString(), "CNPJ");
            EXPECT_EQ(c.FieldByName("CNPJ_CPF_FAVORECIDO").EditMask, "00\\.000\\.000\\/0000\\-00;1;_");
            d.rdgTipo->SetItemIndex(1);
            // The person type is switched to F and back to J to see the label and the mask follow
            // it. It has to end on J, because the holder's CNPJ is what gets saved.
            c.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString("F");
            d.setarMascara();
            EXPECT_EQ(d.Label9->text().toStdString(), "CPF");
            EXPECT_EQ(c.FieldByName("CNPJ_CPF_FAVORECIDO").EditMask, "000\\.000\\.000\\-00;1;_");
            c.FieldByName("TIPO_PESSOA_FAVORECIDO").AsString("J");
            d.setarMascara();
            EXPECT_EQ(d.rdgAtiva->ItemIndex(), 0);
            EXPECT_EQ(d.rdgTipoFavorecido->ItemIndex(), 0);
            // The payee field belongs to third-party accounts and the key box to PIX accounts;
            // this account is neither, so both are closed.
            EXPECT_FALSE(d.edtFavorecido->isEnabled());
            EXPECT_FALSE(d.MemoChavePix->isEnabled());
            Digita(janela, d.DBEdit1, "1", d.DBEdit2);
            EXPECT_EQ(d.DBText1->text().toStdString(), "BANCO DO BRASIL S.A.");
            Digita(janela, d.DBEdit2, "0353", d.DBEdit3);
            Digita(janela, d.DBEdit3, "5", d.DBEdit4);
            Digita(janela, d.DBEdit4, "112233", d.DBEdit5);
            Digita(janela, d.DBEdit5, "4", d.DBEdit2);
            d.B_Grava->click();
        });
        f->btnAdicionaConta->click();
        // The account dialog commits where the supplier form does not. The transaction is shared,
        // so whatever the entity and supplier forms had pending is committed by the same save.
        EXPECT_FALSE(Banco().InTransaction()) << "the dialog's save committed";
        EXPECT_EQ(f->Q_ContaCorrenteEntidade.RecordCount(), 1);
        f->B_Sair->click();
    });
    ui::ShowModal(*f.fornecedor);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
    // The block 110 is active 1, account type 1 and third-party flag 0. The rest is bank, branch
    // with digit, account with digit, and the holder's name from the entity.
    EXPECT_EQ(Scalar("select codigo_banco || ' ' || agencia || '-' || digito_agencia || ' ' || conta || '-' ||"
                     " digito_conta || ' ' || ativa || tipo_conta || beneficiario_terceiro || ' ' || nome"
                     " from zepra_fin.conta_corrente_entidade where id_entidade = 600"),
              "1 0353-5 112233-4 110 AÇOUGUE SÃO JOÃO LTDA");
    EXPECT_EQ(Fornecedor("nome_vendedor"), "ANA") << "secured before the dialog, committed with it";
}

// The account's post checks, in order, on the supplier form's dataset.
TEST_F(Entidade2Fornecedor, TheAccountPostChecks)
{
    FornecedorExistente();
    Entidade(601, "FAZENDA SANTA RITA LTDA", "J", "45.723.174/0001-10");
    // Account 10 already pays entity 601. It makes the second account for that payee a duplicate,
    // and it is the row that the edit case changes.
    Exec("insert into zepra_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, codigo_banco,"
         " agencia, conta, digito_conta, nome, ativa, tipo_conta, id_entidade_favorecido, beneficiario_terceiro)"
         " values (10, 600, 1, '1', '2', '3', 'FAZENDA', 1, 1, 601, 1)");
    // The first cases add one field at a time, so each shows the next check in the order bank,
    // branch, account, digit. A PIX account with key type 05 still needs the bank.
    struct Caso {
        const char* nome;
        bool novo;
        std::vector<std::pair<const char*, rtl::Variant>> campos;
        const char* mensagem; // "": passes
    } casos[] = {
        {"bank missing", true, {}, "Atenção! É obrigatório informar o Banco! Por favor, verifique!"},
        {"branch missing", true, {{"CODIGO_BANCO", 1}}, "Atenção! É obrigatório informar a Agência! Por favor, verifique!"},
        {"account missing", true, {{"CODIGO_BANCO", 1}, {"AGENCIA", "1"}},
         "Atenção! É obrigatório informar a Conta! Por favor, verifique!"},
        {"digit missing", true, {{"CODIGO_BANCO", 1}, {"AGENCIA", "1"}, {"CONTA", "2"}},
         "Atenção! É obrigatório informar o Dígito da Conta! Por favor, verifique!"},
        {"PIX with bank data needs the bank", true, {{"TIPO_CONTA", 3}, {"TIPO_CHAVE", "05"}},
         "Atenção! É obrigatório informar o Banco! Por favor, verifique!"},
        {"a second account for one payee", true,
         {{"CODIGO_BANCO", 1}, {"AGENCIA", "1"}, {"CONTA", "2"}, {"DIGITO_CONTA", "3"}, {"ID_ENTIDADE_FAVORECIDO", 601},
          {"BENEFICIARIO_TERCEIRO", 1}, {"CODIGO_FORNECEDOR", 601}},
         "Atenção! Favorecido já cadastrado para essa Entidade."},
        {"an edit keeping its payee", false, {{"AGENCIA", "9"}}, ""},
        {"a third party without its supplier code", true,
         {{"CODIGO_BANCO", 1}, {"AGENCIA", "1"}, {"CONTA", "2"}, {"DIGITO_CONTA", "3"}, {"BENEFICIARIO_TERCEIRO", 1}},
         "Atenção! É Necessário informar o Favorecido!"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Abre();
        db::TQuery& q = f->Q_ContaCorrenteEntidade;
        // Proves that the loaded list holds the existing account, which the duplicate check and
        // the edit case both rely on.
        ASSERT_EQ(q.RecordCount(), 1);
        if (c.novo) q.Append();
        else q.Edit();
        for (const auto& [campo, valor] : c.campos) q.FieldByName(campo).AsVariant(valor);
        // The edited account is a third party's, and a third-party account without a supplier code
        // is refused, as the last case shows. The code is set so that the edit can pass; it also
        // shows that an account does not count as a duplicate of itself.
        if (!c.novo) q.FieldByName("CODIGO_FORNECEDOR").AsInteger(601);
        std::optional<TFalhaConta> falha = VerificaContaCorrente(*f.fornecedor);
        EXPECT_EQ(falha ? falha->mensagem : "", c.mensagem);
        q.Cancel();
        Banco().Rollback();
    }
}

TEST_F(Entidade2Fornecedor, ChoosingThePayeeSupplier)
{
    FornecedorExistente();
    Entidade(601, "FAZENDA SANTA RITA LTDA", "J", "45.723.174/0001-10");
    Entidade(602, "SÍTIO PARADO", "F", "529.982.247-25");
    // Supplier 601 is active and receives by PIX, with bank data besides. Supplier 602 has status
    // I, so it exists but may not be chosen.
    Exec("insert into zepra_mat.fornecedor (id_entidade, codigo_fornecedor, razao_social, cgc, tipo_pessoa, situacao,"
         " codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente,"
         " forma_lancamento, tipo_chave, chave_pix) values"
         " (601, 601, 'FAZENDA SANTA RITA LTDA', '45.723.174/0001-10', 'J', 'A', 341, '77', '1', '5544', '0', 'P',"
         "  '02', 'pix@santarita.com.br'),"
         " (602, 602, 'SÍTIO PARADO', '529.982.247-25', 'F', 'I', 1, '1', '1', '1', '1', 'D', null, null)");
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        answers.Act([&](QDialog&) {
            TF_Entidade2_Fornecedor_ContasBancarias& d = *F_Entidade2_Fornecedor_ContasBancarias;
            db::TQuery& c = f->Q_ContaCorrenteEntidade;
            // The fields are set from code, so the click and leave handlers are called by hand, as
            // they would run after the user's action.
            c.FieldByName("BENEFICIARIO_TERCEIRO").AsInteger(1);
            d.chkTerceiroClick(d.chkTerceiro);
            EXPECT_TRUE(d.edtFavorecido->isEnabled());
            EXPECT_TRUE(d.DBEdit6->isReadOnly());

            c.FieldByName("CODIGO_FORNECEDOR").AsInteger(601);
            d.edtFavorecidoExit(d.edtFavorecido);
            // The payee's supplier row fills the account: codigo_agencia goes to AGENCIA, and the
            // payment form P becomes account type 3. The bank name is looked up from code 341.
            const std::pair<const char*, const char*> copiados[] = {
                {"ID_ENTIDADE_FAVORECIDO", "601"}, {"RAZAO_FAVORECIDO", "FAZENDA SANTA RITA LTDA"},
                {"NOME", "FAZENDA SANTA RITA LTDA"}, {"CNPJ_CPF_FAVORECIDO", "45.723.174/0001-10"},
                {"TIPO_PESSOA_FAVORECIDO", "J"}, {"CODIGO_BANCO", "341"}, {"AGENCIA", "77"},
                {"DIGITO_AGENCIA", "1"}, {"CONTA", "5544"}, {"DIGITO_CONTA", "0"}, {"TIPO_CONTA", "3"},
                {"TIPO_CHAVE", "02"}, {"CHAVE_PIX", "pix@santarita.com.br"}, {"NOME_BANCO", "ITAÚ UNIBANCO S.A."}};
            for (const auto& [campo, valor] : copiados) EXPECT_EQ(c.FieldByName(campo).AsString(), valor) << campo;
            EXPECT_FALSE(d.DBEdit1->isEnabled()) << "a PIX payee: no bank fields";
            EXPECT_TRUE(d.MemoChavePix->isEnabled());

            c.FieldByName("CODIGO_FORNECEDOR").AsInteger(602);
            EXPECT_TRUE(Aborta([&] { d.edtFavorecidoExit(d.edtFavorecido); }));
            EXPECT_EQ(answers.Shown().back().text, "Favorecido inválido, ou não ativo no Sistema!");
            // A refused choice takes away the payee and the bank data copied from the previous
            // one, so the account cannot keep 601's bank under another code.
            for (const char* campo : {"CODIGO_FORNECEDOR", "ID_ENTIDADE_FAVORECIDO", "RAZAO_FAVORECIDO", "CODIGO_BANCO",
                                      "AGENCIA", "CONTA", "NOME_BANCO"})
                EXPECT_TRUE(c.FieldByName(campo).IsNull()) << campo;
            EXPECT_EQ(c.FieldByName("NOME").AsString(), "FAZENDA SANTA RITA LTDA") << "the holder's name stays";

            const std::size_t mensagens = answers.Shown().size();
            // Payee 601 is chosen again first, so that code 0 has something to clear. The message
            // count taken before shows that neither step speaks.
            c.FieldByName("CODIGO_FORNECEDOR").AsInteger(601);
            d.edtFavorecidoExit(d.edtFavorecido);
            c.FieldByName("CODIGO_FORNECEDOR").AsInteger(0);
            d.edtFavorecidoExit(d.edtFavorecido);
            EXPECT_EQ(answers.Shown().size(), mensagens) << "code 0 clears silently";
            EXPECT_TRUE(c.FieldByName("ID_ENTIDADE_FAVORECIDO").IsNull());

            c.FieldByName("CODIGO_FORNECEDOR").AsInteger(601);
            d.edtFavorecidoExit(d.edtFavorecido);
            // Unchecking the third-party box drops the payee's id and closes its field, with the
            // payee 601 chosen again just before so that there is one to drop.
            c.FieldByName("BENEFICIARIO_TERCEIRO").AsInteger(0);
            d.chkTerceiroClick(d.chkTerceiro);
            EXPECT_TRUE(c.FieldByName("ID_ENTIDADE_FAVORECIDO").IsNull()) << "unchecking clears the payee";
            EXPECT_EQ(c.FieldByName("CNPJ_CPF_FAVORECIDO").AsString(), "45.723.174/0001-10") << "the document stays";
            EXPECT_FALSE(d.edtFavorecido->isEnabled());
            // The row is cancelled before the dialog closes, so no question about unsaved data
            // interrupts the test.
            c.Cancel();
            d.close();
        });
        f->btnAdicionaConta->click();
        f->B_Sair->click();
    });
    ui::ShowModal(*f.fornecedor);
}

TEST_F(Entidade2Fornecedor, TheAccountListActiveFirstNewestFirstInactiveInItalics)
{
    FornecedorExistente();
    // Ids grow with age of entry: 13 and 11 are active, 14 and 12 inactive. Active first and
    // newest first within each group gives C, A, D, B, the order compared below.
    Exec("insert into zepra_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, nome, ativa,"
         " tipo_conta) values (11, 600, 'A', 1, 1), (12, 600, 'B', 0, 2), (13, 600, 'C', 1, 3), (14, 600, 'D', 0, 1)");
    TFormularios f = Abre();
    db::TQuery& q = f->Q_ContaCorrenteEntidade;
    std::vector<std::string> ordem;
    for (q.First(); !q.Eof(); q.Next())
        ordem.push_back(q.FieldByName("NOME").AsString() + q.FieldByName("DESCRICAO_TIPO_CONTA").AsString() +
                        q.FieldByName("DESCRICAO_ATIVA").AsString());
    EXPECT_EQ(ordem, (std::vector<std::string>{"CPIXSim", "ACorrenteSim", "DCorrenteNão", "BPoupançaNão"}));
    ASSERT_EQ(f->dbgContas->model()->rowCount(), 4);
    for (int linha = 0; linha < 4; ++linha) {
        // The style method is given an option that starts with the grid's own font. The first two
        // rows are the active ones, so italics begin at row index 2.
        QStyleOptionViewItem opcao;
        opcao.initFrom(f->dbgContas);
        f->EstiloConta(linha, opcao);
        EXPECT_EQ(opcao.font.italic(), linha >= 2) << linha;
    }
}

// A dialog save refused inside the entity form's transaction leaves what
// the transaction held: the supplier row and the entity's edits, written
// before the dialog, stay for the entity form's commit.
TEST_F(Entidade2Fornecedor, ARefusedAccountSaveKeepsTheSupplierRowAndTheEntitysEdits)
{
    // The two refusals take different paths: a post check stops the row before it is sent, while
    // the database raises an exception after the insert was tried. The expectations on the shared
    // transaction are the same for both.
    struct Caso {
        const char* nome;
        bool doBanco; // the database refuses, not a post check
    } casos[] = {{"a post check", false}, {"the database", true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TFormularios f = Abre();
        f.detalhe->qryEntidade.Edit();
        f.detalhe->qryEntidade.FieldByName("FANTASIA").AsString("SÃO JOÃO");
        // Puts the entity's edit into the open transaction before the supplier form starts, so
        // there is earlier work that a careless rollback would lose.
        ASSERT_TRUE(f.detalhe->GravaEntidade());
        ScriptedAnswers answers;
        answers.Act([&](QDialog& tela) {
            Digita(tela, f->DBEdit_Vendedor, "ana", f->DBEdit_CGCMatriz);
            answers.Act([&](QDialog&) {
                db::TQuery& c = f->Q_ContaCorrenteEntidade;
                // A valid account is filled first, then one value is spoiled: eleven characters in
                // a branch column that holds ten, or an empty account number.
                for (const auto& [campo, valor] : std::vector<std::pair<const char*, rtl::Variant>>{
                         {"CODIGO_BANCO", 1}, {"AGENCIA", "0353"}, {"CONTA", "2"}, {"DIGITO_CONTA", "3"}})
                    c.FieldByName(campo).AsVariant(valor);
                // Longer than the column: the server refuses the insert.
                if (caso.doBanco) c.FieldByName("AGENCIA").AsString("03530353035");
                if (!caso.doBanco) c.FieldByName("CONTA").Clear();
                answers.Answer(ui::mrOk); // the message or the error form
                F_Entidade2_Fornecedor_ContasBancarias->B_Grava->click();
                EXPECT_TRUE(Banco().InTransaction()) << "the entity form's transaction stays open";
                // After an error PostgreSQL refuses further statements in the transaction unless
                // it goes back to a savepoint. That these reads work at all after the failed
                // insert shows that the insert alone was undone.
                EXPECT_EQ(NaTransacao("select nome_vendedor from zepra_mat.fornecedor where id_entidade = 600"), "ANA");
                EXPECT_EQ(NaTransacao("select fantasia from zepra_ven.entidade where id_entidade = 600"), "SÃO JOÃO");
                EXPECT_TRUE(c.State() == db::dsInsert || c.State() == db::dsEdit) << "the dialog keeps the row";
                // The refused row is still being edited, so leaving the dialog asks about it; No
                // throws away the account and leaves the rest.
                answers.Answer(ui::mrNo); // "Dados alterados...": discard
                F_Entidade2_Fornecedor_ContasBancarias->B_Sair->click();
            });
            f->btnAdicionaConta->click();
            f->B_Sair->click();
        });
        ui::ShowModal(*f.fornecedor);
        // Read from the committed side, so the supplier row that NaTransacao saw is not there yet.
        // ConfirmaTransacao then commits it together with the entity's edit, and no account with
        // them.
        EXPECT_EQ(Fornecedor("count(*)"), "0") << "nothing committed yet";
        f.detalhe->ConfirmaTransacao();
        EXPECT_EQ(Fornecedor("nome_vendedor"), "ANA");
        EXPECT_EQ(Scalar("select fantasia from zepra_ven.entidade where id_entidade = 600"), "SÃO JOÃO");
        EXPECT_EQ(Scalar("select count(*) from zepra_fin.conta_corrente_entidade"), "0");
        if (caso.doBanco) {
            // The module's error form gets the server's refusal.
            EXPECT_EQ(erros, std::vector<std::string>{"value too long for type character varying(10)"});
            // The error was expected and has been compared; left in the vector it would fail the
            // test in TearDown.
            erros.clear();
        }
        // This case did commit, so its rows are deleted to let the next one start again with a new
        // supplier.
        Exec("delete from zepra_ven.relacionamento_entidade; delete from zepra_mat.fornecedor");
    }
}

} // namespace

namespace {

// The reason box answered: OK with the text, or cancelled with some typed.
void Motivo(ScriptedAnswers& a, const char* texto, bool ok = true)
{
    // The step runs after this function has returned, so it holds copies, not references. For
    // texto the pointer is copied, so the text itself must live until the dialog opens; the
    // callers' string literals do.
    a.Act([texto, ok](QDialog& d) {
        d.findChild<QLineEdit*>("Edit")->setText(QString::fromUtf8(texto));
        EXPECT_TRUE(ui::testing::ClickButton(d, ok ? "OK" : "Cancela"));
    });
}

TEST_F(Entidade2Fornecedor, ThePurchaseBlockTogglesWithAReasonEachTime)
{
    // The history is emptied first because the test compares the count and the whole content of
    // the table.
    Exec("delete from zepra_mat.historico_bloqueio_fornecedor");
    FornecedorExistente();
    TFormularios f = Abre();
    EXPECT_EQ(f->b_bloquear->text().toStdString(), "&Bloquear Compra");
    EXPECT_EQ(f->qryBloqueio.RecordCount(), 0);
    ScriptedAnswers a;
    // A reason is typed and then the box is cancelled. The block must depend on the button
    // pressed, not on there being a text.
    Motivo(a, "PREÇO", false);
    f->b_bloquear->click();
    EXPECT_EQ(NaTransacao("select count(*) from zepra_mat.historico_bloqueio_fornecedor"), "0") << "cancelled";
    // The button names the next action, so after a block it offers the unblocking and after that
    // the block again.
    const struct {
        const char* motivo;
        const char* tipo;
        const char* botao;
    } passos[] = {{"ATRASO NA ENTREGA", "Bloqueado", "Des&bloquear Compra"},
                  {"ENTREGA REGULARIZADA", "Desbloqueado", "&Bloquear Compra"}};
    int n = 0;
    for (const auto& p : passos) {
        SCOPED_TRACE(p.motivo);
        Motivo(a, p.motivo);
        f->b_bloquear->click();
        EXPECT_EQ(f->b_bloquear->text().toStdString(), p.botao);
        // The counter grows with each pass, 1 and then 2: unblocking adds a row and does not
        // change the one that recorded the block.
        ASSERT_EQ(f->qryBloqueio.RecordCount(), ++n) << "the history read again";
        // The newest entry is at the end of the history, so the cursor is moved there before its
        // type and reason are read.
        f->qryBloqueio.Last();
        EXPECT_EQ(f->qryBloqueio.FieldByName("TIPO").AsString(), p.tipo);
        EXPECT_EQ(f->qryBloqueio.FieldByName("MOTIVO").AsString(), p.motivo);
        EXPECT_FALSE(f->qryBloqueio.FieldByName("USUARIO").IsNull()) << "signed by the database";
    }
    EXPECT_EQ(NaTransacao("select string_agg(tipo || ' ' || codigo_fornecedor, ',' order by"
                          " sequencial_historico_bloqueio) from zepra_mat.historico_bloqueio_fornecedor"),
              "B 600,D 600");
}

TEST_F(Entidade2Fornecedor, BlockingANewSupplierSavesItFirst)
{
    Exec("delete from zepra_mat.historico_bloqueio_fornecedor");
    TFormularios f = Abre();
    // With no supplier row there is no code for the history entry to refer to, so the block has to
    // save the supplier before it writes.
    ASSERT_TRUE(f->qryFornecedor.IsEmpty());
    ScriptedAnswers a;
    Motivo(a, "CADASTRO EM ANÁLISE");
    f->b_bloquear->click();
    // The code of the history entry is compared with the one read from the supplier table in the
    // same transaction, so both rows must be there and agree.
    EXPECT_EQ(NaTransacao("select tipo || ' ' || codigo_fornecedor from zepra_mat.historico_bloqueio_fornecedor"),
              NaTransacao("select 'B ' || codigo_fornecedor from zepra_mat.fornecedor where id_entidade = 600"));
    EXPECT_EQ(f->b_bloquear->text().toStdString(), "Des&bloquear Compra");
}

} // namespace

namespace {

TEST_F(Entidade2Fornecedor, OccurrencesAddedChangedUnlessClosedAndDeleted)
{
    Exec("delete from zepra_mat.ocorrencia_fornecedor");
    FornecedorExistente();
    // Besides its author ANA the occurrence has a second user, BRUNO, with a date. That makes it a
    // closed one, which the form shows in DBText4 and does not let be changed.
    Exec("insert into zepra_mat.ocorrencia_fornecedor values (50, 600, 'ANA', '2026-01-05', 'BRUNO', '2026-01-06',"
         " 'ENTREGA COM ATRASO')");
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ASSERT_EQ(f->Q_Ocorrencia.RecordCount(), 1);
    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        auto& o = static_cast<TF_Entidade2_Fornecedor_Ocorrencia&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Fornecedor Ocorrência");
        EXPECT_TRUE(o.DBMemo1->isEnabled());
        EXPECT_EQ(o.DBText2->text().toStdString(), NaTransacao("select current_user"));
        f->Q_Ocorrencia.FieldByName("HISTORICO").AsString("NOTA FISCAL SEM PEDIDO");
        o.B_Grava->click();
    });
    f->btnAdicionaOcorrencia->click();
    // The new number comes from a sequence and lies at 1000 or above, so the condition picks the
    // new row and leaves out number 50. concat_ws writes a true comparison as t.
    EXPECT_EQ(Scalar("select concat_ws('|', codigo_fornecedor, usuario = current_user,"
                     " data_criacao = current_date, historico) from zepra_mat.ocorrencia_fornecedor"
                     " where id_ocorrencia_fornecedor >= 1000"),
              "600|t|t|NOTA FISCAL SEM PEDIDO")
        << "committed with its number from the sequence";

    // A closed occurrence is shown, not changed.
    ASSERT_TRUE(f->Q_Ocorrencia.Locate("ID_OCORRENCIA_FORNECEDOR", {rtl::Variant(50)}));
    // The closed occurrence opens in the same dialog with its text disabled, and the dialog is
    // left without saving.
    a.Act([&](QDialog& d) {
        auto& o = static_cast<TF_Entidade2_Fornecedor_Ocorrencia&>(d);
        EXPECT_FALSE(o.DBMemo1->isEnabled());
        EXPECT_EQ(o.DBText4->text().toStdString(), "BRUNO");
        o.B_Sair->click();
    });
    f->btnModificaOcorrencia->click();

    a.Answer(ui::mrYes);
    // The cursor is still on occurrence 50, so that is the one deleted; the counts below show that
    // the new one stays.
    f->btnExcluiOcorrencia->click();
    EXPECT_EQ(a.Shown().back().text, "Deseja excluir registro?");
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.ocorrencia_fornecedor where id_ocorrencia_fornecedor = 50"), "0");
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.ocorrencia_fornecedor"), "1");
}

} // namespace

namespace {

TEST_F(Entidade2Fornecedor, TheWarehouseTabOnlyForAgriculturalCompanies)
{
    FornecedorExistente();
    // The companies may already exist, so the insert updates the line of business when the code is
    // taken. The agricultural one is written in lower case and must be recognised all the same.
    Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade) values (71, 'FAZENDA', 'agri'),"
         " (72, 'FRIGORÍFICO', 'FRIG') on conflict (codigo_empresa) do update set ramo_atividade = excluded.ramo_atividade");
    for (const auto& [empresa, mostra] : {std::pair(71, true), std::pair(72, false)}) {
        SCOPED_TRACE(empresa);
        // The current company is set before the forms are created, because the tab's visibility is
        // decided while they open and show.
        Empresa(empresa);
        TFormularios f = Abre();
        f->FormShow(f.fornecedor.get());
        EXPECT_EQ(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->tsArmazem)), mostra);
    }
}

TEST_F(Entidade2Fornecedor, AWarehouseAddedWithItsPostcodeAndUnitThenChangedAndDeleted)
{
    // The single unit KG and the single postcode 15015-000 give each lookup one hit, and other
    // values typed below are misses. City and postcode are written with a conflict clause because
    // those tables are not emptied.
    Exec(R"SQL(
        delete from zepra_mat.armazem;
        delete from zepra_mat.unidade_medida;
        insert into zepra_mat.unidade_medida (codigo_unidade_medida, descricao) values ('KG', 'QUILOGRAMA');
        insert into zepra_fin.cidade (id_cidade, descricao, uf) values (9101, 'SÃO JOSÉ DO RIO PRETO', 'SP')
            on conflict (id_cidade) do nothing;
        insert into zepra_fin.cep (cep, logradouro, codigo_cidade) values ('15015-000', 'RUA BERNARDINO DE CAMPOS', 9101)
            on conflict (cep) do update set logradouro = excluded.logradouro, codigo_cidade = excluded.codigo_cidade;
    )SQL");
    FornecedorExistente();
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ScriptedAnswers a;
    a.Act([&](QDialog& d) {
        auto& w = static_cast<TF_Entidade2_FornecedorArmazemDetalhe&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Armazém Detalhe");
        EXPECT_FALSE(w.dbdtCODIGO_FORNECEDOR->isEnabled()) << "the supplier form fills the code";
        EXPECT_EQ(w.dbtxtRazaoSocial->text().toStdString(), "AÇOUGUE SÃO JOÃO LTDA");
        // The name is typed in lower case and stored as SILO NORTE, as the saved row shows.
        Digita(d, w.dbdtNOME, "silo norte", w.dbdtCEP);
        // A postcode not in the table empties the address silently.
        Digita(d, w.dbdtCEP, "99999-999", w.dbdtFone);
        EXPECT_TRUE(f->qryArmazem.FieldByName("CIDADE").IsNull());
        // A known postcode fills city, state and street on leaving the field, also after an
        // unknown one had emptied them.
        Digita(d, w.dbdtCEP, "15015-000", w.dbdtFone);
        EXPECT_EQ(w.dbtxtCidade->text().toStdString(), "SÃO JOSÉ DO RIO PRETO");
        EXPECT_EQ(w.dbdtENDERECO->text().toStdString(), "RUA BERNARDINO DE CAMPOS");
        // The unit lt is not in the table and is removed on leaving; kg is then found as KG, so
        // the lookup does not depend on the case typed.
        Digita(d, w.dbdtUnidade, "lt", w.dbdtFone);
        EXPECT_TRUE(f->qryArmazem.FieldByName("UNIDADE_MEDIDA").IsNull()) << "an unknown unit is removed";
        Digita(d, w.dbdtUnidade, "kg", w.dbdtFone);
        w.B_Grava->click();
    });
    f->btnAdicionaArmazem->click();
    EXPECT_EQ(Scalar("select concat_ws('|', codigo_fornecedor, nome, cep, cidade, estado, unidade_medida, id_armazem >= "
                     "1000) from zepra_mat.armazem"),
              "600|SILO NORTE|15015-000|SÃO JOSÉ DO RIO PRETO|SP|KG|t")
        << "committed by the base's save, upper case, numbered from the sequence";
    EXPECT_EQ(f->qryArmazem.RecordCount(), 1);

    a.Act([&](QDialog& d) {
        auto& w = static_cast<TF_Entidade2_FornecedorArmazemDetalhe&>(d);
        Digita(d, w.dbdtBairro, "zona rural", w.dbdtFone);
        // The note takes 1000 characters, pasted or typed, and no more.
        w.dbmmOBSERVACAO->setFocus();
        // The pasted text has 998 + 3 = 1001 characters, so it is cut by one and ends in bc. With
        // the note full at 1000, the typed e is then ignored.
        w.dbmmOBSERVACAO->insertPlainText(QString(998, 'a') + "bcd");
        EXPECT_EQ(w.dbmmOBSERVACAO->toPlainText(), QString(998, 'a') + "bc");
        QTest::keyClicks(w.dbmmOBSERVACAO, "e");
        EXPECT_EQ(w.dbmmOBSERVACAO->toPlainText().size(), 1000);
        w.dbdtFone->setFocus();
        w.B_Grava->click();
    });
    f->btnModificaArmazem->click();
    EXPECT_EQ(Scalar("select bairro from zepra_mat.armazem"), "ZONA RURAL");
    // The stored note has 1000 characters and ends in abc, the last a of the filling and the two
    // pasted letters that fitted.
    EXPECT_EQ(Scalar("select length(observacao) || right(observacao, 3) from zepra_mat.armazem"), "1000abc");
    a.Answer(ui::mrYes);
    f->btnExcluiArmazem->click();
    EXPECT_EQ(a.Shown().back().text, "Deseja excluir registro?");
    EXPECT_EQ(Scalar("select count(*) from zepra_mat.armazem"), "0");
}

TEST_F(Entidade2Fornecedor, NotificationsShownWhenThereAreAndReQueuedWhenMarked)
{
    Exec("delete from zepra.notificacao");
    FornecedorExistente();
    {
        // This form lives in a block of its own and is gone before the notifications are inserted,
        // so the next form reads them from the start.
        TFormularios f = Abre();
        f->FormShow(f.fornecedor.get());
        EXPECT_FALSE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->tabNotificacoes))) << "none yet";
    }
    // Of the five rows three belong to supplier 600. Row 4 has another supplier's key, and row 5
    // has key 600 but the customer table, so both parts of the reference must be compared. Row 2
    // has an error text and is marked expired; row 3 failed without a text.
    Exec(R"SQL(
        insert into zepra.notificacao (id_notificacao, data_criacao, assunto, tentativa, msg_erro, data_envio, tabela,
                                       chave, notificacao_expirada)
        values (1, '2026-01-03', 'ENVIADA', 1, null, '2026-01-03 10:00', 'ZEPRA_MAT.FORNECEDOR', '600', 0),
               (2, '2026-01-02', 'FALHOU', 2, '550 mailbox unavailable', null, 'ZEPRA_MAT.FORNECEDOR', '600', 1),
               (3, '2026-01-01', 'SEM TEXTO', 3, null, null, 'ZEPRA_MAT.FORNECEDOR', '600', 0),
               (4, '2026-01-04', 'DE OUTRO', 2, null, null, 'ZEPRA_MAT.FORNECEDOR', '601', 0),
               (5, '2026-01-05', 'DE CLIENTE', 2, null, null, 'ZEPRA_FIN.CLIENTE', '600', 0);
    )SQL");
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ASSERT_TRUE(f->PageControl1->isTabVisible(f->PageControl1->indexOf(f->tabNotificacoes)));
    f->PageControl1->setCurrentWidget(f->tabNotificacoes);
    db::TQuery& q = f->Q_Notificacoes;
    ASSERT_EQ(q.RecordCount(), 3) << "the supplier's own, newest first";
    // A sent date makes a notification "Enviado"; the two without one, after 2 and 3 attempts, are
    // "Erro", and for those the error button is open. The rows come newest first, which is also id
    // order here.
    const struct {
        int linha;
        const char* situacao;
        bool erro;
    } linhas[] = {{1, "Enviado", false}, {2, "Erro", true}, {3, "Erro", true}};
    for (const auto& l : linhas) {
        q.RecNo(l.linha);
        EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), l.situacao) << l.linha;
        EXPECT_EQ(f->btnMensagemErro->isEnabled(), l.erro) << l.linha;
    }
    ScriptedAnswers a;
    // The loop left the cursor on row 3, which failed without an error text, so the button gives
    // the replacement message.
    a.Answer(ui::mrOk);
    f->btnMensagemErro->click();
    EXPECT_EQ(a.Shown().back().text, "Mensagem de erro não disponível");
    q.RecNo(2);
    a.Answer(ui::mrOk);
    f->btnMensagemErro->click();
    EXPECT_EQ(a.Shown().back().text, "550 mailbox unavailable");

    // With nothing marked the button just explains itself, and the attempt counters read below are
    // the same as inserted.
    a.Answer(ui::mrOk);
    f->btnReincluirNotificacao->click();
    EXPECT_EQ(a.Shown().back().text, "É necessário marcar ao menos uma notificação. Por favor verifique!");
    EXPECT_EQ(NaTransacao("select string_agg(tentativa::text, ',' order by id_notificacao) from zepra.notificacao"),
              "1,2,3,2,2");

    // The failed one and the sent one marked in the grid's check column.
    QAbstractItemModel* m = f->grdNotificacoes->model();
    const int marca = q.FieldByName("SELECIONADO").Index();
    // Model rows 0 and 1 are records 1 and 2, the sent one and the failed one. They are marked
    // through the model's check state, as a click in the grid's check column would do.
    for (int linha : {0, 1}) m->setData(m->index(linha, marca), Qt::Checked, Qt::CheckStateRole);
    const std::size_t antes = a.Shown().size();
    f->btnReincluirNotificacao->click();
    EXPECT_EQ(a.Shown().size(), antes) << "no message";
    // Each pair is attempts and the expired flag. Notification 2 goes from 2/1 to 0/0 and is
    // queued again, while 1 stays at 1/0 although it was marked, and 3, 4 and 5 were not marked.
    EXPECT_EQ(NaTransacao("select string_agg(tentativa || '/' || notificacao_expirada, ',' order by id_notificacao)"
                          " from zepra.notificacao"),
              "1/0,0/0,3/0,2/0,2/0")
        << "the sent one is left as it is";
    ASSERT_EQ(q.RecordCount(), 3) << "read again";
    // The refreshed list shows the queued notification as waiting and with its mark removed, so a
    // second click would not take it again.
    q.RecNo(2);
    EXPECT_EQ(q.FieldByName("SITUACAO").AsString(), "Aguardando");
    EXPECT_EQ(q.FieldByName("SELECIONADO").AsString(), "0");
}

} // namespace

namespace {

// Families 5 and 6 with their groups and materials; supplier 600 supplies
// group 5/1, none of its materials yet.
void Fornecimento()
{
    // Rows are deleted from the dependent tables first and inserted in the opposite order. Group
    // 5/3 is inactive, so it must be missing when whole families are included. Group 5/1 has three
    // materials, and 503 has unit CX where the other two have UN.
    Exec(R"SQL(
        delete from zepra_mat.material_fornecedor;
        delete from zepra_mat.grupo_fornecedor;
        delete from zepra_mat.material;
        delete from zepra_mat.grupo;
        delete from zepra_mat.familia;
        insert into zepra_mat.familia values (5, 'EMBALAGENS'), (6, 'QUÍMICOS');
        insert into zepra_mat.grupo values (5, 1, 'CAIXAS', 1), (5, 2, 'FILMES', 1), (5, 3, 'ANTIGOS', 0),
                                           (6, 1, 'DETERGENTES', 1), (6, 2, 'SOLVENTES', 1);
        insert into zepra_mat.material (codigo_material, nome, codigo_familia, codigo_grupo, codigo_unidade_medida) values (501, 'CAIXA 60X40', 5, 1, 'UN'), (502, 'CAIXA 40X30', 5, 1, 'UN'),
                                              (503, 'CAIXA 30X20', 5, 1, 'CX'), (521, 'FILME STRETCH', 5, 2, 'RL');
        insert into zepra_mat.grupo_fornecedor values (600, 5, 1);
    )SQL");
}

TEST_F(Entidade2Fornecedor, FamiliesAndGroupsAddedChangedAndDeletedOnceTheirMaterialsAreGone)
{
    Fornecimento();
    FornecedorExistente();
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ASSERT_EQ(f->qryGrupoFornecedor.RecordCount(), 1);
    EXPECT_EQ(f->qryGrupoFornecedor.FieldByName("DESCRICAO_GRUPO").AsString(), "CAIXAS");
    // Materials can be added because the group is on the supplier; changing one needs a material,
    // and there is none yet.
    EXPECT_TRUE(f->btnAdicionaMaterial->isEnabled());
    EXPECT_FALSE(f->btnModificaMaterial->isEnabled()) << "no material yet";
    ScriptedAnswers a;
    // A new one: an empty screen already inserting, the supplier filled; the
    // same triple again is refused by its constraint's message.
    const struct {
        const char* familia;
        const char* grupo;
        const char* mensagem;
    } novos[] = {{"5", "2", nullptr}, {"5", "1", "Esta família e este grupo de materiais já estão cadastrados."}};
    for (const auto& n : novos) {
        SCOPED_TRACE(n.grupo);
        a.Act([&](QDialog& d) {
            auto& g = static_cast<TF_Entidade2_Fornecedor_Grupo&>(d);
            EXPECT_EQ(g.qryGrupoFornecedor.State(), db::dsInsert);
            EXPECT_EQ(g.qryGrupoFornecedor.FieldByName("CODIGO_FORNECEDOR").AsString(), "600");
            Digita(d, g.dbeFamilia, n.familia, g.dbeGrupo);
            // Leaving the group field for the family runs its leave handler before the save button
            // is pressed.
            Digita(d, g.dbeGrupo, n.grupo, g.dbeFamilia);
            EXPECT_EQ(g.lbFamilia->text().toStdString(), "EMBALAGENS");
            if (n.mensagem) a.Answer(ui::mrOk);
            g.B_Grava->click();
            if (n.mensagem) {
                EXPECT_EQ(a.Shown().back().text, n.mensagem);
                EXPECT_TRUE(d.isVisible()) << "the row stays in editing";
                // The refused row is cancelled so that the dialog has nothing left to save when it
                // closes.
                g.qryGrupoFornecedor.Cancel();
            }
        });
        f->btnAdicionaGrupo->click();
    }
    EXPECT_EQ(NaTransacao("select string_agg(codigo_familia || '/' || codigo_grupo, ',' order by 1) from"
                          " zepra_mat.grupo_fornecedor where codigo_fornecedor = 600"),
              "5/1,5/2");
    EXPECT_EQ(f->qryGrupoFornecedor.FieldByName("CODIGO_GRUPO").AsString(), "2") << "the grid on the new row";

    // The group lookup needs a family.
    a.Act([&](QDialog& d) {
        auto& g = static_cast<TF_Entidade2_Fornecedor_Grupo&>(d);
        // The group list depends on the family, since group numbers repeat between families: 5/1
        // and 6/1 are different groups. With the family empty the lookup has no range to search in
        // and stops with a message.
        g.dbeFamilia->clear();
        a.Answer(ui::mrOk);
        g.sbPesquisaGrupo->click();
        EXPECT_EQ(a.Shown().back().text, "O código da família não é válido.");
        Digita(d, g.dbeFamilia, "6", g.dbeGrupo);
        Digita(d, g.dbeGrupo, "2", g.dbeFamilia);
        EXPECT_EQ(g.lbGrupo->text().toStdString(), "SOLVENTES");
        g.B_Grava->click();
    });
    // The grid still stands on the row added last, 5/2, so that is the one the dialog turns into
    // 6/2.
    f->btnModificaGrupo->click();
    EXPECT_EQ(NaTransacao("select string_agg(codigo_familia || '/' || codigo_grupo, ',' order by 1) from"
                          " zepra_mat.grupo_fornecedor"),
              "5/1,6/2");

    // A group still holding the supplier's materials is not deleted.
    Exec("insert into zepra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material)"
         " values (90, 600, 501)");
    // The deletion acts on the current row, so the cursor is moved to 5/1, the group that material
    // 501 belongs to.
    ASSERT_TRUE(f->qryGrupoFornecedor.Locate("CODIGO_FAMILIA;CODIGO_GRUPO", {rtl::Variant(5), rtl::Variant(1)}));
    a.Answer(ui::mrOk);
    // The handler is called directly so that its abort can be seen; through the button the
    // exception would end in the event handling.
    EXPECT_TRUE(Aborta([&] { f->btnExcluiGrupoClick(f->btnExcluiGrupo); }));
    EXPECT_EQ(a.Shown().back().text, "É necessario excluir os materiais! ");
    // With the supplier's material gone the same deletion is tried again through the button, now
    // with the question answered.
    Exec("delete from zepra_mat.material_fornecedor");
    a.Answer(ui::mrYes);
    f->btnExcluiGrupo->click();
    EXPECT_EQ(a.Shown().back().text, "Deseja excluir esta linha?");
    EXPECT_EQ(NaTransacao("select string_agg(codigo_familia || '/' || codigo_grupo, ',') from zepra_mat.grupo_fornecedor"),
              "6/2");
    EXPECT_EQ(f->qryGrupoFornecedor.RecordCount(), 1);
}

TEST_F(Entidade2Fornecedor, TheAddAllDialogsFamilyAndGroupValuesAsPackageCalls)
{
    FornecedorExistente();
    const struct {
        // A 0 stands for the whole range: 0/0 is every family, 6/0 every group of family 6, and
        // 5/2 a single group. A question is asked for a range, not for a single group.
        const char* familia;
        const char* grupo;
        int resposta; // to the question, 0 when none is asked
        const char* pergunta;
        const char* grupos;
    } casos[] = {
        {"5", "2", 0, nullptr, "5/1,5/2"},
        {"0", "0", ui::mrYes, "Deseja incluir todas as familias e grupos ?", "5/1,5/2,6/1,6/2"},
        {"0", "0", ui::mrNo, "Deseja incluir todas as familias e grupos ?", "5/1"},
        {"6", "0", ui::mrYes, "Deseja incluir todos os registros da familia \"QUÍMICOS\" ?", "5/1,6/1,6/2"},
        {"6", "0", ui::mrNo, "Deseja incluir todos os registros da familia \"QUÍMICOS\" ?", "5/1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.familia) + "/" + c.grupo + " " + std::to_string(c.resposta));
        // Families, groups and the supplier's single group 5/1 are laid out again for each case,
        // so the expected lists start from 5/1. It stays once in the result, and the inactive 5/3
        // does not appear.
        Fornecimento();
        TFormularios f = Abre();
        f->FormShow(f.fornecedor.get());
        ScriptedAnswers a;
        a.Act([&](QDialog& d) {
            auto& g = static_cast<TF_Entidade2_Fornecedor_Grupo_Adiciona&>(d);
            EXPECT_FALSE(g.neditGrupo->isEnabled()) << "all groups until a family is typed";
            Digita(d, g.neditFamilia, c.familia, g.neditGrupo);
            // Without a family a group number would mean nothing, so the field opens once a family
            // other than 0 has been typed.
            EXPECT_EQ(g.neditGrupo->isEnabled(), std::string(c.familia) != "0");
            if (g.neditGrupo->isEnabled()) Digita(d, g.neditGrupo, c.grupo, g.neditFamilia);
            if (c.resposta) a.Answer(c.resposta);
            g.SpeedButton2->click();
        });
        f->btnAdicionaTodos->click();
        if (c.pergunta) EXPECT_EQ(a.Shown().back().text, c.pergunta);
        else EXPECT_EQ(a.Shown().size(), 1u) << "no question";
        EXPECT_EQ(NaTransacao("select string_agg(codigo_familia || '/' || codigo_grupo, ',' order by 1) from"
                              " zepra_mat.grupo_fornecedor where codigo_fornecedor = 600"),
                  c.grupos);
        // The number of rows is the number of commas plus one: "5/1,5/2" has one comma and so two
        // rows.
        EXPECT_EQ(f->qryGrupoFornecedor.RecordCount(), int(std::count(c.grupos, c.grupos + std::strlen(c.grupos), ',')) + 1)
            << "the supplier form's grid read again";
        Banco().Rollback();
        Exec("delete from zepra_mat.fornecedor where id_entidade <> 600");
    }
}

// The entity's own edit pending in the shared transaction, as the entity
// edit form keeps it while the supplier form is open.
void EdicaoDaEntidade()
{
    // The statement goes through the forms' own database connection, so it becomes part of their
    // open transaction. Through Exec it would not be pending work that a rollback in the loop
    // could lose.
    db::TQuery q("Data_Base");
    q.SQL.Add("update zepra_ven.entidade set observacao = 'EDITADA' where id_entidade = 600");
    q.ExecSQL();
}

// Shows where the commits fall. The first successful material commits the shared transaction and
// the entity's pending edit with it; if the first one fails, nothing has been committed and the
// edit must still be pending.
TEST_F(Entidade2Fornecedor, IncludingAllMaterialsCommitsEachAndAFailureUndoesOnlyItself)
{
    // The materials take the sequence's numbers 7000, 7001 and 7002 in
    // turn; another supplier's row already holding one of them makes that
    // material's insert fail.
    const struct {
        int ocupado; // 0: none
        const char* gravados;
        const char* entidade; // the entity's edit, as another connection sees it
        bool pendente;        // still in the open transaction
    } casos[] = {{0, "501,502,503", "EDITADA", false},
                 {7002, "501,502", "EDITADA", false},
                 {7000, "", "", true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.ocupado);
        Fornecimento();
        // With false as the last argument, setval makes 7000 the next number handed out, not the
        // one after it, so the numbers for the three materials are known.
        Exec("select setval('zepra_mat.sq_material_fornecedor', 7000, false);"
             " update zepra_ven.entidade set observacao = null where id_entidade = 600");
        // The row belongs to supplier 601 and to a material of another group, so it collides by
        // its number alone: 7002 stops the third material and 7000 the first.
        if (c.ocupado)
            Exec("insert into zepra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor,"
                 " codigo_material) values (" + std::to_string(c.ocupado) + ", 601, 521)");
        FornecedorExistente();
        TFormularios f = Abre();
        f->FormShow(f.fornecedor.get());
        EdicaoDaEntidade();
        ScriptedAnswers a;
        a.Answer(ui::mrYes);
        // A failure is expected as an exception from the handler itself, which a click would not
        // pass on to the test; the good case goes through the button.
        if (c.ocupado) {
            EXPECT_THROW(f->btnAdicionaMaterialClick(f->btnAdicionaMaterial), std::exception);
        } else {
            f->btnAdicionaMaterial->click();
        }
        EXPECT_EQ(a.Shown().front().text, "Deseja incluir todos os materiais pertencentes a família EMBALAGENS e grupo "
                                          "CAIXAS ?");
        EXPECT_EQ(Scalar("select coalesce(string_agg(codigo_material || '', ',' order by codigo_material), '') from"
                         " zepra_mat.material_fornecedor where codigo_fornecedor = 600"),
                  c.gravados)
            << "committed, one at a time";
        EXPECT_EQ(Scalar("select coalesce(observacao, '') from zepra_ven.entidade where id_entidade = 600"), c.entidade);
        if (c.pendente) {
            EXPECT_TRUE(Banco().InTransaction());
            EXPECT_EQ(NaTransacao("select observacao from zepra_ven.entidade where id_entidade = 600"), "EDITADA")
                << "the entity's edit survives the failing material";
        }
        const std::string gravados = c.gravados;
        // The list "501,502" has one comma and so two rows, and an empty text counts as 0. The
        // grid has to show the true state after a failure in the middle as well.
        EXPECT_EQ(f->qryFornecimento.RecordCount(),
                  gravados.empty() ? 0 : int(std::count(gravados.begin(), gravados.end(), ',')) + 1)
            << "the grid read again after the loop";
        // The right side is a std::string so that the texts are compared; two const char pointers
        // would compare addresses.
        if (c.gravados == std::string("501,502,503")) {
            EXPECT_EQ(Scalar("select string_agg(codigo_material_fornecedor || '/' || codigo_unidade_medida, ',' order by"
                             " codigo_material) from zepra_mat.material_fornecedor"),
                      "501/UN,502/UN,503/CX")
                << "the material's own code as the supplier's";
            a.Clear();
            a.Answer(ui::mrOk);
            // With the three materials already there, the same button finds nothing to add and
            // stops with its message, after the old messages were cleared from the list.
            EXPECT_TRUE(Aborta([&] { f->btnAdicionaMaterialClick(f->btnAdicionaMaterial); }));
            EXPECT_EQ(a.Shown().back().text, "Todos os materiais desta família/grupo já foram adicionados");
        }
        // In the good case the transaction may already be closed, and in the failing one it is
        // still open, hence the check before the rollback.
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_mat.fornecedor; delete from zepra_ven.relacionamento_entidade where id_entidade = 600");
    }
}

TEST_F(Entidade2Fornecedor, OneMaterialThroughItsDialogAndTheSelectedOnesDeletedTogether)
{
    Fornecimento();
    FornecedorExistente();
    Exec("insert into zepra_mat.unidade_medida (codigo_unidade_medida, descricao) values ('UN', 'UNIDADE')"
         " on conflict do nothing");
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ScriptedAnswers a;
    // No to including all: the dialog for one material, its name and the
    // supplier's code from the material's.
    a.Answer(ui::mrNo);
    // Leaving the material field fills the name and proposes the material's code as the
    // supplier's. The typed description is stored in upper case.
    a.Act([&](QDialog& d) {
        auto& m = static_cast<TF_Entidade2_Fornecedor_Material&>(d);
        EXPECT_TRUE(m.dbeMaterial->isEnabled());
        Digita(d, m.dbeMaterial, "502", m.DBEdit2);
        EXPECT_EQ(m.lbDescricao->text().toStdString(), "CAIXA 40X30");
        EXPECT_EQ(m.dbeCtrlInterno->text().toStdString(), "502");
        Digita(d, m.DBEdit2, "caixa parda", m.DBEdit1);
        m.B_Grava->click();
    });
    f->btnAdicionaMaterial->click();
    EXPECT_EQ(NaTransacao("select concat_ws('|', codigo_material, codigo_material_fornecedor, descricao) from"
                          " zepra_mat.material_fornecedor"),
              "502|502|CAIXA PARDA");
    EXPECT_EQ(f->qryFornecimento.FieldByName("CODIGO_MATERIAL").AsString(), "502");

    // A typed supplier code stays; the same material again is refused.
    a.Answer(ui::mrNo);
    a.Act([&](QDialog& d) {
        auto& m = static_cast<TF_Entidade2_Fornecedor_Material&>(d);
        // The supplier's code is typed before the material, so the proposal finds the field filled
        // and must leave it alone.
        Digita(d, m.dbeCtrlInterno, "CX-1", m.DBEdit2);
        Digita(d, m.dbeMaterial, "502", m.DBEdit2);
        EXPECT_EQ(m.dbeCtrlInterno->text().toStdString(), "CX-1");
        a.Answer(ui::mrOk);
        m.B_Grava->click();
        EXPECT_EQ(a.Shown().back().text, "Este material já está cadastrado.");
        // After the refusal the dialog still has the row, so another material can be typed and
        // saved without starting again.
        Digita(d, m.dbeMaterial, "501", m.DBEdit2);
        m.B_Grava->click();
    });
    f->btnAdicionaMaterial->click();
    Exec("insert into zepra_mat.material_fornecedor (sequencial_material_fornecedor, codigo_fornecedor, codigo_material)"
         " values (91, 600, 503), (92, 601, 503)");
    ASSERT_TRUE(Banco().InTransaction());
    // The two rows from the dialog are still pending. They are committed and the list is read
    // again, so it holds them and the inserted 503; the row of supplier 601 is not counted.
    Banco().Commit();
    f->AbreMateriais();
    ASSERT_EQ(f->qryFornecimento.RecordCount(), 3);

    // Changing keeps the material.
    a.Act([&](QDialog& d) {
        auto& m = static_cast<TF_Entidade2_Fornecedor_Material&>(d);
        EXPECT_FALSE(m.dbeMaterial->isEnabled());
        m.B_Sair->click();
    });
    f->btnModificaMaterial->click();

    // Nothing selected, then two of the three.
    f->grdFornecimento->clearSelection();
    // Two answers are queued: Yes to the question about deleting, then OK to the message that
    // nothing is selected.
    a.Answer(ui::mrYes).Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->btnExcluiMaterialClick(f->btnExcluiMaterial); }));
    EXPECT_EQ(a.Shown().back().text, "ATENÇÃO: É necessário selecionar o(s) materiais(es) !");
    QItemSelectionModel* s = f->grdFornecimento->selectionModel();
    QAbstractItemModel* m = f->grdFornecimento->model();
    // Selects by material code, not by position, so the test does not depend on the order of the
    // list: 501 and 503 are chosen and 502 is left.
    for (int linha = 0; linha < 3; ++linha)
        if (f->qryFornecimento.RecordText(linha, f->qryFornecimento.FieldByName("CODIGO_MATERIAL").Index()) != "502")
            s->select(m->index(linha, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    a.Answer(ui::mrYes);
    f->btnExcluiMaterial->click();
    // Supplier 601 also has material 503 and keeps it, so the deletion is bound to the supplier as
    // well as to the selected codes.
    EXPECT_EQ(NaTransacao("select string_agg(codigo_fornecedor || '/' || codigo_material, ',' order by 1) from"
                          " zepra_mat.material_fornecedor"),
              "600/502,601/503")
        << "exactly the selected codes of this supplier";
    EXPECT_EQ(f->qryFornecimento.RecordCount(), 1);
}

} // namespace

namespace {

// Companies 81 with its branch 82, 83 without a chart, 84 the user may not
// use; a synthetic account of each of 81 and 82 with a leaf released for
// suppliers, and the category of entry 7.
void Contabilidade()
{
    // Accounts 31 and 32 are parents, 3101 and 3201 their leaves. Account 3401 belongs to company
    // 84, which the user has no right to, and 3501 to 85, which is no branch of 81. Type P on the
    // accounts of 81 and D on those of 82 serves the check of the synthetic account's type.
    Exec(R"SQL(
        delete from zepra_fis.parametro_fornecedor;
        delete from zepra_mat.conta_categoria;
        delete from zepra_fis.filial;
        delete from zepra_fis.parametros;
        delete from zepra.usuario_empresa;
        delete from zepra_mat.categoria_nota_entrada;
        insert into zepra_fis.empresa (codigo_empresa, razao_social) values (81, 'MATRIZ'), (82, 'FILIAL'),
            (83, 'SEM PLANO'), (84, 'PROIBIDA') on conflict (codigo_empresa) do nothing;
        insert into zepra_fis.filial values (81, 81), (82, 81);
        insert into zepra.usuario_empresa select current_user, e from unnest(array[81, 82, 83]) e;
        insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,
                                              codigo_empresa, tipo_classificacao)
        values (6101, '31', 'FORNECEDORES MATRIZ', 1, null, 81, 'P'), (6102, '3101', 'GADO MATRIZ', 1, 6101, 81, 'P'),
               (6201, '32', 'DESPESAS FILIAL', 1, null, 82, 'D'), (6202, '3201', 'GADO FILIAL', 1, 6201, 82, 'D'),
               (6401, '3401', 'GADO PROIBIDA', 1, null, 84, 'P'), (6501, '3501', 'OUTRO GRUPO', 1, null, 85, 'P');
        insert into zepra_fis.conta_contabil_fornecedor values (6102), (6202), (6401), (6501);
        insert into zepra_mat.categoria_nota_entrada values (7, 'COMPRA DE GADO', 1), (8, 'ANTIGA', 0);
    )SQL");
    // Company 81 becomes the current one, the one used where no company is typed.
    Empresa(81);
}

TEST_F(Entidade2Fornecedor, AccountsPerCompanyTypedIntoTheListAndWrittenAtOnce)
{
    Contabilidade();
    FornecedorExistente();
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    db::TQuery& q = f->Q_ParametroConta;
    ScriptedAnswers a;
    // Without "Adiciona" no row gets in.
    EXPECT_TRUE(Aborta([&] { q.Append(); }));
    EXPECT_EQ(q.RecordCount(), 0);

    // Refused while the supplier's own account is filled.
    f->dsFornecedor->Edit();
    // An account on the supplier and accounts per company exclude each other, so the button
    // refuses while the number is there. Both the number and its description are cleared before
    // the next try.
    f->qryFornecedor.FieldByName("CONTA").AsString("3101");
    a.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->btnAdicionaParametroClick(f->btnAdicionaParametro); }));
    EXPECT_EQ(a.Shown().back().text,
              "Para adicionar as contas por Empresa o campo \"Conta Contábil\" não pode conter informação.");
    f->qryFornecedor.FieldByName("CONTA").Clear();
    f->qryFornecedor.FieldByName("DESCRICAO_CONTA").Clear();

    f->btnAdicionaParametro->click();
    ASSERT_EQ(q.State(), db::dsInsert) << "the supplier row saved first, then one row";
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("CODIGO_FORNECEDOR").AsString(), "600");
    EXPECT_FALSE(q.FieldByName("ID_PARAMETRO_FORNECEDOR").IsNull());
    // Columns 0 and 2 are company and account, the two whose leave handler does work. The
    // references are passed to that handler by hand.
    ui::TColumn& empresa = f->grdParametroConta->Columns()[0];
    ui::TColumn& conta = f->grdParametroConta->Columns()[2];
    // Company 83 exists and the user may use it, but it has no accounts, so it is refused like an
    // unknown one.
    q.FieldByName("CODIGO_EMPRESA").AsInteger(83);
    a.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->grdParametroContaColExit(empresa); }));
    EXPECT_EQ(a.Shown().back().text, "Empresa inexistente ou não possui Plano de Contas cadastrado!");
    q.FieldByName("CODIGO_EMPRESA").AsInteger(81);
    f->grdParametroContaColExit(empresa);
    EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "MATRIZ");
    // 3201 is a valid account, but of company 82, and 31 is a parent in the right company. Both
    // get the same message.
    const struct {
        const char* numero;
        const char* mensagem;
    } contas[] = {{"3201", "Conta inexistente ou não cadastrada para esta empresa!"},
                  {"31", "Conta inexistente ou não cadastrada para esta empresa!"}};
    for (const auto& c : contas) {
        q.FieldByName("CONTA").AsString(c.numero);
        a.Answer(ui::mrOk);
        EXPECT_TRUE(Aborta([&] { f->grdParametroContaColExit(conta); })) << c.numero;
        EXPECT_EQ(a.Shown().back().text, c.mensagem);
    }
    q.FieldByName("CONTA").AsString("3101");
    // Leaving the account column with a valid account completes the row, so it is posted there and
    // written to the table at once, without a save button.
    f->grdParametroContaColExit(conta);
    EXPECT_EQ(q.State(), db::dsBrowse) << "posted";
    EXPECT_EQ(q.FieldByName("DESCRICAO_CONTA").AsString(), "GADO MATRIZ");
    EXPECT_EQ(NaTransacao("select codigo_empresa || '/' || codigo_conta_contabil from zepra_fis.parametro_fornecedor"
                          " where codigo_fornecedor = 600"),
              "81/6102")
        << "written as it was posted";

    // A new row left with no company is dropped.
    f->btnAdicionaParametro->click();
    // Leaving the company column while it is empty cancels the new row, so the list is back to the
    // one posted before.
    f->grdParametroContaColExit(empresa);
    EXPECT_EQ(q.RecordCount(), 1);

    a.Answer(ui::mrYes);
    f->btnExcluiParametro->click();
    EXPECT_EQ(a.Shown().back().text, "Deseja excluir o registro ?");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fis.parametro_fornecedor"), "0");
}

TEST_F(Entidade2Fornecedor, F3InThePerCompanyListLooksUpTheCompanyAndThenItsAccounts)
{
    Contabilidade();
    FornecedorExistente();
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    db::TQuery& q = f->Q_ParametroConta;
    ui::TDBGrid* grade = f->grdParametroConta;
    // Selects the column and sends the key to the grid, since what F3 looks up depends on the
    // selected column.
    auto f3 = [&](int coluna) {
        grade->SetSelectedIndex(coluna);
        QTest::keyClick(grade, Qt::Key_F3);
    };
    // Without a row being typed F3 opens nothing.
    {
        ScriptedAnswers a;
        f3(0);
        EXPECT_TRUE(a.Shown().empty());
    }
    f->btnAdicionaParametro->click();
    ASSERT_EQ(q.State(), db::dsInsert);
    {
        ScriptedAnswers a;
        // Only companies with a chart of accounts; a cancel changes nothing.
        a.Act([&](QDialog& pesquisa) {
            db::TQuery& p = *F_PesquisaGlobal2->Query;
            std::vector<std::string> codigos;
            for (p.First(); !p.Eof(); p.Next()) codigos.push_back(p.FieldByName("Código").AsString());
            // By name the order is FILIAL, MATRIZ, PROIBIDA, so 82, 81, 84. Company 83 has no
            // chart and is left out; 84 is listed although the user has no right to it.
            EXPECT_EQ(codigos, (std::vector<std::string>{"82", "81", "84"})) << "ordered by name";
            pesquisa.reject();
        });
        a.Act([&](QDialog& pesquisa) {
            ASSERT_TRUE(F_PesquisaGlobal2->Query->Locate("Código", {rtl::Variant(82.0)}));
            pesquisa.accept();
        });
        // Two steps are queued, so the first F3 gets the cancelled search and the second the
        // accepted one.
        f3(0);
        EXPECT_TRUE(q.FieldByName("CODIGO_EMPRESA").IsNull());
        f3(0);
        EXPECT_EQ(q.FieldByName("CODIGO_EMPRESA").AsString(), "82");
        EXPECT_EQ(q.FieldByName("RAZAO_SOCIAL_EMPRESA").AsString(), "FILIAL");
        EXPECT_EQ(q.State(), db::dsInsert) << "the company alone does not post";
    }
    {
        ScriptedAnswers a;
        // The company's released leaf accounts; the choice posts the row.
        a.Act([&](QDialog& pesquisa) {
            db::TQuery& p = *F_PesquisaGlobal2->Query;
            EXPECT_EQ(p.RecordCount(), 1);
            EXPECT_EQ(p.FieldByName("Código").AsString(), "3201");
            pesquisa.accept();
        });
        f3(2);
        // The account was the last thing the row needed, so accepting it posts the row, as leaving
        // the account column does after typing.
        EXPECT_EQ(q.State(), db::dsBrowse);
        EXPECT_EQ(q.FieldByName("DESCRICAO_CONTA").AsString(), "GADO FILIAL");
        EXPECT_EQ(NaTransacao("select codigo_empresa || '/' || codigo_conta_contabil from zepra_fis.parametro_fornecedor"
                              " where codigo_fornecedor = 600"),
                  "82/6202");
    }
    // "Adiciona" from the account column still adds the row, on the first column.
    // A company with a chart but no account released for suppliers: the
    // reminder, then the lookup anyway, empty.
    Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social) values (86, 'SEM LIBERADAS')"
         " on conflict (codigo_empresa) do nothing;"
         " insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,"
         " codigo_empresa) values (6601, '3601', 'NÃO LIBERADA', 1, null, 86)");
    // The account column is still selected from the search. The new row must start on the company
    // column, because the account search needs a company.
    f->btnAdicionaParametro->click();
    ASSERT_EQ(q.State(), db::dsInsert);
    EXPECT_EQ(grade->SelectedIndex(), 0);
    EXPECT_EQ(q.RecordCount(), 2);
    // Company 86 has an account but none released for suppliers. The message is shown first and
    // the search opens after it, empty, so the row is still being typed when it is cancelled.
    q.FieldByName("CODIGO_EMPRESA").AsInteger(86);
    {
        ScriptedAnswers a;
        a.Answer(ui::mrOk);
        bool aberta = false;
        a.Act([&](QDialog& pesquisa) {
            aberta = true;
            EXPECT_EQ(F_PesquisaGlobal2->Query->RecordCount(), 0);
            pesquisa.reject();
        });
        f3(2);
        ASSERT_FALSE(a.Shown().empty());
        EXPECT_EQ(a.Shown().front().text, "Atenção: Usuário sem permissão, Por Favor verifique nos parâmetros "
                                          "contábeis Aba \"Contas de Entidades\".");
        EXPECT_TRUE(aberta);
        EXPECT_EQ(q.State(), db::dsInsert);
    }
    // The unfinished row is dropped while the form still exists, so nothing half typed is left on
    // closing.
    q.Cancel();
}

TEST_F(Entidade2Fornecedor, AccountsPerEntryCategoryWithinTheReferenceCompanyAndItsBranches)
{
    Contabilidade();
    FornecedorExistente();
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    ScriptedAnswers a;
    // Each case: the company typed (none: the current one, 81), the account,
    // and what the save says.
    const struct {
        const char* empresa;
        const char* conta;
        const char* categoria;
        const char* mensagem; // null: saved
    } casos[] = {
        {"", "3201", "7", nullptr},  // the branch's account, for the current company
        {"82", "3101", "7", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"81", "3501", "7", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"81", "31", "7", "Conta Contábil não cadastrada para empresa informada, ou esta incorreta!!"},
        {"84", "3401", "7", "A Empresa informada não possui plano de contas cadastrado ou o usuário não tem permissão "
                            "para usá-la!!"},
        {"81", "3101", "8", "A categoria informada não está ativa!"},
        {"81", "", "7", "A conta contábil deve ser informada!"},
        {"81", "3201", "7", "Esta Categoria de Entrada e esta Conta Contábil já estão cadastradas."},
    };
    // The first case is the one that saves. 82 with 3101 fails because a branch does not reach up
    // to its parent's accounts, while 81 may use the branch's 3201. The last case repeats category
    // and account of the first with the company written out, and is still a duplicate.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.empresa) + " " + c.conta + " " + c.categoria);
        a.Act([&](QDialog& d) {
            auto& g = static_cast<TF_Entidade2_Fornecedor_Conta_Categoria&>(d);
            EXPECT_EQ(d.windowTitle().toStdString(), "Conta Categoria");
            db::TQuery& q = g.qryContaCategoria;
            // An empty text leaves the company field untouched, so the save works with the current
            // company.
            if (*c.empresa) q.FieldByName("CODIGO_EMPRESA").AsString(c.empresa);
            q.FieldByName("SEQUENCIAL_CATEGORIA_ENTRADA").AsString(c.categoria);
            if (*c.conta) q.FieldByName("NUMERO_CONTA").AsString(c.conta);
            if (c.mensagem) a.Answer(ui::mrOk);
            g.B_Grava->click();
            if (c.mensagem) {
                EXPECT_EQ(a.Shown().back().text, c.mensagem);
                // After a refusal the row is still being edited, so it is cancelled to let the
                // dialog close.
                q.Cancel();
            }
        });
        f->btnAdicionaCategoria->click();
    }
    // A null company is written as a dash, so "-/7/6202" also shows that the current company was
    // used for the check but not stored on the row.
    EXPECT_EQ(NaTransacao("select string_agg(concat_ws('/', coalesce(codigo_empresa::text, '-'),"
                          " sequencial_categoria_entrada, codigo_conta_contabil), ',') from zepra_mat.conta_categoria"),
              "-/7/6202");
    ASSERT_EQ(f->qryContaCategoria.RecordCount(), 1) << "the supplier form's list read again";
    EXPECT_TRUE(f->btnExcluiCategoria->isEnabled());

    // The account's name follows the reference company.
    a.Act([&](QDialog& d) {
        auto& g = static_cast<TF_Entidade2_Fornecedor_Conta_Categoria&>(d);
        EXPECT_EQ(g.lbCtaContabil->text().toStdString(), "GADO FILIAL");
        EXPECT_EQ(g.lbCtaEntrada->text().toStdString(), "COMPRA DE GADO");
        g.B_Sair->click();
    });
    f->btnModificaCategoria->click();
    a.Answer(ui::mrYes);
    f->btnExcluiCategoria->click();
    EXPECT_EQ(a.Shown().back().text, "Deseja excluir esta linha?");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_mat.conta_categoria"), "0");
    EXPECT_EQ(f->qryContaCategoria.RecordCount(), 0);
}

TEST_F(Entidade2Fornecedor, TheAnalyticAccountPanelChecksTheSyntheticAccountAndCreatesTheAccount)
{
    Contabilidade();
    FornecedorExistente();
    // The panel depends on two flags in the accounting parameters. The first form is opened with
    // the supplier flag at 0 and must hide it; the flag is then set to 1 and a new form opened,
    // because the form reads it when it is shown.
    Exec("insert into zepra_fis.parametros (codigo_empresa, utiliza_contas_analiticas, criar_conta_analit_fornecedor,"
         " tipo_classificacao_fornec) values (82, 1, 0, 'P')");
    {
        TFormularios f = Abre();
        f->FormShow(f.fornecedor.get());
        f->PageControl1->setCurrentWidget(f->tsContabilidade);
        // isVisibleTo tells whether the panel would be seen if its tab were shown, so it works
        // although the form itself is not on screen.
        EXPECT_FALSE(f->gbContaAnalitica->isVisibleTo(f->tsContabilidade)) << "the supplier flag is off";
    }
    Exec("update zepra_fis.parametros set criar_conta_analit_fornecedor = 1");
    TFormularios f = Abre();
    f->FormShow(f.fornecedor.get());
    f->PageControl1->setCurrentWidget(f->tsContabilidade);
    ASSERT_TRUE(f->gbContaAnalitica->isVisibleTo(f->tsContabilidade));
    EXPECT_TRUE(f->btnConfirma->isEnabled());
    ScriptedAnswers a;
    // The three refusals are an unknown number, a leaf where a parent is needed, and a parent of
    // type D where the parameters ask for type P.
    const struct {
        const char* conta;
        const char* mensagem;
    } recusadas[] = {
        {"9999", "Atenção! Conta não cadastrada."},
        {"3101", "Atenção! A conta não é Sintética."},
        {"32", "Atenção! O Tipo da Conta Sintética Informada \"Despesas\" não é o mesmo tipo de conta parametrizado em "
               "Parâmetros Contábil, Aba Contas Contábeis/Conta Analítica Automática/Fornecedor \"Passivo\"."},
    };
    for (const auto& r : recusadas) {
        f->edtContaSintetica->setText(r.conta);
        a.Answer(ui::mrOk);
        EXPECT_TRUE(Aborta([&] { f->edtContaSinteticaExit(f->edtContaSintetica); })) << r.conta;
        EXPECT_EQ(a.Shown().back().text, r.mensagem);
        // A refused number leaves no description behind, so the name of an earlier account cannot
        // stand beside a wrong number.
        EXPECT_TRUE(f->lbContaSintetica->text().isEmpty());
    }
    f->edtContaSintetica->setText("31");
    f->edtContaSinteticaExit(f->edtContaSintetica);
    EXPECT_EQ(f->lbContaSintetica->text().toStdString(), "FORNECEDORES MATRIZ");

    // The supplier has an account on its row: replacing it is asked, and No
    // creates nothing.
    f->dsFornecedor->Edit();
    f->qryFornecedor.FieldByName("CONTA").AsString("3101");
    // Two questions come in turn: Yes confirms the creation, No keeps the account that the
    // supplier has. The handler then aborts, and 6102 is still the one child of 6101.
    a.Answer(ui::mrYes).Answer(ui::mrNo);
    EXPECT_TRUE(Aborta([&] { f->btnConfirmaClick(f->btnConfirma); }));
    EXPECT_EQ(a.Shown().back().text, "Já existe Conta Contábil vinculada a este Fornecedor! Deseja substituir?");
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fis.conta_contabil where codigo_conta_pai = 6101"), "1");

    // The answers are Yes to creating, Yes to replacing, and OK to the closing message.
    a.Answer(ui::mrYes).Answer(ui::mrYes).Answer(ui::mrOk);
    f->btnConfirma->click();
    EXPECT_EQ(a.Shown().back().text, "Processo realizado com sucesso.");
    // The new number is not known beforehand, so the account is found as the child of 6101 that is
    // not the seeded 6102. Reading it through Scalar proves the commit.
    const std::string nova = Scalar("select conta from zepra_fis.conta_contabil where codigo_conta_pai = 6101 and"
                                    " codigo_conta_contabil <> 6102");
    ASSERT_FALSE(nova.empty()) << "created and committed";
    EXPECT_EQ(f->DBEdit_ContaContabil->text().toStdString(), nova) << "the new account shown on the supplier";
    // The supplier's stored account is followed back to its number, so the table and the edit on
    // the form must both show the new account.
    EXPECT_EQ(Scalar("select c.conta from zepra_mat.fornecedor f join zepra_fis.conta_contabil c on"
                     " c.codigo_conta_contabil = f.codigo_conta_contabil where f.codigo_fornecedor = 600"),
              nova);
    ASSERT_EQ(f->Q_ParametroConta.RecordCount(), 1) << "the per-company accounts read again";
    EXPECT_FALSE(f->btnConfirma->isEnabled()) << "the supplier has its account for the company now";
    EXPECT_FALSE(f->edtContaSintetica->isEnabled());
}

} // namespace
