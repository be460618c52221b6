#pragma once
// TF_Entidade2_Funcionario_Dependente: one dependant (ZEPRA_RH.DEPENDENTE)
// of an employee or third party row. The opener lists and deletes them;
// this dialog adds or changes one and has the opener re-read its list. Its
// statements run in whatever transaction the connection has open.
#include <string>

#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "registry/DialogoPessoa.h"

class TF_Entidade2_Funcionario_Dependente : public TDialogoPessoa {
    Q_OBJECT
public:
    explicit TF_Entidade2_Funcionario_Dependente(QObject* owner);
    ~TF_Entidade2_Funcionario_Dependente() override;

    db::TQuery& qryDependente = qryDetalhe;

    ui::TDBEdit* DBEdit_Codigo;
    ui::TDBEdit* DBEdit_Nome;
    ui::TDBEdit* DBEdit_CPF;
    ui::TDBEdit* DBEdit_Nascimento;
    ui::TDBEdit* DBEdit_LocalNascimento;
    ui::TDBEdit* DBEdit_EntregaCertidao;
    ui::TDBEdit* DBEdit_Nacionalidade;
    ui::TSpeedButton* b_Nacionalidade;
    ui::TDBEdit* DBText_Nacionalidade;
    ui::TDBEdit* DBEdit_EstadoCivil;
    ui::TSpeedButton* b_EstadoCivil;
    ui::TDBEdit* DBText_EstadoCivil;
    ui::TDBEdit* DBEdit_UF;
    ui::TSpeedButton* b_UF;
    ui::TDBEdit* DBText_Estado;
    ui::TDBRadioGroup* rgParentesco;
    ui::TDBRadioGroup* rgSexo;
    ui::TDBCheckBox* cbSalarioFamilia;
    ui::TDBCheckBox* cbImpostoRenda;
    ui::TDBCheckBox* cbPlanoSaude;
    ui::TDBEdit* DBEdit_Cartorio;
    ui::TDBEdit* DBEdit_Registro;
    ui::TDBEdit* DBEdit_Livro;
    ui::TDBEdit* DBEdit_Folha;
    ui::TDBEdit* DBEdit_FrequenciaEscolar;
    ui::TDBEdit* DBEdit_UltimaVacinacao;

    // "Funcionario" or "Terceiro": whose list a save refreshes.
    std::string Entidade;

    void PreparaDetalhe(int CFunc, int CSeq, bool Insere);
    void PreparaDetalheAltera(int CFunc, int CDependente, int CSeq, bool Edita);
    // The child-only dates by the kinship (1 "Filho(a)").
    void RegraParentesco(int grau);

    void FormShow(QObject* Sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Gravou(int chave) override;

private:
    int codigoFuncionario = 0;
    void Abre();
};

extern TF_Entidade2_Funcionario_Dependente* F_Entidade2_Funcionario_Dependente;
