/*
 * Links an order category to a role by a typed code or a search, and checks the link before it is
 * posted. Both ways of entry end in dbSequencialCategExit, which only fetches the description; an
 * inactive category is refused later, in VerificaCategoria. The link table and its owner column
 * come from the constructor and the owner's code from CodigoDono, so a derived class supplies the
 * role.
 */
#include "registry/DialogoCategoria.h"

#include <QGridLayout>

#include "frame/U_ZEPRA.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

TDialogoCategoria::TDialogoCategoria(ui::TDataSource* ds, const char* nome, const char* titulo, const char* tabela,
                                     const char* coluna, const char* nomeDescricao, const char* nomePadrao)
    : tabela_(tabela), coluna_(coluna)
{
    setObjectName(nome);
    setWindowTitle(QString::fromUtf8(titulo));
    auto* g = new QGridLayout(Cliente);
    g->addWidget(Rotulo(Cliente, "Código"), 0, 0);
    dbSequencialCateg = Edit(Cliente, "dbSequencialCateg", ds, "SEQUENCIAL_CATEGORIA_PEDIDO");
    g->addWidget(dbSequencialCateg, 0, 1);
    psqCategoria = Botao(Cliente, "psqCategoria");
    g->addWidget(psqCategoria, 0, 2);
    Descricao = Texto(Cliente, nomeDescricao, ds, "DESCRICAO");
    g->addWidget(Descricao, 0, 3);
    CaixaPadrao = Caixa(Cliente, nomePadrao, "Categoria Padrão", ds, "DEFAULT");
    g->addWidget(CaixaPadrao, 1, 1, 1, 3);
    g->setRowStretch(2, 1);
    g->setColumnStretch(3, 1);
    dbSequencialCateg->installEventFilter(this);
    dbSequencialCateg->OnExit = [this](QObject*) { dbSequencialCategExit(); };
    ui::Connect(psqCategoria, &QToolButton::clicked, this, [this] { psqCategoriaClick(); });
    SetActiveControl(dbSequencialCateg);
    resize(480, 140);
}

bool TDialogoCategoria::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == dbSequencialCateg && TeclaPesquisa(watched, event, {{watched, psqCategoria}})) return true;
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TDialogoCategoria::FormShow(QObject* Sender)
{
    FirstTabField = dbSequencialCateg;
    TF_DetailGrid5::FormShow(Sender);
}

void TDialogoCategoria::FocaCodigo()
{
    if (dbSequencialCateg->isVisible() && dbSequencialCateg->isEnabled()) dbSequencialCateg->setFocus();
}

void TDialogoCategoria::psqCategoriaClick()
{
    // The table and column names are joined into the text because a statement cannot bind them;
    // the owner's code is bound as DONO.
    const std::string sql = "SELECT C.SEQUENCIAL_CATEGORIA_PEDIDO \"Código\", C.DESCRICAO \"Descrição\""
                            " FROM ZEPRA_VEN.CATEGORIA_PEDIDO C WHERE C.ATIVA = 1 AND NOT EXISTS (SELECT 1 FROM " +
                            tabela_ + " X WHERE X.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND X." +
                            coluna_ + " = :DONO)";
    // The owner's code is read when the search opens, not when the dialog is built, so it is that
    // of the current role.
    Pesquisa5(
        *MainTable, dbSequencialCateg, sql, 1, 2, 3, [this] { dbSequencialCategExit(); },
        [this] { return TParametros5{{"DONO", rtl::Variant(CodigoDono())}}; }, true);
}

void TDialogoCategoria::dbSequencialCategExit()
{
    // The edit can also be left while the row is only browsed; writing the description then would
    // fail or start an unwanted change.
    if (!MainTable || !edicao::Editando(*MainTable)) return;
    db::TQuery& q = *MainTable;
    const db::TField& c = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
    if (Vazio(c)) {
        q.FieldByName("DESCRICAO").AsString("");
        return;
    }
    const rtl::Variant d =
        BuscaCampo("ZEPRA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "ativa = 1", c.AsFloat());
    // An unknown or inactive code leaves the description blank but stays in the field.
    q.FieldByName("DESCRICAO").AsString(d.IsNull() ? std::string() : d.AsString());
}

void VerificaCategoria(db::TQuery& q, TDialogoCategoria* dialogo)
{
    const db::TField& categoria = q.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO");
    // An unchanged category is not tested again, so a link to category 7 can still have its
    // default box changed after 7 becomes inactive.
    const bool mudou = q.State() == db::dsInsert || categoria.AsString() != categoria.OldValue().AsString();
    if (mudou && !CategoriaPedidoAtiva(categoria.AsFloat())) {
        // The row may be posted with no dialog open, so the focus moves only when there is one;
        // the abort stops the post either way.
        if (dialogo) dialogo->FocaCodigo();
        rtl::Abort();
    }
    q.FieldByName("DESCRICAO_DEFAULT").AsString(q.FieldByName("DEFAULT").AsString() == "1" ? "Sim" : "");
}
