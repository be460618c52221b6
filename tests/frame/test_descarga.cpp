// Unloading the module after the host has destroyed its application must not
// touch the screens still alive (a list opened without waiting): doing so
// crashed the host at exit.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include "frame/C_Form5.h"
#include "frame/Quarion.h"
#include "platform/ui/Forms.h"

namespace {

TEST(DescargaModulo, ScreensLeftOpenSurviveTheHostsApplicationGoingFirst)
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    quarion::CarregaModulo();
    auto* lista = ui::CreateForm<TF_Single_Form5>();
    ui::SetOwner(lista, quarion::Application());
    lista->show();
    QPointer<QWidget> viva(lista);
    delete app;
    quarion::DescarregaModulo();
    EXPECT_EQ(quarion::Application(), nullptr);
    EXPECT_FALSE(viva.isNull());
}

TEST(DescargaModulo, WithQtAliveTheApplicationObjectAndItsScreensGo)
{
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    quarion::CarregaModulo();
    QPointer<QObject> filho = new QObject(quarion::Application());
    quarion::DescarregaModulo();
    EXPECT_TRUE(filho.isNull());
}

} // namespace
