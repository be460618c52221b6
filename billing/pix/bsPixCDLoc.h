#pragma once
// The client of the PIX API's payload locations ("loc") and the maker of the
// BR Code payloads that PIX QR codes carry. The bank's part, its addresses
// and its token, is a provider derived from TPixCDPSP; the base does the
// rest: endpoint addresses, authentication before a call, the HTTP exchange
// over TLS with the provider's client certificate, redirects, compressed
// replies, the problem of a refused call, and the log.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "billing/pix/PixBrCode.h"
#include "platform/http/HttpClient.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

class EPixHttpException : public EPixException {
public:
    using EPixException::EPixException;
};
class EPSPException : public EPixException {
public:
    using EPixException::EPixException;
};

using pix::TPIXTipoChave;
using pix::tchAleatoria, pix::tchCelular, pix::tchCNPJ, pix::tchCPF, pix::tchEmail, pix::tchNenhuma;

class TPixRecebedor {
public:
    const std::string& Nome() const { return nome_; }
    // Trimmed, 25 characters at most, without accents.
    void SetNome(const std::string& v);
    const std::string& Cidade() const { return cidade_; }
    // Trimmed, 15 characters at most, without accents.
    void SetCidade(const std::string& v);
    const std::string& UF() const { return uf_; }
    // Trimmed; a state of the country or EPixException.
    void SetUF(const std::string& v);
    const std::string& CEP() const { return cep_; }
    // Its digits only.
    void SetCEP(const std::string& v);
    int CodCategoriaComerciante() const { return mcc_; }
    // 0, or 100 to 9999.
    void SetCodCategoriaComerciante(int v);
    // Both leave the state as it is.
    void Clear();
    void Assign(const TPixRecebedor& outro);

private:
    std::string nome_, cidade_, uf_, cep_;
    int mcc_ = 0;
};

struct TPixDadosAutomacao {
    std::string NomeSoftwareHouse, CNPJSoftwareHouse, NomeAplicacao, VersaoAplicacao;
    void Clear() { *this = {}; }
};

struct THttpProxy {
    std::string Host, Port, User, Pass;
    void Clear() { *this = {}; }
};

// Name=value lines of a URL's query.
class TQueryParams {
public:
    void Clear() { linhas_.clear(); }
    void Add(const std::string& nome, const std::string& valor) { linhas_.emplace_back(nome, valor); }
    // The lines with a name, each name and value URL-encoded, joined by "&".
    std::string AsURL() const;
    // Empties the list and takes the lines of a query text (one leading "?" dropped, decoded).
    void SetAsURL(const std::string& texto);
    const std::vector<std::pair<std::string, std::string>>& Linhas() const { return linhas_; }

private:
    std::vector<std::pair<std::string, std::string>> linhas_;
};

enum TPixCDAmbienteLoc { ambTeste, ambProducao, ambPreProducao };

enum TPSPScope {
    scCobWrite, scCobRead, scCobVWrite, scCobVRead, scLoteCobVWrite, scLoteCobVRead, scPixWrite, scPixRead,
    scWebhookWrite, scWebhookRead, scPayloadLocationWrite, scPayloadLocationRead
};
using TPSPScopes = unsigned;
constexpr TPSPScopes Escopo(TPSPScope s) { return 1u << s; }

// The PIX API's problem of a refused call.
struct TPixProblema {
    std::string type_uri, title, detail, correlationId;
    int status = 0;
    std::vector<std::pair<std::string, std::string>> violacoes; // razao, propriedade
    void Clear() { *this = {}; }
    bool Vazio() const { return type_uri.empty() && title.empty() && detail.empty() && status == 0; }
    // Reads the PIX API's problem JSON; text that is not one leaves it as it was.
    void LerJSON(const std::string& json);
};

struct TPixLocationSolicitada {
    std::string tipoCob, id;
    std::string AsJSON() const;
};

struct TPixLocationCompleta {
    std::int64_t id = 0;
    std::string txid, location, criacao, tipoCob;
    void LerJSON(const std::string& json);
};

class TPixCDPSP;

class TPixCDLoc {
public:
    TPixCDLoc();
    ~TPixCDLoc();
    TPixCDLoc(const TPixCDLoc&) = delete;
    TPixCDLoc& operator=(const TPixCDLoc&) = delete;

    std::string Name;
    TPixRecebedor Recebedor;
    TPixDadosAutomacao DadosAutomacao;
    THttpProxy Proxy;
    // Milliseconds; 0 keeps the HTTP client's own.
    int TimeOut = 90000;
    TPixCDAmbienteLoc Ambiente = ambTeste;
    // Empty: no log file.
    std::string ArqLOG;
    int NivelLog = 1;
    // Every log line, whatever the level; setting the flag keeps it out of the file.
    std::function<void(const std::string& Linha, bool& Tratado)> QuandoGravarLog;

    TPixCDPSP* PSP() const { return psp_; }
    // Links the two both ways, unlinking the one before.
    void SetPSP(TPixCDPSP* psp);

    std::string GerarQRCodeDinamico(const std::string& Location, const std::string& TxID = {},
                                    rtl::Currency Valor = {});
    std::string GerarQRCodeEstatico(const std::string& ChavePix, rtl::Currency Valor,
                                    const std::string& infoAdicional = {}, const std::string& TxId = {});
    // The provider's key.
    std::string GerarQRCodeEstatico(rtl::Currency Valor, const std::string& infoAdicional = {},
                                    const std::string& TxId = {});

    void RegistrarLog(const std::string& ALinha, int aNivelLog = 1);
    // Logs the failure as its class and message, then raises it.
    template <class E>
    [[noreturn]] void Falhar(const std::string& classe, const std::string& mensagem)
    {
        RegistrarLog(classe + ": " + mensagem);
        throw E(mensagem);
    }

private:
    friend class TPixCDPSP;
    TPixCDPSP* psp_ = nullptr;
};

class TPixEndPointLoc;

class TPixCDPSP {
public:
    TPixCDPSP();
    virtual ~TPixCDPSP();
    TPixCDPSP(const TPixCDPSP&) = delete;
    TPixCDPSP& operator=(const TPixCDPSP&) = delete;

    std::string Name;
    virtual std::string ClassName() const { return "TPixCDPSP"; }

    TPixCDLoc* PixCD() const { return pixCD_; }
    void SetPixCD(TPixCDLoc* cliente);

    const std::string& ChavePIX() const { return chave_; }
    // "Chave Inválida: %s" for a key of no kind.
    void SetChavePIX(const std::string& chave);
    TPIXTipoChave TipoChave() const { return tipo_; }
    TPSPScopes Scopes = Escopo(scCobWrite) | Escopo(scCobRead) | Escopo(scPixWrite) | Escopo(scPixRead);

    std::function<void(std::string& URL, std::string& Method, std::string& Body)> QuandoTransmitirHttp;
    std::function<void(const std::string& URL, const std::string& Method, int& ResultCode, std::string& Resposta)>
        QuandoReceberRespostaHttp;
    std::function<void(std::string& Token, rtl::TDateTime& Validade)> OnAntesAutenticar;
    std::function<void(const std::string& Token, rtl::TDateTime Validade)> OnDepoisAutenticar;
    std::function<void(const std::string& EndPoint, std::string& URL, std::string& Method)> QuandoAcessarEndPoint;
    std::function<void(const std::string& EndPoint, const std::string& URL, const std::string& Method,
                       std::string& Resposta, int& ResultCode)>
        QuandoReceberRespostaEndPoint;

    bool Autenticado = false;
    // When the token expires; 0: not known.
    rtl::TDateTime ValidadeToken = 0;
    TPixEndPointLoc& epLoc() { return *epLoc_; }

    // The request of the next exchange and the reply of the last.
    http::THeaders Headers;
    std::string Body, ContentType;
    std::string RespostaHttp;
    http::THeaders RespostaHeaders;
    std::string RespostaStatus;
    // The last call's HTTP status.
    int ResultCode = 0;
    std::vector<std::string> URLPathParams;
    TQueryParams URLQueryParams;

    virtual std::string ObterURLAmbiente(TPixCDAmbienteLoc Ambiente);
    virtual void ConfigurarHTTP();
    virtual void ConfigurarProxy();
    virtual void ConfigurarTimeOut();
    virtual void ConfigurarHeaders(const std::string& Method, const std::string& URL);
    virtual void ConfigurarAutenticacao(const std::string& Method, const std::string& EndPoint);
    virtual void PrepararParametrosCaminho(const std::string& /*Method*/, const std::string& /*EndPoint*/) {}
    virtual void PrepararParametrosConsulta(const std::string& /*Method*/, const std::string& /*EndPoint*/) {}
    virtual void PrepararCorpo(const std::string& /*Method*/, const std::string& /*EndPoint*/, std::string& /*Body*/) {}
    virtual void LimparHTTP();
    virtual void PrepararHTTP();
    virtual bool AcessarEndPoint(const std::string& Method, const std::string& EndPoint, std::string& Resposta,
                                 int& ResultCode);
    virtual std::string CalcularURLEndPoint(const std::string& Method, const std::string& EndPoint);
    virtual std::string AjustarCaminhoEndPoint(const std::string& Method, const std::string& EndPoint);
    virtual std::string NomeEscopo(TPSPScope Scope) const;
    virtual bool TransmitirHttp(std::string Method, std::string URL, std::string& Resposta, int& ResultCode);
    virtual void TratarRetornoComErro(int ResultCode, const std::string& Resposta, TPixProblema& Problema);
    virtual void CompletarProblemaHTTP(TPixProblema& Problema);

    virtual void Clear();
    virtual void Autenticar();
    void VerificarValidadeToken();
    virtual void RenovarToken();
    void VerificarAutenticacao();

    // The client, or "Componente PSP não atribuido".
    TPixCDLoc& Cliente() const;
    void RegistrarLog(const std::string& linha, int nivel = 1) const;
    // The request's headers as a log shows them: credentials masked.
    static std::string HeadersParaLog(const http::THeaders& headers);
    // A reply as a log shows it: tokens masked.
    static std::string RespostaParaLog(const std::string& resposta);

protected:
    // One exchange; false when it did not complete at the transport level.
    // Without Credenciais (a redirect to another address) no credential goes.
    bool Trocar(const std::string& Method, const std::string& URL, int& ResultCode, bool Credenciais);
    // A token request body's credentials masked, for the log.
    virtual std::string CorpoParaLog(const std::string& corpo) const { return corpo; }
    // The TLS material of the exchange (certificate providers).
    virtual void ConfigurarCertificado(http::THttpClient& /*http*/) {}

    std::string fpToken, fpRefreshToken;
    http::THttpClient http_;

private:
    friend class TPixCDLoc;
    TPixCDLoc* pixCD_ = nullptr;
    std::string chave_;
    TPIXTipoChave tipo_ = tchNenhuma;
    std::unique_ptr<TPixEndPointLoc> epLoc_;
};

class TPixEndPoint {
public:
    TPixEndPoint(TPixCDPSP& psp, std::string caminho) : psp_(psp), EndPoint(std::move(caminho)) {}
    virtual ~TPixEndPoint() = default;
    TPixProblema Problema;

protected:
    TPixCDPSP& psp_;

public:
    const std::string EndPoint;
};

class TPixEndPointLoc : public TPixEndPoint {
public:
    explicit TPixEndPointLoc(TPixCDPSP& psp) : TPixEndPoint(psp, "/loc") {}
    TPixLocationSolicitada LocSolicitada;
    TPixLocationCompleta LocCompleta;
    std::string CopiaECola;

    bool CriarLocation(const std::string& TxId = {});
    bool ConsultarLocation(const std::string& idLocation);
    void Clear();
};

// A provider that takes client credentials and a TLS client certificate.
// The client id, its secret and the PFX password are held scrambled.
class TPSPCertificate : public TPixCDPSP {
public:
    std::string ClassName() const override { return "TPSPCertificate"; }

    std::string ClientID() const;
    void SetClientID(const std::string& v);
    std::string ClientSecret() const;
    void SetClientSecret(const std::string& v);
    std::string SenhaPFX() const;
    void SetSenhaPFX(const std::string& v);

    const std::string& ArquivoCertificado() const { return arquivoCertificado_; }
    void SetArquivoCertificado(const std::string& v);
    const std::string& ArquivoChavePrivada() const { return arquivoChave_; }
    void SetArquivoChavePrivada(const std::string& v);
    const std::string& ArquivoPFX() const { return arquivoPfx_; }
    void SetArquivoPFX(const std::string& v);
    const std::string& Certificado() const { return certificado_; }
    void SetCertificado(const std::string& v);
    const std::string& ChavePrivada() const { return chave_; }
    void SetChavePrivada(const std::string& v);
    const std::string& PFX() const { return pfx_; }
    void SetPFX(const std::string& v);

    virtual bool TemPFX(const std::string& Method, const std::string& URL) const;
    virtual bool TemCertificado(const std::string& Method, const std::string& URL) const;
    virtual bool TemChavePrivada(const std::string& Method, const std::string& URL) const;

protected:
    void ConfigurarHeaders(const std::string& Method, const std::string& URL) override;
    void ConfigurarCertificado(http::THttpClient& http) override;

private:
    struct Embaralhado {
        std::string chave, valor;
    };
    static Embaralhado Embaralhar(const std::string& v);
    static std::string Desembaralhar(const Embaralhado& e);

    Embaralhado clientId_, clientSecret_, senhaPfx_;
    std::string arquivoCertificado_, arquivoChave_, arquivoPfx_, certificado_, chave_, pfx_;
    // What the exchange hands the TLS layer, set by ConfigurarHeaders.
    bool usaPfx_ = false, usaCertificado_ = false;
};
