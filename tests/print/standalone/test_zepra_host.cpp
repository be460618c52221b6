// The stand-alone entry points from zepra-host, the host the module is
// loaded by: each prints the same page as in process and records its
// document, a hand-over too; the set-up dialog refused records nothing.
// The print dialog is confirmed for the forms that ask it.
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <set>
#include <string>
#include <vector>

#include "AvulsaTeste.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/Estacao.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

// What one zepra-host run left behind, copied out by Executa after the process ended, so a test
// can start a second run and still hold the first result.
struct Execucao {
    // Exit code of the host: the tests expect 0 for a run that is done and 3 for one that stopped
    // without printing. Executa overwrites the -1 in each run.
    int codigo = -1;
    // Contents of the file the output was sent to. It stays empty when the host wrote no file,
    // which the refused set-up tests check, and also when the output was "dump", since the bytes
    // are then in saida.
    std::string paginas;
    std::string erros;
    // Standard output: the "<entry> done" or "<entry> stopped" line, or the printed bytes
    // themselves when the output was "dump".
    std::string saida;
};

// saida: "dump" (standard output), "port" (a file as the port) or the default, the dump's file.
Execucao Executa(const std::string& entrada, int nota, int empresa, const char* setup = "OK",
                 const std::string& saida = "dump:")
{
    // The process id keeps test programs running side by side off each other's file. Calls within
    // one program share the name, so Executa has to finish with the file before it is called
    // again.
    const std::filesystem::path arquivo =
        std::filesystem::temp_directory_path() / ("quarion_avulsa_" + std::to_string(::getpid()) + ".txt");
    // A file left by an earlier run would otherwise be read as this run's pages when the host
    // prints nothing. Removing a file that is not there is no error.
    std::filesystem::remove(arquivo);
    QProcess processo;
    // The environment set on a QProcess replaces the inherited one, so it starts from a copy of
    // the system's and adds a single variable. The offscreen platform lets the Qt host run with no
    // display.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    processo.setProcessEnvironment(env);
    // Only a bare "dump" is passed as it is; the other forms end in a colon and get the path
    // added, so "port:" becomes "port:" followed by the temporary file's path. PrintDialog1 is
    // answered OK in each run, while the answer to Setup is the caller's.
    processo.start(ZEPRA_HOST, {"--conninfo", QString::fromStdString(quarion::test::ConnInfo()), "--module",
                                QUARION_MODULE, "--company", QString::number(empresa), "--output",
                                QString::fromStdString(saida == "dump" ? saida : saida + arquivo.string()), "--set",
                                QString("Setup=") + setup, "--set", "PrintDialog1=OK", "--key", QString::number(nota),
                                QString::fromStdString(entrada)});
    // The limit is 60 seconds. An ASSERT cannot be used here, as it returns without a value and
    // this function returns an Execucao, so after a timeout the function still goes on and the
    // caller's checks run too.
    EXPECT_TRUE(processo.waitForFinished(60000));
    Execucao e;
    e.codigo = processo.exitCode();
    e.erros = processo.readAllStandardError().toStdString();
    e.saida = processo.readAllStandardOutput().toStdString();
    // Read as binary because the Pendrel test compares the bytes. If the file does not exist, the
    // stream fails to open, nothing is copied and paginas ends up as "".
    std::ifstream in(arquivo, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    e.paginas = s.str();
    std::filesystem::remove(arquivo);
    return e;
}

TEST_F(AvulsaTest, EachEntryPointPrintsItsGoldenPageAndRecords)
{
    struct Caso {
        const char* entrada;
        int nota;
        int empresa;
        const char* golden;
    };
    // The entry point alone does not decide the page: harvel is listed with company 4 for its own
    // layout and with company 6 for Sorbel's, and dunmere with company 2 for its own and company 4
    // for Fardel's. A row therefore needs its invoice, company and golden page to agree.
    const Caso casos[] = {
        {"ex_impressao_nota_avulsa_dunmere_fardel", kFardel, 4, "fardel/cinco_titulos.txt"},
        {"ex_impressao_nota_avulsa_dunmere_kelbrin", kKelbrin, 5, "kelbrin/quatro_titulos.txt"},
        {"ex_ImpressaoNotaAvulsaLostara", kLostara, 7, "lostara/muitos_titulos.txt"},
        {"ex_impressao_nota_avulsa_dunmere", kEmpresa2, 2, "dunmere/empresa_2.txt"},
        {"ex_impressao_nota_avulsa_dunmere_continuo", kEmpresa2, 2, "continuo/empresa_2.txt"},
        {"ex_impressao_nota_avulsa_dunmere_tessaly", kEmpresa2, 2, "tessaly/empresa_2.txt"},
        {"ex_impressao_nota_avulsa_dunmere_vornhem", kEmpresa2, 2, "vornhem/empresa_2.txt"},
        {"ex_impressao_nota_avulsa_harvel", kFardel, 4, "harvel/empresa_4.txt"},
        {"ex_ImpressaoNotaAvulsaTornabysQuillan", kFardel, 4, "tornabys/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_alvorin", kFardel, 4, "alvorin/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_kestrune", kFardel, 4, "kestrune/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_pimaro", kFardel, 4, "pimaro/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_tamberly", kFardel, 4, "tamberly/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_wolmer", kFardel, 4, "wolmer/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_colvane", kFardel, 4, "colvane/empresa_4.txt"},
        {"ex_ImpressaoNotaAvulsaDresk", kFardel, 4, "dresk/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_heskel", kFardel, 4, "heskel/empresa_4.txt"},
        {"ex_impressao_nota_avulsa_sarvick", kFardel, 4, "sarvick/empresa_4.txt"},
        // Company 6 goes to the Sorbel layout, which asks the print dialog and shows no set-up.
        {"ex_impressao_nota_avulsa_harvel", kEmpresa6, 6, "sorbel/empresa_6.txt"},
        // Company 4 goes to the Fardel layout, then the run ends in a silent abort.
        {"ex_impressao_nota_avulsa_dunmere", kFardelSeis, 4, "fardel/seis_titulos.txt"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Most rows print the same invoice, kFardel, and a finished row leaves it at "I". Without
        // a fresh start the situacao check below could pass on the previous row's mark. The calls
        // stay paired with the framework's own: its SetUp is closed by the first TearDown here,
        // and the last SetUp by its TearDown.
        TearDown();
        SetUp();
        const Execucao e = Executa(c.entrada, c.nota, c.empresa);
        // The row for kFardelSeis also has to give 0 and "done", although it ends in a silent
        // abort: its page was printed before that, so it does not count as stopped.
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_NE(e.saida.find(std::string(c.entrada) + " done"), std::string::npos) << e.saida;
        EXPECT_TRUE(PaginaConfere(e.paginas, c.golden));
        EXPECT_EQ(EstadoDe(c.nota).situacao, "I");
    }
}

// Quintaro asks the print dialog only; Bexlon's preview reaches the dump,
// with the company's parameters read.
TEST_F(AvulsaTest, TheQuintaroAndBexlonEntryPointsPrintTheirGoldenPages)
{
    struct Caso {
        const char* entrada;
        const char* golden;
    };
    const Caso casos[] = {{"ex_impressao_nota_avulsa_quintaro", "quintaro/empresa_4.txt"},
                          {"ex_impressao_nota_avulsa_bexlon", "bexlon/empresa_4.txt"}};
    // Inserted once, ahead of the loop, so the row has to outlast the TearDown and SetUp of each
    // round. The delete at the end takes it away again for the other tests.
    quarion::test::Exec("insert into zepra_ven.parametros (codigo_empresa, imprime_tipo_nota, imprime_ipi_nota,"
                        " percentual_base, imprime_frete_nota) values (4, 1, 0, 0, 0)");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        TearDown();
        SetUp();
        // CANCEL for the set-up shows that these forms do not depend on it: they must still end
        // with 0 and record "I", where a form that asks for the set-up stops with 3. The print
        // dialog is still answered OK by Executa.
        const Execucao e = Executa(c.entrada, kFardel, 4, "CANCEL");
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_NE(e.saida.find(std::string(c.entrada) + " done"), std::string::npos) << e.saida << e.erros;
        EXPECT_TRUE(PaginaConfere(e.paginas, c.golden));
        EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    }
    // The checks above are EXPECTs, which let the test go on after a failure, so this clean-up is
    // reached even when a page differs. An ASSERT in the loop would skip it.
    quarion::test::Exec("delete from zepra_ven.parametros where codigo_empresa = 4");
}

// The Fennick forms print the customer row's address; with no setting they
// print the stored number and record nothing, with controla_formulario 0
// they take the next number and record it.
TEST_F(AvulsaTest, TheFennickEntryPointsPrintTheirGoldenPagesAndNumber)
{
    struct Caso {
        const char* entrada;
        int nota;
        int empresa;
        const char* golden;
        const char* numero;
    };
    const Caso casos[] = {
        {"ex_impressao_nota_avulsa_fennick", kQuinze, 1, "fennick/duas_paginas.txt", "I1000"},
        {"ex_ImpressaoNotaAvulsaFennickNovo", kFardel, 4, "fennick/novo_empresa_4.txt", "I4000"},
    };
    // Copies each customer's address from the entidade row with the same id_entidade, since these
    // forms read it from cliente. It is done before the loop and set back to null after it.
    quarion::test::Exec("update zepra_fin.cliente c set endereco = e.endereco, numero = e.numero, bairro = e.bairro,"
                        " cidade = e.cidade, cep = e.cep, fone = e.fone, inscricao_estadual = e.rg_inscricao"
                        " from zepra_ven.entidade e where e.id_entidade = c.id_entidade");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        TearDown();
        SetUp();
        Execucao e = Executa(c.entrada, c.nota, c.empresa);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_TRUE(PaginaConfere(e.paginas, c.golden));
        // This first run must leave the invoice unrecorded, because the second run below prints
        // the same invoice with no SetUp between them and is the one expected to record it.
        EXPECT_EQ(EstadoDe(c.nota).situacao, "");
        // Set only after the first run, which needs the setting absent. The second row starts with
        // a run that needs it absent again, so it relies on TearDown and SetUp clearing it.
        quarion::test::Exec("update zepra.config_zepra set controla_formulario = 0");
        e = Executa(c.entrada, c.nota, c.empresa);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        // The cast binds tighter than the ||, so the number is made whole before it is joined to
        // the state: 'I' and 4000 give "I4000", with no decimals in the text.
        EXPECT_EQ(quarion::test::Scalar("select situacao || nota_saida::bigint from zepra_mat.nota_saida"
                                        " where sequencial_nota_saida = " + std::to_string(c.nota)),
                  c.numero);
    }
    quarion::test::Exec("update zepra_fin.cliente set endereco = null, numero = null, bairro = null, cidade = null,"
                        " cep = null, fone = null, inscricao_estadual = null");
}

// The Pendrel bytes reach the host's standard output, a dump file and a
// port unchanged, and the document is marked once they have.
TEST_F(AvulsaTest, ThePendrelBytesReachEveryOutputUnchanged)
{
    // Two preparations in one call: the customer addresses, and the invoice key on each
    // receivable, taken from the table that links the two. Both are set back to null at the end of
    // the test.
    quarion::test::Exec("update zepra_fin.cliente c set endereco = e.endereco, numero = e.numero, bairro = e.bairro,"
                        " cidade = e.cidade, cep = e.cep, inscricao_estadual = e.rg_inscricao"
                        " from zepra_ven.entidade e where e.id_entidade = c.id_entidade;"
                        "update zepra_fin.titulo_receber t set sequencial_nota_saida = r.sequencial_nota_saida"
                        " from zepra_fin.relacionamento_titulo_receber r"
                        " where r.sequencial_titulo_receber = t.sequencial_titulo_receber");
    // The same invoice goes through standard output, a dump file and a port in turn, and each way
    // is compared with one golden file.
    for (const char* saida : {"dump", "dump:", "port:"}) {
        SCOPED_TRACE(saida);
        TearDown();
        SetUp();
        const Execucao e = Executa("ex_impressao_nota_avulsa_pendrel", kFardel, 4, "OK", saida);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        // For "dump" the whole of standard output is compared, so a single status line mixed into
        // it would fail the match. That is why this test does not look for the "done" text as
        // others do.
        EXPECT_TRUE(golden::BytesMatch(std::string(saida) == "dump" ? e.saida : e.paginas,
                                       "print/standalone/pendrel/empresa_4.bin"));
        EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    }
    quarion::test::Exec("update zepra_fin.cliente set endereco = null, numero = null, bairro = null, cidade = null,"
                        " cep = null, inscricao_estadual = null;"
                        "update zepra_fin.titulo_receber set sequencial_nota_saida = null");
}

// The Perrigan form reads the customer row's address, asks no dialog and
// marks every invoice it prints.
TEST_F(AvulsaTest, ThePerriganEntryPointPrintsItsGoldenPageAndMarks)
{
    quarion::test::Exec("update zepra_fin.cliente c set endereco = e.endereco, numero = e.numero, bairro = e.bairro,"
                        " cidade = e.cidade, cep = e.cep, fone = e.fone, inscricao_estadual = e.rg_inscricao"
                        " from zepra_ven.entidade e where e.id_entidade = c.id_entidade");
    // A refused set-up must make no difference here: the run still ends with 0 and marks the
    // invoice.
    const Execucao e = Executa("ex_impressao_nota_avulsa_perrigan", kFardel, 4, "CANCEL");
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(PaginaConfere(e.paginas, "perrigan/empresa_4.txt"));
    // State and series are checked as one text: "I" joined to "U" gives "IU". In SQL a null on
    // either side makes the whole result null, so both columns have to be filled.
    EXPECT_EQ(quarion::test::Scalar("select situacao || serie from zepra_mat.nota_saida where sequencial_nota_saida = "
                                    + std::to_string(kFardel)),
              "IU");
    // Besides the addresses, the series is put back to null, so that a later test does not find
    // the one recorded here.
    quarion::test::Exec("update zepra_fin.cliente set endereco = null, numero = null, bairro = null, cidade = null,"
                        " cep = null, fone = null, inscricao_estadual = null;"
                        "update zepra_mat.nota_saida set serie = null where sequencial_nota_saida = 31001");
}

// Nothing printed: the run is "stopped" (3), not "done".
TEST_F(AvulsaTest, ARefusedSetUpEndsInASilentAbort)
{
    const Execucao e = Executa("ex_impressao_nota_avulsa_dunmere_fardel", kFardel, 4, "CANCEL");
    EXPECT_EQ(e.codigo, 3) << e.erros;
    EXPECT_NE(e.saida.find("ex_impressao_nota_avulsa_dunmere_fardel stopped"), std::string::npos) << e.saida;
    EXPECT_NE(e.erros.find("silent abort"), std::string::npos) << e.erros;
    // Nothing may reach the output file, and the checks after this one show that the database is
    // untouched too. The counter holds the last number used: at 3999, number 4000 is still free,
    // so the refused run has not used one up.
    EXPECT_EQ(e.paginas, "");
    EXPECT_EQ(EstadoDe(kFardel).situacao, "");
    EXPECT_EQ(Contador(4), "3999");
}

// The service invoice takes its own selection (CHAVE 3) and marks its
// electronic invoice; a refused set-up marks nothing.
TEST_F(AvulsaTest, TheServiceInvoicePrintsItsGoldenPageAndMarks)
{
    const std::string marca =
        "select situacao from zepra_nfe.nota_fiscal where id_nota_fiscal = 933101";
    // Gives the electronic invoices a known state first, so that an "A" found later can only come
    // from the accepted run. The last line of the test restores the same state.
    quarion::test::Exec("update zepra_nfe.nota_fiscal set situacao = 'P'");
    // The refused run comes first because both use the same invoice: once the accepted run has set
    // "A", a check for an unchanged "P" would have nothing left to show.
    Execucao e = Executa("ex_impressao_nota_saida_avulsa_servico_Tornabys", kServicoPropriedade, 4, "CANCEL");
    EXPECT_EQ(e.codigo, 3) << e.erros;
    EXPECT_EQ(e.paginas, "");
    EXPECT_EQ(quarion::test::Scalar(marca), "P");
    e = Executa("ex_impressao_nota_saida_avulsa_servico_Tornabys", kServicoPropriedade, 4);
    EXPECT_EQ(e.codigo, 0) << e.erros;
    EXPECT_TRUE(PaginaConfere(e.paginas, "tornabys_servico/propriedade.txt"));
    EXPECT_EQ(quarion::test::Scalar(marca), "A");
    quarion::test::Exec("update zepra_nfe.nota_fiscal set situacao = 'P'");
}

// Pelwick from zepra-host: company 1 on its own form with the next number,
// company 7 handed to Ombrel, company 3 to Trumel; each prints the page it
// prints in process and records its number. Sarvick prints the same
// invoices with their stored numbers.
TEST_F(AvulsaTest, ThePelwickAndSarvickEntryPointsPrintCompanies137)
{
    using quarion::test::Exec;
    struct Caso {
        int empresa;
        int nota;
        const char* golden;
        const char* guardado;   // number and state once printed
    };
    // Company 3 comes last because its round moves invoice 31061 to that company and rewrites some
    // of its items. Put earlier, it could change what the other rows print.
    const Caso casos[] = {
        {1, kDoze, "pelwick/uma_folha.txt", "1000 I"},
        {7, kTreze, "ombrel/uma_folha.txt", "7000 I"},
        {3, kDoze, "trumel/servicos.txt", "3000 I"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        // Runs after SetUp in each round, so a reset there cannot undo it. Material 2 may already
        // exist from the round before, hence the "on conflict" that turns the insert into an
        // update.
        Exec("update zepra.config_zepra set controla_formulario = 0;"
             "update zepra_mat.nota_saida set uf = null;"
             "insert into zepra_mat.material (codigo_material, utiliza_lote_validade) values (2, 'N')"
             "  on conflict (codigo_material) do update set utiliza_lote_validade = 'N';"
             "update zepra_ven.produto set observacao = 'Manter resfriado entre 0 e 4 graus; validade 15 dias',"
             "  codigo_material = 2 where codigo_produto = 101;"
             "update zepra_ven.produto set observacao = 'Produto com inspeção federal', codigo_material = 2"
             "  where codigo_produto = 113");
        // The counter is set to 2999 so that the next number is 3000. The product notes written
        // just above are cleared again for this page. The item key minus 3106100 gives the item's
        // number, so 3106111 becomes "Serviço de desossa nº 11". The tax row is a plain insert,
        // which would clash if this block ran twice before the delete at the end.
        if (c.empresa == 3)
            Exec("insert into zepra_mat.nota_saida_sequencia (codigo_empresa, sequencia_nota) values (3, 2999)"
                 "  on conflict (codigo_empresa) do update set sequencia_nota = 2999;"
                 "update zepra_ven.produto set observacao = null, codigo_material = null;"
                 "update zepra_mat.nota_saida set codigo_empresa = 3 where sequencial_nota_saida = 31061;"
                 "update zepra_mat.item_nota_servico set tipo = 'S', descricao = 'Serviço de desossa nº '"
                 "  || (sequencial_item_nota_servico - 3106100) where sequencial_item_nota_servico in (3106111, 3106112);"
                 "insert into zepra_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto,"
                 "  tipo_tributacao, codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado)"
                 "  values (9306101, 31061, 3, 1, 5101, 1000.00, 0.65, 6.50)");
        const Execucao e = Executa("ex_impressao_nota_avulsa_pelwick", c.nota, c.empresa);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        EXPECT_TRUE(PaginaConfere(e.paginas, c.golden));
        EXPECT_EQ(quarion::test::Scalar("select nota_saida::bigint || ' ' || situacao from zepra_mat.nota_saida"
                                        " where sequencial_nota_saida = " + std::to_string(c.nota)),
                  c.guardado);
        // Sarvick on the same invoice, printed before: its stored number, nothing recorded again.
        const Execucao s = Executa("ex_impressao_nota_avulsa_sarvick", c.nota, c.empresa);
        EXPECT_EQ(s.codigo, 0) << s.erros;
        EXPECT_EQ(Coluna(s.paginas, 1, 3, "00" + std::string(c.guardado).substr(0, 4)), 86) << Linha(s.paginas, 1, 3);
        EXPECT_EQ(quarion::test::Scalar("select nota_saida::bigint || ' ' || situacao from zepra_mat.nota_saida"
                                        " where sequencial_nota_saida = " + std::to_string(c.nota)),
                  c.guardado);
    }
    // Undoes by hand what the rounds changed in the shared rows. Item texts are rebuilt from their
    // keys, so 3106111 reads "Corte bovino nº 11 - resfriado" again, and invoice 31061 goes back
    // to company 1.
    Exec("update zepra.config_zepra set controla_formulario = null;"
         "update zepra_ven.produto set observacao = null, codigo_material = null;"
         "update zepra_mat.item_nota_servico set tipo = 'P',"
         "  descricao = 'Corte bovino nº ' || (sequencial_item_nota_servico - 3106100) || ' - resfriado'"
         "  where sequencial_nota_saida = 31061;"
         "delete from zepra_fis.tributacao_saida where id_tributacao_saida = 9306101;"
         "update zepra_mat.nota_saida set codigo_empresa = 1 where sequencial_nota_saida = 31061");
}

// The Viranda and Orlanth forms open their job in the preview, and the
// host's set-up answer leaves it there: the page as in process, nothing
// recorded.
TEST_F(AvulsaTest, TheVirandaFormsPrintInThePreviewAndRecordNothing)
{
    quarion::test::Exec("update zepra_mat.item_nota_servico set codigo_natureza_operacao = 5101"
                        " where sequencial_nota_saida = " + std::to_string(kFardel));
    for (const char* entrada : {"ex_impressao_nota_avulsa_viranda", "ex_impressao_nota_avulsa_orlanth"}) {
        SCOPED_TRACE(entrada);
        // Both forms print the same invoice with no reset between them. That works only because
        // neither records anything, which the checks on the state and the counter confirm after
        // each run.
        const Execucao e = Executa(entrada, kFardel, 4);
        EXPECT_EQ(e.codigo, 0) << e.erros;
        // The prefix "ex_impressao_nota_avulsa_" is 25 characters long, so the rest is the form's
        // folder: "viranda" gives "viranda/empresa_4.txt". An entry point spelled with another
        // prefix would need its own path.
        EXPECT_TRUE(PaginaConfere(e.paginas, std::string(entrada).substr(25) + "/empresa_4.txt"));
        EXPECT_EQ(EstadoDe(kFardel).situacao, "");
        EXPECT_EQ(Contador(4), "3999");
    }
}

// Two workstations released at one instant on the same documents of a form
// that numbers them when printing: as if one had run after the other. Each
// document takes one number, the counter's next ones without a gap, and
// both workstations print each with the number it was recorded with.
TEST_F(AvulsaTest, TwoWorkstationsOnTheSameDocumentsEndAsIfOneRanAfterTheOther)
{
    const std::vector<int> notas = {kDoze, kQuinze, kVinteSete};
    // Both stations get exactly these arguments, with one --key for each invoice in the same
    // order, so they compete for the same rows and the same counter.
    QStringList argumentos = {"--company", "1", "--set", "Setup=OK", "--set", "PrintDialog1=OK"};
    for (int n : notas)
        argumentos << "--key" << QString::number(n);
    argumentos << "ex_impressao_nota_avulsa_alvorin";
    // How two processes interleave differs from run to run, so one good round proves little. Each
    // of the 20 rounds starts afresh and expects the same numbers from 1000 on.
    for (int rodada = 1; rodada <= 20; ++rodada) {
        SCOPED_TRACE("round " + std::to_string(rodada));
        TearDown();
        SetUp();
        quarion::test::Exec("update zepra.config_zepra set controla_formulario = 0");
        // Declared before the stations, so it is also destroyed after them. It is released only
        // once both have been created; otherwise the first could finish before the second began
        // and the two would never compete.
        quarion::test::Barreira barreira;
        quarion::test::Estacao a("a", argumentos);
        quarion::test::Estacao b("b", argumentos);
        ASSERT_TRUE(barreira.Libera(2));
        // These are ASSERTs because the checks below mean nothing unless both runs finished.
        // Leaving the test early is acceptable here, as it has no clean-up of its own after the
        // loop.
        ASSERT_TRUE(a.Termina());
        ASSERT_TRUE(b.Termina());
        ASSERT_EQ(a.codigo, 0) << a.erros;
        ASSERT_EQ(b.codigo, 0) << b.erros;
        // A set drops duplicates, so two invoices sharing a number would leave fewer than three
        // entries and fail the comparison. Which invoice got which number is left open.
        std::set<std::string> numeros;
        for (int n : notas) {
            EXPECT_EQ(EstadoDe(n).situacao, "I");
            numeros.insert(quarion::test::Scalar("select nota_saida::bigint from zepra_mat.nota_saida"
                                                 " where sequencial_nota_saida = " + std::to_string(n)));
        }
        EXPECT_EQ(numeros, (std::set<std::string>{"1000", "1001", "1002"})) << "one number each, without a gap";
        // Three numbers from 1000 on leave the counter at 1002. Had the second station numbered
        // the invoices again, it would stand at 1005.
        EXPECT_EQ(Contador(1), "1002");
        for (const quarion::test::Estacao* e : {&a, &b}) {
            std::set<std::string> impressos;
            for (int p = 1; p <= Paginas(e->paginas); ++p)
                if (const std::string canhoto = rtl::Trim(Linha(e->paginas, p, 61)); !canhoto.empty())
                    impressos.insert(canhoto);
            EXPECT_EQ(impressos, (std::set<std::string>{"001000", "001001", "001002"})) << "paper and records agree";
        }
    }
}

} // namespace
} // namespace avulsatest
