// The bank-slip title: its companions and their defaults, the bank code's
// normalising setter, Assign, ownership, and the bank-rule dispatch of the
// name, the nosso número's check digit and the barcode.
#include <gtest/gtest.h>

#include <QObject>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "billing/core/bsCobranca.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Format.h"
#include "tests/billing/RegrasTeste.h"
#include "tests/billing/TituloTeste.h"

namespace {

// The bank code of the beneficiary's account is what the title's check digit and barcode dispatch
// on, so a title with this one value set is enough for the tests below. The code goes through
// SetCodigo and is normalised on the way; an empty one stays empty.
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
    // Just rtl::Exception is caught. Anything else leaves the helper and fails the calling test.
    try {
        f();
    } catch (const rtl::Exception& e) {
        // By the time the handler runs, the stack of f has been unwound, so a rule instance held
        // there must already be gone.
        EXPECT_EQ(gRegrasVivas, 0);
        return e.Message();
    }
    // A text that no expected message equals, so a call that raises nothing fails the comparison
    // instead of passing unseen.
    return "(no error)";
}

TEST(Titulo, ValoresAoCriar)
{
    // The values a host gets without setting anything. Several are not the zero of their type,
    // such as TipoIdentificadorBoleto with 4, CobrancaRegistrada with 1 and EspecieDocumento with
    // edRecibo, so a constructor that merely zeroed the members would not do.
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
    // A date of 0 stands for no date. The report leaves out the credit line for it, and the
    // due-date factor becomes negative.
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

// The numbers are fixed, not just the names. Checking the end of a range beside some values inside
// it shows an enumerator added or removed in between; the report test relies on this when it casts
// 0 to 70 to occurrences.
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
    // A code is trimmed, filled with zeros to three characters and cut to its last three, so " 33
    // " becomes 033 and 12345 becomes 345. 000 counts as no code and has no digit. The digit is
    // modulo 11: 041 gives 1 x 2 + 4 x 3 = 14, remainder 3, digit 8.
    const Caso casos[] = {
        {"41", "041", "8"}, {"1", "001", "9"}, {"000", "", ""}, {"", "", ""}, {"12345", "345", "0"},
        {"341", "341", "7"}, {"237", "237", "2"}, {"104", "104", "0"}, {" 33 ", "033", "7"},
    };
    for (const Caso& c : casos) {
        TbsBanco b;
        // A code is set first, so that the rows with an empty result show the setter clearing it
        // rather than leaving a new object as it was.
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
    // Two characters, although the second takes two bytes in UTF-8: a cut by bytes would leave
    // half a letter.
    EXPECT_EQ(e.Estado(), "Sã");
    // Eight characters are kept and the hyphen is one of them, so the last digit goes. A code of
    // eight plain digits fits whole.
    EXPECT_EQ(e.CEP(), "01310-10");
}

TEST(Banco, NomePelaRegra)
{
    TbsBanco b;
    b.SetCodigo("990");
    // The name is not stored in the bank: it comes from the rule class registered for 990, created
    // for this call and gone after it.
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
    // There are two kinds of failure: no rule class for the code, as with 999, and a class without
    // the operation asked for, as with 993 and 994. An empty code is shown as 000. Bank 229 is
    // dispatched as 237 for the check digit and the barcode, so their messages name 237.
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
        // A mark to see whether the call touched the title. CodigoBarra rewrites this member, but
        // not before the bank's rule has answered.
        t->ChaveASBACE = "antes";
        EXPECT_EQ(Mensagem([&] { c.chamada(*t); }), c.mensagem) << c.nome;
        // A failure before the rule answered changes nothing.
        EXPECT_EQ(t->ChaveASBACE, "antes") << c.nome;
    }
}

TEST(Despacho, ExcecaoDaRegraPassaSemMudancaEAInstanciaSeVai)
{
    auto t = TituloDoBanco("992");
    // The rule of bank 992 raises from each of these operations. The three calls take different
    // ways into the dispatch, so each needs its own check that the instance is released.
    const std::function<void()> chamadas[] = {
        [&] { t->Cedente().ContaBancaria().Banco().Nome(); },
        [&] { t->DigitoNossoNumero(); },
        [&] { t->CodigoBarra(); },
    };
    for (const auto& chamada : chamadas) {
        // The exception must arrive with the type the rule raised. A dispatcher that turned it
        // into one of its own messages would fail here.
        EXPECT_THROW(chamada(), FalhaDaRegra);
        EXPECT_EQ(gRegrasVivas, 0);
    }
}

TEST(Despacho, RegraSemEstadoDependeSoDoTitulo)
{
    // Two titles of one bank, read in turn: if anything of a reading stayed in the rule, the other
    // title's digit would change.
    auto a = TituloDoBanco("990");
    auto b = TituloDoBanco("990");
    a->NossoNumero = "12345678";
    b->NossoNumero = "1";
    // The expected digits match modulo 11 with weights 2 to 9 from the right: 12345678 adds up to
    // 156, remainder 2, digit 9. For "1" the sum is 2, with the same digit, and for "2" it is 4,
    // digit 7.
    EXPECT_EQ(a->DigitoNossoNumero(), "9");
    EXPECT_EQ(b->DigitoNossoNumero(), "9");
    b->NossoNumero = "2";
    EXPECT_EQ(b->DigitoNossoNumero(), "7");
    // Read again after the other title was changed and used, with the same result as before.
    EXPECT_EQ(a->DigitoNossoNumero(), "9");
    EXPECT_EQ(gRegrasVivas, 0);
}

TEST(Despacho, OperacoesPeloNomeExato)
{
    auto t = TituloDoBanco("990");
    t->Cedente().ContaBancaria().CodigoAgencia = "12";
    t->Carteira = "09";
    t->DataJuliana = "123";
    // The rule receives these texts by reference and rewrites some of them. Their starting values
    // show which ones: agencia is replaced, nosso is extended and especie is filled in, while
    // carteira and uso come back as they were.
    std::string agencia = "antes", nosso = "42-7", carteira = "09", especie, uso = "uso";
    // The template argument gives the operation's signature, followed by the class and operation
    // names, the messages for a missing class and a missing operation, the code those messages
    // show and then the operation's own arguments. The title is passed as const, so this operation
    // can change nothing but the texts.
    ChamarRegra<TbsOperacoes::TFormatarBoleto>("TbsBanco990", "FormatarBoleto", {"sem classe", "sem operação"}, "990",
                                               std::as_const(*t), agencia, nosso, carteira, especie, uso);
    EXPECT_EQ(agencia, "0012");
    EXPECT_EQ(nosso, "42-7/09");
    EXPECT_EQ(carteira, "09") << "a text the rule does not name keeps its value";
    EXPECT_EQ(especie, "DM");
    EXPECT_EQ(uso, "uso");
    EXPECT_EQ(ChamarRegra<TbsOperacoes::TTextoDoTitulo>("TbsBanco990", "DataJuliano", {"", ""}, "990", std::as_const(*t)),
              "J123");
    // The name must match exactly, and so must the signature.
    EXPECT_EQ(Mensagem([&] {
                  // A wrong case is treated like an operation that does not exist: the second
                  // message is raised, with the bank code in place of %s.
                  ChamarRegra<TbsOperacoes::TTextoDoTitulo>("TbsBanco990", "datajuliano", {"", "sem %s"}, "990",
                                                            std::as_const(*t));
              }),
              "sem 990");
    // The name is right but the signature is TTexto instead of TTextoDoTitulo. The lookup must
    // refuse it, because calling a function through another signature has no defined result.
    EXPECT_EQ(Mensagem([&] { ChamarRegra<TbsOperacoes::TTexto>("TbsBanco990", "DataJuliano", {"", "sem %s"}, "990"); }),
              "sem 990");
    EXPECT_EQ(gRegrasVivas, 0);
}

TEST(Registro, ClassesPeloNome)
{
    // An unknown name gives a null pointer, not an exception; turning that into a message is left
    // to the dispatch. Names are case-sensitive here too.
    EXPECT_EQ(TbsClasses::Criar("TbsBanco999"), nullptr);
    EXPECT_EQ(TbsClasses::Criar("tbsbanco990"), nullptr);
    {
        const auto regra = TbsClasses::Criar("TbsBanco990");
        ASSERT_NE(regra, nullptr);
        // The dynamic_cast checks the real class of the object, which the base pointer does not
        // show.
        EXPECT_NE(dynamic_cast<const TbsBanco990*>(regra.get()), nullptr);
        EXPECT_EQ(gRegrasVivas, 1);
        // The first instance is still alive here, so two equal addresses could only mean one
        // shared object. The second one goes at the end of the statement, before the count is
        // checked.
        EXPECT_NE(TbsClasses::Criar("TbsBanco990").get(), regra.get()) << "a new instance for each call";
    }
    EXPECT_EQ(gRegrasVivas, 0);
    try {
        // A second registration under a used name is refused with an exception and does not
        // silently replace the first.
        TbsClasses::Registrar("TbsBanco990", [] () -> std::unique_ptr<TbsRegraBanco> { return nullptr; });
        ADD_FAILURE();
    } catch (const rtl::Exception& e) {
        EXPECT_EQ(e.Message(), "A class named TbsBanco990 already exists");
    }
    // The name is built from three characters, filled or cut like a bank code. An empty code gives
    // 000 here, although SetCodigo turns 000 into an empty code.
    EXPECT_EQ(NomeClasseBanco("1"), "TbsBanco001");
    EXPECT_EQ(NomeClasseBanco(""), "TbsBanco000");
    EXPECT_EQ(NomeClasseBanco("12345"), "TbsBanco345");
}

TEST(CodigoBarra, MontaOCodigoComODigitoGeral)
{
    auto t = TituloDoBanco("990");
    t->DataVencimento = rtl::EncodeDate(2025, 3, 1);
    t->ValorDocumento = rtl::Currency(123.45);
    // The expected barcode ends in these 25 characters, so with bank 990 the nosso número serves
    // as the free field.
    t->NossoNumero = "0000002701234567890012317";
    t->ChaveASBACE = "de outra leitura";
    const auto c = t->CodigoBarra();
    // Bank 990, currency 9, general digit 9, factor 1007, amount 0000012345 and the free field.
    // The factor is 1000 for 2025-02-22 plus the seven days to 2025-03-01, and 123,45 is written
    // in cents.
    EXPECT_EQ(c->Codigo, "99099100700000123450000002701234567890012317");
    EXPECT_EQ(t->ChaveASBACE, "") << "cleared for every bank but 021";
    EXPECT_EQ(gRegrasVivas, 0);

    const auto outro = t->CodigoBarra();
    // Both objects are alive, so different addresses prove that each call builds its own barcode.
    // The caller owns what it gets, and a later reading does not change it.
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
        // The nosso número stays empty, which gives the 25 zeros appended to each expected code.
        auto t = TituloDoBanco("990");
        t->ValorDocumento = rtl::Currency(c.valor);
        t->DataVencimento = c.vencimento;
        EXPECT_EQ(t->CodigoBarra()->Codigo, c.codigo + std::string(25, '0')) << c.nome;
    }
}

TEST(CodigoBarra, NaoDigitoLevantaDepoisDeAjustarAChave)
{
    auto t = TituloDoBanco("990");
    // The minus sign lands in the amount's field. It is found when the general digit weighs the
    // characters, by which time the rule has answered and the key has been cleared. Failures of
    // the dispatch itself leave the key alone.
    t->ValorDocumento = rtl::Currency(-1);
    t->ChaveASBACE = "antes";
    EXPECT_THROW(t->CodigoBarra(), rtl::EConvertError);
    EXPECT_EQ(t->ChaveASBACE, "");
    EXPECT_EQ(gRegrasVivas, 0);
}

TEST(Titulo, ModuloHsbcSomaOsTextos)
{
    TbsTitulo t;
    // The numbers are read and written with a decimal comma, and the result carries no trailing
    // zeros. A decimal point is refused with an exception.
    EXPECT_EQ(t.ModuloHsbc("1,5", "2,25", "10"), "13,75");
    // Added as binary fractions, 0,1 and 0,2 miss 0,3 by a tiny amount; none of that may show in
    // the text.
    EXPECT_EQ(t.ModuloHsbc("0,1", "0,2", "0"), "0,3");
    EXPECT_THROW(t.ModuloHsbc("1.5", "0", "0"), rtl::EConvertError);
}

TEST(Titulo, InstrucoesSaoCopiadas)
{
    TbsTitulo t;
    std::vector<std::string> linhas{"Não receber após o vencimento", "Multa de 2%"};
    t.SetInstrucoes(linhas);
    // The caller's list is changed after the call. The title must still show the old line, so it
    // cannot be holding a reference.
    linhas[0] = "mudou";
    EXPECT_EQ(t.Instrucoes()[0], "Não receber após o vencimento");
    // The argument is the title's own list. A setter that emptied its list before copying would
    // end up with no lines at all.
    t.SetInstrucoes(t.Instrucoes());
    EXPECT_EQ(t.Instrucoes().size(), 2u);
}

// A member of a title as text, to compare a copy with its source.
struct Membro {
    const char* nome;
    // Every reader returns text, whatever the member's type, so that one loop can compare them all
    // and a failure shows both values.
    std::function<std::string(const TbsTitulo&)> ler;
};

std::string Data(rtl::TDateTime d) { return rtl::FloatToStr(d); }
std::string Valor(rtl::Currency v) { return rtl::CurrToStr(v); }
// Takes the title as const, so the reading goes through the const Cedente(). That matters where
// titles share a beneficiary: a test that only reads should not ask for access that can change it.
const TbsContaBancaria& Conta(const TbsTitulo& t) { return t.Cedente().ContaBancaria(); }

// Every member that Assign copies, the people's parts included.
const Membro kCopiados[] = {
    {"OcorrenciaOriginal", [](const TbsTitulo& t) { return t.OcorrenciaOriginal; }},
    {"TipoOcorrencia", [](const TbsTitulo& t) { return std::to_string(t.TipoOcorrencia); }},
    {"MotivoRejeicaoComando", [](const TbsTitulo& t) { return t.MotivoRejeicaoComando; }},
    {"LocalPagamento", [](const TbsTitulo& t) { return t.LocalPagamento; }},
    {"SeuNumero", [](const TbsTitulo& t) { return t.SeuNumero; }},
    {"NossoNumero", [](const TbsTitulo& t) { return t.NossoNumero; }},
    {"NumeroDocumento", [](const TbsTitulo& t) { return t.NumeroDocumento; }},
    {"Carteira", [](const TbsTitulo& t) { return t.Carteira; }},
    {"AceiteDocumento", [](const TbsTitulo& t) { return std::to_string(t.AceiteDocumento); }},
    {"ImprimeComprovanteEntrega", [](const TbsTitulo& t) { return std::to_string(t.ImprimeComprovanteEntrega); }},
    {"ImprimeFichaRegistro", [](const TbsTitulo& t) { return std::to_string(t.ImprimeFichaRegistro); }},
    {"EspecieDocumento", [](const TbsTitulo& t) { return std::to_string(t.EspecieDocumento); }},
    {"DataProcessamento", [](const TbsTitulo& t) { return Data(t.DataProcessamento); }},
    {"DataDocumento", [](const TbsTitulo& t) { return Data(t.DataDocumento); }},
    {"DataVencimento", [](const TbsTitulo& t) { return Data(t.DataVencimento); }},
    {"DataOcorrencia", [](const TbsTitulo& t) { return Data(t.DataOcorrencia); }},
    {"DataCredito", [](const TbsTitulo& t) { return Data(t.DataCredito); }},
    {"DataAbatimento", [](const TbsTitulo& t) { return Data(t.DataAbatimento); }},
    {"DataDesconto", [](const TbsTitulo& t) { return Data(t.DataDesconto); }},
    {"DataMoraJuros", [](const TbsTitulo& t) { return Data(t.DataMoraJuros); }},
    {"DataProtesto", [](const TbsTitulo& t) { return Data(t.DataProtesto); }},
    {"DataBaixa", [](const TbsTitulo& t) { return Data(t.DataBaixa); }},
    {"ValorDocumento", [](const TbsTitulo& t) { return Valor(t.ValorDocumento); }},
    {"DescontoAbatimento", [](const TbsTitulo& t) { return Valor(t.DescontoAbatimento); }},
    {"ValorCobrado", [](const TbsTitulo& t) { return Valor(t.ValorCobrado); }},
    {"ValorDespesaCobranca", [](const TbsTitulo& t) { return Valor(t.ValorDespesaCobranca); }},
    {"ValorAbatimento", [](const TbsTitulo& t) { return Valor(t.ValorAbatimento); }},
    {"ValorDesconto", [](const TbsTitulo& t) { return Valor(t.ValorDesconto); }},
    {"ValorMoraJuros", [](const TbsTitulo& t) { return Valor(t.ValorMoraJuros); }},
    {"ValorIOF", [](const TbsTitulo& t) { return Valor(t.ValorIOF); }},
    {"ValorOutrasDespesas", [](const TbsTitulo& t) { return Valor(t.ValorOutrasDespesas); }},
    {"ValorOutrosCreditos", [](const TbsTitulo& t) { return Valor(t.ValorOutrosCreditos); }},
    {"Instrucoes", [](const TbsTitulo& t) { return t.Instrucoes().empty() ? "" : t.Instrucoes()[0] + t.Instrucoes()[1]; }},
    {"EmissaoBoleto", [](const TbsTitulo& t) { return std::to_string(t.EmissaoBoleto); }},
    {"Parcela", [](const TbsTitulo& t) { return t.Parcela; }},
    {"TipoIdentificadorBoleto", [](const TbsTitulo& t) { return std::to_string(t.TipoIdentificadorBoleto); }},
    {"CobrancaRegistrada", [](const TbsTitulo& t) { return std::to_string(t.CobrancaRegistrada); }},
    {"GeraObsevacaoPadraoVariaveis", [](const TbsTitulo& t) { return std::to_string(t.GeraObsevacaoPadraoVariaveis); }},
    {"Cedente.TipoInscricao", [](const TbsTitulo& t) { return std::to_string(t.Cedente().TipoInscricao); }},
    {"Cedente.NumeroCPFCGC", [](const TbsTitulo& t) { return t.Cedente().NumeroCPFCGC; }},
    {"Cedente.Nome", [](const TbsTitulo& t) { return t.Cedente().Nome; }},
    {"Cedente.EnderecoCedente", [](const TbsTitulo& t) { return t.Cedente().EnderecoCedente; }},
    {"Cedente.RazaoSocial", [](const TbsTitulo& t) { return t.Cedente().RazaoSocial; }},
    {"Cedente.CodigoConvenio", [](const TbsTitulo& t) { return t.Cedente().CodigoConvenio; }},
    {"Cedente.CodigoCedente", [](const TbsTitulo& t) { return t.Cedente().CodigoCedente; }},
    {"Cedente.DigitoCodigoCedente", [](const TbsTitulo& t) { return t.Cedente().DigitoCodigoCedente; }},
    {"Cedente.LinhaDigitavelRecibPagador", [](const TbsTitulo& t) { return t.Cedente().LinhaDigitavelRecibPagador; }},
    {"Cedente.Cedente7posicoes", [](const TbsTitulo& t) { return std::to_string(t.Cedente().Cedente7posicoes); }},
    {"Endereco.Rua", [](const TbsTitulo& t) { return t.Cedente().Endereco().Rua; }},
    {"Endereco.Numero", [](const TbsTitulo& t) { return t.Cedente().Endereco().Numero; }},
    {"Endereco.Complemento", [](const TbsTitulo& t) { return t.Cedente().Endereco().Complemento; }},
    {"Endereco.Bairro", [](const TbsTitulo& t) { return t.Cedente().Endereco().Bairro; }},
    {"Endereco.Cidade", [](const TbsTitulo& t) { return t.Cedente().Endereco().Cidade; }},
    {"Endereco.EMail", [](const TbsTitulo& t) { return t.Cedente().Endereco().EMail; }},
    {"Endereco.Estado", [](const TbsTitulo& t) { return t.Cedente().Endereco().Estado(); }},
    {"Endereco.CEP", [](const TbsTitulo& t) { return t.Cedente().Endereco().CEP(); }},
    {"Conta.Banco", [](const TbsTitulo& t) { return Conta(t).Banco().Codigo(); }},
    {"Conta.CodigoAgencia", [](const TbsTitulo& t) { return Conta(t).CodigoAgencia; }},
    {"Conta.DigitoAgencia", [](const TbsTitulo& t) { return Conta(t).DigitoAgencia; }},
    {"Conta.PostoAgencia", [](const TbsTitulo& t) { return Conta(t).PostoAgencia; }},
    {"Conta.NumeroConta", [](const TbsTitulo& t) { return Conta(t).NumeroConta; }},
    {"Conta.DigitoConta", [](const TbsTitulo& t) { return Conta(t).DigitoConta; }},
    {"Conta.NomeCliente", [](const TbsTitulo& t) { return Conta(t).NomeCliente; }},
    {"Conta.TipoConta", [](const TbsTitulo& t) { return Conta(t).TipoConta; }},
    {"Conta.UsoBanco", [](const TbsTitulo& t) { return Conta(t).UsoBanco; }},
    {"Conta.TipoContrato", [](const TbsTitulo& t) { return Conta(t).TipoContrato; }},
    {"Conta.NumeroContrato", [](const TbsTitulo& t) { return Conta(t).NumeroContrato; }},
    {"Conta.DigitoContrato", [](const TbsTitulo& t) { return Conta(t).DigitoContrato; }},
    {"Sacado.Nome", [](const TbsTitulo& t) { return t.Sacado().Nome; }},
    {"Sacado.CEP", [](const TbsTitulo& t) { return t.Sacado().Endereco().CEP(); }},
    {"SacadoAvalista.TipoInscricao", [](const TbsTitulo& t) { return std::to_string(t.SacadoAvalista().TipoInscricao); }},
    {"SacadoAvalista.Nome", [](const TbsTitulo& t) { return t.SacadoAvalista().Nome; }},
};

// The members Assign leaves alone, each with a value of the copy's own.
struct Guardado {
    const char* nome;
    // marcar gives the member a value that a new title does not have, and marcado tells whether
    // that value is still there. The pair serves both ways: marks on the target must survive
    // Assign, and marks on the source must not travel.
    std::function<void(TbsTitulo&)> marcar;
    std::function<bool(const TbsTitulo&)> marcado;
};

// A member added to the title belongs either here or in kCopiados, according to what Assign does
// with it. The EmissaoQrCode row also wants Gerar at 0, its value in a new title, so it notices a
// group that was copied in part.
const Guardado kGuardados[] = {
    {"DataJuliana", [](TbsTitulo& t) { t.DataJuliana = "meu"; }, [](const TbsTitulo& t) { return t.DataJuliana == "meu"; }},
    {"ChaveASBACE", [](TbsTitulo& t) { t.ChaveASBACE = "meu"; }, [](const TbsTitulo& t) { return t.ChaveASBACE == "meu"; }},
    {"TipoImpressaoBoleto", [](TbsTitulo& t) { t.TipoImpressaoBoleto = 9; },
     [](const TbsTitulo& t) { return t.TipoImpressaoBoleto == 9; }},
    {"EmissaoQrCode", [](TbsTitulo& t) { t.EmissaoQrCode().ChavePIX = "meu"; },
     [](const TbsTitulo& t) { return t.EmissaoQrCode().ChavePIX == "meu" && t.EmissaoQrCode().Gerar == 0; }},
    {"QRCodePix", [](TbsTitulo& t) { t.QRCodePix().QrCode = "meu"; },
     [](const TbsTitulo& t) { return t.QRCodePix().QrCode == "meu"; }},
    {"Cedente.IdentificacaoEmpresa", [](TbsTitulo& t) { t.Cedente().IdentificacaoEmpresa = "meu"; },
     [](const TbsTitulo& t) { return t.Cedente().IdentificacaoEmpresa == "meu"; }},
    {"Cedente.CodigoEmpresaBanco", [](TbsTitulo& t) { t.Cedente().CodigoEmpresaBanco = "meu"; },
     [](const TbsTitulo& t) { return t.Cedente().CodigoEmpresaBanco == "meu"; }},
    {"Conta.BancoCorrespondente", [](TbsTitulo& t) { t.Cedente().ContaBancaria().BancoCorrespondente = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).BancoCorrespondente == "meu"; }},
    {"Conta.CodigoAgenciaCorrespondente", [](TbsTitulo& t) { t.Cedente().ContaBancaria().CodigoAgenciaCorrespondente = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).CodigoAgenciaCorrespondente == "meu"; }},
    {"Conta.DigitoAgenciaCorrespondente", [](TbsTitulo& t) { t.Cedente().ContaBancaria().DigitoAgenciaCorrespondente = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).DigitoAgenciaCorrespondente == "meu"; }},
    {"Conta.NumeroContaCorrespondente", [](TbsTitulo& t) { t.Cedente().ContaBancaria().NumeroContaCorrespondente = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).NumeroContaCorrespondente == "meu"; }},
    {"Conta.DigitoContaCorrespondente", [](TbsTitulo& t) { t.Cedente().ContaBancaria().DigitoContaCorrespondente = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).DigitoContaCorrespondente == "meu"; }},
    {"Conta.CIP", [](TbsTitulo& t) { t.Cedente().ContaBancaria().CIP = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).CIP == "meu"; }},
    {"Conta.BoletoResponsabilidade", [](TbsTitulo& t) { t.Cedente().ContaBancaria().BoletoResponsabilidade = "meu"; },
     [](const TbsTitulo& t) { return Conta(t).BoletoResponsabilidade == "meu"; }},
    {"Conta.ImprimirDigitoBoleto", [](TbsTitulo& t) { t.Cedente().ContaBancaria().ImprimirDigitoBoleto = 5; },
     [](const TbsTitulo& t) { return Conta(t).ImprimirDigitoBoleto == 5; }},
    {"Conta.NossoNumeroRegraPadrao", [](TbsTitulo& t) { t.Cedente().ContaBancaria().NossoNumeroRegraPadrao = 5; },
     [](const TbsTitulo& t) { return Conta(t).NossoNumeroRegraPadrao == 5; }},
};

TEST(Assign, CopiaALista_EGuardaOsMembrosQueNaoCopia)
{
    TbsTitulo origem;
    PreencherTitulo(origem);
    // The yardstick for the source. A member that PreencherTitulo left at its default would
    // compare equal in the copy even if Assign skipped it, so each one must differ from a new
    // title first.
    const TbsTitulo vazio;
    TbsTitulo copia;
    // Marked before the assignment: Assign has to leave these values alone, not reset them to
    // their defaults.
    for (const Guardado& g : kGuardados)
        g.marcar(copia);
    copia.Assign(origem);
    for (const Membro& m : kCopiados) {
        EXPECT_NE(m.ler(origem), m.ler(vazio)) << m.nome << ": the source must differ from a new title";
        EXPECT_EQ(m.ler(copia), m.ler(origem)) << m.nome;
    }
    for (const Guardado& g : kGuardados)
        EXPECT_TRUE(g.marcado(copia)) << g.nome;
}

TEST(Assign, CopiaIndependenteDaOrigem)
{
    TbsTitulo origem;
    PreencherTitulo(origem);
    TbsTitulo copia;
    // The changes that follow touch each level a shallow copy could share: the address, the bank
    // inside the account, the list of instructions and a plain text.
    copia.Assign(origem);
    origem.Cedente().Endereco().Rua = "mudou";
    origem.Cedente().ContaBancaria().Banco().SetCodigo("1");
    origem.Instrucoes().push_back("nova");
    origem.NossoNumero = "999";
    EXPECT_EQ(copia.Cedente().Endereco().Rua, "Avenida São João");
    EXPECT_EQ(copia.Cedente().ContaBancaria().Banco().Codigo(), "990");
    EXPECT_EQ(copia.Instrucoes().size(), 2u);
    EXPECT_EQ(copia.NossoNumero, "12345678");
    // Assigning a title to itself must change nothing.
    copia.Assign(copia);
    EXPECT_EQ(copia.NossoNumero, "12345678");
}

// Titles assigned from one source share its beneficiary until one of them
// changes it: no change reaches another title, through whichever title and
// whichever reference it is made.
TEST(Assign, OCedenteDasCopiasNaoMudaComOutroTitulo)
{
    TbsTitulo modelo;
    PreencherTitulo(modelo);
    // Taken before there are any copies and written to after them. This is the hard case for
    // sharing: the title hands out the reference once and does not see the later write.
    TbsContaBancaria& contaDoModelo = modelo.Cedente().ContaBancaria();
    // Kept as texts of their own, since the originals are about to be changed.
    const std::string conta = contaDoModelo.NumeroConta, nome = modelo.Cedente().Nome,
                      rua = modelo.Cedente().Endereco().Rua;
    TbsTitulo a, b;
    a.Assign(modelo);
    b.Assign(modelo);
    // A reading reference into b's beneficiary, held while another title that was assigned the
    // same one is changed.
    const TbsCedente& cedenteDeB = std::as_const(b).Cedente();

    // The model changed through a reference taken before it was copied.
    contaDoModelo.NumeroConta = "11111";
    // This change asks the model for its beneficiary again, after the copies were made; the one
    // above went through the old reference. Neither may show in a or b.
    modelo.Cedente().Nome = "Outro";
    EXPECT_EQ(Conta(a).NumeroConta, conta);
    EXPECT_EQ(b.Cedente().Nome, nome);

    // One copy changed: the model and the other copy keep theirs, and a
    // reference taken before the change still reads.
    a.Cedente().ContaBancaria().NumeroConta = "22222";
    // The address is a second part of the same beneficiary. Once a has its own, further changes
    // must go to that one.
    a.Cedente().Endereco().Rua = "Rua Nova";
    EXPECT_EQ(Conta(b).NumeroConta, conta);
    EXPECT_EQ(b.Cedente().Endereco().Rua, rua);
    // The old reference has to go on reading b's value: a's change may neither write to this
    // object nor free it.
    EXPECT_EQ(cedenteDeB.ContaBancaria().NumeroConta, conta);
    // The model's old reference must still lead to the model's own account.
    EXPECT_EQ(contaDoModelo.NumeroConta, "11111");

    // A copy of a copy, and a copy of the changed model, take what their
    // sources hold now.
    TbsTitulo c, d;
    // a was itself made by Assign and changed afterwards, so c must receive a's own values and not
    // those of the first model.
    c.Assign(a);
    d.Assign(modelo);
    EXPECT_EQ(Conta(c).NumeroConta, "22222");
    EXPECT_EQ(c.Cedente().Endereco().Rua, "Rua Nova");
    EXPECT_EQ(Conta(d).NumeroConta, "11111");
    EXPECT_EQ(d.Cedente().Nome, "Outro");
    EXPECT_EQ(Conta(b).NumeroConta, conta);

    // A copy changed by reference after a copy was taken from it.
    TbsCedente& cedenteDeD = d.Cedente();
    TbsTitulo e;
    e.Assign(d);
    // Written through a reference taken before e was made. d must not be sharing an object that
    // this reference can still change, or e would change with it.
    cedenteDeD.CodigoCedente = "999";
    // Compared with the model, where d got its value and where it has not been changed.
    EXPECT_EQ(e.Cedente().CodigoCedente, modelo.Cedente().CodigoCedente);
    TbsTitulo f;
    // A new copy sees 999, which proves that the write reached d and not some detached object.
    f.Assign(d);
    EXPECT_EQ(f.Cedente().CodigoCedente, "999");
}

// A new title takes none of the members Assign leaves alone from its
// source, shared beneficiary or not.
TEST(Assign, UmTituloNovoNaoRecebeOsMembrosQueNaoSeCopiam)
{
    TbsTitulo origem;
    PreencherTitulo(origem);
    // Here the source carries the marks; the first Assign test put them on the target. Sharing a
    // whole beneficiary could bring them along by accident, since several of them live in it and
    // in its account.
    for (const Guardado& g : kGuardados)
        g.marcar(origem);
    // The copy of a copy checks that the unwanted values do not come back at the second step.
    TbsTitulo copia, copiaDaCopia;
    copia.Assign(origem);
    copiaDaCopia.Assign(copia);
    for (const TbsTitulo* t : {&copia, &copiaDaCopia})
        for (const Guardado& g : kGuardados)
            EXPECT_FALSE(g.marcado(*t)) << g.nome;
    // Two steps must also lose nothing that is meant to be copied.
    for (const Membro& m : kCopiados)
        EXPECT_EQ(m.ler(copiaDaCopia), m.ler(origem)) << m.nome;
}

// A title a list lets go of comes back in the thread's next Add: as a new
// title assigned, whatever was set on it before, and sharing its source's
// beneficiary again.
TEST(Assign, OTituloQueAListaLargaVoltaComoNovo)
{
    TbsTitulo origem;
    PreencherTitulo(origem);
    // Addresses of titles that will be gone by the time the list is used. They are compared but
    // not dereferenced.
    std::vector<const TbsTitulo*> largados;
    {
        // The inner block ends the list's life, so the title it still holds is let go of by its
        // destructor.
        TbsTituloList lista;
        for (int i = 0; i < 4; ++i) {
            lista.Add(origem);
            TbsTitulo& t = lista[i];
            // Each title is marked in every member that Assign would not overwrite. Anything left
            // over from its first use is then visible when it returns.
            for (const Guardado& g : kGuardados)
                g.marcar(t);
            // The table reaches the beneficiary's account only. The accounts of the payer and the
            // guarantor have the same uncopied member and must be cleaned too.
            t.Sacado().ContaBancaria().BancoCorrespondente = "meu";
            t.SacadoAvalista().ContaBancaria().BancoCorrespondente = "meu";
            largados.push_back(&t);
        }
        // Let go of by each way a list has.
        lista.Delete(0);
        // After the deletion, index 0 is the second of the four titles. It is replaced here, and
        // Clear then lets go of the two after it and of the replacement.
        lista.SetItem(0, std::make_unique<TbsTitulo>());
        lista.Clear();
        // One more title for the destructor, marked like the others. Its address may already be in
        // the list of addresses, which does no harm to the search below.
        lista.Add(origem);
        largados.push_back(&lista[0]);
        for (const Guardado& g : kGuardados)
            g.marcar(lista[0]);
    }
    TbsTituloList nova;
    for (int i = 0; i < 4; ++i) {
        nova.Add(origem);
        const TbsTitulo& t = nova[i];
        // Proves that the title really is a returned one. Without this, the checks that follow
        // would also pass on newly allocated titles and show nothing about reuse.
        EXPECT_NE(std::find(largados.begin(), largados.end(), &t), largados.end()) << i << ": not one let go of";
        for (const Guardado& g : kGuardados)
            EXPECT_FALSE(g.marcado(t)) << i << ": " << g.nome;
        EXPECT_EQ(t.Sacado().ContaBancaria().BancoCorrespondente, "") << i;
        EXPECT_EQ(t.SacadoAvalista().ContaBancaria().BancoCorrespondente, "") << i;
        // Clean is not enough: the returned title must also hold all that was copied from the
        // source.
        for (const Membro& m : kCopiados)
            EXPECT_EQ(m.ler(t), m.ler(origem)) << i << ": " << m.nome;
    }
    // Equal addresses mean that the first and the last title read one shared beneficiary.
    // std::as_const selects the const Cedente(), since the other overload gives access for
    // changes.
    EXPECT_EQ(&std::as_const(nova[0]).Cedente().Nome, &std::as_const(nova[3]).Cedente().Nome);
}

TEST(Componente, ODonoLiberaOTitulo)
{
    int vivos = 0;
    // A title that counts itself, so that the test can see when one is destroyed. The counter is
    // held by reference and must outlive every instance; it is declared before the owners for that
    // reason.
    struct Contado : TbsTitulo {
        Contado(QObject* dono, int& vivos) : TbsTitulo(dono), vivos_(vivos) { ++vivos_; }
        ~Contado() override { --vivos_; }
        int& vivos_;
    };
    {
        // An owner on the stack: at the end of the block a QObject deletes the children it still
        // has.
        QObject dono;
        auto* t = new Contado(&dono, vivos);
        EXPECT_EQ(t->Owner(), &dono);
        // No pointer is kept, so the owner is the one that frees this title.
        new Contado(&dono, vivos);
        EXPECT_EQ(vivos, 2);
        // One freed first leaves the owner with the other only.
        delete t;
        // A QObject that is deleted first takes itself off its parent's list, so the end of the
        // block does not delete it a second time.
        EXPECT_EQ(vivos, 1);
    }
    EXPECT_EQ(vivos, 0);

    QObject dono;
    auto solto = std::make_unique<Contado>(&dono, vivos);
    // The unique_ptr and the owner would both delete the title. Leaving the owner first makes the
    // pointer the single one responsible.
    solto->RemoverDoDono();
    EXPECT_EQ(solto->Owner(), nullptr);
    solto.reset();
    // The count is back to zero while the owner is still alive, so it was the pointer that freed
    // the title.
    EXPECT_EQ(vivos, 0);
}

} // namespace
