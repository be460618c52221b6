/*
 * Prints outgoing invoices on a family of forms whose lines, columns and options come from a
 * FormularioSaidaAlvorin. ImprimeNotasAlvorin has Monta turn that description into three tables of
 * placements, once per run, and PercorreNumerando then walks the selected invoices, settles each
 * one's number and records it. For each invoice ImprimeNota opens the detail queries and prints
 * the tables. The placements hold functions that read the current database row at print time, so a
 * query has to be open and on the right row before its block is printed. The same tables serve the
 * width check at the end.
 */
#include "print/outgoing/NotaSaidaAlvorin.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Texto.h"

namespace nota_saida {
namespace {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;

constexpr const char* kValor = "###,###,##0.00";

// What the invoice-level placements read: the header row, the number it
// prints, the registration as the database formats it, the time of the
// header and the last item row's quantity.
struct Folha {
    // Folha only borrows the form and the header query, so it must not outlive the printing of one
    // invoice.
    TF_Nota_Faturada& form;
    db::TQuery& cab;
    double numero = 0;
    std::string inscricao;
    std::string hora;
    // Stays 0 until ImprimeNota has walked the items; the closing block reads it to choose the
    // kind of volumes.
    double ultimaQuantidade = 0;
};

// Holds the query and not a copy of the row, so the item block must be printed before the query
// moves on.
struct Item {
    db::TQuery& q;
};

// Makes a placement's content from a header field's name. The function keeps the pointer and reads
// the field only when printing, so the name must outlive the table, as a string literal does.
std::function<rtl::Variant(const Folha&)> C(const char* campo)
{
    return [campo](const Folha& f) { return Valor(f.cab, campo); };
}

// Like C, but passes the field through Data, so that it prints as date text.
std::function<rtl::Variant(const Folha&)> D(const char* campo)
{
    return [campo](const Folha& f) { return rtl::Variant(Data(f.cab, campo)); };
}

// Like C, for a field of the current item row.
std::function<rtl::Variant(const Item&)> I(const char* campo)
{
    return [campo](const Item& i) { return Valor(i.q, campo); };
}

// "000000", or past six digits the last six; all digits without the rule.
std::function<rtl::Variant(const Folha&)> NumeroImpresso(const FormularioSaidaAlvorin& f)
{
    // The flag is copied so that the returned function does not depend on f still existing.
    const bool seis = f.seisDigitos;
    return [seis](const Folha& x) {
        if (seis && rtl::Length(rtl::FloatToStr(x.numero)) > 6)
            return rtl::Variant(SeisDigitos(x.numero));
        // Pads a short number with zeros: 42 prints as 000042. Without the six-digit rule 1234567
        // comes here too and keeps its seven digits.
        return rtl::Variant(rtl::FormatFloat("000000", x.numero));
    };
}

// The carrier's number: fourteen characters with digits in the company mask, else as stored.
rtl::Variant DocumentoTransportador(const Folha& x)
{
    const std::string cgc = Texto(x.cab, "cgc_transportadora");
    // The length is taken of the stored text, so a number saved with its separators is longer than
    // fourteen and passes unchanged.
    return rtl::Variant(rtl::Length(cgc) == 14 ? DocumentoFatiado("J", cgc) : cgc);
}

// Tells whether the invoice belongs to the given producer company. Company 1 also needs a category
// below 210: category 209 matches and 210 does not, while company 2 matches with any category.
bool Produtor(db::TQuery& cab, int empresa)
{
    const double codigo = Numero(cab, "Codigo_Empresa");
    if (empresa == 1)
        return codigo == 1 && Numero(cab, "Categoria_pedido_nota") < 210;
    return codigo == empresa;
}

// True when either pair of producer lines has its condition met; ImprimeNota uses it to place the
// due dates.
bool ComProdutor(db::TQuery& cab)
{
    return Produtor(cab, 1) || Produtor(cab, 2);
}

// The item block has a type of its own because it is printed once per row at a line given by the
// caller, while the other two sit on fixed lines and read the whole invoice.
struct Blocos {
    Block<Folha> cabecalho{"cabeçalho", {}};
    Block<Item> item{"linha de item", {}};
    Block<Folha> fechamento{"totais, transportador e canhoto", {}};
};

// Builds the tables from the form's description alone, without touching the database. Functions
// inside them copy the options they need, so the result stays valid after f is gone, apart from
// field names, which are literals.
Blocos Monta(const FormularioSaidaAlvorin& f)
{
    Blocos b;
    // A form without passos gets 0 for both styles, so its tables ask for no change of pitch.
    const int dez = f.passos ? printgrid::Cpi10 : 0;
    const int doze = f.passos ? printgrid::Cpi12 : 0;
    auto& h = b.cabecalho.placements;
    h = {
        {.line = f.linhaMarca, .column = f.colunaMarca, .content = "XX", .style = dez},
        {.line = f.linhaMarca, .column = f.colunaNumero, .content = NumeroImpresso(f), .style = dez},
        {.line = f.linhaNatureza, .column = f.colunaCodigo, .content = C("CODIGO_NATUREZA_OPERACAO"), .style = dez},
        {.line = f.linhaCliente, .column = 2, .content = C("NOME_ENTIDADE_CLIENTE"), .style = dez},
        {.line = f.linhaCliente, .column = 62,
         .content = [separadores = f.documentoComSeparadores](const Folha& x) {
             // The two branches treat the person type differently: DocumentoCliente gets "F" for
             // whatever is not "J", while DocumentoFatiado gets the type as stored.
             const std::string tipo = Texto(x.cab, "tipo_pessoa");
             const std::string cgc = Texto(x.cab, "CGC_CLIENTE");
             // An empty number is the mask's separators alone, as the form prints it.
             return rtl::Variant(separadores || cgc.empty() ? DocumentoCliente(tipo == "J" ? "J" : "F", cgc)
                                                            : DocumentoFatiado(tipo, cgc));
         },
         .style = dez},
        {.line = f.linhaCliente, .column = f.colunaEmissao, .content = D("DATA_EMISSAO"), .style = dez},
        {.line = f.linhaEndereco, .column = 2, .content = C("ENDERECO_CLIENTE"), .style = dez},
        {.line = f.linhaEndereco, .column = f.colunaBairro, .content = C("BAIRRO_CLIENTE"), .style = dez},
        {.line = f.linhaEndereco, .column = 73, .content = C("CEP_CLIENTE"), .style = dez},
        {.line = f.linhaEndereco, .column = f.colunaSaida, .content = D("DATA_SAIDA"), .style = dez},
        {.line = f.linhaHora, .column = 86, .content = [](const Folha& x) { return rtl::Variant(x.hora); },
         .format = {First(5)}, .condition = [](const Folha& x) { return !x.hora.empty(); }},
        {.line = f.linhaCidade, .column = 2, .content = C("CIDADE_CLIENTE"), .style = dez},
        {.line = f.linhaCidade, .column = f.colunaFone, .content = C("FONE_CLIENTE"), .style = dez},
        {.line = f.linhaCidade, .column = f.colunaUf, .content = C("UF_CLIENTE"), .style = dez},
        {.line = f.linhaCidade, .column = 62, .content = [](const Folha& x) { return rtl::Variant(x.inscricao); },
         .style = dez},
        {.line = f.linhaSelo, .column = 10,
         .content = [](const Folha& x) {
             // The condition below reads Q_Parametros when the header is printed, which comes
             // before ImprimeNota calls AbreParametrosEFrete for this invoice.
             return rtl::Variant("ESTA NF ACOMPANHA SELO FISCAL N. " + Texto(x.cab, "SELO_FISCAL"));
         },
         .style = dez,
         .condition = [](const Folha& x) { return Numero(x.form.Q_Parametros, "utiliza_selo_fiscal") == 1; }},
    };
    // Both variants start at column 2 of the same line, so just one may be added. The limit of 25
    // includes the code and the hyphen: a four-digit code leaves 20 characters for the
    // description.
    if (f.naturezaComCodigo)
        h.push_back({.line = f.linhaNatureza, .column = 2,
                     .content = [](const Folha& x) {
                         return rtl::Variant(Texto(x.cab, "CODIGO_NATUREZA_OPERACAO") + "-"
                                             + Texto(x.cab, "DESCRICAO_NATUREZA_OPERACAO"));
                     },
                     .format = {First(25)}, .style = dez});
    else
        h.push_back({.line = f.linhaNatureza, .column = 2, .content = C("DESCRICAO_NATUREZA_OPERACAO"),
                     .format = {First(28)}, .style = dez});

    // The shift moves only the tax situation, unit, quantity and weight. With a shift of 1 the
    // quantity goes from column 57 to 58, but the unit price stays at 72, so the shift has to
    // leave the weight room before it.
    const int s = f.deslocaItem;
    b.item.placements = {
        {.line = Base(), .column = 1, .content = I("CODIGO_PRODUTO"), .format = {Mask(f.mascaraCodigo), Complete(5)},
         .style = doze},
        {.line = Base(), .column = 7, .content = I("DESCRICAO"), .format = {First(40)}, .style = doze},
        {.line = Base(), .column = 51 + s, .content = I("CODIGO_SITUACAO_TRIBUTARIA"), .style = doze},
        {.line = Base(), .column = 55 + s, .content = I("CODIGO_UNIDADE_MEDIDA"), .format = {First(f.letrasUnidade)},
         .style = doze},
        {.line = Base(), .column = 57 + s, .content = I("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
         .style = doze},
        {.line = Base(), .column = 65 + s, .content = I("PESO_LIQUIDO"), .format = {Mask("#####.00"), Complete(6)},
         .style = doze},
        {.line = Base(), .column = 72, .content = I("VALOR_UNITARIO"), .format = {Mask("###,##0.00"), Complete(8)},
         .style = doze},
        {.line = Base(), .column = 83, .content = I("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}, .style = doze},
        {.line = Base(), .column = 94, .content = I("ALIQUOTA_ICMS"), .format = {Mask("#0")}, .style = doze},
    };

    // Both lines of totals share these five columns and lie two lines apart; the carrier's three
    // lines follow the same step. With linhaTotais 42 the second line of totals is 44.
    const std::array<int, 5>& k = f.colunasTotais;
    const int l1 = f.linhaTotais;
    const int l2 = f.linhaTotais + 2;
    const int n1 = f.linhaTransportador;
    const int n2 = n1 + 2;
    const int n3 = n1 + 4;
    const int p1 = f.linhaProdutor;
    const int r1 = f.linhaCanhoto;
    const int r2 = f.linhaCanhoto + 2;
    const std::string alvorin = f.produtorAlvorin;
    // These placements read the freight, the weights and the last item's quantity, so the block
    // can be printed only after ImprimeNota has prepared all of them.
    b.fechamento.placements = {
        {.line = f.linhaObservacoes, .column = 40, .content = C("observacoes"),
         .condition = [](const Folha& x) { return !Nulo(x.cab, "observacoes"); }},
        {.line = l1, .column = k[0], .content = C("BASE_ICMS"), .format = {Mask(kValor)}, .style = dez},
        {.line = l1, .column = k[1], .content = C("IMPOSTO_ICMS"), .format = {Mask(kValor)}, .style = dez},
        {.line = l1, .column = k[2], .content = "0,00", .style = dez},
        {.line = l1, .column = k[3], .content = "0,00", .style = dez},
        {.line = l1, .column = k[4], .content = C("total_produtos"), .format = {Mask(kValor)}, .style = dez},
        {.line = l2, .column = k[0],
         .content = [](const Folha& x) { return Frete(Nota{x.form, x.cab}); }, .style = dez},
        {.line = l2, .column = k[1], .content = "0,00", .style = dez},
        {.line = l2, .column = k[2], .content = C("despesas_acessorias"), .format = {Mask(kValor)}, .style = dez},
        {.line = l2, .column = k[3], .content = C("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}, .style = dez},
        {.line = l2, .column = k[4], .content = C("valor_total"), .format = {Mask(kValor)}, .style = dez},
        {.line = n1, .column = 2, .content = C("razao_social_transportadora"), .style = dez},
        {.line = n1, .column = f.colunaTipoFrete, .content = C("tipo_frete"), .style = dez},
        {.line = n1, .column = 59, .content = C("PLACA_VEICULO"), .style = dez},
        {.line = n1, .column = 75,
         .content = f.documentoTransportadorMascarado ? printgrid::Content<Folha>(DocumentoTransportador)
                                                      : printgrid::Content<Folha>(C("cgc_transportadora")),
         .style = dez},
        {.line = n2, .column = 2, .content = C("endereco_transportadora"), .style = dez},
        {.line = n2, .column = 48, .content = C("cidade_transportadora"),
         .format = f.cidadeTransportadorInteira ? printgrid::Formats{} : printgrid::Formats{First(18)}, .style = dez},
        {.line = n2, .column = f.colunaUfTransportador, .content = C("uf_transportadora"), .style = dez},
        {.line = n2, .column = 75, .content = C("inscricao_estadual_transp"), .style = dez},
        {.line = n3, .column = 10,
         .content = [](const Folha& x) { return rtl::Variant(Texto(x.cab, "quantidade_volumes")); }, .style = dez},
        {.line = n3, .column = 20,
         .content = [](const Folha& x) {
             // Goes by the quantity of the last item row, not by the number of rows: 1 prints the
             // invoice's own kind of volumes, 3 prints DIVERSOS. An invoice without items has 0
             // here and prints its own kind.
             return x.ultimaQuantidade <= 1 ? Valor(x.cab, "especie_volumes") : rtl::Variant("DIVERSOS");
         },
         .style = dez},
        {.line = n3, .column = 67,
         .content = [daNota = f.pesoBrutoDaNota](const Folha& x) {
             // Only the gross weight has a choice of source; the net weight below comes from
             // Q_PesoNota on every form.
             return daNota ? Valor(x.cab, "PESO_BRUTO") : Valor(x.form.Q_PesoNota, "peso_bruto");
         },
         .format = {Mask("###.000")}, .style = dez},
        {.line = n3, .column = 84,
         .content = [](const Folha& x) { return Valor(x.form.Q_PesoNota, "peso_liquido"); }, .format = {Mask("###.000")},
         .style = dez},
        {.line = r1, .column = 86, .content = NumeroImpresso(f), .style = doze},
        {.line = r2, .column = 20, .content = C("NOME_CLIENTE"), .style = doze},
        {.line = r2, .column = 75,
         .content = [](const Folha& x) {
             // The amount is formatted here instead of by a Mask because the currency sign has to
             // be joined to the finished text.
             return rtl::Variant("R$ " + rtl::FormatFloat(kValor, Numero(x.cab, "valor_total")));
         },
         .style = doze},
    };
    if (f.produtores) {
        // The two pairs of lines share the same positions. That works because an invoice has one
        // company code, so the conditions for 1 and 2 cannot both hold.
        const auto empresa = [](int codigo) { return [codigo](const Folha& x) { return Produtor(x.cab, codigo); }; };
        b.fechamento.placements.insert(b.fechamento.placements.end(), {
            {.line = p1, .column = 1, .content = alvorin, .style = doze, .condition = empresa(1)},
            {.line = p1 + 1, .column = 1, .content = "QUESSARA/SP - CNPJ 31.740.285/0001-96", .style = doze,
             .condition = empresa(1)},
            {.line = p1, .column = 1, .content = "GADO ABATIDO NO FRIGORIFICO PIMARO LTDA ", .style = doze,
             .condition = empresa(2)},
            {.line = p1 + 1, .column = 1, .content = "TOLMARSH/SP - CNPJ 47.192.638/0002-05", .style = doze,
             .condition = empresa(2)},
        });
    }
    if (f.rotuloCanhoto)
        b.fechamento.placements.push_back({.line = r1, .column = 54, .content = "RG:", .style = doze});
    return b;
}

// A text joined and wrapped at 61 columns, a line each from linha, at most up to ate.
void Quebrado(TPrintGrid& grid, const std::string& texto, int& linha, int coluna, int estilo, int ate = 999)
{
    for (const std::string& l : rtl::WrapText(JuntaLinhas(texto), 61)) {
        if (linha <= ate)
            grid.ImpF(linha, coluna, l, estilo);
        ++linha;
    }
}

// The item query: Q_Item_Nota_MetodoC's text under the form's billing method, else the host's own.
void AbreItensAlvorin(TF_Nota_Faturada& Form, const rtl::Variant& calculo, const char* metodo, double sequencialNotaSaida)
{
    // The query is closed before its text is replaced and the parameter is set after, so both
    // texts must have a sequencial_nota_saida parameter.
    db::TQuery& q = Form.Q_Item_Nota;
    q.Close();
    // A null setting counts as no match and takes the host's query.
    if (!calculo.IsNull() && calculo.AsString() == metodo) {
        TomaTexto(q, Form.Q_Item_Nota_MetodoC.SQL);
    } else {
        q.SQL.Clear();
        q.SQL.SetText(TF_Nota_Faturada::SqlItemNota());
    }
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.Open();
    // Leaves the query on its first row, which is where the loop in ImprimeNota starts without
    // calling First itself.
    q.First();
}

// "Venc. " and each title's due date, when the order's collection kind is of type "CO".
void ImprimeVencimentos(TF_Nota_Faturada& Form, TPrintGrid& grid, int linha)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    // Only asks whether a row exists: the 1 it selects is never read, and an empty result ends the
    // method before the titles are queried.
    db::TQuery tipo("Data_Base");
    tipo.SQL.Add("Select 1 ");
    tipo.SQL.Add("  from zepra_ven.pedido p,");
    tipo.SQL.Add("       zepra_fin.especie_cobranca e");
    tipo.SQL.Add(" where p.sequencial_pedido = :sequencial_pedido ");
    tipo.SQL.Add("   and p.id_especie_cobranca = e.id_especie_cobranca");
    tipo.SQL.Add("   and e.tipo = 'CO' ");
    tipo.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "SEQUENCIAL_PEDIDO"));
    tipo.Open();
    if (tipo.IsEmpty())
        return;
    db::TQuery& q = Form.Q_Fatura;
    q.Close();
    q.ParamByName("Sequencial_Nota_Saida").AsFloat(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"));
    q.Open();
    // All the dates go on one line, each followed by two spaces, with no wrapping. When there are
    // no titles, the label is printed alone.
    std::string texto = "Venc. ";
    for (q.First(); !q.Eof(); q.Next())
        texto += Data(q, "data_vencimento") + "  ";
    grid.ImpF(linha, 1, texto, printgrid::Cpi17);
}

// Prints one invoice in a fixed order: header, items, free text, closing block, then the form's
// extras. The free text starts at a line that depends on the number of items, and the closing
// block needs results gathered on the way.
void ImprimeNota(TF_Nota_Faturada& Form, TPrintGrid& grid, const FormularioSaidaAlvorin& f, const Blocos& b,
                 const rtl::Variant& calculo, double numero)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    const double sequencial = Numero(cab, "SEQUENCIAL_NOTA_SAIDA");
    Folha folha{Form, cab, numero,
                FormataRgInscricao(Texto(cab, "INSCRICAO_ESTADUAL_CLIENTE"), Texto(cab, "TIPO_PESSOA"),
                                   Texto(cab, "UF_CLIENTE")),
                f.linhaHora ? rtl::TimeToStr(DataHoraServidor()) : std::string()};
    printgrid::PrintBlock(grid, b.cabecalho, folha);

    AbreItensAlvorin(Form, calculo, f.metodoItens, sequencial);
    db::TQuery& itens = Form.Q_Item_Nota;
    int linha = f.primeiraLinha;
    int n = 0;
    // The line and the count advance together, so after the loop linha is primeiraLinha + n.
    for (; !itens.Eof(); itens.Next(), ++linha, ++n)
        printgrid::PrintBlock(grid, b.item, Item{itens}, linha);
    // Relies on the query still giving the last row's fields once it has reached the end. The
    // count guards the case of no rows, where there is nothing to read.
    folha.ultimaQuantidade = n ? Numero(itens, "QUANTIDADE") : 0;

    AbreObservacoes(Form, sequencial);
    // From here linha is shared: the header's body text moves it on, and the remarks below
    // continue where that text ended.
    linha = LinhaCorpoAlvorin(f, n);
    if (!Nulo(cab, "OBSERVACOES_CORPO"))
        Quebrado(grid, Texto(cab, "OBSERVACOES_CORPO"), linha, 11, 0);

    db::TQuery& obs = Form.Q_Observacao;
    // A linhaNotasFiscais of 0 puts the remarks in the body; otherwise they wait for the fixed
    // area further down, so they are printed only once.
    if (!f.linhaNotasFiscais)
        for (obs.First(); !obs.Eof(); obs.Next())
            Quebrado(grid, Texto(obs, "observacao"), linha, 11, 0);

    // Parameters, freight and weights are fetched for this invoice before the closing block, whose
    // placements read them. Printing the block earlier would show the previous invoice's weights
    // or none.
    AbreParametrosEFrete(Form, sequencial);
    Form.Q_PesoNota.Close();
    Form.Q_PesoNota.ParamByName("SEQUENCIAL_NOTA_SAIDA").AsFloat(sequencial);
    Form.Q_PesoNota.Open();
    // The fixed area holds four lines, linhaNotasFiscais to linhaNotasFiscais + 3. All remarks
    // together share them and the rest is cut.
    if (f.linhaNotasFiscais) {
        linha = f.linhaNotasFiscais;
        for (obs.First(); !obs.Eof(); obs.Next())
            Quebrado(grid, Texto(obs, "observacao"), linha, 2, printgrid::Cpi17, f.linhaNotasFiscais + 3);
    }
    printgrid::PrintBlock(grid, b.fechamento, folha);
    // The footer is optional; a form without one leaves it empty.
    if (f.rodape)
        f.rodape(Form, grid);
    // Keeps the due dates clear of the two producer lines, which take linhaProdutor and the line
    // after it. With linhaProdutor 58 they go on 57 for a producer's invoice and on 59 for
    // another.
    if (f.vencimentos)
        ImprimeVencimentos(Form, grid, ComProdutor(cab) ? f.linhaProdutor - 1 : f.linhaProdutor + 1);
}

} // namespace

// Chooses the first line of the body text from the number of items. Up to 9 items use the form's
// first fixed line, 11 or 12 the second, and 13 or more the third.
int LinhaCorpoAlvorin(const FormularioSaidaAlvorin& f, int itens)
{
    if (itens <= 9)
        return f.linhaCorpo[0];
    // Exactly 10 items put the text right under the last one: with primeiraLinha 25 the items fill
    // 25 to 34 and the text starts at 35.
    if (itens == 10)
        return f.primeiraLinha + itens;
    return itens <= 12 ? f.linhaCorpo[1] : f.linhaCorpo[2];
}

// Walks the selected invoices inside one print job. For each it settles the number, has compoe
// print the page, and then records the number unless the invoice already had one or this is a
// preview that leaves no record.
void PercorreNumerando(TF_Nota_Faturada& Form, TPrintGrid& grid, const NumeracaoUmTrabalho& n)
{
    db::TQuery& cab = Form.Q_Imprime_Nota;
    // The selection once the job is open: a cancelled set-up opens none.
    const auto abre = [&] {
        AbreDocumentos(Form);
        if (n.parametrosDaEmpresa) {
            // Opened ahead of the first page because the header's seal line already reads these
            // parameters.
            Form.Q_Parametros.Close();
            Form.Q_Parametros.ParamByName("CODIGO_EMPRESA").AsFloat(EmpresaAtual().AsFloat());
            Form.Q_Parametros.Open();
        }
    };
    PercorreNoTrabalho(grid, cab, n.setup, abre, [&](TransacaoNumeracao& transacao) {
        // A preview is only looked at: nothing of it is recorded, and it cannot be printed.
        const bool preview = grid.OpcoesPreview.Preview;
        if (!n.registraEmPreview)
            grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;
        // An invoice printed before prints the number it was recorded with,
        // and nothing is written of it again.
        // The state as it stands once no other run can number it: one that a
        // run beside this one recorded since the selection was read counts.
        const double empresa = Numero(cab, "Codigo_Empresa");
        // The lock has to come before ReleNota: a state read first could be changed by another run
        // before the number is taken.
        TravaContador(empresa);
        const EstadoNota estado = ReleNota(Numero(cab, "sequencial_nota_saida"), empresa);
        const bool impressa = estado.situacao == "I";
        // This running number is used as it is when the user gave a starting number; the two
        // branches below replace it in the other cases.
        double numero = Form.NumeroNotaImpressa;
        if (impressa) {
            numero = estado.numero;
        } else if (Form.NumeroInicialInformado == 0) {
            // Without a starting number, the company's sequence supplies one for each invoice not
            // yet recorded. Any six-digit adjustment is made before the number is stored, so the
            // page, the form and the record agree.
            numero = ProximoDaSequencia(Numero(cab, "Codigo_Empresa"));
            if (n.seisDigitos)
                numero = SemSeisZeros(numero);
            Form.NumeroNotaImpressa = numero;
        }
        // The page is composed before anything is marked, so an exception while printing leaves
        // before the updates below run.
        n.compoe(numero);
        if (impressa || (preview && !n.registraEmPreview))
            return;
        // The C variant takes two more parameters, the series and the kind, which are bound only
        // when it was chosen.
        db::TBlock& marcas = n.marcasC ? Form.Q_Atualiza_NotaC : Form.Q_Atualiza_Nota;
        marcas.ParamByName("nota").AsFloat(numero);
        marcas.ParamByName("empresa").AsFloat(Numero(cab, "codigo_empresa"));
        marcas.ParamByName("sequencial_pedido").AsFloat(Numero(cab, "sequencial_pedido"));
        marcas.ParamByName("sequencial_nota_saida").AsFloat(Numero(cab, "sequencial_nota_saida"));
        if (n.marcasC) {
            marcas.ParamByName("serie").AsString(Texto(cab, "serie_categoria"));
            marcas.ParamByName("especie").AsString(Texto(cab, "especie_categoria"));
        }
        ExecutaNaTransacao(marcas);
        // Reports the number to the transaction only after the update has run, with the invoice's
        // key so that the two can be matched.
        transacao.Registra(NumeroEntregue{.empresa = empresa, .numero = numero,
                                          .chave = Numero(cab, "sequencial_nota_saida")});
        // A given starting number advances only past an invoice that was recorded. If the running
        // number is 500, that invoice gets 500 and the next new one 501; a reprint in between
        // keeps its own number and leaves 501 waiting.
        if (Form.NumeroInicialInformado > 0)
            Form.NumeroNotaImpressa = numero + 1;
    });
}

void ImprimeNotasAlvorin(TF_Nota_Faturada& Form, const FormularioSaidaAlvorin& f)
{
    // The form's description names the grid to use through a pointer to a member of the host form.
    TPrintGrid& grid = Form.*f.componente;
    // A form with its own dialog asks here, before any work, and cancelling ends the run. The
    // set-up is then switched off in the call below, so the user is asked only once.
    if (f.dialogo && !Form.PrintDialog1.Execute())
        return;
    grid.TamanhoQteLinhas = 66;
    grid.TamanhoQteColunas = f.colunas;
    grid.FonteTamanhoPadrao = printgrid::S12cpp;
    // The tables and the billing method are read once and used for every invoice. The callback
    // holds them by reference, which is valid because PercorreNumerando finishes before this
    // method returns.
    const Blocos blocos = Monta(f);
    const rtl::Variant calculo = LerParametro("calculo_faturamento");
    PercorreNumerando(Form, grid,
                      {.setup = !f.dialogo, .seisDigitos = f.seisDigitos, .registraEmPreview = f.registraEmPreview,
                       .marcasC = false, .parametrosDaEmpresa = f.parametrosDaEmpresa, .compoe = [&](double numero) {
                           ImprimeNota(Form, grid, f, blocos, calculo, numero);
                       }});
}

// Checks the form's width on the very tables used for printing, so a change in Monta is covered at
// once. Text printed outside the blocks, such as wrapped remarks, due dates and the footer, is not
// part of the check.
std::vector<printgrid::Overrun> larguras::FormularioSaidaAlvorin(const nota_saida::FormularioSaidaAlvorin& f)
{
    const Blocos b = Monta(f);
    return Excessos(f.colunas, b.cabecalho, b.item, b.fechamento);
}

} // namespace nota_saida
