#pragma once
// The PIX key rules the supplier row, its bank accounts and the account
// dialog share: how long a key of each type may be, what typing it accepts,
// the check on leaving the key and the check when the row is saved.
#include <QPlainTextEdit>

#include <functional>
#include <optional>
#include <string>

namespace pix {

// The key types, as stored.
inline constexpr const char* kTelefone = "01";
inline constexpr const char* kEmail = "02";
inline constexpr const char* kCpfCnpj = "03";
inline constexpr const char* kAleatoria = "04";
inline constexpr const char* kDadosBancarios = "05";

// The longest key of the type; nothing for "Dados Bancários" and no type
// (the previous limit stays).
std::optional<int> Comprimento(const std::string& tipo);

// A key pressed in the key box of a type: whether it is taken, and the text
// the box holds before it goes in (a phone key typed from a single digit
// becomes "+55" and that digit).
struct TTecla {
    bool aceita = true;
    std::optional<std::string> textoAntes;
};
TTecla Tecla(const std::string& tipo, const std::string& texto, char32_t tecla);

// The check on leaving the key box: the message of a malformed e-mail or
// CPF/CNPJ key; an empty key passes.
std::optional<std::string> Saida(const std::string& tipo, const std::string& chave);

// The save-time check of a PIX row: empty type, empty key, then the format
// by type. Which one failed and its message; the two "obrigatório" texts end
// in the caller's own punctuation.
struct TFalhaPix {
    enum Campo { Tipo, Chave } campo;
    std::string mensagem;
};
std::optional<TFalhaPix> Gravacao(const std::string& tipo, const std::string& chave, const char* finalObrigatorio);

// The typing rules bound to a key box; tipo gives the current key type.
void LigaMemo(QPlainTextEdit& memo, std::function<std::string()> tipo);

} // namespace pix
