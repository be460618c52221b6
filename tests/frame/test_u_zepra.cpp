// The database utility routines on the real server.
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "tests/support/TestDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using quarion::test::Exec;

// Calls the lookup routines against a live server and compares the values, messages and exceptions
// that come back with rows the suite setup stored. The setup runs once: it loads the module, hands
// it a connection, then creates the data. After that the tests share one database and one session,
// with no cleanup in between, so what one test leaves behind the next one sees. The session's
// company is part of that state: CompanyUserAndClock must find it unset, while
// ConsultaSefazHabilitada sets it for itself.
class UZepraTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        quarion::CarregaModulo();
        Exec("delete from zepra.zepra_session");
        DBSync(nullptr, quarion::test::Connect(), nullptr);
        // The tables and the sequence are created without "if not exists", so the batch needs a
        // database that does not hold them yet.
        Exec(R"SQL(
            create table public.cadastro (codigo numeric, nome varchar(40), ativo numeric, criado timestamp(0));
            insert into public.cadastro values (1, 'Frigorífico São João', 1, '2026-01-02 03:04:05'),
                                               (2, null, 0, null);
            insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
                values (1, 'Frigorífico Ação Ltda', 'AGRI');
            insert into zepra_ven.categoria_pedido values (10, 'Ativa', 1), (11, 'Inativa', 0);
            insert into zepra_ven.layout_exp values (5, 'Exportação', 2);
            create sequence public.sq_teste start 41;
        )SQL");
    }
};

TEST_F(UZepraTest, BuscaCampo)
{
    EXPECT_EQ(BuscaCampo("public.cadastro", "nome", "codigo", "", 1).AsString(), "Frigorífico São João");
    EXPECT_TRUE(BuscaCampo("public.cadastro", "nome", "codigo", "", 3).IsNull()) << "no row";
    EXPECT_TRUE(BuscaCampo("public.cadastro", "nome", "codigo", "", rtl::Variant()).IsNull())
        << "a Null key is bound as the empty text, which is null";
    // Row 1 exists and has a name, so the Null can only come from the extra condition: its ativo
    // is 1, not 0.
    EXPECT_TRUE(BuscaCampo("public.cadastro", "nome", "codigo", "ativo = 0", 1).IsNull());
    EXPECT_EQ(BuscaCampo("public.cadastro", "ativo", "codigo", "ativo = 1", 1).AsInteger(), 1);
    // The key value is data, never statement text.
    EXPECT_TRUE(BuscaCampo("public.cadastro", "nome", "nome", "", "x' or '1'='1").IsNull());
}

TEST_F(UZepraTest, BuscaCamposGivesTheWholeRowAsText)
{
    // Row 2 has a null nome and a null criado, so it shows that a null turns into empty text while
    // the field keeps the column's type.
    auto row = BuscaCampos("public.cadastro", "codigo, nome, criado", "codigo", "", 2);
    ASSERT_TRUE(row);
    ASSERT_EQ(row->Count(), 3);
    EXPECT_EQ((*row)[0].AsString(), "2");
    EXPECT_EQ((*row)[1].Name(), "nome");
    EXPECT_EQ((*row)[1].AsString(), "");
    EXPECT_EQ((*row)[1].DataType(), db::ftString);
    EXPECT_EQ((*row)[2].DataType(), db::ftDateTime);
    EXPECT_EQ((*row)[0].ParamType(), db::ptInputOutput);
    // A missing row gives no result at all, not a row of empty fields.
    EXPECT_FALSE(BuscaCampos("public.cadastro", "nome", "codigo", "", 9));
}

TEST_F(UZepraTest, LerParametro)
{
    Exec("delete from zepra.config_zepra");
    EXPECT_TRUE(LerParametro("controla_formulario").IsNull()) << "no configuration row";
    Exec("insert into zepra.config_zepra (controla_formulario) values (1)");
    // The parameter name is a column of config_zepra, and its case does not matter.
    EXPECT_EQ(LerParametro("CONTROLA_FORMULARIO").AsInteger(), 1);
    // The row exists by now, so an unknown name is told apart from a missing row: it throws where
    // the other gives Null.
    EXPECT_THROW(LerParametro("nao_existe"), db::EDatabaseError);
}

TEST_F(UZepraTest, ProximoSequencial)
{
    // A sequence that starts at 41 gives 41 on its first call, so nothing may draw from it
    // earlier. Blanks around the name are dropped.
    EXPECT_EQ(ProximoSequencial("  public.sq_teste "), 41);
    EXPECT_EQ(ProximoSequencial("public.sq_teste"), 42);
    try {
        ProximoSequencial(" SQ_NAO_EXISTE ");
        FAIL() << "expected the missing-sequence message";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Sequence SQ_NAO_EXISTE não existe!");
    }
    // Any other failure goes on as it is.
    Exec("create sequence public.sq_fechada; revoke all on sequence public.sq_fechada from zepra, zepra_user");
    // This sequence exists but the session may not use it. SQLSTATE 42501 is PostgreSQL's
    // insufficient privilege, which must not be turned into the missing-sequence message.
    try {
        ProximoSequencial("public.sq_fechada");
        FAIL() << "expected a permission error";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), "42501");
    }
}

TEST_F(UZepraTest, CompanyUserAndClock)
{
    // Has to come before the first SetEmpresa of the suite, as the session keeps the company once
    // it is set.
    EXPECT_EQ(EmpresaAtual().AsInteger(), 0) << "no company set in the session";
    DataModule_Library->SetEmpresa(1);
    EXPECT_EQ(EmpresaAtual().AsInteger(), 1);
    EXPECT_EQ(UsuarioAtual(), "zepra");
    EXPECT_TRUE(UsuarioTemRole("ZEPRA_USER"));
    EXPECT_FALSE(UsuarioTemRole("pg_read_server_files"));
    // The tolerance is one minute written as a fraction of a day, 1/1440.
    EXPECT_NEAR(DataHoraServidor(), rtl::Now(), 1.0 / 24 / 60);
    EXPECT_EQ(NomeRazaoEmpresa(0), "<Todas>");
    // The accented letters change case too: the stored name is 'Frigorífico Ação Ltda'.
    EXPECT_EQ(NomeRazaoEmpresa(1), "FRIGORÍFICO AÇÃO LTDA");
    EXPECT_EQ(NomeRazaoEmpresa(99), "");
    EXPECT_EQ(RamoAtividadeEmpresa(1), "AGRI");
    EXPECT_EQ(RamoAtividadeEmpresa(99), "");
    EXPECT_EQ(LayoutExpAtivo(5), 2);
    EXPECT_EQ(LayoutExpAtivo(6), 0);
    EXPECT_EQ(LogotipoEmpresa(), nullptr) << "company without a logo";
}

TEST_F(UZepraTest, CategoriaPedidoAtiva)
{
    struct Case {
        const char* label;
        double categoria;
        bool expected;
        std::string message; // empty: nothing shown
    };
    const std::vector<Case> cases = {
        {"zero is accepted without a query", 0, true, ""},
        {"active", 10, true, ""},
        {"inactive", 11, false, "Atenção! Esta categoria está desativada!"},
        {"missing", 12, false, "Categoria não cadastrada!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ui::testing::ScriptedAnswers answers;
        EXPECT_EQ(CategoriaPedidoAtiva(c.categoria), c.expected);
        if (c.message.empty()) {
            EXPECT_TRUE(answers.Shown().empty());
        } else {
            // Stops the test here if nothing was shown, as the next lines read element 0.
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, c.message);
            EXPECT_EQ(answers.Shown()[0].caption, "Atenção");
        }
    }
}

TEST_F(UZepraTest, ConsultaSefazHabilitada)
{
    Exec(R"SQL(
        delete from zepra_ven.parametros;
        insert into zepra_ven.parametros (codigo_empresa, consultar_sefaz_cadastro, consultar_sefaz_pedido,
                                          consultar_sefaz_romaneio)
            values (1, 1, 0, null), (2, 1, 1, 1);
        insert into zepra_ven.entidade (id_entidade, ignorar_consulta_sefaz) values (100, 1), (101, 0);
    )SQL");
    // Makes company 1 the one that the cases with company 0 fall back to. PEDIDO tells the two
    // companies apart: off for 1, on for 2.
    DataModule_Library->SetEmpresa(1);
    struct Case {
        const char* label;
        const char* modulo;
        double empresa, entidade;
        bool expected;
    };
    // Company 1 has only consultar_sefaz_cadastro on, so that is the switch behind ENTIDADE. The
    // cases that expect false for a switch, a key or a company use entity 101, whose ignore flag
    // is 0, so the entity cannot be what turned them down.
    const std::vector<Case> cases = {
        {"switch on, entity without the flag", "ENTIDADE", 1, 101, true},
        {"switch on, entity ignores the consultation", "ENTIDADE", 1, 100, false},
        {"switch on, entity 0 decides nothing", "ENTIDADE", 1, 0, true},
        {"switch on, entity unknown", "ENTIDADE", 1, 555, true},
        {"switch off", "PEDIDO", 1, 101, false},
        {"switch null", "ROMANEIO", 1, 101, false},
        {"key in lower case", "entidade", 1, 101, false},
        {"unknown key", "NOTA", 1, 101, false},
        {"company 0 is the session's", "ENTIDADE", 0, 101, true},
        {"session's company has the switch off", "PEDIDO", 0, 101, false},
        {"other company", "PEDIDO", 2, 101, true},
        {"company without parameters", "ENTIDADE", 9, 101, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(ConsultaSefazHabilitada(c.modulo, c.empresa, c.entidade), c.expected);
    }
}

} // namespace
