#pragma once
// TF_Entidade2_Detalhe_Funcionario_Empresa: the entity's own-employee rows,
// one line per company and name (with the highest code and registration
// number of the line), from which the employee form opens for a new row or
// for the line's company. Shown by the entity edit form, when payroll is in
// use, instead of the employee form while the entity has such rows.
#include "forms/C_EntryGrid5.h"
#include "platform/ui/DBGrids.h"
#include "registry/ListaEmpregos.h"

class TF_Entidade2_Detalhe_Funcionario_Empresa : public TF_EntryGrid5, public TListaEmpregos {
    Q_OBJECT
public:
    explicit TF_Entidade2_Detalhe_Funcionario_Empresa(QObject* owner);
    ~TF_Entidade2_Detalhe_Funcionario_Empresa() override;

    ui::TDBGrid* dbgEmpresas;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    double EmpresaEscolhida() const override;

    // No company holds it: the employee form opened with it starts empty.
    static constexpr double kSemEmpresa = -1;

private:
    // The employee form on the entity's rows of one company and number,
    // shown modally; the list is read again after it.
    void AbreFuncionario(double codigoRE, double codigoEmpresa, bool edita);
    void Reabre();
};

extern TF_Entidade2_Detalhe_Funcionario_Empresa* F_Entidade2_Detalhe_Funcionario_Empresa;
