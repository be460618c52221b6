// A title's slip as a PDF file in the temporary folder, on screen through
// the dialog seam, on the PDF printer of a printer list, and as images.
#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "billing/slips/bsBoleto104.h"
#include "billing/slips/bsBoleto5Preencher.h"
#include "billing/slips/bsBoletoSaida.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/Golden.h"

namespace {

// Gives a title the data the slip needs. Tests call it first and then overwrite single fields,
// such as the document number or the page flags.
void Preencher(TbsTitulo& t, const std::string& banco)
{
    TbsContaBancaria& c = t.Cedente().ContaBancaria();
    c.Banco().SetCodigo(banco);
    c.CodigoAgencia = "1234";
    c.NumeroConta = "12345";
    c.DigitoConta = "6";
    t.Cedente().Nome = "Frigorífico Três Irmãos Ltda";
    t.Cedente().CodigoCedente = "54321";
    t.Carteira = "109";
    t.NossoNumero = "12345678";
    t.NumeroDocumento = "4711";
    t.DataVencimento = rtl::EncodeDate(2026, 4, 1);
    t.ValorDocumento = rtl::Currency(1234.56);
    t.Sacado().Nome = "José da Conceição";
    t.SetInstrucoes({"Não receber após o vencimento.", "Juros de R$ 0,41 ao dia."});
}

// Width and height of the first page box in the raw PDF bytes, as the far corner minus the near
// one: "/MediaBox [0 0 595 842" gives 595 and 842. Without a box it gives 0 and 0, which fails the
// callers' size checks.
std::pair<double, double> CaixaPdf(const std::string& pdf)
{
    const std::size_t at = pdf.find("/MediaBox [");
    if (at == std::string::npos) return {0, 0};
    // The marker is 11 characters long, so reading starts just after the bracket. The cut of 80 is
    // only an upper bound: substr stops at the end of the text.
    std::istringstream s(pdf.substr(at + 11, 80));
    double x0, y0, x1, y1;
    s >> x0 >> y0 >> x1 >> y1;
    return {x1 - x0, y1 - y0};
}

class Saida : public ::testing::Test {
protected:
    void SetUp() override
    {
        // File names carry the time to the second, so the clock is frozen. 10 March 2026, 14:35:07
        // appears in them as 10032026143507.
        rtl::SetClockForTesting(rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(14, 35, 7, 0));
        bsBoletoTeste::DefinirImpressoras(std::vector<std::string>{"HP LaserJet", "Microsoft Print to PDF", "PDF 2"});
    }
    void TearDown() override
    {
        // Clock and printer list outlive the fixture object, so both overrides are lifted here, or
        // a later test would still see them.
        rtl::SetClockForTesting(std::nullopt);
        bsBoletoTeste::DefinirImpressoras(std::nullopt);
        for (const std::string& f : arquivos)
            std::filesystem::remove(f);
    }
    // Paths of the PDFs that GerarPDF named itself. A test adds each one once the call has
    // returned, and TearDown deletes it.
    std::vector<std::string> arquivos;
};

TEST_F(Saida, NomeDoArquivo)
{
    const std::string pasta = QDir::tempPath().toStdString();
    struct Caso {
        const char* documento;
        const char* nome;
    };
    // The name is Tit, the NossoNumero, the document number and the time. Slashes and backslashes
    // drop out of the document number but dots stay, so NF/47\11.. becomes NF4711.. and ../../etc
    // becomes ....etc.
    const Caso casos[] = {{"4711", "Tit12345678471110032026143507.pdf"},
                          {"NF/47\\11..", "Tit12345678NF4711..10032026143507.pdf"},
                          {"../../etc", "Tit12345678....etc10032026143507.pdf"}};
    for (const Caso& c : casos) {
        TbsTitulo t;
        Preencher(t, "341");
        t.NumeroDocumento = c.documento;
        const std::string n = MontarNomeArquivoPDF(t);
        EXPECT_EQ(n, pasta + "/" + c.nome);
        // Dots without a separator can't lead to another folder, so the parent must still be the
        // temporary folder.
        EXPECT_EQ(std::filesystem::path(n).parent_path(), std::filesystem::path(pasta)) << c.documento;
    }
}

TEST_F(Saida, PdfDeUmaEDuasPaginas)
{
    for (const bool ambas : {false, true}) {
        TbsTitulo t;
        Preencher(t, "341");
        t.ImprimeComprovanteEntrega = ambas ? aSim : aNao;
        t.ImprimeFichaRegistro = ambas ? tSim : tNao;
        // With the clock frozen, the document number is all that keeps the two passes from getting
        // the same file name.
        t.NumeroDocumento = ambas ? "2" : "1";
        // The stale entry shows that GerarPDF replaces the caller's list with the title's
        // instructions and doesn't append to it.
        std::vector<std::string> mensagem{"antiga"};
        const std::string arquivo = GerarPDF(t, "", "A", mensagem);
        arquivos.push_back(arquivo);
        EXPECT_EQ(mensagem, t.Instrucoes());
        const std::string pdf = golden::ReadFile(arquivo);
        EXPECT_EQ(golden::PdfPages(pdf), ambas ? 2 : 1);
        const auto [w, h] = CaixaPdf(pdf);
        // A4 in points of 1/72 inch is about 595 by 842. One point of slack allows for rounding.
        EXPECT_NEAR(w, 595, 1);
        EXPECT_NEAR(h, 842, 1);
        // The payer's data: for its owner only.
        const auto perms = std::filesystem::status(arquivo).permissions();
        EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
    }
}

// The file gets its name whole, whether the name is free or a file of the
// same title already holds it (two PDFs of it in one second), and nothing
// else is left in the folder.
TEST_F(Saida, PdfNoNomeLivreOuTomado)
{
    // The process id keeps test runs at the same time out of each other's folder, which matters
    // because the entries in it are counted below.
    const std::filesystem::path pasta =
        std::filesystem::temp_directory_path() / ("boleto_saida_" + std::to_string(QCoreApplication::applicationPid()));
    std::filesystem::remove_all(pasta);
    std::filesystem::create_directories(pasta);
    const std::string nome = (pasta / "boleto.pdf").string();
    for (const bool tomado : {false, true}) {
        if (tomado) {
            // Removing first makes the old file a new one with default permissions. Otherwise it
            // would keep those of the last PDF, and the permission check would prove less.
            std::filesystem::remove(nome);
            std::ofstream(nome) << "antigo";
        }
        for (const bool ambas : {false, true}) {
            TbsTitulo t;
            Preencher(t, "341");
            t.ImprimeComprovanteEntrega = ambas ? aSim : aNao;
            t.ImprimeFichaRegistro = ambas ? tSim : tNao;
            TBoleto b;
            PreencherBoleto(t, b);
            GravarPDF(b, nome, "A");
            EXPECT_EQ(golden::PdfPages(golden::ReadFile(nome)), ambas ? 2 : 1) << tomado;
            const auto perms = std::filesystem::status(nome).permissions();
            EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                      std::filesystem::perms::none);
            // A single entry means that no working file stays beside the PDF, even after several
            // writes to the same name.
            const auto entradas = std::distance(std::filesystem::directory_iterator(pasta), {});
            EXPECT_EQ(entradas, 1) << tomado << ambas;
        }
    }
    std::filesystem::remove_all(pasta);
}

TEST_F(Saida, PreviewDepoisDoArquivo)
{
    TbsTitulo t;
    Preencher(t, "341");
    ui::testing::ScriptedAnswers a;
    // The answer is queued before the call that opens the preview. Cancelling there must not cost
    // the caller the file, which is expected to exist afterwards.
    a.Answer(ui::mrCancel);
    std::vector<std::string> mensagem;
    const std::string arquivo = GerarPDF(t, "Visualizar", "A", mensagem);
    arquivos.push_back(arquivo);
    EXPECT_TRUE(std::filesystem::exists(arquivo));
    ASSERT_EQ(a.Shown().size(), 1u);
    EXPECT_EQ(a.Shown()[0].form, "ReportPreview");
}

TEST_F(Saida, ImpressoraPdfDaLista)
{
    TBoleto b;
    SelecionarImpressoraPDF(b);
    // Two names in the list contain PDF and the earlier one is expected. With no such printer, as
    // in the second half, the name already set stays.
    EXPECT_EQ(b.PrinterName, "Microsoft Print to PDF");
    bsBoletoTeste::DefinirImpressoras(std::vector<std::string>{"HP LaserJet"});
    TBoleto c;
    c.PrinterName = "Própria";
    SelecionarImpressoraPDF(c);
    EXPECT_EQ(c.PrinterName, "Própria");
}

TEST_F(Saida, FalhaAoGravarNaoDaNome)
{
    TbsTitulo t;
    Preencher(t, "341");
    TBoleto b;
    EXPECT_THROW(GravarPDF(b, "/nonexistent/pasta/boleto.pdf", "A"), rtl::Exception);
    // A NossoNumero of zero counts as not filled in. GerarPDF throws before it returns a path, so
    // there is nothing to add to arquivos.
    t.NossoNumero = "0";
    std::vector<std::string> mensagem;
    try {
        GerarPDF(t, "", "A", mensagem);
        ADD_FAILURE() << "no error";
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "Nosso Número em branco ou Inválido (0)!");
    }
}

TEST_F(Saida, Imagens)
{
    TbsTitulo t;
    // Bank 104 has a layout of its own, so the last two comparisons can tell which layout was
    // drawn.
    Preencher(t, "104");
    // Drawn on the common layout whatever the bank.
    const auto inteira = ImagemBoleto(t);
    EXPECT_EQ(inteira->format(), QImage::Format_Mono);
    // A4 at 96 dots per inch, rounded: 210 mm gives 794 and 297 mm gives 1123. The ficha image
    // keeps the full width and 404 of the rows.
    EXPECT_EQ(inteira->size(), QSize(794, 1123));
    const auto ficha = ImagemFichaCompensacao(t);
    EXPECT_EQ(ficha->size(), QSize(794, 1123 - 719));
    // The common layout's page, not bank 104's own.
    const auto pagina = [](TBoleto& b) {
        // Resolution, format and dithering must match those of ImagemBoleto, because QImage
        // equality compares the format as well as the pixels.
        return report::PageImage(b, b.Prepare().at(0), 96).convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
    };
    TBoleto comum;
    PreencherBoleto(t, comum);
    TBoleto104 proprio;
    PreencherBoleto104(t, proprio);
    EXPECT_EQ(*inteira, pagina(comum));
    EXPECT_NE(*inteira, pagina(proprio));
}

} // namespace

// The test has its own main because a QApplication must exist before the tests draw pages or open
// the preview.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
