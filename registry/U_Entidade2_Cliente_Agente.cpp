// The dialog of one of the customer's sales agents.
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

using namespace cadastro;

namespace {

constexpr const char* kAlias = "Data_Base";
// The position gives the weekday's number, so the order must stay Sunday first. The same texts
// fill the weekday lists of the dialog, which is why NumeroDiaSemana can compare them exactly.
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
// "B" keeps both weekdays and drops the day of the month, "M" does the reverse and "D" keeps none.
// The codes must match the values of the radio group in the constructor; a periodicity added in
// one place only would leave the day fields unmanaged.
constexpr TDiasPeriodicidade kPeriodicidades[] = {
    {"S", "Semanal", true, false, false},    {"B", "Bi-Semanal", true, true, false},
    {"Q", "Quinzenal", true, false, false},  {"M", "Mensal", false, false, true},
    {"D", "Diário", false, false, false},
};
// Returns the table's entry for a code, or nullptr for an empty or unknown one. Callers take
// nullptr as a sign to leave everything as it is.
const TDiasPeriodicidade* Periodicidade(const std::string& codigo)
{
    for (const TDiasPeriodicidade& p : kPeriodicidades)
        if (codigo == p.codigo) return &p;
    return nullptr;
}

} // namespace

// The comparison is exact, accents and capitals included: "Terça" is at index 2 and gives 3, while
// "terça" gives 0.
int NumeroDiaSemana(const std::string& nome)
{
    for (int i = 0; i < 7; ++i)
        if (nome == kDiasSemana[i]) return i + 1;
    return 0;
}

// With "M" both weekday fields are cleared and DIA_MES_VISITA stays; with "S" only DIA_VISITA
// stays. The fields of the current record are written, so the query must be in edit or insert when
// this is called.
void LimpaDiasVisita(db::TQuery& q)
{
    const TDiasPeriodicidade* p = Periodicidade(q.FieldByName("PERIODICIDADE_VISITA").AsString());
    if (!p) return;
    if (!p->dia) q.FieldByName("DIA_VISITA").Clear();
    if (!p->dia2) q.FieldByName("DIA_VISITA2").Clear();
    if (!p->diaMes) q.FieldByName("DIA_MES_VISITA").Clear();
}

// Lays out the dialog and binds its controls to the customer form's data source, so typing here
// changes that form's query directly. The customer is kept by reference and must outlive the
// dialog.
TF_Entidade2_Cliente_Agente::TF_Entidade2_Cliente_Agente(TPaiAgente& cliente) : cliente_(cliente)
{
    setObjectName("F_Entidade2_Cliente_Agente");
    setWindowTitle("Detalhes Agente");
    ui::TDataSource* ds = cliente.FonteAgentes();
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
    // The row counter runs on through the layout: the four edits take rows 1 to 4, the radio group
    // 5, the weekdays 6 and the day of the month 7, and row 8 takes the spare height.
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
    // The lists allow picking only, no free text, so a weekday chosen here has exactly the
    // spelling of kDiasSemana.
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
    // All five edits share one exit handler, so leaving the route or the order limit checks the
    // agent again too. The event filter gives each of them F3 as a key for the agent search.
    for (ui::TDBEdit* e : {DBEdit1, DBEdit2, DBEdit3, DBEdit4, DBEdit5}) {
        e->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
        e->installEventFilter(this);
    }
    ui::Connect(b_agente, &QToolButton::clicked, this, [this] { b_agenteClick(b_agente); });
    ui::Connect(AdrockDBRadioGroup1, &ui::TRadioGroup::clicked, this,
                [this] { AdrockDBRadioGroup1Click(AdrockDBRadioGroup1); });
    resize(560, 330);
}

// The child controls are deleted only after this body has ended, while the data source belongs to
// the customer form. Letting go of it here means no control still points to it by then. A
// data-bound control added to the dialog must join this list.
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

// F3 in one of the five edits presses the search button. The key counts as handled even when the
// button is disabled, as it is for an existing assignment; other events go to the base class.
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

// Sets what may be edited, from the broad rule to the narrow one: first everything by whether the
// entity is active, then the agent's field and search button by whether the assignment is new. In
// the opposite order the broad step would undo the narrow one.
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
    // An inactive entity's agent can be viewed but not changed, and the exit button has to stay
    // usable so the dialog can be left.
    if (!ativa) B_Sair->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(b_agente)}) w->setEnabled(novo && ativa);
    Cor(DBEdit1, novo);
}

// No click has happened when the dialog comes up, so the radio group's handler is called by hand
// to fit the day controls to the record shown.
void TF_Entidade2_Cliente_Agente::FormActivate(QObject* Sender)
{
    TF_DetailGrid2::FormActivate(Sender);
    AdrockDBRadioGroup1Click(AdrockDBRadioGroup1);
}

// Works from the periodicity in the record, not from the sender, which is why FormActivate can
// call it as well. "S" and "Q" show one weekday list, "B" both, "M" the day of the month and "D"
// none. Without a known periodicity the controls stay as they were.
void TF_Entidade2_Cliente_Agente::AdrockDBRadioGroup1Click(QObject*)
{
    db::TQuery& q = cliente_.Agentes();
    if (!q.Active()) return;
    const TDiasPeriodicidade* p = Periodicidade(q.FieldByName("PERIODICIDADE_VISITA").AsString());
    if (!p) return;
    // The description is written only while the record is in edit or insert; the handler also runs
    // when the dialog is merely shown, and that must not change the record.
    if (edicao::Editando(q)) q.FieldByName("DESCRICAO_PERIODICIDADE").AsString(p->descricao);
    Label7->setVisible(p->dia);
    DBComboBox1->setVisible(p->dia);
    DBComboBoxDias2->setVisible(p->dia2);
    LBL_DiaMes->setVisible(p->diaMes);
    DBComboBoxDiaMes->setVisible(p->diaMes);
}

// Offers only agents of the customer's sales region. The region is required because its number is
// appended to the end of kAgentesDaRegiao: region 12 ends the statement with "= 12", and a null
// would leave nothing valid to compare with.
void TF_Entidade2_Cliente_Agente::b_agenteClick(QObject*)
{
    const db::TField& regiao = cliente_.RegistroCliente().FieldByName("SEQUENCIAL_REGIAO_VENDA");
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
    // No agent was chosen, so the record is left untouched and is not put into edit.
    if (codigo.IsNull()) return;
    db::TQuery& q = cliente_.Agentes();
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("CODIGO_REPRESENTANTE").AsVariant(codigo);
    // DBEdit1Exit tests the text of the control, so the control must take up the new code from the
    // record before the check is called.
    DBEdit1->Reload();
    DBEdit1Exit(DBEdit1);
    DBEdit2->setFocus();
}

// Checks the agent against the customer's region and its block history, and fills in the name.
// Problems are reported by message and by putting the focus back on the agent; nothing is thrown.
void TF_Entidade2_Cliente_Agente::DBEdit1Exit(QObject*)
{
    db::TQuery& q = cliente_.Agentes();
    if (rtl::Trim(DBEdit1->text().toStdString()).empty()) {
        DBEdit1->setFocus();
        return;
    }
    // TIPO_BLOQUEIO comes from the agent's history entry with the highest ID, so only the latest
    // one decides: an agent blocked and later released is not treated as blocked. With no history
    // at all the value is null, which is not "B" either.
    db::TQuery a(kAlias);
    a.SQL.Add("SELECT /*PRG#4370*/ R.NOME_FANTASIA,");
    a.SQL.Add("       (SELECT H.TIPO FROM ZEPRA_FIN.HIST_BLOQUEIO_REPRESENTANTE H");
    a.SQL.Add("         WHERE H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)");
    a.SQL.Add("                 FROM ZEPRA_FIN.HIST_BLOQUEIO_REPRESENTANTE H2");
    a.SQL.Add("                WHERE H2.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE)) TIPO_BLOQUEIO");
    a.SQL.Add(std::string(kAgentesDaRegiao) + ":REGIAO AND R.CODIGO_REPRESENTANTE = :CODIGO");
    a.ParamByName("REGIAO").Value(cliente_.RegistroCliente().FieldByName("SEQUENCIAL_REGIAO_VENDA").AsVariant());
    // The type is stated explicitly because the value may be null and then carries none. A null
    // region or code equals no row, so the result is empty and the agent is reported as outside
    // the region.
    a.ParamByName("REGIAO").DataType(db::ftFloat);
    a.ParamByName("CODIGO").Value(q.FieldByName("CODIGO_REPRESENTANTE").AsVariant());
    a.ParamByName("CODIGO").DataType(db::ftFloat);
    a.Open();
    if (!edicao::Editando(q)) q.Edit();
    if (a.IsEmpty()) {
        ui::MessageDlg("O agente não pertence a região desse cliente!", ui::mtError, {ui::mbOK});
        // Only the name is cleared. The code stays in the field so the user can see and correct
        // it.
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

// Applies only to a record still being inserted. The removed row returns with the values it had,
// since just the two removal columns are reset; what was typed into the pending insert is dropped.
bool TF_Entidade2_Cliente_Agente::AtualizaDataExclusaoAgente(double CodigoCliente, double CodigoAgente)
{
    db::TQuery& tab = cliente_.Agentes();
    if (!tab.Active() || tab.State() != db::dsInsert) return false;
    // The newest removal comes back.
    db::TQuery q(kAlias);
    // The first row is the one used: the latest removal date wins, and on equal dates the higher
    // ID, so of 40 and 52 removed at the same moment 52 comes back.
    q.SQL.Add("SELECT /*PRG#4370*/ ID_CLIENTE_REPRESENTANTE FROM ZEPRA_FIN.CLIENTE_REPRESENTANTE");
    q.SQL.Add(" WHERE CODIGO_CLIENTE = :CLIENTE AND CODIGO_REPRESENTANTE = :AGENTE AND DATA_EXCLUSAO IS NOT NULL");
    q.SQL.Add(" ORDER BY DATA_EXCLUSAO DESC, ID_CLIENTE_REPRESENTANTE DESC");
    q.ParamByName("CLIENTE").AsFloat(CodigoCliente);
    q.ParamByName("AGENTE").AsFloat(CodigoAgente);
    q.Open();
    if (q.IsEmpty()) return false;
    // The update repeats the condition on DATA_EXCLUSAO, so a row brought back in the meantime by
    // someone else is not written again.
    db::TBlock b(kAlias);
    b.Add("UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = NULL, USUARIO_EXCLUSAO = NULL"
          " WHERE ID_CLIENTE_REPRESENTANTE = :ID AND DATA_EXCLUSAO IS NOT NULL");
    b.ParamByName("ID").AsFloat(q.FieldByName("ID_CLIENTE_REPRESENTANTE").AsFloat());
    b.EndsWithCommit = true;
    b.Execute();
    // The pending insert is cancelled before the list is read again, so the same agent is not
    // stored a second time beside the row just brought back.
    tab.Cancel();
    cliente_.AbreAgentes();
    return true;
}

// Takes customer and agent from the pending insert. Saving, starting another record and closing
// all ask this first, and go on to the base class when it returns false.
bool TF_Entidade2_Cliente_Agente::ReativaAgente()
{
    db::TQuery& q = cliente_.Agentes();
    if (!q.Active() || q.State() != db::dsInsert) return false;
    return AtualizaDataExclusaoAgente(q.FieldByName("CODIGO_CLIENTE").AsFloat(),
                                      q.FieldByName("CODIGO_REPRESENTANTE").AsFloat());
}

// The exit check runs first, so the agent is looked up before anything is stored. When a removed
// assignment came back there is nothing left to post, and the dialog closes without the base
// class's save.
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
        // The former insert was cancelled when the list was read again, so the next new record is
        // started here in place of the base class's handling.
        cliente_.Agentes().Insert();
        return;
    }
    TF_DetailGrid2::B_NovoClick(Sender);
}

// After a save that brought an assignment back, the insert is already cancelled, so ReativaAgente
// returns false and the base class closes as usual. On the early return Action keeps the value it
// came with.
void TF_Entidade2_Cliente_Agente::FormClose(QObject* Sender, ui::TCloseAction& Action)
{
    if (ReativaAgente()) return;
    TF_DetailGrid2::FormClose(Sender, Action);
}
