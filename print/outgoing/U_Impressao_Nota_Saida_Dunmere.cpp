#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Fardel.h"
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Kelbrin.h"

namespace nota_saida {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PrintBlock;

namespace {

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";

} // namespace

// --- Pieces both Dunmere forms print alike ------------------------------------

rtl::Variant PesoOuQuantidade(const ItemNota& item)
{
    if (PorPeso(item))
        return rtl::Variant(rtl::FormatFloat("#####.00", Numero(item.q, "PESO_LIQUIDO")));
    return rtl::Variant(rtl::FormatFloat("00#.###", Numero(item.q, "QUANTIDADE")));
}

bool PorPeso(const ItemNota& item)
{
    return Nulo(item.q, "CODIGO_UNIDADE_MEDIDA_FATURAM");
}

bool PorUnidadePropria(const ItemNota& item)
{
    return !PorPeso(item);
}

bool QuantidadeInformada(const ItemNota& item)
{
    return Numero(item.q, "QUANTIDADE") != 0;
}

std::function<rtl::Variant(const TituloNota&)> CampoTitulo(const char* campo)
{
    return [campo](const TituloNota& t) { return Valor(t.q, campo); };
}

void ImprimeTitulos(TF_Nota_Faturada& Form, const Block<TituloNota>& bloco, const std::vector<Vaga>& vagas,
                    int linhaBase)
{
    db::TQuery& q = Form.Q_Fatura;
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    std::size_t i = 0;
    for (q.First(); !q.Eof() && i < vagas.size(); q.Next(), ++i) {
        Vaga vaga = vagas[i];
        vaga.linha += linhaBase;
        PrintBlock(Form.PrintGrid, bloco, TituloNota{q, vaga});
    }
}

std::string NomeProdutor(db::TQuery& notaFiscal, bool conheceOmberly)
{
    const double empresa = Numero(notaFiscal, "CODIGO_EMPRESA");
    if (empresa == 2)
        return "FRIGORIFICO KRASTEL S/A";
    if (empresa == 6)
        return "IND. COM. ALIM. VELMORA LTDA";
    if (empresa == 9 && conheceOmberly)
        return "OMBERLY IND. COM. ALIM. LTDA.";
    return Texto(notaFiscal, "RAZAO_SOCIAL_EMPRESA");
}

std::string LinhaProdutor(TF_Nota_Faturada& Form, bool conheceOmberly)
{
    db::TQuery& lista = Form.Q_Nota_Fiscal;
    if (Nulo(lista, "SIF"))
        return {};
    return "MERCADORIA PRODUZIDA POR " + NomeProdutor(lista, conheceOmberly) + " SIF " + Texto(lista, "SIF");
}

std::vector<std::string> SegmentosObservacao(const std::string& texto)
{
    const std::string dobrado = RemoveAcentos(texto);
    if (dobrado.find('\r') == std::string::npos)
        return {dobrado};
    std::vector<std::string> segmentos(1);
    for (char c : dobrado) {
        if (c == '\n')
            continue;
        if (c == '\r')
            segmentos.emplace_back();
        else
            segmentos.back() += c;
    }
    return segmentos;
}

std::string NomeMotorista(double sequencialRomaneio, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " F.NOME NOME_MOTORISTA");
    q.SQL.Add("   FROM ZEPRA_VEN.ROMANEIO R");
    q.SQL.Add("   JOIN ZEPRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA");
    q.SQL.Add("  WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    q.ParamByName("SEQUENCIAL_ROMANEIO").AsFloat(sequencialRomaneio);
    q.Open();
    return q.IsEmpty() ? std::string() : Texto(q, "NOME_MOTORISTA");
}

namespace {

struct PautaLinha {
    int linha = 0;
    int colunaCodigo = 0;
    int colunaPreco = 0;
    std::string codigo;
    double preco = 0;
};

const Block<PautaLinha> kPautaLinha{"pauta fiscal", {
    {.line = [](const PautaLinha& p) { return p.linha; }, .column = [](const PautaLinha& p) { return p.colunaCodigo; },
     .content = [](const PautaLinha& p) { return rtl::Variant(p.codigo); }, .format = {PadLeft(7)}},
    {.line = [](const PautaLinha& p) { return p.linha; }, .column = [](const PautaLinha& p) { return p.colunaPreco; },
     .content = [](const PautaLinha& p) { return rtl::Variant(p.preco); }, .format = {Mask("#,###,##0.00"), PadLeft(12)}},
}};

} // namespace

void ImprimePautaFiscal(TF_Nota_Faturada& Form, const std::string& tag, const BlocoPauta& bloco)
{
    double tabela = 0;
    {
        db::TQuery q(kBanco);
        q.SQL.Add("SELECT " + tag + " C.tabela_pauta  ");
        q.SQL.Add("  FROM zepra.config_zepra C");
        q.Open();
        if (!q.IsEmpty())
            tabela = Numero(q, "tabela_pauta");
    }
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& itens = Form.Q_Item_Nota;
    db::TQuery& pauta = Form.Q_VerificaPauta;
    PautaLinha p{bloco.cabecalho, bloco.colunaCodigo, bloco.colunaPreco, {}, 0};
    int contados = 0;
    bool titulo = false;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        pauta.Close();
        pauta.ParamByName("Sequencial_Produto").Value(Valor(itens, "Sequencial_Produto"));
        pauta.ParamByName("Sequencial_Tabela_Preco").AsFloat(tabela);
        pauta.Open();
        if (pauta.IsEmpty() || Numero(pauta, "PRECO") <= Numero(itens, "VALOR_UNITARIO"))
            continue;
        ++contados;
        if (p.linha >= bloco.fundo || contados > 12)
            continue;
        if (p.linha++ == bloco.cabecalho) {
            if (!titulo)
                grid.Imp(bloco.cabecalho - 1, bloco.colunaCodigo, "Pauta Fiscal:");
            titulo = true;
            grid.Imp(bloco.cabecalho, p.colunaCodigo, "Produto   Valor Pauta");
        }
        p.codigo = Texto(itens, "CODIGO_PRODUTO");
        p.preco = Numero(pauta, "PRECO");
        PrintBlock(grid, kPautaLinha, p);
        if (p.linha + 1 > bloco.fundo) {
            p.linha = bloco.reinicio;
            p.colunaCodigo += bloco.passo;
            p.colunaPreco += bloco.passo;
        }
    }
}

void ImprimeResumoIcms(TF_Nota_Faturada& Form, const Block<Linha>& bloco, int linha)
{
    db::TQuery& q = Form.Q_Resumo;
    q.Close();
    q.ParamByName("Sequencial_nota_saida").AsFloat(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        PrintBlock(Form.PrintGrid, bloco, Linha{q}, linha++);
}

void ImprimeLinhasItens(TF_Nota_Faturada& Form, bool suframa, const BlocosItem& blocos, int& linha,
                        const std::function<void()>& avanca, const std::function<void(double)>& soma)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& itens = Form.Q_Item_Nota;
    for (; !itens.Eof(); itens.Next()) {
        avanca();
        const ItemNota item{itens, suframa};
        switch (TipoDaLinha(itens)) {
        case TipoLinha::Produto:
            PrintBlock(grid, *blocos.produto, item, linha);
            if (soma)
                soma(Numero(itens, "TOTAL_ITEM"));
            break;
        case TipoLinha::Observacao: {
            const std::vector<std::string> segmentos = SegmentosObservacao(Texto(itens, "OBSERVACAO_CORPO"));
            for (std::size_t i = 0; i < segmentos.size(); ++i) {
                if (i > 0)
                    avanca();
                grid.Imp(linha, blocos.colunaObservacao, segmentos[i]);
            }
            PrintBlock(grid, *blocos.observacao, item, linha);
            break;
        }
        case TipoLinha::Texto:
            PrintBlock(grid, *blocos.texto, item, linha);
            if (soma)
                soma(Numero(itens, "TOTAL_ITEM"));
            break;
        }
    }
}

void ImprimeProdutor(TF_Nota_Faturada& Form, bool conheceOmberly, Posicao posicao, bool fatiado)
{
    const std::string produtor = LinhaProdutor(Form, conheceOmberly);
    if (produtor.empty())
        return;
    if (fatiado) {
        int l = posicao.linha;
        ImprimeTextoFatiado(Form.PrintGrid, produtor, l,
                            {{1, 48, posicao.coluna}, {49, 96, posicao.coluna}, {97, 144, posicao.coluna}});
    } else {
        Form.PrintGrid.Imp(posicao.linha, posicao.coluna, produtor);
    }
}

void ImprimeQuadroFiscal(TF_Nota_Faturada& Form, const std::string& tag, bool suframa, const QuadroFiscal& quadro)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    if (suframa) {
        Form.PrintGrid.Imp(quadro.suframa.linha, quadro.suframa.coluna, "CADASTRO SUFRAMA Nº " + Texto(cab, "SUFRAMA"));
    } else if (!Texto(cab, "UF_CLIENTE").empty()) {
        if (quadro.resumo && Numero(Form.Q_Parametros, "PERCENTUAL_BASE") == 0)
            ImprimeResumoIcms(Form, *quadro.resumo, quadro.linhaResumo);
        if (quadro.pauta)
            ImprimePautaFiscal(Form, tag, *quadro.pauta);
    }
}

void ImprimeMotorista(TF_Nota_Faturada& Form, const std::string& tag, Posicao posicao, int corte)
{
    const std::string motorista = NomeMotorista(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_ROMANEIO"), tag);
    if (!motorista.empty())
        Form.PrintGrid.Imp(posicao.linha, posicao.coluna, rtl::Copy("Motorista: " + motorista, 1, corte));
}

void ExcessosTitulos(const std::string& nome, const std::vector<Vaga>& vagas, int colunas,
                     std::vector<printgrid::Overrun>& todos)
{
    for (std::size_t i = 0; i < vagas.size(); ++i)
        if (vagas[i].valor + 9 > colunas)
            todos.push_back({nome + " títulos", int(i), vagas[i].valor, vagas[i].valor + 9});
}

// --- The single-page form ---------------------------------------------------

namespace {

// The amount in words from line 25, in three pieces of 80; the last line it took.
int ImprimeExtenso(TF_Nota_Faturada& Form)
{
    Form.Extenso1.SetValue(Numero(Form.Q_Imprime_Nota, "VALOR_TOTAL"));
    Form.TextoExtenso = rtl::AnsiUpperCase(Form.Extenso1.Text());
    int linha = 25;
    bool primeira = true;
    for (int de : {1, 81, 161}) {
        const std::string pedaco = rtl::Copy(Form.TextoExtenso, de, 80);
        if (pedaco.empty())
            continue;
        if (!primeira)
            ++linha;
        primeira = false;
        Form.PrintGrid.Imp(linha, 14, RemoveAcentos(pedaco));
    }
    return linha;
}

void ImprimeClassificacoes(TPrintGrid& grid, const Ncm& ncm, int linha, const std::vector<int>& colunas)
{
    PrintBlock(grid, RodapeNcm(colunas.at(0), colunas.at(1), colunas.at(2), colunas.at(3)), ncm, linha);
}

} // namespace

void ImprimeFormularioPagina(TF_Nota_Faturada& Form, const FormularioPagina& formulario)
{
    RoteiroNumerado roteiro;
    roteiro.tag = formulario.tag;
    roteiro.marcaNumeracao = formulario.marcaNumeracao;
    roteiro.geometria = formulario.geometria;
    roteiro.imprimeNota = [&formulario](TF_Nota_Faturada& F) { ImprimeNotaPagina(F, formulario); };
    ImprimeNotasNumeradas(Form, roteiro);
}

void ImprimeNotaPagina(TF_Nota_Faturada& Form, const FormularioPagina& f)
{
    TPrintGrid& grid = Form.PrintGrid;
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double seq = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    const Nota nota{Form, cab};
    const bool suframa = AplicaSuframa(cab);

    PrintBlock(grid, *f.cabecalho, nota);
    const int linhaExtenso = f.extenso ? ImprimeExtenso(Form) : 0;
    ImprimeTitulos(Form, *f.titulo, f.vagas, linhaExtenso);

    // Items: every row counts, and every further segment of an observation row.
    AbreItens(Form, seq);
    db::TQuery& itens = Form.Q_Item_Nota;
    int linha = f.linhaItens;
    int contadas = 0;
    ImprimeLinhasItens(Form, suframa, {f.produto, f.texto, f.observacao, f.colunaTexto}, linha,
                       [&] {
                           ++linha;
                           ++contadas;
                       },
                       {});

    // Observation lines: three pieces at most of each.
    AbreObservacoes(Form, seq);
    ++linha;
    const int n = f.pedacoObservacao;
    const Fatias fatias{{1, n, f.colunaTexto}, {n + 1, 2 * n, f.colunaTexto}, {2 * n + 1, 3 * n, f.colunaTexto}};
    db::TQuery& obs = Form.Q_Observacao;
    for (obs.First(); !obs.Eof(); obs.Next()) {
        const int antes = linha;
        ImprimeTextoFatiado(grid, Texto(obs, "OBSERVACAO"), linha, fatias);
        contadas += linha - antes;
    }

    if (f.freteCif) {
        if (contadas < 19)
            ++linha;
        if (Numero(cab, "FRETE") > 0) {
            ++contadas;
            grid.Imp(linha, f.colunaTexto, TextoFreteCif(cab));
        }
    }
    if (contadas > 20)
        throw ItensExcedidos{contadas, 20};

    AbreParametrosEFrete(Form, seq);
    PrintBlock(grid, *f.totais, nota);
    if (f.aposTotais)
        f.aposTotais(Form);

    if (f.produtor.linha)
        ImprimeProdutor(Form, false, f.produtor, f.produtorFatiado);
    ImprimeQuadroFiscal(Form, f.tag, suframa, {f.suframa, f.resumo, f.linhaResumo, &f.pauta});
    if (f.linhaClassificacao)
        ImprimeClassificacoes(grid, LeNcm(seq, f.tag), f.linhaClassificacao, f.colunasClassificacao);
    if (f.motorista.linha)
        ImprimeMotorista(Form, f.tag, f.motorista, f.corteMotorista);

    if (f.canhoto)
        PrintBlock(grid, *f.canhoto, nota);

    if (f.segundaVia) {
        PrintBlock(grid, *f.segundaVia, nota);
        int l = f.linhaSegundaVia;
        for (itens.First(); !itens.Eof(); itens.Next()) {
            ++l;
            if (TipoDaLinha(itens) == TipoLinha::Produto)
                PrintBlock(grid, *f.produtoSegundaVia, ItemNota{itens, suframa}, l);
        }
    }
}

std::vector<printgrid::Overrun> Excessos(const FormularioPagina& f)
{
    const int colunas = f.geometria.colunas;
    std::vector<printgrid::Overrun> todos =
        Excessos(colunas, *f.cabecalho, *f.titulo, *f.produto, *f.texto, *f.observacao, *f.totais);
    auto junta = [&](const std::vector<printgrid::Overrun>& mais) { todos.insert(todos.end(), mais.begin(), mais.end()); };
    if (f.resumo)
        junta(Excessos(colunas, *f.resumo));
    if (f.canhoto)
        junta(Excessos(colunas, *f.canhoto));
    if (f.segundaVia)
        junta(Excessos(colunas, *f.segundaVia, *f.produtoSegundaVia));
    ExcessosTitulos(f.nome, f.vagas, colunas, todos);
    return todos;
}

// --- The Dunmere layout -----------------------------------------------------

namespace {

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 6, .column = 98, .content = "XX"},
    {.line = 4, .column = 98, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 12, .column = 1, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 12, .column = 51, .content = NaturezaOperacao},
    {.line = 16, .column = 1, .content = Campo("NOME_CLIENTE")},
    {.line = 16, .column = 96, .content = DocumentoDaNota},
    {.line = 16, .column = 140, .content = DataCampo("DATA_EMISSAO")},
    {.line = 19, .column = 1, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 19, .column = 83, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 19, .column = 112, .content = Campo("CEP_CLIENTE")},
    {.line = 19, .column = 140, .content = DataCampo("DATA_SAIDA")},
    {.line = 21, .column = 1, .content = Campo("CIDADE_CLIENTE")},
    {.line = 21, .column = 61, .content = Campo("FONE_CLIENTE")},
    {.line = 21, .column = 89, .content = Campo("UF_CLIENTE")},
    {.line = 21, .column = 96, .content = InscricaoDaNota},
    {.line = 21, .column = 140, .content = Campo("HORA_SAIDA")},
}};

} // namespace

// The titles of the single-page forms, the value right-aligned in ten.
const Block<TituloNota> kTituloPagina{"títulos", {
    {.line = [](const TituloNota& t) { return t.vaga.linha; }, .column = [](const TituloNota& t) { return t.vaga.numero; },
     .content = CampoTitulo("numero_titulo")},
    {.line = [](const TituloNota& t) { return t.vaga.linha; },
     .column = [](const TituloNota& t) { return t.vaga.vencimento; },
     .content = [](const TituloNota& t) { return rtl::Variant(Data(t.q, "data_vencimento")); }},
    {.line = [](const TituloNota& t) { return t.vaga.linha; }, .column = [](const TituloNota& t) { return t.vaga.valor; },
     .content = CampoTitulo("valor"), .format = {Mask(kValor), Complete(10)}},
}};

namespace {

const Block<ItemNota> kProduto{"linha de produto", {
    {.line = Base(), .column = 1, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 11, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 60, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
     .condition = QuantidadeInformada},
    {.line = Base(), .column = 69, .content = CampoItem("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 76, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 84, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 97, .content = PesoOuQuantidade, .format = {Complete(7)}},
    {.line = Base(), .column = 113, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 135, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
    {.line = Base(), .column = 149, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

const Block<ItemNota> kTexto{"linha de desconto ou lacre", {
    {.line = Base(), .column = 11, .content = CampoItem("DESCRICAO"), .format = {First(50)}},
    {.line = Base(), .column = 135, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
     .condition = TotalPositivo},
}};

const Block<ItemNota> kObservacao{"linha de observação", {
    {.line = Base(), .column = 135, .content = CampoItem("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
     .condition = DescontoSuframa},
}};

const Block<Nota> kTotais{"totais e transportador", {
    {.line = 56, .column = 19, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 56, .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 56, .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 56, .column = 115, .content = Campo("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 56, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 19, .content = Frete},
    {.line = 59, .column = 50, .content = "0,00"},
    {.line = 59, .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 59, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 63, .column = 2, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 63, .column = 95, .content = Campo("TIPO_FRETE")},
    {.line = 63, .column = 100, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 63, .column = 126, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 65, .column = 2, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 65, .column = 90, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 65, .column = 120, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 65, .column = 126, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 68, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
    {.line = 68, .column = 20, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 68, .column = 51, .content = Campo("MARCA")},
    {.line = 68, .column = 120, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}},
    {.line = 68, .column = 146, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}},
    {.line = 70, .column = 23, .content = PedidoDaNota},
}};

const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 81, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 90, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 103, .content = CampoLinha("OBSERVACAO"), .format = {printgrid::PadRight(22)}},
    {.line = Base(), .column = 128, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 145, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

const Block<Nota> kCanhoto{"canhoto", {
    {.line = 86, .column = 36, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 86, .column = 104, .content = [](const Nota& n) {
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
}};

} // namespace

const FormularioPagina& FormularioDunmere()
{
    static const FormularioPagina f{
        .nome = "dunmere",
        .tag = "/*PRG#7780*/",
        .marcaNumeracao = false,
        .geometria = {86, 160, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .extenso = true,
        .titulo = &kTituloPagina,
        .vagas = {{0, 101, 123, 145}, {1, 101, 123, 145}, {2, 101, 123, 145}, {3, 101, 123, 145}, {4, 101, 123, 145}},
        .linhaItens = 32,
        .produto = &kProduto,
        .texto = &kTexto,
        .observacao = &kObservacao,
        .colunaTexto = 11,
        .pedacoObservacao = 143,
        .totais = &kTotais,
        .produtor = {71, 2},
        .produtorFatiado = false,
        .suframa = {73, 2},
        .resumo = &kResumo,
        .linhaResumo = 72,
        .pauta = {73, 77, 73, 2, 11, 24},
        .linhaClassificacao = 77,
        .colunasClassificacao = {84, 100, 116, 132},
        .motorista = {78, 2},
        .corteMotorista = 80,
        .canhoto = &kCanhoto,
    };
    return f;
}

void EntregaPorEmpresa(TF_Nota_Faturada*& Form, double empresa)
{
    if (empresa == 4) {
        impressao_nota_saida_dunmere_fardel(Form);
        rtl::Abort();
    }
    if (empresa == 5) {
        impressao_nota_saida_dunmere_kelbrin(Form);
        rtl::Abort();
    }
}

void impressao_nota_saida_dunmere(TF_Nota_Faturada*& Form)
{
    EntregaPorEmpresa(Form, EmpresaNotaApontada(*Form, "/*PRG#6197*/"));
    ImprimeFormularioPagina(*Form, FormularioDunmere());
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_dunmere);

} // namespace nota_saida
