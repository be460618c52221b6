#pragma once
// The entity list that ex_entidade2 opens.
#include <QDialog>

class TF_Entidade2 : public QDialog {
public:
    explicit TF_Entidade2(QObject* owner);
    ~TF_Entidade2() override;
};

// The list ex_entidade2 created last; the form clears it when destroyed.
extern TF_Entidade2* F_Entidade2;
