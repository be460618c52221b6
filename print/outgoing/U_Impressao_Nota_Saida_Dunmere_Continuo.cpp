/*
 * Prints invoices whose items may spill over several pages, then defines the Continuo layout that
 * uses this flow. ImprimeFormularioContinuo sets up the numbered run and builds a NotaContinua for
 * each invoice, which prints header, titles, items, observations and freight, and closes with the
 * boxes of the last page. Everything in the item area asks transporte_ for its next line, and
 * transporte_ holds the callbacks that void a page's boxes and print the header again. The form's
 * queries and its TextoExtenso are shared state, so a query has to be opened before the cells that
 * read it are printed.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Dunmere_Continuo.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/extenso/Extenso.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "print/EntryPoints.h"

namespace nota_saida {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;
using printgrid::PrintBlock;

namespace {

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";

// The freight's ICMS line of a company of state "MS".
const Block<Nota> kFreteMs{"frete com ICMS", {
    {.line = Base(), .column = 11, .content = "Base Cálculo FRETE:"},
    {.line = Base(), .column = 30, .content = Campo("FRETE"), .format = {Mask("#,###,##0.00"), PadLeft(9)}},
    {.line = Base(), .column = 42, .content = "Valor ICMS Frete:"},
    {.line = Base(), .column = 58, .content = [](const Nota& n) {
         // Freight times rate over 100: a freight of 500.00 at 12 percent gives 60.00. The rate
         // comes from Q_Frete, so AbreParametrosEFrete must have run before this block is printed.
         return rtl::Variant(Numero(n.cab, "FRETE") * Numero(n.form.Q_Frete, "ALIQUOTA_ICMS") / 100);
     }, .format = {Mask("##,##0.00"), PadLeft(9)}},
    {.line = Base(), .column = 67, .content = " Aliq:"},
    {.line = Base(), .column = 74, .content = [](const Nota& n) { return Valor(n.form.Q_Frete, "ALIQUOTA_ICMS"); },
     .format = {Mask("##0.00")}},
}};

// The amount in words, 80 characters a line from linha, out of TextoExtenso.
void ImprimeExtenso(TF_Nota_Faturada& Form, int linha)
{
    TExtenso extenso;
    extenso.SetValue(Numero(Form.Q_Imprime_Nota, "VALOR_TOTAL"));
    Form.TextoExtenso = rtl::AnsiUpperCase(extenso.Text());
    // Steps back one line because the loop advances before it prints: with linha 20 the counter
    // drops to 19 and the first piece lands on 20, the next on 21.
    --linha;
    // Trimming the remainder ends the loop when just blanks are left, so no blank line is printed
    // for them. An amount with no text prints nothing.
    while (!rtl::Trim(Form.TextoExtenso).empty()) {
        ++linha;
        // The cut falls at 80 characters even inside a word. From column 17 a full piece ends at
        // column 96.
        Form.PrintGrid.Imp(linha, 17, RemoveAcentos(rtl::Copy(Form.TextoExtenso, 1, 80)));
        // Keeps what follows the printed piece. The count is larger than what remains, and Copy
        // stops at the end of the text: 130 characters leave 50 after the first pass and none
        // after the second.
        Form.TextoExtenso = rtl::Copy(Form.TextoExtenso, 81, rtl::Length(Form.TextoExtenso));
    }
}

// One invoice on the open job, over as many pages as its lines take.
class NotaContinua {
public:
    // Keeps references to the form, the record and the state, so all three must outlive the
    // object. The two callbacks capture this, so a copied or moved object would still call back
    // into the first one.
    NotaContinua(TF_Nota_Faturada& Form, const FormularioContinuo& f, const std::string& uf)
        : Form_(Form), f_(f), uf_(uf), grid_(Form.PrintGrid), cab_(Form.Q_Imprime_Nota), nota_{Form, Form.Q_Imprime_Nota},
          transporte_(grid_, f.linhaItens, f.limite, [this] { PrintBlock(grid_, *f_.anulacao, nota_); },
                      [this] { PrintBlock(grid_, *f_.cabecalho, nota_); })
    {
    }

    void Imprime()
    {
        // The invoice's key, which selects its items, observations, freight and classifications in
        // the calls below.
        const double seq = Numero(cab_, "SEQUENCIAL_NOTA_SAIDA");
        const bool suframa = AplicaSuframa(cab_);
        transporte_.ReprintInvoiceHeader();
        // A linhaExtenso of 0 means that the form has no place for the amount in words.
        if (f_.linhaExtenso)
            ImprimeExtenso(Form_, f_.linhaExtenso);
        ImprimeTitulos(Form_, *f_.titulo, f_.vagas, 0);

        AbreItens(Form_, seq);
        // The item printer is given two callbacks: one to move to the next line, where a page
        // change can take place, and one to add an item's total to the sum carried between pages.
        // It can thus run without knowing the form's page limit.
        ImprimeLinhasItens(Form_, suframa, {f_.produto, f_.texto, f_.observacao, f_.colunaObservacao}, transporte_.Linha,
                           [this] { transporte_.Avanca(); }, [this](double total) { transporte_.Soma(total); });

        AbreObservacoes(Form_, seq);
        db::TQuery& obs = Form_.Q_Observacao;
        for (obs.First(); !obs.Eof(); obs.Next()) {
            // The stored lines are joined into one text first, so the pieces below follow the
            // width of the form and not the line breaks of the record.
            std::string resto = JuntaLinhas(Texto(obs, "OBSERVACAO"));
            while (!resto.empty()) {
                // Advances inside the loop, so an empty observation uses up no line, and a long
                // one can go on to a new page between two pieces.
                transporte_.Avanca();
                grid_.Imp(transporte_.Linha, f_.colunaLinhasObservacao, rtl::Copy(resto, 1, 143));
                // Continues from character 144, right after the 143 printed. A text of 300
                // characters takes three lines, of 143, 143 and 14.
                resto = rtl::Copy(resto, 144, rtl::Length(resto));
            }
        }

        // The line appears if the form asks for one and the freight is above zero; otherwise it
        // takes no room in the item area.
        if (f_.frete != LinhaFrete::Nenhuma && Numero(cab_, "FRETE") > 0) {
            transporte_.Avanca();
            const bool icms = f_.frete == LinhaFrete::CifOuIcmsMs;
            // Opened ahead of the last page because the "MS" line reads the freight's ICMS rate.
            // The plain CIF text is built from the header query and does not wait for it.
            if (icms)
                AbreParametrosEFrete(Form_, seq);
            if (icms && uf_ == "MS")
                PrintBlock(grid_, kFreteMs, nota_, transporte_.Linha);
            else
                grid_.Imp(transporte_.Linha, 11, TextoFreteCif(cab_));
        }

        // The last page.
        AbreParametrosEFrete(Form_, seq);
        // From here on the positions are fixed and no longer follow transporte_.Linha. These
        // values go into the boxes that a continued page fills with asterisks.
        PrintBlock(grid_, *f_.totais, nota_);
        ImprimeProdutor(Form_, f_.conheceOmberly, f_.produtor, false);
        // The price-list block is optional, so a null pointer stands for a form without one.
        // Otherwise the pointer leads into the form record, which outlives this call.
        ImprimeQuadroFiscal(Form_, f_.tag, suframa, {f_.suframa, f_.resumo, f_.linhaResumo, f_.pauta ? &*f_.pauta : nullptr});
        const Ncm ncm = LeNcm(seq, f_.tag);
        // The number of columns divides the index below, so a form that prints classifications
        // must list at least one column.
        const std::size_t porLinha = f_.colunasClassificacao.size();
        for (std::size_t i = 0; i < ncm.pares.size(); ++i)
            grid_.Imp(f_.linhaClassificacao + int(i / porLinha), f_.colunasClassificacao[i % porLinha], ncm.pares[i]);
        ImprimeMotorista(Form_, f_.tag, f_.motorista, 80);
        PrintBlock(grid_, *f_.rodape, nota_);
    }

private:
    TF_Nota_Faturada& Form_;
    const FormularioContinuo& f_;
    // A reference and not a copy: the string belongs to the caller of ImprimeFormularioContinuo
    // and lives until the run ends.
    const std::string& uf_;
    TPrintGrid& grid_;
    db::TQuery& cab_;
    const Nota nota_;
    // Declared last because members are built in this order: its initialiser uses grid_ and f_,
    // and its callbacks print from nota_.
    TransporteContinuo transporte_;
};

} // namespace

void ImprimeFormularioContinuo(TF_Nota_Faturada& Form, const FormularioContinuo& formulario,
                               const std::string& ufEmpresa)
{
    RoteiroNumerado roteiro;
    roteiro.tag = formulario.tag;
    roteiro.geometria = formulario.geometria;
    // A new NotaContinua for each invoice starts the line count and carried total afresh. The
    // lambda captures by reference, which holds because formulario and ufEmpresa outlive the call
    // to ImprimeNotasNumeradas below.
    roteiro.imprimeNota = [&](TF_Nota_Faturada& F) { NotaContinua(F, formulario, ufEmpresa).Imprime(); };
    ImprimeNotasNumeradas(Form, roteiro);
}

std::vector<printgrid::Overrun> Excessos(const FormularioContinuo& f)
{
    const int colunas = f.geometria.colunas;
    // Dereferences the record's tables without a test, so a form must set all eight named here
    // before it is checked. kFreteMs is listed by hand because it belongs to the shared flow and
    // not to the record.
    std::vector<printgrid::Overrun> todos = Excessos(colunas, *f.cabecalho, *f.produto, *f.texto, *f.observacao,
                                                     *f.anulacao, *f.totais, *f.resumo, *f.rodape, kFreteMs);
    // Titles are checked apart, since their columns come from the slots in vagas and not from the
    // table. The findings are added to the same list.
    ExcessosTitulos(f.nome, f.vagas, colunas, todos);
    return todos;
}

// Line and columns are read from the slot of the title being printed, so one table serves forms
// with different slots. The value is padded to ten, which from column 149 reaches 158.
const Block<TituloNota> kTituloContinuo{"títulos", {
    {.line = [](const TituloNota& t) { return t.vaga.linha; }, .column = [](const TituloNota& t) { return t.vaga.numero; },
     .content = CampoTitulo("numero_titulo")},
    {.line = [](const TituloNota& t) { return t.vaga.linha; },
     .column = [](const TituloNota& t) { return t.vaga.vencimento; },
     .content = [](const TituloNota& t) { return rtl::Variant(Data(t.q, "data_vencimento")); }},
    {.line = [](const TituloNota& t) { return t.vaga.linha; }, .column = [](const TituloNota& t) { return t.vaga.valor; },
     .content = CampoTitulo("valor"), .format = {Mask(kValor), PadLeft(10)}},
}};

// --- The Continuo layout ------------------------------------------------------

const Block<ItemNota> kProdutoContinuo{"linha de produto", {
    {.line = Base(), .column = 2, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
    {.line = Base(), .column = 14, .content = CampoItem("DESCRICAO"), .format = {First(40)}},
    {.line = Base(), .column = 61, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)},
     .condition = QuantidadeInformada},
    {.line = Base(), .column = 71, .content = CampoItem("CODIGO_CLASSIFICACAO"), .format = {First(5)}},
    {.line = Base(), .column = 79, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
    {.line = Base(), .column = 89, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
    {.line = Base(), .column = 100, .content = CampoItem("PESO_LIQUIDO"), .format = {Mask("#####.00"), PadLeft(10)},
     .condition = PorPeso},
    {.line = Base(), .column = 100, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), PadLeft(8)},
     .condition = PorUnidadePropria},
    {.line = Base(), .column = 120, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 140, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), PadLeft(10)}},
    {.line = Base(), .column = 153, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
     .condition = SemSuframa},
}};

// The 50 characters run from column 14 to 63, past the start of the quantity at 61, which is
// possible because this row prints no quantity.
const Block<ItemNota> kTextoContinuo{"linha de desconto ou lacre", {
    {.line = Base(), .column = 14, .content = CampoItem("DESCRICAO"), .format = {First(50)}},
    {.line = Base(), .column = 140, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), PadLeft(10)},
     .condition = TotalPositivo},
}};

// Prints the discount alone, in the item total column; the words go out separately at the form's
// colunaObservacao.
const Block<ItemNota> kObservacaoContinuo{"linha de observação", {
    {.line = Base(), .column = 140, .content = CampoItem("DESCONTO_SUFRAMA"), .format = {Mask(kValor), PadLeft(10)},
     .condition = DescontoSuframa},
}};


namespace {

const Block<Nota> kCabecalho{"cabeçalho", {
    {.line = 3, .column = 102, .content = "XX"},
    {.line = 4, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 85, .column = 147, .content = NumeroImpresso, .format = {Mask("000000")}, .style = printgrid::Expandido},
    {.line = 10, .column = 3, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}, .style = printgrid::Cpi17},
    {.line = 10, .column = 55, .content = NaturezaOperacao},
    {.line = 13, .column = 3, .content = Campo("NOME_CLIENTE")},
    {.line = 13, .column = 104, .content = DocumentoDaNota},
    {.line = 13, .column = 150, .content = DataCampo("DATA_EMISSAO")},
    {.line = 15, .column = 3, .content = Campo("ENDERECO_CLIENTE")},
    {.line = 15, .column = 90, .content = Campo("BAIRRO_CLIENTE")},
    {.line = 15, .column = 119, .content = Campo("CEP_CLIENTE")},
    {.line = 15, .column = 150, .content = DataCampo("DATA_SAIDA")},
    {.line = 17, .column = 3, .content = Campo("CIDADE_CLIENTE")},
    {.line = 17, .column = 64, .content = Campo("FONE_CLIENTE")},
    {.line = 17, .column = 93, .content = Campo("UF_CLIENTE")},
    {.line = 17, .column = 103, .content = InscricaoDaNota},
    {.line = 17, .column = 150, .content = Campo("HORA_SAIDA")},
}};

const Block<Nota> kAnulacao{"caixas anuladas", {
    {.line = 57, .column = 19, .content = "********"},
    {.line = 57, .column = 50, .content = "********"},
    {.line = 57, .column = 85, .content = "********"},
    {.line = 57, .column = 115, .content = "********"},
    {.line = 57, .column = 145, .content = "********"},
    {.line = 59, .column = 19, .content = "********"},
    {.line = 59, .column = 50, .content = "********"},
    {.line = 59, .column = 85, .content = "********"},
    {.line = 59, .column = 115, .content = "********"},
    {.line = 59, .column = 145, .content = "********"},
    {.line = 63, .column = 2, .content = "********"},
    {.line = 63, .column = 99, .content = "*"},
    {.line = 63, .column = 107, .content = "********"},
    {.line = 63, .column = 133, .content = "********"},
    {.line = 65, .column = 2, .content = "********"},
    {.line = 65, .column = 96, .content = "********"},
    {.line = 65, .column = 126, .content = "**"},
    {.line = 65, .column = 133, .content = "********"},
    {.line = 67, .column = 5, .content = "********"},
    {.line = 67, .column = 23, .content = "********"},
    {.line = 67, .column = 128, .content = "********"},
    {.line = 67, .column = 151, .content = "********"},
}};

const Block<Nota> kTotais{"totais e transportador", {
    {.line = 57, .column = 19, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
    {.line = 57, .column = 50, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
    {.line = 57, .column = 85, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 57, .column = 115, .content = Campo("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}},
    {.line = 57, .column = 145, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 19, .content = Frete},
    {.line = 59, .column = 50, .content = "0,00"},
    {.line = 59, .column = 85, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
    {.line = 59, .column = 115, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
    {.line = 59, .column = 145, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    {.line = 63, .column = 3, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")},
    {.line = 63, .column = 99, .content = Campo("TIPO_FRETE")},
    {.line = 63, .column = 107, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12},
    {.line = 63, .column = 133, .content = Campo("CGC_TRANSPORTADORA")},
    {.line = 65, .column = 3, .content = Campo("ENDERECO_TRANSPORTADORA")},
    {.line = 65, .column = 96, .content = Campo("CIDADE_TRANSPORTADORA")},
    {.line = 65, .column = 126, .content = Campo("UF_TRANSPORTADORA")},
    {.line = 65, .column = 133, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")},
    {.line = 67, .column = 11, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados},
    {.line = 67, .column = 23, .content = Campo("ESPECIE_VOLUMES")},
    {.line = 67, .column = 55, .content = Campo("MARCA")},
    {.line = 67, .column = 125, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 67, .column = 149, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00"), PadLeft(10)}},
    {.line = 70, .column = 23, .content = PedidoDaNota},
}};

// Rows are placed relative to the line given at print time, starting from the form's linhaResumo,
// so the table holds no fixed line.
const Block<Linha> kResumo{"resumo do ICMS", {
    {.line = Base(), .column = 87, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
    {.line = Base(), .column = 93, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 110, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
    {.line = Base(), .column = 125, .content = CampoLinha("IMPOSTO_DEBITADO"),
     .format = {Mask("#,###,##0.00"), PadLeft(12)}},
    {.line = Base(), .column = 143, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
}};

const Block<Nota> kRodape{"rodapé", {
    {.line = 85, .column = 40, .content = [](const Nota& n) { return rtl::Variant("Cliente: " + Texto(n.cab, "NOME_CLIENTE")); },
     .format = {First(60)}},
    {.line = 85, .column = 108, .content = [](const Nota& n) {
         return rtl::Variant("Valor Total: " + rtl::FormatFloat(kValor, Numero(n.cab, "VALOR_TOTAL")));
     }},
}};

// The default values also serve as the answer when no row is found: code 0 is neither 4 nor 5, and
// the blank state is not "MS", so printing goes on with this form and the CIF text.
struct EmpresaApontada {
    double codigo = 0;
    std::string uf;
};

// The company of the invoice the host's list stands on, and its state.
EmpresaApontada LeEmpresaApontada(TF_Nota_Faturada& Form)
{
    // A local query leaves the form's own queries where they stand. It reads code and state
    // together, since the first picks the layout and the second the freight line.
    db::TQuery q(kBanco);
    q.SQL.Add(" SELECT /*PRG#6197*/ ns.codigo_empresa, e.uf");
    q.SQL.Add("   FROM zepra_mat.nota_saida ns,");
    q.SQL.Add("        zepra_fis.empresa e");
    q.SQL.Add("  WHERE ns.sequencial_nota_saida = :nota_saida");
    q.SQL.Add("   and  e.codigo_empresa = ns.codigo_empresa");
    // The key comes from Q_Nota_Fiscal, the host's list, and not from Q_Imprime_Nota, which holds
    // the invoice being printed.
    q.ParamByName("nota_saida").AsFloat(Numero(Form.Q_Nota_Fiscal, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    if (q.IsEmpty())
        return {};
    return {Numero(q, "codigo_empresa"), Texto(q, "uf")};
}

} // namespace

const FormularioContinuo& FormularioContinuoDunmere()
{
    static const FormularioContinuo f{
        .nome = "continuo",
        .tag = "/*PRG#6197*/",
        .geometria = {88, 165, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &kCabecalho,
        .linhaItens = 27,
        .limite = 25,
        .linhaExtenso = 20,
        .titulo = &kTituloContinuo,
        .vagas = {{21, 107, 130, 149}, {22, 107, 130, 149}, {23, 107, 130, 149}, {24, 107, 130, 149}},
        .produto = &kProdutoContinuo,
        .texto = &kTextoContinuo,
        .observacao = &kObservacaoContinuo,
        .colunaObservacao = 11,
        .colunaLinhasObservacao = 14,
        .frete = LinhaFrete::CifOuIcmsMs,
        .anulacao = &kAnulacao,
        .totais = &kTotais,
        .produtor = {71, 3},
        .conheceOmberly = false,
        .suframa = {73, 3},
        .resumo = &kResumo,
        .linhaResumo = 72,
        .pauta = BlocoPauta{73, 77, 73, 3, 11, 24},
        .linhaClassificacao = 76,
        .colunasClassificacao = {88, 104, 120, 136},
        .motorista = {78, 2},
        .rodape = &kRodape,
    };
    return f;
}

void impressao_nota_saida_dunmere_continuo(TF_Nota_Faturada*& Form)
{
    // Read once before printing, so the state of this one company decides the freight line for the
    // whole selection.
    const EmpresaApontada empresa = LeEmpresaApontada(*Form);
    // Does not return for companies 4 and 5, so the continuous form below is printed for the
    // others.
    EntregaPorEmpresa(Form, empresa.codigo);
    ImprimeFormularioContinuo(*Form, FormularioContinuoDunmere(), empresa.uf);
}

QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_dunmere_continuo);

} // namespace nota_saida
