#include "platform/ui/Shell.h"

#include <QDesktopServices>

namespace ui {
namespace {
testing::ShellRecorder* gravador = nullptr;
} // namespace

bool Abre(const QUrl& endereco)
{
    if (gravador) {
        gravador->Registra(endereco);
        return true;
    }
    return QDesktopServices::openUrl(endereco);
}

namespace testing {

ShellRecorder::ShellRecorder() : anterior_(gravador) { gravador = this; }
ShellRecorder::~ShellRecorder() { gravador = anterior_; }

} // namespace testing
} // namespace ui
