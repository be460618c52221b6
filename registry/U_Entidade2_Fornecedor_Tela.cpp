// The supplier form's screen: its pages and their controls.
#include "registry/U_Entidade2_Fornecedor.h"

#include <QGridLayout>
#include <QMenu>
#include <QVBoxLayout>
#include <tuple>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// --- Components ------------------------------------------------------------------

void TF_Entidade2_Fornecedor::CriaComponentes()
{
    // Replaces the whole set of window flags, leaving a title bar with the system menu and the
    // close button, and a fixed-size frame on Windows. Qt hides a visible window when its flags
    // change, so this belongs before the form is shown.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // The data sources come first because the controls below are bound to them as they are
    // created. Most controls edit the supplier row through dsFornecedor; the next two sources feed
    // drop-down lists and the last one the grid of bank accounts.
    dsFornecedor = Nomeado(new ui::TDataSource(this, &qryFornecedor), "dsFornecedor");
    dsFormaRecepcao = new ui::TDataSource(this, &Qry_FormaRecepcao);
    dsNaturezaEstabelecimento = new ui::TDataSource(this, &Q_NaturezaEstabelecimento);
    DsContaCorrenteEntidade = Nomeado(new ui::TDataSource(this, &Q_ContaCorrenteEntidade), "DsContaCorrenteEntidade");
    ui::TDataSource* ds = dsFornecedor;

    b_bloquear = Botao(ToolBar1, "b_bloquear", "&Bloquear Compra");
    b_bloquear->setFixedHeight(26);
    {
        // The cast relies on the toolbar having a horizontal box layout. The button goes in just
        // before B_Sair; if B_Sair were not in that layout, indexOf would give -1 and the button
        // would land at the end.
        auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
        barra->insertWidget(barra->indexOf(B_Sair), b_bloquear);
    }

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    // Each entry holds the address of a page member with its object name and caption, and the
    // array order is the tab order. The save rules name "tsInformacoes" and "tbsRecebimento" as
    // the page to show on a failure, so those names must change in both places.
    const std::pair<QWidget**, std::pair<const char*, const char*>> paginas[] = {
        {&tsInformacoes, {"tsInformacoes", "Informações"}},
        {&tbsRecebimento, {"tbsRecebimento", "Recebimento"}},
        {&TabFiscal, {"TabFiscal", "Fiscal"}},
        {&tsDesenpenho, {"tsDesenpenho", "Índices de desempenho"}},
        {&tsFornecimento, {"tsFornecimento", "Fornecimento"}},
        {&tsContabilidade, {"tsContabilidade", "Contabilidade"}},
        {&tsHistBloqueio, {"tsHistBloqueio", "Histórico de bloqueio"}},
        {&tsOcorrencia, {"tsOcorrencia", "Ocorrência"}},
        {&tsArmazem, {"tsArmazem", "Armazém"}},
        {&TabSheet1, {"TabSheet1", "Dados Financeiros"}},
        {&tabNotificacoes, {"tabNotificacoes", "Notificações"}},
    };
    // Fills the page members, which the sections below use as parents; none of those sections can
    // move above this loop.
    for (const auto& [pagina, nomes] : paginas) {
        *pagina = Nomeado(new QWidget(PageControl1), nomes.first);
        PageControl1->addTab(*pagina, QString::fromUtf8(nomes.second));
    }

    // --- "Informações" ---
    {
        QWidget* p = tsInformacoes;
        auto* g = new QGridLayout(p);
        // Current grid row. Each ++l starts a new one, so a row inserted in the middle pushes the
        // later ones down without renumbering.
        int l = 0;
        g->addWidget(Rotulo(p, "Vendedor"), l, 0);
        DBEdit_Vendedor = Edit(p, "DBEdit_Vendedor", ds, "NOME_VENDEDOR");
        g->addWidget(DBEdit_Vendedor, l, 1);
        g->addWidget(Rotulo(p, "CNPJ da Matriz"), l, 2);
        DBEdit_CGCMatriz = Edit(p, "DBEdit_CGCMatriz", ds, "CGC_MATRIZ");
        g->addWidget(DBEdit_CGCMatriz, l, 3, 1, 2);
        ++l;
        g->addWidget(Rotulo(p, "Banco"), l, 0);
        // The object names of the bank, branch, account and account digit edits are the focus
        // targets in kDadosBancariosFornecedor; renaming one here breaks the jump to it after a
        // failed save.
        DBEdit_Banco = Edit(p, "DBEdit_Banco", ds, "CODIGO_BANCO");
        DBEdit_Banco->MaxLength = 3;
        g->addWidget(DBEdit_Banco, l, 1);
        b_Banco = Botao(p, "b_Banco");
        g->addWidget(b_Banco, l, 2);
        DBText_Banco = Texto(p, "DBText_Banco", ds, "DESCRICAO_BANCO");
        g->addWidget(DBText_Banco, l, 3, 1, 2);
        ++l;
        g->addWidget(Rotulo(p, "Agência"), l, 0);
        DBEdit_Agencia = Edit(p, "DBEdit_Agencia", ds, "CODIGO_AGENCIA");
        g->addWidget(DBEdit_Agencia, l, 1);
        g->addWidget(Rotulo(p, "Digito"), l, 2);
        DBEdit_DigitoAgencia = Edit(p, "DBEdit_DigitoAgencia", ds, "DIGITO_AGENCIA");
        DBEdit_DigitoAgencia->MaxLength = 10;
        g->addWidget(DBEdit_DigitoAgencia, l, 3);
        ++l;
        g->addWidget(Rotulo(p, "Conta"), l, 0);
        // This is the supplier's bank account. The column CONTA on the "Contabilidade" page is the
        // ledger account, a different value.
        DBEdit_Conta = Edit(p, "DBEdit_Conta", ds, "CONTA_CORRENTE_FORNECEDOR");
        g->addWidget(DBEdit_Conta, l, 1);
        g->addWidget(Rotulo(p, "Digito"), l, 2);
        DBEdit_DigitoConta = Edit(p, "DBEdit_DigitoConta", ds, "DIGITO_CONTA_CORRENTE");
        DBEdit_DigitoConta->MaxLength = 10;
        g->addWidget(DBEdit_DigitoConta, l, 3);
        ++l;
        g->addWidget(Rotulo(p, "Layout da Ordem de Compra"), l, 0);
        DBEdit_Layout = Edit(p, "DBEdit_Layout", ds, "ID_LAYOUT_ORDEM_COMPRA");
        g->addWidget(DBEdit_Layout, l, 1);
        b_Layout = Botao(p, "b_Layout");
        g->addWidget(b_Layout, l, 2);
        DBText_Layout = Texto(p, "DBText_Layout", ds, "LAYOUT_ORDEM_COMPRA");
        g->addWidget(DBText_Layout, l, 3, 1, 2);
        ++l;
        g->addWidget(Rotulo(p, "Tipo"), l, 0);
        // The "tipo fornecedor" rule reads this control's text directly and turns the code into
        // ID_TIPO_FORNECEDOR. It is unrelated to the TIPO_FORNECEDOR radio group further down,
        // which holds "M" or "P".
        DBEdit_Tipo = Edit(p, "DBEdit_Tipo", ds, "CODIGO_TIPO_FORNECEDOR");
        g->addWidget(DBEdit_Tipo, l, 1);
        b_Tipo = Botao(p, "b_Tipo");
        g->addWidget(b_Tipo, l, 2);
        DBText_Tipo = Texto(p, "DBText_Tipo", ds, "DESCRICAO");
        g->addWidget(DBText_Tipo, l, 3, 1, 2);
        ++l;
        rgFormaEnvioCotacao = Radio(p, "rgFormaEnvioCotacao", "Formato Envio Cotação", ds, "FORMA_ENVIO_COTACAO",
                                    {{"Impresso", "F"}, {"E-mail", "M"}, {"Web", "W"}});
        g->addWidget(rgFormaEnvioCotacao, l, 0, 1, 2);
        // The choice steers the save rules: "D" demands the bank data above, and "P" demands a
        // valid key unless the key type is bank data.
        rgFormaLancamento = Radio(p, "rgFormaLancamento", "Forma de Pagamento", ds, "FORMA_LANCAMENTO",
                                  {{"Depósito", "D"}, {"Boleto Bancário", "B"}, {"PIX", "P"}});
        g->addWidget(rgFormaLancamento, l, 2, 1, 2);
        rgSituacao = Radio(p, "rgSituacao", "Situação", ds, "SITUACAO", {{"Ativo", "A"}, {"Inativo", "I"}});
        g->addWidget(rgSituacao, l, 4);
        ++l;
        // The codes are text with a leading zero, and the rules compare them as text, so "1" would
        // not match "01".
        rgTipoChave = Radio(p, "rgTipoChave", "Tipo Chave Pix", ds, "TIPO_CHAVE",
                            {{"Telefone", "01"}, {"E-mail", "02"}, {"CPF/CNPJ", "03"}, {"Chave Aleatória", "04"},
                             {"Dados Bancários", "05"}});
        g->addWidget(rgTipoChave, l, 0, 1, 2);
        g->addWidget(Rotulo(p, "Chave Pix"), l, 2);
        MemoChavePix = Nomeado(new ui::TDBMemo(p), "MemoChavePix");
        MemoChavePix->SetDataSource(ds);
        MemoChavePix->SetDataField("CHAVE_PIX");
        MemoChavePix->setMaximumHeight(60);
        g->addWidget(MemoChavePix, l, 3, 1, 2);
        ++l;
        // Just two types for the account on the supplier row itself; the rows on "Dados
        // Financeiros" have their own TIPO_CONTA, where 3 stands for a Pix account.
        rgTipoConta = Radio(p, "rgTipoConta", "Tipo de Conta", ds, "TIPO_CONTA",
                            {{"Conta Corrente", "1"}, {"Conta Poupança", "2"}});
        g->addWidget(rgTipoConta, l, 0, 1, 2);
        // "P" combined with a filled SIF makes the sanitary agency on the "Recebimento" page
        // mandatory.
        rgTipoFornecedor = Radio(p, "rgTipoFornecedor", "Tipo Fornecedor", ds, "TIPO_FORNECEDOR",
                                 {{"Material", "M"}, {"Matéria-Prima", "P"}});
        g->addWidget(rgTipoFornecedor, l, 2, 1, 2);
        ++l;
        cbPrazoFixo = Caixa(p, "cbPrazoFixo", "Sujeito a Prazos Fixos para Vencimentos", ds, "SUJEITO_PRAZO_FIXO_VECTO");
        cbPrazoFixo->setToolTip("Os vencimentos dos títulos gerados através de Nota Entrada serão ajustados conforme "
                                "prazo fixo estabelecido");
        g->addWidget(cbPrazoFixo, l, 0, 1, 4);
        ++l;
        // Both fields are children of this panel, so hiding or disabling the panel acts on them
        // and their labels together.
        pnlPessoaFisica = Nomeado(new ui::TPanel(p), "pnlPessoaFisica");
        {
            auto* h = new QHBoxLayout(pnlPessoaFisica);
            // The grid already has its margins; without this the inner row would be indented
            // against the rows around it.
            h->setContentsMargins(0, 0, 0, 0);
            h->addWidget(Rotulo(pnlPessoaFisica, "Orgão Emissor RG"));
            DBEdit_OrgaoEmissor = Edit(pnlPessoaFisica, "DBEdit_OrgaoEmissor", ds, "ORGAO_EMISSOR_RG");
            h->addWidget(DBEdit_OrgaoEmissor);
            h->addWidget(Rotulo(pnlPessoaFisica, "Número Inscrição INSS"));
            DBEdit_INSS = Edit(pnlPessoaFisica, "DBEdit_INSS", ds, "NUMERO_INSCRICAO_INSS", false);
            h->addWidget(DBEdit_INSS);
        }
        g->addWidget(pnlPessoaFisica, l, 0, 1, 5);
        ++l;
        gbSEFIP = Nomeado(new QGroupBox("SEFIP", p), "gbSEFIP");
        {
            auto* h = new QHBoxLayout(gbSEFIP);
            h->addWidget(Rotulo(gbSEFIP, "CBO"));
            DBEdit_CBO = Edit(gbSEFIP, "DBEdit_CBO", ds, "CBO", false);
            h->addWidget(DBEdit_CBO);
        }
        g->addWidget(gbSEFIP, l, 0, 1, 2);
        // l still points to the last used row, so l + 1 is the empty row below it. It takes the
        // spare height and keeps the controls packed at the top.
        g->setRowStretch(l + 1, 1);
    }
    // --- "Recebimento" ---
    {
        QWidget* p = tbsRecebimento;
        auto* g = new QGridLayout(p);
        g->addWidget(Rotulo(p, "Órgão Sanitário"), 0, 0);
        // As a drop-down list it takes a choice but no free text. The save rules focus it when a
        // "P" supplier has a SIF and no agency, and clear its column when there is no SIF.
        cbOrgaoSanitario = Nomeado(new ui::TDBComboBox(p, ui::TDBComboBox::csDropDownList), "cbOrgaoSanitario");
        cbOrgaoSanitario->SetDataSource(ds);
        cbOrgaoSanitario->SetDataField("ORGAO_SANITARIO");
        g->addWidget(cbOrgaoSanitario, 0, 1);
        g->addWidget(Rotulo(p, "SIF"), 0, 2);
        DBEdit_SIF = Edit(p, "DBEdit_SIF", ds, "SIF");
        DBEdit_SIF->MaxLength = 6;
        g->addWidget(DBEdit_SIF, 0, 3);
        g->addWidget(Rotulo(p, "Forma Recepção Produtos/Materiais"), 1, 0);
        // The supplier row stores CODIGO while the user sees DESCRICAO. Code "0" makes the file
        // layout below mandatory and "1" the label layout.
        cbFormaRecepcao = Nomeado(new ui::TDBLookupComboBox(p), "cbFormaRecepcao");
        cbFormaRecepcao->SetDataSource(ds);
        cbFormaRecepcao->SetDataField("FORMA_RECEPCAO_PROD_MAT");
        cbFormaRecepcao->SetListSource(dsFormaRecepcao, "CODIGO", "DESCRICAO");
        g->addWidget(cbFormaRecepcao, 1, 1, 1, 3);
        g->addWidget(Rotulo(p, "Modelo Arquivo"), 2, 0);
        DBEdit_ModeloArquivo = Edit(p, "DBEdit_ModeloArquivo", ds, "ID_LAYOUT_ARQUIVO_EXP_REC");
        g->addWidget(DBEdit_ModeloArquivo, 2, 1);
        b_ModeloArquivo = Botao(p, "b_ModeloArquivo");
        g->addWidget(b_ModeloArquivo, 2, 2);
        DBText_ModeloArquivo = Texto(p, "DBText_ModeloArquivo", ds, "DESCRICAO_MODELO_ARQUIVO");
        g->addWidget(DBText_ModeloArquivo, 2, 3);
        g->addWidget(Rotulo(p, "Modelo Etiqueta"), 3, 0);
        DBEdit_ModeloEtiqueta = Edit(p, "DBEdit_ModeloEtiqueta", ds, "ID_LAYOUT_ETIQUETA_TERCEIROS");
        g->addWidget(DBEdit_ModeloEtiqueta, 3, 1);
        b_ModeloEtiqueta = Botao(p, "b_ModeloEtiqueta");
        g->addWidget(b_ModeloEtiqueta, 3, 2);
        DBText_ModeloEtiqueta = Texto(p, "DBText_ModeloEtiqueta", ds, "DESCRICAO_MODELO_ETIQUETA");
        g->addWidget(DBText_ModeloEtiqueta, 3, 3);
        g->setRowStretch(4, 1);
    }
    // --- "Fiscal" ---
    {
        QWidget* p = TabFiscal;
        auto* g = new QGridLayout(p);
        rgFormaCalculoDifal = Radio(p, "rgFormaCalculoDifal", "Forma Cálculo Difal", ds, "FORMA_CALCULO_DIFAL",
                                    {{"Base Única (Por Fora)", "U"}, {"Base Dupla (Por Dentro)", "D"}});
        g->addWidget(rgFormaCalculoDifal, 0, 0, 1, 2);
        cbRetencaoIVA = Caixa(p, "cbRetencaoIVA", "Sujeito a Retenção IVA", ds, "SUJEITO_RETENCAO_IVA");
        g->addWidget(cbRetencaoIVA, 1, 0, 1, 2);
        cbLiminar = Caixa(p, "cbLiminar",
                          "Possui liminar sobre \"Exclusão do ICMS e FECP da base de cálculo de PIS/COFINS\"", ds,
                          "LIMINAR_EXCLUIR_ICMS_BASE_PIS");
        g->addWidget(cbLiminar, 2, 0, 1, 2);
        cbPrevidencia = Caixa(p, "cbPrevidencia",
                              "Contribuinte da \"Contribuição Previdenciaria sobre a Receita Bruta\"", ds,
                              "PREVIDENCIA_SOBRE_RECEITA_BRU");
        g->addWidget(cbPrevidencia, 3, 0, 1, 2);
        g->addWidget(Rotulo(p, "Natureza Estabelecimento"), 4, 0);
        // Same pattern as the reception form: NATUREZA_ESTABELECIMENTO receives CODIGO and the
        // list shows DESCRICAO.
        cbNatureza = Nomeado(new ui::TDBLookupComboBox(p), "cbNatureza");
        cbNatureza->SetDataSource(ds);
        cbNatureza->SetDataField("NATUREZA_ESTABELECIMENTO");
        cbNatureza->SetListSource(dsNaturezaEstabelecimento, "CODIGO", "DESCRICAO");
        g->addWidget(cbNatureza, 4, 1);
        g->setRowStretch(5, 1);
    }
    // --- "Índices de desempenho" ---
    {
        QWidget* p = tsDesenpenho;
        auto* g = new QGridLayout(p);
        // Drives both the bindings and the object names, giving for example "DBEdit_PRECO_JUSTO".
        // The loop assigns no member for these edits, so code that needs one has to find it by
        // that name.
        const std::pair<const char*, const char*> notas[] = {
            {"Preço Justo", "PRECO_JUSTO"}, {"Qualidade", "QUALIDADE"}, {"Pontualidade", "PONTUALIDADE"},
            {"Atendimento", "ATENDIMENTO"}};
        // Runs through the whole page: the scores take rows 0 to 3, the total row 4 and the check
        // boxes rows 5 to 9, which leaves l at 10.
        int l = 0;
        for (const auto& [caption, campo] : notas) {
            g->addWidget(Rotulo(p, caption), l, 0);
            g->addWidget(Edit(p, (std::string("DBEdit_") + campo).c_str(), ds, campo, false), l++, 1);
        }
        g->addWidget(Rotulo(p, "Total"), l, 0);
        DBEdit_Total = Edit(p, "DBEdit_Total", ds, "INDICE_DESEMPENHO", false);
        // The total is shown but cannot be typed, and being disabled it is also skipped by the Tab
        // key.
        DBEdit_Total->setReadOnly(true);
        DBEdit_Total->setEnabled(false);
        g->addWidget(DBEdit_Total, l++, 1);
        const std::pair<const char*, const char*> marcas[] = {
            {"Cheque Devolvido", "CHEQUE_DEVOLVIDO"}, {"Cheque Roubado", "CHEQUE_ROUBADO"}, {"Protesto", "PROTESTO"},
            {"Ação Judicial", "ACAO_JUDICIAL"}, {"Pontualidade Pagamento", "PONTUALIDADE_PAGTOS"}};
        for (const auto& [caption, campo] : marcas)
            g->addWidget(Caixa(p, (std::string("cb") + campo).c_str(), caption, ds, campo), l++, 0, 1, 2);
        const std::pair<const char*, const char*> balancos[] = {{"Balanço Atual", "BALANCO_ATUAL"},
                                                                {"Último Balanço", "BALANCO_ULTIMO"},
                                                                {"Penúltimo Balanço", "BALANCO_PENULTIMO"}};
        // The three groups stand side by side in columns 2, 3 and 4, each spanning rows 0 to 4,
        // which is the height of the scores plus the total. Another score needs a larger span.
        int c = 2;
        for (const auto& [caption, campo] : balancos)
            g->addWidget(Radio(p, (std::string("rg") + campo).c_str(), caption, ds, campo,
                               {{"Bom", "B"}, {"Ruim", "R"}, {"Ótimo", "O"}}),
                         0, c++, 5, 1);
        // Here l was already advanced past the last row, so it is itself the first empty one,
        // unlike on "Informações".
        g->setRowStretch(l, 1);
    }
    // --- "Contabilidade" ---
    {
        QWidget* p = tsContabilidade;
        auto* g = new QGridLayout(p);
        g->addWidget(Rotulo(p, "Conta Contábil"), 0, 0);
        // The user types the account number; the "conta contábil" rule resolves it to
        // CODIGO_CONTA_CONTABIL on saving and returns the focus to this control when it fails.
        DBEdit_ContaContabil = Edit(p, "DBEdit_ContaContabil", ds, "CONTA");
        g->addWidget(DBEdit_ContaContabil, 0, 1);
        b_ContaContabil = Botao(p, "b_ContaContabil");
        g->addWidget(b_ContaContabil, 0, 2);
        DBText_ContaContabil = Texto(p, "DBText_ContaContabil", ds, "DESCRICAO_CONTA");
        g->addWidget(DBText_ContaContabil, 0, 3);
        g->addWidget(Rotulo(p, "Histórico"), 1, 0);
        // Also a typed code: the "histórico" rule derives ID_HISTORICO from it when the row is
        // saved.
        DBEdit_Historico = Edit(p, "DBEdit_Historico", ds, "CODIGO_HISTORICO");
        g->addWidget(DBEdit_Historico, 1, 1);
        b_Historico = Botao(p, "b_Historico");
        g->addWidget(b_Historico, 1, 2);
        DBText_Historico = Texto(p, "DBText_Historico", ds, "DESCRICAO_HISTORICO");
        g->addWidget(DBText_Historico, 1, 3);
        g->setRowStretch(2, 1);
    }
    // --- "Dados Financeiros" ---
    {
        QWidget* p = TabSheet1;
        auto* v = new QVBoxLayout(p);
        auto* botoes = new QHBoxLayout;
        // Created before the context menu, whose entries keep pointers to these buttons.
        btnAdicionaConta = Botao(p, "btnAdicionaConta", "&Adiciona");
        btnModificaConta = Botao(p, "btnModificaConta", "&Modifica");
        btnExcluiConta = Botao(p, "btnExcluiConta", "&Exclui");
        for (ui::TSpeedButton* b : {btnAdicionaConta, btnModificaConta, btnExcluiConta}) botoes->addWidget(b);
        botoes->addStretch(1);
        v->addLayout(botoes);
        dbgContas = Nomeado(new ui::TDBGrid(p), "dbgContas");
        // Nothing is typed into the grid itself; accounts are changed through the three buttons or
        // the menu that triggers them.
        dbgContas->ReadOnly = true;
        dbgContas->SetDataSource(DsContaCorrenteEntidade);
        // Several accounts can be selected at once with Ctrl or Shift.
        dbgContas->setSelectionMode(QAbstractItemView::ExtendedSelection);
        // The two "DV" columns differ: the first is the branch digit, the second the account
        // digit, each right after its number. For accounts held by a Pix key the bank columns are
        // blank, since VerificaContaCorrente clears them.
        const std::pair<const char*, const char*> colunas[] = {
            {"CODIGO_BANCO", "Banco"}, {"NOME_BANCO", "Descrição"},   {"AGENCIA", "Agência"},
            {"DIGITO_AGENCIA", "DV"},  {"CONTA", "Conta"},            {"DIGITO_CONTA", "DV"},
            {"DESCRICAO_TIPO_CONTA", "Tipo"}, {"DESCRICAO_ATIVA", "Ativa"}, {"NOME", "Favorecido"}};
        for (const auto& [campo, titulo] : colunas) dbgContas->AddColumn(campo, titulo);
        // EstiloConta is called with the row number and its style options, through the captured
        // form pointer, to decide the look of a row. Qt's setItemDelegate does not take ownership
        // of the delegate.
        dbgContas->setItemDelegate(
            new TEstiloLinhas(dbgContas, [this](int linha, QStyleOptionViewItem& o) { EstiloConta(linha, o); }));
        // The list's own menu; its keys act while the list has the focus.
        auto* menu = Nomeado(new QMenu(dbgContas), "PopupMenuContas");
        const std::tuple<const char*, const char*, QKeySequence, ui::TSpeedButton*> itens[] = {
            {"Adiciona2", "&Adiciona", QKeySequence(Qt::Key_Insert), btnAdicionaConta},
            {"Modifica2", "&Modifica", QKeySequence(Qt::Key_Return), btnModificaConta},
            {"Exclui2", "&Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete), btnExcluiConta}};
        for (const auto& [nome, caption, atalho, botao] : itens) {
            QAction* a = menu->addAction(QString::fromUtf8(caption));
            a->setObjectName(nome);
            a->setShortcut(atalho);
            a->setShortcutContext(Qt::WidgetWithChildrenShortcut);
            // A widget shortcut works through the widgets that hold the action. Being in the menu
            // alone would not make the keys work in the list.
            dbgContas->addAction(a);
            // The lambda captures this plain copy because C++17 does not allow capturing a
            // structured binding. The pointer is copied by value, so it outlives the loop.
            ui::TSpeedButton* b = botao;
            // The entry presses the button instead of doing the work itself, so mouse, menu and
            // key all end in the same click handling.
            ui::Connect(a, &QAction::triggered, this, [b] { b->click(); });
        }
        ui::SetPopupMenu(dbgContas, menu);
        v->addWidget(dbgContas);
    }

    // No command for a new record on this form.
    B_Novo->hide();
    B_Novo->setFixedWidth(0);
    // Disabled as well as hidden, so that no shortcut of the menu entry can still start a new
    // record.
    Novo1->setEnabled(false);
    Novo1->setVisible(false);
    PageControl1->setCurrentWidget(tsInformacoes);
    resize(790, 670);
}
