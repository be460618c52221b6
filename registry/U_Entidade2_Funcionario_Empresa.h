#pragma once
// The person dialogs that add one row to a list of the role row: a company
// the employee or third party may work with (ZEPRA_RH.FUNCIONARIO_EMPRESA)
// and a subordinate of an employee (ZEPRA_RH.FUNCIONARIO_SUBORDINADO). The
// key is drawn anew at every save; a duplicate is refused by the database.
#include <string>

#include <QLabel>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "registry/DialogoPessoa.h"

class TF_Entidade2_Funcionario_Empresa : public TDialogoPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Empresa(QObject* owner);
    ~TF_Entidade2_Funcionario_Empresa() override;

    ui::TDBEdit* DBEdit_Empresa;
    ui::TSpeedButton* b_Empresa;
    QLabel* lbRazaoSocial;

    // "Funcionario" or "Terceiro": whose list a save refreshes.
    std::string Entidade;

    void PreparaDetalhe(int CFunc, int CSeq, bool Insere);
    void DBEdit_EmpresaExit(QObject* Sender);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void AntesDeGravar() override;
    void Gravou(int chave) override;
    void NovaLinha() override;

private:
    int codigoFuncionario = 0;
    int sequencial = -1;
};

class TF_Entidade2_Funcionario_Subordinado : public TDialogoPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Subordinado(QObject* owner);
    ~TF_Entidade2_Funcionario_Subordinado() override;

    ui::TDBEdit* DBEdit_Subordinado;
    ui::TSpeedButton* b_Subordinado;
    QLabel* lbNome;
    ui::TDBCheckBox* cbAprovacaoTitulo;

    void PreparaDetalhe(int CFunc, bool Insere);
    void DBEdit_SubordinadoExit(QObject* Sender);

    void FormShow(QObject* Sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void AntesDeGravar() override;
    void Gravou(int chave) override;

private:
    int codigoFuncionario = 0;
};

extern TF_Entidade2_Funcionario_Empresa* F_Entidade2_Funcionario_Empresa;
extern TF_Entidade2_Funcionario_Subordinado* F_Entidade2_Funcionario_Subordinado;
