#pragma once
// The PIX charge client: charges with immediate payment ("/cob") and with a
// due date ("/cobv") on the same provider base as the location client,
// bank 341's provider serving both.
#include <cstdint>
#include <string>
#include <vector>

#include "billing/pix/bsPixCDPSPItau.h"

enum TPIXStatusCobranca {
    stcNENHUM, stcATIVA, stcCONCLUIDA, stcREMOVIDA_PELO_USUARIO_RECEBEDOR, stcREMOVIDA_PELO_PSP
};
TPIXStatusCobranca StatusCobranca(const std::string& texto);
std::string NomeStatusCobranca(TPIXStatusCobranca status);

struct TPixPagamentoRecebido {
    std::string endToEndId;
    double valor = 0;
    rtl::TDateTime horario = 0;
};

// A charge as the bank holds it, with its payments and its JSON text.
struct TPixCobCompleta {
    std::string txid, location, pixCopiaECola;
    std::int64_t locId = 0;
    int revisao = 0;
    TPIXStatusCobranca status = stcNENHUM;
    std::vector<TPixPagamentoRecebido> pix;
    std::string json;
    void LerJSON(const std::string& texto);
};

// "/cob" or "/cobv": a charge put under its transaction id, read at a
// revision, revised in part.
class TPixEndPointCobranca : public TPixEndPoint {
public:
    TPixEndPointCobranca(TPixCDPSP& psp, std::string caminho) : TPixEndPoint(psp, std::move(caminho)) {}
    TPixCobCompleta CobCompleta;

    bool Criar(const std::string& TxId, const std::string& Json);
    bool Consultar(const std::string& TxId, int Revisao = 0);
    bool Revisar(const std::string& TxId, const std::string& Json);

private:
    bool Chamar(const std::string& metodo, const std::string& txid, const std::string* json, int esperado,
                int revisao = -1);
};

class TPSPItau : public TPixCDPSPItau {
public:
    TPSPItau() : epCob(*this, "/cob"), epCobV(*this, "/cobv") {}
    std::string ClassName() const override { return "TPSPItau"; }
    TPixEndPointCobranca epCob, epCobV;
};

class TPixCD : public TPixCDLoc {};
