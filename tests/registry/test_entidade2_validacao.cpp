// The entity rules on the real server: the chain run before every post, as a
// table of rows each naming its message, focus and whether it ends the
// action; the document rules; the duplicate checks on leaving the document
// and on "&Grava"; the legal form's effects on a new row.
#include "tests/registry/EntidadeTeste.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Shared fixture for the database tests below. The module is loaded once for the suite, while the
// base data is laid down again before each test, so a test may change configuration and entities
// freely.
class Entidade2Validacao : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override { DadosBase(); }
    void TearDown() override
    {
        // A test can end with the form's transaction still open, for instance when an ASSERT
        // returns early. The state is asked first because some tests have already rolled back
        // themselves.
        if (Banco().InTransaction()) Banco().Rollback();
    }
};

// One row of the chain table. The prepara function receives a form whose new row is already valid
// and spoils or configures just what the case is about, so a reported failure can be tied to that
// change.
struct Caso {
    const char* nome;
    std::function<void(TF_Entidade2_Detalhe&)> prepara;
    // Empty: the chain passes.
    std::string mensagem;
    std::string foco;
    bool aborta = true;
    // The defaults describe the common refusal: an error icon, no caption and an aborted action.
    // Rows spell out the icon or caption only where the rule differs.
    ui::TMsgDlgType icone = ui::mtError;
    std::string caixa = "";
};

// Writes through the dataset field, as text, so the row has to be in insert or edit. New forms are
// in insert already; tests on a stored entity call Edit first.
void Campo(TF_Entidade2_Detalhe& f, const char* campo, const std::string& valor)
{
    f.qryEntidade.FieldByName(campo).AsString(valor);
}

// There is no where clause, so the whole configuration table is changed. A form that is already
// open keeps the row it read, which is why the chain test reopens its query afterwards.
void Config(const std::string& set) { Exec("update zepra.config_zepra set " + set); }

TEST_F(Entidade2Validacao, ChainGivesEachRulesMessageFocusAndAbort)
{
    // Texts are compared exactly, trailing blanks included. The address rule counts what is left
    // without dots and blanks: "R. A . B" leaves RAB, three characters, and fails, while "RUA 1"
    // leaves RUA1, four, and passes. The phone rule wants eight digits and not all of them equal,
    // so 11111112 passes.
    const Caso casos[] = {
        {"valid company", [](auto&) {}, "", ""},
        {"phone required without telemarketing",
         [](auto&) { Config("obrigatoriedade_telefone = 1"); },
         "É necessário informar o Telefone, por favor verifique! ", "dbeTelefone"},
        {"phone required is not asked with telemarketing",
         [](auto&) { Config("obrigatoriedade_telefone = 1, utiliza_telemarketing = 1"); }, "", ""},
        {"phone of seven characters", [](auto& f) { Campo(f, "FONE", "3211400"); },
         "Campo Telefone, obrigatório ter no mínimo 8 dígitos!", "dbeTelefone", true, ui::mtWarning},
        {"phone of ten equal digits", [](auto& f) { Campo(f, "FONE", "1111111111"); },
         "Número de Telefone Inválido!", "dbeTelefone", true, ui::mtWarning},
        {"seven equal digits and another pass", [](auto& f) { Campo(f, "FONE", "11111112"); }, "", ""},
        {"short fax", [](auto& f) { Campo(f, "FAX", "123"); }, "Campo FAX, obrigatório ter no mínimo 8 dígitos!",
         "dbeFAX", true, ui::mtWarning},
        {"mobile of eight equal digits", [](auto& f) { Campo(f, "CELULAR", "99999999"); },
         "Número de Celular Inválido!", "DBEdit1", true, ui::mtWarning},
        {"phones are not checked with telemarketing",
         [](auto& f) {
             // The phone "123" would be too short on its own, so passing here shows that
             // telemarketing switches off the length rule and not only the required-phone rule.
             Config("utiliza_telemarketing = 1");
             Campo(f, "FONE", "123");
         },
         "", ""},
        {"new entity without postcode", [](auto& f) { f.qryEntidade.FieldByName("CEP").Clear(); },
         "O Campo CEP não pode ser nulo! ", "dbeCEP"},
        {"postcode of blanks", [](auto& f) { Campo(f, "CEP", "   "); }, "O Campo CEP não pode ser nulo! ", "dbeCEP"},
        {"existing entity without postcode passes",
         [](auto& f) {
             // The form was opened for a new entity; this flag alone makes the chain treat it as
             // an existing one. The cleared postcode is the same as in the refused case above, so
             // the difference comes from the flag.
             f.situacao = "A";
             f.qryEntidade.FieldByName("CEP").Clear();
         },
         "", ""},
        {"address of three letters", [](auto& f) { Campo(f, "ENDERECO", "RUA"); },
         "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! ", "dbeEndereco"},
        {"dots and blanks do not count", [](auto& f) { Campo(f, "ENDERECO", "R. A . B"); },
         "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! ", "dbeEndereco"},
        {"three letters, a blank and a digit pass", [](auto& f) { Campo(f, "ENDERECO", "RUA 1"); }, "", ""},
        {"no number", [](auto& f) { f.qryEntidade.FieldByName("NUMERO").Clear(); }, "O Campo Número não pode ser nulo! ",
         "DBENUMERO"},
        {"no district", [](auto& f) { f.qryEntidade.FieldByName("BAIRRO").Clear(); },
         "O Campo Bairro não pode ser nulo! ", "dbeBairro"},
        {"no city", [](auto& f) { f.qryEntidade.FieldByName("CIDADE").Clear(); }, "O Campo Cidade não pode ser nulo! ",
         "dbeCidade"},
        {"registration of blanks", [](auto& f) { Campo(f, "RG_INSCRICAO", "  "); },
         "O campo \"RG/Inscr. Est.\" não pode ser nulo.", "", true, ui::mtWarning, "Mensagem"},
        {"invalid CNPJ", [](auto& f) { Campo(f, "CPF_CNPJ", "11.222.333/0001-82"); }, "CNPJ inválido! ", "", true,
         ui::mtInformation},
        {"the all-nines CNPJ", [](auto& f) { Campo(f, "CPF_CNPJ", "99.999.999/9999-99"); }, "CNPJ inválido! ", "", true,
         ui::mtInformation},
        {"invalid CNPJ passes without the document check",
         [](auto& f) {
             // The same document is refused two cases earlier. Only the configuration differs,
             // which ties the pass to the switch and not to the number.
             Config("validar_cnpj_cpf = 0");
             Campo(f, "CPF_CNPJ", "11.222.333/0001-82");
         },
         "", ""},
        {"invalid CNPJ passes as a temporary document",
         [](auto& f) {
             Campo(f, "CPF_CNPJ", "11.222.333/0001-82");
             // Here the row itself carries the exemption: document checking stays on in the
             // configuration, and the flag on the entity lets the wrong check digit through.
             f.qryEntidade.FieldByName("DOCUMENTO_TEMPORARIO").AsInteger(1);
         },
         "", ""},
        {"invalid state registration",
         [](auto& f) {
             Config("validar_inscricao_estadual = 1");
             // Differs from the valid registration in the next case only in the last digit, 5
             // instead of 4, so the refusal comes from the check digit and not from the format.
             Campo(f, "RG_INSCRICAO", "110.042.490.115");
         },
         "A Inscrição Estadual não é válida !", ""},
        {"valid state registration",
         [](auto& f) {
             Config("validar_inscricao_estadual = 1");
             Campo(f, "RG_INSCRICAO", "110.042.490.114");
         },
         "", ""},
        {"state registration of a foreign installation is not checked",
         [](auto& f) {
             // The registration is the invalid one and the check is switched on, so only the
             // installation's country can explain the pass.
             Config("validar_inscricao_estadual = 1, codigo_pais_empresa = 249");
             Campo(f, "RG_INSCRICAO", "110.042.490.115");
         },
         "", ""},
        {"credit approval needs the state",
         [](auto& f) {
             Config("aprovacao_limite_credito = 1");
             // The state column is cleared, yet the expected message asks for the city. The city
             // itself stays filled, otherwise the rule for an empty city would be reported
             // instead.
             f.qryEntidade.FieldByName("UF").Clear();
         },
         "É necessário informar a Cidade !", ""},
        {"invalid e-mail", [](auto& f) { Campo(f, "E_MAIL", "contato@x"); },
         "Atenção! Este email é inválido! Por favor verifique!", ""},
        {"valid e-mail", [](auto& f) { Campo(f, "E_MAIL", "contato@acougue.com.br"); }, "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Cases change the configuration, so the base data is restored for each one; otherwise a
        // switch such as utiliza_telemarketing would leak into the cases after it.
        DadosBase();
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        c.prepara(*f);
        // The form reads its configuration row when it is created.
        f->Q_ConfigZepra.Close();
        f->Q_ConfigZepra.Open();
        ScriptedAnswers answers;
        // With false the chain only returns its failures; with true, as other tests here use it,
        // it also shows messages and writes to the row.
        const std::vector<TFalhaEntidade> falhas = f->ExecutaCadeia(false);
        EXPECT_TRUE(answers.Shown().empty()) << "nothing is shown while only checking";
        if (c.mensagem.empty()) {
            EXPECT_TRUE(falhas.empty()) << (falhas.empty() ? "" : falhas[0].mensagem);
            // A passing case has no first failure to compare, so the remaining expectations, which
            // index falhas[0], must not be reached.
            continue;
        }
        // Exactly one failure is wanted, which also shows that the rest of the prepared row
        // satisfies the other rules. ASSERT is used because the lines below would index an empty
        // vector.
        ASSERT_EQ(falhas.size(), 1u);
        EXPECT_EQ(falhas[0].mensagem, c.mensagem);
        EXPECT_EQ(falhas[0].foco, c.foco);
        EXPECT_EQ(falhas[0].aborta, c.aborta);
        EXPECT_EQ(falhas[0].icone, c.icone);
        EXPECT_EQ(falhas[0].caixa, c.caixa);
    }
}

TEST_F(Entidade2Validacao, PersonDocumentsAndTheRG)
{
    // The temporario flag both switches on the temporary document control in the configuration and
    // selects the extra expectations at the end of the loop. For a valid case aborta is not looked
    // at.
    struct CasoCPF {
        const char* nome;
        const char* cpf;
        const char* rg;
        bool temporario;
        std::string mensagem;
        bool aborta;
    };
    // Equal digits need a case of their own because they satisfy the CPF arithmetic. For eleven
    // ones the first sum is 54, remainder 10 by 11, giving digit 1; the second is 65, again
    // remainder 10 and digit 1.
    const CasoCPF casos[] = {
        {"valid CPF", "529.982.247-25", "12.345.678-9", false, "", false},
        {"valid CPF without mask", "52998224725", "12.345.678-9", false, "", false},
        {"wrong check digit", "529.982.247-24", "12.345.678-9", false, "CPF inválido !", true},
        {"eleven equal digits", "11111111111", "12.345.678-9", false, "CPF inválido !", true},
        {"eleven equal digits with the mask", "111.111.111-11", "12.345.678-9", false, "CPF inválido !", true},
        {"eleven equal digits become a temporary document", "11111111111", "12.345.678-9", true, "CPF inválido !",
         false},
        {"a person needs the RG", "529.982.247-25", " ", false,
         "Para Pessoa Física, é necessário preencher o campo RG! Por favor, verifique! ", true},
    };
    for (const CasoCPF& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosBase();
        // Set before the form is opened, so the form reads the new value when it is created and
        // its query need not be reopened.
        if (c.temporario) Exec("update zepra.config_zepra set utiliza_controle_cnpj_temp = 1");
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        Campo(*f, "TIPO_ENTIDADE", "F");
        // Index 1 is the person option. The column and the radio group are both set so that code
        // reading either of them sees the same legal form.
        f->dbrgFormaJuridica->SetItemIndex(1);
        Campo(*f, "CPF_CNPJ", c.cpf);
        // The person's RG has its own column, separate from the RG_INSCRICAO used for the
        // registration. A single blank counts as not filled in.
        Campo(*f, "NUMERO_RG", c.rg);
        const std::vector<TFalhaEntidade> falhas = f->ExecutaCadeia(false);
        if (c.mensagem.empty()) {
            EXPECT_TRUE(falhas.empty());
            continue;
        }
        // Only the first failure is compared, so a refused person may carry more than one. The
        // temporary case is stricter and demands a single one.
        ASSERT_FALSE(falhas.empty());
        EXPECT_EQ(falhas[0].mensagem, c.mensagem);
        EXPECT_EQ(falhas[0].aborta, c.aborta);
        if (c.temporario) {
            EXPECT_EQ(falhas.size(), 1u) << "the chain goes on after making the document temporary";
            EXPECT_EQ(falhas[0].foco, "dbeCPF_CNPJ");
            EXPECT_TRUE(falhas[0].documentoTemporario);
            EXPECT_EQ(f->qryEntidade.FieldByName("DOCUMENTO_TEMPORARIO").AsInteger(), 0) << "checking writes nothing";
            ScriptedAnswers answers;
            // No answer is queued and no abort is expected: the invalid CPF is still announced,
            // but the action goes on because the document has just been turned into a temporary
            // one.
            EXPECT_FALSE(Aborta([&] { f->ExecutaCadeia(true); }));
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, "CPF inválido !");
            EXPECT_EQ(f->qryEntidade.FieldByName("DOCUMENTO_TEMPORARIO").AsInteger(), 1) << "the post's run writes it";
            // Checked on the same form after the writing run: the flag now on the row is enough to
            // make the unchanged, still invalid CPF pass.
            EXPECT_TRUE(f->ExecutaCadeia(false).empty()) << "a temporary document is not checked again";
        }
    }
}

TEST_F(Entidade2Validacao, ChainWritesTheCountryAndTheForeignDocument)
{
    // The country comes from two places: paisEmpresa is the installation's, codigoPais is the
    // entity's own. An empty variant leaves the entity's country null, and an empty idPais means
    // that the chain must clear the column.
    struct CasoPais {
        const char* nome;
        int paisEmpresa;
        const char* tipo;
        rtl::Variant codigoPais;
        std::string idPais;
    };
    // Code 249 appears twice on purpose. An entity abroad with that code gets country 3, so the
    // code is known, yet a company in an installation of 249 gets no country at all. Type J
    // follows the installation and type E follows the row.
    const CasoPais casos[] = {
        {"domestic company", 55, "J", {}, "1"},
        {"company of a foreign installation", 249, "J", {}, ""},
        {"company of the 5860 installation", 5860, "J", {}, "2"},
        {"abroad takes its own country", 55, "E", 249.0, "3"},
        {"abroad with an unknown country", 55, "E", 7777.0, ""},
    };
    for (const CasoPais& c : casos) {
        SCOPED_TRACE(c.nome);
        DadosBase();
        Exec("update zepra.config_zepra set codigo_pais_empresa = " + std::to_string(c.paisEmpresa));
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        Campo(*f, "TIPO_ENTIDADE", c.tipo);
        f->qryEntidade.FieldByName("CODIGO_PAIS").AsVariant(c.codigoPais);
        // A value none of the cases expects. It tells an untouched column from a written one, and
        // makes the cases with an empty result prove that the old value was removed.
        f->qryEntidade.FieldByName("ID_PAIS").AsFloat(99);
        EXPECT_TRUE(f->ExecutaCadeia(false).empty());
        EXPECT_EQ(f->qryEntidade.FieldByName("ID_PAIS").AsString(), "99") << "checking writes nothing";
        ScriptedAnswers answers;
        f->ExecutaCadeia(true);
        EXPECT_TRUE(answers.Shown().empty()) << (answers.Shown().empty() ? "" : answers.Shown()[0].text);
        EXPECT_EQ(f->qryEntidade.FieldByName("ID_PAIS").AsString(), c.idPais);
    }

    // The foreign document is tried apart from the table, on fresh data, because it needs a row
    // whose document is null.
    DadosBase();
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    Campo(*f, "TIPO_ENTIDADE", "E");
    f->qryEntidade.FieldByName("CPF_CNPJ").Clear();
    // For an entity abroad a missing document is no failure, even before the writing run fills it
    // in.
    EXPECT_TRUE(f->ExecutaCadeia(false).empty());
    EXPECT_TRUE(f->qryEntidade.FieldByName("CPF_CNPJ").IsNull()) << "checking writes nothing";
    ScriptedAnswers answers;
    f->ExecutaCadeia(true);
    EXPECT_EQ(f->qryEntidade.FieldByName("CPF_CNPJ").AsString(), f->qryEntidade.FieldByName("CODIGO_ENTIDADE").AsString())
        << "abroad without a document takes the entity's code";
}

// Only checking, the chain runs none of its steps: the rancher's document,
// the country, the kept address and the database stay as they were, seen
// from the module's connection and from another one.
TEST_F(Entidade2Validacao, ACheckRunLeavesTheDatabaseUnchanged)
{
    // The entity and its rancher record start with the same CPF, so a step that copies a new
    // document across would leave a visible difference.
    Entidade(720, "JOSÉ PECUARISTA", "F", "529.982.247-25");
    Tipo(720, kPecuarista);
    Exec("insert into zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj) values (1, 720, '529.982.247-25')");
    // The table is folded into one ordered string, so a changed, added or removed rancher shows up
    // in a single comparison.
    const std::string pecuaristas = "select string_agg(id_pecuarista || ':' || cpf_cnpj, ',' order by id_pecuarista)"
                                    " from zepra_pec.pecuarista";
    // A null joined with || gives null, and string_agg skips nulls, so without coalesce an entity
    // with no country would vanish from the string and its changes would go unseen.
    const std::string entidades = "select string_agg(id_entidade || ':' || cpf_cnpj || ':' || coalesce(id_pais, 0),"
                                  " ',' order by id_entidade) from zepra_ven.entidade";
    // Taken before the form is opened, so writes made while opening it would be caught as well.
    const std::string antesPecuaristas = Scalar(pecuaristas), antesEntidades = Scalar(entidades);

    TDetalhe f = AbreDetalhe(720);
    // If the form did not see the rancher type, the step for the rancher's document would have
    // nothing to do and the comparisons would prove nothing.
    ASSERT_TRUE(f->TemTipo(tePecuarista));
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("CPF_CNPJ").AsString("714.602.380-01");
    // A marker that no address would produce, so that overwriting the kept address can be noticed.
    f->endereco = "guardado antes";
    ScriptedAnswers answers;
    const std::vector<TFalhaEntidade> falhas = f->ExecutaCadeia(false);
    EXPECT_TRUE(falhas.empty()) << (falhas.empty() ? "" : falhas[0].mensagem);
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(Scalar(pecuaristas), antesPecuaristas) << "another connection";
    // Both connections are needed: another one sees only what was committed, while the module's
    // own also sees writes still pending in its transaction.
    EXPECT_EQ(NaTransacao(pecuaristas), antesPecuaristas) << "the module's connection";
    EXPECT_EQ(Scalar(entidades), antesEntidades);
    EXPECT_EQ(NaTransacao(entidades), antesEntidades);
    EXPECT_TRUE(f->qryEntidade.FieldByName("ID_PAIS").IsNull());
    EXPECT_EQ(f->endereco, "guardado antes");

    // The post's run takes the steps, so the comparison above can see them.
    f->ExecutaCadeia(true);
    EXPECT_TRUE(answers.Shown().empty());
    // Read through the module's connection because the step's update is still uncommitted. The
    // stored CPF has become the one typed into the entity, although the entity has not been
    // posted.
    EXPECT_EQ(NaTransacao(pecuaristas), "1:714.602.380-01");
    EXPECT_EQ(f->qryEntidade.FieldByName("ID_PAIS").AsString(), "1");
    EXPECT_EQ(f->endereco, "RUABERNARDINODECAMPOS");
}

// Every rule is marked, and the steps are those that write.
TEST(CadeiaEntidade, MarksEachRuleAsACheckOrAStep)
{
    // Needs neither form nor database, hence no fixture. The names are collected in chain order
    // and compared as a list, so adding, renaming or reordering a writing step has to be reflected
    // here.
    std::vector<std::string> passos;
    for (const TRegraEntidade& r : CadeiaGravacaoEntidade())
        if (r.tipo == TRegraEntidade::Passo) passos.push_back(r.nome);
    EXPECT_EQ(passos, (std::vector<std::string>{"endereço guardado", "documento do exterior", "país",
                                                "documento do pecuarista", "e-mail em edição"}));
}

TEST_F(Entidade2Validacao, PostShowsTheMessageAndKeepsTheRowInEdit)
{
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    Campo(*f, "ENDERECO", "RUA");
    ScriptedAnswers answers;
    // The answer is queued before the post, since the message is shown modally and the script has
    // to close it.
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->qryEntidade.Post(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text,
              "O campo endereço deve conter mais que três caracteres, diferentes de pontos e espaços! ");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    // The refusal leaves the dataset in insert, so the user can correct the address and post again
    // without retyping the rest.
    EXPECT_EQ(f->qryEntidade.State(), db::dsInsert);
    EXPECT_EQ(f->qryEntidade.FieldByName("ENDERECO").AsString(), "RUA") << "what was typed stays";
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.entidade"), "0");
}

TEST_F(Entidade2Validacao, FocusGoesToTheFieldOfTheRule)
{
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    f->qryEntidade.FieldByName("BAIRRO").Clear();
    ScriptedAnswers answers;
    std::string foco;
    // Focus is only meaningful while the form is on screen, so the post is made from this
    // callback, which runs inside the ShowModal call below.
    answers.Act([&](QDialog&) {
        answers.Answer(ui::mrOk);
        Aborta([&] { f->qryEntidade.Post(); });
        // Read right after the refused post and before Cancel, which may change the state of the
        // controls. Having no active control gives an empty name, which fails the comparison
        // instead of crashing.
        foco = f->ActiveControl() ? f->ActiveControl()->objectName().toStdString() : "";
        f->qryEntidade.Cancel();
    });
    ui::ShowModal(*f);
    EXPECT_EQ(foco, "dbeBairro");
}

// Leaving the document edit of an edited row.
class SaidaDocumento : public Entidade2Validacao {
protected:
    // Calls the exit handler directly, with origem as the control being left, so no real focus
    // change is needed. The script lives only for this call, so the returned dialogs are those of
    // this one exit.
    std::vector<ui::ShownDialog> Sai(TF_Entidade2_Detalhe& f, QObject* origem, bool& abortou)
    {
        ScriptedAnswers answers;
        abortou = Aborta([&] { f.dbeCPF_CNPJExit(origem); });
        return answers.Shown();
    }
};

TEST_F(SaidaDocumento, DuplicatesAreFoundByTheirDigits)
{
    // Stored without a mask, while entity 501 is stored with one; the cases type each document the
    // other way round.
    Entidade(500, "FRIGORÍFICO ATIVO", "J", "11222333000181");
    Entidade(501, "FRIGORÍFICO INATIVO", "J", "04.252.011/0001-10");
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 501");
    Entidade(502, "JOSÉ DA SILVA", "F", "529.982.247-25");
    // Gives the person a registration, because for a person the CPF alone does not make a
    // duplicate: CPF and registration must both match.
    Exec("update zepra_ven.entidade set rg_inscricao = '12.345.678-9' where id_entidade = 502");

    struct CasoDup {
        const char* nome;
        const char* tipo;
        const char* documento;
        const char* rg;
        bool daEdicao;
        std::string mensagem;
    };
    // Typed 11.222.333/0001-81 reduces to 11222333000181, which entity 500 holds. Likewise
    // 12345678-9 and the stored 12.345.678-9 share the digits 123456789, so they match, and the
    // message quotes the registration as typed.
    const CasoDup casos[] = {
        {"active company, other mask", "J", "11.222.333/0001-81", "ISENTO", true, "Este CNPJ já existe!"},
        {"inactive company", "J", "04252011000110", "ISENTO", true,
         "Este CNPJ já está cadastrado e a Entidade encontra-se Inativa, por favor verifique!"},
        {"person with the same CPF and another registration", "F", "52998224725", "99.999.999-9", true, ""},
        {"person with the same CPF and registration", "F", "52998224725", "12345678-9", true,
         "Este CPF com a Inscrição Estadual \"12345678-9\" já existe!"},
        {"the same, left from the registration", "F", "52998224725", "12345678-9", false,
         "Este CPF com a Inscrição Estadual \"12345678-9\" já existe!"},
        {"new document", "J", "45.723.174/0001-10", "ISENTO", true, ""},
    };
    // The base data is not restored here, unlike in the other tables, because every case is
    // compared with the three entities inserted above.
    for (const CasoDup& c : casos) {
        SCOPED_TRACE(c.nome);
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        Campo(*f, "TIPO_ENTIDADE", c.tipo);
        f->dbrgFormaJuridica->SetItemIndex(std::string(c.tipo) == "F" ? 1 : 0);
        Campo(*f, "CPF_CNPJ", c.documento);
        Campo(*f, "RG_INSCRICAO", c.rg);
        bool abortou = false;
        // The handler is told which edit was left, and both must lead to the same check. The cast
        // gives the two arms of the conditional a common pointer type.
        const auto shown = Sai(*f, c.daEdicao ? static_cast<QObject*>(f->dbeCPF_CNPJ) : f->dbeRG_IE, abortou);
        if (c.mensagem.empty()) {
            EXPECT_TRUE(shown.empty());
            EXPECT_FALSE(abortou);
            continue;
        }
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, c.mensagem);
        EXPECT_EQ(shown[0].icon, ui::mtError);
        EXPECT_TRUE(abortou);
        // The form keeps the text as typed, mask included, and not the digits used for the
        // comparison.
        EXPECT_EQ(f->cnpj, c.documento) << "the document checked is kept";
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(SaidaDocumento, InvalidDocumentIsRefusedWhenLeft)
{
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    Campo(*f, "CPF_CNPJ", "11.222.333/0001-82");
    bool abortou = false;
    const auto shown = Sai(*f, f->dbeCPF_CNPJ, abortou);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "CNPJ inválido! ");
    EXPECT_TRUE(abortou);
}

TEST_F(Entidade2Validacao, DuplicateOnSaveComparesTheTextExactly)
{
    // Two entities share a document from the start, so the first block can show that such a pair
    // does not block later edits.
    Entidade(510, "FRIGORÍFICO UM", "J", "11.222.333/0001-81");
    Entidade(511, "FRIGORÍFICO DOIS", "J", "11.222.333/0001-81");
    // Runs the check made on saving, returning whether it aborted and handing the dialogs out
    // through shown, which is replaced on each call.
    auto grava = [](TF_Entidade2_Detalhe& f, std::vector<ui::ShownDialog>& shown) {
        ScriptedAnswers answers;
        const bool abortou = Aborta([&] { f.VerificaDocumentoDuplicado(); });
        shown = answers.Shown();
        return abortou;
    };
    std::vector<ui::ShownDialog> shown;
    {
        SCOPED_TRACE("an existing entity keeping the document another holds");
        TDetalhe f = AbreDetalhe(511);
        f->qryEntidade.Edit();
        // Only the name changes. The document is still the stored one, so the save is allowed even
        // though entity 510 holds the same text.
        Campo(*f, "NOME", "FRIGORÍFICO DOIS LTDA");
        EXPECT_FALSE(grava(*f, shown));
        EXPECT_TRUE(shown.empty());
        // Ends the transaction opened by this form before the next block opens another.
        Banco().Rollback();
    }
    {
        SCOPED_TRACE("the same text typed into another entity");
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        EXPECT_TRUE(grava(*f, shown));
        ASSERT_EQ(shown.size(), 1u);
        // Both stored entities hold the document and either may be the one found, so both texts
        // are accepted.
        EXPECT_TRUE(shown[0].text == "A entidade \"FRIGORÍFICO UM\" (código 510) já possui o CPF/CNPJ \"11.222.333/0001-81\"." ||
                    shown[0].text == "A entidade \"FRIGORÍFICO DOIS\" (código 511) já possui o CPF/CNPJ \"11.222.333/0001-81\".")
            << shown[0].text;
        EXPECT_EQ(shown[0].caption, "Mensagem");
        EXPECT_EQ(shown[0].icon, ui::mtWarning);
        Banco().Rollback();
    }
    {
        SCOPED_TRACE("the digits alone are no duplicate on save");
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        // On leaving the edit these digits would match the masked document; on saving the text is
        // compared as it stands, so nothing is reported.
        Campo(*f, "CPF_CNPJ", "11222333000181");
        EXPECT_FALSE(grava(*f, shown));
        Banco().Rollback();
    }
    {
        SCOPED_TRACE("an empty document");
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        // A null document is refused here with a message of its own, before there is anything to
        // compare.
        f->qryEntidade.FieldByName("CPF_CNPJ").Clear();
        EXPECT_TRUE(grava(*f, shown));
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].text, "O campo CPF/CNPJ não pode ser nulo.");
        Banco().Rollback();
    }
}

TEST_F(Entidade2Validacao, NewEntityDefaultsAndTheLegalForm)
{
    TDetalhe f = AbreDetalhe(0);
    db::TQuery& e = f->qryEntidade;
    EXPECT_EQ(e.State(), db::dsInsert);
    EXPECT_EQ(e.FieldByName("TIPO_ENTIDADE").AsString(), "J");
    EXPECT_EQ(e.FieldByName("APROVACAO").AsString(), "S");
    EXPECT_EQ(e.FieldByName("ATIVA").AsInteger(), 1);
    EXPECT_EQ(e.FieldByName("USUARIO").AsString(), "zepra");
    EXPECT_EQ(e.FieldByName("ID_ENTIDADE").AsString(), e.FieldByName("CODIGO_ENTIDADE").AsString());
    // A sequence advances outside transactions, so its last value can be read from another
    // connection although the new row is not posted. It shows that the key was drawn from the
    // sequence when the row was created.
    EXPECT_EQ(e.FieldByName("ID_ENTIDADE").AsString(), Scalar("select last_value from zepra_ven.sq_entidade"));
    for (const char* c : {"REGIME_ESPECIAL", "DOCUMENTO_TEMPORARIO", "SIMPLES_NACIONAL", "NAO_CONTRIBUINTE_ICMS",
                          "PARTE_RELACIONADA", "IGNORAR_CONSULTA_SEFAZ"})
        EXPECT_EQ(e.FieldByName(c).AsInteger(), 0) << c;
    // Only the prefix is compared, since the rest of the text is not fixed.
    EXPECT_EQ(e.FieldByName("CADASTRO").AsString().rfind("zepra - ", 0), 0u);

    // Expected state after choosing one legal form. An empty cep means that the postcode is not
    // compared, whereas the other empty texts are expected as such.
    struct CasoForma {
        const char* nome;
        int forma;
        std::string documentoRotulo, nomeRotulo, tipo, rg, cep, pais;
    };
    const CasoForma casos[] = {
        {"company", 0, "CNPJ", "Razão Social", "J", "", "", "55"},
        {"person", 1, "CPF", "Nome", "F", "ISENTO", "", "55"},
        {"abroad", 2, "NºDocumento", "Nome", "E", "ISENTO", "00000-000", ""},
    };
    // All forms are chosen in turn on the same row, so each case starts from what the previous one
    // left. Abroad has to stay last, because the check after the loop relies on it.
    for (const CasoForma& c : casos) {
        SCOPED_TRACE(c.nome);
        f->dbrgFormaJuridica->SetItemIndex(c.forma);
        // The handler is called by hand after the index is set, so the test does not depend on a
        // real click.
        f->dbrgFormaJuridicaClick(f->dbrgFormaJuridica);
        EXPECT_EQ(f->Label13->text().toStdString(), c.documentoRotulo);
        EXPECT_EQ(f->Label2->text().toStdString(), c.nomeRotulo);
        EXPECT_EQ(e.FieldByName("TIPO_ENTIDADE").AsString(), c.tipo);
        EXPECT_EQ(e.FieldByName("RG_INSCRICAO").AsString(), c.rg);
        EXPECT_EQ(e.FieldByName("CODIGO_PAIS").AsString(), c.pais);
        if (!c.cep.empty()) {
            EXPECT_EQ(e.FieldByName("CEP").AsString(), c.cep);
        }
        EXPECT_EQ(f->dbeCEP->isEnabled(), c.forma != 2);
        EXPECT_EQ(f->dbeCidade->isEnabled(), c.forma == 2);
        // The form is never shown, so isVisible would be false for every control; isVisibleTo
        // tells whether the control would appear if the form were.
        EXPECT_EQ(f->sbPesquisaCPF_CNPJ->isVisibleTo(&*f), c.forma != 0);
        EXPECT_EQ(f->Panel4->isVisibleTo(&*f), c.forma == 1);
        if (c.forma == 2) {
            EXPECT_EQ(e.FieldByName("CPF_CNPJ").AsString(), e.FieldByName("CODIGO_ENTIDADE").AsString());
        }
    }
    EXPECT_EQ(e.FieldByName("DESCRICAO_PAIS").AsString(), "") << "abroad clears the country";
    // Going back from abroad to company must bring the domestic country back, so the clearing
    // above is not permanent.
    f->dbrgFormaJuridica->SetItemIndex(0);
    f->dbrgFormaJuridicaClick(f->dbrgFormaJuridica);
    EXPECT_EQ(e.FieldByName("DESCRICAO_PAIS").AsString(), "BRASIL");
}

} // namespace
