#include "print/certificates/MultiplasPaginas.h"

#include <algorithm>

#include "frame/Rotinas.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "print/certificates/RotinasCertificado.h"

namespace certificados {

int LinhasObservacao(const std::string& observacao, int largura)
{
    const int n = rtl::Length(observacao);
    return std::min(8, n / largura + (n % largura ? 1 : 0));
}

void ImprimeMultiplasPaginas(C& r, const GeometriaMultipla& g, const printgrid::Block<C>& item,
                             const printgrid::Block<C>& rodape)
{
    Form& form = r.form;
    db::TQuery& q = form.Q_Relatorio;
    const int fimDaArea = g.primeiraLinha + g.linhasPorPagina;   // the line after the item area

    r.Inicia(false);
    std::string observacao = rtl::Trim(TextoMemo(*form.Memo1));
    const int k = LinhasObservacao(observacao, g.largura);
    const int ultimaLinhaRiscada = fimDaArea - 1 - k;
    int itens = 0;
    r.linhaAtual = g.primeiraLinha;
    r.ZeraTotais();

    const auto fecha = [&](Momento momento) {
        r.momento = momento;
        r.ImprimeBloco(rodape);
        form.PrintGrid1.NovaPagina();
        r.linhaAtual = g.primeiraLinha;
        r.ZeraTotais();
    };
    // The next W characters of the observation, cut inside a word if need be.
    const auto peca = [&] {
        const std::string texto = rtl::Copy(observacao, 1, g.largura);
        rtl::Delete(observacao, 1, g.largura);
        r.Imprime(r.linhaAtual, g.colunaObservacao, TrocaQuebraLinhaPorEspaco(form, rtl::Trim(texto)), k17cpi);
    };

    while (!q.Eof()) {
        ++itens;
        if (r.linhaAtual >= fimDaArea)
            fecha(Momento::Itens);
        r.ImprimeLinha(item);
        r.SomaItem();
        q.Next();
        ++r.linhaAtual;
        VerificaDiversos(form);
        // The first page's observation lines, once its items reach them.
        if (!observacao.empty() && itens == g.linhasPorPagina - k) {
            for (int i = 0; i < k; ++i, ++r.linhaAtual)
                if (!observacao.empty())
                    peca();
            observacao.clear();
        }
    }

    // The last page: filler lines, then the observation again at the foot
    // of its item area. Where its items reach into the observation lines,
    // what does not fit goes to the observation lines of one more page (so
    // also a text longer than eight pieces prints whole here).
    if (itens != g.linhasPorPagina - k)
        observacao = rtl::Trim(TextoMemo(*form.Memo1));
    while (!observacao.empty() || r.linhaAtual < fimDaArea) {
        if (r.linhaAtual >= fimDaArea)
            fecha(Momento::Observacao);
        if (r.linhaAtual <= ultimaLinhaRiscada)
            r.Imprime(r.linhaAtual, g.colunaObservacao, ReplicaCaractere(U'x', g.largura), k17cpi);
        else if (!observacao.empty())
            peca();
        ++r.linhaAtual;
    }

    r.momento = Momento::Final;
    r.ImprimeBloco(rodape);
}

namespace multiplas {

rtl::Variant Serie(const C& r, bool serieTres)
{
    const std::string serie = Texto(*r.form.edSerie);
    return serieTres && serie == "1" ? std::string("3") : serie;
}

bool ComGraus(const C& r)
{
    return Texto(*r.form.edGrau1) != "0";
}

rtl::Variant Sif(const C& r)
{
    const std::string digitado = Texto(*r.form.EdtSif);
    return "SIF - " + (rtl::Trim(digitado).empty() ? CampoTexto(r.form, "SIF") : digitado);
}

rtl::Variant Transporte(const C& r)
{
    const std::string meio = Texto(*r.form.edMeioTransporte);
    return meio.empty() ? "ROD: " + Texto(*r.form.edPlaca) : meio;
}

} // namespace multiplas

printgrid::Block<C> BlocoRodapeMultiplo(std::string nome, const RodapeMultiplo& p, const TextosMultiplos& t)
{
    using namespace completo;
    printgrid::Block<C> b{std::move(nome), {}};
    const auto poe = [&b](const PosicaoMultipla& pos, printgrid::Content<C> conteudo,
                          const printgrid::Formats& formato = {}, printgrid::Condition<C> condicao = {}) {
        printgrid::Placement<C> placement{pos.linha, pos.coluna, std::move(conteudo)};
        placement.format = formato;
        placement.style = k17cpi;
        placement.condition = std::move(condicao);
        b.placements.push_back(std::move(placement));
    };
    const bool serieTres = t.serieTres;
    poe(p.notas, CampoC("NOTAS"));
    poe(p.serie, [serieTres](const C& r) { return multiplas::Serie(r, serieTres); });
    poe(p.peso, PesoPagina, kPeso);
    poe(p.quantidade, QuantidadePagina, kQuantidade);
    poe(p.graus, GrausC, {}, multiplas::ComGraus);
    poe(p.pontoEmbarque, CampoC("PONTO_EMBARQUE"));
    poe(p.remetente, CampoC("REMETENTE"));
    poe(p.firma, std::string(t.firma));
    poe(p.consignatario, PrimeiroConsignatarioC);
    poe(p.sif, multiplas::Sif);
    poe(p.embarcador, PrimeiroEmbarcadorC);
    poe(p.transporte, multiplas::Transporte);
    poe(p.destino, CampoC("DESTINO"));
    poe(p.horaLacre, HoraLacreC, {}, LacreC);
    if (t.lacreX)
        poe(p.horaLacre, "XXXXXX", {}, [](const C& r) { return !LacreC(r); });
    poe(p.numeroLacre, EditC(&Form::edNumeroLacre));
    poe(p.vias, ViasC, kVias);
    poe(p.localEmissao, CampoC("PONTO_EMBARQUE"), {printgrid::PadLeft(30)});
    poe(p.dia, DiaC);
    poe(p.mes, MesC);
    poe(p.ano, t.anoDoisDigitos ? printgrid::Content<C>(Ano2C) : printgrid::Content<C>(Ano4C));
    // The year stands past the design grid of 142 columns on most of these
    // forms: it prints only where the host sets a wider grid.
    b.placements.back().mayOverrun = true;
    return b;
}

} // namespace certificados
