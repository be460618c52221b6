#pragma once
// A BR Code payload read as a payer's bank reads it, written apart from the
// module's builder: fields as id, two-digit length in characters and value,
// the CRC over everything before its own value, the PIX account and the
// additional data nested the same way. What a reader would refuse comes
// back as a text; an empty text means the payload is sound.
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace brcode {

struct TCampoLido {
    std::string id, valor;
};

// The characters of a UTF-8 text, each as its bytes.
inline std::vector<std::string> Caracteres(const std::string& s)
{
    std::vector<std::string> cs;
    for (std::size_t i = 0; i < s.size();) {
        const unsigned char b = static_cast<unsigned char>(s[i]);
        const std::size_t n = b < 0x80 ? 1 : b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
        cs.push_back(s.substr(i, n));
        i += n;
    }
    return cs;
}

// Bit by bit, most significant first: CRC-16/CCITT-FALSE.
inline std::uint16_t Crc(const std::string& bytes)
{
    std::uint16_t crc = 0xFFFF;
    for (const char c : bytes)
        for (int bit = 7; bit >= 0; --bit) {
            const bool entra = ((static_cast<unsigned char>(c) >> bit) & 1) != ((crc >> 15) & 1);
            crc = static_cast<std::uint16_t>(crc << 1);
            if (entra)
                crc ^= 0x1021;
        }
    return crc;
}

// The fields of one level; false with the reason when they do not tile it.
inline bool Campos(const std::string& texto, std::vector<TCampoLido>& campos, std::string& erro)
{
    const std::vector<std::string> cs = Caracteres(texto);
    std::size_t i = 0;
    while (i < cs.size()) {
        if (i + 4 > cs.size()) {
            erro = "campo truncado";
            return false;
        }
        std::string id, tam;
        for (int k = 0; k < 2; ++k)
            id += cs[i + k], tam += cs[i + 2 + k];
        if (tam.size() != 2 || tam[0] < '0' || tam[0] > '9' || tam[1] < '0' || tam[1] > '9') {
            erro = "tamanho inválido no campo " + id;
            return false;
        }
        const std::size_t n = std::size_t((tam[0] - '0') * 10 + (tam[1] - '0'));
        if (n == 0 || i + 4 + n > cs.size()) {
            erro = "campo " + id + " declara " + tam + " caracteres";
            return false;
        }
        std::string valor;
        for (std::size_t k = 0; k < n; ++k)
            valor += cs[i + 4 + k];
        campos.push_back({id, valor});
        i += 4 + n;
    }
    return true;
}

inline bool SoAscii(const std::string& s)
{
    for (const char c : s)
        if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E)
            return false;
    return true;
}

struct TLeitura {
    std::string erro;                         // empty: sound
    std::map<std::string, std::string> campo; // top level, and "26.xx", "62.xx"
};

inline TLeitura Ler(const std::string& payload)
{
    TLeitura l;
    std::vector<TCampoLido> campos;
    if (!Campos(payload, campos, l.erro))
        return l;
    for (const TCampoLido& c : campos) {
        if (l.campo.count(c.id)) {
            l.erro = "campo " + c.id + " repetido";
            return l;
        }
        l.campo[c.id] = c.valor;
    }
    const auto falha = [&l](const std::string& e) {
        l.erro = e;
        return l;
    };
    if (campos.empty() || campos.front().id != "00" || campos.front().valor != "01")
        return falha("não começa por 000201");
    if (campos.back().id != "63" || campos.back().valor.size() != 4)
        return falha("não termina pelo CRC");
    char crc[5];
    std::snprintf(crc, sizeof crc, "%04X", unsigned(Crc(payload.substr(0, payload.size() - 4))));
    if (campos.back().valor != crc)
        return falha("CRC " + campos.back().valor + ", esperado " + crc);
    for (const char* sub : {"26", "62"}) {
        if (!l.campo.count(sub))
            return falha(std::string("sem o campo ") + sub);
        std::vector<TCampoLido> dentro;
        if (!Campos(l.campo[sub], dentro, l.erro))
            return l;
        for (const TCampoLido& c : dentro)
            l.campo[std::string(sub) + "." + c.id] = c.valor;
    }
    if (l.campo["26.00"] != "br.gov.bcb.pix")
        return falha("conta sem br.gov.bcb.pix");
    const bool dinamico = l.campo.count("01") && l.campo["01"] == "12";
    if (dinamico ? !l.campo.count("26.25") : !l.campo.count("26.01"))
        return falha(dinamico ? "dinâmico sem location" : "estático sem chave");
    if (l.campo["52"].size() != 4 || l.campo["53"] != "986" || l.campo["58"] != "BR")
        return falha("campos 52, 53 ou 58 inválidos");
    const std::string nome = l.campo["59"], cidade = l.campo["60"];
    if (nome.empty() || nome.size() > 25 || !SoAscii(nome))
        return falha("nome do recebedor inválido: " + nome);
    if (cidade.empty() || cidade.size() > 15 || !SoAscii(cidade))
        return falha("cidade do recebedor inválida: " + cidade);
    if (!l.campo.count("62.05"))
        return falha("sem o campo 62/05");
    if (dinamico && l.campo["62.05"] != "***")
        return falha("dinâmico com txid " + l.campo["62.05"] + " em 62/05");
    return l;
}

} // namespace brcode
