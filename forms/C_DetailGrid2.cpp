/*
 * Base form for editing a record of a query, with most of the work handed to the shared edicao
 * functions. Novo, Altera, Cancela and Grava act on MainTable, which must point at a query before
 * they run. Saving and deleting both go through AplicaNaTransacao but recover differently: a
 * failed save returns the row to edit, a failed delete cancels the cached changes.
 */
#include "forms/C_DetailGrid2.h"

#include <QEvent>

#include "frame/C_Global_Form5.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

TF_DetailGrid2::TF_DetailGrid2(QWidget* parent) : ui::TForm(parent)
{
    // The toolbar and the questions stay in Portuguese on this base.
    edicao::MontaEdicao(*this,
                        {.nome = "F_DetailGrid2",
                         .contexto = "TF_DetailGrid2",
                         .larguraBotao = 67,
                         .dicaNovo = "Grava e insere um novo registro",
                         .dicaGrava = "Grava e fecha a tela",
                         .dicaSair = "Fechar a tela",
                         .atalhoModifica = QKeySequence(Qt::ALT | Qt::Key_Return),
                         .traduzBotoes = false},
                        siLang_F_DetailGrid2);
}

TF_DetailGrid2::~TF_DetailGrid2() = default;

bool TF_DetailGrid2::event(QEvent* e)
{
    const bool r = ui::TForm::event(e);
    if (e->type() == QEvent::WindowActivate) ui::Guard(this, [this] { FormActivate(this); });
    return r;
}

void TF_DetailGrid2::NovoRegistro(db::TQuery& MTable) { edicao::NovoRegistro(*this, MTable); }

void TF_DetailGrid2::AlteraRegistro(db::TQuery& MTable) { edicao::AlteraRegistro(*this, MTable); }

void TF_DetailGrid2::ExcluiRegistro(db::TQuery& MTable)
{
    // MainTable is switched only after a Yes, so any other answer leaves the form on the query it
    // had.
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    MainTable = &MTable;
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Delete(); }, OnCommit, 1, [this] { Cancela(); });
}

void TF_DetailGrid2::ConsultaRegistro(db::TQuery& MTable)
{
    edicao::ConsultaRegistro(*this, MTable, edicao::TAposConsulta::Habilitados);
}

void TF_DetailGrid2::Novo() { MainTable->Insert(); }

void TF_DetailGrid2::Grava()
{
    // The exit handler may still change the row and grid rows may be typed but not posted, so both
    // are settled before the required fields are checked and the row is posted.
    ExecutaOnExit();
    ui::PostTypedRows(this);
    if (edicao::Editando(*MainTable)) edicao::VerificaObrigatorios(*this, CamposObrigatorios);
    // On failure the row goes back to edit so the user can correct it; the
    // cache keeps its changes and the next save applies them again.
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Post(); }, OnCommit, 0, [this] { Altera(); });
}

void TF_DetailGrid2::Altera() { MainTable->Edit(); }

void TF_DetailGrid2::Cancela() { MainTable->CancelUpdates(); }

void TF_DetailGrid2::ExecutaOnExit()
{
    auto* edit = qobject_cast<ui::TDBEdit*>(ActiveControl());
    if (!edit) return;
    const std::function<void(QObject*)> saida = edit->OnExit;
    // The handler is detached while the focus moves away, so it runs once, by the direct call
    // below, and not again through the focus change. Both the normal path and the catch put it
    // back, or the edit would lose it for good.
    edit->OnExit = nullptr;
    try {
        SetActiveControl(nullptr);
        if (saida) saida(edit);
    } catch (...) {
        edit->OnExit = saida;
        throw;
    }
    edit->OnExit = saida;
    // The handler may have disabled or hidden the edit, so the focus returns only if it can still
    // take it.
    if (edit->isEnabled() && edit->isVisible() && (edit->focusPolicy() & Qt::TabFocus)) edit->setFocus();
}

void TF_DetailGrid2::FormCreate(QObject*) { edicao::FormCreate(*this); }

void TF_DetailGrid2::FormShow(QObject*)
{
    // Failing to place the first focus must not keep the form from showing, so errors end here.
    try {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()) FirstTabField->setFocus();
    } catch (...) {
    }
}

void TF_DetailGrid2::FormActivate(QObject*) { edicao::FormActivate(*this); }

void TF_DetailGrid2::FormClose(QObject*, ui::TCloseAction& Action)
{
    if (!MainTable || NO_Update || !MainTable->CachedUpdates) return;
    // A change can sit in the update cache, in the current row or in typed grid rows; the question
    // is skipped only when all three are clear.
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable) && !ui::RowsTyped(this)) return;
    edicao::PerguntaAoFechar(*this, "Dados alterados. Deseja gravar o registro?", Action);
}

void TF_DetailGrid2::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::B); }

void TF_DetailGrid2::B_NovoClick(QObject*)
{
    // If Grava throws, no new row is inserted and the current one stays on screen.
    Grava();
    Novo();
    // The form is already visible, so OnShow is called by hand to prepare it for the new row.
    if (OnShow) OnShow(this);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(QObject*) { Close(); }
