// The carrier form's freight tabs: the purchase calculation method and the
// transport receipt generated when the freight closes, the monitoring fee
// and the e-mail to the carrier.
#include "registry/U_Entidade2_Transportadora.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

namespace {

using namespace cadastro;

// Database alias for the query that chkGeraCTRCClick builds locally.
constexpr const char* kAlias = "Data_Base";

// A purchase code: its lookup over a word search (the code in column 2) and
// the description its exit writes.
struct TCodigoCompra {
    // Pointers to members rather than to widgets, so one constant table serves the form before its
    // controls exist: CriaFrete assigns through them and LigaFrete reads them back.
    ui::TDBEdit* TF_Entidade2_Transportadora::*edit;
    ui::TSpeedButton* TF_Entidade2_Transportadora::*botao;
    ui::TDBEdit* TF_Entidade2_Transportadora::*texto;
    // Suffix of the three object names: "MetodoCompra" gives edtMetodoCompra, btnMetodoCompra and
    // txtMetodoCompra.
    const char* nome;
    const char* rotulo;
    // Field of the carrier row that the edit is bound to. It holds the code, while descricao names
    // the field that shows its text.
    const char* campo;
    const char* descricao;
    // Statement for the interactive search only. Resolving a typed code goes through tabela,
    // coluna and chave instead: coluna is the column returned and chave the one matched against
    // the code. Both routes must point at the same table, or a picked code and a typed one would
    // get different texts.
    const char* pesquisa;
    const char* tabela;
    const char* coluna;
    const char* chave;
};

// The order is the layout order on the tab. The purchase method has to stay first, because
// CriaFrete places the CTRC box, species and series right after the first entry. LigaFrete keeps
// pointers to these entries in its handlers, so the table must keep static storage.
const TCodigoCompra kCodigosCompra[] = {
    {&TF_Entidade2_Transportadora::edtMetodoCompra, &TF_Entidade2_Transportadora::btnMetodoCompra,
     &TF_Entidade2_Transportadora::txtMetodoCompra, "MetodoCompra", "Método Cálculo", "ID_CALCULO_FRETE_COMPRA",
     "DESCRICAO_CALCULO_FRETE_COMPRA",
     "select /*PRG # 6003*/ descricao \"Descrição\", id_calculo_frete \"Código\" from zepra_ven.calculo_frete\n"
     "WHERE descricao like :wordsearch",
     "zepra_ven.calculo_frete", "descricao", "id_calculo_frete"},
    {&TF_Entidade2_Transportadora::edtCategoriaEntrada, &TF_Entidade2_Transportadora::btnCategoriaEntrada,
     &TF_Entidade2_Transportadora::txtCategoriaEntrada, "CategoriaEntrada", "Categoria Entrada",
     "SEQUENCIAL_CATEGORIA_ENTRADA", "DESCRICAO_CATEGORIA",
     "select /*PRG # 6003*/ descricao \"Descrição\", sequencial_categoria_entrada \"Código\" from "
     "zepra_mat.categoria_nota_entrada\nWHERE descricao like :wordsearch",
     "zepra_mat.categoria_nota_entrada", "descricao", "sequencial_categoria_entrada"},
    {&TF_Entidade2_Transportadora::edtNaturezaDE, &TF_Entidade2_Transportadora::btnNaturezaDE,
     &TF_Entidade2_Transportadora::txtNaturezaDE, "NaturezaDE", "Natureza Dentro Estado", "NATUREZA_OPERACAO_DE",
     "NOME_NATUREZA_DE",
     "select /*PRG # 6003*/ nome \"Descrição\", codigo_natureza_operacao \"Código\" from zepra_mat.natureza_operacao\n"
     "WHERE nome like :wordsearch",
     "zepra_mat.natureza_operacao", "nome", "codigo_natureza_operacao"},
    {&TF_Entidade2_Transportadora::edtNaturezaFE, &TF_Entidade2_Transportadora::btnNaturezaFE,
     &TF_Entidade2_Transportadora::txtNaturezaFE, "NaturezaFE", "Natureza Fora Estado", "NATUREZA_OPERACAO_FE",
     "NOME_NATUREZA_FE",
     "select /*PRG # 6003*/ nome \"Descrição\", codigo_natureza_operacao \"Código\" from zepra_mat.natureza_operacao\n"
     "WHERE nome like :wordsearch",
     "zepra_mat.natureza_operacao", "nome", "codigo_natureza_operacao"},
};

// Shows the message, moves the focus and ends in Abort, which raises a silent exception. Callers
// count on it not returning: the lines after a call run only when nothing was refused.
void Recusa(const char* mensagem, QWidget* foco)
{
    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
    // A control that is disabled or sits on a hidden tab cannot take the focus, so the refusal
    // then goes on without moving it.
    if (foco->isEnabled() && foco->isVisible()) foco->setFocus();
    rtl::Abort();
}

// A refused row: its message, the list focused on the column to mend.
void Recusa(const char* mensagem, ui::TDataGridView* grade, int coluna)
{
    ui::MessageDlg(mensagem, ui::mtWarning, {ui::mbOK});
    if (grade->isEnabled() && grade->isVisible()) grade->setFocus();
    // The column is selected even when the grid could not take the focus, so it is already right
    // when the user gets back to the list.
    grade->SetSelectedIndex(coluna);
    rtl::Abort();
}

} // namespace

// Sets up the two list queries, then their data sources, then the controls bound to them. That
// order matters because the grids take the data sources as they are built. Nothing is opened here
// and most events are left to LigaFrete, which needs the controls made here.
void TF_Entidade2_Transportadora::CriaFrete()
{
    ui::TDataSource* ds = DsqryTransportadora;
    // The row stores the species sequences in ESPECIE1 and ESPECIE2, while the user sees and types
    // the codes from the joined table. Outer joins keep a row whose first or second species is
    // empty.
    Linhas(Q_Rateio_Frete_Compra.SQL,
           {"SELECT /*PRG # 6003*/ R.ID_RATEIO_VALOR_FRETE_COMPRA, R.SEQUENCIAL_TRANSPORTADORA, R.CODIGO_EMPRESA,",
            "       R.PERCENTUAL1, R.ESPECIE1, R.PERCENTUAL2, R.ESPECIE2,",
            "       E1.CODIGO_ESPECIE CODIGO_ESPECIE1, E2.CODIGO_ESPECIE CODIGO_ESPECIE2",
            "  FROM ZEPRA_VEN.RATEIO_VALOR_FRETE_COMPRA R",
            "  LEFT JOIN ZEPRA_FIN.ESPECIE_TITULO E1 ON E1.SEQUENCIAL_ESPECIE_TITULO = R.ESPECIE1",
            "  LEFT JOIN ZEPRA_FIN.ESPECIE_TITULO E2 ON E2.SEQUENCIAL_ESPECIE_TITULO = R.ESPECIE2",
            " WHERE R.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA"});
    // With cached updates a Post only changes the local copy. The row reaches the database through
    // AplicaLinha, which LigaFrete hangs on AfterPost.
    Q_Rateio_Frete_Compra.CachedUpdates = true;
    Q_Rateio_Frete_Compra.SetUpdateObject(&Upd_Rateio_Frete_Compra);
    // Just the table's own columns. CODIGO_ESPECIE1 and CODIGO_ESPECIE2 come from the joins and
    // must stay out of the generated writes, since this table has no such columns.
    const char* const colunasRateio[] = {"ID_RATEIO_VALOR_FRETE_COMPRA", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA",
                                         "PERCENTUAL1", "ESPECIE1", "PERCENTUAL2", "ESPECIE2"};
    EscritaPorChave(Upd_Rateio_Frete_Compra, "/*PRG # 6003*/", "ZEPRA_VEN.RATEIO_VALOR_FRETE_COMPRA", colunasRateio);
    Q_Rateio_Frete_Compra.AfterOpen = [](db::TQuery& q) {
        // Up to three decimals with no trailing zeros: 100 shows as 100 and 33.50 as 33.5.
        for (const char* c : {"PERCENTUAL1", "PERCENTUAL2"}) q.FieldByName(c).DisplayFormat = "0.###";
    };
    // Company and method use inner joins because a row cannot be posted without them (see the
    // BeforePost handler). The transshipment method is optional, so its join is outer and the row
    // survives without one.
    Linhas(Q_Transportadora_Frete_Venda.SQL,
           {"SELECT /*PRG # 6003*/ FV.ID_TRANSPORTADORA_FRETE_VENDA, FV.SEQUENCIAL_TRANSPORTADORA, FV.CODIGO_EMPRESA,",
            "       FV.ID_CALCULO_FRETE, FV.ID_CALCULO_TRANSBORDO, E.RAZAO_SOCIAL NOME_EMPRESA,",
            "       C.DESCRICAO DESCRICAO_CALCULO_FRETE, CT.DESCRICAO DESCRICAO_CALCULO_TRANSBORDO",
            "  FROM ZEPRA_VEN.TRANSPORTADORA_FRETE_VENDA FV",
            "  JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = FV.CODIGO_EMPRESA",
            "  JOIN ZEPRA_VEN.CALCULO_FRETE C ON C.ID_CALCULO_FRETE = FV.ID_CALCULO_FRETE",
            "  LEFT JOIN ZEPRA_VEN.CALCULO_FRETE CT ON CT.ID_CALCULO_FRETE = FV.ID_CALCULO_TRANSBORDO",
            " WHERE FV.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA", " ORDER BY FV.CODIGO_EMPRESA"});
    Q_Transportadora_Frete_Venda.CachedUpdates = true;
    Q_Transportadora_Frete_Venda.SetUpdateObject(&Upd_Transportadora_Frete_Venda);
    // As in the apportionment list, the joined names NOME_EMPRESA and the two descriptions are
    // left out: they are for display and belong to other tables.
    const char* const colunasVenda[] = {"ID_TRANSPORTADORA_FRETE_VENDA", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA",
                                        "ID_CALCULO_FRETE", "ID_CALCULO_TRANSBORDO"};
    EscritaPorChave(Upd_Transportadora_Frete_Venda, "/*PRG # 6003*/", "ZEPRA_VEN.TRANSPORTADORA_FRETE_VENDA",
                    colunasVenda);
    // Both data sources must exist before the grids further down call SetDataSource with them.
    DS_Transportadora_Frete_Venda =
        Nomeado(new ui::TDataSource(this, &Q_Transportadora_Frete_Venda), "DS_Transportadora_Frete_Venda");
    DS_Rateio_Frete_Compra = Nomeado(new ui::TDataSource(this, &Q_Rateio_Frete_Compra), "DS_Rateio_Frete_Compra");
    {
        QWidget* p = tsFreteCompra;
        auto* g = new QGridLayout(p);
        int l = 0;
        for (const TCodigoCompra& c : kCodigosCompra) {
            // True just once, after the first entry took row 0. The CTRC box goes to row 1 and
            // species and series to row 2, so l is 3 when the second entry is placed. The
            // remaining codes fill rows 3 to 5 and the apportionment group row 6.
            if (l == 1) {
                chkGeraCTRC = Caixa(p, "chkGeraCTRC", "Gerar CTRC no Fechamento do Frete", ds, "GERA_CTRC");
                g->addWidget(chkGeraCTRC, l++, 0, 1, 4);
                g->addWidget(Rotulo(p, "Espécie"), l, 0);
                edtEspecie = Edit(p, "edtEspecie", ds, "ESPECIE");
                g->addWidget(edtEspecie, l, 1);
                g->addWidget(Rotulo(p, "Série"), l, 2);
                edtSerie = Edit(p, "edtSerie", ds, "SERIE");
                g->addWidget(edtSerie, l++, 3);
            }
            g->addWidget(Rotulo(p, c.rotulo), l, 0);
            const std::string nome(c.nome);
            this->*c.edit = Edit(p, ("edt" + nome).c_str(), ds, c.campo, false);
            g->addWidget(this->*c.edit, l, 1);
            this->*c.botao = Botao(p, ("btn" + nome).c_str());
            g->addWidget(this->*c.botao, l, 2);
            this->*c.texto = Texto(p, ("txt" + nome).c_str(), ds, c.descricao);
            g->addWidget(this->*c.texto, l++, 3);
        }
        auto* rateio = new QGroupBox("Rateio Valores do Frete sobre Compras", p);
        auto* gr = new QGridLayout(rateio);
        grdRateio = Nomeado(new ui::TcxGridTableView(rateio), "grdRateio");
        grdRateio->SetDataSource(DS_Rateio_Frete_Compra);
        // The positions are used as plain numbers elsewhere: 0 company, 1 first percentage, 2
        // first species, 3 second percentage, 4 second species. Moving a column means changing the
        // indexes in Q_Rateio_Frete_CompraBeforePost, grdRateioColExit and PesquisaEspecieRateio
        // too.
        const std::tuple<const char*, const char*, const char*, int> colunas[] = {
            {"grdRateioCODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 60},
            {"grdRateioPERCENTUAL1", "PERCENTUAL1", "% ", 50},
            {"grdRateioCODIGO_ESPECIE1", "CODIGO_ESPECIE1", "Espécie", 60},
            {"grdRateioPERCENTUAL2", "PERCENTUAL2", "%", 50},
            {"grdRateioCODIGO_ESPECIE2", "CODIGO_ESPECIE2", "Espécie", 60}};
        for (const auto& [coluna, campo, titulo, largura] : colunas)
            grdRateio->AddColumn(coluna, campo, QString::fromUtf8(titulo).toStdString(), largura);
        grdRateio->SetEditable(true);
        grdRateio->OnColExit = [this](ui::TColumn& c) { grdRateioColExit(c); };
        // The form sees the grid's events before the grid itself does.
        grdRateio->installEventFilter(this);
        gr->addWidget(grdRateio, 0, 0, 1, 5);
        // The addresses of the button members are passed so that they are filled in here.
        // LigaFrete connects those same members later.
        const TLista botoes = CriaAcoesLista(
            rateio, grdRateio, "pnlBotoesRateio", "popRateio",
            {{&btnAdicionaRateio, "btnAdicionaRateio", "Adiciona", "&Adiciona", "Adiciona3", "&Adiciona",
              QKeySequence(Qt::Key_Insert)},
             {&btnExcluiRateio, "btnExcluiRateio", "Exclui", "&Exclui", "Exclui3", "&Exclui",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        gr->addWidget(botoes.botoes, 0, 5);
        g->addWidget(rateio, l++, 0, 1, 4);
        // l now stands one row past the group, so that empty row takes the spare height and the
        // controls stay packed at the top.
        g->setRowStretch(l, 1);
    }
    auto* venda = new QVBoxLayout(tsFreteVenda);
    pcFreteVenda = Nomeado(new QTabWidget(tsFreteVenda), "pcFreteVenda");
    tsFrete = Nomeado(new QWidget(pcFreteVenda), "tsFrete");
    pcFreteVenda->addTab(tsFrete, "Frete");
    venda->addWidget(pcFreteVenda);
    {
        QWidget* p = tsFrete;
        auto* g = new QGridLayout(p);
        chkAceitaObsSubcontrato =
            Caixa(p, "chkAceitaObsSubcontrato", "Aceita Observação de Subcontrato", ds, "ACEITA_OBS_SUBCONTRATO");
        g->addWidget(chkAceitaObsSubcontrato, 0, 0, 1, 4);
        chkDescontarTaxa =
            Caixa(p, "chkDescontarTaxa", "Descontar Taxa de Monitoramento", ds, "DESCONTAR_TAXA_MONITORAMENTO");
        g->addWidget(chkDescontarTaxa, 1, 0, 1, 4);
        g->addWidget(Rotulo(p, "Taxa de Monitoramento a Descontar"), 2, 0);
        edtTaxaMonitoramento = Edit(p, "edtTaxaMonitoramento", ds, "TAXA_MONITORAMENTO", false);
        g->addWidget(edtTaxaMonitoramento, 2, 1);
        // Each pair is the caption and the value kept in FORMA_DESCONTO: "R" for Romaneio, "P" for
        // Pedido.
        rgFormaDesconto = Radio(p, "rgFormaDesconto", "Forma de Desconto", ds, "FORMA_DESCONTO",
                                {{"Romaneio", "R"}, {"Pedido", "P"}});
        g->addWidget(rgFormaDesconto, 3, 0, 1, 2);
        auto* tipos = new QGroupBox("Tipos de Produtos", p);
        auto* t = new QHBoxLayout(tipos);
        chkComestivel = Caixa(tipos, "chkComestivel", "Comestíveis", ds, "TIPO_COMESTIVEL");
        chkNaoComestivel = Caixa(tipos, "chkNaoComestivel", "Não Comestíveis", ds, "TIPO_NAO_COMESTIVEL");
        t->addWidget(chkComestivel);
        t->addWidget(chkNaoComestivel);
        g->addWidget(tipos, 3, 2, 1, 2);
        chkEnviarEmail =
            Caixa(p, "chkEnviarEmail", "Enviar email para Transportadora", ds, "ENVIAR_EMAIL_TRANSPORTADORA");
        g->addWidget(chkEnviarEmail, 4, 0, 1, 4);
        edtAutoTexto = Edit(p, "edtAutoTexto", ds, "ID_AUTO_TEXTO", false);
        g->addWidget(edtAutoTexto, 5, 1);
        btnAutoTexto = Botao(p, "btnAutoTexto");
        g->addWidget(btnAutoTexto, 5, 2);
        txtAutoTexto = Texto(p, "txtAutoTexto", ds, "DESCRICAO_AUTO_TEXTO");
        g->addWidget(txtAutoTexto, 5, 3);
        ui::TDataSource* fv = DS_Transportadora_Frete_Venda;
        grdFreteVenda = Nomeado(new ui::TcxGridTableView(p), "grdFreteVenda");
        grdFreteVenda->SetDataSource(fv);
        // Each code column is followed by its description. The descriptions arrive with the joins
        // and are rewritten by the column exit, the search and BeforePost, so an edited row shows
        // current names without reopening the query.
        const std::tuple<const char*, const char*, const char*, int> colunas[] = {
            {"grdFreteVendaCODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 60},
            {"grdFreteVendaNOME_EMPRESA", "NOME_EMPRESA", "Nome", 200},
            {"grdFreteVendaID_CALCULO_FRETE", "ID_CALCULO_FRETE", "Método Cálculo", 90},
            {"grdFreteVendaDESCRICAO_CALCULO_FRETE", "DESCRICAO_CALCULO_FRETE", "Descrição", 160},
            {"grdFreteVendaID_CALCULO_TRANSBORDO", "ID_CALCULO_TRANSBORDO", "Método Transbordo", 90},
            {"grdFreteVendaDESCRICAO_CALCULO_TRANSBORDO", "DESCRICAO_CALCULO_TRANSBORDO", "Descrição Cálculo Transbordo",
             160}};
        for (const auto& [coluna, campo, titulo, largura] : colunas)
            grdFreteVenda->AddColumn(coluna, campo, QString::fromUtf8(titulo).toStdString(), largura);
        grdFreteVenda->SetEditable(true);
        grdFreteVenda->OnColExit = [this](ui::TColumn& c) { grdFreteVendaColExit(c); };
        grdFreteVenda->installEventFilter(this);
        g->addWidget(grdFreteVenda, 6, 0, 1, 4);
        const TLista botoes = CriaAcoesLista(
            p, grdFreteVenda, "pnlBotoesFreteVenda", "popFreteVenda",
            {{&btnAdicionaFreteVenda, "btnAdicionaFreteVenda", "Adiciona", "A&diciona", "Adiciona4", "A&diciona",
              QKeySequence(Qt::Key_Insert)},
             {&btnModificaFreteVenda, "btnModificaFreteVenda", "Modifica", "M&odifica", "Modifica4", "M&odifica",
              QKeySequence(Qt::ALT | Qt::Key_Return)},
             {&btnExcluiFreteVenda, "btnExcluiFreteVenda", "Exclui", "E&xclui", "Exclui4", "E&xclui",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
        g->addWidget(botoes.botoes, 6, 4);
        auto* codigos = new QHBoxLayout;
        // Pointers to the button members, so the loop both creates each button and stores it where
        // LigaFrete will look for it.
        const std::tuple<ui::TSpeedButton**, const char*, const char*> ellipses[] = {
            {&btnVendaEmpresa, "btnVendaEmpresa", "Empresa..."},
            {&btnVendaCalculo, "btnVendaCalculo", "Método Cálculo..."},
            {&btnVendaTransbordo, "btnVendaTransbordo", "Método Transbordo..."}};
        for (const auto& [botao, nome, texto] : ellipses) {
            *botao = Botao(p, nome, texto);
            codigos->addWidget(*botao);
        }
        codigos->addStretch(1);
        g->addLayout(codigos, 7, 0, 1, 4);
        // Starts blank; grdFreteVendaFocusedItemChanged replaces the text as the current column
        // changes.
        lblStatusFreteVenda = Rotulo(p, " ", "lblStatusFreteVenda");
        g->addWidget(lblStatusFreteVenda, 8, 0, 1, 4);
        g->setRowStretch(9, 1);
    }
}

// Connects what CriaFrete built, so it has to run after it: the member pointers, the grid's
// selection model and the buttons are all dereferenced here.
void TF_Entidade2_Transportadora::LigaFrete()
{
    for (const TCodigoCompra& c : kCodigosCompra) {
        ui::TDBEdit* edit = this->*c.edit;
        // The handlers outlive this loop, so they capture a pointer to the static table entry and
        // not the loop variable.
        const TCodigoCompra* codigo = &c;
        // Only while the row is edited; an unknown code leaves the description empty.
        auto saida = [this, codigo] {
            db::TQuery& t = QryTransportadora;
            if (!Editando()) return;
            const db::TField& f = t.FieldByName(codigo->campo);
            // An empty code skips the lookup and writes a null, which clears the description left
            // by the previous code.
            t.FieldByName(codigo->descricao)
                .AsVariant(Vazio(f) ? rtl::Variant()
                                    : BuscaCampo(codigo->tabela, codigo->coluna, codigo->chave, "", f.AsVariant()));
        };
        // One closure serves two uses: leaving the edit, and the end of a search from the button,
        // so a picked code gets its description by the same path as a typed one.
        edit->OnExit = [saida](QObject*) { saida(); };
        edit->installEventFilter(this);
        ui::Connect(this->*c.botao, &QToolButton::clicked, this, [this, edit, codigo, saida] {
            Pesquisa(DsqryTransportadora, edit, codigo->pesquisa, 2, "", saida);
        });
    }
    // Qt emits clicked for user actions and not for setChecked. That lets chkGeraCTRCClick untick
    // its own box without being called again; with toggled it would re-enter itself.
    ui::Connect(chkGeraCTRC, &QCheckBox::clicked, this, [this] { chkGeraCTRCClick(chkGeraCTRC); });
    ui::Connect(chkDescontarTaxa, &QCheckBox::clicked, this, [this] { chkDescontarTaxaClick(chkDescontarTaxa); });
    ui::Connect(chkEnviarEmail, &QCheckBox::clicked, this, [this] { controlaCheckEnvEmail(); });
    Q_Transportadora_Frete_Venda.AfterInsert = [this](db::TQuery& q) { Q_Transportadora_Frete_VendaAfterInsert(q); };
    Q_Transportadora_Frete_Venda.BeforePost = [this](db::TQuery& q) { Q_Transportadora_Frete_VendaBeforePost(q); };
    ui::Connect(btnAdicionaFreteVenda, &QToolButton::clicked, this,
                [this] { btnAdicionaFreteVendaClick(btnAdicionaFreteVenda); });
    ui::Connect(btnModificaFreteVenda, &QToolButton::clicked, this,
                [this] { btnModificaFreteVendaClick(btnModificaFreteVenda); });
    ui::Connect(btnExcluiFreteVenda, &QToolButton::clicked, this,
                [this] { btnExcluiFreteVendaClick(btnExcluiFreteVenda); });
    const std::pair<ui::TSpeedButton*, const char*> ellipses[] = {
        {btnVendaEmpresa, "CODIGO_EMPRESA"}, {btnVendaCalculo, "ID_CALCULO_FRETE"},
        {btnVendaTransbordo, "ID_CALCULO_TRANSBORDO"}};
    // The field name is copied into a string for the handler. It is both the field to fill and
    // what makes PesquisaFreteVenda choose between the company and the method search.
    for (const auto& [b, c] : ellipses) {
        const std::string campo = c;
        ui::Connect(b, &QToolButton::clicked, this, [this, campo] { PesquisaFreteVenda(campo); });
    }
    // Entering a column names its F3 search.
    connect(grdFreteVenda->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { ui::Guard(this, [this] { grdFreteVendaFocusedItemChanged(); }); });
    // Coming to "Frete Venda": its list, at the first column.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // The signal comes for every tab change of the form, so the other pages leave at once.
        if (PageControl1->currentWidget() != tsFreteVenda) return;
        pcFreteVenda->setCurrentWidget(tsFrete);
        if (grdFreteVenda->isVisible()) grdFreteVenda->setFocus();
        grdFreteVenda->SetSelectedIndex(0);
    });
    // Each row posted is written at once.
    for (db::TQuery* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda})
        q->AfterPost = [](db::TQuery& linha) { AplicaLinha(linha, [] {}); };
    // A post runs BeforePost first and AfterPost last. A row refused in BeforePost is aborted
    // there and never gets to the write attached to AfterPost above.
    Q_Rateio_Frete_Compra.AfterInsert = [this](db::TQuery& q) { Q_Rateio_Frete_CompraAfterInsert(q); };
    Q_Rateio_Frete_Compra.BeforePost = [this](db::TQuery& q) { Q_Rateio_Frete_CompraBeforePost(q); };
    ui::Connect(btnAdicionaRateio, &QToolButton::clicked, this, [this] { btnAdicionaRateioClick(btnAdicionaRateio); });
    ui::Connect(btnExcluiRateio, &QToolButton::clicked, this, [this] { btnExcluiRateioClick(btnExcluiRateio); });
    edtAutoTexto->OnExit = [this](QObject* s) { edtAutoTextoExit(s); };
    edtAutoTexto->installEventFilter(this);
    ui::Connect(btnAutoTexto, &QToolButton::clicked, this, [this] { btnAutoTextoClick(btnAutoTexto); });
}

// Switches the fields that describe the receipt along with their search buttons and colours. The
// purchase method is left out on purpose of the list: chkGeraCTRCClick requires it before the box
// may be ticked, so it has to stay reachable.
void TF_Entidade2_Transportadora::HabilitaCTRC(bool gera)
{
    for (ui::TDBEdit* e : {edtEspecie, edtSerie, edtCategoriaEntrada, edtNaturezaDE, edtNaturezaFE}) {
        e->setEnabled(gera);
        Cor(e, gera);
    }
    for (ui::TSpeedButton* b : {btnCategoriaEntrada, btnNaturezaDE, btnNaturezaFE}) b->setEnabled(gera);
}

// Ticking the box is accepted only after two checks: a purchase method is filled in, and that
// method's commission species allows a receipt. A failed check undoes the tick and aborts.
void TF_Entidade2_Transportadora::chkGeraCTRCClick(QObject*)
{
    db::TQuery& t = QryTransportadora;
    if (!chkGeraCTRC->isChecked()) {
        HabilitaCTRC(t.FieldByName("GERA_CTRC").AsFloat() == 1);
        return;
    }
    // Unticks the box and zeroes the field together, so the screen and the row agree, and then
    // refuses. Recusa aborts, so code after a call to this runs only when its check passed.
    auto desmarca = [this, &t](const char* mensagem) {
        chkGeraCTRC->setChecked(false);
        t.FieldByName("GERA_CTRC").AsInteger(0);
        Recusa(mensagem, edtMetodoCompra);
    };
    // Has to come before the query, which takes this method as its parameter.
    if (Vazio(t.FieldByName("ID_CALCULO_FRETE_COMPRA"))) desmarca("Defina um método de cálculo!");
    db::TQuery q(kAlias);
    for (const char* l : {"Select /*PRG # 6003*/ e.sequencial_especie_comissao ", "  from zepra_fin.especie_comissao e, ",
                          "       zepra_ven.calculo_frete c ",
                          " where c.sequencial_especie_comissao = e.sequencial_especie_comissao ",
                          "   and c.id_calculo_frete = :id_calculo_frete ", "   and e.operacao = 'D' ",
                          "   and e.gerar_titulo = 1 "})
        q.SQL.Add(l);
    // The query goes from the method to its commission species and keeps it only if the operation
    // is 'D' and it generates a title. An empty result therefore covers a method with no species
    // as well as one whose species is set up differently.
    q.ParamByName("id_calculo_frete").AsFloat(t.FieldByName("ID_CALCULO_FRETE_COMPRA").AsFloat());
    q.Open();
    if (q.IsEmpty())
        desmarca("O método de cálculo tem que estar configurado para espécie de comissão de operação \"Débito\" e "
                 "\"Gerar Título\"!");
    HabilitaCTRC(true);
}

void TF_Entidade2_Transportadora::HabilitaTaxa(bool desconta)
{
    // The casts give the list a single element type: the braces hold different widget classes, and
    // the compiler would not deduce a common base for them.
    for (QWidget* w : {static_cast<QWidget*>(edtTaxaMonitoramento), static_cast<QWidget*>(rgFormaDesconto),
                       static_cast<QWidget*>(chkComestivel), static_cast<QWidget*>(chkNaoComestivel)})
        w->setEnabled(desconta);
}

// Ticking only enables the fee controls. Unticking also empties what they held, so a disabled fee
// or product type is not saved with the carrier.
void TF_Entidade2_Transportadora::chkDescontarTaxaClick(QObject*)
{
    const bool desconta = chkDescontarTaxa->isChecked();
    HabilitaTaxa(desconta);
    if (desconta) return;
    db::TQuery& t = QryTransportadora;
    // The row must be in edit state before its fields are written; a row already being edited or
    // inserted is left in its current state.
    if (!Editando()) DsqryTransportadora->Edit();
    t.FieldByName("TIPO_COMESTIVEL").AsInteger(0);
    t.FieldByName("TIPO_NAO_COMESTIVEL").AsInteger(0);
    t.FieldByName("TAXA_MONITORAMENTO").Clear();
}

// Opens or locks the automatic text according to the box. When the box is off it also removes the
// text already chosen, touching the row only if there is something to remove.
void TF_Entidade2_Transportadora::controlaCheckEnvEmail()
{
    const bool envia = chkEnviarEmail->isChecked();
    edtAutoTexto->setReadOnly(!envia);
    Cor(edtAutoTexto, envia);
    // Read-only alone would still let Tab stop on the edit; NoFocus takes it out of the tab order.
    edtAutoTexto->setFocusPolicy(envia ? Qt::StrongFocus : Qt::NoFocus);
    btnAutoTexto->setEnabled(envia);
    if (envia) return;
    db::TQuery& t = QryTransportadora;
    // With both fields already null the method stops here, so calling it for a carrier without an
    // automatic text does not put the row into edit. The Active test comes first because the
    // fields are read right after it.
    if (!t.Active() || (t.FieldByName("ID_AUTO_TEXTO").IsNull() && t.FieldByName("DESCRICAO_AUTO_TEXTO").IsNull()))
        return;
    if (!Editando()) DsqryTransportadora->Edit();
    t.FieldByName("ID_AUTO_TEXTO").Clear();
    t.FieldByName("DESCRICAO_AUTO_TEXTO").Clear();
}

// Resolves the typed automatic text to its name. It does nothing unless the carrier is being
// edited, so merely passing through the field changes no data.
void TF_Entidade2_Transportadora::edtAutoTextoExit(QObject*)
{
    db::TQuery& t = QryTransportadora;
    if (!t.Active() || !Editando()) return;
    if (Vazio(t.FieldByName("ID_AUTO_TEXTO"))) {
        t.FieldByName("DESCRICAO_AUTO_TEXTO").Clear();
        return;
    }
    // The extra condition is the same one the search in btnAutoTextoClick uses, so a typed code is
    // accepted only if the search would have listed it.
    const rtl::Variant nome = BuscaCampo("ZEPRA.AUTO_TEXTO", "NOME", "ID_AUTO_TEXTO", "ID_PROCESSO_NOTIFICACAO = 3",
                                         t.FieldByName("ID_AUTO_TEXTO").AsVariant());
    // Written before the refusal on purpose of order: for an unknown code the null clears the old
    // name first, and then Recusa sends the user back to the edit.
    t.FieldByName("DESCRICAO_AUTO_TEXTO").AsVariant(nome);
    if (nome.IsNull()) Recusa("ATENÇÃO! Auto Texto não localizado. Por favor verifique.", edtAutoTexto);
}

void TF_Entidade2_Transportadora::btnAutoTextoClick(QObject*)
{
    edtAutoTexto->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG # 6003*/ ATXT.ID_AUTO_TEXTO \"Código\", ATXT.NOME \"Descrição\", ATXT.ASSUNTO \"Assunto\" FROM "
        "ZEPRA.AUTO_TEXTO ATXT WHERE ATXT.ID_PROCESSO_NOTIFICACAO = 3 ORDER BY ATXT.ID_AUTO_TEXTO",
        1, 2, 2, pgWordSearch, "");
    // A null means nothing was chosen; leaving here keeps the current text and does not start an
    // edit.
    if (codigo.IsNull()) return;
    if (!Editando()) DsqryTransportadora->Edit();
    QryTransportadora.FieldByName("ID_AUTO_TEXTO").AsVariant(codigo);
    // Called directly because the value was set by code and the user has not left the edit. It
    // fills the description by the same lookup as a typed code.
    edtAutoTextoExit(edtAutoTexto);
}

// --- Purchase freight apportionment ------------------------------------------------------------

void TF_Entidade2_Transportadora::Q_Rateio_Frete_CompraAfterInsert(db::TQuery& q)
{
    // The key and the carrier link are given as soon as the row exists, so the user never has to
    // enter either; neither is a column of the grid.
    q.FieldByName("ID_RATEIO_VALOR_FRETE_COMPRA").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_RATEIO_VALOR_FRETE_COMPRA"));
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
    // The defaults give everything to the first species. To split, the first percentage must be
    // lowered too: leaving 100 and typing 30 in the second makes 130, which BeforePost refuses.
    q.FieldByName("PERCENTUAL1").AsInteger(100);
    q.FieldByName("PERCENTUAL2").AsInteger(0);
}

// Last gate before a row is stored. It checks the percentages, then the company, then turns typed
// species codes into sequences; the first failure aborts the post and leaves the row open for
// correction.
void TF_Entidade2_Transportadora::Q_Rateio_Frete_CompraBeforePost(db::TQuery& q)
{
    // Only going over 100 is refused: 60 + 40 passes, 60 + 50 does not, and 60 + 30 is accepted
    // although it leaves 10 unassigned.
    if (q.FieldByName("PERCENTUAL1").AsFloat() + q.FieldByName("PERCENTUAL2").AsFloat() > 100) {
        ui::MessageDlg("Atenção! O percentual não pode ultrapassar 100%", ui::mtInformation, {ui::mbOK});
        rtl::Abort();
    }
    if (q.FieldByName("CODIGO_EMPRESA").IsNull()) Recusa("É necessário informar a empresa !", grdRateio, 0);
    // A code typed in takes its species' sequence.
    const std::tuple<const char*, const char*, int> especies[] = {{"CODIGO_ESPECIE1", "ESPECIE1", 2},
                                                                  {"CODIGO_ESPECIE2", "ESPECIE2", 4}};
    for (const auto& [codigo, especie, coluna] : especies) {
        // Looks up only a code that has no sequence yet. A species picked with F3 already brought
        // its sequence, and an empty code is allowed and stays empty.
        if (q.FieldByName(codigo).IsNull() || !q.FieldByName(especie).IsNull()) continue;
        const rtl::Variant sequencia = BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO",
                                                  "CODIGO_ESPECIE", "", rtl::Variant(q.FieldByName(codigo).AsString()));
        if (sequencia.IsNull()) Recusa("Espécie não encontrada !", grdRateio, coluna);
        q.FieldByName(especie).AsVariant(sequencia);
    }
}

void TF_Entidade2_Transportadora::btnAdicionaRateioClick(QObject*)
{
    if (!btnAdicionaRateio->isEnabled()) return;
    // A carrier still being inserted is saved first, so the new row refers to a carrier that
    // exists, and is then put back into edit so the user can go on.
    if (QryTransportadora.State() == db::dsInsert) {
        GravaTransportadora();
        DsqryTransportadora->Edit();
    }
    db::TQuery& q = Q_Rateio_Frete_Compra;
    // The row in progress is posted, with its checks and its write, before another one is opened.
    if (edicao::Editando(q)) AplicaLinha(q, [&q] { q.Post(); });
    q.Append();
    if (grdRateio->isVisible()) grdRateio->setFocus();
    grdRateio->SetSelectedIndex(0);
}

void TF_Entidade2_Transportadora::btnExcluiRateioClick(QObject*)
{
    db::TQuery& q = Q_Rateio_Frete_Compra;
    // An empty list normally has nothing to delete, but a first row still being typed is let
    // through so that it can be dropped.
    if (!btnExcluiRateio->isEnabled() || !q.Active() || (q.IsEmpty() && !edicao::Editando(q))) return;
    // This row was never written, so cancelling it is enough and no delete goes to the database.
    if (q.State() == db::dsInsert) {
        q.Cancel();
        return;
    }
    AplicaLinha(q, [&q] {
        // Pending changes are discarded first, so that what gets deleted is the row as it was
        // stored.
        if (edicao::Editando(q)) q.Cancel();
        q.Delete();
    });
}

// Leaving a species column shows the code that belongs to the stored sequence and moves on;
// leaving the second one also posts the row.
void TF_Entidade2_Transportadora::grdRateioColExit(ui::TColumn& Column)
{
    db::TQuery& q = Q_Rateio_Frete_Compra;
    // What the exit does to the current column (a refusal selects the one to
    // mend) is no exit of its own.
    static bool saindo = false;
    if (saindo || !edicao::Editando(q)) return;
    saindo = true;
    // Clears the flag on every way out, including the early return below and an abort raised by a
    // refused post. Without it one refusal would leave the handler switched off for good.
    struct TFim {
        ~TFim() { saindo = false; }
    } fim;
    const bool segunda = Column.FieldName == "CODIGO_ESPECIE2";
    if (!segunda && Column.FieldName != "CODIGO_ESPECIE1") return;
    const char* especie = segunda ? "ESPECIE2" : "ESPECIE1";
    // With no sequence yet the typed code is left alone; BeforePost resolves it when the row is
    // posted.
    if (!q.FieldByName(especie).IsNull())
        q.FieldByName(Column.FieldName)
            .AsVariant(BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "CODIGO_ESPECIE", "SEQUENCIAL_ESPECIE_TITULO", "",
                                  q.FieldByName(especie).AsVariant()));
    // From the first species (column 2) the selection goes to the second percentage (3). From the
    // second species it stays on 4, the last column.
    grdRateio->SetSelectedIndex(segunda ? 4 : 3);
    // The second species ends the row, so leaving it posts: BeforePost checks the row and
    // AfterPost writes it.
    if (segunda) AplicaLinha(q, [&q] { q.Post(); });
}

void TF_Entidade2_Transportadora::grdRateioKeyDown(int Key)
{
    db::TQuery& q = Q_Rateio_Frete_Compra;
    if (!q.Active()) return;
    // Comes before the key is examined, because PesquisaEspecieRateio returns without searching
    // when the row is not being edited.
    if (!edicao::Editando(q)) DS_Rateio_Frete_Compra->Edit();
    ui::TColumn* coluna = grdRateio->ColumnAt(grdRateio->SelectedIndex());
    if (Key == Qt::Key_F3 && coluna) PesquisaEspecieRateio(coluna->FieldName);
}

void TF_Entidade2_Transportadora::PesquisaEspecieRateio(const std::string& coluna)
{
    db::TQuery& q = Q_Rateio_Frete_Compra;
    const bool segunda = coluna == "CODIGO_ESPECIE2";
    // Only the two species columns have a search; in the others F3 does nothing more.
    if (!edicao::Editando(q) || (!segunda && coluna != "CODIGO_ESPECIE1")) return;
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    // F_PesquisaGlobal is a shared form, so its query is closed before the statement is replaced,
    // and the options it reads are set again below.
    p.Query->Close();
    Linhas(p.Query->SQL, {" SELECT /*PRG # 6003*/ SEQUENCIAL_ESPECIE_TITULO \"Código\", CODIGO_ESPECIE \"Sigla\","
                          " DESCRICAO \"Descrição\" FROM ZEPRA_FIN.ESPECIE_TITULO"});
    p.ResultField = 1;
    p.WordSearch = false;
    const rtl::Variant escolhida = p.Open();
    if (escolhida.IsNull()) return;
    // Stores the sequence, not the code. The column exit called next finds the code for it and,
    // for the second species, also posts the row.
    q.FieldByName(segunda ? "ESPECIE2" : "ESPECIE1").AsVariant(escolhida);
    if (ui::TColumn* c = grdRateio->ColumnAt(segunda ? 4 : 2)) grdRateioColExit(*c);
}

// --- Sale freight methods per company ---------------------------------------------------------

void TF_Entidade2_Transportadora::Q_Transportadora_Frete_VendaAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_TRANSPORTADORA_FRETE_VENDA").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_TRANSPORTADORA_FRETE_VENDA"));
    q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
}

// Drops an incomplete row, refuses unknown codes and refreshes the displayed names. The names
// found by the checks are reused to fill the row, so each lookup serves both purposes.
void TF_Entidade2_Transportadora::Q_Transportadora_Frete_VendaBeforePost(db::TQuery& q)
{
    // A row without its company or method is dropped.
    if (Vazio(q.FieldByName("CODIGO_EMPRESA")) || Vazio(q.FieldByName("ID_CALCULO_FRETE"))) {
        // Cancel discards the row, and Abort then stops the Post that is still under way; without
        // it the post would go on with a row that is no longer being edited.
        q.Cancel();
        rtl::Abort();
    }
    const rtl::Variant calculo = BuscaCampo("ZEPRA_VEN.CALCULO_FRETE", "DESCRICAO", "ID_CALCULO_FRETE", "",
                                            q.FieldByName("ID_CALCULO_FRETE").AsVariant());
    // A method that exists but has a blank description is treated like one that does not exist.
    // The company check below follows the same rule.
    if (calculo.IsNull() || rtl::Trim(calculo.AsString()).empty()) {
        ui::MessageBox("Método Calculo Informado não cadastrado!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        rtl::Abort();
    }
    const rtl::Variant empresa = BuscaCampo("ZEPRA_FIS.EMPRESA", "Razao_Social", "Codigo_Empresa", "",
                                            q.FieldByName("CODIGO_EMPRESA").AsVariant());
    if (empresa.IsNull() || rtl::Trim(empresa.AsString()).empty()) {
        ui::MessageBox("Empresa Informada não cadastrada!", "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        rtl::Abort();
    }
    q.FieldByName("NOME_EMPRESA").AsVariant(empresa);
    q.FieldByName("DESCRICAO_CALCULO_FRETE").AsVariant(calculo);
}

void TF_Entidade2_Transportadora::btnAdicionaFreteVendaClick(QObject*)
{
    if (!btnAdicionaFreteVenda->isEnabled()) return;
    // Same order as for the apportionment: the carrier has to be saved before a row can point to
    // it.
    if (QryTransportadora.State() == db::dsInsert) {
        GravaTransportadora();
        DsqryTransportadora->Edit();
    }
    db::TQuery& q = Q_Transportadora_Frete_Venda;
    if (edicao::Editando(q)) AplicaLinha(q, [&q] { q.Post(); });
    // Insert opens the row at the current position, whereas the apportionment list appends at the
    // end.
    q.Insert();
    if (grdFreteVenda->isVisible()) grdFreteVenda->setFocus();
    grdFreteVenda->SetSelectedIndex(0);
}

void TF_Entidade2_Transportadora::btnModificaFreteVendaClick(QObject*)
{
    db::TQuery& q = Q_Transportadora_Frete_Venda;
    if (!btnModificaFreteVenda->isEnabled() || q.IsEmpty()) return;
    if (QryTransportadora.State() == db::dsInsert) {
        GravaTransportadora();
        DsqryTransportadora->Edit();
    }
    // A row already being edited or inserted is left as it is and only gets the focus back.
    if (!edicao::Editando(q)) q.Edit();
    if (grdFreteVenda->isVisible()) grdFreteVenda->setFocus();
    grdFreteVenda->SetSelectedIndex(0);
}

void TF_Entidade2_Transportadora::btnExcluiFreteVendaClick(QObject*)
{
    db::TQuery& q = Q_Transportadora_Frete_Venda;
    // Checked before the question, so the user is not asked to confirm the deletion of nothing.
    if (!btnExcluiFreteVenda->isEnabled() || q.IsEmpty()) return;
    if (ui::MessageBox("Deseja excluir o registro?", "Atenção", ui::MB_YESNO | ui::MB_ICONWARNING) != ui::IDYES) return;
    // A row being added is only dropped; the saved row before it stays.
    AplicaLinha(q, [&q] { q.Delete(); });
}

void TF_Entidade2_Transportadora::grdFreteVendaColExit(ui::TColumn& Column)
{
    db::TQuery& q = Q_Transportadora_Frete_Venda;
    if (!q.Active()) return;
    if (!edicao::Editando(q)) DS_Transportadora_Frete_Venda->Edit();
    // Finds the text for a code by its key and writes it to the description field of the same row.
    // The three code columns differ only in these arguments; both method columns read the same
    // table.
    auto descricao = [&q](const char* codigo, const char* campo, const char* tabela, const char* coluna,
                          const char* chave) {
        if (!Vazio(q.FieldByName(codigo)))
            q.FieldByName(campo).AsVariant(BuscaCampo(tabela, coluna, chave, "", q.FieldByName(codigo).AsVariant()));
    };
    if (Column.FieldName == "CODIGO_EMPRESA")
        descricao("CODIGO_EMPRESA", "NOME_EMPRESA", "ZEPRA_FIS.EMPRESA", "Razao_Social", "Codigo_Empresa");
    else if (Column.FieldName == "ID_CALCULO_TRANSBORDO")
        descricao("ID_CALCULO_TRANSBORDO", "DESCRICAO_CALCULO_TRANSBORDO", "ZEPRA_VEN.CALCULO_FRETE", "DESCRICAO",
                  "ID_CALCULO_FRETE");
    else if (Column.FieldName == "ID_CALCULO_FRETE")
        descricao("ID_CALCULO_FRETE", "DESCRICAO_CALCULO_FRETE", "ZEPRA_VEN.CALCULO_FRETE", "DESCRICAO",
                  "ID_CALCULO_FRETE");
}

void TF_Entidade2_Transportadora::grdFreteVendaFocusedItemChanged()
{
    // There may be no current column. The name is then empty, matches none of the cases below and
    // leaves the hint blank.
    ui::TColumn* c = grdFreteVenda->ColumnAt(grdFreteVenda->SelectedIndex());
    const std::string campo = c ? c->FieldName : std::string();
    lblStatusFreteVenda->setText(campo == "CODIGO_EMPRESA" ? QString("F3 - Pesquisa Empresa ")
                                 : campo == "ID_CALCULO_FRETE" || campo == "ID_CALCULO_TRANSBORDO"
                                     ? QString::fromUtf8("F3 - Pesquisa Método Cálculo ")
                                     : QString(" "));
}

// Opens the company or method search for the given field and writes the chosen code with its
// description. It serves the three buttons, so it does not depend on which grid column is current.
void TF_Entidade2_Transportadora::PesquisaFreteVenda(const std::string& coluna)
{
    db::TQuery& q = Q_Transportadora_Frete_Venda;
    if (!q.Active()) return;
    // The row is opened for editing before the search, so the choice can be written straight into
    // it afterwards.
    if (!edicao::Editando(q)) DS_Transportadora_Frete_Venda->Edit();
    const bool empresa = coluna == "CODIGO_EMPRESA";
    if (!empresa && coluna != "ID_CALCULO_FRETE" && coluna != "ID_CALCULO_TRANSBORDO") return;
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        empresa ? "SELECT codigo_empresa \"Código\", razao_social \"Nome\" FROM zepra_fis.empresa ORDER BY CODIGO_EMPRESA"
                : "SELECT id_calculo_frete \"Código\", descricao \"Descrição\" FROM zepra_ven.calculo_frete ORDER BY "
                  "id_calculo_frete",
        1, 1, 1, pgWordSearch, "");
    // Nothing chosen: the code and description stay as they were.
    if (codigo.IsNull()) return;
    q.FieldByName(coluna).AsVariant(codigo);
    // The description is looked up here because the value did not come through the grid, so no
    // column exit has filled it. Both method fields share one table and differ only in the
    // description they write.
    if (empresa)
        q.FieldByName("NOME_EMPRESA")
            .AsVariant(BuscaCampo("ZEPRA_FIS.EMPRESA", "Razao_Social", "Codigo_Empresa", "", codigo));
    else
        q.FieldByName(coluna == "ID_CALCULO_FRETE" ? "DESCRICAO_CALCULO_FRETE" : "DESCRICAO_CALCULO_TRANSBORDO")
            .AsVariant(BuscaCampo("ZEPRA_VEN.CALCULO_FRETE", "DESCRICAO", "ID_CALCULO_FRETE", "", codigo));
}
