#pragma once
// The print set-up dialog: printer (the port or a spooler printer), preview,
// copies and page range.
#include <QDialog>
#include <QStringList>

#include "print/component/PrintDialogs.h"

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace printgrid {

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    // impressoras: the spooler's printers, offered after the port and the
    // system's default printer.
    SetupDialog(const EscolhaSetup& inicial, const QStringList& impressoras, QWidget* parent = nullptr);

    EscolhaSetup Escolha() const;

    QComboBox* cbImpressora = nullptr;
    QCheckBox* chkPreview = nullptr;
    QSpinBox* edCopias = nullptr;
    QRadioButton* rbTodas = nullptr;
    QRadioButton* rbPaginas = nullptr;
    QSpinBox* edDe = nullptr;
    QSpinBox* edAte = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancelar = nullptr;

private:
    void MontaTela(const QStringList& impressoras);
    void Conecta();
    void AtualizaIntervalo();

    EscolhaSetup inicial_;
};

} // namespace printgrid
