#include "print/outgoing/NotaSaidaViranda.h"

#include "frame/Rotinas.h"
#include "platform/rtl/Format.h"

namespace nota_saida {

using printgrid::Block;
using printgrid::PrintBlock;

namespace {
constexpr const char* kValor = "###,###,##0.00";
} // namespace

bool viranda::SemIsencao(const Linha& l)
{
    return !AplicaSuframa(*l.cab);
}

bool viranda::LinhaVisivel(const Linha& l)
{
    return Numero(l.q, "TIPO") != 3
           || Numero(*l.cab, "ORDEM_CARREGAMENTO") == Numero(*l.cab, "MENOR_ORDEM_CARREGAMENTO");
}

void viranda::DeTransporte(TPrintGrid& grid, int linha, double total)
{
    grid.ImpF(linha, 8, "DE TRANSPORTE" + std::string(43, '.'), printgrid::Cpi12);
    grid.ImpF(linha, 65, CompletaEsquerda(rtl::FormatFloat("###,###,##0.00", total), 10), printgrid::Cpi12);
}

void viranda::ATransportar(TPrintGrid& grid, int linha, double total)
{
    grid.ImpF(linha, 8, "A TRANSPORTAR" + std::string(43, '.'), printgrid::Cpi12);
    grid.ImpF(linha, 66, CompletaEsquerda(rtl::FormatFloat("##,###,##0.00", total), 9), printgrid::Cpi12);
}

printgrid::Placement<Nota> viranda::Asteriscos(int linha, int coluna, int n)
{
    return {.line = linha, .column = coluna, .content = std::string(std::size_t(n), '*')};
}

std::function<rtl::Variant(const Nota&)> viranda::Valor10(const char* campo)
{
    return [campo](const Nota& n) {
        return rtl::Variant(CompletaEsquerda(rtl::FormatFloat(kValor, Numero(n.cab, campo)), 10));
    };
}

rtl::Variant viranda::Frete10(const Nota& n)
{
    return rtl::Variant(CompletaEsquerda(Frete(n).AsString(), 10));
}

rtl::Variant viranda::DocumentoTransportadoraDaNota(const Nota& n)
{
    return rtl::Variant(DocumentoTransportadora(Texto(n.cab, "TIPO_PESSOA_TRANSP"), Texto(n.cab, "CGC_TRANSPORTADORA")));
}

bool viranda::InscricaoTransportadora(const Nota& n)
{
    return !Nulo(n.cab, "INSCRICAO_ESTADUAL_TRANSP") && Texto(n.cab, "INSCRICAO_ESTADUAL_TRANSP") != "0";
}

bool viranda::Estrangeiro(const Nota& n)
{
    return Texto(n.cab, "TIPO_PESSOA") == "E";
}

void viranda::ImprimeParcelas(TF_Nota_Faturada& Form, double seq, int linha, int porLinha,
                              const Block<Parcela>& bloco)
{
    db::TQuery& q = Form.Q_Fatura;
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(seq);
    q.Open();
    q.First();
    int posicao = 0;
    for (; !q.Eof(); q.Next()) {
        if (++posicao == porLinha + 1) {
            posicao = 1;
            ++linha;
        }
        PrintBlock(Form.PrintGrid, bloco, Parcela{q, posicao}, linha);
    }
    q.Close();
}

} // namespace nota_saida
