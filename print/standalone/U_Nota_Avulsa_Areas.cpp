/*
 * Writes one document's goods and services in two areas of the page, each with its own running
 * amount and both changing page together, and reads a document's goods, services and ISS totals
 * from the database. Imprime alternates between ImprimeBem and Passo; Passo decides when Preenche
 * writes services and whether the page is left. Line cursors and totals are members, so a page
 * change inside a goods description leaves ImprimeBem on the right line. Both queries must be open
 * beforehand: the constructor reads them through once for the estimate and rewinds them.
 */
#include "print/standalone/U_Nota_Avulsa_Areas.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

void Escreve(TPrintGrid& grid, int linha, const PedacosDescricao& p, std::string texto)
{
    if (p.largura > 0)
        texto = AlinhaTexto(texto, p.largura, "E");
    if (p.estilo)
        grid.ImpF(linha, p.coluna, texto, p.estilo);
    else
        grid.Imp(linha, p.coluna, texto);
}

} // namespace

// The max keeps the count from going negative for a text longer than largura, which the string
// constructor would take as a huge size. Any lado other than "D" pads behind.
std::string AlinhaTexto(const std::string& texto, int largura, const std::string& lado)
{
    const std::string brancos(std::max(0, largura - rtl::Length(texto)), ' ');
    return lado == "D" ? brancos + texto : texto + brancos;
}

AreasBensServicos::AreasBensServicos(const FormularioAreas& f, Documento& d, db::TQuery& bens,
                                     db::TQuery& servicos)
    : linhaBens(f.linhaBens), f_(f), d_(d), bens_(bens), servicos_(servicos), linhaServicos_(f.linhaServicos)
{
    // The goods rows, and the pieces (up to a cap) of every goods and (all
    // of them) of every service description longer than one piece.
    for (bens_.First(); !bens_.Eof(); bens_.Next()) {
        // With pieces of 45 and a cap of 4, a goods description of 100 characters makes 3 pieces
        // and adds 1 + 3 = 4; one of 300 makes 7, capped at 4, and adds 5.
        const int pedacos = Pedacos(Texto(bens_, "DESCRICAO"));
        estimativa_ += 1 + (pedacos > 1 ? std::min(f_.maximoEstimativa, pedacos) : 0);
    }
    bens_.First();
    for (servicos_.First(); !servicos_.Eof(); servicos_.Next()) {
        const int pedacos = Pedacos(Texto(servicos_, "DESCRICAO"));
        if (pedacos > 1)
            estimativa_ += pedacos;
        ++restantes_;
    }
    servicos_.First();
}

void AreasBensServicos::Imprime()
{
    while (!bens_.Eof() || !servicos_.Eof()) {
        // Cleared every turn, or a row held once would make Passo fill the services area after
        // each later goods row.
        retido_ = false;
        // Three short goods rows and fifteen short services give an estimate of 3. Two rows go out
        // and leave 1; the third is held because 15 is over 12. With five services a page, Passo
        // writes five and changes the page, and the row goes out there with 10 left.
        if (!bens_.Eof() && !f_.retemUltimoBem)
            ImprimeBem();
        else if (!bens_.Eof() && (estimativa_ > 1 || (estimativa_ == 1 && restantes_ <= 12)))
            ImprimeBem();
        else if (!bens_.Eof())
            retido_ = true;
        Passo();
    }
}

// Pieces of the estimate's length in a description as stored; a part piece counts.
int AreasBensServicos::Pedacos(const std::string& descricao) const
{
    const int n = rtl::Length(descricao);
    const int largura = f_.larguraEstimativa;
    return n > largura ? (n + largura - 1) / largura : 1;
}

void AreasBensServicos::ImprimeBem()
{
    TPrintGrid& grid = d_.grid;
    const PedacosDescricao& p = f_.pedacosBem;
    // The whole amount is added as the row starts, before soAvanca is asked, so it is carried in
    // full even if the page changes within the description or the row only takes its line.
    totalBens_ += Numero(bens_, "VALOR_TOTAL");
    if (f_.soAvanca && f_.soAvanca(d_, bens_, linhaBens)) {
        bens_.Next();
        ++linhaBens;
        --estimativa_;
        return;
    }
    printgrid::PrintBlock(grid, f_.bem, Linha{bens_}, linhaBens);
    ++bensNaPagina_;
    const std::string descricao = Descricao(Texto(bens_, "DESCRICAO"));
    // Each further piece is counted on the page it is written on.
    for (int pedaco = 1, inicio = p.primeiro; pedaco < p.pedacos && rtl::Length(descricao) > inicio;
         ++pedaco, inicio += p.demais) {
        ++linhaBens;
        // May change the page and reset linhaBens, so the piece is written only after this call.
        // The line was advanced first so that a carried amount falls below the last piece written.
        Passo();
        ++bensNaPagina_;
        const std::string texto = rtl::Copy(descricao, inicio + 1, p.demais);
        Escreve(grid, linhaBens, p, p.maiusculas ? RemoveAcentosMaiusculas(texto) : texto);
    }
    bens_.Next();
    ++linhaBens;
    --estimativa_;
}

// The services area filled, up to its lines; the last service row waits
// for the last goods row.
void AreasBensServicos::Preenche()
{
    TPrintGrid& grid = d_.grid;
    const PedacosDescricao& p = f_.pedacosServico;
    servicosNaPagina_ = 0;
    while (!servicos_.Eof() && servicosNaPagina_ < f_.servicosPorPagina) {
        if (!bens_.Eof() && restantes_ == 1)
            break;
        ++servicosNaPagina_;
        // The layout is asked only at the start of a row; text left in resto_ belongs to a row
        // already begun.
        if (resto_.empty() && f_.servicoProprio && f_.servicoProprio(d_, servicos_, linhaServicos_)) {
            servicos_.Next();
            ++linhaServicos_;
            --restantes_;
            continue;
        }
        // A row resumed after a break skips this, so its amount is neither added nor printed
        // twice.
        if (resto_.empty()) {
            totalServicos_ += Numero(servicos_, "VALOR_TOTAL");
            if (f_.servico)
                printgrid::PrintBlock(grid, *f_.servico, Linha{servicos_}, linhaServicos_);
            resto_ = Descricao(Texto(servicos_, "DESCRICAO"));
        }
        Escreve(grid, linhaServicos_, p, rtl::Copy(resto_, 1, p.primeiro));
        resto_ = rtl::Copy(resto_, p.primeiro + 1, rtl::Length(resto_));
        // With pieces of 45, a description of 100 characters writes 1 to 45 and 46 to 90 in this
        // pass and leaves 10 for the next, which starts again with a first piece. A single
        // character left over also waits for that pass.
        if (rtl::Length(resto_) >= 2) {
            if (servicosNaPagina_ == f_.servicosPorPagina && !f_.segundoPedacoAoEncher) {
                // The rest on the next page.
                if (f_.avancaAoEncher)
                    ++linhaServicos_;
                return;
            }
            ++linhaServicos_;
            ++servicosNaPagina_;
            const std::string pedaco = rtl::Copy(resto_, 1, p.demais);
            Escreve(grid, linhaServicos_, p, p.maiusculas ? RemoveAcentosMaiusculas(pedaco) : pedaco);
            resto_ = rtl::Copy(resto_, p.demais + 1, rtl::Length(resto_));
        }
        // The withheld tax once a row, after its last piece.
        const double irrf = Numero(servicos_, "IRRF");
        // A rate of 1.5 on a row of 2000.00 adds 30.00 to the running total. This must come before
        // Next, while the query still stands on the row.
        if (f_.textoIrrf && irrf > 0 && resto_.empty()) {
            ++linhaServicos_;
            irrfRetido_ += irrf / 100 * Numero(servicos_, "VALOR_TOTAL");
            const std::string texto = f_.textoIrrf(irrf, irrfRetido_);
            if (f_.estiloIrrf)
                grid.ImpF(linhaServicos_, f_.colunaIrrf, texto, f_.estiloIrrf);
            else
                grid.Imp(linhaServicos_, f_.colunaIrrf, texto);
        }
        if (resto_.empty())
            servicos_.Next();
        ++linhaServicos_;
        --restantes_;
    }
}

void AreasBensServicos::Passo()
{
    // A goods row held back while the goods area has room fills the
    // services area as well: the rows it waits for get written.
    if (bens_.Eof() || bensNaPagina_ >= f_.bensPorPagina || retido_) {
        Preenche();
        if (f_.aposServicos)
            f_.aposServicos(d_, linhaServicos_);
        // Goods that end exactly at the foot of the area, with no service left, give false here,
        // so no empty continued page is started.
        transporta_ = !(bens_.Eof() && servicos_.Eof() && resto_.empty());
    }
    if (!transporta_)
        return;
    TPrintGrid& grid = d_.grid;
    const std::string aTransportar = "A TRANSPORTAR....    ";
    if (totalBens_ > 0)
        grid.Imp(linhaBens, 28, aTransportar + rtl::FormatFloat("##,###,##0.00", totalBens_));
    if (totalServicos_ > 0)
        grid.Imp(linhaServicos_, 28, aTransportar + rtl::FormatFloat("##,###,##0.00", totalServicos_));
    printgrid::PrintBlock(grid, f_.riscos, d_);
    // IsEmpty looks at the whole result and not at the cursor, so the boxes are struck through
    // even when the services have already run out.
    if (f_.riscosServicos && !servicos_.IsEmpty())
        printgrid::PrintBlock(grid, *f_.riscosServicos, d_);
    grid.NovaPagina();
    f_.cabecalhoContinuacao(d_, rtl::FormatDateTime("hh:nn:ss", DataHoraServidor()));
    linhaBens = f_.linhaBensContinuacao;
    linhaServicos_ = f_.linhaServicos;
    bensNaPagina_ = 0;
    servicosNaPagina_ = 0;
    transporta_ = false;
    const std::string deTransporte = "DE TRANSPORTE ..... ";
    if (totalBens_ > 0) {
        grid.Imp(linhaBens, f_.colunaDeTransporteBens, deTransporte + rtl::FormatFloat("###,###,##0.00", totalBens_));
        // The amount brought forward takes one of the goods lines: with bensPorPagina at 10, nine
        // are left for rows and pieces.
        bensNaPagina_ = 1;
        ++linhaBens;
    }
    if (totalServicos_ > 0) {
        grid.Imp(linhaServicos_, 2, deTransporte + rtl::FormatFloat("###,###,##0.00", totalServicos_));
        servicosNaPagina_ = 1;
        ++linhaServicos_;
    }
}

// The ISS is read from the recorded taxation and not worked out from the other two values. With
// services of 1000.00 at 2 and 500.00 at 5, total is 1500.00 and aliquota 5, so their product need
// not match iss.
TotaisServicos LeServicos(double sequencialNotaSaida)
{
    TotaisServicos s;
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT SUM(valor_total) valor_total_servico, MAX(iss) aliquota_iss");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :Sequencial");
    q.SQL.Add("   AND TIPO = 'S'");
    q.ParamByName("Sequencial").AsFloat(sequencialNotaSaida);
    q.Open();
    s.total = Numero(q, "valor_total_servico");
    s.aliquota = Numero(q, "aliquota_iss");
    db::TQuery iss("Data_Base");
    iss.SQL.Add("SELECT SUM(NVL(IMPOSTO_DEBITADO,0)) Valor_ISS");
    iss.SQL.Add("  FROM ZEPRA_FIS.TRIBUTACAO_SAIDA");
    iss.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    iss.SQL.Add("   AND CODIGO_TIPO_IMPOSTO = 11");
    iss.ParamByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(sequencialNotaSaida);
    iss.Open();
    s.iss = Numero(iss, "Valor_ISS");
    return s;
}

double TotalProdutos(double sequencialNotaSaida)
{
    db::TQuery q("Data_Base");
    q.SQL.Add("SELECT sum(valor_total) valor_total_produto");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO");
    q.SQL.Add(" WHERE sequencial_nota_saida = :Sequencial");
    q.SQL.Add("   AND tipo = 'P'");
    q.ParamByName("Sequencial").AsFloat(sequencialNotaSaida);
    q.Open();
    return Numero(q, "valor_total_produto");
}

} // namespace nota_avulsa
