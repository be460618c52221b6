// The agent form's screen: its pages, the agent row's controls, the
// payment criteria and customer grids, and the ten lists with their buttons.
#include "registry/U_Entidade2_Representante.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/PageControl.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;
using namespace representante;

// Builds the pages before calling CriaListas, because the ten lists hang their grids on tsEquipe,
// tsSuplente, tsPreferencias and pcPreferencias, which must exist by then. On the way it fills the
// maps Edits and Pesquisas, keyed by field name, and Paginas, keyed by page name. It runs once per
// form: a second run would add a second set of widgets.
void TF_Entidade2_Representante::CriaComponentes()
{
    // Qt hides a window whose flags change after it is shown, so they are set here while the form
    // is still being built. Naming the hints one by one leaves out the minimize and maximize
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    // The data sources come before the controls because the helpers below take one as an argument
    // when they create a bound edit, text or check box.
    dsRepresentante = Nomeado(new ui::TDataSource(this, &qryRepresentante), "dsRepresentante");
    DS_PagamentoComissao = Nomeado(new ui::TDataSource(this, &Q_PagamentoComissao), "DS_PagamentoComissao");
    DS_Cliente_Representante =
        Nomeado(new ui::TDataSource(this, &Q_Cliente_Representante), "DS_Cliente_Representante");
    DS_Setor = Nomeado(new ui::TDataSource(this, &Q_Setor), "DS_Setor");
    ui::TDataSource* ds = dsRepresentante;

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    // Takes the page pointer by reference, so one call creates the widget, stores it in the form's
    // member and registers it in Paginas. The same helper serves PageControl1 and the inner
    // pcComissao. Captions carry accents in UTF-8, hence the explicit conversion.
    auto pagina = [this](QTabWidget* pai, QWidget*& p, const char* nome, const char* caption) {
        p = Nomeado(new QWidget(pai), nome);
        pai->addTab(p, QString::fromUtf8(caption));
        Paginas[nome] = p;
    };
    // Tabs appear in the order of these calls. Code that needs a page should go by its pointer or
    // its name in Paginas, as a tab's index shifts when a page is added before it.
    pagina(PageControl1, tsComissoes, "tsComissoes", "Comissões");
    pagina(PageControl1, tsClientes, "tsClientes", "Clientes");
    pagina(PageControl1, tsHistoricoBloqueio, "tsHistoricoBloqueio", "Histórico Bloqueio");
    pagina(PageControl1, tsPreferencias, "tsPreferencias", "Preferências");
    pagina(PageControl1, tsEquipe, "tsEquipe", "Equipe Vendas");
    pagina(PageControl1, tsSuplente, "tsSuplente", "Suplente");

    // A code field with its search button and description.
    auto codigo = [this, ds](QWidget* p, QGridLayout* g, int l, const char* caption, const char* campo,
                             const char* descricao) {
        // A row takes grid columns 0 to 3: caption, edit, search button, description. The caller
        // picks the grid and the row, so the same helper works on a page and inside a group box.
        g->addWidget(Rotulo(p, caption), l, 0);
        // Widget names derive from the field: CODIGO_GERENTE gives "DBEdit_CODIGO_GERENTE" and
        // "b_CODIGO_GERENTE". Both maps use the bare field name as the key, so a field placed
        // twice on the form would overwrite its first entry.
        ui::TDBEdit* e = Edit(p, (std::string("DBEdit_") + campo).c_str(), ds, campo);
        Edits[campo] = e;
        g->addWidget(e, l, 1);
        ui::TSpeedButton* b = Botao(p, (std::string("b_") + campo).c_str());
        Pesquisas[campo] = b;
        g->addWidget(b, l, 2);
        // A null description leaves column 3 empty for the caller, which the manager row uses for
        // a label of its own.
        if (descricao) g->addWidget(Texto(p, (std::string("DBText_") + campo).c_str(), ds, descricao), l, 3);
    };

    // Commissions.
    {
        auto* g = new QGridLayout(tsComissoes);
        // Each pair is the caption shown and the letter kept in TIPO_AGENTE. The letters do not
        // always match the caption's initial (Filial is "D", Suplente "P"), so a new type needs a
        // letter not yet in this list.
        rgTipoAgente = Radio(tsComissoes, "rgTipoAgente", "Tipo do Agente", ds, "TIPO_AGENTE",
                             {{"Gerente", "G"}, {"Supervisor", "S"}, {"Vendedor", "V"}, {"Representante", "R"},
                              {"Filial", "D"}, {"Suplente", "P"}, {"Promotor", "T"}, {"Demonstrador", "M"},
                              {"Operador de Telemarketing", "O"}, {"Atendente", "A"}});
        // Column 4 is outside the code rows' four columns. The six rows spanned, 0 to 5, are the
        // two code rows plus the four composition rows below.
        g->addWidget(rgTipoAgente, 0, 4, 6, 1);
        codigo(tsComissoes, g, 0, "Tipo Comissão", "ID_TIPO_COMISSAO", "DESCRICAO_TIPO_COMISSAO");
        codigo(tsComissoes, g, 1, "Tipo Fechamento", "ID_TIPO_FECHAMENTO_COMISSAO", "DESC_TIPO_FECHAMENTO_COMISSAO");
        // The four composition texts read Q_Tipo_Comissao, not the agent row: they show what the
        // chosen commission type consists of and change with that query.
        auto* composicao = new ui::TDataSource(this, &Q_Tipo_Comissao);
        const std::pair<const char*, const char*> tipo[] = {{"Fixa", "COMISSAO_FIXA"},
                                                            {"Variável", "COMISSAO_VARIAVEL"},
                                                            {"Faturamento", "FATURAMENTO"},
                                                            {"Liquidação", "LIQUIDACAO"}};
        // Rows 0 and 1 hold the code fields, so the counter starts at 2. The four texts take rows
        // 2 to 5, the team group 6, the two check boxes 7 and 8, the log group 9, and the criteria
        // tabs the row left in l, 10.
        int l = 2;
        for (const auto& [caption, campo] : tipo) {
            g->addWidget(Rotulo(tsComissoes, caption), l, 0);
            g->addWidget(Texto(tsComissoes, (std::string("DBText_") + campo).c_str(), composicao, campo), l++, 1);
        }
        // The team controls share one group box kept in a member, so they can be shown, hidden or
        // disabled together. The group has a grid of its own, where row numbers start again at 0.
        gbComissaoEquipe = Nomeado(new QGroupBox(tsComissoes), "gbComissaoEquipe");
        auto* ge = new QGridLayout(gbComissaoEquipe);
        cbRecebeComissaoEquipe = Caixa(gbComissaoEquipe, "cbRecebeComissaoEquipe", "Recebe Comissão por Equipe", ds,
                                       "RECEBE_COMISSAO_EQUIPE");
        ge->addWidget(cbRecebeComissaoEquipe, 0, 0, 1, 4);
        codigo(gbComissaoEquipe, ge, 1, "Tipo Comissão", "ID_TIPO_COMISSAO_EQUIPE", "DESCRICAO_TIPO_COMISSAO_EQUIPE");
        rgBaseComissao = Radio(gbComissaoEquipe, "rgBaseComissao", "Base para o Cálculo", ds, "BASE_COMISSAO_SUPERVISOR",
                               {{"Valor Comissão Equipe", "C"}, {"Valor Liquidação Equipe", "L"}});
        ge->addWidget(rgBaseComissao, 2, 0, 1, 4);
        g->addWidget(gbComissaoEquipe, l++, 0, 1, 4);
        g->addWidget(Caixa(tsComissoes, "cbBloqueioAutomatico", "Bloqueio automático para os Clientes", ds,
                           "BLOQUEIO_AUTOMATICO"),
                     l++, 0, 1, 4);
        g->addWidget(Caixa(tsComissoes, "cbVerificaLimite", "Verifica Limite de Crédito", ds, "VERIFICA_LIMITE_CREDITO"),
                     l++, 0, 1, 4);
        // The log shows two fields of the agent row as texts, with no edit for either of them.
        auto* gbLog = Nomeado(new QGroupBox("Log Tipo Comissão", tsComissoes), "gbLogTipoComissao");
        auto* gl = new QGridLayout(gbLog);
        gl->addWidget(Rotulo(gbLog, "Data Alteração"), 0, 0);
        gl->addWidget(Texto(gbLog, "DBText_DataAlteracao", ds, "DATA_ALTERACAO_TIPO_COMISSAO"), 0, 1);
        gl->addWidget(Rotulo(gbLog, "Usuário Alteração"), 1, 0);
        gl->addWidget(Texto(gbLog, "DBText_UsuarioAlteracao", ds, "USUARIO_ALTERA_TIPO_COMISSAO"), 1, 1);
        g->addWidget(gbLog, l++, 0, 1, 4);

        pcComissao = Nomeado(new QTabWidget(tsComissoes), "pcComissao");
        pagina(pcComissao, tsCriterioVariavel, "tsCriterioVariavel", "Critério para Comissão Variável");
        pagina(pcComissao, tsCriterioPagamento, "tsCriterioPagamento", "Critério para Pagamento Comissão");
        // This grid and its data source stay local, as nothing else in this method needs them;
        // both have the page or the form as parent. The payment grid below is a member because its
        // buttons act on it.
        auto* variavel = new ui::TDBGrid(tsCriterioVariavel);
        variavel->SetDataSource(new ui::TDataSource(this, &Q_Tipo_Comissao_Variavel));
        // Pares splits the text on "|" into columns and on "=" into field and title, so neither
        // character can be used inside a title. Columns appear in the order written.
        for (const auto& [campo, titulo] :
             Pares("TIPO=Tipo|DESCRICAO=Descrição|FAIXA_INICIAL=De %|FAIXA_FINAL=Até %|PREMIO=Prêmio %", '|', '='))
            variavel->AddColumn(campo, titulo);
        (new QVBoxLayout(tsCriterioVariavel))->addWidget(variavel);
        auto* lp = new QHBoxLayout(tsCriterioPagamento);
        grdPagamento = Nomeado(new ui::TDBGrid(tsCriterioPagamento), "grdPagamento");
        grdPagamento->SetDataSource(DS_PagamentoComissao);
        for (const auto& [campo, titulo] :
             Pares("CODIGO_EMPRESA=Empresa|CODIGO_ESPECIE=Código Espécie|PERCENTUAL_PAGAMENTO=% Pagamento|"
                   "CODIGO_ENTIDADE=Código Entidade|NOME=Razão Social",
                   '|', '='))
            grdPagamento->AddColumn(campo, titulo);
        lp->addWidget(grdPagamento, 1);
        // The helper receives the addresses of the button members and returns the panel that holds
        // the buttons. The members must be filled here before event wiring can use them.
        const TLista acoes = CriaAcoesLista(
            tsCriterioPagamento, grdPagamento, "pnlCriterio", "pmCriterio",
            {{&btnAdicionaCriterio, "btnAdicionaCriterio", "", "Adiciona", nullptr, nullptr, {}},
             {&btnModificaCriterio, "btnModificaCriterio", "", "Modifica", nullptr, nullptr, {}},
             {&btnExcluiCriterio, "btnExcluiCriterio", "", "Exclui", nullptr, nullptr, {}}});
        lp->addWidget(acoes.botoes);
        // The total is a plain label with no data field behind it, created empty. It changes only
        // when code writes to it, so a change of the criteria rows has to be followed by a new
        // total.
        lbPercentualTotal = Rotulo(tsCriterioPagamento, "", "lbPercentualTotal");
        lp->addWidget(Rotulo(tsCriterioPagamento, "Percentual Total"));
        lp->addWidget(lbPercentualTotal);
        // Spans all five columns, so it also runs under the agent type group in column 4. Its row
        // gets the stretch, so extra height goes to the criteria grids and not to the rows above.
        g->addWidget(pcComissao, l, 0, 1, 5);
        g->setRowStretch(l, 1);
        g->setColumnStretch(3, 1);
    }

    // Customers and blocking history.
    {
        auto* v = new QVBoxLayout(tsClientes);
        auto* modo = new QHBoxLayout;
        rbAtivo = Nomeado(new QRadioButton("Ativo", tsClientes), "rbAtivo");
        rbExcluido = Nomeado(new QRadioButton(QString::fromUtf8("Excluído"), tsClientes), "rbExcluido");
        // Starts in the active mode. The two radio buttons share the parent tsClientes, so Qt
        // makes them exclusive without a button group.
        rbAtivo->setChecked(true);
        modo->addWidget(rbAtivo);
        modo->addWidget(rbExcluido);
        // Each entry carries the address of a button member; the loop below creates the button and
        // stores it through that address. To add a button, declare its member and add one entry.
        const std::tuple<ui::TSpeedButton**, const char*, const char*> marcas[] = {
            {&btnSelecionaTodos, "btnSelecionaTodos", "Selecionar Todos"},
            {&btnDesmarcaTodos, "btnDesmarcaTodos", "Desmarcar Todos"},
            {&btnInverteSelecao, "btnInverteSelecao", "Inverter Seleção"}};
        for (const auto& [botao, nome, caption] : marcas) modo->addWidget(*botao = Botao(tsClientes, nome, caption));
        modo->addStretch(1);
        v->addLayout(modo);
        auto* h = new QHBoxLayout;
        grdClientes = Nomeado(new ui::TDBGrid(tsClientes), "grdClientes");
        grdClientes->SetDataSource(DS_Cliente_Representante);
        // SELECAO is the mark column that the three selection buttons are for; its title is a
        // single blank to keep it narrow.
        for (const auto& [campo, titulo] :
             Pares("SELECAO= |CODIGO_CLIENTE=Código|CGC=CNPJ|DESCRICAO_CIDADE=Cidade|NOME_FANTAZIA=Fantasia|"
                   "FONE=Telefone|E_MAIL=E-Mail|ENDERECO=Endereço|BAIRRO=Bairro|CEP=CEP",
                   '|', '='))
            grdClientes->AddColumn(campo, titulo);
        // A link not yet taken by the handhelds is drawn in red.
        grdClientes->setItemDelegate(new TEstiloLinhas(grdClientes, [this](int linha, QStyleOptionViewItem& o) {
            // The field is looked up at paint time, so a query without ATUALIZADO, or not yet
            // holding its fields, simply leaves the row in its normal color.
            const db::TField* f = Q_Cliente_Representante.FindField("ATUALIZADO");
            // The text is read by row number because every visible row is painted, not just the
            // current one. The flag reads against its name: "1" marks a link not yet updated, as
            // the legend under the grid says.
            if (f && Q_Cliente_Representante.RecordText(linha, f->Index()) == "1")
                o.palette.setColor(QPalette::Text, Qt::red);
        }));
        h->addWidget(grdClientes, 1);
        // Insert and Ctrl+Delete are given to the add and remove actions. The activate action
        // passes nulls and an empty key sequence, so it has a button but no shortcut.
        const TLista acoes = CriaAcoesLista(
            tsClientes, grdClientes, "pnlClientes", "pmClientes",
            {{&btnAdicionaCliente, "btnAdicionaCliente", "", "Adiciona", "Adiciona4", "Adiciona",
              QKeySequence(Qt::Key_Insert)},
             {&btnExcluiCliente, "btnExcluiCliente", "", "Exclui", "Exclui4", "Exclui",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)},
             {&btnAtivaCliente, "btnAtivaCliente", "", "Ativa", nullptr, nullptr, {}}});
        h->addWidget(acoes.botoes);
        // Matches the starting mode, rbAtivo: there is nothing to activate in a list of active
        // customers. Code that switches the mode has to switch this button too.
        btnAtivaCliente->setEnabled(false);
        v->addLayout(h);
        auto* legenda = Rotulo(tsClientes, "■ Não Atualizado");
        legenda->setStyleSheet("color: red");
        v->addWidget(legenda);

        grdBloqueio = Nomeado(new ui::TDBGrid(tsHistoricoBloqueio), "grdBloqueio");
        grdBloqueio->SetDataSource(new ui::TDataSource(this, &Q_Bloqueio));
        for (const auto& [campo, titulo] : Pares("DATA=Data|MOTIVO=Motivo|TIPO=Tipo|USUARIO=Usuário", '|', '='))
            grdBloqueio->AddColumn(campo, titulo);
        // Blocking history is only displayed, so the grid is closed to typing and gets no action
        // buttons.
        grdBloqueio->ReadOnly = true;
        (new QVBoxLayout(tsHistoricoBloqueio))->addWidget(grdBloqueio);
    }

    // Preferences.
    {
        // Rows of this grid: 0 for the service, discount and agent type groups, 1 for surcharge
        // and accounting, 2 for the loose fields, 3 left free for the numbering group that
        // CriaListas adds, 4 for the inner tabs.
        auto* g = new QGridLayout(tsPreferencias);
        auto* atendimento = new QGroupBox("Atendimento", tsPreferencias);
        auto* ga = new QGridLayout(atendimento);
        ga->addWidget(Rotulo(atendimento, "Permitido"), 0, 0);
        ga->addWidget(Rotulo(atendimento, "Padrão"), 0, 1);
        const std::pair<const char*, const char*> modos[] = {
            {"Balcão", "VENDA_BALCAO"}, {"Telefone", "VENDA_TELEFONE"}, {"Visita", "VENDA_VISITA"}};
        // Row 0 holds the two headings, so the check boxes take rows 1 to 3.
        int l = 1;
        for (const auto& [caption, campo] : modos)
            ga->addWidget(Caixa(atendimento, (std::string("cb") + campo).c_str(), caption, ds, campo), l++, 0);
        // The captions are blank because each radio stands beside a check box that already names
        // it. The order BA, TE, VI must therefore follow the order of modos, or a radio would sit
        // beside the wrong service.
        rgVendaPadrao = Radio(atendimento, "rgVendaPadrao", "", ds, "VENDA_PADRAO", {{"", "BA"}, {"", "TE"}, {"", "VI"}});
        ga->addWidget(rgVendaPadrao, 1, 1, 3, 1);
        g->addWidget(atendimento, 0, 0);
        auto* descontos = new QGroupBox("Descontos no Pedido", tsPreferencias);
        (new QVBoxLayout(descontos))
            ->addWidget(Caixa(descontos, "cbDescontoPromocional", "Promocional", ds, "DESCONTO_PROMOCIONAL"));
        g->addWidget(descontos, 0, 1);
        // A plain radio group, not a data-bound one: it has no field here, so its choice must be
        // read and set by code.
        rgAgrupamento = Nomeado(new ui::TRadioGroup(tsPreferencias), "rgAgrupamento");
        rgAgrupamento->setTitle("Tipo de Agente");
        rgAgrupamento->SetItems({"Atacado", "Varejo"});
        g->addWidget(rgAgrupamento, 0, 2);

        auto* linha = new QHBoxLayout;
        gbAcrescimo = Nomeado(new QGroupBox(QString::fromUtf8("Acréscimo Máx. Pedido"), tsPreferencias), "gbAcrescimo");
        auto* gac = new QHBoxLayout(gbAcrescimo);
        gac->addWidget(Rotulo(gbAcrescimo, "% Máx. Item"));
        ui::TDBEdit* limite = Edit(gbAcrescimo, "DBEdit_PercentualLimite", ds, "PERCENTUAL_LIMITE_PEDIDO");
        // This edit and the password below are not made by the codigo helper, so they are entered
        // in Edits by hand; otherwise a lookup by field name would miss them.
        Edits["PERCENTUAL_LIMITE_PEDIDO"] = limite;
        gac->addWidget(limite);
        linha->addWidget(gbAcrescimo);
        gbContabilidade = Nomeado(new QGroupBox("Contabilidade", tsPreferencias), "gbContabilidade");
        auto* gc = new QGridLayout(gbContabilidade);
        codigo(gbContabilidade, gc, 0, "Conta Contábil", "NUMERO_CONTA", "DESCRICAO_CONTA");
        codigo(gbContabilidade, gc, 1, "Objeto de Custo", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJ_CUSTO");
        linha->addWidget(gbContabilidade, 1);
        g->addLayout(linha, 1, 0, 1, 3);

        auto* outros = new QGridLayout;
        outros->addWidget(Rotulo(tsPreferencias, "Senha Pocket"), 0, 0);
        DBEdit_SenhaPocket = Edit(tsPreferencias, "DBEdit_SenhaPocket", ds, "SENHA_POCKET", false);
        // Masks the characters on screen; the text held by the edit is unaffected.
        DBEdit_SenhaPocket->setEchoMode(QLineEdit::Password);
        Edits["SENHA_POCKET"] = DBEdit_SenhaPocket;
        outros->addWidget(DBEdit_SenhaPocket, 0, 1);
        outros->addWidget(Caixa(tsPreferencias, "cbAbatimento", "Abatimento Automático", ds, "ABATIMENTO_AUTOMATICO_TIT"),
                          0, 2);
        outros->addWidget(Radio(tsPreferencias, "rgCobranca", "Cobrança", ds, "ACESSAR_COBRANCA",
                                {{"Permitir", "1"}, {"Não permitir", "0"}}),
                          0, 3);
        outros->addWidget(
            Caixa(tsPreferencias, "cbCampanha", "Participa Campanha Venda", ds, "PARTICIPA_CAMPANHA_VENDA"), 0, 4);
        g->addLayout(outros, 2, 0, 1, 3);

        pcPreferencias = Nomeado(new QTabWidget(tsPreferencias), "pcPreferencias");
        // Row 3 is skipped on purpose and row 4 takes the stretch, so the inner lists grow with
        // the window.
        g->addWidget(pcPreferencias, 4, 0, 1, 3);
        g->setRowStretch(4, 1);
    }

    // The manager.
    {
        auto* g = new QGridLayout(tsEquipe);
        // No description field is bound to this code. The manager's name goes to lbNomeGerente,
        // which is created empty and filled by code.
        codigo(tsEquipe, g, 0, "Gerente", "CODIGO_GERENTE", nullptr);
        lbNomeGerente = Rotulo(tsEquipe, "", "lbNomeGerente");
        g->addWidget(lbNomeGerente, 0, 3);
        g->setColumnStretch(3, 1);
    }
    // Must come after every page above, since it adds tabs to pcPreferencias and rows to the
    // layouts of tsPreferencias and tsEquipe.
    CriaListas();

    // The zero width keeps the button from taking room even if something shows it again. Disabling
    // Novo1 as well as hiding it keeps its command from being triggered by key.
    B_Novo->hide();
    B_Novo->setFixedWidth(0);
    Novo1->setEnabled(false);
    Novo1->setVisible(false);
    // Chosen after all tabs are added, so the form opens on the commissions whatever the building
    // order.
    PageControl1->setCurrentWidget(tsComissoes);
    resize(900, 640);
}

// Builds the lists from their definitions in one loop: find the parent, create the grid, collect
// the actions, then lay everything out. It expects l.tipo to be set already and to agree with the
// list's index, as the definition is fetched by index but the special cases test l.tipo.
void TF_Entidade2_Representante::CriaListas()
{
    for (int i = 0; i < kListasAgente; ++i) {
        TListaRepresentante& l = Listas[std::size_t(i)];
        const TDefListaAgente& d = DefListaAgente(TListaAgente(i));
        // Adding 2 skips the first two characters of the query's name, so "Q_Abc" would give
        // "DS_Abc". The same cut names the grid, panel, menu and buttons, so a query name needs a
        // two-character prefix.
        l.ds = Nomeado(new ui::TDataSource(this, &l.query),
                       (std::string("DS_") + (d.query + 2)).c_str());
        // Where the list stands: an inner tab of "Preferências", the team or
        // substitute tab, or the numbering group.
        QWidget* p = nullptr;
        if (l.tipo == laEquipe) p = tsEquipe;
        else if (l.tipo == laSuplente) p = tsSuplente;
        else if (l.tipo == laNumeracao) {
            auto* grupo = Nomeado(new QGroupBox(QString::fromUtf8(d.caption), tsPreferencias), "gbNumeracao");
            // The cast relies on tsPreferencias having a QGridLayout, which CriaComponentes gives
            // it. Row 3 is the one it left free between the loose fields and the inner tabs.
            static_cast<QGridLayout*>(tsPreferencias->layout())->addWidget(grupo, 3, 0, 1, 3);
            p = grupo;
        } else {
            p = Nomeado(new QWidget(pcPreferencias), d.pagina);
            pcPreferencias->addTab(p, QString::fromUtf8(d.caption));
            Paginas[d.pagina] = p;
        }
        l.grade = Nomeado(new ui::TDBGrid(p), (std::string("grd") + (d.query + 2)).c_str());
        l.grade->SetDataSource(l.ds);
        for (const auto& [campo, titulo] : Pares(d.grade, '|', '=')) l.grade->AddColumn(campo, titulo);
        // Numbering is typed straight into the grid. The height limit keeps it from crowding out
        // the tabs below it.
        if (l.tipo == laNumeracao) {
            l.grade->SetEditable(true);
            l.grade->setMaximumHeight(80);
        }
        const bool modifica = l.tipo == laCategoria || l.tipo == laLinha || l.tipo == laEspecie || l.tipo == laSuplente;
        // A list whose definition names a master gets the "add all" button.
        const bool todas = d.mestre != nullptr;
        const std::string n = d.query + 2;
        // The action entries keep pointers into these strings, so the array must live until
        // CriaAcoesLista has been called at the end of the pass.
        const std::string nomes[] = {"btnAdiciona" + n, "btnModifica" + n, "btnExclui" + n, "btnTodas" + n};
        std::vector<TAcaoLista> acoes{{&l.adiciona, nomes[0].c_str(), "", "Adiciona",
                                       l.tipo == laCota ? "Adiciona5" : nullptr, "Adiciona", QKeySequence(Qt::Key_Insert)}};
        if (modifica)
            acoes.push_back({&l.modifica, nomes[1].c_str(), "", l.tipo == laLinha ? "&Modifica" : "Modifica", nullptr,
                             nullptr, {}});
        acoes.push_back({&l.exclui, nomes[2].c_str(), "", "Exclui", l.tipo == laCota ? "Exclui5" : nullptr, "Exclui",
                         QKeySequence(Qt::CTRL | Qt::Key_Delete)});
        if (todas) acoes.push_back({&l.todas, nomes[3].c_str(), "", "Adicionar Todas", nullptr, nullptr, {}});
        // A page with a layout of its own takes the list below it.
        QWidget* caixa = p;
        // The team page already has the manager row in a grid, and Qt allows one layout per
        // widget. A child widget is added under it instead: with one row and four columns in use,
        // it goes to row 1 across four columns and gets the stretch. Pages without a layout skip
        // this and are used directly.
        if (auto* grade = qobject_cast<QGridLayout*>(p->layout())) {
            caixa = new QWidget(p);
            grade->addWidget(caixa, grade->rowCount(), 0, 1, grade->columnCount());
            grade->setRowStretch(grade->rowCount() - 1, 1);
        }
        auto* h = new QHBoxLayout(caixa);
        // The region list has a second grid with the sectors on its left, at one third of the
        // grids' width against two for the regions.
        if (l.tipo == laRegiao) {
            grdSetor = Nomeado(new ui::TDBGrid(p), "grdSetor");
            grdSetor->SetDataSource(DS_Setor);
            grdSetor->AddColumn("SEQUENCIAL_SETOR_VENDA", "Setor");
            grdSetor->AddColumn("NOME_SETOR", "Descrição");
            h->addWidget(grdSetor, 1);
        }
        h->addWidget(l.grade, 2);
        TLista botoes;
        // The helper is called with a braced list, whose length is fixed when compiled, so each
        // size needs a call of its own. Add and remove are always there and modify and "add all"
        // are optional, which gives two to four. A fifth action would need a new case, or it would
        // be dropped by the default.
        switch (acoes.size()) {
        case 2: botoes = CriaAcoesLista(p, l.grade, ("pnl" + n).c_str(), ("pm" + n).c_str(), {acoes[0], acoes[1]}); break;
        case 3:
            botoes = CriaAcoesLista(p, l.grade, ("pnl" + n).c_str(), ("pm" + n).c_str(), {acoes[0], acoes[1], acoes[2]});
            break;
        default:
            botoes = CriaAcoesLista(p, l.grade, ("pnl" + n).c_str(), ("pm" + n).c_str(),
                                    {acoes[0], acoes[1], acoes[2], acoes[3]});
            break;
        }
        h->addWidget(botoes.botoes);
    }
}
