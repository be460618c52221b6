// Reading a BuscarCarga reply of 1,000 load integration messages, each with
// every one of its 269 members: the engine's read into new records against
// a bare QXmlStreamReader pass over the same bytes. Prints the time per
// record of both and their ratio, medians of paired rounds (goal: at most
// 1.5; a reader that looked through all member rows for each element would
// be far slower).
#include "platform/soap/InvRegistry.h"
#include "platform/soap/Registrations.h"
#include "platform/soap/SoapCodec.h"
#include "services/freight/cargo/ICargas.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using clock_type = std::chrono::steady_clock;
using namespace freight::cargo;

constexpr int kRegistros = 1000;

// The reply: the first record of the reply fixture, repeated.
QByteArray Resposta()
{
    std::ifstream arquivo(QUARION_SOURCE_DIR "/tests/fixtures/services/cargas/buscar_carga.xml");
    std::stringstream texto;
    texto << arquivo.rdbuf();
    const std::string objeto = texto.str();
    const std::size_t abre = objeto.find('>') + 1;
    const std::size_t inicio = objeto.find('<', abre);
    const std::string fim = "</n0:CargaIntegracao>";
    const std::size_t termina = objeto.find(fim, inicio) + fim.size();
    std::string itens;
    for (int i = 0; i < kRegistros; ++i)
        itens += objeto.substr(inicio, termina - inicio);
    const std::string corpo = objeto.substr(0, abre) + itens + "</a:Objeto><a:Status>true</a:Status>";
    return QByteArray::fromStdString(
        "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>"
        "<BuscarCargaResponse xmlns=\"http://tempuri.org/\"><BuscarCargaResult "
        "xmlns:a=\"http://schemas.datacontract.org/2004/07/VAV.WebService\" "
        "xmlns:i=\"http://www.w3.org/2001/XMLSchema-instance\">" +
        corpo + "</BuscarCargaResult></BuscarCargaResponse></s:Body></s:Envelope>");
}

std::size_t Engine(const soap::TInterfaceInfo& interface, const QByteArray& resposta)
{
    std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2> retorno;
    const soap::detail::TTypeRef tipo = soap::detail::RefOf<std::unique_ptr<RetornoOfArrayOfCargaIntegracaoVQbIXuKl2>>();
    soap::ReadResponse(interface, "BuscarCarga", resposta, {}, &tipo, &retorno);
    return retorno->Objeto->size();
}

// Every element and its text, nothing kept.
std::size_t Bare(const QByteArray& resposta)
{
    QXmlStreamReader xml(resposta);
    std::size_t elementos = 0, texto = 0;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement:
            ++elementos;
            break;
        case QXmlStreamReader::Characters:
            texto += xml.text().size();
            break;
        default:
            break;
        }
    }
    return elementos + texto;
}

double Mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

template <class F>
double Segundos(F&& f)
{
    const auto t0 = clock_type::now();
    f();
    return std::chrono::duration<double>(clock_type::now() - t0).count();
}

} // namespace

int main()
{
    soap::RunRegistrations();
    const auto interface = soap::InvRegistry().Find("ICargas");
    if (!interface) {
        std::fprintf(stderr, "ICargas is not registered\n");
        return 1;
    }
    const QByteArray resposta = Resposta();
    // Each round times both and takes its own ratio, so that a change of
    // the machine's speed between rounds moves no ratio.
    std::vector<double> engine, bare, razao;
    std::size_t lidos = 0, vistos = 0;
    for (int rodada = 0; rodada < 7; ++rodada) {
        engine.push_back(Segundos([&] { lidos = Engine(*interface, resposta); }));
        bare.push_back(Segundos([&] { vistos = Bare(resposta); }));
        razao.push_back(engine.back() / bare.back());
    }
    if (lidos != std::size_t(kRegistros) || vistos == 0) {
        std::fprintf(stderr, "read %zu records of %d\n", lidos, kRegistros);
        return 1;
    }
    std::printf("BuscarCarga (one of the %zu ICargas operations), reply of %d records, %lld bytes\n",
                Operacoes().size(), kRegistros, static_cast<long long>(resposta.size()));
    std::printf("engine: %.1f us per record\n", Mediana(engine) * 1e6 / kRegistros);
    std::printf("bare QXmlStreamReader: %.1f us per record\n", Mediana(bare) * 1e6 / kRegistros);
    std::printf("ratio: %.2f (goal <= 1.5)\n", Mediana(razao));
    return 0;
}
