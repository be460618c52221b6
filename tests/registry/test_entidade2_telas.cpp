// Every registry form and dialog on the demo data, offscreen: each role
// form opened as a clerk opens it (the entity form, the role's choice,
// "&Detalhe"), with the dialogs it holds and the ones its buttons create.
// None is larger than the plant's 1366 x 768 screens with its title bar,
// and no caption shows a literal "&". The texts a clerk can meet in the
// registry's message boxes, the platform's own among them, are Portuguese.
#include "tests/registry/EntidadeTeste.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBCtrls.h"
#include "forms/C_PesquisaGlobal.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_CepCadastro.h"
#include "registry/U_Entidade2_AssessorPecuario.h"
#include "registry/U_ConsultaPreCadastroEntidade.h"
#include "registry/U_CriterioPagamentoComissao.h"
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_ClienteCateg.h"
#include "registry/U_Entidade2_ClienteLinha.h"
#include "registry/U_Entidade2_Cliente_Anexo.h"
#include "registry/U_Entidade2_Cliente_Cobranca.h"
#include "registry/U_Entidade2_Cliente_Credito.h"
#include "registry/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"
#include "registry/U_Entidade2_Cliente_Local_Entrega.h"
#include "registry/U_Entidade2_Fornecedor.h"
#include "registry/U_Entidade2_FornecedorArmazemDetalhe.h"
#include "registry/U_Entidade2_Fornecedor_Conta_Categoria.h"
#include "registry/U_Entidade2_Fornecedor_ContasBancarias.h"
#include "registry/U_Entidade2_Fornecedor_Grupo.h"
#include "registry/U_Entidade2_Fornecedor_Ocorrencia.h"
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/U_Entidade2_Funcionario_Dependente.h"
#include "registry/U_Entidade2_Funcionario_Empresa.h"
#include "registry/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "registry/U_Entidade2_Representante.h"
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "registry/U_Entidade2_Representante_Detalhe.h"
#include "registry/U_Historico_Entidade.h"
#include "registry/U_Solicita_Alteracao_Limite_Credito.h"
#include "registry/U_Tipo_Tabela.h"
#include "registry/U_Unidade_Medida.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// The smallest screen of the plant, less a window's title bar.
constexpr int kLargura = 1366;
constexpr int kAltura = 768 - 40;

// The size a window has, or will have when it shows: its own size (or its
// preferred one, when nobody sized it), never below what its layout needs.
QSize Tamanho(QWidget& w)
{
    if (w.isVisible()) return w.frameGeometry().size();
    w.ensurePolished();
    if (QLayout* l = w.layout()) l->activate();
    const QSize s = w.testAttribute(Qt::WA_Resized) ? w.size() : w.sizeHint();
    return s.expandedTo(w.minimumSizeHint()).expandedTo(w.minimumSize());
}

// Whether a button is a part of another control (a tab strip's arrows, a
// grid's corner, a date edit's drop-down), which that control shows.
bool ParteDeOutro(QWidget* b, QWidget& janela)
{
    for (QWidget* p = b->parentWidget(); p && p != &janela; p = p->parentWidget())
        if (qobject_cast<QTabBar*>(p) || qobject_cast<QAbstractItemView*>(p) || qobject_cast<QAbstractSpinBox*>(p) ||
            qobject_cast<QComboBox*>(p))
            return true;
    return false;
}

// A button a scrolling client shows only when scrolled: allowed where the
// controls' own page (or the client, outside page controls) cannot shrink
// into the view, never where a taller sibling page stretched its page.
bool SoRolando(QWidget* b, QWidget& conteudo, QWidget& vista, const QRect& r)
{
    const int excesso = conteudo.height() - vista.height();
    if (!conteudo.geometry().contains(r)) return false;
    for (QWidget* p = b; p && p != &conteudo; p = p->parentWidget()) {
        QWidget* pilha = p->parentWidget();
        if (!pilha || !qobject_cast<QTabWidget*>(pilha->parentWidget())) continue;
        return p->minimumSizeHint().height() > p->height() - excesso;
    }
    return true;
}

// Every push button and speed button the window shows lies whole inside
// what the clerk sees of it: no control around it (a page, a scrolling
// client's viewport, the window itself) cuts it off.
void BotoesVisiveis(QWidget& janela, const std::string& onde)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    for (QAbstractButton* b : janela.findChildren<QAbstractButton*>()) {
        if (b->window() != &janela || !b->isVisible() || ParteDeOutro(b, janela)) continue;
        if (!qobject_cast<QPushButton*>(b) && !qobject_cast<QToolButton*>(b)) continue;
        QRect r = b->rect();
        QWidget* filho = b;
        for (QWidget* p = b->parentWidget(); p; filho = p, p = p->parentWidget()) {
            r.translate(filho->pos());
            auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
            if (area && area->viewport() == p && !p->rect().contains(r) && SoRolando(b, *filho, *p, r)) break;
            if (!p->rect().contains(r)) {
                ADD_FAILURE() << onde << ": the button \"" << b->text().toStdString() << "\" ("
                              << b->objectName().toStdString() << ") lies outside "
                              << p->objectName().toStdString() << "'s visible part";
                break;
            }
            if (p == &janela) break;
        }
    }
}

// The same on every page of every page control the window shows, each page
// opened in turn as the clerk opens it.
void BotoesDasPaginas(QWidget& janela, const std::string& nome)
{
    BotoesVisiveis(janela, nome);
    for (QTabWidget* paginas : janela.findChildren<QTabWidget*>()) {
        if (paginas->window() != &janela || !paginas->isVisible()) continue;
        const int atual = paginas->currentIndex();
        for (int i = 0; i < paginas->count(); ++i) {
            if (!paginas->isTabVisible(i) || !paginas->isTabEnabled(i)) continue;
            paginas->setCurrentIndex(i);
            BotoesVisiveis(janela, nome + " / " + paginas->tabText(i).toStdString());
        }
        paginas->setCurrentIndex(atual);
    }
}

// What the walk saw: every window by its name.
struct Telas {
    std::set<std::string> vistas;
    // The entity's own fields, which the role forms show in their headers.
    ui::TDataSource* entidade = nullptr;

    void Olha(QWidget& w)
    {
        const std::string nome = w.objectName().toStdString();
        vistas.insert(nome);
        const QSize s = Tamanho(w);
        EXPECT_LE(s.width(), kLargura) << nome << " is " << s.width() << " wide";
        EXPECT_LE(s.height(), kAltura) << nome << " is " << s.height() << " high";
        // A caption without a control to take its mnemonic shows its "&".
        for (QLabel* l : w.findChildren<QLabel*>()) {
            if (l->window() != &w || l->isHidden() || l->buddy()) continue;
            const QString t = l->text();
            if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(t))) continue;
            EXPECT_FALSE(t.contains('&')) << nome << ": the caption \"" << t.toStdString() << "\" shows its \"&\"";
        }
        // A field shown only starts at its text's beginning.
        for (ui::TDBEdit* e : w.findChildren<ui::TDBEdit*>()) {
            if (e->window() != &w || !e->isReadOnly() || e->hasFocus() || !e->inputMask().isEmpty()) continue;
            EXPECT_EQ(e->cursorPosition(), 0) << nome << ": " << e->objectName().toStdString() << " shows \""
                                              << e->text().toStdString() << "\" from its end";
        }
        if (!w.isVisible()) return;
        BotoesDasPaginas(w, nome);
        // A role's header shows the entity's code and name whole.
        if (!entidade || nome == "F_Entidade2_Detalhe") return;
        for (ui::TDBEdit* e : w.findChildren<ui::TDBEdit*>()) {
            if (e->window() != &w || !e->isVisible() || e->DataSource() != entidade) continue;
            const int texto = e->fontMetrics().horizontalAdvance(e->text());
            EXPECT_GE(e->width(), texto + 8) << nome << ": the header's " << e->objectName().toStdString()
                                             << " cuts \"" << e->text().toStdString() << "\"";
        }
    }
    // The window and every dialog it already holds.
    void OlhaComFilhas(QWidget& w)
    {
        Olha(w);
        for (QWidget* filha : w.findChildren<QWidget*>())
            if (filha->isWindow() && qobject_cast<ui::TForm*>(filha)) Olha(*filha);
    }
    // A dialog its screen creates on a button's click, looked at and let go.
    void Cria(const char* nome, const std::function<QWidget*()>& cria)
    {
        SCOPED_TRACE(nome);
        std::unique_ptr<QWidget> w;
        try {
            w.reset(cria());
        } catch (const std::exception& e) {
            ADD_FAILURE() << nome << " cannot be created: " << e.what();
            return;
        }
        Olha(*w);
    }
};

// No word that only English has.
bool Portugues(const std::string& texto)
{
    static const std::set<QString> ingles = {"the", "is", "not", "valid", "invalid", "value", "could", "convert",
                                             "into", "cannot", "error", "failed", "of", "to", "and", "was", "has",
                                             "found", "must", "should", "please", "key", "input", "abandon", "changes",
                                             "escape", "argument", "floating", "point", "integer", "date", "time"};
    const QString t = QString::fromStdString(texto).toLower();
    for (auto m = QRegularExpression("[a-z]+").globalMatch(t); m.hasNext();)
        if (ingles.count(m.next().captured(0))) return false;
    return true;
}

class Entidade2Telas : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        CarregaModulo();
        quarion::test::LoadDemoData();
        db::TQuery empresa("Data_Base");
        empresa.SQL.Add("select pkg_zepra.set_empresa(1)");
        empresa.Open();
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
    }
};

// A lookup as a clerk uses it: the search box has room to type in, a
// search with nothing typed lists rows, and every column is as wide as its
// title and its values (up to the lookup's limit).
void Consulta(ScriptedAnswers& answers, const char* nome, const std::function<void()>& abre)
{
    SCOPED_TRACE(nome);
    int linhas = -1;
    answers.Act([&](QDialog& d) {
        auto& p = static_cast<TF_PesquisaGlobal&>(d);
        EXPECT_GE(p.Word_Search->width(), 160);
        p.B_Pesquisa->click();
        QAbstractItemModel& m = *p.DBGrid1->model();
        linhas = m.rowCount();
        const QFontMetrics titulos(p.DBGrid1->horizontalHeader()->font()), valores(p.DBGrid1->font());
        for (int c = 0; c < m.columnCount(); ++c) {
            if (p.DBGrid1->isColumnHidden(c)) continue;
            int largura = titulos.horizontalAdvance(m.headerData(c, Qt::Horizontal).toString());
            for (int r = 0; r < m.rowCount(); ++r)
                largura = std::max(largura, valores.horizontalAdvance(m.index(r, c).data().toString()));
            EXPECT_GE(p.DBGrid1->columnWidth(c), std::min(largura, 400)) << "column " << c << " cuts its text";
        }
        p.B_Cancela->click();
    });
    abre();
    EXPECT_GT(linhas, 0) << nome << " lists nothing";
}

// Whatever asks next while the screens close is told "Não" (or OK).
void DizNao(ScriptedAnswers& answers)
{
    for (int i = 0; i < 4; ++i)
        answers.Act([](QDialog& d) {
            if (!ui::testing::ClickButton(d, "Não") && !ui::testing::ClickButton(d, "OK")) d.reject();
        });
}

struct Papel {
    const char* nome;
    int entidade;
    QRadioButton* TF_Entidade2_Detalhe::*escolha;
    // Inside the role's form: its dialogs created on demand, its lookups.
    std::function<void(Telas&, QDialog&, ScriptedAnswers&)> dentro;
};

TEST_F(Entidade2Telas, EveryFormAndDialogFitsTheScreenAndShowsNoLiteralAmpersand)
{
    Telas telas;
    std::vector<ui::ShownDialog> mensagens;
    const std::vector<Papel> papeis = {
        {"cliente", 30001, &TF_Entidade2_Detalhe::rbCliente,
         [](Telas& t, QDialog& d, ScriptedAnswers&) {
             auto& c = static_cast<TF_Entidade2_Cliente&>(d);
             t.Cria("local", [&] { return new TF_Entidade2_Cliente_Local_Entrega(c); });
             t.Cria("linha", [&] { return new TF_Entidade2_ClienteLinha(c); });
             t.Cria("categoria", [&] { return new TF_Entidade2_ClienteCateg(c); });
             t.Cria("anexo", [&] { return new TF_Entidade2_Cliente_Anexo(c); });
             t.Cria("ocorrencia", [&] { return new TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia(c); });
             t.Cria("especie", [&] { return new TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(c); });
             t.Cria("instrucao", [&] { return new TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(c); });
             t.Cria("simulador", [&] { return new TF_Simulador_Credito(&c); });
             t.Cria("limite", [&] { return new TF_Solicita_Alteracao_Limite_Credito(); });
         }},
        {"fornecedor", 50001, &TF_Entidade2_Detalhe::rbFornecedor,
         [](Telas& t, QDialog& d, ScriptedAnswers&) {
             t.Cria("grupo", [&] { return new TF_Entidade2_Fornecedor_Grupo(&d); });
             t.Cria("grupo_adiciona", [&] { return new TF_Entidade2_Fornecedor_Grupo_Adiciona(&d); });
             t.Cria("material", [&] { return new TF_Entidade2_Fornecedor_Material(&d); });
             t.Cria("conta_categoria", [&] { return new TF_Entidade2_Fornecedor_Conta_Categoria(&d); });
             t.Cria("contas", [&] { return new TF_Entidade2_Fornecedor_ContasBancarias(&d); });
             t.Cria("armazem", [&] { return new TF_Entidade2_FornecedorArmazemDetalhe(&d); });
             t.Cria("ocorrencia", [&] { return new TF_Entidade2_Fornecedor_Ocorrencia(&d); });
         }},
        {"transportadora", 50002, &TF_Entidade2_Detalhe::rbTransportadora, nullptr},
        {"funcionario", 50003, &TF_Entidade2_Detalhe::rbFuncionario,
         [](Telas& t, QDialog& d, ScriptedAnswers& a) {
             t.Cria("dependente", [&] { return new TF_Entidade2_Funcionario_Dependente(&d); });
             t.Cria("empresa", [&] { return new TF_Entidade2_Funcionario_Empresa(&d); });
             t.Cria("subordinado", [&] { return new TF_Entidade2_Funcionario_Subordinado(&d); });
             auto& f = static_cast<TF_Entidade2_Funcionario&>(d);
             Consulta(a, "Código Função", [&] { f.b_Funcao->click(); });
         }},
        {"pecuarista", 50003, &TF_Entidade2_Detalhe::rbPecuarista, nullptr},
        {"representante", 50004, &TF_Entidade2_Detalhe::rbRepresentante,
         [](Telas& t, QDialog& d, ScriptedAnswers& a) {
             t.Cria("criterio", [&] { return new TF_CriterioPagamentoComissao(&d); });
             t.Cria("adiciona_cliente", [&] { return new TF_Entidade2_Representante_Adiciona_Cliente(&d); });
             auto& r = static_cast<TF_Entidade2_Representante&>(d);
             a.Act([&](QDialog& suplente) {
                 t.Olha(suplente);
                 auto& s = static_cast<TF_Entidade2_Representante_Detalhe_Suplente&>(suplente);
                 Consulta(a, "Suplente", [&] { s.Botoes.at("CODIGO_SUPLENTE")->click(); });
                 a.Answer(ui::mrNo);
                 s.B_Sair->click();
             });
             r.Lista(laSuplente).adiciona->click();
         }},
        {"assessor", 50004, &TF_Entidade2_Detalhe::rbAssessorPecuario, nullptr},
        {"cooperado", 50005, &TF_Entidade2_Detalhe::rbCooperado, nullptr},
        {"terceiro", 50007, &TF_Entidade2_Detalhe::rbTerceiro, nullptr},
    };
    for (const Papel& p : papeis) {
        SCOPED_TRACE(p.nome);
        TDetalhe d = AbreDetalhe(p.entidade);
        telas.entidade = d->dsEntidade;
        ScriptedAnswers answers;
        bool abriu = false;
        answers.Act([&](QDialog& detalhe) {
            telas.OlhaComFilhas(detalhe);
            ((*d).*p.escolha)->click();
            ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled());
            answers.Act([&](QDialog& tela) {
                abriu = true;
                telas.OlhaComFilhas(tela);
                // The employee's plants come first: his employment opens from there.
                if (auto* l = dynamic_cast<TF_Entidade2_Detalhe_Funcionario_Empresa*>(&tela)) {
                    ASSERT_TRUE(l->MainTable->Locate("CODIGO_EMPRESA", {rtl::Variant(1)}));
                    answers.Act([&](QDialog& f) {
                        telas.OlhaComFilhas(f);
                        if (p.dentro) p.dentro(telas, f, answers);
                        DizNao(answers);
                    });
                    l->B_Altera->click();
                } else if (p.dentro) {
                    p.dentro(telas, tela, answers);
                }
                DizNao(answers);
            });
            d->bbEditTipoEntidade->click();
        });
        ui::ShowModal(*d);
        EXPECT_TRUE(abriu);
        if (Banco().InTransaction()) Banco().Rollback();
        mensagens.insert(mensagens.end(), answers.Shown().begin(), answers.Shown().end());
    }

    telas.entidade = nullptr;
    // The screens the registry opens on their own.
    telas.Cria("lista", [] { return ui::CreateForm<TF_Entidade2>(quarion::Application()); });
    telas.Cria("cep", [] { return new TF_CepCadastro(); });
    telas.Cria("unidade", [] { return new TF_Unidade_Medida(); });
    telas.Cria("tipo_tabela", [] { return new TF_Tipo_Tabela(); });
    telas.Cria("pre_cadastro", [] { return new TF_ConsultaPreCadastroEntidade(); });
    telas.Cria("motivo", [] { return new TF_PreCadastroEntidadeMotivoCancelamento(); });
    {
        TDetalhe d = AbreDetalhe(50001);
        ASSERT_NE(d->F_Historico_Entidade, nullptr);
        telas.Olha(*d->F_Historico_Entidade);
    }
    for (const char* nome : {"F_Entidade2_Detalhe", "F_Entidade2_Cliente", "F_Entidade2_Fornecedor",
                             "F_Entidade2_Transportadora", "F_Entidade2_Funcionario", "F_Entidade2_Pecuarista",
                             "F_Entidade2_Representante", "F_Entidade2_AssessorPecuario", "F_Entidade2_Cooperado",
                             "F_Entidade2_Terceiro"})
        EXPECT_TRUE(telas.vistas.count(nome)) << nome << " was not looked at";
    EXPECT_GE(telas.vistas.size(), 40u);
    for (const ui::ShownDialog& m : mensagens)
        if (m.kind == ui::ShownDialog::Message) {
            EXPECT_TRUE(Portugues(m.text)) << m.text;
        }
}

// The entity form's looks: the e-mail kinds by their descriptions, each
// role's box by its caption, the history's titles whole.
TEST_F(Entidade2Telas, TheEntityFormShowsItsListsAndBoxesAsTheClerkReadsThem)
{
    Exec("insert into zepra_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email)"
         " values (59001, 50001, 'FA', 'faturamento@estrela.com.br') on conflict do nothing");
    TDetalhe d = AbreDetalhe(50001);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        d->PageControl1->setCurrentWidget(d->TabSheet2);
        QTableView& emails = *d->cxGrid1->View();
        ASSERT_GT(emails.model()->rowCount(), 0);
        const int tipo = d->Q_Email.FieldByName("TIPO_MAIL").Index();
        QStyleOptionViewItem o;
        static_cast<cadastro::TEstiloLinhas*>(emails.itemDelegate())->initStyleOption(&o, emails.model()->index(0, tipo));
        const std::string descricao = Scalar("select descricao from zepra_ven.v_tipo_email where codigo = 'FA'");
        ASSERT_FALSE(descricao.empty());
        EXPECT_EQ(o.text.toStdString(), descricao);

        d->PageControl1->setCurrentIndex(0);
        for (auto [caixa, escolha] : {std::pair{d->cbCliente, d->rbCliente}, std::pair{d->cbTerceiro, d->rbTerceiro},
                                      std::pair{d->cbCooperado, d->rbCooperado}}) {
            const int vao = escolha->geometry().left() - caixa->geometry().right();
            EXPECT_LE(vao, 12) << escolha->text().toStdString() << " stands " << vao << " px from its box";
        }
        d->B_Sair->click();
    });
    ui::ShowModal(*d);

    ASSERT_NE(d->F_Historico_Entidade, nullptr);
    auto* grade = d->F_Historico_Entidade->findChild<QTableView*>();
    ASSERT_NE(grade, nullptr);
    QHeaderView* h = grade->horizontalHeader();
    for (int c = 0; c < grade->model()->columnCount(); ++c) {
        if (grade->isColumnHidden(c)) continue;
        const QString titulo = grade->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_GE(h->sectionSize(c), QFontMetrics(h->font()).horizontalAdvance(titulo) + 8) << titulo.toStdString();
    }
}

// A new entity's first visit to a role: the role's header already names it
// by its code and name.
TEST_F(Entidade2Telas, ANewEntitysAdviserNamesItInTheHeader)
{
    TDetalhe d = AbreDetalhe(0);
    ScriptedAnswers answers;
    std::string cabecalho, codigo;
    answers.Act([&](QDialog&) {
        PreencheValida(*d);
        d->qryEntidade.FieldByName("CPF_CNPJ").AsString("12.345.678/0001-95");
        codigo = d->qryEntidade.FieldByName("CODIGO_ENTIDADE").AsString();
        d->rbAssessorPecuario->click();
        answers.Act([&](QDialog& tela) {
            cabecalho = static_cast<TF_Entidade2_AssessorPecuario&>(tela).DBText_Entidade->text().toStdString();
        });
        d->bbEditTipoEntidade->click();
    });
    ui::ShowModal(*d);
    ASSERT_FALSE(codigo.empty());
    EXPECT_EQ(cabecalho, codigo + " - AÇOUGUE SÃO JOÃO LTDA");
    // Only the adviser's close question: its new row is in edit.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message && s.text != "Deseja gravar os dados?") ADD_FAILURE() << "shown: " << s.text;
}

// The texts the registry raises and the platform's own a clerk can meet
// there (a partly filled mask, letters for a number, a date that does not
// exist): none is English.
TEST_F(Entidade2Telas, NoMessageOfTheRegistryIsEnglish)
{
    std::vector<std::string> textos = {ui::kEntradaMascaraInvalida};
    const std::vector<std::function<void()>> falhas = {
        [] { rtl::StrToFloat("abc"); },
        [] { rtl::StrToInt("12a"); },
        [] { rtl::StrToDate("31/02/2026"); },
        [] { rtl::StrToDateTime("amanhã"); },
        [] { rtl::EncodeDate(2026, 13, 1); },
        [] { rtl::Variant(std::string("abc")).AsFloat(); },
        [] { rtl::Variant(std::string("abc")).AsInteger(); },
    };
    for (const auto& f : falhas) {
        try {
            f();
            ADD_FAILURE() << "no error";
        } catch (const rtl::Exception& e) {
            textos.push_back(e.Message());
        }
    }
    // Every literal text the registry's units show or raise.
    const QRegularExpression chamada(
        R"re(\b(?:MessageDlg|ShowMessage|Recusa|MessageBox|Exception)\s*\(\s*((?:"(?:[^"\\]|\\.)*"\s*)+))re");
    const QRegularExpression literal(R"re("((?:[^"\\]|\\.)*)")re");
    int unidades = 0;
    for (const QString& nome : QDir(QUARION_SOURCE_DIR "/registry").entryList({"*.cpp"})) {
        QFile f(QUARION_SOURCE_DIR "/registry/" + nome);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        ++unidades;
        const QString fonte = QString::fromUtf8(f.readAll());
        for (auto m = chamada.globalMatch(fonte); m.hasNext();) {
            std::string texto;
            for (auto l = literal.globalMatch(m.next().captured(1)); l.hasNext();)
                texto += l.next().captured(1).toStdString();
            textos.push_back(texto);
        }
    }
    EXPECT_GT(unidades, 50);
    EXPECT_GT(textos.size(), 150u);
    for (const std::string& t : textos) EXPECT_TRUE(Portugues(t)) << t;
}

} // namespace
