/*
 * Links customers to the agent that is open in the agent form: one customer, those of a sales
 * region, of a delivery sector or of another agent, or all that qualify. The radio button chosen
 * unlocks a number field with its search button; a number typed or picked goes through that
 * field's OnExit check, which shows the name or aborts. B_OKClick repeats the check, inserts the
 * links one by one, reopens the agent form's customer list and closes. The agent's code and that
 * list come from the shared AgenteAberto, which must be set before the dialog is used.
 */
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"

#include <QGridLayout>
#include <QIntValidator>
#include <QKeyEvent>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "platform/db/Block.h"
#include "platform/db/Query.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/ListasAgente.h"

TF_Entidade2_Representante_Adiciona_Cliente* F_Entidade2_Representante_Adiciona_Cliente = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// The agent's regions that choose customers (a link key above 0).
constexpr const char* kRegioesDoAgente =
    " EXISTS (SELECT 1 FROM ZEPRA_FIN.REGIAO_REPRESENTANTE RR WHERE RR.SEQUENCIAL_REGIAO_VENDA = "
    "C.SEQUENCIAL_REGIAO_VENDA AND RR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
    " AND RR.SEQUENCIAL_REGIAO_REPRESENTANT > 0)";
// Not blocked (the newest history entry is not 'B') and not linked to this
// agent, whatever the link's exclusion date.
constexpr const char* kElegivel =
    " AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H WHERE H.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " AND H.TIPO = 'B' AND H.ID_HISTORICO_BLOQUEIO = (SELECT MAX(H2.ID_HISTORICO_BLOQUEIO)"
    " FROM ZEPRA_FIN.HISTORICO_BLOQUEIO_CLIENTE H2 WHERE H2.CODIGO_CLIENTE = C.CODIGO_CLIENTE))"
    " AND NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_REPRESENTANTE X WHERE X.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
    " AND X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)";

// The row of a check, or nothing.
rtl::Variant Primeiro(const std::string& sql, const std::vector<std::pair<const char*, double>>& parametros)
{
    // Runs a check query and returns the first column of its first row. Parameters are bound by
    // name, so a name that appears twice in the SQL needs one entry in the list.
    db::TQuery q(kAlias);
    q.SQL.Add(sql);
    for (const auto& [nome, valor] : parametros) q.ParamByName(nome).AsFloat(valor);
    q.Open();
    // No row and a null first column both come back as a null Variant, so the callers treat a
    // record without a name as invalid too.
    return q.IsEmpty() ? rtl::Variant() : q.Fields[0].AsVariant();
}

} // namespace

TNumEdit::TNumEdit(QWidget* parent) : ui::TEdit(parent)
{
    // The range is that of a non-negative 32-bit int; the value still travels as a double because
    // the query parameters are bound with AsFloat.
    setValidator(new QIntValidator(0, 2147483647, this));
    setAlignment(Qt::AlignRight);
}

// An empty field reads as 0, and 0 means "nothing entered" throughout this dialog: the exit checks
// let it pass and OK refuses it for the chosen mode.
double TNumEdit::Value() const { return text().trimmed().isEmpty() ? 0 : text().trimmed().toDouble(); }

// The integer cast keeps the code in plain digits: QString::number on the double itself would turn
// 1234567 into 1.23457e+06.
void TNumEdit::SetValue(double v) { setText(QString::number(qlonglong(v))); }

void TNumEdit::focusOutEvent(QFocusEvent* e)
{
    ui::TEdit::focusOutEvent(e);
    // The exit checks end in rtl::Abort when they reject a number, so the call goes through
    // ui::Guard instead of running bare inside a Qt event.
    if (OnExit) ui::Guard(this, [this] { OnExit(); });
}

TF_Entidade2_Representante_Adiciona_Cliente::TF_Entidade2_Representante_Adiciona_Cliente(QObject* owner)
{
    setObjectName("F_Entidade2_Representante_Adiciona_Cliente");
    setWindowTitle("Adiciona Cliente");
    ui::SetOwner(this, owner);
    auto* g = new QGridLayout(Cliente);
    // The first item and the other pointer-to-pointer items are addresses of the form's members,
    // filled in by the loop below. Row order is customer, region, sector, agent, which is why the
    // control numbers run 4, 1, 2, 3.
    const std::tuple<QRadioButton**, const char*, const char*, TNumEdit**, const char*, ui::TSpeedButton**,
                     const char*, QLabel**, const char*>
        modos[] = {
            {&rbCliente, "rbCliente", "Cliente", &NumEdit4, "NumEdit4", &SpeedButton4, "SpeedButton4", &Label4, "Label4"},
            {&rbRegiao, "rbRegiao", "Região de Venda", &NumEdit1, "NumEdit1", &SpeedButton1, "SpeedButton1", &Label1,
             "Label1"},
            {&rbSetor, "rbSetor", "Setor de Entrega", &NumEdit2, "NumEdit2", &SpeedButton2, "SpeedButton2", &Label2,
             "Label2"},
            {&rbAgente, "rbAgente", "Agente", &NumEdit3, "NumEdit3", &SpeedButton3, "SpeedButton3", &Label3, "Label3"},
        };
    int l = 0;
    for (const auto& [radio, nomeRadio, caption, edit, nomeEdit, botao, nomeBotao, rotulo, nomeRotulo] : modos) {
        *radio = Nomeado(new QRadioButton(QString::fromUtf8(caption), Cliente), nomeRadio);
        g->addWidget(*radio, l, 0);
        *edit = Nomeado(new TNumEdit(Cliente), nomeEdit);
        (*edit)->installEventFilter(this);
        g->addWidget(*edit, l, 1);
        *botao = Botao(Cliente, nomeBotao);
        g->addWidget(*botao, l, 2);
        *rotulo = Rotulo(Cliente, "-", nomeRotulo);
        g->addWidget(*rotulo, l++, 3);
        ui::Connect(*radio, &QRadioButton::clicked, this, [this] { AtivaCampos(); });
    }
    // Has no number field, so the dialog starts with nothing to fill in. It shares the parent
    // Cliente with the other four radio buttons, which is what makes Qt keep them mutually
    // exclusive; the mode tests rely on that.
    rbTodos = Nomeado(new QRadioButton("Todos", Cliente), "rbTodos");
    rbTodos->setChecked(true);
    g->addWidget(rbTodos, l++, 0);
    ui::Connect(rbTodos, &QRadioButton::clicked, this, [this] { AtivaCampos(); });
    g->setColumnStretch(3, 1);
    NumEdit4->OnExit = [this] { VerificaCliente(); };
    NumEdit1->OnExit = [this] { VerificaRegiao(); };
    NumEdit2->OnExit = [this] { VerificaSetor(); };
    NumEdit3->OnExit = [this] { VerificaAgente(); };
    // The second item is the index Pesquisa uses for its own table of fields; the two orders must
    // stay the same.
    const std::pair<ui::TSpeedButton*, int> botoes[] = {{SpeedButton4, 0}, {SpeedButton1, 1}, {SpeedButton2, 2},
                                                         {SpeedButton3, 3}};
    for (const auto& [b, modo] : botoes) ui::Connect(b, &QToolButton::clicked, this, [this, m = modo] { Pesquisa(m); });
    ui::Connect(B_OK, &QToolButton::clicked, this, [this] { B_OKClick(B_OK); });
    // OK and cancel keep the focus where it is.
    for (ui::TSpeedButton* b : {B_OK, B_Sair}) b->setFocusPolicy(Qt::NoFocus);
    resize(520, 220);
}

double TF_Entidade2_Representante_Adiciona_Cliente::Agente() const
{
    // Rounded to a whole number, so a code held as 41.9999999 is used as 42 both in bound
    // parameters and in SQL built as text.
    return double(std::llround(AgenteAberto->CodigoRepresentante()));
}

// setChecked in the constructor does not emit clicked, so the fields get their first locked state
// here.
void TF_Entidade2_Representante_Adiciona_Cliente::FormShow(QObject*) { AtivaCampos(); }

void TF_Entidade2_Representante_Adiciona_Cliente::AtivaCampos()
{
    const std::tuple<QRadioButton*, TNumEdit*, ui::TSpeedButton*, QLabel*> modos[] = {
        {rbCliente, NumEdit4, SpeedButton4, Label4},
        {rbRegiao, NumEdit1, SpeedButton1, Label1},
        {rbSetor, NumEdit2, SpeedButton2, Label2},
        {rbAgente, NumEdit3, SpeedButton3, Label3}};
    // Everything is locked and zeroed before the chosen row is opened, even when the same radio
    // button is clicked again. The zeros matter beyond the screen: B_OKClick passes both the
    // region and the sector number to one query, and a number left from an earlier mode would
    // narrow the result.
    for (const auto& [radio, edit, botao, rotulo] : modos) {
        edit->setEnabled(false);
        Cor(edit, false);
        edit->SetValue(0);
        rotulo->setText("-");
        botao->setEnabled(false);
    }
    for (const auto& [radio, edit, botao, rotulo] : modos)
        if (radio->isChecked()) {
            edit->setEnabled(true);
            Cor(edit, true);
            botao->setEnabled(true);
        }
}

bool TF_Entidade2_Representante_Adiciona_Cliente::eventFilter(QObject* watched, QEvent* event)
{
    // Pairs each number field with the button that searches for it; an event handled here returns
    // true and goes no further.
    if (TeclaPesquisa(watched, event,
                      {{NumEdit4, SpeedButton4}, {NumEdit1, SpeedButton1}, {NumEdit2, SpeedButton2}, {NumEdit3, SpeedButton3}}))
        return true;
    return TDetail_Form::eventFilter(watched, event);
}

void TF_Entidade2_Representante_Adiciona_Cliente::Pesquisa(int modo)
{
    // Indexed by mode: 0 customer, 1 region, 2 sector, 3 agent.
    TNumEdit* edits[] = {NumEdit4, NumEdit1, NumEdit2, NumEdit3};
    TNumEdit* e = edits[modo];
    e->setFocus();
    // The customer and agent searches take finished SQL text, so the code is joined into it; being
    // whole, it prints without a decimal separator that could break the statement.
    const std::string agente = rtl::FloatToStr(Agente());
    rtl::Variant v;
    if (modo == 0 || modo == 3) {
        const std::string sql =
            modo == 0
                ? "SELECT C.CODIGO_CLIENTE \"Código\", C.RAZAO_SOCIAL \"Razão Social\", C.CGC \"CNPJ/CPF\""
                  " FROM ZEPRA_FIN.CLIENTE C WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE_REPRESENTANTE X"
                  " WHERE X.CODIGO_CLIENTE = C.CODIGO_CLIENTE AND X.CODIGO_REPRESENTANTE = " + agente + ")"
                  " AND EXISTS (SELECT 1 FROM ZEPRA_FIN.REGIAO_REPRESENTANTE RR WHERE RR.SEQUENCIAL_REGIAO_VENDA ="
                  " C.SEQUENCIAL_REGIAO_VENDA AND RR.CODIGO_REPRESENTANTE = " + agente + ")"
                : "SELECT DISTINCT R.CODIGO_REPRESENTANTE \"Código\", R.RAZAO_SOCIAL \"Razão Social\""
                  " FROM ZEPRA_FIN.REPRESENTANTE R JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE O"
                  " ON O.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE WHERE R.CODIGO_REPRESENTANTE <> " + agente +
                  " AND O.SEQUENCIAL_REGIAO_VENDA IN (SELECT SEQUENCIAL_REGIAO_VENDA FROM"
                  " ZEPRA_FIN.REGIAO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = " + agente + ")";
        v = F_PesquisaGlobal5->Open(sql, 1, 2, 1, pgWordSearch, "");
    } else {
        TF_PesquisaGlobal& p = *F_PesquisaGlobal;
        // The search form's query is reused, so the old text has to be cleared first; Add would
        // otherwise append to it. The parameter can be bound only once the new text is in place.
        p.Query->Close();
        p.Query->SQL.Clear();
        // A sector reaches the agent through its regions, hence DISTINCT: three of the agent's
        // regions in one sector would otherwise list that sector three times.
        p.Query->SQL.Add(modo == 1 ? "SELECT V.SEQUENCIAL_REGIAO_VENDA \"Código\", V.NOME \"Descrição\""
                                     " FROM ZEPRA_FIN.REGIAO_VENDA V JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE R"
                                     " ON R.SEQUENCIAL_REGIAO_VENDA = V.SEQUENCIAL_REGIAO_VENDA"
                                     " WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY 2"
                                   : "SELECT DISTINCT S.SEQUENCIAL_SETOR_VENDA \"Código\", S.NOME \"Descrição\""
                                     " FROM ZEPRA_FIN.SETOR_VENDA S JOIN ZEPRA_FIN.REGIAO_VENDA V"
                                     " ON V.SEQUENCIAL_SETOR_VENDA = S.SEQUENCIAL_SETOR_VENDA"
                                     " JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE R ON R.SEQUENCIAL_REGIAO_VENDA ="
                                     " V.SEQUENCIAL_REGIAO_VENDA WHERE R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                                     " AND R.SEQUENCIAL_REGIAO_REPRESENTANT > 0 ORDER BY 2");
        p.Query->ParamByName("CODIGO_REPRESENTANTE").AsFloat(Agente());
        p.ResultField = 1;
        p.WordSearch = false;
        v = p.Open();
    }
    // Nothing was picked: the field and its label stay as they were.
    if (v.IsNull()) return;
    e->SetValue(v.AsFloat());
    // SetValue does not trigger the exit check, so it is called here; a picked number is verified
    // like a typed one and gets its name shown.
    e->OnExit();
}

void TF_Entidade2_Representante_Adiciona_Cliente::VerificaCliente()
{
    // An empty field may be left freely; B_OKClick is what insists on a number. The other three
    // checks start the same way.
    if (NumEdit4->Value() == 0) return;
    // The name is found only when the customer's region is one of the agent's, so an existing
    // customer from elsewhere is rejected as well.
    const rtl::Variant nome = Primeiro(std::string("SELECT C.RAZAO_SOCIAL FROM ZEPRA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE"
                                                   " = :CODIGO_CLIENTE AND") + kRegioesDoAgente,
                                       {{"CODIGO_CLIENTE", NumEdit4->Value()}, {"CODIGO_REPRESENTANTE", Agente()}});
    if (nome.IsNull()) {
        ui::MessageDlg("Cliente Inválido!", ui::mtInformation, {ui::mbOK});
        // Hiding the form also takes the focus from the field, and a field no longer visible is
        // not given it back.
        if (NumEdit4->isVisible()) NumEdit4->setFocus();
        // Abort also ends the caller, so when B_OKClick runs this check nothing is inserted and
        // the dialog stays open.
        rtl::Abort();
    }
    Label4->setText(QString::fromStdString(nome.AsString()));
}

void TF_Entidade2_Representante_Adiciona_Cliente::VerificaRegiao()
{
    if (NumEdit1->Value() == 0) return;
    // The join yields a name only for a region linked to this agent.
    const rtl::Variant nome =
        Primeiro("SELECT V.NOME FROM ZEPRA_FIN.REGIAO_VENDA V JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE R"
                 " ON R.SEQUENCIAL_REGIAO_VENDA = V.SEQUENCIAL_REGIAO_VENDA WHERE V.SEQUENCIAL_REGIAO_VENDA ="
                 " :SEQUENCIAL_REGIAO_VENDA AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
                 {{"SEQUENCIAL_REGIAO_VENDA", NumEdit1->Value()}, {"CODIGO_REPRESENTANTE", Agente()}});
    if (nome.IsNull()) {
        ui::MessageDlg("Região de Venda Inválida!", ui::mtInformation, {ui::mbOK});
        if (NumEdit1->isVisible()) NumEdit1->setFocus();
        rtl::Abort();
    }
    Label1->setText(QString::fromStdString(nome.AsString()));
}

void TF_Entidade2_Representante_Adiciona_Cliente::VerificaSetor()
{
    if (NumEdit2->Value() == 0) return;
    // Accepts the sector if at least one of its regions is linked to the agent with a key above 0,
    // the same rule kRegioesDoAgente applies to customers.
    const rtl::Variant nome =
        Primeiro("SELECT S.NOME FROM ZEPRA_FIN.SETOR_VENDA S WHERE S.SEQUENCIAL_SETOR_VENDA = :SEQUENCIAL_SETOR_VENDA"
                 " AND EXISTS (SELECT 1 FROM ZEPRA_FIN.REGIAO_VENDA V JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE R"
                 " ON R.SEQUENCIAL_REGIAO_VENDA = V.SEQUENCIAL_REGIAO_VENDA WHERE V.SEQUENCIAL_SETOR_VENDA ="
                 " S.SEQUENCIAL_SETOR_VENDA AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE"
                 " AND R.SEQUENCIAL_REGIAO_REPRESENTANT > 0)",
                 {{"SEQUENCIAL_SETOR_VENDA", NumEdit2->Value()}, {"CODIGO_REPRESENTANTE", Agente()}});
    if (nome.IsNull()) {
        ui::MessageDlg("Setor de Entrega Inválido!", ui::mtInformation, {ui::mbOK});
        if (NumEdit2->isVisible()) NumEdit2->setFocus();
        rtl::Abort();
    }
    Label2->setText(QString::fromStdString(nome.AsString()));
}

void TF_Entidade2_Representante_Adiciona_Cliente::VerificaAgente()
{
    if (NumEdit3->Value() == 0) return;
    // CODIGO_REPRESENTANTE1 is the number typed, CODIGO_REPRESENTANTE the open agent, who cannot
    // be chosen. O and P are their region links and must meet in one region: regions 3 and 5
    // against 5 and 8 pass through 5, while 3 against 8 finds nothing.
    const rtl::Variant nome =
        Primeiro("SELECT R.RAZAO_SOCIAL FROM ZEPRA_FIN.REPRESENTANTE R WHERE R.CODIGO_REPRESENTANTE ="
                 " :CODIGO_REPRESENTANTE1 AND R.CODIGO_REPRESENTANTE <> :CODIGO_REPRESENTANTE AND EXISTS (SELECT 1"
                 " FROM ZEPRA_FIN.REGIAO_REPRESENTANTE O JOIN ZEPRA_FIN.REGIAO_REPRESENTANTE P"
                 " ON P.SEQUENCIAL_REGIAO_VENDA = O.SEQUENCIAL_REGIAO_VENDA WHERE O.CODIGO_REPRESENTANTE ="
                 " R.CODIGO_REPRESENTANTE AND P.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)",
                 {{"CODIGO_REPRESENTANTE1", NumEdit3->Value()}, {"CODIGO_REPRESENTANTE", Agente()}});
    if (nome.IsNull()) {
        ui::MessageDlg("Representante Inválido!", ui::mtInformation, {ui::mbOK});
        if (NumEdit3->isVisible()) NumEdit3->setFocus();
        rtl::Abort();
    }
    Label3->setText(QString::fromStdString(nome.AsString()));
}

void TF_Entidade2_Representante_Adiciona_Cliente::Insere(double cliente)
{
    // One link per block, committed on its own. If the third of five inserts fails, the first two
    // remain; a new bulk run leaves those out, since kElegivel skips customers already linked.
    db::TBlock b(kAlias);
    b.Add("INSERT INTO ZEPRA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
          " VALUES (NEXTVAL('ZEPRA_FIN.SQ_CLIENTE_REPRESENTANTE'), :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE)");
    b.ParamByName("CODIGO_CLIENTE").AsFloat(cliente);
    b.ParamByName("CODIGO_REPRESENTANTE").AsFloat(Agente());
    b.EndsWithCommit = true;
    b.Execute();
}

void TF_Entidade2_Representante_Adiciona_Cliente::B_OKClick(QObject*)
{
    const std::tuple<QRadioButton*, TNumEdit*, const char*> exigidos[] = {
        {rbCliente, NumEdit4, "Cliente não Informado!"},
        {rbRegiao, NumEdit1, "Região de Venda não Informada!"},
        {rbSetor, NumEdit2, "Setor de Entrega não Informado!"},
        {rbAgente, NumEdit3, "Agente não Informado!"}};
    for (const auto& [radio, edit, mensagem] : exigidos)
        if (radio->isChecked() && edit->Value() == 0) {
            ui::MessageDlg(mensagem, ui::mtInformation, {ui::mbOK});
            rtl::Abort();
        }
    // The number typed is checked here too: the exit check runs only when
    // its edit loses the focus, which OK does not take.
    for (const auto& [radio, edit, mensagem] : exigidos)
        if (radio->isChecked()) edit->OnExit();

    if (rbCliente->isChecked()) {
        Insere(NumEdit4->Value());
    } else {
        db::TQuery c(kAlias);
        if (rbAgente->isChecked()) {
            // DISTINCT because the other agent may hold more than one link to the same customer,
            // and a repeated code would be inserted twice. The text ends in AND since
            // kRegioesDoAgente starts with EXISTS, while kElegivel brings its own AND; both expect
            // the customer table under the alias C.
            c.SQL.Add(std::string("SELECT DISTINCT C.CODIGO_CLIENTE FROM ZEPRA_FIN.CLIENTE C"
                                  " JOIN ZEPRA_FIN.CLIENTE_REPRESENTANTE O ON O.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
                                  " WHERE O.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE1 AND") +
                      kRegioesDoAgente + kElegivel + " ORDER BY C.CODIGO_CLIENTE");
            c.ParamByName("CODIGO_REPRESENTANTE1").AsFloat(NumEdit3->Value());
        } else {
            c.SQL.Add(std::string("SELECT C.CODIGO_CLIENTE FROM ZEPRA_FIN.CLIENTE C JOIN ZEPRA_FIN.REGIAO_VENDA RV"
                                  " ON RV.SEQUENCIAL_REGIAO_VENDA = C.SEQUENCIAL_REGIAO_VENDA WHERE") +
                      kRegioesDoAgente + kElegivel +
                      " AND (:REGIAO_VENDA = 0 OR RV.SEQUENCIAL_REGIAO_VENDA = :REGIAO_VENDA)"
                      " AND (:SETOR_VENDA = 0 OR RV.SEQUENCIAL_SETOR_VENDA = :SETOR_VENDA)"
                      " ORDER BY C.CODIGO_CLIENTE");
            c.ParamByName("REGIAO_VENDA").AsFloat(NumEdit1->Value());
            c.ParamByName("SETOR_VENDA").AsFloat(NumEdit2->Value());
        }
        // Shared by both queries: the region condition and the test for an existing link use this
        // same parameter.
        c.ParamByName("CODIGO_REPRESENTANTE").AsFloat(Agente());
        c.Open();
        // The codes are all read and the query closed before the first insert, because Insere
        // commits and writes to the very table the query tests. With no eligible customer the loop
        // does nothing and the dialog closes without a message.
        std::vector<double> clientes;
        for (; !c.Eof(); c.Next()) clientes.push_back(c.Fields[0].AsFloat());
        c.Close();
        for (double cliente : clientes) Insere(cliente);
    }
    // This is the agent form's own query, so it has to be reopened for the new links to show in
    // its grid.
    db::TQuery& lista = AgenteAberto->ClientesAgente();
    lista.Close();
    lista.ParamByName("codigo_representante").AsFloat(Agente());
    lista.Open();
    Close();
}
