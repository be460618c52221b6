// The order categories the customer may use; any number of them may be
// marked as its default.
#include "registry/U_Entidade2_ClienteCateg.h"

#include <QHBoxLayout>
#include <QScopeGuard>

#include <memory>

#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// Both names are copies of pointers the base class holds, so each refers to the same control as
// Descricao or CaixaPadrao.
TF_Entidade2_ClienteCateg::TF_Entidade2_ClienteCateg(TPaiCategoria& cliente)
    : TDialogoCategoria(cliente.FonteCategorias(), "F_Entidade2_ClienteCateg", "Categorias do Cliente",
                        "ZEPRA_VEN.CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE", "dbLbDescricao", "ckDefault"),
      dbLbDescricao(Descricao), ckDefault(CaixaPadrao), cliente_(cliente)
{
}

TF_Entidade2_ClienteCateg::~TF_Entidade2_ClienteCateg()
{
    // The casts give the list one element type. The source came from the customer form, so the
    // controls let go of it before they are destroyed.
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(dbSequencialCateg), static_cast<ui::TDBControl*>(Descricao),
                              static_cast<ui::TDBControl*>(CaixaPadrao)})
        c->SetDataSource(nullptr);
}

double TF_Entidade2_ClienteCateg::CodigoDono() const
{
    // Read on each call, not stored at construction.
    return cliente_.RegistroCliente().FieldByName("CODIGO_CLIENTE").AsFloat();
}
