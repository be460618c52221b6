// Saving the entity on the real server: the entity row and the copy of its
// name, document and address into each role row, in one unit inside the
// form's transaction; a failed copy leaves nothing half-saved; the postcode
// check; the database's document error; the sender password kept unseen.
#include "tests/registry/EntidadeTeste.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

class Entidade2Gravacao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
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
        )SQL");
    }
    void SetUp() override
    {
        DadosBase();
        Exec("delete from public.transportadora_recusada");
        // A customer and carrier that is also cooperative member, third
        // party and employed twice.
        Entidade(700, "FRIGORÍFICO ANTIGO LTDA", "J", "11.222.333/0001-81", ", senha_email_remetente",
                 ", 'segredo-do-remetente'");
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
        if (Banco().InTransaction()) Banco().Rollback();
    }

    static std::string Nomes()
    {
        return "cliente=" + Scalar("select razao_social from zepra_fin.cliente where id_entidade = 700") +
               " transportadora=" +
               Scalar("select razao_social from zepra_ven.transportadora where id_entidade = 700") +
               " entidade=" + Scalar("select nome from zepra_ven.entidade where id_entidade = 700");
    }
};

TEST_F(Entidade2Gravacao, RenamingCopiesIntoEveryRoleRowInOneTransaction)
{
    TDetalhe f = AbreDetalhe(700);
    ASSERT_TRUE(Banco().InTransaction()) << "loading the entity opens the transaction";
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("NOME").AsString("FRIGORÍFICO NOVO S/A");
    f->qryEntidade.FieldByName("CEP").AsString("15015-000");
    ScriptedAnswers answers;
    ASSERT_TRUE(f->GravaEntidade());
    EXPECT_TRUE(answers.Shown().empty());
    EXPECT_EQ(f->qryEntidade.State(), db::dsBrowse);

    // Inside the form's transaction both role rows carry the new name...
    EXPECT_EQ(NaTransacao("select razao_social from zepra_fin.cliente where id_entidade = 700"), "FRIGORÍFICO NOVO S/A");
    EXPECT_EQ(NaTransacao("select razao_social from zepra_ven.transportadora where id_entidade = 700"),
              "FRIGORÍFICO NOVO S/A");
    EXPECT_EQ(NaTransacao("select codigo_cidade from zepra_fin.cliente where id_entidade = 700"), "3549805");
    EXPECT_EQ(NaTransacao("select limite_credito from zepra_fin.cliente where id_entidade = 700"), "15000")
        << "the customer's own columns keep their values";
    EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario where id_entidade = 700 and tipo = 'PR'"
                          " and nome = 'FRIGORÍFICO NOVO S/A'"),
              "2")
        << "every employment of the entity";
    EXPECT_EQ(NaTransacao("select nome from zepra_rh.funcionario where codigo_funcionario = 7003"), "NOME DO TERCEIRO")
        << "third parties are not copied";
    EXPECT_EQ(NaTransacao("select matricula from zepra_coop.cooperado where id_cooperado = 7001"), "M-1");
    // ... while nobody else sees any of it before the commit point.
    EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO ANTIGO LTDA transportadora=FRIGORÍFICO ANTIGO LTDA "
                       "entidade=FRIGORÍFICO ANTIGO LTDA");
    f->ConfirmaTransacao();
    EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO NOVO S/A transportadora=FRIGORÍFICO NOVO S/A entidade=FRIGORÍFICO NOVO S/A");
    EXPECT_EQ(Scalar("select senha_email_remetente from zepra_ven.entidade where id_entidade = 700"),
              "segredo-do-remetente")
        << "the sender password keeps the value it was read with";
}

TEST_F(Entidade2Gravacao, AFailedRoleCopyFailsTheSaveAndUndoesItAll)
{
    Exec("insert into public.transportadora_recusada values (700)");
    TDetalhe f = AbreDetalhe(700);
    f->qryEntidade.Edit();
    f->qryEntidade.FieldByName("NOME").AsString("FRIGORÍFICO NOVO S/A");
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->GravaEntidade(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text,
              "Erro durante a gravação dos dados.\ntransportadora 700 bloqueada para alteração");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    EXPECT_EQ(f->qryEntidade.State(), db::dsEdit) << "back in edit with what was typed";
    EXPECT_EQ(f->qryEntidade.FieldByName("NOME").AsString(), "FRIGORÍFICO NOVO S/A");
    EXPECT_EQ(NaTransacao("select nome from zepra_ven.entidade where id_entidade = 700"), "FRIGORÍFICO ANTIGO LTDA")
        << "nothing is half-saved, not even inside the transaction";
    EXPECT_EQ(NaTransacao("select razao_social from zepra_fin.cliente where id_entidade = 700"),
              "FRIGORÍFICO ANTIGO LTDA");
    EXPECT_EQ(f->qryCliente.FieldByName("RAZAO_SOCIAL").AsString(), "FRIGORÍFICO ANTIGO LTDA");
    EXPECT_EQ(f->qryCliente.State(), db::dsBrowse);

    // Once the carrier accepts changes again the same save goes through.
    Exec("delete from public.transportadora_recusada");
    ASSERT_TRUE(f->GravaEntidade());
    f->ConfirmaTransacao();
    EXPECT_EQ(Nomes(), "cliente=FRIGORÍFICO NOVO S/A transportadora=FRIGORÍFICO NOVO S/A entidade=FRIGORÍFICO NOVO S/A");
}

TEST_F(Entidade2Gravacao, TheSenderPasswordIsNeverShown)
{
    Exec("insert into public.transportadora_recusada values (700)");
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& f = static_cast<TF_Entidade2_Detalhe&>(d);
        for (QLineEdit* e : f.findChildren<QLineEdit*>())
            EXPECT_EQ(e->text().indexOf("segredo"), -1) << e->objectName().toStdString();
        for (QLabel* l : f.findChildren<QLabel*>()) EXPECT_EQ(l->text().indexOf("segredo"), -1);
        f.qryEntidade.Edit();
        f.qryEntidade.FieldByName("NOME").AsString("NOVO NOME DO FRIGORÍFICO");
        answers.Answer(ui::mrOk);
        Aborta([&] { f.GravaEntidade(); });
        f.qryEntidade.Cancel();
    });
    TDetalhe f = AbreDetalhe(700);
    ui::ShowModal(*f);
    ASSERT_GE(answers.Shown().size(), 2u);
    for (const ui::ShownDialog& s : answers.Shown()) EXPECT_EQ(s.text.find("segredo"), std::string::npos) << s.text;
}

TEST_F(Entidade2Gravacao, PostcodeIsCheckedBeforeSaving)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        const char* cep;
        bool grava;
    };
    const Caso casos[] = {
        {"postcode in the local table", "J", "15015-000", true},
        {"postcode missing from the table", "J", "15999-000", false},
        {"city joined by its id but not by its code", "J", "37000-000", false},
        {"abroad is saved without any postcode check", "E", "99999-999", true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TDetalhe f = AbreDetalhe(0);
        PreencheValida(*f);
        f->qryEntidade.FieldByName("TIPO_ENTIDADE").AsString(c.tipo);
        f->qryEntidade.FieldByName("CEP").AsString(c.cep);
        ScriptedAnswers answers;
        EXPECT_EQ(f->GravaEntidade(), c.grava);
        if (c.grava) {
            EXPECT_TRUE(answers.Shown().empty());
            EXPECT_EQ(NaTransacao("select count(*) from zepra_ven.entidade where id_entidade = " +
                                  f->qryEntidade.FieldByName("ID_ENTIDADE").AsString()),
                      "1");
        } else {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, "CEP não encontrado!");
            EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
            EXPECT_EQ(f->qryEntidade.State(), db::dsInsert) << "nothing applied";
        }
        Banco().Rollback();
    }
}

TEST_F(Entidade2Gravacao, TheDatabasesDocumentErrorIsShownAsTheDocumentMessage)
{
    // A foreign installation checks no document itself: the database does.
    Exec("update zepra.config_zepra set codigo_pais_empresa = 249");
    TDetalhe f = AbreDetalhe(0);
    PreencheValida(*f);
    f->qryEntidade.FieldByName("CPF_CNPJ").Clear();
    ScriptedAnswers answers;
    answers.Answer(ui::mrOk);
    EXPECT_TRUE(Aborta([&] { f->GravaEntidade(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "O campo CPF/CNPJ não pode ser nulo.");
    EXPECT_EQ(answers.Shown()[0].caption, "Mensagem");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtWarning);
    EXPECT_EQ(f->qryEntidade.State(), db::dsEdit);
}

TEST_F(Entidade2Gravacao, TheRanchersDocumentFollowsOnlyFromTheOldOne)
{
    Entidade(710, "JOSÉ PECUARISTA", "F", "529.982.247-25");
    Entidade(711, "JOÃO PECUARISTA", "F", "111.444.777-35");
    Tipo(710, kPecuarista);
    Tipo(711, kPecuarista);
    Exec("insert into zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj) values"
         " (1, 710, '529.982.247-25'), (2, 711, 'OUTRO DOCUMENTO')");
    for (int id : {710, 711}) {
        SCOPED_TRACE(id);
        TDetalhe f = AbreDetalhe(id);
        f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("CPF_CNPJ").AsString("714.602.380-01");
        ASSERT_TRUE(f->GravaEntidade());
        f->ConfirmaTransacao();
    }
    EXPECT_EQ(Scalar("select cpf_cnpj from zepra_pec.pecuarista where id_pecuarista = 1"), "714.602.380-01");
    EXPECT_EQ(Scalar("select cpf_cnpj from zepra_pec.pecuarista where id_pecuarista = 2"), "OUTRO DOCUMENTO");
}

} // namespace
