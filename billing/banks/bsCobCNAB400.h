#pragma once
// The 400-character remittance and return files of Itaú (341) and Indusval
// (653): the two rules differ only in the code and name they check.
#include "billing/banks/bsCobBanco.h"

namespace bsBanco {

class TbsBancoCNAB400 : public TbsBancoPadrao {
public:
    using TbsBancoPadrao::TbsBancoPadrao;
    bool GerarRemessa(TbsCobranca& ACobranca, std::vector<std::string>& Remessa) const override;
    bool LerRetorno(TbsCobranca& ACobranca, const std::vector<std::string>& Retorno) const override;
};

} // namespace bsBanco
