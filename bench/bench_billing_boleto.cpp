// 1,000 GerarPDF of 1,000 titles against the same prepared pages painted
// bare onto QPdfWriter, the two alternating call by call in one run. Prints
// both totals and their ratio (goal: at most 1.1), the last 100 calls'
// time against the first 100's (goal: at most 1.2) and the resident memory
// after the first 100 calls and after the last (goal: at most 150 MB, flat).
// The bare side's pages are prepared just before each painting, outside its
// time, so the run holds one title's pages at a time as GerarPDF does; that
// preparation's own time is printed against the painting's (goal: under a
// tenth).
#include <QApplication>
#include <QPainter>
#include <QPdfWriter>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "billing/slips/bsBoletoSaida.h"
#include "platform/report/ReportOutput.h"
#include "tests/billing/BoletoTeste.h"

namespace {

using clock_type = std::chrono::steady_clock;

double Segundos(clock_type::duration d) { return std::chrono::duration<double>(d).count(); }

long RssKb()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0, residente = 0;
    statm >> total >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

// The same PDF as the component's, from pages already prepared.
void PdfNu(const report::TReport& layout, const std::vector<report::TPage>& paginas, const std::string& arquivo)
{
    QPdfWriter pdf(QString::fromStdString(arquivo));
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quarion"));
    report::PaintPages(pdf, layout, paginas);
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("bench_billing_boleto_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    qputenv("TMPDIR", QByteArray::fromStdString(pasta.string()));

    constexpr int kTitulos = 1000;
    std::vector<TbsTitulo> titulos(kTitulos);
    for (int i = 0; i < kTitulos; ++i) {
        TbsTitulo& t = titulos[std::size_t(i)];
        PreencherParaBoleto(t, "341");
        t.NossoNumero = std::to_string(10000000 + i);
        t.NumeroDocumento = "NF " + std::to_string(30000 + i);
        t.SetInstrucoes({"Não receber após 30 dias do vencimento.", "Após o vencimento cobrar multa de 2%."});
        t.ImprimeComprovanteEntrega = aNao;
        t.ImprimeFichaRegistro = tNao;
        if (i % 2) {
            t.EmissaoQrCode().Gerar = 1;
            t.QRCodePix().QrCode = "00020101021226900014br.gov.bcb.pix2568qrpix.itau.com.br/documentos/v2/cobv/" +
                                   std::to_string(i) + "5204000053039865802BR6007GOIANIA63041D3F";
        }
    }
    std::vector<double> componente(kTitulos), nu(kTitulos), preparo(kTitulos);
    long rss100 = 0;
    std::vector<std::string> mensagem;
    for (int i = 0; i < kTitulos; ++i) {
        auto inicio = clock_type::now();
        const std::string arquivo = GerarPDF(titulos[std::size_t(i)], "", "A", mensagem);
        componente[std::size_t(i)] = Segundos(clock_type::now() - inicio);
        std::filesystem::remove(arquivo);

        const std::string bare = (pasta / "nu.pdf").string();
        inicio = clock_type::now();
        const std::unique_ptr<TBoleto> layout = BoletoPreenchido(titulos[std::size_t(i)]);
        const std::vector<report::TPage> paginas = layout->Prepare();
        preparo[std::size_t(i)] = Segundos(clock_type::now() - inicio);
        inicio = clock_type::now();
        PdfNu(*layout, paginas, bare);
        nu[std::size_t(i)] = Segundos(clock_type::now() - inicio);
        std::filesystem::remove(bare);
        if (i == 99)
            rss100 = RssKb();
    }
    const long rssFim = RssKb();
    std::filesystem::remove_all(pasta);

    const auto soma = [](const std::vector<double>& v, std::size_t de, std::size_t ate) {
        double s = 0;
        for (std::size_t i = de; i < ate; ++i)
            s += v[i];
        return s;
    };
    const double totalComponente = soma(componente, 0, kTitulos), totalNu = soma(nu, 0, kTitulos);
    const double primeiros = soma(componente, 0, 100), ultimos = soma(componente, kTitulos - 100, kTitulos);
    std::printf("GerarPDF, %d titles:          %8.3f s (%.2f ms a title)\n", kTitulos, totalComponente,
                1000 * totalComponente / kTitulos);
    std::printf("prepared pages bare on PDF:  %8.3f s (%.2f ms a title)\n", totalNu, 1000 * totalNu / kTitulos);
    std::printf("ratio:                       %8.2f (goal <= 1.1)\n", totalComponente / totalNu);
    std::printf("the slip's own preparation:  %8.3f s (%.2f ms a title, %.2f of the painting; goal < 0.1)\n",
                soma(preparo, 0, kTitulos), 1000 * soma(preparo, 0, kTitulos) / kTitulos,
                soma(preparo, 0, kTitulos) / totalNu);
    std::printf("last 100 / first 100 calls:  %8.2f (goal <= 1.2)\n", ultimos / primeiros);
    std::printf("resident memory:             %ld kB after 100 calls, %ld kB after %d (%+ld kB; goal <= 150 MB, flat)\n",
                rss100, rssFim, kTitulos, rssFim - rss100);
    return 0;
}
