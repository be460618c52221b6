// The customer's sales agents: the dialog, and the customer form's tab.
#include "registry/U_Entidade2_Cliente_Agente.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";
const char* const kDiasSemana[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};

// The agents of a sales region; the caller ends the condition on the region.
constexpr const char* kAgentesDaRegiao =
    "  FROM ZEPRA_FIN.REPRESENTANTE R"
    "  JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"
    "  JOIN ZEPRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = RR.SEQUENCIAL_REGIAO_VENDA"
    " WHERE RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0 AND RV.SEQUENCIAL_REGIAO_VENDA = ";

// Which visit-day fields each periodicity keeps: weekday, second weekday,
// day of the month.
struct TDiasPeriodicidade {
    const char* codigo;
    const char* descricao;
    bool dia, dia2, diaMes;
};
constexpr TDiasPeriodicidade kPeriodicidades[] = {
    {"S", "Semanal", true, false, false},    {"B", "Bi-Semanal", true, true, false},
    {"Q", "Quinzenal", true, false, false},  {"M", "Mensal", false, false, true},
    {"D", "Diário", false, false, false},
};
const TDiasPeriodicidade* Periodicidade(const std::string& codigo)
{
    for (const TDiasPeriodicidade& p : kPeriodicidades)
        if (codigo == p.codigo) return &p;
    return nullptr;
}

} // namespace

int NumeroDiaSemana(const std::string& nome)
{
    for (int i = 0; i < 7; ++i)
        if (nome == kDiasSemana[i]) return i + 1;
    return 0;
}

void LimpaDiasVisita(db::TQuery& q)
{
    const TDiasPeriodicidade* p = Periodicidade(q.FieldByName("PERIODICIDADE_VISITA").AsString());
    if (!p) return;
    if (!p->dia) q.FieldByName("DIA_VISITA").Clear();
    if (!p->dia2) q.FieldByName("DIA_VISITA2").Clear();
    if (!p->diaMes) q.FieldByName("DIA_MES_VISITA").Clear();
}

TF_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(TF_Entidade2_Cliente& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Agente");
    setWindowTitle("Detalhes Agente");
    ui::TDataSource* ds = cliente.dsClienteRepresentante;
    auto* g = new QGridLayout(Cliente);
    DBEdit1 = Edit(Cliente, "DBEdit1", ds, "CODIGO_REPRESENTANTE", false);
    b_agente = Botao(Cliente, "b_agente");
    DBText2 = Texto(Cliente, "DBText2", ds, "FANTASIA");
    DBEdit2 = Edit(Cliente, "DBEdit2", ds, "ROTA_VISITA");
    DBEdit3 = Edit(Cliente, "DBEdit3", ds, "SEQUENCIA_VISITA", false);
    DBEdit4 = Edit(Cliente, "DBEdit4", ds, "MEDIA_COMPRA", false);
    DBEdit5 = Edit(Cliente, "DBEdit5", ds, "LIMITE_PEDIDO", false);
    g->addWidget(Rotulo(Cliente, "Agente"), 0, 0);
    g->addWidget(DBEdit1, 0, 1);
    g->addWidget(b_agente, 0, 2);
    g->addWidget(DBText2, 0, 3);
    const std::pair<const char*, ui::TDBEdit*> edits[] = {
        {"Rota", DBEdit2}, {"Sequencia Visita", DBEdit3}, {"Média Compra", DBEdit4}, {"Limite Pedido", DBEdit5}};
    int linha = 1;
    for (const auto& [rotulo, e] : edits) {
        g->addWidget(Rotulo(Cliente, rotulo), linha, 0);
        g->addWidget(e, linha++, 1);
    }
    AdrockDBRadioGroup1 = Radio(Cliente, "AdrockDBRadioGroup1", "Periodicidade", ds, "PERIODICIDADE_VISITA",
                                {{"Semanal", "S"}, {"Bi-Semanal", "B"}, {"Quinzenal", "Q"}, {"Mensal", "M"},
                                 {"Diário", "D"}});
    AdrockDBRadioGroup1->setFocusPolicy(Qt::NoFocus);
    g->addWidget(AdrockDBRadioGroup1, linha++, 0, 1, 4);
    std::vector<std::string> dias(std::begin(kDiasSemana), std::end(kDiasSemana));
    std::vector<std::string> diasMes;
    for (int d = 1; d <= 31; ++d) diasMes.push_back(std::to_string(d));
    auto combo = [&](const char* nome, const char* campo, const std::vector<std::string>& itens) {
        auto* c = Nomeado(new ui::TDBComboBox(Cliente, ui::TDBComboBox::csDropDownList), nome);
        c->SetItems(itens);
        c->SetDataSource(ds);
        c->SetDataField(campo);
        return c;
    };
    Label7 = Rotulo(Cliente, "Dia Semana", "Label7");
    DBComboBox1 = combo("DBComboBox1", "DESC_DIA_VISITA", dias);
    DBComboBoxDias2 = combo("DBComboBoxDias2", "DESC_DIA_VISITA2", dias);
    LBL_DiaMes = Rotulo(Cliente, "Dia do Mês", "LBL_DiaMes");
    DBComboBoxDiaMes = combo("DBComboBoxDiaMes", "DIA_MES_VISITA", diasMes);
    g->addWidget(Label7, linha, 0);
    g->addWidget(DBComboBox1, linha, 1);
    g->addWidget(DBComboBoxDias2, linha++, 3);
    g->addWidget(LBL_DiaMes, linha, 0);
    g->addWidget(DBComboBoxDiaMes, linha++, 1);
    g->setRowStretch(linha, 1);
    FirstTabField = DBEdit1;
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
        e->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
        e->installEventFilter(this);
    }
    ui::Connect(b_agente, &QToolButton::clicked, this, [this] { b_agenteClick(b_agente); });
    ui::Connect(AdrockDBRadioGroup1, &ui::TRadioGroup::clicked, this,
                [this] { AdrockDBRadioGroup1Click(AdrockDBRadioGroup1); });
    resize(560, 330);
}

TF_Entidade2_Cliente_Agente::~TF_Entidade2_Cliente_Agente()
{
    for (ui::TDBControl* c :
         {static_cast<ui::TDBControl*>(DBEdit1), static_cast<ui::TDBControl*>(DBText2),
          static_cast<ui::TDBControl*>(DBEdit2), static_cast<ui::TDBControl*>(DBEdit3),
          static_cast<ui::TDBControl*>(DBEdit4), static_cast<ui::TDBControl*>(DBEdit5),
          static_cast<ui::TDBControl*>(AdrockDBRadioGroup1), static_cast<ui::TDBControl*>(DBComboBox1),
          static_cast<ui::TDBControl*>(DBComboBoxDias2), static_cast<ui::TDBControl*>(DBComboBoxDiaMes)})
        c->SetDataSource(nullptr);
}

bool TF_Entidade2_Cliente_Agente::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        for (QObject* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5})
            if (watched == e) {
                if (b_agente->isEnabled()) b_agente->click();
                return true;
            }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

void TF_Entidade2_Cliente_Agente::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit1;
    TF_DetailGrid2::FormShow(Sender);
    // The agent of an existing assignment is not changed.
    const bool novo = !MainTable || MainTable->State() != db::dsEdit;
    const bool ativa = cliente_.Entidade().FieldByName("ATIVA").AsFloat() != 0;
    HabilitaControles(this, ativa);
    // The day lists are not among the controls HabilitaControles reaches.
    for (QWidget* c : {DBComboBox1, DBComboBoxDias2, DBComboBoxDiaMes}) c->setEnabled(ativa);
    if (!ativa) B_Sair->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_agente)}) w->setEnabled(novo && ativa);
    Cor(DBEdit1, novo);
}

void TF_Entidade2_Cliente_Agente::FormActivate(QObject* Sender)
{
    TF_DetailGrid2::FormActivate(Sender);
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
}

void TF_Entidade2_Cliente_Agente::AdrockDBRadioGroup1Click(QObject*)
{
    db::TQuery& q = cliente_.Q_ClienteRepresentante;
    if (!q.Active()) return;
    const TDiasPeriodicidade* p = Periodicidade(q.FieldByName("PERIODICIDADE_VISITA").AsString());
    if (!p) return;
    if (edicao::Editando(q)) q.FieldByName("DESCRICAO_PERIODICIDADE").AsString(p->descricao);
    Label7->setVisible(p->dia);
    DBComboBox1->setVisible(p->dia);
    DBComboBoxDias2->setVisible(p->dia2);
    LBL_DiaMes->setVisible(p->diaMes);
    DBComboBoxDiaMes->setVisible(p->diaMes);
}

void TF_Entidade2_Cliente_Agente::b_agenteClick(QObject*)
{
    const db::TField& regiao = cliente_.qryCliente.FieldByName("SEQUENCIAL_REGIAO_VENDA");
    if (regiao.IsNull()) {
        ui::MessageDlg("Informe a Região de Venda para o Cliente!", ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    DBEdit1->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal2->Open(
        std::string("SELECT /*PRG#4370*/ R.CODIGO_REPRESENTANTE \"Código\", R.NOME_FANTASIA \"Fantasia\","
                    " R.CGC_CPF \"CPF/CNPJ\"") +
            kAgentesDaRegiao + rtl::FloatToStr(regiao.AsFloat()),
        1, 2, 1, pgWordSearch);
    if (codigo.IsNull()) return;
    db::TQuery& q = cliente_.Q_ClienteRepresentante;
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("CODIGO_REPRESENTANTE").AsVariant(codigo);
    DBEdit1->Reload();
    DBEdit1Exit(DBEdit1);
    DBEdit2->setFocus();
}

void TF_Entidade2_Cliente_Agente::DBEdit1Exit(QObject*)
{
    db::TQuery& q = cliente_.Q_ClienteRepresentante;
    if (rtl::Trim(DBEdit1->text().toStdString()).empty()) {
        DBEdit1->setFocus();
        return;
    }
    db::TQuery a(kAlias);
    a.SQL.Add("SELECT /*PRG#4370*/ R.NOME_FANTASIA,");
    a.SQL.Add("       (SELECT H.TIPO FROM ZEPRA_FIN.HIST_BLOQUEIO_REPRESENTANTE H");
    a.SQL.Add("         WHERE H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)");
    a.SQL.Add("                 FROM ZEPRA_FIN.HIST_BLOQUEIO_REPRESENTANTE H2");
    a.SQL.Add("                WHERE H2.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE)) TIPO_BLOQUEIO");
    a.SQL.Add(std::string(kAgentesDaRegiao) + ":REGIAO AND R.CODIGO_REPRESENTANTE = :CODIGO");
    a.ParamByName("REGIAO").Value(cliente_.qryCliente.FieldByName("SEQUENCIAL_REGIAO_VENDA").AsVariant());
    a.ParamByName("REGIAO").DataType(db::ftFloat);
    a.ParamByName("CODIGO").Value(q.FieldByName("CODIGO_REPRESENTANTE").AsVariant());
    a.ParamByName("CODIGO").DataType(db::ftFloat);
    a.Open();
    if (!edicao::Editando(q)) q.Edit();
    if (a.IsEmpty()) {
        ui::MessageDlg("O agente não pertence a região desse cliente!", ui::mtError, {ui::mbOK});
        q.FieldByName("FANTASIA").Clear();
        DBEdit1->setFocus();
        return;
    }
    q.FieldByName("FANTASIA").AsString(a.FieldByName("NOME_FANTASIA").AsString());
    if (a.FieldByName("TIPO_BLOQUEIO").AsString() == "B") {
        ui::MessageDlg("Não é possível realizar esta operação com um agente bloqueado !", ui::mtError, {ui::mbOK});
        DBEdit1->setFocus();
    }
}

bool TF_Entidade2_Cliente_Agente::AtualizaDataExclusaoAgente(double CodigoCliente, double CodigoAgente)
{
    db::TQuery& tab = cliente_.Q_ClienteRepresentante;
    if (!tab.Active() || tab.State() != db::dsInsert) return false;
    // The newest removal comes back.
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ ID_CLIENTE_REPRESENTANTE FROM ZEPRA_FIN.CLIENTE_REPRESENTANTE");
    q.SQL.Add(" WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :AGENTE AND DATA_EXCLUSAO IS NOT NULL");
    q.SQL.Add(" ORDER BY DATA_EXCLUSAO DESC, ID_CLIENTE_REPRESENTANTE DESC");
    q.ParamByName("CLIENTE").AsFloat(CodigoCliente);
    q.ParamByName("AGENTE").AsFloat(CodigoAgente);
    q.Open();
    if (q.IsEmpty()) return false;
    db::TBlock b(kAlias);
    b.Add("UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, USUARIO_EXCLUSAO = NULL"
          " WHERE ID_CLIENTE_REPRESENTANTE = :ID AND DATA_EXCLUSAO IS NOT NULL");
    b.ParamByName("ID").AsFloat(q.FieldByName("ID_CLIENTE_REPRESENTANTE").AsFloat());
    b.EndsWithCommit = true;
    b.Execute();
    tab.Cancel();
    cliente_.AbreAgentes();
    return true;
}

bool TF_Entidade2_Cliente_Agente::ReativaAgente()
{
    db::TQuery& q = cliente_.Q_ClienteRepresentante;
    if (!q.Active() || q.State() != db::dsInsert) return false;
    return AtualizaDataExclusaoAgente(q.FieldByName("CODIGO_CLIENTE").AsFloat(),
                                      q.FieldByName("CODIGO_REPRESENTANTE").AsFloat());
}

void TF_Entidade2_Cliente_Agente::B_GravaClick(QObject* Sender)
{
    ExecutaOnExit();
    if (ReativaAgente()) return Close();
    TF_DetailGrid2::B_GravaClick(Sender);
}

void TF_Entidade2_Cliente_Agente::B_NovoClick(QObject* Sender)
{
    ExecutaOnExit();
    if (ReativaAgente()) {
        cliente_.Q_ClienteRepresentante.Insert();
        return;
    }
    TF_DetailGrid2::B_NovoClick(Sender);
}

void TF_Entidade2_Cliente_Agente::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    if (ReativaAgente()) return;
    TF_DetailGrid2::FormClose(Sender, Action);
}

// --- The customer form's tab -----------------------------------------------------------------

void TF_Entidade2_Cliente::CriaAgentes()
{
    Linhas(Q_ClienteRepresentante.SQL,
           {"SELECT /*PRG#4370*/ CR.*, E.FANTASIA, E.ID_ENTIDADE,",
            "       (CASE CR.PERIODICIDADE_VISITA WHEN 'S' THEN 'Semanal' WHEN 'B' THEN 'Bi-Semanal'",
            "             WHEN 'Q' THEN 'Quinzenal' WHEN 'M' THEN 'Mensal' WHEN 'D' THEN 'Diário'",
            "             ELSE '' END)::varchar(15) DESCRICAO_PERIODICIDADE,",
            "       (CASE CR.DIA_VISITA WHEN 1 THEN 'Domingo' WHEN 2 THEN 'Segunda' WHEN 3 THEN 'Terça'",
            "             WHEN 4 THEN 'Quarta' WHEN 5 THEN 'Quinta' WHEN 6 THEN 'Sexta' WHEN 7 THEN 'Sábado'",
            "        END)::varchar(10) DESC_DIA_VISITA,",
            "       (CASE CR.DIA_VISITA2 WHEN 1 THEN 'Domingo' WHEN 2 THEN 'Segunda' WHEN 3 THEN 'Terça'",
            "             WHEN 4 THEN 'Quarta' WHEN 5 THEN 'Quinta' WHEN 6 THEN 'Sexta' WHEN 7 THEN 'Sábado'",
            "        END)::varchar(10) DESC_DIA_VISITA2",
            "  FROM ZEPRA_FIN.CLIENTE_REPRESENTANTE CR",
            "  LEFT JOIN ZEPRA_VEN.ENTIDADE E ON E.CODIGO_ENTIDADE = CR.CODIGO_REPRESENTANTE",
            " WHERE CR.CODIGO_CLIENTE = :CODIGO_CLIENTE AND CR.DATA_EXCLUSAO IS NULL",
            " ORDER BY CR.ID_CLIENTE_REPRESENTANTE"});
    Q_ClienteRepresentante.CachedUpdates = true;
    static const char* const colunas[] = {"ID_CLIENTE_REPRESENTANTE", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
                                          "PERIODICIDADE_VISITA", "ROTA_VISITA", "SEQUENCIA_VISITA",
                                          "MEDIA_COMPRA", "LIMITE_PEDIDO", "DIA_VISITA", "DIA_VISITA2",
                                          "DIA_MES_VISITA", "DATA_EXCLUSAO", "USUARIO_EXCLUSAO"};
    EscritaPorChave(Upd_ClienteRepresentante, "/*PRG#4370*/", "ZEPRA_FIN.CLIENTE_REPRESENTANTE", colunas);
    // A new assignment has no removal stamps to write.
    static const char* const novas[] = {"ID_CLIENTE_REPRESENTANTE", "CODIGO_CLIENTE", "CODIGO_REPRESENTANTE",
                                        "PERIODICIDADE_VISITA", "ROTA_VISITA", "SEQUENCIA_VISITA",
                                        "MEDIA_COMPRA", "LIMITE_PEDIDO", "DIA_VISITA", "DIA_VISITA2",
                                        "DIA_MES_VISITA"};
    {
        db::TUpdateSQL insercao;
        EscritaPorChave(insercao, "/*PRG#4370*/", "ZEPRA_FIN.CLIENTE_REPRESENTANTE", novas);
        Upd_ClienteRepresentante.InsertSQL.SetText(insercao.InsertSQL.Text());
    }
    Upd_ClienteRepresentante.DeleteSQL.Clear();
    Q_ClienteRepresentante.SetUpdateObject(&Upd_ClienteRepresentante);
    Q_ClienteRepresentante.AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"LIMITE_PEDIDO", "MEDIA_COMPRA"}) q.FieldByName(c).DisplayFormat = "###,###,##0.00";
    };
    Q_ClienteRepresentante.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_CLIENTE_REPRESENTANTE").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_REPRESENTANTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("PERIODICIDADE_VISITA").AsString("S");
        q.FieldByName("DESCRICAO_PERIODICIDADE").AsString("Semanal");
        q.FieldByName("MEDIA_COMPRA").AsFloat(0);
        q.FieldByName("LIMITE_PEDIDO").AsFloat(0);
    };
    Q_ClienteRepresentante.BeforePost = [](db::TQuery& q) {
        const std::pair<const char*, const char*> dias[] = {{"DESC_DIA_VISITA", "DIA_VISITA"},
                                                             {"DESC_DIA_VISITA2", "DIA_VISITA2"}};
        for (const auto& [nome, numero] : dias)
            if (const int n = NumeroDiaSemana(q.FieldByName(nome).AsString())) q.FieldByName(numero).AsInteger(n);
        // Hidden combos may still show a day: what the plan does not use is stored null.
        LimpaDiasVisita(q);
    };
    dsClienteRepresentante = Nomeado(new ui::TDataSource(this, &Q_ClienteRepresentante), "dsClienteRepresentante");

    auto* l = new QHBoxLayout(TbsCliente_Repres);
    DBGrid1 = Nomeado(new ui::TDBGrid(TbsCliente_Repres), "DBGrid1");
    DBGrid1->ReadOnly = true;
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->SetDataSource(dsClienteRepresentante);
    const std::tuple<const char*, const char*, int> grade[] = {
        {"CODIGO_REPRESENTANTE", "Código", 60}, {"FANTASIA", "Fantasia", 200}, {"ROTA_VISITA", "Rota", 60},
        {"SEQUENCIA_VISITA", "Seq. Visita", 70}, {"DESCRICAO_PERIODICIDADE", "Periodicidade", 90},
        {"DESC_DIA_VISITA", "Dia Semana", 80}, {"DESC_DIA_VISITA2", "Dia Semana 2", 80},
        {"DIA_MES_VISITA", "Dia do Mês", 70}};
    for (const auto& [campo, titulo, largura] : grade) DBGrid1->AddColumn(campo, titulo, largura);
    l->addWidget(DBGrid1, 1);
    const TLista acoes = CriaAcoesLista(
        TbsCliente_Repres, DBGrid1, "pnlAgentes", "PopupMenu3",
        {{&SpeedButton1, "SpeedButton1", "", "Adiciona", "Adiciona3", "Adiciona", QKeySequence(Qt::Key_Insert)},
         {&SpeedButton8, "SpeedButton8", "", "Modifica", "Modifica3", "Modifica", QKeySequence(Qt::Key_Return)},
         {&SpeedButton3, "SpeedButton3", "", "Exclui", "Exclui3", "Exclui", QKeySequence(Qt::CTRL | Qt::Key_Delete)},
         {&SpeedButton17, "SpeedButton17", "", "Detalhes", nullptr, nullptr, {}}});
    l->addWidget(acoes.botoes);
    PopupMenu3 = acoes.menu;
    auto permitido = [this](ui::TSpeedButton* b) {
        if (!b->isEnabled()) return false;
        if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
        return true;
    };
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this, permitido] {
        if (!permitido(SpeedButton1)) return;
        AcaoGrade(true, Q_ClienteRepresentante, [this](db::TQuery& q) {
            if (!q.Active() ||
                q.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
                AbreAgentes();
            F_Entidade2_Cliente_Agente->NovoRegistro(q);
        });
    });
    ui::Connect(SpeedButton8, &QToolButton::clicked, this, [this, permitido] {
        if (permitido(SpeedButton8) && Q_ClienteRepresentante.Active() && !Q_ClienteRepresentante.IsEmpty())
            F_Entidade2_Cliente_Agente->AlteraRegistro(Q_ClienteRepresentante);
    });
    ui::Connect(SpeedButton3, &QToolButton::clicked, this, [this, permitido] {
        if (permitido(SpeedButton3)) ExcluiAgente();
    });
    ui::Connect(SpeedButton17, &QToolButton::clicked, this, [this] { DetalhesAgente(); });
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (SpeedButton8->isEnabled()) SpeedButton8->click();
    });
}

void TF_Entidade2_Cliente::AbreAgentes()
{
    Q_ClienteRepresentante.Close();
    Q_ClienteRepresentante.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    Q_ClienteRepresentante.Open();
}

void TF_Entidade2_Cliente::ExcluiAgente()
{
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    db::TQuery& q = Q_ClienteRepresentante;
    if (!q.Active() || q.IsEmpty()) return;
    db::TQuery agora(kAlias);
    agora.SQL.Add("SELECT /*PRG#4370*/ SYSDATE() DATA, USER USUARIO FROM DUAL");
    agora.Open();
    q.Edit();
    q.FieldByName("DATA_EXCLUSAO").AsVariant(agora.FieldByName("DATA").AsVariant());
    q.FieldByName("USUARIO_EXCLUSAO").AsString(agora.FieldByName("USUARIO").AsString());
    q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
    AbreAgentes();
}

void TF_Entidade2_Cliente::DetalhesAgente()
{
    const std::function<void(QObject*)>& consulta = FormsEntidade().consultaRepresentante;
    if (!consulta || !Q_ClienteRepresentante.Active() || Q_ClienteRepresentante.IsEmpty()) return;
    const int agente = int(Q_ClienteRepresentante.FieldByName("ID_ENTIDADE").AsInteger());
    const int proprio = int(qryCliente.FieldByName("ID_ENTIDADE").AsInteger());
    // The edit form goes back to the customer's entity whatever the agent's
    // form did: the customer row copies its identity from there.
    try {
        F_Entidade2_Detalhe->PreparaDetalhe(agente, false);
        consulta(this);
    } catch (...) {
        F_Entidade2_Detalhe->PreparaDetalhe(proprio, false);
        throw;
    }
    F_Entidade2_Detalhe->PreparaDetalhe(proprio, false);
}
