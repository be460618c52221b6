#pragma once
// The files attached to a customer: the list TF_Entidade2_Cliente_Anexo,
// made for one click of "&Anexar Arquivo" on the customer form, and the
// detail TF_Entidade2_Cliente_Anexo_Detalhe, made for one action.
#include "forms/C_DetailGrid5.h"
#include "forms/C_EntryGrid5.h"
#include "platform/ui/DBCtrls.h"

#include "registry/ClientePai.h"

class TF_Entidade2_Cliente_Anexo : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Anexo(TClientePai& cliente);
    ~TF_Entidade2_Cliente_Anexo() override;

    ui::TDBGrid* DBGrid1;
    ui::TSpeedButton* SpeedButton1; // "&Abrir"

    void FormShow(QObject* Sender) override;
    // "&Novo", "&Altera", "&Exclui" and the double click: each acts as the
    // control used.
    void B_NovoClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    // The current file written to a folder of its own and handed to the
    // desktop.
    virtual void SpeedButton1Click(QObject* Sender);

private:
    void Acao(QObject* Sender);
    TClientePai& cliente_;
};

class TF_Entidade2_Cliente_Anexo_Detalhe : public TF_DetailGrid5 {
    Q_OBJECT
public:
    explicit TF_Entidade2_Cliente_Anexo_Detalhe(TF_Entidade2_Cliente_Anexo& lista);
    ~TF_Entidade2_Cliente_Anexo_Detalhe() override;

    ui::TDBEdit* DBEdit1; // the file's name
    ui::TDBMemo* DBMemo1; // comment
    ui::TSpeedButton* SpeedButton1; // "&Anexar Arquivo"

    void FormClose(QObject* Sender, ui::TCloseAction& Action) override;
    // A row the file step already saved is saved again as it stands.
    void B_GravaClick(QObject* Sender) override;
    // The row saved first, then the chosen file's bytes and name written
    // into it.
    virtual void SpeedButton1Click(QObject* Sender);

private:
    TF_Entidade2_Cliente_Anexo& lista_;
};
