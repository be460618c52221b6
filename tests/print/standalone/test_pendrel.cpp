// The Pendrel stand-alone text-file layout, byte for byte: forms of 36
// lines, twelve rows a form with the carry lines, the title heading that
// steps over the twelfth row, equal titles on one line, the discounts; the
// first document only; the bytes to the printer first, then the mark,
// committed; a device that cannot be reached marks nothing; no file left.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "AvulsaTeste.h"
#include "print/component/Connector.h"
#include "print/standalone/U_Impressao_Nota_Avulsa_Pendrel.h"
#include "tests/support/TestDatabase.h"

namespace avulsatest {
namespace {

using nota_avulsa::impressao_nota_avulsa_pendrel;
using quarion::test::Exec;
using quarion::test::Scalar;

// 11 items and two titles of one due date and value; one item with every
// kind of discount, a title without a due date, a natural person, no body
// observation.
constexpr int kOnze = 31091;
constexpr int kDescontos = 31092;

class Envios : public printgrid::Connector {
public:
    void Envia(std::string_view bytes) override
    {
        ++envios;
        if (falha)
            throw rtl::Exception("A impressora não responde.");
        this->bytes += bytes;
    }
    int envios = 0;
    bool falha = false;
    std::string bytes;
};

int Linhas(const std::string& bytes)
{
    int n = 0;
    for (std::size_t p = bytes.find("\r\n"); p != std::string::npos; p = bytes.find("\r\n", p + 2))
        ++n;
    return n;
}

std::string Registro(int nota)
{
    PGconn* outra = quarion::test::Connect();
    const std::string r = Scalar(outra, "select coalesce(situacao, '-') || '/' || coalesce(serie, '-') || '/'"
                                        " || nota_saida::bigint from zepra_mat.nota_saida"
                                        " where sequencial_nota_saida = " + std::to_string(nota));
    return r;
}

int PastasDoArquivo()
{
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(std::filesystem::temp_directory_path()))
        n += e.path().filename().string().rfind("quarion_nota_", 0) == 0;
    return n;
}

class PendrelTest : public AvulsaTest {
protected:
    static void SetUpTestSuite()
    {
        AvulsaTest::SetUpTestSuite();
        Exec("update zepra_fin.cliente c set endereco = e.endereco, numero = e.numero, bairro = e.bairro,"
             " cidade = e.cidade, cep = e.cep, inscricao_estadual = e.rg_inscricao"
             " from zepra_ven.entidade e where e.id_entidade = c.id_entidade;"
             "update zepra_fin.titulo_receber t set sequencial_nota_saida = r.sequencial_nota_saida"
             " from zepra_fin.relacionamento_titulo_receber r"
             " where r.sequencial_titulo_receber = t.sequencial_titulo_receber;"
             "insert into zepra_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente,"
             " origem, sequencial_categoria_pedido, codigo_natureza_operacao, data_emissao, valor_total, serie)"
             " values (31091, 9091, 4, 501, 'M', 10, 5101, timestamp '2026-03-09 00:00:00', 2000, '1'),"
             "        (31092, 9092, 4, 502, 'M', 10, 5101, timestamp '2026-03-09 00:00:00', 90, '1');"
             "insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
             " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
             " select 3109100 + n, 31091, 100 + n, 'Corte bovino nº ' || n || ' - resfriado e embalado a vácuo',"
             "        'CX', n * 1000, 18.5, n * 18500 from generate_series(1, 11) n;"
             "insert into zepra_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida,"
             " codigo_produto, descricao, codigo_unidade_medida, quantidade, valor_unitario, valor_total)"
             " values (3109201, 31092, 101, 'Costela bovina', 'CX', 10, 10, 100);"
             "insert into zepra_mat.nota_saida_desconto (id_nota_saida_desconto, sequencial_nota_saida, tipo,"
             " percentual, valor)"
             " values (309201, 31092, 'PR', 2.5, 2.50), (309202, 31092, 'ES', 1, 1.00), (309203, 31092, 'CO', 3, 3.00),"
             "        (309204, 31092, 'TR', 1.25, 1.25), (309205, 31092, 'XX', 0.5, 0.50);"
             "insert into zepra_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, sequencial_nota_saida,"
             " data_vencimento, valor)"
             " values (3109101, '000000-1', 31091, timestamp '2026-04-08 00:00:00', 1000),"
             "        (3109102, '000000-2', 31091, timestamp '2026-04-08 00:00:00', 1000),"
             "        (3109201, '000000-1', 31092, null, 90)");
    }
    void SetUp() override
    {
        AvulsaTest::SetUp();
        Exec("update zepra_mat.nota_saida set serie = '1' where sequencial_nota_saida in (31061, 31092);"
             "update zepra_mat.nota_saida set situacao = null, nota_saida = sequencial_nota_saida - 22000"
             " where sequencial_nota_saida in (31091, 31092);"
             "update zepra_fin.titulo_receber set sequencial_nota_saida = 31061"
             " where sequencial_titulo_receber = 3000000 + 31061 * 20 + 1");
        envios_ = std::make_shared<Envios>();
        form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, envios_);
    }
    std::string Bytes(const std::vector<int>& notas)
    {
        Imprime(impressao_nota_avulsa_pendrel, notas);
        return envios_->bytes;
    }
    std::shared_ptr<Envios> envios_;
};

TEST_F(PendrelTest, ByteForByte)
{
    struct Caso {
        const char* golden;
        int nota;
        const char* preparo;
        int formularios;
    };
    const Caso casos[] = {
        // Items, five titles under their heading, the body observation.
        {"pendrel/empresa_4.bin", kFardel, "", 1},
        // Twelve rows: the carry-out line and a second form with header and footer, no "DE TRANSPORTE".
        {"pendrel/doze.bin", kDoze,
         "update zepra_fin.titulo_receber set sequencial_nota_saida = null"
         " where sequencial_titulo_receber = 3000000 + 31061 * 20 + 1", 2},
        // The thirteenth row, a title, comes after "DE TRANSPORTE" on the second form.
        {"pendrel/doze_e_titulo.bin", kDoze, "", 2},
        // 28 rows: the second form carries only its own items.
        {"pendrel/vinte_sete.bin", kVinteSete, "", 3},
        // Eleven items, the heading and one line for two equal titles: the
        // twelfth row is stepped over and the form does not break.
        {"pendrel/onze_e_titulos.bin", kOnze, "", 1},
        // Every discount kind, a title without due date, a natural person, no observation.
        {"pendrel/descontos.bin", kDescontos, "", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.golden);
        TearDown();
        SetUp();
        if (*c.preparo)
            Exec(c.preparo);
        const std::string bytes = Bytes({c.nota});
        EXPECT_TRUE(golden::BytesMatch(bytes, "print/standalone/" + std::string(c.golden)));
        // Every form takes 36 lines.
        EXPECT_EQ(Linhas(bytes), 36 * c.formularios);
        EXPECT_EQ(envios_->envios, 1);
    }
}

// controla_formulario 0 marks the document printed; any other value also
// writes the 'U' series over the stored number, which it keeps. Committed:
// another connection sees it.
TEST_F(PendrelTest, TheRecordAfterTheBytes)
{
    struct Caso {
        const char* controla;
        const char* registro;
    };
    const Caso casos[] = {{"0", "I/1/9092"}, {"1", "I/U/9092"}, {"null", "I/U/9092"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.controla);
        TearDown();
        SetUp();
        Exec(std::string("update zepra.config_zepra set controla_formulario = ") + c.controla);
        const std::string bytes = Bytes({kDescontos});
        EXPECT_NE(bytes.find("    9092"), std::string::npos);
        EXPECT_EQ(Registro(kDescontos), c.registro);
    }
}

// The device fails or cannot be opened: the error reaches the caller and
// nothing is marked; the run's file is gone either way.
TEST_F(PendrelTest, ADeviceThatFailsMarksNothing)
{
    const int pastas = PastasDoArquivo();
    envios_->falha = true;
    EXPECT_THROW(Bytes({kDescontos}), rtl::Exception);
    EXPECT_EQ(Registro(kDescontos), "-/1/9092");

    TearDown();
    SetUp();
    form->PrintGrid.DesviaSaida(printgrid::TFormatoSaida::Despejo, nullptr);
    form->PrintGrid.PortaComunicacao = "/nonexistent/quarion/lp0";
    form->PrintGrid.UsaGerenciadorImpr = true;   // never the spooler
    EXPECT_THROW(Imprime(impressao_nota_avulsa_pendrel, {kDescontos}), rtl::Exception);
    EXPECT_EQ(Registro(kDescontos), "-/1/9092");
    EXPECT_EQ(PastasDoArquivo(), pastas);
    EXPECT_FALSE(std::filesystem::exists("Nota.txt"));
}

// Only the first selected document is printed and marked; an empty
// selection sends an empty file and marks nothing.
TEST_F(PendrelTest, TheFirstDocumentOnly)
{
    const std::string bytes = Bytes({kDescontos, kFardel, kOnze});
    EXPECT_EQ(Linhas(bytes), 36);
    // The first by key.
    EXPECT_NE(bytes.find("DISTRIBUIDORA DE CARNES"), std::string::npos);
    EXPECT_EQ(bytes.find("CONCEI"), std::string::npos);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "I");
    EXPECT_EQ(EstadoDe(kDescontos).situacao, "");
    EXPECT_EQ(EstadoDe(kOnze).situacao, "");

    TearDown();
    SetUp();
    EXPECT_EQ(Bytes({}), "");
    EXPECT_EQ(envios_->envios, 1);
    EXPECT_EQ(EstadoDe(kFardel).situacao, "");
}

} // namespace
} // namespace avulsatest
