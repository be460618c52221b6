// The customer's product lines, each with the most days of production age
// it accepts and the SIF plants it refuses in it, edited in their dialog;
// and the shipping-label layouts used for the customer, added from a
// lookup. Every change is written when its row is saved or deleted.
#include "registry/U_Entidade2_ClienteLinha.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

namespace {

void Advertencia(const char* texto) { ui::MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING); }

} // namespace

// --- The line's dialog ------------------------------------------------------------------------

TF_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(TPaiLinha& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_ClienteLinha");
    setWindowTitle(QString::fromUtf8("Preferências por Linha de Produto"));
    // The line's edits and the SIF grid are bound to sources obtained from the customer form, so
    // the dialog works on that form's rows and keeps no copy of them.
    ui::TDataSource* ds = cliente.FonteLinhas();
    auto* raiz = new QVBoxLayout(Cliente);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    g->addWidget(Rotulo(Cliente, "Linha"), 0, 0);
    dbCodigoLinha = Edit(Cliente, "dbCodigoLinha", ds, "CODIGO_LINHA", false);
    g->addWidget(dbCodigoLinha, 0, 1);
    psqLinha = Botao(Cliente, "psqLinha");
    g->addWidget(psqLinha, 0, 2);
    dbLbDescricao = Texto(Cliente, "dbLbDescricao", ds, "DESCRICAO");
    g->addWidget(dbLbDescricao, 0, 3);
    g->addWidget(Rotulo(Cliente, "Dias máximo produção aceito"), 1, 0);
    dbLimiteProducao = Edit(Cliente, "dbLimiteProducao", ds, "LIMITE_DATA_PRODUCAO", false);
    g->addWidget(dbLimiteProducao, 1, 1);
    g->setColumnStretch(3, 1);

    GroupBox1 = Nomeado(new QGroupBox(QString::fromUtf8("Restrição SIF"), Cliente), "GroupBox1");
    auto* l = new QHBoxLayout(GroupBox1);
    cxGrid = Nomeado(new ui::TDBGrid(GroupBox1), "cxGrid");
    cxGrid->SetDataSource(cliente.FonteRestricoesSIF());
    cxGrid->AddColumn("CODIGO_SIF", "SIF não Permitido (Lista Negra)", 220);
    cxGrid->SetEditable(true);
    l->addWidget(cxGrid, 1);
    auto* botoes = new QVBoxLayout;
    b_addRestricao = Botao(GroupBox1, "b_addRestricao", "&Adiciona");
    b_ExcluiRestricao = Botao(GroupBox1, "b_ExcluiRestricao", "&Exclui");
    botoes->addWidget(b_addRestricao);
    botoes->addWidget(b_ExcluiRestricao);
    botoes->addStretch(1);
    l->addLayout(botoes);
    raiz->addWidget(GroupBox1, 1);
    ui::SetPopupMenu(cxGrid, PopupMenu2);
    // SIF rows are changed by typing in the grid, so the menu offers only add and delete.
    Modifica1->setVisible(false);
    Modifica1->setEnabled(false);
    // The menu items and the buttons share their handlers, so both ways in follow the same checks
    // and the same saving of the line.
    ui::Connect(Adiciona1, &QAction::triggered, this, [this] { b_addRestricaoClick(b_addRestricao); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { b_ExcluiRestricaoClick(b_ExcluiRestricao); });
    ui::Connect(b_addRestricao, &QToolButton::clicked, this, [this] { b_addRestricaoClick(b_addRestricao); });
    ui::Connect(b_ExcluiRestricao, &QToolButton::clicked, this,
                [this] { b_ExcluiRestricaoClick(b_ExcluiRestricao); });
    ui::Connect(psqLinha, &QToolButton::clicked, this, [this] { psqLinhaClick(psqLinha); });
    // A SIF number typed in the grid is posted, and so written, as its cell
    // is left: "&Grava" saves the line only.
    ui::Connect(cxGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        db::TQuery& r = cliente_.RestricoesSIF();
        // An editor can close with no row in edit, and then there is nothing to post.
        if (edicao::Editando(r)) r.Post();
    });
    // Both edits share the leave rule and F3.
    for (ui::TDBEdit* e : {dbCodigoLinha, dbLimiteProducao}) {
        e->OnExit = [this](QObject* s) { dbCodigoLinhaExit(s); };
        e->installEventFilter(this);
    }
    SetActiveControl(dbCodigoLinha);
    FirstTabField = dbCodigoLinha;
    resize(520, 340);
}

TF_Entidade2_ClienteLinha::~TF_Entidade2_ClienteLinha()
{
    // The sources belong to the customer's side, so the bound controls are detached before the
    // dialog goes.
    for (ui::TDBEdit* e : {dbCodigoLinha, dbLbDescricao, dbLimiteProducao}) e->SetDataSource(nullptr);
    cxGrid->SetDataSource(nullptr);
}

bool TF_Entidade2_ClienteLinha::eventFilter(QObject* watched, QEvent* event)
{
    // From either edit the key opens the line search; a handled key stops here and does not reach
    // the base class.
    if (TeclaPesquisa(watched, event, {{dbCodigoLinha, psqLinha}, {dbLimiteProducao, psqLinha}})) return true;
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Entidade2_ClienteLinha::FormShow(QObject* Sender)
{
    FirstTabField = dbCodigoLinha;
    TF_DetailGrid5::FormShow(Sender);
    // A new line's id was drawn when its row was inserted.
    cliente_.AbreRestricoesSIF(MainTable->FieldByName("ID_LINHA_CLIENTE").AsFloat());
}

void TF_Entidade2_ClienteLinha::dbCodigoLinhaExit(QObject*)
{
    // Without a table, or with a row that is only being viewed, leaving the field must change
    // nothing.
    if (!MainTable || !edicao::Editando(*MainTable)) return;
    db::TQuery& q = *MainTable;
    // An empty code is let through without a warning, but the description and sequence taken from
    // the earlier code are cleared with it.
    if (Vazio(q.FieldByName("CODIGO_LINHA"))) {
        q.FieldByName("DESCRICAO").Clear();
        q.FieldByName("SEQUENCIAL_LINHA").Clear();
        return;
    }
    const std::unique_ptr<db::TParams> linha = BuscaCampos("ZEPRA_VEN.LINHA", "DESCRICAO, SEQUENCIAL_LINHA",
                                                           "CODIGO_LINHA", "", q.FieldByName("CODIGO_LINHA").AsVariant());
    // When no line has the code, the lookup gives null and an empty value goes into DESCRICAO; the
    // test below takes that as not registered.
    q.FieldByName("DESCRICAO").AsVariant(linha ? linha->ParamByName("DESCRICAO").Value() : rtl::Variant());
    if (linha) q.FieldByName("SEQUENCIAL_LINHA").AsVariant(linha->ParamByName("SEQUENCIAL_LINHA").Value());
    if (!Vazio(q.FieldByName("DESCRICAO"))) return;
    Advertencia("Linha não cadastrada!");
    // Focus has to move before Abort, which leaves by exception, so nothing after it would run.
    if (dbCodigoLinha->isEnabled() && dbCodigoLinha->isVisible()) dbCodigoLinha->setFocus();
    rtl::Abort();
}

void TF_Entidade2_ClienteLinha::psqLinhaClick(QObject*)
{
    Pesquisa5(
        *MainTable, dbCodigoLinha,
        "SELECT /*PRG#4370*/ L.CODIGO_LINHA \"Linha\", L.DESCRICAO \"Descrição\" FROM ZEPRA_VEN.LINHA L"
        " WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.LINHA_CLIENTE LC"
        "                    WHERE LC.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND LC.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
        " ORDER BY L.CODIGO_LINHA",
        1, 2, 3, [this] { dbCodigoLinhaExit(dbCodigoLinha); },
        [this] {
            return TParametros5{
                {"CODIGO_CLIENTE", rtl::Variant(cliente_.RegistroCliente().FieldByName("CODIGO_CLIENTE").AsFloat())}};
        },
        true);
}

// Saves a pending line before its restrictions are touched, then puts it back in edit so the user
// can go on. A line not being edited is left as it is.
void TF_Entidade2_ClienteLinha::GravaLinhaAntes()
{
    if (!edicao::Editando(*MainTable)) return;
    // The leave rules run first because a menu action or key may arrive while the field still has
    // focus, with its code unchecked. An Abort raised there also stops the save and the caller's
    // change to the restrictions.
    ExecutaOnExit();
    Grava();
    Altera();
}

void TF_Entidade2_ClienteLinha::b_addRestricaoClick(QObject*)
{
    // The popup menu calls this handler directly, so the button's disabled state has to be tested
    // here as well.
    if (!b_addRestricao->isEnabled()) return;
    GravaLinhaAntes();
    // This only opens a blank row; it is posted when the grid's cell editor closes. Focus goes to
    // the grid so the number can be typed at once.
    cliente_.RestricoesSIF().Insert();
    if (cxGrid->isEnabled() && cxGrid->isVisible()) cxGrid->setFocus();
}

void TF_Entidade2_ClienteLinha::b_ExcluiRestricaoClick(QObject*)
{
    if (!b_ExcluiRestricao->isEnabled()) return;
    db::TQuery& r = cliente_.RestricoesSIF();
    // Tested before GravaLinhaAntes, so a delete with nothing to remove does not save the line as
    // a side effect.
    if (!r.Active() || r.IsEmpty()) {
        Advertencia("Não existe nenhum registro para ser excluído!");
        return;
    }
    GravaLinhaAntes();
    // Removes the row the query stands on, the grid's current one, and writes the deletion right
    // away instead of leaving it for the line's save.
    r.Delete();
    GravaNaHora(r);
}
