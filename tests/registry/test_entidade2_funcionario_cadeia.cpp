// The check before every post of the employee row, on the real server: one
// failing input per stop (its message, page and focus, nothing written),
// the driver data in its order and when it is not asked for, and the steps
// that write the row; rows are checked from another connection.
#include "tests/registry/FuncionarioTeste.h"

#include "platform/rtl/DateUtils.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Puts a new employee row of company 1 through GravaDetalhe and looks at what the checks before
// the post do with it. NovaLinha prepares the row, the test sets the fields that matter, and
// GravaDetalhe then either aborts with a message and leaves the row in insert, or writes it with
// codes resolved to ids and dependent fields tidied. The stops run from a table with the form
// shown modally; the other tests call the form directly, without showing it. SetUp seeds the
// lookup rows the expected ids come from, such as nationality code 10 with id 1010.
class Entidade2FuncionarioCadeia : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // The accounts cover one situation each: 3101 is inactive, 31 is the parent of 3102 and so
        // not at the last level, 3103 belongs to company 2 and 3104 to company 3. The filial row
        // (2, 1) makes company 2 a branch of company 1, which is why 3103 can be used there and
        // 3104 cannot.
        Exec(R"SQL(
            delete from zepra_rh.nacionalidade;
            insert into zepra_rh.nacionalidade (id_nacionalidade, codigo_nacionalidade, descricao)
            values (1010, 10, 'BRASILEIRA'), (1020, 20, 'ITALIANA');
            delete from zepra_rh.ocorrencia_sefip;
            insert into zepra_rh.ocorrencia_sefip (id_ocorrencia_sefip, codigo_ocorrencia_sefip, descricao)
            values (3005, 5, 'EXPOSIÇÃO');
            insert into zepra_fis.seguradora values (501, 'SEGURADORA PAULISTA');
            insert into zepra_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_conta_pai,
                                                  codigo_empresa)
            values (6001, '3101', 'SALÁRIOS ANTIGOS', 0, null, 1), (6002, '31', 'PESSOAL', 1, null, 1),
                   (6003, '3102', 'SALÁRIOS', 1, 6002, 1), (6004, '3103', 'FILIAL: SALÁRIOS', 1, null, 2),
                   (6005, '3104', 'OUTRA EMPRESA', 1, null, 3);
            insert into zepra_fis.filial values (2, 1);
        )SQL");
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        if (Banco().InTransaction()) Banco().Rollback();
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;

    // A new row of company 1 on a form opened as for a new company.
    static void NovaLinha(TFuncionario& f)
    {
        // Company 99 has no row for this entity, so the query opens empty and the Edit below
        // starts an insert.
        f->AbreQuery(700, 0, 99);
        f->FormShow(f.form.get());
        f->dsFuncionario->Edit();
        f->qryFuncionario.FieldByName("CODIGO_EMPRESA").AsInteger(1);
        // The exit handler is called directly because no focus leaves the field here; the company
        // must already be set when it runs.
        f->DBEdit_EmpresaExit(f->DBEdit_Empresa);
    }
};

// Meets every condition for the driver check: function 9 is the driver's, the payroll option is on
// and company 1 demands the data. A row only needs CODIGO_FUNCAO 9 to be checked.
constexpr const char* kMotorista =
    "update zepra.config_zepra set codigo_funcao_motorista = 9, utiliza_folha_pagamento = 1;"
    "insert into zepra_ven.parametros (codigo_empresa, obrigatorio_motorista_cte) values (1, 1)";

// One stop of the check: sql runs before the form opens, campos are set on the new row just before
// the save, and the rest is what the user must then see.
struct CasoCadeia {
    const char* nome;
    const char* sql;
    std::vector<std::pair<const char*, rtl::Variant>> campos;
    const char* mensagem;
    const char* aba;  // the page shown; empty: the one before
    const char* foco; // empty: none asked for
    // Has a default so that only the one case that needs it must name it; it clears the address in
    // the entity form's query, not in the database.
    bool semEndereco = false;
};

// Each case breaks a single rule, so the message tells which stop was reached. The driver cases
// also fix the order: address first, then CNH, then PIS, the last one supplying a CNH to get that
// far.
const CasoCadeia kCadeia[] = {
    {"the same company again", "insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa,"
                               " tipo, nome, codigo_re) values (7000, 700, 1, 'PR', 'JOSÉ DA SILVA ARAÚJO', 9)",
     {}, "O Funcionário: 7000 - JOSÉ DA SILVA ARAÚJO já cadastrado para empresa 1 - FRIGORÍFICO MATRIZ LTDA!",
     "tsGeral", "DBEdit_Empresa"},
    {"another entity's numeric reference",
     "insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, codigo_re,"
     " referencia_numerica) values (7010, 701, 1, 'PR', 'ANTÔNIO PEREIRA', 3, 123)",
     {{"REFERENCIA_NUMERICA", 123}},
     "A Referência Numérica 123 ,  já está cadastrada para o funcionário: 7010 - ANTÔNIO PEREIRA!", "tsGeral",
     "DBEdit_Referencia"},
    {"a driver without address", kMotorista, {{"CODIGO_FUNCAO", 9}},
     "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!", "", "", true},
    {"a driver without CNH", kMotorista, {{"CODIGO_FUNCAO", 9}},
     "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!", "", ""},
    {"a driver without PIS", kMotorista, {{"CODIGO_FUNCAO", 9}, {"CNH", "04512345678"}},
     "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!", "",
     ""},
    {"an inactive account", "", {{"NUMERO_CONTA", "3101"}}, "A conta contábil não está ativa !", "tsGeral",
     "DBEdit_Conta"},
    {"an account with children", "", {{"NUMERO_CONTA", "31"}}, "A conta contábil não é do último nível !", "tsGeral",
     "DBEdit_Conta"},
    {"a deficiency without its kind", "", {{"DEFICIENTE_FISICO", 1}}, "Informar o Tipo da Deficiência !", "", ""},
    {"an insurer not registered", "", {{"ID_SEGURADORA", 77}},
     "ATENÇÃO! Seguradora não localizada. Por favor verifique.", "", ""},
};

TEST_F(Entidade2FuncionarioCadeia, TheStopsAsATable)
{
    for (const CasoCadeia& c : kCadeia) {
        SCOPED_TRACE(c.nome);
        // Puts the options and the employees back to a neutral state, since the previous case may
        // have changed the configuration or left a row that would trigger an earlier stop.
        Exec("delete from zepra_rh.funcionario; delete from zepra_ven.parametros;"
             " update zepra.config_zepra set codigo_funcao_motorista = null, utiliza_folha_pagamento = 0");
        if (*c.sql) Exec(c.sql);
        // Counted after the case's own sql, so the rows it inserts are not taken for rows written
        // by the save: 1 for the first two cases, 0 for the others.
        const std::string antes = Scalar("select count(*) from zepra_rh.funcionario");
        TFuncionario f = AbreFuncionario();
        if (c.semEndereco) {
            f.detalhe->qryEntidade.Edit();
            f.detalhe->qryEntidade.FieldByName("ENDERECO").Clear();
        }
        ScriptedAnswers answers;
        bool abortou = false;
        answers.Act([&](QDialog&) {
            NovaLinha(f);
            for (const auto& [campo, valor] : c.campos) f->qryFuncionario.FieldByName(campo).AsVariant(valor);
            // Kept because a case with an empty aba expects the page to stay where it was,
            // whichever that is.
            QWidget* paginaAntes = f->PageControl1->currentWidget();
            // The result goes to a variable outside the lambda and is checked once the form has
            // closed.
            abortou = Aborta([&] { f->GravaDetalhe(); });
            QWidget* pagina = f->PageControl1->currentWidget();
            EXPECT_EQ(pagina->objectName().toStdString(), *c.aba ? c.aba : paginaAntes->objectName().toStdString());
            if (*c.foco) {
                QWidget* foco = QApplication::focusWidget();
                EXPECT_EQ(foco ? foco->objectName().toStdString() : "", c.foco);
            }
            EXPECT_TRUE(f->Editando()) << "the row stays in insert";
            f->qryFuncionario.Cancel();
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
        EXPECT_TRUE(abortou);
        // Entry 0 is the form itself, opened by ShowModal, so the message of the stop is entry 1.
        ASSERT_GE(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, c.mensagem);
        EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario"), antes) << "nothing written";
        // Asked through NaTransacao, so a relationship row written by the save but not committed
        // would be counted as well.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.relacionamento_entidade"), "0");
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// The check needs the payroll option and the company's demand together; the first two cases each
// lack one of them and save without a message. In the third both the configured driver function
// and the row's function are null, which counts as a match, so the save stops.
TEST_F(Entidade2FuncionarioCadeia, TheDriverCheckAppliesOnlyWithThePayrollTab)
{
    struct Caso {
        const char* nome;
        const char* sql;
        bool para;
    } casos[] = {
        {"payroll tab hidden", "update zepra.config_zepra set codigo_funcao_motorista = 9, utiliza_folha_pagamento = 0;"
                               "insert into zepra_ven.parametros (codigo_empresa, obrigatorio_motorista_cte) values (1, 1)",
         false},
        {"the company does not demand it", "update zepra.config_zepra set codigo_funcao_motorista = 9,"
                                           " utiliza_folha_pagamento = 1",
         false},
        // Two empty functions are the same function.
        {"no driver function and no function", "update zepra.config_zepra set codigo_funcao_motorista = null,"
                                               " utiliza_folha_pagamento = 1;"
                                               "insert into zepra_ven.parametros (codigo_empresa,"
                                               " obrigatorio_motorista_cte) values (1, 1)",
         true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_rh.funcionario; delete from zepra_ven.parametros");
        Exec(c.sql);
        TFuncionario f = AbreFuncionario();
        NovaLinha(f);
        // The case is recognised by its text, so renaming it in the table means changing it here
        // too. It must leave the function empty.
        if (std::string(c.nome) != "no driver function and no function")
            f->qryFuncionario.FieldByName("CODIGO_FUNCAO").AsInteger(9);
        ScriptedAnswers answers;
        EXPECT_EQ(Aborta([&] { f->GravaDetalhe(); }), c.para);
        // The form is not shown modally here, so it takes no entry and the only one expected is
        // the message of the stop.
        EXPECT_EQ(answers.Shown().size(), c.para ? 1u : 0u);
        // A save that went through can leave its transaction open, and the next case starts by
        // deleting the same rows.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

TEST_F(Entidade2FuncionarioCadeia, TheStepsWriteTheRow)
{
    Exec("update zepra.config_zepra set utiliza_folha_pagamento = 1");
    TFuncionario f = AbreFuncionario();
    NovaLinha(f);
    db::TQuery& q = f->qryFuncionario;
    // Mixes values to be looked up with values the save must correct. PESO_MANUAL and
    // PERMITE_ALTERAR_LOTE_IMP_EQTA are 0 while the flags that depend on them are 1, and a
    // deficiency kind is given with DEFICIENTE_FISICO at 0.
    const std::pair<const char*, rtl::Variant> campos[] = {
        {"NUMERO_CONTA", "3103"},               // the branch's account
        {"CODIGO_NACIONALIDADE", 10},           {"CODIGO_NACIONALIDADE_MAE", 20},
        {"CODIGO_NACIONALIDADE_PAI", 99},       // not registered: null
        {"CODIGO_OCORRENCIA_SEFIP", "5"},       {"PESO_MANUAL", 0},
        {"OBRIGA_NUMERO_CAIXA_RECEPCAO", 1},    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", 0},
        {"SOLICITA_SENHA_ALTERA_LOTE", 1},      {"ESTORNAR_PRODUCAO_LEITOR", 1},
        {"APROVACAO_PAGAMENTO", 0},             {"APROVACAO_MODO", "A"},
        {"DEFICIENTE_FISICO", 0},               {"TIPO_DEFICIENCIA", 3},
        {"DATA_ADMISSAO", rtl::EncodeDate(2024, 3, 1)}, {"ID_SEGURADORA", 501},
        {"USERNAME", "  quarion_rh_usuario  "},
    };
    for (const auto& [campo, valor] : campos) q.FieldByName(campo).AsVariant(valor);
    q.FieldByName("CANCELAR_ORDEM_COMPRA_GADO").Clear();
    ScriptedAnswers answers;
    ASSERT_TRUE(f->GravaDetalhe());
    EXPECT_TRUE(answers.Shown().empty());
    // Account 3103 becomes 6004, nationalities 10 and 20 become 1010 and 1020, and SEFIP code 5
    // becomes 3005. In SQL a null joined with || empties the whole text, so the father's
    // nationality, expected null, needs coalesce.
    EXPECT_EQ(Coluna(700, "conta_contabil || ' ' || id_nacionalidade || ' ' || id_nacionalidade_mae || ' ' ||"
                          " coalesce(id_nacionalidade_pai::text, '-') || ' ' || id_ocorrencia_sefip"),
              "6004 1010 1020 - 3005");
    // Reads as three flags turned to 0, the mode "A" turned to "N", no deficiency kind, and the
    // cleared order flag stored as 0. That last column has no coalesce, so a null there would fail
    // the comparison.
    EXPECT_EQ(Coluna(700, "obriga_numero_caixa_recepcao::text || solicita_senha_altera_lote || estornar_producao_leitor ||"
                          " aprovacao_modo || coalesce(tipo_deficiencia::text, '-') || cancelar_ordem_compra_gado"),
              "000N-0")
        << "children of unchecked flags, a mode without approval, a kind without deficiency; the order flag as read";
    EXPECT_EQ(Coluna(700, "to_char(data_ultimo_exame, 'dd/mm/yyyy') || ' ' || username"), "01/03/2024 QUARION_RH_USUARIO")
        << "the admission is the first exam; the login trimmed, in capitals";

    // Saves the same row again, now as an edit. Account 3104 belongs neither to company 1 nor to
    // its branch, and it is dropped without a message, unlike the inactive account that stops the
    // save.
    f->dsFuncionario->Edit();
    q.FieldByName("NUMERO_CONTA").AsString("3104"); // another company's
    q.FieldByName("CODIGO_OCORRENCIA_SEFIP").Clear();
    q.FieldByName("SITUACAO").AsString("D");
    ASSERT_TRUE(f->GravaDetalhe());
    EXPECT_EQ(Coluna(700, "coalesce(conta_contabil::text, '-') || coalesce(id_ocorrencia_sefip::text, '-') ||"
                          " situacao || coalesce(username, '-')"),
              "--D-")
        << "a dismissed employee loses the login";
}

TEST_F(Entidade2FuncionarioCadeia, AnUnknownSefipCodeFailsTheSave)
{
    // Only SEFIP code 5 is registered. Where an unknown nationality is stored as null, an unknown
    // code here raises an exception; the direct call lets it reach the test instead of the
    // collecting handler, and the row stays in edit.
    TFuncionario f = AbreFuncionario();
    NovaLinha(f);
    f->qryFuncionario.FieldByName("CODIGO_OCORRENCIA_SEFIP").AsString("77");
    ScriptedAnswers answers;
    EXPECT_THROW(f->GravaDetalhe(), rtl::EConvertError);
    EXPECT_TRUE(f->Editando());
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario"), "0");
}

} // namespace
