// The bank-slip title: its companions and their defaults, the bank code's
// normalising setter, Assign, ownership, and the bank-rule dispatch of the
// name, the nosso número's check digit and the barcode.
#include <gtest/gtest.h>

#include <QObject>
#include <memory>
#include <string>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "tests/billing/RegrasTeste.h"

namespace {

std::unique_ptr<TbsTitulo> TituloDoBanco(const std::string& codigo)
{
    auto t = std::make_unique<TbsTitulo>();
    t->Cedente().ContaBancaria().Banco().SetCodigo(codigo);
    return t;
}

// The message of the rtl::Exception that f raises; the live rule count is
// back to zero after it.
template <class F>
std::string Mensagem(F f)
{
    try {
        f();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(gRegrasVivas, 0);
        return e.Message();
    }
    return "(no error)";
}

TEST(Titulo, ValoresAoCriar)
{
    TbsTitulo t;
    EXPECT_EQ(t.TipoOcorrencia, toRemessaRegistrar);
    EXPECT_EQ(t.LocalPagamento, "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    EXPECT_EQ(t.AceiteDocumento, adNao);
    EXPECT_EQ(t.ImprimeComprovanteEntrega, aNao);
    EXPECT_EQ(t.ImprimeFichaRegistro, tNao);
    EXPECT_EQ(t.EspecieDocumento, edRecibo);
    EXPECT_EQ(t.EmissaoBoleto, ebClienteEmite);
    EXPECT_EQ(t.TipoIdentificadorBoleto, 4);
    EXPECT_EQ(t.CobrancaRegistrada, 1);
    EXPECT_EQ(t.GeraObsevacaoPadraoVariaveis, 0);
    EXPECT_EQ(t.TipoImpressaoBoleto, 0);
    EXPECT_EQ(t.DataVencimento, 0);
    EXPECT_EQ(t.DataBaixa, 0);
    EXPECT_EQ(t.ValorDocumento, rtl::Currency());
    EXPECT_EQ(t.ValorOutrosCreditos, rtl::Currency());
    EXPECT_TRUE(t.Instrucoes().empty());
    EXPECT_TRUE(t.NossoNumero.empty());
    EXPECT_EQ(t.Cedente().TipoInscricao, tiPessoaFisica);
    EXPECT_FALSE(t.Cedente().Cedente7posicoes);
    EXPECT_EQ(t.Sacado().ContaBancaria().ImprimirDigitoBoleto, 0);
    EXPECT_TRUE(t.Sacado().ContaBancaria().Banco().Codigo().empty());
    EXPECT_TRUE(t.SacadoAvalista().Endereco().CEP().empty());
    EXPECT_EQ(t.EmissaoQrCode().Gerar, 0);
    EXPECT_EQ(t.EmissaoQrCode().ValorOriginal, 0.0);
    EXPECT_FALSE(t.EmissaoQrCode().AlterarValor);
    EXPECT_TRUE(t.QRCodePix().QrCode.empty());
    EXPECT_EQ(t.Owner(), nullptr);
}

TEST(Titulo, EnumeracoesNaOrdemDoSistema)
{
    EXPECT_EQ(edAluguel, 0);
    EXPECT_EQ(edRecibo, 27);
    EXPECT_EQ(edWarrant, 30);
    EXPECT_EQ(toRemessaOutrasOcorrencias, 13);
    EXPECT_EQ(toRetornoRegistroConfirmado, 14);
    EXPECT_EQ(toRetornoOutrasOcorrencias, 70);
    EXPECT_EQ(tiOutro, 2);
    EXPECT_EQ(ebBancoNaoReemite, 3);
}

TEST(Banco, CodigoNormalizadoEDigito)
{
    struct Caso {
        const char* dado;
        const char* codigo;
        const char* digito;
    };
    const Caso casos[] = {
        {"41", "041", "8"}, {"1", "001", "9"}, {"000", "", ""}, {"", "", ""}, {"12345", "345", "0"},
        {"341", "341", "7"}, {"237", "237", "2"}, {"104", "104", "0"}, {" 33 ", "033", "7"},
    };
    for (const Caso& c : casos) {
        TbsBanco b;
        b.SetCodigo("999");
        b.SetCodigo(c.dado);
        EXPECT_EQ(b.Codigo(), c.codigo) << c.dado;
        EXPECT_EQ(b.Digito(), c.digito) << c.dado;
    }
}

TEST(Endereco, EstadoECepGuardamOsPrimeirosCaracteres)
{
    TbsEndereco e;
    e.SetEstado("São Paulo");
    e.SetCEP("01310-100");
    EXPECT_EQ(e.Estado(), "Sã");
    EXPECT_EQ(e.CEP(), "01310-10");
}

TEST(Banco, NomePelaRegra)
{
    TbsBanco b;
    b.SetCodigo("990");
    EXPECT_EQ(b.Nome(), "Banco de Ensaio São João");
    EXPECT_EQ(gRegrasVivas, 0);
}

// Each failure of the dispatch with its message, the code as the message
// shows it, and no rule instance left alive.
TEST(Despacho, MensagensDeRegraOuOperacaoAusente)
{
    struct Caso {
        const char* nome;
        const char* codigo;
        std::function<void(TbsTitulo&)> chamada;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"nome_sem_regra", "999", [](TbsTitulo& t) { t.Cedente().ContaBancaria().Banco().Nome(); },
         "O banco 999 não está disponível"},
        {"nome_sem_codigo", "", [](TbsTitulo& t) { t.Cedente().ContaBancaria().Banco().Nome(); },
         "O banco 000 não está disponível"},
        {"nome_sem_operacao", "994", [](TbsTitulo& t) { t.Cedente().ContaBancaria().Banco().Nome(); },
         "O nome do banco 994 não está disponível"},
        {"digito_sem_regra", "999", [](TbsTitulo& t) { t.DigitoNossoNumero(); },
         "Os boletos para o banco 999 não estão disponíveis"},
        {"digito_sem_codigo", "", [](TbsTitulo& t) { t.DigitoNossoNumero(); },
         "Os boletos para o banco 000 não estão disponíveis"},
        {"digito_229_mostra_237", "229", [](TbsTitulo& t) { t.DigitoNossoNumero(); },
         "Os boletos para o banco 237 não estão disponíveis"},
        {"digito_sem_operacao", "993", [](TbsTitulo& t) { t.CalcularDigitoNossoNumero(); },
         "O cálculo do dígito do nosso número para o banco 993 não está disponível"},
        {"codigo_barra_sem_regra", "999", [](TbsTitulo& t) { t.CodigoBarra(); },
         "Os boletos para o banco 999 não estão disponíveis"},
        {"codigo_barra_229_mostra_237", "229", [](TbsTitulo& t) { t.CodigoBarra(); },
         "Os boletos para o banco 237 não estão disponíveis"},
        {"codigo_barra_sem_operacao", "993", [](TbsTitulo& t) { t.CodigoBarra(); },
         "A geração de código de barras para títulos do banco 993 não está disponível"},
    };
    for (const Caso& c : casos) {
        auto t = TituloDoBanco(c.codigo);
        t->ChaveASBACE = "antes";
        EXPECT_EQ(Mensagem([&] { c.chamada(*t); }), c.mensagem) << c.nome;
        // A failure before the rule answered changes nothing.
        EXPECT_EQ(t->ChaveASBACE, "antes") << c.nome;
    }
}

TEST(Despacho, ExcecaoDaRegraPassaSemMudancaEAInstanciaSeVai)
{
    auto t = TituloDoBanco("992");
    const std::function<void()> chamadas[] = {
        [&] { t->Cedente().ContaBancaria().Banco().Nome(); },
        [&] { t->DigitoNossoNumero(); },
        [&] { t->CodigoBarra(); },
    };
    for (const auto& chamada : chamadas) {
        EXPECT_THROW(chamada(), FalhaDaRegra);
        EXPECT_EQ(gRegrasVivas, 0);
    }
}

TEST(Despacho, RegraSemEstadoDependeSoDoTitulo)
{
    auto a = TituloDoBanco("990");
    auto b = TituloDoBanco("990");
    a->NossoNumero = "12345678";
    b->NossoNumero = "1";
    EXPECT_EQ(a->DigitoNossoNumero(), "9");
    EXPECT_EQ(b->DigitoNossoNumero(), "9");
    b->NossoNumero = "2";
    EXPECT_EQ(b->DigitoNossoNumero(), "7");
    EXPECT_EQ(a->DigitoNossoNumero(), "9");
    EXPECT_EQ(gRegrasVivas, 0);
}

TEST(CodigoBarra, MontaOCodigoComODigitoGeral)
{
    auto t = TituloDoBanco("990");
    t->DataVencimento = rtl::EncodeDate(2025, 3, 1);
    t->ValorDocumento = rtl::Currency(123.45);
    t->NossoNumero = "0000002701234567890012317";
    t->ChaveASBACE = "de outra leitura";
    const auto c = t->CodigoBarra();
    EXPECT_EQ(c->Codigo, "99099100700000123450000002701234567890012317");
    EXPECT_EQ(t->ChaveASBACE, "") << "cleared for every bank but 021";
    EXPECT_EQ(gRegrasVivas, 0);

    const auto outro = t->CodigoBarra();
    EXPECT_NE(c.get(), outro.get());
    EXPECT_EQ(outro->Codigo, c->Codigo);
}

TEST(CodigoBarra, ValorEmCentavosEFatorSemData)
{
    struct Caso {
        const char* nome;
        double valor;
        rtl::TDateTime vencimento;
        const char* codigo;
    };
    // Free field 25 zeros.
    const Caso casos[] = {
        {"centavo_meio_para_cima", 0.125, rtl::EncodeDate(2025, 2, 22), "9909110000000000013"},
        {"centavo_abaixo_do_meio", 0.1249, rtl::EncodeDate(2025, 2, 22), "9909310000000000012"},
        {"sem_vencimento", 10, 0, "9909857100000001000"},
        {"zero", 0, rtl::EncodeDate(2025, 2, 21), "9909799990000000000"},
        {"mais_de_dez_digitos", 123456789.01, rtl::EncodeDate(2025, 2, 22), "99099100012345678901"},
    };
    for (const Caso& c : casos) {
        auto t = TituloDoBanco("990");
        t->ValorDocumento = rtl::Currency(c.valor);
        t->DataVencimento = c.vencimento;
        EXPECT_EQ(t->CodigoBarra()->Codigo, c.codigo + std::string(25, '0')) << c.nome;
    }
}

TEST(CodigoBarra, NaoDigitoLevantaDepoisDeAjustarAChave)
{
    auto t = TituloDoBanco("990");
    t->ValorDocumento = rtl::Currency(-1);
    t->ChaveASBACE = "antes";
    EXPECT_THROW(t->CodigoBarra(), rtl::EConvertError);
    EXPECT_EQ(t->ChaveASBACE, "");
    EXPECT_EQ(gRegrasVivas, 0);
}

TEST(Titulo, ModuloHsbcSomaOsTextos)
{
    TbsTitulo t;
    EXPECT_EQ(t.ModuloHsbc("1,5", "2,25", "10"), "13,75");
    EXPECT_EQ(t.ModuloHsbc("0,1", "0,2", "0"), "0,3");
    EXPECT_THROW(t.ModuloHsbc("1.5", "0", "0"), rtl::EConvertError);
}

TEST(Titulo, InstrucoesSaoCopiadas)
{
    TbsTitulo t;
    std::vector<std::string> linhas{"Não receber após o vencimento", "Multa de 2%"};
    t.SetInstrucoes(linhas);
    linhas[0] = "mudou";
    EXPECT_EQ(t.Instrucoes()[0], "Não receber após o vencimento");
    t.SetInstrucoes(t.Instrucoes());
    EXPECT_EQ(t.Instrucoes().size(), 2u);
}

// A title filled in every field, the kept ones included.
void Preencher(TbsTitulo& t)
{
    t.TipoOcorrencia = toRetornoLiquidado;
    t.OcorrenciaOriginal = "06";
    t.MotivoRejeicaoComando = "motivo";
    t.LocalPagamento = "Em qualquer agência";
    t.SeuNumero = "SN-1";
    t.NossoNumero = "123";
    t.NumeroDocumento = "ND-1";
    t.Carteira = "09";
    t.AceiteDocumento = adSim;
    t.ImprimeComprovanteEntrega = aSim;
    t.ImprimeFichaRegistro = tSim;
    t.EspecieDocumento = edDuplicataMercantil;
    t.DataProcessamento = 1;
    t.DataDocumento = 2;
    t.DataVencimento = 3;
    t.DataOcorrencia = 4;
    t.DataCredito = 5;
    t.DataAbatimento = 6;
    t.DataDesconto = 7;
    t.DataMoraJuros = 8;
    t.DataProtesto = 9;
    t.DataBaixa = 10;
    t.ValorDocumento = rtl::Currency(1);
    t.DescontoAbatimento = rtl::Currency(2);
    t.ValorCobrado = rtl::Currency(3);
    t.ValorDespesaCobranca = rtl::Currency(4);
    t.ValorAbatimento = rtl::Currency(5);
    t.ValorDesconto = rtl::Currency(6);
    t.ValorMoraJuros = rtl::Currency(7);
    t.ValorIOF = rtl::Currency(8);
    t.ValorOutrasDespesas = rtl::Currency(9);
    t.ValorOutrosCreditos = rtl::Currency(10);
    t.SetInstrucoes({"linha 1", "linha 2"});
    t.EmissaoBoleto = ebBancoEmite;
    t.Parcela = "2/3";
    t.TipoIdentificadorBoleto = 2;
    t.CobrancaRegistrada = 0;
    t.GeraObsevacaoPadraoVariaveis = 1;
    t.DataJuliana = "julian";
    t.ChaveASBACE = "chave";
    t.TipoImpressaoBoleto = 2;
    t.EmissaoQrCode().ChavePIX = "chave-pix";
    t.QRCodePix().QrCode = "payload";

    TbsCedente& c = t.Cedente();
    c.TipoInscricao = tiPessoaJuridica;
    c.NumeroCPFCGC = "12345678000195";
    c.Nome = "Frigorífico";
    c.RazaoSocial = "Frigorífico Ltda";
    c.EnderecoCedente = "Rua A, 1";
    c.CodigoConvenio = "conv";
    c.IdentificacaoEmpresa = "ident";
    c.CodigoEmpresaBanco = "empresa";
    c.CodigoCedente = "4567";
    c.DigitoCodigoCedente = "8";
    c.LinhaDigitavelRecibPagador = "linha";
    c.Cedente7posicoes = true;
    c.Endereco().Rua = "Rua das Flores";
    c.Endereco().Numero = "10";
    c.Endereco().Complemento = "sala 2";
    c.Endereco().Bairro = "Centro";
    c.Endereco().Cidade = "Goiânia";
    c.Endereco().EMail = "a@b.c";
    c.Endereco().SetEstado("GO");
    c.Endereco().SetCEP("74000000");
    TbsContaBancaria& conta = c.ContaBancaria();
    conta.Banco().SetCodigo("990");
    conta.CodigoAgencia = "1234";
    conta.DigitoAgencia = "5";
    conta.PostoAgencia = "01";
    conta.NumeroConta = "98765";
    conta.DigitoConta = "4";
    conta.NomeCliente = "cliente";
    conta.TipoConta = "CC";
    conta.UsoBanco = "uso";
    conta.TipoContrato = "tc";
    conta.NumeroContrato = "nc";
    conta.DigitoContrato = "dc";
    conta.BancoCorrespondente = "422";
    conta.CodigoAgenciaCorrespondente = "ag";
    conta.DigitoAgenciaCorrespondente = "da";
    conta.NumeroContaCorrespondente = "ncc";
    conta.DigitoContaCorrespondente = "dcc";
    conta.CIP = "130";
    conta.BoletoResponsabilidade = "resp";
    conta.ImprimirDigitoBoleto = 1;
    conta.NossoNumeroRegraPadrao = 1;
    t.Sacado().Nome = "Comprador";
    t.Sacado().ContaBancaria().Banco().SetCodigo("41");
    t.SacadoAvalista().Nome = "Avalista";
}

TEST(Assign, CopiaALista_EGuardaOsMembrosQueNaoCopia)
{
    TbsTitulo origem;
    Preencher(origem);
    TbsTitulo copia;
    copia.DataJuliana = "minha";
    copia.ChaveASBACE = "minha chave";
    copia.TipoImpressaoBoleto = 7;
    copia.EmissaoQrCode().ChavePIX = "minha pix";
    copia.QRCodePix().QrCode = "meu payload";
    copia.Cedente().IdentificacaoEmpresa = "minha ident";
    copia.Cedente().ContaBancaria().CIP = "meu cip";
    copia.Cedente().ContaBancaria().ImprimirDigitoBoleto = 0;
    copia.Cedente().ContaBancaria().NossoNumeroRegraPadrao = 3;
    copia.Assign(origem);

    EXPECT_EQ(copia.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(copia.OcorrenciaOriginal, "06");
    EXPECT_EQ(copia.MotivoRejeicaoComando, "motivo");
    EXPECT_EQ(copia.LocalPagamento, "Em qualquer agência");
    EXPECT_EQ(copia.SeuNumero, "SN-1");
    EXPECT_EQ(copia.NossoNumero, "123");
    EXPECT_EQ(copia.NumeroDocumento, "ND-1");
    EXPECT_EQ(copia.Carteira, "09");
    EXPECT_EQ(copia.AceiteDocumento, adSim);
    EXPECT_EQ(copia.ImprimeComprovanteEntrega, aSim);
    EXPECT_EQ(copia.ImprimeFichaRegistro, tSim);
    EXPECT_EQ(copia.EspecieDocumento, edDuplicataMercantil);
    const rtl::TDateTime datas[] = {copia.DataProcessamento, copia.DataDocumento, copia.DataVencimento,
                                    copia.DataOcorrencia,    copia.DataCredito,   copia.DataAbatimento,
                                    copia.DataDesconto,      copia.DataMoraJuros, copia.DataProtesto,
                                    copia.DataBaixa};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(datas[i], i + 1);
    const rtl::Currency valores[] = {copia.ValorDocumento, copia.DescontoAbatimento,  copia.ValorCobrado,
                                     copia.ValorDespesaCobranca, copia.ValorAbatimento, copia.ValorDesconto,
                                     copia.ValorMoraJuros, copia.ValorIOF, copia.ValorOutrasDespesas,
                                     copia.ValorOutrosCreditos};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(valores[i], rtl::Currency(i + 1));
    EXPECT_EQ(copia.Instrucoes(), (std::vector<std::string>{"linha 1", "linha 2"}));
    EXPECT_EQ(copia.EmissaoBoleto, ebBancoEmite);
    EXPECT_EQ(copia.Parcela, "2/3");
    EXPECT_EQ(copia.TipoIdentificadorBoleto, 2);
    EXPECT_EQ(copia.CobrancaRegistrada, 0);
    EXPECT_EQ(copia.GeraObsevacaoPadraoVariaveis, 1);
    // Kept.
    EXPECT_EQ(copia.DataJuliana, "minha");
    EXPECT_EQ(copia.ChaveASBACE, "minha chave");
    EXPECT_EQ(copia.TipoImpressaoBoleto, 7);
    EXPECT_EQ(copia.EmissaoQrCode().ChavePIX, "minha pix");
    EXPECT_EQ(copia.QRCodePix().QrCode, "meu payload");

    const TbsCedente& c = copia.Cedente();
    EXPECT_EQ(c.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(c.NumeroCPFCGC, "12345678000195");
    EXPECT_EQ(c.Nome, "Frigorífico");
    EXPECT_EQ(c.RazaoSocial, "Frigorífico Ltda");
    EXPECT_EQ(c.EnderecoCedente, "Rua A, 1");
    EXPECT_EQ(c.CodigoConvenio, "conv");
    EXPECT_EQ(c.CodigoCedente, "4567");
    EXPECT_EQ(c.DigitoCodigoCedente, "8");
    EXPECT_EQ(c.LinhaDigitavelRecibPagador, "linha");
    EXPECT_TRUE(c.Cedente7posicoes);
    EXPECT_EQ(c.IdentificacaoEmpresa, "minha ident");
    EXPECT_EQ(c.CodigoEmpresaBanco, "");
    EXPECT_EQ(c.Endereco().Rua, "Rua das Flores");
    EXPECT_EQ(c.Endereco().Numero, "10");
    EXPECT_EQ(c.Endereco().Complemento, "sala 2");
    EXPECT_EQ(c.Endereco().Bairro, "Centro");
    EXPECT_EQ(c.Endereco().Cidade, "Goiânia");
    EXPECT_EQ(c.Endereco().EMail, "a@b.c");
    EXPECT_EQ(c.Endereco().Estado(), "GO");
    EXPECT_EQ(c.Endereco().CEP(), "74000000");
    const TbsContaBancaria& conta = c.ContaBancaria();
    EXPECT_EQ(conta.Banco().Codigo(), "990");
    EXPECT_EQ(conta.CodigoAgencia, "1234");
    EXPECT_EQ(conta.DigitoAgencia, "5");
    EXPECT_EQ(conta.PostoAgencia, "01");
    EXPECT_EQ(conta.NumeroConta, "98765");
    EXPECT_EQ(conta.DigitoConta, "4");
    EXPECT_EQ(conta.NomeCliente, "cliente");
    EXPECT_EQ(conta.TipoConta, "CC");
    EXPECT_EQ(conta.UsoBanco, "uso");
    EXPECT_EQ(conta.TipoContrato, "tc");
    EXPECT_EQ(conta.NumeroContrato, "nc");
    EXPECT_EQ(conta.DigitoContrato, "dc");
    // Kept.
    EXPECT_EQ(conta.BancoCorrespondente, "");
    EXPECT_EQ(conta.CodigoAgenciaCorrespondente, "");
    EXPECT_EQ(conta.DigitoAgenciaCorrespondente, "");
    EXPECT_EQ(conta.NumeroContaCorrespondente, "");
    EXPECT_EQ(conta.DigitoContaCorrespondente, "");
    EXPECT_EQ(conta.CIP, "meu cip");
    EXPECT_EQ(conta.BoletoResponsabilidade, "");
    EXPECT_EQ(conta.ImprimirDigitoBoleto, 0);
    EXPECT_EQ(conta.NossoNumeroRegraPadrao, 3);

    EXPECT_EQ(copia.Sacado().Nome, "Comprador");
    EXPECT_EQ(copia.Sacado().ContaBancaria().Banco().Codigo(), "041");
    EXPECT_EQ(copia.SacadoAvalista().Nome, "Avalista");
}

TEST(Assign, CopiaIndependenteDaOrigem)
{
    TbsTitulo origem;
    Preencher(origem);
    TbsTitulo copia;
    copia.Assign(origem);
    origem.Cedente().Endereco().Rua = "mudou";
    origem.Cedente().ContaBancaria().Banco().SetCodigo("1");
    origem.Instrucoes().push_back("nova");
    origem.NossoNumero = "999";
    EXPECT_EQ(copia.Cedente().Endereco().Rua, "Rua das Flores");
    EXPECT_EQ(copia.Cedente().ContaBancaria().Banco().Codigo(), "990");
    EXPECT_EQ(copia.Instrucoes().size(), 2u);
    EXPECT_EQ(copia.NossoNumero, "123");
    copia.Assign(copia);
    EXPECT_EQ(copia.NossoNumero, "123");
}

TEST(Componente, ODonoLiberaOTitulo)
{
    int vivos = 0;
    struct Contado : TbsTitulo {
        Contado(QObject* dono, int& vivos) : TbsTitulo(dono), vivos_(vivos) { ++vivos_; }
        ~Contado() override { --vivos_; }
        int& vivos_;
    };
    {
        QObject dono;
        auto* t = new Contado(&dono, vivos);
        EXPECT_EQ(t->Owner(), &dono);
        new Contado(&dono, vivos);
        EXPECT_EQ(vivos, 2);
        // One freed first leaves the owner with the other only.
        delete t;
        EXPECT_EQ(vivos, 1);
    }
    EXPECT_EQ(vivos, 0);

    QObject dono;
    auto solto = std::make_unique<Contado>(&dono, vivos);
    solto->RemoverDoDono();
    EXPECT_EQ(solto->Owner(), nullptr);
    solto.reset();
    EXPECT_EQ(vivos, 0);
}

} // namespace
