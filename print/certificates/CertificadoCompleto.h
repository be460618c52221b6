#pragma once
// The print runs of the full-page certificates and guides: items in a fixed
// area of a whole pre-printed form, a footer block at fixed lines closing
// every form. Two ways of placing the observations share the call's state:
// at most three pieces after a separator (Alvorin, Kestrune, Harvel,
// Viranda), or a block headed by asterisks and "Obs:" at the bottom of every
// form that fills up and under the last items (Pimaro, the Alvorin guide).
// The multi-page runs (MultiplasPaginas.h) work on the same state.
#include <functional>
#include <string>

#include "print/certificates/ConteudoCertificado.h"
#include "print/component/Placement.h"

namespace certificados {

// Why a footer is printed: some footers print a field only at some of them,
// or at another column or pitch.
enum class Momento {
    Itens,          // the next item did not fit
    Separador,      // the separator did not fit
    Peca1,          // an observation piece did not fit: the first,
    Peca2,          // the second
    Peca3,          // or the third
    Observacao,     // the observation lines ran on to one more page
    Nota,           // the invoice changed (Pimaro)
    Final,          // the last footer
};

// The state of one call.
class ExecucaoCompleta {
public:
    ExecucaoCompleta(Form& form, int primeiraLinha, int linhasPorPagina);

    Form& form;
    int primeiraLinha;
    int linhasPorPagina;
    int linhaAtual;
    int ultimaLinha = 0;            // the last item line, or where "CONTINUA..." goes
    double totalPeso = 0;           // the items of the current page
    double totalQuantidade = 0;
    bool comestivel = false;
    std::string primeiroConsignatario;
    std::string primeiroEmbarcador;
    std::string remetente;          // sender and shipper fixed at the start
    std::string embarcador;
    double notaAtual = 0;           // the invoice being printed (Pimaro)
    Momento momento = Momento::Final;

    int LinhasUsadas() const { return linhaAtual - primeiraLinha; }
    bool Cheia() const { return LinhasUsadas() >= linhasPorPagina; }
    void ZeraTotais();
    // The current row's weight and quantity into the page totals.
    void SomaItem();
    void Imprime(int linha, int coluna, const std::string& texto, int estilo);
    // A block whose lines are offsets of the current line (item rows).
    void ImprimeLinha(const printgrid::Block<ExecucaoCompleta>& bloco);
    // A block at fixed lines (footers).
    void ImprimeBloco(const printgrid::Block<ExecucaoCompleta>& bloco);
    // First row of Q_Relatorio; its consignee and shipper kept, and with
    // gravaNoForm its consignee and destination in the form's
    // PrimeiroConsignatario and PrimeiroDestino.
    void Inicia(bool gravaNoForm);
    // Sender and shipper of the first row; a plant whose sender is
    // "QUESSARA" prints company 3's legal name and "FRIGORIFICO ALVORIN LTDA".
    void RemetenteEmbarcador();
};

using C = ExecucaoCompleta;

// The full-page run with a separator and three observation pieces.
struct PecasFormulario {
    int colunaContinua;
    bool continuaAbaixo;       // "CONTINUA..." on the line after the last item (else on it)
    int larguraSeparador;      // asterisks
    int colunaSeparador;
    int estiloSeparador;
    int largura;               // characters of a piece
    int colunaPecas;
    int estiloTexto;           // pieces and "CONTINUA..."
    bool gravaPrimeiros;       // the first consignee and destination go into the form
    bool leRemetente;          // sender and shipper fixed at the start (RemetenteEmbarcador)
};
// Items, separator, pieces and the last footer. rodape reads r.momento.
void ImprimeFormularioEmPecas(C& r, const PecasFormulario& layout, const printgrid::Block<C>& item,
                              const std::function<void()>& rodape);

// The full-page run with the observation block.
struct BlocoObservacao {
    int colunaBloco;                // asterisks and block lines
    bool separaNotas;               // each invoice on forms of its own
    int colunaContinua;             // 0: no "CONTINUA..."
};
void ImprimeFormularioComBloco(C& r, const BlocoObservacao& layout, const printgrid::Block<C>& item,
                               const std::function<void()>& rodape);

// The block: 126 asterisks, "Obs:" and the trimmed observations; its lines
// of 126 (none for an empty observation).
std::string TextoBloco(const std::string& observacao);
int LinhasBloco(const std::string& observacao);

// Item rows: description, weight (",0.000" in 15), quantity (",0.00" in
// larguraQuantidade) and package kind, in 17 cpi at the current line.
printgrid::Block<C> ItemCompleto(int colunaDescricao, int colunaPeso, int colunaQuantidade, int colunaVolume,
                              int larguraQuantidade = 10);

// Contents and conditions of the footers, on the run.
namespace completo {

inline auto CampoC(const char* nome)
{
    return [nome](const C& r) -> rtl::Variant { return Campo(r.form, nome); };
}

template <class E>
auto EditC(E* Form::*membro)
{
    return [membro](const C& r) -> rtl::Variant { return Texto(*(r.form.*membro)); };
}

rtl::Variant PesoPagina(const C& r);
rtl::Variant QuantidadePagina(const C& r);
// edGrau1, a blank and edGrau2.
rtl::Variant GrausC(const C& r);
rtl::Variant ViasC(const C& r);
rtl::Variant HoraLacreC(const C& r);
rtl::Variant RemetenteC(const C& r);
rtl::Variant EmbarcadorC(const C& r);
rtl::Variant PrimeiroConsignatarioC(const C& r);
rtl::Variant PrimeiroEmbarcadorC(const C& r);
// "DIVERSOS" while the form's Diversos is set.
rtl::Variant ConsignatarioOuDiversos(const C& r);
rtl::Variant DestinoOuDiversos(const C& r);
// Today: "DD", the month's name, "YY", "YYYY".
rtl::Variant DiaC(const C& r);
rtl::Variant MesC(const C& r);
rtl::Variant Ano2C(const C& r);
rtl::Variant Ano4C(const C& r);

// The seal time is not zero.
bool LacreC(const C& r);
bool DiversosC(const C& r);
bool NaoDiversosC(const C& r);

extern const printgrid::Formats kPeso;          // ",0.000" in 15
extern const printgrid::Formats kQuantidade;    // ",0.00" in 10
extern const printgrid::Formats kVias;          // "00"

// The footer of Alvorin's form (its invoices, series, page totals, degrees,
// parties, transport, seal, copies and date, in 17 cpi but for the date),
// which the sister forms state as their differences from it.
const printgrid::Block<C>& RodapeAlvorin();

} // namespace completo

} // namespace certificados
