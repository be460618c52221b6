#pragma once
// The sales agent form's detail forms: its sales regions, product lines,
// collection kinds, substitutes and order categories. None has a dataset
// of its own: each edits one of the agent form's lists through its data
// source, and the agent form's events give the keys, defaults and refusals.
// Regions, lines and collection kinds save by applying the list inside the
// open transaction (nothing committed); substitutes and categories keep the
// base save, which commits.
#include <map>
#include <span>
#include <string>
#include <vector>

#include "forms/C_DetailGrid2.h"
#include "forms/C_DetailGrid5.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"
#include "registry/DialogoCategoria.h"
#include "registry/ListasAgente.h"

// A control of a detail form: a code edit with its button and the
// description shown beside it, a plain edit, a date or a 1/0 check box.
struct TCampoDetalheAgente {
    enum TTipo { Codigo, Edit, Data, Caixa };
    TTipo tipo;
    const char* caption;
    const char* nome;   // the edit's (or check box's) name
    const char* campo;
    const char* botao = nullptr;
    const char* descricao = nullptr;
};

// What the four forms on TF_DetailGrid2 share: the controls of their table
// bound to the agent form's list, F3 in a code edit, and, for the forms
// that have it, the own save step and its buttons and close question.
class TDetalheAgente : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TDetalheAgente(QObject* owner, const char* nome, const char* caption, TListaAgente lista, bool salvaPropria,
                   std::span<const TCampoDetalheAgente> campos);

    TListaAgente lista;
    bool salvaPropria;
    std::map<std::string, ui::TDBEdit*> Edits;
    std::map<std::string, ui::TSpeedButton*> Botoes;
    ui::TDataSource* ds;

    db::TQuery& Query() const;
    // Applies the agent form's list; on failure the row is back in edit
    // and the error passes on.
    void SalvaDetalhe();
    double Agente() const;

    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_GravaClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    virtual void Pesquisa(const std::string& campo) = 0;
    virtual void Saida(const std::string& campo) = 0;
    virtual void Reabre() {}
    // Where the focus goes on show and after "&Novo".
    std::string primeiro;
    bool focaAoMostrar = true;
};

class TF_Entidade2_Representante_Detalhe_Regiao : public TDetalheAgente {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Regiao(QObject* owner);

protected:
    void Pesquisa(const std::string& campo) override;
    void Saida(const std::string& campo) override;
    void Reabre() override;
};

class TF_Entidade2_Representante_Detalhe_Linha : public TDetalheAgente {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Linha(QObject* owner);

protected:
    void Pesquisa(const std::string& campo) override;
    void Saida(const std::string& campo) override;
};

class TF_Entidade2_Representante_Detalhe_Especie_Cobranca : public TDetalheAgente {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Especie_Cobranca(QObject* owner);
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;

protected:
    void Pesquisa(const std::string& campo) override;
    void Saida(const std::string& campo) override;
    void Reabre() override;
};

class TF_Entidade2_Representante_Detalhe_Suplente : public TDetalheAgente {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Detalhe_Suplente(QObject* owner);

protected:
    void Pesquisa(const std::string& campo) override;
    void Saida(const std::string& campo) override;
};

class TF_Entidade2_RepresentanteCateg : public TDialogoCategoria {
    Q_OBJECT
public:
    explicit TF_Entidade2_RepresentanteCateg(QObject* owner);

protected:
    double CodigoDono() const override;
};

extern TF_Entidade2_Representante_Detalhe_Regiao* F_Entidade2_Representante_Detalhe_Regiao;
extern TF_Entidade2_Representante_Detalhe_Linha* F_Entidade2_Representante_Detalhe_Linha;
extern TF_Entidade2_Representante_Detalhe_Especie_Cobranca* F_Entidade2_Representante_Detalhe_Especie_Cobranca;
extern TF_Entidade2_Representante_Detalhe_Suplente* F_Entidade2_Representante_Detalhe_Suplente;
extern TF_Entidade2_RepresentanteCateg* F_Entidade2_RepresentanteCateg;
