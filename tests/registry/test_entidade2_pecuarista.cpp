// The rancher role form on the real server: the row's checks, Funrural,
// the document's label and mask, the entity's new document carried by the
// form; the signature cards (committing, a failing one undoing only
// itself, viewing through the desktop seam), the documents with their
// rules, the platform lock and the PDF, the return file from a peer, and
// the suspension processes. Rows are checked from another connection.
#include "tests/registry/EntidadeTeste.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/rtl/DateUtils.h"
#include "platform/ui/Shell.h"
#include "registry/U_EntidadePecuaristaDocumentos.h"
#include "registry/U_Entidade2_Pecuarista.h"
#include "tests/platform/http/FakeHttpPeer.h"

namespace {

using namespace teste;
using ui::testing::ScriptedAnswers;
using ui::testing::ShellRecorder;

// Keeps the entity detail form and the rancher form opened over it together. Members are destroyed
// in reverse order, so the rancher form goes before the detail form; swapping the two declarations
// would reverse that.
struct TPecuarista {
    TDetalhe detalhe;
    std::unique_ptr<TF_Entidade2_Pecuarista> form;
    TF_Entidade2_Pecuarista* operator->() const { return form.get(); }
};

// Opens the detail of the entity, optionally picks another legal form there, and then creates the
// rancher form. With the default of -1 the entity keeps the legal form it was opened with.
TPecuarista AbrePecuarista(int id = 700, int formaJuridica = -1)
{
    TPecuarista p{AbreDetalhe(id), nullptr};
    if (formaJuridica >= 0) p.detalhe->dbrgFormaJuridica->SetItemIndex(formaJuridica);
    // The choice of legal form has to be made before this line: the label and mask test reads what
    // the new form shows without touching it again. The smart pointer takes ownership of the
    // created form.
    p.form.reset(ui::CreateForm<TF_Entidade2_Pecuarista>(quarion::Application()));
    return p;
}

// Collects the texts of the message boxes and skips other dialogs that were recorded, such as the
// form itself. Questions like "Deseja gravar os dados?" count as messages too. Pass the size of
// Shown() taken before an action as desde to get just the boxes that action raised.
std::vector<std::string> Mensagens(const ScriptedAnswers& a, std::size_t desde = 0)
{
    std::vector<std::string> m;
    for (std::size_t i = desde; i < a.Shown().size(); ++i)
        if (a.Shown()[i].kind == ui::ShownDialog::Message) m.push_back(a.Shown()[i].text);
    return m;
}

// Makes the session's pending work visible to Scalar, which reads from another connection. It does
// nothing when no transaction is open, so a test may call it without knowing whether the form
// already closed its own.
void Commit()
{
    if (Banco().InTransaction()) Banco().Commit();
}

// Writes the bytes and returns the full path. The local QFile closes and flushes when the function
// returns, so the content is on disk before the caller hands the path to the form.
QString Arquivo(const QTemporaryDir& pasta, const QString& nome, const QByteArray& bytes)
{
    QFile f(pasta.filePath(nome));
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return f.fileName();
}

// A missing file and an empty one both give an empty array, so comparing the result with a
// non-empty text also proves that the file exists.
QByteArray Conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Each test starts with entity 700, a natural person of the rancher kind, and no open judicial
// processes, documents or cards. Errors that reach the exception handler are gathered in erros and
// turned into failures at the end of the test.
class Entidade2Pecuarista : public ::testing::Test {
protected:
    // The derived fixtures inherit this, so it runs once for each of the three suites against the
    // same database. That is why the table, the function and the trigger are created in a form
    // that can be repeated.
    static void SetUpTestSuite()
    {
        CarregaModulo();
        // A card is refused while public.cartao_recusado has a row.
        Exec(R"SQL(
            create table if not exists public.cartao_recusado (id numeric);
            create or replace function public.recusa_cartao() returns trigger language plpgsql as $$
            begin
              if exists (select 1 from public.cartao_recusado) then raise exception 'cartão recusado'; end if;
              return new;
            end $$;
            do $$ begin
              if not exists (select 1 from pg_trigger where tgname = 'recusa_cartao') then
                create trigger recusa_cartao before insert on zepra_pec.pecuarista_assinatura
                  for each row execute function public.recusa_cartao();
              end if;
            end $$;
        )SQL");
    }
    // Cards, documents and processes left by an earlier test are deleted, the refusal table is
    // emptied so cards are accepted again, and batch reservation is switched off. A test that
    // needs either of the last two turns it on itself.
    void SetUp() override
    {
        DadosBase();
        Exec(R"SQL(
            delete from public.cartao_recusado;
            delete from zepra_pec.pecuarista_assinatura;
            delete from zepra_pec.pecuarista_documentos;
            delete from zepra_pec.pecuarista_processo_judicial;
            delete from zepra_fis.reinf_processo;
            update zepra.config_zepra set lotes_abate_manual_reservados = 0;
        )SQL");
        Entidade(700, "JOSÉ DA SILVA ARAÚJO", "F", "529.982.247-25");
        Tipo(700, kPecuarista);
        // The handler captures this fixture, so it must be installed again for each test;
        // otherwise errors would be written to a fixture that no longer exists.
        ui::SetExceptionHandler([this](QObject*, const std::exception& e) { erros.push_back(e.what()); });
    }
    void TearDown() override
    {
        // Whatever a test left pending is dropped here, so it cannot leak into the next one.
        if (Banco().InTransaction()) Banco().Rollback();
        // The forms of the test body are already destroyed at this point; clearing the global
        // keeps the next test from meeting a stale pointer.
        F_Entidade2_Pecuarista = nullptr;
        // An error a test expects must be taken out of erros by that test, as the card viewing
        // test does, or it is reported here.
        for (const std::string& e : erros) ADD_FAILURE() << "error: " << e;
        erros.clear();
    }
    // A stored rancher row for entity 700.
    static void Linha(const std::string& colunas = "", const std::string& valores = "")
    {
        // Both extra strings are pasted in directly and must start with a comma, for example ",
        // destaca_funrural" with ", 1". The key is fixed at 70, which the card and document rows
        // refer to, so a test can call this once.
        Exec("insert into zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj" + colunas +
             ") values (70, 700, '529.982.247-25'" + valores + ")");
    }
    std::vector<std::string> erros;
};

TEST_F(Entidade2Pecuarista, ANewRancherTakesItsKeyAtOnceAndNoStoresNothing)
{
    TPecuarista p = AbrePecuarista();
    ScriptedAnswers answers;
    // ShowModal blocks until the dialog closes, so the steps are registered beforehand and run
    // while the form is on screen.
    answers.Act([&](QDialog& d) {
        db::TQuery& q = p->Q_Pecuarista;
        EXPECT_EQ(q.State(), db::dsInsert);
        // The sequence holds the last number handed out. Finding that number in the field shows
        // that the key was drawn while opening the form, not when saving.
        EXPECT_EQ(q.FieldByName("ID_PECUARISTA").AsString(),
                  NaTransacao("select last_value from zepra_pec.sq_pecuarista"));
        EXPECT_EQ(q.FieldByName("CPF_CNPJ").AsString(), "529.982.247-25");
        EXPECT_EQ(q.FieldByName("TIPO_PESSOA").AsString(), "F");
        EXPECT_EQ(q.FieldByName("INCIDENCIA_FUNRURAL").AsString(), "R");
        EXPECT_EQ(q.FieldByName("PREVIDENCIA_CONTRIBUICAO").AsString(), "1");
        EXPECT_EQ(p->PageControl1->count(), 4);
        EXPECT_EQ(p->PageControl1->currentWidget(), p->tsDados);
        // In Qt a widget counts as visible only when its window is shown too, so these two checks
        // mean something only inside the running dialog.
        EXPECT_FALSE(p->gbLotes->isVisible());
        EXPECT_FALSE(p->B_Novo->isVisible());
        // The answer is queued before the click, because the click opens the question and waits
        // for it.
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    ui::ShowModal(*p.form);
    ASSERT_GE(answers.Shown().size(), 2u);
    // Entry 0 is the rancher form itself, so the question is entry 1.
    EXPECT_EQ(answers.Shown()[1].text, "Deseja gravar os dados?");
    // Without this commit a row wrongly left in the transaction would be invisible to the count
    // below, and the test would pass for the wrong reason.
    Commit();
    EXPECT_EQ(Scalar("select count(*) from zepra_pec.pecuarista"), "0");
}

TEST_F(Entidade2Pecuarista, SavingWritesTheRowAndOneKindRowWithTheDefaultIndicator)
{
    // The kind links are removed first, so the one counted at the end must have been written by
    // the save.
    Exec("delete from zepra_ven.relacionamento_entidade");
    // The first pass inserts the rancher and the second opens the stored row and saves it again.
    // Both counts must still be 1, which shows that saving twice duplicates neither the rancher
    // nor its kind link.
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TPecuarista p = AbrePecuarista();
        // Emptied on purpose: the save has to put the 1 back, as the query below expects.
        p->Q_Pecuarista.FieldByName("PREVIDENCIA_CONTRIBUICAO").Clear();
        p->Q_Pecuarista.FieldByName("CNPJ").AsString("11.222.333/0001-81");
        EXPECT_TRUE(p->GravaDados());
        Commit();
    }
    // The aggregates let one query return the count together with the values. In SQL a null in the
    // concatenation makes the whole result null, so a missing value fails the comparison as well.
    EXPECT_EQ(Scalar("select count(*) || ' ' || max(previdencia_contribuicao) || ' ' || max(cnpj)"
                     " from zepra_pec.pecuarista where id_entidade = 700"),
              "1 1 11.222.333/0001-81");
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700"
                     " and id_tipo_entidade = " + std::to_string(kPecuarista)),
              "1");
}

TEST_F(Entidade2Pecuarista, TheRowsChecksBeforeItIsSaved)
{
    // The trailing spaces are part of the expected texts, which are compared whole.
    const char* ruc = "Dígito Verificador do RUC inválido! ";
    const char* cnpj = "CNPJ Inválido!";
    const char* inicial = "Atenção! O campo Lote Inicial deve conter valor maior que Zero. ";
    const char* final = "Atenção! O campo Lote Final deve conter valor maior que Zero. ";
    const char* ordem = "Atenção! O campo Lote Final deve ser maior ou igual ao Lote Inicial. ";
    // Country 55 is home and 5860 is abroad. The RUC rows differ in the check digit: 1234567-9
    // passes for a company and 1234567-3 is refused, yet the latter passes for a person or at
    // home. The field possuiCnpj decides whether the second CNPJ is looked at, and lotes whether
    // the batch range is.
    const struct {
        const char* caso;
        int pais;
        const char* tipoPessoa;
        const char* documento;
        int possuiCnpj;
        const char* cnpj;
        int lotes, loteInicial, loteFinal;
        const char* mensagem; // empty: saved
    } casos[] = {
        {"RUC of a company, right digit", 5860, "J", "1234567-9", 0, "", 0, 0, 0, ""},
        {"RUC of a company, wrong digit", 5860, "J", "1234567-3", 0, "", 0, 0, 0, ruc},
        {"RUC of a cooperative, wrong digit", 5860, "C", "1234567-3", 0, "", 0, 0, 0, ruc},
        {"a person abroad is not checked", 5860, "F", "1234567-3", 0, "", 0, 0, 0, ""},
        {"no RUC check at home", 55, "J", "1234567-3", 0, "", 0, 0, 0, ""},
        {"home CNPJ valid", 55, "J", "04.252.011/0001-10", 1, "11.222.333/0001-81", 0, 0, 0, ""},
        {"home CNPJ invalid", 55, "J", "04.252.011/0001-10", 1, "11.222.333/0001-82", 0, 0, 0, cnpj},
        {"all-nines document", 55, "J", "99.999.999/9999-99", 1, "11.222.333/0001-81", 0, 0, 0, cnpj},
        {"CNPJ not in use", 55, "J", "99.999.999/9999-99", 0, "11.222.333/0001-82", 0, 0, 0, ""},
        {"abroad the CNPJ is not checked", 5860, "F", "1234567", 1, "11.222.333/0001-82", 0, 0, 0, ""},
        {"batch 0 refused", 55, "F", "529.982.247-25", 0, "", 1, 0, 0, inicial},
        {"final batch 0 refused", 55, "F", "529.982.247-25", 0, "", 1, 5, 0, final},
        {"equal ends accepted", 55, "F", "529.982.247-25", 0, "", 1, 5, 5, ""},
        {"final below initial refused", 55, "F", "529.982.247-25", 0, "", 1, 5, 3, ordem},
        {"batches unchecked when not reserved", 55, "F", "529.982.247-25", 0, "", 0, 5, 3, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The settings are stored before the form is opened, so each case runs under its own
        // country and batch reservation.
        Exec("update zepra.config_zepra set codigo_pais_empresa = " + std::to_string(c.pais) +
             ", valida_ruc_registro_exterior = 1, validar_cnpj_cpf = 1, lotes_abate_manual_reservados = " +
             std::to_string(c.lotes));
        TPecuarista p = AbrePecuarista();
        db::TQuery& q = p->Q_Pecuarista;
        // The values go straight into the row, replacing what the form took from the entity. This
        // lets one natural person stand for companies, cooperatives and foreign documents.
        q.FieldByName("TIPO_PESSOA").AsString(c.tipoPessoa);
        q.FieldByName("CPF_CNPJ").AsString(c.documento);
        q.FieldByName("POSSUI_CNPJ").AsInteger(c.possuiCnpj);
        q.FieldByName("CNPJ").AsString(c.cnpj);
        q.FieldByName("NR_LOTE_INICIAL").AsInteger(c.loteInicial);
        q.FieldByName("NR_LOTE_FINAL").AsInteger(c.loteFinal);
        ScriptedAnswers answers;
        // A refusal is recognised by the save being aborted, not by its return value.
        const bool abortou = Aborta([&] { p->GravaDados(); });
        const std::vector<std::string> m = Mensagens(answers);
        // An empty text in the table stands for a row that must be saved without any message.
        if (*c.mensagem) {
            EXPECT_TRUE(abortou);
            EXPECT_EQ(m, std::vector<std::string>{c.mensagem});
            EXPECT_EQ(q.State(), db::dsInsert) << "the row stays in edit";
            // This count is read inside the session's own transaction, where an unsaved or
            // uncommitted row would show up. From another connection it would be 0 in either case.
            EXPECT_EQ(NaTransacao("select count(*) from zepra_pec.pecuarista"), "0");
            if (std::string(c.mensagem) == cnpj) {
                EXPECT_EQ(answers.Shown()[0].caption, "Atenção");
            }
        } else {
            EXPECT_FALSE(abortou);
            // The text after the arrow is evaluated only if the check fails, so front() is never
            // called on an empty list.
            EXPECT_TRUE(m.empty()) << m.front();
            EXPECT_EQ(NaTransacao("select count(*) from zepra_pec.pecuarista"), "1");
        }
        // Accepted rows are not committed; undoing them here lets the next case start without a
        // rancher, so the counts of 0 and 1 stay exact.
        if (Banco().InTransaction()) Banco().Rollback();
    }
}

// A rate can be typed only with "Destaca Funrural" and the payroll
// incidence; unchecking puts the rate back to 0 and the incidence on revenue.
TEST_F(Entidade2Pecuarista, FunruralRateOnlyWithTheWithholdingOnThePayroll)
{
    // The row starts in the one combination that allows a rate: withholding on, incidence F and a
    // rate of 2.5.
    Linha(", destaca_funrural, incidencia_funrural, aliquota_funrural", ", 1, 'F', 2.5");
    TPecuarista p = AbrePecuarista();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        db::TQuery& q = p->Q_Pecuarista;
        EXPECT_EQ(q.State(), db::dsEdit);
        EXPECT_TRUE(p->edtAliquotaFunrural->isEnabled()) << "stored on the payroll";
        EXPECT_TRUE(p->rgIncidenciaFunrural->isEnabled());
        // This click takes the stored 1 to 0, and three things follow at once: the rate falls from
        // 2.5 to 0, the incidence goes from F to R and both controls are disabled.
        p->cbDestacaFunrural->click();
        EXPECT_EQ(q.FieldByName("DESTACA_FUNRURAL").AsString(), "0");
        EXPECT_EQ(q.FieldByName("ALIQUOTA_FUNRURAL").AsFloat(), 0);
        EXPECT_EQ(q.FieldByName("INCIDENCIA_FUNRURAL").AsString(), "R");
        EXPECT_FALSE(p->edtAliquotaFunrural->isEnabled());
        EXPECT_FALSE(p->rgIncidenciaFunrural->isEnabled());
        // Checking the box again does not bring the old values back. The incidence is still R from
        // the step before, so its group opens while the rate stays closed.
        p->cbDestacaFunrural->click();
        EXPECT_TRUE(p->rgIncidenciaFunrural->isEnabled());
        EXPECT_FALSE(p->edtAliquotaFunrural->isEnabled()) << "still on revenue";
        p->rgIncidenciaFunrural->SetItemIndex(1);
        // The signal is emitted by hand after the index is set, as a user's click would do; index
        // 1 stores F in the row.
        emit p->rgIncidenciaFunrural->clicked(1);
        EXPECT_EQ(q.FieldByName("INCIDENCIA_FUNRURAL").AsString(), "F");
        EXPECT_TRUE(p->edtAliquotaFunrural->isEnabled());
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
}

TEST_F(Entidade2Pecuarista, TheDocumentsLabelAndMaskByLegalFormAtHomeAndAbroad)
{
    // The compiler turns each double backslash into a single one, so the database receives masks
    // in which a backslash marks the next character as literal.
    Exec("update zepra.config_zepra set mascara_cnpj = '00\\.000\\.000\\/0000\\-00;1;_',"
         " mascara_cpf = '000\\.000\\.000\\-00;1;_', nomenclatura_registro_exterior = 'RUC',"
         " exterior_nomenclatura_fisica = 'CI', exterior_mascara_pessoa_jurid = '9999999\\-9;1;_',"
         " exterior_mascara_pessoa_fisica = '9999999;1;_'");
    const std::string cnpj = "00\\.000\\.000\\/0000\\-00;1;_";
    // Legal form 0 is a company, 1 a person and 2 any other. The first two take label and mask
    // from the home or the foreign settings, while form 2 shows the plain document label with no
    // mask in both countries.
    const struct {
        int pais, forma;
        const char* rotulo;
        std::string mascara;
    } casos[] = {
        {55, 0, "CNPJ", cnpj},         {55, 1, "CPF", "000\\.000\\.000\\-00;1;_"},
        {55, 2, "NºDocumento", ""},     {5860, 0, "RUC", "9999999\\-9;1;_"},
        {5860, 1, "CI", "9999999;1;_"}, {5860, 2, "NºDocumento", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.pais) + " " + std::to_string(c.forma));
        Exec("update zepra.config_zepra set codigo_pais_empresa = " + std::to_string(c.pais));
        TPecuarista p = AbrePecuarista(700, c.forma);
        EXPECT_EQ(p->lblCPF_CNPJ->text().toStdString(), c.rotulo);
        EXPECT_EQ(p->Q_Pecuarista.FieldByName("CPF_CNPJ").EditMask, c.mascara);
        // The separate CNPJ field keeps the home mask in all six cases, even where the document
        // itself uses a foreign one.
        EXPECT_EQ(p->Q_Pecuarista.FieldByName("CNPJ").EditMask, cnpj);
        // Opening the form leaves a transaction open; it is dropped so the next case begins with a
        // new one.
        if (Banco().InTransaction()) Banco().Rollback();
    }
    // Abroad without names of its own, the home names.
    Exec("update zepra.config_zepra set codigo_pais_empresa = 5860, nomenclatura_registro_exterior = null");
    // The temporary forms live until the end of the whole statement, so the label is read while
    // they still exist.
    EXPECT_EQ(AbrePecuarista(700, 0)->lblCPF_CNPJ->text().toStdString(), "CNPJ");
}

// The entity's new document goes through the rancher form's save: its
// checks run, and a row holding another document is left alone.
TEST_F(Entidade2Pecuarista, TheEntitysNewDocumentReachesTheRowThroughTheForm)
{
    // In the first case the row holds the entity's old document and follows the change. In the
    // second it holds another text and stays, while the entity is still saved. In the third the
    // batch check is on and the initial batch is not filled in, so the whole save is refused and
    // the row keeps its old document.
    const struct {
        const char* documento;
        int lotes;
        const char* depois;
        bool gravou;
    } casos[] = {
        {"529.982.247-25", 0, "714.602.380-01", true},
        {"OUTRO DOCUMENTO", 0, "OUTRO DOCUMENTO", true},
        {"529.982.247-25", 1, "529.982.247-25", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.documento + std::to_string(c.lotes));
        Exec("delete from zepra_pec.pecuarista; update zepra.config_zepra set lotes_abate_manual_reservados = " +
             std::to_string(c.lotes));
        Exec("insert into zepra_pec.pecuarista (id_pecuarista, id_entidade, cpf_cnpj) values (70, 700, " +
             rtl::QuotedStr(c.documento) + ")");
        // The first case commits 714.602.380-01 to the entity. Without this reset the later cases
        // would not start from an old document equal to the one in the row.
        Exec("update zepra_ven.entidade set cpf_cnpj = '529.982.247-25' where id_entidade = 700");
        TDetalhe f = AbreDetalhe(700);
        f->qryEntidade.Edit();
        f->qryEntidade.FieldByName("CPF_CNPJ").AsString("714.602.380-01");
        ScriptedAnswers answers;
        // Starts as false because an abort leaves the lambda before anything is assigned.
        bool gravou = false;
        Aborta([&] { gravou = f->GravaEntidade(); });
        EXPECT_EQ(gravou, c.gravou);
        if (!c.gravou) {
            EXPECT_EQ(Mensagens(answers),
                      std::vector<std::string>{"Atenção! O campo Lote Inicial deve conter valor maior que Zero. "});
        }
        // The test opens no rancher form itself; the one used by the entity's save must be gone
        // afterwards, also when that save was refused.
        EXPECT_EQ(F_Entidade2_Pecuarista, nullptr) << "released";
        // Committed in the refused case too, so the query below would reveal any change the
        // refused save had left behind.
        Commit();
        EXPECT_EQ(Scalar("select cpf_cnpj from zepra_pec.pecuarista where id_pecuarista = 70"), c.depois);
    }
}

TEST_F(Entidade2Pecuarista, AnInactiveEntitysRancherIsOnlyViewedAndClosesUnasked)
{
    Linha();
    // Set before the form is opened, since the inactive state has to be known when the form
    // decides whether to edit.
    Exec("update zepra_ven.entidade set ativa = 0 where id_entidade = 700");
    TPecuarista p = AbrePecuarista();
    ScriptedAnswers answers;
    answers.Act([&](QDialog& d) {
        EXPECT_FALSE(p->Editando());
        // Either way of blocking the field is accepted: disabled or read-only.
        EXPECT_TRUE(!p->edtCPF_CNPJ->isEnabled() || p->edtCPF_CNPJ->isReadOnly());
        for (QWidget* w : std::initializer_list<QWidget*>{p->btnIncluiCartao, p->btnIncluiDocumento,
                                                          p->btnIncluiProcesso, p->B_Grava})
            EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
        EXPECT_TRUE(p->B_Sair->isEnabled());
        p->B_Sair->click();
        EXPECT_FALSE(d.isVisible());
    });
    ui::ShowModal(*p.form);
    // The single entry is the form itself.
    EXPECT_EQ(answers.Shown().size(), 1u) << "nothing asked";
    Commit();
    EXPECT_EQ(Scalar("select count(*) from zepra_ven.relacionamento_entidade where id_entidade = 700"), "1");
}

// --- Signature cards -------------------------------------------------------------------

class Entidade2PecuaristaCartoes : public Entidade2Pecuarista {
protected:
    // The base set-up comes first because it empties the card table and creates the entity; the
    // rancher row follows because the card refers to its key 70.
    void SetUp() override
    {
        Entidade2Pecuarista::SetUp();
        Linha();
        // The card is stored without data_vigencia. A null there marks the current card, which is
        // how the tests below find it.
        Exec("insert into zepra_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, usuario,"
             " data_inclusao, cartao_assinatura_nome, cartao_assinatura_arquivo)"
             " values (1, 70, 'ZEPRA', '2024-01-02 10:00:00', 'primeiro.txt', 'um')");
    }
    QTemporaryDir pasta;
};

// Adding a card must end the current one and become current itself, so exactly one row has no end
// date afterwards. The test never calls Commit: that the other connection sees the result proves
// the form committed by itself.
TEST_F(Entidade2PecuaristaCartoes, ASecondCardEndsTheFirstWithTheServerDateAndCommits)
{
    const QString caminho = Arquivo(pasta, "segundo.pdf", "%PDF-1.4 dois");
    TPecuarista p = AbrePecuarista();
    ShellRecorder shell;
    shell.Escolhe(caminho);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        p->btnIncluiCartao->click();
        EXPECT_EQ(p->Q_CartaoAssinatura.RecordCount(), 2);
        // Answering no to the form's question does not take the card back, since it was already
        // committed.
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
    ASSERT_EQ(shell.Escolhas().size(), 1u);
    EXPECT_EQ(shell.Escolhas()[0].filtros, (QStringList{"txt (*.txt)", "pdf (*.pdf)", "doc (*.doc)", "xls (*.xls)"}));
    // Committed: seen from another connection, the session's transaction closed.
    EXPECT_EQ(Scalar("select count(*) from zepra_pec.pecuarista_assinatura where data_vigencia is null"), "1");
    // Only the day is compared, because the time of the click is not known exactly. A bare boolean
    // comes back from the server as t, while one joined to text, as in the next query, reads true.
    EXPECT_EQ(Scalar("select to_char(data_vigencia, 'YYYY-MM-DD') = to_char(now(), 'YYYY-MM-DD')"
                     " from zepra_pec.pecuarista_assinatura where id_pecuarista_assinatura = 1"),
              "t");
    // The filter on the missing end date picks the new card, as the first one has been ended.
    EXPECT_EQ(Scalar("select cartao_assinatura_nome || ' ' || convert_from(cartao_assinatura_arquivo, 'UTF8') ||"
                     " ' ' || (usuario is not null) || ' ' || (data_inclusao is not null)"
                     " from zepra_pec.pecuarista_assinatura where data_vigencia is null"),
              "segundo.pdf %PDF-1.4 dois true true");
    EXPECT_EQ(Scalar("select count(*) from zepra_pec.pecuarista where id_pecuarista = 70"), "1");
}

// A card the server refuses shows its message; the earlier card stays the
// current one and what the entity form had pending stays in its transaction.
TEST_F(Entidade2PecuaristaCartoes, AFailingCardUndoesOnlyItself)
{
    // Any row in this table makes the trigger raise its error on the next card; the base set-up
    // removes it for the following test.
    Exec("insert into public.cartao_recusado values (1)");
    const QString caminho = Arquivo(pasta, "segundo.txt", "dois");
    TPecuarista p = AbrePecuarista();
    ASSERT_TRUE(Banco().InTransaction());
    // Plays the part of work the entity form has not committed yet. The returning clause is there
    // because this helper expects a value back.
    NaTransacao("update zepra_ven.entidade set observacao = 'PENDENTE' where id_entidade = 700 returning 1");
    ShellRecorder shell;
    shell.Escolhe(caminho);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        p->btnIncluiCartao->click();
        EXPECT_EQ(p->Q_CartaoAssinatura.RecordCount(), 1);
        // Nothing of the failed card may stay in the cache, or a later save would send it again.
        EXPECT_FALSE(p->Q_CartaoAssinatura.UpdatesPending());
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
    const std::vector<std::string> m = Mensagens(answers);
    ASSERT_FALSE(m.empty());
    // Searching backwards from position 0 tests whether the message starts with this text; the
    // server's own error follows it.
    EXPECT_EQ(m[0].rfind("Problemas ao Incluir o Cartão de Assinatura \r", 0), 0u) << m[0];
    EXPECT_NE(m[0].find("cartão recusado"), std::string::npos) << m[0];
    // In PostgreSQL an error spoils the whole transaction unless it is rolled back to a savepoint.
    // These queries work and still find the pending note, so the failure undid the card and
    // nothing else.
    ASSERT_TRUE(Banco().InTransaction());
    EXPECT_EQ(NaTransacao("select observacao from zepra_ven.entidade where id_entidade = 700"), "PENDENTE");
    // The ending of the first card must be undone along with the failed insert, or there would be
    // no current card left.
    EXPECT_EQ(NaTransacao("select count(*) from zepra_pec.pecuarista_assinatura where data_vigencia is null"), "1");
    Commit();
    EXPECT_EQ(Scalar("select observacao from zepra_ven.entidade where id_entidade = 700"), "PENDENTE");
    EXPECT_EQ(Scalar("select string_agg(cartao_assinatura_nome, ',') from zepra_pec.pecuarista_assinatura"
                     " where data_vigencia is null"),
              "primeiro.txt");
}

TEST_F(Entidade2PecuaristaCartoes, ViewingWritesTheCardIntoTheFolderUnderItsLastNameAndOpensIt)
{
    const QString brevalto = QString::fromStdString(PastaTemporaria()) + "BREVALTO/";
    const QString fora = QString::fromStdString(PastaTemporaria()) + "fora_brevalto.txt";
    // Leftovers of an earlier run are removed, so files found later were written by this test.
    QFile::remove(brevalto + "primeiro.txt");
    QFile::remove(brevalto + "fora_brevalto.txt");
    QFile::remove(fora);
    // The stored name is cut to its last part: ../fora_brevalto.txt is written as
    // fora_brevalto.txt inside BREVALTO. A name ending in a separator has no last part and gives
    // the opening error, and a null name is reported as not attached. In those two cases nothing
    // is opened.
    const struct {
        const char* nome;
        const char* arquivo; // empty: nothing written
        const char* mensagem;
    } casos[] = {
        {"primeiro.txt", "primeiro.txt", ""},
        {"../fora_brevalto.txt", "fora_brevalto.txt", ""},
        {"..\\..\\", "", "Erro ao Abrir o Cartão de Assinatura!"},
        {"", "", "Cartão de Assinatura não anexado! Verifique."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec(std::string("update zepra_pec.pecuarista_assinatura set cartao_assinatura_nome = ") +
             (*c.nome ? rtl::QuotedStr(c.nome) : "null"));
        TPecuarista p = AbrePecuarista();
        ShellRecorder shell;
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) {
            p->btnVisualizaCartao->click();
            answers.Answer(ui::mrNo);
            p->B_Sair->click();
        });
        ui::ShowModal(*p.form);
        if (*c.arquivo) {
            EXPECT_EQ(Conteudo(brevalto + c.arquivo), "um");
            ASSERT_EQ(shell.Abertos().size(), 1u);
            EXPECT_EQ(shell.Abertos()[0], QUrl::fromLocalFile(brevalto + c.arquivo));
        } else {
            EXPECT_TRUE(shell.Abertos().empty());
        }
        // The error reaches the module's error form; the boxes come before.
        std::vector<std::string> m = erros;
        // The errors were copied to m and are expected here; left in erros they would fail the
        // test in TearDown.
        erros.clear();
        const std::vector<std::string> caixas = Mensagens(answers);
        // Errors are placed before the boxes, so entry 0 is the failure text and not the question
        // asked on closing.
        m.insert(m.end(), caixas.begin(), caixas.end());
        if (*c.mensagem) {
            ASSERT_FALSE(m.empty());
            EXPECT_EQ(m[0], c.mensagem);
        } else {
            // A card that opens normally leaves just the question on closing, with no message of
            // its own.
            EXPECT_EQ(m, std::vector<std::string>{"Deseja gravar os dados?"});
        }
    }
    EXPECT_FALSE(QFile::exists(fora)) << "nothing written outside the folder";
    QFile::remove(brevalto + "primeiro.txt");
    QFile::remove(brevalto + "fora_brevalto.txt");
}

// --- Documents ---------------------------------------------------------------------------

class Entidade2PecuaristaDocumentos : public Entidade2Pecuarista {
protected:
    void SetUp() override
    {
        Entidade2Pecuarista::SetUp();
        Linha();
    }
    // Stores a document of rancher 70 with result 1. Empty texts are written as null, and an
    // integracao of 0 stands for a document that has not been integrated.
    static void Documento(int id, int tipo, const std::string& emissao, int excluido = 0, int integracao = 0,
                          const std::string& url = "", const std::string& nome = "")
    {
        Exec("insert into zepra_pec.pecuarista_documentos (id_pecuarista_documentos, id_pecuarista, descricao, tipo,"
             " resultado, data_emissao_certidao, excluido, id_integracao, url_retorno_niceplanet, nome_arquivo)"
             " values (" + std::to_string(id) + ", 70, 'DOC " + std::to_string(id) + "', " + std::to_string(tipo) +
             ", 1, " + (emissao.empty() ? "null" : rtl::QuotedStr(emissao)) + ", " + std::to_string(excluido) +
             ", " + std::to_string(integracao) + ", " + (url.empty() ? "null" : rtl::QuotedStr(url)) + ", " +
             (nome.empty() ? "null" : rtl::QuotedStr(nome)) + ")");
    }
};

TEST_F(Entidade2PecuaristaDocumentos, TheRulesOfADocumentBeforeItIsStored)
{
    Documento(1, 1, "2024-03-01 08:00:00");
    // Marked as deleted, so its date of 5 March is free to be used again in the table below.
    Documento(2, 1, "2024-03-05", 1);
    // Types 2 and 4 need a validity, type 1 needs an emission date and a result, and type 3 needs
    // neither. For type 1 the day alone counts: 1 March at 17:30 clashes with the stored 1 March
    // at 08:00. An empty date or a result of 0 means the field is left unset.
    const struct {
        const char* caso;
        int tipo;
        const char* validade;
        const char* emissao;
        int resultado;
        const char* mensagem;
    } casos[] = {
        {"type 2 without validity", 2, "", "", 0, "Informe a Data de Validade! "},
        {"type 4 without validity", 4, "", "", 0, "Informe a Data de Validade! "},
        {"type 2 with validity", 2, "01/01/2025", "", 0, ""},
        {"type 1 without emission", 1, "", "", 1, "Informe a Data de Emissão Certidão! "},
        {"type 1 without result", 1, "", "01/04/2024", 0, "Informe o Resultado! "},
        {"type 1 on the same day", 1, "", "01/03/2024 17:30:00", 1,
         "Não é possível inserir este documento, pois já existe outro documento com a mesma data de emissão "
         "certidão! "},
        {"type 1 on another day", 1, "", "02/03/2024", 1, ""},
        {"a deleted one does not count", 1, "", "05/03/2024", 1, ""},
        {"type 3 needs nothing", 3, "", "", 0, ""},
    };
    // One form serves all the cases, so accepted documents pile up. A new type 1 case therefore
    // needs a day no earlier case has used.
    TPecuarista p = AbrePecuarista();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        db::TQuery& d = p->Q_Documentos;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.caso);
            const std::size_t antes = answers.Shown().size();
            // The count is taken anew for each case, because the accepted rows before it stay in
            // the transaction.
            const std::string contagem = NaTransacao("select count(*) from zepra_pec.pecuarista_documentos");
            d.Insert();
            d.FieldByName("TIPO").AsInteger(c.tipo);
            // Dates in the table are written day first, so 01/03/2024 is 1 March.
            if (*c.validade) d.FieldByName("DATA_VALIDADE").AsDateTime(rtl::StrToDateTime(c.validade));
            if (*c.emissao) d.FieldByName("DATA_EMISSAO_CERTIDAO").AsDateTime(rtl::StrToDateTime(c.emissao));
            if (c.resultado) d.FieldByName("RESULTADO").AsInteger(c.resultado);
            // Post alone runs the rules and, when they pass, sends the row to the server; the
            // checks below find it there with no further call.
            const bool recusado = Aborta([&] { d.Post(); });
            EXPECT_EQ(recusado, *c.mensagem != 0);
            if (*c.mensagem) {
                EXPECT_EQ(Mensagens(answers, antes), std::vector<std::string>{c.mensagem});
                EXPECT_EQ(NaTransacao("select count(*) from zepra_pec.pecuarista_documentos"), contagem);
                // The refused row is still being inserted and has to be abandoned before the next
                // case inserts its own.
                d.Cancel();
            } else {
                EXPECT_EQ(std::stoi(NaTransacao("select count(*) from zepra_pec.pecuarista_documentos")),
                          std::stoi(contagem) + 1)
                    << "stored at once";
                EXPECT_FALSE(d.UpdatesPending());
            }
        }
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
}

// Document 1 carries an integration number and document 2 does not. Deleting both empties the
// list, but the table keeps the first with excluido at 1 and loses the second, hence the final
// "1:1".
TEST_F(Entidade2PecuaristaDocumentos, AnIntegratedDocumentIsLockedAndOnlyMarkedDeleted)
{
    Documento(1, 3, "", 0, 77);
    Documento(2, 3, "");
    TPecuarista p = AbrePecuarista();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        db::TQuery& d = p->Q_Documentos;
        ASSERT_EQ(d.RecordCount(), 2);
        ASSERT_TRUE(d.Locate("ID_PECUARISTA_DOCUMENTOS", {rtl::Variant(1)}));
        // Remembering the position leaves earlier dialogs out, so the comparison covers just the
        // refusal to edit.
        const std::size_t antes = answers.Shown().size();
        p->btnAlteraDocumento->click();
        EXPECT_EQ(Mensagens(answers, antes), std::vector<std::string>{"Já foi integrado a NicePlanet"});
        // The confirmation of the deletion is answered here, before the click that asks for it.
        answers.Answer(ui::mrYes);
        p->btnExcluiDocumento->click();
        EXPECT_EQ(d.RecordCount(), 1) << "gone from the list";
        ASSERT_TRUE(d.Locate("ID_PECUARISTA_DOCUMENTOS", {rtl::Variant(2)}));
        answers.Answer(ui::mrYes);
        p->btnExcluiDocumento->click();
        EXPECT_EQ(d.RecordCount(), 0);
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
    // Read inside the session, since the deletions have not been committed.
    EXPECT_EQ(NaTransacao("select string_agg(id_pecuarista_documentos || ':' || excluido, ',')"
                          " from zepra_pec.pecuarista_documentos"),
              "1:1");
}

// Attaching the PDF saves the new document first; leaving the dialog
// afterwards keeps row and file in the open transaction.
TEST_F(Entidade2PecuaristaDocumentos, AttachingAPdfStoresTheRowAtOnce)
{
    QTemporaryDir pasta;
    const QString pdf = Arquivo(pasta, "certidao.pdf", "%PDF-1.4 certidão");
    TPecuarista p = AbrePecuarista();
    ShellRecorder shell;
    shell.Escolhe(pdf);
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        // Registered from within the first script, this one runs for the next dialog, which the
        // include button opens. It must be in place before that click, because the click returns
        // only when the document dialog closes.
        answers.Act([&](QDialog& dialogo) {
            TF_EntidadePecuaristaDocumentos& f = *F_EntidadePecuaristaDocumentos;
            EXPECT_EQ(&dialogo, static_cast<QDialog*>(&f));
            db::TQuery& d = p->Q_Documentos;
            EXPECT_EQ(d.State(), db::dsInsert);
            EXPECT_EQ(d.FieldByName("EXCLUIDO").AsString(), "0");
            d.FieldByName("DESCRICAO").AsString("CERTIDÃO");
            d.FieldByName("TIPO").AsInteger(3);
            // One click takes the chosen file, posts the new row and stores name and content with
            // it, all while the dialog is still open.
            f.btnArquivo->click();
            EXPECT_EQ(NaTransacao("select descricao || ' ' || nome_arquivo || ' ' || convert_from(arquivo, 'UTF8')"
                                  " from zepra_pec.pecuarista_documentos"),
                      "CERTIDÃO certidao.pdf %PDF-1.4 certidão");
            EXPECT_EQ(f.edtNomeArquivo->text().toStdString(), "certidao.pdf");
            // No is the answer to the document dialog here; the row has already been posted, so
            // the list still shows one document afterwards.
            answers.Answer(ui::mrNo);
            f.B_Sair->click();
        });
        p->btnIncluiDocumento->click();
        EXPECT_EQ(p->Q_Documentos.RecordCount(), 1);
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
    ASSERT_EQ(shell.Escolhas().size(), 1u);
    EXPECT_EQ(shell.Escolhas()[0].filtros, QStringList{"Arquivos pdf (*.pdf)"});
    // Unlike a signature card, a document waits for the session's commit: the other connection
    // sees 0 rows before it and the file name after it.
    EXPECT_EQ(Scalar("select count(*) from zepra_pec.pecuarista_documentos"), "0") << "not committed";
    Commit();
    EXPECT_EQ(Scalar("select nome_arquivo from zepra_pec.pecuarista_documentos"), "certidao.pdf");
}

TEST_F(Entidade2PecuaristaDocumentos, TheReturnFileFromThePlatformIsDownloadedAndOpened)
{
    testpeer::FakeHttpPeer peer;
    ASSERT_TRUE(peer.Listen());
    // The same reply serves all three cases.
    peer.SetReply({200, "OK", {{"Content-Type", "application/pdf"}}, "%PDF retorno"});
    const QString temporaria = QString::fromStdString(PastaTemporaria());
    // The stored name is cut to its last part here as well: ../../retorno_71.pdf is saved as
    // retorno_71.pdf in the temporary folder. With no name, nothing is saved or opened.
    const struct {
        const char* nome;
        const char* arquivo; // empty: nothing written or opened
    } casos[] = {{"retorno_70.pdf", "retorno_70.pdf"}, {"../../retorno_71.pdf", "retorno_71.pdf"}, {"", ""}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        Exec("delete from zepra_pec.pecuarista_documentos");
        Documento(1, 3, "", 0, 9, peer.Url("/retorno/1"), c.nome);
        // An old copy would make the content check pass without a download.
        if (*c.arquivo) QFile::remove(temporaria + c.arquivo);
        TPecuarista p = AbrePecuarista();
        ShellRecorder shell;
        ScriptedAnswers answers;
        answers.Act([&](QDialog&) {
            const int coluna = 6;
            // The column is addressed by position, so its field is checked first; reordering the
            // grid then stops the test here instead of clicking another cell.
            ASSERT_EQ(p->grdDocumentos->ColumnAt(coluna)->FieldName, "URL_RETORNO_NICEPLANET");
            // Emits the grid's signal for the first row, as a click on the link cell would.
            emit p->grdDocumentos->clicked(p->grdDocumentos->model()->index(0, coluna));
            answers.Answer(ui::mrNo);
            p->B_Sair->click();
        });
        ui::ShowModal(*p.form);
        if (*c.arquivo) {
            EXPECT_EQ(Conteudo(temporaria + c.arquivo), "%PDF retorno");
            ASSERT_EQ(shell.Abertos().size(), 1u);
            EXPECT_EQ(shell.Abertos()[0], QUrl::fromLocalFile(temporaria + c.arquivo));
            QFile::remove(temporaria + c.arquivo);
        } else {
            EXPECT_TRUE(shell.Abertos().empty());
        }
        EXPECT_EQ(Mensagens(answers), std::vector<std::string>{"Deseja gravar os dados?"}) << "no message of its own";
    }
    // Three requests for three cases: the document without a name is fetched too, although nothing
    // is done with the reply.
    EXPECT_EQ(peer.Requests().size(), 3u);
    EXPECT_EQ(peer.Requests()[0].target, "/retorno/1");
}

// --- Suspension processes ----------------------------------------------------------------

TEST_F(Entidade2Pecuarista, ProcessesOfTheSameValidityOrTheSameProcessAreRefused)
{
    Linha();
    // Processes 1 and 2 share both dates. Processes 3 and 4 share the start and have no end.
    Exec(R"SQL(
        insert into zepra_fis.reinf_processo (id_reinf_processo, codigo_empresa, codigo_tipo_processo,
               numero_processo, inicio_validade, fim_validade)
        values (1, 1, 2, 'P-1', '2024-01-01', '2024-12-31'), (2, 1, 1, 'P-2', '2024-01-01', '2024-12-31'),
               (3, 1, 1, 'P-3', '2024-01-01', null), (4, 1, 1, 'P-4', '2024-01-01', null);
    )SQL");
    const char* validade = "Operação Não Permitida. Já Existe Um Processo com a mesma Validade!";
    const char* mesmo = "Operação Não Permitida. Esse mesmo processo já foi adicionado!";
    // Process 2 is refused because its period equals that of process 1. Process 4 is accepted next
    // to 3, so equal starts with open ends do not count as the same validity. Process 1 again also
    // repeats its own period, yet the message must be the one about the same process, so that
    // check takes precedence.
    const struct {
        int processo;
        const char* mensagem;
    } casos[] = {{1, ""}, {2, validade}, {3, ""}, {4, ""}, {1, mesmo}};
    TPecuarista p = AbrePecuarista();
    ScriptedAnswers answers;
    answers.Act([&](QDialog&) {
        // The lookup offers only the processes not yet linked.
        answers.Act([&](QDialog& pesquisa) {
            // All four processes are on offer, as none is linked yet; the chosen one is found by
            // its key, not by its place in the list.
            EXPECT_EQ(F_PesquisaGlobal5->Query->RecordCount(), 4);
            ASSERT_TRUE(F_PesquisaGlobal5->Query->Locate("Chave Processo", {rtl::Variant(1)}));
            pesquisa.accept();
        });
        p->btnIncluiProcesso->click();
        EXPECT_EQ(p->Q_Processos.RecordCount(), 1);
        EXPECT_EQ(p->Q_Processos.FieldByName("TIPO").AsString(), "JUDICIAL");
        // The second lookup is opened just to count: process 1 is gone from it, and nothing is
        // accepted, so one link exists when the loop begins.
        answers.Act([&](QDialog&) { EXPECT_EQ(F_PesquisaGlobal5->Query->RecordCount(), 3); });
        p->btnIncluiProcesso->click();
        db::TQuery& l = p->Q_Processos;
        for (const auto& c : casos) {
            SCOPED_TRACE(c.processo);
            // The first entry was linked through the lookup. The last entry has the same number
            // but expects a message, so it is not skipped.
            if (c.processo == 1 && !*c.mensagem) continue; // linked above
            const std::size_t antes = answers.Shown().size();
            l.Insert();
            l.FieldByName("ID_REINF_PROCESSO").AsInteger(c.processo);
            // The rules run on Post, so a refused link never reaches the server.
            const bool recusado = Aborta([&] { l.Post(); });
            EXPECT_EQ(recusado, *c.mensagem != 0);
            if (recusado) {
                EXPECT_EQ(Mensagens(answers, antes), std::vector<std::string>{c.mensagem});
                EXPECT_EQ(answers.Shown().back().caption, "Atenção");
                l.Cancel();
            } else {
                // An accepted link is held in the cache after Post; it is sent here and the cache
                // cleared, so the next case is checked against links already stored.
                l.ApplyUpdates();
                l.CommitUpdates();
            }
        }
        answers.Answer(ui::mrNo);
        p->B_Sair->click();
    });
    ui::ShowModal(*p.form);
    // Process 2 and the second attempt at process 1 left nothing behind. The ordering inside the
    // aggregate keeps the expected text independent of the order of the rows.
    EXPECT_EQ(NaTransacao("select string_agg(id_reinf_processo::text, ',' order by id_reinf_processo)"
                          " from zepra_pec.pecuarista_processo_judicial"),
              "1,3,4");
}

} // namespace
