/*
 * Shows a finished document one page at a time in a modal dialog. The constructor builds the
 * widgets, connects the buttons and then shows the first page, in that order because each step
 * uses what the one before it made. Navigation goes through MostraPagina, which moves the page
 * index and refreshes label, buttons and picture together. The request is held by reference, not
 * copied, so it and its document must outlive the window.
 */
#include "print/component/PreviewWindow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "print/component/PagePainter.h"

namespace printgrid {
namespace {

// Resolution of the picture in the window only; the PDF is made from the document, not from this
// picture.
constexpr double kDpiDaTela = 96.0;

QPushButton* Botao(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* botao = new QPushButton(texto, pai);
    botao->setObjectName(nome);
    // Push buttons in a QDialog are auto-default, so without this Enter could click one of them.
    botao->setAutoDefault(false);
    return botao;
}

} // namespace

PreviewWindow::PreviewWindow(const PedidoPreview& pedido, QWidget* parent)
    : QDialog(parent), pedido_(pedido)
{
    MontaTela();
    Conecta();
    MostraPagina(0);
}

void PreviewWindow::MontaTela()
{
    setObjectName(QStringLiteral("PreviewWindow"));
    setWindowTitle(QStringLiteral("Visualização da Impressão"));
    setModal(true);
    resize(1000, 720);

    B_Primeira = Botao(QStringLiteral("B_Primeira"), QStringLiteral("|<"), this);
    B_Anterior = Botao(QStringLiteral("B_Anterior"), QStringLiteral("<"), this);
    B_Proxima = Botao(QStringLiteral("B_Proxima"), QStringLiteral(">"), this);
    B_Ultima = Botao(QStringLiteral("B_Ultima"), QStringLiteral(">|"), this);
    lblPagina = new QLabel(this);
    lblPagina->setObjectName(QStringLiteral("lblPagina"));
    B_Imprimir = Botao(QStringLiteral("B_Imprimir"), QStringLiteral("Imprimir"), this);
    // Ativo gives an enabled, visible button; Desabilitado a visible, grey one; Invisivel one both
    // disabled and hidden. Imprime tests this enabled state again.
    B_Imprimir->setEnabled(pedido_.botao == Ativo);
    B_Imprimir->setVisible(pedido_.botao != Invisivel);
    B_SalvarPdf = Botao(QStringLiteral("B_SalvarPdf"), QStringLiteral("Salvar PDF"), this);
    B_Fechar = Botao(QStringLiteral("B_Fechar"), QStringLiteral("Fechar"), this);

    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    imgPagina = new QLabel;
    imgPagina->setObjectName(QStringLiteral("imgPagina"));
    imgPagina->setAlignment(Qt::AlignCenter);
    rolagem_ = new QScrollArea(this);
    rolagem_->setWidget(imgPagina);
    rolagem_->setWidgetResizable(true);
    rolagem_->setBackgroundRole(QPalette::Dark);

    auto* barra = new QHBoxLayout;
    barra->addWidget(B_Primeira);
    barra->addWidget(B_Anterior);
    barra->addWidget(lblPagina);
    barra->addWidget(B_Proxima);
    barra->addWidget(B_Ultima);
    barra->addStretch();
    barra->addWidget(B_Imprimir);
    barra->addWidget(B_SalvarPdf);
    barra->addWidget(B_Fechar);

    auto* tela = new QVBoxLayout(this);
    tela->addLayout(barra);
    tela->addWidget(rolagem_);
}

void PreviewWindow::Conecta()
{
    connect(B_Primeira, &QPushButton::clicked, this, [this] { MostraPagina(0); });
    // The handlers pass the wanted index unchecked, even -1 for the last page of an empty
    // document, and rely on MostraPagina to clamp it.
    connect(B_Anterior, &QPushButton::clicked, this, [this] { MostraPagina(pagina_ - 1); });
    connect(B_Proxima, &QPushButton::clicked, this, [this] { MostraPagina(pagina_ + 1); });
    connect(B_Ultima, &QPushButton::clicked, this, [this] { MostraPagina(TotalPaginas() - 1); });
    connect(B_Imprimir, &QPushButton::clicked, this, &PreviewWindow::Imprime);
    connect(B_SalvarPdf, &QPushButton::clicked, this, &PreviewWindow::SalvaPdf);
    connect(B_Fechar, &QPushButton::clicked, this, &QDialog::accept);
}

int PreviewWindow::TotalPaginas() const
{
    return int(pedido_.documento.paginas.size());
}

void PreviewWindow::MostraPagina(int pagina)
{
    const int total = TotalPaginas();
    // With 3 pages, a request for 5 gives 2 and one for -1 gives 0. The inner qMax keeps the upper
    // bound from falling to -1 when there are no pages; the label then reads 0 of 0.
    pagina_ = qBound(0, pagina, qMax(0, total - 1));
    lblPagina->setText(QStringLiteral("Página %1 de %2").arg(total ? pagina_ + 1 : 0).arg(total));
    B_Primeira->setEnabled(pagina_ > 0);
    B_Anterior->setEnabled(pagina_ > 0);
    B_Proxima->setEnabled(pagina_ + 1 < total);
    B_Ultima->setEnabled(pagina_ + 1 < total);
    if (total > 0)
        imgPagina->setPixmap(QPixmap::fromImage(RenderizaPagina(pedido_.documento, pagina_, kDpiDaTela)));
    else
        imgPagina->clear();
}

void PreviewWindow::Imprime()
{
    // The button's own state decides, so a disabled or hidden button can
    // never print, however the click arrives.
    if (!B_Imprimir->isEnabled() || pedido_.botao != Ativo || !pedido_.imprime)
        return;
    // An exception must not escape into Qt's event loop. Caught here, a failed print leaves the
    // window open for another try.
    try {
        pedido_.imprime();
    } catch (const std::exception& erro) {
        PrintDialogs::Atual().Erro(erro.what());
    }
}

void PreviewWindow::SalvaPdf()
{
    const std::string caminho = PrintDialogs::Atual().ArquivoPdf();
    if (caminho.empty())
        return;
    try {
        // The namespace is spelled out because the member of the same name hides the free
        // function.
        printgrid::SalvaPdf(QString::fromStdString(caminho), pedido_.documento);
    } catch (const std::exception& erro) {
        PrintDialogs::Atual().Erro(erro.what());
    }
}

} // namespace printgrid
