// The employee's lists: permitted companies, subordinates and dependants,
// added in their dialogs and deleted here, and the cost objects, a check
// list whose every tick is written and committed at once. Every add first
// makes sure the employee row exists and is saved.
#include "registry/U_Entidade2_Funcionario.h"
#include "registry/ControlesCadastro.h"

#include <QHBoxLayout>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <memory>

#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/ui/Dialogs.h"
#include "registry/LinhaPessoa.h"
#include "registry/U_Entidade2_Funcionario_Empresa.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

// The first column shows PERMITIDO as a check box.
class TCaixaPermitido : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // The base call comes first because it fills the option's text from the model, and the test
    // for "1" below reads that text. Column 0 is PERMITIDO only because CriaListas adds that
    // column first; moving it there means changing the test here.
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override
    {
        QStyledItemDelegate::initStyleOption(opcao, indice);
        if (indice.column() != 0) return;
        opcao->features |= QStyleOptionViewItem::HasCheckIndicator;
        // The text "1" gives a ticked box; "0" or an empty cell gives an unticked one. The text is
        // then cleared, so the cell shows the box without the digit beside it.
        opcao->checkState = opcao->text.trimmed() == "1" ? Qt::Checked : Qt::Unchecked;
        opcao->text.clear();
    }
};

} // namespace

// Sets up the cost object query, then the command bars of the three lists, then the cost object
// page. The three list pages must already have their grids and a horizontal layout, since the bars
// are inserted into it. The delete buttons are wired here, but HabilitaExclusoes decides for two
// of them when they may be used.
void TF_Entidade2_Funcionario::CriaListas()
{
    // Every active cost object, ticked where the employee may use it.
    Linhas(Q_ObjetoCusto.SQL,
           {"SELECT CASE WHEN P.CODIGO_OBJETO_CUSTO IS NULL THEN 0 ELSE 1 END PERMITIDO,",
            "       O.CODIGO_OBJETO_CUSTO, O.CLASSIFICACAO,",
            "       SUBSTR(REPEAT(' ', (4 * pkg_objeto_custo_funcionario.nivel(O.CLASSIFICACAO))::int) || NVL(O.DESCRICAO, ''),"
            " 1, 120)::varchar(120) DESCRICAO",
            "  FROM ZEPRA_GER.OBJETO_CUSTO O",
            "  LEFT JOIN ZEPRA_GER.OBJETO_CUSTO_FUNCIONARIO P ON P.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO",
            "                                                AND P.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO",
            " WHERE O.ATIVO = 1", " ORDER BY O.CLASSIFICACAO, O.CODIGO_OBJETO_CUSTO"});
    // PERMITIDO is computed by the join and is no column of a table, so an edit of it is kept in
    // the query's cache. PoeObjetoCusto does the real insert or delete with its own block and uses
    // the cached edit only to keep the grid in step.
    Q_ObjetoCusto.CachedUpdates = true;
    dsObjetoCusto = new ui::TDataSource(this, &Q_ObjetoCusto);
    // Builds one page's buttons and menu from a shared pattern. The button pointers are passed by
    // reference, so the form's members are filled in here and can be connected below. A null
    // modifica means the list has no modify command.
    const auto acoes = [this](QWidget* pagina, QWidget* grade, const char* painel, const char* menu,
                              ui::TSpeedButton*& adiciona, ui::TSpeedButton*& exclui, ui::TSpeedButton** modifica,
                              const char* sufixo) {
        // These strings must stay alive until CriaAcoesLista has run, because the items below keep
        // only their c_str() pointers.
        const std::string a = std::string("B_Adiciona") + sufixo, e = std::string("B_Exclui") + sufixo,
                          m = std::string("B_Modifica") + sufixo;
        std::vector<TAcaoLista> itens = {
            {&adiciona, a.c_str(), "Adiciona", "&Adiciona", "miAdiciona", "&Adiciona", QKeySequence(Qt::Key_Insert)}};
        if (modifica)
            itens.push_back({modifica, m.c_str(), "Modifica", "&Modifica", "miModifica", "&Modifica",
                             QKeySequence(Qt::ALT | Qt::Key_Return)});
        itens.push_back(
            {&exclui, e.c_str(), "Exclui", "&Exclui", "miExclui", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)});
        // The braced list has to be spelled out for each size. With a modify command the items are
        // Adiciona, Modifica, Exclui; without it they are Adiciona, Exclui, so index 1 is the
        // delete command in the short list.
        TLista l = modifica ? CriaAcoesLista(pagina, grade, painel, menu, {itens[0], itens[1], itens[2]})
                            : CriaAcoesLista(pagina, grade, painel, menu, {itens[0], itens[1]});
        if (!modifica) {
            // "&Modifica" stands in the menu, never enabled.
            QAction* m = new QAction(QString::fromUtf8("&Modifica"), l.menu);
            m->setObjectName("miModifica");
            m->setEnabled(false);
            // Inserting before l.itens[1], the delete entry of the short list, gives this menu the
            // same order as the dependants' menu: add, modify, delete.
            l.menu->insertAction(l.itens[1], m);
        }
        // The cast is not checked at run time: the page's layout must be a QHBoxLayout. Position 0
        // puts the buttons to the left of the grid.
        static_cast<QHBoxLayout*>(pagina->layout())->insertWidget(0, l.botoes);
    };
    acoes(tsEmpresas, dbgEmpresas, "pnlEmpresas", "pmEmpresas", B_AdicionaEmpresa, B_ExcluiEmpresa, nullptr, "Empresa");
    acoes(tsSubordinados, dbgSubordinados, "pnlSubordinados", "pmSubordinados", B_AdicionaSubordinado,
          B_ExcluiSubordinado, nullptr, "Subordinado");
    acoes(tsDependentes, dbgDependentes, "pnlDependentes", "pmDependentes", B_AdicionaDependente, B_ExcluiDependente,
          &B_ModificaDependente, "Dependente");
    ui::Connect(B_AdicionaEmpresa, &QToolButton::clicked, this, [this] { B_AdicionaEmpresaClick(B_AdicionaEmpresa); });
    ui::Connect(B_ExcluiEmpresa, &QToolButton::clicked, this, [this] { B_ExcluiEmpresaClick(B_ExcluiEmpresa); });
    ui::Connect(B_AdicionaSubordinado, &QToolButton::clicked, this,
                [this] { B_AdicionaSubordinadoClick(B_AdicionaSubordinado); });
    ui::Connect(B_ExcluiSubordinado, &QToolButton::clicked, this,
                [this] { B_ExcluiSubordinadoClick(B_ExcluiSubordinado); });
    ui::Connect(B_AdicionaDependente, &QToolButton::clicked, this, [this] { AbreDependente(false); });
    ui::Connect(B_ModificaDependente, &QToolButton::clicked, this, [this] { AbreDependente(true); });
    ui::Connect(B_ExcluiDependente, &QToolButton::clicked, this,
                [this] { B_ExcluiDependenteClick(B_ExcluiDependente); });
    // A double click goes through the modify button, so it takes the same path as a press of that
    // button and does nothing while the button is disabled.
    ui::Connect(dbgDependentes, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_ModificaDependente->isEnabled()) B_ModificaDependente->click();
    });
    // The delete commands follow their lists.
    for (ui::TDataSource* ds : {dsEmpresaFuncionario, dsSubordinados})
        ui::Connect(ds, &ui::TDataSource::dataChanged, this, [this] { HabilitaExclusoes(); });

    // --- "Objetos de Custo" ---
    {
        QWidget* p = tsObjetosCusto;
        auto* h = new QHBoxLayout(p);
        auto* botoes = Nomeado(new ui::TPanel(p), "pnlObjetosCusto");
        auto* v = new QVBoxLayout(botoes);
        v->setContentsMargins(0, 0, 0, 0);
        // The first element points to the form's member, so the loop below can store each new
        // button in it through *b.
        const std::tuple<ui::TSpeedButton**, const char*, const char*, const char*> bs[] = {
            {&B_SelecionarTodos, "B_SelecionarTodos", "Selecionar Todos", "+"},
            {&B_DesmarcarTodos, "B_DesmarcarTodos", "Desmarcar Todos", "-"},
            {&B_InverterSelecao, "B_InverterSelecao", "Inverter Seleção", "±"}};
        for (const auto& [b, nome, dica, texto] : bs) {
            *b = Botao(botoes, nome, texto);
            (*b)->setToolTip(QString::fromUtf8(dica));
            v->addWidget(*b);
        }
        v->addStretch(1);
        h->addWidget(botoes);
        dbgObjetosCusto = Nomeado(new ui::TDBGrid(p), "dbgObjetosCusto");
        // The grid itself never edits PERMITIDO. A tick changes only through the click handler
        // below or the three buttons, and both ways end in PoeObjetoCusto.
        dbgObjetosCusto->ReadOnly = true;
        dbgObjetosCusto->SetDataSource(dsObjetoCusto);
        dbgObjetosCusto->AddColumn("PERMITIDO", "");
        dbgObjetosCusto->AddColumn("CODIGO_OBJETO_CUSTO", "Código");
        dbgObjetosCusto->AddColumn("CLASSIFICACAO", "Classificação");
        dbgObjetosCusto->AddColumn("DESCRICAO", "Descrição");
        dbgObjetosCusto->setItemDelegate(new TCaixaPermitido(dbgObjetosCusto));
        h->addWidget(dbgObjetosCusto, 1);
        // Only a click on the check box column changes a tick; elsewhere it just selects. The
        // clicked cell is made current first because MarcaObjetoCusto takes no index and works on
        // the query's current line.
        ui::Connect(dbgObjetosCusto, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
            if (i.column() != 0) return;
            dbgObjetosCusto->setCurrentIndex(i);
            MarcaObjetoCusto();
        });
        ui::Connect(B_SelecionarTodos, &QToolButton::clicked, this, [this] { MarcaTodos('S'); });
        ui::Connect(B_DesmarcarTodos, &QToolButton::clicked, this, [this] { MarcaTodos('D'); });
        ui::Connect(B_InverterSelecao, &QToolButton::clicked, this, [this] { MarcaTodos('I'); });
    }
}

// Returns false when the employee row could not be made ready. Callers must then stop, since the
// detail rows they write need the employee's code.
bool TF_Entidade2_Funcionario::PreparaLinha() { return pessoa::PreparaLinha(Linha()); }

pessoa::TFormLinha TF_Entidade2_Funcionario::Linha()
{
    // Bundles what the shared pessoa routines need to work on this form's row: query, source, the
    // save callback and the name. The callback captures this, so the bundle must not outlive the
    // form.
    return {this, qryFuncionario, dsFuncionario, [this] { return GravaDetalhe(); }, "Funcionario"};
}

// Runs on every data change of the companies and subordinates lists, so that their delete buttons
// are enabled only while there is a line to delete.
void TF_Entidade2_Funcionario::HabilitaExclusoes()
{
    // With the query closed, a dismissal date filled in or historico set, the buttons are left as
    // they are. Enabling them here would undo a state set elsewhere for a row that must not
    // change.
    if (!qryFuncionario.Active() || !qryFuncionario.FieldByName("DATA_DEMISSAO").IsNull() || historico) return;
    B_ExcluiEmpresa->setEnabled(Q_EmpresaFuncionario.Active() && !Q_EmpresaFuncionario.IsEmpty());
    // Deleting a subordinate also needs the entity to be active (ATIVA equal to 1); deleting a
    // company does not.
    B_ExcluiSubordinado->setEnabled(Q_Subordinados.Active() && !Q_Subordinados.IsEmpty() &&
                                    Entidade().FieldByName("ATIVA").AsFloat() == 1);
}

void TF_Entidade2_Funcionario::B_AdicionaEmpresaClick(QObject*)
{
    // The handler tests the button itself, so a direct call obeys the same rule as a click.
    if (!B_AdicionaEmpresa->isEnabled()) return;
    // With no employee row yet, editing is started before the company field is read below.
    if (qryFuncionario.IsEmpty()) dsFuncionario->Edit();
    // A permitted company can only be added once the employee's own company is known. Otherwise
    // the user is told, taken to the general page and, if the field can take the focus, placed in
    // it; nothing is opened.
    if (qryFuncionario.FieldByName("CODIGO_EMPRESA").IsNull()) {
        ui::MessageBox("Preencha o campo código da empresa.", "Campo não preenchido!", ui::MB_OK | ui::MB_ICONWARNING);
        PageControl1->setCurrentWidget(tsGeral);
        if (DBEdit_Empresa->isEnabled() && DBEdit_Empresa->isVisible()) DBEdit_Empresa->setFocus();
        return;
    }
    // Unlike the subordinate's handler, this one does not call PreparaLinha itself; it hands over
    // Linha(), which carries the save callback.
    pessoa::AbreEmpresa(Linha());
}

void TF_Entidade2_Funcionario::B_AdicionaSubordinadoClick(QObject*)
{
    // The order matters: PreparaLinha may save the row, so it runs only when the command is
    // allowed, and it must succeed before CodigoFuncionario() is used below.
    if (!B_AdicionaSubordinado->isEnabled() || !PreparaLinha()) return;
    // The dialog has the form as owner, but the unique_ptr destroys it as soon as the modal run
    // ends.
    std::unique_ptr<TF_Entidade2_Funcionario_Subordinado> d(
        ui::CreateForm<TF_Entidade2_Funcionario_Subordinado>(this));
    d->PreparaDetalhe(int(CodigoFuncionario()), true);
    ui::ShowModal(*d);
}

// Serves both commands: altera picks the button whose state is tested and whether an existing
// dependant is opened.
void TF_Entidade2_Funcionario::AbreDependente(bool altera)
{
    ui::TSpeedButton* b = altera ? B_ModificaDependente : B_AdicionaDependente;
    // Modifying needs a current line, because its ID_DEPENDENTE is read below; adding works on an
    // empty list.
    if (!b->isEnabled() || (altera && Q_Dependentes.IsEmpty())) return;
    // An id means that dependant is edited; nullopt means a new one.
    pessoa::AbreDependente(Linha(), altera ? std::optional<int>(Q_Dependentes.FieldByName("ID_DEPENDENTE").AsInteger())
                                          : std::nullopt);
}

// Common end of the three delete commands. sql deletes the row, chaves name the fields that fill
// its parameters, so each name must be both a field of the list and a parameter of the statement.
// chaveLista is the key column handed to ReabreLista when the list is read again. The callback
// captures by reference and is valid only during this call.
void TF_Entidade2_Funcionario::ExcluiLinha(db::TQuery& lista, const char* nome, const std::string& sql,
                                         const std::vector<const char*>& chaves, const char* chaveLista)
{
    pessoa::ExcluiLinha(lista, nome, sql, chaves, [&] { ReabreLista(lista, chaveLista, -1); });
}

// The row is deleted by employee and company, while the list is reopened on its own sequence
// column. The two keys are different on purpose of use, so neither can stand in for the other.
void TF_Entidade2_Funcionario::B_ExcluiEmpresaClick(QObject*)
{
    if (!B_ExcluiEmpresa->isEnabled()) return;
    ExcluiLinha(Q_EmpresaFuncionario, "RAZAO_SOCIAL",
                "DELETE FROM ZEPRA_RH.FUNCIONARIO_EMPRESA WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
                " AND CODIGO_EMPRESA = :CODIGO_EMPRESA",
                {"CODIGO_FUNCIONARIO", "CODIGO_EMPRESA"}, "SEQUENCIAL_FUNCIONARIO_EMPRESA");
}

void TF_Entidade2_Funcionario::B_ExcluiSubordinadoClick(QObject*)
{
    if (!B_ExcluiSubordinado->isEnabled()) return;
    ExcluiLinha(Q_Subordinados, "NOME",
                "DELETE FROM ZEPRA_RH.FUNCIONARIO_SUBORDINADO WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
                " AND CODIGO_SUBORDINADO = :CODIGO_SUBORDINADO",
                {"CODIGO_FUNCIONARIO", "CODIGO_SUBORDINADO"}, "SEQUENCIAL_SUBORDINADO");
}

// Here ID_DEPENDENTE serves twice: with the employee's code it picks the row to delete, and alone
// it is the key for reopening the list.
void TF_Entidade2_Funcionario::B_ExcluiDependenteClick(QObject*)
{
    if (!B_ExcluiDependente->isEnabled()) return;
    ExcluiLinha(Q_Dependentes, "NOME",
                "DELETE FROM ZEPRA_RH.DEPENDENTE WHERE CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"
                " AND ID_DEPENDENTE = :ID_DEPENDENTE",
                {"CODIGO_FUNCIONARIO", "ID_DEPENDENTE"}, "ID_DEPENDENTE");
}

// --- Cost objects ---------------------------------------------------------------

void TF_Entidade2_Funcionario::AtualizaObjetosCusto(bool ativa)
{
    // Disabling the grid stops clicks on the boxes, but the three buttons beside it are not
    // touched here. The flag is what makes MarcaTodos and MarcaObjetoCusto refuse to work.
    objetosCustoAtivos = ativa;
    dbgObjetosCusto->setEnabled(ativa);
}

// Both blocks commit: so does whatever the entity edit form holds open.
void TF_Entidade2_Funcionario::IncluiObjetoCusto(double funcionario, double objeto)
{
    db::TBlock b(kAlias);
    b.Add("INSERT INTO ZEPRA_GER.OBJETO_CUSTO_FUNCIONARIO"
          " (SEQUENCIAL_OBJETO_FUNCIONARIO, CODIGO_OBJETO_CUSTO, CODIGO_FUNCIONARIO)"
          " VALUES (NEXTVAL('ZEPRA_GER.SQ_OBJETO_FUNCIONARIO'), :CODIGO_OBJETO_CUSTO, :CODIGO_FUNCIONARIO)");
    b.ParamByName("CODIGO_OBJETO_CUSTO").AsFloat(objeto);
    b.ParamByName("CODIGO_FUNCIONARIO").AsFloat(funcionario);
    b.EndsWithCommit = true;
    try {
        b.Execute();
    } catch (const std::exception& e) {
        // The database's own text is kept after the heading. Because the exception leaves
        // PoeObjetoCusto before it edits the line, the box keeps its old state.
        throw rtl::Exception(std::string("Erro ao incluir Objeto de Custo !\r\n") + e.what());
    }
}

// Deletes by the pair of object and employee, not by the sequence, so if the pair is stored more
// than once all its rows go. If there is none, the statement simply deletes nothing.
void TF_Entidade2_Funcionario::RemoveObjetoCusto(double funcionario, double objeto)
{
    db::TBlock b(kAlias);
    b.Add("DELETE FROM ZEPRA_GER.OBJETO_CUSTO_FUNCIONARIO"
          " WHERE CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO AND CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO");
    b.ParamByName("CODIGO_OBJETO_CUSTO").AsFloat(objeto);
    b.ParamByName("CODIGO_FUNCIONARIO").AsFloat(funcionario);
    b.EndsWithCommit = true;
    b.Execute();
}

// The current line's new value, written at once.
void TF_Entidade2_Funcionario::PoeObjetoCusto(bool permitido)
{
    db::TQuery& l = Q_ObjetoCusto;
    const double objeto = l.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat();
    // The database is written first. If that throws, the line below is never edited and the grid
    // still shows what is stored.
    if (permitido) IncluiObjetoCusto(CodigoFuncionario(), objeto);
    else RemoveObjetoCusto(CodigoFuncionario(), objeto);
    // Brings the cached line up to date so the box changes without reopening the query, which
    // would lose the current position. CommitUpdates then empties the cache, as the real write is
    // already done.
    l.Edit();
    l.FieldByName("PERMITIDO").AsFloat(permitido ? 1 : 0);
    l.Post();
    l.CommitUpdates();
}

void TF_Entidade2_Funcionario::MarcaObjetoCusto()
{
    if (!objetosCustoAtivos || !Q_ObjetoCusto.Active() || Q_ObjetoCusto.IsEmpty()) return;
    // The new value is the opposite of the line as clicked, taken before PreparaLinha runs:
    // PERMITIDO 1 gives false and removes the permission, 0 gives true and adds it.
    const bool permitido = Q_ObjetoCusto.FieldByName("PERMITIDO").AsFloat() != 1;
    if (!PreparaLinha()) return;
    PoeObjetoCusto(permitido);
}

// 'S' ticks every line, 'D' unticks every line, 'I' flips each (a line of
// the code just handled is the same cost object again and is skipped). The
// row is prepared first, as for one tick.
void TF_Entidade2_Funcionario::MarcaTodos(char modo)
{
    db::TQuery& l = Q_ObjetoCusto;
    if (!objetosCustoAtivos || !l.Active() || l.IsEmpty() || !PreparaLinha()) return;
    std::vector<double> codigos;
    // The codes are collected first because PoeObjetoCusto edits and posts lines of this same
    // query, and Locate moves its cursor; walking it directly while doing so would be unreliable.
    for (l.First(); !l.Eof(); l.Next()) codigos.push_back(l.FieldByName("CODIGO_OBJETO_CUSTO").AsFloat());
    std::optional<double> anterior;
    // Each change is committed by itself, so an exception in the middle leaves the earlier lines
    // changed and the later ones as they were.
    for (double codigo : codigos) {
        // With codes 7, 7, 9 in mode 'I', the first 7 is flipped and the second is skipped; Locate
        // would find the same line again and flip it back. Modes 'S' and 'D' need no such test,
        // since they look at the line's present state. Only neighbours are compared, which fits
        // the query's order by classification and code.
        const bool repetido = anterior && *anterior == codigo;
        anterior = codigo;
        if (!l.Locate("CODIGO_OBJETO_CUSTO", {rtl::Variant(codigo)})) continue;
        // Read after Locate and not stored with the codes, so it includes any change made earlier
        // in this loop.
        const bool marcado = l.FieldByName("PERMITIDO").AsFloat() == 1;
        if (modo == 'S' && !marcado) PoeObjetoCusto(true);
        else if (modo == 'D' && marcado) PoeObjetoCusto(false);
        else if (modo == 'I' && !repetido) PoeObjetoCusto(!marcado);
    }
}
