// The edit form's screen: the entity's controls, the kinds' group, the
// contact grids and the toolbar.
#include "registry/U_Entidade2_Detalhe.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/U_SEFAZ.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Medidas.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// --- Components ------------------------------------------------------------------

void TF_Entidade2_Detalhe::CriaComponentes()
{
    B_Novo->setToolTip("Abre uma nona entidade");
    B_Grava->setToolTip("Grava os dados da entidade atual");
    B_Sair->setToolTip("Fecha o formulário de detalhe");
    // Puts a button right before B_Sair. The position of B_Sair is looked up on each call, so the
    // buttons stand in the order of the calls: B_Historico, B_Bloquear, B_Sair. Font and palette
    // are copied from B_Sair to match it. ToolBar1, B_Sair and Cliente are used in this method
    // without being created, so they must exist before it runs, and the layout of ToolBar1 has to
    // be a QHBoxLayout for the cast to hold.
    auto botao = [this](const char* nome, const char* caption, const char* dica) {
        auto* b = Nomeado(new ui::TSpeedButton(QString::fromUtf8(caption), ToolBar1), nome);
        b->setFixedSize(67, 26);
        b->setToolTip(QString::fromUtf8(dica));
        b->setFont(B_Sair->font());
        b->setPalette(B_Sair->palette());
        auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
        barra->insertWidget(barra->indexOf(B_Sair), b);
        return b;
    };
    B_Historico = botao("B_Historico", "&Histórico", "Histórico de alterações");
    B_Bloquear = botao("B_Bloquear", "&Inativar", "Ativar/Inativar Entidade");

    // The data sources come before the controls because each bound control below receives the
    // pointer by value. A control created earlier would be given a pointer that is not set yet.
    dsEntidade = new ui::TDataSource(this, &qryEntidade);
    dsEntidade->setObjectName("dsEntidade");
    Ds_emails = new ui::TDataSource(this, &Q_Email);
    Ds_emails->setObjectName("Ds_emails");
    dsTipoEmail = new ui::TDataSource(this, &Q_TipoEmail);
    dsTipoEmail->setObjectName("dsTipoEmail");
    DTS_Telefones = new ui::TDataSource(this, &Q_Telefones);
    DTS_Telefones->setObjectName("DTS_Telefones");

    // The two notice panels and the pages are stacked in one column. A hidden widget takes no room
    // in a Qt layout, so the pages use the whole height until one of the notices is shown.
    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PnlEntidadeBloqueada = Nomeado(new ui::TPanel(Cliente), "PnlEntidadeBloqueada");
    {
        auto* l = new QHBoxLayout(PnlEntidadeBloqueada);
        auto* t = Rotulo(PnlEntidadeBloqueada, "ENTIDADE INATIVADA");
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        t->setStyleSheet("color: red");
        l->addWidget(t, 0, Qt::AlignCenter);
    }
    PnlEntidadeBloqueada->hide();
    raiz->addWidget(PnlEntidadeBloqueada);
    // Starts hidden like the panel above. Whoever starts the lookup has to show it and hide it
    // again; nothing in this method does.
    PnlSefaz = Nomeado(new ui::TPanel(Cliente), "PnlSefaz");
    (new QHBoxLayout(PnlSefaz))->addWidget(Rotulo(PnlSefaz, "Realizando consulta na SEFAZ, por favor aguarde!"));
    PnlSefaz->hide();
    raiz->addWidget(PnlSefaz);

    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    TabSheet1 = Nomeado(new QWidget(PageControl1), "TabSheet1");
    TabSheet2 = Nomeado(new QWidget(PageControl1), "TabSheet2");
    TabSheet3 = Nomeado(new QWidget(PageControl1), "TabSheet3");
    PageControl1->addTab(TabSheet1, "Dados");
    PageControl1->addTab(TabSheet2, "E&mail");
    PageControl1->addTab(TabSheet3, "&Telefones");

    // --- "Dados" ---
    // Its controls scroll on their page, so the other pages keep the window's height.
    QWidget* d = ui::PaginaRolante(*TabSheet1);
    // Six columns, 0 to 5, are shared by the rows of the page: column 0 holds only the radio
    // group, and labels and fields alternate from column 1. The kinds' group at the end spans all
    // six, so a seventh column would need a wider span there.
    auto* g = new QGridLayout(d);
    g->setContentsMargins(6, 6, 6, 6);
    // The current grid row, moved on by hand after each line of fields. It runs from 0 for the
    // entity code to 16 for the kinds' group, so a new line of fields needs its own increment or
    // it lands on top of the next one.
    int linha = 0;

    dbrgFormaJuridica = Nomeado(new ui::TRadioGroup(d), "dbrgFormaJuridica");
    dbrgFormaJuridica->SetItems({"Pessoa Jurídica", "Pessoa Física", "Exterior"});
    // Spans rows 0 to 2 of column 0, beside the code, document and name lines. It gets no data
    // source here, unlike the edits next to it, so the choice has to be carried to and from the
    // record by other code of the form.
    g->addWidget(dbrgFormaJuridica, linha, 0, 3, 1);
    Label1 = Rotulo(d, "Entidade", "Label1");
    g->addWidget(Label1, linha, 1);
    dbeEntidade = Edit(d, "dbeEntidade", dsEntidade, "CODIGO_ENTIDADE");
    g->addWidget(dbeEntidade, linha, 2);
    DBText1 = Texto(d, "DBText1", dsEntidade, "CADASTRO");
    g->addWidget(Rotulo(d, " Cadastro"), linha, 3);
    g->addWidget(DBText1, linha, 4, 1, 2);
    ++linha;
    Label13 = Rotulo(d, "CPF/CNPJ", "Label13");
    g->addWidget(Label13, linha, 1);
    // When the server refuses an entity without a document, qryEntidadeUpdateError puts the focus
    // back here, provided the field is enabled and visible.
    dbeCPF_CNPJ = Edit(d, "dbeCPF_CNPJ", dsEntidade, "CPF_CNPJ");
    g->addWidget(dbeCPF_CNPJ, linha, 2);
    sbPesquisaCPF_CNPJ = Nomeado(new ui::TSpeedButton("...", d), "sbPesquisaCPF_CNPJ");
    sbPesquisaCPF_CNPJ->setToolTip("Pesquisa CPF/CNPJ existente");
    g->addWidget(sbPesquisaCPF_CNPJ, linha, 3);
    CB_DocumentoTemporario = Caixa(d, "CB_DocumentoTemporario", "Doc. Temporário", dsEntidade, "DOCUMENTO_TEMPORARIO");
    g->addWidget(CB_DocumentoTemporario, linha, 4);
    // The label and the edit share a panel, so hiding or showing the panel acts on both. NUMERO_RG
    // is a field of its own, apart from RG_INSCRICAO, which dbeRG_IE edits further down.
    Panel4 = Nomeado(new ui::TPanel(d), "Panel4");
    {
        auto* l = new QHBoxLayout(Panel4);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Rotulo(Panel4, "RG"));
        DBERG = Edit(Panel4, "DBERG", dsEntidade, "NUMERO_RG");
        l->addWidget(DBERG);
    }
    g->addWidget(Panel4, linha, 5);
    ++linha;
    Label2 = Rotulo(d, "Razão Social", "Label2");
    g->addWidget(Label2, linha, 1);
    dbeRazaoSocial = Edit(d, "dbeRazaoSocial", dsEntidade, "NOME");
    g->addWidget(dbeRazaoSocial, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Nome de Fantasia"), linha, 1);
    dbeNomeFantasia = Edit(d, "dbeNomeFantasia", dsEntidade, "FANTASIA");
    g->addWidget(dbeNomeFantasia, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Endereço/Número"), linha, 1);
    dbeEndereco = Edit(d, "dbeEndereco", dsEntidade, "ENDERECO");
    g->addWidget(dbeEndereco, linha, 2, 1, 3);
    DBENUMERO = Edit(d, "DBENUMERO", dsEntidade, "NUMERO", false);
    g->addWidget(DBENUMERO, linha, 5);
    ++linha;
    LabelComplemento = Rotulo(d, "Complemento", "LabelComplemento");
    g->addWidget(LabelComplemento, linha, 1);
    DBECOMPLEMENTOENDERECO = Edit(d, "DBECOMPLEMENTOENDERECO", dsEntidade, "COMPLEMENTO_ENDERECO");
    g->addWidget(DBECOMPLEMENTOENDERECO, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Bairro"), linha, 1);
    dbeBairro = Edit(d, "dbeBairro", dsEntidade, "BAIRRO");
    g->addWidget(dbeBairro, linha, 2);
    g->addWidget(Rotulo(d, "Cidade"), linha, 3);
    dbeCidade = Edit(d, "dbeCidade", dsEntidade, "CIDADE");
    g->addWidget(dbeCidade, linha, 4, 1, 2);
    ++linha;
    g->addWidget(Rotulo(d, "CEP"), linha, 1);
    {
        // The postcode and its two buttons go into a plain widget so that the three together fill
        // one grid cell and the columns stay aligned with the other lines.
        auto* w = new QWidget(d);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        dbeCEP = Edit(w, "dbeCEP", dsEntidade, "CEP");
        sbPesquisaCEP = Nomeado(new ui::TSpeedButton("...", w), "sbPesquisaCEP");
        sbCadastroCep = Nomeado(new ui::TSpeedButton("+", w), "sbCadastroCep");
        sbCadastroCep->setToolTip("Cadastrar Cep");
        l->addWidget(dbeCEP);
        l->addWidget(sbPesquisaCEP);
        l->addWidget(sbCadastroCep);
        g->addWidget(w, linha, 2);
    }
    g->addWidget(Rotulo(d, "UF"), linha, 3);
    dbeUF = Edit(d, "dbeUF", dsEntidade, "UF");
    g->addWidget(dbeUF, linha, 4);
    ++linha;
    g->addWidget(Rotulo(d, "País"), linha, 1);
    {
        auto* w = new QWidget(d);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        DBEPais = Edit(w, "DBEPais", dsEntidade, "CODIGO_PAIS", false);
        b_pais = Nomeado(new ui::TSpeedButton("...", w), "b_pais");
        DBText2 = Texto(w, "DBText2", dsEntidade, "DESCRICAO_PAIS");
        l->addWidget(DBEPais);
        l->addWidget(b_pais);
        // The stretch gives the spare width of the line to the country's description; the code and
        // the button keep their own size.
        l->addWidget(DBText2, 1);
        g->addWidget(w, linha, 2, 1, 4);
    }
    ++linha;
    g->addWidget(Rotulo(d, "E-Mail"), linha, 1);
    dbeEMail = Edit(d, "dbeEMail", dsEntidade, "E_MAIL", false);
    // E-mail addresses are kept in small letters.
    connect(dbeEMail, &QLineEdit::textEdited, dbeEMail, [e = dbeEMail](const QString& t) {
        // setText moves the cursor to the end, which would make typing in the middle of an address
        // jump, so the position is read before and restored after. setText does not emit
        // textEdited, so the handler does not call itself.
        const int cursor = e->cursorPosition();
        e->setText(t.toLower());
        e->setCursorPosition(cursor);
    });
    g->addWidget(dbeEMail, linha, 2, 1, 2);
    g->addWidget(Rotulo(d, "Caixa Postal"), linha, 4);
    dbeCaixaPostal = Edit(d, "dbeCaixaPostal", dsEntidade, "CAIXA_POSTAL");
    g->addWidget(dbeCaixaPostal, linha, 5);
    ++linha;
    LabelTelefone = Rotulo(d, "Telefone", "LabelTelefone");
    g->addWidget(LabelTelefone, linha, 1);
    dbeTelefone = Edit(d, "dbeTelefone", dsEntidade, "FONE", false);
    g->addWidget(dbeTelefone, linha, 2);
    LabelFAX = Rotulo(d, "FAX", "LabelFAX");
    g->addWidget(LabelFAX, linha, 3);
    dbeFAX = Edit(d, "dbeFAX", dsEntidade, "FAX", false);
    g->addWidget(dbeFAX, linha, 4);
    LabelCelular = Rotulo(d, "Celular", "LabelCelular");
    // The mobile number goes one row below, under the fax, while linha still points at the phone's
    // row. The step of 2 afterwards passes both: phone and fax are on row 10, the mobile on row
    // 11, and the state registration starts on row 12.
    g->addWidget(LabelCelular, linha + 1, 3);
    DBEdit1 = Edit(d, "DBEdit1", dsEntidade, "CELULAR", false);
    g->addWidget(DBEdit1, linha + 1, 4);
    linha += 2;
    // bbEditTipoEntidadeClick builds its warning from the text of this label, so whatever the
    // caption says at that moment appears before "não informado!".
    Label14 = Rotulo(d, "Inscrição Estadual", "Label14");
    g->addWidget(Label14, linha, 1);
    dbeRG_IE = Edit(d, "dbeRG_IE", dsEntidade, "RG_INSCRICAO");
    g->addWidget(dbeRG_IE, linha, 2);
    Label23 = Rotulo(d, "Inscr. Municipal", "Label23");
    g->addWidget(Label23, linha, 3);
    DBIE_MUNI = Edit(d, "DBIE_MUNI", dsEntidade, "INSCRICAO_MUNICIPAL");
    g->addWidget(DBIE_MUNI, linha, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Observação"), linha, 1);
    dbeObservacoes = Edit(d, "dbeObservacoes", dsEntidade, "OBSERVACAO");
    g->addWidget(dbeObservacoes, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Contato"), linha, 1);
    DBContato = Nomeado(new ui::TDBMemo(d), "DBContato");
    DBContato->SetDataSource(dsEntidade);
    DBContato->SetDataField("CONTATO");
    DBContato->setFixedHeight(44);
    // The contact holds at most 150 characters.
    connect(DBContato, &QPlainTextEdit::textChanged, DBContato, [m = DBContato] {
        // setPlainText emits textChanged again, so a cut runs this handler a second time. A paste
        // of 200 characters is cut to 150, and the second pass finds 150, which is not above the
        // limit, and stops there.
        const QString t = m->toPlainText();
        if (t.size() > 150) m->setPlainText(t.left(150));
    });
    g->addWidget(DBContato, linha, 2, 1, 2);
    g->addWidget(Rotulo(d, "Código Integração"), linha, 4);
    DBCodigoIntegracao = Edit(d, "DBCodigoIntegracao", dsEntidade, "CODIGO_ANTIGO", false);
    g->addWidget(DBCodigoIntegracao, linha, 5);
    ++linha;

    PnlDadosAddJ = Nomeado(new ui::TPanel(d), "PnlDadosAddJ");
    {
        auto* l = new QHBoxLayout(PnlDadosAddJ);
        l->setContentsMargins(0, 0, 0, 0);
        CkSimplesNacional = Caixa(PnlDadosAddJ, "CkSimplesNacional", "Optante Simples Nacional", dsEntidade,
                                  "SIMPLES_NACIONAL");
        SpeedButton1 = Nomeado(new ui::TSpeedButton("SEFAZ", PnlDadosAddJ), "SpeedButton1");
        SpeedButton1->setToolTip("Obter dados na SEFAZ e atualizar");
        l->addWidget(CkSimplesNacional);
        l->addWidget(SpeedButton1);
    }
    g->addWidget(PnlDadosAddJ, linha, 1, 1, 2);
    // Takes the same cell as PnlDadosAddJ: row 15, columns 1 and 2. Qt lays both out one over the
    // other, so code that shows one of them has to hide the other.
    PnlDadosAddF = Nomeado(new ui::TPanel(d), "PnlDadosAddF");
    {
        auto* l = new QHBoxLayout(PnlDadosAddF);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Rotulo(PnlDadosAddF, "Data Nascimento"));
        DBDateEdit1 = Nomeado(new ui::TcxDBDateEdit(PnlDadosAddF), "DBDateEdit1");
        DBDateEdit1->setDisplayFormat("dd/MM/yyyy");
        DBDateEdit1->SetDataSource(dsEntidade);
        DBDateEdit1->SetDataField("DATA_NASCIMENTO");
        l->addWidget(DBDateEdit1);
    }
    g->addWidget(PnlDadosAddF, linha, 1, 1, 2);
    CB_NaoContribuenteICMS =
        Caixa(d, "CB_NaoContribuenteICMS", "Não contribuinte de ICMS", dsEntidade, "NAO_CONTRIBUINTE_ICMS");
    g->addWidget(CB_NaoContribuenteICMS, linha, 3);
    chkParteRelacional = Caixa(d, "chkParteRelacional", "Parte Relacionada", dsEntidade, "PARTE_RELACIONADA");
    g->addWidget(chkParteRelacional, linha, 4);
    // The box has a panel of its own, which RemoveTipo hides when the tePecuarista role is
    // removed.
    pnlRegimeEspecial = Nomeado(new ui::TPanel(d), "pnlRegimeEspecial");
    {
        auto* l = new QHBoxLayout(pnlRegimeEspecial);
        l->setContentsMargins(0, 0, 0, 0);
        chkRegimeEspecial =
            Caixa(pnlRegimeEspecial, "chkRegimeEspecial", "Regime Especial", dsEntidade, "REGIME_ESPECIAL");
        l->addWidget(chkRegimeEspecial);
    }
    g->addWidget(pnlRegimeEspecial, linha, 5);
    // Bound to its field but hidden and never added to the grid. If it is ever to be shown it
    // needs a cell first, as without one no layout places it.
    dbeCNAE = Edit(d, "dbeCNAE", dsEntidade, "CODIGO_CNAE");
    dbeCNAE->hide();
    // The short fields are wide enough for their longest values.
    const std::pair<QLineEdit*, const char*> larguras[] = {
        {dbeEntidade, "0000000000"},      {dbeCPF_CNPJ, "00.000.000/0000-00"}, {DBERG, "00.000.000-00"},
        {DBENUMERO, "0000000000"},        {dbeCEP, "00000-000"},               {dbeUF, "WW"},
        {DBEPais, "00000"},               {dbeCaixaPostal, "000000"},          {dbeTelefone, "(00) 00000-0000"},
        {dbeFAX, "(00) 00000-0000"},      {DBEdit1, "(00) 00000-0000"},        {dbeRG_IE, "000.000.000.000"},
        {DBIE_MUNI, "000.000.000.000"},
    };
    // Each sample is the widest text its field should show, not a default value. The document
    // field is measured by a CNPJ with its marks, 18 characters, because the 14 of a CPF then fit
    // as well. Fields missing from the table, such as the name and the street, are left to the
    // width of their columns.
    for (const auto& [edit, amostra] : larguras) ui::LarguraParaTexto(*edit, QString::fromUtf8(amostra));
    ++linha;

    gbTiposEntidade = Nomeado(new QGroupBox("Tipos da Entidade", d), "gbTiposEntidade");
    {
        auto* l = new QGridLayout(gbTiposEntidade);
        // A button group is exclusive by default, so at most one kind is chosen at a time, however
        // many boxes are ticked.
        grupoTipos = new QButtonGroup(gbTiposEntidade);
        // The arrays hold the addresses of the members, since the loop below creates the controls
        // and stores them through these pointers. Entry i must be the member for TTipoEntidade(i),
        // because DescricaoTipo supplies name and caption by the same number. A new kind needs an
        // entry in both arrays at its enumerator's position; with kTiposEntidade raised alone, the
        // loop would read past their end.
        QCheckBox** caixas[] = {&cbAssessorPecuario, &cbCliente,       &cbFornecedor,
                                &cbFuncionario,      &cbPecuarista,    &cbRepresentante,
                                &cbTransportadora,   &cbCooperado,     &cbTerceiro};
        QRadioButton** radios[] = {&rbAssessorPecuario, &rbCliente,       &rbFornecedor,
                                   &rbFuncionario,      &rbPecuarista,    &rbRepresentante,
                                   &rbTransportadora,   &rbCooperado,     &rbTerceiro};
        for (int i = 0; i < kTiposEntidade; ++i) {
            const TDescricaoTipo& t = DescricaoTipo(TTipoEntidade(i));
            *caixas[i] = Nomeado(new QCheckBox(gbTiposEntidade), t.caixa);
            (*caixas[i])->setEnabled(false);
            *radios[i] = Nomeado(new QRadioButton(QString::fromUtf8(t.caption), gbTiposEntidade), t.radio);
            // The button's id in the group is the number of its kind, so the group's checked id
            // converts straight to TTipoEntidade, and -1 means that none is chosen. The box beside
            // it stays disabled: it only shows a role held, and MarcaTiposEntidade sets it.
            grupoTipos->addButton(*radios[i], i);
            // Five kinds per column pair, box on the left and radio button on the right. Kind 4
            // goes to row 4, columns 0 and 1; kind 5 starts again at row 0, columns 2 and 3. Ten
            // kinds fit this way; an eleventh would fall on column 4, where the buttons are.
            l->addWidget(*caixas[i], i % 5, (i / 5) * 2);
            l->addWidget(*radios[i], i % 5, (i / 5) * 2 + 1);
        }
        bbEditTipoEntidade = Nomeado(new QPushButton("&Detalhe", gbTiposEntidade), "bbEditTipoEntidade");
        bbDelTipoEntidade = Nomeado(new QPushButton("&Excluir", gbTiposEntidade), "bbDelTipoEntidade");
        l->addWidget(bbEditTipoEntidade, 0, 4);
        l->addWidget(bbDelTipoEntidade, 1, 4);
        // The spare width goes after the buttons: each box stays by its label.
        l->setColumnStretch(5, 1);
    }
    g->addWidget(gbTiposEntidade, linha, 0, 1, 6);

    // --- "E-mail" ---
    {
        auto* l = new QVBoxLayout(TabSheet2);
        cxGrid1 = Nomeado(new ui::TcxGrid(TabSheet2), "cxGrid1");
        cxGrid1->View()->SetDataSource(Ds_emails);
        cxGrid1->View()->AddColumn("TIPO_MAIL", "Tipo", 120);
        cxGrid1->View()->AddColumn("EMAIL", "E-Mail", 400);
        // The kind's column shows its description, as the kind's list does.
        cxGrid1->View()->setItemDelegate(new TEstiloLinhas(cxGrid1->View(), [this](int, QStyleOptionViewItem& o) {
            // The field is looked up at each call because the query may be closed or reopened
            // while the grid exists. The grid column is compared with the field's position in the
            // query, not with the order of the AddColumn calls above.
            db::TField* tipo = Q_Email.Active() ? Q_Email.FindField("TIPO_MAIL") : nullptr;
            if (!tipo || o.index.column() != tipo->Index() || !Q_TipoEmail.Active()) return;
            const int codigo = Q_TipoEmail.FieldByName("CODIGO").Index();
            const int descricao = Q_TipoEmail.FieldByName("DESCRICAO").Index();
            // Looks for the row whose code, as text, equals the cell's text and puts the
            // description in its place. Only the text to be painted changes; the field keeps the
            // code. A code without a row in Q_TipoEmail stays visible as it is.
            for (int r = 0; r < Q_TipoEmail.RecordCount(); ++r)
                if (QString::fromStdString(Q_TipoEmail.RecordValue(r, codigo).AsString()) == o.text) {
                    o.text = QString::fromStdString(Q_TipoEmail.RecordValue(r, descricao).AsString());
                    return;
                }
        }));
        l->addWidget(cxGrid1);
        auto* linhaEmail = new QHBoxLayout();
        cbTipoMail = Nomeado(new ui::TDBLookupComboBox(TabSheet2), "cbTipoMail");
        // The combo, the edit and the grid share Ds_emails, so the line below the grid edits the
        // grid's current row. The combo stores CODIGO in TIPO_MAIL and lists DESCRICAO.
        cbTipoMail->SetDataSource(Ds_emails);
        cbTipoMail->SetDataField("TIPO_MAIL");
        cbTipoMail->SetListSource(dsTipoEmail, "CODIGO", "DESCRICAO");
        dbeEmailLista = Edit(TabSheet2, "dbeEmailLista", Ds_emails, "EMAIL", false);
        SpeedButton24 = Nomeado(new ui::TSpeedButton("&Adiciona", TabSheet2), "SpeedButton24");
        SpeedButton25 = Nomeado(new ui::TSpeedButton("E&xclui", TabSheet2), "SpeedButton25");
        linhaEmail->addWidget(Rotulo(TabSheet2, "Tipo"));
        linhaEmail->addWidget(cbTipoMail);
        linhaEmail->addWidget(Rotulo(TabSheet2, "E-Mail"));
        linhaEmail->addWidget(dbeEmailLista, 1);
        linhaEmail->addWidget(SpeedButton24);
        linhaEmail->addWidget(SpeedButton25);
        // The line was created without a parent; addLayout makes the page's layout its owner.
        l->addLayout(linhaEmail);
    }

    // --- "Telefones" ---
    {
        auto* l = new QVBoxLayout(TabSheet3);
        cc = Nomeado(new ui::TcxGrid(TabSheet3), "cc");
        cc->View()->setObjectName("ccDBTableView1");
        cc->View()->SetDataSource(DTS_Telefones);
        cc->View()->AddColumn("DESCRICAO_TIPO", "Tipo", 110);
        cc->View()->AddColumn("DDI", "DDI", 50);
        cc->View()->AddColumn("DDD", "DDD", 50);
        cc->View()->AddColumn("NUMERO_TELEFONE", "Número", 140);
        ui::SetPopupMenu(cc->View(), PopupMenu2);
        // The grid's new-row line: a click starts a phone as "Adiciona" does.
        auto* novaLinha = Nomeado(new ui::TSpeedButton("Clique aqui para incluir um novo registro", TabSheet3),
                                  "ccNovaLinha");
        // Takes the full width of the page but only its own height, so the spare height goes to
        // the grid below it.
        novaLinha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        l->addWidget(novaLinha);
        l->addWidget(cc);
        auto* linhaFone = new QHBoxLayout();
        cbTipoTelefone = Nomeado(new ui::TDBComboBox(TabSheet3, ui::TDBComboBox::csDropDownList), "cbTipoTelefone");
        // Unlike the e-mail kinds, which are codes looked up in a query, these texts are
        // themselves the values exchanged with DESCRICAO_TIPO. Rewording an item means that rows
        // holding the old text no longer match any entry of the list.
        cbTipoTelefone->SetItems({"Principal", "Comercial", "Residencial", "Celular", "Outros", "Recado", "Fax"});
        cbTipoTelefone->SetDataSource(DTS_Telefones);
        cbTipoTelefone->SetDataField("DESCRICAO_TIPO");
        dbeDDI = Edit(TabSheet3, "dbeDDI", DTS_Telefones, "DDI", false);
        dbeDDD = Edit(TabSheet3, "dbeDDD", DTS_Telefones, "DDD", false);
        dbeNumeroTelefone = Edit(TabSheet3, "dbeNumeroTelefone", DTS_Telefones, "NUMERO_TELEFONE", false);
        B_Adiciona = Nomeado(new ui::TSpeedButton("&Adiciona", TabSheet3), "B_Adiciona");
        B_Exclui = Nomeado(new ui::TSpeedButton("E&xclui", TabSheet3), "B_Exclui");
        linhaFone->addWidget(cbTipoTelefone);
        linhaFone->addWidget(Rotulo(TabSheet3, "DDI"));
        linhaFone->addWidget(dbeDDI);
        linhaFone->addWidget(Rotulo(TabSheet3, "DDD"));
        linhaFone->addWidget(dbeDDD);
        linhaFone->addWidget(Rotulo(TabSheet3, "Número"));
        linhaFone->addWidget(dbeNumeroTelefone, 1);
        linhaFone->addWidget(B_Adiciona);
        linhaFone->addWidget(B_Exclui);
        l->addLayout(linhaFone);
    }

    resize(745, 640);
    // Set at the end because the pointer is copied: dbeCPF_CNPJ must already exist. The document
    // is named here although the entity code comes before it on the page.
    FirstTabField = dbeCPF_CNPJ;
}
