/*
 * Builds a small entry dialog on a data source given by its caller and lays out its bound controls
 * in a grid. Whatever is typed goes through that source into the caller's row; no query is opened
 * and nothing is saved here. The constructor publishes the dialog in a global pointer, and the
 * destructor withdraws it.
 */
#include "registry/U_Entidade2_Funcionario_Referencias.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>

TF_Entidade2_Funcionario_Referencias* F_Entidade2_Funcionario_Referencias = nullptr;

using namespace cadastro;

TF_Entidade2_Funcionario_Referencias::TF_Entidade2_Funcionario_Referencias(QObject* owner,
                                                                           ui::TDataSource* ds)
{
    setObjectName("F_Entidade2_Funcionario_Referencias");
    setWindowTitle(QString::fromUtf8("Detalhes da Referência"));
    ui::SetOwner(this, owner);
    // A later dialog takes over the global pointer, which therefore names the one built last.
    F_Entidade2_Funcionario_Referencias = this;
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    g->addWidget(Rotulo(p, "Código"), 0, 0);
    txtCodigo = Texto(p, "txtCodigo", ds, "ID_FUNCIONARIO_REFERENCIA");
    g->addWidget(txtCodigo, 0, 1);
    g->addWidget(Rotulo(p, "Nome"), 1, 0);
    edtNome = Edit(p, "edtNome", ds, "NOME", false);
    g->addWidget(edtNome, 1, 1, 1, 2);
    g->addWidget(Rotulo(p, "Telefones"), 2, 0);
    edtFone1 = Edit(p, "edtFone1", ds, "FONE1");
    g->addWidget(edtFone1, 2, 1);
    edtFone2 = Edit(p, "edtFone2", ds, "FONE2");
    g->addWidget(edtFone2, 2, 2);
    rgReferencia =
        Radio(p, "rgReferencia", "Tipo de Referência", ds, "REFERENCIA", {{"Pessoal", "P"}, {"Comercial", "C"}});
    g->addWidget(rgReferencia, 3, 0, 1, 3);
    g->addWidget(Rotulo(p, "Observação"), 4, 0);
    mmObservacao = Nomeado(new ui::TDBMemo(p), "mmObservacao");
    mmObservacao->SetDataSource(ds);
    mmObservacao->SetDataField("OBSERVACAO");
    g->addWidget(mmObservacao, 5, 0, 1, 3);
    g->setRowStretch(5, 1);
    // The code in txtCodigo is passed over, so entry starts at the name.
    FirstTabField = edtNome;
    resize(520, 340);
}

TF_Entidade2_Funcionario_Referencias::~TF_Entidade2_Funcionario_Referencias()
{
    // Clears the pointer only if it still names this dialog; otherwise destroying an older one
    // would erase the pointer to a newer one.
    if (F_Entidade2_Funcionario_Referencias == this) F_Entidade2_Funcionario_Referencias = nullptr;
}
