// "Crédito" of the customer form: the credit requests with their dialog and
// the crop-based simulator, and the credit documents with theirs.
#include "registry/U_Entidade2_Cliente_Credito.h"

#include <QFocusEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Solicita_Alteracao_Limite_Credito.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";

bool SaidaDe(QObject* watched, QEvent* event, QObject* edit)
{
    return watched == edit && event->type() == QEvent::FocusOut &&
           !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason());
}

bool F3(QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3;
}

} // namespace

// --- The request dialog ----------------------------------------------------------------------

TF_Entidade2_Cliente_Solicitacao_Credito::TF_Entidade2_Cliente_Solicitacao_Credito(TF_Entidade2_Cliente& cliente)
    : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Solicitacao_Credito");
    setWindowTitle("Solicitação de Crédito");
    ui::TDataSource* ds = cliente.DS_Limite;
    auto* form = new QFormLayout(Cliente);
    DBText1 = Texto(Cliente, "DBText1", ds, "DATA");
    DBText2 = Texto(Cliente, "DBText2", ds, "USUARIO");
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "VALOR_SOLICITADO", false);
    DBMemo1 = Nomeado(new ui::TDBMemo(Cliente), "DBMemo1");
    DBMemo1->SetDataSource(ds);
    DBMemo1->SetDataField("OBSERVACAO");
    DBEdit2 = Edit(Cliente, "DBEdit2", ds, "CODIGO_SITUACAO");
    sbPesquisaSituacao = Botao(Cliente, "sbPesquisaSituacao");
    Label6 = Rotulo(Cliente, "", "Label6");
    b_simulador = Botao(Cliente, "b_simulador", "Simulador");
    form->addRow("Data Solicitação", DBText1);
    form->addRow("Usuário", DBText2);
    auto* valor = new QHBoxLayout;
    valor->addWidget(DBEdit1);
    valor->addWidget(b_simulador);
    form->addRow("Valor", valor);
    auto* situacao = new QHBoxLayout;
    situacao->addWidget(DBEdit2);
    situacao->addWidget(sbPesquisaSituacao);
    situacao->addWidget(Label6, 1);
    form->addRow("St Solicitada", situacao);
    form->addRow("Observação", DBMemo1);
    FirstTabField = DBMemo1;
    DBEdit2->OnExit = [this](QObject* s) { DBEdit2Exit(s); };
    DBEdit2->installEventFilter(this);
    ui::Connect(sbPesquisaSituacao, &QToolButton::clicked, this, [this] { sbPesquisaSituacaoClick(sbPesquisaSituacao); });
    ui::Connect(b_simulador, &QToolButton::clicked, this, [this] { b_simuladorClick(b_simulador); });
    resize(480, 300);
}

TF_Entidade2_Cliente_Solicitacao_Credito::~TF_Entidade2_Cliente_Solicitacao_Credito()
{
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBText1), static_cast<ui::TDBControl*>(DBText2),
                              static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(DBMemo1),
                              static_cast<ui::TDBControl*>(DBEdit2)})
        c->SetDataSource(nullptr);
}

bool TF_Entidade2_Cliente_Solicitacao_Credito::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit2 && F3(event)) {
        if (sbPesquisaSituacao->isEnabled()) sbPesquisaSituacao->click();
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::FormShow(QObject* Sender)
{
    FirstTabField = DBMemo1;
    TF_DetailGrid2::FormShow(Sender);
    // An existing request changes only in its observation.
    const bool nova = cliente_.Q_Limite.State() == db::dsInsert;
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(DBEdit2),
                       static_cast<QWidget*>(sbPesquisaSituacao)})
        w->setEnabled(nova);
    if (nova) DBEdit2->setFocus();
    Label6->clear();
    b_simulador->setVisible(RamoAtividadeEmpresa(EmpresaAtual().AsFloat()) == "AGRI");
}

void TF_Entidade2_Cliente_Solicitacao_Credito::DBEdit2Exit(QObject*)
{
    Label6->clear();
    const std::string codigo = rtl::Trim(DBEdit2->text().toStdString());
    if (codigo.empty()) return;
    Label6->setText(QString::fromStdString(
        BuscaCampo("ZEPRA_FIN.SITUACAO_CLIENTE", "DESCRICAO", "CODIGO_SITUACAO", "", rtl::Variant(codigo)).AsString()));
}

void TF_Entidade2_Cliente_Solicitacao_Credito::sbPesquisaSituacaoClick(QObject*)
{
    if (!sbPesquisaSituacao->isEnabled()) return;
    const rtl::Variant codigo = F_PesquisaGlobal2->Open(
        "SELECT /*PRG#4370*/ CODIGO_SITUACAO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.SITUACAO_CLIENTE", 1, 2,
        1, pgWordSearch);
    if (codigo.IsNull()) return;
    db::TQuery& q = cliente_.Q_Limite;
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) q.Edit();
    q.FieldByName("CODIGO_SITUACAO").AsVariant(codigo);
    DBEdit2Exit(DBEdit2);
}

void TF_Entidade2_Cliente_Solicitacao_Credito::b_simuladorClick(QObject*)
{
    if (auto* controle = dynamic_cast<ui::TDBControl*>(ActiveControl())) controle->UpdateRecord();
    db::TQuery& q = cliente_.Q_Limite;
    const auto devolve = [&] {
        return (q.State() == db::dsInsert || q.State() == db::dsEdit) && DBEdit1->isEnabled();
    };
    std::unique_ptr<TF_Simulador_Credito> simulador(ui::CreateForm<TF_Simulador_Credito>(this));
    simulador->valor = q.FieldByName("VALOR_SOLICITADO").AsFloat();
    simulador->B_OK->setEnabled(devolve());
    ui::ShowModal(*simulador);
    if (devolve()) q.FieldByName("VALOR_SOLICITADO").AsFloat(simulador->valor);
}

// --- The simulator -----------------------------------------------------------------------------

TF_Simulador_Credito::TF_Simulador_Credito(QWidget* owner) : TFilter(owner)
{
    setObjectName("F_Simulador_Credito");
    setWindowTitle("Simulador de Crédito");
    auto* g = new QGridLayout(Cliente);
    edValor = Nomeado(new ui::TEdit(Cliente), "edValor");
    edCultura = Nomeado(new ui::TEdit(Cliente), "edCultura");
    SpeedButton1 = Botao(Cliente, "SpeedButton1");
    lbCultura = Rotulo(Cliente, "", "lbCultura");
    edDataBase = Nomeado(new QDateEdit(Cliente), "edDataBase");
    edDataBase->setDisplayFormat("dd/MM/yyyy");
    edQuantidade = Nomeado(new ui::TEdit(Cliente), "edQuantidade");
    lbUnidade = Rotulo(Cliente, "", "lbUnidade");
    edQuantidadeHA = Nomeado(new ui::TEdit(Cliente), "edQuantidadeHA");
    edQuantidadeKG = Nomeado(new ui::TEdit(Cliente), "edQuantidadeKG");
    for (ui::TEdit* e : {edQuantidadeHA, edQuantidadeKG}) e->setReadOnly(true);
    g->addWidget(Rotulo(Cliente, "Valor Solicitado"), 0, 0);
    g->addWidget(edValor, 0, 1);
    g->addWidget(Rotulo(Cliente, "Tipo Garantia"), 1, 0);
    g->addWidget(edCultura, 1, 1);
    g->addWidget(SpeedButton1, 1, 2);
    g->addWidget(lbCultura, 1, 3);
    g->addWidget(Rotulo(Cliente, "Data Base"), 2, 0);
    g->addWidget(edDataBase, 2, 1);
    g->addWidget(edQuantidade, 3, 1);
    g->addWidget(lbUnidade, 3, 2);
    g->addWidget(edQuantidadeHA, 4, 1);
    g->addWidget(Rotulo(Cliente, "HA"), 4, 2);
    g->addWidget(edQuantidadeKG, 5, 1);
    g->addWidget(Rotulo(Cliente, "KG"), 5, 2);
    for (QWidget* w : {static_cast<QWidget*>(edCultura), static_cast<QWidget*>(edDataBase),
                       static_cast<QWidget*>(edQuantidade)})
        w->installEventFilter(this);
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
    resize(460, 260);
}

bool TF_Simulador_Credito::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edCultura && F3(event)) {
        if (SpeedButton1->isEnabled()) SpeedButton1->click();
        return true;
    }
    if (SaidaDe(watched, event, edCultura)) ui::Guard(this, [this] { edCulturaExit(edCultura); });
    if (SaidaDe(watched, event, edDataBase)) ui::Guard(this, [this] { CalculaQuantidade(); });
    if (SaidaDe(watched, event, edQuantidade)) ui::Guard(this, [this] { CalculaConversao(); });
    return TFilter::eventFilter(watched, event);
}

void TF_Simulador_Credito::FormShow(QObject*)
{
    edValor->setText(QString::fromStdString(rtl::FormatFloat(",0.00", valor)));
    const QDate hoje = QDate::fromString(
        QString::fromStdString(rtl::FormatDateTime("yyyy-mm-dd", DataHoraServidor())), "yyyy-MM-dd");
    edDataBase->setDate(hoje);
}

void TF_Simulador_Credito::B_OKClick(QObject* Sender)
{
    valor = TextoParaNumero(edValor->text().toStdString(), 0);
    SetModalResult(ui::mrOk);
    TFilter::B_OKClick(Sender);
}

void TF_Simulador_Credito::edCulturaExit(QObject*)
{
    lbCultura->setText(QString::fromStdString(
        BuscaCampo("ZEPRA_AGR.CULTURA", "descricao", "codigo_cultura", "",
                   rtl::Variant(edCultura->text().trimmed().toStdString()))
            .AsString()));
    CalculaQuantidade();
}

void TF_Simulador_Credito::SpeedButton1Click(QObject*)
{
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ codigo_cultura \"Código\", descricao \"Descrição\" FROM ZEPRA_AGR.CULTURA", 1, 2, 1,
        pgWordSearch, "");
    if (codigo.IsNull()) return;
    edCultura->setText(QString::fromStdString(codigo.AsString()));
    edCulturaExit(edCultura);
}

void TF_Simulador_Credito::CalculaQuantidade()
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ PKG_CPR.CONVERTE_VALOR_UNIDADE(C.ID_CULTURA, :valor, :data_base) quantidade,");
    q.SQL.Add("       C.CODIGO_UNIDADE_MEDIDA");
    q.SQL.Add("  FROM ZEPRA_AGR.CULTURA C WHERE C.CODIGO_CULTURA = :codigo_cultura");
    q.ParamByName("valor").AsFloat(TextoParaNumero(edValor->text().toStdString(), 0));
    const QDate base = edDataBase->date();
    q.ParamByName("data_base").AsDateTime(rtl::EncodeDate(base.year(), base.month(), base.day()));
    q.ParamByName("codigo_cultura").AsFloat(TextoParaNumero(edCultura->text().toStdString(), 0));
    q.Open();
    const double quantidade = q.IsEmpty() ? 0 : q.FieldByName("quantidade").AsFloat();
    edQuantidade->setText(QString::number(std::llround(quantidade)));
    lbUnidade->setText(q.IsEmpty() ? QString() : QString::fromStdString(q.FieldByName("CODIGO_UNIDADE_MEDIDA").AsString()));
    CalculaConversao();
}

void TF_Simulador_Credito::CalculaConversao()
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ ROUND(CASE WHEN C.MEDIA_PRODUTIVIDADE_HA = 0 THEN 0");
    q.SQL.Add("                          ELSE :quantidade / C.MEDIA_PRODUTIVIDADE_HA END) Quantidade_HA,");
    q.SQL.Add("       :quantidade * C.FATOR_CONVERSAO_KG Quantidade_KG");
    q.SQL.Add("  FROM ZEPRA_AGR.CULTURA C WHERE C.CODIGO_CULTURA = :codigo_cultura");
    q.ParamByName("quantidade").AsFloat(TextoParaNumero(edQuantidade->text().toStdString(), 0));
    q.ParamByName("codigo_cultura").AsFloat(TextoParaNumero(edCultura->text().toStdString(), 0));
    q.Open();
    const double ha = q.IsEmpty() ? 0 : q.FieldByName("Quantidade_HA").AsFloat();
    const double kg = q.IsEmpty() ? 0 : q.FieldByName("Quantidade_KG").AsFloat();
    edQuantidadeHA->setText(QString::number(std::llround(ha)));
    edQuantidadeKG->setText(QString::fromStdString(rtl::FormatFloat("#,0.000;-#,0.000;#,0.000", kg)));
}

// --- The document dialog -----------------------------------------------------------------------

TF_Entidade2_Cliente_Documento_Credito::TF_Entidade2_Cliente_Documento_Credito(TF_Entidade2_Cliente& cliente)
    : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Documento_Credito");
    setWindowTitle("Cliente - Documento Crédito");
    ui::TDataSource* ds = cliente.DS_Documentacao;
    auto* l = new QHBoxLayout(Cliente);
    l->addWidget(Rotulo(Cliente, "Documento"));
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "ID_TIPO_CADASTRO_DOCUMENTO");
    l->addWidget(DBEdit1);
    b_documento = Botao(Cliente, "b_documento");
    l->addWidget(b_documento);
    DBText1 = Texto(Cliente, "DBText1", ds, "DESCRICAO");
    l->addWidget(DBText1, 1);
    FirstTabField = DBEdit1;
    B_Novo->hide();
    B_Novo->setEnabled(false);
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    DBEdit1->installEventFilter(this);
    ui::Connect(b_documento, &QToolButton::clicked, this, [this] { b_documentoClick(b_documento); });
    resize(480, 120);
}

TF_Entidade2_Cliente_Documento_Credito::~TF_Entidade2_Cliente_Documento_Credito()
{
    for (ui::TDBControl* c : {static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(DBText1)})
        c->SetDataSource(nullptr);
}

bool TF_Entidade2_Cliente_Documento_Credito::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == DBEdit1 && F3(event)) {
        if (b_documento->isEnabled()) b_documento->click();
        return true;
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Cliente_Documento_Credito::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
}

void TF_Entidade2_Cliente_Documento_Credito::DBEdit1Exit(QObject*)
{
    db::TQuery& q = cliente_.Q_Documentacao;
    db::TQuery t(kAlias);
    t.SQL.Add("SELECT /*PRG#4370*/ DESCRICAO FROM ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO");
    t.SQL.Add(" WHERE ID_TIPO_CADASTRO_DOCUMENTO = :ID_TIPO_CADASTRO_DOCUMENTO AND ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO");
    t.ParamByName("ID_TIPO_CADASTRO_DOCUMENTO").AsFloat(TextoParaNumero(DBEdit1->text().toStdString(), -1));
    t.ParamByName("ID_TIPO_CADASTRO").AsFloat(cliente_.qryCliente.FieldByName("ID_TIPO_CADASTRO").AsFloat());
    t.Open();
    if (t.IsEmpty()) {
        ui::ShowMessage("Este documento não pertence ao tipo de cadastro informado no cliente !");
        DBEdit1->setFocus();
        rtl::Abort();
    }
    if (q.State() == db::dsEdit || q.State() == db::dsInsert)
        q.FieldByName("DESCRICAO").AsString(t.FieldByName("DESCRICAO").AsString());
}

void TF_Entidade2_Cliente_Documento_Credito::b_documentoClick(QObject*)
{
    db::TQuery& q = cliente_.Q_Documentacao;
    Pesquisa(cliente_.DS_Documentacao, DBEdit1,
             "SELECT /*PRG#4370*/ T.DESCRICAO \"Descrição\", T.ID_TIPO_CADASTRO_DOCUMENTO \"Código\""
             "  FROM ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO T"
             " WHERE T.ID_TIPO_CADASTRO = :ID_TIPO_CADASTRO"
             "   AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_DOCUMENTOS D WHERE D.CODIGO_CLIENTE = :CLIENTE"
             "                      AND D.ID_TIPO_CADASTRO_DOCUMENTO = T.ID_TIPO_CADASTRO_DOCUMENTO)"
             "   AND UPPER(T.DESCRICAO) LIKE :wordsearch"
             " ORDER BY T.ID_TIPO_CADASTRO_DOCUMENTO",
             2, "", [this] { DBEdit1Exit(DBEdit1); }, true, [&](db::TQuery& p) {
                 p.ParamByName("ID_TIPO_CADASTRO").AsFloat(cliente_.qryCliente.FieldByName("ID_TIPO_CADASTRO").AsFloat());
                 p.ParamByName("CLIENTE").AsFloat(q.FieldByName("CODIGO_CLIENTE").AsFloat());
             });
}

void TF_Entidade2_Cliente_Documento_Credito::B_GravaClick(QObject* Sender)
{
    db::TQuery& q = cliente_.Q_Documentacao;
    if (q.State() == db::dsInsert) {
        const rtl::Variant prazo = BuscaCampo("ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO", "PRAZO_ENTREGA",
                                              "ID_TIPO_CADASTRO_DOCUMENTO", "",
                                              q.FieldByName("ID_TIPO_CADASTRO_DOCUMENTO").AsVariant());
        if (prazo.IsNull()) q.FieldByName("DATA_VENCIMENTO").Clear();
        else q.FieldByName("DATA_VENCIMENTO").AsDateTime(DataHoraServidor() + prazo.AsFloat());
    }
    TF_DetailGrid2::B_GravaClick(Sender);
}

// --- The customer form's tab ---------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaCredito()
{
    Linhas(Q_Limite.SQL,
           {"SELECT /*PRG#4370*/ L.*,",
            "       (CASE L.SITUACAO WHEN 'P' THEN 'Pendente' WHEN 'E' THEN 'Em avaliação' WHEN 'A' THEN 'Aprovada'",
            "                        WHEN 'C' THEN 'Recusada' END)::varchar(20) DESC_SITUACAO,",
            "       S.CODIGO_SITUACAO, S.DESCRICAO",
            "  FROM ZEPRA_FIN.LIMITE_SOLICITACAO L",
            "  LEFT JOIN ZEPRA_FIN.SITUACAO_CLIENTE S ON S.SEQUENCIAL_SITUACAO_CLIENTE = L.SEQUENCIAL_SITUACAO_CLIENTE",
            " WHERE L.CODIGO_CLIENTE = :CLIENTE", " ORDER BY L.ID_LIMITE_SOLICITACAO DESC"});
    Q_Limite.CachedUpdates = true;
    const char* const limite[] = {"ID_LIMITE_SOLICITACAO", "DATA", "USUARIO", "VALOR_SOLICITADO", "SITUACAO",
                                  "DATA_SITUACAO", "VALOR_ANTERIOR", "MOTIVO", "CODIGO_CLIENTE", "OBSERVACAO",
                                  "SEQUENCIAL_SITUACAO_CLIENTE"};
    EscritaPorChave(Upd_Limite, "/*PRG#4370*/", "ZEPRA_FIN.LIMITE_SOLICITACAO", limite);
    Q_Limite.SetUpdateObject(&Upd_Limite);
    Q_Limite.AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"VALOR_SOLICITADO", "VALOR_APROVADO"}) q.FieldByName(c).DisplayFormat = "###,###,##0.00";
    };
    Q_Limite.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_LIMITE_SOLICITACAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_LIMITE_SOLICITACAO"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        const rtl::TDateTime agora = DataHoraServidor();
        q.FieldByName("DATA").AsDateTime(agora);
        q.FieldByName("DATA_SITUACAO").AsDateTime(agora);
        q.FieldByName("USUARIO").AsString(UsuarioAtual());
        q.FieldByName("SITUACAO").AsString("P");
    };
    Q_Limite.BeforePost = [this](db::TQuery& q) { Q_LimiteBeforePost(q); };
    DS_Limite = Nomeado(new ui::TDataSource(this, &Q_Limite), "DS_Limite");

    Linhas(Q_Documentacao.SQL,
           {"SELECT /*PRG#4370*/ D.*, T.DESCRICAO", "  FROM ZEPRA_FIN.CLIENTE_DOCUMENTOS D",
            "  LEFT JOIN ZEPRA_FIN.TIPO_CADASTRO_DOCUMENTO T ON T.ID_TIPO_CADASTRO_DOCUMENTO = D.ID_TIPO_CADASTRO_DOCUMENTO",
            " WHERE D.CODIGO_CLIENTE = :CLIENTE", " ORDER BY D.ID_CLIENTE_DOCUMENTO"});
    Q_Documentacao.CachedUpdates = true;
    Linhas(Upd_Documentacao.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.CLIENTE_DOCUMENTOS",
            "  (ID_CLIENTE_DOCUMENTO, CODIGO_CLIENTE, ID_TIPO_CADASTRO_DOCUMENTO, DATA_VENCIMENTO, DATA_ENTREGA, USUARIO)",
            "VALUES (:ID_CLIENTE_DOCUMENTO, :CODIGO_CLIENTE, :ID_TIPO_CADASTRO_DOCUMENTO, :DATA_VENCIMENTO,",
            "        :DATA_ENTREGA, :USUARIO)"});
    Linhas(Upd_Documentacao.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE_DOCUMENTOS",
            "   SET DATA_VENCIMENTO = :DATA_VENCIMENTO, DATA_ENTREGA = :DATA_ENTREGA, USUARIO = :USUARIO",
            " WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO"});
    Linhas(Upd_Documentacao.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.CLIENTE_DOCUMENTOS",
                                        " WHERE ID_CLIENTE_DOCUMENTO = :OLD_ID_CLIENTE_DOCUMENTO"});
    Q_Documentacao.SetUpdateObject(&Upd_Documentacao);
    Q_Documentacao.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_CLIENTE_DOCUMENTO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_DOCUMENTOS"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    Q_Documentacao.AfterScroll = [this](db::TQuery&) { Q_DocumentacaoAfterScroll(); };
    DS_Documentacao = Nomeado(new ui::TDataSource(this, &Q_Documentacao), "DS_Documentacao");

    auto* raiz = new QVBoxLayout(TbSCredito);
    auto* vigente = new QHBoxLayout;
    vigente->addWidget(Rotulo(TbSCredito, "Limite Crédito"));
    DBText1 = Texto(TbSCredito, "DBText1", dsCliente, "LIMITE_CREDITO");
    vigente->addWidget(DBText1);
    vigente->addWidget(Rotulo(TbSCredito, "(Em vigência)"));
    vigente->addStretch(1);
    raiz->addLayout(vigente);
    auto lista = [&](QWidget* pai, ui::TDBGrid*& grade, const char* nome, ui::TDataSource* ds,
                     std::initializer_list<std::tuple<const char*, const char*, int>> colunas,
                     std::initializer_list<std::pair<ui::TSpeedButton**, std::pair<const char*, const char*>>> botoes) {
        auto* l = new QHBoxLayout;
        grade = Nomeado(new ui::TDBGrid(pai), nome);
        grade->ReadOnly = true;
        grade->setSelectionBehavior(QAbstractItemView::SelectRows);
        grade->SetDataSource(ds);
        for (const auto& [campo, titulo, largura] : colunas) grade->AddColumn(campo, titulo, largura);
        l->addWidget(grade, 1);
        auto* coluna = new QVBoxLayout;
        for (const auto& [botao, nomes] : botoes) {
            *botao = Botao(pai, nomes.first, nomes.second);
            coluna->addWidget(*botao);
        }
        coluna->addStretch(1);
        l->addLayout(coluna);
        return l;
    };
    raiz->addLayout(lista(TbSCredito, DBGrid4, "DBGrid4", DS_Limite,
                          {{"DATA", "Data Solicitação", 120}, {"USUARIO", "Usuário", 80},
                           {"DESCRICAO", "St Solicitada", 100}, {"VALOR_SOLICITADO", "Vlr Solicitado", 90},
                           {"VALOR_APROVADO", "Vlr Aprovado", 90}, {"DATA_SITUACAO", "Data Situação", 120},
                           {"DESC_SITUACAO", "Situação", 90}, {"MOTIVO", "Motivo", 160},
                           {"OBSERVACAO", "Observação", 160}},
                          {{&b_adiciona_solicitacao, {"b_adiciona_solicitacao", "Adiciona"}},
                           {&b_exclui_solicitacao, {"b_exclui_solicitacao", "Exclui"}},
                           {&b_modifica_solicitacao, {"b_modifica_solicitacao", "Modifica"}}}),
                    1);
    auto* documentacao = Nomeado(new QGroupBox("Documentação", TbSCredito), "gbDocumentacao");
    documentacao->setLayout(lista(documentacao, DBGrid5, "DBGrid5", DS_Documentacao,
                                  {{"ID_TIPO_CADASTRO_DOCUMENTO", "Código", 60}, {"DESCRICAO", "Documento", 220},
                                   {"DATA_VENCIMENTO", "Vencimento", 120}, {"DATA_ENTREGA", "Data Entrega", 120},
                                   {"USUARIO", "Usuário", 80}},
                                  {{&b_Adiciona_Documento, {"b_Adiciona_Documento", "Adiciona"}},
                                   {&b_Exclui_Documento, {"b_Exclui_Documento", "Exclui"}},
                                   {&b_Registrar, {"b_Registrar", "Registrar"}}}));
    raiz->addWidget(documentacao, 1);

    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_Cliente::*)(QObject*)> acoes[] = {
        {b_adiciona_solicitacao, &TF_Entidade2_Cliente::b_adiciona_solicitacaoClick},
        {b_modifica_solicitacao, &TF_Entidade2_Cliente::b_modifica_solicitacaoClick},
        {b_exclui_solicitacao, &TF_Entidade2_Cliente::b_exclui_solicitacaoClick},
        {b_Adiciona_Documento, &TF_Entidade2_Cliente::b_Adiciona_DocumentoClick},
        {b_Exclui_Documento, &TF_Entidade2_Cliente::b_Exclui_DocumentoClick},
        {b_Registrar, &TF_Entidade2_Cliente::b_RegistrarClick},
        {B_SolicitarCredito, &TF_Entidade2_Cliente::B_SolicitarCreditoClick}};
    for (const auto& [botao, acao] : acoes)
        ui::Connect(botao, &QToolButton::clicked, this, [this, b = botao, a = acao] {
            if (b->isEnabled()) (this->*a)(b);
        });
}

void TF_Entidade2_Cliente::AbreCredito()
{
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    for (db::TQuery* q : {&Q_Limite, &Q_Documentacao}) {
        q->Close();
        q->ParamByName("CLIENTE").AsFloat(codigo);
        q->Open();
    }
    const bool pendente = !Q_Limite.IsEmpty() && Q_Limite.FieldByName("SITUACAO").AsString() == "P";
    b_adiciona_solicitacao->setEnabled(!pendente && ControlesHabilitados);
    b_exclui_solicitacao->setEnabled(pendente && ControlesHabilitados);
    Q_Documentacao.First();
    Q_DocumentacaoAfterScroll();
}

void TF_Entidade2_Cliente::Q_DocumentacaoAfterScroll()
{
    const bool entregue = !Q_Documentacao.IsEmpty() && !Q_Documentacao.FieldByName("DATA_ENTREGA").IsNull();
    b_Registrar->setEnabled(!entregue && ControlesHabilitados);
    b_Exclui_Documento->setEnabled(!entregue && ControlesHabilitados);
}

void TF_Entidade2_Cliente::Q_LimiteBeforePost(db::TQuery& q)
{
    const std::string codigo = rtl::Trim(F_Entidade2_Cliente_Solicitacao_Credito->DBEdit2->text().toStdString());
    if (codigo.empty()) return;
    // An unknown code has no key to convert: the post is refused.
    q.FieldByName("SEQUENCIAL_SITUACAO_CLIENTE")
        .AsFloat(rtl::StrToFloat(BuscaCampo("ZEPRA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE",
                                            "CODIGO_SITUACAO", "", rtl::Variant(codigo))
                                     .AsString()));
}

void TF_Entidade2_Cliente::b_adiciona_solicitacaoClick(QObject*)
{
    if (Editando() && !GravaCliente()) return;
    if (Q_Limite.ParamByName("CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat()) AbreCredito();
    F_Entidade2_Cliente_Solicitacao_Credito->NovoRegistro(Q_Limite);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_modifica_solicitacaoClick(QObject*)
{
    if (Q_Limite.IsEmpty()) return;
    F_Entidade2_Cliente_Solicitacao_Credito->AlteraRegistro(Q_Limite);
}

void TF_Entidade2_Cliente::b_exclui_solicitacaoClick(QObject*)
{
    if (Q_Limite.IsEmpty()) return;
    if (Q_Limite.FieldByName("SITUACAO").AsString() != "P") {
        ui::ShowMessage("Solicitação não está pendente, não pode ser excluída!");
        return;
    }
    F_Entidade2_Cliente_Solicitacao_Credito->ExcluiRegistro(Q_Limite);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_Adiciona_DocumentoClick(QObject*)
{
    // A new customer is stored first, so its document carries its code.
    if (Editando() && !GravaCliente()) return;
    if (Q_Documentacao.ParamByName("CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
        AbreCredito();
    F_Entidade2_Cliente_Documento_Credito->NovoRegistro(Q_Documentacao);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_Exclui_DocumentoClick(QObject*)
{
    if (Q_Documentacao.IsEmpty()) return;
    if (!Q_Documentacao.FieldByName("DATA_ENTREGA").IsNull()) {
        ui::ShowMessage("Documentação já foi entregue, não pode ser excluída!");
        return;
    }
    F_Entidade2_Cliente_Documento_Credito->ExcluiRegistro(Q_Documentacao);
    AbreCredito();
}

void TF_Entidade2_Cliente::b_RegistrarClick(QObject*)
{
    db::TQuery& q = Q_Documentacao;
    if (q.IsEmpty()) return;
    if (q.State() != db::dsEdit && q.State() != db::dsInsert) q.Edit();
    q.FieldByName("DATA_ENTREGA").AsDateTime(DataHoraServidor());
    q.FieldByName("USUARIO").AsString(UsuarioAtual());
    q.Post();
    // Written at once; the shared transaction commits it later.
    q.ApplyUpdates();
    q.CommitUpdates();
    b_Registrar->setEnabled(false);
    const double id = q.FieldByName("ID_CLIENTE_DOCUMENTO").AsFloat();
    AbreCredito();
    if (q.Locate("ID_CLIENTE_DOCUMENTO", {rtl::Variant(id)})) Q_DocumentacaoAfterScroll();
}

void TF_Entidade2_Cliente::B_SolicitarCreditoClick(QObject*)
{
    std::unique_ptr<TF_Solicita_Alteracao_Limite_Credito> holder(
        ui::CreateForm<TF_Solicita_Alteracao_Limite_Credito>());
    holder->F_Solicita_Alteracao_Limite_Credito_Detalhe->DadosCliente(
        "ES", qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
}
