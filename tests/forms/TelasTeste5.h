#pragma once
// The edit screen of the test table on the second edit base, as the
// registry's child forms derive from it: the design makes the description
// the active control, which the base takes as its first field.
#include "forms/C_DetailGrid5.h"
#include "tests/forms/TelasTeste.h"

namespace teste {

class TF_UnidadeTesteDetalhe5 : public TF_UnidadeTesteEdicao<TF_DetailGrid5> {
public:
    explicit TF_UnidadeTesteDetalhe5(ui::TDataSource* fonte) : TF_UnidadeTesteEdicao(fonte)
    {
        edDescricao->setFocus(); // the design's active control
    }
};

} // namespace teste
