#pragma once
// TF_Entidade2_ClienteCateg: one of the order categories the customer may
// use, edited on the customer form's Q_Categoria_Pedido_Cliente. Made for
// one action of the categories page and freed after it; its save commits.
#include "registry/DialogoCategoria.h"

#include "registry/ClientePai.h"

class TF_Entidade2_ClienteCateg : public TDialogoCategoria {
    Q_OBJECT
public:
    explicit TF_Entidade2_ClienteCateg(TPaiCategoria& cliente);
    ~TF_Entidade2_ClienteCateg() override;

    ui::TDBEdit* dbLbDescricao;
    ui::TDBCheckBox* ckDefault; // "Categoria Padrão"

protected:
    double CodigoDono() const override;

private:
    TPaiCategoria& cliente_;
};
