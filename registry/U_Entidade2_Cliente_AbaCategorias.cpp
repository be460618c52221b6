// The customer form's page of order categories ("Categoria Pedido").
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_ClienteCateg.h"

#include <QHBoxLayout>
#include <QScopeGuard>

#include <memory>

#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {
// Lists the customer's order categories and runs adding, changing and deleting on them.
// CriaCategorias prepares the cached query and the page, and AbreCategorias reads the rows of the
// current customer. Adding and changing meet in EditaCategoria, which has the customer stored
// first and makes a dialog for that one action. DialogoCategoria points to this dialog while it is
// in use, so that the check before posting can reach it.
constexpr const char* kColunasCategoria[] = {"ID_CATEGORIA_PEDIDO_CLIENTE", "CODIGO_CLIENTE",
                                             "SEQUENCIAL_CATEGORIA_PEDIDO", "\"DEFAULT\""};
}

void TF_Entidade2_Cliente::CriaCategorias(QTabWidget* paginas)
{
    // The CASE has no ELSE, so a category that is not the default shows a blank instead of a word.
    // The LEFT JOIN keeps a row whose category is no longer found, with an empty description.
    Linhas(Q_Categoria_Pedido_Cliente.SQL,
           {"SELECT /*PRG#4370*/ CL.ID_CATEGORIA_PEDIDO_CLIENTE, CL.CODIGO_CLIENTE, CL.SEQUENCIAL_CATEGORIA_PEDIDO,",
            "       CL.\"DEFAULT\", (CASE CL.\"DEFAULT\" WHEN 1 THEN 'Sim' END)::varchar(3) DESCRICAO_DEFAULT,",
            "       CP.DESCRICAO",
            "  FROM ZEPRA_VEN.CATEGORIA_PEDIDO_CLIENTE CL",
            "  LEFT JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = CL.SEQUENCIAL_CATEGORIA_PEDIDO",
            " WHERE CL.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY CL.ID_CATEGORIA_PEDIDO_CLIENTE"});
    Q_Categoria_Pedido_Cliente.CachedUpdates = true;
    // Only the four stored columns are written; DESCRICAO and DESCRICAO_DEFAULT exist just in the
    // SELECT.
    EscritaPorChave(Upd_Categoria_Pedido_Cliente, "/*PRG#4370*/", "ZEPRA_VEN.CATEGORIA_PEDIDO_CLIENTE",
                    kColunasCategoria);
    Q_Categoria_Pedido_Cliente.SetUpdateObject(&Upd_Categoria_Pedido_Cliente);
    Q_Categoria_Pedido_Cliente.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("ID_CATEGORIA_PEDIDO_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_CATEGORIA_PEDIDO_CLIENTE"));
        // The field goes by the bare name, while the SQL needs quotes around it because DEFAULT is
        // a reserved word there.
        q.FieldByName("DEFAULT").AsInteger(0);
    };
    Q_Categoria_Pedido_Cliente.BeforePost = [this](db::TQuery& q) { Q_Categoria_Pedido_ClienteBeforePost(q); };
    DS_Categoria_Pedido_Cliente =
        Nomeado(new ui::TDataSource(this, &Q_Categoria_Pedido_Cliente), "DS_Categoria_Pedido_Cliente");
    // With AutoEdit off, a bound control cannot put the query into edit mode by itself; editing
    // starts in the dialog.
    DS_Categoria_Pedido_Cliente->AutoEdit = false;

    TabSheet3 = Nomeado(new QWidget(paginas), "TabSheet3");
    // The page goes right after TabSheet2, which must be in the control already. With TabSheet2 at
    // index 2 it lands at 3; were it absent, indexOf would give -1 and the page would come first.
    paginas->insertTab(paginas->indexOf(TabSheet2) + 1, TabSheet3, "Categoria Pedido");
    PopupMenu15 = GradeComAcoes(TabSheet3, DBGrid14, "DBGrid14", DS_Categoria_Pedido_Cliente,
                                {{"SEQUENCIAL_CATEGORIA_PEDIDO", "Código", 70},
                                 {"DESCRICAO", "Descrição", 260},
                                 {"DESCRICAO_DEFAULT", "Padrão", 60}},
                                "pnlCategoria", "PopupMenu15",
                                {{&B_AdicionaCategoria, "B_AdicionaCategoria", "", "Adiciona", "Adiciona15", "Adiciona",
                                  QKeySequence(Qt::Key_Insert)},
                                 {&B_ModificaCategoria, "B_ModificaCategoria", "", "Modifica", nullptr, nullptr,
                                  QKeySequence()},
                                 {&B_ExcluiCategoria, "B_ExcluiCategoria", "", "Exclui", "Exclui15", "Exclui",
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    ui::Connect(B_AdicionaCategoria, &QToolButton::clicked, this,
                [this] { B_AdicionaCategoriaClick(B_AdicionaCategoria); });
    ui::Connect(B_ModificaCategoria, &QToolButton::clicked, this,
                [this] { B_ModificaCategoriaClick(B_ModificaCategoria); });
    ui::Connect(B_ExcluiCategoria, &QToolButton::clicked, this, [this] { B_ExcluiCategoriaClick(B_ExcluiCategoria); });
    // click() does nothing on a disabled button, so no test is needed here.
    ui::Connect(DBGrid14, &QAbstractItemView::doubleClicked, this, [this] { B_ModificaCategoria->click(); });
}

void TF_Entidade2_Cliente::AbreCategorias()
{
    AbrePorCliente(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), {&Q_Categoria_Pedido_Cliente});
}

void TF_Entidade2_Cliente::EditaCategoria(bool novo)
{
    // A category row carries the customer's code, so the action ends here if the customer could
    // not be stored.
    if (!GravaClienteParaPreferencia()) return;
    db::TQuery& q = Q_Categoria_Pedido_Cliente;
    // The list is read again only when it is bound to another code. In the usual case, with both
    // codes equal, the current row stays where the user left it.
    if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
        AbreCategorias();
    // This has to follow the possible reopening, which can change whether the list has rows.
    if (!novo && q.IsEmpty()) return;
    std::unique_ptr<TF_Entidade2_ClienteCateg> d(ui::CreateForm<TF_Entidade2_ClienteCateg>(*this));
    DialogoCategoria = d.get();
    // Being declared after the dialog's owner, this guard runs first on the way out. The pointer
    // is therefore null before the dialog is freed, also when an exception ends the method.
    const auto fim = qScopeGuard([this] { DialogoCategoria = nullptr; });
    // What the dialog's call raises ends here, unseen.
    try {
        if (novo) d->NovoRegistro(q);
        else d->AlteraRegistro(q);
    } catch (...) {
    }
}

void TF_Entidade2_Cliente::B_AdicionaCategoriaClick(QObject*)
{
    if (B_AdicionaCategoria->isEnabled()) EditaCategoria(true);
}

void TF_Entidade2_Cliente::B_ModificaCategoriaClick(QObject*)
{
    if (B_ModificaCategoria->isEnabled()) EditaCategoria(false);
}

void TF_Entidade2_Cliente::B_ExcluiCategoriaClick(QObject*)
{
    if (!B_ExcluiCategoria->isEnabled()) return;
    db::TQuery& q = Q_Categoria_Pedido_Cliente;
    // Unlike changing, which ends silently on an empty list, deleting tells the user that there is
    // nothing to delete.
    if (!q.Active() || q.IsEmpty()) {
        ui::MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.",
                       ui::MB_OK | ui::MB_ICONWARNING);
        return;
    }
    // The dialog is made here only for its delete routine and is freed on return. DialogoCategoria
    // is not set, as no edit controls are in play.
    std::unique_ptr<TF_Entidade2_ClienteCateg> d(ui::CreateForm<TF_Entidade2_ClienteCateg>(*this));
    try {
        d->ExcluiRegistro(q, true, 0);
    } catch (...) {
    }
}

void TF_Entidade2_Cliente::Q_Categoria_Pedido_ClienteBeforePost(db::TQuery& q)
{
    // The check runs before the lookup below. The dialog is handed over as a pointer because it is
    // set only while EditaCategoria runs.
    VerificaCategoria(q, DialogoCategoria);
    // The join fills the description only on reading. After a change from category 3 to 5 the row
    // would still show the text of 3, so the text is looked up by the new code.
    q.FieldByName("DESCRICAO").AsVariant(BuscaCampo("ZEPRA_VEN.CATEGORIA_PEDIDO", "descricao",
                                                    "SEQUENCIAL_CATEGORIA_PEDIDO", "",
                                                    q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant()));
}
