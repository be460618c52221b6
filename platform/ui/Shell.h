#pragma once
// What the screens hand to the desktop: an address opened in the user's
// browser or a file opened with its application. Everything goes through
// Abre below; a test installs testing::ShellRecorder, which keeps what was
// handed over and opens nothing.
#include <QUrl>

#include <vector>

namespace ui {

// Opens the address with the desktop; false when the desktop refused it.
bool Abre(const QUrl& endereco);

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

private:
    std::vector<QUrl> abertos_;
    ShellRecorder* anterior_ = nullptr;
};

} // namespace testing
} // namespace ui
