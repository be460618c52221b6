#pragma once
// TF_Rel_Nota_Avulsa_Certificado_Inspecao: the host's certificate parameter
// form ("Parâmetros de Impressão do Certificado / Guia"). The host fills the
// edits, opens Q_Relatorio on the invoice, Q_Verifica_Imprime_Dados on its
// company and the print job on PrintGrid1, then hands the form by reference
// to a certificate or guide entry point. The layouts print on PrintGrid1 and
// leave their page totals, first consignee and destination and the
// "DIVERSOS" decision in the fields below.
#include <QLabel>
#include <QSpinBox>
#include <QTimeEdit>

#include <cstdint>
#include <string>

#include "contract/U_Print_Form.h"
#include "platform/db/Query.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/StdCtrls.h"
#include "print/component/PrintGrid.h"

class TF_Rel_Nota_Avulsa_Certificado_Inspecao : public TF_Print_Form {
public:
    explicit TF_Rel_Nota_Avulsa_Certificado_Inspecao(QWidget* parent = nullptr);
    ~TF_Rel_Nota_Avulsa_Certificado_Inspecao() override;

    // Items of the invoice, parameter :NOTA_SAIDA (its SEQUENCIAL_NOTA_SAIDA).
    db::TQuery Q_Relatorio{"Data_Base"};
    // IMPRIME_DADOS_CERTIFICADO of the invoice's company, :CODIGO_EMPRESA.
    db::TQuery Q_Verifica_Imprime_Dados{"Data_Base"};
    // The host's defaults of the edits (SERIE, GRAUS, VIAS, INFORMAR_NUMERO_SIF).
    db::TQuery Q_Parametro_Impressao{"Data_Base"};
    // Q_Relatorio's statement with CODIGO_PRODUTO_SIF besides.
    db::TQuery Q_RelatorioMiltrey{"Data_Base"};
    TPrintGrid PrintGrid1;

    ui::TEdit* edSerie;
    ui::TEdit* edGrau1;
    ui::TEdit* edGrau2;
    QSpinBox* edVias;
    QTimeEdit* AdrockDateTimeEdit3;          // seal time, hours and minutes
    ui::TEdit* edNumeroLacre;
    ui::TEdit* edtEstabelecimentoOrigem;     // upper case
    ui::TEdit* edMeioTransporte;             // upper case
    ui::TEdit* edPlaca;                      // upper case
    ui::TMemo* Memo1;                        // observations, fixed-pitch font
    ui::TEdit* EdtSif;
    ui::TRadioGroup* rgTipoDocumento;        // 0 "Guia Trânsito", 1 "Certificado Sanitário"
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Label10;
    QLabel* LblSIF;

    // Set by the host; the module never writes them.
    std::int32_t DeslocamentoColuna = 0;
    // Written by the layouts for their footers.
    double TotalQuantidade = 0;
    double TotalPeso = 0;
    std::string PrimeiroConsignatario;
    std::string ConsignatarioAtual;
    std::string PrimeiroDestino;
    std::string DestinoAtual;
    bool Diversos = false;
    bool DiversosVerificado = false;   // the host clears it before each print
    std::int32_t TipoLayoutGuia = 0;   // set by the host

    // The item statement, with or without CODIGO_PRODUTO_SIF.
    static std::string SqlItens(bool comCodigoProdutoSif);
};

// The observations as the system's memo holds them: lines joined by CR LF.
std::string TextoMemo(const ui::TMemo& memo);
// How many lines the memo holds, a last empty line not counted (an empty
// memo has none).
int LinhasMemo(const ui::TMemo& memo);
// A time edit's time as a fraction of a day (midnight is 0).
rtl::TDateTime HoraDe(const QTimeEdit& edit);

// The host's current certificate form: during a print call, the very form
// passed to the entry point.
extern TF_Rel_Nota_Avulsa_Certificado_Inspecao* F_Rel_Nota_Avulsa_Certificado_Inspecao;

// Certificate and transit guide entry points take the address of the host's
// variable that holds the form.
extern "C" {
using TImpressaoCertificado = void (*)(TF_Rel_Nota_Avulsa_Certificado_Inspecao** Form);
}
