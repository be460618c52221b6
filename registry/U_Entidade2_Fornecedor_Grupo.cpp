/*
 * Three dialogs link a supplier to what it supplies: one edits a single family/group row, one adds
 * groups in bulk through a stored procedure, and one edits a single material row. The two row
 * dialogs are loaded by PreparaDetalhe, which sets the keys, opens qryDetalhe and optionally
 * starts an insert; bound edits then work on that row, and Gravou passes its keys to
 * FornecedorAberto to refresh the grid. The bulk dialog has no row of its own: it holds two plain
 * numbers, where 0 stands for all, and acts in SpeedButton2Click. In all three, the names beside
 * the codes are looked up from the database and are display only.
 */
#include "registry/U_Entidade2_Fornecedor_Grupo.h"

#include <QFocusEvent>
#include <QGridLayout>
#include <QIntValidator>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/FornecedorAberto.h"

// Each pointer holds the instance built last: the constructor overwrites it, and the destructor
// clears it only while it still points to the object being destroyed.
TF_Entidade2_Fornecedor_Grupo* F_Entidade2_Fornecedor_Grupo = nullptr;
TF_Entidade2_Fornecedor_Grupo_Adiciona* F_Entidade2_Fornecedor_Grupo_Adiciona = nullptr;
TF_Entidade2_Fornecedor_Material* F_Entidade2_Fornecedor_Material = nullptr;

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

// Trimming makes an edit holding only blanks count as empty in the callers' empty() tests.
std::string TextoDe(const QLineEdit* e) { return rtl::Trim(e->text().toStdString()); }

// The group's name within the family, both bound.
std::string NomeGrupo(const std::string& familia, const std::string& grupo)
{
    db::TQuery q(kAlias);
    Linhas(q.SQL, {"SELECT Nome FROM ZEPRA_MAT.Grupo WHERE Codigo_Grupo = :grupo AND Codigo_Familia = :familia"});
    q.ParamByName("grupo").AsString(grupo);
    q.ParamByName("familia").AsString(familia);
    q.Open();
    // A code pair without a row gives an empty string, so the label goes blank and no field is
    // read from an empty result.
    return q.IsEmpty() ? std::string() : q.Fields[0].AsString();
}

std::string NomeFamilia(const std::string& familia)
{
    // A null result is turned into an empty string, so an unknown family shows as a blank label.
    const rtl::Variant v = BuscaCampo("ZEPRA_MAT.FAMILIA", "Nome", "Codigo_Familia", "", rtl::Variant(familia));
    return v.IsNull() ? std::string() : v.AsString();
}

void FamiliaInvalida(QWidget* familia)
{
    // The message comes first and the focus move after it, so the user lands on the family edit
    // once the box is closed. Returning void lets click handlers leave with "return
    // FamiliaInvalida(...)".
    ui::MessageBox("O código da família não é válido.", "Mensagem", ui::MB_OK | ui::MB_ICONINFORMATION);
    familia->setFocus();
}

// A code edit, its lookup button and the name beside it, on line l.
void LinhaCodigo(QGridLayout* g, int l, QWidget* p, const char* caption, QWidget* edit, QWidget* botao, QLabel* nome)
{
    g->addWidget(Rotulo(p, caption), l, 0);
    g->addWidget(edit, l, 1);
    g->addWidget(botao, l, 2);
    g->addWidget(nome, l, 3);
}

} // namespace

// --- One family/group -----------------------------------------------------------------------

TF_Entidade2_Fornecedor_Grupo::TF_Entidade2_Fornecedor_Grupo(QObject* owner)
    : TDialogoPessoa(owner, "CODIGO_GRUPO")
{
    setObjectName("F_Entidade2_Fornecedor_Grupo");
    setWindowTitle(QString::fromUtf8("Família/Grupo"));
    F_Entidade2_Fornecedor_Grupo = this;
    // Supplier, family and group together pick the row; PreparaDetalhe must fill all three
    // parameters before the query is opened.
    Linhas(qryDetalhe.SQL, {"SELECT /*PRG # 4373*/ * FROM ZEPRA_MAT.GRUPO_FORNECEDOR",
                            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :CODIGO_FAMILIA",
                            "   AND CODIGO_GRUPO = :CODIGO_GRUPO"});
    Linhas(usqlDetalhe.InsertSQL, {"INSERT /*PRG # 4373*/ INTO ZEPRA_MAT.GRUPO_FORNECEDOR (CODIGO_FAMILIA, CODIGO_GRUPO,",
                                   "       CODIGO_FORNECEDOR) VALUES (:CODIGO_FAMILIA, :CODIGO_GRUPO, :CODIGO_FORNECEDOR)"});
    // Family and group are both key and editable data, so the row is found by its OLD_ values.
    // Changing group 7 to 8 in family 3 searches for 3/7 and writes 3/8. The supplier is not in
    // the SET list, so an update cannot move the row to another supplier.
    Linhas(usqlDetalhe.ModifySQL,
           {"UPDATE /*PRG # 4373*/ ZEPRA_MAT.GRUPO_FORNECEDOR SET CODIGO_FAMILIA = :CODIGO_FAMILIA,",
            "       CODIGO_GRUPO = :CODIGO_GRUPO",
            " WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA",
            "   AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"});
    Linhas(usqlDetalhe.DeleteSQL,
           {"DELETE /*PRG # 4373*/ FROM ZEPRA_MAT.GRUPO_FORNECEDOR",
            " WHERE CODIGO_FORNECEDOR = :OLD_CODIGO_FORNECEDOR AND CODIGO_FAMILIA = :OLD_CODIGO_FAMILIA",
            "   AND CODIGO_GRUPO = :OLD_CODIGO_GRUPO"});
    // codigoFornecedor is read when the record is created, not when this handler is installed, so
    // it must be set before Insert is called.
    qryDetalhe.OnNewRecord = [this](db::TQuery& q) { q.FieldByName("CODIGO_FORNECEDOR").AsInteger(codigoFornecedor); };
    // Ties the database identifier MAT0148_0005 to the duplicate message. The handler does not
    // touch the update action itself; it hands it on to AvisaGravacao.
    qryDetalhe.OnUpdateError = [](db::TQuery&, db::EDatabaseError& E, db::TUpdateKind, db::TUpdateAction& a) {
        AvisaGravacao(E.Message(), "ZEPRA_MAT.MAT0148_0005", "Esta família e este grupo de materiais já estão cadastrados.",
                      a);
    };
    // Codes can also change without the user leaving an edit, through a lookup or a newly opened
    // row, so the names follow the dataset's events as well as OnExit.
    qryDetalhe.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged || e.kind == db::TDataEvent::Reset)
            ui::Guard(this, [this] { AtualizaDescricoes(); });
    });

    auto* g = new QGridLayout(Cliente);
    dbeFamilia = Edit(Cliente, "dbeFamilia", dsDetalhe, "CODIGO_FAMILIA", false);
    sbPesquisaFamilia = Botao(Cliente, "sbPesquisaFamilia");
    lbFamilia = Rotulo(Cliente, "", "lbFamilia");
    dbeGrupo = Edit(Cliente, "dbeGrupo", dsDetalhe, "CODIGO_GRUPO", false);
    sbPesquisaGrupo = Botao(Cliente, "sbPesquisaGrupo");
    lbGrupo = Rotulo(Cliente, "", "lbGrupo");
    LinhaCodigo(g, 0, Cliente, "Família", dbeFamilia, sbPesquisaFamilia, lbFamilia);
    LinhaCodigo(g, 1, Cliente, "Grupo", dbeGrupo, sbPesquisaGrupo, lbGrupo);
    // The empty row 2 takes the spare height and keeps the two code lines together at the top.
    g->setRowStretch(2, 1);
    FirstTabField = dbeFamilia;
    // Leaving either edit renews both names, and the event filter lets eventFilter see the keys
    // pressed in it.
    for (ui::TDBEdit* e : {dbeFamilia, dbeGrupo}) {
        e->OnExit = [this](QObject*) { AtualizaDescricoes(); };
        e->installEventFilter(this);
    }
    ui::Connect(sbPesquisaFamilia, &QToolButton::clicked, this, [this] { sbPesquisaFamiliaClick(sbPesquisaFamilia); });
    ui::Connect(sbPesquisaGrupo, &QToolButton::clicked, this, [this] { sbPesquisaGrupoClick(sbPesquisaGrupo); });
    resize(480, 130);
}

TF_Entidade2_Fornecedor_Grupo::~TF_Entidade2_Fornecedor_Grupo()
{
    if (F_Entidade2_Fornecedor_Grupo == this) F_Entidade2_Fornecedor_Grupo = nullptr;
}

bool TF_Entidade2_Fornecedor_Grupo::eventFilter(QObject* watched, QEvent* event)
{
    // Each edit is paired with the button that serves it. A true result consumes the event here;
    // everything else goes on to the base class.
    if (TeclaPesquisa(watched, event, {{dbeFamilia, sbPesquisaFamilia}, {dbeGrupo, sbPesquisaGrupo}})) return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Fornecedor_Grupo::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, bool Insere)
{
    // Must come before Insert below, because OnNewRecord copies this value into the new row.
    codigoFornecedor = CFornec;
    // The query is closed before its parameters change, so that Open runs it again with the new
    // keys.
    qryDetalhe.Close();
    qryDetalhe.ParamByName("CODIGO_FORNECEDOR").AsInteger(CFornec);
    qryDetalhe.ParamByName("CODIGO_FAMILIA").AsInteger(CFamilia);
    qryDetalhe.ParamByName("CODIGO_GRUPO").AsInteger(CGrupo);
    qryDetalhe.Open();
    // The insert needs an open dataset, so the query is opened in both cases, even when the keys
    // match no row.
    if (Insere) qryDetalhe.Insert();
}

void TF_Entidade2_Fornecedor_Grupo::AtualizaDescricoes()
{
    // Works from the text in the edits. An empty code blanks its label without a query. Both names
    // are renewed together because the group's name depends on the family: with group 7 kept,
    // going from family 3 to 4 can change the name shown for 7.
    const std::string familia = TextoDe(dbeFamilia), grupo = TextoDe(dbeGrupo);
    lbFamilia->setText(QString::fromStdString(familia.empty() ? std::string() : NomeFamilia(familia)));
    lbGrupo->setText(QString::fromStdString(grupo.empty() ? std::string() : NomeGrupo(familia, grupo)));
}

void TF_Entidade2_Fornecedor_Grupo::sbPesquisaFamiliaClick(QObject*)
{
    // The 2 is the position of the code in the select list, after the name. The false goes with
    // SQL that has no :wordsearch parameter, unlike the material lookup, which passes true.
    Pesquisa(dsDetalhe, dbeFamilia, "SELECT Nome \"Familia\", Codigo_Familia \"Código\" FROM ZEPRA_MAT.Familia", 2, {},
             [this] { AtualizaDescricoes(); }, false);
}

void TF_Entidade2_Fornecedor_Grupo::sbPesquisaGrupoClick(QObject*)
{
    const std::string familia = TextoDe(dbeFamilia);
    // The group list is filtered by family, so without one the user is sent back to the family
    // edit.
    if (familia.empty()) return FamiliaInvalida(dbeFamilia);
    // The family text is captured by copy, so the binding function does not depend on the edit or
    // on this method's locals.
    Pesquisa(dsDetalhe, dbeGrupo,
             "SELECT Nome \"Grupo\", Codigo_Grupo \"Código\" FROM ZEPRA_MAT.Grupo WHERE Codigo_Familia = :familia", 2,
             {}, [this] { AtualizaDescricoes(); }, false,
             [familia](db::TQuery& q) { q.ParamByName("familia").AsString(familia); });
}

void TF_Entidade2_Fornecedor_Grupo::Gravou(int)
{
    // The keys are taken from the row and not from the PreparaDetalhe arguments, since the user
    // may have entered other codes in the meantime.
    db::TQuery& q = qryDetalhe;
    FornecedorAberto->AtualizaGridFamiliaGrupo(int(q.FieldByName("CODIGO_FORNECEDOR").AsInteger()),
                                                     int(q.FieldByName("CODIGO_FAMILIA").AsInteger()),
                                                     int(q.FieldByName("CODIGO_GRUPO").AsInteger()));
}

// --- Every missing group at once ---------------------------------------------------------------

TF_Entidade2_Fornecedor_Grupo_Adiciona::TF_Entidade2_Fornecedor_Grupo_Adiciona(QObject* owner)
{
    setObjectName("F_Entidade2_Fornecedor_Grupo_Adiciona");
    setWindowTitle(QString::fromUtf8("Família / Grupo"));
    ui::SetOwner(this, owner);
    F_Entidade2_Fornecedor_Grupo_Adiciona = this;
    auto* g = new QGridLayout(Cliente);
    neditFamilia = Nomeado(new ui::TEdit(Cliente), "neditFamilia");
    neditGrupo = Nomeado(new ui::TEdit(Cliente), "neditGrupo");
    for (ui::TEdit* e : {neditFamilia, neditGrupo}) {
        // The upper limit fits in an int, so whatever the validator accepts can be converted by
        // StrToIntDef. An edit left empty converts to the default 0, which again means all.
        e->setValidator(new QIntValidator(0, 999999999, e));
        e->setText("0");
        e->installEventFilter(this);
    }
    sbPesquisaFamilia = Botao(Cliente, "sbPesquisaFamilia");
    sbPesquisaGrupo = Botao(Cliente, "sbPesquisaGrupo");
    lbFamilia = Rotulo(Cliente, "<Todas>", "lbFamilia");
    lbGrupo = Rotulo(Cliente, "<Todos>", "lbGrupo");
    LinhaCodigo(g, 0, Cliente, "Família", neditFamilia, sbPesquisaFamilia, lbFamilia);
    LinhaCodigo(g, 1, Cliente, "Grupo", neditGrupo, sbPesquisaGrupo, lbGrupo);
    g->setRowStretch(2, 1);
    // textEdited is emitted for typing but not for setText, so code that fills this edit has to
    // call neditFamiliaChange itself, as the family lookup does.
    ui::Connect(neditFamilia, &QLineEdit::textEdited, this, [this] { neditFamiliaChange(neditFamilia); });
    ui::Connect(sbPesquisaFamilia, &QToolButton::clicked, this, [this] { sbPesquisaFamiliaClick(sbPesquisaFamilia); });
    ui::Connect(sbPesquisaGrupo, &QToolButton::clicked, this, [this] { sbPesquisaGrupoClick(sbPesquisaGrupo); });
    resize(480, 130);
}

TF_Entidade2_Fornecedor_Grupo_Adiciona::~TF_Entidade2_Fornecedor_Grupo_Adiciona()
{
    if (F_Entidade2_Fornecedor_Grupo_Adiciona == this) F_Entidade2_Fornecedor_Grupo_Adiciona = nullptr;
}

bool TF_Entidade2_Fornecedor_Grupo_Adiciona::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving for the OK or Cancel button does not bring the focus back.
        volta_ = static_cast<QFocusEvent*>(event)->reason() != Qt::OtherFocusReason;
        // The exit rules run on the way through and do not consume the event, so the edit still
        // gets its own focus handling.
        if (watched == neditFamilia) ui::Guard(this, [this] { neditFamiliaExit(neditFamilia); });
        if (watched == neditGrupo) ui::Guard(this, [this] { neditGrupoExit(neditGrupo); });
    }
    if (TeclaPesquisa(watched, event, {{neditFamilia, sbPesquisaFamilia}, {neditGrupo, sbPesquisaGrupo}})) return true;
    return TFilter5::eventFilter(watched, event);
}

// Edit, button and colour are switched together so that the group line looks and behaves as one.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::GrupoHabilitado(bool sim)
{
    neditGrupo->setEnabled(sim);
    sbPesquisaGrupo->setEnabled(sim);
    Cor(neditGrupo, sim);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::FormShow(QObject* Sender)
{
    TFilter5::FormShow(Sender);
    // The constructor leaves the family at 0, and a group can be chosen only within a family;
    // neditFamiliaChange enables the line once a non-zero code is entered.
    GrupoHabilitado(false);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::neditFamiliaChange(QObject*)
{
    // The old name no longer fits the code being typed; the new one is looked up only on leaving
    // the edit, which saves a query for each keystroke.
    lbFamilia->setText("<Todas>");
    // Typing 12 enables the group line. Clearing the edit converts to 0, so the group goes back to
    // 0 as well; this avoids a group without a family, a pair for which SpeedButton2Click does
    // nothing.
    if (rtl::StrToIntDef(TextoDe(neditFamilia), 0) != 0) return GrupoHabilitado(true);
    neditGrupo->setText("0");
    lbGrupo->setText("<Todos>");
    GrupoHabilitado(false);
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::neditFamiliaExit(QObject*)
{
    const std::string familia = TextoDe(neditFamilia);
    // A non-zero code is only named, not rejected: an unknown family leaves a blank label and the
    // focus moves on.
    if (rtl::StrToIntDef(familia, 0) != 0) {
        lbFamilia->setText(QString::fromStdString(NomeFamilia(familia)));
        return;
    }
    lbFamilia->setText("<Todas>");
    GrupoHabilitado(false);
    // With no family entered, the focus returns here unless the event filter recorded
    // Qt::OtherFocusReason; leaving by Tab, for example, brings it back.
    if (volta_) neditFamilia->setFocus();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::neditGrupoExit(QObject*)
{
    const std::string grupo = TextoDe(neditGrupo);
    // An empty edit or 0 means every group, so no name is looked up. Otherwise the name is
    // searched within the family currently entered.
    if (rtl::StrToIntDef(grupo, 0) <= 0) lbGrupo->setText("<Todos>");
    else lbGrupo->setText(QString::fromStdString(NomeGrupo(TextoDe(neditFamilia), grupo)));
}

namespace {

// The lookup's first column into the edit, then its leave rule.
void PesquisaNumero(ui::TEdit* edit, const std::vector<std::string>& sql,
                    const std::vector<std::pair<const char*, std::string>>& valores, const std::function<void()>& saida)
{
    // The lookup form is a shared global that must already exist. Its query, result column and
    // search mode are all set again here, so nothing carries over from an earlier lookup.
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Clear();
    for (const std::string& l : sql) p.Query->SQL.Add(l);
    // Parameters are bound after the SQL is complete, since their names come from that text.
    for (const auto& [nome, valor] : valores) p.Query->ParamByName(nome).AsString(valor);
    // The callers' SQL must put the code in the first column, the reverse of the name-first order
    // used by the Pesquisa calls.
    p.ResultField = 1;
    p.WordSearch = false;
    const rtl::Variant escolhido = p.Open();
    // A null result means nothing was chosen: the edit keeps its value and the leave rule is not
    // run.
    if (escolhido.IsNull()) return;
    edit->setText(QString::fromStdString(escolhido.AsString()));
    // setText neither emits textEdited nor moves the focus, so the leave rule has to be called by
    // hand.
    saida();
}

std::string FornecedorAtual()
{
    // Read from the supplier row at each call, so the lookups follow the supplier that is current
    // at that moment.
    return rtl::IntToStr(FornecedorAberto->LinhaFornecedor().FieldByName("CODIGO_FORNECEDOR").AsInteger());
}

} // namespace

void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbPesquisaFamiliaClick(QObject*)
{
    // Offers only families that still have something to add: at least one active group not yet
    // linked to this supplier. If family 3 has active groups 1 and 2 and the supplier has 1, the
    // family is listed because of 2. DISTINCT keeps a family with several missing groups from
    // appearing more than once.
    PesquisaNumero(neditFamilia,
                   {"SELECT /*PRG # 7652*/ DISTINCT F.Codigo_Familia \"Código\", F.Nome \"Familia\"",
                    "  FROM ZEPRA_MAT.Familia F JOIN ZEPRA_MAT.GRUPO G ON G.CODIGO_FAMILIA = F.CODIGO_FAMILIA",
                    " WHERE G.ATIVO = 1 AND NOT EXISTS (SELECT 1 FROM ZEPRA_MAT.GRUPO_FORNECEDOR GF",
                    "        WHERE GF.CODIGO_FORNECEDOR = :codigo_fornecedor AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
                    "          AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)",
                    " ORDER BY 1"},
                   {{"codigo_fornecedor", FornecedorAtual()}}, [this] {
                       // The order matters: the change rule enables the group line and sets the
                       // label to "<Todas>", then the exit rule replaces that with the family's
                       // name. The other way round, the name would be lost.
                       neditFamiliaChange(neditFamilia);
                       neditFamiliaExit(neditFamilia);
                   });
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::sbPesquisaGrupoClick(QObject*)
{
    const std::string familia = TextoDe(neditFamilia);
    if (rtl::StrToIntDef(familia, 0) <= 0) return FamiliaInvalida(neditFamilia);
    // Lists the active groups of the entered family that the supplier does not have yet, the same
    // test as in the family lookup.
    PesquisaNumero(neditGrupo,
                   {"SELECT G.Codigo_Grupo \"Código\", G.Nome \"Grupo\" FROM ZEPRA_MAT.GRUPO G",
                    " WHERE G.ATIVO = 1 AND G.CODIGO_FAMILIA = :codigo_familia",
                    "   AND NOT EXISTS (SELECT 1 FROM ZEPRA_MAT.GRUPO_FORNECEDOR GF",
                    "        WHERE GF.CODIGO_FORNECEDOR = :codigo_fornecedor AND GF.CODIGO_FAMILIA = G.CODIGO_FAMILIA",
                    "          AND GF.CODIGO_GRUPO = G.CODIGO_GRUPO)",
                    " ORDER BY G.Codigo_Grupo, G.Codigo_Familia"},
                   {{"codigo_familia", familia}, {"codigo_fornecedor", FornecedorAtual()}},
                   [this] { neditGrupoExit(neditGrupo); });
}

// A 0 for family or group stands for all of them, so (3, s, 0) asks for all of family 3. The three
// arguments are doubles in the order family, supplier, group; swapping two of them still compiles.
void TF_Entidade2_Fornecedor_Grupo_Adiciona::Incluir(double codigo_familia, double codigo_fornecedor,
                                                     double codigo_grupo)
{
    db::TBlock b(kAlias);
    b.AddCall("ZEPRA_MAT.PKG_GRUPO_FORNECEDOR.INCLUIR",
              {rtl::Variant(codigo_familia), rtl::Variant(codigo_fornecedor), rtl::Variant(codigo_grupo)});
    b.Execute();
}

void TF_Entidade2_Fornecedor_Grupo_Adiciona::SpeedButton2Click(QObject* Sender)
{
    TFilter5::SpeedButton2Click(Sender);
    // Empty or unreadable text becomes 0 and therefore counts as "all" in the cases below.
    const int f = rtl::StrToIntDef(TextoDe(neditFamilia), 0), g = rtl::StrToIntDef(TextoDe(neditGrupo), 0);
    db::TQuery& grade = FornecedorAberto->GruposFornecedor();
    const double s = FornecedorAberto->LinhaFornecedor().FieldByName("CODIGO_FORNECEDOR").AsFloat();
    // Only an explicit Yes counts as consent; any other way of closing the box adds nothing.
    auto pergunta = [](const std::string& texto) {
        return ui::MessageDlg(texto, ui::mtInformation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
    };
    // 3 and 7 add that one group without a question. 0 and 0 ask before adding everything, and 3
    // and 0 ask before adding the whole family, since both can create many rows at once.
    if (f > 0 && g > 0) Incluir(f, s, g);
    else if (f == 0 && g == 0) {
        if (pergunta("Deseja incluir todas as familias e grupos ?")) Incluir(0, s, 0);
    } else if (f > 0 && g == 0) {
        if (pergunta("Deseja incluir todos os registros da familia \"" + lbFamilia->text().toStdString() + "\" ?"))
            Incluir(f, s, 0);
    }
    // Reopening runs the grid's query again so that rows created by the procedure appear; it also
    // happens when the user answers No.
    grade.Close();
    grade.Open();
}

// --- One material -------------------------------------------------------------------------------

TF_Entidade2_Fornecedor_Material::TF_Entidade2_Fornecedor_Material(QObject* owner)
    : TDialogoPessoa(owner, "CODIGO_MATERIAL"), Q_Unidade_Medida(kAlias)
{
    setObjectName("F_Entidade2_Fornecedor_Material");
    setWindowTitle("Material");
    F_Entidade2_Fornecedor_Material = this;
    // Rows are read from a view, while the statements below write to the MATERIAL_FORNECEDOR
    // table. A field added to the dialog must therefore be in the view and in both the insert and
    // update statements.
    Linhas(qryDetalhe.SQL, {"SELECT * FROM ZEPRA_MAT.V_MATERIAL_FORNECEDOR",
                            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR AND CODIGO_MATERIAL = :CODIGO_MATERIAL"});
    Linhas(usqlDetalhe.InsertSQL,
           {"INSERT INTO ZEPRA_MAT.MATERIAL_FORNECEDOR (SEQUENCIAL_MATERIAL_FORNECEDOR, CODIGO_FORNECEDOR, CODIGO_MATERIAL,",
            "       CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR, DESCRICAO, CATEGORIA, SUBCATEGORIA, GRUPO, SUBGRUPO)",
            "VALUES (:SEQUENCIAL_MATERIAL_FORNECEDOR, :CODIGO_FORNECEDOR, :CODIGO_MATERIAL, :CODIGO_UNIDADE_MEDIDA,",
            "        :CODIGO_MATERIAL_FORNECEDOR, :DESCRICAO, :CATEGORIA, :SUBCATEGORIA, :GRUPO, :SUBGRUPO)"});
    // The row is found by its sequence number, so the material code can change without losing it.
    // As with groups, the supplier is left out of the SET list.
    Linhas(usqlDetalhe.ModifySQL,
           {"UPDATE ZEPRA_MAT.MATERIAL_FORNECEDOR SET CODIGO_MATERIAL = :CODIGO_MATERIAL,",
            "       CODIGO_UNIDADE_MEDIDA = :CODIGO_UNIDADE_MEDIDA, CODIGO_MATERIAL_FORNECEDOR = :CODIGO_MATERIAL_FORNECEDOR,",
            "       DESCRICAO = :DESCRICAO, CATEGORIA = :CATEGORIA, SUBCATEGORIA = :SUBCATEGORIA, GRUPO = :GRUPO,",
            "       SUBGRUPO = :SUBGRUPO",
            " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR"});
    Linhas(usqlDetalhe.DeleteSQL, {"DELETE FROM ZEPRA_MAT.MATERIAL_FORNECEDOR",
                                   " WHERE SEQUENCIAL_MATERIAL_FORNECEDOR = :OLD_SEQUENCIAL_MATERIAL_FORNECEDOR"});
    // Only the SQL is set here; FormShow opens the list and FormClose closes it.
    Linhas(Q_Unidade_Medida.SQL, {"SELECT * FROM zepra_mat.unidade_medida"});
    dsUnidadeMedida = new ui::TDataSource(this, &Q_Unidade_Medida);
    // The sequence number is drawn when the insert starts, so the row has its key before it is
    // saved; an abandoned insert uses up a number. The supplier comes from codigoFornecedor, which
    // PreparaDetalhe sets first.
    qryDetalhe.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("SEQUENCIAL_MATERIAL_FORNECEDOR").AsFloat(ProximoSequencial("ZEPRA_MAT.SQ_MATERIAL_FORNECEDOR"));
        q.FieldByName("CODIGO_FORNECEDOR").AsInteger(codigoFornecedor);
    };
    qryDetalhe.OnUpdateError = [](db::TQuery&, db::EDatabaseError& E, db::TUpdateKind, db::TUpdateAction& a) {
        AvisaGravacao(E.Message(), "ZEPRA_MAT.MAT0166_0001", "Este material já está cadastrado.", a,
                      "Erro durante a gravação dos dados.");
    };
    // SaidaMaterial can itself write a field and so trigger this observer again; its saindo_ flag
    // stops the recursion.
    qryDetalhe.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::FieldChanged) ui::Guard(this, [this] { SaidaMaterial(); });
    });

    auto* g = new QGridLayout(Cliente);
    QWidget* p = Cliente;
    dbeMaterial = Edit(p, "dbeMaterial", dsDetalhe, "CODIGO_MATERIAL", false);
    sbPesquisaMaterial = Botao(p, "sbPesquisaMaterial");
    lbDescricao = Rotulo(p, "", "lbDescricao");
    LinhaCodigo(g, 0, p, "Material", dbeMaterial, sbPesquisaMaterial, lbDescricao);
    dbeCtrlInterno = Edit(p, "dbeCtrlInterno", dsDetalhe, "CODIGO_MATERIAL_FORNECEDOR");
    DBEdit2 = Edit(p, "DBEdit2", dsDetalhe, "DESCRICAO");
    DBEdit2->MaxLength = 40;
    DBLookupComboBox1 = Nomeado(new ui::TDBLookupComboBox(p), "DBLookupComboBox1");
    DBLookupComboBox1->SetDataSource(dsDetalhe);
    DBLookupComboBox1->SetDataField("CODIGO_UNIDADE_MEDIDA");
    // The row stores the unit's code, while the list shows its description.
    DBLookupComboBox1->SetListSource(dsUnidadeMedida, "CODIGO_UNIDADE_MEDIDA", "DESCRICAO");
    DBEdit1 = Edit(p, "DBEdit1", dsDetalhe, "CATEGORIA");
    DBEdit3 = Edit(p, "DBEdit3", dsDetalhe, "SUBCATEGORIA");
    DBEdit4 = Edit(p, "DBEdit4", dsDetalhe, "GRUPO");
    DBEdit5 = Edit(p, "DBEdit5", dsDetalhe, "SUBGRUPO");
    const std::pair<const char*, QWidget*> linhas[] = {
        {"Código Material no Fornecedor", dbeCtrlInterno}, {"Descrição", DBEdit2}, {"Unidade Medida", DBLookupComboBox1},
        {"Categoria", DBEdit1}, {"Subcategoria", DBEdit3}, {"Grupo", DBEdit4}, {"Subgrupo", DBEdit5}};
    // Row 0 holds the material line. The seven pairs fill rows 1 to 7, which leaves l at 8 for the
    // stretch row after the loop.
    int l = 1;
    for (const auto& [rotulo, w] : linhas) {
        g->addWidget(Rotulo(p, rotulo), l, 0);
        // Spans three columns, the width taken by edit, button and name on the material line.
        g->addWidget(w, l++, 1, 1, 3);
    }
    g->setRowStretch(l, 1);
    // Leaving any of these edits applies the material rule, so the name and the default supplier
    // code are filled in wherever the user goes next.
    for (ui::TDBEdit* e : {dbeMaterial, dbeCtrlInterno, DBEdit1, DBEdit3, DBEdit4, DBEdit5}) {
        e->OnExit = [this](QObject*) { SaidaMaterial(); };
        e->installEventFilter(this);
    }
    ui::Connect(sbPesquisaMaterial, &QToolButton::clicked, this,
                [this] { sbPesquisaMaterialClick(sbPesquisaMaterial); });
    resize(520, 300);
}

TF_Entidade2_Fornecedor_Material::~TF_Entidade2_Fornecedor_Material()
{
    if (F_Entidade2_Fornecedor_Material == this) F_Entidade2_Fornecedor_Material = nullptr;
}

bool TF_Entidade2_Fornecedor_Material::eventFilter(QObject* watched, QEvent* event)
{
    // All six edits share one button: the search key pressed in any of them opens the material
    // lookup, not a lookup for that edit.
    for (QObject* e : {static_cast<QObject*>(dbeMaterial), static_cast<QObject*>(dbeCtrlInterno),
                       static_cast<QObject*>(DBEdit1), static_cast<QObject*>(DBEdit3), static_cast<QObject*>(DBEdit4),
                       static_cast<QObject*>(DBEdit5)})
        if (TeclaPesquisa(watched, event, {{e, sbPesquisaMaterial}})) return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Fornecedor_Material::PreparaDetalhe(int CFornec, int CFamilia, int CGrupo, double CMaterial,
                                                      bool Insere)
{
    codigoFornecedor = CFornec;
    // Family and group are not part of this row's key; they are kept only to narrow the material
    // lookup.
    codigoFamilia = CFamilia;
    codigoGrupo = CGrupo;
    qryDetalhe.Close();
    qryDetalhe.ParamByName("CODIGO_FORNECEDOR").AsInteger(CFornec);
    // Bound as a floating-point value because the material code arrives as a double.
    qryDetalhe.ParamByName("CODIGO_MATERIAL").AsFloat(CMaterial);
    qryDetalhe.Open();
    if (Insere) qryDetalhe.Insert();
}

void TF_Entidade2_Fornecedor_Material::SaidaMaterial()
{
    // A nested call, caused by the field written at the end, returns at once.
    if (saindo_) return;
    saindo_ = true;
    // The destructor resets the flag on every way out, including the early return and an exception
    // from the lookup; a flag left set would turn all later calls into no-ops.
    struct TFim {
        bool& b;
        ~TFim() { b = false; }
    } fim{saindo_};
    // Cleared before the lookup so that an empty or unknown code does not keep the previous
    // material's name.
    lbDescricao->clear();
    const std::string material = TextoDe(dbeMaterial);
    if (material.empty()) return;
    const rtl::Variant nome = BuscaCampo("ZEPRA_MAT.MATERIAL", "Nome", "Codigo_Material", "", rtl::Variant(material));
    if (!nome.IsNull()) lbDescricao->setText(QString::fromStdString(nome.AsString()));
    // The supplier's own code defaults to ours: entering material 120 with this edit blank writes
    // "120" into it. A code already entered is kept, and nothing is written unless the row is
    // being edited.
    if (TextoDe(dbeCtrlInterno).empty() && Editando())
        qryDetalhe.FieldByName("CODIGO_MATERIAL_FORNECEDOR").AsString(material);
}

void TF_Entidade2_Fornecedor_Material::FormShow(QObject* Sender)
{
    // Reopened on each show so that the combo box lists the units as they are now.
    Q_Unidade_Medida.Close();
    Q_Unidade_Medida.Open();
    // While an existing link is being modified the material stays fixed, and its edit and button
    // are disabled.
    const bool muda = FornecedorAberto->ModificandoGrupo();
    dbeMaterial->setReadOnly(muda);
    dbeMaterial->setEnabled(!muda);
    sbPesquisaMaterial->setEnabled(!muda);
    // The first field must be one that can take the focus, so it moves to the supplier's code when
    // the material edit is disabled. It is set before the base FormShow runs.
    FirstTabField = muda ? static_cast<QWidget*>(dbeCtrlInterno) : dbeMaterial;
    TF_DetailGrid2::FormShow(Sender);
    SaidaMaterial();
    B_Grava->setEnabled(Editando());
}

void TF_Entidade2_Fornecedor_Material::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    // The base class goes first because it may change Action. With caNone the dialog stays open
    // and the combo box still needs its unit list.
    TDialogoPessoa::FormClose(Sender, Action);
    if (Action != ui::caNone) Q_Unidade_Medida.Close();
}

void TF_Entidade2_Fornecedor_Material::sbPesquisaMaterialClick(QObject*)
{
    // Local copies let the binding function capture values instead of reading the members later.
    const int familia = codigoFamilia, grupo = codigoGrupo;
    // Only materials of the family and group given to PreparaDetalhe are offered. The true matches
    // the :wordsearch parameter in the SQL.
    Pesquisa(dsDetalhe, dbeMaterial,
             "SELECT NOME \"Nome\", CODIGO_MATERIAL \"Código\" FROM ZEPRA_MAT.MATERIAL WHERE NOME LIKE :wordsearch"
             " AND CODIGO_FAMILIA = :codigo_familia AND CODIGO_GRUPO = :codigo_grupo",
             2, {}, [this] { SaidaMaterial(); }, true, [familia, grupo](db::TQuery& q) {
                 q.ParamByName("codigo_familia").AsInteger(familia);
                 q.ParamByName("codigo_grupo").AsInteger(grupo);
             });
}

void TF_Entidade2_Fornecedor_Material::Gravou(int)
{
    // Uses the material code now in the row, which on a new link is the one the user entered and
    // not the CMaterial argument.
    FornecedorAberto->AtualizaGridMaterial(int(qryDetalhe.FieldByName("CODIGO_FORNECEDOR").AsInteger()),
                                                 int(qryDetalhe.FieldByName("CODIGO_MATERIAL").AsInteger()));
}
