#pragma once
// TF_Entidade2_ClienteCateg: one of the order categories the customer may
// use, edited on the customer form's Q_Categoria_Pedido_Cliente. Made for
// one action of the categories page and freed after it; its save commits.
#include "registry/DialogoCategoria.h"

class TF_Entidade2_Cliente;

class TF_Entidade2_ClienteCateg : public TDialogoCategoria {
    Q_OBJECT
public:
    explicit TF_Entidade2_ClienteCateg(TF_Entidade2_Cliente& cliente);
    ~TF_Entidade2_ClienteCateg() override;

    ui::TDBEdit* dbLbDescricao;
    ui::TDBCheckBox* ckDefault; // "Categoria Padrão"

protected:
    double CodigoDono() const override;

private:
    TF_Entidade2_Cliente& cliente_;
};
