#pragma once
// The customer's collection kinds and collection instructions: the twin
// dialogs that edit one row of the customer form's Q_Especie_Cobranca or
// Q_Instrucao_Cliente. Each lives for one button action; its save writes
// the row at once, without a commit of its own.
#include "forms/C_DetailGrid2.h"
#include "platform/ui/DBCheckGroup.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "registry/ClientePai.h"

class TDialogoCobranca : public TF_DetailGrid2 {
    Q_OBJECT
public:
    TDialogoCobranca(TPaiCobranca& cliente, ui::TDataSource* ds, const char* nome, const char* titulo,
                     const char* campoCodigo, const char* rotuloCodigo, const char* campoDescricao);
    ~TDialogoCobranca() override;

    ui::TDBEdit* DBEdit3;  // the code
    ui::TDBEdit* DBText1;  // its description, shown only
    ui::TSpeedButton* botaoPesquisa;

    // Applies the grid query's cache (posting a pending row first); on
    // failure the row goes back to edit and the error goes on.
    void GravaDados();
    void Grava() override;
    void FormShow(QObject* Sender) override;
    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    void B_NovoClick(QObject* Sender) override;
    // Leaving the code edit: the description of the code.
    virtual void DBEdit3Exit(QObject* Sender) = 0;
    virtual void PesquisaClick(QObject* Sender) = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    TPaiCobranca& cliente_;
    ui::TDataSource* ds_;
};

class TF_Entidade2_Cliente_Detalhe_Especie_Cobranca : public TDialogoCobranca {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Detalhe_Especie_Cobranca(TPaiCobranca& cliente);
    ~TF_Entidade2_Cliente_Detalhe_Especie_Cobranca() override;
    ui::TSpeedButton* b_especie;
    ui::TDBCheckBox* DBCheckBox1; // "Padrão"
    void DBEdit3Exit(QObject* Sender) override;
    void PesquisaClick(QObject* Sender) override;
};

class TF_Entidade2_Cliente_Itens_Instrucao_Cobranca : public TDialogoCobranca {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Itens_Instrucao_Cobranca(TPaiCobranca& cliente);
    ~TF_Entidade2_Cliente_Itens_Instrucao_Cobranca() override;
    ui::TSpeedButton* b_familia;
    ui::TDBEdit* DBEdit5; // "Complemento"
    void DBEdit3Exit(QObject* Sender) override;
    void PesquisaClick(QObject* Sender) override;
};

// The collection kind's type as the grid shows it.
std::string TipoCobranca(const std::string& tipo);
