/*
 * Shared base of the return invoice layouts: it builds their queries, runs the selected returns,
 * records them and supplies common print blocks. ImprimeDevolucoes ties it together: it builds the
 * header query from the layout's Consulta, and for each return locks the counter, settles the
 * number, lets the layout print and then records the result. The Monta functions write statement
 * text without opening it, and Abre binds a return's key and opens the query. Blocks read header
 * fields by alias, so the options that choose SQL columns must match the blocks a layout uses.
 */
#include "print/returns/U_Impressao_Nota_Devolucao.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/db/Dialect.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_devolucao {
namespace {

// The one database alias used by the queries and the update block here.
constexpr const char* kBanco = "Data_Base";

using nota_saida::Marca;
using printgrid::Block;
using printgrid::First;
using printgrid::Mask;

// The rural property's address, as the host chose it; none when it does not exist.
struct Propriedade {
    // Tells a property that was not found from one whose fields are merely blank; MontaCabecalho
    // chooses the address source by it.
    bool existe = false;
    std::string endereco, bairro, cidade, cep, uf, inscricao;
};

// Looks up the property the host's form points to. Null columns come back as '0', so a found
// property with gaps prints '0' there rather than the customer's data. Without a row the result is
// empty and the header falls back to the customer's address.
Propriedade LePropriedade(TF_Devolucao_Nota_Saida& Form, const Consulta& c)
{
    db::TQuery q(kBanco);
    q.SQL.Add((c.marcaPropriedade ? "select " + c.tag : std::string("select"))
              + " nvl(endereco,'0') endereco, nvl(bairro,'0') bairro, nvl(cidade,'0') cidade, nvl(cep,'0') cep,"
                " nvl(uf,'0') uf, nvl(inscricao_produtor,'0') inscricao_produtor  from zepra_coop.propriedade_rural");
    q.SQL.Add(" where id_propriedade_rural  = :propriedade");
    q.ParamByName("propriedade").AsFloat(Form.PropriedadeDevolucao);
    q.Open();
    if (q.IsEmpty())
        return {};
    return {true, Texto(q, "endereco"), Texto(q, "bairro"), Texto(q, "cidade"), Texto(q, "cep"), Texto(q, "uf"),
            Texto(q, "inscricao_produtor")};
}

} // namespace

// Turns the host's pointer into a reference once, so the code behind it needs no null test.
TF_Devolucao_Nota_Saida& FormDevolucao(TF_Devolucao_Nota_Saida* Owner)
{
    if (!Owner)
        throw rtl::Exception("O formulário de devoluções (TF_Devolucao_Nota_Saida) não foi informado.");
    return *Owner;
}

// Finds the company through the outgoing invoices of the return on which Q_Devolucao stands. With
// several invoices the first row returned decides; with none the result is 0.
double EmpresaDevolucaoApontada(TF_Devolucao_Nota_Saida& Form, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " NS.CODIGO_EMPRESA");
    q.SQL.Add("   FROM ZEPRA_MAT.NOTA_SAIDA NS");
    q.SQL.Add("   JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    q.ParamByName("ID_DEVOLUCAO_CLIENTE").AsFloat(Numero(Form.Q_Devolucao, "ID_DEVOLUCAO_CLIENTE"));
    q.Open();
    return q.IsEmpty() ? 0 : Numero(q, "CODIGO_EMPRESA");
}

// Writes the header statement into cab and binds the property's values; the caller opens it. The
// branches supply the same aliases, such as ENDERECO_CLIENTE and CGC_CLIENTE, so the print code
// need not know which source was used. A new branch must keep them.
void MontaCabecalho(db::TQuery& cab, TF_Devolucao_Nota_Saida& Form, const Consulta& c)
{
    // The entry invoice's own property is joined instead of the host's choice.
    const Propriedade p = c.propriedadeDaEntrada || c.semPropriedade ? Propriedade{} : LePropriedade(Form, c);
    // The query may hold an earlier statement, so it is closed and emptied before being rebuilt.
    cab.Close();
    cab.SQL.Clear();
    cab.SQL.Add(Marca("SELECT", c.tag) + " DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE,");
    // The remark's column name changes with its source: OBSERVACOES from the entry invoice,
    // OBSERVACAO from the return. The layout must read the one its option selects.
    cab.SQL.Add(std::string("       DEVOLUCAO_CLIENTE.SITUACAO SITUACAO_DEVOLUCAO, ")
                + (c.observacoesEntrada ? "NOTA_ENTRADA.OBSERVACOES," : "DEVOLUCAO_CLIENTE.OBSERVACAO,"));
    if (c.tipoNota)
        cab.SQL.Add("       DEVOLUCAO_CLIENTE.TIPO_NOTA,");
    // The database clock at the moment the header is opened. BlocoCabecalho reads this alias when
    // a layout gives a position for the hour.
    if (c.horaEntrada)
        cab.SQL.Add("       TO_CHAR(" + db::kSysdate + ",'HH24:MI:SS') HORA_ENTRADA,");
    // BlocoTotais reads these two aliases when called with substituicao true, so both settings go
    // together.
    if (c.substituicao) {
        cab.SQL.Add("       ZEPRA_FIS.BASE_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS_SUBSTITUICAO,");
        cab.SQL.Add("       ZEPRA_FIS.VALOR_ICMS_SUBSTITUICAO_ENTR(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS_SUBSTITUICAO,");
    }
    cab.SQL.Add("       NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA.NOTA_ENTRADA, NOTA_ENTRADA.CODIGO_EMPRESA,");
    cab.SQL.Add("       NOTA_ENTRADA.CODIGO_FORNECEDOR, NOTA_ENTRADA.CODIGO_CLIENTE, NOTA_ENTRADA.ESPECIE, NOTA_ENTRADA.SERIE,");
    cab.SQL.Add("       NOTA_ENTRADA.DATA_ENTRADA, NOTA_ENTRADA.DATA_EMISSAO, NOTA_ENTRADA.TOTAL_PRODUTOS,");
    cab.SQL.Add("       NOTA_ENTRADA.VALOR_TOTAL, NOTA_ENTRADA.DESCONTOS DESCONTO, NOTA_ENTRADA.FRETE,");
    cab.SQL.Add("       NOTA_ENTRADA.DESPESAS_ACESSORIAS, NOTA_ENTRADA.ESPECIE_VOLUMES, NOTA_ENTRADA.SITUACAO,");
    // 'C' becomes '1' and any other value, null included, becomes '2'.
    cab.SQL.Add("       DECODE(NOTA_ENTRADA.TIPO_FRETE, 'C','1','2') TIPO_FRETE, NOTA_ENTRADA.SEQUENCIAL_LANCAMENTO,");
    cab.SQL.Add("       NOTA_ENTRADA.PESO_BRUTO, NOTA_ENTRADA.PESO_LIQUIDO, NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA,");
    // The alias is kept with a zero, so code that reads QUANTIDADE_VOLUMES works under either
    // option.
    if (c.semVolumes) {
        cab.SQL.Add("       0 QUANTIDADE_VOLUMES,");
    } else {
        // Adds up the quantities of the items of all outgoing invoices the return refers to, in a
        // subquery so that the header keeps one row per return.
        cab.SQL.Add("       (SELECT SUM(DCI.QUANTIDADE)");
        cab.SQL.Add("          FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
        cab.SQL.Add("          JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI ON DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
        cab.SQL.Add("         WHERE DCN.ID_DEVOLUCAO_CLIENTE = DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE) QUANTIDADE_VOLUMES,");
    }
    cab.SQL.Add("       CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA, CLIENTE.NOME_FANTAZIA,");
    cab.SQL.Add(std::string("       CLIENTE.E_MAIL, ")
                + (c.propriedadeDaEntrada ? "COALESCE(PR.TELEFONE, CLIENTE.FONE)" : "CLIENTE.FONE")
                + " FONE_CLIENTE, CLIENTE.FAX FAX_CLIENTE, CLIENTE.ENDERECO_COBRANCA,");
    cab.SQL.Add("       CLIENTE.NUMERO_COBRANCA, CLIENTE.BAIRRO_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CEP_COBRANCA,");
    cab.SQL.Add("       CLIENTE.UF_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ, CLIENTE.CODIGO_CONTA_CONTABIL,");
    cab.SQL.Add("       CLIENTE.SUFRAMA, CLIENTE.DATA_VALIDADE_SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.ID_ENTIDADE,");
    cab.SQL.Add("       CLIENTE.PONTO_REFERENCIA,");
    // The choice between property and customer is made field by field: a property with an address
    // but no district prints its own address and the customer's district. For customers in UF 'EX'
    // the customer's registration, postal code and state are left blank.
    if (c.propriedadeDaEntrada) {
        cab.SQL.Add("       NOTA_ENTRADA.USO_INTERNO, CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.ENDERECO, NVL(CLIENTE.ENDERECO, '') ||' '|| NVL(CLIENTE.NUMERO, '')) ENDERECO_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.BAIRRO, CLIENTE.BAIRRO) BAIRRO_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.INSCRICAO_ESTADUAL, DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL)) INSCRICAO_ESTADUAL_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.CIDADE, CLIENTE.CIDADE) CIDADE_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.CEP, DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP)) CEP_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.UF, DECODE(CLIENTE.UF,'EX','',CLIENTE.UF)) UF_CLIENTE,");
        cab.SQL.Add("       COALESCE(PR.CNPJ, CLIENTE.CGC) CGC_CLIENTE,");
    } else if (c.clienteComoCadastrado) {
        // Name and tax number exactly as the customer's record has them; the address still comes
        // from the branches below.
        cab.SQL.Add("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.CGC CGC_CLIENTE,");
    } else {
        // Puts the entity's code before its name, as in "123 - Nome".
        cab.SQL.Add("       ENTIDADE.CODIGO_ENTIDADE ||' - '|| NVL(ENTIDADE.NOME, '') RAZAO_SOCIAL_CLIENTE,");
    }
    // Three address sources, tested in this order: the entry invoice's property, the property
    // chosen by the host, the customer. The first has already written its columns, so it adds
    // nothing here.
    if (c.propriedadeDaEntrada) {
        // Taken above, the property's before the customer's.
    } else if (p.existe) {
        // The property's texts are values, never statement text.
        cab.SQL.Add("       CAST(:endereco_propriedade AS VARCHAR) ENDERECO_CLIENTE,");
        cab.SQL.Add("       CAST(:bairro_propriedade AS VARCHAR) BAIRRO_CLIENTE,");
        cab.SQL.Add("       CAST(:inscricao_propriedade AS VARCHAR) INSCRICAO_ESTADUAL_CLIENTE,");
        cab.SQL.Add("       CAST(:cidade_propriedade AS VARCHAR) CIDADE_CLIENTE,");
        cab.SQL.Add("       CAST(:cep_propriedade AS VARCHAR) CEP_CLIENTE,");
        cab.SQL.Add("       CAST(:uf_propriedade AS VARCHAR) UF_CLIENTE,");
    } else {
        // Street and number are joined with a space; a null part counts as empty, so the other
        // part still prints.
        cab.SQL.Add("       NVL(CLIENTE.ENDERECO, '') ||' '|| NVL(CLIENTE.NUMERO, '') ENDERECO_CLIENTE,");
        cab.SQL.Add("       CLIENTE.BAIRRO BAIRRO_CLIENTE,");
        cab.SQL.Add("       DECODE(CLIENTE.UF,'EX','',CLIENTE.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_CLIENTE,");
        cab.SQL.Add("       CLIENTE.CIDADE CIDADE_CLIENTE,");
        cab.SQL.Add("       DECODE(CLIENTE.UF,'EX','',CLIENTE.CEP) CEP_CLIENTE,");
        cab.SQL.Add("       DECODE(CLIENTE.UF,'EX','',CLIENTE.UF) UF_CLIENTE,");
    }
    // The two excluded options have already selected CGC_CLIENTE, and a second column with that
    // alias would be ambiguous to the readers.
    if (!c.propriedadeDaEntrada && !c.clienteComoCadastrado) {
        cab.SQL.Add("       CASE WHEN CLIENTE.UF = 'EX' THEN NULL");
        cab.SQL.Add("            WHEN CONFIG_ZEPRA.CALCULO_FATURAMENTO = 'METODO_C'");
        // Strips the punctuation, so 12.345.678/0001-90 becomes 12345678000190.
        cab.SQL.Add("            THEN REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', '')");
        cab.SQL.Add("            ELSE CLIENTE.CGC END CGC_CLIENTE,");
    }
    cab.SQL.Add("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,");
    cab.SQL.Add("       TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA CODIGO_TRANSPORTADORA,");
    // A return without a carrier, or whose carrier has no name, prints 'O PROPRIO'.
    cab.SQL.Add("       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,");
    cab.SQL.Add("       NVL(TRANSPORTADORA.ENDERECO, '') ||' '|| NVL(TRANSPORTADORA.NUMERO, '') ENDERECO_TRANSPORTADORA,");
    cab.SQL.Add("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,");
    cab.SQL.Add("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,");
    cab.SQL.Add("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,");
    cab.SQL.Add("       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,");
    cab.SQL.Add("       TRANSPORTADORA.PLACA_VEICULO,");
    // The alias used here exists only through the extra join further down, which is added under
    // the same option.
    if (c.tipoTransportadora)
        cab.SQL.Add("       ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP,");
    cab.SQL.Add("       ZEPRA_MAT.F_NATUREZA_OPERACAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) CODIGO_NATUREZA_OPERACAO,");
    cab.SQL.Add("       NATUREZA_OPERACAO.NOME DESCRICAO_NATUREZA_OPERACAO,");
    // Rates, bases and values come from database functions on the entry invoice's key, so the
    // header needs no item rows to show them.
    cab.SQL.Add("       ZEPRA_MAT.F_ALIQUOTA_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) ALIQUOTA_ICMS,");
    cab.SQL.Add("       ZEPRA_MAT.F_BASE_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) BASE_ICMS,");
    cab.SQL.Add("       ZEPRA_MAT.F_VALOR_ICMS(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) IMPOSTO_ICMS,");
    cab.SQL.Add("       ZEPRA_MAT.F_VALOR_IPI(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA) VALOR_TOTAL_IPI");
    // Entry invoice, customer and entity are inner joins: a return lacking one of them does not
    // appear in the run. Carrier, operation and customer type are left joins, so their absence
    // just leaves fields empty.
    cab.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE DEVOLUCAO_CLIENTE");
    cab.SQL.Add("  JOIN ZEPRA_MAT.NOTA_ENTRADA NOTA_ENTRADA");
    cab.SQL.Add("    ON NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA = DEVOLUCAO_CLIENTE.SEQUENCIAL_NOTA_ENTRADA");
    cab.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_ENTRADA.CODIGO_CLIENTE");
    cab.SQL.Add("  JOIN ZEPRA_VEN.ENTIDADE ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE");
    cab.SQL.Add("  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA");
    cab.SQL.Add("    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_ENTRADA.SEQUENCIAL_TRANSPORTADORA");
    if (c.tipoTransportadora) {
        cab.SQL.Add("  LEFT JOIN ZEPRA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA");
        cab.SQL.Add("    ON ENTIDADE_TRANSPORTADORA.ID_ENTIDADE = TRANSPORTADORA.ID_ENTIDADE");
    }
    cab.SQL.Add("  LEFT JOIN ZEPRA_MAT.NATUREZA_OPERACAO NATUREZA_OPERACAO");
    cab.SQL.Add("    ON NATUREZA_OPERACAO.CODIGO_NATUREZA_OPERACAO = ZEPRA_MAT.NATUREZA_DEVOLUCAO(NOTA_ENTRADA.SEQUENCIAL_NOTA_ENTRADA)");
    cab.SQL.Add("  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE TIPO_CLIENTE");
    cab.SQL.Add("    ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE");
    // Attaches the configuration to every return without a key. This counts on the table having at
    // most one row; a second would print each return twice.
    cab.SQL.Add("  LEFT JOIN ZEPRA.CONFIG_ZEPRA CONFIG_ZEPRA ON 1 = 1");
    // Supplies the PR columns used above; it is left out otherwise because no other column refers
    // to it.
    if (c.propriedadeDaEntrada)
        cab.SQL.Add("  LEFT JOIN ZEPRA_COOP.PROPRIEDADE_RURAL PR ON PR.ID_PROPRIEDADE_RURAL = NOTA_ENTRADA.ID_PROPRIEDADE_RURAL");
    // The chosen returns are read from a work table under key 0, which must be filled before the
    // header is opened.
    cab.SQL.Add(" WHERE DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE IN (select numero from zepra.clausula_in where chave = 0)");
    // The selection has no order of its own: the returns print in the order they were registered.
    cab.SQL.Add(c.porNotaEntrada ? " ORDER BY NOTA_ENTRADA.NOTA_ENTRADA, DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE"
                                 : " ORDER BY DEVOLUCAO_CLIENTE.ID_DEVOLUCAO_CLIENTE");
    // The parameters exist only in the branch that wrote the placeholders. The test is enough,
    // since p stays empty whenever the entry invoice's property is used.
    if (p.existe) {
        cab.ParamByName("endereco_propriedade").AsString(p.endereco);
        cab.ParamByName("bairro_propriedade").AsString(p.bairro);
        cab.ParamByName("inscricao_propriedade").AsString(p.inscricao);
        cab.ParamByName("cidade_propriedade").AsString(p.cidade);
        cab.ParamByName("cep_propriedade").AsString(p.cep);
        cab.ParamByName("uf_propriedade").AsString(p.uf);
    }
}

// Writes the statement for the invoices a return refers to. It is built once per run, and Abre
// opens it again for each return.
void MontaReferencias(db::TQuery& q, const Consulta& c)
{
    q.SQL.Clear();
    // The property's key is selected only under the by-number option, so other layouts cannot read
    // it.
    q.SQL.Add(Marca("SELECT", c.tag) + " NS.NOTA_SAIDA, NS.DATA_EMISSAO"
              + std::string(c.referenciasPorNumero ? ", NS.ID_PROPRIEDADE_RURAL" : ""));
    q.SQL.Add("   FROM ZEPRA_MAT.NOTA_SAIDA NS");
    q.SQL.Add("   JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    // Ordering by number takes the link's key as a tie-break, so invoices with equal numbers keep
    // a fixed order.
    q.SQL.Add(c.referenciasPorNumero ? "  ORDER BY NS.NOTA_SAIDA, DCN.ID_DEVOLUCAO_CLIENTE_NOTA"
                                     : "  ORDER BY DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
}

// An aggregate without GROUP BY returns one row even when nothing matches; the sum is then null
// instead of the row missing.
std::string VolumesReferenciados(double idDevolucaoCliente, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(Marca("SELECT", tag) + " SUM(NS.QUANTIDADE_VOLUMES) VOLUMES");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NS");
    q.SQL.Add("  JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN ON DCN.SEQUENCIAL_NOTA_SAIDA = NS.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    q.ParamByName("ID_DEVOLUCAO_CLIENTE").AsFloat(idDevolucaoCliente);
    q.Open();
    return q.IsEmpty() ? std::string() : Texto(q, "VOLUMES");
}

// Writes the item statement: product rows and, unless porItem is set, discount rows and optionally
// the invoices' remarks, joined by UNION ALL. The parts are matched by position, so a column added
// to one must be added to the others at the same place. Abre supplies the return's key, which the
// parts name alike.
void MontaItens(db::TQuery& q, const std::string& tag, const Itens& itens)
{
    // Every part gives the same columns; ORDEM_TEXTO keeps the pieces of one
    // remark in their order after the rows the product code sorts.
    const std::string ipiZero = itens.ipi ? ", 0 VALOR_IPI, 0 ALIQUOTA_IPI" : "";
    q.SQL.Clear();
    // The outer SELECT adds the total number of rows to each row, text rows included. Its
    // parenthesis is closed at the end of the function, so this option does not combine with
    // porItem, which returns earlier.
    if (itens.porDescricao)
        q.SQL.Add("SELECT I.*,        COUNT(1) Over() QTD_ITENS   FROM(");
    q.SQL.Add(Marca("SELECT", tag) + " DCI.ID_DEVOLUCAO_CLIENTE_ITEM, DCI.ID_DEVOLUCAO_CLIENTE_NOTA,");
    q.SQL.Add("       DCI.SEQUENCIAL_PRODUTO, DCI.QUANTIDADE, DCI.VALOR_UNITARIO, DCI.CODIGO_ALMOXARIFADO,");
    q.SQL.Add("       DCI.SEQUENCIAL_CONTA_CORRENTE, DCI.PESO, DCI.SEQUENCIAL_CONTA_CORRENTE_CANC,");
    // By default a product sold in 'KG' is priced by weight: quantity 4, weight 10.5 and price
    // 2.00 give 21.00. With porQuantidade the same row gives 8.00.
    if (itens.porQuantidade) {
        q.SQL.Add("       DCI.QUANTIDADE * DCI.VALOR_UNITARIO VALOR_TOTAL_PRODUTO,");
    } else {
        q.SQL.Add("       DECODE(PRODUTO.CODIGO_UNIDADE_MEDIDA, 'KG', DCI.PESO * DCI.VALOR_UNITARIO,");
        q.SQL.Add("              DCI.QUANTIDADE * DCI.VALOR_UNITARIO) VALOR_TOTAL_PRODUTO,");
    }
    q.SQL.Add("       PRODUTO.CODIGO_PRODUTO, PRODUTO.DESCRICAO_FATURAMENTO DESCRICAO_PRODUTO,");
    q.SQL.Add("       PRODUTO.CODIGO_UNIDADE_MEDIDA, PRODUTO.CLASSIFICACAO_FISCAL, IGI.CODIGO_SITUACAO_TRIBUTARIA,");
    // Drops the remark when the ICMS rule is marked with the regime and the customer is not; a
    // customer with a null mark counts as not having it.
    if (itens.ipi) {
        q.SQL.Add("       CASE WHEN IGI.REGIME_RICMS_DECRETO_49113 = 1 AND NVL(C.REGIME_RICMS_DECRETO_49113, 0) <> 1");
        q.SQL.Add("            THEN NULL ELSE IGI.OBSERVACAO END OBSERVACAO,");
    } else {
        q.SQL.Add("       IGI.OBSERVACAO,");
    }
    // The first 21 columns are common to the parts. With ipi two more follow and ORDEM_TEXTO is
    // column 24, otherwise it is column 22, the numbers used in the final ORDER BY. ipiDoItem and
    // classificacao add columns the text rows do not have, so they belong with porItem.
    q.SQL.Add("       PRODUTO.EMBALAGEM, ISP.DESCONTO, IGI.ALIQUOTA ALIQUOTA_ICMS, N.NOTA_SAIDA, 0 VALOR_DESCONTO"
              + std::string(itens.ipi ? ", ISP.VALOR_IPI, PRODUTO.ALIQUOTA_IPI" : "")
              + std::string(itens.ipiDoItem ? ", ISP.VALOR_IPI, ISP.ALIQUOTA_IPI" : "")
              + std::string(itens.classificacao ? ", PRODUTO.ALIQUOTA_IPI, CF.CODIGO_CLASSIFICACAO" : "") + ", 0 ORDEM_TEXTO");
    q.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
    q.SQL.Add("  JOIN ZEPRA_VEN.DEVOLUCAO_CLIENTE_ITEM DCI ON DCI.ID_DEVOLUCAO_CLIENTE_NOTA = DCN.ID_DEVOLUCAO_CLIENTE_NOTA");
    q.SQL.Add("  JOIN ZEPRA_VEN.PRODUTO PRODUTO ON PRODUTO.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.ITEM_SAIDA_PRODUTO ISP");
    q.SQL.Add("    ON ISP.SEQUENCIAL_NOTA_SAIDA = N.SEQUENCIAL_NOTA_SAIDA AND ISP.SEQUENCIAL_PRODUTO = DCI.SEQUENCIAL_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE");
    q.SQL.Add("  LEFT JOIN ZEPRA_MAT.ESTADO E ON E.UF = C.UF");
    if (itens.classificacao)
        q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = PRODUTO.ID_CLASSIFICACAO_FISCAL");
    // The ICMS rule is found by the product's group, the region of the customer's state and the
    // order category of the outgoing invoice. Left joins keep an item without a matching rule,
    // with its rate null.
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = PRODUTO.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS IGI ON IGI.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("   AND IGI.DESTINO = E.CODIGO_REGIAO_UF AND IGI.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    // Sorting is by column position: 1 is the item's key, 11 the product code and 12 the
    // description. Inserting a column before them changes the order without an error.
    if (itens.porItem) {
        // The products alone, by the item's key, then the description (or by product code).
        q.SQL.Add(itens.porCodigo ? " ORDER BY 11, 1" : " ORDER BY 1, 12");
        // Leaves before the discount and remark rows are added.
        return;
    }
    q.SQL.Add(" UNION ALL");
    // Ten zeros fill the numeric columns, and the null product code in column 11 sorts these rows
    // after the products. The label and percentage go in the description: type 'PR' with 5 gives
    // "DESCONTO PROMOCIONAL.....:  5.00%". The amount goes in VALOR_DESCONTO.
    q.SQL.Add("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL,");
    q.SQL.Add("       NVL(DECODE(NSD.TIPO,'PR', 'DESCONTO PROMOCIONAL.....:  ','CO', 'DESCONTO CONCEDIDO.......:  '), '')");
    q.SQL.Add("       ||NVL(TRIM(TO_CHAR(NSD.PERCENTUAL,'990.00')), '')||'%',");
    q.SQL.Add("       NULL, NULL, NULL, NULL, NULL, 0, 0, 0, NSD.VALOR" + ipiZero + ", 0");
    q.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA_DESCONTO NSD ON NSD.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    // Besides 'ES' this also leaves out rows with a null type, since comparing null is never true.
    q.SQL.Add("   AND NSD.TIPO                  <> 'ES'");
    // Remarks are cut into pieces of 130 characters, at most three. One of 300 characters gives
    // rows of 130, 130 and 40.
    if (itens.observacoes) {
        struct Parte {
            const char* pedaco;
            const char* condicao;
        };
        // Each condition lets a piece through only when the text reaches it, so short remarks add
        // no blank rows.
        const Parte partes[] = {{"SUBSTR(N.OBSERVACOES_CORPO,1,130)", "N.OBSERVACOES_CORPO IS NOT NULL"},
                                {"SUBSTR(N.OBSERVACOES_CORPO,131,130)", "LENGTH(N.OBSERVACOES_CORPO) > 130"},
                                {"SUBSTR(N.OBSERVACOES_CORPO,261,130)", "LENGTH(N.OBSERVACOES_CORPO) > 260"}};
        // The invoice link's key times ten plus this counter orders the pieces: key 57 gives 571,
        // 572 and 573, before key 58 with 581. The factor leaves room for nine pieces.
        int parte = 1;
        for (const Parte& p : partes) {
            q.SQL.Add(" UNION ALL");
            q.SQL.Add("SELECT 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, NULL, NULL, NULL, NULL, NULL,");
            q.SQL.Add("       " + std::string(p.pedaco) + ", NULL, 0, 0, 0, 0" + ipiZero + ", DCN.ID_DEVOLUCAO_CLIENTE_NOTA * 10 + "
                      + std::to_string(parte++));
            q.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE_NOTA DCN");
            q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = DCN.SEQUENCIAL_NOTA_SAIDA");
            q.SQL.Add(" WHERE DCN.ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
            q.SQL.Add("   AND " + std::string(p.condicao));
        }
    }
    // The item key last: rows of one description keep the order they were returned in.
    if (itens.porDescricao)
        q.SQL.Add(") I  ORDER BY DESCRICAO_PRODUTO, ID_DEVOLUCAO_CLIENTE_NOTA, ID_DEVOLUCAO_CLIENTE_ITEM");
    else
        q.SQL.Add(" ORDER BY 11, 1, " + std::to_string(itens.ipi ? 24 : 22));
}

// Works for any query here whose parameter is ID_DEVOLUCAO_CLIENTE. Closing first makes the new
// key take effect instead of leaving the previous return's rows.
void Abre(db::TQuery& q, double idDevolucaoCliente)
{
    q.Close();
    q.ParamByName("ID_DEVOLUCAO_CLIENTE").AsFloat(idDevolucaoCliente);
    q.Open();
    q.First();
}

// Collects the totals of all rows, because the sheet rule needs them together, then returns the
// cursor to the start. It moves the cursor, so it must not be called in the middle of printing
// items. Discount and remark rows count as rows with a total of 0; no rows give 0 sheets.
int ContaFolhas(db::TQuery& itens, const nota_saida::RegraTransporte& regra)
{
    std::vector<double> totais;
    for (itens.First(); !itens.Eof(); itens.Next())
        totais.push_back(Numero(itens, "VALOR_TOTAL_PRODUTO"));
    itens.First();
    return totais.empty() ? 0 : nota_saida::ContaFolhas(regra, int(totais.size()), totais);
}

// True only when the parameter exists and is 0. A missing value counts as numbered forms.
bool FormularioSemNumero()
{
    const rtl::Variant controla = LerParametro("controla_formulario");
    return !controla.IsNull() && controla.AsFloat() == 0;
}

// Marks the return as printed with its number and raises the company's counter, both in one block.
// With the counter at 150, number 140 leaves 150 and number 151 makes it 151; a null counter
// counts as 0.
void RegistraDevolucao(double nota, double empresa, double idDevolucaoCliente, const Consulta& c)
{
    db::TBlock b(kBanco);
    b.Add("UPDATE" + std::string(c.marcaRegistro ? " " + c.tag : "") + " ZEPRA_VEN.DEVOLUCAO_CLIENTE\n"
          "   SET SITUACAO = 'I',\n"
          "       NUMERO_NOTA_ENTRADA = :nota\n"
          " WHERE ID_DEVOLUCAO_CLIENTE = :ID_DEVOLUCAO_CLIENTE");
    // The counter never moves back: an older entry invoice's number leaves it as it is.
    b.Add("UPDATE" + std::string(c.marcaContador ? " " + c.tag : "") + " ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA\n"
          "   SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), CAST(:nota AS NUMERIC))\n"
          " WHERE CODIGO_EMPRESA = :empresa");
    // Its COMMIT is the run's, once the pages are out.
    b.EndsWithCommit = false;
    // Bound after both statements are in the block, because the number is used in each of them.
    b.ParamByName("nota").AsFloat(nota);
    b.ParamByName("empresa").AsFloat(empresa);
    b.ParamByName("ID_DEVOLUCAO_CLIENTE").AsFloat(idDevolucaoCliente);
    b.Execute();
}

// Prints a text that may contain several lines, advancing the caller's Line. Afterwards Line is on
// the last line printed, not the one below, so the caller must step on before printing more. A
// text that ends in a carriage return leaves it one line further.
void PrintTextLines(TPrintGrid& grid, const std::string& Text, int& Line, int column,
                    const std::function<void()>& novaLinha)
{
    std::string resto = RemoveAcentos(Text);
    // Without a carriage return the text goes out in one call, even when it is empty, and Line
    // does not change.
    if (resto.find('\r') == std::string::npos) {
        grid.Imp(Line, column, resto);
        return;
    }
    while (!resto.empty()) {
        resto = SubstituiTexto(resto, "\n", "");
        const std::size_t cr = resto.find('\r');
        if (cr == std::string::npos) {
            grid.Imp(Line, column, resto);
            return;
        }
        grid.Imp(Line, column, resto.substr(0, cr));
        resto.erase(0, cr + 1);
        ++Line;
        // Called after Line has advanced and before the next piece prints, so the caller can act
        // on a full page first.
        if (novaLinha)
            novaLinha();
    }
}

// Pads to six digits: 123 becomes 000123. A longer number keeps all its digits.
std::string NumeroDocumento(double numero)
{
    return rtl::FormatFloat("000000", numero);
}

// Any person type other than "J", an empty one included, is handled as "F".
std::string DocumentoCliente(const std::string& tipoPessoa, const std::string& cgc)
{
    return nota_saida::DocumentoCliente(tipoPessoa == "J" ? "J" : "F", cgc);
}

// Runs a layout, given as a Roteiro, over the selected returns. The optional callbacks numero and
// registro replace the standard numbering and recording; without them the return takes the entry
// invoice's number and RegistraDevolucao writes it.
void ImprimeDevolucoes(TF_Devolucao_Nota_Saida& Form, TPrintGrid& grid, const Roteiro& roteiro)
{
    const Consulta& c = roteiro.consulta;
    db::TQuery referencias(kBanco);
    MontaReferencias(referencias, c);
    // A refused dialog ends the run quietly, before the grid or any return has been touched.
    if (roteiro.dialogo && !Form.PrintDialog1.Execute())
        return;

    nota_saida::ConfiguraPagina(grid, roteiro.pagina);

    // The property and header queries once the set-up dialog has been answered.
    db::TQuery cab(kBanco);
    // Handed over as a callback, so PercorreNoTrabalho decides when the header is read; it must
    // leave the cursor on the first return.
    const auto abre = [&] {
        MontaCabecalho(cab, Form, c);
        cab.Open();
        cab.First();
    };
    // The last callback handles one return, the row on which cab stands. The transaction is lent
    // by the caller, which alone confirms it.
    nota_saida::PercorreNoTrabalho(grid, cab, roteiro.setup, abre, [&](nota_saida::TransacaoNumeracao& transacao) {
        // The number starts at 0 and is settled below, before the layout prints.
        Devolucao d{grid, cab, 0};
        // The return as it stands once no other run can number it: one
        // recorded already, by a run beside this one too, prints with its
        // recorded number and nothing of it is written again.
        const double empresa = Numero(cab, "CODIGO_EMPRESA");
        // The lock comes before the state is read again. The other way round, another run could
        // record the return between the two steps and it would be numbered twice. The cab row was
        // read before the lock, so its own state is not enough.
        nota_saida::TravaContador(empresa);
        const nota_saida::EstadoNota atual = nota_saida::ReleDevolucao(Numero(cab, "ID_DEVOLUCAO_CLIENTE"), empresa);
        const bool registrada = atual.situacao == "I";
        if (registrada)
            d.numero = atual.temNumero ? atual.numero : Numero(cab, "NOTA_ENTRADA");
        else
            d.numero = roteiro.numero ? roteiro.numero(d) : Numero(cab, "NOTA_ENTRADA");
        // Opened before the layout prints, since it receives the references already on this
        // return's first row.
        Abre(referencias, Numero(cab, "ID_DEVOLUCAO_CLIENTE"));
        roteiro.imprime(d, referencias);
        // Leaves this return only; the run continues with the next.
        if (registrada)
            return;
        // Tells the transaction which number was used. The counter's name is empty unless one of
        // the layout's callbacks has set it; with a name, company and document key go along so the
        // number can be traced to its return.
        const auto registra = [&] {
            if (d.contador.empty())
                transacao.Registra(d.numero);
            else
                transacao.Registra(nota_saida::NumeroEntregue{.empresa = empresa,
                                                              .numero = d.numero,
                                                              .chave = Numero(cab, "ID_DEVOLUCAO_CLIENTE"),
                                                              .documento = "DEVOLUCAO_CLIENTE",
                                                              .contador = d.contador});
        };
        // The layout chooses whose state counts: the return's own or that of its entry invoice.
        const std::string situacao = Texto(cab, roteiro.situacaoDevolucao ? "SITUACAO_DEVOLUCAO" : "SITUACAO");
        const bool impressa = roteiro.devolucaoImpressa && Texto(cab, "SITUACAO_DEVOLUCAO") == "I";
        // A layout that supplies registro must supply registra too, because it is called without a
        // test and decides whether anything is recorded.
        if (roteiro.registro) {
            if (roteiro.registra(d)) {
                roteiro.registro(d);
                registra();
            }
        } else if (!impressa && situacao != "I" && (situacao != "C" || roteiro.registraCancelada)) {
            // Reached when neither state says 'I'; a cancelled one, 'C', gets here only if the
            // layout allows it. The number is registered after the update, so a failing update
            // registers nothing.
            RegistraDevolucao(d.numero, Numero(cab, "CODIGO_EMPRESA"), Numero(cab, "ID_DEVOLUCAO_CLIENTE"), c);
            registra();
        }
    });
}

// --- Blocks -------------------------------------------------------------------

std::function<rtl::Variant(const Devolucao&)> Campo(const char* campo)
{
    // Keeps the pointer, not a copy, so the name should be a literal. The value stays a variant,
    // which lets a mask in the placement format it.
    return [campo](const Devolucao& d) { return Valor(d.cab, campo); };
}

// Like Campo, but gives the date as finished text, so the placement needs no mask.
std::function<rtl::Variant(const Devolucao&)> DataCampo(const char* campo)
{
    return [campo](const Devolucao& d) { return rtl::Variant(Data(d.cab, campo)); };
}

// Left as a number rather than text, because BlocoCabecalho applies the layout's mask to it.
rtl::Variant NumeroImpresso(const Devolucao& d)
{
    return rtl::Variant(d.numero);
}

// Builds the header block from a layout's positions. The common fields are placed in every case;
// mark, hour and stub number are added only when their line is not 0.
Block<Devolucao> BlocoCabecalho(const PosicoesCabecalho& p)
{
    // Without a mask the number prints in its shortest decimal form.
    const printgrid::Content<Devolucao> numero =
        p.mascaraNumero ? printgrid::Content<Devolucao>(NumeroImpresso)
                        : printgrid::Content<Devolucao>([](const Devolucao& d) { return rtl::Variant(rtl::FloatToStr(d.numero)); });
    // The mask goes with the numeric content, and no format with the text made by FloatToStr, so
    // the two choices must stay in step.
    const printgrid::Formats formatoNumero = p.mascaraNumero ? printgrid::Formats{Mask(p.mascaraNumero)} : printgrid::Formats{};
    auto em = [](Posicao pos, printgrid::Content<Devolucao> conteudo, printgrid::Formats formato = {}, int estilo = 0) {
        return printgrid::Placement<Devolucao>{.line = pos.linha, .column = pos.coluna, .content = std::move(conteudo),
                                               .format = std::move(formato), .style = estilo};
    };
    Block<Devolucao> b{"cabeçalho", {
        em(p.numero, numero, formatoNumero, printgrid::Expandido),
        em(p.natureza, Campo("DESCRICAO_NATUREZA_OPERACAO"), {First(40)}, p.estiloNatureza),
        em(p.codigoNatureza, Campo("CODIGO_NATUREZA_OPERACAO")),
        em(p.cliente, Campo("RAZAO_SOCIAL_CLIENTE")),
        em(p.documento, [](const Devolucao& d) {
            // The document is formatted by the customer's person type, read from the same header
            // row.
            return rtl::Variant(DocumentoCliente(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "CGC_CLIENTE")));
        }),
        em(p.emissao, DataCampo("DATA_EMISSAO")),
        em(p.endereco, Campo("ENDERECO_CLIENTE")),
        em(p.bairro, Campo("BAIRRO_CLIENTE")),
        em(p.cep, Campo("CEP_CLIENTE")),
        em(p.entrada, DataCampo("DATA_ENTRADA")),
        em(p.cidade, Campo("CIDADE_CLIENTE")),
        em(p.fone, Campo("FONE_CLIENTE")),
        em(p.uf, Campo("UF_CLIENTE")),
        em(p.inscricao, Campo("INSCRICAO_ESTADUAL_CLIENTE")),
    }};
    // Inserted at the front, so the mark comes before the other header placements.
    if (p.marca.linha)
        b.placements.insert(b.placements.begin(), em(p.marca, "XX"));
    // Needs HORA_ENTRADA in the header query, which is there only with the horaEntrada option.
    if (p.hora.linha)
        b.placements.push_back(em(p.hora, Campo("HORA_ENTRADA")));
    // Repeats the invoice number with the same content and format, so both places on the paper
    // show the same text.
    if (p.canhoto.linha)
        b.placements.push_back(em(p.canhoto, numero, formatoNumero, printgrid::Expandido));
    return b;
}

// Two rows of five amounts in the same columns, the second two lines lower: linha 58 prints on 58
// and 60. The insurance field, second in the lower row, is a fixed "0,00".
Block<Devolucao> BlocoTotais(int linha, const std::array<int, 5>& c, bool substituicao)
{
    constexpr const char* kValor = "###,###,##0.00";
    // Chooses between the field and a ready-made "0,00". Without substitution the field is not
    // read at all, so the header query may lack it.
    auto zero = [](const char* campo, bool valor) {
        return valor ? printgrid::Content<Devolucao>(Campo(campo)) : printgrid::Content<Devolucao>("0,00");
    };
    // Used where the amount is a field; the ready-made text gets an empty format instead, as it is
    // already in its final form.
    const printgrid::Formats valor{Mask(kValor)};
    return {"totais", {
        {.line = linha, .column = c[0], .content = Campo("BASE_ICMS"), .format = {Mask(kValor)}},
        {.line = linha, .column = c[1], .content = Campo("IMPOSTO_ICMS"), .format = {Mask(kValor)}},
        {.line = linha, .column = c[2], .content = zero("BASE_ICMS_SUBSTITUICAO", substituicao),
         .format = substituicao ? valor : printgrid::Formats{}},
        {.line = linha, .column = c[3], .content = zero("IMPOSTO_ICMS_SUBSTITUICAO", substituicao),
         .format = substituicao ? valor : printgrid::Formats{}},
        {.line = linha, .column = c[4], .content = Campo("TOTAL_PRODUTOS"), .format = {Mask(kValor)}},
        {.line = linha + 2, .column = c[0], .content = Campo("FRETE"), .format = {Mask(kValor)}},
        {.line = linha + 2, .column = c[1], .content = "0,00"},
        {.line = linha + 2, .column = c[2], .content = Campo("DESPESAS_ACESSORIAS"), .format = {Mask(kValor)}},
        {.line = linha + 2, .column = c[3], .content = Campo("VALOR_TOTAL_IPI"), .format = {Mask(kValor)}},
        {.line = linha + 2, .column = c[4], .content = Campo("VALOR_TOTAL"), .format = {Mask(kValor)}},
    }};
}

// Fills the totals and carrier fields of a sheet with asterisks in place of values. The totals
// take lines t and t + 2 at fixed columns; the carrier takes l, l + 2 and l + 4 at the layout's
// columns. The length of each run of asterisks is set per field.
Block<Devolucao> BlocoMarcas(const Marcas& m)
{
    const std::string s3(3, '*'), s5(5, '*'), s6(6, '*'), s7(7, '*'), s8(8, '*'), s9(9, '*'), s16(16, '*');
    const int t = m.totais, l = m.transportador;
    return {"marcas de continuação", {
        {.line = m.autorizacao.linha, .column = m.autorizacao.coluna,
         .content = "EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"},
        {.line = t, .column = 12, .content = s6}, {.line = t, .column = 44, .content = s6},
        {.line = t, .column = 80, .content = s6}, {.line = t, .column = 110, .content = s6},
        {.line = t, .column = 138, .content = s6},
        {.line = t + 2, .column = 12, .content = s6}, {.line = t + 2, .column = 44, .content = s6},
        {.line = t + 2, .column = 80, .content = s6}, {.line = t + 2, .column = 110, .content = s6},
        {.line = t + 2, .column = 138, .content = s6},
        {.line = l, .column = m.razao, .content = s16}, {.line = l, .column = m.frete, .content = "**"},
        {.line = l, .column = m.placa, .content = s8}, {.line = l, .column = m.cgc, .content = s8},
        {.line = l + 2, .column = m.endereco, .content = s16}, {.line = l + 2, .column = m.cidade, .content = s16},
        {.line = l + 2, .column = m.uf, .content = s3}, {.line = l + 2, .column = m.inscricao, .content = s9},
        {.line = l + 4, .column = m.volumes, .content = s3}, {.line = l + 4, .column = m.especie, .content = s5},
        {.line = l + 4, .column = m.bruto, .content = s7}, {.line = l + 4, .column = m.liquido, .content = s7},
    }};
}

// Lists the outgoing invoices a return refers to. It rewinds first, so it can be called again on
// the same open query, and prints no heading when there are none.
void ImprimeReferencias(TPrintGrid& grid, db::TQuery& referencias, int linha, int coluna)
{
    referencias.First();
    if (referencias.Eof())
        return;
    grid.Imp(linha, coluna, "ENTRADA DEVOLUCAO REFERENTE A:");
    // At most four invoices: with linha 60 the heading is on 60 and the invoices on 61 to 64.
    // Further rows are not printed, which keeps the block to five lines.
    for (int n = 0; n < 4 && !referencias.Eof(); ++n, referencias.Next())
        grid.Imp(linha + 1 + n, coluna,
                 "NOTA FISCAL Nro. " + Texto(referencias, "NOTA_SAIDA") + " EMITIDA EM: " + Data(referencias, "DATA_EMISSAO"));
}

} // namespace nota_devolucao
