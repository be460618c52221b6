// The employee's photo, signature and digital files on the real server:
// names and contents refused before anything is stored, the files of the
// entity with their sizes, and a stored file written back out only inside
// the temporary folder; rows are checked from another connection.
#include "tests/registry/FuncionarioTeste.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "frame/U_ZEPRA_Formulario.h"
#include "platform/ui/Shell.h"
#include "registry/ArquivosCadastro.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Drives the employee form through its own controls: a script queued in ScriptedAnswers runs once
// ShowModal opens the form, and handlers queued inside it pick a file in the dialog that the next
// click opens. After each upload the tests compare the messages shown with the row in the
// database, so a refusal must both speak and store nothing. The fixture seeds the data and turns
// the payroll option on before every test, then rolls back and clears the employees afterwards.
// Exceptions caught meanwhile are kept in erros and reported as failures at the end.
class Entidade2FuncionarioArquivos : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        Exec("delete from zepra_rh.funcionario_arquivo; update zepra.config_zepra set utiliza_folha_pagamento = 1");
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // An open transaction is ended before the delete below, since locks it still held could
        // block a statement sent from another connection.
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_rh.funcionario; update zepra.config_zepra set utiliza_folha_pagamento = 0");
        // The test's local TFuncionario is gone by now, so the global pointer must not carry over
        // to the next test.
        F_Entidade2_Funcionario = nullptr;
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;
    QTemporaryDir pasta;

    QString Arquivo(const QString& nome, const QByteArray& bytes) { return GravaArquivo(pasta, nome, bytes); }
};

struct CasoArquivo {
    const char* nome;
    QByteArray bytes;
    const char* mensagem; // empty: stored
};

TEST_F(Entidade2FuncionarioArquivos, APhotoIsStoredOnlyWhenItsNameFitsAndItDecodesAsTheNameSays)
{
    const QByteArray jpeg = Figura("JPEG"), bmp = Figura("BMP");
    const char* longo = "O nome do arquivo não pode ter mais que trinta caracteres!";
    // The first two names sit on the limit: 26 letters plus ".jpg" make 30 characters and pass,
    // one more digit makes 31 and is refused. BMP bytes under a .jpg name pass when the name
    // itself contains BMP, as in retratoBMP.jpg, but fail as plain retrato.jpg.
    const CasoArquivo casos[] = {
        {"abcdefghijklmnopqrstuvwxyz.jpg", jpeg, ""},
        {"abcdefghijklmnopqrstuvwxyz1.jpg", jpeg, longo},
        {"retratoBMP.jpg", bmp, ""},
        {"retrato.bmp", bmp, ""},
        {"retrato.jpg", bmp, "Erro ao Carregar Arquivo!"},
        {"cortado.jpg", jpeg.left(jpeg.size() / 2), "Erro ao Carregar Arquivo!"},
        {"vazio.jpg", QByteArray(), "Erro ao Carregar Arquivo!"},
    };
    Empregado(700, 700, 1, 1);
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsDocumentos);
        for (const CasoArquivo& c : casos) {
            SCOPED_TRACE(c.nome);
            // Both columns are emptied so that a refused case is not judged by the photo the
            // previous case stored.
            Exec("update zepra_rh.funcionario set foto = null, nome_arquivo_foto = null");
            const QString caminho = Arquivo(c.nome, c.bytes);
            // Remembers how many dialogs came before, so Mensagens looks only at those of this
            // case.
            const std::size_t antes = answers.Shown().size();
            // Must be queued before the double click, because the file dialog opens during that
            // click and takes the next entry of the script.
            answers.Act([&](QDialog& d) {
                EXPECT_EQ(d.objectName().toStdString(), "OpenPictureDialog1");
                EscolheArquivo(d, caminho);
            });
            // Without this the picture of an earlier case would still be there, and the pixmap
            // check below would say nothing about this one.
            f->imgFoto->clear();
            QTest::mouseDClick(f->imgFoto, Qt::LeftButton);
            const std::vector<std::string> mostradas = Mensagens(answers, antes);
            EXPECT_EQ(mostradas, *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
            // A stored photo reads back as its name and the full byte count of the file, a refused
            // one as "- 0".
            EXPECT_EQ(Coluna(700, "coalesce(nome_arquivo_foto, '-') || ' ' || coalesce(length(foto), 0)"),
                      *c.mensagem ? std::string("- 0") : std::string(c.nome) + " " + std::to_string(c.bytes.size()));
            EXPECT_EQ(f->imgFoto->pixmap().isNull(), *c.mensagem != 0) << "shown once stored";
        }
        // ShowModal does not return until the form closes, so the script drops any pending edit
        // and leaves by B_Sair itself.
        if (edicao::Editando(f->qryFuncionario)) f->qryFuncionario.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
}

TEST_F(Entidade2FuncionarioArquivos, ASignatureIsABitmapNamedBmpInOneLetterCase)
{
    const QByteArray bmp = Figura("BMP");
    const char* invalido = " Arquivo Bitmap(bmp) inválido! ";
    // The extension passes in all small or all capital letters, but not mixed as in "Bmp". The
    // content counts too: JPEG bytes under a .bmp name and a bitmap short of its last 10 bytes get
    // the same message.
    const CasoArquivo casos[] = {
        {"assina.bmp", bmp, ""},
        {"ASSINA.BMP", bmp, ""},
        {"assina.Bmp", bmp, invalido},
        {"falsa.bmp", Figura("JPEG"), invalido},
        {"cortada.bmp", bmp.left(bmp.size() - 10), invalido},
    };
    Empregado(700, 700, 1, 1);
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        for (const CasoArquivo& c : casos) {
            SCOPED_TRACE(c.nome);
            Exec("update zepra_rh.funcionario set assinatura = null");
            const QString caminho = Arquivo(c.nome, c.bytes);
            const std::size_t antes = answers.Shown().size();
            answers.Act([&](QDialog& d) { EscolheArquivo(d, caminho); });
            QTest::mouseDClick(f->imgAssinatura, Qt::LeftButton);
            EXPECT_EQ(Mensagens(answers, antes),
                      *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
            EXPECT_EQ(Coluna(700, "coalesce(length(assinatura), 0)"),
                      std::to_string(*c.mensagem ? 0 : int(c.bytes.size())));
        }
        if (edicao::Editando(f->qryFuncionario)) f->qryFuncionario.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
}

TEST_F(Entidade2FuncionarioArquivos, AFileNeedsACompany)
{
    // No employee was inserted, so the form opens without a company. No file dialog is scripted
    // either: the single message has to come in its place.
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsFolhaPagamento);
        f->pcFolhaPagamento->setCurrentWidget(f->tsArquivosDigitais);
        f->B_AdicionaArquivo->click();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
    EXPECT_EQ(Mensagens(answers, 0), std::vector<std::string>{"A Empresa deve ser selecionada"});
    EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario_arquivo"), "0");
}

TEST_F(Entidade2FuncionarioArquivos, TheEntitysFilesTheirSizesAndTheWayOut)
{
    // The .bin files hold plain repeated letters and are accepted, while .jpg and .bmp names need
    // matching content. An empty file is refused whatever its name. Three of the six cases are
    // stored, which is the count expected after the loop.
    const CasoArquivo casos[] = {
        {"quase.bin", QByteArray(1048575, 'a'), ""},
        {"mega.bin", QByteArray(1048576, 'b'), ""},
        {"retrato.jpg", Figura("JPEG"), ""},
        {"nada.txt", QByteArray(), "Erro ao Carregar Arquivo!"},
        {"falsa.jpg", Figura("BMP"), "Erro ao Carregar Arquivo!"},
        {"falso.bmp", QByteArray("BM not a bitmap at all, only text"), "Erro ao Carregar Arquivo!"},
    };
    Empregado(700, 700, 1, 1);
    // A second employment of entity 700, in company 2, used further down to show that the list
    // follows the entity.
    Empregado(7001, 700, 2, 2);
    TFuncionario f = AbreFuncionario();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        f->PageControl1->setCurrentWidget(f->tsFolhaPagamento);
        f->pcFolhaPagamento->setCurrentWidget(f->tsArquivosDigitais);
        for (const CasoArquivo& c : casos) {
            SCOPED_TRACE(c.nome);
            const QString caminho = Arquivo(c.nome, c.bytes);
            const std::size_t antes = answers.Shown().size();
            answers.Act([&](QDialog& d) { EscolheArquivo(d, caminho); });
            f->B_AdicionaArquivo->click();
            EXPECT_EQ(Mensagens(answers, antes),
                      *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario_arquivo where descricao = '" +
                             std::string(c.nome) + "' and id_funcionario = 700"),
                      *c.mensagem ? "0" : "1");
        }
        db::TQuery& a = f->Q_Arquivo;
        EXPECT_EQ(a.RecordCount(), 3) << "listed again after each add";
        // The unit changes at exactly 1048576 bytes. One byte less is still given in KB, and
        // 1048575 / 1024 = 1023.999 rounds up to 1,024.00.
        const std::pair<const char*, const char*> tamanhos[] = {{"quase.bin", "1,024.00 KB"}, {"mega.bin", "1.00 MB"}};
        for (const auto& [nome, tamanho] : tamanhos) {
            ASSERT_TRUE(a.Locate("DESCRICAO", {rtl::Variant(std::string(nome))}));
            EXPECT_EQ(a.FieldByName("TAMANHO").AsString(), tamanho);
        }

        // Another employment of the entity lists the same files.
        f->AbreQuery(700, 0, 2);
        // Selecting the page that is already current raises no change signal, so the script goes
        // to another page and back to have the files listed for the new row.
        f->pcFolhaPagamento->setCurrentWidget(f->tsIdentificacao);
        f->pcFolhaPagamento->setCurrentWidget(f->tsArquivosDigitais);
        EXPECT_EQ(f->qryFuncionario.FieldByName("CODIGO_FUNCIONARIO").AsString(), "7001");
        EXPECT_EQ(a.RecordCount(), 3);

        // A stored name with folders goes out under its last part only.
        Exec("insert into zepra_rh.funcionario_arquivo (id_funcionario_arquivo, id_funcionario, descricao, arquivo)"
             " values (9001, 700, '../../x', 'conteudo')");
        f->pcFolhaPagamento->setCurrentWidget(f->tsIdentificacao);
        f->pcFolhaPagamento->setCurrentWidget(f->tsArquivosDigitais);
        ASSERT_TRUE(a.Locate("ID_FUNCIONARIO_ARQUIVO", {rtl::Variant(9001)}));
        // Has to exist before the click, so that the opening of the file is recorded and its path
        // can be examined.
        ui::testing::ShellRecorder shell;
        // The signal is emitted by hand; the Locate above has already made row 9001 the current
        // one.
        emit f->dbgArquivos->clicked(f->dbgArquivos->currentIndex());
        ASSERT_EQ(shell.Abertos().size(), 1u);
        const QString aberto = shell.Abertos()[0].toLocalFile();
        EXPECT_EQ(QFileInfo(aberto).fileName().toStdString(), "x");
        EXPECT_TRUE(QFileInfo(aberto).absolutePath().startsWith(QDir(QString::fromStdString(PastaTemporaria())).absolutePath()))
            << aberto.toStdString();
        QFile saida(aberto);
        ASSERT_TRUE(saida.open(QIODevice::ReadOnly));
        EXPECT_EQ(saida.readAll().toStdString(), "conteudo");
        // Removes the whole folder holding the written file, not just the file, so that folder
        // must be one made for this output and never the temporary folder itself.
        QDir(QFileInfo(aberto).absolutePath()).removeRecursively();

        // The answer to the confirmation is queued before the click that asks for it. Row 9001 is
        // still current, so the list goes from four files back to three.
        answers.Answer(ui::mrYes);
        f->B_ExcluiArquivo->click();
        EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario_arquivo where id_funcionario_arquivo = 9001"), "0");
        EXPECT_EQ(a.RecordCount(), 3);
        if (edicao::Editando(f->qryFuncionario)) f->qryFuncionario.Cancel();
        f->B_Sair->click();
    });
    ui::ShowModal(*f);
}

} // namespace
