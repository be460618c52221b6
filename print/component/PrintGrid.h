#pragma once
// TPrintGrid: the character-grid print component. Properties set the page
// (lines, columns, line spacing, default pitch and style) and the output;
// Abrir opens the job, Imp/ImpF place texts at line and column, NovaPagina
// starts the next page, Fechar sends the pages to the preview window, the
// spooler or the port.
//
// The job is one for the whole process, as the layouts expect of the host's
// component: while it is open, text sent to any instance lands in it, and the
// properties of the instance that opened it rule its output when it closes.
//
// Misuse is answered with its message ("Erro #01" Abrir while a job is open;
// "Erro #02" Fechar, "Erro #04" NovaPagina, "Erro #05" Setup and "Erro #06"
// Imp/ImpF without one) in an error box, or only through OnErro when it is
// assigned; a position outside the page ("Erro #09") goes only to OnErro.
// Dialogs go through PrintDialogs, so tests answer them.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "print/component/Page.h"

namespace printgrid {

class Connector;

enum TTamanhoLPP : int { Seis = 0, Oito = 1 };

// Default pitch: 0 expanded (5 cpi), 1 10 cpi, 2 12 cpi, 3 17 cpi, 4 20 cpi, 5 15 cpi.
enum TFonteTamanho : int { SExpandido = 0, S10cpp = 1, S12cpp = 2, S17cpp = 3, S20cpp = 4, S15cpp = 5 };

// Print button of the preview window.
enum TBotaoImprimir : int { Ativo = 0, Desabilitado = 1, Invisivel = 2 };

struct TOpcoesPreview {
    bool Preview = false;               // Fechar shows the preview window instead of printing
    TBotaoImprimir BotaoImprimir = Ativo;
};

// How a redirected output writes the job (see DesviaSaida).
enum class TFormatoSaida { Despejo, EscP };

// An output imposed on every job of an instance (see ImpoeSaida).
enum class TSaidaImposta { Propriedades, Preview, Gerenciador };

class TPrintGrid {
public:
    TPrintGrid();
    ~TPrintGrid();   // drops the job it opened, if still open
    TPrintGrid(const TPrintGrid&) = delete;
    TPrintGrid& operator=(const TPrintGrid&) = delete;

    // Page.
    int TamanhoQteLinhas = 66;
    int TamanhoQteColunas = 80;
    TTamanhoLPP TamanhoQteLPP = Seis;
    TFonteTamanho FonteTamanhoPadrao = S10cpp;
    int FonteEstiloPadrao = 0;          // bold, italic, underline, expanded bits of style 0

    // Output.
    bool UsaGerenciadorImpr = false;    // true: spooler (CUPS); false: ESC/P to PortaComunicacao
    std::string PortaComunicacao = "/dev/lp0";
    std::string Impressora;             // spooler printer; empty: the system's default
    int Copias = 1;
    int PaginaInicial = 0;              // printer range, 1-based; 0: open end
    int PaginaFinal = 0;
    TOpcoesPreview OpcoesPreview;
    int Tag = 0;                        // free for the caller; the component never reads it
    int Entregues = 0;                  // jobs Fechar has handed to their output so far

    // When assigned, every message goes here instead of an error box.
    std::function<void(TPrintGrid& Sender, int Erro, const std::string& Mensagem)> OnErro;

    bool Abrir();
    // The set-up dialog. True when confirmed (its choices are then in the
    // properties); false when cancelled, and the job is abandoned: its pages
    // are gone, texts are refused and Fechar does nothing.
    bool Setup();
    // Texts are UTF-8. Refused (false, nothing placed) below line or column
    // 1, above 999, or past TamanhoQteColunas; a text starting inside the
    // width is kept whole, and a line past TamanhoQteLinhas is taken.
    bool Imp(int Linha, int Coluna, const std::string& Texto);
    bool ImpF(int Linha, int Coluna, const std::string& Texto, int Estilo);
    int NovaPagina();   // the number of the new page; 0 when no job is open
    // Ends the job: the preview window when OpcoesPreview.Preview, otherwise
    // the spooler or the port. A port or printer that fails raises
    // rtl::Exception; the job is closed all the same. antes, when given,
    // runs once the job is closed and before anything reaches its output:
    // the bytes for a connector or the port are made first, so that what
    // antes waits on runs meanwhile. When antes raises, nothing is sent.
    void Fechar(const std::function<void()>& antes = {});
    // Drops the open job: none of its pages reaches any output. Nothing
    // happens when no job is open.
    void Descarta();
    // Drops the open job's pages from pagina (1-based) on; the job stays
    // open on the page before. Nothing happens without a job, or for page 1.
    void DescartaPaginas(int pagina);

    // Bytes a layout made ready for the printer itself (a text file with its
    // own control codes), outside any job: unchanged to the connector of
    // DesviaSaida when there is one, else to PortaComunicacao; never to the
    // spooler or the preview. A port that cannot be opened or written raises
    // rtl::Exception.
    void EnviaPronto(std::string_view bytes);

    // Sends every job of this instance, whatever its preview, spooler and
    // port properties, to one connector: the host's command line and the
    // tests use it. Without a connector the properties rule again.
    void DesviaSaida(TFormatoSaida formato, std::shared_ptr<Connector> destino);
    // Sends every job of this instance to the preview window or to the
    // spooler, whatever preview, spooler and port the layout set; a
    // connector of DesviaSaida goes first. Propriedades: the properties rule.
    void ImpoeSaida(TSaidaImposta saida) { imposta_ = saida; }

    // The style a text of Estilo prints in: a style without a pitch bit takes
    // FonteEstiloPadrao and the pitch of FonteTamanhoPadrao.
    int EstiloEfetivo(int Estilo) const;

    // The open job's pages as this instance's properties would print them now.
    Documento DocumentoAtual() const;
    int PaginaAtual() const;
    static bool RelatorioAberto();

private:
    void Mensagem(int erro, const std::string& texto, bool caixa = true);
    Geometria GeometriaAtual() const;
    Intervalo IntervaloAtual() const;
    void Entrega(const Documento& documento, const std::function<void()>& antes);
    void Imprime(const Documento& documento, const std::function<void()>& antes = {});
    void ImprimeNoGerenciador(const Documento& documento);

    TFormatoSaida formatoDesvio_ = TFormatoSaida::Despejo;
    std::shared_ptr<Connector> desvio_;
    TSaidaImposta imposta_ = TSaidaImposta::Propriedades;
};

} // namespace printgrid

using printgrid::TPrintGrid;
