/*
 * Collects texts into the pages of one process-wide job and, when it is closed, delivers them to a
 * connector, the preview window, the spooler or the port. Abrir creates the job with its first
 * page, ImpF writes to the last page, NovaPagina appends one, and Fechar takes the job out of the
 * global and hands its document to Entrega, which picks the output. Any instance may add to the
 * job, but the one that opened it supplies the geometry and the output. Nothing here locks the
 * shared job, so calls must not run at the same time on several threads.
 */
#include "print/component/PrintGrid.h"

#include <QPrinter>
#include <cstdio>
#include <utility>

#include "platform/rtl/SysUtils.h"
#include "print/component/Connector.h"
#include "print/component/EscP.h"
#include "print/component/PageDump.h"
#include "print/component/PagePainter.h"
#include "print/component/PrintDialogs.h"

namespace printgrid {
namespace {

// The global pointer gives three states: null is no job, a job with abandonado false is open, and
// one with it true was cancelled but still waits for its Fechar. An open job has at least one
// page, and the last one is the current one.
struct Trabalho {
    TPrintGrid* dono = nullptr;
    bool abandonado = false;    // Setup was cancelled
    std::vector<Page> paginas;
};

// The one job of the process (see the header).
std::unique_ptr<Trabalho> g_trabalho;

bool Aberto()
{
    return g_trabalho && !g_trabalho->abandonado;
}

// What Fechar's caller runs once the job is ready and before it goes.
void AntesDeEnviar(const std::function<void()>& antes)
{
    if (antes)
        antes();
}

int PassoPadrao(TFonteTamanho fonte)
{
    switch (fonte) {
    case SExpandido: return Expandido;
    case S10cpp: return Cpi10;
    case S12cpp: return Cpi12;
    case S17cpp: return Cpi17;
    case S20cpp: return Cpi20;
    case S15cpp: return Cpi15;
    }
    // Reached only by a number outside the enum, which then prints at 10 cpi.
    return Cpi10;
}

} // namespace

TPrintGrid::TPrintGrid() = default;

TPrintGrid::~TPrintGrid()
{
    // Only the opener drops the job; another instance that merely wrote to it can be destroyed
    // without harming it.
    if (g_trabalho && g_trabalho->dono == this)
        g_trabalho.reset();
}

void TPrintGrid::Mensagem(int erro, const std::string& texto, bool caixa)
{
    if (OnErro)
        OnErro(*this, erro, texto);
    else if (caixa)
        PrintDialogs::Atual().Erro(texto);
}

bool TPrintGrid::Abrir()
{
    // An abandoned job does not count as open, so Abrir replaces it without an error even if
    // Fechar was never called.
    if (Aberto()) {
        Mensagem(1, "Erro #01 - (ABRIR) Relatório já foi aberto...");
        return false;
    }
    g_trabalho = std::make_unique<Trabalho>();
    g_trabalho->dono = this;
    // ImpF takes the last page without testing for an empty list, so the first page must exist
    // from the start.
    g_trabalho->paginas.emplace_back();
    return true;
}

bool TPrintGrid::Setup()
{
    if (!Aberto()) {
        Mensagem(5, "Erro #05 - (SETUP) Relatório não foi aberto...");
        return false;
    }
    EscolhaSetup escolha{UsaGerenciadorImpr, Impressora, PortaComunicacao, OpcoesPreview.Preview,
                         Copias, PaginaInicial, PaginaFinal};
    if (!PrintDialogs::Atual().Setup(escolha)) {
        // The job is marked rather than deleted, so that the layout's later Fechar finds it and
        // ends quietly instead of reporting error 2.
        g_trabalho->abandonado = true;
        g_trabalho->paginas.clear();
        return false;
    }
    UsaGerenciadorImpr = escolha.usaGerenciador;
    Impressora = escolha.impressora;
    OpcoesPreview.Preview = escolha.preview;
    Copias = escolha.copias;
    PaginaInicial = escolha.primeira;
    PaginaFinal = escolha.ultima;
    return true;
}

bool TPrintGrid::Imp(int Linha, int Coluna, const std::string& Texto)
{
    return ImpF(Linha, Coluna, Texto, 0);
}

bool TPrintGrid::ImpF(int Linha, int Coluna, const std::string& Texto, int Estilo)
{
    if (!Aberto()) {
        Mensagem(6, "Erro #06 - (IMP/IMPF) Relatório não foi aberto...");
        return false;
    }
    if (Linha < 1 || Linha > 999 || Coluna < 1 || Coluna > 999 || Coluna > TamanhoQteColunas) {
        char texto[96];
        std::snprintf(texto, sizeof texto, "Erro #09 - (POSIÇÃO INVÁLIDA) Linha %d, Coluna %d", Linha, Coluna);
        Mensagem(9, texto, false);
        return false;
    }
    // The style is settled now, with the properties of the instance that was called, so changing
    // the default font later does not alter texts already placed.
    g_trabalho->paginas.back().Place(Linha, Coluna, Texto, EstiloEfetivo(Estilo));
    return true;
}

int TPrintGrid::NovaPagina()
{
    if (!Aberto()) {
        Mensagem(4, "Erro #04 - (NOVA PÁGINA) Relatório não foi aberto...");
        return 0;
    }
    g_trabalho->paginas.emplace_back();
    return int(g_trabalho->paginas.size());
}

void TPrintGrid::Fechar(const std::function<void()>& antes)
{
    // Tests the pointer, not Aberto, so an abandoned job gets past this check. Its antes still
    // runs below, though nothing is sent.
    if (!g_trabalho) {
        Mensagem(2, "Erro #02 - (FECHAR) Relatório não foi aberto...");
        return;
    }
    // The job is closed before anything is sent, so that a port that fails
    // leaves no job behind to refuse the next Abrir.
    std::unique_ptr<Trabalho> trabalho = std::move(g_trabalho);
    if (trabalho->abandonado) {
        AntesDeEnviar(antes);
        return;
    }
    // The opener may be a different instance from the one Fechar was called on; its properties and
    // its counter are the ones used from here on.
    TPrintGrid& dono = *trabalho->dono;
    const Documento documento{dono.GeometriaAtual(), std::move(trabalho->paginas)};
    dono.Entrega(documento, antes);
    // Skipped when Entrega throws. A job shown in the preview counts once, whether or not the user
    // printed it.
    ++dono.Entregues;
}

void TPrintGrid::Descarta()
{
    g_trabalho.reset();
}

void TPrintGrid::DescartaPaginas(int pagina)
{
    if (!Aberto() || pagina < 2 || pagina > int(g_trabalho->paginas.size()))
        return;
    // With 5 pages, pagina 3 keeps pages 1 and 2. Refusing page 1 above keeps the job from losing
    // its last page.
    g_trabalho->paginas.resize(std::size_t(pagina - 1));
}

void TPrintGrid::EnviaPronto(std::string_view bytes)
{
    if (desvio_) {
        desvio_->Envia(bytes);
        return;
    }
    FileConnector(PortaComunicacao).Envia(bytes);
}

void TPrintGrid::DesviaSaida(TFormatoSaida formato, std::shared_ptr<Connector> destino)
{
    formatoDesvio_ = formato;
    desvio_ = std::move(destino);
}

int TPrintGrid::EstiloEfetivo(int Estilo) const
{
    // A style that brings its own pitch takes nothing from the defaults, not even their
    // attributes.
    if (Estilo & BitsDePasso)
        return NormalizaEstilo(Estilo);
    return NormalizaEstilo(Estilo | (FonteEstiloPadrao & BitsDeAtributo) | PassoPadrao(FonteTamanhoPadrao));
}

Documento TPrintGrid::DocumentoAtual() const
{
    // The pages are copied, so the open job stays untouched; without one the document has geometry
    // but no pages.
    Documento documento{GeometriaAtual(), {}};
    if (Aberto())
        documento.paginas = g_trabalho->paginas;
    return documento;
}

int TPrintGrid::PaginaAtual() const
{
    return Aberto() ? int(g_trabalho->paginas.size()) : 0;
}

bool TPrintGrid::RelatorioAberto()
{
    return Aberto();
}

Geometria TPrintGrid::GeometriaAtual() const
{
    return {TamanhoQteLinhas, TamanhoQteColunas, TamanhoQteLPP == Oito ? 8 : 6, EstiloEfetivo(0)};
}

Intervalo TPrintGrid::IntervaloAtual() const
{
    return {Copias, PaginaInicial, PaginaFinal};
}

// The first match wins: connector, imposed spooler, preview, then the properties. In each branch
// antes runs once, before any output.
void TPrintGrid::Entrega(const Documento& documento, const std::function<void()>& antes)
{
    if (desvio_) {
        // Encoded before antes runs, so an encoding failure stops the job before antes. The dump
        // is not given the copies and page range; the ESC/P encoding is.
        const std::string bytes = formatoDesvio_ == TFormatoSaida::Despejo ? DespejaDocumento(documento)
                                                                           : CodificaEscP(documento, IntervaloAtual());
        AntesDeEnviar(antes);
        desvio_->Envia(bytes);
        return;
    }
    if (imposta_ == TSaidaImposta::Gerenciador) {
        AntesDeEnviar(antes);
        ImprimeNoGerenciador(documento);
        return;
    }
    if (OpcoesPreview.Preview || imposta_ == TSaidaImposta::Preview) {
        AntesDeEnviar(antes);
        // Printing from the preview calls Imprime directly, since Entrega would open the preview
        // again, and passes no antes because it has already run. The document is captured by
        // reference and lives only until Fechar returns, so the callback must not be kept after
        // Preview ends.
        PrintDialogs::Atual().Preview({documento, OpcoesPreview.BotaoImprimir, [this, &documento] {
                                           Imprime(documento);
                                       }});
        return;
    }
    Imprime(documento, antes);
}

void TPrintGrid::Imprime(const Documento& documento, const std::function<void()>& antes)
{
    if (UsaGerenciadorImpr) {
        AntesDeEnviar(antes);
        ImprimeNoGerenciador(documento);
        return;
    }
    const std::string bytes = CodificaEscP(documento, IntervaloAtual());
    AntesDeEnviar(antes);
    FileConnector(PortaComunicacao).Envia(bytes);
}

void TPrintGrid::ImprimeNoGerenciador(const Documento& documento)
{
    // Must come before the QPrinter, which needs the application object.
    GaranteAplicacaoQt();
    QPrinter impressora(QPrinter::HighResolution);
    if (!Impressora.empty())
        impressora.setPrinterName(QString::fromStdString(Impressora));
    // Qt falls back to PDF for a printer it does not know; that would be
    // a print reported as done with nothing printed.
    if (impressora.outputFormat() != QPrinter::NativeFormat || !impressora.isValid())
        throw rtl::Exception("Impressora \"" + (Impressora.empty() ? std::string("padrão") : Impressora)
                             + "\" não encontrada no gerenciador de impressão.");
    ImprimeNaImpressora(impressora, documento, IntervaloAtual());
}

} // namespace printgrid
