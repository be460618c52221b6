#pragma once
// TF_Nota_Avulsa: the host's list of stand-alone invoices ("Nota Fiscal de
// Saída Manual"), as far as print layouts read it. The certificate and guide
// layouts take the current invoice of Q_Nota_Saida and, for one guide, the
// current company of Q_Empresa; the stand-alone and service-invoice layouts
// read the rest: the stand-alone layouts ask PrintDialog1 and read
// PropriedadeNotaAvulsa of the form the host set in F_Nota_Avulsa.
#include "contract/PrintDialog.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "print/component/PrintGrid.h"

class TF_Nota_Avulsa : public ui::TForm {
public:
    explicit TF_Nota_Avulsa(QWidget* parent = nullptr);
    ~TF_Nota_Avulsa() override;

    // The stand-alone invoices of :CODIGO_EMPRESA issued from :DATA_INICIAL
    // to :DATA_FINAL (whole days); cached updates.
    db::TQuery Q_Nota_Saida{"Data_Base"};
    // The companies: CODIGO_EMPRESA, RAZAO_SOCIAL ("(code) name"), UF,
    // CIDADE ("city - state"), NOME_EMPRESA.
    db::TQuery Q_Empresa{"Data_Base"};
    // Stored settings: 72 lines, 170 columns, 6 lines per inch, 20 cpi,
    // through the spooler, no preview, port "LPT1".
    TPrintGrid PrintGrid;
    TPrintDialog PrintDialog1{this};
    // The statements of these three belong to the service-invoice layout.
    db::TQuery Q_NotaSaida{"Data_Base"};
    db::TQuery Q_Itens{"Data_Base"};
    db::TQuery Q_Tributacao{"Data_Base"};
    // The rural property chosen for the invoice being printed; 0 for none.
    double PropriedadeNotaAvulsa = 0;

    // The company list shared with the plant-company form.
    static void SqlEmpresas(db::TStringList& sql);
};

// The host's current stand-alone invoice form, positioned on the invoice
// being printed.
extern TF_Nota_Avulsa* F_Nota_Avulsa;

class QObject;

// A stand-alone invoice layout: an owner for the queries it creates, and the
// print component every text goes to.
using TImpressaoNotaAvulsa = void (*)(QObject* Owner, TPrintGrid* Printer);
