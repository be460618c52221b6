#pragma once
// The builders the registry's forms make their controls and statements
// with: named widgets, bound edits (typed in upper case unless told), edits
// that only show a value, 1/0 check boxes, captions, and the window or face
// colour of an edit that is enabled or not.
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPalette>
#include <QStyledItemDelegate>

class QPlainTextEdit;
namespace ui {
class TDBGrid;
}

#include <functional>
#include <initializer_list>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "forms/CharCase.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Forms.h"
#include "platform/ui/StdCtrls.h"

namespace cadastro {

// A field's text as the forms compare it: trimmed, empty when null.
inline std::string Texto(const db::TField& f) { return f.IsNull() ? std::string() : rtl::Trim(f.AsString()); }

inline void Linhas(db::TStringList& sql, std::initializer_list<const char*> linhas)
{
    sql.Clear();
    for (const char* l : linhas) sql.Add(l);
}

template <class T>
T* Nomeado(T* w, const char* nome)
{
    w->setObjectName(nome);
    return w;
}

inline ui::TDBEdit* Edit(QWidget* pai, const char* nome, ui::TDataSource* ds, const char* campo,
                         bool maiusculas = true)
{
    auto* e = Nomeado(new ui::TDBEdit(pai), nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    if (maiusculas) MaiusculasAoDigitar(*e);
    return e;
}

// An edit shown only: a code's description, a stamp.
inline ui::TDBEdit* Texto(QWidget* pai, const char* nome, ui::TDataSource* ds, const char* campo)
{
    auto* e = Nomeado(new ui::TDBText(pai), nome);
    e->SetDataSource(ds);
    e->SetDataField(campo);
    return e;
}

inline ui::TDBCheckBox* Caixa(QWidget* pai, const char* nome, const char* caption, ui::TDataSource* ds,
                              const char* campo)
{
    auto* c = Nomeado(new ui::TDBCheckBox(pai), nome);
    c->setText(QString::fromUtf8(caption));
    c->ValueChecked = "1";
    c->ValueUnchecked = "0";
    c->SetDataSource(ds);
    c->SetDataField(campo);
    return c;
}

inline QLabel* Rotulo(QWidget* pai, const char* texto, const char* nome = nullptr)
{
    auto* l = new QLabel(QString::fromUtf8(texto), pai);
    if (nome) l->setObjectName(nome);
    return l;
}

// A bound radio group: each item's caption and the value it stores.
inline ui::TDBRadioGroup* Radio(QWidget* pai, const char* nome, const char* titulo, ui::TDataSource* ds,
                                const char* campo, std::initializer_list<std::pair<const char*, const char*>> itens)
{
    auto* r = Nomeado(new ui::TDBRadioGroup(pai), nome);
    r->setTitle(QString::fromUtf8(titulo));
    std::vector<std::string> textos;
    for (const auto& [texto, valor] : itens) {
        textos.push_back(texto);
        r->Values.push_back(valor);
    }
    r->SetItems(textos);
    r->SetDataSource(ds);
    r->SetDataField(campo);
    return r;
}

inline ui::TSpeedButton* Botao(QWidget* pai, const char* nome, const char* caption = "...")
{
    return Nomeado(new ui::TSpeedButton(QString::fromUtf8(caption), pai), nome);
}

// A code field's lookup: the lookup dialog's rows (word search on), the
// chosen column written into the field (the row put into edit first), then
// the field's leave rule. A cancelled dialog changes nothing. parametros
// binds the statement's own parameters.
void Pesquisa(ui::TDataSource* ds, ui::TDBEdit* campo, const std::string& sql, int coluna, const std::string& titulo,
              const std::function<void()>& saida, bool palavra = true,
              const std::function<void(db::TQuery&)>& parametros = nullptr);

// The statement's parameters of a TF_PesquisaGlobal5 lookup, by name.
using TParametros5 = std::vector<std::pair<std::string, rtl::Variant>>;
// The same through TF_PesquisaGlobal5, on the row of linha: its result
// column, the search's default column and comparison. The focus goes to
// the field first (with soSePuder only when it can take it); parametros
// are read after that.
void Pesquisa5(db::TQuery& linha, ui::TDBEdit* campo, const std::string& sql, int resultado, int coluna,
               int operador, const std::function<void()>& saida,
               const std::function<TParametros5()>& parametros = nullptr, bool soSePuder = false);

// The message (OK only), the focus back on the control when it can take
// it, and a silent abort.
[[noreturn]] void Recusa(const std::string& mensagem, ui::TMsgDlgType tipo, QWidget* foco);

// F3 in a code edit clicks its search button when that is enabled; true
// when the key was one of these.
bool TeclaPesquisa(QObject* alvo, QEvent* evento,
                   std::initializer_list<std::pair<QObject*, ui::TSpeedButton*>> botoes);

// A write refused by the unique constraint restricao shows mensagem, any
// other error outro or, without it, the database's own text (caption
// "Mensagem", warning icon); the write is then abandoned silently.
void AvisaGravacao(const std::string& erro, const char* restricao, const char* mensagem,
                   db::TUpdateAction& UpdateAction, const char* outro = nullptr);

// At most maximo characters in the memo: what is typed beyond them is dropped.
void LimitaMemo(QPlainTextEdit* memo, int maximo);

// White when the control takes input, the button face when not.
inline void Cor(QWidget* w, bool janela)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, janela ? QColor(Qt::white) : w->palette().color(QPalette::Button));
    w->setPalette(p);
}

// A grid's rows drawn as the form says: each cell takes its row's style.
class TEstiloLinhas : public QStyledItemDelegate {
public:
    using TEstilo = std::function<void(int linha, QStyleOptionViewItem& opcao)>;
    TEstiloLinhas(QObject* pai, TEstilo estilo) : QStyledItemDelegate(pai), estilo_(std::move(estilo)) {}

    // Public, so the way a row is drawn can be read.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        estilo_(indice.row(), *opcao);
    }

private:
    TEstilo estilo_;
};

// Null, or blanks only.
inline bool Vazio(const db::TField& f) { return f.IsNull() || rtl::Trim(f.AsString()).empty(); }
// Null, blanks only or zero.
inline bool NuloOuZero(const db::TField& f) { return Vazio(f) || f.AsFloat() == 0; }

// The account number typed (NUMERO_CONTA) as the row's CODIGO_CONTA_CONTABIL,
// none when it is not registered (or empty); false, the key left as it was,
// when the account has sub-accounts and so takes no entries. marca is the
// program's tag after the statement's first keyword.
bool ContaDoUltimoNivel(db::TQuery& linha, const char* marca);

// A dispatch or reception file layout by its id, read once: its
// description (Null when there is no such layout) and why it may not be
// used, 'A' inactive or 'B' not of the kind tipo flags (EXPEDICAO or
// RECEPCAO), 0 when it may. marca is the program's tag after SELECT.
struct TLayoutArquivo {
    rtl::Variant descricao;
    char recusa = 0;
};
TLayoutArquivo LayoutArquivo(double id, const char* tipo, const char* marca);

// Each posted row of a list is written at once, without a commit of its
// own.
void GravaNaHora(db::TQuery& q);
// The question; on Yes the current row goes at once.
void ExcluiNaHora(db::TQuery& q, const char* pergunta = "Deseja excluir o registro ?");

// One action of a list: its button beside the list and its item in the
// list's menu, which clicks the button while that is enabled (no item: a
// button only).
struct TAcaoLista {
    ui::TSpeedButton** botao;
    const char* nome;
    const char* dica;
    const char* texto;
    const char* item;    // the menu item's object name, or null
    const char* caption; // the menu item's caption
    QKeySequence atalho;
};
struct TLista {
    ui::TPanel* botoes; // the buttons' panel, in a column
    QMenu* menu;
    std::vector<QAction*> itens;
};
// The list's buttons in a panel of the page (to put beside the list) and
// its menu; the page's layout is the caller's.
TLista CriaAcoesLista(QWidget* pagina, QWidget* lista, const char* nomePainel, const char* nomeMenu,
                      std::initializer_list<TAcaoLista> acoes);

// A read-only grid of whole rows filling a page, ordered by a title click
// (OrdenaGridPorColuna), with its actions beside it (CriaAcoesLista); each
// column is a field, its title and its width. The grid's menu.
QMenu* GradeComAcoes(QWidget* pagina, ui::TDBGrid*& grade, const char* nome, ui::TDataSource* ds,
                     std::initializer_list<std::tuple<const char*, const char*, int>> colunas, const char* painel,
                     const char* menu, std::initializer_list<TAcaoLista> acoes);

// Insert, update by the old key and delete by the old key of a table
// whose first column is its key; marca is the program's tag after each
// statement's first keyword. A quoted name ("DEFAULT") binds the parameter
// of its plain name.
template <std::size_t N>
void EscritaPorChave(db::TUpdateSQL& u, const char* marca, const char* tabela, const char* const (&colunas)[N])
{
    std::string nomes, valores, sets;
    for (const char* c : colunas) {
        std::string p(c);
        std::erase(p, '"');
        nomes += std::string(nomes.empty() ? "" : ", ") + c;
        valores += (valores.empty() ? ":" : ", :") + p;
        sets += std::string(sets.empty() ? "" : ",\n       ") + c + " = :" + p;
    }
    const std::string chave = std::string(" WHERE ") + colunas[0] + " = :OLD_" + colunas[0];
    const std::string m(marca);
    u.InsertSQL.SetText("INSERT " + m + " INTO " + tabela + "\n  (" + nomes + ")\nVALUES\n  (" + valores + ")");
    u.ModifySQL.SetText("UPDATE " + m + " " + tabela + "\n   SET " + sets + "\n" + chave);
    u.DeleteSQL.SetText("DELETE " + m + " FROM " + tabela + "\n" + chave);
}

} // namespace cadastro
