#pragma once
// Bank rules and the class registry through which the bank-slip component
// reaches them. A rule is a class named "TbsBanco" and the bank's three
// digits; it keeps no state and is created for one call. Its operations sit
// in a table of its class under their exact names, so a rule may lack any
// of them and may carry more than the component calls.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

class TbsTitulo;
class TbsCobranca;
class TbsRegraBanco;

class TbsOperacoes {
public:
    // The signatures of the contract: GetNomeBanco; CalcularDigitoNossoNumero
    // and GetCampoLivreCodigoBarra; FormatarBoleto (agency and beneficiary
    // code, nosso número, carteira, species, bank use); GerarRemessa (the
    // batch, the lines to save); LerRetorno (the batch, the file's lines).
    using TTexto = std::function<std::string(const TbsRegraBanco&)>;
    using TTextoDoTitulo = std::function<std::string(const TbsRegraBanco&, const TbsTitulo&)>;
    using TFormatarBoleto = std::function<void(const TbsRegraBanco&, const TbsTitulo&, std::string&, std::string&,
                                               std::string&, std::string&, std::string&)>;
    using TGerarRemessa = std::function<bool(const TbsRegraBanco&, TbsCobranca&, std::vector<std::string>&)>;
    using TLerRetorno = std::function<bool(const TbsRegraBanco&, TbsCobranca&, const std::vector<std::string>&)>;
    // A further operation of a date that some rules publish (DataJuliano).
    using TInteiroDaData = std::function<int(const TbsRegraBanco&, rtl::TDateTime)>;
    using TOperacao = std::variant<TTexto, TTextoDoTitulo, TFormatarBoleto, TGerarRemessa, TLerRetorno, TInteiroDaData>;

    // The operation published under exactly that name; null when none is.
    const TOperacao* Procurar(std::string_view nome) const;

    void Publicar(std::string nome, TOperacao operacao);

private:
    std::vector<std::pair<std::string, TOperacao>> itens_;
};

class TbsRegraBanco {
public:
    virtual ~TbsRegraBanco() = default;
    // The table of the rule's class, built once with TbsTabelaOperacoes.
    virtual const TbsOperacoes& Operacoes() const = 0;
};

// Builds a rule class's table from its member functions:
//   static const TbsOperacoes t = TbsTabelaOperacoes<TbsBanco341>()
//       .Com("GetNomeBanco", &TbsBanco341::GetNomeBanco) ... .Tabela();
template <class Regra>
class TbsTabelaOperacoes {
public:
    TbsTabelaOperacoes& Com(std::string nome, std::string (Regra::*op)() const)
    {
        tabela_.Publicar(std::move(nome), TbsOperacoes::TTexto([op](const TbsRegraBanco& r) {
            return (De(r).*op)();
        }));
        return *this;
    }
    TbsTabelaOperacoes& Com(std::string nome, std::string (Regra::*op)(const TbsTitulo&) const)
    {
        tabela_.Publicar(std::move(nome), TbsOperacoes::TTextoDoTitulo([op](const TbsRegraBanco& r, const TbsTitulo& t) {
            return (De(r).*op)(t);
        }));
        return *this;
    }
    TbsTabelaOperacoes& Com(std::string nome, void (Regra::*op)(const TbsTitulo&, std::string&, std::string&,
                                                                 std::string&, std::string&, std::string&) const)
    {
        tabela_.Publicar(std::move(nome),
                         TbsOperacoes::TFormatarBoleto([op](const TbsRegraBanco& r, const TbsTitulo& t, std::string& a,
                                                            std::string& b, std::string& c, std::string& d,
                                                            std::string& e) { (De(r).*op)(t, a, b, c, d, e); }));
        return *this;
    }
    TbsTabelaOperacoes& Com(std::string nome, bool (Regra::*op)(TbsCobranca&, std::vector<std::string>&) const)
    {
        tabela_.Publicar(std::move(nome), TbsOperacoes::TGerarRemessa(
                                              [op](const TbsRegraBanco& r, TbsCobranca& c, std::vector<std::string>& l) {
                                                  return (De(r).*op)(c, l);
                                              }));
        return *this;
    }
    TbsTabelaOperacoes& Com(std::string nome, bool (Regra::*op)(TbsCobranca&, const std::vector<std::string>&) const)
    {
        tabela_.Publicar(std::move(nome), TbsOperacoes::TLerRetorno([op](const TbsRegraBanco& r, TbsCobranca& c,
                                                                        const std::vector<std::string>& l) {
            return (De(r).*op)(c, l);
        }));
        return *this;
    }
    TbsTabelaOperacoes& Com(std::string nome, int (Regra::*op)(rtl::TDateTime) const)
    {
        tabela_.Publicar(std::move(nome), TbsOperacoes::TInteiroDaData([op](const TbsRegraBanco& r, rtl::TDateTime d) {
            return (De(r).*op)(d);
        }));
        return *this;
    }
    TbsOperacoes Tabela() { return std::move(tabela_); }

private:
    static const Regra& De(const TbsRegraBanco& r) { return static_cast<const Regra&>(r); }
    TbsOperacoes tabela_;
};

// The process-wide registry of rule classes by name, filled while the
// module starts and only read afterwards.
class TbsClasses {
public:
    using TFabrica = std::unique_ptr<TbsRegraBanco> (*)();
    // A name registered twice is refused: "A class named %s already exists".
    static void Registrar(const std::string& nome, TFabrica fabrica);
    // A new instance of the class of that name; null when there is none.
    static std::unique_ptr<TbsRegraBanco> Criar(const std::string& nome);
    // The registered names, in the order they were registered.
    static std::vector<std::string> Nomes();
};

// One of these in a rule's unit registers its class while the module loads:
//   const TbsRegistroRegra<TbsBanco341> registro("TbsBanco341");
template <class Regra>
struct TbsRegistroRegra {
    explicit TbsRegistroRegra(const std::string& nome)
    {
        TbsClasses::Registrar(nome, []() -> std::unique_ptr<TbsRegraBanco> { return std::make_unique<Regra>(); });
    }
};

// The class name of a bank's rule: "TbsBanco" and the code fitted to three
// digits ("1" gives "TbsBanco001", an empty code "TbsBanco000").
std::string NomeClasseBanco(const std::string& Codigo);

// The messages of a call that finds no rule class, or a class without the
// operation; "%s" stands for the bank code.
struct TbsFalhasRegra {
    const char* SemClasse;
    const char* SemOperacao;
};

// The message with Codigo in place of its "%s".
std::string MensagemBanco(const char* Modelo, const std::string& Codigo);

// Reaches operation Operacao of rule Classe with a new instance, frees it
// after the call also when the call raises (the rule's exception passes
// unchanged), and returns what the operation returns. Nothing is kept
// between calls.
template <class Assinatura, class... Args>
auto ChamarRegra(const std::string& Classe, std::string_view Operacao, const TbsFalhasRegra& Falhas,
                 const std::string& Codigo, Args&&... args)
{
    const std::unique_ptr<TbsRegraBanco> regra = TbsClasses::Criar(Classe);
    if (!regra)
        throw rtl::Exception(MensagemBanco(Falhas.SemClasse, Codigo));
    const TbsOperacoes::TOperacao* operacao = regra->Operacoes().Procurar(Operacao);
    const Assinatura* chamada = operacao ? std::get_if<Assinatura>(operacao) : nullptr;
    if (!chamada)
        throw rtl::Exception(MensagemBanco(Falhas.SemOperacao, Codigo));
    return (*chamada)(*regra, std::forward<Args>(args)...);
}
