/*
 * Supplies the shared working parts of record-editing windows: it builds their frame, bar, menus
 * and translator, checks that required fields are filled, saves within a transaction and makes a
 * form read-only for a while. The builders fill one TComponentesEdicao, which the translator's
 * handler and ConsultaSemGravar read later, so the controls they use must exist by then.
 * ParqueiaEstados and DevolveEstados are a pair working on the same list, count and show handler.
 * A failed check or save leaves by exception, so the code after the call runs only on success.
 */
#include "forms/EdicaoRegistro.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "frame/U_Datamodule_Library.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace edicao {

namespace {

constexpr const char* kPontoGravacao = "quarion_gravacao";

// The kinds of controls the read-only view parks, by exact class.
const char* ClasseParqueada(QObject* o)
{
    // B_Sair and Sair1 are left out so that they stay usable, and a QAction with a submenu so that
    // the submenu still opens. The returned strings are the ones DevolveEstados compares.
    const char* classe = o->metaObject()->className();
    if (std::strcmp(classe, "ui::TSpeedButton") == 0 && o->objectName() != "B_Sair") return "TSpeedButton";
    if (std::strcmp(classe, "QAction") == 0 && o->objectName() != "Sair1" && !static_cast<QAction*>(o)->menu())
        return "TMenuItem";
    if (std::strcmp(classe, "ui::TDBGrid") == 0) return "TDBGrid";
    return nullptr;
}

} // namespace

bool Editando(const db::TQuery& q) { return q.State() == db::dsEdit || q.State() == db::dsInsert; }

// A control without a field counts as filled, so it does not hold up a save; null and text of
// blanks only count as empty.
bool CampoVazio(const ui::TDBControl& controle)
{
    const db::TField* campo = controle.Field();
    return campo && (campo->IsNull() || rtl::Trim(campo->AsString()).empty());
}

void AvisaCampoVazio(const TCampoObrigatorio& campo)
{
    ui::MessageDlg(campo.mensagem, campo.icone, {ui::mbOK});
    auto* w = dynamic_cast<QWidget*>(campo.controle);
    if (w && w->isEnabled() && w->isVisible()) w->setFocus();
}

void VerificaObrigatorios(QWidget& form, const std::vector<TCampoObrigatorio>& campos)
{
    // A save from a speed button leaves the focus where it was: the text
    // being typed has not reached its field yet.
    ui::UpdateActiveRecord(form.focusWidget());
    // The list's order decides which message comes first. Abort ends the save at the first empty
    // field, so the user gets one message per attempt.
    for (const TCampoObrigatorio& campo : campos) {
        if (!CampoVazio(*campo.controle)) continue;
        AvisaCampoVazio(campo);
        rtl::Abort();
    }
}

void ParqueiaEstados(QWidget& form, TSavedObjects& salvos, int& quantos, TShowHandler& onShow)
{
    // Controls still parked by an earlier view keep the states they had
    // before it: parking them again would park their disabled states.
    salvos.resize(std::size_t(std::max(quantos, 1)));
    // Slot 0 holds the form's show handler and no control, so controls start at 1 and quantos is
    // one more than their number. If a second view finds onShow already null, the handler kept by
    // the first one stays.
    if (onShow) salvos[0].OnShow = onShow;
    onShow = nullptr;
    for (QObject* o : form.findChildren<QObject*>()) {
        const char* classe = ClasseParqueada(o);
        if (!classe) continue;
        bool parqueado = false;
        for (std::size_t i = 1; i < salvos.size() && !parqueado; ++i)
            parqueado = salvos[i].SavedObject == o;
        TSavedObject s;
        s.SavedObject = o;
        s.SavedClass = classe;
        if (std::strcmp(classe, "TSpeedButton") == 0) {
            s.Enabled = static_cast<QWidget*>(o)->isEnabled();
            static_cast<QWidget*>(o)->setEnabled(false);
        } else if (std::strcmp(classe, "TMenuItem") == 0) {
            s.Enabled = static_cast<QAction*>(o)->isEnabled();
            static_cast<QAction*>(o)->setEnabled(false);
        } else {
            s.ReadOnly = static_cast<ui::TDBGrid*>(o)->ReadOnly;
            static_cast<ui::TDBGrid*>(o)->ReadOnly = true;
        }
        if (!parqueado) salvos.push_back(s);
    }
    quantos = int(salvos.size());
}

void DevolveEstados(TSavedObjects& salvos, int& quantos, TShowHandler& onShow)
{
    for (int i = 0; i < quantos && i < int(salvos.size()); ++i) {
        const TSavedObject& s = salvos[std::size_t(i)];
        // Slot 0 gives the handler back only if one was kept, so an empty slot does not wipe a
        // handler set in the meantime.
        if (i == 0) {
            if (s.OnShow) onShow = s.OnShow;
            continue;
        }
        if (!s.SavedObject) continue;
        if (s.SavedClass == "TSpeedButton") static_cast<QWidget*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == "TMenuItem") static_cast<QAction*>(s.SavedObject.data())->setEnabled(s.Enabled);
        else if (s.SavedClass == "TDBGrid") static_cast<ui::TDBGrid*>(s.SavedObject.data())->ReadOnly = s.ReadOnly;
    }
    salvos.clear();
    quantos = 0;
}

// muda edits the query, ApplyUpdates sends the pending changes, onCommit may add work of its own,
// and then comes the commit. A failure in any of these first undoes the database part, then runs
// naFalha, and goes on to the caller. Starting the transaction or savepoint lies outside the try,
// so a failure there does not reach naFalha.
void AplicaNaTransacao(db::TQuery& q, const std::function<void()>& muda, const std::function<void(int)>& onCommit,
                       int tipo, const std::function<void()>& naFalha)
{
    db::TDatabase& banco = q.Database();
    // Inside a transaction the caller holds (a role form's), a failure
    // undoes only this save: what the caller wrote before stays.
    const bool propria = !banco.InTransaction();
    if (propria) banco.StartTransaction();
    else banco.Savepoint(kPontoGravacao);
    try {
        muda();
        q.ApplyUpdates();
        if (onCommit) onCommit(tipo);
        // Also a transaction the caller had open ends here.
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        // onCommit may have ended the transaction itself; then there is nothing left here to undo.
        if (banco.InTransaction()) {
            if (propria) {
                banco.Rollback();
            } else {
                banco.RollbackToSavepoint(kPontoGravacao);
                // Rolling back to a savepoint leaves it defined, so it is released as well.
                banco.ReleaseSavepoint(kPontoGravacao);
            }
        }
        naFalha();
        throw;
    }
    // Comes after the commit on purpose: done earlier, a later failure would find the query's
    // pending changes already given up.
    q.CommitUpdates();
}

void IniciaJanela(ui::TForm& form, const TAparencia& a)
{
    form.setObjectName(a.nome);
    form.setWindowTitle(a.nome);
    form.setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    form.KeyPreview = true;
}

TBarraFerramentas CriaBarra(ui::TForm& form, TComponentesEdicao& c)
{
    TBarraFerramentas b = CriaBarraFerramentas(form);
    c.Panel_ToolBar = b.Panel_ToolBar;
    c.Panel_TopToolBar = b.Panel_TopToolBar;
    c.ToolBar1 = b.ToolBar1;
    c.Bevel_Panel = b.Bevel_Panel;
    c.Cliente = b.Cliente;
    return b;
}

ui::TPanel* Separador(TBarraFerramentas& b, const char* nome, int largura)
{
    b.Separador(nome, largura);
    return b.ToolBar1->findChild<ui::TPanel*>(nome);
}

// ClasseParqueada recognises Sair1 by its object name, so that name must not change. PopupMenu1 is
// attached to the form here; PopupMenu2 is only built and left for the caller to attach.
void CriaMenus(QWidget& form, TComponentesEdicao& c, const QKeySequence& atalhoModifica)
{
    auto item = [](QMenu* menu, const char* nome, const char* caption, const QKeySequence& atalho) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(nome);
        a->setShortcut(atalho);
        return a;
    };
    c.PopupMenu1 = new QMenu(&form);
    c.PopupMenu1->setObjectName("PopupMenu1");
    c.Novo1 = item(c.PopupMenu1, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert));
    c.Grava1 = item(c.PopupMenu1, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S));
    c.N1 = c.PopupMenu1->addSeparator();
    c.N1->setObjectName("N1");
    c.Sair1 = item(c.PopupMenu1, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape));
    ui::SetPopupMenu(&form, c.PopupMenu1);

    c.PopupMenu2 = new QMenu(&form);
    c.PopupMenu2->setObjectName("PopupMenu2");
    c.Adiciona1 = item(c.PopupMenu2, "Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    c.Modifica1 = item(c.PopupMenu2, "Modifica1", "&Modifica", atalhoModifica);
    c.Exclui1 = item(c.PopupMenu2, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

i18n::TsiLang* CriaTradutor(ui::TForm& form, TComponentesEdicao& c, const TAparencia& a)
{
    auto* tradutor = new i18n::TsiLang(&form, a.contexto);
    const bool traduzBotoes = a.traduzBotoes;
    // c is held by reference and must live as long as the handler can run; the flag is copied, so
    // a need not. The Portuguese captions double as lookup keys and match those given in
    // CriaMenus.
    tradutor->OnChangeLanguage = [&c, tradutor, traduzBotoes] {
        // Words without a translation keep their Portuguese text.
        const std::pair<QAction*, const char*> itens[] = {
            {c.Novo1, "&Novo"},         {c.Grava1, "&Grava"},       {c.Sair1, "&Sair"},
            {c.Adiciona1, "&Adiciona"}, {c.Modifica1, "&Modifica"}, {c.Exclui1, "&Exclui"},
        };
        for (const auto& [item, fonte] : itens)
            item->setText(tradutor->Text(fonte));
        if (!traduzBotoes) return;
        const std::pair<ui::TSpeedButton*, const char*> botoes[] = {
            {c.B_Novo, "&Novo"}, {c.B_Grava, "&Grava"}, {c.B_Sair, "&Sair"}};
        for (const auto& [botao, fonte] : botoes)
            botao->setText(tradutor->Text(fonte));
    };
    tradutor->SetDispatcher(DataModule_Library ? &DataModule_Library->siLangDispatcher_Main : nullptr);
    return tradutor;
}

// The destructor of devolve puts the states back, also when mostra throws. With Habilitados all
// four controls end enabled, whatever they were; otherwise each gets its earlier state, so a
// B_Grava that was disabled stays so. The states must be read before the four calls that disable
// the controls.
void ConsultaSemGravar(TComponentesEdicao& c, TAposConsulta apos, const std::function<void()>& mostra)
{
    const bool habilita = apos == TAposConsulta::Habilitados;
    struct TDevolve {
        TComponentesEdicao& c;
        bool grava, novo, grava1, novo1;
        ~TDevolve()
        {
            c.B_Grava->setEnabled(grava);
            c.B_Novo->setEnabled(novo);
            c.Grava1->setEnabled(grava1);
            c.Novo1->setEnabled(novo1);
        }
    } devolve{c, habilita || c.B_Grava->isEnabled(), habilita || c.B_Novo->isEnabled(),
              habilita || c.Grava1->isEnabled(), habilita || c.Novo1->isEnabled()};
    c.B_Grava->setEnabled(false);
    c.B_Novo->setEnabled(false);
    c.Grava1->setEnabled(false);
    c.Novo1->setEnabled(false);
    mostra();
}

} // namespace edicao
