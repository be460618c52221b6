// The third party's photo and signature, the entity's pictures shared with
// the employee form, the references with their dialog, the vehicle owner's
// close warnings, the dependants, the permitted companies and the block
// history, driven through the form's widgets on the real server; rows are
// checked from another connection.
#include "tests/registry/TerceiroTeste.h"

#include <QDir>
#include <QFile>
#include <QMenu>
#include <QRadioButton>
#include <QTemporaryDir>

#include "frame/U_ZEPRA_Formulario.h"
#include "platform/ui/Shell.h"
#include "registry/ArquivosCadastro.h"
#include "registry/U_Entidade2_Funcionario_Referencias.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;

// Gives every test the same starting tables and ends each with the same cleanup. Errors that reach
// the exception handler while a form is open don't stop the test: they are gathered and reported
// as failures at the end, so a test can pass its own checks and still fail on one of them.
class Entidade2TerceiroAbas : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CarregaModulo(); }
    void SetUp() override
    {
        DadosFuncionario();
        // Tests insert fixed ids such as 9001 and some count whole tables, so rows left by an
        // earlier test would break them. The payroll flag is a shared setting, which TearDown puts
        // back to 0.
        Exec("delete from zepra_rh.funcionario_arquivo; delete from zepra_rh.funcionario_referencia;"
             " delete from zepra_fis.historico_bloqueio_transporte; delete from zepra_fro.proprietario;"
             " update zepra.config_zepra set utiliza_folha_pagamento = 1");
        // The handler only records the message, so the scripted steps go on after an error and the
        // form can still be closed.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // A test that stopped halfway can leave the module's transaction open. It is ended first,
        // so that its uncommitted changes and row locks don't get in the way of the cleanup.
        if (Banco().InTransaction()) Banco().Rollback();
        Exec("delete from zepra_rh.funcionario; update zepra.config_zepra set utiliza_folha_pagamento = 0");
        // The globals are cleared so that the next test doesn't start with pointers to this test's
        // forms.
        F_Entidade2_Terceiro = nullptr;
        F_Entidade2_Funcionario = nullptr;
        // ADD_FAILURE doesn't return from the function, so each gathered error is listed, not just
        // the first.
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    std::vector<std::string> erros;
    // Made anew with the fixture object of each test and deleted with it, so files of one test
    // never meet those of another.
    QTemporaryDir pasta;

    QString Arquivo(const QString& nome, const QByteArray& bytes) { return GravaArquivo(pasta, nome, bytes); }
    // Chooses the file in the next file dialog and runs the action.
    void Escolhendo(ScriptedAnswers& a, const QString& caminho, const std::function<void()>& acao)
    {
        // The script must be queued before the action runs, because the action blocks inside the
        // file dialog until that is closed. The captured path stays valid since the dialog opens
        // and closes within this call.
        a.Act([&](QDialog& d) { EscolheArquivo(d, caminho); });
        acao();
    }
};

// A column of row 700 as the module's connection sees it: the pictures are
// written inside the transaction the entity edit form holds.
std::string Linha700(const std::string& expressao)
{
    // The expression is pasted into the select as it stands, so callers can join or measure
    // columns in SQL and compare a single text.
    return NaTransacao("select " + expressao + " from zepra_rh.funcionario where codigo_funcionario = 700");
}

// Leaves the form unasked whatever is pending.
void Fecha(TF_Entidade2_Terceiro& t, ScriptedAnswers& a)
{
    // The answer is queued only when the row is being edited, since it is meant for the question
    // asked on closing. Queued without need, it would wait for some later question.
    if (edicao::Editando(t.qryTerceiro)) a.Answer(ui::mrNo);
    t.B_Sair->click();
}

TEST_F(Entidade2TerceiroAbas, ThePhotoAndTheSignatureOfTheRow)
{
    Terceiro(700, 700, 1);
    TTerceiro t = AbreTerceiro();
    ScriptedAnswers answers;
    // Nothing in this block runs yet: it is played when ShowModal at the end of the test brings
    // the form up. The other scripted tests are built the same way.
    answers.Act([&](QDialog&) {
        EXPECT_EQ(t->imgFoto->parentWidget()->parentWidget(), t->tsDadosPessoais);
        EXPECT_EQ(t->imgAssinatura->parentWidget()->parentWidget(), t->tsDadosPessoais);
        // The limit of thirty counts the ending: 26 letters plus ".jpg" make 30 and pass, one more
        // character makes 31 and is refused. Bitmap bytes are refused under retrato.jpg but
        // accepted under retratoBmp.jpg, so the name matters as well as the content.
        const struct {
            const char* nome;
            QByteArray bytes;
            const char* mensagem;
        } fotos[] = {
            {"abcdefghijklmnopqrstuvwxyz1.jpg", Figura("JPEG"),
             "O nome do arquivo não pode ter mais que trinta caracteres!"},
            {"retrato.jpg", Figura("BMP"), "Erro ao Carregar Arquivo!"},
            {"retratoBmp.jpg", Figura("BMP"), ""},
            {"abcdefghijklmnopqrstuvwxyz.jpg", Figura("JPEG"), ""},
        };
        for (const auto& c : fotos) {
            SCOPED_TRACE(c.nome);
            // The list of shown messages grows through the whole test, so its size is noted before
            // each step and only what came after it is compared.
            const std::size_t antes = answers.Shown().size();
            Escolhendo(answers, Arquivo(c.nome, c.bytes), [&] { QTest::mouseDClick(t->imgFoto, Qt::LeftButton); });
            EXPECT_EQ(Mensagens(answers, antes),
                      *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
            if (!*c.mensagem) {
                // The stored length equals the size of the chosen file, for the bitmap too, which
                // shows the photo is kept without conversion.
                EXPECT_EQ(Linha700("nome_arquivo_foto || ' ' || length(foto)"),
                          std::string(c.nome) + " " + std::to_string(c.bytes.size()));
            }
        }
        // Shown again whenever "Dados Pessoais" comes forward.
        t->imgFoto->clear();
        // The image was emptied just above, so a picture found after leaving the tab and coming
        // back can only have been loaded again.
        t->PageControl1->setCurrentWidget(t->tsReferencias);
        t->PageControl1->setCurrentWidget(t->tsDadosPessoais);
        EXPECT_FALSE(t->imgFoto->pixmap().isNull());

        const std::size_t antes = answers.Shown().size();
        // The mixed-case ending "Bmp" is refused even though the content is a real bitmap, while
        // "BMP" below is taken.
        Escolhendo(answers, Arquivo("assina.Bmp", Figura("BMP")),
                   [&] { QTest::mouseDClick(t->imgAssinatura, Qt::LeftButton); });
        EXPECT_EQ(Mensagens(answers, antes), std::vector<std::string>{" Arquivo Bitmap(bmp) inválido! "});
        // The length of a null column is null, so coalesce turns a signature never stored into a
        // plain 0.
        EXPECT_EQ(Linha700("coalesce(length(assinatura), 0)"), "0");
        const QByteArray bmp = Figura("BMP");
        Escolhendo(answers, Arquivo("ASSINA.BMP", bmp), [&] { QTest::mouseDClick(t->imgAssinatura, Qt::LeftButton); });
        EXPECT_EQ(Linha700("length(assinatura)"), std::to_string(bmp.size()));
        EXPECT_FALSE(t->imgAssinatura->pixmap().isNull());
        // Storing the pictures doesn't post the row, which is why Fecha has a close question to
        // answer here.
        EXPECT_EQ(t->qryTerceiro.State(), db::dsEdit) << "the row is left in edit";
        Fecha(*t.form, answers);
    });
    ui::ShowModal(*t.form);
}

// Both forms work on the same stored files but list them differently: the employee form shows all
// that were added, the third party's tab only those with the picture endings it looks for. The
// test adds on one form, adds and deletes on the other, then returns to the first.
TEST_F(Entidade2TerceiroAbas, TheEntitysPicturesOnBothForms)
{
    Empregado(7003, 700, 2, 8);
    Terceiro(700, 700, 1);
    ScriptedAnswers answers;
    {
        // Added on the employee form: a picture, one with an upper-case ending and another file.
        TFuncionario f = AbreFuncionario();
        answers.Act([&](QDialog&) {
            f->PageControl1->setCurrentWidget(f->tsFolhaPagamento);
            f->pcFolhaPagamento->setCurrentWidget(f->tsArquivosDigitais);
            // The text is wrapped in QByteArray so that the three pairs have one type, without
            // which the braced list could not be looped over.
            for (const auto& [nome, bytes] : {std::pair{"retrato.jpg", Figura("JPEG")},
                                              std::pair{"FOTO.JPG", Figura("JPEG")},
                                              std::pair{"ficha.txt", QByteArray("ficha")}})
                Escolhendo(answers, Arquivo(nome, bytes), [&] { f->B_AdicionaArquivo->click(); });
            EXPECT_EQ(f->Q_Arquivo.RecordCount(), 3);
            f->B_Sair->click();
        });
        ui::ShowModal(*f);
        F_Entidade2_Funcionario = nullptr;
    }
    // Stops the test if the three files are not there, as the later counts all build on them.
    ASSERT_EQ(Scalar("select count(*) from zepra_rh.funcionario_arquivo where id_funcionario = 700"), "3");

    TTerceiro t = AbreTerceiro();
    answers.Act([&](QDialog&) {
        EXPECT_FALSE(t->Q_Fotos.Active()) << "read when the tab first shows";
        t->PageControl1->setCurrentWidget(t->tsFotos);
        db::TQuery& fotos = t->Q_Fotos;
        // Of the three files, FOTO.JPG is left out for its upper-case ending and ficha.txt for not
        // being a picture, which leaves retrato.jpg.
        ASSERT_EQ(fotos.RecordCount(), 1) << "only the endings as written";
        EXPECT_EQ(fotos.FieldByName("DESCRICAO").AsString(), "retrato.jpg");
        EXPECT_FALSE(t->imgFotos[0]->pixmap().isNull());
        EXPECT_TRUE(t->imgFotos[1]->pixmap().isNull());

        const QByteArray jpeg = Figura("JPEG");
        // The content is checked as well as the ending: half a JPEG, a bitmap named .jpg and an
        // empty file are all refused. A true bitmap under .bmp and a JPEG under .jpeg are
        // accepted.
        const struct {
            const char* nome;
            QByteArray bytes;
            const char* mensagem;
        } casos[] = {
            {"assina.bmp", Figura("BMP"), ""},
            {"cortada.jpg", jpeg.left(jpeg.size() / 2), "Erro ao Carregar Arquivo!"},
            {"falsa.jpg", Figura("BMP"), "Erro ao Carregar Arquivo!"},
            {"vazia.jpeg", QByteArray(), "Erro ao Carregar Arquivo!"},
            {"outra.jpeg", jpeg, ""},
        };
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            const std::size_t antes = answers.Shown().size();
            Escolhendo(answers, Arquivo(c.nome, c.bytes), [&] { t->B_AdicionaFoto->click(); });
            EXPECT_EQ(Mensagens(answers, antes),
                      *c.mensagem ? std::vector<std::string>{c.mensagem} : std::vector<std::string>{});
            // A refused file must leave no row behind, and an accepted one exactly one. The count
            // is taken inside the module's transaction, where rows not yet committed can be seen.
            EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario_arquivo where descricao = '" +
                                  std::string(c.nome) + "' and id_funcionario = 700"),
                      *c.mensagem ? "0" : "1");
        }
        // Four hexadecimal digits are the first two bytes of the stored file, enough to tell a
        // JPEG from the bitmap that was chosen.
        EXPECT_EQ(NaTransacao("select substr(encode(arquivo, 'hex'), 1, 4) from zepra_rh.funcionario_arquivo"
                         " where descricao = 'assina.bmp'"),
                  "ffd8")
            << "the bitmap stored as a JPEG";
        // One picture from the employee form plus the two accepted here, assina.bmp and
        // outra.jpeg.
        EXPECT_EQ(fotos.RecordCount(), 3) << "read again after each add";
        EXPECT_FALSE(t->imgFotos[2]->pixmap().isNull());

        // A double click writes the picture out under its name and opens it.
        ui::testing::ShellRecorder shell;
        // The click is also expected to leave the query on the clicked picture: the name of the
        // opened file is compared with the current record, and the delete further down takes its
        // name from there.
        QTest::mouseDClick(t->imgFotos[1], Qt::LeftButton);
        ASSERT_EQ(shell.Abertos().size(), 1u);
        const QString aberto = shell.Abertos()[0].toLocalFile();
        EXPECT_EQ(QFileInfo(aberto).fileName().toStdString(), fotos.FieldByName("DESCRICAO").AsString());
        EXPECT_TRUE(
            QFileInfo(aberto).absolutePath().startsWith(QDir(QString::fromStdString(PastaTemporaria())).absolutePath()));
        QDir(QFileInfo(aberto).absolutePath()).removeRecursively();

        // Deleted on Yes only.
        const std::string escolhida = fotos.FieldByName("DESCRICAO").AsString();
        // No comes first, so that the row is still there for the question to be asked again and
        // answered with Yes.
        for (int resposta : {ui::mrNo, ui::mrYes}) {
            answers.Answer(resposta);
            t->B_ExcluiFoto->click();
            EXPECT_EQ(answers.Shown().back().text, "Deseja excluir o arquivo?");
        }
        EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario_arquivo where descricao = '" + escolhida +
                              "'"),
                  "0");
        // Three less one. Had the No deleted a picture too, only one would be left.
        EXPECT_EQ(fotos.RecordCount(), 2);
        Fecha(*t.form, answers);
    });
    ui::ShowModal(*t.form);

    // And the employee form lists what the third party added.
    TFuncionario f = AbreFuncionario();
    // Moving to another tab first makes the files tab come forward anew, so that its list is read
    // with the third party's changes.
    f->pcFolhaPagamento->setCurrentWidget(f->tsIdentificacao);
    f->pcFolhaPagamento->setCurrentWidget(f->tsArquivosDigitais);
    // Three files from the employee form plus two added by the third party, less the one deleted,
    // make four.
    EXPECT_EQ(f->Q_Arquivo.RecordCount(), 4);
}

TEST_F(Entidade2TerceiroAbas, NoPictureToShow)
{
    Terceiro(700, 700, 1);
    TTerceiro t = AbreTerceiro();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        t->PageControl1->setCurrentWidget(t->tsFotos);
        QTest::mouseDClick(t->imgFotos[0], Qt::LeftButton);
        t->B_Sair->click();
    });
    ui::ShowModal(*t.form);
    // Compared from the first message on, so the notice must be the only one of the whole session.
    EXPECT_EQ(Mensagens(answers, 0), std::vector<std::string>{"Não há foto a ser exbida, cadastre ao menos uma!"});
}

// Inserts a reference directly, without the dialog. An empty observation is stored as null, and
// the name is built from the id, as in REFERÊNCIA 9001.
void Referencia(int id, int funcionario, const char* tipo, const std::string& observacao = "")
{
    Exec("insert into zepra_rh.funcionario_referencia (id_funcionario_referencia, codigo_funcionario, referencia,"
         " nome, fone1, observacao) values (" + std::to_string(id) + ", " + std::to_string(funcionario) + ", '" +
         tipo + "', 'REFERÊNCIA " + std::to_string(id) + "', '3222-1100', " +
         (observacao.empty() ? std::string("null") : rtl::QuotedStr(observacao)) + ")");
}

TEST_F(Entidade2TerceiroAbas, TheReferencesThroughTheirDialog)
{
    Terceiro(700, 700, 1);
    // Three hundred characters in two halves, longer than the grid's 200, so that a text cut short
    // and written back would show in the stored length.
    const std::string longa = std::string(150, 'a') + std::string(150, 'b');
    Referencia(9001, 700, "P", longa);
    TTerceiro t = AbreTerceiro();
    ASSERT_NE(F_Entidade2_Funcionario_Referencias, nullptr) << "made with the form";
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        t->PageControl1->setCurrentWidget(t->tsReferencias);
        db::TQuery& r = t->Q_Referencias;
        ASSERT_EQ(r.RecordCount(), 1);
        // The grid gets a shortened text in a column of its own, while the dialog below must show
        // all 300 characters from the full one.
        EXPECT_EQ(r.FieldByName("OBSERVACAO_LISTA").AsString().size(), 200u) << "the grid's text";
        EXPECT_EQ(r.FieldByName("DESCRICAO_REFERENCIA").AsString(), "Pessoal");

        // A changed phone keeps the whole observation.
        answers.Act([&](QDialog& d) {
            auto& dialogo = static_cast<TF_Entidade2_Funcionario_Referencias&>(d);
            EXPECT_EQ(dialogo.windowTitle().toStdString(), "Detalhes da Referência");
            EXPECT_EQ(dialogo.mmObservacao->Text(), longa);
            Digita(d, dialogo.edtFone1, "ramal 12", dialogo.edtFone2);
            dialogo.B_Grava->click();
        });
        // The signal is emitted directly, which spares the test from working out where the row is
        // drawn. It returns only after the scripted dialog has closed, so the stored row can be
        // checked at once.
        emit t->dbgReferencias->doubleClicked(t->dbgReferencias->model()->index(0, 0));
        // The phone is stored in capitals, and the length after it must still be 300; 200 would
        // mean the grid's text had been saved over the observation.
        EXPECT_EQ(Scalar("select fone1 || ' ' || length(observacao) from zepra_rh.funcionario_referencia"
                         " where id_funcionario_referencia = 9001"),
                  "RAMAL 12 300");

        // A new one: numbered from the sequence, of the row, personal unless chosen.
        answers.Act([&](QDialog& d) {
            auto& dialogo = static_cast<TF_Entidade2_Funcionario_Referencias&>(d);
            EXPECT_EQ(dialogo.rgReferencia->ItemIndex(), 0) << "personal by default";
            Digita(d, dialogo.edtNome, "Casa de Carnes Boi Gordo", dialogo.edtFone1);
            // The second button stands for the commercial kind, stored as C. The name typed above
            // keeps its mixed case, unlike the phone.
            dialogo.rgReferencia->findChildren<QRadioButton*>()[1]->click();
            dialogo.B_Grava->click();
        });
        t->B_AdicionaReferencia->click();
        // The dialog doesn't hand back the new id, so it is taken from the sequence, which holds
        // as long as nothing else has drawn a number since the insert.
        const std::string id = Scalar("select last_value from zepra_rh.sq_funcionario_referencia");
        EXPECT_EQ(Scalar("select codigo_funcionario || ' ' || referencia || ' ' || nome from"
                         " zepra_rh.funcionario_referencia where id_funcionario_referencia = " + id),
                  "700 C Casa de Carnes Boi Gordo");
        ASSERT_EQ(r.RecordCount(), 2) << "read again";
        // This also places the query on the new row, which is the one the delete button then
        // removes; reference 9001 has to survive.
        ASSERT_TRUE(r.Locate("ID_FUNCIONARIO_REFERENCIA", {rtl::Variant(std::stod(id))}));
        EXPECT_EQ(r.FieldByName("DESCRICAO_REFERENCIA").AsString(), "Comercial");

        // Deleted at once, unasked.
        const std::size_t antes = answers.Shown().size();
        t->B_ExcluiReferencia->click();
        EXPECT_EQ(answers.Shown().size(), antes);
        // Read through the module's own transaction, since a delete not yet committed would still
        // show as a row to another connection.
        EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario_referencia where id_funcionario_referencia = " +
                              id),
                  "0");
        EXPECT_EQ(r.RecordCount(), 1);
        Fecha(*t.form, answers);
    });
    ui::ShowModal(*t.form);
    // The form is destroyed here by hand, so that the release of its dialog can be checked before
    // the test ends.
    t.form.reset();
    EXPECT_EQ(F_Entidade2_Funcionario_Referencias, nullptr) << "released with the form";
}

TEST_F(Entidade2TerceiroAbas, AVehicleOwnerIsWarnedOfTheMissingReferencesAndTheFormCloses)
{
    const char* pessoal = "É Necessário Informar uma Referência do Tipo Pessoal na Aba Referências!";
    const char* comercial = "É Necessário Informar uma Referência do Tipo Comercial na Aba Referências!";
    // Each letter of the second column is one stored reference, P personal and C commercial. Two
    // commercial ones don't make up for a missing personal one, and someone who is not an owner
    // gets no warning even with no references.
    const struct {
        bool proprietario;
        const char* referencias;
        std::vector<std::string> avisos;
    } casos[] = {
        {true, "", {pessoal, comercial}}, {true, "P", {comercial}}, {true, "CC", {pessoal}},
        {true, "PC", {}},                 {false, "", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.proprietario ? "owner " : "") + c.referencias);
        // Every case inserts row 700 again, so the rows of the case before must be gone first.
        Exec("delete from zepra_rh.funcionario_referencia; delete from zepra_fro.proprietario;"
             " delete from zepra_rh.funcionario; delete from zepra_ven.relacionamento_entidade");
        // The owner's row holds no entity id, only a document number and a name.
        if (c.proprietario)
            Exec("insert into zepra_fro.proprietario (id_proprietario, cnpj_cpf, nome) values (1, '529.982.247-25',"
                 " 'JOSÉ')");
        Terceiro(700, 700, 1, ", nome_mae", ", 'MARIA'");
        int id = 9000;
        // For "PC" this stores 9001 as P and 9002 as C. The temporary string lives until the call
        // returns, which is long enough for its pointer.
        for (const char* tipo = c.referencias; *tipo; ++tipo) Referencia(++id, 700, std::string(1, *tipo).c_str());
        TTerceiro t = AbreTerceiro();
        ScriptedAnswers answers;
        // Starts as true so that the check fails if the script never runs. It is read right after
        // the click, when the warnings have already been shown and answered.
        bool aberta = true;
        answers.Act([&](QDialog& d) {
            t->B_Sair->click();
            aberta = d.isVisible();
        });
        ui::ShowModal(*t.form);
        EXPECT_FALSE(aberta);
        // The order counts too: the personal warning comes before the commercial one.
        EXPECT_EQ(Mensagens(answers, 0), c.avisos);
    }
}

TEST_F(Entidade2TerceiroAbas, DependantsCompaniesAndTheBlockHistory)
{
    Terceiro(700, 700, 1, ", situacao_bloqueio", ", 'D'");
    // Without nationality or marital status the dependant is listed.
    Exec(R"SQL(
        insert into zepra_rh.dependente (id_dependente, codigo_funcionario, nome) values (9001, 700, ' FILHO ');
        insert into zepra_rh.funcionario_empresa (sequencial_funcionario_empresa, codigo_empresa, codigo_funcionario)
        values (77, 2, 700);
        insert into zepra_fis.historico_bloqueio_transporte (id_historico_bloqueio_transp, id_entidade,
               data_historico_bloqueio, usuario_criacao, situacao, motivo)
        values (1, 700, '2024-03-01', 'zepra', 'B', 'DOCUMENTO VENCIDO'), (2, 700, '2024-04-01', 'zepra', 'D', 'OK'),
               (3, 701, '2024-04-02', 'zepra', 'B', 'OUTRA');
    )SQL");
    TTerceiro t = AbreTerceiro();
    // The deletes run inside the edit form's open transaction.
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        t->PageControl1->setCurrentWidget(t->tsHistoricoBloqueio);
        db::TQuery& h = t->Q_HistoricoBloqueio;
        std::string linhas;
        for (h.First(); !h.Eof(); h.Next())
            linhas += h.FieldByName("ID_HISTORICO_BLOQUEIO_TRANSP").AsString() + " " +
                      h.FieldByName("DESCRICAO_SITUACAO").AsString() + ";";
        EXPECT_EQ(linhas, "2 Desbloqueado;1 Bloqueado;") << "the entity's, newest first";
        // The current state comes from the row's own status, inserted as D at the top of the test,
        // and is shown as a word.
        EXPECT_EQ(t->DBText_SituacaoAtual->text().toStdString(), "Desbloqueado");
        EXPECT_TRUE(t->dbgHistoricoBloqueio->ReadOnly);

        // The companies' menu on the history: no change, a delete asked with the name.
        QAction* modifica = t->pmEmpresas->findChild<QAction*>("miModificaEmpresa");
        ASSERT_NE(modifica, nullptr);
        EXPECT_FALSE(modifica->isEnabled());
        for (int resposta : {ui::IDNO, ui::IDYES}) {
            answers.Answer(resposta);
            t->pmEmpresas->findChild<QAction*>("miExcluiEmpresa")->trigger();
            EXPECT_EQ(answers.Shown().back().text, "Deseja excluir esta linha (FILIAL NORTE LTDA)?");
            // The same count is 1 after No and 0 after Yes, so the row goes only on the second
            // round.
            EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.funcionario_empresa"), resposta == ui::IDNO ? "1" : "0");
        }
        EXPECT_TRUE(t->Q_EmpresaTerceiro.IsEmpty()) << "read again";

        t->PageControl1->setCurrentWidget(t->tsDependentes);
        EXPECT_EQ(t->Q_Dependentes.RecordCount(), 1);
        for (int resposta : {ui::IDNO, ui::IDYES}) {
            answers.Answer(resposta);
            t->B_ExcluiDependente->click();
            // The name was stored with blanks around it, and the question shows it trimmed.
            EXPECT_EQ(answers.Shown().back().text, "Deseja excluir esta linha (FILHO)?");
            EXPECT_EQ(NaTransacao("select count(*) from zepra_rh.dependente"), resposta == ui::IDNO ? "1" : "0");
        }
        EXPECT_TRUE(t->Q_Dependentes.IsEmpty());
        Fecha(*t.form, answers);
    });
    ui::ShowModal(*t.form);
}

// What hangs on a stored row (a dependant, a reference, a permitted
// company, a picture): on a form without one the row is made and saved
// first, and when its save fails nothing opens.
TEST_F(Entidade2TerceiroAbas, EveryAddFirstSavesTheRow)
{
    Tipo(700, kTerceiro);
    // The last column is the object name of the window each action should open, by which the
    // script below recognises it.
    const struct {
        const char* nome;
        std::function<void(TF_Entidade2_Terceiro&)> adiciona;
        const char* dialogo;
    } acoes[] = {
        {"dependant", [](TF_Entidade2_Terceiro& t) { t.B_AdicionaDependente->click(); },
         "F_Entidade2_Funcionario_Dependente"},
        {"reference", [](TF_Entidade2_Terceiro& t) { t.B_AdicionaReferencia->click(); },
         "F_Entidade2_Funcionario_Referencias"},
        {"company", [](TF_Entidade2_Terceiro& t) { t.pmEmpresas->findChild<QAction*>("miAdicionaEmpresa")->trigger(); },
         "F_Entidade2_Funcionario_Empresa"},
        {"picture", [](TF_Entidade2_Terceiro& t) { t.B_AdicionaFoto->click(); }, "OpenPictureDialog3"},
    };
    for (const auto& a : acoes)
        for (bool valida : {false, true}) {
            SCOPED_TRACE(std::string(a.nome) + (valida ? " valid" : " invalid"));
            // Each of the eight runs must start with an entity that has no row yet, or the add
            // would have nothing to save first.
            Exec("delete from zepra_rh.funcionario_referencia; delete from zepra_rh.funcionario");
            TTerceiro t = AbreTerceiro();
            ASSERT_TRUE(t->qryTerceiro.IsEmpty());
            ScriptedAnswers answers;
            // Stays empty unless a window opens, which is just what the invalid runs expect.
            std::string aberto;
            std::string codigo;
            answers.Act([&](QDialog&) {
                // With no record to change, editing starts a new row, which already has its code
                // before it is saved.
                t->dsTerceiro->Edit();
                if (valida) {
                    t->qryTerceiro.FieldByName("CODIGO_EMPRESA").AsInteger(1);
                    // Setting the field in code doesn't leave the edit box, so its exit handler is
                    // called by hand.
                    t->DBEdit_EmpresaExit(t->DBEdit_Empresa);
                } else {
                    t->qryTerceiro.FieldByName("NUMERO_PIS").AsString("120.56767.54-1");
                }
                // Read before the action, as both the dialog's check and the final count need it,
                // even when the save fails.
                codigo = t->qryTerceiro.FieldByName("CODIGO_FUNCIONARIO").AsString();
                answers.Act([&](QDialog& d) {
                    aberto = d.objectName().toStdString();
                    // The new reference is of the row just saved.
                    if (aberto == "F_Entidade2_Funcionario_Referencias") {
                        EXPECT_EQ(t->Q_Referencias.FieldByName("CODIGO_FUNCIONARIO").AsString(), codigo);
                    }
                    answers.Answer(ui::mrNo); // a close question drops the new line
                    d.reject();
                });
                a.adiciona(*t.form);
                Fecha(*t.form, answers);
            });
            ui::ShowModal(*t.form);
            EXPECT_EQ(aberto, valida ? a.dialogo : "");
            // Counted from another connection, so a 1 means the row was committed. It also
            // outlives the No given on closing, which drops only what was still pending.
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario where tipo = 'TR' and codigo_funcionario = " +
                             codigo),
                      valida ? "1" : "0")
                << "saved and committed first";
            EXPECT_EQ(Scalar("select count(*) from zepra_rh.funcionario_referencia"), "0") << "nothing else written";
            // Ends what the run may have left open, so that the deletes at the start of the next
            // run are not held up.
            if (Banco().InTransaction()) Banco().Rollback();
        }
}

} // namespace
