// The customer form's pages of product lines and label models, and the SIF
// restrictions of a line.
#include "registry/U_Entidade2_Cliente.h"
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
// Builds two pages of the customer form, the product lines with their blocked SIFs and the label
// models, and handles their buttons. CriaLinhas must run once before the others; AbreLinhas loads
// both lists for the customer in qryCliente. Lines are added and changed in a dialog by
// EditaLinha, while label models are picked in the shared search form and inserted directly. Both
// ways make sure a new customer is stored first, and reopen the lists when their parameter still
// holds another customer's code.
constexpr const char* kColunasLinha[] = {"ID_LINHA_CLIENTE", "SEQUENCIAL_LINHA", "CODIGO_CLIENTE",
                                         "LIMITE_DATA_PRODUCAO"};
// DESCRICAO is left out: it comes from the joined LAYOUT_EXP and is no column of CLIENTE_ETIQUETA.
constexpr const char* kColunasEtiqueta[] = {"ID_CLIENTE_ETIQUETA", "CODIGO_CLIENTE", "ID_LAYOUT_EXP"};
} // namespace

void TF_Entidade2_Cliente::CriaLinhas(QTabWidget* paginas)
{
    // The LEFT JOIN keeps a customer's row even when its SEQUENCIAL_LINHA finds no product line.
    // SIF_BLOQUEADO is computed by the database for each row and cut to 250 characters, so it is
    // display text and not among the written columns.
    Linhas(Q_Cliente_Linha.SQL,
           {"SELECT /*PRG#4370*/ LC.*, L.CODIGO_LINHA, L.DESCRICAO,",
            "       SUBSTR(PKG_CLIENTE.SIF_BLOQUEADO(LC.ID_LINHA_CLIENTE), 1, 250) SIF_BLOQUEADO",
            "  FROM ZEPRA_VEN.LINHA_CLIENTE LC",
            "  LEFT JOIN ZEPRA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = LC.SEQUENCIAL_LINHA",
            " WHERE LC.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY L.CODIGO_LINHA, LC.ID_LINHA_CLIENTE"});
    Q_Cliente_Linha.CachedUpdates = true;
    EscritaPorChave(Upd_Cliente_Linha, "/*PRG#4370*/", "ZEPRA_VEN.LINHA_CLIENTE", kColunasLinha);
    Q_Cliente_Linha.SetUpdateObject(&Upd_Cliente_Linha);
    // The key is drawn from the sequence on insert, so the row has its identity before the
    // dialog's data is posted.
    Q_Cliente_Linha.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_LINHA_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_LINHA_CLIENTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    Q_Cliente_Linha.BeforePost = [this](db::TQuery& q) { Q_Cliente_LinhaBeforePost(q); };
    DS_Cliente_Linha = Nomeado(new ui::TDataSource(this, &Q_Cliente_Linha), "DS_Cliente_Linha");
    // Bound controls cannot start an edit by themselves; the row changes only after an explicit
    // insert or edit.
    DS_Cliente_Linha->AutoEdit = false;

    // Models that are no longer active disappear from this list, though their CLIENTE_ETIQUETA
    // rows remain and show again once the model is active.
    Linhas(Q_Modelo_Etiqueta.SQL,
           {"SELECT /*PRG#4370*/ CE.ID_CLIENTE_ETIQUETA, CE.CODIGO_CLIENTE, CE.ID_LAYOUT_EXP, L.DESCRICAO",
            "  FROM ZEPRA_FIN.CLIENTE_ETIQUETA CE",
            "  JOIN ZEPRA_VEN.LAYOUT_EXP L ON L.ID_LAYOUT_EXP = CE.ID_LAYOUT_EXP",
            " WHERE CE.CODIGO_CLIENTE = :CODIGO_CLIENTE AND L.ATIVO = 1", " ORDER BY CE.ID_CLIENTE_ETIQUETA"});
    Q_Modelo_Etiqueta.CachedUpdates = true;
    EscritaPorChave(Upd_Modelo_Etiqueta, "/*PRG#4370*/", "ZEPRA_FIN.CLIENTE_ETIQUETA", kColunasEtiqueta);
    Q_Modelo_Etiqueta.SetUpdateObject(&Upd_Modelo_Etiqueta);
    Q_Modelo_Etiqueta.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("ID_CLIENTE_ETIQUETA").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_ETIQUETA"));
    };
    // The joined description is missing in a freshly inserted row, so it is looked up here and the
    // grid can show it without reopening the query.
    Q_Modelo_Etiqueta.BeforePost = [](db::TQuery& q) {
        q.FieldByName("DESCRICAO").AsVariant(
            BuscaCampo("ZEPRA_VEN.LAYOUT_EXP", "descricao", "id_layout_exp", "", q.FieldByName("ID_LAYOUT_EXP").AsVariant()));
    };
    // B_AdicionaEtiquetaClick ends with Post and applies nothing itself; the cached row is handed
    // over for writing here.
    Q_Modelo_Etiqueta.AfterPost = [](db::TQuery& q) { GravaNaHora(q); };
    DS_Modelo_Etiqueta = Nomeado(new ui::TDataSource(this, &Q_Modelo_Etiqueta), "DS_Modelo_Etiqueta");
    DS_Modelo_Etiqueta->AutoEdit = false;

    // In the form's order: the lines before the fixed due days, the label
    // models after them.
    TsLinhas = Nomeado(new QWidget(paginas), "Linhas");
    // Inserting at the index of tbDiasFixos pushes that page one place right. If it stood at 5,
    // the lines take 5, it moves to 6, and the label models below go to 7. The page must already
    // be in paginas: for a missing one indexOf gives -1, which would append this page and put the
    // next one first.
    paginas->insertTab(paginas->indexOf(tbDiasFixos), TsLinhas, QString::fromUtf8("Preferências por Linha de Produto"));
    // The grid and button members are handed over to be filled, so this call must come before the
    // connections further down.
    PopupMenu11 = GradeComAcoes(TsLinhas, DBGrid_Linha, "DBGrid_Linha", DS_Cliente_Linha,
                                {{"CODIGO_LINHA", "Linha", 60},
                                 {"DESCRICAO", "Descrição", 220},
                                 {"LIMITE_DATA_PRODUCAO", "Dias Máximo Produção Aceito", 160},
                                 {"SIF_BLOQUEADO", "SIFs não permitidos", 200}},
                                "pnlLinhas", "PopupMenu11",
                                {{&B_Adiciona_linha, "B_Adiciona_linha", "", "Adiciona", "Adiciona11", "Adiciona",
                                  QKeySequence(Qt::Key_Insert)},
                                 {&b_modifica_linha, "b_modifica_linha", "", "Modifica", "Modifica11", "Modifica",
                                  QKeySequence()},
                                 {&B_Exclui_Linha, "B_Exclui_Linha", "", "Exclui", "Exclui11", "Exclui",
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    TabSheet2 = Nomeado(new QWidget(paginas), "TabSheet2");
    // The index is asked for again because the insertion above has shifted it.
    paginas->insertTab(paginas->indexOf(tbDiasFixos) + 1, TabSheet2, "Modelo Etiqueta");
    PopupMenu12 = GradeComAcoes(TabSheet2, DBGrid_Etiqueta, "DBGrid_Etiqueta", DS_Modelo_Etiqueta,
                                {{"ID_LAYOUT_EXP", "Modelo", 70}, {"DESCRICAO", "Etiqueta", 300}}, "pnlEtiqueta",
                                "PopupMenu12",
                                {{&B_AdicionaEtiqueta, "B_AdicionaEtiqueta", "", "Adiciona", "Adiciona12", "Adiciona",
                                  QKeySequence(Qt::Key_Insert)},
                                 {&B_ExcluiEtiqueta, "B_ExcluiEtiqueta", "", "Exclui", "Exclui12", "Exclui",
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    // Title clicks have no effect on this grid, which therefore stays in ID_CLIENTE_ETIQUETA
    // order. The grid has to exist by now, so the line follows GradeComAcoes.
    DBGrid_Etiqueta->OnTitleClick = nullptr;
    ui::Connect(B_Adiciona_linha, &QToolButton::clicked, this, [this] { B_Adiciona_linhaClick(B_Adiciona_linha); });
    ui::Connect(b_modifica_linha, &QToolButton::clicked, this, [this] { b_modifica_linhaClick(b_modifica_linha); });
    ui::Connect(B_Exclui_Linha, &QToolButton::clicked, this, [this] { B_Exclui_LinhaClick(B_Exclui_Linha); });
    // click() does nothing on a disabled button, so double-clicking respects the same permission
    // as the button.
    ui::Connect(DBGrid_Linha, &QAbstractItemView::doubleClicked, this, [this] { b_modifica_linha->click(); });
    ui::Connect(B_AdicionaEtiqueta, &QToolButton::clicked, this,
                [this] { B_AdicionaEtiquetaClick(B_AdicionaEtiqueta); });
    ui::Connect(B_ExcluiEtiqueta, &QToolButton::clicked, this, [this] { B_ExcluiEtiquetaClick(B_ExcluiEtiqueta); });
}

// Both lists are opened together, so that checking one query's parameter is enough to know which
// customer both of them show.
void TF_Entidade2_Cliente::AbreLinhas()
{
    AbrePorCliente(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), {&Q_Cliente_Linha, &Q_Modelo_Etiqueta});
}

// Tells whether there is a stored customer row for the lists to refer to. GravaCliente's own
// result is not used: an existing customer gives true even if its changes were not stored, while
// one still in dsInsert gives false. Exceptions other than EAbort pass on to the caller.
bool TF_Entidade2_Cliente::GravaClienteParaPreferencia()
{
    if (Editando()) {
        // These lists go on whatever the store gave ...
        try {
            GravaCliente();
        } catch (const rtl::EAbort&) {
        }
        // ... but a new customer not stored has no row for them to refer to.
        if (qryCliente.State() == db::dsInsert) return false;
    }
    return true;
}

// Shared by adding (novo true) and modifying. The customer is stored first, the list is brought to
// that customer, and only then is it checked for a row to modify, as reopening can change the
// answer.
void TF_Entidade2_Cliente::EditaLinha(bool novo)
{
    if (!GravaClienteParaPreferencia()) return;
    db::TQuery& q = Q_Cliente_Linha;
    // A customer stored just now has its code only from here on.
    if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat()) AbreLinhas();
    if (!novo && q.IsEmpty()) return;
    std::unique_ptr<TF_Entidade2_ClienteLinha> d(ui::CreateForm<TF_Entidade2_ClienteLinha>(*this));
    // What the dialog's call raises ends here, unseen.
    try {
        if (novo) d->NovoRegistro(q);
        else d->AlteraRegistro(q);
    } catch (...) {
    }
    // The dialog was given q to work on, so it is destroyed before q is closed.
    d.reset();
    // CODIGO_LINHA, DESCRICAO and SIF_BLOQUEADO come from the database, so the list is read again
    // after the dialog, whatever its outcome. The parameter is unchanged, so the same customer is
    // shown.
    q.Close();
    q.Open();
}

void TF_Entidade2_Cliente::B_Adiciona_linhaClick(QObject*)
{
    if (B_Adiciona_linha->isEnabled()) EditaLinha(true);
}

void TF_Entidade2_Cliente::b_modifica_linhaClick(QObject*)
{
    if (b_modifica_linha->isEnabled()) EditaLinha(false);
}

void TF_Entidade2_Cliente::B_Exclui_LinhaClick(QObject*)
{
    if (B_Exclui_Linha->isEnabled()) ExcluiNaHora(Q_Cliente_Linha, "Deseja excluir registro?");
}

// Turns the line's code into SEQUENCIAL_LINHA, the column that is actually written; CODIGO_LINHA
// belongs to the joined table. When the lookup gives null, SEQUENCIAL_LINHA keeps the value it
// had.
void TF_Entidade2_Cliente::Q_Cliente_LinhaBeforePost(db::TQuery& q)
{
    const rtl::Variant linha =
        BuscaCampo("ZEPRA_VEN.LINHA", "SEQUENCIAL_LINHA", "CODIGO_LINHA", "", q.FieldByName("CODIGO_LINHA").AsVariant());
    if (!linha.IsNull()) q.FieldByName("SEQUENCIAL_LINHA").AsVariant(linha);
}

void TF_Entidade2_Cliente::B_AdicionaEtiquetaClick(QObject*)
{
    if (!B_AdicionaEtiqueta->isEnabled()) return;
    // Only a customer not yet stored has to be saved here; one being edited already has a row to
    // refer to. After the save the customer is put back into edit mode, so that the user can go on
    // with the form.
    if (qryCliente.State() == db::dsInsert) {
        if (!GravaCliente()) return;
        if (!Editando()) qryCliente.Edit();
    }
    // Read after the store above, so that it is the code of the stored customer.
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    db::TQuery& q = Q_Modelo_Etiqueta;
    if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != codigo) AbreLinhas();
    if (DBGrid_Etiqueta->isEnabled() && DBGrid_Etiqueta->isVisible()) DBGrid_Etiqueta->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    // The search form is shared, so the previous search's query is closed and its text cleared
    // before the new one is built.
    p.Query->Close();
    p.Query->SQL.Clear();
    p.Query->SQL.Add("SELECT /*PRG#4370*/ DISTINCT L.ID_LAYOUT_EXP \"Código\", L.DESCRICAO \"Descrição\"");
    p.Query->SQL.Add("  FROM ZEPRA_VEN.LAYOUT_EXP L");
    p.Query->SQL.Add(" WHERE L.DESCRICAO LIKE :wordsearch AND L.DESTINO = 'ET' AND L.ATIVO = 1");
    // Models the customer already has are left out of the choice, which keeps the same model from
    // being added twice.
    p.Query->SQL.Add("   AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_ETIQUETA CE");
    p.Query->SQL.Add("                    WHERE CE.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP AND CE.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    p.Query->ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
    // Column 1 is the \"Código\" column, the value that goes into ID_LAYOUT_EXP below.
    p.ResultField = 1;
    p.WordSearch = true;
    const rtl::Variant escolhido = p.Open();
    // A null result means nothing was chosen; leaving before Insert keeps an empty row out of the
    // list.
    if (escolhido.IsNull()) return;
    // Insert fills customer and key through AfterInsert, Post then looks up the description in
    // BeforePost and writes the row in AfterPost. The model has to be set between the two, since
    // BeforePost searches by it.
    q.Insert();
    q.FieldByName("ID_LAYOUT_EXP").AsVariant(escolhido);
    q.Post();
}

void TF_Entidade2_Cliente::B_ExcluiEtiquetaClick(QObject*)
{
    if (B_ExcluiEtiqueta->isEnabled()) ExcluiNaHora(Q_Modelo_Etiqueta, "Deseja excluir registro?");
}
