#pragma once
// TF_PesquisaGlobal2: the field-search lookup. It takes the caller's whole
// select, wraps it between the WHERE and ORDER BY markers, and lets the user
// narrow the rows by one of the select's columns, a comparison, a letter-case
// rule and a value; Open gives one column of the chosen row (Null on
// cancel). The module holds one instance, F_PesquisaGlobal2, made at load
// and freed by LibExit.
//
// The unit also holds what the field searches share: the comparison and its
// bound value (Predicado), the search line and where it goes, and the
// ordering of a title click.
#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/Query.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

// Whether a lookup offers its search controls.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

// The letter-case rule of a search: both sides upper-cased, both
// lower-cased, or compared as they stand.
enum class TCaixaPesquisa { Maiusculas, Minusculas, Identico };
// The rule of the checked radio button ("&Idêntico" when neither of the two).
TCaixaPesquisa CaixaPesquisa(const QRadioButton* maiusculas, const QRadioButton* minusculas);

// What follows the column expression on the search line, and the value for
// the parameter ValorPesquisa: the LIKE comparisons take "%" around the
// trimmed value as they say, the others the comparison itself.
struct TPredicado {
    std::string comparacao;
    std::string valor;
};
TPredicado Predicado(const std::string& operador, const std::string& valor);

// The search line "WHERE <column expression> <comparison>" for a column of
// the query's own list, and the value to bind. A column that does not hold
// text is turned into text where the letter case or LIKE needs one.
struct TLinhaPesquisa {
    std::string linha;
    std::string valor;
};
TLinhaPesquisa LinhaPesquisa(const std::string& coluna, bool colunaTexto, TCaixaPesquisa caixa,
                             const std::string& operador, const std::string& digitado);

// A column of the query in a list of search columns, which remembers
// whether the column holds text.
void AdicionaColuna(QComboBox& colunas, const db::TField& campo);
bool ColunaTexto(const QComboBox& colunas);

// The lines from the last WHERE marker up to the last ORDER BY marker are
// replaced by the WHERE marker and the line: one search line at a time.
void ColocaLinhaPesquisa(db::TStringList& sql, const std::string& linha);
// The search of the chosen column, comparison and letter case for the typed
// text put into the query (closed) with its value bound.
void ColocaPesquisa(db::TQuery& query, const QComboBox& colunas, const QComboBox& comparacoes, TCaixaPesquisa caixa,
                    const QString& digitado);
// The last ORDER BY marker and everything after it are replaced by the
// marker and "ORDER BY" with the quoted field.
void ColocaOrdenacaoPesquisa(db::TStringList& sql, const std::string& campo);

class TF_PesquisaGlobal2 : public ui::TForm {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal2(QObject* owner = nullptr);
    ~TF_PesquisaGlobal2() override;

    ui::TPanel* Panel_ToolBar;
    ui::TPanel* Panel_TopToolBar;
    QWidget* ToolBar1;
    QFrame* Bevel_Panel;
    ui::TSpeedButton* B_OK;
    ui::TSpeedButton* B_Cancela;
    ui::TPanel* Panel1;
    QComboBox* ComboBox1; // the select's columns
    QComboBox* ComboBox2; // the comparisons
    ui::TEdit* Word_Search;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioIdentico;
    QPushButton* B_Pesquisa;
    ui::TDBGrid* DBGrid1;
    ui::TDataSource* DataSource1;
    db::TQuery* Query;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    QMenu* PopupMenu2;
    QAction* Localizar1;

    // The comparisons of ComboBox2, in order.
    static const std::vector<std::string>& Comparacoes();

    // ResultField: 1-based result column; DefaultField: 1-based column
    // preselected for the search; DefaultOperator: 1-based comparison.
    // Parametros: the values of the select's own parameters, by name.
    rtl::Variant Open(const std::string& SQL, int ResultField, int DefaultField, int DefaultOperator,
                      pgStyle Style, const std::vector<std::pair<std::string, rtl::Variant>>& Parametros = {});

    void FormShow(QObject* Sender) override;
    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void B_PesquisaClick(QObject* Sender);
    virtual void Localizar1Click(QObject* Sender);
    virtual void DBGrid1DblClick(QObject* Sender);
    virtual void DBGrid1TitleClick(ui::TColumn& Column);

private:
    std::unique_ptr<db::TQuery> query_;
};

extern TF_PesquisaGlobal2* F_PesquisaGlobal2;
