/*
 * Applies the PIX key rules at three moments: while a key is typed, on leaving the box and on
 * saving. For each printable key the event filter asks for the current type, lets Tecla refuse the
 * character or rewrite the text, then enforces the length from Comprimento. Saida and Gravacao
 * judge the finished key without its outer spaces and keep no state; only the filter remembers
 * something, the last length limit.
 */
#include "registry/ChavePix.h"

#include <QKeyEvent>
#include <QTextCursor>

#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Utf8.h"

namespace pix {

namespace {

bool SoDigitos(const std::string& tipo) { return tipo == kTelefone || tipo == kCpfCnpj; }

std::size_t Caracteres(const std::string& s) { return rtl::Utf8Decode(s).size(); }

// Typing into the key box under the rules of its type.
class TFiltroTecla : public QObject {
public:
    // The box is the filter's parent, so the filter goes away with it and the reference stays
    // valid.
    TFiltroTecla(QPlainTextEdit& memo, std::function<std::string()> tipo)
        : QObject(&memo), memo_(memo), tipo_(std::move(tipo))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // Let through before any rule, so a full box can still be corrected.
        if (k->key() == Qt::Key_Backspace) return false;
        const QString texto = k->text();
        if (texto.isEmpty() || !texto.at(0).isPrint()) return false;
        const std::string tipo = tipo_();
        const TTecla t = Tecla(tipo, memo_.toPlainText().toStdString(), texto.toUcs4().value(0));
        if (!t.aceita) return true;
        if (t.textoAntes) {
            // Setting the text puts the cursor at the start; it goes to the end so the pressed
            // digit follows the prefix.
            memo_.setPlainText(QString::fromStdString(*t.textoAntes));
            memo_.moveCursor(QTextCursor::End);
        }
        // "Dados Bancários" and no type keep the limit of the type before.
        if (const std::optional<int> maximo = Comprimento(tipo)) maximo_ = maximo;
        // Returning true swallows the key. With a limit of 14, the key pressed at 13 characters
        // goes in and the next is dropped, unless a selection is there to be replaced.
        if (maximo_ && memo_.toPlainText().size() >= *maximo_ && !memo_.textCursor().hasSelection()) return true;
        return false;
    }

private:
    QPlainTextEdit& memo_;
    std::function<std::string()> tipo_;
    std::optional<int> maximo_;
};

} // namespace

std::optional<int> Comprimento(const std::string& tipo)
{
    if (tipo == kTelefone) return 14;
    if (tipo == kEmail) return 77;
    if (tipo == kCpfCnpj) return 14;
    if (tipo == kAleatoria) return 40;
    return std::nullopt;
}

TTecla Tecla(const std::string& tipo, const std::string& texto, char32_t tecla)
{
    TTecla t;
    const bool digito = tecla >= U'0' && tecla <= U'9';
    if (SoDigitos(tipo) && !digito && tecla != U'\b') {
        t.aceita = false;
        return t;
    }
    // The prefix arrives with the second key: with "1" in the box and another "1" pressed, the
    // text becomes "+551", then "+5511". The pressed key is not part of textoAntes.
    if (tipo == kTelefone && texto.size() == 1 && texto[0] >= '0' && texto[0] <= '9') t.textoAntes = "+55" + texto;
    return t;
}

std::optional<std::string> Saida(const std::string& tipo, const std::string& chave)
{
    const std::string aparada = rtl::Trim(chave);
    if (aparada.empty()) return std::nullopt;
    if (tipo == kEmail && chave.find('@') == std::string::npos)
        return "Padrão tipo chave E-mail está incorreto! Por favor, verifique!";
    // Only the length is tested, 11 for a CPF or 14 for a CNPJ. A short phone key passes here and
    // is caught in Gravacao.
    if (tipo == kCpfCnpj && Caracteres(aparada) != 11 && Caracteres(aparada) != 14)
        return "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!";
    return std::nullopt;
}

std::optional<TFalhaPix> Gravacao(const std::string& tipo, const std::string& chave, const char* finalObrigatorio)
{
    const std::string fim = finalObrigatorio;
    if (rtl::Trim(tipo).empty())
        return TFalhaPix{TFalhaPix::Tipo, "Atenção! É obrigatório informar o Tipo Chave Pix! Por favor, verifique" + fim};
    if (rtl::Trim(chave).empty())
        return TFalhaPix{TFalhaPix::Chave, "Atenção! É obrigatório informar a Chave Pix! Por favor, verifique" + fim};
    const std::string aparada = rtl::Trim(chave);
    if (tipo == kEmail && chave.find('@') == std::string::npos)
        return TFalhaPix{TFalhaPix::Chave, "Padrão tipo chave E-mail está incorreto! Por favor, verifique!"};
    if (tipo == kCpfCnpj && Caracteres(aparada) != 11 && Caracteres(aparada) != 14)
        return TFalhaPix{TFalhaPix::Chave, "Padrão tipo chave CPF/CNPJ está incorreto! Por favor, verifique!"};
    // "+5511987654321" has exactly 14 characters and passes; without "+55" it has 11 and fails.
    if (tipo == kTelefone && Caracteres(aparada) < 14)
        return TFalhaPix{TFalhaPix::Chave, "Padrão tipo chave Telefone está incorreto! Por favor, verifique!"};
    return std::nullopt;
}

void LigaMemo(QPlainTextEdit& memo, std::function<std::string()> tipo)
{
    // Each call adds another filter, so a box is bound once.
    memo.installEventFilter(new TFiltroTecla(memo, std::move(tipo)));
}

} // namespace pix
