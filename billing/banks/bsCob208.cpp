// BTG Pactual: Bradesco's check digit and free field, the slip texts of the
// "P" family.
#include "billing/banks/bsCob237.h"

namespace {
using namespace bsBanco;

// BTG Pactual keeps Bradesco's choice of row by correspondent bank and hands it a table of its
// own, in which every row has the same slip format and takes its digit and free field from the
// matching Bradesco row.
constexpr TbsDadosBanco kBanco{"208", "BTG Pactual", TArquivos::Falso};

// The rows are filled by position, so their order must follow the members of
// TbsLinhasCorrespondente; a swapped pair would still compile and give titles the wrong digit or
// free field.
const TbsLinhasCorrespondente kLinhas{
    {kLinhas237.semCorrespondentePadrao.digito, kLinhas237.semCorrespondentePadrao.campoLivre, nullptr,
     kLinhaP.formato},
    {kLinhas237.semCorrespondente.digito, kLinhas237.semCorrespondente.campoLivre, nullptr, kLinhaP.formato},
    {kLinhas237.correspondente320.digito, kLinhas237.correspondente320.campoLivre, nullptr, kLinhaP.formato},
    {kLinhas237.correspondente422.digito, kLinhas237.correspondente422.campoLivre, nullptr, kLinhaP.formato},
    {kLinhas237.correspondenteCedente.digito, kLinhas237.correspondenteCedente.campoLivre, nullptr,
     kLinhaP.formato},
};

class TbsBanco208 : public TbsBanco237 {
public:
    TbsBanco208() : TbsBanco237(kBanco, kLinhas) {}
};

} // namespace

std::unique_ptr<TbsRegraBanco> NovoTbsBanco208() { return Novo<TbsBanco208>(); }
