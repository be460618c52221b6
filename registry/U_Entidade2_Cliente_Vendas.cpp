// The customer's sales preferences on "Preferências": the code edits of
// price-table kind, billing, labels and credit analysis with their lookups,
// the dispatch-file and ICMS-ST settings, the flags; and the sub-page
// "Tabela Preço", the price tables the customer may buy at, one of them its
// default, each change written at once.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Codigo.h"
#include "registry/U_Tipo_Tabela.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";
using C = TF_Entidade2_Cliente;

// A code edit of the sales preferences: its caption, the names of its
// controls, its column and its description's edit; the layouts have checks
// of their own.
struct TCodigoVendas {
    // The caption, control names and column feed CriaVendas, while codigo carries what the shared
    // lookup and exit helpers need. The member pointers let one constant table describe controls
    // that exist only once a form has been built.
    const char* caption;
    const char* nomeEdit;
    const char* campo;
    const char* nomeBotao;
    ui::TDBEdit* C::*texto;
    const char* nomeTexto;
    TCodigoCliente codigo;
};
// The order here is the order of the rows on the page. "Tipo Tabela" must stay first, because
// CriaVendas puts the button that registers a new type at row 0. The two layouts name no table or
// columns (the three null pointers), since SaidaVendas looks them up itself.
const TCodigoVendas kCodigos[] = {
    {"Tipo Tabela", "DBETIPOTAB", "ID_TIPO_TABELA", "b_tipo_tabela", &C::DBText8, "DBText8",
     {&C::DBETIPOTAB, &C::b_tipo_tabela, "DESCRICAO_TIPO_TABELA", "ZEPRA_VEN.TIPO_TABELA", "Descricao",
      "ID_TIPO_TABELA", "", false, false,
      "SELECT /*PRG#4370*/ Descricao \"Descrição\", Id_Tipo_Tabela \"Código\" FROM ZEPRA_VEN.TIPO_TABELA"
      " WHERE UPPER(Descricao) LIKE :wordsearch",
      2, 1, 2}},
    {"Tipo Faturamento", "dbeTipoFaturamento", "ID_TIPO_FATURAMENTO", "b_TipoFaturamento", &C::DBText10, "DBText10",
     {&C::dbeTipoFaturamento, &C::b_TipoFaturamento, "DESCRICAO_TIPO_FATURAMENTO", "ZEPRA_VEN.TIPO_FATURAMENTO",
      "Descricao", "Id_Tipo_Faturamento", "", false, false,
      "SELECT /*PRG#4370*/ Descricao \"Descrição\", Id_Tipo_Faturamento \"Código\" FROM ZEPRA_VEN.TIPO_FATURAMENTO"
      " WHERE UPPER(Descricao) LIKE :wordsearch",
      2, 1, 2}},
    {"Arquivo Exportar Faturamento", "edtArquivoExportarFaturamento", "ID_ARQUIVO_FATURAMENTO",
     "btnArquivoExportarFaturamento", &C::txtArquivoExportarFaturamento, "txtArquivoExportarFaturamento",
     {&C::edtArquivoExportarFaturamento, &C::btnArquivoExportarFaturamento, "DESCRICAO_ARQUIVO_FATURAMENTO",
      "ZEPRA_VEN.ARQUIVO_FATURAMENTO", "DESCRICAO", "ID_ARQUIVO_FATURAMENTO", "", true, true,
      "SELECT /*PRG#4370*/ ID_ARQUIVO_FATURAMENTO \"Código\", DESCRICAO \"Descrição\""
      " FROM ZEPRA_VEN.ARQUIVO_FATURAMENTO ORDER BY DESCRICAO",
      1, 1, 2}},
    {"Layout Etiqueta", "DBE_LayoutEtiqueta", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", "Btn_LayoutEtiqueta", &C::DBText3,
     "DBText3",
     {&C::DBE_LayoutEtiqueta, &C::Btn_LayoutEtiqueta, "LAYOUT_ETQ_CLIENTE_DESCRICAO", nullptr, nullptr, nullptr, "",
      true, true,
      "SELECT /*PRG#4370*/ id_layout_exp \"Código\", descricao \"Descrição\" FROM ZEPRA_VEN.LAYOUT_EXP"
      " WHERE ativo = 1",
      1, 1, 2}},
    {"Forma de Análise Crédito", "DBEditFormaAnaliseCredito", "FORMA_ANALISE_CREDITO", "b_formaAnaliseCredito",
     &C::DBText9, "DBText9",
     {&C::DBEditFormaAnaliseCredito, &C::b_formaAnaliseCredito, "DESC_FORMA_ANALISE_CREDITO",
      "ZEPRA_FIN.TIPO_ANALISE_CREDITO", "DESCRICAO", "ID_TIPO_ANALISE_CREDITO", "", true, true,
      "SELECT /*PRG#4370*/ ID_TIPO_ANALISE_CREDITO \"Código\", DESCRICAO \"Descrição\""
      " FROM ZEPRA_FIN.TIPO_ANALISE_CREDITO ORDER BY ID_TIPO_ANALISE_CREDITO",
      1, 1, 2}},
    {"Layout Arquivo", "DBEdit_LayoutExpedicao", "ID_LAYOUT_ARQUIVO_EXP_REC", "btn_LayoutExpedicao", &C::DBTxt_Layout,
     "DBTxt_Layout",
     {&C::DBEdit_LayoutExpedicao, &C::btn_LayoutExpedicao, "DESCRICAO_LAYOUT", nullptr, nullptr, nullptr, "", true,
      true,
      "SELECT /*PRG#4370*/ id_layout_arquivo_exp_rec \"Código\", descricao \"Descrição\""
      " FROM ZEPRA_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE expedicao = 1 AND ativo = 1",
      1, 1, 2}},
};

// Finds the row by comparing the form's own control pointers, so it gives a match only after
// CriaVendas has filled them. An edit that is not one of these codes gives null, and both callers
// then do nothing.
const TCodigoVendas* CodigoDe(const C& f, const QObject* edit)
{
    for (const TCodigoVendas& c : kCodigos)
        if (f.*c.codigo.edit == edit) return &c;
    return nullptr;
}

// The flags of the customer row, "1" ticked and "0" not.
struct TCaixaVendas {
    // A pointer to the form's member, so that CriaVendas can store the box it creates and also
    // recognise the ICMS-ST box by comparing the pointers.
    ui::TDBCheckBox* C::*caixa;
    const char* nome;
    const char* caption;
    const char* campo;
};
// The ICMS-ST box must stay first: CriaVendas gives it a line of its own and only then pairs the
// others. Moved behind an odd number of boxes, it would land in the right-hand column, where the
// reason group goes.
const TCaixaVendas kCaixas[] = {
    {&C::DBCkB_Calcula_Icmsst_Antecipado, "DBCkB_Calcula_Icmsst_Antecipado", "Não calcula Antecipação do ICMS ST",
     "CALCULA_ICMSST_ANTECIPADO"},
    {&C::DBCheckBox5, "DBCheckBox5", "Permite Desconto Especial", "PERMITIR_DESCONTO_ESPECIAL"},
    {&C::DBCheckBox6, "DBCheckBox6", "Regime RCMS - Decreto 49113", "REGIME_RICMS_DECRETO_49113"},
    {&C::DBCheckBox9, "DBCheckBox9", "Isentar Controle de PEPS na Expedição", "ISENTA_PEPS"},
    {&C::DBCheckBoxIsenscaoSubstituicao, "DBCheckBoxIsenscaoSubstituicao", "Isenção de Substituição Tributária",
     "ISENTO_SUBSTITUICAO_TRIBUTARIA"},
    {&C::ckbExigeInfPedidoCompraXML, "ckbExigeInfPedidoCompraXML",
     "Exige informações do Pedido de Compra no XML das Notas Fiscais de Venda", "EXIGE_INF_PEDIDO_COMPRA_XML"},
    {&C::ckbExpedirProdutosVencidos, "ckbExpedirProdutosVencidos", "Expedir Produtos vencidos para Pedidos Liberados",
     "PERMITE_EXPEDIR_PROD_VENCIDO"},
    {&C::DBCHK_LiminarExcluirICMS, "DBCHK_LiminarExcluirICMS",
     "Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\"",
     "LIMINAR_EXCLUIR_ICMS_BASE_PIS"},
    {&C::cbxImprimePesoPadrao, "cbxImprimePesoPadrao", "Imprimir Produto de Peso Padrão em Caixa no Danfe",
     "IMPRIMIR_PESO_PADRAO_DANFE"},
    {&C::chkIgnorarConsulta, "chkIgnorarConsulta", "Ignorar consulta da SEFAZ", "IGNORAR_CONSULTA_SEFAZ"},
};

// The columns written back to CLIENTE_TABELA_PRECO, the key first. The number and description of
// the table come from a join in the query and must stay out of this list, as they belong to
// TABELA_PRECO.
const char* const kColunasTabelaPreco[] = {"ID_CLIENTE_TABELA_PRECO", "CODIGO_CLIENTE", "SEQUENCIAL_TABELA_PRECO",
                                           "PADRAO"};

} // namespace

// Builds the panel from kCodigos and kCaixas, with linha carrying the next free grid row from one
// block to the next. RdG_MotivoAntecipacaoICMSST is only placed here, not created, so it must
// exist before this runs.
QWidget* TF_Entidade2_Cliente::CriaVendas(QWidget* pai)
{
    auto* w = Nomeado(new QWidget(pai), "pnlVendas");
    auto* g = new QGridLayout(w);
    g->setContentsMargins(0, 0, 0, 0);
    int linha = 0;
    for (const TCodigoVendas& c : kCodigos) {
        g->addWidget(Rotulo(w, c.caption), linha, 0);
        // The created edit goes into the form's member through the pointer in the table, and the
        // local copy is what the lambdas below capture. CodigoDe later finds the row by this same
        // member.
        ui::TDBEdit* edit = this->*c.codigo.edit = Edit(w, c.nomeEdit, dsCliente, c.campo, false);
        g->addWidget(edit, linha, 1);
        ui::TSpeedButton* botao = this->*c.codigo.botao = Botao(w, c.nomeBotao);
        g->addWidget(botao, linha, 2);
        this->*c.texto = Texto(w, c.nomeTexto, dsCliente, c.codigo.descricao);
        g->addWidget(this->*c.texto, linha, 3);
        // Typing a code and picking one end in the same check: leaving the edit calls SaidaVendas,
        // and PesquisaVendas hands the same method to the search to run after a choice.
        edit->OnExit = [this, edit](QObject*) { SaidaVendas(edit); };
        PesquisaPorF3(edit, botao);
        ui::Connect(botao, &QToolButton::clicked, this, [this, edit, botao] {
            if (botao->isEnabled()) PesquisaVendas(edit);
        });
        ++linha;
    }
    // Row 0 is the "Tipo Tabela" line, and column 4 is the first one free after its caption, edit,
    // button and description.
    b_cad_tipo_tabela = Botao(w, "b_cad_tipo_tabela", "+");
    b_cad_tipo_tabela->setToolTip("Cadastrar Tipo de Tabela");
    g->addWidget(b_cad_tipo_tabela, 0, 4);
    ui::Connect(b_cad_tipo_tabela, &QToolButton::clicked, this,
                [this] { b_cad_tipo_tabelaClick(b_cad_tipo_tabela); });
    // The dispatch-file layout sits under its e-mail flag.
    DBEdit_LayoutExpedicao->setEnabled(false);
    btn_LayoutExpedicao->setEnabled(false);
    // The boxes in two columns, the ICMS-ST reason beside its box.
    int coluna = 0;
    // With six codes in rows 0 to 5, the ICMS-ST box takes row 6. The nine others fill rows 7 to
    // 10 in pairs, and the last one stands alone on the left of row 11.
    for (const TCaixaVendas& c : kCaixas) {
        this->*c.caixa = Caixa(w, c.nome, c.caption, dsCliente, c.campo);
        // The left box starts at column 0 and spans three columns, the right one starts at column
        // 3 and spans two, so together they cover the five columns used by the code rows above.
        g->addWidget(this->*c.caixa, linha, coluna * 3, 1, coluna ? 2 : 3);
        if (c.caixa == &C::DBCkB_Calcula_Icmsst_Antecipado) {
            // The row moves on here and coluna stays 0, so the next box starts a new line on the
            // left.
            g->addWidget(RdG_MotivoAntecipacaoICMSST, linha++, 3, 1, 2);
            continue;
        }
        if (coluna) ++linha;
        coluna = 1 - coluna;
    }
    // A box left alone on the left has not moved the row on yet. Without this step the radio group
    // below would be placed over it, at row 11 instead of 12.
    if (coluna) ++linha;
    chkIgnorarConsulta->setToolTip(QString::fromUtf8("Campo pode ser alterado nos parâmetros comerciais"));
    DBRadioGroup1 = Radio(w, "DBRadioGroup1", "Título a receber de exportação", dsCliente,
                          "UTILIZA_PARAMETRO_EXPORTACAO",
                          {{"Usar moeda do parâmetro exportação", "1"}, {"Gerar na moeda nacional", "0"}});
    g->addWidget(DBRadioGroup1, linha++, 0, 1, 5);
    g->setColumnStretch(3, 1);
    ui::Connect(DBCkB_Calcula_Icmsst_Antecipado, &QCheckBox::clicked, this,
                [this] { DBCkB_Calcula_Icmsst_AntecipadoClick(DBCkB_Calcula_Icmsst_Antecipado); });
    return w;
}

// Brings the page in line with the current customer: reloads its price tables and sets the credit
// analysis controls again.
void TF_Entidade2_Cliente::MostraVendas()
{
    AbreTabelaPreco();
    // The credit analysis code can be changed only when the setting for analysis by third parties
    // is on and the form's controls are enabled as well. Both the edit and its button follow the
    // same condition, so that the search cannot get round a locked edit.
    const bool terceiros = F_Entidade2_Detalhe->Config("ANALISE_CREDITO_TERCEIROS") != 0;
    for (QWidget* w : {static_cast<QWidget*>(DBEditFormaAnaliseCredito), static_cast<QWidget*>(b_formaAnaliseCredito)})
        w->setEnabled(ControlesHabilitados && terceiros);
}

// Checks the code just left and fills in its description through SaidaCodigo. The lambda holds the
// checks for the two layouts: the label layout is told apart by its edit, and whatever else
// reaches it is treated as the dispatch-file layout.
void TF_Entidade2_Cliente::SaidaVendas(ui::TDBEdit* edit)
{
    const TCodigoVendas* c = CodigoDe(*this, edit);
    if (!c) return;
    SaidaCodigo(c->codigo, edit, [this, edit](db::TField& codigo, db::TField& descricao) {
        // Taken before any field is touched, so that the messages can quote what the user typed.
        const std::string texto = rtl::Trim(codigo.AsString());
        // A failed check: its message, the focus back and a silent abort.
        auto recusa = [edit](const std::string& mensagem) {
            // The focus is set before the message, so the user is back in the edit once it closes.
            // The code after each call to recusa has no return of its own and counts on Abort to
            // leave the lambda.
            edit->setFocus();
            ui::MessageDlg(mensagem, ui::mtError, {ui::mbOK});
            rtl::Abort();
        };
        if (edit == DBE_LayoutEtiqueta) {
            const rtl::Variant achado =
                BuscaCampo("ZEPRA_VEN.LAYOUT_EXP", "DESCRICAO", "ID_LAYOUT_EXP", "", codigo.AsVariant());
            // An unknown label layout loses its description but keeps the typed code, so the user
            // can correct it. The dispatch-file layout below clears the code too.
            if (achado.IsNull()) {
                descricao.Clear();
                recusa("Layout (" + texto + ") inexistente! Por favor, verifique!");
            }
            // Asked only once the layout is known to exist, so that an unknown code gets the
            // "inexistente" message and not the one for an inactive layout.
            if (LayoutExpAtivo(codigo.AsFloat()) == 0) {
                descricao.Clear();
                recusa("O Layout (" + texto + ") encontra-se inativo! Por favor, verifique! ");
            }
            descricao.AsVariant(achado);
            return;
        }
        const TLayoutArquivo layout = LayoutArquivo(codigo.AsFloat(), "EXPEDICAO", "/*PRG#4370*/");
        // The description is written before the checks. For an unknown code this already empties
        // the field, which is why the first refusal below clears only the code.
        descricao.AsVariant(layout.descricao);
        // A layout whose description is null or only blanks counts as not registered, even if its
        // row exists.
        if (layout.descricao.IsNull() || rtl::Trim(layout.descricao.AsString()).empty()) {
            codigo.Clear();
            recusa("O Layout Arquivo escolhido não existe ou ainda não foi cadastrado!");
        }
        // A zero recusa means the layout is accepted. 'A' stands for a layout that is not active,
        // and any other value is reported as one that is not of the dispatch type.
        if (!layout.recusa) return;
        codigo.Clear();
        descricao.Clear();
        recusa(layout.recusa == 'A'
                   ? "O Layout Arquivo escolhido não está Ativo!  Por favor, verifique o Cadastro de Layout "
                     "Arquivo Expedição/Recepção!"
                   : "O Layout Arquivo escolhido não é do Tipo \"Expedição\"!  Por favor, verifique o Cadastro "
                     "de Layout Arquivo Expedição/Recepção!");
    });
}

// Opens the search for the code of this edit and passes SaidaVendas as the follow-up, so a picked
// code goes through the same checks as a typed one.
void TF_Entidade2_Cliente::PesquisaVendas(ui::TDBEdit* edit)
{
    const TCodigoVendas* c = CodigoDe(*this, edit);
    if (!c) return;
    PesquisaCodigo(c->codigo, edit, [this, edit] { SaidaVendas(edit); }, nullptr);
}

void TF_Entidade2_Cliente::b_cad_tipo_tabelaClick(QObject*)
{
    // The pointer owns the form, which is destroyed when the modal dialog returns.
    std::unique_ptr<TF_Tipo_Tabela> f(ui::CreateForm<TF_Tipo_Tabela>(nullptr));
    ui::ShowModal(*f);
}

// Keeps the reason for the ICMS-ST setting in step with its box: ticked, the reason can be chosen;
// unticked, it is locked and reset to 0.
void TF_Entidade2_Cliente::DBCkB_Calcula_Icmsst_AntecipadoClick(QObject*)
{
    const bool marcado = DBCkB_Calcula_Icmsst_Antecipado->isChecked();
    HabilitaMotivoICMSST(marcado);
    // An empty reason is left alone, so unticking does not put the customer into edit just for
    // this. A stored reason of 2, for example, becomes 0, while a null one stays null.
    if (marcado || Vazio(qryCliente.FieldByName("MOTIVO_ICMSST_ANTECIPADO"))) return;
    if (!Editando()) qryCliente.Edit();
    qryCliente.FieldByName("MOTIVO_ICMSST_ANTECIPADO").AsInteger(0);
}

// --- "Tabela Preço" ---------------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaTabelaPreco(QTabWidget* paginas)
{
    // Joins each link row with its price table so that the grid can show number and description.
    // The order by key lists the tables in the order of their key numbers.
    Linhas(Q_TabelaPreco.SQL,
           {"SELECT /*PRG#4370*/ CLT.*, TP.NUMERO_TABELA, TP.DESCRICAO",
            "  FROM ZEPRA_FIN.CLIENTE_TABELA_PRECO CLT",
            "  JOIN ZEPRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = CLT.SEQUENCIAL_TABELA_PRECO",
            " WHERE CLT.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY CLT.ID_CLIENTE_TABELA_PRECO"});
    // Posts are held in the cache and sent by the update object, which writes only
    // CLIENTE_TABELA_PRECO although the query is a join. Q_TabelaPrecoAfterPost then sends each
    // post at once, so nothing waits for the customer to be saved.
    Q_TabelaPreco.CachedUpdates = true;
    EscritaPorChave(updTabelaPreco, "/*PRG#4370*/", "ZEPRA_FIN.CLIENTE_TABELA_PRECO", kColunasTabelaPreco);
    Q_TabelaPreco.SetUpdateObject(&updTabelaPreco);
    // The three events run in this order for a new row: the insert fills key and customer, the
    // check before the post may abort it, and the write follows only after a post that succeeded.
    Q_TabelaPreco.AfterInsert = [this](db::TQuery& q) { Q_TabelaPrecoAfterInsert(q); };
    Q_TabelaPreco.BeforePost = [this](db::TQuery& q) { Q_TabelaPrecoBeforePost(q); };
    Q_TabelaPreco.AfterPost = [this](db::TQuery& q) { Q_TabelaPrecoAfterPost(q); };
    dsTabelaPreco = Nomeado(new ui::TDataSource(this, &Q_TabelaPreco), "dsTabelaPreco");

    TabSheet4 = Nomeado(new QWidget(paginas), "TabSheet4");
    paginas->addTab(TabSheet4, QString::fromUtf8("Tabela Preço"));
    auto* l = new QHBoxLayout(TabSheet4);
    ui::TDBGrid* g = cxGridTabelaPrecoDBTableView1 = Nomeado(new ui::TDBGrid(TabSheet4), "cxGridTabelaPrecoDBTableView1");
    g->ReadOnly = true;
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->SetDataSource(dsTabelaPreco);
    g->AddColumn("NUMERO_TABELA", "Número", 80);
    g->AddColumn("DESCRICAO", "Descrição", 320);
    g->AddCheckColumn("PADRAO", "Padrão", 60);
    l->addWidget(g, 1);
    auto* botoes = new QVBoxLayout;
    btnAdicionaTabelaPreco = Botao(TabSheet4, "btnAdicionaTabelaPreco", "Adiciona");
    btnExcluiTabelaPreco = Botao(TabSheet4, "btnExcluiTabelaPreco", "Exclui");
    botoes->addWidget(btnAdicionaTabelaPreco);
    botoes->addWidget(btnExcluiTabelaPreco);
    botoes->addStretch(1);
    l->addLayout(botoes);
    ui::Connect(btnAdicionaTabelaPreco, &QToolButton::clicked, this,
                [this] { btnAdicionaTabelaPrecoClick(btnAdicionaTabelaPreco); });
    ui::Connect(btnExcluiTabelaPreco, &QToolButton::clicked, this,
                [this] { btnExcluiTabelaPrecoClick(btnExcluiTabelaPreco); });
    // The tables of a type on the standard table are kept on the type.
    ui::Connect(paginas, &QTabWidget::currentChanged, this, [this, paginas] {
        // The signal comes for every page of the tab control. The flag is read again each time
        // this page comes to the front, because it depends on the type of the customer shown.
        if (paginas->currentWidget() != TabSheet4) return;
        for (ui::TColumn& c : cxGridTabelaPrecoDBTableView1->Columns())
            if (c.FieldName == "PADRAO") c.ReadOnly = V_UtilizaTabelaPrecoPadrao;
    });
}

namespace {

// The price tables of a type on the standard table are kept on the type:
// the warning, then a silent abort.
void RecusaTabelaPrecoPadrao(TF_Entidade2_Cliente& f)
{
    // Both buttons call this first, so a refusal comes before anything is stored or asked. For a
    // customer whose tables are its own it simply returns.
    if (!f.V_UtilizaTabelaPrecoPadrao) return;
    db::TQuery& c = f.qryCliente;
    ui::MessageDlg("Atenção! O Tipo deste cliente utiliza Tabela de Preço Padrão, favor realizar a manutenção no Tipo "
                   "de Cliente  " +
                       c.FieldByName("CODIGO_TIPO_CLIENTE").AsString() + " - " +
                       c.FieldByName("DESCRICAO_TIPO_CLIENTE").AsString(),
                   ui::mtWarning, {ui::mbOK});
    rtl::Abort();
}

} // namespace

// Loads the list for the current customer, and serves as the refresh after a table is added or
// removed.
void TF_Entidade2_Cliente::AbreTabelaPreco()
{
    AbrePorCliente(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), {&Q_TabelaPreco});
}

// Stores the customer if needed, lets the user pick a table it does not have yet, and inserts the
// link. Q_TabelaPreco's events complete, check and write the row.
void TF_Entidade2_Cliente::btnAdicionaTabelaPrecoClick(QObject*)
{
    RecusaTabelaPrecoPadrao(*this);
    // A table refers to a stored customer.
    if (!GravaClientePendente()) return;
    // Storing the pending customer can leave its row out of edit mode, so it is put back into edit
    // here for the user to go on.
    if (!Editando()) qryCliente.Edit();
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    // The list may be closed or still hold another customer, for instance when this one has just
    // been stored. It must be right before the IsEmpty test below, which decides the default.
    if (!Q_TabelaPreco.Active() || Q_TabelaPreco.ParamByName("CODIGO_CLIENTE").AsFloat() != codigo) AbreTabelaPreco();
    const bool descentralizada = ParametroVenda("TABELA_PRECO_DESCENTRALIZADA") == 1;
    std::vector<std::pair<std::string, rtl::Variant>> parametros{{"CODIGO_CLIENTE", rtl::Variant(codigo)}};
    // Cancelled tables are left out, with a null Cancelado counting as not cancelled. The NOT
    // EXISTS part hides tables the customer already has, so the same one cannot be offered twice.
    std::string sql =
        "SELECT /*PRG#4370*/ TP.Numero_Tabela \"Código\", TP.Descricao \"Descrição\","
        " TP.Sequencial_Tabela_Preco \"Sequencial Tabela\""
        "  FROM ZEPRA_VEN.TABELA_PRECO TP"
        " WHERE NVL(TP.Cancelado, 0) <> 1"
        "   AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_TABELA_PRECO CT"
        "                    WHERE CT.SEQUENCIAL_TABELA_PRECO = TP.SEQUENCIAL_TABELA_PRECO"
        "                      AND CT.CODIGO_CLIENTE = :CODIGO_CLIENTE)";
    const rtl::Variant empresa = EmpresaAtual();
    // With price tables kept by company, the search is narrowed to the current one. The lookup of
    // the sequence number further down needs the matching condition, or a number used by two
    // companies could resolve to the wrong table.
    if (descentralizada) {
        sql += "   AND TP.Codigo_empresa = :CODIGO_EMPRESA";
        parametros.emplace_back("CODIGO_EMPRESA", empresa);
    }
    sql += " ORDER BY TP.Numero_Tabela";
    const rtl::Variant numero = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "", parametros);
    // Nothing was picked. The insert comes only after this point, so there is no half-filled row
    // to cancel.
    if (numero.IsNull()) return;
    // Must be read before Insert, since the new row would make the list non-empty. The first table
    // of a customer becomes its default with 1, and later ones start with 0.
    const bool primeira = Q_TabelaPreco.IsEmpty();
    Q_TabelaPreco.Insert();
    Q_TabelaPreco.FieldByName("PADRAO").AsInteger(primeira ? 1 : 0);
    Q_TabelaPreco.FieldByName("NUMERO_TABELA").AsVariant(numero);
    // The search returns the table's number, but the link stores its sequence number, so it is
    // looked up here.
    Q_TabelaPreco.FieldByName("SEQUENCIAL_TABELA_PRECO")
        .AsVariant(BuscaCampo("ZEPRA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "NUMERO_TABELA",
                              descentralizada ? CondicaoEmpresa() : "", numero));
    Q_TabelaPreco.Post();
    // The inserted row has a number but no description, which comes from the join. Reading the
    // list again fills it in.
    AbreTabelaPreco();
}

void TF_Entidade2_Cliente::btnExcluiTabelaPrecoClick(QObject*)
{
    RecusaTabelaPrecoPadrao(*this);
    ExcluiNaHora(Q_TabelaPreco, "Deseja excluir registro?");
    AbreTabelaPreco();
}

// Takes the key from the sequence and the customer from qryCliente, which must be on a stored
// customer at this moment.
void TF_Entidade2_Cliente::Q_TabelaPrecoAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_CLIENTE_TABELA_PRECO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_TABELA_PRECO"));
    q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
}

// Keeps at most one default table per customer. It asks the database and not the loaded list, so a
// default stored from another station since the list was opened is found too.
void TF_Entidade2_Cliente::Q_TabelaPrecoBeforePost(db::TQuery& q)
{
    // Rows that are not the default need no check, so a customer with no default at all is
    // accepted.
    if (q.FieldByName("PADRAO").AsFloat() != 1) return;
    db::TQuery outra(kAlias);
    Linhas(outra.SQL, {"SELECT /*PRG#4370*/ 1 FROM ZEPRA_FIN.CLIENTE_TABELA_PRECO",
                       " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND PADRAO = 1",
                       "   AND ID_CLIENTE_TABELA_PRECO <> :ID_CLIENTE_TABELA_PRECO"});
    outra.ParamByName("CODIGO_CLIENTE").AsFloat(q.FieldByName("CODIGO_CLIENTE").AsFloat());
    outra.ParamByName("ID_CLIENTE_TABELA_PRECO").AsFloat(q.FieldByName("ID_CLIENTE_TABELA_PRECO").AsFloat());
    outra.Open();
    if (outra.IsEmpty()) return;
    ui::MessageDlg("Atenção! Marque somente uma tabela de preço como padrão!", ui::mtWarning, {ui::mbOK});
    rtl::Abort();
}

void TF_Entidade2_Cliente::Q_TabelaPrecoAfterPost(db::TQuery& q) { GravaNaHora(q); }

// Lets the database package bring the customer's tables in line with its type, then loads the list
// again to show the result.
void TF_Entidade2_Cliente::AtualizaTabelaPrecoTipoCliente(double CodigoCliente, double SequencialTipoCliente)
{
    db::TBlock b(kAlias);
    // The procedure takes the type first and the customer second, the reverse of this method's own
    // parameters. Both are plain numbers, so swapping them would raise no compile error.
    b.AddCall("ZEPRA_FIN.PKG_TIPO_CLIENTE.ATUALIZAR_TABELA_PRECO_CLIENTE",
              {rtl::Variant(SequencialTipoCliente), rtl::Variant(CodigoCliente)});
    // The commit is part of the block, so the change is final when Execute returns and does not
    // depend on the customer being saved later.
    b.EndsWithCommit = true;
    b.Execute();
    AbrePorCliente(CodigoCliente, {&Q_TabelaPreco});
}
