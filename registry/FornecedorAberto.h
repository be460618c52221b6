#pragma once
// What the supplier form's dialogs (bank accounts, warehouses, occurrences,
// supply groups and materials, accounts per entry category) need of the
// form: the supplier row, the lists they edit in place and the grids they
// have read again. The supplier form implements it.
#include "platform/db/Query.h"
#include "platform/ui/DBCtrls.h"

class TFornecedorAberto {
public:
    // The supplier row (qryFornecedor).
    virtual db::TQuery& LinhaFornecedor() = 0;
    // A supply group is being changed, not added.
    virtual bool ModificandoGrupo() const = 0;
    // The bank accounts (Q_ContaCorrenteEntidade).
    virtual db::TQuery& ContasFornecedor() = 0;
    virtual ui::TDataSource* DsContasFornecedor() = 0;
    // The warehouses (qryArmazem).
    virtual db::TQuery& ArmazensFornecedor() = 0;
    virtual ui::TDataSource* DsArmazensFornecedor() = 0;
    virtual ui::TDataSource* DsOcorrenciasFornecedor() = 0;
    // The families and groups supplied (qryGrupoFornecedor).
    virtual db::TQuery& GruposFornecedor() = 0;
    virtual void AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo) = 0;
    virtual void AtualizaGridMaterial(int CFornec, int CMaterial) = 0;
    virtual void AtualizaGridContabilidade(int CFornec) = 0;

protected:
    ~TFornecedorAberto() = default;
};

// The supplier form on screen; null while none is.
inline TFornecedorAberto* FornecedorAberto = nullptr;
