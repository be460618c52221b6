/*
 * Runs a short-list document from its first item to its last footer, printing on the form's grid.
 * One ExecucaoResumo carries the state: the current line decides when a page is full, and the
 * totals restart on each page. ImprimeItens and ObservacoesPreenchidas know no footer; they call
 * back a function that prints it and starts the next page. Inicia has to come first, since it
 * rewinds the query and sets the line. Footer blocks hold functions for the run's data, so these
 * are read as each page closes.
 */
#include "print/certificates/ResumoCertificado.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/SysUtils.h"
#include "print/certificates/RotinasCertificado.h"

namespace certificados {

using printgrid::Mask;
using printgrid::PadLeft;

ExecucaoResumo::ExecucaoResumo(Form& form_, const GeometriaResumo& geometria) : form(form_), g(geometria) {}

void ExecucaoResumo::ZeraTotais()
{
    totalPeso = 0;
    totalQuantidade = 0;
}

void ExecucaoResumo::Imprime(int linha, int coluna, const std::string& texto, int estilo)
{
    form.PrintGrid1.ImpF(linha, coluna, texto, estilo);
}

void ExecucaoResumo::ImprimeBloco(const printgrid::Block<ExecucaoResumo>& bloco)
{
    printgrid::PrintBlock(form.PrintGrid1, bloco, *this);
}

void ExecucaoResumo::Inicia()
{
    linhaAtual = g.primeiraLinha;
    ZeraTotais();
    form.Q_Relatorio.First();
    primeiroConsignatario = CampoTexto(form, "CONSIGNATARIO");
    // Read only here, so a layout that cuts the consignee must set corteConsignatario before the
    // run starts.
    if (corteConsignatario > 0)
        primeiroConsignatario = rtl::Copy(primeiroConsignatario, 1, corteConsignatario);
    primeiroDestino = CampoTexto(form, "DESTINO");
}

printgrid::Block<ExecucaoResumo> BlocoItem(const GeometriaResumo& g)
{
    using resumo::CampoR;
    printgrid::Block<ExecucaoResumo> bloco{"item", {
        {.line = printgrid::Base(), .column = g.colunaDescricao, .content = CampoR("DESCRICAO"), .style = k17cpi},
        {.line = printgrid::Base(), .column = g.colunaPeso, .content = CampoR("PESO"), .format = resumo::kPeso,
         .style = k17cpi},
        {.line = printgrid::Base(), .column = g.colunaQuantidade, .content = CampoR("QUANTIDADE"),
         .format = resumo::kQuantidade, .style = k17cpi},
        {.line = printgrid::Base(), .column = g.colunaVolume, .content = CampoR("NATUREZA_VOLUME"), .style = k17cpi},
    }};
    return bloco;
}

void ExecucaoResumo::ImprimeItens(const std::function<void()>& quebra)
{
    const printgrid::Block<ExecucaoResumo> item = BlocoItem(g);
    db::TQuery& q = form.Q_Relatorio;
    while (!q.Eof()) {
        if (PaginaCheia())
            quebra();
        printgrid::PrintBlock(form.PrintGrid1, item, *this, linhaAtual);
        totalQuantidade += q.FieldByName("QUANTIDADE").AsFloat();
        totalPeso += q.FieldByName("PESO").AsFloat();
        q.Next();
        // Taken before the line moves on, because QuebraPagina puts its mark beside this item.
        ultimaLinhaItem = linhaAtual;
        ++linhaAtual;
        form.PrimeiroConsignatario = primeiroConsignatario;
        form.PrimeiroDestino = primeiroDestino;
        // These copies outlive ZeraTotais, which clears the run's totals only. A guide footer on a
        // page that holds just observations thus repeats the totals of the last page with items.
        form.TotalQuantidade = totalQuantidade;
        form.TotalPeso = totalPeso;
        VerificaDiversos(form);
    }
}

void ExecucaoResumo::QuebraPagina(const std::function<void()>& rodape, int colunaContinua)
{
    // The footer reads the totals and may move the current line, so it runs before both are reset.
    // The mark has to precede NovaPagina to land on the page being closed.
    rodape();
    linhaAtual = g.primeiraLinha;
    Imprime(ultimaLinhaItem, colunaContinua, "CONTINUA...");
    form.PrintGrid1.NovaPagina();
    ZeraTotais();
}

void ExecucaoResumo::ObservacoesPreenchidas(int largura, const std::function<void()>& quebra)
{
    std::string texto = rtl::Trim(JuntaLinhas(rtl::Trim(TextoMemo(*form.Memo1))));
    if (!texto.empty())
        texto = "OBS: " + texto;
    while (!texto.empty()) {
        if (PaginaCheia())
            quebra();
        // Pieces are cut by length, even inside a word. With largura 133 and 200 characters of
        // text, the prefix makes 205: one piece of 133, then 72 characters and 61 asterisks.
        std::string peca = rtl::Copy(texto, 1, largura);
        peca += ReplicaCaractere(U'*', largura - rtl::Length(peca));
        rtl::Delete(texto, 1, largura);
        Imprime(linhaAtual, g.colunaDescricao, peca);
        ++linhaAtual;
    }
}

void ExecucaoResumo::Preenche(int largura)
{
    while (linhaAtual - g.primeiraLinha < g.linhasPorPagina) {
        Imprime(linhaAtual, g.colunaDescricao, ReplicaCaractere(U'*', largura));
        ++linhaAtual;
    }
}

void ImprimeResumoPreenchido(ExecucaoResumo& r, const Preenchido& layout, const std::function<void()>& rodape,
                             const std::function<void()>& rodapeObservacoes)
{
    r.Inicia();
    r.ImprimeItens([&] { r.QuebraPagina(rodape, layout.continuaItens); });
    // The full page still closes as an item page, with rodape. Without this break the first
    // observation piece would close it with rodapeObservacoes.
    if (layout.continuaAposItens && LinhasMemo(*r.form.Memo1) >= 1 && r.PaginaCheia())
        r.QuebraPagina(rodape, *layout.continuaAposItens);
    r.ObservacoesPreenchidas(layout.larguraObservacao, [&] {
        rodapeObservacoes();
        // The footer has moved the current line on: this lands below it.
        if (layout.continuaObservacoes)
            r.Imprime(r.linhaAtual, *layout.continuaObservacoes, "CONTINUA...");
        // PaginaCheia tests for equality, so the line must return to the start; left where the
        // footer put it, it would already be past the value that marks a full page.
        r.linhaAtual = r.g.primeiraLinha;
        r.form.PrintGrid1.NovaPagina();
        r.ZeraTotais();
    });
    r.Preenche(layout.larguraObservacao);
    rodape();
}

void ImprimeResumoEmPecas(ExecucaoResumo& r, const Pecas& layout, const std::function<void()>& rodape)
{
    r.Inicia();
    r.ImprimeItens([&] { r.QuebraPagina(rodape, layout.continuaItens); });
    if (LinhasMemo(*r.form.Memo1) >= 1 || !r.PaginaCheia()) {
        if (r.PaginaCheia())
            r.QuebraPagina(rodape, layout.continuaSeparador);
        // A page just broken starts with the pieces, without a separator. With ten lines to a
        // page, ten items and an observation give this case; nine items put the separator on the
        // tenth line, and the first piece then breaks the page.
        if (r.linhaAtual != r.g.primeiraLinha) {
            r.Imprime(r.linhaAtual, layout.colunaSeparador, ReplicaCaractere(U'*', layout.larguraSeparador), k10cpi);
            ++r.linhaAtual;
        }
    }
    const std::vector<std::string> pecas = PecasObservacao(r.form, layout.largura);
    for (std::size_t k = 0; k < pecas.size(); ++k) {
        if (r.PaginaCheia())
            r.QuebraPagina(rodape, k == 0 ? layout.continuaPeca1 : layout.continuaPecas23);
        r.Imprime(r.linhaAtual, layout.colunaPecas, pecas[k]);
        ++r.linhaAtual;
    }
    rodape();
}

namespace resumo {

const printgrid::Formats kPeso{Mask(",0.000"), PadLeft(15)};
const printgrid::Formats kQuantidade{Mask(",0.00"), PadLeft(10)};
const printgrid::Formats kQuantidade9{Mask(",0.000"), PadLeft(9)};
const printgrid::Formats kVias{Mask("00")};

rtl::Variant PesoPagina(const R& r) { return r.totalPeso; }
rtl::Variant QuantidadePagina(const R& r) { return r.totalQuantidade; }
rtl::Variant PesoForm(const R& r) { return r.form.TotalPeso; }
rtl::Variant QuantidadeForm(const R& r) { return r.form.TotalQuantidade; }
rtl::Variant GrausR(const R& r) { return Graus(r.form); }
rtl::Variant ViasR(const R& r) { return double(r.form.edVias->value()); }
rtl::Variant HoraLacreR(const R& r) { return HoraLacre(r.form); }
rtl::Variant TransporteR(const R& r) { return TransporteResumo(r.form); }
rtl::Variant OrigemOuMarcaSif(const R& r) { return ImprimeDados(r.form) ? MarcaSif(r.form) : Origem(r.form); }
// Uses the consignee kept by Inicia, already cut, while the destination below is read from the
// current row.
rtl::Variant ConsignatarioOuDiversos(const R& r)
{
    return r.form.Diversos ? std::string("DIVERSOS") : r.primeiroConsignatario;
}
rtl::Variant DestinoOuDiversos(const R& r)
{
    return r.form.Diversos ? std::string("DIVERSOS") : CampoTexto(r.form, "DESTINO");
}
rtl::Variant DiaR(const R&) { return Hoje().dia; }
rtl::Variant MesR(const R&) { return MesExtenso(Hoje().mes); }
rtl::Variant AnoR(const R&) { return Hoje().ano2; }

bool D(const R& r) { return ImprimeDados(r.form); }
bool NaoD(const R& r) { return !ImprimeDados(r.form); }
bool LacreR(const R& r) { return LacreInformado(r.form); }
bool Comestivel(const R& r) { return r.comestivel; }
bool NaoComestivel(const R& r) { return !r.comestivel; }

} // namespace resumo

printgrid::Block<ExecucaoResumo> BlocoRodape(std::string nome, const PosicoesRodape& p, TotaisRodape totais)
{
    using namespace resumo;
    const bool daPagina = totais == TotaisRodape::DaPagina;
    printgrid::Block<ExecucaoResumo> b{std::move(nome), {}};
    auto poe = [&b](const Posicao& pos, printgrid::Content<R> conteudo, const printgrid::Formats& formato, int estilo,
                    printgrid::Condition<R> condicao) {
        // Lets a layout drop a field by leaving its position empty; a linhaData of 0 drops day,
        // month and year together.
        if (pos.linha <= 0)
            return;
        printgrid::Placement<R> posto{pos.linha, pos.coluna, std::move(conteudo)};
        posto.format = formato;
        posto.style = estilo;
        posto.condition = std::move(condicao);
        b.placements.push_back(std::move(posto));
    };
    const printgrid::Formats nenhum;
    const printgrid::Condition<R> sempre;
    poe(p.notas, CampoR("NOTAS"), nenhum, k17cpi, sempre);
    poe(p.serie, EditR(&Form::edSerie), nenhum, k17cpi, sempre);
    poe(p.peso, daPagina ? printgrid::Content<R>(PesoPagina) : printgrid::Content<R>(PesoForm), kPeso, k17cpi, sempre);
    poe(p.quantidade, daPagina ? printgrid::Content<R>(QuantidadePagina) : printgrid::Content<R>(QuantidadeForm),
        daPagina ? kQuantidade9 : kQuantidade, k17cpi, sempre);
    poe(p.graus, GrausR, nenhum, k17cpi, sempre);
    poe(p.pontoEmbarque, CampoR("PONTO_EMBARQUE"), nenhum, k17cpi, sempre);
    poe(p.remetente, CampoR("REMETENTE"), nenhum, k17cpi, sempre);
    // The lambda copies the pointer because p may be a temporary that is gone when the block
    // prints. The text itself has to live as long as the block, as a string literal does.
    const char* padrao = p.marcaPadrao;
    poe(p.marca, [padrao](const R& r) -> rtl::Variant { return Marca(r.form, padrao); }, nenhum, k17cpi, sempre);
    poe(p.consignatario, ConsignatarioOuDiversos, nenhum, k17cpi, sempre);
    poe(p.origem, OrigemOuMarcaSif, nenhum, k17cpi, sempre);
    poe(p.embarcador, CampoR("EMBARCADOR"), nenhum, k17cpi, sempre);
    poe(p.transporte, TransporteR, nenhum, k17cpi, sempre);
    poe(p.destino, DestinoOuDiversos, nenhum, k17cpi, sempre);
    // HoraLacre gives midnight when no time was entered, so the condition keeps a meaningless
    // 00:00:00 off the paper.
    poe(p.horaLacre, HoraLacreR, nenhum, k17cpi, LacreR);
    poe(p.numeroLacre, EditR(&Form::edNumeroLacre), nenhum, k17cpi, sempre);
    poe(p.vias, ViasR, kVias, k17cpi, sempre);
    poe(p.cidade, [](const R& r) -> rtl::Variant { return CidadeVirgula(r.form); }, nenhum, k10cpi, sempre);
    poe({p.linhaData, p.colunaDia}, DiaR, nenhum, k10cpi, sempre);
    poe({p.linhaData, p.colunaMes}, MesR, nenhum, k10cpi, sempre);
    poe({p.linhaData, p.colunaAno}, AnoR, nenhum, k10cpi, sempre);
    return b;
}

} // namespace certificados
