#pragma once
// What a supplier supplies, one row at a time, from the supplier form's
// "Fornecimento" tab: TF_Entidade2_Fornecedor_Grupo adds or changes one
// family/group, TF_Entidade2_Fornecedor_Grupo_Adiciona adds a group, a
// family's missing groups or every missing group through the database's
// package, and TF_Entidade2_Fornecedor_Material adds or changes one
// material of the current family/group. None of them commits: their writes
// join the entity edit form's transaction.
#include <QLabel>

#include "frame/C_Filter5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "registry/DialogoPessoa.h"

class TF_Entidade2_Fornecedor_Grupo : public TDialogoPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Grupo(QObject* owner);
    ~TF_Entidade2_Fornecedor_Grupo() override;

    db::TQuery& qryGrupoFornecedor = qryDetalhe;
    ui::TDBEdit *dbeFamilia, *dbeGrupo;
    ui::TSpeedButton *sbPesquisaFamilia, *sbPesquisaGrupo;
    QLabel *lbFamilia, *lbGrupo;

    void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere);
    // Both names from the codes typed.
    void AtualizaDescricoes();
    virtual void sbPesquisaFamiliaClick(QObject* Sender);
    virtual void sbPesquisaGrupoClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Gravou(int chave) override;

private:
    int codigoFornecedor = 0;
};

class TF_Entidade2_Fornecedor_Grupo_Adiciona : public TFilter5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Grupo_Adiciona(QObject* owner);
    ~TF_Entidade2_Fornecedor_Grupo_Adiciona() override;

    ui::TEdit *neditFamilia, *neditGrupo; // whole numbers, 0 for all
    ui::TSpeedButton *sbPesquisaFamilia, *sbPesquisaGrupo;
    QLabel *lbFamilia, *lbGrupo;

    // The database's package adds the missing triples (0: every family, or
    // every group of the family).
    void Incluir(double codigo_familia, double codigo_fornecedor, double codigo_grupo);

    void FormShow(QObject* Sender) override;
    void SpeedButton2Click(QObject* Sender) override;
    virtual void neditFamiliaChange(QObject* Sender);
    virtual void neditFamiliaExit(QObject* Sender);
    virtual void neditGrupoExit(QObject* Sender);
    virtual void sbPesquisaFamiliaClick(QObject* Sender);
    virtual void sbPesquisaGrupoClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void GrupoHabilitado(bool sim);
    bool volta_ = true;
};

class TF_Entidade2_Fornecedor_Material : public TDialogoPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Material(QObject* owner);
    ~TF_Entidade2_Fornecedor_Material() override;

    db::TQuery& qryFornecimento = qryDetalhe;
    db::TQuery Q_Unidade_Medida;
    ui::TDataSource* dsUnidadeMedida;
    ui::TDBEdit *dbeMaterial, *dbeCtrlInterno, *DBEdit2, *DBEdit1, *DBEdit3, *DBEdit4, *DBEdit5;
    ui::TSpeedButton* sbPesquisaMaterial;
    QLabel* lbDescricao;
    ui::TDBLookupComboBox* DBLookupComboBox1;

    void PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial, bool Insere);
    // The material's name, and its code as the supplier's when none is typed.
    void SaidaMaterial();
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    virtual void sbPesquisaMaterialClick(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Gravou(int chave) override;

private:
    int codigoFornecedor = 0, codigoFamilia = 0, codigoGrupo = 0;
    bool saindo_ = false;
};

extern TF_Entidade2_Fornecedor_Grupo* F_Entidade2_Fornecedor_Grupo;
extern TF_Entidade2_Fornecedor_Grupo_Adiciona* F_Entidade2_Fornecedor_Grupo_Adiciona;
extern TF_Entidade2_Fornecedor_Material* F_Entidade2_Fornecedor_Material;
