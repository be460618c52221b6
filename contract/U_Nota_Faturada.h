#pragma once
// TF_Nota_Faturada: the host's list of invoiced outgoing invoices ("Notas
// Faturadas"), as far as the outgoing-invoice and trade-bill layouts read it.
// The host selects the invoices, writes their keys into ZEPRA.CLAUSULA_IN with
// CHAVE = 0, opens its list and verification queries on the load the user is
// working on (PreparaImpressao) and hands the form by reference to an entry
// point. The layouts re-open the queries below with the SQL and parameters
// their routines give, run the update blocks, print on PrintGrid and leave
// everything as they left it.
#include <fstream>
#include <memory>
#include <string>

#include "contract/PrintDialog.h"
#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "platform/extenso/Extenso.h"
#include "platform/ui/Forms.h"
#include "print/component/Connector.h"
#include "print/component/PrintGrid.h"

class TF_Nota_Faturada : public ui::TForm {
public:
    explicit TF_Nota_Faturada(QWidget* parent = nullptr);
    ~TF_Nota_Faturada() override;

    // The host's list: the invoices of one load (:romaneio), standing on the
    // one the user points at.
    db::TQuery Q_Nota_Fiscal{"Data_Base"};
    // The document header query; its SQL is rebuilt from SQLOriginalImprimeNota.
    db::TQuery Q_Imprime_Nota{"Data_Base"};
    // The item query; the layouts copy a template's SQL into it.
    db::TQuery Q_Item_Nota{"Data_Base"};
    // Item templates, never opened themselves.
    db::TQuery Q_Item_Nota_Frig{"Data_Base"};
    db::TQuery Q_Item_Nota_MetodoC{"Data_Base"};
    db::TQuery Q_Item_Nota_Fennick{"Data_Base"};
    // As Q_Item_Nota_Frig with the item's operation (the Viranda form); with
    // the invoice's tax-group observations as rows of TIPO 12 (Orlanth).
    db::TQuery Q_Item_Nota_Viranda{"Data_Base"};
    db::TQuery Q_Item_Nota_Geral{"Data_Base"};
    // The Perrigan and Pelwick item rows (:SEQ_NOTA): products, then rows
    // with ID_ITEM_SAIDA_PRODUTO 0 for the discounts, tax-group
    // observations, the invoice's observations and substitution bases.
    db::TQuery Q_Item_Pedido{"Data_Base"};
    // Receivable titles of one invoice (:Sequencial_Nota_Saida).
    db::TQuery Q_Fatura{"Data_Base"};
    // The titles numbered after the invoice, due date as text (:Sequencial_Nota_Saida).
    db::TQuery Q_TituloNota{"Data_Base"};
    // The Pelwick observation lines (:SEQ_NOTA).
    db::TQuery Q_Obs_Pelwick{"Data_Base"};
    // Observation lines; the layouts copy one of the two templates into it.
    db::TQuery Q_Observacao{"Data_Base"};
    db::TQuery Q_ObservacaoMarchant{"Data_Base"};
    db::TQuery Q_Observacao_MetodoC{"Data_Base"};
    // Kept open by the host on the current load; the layouts read them.
    db::TQuery Q_VerificaMarchant{"Data_Base"};
    db::TQuery Q_VerificaDistribuicao{"Data_Base"};
    db::TQuery Q_PesoNota{"Data_Base"};
    db::TQuery Q_Resumo{"Data_Base"};
    db::TQuery Q_Frete{"Data_Base"};
    // Kept open by the host on its company.
    db::TQuery Q_Parametros{"Data_Base"};
    db::TQuery Q_VerificaPauta{"Data_Base"};
    db::TQuery Q_VerificaReducao{"Data_Base"};
    db::TQuery Q_PesquisaEmpresa{"Data_Base"};
    // Trade bills.
    db::TQuery Q_Impressao_Duplicata{"Data_Base"};
    db::TQuery Q_Duplicata_Marchant{"Data_Base"};
    db::TQuery Q_Impressao_Duplicata_Pelwick{"Data_Base"};
    db::TQuery Q_Titulo_Observacao{"Data_Base"};

    // The host's update blocks: each is one unit that ends in COMMIT.
    // Renumbers the order's titles with :nota (:sequencial_pedido, :sequencial_nota_saida).
    db::TBlock Q_Atualiza_Titulo{"Data_Base"};
    // The printed marks: invoice, order, titles, company counter, current
    // account (:nota, :serie, :especie, :empresa, :sequencial_pedido, :sequencial_nota_saida).
    db::TBlock Q_Atualiza_NotaC{"Data_Base"};
    // The older marks: series '1', titles that are not advances, no species
    // and no current account (:nota, :empresa, :sequencial_pedido, :sequencial_nota_saida).
    db::TBlock Q_Atualiza_Nota{"Data_Base"};

    // Print targets, with the settings stored in the form.
    TPrintGrid PrintGrid;
    TPrintGrid PrintGrid1;
    TPrintGrid PrintGrid2;
    TPrintGrid PrintGrid3;
    TPrintGrid PrintGrid4;
    TPrintGrid PrintGridDup;
    TExtenso Extenso1;
    TPrintDialog PrintDialog1{this};

    // The header query as the host built it, before any restriction; it ends
    // inside its WHERE clause.
    std::string SQLOriginalImprimeNota;
    double NumeroNotaImpressa = 0;
    // 0: each invoice takes its company's next number; greater: the host put
    // the first number of the run into NumeroNotaImpressa.
    double NumeroInicialInformado = 0;
    // The same field under the name some layouts give it.
    double& NumeroNotaInicial = NumeroInicialInformado;
    std::string TextoExtenso;
    // The selected keys, comma-separated.
    std::string ListaNotasSelecionadas;
    std::string& NotasSelecionadas = ListaNotasSelecionadas;
    std::string SQLOriginalDuplicata;
    std::string LinhaExtenso1;
    std::string LinhaExtenso2;
    std::string LinhaExtenso3;
    std::ofstream ArquivoDuplicata;
    // Where the text-file trade bills' bytes go; none: PrintGridDup's port.
    std::shared_ptr<printgrid::Connector> PortaDuplicata;
    std::string CondicoesEspeciais;
    bool CondicoesEspeciaisInformadas = false;

    // What the host does before it calls a layout: its list on the load of
    // the invoice the user points at, standing on it, the verification
    // queries on that load and the sales parameters of the host's company.
    void PreparaImpressao(double notaApontada, double empresa);

    // The stored SQL of the host's base queries.
    static std::string SqlImprimeNota();
    static std::string SqlItemNota();
    static std::string SqlDuplicata();
};

// The host's variable holding its form; its address is what the entry points get.
extern TF_Nota_Faturada* F_Nota_Faturada;

// Outgoing-invoice and trade-bill entry points take the address of the
// host's variable that holds the form.
extern "C" {
using TImpressaoNotaFaturada = void (*)(TF_Nota_Faturada** Form);
}
