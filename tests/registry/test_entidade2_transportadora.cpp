// The carrier role form on the real server: a new carrier from the edit
// form to the commit, the new row's key and defaults, the emitter type's
// stored null, the plate masks, a company without its tax number, and every
// rule of the post check.
#include "tests/registry/EntidadeTeste.h"

#include <QTest>

#include <gtest/gtest.h>

#include "registry/U_Entidade2_Transportadora.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

class Entidade2Transportadora : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosBase();
        Exec(R"SQL(
            delete from zepra_ven.transportadora_cte;
            delete from zepra_fis.conta_contabil;
            delete from zepra_fin.especie_titulo;
            delete from zepra_ger.empenho;
            delete from zepra_ger.grupo_empenho;
            delete from zepra_fis.empresa where codigo_empresa in (1, 3);
            insert into zepra_fis.empresa (codigo_empresa, razao_social, cgc)
            values (1, 'FRIGORÍFICO MATRIZ', '11.222.333/0001-81');
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai)
            values (6001, '21', 'FRETES', 1, null), (6002, '2101', 'FRETES A PAGAR', 1, 6001);
            insert into zepra_fin.especie_titulo values (9001, 'DM', 'DUPLICATA');
            insert into zepra_ger.grupo_empenho values (1, 'R');
            insert into zepra_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo,
                   tipo_empenho_financeiro) values (2101, 'FRETES DE GADO', 1, 1, 1);
        )SQL");
        Empresa(1);
        Entidade(700, "TRANSPORTES SÃO JOÃO LTDA", "J", "45.723.174/0001-10", ", id_pais", ", 1");
        Entidade(701, "JOSÉ GERENTE", "F", "529.982.247-25");
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        F_Entidade2_Transportadora = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    static void Empresa(int codigo)
    {
        db::TQuery q("Data_Base");
        q.SQL.Add("select pkg_zepra.set_empresa(" + std::to_string(codigo) + ")");
        q.Open();
    }

    struct TFormularios {
        TDetalhe detalhe;
        std::unique_ptr<TF_Entidade2_Transportadora> transportadora;
        TF_Entidade2_Transportadora* operator->() const { return transportadora.get(); }
    };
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
        answers.Act([&](QDialog& tela) {
            TF_Entidade2_Transportadora& f = *F_Entidade2_Transportadora;
            EXPECT_EQ(f.windowTitle().toStdString(), "Detalhes Transportadora");
            EXPECT_EQ(f.DBEdit_NomeEntidade->text().toStdString(), "TRANSPORTES SÃO JOÃO LTDA");
            EXPECT_FALSE(f.B_Grava->isEnabled());
            QApplication::setActiveWindow(&tela);
            f.DBEdit_UFPlaca->setFocus();
            QTest::keyClicks(f.DBEdit_UFPlaca, "sp");
            f.DBEdit_Placa->setFocus();
            QTest::keyClick(f.DBEdit_Placa, Qt::Key_Home);
            QTest::keyClicks(f.DBEdit_Placa, "abc1d23");
            f.edtCodigoGerente->setFocus();
            QTest::keyClicks(f.edtCodigoGerente, "701");
            f.DBEdit_CapacidadeCarga->setFocus();
            EXPECT_EQ(f.DBText_Gerente->text().toStdString(), "JOSÉ GERENTE");
            EXPECT_EQ(f.QryTransportadora.State(), db::dsInsert);
            EXPECT_TRUE(f.B_Grava->isEnabled());
            f.B_Grava->click();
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
    f->DsqryTransportadora->Edit();
    f->QryTransportadora.FieldByName("TIPO_EMITENTE").AsInteger(0);
    ASSERT_TRUE(f->GravaTransportadora());
    EXPECT_EQ(NaTransacao("select coalesce(tipo_emitente::text, '<null>') from zepra_ven.transportadora"
                          " where id_entidade = 700"),
              "<null>");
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
        f->FormShow(f.transportadora.get());
        EXPECT_EQ(f->QryTransportadora.FieldByName("PLACA_VEICULO").EditMask, mascara);
        Banco().Rollback();
    }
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
        Banco().Rollback();
        Exec("delete from zepra_ven.transportadora");
    }
}

TEST_F(Entidade2Transportadora, WithoutTheCompanysTaxNumberNothingOpens)
{
    Empresa(3); // no row of its own
    Tipo(700, kTerceiro);
    TDetalhe d = AbreDetalhe(700);
    ScriptedAnswers answers;
    bool abriu = false;
    answers.Act([&](QDialog&) {
        d->rbTransportadora->click();
        answers.Act([&](QDialog&) { abriu = true; });
        ASSERT_TRUE(Banco().InTransaction());
        d->bbEditTipoEntidade->click();
        // The entity holds a role, so the commit point after the role form still comes.
        EXPECT_FALSE(Banco().InTransaction()) << "committed";
        EXPECT_TRUE(d->cbTerceiro->isChecked()) << "reloaded";
        d->B_Sair->click();
    });
    ui::ShowModal(*d);
    EXPECT_FALSE(abriu);
    for (const ui::ShownDialog& s : answers.Shown())
        if (s.kind == ui::ShownDialog::Message) ADD_FAILURE() << "shown: " << s.text;
}

// One row per rule of the post check: the first failing rule's message,
// nothing written.
// A stored carrier row with a manifest series for company 1.
const char* const kComSerie =
    "insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social)"
    " values (700, 700, 'TRANSPORTES SÃO JOÃO LTDA');"
    "insert into zepra_ven.transportadora_cte (sequencial_transportadora_cte, sequencial_transportadora,"
    " codigo_empresa, serie_mdfe) values (1, 700, 1, 5)";

struct CasoCadeia {
    const char* nome;
    const char* sql;
    std::vector<std::pair<const char*, rtl::Variant>> campos;
    const char* mensagem; // "": saves
    const char* confere = ""; // a column of the stored row, as text
    const char* valor = "";
};

const CasoCadeia kCadeia[] = {
    {"account with children", "", {{"NUMERO_CONTA", "21"}}, "A conta contábil não é do último nível !"},
    {"account of the last level", "", {{"NUMERO_CONTA", "2101"}}, "", "codigo_conta_contabil", "6002"},
    {"account no longer there", "", {{"NUMERO_CONTA", "99"}, {"CODIGO_CONTA_CONTABIL", 6002}}, "",
     "coalesce(codigo_conta_contabil::text, '<null>')", "<null>"},
    {"series first", "", {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}},
     "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!"},
    {"out-of-state series", "",
     {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}, {"UTILIZA_SERIE_TRAN_FORA_ESTADO", 1}},
     "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de Transporte!"},
    {"tax situation", "", {{"GERAR_CONHECIMENTO_TRANSPORTE", 1}, {"SERIE_TRANSPORTE", 1}},
     "ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento de Transporte!"},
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
        const std::string antes = NaTransacao("select count(*) || ' ' || coalesce(max(mdfe_gerar), -1)"
                                              " from zepra_ven.transportadora");
        f->DsqryTransportadora->Edit();
        for (const auto& [campo, valor] : c.campos) f->QryTransportadora.FieldByName(campo).AsVariant(valor);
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
    EXPECT_EQ(answers.Shown().size(), 1u) << "closing does not ask";
}

} // namespace
