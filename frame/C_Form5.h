#pragma once
// TF_Single_Form5: the single-screen base. A close button, Esc closing the
// screen from any control, and Enter moving on (rule A).
#include <QAction>
#include <QMenu>

#include "frame/C_Global_Form5.h"

class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* parent = nullptr);

    ui::TSpeedButton* B_Sair;
    QMenu* PopupMenu3;
    QAction* Sair1;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    virtual void FormDestroy(QObject* Sender);
    virtual void B_SairClick(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    void FormKeyPress(QObject* Sender, char16_t& Key) override;
};
