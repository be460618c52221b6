#pragma once
// What the customer form's child dialogs reach of the form. Each dialog
// takes the small interface of its own below; TF_Entidade2_Cliente
// implements them all. The form includes its dialogs, a dialog never the
// form, so a dialog builds and runs against any implementation.
#include <optional>
#include <string>

#include "platform/db/Query.h"

class QObject;
class TCheckCPF;
namespace ui {
class TDataSource;
}

// The name and edit mask of the document of a company or a person.
struct TDocumentoEntidade {
    std::string rotulo;
    std::optional<std::string> mascara; // none: the mask stays as it is
};

// What every dialog may read: the customer row (ZEPRA_FIN.CLIENTE) and the
// row of its entity on the entity edit form.
class TClientePai {
public:
    virtual db::TQuery& RegistroCliente() = 0;
    virtual db::TQuery& Entidade() const = 0;

protected:
    ~TClientePai() = default;
};

// The order category dialog: the categories' source.
class TPaiCategoria : public virtual TClientePai {
public:
    virtual ui::TDataSource* FonteCategorias() = 0;

protected:
    ~TPaiCategoria() = default;
};

// The product line dialog: the lines' source, and the SIF restrictions of
// the line being edited (reopened for a line's key).
class TPaiLinha : public virtual TClientePai {
public:
    virtual ui::TDataSource* FonteLinhas() = 0;
    virtual db::TQuery& RestricoesSIF() = 0;
    virtual ui::TDataSource* FonteRestricoesSIF() = 0;
    virtual void AbreRestricoesSIF(double IdLinhaCliente) = 0;

protected:
    ~TPaiLinha() = default;
};

// The sales agent dialog: the customer's agents, reopened after a change.
class TPaiAgente : public virtual TClientePai {
public:
    virtual db::TQuery& Agentes() = 0;
    virtual ui::TDataSource* FonteAgentes() = 0;
    virtual void AbreAgentes() = 0;

protected:
    ~TPaiAgente() = default;
};

// The twin collection dialogs: the kinds' and the instructions' sources.
class TPaiCobranca : public virtual TClientePai {
public:
    virtual ui::TDataSource* FonteEspecies() = 0;
    virtual ui::TDataSource* FonteInstrucoes() = 0;

protected:
    ~TPaiCobranca() = default;
};

// The credit request and credit document dialogs.
class TPaiCredito : public virtual TClientePai {
public:
    virtual db::TQuery& Limites() = 0;
    virtual ui::TDataSource* FonteLimites() = 0;
    virtual db::TQuery& Documentos() = 0;
    virtual ui::TDataSource* FonteDocumentos() = 0;

protected:
    ~TPaiCredito() = default;
};

// The dependant dialog: the dependants' source, reopened after a change,
// and the form's CPF check.
class TPaiDependente : public virtual TClientePai {
public:
    virtual ui::TDataSource* FonteDependentes() = 0;
    virtual void AbreDependentes() = 0;
    virtual TCheckCPF& VerificaCPF() = 0;

protected:
    ~TPaiDependente() = default;
};

// The occurrence dialog.
class TPaiOcorrencia : public virtual TClientePai {
public:
    virtual db::TQuery& Ocorrencias() = 0;
    virtual ui::TDataSource* FonteOcorrencias() = 0;
    // The owner of the dialog.
    virtual QObject* Dono() = 0;

protected:
    ~TPaiOcorrencia() = default;
};

// The supplier information dialog: its values and the check of a value
// against its type's listed values.
class TPaiInformacao : public virtual TClientePai {
public:
    virtual db::TQuery& Informacoes() = 0;
    virtual ui::TDataSource* FonteInformacoes() = 0;
    virtual void VerificaValorInformacao(const std::string& Valor) = 0;

protected:
    ~TPaiInformacao() = default;
};

// The delivery place dialog: the places, a column of ZEPRA.CONFIG_ZEPRA
// and the document of a legal form.
class TPaiLocalEntrega : public virtual TClientePai {
public:
    virtual db::TQuery& LocaisEntrega() = 0;
    virtual ui::TDataSource* FonteLocaisEntrega() = 0;
    virtual double Config(const char* coluna) const = 0;
    virtual TDocumentoEntidade DocumentoDaForma(int forma) const = 0;

protected:
    ~TPaiLocalEntrega() = default;
};

// The owner dialog.
class TPaiProprietario : public virtual TClientePai {
public:
    virtual ui::TDataSource* FonteProprietarios() = 0;

protected:
    ~TPaiProprietario() = default;
};

// The account per order category dialog.
class TPaiContaCategoria : public virtual TClientePai {
public:
    virtual db::TQuery& CategoriasSaida() = 0;
    virtual ui::TDataSource* FonteCategoriasSaida() = 0;

protected:
    ~TPaiContaCategoria() = default;
};

// The rural property dialog.
class TPaiPropriedade : public virtual TClientePai {
public:
    virtual db::TQuery& Propriedades() = 0;
    virtual ui::TDataSource* FontePropriedades() = 0;

protected:
    ~TPaiPropriedade() = default;
};
