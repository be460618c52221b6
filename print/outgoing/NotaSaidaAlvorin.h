#pragma once
// What the Alvorin, Kestrune and Galdrin outgoing invoice layouts share: one
// job for the whole selection on the plants' 66-line form with its receipt
// stub, a page per invoice, each numbered at print time and recorded through
// the host's older marks block. Each layout (U_Impressao_Nota_Saida_Alvorin,
// U_Impressao_Nota_Saida_Kestrune, U_Impressao_Nota_Saida_Galdrin) gives its
// positions as a FormularioSaidaAlvorin; the placements are one table over
// them.
#include <array>
#include <functional>
#include <vector>

#include "contract/U_Nota_Faturada.h"
#include "print/outgoing/U_Impressao_Nota_Saida.h"

namespace nota_saida {

struct FormularioSaidaAlvorin {
    TPrintGrid TF_Nota_Faturada::*componente = nullptr;
    int colunas = 96;
    // PrintDialog1 before anything (else the set-up dialog once the job is open).
    bool dialogo = true;
    // Header and totals at 10 cpi, items, producer lines and stub at 12 cpi;
    // false: the job's default pitch.
    bool passos = true;
    // The six-zero rule, and past six digits the last six printed.
    bool seisDigitos = true;
    // The nature as "code-description" cut to 25; false: the description cut to 28.
    bool naturezaComCodigo = true;
    int linhaMarca = 3;                  // "XX" and the number
    int colunaMarca = 60;
    int colunaNumero = 86;
    int linhaNatureza = 8;
    int colunaCodigo = 30;               // CODIGO_NATUREZA_OPERACAO
    int linhaCliente = 11;
    int colunaEmissao = 85;
    int linhaEndereco = 13;
    int colunaBairro = 53;
    int colunaSaida = 85;
    int linhaHora = 14;                  // the time at 86; 0: none
    int linhaCidade = 15;
    int colunaFone = 38;
    int colunaUf = 57;
    int linhaSelo = 16;
    int primeiraLinha = 19;              // the first item line
    // The configuration's billing method under which the items are
    // Q_Item_Nota_MetodoC's; else the host's own item query.
    const char* metodoItens = "METODO_E";
    const char* mascaraCodigo = "####";
    int deslocaItem = 0;                 // the tax situation to the weight, from columns 51 to 65
    int letrasUnidade = 2;
    // The body text's first line for up to nine item rows, for 11 or 12 and
    // for more; ten rows: the line after the last.
    std::array<int, 3> linhaCorpo{35, 36, 37};
    int linhaObservacoes = 39;
    int linhaTotais = 41;                // and two below
    std::array<int, 5> colunasTotais{8, 24, 50, 70, 82};
    int linhaTransportador = 46;         // and two and four below
    int colunaTipoFrete = 56;
    int colunaUfTransportador = 71;
    bool documentoTransportadorMascarado = true;   // fourteen characters in the company mask
    bool cidadeTransportadorInteira = false;       // else its first 18 characters
    bool pesoBrutoDaNota = false;        // the invoice's gross weight, else Q_PesoNota's
    // A customer's number without digits between the mask's separators, as
    // the form always printed it; else as stored.
    bool documentoComSeparadores = false;
    // The tax notes: four lines from this one at column 2 in 17 cpi; 0: they
    // follow the body text, wrapped as it is.
    int linhaNotasFiscais = 53;
    bool produtores = true;
    int linhaProdutor = 57;              // and the next
    const char* produtorAlvorin = "GADO ABATIDO NO FRIGOIFICO ALVORIN LTDA ";
    // The due dates of a collection kind of type "CO", on the line two above
    // the producer lines when they print, else on their first.
    bool vencimentos = false;
    int linhaCanhoto = 62;               // and two below
    bool rotuloCanhoto = true;           // "RG:" before the stub's number
    // A preview is recorded too (as the form's run always did); else nothing
    // of it is recorded and it cannot be printed.
    bool registraEmPreview = false;
    // Q_Parametros opened on EmpresaAtual before the first invoice; else as
    // the host left it.
    bool parametrosDaEmpresa = true;
    // What the form prints between the carrier and the stub, Q_Parametros
    // and Q_Frete open on the invoice.
    std::function<void(TF_Nota_Faturada&, TPrintGrid&)> rodape = {};
};

// The whole run over the host's selection.
void ImprimeNotasAlvorin(TF_Nota_Faturada& Form, const FormularioSaidaAlvorin& f);

// The one-job run of these forms (and of the Bexlon form) once the print
// dialog is answered: the job opened (and its set-up answered), then the
// selection (and Q_Parametros) opened, and each
// invoice numbered (its stored number when printed before, else the host's
// or the counter's next), composed and recorded through the host's marks
// block, all in the invoice's transaction, so the counter stays locked until
// its record commits. An invoice printed before is not recorded again.
struct NumeracaoUmTrabalho {
    bool setup = false;               // the set-up dialog once the job is open
    bool seisDigitos = false;
    bool registraEmPreview = false;
    bool marcasC = false;             // Q_Atualiza_NotaC with the category's series and species, else Q_Atualiza_Nota
    // Q_Parametros opened on EmpresaAtual before the first invoice; else the
    // first invoice reads it as the host left it.
    bool parametrosDaEmpresa = false;
    std::function<void(double numero)> compoe;
};
void PercorreNumerando(TF_Nota_Faturada& Form, TPrintGrid& grid, const NumeracaoUmTrabalho& n);

// The line the body text starts on after n item rows.
int LinhaCorpoAlvorin(const FormularioSaidaAlvorin& f, int itens);

namespace larguras {
// The form's blocks that run past its page.
std::vector<printgrid::Overrun> FormularioSaidaAlvorin(const nota_saida::FormularioSaidaAlvorin& f);
} // namespace larguras

} // namespace nota_saida
