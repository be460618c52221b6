/*
 * Hands addresses and file choices to Qt unless a recorder is installed in gravador; a recorder
 * takes every address, but a choice only while it has an answer queued.
 */
#include "platform/ui/Shell.h"

#include <QDesktopServices>
#include <QFileDialog>

#include "platform/ui/Dialogs.h"

namespace ui {
namespace {
// The recorder installed last, not owned here; null means the desktop is used.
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

QString EscolheArquivo(QWidget* pai, const QString& nome, const QStringList& filtros, const QString& extensao)
{
    // An empty optional falls through to the dialog, while an empty path is itself an answer and
    // returns as a cancelled choice.
    if (gravador)
        if (std::optional<QString> resposta = gravador->Responde(nome, filtros)) return *resposta;
    QFileDialog d(pai, QString::fromUtf8("Abrir"));
    d.setObjectName(nome);
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setNameFilters(filtros);
    if (!extensao.isEmpty()) d.setDefaultSuffix(extensao);
    if (ShowModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return {};
    return d.selectedFiles().first();
}

namespace testing {

// Recorders nest through anterior_, so they must be destroyed in the reverse order of their
// construction.
ShellRecorder::ShellRecorder() : anterior_(gravador) { gravador = this; }
ShellRecorder::~ShellRecorder() { gravador = anterior_; }

std::optional<QString> ShellRecorder::Responde(const QString& nome, const QStringList& filtros)
{
    pedidas_.push_back({nome, filtros});
    if (escolhas_.empty()) return std::nullopt;
    QString caminho = escolhas_.front();
    escolhas_.pop_front();
    return caminho;
}

} // namespace testing
} // namespace ui
