#pragma once
// The common shape of the bank rules. What differs from bank to bank by
// data is a row: the bank's code, name and files, its check digit (a
// routine over a list of fields), its free field (a list of fields) and the
// five texts of its slip (lists of fields). A field takes a text from the
// title and fits it (Zn right-aligned zero-filled, Bn blank-filled, Ln
// left-aligned, stored or trimmed), or is a constant, or a check digit of
// fields of its own. A unit holds only its bank's row and the code that a
// row cannot say.
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "billing/core/bsCobranca.h"

namespace bsBanco {

// A text of the title (or of its people and account) as stored.
using TFonte = std::string (*)(const TbsTitulo&);
// A check-digit routine over the joined digits.
using TRotina = std::string (*)(const std::string&);

enum class TAjuste : char {
    Guardado,      // as stored
    Aparado,       // trimmed
    Direita,       // right-aligned in n, the last n kept
    DireitaMinima, // right-aligned in n or in the text's length when longer
    Esquerda,      // left-aligned in n, the first n kept
};

struct TbsCalculo;

struct TbsCampo {
    TFonte fonte = nullptr; // null: the constant, or the check digit
    const char* constante = "";
    TAjuste ajuste = TAjuste::Guardado;
    int largura = 0;
    char preenchimento = '0';
    const TbsCalculo* calculo = nullptr;
};

using TbsCampos = std::span<const TbsCampo>;

// A check digit: the routine over the fields joined.
struct TbsCalculo {
    TRotina rotina = nullptr;
    TbsCampos campos;
};

constexpr TbsCampo Z(TFonte f, int n) { return {f, "", TAjuste::Direita, n, '0', nullptr}; }
constexpr TbsCampo B(TFonte f, int n) { return {f, "", TAjuste::Direita, n, ' ', nullptr}; }
constexpr TbsCampo L(TFonte f, int n, char c = ' ') { return {f, "", TAjuste::Esquerda, n, c, nullptr}; }
constexpr TbsCampo W(TFonte f, int n) { return {f, "", TAjuste::DireitaMinima, n, '0', nullptr}; }
constexpr TbsCampo S(TFonte f) { return {f, "", TAjuste::Guardado, 0, '0', nullptr}; }
constexpr TbsCampo T(TFonte f) { return {f, "", TAjuste::Aparado, 0, '0', nullptr}; }
constexpr TbsCampo K(const char* c) { return {nullptr, c, TAjuste::Guardado, 0, '0', nullptr}; }
constexpr TbsCampo D(const TbsCalculo& c) { return {nullptr, "", TAjuste::Guardado, 0, '0', &c}; }

// How a text of the slip is set: kept as the caller gave it, set, or set
// only when the first field's source is not empty after trimming.
enum class TModo : char { Manter, Definir, SeNaoVazio };

struct TbsTexto {
    TModo modo = TModo::Manter;
    TbsCampos campos;
};

constexpr TbsTexto Definir(TbsCampos c) { return {TModo::Definir, c}; }
constexpr TbsTexto SeNaoVazio(TbsCampos c) { return {TModo::SeNaoVazio, c}; }
constexpr TbsTexto Manter() { return {TModo::Manter, {}}; }

// The five texts of FormatarBoleto, in the order of its arguments.
struct TbsFormato {
    TbsTexto agenciaCodigoCedente;
    TbsTexto nossoNumero;
    TbsTexto carteira;
    TbsTexto especieDocumento;
    TbsTexto usoBanco;
};

// One way of computing a bank's slip.
struct TbsLinha {
    TbsCalculo digito;
    TbsCampos campoLivre;
    // A last digit computed over the free field's other digits, or none.
    TRotina digitoCampoLivre = nullptr;
    TbsFormato formato;
};

// What the rule does with remittance and return files.
enum class TArquivos : char {
    Mensagem,                 // both raise the not-available messages
    MensagemRemessaNoRetorno, // the same, the return's worded "remessa"
    Falso,                    // both answer false
    Proprios,                 // the rule writes and reads them
};

struct TbsDadosBanco {
    const char* codigo;
    const char* nome;
    TArquivos arquivos;
};

// The fields joined, each fitted as it says.
std::string Juntar(const TbsTitulo& t, TbsCampos campos);
// The routine over the fields joined.
std::string Calcular(const TbsTitulo& t, const TbsCalculo& c);

// The rule of a row. The units' classes derive from it; a bank whose rule
// changes with a field of the title chooses its row in LinhaDe.
class TbsBancoPadrao : public TbsRegraBanco {
public:
    TbsBancoPadrao(const TbsDadosBanco& banco, const TbsLinha& linha) : banco_(banco), linha_(linha) {}

    const TbsOperacoes& Operacoes() const override;

    std::string GetNomeBanco() const;
    std::string CalcularDigitoNossoNumero(const TbsTitulo& t) const;
    std::string GetCampoLivreCodigoBarra(const TbsTitulo& t) const;
    void FormatarBoleto(const TbsTitulo& t, std::string& AAgenciaCodigoCedente, std::string& ANossoNumero,
                        std::string& ACarteira, std::string& AEspecieDocumento, std::string& AUsoBanco) const;
    virtual bool GerarRemessa(TbsCobranca& ACobranca, std::vector<std::string>& Remessa) const;
    virtual bool LerRetorno(TbsCobranca& ACobranca, const std::vector<std::string>& Retorno) const;

    const TbsDadosBanco& Dados() const { return banco_; }

protected:
    virtual const TbsLinha& LinhaDe(const TbsTitulo&) const { return linha_; }

private:
    const TbsDadosBanco& banco_;
    const TbsLinha& linha_;
};

// The operations of a rule class: the six of every rule.
template <class Regra>
TbsTabelaOperacoes<Regra> OperacoesPadrao()
{
    TbsTabelaOperacoes<Regra> t;
    t.Com("GetNomeBanco", &Regra::GetNomeBanco)
        .Com("CalcularDigitoNossoNumero", &Regra::CalcularDigitoNossoNumero)
        .Com("GetCampoLivreCodigoBarra", &Regra::GetCampoLivreCodigoBarra)
        .Com("FormatarBoleto", &Regra::FormatarBoleto)
        .Com("GerarRemessa", &Regra::GerarRemessa)
        .Com("LerRetorno", &Regra::LerRetorno);
    return t;
}

template <class Regra>
std::unique_ptr<TbsRegraBanco> Novo()
{
    return std::make_unique<Regra>();
}

// --- Sources ---------------------------------------------------------------------

std::string Agencia(const TbsTitulo& t);
std::string DigitoAgencia(const TbsTitulo& t);
std::string PostoAgencia(const TbsTitulo& t);
std::string NumeroConta(const TbsTitulo& t);
std::string DigitoConta(const TbsTitulo& t);
std::string TipoConta(const TbsTitulo& t);
std::string TipoContrato(const TbsTitulo& t);
std::string NumeroContrato(const TbsTitulo& t);
std::string DigitoContrato(const TbsTitulo& t);
std::string UsoBanco(const TbsTitulo& t);
std::string CodigoAgenciaCorrespondente(const TbsTitulo& t);
std::string Carteira(const TbsTitulo& t);
std::string NossoNumero(const TbsTitulo& t);
std::string CodigoConvenio(const TbsTitulo& t);
std::string CodigoCedente(const TbsTitulo& t);
std::string DigitoCodigoCedente(const TbsTitulo& t);
std::string CodigoEmpresaBanco(const TbsTitulo& t);
std::string DataJuliana(const TbsTitulo& t);
// The title's check digit, as the title asks its rule.
std::string DV(const TbsTitulo& t);
// "-" and the check digit when the account prints the digit, else nothing.
std::string HifenDVImpresso(const TbsTitulo& t);
// The first n characters of NossoNumero.
template <int N>
std::string NossoNumeroInicio(const TbsTitulo& t)
{
    return rtl::Copy(t.NossoNumero, 1, N);
}
// The current year of the clock in two digits.
std::string AnoCorrente(const TbsTitulo& t);

// --- Routines --------------------------------------------------------------------

std::string Modulo10(const std::string& x);
std::string Modulo11Peso7(const std::string& x);
std::string Modulo11Peso9(const std::string& x);
std::string Modulo11Peso10(const std::string& x);
// The remainder of weights 2 to 7: "0" for 0, "P" for 1, else 11 - r.
std::string RegraP(const std::string& x);
// CalcularModulo11Restos with weights 2 to 9: "1" for 0, "0" for 1.
std::string Restos9(const std::string& x);

// --- Texts shared by many rows -----------------------------------------------------

inline constexpr TbsCampo kDM[] = {K("DM")};
inline constexpr TbsCampo kVazio[] = {K("")};
inline constexpr TbsCampo kUsoGuardado[] = {S(UsoBanco)};
inline constexpr TbsCampo kUsoAparado[] = {T(UsoBanco)};
inline constexpr TbsCampo kUsoZ7[] = {Z(UsoBanco, 7)};
inline constexpr TbsCampo kCarteiraZ1[] = {Z(Carteira, 1)};
inline constexpr TbsCampo kCarteiraZ2[] = {Z(Carteira, 2)};
inline constexpr TbsCampo kCarteiraZ3[] = {Z(Carteira, 3)};
inline constexpr TbsCampo kCarteiraL2[] = {L(Carteira, 2)};
inline constexpr TbsCampo kCarteiraL3[] = {L(Carteira, 3)};

} // namespace bsBanco

// The class of a rule given by its row (and the base that writes its files),
// and its unit's factory.
#define BSCOB_REGRA(codigo, Base, dados, linha)                                                                        \
    class TbsBanco##codigo : public Base {                                                                            \
    public:                                                                                                           \
        TbsBanco##codigo() : Base(dados, linha) {}                                                                    \
    };                                                                                                                \
    std::unique_ptr<TbsRegraBanco> NovoTbsBanco##codigo() { return bsBanco::Novo<TbsBanco##codigo>(); }
#define BSCOB_REGRA_DA_LINHA(codigo, dados, linha) BSCOB_REGRA(codigo, bsBanco::TbsBancoPadrao, dados, linha)
