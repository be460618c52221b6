/*
 * Shows the modal message form for an exception raised in the application. Translate is the way
 * in: a message containing CTB_ONLINE goes to ProcessaInconsistencias, which records, lists and
 * then clears the accounting inconsistencies; any other message is turned into user text by a
 * database function and shown in Memo1. The raw message stays in sMensagemTecnica, so the copy
 * command can put both texts on the clipboard.
 */
#include "frame/U_Erro.h"

#include <QApplication>
#include <QClipboard>
#include <QLinearGradient>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include <memory>

#include "frame/Quarion.h"
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/db/Block.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

TF_Erro* F_Erro = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemErro, "F_Erro",
    [](QObject* owner) { F_Erro = new TF_Erro(owner); },
    [] { quarion::Libera(F_Erro); }});
} // namespace

namespace {

const QColor kMarinho(0, 0, 128);

QPixmap Fundo(int largura, int altura)
{
    QPixmap px(largura, altura);
    px.fill(Qt::white);
    QPainter p(&px);
    // The gradient fills just the left 150 pixels; Memo1 starts at x = 159 and Image2 at 164, so
    // both lie on the white part.
    QLinearGradient g(0, 0, 150, 0);
    g.setColorAt(0, QColor(0, 0, 128));
    g.setColorAt(1, QColor(90, 120, 200));
    p.fillRect(QRect(0, 0, 150, altura), g);
    p.setPen(QColor(200, 200, 220));
    p.drawRect(QRect(0, 0, largura - 1, altura - 1));
    return px;
}

} // namespace

TF_Erro::TF_Erro(QObject* owner)
{
    setObjectName("F_Erro");
    setWindowTitle("Mensagem");
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    ui::SetOwner(this, owner);
    // Enter and Esc close the form wherever its focus is.
    KeyPreview = true;

    // Created first, so that the sibling widgets made after it are stacked above this background.
    Image1 = new ui::TImage(this);
    Image1->setObjectName("Image1");
    Image1->setGeometry(0, 0, 479, 208);
    Image1->setPixmap(Fundo(479, 208));

    Image2 = new ui::TImage(this);
    Image2->setObjectName("Image2");
    Image2->setGeometry(164, 14, 53, 57);
    Image2->setAttribute(Qt::WA_TranslucentBackground);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(48, 48));

    Memo1 = new ui::TMemo(this);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(159, 71, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFocusPolicy(Qt::StrongFocus);
    QPalette memo = Memo1->palette();
    memo.setColor(QPalette::Text, kMarinho);
    memo.setColor(QPalette::Base, Qt::white);
    Memo1->setPalette(memo);

    SpeedButton1 = new ui::TSpeedButton("&OK", this);
    SpeedButton1->setObjectName("SpeedButton1");
    SpeedButton1->setGeometry(270, 169, 100, 25);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    QFont negrito = SpeedButton1->font();
    negrito.setBold(true);
    SpeedButton1->setFont(negrito);
    QPalette botao = SpeedButton1->palette();
    botao.setColor(QPalette::ButtonText, kMarinho);
    SpeedButton1->setPalette(botao);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    Copiarinformaestcnicas1 = PopupMenu1->addAction("Copiar informações técnicas");
    Copiarinformaestcnicas1->setObjectName("Copiarinformaestcnicas1");
    Fechar1 = PopupMenu1->addAction("Fechar");
    Fechar1->setObjectName("Fechar1");
    Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
    ui::SetPopupMenu(Memo1, PopupMenu1);

    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    ui::Connect(Fechar1, &QAction::triggered, this, [this] { SpeedButton1Click(Fechar1); });
    ui::Connect(Copiarinformaestcnicas1, &QAction::triggered, this,
                [this] { Copiarinformaestcnicas1Click(Copiarinformaestcnicas1); });
}

TF_Erro::~TF_Erro()
{
    if (F_Erro == this) F_Erro = nullptr;
}

void TF_Erro::FormShow(QObject*) { Memo1->setFocus(Qt::OtherFocusReason); }

void TF_Erro::FormKeyPress(QObject*, char16_t& Key)
{
    // 13 is Enter and 27 is Esc. Enter ends the form with mrOk through the button's handler, Esc
    // goes through Close, and other keys return with Key unchanged.
    if (Key == 13) SpeedButton1Click(this);
    else if (Key == 27) Close();
    else return;
    Key = 0;
}

void TF_Erro::Translate(QObject*, const std::exception& E)
{
    const std::string mensagem = E.what();
    // This path returns before sMensagemTecnica and Memo1 are touched, so both keep the texts of
    // the last ordinary error.
    if (mensagem.find("CTB_ONLINE") != std::string::npos) {
        ProcessaInconsistencias();
        return;
    }
    sMensagemTecnica = mensagem;
    // The package function is called through the database layer (a package
    // is a schema of its own on the server); a null text shows nothing.
    db::TDatabase* banco = db::TDatabase::FindByAlias("Data_Base");
    if (!banco) throw db::EDatabaseError("Database 'Data_Base' not found");
    Memo1->SetText(banco->CallFunc("zepra.pkg_erro.mensagem_erro", {rtl::Variant(mensagem)}).AsString());
    // Centred on the screen of the window that raised the error.
    const QWidget* origem = ui::AskingWindow();
    const QScreen* tela = origem ? origem->screen() : QGuiApplication::primaryScreen();
    // Subtracting the form's own centre turns a centre point into a top-left corner. On a 1920 x
    // 1080 area at the origin, (959, 539) minus (239, 103) places the 479 x 208 form at (720,
    // 436).
    move(tela->availableGeometry().center() - rect().center());
    ui::ShowModal(*this);
}

// The order matters: record, list, clear. A failure while recording leaves at once and clears
// nothing, whereas a failure while listing is held in falha until the rows have been cleared.
void TF_Erro::ProcessaInconsistencias()
{
    {
        db::TBlock grava("Data_Base");
        grava.AddCall("ZEPRA_FIS.PKG_INCONSISTENCIA_CONTABIL.grava_inconsistencia");
        grava.Execute();
    }
    std::exception_ptr falha;
    try {
        F_ProcessarContabilizacaoInconsistencia =
            ui::CreateForm<TF_ProcessarContabilizacaoInconsistencia>(quarion::Application());
        db::TQuery& q = *F_ProcessarContabilizacaoInconsistencia->Q_Inconsistencia;
        q.Close();
        // Closed first, so that the query runs now and reads what grava_inconsistencia has just
        // done. With no rows the form is not shown, but the clearing below still runs.
        q.Open();
        if (!q.IsEmpty()) ui::ShowModal(*F_ProcessarContabilizacaoInconsistencia);
    } catch (...) {
        falha = std::current_exception();
    }
    // The global is emptied before the delete, so nothing can reach the form through it during
    // destruction. A null pointer here makes the delete do nothing.
    TF_ProcessarContabilizacaoInconsistencia* tela = F_ProcessarContabilizacaoInconsistencia;
    F_ProcessarContabilizacaoInconsistencia = nullptr;
    delete tela;

    // Only the session user's rows go: other users' pending rows are theirs
    // to see and clear.
    db::TBlock zera("Data_Base");
    zera.AddCall("ZEPRA_FIS.PKG_INCONSISTENCIA_CONTABIL.zera_inconsistencia");
    zera.Add("DELETE FROM ZEPRA_FIS.INCONSISTENCIA_CONTABILIZACAO WHERE USUARIO = USER");
    zera.Execute();
    // If the clearing block throws, its own error goes out and this one is never rethrown.
    if (falha) std::rethrow_exception(falha);
}

void TF_Erro::SpeedButton1Click(QObject*) { SetModalResult(ui::mrOk); }

void TF_Erro::Copiarinformaestcnicas1Click(QObject*)
{
    const std::string linhas[] = {"****** Mensagem Exibida ******", Memo1->Text(), "",
                                  "****** Mensagem Técnica ******", sMensagemTecnica};
    std::string texto;
    for (const auto& l : linhas)
        texto += l + "\n";
    QApplication::clipboard()->setText(QString::fromStdString(texto));
}
