// The entity form's message boxes on a real X display (a virtual one of the
// binary's own), with no scripted answers: a person at the display drives
// the form, and each box, read back from the X server while it is up, holds
// what it painted (its background, its text, its button). A box opens once
// per check: opening a box, or closing the form, is no exit from the field
// that has the focus.
#include "tests/registry/EntidadeTeste.h"
#include "tests/support/VirtualDisplay.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace teste;

// What the X server held of a box while it was up.
struct Captura {
    std::string texto;
    QImage imagem;
    QColor fundo;
    bool comDono;
};

// A box that painted is mostly its background colour, with its text and
// button drawn over it; one that did not is a single colour (black).
void ExpectPintada(const Captura& c)
{
    ASSERT_FALSE(c.imagem.isNull()) << c.texto;
    std::map<QRgb, int> cores;
    for (int y = 0; y < c.imagem.height(); ++y)
        for (int x = 0; x < c.imagem.width(); ++x) ++cores[c.imagem.pixel(x, y) & 0xFFFFFF];
    const int total = c.imagem.width() * c.imagem.height();
    const int fundo = cores[c.fundo.rgb() & 0xFFFFFF];
    EXPECT_GT(cores.size(), 8u) << c.texto << ": a box of " << cores.size() << " colours";
    EXPECT_GT(fundo * 2, total) << c.texto << ": the background covers " << fundo << " of " << total << " pixels";
    EXPECT_LT(cores[0] * 4, total) << c.texto << ": " << cores[0] << " black pixels of " << total;
}

// The person: whenever one window has stayed in front for a while, a box
// is read back and answered ("Não" to a question, OK otherwise), and the
// form gets its next step. Whatever may open a modal window is posted, so
// the person never waits inside it.
class Pessoa {
public:
    Pessoa(QWidget& form, std::vector<std::function<void()>> passos) : form_(form), passos_(std::move(passos))
    {
        QObject::connect(&relogio_, &QTimer::timeout, [this] { Olha(); });
        relogio_.start(50);
        desde_.start();
    }
    std::vector<Captura> capturas;

private:
    void Olha()
    {
        QWidget* frente = QApplication::activeModalWidget();
        if (frente != ultimo_ || desde_.elapsed() < 500) {
            if (frente != ultimo_) desde_.restart();
            ultimo_ = frente;
            return;
        }
        desde_.restart();
        if (auto* caixa = qobject_cast<QMessageBox*>(frente)) {
            capturas.push_back({caixa->text().toStdString(), caixa->screen()->grabWindow(caixa->winId()).toImage(),
                                caixa->palette().color(QPalette::Window), caixa->parentWidget() != nullptr});
            const char* botao = caixa->text().startsWith("Deseja") ? "Não" : "OK";
            QTimer::singleShot(0, caixa, [caixa, botao] { ui::testing::ClickButton(*caixa, botao); });
        } else if (frente == &form_ && proximo_ < passos_.size()) {
            QTimer::singleShot(0, &form_, passos_[proximo_++]);
        }
    }

    QWidget& form_;
    std::vector<std::function<void()>> passos_;
    std::size_t proximo_ = 0;
    QWidget* ultimo_ = nullptr;
    QElapsedTimer desde_;
    QTimer relogio_;
};

class Entidade2Tela : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        std::string erro;
        ASSERT_TRUE(quarion::test::StartVirtualDisplay(erro)) << erro;
        CarregaModulo();
        ASSERT_EQ(QGuiApplication::platformName().toStdString(), "xcb");
    }
    void SetUp() override
    {
        DadosBase();
        Exec("update zepra.config_zepra set validar_inscricao_estadual = 1");
        Entidade(700, "FRIGORÍFICO ANTIGO LTDA", "J", "11.222.333/0001-81");
        Tipo(700, kCliente);
        Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, origem)"
             " values (700, 700, 'FRIGORÍFICO ANTIGO LTDA', 'C')");
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
    }
};

TEST_F(Entidade2Tela, EachWarningOfTheFormPaintsOnTheDisplay)
{
    TDetalhe f = AbreDetalhe(700);
    std::vector<std::function<void()>> passos = {
        // A registration that fails its check digits, left with Tab.
        [&] {
            f->dbeRG_IE->setFocus();
            f->dbeRG_IE->selectAll();
            QTest::keyClicks(f->dbeRG_IE, "647011025110");
            QTest::keyClick(f->dbeRG_IE, Qt::Key_Tab);
        },
        // Back to the row as it was; the name cleared, the focus staying in it.
        [&] {
            f->qryEntidade.Cancel();
            f->dbeRazaoSocial->setFocus();
            f->dbeRazaoSocial->selectAll();
            QTest::keyClick(f->dbeRazaoSocial, Qt::Key_Delete);
        },
        [&] { f->B_Grava->click(); },
        // "Não" to the close question: the form hides with the empty name focused.
        [&] { f->B_Sair->click(); },
    };
    Pessoa pessoa(*f, passos);
    ui::ShowModal(*f);
    const std::vector<std::string> esperadas = {"A Inscrição Estadual não é válida !",
                                                "O campo Nome deve ser preenchido! ", "Deseja gravar os dados?"};
    ASSERT_EQ(pessoa.capturas.size(), esperadas.size());
    for (std::size_t i = 0; i < esperadas.size(); ++i) {
        EXPECT_EQ(pessoa.capturas[i].texto, esperadas[i]);
        EXPECT_TRUE(pessoa.capturas[i].comDono) << "over the form";
        ExpectPintada(pessoa.capturas[i]);
    }
    EXPECT_EQ(Scalar("select nome from zepra_ven.entidade where id_entidade = 700"), "FRIGORÍFICO ANTIGO LTDA");
}

// A form that asks something as it hides, as a check run from a hide would.
class TF_PerguntaAoEsconder : public ui::TForm {
public:
    TF_PerguntaAoEsconder()
    {
        setWindowTitle("Formulário");
        resize(300, 200);
    }

protected:
    void hideEvent(QHideEvent* e) override
    {
        ui::TForm::hideEvent(e);
        ui::MessageDlg("O formulário está sendo fechado.", ui::mtWarning, {ui::mbOK});
    }
};

TEST_F(Entidade2Tela, ABoxOpenedWhileAFormHidesStandsOnItsOwn)
{
    TF_PerguntaAoEsconder form;
    Pessoa pessoa(form, {[&] { form.Close(); }});
    ui::ShowModal(form);
    ASSERT_EQ(pessoa.capturas.size(), 1u);
    EXPECT_FALSE(pessoa.capturas[0].comDono) << "not transient for the window going away";
    ExpectPintada(pessoa.capturas[0]);
}

} // namespace
