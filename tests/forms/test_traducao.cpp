// Run-time translation: the module's own translation files, the screen
// translator against its dispatcher, and the translated edit bases switching
// their captions and questions with the session's language, while a screen
// on another base stays in Portuguese.
#include "platform/i18n/TsiLang.h"

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include <memory>

#include "frame/C_Form5.h"
#include "platform/ui/Dialogs.h"
#include "tests/forms/TelasTeste5.h"

namespace {

using i18n::TsiLang;
using i18n::TsiLangDispatcher;
using quarion::test::Exec;
using ui::testing::ScriptedAnswers;

// Gives each test five borrowed or owned handles: a list screen with its query, two edit screens
// fed by the list's data source, and one screen on another base. The active language lives in the
// library data module's dispatcher, outside the fixture, so both SetUp and TearDown put it back to
// 1. The helpers at the end change it directly or through the host's session row.
class TraducaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { teste::PreparaBanco(); }
    void SetUp() override
    {
        // Language 1 comes before the screens are built, since a new screen takes its captions
        // from the language active at that moment.
        Idioma(1);
        teste::DadosIniciais();
        teste::Direitos(rtl::Variant(), rtl::Variant(), rtl::Variant());
        lista.reset(ui::CreateForm<teste::TF_UnidadeTeste>());
        // Points into the list screen, which owns the query. It is good only until lista is reset,
        // and every later SetUp points it at the new list's query.
        q = &lista->qryUnidade;
        detalhe2.reset(ui::CreateForm<teste::TF_UnidadeTesteDetalhe>(lista->dsUnidade));
        detalhe5.reset(ui::CreateForm<teste::TF_UnidadeTesteDetalhe5>(lista->dsUnidade));
        outra.reset(ui::CreateForm<TF_Single_Form5>());
    }
    void TearDown() override
    {
        // Screens go in reverse order of creation, so both edit screens are gone before the list
        // whose dsUnidade they were built on.
        outra.reset();
        detalhe5.reset();
        detalhe2.reset();
        lista.reset();
        Idioma(1);
    }
    static TsiLangDispatcher& Dispatcher() { return DataModule_Library->siLangDispatcher_Main; }
    static void Idioma(int idioma) { Dispatcher().SetActiveLanguage(idioma); }
    // The host attaches its connection with the language in its session rows.
    static void DBSyncComIdioma(const std::string& idioma)
    {
        PGconn* host = quarion::test::Connect();
        const char* p[1] = {idioma.c_str()};
        // The language travels as a bound text parameter. The row has to be there before DBSync
        // runs, because DBSync is what turns it into the active language. PQclear frees the
        // insert's result, which is not otherwise used.
        PQclear(PQexecParams(host, "insert into zepra.zepra_session values ('*BDE*LANGUAGE', $1, 1)", 1, nullptr,
                             p, nullptr, nullptr, 0));
        DBSync(nullptr, host, nullptr);
    }

    std::unique_ptr<teste::TF_UnidadeTeste> lista;
    db::TQuery* q = nullptr;
    std::unique_ptr<teste::TF_UnidadeTesteDetalhe> detalhe2;
    std::unique_ptr<teste::TF_UnidadeTesteDetalhe5> detalhe5;
    std::unique_ptr<TF_Single_Form5> outra;
};

// toStdString yields UTF-8, so captions such as "&Añade" can be compared with plain literals and
// print readably on failure.
std::string Texto(const QAction* a) { return a->text().toStdString(); }
std::string Texto(const QAbstractButton* b) { return b->text().toStdString(); }

TEST_F(TraducaoTest, TheModuleCarriesTheSpanishAndEnglishFiles)
{
    EXPECT_NE(Dispatcher().Translator(TsiLangDispatcher::Spanish), nullptr);
    EXPECT_NE(Dispatcher().Translator(TsiLangDispatcher::English), nullptr);
    EXPECT_EQ(Dispatcher().Translator(TsiLangDispatcher::Portuguese), nullptr) << "the texts' own language";
}

TEST_F(TraducaoTest, TextsOfATranslator)
{
    // A dispatcher of the test's own, so stepping through languages here leaves the application's
    // screens alone. It is declared before the translators and therefore outlives them.
    TsiLangDispatcher proprio;
    // One file each for Spanish and English makes 2. The check is fatal because a missing file
    // would make every lookup fall back to its source text.
    ASSERT_EQ(proprio.LoadTranslations(":/quarion/translations"), 2);
    // The second argument is the context in which texts are looked up. The same question is
    // translated under TF_DetailGrid5 yet stays Portuguese under TF_DetailGrid2.
    TsiLang grid5(nullptr, "TF_DetailGrid5");
    TsiLang grid2(nullptr, "TF_DetailGrid2");
    TsiLang estranho(nullptr, "TF_Desconhecida");
    struct Caso {
        const char* label;
        TsiLang* tradutor;
        int idioma;
        const char* fonte;
        const char* esperado;
    };
    // A lookup without a match returns the source text itself. With language 2, "&Sair" becomes
    // "&Salir", while "&Grava" has no entry and comes back as "&Grava".
    const Caso casos[] = {
        {"Spanish", &grid5, 2, "&Sair", "&Salir"},
        {"English", &grid5, 3, "&Sair", "E&xit"},
        {"a letter outside the ASCII set", &grid5, 2, "&Adiciona", "&Añade"},
        {"Spanish question", &grid5, 2, "Deseja excluir registro?", "Desea borrar el registro?"},
        {"English close question", &grid5, 3, "Dados alterados. Deseja gravar o registro?", "Do you save record?"},
        {"no Spanish caption keeps the Portuguese", &grid5, 2, "&Grava", "&Grava"},
        {"no English caption keeps the Portuguese", &grid5, 3, "&Modifica", "&Modifica"},
        {"Portuguese is the source", &grid5, 1, "&Novo", "&Novo"},
        {"a number outside 1 to 3 shows Portuguese", &grid5, 7, "&Novo", "&Novo"},
        {"the contexts are apart: the other base asks in Portuguese", &grid2, 3, "Deseja excluir registro?",
         "Deseja excluir registro?"},
        {"the other base's menu", &grid2, 3, "&Exclui", "&Delete"},
        {"a context without texts", &estranho, 3, "&Novo", "&Novo"},
    };
    for (const Caso& c : casos) {
        c.tradutor->SetDispatcher(&proprio);
        proprio.SetActiveLanguage(c.idioma);
        // The number is reported as it was set, even out of range: 7 reads back as 7 although the
        // text shown is Portuguese.
        EXPECT_EQ(c.tradutor->ActiveLanguage(), c.idioma) << c.label;
        EXPECT_EQ(c.tradutor->Text(c.fonte).toStdString(), c.esperado) << c.label;
        // Once unbound, a translator answers 1 and the source text, even while the dispatcher
        // stays at 2, 3 or 7. The next row binds it afresh.
        c.tradutor->SetDispatcher(nullptr);
        EXPECT_EQ(c.tradutor->ActiveLanguage(), 1) << "unbound; " << c.label;
        EXPECT_EQ(c.tradutor->Text(c.fonte).toStdString(), c.fonte) << "unbound; " << c.label;
    }
}

TEST_F(TraducaoTest, ATranslatorFollowsItsDispatcher)
{
    TsiLangDispatcher primeiro, segundo;
    // Declared outside the inner block because the callback counts into it by reference and the
    // total is read after the translator is gone.
    int avisos = 0;
    {
        QObject tela;
        // No delete is needed: tela is the parent and destroys the translator when the block ends.
        auto* tradutor = new TsiLang(&tela, "TF_DetailGrid5");
        // Set before the binding, so that the call made by SetDispatcher itself is counted as the
        // first.
        tradutor->OnChangeLanguage = [&] { ++avisos; };
        tradutor->SetDispatcher(&primeiro);
        EXPECT_EQ(avisos, 1) << "binding applies the texts at once";
        EXPECT_EQ(primeiro.ListenerCount(), 1);
        primeiro.SetActiveLanguage(3);
        EXPECT_EQ(avisos, 2);
        primeiro.SetActiveLanguage(3);
        EXPECT_EQ(avisos, 2) << "the same language tells nobody";

        tradutor->SetDispatcher(&segundo);
        // Moving to another dispatcher notifies as well. Here the language drops from the first
        // one's 3 to the second one's 1, so the screen has to redraw its texts.
        EXPECT_EQ(avisos, 3);
        EXPECT_EQ(tradutor->ActiveLanguage(), 1) << "the new dispatcher's language";
        EXPECT_EQ(primeiro.ListenerCount(), 0) << "the old dispatcher forgot it";
        primeiro.SetActiveLanguage(2);
        EXPECT_EQ(avisos, 3);
        segundo.SetActiveLanguage(2);
        EXPECT_EQ(avisos, 4);
        EXPECT_EQ(segundo.ListenerCount(), 1);
    }
    EXPECT_EQ(segundo.ListenerCount(), 0) << "a closed screen's translator is gone";
    // A real change, from 2 to 3, with nobody left to hear it: the count must stay at 4.
    segundo.SetActiveLanguage(3);
    EXPECT_EQ(avisos, 4);
}

// What the edit screens should show for one session language. The menu captions hold for both edit
// bases, but the two questions only for the second, as the first asks in Portuguese throughout.
struct CasoIdioma {
    const char* idioma; // as the host's session gives it
    const char* novo;
    const char* sair;
    const char* adiciona;
    const char* exclui;
    const char* perguntaExclui; // of the second edit base
    const char* perguntaGrava;
};
// The order matters where one set of screens runs through all rows: "1" after "3" proves that
// Portuguese can be restored from a translated state. "9" is outside the known languages and must
// look the same as "1".
const CasoIdioma kIdiomas[] = {
    {"2", "&Nuevo", "&Salir", "&Añade", "&Borra", "Desea borrar el registro?", "Desea gravar el registro?"},
    {"3", "&New", "E&xit", "&Adds", "&Delete", "Do you delete record?", "Do you save record?"},
    {"1", "&Novo", "&Sair", "&Adiciona", "&Exclui", "Deseja excluir registro?",
     "Dados alterados. Deseja gravar o registro?"},
    {"9", "&Novo", "&Sair", "&Adiciona", "&Exclui", "Deseja excluir registro?",
     "Dados alterados. Deseja gravar o registro?"},
};

TEST_F(TraducaoTest, TheSessionsLanguageSwitchesEveryTranslatedScreenAtOnce)
{
    for (const CasoIdioma& c : kIdiomas) {
        // The screens were built once by SetUp, so each pass must relabel live controls that still
        // carry the previous row's captions.
        DBSyncComIdioma(c.idioma);
        // The first edit base: its menus only.
        EXPECT_EQ(Texto(detalhe2->Novo1), c.novo) << c.idioma;
        EXPECT_EQ(Texto(detalhe2->Sair1), c.sair) << c.idioma;
        EXPECT_EQ(Texto(detalhe2->Adiciona1), c.adiciona) << c.idioma;
        EXPECT_EQ(Texto(detalhe2->Exclui1), c.exclui) << c.idioma;
        // These two captions have no translation in either language, so the expected text is fixed
        // instead of coming from the row.
        EXPECT_EQ(Texto(detalhe2->Grava1), "&Grava") << c.idioma;
        EXPECT_EQ(Texto(detalhe2->Modifica1), "&Modifica") << c.idioma;
        EXPECT_EQ(Texto(detalhe2->B_Novo), "&Novo") << "its toolbar stays; " << c.idioma;
        EXPECT_EQ(Texto(detalhe2->B_Sair), "&Sair") << "its toolbar stays; " << c.idioma;
        // The second edit base: menus and toolbar.
        EXPECT_EQ(Texto(detalhe5->Novo1), c.novo) << c.idioma;
        EXPECT_EQ(Texto(detalhe5->B_Novo), c.novo) << c.idioma;
        EXPECT_EQ(Texto(detalhe5->Sair1), c.sair) << c.idioma;
        EXPECT_EQ(Texto(detalhe5->B_Sair), c.sair) << c.idioma;
        EXPECT_EQ(Texto(detalhe5->Adiciona1), c.adiciona) << c.idioma;
        EXPECT_EQ(Texto(detalhe5->Exclui1), c.exclui) << c.idioma;
        for (const QAction* a : {detalhe5->Grava1, detalhe5->Modifica1}) {
            EXPECT_EQ(Texto(a), a == detalhe5->Grava1 ? "&Grava" : "&Modifica") << c.idioma;
        }
        EXPECT_EQ(Texto(detalhe5->B_Grava), "&Grava") << c.idioma;
        EXPECT_EQ(detalhe5->B_Novo->toolTip().toStdString(), "Gravar e inserir um registro")
            << "hints are Portuguese only; " << c.idioma;
        // Screens on other bases carry no translator.
        EXPECT_EQ(Texto(outra->B_Sair), "&Sair") << c.idioma;
        EXPECT_EQ(Texto(outra->Sair1), "&Sair") << c.idioma;
        EXPECT_EQ(Texto(lista->B_Sair), "&Sair") << c.idioma;
    }
}

TEST_F(TraducaoTest, TheSecondEditBaseAsksInTheCurrentLanguage)
{
    for (const CasoIdioma& c : kIdiomas) {
        // Each language gets fresh data and screens. SetUp also resets the language to 1 and
        // replaces q, so opening the query and choosing the language must follow it.
        SetUp();
        q->Open();
        Idioma(std::atoi(c.idioma));
        ASSERT_TRUE(q->Locate("codigo", {rtl::Variant(2)}));
        ScriptedAnswers a;
        // Handles the first dialog, the edit screen itself, while AlteraRegistro is still running.
        // The field is changed first because leaving with altered data is what brings up the save
        // question.
        a.Act([&](QDialog&) {
            q->FieldByName("descricao").AsString("Fardo grande");
            detalhe5->B_Sair->click();
        });
        // Queued before the call that needs it: the save question appears inside AlteraRegistro,
        // when the test can no longer step in.
        a.Answer(ui::mrNo);
        detalhe5->AlteraRegistro(*q);
        a.Answer(ui::mrNo);
        detalhe5->ExcluiRegistro(*q, true, 0);
        // Entry 0 is the edit screen, 1 the save question and 2 the delete question. The check is
        // fatal because the lines below index into the list.
        ASSERT_EQ(a.Shown().size(), 3u) << c.idioma;
        EXPECT_EQ(a.Shown()[1].text, c.perguntaGrava) << c.idioma;
        EXPECT_EQ(a.Shown()[2].text, c.perguntaExclui) << c.idioma;
        // The dialogs' own buttons have no translation in any language.
        EXPECT_EQ(a.Shown()[1].buttons, (std::vector<std::string>{"&Sim", "&Não", "Cancela"})) << c.idioma;
        EXPECT_EQ(a.Shown()[2].buttons, (std::vector<std::string>{"&Sim", "&Não"})) << c.idioma;
        // The framework calls TearDown once more after the last pass. That is harmless, since
        // resetting an empty pointer does nothing.
        TearDown();
    }
}

TEST_F(TraducaoTest, TheFirstEditBaseAsksInPortugueseInEveryLanguage)
{
    // Only the language number is taken from each row; the expected questions are written out
    // below because they do not vary.
    for (const CasoIdioma& c : kIdiomas) {
        SetUp();
        q->Open();
        Idioma(std::atoi(c.idioma));
        ASSERT_TRUE(q->Locate("codigo", {rtl::Variant(2)}));
        ScriptedAnswers a;
        a.Act([&](QDialog&) {
            q->FieldByName("descricao").AsString("Fardo grande");
            detalhe2->B_Sair->click();
        });
        a.Answer(ui::mrNo);
        detalhe2->AlteraRegistro(*q);
        a.Answer(ui::mrNo);
        detalhe2->ExcluiRegistro(*q);
        ASSERT_EQ(a.Shown().size(), 3u) << c.idioma;
        EXPECT_EQ(a.Shown()[1].text, "Dados alterados. Deseja gravar o registro?") << c.idioma;
        EXPECT_EQ(a.Shown()[2].text, "Deseja excluir registro?") << c.idioma;
        TearDown();
    }
}

TEST_F(TraducaoTest, ASwitchWhileTheScreenIsOpenAppliesAtOnce)
{
    q->Open();
    ASSERT_TRUE(q->Locate("codigo", {rtl::Variant(1)}));
    ScriptedAnswers a;
    // One open edit screen goes through 1, 3, 2 and 1 again. Each click on B_Sair raises the save
    // question in the language of that moment, and the two Cancel answers keep the screen open for
    // the next switch.
    a.Act([&](QDialog&) {
        EXPECT_EQ(Texto(detalhe5->B_Sair), "&Sair");
        Idioma(3);
        EXPECT_EQ(Texto(detalhe5->B_Sair), "E&xit");
        EXPECT_EQ(Texto(detalhe5->Novo1), "&New");
        q->FieldByName("descricao").AsString("Caixa grande");
        detalhe5->B_Sair->click(); // asked in English, answered Cancel: still open
        Idioma(2);
        EXPECT_EQ(Texto(detalhe5->B_Sair), "&Salir");
        detalhe5->B_Sair->click(); // asked in Spanish
        Idioma(1);
        EXPECT_EQ(Texto(detalhe5->B_Sair), "&Sair");
        detalhe5->B_Sair->click(); // and in Portuguese again
    });
    // Used up in click order: English gets Cancel, Spanish gets Cancel, and the last Portuguese
    // question gets No, which lets the screen close.
    a.Answer(ui::mrCancel);
    a.Answer(ui::mrCancel);
    a.Answer(ui::mrNo);
    detalhe5->AlteraRegistro(*q);
    // The edit screen plus its three questions.
    ASSERT_EQ(a.Shown().size(), 4u);
    EXPECT_EQ(a.Shown()[1].text, "Do you save record?");
    EXPECT_EQ(a.Shown()[2].text, "Desea gravar el registro?");
    EXPECT_EQ(a.Shown()[3].text, "Dados alterados. Deseja gravar o registro?");
    // Answering No discards the edit, so the stored row still reads "Caixa" and not "Caixa
    // grande".
    EXPECT_EQ(quarion::test::Scalar("select descricao from public.unidade_teste where codigo = 1"), "Caixa");
}

TEST_F(TraducaoTest, AScreenCreatedAfterTheSwitchStartsInTheLanguage)
{
    Idioma(3);
    // Held locally, so both new screens are destroyed at the end of the test body, before TearDown
    // removes the list they are attached to.
    std::unique_ptr<teste::TF_UnidadeTesteDetalhe5> nova(
        ui::CreateForm<teste::TF_UnidadeTesteDetalhe5>(lista->dsUnidade));
    std::unique_ptr<teste::TF_UnidadeTesteDetalhe> nova2(
        ui::CreateForm<teste::TF_UnidadeTesteDetalhe>(lista->dsUnidade));
    // A toolbar button stands for the second base and a menu entry for the first, whose toolbar is
    // never translated.
    EXPECT_EQ(Texto(nova->B_Novo), "&New");
    EXPECT_EQ(Texto(nova2->Exclui1), "&Delete");
}

} // namespace
