#pragma once
// What the screens hand to the desktop: an address opened in the user's
// browser or a file opened with its application, and the choice of a file
// to read. Everything goes through Abre and EscolheArquivo below; a test
// installs testing::ShellRecorder, which keeps what was handed over and
// opens nothing, and may answer the file choices itself.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <optional>
#include <vector>

class QWidget;

namespace ui {

// Opens the address with the desktop; false when the desktop refused it.
bool Abre(const QUrl& endereco);

// An open dialog for one existing file, named nome, with the filters as Qt
// takes them ("Arquivos pdf (*.pdf)") and the default extension without its
// dot. Gives the chosen path, empty when cancelled.
QString EscolheArquivo(QWidget* pai, const QString& nome, const QStringList& filtros, const QString& extensao = {});

namespace testing {

// Installs itself for its lifetime (restoring whatever was installed before).
class ShellRecorder {
public:
    ShellRecorder();
    ~ShellRecorder();
    ShellRecorder(const ShellRecorder&) = delete;
    ShellRecorder& operator=(const ShellRecorder&) = delete;

    const std::vector<QUrl>& Abertos() const { return abertos_; }
    void Registra(const QUrl& endereco) { abertos_.push_back(endereco); }

    // The next file choice gives this path (empty: cancelled) without a
    // dialog; with no answer left the dialog itself is shown.
    ShellRecorder& Escolhe(const QString& caminho)
    {
        escolhas_.push_back(caminho);
        return *this;
    }
    struct Escolha {
        QString nome;
        QStringList filtros;
    };
    // The file choices asked for, answered or not.
    const std::vector<Escolha>& Escolhas() const { return pedidas_; }
    std::optional<QString> Responde(const QString& nome, const QStringList& filtros);

private:
    std::vector<QUrl> abertos_;
    std::deque<QString> escolhas_;
    std::vector<Escolha> pedidas_;
    ShellRecorder* anterior_ = nullptr;
};

} // namespace testing
} // namespace ui
