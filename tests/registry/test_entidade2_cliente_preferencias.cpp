// The customer form's preferences on the real server: collection kinds and
// their one default, collection instructions in their twin dialog, and the
// fixed due days of the customer row.
#include "tests/registry/ClienteTeste.h"

#include "forms/C_PesquisaGlobal5.h"
#include "registry/U_Entidade2_Cliente_Cobranca.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Gives each test the same small catalogue of collection kinds, instructions and CNAE codes, with
// nothing yet assigned to a customer. The static helpers act through the form's buttons and grid
// and then read the result inside its transaction.
class Entidade2ClientePreferencias : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        Entidade2Cliente::SetUp();
        // The customers' rows are deleted before the catalogue rows they refer to. The kinds
        // differ on purpose: 7001 and 7002 may be a default, 7003 may not, and 7004 has an unknown
        // type and a null permission. Only CNAE 81 is marked as resale, and the automatic
        // final-consumer rule is switched off until a test turns it on.
        Exec(R"SQL(
            delete from zepra_fin.especie_cobranca_cliente; delete from zepra_fin.instrucao_cliente;
            delete from zepra_fin.especie_cobranca where id_especie_cobranca between 7001 and 7009;
            delete from zepra_fin.instrucao_cobranca where codigo_instrucao_cobranca between 7001 and 7009;
            insert into zepra_fin.especie_cobranca (codigo_especie_cobranca, id_especie_cobranca, descricao, tipo,
                   permite_padrao)
            values ('T1', 7001, 'BOLETO', 'CO', 1), ('T2', 7002, 'CARTEIRA', 'CA', 1),
                   ('T3', 7003, 'CHEQUE', 'CH', 0), ('T4', 7004, 'DINHEIRO', 'XX', null);
            insert into zepra_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, tipo_complemento)
            values (7001, 'PROTESTAR', 'D'), (7002, 'NAO RECEBER APOS VENCIMENTO', 'V');
            delete from zepra_ven.cnae_cliente; delete from zepra_ven.cnae;
            insert into zepra_ven.cnae (id_cnae, codigo_cnae, descricao, revenda)
            values (81, '4722-9/01', 'AÇOUGUES', 1), (82, '5611-2/01', 'RESTAURANTES', 0),
                   (83, '5620-1/04', 'REFEIÇÕES', 0);
            update zepra.config_zepra set atualiza_consumidor_final = 0;
        )SQL");
    }

    // Adds the CNAE of that code through the lookup; the codes offered.
    static std::string AdicionaCNAE(TF_Entidade2_Cliente& f, const char* codigo)
    {
        // Filled while the search dialog is open, each code followed by ";". The caller can thus
        // check which codes were offered as well as the effect of the choice.
        std::string oferecidos;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            // The search form is reached through its global pointer, so its query can be read only
            // while the dialog opened by B_AddCNAE is up. Locate moves to the wanted row and
            // accepting the dialog takes the current row.
            db::TQuery& p = *F_PesquisaGlobal5->Query;
            for (p.First(); !p.Eof(); p.Next()) oferecidos += p.FieldByName("Código").AsString() + ";";
            EXPECT_TRUE(p.Locate("Código", {codigo}));
            d.accept();
        });
        f.B_AddCNAE->click();
        return oferecidos;
    }
    // Lists "id:default" pairs in the order of their keys, for example "82:1,81:0" when 82 was
    // added first. With no rows string_agg yields null, and the tests compare that with an empty
    // text.
    static std::string CNAEs()
    {
        return NaTransacao("select string_agg(id_cnae || ':' || padrao, ',' order by id_cnae_cliente)"
                           " from zepra_ven.cnae_cliente where codigo_cliente = 600");
    }
    // Ticks or unticks "Padrão" of a row of the grid.
    static void MarcaPadrao(TF_Entidade2_Cliente& f, int linha, bool marca)
    {
        // The mark is set through the model with the check-state role, the same path a ticked box
        // in the view takes, so the form's handlers run. The column number is the index of the
        // PADRAO field, and rows count from 0.
        ui::TDBGrid& g = *f.CXG_CNAEDBTV;
        const QModelIndex i = g.model()->index(linha, f.Q_CNAECliente.FieldByName("PADRAO").Index());
        g.model()->setData(i, marca ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }

    // Lists "kind:default:customer" in the order of the keys. The customer code is included so
    // that a row saved without its customer would be noticed.
    static std::string Especies()
    {
        return NaTransacao("select string_agg(id_especie_cobranca || ':' || padrao || ':' || codigo_cliente, ','"
                           " order by id_especie_cobranca_cliente) from zepra_fin.especie_cobranca_cliente");
    }
};

// Adds or changes a kind in its dialog: the kind typed and left, the
// default box, then "&Grava"; the messages shown meanwhile and whether the
// dialog closed.
struct TResultadoDialogo {
    // Holds the messages shown during the click on B_Grava; those from leaving a refused dialog
    // are kept out.
    std::vector<std::string> mensagens;
    bool fechou = false;
    db::TDataSetState estado = db::dsInactive;
};

// A kind of 0 leaves the row's kind as it is, which is how an existing row is edited. The optional
// callback runs after the save attempt, even when the dialog has already closed.
TResultadoDialogo EditaEspecie(TF_Entidade2_Cliente& f, ui::TSpeedButton* botao, int especie, bool padrao,
                               const std::function<void(TF_Entidade2_Cliente_Detalhe_Especie_Cobranca&)>& depois = {})
{
    TResultadoDialogo r;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& e = static_cast<TF_Entidade2_Cliente_Detalhe_Especie_Cobranca&>(d);
        db::TQuery& q = f.Q_Especie_Cobranca;
        if (especie) {
            q.FieldByName("ID_ESPECIE_COBRANCA").AsInteger(especie);
            // Writing the field from code moves no focus, so the exit handler that normally runs
            // when the user leaves the box is called by hand.
            e.DBEdit3Exit(e.DBEdit3);
        }
        // A click toggles the box, so it is made only when the current state differs from the
        // wanted one.
        if (e.DBCheckBox1->isChecked() != padrao) e.DBCheckBox1->click();
        // A separate script around the save collects just the messages of this click.
        ScriptedAnswers dentro;
        e.B_Grava->click();
        for (const ui::ShownDialog& s : dentro.Shown()) r.mensagens.push_back(s.text);
        // Visibility and state are read before the clean-up below, because leaving the dialog
        // cancels the row and would hide that a refused save keeps it in edit.
        r.fechou = !e.isVisible();
        r.estado = q.State();
        if (depois) depois(e);
        if (e.isVisible()) {
            // Leaving without saving drops the refused row.
            ScriptedAnswers sair;
            // Leaving asks whether to save; the answer No must discard the refused row, so the
            // next case starts with nothing pending.
            sair.Answer(ui::IDNO);
            e.B_Sair->click();
            EXPECT_FALSE(e.isVisible());
            EXPECT_FALSE(q.UpdatesPending());
        }
    });
    botao->click();
    return r;
}

TEST_F(Entidade2ClientePreferencias, OneDefaultCollectionKind)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    ASSERT_EQ(f->PgCtrl_Preferencias->tabText(0).toStdString(), "Espécie Cobrança");
    // Another tab is selected first, so finding the kinds in front afterwards proves that opening
    // the preferences page brings them there.
    f->PgCtrl_Preferencias->setCurrentWidget(f->TabSheet6);
    f->PageControl1->setCurrentWidget(f->tsPreferencias);
    EXPECT_EQ(f->PgCtrl_Preferencias->currentWidget(), f->TsEspecieCobranca) << "the tab opens on the kinds";
    EXPECT_FALSE(f->RdG_MotivoAntecipacaoICMSST->isEnabled()) << "no early ICMS-ST";
    const std::string segunda = "ATENÇÃO: É permitido informar apenas 1 (uma) Espécie de Cobrança como padrão! "
                                "Por favor verifique.";
    const std::string semPermissao = "A Espécie de cobrança 7003 - CHEQUE, não possui permissão para ser utilizada "
                                     "como padrão! Por favor, verifique!";
    // The cases build on each other: the last field is the full table after the case, including
    // rows left by earlier ones. Reordering or removing a case changes what the later ones must
    // expect.
    struct Caso {
        const char* nome;
        bool novo;
        int especie;
        bool padrao;
        std::vector<std::string> mensagens;
        bool fecha;
        const char* linhas;
    };
    // With 7001 as default, a marked 7002 is refused but an unmarked one is accepted. The marked
    // 7003 breaks both rules, yet only the permission message appears. Once 7001 is unticked, a
    // second row of the same kind 7001 may become the default, so duplicate kinds are allowed.
    const Caso casos[] = {
        {"the first default", true, 7001, true, {}, true, "7001:1:600"},
        {"a second default is refused after post", true, 7002, true, {segunda}, false, "7001:1:600"},
        {"the same kind without the mark", true, 7002, false, {}, true, "7001:1:600,7002:0:600"},
        {"a kind that may not be a default", true, 7003, true, {semPermissao}, false, "7001:1:600,7002:0:600"},
        {"that kind unmarked", true, 7003, false, {}, true, "7001:1:600,7002:0:600,7003:0:600"},
        {"the first default unticked", false, 0, false, {}, true,
         "7001:0:600,7002:0:600,7003:0:600"},
        {"the same kind twice", true, 7001, true, {}, true, "7001:0:600,7002:0:600,7003:0:600,7001:1:600"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        db::TQuery& q = f->Q_Especie_Cobranca;
        if (!c.novo) {
            // The edit button works on the current row, so the cursor is placed on 7001 before its
            // mark is removed.
            ASSERT_TRUE(q.Locate("ID_ESPECIE_COBRANCA", {7001}));
        }
        const TResultadoDialogo r =
            EditaEspecie(*f.cliente, c.novo ? f->SpeedButton11 : f->SpeedButton12, c.especie, c.padrao);
        EXPECT_EQ(r.mensagens, c.mensagens);
        EXPECT_EQ(r.fechou, c.fecha);
        if (!c.fecha) {
            // Either state is accepted, since what matters is that the user can correct the
            // refused row.
            EXPECT_TRUE(r.estado == db::dsEdit || r.estado == db::dsInsert) << "the row back in edit";
        }
        EXPECT_EQ(Especies(), c.linhas);
        EXPECT_EQ(q.State(), db::dsBrowse);
    }
    // Five saves were accepted, but one of them changed an existing row, which leaves four rows.
    // The other connection sees none of them until the commit that follows.
    EXPECT_EQ(f->Q_Especie_Cobranca.RecordCount(), 4);
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.especie_cobranca_cliente"), "0") << "no commit of its own";
    Banco().Commit();
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.especie_cobranca_cliente where codigo_cliente = 600"), "4");
}

TEST_F(Entidade2ClientePreferencias, TheKindShowsItsDescriptionTypeAndDefault)
{
    ClienteExistente();
    // The kind with the smaller key has the later description, so "CHEQUE" coming before
    // "DINHEIRO" shows that the order follows the description and not the key.
    Exec("insert into zepra_fin.especie_cobranca_cliente values (9001, 600, 7004, 1), (9002, 600, 7003, 0)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Especie_Cobranca;
    ASSERT_EQ(q.RecordCount(), 2);
    q.First();
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString() + "|" + q.FieldByName("TIPO_COBRANCA").AsString() +
                  "|" + q.FieldByName("DESCRICAO_PADRAO").AsString(),
              "CHEQUE|Cheque-Pré|Não")
        << "ordered by the kind's description";
    // The second row is kind 7004, whose type "XX" is not a known one and is therefore shown as "À
    // Vista".
    q.Next();
    EXPECT_EQ(q.FieldByName("TIPO_COBRANCA").AsString() + "|" + q.FieldByName("DESCRICAO_PADRAO").AsString(),
              "À Vista|Sim");
    // Checks the mapping directly, including the empty type, which falls back to "À Vista" like an
    // unknown one.
    for (const auto& [tipo, texto] : std::vector<std::pair<std::string, std::string>>{
             {"CO", "Cobrança"}, {"CA", "Carteira"}, {"CH", "Cheque-Pré"}, {"AV", "À Vista"}, {"", "À Vista"}})
        EXPECT_EQ(TipoCobranca(tipo), texto);

    SCOPED_TRACE("a kind typed in the dialog shows its description and type");
    // The callback checks the title while the dialog object is still at hand. The lookup texts are
    // then read from the customer form's query after the save.
    TResultadoDialogo r = EditaEspecie(*f.cliente, f->SpeedButton11, 7002, false,
                                       [&](TF_Entidade2_Cliente_Detalhe_Especie_Cobranca& e) {
                                           EXPECT_EQ(e.windowTitle().toStdString(), "Detalhes Espécie Cobrança ");
                                       });
    EXPECT_TRUE(r.fechou);
    ASSERT_TRUE(q.Locate("ID_ESPECIE_COBRANCA", {7002}));
    EXPECT_EQ(q.FieldByName("DESCRICAO_ESPECIE_COBRANCA").AsString() + "|" + q.FieldByName("TIPO_COBRANCA").AsString() +
                  "|" + q.FieldByName("DESCRICAO_PADRAO").AsString(),
              "CARTEIRA|Carteira|Não");
    Banco().Rollback();
}

// The customer is an unsaved insert here, and a kind needs its code. The button must store the
// customer first and open the kind's dialog only if that worked.
TEST_F(Entidade2ClientePreferencias, ANewCustomersKindWaitsForTheCustomerToBeStored)
{
    struct Caso {
        const char* cep;
        bool abre;
        std::vector<std::string> mensagens;
    };
    // The two postal codes decide the outcome: the unregistered one makes storing the customer
    // fail with a message, the registered one lets the dialog open.
    const Caso casos[] = {
        {"99999-999", false, {"O CEP 99999-999 não está cadastrado."}},
        {"15015-000", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        Valor(*f.cliente, "CODIGO_SITUACAO", 1);
        Valor(*f.cliente, "CEP_COBRANCA", c.cep);
        ASSERT_EQ(f->qryCliente.State(), db::dsInsert);
        bool abriu = false;
        std::string codigo;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            // Only the kind's dialog counts as opened; any other dialog that reaches this action
            // leaves the flag false.
            if (d.objectName() != "F_Entidade2_Cliente_Detalhe_Especie_Cobranca") return;
            abriu = true;
            codigo = f->Q_Especie_Cobranca.FieldByName("CODIGO_CLIENTE").AsString();
            // The new row is dropped without being saved, which is why the table must be empty
            // after both cases.
            f->Q_Especie_Cobranca.Cancel();
        });
        f->SpeedButton11->click();
        std::vector<std::string> mensagens;
        // Shown dialogs are filtered by kind, so the opened form itself is not taken for a
        // message.
        for (const ui::ShownDialog& s : answers.Shown())
            if (s.kind == ui::ShownDialog::Message) mensagens.push_back(s.text);
        EXPECT_EQ(mensagens, c.mensagens);
        EXPECT_EQ(abriu, c.abre);
        if (c.abre) {
            EXPECT_EQ(codigo, "600") << "the kind carries the stored customer's code";
        }
        EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.especie_cobranca_cliente"), "0");
        // The next case opens a new form and needs customer 600 unsaved again. The transaction may
        // or may not be open depending on how far the button got, hence the check.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2ClientePreferencias, ADeletedKindStaysDeletedWithoutACustomerSave)
{
    ClienteExistente();
    Exec("insert into zepra_fin.especie_cobranca_cliente values (9001, 600, 7001, 1), (9002, 600, 7002, 0)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Especie_Cobranca;
    ScriptedAnswers answers;
    // The answers are used up in order: the first click gets No and keeps the row, the second gets
    // Yes and deletes it.
    answers.Answer(ui::mrNo).Answer(ui::mrYes);
    ASSERT_TRUE(q.Locate("ID_ESPECIE_COBRANCA_CLIENTE", {9001}));
    f->SpeedButton13->click();
    EXPECT_EQ(Especies(), "7001:1:600,7002:0:600") << "No keeps it";
    f->SpeedButton13->click();
    ASSERT_EQ(answers.Shown().size(), 2u);
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    EXPECT_EQ(Especies(), "7002:0:600") << "written at once";
    EXPECT_EQ(q.RecordCount(), 1);
    // The customer row is still being edited and was not saved. The deletion has nevertheless been
    // written, so a commit alone is enough to keep it.
    EXPECT_EQ(f->qryCliente.State(), db::dsEdit);
    // The entity edit form commits when the customer form closes unsaved.
    Banco().Commit();
    EXPECT_EQ(Scalar("select string_agg(id_especie_cobranca_cliente::text, ',') from"
                     " zepra_fin.especie_cobranca_cliente"),
              "9002");
}

// Adds two instructions in one visit to the dialog, the first through B_Novo and the second
// through the question asked on closing, then deletes one of them.
TEST_F(Entidade2ClientePreferencias, InstructionsInTheirDialog)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Instrucao_Cliente;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& i = static_cast<TF_Entidade2_Cliente_Itens_Instrucao_Cobranca&>(d);
        EXPECT_EQ(d.windowTitle().toStdString(), "Itens das Instruções de Cobrança");
        q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsInteger(7001);
        // The exit handler is called by hand after the code is set; it looks up the description
        // and decides from the instruction's type whether the complement can be edited. Type "D"
        // of 7001 leaves it open, type "V" of 7002 closes it.
        i.DBEdit3Exit(i.DBEdit3);
        EXPECT_EQ(q.FieldByName("DESCRICAO").AsString(), "PROTESTAR");
        EXPECT_TRUE(i.DBEdit5->isEnabled());
        q.FieldByName("COMPLEMENTO").AsString("5 DIAS");
        SCOPED_TRACE("\"&Novo\" saves and goes on");
        // One click posts the current row and starts the next insert without closing the dialog.
        // The first row must therefore already be readable in the transaction.
        i.B_Novo->click();
        EXPECT_TRUE(i.isVisible());
        EXPECT_EQ(q.State(), db::dsInsert);
        EXPECT_EQ(NaTransacao("select codigo_instrucao_cobranca || '|' || complemento || '|' || codigo_cliente"
                              " from zepra_fin.instrucao_cliente"),
                  "7001|5 DIAS|600");
        SCOPED_TRACE("an instruction \"V\" greys the complement and keeps its text");
        q.FieldByName("COMPLEMENTO").AsString("TEXTO JÁ DIGITADO");
        q.FieldByName("CODIGO_INSTRUCAO_COBRANCA").AsInteger(7002);
        i.DBEdit3Exit(i.DBEdit3);
        EXPECT_FALSE(i.DBEdit5->isEnabled());
        EXPECT_EQ(q.FieldByName("COMPLEMENTO").AsString(), "TEXTO JÁ DIGITADO");
        SCOPED_TRACE("closing with a pending row asks");
        // An inner script answers the closing question, keeping its count apart from the outer
        // one. Cancel leaves the dialog and the row untouched; the second attempt answers Yes,
        // which saves the row and closes.
        ScriptedAnswers dentro;
        dentro.Answer(ui::IDCANCEL).Answer(ui::IDYES);
        i.B_Sair->click();
        EXPECT_TRUE(i.isVisible()) << "Cancel keeps the dialog";
        i.B_Sair->click();
        ASSERT_EQ(dentro.Shown().size(), 2u);
        EXPECT_EQ(dentro.Shown()[0].text, "Deseja gravar os dados?");
        EXPECT_EQ(dentro.Shown()[0].caption, "Mensagem");
    });
    f->SpeedButton7->click();
    // The second row holds the complement typed before its code changed to 7002, so a disabled box
    // still has its text stored.
    EXPECT_EQ(NaTransacao("select string_agg(codigo_instrucao_cobranca || '|' || complemento, ','"
                          " order by id_instrucao_cliente) from zepra_fin.instrucao_cliente"),
              "7001|5 DIAS,7002|TEXTO JÁ DIGITADO");
    EXPECT_EQ(q.RecordCount(), 2);
    EXPECT_EQ(q.State(), db::dsBrowse);

    answers.Clear();
    answers.Answer(ui::mrYes);
    // Deletion acts on the current row, so the cursor is moved to 7001 first. Only 7002 may
    // remain.
    ASSERT_TRUE(q.Locate("CODIGO_INSTRUCAO_COBRANCA", {7001}));
    f->SpeedButton10->click();
    EXPECT_EQ(NaTransacao("select string_agg(codigo_instrucao_cobranca::text, ',') from zepra_fin.instrucao_cliente"),
              "7002");
    Banco().Rollback();
}

TEST_F(Entidade2ClientePreferencias, FixedDueDays)
{
    // The two arguments add matching columns and values to the customer's insert. The customer
    // starts with fixed days on, kind S and the week days ";1,5".
    ClienteExistente(", utiliza_dias_fixos_vencimento, tipo_dias_permitidos, dias_semana_permitidos,"
                     " calcula_icmsst_antecipado",
                     ", 1, 'S', ';1,5', 1");
    TFormularios f = Abre();
    ScriptedAnswers answers;
    // The customer form itself runs as the modal dialog here. The action drives it from inside
    // ShowModal and is registered first, because ShowModal returns only after the form closes.
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsPreferencias);
        EXPECT_TRUE(f->RdG_MotivoAntecipacaoICMSST->isEnabled()) << "early ICMS-ST";
        f->PgCtrl_Preferencias->setCurrentWidget(f->tbDiasFixos);
        EXPECT_TRUE(f->grbDiasFixos->isEnabled());
        EXPECT_FALSE(f->edtDiasPermitidos->isEnabled()) << "kind S: the week days";
        EXPECT_TRUE(f->rdgDiasSemana->isEnabled());
        std::vector<bool> marcados;
        for (int i = 0; i < f->rdgDiasSemana->Count(); ++i)
            marcados.push_back(f->rdgDiasSemana->Item(i)->isChecked());
        // The stored numbers are item positions counted from Sunday as 0, so ";1,5" ticks the
        // second and sixth of the seven boxes.
        EXPECT_EQ(marcados, (std::vector<bool>{false, true, false, false, false, true, false})) << "Monday, Friday";

        // Ticking item 0 and unticking item 5 turns ";1,5" into ";0,1"; the list is written in the
        // order of the items, not of the clicks.
        f->rdgDiasSemana->Item(0)->click();
        f->rdgDiasSemana->Item(5)->click();
        EXPECT_EQ(f->qryCliente.FieldByName("DIAS_SEMANA_PERMITIDOS").AsString(), ";0,1") << "Sunday and Monday";

        // Setting the index does not count as a click, so the clicked signal is emitted by hand to
        // let the form switch from week days to days of the month.
        f->rdgTipoMes->SetItemIndex(0);
        emit f->rdgTipoMes->clicked(0);
        EXPECT_TRUE(f->edtDiasPermitidos->isEnabled());
        EXPECT_FALSE(f->rdgDiasSemana->isEnabled());
        EXPECT_EQ(f->qryCliente.FieldByName("TIPO_DIAS_PERMITIDOS").AsString(), "M");
        Digita(*f.cliente, f->edtDiasPermitidos, "5,15,25", f->DBCheckBox3);
        EXPECT_EQ(f->qryCliente.FieldByName("DIAS_VENCIMENTO_PERMITIDOS").AsString(), "5,15,25");
        // Everything but digits and commas is removed when the box is left, so "1a.b0;X" closes up
        // to "10". Naming another control in the call makes the focus leave the box.
        Digita(*f.cliente, f->edtDiasPermitidos, "1a.b0;X", f->DBCheckBox3);
        EXPECT_EQ(f->qryCliente.FieldByName("DIAS_VENCIMENTO_PERMITIDOS").AsString(), "10") << "letters dropped";

        f->chkDiasFixos->click();
        EXPECT_FALSE(f->grbDiasFixos->isEnabled());
        f->chkDiasFixos->click();
        EXPECT_TRUE(f->grbDiasFixos->isEnabled());

        SCOPED_TRACE("stored with the customer row");
        Digita(*f.cliente, f->edtDiasPermitidos, "5,15,25", f->DBCheckBox3);
        ASSERT_TRUE(f->GravaCliente());
        // The week days ";0,1" chosen earlier are null in the stored row. With kind M only the
        // days of the month are kept.
        EXPECT_EQ(NaTransacao("select utiliza_dias_fixos_vencimento || '|' || tipo_dias_permitidos || '|' ||"
                              " dias_vencimento_permitidos || '|' || coalesce(dias_semana_permitidos, '<null>')"
                              " from zepra_fin.cliente where id_entidade = 600"),
                  "1|M|5,15,25|<null>");
    });
    ui::ShowModal(*f.cliente);

    struct Tecla {
        char16_t tecla;
        bool passa;
    };
    // The handler receives the character by reference and sets it to 0 to swallow the key. Digits,
    // comma, backspace (8) and Enter (13) pass; the semicolon and the full stop do not.
    for (const Tecla t : {Tecla{u'0', true}, {u'9', true}, {u',', true}, {8, true}, {13, true}, {u'a', false},
                          {u'.', false}, {u';', false}, {u' ', false}, {u'-', false}}) {
        char16_t k = t.tecla;
        TF_Entidade2_Cliente::edtDiasPermitidosKeyPress(k);
        EXPECT_EQ(k != 0, t.passa) << int(t.tecla);
    }
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClientePreferencias, OneDefaultCNAE)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    // This outer script collects the messages of the grid and of the closing check. AdicionaCNAE
    // uses a script of its own for the search dialog.
    ScriptedAnswers mensagens;
    EXPECT_EQ(AdicionaCNAE(*f.cliente, "5611-2/01"), "4722-9/01;5611-2/01;5620-1/04;");
    EXPECT_EQ(CNAEs(), "82:1") << "the first is the default";
    EXPECT_EQ(AdicionaCNAE(*f.cliente, "4722-9/01"), "4722-9/01;5620-1/04;") << "a code already there is not offered";
    EXPECT_EQ(CNAEs(), "82:1,81:0") << "the second is not";
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.cnae_cliente"), "0") << "no commit without the final-consumer rule";
    ASSERT_EQ(f->Q_CNAECliente.RecordCount(), 2);
    EXPECT_TRUE(mensagens.Shown().empty());

    // Row 1 is CNAE 81, and 82 is still the default. The mark is refused: the field returns to 0
    // and the row stays in edit, so nothing reaches the table.
    MarcaPadrao(*f.cliente, 1, true);
    ASSERT_EQ(mensagens.Shown().size(), 1u);
    EXPECT_EQ(mensagens.Shown()[0].text, "ATENÇÃO: É permitido informar apenas 1 (um) CNAE marcado como padrão");
    EXPECT_EQ(f->Q_CNAECliente.FieldByName("PADRAO").AsInteger(), 0) << "set back";
    EXPECT_EQ(f->Q_CNAECliente.State(), db::dsEdit) << "unposted";
    EXPECT_EQ(CNAEs(), "82:1,81:0");
    // The refused edit is cancelled before another row is touched. Once 82 is unticked, the same
    // mark on 81 is accepted without a further message.
    f->Q_CNAECliente.Cancel();
    MarcaPadrao(*f.cliente, 0, false);
    EXPECT_EQ(CNAEs(), "82:0,81:0") << "a change of the box is written at once";
    MarcaPadrao(*f.cliente, 1, true);
    EXPECT_EQ(CNAEs(), "82:0,81:1");
    EXPECT_EQ(mensagens.Shown().size(), 1u);

    SCOPED_TRACE("without a default the form cannot close");
    MarcaPadrao(*f.cliente, 1, false);
    mensagens.Clear();
    ui::TCloseAction acao = ui::caHide;
    // The customer's own edit is dropped first, so the single message expected below is the one
    // about the missing default.
    f->qryCliente.Cancel();
    EXPECT_TRUE(Aborta([&] { f->FormClose(f.cliente.get(), acao); }));
    ASSERT_EQ(mensagens.Shown().size(), 1u);
    EXPECT_EQ(mensagens.Shown()[0].text, "ATENÇÃO: Para clientes que possuem CNAEs cadastrados, é necessário eleger um "
                                         "padrão!\rPor favor, verifique na aba Dados Pessoais!");
    EXPECT_EQ(f->PgCtrl_Preferencias->currentWidget(), f->TabSheet6);
    // Marking a default again is enough: the same close call, which aborted before, now goes
    // through.
    MarcaPadrao(*f.cliente, 0, true);
    EXPECT_FALSE(Aborta([&] { f->FormClose(f.cliente.get(), acao); }));
    Banco().Rollback();
}

// Adding or deleting a CNAE reloads the customer row, so pending input has to be stored first. The
// test types a note before each action and expects to find it afterwards.
TEST_F(Entidade2ClientePreferencias, AddingOrDeletingACNAEKeepsWhatWasTyped)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    Valor(*f.cliente, "OBSERVACAO", "DIGITADO ANTES");
    AdicionaCNAE(*f.cliente, "5611-2/01");
    EXPECT_EQ(f->qryCliente.FieldByName("OBSERVACAO").AsString(), "DIGITADO ANTES") << "stored before the reload";
    EXPECT_EQ(f->qryCliente.State(), db::dsEdit);
    EXPECT_EQ(NaTransacao("select observacao from zepra_fin.cliente where id_entidade = 600"), "DIGITADO ANTES");
    Valor(*f.cliente, "OBSERVACAO", "DIGITADO DEPOIS");
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes);
    f->B_ExcluiCNAE->click();
    EXPECT_EQ(CNAEs(), "");
    EXPECT_EQ(f->qryCliente.FieldByName("OBSERVACAO").AsString(), "DIGITADO DEPOIS");

    SCOPED_TRACE("a customer row that cannot be stored stops the action");
    // An unregistered postal code makes the customer impossible to store. The action must then
    // stop before the search opens, keeping the typed value on screen instead of reloading over
    // it.
    Valor(*f.cliente, "CEP_COBRANCA", "99999-999");
    answers.Clear();
    bool consultou = false;
    answers.Act([&](QDialog& d) {
        // Dialogs are compared by address with the global search form, so a message box reaching
        // this action is not mistaken for it.
        if (&d == static_cast<QDialog*>(F_PesquisaGlobal5)) consultou = true;
    });
    f->B_AddCNAE->click();
    EXPECT_FALSE(consultou);
    EXPECT_EQ(f->qryCliente.FieldByName("CEP_COBRANCA").AsString(), "99999-999") << "nothing dropped";
    EXPECT_EQ(CNAEs(), "");
    Banco().Rollback();
}

TEST_F(Entidade2ClientePreferencias, FinalConsumerFromTheCNAECodes)
{
    ClienteExistente(", consumidor_final", ", 1");
    // Switched on before the form is created, since the check right after FormShow already expects
    // the flag to be locked.
    Exec("update zepra.config_zepra set atualiza_consumidor_final = 1");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    EXPECT_FALSE(f->DBCheckBox10->isEnabled()) << "the flag is the CNAE codes'";
    const std::string consumidor = "select consumidor_final from zepra_fin.cliente where id_entidade = 600";
    // Code 82 is not a resale code, so the flag stays 1; adding 81, which is one, turns it to 0.
    // These checks use the other connection, so with the rule on the changes are committed, unlike
    // in the test of the default CNAE.
    AdicionaCNAE(*f.cliente, "5611-2/01");
    EXPECT_EQ(Scalar(consumidor), "1") << "no resale: committed by its block";
    EXPECT_EQ(f->qryCliente.FieldByName("CONSUMIDOR_FINAL").AsString(), "1") << "the row reloaded";
    AdicionaCNAE(*f.cliente, "4722-9/01");
    EXPECT_EQ(Scalar(consumidor), "0") << "a resale code";
    ScriptedAnswers answers;
    answers.Answer(ui::mrYes).Answer(ui::mrYes);
    // The last row is the resale code 81. Deleting it leaves 82 and the flag returns to 1;
    // deleting 82 as well leaves no code, and the flag becomes 0 rather than keeping its last
    // value.
    f->Q_CNAECliente.Last();
    f->B_ExcluiCNAE->click();
    EXPECT_EQ(Scalar(consumidor), "1");
    f->B_ExcluiCNAE->click();
    EXPECT_EQ(Scalar(consumidor), "0") << "no CNAE at all";
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.cnae_cliente"), "0");
}

TEST_F(Entidade2ClientePreferencias, ReceivingTimesOfferedAreThoseOfAllCustomers)
{
    struct Caso {
        const char* horarios;
        std::vector<std::string> itens;
    };
    // With no times stored, the list has a single empty entry. In the second case customers 9601
    // and 9602 share one time, which must appear once, and sorting puts it before the time of
    // customer 600.
    const Caso casos[] = {
        {"update zepra_fin.cliente set horario_recebimento = null", {""}},
        {"update zepra_fin.cliente set horario_recebimento = case id_entidade when 600 then '14:00 AS 18:00'"
         " else '07:00 AS 11:00' end",
         {"07:00 AS 11:00", "14:00 AS 18:00"}},
    };
    ClienteExistente();
    Exec("insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, origem, tipo_troca,"
         " especie_pagamento, sequencial_situacao_cliente)"
         " values (9601, 9601, 'OUTRO', 'C', 'CH', 'CO', 1001), (9602, 9602, 'MAIS UM', 'C', 'CH', 'CO', 1001)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.horarios);
        Exec(c.horarios);
        // A new form is opened for each case, because the list is read again from the rows just
        // updated.
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        std::vector<std::string> itens;
        for (int i = 0; i < f->cxDBCB_HorarioRecebimento->count(); ++i)
            itens.push_back(f->cxDBCB_HorarioRecebimento->itemText(i).toStdString());
        EXPECT_EQ(itens, c.itens) << "distinct, in order";
        if (Banco().InTransaction()) Banco().Rollback();
    }
    // These customers were inserted outside the form's transaction, so the rollback does not
    // remove them and the test has to.
    Exec("delete from zepra_fin.cliente where id_entidade in (9601, 9602)");
}

TEST_F(Entidade2ClientePreferencias, FreightModality)
{
    // The rows are inserted out of order and include "10", which as text would sort before "9".
    // The expected list 0, 1, 9, 10 therefore proves a numeric order. The types also cover "X",
    // shown as "-", and null, shown as nothing.
    Exec("delete from zepra_fis.modalidade_frete_nfe;"
         " insert into zepra_fis.modalidade_frete_nfe values ('9', 'SEM FRETE', 'X'), ('10', 'OUTROS', null),"
         " ('1', 'FOB', 'T'), ('0', 'CIF', 'P')");
    // The customer gets modality 1 with freight charged, which the combo box and the check box
    // must show on opening.
    ClienteExistente(", codigo_modalidade_frete, cobrar_frete_venda", ", 1, 1");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& m = f->Q_ModalidadeFrete;
    std::string lista;
    for (m.First(); !m.Eof(); m.Next())
        lista += m.FieldByName("DESCRICAO_MODALIDADE").AsString() + "/" + m.FieldByName("TIPO_TRANSPORTE_DESC").AsString() + ";";
    EXPECT_EQ(lista, "0 - CIF/Próprio;1 - FOB/Terceiro;9 - SEM FRETE/-;10 - OUTROS/;") << "in the codes' numeric order";
    EXPECT_EQ(f->cmdCombobox->currentText().toStdString(), "1 - FOB");
    EXPECT_TRUE(f->chkCobrarFreteVenda->isChecked());
    Banco().Rollback();
}

// Needs neither a form nor the server: it checks the text format of the week days on its own, in
// both directions.
TEST(DiasSemanaPermitidos, TheCheckGroupsIndicesFormat)
{
    struct Caso {
        std::vector<bool> marcados;
        const char* texto;
    };
    const Caso casos[] = {
        {{false, false, false, false, false, false, false}, ""},
        {{true, false, false, false, false, false, false}, ";0"},
        {{false, true, false, true, false, true, false}, ";1,3,5"},
        {{true, true, true, true, true, true, true}, ";0,1,2,3,4,5,6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        EXPECT_EQ(ui::TDBCheckGroup::Codifica(c.marcados), c.texto);
        // The text lists just the checked positions, so the number of items has to be passed in to
        // get back all seven entries, unchecked ones included.
        EXPECT_EQ(ui::TDBCheckGroup::Decodifica(c.texto, 7), c.marcados);
    }
    // Grayed items read as unchecked; a list without ";" is the checked
    // list; what is not an index is passed over.
    EXPECT_EQ(ui::TDBCheckGroup::Decodifica("2;4", 7), (std::vector<bool>{false, false, false, false, true, false, false}));
    EXPECT_EQ(ui::TDBCheckGroup::Decodifica("1,6", 7), (std::vector<bool>{false, true, false, false, false, false, true}));
    // Here "x" is no number and 9 lies beyond the last index 6, so 3 is the only item checked. A
    // bad entry does not spoil the ones after it.
    EXPECT_EQ(ui::TDBCheckGroup::Decodifica(";x,9,3", 7), (std::vector<bool>{false, false, false, true, false, false, false}));
}

} // namespace
