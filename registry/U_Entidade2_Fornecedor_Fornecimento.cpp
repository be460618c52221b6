// The supplier's "Fornecimento" tab: the families and groups it supplies,
// the materials of the current one, their search boxes and title ordering,
// and the insertion of every material of a group at once.
#include "registry/U_Entidade2_Fornecedor.h"

#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <memory>
#include <tuple>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Fornecedor_Grupo.h"

using namespace cadastro;

namespace {

// Database name given to the queries created locally in the handlers below.
constexpr const char* kAlias = "Data_Base";
// Savepoint name used by IncluiTodosMateriais; setting, rolling back and releasing must all use
// the same one.
constexpr const char* kPontoMaterial = "material_fornecedor";

// A search box's columns: caption, field, whether only digits go in.
struct TColunaPesquisa {
    const char* caption;
    const char* campo;
    bool codigo;
};
// The position in this array is also the position in the column list, as CaixaPesquisa indexes it
// with the combo's current index. The arrays live as long as the program, which the handlers that
// refer to them rely on.
const TColunaPesquisa kColunasGrupo[] = {{"Código Família", "CODIGO_FAMILIA", true},
                                         {"Descrição Família", "DESCRICAO_FAMILIA", false},
                                         {"Código Grupo", "CODIGO_GRUPO", true},
                                         {"Descrição Grupo", "DESCRICAO_GRUPO", false}};
const TColunaPesquisa kColunasMaterial[] = {{"Código Material", "CODIGO_MATERIAL", true},
                                            {"Descrição Material", "NOME_MATERIAL", false}};

// The first row whose column starts with the text, letter case ignored;
// nothing when none does.
void Localiza(db::TQuery& q, const char* campo, const std::string& texto)
{
    // An emptied box leaves the current row where it is.
    if (texto.empty() || !q.Active()) return;
    db::TField* f = q.FindField(campo);
    if (!f) return;
    // Both sides are upper-cased, and rfind limited to position 0 is a plain prefix test: "par"
    // finds "Parafuso" but not "Separador", and "12" finds code 120 as well as 12 if 120 comes
    // first in the current order.
    const std::string procura = rtl::UpperCase(texto);
    for (int r = 0; r < q.RecordCount(); ++r)
        if (rtl::UpperCase(q.RecordText(r, f->Index())).rfind(procura, 0) == 0) {
            // Rows are counted from 0 in this loop but RecNo starts at 1, so a match at r = 0 sets
            // RecNo 1.
            q.RecNo(r + 1);
            return;
        }
}

// The column list and text box over a grid.
template <std::size_t N>
void CaixaPesquisa(QWidget* pai, QVBoxLayout* l, QComboBox*& colunas, ui::TEdit*& texto, const char* nomeColunas,
                   const char* nomeTexto, const TColunaPesquisa (&lista)[N], db::TQuery& q, QWidget* aba)
{
    // Builds the row of controls and hands the two widgets back through colunas and texto, which
    // refer to the form's own members.
    auto* linha = new QHBoxLayout;
    colunas = Nomeado(new QComboBox(pai), nomeColunas);
    for (const TColunaPesquisa& c : lista) colunas->addItem(QString::fromUtf8(c.caption));
    texto = Nomeado(new ui::TEdit(pai), nomeTexto);
    linha->addWidget(colunas);
    linha->addWidget(texto, 1);
    l->addLayout(linha);
    // The handlers below outlive this call, so they keep copies of the two pointers. The query and
    // the column array are held by reference and must live at least as long as the widgets.
    QComboBox* c = colunas;
    ui::TEdit* t = texto;
    // Owned by the text box and destroyed with it. The pattern also accepts an empty text, so a
    // code can be erased completely.
    auto* digitos = new QRegularExpressionValidator(QRegularExpression("[0-9]*"), t);
    auto regra = [c, t, digitos, &lista] {
        const int i = c->currentIndex();
        // A null validator lifts the restriction, for description columns and for a combo with no
        // selection (index -1).
        t->setValidator(i >= 0 && lista[std::size_t(i)].codigo ? digitos : nullptr);
    };
    // Adding the items already selected the first one, before the signal was connected, so the
    // rule for that column has to be applied once by hand.
    regra();
    // Changing the column swaps the validator and returns the focus to the box, but does not
    // search; the next change of the text does. The visibility test keeps a hidden tab from asking
    // for the focus.
    ui::Connect(c, &QComboBox::currentIndexChanged, pai, [c, t, regra, aba] {
        regra();
        if (aba->isVisible()) t->setFocus();
    });
    // Searches on each keystroke, with surrounding blanks removed, in the column selected at that
    // moment.
    ui::Connect(t, &QLineEdit::textChanged, pai, [c, t, &q, &lista] {
        const int i = c->currentIndex();
        if (i < 0) return;
        try {
            Localiza(q, lista[std::size_t(i)].campo, rtl::Trim(t->text().toStdString()));
        } catch (const std::exception&) {
            // A search that fails moves nothing.
        }
    });
}

} // namespace

// Builds the whole tab once: SQL first, then data sources, the two grids with their search boxes
// and buttons, and last the signals and observers. The order matters because the signal tables use
// buttons and grids created just before. No query is opened here; AtualizaGridFamiliaGrupo and
// AbreMateriais do that.
void TF_Entidade2_Fornecedor::CriaFornecimento()
{
    // The left joins keep a supplier's row in the list even when its family or group has no
    // matching record. A group is matched by code and family together.
    Linhas(qryGrupoFornecedor.SQL,
           {"SELECT * FROM (SELECT /*PRG # 4371*/ GF.*, F.NOME DESCRICAO_FAMILIA, G.NOME DESCRICAO_GRUPO",
            "  FROM ZEPRA_MAT.GRUPO_FORNECEDOR GF",
            "  LEFT JOIN ZEPRA_MAT.FAMILIA F ON F.CODIGO_FAMILIA = GF.CODIGO_FAMILIA",
            "  LEFT JOIN ZEPRA_MAT.GRUPO G ON G.CODIGO_GRUPO = GF.CODIGO_GRUPO AND G.CODIGO_FAMILIA = GF.CODIGO_FAMILIA",
            " WHERE GF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR) X"});
    // Restricted to one supplier, family and group; AbreMateriais binds all three from the current
    // row of the upper grid.
    Linhas(qryFornecimento.SQL, {"SELECT * FROM( SELECT * FROM ZEPRA_MAT.V_MATERIAL_FORNECEDOR",
                                 " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_FAMILIA_MATERIAL = :CODIGO_FAMILIA",
                                 "   AND CODIGO_GRUPO_MATERIAL = :CODIGO_GRUPO ) X"});
    // Edits to this query wait in its cache until ApplyUpdates sends them through updFornecimento,
    // as IncluiTodosMateriais does.
    qryFornecimento.CachedUpdates = true;
    qryFornecimento.SetUpdateObject(&updFornecimento);
    // The OLD_ parameters are filled by btnExcluiGrupoClick, which builds their names from the
    // field names.
    Linhas(qryDelGrupoFornecedor.SQL,
           {"DELETE FROM /*PRG # 4371*/ ZEPRA_MAT.GRUPO_FORNECEDOR WHERE (CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR)",
            "   AND (CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA) AND (CODIGO_GRUPO = :OLD_CODIGO_GRUPO)"});
    // Materials of the group not yet linked to this supplier. btnAdicionaMaterialClick opens it to
    // see whether any remain, and IncluiTodosMateriais then walks the same result as its work
    // list.
    Linhas(Q_ExisteMaterial.SQL,
           {"SELECT M.NOME, M.CODIGO_MATERIAL, M.CODIGO_UNIDADE_MEDIDA FROM ZEPRA_MAT.MATERIAL M",
            " WHERE M.CODIGO_FAMILIA = :CODIGO_FAMILIA AND M.CODIGO_GRUPO = :CODIGO_GRUPO",
            "   AND NOT EXISTS (SELECT 1 FROM ZEPRA_MAT.MATERIAL_FORNECEDOR MF",
            "                    WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR)",
            " ORDER BY M.CODIGO_MATERIAL"});
    dsGrupoFornecedor = Nomeado(new ui::TDataSource(this, &qryGrupoFornecedor), "dsGrupoFornecedor");
    dsFornecimento = Nomeado(new ui::TDataSource(this, &qryFornecimento), "dsFornecimento");

    auto* raiz = new QVBoxLayout(tsFornecimento);
    // Addresses of the form's members are stored, so that the loop can create the widgets and
    // assign them. The last value tells the grids apart: 0 for family/group, 1 for materials.
    const std::tuple<ui::TDBGrid**, const char*, ui::TDataSource*, QComboBox**, ui::TEdit**, int> grades[] = {
        {&grdGrupoFornecedor, "grdGrupoFornecedor", dsGrupoFornecedor, &cbColunaGrupo, &edtPesquisaGrupo, 0},
        {&grdFornecimento, "grdFornecimento", dsFornecimento, &cbColunaMaterial, &edtPesquisaMaterial, 1}};
    for (const auto& [grade, nome, ds, colunas, texto, qual] : grades) {
        auto* linha = new QHBoxLayout;
        auto* esquerda = new QVBoxLayout;
        if (qual == 0)
            CaixaPesquisa(tsFornecimento, esquerda, *colunas, *texto, "cbColunaGrupo", "edtPesquisaGrupo", kColunasGrupo,
                          qryGrupoFornecedor, tsFornecimento);
        else
            CaixaPesquisa(tsFornecimento, esquerda, *colunas, *texto, "cbColunaMaterial", "edtPesquisaMaterial",
                          kColunasMaterial, qryFornecimento, tsFornecimento);
        *grade = Nomeado(new ui::TDBGrid(tsFornecimento), nome);
        // The title handler runs long after this pass of the loop, so it captures this plain
        // pointer instead of the loop's bindings.
        ui::TDBGrid* g = *grade;
        // Rows are changed through the dialogs opened by the buttons, not by typing in the grid.
        g->ReadOnly = true;
        g->SetDataSource(ds);
        g->OnTitleClick = [g](ui::TColumn& c) { OrdenaGridPorColuna(*g, c); };
        esquerda->addWidget(g, 1);
        linha->addLayout(esquerda, 1);
        if (qual == 0) {
            for (const auto& [campo, titulo] : {std::pair("CODIGO_FAMILIA", "Família"), std::pair("DESCRICAO_FAMILIA", "Nome"),
                                                std::pair("CODIGO_GRUPO", "Grupo"), std::pair("DESCRICAO_GRUPO", "Nome")})
                g->AddColumn(campo, QString::fromUtf8(titulo).toStdString());
            g->setSelectionBehavior(QAbstractItemView::SelectRows);
            // Also fills the button members whose addresses are passed, which the click table
            // further down reads. Insert, Return and Ctrl+Delete serve as shortcuts;
            // btnAdicionaTodos has an empty key sequence and so no shortcut.
            const TLista acoes = CriaAcoesLista(
                tsFornecimento, g, "pnlBotoesGrupo", "popGrupoFornecedor",
                {{&btnAdicionaGrupo, "btnAdicionaGrupo", "Adiciona", "&Adiciona", "Adiciona3", "&Adiciona",
                  QKeySequence(Qt::Key_Insert)},
                 {&btnModificaGrupo, "btnModificaGrupo", "Modifica", "&Modifica", "Modifica3", "&Modifica",
                  QKeySequence(Qt::Key_Return)},
                 {&btnExcluiGrupo, "btnExcluiGrupo", "Exclui", "&Exclui", "Exclui3", "&Exclui",
                  QKeySequence(Qt::CTRL | Qt::Key_Delete)},
                 {&btnAdicionaTodos, "btnAdicionaTodos", "Adiciona Todos", "Adicionar &Todos", "AdicionaTodos3",
                  "Adiciona Todos", QKeySequence()}});
            linha->addWidget(acoes.botoes);
        } else {
            for (const auto& [campo, titulo] :
                 {std::pair("CODIGO_MATERIAL", "Material"), std::pair("NOME_MATERIAL", "Descrição Material"),
                  std::pair("CODIGO_MATERIAL_FORNECEDOR", "Fabricante"),
                  std::pair("DESCRICAO", "Descrição Material Fornecedor"), std::pair("CODIGO_UNIDADE_MEDIDA", "Und.")})
                g->AddColumn(campo, QString::fromUtf8(titulo).toStdString());
            // btnExcluiMaterialClick deletes all the selected rows at once, so more than one can
            // be marked here.
            g->SetMultiSelect(true);
            const TLista acoes = CriaAcoesLista(
                tsFornecimento, g, "pnlBotoesMaterial", "popFornecimento",
                {{&btnAdicionaMaterial, "btnAdicionaMaterial", "Adiciona", "Adiciona", "Adiciona4", "&Adiciona",
                  QKeySequence(Qt::Key_Insert)},
                 {&btnModificaMaterial, "btnModificaMaterial", "Modifica", "Modifica", "Modifica4", "&Modifica",
                  QKeySequence(Qt::Key_Return)},
                 {&btnExcluiMaterial, "btnExcluiMaterial", "Exclui", "Exclui", "Exclui4", "&Exclui",
                  QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
            linha->addWidget(acoes.botoes);
        }
        raiz->addLayout(linha, 1);
    }
    // The button pointers are copied when this table is built, so it has to come after both action
    // lists have created them.
    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_Fornecedor::*)(QObject*)> cliques[] = {
        {btnAdicionaGrupo, &TF_Entidade2_Fornecedor::btnAdicionaGrupoClick},
        {btnModificaGrupo, &TF_Entidade2_Fornecedor::btnModificaGrupoClick},
        {btnExcluiGrupo, &TF_Entidade2_Fornecedor::btnExcluiGrupoClick},
        {btnAdicionaTodos, &TF_Entidade2_Fornecedor::btnAdicionaTodosClick},
        {btnAdicionaMaterial, &TF_Entidade2_Fornecedor::btnAdicionaMaterialClick},
        {btnModificaMaterial, &TF_Entidade2_Fornecedor::btnModificaMaterialClick},
        {btnExcluiMaterial, &TF_Entidade2_Fornecedor::btnExcluiMaterialClick}};
    for (const auto& [botao, clique] : cliques) {
        // Copies for the lambda, which outlives the loop variables; the handler receives the
        // clicked button as its sender.
        ui::TSpeedButton* b = botao;
        auto c = clique;
        ui::Connect(b, &QToolButton::clicked, this, [this, b, c] { (this->*c)(b); });
    }
    // A double click goes straight to the handler, past the button, which is why the handler tests
    // for itself whether the button is enabled.
    ui::Connect(grdGrupoFornecedor, &QAbstractItemView::doubleClicked, this,
                [this] { btnModificaGrupoClick(grdGrupoFornecedor); });
    ui::Connect(grdFornecimento, &QAbstractItemView::doubleClicked, this,
                [this] { btnModificaMaterialClick(grdFornecimento); });
    // A new family/group row shows its materials.
    qryGrupoFornecedor.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Scrolled || e.kind == db::TDataEvent::Reset)
            ui::Guard(this, [this] { AbreMateriais(); });
    });
    // The enabling depends on whether there are rows, so it is redone when rows appear, vanish or
    // are reloaded, and not on a mere scroll.
    qryFornecimento.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Reset || e.kind == db::TDataEvent::RowInserted ||
            e.kind == db::TDataEvent::RowRemoved)
            ui::Guard(this, [this] { HabilitaBotoesFornecimento(); });
    });
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsFornecimento) edtPesquisaGrupo->setFocus();
    });
}

// Sets the buttons that need a current row. With a group but no materials, for example, the group
// can be modified or deleted and a material added, while modifying and deleting materials stay
// off. For an inactive entity it returns early and leaves the buttons as they were.
void TF_Entidade2_Fornecedor::HabilitaBotoesFornecimento()
{
    // An inactive entity's lists stay read-only.
    if (Entidade().FieldByName("ATIVA").AsFloat() == 0) return;
    // Active is tested first, so IsEmpty is asked only of an open query; materials also require a
    // group.
    const bool grupos = qryGrupoFornecedor.Active() && !qryGrupoFornecedor.IsEmpty();
    const bool materiais = grupos && qryFornecimento.Active() && !qryFornecimento.IsEmpty();
    for (ui::TSpeedButton* b : {btnModificaGrupo, btnExcluiGrupo, btnAdicionaMaterial}) b->setEnabled(grupos);
    for (ui::TSpeedButton* b : {btnModificaMaterial, btnExcluiMaterial}) b->setEnabled(materiais);
}

// Reloads the lower grid for the current family/group row. It runs from the observer on the upper
// query and is called directly after materials are changed.
void TF_Entidade2_Fornecedor::AbreMateriais()
{
    db::TQuery& g = qryGrupoFornecedor;
    const bool linha = g.Active() && !g.IsEmpty();
    // Closed first so that Open runs again with the new parameter values.
    qryFornecimento.Close();
    qryFornecimento.ParamByName("CODIGO_FORNECEDOR")
        .AsFloat(linha ? g.FieldByName("CODIGO_FORNECEDOR").AsFloat() : CodigoFornecedorAtual());
    // Without a current row the query still opens, with -1 as family and group and the form's own
    // supplier code, so the grid stays bound to an active query.
    qryFornecimento.ParamByName("CODIGO_FAMILIA").AsFloat(linha ? g.FieldByName("CODIGO_FAMILIA").AsFloat() : -1);
    qryFornecimento.ParamByName("CODIGO_GRUPO").AsFloat(linha ? g.FieldByName("CODIGO_GRUPO").AsFloat() : -1);
    qryFornecimento.Open();
    HabilitaBotoesFornecimento();
}

// Reloads the families and groups for the form's current supplier, then returns to the given row.
// CFornec serves only to find the row, not to filter the query.
void TF_Entidade2_Fornecedor::AtualizaGridFamiliaGrupo(int CFornec, int CFamilia, int CGrupo)
{
    db::TQuery& g = qryGrupoFornecedor;
    g.Close();
    g.ParamByName("CODIGO_FORNECEDOR").AsFloat(CodigoFornecedorAtual());
    g.Open();
    if (!g.Locate("CODIGO_FORNECEDOR;CODIGO_FAMILIA;CODIGO_GRUPO",
                  {rtl::Variant(CFornec), rtl::Variant(CFamilia), rtl::Variant(CGrupo)}))
        g.Last();
}

// Reloads the materials of the current group before looking for the given one, and falls back to
// the last row when it is not found.
void TF_Entidade2_Fornecedor::AtualizaGridMaterial(int CFornec, int CMaterial)
{
    AbreMateriais();
    if (!qryFornecimento.Locate("CODIGO_FORNECEDOR;CODIGO_MATERIAL", {rtl::Variant(CFornec), rtl::Variant(CMaterial)}))
        qryFornecimento.Last();
}

void TF_Entidade2_Fornecedor::btnAdicionaGrupoClick(QObject*)
{
    // The new row needs a supplier code to refer to, so nothing opens unless GaranteFornecedor
    // agrees.
    if (!GaranteFornecedor(btnAdicionaGrupo)) return;
    std::unique_ptr<TF_Entidade2_Fornecedor_Grupo> f(new TF_Entidade2_Fornecedor_Grupo(this));
    // Here the family and group are -1 and the flag is true; btnModificaGrupoClick passes the
    // codes of the current row and false.
    f->PreparaDetalhe(int(CodigoFornecedorAtual()), -1, -1, true);
    ui::ShowModal(*f);
}

// Only opens the dialog that adds groups. The insertion of all materials of one group is a
// different path, from btnAdicionaMaterialClick to IncluiTodosMateriais.
void TF_Entidade2_Fornecedor::btnAdicionaTodosClick(QObject*)
{
    if (!GaranteFornecedor(btnAdicionaTodos)) return;
    std::unique_ptr<TF_Entidade2_Fornecedor_Grupo_Adiciona> f(ui::CreateForm<TF_Entidade2_Fornecedor_Grupo_Adiciona>(this));
    ui::ShowModal(*f);
}

void TF_Entidade2_Fornecedor::btnModificaGrupoClick(QObject*)
{
    if (!btnModificaGrupo->isEnabled()) return;
    db::TQuery& g = qryGrupoFornecedor;
    // The key is copied before the dialog opens, since the reload below closes the query these
    // values come from.
    const int fornecedor = int(g.FieldByName("CODIGO_FORNECEDOR").AsInteger()),
              familia = int(g.FieldByName("CODIGO_FAMILIA").AsInteger()),
              grupo = int(g.FieldByName("CODIGO_GRUPO").AsInteger());
    {
        // The inner block destroys the dialog before the grid is reloaded.
        std::unique_ptr<TF_Entidade2_Fornecedor_Grupo> f(new TF_Entidade2_Fornecedor_Grupo(this));
        f->PreparaDetalhe(fornecedor, familia, grupo, false);
        ui::ShowModal(*f);
    }
    AtualizaGridFamiliaGrupo(fornecedor, familia, grupo);
}

// Deletes the current family/group from the supplier, but only when none of the supplier's
// materials belongs to it.
void TF_Entidade2_Fornecedor::btnExcluiGrupoClick(QObject*)
{
    if (!btnExcluiGrupo->isEnabled()) return;
    db::TQuery& g = qryGrupoFornecedor;
    // Asks the database and not the lower grid. MATERIAL is joined because the supplier's material
    // rows are filtered by the family and group recorded there.
    db::TQuery existe(kAlias);
    Linhas(existe.SQL, {" SELECT /*PRG # 4371*/ 1 FROM ZEPRA_MAT.MATERIAL_FORNECEDOR MF, ZEPRA_MAT.MATERIAL M ",
                        " WHERE MF.CODIGO_MATERIAL = M.CODIGO_MATERIAL AND M.CODIGO_FAMILIA = :CODIGO_FAMILIA AND ",
                        " M.CODIGO_GRUPO = :CODIGO_GRUPO AND MF.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR "});
    for (const char* c : {"CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_FORNECEDOR"})
        existe.ParamByName(c).AsFloat(g.FieldByName(c).AsFloat());
    existe.Open();
    if (!existe.IsEmpty()) {
        ui::MessageDlg("É necessario excluir os materiais! ", ui::mtError, {ui::mbOK});
        // Ends the handler before the confirmation, so a group still in use cannot reach the
        // delete.
        rtl::Abort();
    }
    if (ui::MessageBox("Deseja excluir esta linha?", "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) == ui::IDYES) {
        // For CODIGO_GRUPO this binds OLD_CODIGO_GRUPO, and likewise for the others; the list must
        // match the parameters of qryDelGrupoFornecedor.
        for (const char* c : {"CODIGO_FORNECEDOR", "CODIGO_FAMILIA", "CODIGO_GRUPO"})
            qryDelGrupoFornecedor.ParamByName(std::string("OLD_") + c).AsFloat(g.FieldByName(c).AsFloat());
        qryDelGrupoFornecedor.ExecSQL();
    }
    // Done on either answer. The supplier parameter is not set again, so the reload uses the value
    // bound earlier.
    g.Close();
    g.Open();
}

// Checks in two steps that there is something to add, then offers a choice: all the remaining
// materials at once, or one through the dialog.
void TF_Entidade2_Fornecedor::btnAdicionaMaterialClick(QObject*)
{
    if (!btnAdicionaMaterial->isEnabled()) return;
    db::TQuery& g = qryGrupoFornecedor;
    // Completes the messages below, which end in "família": family Tintas and group Esmaltes read
    // "família Tintas e grupo Esmaltes".
    const std::string nomes = g.FieldByName("DESCRICAO_FAMILIA").AsString() + " e grupo " +
                              g.FieldByName("DESCRICAO_GRUPO").AsString();
    // Separates a group that has no materials at all from one whose materials are all linked
    // already; Q_ExisteMaterial is empty in both cases and could not tell them apart.
    db::TQuery algum(kAlias);
    Linhas(algum.SQL, {"SELECT 1 FROM ZEPRA_MAT.MATERIAL WHERE CODIGO_FAMILIA = :CODIGO_FAMILIA",
                       "   AND CODIGO_GRUPO = :CODIGO_GRUPO"});
    for (const char* c : {"CODIGO_FAMILIA", "CODIGO_GRUPO"}) algum.ParamByName(c).AsFloat(g.FieldByName(c).AsFloat());
    algum.Open();
    if (algum.IsEmpty()) {
        ui::MessageDlg("Não existe materiais cadastrados pertencentes a família " + nomes, ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    Q_ExisteMaterial.Close();
    for (const char* c : {"CODIGO_FAMILIA", "CODIGO_GRUPO", "CODIGO_FORNECEDOR"})
        Q_ExisteMaterial.ParamByName(c).AsInteger(g.FieldByName(c).AsInteger());
    // Left open on purpose: IncluiTodosMateriais reads its rows.
    Q_ExisteMaterial.Open();
    if (Q_ExisteMaterial.IsEmpty()) {
        ui::MessageDlg("Todos os materiais desta família/grupo já foram adicionados", ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    // Any answer but Yes goes on to the dialog for a single material; it does not cancel the
    // addition.
    if (ui::MessageDlg("Deseja incluir todos os materiais pertencentes a família " + nomes + " ?", ui::mtInformation,
                       {ui::mbYes, ui::mbNo}) == ui::mrYes)
        return IncluiTodosMateriais();
    std::unique_ptr<TF_Entidade2_Fornecedor_Material> f(new TF_Entidade2_Fornecedor_Material(this));
    f->PreparaDetalhe(int(g.FieldByName("CODIGO_FORNECEDOR").AsInteger()), int(g.FieldByName("CODIGO_FAMILIA").AsInteger()),
                      int(g.FieldByName("CODIGO_GRUPO").AsInteger()), -1, true);
    // Set before the dialog is shown, as btnModificaMaterialClick does with true.
    modifica = false;
    ui::ShowModal(*f);
}

// Links every row of Q_ExisteMaterial to the supplier, so the caller must have opened that query
// for the current group. Each material is committed by itself: if the third of five fails, the
// first two stay, the third is undone, and the error is passed on without trying the rest.
void TF_Entidade2_Fornecedor::IncluiTodosMateriais()
{
    db::TDatabase& banco = DataModule_Library->Database1;
    db::TQuery insere(kAlias);
    Linhas(insere.SQL, {" INSERT INTO /*PRG # 4371*/ ZEPRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR,",
                        " CODIGO_FORNECEDOR, CODIGO_MATERIAL, CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR)",
                        " values (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL,",
                        " :CODIGO_UNIDADE_MEDIDA, :CODIGO_MATERIAL_FORNECEDOR) "});
    const double fornecedor = qryGrupoFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    db::TQuery& m = Q_ExisteMaterial;
    // The grid is put back once, after the last material, also when one fails.
    struct TReposiciona {
        TF_Entidade2_Fornecedor& f;
        ~TReposiciona()
        {
            ui::Guard(&f, [this] {
                db::TQuery& q = f.qryFornecimento;
                // With no current material both codes are 0; if no row matches them,
                // AtualizaGridMaterial goes to the last one.
                const bool linha = q.Active() && !q.IsEmpty();
                f.AtualizaGridMaterial(linha ? int(q.FieldByName("CODIGO_FORNECEDOR").AsInteger()) : 0,
                                       linha ? int(q.FieldByName("CODIGO_MATERIAL").AsInteger()) : 0);
            });
        }
    } reposiciona{*this};
    for (m.First(); !m.Eof(); m.Next()) {
        // The commit at the end of each pass closes the transaction, so the next pass needs a new
        // one; the first may join one that is already open.
        if (!banco.InTransaction()) banco.StartTransaction();
        // A failing material undoes only itself: what was pending before it
        // (the entity's own edits, say) stays in the open transaction.
        banco.Savepoint(kPontoMaterial);
        try {
            // A fresh number is taken for each material as the key of its new row.
            insere.ParamByName("SEQUENCIAL_MATERIAL_FORNECEDOR").AsFloat(ProximoSequencial("zepra_mat.sq_material_fornecedor"));
            insere.ParamByName("CODIGO_FORNECEDOR").AsFloat(fornecedor);
            insere.ParamByName("CODIGO_MATERIAL").AsFloat(m.FieldByName("CODIGO_MATERIAL").AsFloat());
            insere.ParamByName("CODIGO_UNIDADE_MEDIDA").AsString(m.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString());
            // The material's own code goes in as the supplier's code for it too.
            insere.ParamByName("CODIGO_MATERIAL_FORNECEDOR").AsString(m.FieldByName("CODIGO_MATERIAL").AsString());
            insere.ExecSQL();
            // Cached edits of the materials grid go out in the same transaction, inside the try,
            // so that a failure here is also rolled back to the savepoint.
            qryFornecimento.ApplyUpdates();
            qryFornecimento.CommitUpdates();
        } catch (...) {
            // The savepoint exists only within a transaction, so this is skipped if the failure
            // has already ended it. Rolling back keeps the savepoint defined, hence the release
            // after it.
            if (banco.InTransaction()) {
                banco.RollbackToSavepoint(kPontoMaterial);
                banco.ReleaseSavepoint(kPontoMaterial);
            }
            throw;
        }
        // Makes permanent everything pending in the transaction, and the savepoint ends with it.
        banco.Commit();
    }
}

// Opens the current material for editing, then reloads the grid and returns to it. Reached by
// button, shortcut or double click, hence the test of the button first.
void TF_Entidade2_Fornecedor::btnModificaMaterialClick(QObject*)
{
    if (!btnModificaMaterial->isEnabled()) return;
    db::TQuery& g = qryGrupoFornecedor;
    // Supplier and material are read before the dialog, because the reload afterwards closes
    // qryFornecimento.
    const int fornecedor = int(qryFornecimento.FieldByName("CODIGO_FORNECEDOR").AsInteger());
    const double material = qryFornecimento.FieldByName("CODIGO_MATERIAL").AsFloat();
    {
        std::unique_ptr<TF_Entidade2_Fornecedor_Material> f(new TF_Entidade2_Fornecedor_Material(this));
        f->PreparaDetalhe(int(g.FieldByName("CODIGO_FORNECEDOR").AsInteger()),
                          int(g.FieldByName("CODIGO_FAMILIA").AsInteger()), int(g.FieldByName("CODIGO_GRUPO").AsInteger()),
                          material, false);
        modifica = true;
        ui::ShowModal(*f);
    }
    AtualizaGridMaterial(fornecedor, int(material));
}

// Deletes the links between the supplier and the selected materials, not the materials themselves.
// The confirmation comes first and the check for an empty selection after it.
void TF_Entidade2_Fornecedor::btnExcluiMaterialClick(QObject*)
{
    if (!btnExcluiMaterial->isEnabled()) return;
    if (ui::MessageDlg("Deseja excluir o(s) registro(s)?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    const std::vector<int> linhas = grdFornecimento->SelectedRows();
    if (linhas.empty()) {
        ui::MessageDlg("ATENÇÃO: É necessário selecionar o(s) materiais(es) !", ui::mtInformation, {ui::mbOK});
        grdFornecimento->setFocus();
        // With nothing selected the parameter list would be empty and "in ()" is not valid SQL, so
        // the handler must stop here.
        rtl::Abort();
    }
    db::TQuery& q = qryFornecimento;
    // Column position looked up once; the values are then read by row and column, without moving
    // the current record.
    const int campo = q.FieldByName("CODIGO_MATERIAL").Index();
    // One statement; each selected code is a bound value.
    db::TQuery exclui(kAlias);
    std::string lista;
    // One numbered parameter per row: three selected rows give ":m0, :m1, :m2", and the loop
    // further down binds the same names.
    for (std::size_t i = 0; i < linhas.size(); ++i) lista += (i ? ", :m" : ":m") + std::to_string(i);
    Linhas(exclui.SQL, {"DELETE FROM /*PRG # 4371*/ ZEPRA_MAT.Material_Fornecedor WHERE codigo_fornecedor = :codigo_fornecedor"});
    exclui.SQL.Add("AND codigo_material in (" + lista + ") ");
    exclui.ParamByName("codigo_fornecedor").AsFloat(qryGrupoFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    // linhas[i] belongs to parameter m plus i, so both loops must run over the same unchanged
    // list.
    for (std::size_t i = 0; i < linhas.size(); ++i)
        exclui.ParamByName("m" + std::to_string(i)).AsFloat(q.RecordValue(linhas[i], campo).AsFloat());
    q.First();
    exclui.ExecSQL();
    // The delete bypasses qryFornecimento, so the grid shows it only after being reloaded; this
    // also refreshes the buttons.
    AbreMateriais();
}
