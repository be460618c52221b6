/*
 * Keeps the units of measure through a grid form and a dialog that share one cached query. The
 * list form owns Query1 and its data source; the dialog binds its controls to that source, so both
 * show the same current row. FormCreate builds the dialog, and the new, change and delete buttons
 * hand Query1 to it, so FormCreate has to run before any of them. A typed or searched CT-e unit
 * code goes through the same lookup, which fills in the description or rejects the code.
 * Query1BeforePost has the last word, refusing a CT-e unit already tied to another unit.
 */
#include "registry/U_Unidade_Medida.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

TF_Unidade_Medida* F_Unidade_Medida = nullptr;
TF_Unidade_Medida_Detalhe* F_Unidade_Medida_Detalhe = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

} // namespace

// --- Detail ---------------------------------------------------------------------------------

TF_Unidade_Medida_Detalhe::TF_Unidade_Medida_Detalhe(ui::TDataSource* fonte, QWidget* parent)
    : TF_DetailGrid2(parent)
{
    setObjectName("F_Unidade_Medida_Detalhe");
    setWindowTitle("Detalhe de Unidade de Medida");
    // This is the global pointer. Inside TF_Unidade_Medida the same name means that form's own
    // member, which hides the global.
    F_Unidade_Medida_Detalhe = this;
    auto* form = new QFormLayout(Cliente);
    DBEdit2 = Edit(Cliente, "DBEdit2", fonte, "CODIGO_UNIDADE_MEDIDA");
    DBEdit3 = Edit(Cliente, "DBEdit3", fonte, "DESCRICAO", false);
    // FATOR stores the letter, not the caption: choosing "Decimal" writes "D".
    cxDBRadioGroup1 = Radio(Cliente, "cxDBRadioGroup1", "Fator", fonte, "FATOR", {{"Inteiro", "I"}, {"Decimal", "D"}});
    DBUnidMedCte = Edit(Cliente, "DBUnidMedCte", fonte, "UNIDADE_MEDIDA_CTE", false);
    b_unidadeCTE = Botao(Cliente, "b_unidadeCTE");
    DBText1 = Texto(Cliente, "DBText1", fonte, "DESCRICAO_UNIDADE_CTE");
    auto* cte = new QHBoxLayout;
    cte->addWidget(DBUnidMedCte);
    cte->addWidget(b_unidadeCTE);
    cte->addWidget(DBText1, 1);
    form->addRow("Sigla", DBEdit2);
    form->addRow(QString::fromUtf8("Descrição"), DBEdit3);
    form->addRow(cxDBRadioGroup1);
    form->addRow("Unidade Medida CTe", cte);
    DBUnidMedCte->OnExit = [this](QObject* s) { DBUnidMedCteExit(s); };
    // Key presses in the edit pass through eventFilter first, which is what lets F3 open the
    // search from there.
    DBUnidMedCte->installEventFilter(this);
    ui::Connect(b_unidadeCTE, &QToolButton::clicked, this, [this] { b_unidadeCTEClick(b_unidadeCTE); });
}

// The data source belongs to the list form, so the controls let go of it here, while they still
// exist; the widget's base destructor deletes them only afterwards.
TF_Unidade_Medida_Detalhe::~TF_Unidade_Medida_Detalhe()
{
    if (F_Unidade_Medida_Detalhe == this) F_Unidade_Medida_Detalhe = nullptr;
    for (ui::TDBEdit* e : {DBEdit2, DBEdit3, DBUnidMedCte, DBText1}) e->SetDataSource(nullptr);
    cxDBRadioGroup1->SetDataSource(nullptr);
}

bool TF_Unidade_Medida_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBUnidMedCte && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // Going through click() runs the handler connected to the button and does nothing while
        // the button is disabled. Returning true keeps F3 from the edit; other keys go on to the
        // base form.
        b_unidadeCTE->click();
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Unidade_Medida_Detalhe::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit2;
    TF_DetailGrid2::FormShow(Sender);
}

// Checks the typed CT-e unit code on leaving the field. An empty code clears both fields, a known
// one fills in the description, and an unknown one is cleared with a warning. In browse state
// nothing is being edited, so the fields are left alone.
void TF_Unidade_Medida_Detalhe::DBUnidMedCteExit(QObject*)
{
    if (!MainTable || MainTable->State() == db::dsBrowse) return;
    db::TQuery& q = *MainTable;
    if (Vazio(q.FieldByName("UNIDADE_MEDIDA_CTE"))) {
        q.FieldByName("UNIDADE_MEDIDA_CTE").Clear();
        q.FieldByName("DESCRICAO_UNIDADE_CTE").Clear();
        return;
    }
    const rtl::Variant descricao = BuscaCampo("ZEPRA_FIS.V_CTE_UNIDADE_MEDIDA U", "U.DESCRICAO",
                                              "U.CODIGO_UNIDADE_MEDIDA", "", q.FieldByName("UNIDADE_MEDIDA_CTE").AsVariant());
    // Written before the null test so that an unknown code also wipes the description of the
    // previous one.
    q.FieldByName("DESCRICAO_UNIDADE_CTE").AsVariant(descricao);
    if (!descricao.IsNull()) return;
    q.FieldByName("UNIDADE_MEDIDA_CTE").Clear();
    ui::MessageDlg("ATENÇÃO! Unidade Medida não localizada, por favor verifique!", ui::mtWarning, {ui::mbOK});
}

void TF_Unidade_Medida_Detalhe::b_unidadeCTEClick(QObject*)
{
    if (!MainTable) return;
    DBUnidMedCte->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG# 9111*/ CODIGO_UNIDADE_MEDIDA \"Código\", DESCRICAO \"Descrição\""
        " FROM ZEPRA_FIS.V_CTE_UNIDADE_MEDIDA ORDER BY DESCRICAO",
        1, 2, 3, pgWordSearch, "");
    // Without a chosen code the row stays as it was and is not put into edit state.
    if (codigo.IsNull()) return;
    // Fields can be written only in an edit or insert state, and DBUnidMedCteExit returns at once
    // in browse state.
    if (MainTable->State() == db::dsBrowse) MainTable->Edit();
    MainTable->FieldByName("UNIDADE_MEDIDA_CTE").AsVariant(codigo);
    DBUnidMedCte->setFocus();
    // The focus stays in the edit, so no exit event comes by itself; the direct call fetches the
    // description for the chosen code.
    DBUnidMedCteExit(DBUnidMedCte);
}

// --- List -----------------------------------------------------------------------------------

TF_Unidade_Medida::TF_Unidade_Medida(QWidget* parent) : TF_EntryGrid2(parent), Query1(kAlias)
{
    setObjectName("F_Unidade_Medida");
    setWindowTitle("Unidade de Medida");
    F_Unidade_Medida = this;
    // The left join keeps units without a CT-e unit in the list. DESCRICAO_UNIDADE_CTE comes from
    // the join, so the insert and update statements leave it out.
    Linhas(Query1.SQL, {"SELECT /*PRG# 9111*/ U.*, CT.DESCRICAO DESCRICAO_UNIDADE_CTE FROM ZEPRA_MAT.UNIDADE_MEDIDA U",
                        "  LEFT JOIN ZEPRA_FIS.V_CTE_UNIDADE_MEDIDA CT",
                        "    ON CT.CODIGO_UNIDADE_MEDIDA = U.UNIDADE_MEDIDA_CTE",
                        " ORDER BY U.CODIGO_UNIDADE_MEDIDA"});
    // Posted changes wait in the cache and reach the table through the statements of UpdateSQL1.
    Query1.CachedUpdates = true;
    Linhas(UpdateSQL1.InsertSQL, {"INSERT /*PRG# 9111*/ INTO ZEPRA_MAT.UNIDADE_MEDIDA",
                                  "  (CODIGO_UNIDADE_MEDIDA, DESCRICAO, FATOR, UNIDADE_MEDIDA_CTE)",
                                  "VALUES (:CODIGO_UNIDADE_MEDIDA, :DESCRICAO, :FATOR, :UNIDADE_MEDIDA_CTE)"});
    // The code itself can be changed, so the row is found by its OLD_ value: renaming "CX" to
    // "CXA" sets "CXA" where the code is still "CX".
    Linhas(UpdateSQL1.ModifySQL,
           {"UPDATE /*PRG# 9111*/ ZEPRA_MAT.UNIDADE_MEDIDA",
            "   SET CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, DESCRICAO = :DESCRICAO, FATOR = :FATOR,",
            "       UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE",
            " WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA"});
    Linhas(UpdateSQL1.DeleteSQL, {"DELETE /*PRG# 9111*/ FROM ZEPRA_MAT.UNIDADE_MEDIDA",
                                  " WHERE CODIGO_UNIDADE_MEDIDA = :OLD_CODIGO_UNIDADE_MEDIDA"});
    Query1.SetUpdateObject(&UpdateSQL1);
    Query1.AfterInsert = [this](db::TQuery& q) { Query1AfterInsert(q); };
    Query1.BeforePost = [this](db::TQuery& q) { Query1BeforePost(q); };
    DataSource1 = Nomeado(new ui::TDataSource(this, &Query1), "DataSource1");
    auto* l = new QVBoxLayout(Cliente);
    DBGrid1 = Nomeado(new ui::TDBGrid(Cliente), "DBGrid1");
    DBGrid1->ReadOnly = true;
    DBGrid1->SetDataSource(DataSource1);
    DBGrid1->AddColumn("CODIGO_UNIDADE_MEDIDA", "Sigla", 80);
    DBGrid1->AddColumn("DESCRICAO", QString::fromUtf8("Descrição").toStdString(), 300);
    DBGrid1->OnTitleClick = [this](ui::TColumn& c) { OnCliqueTitulo(c); };
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_AlteraClick(DBGrid1); });
    l->addWidget(DBGrid1);
    B_Print->setEnabled(true);
}

// The order matters: the dialog goes first, while the data source its controls are bound to is
// alive. Query1 is a member and dies before the child objects that the base destructor deletes, so
// the data source and the grid are unbound here.
TF_Unidade_Medida::~TF_Unidade_Medida()
{
    FormDestroy(this);
    delete F_Unidade_Medida_Detalhe;
    if (F_Unidade_Medida == this) F_Unidade_Medida = nullptr;
    DataSource1->SetDataSet(nullptr);
    DBGrid1->SetDataSource(nullptr);
}

void TF_Unidade_Medida::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    MainTable = &Query1;
    Grid = DBGrid1;
    F_Unidade_Medida_Detalhe = ui::CreateForm<TF_Unidade_Medida_Detalhe>(DataSource1);
}

void TF_Unidade_Medida::FormShow(QObject* Sender) { TF_EntryGrid2::FormShow(Sender); }

void TF_Unidade_Medida::B_NovoClick(QObject*) { F_Unidade_Medida_Detalhe->NovoRegistro(Query1); }

void TF_Unidade_Medida::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid2::B_AlteraClick(Sender);
    F_Unidade_Medida_Detalhe->AlteraRegistro(Query1);
}

void TF_Unidade_Medida::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid2::B_ExcluiClick(Sender);
    F_Unidade_Medida_Detalhe->ExcluiRegistro(Query1);
}

void TF_Unidade_Medida::B_PrintClick(QObject* Sender)
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

// A new row starts with "D", so the dialog opens with "Decimal" chosen.
void TF_Unidade_Medida::Query1AfterInsert(db::TQuery& q) { q.FieldByName("FATOR").AsString("D"); }

// Puts the code in upper case, then makes sure that no other unit holds the same CT-e unit. With
// "KG" tied to CT-e unit "01", posting "UN" with "01" finds "KG" and is refused, while posting
// "KG" again finds nothing, since the query leaves out the row's own code. A unit without a CT-e
// unit skips the check.
void TF_Unidade_Medida::Query1BeforePost(db::TQuery& q)
{
    db::TField& codigo = q.FieldByName("CODIGO_UNIDADE_MEDIDA");
    // Must come before the query, which compares :CODIGO with the stored codes: "kg" would not
    // match a stored "KG".
    codigo.AsString(rtl::AnsiUpperCase(codigo.AsString()));
    if (Vazio(q.FieldByName("UNIDADE_MEDIDA_CTE"))) return;
    db::TQuery outra(kAlias);
    Linhas(outra.SQL, {"SELECT /*PRG# 9111*/ CODIGO_UNIDADE_MEDIDA, DESCRICAO FROM ZEPRA_MAT.UNIDADE_MEDIDA",
                       " WHERE UNIDADE_MEDIDA_CTE = :UNIDADE_MEDIDA_CTE AND CODIGO_UNIDADE_MEDIDA <> :CODIGO"});
    outra.ParamByName("UNIDADE_MEDIDA_CTE").AsString(q.FieldByName("UNIDADE_MEDIDA_CTE").AsString());
    outra.ParamByName("CODIGO").AsString(codigo.AsString());
    outra.Open();
    if (outra.IsEmpty()) return;
    ui::MessageDlg("Operação Não Permitida! A Unidade de Medida \"" + outra.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString() +
                       "-" + outra.FieldByName("DESCRICAO").AsString() +
                       "\" já está vinculada a esta Unidade de Medida CTe.\r\nSomente é permitido vincular a Unidade de "
                       "Medida de CTe a apenas uma Unidade de Medida!",
                   ui::mtWarning, {ui::mbOK});
    // Abort raises a silent exception, which keeps the row from being posted; the message above is
    // therefore the user's only explanation.
    rtl::Abort();
}
