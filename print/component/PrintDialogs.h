#pragma once
// The seam through which the print component shows its modal windows: the
// set-up dialog, the preview window, error boxes and the PDF file name. The
// base class shows the real Qt windows; a test installs a subclass that
// answers them. Kept this small on purpose: platform/ui's general dialog seam
// can take it over.
#include <functional>
#include <string>

#include "print/component/Page.h"
#include "print/component/PrintGrid.h"

namespace printgrid {

// What the set-up dialog shows and what the user chose.
struct EscolhaSetup {
    bool usaGerenciador = false;    // spooler printer chosen, else the port
    std::string impressora;         // spooler printer; empty: the system's default
    std::string porta;              // shown, not edited
    bool preview = false;
    int copias = 1;
    int primeira = 0;               // page range; 0 and 0: all pages
    int ultima = 0;
};

struct PedidoPreview {
    const Documento& documento;
    TBotaoImprimir botao = Ativo;
    std::function<void()> imprime;  // sends the job to the printer, as Fechar would
};

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;

    virtual bool Setup(EscolhaSetup& escolha);
    virtual void Preview(const PedidoPreview& pedido);
    virtual void Erro(const std::string& mensagem);
    // Where the preview saves its PDF; empty when the user gave up.
    virtual std::string ArquivoPdf();

    static PrintDialogs& Atual();
    // Installs the answerer of the tests; nullptr brings the real windows back.
    static void Substitui(PrintDialogs* dialogos);
};

// The Qt application the windows and the painter need: the host's when it has
// one, otherwise one made here for the rest of the process.
void GaranteAplicacaoQt();

} // namespace printgrid
