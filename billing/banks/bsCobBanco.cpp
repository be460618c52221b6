/*
 * Computes a bank's check digit, free field and slip texts from its row of fields. TbsBancoPadrao
 * asks LinhaDe for the title's row, and Juntar joins the row's fields, getting each through Valor.
 * A field can itself be a check digit of other fields: Valor then calls Calcular, which calls
 * Juntar again. The sources fetch raw texts from the title and the routines turn joined digits
 * into a check digit; both have the plain signatures that rows store as function pointers. The
 * remittance and return methods here only answer false or raise.
 */
#include "billing/banks/bsCobBanco.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

namespace bsBanco {

namespace {

std::string Ajustar(const std::string& texto, const TbsCampo& c)
{
    switch (c.ajuste) {
    case TAjuste::Guardado:
        return texto;
    case TAjuste::Aparado:
        return rtl::Trim(texto);
    case TAjuste::Direita:
        return AjustarTexto(texto, c.largura, false, static_cast<char32_t>(c.preenchimento));
    // Widening to the text's length means nothing is cut: with width 5, "123" gives "00123" and
    // "1234567" stays whole, where Direita would keep "34567".
    case TAjuste::DireitaMinima:
        return AjustarTexto(texto, std::max(c.largura, rtl::Length(texto)), false,
                            static_cast<char32_t>(c.preenchimento));
    case TAjuste::Esquerda:
        return AjustarTexto(texto, c.largura, true, static_cast<char32_t>(c.preenchimento));
    }
    return texto;
}

std::string Valor(const TbsTitulo& t, const TbsCampo& c)
{
    // Tested first, because a check-digit field has no source either and would otherwise yield its
    // empty constant. Check digits and constants don't pass through Ajustar, so a width set on
    // them has no effect.
    if (c.calculo)
        return Calcular(t, *c.calculo);
    if (!c.fonte)
        return c.constante;
    return Ajustar(c.fonte(t), c);
}

void Aplicar(const TbsTitulo& t, const TbsTexto& texto, std::string& alvo)
{
    switch (texto.modo) {
    case TModo::Manter:
        return;
    case TModo::SeNaoVazio:
        // Only the first field's raw source decides, before any fitting, since zero filling would
        // make an empty text look filled. A list that is empty or starts with a constant or check
        // digit is set as with Definir.
        if (!texto.campos.empty() && texto.campos[0].fonte && rtl::Trim(texto.campos[0].fonte(t)).empty())
            return;
        break;
    case TModo::Definir:
        break;
    }
    alvo = Juntar(t, texto.campos);
}

std::string MensagemArquivo(const char* modelo, const TbsDadosBanco& b)
{
    return MensagemBanco(MensagemBanco(modelo, b.codigo).c_str(), b.nome);
}

constexpr const char* kRemessaIndisponivel = "Geração de arquivo remessa não está disponível para o banco %s - %s";
constexpr const char* kRetornoIndisponivel = "Processamento de arquivo retorno não está disponível para o banco %s - %s";
constexpr const char* kRetornoRemessaIndisponivel =
    "Processamento de arquivo remessa não está disponível para o banco %s - %s";

} // namespace

std::string Juntar(const TbsTitulo& t, TbsCampos campos)
{
    std::string r;
    for (const TbsCampo& c : campos)
        r += Valor(t, c);
    return r;
}

std::string Calcular(const TbsTitulo& t, const TbsCalculo& c)
{
    return c.rotina(Juntar(t, c.campos));
}

const TbsOperacoes& TbsBancoPadrao::Operacoes() const
{
    // Built once, on the first call, and shared between instances. GerarRemessa and LerRetorno are
    // virtual, so their member pointers reach an override; a class that redefines one of the other
    // four needs a table of its own.
    static const TbsOperacoes tabela = OperacoesPadrao<TbsBancoPadrao>().Tabela();
    return tabela;
}

std::string TbsBancoPadrao::GetNomeBanco() const
{
    return banco_.nome;
}

std::string TbsBancoPadrao::CalcularDigitoNossoNumero(const TbsTitulo& t) const
{
    return Calcular(t, LinhaDe(t).digito);
}

std::string TbsBancoPadrao::GetCampoLivreCodigoBarra(const TbsTitulo& t) const
{
    const TbsLinha& linha = LinhaDe(t);
    std::string campo = Juntar(t, linha.campoLivre);
    // Runs over the joined fields before its own digit is added, so campoLivre has to leave that
    // position out.
    if (linha.digitoCampoLivre)
        campo += linha.digitoCampoLivre(campo);
    return campo;
}

void TbsBancoPadrao::FormatarBoleto(const TbsTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                                    std::string& ACarteira, std::string& AEspecieDocumento,
                                    std::string& AUsoBanco) const
{
    const TbsFormato& f = LinhaDe(t).formato;
    // These arguments are both input and output: a text in mode Manter keeps what the caller
    // passed.
    Aplicar(t, f.agenciaCodigoCedente, AAgenciaCodigoCedente);
    Aplicar(t, f.nossoNumero, ANossoNumero);
    Aplicar(t, f.carteira, ACarteira);
    Aplicar(t, f.especieDocumento, AEspecieDocumento);
    Aplicar(t, f.usoBanco, AUsoBanco);
}

bool TbsBancoPadrao::GerarRemessa(TbsCobranca&, std::vector<std::string>&) const
{
    // Any value but Falso raises, so a row marked Proprios whose class doesn't override this
    // raises too.
    if (banco_.arquivos == TArquivos::Falso)
        return false;
    throw rtl::Exception(MensagemArquivo(kRemessaIndisponivel, banco_));
}

bool TbsBancoPadrao::LerRetorno(TbsCobranca&, const std::vector<std::string>&) const
{
    if (banco_.arquivos == TArquivos::Falso)
        return false;
    throw rtl::Exception(MensagemArquivo(
        banco_.arquivos == TArquivos::MensagemRemessaNoRetorno ? kRetornoRemessaIndisponivel : kRetornoIndisponivel,
        banco_));
}

// --- Sources ---------------------------------------------------------------------

namespace {
const TbsContaBancaria& Conta(const TbsTitulo& t) { return t.Cedente().ContaBancaria(); }
} // namespace

std::string Agencia(const TbsTitulo& t) { return Conta(t).CodigoAgencia; }
std::string DigitoAgencia(const TbsTitulo& t) { return Conta(t).DigitoAgencia; }
std::string PostoAgencia(const TbsTitulo& t) { return Conta(t).PostoAgencia; }
std::string NumeroConta(const TbsTitulo& t) { return Conta(t).NumeroConta; }
std::string DigitoConta(const TbsTitulo& t) { return Conta(t).DigitoConta; }
std::string TipoConta(const TbsTitulo& t) { return Conta(t).TipoConta; }
std::string TipoContrato(const TbsTitulo& t) { return Conta(t).TipoContrato; }
std::string NumeroContrato(const TbsTitulo& t) { return Conta(t).NumeroContrato; }
std::string DigitoContrato(const TbsTitulo& t) { return Conta(t).DigitoContrato; }
std::string UsoBanco(const TbsTitulo& t) { return Conta(t).UsoBanco; }
std::string CodigoAgenciaCorrespondente(const TbsTitulo& t) { return Conta(t).CodigoAgenciaCorrespondente; }
std::string Carteira(const TbsTitulo& t) { return t.Carteira; }
std::string NossoNumero(const TbsTitulo& t) { return t.NossoNumero; }
std::string CodigoConvenio(const TbsTitulo& t) { return t.Cedente().CodigoConvenio; }
std::string CodigoCedente(const TbsTitulo& t) { return t.Cedente().CodigoCedente; }
std::string DigitoCodigoCedente(const TbsTitulo& t) { return t.Cedente().DigitoCodigoCedente; }
std::string CodigoEmpresaBanco(const TbsTitulo& t) { return t.Cedente().CodigoEmpresaBanco; }
std::string DataJuliana(const TbsTitulo& t) { return t.DataJuliana; }
std::string DV(const TbsTitulo& t) { return t.DigitoNossoNumero(); }

// A row that should print nothing here must take this with S or T, as Z or L would fill the empty
// text.
std::string HifenDVImpresso(const TbsTitulo& t)
{
    return Conta(t).ImprimirDigitoBoleto == 1 ? "-" + t.DigitoNossoNumero() : std::string();
}

// Read from the clock at each call, so the same title gives another text in another year. The
// parameter is there only to match TFonte.
std::string AnoCorrente(const TbsTitulo&)
{
    return rtl::FormatDateTime("yy", rtl::Now());
}

// --- Routines --------------------------------------------------------------------

std::string Modulo10(const std::string& x) { return CalcularModulo10(x); }
std::string Modulo11Peso7(const std::string& x) { return CalcularModulo11(x, 7, false); }
std::string Modulo11Peso9(const std::string& x) { return CalcularModulo11(x, 9, false); }
std::string Modulo11Peso10(const std::string& x) { return CalcularModulo11(x, 10, false); }

std::string RegraP(const std::string& x)
{
    // The remainder runs from 0 to 10. Subtracting from 11 would give 11 for 0 and 10 for 1, both
    // two characters, so these are answered first; a remainder of 4 gives "7".
    const int r = rtl::StrToInt(CalcularModulo11(x, 7, true));
    if (r == 0)
        return "0";
    if (r == 1)
        return "P";
    return std::to_string(11 - r);
}

std::string Restos9(const std::string& x) { return CalcularModulo11Restos(x, 9, false); }

} // namespace bsBanco
