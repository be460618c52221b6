#pragma once
// The return layouts of the Dunmere family, each a table of its form's
// positions over one of two compositions:
//  - the single-sheet forms (Dunmere, Fardel, Kelrbin, Lostara, Colvane,
//    Dresk): a fixed item area whose lines are counted before anything of
//    the return is written, the entry invoice's observation in pieces under
//    the rows, the totals, carrier and volumes, and the referenced invoices;
//  - the branch forms (Tessaly, Vornhem): the item rows carried over as many
//    sheets as they need, the observation's lines kept on the last row's
//    sheet, the boxes of a continued sheet struck out.
// Both start the job with the print component's set-up dialog and record on
// the return's own state. Companies 4 and 5 go to the Fardel and Kelrbin
// layouts from the Dunmere, continuous, Tessaly and Vornhem entries.
#include <vector>

#include "print/returns/U_Impressao_Nota_Devolucao.h"

namespace nota_devolucao {

// The totals' two lines, the carrier's boxes and the volumes; line 0: not printed.
struct PosicoesTotais {
    Posicao base{}, icms{}, baseSubstituicao{}, valorSubstituicao{}, produtos{};
    Posicao frete{}, seguro{}, despesas{}, ipi{}, total{};
    Posicao transportadora{}, tipoFrete{}, placa{}, cgc{};
    Posicao endereco{}, cidade{}, uf{}, inscricao{};
    Posicao volumes{}, especie{}, bruto{}, liquido{};
    // The substitution boxes from the header query; false: "0,00" in both.
    bool substituicao = true;
};

// The item row's columns; 0: not printed.
struct ColunasItemDunmere {
    int codigo = 0;
    int digitosCodigo = 7;       // "#######" padded to 7
    int descricao = 0;
    int quantidade = 0;
    int larguraQuantidade = 7;
    int classificacao = 0;
    int situacao = 0;
    int unidade = 0;
    int peso = 0;
    int larguraPeso = 7;
    int unitario = 0;
    int total = 0;
    int icms = 0;
    int descontoTexto = 0;
    int descontoValor = 0;
    int texto = 8;               // PrintTextLines of a text row
};

// --- The single-sheet forms ---------------------------------------------------

struct FormularioDunmere {
    const char* nome = "";
    Consulta consulta{};
    int linhas = 86;
    int colunas = 160;
    printgrid::TTamanhoLPP lpp = printgrid::Oito;
    bool gerenciador = false;    // the spooler switched on
    PosicoesCabecalho cabecalho{};
    int linhaItens = 0;          // the line before the first row
    ColunasItemDunmere itens{};
    int pedacoObservacao = 141;  // the observation's pieces, one a line
    int colunaObservacao = 11;
    int limite = 20;             // counted lines: rows and observation pieces
    PosicoesTotais totais{};
    // The referenced invoices: the heading's line, the last line, the column; 0: none.
    int referencias = 0, ultimaReferencia = 0, colunaReferencias = 0;
    Posicao numeroNovamente{};   // expanded
    int listaRodape = 0;         // Fardel: the foot list from the line after this one
};

void ImprimeDevolucoesDunmere(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const FormularioDunmere& f);
std::vector<printgrid::Overrun> Excessos(const FormularioDunmere& f);

// --- The branch forms -----------------------------------------------------------

struct FormularioRamo {
    const char* nome = "";
    PosicoesCabecalho cabecalho{};
    int linhaItens = 27;         // the line before a sheet's first row
    int capacidade = 24;         // item lines a sheet holds
    ColunasItemDunmere itens{};
    int colunaObservacao = 10;   // the observation's 141-character pieces
    PosicoesTotais totais{};
    const printgrid::Block<Devolucao>& riscos;   // a continued sheet's struck boxes
    int referencias = 68;        // the heading's line; the invoices follow up to line 77
    Posicao terceiroNumero{};
};

void ImprimeDevolucoesRamo(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const FormularioRamo& f);
std::vector<printgrid::Overrun> Excessos(const FormularioRamo& f);

// --- The hand-over ----------------------------------------------------------------

// The marker of the continuous-form entry and the branch layouts.
inline constexpr const char* kTagRamo = "/*PRG #7956*/";

// The company of the return the host's list stands on, as an integer; when
// it cannot be read, "Nota Fiscal não encontrada para impressão." and 0.
int EmpresaApontadaComAviso(TF_Devolucao_Nota_Saida& Form);

// Company 4 to the Fardel layout, 5 to the Kelrbin layout, each for the
// whole selection, then the silent abort; other companies return.
void EntregaFardelKelrbin(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid, int empresa);

// The two layouts the others hand over to (each in its own unit).
void impressao_nota_devolucao_dunmere_fardel(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);
void impressao_nota_devolucao_dunmere_kelrbin(TF_Devolucao_Nota_Saida* Owner, TPrintGrid* PrintGrid);

} // namespace nota_devolucao
