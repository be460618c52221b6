#pragma once
// Bradesco's rule, whose check digit and free field BTG Pactual shares: the
// row depends on the correspondent bank.
#include "billing/banks/bsCobBancos.h"
#include "billing/banks/bsCobFamilias.h"

// The rows by correspondent: none (with the standard nosso-número rule or
// without), 320, 422, and 229 or 707.
struct TbsLinhasCorrespondente {
    bsBanco::TbsLinha semCorrespondentePadrao;
    bsBanco::TbsLinha semCorrespondente;
    bsBanco::TbsLinha correspondente320;
    bsBanco::TbsLinha correspondente422;
    bsBanco::TbsLinha correspondenteCedente;
};

extern const TbsLinhasCorrespondente kLinhas237;

// The bank-use text with correspondent 422: trimmed, "CIP130" when empty.
std::string UsoBanco422(const TbsTitulo& t);

class TbsBanco237 : public bsBanco::TbsBancoPadrao {
public:
    TbsBanco237();

protected:
    TbsBanco237(const bsBanco::TbsDadosBanco& dados, const TbsLinhasCorrespondente& linhas)
        : TbsBancoPadrao(dados, linhas.semCorrespondente), linhas_(linhas)
    {
    }
    const bsBanco::TbsLinha& LinhaDe(const TbsTitulo& t) const override;

private:
    const TbsLinhasCorrespondente& linhas_;
};
