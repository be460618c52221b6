/*
 * Loads a fixed set of invoices, builds the forms that the certificate routines read, and catches
 * what they print as a text dump. The database work is done once per process, while SetUp makes
 * new forms for each test and points the global form pointers at them. Imprime puts the queries on
 * one invoice through Prepara, and ImprimePreparado runs a routine against a connector in memory
 * and returns its bytes. The functions at the end read that dump back by page, line and column,
 * all counted from 1.
 */
#include "Certificados.h"

#include <cstdio>
#include <sstream>
#include <vector>

#include "frame/Quarion.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Utf8.h"
#include "print/component/Connector.h"
#include "tests/support/Golden.h"
#include "tests/support/TestDatabase.h"

namespace certtest {
namespace {

// One plant company, one customer with a long name, products 1 to 30
// edible, 31 and 32 inedible, and the invoices of the Nota enum.
const char* kFixture = R"SQL(
    insert into zepra.config_zepra (calculo_faturamento) values (null);
    insert into zepra_fis.empresa (codigo_empresa, razao_social, nome_fantasia, endereco, cidade, uf, sif,
                                   estabelecimento_origem)
        values (1, 'Frigorífico Ação Ltda', 'Frigorífico Ação', 'Rodovia SP-310, km 12', 'São José do Rio Preto',
                'SP', '4172', 'FRIGORÍFICO AÇÃO');
    insert into zepra_ven.parametros (codigo_empresa, imprime_dados_certificado, serie_certificado,
                                      graus_certificado, vias_certificado)
        values (1, 0, '2', '-18', 3);
    insert into zepra_fin.cliente (id_entidade, codigo_cliente, razao_social, endereco, cidade, uf)
        values (501, 501, 'Distribuidora de Carnes Três Corações do Sul Ltda', 'Rua das Acácias, 45',
                'Ribeirão Preto', 'SP');
    insert into zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
        values (1, 'Acém', 'CARNE BOVINA RESFRIADA - ACÉM', 'CAIXAS', 1),
               (2, 'Coxão mole', 'CARNE BOVINA CONGELADA - COXÃO MOLE', 'CAIXAS', 1),
               (3, 'Miúdos', null, 'SACOS', 1),
               (31, 'Sebo', 'SEBO BOVINO INDUSTRIAL', 'TAMBORES', 0),
               (32, 'Farinha de osso', 'FARINHA DE OSSO', 'SACOS', null);
    insert into zepra_ven.produto (codigo_produto, descricao, descricao_certificado, especie_volume, comestivel)
        select 3 + n, 'Corte ' || n, 'CORTE BOVINO ' || lpad(n::text, 2, '0') || ' - RESFRIADO', 'CAIXAS', 1
          from generate_series(1, 25) n;
    insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, serie,
                                      situacao, origem, data_emissao, marca)
        select k, 7000 + k, 1, 501, '1', 'I', 'M', timestamp '2026-03-05 10:00:00', case when k = 101 then 'AÇÃO' end
          from generate_series(101, 111) k;
    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso)
        values (10101, 101, 1, 'Acém', 'KG', 40, 1012.5),
               (10102, 101, 2, 'Coxão mole', 'KG', 25, 630.25),
               (10103, 101, 3, 'Miúdos bovinos congelados', 'KG', 12, 240),
               (10301, 103, null, 'Frete de retorno de embalagens', 'UN', 1, 0),
               (10302, 103, null, 'Paletes de madeira', 'UN', 8, 160),
               (10401, 104, 31, 'Sebo', 'KG', 4, 800),
               (10402, 104, 32, 'Farinha', 'KG', 20, 1000);
    insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto,
                                             descricao, codigo_unidade_medida, quantidade, peso)
        select 100 * k + n, k, 3 + n, 'Corte ' || n, 'KG', n, 100 * n + 0.125
          from (values (102, 25), (105, 8), (106, 10), (107, 12), (108, 11), (109, 16), (111, 9)) as t(k, itens),
               generate_series(1, 25) n
         where n <= itens;
)SQL";

// Closes the query before the parameter changes, so that opening it runs it again with the new
// value.
void Reabre(db::TQuery& q, const char* parametro, double valor)
{
    q.Close();
    q.ParamByName(parametro).AsFloat(valor);
    q.Open();
}

} // namespace

void CarregaNotas()
{
    // The fixture inserts fixed keys, so it may run only once per process. The flag is set after
    // the insert, so a load that threw is tried again on the next call.
    static bool carregadas = false;
    if (!carregadas)
        quarion::test::Exec(kFixture);
    carregadas = true;
}

void CertificadoTest::SetUpTestSuite()
{
    static bool pronto = false;
    if (pronto)
        return;
    pronto = true;
    quarion::CarregaModulo();
    quarion::test::Exec("delete from zepra.zepra_session");
    DBSync(nullptr, quarion::test::Connect(), nullptr);
    CarregaNotas();
    // Stops the clock at nine in the morning of kHoje, as 9/24 is 0.375 of a day, so that what is
    // printed does not change from run to run.
    rtl::SetClockForTesting(kHoje + 9.0 / 24);
}

void CertificadoTest::SetUp()
{
    // Both settings live in the database and outlast a test, so they are put back to the fixture's
    // values, null and 0, before each one.
    MetodoFaturamento("");
    ImprimeDadosCertificado(0);
    respostas = std::make_unique<ui::testing::ScriptedAnswers>();
    notas = std::make_unique<TF_Nota_Avulsa>();
    empresas = std::make_unique<TF_Empresa_Certificado>();
    form = std::make_unique<Form>();
    // The print routines reach the forms through these globals, so they must point at this test's
    // objects before anything is printed.
    F_Nota_Avulsa = notas.get();
    F_Empresa_Certificado = empresas.get();
    F_Rel_Nota_Avulsa_Certificado_Inspecao = form.get();
    PreencheForm();
}

void CertificadoTest::TearDown()
{
    // Released in the reverse order of their making, with the answerer last, so it is still there
    // while the forms are destroyed.
    form.reset();
    empresas.reset();
    notas.reset();
    respostas.reset();
}

void CertificadoTest::MetodoFaturamento(const std::string& metodo)
{
    // An empty metodo writes SQL null rather than an empty string.
    quarion::test::Exec("update zepra.config_zepra set calculo_faturamento = "
                        + (metodo.empty() ? std::string("null") : "'" + metodo + "'"));
}

void CertificadoTest::ImprimeDadosCertificado(int valor)
{
    quarion::test::Exec("update zepra_ven.parametros set imprime_dados_certificado = " + std::to_string(valor)
                        + " where codigo_empresa = 1");
}

void CertificadoTest::PreencheForm()
{
    form->edSerie->setText("2");
    form->edGrau1->setText("-18");
    form->edGrau2->setText("GRAUS");
    form->edVias->setValue(3);
    form->AdrockDateTimeEdit3->setTime(QTime(14, 30));
    form->edNumeroLacre->setText("L-0042");
    // Left empty although the fixture's company has an establishment of origin in its own row.
    form->edtEstabelecimentoOrigem->setText("");
    form->edMeioTransporte->setText("caminhão baú");
    form->edPlaca->setText("abc1d23");
    form->Memo1->SetText("Carga inspecionada, lacrada e mantida a -18 graus.");
    form->EdtSif->setText("4172");
}

void CertificadoTest::Prepara(int nota)
{
    db::TQuery& lista = notas->Q_Nota_Saida;
    lista.Close();
    lista.ParamByName("CODIGO_EMPRESA").AsFloat(1);
    // The fixture dates its invoices 5 March 2026, so a period of that single day lists them all
    // and Locate then picks one.
    lista.ParamByName("DATA_INICIAL").AsDateTime(rtl::EncodeDate(2026, 3, 5));
    lista.ParamByName("DATA_FINAL").AsDateTime(rtl::EncodeDate(2026, 3, 5));
    lista.Open();
    ASSERT_TRUE(lista.Locate("SEQUENCIAL_NOTA_SAIDA", {rtl::Variant(double(nota))}));
    // Each of the two forms has its own Q_Empresa, and both have to stand on company 1.
    for (db::TQuery* q : {&notas->Q_Empresa, &empresas->Q_Empresa}) {
        q->Close();
        q->Open();
        ASSERT_TRUE(q->Locate("CODIGO_EMPRESA", {rtl::Variant(1.0)}));
    }
    // Clears what an earlier print on the same form may have left in these flags.
    form->Diversos = false;
    form->DiversosVerificado = false;
    // Puts back the normal item query, which Itens may have replaced, before its NOTA_SAIDA
    // parameter is set.
    form->Q_Relatorio.SQL.SetText(Form::SqlItens(false));
    Reabre(form->Q_Relatorio, "NOTA_SAIDA", nota);
    Reabre(form->Q_Verifica_Imprime_Dados, "CODIGO_EMPRESA", 1);
}

std::string CertificadoTest::Imprime(Rotina rotina, int nota)
{
    Prepara(nota);
    return ImprimePreparado(rotina);
}

std::string CertificadoTest::ImprimePreparado(Rotina rotina)
{
    // Shared with the print component, so the bytes can still be read here after the output is
    // closed.
    auto memoria = std::make_shared<printgrid::MemoryConnector>();
    form->PrintGrid1.DesviaSaida(printgrid::TFormatoSaida::Despejo, memoria);
    EXPECT_TRUE(form->PrintGrid1.Abrir());
    try {
        // An empty rotina runs the fixture's own Executa instead.
        if (rotina)
            rotina(F_Rel_Nota_Avulsa_Certificado_Inspecao);
        else
            Executa();
    } catch (...) {
        // Closes the output before passing the exception on, so the component is not left open for
        // the next print.
        form->PrintGrid1.Fechar();
        throw;
    }
    form->PrintGrid1.Fechar();
    return memoria->Bytes();
}

// Meant to be followed by ImprimePreparado: Imprime would call Prepara, which sets the normal
// query again.
void CertificadoTest::Itens(const std::string& sql)
{
    form->Q_Relatorio.Close();
    form->Q_Relatorio.SQL.SetText(sql);
    form->Q_Relatorio.Open();
}

::testing::AssertionResult PaginaConfere(const std::string& dump, const std::string& nome)
{
    // The print component's golden helper, one folder over.
    return golden::TextMatches(dump, "print/certificates/" + nome);
}

namespace {

// The lines of page pagina, numbered from 1; empty when there is no such page.
std::vector<std::string> LinhasDaPagina(const std::string& dump, int pagina)
{
    std::vector<std::string> linhas;
    std::istringstream in(dump);
    std::string l;
    // The prefix runs on to " of ", so page 1 is not mistaken for page 10.
    const std::string inicio = "=== page " + std::to_string(pagina) + " of ";
    bool dentro = false;
    while (std::getline(in, l)) {
        if (!dentro) {
            dentro = l.rfind(inicio, 0) == 0;
            continue;
        }
        if (l.rfind("--- styles", 0) == 0)
            break;
        // Drops the four bytes before the text. A shorter line is kept as an empty one, so the
        // numbering of the lines after it holds.
        linhas.push_back(l.size() > 4 ? l.substr(4) : std::string());
    }
    return linhas;
}

} // namespace

std::string Linha(const std::string& dump, int pagina, int linha)
{
    const auto linhas = LinhasDaPagina(dump, pagina);
    return linha >= 1 && linha <= int(linhas.size()) ? linhas[std::size_t(linha - 1)] : std::string();
}

int Paginas(const std::string& dump)
{
    int n = 0;
    // Looks for page 1, 2 and so on until a heading is missing: with three pages the search for
    // the fourth ends it and n is 3. A dump without pages gives 0.
    while (dump.find("=== page " + std::to_string(n + 1) + " of ") != std::string::npos)
        ++n;
    return n;
}

int Coluna(const std::string& dump, int pagina, int linha, const std::string& texto)
{
    // Decoded first, so that an accented letter counts as one column: in "AÇÃO X" the X is the
    // eighth byte but column 6. Text that is not found gives 0.
    const std::u32string l = rtl::Utf8Decode(Linha(dump, pagina, linha));
    const std::size_t at = l.find(rtl::Utf8Decode(texto));
    return at == std::u32string::npos ? 0 : int(at) + 1;
}

PecasLidas LePecas(const std::string& dump, int primeira, int coluna, int largura)
{
    PecasLidas lidas;
    for (int linha = primeira; linha < primeira + 4; ++linha) {
        const std::string l = Linha(dump, 1, linha);
        if (l.empty())
            break;
        lidas.texto += rtl::Copy(l, coluna, largura);
        ++lidas.linhas;
    }
    return lidas;
}

} // namespace certtest
