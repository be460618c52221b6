// The slip layouts filled from titles of their banks: whole prepared pages
// against golden dumps, the elements each layout of its own fills its way,
// the bars and the QR code read back from painted pages, PDFs and prints,
// the PDF's pages and texts, and every layout released on every path.
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QProcess>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "billing/slips/bsBoleto021.h"
#include "billing/slips/bsBoleto104.h"
#include "billing/slips/bsBoleto5Preencher.h"
#include "billing/slips/bsBoleto5SemRegistro.h"
#include "billing/slips/bsBoletoSaida.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/billing/BoletoTeste.h"
#include "tests/billing/LeitorCodigos.h"
#include "tests/support/Golden.h"

namespace {

// A PIX payload as bank 341 hands it back.
constexpr const char* kPix = "00020101021226900014br.gov.bcb.pix2568qrpix.itau.com.br/documentos/v2/cobv/"
                             "9c6a2b1e4f8d4a0b8e2d5204000053039865406123.455802BR5925FRIGORIFICO TRES IRMAOS "
                             "LT6007GOIANIA62070503***63041D3F";

using Ajuste = std::function<void(TbsTitulo&)>;

// A reference into the title, so adjustments can assign to the account directly.
TbsContaBancaria& Conta(TbsTitulo& t) { return t.Cedente().ContaBancaria(); }

// A registered title of the bank with every part printed, a guarantor and
// the beneficiary's address line; the adjustment last.
void Titulo(TbsTitulo& t, const std::string& banco, const Ajuste& ajuste = nullptr)
{
    // Comes first because it sets the whole title; the lines below then override parts of it.
    PreencherParaBoleto(t, banco);
    t.CobrancaRegistrada = 1;
    t.Parcela = "2/3";
    // Two lines of the title's own. Tests that count instruction lines or look at the first one
    // depend on this number and order.
    t.SetInstrucoes({"Não receber após 30 dias do vencimento.", "Após o vencimento cobrar multa de 2%."});
    t.Cedente().EnderecoCedente = "Av. Goiás, 100 - Setor Central - Goiânia/GO";
    // The street and the complement each hold a complete address line, because the unregistered
    // layout of bank 399 prints them in two cells of their own, "Av. Goiás, 100" and "74000-000
    // Goiânia GO".
    t.Cedente().Endereco().Rua = "Av. Goiás, 100";
    t.Cedente().Endereco().Complemento = "74000-000 Goiânia GO";
    t.SacadoAvalista().Nome = "Cooperativa Agropecuária do Vale";
    t.SacadoAvalista().NumeroCPFCGC = "11222333000181";
    // Last, so that a test can undo any default set above, such as the registration or the
    // guarantor.
    if (ajuste)
        ajuste(t);
}

// For bank 399 this also changes the layout chosen; 104 and 021 keep theirs.
const Ajuste kSemRegistro = [](TbsTitulo& t) { t.CobrancaRegistrada = 0; };
// The flag and the payload are set together. A test that wants the payload without the code runs
// this first and then puts Gerar back to 0.
const Ajuste kComQr = [](TbsTitulo& t) {
    t.EmissaoQrCode().Gerar = 1;
    t.QRCodePix().QrCode = kPix;
};

// Gives each test a folder, a clock and a printer list of its own, and afterwards checks that no
// layout is still alive. PDFs written to the temporary folder land in pasta_, where the tests can
// find them and the teardown removes them.
class Layouts : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Both date and time are fixed, so that whatever is derived from the clock repeats between
        // runs and the golden dumps stay comparable.
        rtl::SetClockForTesting(rtl::EncodeDate(2026, 3, 10) + rtl::EncodeTime(14, 35, 7, 0));
        // A made-up list, so results do not depend on the printers installed on the machine. One
        // name contains PDF because the choice of printer looks for it.
        bsBoletoTeste::DefinirImpressoras(std::vector<std::string>{"HP LaserJet", "Microsoft Print to PDF"});
        // The process id keeps test programs that run at the same time out of each other's folder.
        pasta_ = std::filesystem::temp_directory_path() / ("billing_layouts_" + std::to_string(::getpid()));
        std::filesystem::create_directories(pasta_);
        // qgetenv returns an empty value both for a variable that is unset and for one set to
        // nothing, so whether it existed is remembered separately.
        tinhaTmpdir_ = qEnvironmentVariableIsSet("TMPDIR");
        tmpdir_ = qgetenv("TMPDIR");
        // Set once the folder exists; from here on the process's temporary files go there.
        qputenv("TMPDIR", QByteArray::fromStdString(pasta_.string()));
    }
    void TearDown() override
    {
        // Restores the variable exactly: put back if it was there, removed if it was not.
        if (tinhaTmpdir_)
            qputenv("TMPDIR", tmpdir_);
        else
            qunsetenv("TMPDIR");
        // Ends the redirection of printing, which is global and would otherwise send a later
        // test's print to a file in a deleted folder.
        report::testing::PrintToPdfFile("");
        rtl::SetClockForTesting(std::nullopt);
        bsBoletoTeste::DefinirImpressoras(std::nullopt);
        // Takes along the PDFs, prints and rasterised pages, so a test need not delete its own
        // files.
        std::filesystem::remove_all(pasta_);
        // Vivos counts the living layouts. The test body has ended by now, so its own layouts are
        // gone and any remainder was leaked by the code it called.
        EXPECT_EQ(TBoleto::Vivos(), 0);
    }

    // Runs a poppler tool on the file; its standard output.
    static std::string Poppler(const QString& ferramenta, const QStringList& argumentos)
    {
        // A tool that is missing or fails is reported without stopping the test, and whatever
        // output there was is still returned; the caller's own checks then fail as well.
        QProcess p;
        p.start(ferramenta, argumentos);
        // The limit of one minute keeps a stuck tool from hanging the whole run.
        EXPECT_TRUE(p.waitForFinished(60000)) << ferramenta.toStdString();
        EXPECT_EQ(p.exitCode(), 0) << ferramenta.toStdString() << ": " << p.readAllStandardError().toStdString();
        return p.readAllStandardOutput().toStdString();
    }
    static std::string Texto(const std::string& pdf)
    {
        // The final dash sends the text to standard output. UTF-8 is asked for so that accented
        // names compare equal to the literals in this source.
        return Poppler("pdftotext", {"-enc", "UTF-8", QString::fromStdString(pdf), "-"});
    }
    // Every page of the PDF rasterised at 300 dpi.
    std::vector<QImage> Rasterizar(const std::string& pdf) const
    {
        const std::string base = (pasta_ / "pagina").string();
        // A test may rasterise several PDFs into the same folder. Pages left from a longer one
        // would be picked up as pages of this one, so they are removed first.
        for (const auto& f : std::filesystem::directory_iterator(pasta_))
            if (f.path().filename().string().rfind("pagina", 0) == 0)
                std::filesystem::remove(f.path());
        // The tool appends the page number and extension to the base name, which is why the
        // results are found by prefix.
        Poppler("pdftoppm", {"-r", "300", "-gray", QString::fromStdString(pdf), QString::fromStdString(base)});
        std::vector<std::string> nomes;
        for (const auto& f : std::filesystem::directory_iterator(pasta_))
            if (f.path().filename().string().rfind("pagina", 0) == 0)
                nomes.push_back(f.path().string());
        // A directory is listed in no particular order; sorting the numbered names restores the
        // order of the pages.
        std::sort(nomes.begin(), nomes.end());
        std::vector<QImage> paginas;
        for (const std::string& n : nomes)
            paginas.emplace_back(QString::fromStdString(n));
        return paginas;
    }

    // Also the value of TMPDIR while a test runs.
    std::filesystem::path pasta_;
    bool tinhaTmpdir_ = false;
    QByteArray tmpdir_;
};

// --- Whole pages --------------------------------------------------------------------------

TEST_F(Layouts, PaginasPreparadas)
{
    // golden is the middle of the file name, so "341_entrega" is compared with
    // billing/boleto_341_entrega.txt.
    struct Caso {
        const char* golden;
        const char* banco;
        Ajuste ajuste;
        int paginas;
    };
    // Leaving out either optional part brings the slip down to one page; with both, the common
    // layout and the three others need two.
    const Caso casos[] = {
        {"341_sem_partes", "341", [](TbsTitulo& t) { t.ImprimeComprovanteEntrega = aNao; t.ImprimeFichaRegistro = tNao; }, 1},
        {"341_entrega", "341", [](TbsTitulo& t) { t.ImprimeFichaRegistro = tNao; }, 1},
        {"341_ficha", "341", [](TbsTitulo& t) { t.ImprimeComprovanteEntrega = aNao; }, 1},
        {"341_ambas", "341", kComQr, 2},
        {"104", "104", nullptr, 2},
        {"021", "021", nullptr, 2},
        {"399_sem_registro", "399", kSemRegistro, 2},
        {"594", "594", [](TbsTitulo& t) { t.ImprimeFichaRegistro = tNao; }, 1},
        {"237_229", "237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "229"; t.ImprimeComprovanteEntrega = aNao; }, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        // Picks the layout for the title and fills it; the caller owns the result.
        const auto b = BoletoPreenchido(t);
        const auto paginas = b->Prepare();
        // Checked apart from the dump, so a part that moved to another page is told at once from a
        // changed text.
        EXPECT_EQ(paginas.size(), std::size_t(c.paginas));
        // The dump covers the prepared pages, so unlike a dump of the design it changes with the
        // title's data and with the parts printed.
        EXPECT_TRUE(golden::TextMatches(report::Dump(paginas), std::string("billing/boleto_") + c.golden + ".txt"));
    }
}

// The layout's own design, fresh, for comparing what the fill left.
std::unique_ptr<TBoleto> Desenho(const TBoleto& preenchido)
{
    // Each of the three special layouts derives from TBoleto, so that type can only be the
    // fallback. A new layout needs a branch here, or its slips would be compared with the common
    // design, where its own elements do not exist.
    if (dynamic_cast<const TBoleto104*>(&preenchido))
        return std::make_unique<TBoleto104>();
    if (dynamic_cast<const TBoleto021*>(&preenchido))
        return std::make_unique<TBoleto021>();
    if (dynamic_cast<const TBoletoSemRegistro*>(&preenchido))
        return std::make_unique<TBoletoSemRegistro>();
    return std::make_unique<TBoleto>();
}

TEST_F(Layouts, EscolhaENenhumMarcadorImpresso)
{
    struct Caso {
        const char* banco;
        Ajuste ajuste;
        const char* layout;
    };
    // Registration decides the layout for 399 alone; 104 has its own with or without it. The rows
    // also give the placeholder check one slip of each layout.
    const Caso casos[] = {
        {"399", kSemRegistro, "TBoletoSemRegistro"}, {"399", nullptr, "TBoleto"},
        {"104", kSemRegistro, "TBoleto104"},         {"104", nullptr, "TBoleto104"},
        {"021", kSemRegistro, "TBoleto021"},         {"341", kComQr, "TBoleto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.layout);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        const auto b = BoletoPreenchido(t);
        // Must be of the same class as the filled slip, since Elemento raises for a name the
        // layout lacks.
        const auto vazio = Desenho(*b);
        // Turns the class into a name, so that a wrong choice shows in the failure as two readable
        // words.
        const std::string layout = dynamic_cast<TBoleto104*>(b.get())          ? "TBoleto104"
                                   : dynamic_cast<TBoleto021*>(b.get())        ? "TBoleto021"
                                   : dynamic_cast<TBoletoSemRegistro*>(b.get()) ? "TBoletoSemRegistro"
                                                                                : "TBoleto";
        EXPECT_EQ(layout, c.layout);
        for (const report::TPage& p : b->Prepare())
            for (const report::TPageItem& i : p.items) {
                // Takes just the value elements that print something; captions keep the text of
                // the design, and empty cells have nothing to compare.
                if (i.kind != report::TPageItem::Text || i.name.rfind("txt", 0) != 0 || i.text.empty())
                    continue;
                const report::TReportItem& desenho = vazio->Elemento(i.name);
                // Either Caption or Lines holds the placeholder, depending on the kind of element,
                // so the two are joined.
                std::string marcador = desenho.Caption;
                for (const std::string& l : desenho.Lines)
                    marcador += l;
                EXPECT_NE(i.text, marcador) << i.name;
            }
    }
}

// --- Each layout's own elements -----------------------------------------------------------

TEST_F(Layouts, ElementosDeCadaLayout)
{
    // One row checks one element on the prepared pages, so it covers parts and elements switched
    // off as well as wrong texts.
    struct Caso {
        const char* banco;
        Ajuste ajuste;
        const char* elemento;
        const char* texto; // null: not printed
    };
    const Ajuste responsavel = [](TbsTitulo& t) { Conta(t).BoletoResponsabilidade = "S"; };
    // Bank 104 keeps its receipt caption with this setting, while 021 swaps it for
    // lblReciboPagador, so both have rows using it.
    const Ajuste linha1 = [](TbsTitulo& t) { t.Cedente().LinhaDigitavelRecibPagador = "1"; };
    // A correspondent adds to the beneficiary's name in some parts only: for 021 the registration
    // slip gains the second name while the payer and delivery receipts keep the plain one.
    const Ajuste c707 = [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "707"; };
    const Ajuste c637 = [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "637"; };
    const Caso casos[] = {
        // Bank 104: the logo alone, its captions, the digitable line twice.
        {"104", nullptr, "txtNomeBanco", ""},
        {"104", nullptr, "txtNomeBanco2", ""},
        {"104", nullptr, "txtNomeBancoEntrega", ""},
        {"104", nullptr, "txtCodigoBanco3", "104-0"},
        {"104", nullptr, "lblLocalPagamento", "Local de Pagamento"},
        {"104", nullptr, "lblLocalPagamentoEntrega", "Local de Pagamento"},
        {"104", nullptr, "lblEspecieMoeda3", "Espécie Moeda"},
        {"104", nullptr, "lblValorMoeda2", "xValor"},
        {"104", nullptr, "lblReciboSacado", "Recibo do Pagador"},
        {"104", linha1, "lblReciboSacado", "Recibo do Pagador"},
        {"104", nullptr, "lblInstrucoes", "Instruções (Texto de Responsabilidade do Beneficiário)"},
        {"104", responsavel, "lblInstrucoes3", "Instruções (Texto de Responsabilidade do Sacador/Avalista)"},
        {"104", responsavel, "lblInstrucoes2", "Instruções (Texto de Responsabilidade do Sacador/Avalista.)"},
        {"104", c637, "txtNomeCedente", "FRIGORÍFICO TRÊS IRMÃOS LTDA      CNPJ: 12345678000195"},
        {"104", c637, "txtNomeCedenteEntrega", "FRIGORÍFICO TRÊS IRMÃOS LTDA"},
        {"104", kSemRegistro, "QRMemo1",
         "SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)"},
        {"104", kComQr, "txtInstrucoes3", "Não receber após 30 dias do vencimento."},
        // Bank 021: the logo, the ASBACE key, the captions as designed.
        {"021", nullptr, "lblLocalPagamento3",
         "Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"},
        {"021", nullptr, "lblLocalPagamentoEntrega", "Local de Pagamento"},
        {"021", nullptr, "txtNomeCedente3", "FRIGORÍFICO TRÊS IRMÃOS LTDA"},
        {"021", nullptr, "txtEnderecoCedente", "Av. Goiás, 100 - Setor Central - Goiânia/GO"},
        {"021", nullptr, "txtEnderecoCedente3", nullptr},
        {"021", nullptr, "txtCIP3", "130"},
        {"021", nullptr, "txtCip2", "130"},
        {"021", nullptr, "lblReciboSacado", "Recibo do Pagador"},
        {"021", nullptr, "txtLinhaDigitavel", nullptr},
        {"021", linha1, "lblReciboPagador", "Recibo Pagador"},
        {"021", linha1, "lblReciboSacado", nullptr},
        {"021", c707, "txtNomeCedente2", "FRIGORÍFICO TRÊS IRMÃOS LTDA / BANCO DAYCOVAL S.A"},
        {"021", c707, "txtNomeCedente", "FRIGORÍFICO TRÊS IRMÃOS LTDA"},
        {"021", c707, "txtNomeCedenteEntrega", "FRIGORÍFICO TRÊS IRMÃOS LTDA"},
        // Bank 399 unregistered: the plain beneficiary code and nosso número, empty cells.
        {"399", kSemRegistro, "txtAgenciaCodigoCedente", "7654321"},
        {"399", kSemRegistro, "txtAgenciaCodigoCedenteEntrega", "7654321"},
        {"399", kSemRegistro, "txtNossoNumero3", "12345678"},
        {"399", kSemRegistro, "txtNossoNumeroEntrega", "12345678"},
        {"399", kSemRegistro, "txtEspecieDocumento", ""},
        {"399", kSemRegistro, "txtAceite2", ""},
        {"399", kSemRegistro, "txtDataProcessamento3", ""},
        {"399", kSemRegistro, "txtDataProcessamentoEntrega", "10/03/2026"},
        {"399", kSemRegistro, "txtEspecieMoeda3", "REAL"},
        {"399", kSemRegistro, "txtCodigoBaixa3", ""},
        {"399", kSemRegistro, "txtParcela3", "2/3"},
        {"399", kSemRegistro, "txtNomeBanco3", "HSBC"},
        {"399", kSemRegistro, "txtNomeCedente2", "FRIGORÍFICO TRÊS IRMÃOS LTDA      CNPJ: 12345678000195"},
        {"399", kSemRegistro, "txtNomeCedenteEntrega", "FRIGORÍFICO TRÊS IRMÃOS LTDA"},
        {"399", kSemRegistro, "txtCedenteRuaNumeroComplementoBairro", "Av. Goiás, 100"},
        {"399", kSemRegistro, "txtCedenteCEPEstado", "74000-000 Goiânia GO"},
        {"399", kSemRegistro, "lblLocalPagamento2", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        {"399", kSemRegistro, "lblReciboSacado", "Recibo do Sacado"},
        {"399", kSemRegistro, "lblNomeCedente3", "Cedente"},
        {"399", kSemRegistro, "imgNomeBancoReal3", nullptr},
        {"399", kSemRegistro, "imgNomeBanco3", nullptr},
        {"399", [](TbsTitulo& t) { t.CobrancaRegistrada = 0; Conta(t).BancoCorrespondente = "707"; },
         "txtNomeCedente3", "FRIGORÍFICO TRÊS IRMÃOS LTDA / BANCO DAYCOVAL S.A"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.elemento);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        const auto b = BoletoPreenchido(t);
        const report::TPageItem* achado = nullptr;
        // Kept in a variable because achado points into it after the loops. Fill items are passed
        // over, since an element's background can carry the same name as its text; with several
        // matches the last one stays.
        const auto paginas = b->Prepare();
        for (const report::TPage& p : paginas)
            for (const report::TPageItem& i : p.items)
                if (i.name == c.elemento && i.kind != report::TPageItem::Fill)
                    achado = &i;
        // Absence is the expectation here, so the row ends before the assertion that needs an
        // item.
        if (!c.texto) {
            EXPECT_EQ(achado, nullptr);
            continue;
        }
        ASSERT_NE(achado, nullptr);
        // An image has no text to compare; finding it on the page is the whole check.
        if (achado->kind == report::TPageItem::Text) {
            // Expected texts are compared as prefixes, so a row for a memo needs just its first
            // line, as txtInstrucoes3 of bank 104 shows.
            EXPECT_EQ(achado->text.substr(0, std::string(c.texto).size()), c.texto);
        }
    }
}

TEST_F(Layouts, LogosDosLayoutsProprios)
{
    struct Caso {
        const char* banco;
        Ajuste ajuste;
        // Listed in printing order: delivery receipt, payer receipt, registration slip,
        // compensation slip.
        std::vector<std::string> logos; // the one printed in each part
    };
    const Caso casos[] = {
        {"104", nullptr, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}},
        {"021", nullptr,
         {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"}},
        {"399", kSemRegistro, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        const auto b = BoletoPreenchido(t);
        std::vector<std::string> impressas;
        for (const report::TPage& p : b->Prepare())
            for (const report::TPageItem& i : p.items)
                if (i.kind == report::TPageItem::Image && i.name.rfind("img", 0) == 0 && i.name != "imgCodigoBarras3")
                    impressas.push_back(i.name);
        // Comparing whole lists catches a second logo in a part as well as a missing or swapped
        // one.
        EXPECT_EQ(impressas, c.logos);
    }
}

TEST_F(Layouts, ChaveAsbaceDoPrimeiroBoleto)
{
    TbsTitulo t;
    Titulo(t, "021");
    // Starts without a key, so the one checked below must have been computed during the fill and
    // stored in the title.
    t.ChaveASBACE.clear();
    const auto b = BoletoPreenchido(t);
    // The size is checked separately because a short key would still agree with captions built
    // from it.
    EXPECT_EQ(t.ChaveASBACE.size(), 25u);
    for (const char* e : {"txtChaveASBACE1", "txtChaveASBACE2", "txtChaveASBACE3"})
        EXPECT_EQ(b->Elemento(e).Caption, "CHAVE ASBACE: " + t.ChaveASBACE) << e;
    // The key is the tail of the bar code: 44 digits less the first 19 leave 25.
    EXPECT_EQ(t.ChaveASBACE, t.CodigoBarra()->Codigo.substr(19));
}

TEST_F(Layouts, InstrucoesDoCorrespondente320)
{
    // linhas counts the title's two lines plus the added ones; primeiraAcrescida is the start of
    // the first added line, or null when the layout adds none.
    struct Caso {
        const char* banco;
        Ajuste ajuste;
        std::size_t linhas;
        const char* primeiraAcrescida;
    };
    // The common layout and 104 add three lines, 2 + 3 = 5. The unregistered 399 leaves out the
    // assignment notice and starts with the beneficiary's name, giving 4, and 021 stays at 2.
    const Caso casos[] = {
        {"341", nullptr, 5, "Titulo cedido fiduciariamente, não pagar diretamente a "},
        {"104", nullptr, 5, "Titulo cedido fiduciariamente, não pagar diretamente a "},
        {"399", kSemRegistro, 4, "Frigorífico Três Irmãos Indústria Ltda CNPJ: 12345678000195"},
        {"021", nullptr, 2, nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        Conta(t).BancoCorrespondente = "320";
        std::vector<std::string> mensagem;
        // The lines are read from the message that comes back with the PDF, so this also covers
        // what the caller is given.
        GerarPDF(t, "", "A", mensagem);
        // Stops the test on a wrong count, because index 2 is read below.
        ASSERT_EQ(mensagem.size(), c.linhas);
        if (c.primeiraAcrescida) {
            // Index 2 is the first line after the title's own two. rfind at position 0 tests the
            // prefix, as the sentence goes on with the beneficiary's name.
            EXPECT_EQ(mensagem[2].rfind(c.primeiraAcrescida, 0), 0u) << mensagem[2];
        }
    }
}

// --- Bars and QR codes read back ------------------------------------------------------------

struct Leitura {
    // One table for three routes, painted page, PDF and print, so a layout added here is read back
    // from each of them.
    const char* banco;
    Ajuste ajuste;
    int qrs; // QR codes on the pages: one in each full part printed
};
// Three codes when the receipt and both slips are printed, two without the registration slip, none
// with Gerar at 0. The layouts of 104, 021 and the unregistered 399 print none even with a payload
// and the flag on.
const Leitura kLeituras[] = {
    {"341", kComQr, 3},
    {"341", [](TbsTitulo& t) { kComQr(t); t.EmissaoQrCode().Gerar = 0; }, 0},
    {"104", kComQr, 0},
    {"021", kComQr, 0},
    {"399", [](TbsTitulo& t) { kComQr(t); t.CobrancaRegistrada = 0; }, 0},
    {"594", [](TbsTitulo& t) { kComQr(t); t.ImprimeFichaRegistro = tNao; }, 2},
};

// Reads the symbols the way a scanner would and compares them with the title, which must already
// have gone through the fill. A fatal assertion leaves this helper alone, so the caller goes on
// with its next case.
void ConferirSimbolos(const std::vector<QImage>& paginas, TbsTitulo& t, int qrs)
{
    std::vector<std::string> barras, qr;
    for (const QImage& p : paginas) {
        for (std::string& s : LerSimbolos(p, "I25"))
            barras.push_back(s);
        for (std::string& s : LerSimbolos(p, "QR"))
            qr.push_back(s);
    }
    // The bars appear once in the whole slip, on whatever page the compensation slip falls; the
    // assertion is fatal because the first one is read next.
    ASSERT_EQ(barras.size(), 1u);
    // Compares the digits encoded in the picture, not the digitable line printed as text.
    EXPECT_EQ(barras[0], t.CodigoBarra()->Codigo);
    EXPECT_EQ(barras[0].size(), 44u);
    // One comparison covers both the number of codes and their content, since the expected list
    // repeats the payload qrs times.
    EXPECT_EQ(qr, std::vector<std::string>(std::size_t(qrs), kPix));
}

TEST_F(Layouts, BarrasEQrDaPaginaPintada)
{
    for (const Leitura& c : kLeituras) {
        SCOPED_TRACE(c.banco);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        const auto b = BoletoPreenchido(t);
        // Pages are painted straight from the layout here, without a PDF between, so a failure in
        // this test points at the layout and not at the file.
        std::vector<QImage> paginas;
        for (const report::TPage& p : b->Prepare())
            paginas.push_back(report::PageImage(*b, p, 300));
        ConferirSimbolos(paginas, t, c.qrs);
    }
}

TEST_F(Layouts, BarrasEQrDoPdf)
{
    for (const Leitura& c : kLeituras) {
        SCOPED_TRACE(c.banco);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        std::vector<std::string> mensagem;
        const std::string pdf = GerarPDF(t, "", "A", mensagem);
        // Takes the bars through the written file and an independent renderer, which shows whether
        // they survive embedding and scaling.
        ConferirSimbolos(Rasterizar(pdf), t, c.qrs);
    }
}

// The bars are on paper on every layout, the unregistered one included.
TEST_F(Layouts, BarrasImpressas)
{
    const std::string impresso = (pasta_ / "impresso.pdf").string();
    // Sends print jobs to this file, so the printing path can be read back without a printer.
    report::testing::PrintToPdfFile(impresso);
    for (const Leitura& c : kLeituras) {
        SCOPED_TRACE(c.banco);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        // Deletes the previous slip's print. If nothing were printed, the old file would otherwise
        // be read in its place.
        std::filesystem::remove(impresso);
        Imprimir(t);
        // A printed slip is rasterised like a PDF, so the same checks apply to it.
        ConferirSimbolos(Rasterizar(impresso), t, c.qrs);
    }
}

// --- The PDF ----------------------------------------------------------------------------------

TEST_F(Layouts, PdfPaginasTextosEOperacao)
{
    // impresso and visto say whether the operation also prints or shows a preview; the PDF is
    // written in every row.
    struct Caso {
        const char* banco;
        Ajuste ajuste;
        const char* operacao;
        bool impresso, visto;
        const char* proprio; // a text of the layout chosen
    };
    // Only "Imprimir" prints and only "Visualizar" shows; the remaining words, known or not, just
    // produce the PDF.
    const Caso casos[] = {
        {"341", nullptr, "Imprimir", true, false, "Ficha de Registro"},
        {"341", [](TbsTitulo& t) { t.ImprimeComprovanteEntrega = aNao; }, "Visualizar", false, true, "Recibo do Pagador"},
        {"104", nullptr, "", false, false, "SAC CAIXA"},
        {"021", nullptr, "Gerar", false, false, "CHAVE ASBACE: "},
        {"399", kSemRegistro, "x", false, false, "CNR - COBRANÇA NÃO REGISTRADA"},
    };
    const std::string impresso = (pasta_ / "impresso.pdf").string();
    report::testing::PrintToPdfFile(impresso);
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.banco) + " " + c.operacao);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        std::filesystem::remove(impresso);
        // Answers the preview's dialog, which would otherwise wait for a user. It is created for
        // each case, so its count of dialogs starts at zero.
        ui::testing::ScriptedAnswers respostas;
        respostas.Answer(ui::mrCancel);
        // The old entry must disappear: the message is replaced, not added to.
        std::vector<std::string> mensagem{"antiga"};
        const std::string pdf = GerarPDF(t, c.operacao, "A", mensagem);
        // The folder is the one TMPDIR names, which also guarantees that the fixture cleans the
        // file up.
        EXPECT_EQ(std::filesystem::path(pdf).parent_path(), pasta_);
        // The title is filled a second time for the comparison, so this also requires that filling
        // twice gives the same lines.
        EXPECT_EQ(mensagem, BoletoPreenchido(t)->Elemento("txtInstrucoes").Lines);
        EXPECT_EQ(mensagem.front(), "Não receber após 30 dias do vencimento.");
        const std::string bytes = golden::ReadFile(pdf);
        // Pages are counted in the file's bytes and compared with the prepared ones, so none is
        // lost or added while writing.
        EXPECT_EQ(std::size_t(golden::PdfPages(bytes)), BoletoPreenchido(t)->Prepare().size());
        // Visits each page size in the file; starting again one byte further on keeps the search
        // from finding the same entry twice.
        for (std::size_t at = bytes.find("/MediaBox"); at != std::string::npos; at = bytes.find("/MediaBox", at + 1)) {
            double x0 = -1, y0 = -1, w = 0, h = 0;
            ASSERT_EQ(std::sscanf(bytes.c_str() + at, "/MediaBox [%lf %lf %lf %lf]", &x0, &y0, &w, &h), 4);
            // A4 in points is about 595.3 by 841.9, and half a point of tolerance accepts both
            // rounded and exact values.
            EXPECT_NEAR(w - x0, 595, 0.5);
            EXPECT_NEAR(h - y0, 842, 0.5);
        }
        const std::string texto = Texto(pdf);
        // The line is found as text, so it can be copied from the PDF instead of being part of a
        // picture.
        EXPECT_NE(texto.find(t.CodigoBarra()->LinhaDigitavel()), std::string::npos) << texto;
        EXPECT_NE(texto.find("JOSÉ DA CONCEIÇÃO"), std::string::npos);
        EXPECT_NE(texto.find(c.proprio), std::string::npos);
        // The file was deleted at the start of the case, so its existence says whether this
        // operation printed.
        EXPECT_EQ(std::filesystem::exists(impresso), c.impresso);
        EXPECT_EQ(respostas.Shown().size(), c.visto ? 1u : 0u);
    }
}

// Every caption and rule of a slip stays in sight: nothing painted after a
// caption covers the ink of its text, no box filled after a rule covers the
// rule. A filled box hides what was painted before it, so the check walks
// the pages in painting order. (A bank's logo is brought to the front of
// its corner on purpose.)
bool Legenda(const report::TPageItem& i)
{
    // Captions go by the prefixes lbl and QRLabel. Values are left out here, as are captions
    // blanked by the fill, which have no ink to cover.
    return i.kind == report::TPageItem::Text && !i.text.empty() &&
           (i.name.rfind("lbl", 0) == 0 || i.name.rfind("QRLabel", 0) == 0);
}

// Returns one readable entry for each covered caption or rule, naming the element on top, so an
// empty list means that nothing was hidden.
std::vector<std::string> Encobertos(const std::vector<report::TPage>& paginas)
{
    std::vector<std::string> encobertos;
    for (const report::TPage& p : paginas)
        for (std::size_t k = 0; k < p.items.size(); ++k) {
            const report::TPageItem& i = p.items[k];
            const bool legenda = Legenda(i);
            if (!legenda && i.kind != report::TPageItem::Line)
                continue;
            // One unit larger to the right and below, so a rule without thickness still has an
            // area that can intersect.
            QRect tinta = i.rect.adjusted(0, 0, 1, 1);
            // For a caption only the space of its words counts, cut to the element's own box. A
            // box is often wider than its text, and covering the empty end hides nothing.
            if (legenda)
                tinta = QFontMetrics(i.font)
                            .boundingRect(i.rect, int(i.alignment | Qt::AlignTop) | Qt::TextSingleLine,
                                          QString::fromStdString(i.text))
                            .intersected(i.rect);
            // Starts after the item itself, since what was painted earlier lies underneath.
            for (std::size_t d = k + 1; d < p.items.size(); ++d) {
                const report::TPageItem& depois = p.items[d];
                // A filled box can hide both kinds. An image counts against captions alone, so a
                // logo lying over a rule is accepted.
                const bool cobre = depois.kind == report::TPageItem::Fill ||
                                   (legenda && depois.kind == report::TPageItem::Image);
                if (cobre && depois.rect.intersects(tinta)) {
                    encobertos.push_back(i.name + " (\"" + i.text + "\") sob " + depois.name);
                    // The first cover is enough to report the item; later ones would repeat it.
                    break;
                }
            }
        }
    return encobertos;
}

// Runs of blanks as one, as pdftotext writes them.
std::string Espacos(const std::string& s)
{
    // A blank or line break is kept as one space if something other than a space precedes it, so "
    // a \n b" becomes "a b". Leading blanks vanish, while a trailing one stays as a single space.
    std::string r;
    for (const char c : s)
        if (!(c == ' ' || c == '\n') || (!r.empty() && r.back() != ' '))
            r += c == '\n' ? ' ' : c;
    return r;
}

TEST_F(Layouts, LegendasEReguasAVista)
{
    struct Caso {
        const char* banco;
        Ajuste ajuste;
        bool pdf; // the captions read back from its PDF too
    };
    // The covering check runs for every row. The PDF is read back for 341 and 104 only, which
    // spares the slower step for the others.
    const Caso casos[] = {
        {"341", kComQr, true},           {"341", nullptr, false}, {"104", nullptr, true},
        {"021", nullptr, false},         {"399", kSemRegistro, false}, {"594", nullptr, false},
        {"237", [](TbsTitulo& t) { Conta(t).BancoCorrespondente = "229"; }, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TbsTitulo t;
        Titulo(t, c.banco, c.ajuste);
        const auto paginas = BoletoPreenchido(t)->Prepare();
        // Compared with an empty list rather than tested for emptiness, so a failure prints the
        // names of what is covered.
        EXPECT_EQ(Encobertos(paginas), std::vector<std::string>{});
        if (!c.pdf)
            continue;
        std::vector<std::string> mensagem;
        const std::string texto = Espacos(Texto(GerarPDF(t, "", "A", mensagem)));
        int legendas = 0;
        for (const report::TPage& p : paginas)
            for (const report::TPageItem& i : p.items)
                if (Legenda(i)) {
                    ++legendas;
                    // Both sides go through the same reduction of blanks, so a caption split over
                    // lines in the extracted text is still found.
                    EXPECT_NE(texto.find(Espacos(i.text)), std::string::npos) << i.name << ": " << i.text;
                }
        // Guards the loop itself: if the captions were no longer recognised by name, the checks
        // above would pass without having compared anything.
        EXPECT_GT(legendas, 80);
    }
}

TEST_F(Layouts, OrigemDaGeracaoEImpressoraPdf)
{
    struct Caso {
        const char* origem;
        std::vector<std::string> impressoras;
        const char* impressora;
    };
    // Origin A keeps the printer set on the layout even though a PDF printer is listed. The other
    // rows switch to the printer with "pdf" in its name, in capitals or not, and stay with their
    // own when the list has none.
    const Caso casos[] = {
        {"A", {"HP LaserJet", "Microsoft Print to PDF"}, "Própria"},
        {"B", {"HP LaserJet", "Microsoft Print to PDF"}, "Microsoft Print to PDF"},
        {"", {"HP LaserJet", "cute pdf writer"}, "cute pdf writer"},
        {"B", {"HP LaserJet"}, "Própria"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.origem);
        bsBoletoTeste::DefinirImpressoras(c.impressoras);
        TbsTitulo t;
        Titulo(t, "341");
        TBoleto b;
        // A name outside the lists, so it is clear afterwards whether the printer was replaced.
        b.PrinterName = "Própria";
        PreencherBoleto(t, b);
        const std::string pdf = (pasta_ / "origem.pdf").string();
        GravarPDF(b, pdf, c.origem);
        // Read after the PDF was written, as the choice is made during that call and left in the
        // layout.
        EXPECT_EQ(b.PrinterName, c.impressora);
        EXPECT_TRUE(std::filesystem::exists(pdf));
    }
}

// --- Failures -----------------------------------------------------------------------------------

TEST_F(Layouts, FalhasLiberamOLayout)
{
    // Each pair is a bank and its registration flag, picked so that the four layouts are each
    // covered once; 399 needs the 0 to get the unregistered one.
    const char* bancos[][2] = {{"341", "1"}, {"104", "1"}, {"021", "1"}, {"399", "0"}};
    for (const auto& par : bancos) {
        const std::string banco = par[0];
        const int registrada = std::stoi(par[1]);
        for (const char* nn : {"", "0000000", "12A4"}) {
            SCOPED_TRACE(banco + " '" + nn + "'");
            TbsTitulo t;
            Titulo(t, banco, [&](TbsTitulo& x) { x.CobrancaRegistrada = registrada; });
            // Spoils the number of an otherwise complete title, so nothing else can be the reason
            // for the error.
            t.NossoNumero = nn;
            const std::string esperado = std::string("Nosso Número em branco ou Inválido (") + nn + ")!";
            // Runs one way of producing the slip and expects it to raise. The conversion error has
            // a handler of its own, placed first, because its text is not the one in esperado; it
            // may come only from the number with a letter.
            const auto conferir = [&](const std::function<void()>& f) {
                try {
                    f();
                    ADD_FAILURE() << "no error";
                } catch (const rtl::EConvertError&) {
                    EXPECT_EQ(std::string(nn), "12A4");
                } catch (const rtl::Exception& e) {
                    EXPECT_EQ(e.Message(), esperado);
                }
                // Checked right after the exception, so a leak is blamed on the call that caused
                // it rather than found at the teardown.
                EXPECT_EQ(TBoleto::Vivos(), 0);
            };
            std::string nome = "não";
            std::vector<std::string> mensagem{"antiga"};
            // The assignment happens only if the call returns, so the old name surviving shows
            // that none was given back.
            conferir([&] { nome = GerarPDF(t, "I", "A", mensagem); });
            EXPECT_EQ(nome, "não") << "no name given back";
            // The temporary folder is where the PDF would have gone; an empty one means that the
            // failure came before any file was created.
            EXPECT_TRUE(std::filesystem::is_empty(pasta_));
            // The preview, the printer and the image build their own layout, so each must release
            // it on the same errors.
            conferir([&] { Visualizar(t); });
            conferir([&] { Imprimir(t); });
            conferir([&] { ImagemBoleto(t); });
        }
    }
}

// A PDF that cannot be written raises, gives no name and leaves no layout.
TEST_F(Layouts, PdfQueNaoSeGrava)
{
    // Points to a folder that is not created, so the slip fills normally and the failure comes
    // when the file is written. The teardown puts the variable back.
    qputenv("TMPDIR", QByteArray::fromStdString((pasta_ / "nao-existe").string()));
    TbsTitulo t;
    Titulo(t, "104");
    std::vector<std::string> mensagem;
    std::string nome = "nenhum";
    // The name is assigned inside the expectation, so it would change if the call returned instead
    // of raising.
    EXPECT_THROW(nome = GerarPDF(t, "", "A", mensagem), rtl::Exception);
    EXPECT_EQ(nome, "nenhum");
    // By this point the layout had been filled, unlike in the test above, so this covers its
    // release after a late failure.
    EXPECT_EQ(TBoleto::Vivos(), 0);
}

} // namespace

int main(int argc, char** argv)
{
    // Created first and alive until the run ends, since layouts, painting and font metrics in
    // these tests depend on it.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
