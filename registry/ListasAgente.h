#pragma once
// The sales agent's lists, and what the agent form's dialogs (the list
// details, the customers it adds, the payment criterion) need of the form:
// the agent's code, its lists, the customer links and the payment criteria
// they edit in place. The agent form implements it.
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/StdCtrls.h"

// The lists of the agent, in the order of the screen.
enum TListaAgente {
    laCategoria,
    laLinha,
    laTabelaPreco,
    laCondicao,
    laRegiao,
    laEspecie,
    laCota,
    laNumeracao,
    laEquipe,
    laSuplente,
};
inline constexpr int kListasAgente = 10;

// A list of the agent on the screen.
struct TListaRepresentante {
    TListaAgente tipo;
    db::TQuery query;
    db::TUpdateSQL update;
    ui::TDataSource* ds = nullptr;
    ui::TDBGrid* grade = nullptr;
    ui::TSpeedButton* adiciona = nullptr;
    ui::TSpeedButton* modifica = nullptr;
    ui::TSpeedButton* exclui = nullptr;
    ui::TSpeedButton* todas = nullptr;
};

class TAgenteAberto {
public:
    // 0 while the agent has no code yet.
    virtual double CodigoRepresentante() const = 0;
    virtual TListaRepresentante& Lista(TListaAgente l) = 0;
    // Reads the list again for the agent (and, for regions, its sector).
    virtual void AbreLista(TListaAgente l) = 0;
    // The agent's customer links (Q_Cliente_Representante).
    virtual db::TQuery& ClientesAgente() = 0;
    // The agent's payment criteria (DS_PagamentoComissao).
    virtual ui::TDataSource* CriteriosPagamento() = 0;

protected:
    ~TAgenteAberto() = default;
};

// The agent form on screen; null while none is.
inline TAgenteAberto* AgenteAberto = nullptr;
