/*
 * Prints the outgoing note on three related preprinted forms from a single set of placement
 * tables. A FormaColvane record holds the lines, columns and switches of one form; Tabelas turns
 * it into print blocks and a FormularioPagina that points at them, which the entry points pass to
 * ImprimeFormularioPagina. The Dresk and Heskel records start as copies of Colvane's, so a value
 * changed there also moves in each form that does not set its own. Records and tables are built on
 * first use and then shared by later prints. Heskel alone adds a step after the totals, which
 * queries the driver and prints him where the others put the carrier.
 */
#include "print/outgoing/U_Impressao_Nota_Saida_Colvane.h"

#include "platform/db/Query.h"
#include "print/EntryPoints.h"

namespace nota_saida {

using printgrid::Base;
using printgrid::Block;
using printgrid::Complete;
using printgrid::First;
using printgrid::Mask;
using printgrid::PadLeft;
using printgrid::PadRight;

namespace {

constexpr const char* kBanco = "Data_Base";
constexpr const char* kValor = "###,###,##0.00";

// A description made of a single point prints nothing. The condition covers only the text: the
// total on the same row has its own test and can still appear.
bool TextoImpresso(const ItemNota& item)
{
    return Texto(item.q, "DESCRICAO") != ".";
}

// The tables of one form of the family, from its record.
struct Tabelas {
    // Fills the blocks first and then the formulario that refers to them. The lambdas take copies
    // of what they need, so none of them holds on to f.
    explicit Tabelas(const FormaColvane& f);

    Block<Nota> cabecalho{"cabeçalho", {}};
    Block<TituloNota> titulo{"títulos", {}};
    Block<ItemNota> produto{"linha de produto", {}};
    Block<ItemNota> texto{"linha de texto", {}};
    Block<ItemNota> observacao{"linha de observação", {}};
    Block<Nota> totais{"totais e transportador", {}};
    Block<Linha> resumo{"resumo do ICMS", {}};
    // Holds the addresses of the blocks above, so a Tabelas must stay where it was built: a copy
    // would carry a formulario still pointing into the original.
    FormularioPagina formulario;
};

Tabelas::Tabelas(const FormaColvane& f)
{
    auto& c = cabecalho.placements;
    if (f.marca)
        c.push_back({.line = 6, .column = 108, .content = "XX"});
    // The mask fills the number with zeros to six digits: 123 prints as 000123.
    c.push_back({.line = f.numero.linha, .column = f.numero.coluna, .content = NumeroImpresso,
                 .format = {Mask("000000")}, .style = printgrid::Expandido});
    // Cut to 40 characters so that a long description, starting at column 12, ends before the
    // operation code at 58.
    c.push_back({.line = f.natureza, .column = 12, .content = Campo("DESCRICAO_NATUREZA_OPERACAO"), .format = {First(40)}});
    c.push_back({.line = f.natureza, .column = 58, .content = NaturezaOperacao});
    c.push_back({.line = f.cliente, .column = 12, .content = Campo("NOME_CLIENTE")});
    c.push_back({.line = f.cliente, .column = 110, .content = DocumentoDaNota});
    c.push_back({.line = f.cliente, .column = 149, .content = DataCampo("DATA_EMISSAO")});
    // Dresk and Heskel give saida and endereco the same line. The two do not collide because the
    // address fields start at columns 12, 86 and 120, left of this date.
    c.push_back({.line = f.saida, .column = 149, .content = DataCampo("DATA_SAIDA")});
    c.push_back({.line = f.endereco, .column = 12, .content = Campo("ENDERECO_CLIENTE")});
    c.push_back({.line = f.endereco, .column = 86, .content = Campo("BAIRRO_CLIENTE")});
    c.push_back({.line = f.endereco, .column = 120, .content = Campo("CEP_CLIENTE")});
    c.push_back({.line = f.cidade, .column = 12, .content = Campo("CIDADE_CLIENTE")});
    c.push_back({.line = f.cidade, .column = 66, .content = Campo("FONE_CLIENTE")});
    c.push_back({.line = f.cidade, .column = 97, .content = Campo("UF_CLIENTE")});
    c.push_back({.line = f.cidade, .column = 104, .content = InscricaoDaNota});

    // Each title in a column of its own: number, due date and value under one another.
    const auto coluna = [](const TituloNota& t) { return t.vaga.numero; };
    // The three rows take their column from the slot of the title being printed, and the slots are
    // set in vagas below at 59, 85, 113 and 139. A width of 20 fits the narrowest gap, 26 columns,
    // and the last slot ends at 158, inside the 165 given in geometria. Widening the fields or
    // moving a slot means checking these sums again.
    titulo.placements = {
        {.line = f.tituloNumero, .column = coluna, .content = CampoTitulo("numero_titulo"), .format = {PadLeft(20)}},
        {.line = f.tituloVencimento, .column = coluna,
         .content = [](const TituloNota& t) { return rtl::Variant(Data(t.q, "data_vencimento")); },
         .format = {PadLeft(20)}},
        {.line = f.tituloValor, .column = coluna, .content = CampoTitulo("valor"), .format = {Mask(kValor), PadLeft(20)}},
    };

    // Base() stands for the line of the row being printed, so one table serves each item. Columns
    // that differ between the forms come from the record; the description stays at 20 and is cut
    // to 45 characters, which ends it at 64, before the quantity at 79. The rate is left out for
    // an item flagged as suframa.
    produto.placements = {
        {.line = Base(), .column = f.codigo, .content = CampoItem("CODIGO_PRODUTO"), .format = {Mask("#######"), Complete(7)}},
        {.line = Base(), .column = 20, .content = CampoItem("DESCRICAO"), .format = {First(45)}},
        {.line = Base(), .column = f.quantidade, .content = CampoItem("QUANTIDADE"), .format = {Mask("00#.###"), Complete(7)},
         .condition = QuantidadeInformada},
        {.line = Base(), .column = f.situacao, .content = CampoItem("CODIGO_SITUACAO_TRIBUTARIA")},
        {.line = Base(), .column = f.unidade, .content = CampoItem("CODIGO_UNIDADE_MEDIDA"), .format = {First(3)}},
        {.line = Base(), .column = f.peso, .content = CampoItem("PESO_LIQUIDO"), .format = {Mask("#####.00"), Complete(7)}},
        {.line = Base(), .column = f.unitario, .content = CampoItem("VALOR_UNITARIO"), .format = {Mask(kValor), Complete(10)}},
        {.line = Base(), .column = f.total, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)}},
        {.line = Base(), .column = f.aliquota, .content = CampoItem("ALIQUOTA_ICMS"), .format = {Mask("#0.0")},
         .condition = SemSuframa},
    };
    texto.placements = {
        {.line = Base(), .column = 20, .content = CampoItem("DESCRICAO"), .format = {First(40)}, .condition = TextoImpresso},
        {.line = Base(), .column = 145, .content = CampoItem("TOTAL_ITEM"), .format = {Mask(kValor), Complete(10)},
         .condition = TotalPositivo},
    };
    // Only the discount amount is placed by this block, and a zero discount leaves the column
    // empty.
    observacao.placements = {
        {.line = Base(), .column = 145, .content = CampoItem("DESCONTO_SUFRAMA"), .format = {Mask(kValor), Complete(10)},
         .condition = DescontoSuframa},
    };

    auto& t = totais.placements;
    const int l1 = f.totais;
    // The totals take two rows of boxes three lines apart: 61 and 64 for Colvane, 58 and 61 for
    // Dresk, 60 and 63 for Heskel. Only the first is in the record.
    const int l2 = f.totais + 3;
    t.push_back({.line = l1, .column = 23, .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}});
    t.push_back({.line = l1, .column = 52, .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}});
    // Heskel alone sets this switch and prints the stored substitution amounts. The other two
    // print a fixed zero in both boxes, whatever the note holds.
    if (f.substituicao) {
        t.push_back({.line = l1, .column = 83, .content = Campo("BASE_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}});
        t.push_back({.line = l1, .column = 111, .content = Campo("IMPOSTO_ICMS_SUBSTITUICAO"), .format = {Mask(kValor)}});
    } else {
        t.push_back({.line = l1, .column = 83, .content = "0,00"});
        t.push_back({.line = l1, .column = 111, .content = "0,00"});
    }
    t.push_back({.line = l1, .column = 141, .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}});
    t.push_back({.line = l2, .column = 23, .content = Frete});
    t.push_back({.line = l2, .column = 52, .content = "0,00"});
    t.push_back({.line = l2, .column = 83, .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}});
    t.push_back({.line = l2, .column = 111, .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}});
    t.push_back({.line = l2, .column = 141, .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}});

    const int lt = f.linhaTransporte;
    // The carrier's fields are split over two tests so that freight type and plate, placed between
    // them, print on each form. Keep those two outside when adding carrier fields.
    if (f.transportadora)
        t.push_back({.line = lt, .column = 12, .content = Campo("RAZAO_SOCIAL_TRANSPORTADORA")});
    t.push_back({.line = lt, .column = f.colunaTipoFrete, .content = Campo("TIPO_FRETE")});
    t.push_back({.line = lt, .column = f.colunaPlaca, .content = Campo("PLACA_VEICULO"), .style = printgrid::Cpi12});
    if (f.transportadora) {
        t.push_back({.line = lt, .column = 133, .content = Campo("CGC_TRANSPORTADORA")});
        // linhaEndereco is read only under this test, which is why a form without a carrier can
        // leave it at 0.
        t.push_back({.line = f.linhaEndereco, .column = 12, .content = Campo("ENDERECO_TRANSPORTADORA")});
        t.push_back({.line = f.linhaEndereco, .column = 87, .content = Campo("CIDADE_TRANSPORTADORA")});
        t.push_back({.line = f.linhaEndereco, .column = 127, .content = Campo("UF_TRANSPORTADORA")});
        t.push_back({.line = f.linhaEndereco, .column = 133, .content = Campo("INSCRICAO_ESTADUAL_TRANSP")});
    }
    const int lv = f.linhaVolumes;
    // The condition blanks the quantity alone; kind and weights on the same line print without it.
    t.push_back({.line = lv, .column = 15, .content = Campo("QUANTIDADE_VOLUMES"), .condition = VolumesInformados});
    t.push_back({.line = lv, .column = f.colunaEspecie, .content = Campo("ESPECIE_VOLUMES")});
    if (f.marcaVolumes)
        t.push_back({.line = lv, .column = 59, .content = Campo("MARCA")});
    t.push_back({.line = lv, .column = f.colunaBruto, .content = Campo("PESO_BRUTO"), .format = {Mask("###.00")}});
    t.push_back({.line = lv, .column = f.colunaLiquido, .content = Campo("PESO_LIQUIDO"), .format = {Mask("###.00")}});
    t.push_back({.line = f.pedido.linha, .column = f.pedido.coluna, .content = PedidoDaNota});

    // The heading again with every row, at the same place.
    resumo.placements = {
        {.line = f.linhaResumo - 1, .column = 97,
         .content = "Nat. Op. Base Calc. ICMS             Valor do ICMS  Aliquota"},
        {.line = Base(), .column = 98, .content = CampoLinha("CODIGO_NATUREZA_OPERACAO"), .format = {PadLeft(7)}},
        {.line = Base(), .column = 104, .content = CampoLinha("BASE_CALCULO"), .format = {Mask("#,###,##0.00"), PadLeft(12)}},
        {.line = Base(), .column = 117, .content = CampoLinha("OBSERVACAO"), .format = {PadRight(22)}},
        {.line = Base(), .column = 135, .content = CampoLinha("IMPOSTO_DEBITADO"),
         .format = {Mask("#,###,##0.00"), PadLeft(12)}},
        {.line = Base(), .column = 152, .content = CampoLinha("Aliquota"), .format = {Mask("##0.00")}},
    };

    // Taken as a string of its own so that the aposTotais lambda can capture a copy.
    const std::string tag = f.tag;
    // A linhaResumo of 0 means no ICMS summary: the block is still built, with its heading at line
    // -1, but a null pointer is passed in place of it. The designated fields follow the order in
    // which FormularioPagina declares them, as the language requires, so a new one has to go in
    // its proper position.
    formulario = FormularioPagina{
        .nome = f.nome,
        .tag = tag,
        .marcaNumeracao = false,
        .geometria = {100, 165, printgrid::Oito, printgrid::S20cpp, true},
        .cabecalho = &cabecalho,
        .extenso = false,
        .titulo = &titulo,
        .vagas = {{0, 59, 59, 59}, {0, 85, 85, 85}, {0, 113, 113, 113}, {0, 139, 139, 139}},
        .linhaItens = f.linhaItens,
        .produto = &produto,
        .texto = &texto,
        .observacao = &observacao,
        .colunaTexto = 20,
        .pedacoObservacao = 133,
        .totais = &totais,
        .produtor = {},
        .suframa = f.suframa,
        .resumo = f.linhaResumo ? &resumo : nullptr,
        .linhaResumo = f.linhaResumo,
        .pauta = f.pauta,
        .linhaClassificacao = f.linhaClassificacao,
        .colunasClassificacao = {97, 113, 129, 145},
        .motorista = {},
        .freteCif = false,
        .textoPorLinha = true,
    };
    // Puts the driver's name at column 12 and his document at 133 of the transport line, the
    // places the carrier's name and number take on the other forms. A form should therefore not
    // switch on both motorista and transportadora, or the two would print over each other.
    if (f.motorista)
        formulario.aposTotais = [tag, l = f.linhaTransporte](TF_Nota_Faturada& Form) {
            ImprimeMotoristaHeskel(Form, tag, {l, 12}, {l, 133});
        };
}

} // namespace

const FormaColvane& FormaDaColvane()
{
    // The base of the family. For example, situacao = 91 reaches all three forms, while aliquota =
    // 157 reaches Dresk but not Heskel, which sets 156. Before changing a number here, look for it
    // in the two records below. The tag is an SQL comment that is placed inside the queries.
    static const FormaColvane f{
        .nome = "colvane", .tag = "/*PRG#7869*/", .numero = {4, 106}, .marca = true,
        .natureza = 14, .cliente = 18, .saida = 20, .endereco = 21, .cidade = 23,
        .tituloNumero = 26, .tituloVencimento = 28, .tituloValor = 29,
        .linhaItens = 34,
        .codigo = 11, .quantidade = 79, .situacao = 91, .unidade = 99, .peso = 109, .unitario = 124, .total = 145,
        .aliquota = 157,
        .totais = 61, .substituicao = false,
        .linhaTransporte = 68, .colunaTipoFrete = 99, .colunaPlaca = 104, .transportadora = true, .linhaEndereco = 71,
        .linhaVolumes = 73, .colunaEspecie = 28, .marcaVolumes = true, .colunaBruto = 120, .colunaLiquido = 141,
        .pedido = {75, 23}, .suframa = {79, 12},
        .linhaResumo = 79,
        .pauta = {79, 85, 79, 12, 21, 24},
        .linhaClassificacao = 85,
        .motorista = false,
    };
    return f;
}

// Colvane's form with the Dresk lines.
const FormaColvane& FormaDaDresk()
{
    // The lambda changes its own copy, so Colvane's record stays as it was, and the static keeps
    // the result for later calls. Item columns, the tag and the switches for carrier, substitution
    // and volume brand are not set here and so remain Colvane's.
    static const FormaColvane f = [] {
        FormaColvane d = FormaDaColvane();
        d.nome = "dresk";
        d.numero = {1, 127};
        d.marca = false;
        d.natureza = 11;
        d.cliente = 15;
        d.saida = 18;
        // Same line as saida: the exit date prints to the right of the address.
        d.endereco = 18;
        d.cidade = 20;
        d.tituloNumero = 23;
        d.tituloVencimento = 24;
        d.tituloValor = 26;
        d.linhaItens = 31;
        d.totais = 58;
        d.linhaTransporte = 65;
        d.colunaTipoFrete = 102;
        d.colunaPlaca = 107;
        d.linhaEndereco = 67;
        d.linhaVolumes = 70;
        d.pedido = {71, 43};
        d.suframa = {76, 12};
        d.linhaResumo = 76;
        d.pauta = {76, 82, 76, 12, 21, 24};
        d.linhaClassificacao = 82;
        return d;
    }();
    return f;
}

// Colvane's form with the Heskel lines and columns, the driver for the carrier.
const FormaColvane& FormaDaHeskel()
{
    // Copies and overrides as Dresk does, but also replaces the tag, several item columns and the
    // switches. Fields it leaves alone, such as quantidade at 79 and peso at 109, still follow
    // Colvane.
    static const FormaColvane f = [] {
        FormaColvane h = FormaDaColvane();
        h.nome = "heskel";
        h.tag = "/*PRG#8163*/";
        h.numero = {7, 106};
        h.marca = false;
        h.natureza = 13;
        h.cliente = 17;
        h.saida = 19;
        h.endereco = 19;
        h.cidade = 22;
        h.tituloNumero = 25;
        h.tituloVencimento = 27;
        h.tituloValor = 28;
        h.linhaItens = 33;
        h.codigo = 10;
        h.unidade = 98;
        h.unitario = 115;
        h.total = 143;
        h.aliquota = 156;
        h.totais = 60;
        // Makes the totals read the substitution base and tax from the note instead of printing
        // "0,00".
        h.substituicao = true;
        h.linhaTransporte = 67;
        h.transportadora = false;
        h.linhaEndereco = 0;
        h.linhaVolumes = 72;
        h.colunaEspecie = 45;
        h.marcaVolumes = false;
        h.colunaBruto = 125;
        h.colunaLiquido = 145;
        h.pedido = {76, 10};
        h.suframa = {76, 12};
        // Zero switches the ICMS summary off when Tabelas builds the form.
        h.linhaResumo = 0;
        h.linhaClassificacao = 0;
        h.motorista = true;
        return h;
    }();
    return f;
}

// Built once per form; the road keeps pointers into the tables.
const FormularioPagina& FormularioColvane()
{
    // The static is initialised by the first call, which also builds the record, and lives until
    // the program ends, so the returned reference stays valid between prints.
    static const Tabelas t(FormaDaColvane());
    return t.formulario;
}

const FormularioPagina& FormularioDresk()
{
    static const Tabelas t(FormaDaDresk());
    return t.formulario;
}

const FormularioPagina& FormularioHeskel()
{
    static const Tabelas t(FormaDaHeskel());
    return t.formulario;
}

namespace {

// Carries the open query and the two places to the placement table. The query is held by
// reference, so it must outlive the PrintBlock call.
struct Motorista {
    db::TQuery& q;
    Posicao nome;
    Posicao documento;
};

// Lines and columns are read from the record at print time, not fixed in the table, so one
// constant block serves whatever positions the caller passes.
const Block<Motorista> kMotorista{"motorista", {
    {.line = [](const Motorista& m) { return m.nome.linha; }, .column = [](const Motorista& m) { return m.nome.coluna; },
     .content = [](const Motorista& m) { return Valor(m.q, "NOME_MOTORISTA"); }},
    {.line = [](const Motorista& m) { return m.documento.linha; },
     .column = [](const Motorista& m) { return m.documento.coluna; },
     .content = [](const Motorista& m) {
         // Goes through DocumentoFatiado so that a driver registered without a number does not
         // print bare separators.
         return rtl::Variant(DocumentoFatiado(Texto(m.q, "TIPO_ENTIDADE"), Texto(m.q, "CPF_CNPJ")));
     }},
}};

} // namespace

// Finds the driver through the load of the note being printed: the load gives the employee, and
// the employee's entity gives the document. The joins are inner, so a load without a driver, or a
// driver without an entity, yields no row and nothing is printed.
void ImprimeMotoristaHeskel(TF_Nota_Faturada& Form, const std::string& tag, Posicao nome, Posicao documento)
{
    db::TQuery q(kBanco);
    // The alias NOME_MOTORISTA is the name kMotorista reads, so the two must change together.
    q.SQL.Add(Marca("SELECT", tag) + " R.SEQUENCIAL_ROMANEIO, R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA,");
    q.SQL.Add("        E.CPF_CNPJ, E.TIPO_ENTIDADE");
    q.SQL.Add("   FROM ZEPRA_VEN.ROMANEIO R, ZEPRA_RH.FUNCIONARIO F, ZEPRA_VEN.ENTIDADE E");
    q.SQL.Add("  WHERE R.CODIGO_MOTORISTA = F.CODIGO_FUNCIONARIO");
    q.SQL.Add("    AND R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO");
    q.SQL.Add("    AND F.ID_ENTIDADE = E.ID_ENTIDADE");
    // Reads the current row of the form's note query, which must therefore be open and standing on
    // the note being printed.
    q.ParamByName("SEQUENCIAL_ROMANEIO").AsFloat(Numero(Form.Q_Imprime_Nota, "SEQUENCIAL_ROMANEIO"));
    q.Open();
    if (!q.IsEmpty())
        printgrid::PrintBlock(Form.PrintGrid, kMotorista, Motorista{q, nome, documento});
}

// The pointer is dereferenced without a test, here and in the two functions below, so the caller
// must pass an existing form.
void impressao_nota_saida_colvane(TF_Nota_Faturada*& Form)
{
    ImprimeFormularioPagina(*Form, FormularioColvane());
}

void ImpressaoNotaSaidaDresk(TF_Nota_Faturada*& Form)
{
    ImprimeFormularioPagina(*Form, FormularioDresk());
}

void impressao_nota_saida_heskel(TF_Nota_Faturada*& Form)
{
    ImprimeFormularioPagina(*Form, FormularioHeskel());
}

// The macro takes the function by its exact name, so renaming an entry function means changing its
// line here as well.
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_colvane);
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, ImpressaoNotaSaidaDresk);
QUARION_PRINT_ENTRY(ReferenciaNotaFaturada, impressao_nota_saida_heskel);

} // namespace nota_saida
