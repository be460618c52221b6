#pragma once
// The print run of the summary certificates and transit guides: the items of
// the invoice as a short list at fixed lines, a footer closing every full
// page, then the observations. Two families share it: the filled page
// ("OBS: " and the observations in pieces filled with "*", the rest of the
// page struck out) and the three pieces (a separator, at most three
// observation lines). Each layout gives its geometry and its footers.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "print/certificates/ConteudoCertificado.h"
#include "print/component/Placement.h"

namespace certificados {

// Columns are absolute: the layout's column shift is already in them.
struct GeometriaResumo {
    int primeiraLinha;
    int linhasPorPagina;
    int deslocamento;         // the layout's column shift, for the reader
    int colunaDescricao;
    int colunaPeso;
    int colunaQuantidade;
    int colunaVolume;
};

// The state of one call.
class ExecucaoResumo {
public:
    ExecucaoResumo(Form& form, const GeometriaResumo& geometria);

    Form& form;
    GeometriaResumo g;
    bool comestivel = false;
    int corteConsignatario = 0;   // keep only this many characters of the first consignee (0: all)
    int linhaAtual = 0;
    int ultimaLinhaItem = 0;
    double totalPeso = 0;
    double totalQuantidade = 0;
    std::string primeiroConsignatario;
    std::string primeiroDestino;

    bool PaginaCheia() const { return linhaAtual - g.primeiraLinha == g.linhasPorPagina; }
    void ZeraTotais();
    void Imprime(int linha, int coluna, const std::string& texto, int estilo = k17cpi);
    void ImprimeBloco(const printgrid::Block<ExecucaoResumo>& bloco);

    // Current line to the first item line, page totals to zero, the first
    // row's consignee and destination kept.
    void Inicia();
    // Every row of Q_Relatorio; at a full page quebra runs first. After each
    // row the form gets the first consignee and destination and the page
    // totals, and VerificaDiversos decides.
    void ImprimeItens(const std::function<void()>& quebra);
    // Footer, current line to the first item line, "CONTINUA..." at the last
    // item line, next page, totals zero.
    void QuebraPagina(const std::function<void()>& rodape, int colunaContinua);
    // "OBS: " and the joined observations in pieces of largura filled with
    // "*"; at a full page quebra runs first.
    void ObservacoesPreenchidas(int largura, const std::function<void()>& quebra);
    // Lines of largura "*" to the end of the page.
    void Preenche(int largura);
};

// The item row of a geometry: description, weight (",0.000" in 15),
// quantity (",0.00" in 10) and package kind, at the current line.
printgrid::Block<ExecucaoResumo> BlocoItem(const GeometriaResumo& g);

// The filled-page family.
struct Preenchido {
    int larguraObservacao;
    int continuaItens;                       // "CONTINUA..." column of an item page break
    std::optional<int> continuaObservacoes;  // after the footer of an observation break; none: not printed
    std::optional<int> continuaAposItens;    // guides: a full page after the items breaks before the observations
};
// rodape closes item pages and the last page; rodapeObservacoes the pages
// that observations break.
void ImprimeResumoPreenchido(ExecucaoResumo& r, const Preenchido& layout, const std::function<void()>& rodape,
                             const std::function<void()>& rodapeObservacoes);

// The three-piece family.
struct Pecas {
    int larguraSeparador;        // "*" in 10 cpi after the items
    int colunaSeparador;
    int largura;                 // characters of the observation text per piece (PecasObservacao)
    int colunaPecas;
    int continuaItens;           // "CONTINUA..." columns of the page breaks
    int continuaSeparador;
    int continuaPeca1;
    int continuaPecas23;
};
void ImprimeResumoEmPecas(ExecucaoResumo& r, const Pecas& layout, const std::function<void()>& rodape);

// Own footers of the summary layouts that share one set of contents; a
// position with line 0 is not printed. Lines and columns are absolute.
struct Posicao {
    int linha = 0;
    int coluna = 0;
};
struct PosicoesRodape {
    Posicao notas, serie, peso, quantidade, graus;
    Posicao pontoEmbarque, remetente, marca, consignatario, origem, embarcador;
    Posicao transporte, destino, horaLacre, numeroLacre, vias;
    Posicao cidade;             // CIDADE right-aligned in 24 and "," (10 cpi)
    int linhaData, colunaDia, colunaMes, colunaAno;   // today, 10 cpi
    const char* marcaPadrao;    // the mark when MARCA is blank; nullptr: MARCA as it is
};
// Certificates print the run's page totals, the quantity with ",0.000" in 9;
// guides the form's totals, the quantity with ",0.00" in 10.
enum class TotaisRodape { DaPagina, DoForm };
printgrid::Block<ExecucaoResumo> BlocoRodape(std::string nome, const PosicoesRodape& p, TotaisRodape totais);

// Every placement of the given blocks that runs past colunas columns.
template <class... Blocos>
std::vector<printgrid::Overrun> Excessos(int colunas, const Blocos&... blocos)
{
    std::vector<printgrid::Overrun> todos;
    auto junta = [&](const auto& bloco) {
        const auto excessos = printgrid::FindOverruns(bloco, colunas);
        todos.insert(todos.end(), excessos.begin(), excessos.end());
    };
    (junta(blocos), ...);
    return todos;
}

// Contents and conditions of the own footers, on the run.
namespace resumo {

using R = ExecucaoResumo;

inline auto CampoR(const char* nome)
{
    return [nome](const R& r) -> rtl::Variant { return Campo(r.form, nome); };
}

template <class E>
auto EditR(E* Form::*membro)
{
    return [membro](const R& r) -> rtl::Variant { return Texto(*(r.form.*membro)); };
}

rtl::Variant PesoPagina(const R& r);
rtl::Variant QuantidadePagina(const R& r);
rtl::Variant PesoForm(const R& r);
rtl::Variant QuantidadeForm(const R& r);
rtl::Variant GrausR(const R& r);
rtl::Variant ViasR(const R& r);
rtl::Variant HoraLacreR(const R& r);
rtl::Variant TransporteR(const R& r);
// Origin when not D, MARCA and SIF under D.
rtl::Variant OrigemOuMarcaSif(const R& r);
rtl::Variant ConsignatarioOuDiversos(const R& r);
rtl::Variant DestinoOuDiversos(const R& r);
rtl::Variant DiaR(const R& r);
rtl::Variant MesR(const R& r);
rtl::Variant AnoR(const R& r);

bool D(const R& r);
bool NaoD(const R& r);
bool LacreR(const R& r);
bool Comestivel(const R& r);
bool NaoComestivel(const R& r);

extern const printgrid::Formats kPeso;          // ",0.000" in 15
extern const printgrid::Formats kQuantidade;    // ",0.00" in 10
extern const printgrid::Formats kQuantidade9;   // ",0.000" in 9
extern const printgrid::Formats kVias;          // "00"

} // namespace resumo
} // namespace certificados
