/*
 * Turns a batch of titles into the lines of a 400-character remittance file, and a return file's
 * lines back into titles. Both directions run on tables whose rows give a first and last column,
 * counted from 1, and either what to write there or a function that stores what was read.
 * GerarRemessa passes kHeader, kDetalhe and kTrailer to Montar; LerRetorno checks the header, then
 * runs Ler over kHeaderLido and kDetalheLido. Nothing is kept in the rule object between calls.
 */
#include "billing/banks/bsCobCNAB400.h"

#include "billing/banks/bsCobArquivo.h"
#include "platform/rtl/SysUtils.h"

namespace bsBanco {

namespace {

using namespace bsArquivo;
using F = TFormato;
using R = const TbsRemessa&;

// Reads through the const accessors, so the lookup does not give a title its own copy of a
// beneficiary it shares.
const TbsContaBancaria& Conta(R d) { return d.titulo.Cedente().ContaBancaria(); }

// What the remittance asks of the bank, by occurrence.
struct Ocorrencia {
    TTipoOcorrencia tipo;
    const char* codigo;
};
// Only occurrences with a row here can be sent; others, such as toRemessaConcederDesconto, make
// CodigoOcorrencia throw.
constexpr Ocorrencia kOcorrenciasRemessa[] = {
    {toRemessaRegistrar, "01"},          {toRemessaBaixar, "02"},
    {toRemessaConcederAbatimento, "04"}, {toRemessaCancelarAbatimento, "05"},
    {toRemessaAlterarVencimento, "06"},  {toRemessaAlterarNumeroControle, "08"},
    {toRemessaProtestar, "09"},          {toRemessaCancelarInstrucaoProtesto, "18"},
    {toRemessaDispensarJuros, "47"},
};

// A title fresh from a return file carries a toRetorno value, which has no row, so TipoOcorrencia
// must be set to a listed toRemessa value before the title is sent again.
std::string CodigoOcorrencia(R d)
{
    for (const Ocorrencia& o : kOcorrenciasRemessa)
        if (o.tipo == d.titulo.TipoOcorrencia)
            return o.codigo;
    throw rtl::Exception("Ocorrência inválida em remessa - Nosso número: " + d.titulo.NossoNumero +
                         " / Seu número: " + d.titulo.SeuNumero);
}

struct Especie {
    TEspecieDocumento especie;
    int codigo;
};
// Searched both ways. Each kind appears once, but a code may repeat, so the order of rows sharing
// a code decides what EspecieLida gives back: 2 reads as edNotaPromissoria, never as
// edNotaPromissoriaRural.
constexpr Especie kEspecies[] = {
    {edDuplicataMercantil, 1}, {edDuplicataMercantialIndicacao, 1}, {edNotaPromissoria, 2},
    {edNotaPromissoriaRural, 2}, {edNotaSeguro, 3}, {edMensalidadeEscolar, 4}, {edRecibo, 5}, {edContrato, 6},
    {edCosseguros, 7}, {edDuplicataServico, 8}, {edDuplicataServicoIndicacao, 8}, {edLetraCambio, 9},
    {edNotaDebito, 13},
};

std::string CodigoEspecie(R d)
{
    for (const Especie& e : kEspecies)
        if (e.especie == d.titulo.EspecieDocumento)
            return std::to_string(e.codigo);
    // Kinds without a row, such as edCheque, share this code, so the kind is lost: 99 reads back
    // as edOutros.
    return "99";
}

TEspecieDocumento EspecieLida(int codigo)
{
    // 1 is the first of the two duplicates that write 1, and so on.
    for (const Especie& e : kEspecies)
        if (e.codigo == codigo)
            return e.especie;
    return edOutros;
}

// Rows cover columns 1 to 400 in order, without gap or overlap, so moving one boundary means
// moving its neighbour too. The functions are lambdas without captures, which a constexpr table
// can hold as pointers; whatever a column needs has to be reachable from d.
constexpr TbsCampoRemessa kHeader[] = {
    {1, 11, F::Constante, nullptr, "01REMESSA01"},
    {12, 26, F::Constante, nullptr, "COBRANCA"},
    {27, 30, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {31, 32, F::Constante, nullptr, "00"},
    {33, 37, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {38, 38, F::L, [](R d) { return Conta(d).DigitoConta; }},
    {39, 46, F::Brancos},
    {47, 76, F::L, [](R d) { return d.titulo.Cedente().Nome; }},
    {77, 79, F::Z, [](R d) { return Conta(d).Banco().Codigo(); }},
    {80, 94, F::L, [](R d) { return Conta(d).Banco().Nome(); }},
    {95, 100, F::Constante, [](R d) { return DataDDMMAA(d.cobranca.DataArquivo); }},
    {101, 394, F::Brancos},
    {395, 400, F::Constante, nullptr, "000001"},
};

constexpr TbsCampoRemessa kDetalhe[] = {
    {1, 1, F::Constante, nullptr, "1"},
    {2, 3, F::Constante, [](R d) { return Inscricao2(d.titulo.Cedente().TipoInscricao); }},
    {4, 17, F::Z, [](R d) { return d.titulo.Cedente().NumeroCPFCGC; }},
    {18, 21, F::Z, [](R d) { return Conta(d).CodigoAgencia; }},
    {22, 23, F::Constante, nullptr, "00"},
    {24, 28, F::Z, [](R d) { return Conta(d).NumeroConta; }},
    {29, 29, F::L, [](R d) { return Conta(d).DigitoConta; }},
    {30, 37, F::Brancos},
    {38, 62, F::L, [](R d) { return d.titulo.SeuNumero; }},
    {63, 70, F::Z, [](R d) { return d.titulo.NossoNumero; }},
    {71, 83, F::Zeros},
    {84, 86, F::Z, [](R d) { return d.titulo.Carteira; }},
    {87, 107, F::Brancos},
    {108, 108, F::Constante, nullptr, "I"},
    {109, 110, F::Constante, CodigoOcorrencia},
    {111, 120, F::L, [](R d) { return d.titulo.NumeroDocumento; }},
    {121, 126, F::Constante, [](R d) { return DataDDMMAA(d.titulo.DataVencimento); }},
    {127, 139, F::Numero, [](R d) { return Centavos(d.titulo.ValorDocumento); }},
    {140, 142, F::Z, [](R d) { return Conta(d).Banco().Codigo(); }},
    {143, 147, F::Zeros},
    {148, 149, F::Z, CodigoEspecie},
    {150, 150, F::Constante, [](R d) { return std::string(d.titulo.AceiteDocumento == adSim ? "A" : "N"); }},
    {151, 156, F::Constante, [](R d) { return DataDDMMAA(d.titulo.DataDocumento); }},
    {157, 160, F::Brancos},
    {161, 173, F::Numero, [](R d) { return Centavos(d.titulo.ValorMoraJuros); }},
    {174, 179, F::Constante,
     [](R d) { return d.titulo.DataDesconto != 0 ? DataDDMMAA(d.titulo.DataDesconto) : std::string("000000"); }},
    {180, 192, F::Numero, [](R d) { return Centavos(d.titulo.ValorDesconto); }},
    {193, 205, F::Numero, [](R d) { return Centavos(d.titulo.ValorIOF); }},
    {206, 218, F::Numero, [](R d) { return Centavos(d.titulo.ValorAbatimento); }},
    {219, 220, F::Constante, [](R d) { return Inscricao2(d.titulo.Sacado().TipoInscricao); }},
    {221, 234, F::Z, [](R d) { return d.titulo.Sacado().NumeroCPFCGC; }},
    {235, 264, F::L, [](R d) { return d.titulo.Sacado().Nome; }},
    {265, 274, F::Brancos},
    {275, 314, F::L, [](R d) { return EnderecoSacado(d.titulo); }},
    {315, 326, F::L, [](R d) { return d.titulo.Sacado().Endereco().Bairro; }},
    {327, 334, F::LZeros, [](R d) { return d.titulo.Sacado().Endereco().CEP(); }},
    {335, 349, F::L, [](R d) { return d.titulo.Sacado().Endereco().Cidade; }},
    {350, 351, F::B, [](R d) { return d.titulo.Sacado().Endereco().Estado(); }},
    {352, 394, F::Brancos},
    {395, 400, F::Z, [](R d) { return std::to_string(d.indice + 2); }},
};

// Counts the titles plus header and trailer: 3 titles give 5. This holds while GerarRemessa writes
// exactly one detail per title.
constexpr TbsCampoRemessa kTrailer[] = {
    {1, 1, F::Constante, nullptr, "9"},
    {2, 394, F::Brancos},
    {395, 400, F::Z, [](R d) { return std::to_string(d.cobranca.Titulos().Count() + 2); }},
};

// --- Return ----------------------------------------------------------------------------

using Lido = TbsRetorno&;
using Txt = std::string_view;

struct OcorrenciaLida {
    int de;
    int ate;
    TTipoOcorrencia tipo;
};
// Both ends of a range are included. The ranges do not overlap, so their order has no effect: 28
// falls in 26 to 30, and 15, found in none, becomes toRetornoOutrasOcorrencias.
constexpr OcorrenciaLida kOcorrenciasRetorno[] = {
    {2, 2, toRetornoRegistroConfirmado},
    {3, 3, toRetornoRegistroRecusado},
    {6, 6, toRetornoLiquidado},
    {8, 8, toRetornoLiquidado},
    {9, 9, toRetornoBaixado},
    {11, 11, toRetornoTituloEmSer},
    {12, 12, toRetornoAbatimentoConcedido},
    {13, 13, toRetornoAbatimentoCancelado},
    {14, 14, toRetornoVencimentoAlterado},
    {16, 17, toRetornoComandoRecusado},
    {19, 19, toRetornoRecebimentoInstrucaoProtestar},
    {20, 20, toRetornoRecebimentoInstrucaoSustarProtesto},
    {23, 23, toRetornoEncaminhadoACartorio},
    {26, 30, toRetornoDebitoTarifas},
    {32, 32, toRetornoProtestado},
    {33, 33, toRetornoDebitoTarifas},
    {34, 34, toRetornoDespesasProtesto},
    {45, 45, toRetornoDespesasProtesto},
    {35, 35, toRetornoDespesasSustacaoProtesto},
    {46, 46, toRetornoDespesasSustacaoProtesto},
    {36, 44, toRetornoDebitoTarifas},
    {48, 48, toRetornoDebitoTarifas},
    {51, 56, toRetornoDebitoTarifas},
};

TTipoOcorrencia OcorrenciaDoRetorno(int codigo)
{
    for (const OcorrenciaLida& o : kOcorrenciasRetorno)
        if (codigo >= o.de && codigo <= o.ate)
            return o.tipo;
    return toRetornoOutrasOcorrencias;
}

// The writable counterpart, for the reading table. It works on the title's own beneficiary, so the
// copies shared by titles already in the list stay untouched.
TbsContaBancaria& Conta(Lido o) { return o.titulo.Cedente().ContaBancaria(); }

// Columns not listed are ignored, so gaps are allowed here. The same title object receives record
// after record, so a row must assign its member even when the columns are blank; a skipped
// assignment would leave the previous record's value in place.
constexpr TbsCampoRetorno kDetalheLido[] = {
    {2, 3, [](Lido o, Txt t) { o.titulo.Cedente().TipoInscricao = LerInscricao2(t); }},
    {4, 17, [](Lido o, Txt t) { o.titulo.Cedente().NumeroCPFCGC = t; }},
    {18, 21, [](Lido o, Txt t) { Conta(o).CodigoAgencia = t; }},
    {24, 28, [](Lido o, Txt t) { Conta(o).NumeroConta = t; o.titulo.Cedente().CodigoCedente = t; }},
    {29, 29, [](Lido o, Txt t) { Conta(o).DigitoConta = t; o.titulo.Cedente().DigitoCodigoCedente = t; }},
    {38, 62, [](Lido o, Txt t) { o.titulo.SeuNumero = t; }},
    {63, 70, [](Lido o, Txt t) { o.titulo.NossoNumero = t; }},
    {83, 85, [](Lido o, Txt t) { o.titulo.Carteira = t; }},
    {109, 110, [](Lido o, Txt t) { o.titulo.TipoOcorrencia = OcorrenciaDoRetorno(Inteiro(o, t)); }},
    {153, 165, [](Lido o, Txt t) { o.titulo.ValorDocumento = Valor(o, t); }},
    {174, 175,
     [](Lido o, Txt t) {
         // Blank columns are tested first, so that Inteiro is not asked for a number made of
         // spaces.
         o.titulo.EspecieDocumento = rtl::Trim(std::string(t)).empty() ? edOutros : EspecieLida(Inteiro(o, t));
     }},
    {176, 188, [](Lido o, Txt t) { o.titulo.ValorDespesaCobranca = Valor(o, t); }},
    {215, 227, [](Lido o, Txt t) { o.titulo.ValorIOF = Valor(o, t); }},
    {228, 240, [](Lido o, Txt t) { o.titulo.ValorAbatimento = Valor(o, t); }},
    {241, 253, [](Lido o, Txt t) { o.titulo.ValorDesconto = Valor(o, t); }},
    {267, 279, [](Lido o, Txt t) { o.titulo.ValorMoraJuros = Valor(o, t); }},
    {280, 292, [](Lido o, Txt t) { o.titulo.ValorOutrosCreditos = Valor(o, t); }},
    {296, 301, [](Lido o, Txt t) { o.titulo.DataCredito = DataCredito(o, t); }},
    {325, 354, [](Lido o, Txt t) { o.titulo.Sacado().Nome = t; }},
};

} // namespace

// Each title's bank is checked before its line is built. An exception leaves the lines built so
// far in Remessa, so its contents count only after a true answer.
bool TbsBancoCNAB400::GerarRemessa(TbsCobranca& ACobranca, std::vector<std::string>& Remessa) const
{
    Remessa.clear();
    const int n = ACobranca.Titulos().Count();
    Remessa.reserve(static_cast<std::size_t>(n) + 2);
    Remessa.push_back(Montar(kHeader, {ACobranca, ACobranca.Titulos()[0], 0, 0}, 400));
    for (int i = 0; i < n; ++i) {
        const TbsTitulo& t = ACobranca.Titulos()[i];
        if (AjustarTexto(t.Cedente().ContaBancaria().Banco().Codigo(), 3, false, U'0') != Dados().codigo)
            throw rtl::Exception(std::string("Titulo não pertence ao banco ") + Dados().codigo + " - " + Dados().nome);
        Remessa.push_back(Montar(kDetalhe, {ACobranca, t, i, static_cast<int>(Remessa.size())}, 400));
    }
    Remessa.push_back(Montar(kTrailer, {ACobranca, ACobranca.Titulos()[0], n, static_cast<int>(Remessa.size())}, 400));
    return true;
}

// The list is emptied before the checks, so a file refused by them leaves no titles from an
// earlier read.
bool TbsBancoCNAB400::LerRetorno(TbsCobranca& ACobranca, const std::vector<std::string>& Retorno) const
{
    ACobranca.Titulos().Clear();
    if (Retorno.empty())
        throw rtl::Exception("O retorno está vazio. Não há dados para processar");
    const std::string& header = Retorno[0];
    if (rtl::Copy(header, 1, 19) != "02RETORNO01COBRANCA")
        throw rtl::Exception(ACobranca.NomeArquivo + " não é um arquivo de retorno de cobrança");
    if (rtl::Copy(header, 77, 3) != Dados().codigo)
        throw rtl::Exception(std::string("Este não é um retorno de cobrança do banco ") + Dados().codigo + " - " +
                             Dados().nome);
    ConferirLinhas(Retorno, 400, 1, "9");

    // The header's rows touch only the batch, but the record needs a title to refer to; this one
    // is then dropped.
    TbsTitulo cabecalho;
    TbsRetorno h{ACobranca, cabecalho, 1};
    static constexpr TbsCampoRetorno kHeaderLido[] = {
        {95, 100, [](Lido o, Txt t) { o.cobranca.DataArquivo = Data(o, t); }},
        {109, 113, [](Lido o, Txt t) { o.cobranca.NumeroArquivo = Inteiro(o, t); }},
    };
    Ler(kHeaderLido, header, h);
    // The detail rows read no beneficiary name, so every title takes the header's, from columns 47
    // to 76.
    const std::string nome = rtl::Trim(rtl::Copy(header, 47, 30));

    ACobranca.Titulos().Reservar(static_cast<int>(Retorno.size()) - 2);
    // Each record is read into one title, which every record fills alike,
    // and copied into the list: the titles share their beneficiary while the
    // records name the same one.
    TbsTitulo lido;
    lido.Cedente().ContaBancaria().Banco().SetCodigo(Dados().codigo);
    lido.Cedente().Nome = nome;
    // No row reads the payer's registration kind, and the default would present every payer as an
    // individual.
    lido.Sacado().TipoInscricao = tiOutro;
    for (std::size_t i = 1; i + 1 < Retorno.size(); ++i) {
        if (Retorno[i].compare(0, 1, "1") != 0)
            continue;
        TbsRetorno onde{ACobranca, lido, static_cast<int>(i + 1)};
        Ler(kDetalheLido, Retorno[i], onde);
        ACobranca.Titulos().Add(lido);
    }
    return true;
}

} // namespace bsBanco
