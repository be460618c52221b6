// The carry-forward page break of the item area, in its one-routine and three-
// routine forms.
#include "print/outgoing/U_Impressao_Nota_Saida.h"

#include "platform/rtl/Format.h"

namespace nota_saida {

// Carries a running total from sheet to sheet when the items outgrow one. Transporte counts rows
// and, once a sheet is full, writes the total below the last row, calls the page callback and
// marks the total as owed; the next descent writes it at the top. AntesDaLinha and DepoisDaLinha
// go in pairs around an item, while BreakInvoicePage serves text that grows row by row.
// TransporteContinuo does the same in a single step, and ContaFolhas runs the paired calls without
// a grid to count sheets.
Transporte::Transporte(const RegraTransporte& regra, int linhas)
    : Linha(regra.linhaInicial), regra_(regra), k_(linhas)
{
}

void Transporte::AntesDaLinha(TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    if (regra_.quebraAntesDaLinha)
        QuebraSeCheia(grid, quebra);
    Desce(grid);
    ++linhasFolha_;
}

void Transporte::Desce(TPrintGrid* grid)
{
    ++Linha;
    Traz(grid);
}

void Transporte::BreakInvoicePage(TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    QuebraSeCheia(grid, quebra);
    if (regra_.passo)
        ++Linha;
    Traz(grid);
}

void Transporte::Traz(TPrintGrid* grid)
{
    // With trazNaoNulo a negative total is carried too; otherwise it must be above zero. When the
    // test fails, no row is used and transporta_ stays set.
    if (transporta_ && (regra_.trazNaoNulo ? total_ != 0 : total_ > 0)) {
        if (grid && regra_.deTransporte)
            regra_.deTransporte(*grid, Linha, total_);
        else if (grid)
            grid->Imp(Linha, regra_.colunaDeTransporte,
                      "DE TRANSPORTE .....  " + rtl::FormatFloat("###,###,##0.00", total_));
        trazido_ = 1;
        transporta_ = false;
        ++Linha;
    }
}

void Transporte::DepoisDaLinha(double totalItem, TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    // The item joins the total before the test, so a break right after it carries an amount that
    // includes it.
    Soma(totalItem);
    if (!regra_.quebraAntesDaLinha)
        QuebraSeCheia(grid, quebra);
}

void Transporte::QuebraSeCheia(TPrintGrid* grid, const std::function<void(int folha)>& quebra)
{
    const int limite = regra_.limiteLinhas > 0 ? regra_.limiteLinhas : regra_.linhasPorFolha;
    // With linhasPorFolha 11 and no positive limiteLinhas, 11 lines stay on one sheet. Twelve
    // break once 11 rows are counted, and after a carried line the limit is 10, because that line
    // takes a row.
    if ((linhasFolha_ >= regra_.linhasPorFolha - trazido_ && k_ > limite)
        || (regra_.outraAreaCheia && regra_.outraAreaCheia())) {
        transporta_ = true;
        ++Linha;
        if (grid && regra_.aTransportar)
            regra_.aTransportar(*grid, Linha, total_);
        else if (grid)
            grid->Imp(Linha, regra_.colunaATransportar,
                      "A TRANSPORTAR....    " + rtl::FormatFloat("##,###,##0.00", total_));
        ++folha_;
        if (quebra)
            quebra(folha_);
        Linha = regra_.linhaAposQuebra > 0 ? regra_.linhaAposQuebra : regra_.linhaInicial;
        linhasFolha_ = 0;
    }
}

void ImprimeTextoPorRetorno(TPrintGrid* grid, const std::string& texto, int coluna, Transporte& t,
                            const std::function<void(int folha)>& quebra, bool testaUltima)
{
    // BreakInvoicePage steps down before each piece when passo is set, so backing up one row puts
    // the first piece on the row the caller was at.
    --t.Linha;
    std::string juntos;
    for (char c : texto) {
        if (c == '\r') {
            t.BreakInvoicePage(grid, quebra);
            t.ContaLinhas(1);
            t.CresceLinhas(1);
            if (grid && !juntos.empty())
                grid->Imp(t.Linha, coluna, juntos);
            juntos.clear();
        } else if (c != '\n') {
            juntos += c;
        }
    }
    if (!juntos.empty()) {
        if (testaUltima)
            t.BreakInvoicePage(grid, quebra);
        else
            ++t.Linha;
        t.ContaLinhas(1);
        if (grid)
            grid->Imp(t.Linha, coluna, juntos);
    }
}

TransporteContinuo::TransporteContinuo(TPrintGrid& grid, int linhaItens, int limite, std::function<void()> anula,
                                       std::function<void()> cabecalho, int coluna)
    : grid_(grid), linhaItens_(linhaItens), limite_(limite), anula_(std::move(anula)), cabecalho_(std::move(cabecalho)),
      coluna_(coluna)
{
}

void TransporteContinuo::ReprintInvoiceHeader()
{
    cabecalho_();
    Linha = linhaItens_;
    contadas_ = 0;
}

void TransporteContinuo::BreakInvoicePage(int reserva)
{
    // Reaching limite_ is still allowed: with limite_ 30 and reserva 1, 29 counted rows pass and
    // 30 break.
    if (contadas_ + reserva <= limite_)
        return;
    const std::string brancos(11, ' ');
    grid_.Imp(Linha, coluna_, "A TRANSPORTAR...." + brancos + rtl::FormatFloat("##,###,##0.00", total_));
    StrikeTotalsBoxes();
    grid_.NovaPagina();
    ReprintInvoiceHeader();
    ++Linha;
    grid_.Imp(Linha, coluna_, "DE TRANSPORTE...." + brancos + rtl::FormatFloat("##,###,##0.00", total_));
    // Two rows are taken at once: the carried line and the row the caller is about to fill.
    contadas_ = 2;
    ++Linha;
}

void TransporteContinuo::Avanca(int reserva)
{
    ++Linha;
    Conta(reserva);
}

void TransporteContinuo::Conta(int reserva)
{
    ++contadas_;
    BreakInvoicePage(reserva);
}

int ContaFolhas(const RegraTransporte& regra, int linhas, const std::vector<double>& totais)
{
    // A null grid and no callback leave only the counting: 25 lines of positive total at 11 a
    // sheet take 11, 10 and 4 rows, so three sheets.
    Transporte t(regra, linhas);
    for (double total : totais) {
        t.AntesDaLinha(nullptr);
        t.DepoisDaLinha(total, nullptr, {});
    }
    return t.Folha() + 1;
}

std::string TextoFolha(int folha, int folhas, bool continua)
{
    return "Folha " + rtl::FormatFloat("00", folha) + " / " + rtl::FormatFloat("00", folhas)
           + (continua ? " - Continua..." : "");
}

} // namespace nota_saida
