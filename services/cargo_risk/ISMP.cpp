/*
 * Calls a trip-monitoring service through one table that describes its operations. RegistraISMP
 * walks the table to bind names, namespaces and item names, and the ISMP methods take their
 * operation and parameter names from the same rows, so what is registered and what is sent agree.
 * Most methods go through Chama, which sends a token and one request record; the operation without
 * a request and the one with a list build their arguments themselves. Registration has to run
 * before a call can be encoded.
 */
#include "services/cargo_risk/ISMP.h"

#include "frame/TempoLeitura.h"
#include "platform/soap/InvRegistry.h"

namespace risco {

namespace {

constexpr std::string_view kModelo = "ApisulLog.Integracao.Modelo";
constexpr std::string_view kChamada = "ApisulLog.Integracao.Modelo.Chamada";
constexpr std::string_view kRetorno = "ApisulLog.Integracao.Modelo.Retorno";

// Rows must stay in slot order without gaps, because Linha finds them by position. Row 3 has no
// request, so its parameter columns are empty; row 5 is the one that names an item, as its
// parameter is a list; row 12 takes its two namespaces from another branch than the rest.
constexpr TOperacao kOperacoes[] = {
    {1, "InsereSMP", "smp", kModelo, "", "RetornoInsereSMP2", kRetorno},
    {2, "BuscaSMP", "buscaSMPModeloIntegracao", kChamada, "", "RetornoBuscaSMP2", kRetorno},
    {3, "BuscaListaSMP", "", "", "", "RetornoBuscaListaSMP2", kRetorno},
    {4, "CancelaSMP", "cancelaSMPModeloIntegracao", kChamada, "", "RetornoCancelaSMP2", kRetorno},
    {5, "InserePontoSMP", "listPontoSMP", kModelo, "SMPPontoModeloIntegracao", "RetornoInserePontoSMP2", kRetorno},
    {6, "FinalizaSMP", "finalizaSMPModeloIntegracao", kChamada, "", "RetornoFinalizaSMP2", kRetorno},
    {7, "BuscaTiposCarga", "buscaTiposCargaModeloIntegracao", kChamada, "", "RetornoBuscaTiposCarga2", kRetorno},
    {8, "BuscaTipoCarga", "buscaTipoCargaModeloIntegracao", kChamada, "", "RetornoBuscaTipoCarga2", kRetorno},
    {9, "BuscaSMPPlanoViagem", "buscaSMPPlanoViagem", kChamada, "", "RetornoBuscaSMPPlanoViagem2", kRetorno},
    {10, "AtualizaPreSMPCarregamento", "preSMPModeloIntegracao", kModelo, "", "RetornoAtualizaPreSMPCarregamento2",
     kRetorno},
    {11, "ReprogramaSMP", "reprogramacaoModeloIntegracao", kModelo, "", "RetornoReprogramaSMP2", kRetorno},
    {12, "InserePreSMP", "preSMP", "ApisulLog.Negocio.Integracao.Modelo.REST.PreSMP", "", "RetornoInserePreSMP2",
     "ApisulLog.Negocio.Integracao.Modelo.Retorno"},
};

// Slots count from 1 and the array from 0, so slot 12 reads kOperacoes[11]. There is no range
// check: a slot must be 1 to 12.
constexpr const TOperacao& Linha(int slot) { return kOperacoes[slot - 1]; }

// One call of a row with a request record; a null request travels nil.
template <class R, class C>
std::unique_ptr<R> Chama(soap::THTTPRIO& rio, int slot, int token, const C* pedido)
{
    const TOperacao& op = Linha(slot);
    // An empty pointer of the request's own type, so that a nil argument still tells the encoder
    // which class it stands for.
    const std::unique_ptr<C> nenhum;
    const soap::TArg requisicao =
        pedido ? soap::Arg(std::string(op.Parametro), *pedido) : soap::Arg(std::string(op.Parametro), nenhum);
    // The slot picks the names but the template argument picks the reply class; the compiler does
    // not check that the two belong to the same row.
    return rio.Invoke<std::unique_ptr<R>>(std::string(op.Nome), {soap::Arg("token", token), requisicao});
}

// A date that may not travel nil, set to no date: sending nil would say what
// the caller never said.
void ExigeData(const soap::TOptional<std::unique_ptr<soap::TXSDateTime>>& data, const char* nome)
{
    // Only a member that was set and holds a null pointer is refused. One never set passes, since
    // an optional member left out does not travel.
    if (data.Specified() && !data.Value())
        throw soap::ESOAPError(std::string(nome) + " has no value and cannot travel nil; the request was not sent");
}

} // namespace

// The view points at a constant of static storage, so it stays valid for the whole run.
std::span<const TOperacao> Operacoes() { return kOperacoes; }

void RegistraISMP()
{
    auto& r = soap::InvRegistry();
    r.RegisterInterface("ISMP", soap::TUri(soap::AspNetDefaultNamespace(), ""), "utf-8");
    r.RegisterDefaultSOAPAction("ISMP", soap::TUri(soap::AspNetDefaultNamespace(), "ISMP/%operationName%"));
    // Document style, to which the parameter namespaces registered below belong.
    r.RegisterInvokeOptions("ISMP", soap::ioDocument);
    for (const TOperacao& op : kOperacoes) {
        const std::string nome(op.Nome);
        // ASP.NET names the reply element after the operation: InsereSMP answers in
        // InsereSMPResult.
        const std::string resultado = nome + "Result";
        r.RegisterMethodInfo("ISMP", nome, resultado, soap::pfOptional | soap::pfNillable);
        // BuscaListaSMP is skipped here; it has only the token, which needs no namespace of its
        // own.
        if (!op.Parametro.empty())
            r.RegisterParamInfo("ISMP", nome, std::string(op.Parametro), Contrato(std::string(op.CaminhoParametro)),
                                std::string(op.Item), soap::pfNillable);
        // The result is registered like a parameter too, which gives the reply's members their own
        // namespace.
        r.RegisterParamInfo("ISMP", nome, resultado, Contrato(std::string(op.CaminhoResultado)), "", soap::pfNillable);
    }
}

std::unique_ptr<RetornoInsereSMP2> ISMP::InsereSMP(int token, const SMPModeloIntegracao2* smp)
{
    return Chama<RetornoInsereSMP2>(rio_, 1, token, smp);
}

std::unique_ptr<RetornoBuscaSMP2> ISMP::BuscaSMP(int token, const BuscaSMPModeloIntegracao2* buscaSMPModeloIntegracao)
{
    return Chama<RetornoBuscaSMP2>(rio_, 2, token, buscaSMPModeloIntegracao);
}

// Sends the token alone, so it cannot use Chama, which always adds a request.
std::unique_ptr<RetornoBuscaListaSMP2> ISMP::BuscaListaSMP(int token)
{
    return rio_.Invoke<std::unique_ptr<RetornoBuscaListaSMP2>>(std::string(Linha(3).Nome), {soap::Arg("token", token)});
}

std::unique_ptr<RetornoCancelaSMP2> ISMP::CancelaSMP(int token,
                                                     const CancelaSMPModeloIntegracao2* cancelaSMPModeloIntegracao)
{
    return Chama<RetornoCancelaSMP2>(rio_, 4, token, cancelaSMPModeloIntegracao);
}

// The points come by reference, so this request has no null form, and idSMP follows the list as a
// third argument, one more than Chama sends.
std::unique_ptr<RetornoInserePontoSMP2> ISMP::InserePontoSMP(int token,
                                                             const ArrayOfSMPPontoModeloIntegracao& listPontoSMP,
                                                             std::int64_t idSMP)
{
    const TOperacao& op = Linha(5);
    return rio_.Invoke<std::unique_ptr<RetornoInserePontoSMP2>>(
        std::string(op.Nome),
        {soap::Arg("token", token), soap::Arg(std::string(op.Parametro), listPontoSMP), soap::Arg("idSMP", idSMP)});
}

std::unique_ptr<RetornoFinalizaSMP2> ISMP::FinalizaSMP(int token,
                                                       const FinalizaSMPModeloIntegracao2* finalizaSMPModeloIntegracao)
{
    return Chama<RetornoFinalizaSMP2>(rio_, 6, token, finalizaSMPModeloIntegracao);
}

std::unique_ptr<RetornoBuscaTiposCarga2> ISMP::BuscaTiposCarga(
    int token, const BuscaTiposCargaModeloIntegracao2* buscaTiposCargaModeloIntegracao)
{
    return Chama<RetornoBuscaTiposCarga2>(rio_, 7, token, buscaTiposCargaModeloIntegracao);
}

std::unique_ptr<RetornoBuscaTipoCarga2> ISMP::BuscaTipoCarga(
    int token, const BuscaTipoCargaModeloIntegracao2* buscaTipoCargaModeloIntegracao)
{
    return Chama<RetornoBuscaTipoCarga2>(rio_, 8, token, buscaTipoCargaModeloIntegracao);
}

std::unique_ptr<RetornoBuscaSMPPlanoViagem2> ISMP::BuscaSMPPlanoViagem(
    int token, const BuscaSMPPlanoViagemModeloIntegracao2* buscaSMPPlanoViagem)
{
    return Chama<RetornoBuscaSMPPlanoViagem2>(rio_, 9, token, buscaSMPPlanoViagem);
}

std::unique_ptr<RetornoAtualizaPreSMPCarregamento2> ISMP::AtualizaPreSMPCarregamento(
    int token, const PreSMPCarregamentoModeloIntegracao2* preSMPModeloIntegracao)
{
    // A null request has no date to look at and goes on to travel nil; the check runs before
    // anything is sent.
    if (preSMPModeloIntegracao)
        ExigeData(preSMPModeloIntegracao->DataInicioCarregamento, "DataInicioCarregamento");
    return Chama<RetornoAtualizaPreSMPCarregamento2>(rio_, 10, token, preSMPModeloIntegracao);
}

std::unique_ptr<RetornoReprogramaSMP2> ISMP::ReprogramaSMP(
    int token, const ReprogramaSMPModeloIntegracao2* reprogramacaoModeloIntegracao)
{
    return Chama<RetornoReprogramaSMP2>(rio_, 11, token, reprogramacaoModeloIntegracao);
}

std::unique_ptr<RetornoInserePreSMP2> ISMP::InserePreSMP(int token, const PreSMPModeloIntegracao2* preSMP)
{
    // The same guard as in AtualizaPreSMPCarregamento, on the trip's start date.
    if (preSMP)
        ExigeData(preSMP->DataInicioViagem, "DataInicioViagem");
    return Chama<RetornoInserePreSMP2>(rio_, 12, token, preSMP);
}

// The name must be the one RegistraISMP binds.
std::unique_ptr<ISMP> GetISMP(const std::string& Addr, soap::THTTPRIO* HTTPRIO)
{
    return ServicoEm<ISMP>("ISMP", Addr, HTTPRIO);
}

} // namespace risco
