// Saving the entity on the real server: the entity row and the copy of its
// name, document and address into each role row, in one unit inside the
// form's transaction; a failed copy leaves nothing half-saved; the name
// that must be filled; the postcode check; the database's document error;
// the sender password kept unseen.
#include "tests/registry/EntidadeTeste.h"

#include "platform/rtl/DateUtils.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Saves entities through the detail form and compares the entity row with the role rows that copy
// from it. GravaEntidade writes inside the form's transaction and ConfirmaTransacao commits it, so
// NaTransacao shows the state between the two calls while Scalar and Nomes show what others can
// see. SetUp gives entity 700 its roles, and two triggers created for the suite let a test make
// the server refuse a write. A refused save reaches the test as a message box, queued for in
// ScriptedAnswers, and as either an abort or a false result, depending on where it was stopped.
class Entidade2Gravacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // Both triggers are put in place once, after the module is loaded, and do nothing for
        // ordinary data. The first one refuses according to a table, so a test can turn the
        // refusal on and off by inserting or deleting a row; the second one depends on the name
        // alone.
        CarregaModulo();
        // A role row whose carrier is in public.transportadora_recusada
        // refuses every change.
        Exec(R"SQL(
            create table public.transportadora_recusada (id_entidade numeric);
            create function public.recusa_transportadora() returns trigger language plpgsql as $$
            begin
              if exists (select 1 from public.transportadora_recusada r where r.id_entidade = old.id_entidade) then
                raise exception 'transportadora % bloqueada para alteração', old.id_entidade;
              end if;
              return new;
            end $$;
            create trigger recusa_transportadora before update on zepra_ven.transportadora
              for each row execute function public.recusa_transportadora();
            -- An entity named RECUSADO is refused with a text that names the
            -- document constraint without being it.
            create function public.cita_restricao() returns trigger language plpgsql as $$
            begin
              if new.nome = 'RECUSADO' then
                raise exception 'ZEPRA_VEN.VEN0580_0009 citada por um gatilho';
              end if;
              return new;
            end $$;
            create trigger cita_restricao before insert or update on zepra_ven.entidade
              for each row execute function public.cita_restricao();
        )SQL");
    }
    void SetUp() override
    {
        DadosBase();
        // A refusal left by an earlier test would make the carrier copy of the next one fail.
        Exec("delete from public.transportadora_recusada");
        // A customer and carrier that is also cooperative member, third
        // party and employed twice.
        Entidade(700, "FRIGORÍFICO ANTIGO LTDA", "J", "11.222.333/0001-81", ", senha_email_remetente",
                 ", 'segredo-do-remetente'");
        // The rows below match these marks. Employments 7001 and 7002 are of type PR, the first of
        // them dismissed, and 7003 is of type TR with a name of its own, so copying into the wrong
        // employment would show.
        for (int tipo : {kCliente, kTransportadora, kCooperado, kTerceiro, kFuncionario}) Tipo(700, tipo);
        Exec(R"SQL(
            insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, cgc, limite_credito, origem)
            values (700, 700, 'FRIGORÍFICO ANTIGO LTDA', '11.222.333/0001-81', 15000, 'C');
            insert into zepra_ven.transportadora (id_entidade, sequencial_transportadora, razao_social)
            values (700, 7001, 'FRIGORÍFICO ANTIGO LTDA');
            insert into zepra_coop.cooperado (id_cooperado, id_entidade, matricula) values (7001, 700, 'M-1');
            insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, tipo, nome, data_demissao)
            values (7001, 700, 'PR', 'FRIGORÍFICO ANTIGO LTDA', '2020-01-31'),
                   (7002, 700, 'PR', 'FRIGORÍFICO ANTIGO LTDA', null),
                   (7003, 700, 'TR', 'NOME DO TERCEIRO', null);
        )SQL");
    }
    void TearDown() override
    {
        // A test may stop between the save and the commit. The rollback ends that transaction, so
        // its locks cannot hold up the next SetUp.
        if (Banco().InTransaction()) Banco().Rollback();
    }

    // Reads the three copies of the name as another connection sees them, which means committed
    // values only. A single string lets one comparison show which of the copies differs.
    static std::string Nomes()
    {
        return "cliente=" + Scalar("select razao_social from zepra_fin.cliente where id_entidade = 700") +
               " transportadora=" +
               Scalar("select razao_social from zepra_ven.transportadora where id_entidade = 700") +
               " entidade=" + Scalar("select nome from zepra_ven.entidade where id_entidade = 700");
    }
};

// Follows one save through both stages, first from inside the transaction and then from outside
// it, before and after the commit.
TEST_F(Entidade2Gravacao, RenamingCopiesIntoEveryRoleRowInOneTransaction)
{
    TDetalhe f = AbreDetalhe(700);
    ASSERT_TRUE(Banco().InTransaction()) << "loading the entity opens the transaction";
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("NOME").AsString("FRIGORÍFICO NOVO S/A");
    // This postcode decides the city copied into the customer row: its id, 3549805, is what
    // codigo_cidade must hold after the save.
    f->qryEntidade.FieldByName("CEP").AsString("15015-000");
    ScriptedAnswers answers;
    ASSERT_TRUE(f->GravaEntidade());
    // A save that succeeds asks and reports nothing.
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(f->qryEntidade.State(), db::dsBrowse);

    // Inside the form's transaction both role rows carry the new name...
    EXPECT_EQ(NaTransacao("select razao_social from zepra_fin.cliente where id_entidade = 700"), "FRIGORÍFICO NOVO S/A");
    EXPECT_EQ(NaTransacao("select razao_social from zepra_ven.transportadora where id_entidade = 700"),
              "FRIGORÍFICO NOVO S/A");
    EXPECT_EQ(NaTransacao("select codigo_cidade from zepra_fin.cliente where id_entidade = 700"), "3549805");
    EXPECT_EQ(NaTransacao("select limite_credito from zepra_fin.cliente where id_entidade = 700"), "15000")
        << "the customer's own columns keep their values";
    // Counts 7001 and 7002, so the dismissed employment takes the new name as well.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario where id_entidade = 700 and tipo = 'PR'"
                          " and nome = 'FRIGORÍFICO NOVO S/A'"),
              "2")
        << "every employment of the entity";
    EXPECT_EQ(NaTransacao("select nome from zepra_rh.funcionario where codigo_funcionario = 7003"), "NOME DO TERCEIRO")
        << "third parties are not copied";
    // The member row holds no copy of the name; its registration shows that the save leaves it as
    // it was.
    EXPECT_EQ(NaTransacao("select matricula from zepra_coop.cooperado where id_cooperado = 7001"), "M-1");
    // ... while nobody else sees any of it before the commit point.
    EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO ANTIGO LTDA transportadora=FRIGORÍFICO ANTIGO LTDA "
                       "entidade=FRIGORÍFICO ANTIGO LTDA");
    // The commit is a separate call, so a caller that stops after GravaEntidade still has
    // everything to roll back.
    f->ConfirmaTransacao();
    EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO NOVO S/A transportadora=FRIGORÍFICO NOVO S/A entidade=FRIGORÍFICO NOVO S/A");
    // The password was stored by SetUp and is not touched here; a save that wrote the column back
    // empty or masked would lose it.
    EXPECT_EQ(Scalar("select senha_email_remetente from zepra_ven.entidade where id_entidade = 700"),
              "segredo-do-remetente")
        << "the sender password keeps the value it was read with";
}

// Runs the same round twice, with and without a birth date: make the copies stale, edit the
// entity, save, commit, then compare the stored columns one at a time.
TEST_F(Entidade2Gravacao, EveryRoleRowTakesEachCopiedColumnFromTheEntity)
{
    // The entity's values after the edit, each one different from every
    // other so that a column fed from the wrong field shows.
    const std::string kTipo = "J", kDocumento = "11.444.777/0001-61", kIE = "987654321012",
                      kNome = "FRIGORÍFICO NOVO S/A", kFantasia = "CARNES DO TRIÂNGULO", kCEP = "38400-100",
                      kEndereco = "AVENIDA JOÃO NAVES DE ÁVILA", kNumero = "2500", kBairro = "SANTA MÔNICA",
                      kCidade = "UBERLÂNDIA", kUF = "MG", kCaixaPostal = "CAIXA 4455",
                      kEMail = "compras@triangulo.com.br", kFone = "(34) 3211-4000", kFAX = "(34) 3211-4001",
                      kCelular = "(34) 99876-5432";
    // The postcode's city by id (what the customer row takes) and another
    // city holding that number as its code (what the postcode check joins).
    const std::string kCodigoCidade = "3170206";
    // The upserts allow the two cities and the postcode to be there already. The numbers cross on
    // purpose: 3170206 is the id of one city and the code of the other, so taking the id and the
    // code for the same thing would pick the wrong row. The supplier and the representative get
    // codes of their own, which the copy must leave alone.
    Exec(R"SQL(
        insert into zepra_fin.cidade (id_cidade, codigo, descricao, uf)
        values (3170206, 317020, 'UBERLÂNDIA', 'MG'), (7020, 3170206, 'UBERLÂNDIA PELO CÓDIGO', 'MG')
        on conflict (id_cidade) do update set codigo = excluded.codigo;
        insert into zepra_fin.cep (cep, logradouro, bairro, codigo_cidade)
        values ('38400-100', 'AVENIDA JOÃO NAVES DE ÁVILA', 'SANTA MÔNICA', 3170206)
        on conflict (cep) do update set codigo_cidade = excluded.codigo_cidade;
        insert into zepra_mat.fornecedor (id_entidade, codigo_fornecedor) values (700, 7001);
        insert into zepra_fin.representante (id_entidade, codigo_representante, tipo_comissao) values (700, 7001, 3);
    )SQL");
    // Adds the two roles that SetUp leaves out, so that supplier and representative rows are
    // copied too.
    for (int tipo : {kFornecedor, kAgente}) Tipo(700, tipo);

    // comNascimento chooses between setting and clearing the date. The expected text is what the
    // server prints for the timestamp, or the word NULL that the query below puts in place of a
    // null.
    struct Caso {
        const char* nome;
        bool comNascimento;
        const char* nascimentoEsperado;
    };
    const Caso casos[] = {
        {"entity with a birth date", true, "1985-03-17 00:00:00"},
        {"entity without a birth date clears the employee's", false, "NULL"},
    };
    // The second pass starts from rows the first one has just filled. Making them stale again is
    // what keeps it from passing on leftovers.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every copied column of every role row starts stale.
        Exec(R"SQL(
            update zepra_ven.entidade set data_nascimento = '1960-06-06' where id_entidade = 700;
            update zepra_fin.cliente
               set tipo_pessoa = 'F', cgc = 'CGC VELHO', inscricao_estadual = 'IE VELHA', razao_social = 'NOME VELHO',
                   nome_fantazia = 'FANTASIA VELHA', cep = '00000-000', endereco = 'ENDEREÇO VELHO', numero = '1',
                   bairro = 'BAIRRO VELHO', cidade = 'CIDADE VELHA', uf = 'XX', caixa_postal = 'CP VELHA',
                   e_mail = 'velho@velho.com.br', fone = 'FONE VELHO', fax = 'FAX VELHO', codigo_cidade = 1,
                   endereco_cobranca = 'RUA DA COBRANÇA', fone_cobranca = 'FONE COBRANÇA'
             where id_entidade = 700;
            update zepra_mat.fornecedor
               set tipo_pessoa = 'F', cgc = 'CGC VELHO', inscricao_estadual = 'IE VELHA', razao_social = 'NOME VELHO',
                   nome_fantasia = 'FANTASIA VELHA', cep = '00000-000', endereco = 'ENDEREÇO VELHO', numero = '1',
                   bairro = 'BAIRRO VELHO', cidade = 'CIDADE VELHA', uf = 'XX', caixa_postal = 'CP VELHA',
                   e_mail = 'velho@velho.com.br', fone = 'FONE VELHO', fax = 'FAX VELHO'
             where id_entidade = 700;
            update zepra_rh.funcionario set nome = 'NOME VELHO', data_nascimento = '1970-01-01'
             where codigo_funcionario in (7001, 7002);
            update zepra_rh.funcionario set nome = 'NOME DO TERCEIRO', data_nascimento = '1970-01-01'
             where codigo_funcionario = 7003;
            update zepra_fin.representante
               set tipo_pessoa = 'F', cgc_cpf = 'CGC VELHO', inscricao_estadual_rg = 'IE VELHA',
                   razao_social = 'NOME VELHO', nome_fantasia = 'FANTASIA VELHA', cep = '00000-000',
                   endereco = 'ENDEREÇO VELHO', numero = '1', bairro = 'BAIRRO VELHO', cidade = 'CIDADE VELHA',
                   uf = 'XX', caixa_postal = 'CP VELHA', e_mail = 'velho@velho.com.br', fone = 'FONE VELHO',
                   fax = 'FAX VELHO', fone_celular = 'CELULAR VELHO'
             where id_entidade = 700;
            update zepra_ven.transportadora
               set razao_social = 'NOME VELHO', endereco = 'ENDEREÇO VELHO', numero = '1', bairro = 'BAIRRO VELHO',
                   cidade = 'CIDADE VELHA', cep = '00000-000', uf = 'XX', cgc = 'CGC VELHO',
                   inscricao_estadual = 'IE VELHA', telefone = 'FONE VELHO', fax = 'FAX VELHO'
             where id_entidade = 700;
        )SQL");

        // Opened after the stale values are stored, because the customer's own columns, such as
        // the billing address, must come back just as the form read them.
        TDetalhe f = AbreDetalhe(700);
        db::TQuery& e = f->qryEntidade;
        e.Edit();
        // Pointers to the constants above, which also serve as expected values further down, so
        // that what is typed and what is compared cannot drift apart.
        const std::pair<const char*, const std::string*> campos[] = {
            {"TIPO_ENTIDADE", &kTipo}, {"CPF_CNPJ", &kDocumento}, {"RG_INSCRICAO", &kIE},
            {"NOME", &kNome},          {"FANTASIA", &kFantasia},  {"CEP", &kCEP},
            {"ENDERECO", &kEndereco},  {"NUMERO", &kNumero},      {"BAIRRO", &kBairro},
            {"CIDADE", &kCidade},      {"UF", &kUF},              {"CAIXA_POSTAL", &kCaixaPostal},
            {"E_MAIL", &kEMail},       {"FONE", &kFone},          {"FAX", &kFAX},
            {"CELULAR", &kCelular},
        };
        for (const auto& [campo, valor] : campos) e.FieldByName(campo).AsString(*valor);
        // The entity starts with 1960-06-06 and the employments with 1970-01-01. Both the new date
        // and the cleared one therefore differ from what was stored, and an employee left alone
        // would show 1970.
        if (c.comNascimento) e.FieldByName("DATA_NASCIMENTO").AsDateTime(rtl::EncodeDate(1985, 3, 17));
        else e.FieldByName("DATA_NASCIMENTO").Clear();
        ScriptedAnswers answers;
        ASSERT_TRUE(f->GravaEntidade());
        EXPECT_TRUE(answers.Shown().empty());
        // Needed before the comparisons, which read through Scalar and see committed rows.
        f->ConfirmaTransacao();

        // One expected value: tabela and coluna say where it is, and linha is the condition that
        // finds the row.
        struct Coluna {
            const char* tabela;
            const char* linha;
            const char* coluna;
            std::string esperado;
        };
        // Serves the tables that hold one row for the entity. The employments need their own
        // condition, because three of them share this entity.
        const char* const entidade = "id_entidade = 700";
        // The same entity field lands under different names, so each table is spelled out:
        // FANTASIA goes to NOME_FANTAZIA for the customer but NOME_FANTASIA for the supplier, and
        // FONE goes to TELEFONE for the carrier. CODIGO_FORNECEDOR and TIPO_COMISSAO are not
        // copies and must keep the values they were inserted with. A newly copied column needs a
        // stale value above as well as a line here.
        const Coluna colunas[] = {
            {"zepra_fin.cliente", entidade, "TIPO_PESSOA", kTipo},
            {"zepra_fin.cliente", entidade, "CGC", kDocumento},
            {"zepra_fin.cliente", entidade, "INSCRICAO_ESTADUAL", kIE},
            {"zepra_fin.cliente", entidade, "RAZAO_SOCIAL", kNome},
            {"zepra_fin.cliente", entidade, "NOME_FANTAZIA", kFantasia},
            {"zepra_fin.cliente", entidade, "CEP", kCEP},
            {"zepra_fin.cliente", entidade, "ENDERECO", kEndereco},
            {"zepra_fin.cliente", entidade, "NUMERO", kNumero},
            {"zepra_fin.cliente", entidade, "BAIRRO", kBairro},
            {"zepra_fin.cliente", entidade, "CIDADE", kCidade},
            {"zepra_fin.cliente", entidade, "UF", kUF},
            {"zepra_fin.cliente", entidade, "CAIXA_POSTAL", kCaixaPostal},
            {"zepra_fin.cliente", entidade, "E_MAIL", kEMail},
            {"zepra_fin.cliente", entidade, "FONE", kFone},
            {"zepra_fin.cliente", entidade, "FAX", kFAX},
            {"zepra_fin.cliente", entidade, "CODIGO_CIDADE", kCodigoCidade},
            // The customer's own columns are written back as they were read.
            {"zepra_fin.cliente", entidade, "ENDERECO_COBRANCA", "RUA DA COBRANÇA"},
            {"zepra_fin.cliente", entidade, "FONE_COBRANCA", "FONE COBRANÇA"},
            {"zepra_fin.cliente", entidade, "LIMITE_CREDITO", "15000.00"},

            {"zepra_mat.fornecedor", entidade, "TIPO_PESSOA", kTipo},
            {"zepra_mat.fornecedor", entidade, "CGC", kDocumento},
            {"zepra_mat.fornecedor", entidade, "INSCRICAO_ESTADUAL", kIE},
            {"zepra_mat.fornecedor", entidade, "RAZAO_SOCIAL", kNome},
            {"zepra_mat.fornecedor", entidade, "NOME_FANTASIA", kFantasia},
            {"zepra_mat.fornecedor", entidade, "CEP", kCEP},
            {"zepra_mat.fornecedor", entidade, "ENDERECO", kEndereco},
            {"zepra_mat.fornecedor", entidade, "NUMERO", kNumero},
            {"zepra_mat.fornecedor", entidade, "BAIRRO", kBairro},
            {"zepra_mat.fornecedor", entidade, "CIDADE", kCidade},
            {"zepra_mat.fornecedor", entidade, "UF", kUF},
            {"zepra_mat.fornecedor", entidade, "CAIXA_POSTAL", kCaixaPostal},
            {"zepra_mat.fornecedor", entidade, "E_MAIL", kEMail},
            {"zepra_mat.fornecedor", entidade, "FONE", kFone},
            {"zepra_mat.fornecedor", entidade, "FAX", kFAX},
            {"zepra_mat.fornecedor", entidade, "CODIGO_FORNECEDOR", "7001"},

            // Both employments, the dismissed one too; the third party row
            // is not a copy.
            {"zepra_rh.funcionario", "codigo_funcionario = 7001", "NOME", kNome},
            {"zepra_rh.funcionario", "codigo_funcionario = 7001", "DATA_NASCIMENTO", c.nascimentoEsperado},
            {"zepra_rh.funcionario", "codigo_funcionario = 7002", "NOME", kNome},
            {"zepra_rh.funcionario", "codigo_funcionario = 7002", "DATA_NASCIMENTO", c.nascimentoEsperado},
            {"zepra_rh.funcionario", "codigo_funcionario = 7003", "NOME", "NOME DO TERCEIRO"},
            {"zepra_rh.funcionario", "codigo_funcionario = 7003", "DATA_NASCIMENTO", "1970-01-01 00:00:00"},

            {"zepra_fin.representante", entidade, "TIPO_PESSOA", kTipo},
            {"zepra_fin.representante", entidade, "CGC_CPF", kDocumento},
            {"zepra_fin.representante", entidade, "INSCRICAO_ESTADUAL_RG", kIE},
            {"zepra_fin.representante", entidade, "RAZAO_SOCIAL", kNome},
            {"zepra_fin.representante", entidade, "NOME_FANTASIA", kFantasia},
            {"zepra_fin.representante", entidade, "CEP", kCEP},
            {"zepra_fin.representante", entidade, "ENDERECO", kEndereco},
            {"zepra_fin.representante", entidade, "NUMERO", kNumero},
            {"zepra_fin.representante", entidade, "BAIRRO", kBairro},
            {"zepra_fin.representante", entidade, "CIDADE", kCidade},
            {"zepra_fin.representante", entidade, "UF", kUF},
            {"zepra_fin.representante", entidade, "CAIXA_POSTAL", kCaixaPostal},
            {"zepra_fin.representante", entidade, "E_MAIL", kEMail},
            {"zepra_fin.representante", entidade, "FONE", kFone},
            {"zepra_fin.representante", entidade, "FAX", kFAX},
            {"zepra_fin.representante", entidade, "FONE_CELULAR", kCelular},
            {"zepra_fin.representante", entidade, "TIPO_COMISSAO", "3"},

            {"zepra_ven.transportadora", entidade, "RAZAO_SOCIAL", kNome},
            {"zepra_ven.transportadora", entidade, "ENDERECO", kEndereco},
            {"zepra_ven.transportadora", entidade, "NUMERO", kNumero},
            {"zepra_ven.transportadora", entidade, "BAIRRO", kBairro},
            {"zepra_ven.transportadora", entidade, "CIDADE", kCidade},
            {"zepra_ven.transportadora", entidade, "CEP", kCEP},
            {"zepra_ven.transportadora", entidade, "UF", kUF},
            {"zepra_ven.transportadora", entidade, "CGC", kDocumento},
            {"zepra_ven.transportadora", entidade, "INSCRICAO_ESTADUAL", kIE},
            {"zepra_ven.transportadora", entidade, "TELEFONE", kFone},
            {"zepra_ven.transportadora", entidade, "FAX", kFAX},

            {"zepra_ven.entidade", entidade, "DATA_NASCIMENTO", c.nascimentoEsperado},
            {"zepra_ven.entidade", entidade, "CELULAR", kCelular},
        };
        // The cast to text makes one comparison fit all types, with the server's own formatting:
        // the limit inserted as 15000 reads "15000.00", and a date column reads with its time. The
        // coalesce gives a null a visible value, so a cleared date can be told from an empty text.
        for (const Coluna& col : colunas) {
            EXPECT_EQ(Scalar(std::string("select coalesce(") + col.coluna + "::text, 'NULL') from " + col.tabela +
                             " where " + col.linha),
                      col.esperado)
                << col.tabela << "." << col.coluna << " where " << col.linha;
        }
    }
}

// The carrier's row refuses the update, so the entity and the other copies written in the same
// unit have to go back with it.
TEST_F(Entidade2Gravacao, AFailedRoleCopyFailsTheSaveAndUndoesItAll)
{
    Exec("insert into public.transportadora_recusada values (700)");
    TDetalhe f = AbreDetalhe(700);
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("NOME").AsString("FRIGORÍFICO NOVO S/A");
    ScriptedAnswers answers;
    // The error box is modal and opens inside GravaEntidade, so its answer has to be waiting
    // beforehand.
    answers.Answer(ui::mrOk);
    // A server error ends the save by an abort, not by a false result, so code after the call in
    // the form does not run.
    EXPECT_TRUE(Aborta([&] { f->GravaEntidade(); }));
    // One box for the whole failure. Its text is a fixed first line followed by the server's own
    // message.
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text,
              "Erro durante a gravação dos dados.\ntransportadora 700 bloqueada para alteração");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    // Keeping the typed values in edit is what allows the second attempt below without typing them
    // again.
    EXPECT_EQ(f->qryEntidade.State(), db::dsEdit) << "back in edit with what was typed";
    EXPECT_EQ(f->qryEntidade.FieldByName("NOME").AsString(), "FRIGORÍFICO NOVO S/A");
    // PostgreSQL refuses further statements in a transaction after an error until it is rolled
    // back, wholly or to a savepoint. That this query answers at all shows that the form has
    // already done so.
    EXPECT_EQ(NaTransacao("select nome from zepra_ven.entidade where id_entidade = 700"), "FRIGORÍFICO ANTIGO LTDA")
        << "nothing is half-saved, not even inside the transaction";
    EXPECT_EQ(NaTransacao("select razao_social from zepra_fin.cliente where id_entidade = 700"),
              "FRIGORÍFICO ANTIGO LTDA");
    // The undo covers the form's datasets too: a customer dataset still holding the new name would
    // disagree with the table.
    EXPECT_EQ(f->qryCliente.FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORÍFICO ANTIGO LTDA");
    EXPECT_EQ(f->qryCliente.State(), db::dsBrowse);

    // Once the carrier accepts changes again the same save goes through.
    Exec("delete from public.transportadora_recusada");
    // Nothing is typed again in between; the same edit is saved, and this time the copies go
    // through.
    ASSERT_TRUE(f->GravaEntidade());
    f->ConfirmaTransacao();
    EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO NOVO S/A transportadora=FRIGORÍFICO NOVO S/A entidade=FRIGORÍFICO NOVO S/A");
}

TEST_F(Entidade2Gravacao, TheSenderPasswordIsNeverShown)
{
    // The refusal makes the save below fail, so that the text of an error box is among those
    // searched.
    Exec("insert into public.transportadora_recusada values (700)");
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Detalhe&>(d);
        // Looks at the editors and labels of the form by type, so one added later is covered
        // without a change here. The first word of the stored password is enough to notice even a
        // part of it.
        for (QLineEdit* e : f.findChildren<QLineEdit*>())
            EXPECT_EQ(e->text().indexOf("segredo"), -1) << e->objectName().toStdString();
        for (QLabel* l : f.findChildren<QLabel*>()) EXPECT_EQ(l->text().indexOf("segredo"), -1);
        f.qryEntidade.Edit();
        f.qryEntidade.FieldByName("NOME").AsString("NOVO NOME DO FRIGORÍFICO");
        // Queued inside the action, just before the save that opens the error box.
        answers.Answer(ui::mrOk);
        Aborta([&] { f.GravaEntidade(); });
        // Drops the edit that the failed save left open.
        f.qryEntidade.Cancel();
    });
    TDetalhe f = AbreDetalhe(700);
    ui::ShowModal(*f);
    // At least the form and the error box must have been recorded; otherwise the loop below could
    // pass without having looked at the error text.
    ASSERT_GE(answers.Shown().size(), 2u);
    for (const ui::ShownDialog& s : answers.Shown()) EXPECT_EQ(s.text.find("segredo"), std::string::npos) << s.text;
}

TEST_F(Entidade2Gravacao, GravaWithAnEmptyNameIsRefusedBeforeAnythingIsPosted)
{
    // tipo and documento prepare the stored entity, rotulo is the label the form must then show,
    // and digitado is what is typed after the name has been deleted.
    struct Caso {
        const char* label;
        const char* tipo;
        const char* documento;
        const char* rotulo;
        const char* digitado;
    };
    // Two ways to an empty name: nothing at all, and three blanks, which must count as empty. The
    // type also changes the label of the field, although the message speaks of Nome in both cases.
    const Caso casos[] = {
        {"a company's Razão Social cleared", "J", "11.222.333/0001-81", "Razão Social", ""},
        {"a person's Nome of blanks", "F", "529.982.247-25", "Nome", "   "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.label);
        // The type and the document change together, so that a person has a CPF and a company a
        // CNPJ, and the name is the only thing left to refuse.
        Exec(std::string("update zepra_ven.entidade set tipo_entidade = '") + c.tipo + "', cpf_cnpj = '" +
             c.documento + "' where id_entidade = 700");
        TDetalhe f = AbreDetalhe(700);
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            EXPECT_EQ(f->Label2->text().toStdString(), c.rotulo);
            // Real key presses are used instead of setting the field, because the case is about
            // text that is still in the editor when the save starts.
            f->dbeRazaoSocial->setFocus();
            f->dbeRazaoSocial->selectAll();
            QTest::keyClick(f->dbeRazaoSocial, Qt::Key_Delete);
            QTest::keyClicks(f->dbeRazaoSocial, c.digitado);
            // The toolbar's button takes no focus: the name is never left.
            f->B_Grava->click();
            EXPECT_TRUE(d.isVisible()) << "the form stays open";
            // The focus has to be on the name, ready for it to be filled in.
            EXPECT_EQ(QApplication::focusWidget(), f->dbeRazaoSocial);
            EXPECT_EQ(f->qryEntidade.State(), db::dsEdit) << "nothing posted";
            EXPECT_EQ(NaTransacao("select nome from zepra_ven.entidade where id_entidade = 700"),
                      "FRIGORÍFICO ANTIGO LTDA");
            EXPECT_EQ(NaTransacao("select razao_social from zepra_fin.cliente where id_entidade = 700"),
                      "FRIGORÍFICO ANTIGO LTDA");
            // Without the cancel the form would be left with an unsaved edit, and the exit could
            // not simply close it.
            f->qryEntidade.Cancel();
            f->B_Sair->click();
        });
        // Answers the message box that opens inside the action, so it is queued before ShowModal.
        answers.Answer(ui::mrOk);
        ui::ShowModal(*f);
        // The first entry is the form itself and the second is the message, hence the index 1
        // below.
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, "O campo Nome deve ser preenchido! ");
        EXPECT_EQ(answers.Shown()[1].icon, ui::mtInformation);
        if (Banco().InTransaction()) Banco().Rollback();
        EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO ANTIGO LTDA transportadora=FRIGORÍFICO ANTIGO LTDA "
                           "entidade=FRIGORÍFICO ANTIGO LTDA");
    }
}

TEST_F(Entidade2Gravacao, PostcodeIsCheckedBeforeSaving)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* cep;
        bool grava;
    };
    // The third case has a city that can be found by its id but not by its code; the check joins
    // by code, so the postcode counts as missing. The last one has an unknown postcode too, and is
    // saved because type E skips the check.
    const Caso casos[] = {
        {"postcode in the local table", "J", "15015-000", true},
        {"postcode missing from the table", "J", "15999-000", false},
        {"city joined by its id but not by its code", "J", "37000-000", false},
        {"abroad is saved without any postcode check", "E", "99999-999", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDetalhe f = AbreDetalhe(0);
        // Fills a new entity with acceptable values first; the type and the postcode of the case
        // then replace two of them, so nothing else can cause a refusal.
        PreencheValida(*f);
        f->qryEntidade.FieldByName("TIPO_ENTIDADE").AsString(c.tipo);
        f->qryEntidade.FieldByName("CEP").AsString(c.cep);
        ScriptedAnswers answers;
        // A refused postcode comes back as false, without the abort that a server error causes.
        EXPECT_EQ(f->GravaEntidade(), c.grava);
        if (c.grava) {
            EXPECT_TRUE(answers.Shown().empty());
            // Counted inside the transaction, as nothing is committed here. The id is taken from
            // the dataset because the row is new.
            EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade where id_entidade = " +
                                  f->qryEntidade.FieldByName("ID_ENTIDADE").AsString()),
                      "1");
        } else {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, "CEP não encontrado!");
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
            // The check comes before the row is posted, so the dataset is still inserting.
            EXPECT_EQ(f->qryEntidade.State(), db::dsInsert) << "nothing applied";
        }
        // Removes the saved entity, or ends the refused attempt, before the next case opens its
        // own form.
        Banco().Rollback();
    }
}

TEST_F(Entidade2Gravacao, TheDatabasesDocumentErrorIsShownAsTheDocumentMessage)
{
    // A foreign installation checks no document itself: the database does.
    Exec("update zepra.config_zepra set codigo_pais_empresa = 249");
    // Opened after the country has been changed, so the form works with the foreign setting from
    // the start.
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    // The rest of the entity is acceptable, so the empty document is the one thing the server can
    // refuse.
    f->qryEntidade.FieldByName("CPF_CNPJ").Clear();
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->GravaEntidade(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    // The server's error is replaced by a readable sentence and shown as a warning, without the
    // fixed first line that other errors get.
    EXPECT_EQ(answers.Shown()[0].text, "O campo CPF/CNPJ não pode ser nulo.");
    EXPECT_EQ(answers.Shown()[0].caption, "Mensagem");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    // The row began as an insert but returns in edit, in contrast to the postcode refusal, which
    // leaves it in insert.
    EXPECT_EQ(f->qryEntidade.State(), db::dsEdit);
}

// The document message answers the constraint itself: another error that
// merely names it in its text is shown as the server wrote it.
TEST_F(Entidade2Gravacao, AMessageNamingTheDocumentConstraintIsNotTheConstraint)
{
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    // This name sets off the suite's second trigger, whose text contains the constraint's name. A
    // form that searched the message for that name would wrongly show the CPF/CNPJ sentence.
    f->qryEntidade.FieldByName("NOME").AsString("RECUSADO");
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->GravaEntidade(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    // The general wording and the error icon show that the document branch was not taken.
    EXPECT_EQ(answers.Shown()[0].text, "Erro durante a gravação dos dados.\nZEPRA_VEN.VEN0580_0009 citada por um gatilho");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
}

TEST_F(Entidade2Gravacao, TheRanchersDocumentFollowsOnlyFromTheOldOne)
{
    Entidade(710, "JOSÉ PECUARISTA", "F", "529.982.247-25");
    Entidade(711, "JOÃO PECUARISTA", "F", "111.444.777-35");
    Tipo(710, kPecuarista);
    Tipo(711, kPecuarista);
    // Rancher 1 holds the same document as its entity and rancher 2 a different one, which is the
    // single difference that matters between the two.
    Exec("insert into zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj) values"
         " (1, 710, '529.982.247-25'), (2, 711, 'OUTRO DOCUMENTO')");
    // Both entities get the same new document, so the different results below come from the
    // ranchers' old values.
    for (int id : {710, 711}) {
        SCOPED_TRACE(id);
        TDetalhe f = AbreDetalhe(id);
        f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("CPF_CNPJ").AsString("714.602.380-01");
        ASSERT_TRUE(f->GravaEntidade());
        f->ConfirmaTransacao();
    }
    // The old document of entity 710 equals the rancher's, so the rancher follows to the new one.
    // For 711 the old value 111.444.777-35 does not match the text in the rancher's row, which
    // therefore stays as it was.
    EXPECT_EQ(Scalar("select cpf_cnpj from zepra_pec.pecuarista where id_pecuarista = 1"), "714.602.380-01");
    EXPECT_EQ(Scalar("select cpf_cnpj from zepra_pec.pecuarista where id_pecuarista = 2"), "OUTRO DOCUMENTO");
}

} // namespace
