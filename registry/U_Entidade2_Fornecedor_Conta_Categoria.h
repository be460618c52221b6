#pragma once
// TF_Entidade2_Fornecedor_Conta_Categoria: the account (and history) an
// entry invoice of a category is posted to for the supplier, per company.
// Its save joins the entity edit form's transaction.
#include <QLabel>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "registry/DialogoPessoa.h"

class TF_Entidade2_Fornecedor_Conta_Categoria : public TDialogoPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Fornecedor_Conta_Categoria(QObject* owner);
    ~TF_Entidade2_Fornecedor_Conta_Categoria() override;

    db::TQuery& qryContaCategoria = qryDetalhe;
    ui::TDBEdit *DBEdit4, *dbeCategEntrada, *dbeCtaContabil, *DBEdit3, *DBText4, *DBText3;
    ui::TSpeedButton *b_pesquisaEmpresa, *sbPesquisaCategoriaEntrada, *sbPesquisaContaContabil, *b_historico;
    QLabel *lbCtaEntrada, *lbCtaContabil;

    void PreparaDetalhe(int CFornec, int CSequencial, bool Insere);
    // No usable account for the company (0: any), a reminder.
    void VerificaContasParametrizadas(double empresa);
    // The row's company, or the current one when it has none.
    std::string EmpresaReferencia();
    // The category's and the account's names; avisa shows the missing account.
    void AtualizaDescricoes(bool avisa);
    virtual void DBEdit3Exit(QObject* Sender);
    virtual void DBEdit4Exit(QObject* Sender);
    void qryContaCategoriaBeforePost(db::TQuery& DataSet);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Gravou(int chave) override;
    void NovaLinha() override;

private:
    int codigoFornecedor = 0;
    bool atualizando_ = false;
};

extern TF_Entidade2_Fornecedor_Conta_Categoria* F_Entidade2_Fornecedor_Conta_Categoria;
