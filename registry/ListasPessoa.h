#pragma once
// The role forms of people (employees, third parties) keep lists that their
// child dialogs (dependants, permitted companies) re-read after a save. A
// dialog reaches the form it serves by the name its opener gave it.
#include <string>

class TListasPessoa {
public:
    virtual void AtualizaGridEmpresa(int CSeq) = 0;
    virtual void AtualizaGridDependente(int CSeq) = 0;
    // The employee form's subordinates; the other forms keep none.
    virtual void AtualizaGridSubordinados(int) {}

protected:
    ~TListasPessoa() = default;
};

// The open form of "Funcionario" (the employee form) or of any other name
// (the third party form); null while that form is not open.
TListasPessoa*& FormPessoa(const std::string& entidade);
