/*
 * Lookups, refusals, list actions and small database checks shared by the registry's forms, as
 * free functions that keep no state of their own. A lookup opens a shared search dialog, writes
 * the chosen value into the row and then runs the caller's leave rule, so a code picked there is
 * treated like a typed one. F3 and the menu items act by clicking a button, so disabling that
 * button also stops the key and the item. The lookups put the row into edit themselves;
 * ContaDoUltimoNivel expects its caller to have done so.
 */
#include "registry/ControlesCadastro.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVBoxLayout>

#include <algorithm>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Variant.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Forms.h"

namespace cadastro {

void Pesquisa(ui::TDataSource* ds, ui::TDBEdit* campo, const std::string& sql, int coluna, const std::string& titulo,
              const std::function<void()>& saida, bool palavra, const std::function<void(db::TQuery&)>& parametros)
{
    campo->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    // The dialog is one shared instance, so its caption is kept and put back before the cancelled
    // return; otherwise the next search without a title would show this one's.
    const QString tituloAntes = p.windowTitle();
    if (!titulo.empty()) p.setWindowTitle(QString::fromStdString(titulo));
    p.Query->Close();
    p.Query->SQL.Clear();
    p.Query->SQL.Add(sql);
    if (parametros) parametros(*p.Query);
    p.ResultField = coluna;
    p.WordSearch = palavra;
    const rtl::Variant escolhido = p.Open();
    p.setWindowTitle(tituloAntes);
    // Null means nothing was chosen. Returning before Edit leaves a browsed row in browse state.
    if (escolhido.IsNull()) return;
    db::TQuery& q = *ds->DataSet();
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) ds->Edit();
    q.FieldByName(campo->DataField()).AsVariant(escolhido);
    // Writing the field from code does not leave the edit, so its leave rule is called by hand.
    if (saida) saida();
}

// The value goes to linha, not to the edit's own data source; campo gives only the focus and the
// column name.
void Pesquisa5(db::TQuery& linha, ui::TDBEdit* campo, const std::string& sql, int resultado, int coluna,
               int operador, const std::function<void()>& saida, const std::function<TParametros5()>& parametros,
               bool soSePuder)
{
    if (!soSePuder || (campo->isEnabled() && campo->isVisible())) campo->setFocus();
    const rtl::Variant escolhido = F_PesquisaGlobal5->Open(sql, resultado, coluna, operador, pgWordSearch, "",
                                                           parametros ? parametros() : TParametros5{});
    if (escolhido.IsNull()) return;
    if (linha.State() != db::dsEdit && linha.State() != db::dsInsert) linha.Edit();
    linha.FieldByName(campo->DataField()).AsVariant(escolhido);
    if (saida) saida();
}

void Recusa(const std::string& mensagem, ui::TMsgDlgType tipo, QWidget* foco)
{
    ui::MessageDlg(mensagem, tipo, {ui::mbOK});
    if (foco && foco->isEnabled() && foco->isVisible()) foco->setFocus();
    rtl::Abort();
}

// ApplyUpdates sends the cached changes and CommitUpdates then empties the cache, so the same rows
// are not sent twice. If the first throws, the second is not reached and the changes stay pending.
void GravaNaHora(db::TQuery& q)
{
    q.ApplyUpdates();
    q.CommitUpdates();
}

void ExcluiNaHora(db::TQuery& q, const char* pergunta)
{
    if (ui::MessageDlg(pergunta, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    // Tested after the question, so Yes on a closed or empty list does nothing.
    if (!q.Active() || q.IsEmpty()) return;
    q.Delete();
    GravaNaHora(q);
}

bool TeclaPesquisa(QObject* alvo, QEvent* evento,
                   std::initializer_list<std::pair<QObject*, ui::TSpeedButton*>> botoes)
{
    if (evento->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(evento)->key() != Qt::Key_F3) return false;
    for (const auto& [campo, botao] : botoes)
        if (campo == alvo) {
            // A disabled button still uses up the key, so F3 goes no further in this edit.
            if (botao->isEnabled()) botao->click();
            return true;
        }
    return false;
}

void AvisaGravacao(const std::string& erro, const char* restricao, const char* mensagem,
                   db::TUpdateAction& UpdateAction, const char* outro)
{
    // The constraint is found by its name anywhere in the error text, so restricao must be
    // spelled, case included, as the database reports it.
    const std::string texto = erro.find(restricao) != std::string::npos ? std::string(mensagem)
                              : outro                                  ? std::string(outro)
                                                                       : erro;
    ui::MessageBox(texto, "Mensagem", ui::MB_OK | ui::MB_ICONWARNING);
    UpdateAction = db::uaAbort;
}

TLista CriaAcoesLista(QWidget* pagina, QWidget* lista, const char* nomePainel, const char* nomeMenu,
                      std::initializer_list<TAcaoLista> acoes)
{
    TLista l;
    l.botoes = Nomeado(new ui::TPanel(pagina), nomePainel);
    auto* coluna = new QVBoxLayout(l.botoes);
    coluna->setContentsMargins(0, 0, 0, 0);
    for (const TAcaoLista& a : acoes) {
        auto* b = Nomeado(new ui::TSpeedButton(QString::fromUtf8(a.texto), l.botoes), a.nome);
        b->setToolTip(QString::fromUtf8(a.dica));
        coluna->addWidget(b);
        *a.botao = b;
    }
    coluna->addStretch(1);
    l.menu = Nomeado(new QMenu(lista), nomeMenu);
    for (const TAcaoLista& a : acoes) {
        if (!a.item) continue;
        QAction* item = l.menu->addAction(QString::fromUtf8(a.caption));
        item->setObjectName(a.item);
        item->setShortcut(a.atalho);
        // The button's pointer is copied for the handler, because the list holding a is gone by
        // the time the item is triggered. The first loop has already filled it in.
        ui::TSpeedButton* alvo = *a.botao;
        ui::Connect(item, &QAction::triggered, l.menu, [alvo] {
            if (alvo->isEnabled()) alvo->click();
        });
        // Actions without an item are not counted here: with three actions, the second having
        // none, itens[1] belongs to the third.
        l.itens.push_back(item);
    }
    ui::SetPopupMenu(lista, l.menu);
    return l;
}

QMenu* GradeComAcoes(QWidget* pagina, ui::TDBGrid*& g, const char* nome, ui::TDataSource* ds,
                     std::initializer_list<std::tuple<const char*, const char*, int>> colunas, const char* painel,
                     const char* menu, std::initializer_list<TAcaoLista> acoes)
{
    auto* l = new QHBoxLayout(pagina);
    g = Nomeado(new ui::TDBGrid(pagina), nome);
    g->ReadOnly = true;
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->SetDataSource(ds);
    for (const auto& [campo, titulo, largura] : colunas) g->AddColumn(campo, titulo, largura);
    // The handler captures this copy rather than g, which refers to the caller's variable.
    ui::TDBGrid* grid = g;
    g->OnTitleClick = [grid](ui::TColumn& c) { OrdenaGridPorColuna(*grid, c); };
    l->addWidget(g, 1);
    const TLista lista = CriaAcoesLista(pagina, g, painel, menu, acoes);
    l->addWidget(lista.botoes);
    return lista.menu;
}

bool ContaDoUltimoNivel(db::TQuery& t, const char* marca)
{
    db::TQuery q("Data_Base");
    q.SQL.Add(std::string("SELECT ") + marca +
              " codigo_conta_contabil, pkg_conta_contabil.possui_filhos(codigo_conta_contabil) possui_filhos ");
    q.SQL.Add("  FROM ZEPRA_FIS.Conta_Contabil ");
    q.SQL.Add(" WHERE conta = :numero_conta ");
    const db::TField& numero = t.FieldByName("NUMERO_CONTA");
    // Account numbers are text ("1.1.01"): only an empty one reads as 0.
    q.ParamByName("numero_conta").AsString(Vazio(numero) ? "0" : rtl::Trim(numero.AsString()));
    q.Open();
    if (q.IsEmpty()) {
        // An unknown number also returns true, so a caller that needs a registered account must
        // look at the key afterwards.
        t.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
        return true;
    }
    if (q.FieldByName("possui_filhos").AsFloat() > 0) return false;
    t.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(q.FieldByName("codigo_conta_contabil").AsFloat());
    return true;
}

TLayoutArquivo LayoutArquivo(double id, const char* tipo, const char* marca)
{
    db::TQuery q("Data_Base");
    q.SQL.Add(std::string("SELECT ") + marca + " descricao,");
    // Inactive wins over the wrong kind: ativo 0 gives 'A' whatever the flag, ativo 1 with flag 0
    // gives 'B', and ativo 1 with flag 1 gives null, which leaves recusa at 0.
    q.SQL.Add(std::string("       CASE WHEN ativo = 0 THEN 'A' WHEN ativo = 1 AND ") + tipo +
              " = 0 THEN 'B' END recusa");
    q.SQL.Add("  FROM ZEPRA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE id_layout_arquivo_exp_rec = :id");
    q.ParamByName("id").AsFloat(id);
    q.Open();
    TLayoutArquivo l;
    // A missing layout also has recusa 0; only its Null description tells it from a usable one.
    if (q.IsEmpty()) return l;
    l.descricao = q.FieldByName("descricao").AsVariant();
    const std::string recusa = q.FieldByName("recusa").AsString();
    if (!recusa.empty()) l.recusa = recusa[0];
    return l;
}

void LimitaMemo(QPlainTextEdit* memo, int maximo)
{
    // What is typed or pasted beyond the limit is not taken: the excess goes
    // from just before the cursor, so text already there stays.
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo, maximo] {
        // With a limit of 10, pasting 2 characters after the third of a full memo leaves the
        // cursor at 5 and an excess of 2, so positions 3 to 5 go. The removal fires textChanged
        // again, which then finds no excess and returns.
        const int excesso = int(memo->toPlainText().size()) - maximo;
        if (excesso <= 0) return;
        QTextCursor c = memo->textCursor();
        const int fim = c.position();
        c.setPosition(std::max(0, fim - excesso));
        c.setPosition(fim, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        // When fewer characters than the excess stand before the cursor, as with text set while it
        // is at 0, the rest is cut from the end.
        if (int(memo->toPlainText().size()) > maximo) memo->setPlainText(memo->toPlainText().left(maximo));
    });
}

} // namespace cadastro
