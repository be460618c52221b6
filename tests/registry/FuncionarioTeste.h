#pragma once
// What the employee form's tests share: two companies, an individual
// entity 700 (and 701, another person), the edit form on the entity with
// the employee form created as "&Detalhe" creates it, the company of the
// session, and logins of the private server made once and kept (they are
// the server's, not the database's).
#include "tests/registry/EntidadeTeste.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <libpq-fe.h>

#include <gtest/gtest.h>

#include "registry/U_Entidade2_Funcionario.h"

namespace teste {

// Runs administrator SQL on the server (logins are cluster-wide).
inline void Administrador(const std::string& sql)
{
    PGconn* c = PQconnectdb("host=" QUARION_SOURCE_DIR "/var/pg/run dbname=postgres user=postgres");
    ASSERT_EQ(PQstatus(c), CONNECTION_OK) << PQerrorMessage(c);
    PGresult* r = PQexec(c, sql.c_str());
    EXPECT_EQ(PQresultStatus(r), PGRES_COMMAND_OK) << PQresultErrorMessage(r);
    PQclear(r);
    PQfinish(c);
}

// Logins for the profile's tests, whatever ran before: a system user, an
// administrator, and a login that is no system user. The module's login
// may act as each (SET ROLE).
inline void CriaLogins()
{
    Administrador(R"SQL(
        SET client_min_messages = warning;
        DO $$BEGIN
          BEGIN CREATE ROLE quarion_rh_usuario LOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END;
          BEGIN CREATE ROLE quarion_rh_admin LOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END;
          BEGIN CREATE ROLE quarion_rh_externo LOGIN; EXCEPTION WHEN duplicate_object THEN NULL; END;
        END$$;
        GRANT zepra_user TO quarion_rh_usuario, quarion_rh_admin;
        GRANT zepra_admin TO quarion_rh_admin;
        GRANT quarion_rh_usuario, quarion_rh_admin, quarion_rh_externo TO zepra;
    )SQL");
}

// The module's session as another database user (nullptr: its own).
inline void ComoUsuario(const char* role)
{
    db::TQuery q("Data_Base");
    q.SQL.Add(role ? std::string("SET ROLE ") + role : std::string("RESET ROLE"));
    q.ExecSQL();
}

inline void EmpresaSessao(int empresa)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT pkg_zepra.set_empresa(" + std::to_string(empresa) + ")");
    q.Open();
}

inline void DadosFuncionario()
{
    DadosBase();
    Exec(R"SQL(
        delete from zepra_rh.funcionario_empresa;
        delete from zepra_rh.funcionario_subordinado;
        delete from zepra_rh.dependente;
        delete from zepra_fis.conta_contabil;
        delete from zepra_fis.filial;
        delete from zepra_fis.seguradora;
        delete from zepra_ven.parametros;
        delete from zepra_fis.empresa;
        insert into zepra_fis.empresa (codigo_empresa, razao_social, ramo_atividade)
        values (1, 'FRIGORÍFICO MATRIZ LTDA', 'OUTR'), (2, 'FILIAL NORTE LTDA', 'OUTR');
        update zepra.config_zepra set codigo_re_funcionario = null, codigo_funcao_motorista = null;
    )SQL");
    Entidade(700, "JOSÉ DA SILVA ARAÚJO", "F", "529.982.247-25", ", data_nascimento", ", '1980-02-03'");
    Entidade(701, "ANTÔNIO PEREIRA", "F", "111.444.777-35");
    EmpresaSessao(1);
}

// An employee row as the registry stores it.
inline void Empregado(int codigo, int entidade, int empresa, int re, const std::string& colunas = "",
                      const std::string& valores = "", const std::string& tipo = "PR")
{
    Exec("insert into zepra_rh.funcionario (codigo_funcionario, id_entidade, codigo_empresa, tipo, nome, codigo_re,"
         " situacao" + colunas + ") values (" + std::to_string(codigo) + ", " + std::to_string(entidade) + ", " +
         std::to_string(empresa) + ", '" + tipo + "', 'EMPREGADO " + std::to_string(codigo) + "', " +
         std::to_string(re) + ", 'A'" + valores + ")");
}

struct TFuncionario {
    TDetalhe detalhe;
    std::unique_ptr<TF_Entidade2_Funcionario> form;
    TF_Entidade2_Funcionario* operator->() const { return form.get(); }
    TF_Entidade2_Funcionario& operator*() const { return *form; }
};

// The edit form on the entity and the employee form created as "&Detalhe"
// creates it (not shown).
inline TFuncionario AbreFuncionario(int id = 700)
{
    TFuncionario f{AbreDetalhe(id), nullptr};
    f.form.reset(ui::CreateForm<TF_Entidade2_Funcionario>(quarion::Application()));
    return f;
}

// A column of the row of code codigo, from another connection.
inline std::string Coluna(int codigo, const std::string& expressao)
{
    return Scalar("select " + expressao + " from zepra_rh.funcionario where codigo_funcionario = " +
                  std::to_string(codigo));
}

// A file of the folder with the bytes.
inline QString GravaArquivo(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes)
{
    QFile f(pasta.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return f.fileName();
}

// The texts of the message boxes shown from index de on.
inline std::vector<std::string> Mensagens(const ui::testing::ScriptedAnswers& a, std::size_t de)
{
    std::vector<std::string> t;
    for (std::size_t i = de; i < a.Shown().size(); ++i)
        if (a.Shown()[i].kind == ui::ShownDialog::Message) t.push_back(a.Shown()[i].text);
    return t;
}

// A small picture in the format ("JPEG", "BMP").
inline QByteArray Figura(const char* formato)
{
    QImage imagem(8, 6, QImage::Format_RGB32);
    imagem.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    imagem.save(&b, formato);
    return bytes;
}

} // namespace teste
