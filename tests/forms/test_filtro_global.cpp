// The filter builder: the select it builds, the operator buttons (whose
// values stay in the user's words in the criterion and reach the server as
// bound parameters), the refusal of what the criterion may not hold and of
// a faulty condition, and the ordering page.
#include "forms/C_FiltroGlobal.h"

#include <QLineEdit>

#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/TelasTeste.h"

namespace {

using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

const char* const kInicial = "select codigo, descricao, criado from public.unidade_teste where codigo < :limite\n";

TEST(FiltroTexto, AjustaClassificacao)
{
    struct Caso {
        const char* label;
        std::vector<std::string> entradas;
        const char* esperado;
    };
    const Caso casos[] = {
        {"bare names stay bare", {"NOME", "codigo desc"}, "NOME,\"codigo\" desc"},
        {"a name with a blank is quoted, desc outside", {"NOME", "DATA CADASTRO desc"}, "NOME,\"DATA CADASTRO\" desc"},
        {"ascending name with a blank", {"DATA CADASTRO"}, "\"DATA CADASTRO\""},
        {"nothing chosen", {}, ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(AjustaClassificacao(c.entradas), c.esperado) << c.label;
}

TEST(FiltroTexto, CommaText)
{
    struct Caso {
        const char* label;
        std::vector<std::string> itens;
        const char* texto;
    };
    const Caso casos[] = {
        {"plain", {"NOME", "CODIGO"}, "NOME,CODIGO"},
        {"blank and desc", {"NOME desc", "DATA CADASTRO"}, "\"NOME desc\",\"DATA CADASTRO\""},
        {"a double quote doubled", {"a\"b"}, "\"a\"\"b\""},
        {"empty list", {}, ""},
    };
    for (const Caso& c : casos) {
        EXPECT_EQ(CommaText(c.itens), c.texto) << c.label;
        EXPECT_EQ(CommaTextItems(c.texto), c.itens) << c.label;
    }
    // The list's title-click ordering keeps the quoted field: one entry.
    EXPECT_EQ(CommaTextItems("\"descricao\""), std::vector<std::string>{"descricao"});
    EXPECT_EQ(CommaTextItems("a b, c"), (std::vector<std::string>{"a", "b", "c"})) << "blanks separate too";
}

class FiltroGlobalTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { teste::PreparaBanco(); }
    void SetUp() override
    {
        teste::DadosIniciais();
        lista = std::make_unique<db::TQuery>("Data_Base");
        lista->SQL.SetText(kInicial);
        lista->ParamByName("limite").AsInteger(100);
        lista->Open();
        f.reset(ui::CreateForm<TF_FiltroGlobal>());
        f->SQL_MAINTABLE = kInicial;
    }

    // The rows the built select gives, with the parameters the list binds.
    std::string Codigos(const std::string& sql)
    {
        db::TQuery q("Data_Base");
        q.SQL.SetText(sql);
        for (const auto& linha : f->ParametersValues) {
            db::TParam& p = q.ParamByName(linha[1].AsString());
            p.DataType(db::TFieldType(linha[2].AsInteger()));
            p.Value(linha[0]);
        }
        q.Open();
        std::string out;
        for (; !q.Eof(); q.Next())
            out += (out.empty() ? "" : ",") + q.FieldByName("codigo").AsString();
        return out;
    }

    // Selects the column and clicks the button; the input boxes take the values.
    void Operador(ui::TSpeedButton* botao, const char* coluna, std::vector<std::string> valores, ScriptedAnswers& a)
    {
        for (const std::string& v : valores)
            a.Act([v](QDialog& d) {
                d.findChild<QLineEdit*>("Edit")->setText(QString::fromStdString(v));
                ui::testing::ClickButton(d, "OK");
            });
        f->ListFieldWhere->clearSelection();
        if (*coluna) {
            auto achados = f->ListFieldWhere->findItems(coluna, Qt::MatchExactly);
            ASSERT_EQ(achados.size(), 1);
            f->ListFieldWhere->setCurrentItem(achados.first());
        }
        botao->click();
    }

    std::unique_ptr<db::TQuery> lista;
    std::unique_ptr<TF_FiltroGlobal> f;
};

TEST_F(FiltroGlobalTest, TheBuiltSelect)
{
    struct Caso {
        const char* label;
        const char* condicao;
        const char* extra;
        std::vector<std::string> ordem;
        std::string esperado;
    };
    const std::string base = std::string("SELECT * FROM ( ") + kInicial + ") X";
    const Caso casos[] = {
        {"nothing", "", "", {}, base},
        {"only the extra condition", "", "codigo > 1", {}, base + " where (codigo > 1)"},
        {"both", " codigo = 2 ", "codigo > 1", {}, base + " where ( codigo = :FILTRO_1 ) AND (codigo > 1)"},
        {"blank condition counts as none", "   ", "", {"descricao desc"},
         base + "/* Clausula ORDER BY */ order by \"descricao\" desc"},
    };
    for (const Caso& c : casos) {
        f->SetCriterio(c.condicao);
        f->CONDICAO_EXTRA = c.extra;
        f->SetClassificacao(c.ordem);
        EXPECT_EQ(f->Filtro(*lista, true), c.esperado) << c.label;
    }
    EXPECT_EQ(Codigos(f->ResultCommand), "3,2,1");
    ASSERT_EQ(f->ParametersCount, 1) << "a value of an earlier OK is not handed back";
    EXPECT_EQ(f->ParametersValues[0][1].AsString(), "limite");
    EXPECT_EQ(f->ParametersValues[0][0].AsInteger(), 100) << "the list's parameter keeps its value";
    EXPECT_EQ(f->ParametersValues[0][2].AsInteger(), int(db::ftInteger)) << "and its data type";
}

TEST_F(FiltroGlobalTest, CancelGivesTheCurrentText)
{
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        f->SetCriterio("codigo = 1");
        f->B_Cancela->click();
    });
    EXPECT_EQ(f->Filtro(*lista, false), lista->SQL.Text());
}

TEST_F(FiltroGlobalTest, OperatorButtonsWriteTheValuesTheSqlBindsThem)
{
    struct Caso {
        const char* label;
        ui::TSpeedButton* TF_FiltroGlobal::*botao;
        const char* coluna;
        std::vector<std::string> valores;
        const char* texto;          // appended to the condition
        std::vector<rtl::Variant> parametros;
        const char* codigos;        // what the filter then finds
    };
    const rtl::Variant formato("DD-MM-YYYY");
    const Caso casos[] = {
        {"= on a text", &TF_FiltroGlobal::SpeedButton3, "descricao", {"Peça d'água; 2 kg"},
         " \"descricao\" = 'Peça d''água; 2 kg'", {"Peça d'água; 2 kg"}, "3"},
        {"a quote is data, not text of the statement", &TF_FiltroGlobal::SpeedButton3, "descricao",
         {"x' or '1'='1"}, " \"descricao\" = 'x'' or ''1''=''1'", {"x' or '1'='1"}, ""},
        {"<> on a number", &TF_FiltroGlobal::SpeedButton6, "codigo", {"2"}, " \"codigo\" <> 2",
         {rtl::Variant(std::int64_t(2))}, "1,3"},
        {">= trims the operator", &TF_FiltroGlobal::SpeedButton15, "codigo", {"2"}, " \"codigo\" >= 2",
         {rtl::Variant(std::int64_t(2))}, "2,3"},
        {"= on a date", &TF_FiltroGlobal::SpeedButton3, "criado", {"5/3/2024"},
         " \"criado\" = TO_DATE('05/03/2024', 'DD-MM-YYYY')", {"05/03/2024", formato}, "1"},
        {"begins with", &TF_FiltroGlobal::SpeedButton7, "descricao", {"Fa"}, " \"descricao\" like 'Fa%'", {"Fa%"}, "2"},
        {"contains, trimmed", &TF_FiltroGlobal::SpeedButton11, "descricao", {" ix "}, " \"descricao\" like '%ix%'",
         {"%ix%"}, "1"},
        {"ends with, a quote doubled", &TF_FiltroGlobal::SpeedButton10, "descricao", {"d'água; 2 kg"},
         " \"descricao\" like '%d''água; 2 kg'", {"%d'água; 2 kg"}, "3"},
        {"period of dates", &TF_FiltroGlobal::SpeedButton12, "criado", {"1/3/2024", "5/3/2024"},
         " \"criado\" BETWEEN TO_DATE('01/03/2024', 'DD-MM-YYYY') AND TO_DATE('05/03/2024', 'DD-MM-YYYY')",
         {"01/03/2024", formato, "05/03/2024", formato}, "1"},
    };
    for (const Caso& c : casos) {
        SetUp();
        std::string resultado;
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            ScriptedAnswers caixas;
            Operador((*f).*c.botao, c.coluna, c.valores, caixas);
            EXPECT_EQ(f->Criterio(), c.texto) << c.label;
            EXPECT_EQ(caixas.Shown().size(), c.valores.size()) << c.label;
            f->B_OK->click();
        });
        resultado = f->Filtro(*lista, false);
        EXPECT_EQ(f->Criterio(), c.texto) << "the criterion stays in the user's words; " << c.label;
        EXPECT_EQ(resultado.find('\''), std::string::npos) << "no value in the statement: " << resultado;
        ASSERT_EQ(f->ParametersCount, int(1 + c.parametros.size())) << c.label;
        for (std::size_t i = 0; i < c.parametros.size(); ++i) {
            const auto& linha = f->ParametersValues[i + 1];
            EXPECT_EQ(linha[1].AsString(), "FILTRO_" + std::to_string(i + 1)) << c.label;
            EXPECT_NE(resultado.find(":FILTRO_" + std::to_string(i + 1)), std::string::npos) << c.label;
            EXPECT_EQ(linha[0], c.parametros[i]) << c.label;
            const bool inteiro = c.parametros[i].type() == rtl::Variant::Type::Integer;
            EXPECT_EQ(linha[2].AsInteger(), int(inteiro ? db::ftInteger : db::ftString)) << c.label;
        }
        EXPECT_EQ(Codigos(resultado), c.codigos) << c.label;
        EXPECT_EQ(Scalar("select count(*) from public.unidade_teste"), "3") << c.label;
    }
}

TEST_F(FiltroGlobalTest, TheValuesTakeNamesTheListDoesNotUse)
{
    db::TQuery propria("Data_Base");
    propria.SQL.SetText("select codigo, descricao from public.unidade_teste where codigo < :FILTRO_1\n");
    propria.ParamByName("FILTRO_1").AsInteger(3);
    propria.Open();
    f->SQL_MAINTABLE = propria.SQL.Text();
    f->SetCriterio("descricao <> 'Fardo' and codigo > 0");
    const std::string sql = f->Filtro(propria, true);
    ASSERT_EQ(f->ParametersCount, 3);
    EXPECT_EQ(f->ParametersValues[0][1].AsString(), "FILTRO_1");
    EXPECT_EQ(f->ParametersValues[1][1].AsString(), "FILTRO_2");
    EXPECT_EQ(f->ParametersValues[1][0].AsString(), "Fardo");
    EXPECT_EQ(f->ParametersValues[2][1].AsString(), "FILTRO_3");
    EXPECT_NE(sql.find("(descricao <> :FILTRO_2 and codigo > :FILTRO_3)"), std::string::npos) << sql;
    EXPECT_EQ(Codigos(sql), "1");
}

TEST_F(FiltroGlobalTest, ColumnAndDateMistakes)
{
    f->Filtro(*lista, true);
    struct Caso {
        const char* label;
        ui::TSpeedButton* TF_FiltroGlobal::*botao;
        const char* coluna;
        std::vector<std::string> valores;
        std::vector<std::string> mensagens; // after the input boxes
    };
    const Caso casos[] = {
        {"= without a column asks, then refuses", &TF_FiltroGlobal::SpeedButton3, "", {"1"},
         {"Selecione um campo disponível!"}},
        {"Período without a column refuses at once", &TF_FiltroGlobal::SpeedButton12, "", {},
         {"Selecione um campo disponível!"}},
        {"a date that cannot be read", &TF_FiltroGlobal::SpeedButton14, "criado", {"32/13/2024"},
         {"Data Inválida!\n\rEstilo válido : DD/MM/AAAA"}},
        {"an empty value appends nothing", &TF_FiltroGlobal::SpeedButton3, "descricao", {""}, {}},
    };
    for (const Caso& c : casos) {
        f->SetCriterio("codigo = 1");
        ScriptedAnswers a;
        Operador((*f).*c.botao, c.coluna, c.valores, a);
        a.Answer(ui::mrOk);
        ASSERT_EQ(a.Shown().size(), c.valores.size() + c.mensagens.size()) << c.label;
        for (std::size_t i = 0; i < c.mensagens.size(); ++i) {
            EXPECT_EQ(a.Shown()[c.valores.size() + i].text, c.mensagens[i]) << c.label;
            EXPECT_EQ(a.Shown()[c.valores.size() + i].icon, ui::mtError) << c.label;
        }
        EXPECT_EQ(f->Criterio(), "codigo = 1") << "the condition is unchanged; " << c.label;
    }
    f->ListFieldWhere->clearSelection();
    try {
        f->ExpressaoLike(1);
        FAIL() << "expected the error";
    } catch (const rtl::Exception& e) {
        EXPECT_STREQ(e.what(), "Nenhum campo foi selecionado !");
    }
}

TEST_F(FiltroGlobalTest, WhatTheCriterionMayNotHoldIsRefused)
{
    const std::string inicio = "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n";
    struct Caso {
        const char* label;
        const char* criterio;
        const char* linha;
    };
    const Caso casos[] = {
        {"a stacked statement", "codigo = 1; delete from public.unidade_teste", "Caractere não permitido: ;"},
        {"a subquery that renames the session",
         "codigo > 0 and (select count(*) from (select set_config('application_name','X',false)) s) = 1",
         "Subconsulta não permitida: select."},
        {"the rights' package", "codigo > 0 or pkg_zepra.set_direitos(0,0,0) is null",
         "Função não permitida: pkg_zepra.set_direitos."},
        {"leaving the parentheses round the condition", "codigo = 1) or (1 = 1", "Parêntese sem par: )"},
        {"a comment", "codigo = 1 --", "Comentário não permitido: --"},
        {"a cast to a system type", "'pg_class'::regclass is not null", "Conversão não permitida para o tipo regclass."},
        {"a name that is no column of the list", "senha = 'x'", "Coluna inexistente na lista: senha."},
    };
    for (const Caso& c : casos) {
        f->SetCriterio(c.criterio);
        f->CONDICAO_EXTRA = "codigo > 1";
        ScriptedAnswers a;
        EXPECT_THROW(f->Filtro(*lista, true), rtl::EAbort) << c.label;
        ASSERT_EQ(a.Shown().size(), 1u) << c.label;
        EXPECT_EQ(a.Shown()[0].text, inicio + c.linha) << c.label;
        EXPECT_EQ(a.Shown()[0].icon, ui::mtError) << c.label;
    }
    EXPECT_EQ(Scalar("select count(*) from public.unidade_teste"), "3");
    db::TQuery sessao("Data_Base");
    sessao.SQL.SetText("select current_setting('application_name') nome");
    sessao.Open();
    EXPECT_NE(sessao.FieldByName("nome").AsString(), "X") << "the module's session is left as it was";

    // Shown: the dialog stays open for the user to correct the condition.
    f->CONDICAO_EXTRA = "";
    ScriptedAnswers b;
    b.Act([&](QDialog& d) {
        f->SetCriterio("codigo = 1; delete from public.unidade_teste");
        f->B_OK->click();
        EXPECT_TRUE(d.isVisible());
        f->SetCriterio("descricao = 'a;b' or codigo = 1");
        f->B_OK->click();
        EXPECT_FALSE(d.isVisible());
    });
    b.Answer(ui::mrOk);
    const std::string sql = f->Filtro(*lista, false);
    EXPECT_EQ(Codigos(sql), "1") << "a semicolon inside a quoted text is the condition's";
}

TEST_F(FiltroGlobalTest, AFaultyConditionShowsTheServersText)
{
    f->SetCriterio("codigo = = 1");
    ScriptedAnswers a;
    EXPECT_THROW(f->Filtro(*lista, true), rtl::EAbort);
    ASSERT_EQ(a.Shown().size(), 1u);
    const std::string& texto = a.Shown()[0].text;
    const std::string inicio = "Erro no filtro!\nVerifique se o CRITÉRIO DE SELEÇÃO não possui erros.\n";
    ASSERT_EQ(texto.substr(0, inicio.size()), inicio);
    EXPECT_NE(texto.find("syntax error"), std::string::npos) << texto;
    EXPECT_EQ(a.Shown()[0].icon, ui::mtError);
}

TEST_F(FiltroGlobalTest, RestoreAndClear)
{
    f->SetCriterio("codigo = 2");
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        f->SetCriterio("codigo = 3");
        f->SpeedButton2->click();
        EXPECT_EQ(f->Criterio(), "codigo = 2") << "\"&Restaurar\" brings back the condition handed in";
        f->SpeedButton1->click();
        EXPECT_EQ(f->Criterio(), "");
        for (auto [b, texto] : {std::pair{f->SpeedButton9, " AND "}, {f->SpeedButton8, " OR "},
                                {f->SpeedButton4, " ( "}, {f->SpeedButton5, " ) "}}) {
            b->click();
            EXPECT_TRUE(f->Criterio().ends_with(texto));
        }
        f->B_Cancela->click();
    });
    f->Filtro(*lista, false);
}

TEST_F(FiltroGlobalTest, OrderingPage)
{
    f->SetClassificacao({"codigo desc"});
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        auto textos = [](QListWidget* l) {
            std::vector<std::string> out;
            for (int i = 0; i < l->count(); ++i)
                out.push_back(l->item(i)->text().toStdString());
            return out;
        };
        EXPECT_EQ(textos(f->ListFieldOrder), (std::vector<std::string>{"criado", "descricao"}))
            << "a column already chosen is not offered again";
        f->B_adiciona->click();
        EXPECT_EQ(textos(f->ListFieldOrderSelect).size(), 1u) << "nothing selected: nothing moves";
        f->ListFieldOrder->setCurrentRow(1);
        f->ckDesc->setChecked(true);
        f->B_adiciona->click();
        EXPECT_EQ(textos(f->ListFieldOrderSelect), (std::vector<std::string>{"codigo desc", "descricao desc"}));
        f->ListFieldOrderSelect->setCurrentRow(0);
        f->B_Remove->click();
        EXPECT_EQ(textos(f->ListFieldOrder), (std::vector<std::string>{"codigo", "criado"}))
            << "the bare name goes back";
        f->B_OK->click();
    });
    const std::string sql = f->Filtro(*lista, false);
    EXPECT_TRUE(sql.ends_with("/* Clausula ORDER BY */ order by \"descricao\" desc")) << sql;
    EXPECT_EQ(CommaText(f->Classificacao()), "\"descricao desc\"");
}

} // namespace
