#pragma once
// bsCobranca: the bank-slip component offered to host code. A title
// (TbsTitulo) knows nothing of any bank: its check digit, the free field of
// its barcode and its files are asked of the bank rule of its beneficiary's
// account, reached by name for each call (bsCobranca_Regras.h). A batch
// (TbsCobranca) exchanges titles with a bank through remittance and return
// files and writes a report of them. Texts are UTF-8, dates are run-time
// date-times (0 is no date), amounts are four-decimal currency.
#include <algorithm>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "billing/core/bsCobranca_CodBar.h"
#include "billing/core/bsCobranca_Regras.h"
#include "billing/core/bsCobranca_Rotinas.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateUtils.h"

class QObject;

enum TTipoInscricao : int { tiPessoaFisica, tiPessoaJuridica, tiOutro };
enum TAceiteDocumento : int { adSim, adNao };
enum TImprimeComprovanteEntrega : int { aSim, aNao };
enum TImprimeFichaRegistro : int { tSim, tNao };
enum TEmissaoBoleto : int { ebBancoEmite, ebClienteEmite, ebBancoReemite, ebBancoNaoReemite };

enum TEspecieDocumento : int {
    edAluguel, edApoliceSeguro, edCheque, edContrato, edContribuicaoConfederativa, edCosseguros,
    edDividaAtivaEstado, edDividaAtivaMunicipio, edDividaAtivaUniao, edDuplicataMercantil,
    edDuplicataMercantialIndicacao, edDuplicataRural, edDuplicataServico, edDuplicataServicoIndicacao, edFatura,
    edLetraCambio, edMensalidadeEscolar, edNotaCreditoComercial, edNotaCreditoExportacao, edNotaCreditoIndustrial,
    edNotaCreditoRural, edNotaDebito, edNotaPromissoria, edNotaPromissoriaRural, edNotaSeguro, edOutros,
    edParcelaConsorcio, edRecibo, edTriplicataMercantil, edTriplicataServico, edWarrant,
};

// What a remittance asks of the bank (the first 14) or what a return file
// reports (the other 57).
enum TTipoOcorrencia : int {
    toRemessaRegistrar, toRemessaBaixar, toRemessaDebitarEmConta, toRemessaConcederAbatimento,
    toRemessaCancelarAbatimento, toRemessaConcederDesconto, toRemessaCancelarDesconto, toRemessaAlterarVencimento,
    toRemessaProtestar, toRemessaCancelarInstrucaoProtesto, toRemessaDispensarJuros,
    toRemessaAlterarNomeEnderecoSacado, toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias,
    toRetornoRegistroConfirmado, toRetornoRegistroRecusado, toRetornoComandoRecusado, toRetornoLiquidado,
    toRetornoLiquidadoEmCartorio, toRetornoLiquidadoParcialmente, toRetornoLiquidadoSaldoRestante,
    toRetornoLiquidadoSemRegistro, toRetornoLiquidadoPorConta, toRetornoBaixaSolicitada, toRetornoBaixado,
    toRetornoBaixadoPorDevolucao, toRetornoBaixadoFrancoPagamento, toRetornoBaixaPorProtesto,
    toRetornoRecebimentoInstrucaoBaixar, toRetornoBaixaOuLiquidacaoEstornada, toRetornoTituloEmSer,
    toRetornoRecebimentoInstrucaoConcederAbatimento, toRetornoAbatimentoConcedido,
    toRetornoRecebimentoInstrucaoCancelarAbatimento, toRetornoAbatimentoCancelado,
    toRetornoRecebimentoInstrucaoConcederDesconto, toRetornoDescontoConcedido,
    toRetornoRecebimentoInstrucaoCancelarDesconto, toRetornoDescontoCancelado,
    toRetornoRecebimentoInstrucaoAlterarDados, toRetornoDadosAlterados,
    toRetornoRecebimentoInstrucaoAlterarVencimento, toRetornoVencimentoAlterado,
    toRetornoAlteracaoDadosNovaEntrada, toRetornoAlteracaoDadosBaixa, toRetornoRecebimentoInstrucaoProtestar,
    toRetornoProtestado, toRetornoRecebimentoInstrucaoSustarProtesto, toRetornoProtestoSustado,
    toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, toRetornoDebitoEmConta,
    toRetornoRecebimentoInstrucaoAlterarNomeSacado, toRetornoNomeSacadoAlterado,
    toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, toRetornoEnderecoSacadoAlterado,
    toRetornoEncaminhadoACartorio, toRetornoRetiradoDeCartorio, toRetornoRecebimentoInstrucaoDispensarJuros,
    toRetornoJurosDispensados, toRetornoManutencaoTituloVencido, toRetornoRecebimentoInstrucaoAlterarTipoCobranca,
    toRetornoTipoCobrancaAlterado, toRetornoDespesasProtesto, toRetornoDespesasSustacaoProtesto,
    toRetornoDebitoCustasAntecipadas, toRetornoCustasCartorioDistribuidor, toRetornoCustasEdital,
    toRetornoProtestoOuSustacaoEstornado, toRetornoDebitoTarifas, toRetornoAcertoDepositaria,
    toRetornoOutrasOcorrencias,
};

enum TLayoutArquivo : int { laCNAB240, laCNAB400, laOutro };
enum TTipoMovimento : int { tmRemessa, tmRetorno, tmRemessaTeste, tmRetornoTeste, tmOutro };

// A component of the unit: when it has an owner, the owner frees it.
class TbsComponente {
public:
    explicit TbsComponente(QObject* AOwner);
    TbsComponente(const TbsComponente&) = delete;
    TbsComponente& operator=(const TbsComponente&) = delete;
    virtual ~TbsComponente();

    QObject* Owner() const;
    // The owner lets go of it: whoever holds it now frees it.
    void RemoverDoDono();

private:
    class TGuarda;
    TGuarda* guarda_ = nullptr;
};

// A part most titles leave blank, made on its first change: a file holds
// thousands of titles. Read before that, it is a blank one.
template <class T>
class TbsSobDemanda {
public:
    T& operator()()
    {
        if (!parte_)
            parte_ = std::make_unique<T>();
        return *parte_;
    }
    const T& operator()() const
    {
        static const T nenhum;
        return parte_ ? *parte_ : nenhum;
    }
    // T's Assign from Source's part; nothing when neither was made.
    void Assign(const TbsSobDemanda& Source)
    {
        if (Source.parte_ || parte_)
            (*this)().Assign(Source());
    }
    bool IgualA(const TbsSobDemanda& Outra) const { return (!parte_ && !Outra.parte_) || (*this)().IgualA(Outra()); }
    // Blank again, as before the first change.
    void Reiniciar() { parte_.reset(); }

private:
    std::unique_ptr<T> parte_;
};

// A part that the titles of a batch mostly hold alike (the beneficiary and
// its account): the titles assigned from one source share one unchangeable
// copy of it instead of a copy each, so that a file of thousands of titles
// holds one. Changing it through the non-const accessor first gives the
// title a copy of its own, which stays its own: a reference taken from it
// never reaches another title. T's IgualA compares what T's Assign copies.
template <class T>
class TbsPartilhada {
public:
    T& operator()()
    {
        if (!propria_) {
            auto p = std::make_unique<T>();
            if (comum_)
                p->Assign(*comum_);
            // What was shared is still what this part's copies may share,
            // and stays alive for any const reference taken from it.
            copia_ = std::move(comum_);
            propria_ = std::move(p);
        }
        return *propria_;
    }
    const T& operator()() const
    {
        static const T nenhum;
        return propria_ ? *propria_ : comum_ ? *comum_ : nenhum;
    }
    // As T's Assign. A part of its own takes Source's values; any other
    // shares Source's copy, its members that Assign keeps being blank.
    void Assign(const TbsPartilhada& Source)
    {
        if (&Source == this)
            return;
        if (propria_)
            propria_->Assign(Source());
        else
            comum_ = Source.Comum();
    }
    bool IgualA(const TbsPartilhada& Outra) const { return (*this)().IgualA(Outra()); }
    // Blank again, sharing nothing yet.
    void Reiniciar()
    {
        propria_.reset();
        comum_.reset();
        copia_.reset();
    }

private:
    // What Assign takes from this part, as an unchangeable copy: the last
    // one made while it still holds the same values, otherwise a new one.
    // Not for two threads at once.
    std::shared_ptr<const T> Comum() const
    {
        if (!propria_)
            return comum_;
        if (!copia_ || !copia_->IgualA(*propria_)) {
            auto c = std::make_shared<T>();
            c->Assign(*propria_);
            copia_ = std::move(c);
        }
        return copia_;
    }

    std::unique_ptr<T> propria_;
    std::shared_ptr<const T> comum_;
    mutable std::shared_ptr<const T> copia_;
};

// The members that a class's Assign copies, walked in pairs: copied, or
// compared for its IgualA. A member with an Assign of its own is copied and
// compared through its Assign and IgualA.
namespace bsMembros {
struct Copiar {
    template <class M>
    void operator()(M& a, const M& b) const
    {
        if constexpr (requires { a.Assign(b); })
            a.Assign(b);
        else
            a = b;
    }
};
struct Comparar {
    bool igual = true;
    template <class M>
    void operator()(const M& a, const M& b)
    {
        if constexpr (requires { a.IgualA(b); })
            igual = igual && a.IgualA(b);
        else
            igual = igual && a == b;
    }
};
// A class's Assign and IgualA through its walk, a private static
// Membros(eu, outro, f) of a class that names this a friend.
struct Par {
    template <class T>
    static void Copia(T& eu, const T& outro)
    {
        Copiar f;
        T::Membros(eu, outro, f);
    }
    template <class T>
    static bool Iguais(const T& eu, const T& outro)
    {
        Comparar f;
        T::Membros(eu, outro, f);
        return f.igual;
    }
};
} // namespace bsMembros

class TbsEndereco {
public:
    std::string Rua;
    std::string Numero;
    std::string Complemento;
    std::string Bairro;
    std::string Cidade;
    std::string EMail;

    // The state's two letters and the eight digits of the postcode: a
    // longer text keeps its first characters.
    const std::string& Estado() const { return estado_; }
    void SetEstado(const std::string& Valor);
    const std::string& CEP() const { return cep_; }
    void SetCEP(const std::string& Valor);

    void Assign(const TbsEndereco& Source);
    bool IgualA(const TbsEndereco& Outro) const;

private:
    friend struct bsMembros::Par;
    template <class Eu, class F>
    static void Membros(Eu& eu, const TbsEndereco& o, F& f);

    std::string estado_;
    std::string cep_;
};

class TbsBanco {
public:
    const std::string& Codigo() const { return codigo_; }
    // Fitted to three digits ("1" is "001", "12345" is "345"); "000" clears it.
    void SetCodigo(const std::string& Valor);
    // The code's modulo-11 digit (weights 2 to 9); empty without a code.
    std::string Digito() const;
    // The rule's GetNomeBanco.
    std::string Nome() const;

    void Assign(const TbsBanco& Source);
    bool IgualA(const TbsBanco& Outro) const { return codigo_ == Outro.codigo_; }

private:
    std::string codigo_;
};

class TbsContaBancaria {
public:
    TbsContaBancaria();
    TbsContaBancaria(const TbsContaBancaria&) = delete;
    TbsContaBancaria& operator=(const TbsContaBancaria&) = delete;

    TbsBanco& Banco() { return banco_; }
    const TbsBanco& Banco() const { return banco_; }

    std::string CodigoAgencia;
    std::string DigitoAgencia;
    std::string PostoAgencia;
    std::string NumeroConta;
    std::string DigitoConta;
    std::string BancoCorrespondente;
    std::string CodigoAgenciaCorrespondente;
    std::string DigitoAgenciaCorrespondente;
    std::string NumeroContaCorrespondente;
    std::string DigitoContaCorrespondente;
    std::string CIP;
    std::string NomeCliente;
    std::string TipoConta;
    std::string UsoBanco;
    std::string TipoContrato;
    std::string NumeroContrato;
    std::string DigitoContrato;
    std::string BoletoResponsabilidade;
    // 1: the slip prints the nosso número with its check digit.
    int ImprimirDigitoBoleto = 0;
    int NossoNumeroRegraPadrao = 0;

    // The bank and the agency, account and contract fields; the
    // correspondent's fields, CIP, BoletoResponsabilidade,
    // ImprimirDigitoBoleto and NossoNumeroRegraPadrao keep their values.
    void Assign(const TbsContaBancaria& Source);
    bool IgualA(const TbsContaBancaria& Outra) const;

private:
    friend struct bsMembros::Par;
    template <class Eu, class F>
    static void Membros(Eu& eu, const TbsContaBancaria& o, F& f);

    TbsBanco banco_;
};

// The payer, the guarantor, and the base of the beneficiary.
class TbsPessoa {
public:
    TbsPessoa();
    TbsPessoa(const TbsPessoa&) = delete;
    TbsPessoa& operator=(const TbsPessoa&) = delete;
    virtual ~TbsPessoa();

    TTipoInscricao TipoInscricao = tiPessoaFisica;
    std::string NumeroCPFCGC;
    std::string Nome;
    std::string RazaoSocial;
    std::string EnderecoCedente;

    TbsEndereco& Endereco() { return endereco_; }
    const TbsEndereco& Endereco() const { return endereco_; }
    // The payer's and the guarantor's are seldom filled.
    TbsContaBancaria& ContaBancaria() { return conta_(); }
    const TbsContaBancaria& ContaBancaria() const { return conta_(); }

    void Assign(const TbsPessoa& Source);
    bool IgualA(const TbsPessoa& Outra) const;

private:
    friend class TbsTitulo;
    friend struct bsMembros::Par;
    template <class Eu, class F>
    static void Membros(Eu& eu, const TbsPessoa& o, F& f);

    TbsEndereco endereco_;
    TbsSobDemanda<TbsContaBancaria> conta_;
};

class TbsCedente : public TbsPessoa {
public:
    std::string CodigoConvenio;
    std::string IdentificacaoEmpresa;
    std::string CodigoEmpresaBanco;
    std::string CodigoCedente;
    std::string DigitoCodigoCedente;
    std::string LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    // The person, then the agreement and beneficiary codes;
    // IdentificacaoEmpresa and CodigoEmpresaBanco keep their values.
    void Assign(const TbsCedente& Source);
    bool IgualA(const TbsCedente& Outro) const;

private:
    friend struct bsMembros::Par;
    template <class Eu, class F>
    static void Membros(Eu& eu, const TbsCedente& o, F& f);
};

// The PIX settings and charge data of a title. The credentials are the
// deployment's settings, handed in by the host.
class TEmissaoQrCode {
public:
    int Gerar = 0;
    std::string ChavePIX;
    std::string RecebedorNome;
    std::string RecebedorCEP;
    std::string RecebedorCidade;
    std::string RecebedorUF;
    // 0 test, 1 production, 2 pre-production.
    int Ambiente = 0;
    // Milliseconds; 0 keeps the clients' own.
    int TimeOut = 0;
    double CodigoBanco = 0;
    std::string ClientID;
    std::string ClientSecret;
    std::string ArqChavePrivada;
    std::string ArqCertificado;
    std::string CompradorDocumento;
    std::string CompradorNome;
    rtl::TDateTime Vencimento = 0;
    int DiasPagarAposVenc = 0;
    double ValorOriginal = 0;
    double ValorAbatimento = 0;
    int MultaModaliade = 0;
    int JurosModaliade = 0;
    int DescontoModaliade = 0;
    double MultaValorPerc = 0;
    double JurosValorPerc = 0;
    double DescontoValorPerc = 0;
    int TempoExpiracao = 0;
    bool AlterarValor = false;
    std::string TXID;
    std::string idLocation;
    std::string Location;
};

// The last PIX result of a title.
class TQrCodePIX {
public:
    std::string idLocation;
    std::string Location;
    std::string QrCode;
    std::string IdTX;
};

class TbsTitulo : public TbsComponente {
public:
    explicit TbsTitulo(QObject* AOwner = nullptr);
    ~TbsTitulo() override;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    std::string OcorrenciaOriginal;
    std::string MotivoRejeicaoComando;
    std::string LocalPagamento = "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO";

    // Shared with the titles assigned from this one until one of them
    // changes it (TbsPartilhada).
    TbsCedente& Cedente() { return cedente_(); }
    const TbsCedente& Cedente() const { return cedente_(); }
    TbsPessoa& Sacado() { return sacado_; }
    const TbsPessoa& Sacado() const { return sacado_; }
    // Few titles name a guarantor.
    TbsPessoa& SacadoAvalista() { return avalista_(); }
    const TbsPessoa& SacadoAvalista() const { return avalista_(); }

    std::string SeuNumero;
    std::string NossoNumero;
    std::string NumeroDocumento;
    std::string Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;

    rtl::TDateTime DataProcessamento = 0;
    rtl::TDateTime DataDocumento = 0;
    rtl::TDateTime DataVencimento = 0;
    rtl::TDateTime DataOcorrencia = 0;
    rtl::TDateTime DataCredito = 0;
    rtl::TDateTime DataAbatimento = 0;
    rtl::TDateTime DataDesconto = 0;
    rtl::TDateTime DataMoraJuros = 0;
    rtl::TDateTime DataProtesto = 0;
    rtl::TDateTime DataBaixa = 0;

    rtl::Currency ValorDocumento;
    rtl::Currency DescontoAbatimento;
    rtl::Currency ValorCobrado;
    rtl::Currency ValorDespesaCobranca;
    rtl::Currency ValorAbatimento;
    rtl::Currency ValorDesconto;
    rtl::Currency ValorMoraJuros;
    rtl::Currency ValorIOF;
    rtl::Currency ValorOutrasDespesas;
    rtl::Currency ValorOutrosCreditos;

    // The instruction lines of the slip; setting them copies the lines.
    std::vector<std::string>& Instrucoes() { return instrucoes_; }
    const std::vector<std::string>& Instrucoes() const { return instrucoes_; }
    void SetInstrucoes(const std::vector<std::string>& Linhas);

    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    std::string Parcela;
    std::string DataJuliana;
    // The free field of bank 021's last barcode.
    std::string ChaveASBACE;
    int TipoIdentificadorBoleto = 4;
    // 1: registered collection.
    int CobrancaRegistrada = 1;
    // 1: the slip adds the standard notes built from the title's values.
    int GeraObsevacaoPadraoVariaveis = 0;

    // Most titles carry no PIX data.
    TEmissaoQrCode& EmissaoQrCode() { return emissaoQrCode_(); }
    const TEmissaoQrCode& EmissaoQrCode() const { return emissaoQrCode_(); }
    TQrCodePIX& QRCodePix() { return qrCodePix_(); }
    const TQrCodePIX& QRCodePix() const { return qrCodePix_(); }
    // Read by the rule of bank 336.
    int TipoImpressaoBoleto = 0;

    // The check digit of NossoNumero, as the bank's rule computes it.
    std::string DigitoNossoNumero() const;
    std::string CalcularDigitoNossoNumero() const { return DigitoNossoNumero(); }

    // A new barcode object holding the title's 44 digits; each read asks the
    // rule again. Sets ChaveASBACE to the free field for bank 021 and
    // clears it for every other.
    std::unique_ptr<TbsCobCodBar> CodigoBarra();

    // The three texts read as numbers of the current settings, added, and
    // written back in the general format.
    std::string ModuloHsbc(const std::string& Valor1, const std::string& Valor2, const std::string& Valor3) const;

    // Copies the occurrence, the people, the numbers, the dates, the
    // amounts, the instructions and the settings of the slip; DataJuliana,
    // ChaveASBACE, the PIX data and TipoImpressaoBoleto keep their values.
    void Assign(const TbsTitulo& Source);

private:
    friend class TbsTituloList;
    // What Assign keeps back to a new title's values, and the parts made on
    // demand blank again (their own kept members with them): a title the
    // list takes back is then, once assigned, as a new one assigned.
    void Reiniciar();

    TbsPartilhada<TbsCedente> cedente_;
    TbsPessoa sacado_;
    TbsSobDemanda<TbsPessoa> avalista_;
    std::vector<std::string> instrucoes_;
    TbsSobDemanda<TEmissaoQrCode> emissaoQrCode_;
    TbsSobDemanda<TQrCodePIX> qrCodePix_;
};

// An ordered list that owns its titles: removing, replacing or clearing
// destroys them, and so does destroying the list (a plain title's object is
// kept, blank, for the thread's next Add).
class TbsTituloList {
public:
    TbsTituloList() = default;
    ~TbsTituloList();
    TbsTituloList(const TbsTituloList&) = delete;
    TbsTituloList& operator=(const TbsTituloList&) = delete;

    int Count() const { return static_cast<int>(itens_.size()); }

    // A new title with no owner, assigned from ATitulo, appended; its index.
    // The caller keeps ATitulo.
    int Add(const TbsTitulo& ATitulo);
    // ATitulo itself, now the list's (an owner lets go of it); Index may be
    // Count, which appends.
    void Insert(int Index, std::unique_ptr<TbsTitulo> ATitulo);
    // ATitulo itself at Index; the title that stood there is destroyed.
    void SetItem(int Index, std::unique_ptr<TbsTitulo> ATitulo);
    TbsTitulo& GetItem(int Index) const;
    TbsTitulo& operator[](int Index) const { return GetItem(Index); }

    // The index of that very object, or -1.
    int IndexOf(const TbsTitulo* ATitulo) const;
    // Destroys the title and gives the index it had; -1, destroying
    // nothing, when it is not in the list.
    int Remove(const TbsTitulo* ATitulo);
    void Delete(int Index);
    void Clear();
    // Room for Count titles in all, for a reader that knows how many come:
    // the list then grows without moving.
    void Reservar(int Count);

    // The first index from AStartAt on whose title is of class T (AExact) or
    // of T or a class derived from it; -1 when none is.
    template <class T>
    int FindInstanceOf(bool AExact, int AStartAt = 0) const
    {
        for (int i = std::max(AStartAt, 0); i < Count(); ++i) {
            const TbsTitulo& t = *itens_[static_cast<std::size_t>(i)];
            if (AExact ? typeid(t) == typeid(T) : dynamic_cast<const T*>(&t) != nullptr)
                return i;
        }
        return -1;
    }

private:
    std::unique_ptr<TbsTitulo> Tomar(std::unique_ptr<TbsTitulo> ATitulo);
    // Destroys the title, or keeps it for this thread's next Add.
    static void Descartar(std::unique_ptr<TbsTitulo> ATitulo) noexcept;
    std::vector<std::unique_ptr<TbsTitulo>> itens_;
};

// A batch of titles of one beneficiary and bank, exchanged with the bank
// through the rule of the first title's bank.
class TbsCobranca : public TbsComponente {
public:
    explicit TbsCobranca(QObject* AOwner = nullptr);
    ~TbsCobranca() override;

    std::string NomeArquivo;
    int NumeroArquivo = 0;
    rtl::TDateTime DataArquivo = 0;
    TLayoutArquivo LayoutArquivo = laCNAB400;
    TTipoMovimento TipoMovimento = tmRetorno;

    TbsTituloList& Titulos() { return *titulos_; }
    const TbsTituloList& Titulos() const { return *titulos_; }
    // The batch now holds and owns Lista (an empty list for none).
    void SetTitulos(std::unique_ptr<TbsTituloList> Lista);

    // The rule writes the lines; when it answers true they are saved to
    // NomeArquivo in Windows-1252, CR LF after each. Its answer.
    bool GerarRemessa();
    // Reads NomeArquivo through the rule of the bank its header names. The
    // titles and the file's data change only when the rule has read the
    // whole file and answered true; a file of fewer than three lines empties
    // the titles and answers false.
    bool LerRetorno();

    // The titles report, a new list on each call.
    std::vector<std::string> GerarRelatorio() const;
    std::vector<std::string> Relatorio() const { return GerarRelatorio(); }

private:
    std::unique_ptr<TbsTituloList> titulos_;
};
