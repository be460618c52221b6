/*
 * Implements the data side of a bank slip: who owns a component, how addresses, accounts and
 * people are copied and compared, and how a title gets its check digit and barcode. Copying and
 * comparing share one walk per class, Membros, run by bsMembros::Par, so the two cannot disagree
 * about which fields count. Whatever depends on the bank goes through ChamarRegra, which is given
 * a class name made from the account's three-digit code and the name of an operation.
 * TbsTitulo::Assign and Reiniciar divide the title's members between them.
 */
#include "billing/core/bsCobranca.h"

#include <QObject>
#include <utility>
#include <vector>

#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

// --- Components -------------------------------------------------------------

// Sits among the owner's children: when the owner goes, it takes the
// component with it; when the component goes first, it takes this along.
class TbsComponente::TGuarda : public QObject {
public:
    TGuarda(QObject* dono, TbsComponente* alvo) : QObject(dono), alvo_(alvo) {}
    ~TGuarda() override
    {
        if (alvo_) {
            // Must come before the delete: the component's destructor runs RemoverDoDono, which
            // would otherwise delete this guard a second time.
            alvo_->guarda_ = nullptr;
            delete alvo_;
        }
    }
    TbsComponente* alvo_;
};

TbsComponente::TbsComponente(QObject* AOwner)
{
    // As a child of AOwner, the guard is destroyed with it and deletes the component, so a
    // component that its owner may outlive it by must not be relied on afterwards, and one the
    // owner will free must be on the heap.
    if (AOwner)
        guarda_ = new TGuarda(AOwner, this);
}

TbsComponente::~TbsComponente()
{
    RemoverDoDono();
}

QObject* TbsComponente::Owner() const
{
    return guarda_ ? guarda_->parent() : nullptr;
}

void TbsComponente::RemoverDoDono()
{
    if (guarda_) {
        // Cleared first so that the guard's destructor leaves the component alone; it may already
        // be in its own destructor.
        guarda_->alvo_ = nullptr;
        delete guarda_;
        guarda_ = nullptr;
    }
}

// --- Address, bank, account, people -------------------------------------------

void TbsEndereco::SetEstado(const std::string& Valor)
{
    estado_ = rtl::Copy(Valor, 1, 2);
}

void TbsEndereco::SetCEP(const std::string& Valor)
{
    cep_ = rtl::Copy(Valor, 1, 8);
}

// Serves Assign with a changeable eu and Copiar, and IgualA with a const eu and Comparar. A new
// field needs a line here, or Assign drops it and IgualA calls two different addresses equal. The
// other Membros walks follow the same rule.
template <class Eu, class F>
void TbsEndereco::Membros(Eu& eu, const TbsEndereco& o, F& f)
{
    f(eu.Rua, o.Rua);
    f(eu.Numero, o.Numero);
    f(eu.Complemento, o.Complemento);
    f(eu.Bairro, o.Bairro);
    f(eu.Cidade, o.Cidade);
    f(eu.EMail, o.EMail);
    f(eu.estado_, o.estado_);
    f(eu.cep_, o.cep_);
}

void TbsEndereco::Assign(const TbsEndereco& Source)
{
    bsMembros::Par::Copia(*this, Source);
}

bool TbsEndereco::IgualA(const TbsEndereco& Outro) const
{
    return bsMembros::Par::Iguais(*this, Outro);
}

namespace {

std::string CodigoBanco3(const std::string& Codigo)
{
    return AjustarTexto(Codigo, 3, false, U'0');
}

// The title's two operations show bank 229 as 237, and its barcode carries
// 237; the rule is still looked up under 229.
std::string CodigoMostrado(const std::string& Codigo3)
{
    return Codigo3 == "229" ? "237" : Codigo3;
}

constexpr TbsFalhasRegra kFalhasNome{"O banco %s não está disponível", "O nome do banco %s não está disponível"};
constexpr TbsFalhasRegra kFalhasDigito{
    "Os boletos para o banco %s não estão disponíveis",
    "O cálculo do dígito do nosso número para o banco %s não está disponível"};
constexpr TbsFalhasRegra kFalhasCodigoBarra{
    "Os boletos para o banco %s não estão disponíveis",
    "A geração de código de barras para títulos do banco %s não está disponível"};

} // namespace

void TbsBanco::SetCodigo(const std::string& Valor)
{
    const std::string codigo = CodigoBanco3(Valor);
    // "0" is fitted to "000" and stored as empty, so an empty Codigo() is the one form of having
    // no bank.
    codigo_ = codigo == "000" ? std::string() : codigo;
}

std::string TbsBanco::Digito() const
{
    return codigo_.empty() ? std::string() : CalcularModulo11(codigo_, 9, false);
}

std::string TbsBanco::Nome() const
{
    const std::string codigo = CodigoBanco3(codigo_);
    return ChamarRegra<TbsOperacoes::TTexto>(NomeClasseBanco(codigo), "GetNomeBanco", kFalhasNome, codigo);
}

void TbsBanco::Assign(const TbsBanco& Source)
{
    SetCodigo(Source.codigo_);
}

TbsContaBancaria::TbsContaBancaria() = default;

template <class Eu, class F>
void TbsContaBancaria::Membros(Eu& eu, const TbsContaBancaria& o, F& f)
{
    f(eu.banco_, o.banco_);
    f(eu.CodigoAgencia, o.CodigoAgencia);
    f(eu.DigitoAgencia, o.DigitoAgencia);
    f(eu.PostoAgencia, o.PostoAgencia);
    f(eu.NumeroConta, o.NumeroConta);
    f(eu.DigitoConta, o.DigitoConta);
    f(eu.NomeCliente, o.NomeCliente);
    f(eu.TipoConta, o.TipoConta);
    f(eu.UsoBanco, o.UsoBanco);
    f(eu.TipoContrato, o.TipoContrato);
    f(eu.NumeroContrato, o.NumeroContrato);
    f(eu.DigitoContrato, o.DigitoContrato);
}

void TbsContaBancaria::Assign(const TbsContaBancaria& Source)
{
    bsMembros::Par::Copia(*this, Source);
}

bool TbsContaBancaria::IgualA(const TbsContaBancaria& Outra) const
{
    return bsMembros::Par::Iguais(*this, Outra);
}

TbsPessoa::TbsPessoa() = default;

TbsPessoa::~TbsPessoa() = default;

// The account is made on demand: when neither person has one, copying creates nothing and
// comparing finds them equal.
template <class Eu, class F>
void TbsPessoa::Membros(Eu& eu, const TbsPessoa& o, F& f)
{
    f(eu.TipoInscricao, o.TipoInscricao);
    f(eu.NumeroCPFCGC, o.NumeroCPFCGC);
    f(eu.Nome, o.Nome);
    f(eu.EnderecoCedente, o.EnderecoCedente);
    f(eu.RazaoSocial, o.RazaoSocial);
    f(eu.endereco_, o.endereco_);
    f(eu.conta_, o.conta_);
}

void TbsPessoa::Assign(const TbsPessoa& Source)
{
    bsMembros::Par::Copia(*this, Source);
}

bool TbsPessoa::IgualA(const TbsPessoa& Outra) const
{
    return bsMembros::Par::Iguais(*this, Outra);
}

// Lists the beneficiary's own fields only and hides TbsPessoa's walk, so Assign and IgualA call
// the base class themselves.
template <class Eu, class F>
void TbsCedente::Membros(Eu& eu, const TbsCedente& o, F& f)
{
    f(eu.CodigoConvenio, o.CodigoConvenio);
    f(eu.CodigoCedente, o.CodigoCedente);
    f(eu.DigitoCodigoCedente, o.DigitoCodigoCedente);
    f(eu.LinhaDigitavelRecibPagador, o.LinhaDigitavelRecibPagador);
    f(eu.Cedente7posicoes, o.Cedente7posicoes);
}

void TbsCedente::Assign(const TbsCedente& Source)
{
    TbsPessoa::Assign(Source);
    bsMembros::Par::Copia(*this, Source);
}

// Decides whether TbsPartilhada may hand out its last copy again. A difference missed here would
// give a later title the earlier beneficiary's values.
bool TbsCedente::IgualA(const TbsCedente& Outro) const
{
    return bsMembros::Par::Iguais(*this, Outro) && TbsPessoa::IgualA(Outro);
}

// --- Title ----------------------------------------------------------------------

TbsTitulo::TbsTitulo(QObject* AOwner)
    : TbsComponente(AOwner)
{
}

TbsTitulo::~TbsTitulo() = default;

// Complete only when Assign follows, since the members Assign overwrites are left as they are.
// Dropping cedente_ also restores sharing: with a copy of its own still there, the next Assign
// would fill that copy instead. Of sacado_ only the account is reset, because Assign replaces the
// other members but keeps account fields such as CIP.
void TbsTitulo::Reiniciar()
{
    DataJuliana.clear();
    ChaveASBACE.clear();
    TipoImpressaoBoleto = 0;
    emissaoQrCode_.Reiniciar();
    qrCodePix_.Reiniciar();
    cedente_.Reiniciar();
    sacado_.conta_.Reiniciar();
    avalista_.Reiniciar();
}

void TbsTitulo::SetInstrucoes(const std::vector<std::string>& Linhas)
{
    if (&Linhas != &instrucoes_)
        instrucoes_ = Linhas;
}

std::string TbsTitulo::DigitoNossoNumero() const
{
    const std::string codigo = CodigoBanco3(Cedente().ContaBancaria().Banco().Codigo());
    // The rule is found under the real code, while the failure text gets the shown one: 229 is
    // looked up as 229 and reported as 237.
    return ChamarRegra<TbsOperacoes::TTextoDoTitulo>(NomeClasseBanco(codigo), "CalcularDigitoNossoNumero",
                                                     kFalhasDigito, CodigoMostrado(codigo), *this);
}

// Builds the text without its check digit first. For bank 341 and an amount of 1,234.56 that is
// "3419", four digits of due-date factor, "0000123456" and the rule's free field; 25 digits of
// free field bring the finished code to 44.
std::unique_ptr<TbsCobCodBar> TbsTitulo::CodigoBarra()
{
    auto resultado = std::make_unique<TbsCobCodBar>();
    const std::string codigo = CodigoBanco3(Cedente().ContaBancaria().Banco().Codigo());
    const std::string mostrado = CodigoMostrado(codigo);
    const std::string fator = AjustarTexto(CalcularFatorVencimento(DataVencimento), 4, false, U'0');

    const std::int64_t centavos = ValorDocumento.Cents();
    std::string valor = std::to_string(centavos < 0 ? -centavos : centavos);
    if (valor.size() < 10)
        valor.insert(0, 10 - valor.size(), '0');
    if (centavos < 0)
        valor.insert(0, "-");

    const std::string campoLivre = ChamarRegra<TbsOperacoes::TTextoDoTitulo>(
        NomeClasseBanco(codigo), "GetCampoLivreCodigoBarra", kFalhasCodigoBarra, mostrado, std::as_const(*this));
    const std::string semDigito = mostrado + "9" + fator + valor + campoLivre;
    // Set once the rule has answered, so an exception raised above leaves the former value.
    ChaveASBACE = codigo == "021" ? campoLivre : std::string();
    // The digit is computed over the text without it, then becomes the fifth character, after the
    // bank and the "9".
    resultado->Codigo = semDigito.substr(0, 4) + CalcularDigitoCodigoBarras(semDigito) + semDigito.substr(4);
    return resultado;
}

// A plain sum, with no remainder taken: "10", "20" and "12" give "42".
std::string TbsTitulo::ModuloHsbc(const std::string& Valor1, const std::string& Valor2,
                                  const std::string& Valor3) const
{
    return rtl::FloatToStr(rtl::StrToFloat(Valor1) + rtl::StrToFloat(Valor2) + rtl::StrToFloat(Valor3));
}

// The list is kept by hand. A new member belongs either here or in Reiniciar; in neither, a title
// object used again would carry the value of its former use.
void TbsTitulo::Assign(const TbsTitulo& Source)
{
    if (&Source == this)
        return;
    OcorrenciaOriginal = Source.OcorrenciaOriginal;
    TipoOcorrencia = Source.TipoOcorrencia;
    MotivoRejeicaoComando = Source.MotivoRejeicaoComando;
    // Shares the source's beneficiary unless this title already has its own copy, which then takes
    // the values. The payer below is copied in full each time.
    cedente_.Assign(Source.cedente_);
    sacado_.Assign(Source.sacado_);
    avalista_.Assign(Source.avalista_);
    LocalPagamento = Source.LocalPagamento;
    SeuNumero = Source.SeuNumero;
    NossoNumero = Source.NossoNumero;
    NumeroDocumento = Source.NumeroDocumento;
    Carteira = Source.Carteira;
    AceiteDocumento = Source.AceiteDocumento;
    ImprimeComprovanteEntrega = Source.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = Source.ImprimeFichaRegistro;
    EspecieDocumento = Source.EspecieDocumento;
    DataProcessamento = Source.DataProcessamento;
    DataDocumento = Source.DataDocumento;
    DataVencimento = Source.DataVencimento;
    DataOcorrencia = Source.DataOcorrencia;
    DataCredito = Source.DataCredito;
    DataAbatimento = Source.DataAbatimento;
    DataDesconto = Source.DataDesconto;
    DataMoraJuros = Source.DataMoraJuros;
    DataProtesto = Source.DataProtesto;
    DataBaixa = Source.DataBaixa;
    ValorDocumento = Source.ValorDocumento;
    DescontoAbatimento = Source.DescontoAbatimento;
    ValorCobrado = Source.ValorCobrado;
    ValorDespesaCobranca = Source.ValorDespesaCobranca;
    ValorAbatimento = Source.ValorAbatimento;
    ValorDesconto = Source.ValorDesconto;
    ValorMoraJuros = Source.ValorMoraJuros;
    ValorIOF = Source.ValorIOF;
    ValorOutrasDespesas = Source.ValorOutrasDespesas;
    ValorOutrosCreditos = Source.ValorOutrosCreditos;
    instrucoes_ = Source.instrucoes_;
    EmissaoBoleto = Source.EmissaoBoleto;
    Parcela = Source.Parcela;
    TipoIdentificadorBoleto = Source.TipoIdentificadorBoleto;
    CobrancaRegistrada = Source.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = Source.GeraObsevacaoPadraoVariaveis;
}
