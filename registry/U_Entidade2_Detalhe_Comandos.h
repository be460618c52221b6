#pragma once
// The statements of the edit form's update objects, run with the values of
// a dataset's record in hand: ":FIELD" its value, ":OLD_FIELD" the value it
// had when last read.
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"

inline void VinculaCampos(db::TParams& params, db::TQuery& origem)
{
    for (int i = 0; i < params.Count(); ++i) {
        db::TParam& p = params[i];
        const std::string nome = p.Name();
        const bool antigo = rtl::UpperCase(rtl::Copy(nome, 1, 4)) == "OLD_";
        db::TField& campo = origem.FieldByName(antigo ? nome.substr(4) : nome);
        p.DataType(campo.DataType());
        p.Value(antigo ? campo.OldValue() : campo.AsVariant());
    }
}
