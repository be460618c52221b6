/*
 * Builds the parts shared by the lookup dialogs and carries out their common query steps. The
 * builders create Qt objects under a given parent and hand them back through reference parameters
 * or the return value, so the dialog can wire them afterwards. The query steps work on the
 * dialog's own query: SelectEntreMarcas lays down the marker lines, OrdenaPesquisa closes the
 * query before changing its text, and MostraEDevolveColuna reads the chosen row once the dialog
 * has ended.
 */
#include "forms/PesquisaComum.h"

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "platform/ui/Dialogs.h"

void IniciaDialogoPesquisa(ui::TForm& dialogo, const char* nome, int largura, int altura, QObject* owner)
{
    dialogo.setObjectName(nome);
    dialogo.setWindowTitle("Pesquisa ");
    dialogo.resize(largura, altura);
    ui::SetOwner(&dialogo, owner);
}

QAction* ItemMenu(QMenu& menu, const char* nome, const QString& texto, Qt::Key tecla)
{
    QAction* a = Nomeado(menu.addAction(texto), nome);
    a->setShortcut(QKeySequence(tecla));
    return a;
}

// The list is built once and lives until the program ends, so callers may keep the reference.
const std::vector<std::string>& ComparacoesContendoPrimeiro()
{
    static const std::vector<std::string> c{"Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">", ">=", "<>"};
    return c;
}

const std::vector<std::string>& ComparacoesIniciadoPrimeiro()
{
    static const std::vector<std::string> c{"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};
    return c;
}

TAreaPesquisa MontaAreaPesquisa(QWidget& cliente, ui::TPanel*& Panel1)
{
    // Passing the widget to the constructor installs the layout on it, so cliente must not have a
    // layout yet.
    auto* coluna = new QVBoxLayout(&cliente);
    coluna->setContentsMargins(4, 4, 4, 4);
    Panel1 = Nomeado(new ui::TPanel(&cliente), "Panel1");
    auto* linha = new QHBoxLayout(Panel1);
    linha->setContentsMargins(0, 0, 0, 0);
    coluna->addWidget(Panel1);
    return {coluna, linha};
}

void MontaRadiosCaixa(QWidget* pai, QBoxLayout& linha, TOrdemCaixa ordem, QRadioButton*& RadioMaiuscula,
                      QRadioButton*& RadioMinuscula, QRadioButton*& RadioIdentico)
{
    auto radio = [&](QRadioButton*& r, const char* nome, const char* texto) {
        r = Nomeado(new QRadioButton(texto, pai), nome);
        linha.addWidget(r);
    };
    auto maiusculas = [&] { radio(RadioMaiuscula, "RadioMaiuscula", "&Maiúsculas"); };
    auto minusculas = [&] { radio(RadioMinuscula, "RadioMinuscula", "Mi&núsculas"); };
    if (ordem == TOrdemCaixa::MinusculasPrimeiro) {
        minusculas();
        maiusculas();
    } else {
        maiusculas();
        minusculas();
    }
    radio(RadioIdentico, "RadioIdentico", "&Idêntico");
    // Checked only here, after either creation order, so the default does not depend on which
    // button came first.
    RadioMaiuscula->setChecked(true);
}

void AjustaColunasPesquisa(ui::TDBGrid& grade)
{
    constexpr int kLimite = 400;
    for (int i = 0; i < grade.model()->columnCount(); ++i) {
        // Hidden columns are skipped, as there is no visible width to fit.
        if (grade.isColumnHidden(i)) continue;
        grade.resizeColumnToContents(i);
        // The limit acts after the fit: contents needing 650 pixels end at 400, while 120 stays
        // 120.
        if (grade.columnWidth(i) > kLimite) grade.setColumnWidth(i, kLimite);
    }
}

void SoltaGradePesquisa(ui::TDataSource& fonte, ui::TDataGridView& grade)
{
    fonte.SetDataSet(nullptr);
    grade.SetDataSource(nullptr);
}

db::TStringList SelectEntreMarcas(const std::vector<std::string>& linhas)
{
    db::TStringList sql;
    sql.Add("SELECT * FROM (");
    for (const std::string& l : linhas)
        sql.Add(l);
    sql.Add(") X");
    sql.Add(kClausulaWhere);
    sql.Add(kClausulaOrderBy);
    return sql;
}

void ListaColunas(QComboBox& colunas, const db::TQuery& query)
{
    colunas.clear();
    for (int i = 0; i < query.FieldCount(); ++i)
        AdicionaColuna(colunas, query.Fields[i]);
}

rtl::Variant MostraEDevolveColuna(ui::TForm& dialogo, db::TQuery& query, int ResultField)
{
    // Cancelling, a closed query and an empty result all give the same empty Variant, so the
    // caller cannot tell them apart.
    if (ui::ShowModal(dialogo) != ui::mrOk || !query.Active() || query.IsEmpty()) return {};
    // ResultField counts from 1 and Fields from 0, so 2 reads Fields[1].
    return query.Fields[db::CheckIndex(ResultField - 1, query.FieldCount())].AsVariant();
}

void OrdenaPesquisa(db::TQuery& query, std::string campo, const std::function<void()>& abre)
{
    TAmpulheta ampulheta;
    query.Close();
    ColocaOrdenacaoPesquisa(query.SQL, campo);
    abre();
}
