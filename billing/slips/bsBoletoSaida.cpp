#include "billing/slips/bsBoletoSaida.h"

#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QTemporaryFile>

#include <filesystem>

#include "billing/slips/bsBoleto021.h"
#include "billing/slips/bsBoleto104.h"
#include "billing/slips/bsBoleto5Preencher.h"
#include "billing/slips/bsBoleto5SemRegistro.h"
#include "platform/report/ReportOutput.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace {

std::optional<std::vector<std::string>>& ImpressorasDeTeste()
{
    static std::optional<std::vector<std::string>> nomes;
    return nomes;
}

std::vector<std::string> Impressoras()
{
    if (ImpressorasDeTeste())
        return *ImpressorasDeTeste();
    std::vector<std::string> r;
    for (const QString& n : QPrinterInfo::availablePrinterNames())
        r.push_back(n.toStdString());
    return r;
}

template <class Layout, void (*Preencher)(TbsTitulo&, Layout&)>
std::unique_ptr<TBoleto> Preenchido(TbsTitulo& t)
{
    auto b = std::make_unique<Layout>();
    Preencher(t, *b);
    return b;
}

} // namespace

// The first row that matches.
std::unique_ptr<TBoleto> BoletoPreenchido(TbsTitulo& t)
{
    struct Escolha {
        const char* banco; // null: any
        bool soSemRegistro;
        std::unique_ptr<TBoleto> (*preenchido)(TbsTitulo&);
    };
    static constexpr Escolha kEscolhas[] = {
        {"399", true, Preenchido<TBoletoSemRegistro, PreencherBoletoSemRegistro>},
        {"104", false, Preenchido<TBoleto104, PreencherBoleto104>},
        {"021", false, Preenchido<TBoleto021, PreencherBoleto021>},
        {nullptr, false, Preenchido<TBoleto, PreencherBoleto>},
    };
    const std::string banco = t.Cedente().ContaBancaria().Banco().Codigo();
    for (const Escolha& e : kEscolhas)
        if (!e.banco || (banco == e.banco && (!e.soSemRegistro || t.CobrancaRegistrada == 0)))
            return e.preenchido(t);
    return nullptr;
}

namespace {

bool Removido(char32_t c)
{
    return c < 0x20 || std::u32string_view(U"\\/:*?\"<>|").find(c) != std::u32string_view::npos;
}

std::string SemProibidos(const std::string& s)
{
    const QString q = QString::fromStdString(s);
    QString r;
    for (const QChar c : q)
        if (!Removido(c.unicode()))
            r += c;
    return r.toStdString();
}

} // namespace

void bsBoletoTeste::DefinirImpressoras(std::optional<std::vector<std::string>> Nomes)
{
    ImpressorasDeTeste() = std::move(Nomes);
}

void Visualizar(TbsTitulo& ATitulo)
{
    const auto b = BoletoPreenchido(ATitulo);
    report::Preview(*b);
}

void Imprimir(TbsTitulo& ATitulo)
{
    const auto b = BoletoPreenchido(ATitulo);
    report::PrintWithoutDialog(*b);
}

std::string MontarNomeArquivoPDF(const TbsTitulo& ATitulo)
{
    const rtl::TDateTime agora = rtl::Now();
    std::string carimbo;
    for (const char c : rtl::DateToStr(agora) + rtl::TimeToStr(agora))
        if (c >= '0' && c <= '9')
            carimbo += c;
    // Qt answers nothing for a folder that is gone, which would put the file
    // in the root folder; the folder asked for makes the save fail instead.
    QString temporaria = QDir::tempPath();
    if (temporaria.isEmpty())
        temporaria = qEnvironmentVariable("TMPDIR");
    const std::string pasta = QDir::toNativeSeparators(temporaria).toStdString() + "/";
    return pasta + "Tit" + SemProibidos(ATitulo.NossoNumero) + SemProibidos(ATitulo.NumeroDocumento) + carimbo +
           ".pdf";
}

void SelecionarImpressoraPDF(report::TReport& ARelatorio)
{
    for (const std::string& n : Impressoras())
        if (rtl::Pos("PDF", rtl::AnsiUpperCase(n)) > 0) {
            ARelatorio.PrinterName = n;
            return;
        }
}

void GravarPDF(TBoleto& ALayout, const std::string& Arquivo, const std::string& Origem)
{
    if (Origem != "A")
        SelecionarImpressoraPDF(ALayout);
    const std::vector<report::TPage> paginas = ALayout.Prepare();
    // The payer's data: a file its owner alone reads (a temporary file is
    // made so), written whole or not at all: painted into a file beside it
    // and given the name when complete. A document for the moment, not
    // synced to disk.
    const auto falha = [&](const QString& motivo) {
        return rtl::Exception("Não foi possível gravar o arquivo " + Arquivo + ": " + motivo.toStdString());
    };
    const QString nome = QString::fromStdString(Arquivo);
    const auto pintar = [&](QTemporaryFile& arquivo) {
        if (!arquivo.open())
            throw falha(arquivo.errorString());
        {
            QPdfWriter pdf(&arquivo);
            pdf.setResolution(300);
            pdf.setCreator(QStringLiteral("Quarion"));
            pdf.setTitle(QString::fromStdString(ALayout.Title));
            report::PaintPages(pdf, ALayout, paginas);
        }
        if (!arquivo.flush() || arquivo.error() != QFileDevice::NoError)
            throw falha(arquivo.errorString());
    };
    QTemporaryFile arquivo(nome + QStringLiteral(".XXXXXX"));
    pintar(arquivo);
    // A free name goes to the file itself in one step; that step never
    // replaces a file and gives the file up when it fails.
    if (arquivo.rename(nome)) {
        arquivo.setAutoRemove(false);
        return;
    }
    std::error_code erro;
    if (!std::filesystem::exists(Arquivo, erro))
        throw falha(arquivo.errorString());
    // A file of that name already (the same title a moment ago) is replaced:
    // the pages painted again beside it and renamed over it.
    QTemporaryFile outro(nome + QStringLiteral(".XXXXXX"));
    pintar(outro);
    std::filesystem::rename(outro.fileName().toStdString(), Arquivo, erro);
    if (erro)
        throw falha(QString::fromStdString(erro.message()));
    outro.setAutoRemove(false);
}

std::string GerarPDF(TbsTitulo& ATitulo, const std::string& Operacao, const std::string& OrigemGeracao,
                     std::vector<std::string>& MensagemInstrucao)
{
    const std::string arquivo = MontarNomeArquivoPDF(ATitulo);
    const auto b = BoletoPreenchido(ATitulo);
    MensagemInstrucao = b->Elemento("txtInstrucoes").Lines;
    GravarPDF(*b, arquivo, OrigemGeracao);
    if (!Operacao.empty() && Operacao[0] == 'I')
        report::PrintWithoutDialog(*b);
    else if (!Operacao.empty() && Operacao[0] == 'V')
        report::Preview(*b);
    return arquivo;
}

std::unique_ptr<QImage> ImagemBoleto(TbsTitulo& ATitulo)
{
    TBoleto b;
    PreencherBoleto(ATitulo, b);
    const std::vector<report::TPage> paginas = b.Prepare();
    // The page in the layout's own pixels, 96 per inch.
    const QImage pagina = report::PageImage(b, paginas.at(0), 96);
    return std::make_unique<QImage>(pagina.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither));
}

std::unique_ptr<QImage> ImagemFichaCompensacao(TbsTitulo& ATitulo)
{
    const std::unique_ptr<QImage> inteira = ImagemBoleto(ATitulo);
    const int w = inteira->width(), h = inteira->height();
    auto ficha = std::make_unique<QImage>(w, h - 719, QImage::Format_RGB32);
    ficha->fill(Qt::white);
    QPainter p(ficha.get());
    p.drawImage(QRect(0, 0, w, h - 719), *inteira, QRect(QPoint(35, 720), QPoint(762, h)));
    return ficha;
}
