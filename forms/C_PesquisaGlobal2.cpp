/*
 * Runs a modal lookup over a caller's select and holds the text functions that narrow and order
 * it. Open puts the select between the marker lines, binds the caller's values, opens the query
 * and gives back one column of the chosen row. For a search, LinhaPesquisa makes the condition and
 * its value, ColocaLinhaPesquisa places the line, and ColocaPesquisa joins the two and binds the
 * value. The query's SQL text is the shared state: a new search keeps the ordering below the
 * second marker, and a new ordering keeps the search above it.
 */
#include "forms/C_PesquisaGlobal2.h"

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/PesquisaComum.h"
#include "frame/Quarion.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

// Set by the creation step registered below and cleared by the destructor.
TF_PesquisaGlobal2* F_PesquisaGlobal2 = nullptr;

namespace {
const bool registrado = quarion::RegistraInstancia({
    quarion::ordemPesquisaGlobal2, "F_PesquisaGlobal2",
    [](QObject* owner) { F_PesquisaGlobal2 = ui::CreateForm<TF_PesquisaGlobal2>(owner); },
    [] { quarion::Libera(F_PesquisaGlobal2); }});
} // namespace

TCaixaPesquisa CaixaPesquisa(const QRadioButton* maiusculas, const QRadioButton* minusculas)
{
    if (maiusculas->isChecked()) return TCaixaPesquisa::Maiusculas;
    if (minusculas->isChecked()) return TCaixaPesquisa::Minusculas;
    return TCaixaPesquisa::Identico;
}

// With "Contendo", " ana " gives the value "%ana%"; with "=", "10" gives "= :ValorPesquisa" and
// "10". An operator other than the three words goes into the SQL as it stands, so the list must
// hold real SQL comparisons. A "%" typed by the user still works as a wildcard.
TPredicado Predicado(const std::string& operador, const std::string& valor)
{
    const std::string v = rtl::Trim(valor);
    if (operador == "Contendo") return {"LIKE :ValorPesquisa", "%" + v + "%"};
    if (operador == "Iniciado") return {"LIKE :ValorPesquisa", v + "%"};
    if (operador == "Finalizado") return {"LIKE :ValorPesquisa", "%" + v};
    return {operador + " :ValorPesquisa", v};
}

// Example: text column NOME, Maiusculas, "Iniciado" and "jo" give WHERE Upper("NOME") LIKE
// :ValorPesquisa with the value "JO%". The column is converted by the database and the value here,
// so both sides must follow the same rule.
TLinhaPesquisa LinhaPesquisa(const std::string& coluna, bool colunaTexto, TCaixaPesquisa caixa,
                             const std::string& operador, const std::string& digitado)
{
    const TPredicado p = Predicado(operador, digitado);
    const bool like = p.comparacao.rfind("LIKE", 0) == 0;
    // Upper, Lower and LIKE take text; a number or a date is read as text
    // there, as the system's database reads it.
    std::string campo = CampoCitado(coluna);
    // Done before the switch so that the cast ends up inside the case function, as in
    // Upper(CAST("CODIGO" AS VARCHAR(4000))). A number compared by "=" with Identico stays uncast.
    if (!colunaTexto && (like || caixa != TCaixaPesquisa::Identico)) campo = "CAST(" + campo + " AS VARCHAR(4000))";
    std::string valor = p.valor;
    switch (caixa) {
    case TCaixaPesquisa::Maiusculas:
        campo = "Upper(" + campo + ")";
        valor = rtl::AnsiUpperCase(valor);
        break;
    case TCaixaPesquisa::Minusculas:
        campo = "Lower(" + campo + ")";
        valor = rtl::AnsiLowerCase(valor);
        break;
    case TCaixaPesquisa::Identico: break;
    }
    return {"WHERE " + campo + " " + p.comparacao, valor};
}

void AdicionaColuna(QComboBox& colunas, const db::TField& campo)
{
    colunas.addItem(QString::fromStdString(campo.FieldName()), campo.DataType() == db::ftString);
}

// An item without data, or no current item, gives an invalid variant and counts as text, so no
// cast is added.
bool ColunaTexto(const QComboBox& colunas)
{
    const QVariant texto = colunas.currentData();
    return !texto.isValid() || texto.toBool();
}

// Taking the last markers leaves alone any that stand earlier in the text.
void ColocaLinhaPesquisa(db::TStringList& sql, const std::string& linha)
{
    std::vector<std::string> linhas = sql.Lines();
    const int onde = UltimaLinhaCom(linhas, kClausulaWhere);
    const int ordem = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (onde >= 0 && ordem > onde) linhas.erase(linhas.begin() + onde, linhas.begin() + ordem);
    const int em = onde >= 0 ? onde : (ordem >= 0 ? ordem : int(linhas.size()));
    linhas.insert(linhas.begin() + em, {kClausulaWhere, linha});
    sql.SetLines(std::move(linhas));
}

void ColocaPesquisa(db::TQuery& query, const QComboBox& colunas, const QComboBox& comparacoes, TCaixaPesquisa caixa,
                    const QString& digitado)
{
    const TLinhaPesquisa l = LinhaPesquisa(colunas.currentText().toStdString(), ColunaTexto(colunas), caixa,
                                           comparacoes.currentText().toStdString(), digitado.toStdString());
    query.Close();
    ColocaLinhaPesquisa(query.SQL, l.linha);
    // Bound after the text is set, because the parameter belongs to the line just placed. The
    // caller still has to open the query.
    query.ParamByName("ValorPesquisa").AsString(l.valor);
}

void ColocaOrdenacaoPesquisa(db::TStringList& sql, const std::string& campo)
{
    std::vector<std::string> linhas = sql.Lines();
    const int ordem = UltimaLinhaCom(linhas, kClausulaOrderBy);
    // Whatever follows the marker goes too, so nothing but the ordering may be kept there. A
    // second click on the same column writes the same ascending order.
    if (ordem >= 0) linhas.erase(linhas.begin() + ordem, linhas.end());
    linhas.push_back(kClausulaOrderBy);
    linhas.push_back("ORDER BY " + CampoCitado(campo));
    sql.SetLines(std::move(linhas));
}

// --- the dialog ------------------------------------------------------------------

const std::vector<std::string>& TF_PesquisaGlobal2::Comparacoes() { return ComparacoesContendoPrimeiro(); }

TF_PesquisaGlobal2::TF_PesquisaGlobal2(QObject* owner) : query_(std::make_unique<db::TQuery>("Data_Base"))
{
    IniciaDialogoPesquisa(*this, "F_PesquisaGlobal2", 600, 420, owner);
    // A plain alias for the form's users; query_ keeps the ownership.
    Query = query_.get();

    TBarraFerramentas b = MontaBarraPesquisa(*this);
    const TAreaPesquisa area = MontaLinhaPesquisa(*this, *b.Cliente, TOrdemCaixa::MinusculasPrimeiro);
    // Panel1 must already exist as the button's parent, so this comes after the search line is
    // built.
    B_Pesquisa = Nomeado(new QPushButton("&Pesquisar", Panel1), "B_Pesquisa");
    B_Pesquisa->setAutoDefault(false);
    area.busca->addWidget(B_Pesquisa);
    MontaGradePesquisa(*this, b.Cliente, *area.cliente);
    // Enter on any control of the search panel searches.
    Localizar1 = MontaMenusPesquisa(*this, "&Pesquisar", this, "Localizar1", "&Localizar", Panel1);

    LigaPesquisa(*this, B_Pesquisa, &TF_PesquisaGlobal2::B_PesquisaClick, Localizar1,
                 &TF_PesquisaGlobal2::Localizar1Click);
    LigaGradePesquisa(*this);
}

TF_PesquisaGlobal2::~TF_PesquisaGlobal2()
{
    // The test keeps the destruction of another instance from clearing the pointer. The grid is
    // then released while the query still lives: query_ dies before the base class deletes the
    // child widgets.
    if (F_PesquisaGlobal2 == this) F_PesquisaGlobal2 = nullptr;
    SoltaGradePesquisa(*DataSource1, *DBGrid1);
}

rtl::Variant TF_PesquisaGlobal2::Open(const std::string& SQL, int ResultField, int DefaultField,
                                      int DefaultOperator, pgStyle Style,
                                      const std::vector<std::pair<std::string, rtl::Variant>>& Parametros)
{
    // Destroyed after the return value has been made, so the result is read before the guard acts.
    const TFechaAoSair fecha(*Query);
    Query->Close();
    Query->SQL = SelectEntreMarcas({SQL});
    for (const auto& [nome, valor] : Parametros) Query->ParamByName(nome).Value(valor);
    Query->Open();

    const bool busca = Style == pgWordSearch;
    OfereceBusca(*this, busca);
    if (busca) {
        ListaColunas(*ComboBox1, *Query);
        // Positions are 1-based for the caller: 2 selects index 1, and 0 becomes -1, Qt's "no
        // selection". The columns can be listed because the query is already open.
        ComboBox1->setCurrentIndex(DefaultField - 1);
        ComboBox2->setCurrentIndex(DefaultOperator - 1);
    }
    return MostraEDevolveColuna(*this, *Query, ResultField);
}

void TF_PesquisaGlobal2::FormShow(QObject*)
{
    // isVisibleTo asks whether the box would show along with the form, so a search hidden by Open
    // does not take the focus.
    if (Word_Search->isVisibleTo(this) && Word_Search->isEnabled()) Word_Search->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal2::B_OKClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal2::B_CancelaClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_PesquisaGlobal2::B_PesquisaClick(QObject*)
{
    TAmpulheta ampulheta;
    ColocaPesquisaDoPainel(*this);
    Query->Open();
}

void TF_PesquisaGlobal2::Localizar1Click(QObject* Sender)
{
    B_PesquisaClick(Sender);
    // Moves to the rows just found, so the user can go on choosing by keyboard.
    DBGrid1->setFocus(Qt::OtherFocusReason);
}

void TF_PesquisaGlobal2::DBGrid1DblClick(QObject*) { SetModalResult(ui::mrOk); }

void TF_PesquisaGlobal2::DBGrid1TitleClick(ui::TColumn& Column)
{
    OrdenaPesquisa(*Query, Column.FieldName, [this] { Query->Open(); });
}
