// The customer form's components: its pages and controls, their events, and
// the keys the form filters.
#include "registry/U_Entidade2_Cliente.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <cmath>

#include "registry/U_Entidade2_Cliente_CND.h"
#include "registry/U_Entidade2_Cliente_Agente.h"
#include "registry/U_Entidade2_Cliente_Dependente.h"
#include "registry/U_Entidade2ClienteContaCategoria.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_Entidade2_Cliente_Credito.h"
#include "registry/U_Entidade2_Cliente_Informacao.h"
#include "registry/U_Entidade2_Cliente_Proprietario.h"
#include "registry/U_Entidade2_Cliente_Cobranca.h"
#include "registry/ControlesCadastro.h"
#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/CharCase.h"
#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Shell.h"
#include "platform/ui/EventGuard.h"

using namespace cadastro;

// --- Components ------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaComponentes()
{
    // setWindowFlags replaces the whole set of flags, so each one wanted has to be listed here.
    // With a system menu and a close button but no minimize or maximize hint, the title bar offers
    // only closing.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    // This has to exist before the first bound control is made, because the Edit, Caixa and Radio
    // calls below take the value dsCliente holds at that moment. A control built earlier would be
    // handed whatever the member held before.
    dsCliente = new ui::TDataSource(this, &qryCliente);
    dsCliente->setObjectName("dsCliente");

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    // Each entry holds the address of a page member, its object name and its caption. The order of
    // the entries is the order of the tabs, so moving an entry moves its tab. A new page needs its
    // member listed here before a builder below can use it.
    const std::pair<QWidget**, std::pair<const char*, const char*>> paginas[] = {
        {&tsDadosPessoais, {"tsDadosPessoais", "Dados pessoais"}},
        {&tsEnderecoCobranca, {"tsEnderecoCobranca", "Endereços"}},
        {&TbSCredito, {"TbSCredito", "Crédito"}},
        {&tsPreferencias, {"tsPreferencias", "Preferências"}},
        {&tabCND, {"tabCND", "CND"}},
        {&tabSuframa, {"tabSuframa", "Suframa"}},
        {&TabInfoComerciais, {"TabInfoComerciais", "Informações Comerciais"}},
        {&TbsContabilidade, {"TbsContabilidade", "Contabilidade"}},
        {&tsRede, {"tsRede", "Rede"}},
        {&TbsCliente_Repres, {"TbsCliente_Repres", "Agentes de Vendas"}},
        {&TsHitorico_Bloqueio, {"TsHitorico_Bloqueio", "Bloqueios"}},
        {&TabSheet1, {"TabSheet1", "Ocorrências"}},
        {&TsDependentes, {"TsDependentes", "Dependentes"}},
        {&TsInformacoes, {"TsInformacoes", "Informações"}},
        {&TabPropriedade, {"TabPropriedade", "Propriedades Rurais"}},
        {&TabContatoCliente, {"TabContatoCliente", "Contatos"}},
        {&TabSecoes, {"TabSecoes", "Seções"}},
        {&tabECF, {"tabECF", "ECF"}},
        {&tabObservacoes, {"tabObservacoes", "Observações"}},
    };
    // The loop writes each new page through the stored address, so the members are set only once
    // it has run. The page sections and the builders called below use those members as parents and
    // must stay after it.
    for (const auto& [pagina, nomes] : paginas) {
        *pagina = Nomeado(new QWidget(PageControl1), nomes.first);
        PageControl1->addTab(*pagina, QString::fromUtf8(nomes.second));
    }

    CriaDadosPessoais();
    // --- "Endereços" ---
    {
        // The two tallest pages scroll on their own, so the others keep the window's height.
        QWidget* e = ui::PaginaRolante(*tsEnderecoCobranca);
        auto* raizEnderecos = new QVBoxLayout(e);
        // A group's bound edits: where each goes and what it may do.
        struct TLinhaEndereco {
            // Null when no member has to keep the widget, as for most of the main address. The
            // edit is still created and can be found by its object name.
            ui::TDBEdit** edit;
            const char* nome;
            const char* campo;
            const char* rotulo;
            int linha, coluna;
            // Livre can be typed in. SoLeitura is read-only, and Fixo is read-only and disabled as
            // well. Coordenada sends its keys through eventFilter. Coordenada and ComoDigitado are
            // the two modes created with the uppercase flag off, which suits numbers and e-mail
            // addresses.
            enum { Livre, SoLeitura, Fixo, Coordenada, ComoDigitado } modo;
        };
        // Places a list of edits in a group's grid. Each entry takes two columns, the label at
        // coluna and the edit at coluna + 1, so entries use columns 0 and 2 to sit side by side.
        // NUMERO at row 0, column 2 gets its label in column 2 and its edit in column 3, which
        // leaves column 4 free for the map buttons.
        auto monta = [&](QGroupBox* grupo, QGridLayout* g, std::initializer_list<TLinhaEndereco> linhas) {
            for (const TLinhaEndereco& l : linhas) {
                const bool maiusculas = l.modo != TLinhaEndereco::Coordenada && l.modo != TLinhaEndereco::ComoDigitado;
                ui::TDBEdit* edit = Edit(grupo, l.nome, dsCliente, l.campo, maiusculas);
                // Stored before the event filter is installed below, since eventFilter recognises
                // the coordinate edits by comparing the watched object with these members.
                if (l.edit) *l.edit = edit;
                // A read-only edit still takes the focus, so its text can be selected and copied.
                // The Fixo edits are also disabled on the next line, which takes them out of the
                // tab order.
                if (l.modo == TLinhaEndereco::SoLeitura || l.modo == TLinhaEndereco::Fixo) edit->setReadOnly(true);
                if (l.modo == TLinhaEndereco::Fixo) edit->setEnabled(false);
                if (l.modo == TLinhaEndereco::Coordenada) edit->installEventFilter(this);
                g->addWidget(Rotulo(grupo, l.rotulo), l.linha, l.coluna);
                g->addWidget(edit, l.linha, l.coluna + 1);
            }
        };
        using L = TLinhaEndereco;
        // The main address is the entity's, copied in; only the reference
        // point and the coordinates are the customer's own.
        auto* principal = Nomeado(new QGroupBox("Principal", e), "gbPrincipal");
        auto* gp = new QGridLayout(principal);
        // The entries given nullptr are only displayed or edited through their field. The two
        // coordinates keep their members because the map button reads their text and the key
        // filter looks for them.
        monta(principal, gp,
              {{nullptr, "dbePrincipalEndereco", "ENDERECO", "Endereço", 0, 0, L::Fixo},
               {nullptr, "dbePrincipalNumero", "NUMERO", "Número", 0, 2, L::Fixo},
               {nullptr, "dbePrincipalBairro", "BAIRRO", "Bairro", 1, 0, L::Fixo},
               {nullptr, "dbePrincipalCEP", "CEP", "CEP", 1, 2, L::Fixo},
               {nullptr, "dbePrincipalCidade", "CIDADE", "Cidade", 2, 0, L::Fixo},
               {nullptr, "dbePrincipalUF", "UF", "UF", 2, 2, L::Fixo},
               {nullptr, "dbePrincipalEmail", "E_MAIL", "E-Mail", 3, 0, L::SoLeitura},
               {nullptr, "dbePrincipalFone", "FONE", "Telefone", 3, 2, L::SoLeitura},
               {nullptr, "dbePrincipalFax", "FAX", "FAX", 4, 0, L::SoLeitura},
               {nullptr, "dbePrincipalCaixaPostal", "CAIXA_POSTAL", "Caixa Postal", 4, 2, L::SoLeitura},
               {nullptr, "dbePrincipalPontoReferencia", "PONTO_REFERENCIA", "Ponto de Referência", 5, 0, L::Livre},
               {&dbeLatitude, "dbeLatitude", "LATITUDE", "Latitude", 6, 0, L::Coordenada},
               {&dbeLongitude, "dbeLongitude", "LONGITUDE", "Longitude", 6, 2, L::Coordenada}});
        btnMapsPrincipal = Nomeado(new ui::TSpeedButton("Visualizar Localização", principal), "btnMapsPrincipal");
        gp->addWidget(btnMapsPrincipal, 6, 4);
        raizEnderecos->addWidget(principal);

        auto* cobrancaGrupo = Nomeado(new QGroupBox("Cobrança", e), "gbCobranca");
        auto* g = new QGridLayout(cobrancaGrupo);
        // The postcode row is laid out by hand because buttons follow its edit in columns 2 and 3.
        // The list passed to monta below therefore starts at row 1.
        g->addWidget(Rotulo(cobrancaGrupo, "CEP"), 0, 0);
        dbeCEP = Edit(cobrancaGrupo, "dbeCEP", dsCliente, "CEP_COBRANCA");
        g->addWidget(dbeCEP, 0, 1);
        auto* botoesCEP = new QHBoxLayout;
        sbPesquisaCEP = Nomeado(new ui::TSpeedButton("...", cobrancaGrupo), "sbPesquisaCEP");
        btnPesquisaCEPCobranca = Nomeado(new ui::TSpeedButton("Pesquisar CEP", cobrancaGrupo), "btnPesquisaCEPCobranca");
        // It starts disabled, and this also governs F3 in the postcode edit: eventFilter clicks
        // the paired button only while it is enabled, so until something enables it F3 there does
        // nothing.
        btnPesquisaCEPCobranca->setEnabled(false);
        SpeedButton6 = Nomeado(new ui::TSpeedButton("+", cobrancaGrupo), "SpeedButton6");
        SpeedButton6->setToolTip("Cadastrar Cep");
        for (QWidget* w : {sbPesquisaCEP, btnPesquisaCEPCobranca, SpeedButton6}) botoesCEP->addWidget(w);
        g->addLayout(botoesCEP, 0, 2, 1, 2);
        // City and state are Fixo while the rest of the address is open, so they change through
        // the dataset and not by typing. The e-mail is ComoDigitado to keep the case the user
        // types.
        monta(cobrancaGrupo, g,
              {{&dbeEndereco, "dbeEndereco", "ENDERECO_COBRANCA", "Endereço", 1, 0, L::Livre},
               {&DBENUMERO, "DBENUMERO", "NUMERO_COBRANCA", "Número", 1, 2, L::Livre},
               {&dbeBairro, "dbeBairro", "BAIRRO_COBRANCA", "Bairro", 2, 0, L::Livre},
               {&dbeCaixaPostal, "dbeCaixaPostal", "CAIXA_POSTAL_COBRANCA", "Caixa Postal", 2, 2, L::Livre},
               {&dbeCidade, "dbeCidade", "CIDADE_COBRANCA", "Cidade", 3, 0, L::Fixo},
               {&dbeUF, "dbeUF", "UF_COBRANCA", "UF", 3, 2, L::Fixo},
               {&dbeTelefone, "dbeTelefone", "FONE_COBRANCA", "Telefone", 4, 0, L::Livre},
               {&dbeFAX, "dbeFAX", "FAX_COBRANCA", "FAX", 4, 2, L::Livre},
               {&dbeEmail, "dbeEmail", "E_MAIL_COBRANCA", "E-Mail", 5, 0, L::ComoDigitado},
               {&DBEdit18, "DBEdit18", "CNPJ_COBRANCA", "CNPJ Cobrança", 5, 2, L::Livre},
               {&DBEdit1, "DBEdit1", "PONTO_REFERENCIA_COBRANCA", "Ponto de Referência", 6, 0, L::Livre},
               {&dbeLatitudeCobranca, "dbeLatitudeCobranca", "LATITUDE_COBRANCA", "Latitude", 7, 0, L::Coordenada},
               {&dbeLongitudeCobranca, "dbeLongitudeCobranca", "LONGITUDE_COBRANCA", "Longitude", 7, 2,
                L::Coordenada}});
        btnMapsCobranca = Nomeado(new ui::TSpeedButton("Visualizar Localização", cobrancaGrupo), "btnMapsCobranca");
        g->addWidget(btnMapsCobranca, 7, 4);
        raizEnderecos->addWidget(cobrancaGrupo);

        auto* locais = Nomeado(new QGroupBox("Local de Entrega", e), "gbLocalEntrega");
        CriaLocalEntrega(locais);
        // The stretch of 1 gives this group the spare height of the page. The other groups have
        // none and stay at their natural size.
        raizEnderecos->addWidget(locais, 1);

        auto* horario = Nomeado(new QGroupBox("Horário de Entrega", e), "gbHorarioEntrega");
        auto* lh = new QHBoxLayout(horario);
        DBEdit24 = Edit(horario, "DBEdit24", dsCliente, "HORARIO_ENTREGA");
        lh->addWidget(DBEdit24);
        raizEnderecos->addWidget(horario);
    }
    // --- "Preferências" ---
    {
        QWidget* p = ui::PaginaRolante(*tsPreferencias);
        auto* g = new QGridLayout(p);
        g->addWidget(Rotulo(p, "Horário Recebimento"), 0, 0);
        cxDBCB_HorarioRecebimento = Nomeado(new ui::TDBComboBox(p), "cxDBCB_HorarioRecebimento");
        cxDBCB_HorarioRecebimento->SetDataSource(dsCliente);
        cxDBCB_HorarioRecebimento->SetDataField("HORARIO_RECEBIMENTO");
        g->addWidget(cxDBCB_HorarioRecebimento, 0, 1);
        DBCHK_enviaemail = Caixa(p, "DBCHK_enviaemail", "Enviar Arquivo Da Expedição por e-mail no Faturamento",
                                 dsCliente, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL");
        g->addWidget(DBCHK_enviaemail, 1, 0, 1, 2);
        RdG_MotivoAntecipacaoICMSST = Radio(p, "RdG_MotivoAntecipacaoICMSST", "Motivo", dsCliente,
                                            "MOTIVO_ICMSST_ANTECIPADO", {{"Possui Liminar", "0"}, {"Envia Guia Paga", "1"}});
        DBCheckBox4 = Caixa(p, "DBCheckBox4", "Incluir Taxa Adicional para Vendas Abaixo do Valor Mínimo", dsCliente,
                            "INCLUIR_TAXA_ADICIONAL");
        g->addWidget(DBCheckBox4, 4, 0, 1, 2);
        DBCheckBox3 = Caixa(p, "DBCheckBox3", "Incluir no Telemarketing", dsCliente, "INCLUIR_TELEMARKETING");
        g->addWidget(DBCheckBox3, 5, 0, 1, 2);
        DBCheckBox10 = Caixa(p, "DBCheckBox10", "Consumidor Final", dsCliente, "CONSUMIDOR_FINAL");
        g->addWidget(DBCheckBox10, 6, 0, 1, 2);
        // The tab control must be created before the Cria calls below, which receive it as their
        // parent.
        PgCtrl_Preferencias = Nomeado(new QTabWidget(p), "PgCtrl_Preferencias");
        g->addWidget(PgCtrl_Preferencias, 7, 0, 1, 4);
        g->setRowStretch(7, 1);
        // The sales panel fills column 3 beside rows 0 to 6. The inner tabs lie under it in row 7,
        // across columns 0 to 3, and take the spare height through that row's stretch. An option
        // added in a new row has to move both spans.
        g->addWidget(CriaVendas(p), 0, 3, 7, 1);
        CriaCobranca(PgCtrl_Preferencias);
        CriaTabelaPreco(PgCtrl_Preferencias);
        CriaFrete(PgCtrl_Preferencias);
        CriaCNAE(PgCtrl_Preferencias);
        CriaLinhas(PgCtrl_Preferencias);
        CriaCategorias(PgCtrl_Preferencias);
    }
    // --- "Suframa" ---
    {
        auto* g = new QGridLayout(tabSuframa);
        // The last argument turns the uppercase flag off, as the rates are numbers.
        DBNumEdit1 = Edit(tabSuframa, "DBNumEdit1", dsCliente, "ALIQUOTA_PIS", false);
        DBNumEdit2 = Edit(tabSuframa, "DBNumEdit2", dsCliente, "ALIQUOTA_COFINS", false);
        g->addWidget(Rotulo(tabSuframa, "PIS"), 0, 0);
        g->addWidget(DBNumEdit1, 0, 1);
        g->addWidget(Rotulo(tabSuframa, "%"), 0, 2);
        g->addWidget(Rotulo(tabSuframa, "COFINS"), 1, 0);
        g->addWidget(DBNumEdit2, 1, 1);
        g->addWidget(Rotulo(tabSuframa, "%"), 1, 2);
        DBCheckBox7 = Caixa(tabSuframa, "DBCheckBox7", "Benefício PIS / COFINS ", dsCliente, "BENEFICIO_PIS_COFINS");
        DBCheckBox8 =
            Caixa(tabSuframa, "DBCheckBox8", "Exibir observações corpo nota", dsCliente, "OBS_PIS_COFINS_BENEFICIO");
        g->addWidget(DBCheckBox7, 2, 0, 1, 3);
        g->addWidget(DBCheckBox8, 3, 0, 1, 3);
        g->setRowStretch(4, 1);
    }
    // --- "Rede" ---
    {
        // The head office is the customer whose own CGC equals its CGC_MATRIZ. If A is the head
        // office of B and C, all three rows carry A in CGC_MATRIZ, and the second condition leaves
        // only A.
        Linhas(qryMatriz.SQL, {"SELECT /*PRG#4370*/ C.CGC_MATRIZ, E.NOME",
                               "  FROM ZEPRA_FIN.CLIENTE C JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
                               " WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND C.CGC = C.CGC_MATRIZ"});
        // The branches are the other customers with the same CGC_MATRIZ. In a group of A, B and C
        // headed by A, this gives B and C, because A's own CPF_CNPJ equals the parameter. An
        // entity with a null CPF_CNPJ is left out too, since the comparison is then not true. Only
        // the text is set here, so CGC_MATRIZ must be bound in both queries before they are
        // opened.
        Linhas(qryFilial.SQL, {"SELECT /*PRG#4370*/ E.CPF_CNPJ, E.NOME, E.FANTASIA",
                               "  FROM ZEPRA_FIN.CLIENTE C JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
                               " WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND E.CPF_CNPJ <> :CGC_MATRIZ",
                               " ORDER BY E.NOME"});
        // The mask is set after each opening, when the field is there to be found, so that
        // dbtCGCMatriz can show the number punctuated.
        qryMatriz.AfterOpen = [this](db::TQuery& q) { q.FieldByName("CGC_MATRIZ").EditMask = MASK_CNPJ; };
        dsMatriz = new ui::TDataSource(this, &qryMatriz);
        dsFilial = new ui::TDataSource(this, &qryFilial);
        auto* l = new QVBoxLayout(tsRede);
        auto* matriz = new QGridLayout;
        dbtRazaoSocialMatriz = Texto(tsRede, "dbtRazaoSocialMatriz", dsMatriz, "NOME");
        dbtCGCMatriz = Texto(tsRede, "dbtCGCMatriz", dsMatriz, "CGC_MATRIZ");
        matriz->addWidget(Rotulo(tsRede, "Matriz"), 0, 0);
        matriz->addWidget(dbtRazaoSocialMatriz, 0, 1);
        matriz->addWidget(dbtCGCMatriz, 0, 2);
        l->addLayout(matriz);
        QLabel* filiais = Rotulo(tsRede, "&Filial(is)");
        l->addWidget(filiais);
        dbgRede = Nomeado(new ui::TDBGrid(tsRede), "dbgRede");
        // The ampersand in the label works as a shortcut only when the label has a buddy. With
        // this, Alt+F moves the focus to the grid.
        filiais->setBuddy(dbgRede);
        dbgRede->ReadOnly = true;
        dbgRede->setSelectionBehavior(QAbstractItemView::SelectRows);
        dbgRede->SetDataSource(dsFilial);
        dbgRede->AddColumn("CPF_CNPJ", "CNPJ", 130);
        dbgRede->AddColumn("NOME", "Razão Social", 260);
        dbgRede->AddColumn("FANTASIA", "Nome de Fantasia", 200);
        l->addWidget(dbgRede, 1);
    }
    // --- "Observações" ---
    {
        auto* l = new QVBoxLayout(tabObservacoes);
        auto* grupo = new QGroupBox(QString::fromUtf8("Observações"), tabObservacoes);
        auto* lg = new QVBoxLayout(grupo);
        dbmObservacao = Nomeado(new ui::TDBMemo(grupo), "dbmObservacao");
        dbmObservacao->SetDataSource(dsCliente);
        dbmObservacao->SetDataField("OBSERVACAO");
        lg->addWidget(dbmObservacao);
        l->addWidget(grupo);
    }
    CriaCND();
    CriaOcorrencias();
    CriaSecoes();
    CriaDependentes();
    CriaAgentes();
    CriaContabilidade();
    CriaPropriedades();
    CriaContatos();
    CriaRestricoesSIF();
    CriaCredito();
    CriaInformacoes();
    CriaInfoComerciais();
    // --- "ECF" ---
    {
        auto* g = new QGridLayout(tabECF);
        g->addWidget(Rotulo(tabECF, "Desconto Venda ECF"), 0, 0);
        edtDescontoVendaECF = Edit(tabECF, "edtDescontoVendaECF", dsCliente, "DESCONTO_VENDA_ECF", false);
        g->addWidget(edtDescontoVendaECF, 0, 1);
        cbExportarParaModuloPDV =
            Caixa(tabECF, "cbExportarParaModuloPDV", "Exportar para Módulo PDV", dsCliente, "EXPORTAR_MODULO_PDV");
        g->addWidget(cbExportarParaModuloPDV, 1, 0, 1, 2);
        g->setRowStretch(2, 1);
    }

    // No command for a new record on this form.
    B_Novo->hide();
    // The zero width keeps the button from taking any room should a later call show it again. The
    // menu entry is disabled as well as hidden, so it cannot be triggered either.
    B_Novo->setFixedWidth(0);
    Novo1->setEnabled(false);
    Novo1->setVisible(false);
    // The page-change handler is connected in LigaEventos, which needs the widgets built here and
    // so runs later. Selecting the page at this point therefore opens no page data.
    PageControl1->setCurrentWidget(tsDadosPessoais);
    resize(760, 560);
}

void TF_Entidade2_Cliente::LigaEventos()
{
    // CriaComponentes must have run before this method, which dereferences the controls made
    // there. The query events are forwarded to methods of the form, with the query passed by
    // reference.
    qryCliente.AfterOpen = [this](db::TQuery& q) { qryClienteAfterOpen(q); };
    qryCliente.AfterInsert = [this](db::TQuery& q) { qryClienteAfterInsert(q); };
    qryCliente.BeforePost = [this](db::TQuery& q) { qryClienteBeforePost(q); };
    // The action is passed on by reference, so the choice qryClienteUpdateError makes gets back to
    // the dataset.
    qryCliente.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k, db::TUpdateAction& a) {
        qryClienteUpdateError(q, e, k, a);
    };
    // Changes in the customer's data refresh the form through dsClienteDataChange. The Destroyed
    // notice is dropped first, because by then the dataset is going away and its fields must not
    // be read.
    qryCliente.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] { dsClienteDataChange(); });
    });
    // The clicked signal comes from the user's action and not from setChecked, so a box that
    // changes because another record is shown does not run this handler. The same holds for the
    // other check boxes connected below.
    ui::Connect(cbExportarParaModuloPDV, &QCheckBox::clicked, this,
                [this] { habilitaDesabilitaECF(cbExportarParaModuloPDV->isChecked()); });
    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    ui::Connect(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(sbPesquisaCEP); });
    ui::Connect(btnPesquisaCEPCobranca, &QToolButton::clicked, this,
                [this] { btnPesquisaCEPCobrancaClick(btnPesquisaCEPCobranca); });
    // The filter is what lets F3 work in this edit through its pair in pesquisasF3_. Leaving the
    // edit is handled separately by OnExit above.
    dbeCEP->installEventFilter(this);
    // Agents, accounting and preferences are brought up when their page is selected, and again
    // each time it is selected, so the methods called here must bear being repeated. During an
    // insert, entering the address page runs the same code as leaving the postcode edit.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // A new row's billing address starts from its postcode.
        if (PageControl1->currentWidget() == tsEnderecoCobranca && qryCliente.State() == db::dsInsert)
            dbeCEPExit(dbeCEP);
        if (PageControl1->currentWidget() == TbsCliente_Repres) AbreAgentes();
        if (PageControl1->currentWidget() == TbsContabilidade) MostraContabilidade();
        if (PageControl1->currentWidget() == tsPreferencias) MostraPreferencias();
    });
    // The map gets the text on the screen and not the stored field values, so coordinates typed
    // but not yet posted are used.
    ui::Connect(btnMapsPrincipal, &QToolButton::clicked, this, [this] {
        VisualizaMapa(dbeLatitude->text().toStdString(), dbeLongitude->text().toStdString());
    });
    ui::Connect(btnMapsCobranca, &QToolButton::clicked, this, [this] {
        VisualizaMapa(dbeLatitudeCobranca->text().toStdString(), dbeLongitudeCobranca->text().toStdString());
    });
    // Both boxes share one handler, which learns from its argument which was clicked. The pointer
    // c is captured by value because the loop variable is gone by the time the signal arrives.
    for (ui::TDBCheckBox* c : {DBCheckBox7, DBCheckBox8})
        ui::Connect(c, &QCheckBox::clicked, this, [this, c] { DBCheckBox7Click(c); });
    ui::Connect(DBCHK_enviaemail, &QCheckBox::clicked, this,
                [this] { HabilitaLayoutExpedicao(DBCHK_enviaemail->isChecked()); });
    // A pair in pesquisasF3_ has no effect unless its edit also has this filter installed.
    // DBEdit20 and LkpCB_TipoOperTpente are watched for branches of their own in eventFilter and
    // have no pair below.
    for (QWidget* w : std::initializer_list<QWidget*>{DBESITUACAO, dbeRegiaoVenda, DBEdit19, edtRota, dbeJanelaEntrega,
                                                      DBEdit20, LkpCB_TipoOperTpente})
        w->installEventFilter(this);
    // Pairs each edit with the button F3 presses for it. The list is appended, so pairs already
    // registered stay. The pointers are copied as they are now, so a widget created again later
    // would need a new pair.
    pesquisasF3_.insert(pesquisasF3_.end(), {{DBESITUACAO, sbPesquisaSituacao},
                                             {dbeRegiaoVenda, sbPesquisaRegiao},
                                             {DBEdit19, b_Setor},
                                             {edtRota, btnRota},
                                             {dbeJanelaEntrega, b_JanelaEntrega},
                                             {dbeCEP, btnPesquisaCEPCobranca},
                                             {DBEdit2, b_conta_contabil},
                                             {Edt_ContaSintetica, SpB_ContaSintetica}});
    // The filter sees the press before the box does, which is the only moment to stop the change.
    // The clicked handler runs after the box has already switched.
    cbExportarParaModuloPDV->installEventFilter(this);
}

// Returning true swallows the event, and whatever is not swallowed ends in the base class. In the
// first branch isChecked still gives the state before the click, so only attempts to clear the box
// are examined. permiteDesabilitarECF stands last in the condition because it acts as well as
// answers: it must run only for a left press or Space on a checked box.
bool TF_Entidade2_Cliente::eventFilter(QObject* watched, QEvent* event)
{
    // Before the export flag may be switched off: a customer already
    // integrated keeps it, and pending exports are cancelled.
    if (watched == cbExportarParaModuloPDV && cbExportarParaModuloPDV->isChecked() &&
        ((event->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
         (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)) &&
        !permiteDesabilitarECF())
        return true;
    // Turns the key event into a single character code for FiltraTeclaCoordenada, which refuses a
    // key by setting the code to 0. An accepted key goes on to the edit in the usual way.
    if (event->type() == QEvent::KeyPress &&
        (watched == dbeLatitude || watched == dbeLongitude || watched == dbeLatitudeCobranca ||
         watched == dbeLongitudeCobranca)) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool controle = k->modifiers() & Qt::ControlModifier;
        char16_t tecla = 0;
        // The shortcuts and editing keys are given their ASCII control codes: Ctrl+C is 3, Ctrl+V
        // is 22, Ctrl+X is 24, Backspace is 8 and Enter is 13. They are tested before the key's
        // text so that the filter gets the same code whatever text the platform reports for them.
        if (controle && k->key() == Qt::Key_C) tecla = 3;
        else if (controle && k->key() == Qt::Key_V) tecla = 22;
        else if (controle && k->key() == Qt::Key_X) tecla = 24;
        else if (k->key() == Qt::Key_Backspace) tecla = 8;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
        else if (!k->text().isEmpty()) tecla = k->text()[0].unicode();
        // Keys that type nothing (arrows, Delete) are not the filter's.
        if (tecla != 0) {
            // This is the content before the key takes effect, since the edit has not yet received
            // the event. The filter has to judge the new character against what is already there.
            const std::string texto = static_cast<QLineEdit*>(watched)->text().toStdString();
            FiltraTeclaCoordenada(texto, tecla);
            if (tecla == 0) return true;
        }
    }
    // Works like the coordinate filter, but a Ctrl combination leaves the code at 0 and so goes
    // straight to the edit. The handler sees only the key and not the text already typed.
    if (watched == edtDiasPermitidos && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        char16_t tecla = 0;
        if (k->key() == Qt::Key_Backspace) tecla = 8;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
        else if (!k->text().isEmpty() && !(k->modifiers() & Qt::ControlModifier)) tecla = k->text()[0].unicode();
        // Keys that type nothing (arrows, Delete) are not the filter's.
        if (tecla != 0) {
            edtDiasPermitidosKeyPress(tecla);
            if (tecla == 0) return true;
        }
    }
    // Losing the focus merely because the window is deactivated does not count as leaving the
    // field. Nothing is returned here, so the edit still gets the event and finishes its own focus
    // handling.
    if (watched == Edt_ContaSintetica && event->type() == QEvent::FocusOut &&
        !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason()))
        ui::Guard(this, [this] { Edt_ContaSinteticaExit(Edt_ContaSintetica); });
    // The key is swallowed even when the lookup fails, so the grid never handles F3 itself.
    if (event->type() == QEvent::KeyPress && watched == DBGrid15 &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard(this, [&] { DBGrid15KeyDown(Qt::Key_F3); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == DBGrid17 || watched == DBGrid16)) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (watched == DBGrid17 && tecla == Qt::Key_F3) {
            ui::Guard(this, [&] { DBGrid17KeyDown(tecla); });
            return true;
        }
        // Up and Down post the contact being typed before they move.
        if (watched == DBGrid16 && (tecla == Qt::Key_Up || tecla == Qt::Key_Down) &&
            edicao::Editando(qryContatoCliente)) {
            // Stays false when Post throws, since the assignment after it is then skipped. The
            // arrow key is swallowed in that case, which keeps the grid on the contact being
            // typed. After a successful Post the key goes on and the grid moves.
            bool gravou = false;
            ui::Guard(this, [&] {
                qryContatoCliente.Post();
                gravou = true;
            });
            if (!gravou) return true;
        }
    }
    // The operation kind's list drops down as soon as it gets the focus.
    if (watched == LkpCB_TipoOperTpente && event->type() == QEvent::FocusIn &&
        !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason()))
        QMetaObject::invokeMethod(LkpCB_TipoOperTpente, &QComboBox::showPopup, Qt::QueuedConnection);
    // F3 in the registration type runs its lookup whatever its button's state.
    if (watched == DBEdit20 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard(this, [this] { PesquisaCodigo(DBEdit20); });
        return true;
    }
    // The general F3 lookup, reached only by objects the branches above have not already answered.
    // It clicks the button, so the key and the mouse run the same code.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        for (const auto& [edit, botao] : pesquisasF3_) {
            if (watched != edit) continue;
            // A disabled button blocks the lookup, yet the key is still swallowed. The first pair
            // that matches ends the search, so a second pair for the same edit would not be
            // reached.
            if (botao->isEnabled()) botao->click();
            return true;
        }
    }
    // Keys accepted by the filters above and the focus events arrive here too, so the base form
    // can still apply its own handling to them.
    return TF_DetailGrid2::eventFilter(watched, event);
}
