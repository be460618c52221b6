#pragma once
// TF_Entidade2_Representante_Adiciona_Cliente: links customers to the agent of
// the agent form on screen by one of five modes — a customer, a sales
// region or a delivery sector of the agent, the customers of another agent
// sharing a region, or every customer of the agent's regions. OK writes
// each link in a block of its own that commits, so a failure keeps the
// links before it.
#include <QLabel>
#include <QRadioButton>

#include <functional>
#include <string>

#include "frame/C_DETAIL_FORM.h"
#include "platform/ui/StdCtrls.h"

// A whole-number edit (no thousands separators) with a leave rule.
class TNumEdit : public ui::TEdit {
public:
    explicit TNumEdit(QWidget* parent = nullptr);
    double Value() const;
    void SetValue(double v);
    std::function<void()> OnExit;

protected:
    void focusOutEvent(QFocusEvent* e) override;
};

class TF_Entidade2_Representante_Adiciona_Cliente : public TDetail_Form {
    Q_OBJECT
public:
    explicit TF_Entidade2_Representante_Adiciona_Cliente(QObject* owner);

    QRadioButton *rbCliente, *rbRegiao, *rbSetor, *rbAgente, *rbTodos;
    TNumEdit *NumEdit4, *NumEdit1, *NumEdit2, *NumEdit3;
    ui::TSpeedButton *SpeedButton4, *SpeedButton1, *SpeedButton2, *SpeedButton3;
    QLabel *Label4, *Label1, *Label2, *Label3;

    void AtivaCampos();
    // The exit check of a mode's edit: a number not 0 that the agent may
    // not use shows its message, takes the focus back and aborts.
    void VerificaCliente();
    void VerificaRegiao();
    void VerificaSetor();
    void VerificaAgente();
    virtual void B_OKClick(QObject* Sender);
    void FormShow(QObject* Sender) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    double Agente() const;
    void Pesquisa(int modo);
    void Insere(double cliente);
};

extern TF_Entidade2_Representante_Adiciona_Cliente* F_Entidade2_Representante_Adiciona_Cliente;
