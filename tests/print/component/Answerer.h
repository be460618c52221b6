#pragma once
// Answers the print component's windows in tests: records every error box and
// preview, gives the set-up dialog a scripted answer, and can press the
// preview's print button.
#include <optional>
#include <string>
#include <vector>

#include "print/component/PrintDialogs.h"

class Answerer : public printgrid::PrintDialogs {
public:
    Answerer() { printgrid::PrintDialogs::Substitui(this); }
    ~Answerer() override { printgrid::PrintDialogs::Substitui(nullptr); }

    // The set-up dialog's answer: the choice to confirm, or none to cancel.
    std::optional<printgrid::EscolhaSetup> setupAnswer;
    std::vector<printgrid::EscolhaSetup> setupsShown;
    bool Setup(printgrid::EscolhaSetup& escolha) override
    {
        setupsShown.push_back(escolha);
        if (!setupAnswer)
            return false;
        escolha = *setupAnswer;
        return true;
    }

    bool pressPrintInPreview = false;
    std::vector<printgrid::Documento> previews;
    std::vector<printgrid::TBotaoImprimir> previewButtons;
    void Preview(const printgrid::PedidoPreview& pedido) override
    {
        previews.push_back(pedido.documento);
        previewButtons.push_back(pedido.botao);
        if (pressPrintInPreview && pedido.botao == printgrid::Ativo)
            pedido.imprime();
    }

    std::vector<std::string> errorBoxes;
    void Erro(const std::string& mensagem) override { errorBoxes.push_back(mensagem); }

    std::string pdfFile;
    std::string ArquivoPdf() override { return pdfFile; }
};
