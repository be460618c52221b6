// The criteria filter: the lines and bound values each criterion gives the
// list query, applying twice, the refusals (a date that cannot be read, a
// statement that does not run, a column the list does not have) and the
// dialog driven through its widgets.
#include "forms/C_FiltroGlobal2.h"

#include <QTest>

#include <gtest/gtest.h>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/TelasTeste.h"

namespace {

using quarion::test::Scalar;
using ui::testing::ScriptedAnswers;

// An outer select over a parenthesised inner one, as the list forms write it.
const std::vector<std::string> kCabeca = {
    "select * from (",
    "  select codigo, descricao, criado, valor from public.unidade_teste where codigo < :limite",
    ") x",
};
const std::vector<std::string> kCauda = {"/* Clausula ORDER BY */", "order by codigo"};

struct Criterio {
    const char* conector;
    const char* campo;
    const char* operador;
    const char* valor1;
    const char* valor2;
};

rtl::Variant Texto(const char* s) { return rtl::Variant(std::string(s)); }
rtl::Variant Data(int ano, int mes, int dia) { return rtl::Variant::FromDateTime(rtl::EncodeDate(ano, mes, dia)); }

std::vector<std::string> Junta(std::initializer_list<std::vector<std::string>> partes)
{
    std::vector<std::string> out;
    for (const auto& p : partes)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

class FiltroGlobal2Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() { teste::PreparaBanco(); }
    void SetUp() override
    {
        teste::DadosIniciais();
        quarion::test::Exec("insert into public.unidade_teste values (4, 'Saco', '2024-02-10 00:00:00', 7)");
        lista = std::make_unique<db::TQuery>("Data_Base");
        lista->SQL.SetText(rtl::Trim(Join(Junta({kCabeca, kCauda}))));
        lista->ParamByName("limite").AsInteger(100);
        lista->Open();
        PreparaTabelaCriterios(loja, updLoja);
        NovoDialogo();
    }

    static std::string Join(const std::vector<std::string>& linhas)
    {
        std::string out;
        for (const auto& l : linhas)
            out += l + "\n";
        return out;
    }

    void NovoDialogo() { f.reset(ui::CreateForm<TF_FiltroGlobal2>()); }

    // The criteria handed in as the list form hands them: from its own store.
    void Criterios(const std::vector<Criterio>& linhas)
    {
        loja.Close();
        loja.Open();
        for (const Criterio& c : linhas) {
            loja.Append();
            loja.FieldByName("conector").AsString(c.conector);
            loja.FieldByName("campo").AsString(c.campo);
            loja.FieldByName("operador").AsString(c.operador);
            loja.FieldByName("valor1").AsString(c.valor1);
            loja.FieldByName("valor2").AsString(c.valor2);
            loja.Post();
        }
        CopiaCriterios(loja, *f->Q_Criterio);
    }

    // Confirms the dialog over the given criteria.
    void Confirma(const std::vector<Criterio>& linhas, ScriptedAnswers& a)
    {
        NovoDialogo();
        Criterios(linhas);
        a.Answer(ui::mrOk);
        f->Filtro(*lista);
    }

    std::string Codigos()
    {
        std::string out;
        for (lista->First(); !lista->Eof(); lista->Next())
            out += (out.empty() ? "" : ",") + lista->FieldByName("codigo").AsString();
        return out;
    }

    std::vector<std::string> Mensagens(const ScriptedAnswers& a)
    {
        std::vector<std::string> out;
        for (const auto& d : a.Shown())
            if (d.kind == ui::ShownDialog::Message) out.push_back(d.text);
        return out;
    }

    db::TQuery loja{"Data_Base"};
    db::TUpdateSQL updLoja;
    std::unique_ptr<db::TQuery> lista;
    std::unique_ptr<TF_FiltroGlobal2> f;
};

TEST_F(FiltroGlobal2Test, CriteriaBecomeLinesAndBoundValues)
{
    struct Caso {
        const char* label;
        std::vector<Criterio> criterios;
        std::vector<std::string> linhas; // after "WHERE "
        std::vector<std::pair<const char*, rtl::Variant>> valores;
        const char* codigos;
    };
    const Caso casos[] = {
        {"CONTENDO wraps the trimmed value in %", {{"E", "descricao", "CONTENDO", " ix ", ""}},
         {"  \"descricao\" LIKE :CRITERIO_1_1"}, {{"CRITERIO_1_1", Texto("%ix%")}}, "1"},
        {"INICIADO", {{"E", "descricao", "INICIADO", "Fa", ""}}, {"  \"descricao\" LIKE :CRITERIO_1_1"},
         {{"CRITERIO_1_1", Texto("Fa%")}}, "2"},
        {"FINALIZADO", {{"E", "descricao", "FINALIZADO", "kg", ""}}, {"  \"descricao\" LIKE :CRITERIO_1_1"},
         {{"CRITERIO_1_1", Texto("%kg")}}, "3"},
        {"IGUAL on a text binds it without its blanks", {{"E", "descricao", "IGUAL", "Fardo   ", ""}},
         {"  \"descricao\" = :CRITERIO_1_1"}, {{"CRITERIO_1_1", Texto("Fardo")}}, "2"},
        {"IGUAL on a date-time binds a date", {{"E", "criado", "IGUAL", "5/3/2024", ""}},
         {"  \"criado\" = :CRITERIO_1_1"}, {{"CRITERIO_1_1", Data(2024, 3, 5)}}, "1"},
        {"DIFERENTE on a number goes as text", {{"E", "codigo", "DIFERENTE", "2", ""}},
         {"  \"codigo\" <> :CRITERIO_1_1"}, {{"CRITERIO_1_1", Texto("2")}}, "1,3,4"},
        {"MAIOR", {{"E", "codigo", "MAIOR", "2", ""}}, {"  \"codigo\" > :CRITERIO_1_1"},
         {{"CRITERIO_1_1", Texto("2")}}, "3,4"},
        {"MAIOR IGUAL", {{"E", "codigo", "MAIOR IGUAL", "3", ""}}, {"  \"codigo\" >= :CRITERIO_1_1"},
         {{"CRITERIO_1_1", Texto("3")}}, "3,4"},
        {"MENOR", {{"E", "codigo", "MENOR", "2", ""}}, {"  \"codigo\" < :CRITERIO_1_1"},
         {{"CRITERIO_1_1", Texto("2")}}, "1"},
        {"MENOR IGUAL", {{"E", "valor", "MENOR IGUAL", "7", ""}}, {"  \"valor\" <= :CRITERIO_1_1"},
         {{"CRITERIO_1_1", Texto("7")}}, "3,4"},
        {"DENTRO: one value per element", {{"E", "codigo", "DENTRO", "1, 2,3", ""}},
         {"  \"codigo\" IN (:CRITERIO_1_1,:CRITERIO_1_2,:CRITERIO_1_3)"},
         {{"CRITERIO_1_1", Texto("1")}, {"CRITERIO_1_2", Texto("2")}, {"CRITERIO_1_3", Texto("3")}}, "1,2,3"},
        {"ENTRE dates binds two dates", {{"E", "criado", "ENTRE", "01/02/2024", " 15/02/2024"}},
         {"  \"criado\" BETWEEN :CRITERIO_1_1 AND :CRITERIO_1_2"},
         {{"CRITERIO_1_1", Data(2024, 2, 1)}, {"CRITERIO_1_2", Data(2024, 2, 15)}}, "4"},
        {"NULO writes nothing after IS NULL and binds nothing", {{"E", "criado", "NULO", "", ""}},
         {"  \"criado\" IS NULL"}, {}, "3"},
        {"first connective ignored, OU becomes OR",
         {{"OU", "descricao", "CONTENDO", "ix", ""}, {"OU", "codigo", "ENTRE", "3", "4"}},
         {"  \"descricao\" LIKE :CRITERIO_1_1", "OR  \"codigo\" BETWEEN :CRITERIO_2_1 AND :CRITERIO_2_2"},
         {{"CRITERIO_1_1", Texto("%ix%")}, {"CRITERIO_2_1", Texto("3")}, {"CRITERIO_2_2", Texto("4")}}, "1,3,4"},
        {"E becomes AND", {{"E", "codigo", "MAIOR", "1", ""}, {"E", "descricao", "INICIADO", "P", ""}},
         {"  \"codigo\" > :CRITERIO_1_1", "AND  \"descricao\" LIKE :CRITERIO_2_1"},
         {{"CRITERIO_1_1", Texto("1")}, {"CRITERIO_2_1", Texto("P%")}}, "3"},
        {"accents, a quote and a semicolon are data", {{"E", "descricao", "IGUAL", "Peça d'água; 2 kg", ""}},
         {"  \"descricao\" = :CRITERIO_1_1"}, {{"CRITERIO_1_1", Texto("Peça d'água; 2 kg")}}, "3"},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers a;
        Confirma(c.criterios, a);
        EXPECT_TRUE(f->OK) << c.label;
        EXPECT_TRUE(Mensagens(a).empty()) << c.label;
        EXPECT_EQ(lista->SQL.Lines(), Junta({kCabeca, {"/* Clausula WHERE */", "WHERE "}, c.linhas, kCauda}))
            << c.label;
        ASSERT_EQ(lista->Params.Count(), int(c.valores.size()) + 1) << c.label;
        EXPECT_EQ(lista->ParamByName("limite").AsInteger(), 100) << c.label << ": the list's own parameter";
        for (const auto& [nome, valor] : c.valores)
            EXPECT_EQ(lista->ParamByName(nome).Value(), valor) << c.label << ": " << nome;
        EXPECT_TRUE(lista->Active()) << c.label;
        EXPECT_EQ(Codigos(), c.codigos) << c.label;
        EXPECT_TRUE(f->ParametersValues.empty()) << c.label << ": cleared at the end";
    }
}

TEST_F(FiltroGlobal2Test, ApplyingAgainReplacesTheCriteria)
{
    ScriptedAnswers a;
    Confirma({{"E", "codigo", "DENTRO", "1,2,3", ""}}, a);
    ASSERT_TRUE(f->OK);
    Confirma({{"E", "descricao", "IGUAL", "Saco", ""}}, a);
    EXPECT_TRUE(f->OK);
    EXPECT_EQ(lista->SQL.Lines(),
              Junta({kCabeca, {"/* Clausula WHERE */", "WHERE ", "  \"descricao\" = :CRITERIO_1_1"}, kCauda}));
    EXPECT_EQ(lista->Params.Count(), 2) << "the earlier criteria's values are gone";
    EXPECT_EQ(Codigos(), "4");

    // No rows: the criteria and their marker go, the ordering stays.
    Confirma({}, a);
    EXPECT_TRUE(f->OK);
    EXPECT_EQ(lista->SQL.Lines(), Junta({kCabeca, kCauda}));
    EXPECT_EQ(lista->ParamByName("limite").AsInteger(), 100);
    EXPECT_EQ(Codigos(), "1,2,3,4");
    EXPECT_TRUE(Mensagens(a).empty());
}

TEST_F(FiltroGlobal2Test, ListWithoutOrderingOrParameters)
{
    lista->Close();
    lista->SQL.SetText("select * from (select codigo, descricao from public.unidade_teste) x\n");
    lista->Open();
    ScriptedAnswers a;
    Confirma({{"E", "codigo", "MENOR", "3", ""}}, a);
    ASSERT_TRUE(f->OK);
    EXPECT_EQ(lista->SQL.Lines(), (std::vector<std::string>{
                                      "select * from (select codigo, descricao from public.unidade_teste) x",
                                      "/* Clausula WHERE */", "WHERE ", "  \"codigo\" < :CRITERIO_1_1"}));
    EXPECT_EQ(Codigos(), "1,2");
    EXPECT_EQ(f->CampoDefault, "codigo");
}

TEST_F(FiltroGlobal2Test, UnreadableDateAppliesNothing)
{
    struct Caso {
        const char* label;
        Criterio criterio;
    };
    const Caso casos[] = {
        {"a pattern on a date-time column", {"E", "criado", "CONTENDO", "03/2024", ""}},
        {"a day the month does not have", {"E", "criado", "IGUAL", "31/02/2024", ""}},
        {"an empty upper bound", {"E", "criado", "ENTRE", "01/02/2024", ""}},
        {"one element of a list", {"E", "criado", "DENTRO", "05/03/2024, ontem", ""}},
    };
    ScriptedAnswers antes;
    Confirma({{"E", "codigo", "MAIOR", "1", ""}}, antes);
    ASSERT_TRUE(f->OK);
    const std::string texto = lista->SQL.Text();
    for (const Caso& c : casos) {
        ScriptedAnswers a;
        NovoDialogo();
        Criterios({{"E", "codigo", "MENOR", "4", ""}, c.criterio});
        a.Answer(ui::mrOk);
        EXPECT_THROW(f->Filtro(*lista), rtl::EAbort) << c.label;
        EXPECT_FALSE(f->OK) << c.label;
        EXPECT_EQ(Mensagens(a), std::vector<std::string>{"Data Inválida!\n\rFormato válido : DD/MM/AAAA"}) << c.label;
        EXPECT_EQ(lista->SQL.Text(), texto) << c.label;
        EXPECT_EQ(lista->ParamByName("CRITERIO_1_1").AsString(), "1") << c.label;
        EXPECT_TRUE(lista->Active()) << c.label;
        EXPECT_EQ(Codigos(), "2,3,4") << c.label;
        EXPECT_TRUE(f->ParametersValues.empty()) << c.label;
    }
}

TEST_F(FiltroGlobal2Test, RefusedCriteriaApplyNothing)
{
    struct Caso {
        const char* label;
        Criterio criterio;
    };
    const Caso casos[] = {
        {"a value the column's type refuses", {"E", "codigo", "IGUAL", "abc", ""}},
        {"a column the list does not have", {"E", "nome", "IGUAL", "1", ""}},
        {"a column name that would close its quotes", {"E", "codigo\" > 0 or \"codigo", "IGUAL", "1", ""}},
        {"a comparison outside the list", {"E", "codigo", "LIKE", "1", ""}},
    };
    for (const Caso& c : casos) {
        ScriptedAnswers a;
        const std::string texto = lista->SQL.Text();
        Confirma({c.criterio}, a);
        EXPECT_FALSE(f->OK) << c.label;
        EXPECT_EQ(Mensagens(a), std::vector<std::string>{"Erro no Critério de Seleção!"}) << c.label;
        EXPECT_EQ(lista->SQL.Text(), texto) << c.label;
        EXPECT_EQ(Codigos(), "1,2,3,4") << c.label;
    }
    // A second row with a connective that is neither E nor OU.
    ScriptedAnswers a;
    Confirma({{"E", "codigo", "MAIOR", "1", ""}, {"OR 1=1 OR", "codigo", "MAIOR", "1", ""}}, a);
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(Mensagens(a), std::vector<std::string>{"Erro no Critério de Seleção!"});
}

TEST_F(FiltroGlobal2Test, HeadWithItsOwnWhereIsRefused)
{
    lista->Close();
    lista->SQL.SetText("select codigo from public.unidade_teste where codigo < :limite\n");
    lista->Open();
    const std::string texto = lista->SQL.Text();
    ScriptedAnswers a;
    Confirma({{"E", "codigo", "IGUAL", "1", ""}}, a);
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(Mensagens(a), std::vector<std::string>{"Erro no Critério de Seleção!"});
    EXPECT_EQ(lista->SQL.Text(), texto);
    EXPECT_TRUE(lista->Active());
}

TEST_F(FiltroGlobal2Test, HostileValueChangesNothingElse)
{
    const std::string antes = Scalar("select count(*) || ':' || string_agg(descricao, '|' order by codigo) "
                                     "from public.unidade_teste");
    ScriptedAnswers a;
    Confirma({{"E", "descricao", "IGUAL", "x'; delete from public.unidade_teste; --", ""},
              {"OU", "descricao", "CONTENDO", "d'água;", ""}},
             a);
    ASSERT_TRUE(f->OK);
    EXPECT_EQ(Codigos(), "3") << "the quote and the semicolon are only looked for";
    for (const std::string& linha : lista->SQL.Lines())
        EXPECT_EQ(linha.find('\''), std::string::npos) << "no value in the text: " << linha;
    EXPECT_EQ(Scalar("select count(*) || ':' || string_agg(descricao, '|' order by codigo) "
                     "from public.unidade_teste"),
              antes);
}

TEST_F(FiltroGlobal2Test, CriteriaTableIsNeverWritten)
{
    // Comment-only statements: the cache takes rows, applying them touches nothing.
    EXPECT_EQ(updLoja.ModifySQL.Text(), "/* inserido para permitir alterar */\n");
    EXPECT_EQ(updLoja.InsertSQL.Text(), "/* inserido para permitir inserir */\n");
    EXPECT_EQ(updLoja.DeleteSQL.Text(), "/* inserido para permitir excluir */\n");
    Criterios({{"E", "codigo", "IGUAL", "1", ""}, {"OU", "descricao", "NULO", "", ""}});
    EXPECT_EQ(f->Q_Criterio->RecordCount(), 2);
    EXPECT_EQ(f->Q_Criterio->FieldCount(), 5);
    f->Q_Criterio->First();
    EXPECT_EQ(f->Q_Criterio->FieldByName("CAMPO").AsString(), "codigo");
    f->Q_Criterio->Next();
    EXPECT_EQ(f->Q_Criterio->FieldByName("CONECTOR").AsString(), "OU");
    // Copying again empties the destination first.
    Criterios({{"E", "valor", "MAIOR", "1", ""}});
    EXPECT_EQ(f->Q_Criterio->RecordCount(), 1);
}

// --- the dialog's widgets ----------------------------------------------------------

void Escolhe(ui::TDBComboBox* combo, const char* texto)
{
    combo->setFocus();
    const int i = combo->findText(QString::fromUtf8(texto));
    ASSERT_GE(i, 0) << texto;
    combo->setCurrentIndex(i);
    emit combo->activated(i);
}

void Digita(ui::TDBEdit* edit, const char* texto)
{
    QTest::mouseClick(edit, Qt::LeftButton);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, QString::fromUtf8(texto));
}

TEST_F(FiltroGlobal2Test, DialogConfirmedThroughItsWidgets)
{
    NovoDialogo();
    Criterios({});
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_EQ(f->windowTitle(), "Filtro");
        EXPECT_EQ(f->DBCtrlGrid1->RowCount(), 8);
        EXPECT_FALSE(f->DBNavigator1->BtnDelete->isEnabled()) << "nothing to delete";
        EXPECT_EQ(f->DBComboBox2->count(), 12);
        EXPECT_EQ(f->DBComboBox2->itemText(0), "CONTENDO");
        EXPECT_EQ(f->DBComboBox2->itemText(11), "NULO");

        // A new row proposes the list's first column, IGUAL and E.
        f->DBNavigator1->BtnInsert->click();
        EXPECT_EQ(f->DBComboBox3->currentText(), "E");
        EXPECT_EQ(f->DBComboBox1->currentText(), "codigo");
        EXPECT_EQ(f->DBComboBox2->currentText(), "IGUAL");

        // The second value takes typing only under ENTRE.
        Escolhe(f->DBComboBox2, "ENTRE");
        Digita(f->DBEdit1, "1");
        Digita(f->DBEdit2, "3");
        EXPECT_FALSE(f->DBEdit2->isReadOnly());
        EXPECT_EQ(f->DBEdit2->cursor().shape(), Qt::IBeamCursor);
        f->DBEdit1->setFocus();
        EXPECT_EQ(f->Q_Criterio->FieldByName("VALOR2").AsString(), "3");
        Escolhe(f->DBComboBox2, "MENOR IGUAL");
        EXPECT_TRUE(f->Q_Criterio->FieldByName("VALOR2").IsNull()) << "emptied off ENTRE";
        EXPECT_EQ(f->DBEdit2->text(), "");
        QTest::mouseClick(f->DBEdit2, Qt::LeftButton);
        EXPECT_TRUE(f->DBEdit2->isReadOnly());
        EXPECT_EQ(f->DBEdit2->cursor().shape(), Qt::ForbiddenCursor);
        Escolhe(f->DBComboBox2, "NULO");
        EXPECT_TRUE(f->Q_Criterio->FieldByName("VALOR1").IsNull()) << "emptied under NULO";
        QTest::mouseClick(f->DBEdit1, Qt::LeftButton);
        EXPECT_TRUE(f->DBEdit1->isReadOnly());
        EXPECT_EQ(f->DBEdit1->cursor().shape(), Qt::ForbiddenCursor);

        // The row asked for at last: descricao containing "ard".
        Escolhe(f->DBComboBox2, "CONTENDO");
        QTest::mouseClick(f->DBEdit1, Qt::LeftButton);
        EXPECT_FALSE(f->DBEdit1->isReadOnly());
        Escolhe(f->DBComboBox1, "descricao");
        Digita(f->DBEdit1, "ard");

        // A second row, deleted without a question.
        f->DBNavigator1->BtnInsert->click();
        EXPECT_EQ(f->Q_Criterio->RecordCount(), 2);
        f->DBNavigator1->BtnDelete->click();
        EXPECT_EQ(f->Q_Criterio->RecordCount(), 1);
        f->B_OK->click();
    });
    f->Filtro(*lista);
    EXPECT_EQ(a.Shown().size(), 1u) << "only the dialog; the delete asked nothing";
    EXPECT_EQ(a.Unanswered(), 0);
    EXPECT_TRUE(f->OK);
    EXPECT_EQ(lista->SQL.Lines(),
              Junta({kCabeca, {"/* Clausula WHERE */", "WHERE ", "  \"descricao\" LIKE :CRITERIO_1_1"}, kCauda}));
    EXPECT_EQ(lista->ParamByName("CRITERIO_1_1").AsString(), "%ard%");
    EXPECT_EQ(Codigos(), "2");
}

TEST_F(FiltroGlobal2Test, DialogCancelledThroughItsWidgets)
{
    NovoDialogo();
    Criterios({{"E", "codigo", "IGUAL", "1", ""}});
    const std::string texto = lista->SQL.Text();
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        EXPECT_EQ(f->DBEdit1->text(), "1") << "the handed-in criterion shows";
        Digita(f->DBEdit1, "2");
        f->B_Cancela->click();
    });
    f->Filtro(*lista);
    EXPECT_FALSE(f->OK);
    EXPECT_EQ(lista->SQL.Text(), texto);
    EXPECT_EQ(Codigos(), "1,2,3,4");
    EXPECT_EQ(a.Shown().size(), 1u);
}

TEST_F(FiltroGlobal2Test, ControlGridShowsTheOtherRows)
{
    NovoDialogo();
    Criterios({{"E", "codigo", "IGUAL", "1", ""}, {"OU", "descricao", "ENTRE", "A", "Ç"}});
    ScriptedAnswers a;
    a.Act([&](QDialog&) {
        ui::TDBCtrlGrid* g = f->DBCtrlGrid1;
        EXPECT_EQ(f->Q_Criterio->RecNo(), 1);
        EXPECT_EQ(g->RecordOfRow(1), 1);
        EXPECT_EQ(g->RecordOfRow(2), -1);
        EXPECT_EQ(g->RowTexts(1), (std::vector<std::string>{"OU", "descricao", "ENTRE", "A", "Ç"}));
        EXPECT_EQ(g->RowTexts(5), (std::vector<std::string>{"", "", "", "", ""}));
        Digita(f->DBEdit1, "7");
        g->ClickRow(1);
        EXPECT_EQ(f->Q_Criterio->RecNo(), 2);
        EXPECT_EQ(g->RowTexts(0), (std::vector<std::string>{"E", "codigo", "IGUAL", "7", ""}))
            << "what was typed stays with its row";
        EXPECT_EQ(f->DBComboBox1->currentText(), "descricao");
        EXPECT_EQ(f->DBEdit2->text(), "Ç");
        g->ClickRow(6);
        EXPECT_EQ(f->Q_Criterio->RecNo(), 2) << "an empty row changes nothing";
        f->B_Cancela->click();
    });
    f->Filtro(*lista);
}

} // namespace
