// Every full-page and multi-page certificate and guide as the host reaches
// it: libquarion.so exports its entry point, and zepra-host, calling it by
// name on a fixture invoice, prints the same pages as the layout printed
// here. Their placement tables stay inside their page but where they mean
// not to.
#include <QProcess>
#include <QProcessEnvironment>

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <string>

#include "Completos.h"
#include "print/EntryPoints.h"

namespace certtest {
namespace {

struct Execucao {
    int codigo;
    std::string saida, erros;
};

Execucao Host(QStringList args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    p.setProcessEnvironment(env);
    QStringList todos = {"--module", QUARION_MODULE, "--conninfo", QString::fromStdString(quarion::test::ConnInfo())};
    todos << args;
    p.start(ZEPRA_HOST, todos);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput().toStdString(),
            p.readAllStandardError().toStdString()};
}

// CertificadoTest::PreencheForm's values, as the host takes them.
QStringList Valores()
{
    return {"--set", "edSerie=2", "--set", "edGrau1=-18", "--set", "edGrau2=GRAUS", "--set", "edVias=3",
            "--set", "AdrockDateTimeEdit3=14:30", "--set", "edNumeroLacre=L-0042",
            "--set", "edMeioTransporte=caminhão baú", "--set", "edPlaca=abc1d23",
            "--set", "Memo1=Carga inspecionada, lacrada e mantida a -18 graus.", "--set", "EdtSif=4172"};
}

// The pages alone on standard output; the host's end line on standard error.
std::string PaginasDaSaida(const Execucao& r, const std::string& entrada)
{
    const std::string fim = "zepra-host: " + entrada + " done\n";
    if (r.erros.find(fim) == std::string::npos) return "(no end line) " + r.saida;
    return r.saida;
}

class ZepraHostCompleto : public CompletoTest {
protected:
    void SetUp() override
    {
        CompletoTest::SetUp();
        // The host prints today's date: so do the layouts here.
        rtl::SetClockForTesting(std::nullopt);
    }
    void TearDown() override
    {
        rtl::SetClockForTesting(kHoje + 9.0 / 24);
        CompletoTest::TearDown();
    }
};

TEST_F(ZepraHostCompleto, EveryLayoutPrintsThroughItsEntryPoint)
{
    const int nota = NotaComItens(20);
    for (const Layout& l : LayoutsCompletos()) {
        SCOPED_TRACE(l.nome);
        const std::string entrada = std::string("ex_") + l.nome;
        const Execucao r = Host(QStringList{"--key", QString::number(nota)} << Valores()
                                                                           << QString::fromStdString(entrada));
        ASSERT_EQ(r.codigo, 0) << r.erros;
        NovoForm();
        const std::string esperado = ImprimeNota(l.rotina, nota);
        EXPECT_GT(Paginas(esperado), 1) << "twenty items break every one of these forms";
        EXPECT_EQ(PaginasDaSaida(r, entrada), esperado);
    }
}

TEST_F(ZepraHostCompleto, TheAlvorinGuideSortsEachKeyAfresh)
{
    const Execucao r = Host(QStringList{"--key", "101", "--key", "101"} << Valores()
                                                                       << "ex_impressao_guia_transito_alvorin");
    ASSERT_EQ(r.codigo, 0) << r.erros;
    const std::string uma = ImprimeNota(impressao_guia_transito_alvorin, kCurta);
    EXPECT_EQ(PaginasDaSaida(r, "ex_impressao_guia_transito_alvorin"), uma + uma);
}

TEST(EntryPointsCompletos, TheModuleExportsEveryCertificateAndGuide)
{
    void* modulo = dlopen(QUARION_MODULE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(modulo, nullptr) << dlerror();
    for (const Layout& l : LayoutsCompletos()) {
        const std::string nome = std::string("ex_") + l.nome;
        EXPECT_NE(dlsym(modulo, nome.c_str()), nullptr) << nome;
    }
    for (const auto& e : quarion::print::EntryPoints()) {
        const bool certificadoOuGuia = e.familia == quarion::print::Familia::CertificadoSanitario
                                       || e.familia == quarion::print::Familia::GuiaTransito;
        EXPECT_TRUE(!certificadoOuGuia || e.exportado) << e.nome;
    }
    dlclose(modulo);
}

// No placement runs past the page but the years the multi-page footers put
// beyond the design grid of 142 columns (and Viranda's page is 94 wide).
TEST(LayoutTablesCompletos, StayInsideTheirPage)
{
    for (const Layout& l : LayoutsCompletos()) {
        const int colunas = std::string(l.nome) == "impressao_certificado_sanitario_viranda" ? 94 : 142;
        for (const printgrid::Overrun& o : l.larguras(colunas))
            ADD_FAILURE() << l.nome << ": " << o.block << " #" << o.index << " at column " << o.column
                          << " runs to " << o.lastColumn;
    }
}

} // namespace
} // namespace certtest
