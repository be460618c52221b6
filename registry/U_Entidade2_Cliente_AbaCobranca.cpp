// The customer form's collection pages: collection kinds and instructions,
// and the fixed due days of the customer row.
#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_Cobranca.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <memory>
#include <tuple>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// Builds and runs the collection pages: the cached lists of collection kinds and instructions, and
// the fixed due days, which are fields of the customer row itself. AbreCobranca reads both lists
// together, and their buttons end in AcaoCobranca, which adds, modifies or deletes according to
// the button. The click handlers first try to store a customer under edit, because the rows carry
// its code. Posting a kind checks that it may be the default and that no other one already is. The
// due day handlers only switch their controls on and off.
void TF_Entidade2_Cliente::CriaCobranca(QTabWidget* paginas)
{
    // Any TIPO other than the three named, null included, reads 'À Vista', and any PADRAO other
    // than 1 reads 'Não'. These texts are for the grid and are not in the write statements.
    Linhas(Q_Especie_Cobranca.SQL,
           {"SELECT /*PRG#4370*/ EC.*, E.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,",
            "       (CASE E.TIPO WHEN 'CO' THEN 'Cobrança' WHEN 'CA' THEN 'Carteira' WHEN 'CH' THEN 'Cheque-Pré'",
            "             ELSE 'À Vista' END)::varchar(20) TIPO_COBRANCA,",
            "       (CASE EC.PADRAO WHEN 1 THEN 'Sim' ELSE 'Não' END)::varchar(3) DESCRICAO_PADRAO",
            "  FROM ZEPRA_FIN.ESPECIE_COBRANCA_CLIENTE EC",
            "  LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = EC.ID_ESPECIE_COBRANCA",
            " WHERE EC.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY E.DESCRICAO, EC.ID_ESPECIE_COBRANCA_CLIENTE"});
    Q_Especie_Cobranca.CachedUpdates = true;
    Linhas(Upd_Especie_Cobranca.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.ESPECIE_COBRANCA_CLIENTE",
            "  (ID_ESPECIE_COBRANCA_CLIENTE, CODIGO_CLIENTE, ID_ESPECIE_COBRANCA, PADRAO)",
            "VALUES (:ID_ESPECIE_COBRANCA_CLIENTE, :CODIGO_CLIENTE, :ID_ESPECIE_COBRANCA, :PADRAO)"});
    // The customer code is left out of SET, so a change cannot move a row to another customer. The
    // row is found by the key as it was read.
    Linhas(Upd_Especie_Cobranca.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.ESPECIE_COBRANCA_CLIENTE",
            "   SET ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, PADRAO = :PADRAO",
            " WHERE ID_ESPECIE_COBRANCA_CLIENTE = :OLD_ID_ESPECIE_COBRANCA_CLIENTE"});
    Linhas(Upd_Especie_Cobranca.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.ESPECIE_COBRANCA_CLIENTE",
                                            " WHERE ID_ESPECIE_COBRANCA_CLIENTE = :OLD_ID_ESPECIE_COBRANCA_CLIENTE"});
    Q_Especie_Cobranca.SetUpdateObject(&Upd_Especie_Cobranca);
    Q_Especie_Cobranca.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_ESPECIE_COBRANCA_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_FIN.sq_especie_cobranca_cliente"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("PADRAO").AsInteger(0);
    };
    Q_Especie_Cobranca.BeforePost = [this](db::TQuery& q) { Q_Especie_CobrancaBeforePost(q); };
    // The two events share the work: before the post a kind can be refused by its own data, and
    // after it the row is already in the list and can be counted with the others.
    Q_Especie_Cobranca.AfterPost = [this](db::TQuery& q) { Q_Especie_CobrancaAfterPost(q); };
    DS_Especie_Cobranca = Nomeado(new ui::TDataSource(this, &Q_Especie_Cobranca), "DS_Especie_Cobranca");
    DS_Especie_Cobranca->AutoEdit = false;

    // The instruction comes by a LEFT JOIN, so a row with an unknown instruction code still shows,
    // without a description. The customer is joined strictly, since a row without one has no place
    // here.
    Linhas(Q_Instrucao_Cliente.SQL,
           {"SELECT /*PRG#4370*/ C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, I.CODIGO_INSTRUCAO_COBRANCA, IC.DESCRICAO,",
            "       I.COMPLEMENTO, I.ID_INSTRUCAO_CLIENTE",
            "  FROM ZEPRA_FIN.INSTRUCAO_CLIENTE I",
            "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = I.CODIGO_CLIENTE",
            "  LEFT JOIN ZEPRA_FIN.INSTRUCAO_COBRANCA IC ON IC.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA",
            " WHERE I.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY I.ID_INSTRUCAO_CLIENTE"});
    Q_Instrucao_Cliente.CachedUpdates = true;
    Linhas(UPD_Instrucao_Cliente.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_FIN.INSTRUCAO_CLIENTE",
            "  (CODIGO_CLIENTE, CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO, ID_INSTRUCAO_CLIENTE)",
            "VALUES (:CODIGO_CLIENTE, :CODIGO_INSTRUCAO_COBRANCA, :COMPLEMENTO, :ID_INSTRUCAO_CLIENTE)"});
    Linhas(UPD_Instrucao_Cliente.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.INSTRUCAO_CLIENTE",
            "   SET CODIGO_INSTRUCAO_COBRANCA = :CODIGO_INSTRUCAO_COBRANCA, COMPLEMENTO = :COMPLEMENTO",
            " WHERE ID_INSTRUCAO_CLIENTE = :OLD_ID_INSTRUCAO_CLIENTE"});
    Linhas(UPD_Instrucao_Cliente.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.INSTRUCAO_CLIENTE WHERE ID_INSTRUCAO_CLIENTE = :OLD_ID_INSTRUCAO_CLIENTE"});
    Q_Instrucao_Cliente.SetUpdateObject(&UPD_Instrucao_Cliente);
    Q_Instrucao_Cliente.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_INSTRUCAO_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_INSTRUCAO_CLIENTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
    };
    DS_Instrucao_Cliente = Nomeado(new ui::TDataSource(this, &Q_Instrucao_Cliente), "DS_Instrucao_Cliente");
    DS_Instrucao_Cliente->AutoEdit = false;

    TsEspecieCobranca = Nomeado(new QWidget(paginas), "TsEspecieCobranca");
    paginas->addTab(TsEspecieCobranca, QString::fromUtf8("Espécie Cobrança"));
    PopupMenu5 = GradeComAcoes(TsEspecieCobranca, DBGrid7, "DBGrid7", DS_Especie_Cobranca,
                       {{"ID_ESPECIE_COBRANCA", "Espécie", 60},
                        {"DESCRICAO_ESPECIE_COBRANCA", "Descrição", 240},
                        {"TIPO_COBRANCA", "Tipo", 100},
                        {"DESCRICAO_PADRAO", "Padrão", 60}},
                       "pnlEspecieCobranca", "PopupMenu5",
                       {{&SpeedButton11, "SpeedButton11", "", "Adiciona", "Adiciona5", "Adiciona",
                         QKeySequence(Qt::Key_Insert)},
                        {&SpeedButton12, "SpeedButton12", "", "Modifica", "Modifica5", "Modifica",
                         QKeySequence(Qt::Key_Return)},
                        {&SpeedButton13, "SpeedButton13", "", "Exclui", "Exclui5", "Exclui",
                         QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    TsInstrucaoCobranca = Nomeado(new QWidget(paginas), "TsInstrucaoCobranca");
    paginas->addTab(TsInstrucaoCobranca, QString::fromUtf8("Instrução Cobrança"));
    PopupMenu4 = GradeComAcoes(TsInstrucaoCobranca, DBGrid6, "DBGrid6", DS_Instrucao_Cliente,
                       {{"CODIGO_INSTRUCAO_COBRANCA", "Instrução", 70},
                        {"DESCRICAO", "Descrição", 240},
                        {"COMPLEMENTO", "Complemento", 200}},
                       "pnlInstrucaoCobranca", "PopupMenu4",
                       {{&SpeedButton7, "SpeedButton7", "", "&Adiciona", "Adiciona4", "Adiciona",
                         QKeySequence(Qt::Key_Insert)},
                        {&SpeedButton9, "SpeedButton9", "", "&Modifica", "Modifica4", "Modifica",
                         QKeySequence(Qt::Key_Return)},
                        {&SpeedButton10, "SpeedButton10", "", "&Exclui", "Exclui4", "Exclui",
                         QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    // Each lambda holds its own copy of the button pointer and passes it on as the sender, which
    // is how the action is later told apart. A reference to the loop variable would dangle once
    // the loop ends.
    for (ui::TSpeedButton* b : {SpeedButton11, SpeedButton12, SpeedButton13})
        ui::Connect(b, &QToolButton::clicked, this, [this, b] { SpeedButto11Click(b); });
    for (ui::TSpeedButton* b : {SpeedButton7, SpeedButton9, SpeedButton10})
        ui::Connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton7Click(b); });
    ui::Connect(DBGrid7, &QAbstractItemView::doubleClicked, this, [this] {
        if (SpeedButton12->isEnabled()) SpeedButton12->click();
    });
    ui::Connect(DBGrid6, &QAbstractItemView::doubleClicked, this, [this] {
        if (SpeedButton9->isEnabled()) SpeedButton9->click();
    });

    tbDiasFixos = Nomeado(new QWidget(paginas), "tbDiasFixos");
    auto* l = new QVBoxLayout(tbDiasFixos);
    chkDiasFixos = Caixa(tbDiasFixos, "chkDiasFixos", "Utiliza Dias Fixos de Vencimento", dsCliente,
                         "UTILIZA_DIAS_FIXOS_VENCIMENTO");
    l->addWidget(chkDiasFixos);
    grbDiasFixos = Nomeado(new QGroupBox(tbDiasFixos), "grbDiasFixos");
    auto* g = new QGridLayout(grbDiasFixos);
    // The letters are what the row stores and what rdgTipoMesClick compares, so both places must
    // change together.
    rdgTipoMes = Radio(grbDiasFixos, "rdgTipoMes", "", dsCliente, "TIPO_DIAS_PERMITIDOS",
                       {{"Dias do Mês Permitidos", "M"}, {"Dias Semana Permitidos", "S"}});
    g->addWidget(rdgTipoMes, 0, 0, 2, 1);
    edtDiasPermitidos = Edit(grbDiasFixos, "edtDiasPermitidos", dsCliente, "DIAS_VENCIMENTO_PERMITIDOS", false);
    // The form sees the events of this edit before the edit does, which allows keys to be
    // filtered.
    edtDiasPermitidos->installEventFilter(this);
    g->addWidget(edtDiasPermitidos, 0, 1);
    g->addWidget(Rotulo(grbDiasFixos, "(Informe valores entre 1 e 31, separados por vírgula)"), 0, 2);
    rdgDiasSemana = Nomeado(new ui::TDBCheckGroup(grbDiasFixos), "rdgDiasSemana");
    rdgDiasSemana->SetItems({"Dom", "Seg", "Ter", "Qua", "Qui", "Sex", "Sab"}, 7);
    rdgDiasSemana->SetDataSource(dsCliente);
    rdgDiasSemana->SetDataField("DIAS_SEMANA_PERMITIDOS");
    g->addWidget(rdgDiasSemana, 1, 1, 1, 2);
    l->addWidget(grbDiasFixos);
    l->addStretch(1);
    paginas->addTab(tbDiasFixos, "Dias Fixos de Vencimento");
    // clicked comes from the user's action and not from setChecked, so a value loaded with the
    // customer does not run this handler.
    ui::Connect(chkDiasFixos, &QCheckBox::clicked, this, [this] { chkDiasFixosClick(chkDiasFixos); });
    ui::Connect(rdgTipoMes, &ui::TRadioGroup::clicked, this, [this] { rdgTipoMesClick(rdgTipoMes); });
}

void TF_Entidade2_Cliente::AbreCobranca()
{
    // Both lists are bound to the same code in one go, so neither is left showing another
    // customer.
    AbrePorCliente(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), {&Q_Especie_Cobranca, &Q_Instrucao_Cliente});
}

void TF_Entidade2_Cliente::MostraPreferencias()
{
    PgCtrl_Preferencias->setCurrentWidget(TsEspecieCobranca);
    // The reason for the early ICMSST is open only while its flag is exactly 1.
    HabilitaMotivoICMSST(qryCliente.FieldByName("CALCULA_ICMSST_ANTECIPADO").AsFloat() == 1);
}

namespace {

// The action of a grid's three buttons: Add and Modify in the dialog,
// Delete asked here and written at once.
template <class Dialogo>
void AcaoCobranca(TF_Entidade2_Cliente& f, db::TQuery& q, ui::TSpeedButton* botao, ui::TSpeedButton* adiciona,
                  ui::TSpeedButton* modifica)
{
    // A customer stored just now has its code only from here on.
    if (q.ParamByName("CODIGO_CLIENTE").AsFloat() != f.qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat())
        f.AbreCobranca();
    // One dialog is made for each click, also for a delete that does not use it, and is freed when
    // the function returns.
    std::unique_ptr<Dialogo> d(ui::CreateForm<Dialogo>(f));
    // The action is found by comparing pointers, and whatever is neither Add nor Modify deletes.
    // Only the buttons of the grid that belongs to q may be passed.
    if (botao == adiciona) d->NovoRegistro(q);
    else if (botao == modifica) {
        // Modify needs a current row; on an empty list the click has no effect.
        if (!q.IsEmpty()) d->AlteraRegistro(q);
    } else
        ExcluiNaHora(q, "Deseja excluir registro?");
}

} // namespace

void TF_Entidade2_Cliente::SpeedButto11Click(QObject* Sender)
{
    // The method leaves only if all three buttons are disabled; one enabled is enough to go on.
    if (!SpeedButton11->isEnabled() && !SpeedButton12->isEnabled() && !SpeedButton13->isEnabled()) return;
    if (Editando()) {
        // With a registered collection postal code the customer is stored once ValidaCNPJMatriz
        // accepts it. Without one, storing is still tried for a customer not yet in the table
        // whose FormaJuridica() is 2. In other cases the customer stays under edit, unsaved.
        if (VerificaCEPCadastrado(qryCliente.FieldByName("CEP_COBRANCA").AsString())) {
            if (ValidaCNPJMatriz()) GravaCliente();
        } else if (F_Entidade2_Detalhe->FormaJuridica() == 2 && qryCliente.State() == db::dsInsert &&
                   ValidaCNPJMatriz()) {
            GravaCliente();
        }
        // If storing ended the edit, it is opened again so that the user can go on with the
        // customer form.
        if (!Editando()) qryCliente.Edit();
    }
    // A kind of a customer not stored yet would have no customer code.
    if (qryCliente.State() == db::dsInsert || qryCliente.FieldByName("CODIGO_CLIENTE").IsNull()) return;
    // The cast is unchecked, so the sender must be one of the speed buttons; the connections in
    // CriaCobranca pass nothing else.
    AcaoCobranca<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca>(*this, Q_Especie_Cobranca,
                                                                static_cast<ui::TSpeedButton*>(Sender), SpeedButton11,
                                                                SpeedButton12);
}

void TF_Entidade2_Cliente::SpeedButton7Click(QObject* Sender)
{
    if (!SpeedButton7->isEnabled() && !SpeedButton9->isEnabled() && !SpeedButton10->isEnabled()) return;
    // The state is kept before storing, since GravaCliente may end the edit and the test further
    // down needs to know how things stood.
    const bool editava = Editando();
    // GravaCliente runs only if the customer was under edit, so false means either that nothing
    // was to be stored or that storing failed.
    const bool gravou = editava && GravaCliente();
    if (!Editando()) qryCliente.Edit();
    // This tells the two cases apart: under edit and not stored stops here, while not under edit
    // goes on. It comes after Edit so that the customer form is open for changes either way. The
    // kinds' handler differs, going on for a customer that already has its code.
    if (editava && !gravou) return;
    AcaoCobranca<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca>(*this, Q_Instrucao_Cliente,
                                                                 static_cast<ui::TSpeedButton*>(Sender), SpeedButton7,
                                                                 SpeedButton9);
}

void TF_Entidade2_Cliente::Q_Especie_CobrancaBeforePost(db::TQuery& q)
{
    // Anything but 1, a null included, is stored as 0, and the text follows so that the grid is
    // right without a new reading.
    db::TField& padrao = q.FieldByName("PADRAO");
    if (padrao.AsFloat() != 1) {
        padrao.AsInteger(0);
        q.FieldByName("DESCRICAO_PADRAO").AsString("Não");
    } else {
        q.FieldByName("DESCRICAO_PADRAO").AsString("Sim");
    }
    // The result is null when the kind is not found, and the row then passes without the test
    // below.
    const std::unique_ptr<db::TParams> especie =
        BuscaCampos("ZEPRA_FIN.ESPECIE_COBRANCA", "DESCRICAO, PERMITE_PADRAO", "ID_ESPECIE_COBRANCA", "",
                    q.FieldByName("ID_ESPECIE_COBRANCA").AsVariant());
    // Only a stored 0 forbids the kind as default. A null would also read as 0, so IsNull is asked
    // apart and lets the kind through.
    if (especie && padrao.AsFloat() == 1 && especie->ParamByName("PERMITE_PADRAO").AsFloat() == 0 &&
        !especie->ParamByName("PERMITE_PADRAO").IsNull()) {
        ui::MessageDlg("A Espécie de cobrança " + q.FieldByName("ID_ESPECIE_COBRANCA").AsString() + " - " +
                           especie->ParamByName("DESCRICAO").AsString() +
                           ", não possui permissão para ser utilizada como padrão! Por favor, verifique!",
                       ui::mtError, {ui::mbOK});
        // Aborting before the post keeps the row under edit, with the user's values still in it.
        rtl::Abort();
    }
}

void TF_Entidade2_Cliente::Q_Especie_CobrancaAfterPost(db::TQuery& q)
{
    // The row just posted is part of the count, so a second default shows up here.
    if (VerificaEspecieCobrancaPadrao()) return;
    // The row is put back under edit for the user to correct, and the abort keeps the caller from
    // going on as if the post had succeeded.
    q.Edit();
    rtl::Abort();
}

bool TF_Entidade2_Cliente::VerificaEspecieCobrancaPadrao()
{
    db::TQuery& q = Q_Especie_Cobranca;
    vIdEspecieCobranca = q.FieldByName("ID_ESPECIE_COBRANCA").AsFloat();
    // Back to the very row, also when the same kind is there twice.
    const int linha = q.RecNo();
    int padroes = 0;
    // Counting moves the query's own cursor through the whole list, which is why the row number
    // was kept.
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName("PADRAO").AsFloat() == 1) ++padroes;
    // The position is restored before the message and on both ways out, since the caller edits the
    // current row after a refusal. Without a current row there is no number to return to.
    if (linha > 0) q.RecNo(linha);
    // No default at all is accepted: counts of 0 and 1 pass, while two kinds with PADRAO 1 give 2
    // and are refused.
    if (padroes <= 1) return true;
    ui::MessageDlg("ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! Por favor verifique.",
                   ui::mtWarning, {ui::mbOK});
    return false;
}

void TF_Entidade2_Cliente::chkDiasFixosClick(QObject*)
{
    grbDiasFixos->setEnabled(chkDiasFixos->isChecked());
    // The choice of month or week days is applied again for the controls inside the group. In a
    // disabled group they stay disabled whatever is set on them, because a Qt child follows its
    // parent.
    rdgTipoMesClick(rdgTipoMes);
}

void TF_Entidade2_Cliente::rdgTipoMesClick(QObject*)
{
    const int i = rdgTipoMes->ItemIndex();
    // With nothing chosen the index is -1 and must not reach Values. The empty text matches
    // neither letter, so both day controls are switched off.
    const std::string valor = i < 0 ? std::string() : rdgTipoMes->Values[std::size_t(i)];
    edtDiasPermitidos->setEnabled(valor == "M");
    rdgDiasSemana->setEnabled(valor == "S");
}

void TF_Entidade2_Cliente::edtDiasPermitidosKeyPress(char16_t& Key)
{
    // 8 and 13 are Backspace and Enter, which must pass for editing to work. Typing "5,10,15" goes
    // through whole, while the blank in "5, 10" is dropped.
    const bool passa = Key == 8 || Key == 13 || Key == u',' || (Key >= u'0' && Key <= u'9');
    // Setting the key to 0 through the reference tells the caller to discard it.
    if (!passa) Key = 0;
}
