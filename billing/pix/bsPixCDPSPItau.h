#pragma once
// Bank 341's provider of the PIX location client: its addresses in
// production and in its sandbox, the client-credentials token, the headers
// and query parameter the bank expects, when the client certificate is
// shown, and the signing request, first certificate and renewal of that
// certificate.
#include <functional>
#include <string>

#include "billing/pix/bsPixCDLoc.h"

// The hosts of the bank's services ("https://host[:port]"), as the
// deployment sets them; the paths are the provider's.
struct TPixItauHosts {
    std::string Api;         // production PIX API
    std::string Token;       // production token service
    std::string Certificado; // production certificate service
    std::string Sandbox;     // the developer portal's sandbox API and certificate service
    std::string SandboxToken;
};
// The one settings object the host fills.
TPixItauHosts& PixItauHosts();

enum TPIXAPIVersion { ver262 };
enum TCredencialPSP { crePubKey, crePrivKey, crePFX, creCertX09 };

class TPixCDPSPItau : public TPSPCertificate {
public:
    std::string ClassName() const override { return "TPixCDPSPItau"; }

    TPIXAPIVersion APIVersion = ver262;
    // Empty: a new one for each request.
    std::string xCorrelationID;
    // Sent as "status_code" on every endpoint call when set.
    std::string SandboxStatusCode;
    std::function<void(TCredencialPSP Tipo, std::string& Resposta)> QuandoNecessitarCredenciais;

    void Autenticar() override;
    std::string ObterURLAmbiente(TPixCDAmbienteLoc Ambiente) override;
    void PrepararParametrosConsulta(const std::string& Method, const std::string& EndPoint) override;
    bool TemCertificado(const std::string& Method, const std::string& URL) const override;
    bool TemChavePrivada(const std::string& Method, const std::string& URL) const override;

    std::string SolicitarCertificado(const std::string& TokenTemporario);
    std::string RenovarCertificado();
    // PEM; signed with SHA-512 by the private key.
    std::string GerarCertificadoCSR();

protected:
    void ConfigurarHeaders(const std::string& Method, const std::string& URL) override;
    std::string CorpoParaLog(const std::string& corpo) const override;

private:
    bool Producao() const;
    std::string PedirCertificado(const std::string& caminho, const std::string& bearer, bool renovar);
};
