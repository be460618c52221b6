#pragma once
// TF_Devolucao_Nota_Saida: the host's list of customer returns, as far as the
// return layouts read it. The host writes the keys of the selected returns
// into ZEPRA.CLAUSULA_IN (CHAVE 0), stands its list on the return the user
// points at, sets the rural property chosen for the print and hands the form
// (the owner of the layout's queries) and its print component to a return
// entry point. The layouts read Q_Devolucao's ID_DEVOLUCAO_CLIENTE, ask
// PrintDialog1 and bind PropriedadeDevolucao; they print on the component
// they are given, never on one of the form's.
#include "contract/PrintDialog.h"
#include "platform/db/Query.h"
#include "platform/ui/Forms.h"
#include "print/component/PrintGrid.h"

class TF_Devolucao_Nota_Saida : public ui::TForm {
public:
    explicit TF_Devolucao_Nota_Saida(QWidget* parent = nullptr);

    // The returns with their entry invoices, by ID_DEVOLUCAO_CLIENTE.
    db::TQuery Q_Devolucao{"Data_Base"};
    TPrintDialog PrintDialog1{this};
    // The rural property chosen for the print; 0 for none.
    double PropriedadeDevolucao = 0;

    // Opens the list on the return the user points at; false when the list
    // has no such return (the list then stands on its first row).
    bool ApontaDevolucao(double idDevolucaoCliente);
};

// A return layout: the host's return form, as the owner of the queries it
// creates and the source of the current return, and the print component
// every text goes to.
using TImpressaoNotaDevolucao = void (*)(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
