// The customer's product lines, each with the most days of production age
// it accepts and the SIF plants it refuses in it, edited in their dialog;
// and the shipping-label layouts used for the customer, added from a
// lookup. Every change is written when its row is saved or deleted.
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
#include "registry/U_Entidade2_Cliente.h"

using namespace cadastro;

namespace {

constexpr const char* kColunasLinha[] = {"ID_LINHA_CLIENTE", "SEQUENCIAL_LINHA", "CODIGO_CLIENTE",
                                         "LIMITE_DATA_PRODUCAO"};
constexpr const char* kColunasEtiqueta[] = {"ID_CLIENTE_ETIQUETA", "CODIGO_CLIENTE", "ID_LAYOUT_EXP"};

void Advertencia(const char* texto) { ui::MessageBox(texto, ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONWARNING); }

} // namespace

// --- The line's dialog ------------------------------------------------------------------------

TF_Entidade2_ClienteLinha::TF_Entidade2_ClienteLinha(TF_Entidade2_Cliente& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_ClienteLinha");
    setWindowTitle(QString::fromUtf8("Preferências por Linha de Produto"));
    ui::TDataSource* ds = cliente.DS_Cliente_Linha;
    auto* raiz = new QVBoxLayout(Cliente);
    auto* g = new QGridLayout;
    raiz->addLayout(g);
    g->addWidget(Rotulo(Cliente, "Linha"), 0, 0);
    dbCodigoLinha = Edit(Cliente, "dbCodigoLinha", ds, "CODIGO_LINHA", false);
    g->addWidget(dbCodigoLinha, 0, 1);
    psqLinha = Botao(Cliente, "psqLinha");
    g->addWidget(psqLinha, 0, 2);
    dbLbDescricao = Texto(Cliente, "dbLbDescricao", ds, "DESCRICAO");
    g->addWidget(dbLbDescricao, 0, 3);
    g->addWidget(Rotulo(Cliente, "Dias máximo produção aceito"), 1, 0);
    dbLimiteProducao = Edit(Cliente, "dbLimiteProducao", ds, "LIMITE_DATA_PRODUCAO", false);
    g->addWidget(dbLimiteProducao, 1, 1);
    g->setColumnStretch(3, 1);

    GroupBox1 = Nomeado(new QGroupBox(QString::fromUtf8("Restrição SIF"), Cliente), "GroupBox1");
    auto* l = new QHBoxLayout(GroupBox1);
    cxGrid = Nomeado(new ui::TDBGrid(GroupBox1), "cxGrid");
    cxGrid->SetDataSource(cliente.dsRestricaoSIFCliente);
    cxGrid->AddColumn("CODIGO_SIF", "SIF não Permitido (Lista Negra)", 220);
    cxGrid->SetEditable(true);
    l->addWidget(cxGrid, 1);
    auto* botoes = new QVBoxLayout;
    b_addRestricao = Botao(GroupBox1, "b_addRestricao", "&Adiciona");
    b_ExcluiRestricao = Botao(GroupBox1, "b_ExcluiRestricao", "&Exclui");
    botoes->addWidget(b_addRestricao);
    botoes->addWidget(b_ExcluiRestricao);
    botoes->addStretch(1);
    l->addLayout(botoes);
    raiz->addWidget(GroupBox1, 1);
    ui::SetPopupMenu(cxGrid, PopupMenu2);
    Modifica1->setVisible(false);
    Modifica1->setEnabled(false);
    ui::Connect(Adiciona1, &QAction::triggered, this, [this] { b_addRestricaoClick(b_addRestricao); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { b_ExcluiRestricaoClick(b_ExcluiRestricao); });
    ui::Connect(b_addRestricao, &QToolButton::clicked, this, [this] { b_addRestricaoClick(b_addRestricao); });
    ui::Connect(b_ExcluiRestricao, &QToolButton::clicked, this,
                [this] { b_ExcluiRestricaoClick(b_ExcluiRestricao); });
    ui::Connect(psqLinha, &QToolButton::clicked, this, [this] { psqLinhaClick(psqLinha); });
    // A SIF number typed in the grid is posted, and so written, as its cell
    // is left: "&Grava" saves the line only.
    ui::Connect(cxGrid->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] {
        db::TQuery& r = cliente_.Q_RestricaoSIFCliente;
        if (edicao::Editando(r)) r.Post();
    });
    // Both edits share the leave rule and F3.
    for (ui::TDBEdit* e : {dbCodigoLinha, dbLimiteProducao}) {
        e->OnExit = [this](QObject* s) { dbCodigoLinhaExit(s); };
        e->installEventFilter(this);
    }
    SetActiveControl(dbCodigoLinha);
    FirstTabField = dbCodigoLinha;
    resize(520, 340);
}

TF_Entidade2_ClienteLinha::~TF_Entidade2_ClienteLinha()
{
    for (ui::TDBEdit* e : {dbCodigoLinha, dbLbDescricao, dbLimiteProducao}) e->SetDataSource(nullptr);
    cxGrid->SetDataSource(nullptr);
}

bool TF_Entidade2_ClienteLinha::eventFilter(QObject* watched, QEvent* event)
{
    if (TeclaPesquisa(watched, event, {{dbCodigoLinha, psqLinha}, {dbLimiteProducao, psqLinha}})) return true;
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Entidade2_ClienteLinha::FormShow(QObject* Sender)
{
    FirstTabField = dbCodigoLinha;
    TF_DetailGrid5::FormShow(Sender);
    // A new line's id was drawn when its row was inserted.
    cliente_.AbreRestricoesSIF(MainTable->FieldByName("ID_LINHA_CLIENTE").AsFloat());
}

void TF_Entidade2_ClienteLinha::dbCodigoLinhaExit(QObject*)
{
    if (!MainTable || !edicao::Editando(*MainTable)) return;
    db::TQuery& q = *MainTable;
    if (Vazio(q.FieldByName("CODIGO_LINHA"))) {
        q.FieldByName("DESCRICAO").Clear();
        q.FieldByName("SEQUENCIAL_LINHA").Clear();
        return;
    }
    const std::unique_ptr<db::TParams> linha = BuscaCampos("ZEPRA_VEN.LINHA", "DESCRICAO, SEQUENCIAL_LINHA",
                                                           "CODIGO_LINHA", "", q.FieldByName("CODIGO_LINHA").AsVariant());
    q.FieldByName("DESCRICAO").AsVariant(linha ? linha->ParamByName("DESCRICAO").Value() : rtl::Variant());
    if (linha) q.FieldByName("SEQUENCIAL_LINHA").AsVariant(linha->ParamByName("SEQUENCIAL_LINHA").Value());
    if (!Vazio(q.FieldByName("DESCRICAO"))) return;
    Advertencia("Linha não cadastrada!");
    if (dbCodigoLinha->isEnabled() && dbCodigoLinha->isVisible()) dbCodigoLinha->setFocus();
    rtl::Abort();
}

void TF_Entidade2_ClienteLinha::psqLinhaClick(QObject*)
{
    Pesquisa5(
        *MainTable, dbCodigoLinha,
        "SELECT /*PRG#4370*/ L.CODIGO_LINHA \"Linha\", L.DESCRICAO \"Descrição\" FROM ZEPRA_VEN.LINHA L"
        " WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.LINHA_CLIENTE LC"
        "                    WHERE LC.SEQUENCIAL_LINHA = L.SEQUENCIAL_LINHA AND LC.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
        " ORDER BY L.CODIGO_LINHA",
        1, 2, 3, [this] { dbCodigoLinhaExit(dbCodigoLinha); },
        [this] {
            return TParametros5{
                {"CODIGO_CLIENTE", rtl::Variant(cliente_.qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())}};
        },
        true);
}

void TF_Entidade2_ClienteLinha::GravaLinhaAntes()
{
    if (!edicao::Editando(*MainTable)) return;
    ExecutaOnExit();
    Grava();
    Altera();
}

void TF_Entidade2_ClienteLinha::b_addRestricaoClick(QObject*)
{
    if (!b_addRestricao->isEnabled()) return;
    GravaLinhaAntes();
    cliente_.Q_RestricaoSIFCliente.Insert();
    if (cxGrid->isEnabled() && cxGrid->isVisible()) cxGrid->setFocus();
}

void TF_Entidade2_ClienteLinha::b_ExcluiRestricaoClick(QObject*)
{
    if (!b_ExcluiRestricao->isEnabled()) return;
    db::TQuery& r = cliente_.Q_RestricaoSIFCliente;
    if (!r.Active() || r.IsEmpty()) {
        Advertencia("Não existe nenhum registro para ser excluído!");
        return;
    }
    GravaLinhaAntes();
    r.Delete();
    GravaNaHora(r);
}

// --- The customer form's pages ------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaLinhas(QTabWidget* paginas)
{
    Linhas(Q_Cliente_Linha.SQL,
           {"SELECT /*PRG#4370*/ LC.*, L.CODIGO_LINHA, L.DESCRICAO,",
            "       SUBSTR(PKG_CLIENTE.SIF_BLOQUEADO(LC.ID_LINHA_CLIENTE), 1, 250) SIF_BLOQUEADO",
            "  FROM ZEPRA_VEN.LINHA_CLIENTE LC",
            "  LEFT JOIN ZEPRA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = LC.SEQUENCIAL_LINHA",
            " WHERE LC.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY L.CODIGO_LINHA, LC.ID_LINHA_CLIENTE"});
    Q_Cliente_Linha.CachedUpdates = true;
    EscritaPorChave(Upd_Cliente_Linha, "/*PRG#4370*/", "ZEPRA_VEN.LINHA_CLIENTE", kColunasLinha);
    Q_Cliente_Linha.SetUpdateObject(&Upd_Cliente_Linha);
    Q_Cliente_Linha.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_LINHA_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_LINHA_CLIENTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    Q_Cliente_Linha.BeforePost = [this](db::TQuery& q) { Q_Cliente_LinhaBeforePost(q); };
    DS_Cliente_Linha = Nomeado(new ui::TDataSource(this, &Q_Cliente_Linha), "DS_Cliente_Linha");
    DS_Cliente_Linha->AutoEdit = false;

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
    Q_Modelo_Etiqueta.BeforePost = [](db::TQuery& q) {
        q.FieldByName("DESCRICAO").AsVariant(
            BuscaCampo("ZEPRA_VEN.LAYOUT_EXP", "descricao", "id_layout_exp", "", q.FieldByName("ID_LAYOUT_EXP").AsVariant()));
    };
    Q_Modelo_Etiqueta.AfterPost = [](db::TQuery& q) { GravaNaHora(q); };
    DS_Modelo_Etiqueta = Nomeado(new ui::TDataSource(this, &Q_Modelo_Etiqueta), "DS_Modelo_Etiqueta");
    DS_Modelo_Etiqueta->AutoEdit = false;

    // In the form's order: the lines before the fixed due days, the label
    // models after them.
    TsLinhas = Nomeado(new QWidget(paginas), "Linhas");
    paginas->insertTab(paginas->indexOf(tbDiasFixos), TsLinhas, QString::fromUtf8("Preferências por Linha de Produto"));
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
    paginas->insertTab(paginas->indexOf(tbDiasFixos) + 1, TabSheet2, "Modelo Etiqueta");
    PopupMenu12 = GradeComAcoes(TabSheet2, DBGrid_Etiqueta, "DBGrid_Etiqueta", DS_Modelo_Etiqueta,
                                {{"ID_LAYOUT_EXP", "Modelo", 70}, {"DESCRICAO", "Etiqueta", 300}}, "pnlEtiqueta",
                                "PopupMenu12",
                                {{&B_AdicionaEtiqueta, "B_AdicionaEtiqueta", "", "Adiciona", "Adiciona12", "Adiciona",
                                  QKeySequence(Qt::Key_Insert)},
                                 {&B_ExcluiEtiqueta, "B_ExcluiEtiqueta", "", "Exclui", "Exclui12", "Exclui",
                                  QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    DBGrid_Etiqueta->OnTitleClick = nullptr;
    ui::Connect(B_Adiciona_linha, &QToolButton::clicked, this, [this] { B_Adiciona_linhaClick(B_Adiciona_linha); });
    ui::Connect(b_modifica_linha, &QToolButton::clicked, this, [this] { b_modifica_linhaClick(b_modifica_linha); });
    ui::Connect(B_Exclui_Linha, &QToolButton::clicked, this, [this] { B_Exclui_LinhaClick(B_Exclui_Linha); });
    ui::Connect(DBGrid_Linha, &QAbstractItemView::doubleClicked, this, [this] { b_modifica_linha->click(); });
    ui::Connect(B_AdicionaEtiqueta, &QToolButton::clicked, this,
                [this] { B_AdicionaEtiquetaClick(B_AdicionaEtiqueta); });
    ui::Connect(B_ExcluiEtiqueta, &QToolButton::clicked, this, [this] { B_ExcluiEtiquetaClick(B_ExcluiEtiqueta); });
}

void TF_Entidade2_Cliente::AbreLinhas()
{
    AbrePorCliente(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), {&Q_Cliente_Linha, &Q_Modelo_Etiqueta});
}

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
    d.reset();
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

void TF_Entidade2_Cliente::Q_Cliente_LinhaBeforePost(db::TQuery& q)
{
    const rtl::Variant linha =
        BuscaCampo("ZEPRA_VEN.LINHA", "SEQUENCIAL_LINHA", "CODIGO_LINHA", "", q.FieldByName("CODIGO_LINHA").AsVariant());
    if (!linha.IsNull()) q.FieldByName("SEQUENCIAL_LINHA").AsVariant(linha);
}

void TF_Entidade2_Cliente::B_AdicionaEtiquetaClick(QObject*)
{
    if (!B_AdicionaEtiqueta->isEnabled()) return;
    if (qryCliente.State() == db::dsInsert) {
        if (!GravaCliente()) return;
        if (!Editando()) qryCliente.Edit();
    }
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    db::TQuery& q = Q_Modelo_Etiqueta;
    if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != codigo) AbreLinhas();
    if (DBGrid_Etiqueta->isEnabled() && DBGrid_Etiqueta->isVisible()) DBGrid_Etiqueta->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    p.Query->SQL.Clear();
    p.Query->SQL.Add("SELECT /*PRG#4370*/ DISTINCT L.ID_LAYOUT_EXP \"Código\", L.DESCRICAO \"Descrição\"");
    p.Query->SQL.Add("  FROM ZEPRA_VEN.LAYOUT_EXP L");
    p.Query->SQL.Add(" WHERE L.DESCRICAO LIKE :wordsearch AND L.DESTINO = 'ET' AND L.ATIVO = 1");
    p.Query->SQL.Add("   AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_ETIQUETA CE");
    p.Query->SQL.Add("                    WHERE CE.ID_LAYOUT_EXP = L.ID_LAYOUT_EXP AND CE.CODIGO_CLIENTE = :CODIGO_CLIENTE)");
    p.Query->ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
    p.ResultField = 1;
    p.WordSearch = true;
    const rtl::Variant escolhido = p.Open();
    if (escolhido.IsNull()) return;
    q.Insert();
    q.FieldByName("ID_LAYOUT_EXP").AsVariant(escolhido);
    q.Post();
}

void TF_Entidade2_Cliente::B_ExcluiEtiquetaClick(QObject*)
{
    if (B_ExcluiEtiqueta->isEnabled()) ExcluiNaHora(Q_Modelo_Etiqueta, "Deseja excluir registro?");
}
