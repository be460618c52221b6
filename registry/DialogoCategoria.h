#pragma once
// An order category of a role (a sales agent's, a customer's), edited on
// the role form's list: the category's code with its lookup of the active
// categories the role does not have yet, its description and the default
// box ("DEFAULT", several allowed). The role form's list gives the keys and
// refusals; VerificaCategoria is the check before a row is posted.
#include <string>

#include "forms/C_DetailGrid5.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

class TDialogoCategoria : public TF_DetailGrid5 {
    Q_OBJECT
public:
    // tabela and coluna: the role's link table and its column of the role's
    // code; the names are those of the description and the default box.
    TDialogoCategoria(ui::TDataSource* ds, const char* nome, const char* titulo, const char* tabela,
                      const char* coluna, const char* nomeDescricao, const char* nomePadrao);

    ui::TDBEdit* dbSequencialCateg;
    ui::TSpeedButton* psqCategoria;
    ui::TDBEdit* Descricao;       // the category's description, shown only
    ui::TDBCheckBox* CaixaPadrao; // "Categoria Padrão"

    void FocaCodigo();
    // Leaving the code: the description of an active category, empty for
    // any other; an empty code clears it.
    void dbSequencialCategExit();
    // The lookup; the key chosen is written and left as if typed.
    void psqCategoriaClick();
    void FormShow(QObject* Sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The code of the role whose categories these are.
    virtual double CodigoDono() const = 0;

private:
    std::string tabela_;
    std::string coluna_;
};

// Before a category row is posted: a new row, or one whose category
// changed, needs an active category (CategoriaPedidoAtiva gives its own
// messages; then the focus goes to the dialog's code, when there is one,
// and the post ends silently); DESCRICAO_DEFAULT follows "DEFAULT".
void VerificaCategoria(db::TQuery& q, TDialogoCategoria* dialogo);
