/*
 * Runs two small dialogs, one for a company permitted to an employee and one for a subordinate of
 * an employee. In both, PreparaDetalhe stores the employee code and opens the query before a
 * possible insert, and OnNewRecord copies that code into the new row. A changed field, leaving the
 * edit and a search result all lead to the same exit handler, which looks up the code and writes
 * the name to a label outside the dataset. AntesDeGravar draws the row's key from a sequence, and
 * Gravou hands the saved key to the opener's grid.
 */
#include "registry/U_Entidade2_Funcionario_Empresa.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "registry/ListasPessoa.h"

// Each global points to the newest dialog of its class and goes back to null when that dialog is
// destroyed.
TF_Entidade2_Funcionario_Empresa* F_Entidade2_Funcionario_Empresa = nullptr;
TF_Entidade2_Funcionario_Subordinado* F_Entidade2_Funcionario_Subordinado = nullptr;

namespace {

using namespace cadastro;

// The edit's text, blanks cut.
std::string TextoDe(const ui::TDBEdit* e) { return rtl::Trim(e->text().toStdString()); }

// A code edit, its search button and the name the code gives, on one line.
void LinhaCodigo(QGridLayout* g, QWidget* p, const char* caption, ui::TDBEdit* edit, ui::TSpeedButton* botao,
                 QLabel* nome)
{
    // The line takes grid row 0, so a dialog's further controls start at row 1.
    g->addWidget(Rotulo(p, caption), 0, 0);
    g->addWidget(edit, 0, 1);
    g->addWidget(botao, 0, 2);
    g->addWidget(nome, 0, 3);
}

} // namespace

// --- Permitted company -------------------------------------------------------------------

TF_Entidade2_Funcionario_Empresa::TF_Entidade2_Funcionario_Empresa(QObject* owner)
    : TDialogoPessoa(owner, "SEQUENCIAL_FUNCIONARIO_EMPRESA")
{
    setObjectName("F_Entidade2_Funcionario_Empresa");
    setWindowTitle("Detalhes Empresa");
    F_Entidade2_Funcionario_Empresa = this;
    Linhas(qryDetalhe.SQL, {"SELECT FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_FUNCIONARIO, FE.CODIGO_EMPRESA",
                            "  FROM ZEPRA_RH.FUNCIONARIO_EMPRESA FE",
                            " WHERE FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO",
                            "   AND FE.SEQUENCIAL_FUNCIONARIO_EMPRESA = :SEQUENCIAL_FUNCIONARIO_EMPRESA"});
    Linhas(usqlDetalhe.InsertSQL,
           {"INSERT INTO ZEPRA_RH.FUNCIONARIO_EMPRESA (SEQUENCIAL_FUNCIONARIO_EMPRESA, CODIGO_FUNCIONARIO, CODIGO_EMPRESA)",
            "VALUES (:SEQUENCIAL_FUNCIONARIO_EMPRESA, :CODIGO_FUNCIONARIO, :CODIGO_EMPRESA)"});
    // AntesDeGravar puts a new number in the key field, so the UPDATE writes the key as well and
    // finds the row by the OLD_ value.
    Linhas(usqlDetalhe.ModifySQL,
           {"UPDATE ZEPRA_RH.FUNCIONARIO_EMPRESA SET SEQUENCIAL_FUNCIONARIO_EMPRESA = :SEQUENCIAL_FUNCIONARIO_EMPRESA,",
            "       CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO, CODIGO_EMPRESA = :CODIGO_EMPRESA",
            " WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA"});
    Linhas(usqlDetalhe.DeleteSQL, {"DELETE FROM ZEPRA_RH.FUNCIONARIO_EMPRESA",
                                   " WHERE SEQUENCIAL_FUNCIONARIO_EMPRESA = :OLD_SEQUENCIAL_FUNCIONARIO_EMPRESA"});
    // Insert fires this, so PreparaDetalhe has to store the employee code before it inserts.
    qryDetalhe.OnNewRecord = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_FUNCIONARIO").AsInteger(codigoFuncionario);
    };
    // AvisaGravacao gets the database's message, the name ZEPRA_RH.RH0586_0008 and the text for a
    // company already registered, together with the action a; nothing is decided here.
    qryDetalhe.OnUpdateError = [](db::TQuery&, db::EDatabaseError& E, db::TUpdateKind, db::TUpdateAction& a) {
        AvisaGravacao(E.Message(), "ZEPRA_RH.RH0586_0008", "Esta empresa já está cadastrada.", a);
    };
    // The observer is added before the edit and the label exist, so no field may change until the
    // constructor is done. The exit handler writes to the label and to no field; if it set a
    // field, it would set off this observer again.
    qryDetalhe.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged) ui::Guard(this, [this] { DBEdit_EmpresaExit(DBEdit_Empresa); });
    });

    auto* g = new QGridLayout(Cliente);
    DBEdit_Empresa = Edit(Cliente, "DBEdit_Empresa", dsDetalhe, "CODIGO_EMPRESA", false);
    b_Empresa = Botao(Cliente, "b_Empresa");
    lbRazaoSocial = Rotulo(Cliente, "", "lbRazaoSocial");
    LinhaCodigo(g, Cliente, "Empresa", DBEdit_Empresa, b_Empresa, lbRazaoSocial);
    // The empty second row takes the spare height and keeps the line at the top.
    g->setRowStretch(1, 1);
    FirstTabField = DBEdit_Empresa;
    DBEdit_Empresa->OnExit = [this](QObject* s) { DBEdit_EmpresaExit(s); };
    DBEdit_Empresa->installEventFilter(this);
    // The 2 is the position of the code in the SELECT. The callback fills in the company's name as
    // soon as one is picked.
    ui::Connect(b_Empresa, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, DBEdit_Empresa,
                 "SELECT Razao_Social \"Razão Social\", Codigo_Empresa \"Código\" FROM ZEPRA_FIS.EMPRESA"
                 " WHERE Razao_Social LIKE :wordsearch ORDER BY Razao_Social",
                 2, {}, [this] { DBEdit_EmpresaExit(DBEdit_Empresa); });
    });
    resize(520, 140);
}

TF_Entidade2_Funcionario_Empresa::~TF_Entidade2_Funcionario_Empresa()
{
    // The test keeps a later dialog's pointer from being wiped by the end of an older one.
    if (F_Entidade2_Funcionario_Empresa == this) F_Entidade2_Funcionario_Empresa = nullptr;
}

// Handles the search key for the company edit and leaves all other events to the base class.
bool TF_Entidade2_Funcionario_Empresa::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{DBEdit_Empresa, b_Empresa}})) return true;
    return TDialogoPessoa::eventFilter(watched, event);
}

// Both the employee and the row's key have to match for a row to open. The parameters are bound
// between Close and Open, and the insert comes last because it needs the open query.
void TF_Entidade2_Funcionario_Empresa::PreparaDetalhe(int CFunc, int CSeq, bool Insere)
{
    codigoFuncionario = CFunc;
    sequencial = CSeq;
    qryDetalhe.Close();
    qryDetalhe.ParamByName("CODIGO_FUNCIONARIO").AsInteger(CFunc);
    qryDetalhe.ParamByName("SEQUENCIAL_FUNCIONARIO_EMPRESA").AsInteger(CSeq);
    qryDetalhe.Open();
    if (Insere) qryDetalhe.Insert();
}

// Starts another row for the same employee, so PreparaDetalhe must have run before with a real
// code. The -1 stands where the key of an existing row would go.
void TF_Entidade2_Funcionario_Empresa::NovaLinha() { PreparaDetalhe(codigoFuncionario, -1, true); }

void TF_Entidade2_Funcionario_Empresa::DBEdit_EmpresaExit(QObject*)
{
    // Cleared first, so that an empty or unknown code leaves a blank label and not the name of the
    // company before it.
    lbRazaoSocial->clear();
    const db::TField& codigo = qryDetalhe.FieldByName("CODIGO_EMPRESA");
    // Both are tested because the text on screen and the field's value can differ while the user
    // is typing.
    if (TextoDe(DBEdit_Empresa).empty() || codigo.IsNull()) return;
    const rtl::Variant nome = BuscaCampo("ZEPRA_FIS.EMPRESA", "Razao_Social", "Codigo_Empresa", "", codigo.AsFloat());
    if (!nome.IsNull()) lbRazaoSocial->setText(QString::fromStdString(nome.AsString()));
}

// Takes a new number at each call without looking at the one already there; the database row is
// still found, by the OLD_ key in the UPDATE.
void TF_Entidade2_Funcionario_Empresa::AntesDeGravar()
{
    qryDetalhe.FieldByName("SEQUENCIAL_FUNCIONARIO_EMPRESA")
        .AsFloat(ProximoSequencial("ZEPRA_RH.SQ_FUNCIONARIO_EMPRESA"));
}

// Entidade names the form whose list is refreshed; when FormPessoa returns null, nothing more
// happens.
void TF_Entidade2_Funcionario_Empresa::Gravou(int chave)
{
    if (TListasPessoa* opener = FormPessoa(Entidade)) opener->AtualizaGridEmpresa(chave);
}

// --- Subordinate -------------------------------------------------------------------------

TF_Entidade2_Funcionario_Subordinado::TF_Entidade2_Funcionario_Subordinado(QObject* owner)
    : TDialogoPessoa(owner, "SEQUENCIAL_SUBORDINADO")
{
    setObjectName("F_Entidade2_Funcionario_Subordinado");
    setWindowTitle("Subordinado");
    F_Entidade2_Funcionario_Subordinado = this;
    // The inner joins drop a subordinate who is not in the employee's own company: with the
    // employee in company 1 and the subordinate in company 2, the row does not come back. The
    // filter is on the employee alone, so the query can hold several rows.
    Linhas(qryDetalhe.SQL,
           {"SELECT S.SEQUENCIAL_SUBORDINADO, S.CODIGO_FUNCIONARIO, S.CODIGO_SUBORDINADO, S.APROVACAO_TITULO,",
            "       SUB.NOME NOME_SUBORDINADO, SUB.USERNAME USERNAME_SUBORDINADO",
            "  FROM ZEPRA_RH.FUNCIONARIO_SUBORDINADO S",
            "  JOIN ZEPRA_RH.FUNCIONARIO SUP ON SUP.CODIGO_FUNCIONARIO = S.CODIGO_FUNCIONARIO",
            "  JOIN ZEPRA_RH.FUNCIONARIO SUB ON SUB.CODIGO_FUNCIONARIO = S.CODIGO_SUBORDINADO",
            "                              AND SUB.CODIGO_EMPRESA = SUP.CODIGO_EMPRESA",
            " WHERE S.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"});
    Linhas(usqlDetalhe.InsertSQL, {"INSERT INTO ZEPRA_RH.FUNCIONARIO_SUBORDINADO",
                                   "  (SEQUENCIAL_SUBORDINADO, CODIGO_FUNCIONARIO, CODIGO_SUBORDINADO, APROVACAO_TITULO)",
                                   "VALUES (:SEQUENCIAL_SUBORDINADO, :CODIGO_FUNCIONARIO, :CODIGO_SUBORDINADO,",
                                   "        :APROVACAO_TITULO)"});
    Linhas(usqlDetalhe.ModifySQL,
           {"UPDATE ZEPRA_RH.FUNCIONARIO_SUBORDINADO SET SEQUENCIAL_SUBORDINADO = :SEQUENCIAL_SUBORDINADO,",
            "       CODIGO_SUBORDINADO = :CODIGO_SUBORDINADO",
            " WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO",
            "   AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"});
    // The row is matched by its key and its employee together, both with the values they had when
    // read.
    Linhas(usqlDetalhe.DeleteSQL, {"DELETE FROM ZEPRA_RH.FUNCIONARIO_SUBORDINADO",
                                   " WHERE SEQUENCIAL_SUBORDINADO = :OLD_SEQUENCIAL_SUBORDINADO",
                                   "   AND CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"});
    qryDetalhe.OnNewRecord = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_FUNCIONARIO").AsInteger(codigoFuncionario);
    };
    qryDetalhe.OnUpdateError = [](db::TQuery&, db::EDatabaseError& E, db::TUpdateKind, db::TUpdateAction& a) {
        AvisaGravacao(E.Message(), "ZEPRA_RH.RH0487_0001", "Este subordinado já está cadastrado.", a);
    };
    // Same arrangement as in the company dialog: the controls are created further down, and the
    // exit handler must not write to a field.
    qryDetalhe.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged)
            ui::Guard(this, [this] { DBEdit_SubordinadoExit(DBEdit_Subordinado); });
    });

    auto* g = new QGridLayout(Cliente);
    DBEdit_Subordinado = Edit(Cliente, "DBEdit_Subordinado", dsDetalhe, "CODIGO_SUBORDINADO", false);
    DBEdit_Subordinado->setMaxLength(10);
    b_Subordinado = Botao(Cliente, "b_Subordinado");
    lbNome = Rotulo(Cliente, "", "lbNome");
    LinhaCodigo(g, Cliente, "Subordinado", DBEdit_Subordinado, b_Subordinado, lbNome);
    cbAprovacaoTitulo = Caixa(Cliente, "cbAprovacaoTitulo", "Aprovação Financeiro", dsDetalhe, "APROVACAO_TITULO");
    // The box goes on row 1 and spans columns 1 to 3, under the edit, the button and the name.
    g->addWidget(cbAprovacaoTitulo, 1, 1, 1, 3);
    g->setRowStretch(2, 1);
    FirstTabField = DBEdit_Subordinado;
    DBEdit_Subordinado->OnExit = [this](QObject* s) { DBEdit_SubordinadoExit(s); };
    DBEdit_Subordinado->installEventFilter(this);
    // The code is again column 2; the company in column 3 helps to tell people apart in the result
    // and is not what is put in the edit.
    ui::Connect(b_Subordinado, &QToolButton::clicked, this, [this] {
        Pesquisa(dsDetalhe, DBEdit_Subordinado,
                 "SELECT F.Nome \"Nome\", F.Codigo_Funcionario \"Código\", F.Codigo_Empresa \"Empresa\""
                 " FROM ZEPRA_RH.FUNCIONARIO F WHERE EXISTS (SELECT 1 FROM ZEPRA_RH.FUNCIONARIO_EMPRESA FE"
                 " WHERE FE.CODIGO_EMPRESA = F.CODIGO_EMPRESA) AND F.Nome LIKE :wordsearch ORDER BY F.Nome",
                 2, {}, [this] { DBEdit_SubordinadoExit(DBEdit_Subordinado); });
    });
    resize(520, 160);
}

TF_Entidade2_Funcionario_Subordinado::~TF_Entidade2_Funcionario_Subordinado()
{
    if (F_Entidade2_Funcionario_Subordinado == this) F_Entidade2_Funcionario_Subordinado = nullptr;
}

bool TF_Entidade2_Funcionario_Subordinado::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{DBEdit_Subordinado, b_Subordinado}})) return true;
    return TDialogoPessoa::eventFilter(watched, event);
}

// There is no row key to bind here, since the query asks for the employee's code and nothing else.
void TF_Entidade2_Funcionario_Subordinado::PreparaDetalhe(int CFunc, bool Insere)
{
    codigoFuncionario = CFunc;
    qryDetalhe.Close();
    qryDetalhe.ParamByName("CODIGO_FUNCIONARIO").AsInteger(CFunc);
    qryDetalhe.Open();
    if (Insere) qryDetalhe.Insert();
}

void TF_Entidade2_Funcionario_Subordinado::FormShow(QObject* Sender)
{
    TDialogoPessoa::FormShow(Sender);
    // Gives the approval flag a value of 0 in a row being edited, so a new row does not go out
    // with a null. It also sets off the observer, which refreshes the name.
    if (Editando()) qryDetalhe.FieldByName("APROVACAO_TITULO").AsInteger(0);
}

void TF_Entidade2_Funcionario_Subordinado::DBEdit_SubordinadoExit(QObject*)
{
    lbNome->clear();
    // The label has been cleared already, so an empty code ends here with no name shown.
    if (TextoDe(DBEdit_Subordinado).empty() || qryDetalhe.FieldByName("CODIGO_SUBORDINADO").IsNull()) return;
    // Only people of the session's company are named.
    db::TQuery q("Data_Base");
    // BuscaCampo is called elsewhere with one key; this lookup needs the company as well, hence
    // its own query.
    q.SQL.Add("SELECT Nome FROM ZEPRA_RH.Funcionario WHERE Codigo_Funcionario = :CODIGO AND CODIGO_EMPRESA = :EMPRESA");
    q.ParamByName("CODIGO").AsFloat(qryDetalhe.FieldByName("CODIGO_SUBORDINADO").AsFloat());
    q.ParamByName("EMPRESA").Value(EmpresaAtual());
    q.Open();
    // No row, or a row with a null name, leaves the label blank.
    if (!q.IsEmpty() && !q.Fields[0].IsNull()) lbNome->setText(QString::fromStdString(q.Fields[0].AsString()));
}

// As in the company dialog, the key is replaced at each call, which is why the UPDATE sets it and
// looks for the OLD_ one.
void TF_Entidade2_Funcionario_Subordinado::AntesDeGravar()
{
    qryDetalhe.FieldByName("SEQUENCIAL_SUBORDINADO").AsFloat(ProximoSequencial("ZEPRA_RH.SQ_SUBORDINADO"));
}

// Goes to the "Funcionario" form by its fixed name, where the company dialog uses Entidade;
// nothing is refreshed when that form is not found.
void TF_Entidade2_Funcionario_Subordinado::Gravou(int chave)
{
    if (TListasPessoa* funcionario = FormPessoa("Funcionario")) funcionario->AtualizaGridSubordinados(chave);
}
