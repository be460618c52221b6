#pragma once
// TF_Entidade2: the entity list that ex_entidade2 opens. It lists the
// entities of ZEPRA_VEN.ENTIDADE by kind, active flag and an optional
// one-condition search, and opens the edit form to create and change them.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <functional>
#include <string>

#include "forms/C_EntryGrid2.h"
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

class TF_Entidade2 : public TF_EntryGrid2 {
    Q_OBJECT
public:
    explicit TF_Entidade2(QObject* owner);
    ~TF_Entidade2() override;

    db::TQuery qryEntidades;
    ui::TDataSource* dsEntidades;
    ui::TDBGrid* ListaEntidades;
    db::TQuery Q_Tipo_Entidade;
    db::TQuery Q_PermissaoUsuario;
    db::TQuery qryExcluiEntidade;
    // The list's text as the form holds it; every search starts from it.
    std::string SQLInicial;

    QGroupBox* GroupBox1;
    QCheckBox* ckTodas;
    QCheckBox *CheckBox1, *CheckBox2, *CheckBox3, *CheckBox4, *CheckBox5, *CheckBox6, *CheckBox7, *CheckBox8,
        *cbxTerceiro;
    ui::TRadioGroup* cxRGAtivas;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    ui::TEdit* Word_Search;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QPushButton* B_Pesquisa;
    QMenu* PopupMenuPesquisa;
    QAction* Pesquisar1;
    ui::TSpeedButton* B_PreCadastro;
    ui::TPanel* ToolButton1;
    QAction* PrCadastros1;
    // Which of the nine places of the kind group are taken.
    std::array<bool, 9> posicao{};

    // The nine kind boxes, left to right, and their columns in Q_Tipo_Entidade.
    QCheckBox* CaixaTipo(int i) const;

    void Atualiza_Grid();

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void FormDestroy(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_PrintClick(QObject* Sender) override;
    virtual void B_PesquisaClick(QObject* Sender);
    virtual void B_PreCadastroClick(QObject* Sender);
    virtual void ckTodasClick(QObject* Sender);
    virtual void ListaEntidadesTitleClick(ui::TColumn& Column);

private:
    // The kind ids, the active flag and "Todas", as every reading sets them.
    void DefineFiltros();
    bool atualizando_ = false;
};

// The list ex_entidade2 created last; the form clears it when destroyed.
extern TF_Entidade2* F_Entidade2;

// The pre-registration screen, registered by its unit when it exists:
// creates it owned by the list, shows it modally and frees it.
std::function<void(QObject* owner)>& FormPreCadastros();
