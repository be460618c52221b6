/*
 * Stores placed texts and resolves them into a character grid. Both Place overloads append to one
 * shared buffer and let Guarda clean the new characters and record where they lie. Nothing is
 * overlaid until ResolvePorLinha sorts the records and lays each line into cells; Resolve builds
 * on it and cuts the cells into runs. The style helpers reduce any combination of bits to one
 * pitch, so that widths and names agree, and PaginasAImprimir expands a page range into indexes.
 */
#include "print/component/Page.h"

#include <algorithm>

#include "platform/rtl/Utf8.h"

namespace printgrid {

// In two's complement, passo & -passo keeps the lowest set bit: 64 + 256 = 320 becomes 64. Zero
// stays zero, so a style without pitch comes back without one. Bits outside the two masks are
// dropped.
int NormalizaEstilo(int estilo)
{
    const int passo = estilo & BitsDePasso;
    const int menor = passo & -passo;   // lowest pitch bit
    return (estilo & BitsDeAtributo) | menor;
}

// A missing pitch bit falls to the default of 12, the same as 10 cpi. Expanded 17 cpi gives 7 * 2
// = 14.
int LarguraCaractere120(int estilo)
{
    int largura = 12;
    switch (NormalizaEstilo(estilo) & BitsDePasso) {
    case Cpi12: largura = 10; break;
    case Cpi15: largura = 8; break;
    case Cpi17: largura = 7; break;
    case Cpi20: largura = 6; break;
    default: break;
    }
    return (estilo & Expandido) ? largura * 2 : largura;
}

// Names the pitch even when no pitch bit is set, so the result is never empty: 0 gives "10cpi" and
// 65 gives "bold 17cpi".
std::string NomeEstilo(int estilo)
{
    estilo = NormalizaEstilo(estilo);
    std::string nome;
    auto junta = [&nome](const char* palavra) {
        if (!nome.empty())
            nome += ' ';
        nome += palavra;
    };
    if (estilo & Negrito) junta("bold");
    if (estilo & Italico) junta("italic");
    if (estilo & Sublinhado) junta("underline");
    if (estilo & Expandido) junta("expanded");
    switch (estilo & BitsDePasso) {
    case Cpi10: junta("10cpi"); break;
    case Cpi12: junta("12cpi"); break;
    case Cpi15: junta("15cpi"); break;
    case Cpi17: junta("17cpi"); break;
    case Cpi20: junta("20cpi"); break;
    default: junta("10cpi"); break;
    }
    return nome;
}

void Page::Place(int linha, int coluna, std::u32string_view texto, int estilo)
{
    // The old buffer size is the start of this text, so it must be read before the append; Guarda
    // derives the length from it.
    const std::size_t inicio = caracteres_.size();
    caracteres_.append(texto);
    Guarda(linha, coluna, inicio, estilo);
}

void Page::Place(int linha, int coluna, const std::string& utf8, int estilo)
{
    const std::size_t inicio = caracteres_.size();
    rtl::Utf8DecodeAppend(caracteres_, utf8);
    Guarda(linha, coluna, inicio, estilo);
}

// Expects the characters to be in the buffer from inicio to its end. Each control character is
// replaced one for one, so the columns after it do not shift.
void Page::Guarda(int linha, int coluna, std::size_t inicio, int estilo)
{
    for (std::size_t k = inicio; k < caracteres_.size(); ++k) {
        const char32_t c = caracteres_[k];
        if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            caracteres_[k] = U' ';
    }
    // A form page takes a few hundred texts: grown once, not moved each doubling.
    if (textos_.empty()) {
        textos_.reserve(256);
        caracteres_.reserve(4096);
    }
    // The text is kept as an offset because the buffer may move when it grows. An empty text is
    // recorded too: Vazia then returns false, though the text adds no line.
    textos_.push_back({linha, coluna, inicio, caracteres_.size() - inicio, NormalizaEstilo(estilo),
                       int(textos_.size())});
}

// Returns 0 when no text has characters.
int Page::UltimaLinha() const
{
    int ultima = 0;
    for (const Texto& t : textos_)
        if (t.tamanho > 0)
            ultima = std::max(ultima, t.linha);
    return ultima;
}

// Columns must be 1 or more, since coluna - 1 becomes an unsigned index. The callback receives a
// buffer that is reused for the next line, so it must copy what it wants to keep.
void Page::ResolvePorLinha(const std::function<void(int, const std::vector<Celula>&)>& linha) const
{
    std::vector<const Texto*> ordem;
    ordem.reserve(textos_.size());
    for (const Texto& t : textos_)
        if (t.tamanho > 0)
            ordem.push_back(&t);
    std::sort(ordem.begin(), ordem.end(), [](const Texto* a, const Texto* b) {
        if (a->linha != b->linha) return a->linha < b->linha;
        if (a->coluna != b->coluna) return a->coluna < b->coluna;
        // std::sort does not keep the order of equal elements, so the call order has to be
        // compared explicitly for the later text to win.
        return a->ordem < b->ordem;
    });

    std::vector<Celula> celulas;   // one buffer for every line
    for (std::size_t i = 0; i < ordem.size();) {
        const int numero = ordem[i]->linha;
        // Clearing first makes resize create fresh cells with style -1; otherwise characters of
        // the previous line would show through the gaps.
        celulas.clear();
        for (; i < ordem.size() && ordem[i]->linha == numero; ++i) {
            const Texto& t = *ordem[i];
            const std::size_t inicio = std::size_t(t.coluna - 1);
            if (celulas.size() < inicio + t.tamanho)
                celulas.resize(inicio + t.tamanho);
            const char32_t* texto = caracteres_.data() + t.inicio;
            // Later texts overwrite earlier ones: "ABCDE" at column 1 and then "xy" at column 3
            // resolve to "ABxyE".
            for (std::size_t k = 0; k < t.tamanho; ++k)
                celulas[inicio + k] = {texto[k], t.estilo};
        }
        linha(numero, celulas);
    }
}

std::vector<LinhaResolvida> Page::Resolve() const
{
    std::vector<LinhaResolvida> linhas;
    ResolvePorLinha([&linhas](int numero, const std::vector<Celula>& celulas) {
        LinhaResolvida linha{numero, {}};
        for (std::size_t k = 0; k < celulas.size();) {
            const int estilo = celulas[k].estilo;
            if (estilo < 0) {
                ++k;
                continue;
            }
            std::size_t fim = k + 1;
            // Runs follow cells, not the original texts. "AB" at column 1 and "CD" at column 3 in
            // one style merge into a single run, while a gap or another style ends it.
            while (fim < celulas.size() && celulas[fim].estilo == estilo)
                ++fim;
            Trecho trecho{int(k) + 1, {}, estilo};
            trecho.texto.resize(fim - k);
            for (std::size_t j = k; j < fim; ++j)
                trecho.texto[j - k] = celulas[j].c;
            linha.trechos.push_back(std::move(trecho));
            k = fim;
        }
        linhas.push_back(std::move(linha));
    });
    return linhas;
}

// With 5 pages, range 2 to 3 and 2 copies the result is 1, 2, 1, 2. A range that starts past its
// end gives an empty list, and fewer than one copy counts as one.
std::vector<int> PaginasAImprimir(const Documento& documento, const Intervalo& intervalo)
{
    const int total = int(documento.paginas.size());
    const int primeira = std::max(1, intervalo.primeira);
    const int ultima = intervalo.ultima <= 0 ? total : std::min(total, intervalo.ultima);
    std::vector<int> paginas;
    for (int copia = 0; copia < std::max(1, intervalo.copias); ++copia)
        for (int p = primeira; p <= ultima; ++p)
            paginas.push_back(p - 1);
    return paginas;
}

} // namespace printgrid
