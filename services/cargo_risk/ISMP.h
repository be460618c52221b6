#pragma once
// The cargo-risk provider's trip-monitoring service: its 12 operations as a
// table (slot, name, request parameter with its namespace and item name,
// reply class and its namespace) and one method per row. Document/literal
// in the ASP.NET default namespace; the SOAP action of an operation is that
// namespace, "ISMP/" and its name. Every operation takes the caller's token
// first. The module calls none of them.
//
//   auto smp = GetISMP(endereco);          // the caller's endpoint
//   auto retorno = smp->InsereSMP(token, &pedido);
//   if (!retorno->TransacaoOk.Specified() || !*retorno->TransacaoOk) ...
//
// A null request travels nil. Replies belong to the caller.
#include "frame/TempoLeitura.h"
#include "platform/soap/HTTPRIO.h"
#include "services/cargo_risk/Mensagens.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace risco {

struct TOperacao {
    int Slot = 0;
    std::string_view Nome;
    // The request parameter; empty for none.
    std::string_view Parametro;
    std::string_view CaminhoParametro;
    std::string_view Item;
    std::string_view Resultado;
    std::string_view CaminhoResultado;
};

// In slot order.
std::span<const TOperacao> Operacoes();

// Binds the interface and its operations (before the message types).
void RegistraISMP();

class ISMP : public TClienteSoap {
public:
    static constexpr std::string_view IID = "{5B2B023F-CFF0-626F-907F-6461A5C8AB92}";

    using TClienteSoap::TClienteSoap;

    std::unique_ptr<RetornoInsereSMP2> InsereSMP(int token, const SMPModeloIntegracao2* smp);
    std::unique_ptr<RetornoBuscaSMP2> BuscaSMP(int token, const BuscaSMPModeloIntegracao2* buscaSMPModeloIntegracao);
    std::unique_ptr<RetornoBuscaListaSMP2> BuscaListaSMP(int token);
    std::unique_ptr<RetornoCancelaSMP2> CancelaSMP(int token,
                                                   const CancelaSMPModeloIntegracao2* cancelaSMPModeloIntegracao);
    std::unique_ptr<RetornoInserePontoSMP2> InserePontoSMP(int token, const ArrayOfSMPPontoModeloIntegracao& listPontoSMP,
                                                           std::int64_t idSMP);
    std::unique_ptr<RetornoFinalizaSMP2> FinalizaSMP(int token,
                                                     const FinalizaSMPModeloIntegracao2* finalizaSMPModeloIntegracao);
    std::unique_ptr<RetornoBuscaTiposCarga2> BuscaTiposCarga(
        int token, const BuscaTiposCargaModeloIntegracao2* buscaTiposCargaModeloIntegracao);
    std::unique_ptr<RetornoBuscaTipoCarga2> BuscaTipoCarga(
        int token, const BuscaTipoCargaModeloIntegracao2* buscaTipoCargaModeloIntegracao);
    std::unique_ptr<RetornoBuscaSMPPlanoViagem2> BuscaSMPPlanoViagem(
        int token, const BuscaSMPPlanoViagemModeloIntegracao2* buscaSMPPlanoViagem);
    std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> AtualizaPreSMPCarregamento(
        int token, const PreSMPCarregamentoModeloIntegracao2* preSMPModeloIntegracao);
    std::unique_ptr<RetornoReprogramaSMP2> ReprogramaSMP(int token,
                                                         const ReprogramaSMPModeloIntegracao2* reprogramacaoModeloIntegracao);
    std::unique_ptr<RetornoInserePreSMP2> InserePreSMP(int token, const PreSMPModeloIntegracao2* preSMP);
};

// The service at Addr, which the caller takes from its settings (the module
// holds no address). Without HTTPRIO an object of its own is made, with the
// services' read time-out.
std::unique_ptr<ISMP> GetISMP(const std::string& Addr, soap::THTTPRIO* HTTPRIO = nullptr);

} // namespace risco
