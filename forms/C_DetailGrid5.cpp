/*
 * Edit screen over a query that the calling screen owns: the opening methods delegate to the
 * edicao helpers, which work on this form's MainTable and rights flags. Saves and deletes both go
 * through AplicaNaTransacao, given the step to run, the OnCommit hook and what to do on failure.
 * The buttons first complete the focused control's edit, then save, then insert again or close.
 * Closing runs FormClose, which asks about whatever is still unsaved. MainTable must be set before
 * Novo, Grava, Altera or Cancela is called, since they use it unchecked.
 */
#include "forms/C_DetailGrid5.h"

#include <QEvent>

#include <string>
#include <vector>

#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/C_Global_Form5.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Database.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"

namespace {

// The questions, in Portuguese; the translator gives the active language's.
const char* const IDS_0 = "Deseja excluir registro?";
const char* const IDS_1 = "Dados alterados. Deseja gravar o registro?";

} // namespace

TF_DetailGrid5::TF_DetailGrid5(QWidget* parent) : ui::TForm(parent)
{
    edicao::MontaEdicao(*this,
                        {.nome = "F_DetailGrid5",
                         .contexto = "TF_DetailGrid5",
                         .larguraBotao = 65,
                         .dicaNovo = "Gravar e inserir um registro",
                         .dicaGrava = "Gravar e fechar a tela",
                         .dicaSair = "Fechar a janela",
                         .atalhoModifica = QKeySequence(Qt::Key_Return),
                         .traduzBotoes = true},
                        siLang_F_DetailGrid5);
    setSizeGripEnabled(false); // a single border
}

TF_DetailGrid5::~TF_DetailGrid5() = default;

// The base class handles the event first and its result is returned unchanged; activating the
// window only adds the FormActivate call.
bool TF_DetailGrid5::event(QEvent* e)
{
    const bool r = ui::TForm::event(e);
    if (e->type() == QEvent::WindowActivate) ui::Guard(this, [this] { FormActivate(this); });
    return r;
}

void TF_DetailGrid5::NovoRegistro(db::TQuery& MTable) { edicao::NovoRegistro(*this, MTable); }

void TF_DetailGrid5::AlteraRegistro(db::TQuery& MTable) { edicao::AlteraRegistro(*this, MTable); }

void TF_DetailGrid5::ExcluiRegistro(db::TQuery& MTable, bool Pergunta, int Retorno)
{
    if (Pergunta)
        Retorno = ui::MessageDlg(siLang_F_DetailGrid5->Text(IDS_0).toStdString(), ui::mtConfirmation,
                                 {ui::mbYes, ui::mbNo});
    // Any other answer leaves before MainTable is assigned, so the form keeps the query it had.
    // For example, Pergunta false with Retorno 6 deletes without asking, and with Retorno 7
    // nothing happens.
    if (Retorno != ui::mrYes) return;
    MainTable = &MTable;
    // A failed save reopens the row for correction, but a failed delete has nothing to correct, so
    // its failure step cancels the query's cached updates instead.
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Delete(); }, OnCommit, 1, [this] { Cancela(); });
}

void TF_DetailGrid5::ConsultaRegistro(db::TQuery& MTable)
{
    // Each command gets back its own state, whatever a descendant had set.
    edicao::ConsultaRegistro(*this, MTable, edicao::TAposConsulta::ComoEstavam);
}

void TF_DetailGrid5::CliqueTitulo(ui::TColumn& Column)
{
    // A title click does nothing when the column has no grid, or the grid has no data source or
    // query.
    if (!Column.Grid || !Column.Grid->DataSource() || !Column.Grid->DataSource()->DataSet()) return;
    db::TQuery& q = *Column.Grid->DataSource()->DataSet();
    const std::string citado = CampoCitado(Column.FieldName);
    TAmpulheta ampulheta;
    std::vector<std::string> linhas = q.SQL.Lines();
    // The last marker line counts; one on the very first line does not.
    const int marca = UltimaLinhaCom(linhas, kClausulaOrderBy);
    if (marca > 0) linhas.resize(std::size_t(marca));
    else linhas.push_back(kClausulaWhere);
    linhas.push_back(kClausulaOrderBy);
    linhas.push_back("ORDER BY " + citado);
    q.SQL.SetText(db::JoinLines(linhas));
    q.Open();
}

void TF_DetailGrid5::Novo() { MainTable->Insert(); }

void TF_DetailGrid5::Grava()
{
    ui::PostTypedRows(this);
    // Required fields are checked ahead of the transaction, and only while the row is being
    // edited.
    if (edicao::Editando(*MainTable)) edicao::VerificaObrigatorios(*this, CamposObrigatorios);
    // On failure the row goes back to edit so the user can correct it; the
    // cache keeps its changes and the next save applies them again.
    edicao::AplicaNaTransacao(*MainTable, [this] { MainTable->Post(); }, OnCommit, 0, [this] { Altera(); });
}

void TF_DetailGrid5::Altera() { MainTable->Edit(); }

void TF_DetailGrid5::Cancela() { MainTable->CancelUpdates(); }

// Completes the pending edit by taking the focus away from the active control, runs a TDBEdit's
// exit handler by hand, then gives the focus back. An exception reaches the caller, so a save that
// follows this call is skipped.
void TF_DetailGrid5::ExecutaOnExit()
{
    QWidget* ativo = ActiveControl();
    auto* edit = qobject_cast<ui::TDBEdit*>(ativo);
    std::function<void(QObject*)> saida;
    if (edit) {
        saida = edit->OnExit;
        // The handler is parked so that the loss of focus does not run it as well as the explicit
        // call below.
        edit->OnExit = nullptr;
    }
    // Whatever control has the focus completes its pending edit here.
    try {
        SetActiveControl(nullptr);
        if (saida) saida(edit);
    } catch (...) {
        // Without this the edit would stay without its exit handler after an error.
        if (edit) edit->OnExit = saida;
        throw;
    }
    if (edit) edit->OnExit = saida;
    // A control that is gone, disabled, hidden or outside the tab order does not get the focus
    // back.
    if (ativo && ativo->isEnabled() && ativo->isVisible() && (ativo->focusPolicy() & Qt::TabFocus))
        ativo->setFocus();
}

void TF_DetailGrid5::FormCreate(QObject*)
{
    edicao::FormCreate(*this);
    FirstTabField = ActiveControl();
}

void TF_DetailGrid5::FormShow(QObject*)
{
    if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->isVisible()) FirstTabField->setFocus();
}

void TF_DetailGrid5::FormActivate(QObject*) { edicao::FormActivate(*this); }

void TF_DetailGrid5::FormClose(QObject*, ui::TCloseAction& Action)
{
    // Without a query or without the change right there is nothing to save, so the form closes
    // unasked.
    if (!MainTable || NO_Update) return;
    // The text still in the focused edit counts as a change.
    if (edicao::Editando(*MainTable)) ExecutaOnExit();
    if (!MainTable->CachedUpdates) return;
    // Three places can hold unsaved work: updates cached but not applied, the current row, and a
    // line typed in a grid. ExecutaOnExit has run before this test, so text from the focused edit
    // is already counted.
    if (!MainTable->UpdatesPending() && !RegistroAlterado(MainTable) && !ui::RowsTyped(this)) return;
    edicao::PerguntaAoFechar(*this, siLang_F_DetailGrid5->Text(IDS_1).toStdString(), Action);
}

void TF_DetailGrid5::FormKeyPress(QObject*, char16_t& Key) { TrataEnter(*this, Key, TRegraEnter::B); }

void TF_DetailGrid5::B_NovoClick(QObject*)
{
    // The order matters: an exception in either of the first two steps skips the insert, so the
    // user stays on the row that was not saved.
    ExecutaOnExit();
    Grava();
    Novo();
    if (OnShow) OnShow(this);
}

void TF_DetailGrid5::B_GravaClick(QObject*)
{
    // Close comes last because it triggers FormClose, which would ask about changes that Grava has
    // not yet saved.
    ExecutaOnExit();
    Grava();
    Close();
}

void TF_DetailGrid5::B_SairClick(QObject*) { Close(); }
