#pragma once
// TF_FiltroGlobal: the filter dialog of TF_EntryGrid2. The user writes a
// selection criterion over the list's columns (the operator buttons insert
// comparisons with the typed values) and chooses an ordering; the dialog
// wraps the list's initial select in an outer select with that criterion
// and ordering, checks that it runs, and hands the new text and the list
// query's parameters back. The criterion stays in the user's words; what
// goes to the server is confined to an expression over the columns, with
// its texts and numbers bound as values.
#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// The run time's comma text of a list: items that are empty or hold a
// blank, a comma or a double quote are double-quoted (quotes doubled).
std::string CommaText(const std::vector<std::string>& items);
// Back into items: commas and blanks separate, double quotes group.
std::vector<std::string> CommaTextItems(const std::string& text);

// The ordering text of the chosen entries: joined by commas, an entry with
// a blank double-quoted, a final " desc" kept outside the quotes.
std::string AjustaClassificacao(const std::vector<std::string>& entradas);

class TF_FiltroGlobal : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_FiltroGlobal(QWidget* parent = nullptr);
    ~TF_FiltroGlobal() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    QTabWidget* PageControl1;
    QWidget* TabSheet1; // "Critério de Seleção"
    QWidget* TabSheet2; // "Classificação"
    QListWidget* ListFieldWhere;
    ui::TMemo* MemoWhere;
    ui::TSpeedButton* SpeedButton1;  // "&Limpar"
    ui::TSpeedButton* SpeedButton2;  // "&Restaurar"
    QGroupBox* GroupBox1;
    ui::TSpeedButton* SpeedButton3;  // "="
    ui::TSpeedButton* SpeedButton4;  // "("
    ui::TSpeedButton* SpeedButton5;  // ")"
    ui::TSpeedButton* SpeedButton6;  // "<>"
    ui::TSpeedButton* SpeedButton7;  // "Iniciado por"
    ui::TSpeedButton* SpeedButton8;  // "OU"
    ui::TSpeedButton* SpeedButton9;  // "E"
    ui::TSpeedButton* SpeedButton10; // "Finalizado por"
    ui::TSpeedButton* SpeedButton11; // "Contendo"
    ui::TSpeedButton* SpeedButton12; // "Período"
    ui::TSpeedButton* SpeedButton13; // "<="
    ui::TSpeedButton* SpeedButton14; // "<"
    ui::TSpeedButton* SpeedButton15; // ">="
    ui::TSpeedButton* SpeedButton16; // ">"
    QListWidget* ListFieldOrder;
    QListWidget* ListFieldOrderSelect;
    QPushButton* B_adiciona;
    QPushButton* B_Remove;
    QCheckBox* ckDesc;
    db::TQuery* Query1;

    std::string SQL_MAINTABLE;
    std::string CONDICAO_EXTRA;
    db::TQuery* MTable = nullptr;
    std::string StrWhere;
    std::string ResultCommand;
    // One row per parameter: column 0 its value, 1 its name, 2 its data type
    // (the number of db::TFieldType). The list query's parameters come
    // first; the texts and numbers of the criterion follow as parameters of
    // their own (FILTRO_1, FILTRO_2, ...).
    int ParametersCount = 0;
    std::vector<std::array<rtl::Variant, 3>> ParametersValues;

    // The criteria text and the chosen ordering entries, as the list keeps them.
    std::string Criterio() const { return MemoWhere->Text(); }
    void SetCriterio(const std::string& texto) { MemoWhere->SetText(texto); }
    std::vector<std::string> Classificacao() const;
    void SetClassificacao(const std::vector<std::string>& entradas);

    std::string Filtro(db::TQuery& MainTable, bool Oculto);
    std::string Expressao(const std::string& titulo, const std::string& operador);
    std::string ExpressaoLike(int opcao);

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void Periodo(QObject* Sender);
    virtual void B_adicionaClick(QObject* Sender);
    virtual void B_RemoveClick(QObject* Sender);

private:
    // A value as the criterion writes it, by the selected column's kind.
    std::string FormataValor(const std::string& valor);
    std::string NomeLivre(int& n) const;
    std::string CampoSelecionado() const;
    void Acrescenta(const std::string& texto);
    std::unique_ptr<db::TQuery> query1_;
    // The list query's parameters, as Filtro found them.
    std::vector<std::array<rtl::Variant, 3>> parametrosLista_;
};
