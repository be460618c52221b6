#pragma once
// The boxes every invoice form has, at its own lines and columns: the tax box
// (two lines of five values) and the carrier box (name, freight kind, plate,
// tax number; address, city, state, registration). The outgoing and the
// stand-alone invoices print them alike, each form giving only where its boxes
// stand and what differs in them.

#include <array>
#include <optional>
#include <vector>

#include "print/component/Placement.h"

namespace nota_saida {

inline constexpr const char* kValorQuadro = "###,###,##0.00";

struct PosicoesImposto {
    int linha1;   // bases, taxes, products' total
    int linha2;   // freight, insurance, expenses, IPI, invoice total
    std::array<int, 5> colunas;
};

// What a form prints in the boxes that vary: the freight, and the
// substitution's base and tax (zero on the forms that never show one).
template <class Ctx>
struct ConteudoImposto {
    printgrid::Content<Ctx> frete;
    printgrid::Formats formatoFrete = {};
    printgrid::Content<Ctx> baseSubstituicao = "0,00";
    printgrid::Content<Ctx> impostoSubstituicao = "0,00";
};

template <class Ctx, class CampoF>
std::vector<printgrid::Placement<Ctx>> QuadroImposto(const PosicoesImposto& p, CampoF campo,
                                                     const ConteudoImposto<Ctx>& c)
{
    std::vector<printgrid::Placement<Ctx>> quadro;
    const auto poe = [&quadro](int linha, int coluna, printgrid::Content<Ctx> conteudo, printgrid::Formats formato) {
        quadro.push_back({.line = linha, .column = coluna, .content = std::move(conteudo), .format = std::move(formato)});
    };
    // A field's value through the mask; a literal as it stands.
    const auto valor = [](const printgrid::Content<Ctx>& conteudo) {
        return conteudo.Literal() ? printgrid::Formats{} : printgrid::Formats{printgrid::Mask(kValorQuadro)};
    };
    const auto& k = p.colunas;
    for (auto [coluna, conteudo] : {std::pair<int, printgrid::Content<Ctx>>{k[0], campo("BASE_ICMS")},
                                    {k[1], campo("IMPOSTO_ICMS")},
                                    {k[2], c.baseSubstituicao},
                                    {k[3], c.impostoSubstituicao},
                                    {k[4], campo("TOTAL_PRODUTOS")}})
        poe(p.linha1, coluna, conteudo, valor(conteudo));
    poe(p.linha2, k[0], c.frete, c.formatoFrete);
    poe(p.linha2, k[1], "0,00", {});
    poe(p.linha2, k[2], campo("DESPESAS_ACESSORIAS"), valor(campo("DESPESAS_ACESSORIAS")));
    poe(p.linha2, k[3], campo("VALOR_TOTAL_IPI"), valor(campo("VALOR_TOTAL_IPI")));
    poe(p.linha2, k[4], campo("VALOR_TOTAL"), valor(campo("VALOR_TOTAL")));
    return quadro;
}

// A continued page strikes the tax box's ten values out.
template <class Ctx>
std::vector<printgrid::Placement<Ctx>> RiscosImposto(const PosicoesImposto& p)
{
    std::vector<printgrid::Placement<Ctx>> riscos;
    for (int linha : {p.linha1, p.linha2})
        for (int coluna : p.colunas)
            riscos.push_back({.line = linha, .column = coluna, .content = "******"});
    return riscos;
}

struct PosicoesTransportador {
    int linhaNome;
    int linhaEndereco;
    int colunaNome;        // the name and the address
    int colunaFrete;
    int colunaPlaca;
    int colunaDocumento;   // the tax number and the registration
    int colunaCidade;
    int colunaUf;
    int estiloPlaca = 0;
};

// The tax number is the carrier's field unless the form prints it otherwise.
template <class Ctx, class CampoF>
std::vector<printgrid::Placement<Ctx>> QuadroTransportador(const PosicoesTransportador& p, CampoF campo,
                                                           std::optional<printgrid::Content<Ctx>> documento = {})
{
    std::vector<printgrid::Placement<Ctx>> quadro;
    const auto poe = [&quadro](int linha, int coluna, printgrid::Content<Ctx> conteudo, int estilo = 0) {
        quadro.push_back({.line = linha, .column = coluna, .content = std::move(conteudo), .style = estilo});
    };
    poe(p.linhaNome, p.colunaNome, campo("RAZAO_SOCIAL_TRANSPORTADORA"));
    poe(p.linhaNome, p.colunaFrete, campo("TIPO_FRETE"));
    poe(p.linhaNome, p.colunaPlaca, campo("PLACA_VEICULO"), p.estiloPlaca);
    poe(p.linhaNome, p.colunaDocumento, documento ? *documento : printgrid::Content<Ctx>(campo("CGC_TRANSPORTADORA")));
    poe(p.linhaEndereco, p.colunaNome, campo("ENDERECO_TRANSPORTADORA"));
    poe(p.linhaEndereco, p.colunaCidade, campo("CIDADE_TRANSPORTADORA"));
    poe(p.linhaEndereco, p.colunaUf, campo("UF_TRANSPORTADORA"));
    poe(p.linhaEndereco, p.colunaDocumento, campo("INSCRICAO_ESTADUAL_TRANSP"));
    return quadro;
}

// Where the forms that the outgoing and the stand-alone invoice share have
// their boxes.
inline constexpr PosicoesImposto kImpostoDunmere{56, 59, {19, 50, 85, 115, 145}};
inline constexpr PosicoesTransportador kTransportadorDunmere{63, 65, 2, 95, 100, 126, 90, 120, printgrid::Cpi12};
inline constexpr PosicoesImposto kImpostoLostara{41, 43, {19, 50, 85, 115, 140}};
inline constexpr PosicoesTransportador kTransportadorLostara{46, 48, 2, 73, 79, 105, 70, 97, printgrid::Cpi12};
// Harvel's and Sorbel's continued pages strike their tax boxes out here.
inline constexpr PosicoesImposto kImpostoHarvel{39, 41, {12, 44, 80, 110, 138}};
inline constexpr PosicoesTransportador kTransportadorTamberly{47, 49, 1, 94, 102, 128, 82, 120, printgrid::Cpi12};
// Quintaro's form has its tax box where Tamberly's has it.
inline constexpr PosicoesImposto kImpostoTamberly{42, 44, {12, 44, 80, 110, 138}};

} // namespace nota_saida
