/*
 * Maintains the list of price-table kinds, with a grid for browsing and a detail form for adding,
 * changing or deleting one. Both forms work on the same cached query, which the list owns and the
 * detail reaches through the data source it is given. The new, change and delete buttons and a
 * double click on the grid all end in B_NovoClick, which tells them apart by the sender. Hooks on
 * the query supply a new row's key and defaults, and keep the "Sim"/"Não" columns of the grid in
 * step with the flags.
 */
#include "registry/U_Tipo_Tabela.h"

#include <QFormLayout>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "frame/U_ZEPRA.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// A flag and the column that shows it as "Sim" or "Não".
struct TFlagTipoTabela {
    const char* flag;
    const char* texto;
};
// CAMPANHA_VENDA is left out because the query has no text column for it. A flag added here needs
// a matching CASE column in the SELECT.
const TFlagTipoTabela kFlags[] = {{"PERMITIR_ALTERAR_PRECO", "ALTERACAO"},
                                  {"NECESSITA_APROVACAO", "CONFIRMAR"},
                                  {"NECESSITA_PERMISSAO", "PERMISSAO"},
                                  {"TABELA_CUSTO", "CUSTO"},
                                  {"TABELA_VENDA", "VENDA"}};

// The kind's columns, its key first; the key is drawn on insert and only
// shown, so an update writes it unchanged.
const char* const kColunas[] = {"ID_TIPO_TABELA", "DESCRICAO", "NECESSITA_APROVACAO", "NECESSITA_PERMISSAO",
                                "ID_TIPO_ALCADA", "PERMITIR_ALTERAR_PRECO", "TABELA_CUSTO", "TABELA_VENDA",
                                "CAMPANHA_VENDA"};

} // namespace

// --- Detail ---------------------------------------------------------------------------------

TF_Tipo_Tabela_Detalhe::TF_Tipo_Tabela_Detalhe(ui::TDataSource* fonte, QWidget* parent) : TF_DetailGrid2(parent)
{
    setObjectName("F_Tipo_Tabela_Detalhe");
    setWindowTitle("Detalhes Tipo Tabela");
    auto* form = new QFormLayout(Cliente);
    DBText1 = Texto(Cliente, "DBText1", fonte, "ID_TIPO_TABELA");
    DBEdit1 = Edit(Cliente, "DBEdit1", fonte, "DESCRICAO", false);
    form->addRow("Código", DBText1);
    form->addRow(QString::fromUtf8("Descrição"), DBEdit1);
    // Each entry holds the address of the class member to fill, then the control's name, caption
    // and column. The loop creates the boxes in this order, which is also their order on the form.
    const std::pair<ui::TDBCheckBox**, std::array<const char*, 3>> caixas[] = {
        {&DBCheckBox1, {"DBCheckBox1", "Necessita Aprovação", "NECESSITA_APROVACAO"}},
        {&DBCheckBox3,
         {"DBCheckBox3", "Desabilitar Visualização do Preço de Tabela na Digitação do Pedido", "PERMITIR_ALTERAR_PRECO"}},
        {&chk_tabelaCusto, {"chk_tabelaCusto", "Tabela de Custo", "TABELA_CUSTO"}},
        {&ckbCampanhaVenda, {"ckbCampanhaVenda", "Campanha Venda", "CAMPANHA_VENDA"}},
        {&ckbTabelaVenda, {"ckbTabelaVenda", "Tabela de Venda", "TABELA_VENDA"}},
    };
    for (const auto& [caixa, c] : caixas) {
        *caixa = Caixa(Cliente, c[0], c[1], fonte, c[2]);
        form->addRow(*caixa);
    }
}

TF_Tipo_Tabela_Detalhe::~TF_Tipo_Tabela_Detalhe()
{
    // The data source belongs to the list, which outlives this form, so the controls are unbound
    // before they are destroyed.
    for (ui::TDBEdit* e : {DBText1, DBEdit1}) e->SetDataSource(nullptr);
    for (ui::TDBCheckBox* c : {DBCheckBox1, DBCheckBox3, chk_tabelaCusto, ckbCampanhaVenda, ckbTabelaVenda})
        c->SetDataSource(nullptr);
}

void TF_Tipo_Tabela_Detalhe::FormShow(QObject* Sender)
{
    // Set ahead of the base FormShow so that it is already in place when that runs. The key above
    // this edit is drawn by the program and not typed.
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

// --- List -----------------------------------------------------------------------------------

TF_Tipo_Tabela::TF_Tipo_Tabela(QWidget* parent) : TF_EntryGrid2(parent), Q_Tipo_Tabela(kAlias)
{
    setObjectName("F_Tipo_Tabela");
    setWindowTitle("Tipos Tabela");
    // T.* brings the stored flags, and each CASE adds its text for the grid. The left join keeps
    // kinds with no ID_TIPO_ALCADA, which is how new ones start.
    Linhas(Q_Tipo_Tabela.SQL,
           {"SELECT /*PRG #4751*/ T.*, A.DESCRICAO DESCRICAO_TIPO_ALCADA,",
            "       (CASE WHEN T.NECESSITA_APROVACAO = 0 THEN 'Não' ELSE 'Sim' END)::varchar(3) CONFIRMAR,",
            "       (CASE WHEN T.NECESSITA_PERMISSAO = 0 THEN 'Não' ELSE 'Sim' END)::varchar(3) PERMISSAO,",
            "       (CASE WHEN T.PERMITIR_ALTERAR_PRECO = 0 THEN 'Não' ELSE 'Sim' END)::varchar(3) ALTERACAO,",
            "       (CASE WHEN T.TABELA_CUSTO = 0 THEN 'Não' ELSE 'Sim' END)::varchar(3) CUSTO,",
            "       (CASE WHEN T.TABELA_VENDA = 0 THEN 'Não' ELSE 'Sim' END)::varchar(3) VENDA",
            "  FROM ZEPRA_VEN.TIPO_TABELA T",
            "  LEFT JOIN ZEPRA_GER.TIPO_ALCADA A ON A.ID_TIPO_ALCADA = T.ID_TIPO_ALCADA",
            " ORDER BY T.ID_TIPO_TABELA"});
    Q_Tipo_Tabela.CachedUpdates = true;
    // Only the columns in kColunas are handed over for writing, so the text columns and the joined
    // description stay out of the table.
    EscritaPorChave(Upd_Tipo_Tabela, "/*PRG #4751*/", "ZEPRA_VEN.TIPO_TABELA", kColunas);
    Q_Tipo_Tabela.SetUpdateObject(&Upd_Tipo_Tabela);
    Q_Tipo_Tabela.AfterInsert = [this](db::TQuery& q) { Q_Tipo_TabelaAfterInsert(q); };
    Q_Tipo_Tabela.BeforePost = [this](db::TQuery& q) { Q_Tipo_TabelaBeforePost(q); };
    DS_Tipo_Tabela = Nomeado(new ui::TDataSource(this, &Q_Tipo_Tabela), "DS_Tipo_Tabela");
    auto* l = new QVBoxLayout(Cliente);
    DBGrid1 = Nomeado(new ui::TDBGrid(Cliente), "DBGrid1");
    // Rows are changed through the detail form, never in the grid's cells.
    DBGrid1->ReadOnly = true;
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->SetDataSource(DS_Tipo_Tabela);
    DBGrid1->AddColumn("ID_TIPO_TABELA", "Código", 60);
    DBGrid1->AddColumn("DESCRICAO", "Descrição", 260);
    DBGrid1->AddColumn("CONFIRMAR", "Necessita Aprovação", 120);
    DBGrid1->AddColumn("ALTERACAO", "Permite Alterar Preço", 120);
    DBGrid1->AddColumn("CUSTO", "Tabela Custo", 90);
    DBGrid1->AddColumn("VENDA", "Tabela Venda", 90);
    DBGrid1->OnTitleClick = [this](ui::TColumn& c) { OnCliqueTitulo(c); };
    // The grid passes itself as the sender, which B_NovoClick treats as a change of the current
    // row.
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { B_NovoClick(DBGrid1); });
    l->addWidget(DBGrid1);
    B_Print->setEnabled(true);
}

TF_Tipo_Tabela::~TF_Tipo_Tabela()
{
    FormDestroy(this);
    // Q_Tipo_Tabela is a member and is destroyed before the base class frees the child objects,
    // the data source among them. Without this line the source would still point to a query that
    // is gone.
    DS_Tipo_Tabela->SetDataSet(nullptr);
    DBGrid1->SetDataSource(nullptr);
}

void TF_Tipo_Tabela::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    // Tells the base form which dataset and grid are its own, once its own creation step has run.
    MainTable = &Q_Tipo_Tabela;
    Grid = DBGrid1;
}

// Serves every way of editing: B_Novo inserts, B_Altera or the grid changes the current row, and
// any other sender deletes it. A new button routed here without its own test would therefore
// delete.
void TF_Tipo_Tabela::B_NovoClick(QObject* Sender)
{
    const bool novo = Sender == B_Novo;
    // Nothing to change or delete in an empty list.
    if (!novo && (!Q_Tipo_Tabela.Active() || Q_Tipo_Tabela.IsEmpty())) return;
    // A detail form is made for each click and freed on return, while the query and its current
    // row stay with the list.
    std::unique_ptr<TF_Tipo_Tabela_Detalhe> d(ui::CreateForm<TF_Tipo_Tabela_Detalhe>(DS_Tipo_Tabela, this));
    if (novo) d->NovoRegistro(Q_Tipo_Tabela);
    else if (Sender == B_Altera || Sender == DBGrid1) d->AlteraRegistro(Q_Tipo_Tabela);
    else d->ExcluiRegistro(Q_Tipo_Tabela);
}

void TF_Tipo_Tabela::B_AlteraClick(QObject* Sender) { B_NovoClick(Sender); }

void TF_Tipo_Tabela::B_ExcluiClick(QObject* Sender) { B_NovoClick(Sender); }

void TF_Tipo_Tabela::B_PrintClick(QObject* Sender)
{
    Grid = DBGrid1;
    TF_EntryGrid2::B_PrintClick(Sender);
}

// Gives a new kind its key from the sequence and a definite 0 or 1 in each flag.
// PERMITIR_ALTERAR_PRECO and TABELA_VENDA start at 1, the others at 0.
void TF_Tipo_Tabela::Q_Tipo_TabelaAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_TIPO_TABELA").AsFloat(ProximoSequencial("zepra_ven.sq_tipo_tabela"));
    for (const auto& [coluna, valor] : {std::pair{"NECESSITA_APROVACAO", 0}, std::pair{"NECESSITA_PERMISSAO", 0},
                                        std::pair{"PERMITIR_ALTERAR_PRECO", 1}, std::pair{"TABELA_CUSTO", 0},
                                        std::pair{"TABELA_VENDA", 1}, std::pair{"CAMPANHA_VENDA", 0}})
        q.FieldByName(coluna).AsInteger(valor);
    q.FieldByName("ID_TIPO_ALCADA").Clear();
}

// The SELECT computes the texts only when it runs, so an edited row would keep its old ones.
// Before each post they are derived again from the flags: setting TABELA_VENDA from 1 to 0 turns
// VENDA from "Sim" to "Não" without reopening the query.
void TF_Tipo_Tabela::Q_Tipo_TabelaBeforePost(db::TQuery& q)
{
    for (const TFlagTipoTabela& f : kFlags)
        q.FieldByName(f.texto).AsString(q.FieldByName(f.flag).AsFloat() != 0 ? "Sim" : "Não");
}
