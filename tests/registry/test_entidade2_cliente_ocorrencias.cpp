// The customer form's occurrences and blocks on the real server: the
// occurrence dialog, the protected state-registry rows, files attached and
// opened again byte for byte, and the block history.
#include "tests/registry/ClienteTeste.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include "platform/ui/Shell.h"
#include "registry/U_Entidade2_Cliente_Detalhe_Historico_Ocorrencia.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;
using TOcorrencia = TF_Entidade2_Cliente_Detalhe_Historico_Ocorrencia;

// Starts each test with no occurrences, no blocks and two known reasons, 11 and 12. The tests read
// the database in two ways: NaTransacao sees what the form wrote inside its still open
// transaction, while Scalar looks from another connection and sees committed rows. Comparing the
// two shows whether an action committed.
class Entidade2ClienteOcorrencias : public Entidade2Cliente {
protected:
    void SetUp() override
    {
        // The base fixture prepares the customer data first. Occurrences are deleted before the
        // reasons, so no row is left pointing at a reason that is gone.
        Entidade2Cliente::SetUp();
        Exec("delete from zepra_fin.ocorrencia_cliente; delete from zepra_fin.historico_bloqueio_cliente;"
             " delete from zepra_fin.motivo_ocorrencia_scpc_bv;"
             " insert into zepra_fin.motivo_ocorrencia_scpc_bv values (11, 'CHEQUE DEVOLVIDO'), (12, 'PROTESTO')");
    }

    static std::string Ocorrencia(const std::string& colunas, int id)
    {
        return Scalar("select coalesce(max(" + colunas + "), '<none>') from zepra_fin.ocorrencia_cliente"
                      " where sequencial_ocorrencia_cliente = " + std::to_string(id));
    }

    // Holds the files to attach; QTemporaryDir deletes the folder and its contents when the
    // fixture is destroyed.
    QTemporaryDir pasta;
};

std::string Bytes(const QString& caminho)
{
    // A file that cannot be opened gives a marker text, so a comparison fails with a visible cause
    // instead of looking like an empty file. The string is built with an explicit length because
    // the contents may hold zero bytes.
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) return "<unreadable>";
    const QByteArray b = f.readAll();
    return std::string(b.constData(), std::size_t(b.size()));
}

QString Grava(const QTemporaryDir& pasta, const char* nome, const std::string& bytes)
{
    // The length comes from the string, so embedded zero bytes are written as well. The file is
    // closed when the function returns, which flushes it before the caller hands the path to the
    // dialog.
    const QString caminho = pasta.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(bytes.data(), qint64(bytes.size()));
    return caminho;
}

// No existing customer is created here: customer 600 is still an unsaved insert when the
// occurrence button is clicked. The form therefore has to store the customer before the dialog
// opens, and the dialog's checks look for exactly that.
TEST_F(Entidade2ClienteOcorrencias, ANewOccurrenceStoresTheCustomerFirstAndTakesItsDefaults)
{
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    Valor(*f.cliente, "CODIGO_SITUACAO", 1);
    // Today's date is asked of the server, so a test machine with another clock or time zone does
    // not fail the comparison of DATA.
    const std::string hoje = Scalar("select to_char(localtimestamp, 'YYYY-MM-DD')");
    // The id comes from a sequence and is known only once the dialog is open, so the action stores
    // it here for the queries that run after the click.
    int id = 0;
    ScriptedAnswers answers;
    // The action is registered before the click on SpeedButton14, because that click returns only
    // after the dialog has closed. What must be checked while the dialog is open has to happen
    // inside it. An ASSERT in here leaves the action, not the whole test.
    answers.Act([&](QDialog& d) {
        auto& o = static_cast<TOcorrencia&>(d);
        db::TQuery& q = f->Q_Ocorrencia;
        EXPECT_EQ(d.windowTitle().toStdString(), "Detalhes Ocorrência");
        ASSERT_EQ(q.State(), db::dsInsert);
        id = int(q.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsInteger());
        EXPECT_GE(id, 1000) << "from the sequence";
        EXPECT_EQ(q.FieldByName("CODIGO_CLIENTE").AsInteger(), 600);
        EXPECT_EQ(rtl::FormatDateTime("yyyy-mm-dd", q.FieldByName("DATA").AsDateTime()), hoje) << "the server's time";
        EXPECT_EQ(q.FieldByName("TIPO_CONSULTA").AsString(), "O");
        EXPECT_EQ(q.FieldByName("BV_MOTIVO_OCORRENCIA").AsInteger(), 0);
        EXPECT_EQ(o.rgTipoOcorrencia->ItemIndex(), 5) << "\"Outras\"";
        EXPECT_FALSE(o.LkC_MotivoOcorrencia->isEnabled()) << "no reason but for SCPC Boa Vista";
        EXPECT_TRUE(o.btnArquivo->isEnabled());
        // Read inside the form's transaction, before B_Grava is clicked: the customer row is
        // already there although the occurrence is still being edited.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1")
            << "the customer was stored before the occurrence";
        q.FieldByName("HISTORICO").AsString("CLIENTE COM RESTRIÇÃO NA PRAÇA");
        o.B_Grava->click();
    });
    f->SpeedButton14->click();
    // Scalar finds the row, so saving the dialog committed both the customer and the occurrence.
    // HISTORICO is the one field the test typed; the other values come from defaults.
    EXPECT_EQ(Ocorrencia("tipo_consulta || '|' || tipo_ocorrencia || '|' || bv_motivo_ocorrencia || '|' || historico ||"
                         " '|' || usuario", id),
              "O|0|0|CLIENTE COM RESTRIÇÃO NA PRAÇA|ZEPRA")
        << "committed, seen from another connection; the database stamps its user";
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.cliente where id_entidade = 600"), "1");
    ASSERT_EQ(f->Q_Ocorrencia.RecordCount(), 1);
    EXPECT_EQ(f->Q_Ocorrencia.FieldByName("DESC_TIPO_CONSULTA").AsString(), "Outras");
}

// Walks one occurrence through three steps: kind B without a reason is refused, kind B with reason
// 12 is stored, and a later change to kind E clears the reason again.
TEST_F(Entidade2ClienteOcorrencias, TheReasonOfTheCreditBureau)
{
    ClienteExistente();
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    int id = 0;
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        auto& o = static_cast<TOcorrencia&>(d);
        QApplication::setActiveWindow(&d);
        db::TQuery& q = f->Q_Ocorrencia;
        id = int(q.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsInteger());
        q.FieldByName("HISTORICO").AsString("CONSULTA BOA VISTA");
        // The radio buttons are clicked by position: the fifth one writes "B" to TIPO_CONSULTA,
        // and the first one, used further down, writes "E".
        o.rgTipoOcorrencia->findChildren<QRadioButton*>()[4]->click();
        EXPECT_EQ(q.FieldByName("TIPO_CONSULTA").AsString(), "B");
        EXPECT_TRUE(o.LkC_MotivoOcorrencia->isEnabled());
        // The answer is queued before the click, since the warning is shown and must be closed
        // while the click is still running.
        answers.Answer(ui::mrOk);
        o.B_Grava->click();
        ASSERT_FALSE(answers.Shown().empty());
        EXPECT_EQ(answers.Shown().back().text, "Atenção! Quando o Tipo Ocorrência for \"SCPC Boa Vista\" o Motivo "
                                               "Ocorrência deve ser informado.");
        EXPECT_EQ(answers.Shown().back().icon, ui::mtWarning);
        EXPECT_TRUE(d.isVisible()) << "refused: the dialog stays";
        EXPECT_EQ(q.State(), db::dsInsert) << "the row stays in edit";
        // Setting the index from code does not make Qt emit activated, which it reserves for a
        // choice by the user. The signal is emitted by hand and UpdateRecord then pushes the
        // choice into the field, so "PROTESTO" arrives as 12.
        const int protesto = o.LkC_MotivoOcorrencia->findText("PROTESTO");
        o.LkC_MotivoOcorrencia->setCurrentIndex(protesto);
        emit o.LkC_MotivoOcorrencia->activated(protesto);
        o.LkC_MotivoOcorrencia->UpdateRecord();
        EXPECT_EQ(q.FieldByName("BV_MOTIVO_OCORRENCIA").AsInteger(), 12);
        o.B_Grava->click();
    });
    f->SpeedButton14->click();
    EXPECT_EQ(Ocorrencia("tipo_consulta || '|' || bv_motivo_ocorrencia", id), "B|12");
    ASSERT_TRUE(f->Q_Ocorrencia.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(id)}));
    EXPECT_EQ(f->Q_Ocorrencia.FieldByName("DESCRICAO_MOTIVO_OCORRENCIA").AsString(), "PROTESTO");

    // The first dialog's script and messages are dropped, so the edit dialog opened by
    // SpeedButton15 meets a fresh action.
    answers.Clear();
    answers.Act([&](QDialog& d) {
        auto& o = static_cast<TOcorrencia&>(d);
        EXPECT_TRUE(o.LkC_MotivoOcorrencia->isEnabled()) << "kind B: the reason list is open";
        o.rgTipoOcorrencia->findChildren<QRadioButton*>()[0]->click();
        EXPECT_FALSE(o.LkC_MotivoOcorrencia->isEnabled());
        o.B_Grava->click();
        EXPECT_EQ(f->Q_Ocorrencia.FieldByName("DESCRICAO_MOTIVO_OCORRENCIA").AsString(), "");
    });
    f->SpeedButton15->click();
    // The row held "B|12" before this edit. Moving to kind E stores 0 as the reason, so a reason
    // never outlives the kind it belongs to in this path.
    EXPECT_EQ(Ocorrencia("tipo_consulta || '|' || bv_motivo_ocorrencia", id), "E|0")
        << "another kind after a reason stores none";
}

// Uses one row of kind Z and one of kind O to show that protection follows the kind: Z can be
// viewed but neither changed nor deleted, O can be both.
TEST_F(Entidade2ClienteOcorrencias, StateRegistryOccurrencesAreProtected)
{
    ClienteExistente();
    Exec("insert into zepra_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta,"
         " tipo_ocorrencia, historico, usuario) values"
         " (5001, 600, '2026-03-01 10:00', 'Z', 0, 'Consulta Automática Sefaz', 'ZEPRA'),"
         " (5002, 600, '2026-02-01 10:00', 'O', 0, 'LIGOU', 'ZEPRA')");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    db::TQuery& q = f->Q_Ocorrencia;
    ASSERT_EQ(q.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsInteger(), 5001) << "newest first";
    struct Caso {
        int id;
        bool protegido;
    };
    // The same dialog is opened on each row and left through B_Sair without a change, so both rows
    // are still intact for the deletions that follow.
    for (const Caso& c : {Caso{5001, true}, Caso{5002, false}}) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(q.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(c.id)}));
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& o = static_cast<TOcorrencia&>(d);
            EXPECT_EQ(o.dedtData->isReadOnly(), c.protegido);
            EXPECT_EQ(o.memHistorico->isReadOnly(), c.protegido);
            EXPECT_EQ(o.rgTipoOcorrencia->isEnabled(), !c.protegido);
            o.B_Sair->click();
        });
        f->SpeedButton15->click();
    }
    ASSERT_TRUE(q.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(5001)}));
    ScriptedAnswers answers;
    // One answer is enough here: the refusal is a plain message and no confirmation comes before
    // it. The count of one shown dialog below depends on that.
    answers.Answer(ui::mrOk);
    f->SpeedButton16->click();
    ASSERT_EQ(answers.Shown().size(), 1u) << "no question";
    EXPECT_EQ(answers.Shown()[0].text,
              "Operação não Permitida! Não é possivel excluir uma ocorrência do Tipo Ocorrência Sefaz.");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtError);
    EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.ocorrencia_cliente"), "2");

    ASSERT_TRUE(q.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(5002)}));
    answers.Clear();
    answers.Answer(ui::mrYes);
    f->SpeedButton16->click();
    EXPECT_EQ(answers.Shown()[0].text, "Deseja excluir registro?");
    // After the confirmed deletion the form's transaction holds 5001 alone, while the other
    // connection still counts two rows. The deletion waits for a commit made elsewhere, so the
    // rollback at the end brings 5002 back.
    EXPECT_EQ(NaTransacao("select string_agg(sequencial_ocorrencia_cliente::text, ',') from zepra_fin.ocorrencia_cliente"),
              "5001")
        << "written at once, inside the open transaction";
    EXPECT_EQ(Scalar("select count(*) from zepra_fin.ocorrencia_cliente"), "2") << "no commit of its own";
    Banco().Rollback();
}

// Runs the whole round trip for a binary and a text file: attach it in the dialog, compare the
// stored bytes, open it from the customer form and compare the bytes on disk.
TEST_F(Entidade2ClienteOcorrencias, AttachedFilesComeBackByteForByte)
{
    ASSERT_TRUE(pasta.isValid());
    ClienteExistente();
    std::string pdf = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj <</Length 4>> stream\n";
    // The length 4 is passed because the piece begins with a zero byte; without it the constructor
    // would stop at once and add nothing. The zero and the non-text bytes show up any handling of
    // the file as text.
    pdf += std::string("\x00\xFF\x80\x01", 4);
    pdf += "\nendstream endobj\n%%EOF\n";
    const std::string texto = "Relatório da praça: cliente em dia.\n";
    // Both files must fill the byte column; ARQUIVO additionally holds the text of the .txt file
    // and stays null for the PDF.
    struct Caso {
        const char* nome;
        std::string bytes;
        const char* texto; // what ARQUIVO holds
    };
    const Caso casos[] = {
        {"consulta.pdf", pdf, "<null>"},
        {"nota.txt", texto, "Relatório da praça: cliente em dia.\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString caminho = Grava(pasta, c.nome, c.bytes);
        TFormularios f = Abre();
        f->FormShow(f.cliente.get());
        int id = 0;
        ScriptedAnswers answers;
        answers.Act([&](QDialog& d) {
            auto& o = static_cast<TOcorrencia&>(d);
            db::TQuery& q = f->Q_Ocorrencia;
            id = int(q.FieldByName("SEQUENCIAL_OCORRENCIA_CLIENTE").AsInteger());
            q.FieldByName("HISTORICO").AsString("COM ANEXO");
            // This second action is registered from inside the first one, just before btnArquivo
            // opens the file dialog, and it picks the prepared file there.
            answers.Act([&](QDialog& abrir) {
                EXPECT_EQ(abrir.objectName().toStdString(), "OpenDialog");
                EscolheArquivo(abrir, caminho);
            });
            EXPECT_TRUE(o.btnArquivo->isEnabled());
            o.btnArquivo->click();
            EXPECT_EQ(q.FieldByName("NOME_ARQUIVO").AsString(), c.nome) << "the name without its folder";
            // B_Grava has not been clicked yet, so this row was written by attaching the file.
            EXPECT_EQ(NaTransacao("select count(*) from zepra_fin.ocorrencia_cliente"), "1")
                << "the occurrence was written before its file";
            o.B_Grava->click();
        });
        f->SpeedButton14->click();
        EXPECT_EQ(Ocorrencia("nome_arquivo || '|' || coalesce(arquivo, '<null>')", id), std::string(c.nome) + "|" + c.texto);
        // The bytes are compared as hexadecimal text, so zero bytes and bytes that are not valid
        // text survive the trip through the query result. fromRawData only borrows the buffer,
        // which stays alive in the case.
        EXPECT_EQ(Scalar("select encode(arquivo_ocorrencia, 'hex') from zepra_fin.ocorrencia_cliente"
                         " where sequencial_ocorrencia_cliente = " + std::to_string(id)),
                  QByteArray::fromRawData(c.bytes.data(), qsizetype(c.bytes.size())).toHex().toStdString());

        // Records the URLs the form asks the shell to open, which gives the test the path of the
        // written copy. It is created anew for each file, so exactly one entry is expected.
        ui::testing::ShellRecorder shell;
        ASSERT_TRUE(f->Q_Ocorrencia.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(id)}));
        f->btnArquivo->click();
        ASSERT_EQ(shell.Abertos().size(), 1u);
        const QString aberto = shell.Abertos()[0].toLocalFile();
        EXPECT_EQ(QFileInfo(aberto).fileName().toStdString(), c.nome);
        EXPECT_EQ(Bytes(aberto), c.bytes) << "exactly the bytes attached";
        // The mask keeps just the bits that must be off, and the result has to be empty. Group
        // reading is not checked on the file itself but on its folder below.
        EXPECT_EQ(QFileInfo(aberto).permissions() & (QFileDevice::ExeOwner | QFileDevice::ExeGroup |
                                                     QFileDevice::ExeOther | QFileDevice::ReadOther),
                  QFileDevice::Permissions()) << "nobody may run it, others may not read it";
        EXPECT_EQ(QFileInfo(QFileInfo(aberto).path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
                  QFileDevice::Permissions()) << "a folder of its own";
        // The folder made for opening lies outside the fixture's own folder, so the test has to
        // delete it itself.
        QDir(QFileInfo(aberto).path()).removeRecursively();

        answers.Clear();
        answers.Act([&](QDialog& d) {
            EXPECT_FALSE(static_cast<TOcorrencia&>(d).btnArquivo->isEnabled()) << "one file per occurrence";
            static_cast<TOcorrencia&>(d).B_Sair->click();
        });
        f->SpeedButton15->click();
        // Clears the table for the next file, whose check inside the dialog expects a count of
        // exactly one occurrence.
        Exec("delete from zepra_fin.ocorrencia_cliente");
    }
}

TEST_F(Entidade2ClienteOcorrencias, OpeningAnAttachmentWritesOnlyItsNameIntoAFolderOfItsOwn)
{
    ClienteExistente();
    // The stored names cover a plain name, a path with backslashes and an absolute path with
    // slashes. These rows have text in ARQUIVO but no bytes, and 5004 has neither name nor
    // content.
    Exec("insert into zepra_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta,"
         " nome_arquivo, arquivo) values"
         " (5001, 600, '2026-03-01', 'Z', '11222333000181' || '01032026.xml', '<retConsCad><infCad/></retConsCad>'),"
         " (5002, 600, '2026-02-01', 'O', '..\\..\\Startup\\abre.xml', '<x/>'),"
         " (5003, 600, '2026-01-01', 'O', '/etc/cron.d/abre', 'y'),"
         " (5004, 600, '2025-12-01', 'O', null, null)");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    struct Caso {
        int id;
        const char* nome;
        const char* conteudo;
    };
    // Only the last part of each stored name may survive: "..\..\Startup\abre.xml" becomes
    // "abre.xml" and "/etc/cron.d/abre" becomes "abre", whichever separator was used.
    const Caso casos[] = {
        {5001, "1122233300018101032026.xml", "<retConsCad><infCad/></retConsCad>"},
        {5002, "abre.xml", "<x/>"},
        {5003, "abre", "y"},
    };
    // Symbolic links are resolved here and in the opened path, so the comparison holds where the
    // temporary folder is itself a link.
    const QString temporaria = QDir(QDir::tempPath()).canonicalPath();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(f->Q_Ocorrencia.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(c.id)}));
        ui::testing::ShellRecorder shell;
        f->btnArquivo->click();
        ASSERT_EQ(shell.Abertos().size(), 1u);
        const QFileInfo aberto(shell.Abertos()[0].toLocalFile());
        EXPECT_EQ(aberto.fileName().toStdString(), c.nome);
        // section drops the last path component, so "/tmp/abc" gives "/tmp". Equality means the
        // new folder sits exactly one level below the temporary folder.
        EXPECT_EQ(QFileInfo(aberto.path()).canonicalFilePath().section('/', 0, -2), temporaria)
            << "right under the temporary folder";
        EXPECT_EQ(Bytes(aberto.filePath()), c.conteudo) << "the text when there are no bytes";
        QDir(aberto.path()).removeRecursively();
    }
    // With nothing attached the button must show its message and open nothing at all.
    ASSERT_TRUE(f->Q_Ocorrencia.Locate("SEQUENCIAL_OCORRENCIA_CLIENTE", {rtl::Variant(5004)}));
    ui::testing::ShellRecorder shell;
    ScriptedAnswers answers;
    f->btnArquivo->click();
    EXPECT_TRUE(shell.Abertos().empty());
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, "Não há aquivo em anexo! Verifique.");
    EXPECT_EQ(answers.Shown()[0].icon, ui::mtInformation);
    if (Banco().InTransaction()) Banco().Rollback();
}

TEST_F(Entidade2ClienteOcorrencias, TheGridShowsTheFirst250CharactersAndTheBlocksTheirKind)
{
    ClienteExistente();
    // The text is longer than the limit and made of a letter that takes two bytes in UTF-8.
    // Cutting at 250 bytes would leave 125 letters, so the expected 250 letters, or 500 bytes,
    // prove that characters are counted.
    Exec("insert into zepra_fin.ocorrencia_cliente (sequencial_ocorrencia_cliente, codigo_cliente, data, tipo_consulta,"
         " historico) values (5001, 600, '2026-03-01', 'P', repeat('ç', 300))");
    // The rows are inserted newest first, and number 3 belongs to customer 601. The list must come
    // back oldest first and without that row.
    Exec("insert into zepra_fin.historico_bloqueio_cliente (id_historico_bloqueio, data, motivo, tipo, codigo_cliente,"
         " usuario) values (2, '2026-02-01', 'PAGOU', 'D', 600, 'ANA'), (1, '2026-01-01', 'ATRASO', 'B', 600, 'ANA'),"
         " (3, '2026-01-15', 'OUTRO', 'B', 601, 'ANA')");
    TFormularios f = Abre();
    f->FormShow(f.cliente.get());
    std::string reduzido;
    for (int i = 0; i < 250; ++i) reduzido += "ç";
    EXPECT_EQ(f->Q_Ocorrencia.FieldByName("HISTORICO_REDUZIDO").AsString(), reduzido) << "characters, not bytes";
    EXPECT_EQ(f->Q_Ocorrencia.FieldByName("DESC_TIPO_CONSULTA").AsString(), "SPC");
    std::vector<std::string> bloqueios;
    for (f->Q_Bloqueio.First(); !f->Q_Bloqueio.Eof(); f->Q_Bloqueio.Next())
        bloqueios.push_back(f->Q_Bloqueio.FieldByName("MOTIVO").AsString() + "|" +
                            f->Q_Bloqueio.FieldByName("TIPO").AsString());
    EXPECT_EQ(bloqueios, (std::vector<std::string>{"ATRASO|Bloqueado", "PAGOU|Desbloqueado"}));
    EXPECT_EQ(f->DBGrid2->ColumnCount(), 4);
    if (Banco().InTransaction()) Banco().Rollback();
}

} // namespace
