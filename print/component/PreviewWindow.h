#pragma once
// The preview window: the job's pages one at a time, page navigation, the
// print button as OpcoesPreview.BotaoImprimir says (active, disabled or
// hidden) and saving every page as PDF.
#include <QDialog>

#include "print/component/PrintDialogs.h"

class QLabel;
class QPushButton;
class QScrollArea;

namespace printgrid {

class PreviewWindow : public QDialog {
    Q_OBJECT
public:
    explicit PreviewWindow(const PedidoPreview& pedido, QWidget* parent = nullptr);

    int PaginaAtual() const { return pagina_; }   // 0-based
    void MostraPagina(int pagina);

    QLabel* lblPagina = nullptr;
    QLabel* imgPagina = nullptr;
    QPushButton* B_Primeira = nullptr;
    QPushButton* B_Anterior = nullptr;
    QPushButton* B_Proxima = nullptr;
    QPushButton* B_Ultima = nullptr;
    QPushButton* B_Imprimir = nullptr;
    QPushButton* B_SalvarPdf = nullptr;
    QPushButton* B_Fechar = nullptr;

private:
    void MontaTela();
    void Conecta();
    void Imprime();
    void SalvaPdf();
    int TotalPaginas() const;

    const PedidoPreview& pedido_;
    int pagina_ = 0;
    QScrollArea* rolagem_ = nullptr;
};

} // namespace printgrid
