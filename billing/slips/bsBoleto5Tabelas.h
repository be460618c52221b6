#pragma once
// What the slip layouts are made of: elements, rules and logos as rows, and
// a layout of a bank of its own as the differences of its rows over the
// common layout's (heights, elements left out, moved or reworded, elements
// of its own, rules moved, its own logos).
#include <span>

#include "billing/slips/bsBoleto5.h"

namespace boleto {

using Parte = TParteBoleto;
constexpr Parte Entrega = pbEntrega, Recibo = pbRecibo, Ficha = pbFicha, Compensacao = pbCompensacao;
// Parts as bits: which parts a row is for.
constexpr int E = 1 << Entrega, R = 1 << Recibo, F = 1 << Ficha, C = 1 << Compensacao, RFC = R | F | C;

enum Alinhamento : char { Esq, Centro, Dir };

struct Caixa {
    int l, t, w, h;
};
// A coordinate, size or setting that a difference keeps.
constexpr int kMantem = -9999;

using K = report::TItemKind;
constexpr K Lb = report::ikLabel, Im = report::ikImage, Sh = report::ikShape, Mm = report::ikMemo;
constexpr report::TShapeKind Pontilhada = report::skDottedLine, Traco = report::skRightLine;

// An element of one part. For an image, the text is the code of the bank
// whose logo it holds (empty: no picture); a memo's lines are its text split
// at "\n".
struct ElementoParte {
    Parte parte;
    const char* nome;
    report::TItemKind tipo;
    Caixa caixa;
    const char* texto;
    int pontos;
    bool negrito;
    Alinhamento alinhamento;
    report::TShapeKind forma = report::skMiddleLine;
    bool esticada = true;
    bool habilitado = true;
};

struct Horizontal {
    int y, x1, x2;
};
struct Vertical {
    int x, y1, y2;
};
struct Regras {
    std::span<const Horizontal> horizontais;
    std::span<const Vertical> verticais;
};

// A change of elements: with parts, the name is a field's base name taken in
// each of them; without, the element's own name. kMantem (or null) keeps.
struct Mudanca {
    const char* nome;
    int partes;
    Caixa caixa;
    const char* texto = nullptr;
    int pontos = kMantem;
    int negrito = kMantem;
    int alinhamento = kMantem;
};

// A vertical rule of the parts moved from x to another x, or removed.
constexpr int kRemovida = -9998;
struct MudancaRegra {
    int partes;
    int de;
    int para;
};

// A layout of its own over the common one.
struct Variante {
    int alturas[4];
    // Whether the common layout's logo images stay.
    bool logosComuns;
    std::span<const char* const> removidos;
    std::span<const Mudanca> mudancas;
    std::span<const ElementoParte> novos;
    std::span<const MudancaRegra> regras;
    // A part's rules in full, in place of the common ones; null keeps them.
    const Regras* regrasProprias[4] = {};
    std::span<const Vertical> verticaisNovas[4] = {};
};

} // namespace boleto
