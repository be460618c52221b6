#pragma once
// What the employee form needs of the employment list it is opened from:
// the company of the row chosen there. The list implements it.
class TListaEmpregos {
public:
    // CODIGO_EMPRESA of the list's current row; 0 while the list is hidden
    // or has no row.
    virtual double EmpresaEscolhida() const = 0;

protected:
    ~TListaEmpregos() = default;
};

// The employment list on screen; null while none is.
inline TListaEmpregos* ListaEmpregos = nullptr;
