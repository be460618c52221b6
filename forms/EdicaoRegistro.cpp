#include "forms/EdicaoRegistro.h"

#include <algorithm>
#include <cstring>

#include "platform/db/Database.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace edicao {

namespace {

// The kinds of controls the read-only view parks, by exact class.
const char* ClasseParqueada(QObject* o)
{
    const char* classe = o->metaObject()->className();
    if (std::strcmp(classe, "ui::TSpeedButton") == 0 && o->objectName() != "B_Sair") return "TSpeedButton";
    if (std::strcmp(classe, "QAction") == 0 && o->objectName() != "Sair1" && !static_cast<QAction*>(o)->menu())
        return "TMenuItem";
    if (std::strcmp(classe, "ui::TDBGrid") == 0) return "TDBGrid";
    return nullptr;
}

} // namespace

bool Editando(const db::TQuery& q) { return q.State() == db::dsEdit || q.State() == db::dsInsert; }

void ParqueiaEstados(QWidget& form, TSavedObjects& salvos, int& quantos, TShowHandler& onShow)
{
    // Controls still parked by an earlier view keep the states they had
    // before it: parking them again would park their disabled states.
    salvos.resize(std::size_t(std::max(quantos, 1)));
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

void AplicaNaTransacao(db::TQuery& q, const std::function<void()>& muda, const std::function<void(int)>& onCommit,
                       int tipo, const std::function<void()>& naFalha)
{
    db::TDatabase& banco = q.Database();
    if (!banco.InTransaction()) banco.StartTransaction();
    try {
        muda();
        q.ApplyUpdates();
        if (onCommit) onCommit(tipo);
        // Also a transaction the caller had open ends here.
        if (banco.InTransaction()) banco.Commit();
    } catch (...) {
        if (banco.InTransaction()) banco.Rollback();
        naFalha();
        throw;
    }
    q.CommitUpdates();
}

TMenusEdicao CriaMenus(QWidget& form, const QKeySequence& atalhoModifica)
{
    TMenusEdicao m{};
    auto item = [](QMenu* menu, const char* nome, const char* caption, const QKeySequence& atalho) {
        QAction* a = menu->addAction(QString::fromUtf8(caption));
        a->setObjectName(nome);
        a->setShortcut(atalho);
        return a;
    };
    m.PopupMenu1 = new QMenu(&form);
    m.PopupMenu1->setObjectName("PopupMenu1");
    m.Novo1 = item(m.PopupMenu1, "Novo1", "&Novo", QKeySequence(Qt::Key_Insert));
    m.Grava1 = item(m.PopupMenu1, "Grava1", "&Grava", QKeySequence(Qt::CTRL | Qt::Key_S));
    m.N1 = m.PopupMenu1->addSeparator();
    m.N1->setObjectName("N1");
    m.Sair1 = item(m.PopupMenu1, "Sair1", "&Sair", QKeySequence(Qt::Key_Escape));
    ui::SetPopupMenu(&form, m.PopupMenu1);

    m.PopupMenu2 = new QMenu(&form);
    m.PopupMenu2->setObjectName("PopupMenu2");
    m.Adiciona1 = item(m.PopupMenu2, "Adiciona1", "&Adiciona", QKeySequence(Qt::Key_Insert));
    m.Modifica1 = item(m.PopupMenu2, "Modifica1", "&Modifica", atalhoModifica);
    m.Exclui1 = item(m.PopupMenu2, "Exclui1", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete));
    return m;
}

} // namespace edicao
