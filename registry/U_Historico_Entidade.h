#pragma once
// TF_Historico_Entidade: the change log of the registry's tables
// (ZEPRA.PARAMETRO_LOG) for the customers, by a range of days and one
// table or all of them. It only reads; it keeps its filter and its last
// result from one showing to the next.
#include <QComboBox>

#include <optional>
#include <string>
#include <vector>

#include "forms/C_EntryGrid5.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/StdCtrls.h"

// The choices of "Tabela": "<<TODAS>>" first, then the 17 tables.
const std::vector<std::string>& TabelasHistorico();

class TF_Historico_Entidade : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_Historico_Entidade(QWidget* parent = nullptr);
    ~TF_Historico_Entidade() override;

    QComboBox* cboTabela;
    ui::TEdit* dtAlteracaoInicial;
    ui::TEdit* dtAlteracaoFinal;
    ui::TSpeedButton* b_executa;
    ui::TcxGridTableView* cc;
    ui::TDataSource* dsHistorico;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    virtual void b_executaClick(QObject* Sender);

    // The date an edit shows; none for the empty mask or a day that does
    // not exist.
    static std::optional<rtl::TDateTime> Data(const ui::TEdit& edit);
    static void MostraData(ui::TEdit& edit, rtl::TDateTime data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
