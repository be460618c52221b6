/*
 * Shows the component's modal windows with Qt and holds the switch that lets another object answer
 * in their place. Callers reach whichever object is installed through Atual. The methods that open
 * a window first call GaranteAplicacaoQt, since Qt widgets cannot exist without a QApplication.
 */
#include "print/component/PrintDialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>

#include "platform/rtl/SysUtils.h"
#include "print/component/PreviewWindow.h"
#include "print/component/SetupDialog.h"

namespace printgrid {
namespace {

PrintDialogs g_reais;
// Not owned: an object given to Substitui must live until it is replaced.
PrintDialogs* g_atual = &g_reais;

} // namespace

void GaranteAplicacaoQt()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    // A process can hold only one application object, so a console one already there cannot be
    // joined by a QApplication.
    if (QCoreApplication::instance())
        throw rtl::Exception("A impressão precisa de uma aplicação com janelas (QApplication).");
    // Never destroyed: it must outlive every window and painter of the process.
    static int argc = 1;
    // Static because QApplication keeps referring to argc and argv for as long as it lives.
    static char nome[] = "quarion";
    static char* argv[] = {nome, nullptr};
    new QApplication(argc, argv);
}

bool PrintDialogs::Setup(EscolhaSetup& escolha)
{
    GaranteAplicacaoQt();
    SetupDialog dialogo(escolha, QPrinterInfo::availablePrinterNames(), QApplication::activeWindow());
    if (dialogo.exec() != QDialog::Accepted)
        return false;
    // Written only on acceptance, so a cancelled dialog leaves the caller's values as they were.
    escolha = dialogo.Escolha();
    return true;
}

void PrintDialogs::Preview(const PedidoPreview& pedido)
{
    GaranteAplicacaoQt();
    PreviewWindow janela(pedido, QApplication::activeWindow());
    janela.exec();
}

void PrintDialogs::Erro(const std::string& mensagem)
{
    GaranteAplicacaoQt();
    QMessageBox::critical(QApplication::activeWindow(), QStringLiteral("Erro"), QString::fromStdString(mensagem));
}

std::string PrintDialogs::ArquivoPdf()
{
    GaranteAplicacaoQt();
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), QStringLiteral("Salvar PDF"), QString(),
                                        QStringLiteral("PDF (*.pdf)"))
        .toStdString();
}

PrintDialogs& PrintDialogs::Atual()
{
    return *g_atual;
}

void PrintDialogs::Substitui(PrintDialogs* dialogos)
{
    g_atual = dialogos ? dialogos : &g_reais;
}

} // namespace printgrid
