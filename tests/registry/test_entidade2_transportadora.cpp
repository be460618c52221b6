// The carrier role form on the real server: a new carrier from the edit
// form to the commit, the new row's key and defaults, the emitter type's
// stored null, the plate masks, a company without its tax number, and every
// rule of the post check.
#include "tests/registry/EntidadeTeste.h"

#include <QTest>

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QRadioButton>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/TempoLeitura.h"
#include "platform/soap/SoapError.h"
#include "registry/WS_PamCard.h"
#include "tests/platform/http/FakeHttpPeer.h"
#include "tests/platform/http/SoapPeer.h"
#include "registry/U_Entidade2_Transportadora.h"
#include "registry/U_Entidade2_Transportadora_CND.h"
#include "registry/U_Entidade2_Transportadora_Seguro.h"
#include "registry/U_Entidade2_Transportadora_Serie.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Fixture for the carrier role form. Entity 700 is a company that becomes the carrier, 701 an
// individual who serves as manager and, later, as a carrier in his own right. The master data the
// checks look up (accounts, species, companies, insurers, tax situations) is laid anew for each
// test, because several tests commit.
class Entidade2Transportadora : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        // The rows are chosen for the checks that follow. Account 6001 ("21") has children and
        // must be refused, while 6002 ("2101") and 6004 ("21.02") are on the last level. Tax
        // situation '01' is of type 'S' and '50' of type 'E', so one passes and one fails the exit
        // rule. Company 3 is deleted so that a test can decide whether it exists.
        Exec(R"SQL(
            delete from zepra_ven.transportadora_cte;
            delete from zepra_ven.rateio_valor_frete_compra;
            delete from zepra_ven.transportadora_frete_venda;
            delete from zepra_ven.calculo_frete;
            insert into zepra_ven.calculo_frete (id_calculo_frete, descricao) values (11, 'POR PESO'), (12, 'POR VALOR');
            delete from zepra_ven.transportadora_seguro;
            delete from zepra_ven.transportadora_cnd;
            delete from zepra_fis.seguradora;
            delete from zepra_fis.situacao_tributaria_pis_cofins;
            insert into zepra_fis.situacao_tributaria_pis_cofins values ('01', 'TRIBUTÁVEL', 'S'), ('50', 'CRÉDITO', 'E');
            insert into zepra_fis.seguradora values (1, 'SEGURADORA PAULISTA'), (2, 'CARGAS SEGURAS');
            delete from zepra_fis.conta_contabil;
            delete from zepra_fin.especie_titulo;
            delete from zepra_ger.empenho;
            delete from zepra_ger.grupo_empenho;
            delete from zepra_fis.empresa where codigo_empresa in (1, 3);
            insert into zepra_fis.empresa (codigo_empresa, razao_social, cgc)
            values (1, 'FRIGORÍFICO MATRIZ', '11.222.333/0001-81');
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai)
            values (6001, '21', 'FRETES', 1, null), (6002, '2101', 'FRETES A PAGAR', 1, 6001),
                   (6004, '21.02', 'FRETES DIVERSOS', 1, 6001);
            insert into zepra_fin.especie_titulo values (9001, 'DM', 'DUPLICATA');
            insert into zepra_ger.grupo_empenho values (1, 'R');
            insert into zepra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo,
                   tipo_empenho_financeiro) values (2101, 'FRETES DE GADO', 1, 1, 1);
        )SQL");
        Empresa(1);
        Entidade(700, "TRANSPORTES SÃO JOÃO LTDA", "J", "45.723.174/0001-10", ", id_pais", ", 1");
        Entidade(701, "JOSÉ GERENTE", "F", "529.982.247-25");
        // Exceptions raised inside event handlers are collected here instead of being shown.
        // TearDown turns each into a test failure, so an error in a click handler cannot pass
        // unnoticed just because the expectations still hold.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        // By now the test body has ended and the forms held by its unique_ptr are destroyed. The
        // global is cleared so that nothing in the next test can follow it to the old form.
        F_Entidade2_Transportadora = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // Holds the two forms a carrier test needs. Members are destroyed in reverse order, so the
    // carrier form goes before the edit form it was opened over. The arrow operator leads to the
    // carrier form, the one nearly every expectation is about.
    struct TFormularios {
        TDetalhe detalhe;
        std::unique_ptr<TF_Entidade2_Transportadora> transportadora;
        TF_Entidade2_Transportadora* operator->() const { return transportadora.get(); }
    };
    // Opens the edit form on the entity first, because the carrier form is built on the entity
    // that form has loaded. The carrier form is created but not shown; a test that needs the work
    // done on showing calls FormShow itself or runs the form with ShowModal.
    static TFormularios Abre(int id = 700)
    {
        TFormularios f{AbreDetalhe(id), nullptr};
        f.transportadora.reset(ui::CreateForm<TF_Entidade2_Transportadora>(quarion::Application()));
        return f;
    }
};

TEST_F(Entidade2Transportadora, ANewCarrierFromTheEditFormToTheCommit)
{
    TDetalhe d = AbreDetalhe(700);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        d->rbTransportadora->click();
        ASSERT_TRUE(d->bbEditTipoEntidade->isEnabled()) << "the carrier form is in the module";
        // This inner action is queued before the button is clicked, since the click opens the
        // carrier form as a dialog and does not return until it closes. The outer action runs over
        // the edit form, the inner one over the carrier form.
        answers.Act([&](QDialog& tela) {
            TF_Entidade2_Transportadora& f = *F_Entidade2_Transportadora;
            EXPECT_EQ(f.windowTitle().toStdString(), "Detalhes Transportadora");
            EXPECT_EQ(f.DBEdit_NomeEntidade->text().toStdString(), "TRANSPORTES SÃO JOÃO LTDA");
            EXPECT_FALSE(f.B_Grava->isEnabled());
            // Focus and leaving events reach the edits only in the active window, and this test
            // depends on them: the manager's name, for instance, is looked up when its code edit
            // loses the focus.
            QApplication::setActiveWindow(&tela);
            f.DBEdit_UFPlaca->setFocus();
            QTest::keyClicks(f.DBEdit_UFPlaca, "sp");
            f.DBEdit_Placa->setFocus();
            // Home puts the cursor at the first place of the mask. The blank in the mask is a
            // literal, so the seven keys "abc1d23" fill the places around it and come out as "ABC
            // 1D23".
            QTest::keyClick(f.DBEdit_Placa, Qt::Key_Home);
            QTest::keyClicks(f.DBEdit_Placa, "abc1d23");
            f.edtCodigoGerente->setFocus();
            QTest::keyClicks(f.edtCodigoGerente, "701");
            // Moving the focus away from the manager's code makes the form look up 701, which is
            // why the name can be expected on the next line.
            f.DBEdit_CapacidadeCarga->setFocus();
            EXPECT_EQ(f.DBText_Gerente->text().toStdString(), "JOSÉ GERENTE");
            EXPECT_EQ(f.QryTransportadora.State(), db::dsInsert);
            EXPECT_TRUE(f.B_Grava->isEnabled());
            f.B_Grava->click();
            // The form is still visible only if the save was refused. The messages are then
            // reported, and the row is cancelled and the form closed, so that the modal loop ends
            // and the test fails instead of hanging.
            if (tela.isVisible()) {
                for (const ui::ShownDialog& s : answers.Shown()) ADD_FAILURE() << "not saved: " << s.text;
                f.QryTransportadora.Cancel();
                f.B_Sair->click();
            }
        });
        d->bbEditTipoEntidade->click();
        EXPECT_TRUE(d->cbTransportadora->isChecked());
        EXPECT_FALSE(Banco().InTransaction()) << "committed";
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
    // The expected text reads: the key 700 equal to the entity's, its name, tax number, plate,
    // state and manager, then the five defaults run together. "1RNS00" is 1 for
    // aceita_obs_subcontrato, R for forma_desconto, NS for tipo_transportador, 0 for mdfe_gerar
    // and 0 for subcontratado. The emitter type has no value and is spelled out as "<null>"
    // because concat_ws would skip a null.
    EXPECT_EQ(Scalar("select concat_ws(' ', sequencial_transportadora, razao_social, cgc, placa_veiculo, uf_placa,"
                     " id_entidade_gerente, aceita_obs_subcontrato || forma_desconto || tipo_transportador ||"
                     " mdfe_gerar || subcontratado, coalesce(tipo_emitente::text, '<null>'))"
                     " from zepra_ven.transportadora where id_entidade = 700"),
              "700 TRANSPORTES SÃO JOÃO LTDA 45.723.174/0001-10 ABC 1D23 SP 701 1RNS00 <null>");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700"
                     " and id_tipo_entidade = " + std::to_string(kTransportadora)),
              "1");
}

TEST_F(Entidade2Transportadora, TheEmitterTypeZeroIsStoredNullAndReadsBackZero)
{
    TFormularios f = Abre();
    ScriptedAnswers answers;
    // There is no carrier row yet, so Edit on the data source starts a new one. Many tests below
    // rely on this: the same call serves for a stored row and for a first one.
    f->DsqryTransportadora->Edit();
    f->QryTransportadora.FieldByName("TIPO_EMITENTE").AsInteger(0);
    ASSERT_TRUE(f->GravaTransportadora());
    EXPECT_EQ(NaTransacao("select coalesce(tipo_emitente::text, '<null>') from zepra_ven.transportadora"
                          " where id_entidade = 700"),
              "<null>");
    // The second form is opened without a commit or rollback in between, so it reads the row the
    // first one has just written. The null must come back as "0", and the value 2 must be stored
    // as it is, so only zero is translated.
    TFormularios g = Abre();
    EXPECT_EQ(g->QryTransportadora.FieldByName("TIPO_EMITENTE").AsString(), "0");
    g->DsqryTransportadora->Edit();
    g->QryTransportadora.FieldByName("TIPO_EMITENTE").AsInteger(2);
    ASSERT_TRUE(g->GravaTransportadora());
    EXPECT_EQ(NaTransacao("select tipo_emitente from zepra_ven.transportadora where id_entidade = 700"), "2");
    EXPECT_TRUE(answers.Shown().empty());
}

TEST_F(Entidade2Transportadora, ThePlateMaskFollowsTheCountry)
{
    // Countries 55 and 249.
    for (const auto& [pais, mascara] : {std::pair<int, const char*>{1, "LLL 0A00"}, {3, "LLL 000"}}) {
        SCOPED_TRACE(pais);
        Exec("update zepra_ven.entidade set id_pais = " + std::to_string(pais) + " where id_entidade = 700");
        TFormularios f = Abre();
        // The mask is set when the form is shown, and Abre does not show it. The call stands in
        // for that. The numbers 1 and 3 are keys of the country table, not the country codes
        // themselves.
        f->FormShow(f.transportadora.get());
        EXPECT_EQ(f->QryTransportadora.FieldByName("PLACA_VEICULO").EditMask, mascara);
        Banco().Rollback();
    }
}

// The first thing typed on a carrier without a row is its plate; the row
// is then created by "Adiciona" of the apportionment and keeps the plate.
TEST_F(Entidade2Transportadora, TheFirstPlateTypedIsKeptWhenTheRowIsCreated)
{
    Exec("update zepra_ven.entidade set id_pais = 1 where id_entidade = 700");
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& tela) {
        QApplication::setActiveWindow(&tela);
        ASSERT_TRUE(f->QryTransportadora.IsEmpty());
        // A real mouse click near the left edge is used here rather than setFocus and Home,
        // because the click sets both the focus and the cursor. The carrier has no row at this
        // point, so the keys have to start one.
        QTest::mouseClick(f->DBEdit_Placa, Qt::LeftButton, Qt::NoModifier, QPoint(4, f->DBEdit_Placa->height() / 2));
        ASSERT_TRUE(f->DBEdit_Placa->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), "abc1d23");
        EXPECT_EQ(f->DBEdit_Placa->text().toStdString(), "ABC 1D23");
        // Adding an apportionment needs a carrier row to hang on, so this click posts the carrier
        // first. The plate must arrive in the table and must still be shown afterwards, not be
        // wiped when the row is read again.
        QTest::mouseClick(f->btnAdicionaRateio, Qt::LeftButton);
        EXPECT_EQ(NaTransacao("select placa_veiculo from zepra_ven.transportadora where id_entidade = 700"),
                  "ABC 1D23");
        EXPECT_EQ(f->DBEdit_Placa->text().toStdString(), "ABC 1D23");
        // The new apportionment row and then the carrier row are taken out of edit, so that
        // "B_Sair" can close the form without a question to answer.
        f->Q_Rateio_Frete_Compra.Cancel();
        f->QryTransportadora.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f.transportadora);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

TEST_F(Entidade2Transportadora, APlateTypedIntoItsMaskIsStoredInUpperCase)
{
    // Countries 55 and 249: a letter or digit in the fifth place only on the domestic plate.
    const struct {
        int pais;
        const char* digitado;
        const char* guardado;
    } casos[] = {{1, "abc1d23", "ABC 1D23"}, {1, "xyz9876", "XYZ 9876"}, {3, "abc123", "ABC 123"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        Exec("update zepra_ven.entidade set id_pais = " + std::to_string(c.pais) + " where id_entidade = 700");
        TFormularios f = Abre();
        ScriptedAnswers answers;
        answers.Act([&](QDialog& tela) {
            QApplication::setActiveWindow(&tela);
            f->DBEdit_Placa->setFocus();
            QTest::keyClick(f->DBEdit_Placa, Qt::Key_Home);
            QTest::keyClicks(f->DBEdit_Placa, c.digitado);
            // Leaving the edit hands its text to the field, so the field is compared after the
            // focus has moved and before anything is saved.
            f->DBEdit_UFPlaca->setFocus();
            EXPECT_EQ(f->QryTransportadora.FieldByName("PLACA_VEICULO").AsString(), c.guardado);
            f->B_Grava->click();
            if (tela.isVisible()) {
                for (const ui::ShownDialog& s : answers.Shown()) ADD_FAILURE() << "not saved: " << s.text;
                f->QryTransportadora.Cancel();
                f->B_Sair->click();
            }
        });
        ui::ShowModal(*f.transportadora);
        EXPECT_EQ(NaTransacao("select placa_veiculo from zepra_ven.transportadora where id_entidade = 700"),
                  c.guardado);
        // Each case must begin without a carrier row, otherwise the next plate would be typed over
        // the previous one. The rollback drops what the transaction holds and the delete clears
        // the stored table.
        Banco().Rollback();
        Exec("delete from zepra_ven.transportadora");
    }
}

TEST_F(Entidade2Transportadora, WithoutTheCompanysRowNothingOpensAndTheClerkIsToldWhy)
{
    Empresa(3); // no row of its own
    Tipo(700, kPecuarista); // another role, held by its kind row
    TDetalhe d = AbreDetalhe(700);
    ScriptedAnswers answers;
    bool abriu = false;
    answers.Act([&](QDialog&) {
        d->rbTransportadora->click();
        answers.Answer(ui::mrOk);
        // This second action would run over the carrier form if one opened after the message. It
        // is expected to stay unused, so abriu remains false.
        answers.Act([&](QDialog&) { abriu = true; });
        // The transaction has to be open before the click; without this check, finding none
        // afterwards would not prove that the commit point was reached.
        ASSERT_TRUE(Banco().InTransaction());
        d->bbEditTipoEntidade->click();
        // The entity holds a role, so the commit point after the role form still comes.
        EXPECT_FALSE(Banco().InTransaction()) << "committed";
        EXPECT_TRUE(d->cbPecuarista->isChecked()) << "reloaded";
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_FALSE(abriu);
    std::vector<std::string> mensagens;
    // Shown() also lists the forms that were opened, so the messages are picked out by their kind
    // before the comparison. Comparing the whole vector shows that there was exactly one.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) mensagens.push_back(s.text);
    EXPECT_EQ(mensagens, std::vector<std::string>{
                             "A empresa atual não está cadastrada! Não é possível abrir os Detalhes da Transportadora."});
}

// One row per rule of the post check: the first failing rule's message,
// nothing written.
// A stored carrier row with a manifest series for company 1.
const char* const kComSerie =
    "insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social)"
    " values (700, 700, 'TRANSPORTES SÃO JOÃO LTDA');"
    "insert into zepra_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
    " codigo_empresa, serie_mdfe) values (1, 700, 1, 5)";

// One case of the post check. The SQL text, if there is any, is stored first, and the fields are
// set in the order given on a carrier row in edit. An empty message means that the row must save,
// and then "confere" is selected from the stored row and compared with "valor".
struct CasoCadeia {
    const char* nome;
    const char* sql;
    std::vector<std::pair<const char*, rtl::Variant>> campos;
    const char* mensagem; // "": saves
    const char* confere = ""; // a column of the stored row, as text
    const char* valor = "";
};

// The check stops at the first rule that fails, so a case fills in whatever the earlier rules ask
// for. For type CF that is the company, then the species, then the account, and with all three the
// row saves. Type CC saves even with the unknown company 77, so these rules do not apply to it.
// With a manifest, emitter 1 is asked for the RNTRC while emitter 2 gets past it to the category.
// Account "99" does not exist and clears the 6002 set before it.
const CasoCadeia kCadeia[] = {
    {"account with children", "", {{"NUMERO_CONTA", "21"}}, "A conta contábil não é do último nível !"},
    {"account of the last level", "", {{"NUMERO_CONTA", "2101"}}, "", "codigo_conta_contabil", "6002"},
    {"account number with a dot", "", {{"NUMERO_CONTA", "21.02"}}, "", "codigo_conta_contabil", "6004"},
    {"account no longer there", "", {{"NUMERO_CONTA", "99"}, {"CODIGO_CONTA_CONTABIL", 6002}}, "",
     "coalesce(codigo_conta_contabil::text, '<null>')", "<null>"},
    {"series first", "", {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}},
     "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!"},
    {"out-of-state series", "",
     {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}, {"UTILIZA_SERIE_TRAN_FORA_ESTADO", 1}},
     "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de Transporte!"},
    {"tax situation", "", {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}},
     "ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento de Transporte!"},
    {"unknown tax situation", "",
     {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}, {"SITUACAO_TRIBUTARIA_PIS_COFINS", "99"}},
     "ATENÇÃO: Situação Tributária não cadastrada!"},
    {"entry tax situation", "",
     {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}, {"SITUACAO_TRIBUTARIA_PIS_COFINS", "50"}},
     "ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!"},
    {"exit tax situation", "",
     {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}, {"SITUACAO_TRIBUTARIA_PIS_COFINS", "01"}}, "",
     "situacao_tributaria_pis_cofins", "01"},
    {"CF without a company", "", {{"TIPO_SUBCONTRATACAO", "CF"}},
     "ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por favor verifique."},
    {"CI with an unknown company", "", {{"TIPO_SUBCONTRATACAO", "CI"}, {"EMPRESA_LOCAL_PAGAR", 77}},
     "ATENÇÃO! Empresa Local não localizado, por favor verifique!"},
    {"CA without a species", "", {{"TIPO_SUBCONTRATACAO", "CA"}, {"EMPRESA_LOCAL_PAGAR", 1}},
     "ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por favor verifique."},
    {"CF with an unknown species", "",
     {{"TIPO_SUBCONTRATACAO", "CF"}, {"EMPRESA_LOCAL_PAGAR", 1}, {"CODIGO_ESPECIE", "XX"}},
     "ATENÇÃO! Espécie do Título não localizada, por favor verifique!"},
    {"CF without an account", "",
     {{"TIPO_SUBCONTRATACAO", "CF"}, {"EMPRESA_LOCAL_PAGAR", 1}, {"CODIGO_ESPECIE", "DM"}},
     "ATENÇÃO! É necessário informar a \"Conta Contábil\" na aba Frete Venda, por favor verifique."},
    {"CF with an unknown account", "",
     {{"TIPO_SUBCONTRATACAO", "CF"}, {"EMPRESA_LOCAL_PAGAR", 1}, {"CODIGO_ESPECIE", "DM"}, {"CODIGO_EMPENHO_PAGAR", 9}},
     "ATENÇÃO! Conta Contábil não localizada, por favor verifique!"},
    {"CF complete", "",
     {{"TIPO_SUBCONTRATACAO", "CF"}, {"EMPRESA_LOCAL_PAGAR", 1}, {"CODIGO_ESPECIE", "DM"},
      {"CODIGO_EMPENHO_PAGAR", 2101}},
     "", "especie_titulo_pagar", "9001"},
    {"CC keeps the company", "", {{"TIPO_SUBCONTRATACAO", "CC"}, {"EMPRESA_LOCAL_PAGAR", 77}}, "",
     "empresa_local_pagar", "77"},
    {"unknown manager", "", {{"CODIGO_GERENTE", 700}}, "ATENÇÃO! Gerente não localizado, por favor verifique!"},
    {"an empty manager clears it", "", {{"ID_ENTIDADE_GERENTE", 701}}, "",
     "coalesce(id_entidade_gerente::text, '<null>')", "<null>"},
    {"manifest without a series", "", {{"MDFE_GERAR", 1}},
     "ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de Documentos Fiscais!"},
    {"manifest without RNTRC", kComSerie,
     {{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 1}},
     "ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!"},
    {"manifest without an emitter", kComSerie,
     {{"MDFE_GERAR", 1}},
     "ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de Documentos Fiscais!"},
    {"manifest without a category", kComSerie,
     {{"MDFE_GERAR", 1}, {"TIPO_EMITENTE", 2}},
     "ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de Documentos Fiscais!"},
    {"no subcontract type", "", {{"SUBCONTRATADO", 1}},
     "ATENÇÃO: É necessário informar o Tipo de Subcontratação."},
};

TEST_F(Entidade2Transportadora, ThePostCheckAsATable)
{
    for (const CasoCadeia& c : kCadeia) {
        SCOPED_TRACE(c.nome);
        if (*c.sql) Exec(c.sql);
        TFormularios f = Abre();
        ScriptedAnswers answers;
        // A fingerprint of the table taken before the save. With a stored row a count alone would
        // miss an update: kComSerie gives "1 -1" because mdfe_gerar is null, and a refused save
        // that had written anyway would turn it into "1 1". An empty table gives "0 -1".
        const std::string antes = NaTransacao("select count(*) || ' ' || coalesce(max(mdfe_gerar), -1)"
                                              " from zepra_ven.transportadora");
        f->DsqryTransportadora->Edit();
        for (const auto& [campo, valor] : c.campos) f->QryTransportadora.FieldByName(campo).AsVariant(valor);
        // A refused save shows its message and then aborts, which Aborta catches and reports as
        // true. The expectation compares this with whether the case has a message, so a message
        // without an abort fails as well.
        const bool abortou = Aborta([&] { f->GravaTransportadora(); });
        EXPECT_EQ(abortou, *c.mensagem != 0);
        if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_TRUE(f->Editando()) << "the row stays in edit";
            EXPECT_EQ(NaTransacao("select count(*) || ' ' || coalesce(max(mdfe_gerar), -1)"
                                  " from zepra_ven.transportadora"),
                      antes)
                << "nothing written";
        } else {
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_EQ(NaTransacao(std::string("select ") + c.confere +
                                  " from zepra_ven.transportadora where id_entidade = 700"),
                      c.valor);
        }
        Banco().Rollback();
        // The series rows go before the carrier row they refer to. Both must be gone, as kComSerie
        // inserts fixed keys and would collide with its own rows in the next case that uses it.
        Exec("delete from zepra_ven.transportadora_cte; delete from zepra_ven.transportadora");
    }
}

TEST_F(Entidade2Transportadora, AnInactiveEntityShowsItsCarrierReadOnly)
{
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 700");
    TFormularios f = Abre();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        EXPECT_TRUE(f->B_Sair->isEnabled());
        EXPECT_FALSE(f->B_Grava->isEnabled());
        EXPECT_FALSE(f->btnGerente->isEnabled());
        EXPECT_FALSE(f->chkMonitoramento->isEnabled());
        EXPECT_TRUE(f->DBEdit_Placa->isReadOnly());
        f->B_Sair->click();
    });
    ui::ShowModal(*f.transportadora);
    // The single entry is the carrier form itself. A question about saving would have been the
    // second.
    EXPECT_EQ(answers.Shown().size(), 1u) << "closing does not ask";
}

// --- Electronic documents ---------------------------------------------------------------

// A stored carrier row of entity 700 under the key, with the columns given.
void Guardada(const std::string& colunas = "", const std::string& valores = "", int chave = 700)
{
    // The extra columns and values are pasted into the statement as SQL, so both texts begin with
    // a comma, hold the same number of items and carry their own quotes. The key is separate from
    // the entity so that a test can store a carrier whose key differs from the entity's code. The
    // entity itself stays fixed at 700.
    Exec("insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social,"
         " aceita_obs_subcontrato, forma_desconto, tipo_transportador" +
         colunas + ") values (700, " + std::to_string(chave) + ", 'TRANSPORTES SÃO JOÃO LTDA', 1, 'R', 'NS'" +
         valores + ")");
}

// Inserts by position, so the arguments follow the column order: row key, carrier key, company,
// transport series, out-of-state series, manifest series. The three series are SQL text, which is
// how a caller passes "null" for one that is not set.
void Serie(int id, int chave, int empresa, const char* cte, const char* fora, const char* mdfe)
{
    Exec("insert into zepra_ven.transportadora_cte values (" + std::to_string(id) + ", " + std::to_string(chave) +
         ", " + std::to_string(empresa) + ", " + cte + ", " + fora + ", " + mdfe + ")");
}

// The fixture removes company 3, so a test that wants a second company to choose from calls this
// first. It must run once per test, since the key is fixed.
void Empresa3() { Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social) values (3, 'FILIAL NORTE')"); }

// Stores the employee row of the user the tests run as, with the given value of the insurance
// permission. Not calling it is a case of its own: a user without an employee row has no
// permission either.
void Permissao(const char* valor)
{
    Exec(std::string("insert into zepra_rh.funcionario (codigo_funcionario, username, permite_alterar_dados_seguro)"
                     " values (1, 'zepra', ") +
         valor + ")");
}

TEST_F(Entidade2Transportadora, EachSwitchKeepsTheRegistrationWhileTheOtherIsOn)
{
    // The RNTRC is shared by the transport document and the manifest. Switching one off keeps
    // "12345678" while the other is still on and clears it when neither remains. The four cases
    // take each switch with the other one on and off.
    const struct {
        const char* nome;
        int cte, mdfe;
        const char* desliga;
        const char* rntrc;
    } casos[] = {
        {"transport document off, manifest on", 1, 1, "chkGerarCTe", "12345678"},
        {"transport document off, manifest off", 1, 0, "chkGerarCTe", ""},
        {"manifest off, transport document on", 1, 1, "chkGerarMDFe", "12345678"},
        {"manifest off, transport document off", 0, 1, "chkGerarMDFe", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The full set of dependent columns is stored in each case, including those of a switch
        // that is off. What is empty after the click has therefore been cleared by the click and
        // was not missing from the start.
        Guardada(", gerar_conhecimento_transporte, mdfe_gerar, rntrc, serie_transporte, situacao_tributaria_pis_cofins,"
                 " aliquota_pis, tipo_emitente, sequencial_categoria_pedido, gera_mdfe_automatico",
                 ", " + std::to_string(c.cte) + ", " + std::to_string(c.mdfe) + ", 12345678, 3, '01', 1.65, 1, 7, 1");
        TFormularios f = Abre();
        ScriptedAnswers answers;
        f->FormShow(f.transportadora.get());
        // Showing the form sets the check boxes from the stored values. That must not be taken for
        // a click by the user, which would put the row in edit and clear fields just because the
        // form was opened.
        EXPECT_FALSE(f->Editando()) << "setting the stored switches writes nothing";
        EXPECT_EQ(f->edtSerieCTe->isEnabled(), c.cte == 1) << "the controls follow the stored switch";
        EXPECT_EQ(f->btnIncluiEmpresa->isEnabled(), c.mdfe == 1);
        auto* chave = f->findChild<QCheckBox*>(c.desliga);
        ASSERT_TRUE(chave->isChecked());
        chave->click();
        db::TQuery& t = f->QryTransportadora;
        EXPECT_TRUE(f->Editando());
        EXPECT_EQ(t.FieldByName("RNTRC").AsString(), c.rntrc);
        // Each switch has its own dependants. For the transport document the series, tax situation
        // and rate must be null and the insurance buttons off, while the certificate buttons stay
        // on.
        if (chave == f->chkGerarCTe) {
            EXPECT_EQ(t.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsString(), "0");
            for (const char* campo : {"SERIE_TRANSPORTE", "SITUACAO_TRIBUTARIA_PIS_COFINS", "ALIQUOTA_PIS"})
                EXPECT_TRUE(t.FieldByName(campo).IsNull()) << campo;
            EXPECT_FALSE(f->edtSerieCTe->isEnabled());
            EXPECT_FALSE(f->pnlBotoesSeguro->isEnabled());
            EXPECT_TRUE(f->pnlBotoesCND->isEnabled()) << "the certificates do not follow the switch";
        } else {
            // Three fields are read as one text, so "000" means that each of them is 0. The
            // emitter type is among them: with no emitter it reads as 0, whereas the category is
            // really null and is checked apart.
            EXPECT_EQ(t.FieldByName("MDFE_GERAR").AsString() + t.FieldByName("TIPO_EMITENTE").AsString() +
                          t.FieldByName("GERA_MDFE_AUTOMATICO").AsString(),
                      "000");
            EXPECT_TRUE(t.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").IsNull());
            EXPECT_FALSE(f->btnIncluiEmpresa->isEnabled());
            EXPECT_TRUE(f->edtCategoria->isReadOnly());
        }
        EXPECT_TRUE(answers.Shown().empty());
        Banco().Rollback();
        Exec("delete from zepra_ven.transportadora");
    }
}

TEST_F(Entidade2Transportadora, TheEmitterThatDoesNotCarryForcesTheCarrierType)
{
    Guardada(", mdfe_gerar, tipo_emitente", ", 1, 1");
    // Guardada writes the carrier type 'NS', which is the value the emitter is going to force. It
    // is changed to 'ETC' first, so that finding 'NS' afterwards shows that the form has replaced
    // it.
    Exec("update zepra_ven.transportadora set tipo_transportador = 'ETC'");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    EXPECT_TRUE(f->cbTipoTransportador->isEnabled());
    f->cbTipoEmitente->setCurrentIndex(2);
    // QComboBox emits activated when the user picks an entry, not when the index is set from code.
    // The signal is sent by hand so that the form's handler runs as it would after a pick.
    emit f->cbTipoEmitente->activated(2);
    EXPECT_EQ(f->QryTransportadora.FieldByName("TIPO_EMITENTE").AsString(), "2");
    EXPECT_EQ(f->QryTransportadora.FieldByName("TIPO_TRANSPORTADOR").AsString(), "NS");
    EXPECT_FALSE(f->cbTipoTransportador->isEnabled());
}

TEST_F(Entidade2Transportadora, DeletingACompanysSeriesBlanksItWhileItHoldsAManifestSeries)
{
    Empresa3();
    const char* const kBrancas =
        "Atenção as Séries da empresa 1 serão apenas modificadas para vazia, e não poderão ser excluídas,pois existe "
        "série MDFe configurada para esta mesma empresa na aba \"Manifesto de Documentos Fiscais\"";
    // Company 1 holds the series 3, 4 and 5, the last for the manifest. Deleting blanks the first
    // two and leaves "||5". When the carrier uses an out-of-state series, that blanking breaks the
    // row's own rule and "3|4|5" stays. Company 3 has no manifest series, so its row really goes
    // and the query returns an empty text.
    const struct {
        const char* nome;
        int foraEstado, empresa;
        const char* mensagem;
        const char* depois; // the company's row in the transaction, "" when deleted
    } casos[] = {
        {"manifest series: blanked", 0, 1, kBrancas, "||5"},
        {"out-of-state series in use: refused", 1, 1, "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\"!",
         "3|4|5"},
        {"no manifest series: deleted", 0, 3, "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Guardada(", gerar_conhecimento_transporte, utiliza_serie_tran_fora_estado, serie_transporte,"
                 " serie_transporte_fora_estado, situacao_tributaria_pis_cofins",
                 ", 1, " + std::to_string(c.foraEstado) + ", 1, 2, '01'");
        Serie(11, 700, 1, "3", "4", "5");
        Serie(12, 700, 3, "6", "null", "null");
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        // The button works on the current row of the list, so the company's row has to be found
        // first. Without this, the case would act on whichever row the list starts with.
        ASSERT_TRUE(f->qryTransportadora_Serie.Locate("CODIGO_EMPRESA", {rtl::Variant(c.empresa)}));
        ScriptedAnswers answers;
        answers.Answer(ui::IDYES);
        f->btnExcluiSerie->click();
        ASSERT_GE(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir a Série?");
        // The order of the boxes matters: the question, the notice that the series will be
        // blanked, then the refusal by the row's check. The notice is therefore no proof that the
        // blanking took place, which is why the row is read again below.
        if (c.foraEstado) {
            // Told of the blanking first, which the row's check then refuses.
            ASSERT_EQ(answers.Shown().size(), 3u);
            EXPECT_EQ(answers.Shown()[1].text, kBrancas);
            EXPECT_EQ(answers.Shown()[2].text, c.mensagem);
        } else if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 2u);
            EXPECT_EQ(answers.Shown()[1].text, c.mensagem);
        } else {
            EXPECT_EQ(answers.Shown().size(), 1u);
        }
        // concat_ws leaves out nulls, so each column is turned into an empty text first. That
        // keeps the places apart: "||5" says that the first two are empty, where "5" alone could
        // be any of the three.
        EXPECT_EQ(NaTransacao("select concat_ws('|', coalesce(serie_transporte::text, ''),"
                              " coalesce(serie_transporte_fora_estado::text, ''), coalesce(serie_mdfe::text, ''))"
                              " from zepra_ven.transportadora_cte where codigo_empresa = " +
                              std::to_string(c.empresa)),
                  c.depois);
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.transportadora_cte where codigo_empresa <> " +
                              std::to_string(c.empresa)),
                  "1")
            << "the other company's row untouched";
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_ven.transportadora_cte; delete from zepra_ven.transportadora");
    }
}

TEST_F(Entidade2Transportadora, DeletingACompanysManifestSeriesBlanksItWhileItHoldsATransportSeries)
{
    Empresa3();
    Guardada(", mdfe_gerar, tipo_emitente, sequencial_categoria_pedido", ", 1, 2, 7");
    // The mirror image of the transport series. Company 1 also holds transport series 3, so its
    // row is kept and becomes "3|"; company 3 holds nothing but manifest series 7, so its row is
    // deleted.
    Serie(11, 700, 1, "3", "null", "5");
    Serie(12, 700, 3, "null", "null", "7");
    for (int empresa : {1, 3}) {
        SCOPED_TRACE(empresa);
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        ASSERT_TRUE(f->btnExcluiEmpresa->isEnabled());
        ASSERT_TRUE(f->Q_SerieEmpresa.Locate("CODIGO_EMPRESA", {rtl::Variant(empresa)}));
        ScriptedAnswers answers;
        answers.Answer(ui::mrYes);
        f->btnExcluiEmpresa->click();
        ASSERT_GE(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, "Excluir o Registro?");
        if (empresa == 1) {
            ASSERT_EQ(answers.Shown().size(), 2u);
            EXPECT_EQ(answers.Shown()[1].text,
                      "Atenção a Série MDFe da empresa 1 será apenas modificada para vazia, e não poderá ser excluída "
                      "pois existe série configurada para esta mesma empresa na aba \"Conhecimento de Transporte\"");
            EXPECT_EQ(NaTransacao("select coalesce(serie_transporte::text, '') || '|' || coalesce(serie_mdfe::text, '')"
                                  " from zepra_ven.transportadora_cte where codigo_empresa = 1"),
                      "3|");
        } else {
            EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.transportadora_cte where codigo_empresa = 3"), "0");
        }
        // The rollback brings back both stored rows, so the pass for company 3 starts from the
        // same data as the one for company 1. The carrier and its series are stored once, before
        // the loop.
        Banco().Rollback();
    }
}

TEST_F(Entidade2Transportadora, ThePickerOffersTheCompaniesWithoutARowOfThisCarrier)
{
    Empresa3();
    // The carrier is keyed apart from its entity's code; another carrier
    // holds key 700.
    Guardada(", mdfe_gerar, tipo_emitente, sequencial_categoria_pedido", ", 1, 2, 7", 900);
    Serie(21, 900, 1, "null", "null", "5");
    Serie(22, 700, 3, "null", "null", "6");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    ScriptedAnswers answers;
    std::vector<std::string> primeira, segunda;
    answers.Act([&](QDialog&) {
        db::TQuery& q = *F_PesquisaGlobal5->Query;
        // The loop ends behind the last row, so the wanted company is located again before OK is
        // clicked. The picker hands back the row its query stands on.
        for (q.First(); !q.Eof(); q.Next()) primeira.push_back(q.Fields[0].AsString());
        ASSERT_TRUE(q.Locate(q.Fields[0].FieldName(), {rtl::Variant(3)}));
        F_PesquisaGlobal5->B_OK->click();
    });
    f->btnIncluiEmpresa->click();
    EXPECT_EQ(primeira, std::vector<std::string>{"3"}) << "not company 1, which the carrier has already";
    db::TQuery& s = f->Q_SerieEmpresa;
    EXPECT_EQ(s.FieldByName("CODIGO_EMPRESA").AsString() + " " + s.FieldByName("RAZAO_SOCIAL").AsString() + " " +
                  s.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsString(),
              "3 FILIAL NORTE 900");
    // The picker is opened a second time while the row of company 3 exists in the form's list but
    // has not been written. The offer comes from the table, so 3 is still in it, and the dialog is
    // left by "B_Cancela" to add nothing twice.
    answers.Act([&](QDialog&) {
        db::TQuery& q = *F_PesquisaGlobal5->Query;
        for (q.First(); !q.Eof(); q.Next()) segunda.push_back(q.Fields[0].AsString());
        F_PesquisaGlobal5->B_Cancela->click();
    });
    f->btnIncluiEmpresa->click();
    EXPECT_EQ(segunda, std::vector<std::string>{"3"}) << "a company added but not applied is still offered";

    // "&Grava" writes the company rows first.
    f->QryTransportadora.Edit();
    s.Edit();
    s.FieldByName("SERIE_MDFE").AsInteger(8);
    f->B_Grava->click();
    EXPECT_EQ(NaTransacao("select serie_mdfe from zepra_ven.transportadora_cte"
                          " where sequencial_transportadora = 900 and codigo_empresa = 3"),
              "8");
}

TEST_F(Entidade2Transportadora, WithoutTheInsurancePermissionNoPolicyDialogOpens)
{
    // The empty text stands for a user without an employee row and "0" for one whose row denies
    // the permission. Both must be refused alike.
    for (const char* permissao : {"", "0"}) {
        SCOPED_TRACE(*permissao ? "permission 0" : "no employee row");
        if (*permissao) Permissao(permissao);
        // The transport document is switched on because the insurance buttons are disabled without
        // it. The click must reach the permission check, not stop at a disabled button.
        Guardada(", gerar_conhecimento_transporte", ", 1");
        Exec("insert into zepra_ven.transportadora_seguro (id_transportadora_seguro, sequencial_transportadora,"
             " id_seguradora, numero_apolice) values (5001, 700, 1, 'A-1')");
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        for (ui::TSpeedButton* b : {f->btnIncluiSeguro, f->btnAlteraSeguro, f->btnExcluiSeguro}) {
            SCOPED_TRACE(b->objectName().toStdString());
            // A new script for each button makes the count of shown dialogs start at zero, so
            // exactly one entry means the warning and no policy dialog after it.
            ScriptedAnswers answers;
            b->click();
            ASSERT_EQ(answers.Shown().size(), 1u) << "the message, no dialog";
            EXPECT_EQ(answers.Shown()[0].text, "Atenção! Usuário sem permissão para editar dados do seguro!");
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
        }
        EXPECT_EQ(f->qryTransportadora_Seguro.RecordCount(), 1);
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.transportadora_seguro"), "1");
        Banco().Rollback();
        // The employee row is deleted too, because Permissao inserts it under the fixed key 1 and
        // the policy is stored under the fixed key 5001.
        Exec("delete from zepra_ven.transportadora_seguro; delete from zepra_ven.transportadora;"
             " delete from zepra_rh.funcionario");
    }
}

// One policy through the dialog: the row's values set, "&Grava" clicked;
// the messages shown and whether the dialog closed.
struct TResultadoDialogo {
    std::vector<std::string> mensagens;
    // The object name of the widget that had the focus after "B_Grava", by which a test can tell
    // that the user was led to the faulty field.
    std::string foco;
    bool fechou = false;
};

// Opens a policy or certificate dialog by its button and tries to save. Dialogo must be the class
// that the button opens, since the dialog is cast to it without a check to reach its own buttons.
// The values are set directly in the dataset behind the dialog, in the order given, over the
// defaults of the row.
template <class Dialogo>
TResultadoDialogo Grava(QWidget* botao, db::TQuery& q, const std::vector<std::pair<const char*, rtl::Variant>>& campos)
{
    TResultadoDialogo r;
    ScriptedAnswers answers;
    // Queued before the button is clicked, because that click returns only when the dialog has
    // closed. Everything that needs the open dialog, including the reading of focus and
    // visibility, has to happen in here.
    answers.Act([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        for (const auto& [campo, valor] : campos) q.FieldByName(campo).AsVariant(valor);
        // Meant for the message of a refused save. When the save goes through no message appears
        // and the answer is not needed.
        answers.Answer(ui::mrOk);
        static_cast<Dialogo&>(d).B_Grava->click();
        r.fechou = !d.isVisible();
        if (QApplication::focusWidget()) r.foco = QApplication::focusWidget()->objectName().toStdString();
        // A refused save leaves the dialog open. It is then left by "B_Sair" with "No" to saving,
        // otherwise the modal loop would not end. The result was recorded before this, so closing
        // here does not count as closing by the save.
        if (!r.fechou) {
            answers.Answer(ui::mrNo);
            static_cast<Dialogo&>(d).B_Sair->click();
        }
    });
    static_cast<ui::TSpeedButton*>(botao)->click();
    // The dialog itself and any question are left out, so the first element is the message of the
    // rule that failed.
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) r.mensagens.push_back(s.text);
    return r;
}

TEST_F(Entidade2Transportadora, ThePolicyChecksAsATable)
{
    // An empty value, used to clear the dates that a new policy gets by default. Without it the
    // rules for missing dates could not be reached.
    const rtl::Variant vazio;
    // The rules run in the order insurer, number, contract date, validity, order of the two dates,
    // and a case meets those before its own. A number made of blanks counts as missing. In the
    // last case the contract day 46000 is one later than the validity 45999, and the focus goes to
    // the contract date.
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, rtl::Variant>> campos;
        const char* mensagem;
        const char* foco;
    } casos[] = {
        {"no insurer", {{"NUMERO_APOLICE", "A-1"}},
         "ATENÇÃO! É necessário informar a Seguradora, por favor verifique.", "edtSeguradora"},
        {"no policy number", {{"ID_SEGURADORA", 1}, {"NUMERO_APOLICE", "  "}},
         "ATENÇÃO! É necessário informar o Número da Apólice, por favor verifique.", "edtNumeroApolice"},
        {"no contract date", {{"ID_SEGURADORA", 1}, {"NUMERO_APOLICE", "A-1"}, {"DATA_CONTRATO", vazio}},
         "ATENÇÃO! É necessário informar a Data do Contrato, por favor verifique.", "dEdtDataContrato"},
        {"no validity", {{"ID_SEGURADORA", 1}, {"NUMERO_APOLICE", "A-1"}, {"DATA_VALIDADE", vazio}},
         "ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", "dEdtDataValidade"},
        {"validity before the contract",
         {{"ID_SEGURADORA", 1}, {"NUMERO_APOLICE", "A-1"}, {"DATA_CONTRATO", rtl::Variant::FromDateTime(46000)},
          {"DATA_VALIDADE", rtl::Variant::FromDateTime(45999)}},
         "ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor verifique.",
         "dEdtDataContrato"},
    };
    Permissao("1");
    Guardada(", gerar_conhecimento_transporte", ", 1");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        const TResultadoDialogo r =
            Grava<TF_Entidade2_Transportadora_Seguro>(f->btnIncluiSeguro, f->qryTransportadora_Seguro, c.campos);
        EXPECT_FALSE(r.fechou);
        ASSERT_FALSE(r.mensagens.empty());
        EXPECT_EQ(r.mensagens[0], c.mensagem);
        EXPECT_EQ(r.foco, c.foco);
        EXPECT_EQ(Scalar("select count(*) from zepra_ven.transportadora_seguro"), "0");
        if (Banco().InTransaction()) Banco().Rollback();
    }
    // A new policy starts on today's server date, both dates equal, and passes.
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    const TResultadoDialogo r = Grava<TF_Entidade2_Transportadora_Seguro>(
        f->btnIncluiSeguro, f->qryTransportadora_Seguro, {{"ID_SEGURADORA", 1}, {"NUMERO_APOLICE", "A-1"}});
    EXPECT_TRUE(r.fechou);
    EXPECT_TRUE(r.mensagens.empty());
    // The comparisons are made by the server against its own date, so the result does not depend
    // on the clock of the machine that runs the test. Each comes out as "t" when it holds.
    EXPECT_EQ(Scalar("select concat_ws(' ', sequencial_transportadora, id_seguradora, numero_apolice,"
                     " data_contrato = current_date and data_validade = current_date, usuario_criacao,"
                     " data_criacao > now() - interval '1 minute')"
                     " from zepra_ven.transportadora_seguro"),
              "700 1 A-1 t zepra t")
        << "committed, seen from another connection";
}

TEST_F(Entidade2Transportadora, TheLaterPolicyCheck)
{
    Permissao("1");
    Guardada(", gerar_conhecimento_transporte", ", 1");
    const char* const kLater = "Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! ";
    // Dates are given as day numbers: 46204 is 2026-07-01, 46418 is 2027-01-31, 46477 is
    // 2027-03-31 and 46568 is 2027-06-30. A new policy of insurer 1 valid to 2027-01-31 is
    // refused, as 5001 runs to 2027-06-30. Shortening 5001 itself to 2027-03-31 passes until 5002,
    // valid to 2027-12-31, is stored beside it. A change of amounts passes even then, so the rule
    // looks only when the validity changes.
    const struct {
        const char* nome;
        const char* outra; // a second stored policy of insurer 1, or ""
        int altera;        // the policy changed, 0 for a new one
        std::vector<std::pair<const char*, rtl::Variant>> campos;
        const char* mensagem;
    } casos[] = {
        {"same insurer, not later", "", 0,
         {{"ID_SEGURADORA", 1}, {"NUMERO_APOLICE", "A-2"}, {"DATA_VALIDADE", rtl::Variant::FromDateTime(46418)}},
         kLater},
        {"another insurer, same dates", "", 0,
         {{"ID_SEGURADORA", 2}, {"NUMERO_APOLICE", "B-1"}, {"DATA_CONTRATO", rtl::Variant::FromDateTime(46204)},
          {"DATA_VALIDADE", rtl::Variant::FromDateTime(46568)}},
         ""},
        {"its own validity shortened", "", 5001, {{"DATA_VALIDADE", rtl::Variant::FromDateTime(46477)}}, ""},
        {"amounts only, a later one stored", "(5002, 700, 1, 'A-3', '2026-07-01', '2027-12-31')", 5001,
         {{"VALOR_LIMITE_APOLICE", 900000}}, ""},
        {"validity changed, a later one stored", "(5002, 700, 1, 'A-3', '2026-07-01', '2027-12-31')", 5001,
         {{"DATA_VALIDADE", rtl::Variant::FromDateTime(46477)}}, kLater},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // 5001: insurer 1, 2026-07-01 to 2027-06-30.
        Exec(std::string("insert into zepra_ven.transportadora_seguro (id_transportadora_seguro,"
                         " sequencial_transportadora, id_seguradora, numero_apolice, data_contrato, data_validade)"
                         " values (5001, 700, 1, 'A-1', '2026-07-01', '2027-06-30')") +
             (*c.outra ? std::string(", ") + c.outra : std::string()));
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        db::TQuery& q = f->qryTransportadora_Seguro;
        // A case that changes a policy has to stand on its row before the "alter" button is
        // clicked. The value 0 marks a new policy, which needs no current row.
        if (c.altera) {
            ASSERT_TRUE(q.Locate("ID_TRANSPORTADORA_SEGURO", {rtl::Variant(c.altera)}));
        }
        const TResultadoDialogo r = Grava<TF_Entidade2_Transportadora_Seguro>(
            c.altera ? f->btnAlteraSeguro : f->btnIncluiSeguro, q, c.campos);
        // An empty message stands for a save that closes the dialog. The first message is compared
        // as text in both directions, so an unexpected message fails a case that should pass.
        EXPECT_EQ(r.fechou, *c.mensagem == 0);
        EXPECT_EQ(r.mensagens.empty() ? std::string() : r.mensagens[0], c.mensagem);
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_ven.transportadora_seguro");
    }
}

TEST_F(Entidade2Transportadora, ACertificateStartsThirtyDaysAfterTheServersDate)
{
    Guardada();
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    std::string validade;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        db::TQuery& q = f->qryCND;
        EXPECT_EQ(d.objectName().toStdString(), "F_Entidade2_Transportadora_CND");
        // The default date is read while the dialog is open and before anything is saved, and is
        // then compared with the server's date plus 30 days, not with the local date.
        validade = rtl::FormatDateTime("yyyy-mm-dd", q.FieldByName("DATA_VALIDADE").AsDateTime());
        q.FieldByName("NUMERO").AsString("CND-9");
        q.FieldByName("PROTOCOLO").AsString("P-9");
        static_cast<TF_Entidade2_Transportadora_CND&>(d).B_Grava->click();
    });
    f->btnIncluiCND->click();
    EXPECT_EQ(validade, Scalar("select to_char(current_date + 30, 'YYYY-MM-DD')"));
    EXPECT_EQ(Scalar("select concat_ws(' ', sequencial_transportadora, numero, protocolo,"
                     " to_char(data_validade, 'YYYY-MM-DD'), id_transportadora_cnd >= 1000)"
                     " from zepra_ven.transportadora_cnd"),
              "700 CND-9 P-9 " + validade + " t")
        << "committed, seen from another connection";
    // A certificate missing its number stays in the dialog.
    const TResultadoDialogo r =
        Grava<TF_Entidade2_Transportadora_CND>(f->btnIncluiCND, f->qryCND, {{"PROTOCOLO", "P-10"}});
    EXPECT_FALSE(r.fechou);
    ASSERT_FALSE(r.mensagens.empty());
    EXPECT_EQ(r.mensagens[0], "ATENÇÃO! É necessário informar o Número da CND, por favor verifique.");
    EXPECT_EQ(r.foco, "edtNome");
}

TEST_F(Entidade2Transportadora, ARefusedPolicyKeepsASeriesRowWrittenBeforeIt)
{
    Empresa3();
    Permissao("1");
    Guardada(", gerar_conhecimento_transporte, mdfe_gerar, tipo_emitente, sequencial_categoria_pedido",
             ", 1, 1, 2, 7");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate(F_PesquisaGlobal5->Query->Fields[0].FieldName(),
                                                     {rtl::Variant(3)}));
        F_PesquisaGlobal5->B_OK->click();
    });
    f->btnIncluiEmpresa->click();
    // Leaving the list writes the company row that the picker has just added. The handler is
    // called directly because no focus moves in this test. The row is now in the transaction but
    // not committed.
    f->grdSerieEmpresaExit(f->grdSerieEmpresa);
    ASSERT_TRUE(Banco().InTransaction());
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.transportadora_cte where codigo_empresa = 3"), "1");
    const TResultadoDialogo r = Grava<TF_Entidade2_Transportadora_Seguro>(
        f->btnIncluiSeguro, f->qryTransportadora_Seguro, {{"NUMERO_APOLICE", "A-1"}});
    ASSERT_FALSE(r.fechou);
    // The refused policy must undo its own work alone. If it rolled back the whole transaction,
    // the series row written a moment before would be gone and the count would be 0.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.transportadora_cte where codigo_empresa = 3"), "1")
        << "the refused save undid only itself";
    EXPECT_TRUE(Banco().InTransaction());
}

TEST_F(Entidade2Transportadora, TheSeriesDialogBlanksTheOutOfStateSeriesUnlessTheCarrierUsesIt)
{
    // The stored out-of-state series is 4 in both passes. When the carrier does not use it, the
    // dialog blanks it on opening and saving stores "123|"; when it does, the value is kept and
    // gives "123|4".
    for (int usa : {0, 1}) {
        SCOPED_TRACE(usa);
        Guardada(", gerar_conhecimento_transporte, utiliza_serie_tran_fora_estado", ", 1, " + std::to_string(usa));
        Serie(11, 700, 1, "3", "4", "null");
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& s = static_cast<TF_Entidade2_Transportadora_Serie&>(d);
            EXPECT_EQ(d.windowTitle().toStdString(), "Detalhes Configuração por Empresa");
            EXPECT_EQ(s.DBText1->text().toStdString(), "FRIGORÍFICO MATRIZ");
            EXPECT_EQ(s.edtSerieForaEstado->isEnabled(), usa == 1);
            EXPECT_EQ(f->qryTransportadora_Serie.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO").AsString(),
                      usa ? "4" : "");
            QApplication::setActiveWindow(&d);
            s.edtSerie->setFocus();
            // Selecting everything makes the typed text replace the stored "3". Four digits are
            // typed and the fourth must be refused, leaving "123".
            s.edtSerie->selectAll();
            QTest::keyClicks(s.edtSerie, "1234");
            EXPECT_EQ(s.edtSerie->text().toStdString(), "123") << "three characters at most";
            s.B_Grava->click();
        });
        f->btnAlteraSerie->click();
        EXPECT_EQ(Scalar("select serie_transporte || '|' || coalesce(serie_transporte_fora_estado::text, '')"
                         " from zepra_ven.transportadora_cte"),
                  usa ? "123|4" : "123|")
            << "committed, seen from another connection";
        // The dialog commits, so the rows are in the table for good and a rollback would not
        // remove them. They are deleted for the next pass, which inserts the same keys.
        Exec("delete from zepra_ven.transportadora_cte; delete from zepra_ven.transportadora");
    }
}

TEST_F(Entidade2Transportadora, TheFilePickersAndThePassword)
{
    Guardada();
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    std::vector<std::string> filtros;
    // Replaces the file dialog by a function that notes the filter and returns a path chosen by
    // it. This way the test can see both which filter each button passes and that the path lands
    // in the right column.
    f->EscolheArquivo = [&filtros](const std::string& filtro) {
        filtros.push_back(filtro);
        return std::string("/srv/zepra/") + (filtro == "*.INI" ? "cte.ini" : "certificado.pfx");
    };
    f->btnIniCTe->click();
    f->btnCertificado->click();
    EXPECT_EQ(filtros, (std::vector<std::string>{"*.INI", "*.*"}));
    EXPECT_EQ(f->QryTransportadora.FieldByName("CAMINHO_INI_CTE").AsString(), "/srv/zepra/cte.ini");
    EXPECT_EQ(f->QryTransportadora.FieldByName("CAMINHO_CERTIFICADO").AsString(), "/srv/zepra/certificado.pfx");
    EXPECT_EQ(f->edtSenha->echoMode(), QLineEdit::Password);
    // The button shows the password only while it is held down. The two signals are sent apart so
    // that the state in between can be read; a click would send both at once.
    emit f->btnVerSenha->pressed();
    EXPECT_EQ(f->edtSenha->echoMode(), QLineEdit::Normal);
    emit f->btnVerSenha->released();
    EXPECT_EQ(f->edtSenha->echoMode(), QLineEdit::Password);
}

TEST_F(Entidade2Transportadora, ADialogWaitsForTheCarrierRowToPassItsChecks)
{
    Permissao("1");
    Guardada(", gerar_conhecimento_transporte, serie_transporte, situacao_tributaria_pis_cofins", ", 1, 1, '01'");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    f->DsqryTransportadora->Edit();
    // The stored row is complete, and clearing this one field makes it fail the carrier's own
    // check. Each of the three buttons saves the carrier row before opening its dialog, so each
    // must stop with that check's message. The permission is granted above so that the insurance
    // button does not stop earlier for another reason.
    f->QryTransportadora.FieldByName("SERIE_TRANSPORTE").Clear();
    for (ui::TSpeedButton* b : {f->btnIncluiSeguro, f->btnIncluiCND, f->btnIncluiSerie}) {
        SCOPED_TRACE(b->objectName().toStdString());
        ScriptedAnswers answers;
        b->click();
        ASSERT_EQ(answers.Shown().size(), 1u) << "the carrier's message, no dialog";
        EXPECT_EQ(answers.Shown()[0].text,
                  "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!");
        EXPECT_TRUE(f->Editando());
    }
}

TEST_F(Entidade2Transportadora, TheCardListsWriteTheirKeysWhenTheyHoldOne)
{
    Guardada(", tipo_cartao, operadora_celular, tipo_propriedade", ", 1, 4, 2");
    TFormularios f = Abre();
    EXPECT_EQ(f->ChavesCartao, (std::array<double, 3>{1, 4, 2})) << "taken from the row as it was read";
    // On saving, a key other than 0 overwrites its column. Here 3 replaces the stored 1 and 5
    // replaces the 2, while the 0 in the middle leaves alone the 6 set in the field below, so the
    // row ends as "3 6 5".
    f->ChavesCartao = {3, 0, 5};
    f->DsqryTransportadora->Edit();
    f->QryTransportadora.FieldByName("OPERADORA_CELULAR").AsInteger(6);
    ASSERT_TRUE(f->GravaTransportadora());
    EXPECT_EQ(NaTransacao("select concat_ws(' ', tipo_cartao, operadora_celular, tipo_propriedade)"
                          " from zepra_ven.transportadora"),
              "3 6 5")
        << "a key of 0 leaves its column as it is";
}

// --- Freight ------------------------------------------------------------------------------

TEST_F(Entidade2Transportadora, GeneratingTheReceiptNeedsADebitMethodThatGeneratesTitles)
{
    // The three methods differ in the commission species behind them: 11 is a debit that generates
    // titles, 12 a credit, 13 a debit that generates none. Both conditions are needed, so only 11
    // may switch the receipt on.
    Exec(R"SQL(
        delete from zepra_ven.calculo_frete;
        delete from zepra_fin.especie_comissao;
        insert into zepra_fin.especie_comissao values (1, 'FRETE A PAGAR', 'D', 1), (2, 'FRETE A RECEBER', 'C', 1),
                                                      (3, 'FRETE SEM TÍTULO', 'D', 0);
        insert into zepra_ven.calculo_frete (id_calculo_frete, descricao, sequencial_especie_comissao)
        values (11, 'POR PESO', 1), (12, 'POR VALOR', 2),
               (13, 'POR VIAGEM', 3);
    )SQL");
    const struct {
        const char* metodo;
        const char* mensagem;
    } casos[] = {
        {"", "Defina um método de cálculo!"},
        {"12", "O método de cálculo tem que estar configurado para espécie de comissão de operação \"Débito\" e "
               "\"Gerar Título\"!"},
        {"13", "O método de cálculo tem que estar configurado para espécie de comissão de operação \"Débito\" e "
               "\"Gerar Título\"!"},
        {"11", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.metodo);
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        EXPECT_FALSE(f->edtEspecie->isEnabled()) << "off while the row does not generate it";
        f->DsqryTransportadora->Edit();
        // The empty text leaves the field without a method, which is the case that asks for one to
        // be defined.
        f->QryTransportadora.FieldByName("ID_CALCULO_FRETE_COMPRA").AsString(c.metodo);
        ScriptedAnswers answers;
        f->chkGeraCTRC->click();
        // A refused click must not leave a tick behind. The box, the field and the dependent
        // controls are compared with the same condition, so they have to agree with one another
        // after a refusal as well as after a success.
        EXPECT_EQ(f->chkGeraCTRC->isChecked(), *c.mensagem == 0);
        EXPECT_EQ(f->QryTransportadora.FieldByName("GERA_CTRC").AsString(), *c.mensagem ? "0" : "1");
        EXPECT_EQ(f->edtEspecie->isEnabled(), *c.mensagem == 0);
        EXPECT_EQ(f->btnNaturezaFE->isEnabled(), *c.mensagem == 0);
        if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
        } else {
            EXPECT_TRUE(answers.Shown().empty());
            ASSERT_TRUE(f->GravaTransportadora());
            EXPECT_EQ(NaTransacao("select gera_ctrc || ' ' || id_calculo_frete_compra from zepra_ven.transportadora"),
                      "1 11");
        }
        Banco().Rollback();
    }
}

TEST_F(Entidade2Transportadora, TheMonitoringFeeAndTheCarriersEmail)
{
    // The last column tells the two texts apart: 31 has 3 and 32 has 1. The second exists in the
    // table, so its refusal below can only come from this difference.
    Exec("delete from zepra.auto_texto;"
         "insert into zepra.auto_texto values (31, 'AVISO DE CARREGAMENTO', 'Carregamento', 3),"
         " (32, 'COBRANÇA', 'Cobrança', 1)");
    Guardada(", descontar_taxa_monitoramento, taxa_monitoramento, tipo_comestivel, tipo_nao_comestivel,"
             " enviar_email_transportadora, id_auto_texto",
             ", 1, 12.5, 1, 1, 1, 31");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    EXPECT_TRUE(f->edtTaxaMonitoramento->isEnabled());
    EXPECT_EQ(f->txtAutoTexto->text().toStdString(), "AVISO DE CARREGAMENTO");
    EXPECT_FALSE(f->edtAutoTexto->isReadOnly());
    EXPECT_FALSE(f->Editando()) << "showing writes nothing";
    ScriptedAnswers answers;

    // An auto-text of another process is refused.
    f->DsqryTransportadora->Edit();
    f->QryTransportadora.FieldByName("ID_AUTO_TEXTO").AsInteger(32);
    // The handler for leaving the edit is called directly. For a text that is refused it shows the
    // message, leaves the description empty and aborts; with 31 put back it fills the description
    // again.
    EXPECT_TRUE(Aborta([&] { f->edtAutoTextoExit(f->edtAutoTexto); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "ATENÇÃO! Auto Texto não localizado. Por favor verifique.");
    EXPECT_TRUE(f->QryTransportadora.FieldByName("DESCRICAO_AUTO_TEXTO").IsNull());
    f->QryTransportadora.FieldByName("ID_AUTO_TEXTO").AsInteger(31);
    f->edtAutoTextoExit(f->edtAutoTexto);
    EXPECT_EQ(f->QryTransportadora.FieldByName("DESCRICAO_AUTO_TEXTO").AsString(), "AVISO DE CARREGAMENTO");

    f->chkDescontarTaxa->click();
    EXPECT_FALSE(f->edtTaxaMonitoramento->isEnabled());
    EXPECT_FALSE(f->chkComestivel->isEnabled());
    f->chkEnviarEmail->click();
    EXPECT_TRUE(f->edtAutoTexto->isReadOnly());
    EXPECT_FALSE(f->btnAutoTexto->isEnabled());
    ASSERT_TRUE(f->GravaTransportadora());
    // Read from left to right: the fee switch is 0 and the fee null, the two product kinds are 0,
    // the e-mail switch is 0 and the auto-text null. Everything was stored as set, so switching
    // off has cleared the dependent values in the table and not just disabled the controls.
    EXPECT_EQ(NaTransacao("select concat_ws(' ', descontar_taxa_monitoramento, coalesce(taxa_monitoramento::text, '-'),"
                          " tipo_comestivel, tipo_nao_comestivel, enviar_email_transportadora,"
                          " coalesce(id_auto_texto::text, '-')) from zepra_ven.transportadora"),
              "0 - 0 0 0 -");
}

TEST_F(Entidade2Transportadora, TheApportionmentOfPurchaseFreight)
{
    Exec("insert into zepra_fin.especie_titulo values (9002, 'NP', 'NOTA PROMISSÓRIA')");
    Guardada();
    // A stored row reads company, first percentage, first species, second percentage, second
    // species, with "-" for a species that is null. 60 and 40 add up to 100 and pass, 60 and 41
    // make 101 and are refused. Codes typed in are turned into keys: "DM" becomes 9001 and "NP"
    // 9002, next to the default shares of 100 and 0.
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, rtl::Variant>> campos;
        const char* mensagem;
        const char* gravada; // the stored row, when it saves
    } casos[] = {
        {"60 and 40", {{"CODIGO_EMPRESA", 1}, {"PERCENTUAL1", 60}, {"PERCENTUAL2", 40}}, "", "1 60 - 40 -"},
        {"60 and 41", {{"CODIGO_EMPRESA", 1}, {"PERCENTUAL1", 60}, {"PERCENTUAL2", 41}},
         "Atenção! O percentual não pode ultrapassar 100%", ""},
        {"no company", {{"PERCENTUAL1", 100}}, "É necessário informar a empresa !", ""},
        {"species codes typed in", {{"CODIGO_EMPRESA", 1}, {"CODIGO_ESPECIE1", "DM"}, {"CODIGO_ESPECIE2", "NP"}}, "",
         "1 100 9001 0 9002"},
        {"an unknown species", {{"CODIGO_EMPRESA", 1}, {"CODIGO_ESPECIE2", "XX"}}, "Espécie não encontrada !", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        ScriptedAnswers answers;
        f->btnAdicionaRateio->click();
        db::TQuery& q = f->Q_Rateio_Frete_Compra;
        ASSERT_EQ(q.State(), db::dsInsert);
        EXPECT_EQ(q.FieldByName("PERCENTUAL1").AsString() + "/" + q.FieldByName("PERCENTUAL2").AsString(), "100/0");
        for (const auto& [campo, valor] : c.campos) q.FieldByName(campo).AsVariant(valor);
        // Column 4 is the last of the list. Leaving it checks the row and writes it, so the
        // handler is called for that column without moving through the grid.
        const bool recusada = Aborta([&] { f->grdRateioColExit(*f->grdRateio->ColumnAt(4)); });
        EXPECT_EQ(recusada, *c.mensagem != 0);
        if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_EQ(q.State(), db::dsInsert) << "the row stays in edit";
            EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.rateio_valor_frete_compra"), "0");
        } else {
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_EQ(NaTransacao("select concat_ws(' ', codigo_empresa, percentual1, coalesce(especie1::text, '-'),"
                                  " percentual2, coalesce(especie2::text, '-')) from zepra_ven.rateio_valor_frete_compra"
                                  " where sequencial_transportadora = 700"),
                      c.gravada)
                << "written at once";
        }
        Banco().Rollback();
    }
    // Deleting writes at once, without asking.
    Exec("insert into zepra_ven.rateio_valor_frete_compra values (5001, 700, 1, 100, 9001, 0, null)");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    // In the list: leaving the first species shows the code of the one
    // chosen and moves on to the second percentage.
    f->grdRateio->SetSelectedIndex(2);
    f->DS_Rateio_Frete_Compra->Edit();
    f->Q_Rateio_Frete_Compra.FieldByName("ESPECIE1").AsInteger(9002);
    f->grdRateio->SetSelectedIndex(1);
    EXPECT_EQ(f->Q_Rateio_Frete_Compra.FieldByName("CODIGO_ESPECIE1").AsString(), "NP");
    EXPECT_EQ(f->grdRateio->SelectedIndex(), 3);
    // Cancelling brings back the stored species 9001, so the code shown must return to "DM" as
    // well. It also leaves the row out of edit for the deletion that follows.
    f->Q_Rateio_Frete_Compra.Cancel();
    ASSERT_EQ(f->Q_Rateio_Frete_Compra.RecordCount(), 1);
    EXPECT_EQ(f->Q_Rateio_Frete_Compra.FieldByName("CODIGO_ESPECIE1").AsString(), "DM");
    ScriptedAnswers answers;
    f->btnExcluiRateio->click();
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.rateio_valor_frete_compra"), "0");
}

TEST_F(Entidade2Transportadora, TheListsTakeKeysInPlaceAndNameTheirSearches)
{
    Guardada();
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    // A key in the empty apportionment list starts a row.
    ASSERT_TRUE(f->Q_Rateio_Frete_Compra.IsEmpty());
    QTest::keyClick(f->grdRateio, Qt::Key_1);
    EXPECT_EQ(f->Q_Rateio_Frete_Compra.State(), db::dsInsert);
    EXPECT_EQ(f->Q_Rateio_Frete_Compra.FieldByName("PERCENTUAL1").AsString(), "100");
    f->Q_Rateio_Frete_Compra.Cancel();
    // The inner pages are put on subcontracting before the outer page is opened. Opening it must
    // bring the sale freight list to the front again; without this step the list would have been
    // in front anyway.
    f->pcFreteVenda->setCurrentWidget(f->tsSubcontratacao);
    f->PageControl1->setCurrentWidget(f->tsFreteVenda);
    EXPECT_EQ(f->pcFreteVenda->currentWidget(), f->tsFrete) << "the sale freight list first";
    // The code columns 0, 2 and 4 can be searched with F3 and say so, the description columns 1
    // and 3 show a single blank. The trailing blanks belong to the expected texts.
    const std::pair<int, const char*> colunas[] = {
        {0, "F3 - Pesquisa Empresa "}, {1, " "}, {2, "F3 - Pesquisa Método Cálculo "}, {3, " "},
        {4, "F3 - Pesquisa Método Cálculo "}};
    f->btnAdicionaFreteVenda->click();
    for (const auto& [coluna, texto] : colunas) {
        f->grdFreteVenda->SetSelectedIndex(coluna);
        EXPECT_EQ(f->lblStatusFreteVenda->text().toStdString(), texto) << coluna;
    }
    // Leaving a code column shows its description.
    f->grdFreteVenda->SetSelectedIndex(0);
    // The code is set while its column is selected, and the company's name appears when the
    // selection moves to the next column.
    f->Q_Transportadora_Frete_Venda.FieldByName("CODIGO_EMPRESA").AsInteger(1);
    f->grdFreteVenda->SetSelectedIndex(1);
    EXPECT_EQ(f->Q_Transportadora_Frete_Venda.FieldByName("NOME_EMPRESA").AsString(), "FRIGORÍFICO MATRIZ");
}

TEST_F(Entidade2Transportadora, TheSaleFreightMethodsPerCompany)
{
    Guardada();
    // Two texts describe three outcomes. With a stored row given, the case saves; with a message,
    // the row is refused and stays in edit; with both empty, an incomplete row is dropped without
    // a word. The third number of "1 11 12" is the transshipment method, which the other cases
    // leave out.
    const struct {
        const char* nome;
        std::vector<std::pair<const char*, rtl::Variant>> campos;
        const char* mensagem;
        const char* gravada;
    } casos[] = {
        {"no company: dropped", {{"ID_CALCULO_FRETE", 11}}, "", ""},
        {"no method: dropped", {{"CODIGO_EMPRESA", 1}}, "", ""},
        {"unknown method", {{"CODIGO_EMPRESA", 1}, {"ID_CALCULO_FRETE", 99}}, "Método Calculo Informado não cadastrado!",
         ""},
        {"unknown company", {{"CODIGO_EMPRESA", 77}, {"ID_CALCULO_FRETE", 11}}, "Empresa Informada não cadastrada!", ""},
        {"complete", {{"CODIGO_EMPRESA", 1}, {"ID_CALCULO_FRETE", 11}, {"ID_CALCULO_TRANSBORDO", 12}}, "",
         "1 11 12"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        ScriptedAnswers answers;
        f->btnAdicionaFreteVenda->click();
        db::TQuery& q = f->Q_Transportadora_Frete_Venda;
        ASSERT_EQ(q.State(), db::dsInsert);
        for (const auto& [campo, valor] : c.campos) q.FieldByName(campo).AsVariant(valor);
        // Leaving the last column and posting are wrapped together, so the case holds whichever of
        // the two ends in the abort. A row that is merely dropped aborts as well, which is why the
        // result is compared with the stored row and not with the message.
        const bool abortou = Aborta([&] {
            f->grdFreteVendaColExit(*f->grdFreteVenda->ColumnAt(4));
            q.Post();
        });
        EXPECT_EQ(abortou, *c.gravada == 0);
        if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_EQ(answers.Shown()[0].caption, "Atenção");
            EXPECT_EQ(q.State(), db::dsInsert) << "the row stays in edit";
        } else {
            EXPECT_TRUE(answers.Shown().empty());
        }
        if (*c.gravada == 0 && !*c.mensagem) {
            EXPECT_EQ(q.State(), db::dsBrowse) << "dropped";
        }
        EXPECT_EQ(NaTransacao("select concat_ws(' ', codigo_empresa, id_calculo_frete, id_calculo_transbordo)"
                              " from zepra_ven.transportadora_frete_venda where sequencial_transportadora = 700"),
                  c.gravada);
        if (*c.gravada) {
            EXPECT_EQ(q.FieldByName("NOME_EMPRESA").AsString(), "FRIGORÍFICO MATRIZ");
            EXPECT_EQ(q.FieldByName("DESCRICAO_CALCULO_TRANSBORDO").AsString(), "POR VALOR");
            // Unlike the apportionment list, this one asks before it deletes. The question must be
            // the only dialog, and the row must be gone from the transaction at once.
            answers.Answer(ui::IDYES);
            f->btnExcluiFreteVenda->click();
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir o registro?");
            EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.transportadora_frete_venda"), "0");
        }
        Banco().Rollback();
    }
}

// --- Subcontracting and the payment card ----------------------------------------------------

// A carrier row of the individual 701, subcontracted.
void GuardadaPessoa(const std::string& colunas = "", const std::string& valores = "")
{
    // Here the key equals the entity, 701, and subcontratado is already 1, so a caller adds the
    // type but must not name that column again. The extra columns and values follow the same form
    // as in Guardada, each text starting with a comma.
    Exec("insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social,"
         " aceita_obs_subcontrato, forma_desconto, tipo_transportador, subcontratado" +
         colunas + ") values (701, 701, 'JOSÉ GERENTE', 1, 'R', 'NS', 1" + valores + ")");
}

// Switches the rules for subcontracted carriers on or off and sets the defaults for the payment:
// company 1, species 9001 and 2101 as the payable account, the same for both kinds of payment. The
// account row is deleted before it is inserted, so the function can be called again for each case
// of a table.
void Subcontratacao(int valida)
{
    Exec("update zepra.config_zepra set cte_valida_cad_subcontratado = " + std::to_string(valida) +
         ", cte_codigo_empenho_cf = 2101, cte_codigo_empenho_ciot = 2101, cte_empresa_titulo_cf = 1,"
         " cte_especie_titulo_cf = 9001, cte_empresa_titulo_ciot = 1, cte_especie_titulo_ciot = 9001");
    Exec("delete from zepra_fis.conta_contabil where codigo_conta_contabil = 6003;"
         "insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai)"
         " values (6003, '2101', 'FRETES DE GADO', 1, 6001)");
}

void EscolheTipo(TF_Entidade2_Transportadora& f, int indice)
{
    // Clicks the radio button like a user would, so the form's handler runs. The index follows the
    // order of the buttons in the group: 0 is CC, 1 is CF, 2 is CI and 3 is CA.
    f.rgTipoSubcontratacao->findChildren<QRadioButton*>()[indice]->click();
}

TEST_F(Entidade2Transportadora, TheSubcontractTypeByEntityKindAndSetting)
{
    const char* const juridica =
        "Para Transportadora do tipo Juridica só é permitido selecionar o Tipo Subcontratação - Carta Frete.";
    const char* const fisica = "Para Transportadora do tipo Fisica só é permitido selecionar os Tipos Subcontratação - "
                               "Conta Corrente e CIOT Manual.";
    // With the rules on, the company 700 may take only CF, and any other choice ends on index 1.
    // The individual 701 may take CC or CI: a wrong choice goes back to the stored CI, or to CC
    // when nothing was stored. With the rules off each choice stands. The payable account is
    // filled for CF and CI under the rules and is empty otherwise.
    const struct {
        int valida;
        int entidade;
        const char* guardado; // the stored type
        int escolhido;
        const char* mensagem;
        int indice;         // where the radio ends
        const char* conta;  // the payable account the row then holds
    } casos[] = {
        {1, 700, "null", 0, juridica, 1, "2101"}, {1, 700, "null", 1, "", 1, "2101"},
        {1, 700, "null", 3, juridica, 1, "2101"}, {1, 701, "null", 1, fisica, 0, ""},
        {1, 701, "'CI'", 3, fisica, 2, "2101"},   {1, 701, "null", 2, "", 2, "2101"},
        {1, 701, "null", 0, "", 0, ""},           {0, 700, "null", 0, "", 0, ""},
        {0, 701, "null", 3, "", 3, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.valida) + " " + std::to_string(c.entidade) + " " + std::to_string(c.escolhido));
        Subcontratacao(c.valida);
        if (c.entidade == 700) Guardada(", subcontratado, tipo_subcontratacao", std::string(", 1, ") + c.guardado);
        else GuardadaPessoa(", tipo_subcontratacao", std::string(", ") + c.guardado);
        TFormularios f = Abre(c.entidade);
        f->FormShow(f.transportadora.get());
        ScriptedAnswers answers;
        // The choice is made on a form that has already been shown, so the stored type is in place
        // and a refused choice has something to go back to.
        EscolheTipo(*f.transportadora, c.escolhido);
        if (*c.mensagem) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtInformation);
        } else {
            EXPECT_TRUE(answers.Shown().empty());
        }
        const char* const tipos[] = {"CC", "CF", "CI", "CA"};
        EXPECT_EQ(f->rgTipoSubcontratacao->ItemIndex(), c.indice);
        EXPECT_EQ(f->QryTransportadora.FieldByName("TIPO_SUBCONTRATACAO").AsString(), tipos[c.indice]);
        EXPECT_EQ(f->QryTransportadora.FieldByName("CODIGO_EMPENHO_PAGAR").AsString(), c.conta);
        // The card box belongs to CA alone. The company and account controls open for each type
        // except CC, which is not paid through them.
        EXPECT_EQ(!f->gbCartao->isHidden(), c.indice == 3);
        const bool pago = c.indice != 0;
        EXPECT_EQ(f->edtEmpresaLocal->isReadOnly(), !pago);
        EXPECT_EQ(f->btnContaContabil->isEnabled(), pago);
        // The settings' company and species only with the rules on.
        EXPECT_EQ(f->QryTransportadora.FieldByName("EMPRESA_LOCAL_PAGAR").AsString(),
                  c.valida == 1 && pago ? "1" : "");
        Banco().Rollback();
        // The base data is laid again and both entities are put back, as the next case may store a
        // different carrier under the same keys and with the other setting.
        DadosBase();
        Exec("delete from zepra_ven.transportadora");
        Entidade(700, "TRANSPORTES SÃO JOÃO LTDA", "J", "45.723.174/0001-10", ", id_pais", ", 1");
        Entidade(701, "JOSÉ GERENTE", "F", "529.982.247-25");
    }
}

TEST_F(Entidade2Transportadora, SubcontractingFillsThePaymentOnlyWhenEmptyAndCurrentAccountClearsIt)
{
    Subcontratacao(1);
    Guardada();
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    EXPECT_FALSE(f->rgTipoSubcontratacao->isEnabled());
    ScriptedAnswers answers;
    // With the rules on, ticking the box for a company picks CF without asking and fills the
    // payment from the settings. The descriptions are filled along with the codes, so the user
    // sees "DUPLICATA" and not just "DM".
    f->chkSubcontratado->click();
    EXPECT_TRUE(answers.Shown().empty());
    db::TQuery& t = f->QryTransportadora;
    EXPECT_EQ(t.FieldByName("TIPO_SUBCONTRATACAO").AsString(), "CF");
    EXPECT_EQ(t.FieldByName("EMPRESA_LOCAL_PAGAR").AsString(), "1");
    EXPECT_EQ(t.FieldByName("DESCRICAO_LOCAL_PAGAR").AsString(), "FRIGORÍFICO MATRIZ");
    EXPECT_EQ(t.FieldByName("CODIGO_ESPECIE").AsString(), "DM");
    EXPECT_EQ(t.FieldByName("DESCRICAO_ESPECIE_TITULO").AsString(), "DUPLICATA");
    EXPECT_EQ(t.FieldByName("DESCRICAO_EMPENHO").AsString(), "FRETES DE GADO");
    ASSERT_TRUE(f->GravaTransportadora());
    EXPECT_EQ(NaTransacao("select concat_ws(' ', subcontratado, tipo_subcontratacao, empresa_local_pagar,"
                          " especie_titulo_pagar, codigo_empenho_pagar) from zepra_ven.transportadora"),
              "1 CF 1 9001 2101");

    // A company already there stays: no default over it.
    Exec("insert into zepra_fis.empresa (codigo_empresa, razao_social) values (3, 'FILIAL NORTE')");
    // The company is set to another one and the species emptied, then CF is chosen again. The
    // company stays 3 and the species stays null, so the defaults are filled in together when the
    // company is missing, not field by field.
    f->DsqryTransportadora->Edit();
    t.FieldByName("EMPRESA_LOCAL_PAGAR").AsInteger(3);
    t.FieldByName("CODIGO_ESPECIE").Clear();
    EscolheTipo(*f.transportadora, 1);
    EXPECT_EQ(t.FieldByName("EMPRESA_LOCAL_PAGAR").AsString(), "3");
    EXPECT_TRUE(t.FieldByName("CODIGO_ESPECIE").IsNull());

    // An unknown paying company: cleared description and the warning.
    t.FieldByName("EMPRESA_LOCAL_PAGAR").AsInteger(77);
    // The handler for leaving the edit looks company 77 up and does not find it. It warns and
    // clears the description, so the old name cannot stand beside a code it does not belong to.
    f->edtEmpresaLocalExit(f->edtEmpresaLocal);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "ATENÇÃO! Empresa Local não localizada, por favor verifique!");
    EXPECT_TRUE(t.FieldByName("DESCRICAO_LOCAL_PAGAR").IsNull());

    // "Conta Corrente" (the rules off) clears the payment.
    Exec("update zepra.config_zepra set cte_valida_cad_subcontratado = 0");
    // The form keeps the settings in an open query, so the change made in the table is not seen
    // until that query is closed and opened again. Without this the old rules would still refuse
    // index 0 for a company.
    f->Q_ConfigZepra.Close();
    f->Q_ConfigZepra.Open();
    EscolheTipo(*f.transportadora, 0);
    for (const char* c : {"EMPRESA_LOCAL_PAGAR", "CODIGO_ESPECIE", "ESPECIE_TITULO_PAGAR", "CODIGO_EMPENHO_PAGAR",
                          "DESCRICAO_LOCAL_PAGAR", "DESCRICAO_EMPENHO"})
        EXPECT_TRUE(t.FieldByName(c).IsNull()) << c;
    EXPECT_TRUE(f->edtContaContabil->isReadOnly());

    // Unchecking clears the card and bearer too.
    t.FieldByName("NUMERO_CARTAO").AsString("4111");
    // The keys of the card lists are held beside the row, so they are filled here to show that
    // unticking resets them to 0 too. Clearing the fields of the row alone would let the next save
    // write the old keys back.
    f->ChavesCartao = {1, 2, 3};
    f->chkSubcontratado->click();
    EXPECT_FALSE(f->rgTipoSubcontratacao->isEnabled());
    EXPECT_TRUE(t.FieldByName("NUMERO_CARTAO").IsNull());
    EXPECT_TRUE(t.FieldByName("TIPO_SUBCONTRATACAO").IsNull());
    EXPECT_EQ(f->ChavesCartao, (std::array<double, 3>{0, 0, 0}));
}

TEST_F(Entidade2Transportadora, AnIndividualBearsItsOwnCardACompanyNamesItsBearer)
{
    GuardadaPessoa();
    // The individual comes first and his row is stored before the loop; the company's row is
    // stored in its own pass. The first half of the pass shows that turning the pages while
    // browsing writes nothing, the second that it does in edit.
    for (int entidade : {701, 700}) {
        SCOPED_TRACE(entidade);
        if (entidade == 700) Guardada(", subcontratado", ", 1");
        TFormularios f = Abre(entidade);
        f->FormShow(f.transportadora.get());
        f->pcCartao->setCurrentWidget(f->tsPortador);
        EXPECT_FALSE(f->edtPortadorCPF->isEnabled()) << "browsing";
        EXPECT_TRUE(f->QryTransportadora.FieldByName("PORTADOR_CPF").IsNull());
        f->DsqryTransportadora->Edit();
        // Turning the page is what fills the bearer. For the individual his own number and name
        // are copied and the edits are locked; for the company both stay empty and open, since it
        // has to name a person.
        f->pcCartao->setCurrentWidget(f->tsDadosCartao);
        EXPECT_EQ(f->edtPortadorNome->isEnabled(), entidade == 700);
        EXPECT_EQ(f->QryTransportadora.FieldByName("PORTADOR_CPF").AsString(), entidade == 700 ? "" : "529.982.247-25");
        EXPECT_EQ(f->QryTransportadora.FieldByName("PORTADOR_NOME").AsString(), entidade == 700 ? "" : "JOSÉ GERENTE");
        Banco().Rollback();
    }
}

// A subcontracted row paid by automatic CIOT, complete for its checks.
const char* const kPagamento =
    ", subcontratado, tipo_subcontratacao, empresa_local_pagar, especie_titulo_pagar, codigo_empenho_pagar";

// Adds a local HTTP server in the place of the card service. The address stored in the API table
// points to it, so the form finds it by its normal way and the requests can be read afterwards.
// The reply set here reports success with an active card; a test replaces it when it needs
// another.
class CartaoPamCard : public Entidade2Transportadora {
protected:
    void SetUp() override
    {
        Entidade2Transportadora::SetUp();
        // Listening has to come before the insert below, because the address written to the table
        // is that of the running server.
        ASSERT_TRUE(peer.Listen());
        Exec("delete from zepra_mat.integracao_log; delete from zepra_mat.integracao_recurso;"
             " delete from zepra_mat.integracao_api;"
             " insert into zepra_mat.integracao_api values (7, 'PamCard', " +
             rtl::QuotedStr(peer.Url(kCaminhoPamCard)) + ", null, null);"
             " insert into zepra_mat.integracao_recurso values (7, 7, 'FindCard', null)");
        peer.SetReply(Resposta({{"viagem.resultado.codigo", "0"}, {"viagem.resultado.mensagem", "Consulta OK"},
                                {"viagem.cartao.numero", "4111222233334444"}, {"viagem.cartao.tipo", "1"},
                                {"viagem.cartao.portador", "JOSÉ"}, {"viagem.cartao.validade", "12/2029"},
                                {"viagem.cartao.status.descricao", "ATIVO"}}));
    }

    static testpeer::TReply Resposta(const std::vector<std::pair<const char*, const char*>>& pares)
    {
        // Each pair becomes a fields element with a key and a value, in the order given. The texts
        // are pasted in without escaping, so they must not contain markup characters.
        QByteArray campos;
        for (const auto& [chave, valor] : pares)
            campos += QByteArray("<fields><key>") + chave + "</key><value>" + valor + "</value></fields>";
        return testpeer::SoapReply(testpeer::SoapEnvelope(
            QByteArray("<ns2:executeResponse xmlns:ns2=\"") + kNamespacePamCard + "\"><return>" + campos +
            "</return></ns2:executeResponse>"));
    }

    static std::vector<std::string> Chaves(const QByteArray& corpo)
    {
        std::vector<std::string> chaves;
        // A plain search instead of a parser. In "<key>ab</key>" the tag starts at 0 and the
        // closing one at 7, so 7 - 0 - 5 gives the two characters from position 5. The order of
        // the request is kept, which lets a test compare the sequence of the fields and not just
        // their presence.
        for (qsizetype at = corpo.indexOf("<key>"); at >= 0; at = corpo.indexOf("<key>", at + 5))
            chaves.push_back(corpo.mid(at + 5, corpo.indexOf("</key>", at) - at - 5).toStdString());
        return chaves;
    }

    testpeer::FakeHttpPeer peer;
};

TEST_F(CartaoPamCard, NothingIsSentWithoutTheCardTheServiceItsResourceOrTheRNTRC)
{
    // Each case lacks one thing and has what is asked for before it: the card, then the service,
    // then its resource. An address made of a blank counts as no address and gives the same
    // message as a missing row. The last case uses the registration button, which looks for the
    // RNTRC.
    const struct {
        const char* nome;
        const char* preparo;
        bool incluir;
        const char* mensagem;
    } casos[] = {
        {"no card", "", false, "Não existe cartão cadastrado. Verifique."},
        {"no API row", "update zepra_ven.transportadora set numero_cartao = '4111';"
                       " delete from zepra_mat.integracao_recurso; delete from zepra_mat.integracao_api",
         false, "ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a consulta."},
        {"an API row without its address", "update zepra_ven.transportadora set numero_cartao = '4111';"
                                           " update zepra_mat.integracao_api set url = ' '",
         false, "ATENÇÃO! Não foi encontrado nenhum cadastro de API referente a PamCard para executar a consulta."},
        {"no resource", "update zepra_ven.transportadora set numero_cartao = '4111';"
                        " update zepra_mat.integracao_recurso set nome_recurso = 'FindFleet'",
         false, "ATENÇÃO! Não foi encontrado nenhum cadastro do recurso referente a consulta de cartão da PamCard."},
        {"no RNTRC", "", true, "Verifique o RNTRC está preenchido na aba Conhecimento de Transporte."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_ven.transportadora");
        Guardada(", subcontratado, tipo_subcontratacao", ", 1, 'CA'");
        if (*c.preparo) Exec(c.preparo);
        TFormularios f = Abre();
        f->FormShow(f.transportadora.get());
        ScriptedAnswers answers;
        EXPECT_TRUE(Aborta([&] {
            if (c.incluir) f->btnIncluirCartaoClick(f->btnIncluirCartao);
            else f->btnConsultarClick(f->btnConsultar);
        }));
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, c.mensagem);
        // The refusal has to come before the call: no request at the server and no row in the log.
        EXPECT_TRUE(peer.Requests().isEmpty());
        EXPECT_EQ(NaTransacao("select count(*) from zepra_mat.integracao_log"), "0");
        Banco().Rollback();
        // Repairs what the case broke. The insert restores deleted rows and does nothing when they
        // are there, and the updates after it restore a changed address or resource name, so both
        // kinds of damage are covered without knowing which one was done.
        Exec("insert into zepra_mat.integracao_api values (7, 'PamCard', " + rtl::QuotedStr(peer.Url(kCaminhoPamCard)) +
             ", null, null) on conflict do nothing; update zepra_mat.integracao_api set url = " +
             rtl::QuotedStr(peer.Url(kCaminhoPamCard)) + ";"
             " insert into zepra_mat.integracao_recurso values (7, 7, 'FindCard', null) on conflict do nothing;"
             " update zepra_mat.integracao_recurso set nome_recurso = 'FindCard'");
    }
}

TEST_F(CartaoPamCard, ALookUpSendsATypedCardLogsItAndWritesTheStatusAtOnce)
{
    Subcontratacao(0);
    Guardada(kPagamento, ", 1, 'CA', 1, 9001, 2101");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    ASSERT_FALSE(f->gbCartao->isHidden());
    // Typed, not saved.
    QTest::keyClicks(f->edtNumeroCartao, "4111222233334444");
    ScriptedAnswers answers;
    // Taken before the call, because the status text contains the date of the look-up and the
    // expected text is built from this value.
    const rtl::TDateTime antes = rtl::Now();
    f->btnConsultarClick(f->btnConsultar);

    ASSERT_EQ(peer.Requests().size(), 1);
    EXPECT_EQ(Chaves(peer.Requests()[0].body),
              (std::vector<std::string>{"viagem.contratante.documento.numero", "viagem.cartao.numero"}));
    EXPECT_TRUE(peer.Requests()[0].body.contains("<value>11.222.333/0001-81</value>"));
    EXPECT_TRUE(peer.Requests()[0].body.contains("<value>4111222233334444</value>"));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Consulta OK");
    // The log keeps the company's tax number as digits only, while the request carried it with its
    // punctuation. The time part of the stored stamp is zero, so only the day is logged. The 0 in
    // resolve_integracao goes with the result code 0.
    EXPECT_EQ(NaTransacao("select concat_ws('|', id_integracao_recurso, identificador, chave, situacao,"
                          " mensagem_retorno, resolve_integracao, timestamp_log::time) from zepra_mat.integracao_log"),
              "7|FindCard|11222333000181|ATIVO|Consulta OK|0|00:00:00")
        << "the tax number's digits";
    // Sent pairs are written as "key = value" with a carriage return after each. Received pairs
    // use " - " and have the return in front, so 32 characters reach from the first return to the
    // "via" of the second key.
    EXPECT_EQ(NaTransacao("select json_envio from zepra_mat.integracao_log"),
              "viagem.contratante.documento.numero = 11.222.333/0001-81\r"
              "viagem.cartao.numero = 4111222233334444\r");
    EXPECT_EQ(NaTransacao("select json_retorno from zepra_mat.integracao_log").substr(0, 32),
              "\rviagem.resultado.codigo - 0\rvia");
    const std::string status = NaTransacao("select numero_cartao || ' ' || status from zepra_ven.transportadora");
    const std::string esperado = "4111222233334444 ATIVO - " + rtl::FormatDateTime("dd/mm/yyyy", antes);
    EXPECT_EQ(status.substr(0, esperado.size()), esperado) << "written at once";
    // Nine more characters follow the date. They depend on the moment of the call, so only their
    // number is checked.
    EXPECT_EQ(status.size(), esperado.size() + 9) << status;
    EXPECT_FALSE(f->Editando());
}

TEST_F(CartaoPamCard, AShortReplyLogsEmptyPairsASilentServiceTimesOutAFaultLogsNothing)
{
    Subcontratacao(0);
    Guardada(kPagamento + std::string(", numero_cartao"), ", 1, 'CA', 1, 9001, 2101, '4111'");
    TFormularios f = Abre();
    f->FormShow(f.transportadora.get());
    ScriptedAnswers answers;
    // The reply has a result code and nothing else. The missing message gives an empty box, the
    // missing description a status that starts with " - ", and the code 3, not being 0, puts 1
    // into resolve_integracao.
    peer.SetReply(Resposta({{"viagem.resultado.codigo", "3"}}));
    f->btnConsultarClick(f->btnConsultar);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "");
    EXPECT_EQ(NaTransacao("select concat_ws('|', coalesce(situacao, '<null>'), coalesce(mensagem_retorno, '<null>'),"
                          " resolve_integracao) from zepra_mat.integracao_log"),
              "<null>|<null>|1")
        << "a missing pair is empty text, which the database keeps as null";
    EXPECT_EQ(NaTransacao("select substr(status, 1, 3) from zepra_ven.transportadora"), " - ");

    // The reading time applies to the services as a whole, so the old value is kept and set back
    // after the call. It is lowered so that the slow server runs into it soon; the limit of 3000
    // milliseconds shows that the shorter time was really used.
    const int tempo = TempoLeituraServicos();
    DefineTempoLeituraServicos(300);
    peer.SetMode(testpeer::TMode::Slow);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_THROW(f->btnConsultarClick(f->btnConsultar), soap::ESOAPHTTPException);
    EXPECT_LT(relogio.elapsed(), 3000);
    DefineTempoLeituraServicos(tempo);
    peer.SetMode(testpeer::TMode::Plain);
    // A fault arrives as an answer with status 500 and must come out as a different exception from
    // the time-out. Neither failed call adds to the log, which still holds the one row of the
    // short reply.
    peer.SetReply(testpeer::SoapReply(testpeer::SoapFault("soap:Server", "Contratante inválido"), 500));
    EXPECT_THROW(f->btnConsultarClick(f->btnConsultar), soap::ERemotableException);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_mat.integracao_log"), "1") << "no log for a failed call";
}

TEST_F(CartaoPamCard, ARegistrationSendsTwentyEightFieldsForAPersonAndThirtyOneForACompany)
{
    // The mobile number is null on purpose. The request must still contain an area code for it,
    // 017, so that value has to come from the ordinary phone (17)3222-1100.
    Exec("update zepra_ven.entidade set fone = '(17)3222-1100', celular = null, data_nascimento = '1980-05-04',"
         " complemento_endereco = 'SALA 2', id_pais = 1 where id_entidade in (700, 701)");
    Exec("insert into zepra_rh.funcionario (id_entidade, codigo_funcionario, uf_emissao_rg, data_emissao_rg, sexo)"
         " values (701, 701, 'SP', '2001-02-03', 'M'), (700, 700, 'MG', '1999-09-09', 'F')");
    // Stored values that have to change on their way out: the card "4111 2222" loses its blank,
    // 45091872 is filled up to nine digits as 045091872, and 2015-03-01 becomes 03/2015. The
    // company names a bearer of its own, whose name and number must be sent in place of the
    // company's.
    Guardada(", subcontratado, tipo_subcontratacao, numero_cartao, rntrc, portador_nome, portador_cpf,"
             " reside_desde, tipo_propriedade, operadora_celular",
             ", 1, 'CA', '4111 2222', 45091872, 'MARIA MOTORISTA', '111.444.777-35', '2015-03-01', 1, 2");
    GuardadaPessoa(", tipo_subcontratacao, numero_cartao, rntrc, reside_desde, tipo_propriedade, operadora_celular",
                   ", 'CI', '5222', 123, '2010-10-10', 2, 3");
    peer.SetReply(Resposta({{"viagem.resultado.codigo", "12"}, {"viagem.resultado.mensagem", "Cartão já incluído"}}));
    const struct {
        int entidade;
        std::size_t campos;
        const char* situacao;
    } casos[] = {{701, 28, "Erro de Inclusão"}, {700, 31, "Erro de Inclusão"}};
    // There is no rollback between the two passes, so both log rows stand at the end and the count
    // is 2. For the same reason each pass reads the newest row of the log and the last request of
    // the server.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.entidade);
        TFormularios f = Abre(c.entidade);
        f->FormShow(f.transportadora.get());
        ScriptedAnswers answers;
        f->btnIncluirCartaoClick(f->btnIncluirCartao);
        ASSERT_EQ(answers.Shown().size(), 1u);
        // A refused registration shows the whole reply as pairs, where the look-up shows just the
        // message. The result code 12 is not 0, so the log gets the error text and 1 in
        // resolve_integracao.
        EXPECT_EQ(answers.Shown()[0].text, "\rviagem.resultado.codigo - 12\rviagem.resultado.mensagem - Cartão já incluído");
        const QByteArray& corpo = peer.Requests().back().body;
        const std::vector<std::string> chaves = Chaves(corpo);
        EXPECT_EQ(chaves.size(), c.campos) << corpo.toStdString();
        // The last key differs by kind: a person's request ends with the mobile number after 28
        // fields, while a company's goes on to 31 and ends with its own RNTRC.
        EXPECT_EQ(chaves.back(), c.entidade == 700 ? "viagem.cartao.empresa.rntrc" : "viagem.cartao.portador.celular.numero");
        EXPECT_EQ(NaTransacao("select situacao || ' ' || identificador || ' ' || resolve_integracao"
                              " from zepra_mat.integracao_log order by id_integracao_log desc limit 1"),
                  std::string(c.situacao) + " InsertCardFreight 1");
        if (c.entidade == 700) {
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.nome</key><value>MARIA MOTORISTA</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.documento.numero</key><value>111.444.777-35</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.numero</key><value>41112222</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.rntrc</key><value>045091872</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.endereco.reside.desde</key><value>03/2015</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.celular.ddd</key><value>017</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.telefone.numero</key><value>32221100</value>"));
        } else {
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.nome</key><value>JOSÉ GERENTE</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.documento.numero</key><value>529.982.247-25</value>"));
            EXPECT_TRUE(corpo.contains("<key>viagem.cartao.portador.rg.emissao.data</key><value>03/02/2001</value>"));
        }
        EXPECT_FALSE(f->Editando()) << "nothing written to the carrier row";
    }
    EXPECT_EQ(NaTransacao("select count(*) from zepra_mat.integracao_log"), "2");
}

} // namespace
