// The demo slips from zepra-host: the dump of each demo bank, a 341
// remittance written to a file and a return read back from one, the PIX QR
// codes the README promises.
#include <QProcess>
#include <QImage>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/billing/LeitorBrCode.h"
#include "tests/billing/LeitorCodigos.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace {

struct HostRun {
    int exitCode;
    std::string out, err;
};

HostRun RunHost(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QStringList all = {"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module", DEMO_MODULE};
    all << args << "ex_demo_boleto";
    p.start(ZEPRA_HOST, all);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

std::string Bytes(const std::string& caminho)
{
    std::ifstream in(caminho, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(DemoBoleto, DumpDeCadaBanco)
{
    struct Caso {
        const char* banco;
        const char* nome;
        const char* codigoBarras;
    };
    const Caso casos[] = {
        {"341", "Banco 341 - Banco Itaú S.A.", "Código de barras: 34194140300001534871090000100150057123457000"},
        {"104", "Banco 104 - Caixa Econ. Federal", "Código de barras: 104"},
        {"237", "Banco 237 - BRADESCO S.A.", "Código de barras: 23791140300001534873381090000000100100123450"},
        {"399", "Banco 399 - HSBC", "Linha digitável: 39990.00007 01001.401239 12345.670017 2 14030000153487"},
    };
    for (const Caso& c : casos) {
        const HostRun r = RunHost({"--set", QString("banco=") + c.banco});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_NE(r.out.find(c.nome), std::string::npos) << r.out;
        EXPECT_NE(r.out.find(c.codigoBarras), std::string::npos) << r.out;
        // The titles report follows.
        EXPECT_NE(r.out.find("Nosso número     : 1002"), std::string::npos) << r.out;
        EXPECT_NE(r.err.find("ex_demo_boleto done"), std::string::npos) << r.err;
    }
}

TEST(DemoBoleto, RemessaERetornoPorArquivo)
{
    const auto pasta = std::filesystem::temp_directory_path() / ("demo_boleto_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    const std::string remessa = (pasta / "cobranca.rem").string();
    HostRun r = RunHost({"--set", "banco=341", "--output", QString::fromStdString("remessa:" + remessa)});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const std::string bytes = Bytes(remessa);
    // Header, two titles, trailer: 400 characters and CR LF each.
    ASSERT_EQ(bytes.size(), 4u * 402u);
    EXPECT_EQ(bytes.substr(0, 11), "01REMESSA01");
    EXPECT_EQ(bytes.substr(3 * 402, 1), "9");

    r = RunHost({"--set", "banco=341", "--output",
                 QString::fromStdString("retorno:" + std::string(QUARION_FIXTURES_DIR) + "/billing/retorno_341.ret")});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_NE(r.out.find("Número do arquivo: 42"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("Nosso número     : 12345678"), std::string::npos) << r.out;

    // A return the bank's rule refuses: the host says why.
    r = RunHost({"--set", "banco=341", "--output", QString::fromStdString("retorno:" + remessa)});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("não é um arquivo de retorno de cobrança"), std::string::npos) << r.err;
    // The slips' PDFs, one per demo title.
    r = RunHost({"--set", "banco=341", "--output", QString::fromStdString("pdf:" + pasta.string())});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    int pdfs = 0;
    for (const auto& f : std::filesystem::directory_iterator(pasta))
        if (f.path().extension() == ".pdf") {
            ++pdfs;
            EXPECT_EQ(Bytes(f.path().string()).substr(0, 5), "%PDF-");
            EXPECT_NE(r.out.find(f.path().string()), std::string::npos) << r.out;
        }
    EXPECT_EQ(pdfs, 2);
    std::filesystem::remove_all(pasta);
}

// The slips of every demo bank on screen and as PDFs: the first title with
// all four parts on two pages, the second on one.
TEST(DemoBoleto, PreviewEPdfDeCadaBanco)
{
    const auto pasta = std::filesystem::temp_directory_path() / ("demo_boleto_pdf_" + std::to_string(::getpid()));
    for (const char* banco : {"341", "104", "237", "399", "021"}) {
        SCOPED_TRACE(banco);
        HostRun r = RunHost({"--set", QString("banco=") + banco, "--output", "preview", "--auto-close", "300"});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // Both slips were shown, and closed.
        std::size_t vistas = 0;
        for (std::size_t at = r.err.find("\"ReportPreview\""); at != std::string::npos;
             at = r.err.find("\"ReportPreview\"", at + 1))
            ++vistas;
        EXPECT_EQ(vistas, 2u) << r.err;
        EXPECT_NE(r.out.find("ex_demo_boleto done"), std::string::npos) << r.out;

        std::filesystem::create_directories(pasta);
        r = RunHost({"--set", QString("banco=") + banco, "--output", QString::fromStdString("pdf:" + pasta.string())});
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::map<std::string, int> paginas;
        for (const auto& f : std::filesystem::directory_iterator(pasta))
            paginas[f.path().filename().string().substr(0, 7)] = golden::PdfPages(Bytes(f.path().string()));
        EXPECT_EQ(paginas, (std::map<std::string, int>{{"Tit1001", 2}, {"Tit1002", 1}}));
        std::filesystem::remove_all(pasta);
    }
}

// The QR code of a known PIX location, made again without the network, on
// the dump and on the slips.
TEST(DemoBoleto, PixDeUmaLocationConhecida)
{
    HostRun r = RunHost({"--set", "banco=341", "--set", "pix=1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    for (const char* location : {"PIX: 00020101021226", "qrpix.itau.com.br/documentos/v2/cobv/9c6a2b1e4f8d4a0b8e2d7716",
                                 "qrpix.itau.com.br/documentos/v2/cobv/9c6a2b1e4f8d4a0b8e2d7717",
                                 "5925Frigorifico Tres Irmaos L6007Goiania61087480510062070503***6304"})
        EXPECT_NE(r.out.find(location), std::string::npos) << location << "\n" << r.out;
    r = RunHost({"--set", "banco=341", "--set", "pix=1", "--output", "preview", "--auto-close", "300"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
}

// The PIX payloads of a dump, in the titles' order.
std::vector<std::string> Pix(const std::string& dump)
{
    std::vector<std::string> pix;
    std::istringstream linhas(dump);
    for (std::string l; std::getline(linhas, l);)
        if (l.rfind("PIX: ", 0) == 0)
            pix.push_back(l.substr(5));
    return pix;
}

// The QR codes on the pages of a PDF, read as a payer's phone reads them.
std::vector<std::string> QrDoPdf(const std::filesystem::path& pdf)
{
    const std::filesystem::path base = pdf.parent_path() / (pdf.stem().string() + "_pagina");
    QProcess p;
    p.start("pdftoppm", {"-r", "300", "-gray", QString::fromStdString(pdf.string()),
                         QString::fromStdString(base.string())});
    EXPECT_TRUE(p.waitForFinished(60000));
    std::vector<std::string> qrs;
    std::vector<std::filesystem::path> paginas;
    for (const auto& f : std::filesystem::directory_iterator(pdf.parent_path()))
        if (f.path().filename().string().rfind(base.filename().string(), 0) == 0)
            paginas.push_back(f.path());
    std::sort(paginas.begin(), paginas.end());
    for (const auto& pagina : paginas) {
        for (const std::string& q : LerSimbolos(QImage(QString::fromStdString(pagina.string())), "QR"))
            qrs.push_back(q);
        std::filesystem::remove(pagina);
    }
    return qrs;
}

// The second demo title carries a PIX QR code and, with pix=1, every title
// the code of its known location, for every demo bank; each payload is
// sound, and the slips of the common layout show it. The layouts of banks
// 104 and 021 have no QR code.
TEST(DemoBoleto, PixDoSegundoTituloEDeTodosComPix1)
{
    const auto pasta = std::filesystem::temp_directory_path() / ("demo_boleto_qr_" + std::to_string(::getpid()));
    for (const char* banco : {"341", "104", "237", "399", "021"}) {
        SCOPED_TRACE(banco);
        const bool temQr = std::string(banco) != "104" && std::string(banco) != "021";
        for (const bool todos : {false, true}) {
            SCOPED_TRACE(todos ? "pix=1" : "sem pix");
            QStringList args = {"--set", QString("banco=") + banco};
            if (todos)
                args << "--set" << "pix=1";
            HostRun r = RunHost(args);
            EXPECT_EQ(r.exitCode, 0) << r.err;
            const std::vector<std::string> pix = Pix(r.out);
            ASSERT_EQ(pix.size(), todos ? 2u : 1u) << r.out;
            for (const std::string& q : pix)
                EXPECT_EQ(brcode::Ler(q).erro, "") << q;
            EXPECT_NE(r.out.find("1002-"), std::string::npos);
            EXPECT_LT(r.out.find("1002-"), r.out.find("PIX: " + pix.back())) << r.out;

            std::filesystem::create_directories(pasta);
            r = RunHost(args << "--output" << QString::fromStdString("pdf:" + pasta.string()));
            EXPECT_EQ(r.exitCode, 0) << r.err;
            std::map<std::string, std::vector<std::string>> qrs;
            for (const auto& f : std::filesystem::directory_iterator(pasta))
                if (f.path().extension() == ".pdf")
                    qrs[f.path().filename().string().substr(0, 7)] = QrDoPdf(f.path());
            // The payer's receipt and the compensation slip (and the
            // registration slip of the first title) each carry the code.
            const std::vector<std::string> nenhum;
            EXPECT_EQ(qrs["Tit1002"], temQr ? std::vector<std::string>(2, pix.back()) : nenhum);
            EXPECT_EQ(qrs["Tit1001"], temQr && todos ? std::vector<std::string>(3, pix.front()) : nenhum);
            std::filesystem::remove_all(pasta);
        }
    }
}

// Bank 237 through correspondent 320: the slip says the title was assigned.
TEST(DemoBoleto, Correspondente320Do237)
{
    const auto pasta = std::filesystem::temp_directory_path() / ("demo_boleto_320_" + std::to_string(::getpid()));
    std::filesystem::create_directories(pasta);
    const HostRun r = RunHost({"--set", "banco=237", "--output", QString::fromStdString("pdf:" + pasta.string())});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    int pdfs = 0;
    for (const auto& f : std::filesystem::directory_iterator(pasta)) {
        QProcess p;
        p.start("pdftotext", {"-enc", "UTF-8", QString::fromStdString(f.path().string()), "-"});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_NE(p.readAllStandardOutput().toStdString().find("Titulo cedido fiduciariamente, não pagar diretamente a"),
                  std::string::npos)
            << f.path();
        ++pdfs;
    }
    EXPECT_EQ(pdfs, 2);
    std::filesystem::remove_all(pasta);
}

// The folder of --output pdf:FOLDER is made when missing, with its parents;
// one that cannot be made is said in one line before anything is written.
TEST(DemoBoleto, PastaDoPdfCriadaQuandoFalta)
{
    const auto base = std::filesystem::temp_directory_path() / ("demo_boleto_nova_" + std::to_string(::getpid()));
    const auto pasta = base / "slips" / "hoje";
    HostRun r = RunHost({"--set", "banco=341", "--output", QString::fromStdString("pdf:" + pasta.string())});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    int pdfs = 0;
    if (std::filesystem::is_directory(pasta))
        for (const auto& f : std::filesystem::directory_iterator(pasta)) pdfs += f.path().extension() == ".pdf";
    EXPECT_EQ(pdfs, 2);

    std::ofstream(base / "arquivo") << "not a folder";
    r = RunHost({"--set", "banco=341", "--output", QString::fromStdString("pdf:" + (base / "arquivo" / "x").string())});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err.rfind("zepra-host: cannot create the folder " + (base / "arquivo" / "x").string() + ": ", 0), 0u)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    std::filesystem::remove_all(base);
}

} // namespace
