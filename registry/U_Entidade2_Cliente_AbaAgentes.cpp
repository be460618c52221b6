// The customer form's tab of sales agents ("Agentes de Vendas"): the list,
// its buttons and the stamped removal.
#include "registry/U_Entidade2_Cliente.h"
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
// Builds the list of a customer's sales agents with its write statements and buttons, and runs the
// actions on it. CriaAgentes prepares the query once, so AbreAgentes only has to bind the current
// customer's code and read again. Adding and changing go through F_Entidade2_Cliente_Agente, while
// a removal stamps the row with date and user and reads the list again, whose query leaves stamped
// rows out. DetalhesAgente points F_Entidade2_Detalhe at the agent for a while and must bring it
// back to the customer's entity.
constexpr const char* kAlias = "Data_Base";
}

// TbsCliente_Repres must exist before this runs, since the layout and the grid are built on it.
// AbreAgentes can only follow, as it binds a parameter of the SQL set here.
void TF_Entidade2_Cliente::CriaAgentes()
{
    // The LEFT JOIN keeps an assignment in the list even when its agent has no ENTIDADE row. The
    // day columns turn numbers into names, Sunday being 1, so DIA_VISITA 2 reads 'Segunda' and a
    // null day gives a null name.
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
    // Post only changes the rows held in memory; nothing reaches the table until ApplyUpdates
    // runs.
    Q_ClienteRepresentante.CachedUpdates = true;
    // Only real columns of CLIENTE_REPRESENTANTE belong here. FANTASIA and the DESC texts come
    // from the join and the CASE expressions and cannot be written back.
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
        // A second update object serves as scratch: only its insert statement is copied over. The
        // modify statement built from the full list stays, because the removal writes
        // DATA_EXCLUSAO and USUARIO_EXCLUSAO through it.
        db::TUpdateSQL insercao;
        EscritaPorChave(insercao, "/*PRG#4370*/", "ZEPRA_FIN.CLIENTE_REPRESENTANTE", novas);
        Upd_ClienteRepresentante.InsertSQL.SetText(insercao.InsertSQL.Text());
    }
    // Rows leave this list by an update that stamps them, so no delete statement is kept.
    Upd_ClienteRepresentante.DeleteSQL.Clear();
    Q_ClienteRepresentante.SetUpdateObject(&Upd_ClienteRepresentante);
    Q_ClienteRepresentante.AfterOpen = [](db::TQuery& q) {
        for (const char* c : {"LIMITE_PEDIDO", "MEDIA_COMPRA"}) q.FieldByName(c).DisplayFormat = "###,###,##0.00";
    };
    Q_ClienteRepresentante.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_CLIENTE_REPRESENTANTE").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_REPRESENTANTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("PERIODICIDADE_VISITA").AsString("S");
        // The CASE in the SELECT fills this text only on reading, so a new row needs it set by
        // hand to agree with the 'S' above.
        q.FieldByName("DESCRICAO_PERIODICIDADE").AsString("Semanal");
        q.FieldByName("MEDIA_COMPRA").AsFloat(0);
        q.FieldByName("LIMITE_PEDIDO").AsFloat(0);
    };
    Q_ClienteRepresentante.BeforePost = [](db::TQuery& q) {
        const std::pair<const char*, const char*> dias[] = {{"DESC_DIA_VISITA", "DIA_VISITA"},
                                                             {"DESC_DIA_VISITA2", "DIA_VISITA2"}};
        // The day names picked on screen are turned back into numbers, which must follow the CASE
        // of the SELECT. A result of 0 leaves the number already in the row untouched.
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
    // A disabled button gives a plain false before any permission is asked. A missing permission
    // does not return at all but leaves through rtl::Abort, so the caller's action is not reached
    // in either case.
    auto permitido = [this](ui::TSpeedButton* b) {
        if (!b->isEnabled()) return false;
        if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
        return true;
    };
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this, permitido] {
        if (!permitido(SpeedButton1)) return;
        AcaoGrade(true, Q_ClienteRepresentante, [this](db::TQuery& q) {
            // The list may still be closed or bound to another code, as when the customer has only
            // just been stored. It is read again first, so that the new row goes into the set of
            // the right customer.
            if (!q.Active() ||
                q.ParamByName("CODIGO_CLIENTE").AsFloat() != qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
                AbreAgentes();
            F_Entidade2_Cliente_Agente->NovoRegistro(q);
        });
    });
    // Changing needs a current row, so a closed or empty list makes the click do nothing.
    ui::Connect(SpeedButton8, &QToolButton::clicked, this, [this, permitido] {
        if (permitido(SpeedButton8) && Q_ClienteRepresentante.Active() && !Q_ClienteRepresentante.IsEmpty())
            F_Entidade2_Cliente_Agente->AlteraRegistro(Q_ClienteRepresentante);
    });
    ui::Connect(SpeedButton3, &QToolButton::clicked, this, [this, permitido] {
        if (permitido(SpeedButton3)) ExcluiAgente();
    });
    ui::Connect(SpeedButton17, &QToolButton::clicked, this, [this] { DetalhesAgente(); });
    // Going through the button keeps the double click under the same permission check as the
    // button itself.
    ui::Connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (SpeedButton8->isEnabled()) SpeedButton8->click();
    });
}

void TF_Entidade2_Cliente::AbreAgentes()
{
    // An open query would keep the rows of the former customer; closing it first makes Open run
    // with the new code.
    Q_ClienteRepresentante.Close();
    Q_ClienteRepresentante.ParamByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    Q_ClienteRepresentante.Open();
}

void TF_Entidade2_Cliente::ExcluiAgente()
{
    // The question comes before the look at the list, so a yes on a closed or empty list ends
    // without writing.
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    db::TQuery& q = Q_ClienteRepresentante;
    if (!q.Active() || q.IsEmpty()) return;
    // Date and user are asked of the database, so the stamp does not depend on the workstation's
    // clock or login.
    db::TQuery agora(kAlias);
    agora.SQL.Add("SELECT /*PRG#4370*/ SYSDATE() DATA, USER USUARIO FROM DUAL");
    agora.Open();
    q.Edit();
    q.FieldByName("DATA_EXCLUSAO").AsVariant(agora.FieldByName("DATA").AsVariant());
    q.FieldByName("USUARIO_EXCLUSAO").AsString(agora.FieldByName("USUARIO").AsString());
    q.Post();
    // ApplyUpdates sends the stamped row through the modify statement, and CommitUpdates then
    // clears the cache. In the other order the cache would be emptied with the stamp unsent.
    q.ApplyUpdates();
    q.CommitUpdates();
    // The stamped row is still in the loaded set; only a new reading applies DATA_EXCLUSAO IS NULL
    // and drops it.
    AbreAgentes();
}

void TF_Entidade2_Cliente::DetalhesAgente()
{
    const std::function<void(QObject*)>& consulta = FormsEntidade().consultaRepresentante;
    // The hook that opens the agent's form may not be set, and without it or without a current row
    // there is nothing to show.
    if (!consulta || !Q_ClienteRepresentante.Active() || Q_ClienteRepresentante.IsEmpty()) return;
    // Both identities are read before the form is switched, so the way back does not depend on
    // what happens to the rows while the agent's form is open.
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
