/*
 * Builds the SQL for stand-alone invoices and runs their printing, so that a layout supplies
 * little more than its options and its own print routine. The document query yields one row for
 * each selected invoice; the run walks those rows, settles the number, lets the layout compose the
 * page and records the result in the run's transaction. Queries for items, installments, notes and
 * taxes are built once and reopened for each document by its sequence. Small readers at the end
 * turn columns of the current row into printable values for the layouts' blocks. The number held
 * in the document object, not the one in the row, is what gets printed and recorded.
 */
#include "print/standalone/U_Impressao_Nota_Avulsa.h"

#include "frame/Rotinas.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Texto.h"
#include "platform/db/Block.h"
#include "platform/db/Dialect.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"

namespace nota_avulsa {
namespace {

constexpr const char* kBanco = "Data_Base";

// controla_formulario 0: the numbers are taken when printing.
bool NumeraNaImpressao()
{
    // A missing parameter counts as no: numbers are then not taken at print time unless the layout
    // demands it through numeraSempre.
    const rtl::Variant v = LerParametro("controla_formulario");
    return !v.IsNull() && v.AsFloat() == 0;
}

// "SELECT" and the layout's tag.
std::string Select(const std::string& tag)
{
    return tag.empty() ? "SELECT" : "SELECT " + tag;
}

} // namespace

TF_Nota_Avulsa& FormNotaAvulsa()
{
    // The print dialog lives on this form, so a layout that asks for confirmation cannot run
    // without it; the exception says so instead of letting a null pointer be used.
    if (!F_Nota_Avulsa)
        throw rtl::Exception("O formulário de notas fiscais de saída manual (F_Nota_Avulsa) não está aberto.");
    return *F_Nota_Avulsa;
}

double EmpresaDaSelecao()
{
    db::TQuery q(kBanco);
    // max() reduces a selection that spans several companies to one code: documents of companies 2
    // and 5 give 5.
    q.SQL.Add("SELECT max(codigo_empresa) codigo_empresa");
    q.SQL.Add("FROM zepra_mat.nota_saida");
    q.SQL.Add("WHERE sequencial_nota_saida in (select numero from zepra.clausula_in where chave = 0)");
    q.Open();
    return q.IsEmpty() ? 0 : Numero(q, "codigo_empresa");
}

// Passes the job to the first routine listed for the selection's company. Without a match it
// simply returns, and the calling layout goes on to print the selection itself.
void EntregaPorEmpresa(QObject* Owner, TPrintGrid* Printer, std::initializer_list<Entrega> entregas)
{
    const double empresa = EmpresaDaSelecao();
    for (const Entrega& e : entregas) {
        if (e.empresa == empresa) {
            e.rotina(Owner, Printer);
            // Abort raises the silent exception, so nothing after the call in the calling layout
            // runs. Without it the same documents would be printed a second time.
            rtl::Abort();
        }
    }
}

// Opens the select list and ends on a comma, so more columns must follow. The tag goes directly
// after SELECT, ahead of the first column.
void SqlColunasDocumento(db::TQuery& q, const std::string& tag)
{
    q.SQL.Add(Select(tag) + " NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,");
    q.SQL.Add("       NOTA_SAIDA.NOTA_SAIDA, NOTA_SAIDA.SEQUENCIAL_PEDIDO, NOTA_SAIDA.CODIGO_FORNECEDOR,");
    q.SQL.Add("       NOTA_SAIDA.ESPECIE, NOTA_SAIDA.SERIE, NOTA_SAIDA.DATA_SAIDA, NOTA_SAIDA.DATA_EMISSAO,");
    q.SQL.Add("       NOTA_SAIDA.TOTAL_PRODUTOS, NOTA_SAIDA.VALOR_TOTAL, NOTA_SAIDA.OBSERVACOES, NOTA_SAIDA.DESCONTO,");
    q.SQL.Add("       NOTA_SAIDA.FRETE, NOTA_SAIDA.DESPESAS_ACESSORIAS, NOTA_SAIDA.OBSERVACOES_LIVROS_FISCAIS,");
    q.SQL.Add("       NOTA_SAIDA.OBSERVACOES_CORPO, NOTA_SAIDA.OBSERVACOES_ADICIONAIS, NOTA_SAIDA.QUANTIDADE_VOLUMES,");
    q.SQL.Add("       NOTA_SAIDA.ESPECIE_VOLUMES, NOTA_SAIDA.MARCA, NOTA_SAIDA.SITUACAO, NOTA_SAIDA.PRORROGACAO_VENCIMENTO,");
    q.SQL.Add("       NOTA_SAIDA.DESCONTO_VALOR, NOTA_SAIDA.SEQUENCIAL_ROMANEIO, NOTA_SAIDA.SEQUENCIAL_LANCAMENTO,");
    q.SQL.Add("       NOTA_SAIDA.PESO_BRUTO, NOTA_SAIDA.PESO_LIQUIDO, NOTA_SAIDA.CODIGO_EMPRESA, NOTA_SAIDA.PLACA_VEICULO,");
    // Anything but 'C', NULL included, becomes '2'. FreteCif and FreteNaoCif compare against these
    // two decoded values, not the stored ones.
    q.SQL.Add("       DECODE(NOTA_SAIDA.TIPO_FRETE, 'C', '1', '2') TIPO_FRETE,");
}

// Expects CLIENTE and TIPO_CLIENTE as aliases in the caller's FROM, and ends on a comma like the
// other column groups.
void SqlColunasCliente(db::TQuery& q)
{
    q.SQL.Add("       CLIENTE.CODIGO_CLIENTE, CLIENTE.SEQUENCIAL_MODELO_ROTULO, CLIENTE.SEQUENCIAL_REGIAO_VENDA,");
    q.SQL.Add("       CLIENTE.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, CLIENTE.NOME_FANTAZIA, CLIENTE.E_MAIL,");
    q.SQL.Add("       CLIENTE.FAX FAX_CLIENTE, CLIENTE.CEP_COBRANCA, CLIENTE.CIDADE_COBRANCA, CLIENTE.CAIXA_POSTAL,");
    // TRIM takes away the joining blank when street or number is missing, so a street alone has no
    // blank after it.
    q.SQL.Add("       TRIM(NVL(CLIENTE.ENDERECO_COBRANCA, '') || ' ' || NVL(CLIENTE.NUMERO_COBRANCA, '')) ENDERECO_COBRANCA,");
    q.SQL.Add("       CLIENTE.BAIRRO_COBRANCA, CLIENTE.UF_COBRANCA, CLIENTE.E_MAIL_COBRANCA, CLIENTE.FONE_COBRANCA,");
    q.SQL.Add("       CLIENTE.FAX_COBRANCA, CLIENTE.CAIXA_POSTAL_COBRANCA, CLIENTE.TIPO_PESSOA, CLIENTE.CGC_MATRIZ,");
    q.SQL.Add("       CLIENTE.CODIGO_CONTA_CONTABIL, CLIENTE.SUFRAMA, CLIENTE.LIMITE_CREDITO, CLIENTE.PONTO_REFERENCIA,");
    q.SQL.Add("       TIPO_CLIENTE.DESCRICAO RAMO_ATIVIDADE,");
}

// The carrier's name is left out because MontaDocumentos has two forms of it. The TRANSPORTADORA
// columns are NULL for a document without a carrier, since that table is left joined.
void SqlColunasTransportadora(db::TQuery& q)
{
    q.SQL.Add("       NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA,");
    q.SQL.Add("       TRIM(NVL(TRANSPORTADORA.ENDERECO, '') || ' ' || NVL(TRANSPORTADORA.NUMERO, '')) ENDERECO_TRANSPORTADORA,");
    q.SQL.Add("       TRANSPORTADORA.BAIRRO BAIRRO_TRANSPORTADORA, TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,");
    q.SQL.Add("       TRANSPORTADORA.CEP CEP_TRANSPORTADORA, TRANSPORTADORA.UF UF_TRANSPORTADORA,");
    q.SQL.Add("       TRANSPORTADORA.CGC CGC_TRANSPORTADORA, TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,");
    q.SQL.Add("       TRANSPORTADORA.TELEFONE FONE_TRANSPORTADORA, TRANSPORTADORA.FAX FAX_TRANSPORTADORA,");
}

void SqlColunasNatureza(db::TQuery& q)
{
    q.SQL.Add("       CATEGORIA.DESCRICAO DESCRICAO_CATEGORIA,");
    // Code and description are worked out in the database from the document's sequence, not read
    // from a column of the invoice.
    q.SQL.Add("       ZEPRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,");
    q.SQL.Add("       ZEPRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,");
}

// Writes the whole document query from the options in c but does not open it. An option that needs
// another table adds both its columns and its join, under the same flag, so the two places must be
// kept in step.
void MontaDocumentos(db::TQuery& q, const Consulta& c)
{
    q.Close();
    q.SQL.Clear();
    SqlColunasDocumento(q, c.tag);
    q.SQL.Add("       NOTA_SAIDA.OBSERVACOES_CORPO OBSERVACAO_NOTA,");
    if (c.freteEPropriedade)
        q.SQL.Add("       NOTA_SAIDA.ALIQUOTA_FRETE, NOTA_SAIDA.ID_PROPRIEDADE_RURAL,");
    SqlColunasCliente(q);
    // Under METODO_C the number comes from the entity with dots, dashes and slashes removed, so
    // 123.456.789-00 becomes 12345678900. Otherwise the client's own number is used as stored. A
    // UF of 'EX' gives NULL either way.
    q.SQL.Add("       CASE WHEN CONFIG.CALCULO_FATURAMENTO = 'METODO_C'");
    q.SQL.Add("            THEN DECODE(ENTIDADE.UF, 'EX', NULL,");
    q.SQL.Add("                        REPLACE(REPLACE(REPLACE(ENTIDADE.CPF_CNPJ, '.', ''), '-', ''), '/', ''))");
    q.SQL.Add("            ELSE DECODE(CLIENTE.UF, 'EX', NULL, CLIENTE.CGC) END CGC_CLIENTE,");
    // An invoice tied to a rural property takes the registration from the property, even when it
    // is NULL there; the entity is used when no property is joined.
    q.SQL.Add("       CASE WHEN PROPRIEDADE.ID_PROPRIEDADE_RURAL IS NULL");
    q.SQL.Add("            THEN DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.RG_INSCRICAO)");
    // c.inscricao becomes the column's alias. InscricaoDoCliente reads INSCRICAO_ESTADUAL_CLIENTE,
    // so a layout that uses it needs that very name here.
    q.SQL.Add(std::string("            ELSE PROPRIEDADE.")
              + (c.inscricaoPropriedade ? "INSCRICAO_ESTADUAL" : "INSCRICAO_PRODUTOR") + " END " + c.inscricao + ",");
    q.SQL.Add("       DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.FONE) FONE_CLIENTE,");
    // A property's city and state are found through its CEP, in the CEP and CIDADE joins below. If
    // the CEP has no match both are NULL, with no return to the entity's values.
    q.SQL.Add("       CASE WHEN PROPRIEDADE.ID_PROPRIEDADE_RURAL IS NULL THEN ENTIDADE.CIDADE");
    q.SQL.Add("            ELSE CIDADE.DESCRICAO END CIDADE_CLIENTE,");
    q.SQL.Add("       CASE WHEN PROPRIEDADE.ID_PROPRIEDADE_RURAL IS NULL THEN DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.CEP)");
    q.SQL.Add("            ELSE PROPRIEDADE.CEP END CEP_CLIENTE,");
    q.SQL.Add("       CASE WHEN PROPRIEDADE.ID_PROPRIEDADE_RURAL IS NULL THEN DECODE(ENTIDADE.UF, 'EX', NULL, ENTIDADE.UF)");
    q.SQL.Add("            ELSE CIDADE.UF END UF_CLIENTE,");
    SqlColunasTransportadora(q);
    // Without a carrier one form prints a blank and the other the words O PROPRIO; the alias stays
    // the same, so the layouts' blocks need not know which was chosen.
    if (c.transportadoraEmBranco)
        q.SQL.Add("       (CASE WHEN (TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA IS NULL) THEN ' '"
                  " ELSE TRANSPORTADORA.RAZAO_SOCIAL END) RAZAO_SOCIAL_TRANSPORTADORA,");
    else
        q.SQL.Add("       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,");
    SqlColunasNatureza(q);
    q.SQL.Add("       ZEPRA_FIS.ALIQUOTA_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) ALIQUOTA_ICMS,");
    // With this option a document whose ICMS amount is 0 also shows a base of 0, whatever base the
    // function would give.
    if (c.baseSoComIcms)
        q.SQL.Add("       CASE WHEN ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) = 0 THEN 0"
                  " ELSE ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) END BASE_ICMS,");
    else
        q.SQL.Add("       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,");
    q.SQL.Add("       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,");
    // A computed IPI of 0 gives way to the amount stored on the invoice. A NULL is not equal to 0,
    // so it takes the ELSE branch and stays NULL.
    q.SQL.Add("       CASE WHEN ZEPRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) = 0 THEN NOTA_SAIDA.VALOR_IPI");
    q.SQL.Add("            ELSE ZEPRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) END VALOR_TOTAL_IPI");
    // The last fixed column above ends without a comma, so each optional column from here on
    // brings its own in front. The time is that of the query's execution, not of each page.
    if (c.horaSaida)
        q.SQL.Add("     , TO_CHAR(" + db::kSysdate + ", 'HH24:MI:SS') HORA_SAIDA");
    if (c.empresa)
        q.SQL.Add("     , EMPRESA.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMPRESA.SIF");
    // This one also ends on a comma, because one of the two address forms below always follows it.
    if (c.nomeEntidade)
        q.SQL.Add("     , ENTIDADE.NOME NOME_CLIENTE,");
    else
        q.SQL.Add("     , ENTIDADE.CODIGO_ENTIDADE ||' - '|| NVL(ENTIDADE.NOME, '') NOME_CLIENTE,");
    // COALESCE falls back field by field, so a property with a description but no district still
    // prints the entity's district. The other form decides by the property's presence alone, and
    // its district is then NULL.
    if (c.descricaoPropriedade) {
        q.SQL.Add("       COALESCE(PROPRIEDADE.DESCRICAO,");
        q.SQL.Add("           TRIM(NVL(ENTIDADE.ENDERECO, '') || ' ' || NVL(ENTIDADE.NUMERO, ''))) ENDERECO_CLIENTE,");
        q.SQL.Add("       COALESCE(PROPRIEDADE.BAIRRO, ENTIDADE.BAIRRO) BAIRRO_CLIENTE");
    } else {
        q.SQL.Add("       CASE WHEN PROPRIEDADE.ID_PROPRIEDADE_RURAL IS NULL");
        q.SQL.Add("            THEN TRIM(NVL(ENTIDADE.ENDERECO, '') || ' ' || NVL(ENTIDADE.NUMERO, ''))");
        // A layout may supply its own SQL expression for the property's address; it is placed in
        // the CASE as written and must use the aliases of this query.
        q.SQL.Add("            ELSE " + (c.enderecoPropriedade.empty()
                                     ? std::string("TRIM(NVL(PROPRIEDADE.ENDERECO, '') || ' ' || NVL(PROPRIEDADE.NUMERO, ''))")
                                     : c.enderecoPropriedade)
                  + " END ENDERECO_CLIENTE,");
        q.SQL.Add("       CASE WHEN PROPRIEDADE.ID_PROPRIEDADE_RURAL IS NULL THEN ENTIDADE.BAIRRO END BAIRRO_CLIENTE");
    }
    if (c.regimeEspecial)
        q.SQL.Add("     , CLIENTE.REGIME_RICMS_DECRETO_49113");
    if (c.tipoTransportadora)
        q.SQL.Add("     , ENTIDADE_TRANSPORTADORA.TIPO_ENTIDADE TIPO_PESSOA_TRANSP");
    // Each item's tax is worked out before summing: 200.00 at 5 and 100.00 at 2 give 10.00 + 2.00
    // = 12.00. An invoice with no items gives NULL, not 0.
    if (c.valorIss)
        q.SQL.Add("     , (SELECT SUM(VALOR_TOTAL * (ISS / 100)) FROM ZEPRA_MAT.ITEM_NOTA_SERVICO"
                  " WHERE SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_ISS");
    if (c.orgaoPublico)
        q.SQL.Add("     , CATEGORIA.VENDA_ORGAO_PUBLICO");
    if (c.cobranca)
        q.SQL.Add("     , CP.DESCRICAO DESCRICAO_PAGAMENTO, EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA");
    // The string is both the switch and the alias: empty leaves out the two substitution columns,
    // anything else names the amount.
    if (!c.substituicao.empty()) {
        q.SQL.Add("     , ZEPRA_FIS.BASE_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS_SUBSTITUICAO,");
        q.SQL.Add("       ZEPRA_FIS.VALOR_ICMS_SUBSTITUICAO(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) " + c.substituicao);
    }
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE CLIENTE ON CLIENTE.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE");
    // An inner join drops an invoice whose client has no entity; the optional form keeps it, with
    // the entity's columns NULL.
    q.SQL.Add(std::string(c.entidadeOpcional ? "  LEFT JOIN" : "  JOIN")
              + " ZEPRA_VEN.ENTIDADE ENTIDADE ON ENTIDADE.ID_ENTIDADE = CLIENTE.ID_ENTIDADE");
    q.SQL.Add("  JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CATEGORIA");
    q.SQL.Add("    ON CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = NOTA_SAIDA.SEQUENCIAL_CATEGORIA_PEDIDO");
    if (c.empresa)
        q.SQL.Add("  JOIN ZEPRA_FIS.EMPRESA EMPRESA ON EMPRESA.CODIGO_EMPRESA = NOTA_SAIDA.CODIGO_EMPRESA");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA");
    q.SQL.Add("    ON TRANSPORTADORA.SEQUENCIAL_TRANSPORTADORA = NOTA_SAIDA.SEQUENCIAL_TRANSPORTADORA");
    if (c.tipoTransportadora) {
        q.SQL.Add("  LEFT JOIN ZEPRA_VEN.ENTIDADE ENTIDADE_TRANSPORTADORA");
        q.SQL.Add("    ON ENTIDADE_TRANSPORTADORA.ID_ENTIDADE = TRANSPORTADORA.ID_ENTIDADE");
    }
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE TIPO_CLIENTE");
    q.SQL.Add("    ON TIPO_CLIENTE.SEQUENCIAL_TIPO_CLIENTE = CLIENTE.SEQUENCIAL_TIPO_CLIENTE");
    q.SQL.Add("  LEFT JOIN ZEPRA_AGR.PROPRIEDADE_RURAL PROPRIEDADE");
    q.SQL.Add("    ON PROPRIEDADE.ID_PROPRIEDADE_RURAL = NOTA_SAIDA.ID_PROPRIEDADE_RURAL");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.CEP CEP ON CEP.CEP = PROPRIEDADE.CEP");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIN.CIDADE CIDADE ON CIDADE.ID_CIDADE = CEP.CODIGO_CIDADE");
    // Joined without a key, so the settings table must hold at most one row, or each document
    // would come out more than once. With no row at all the left join still keeps the document.
    q.SQL.Add("  LEFT JOIN ZEPRA.CONFIG_ZEPRA CONFIG ON 1 = 1");
    if (c.cobranca) {
        q.SQL.Add("  LEFT JOIN ZEPRA_VEN.CONDICAO_PAGAMENTO CP");
        q.SQL.Add("    ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = NOTA_SAIDA.SEQUENCIAL_CONDICAO_PAGAMENTO");
        q.SQL.Add("  LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA EC ON EC.ID_ESPECIE_COBRANCA = NOTA_SAIDA.ID_ESPECIE_COBRANCA");
    }
    // The host has to store the chosen sequences under CHAVE 0 before this query is opened. Of
    // those, just the invoices with ORIGEM 'M' are printed.
    q.SQL.Add(" WHERE NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0)");
    q.SQL.Add("   AND NOTA_SAIDA.ORIGEM = 'M'");
    // The host's selection has no order of its own: the documents print in
    // the order they were keyed in.
    q.SQL.Add(" ORDER BY NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA");
}

// Builds the item query for one invoice, whose sequence is bound later as SEQ_NOTA. A null tipo
// leaves out the filter on the item type.
void MontaItens(db::TQuery& q, const std::string& tag, bool unidadePeso, ColunasItem colunas, const char* tipo)
{
    q.SQL.Clear();
    q.SQL.Add(Select(tag));
    q.SQL.Add("       I.CODIGO_PRODUTO, I.DESCRICAO,");
    // A unit of '0' blanks quantity and unit price to 0 but leaves the total alone, so such an
    // item still prints its amount.
    q.SQL.Add("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.QUANTIDADE END QUANTIDADE, I.PESO,");
    q.SQL.Add("       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = '0' THEN 0 ELSE I.VALOR_UNITARIO END VALOR_UNITARIO,");
    q.SQL.Add("       I.VALOR_TOTAL, I.INSS, I.IRRF, I.IPI, I.ICMS, I.CODIGO_SITUACAO_TRIBUTARIA,");
    // The product's weight unit wins where it has one. The alias is the same as that of the plain
    // column, so the item blocks work with both.
    if (unidadePeso)
        q.SQL.Add("       NVL(P.CODIGO_UNIDADE_PESO, I.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,");
    else
        q.SQL.Add("       I.CODIGO_UNIDADE_MEDIDA,");
    if (colunas == ColunasItem::Tipo)
        q.SQL.Add("       I.TIPO,");
    // AliquotaIpi selects the same amount further down under the name VALOR_IPI, and SemIpi does
    // without it. An item block must therefore read the name that belongs to its ColunasItem.
    if (colunas != ColunasItem::AliquotaIpi && colunas != ColunasItem::SemIpi)
        q.SQL.Add("       I.IPI_VALOR,");
    q.SQL.Add("       CF.CODIGO_CLASSIFICACAO Codigo_Classificacao, CF.CODIGO_NCM Classificacao_Fiscal");
    if (colunas == ColunasItem::AliquotaIpi)
        q.SQL.Add("     , I.IPI ALIQUOTA_IPI, I.IPI_VALOR VALOR_IPI");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
    if (tipo)
        q.SQL.Add("   AND I.TIPO = :TIPO");
    q.SQL.Add(" ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO");
    // The parameter exists once the text with :TIPO is in place, so it is bound at the end. Abre
    // later sets the sequence and leaves this value alone.
    if (tipo)
        q.ParamByName("TIPO").AsString(tipo);
}

void MontaParcelas(db::TQuery& q, const std::string& tag)
{
    q.SQL.Clear();
    // A setting of 'O' prints the original due date, any other value the current one.
    q.SQL.Add(Select(tag) + " decode(c.impressao_vencimento_fat, 'O', t.data_vencimento_original, t.data_vencimento) data_vencimento,");
    q.SQL.Add("       t.VALOR, t.numero_titulo");
    q.SQL.Add("  FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER r");
    q.SQL.Add("  JOIN ZEPRA_FIN.TITULO_RECEBER t ON t.SEQUENCIAL_TITULO_RECEBER = r.SEQUENCIAL_TITULO_RECEBER");
    // A title without a kind is not an installment.
    q.SQL.Add("  JOIN ZEPRA_FIN.ESPECIE_TITULO e ON e.SEQUENCIAL_ESPECIE_TITULO = t.SEQUENCIAL_ESPECIE_TITULO");
    // Unlike the document query this is an inner join: with no settings row there would be no
    // installments at all.
    q.SQL.Add("  JOIN ZEPRA.CONFIG_ZEPRA c ON 1 = 1");
    q.SQL.Add(" WHERE r.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    // The order follows the current due date even where the original one is printed, and the
    // title's sequence settles equal dates.
    q.SQL.Add(" ORDER BY t.DATA_VENCIMENTO, t.SEQUENCIAL_TITULO_RECEBER");
}

void MontaObservacoesGrupo(db::TQuery& q, const std::string& tag, bool regimeEspecial)
{
    q.SQL.Clear();
    // The outer SELECT gives the tag a place of its own and leaves the inner query usable by
    // itself through ObservacoesGrupo.
    q.SQL.Add(Select(tag) + " V.OBSERVACAO FROM (");
    ObservacoesGrupo(q, regimeEspecial);
    q.SQL.Add(") V");
}

void ObservacoesGrupo(db::TQuery& q, bool regimeEspecial)
{
    // DISTINCT prints a text once even when several items lead to it, and the NULLIF test leaves
    // out texts made of blanks.
    q.SQL.Add("SELECT DISTINCT G.OBSERVACAO");
    JuncaoObservacoesGrupo(q);
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota");
    q.SQL.Add("   AND NULLIF(TRIM(G.OBSERVACAO), '') IS NOT NULL");
    if (regimeEspecial) {
        // A text marked for the special regime needs a client marked 1 as well, while a text
        // marked 0 goes to every client. A NULL mark on the text satisfies neither test.
        q.SQL.Add("   AND ((G.REGIME_RICMS_DECRETO_49113 = 1 AND C.REGIME_RICMS_DECRETO_49113 = 1)");
        q.SQL.Add("        OR G.REGIME_RICMS_DECRETO_49113 = 0)");
    }
}

// Leads from the item through its product's ICMS group to the texts that match category,
// destination region and tax situation. The region comes from the client's own state, not that of
// a rural property. Callers rely on the aliases I, C and G.
void JuncaoObservacoesGrupo(db::TQuery& q)
{
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add("  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE");
    q.SQL.Add("  JOIN ZEPRA_MAT.ESTADO E ON E.UF = C.UF");
    q.SQL.Add("  JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO");
    q.SQL.Add("  JOIN ZEPRA_VEN.GRUPO_ICMS GI ON GI.SEQUENCIAL_GRUPO_ICMS = P.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("  JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS G ON G.SEQUENCIAL_GRUPO_ICMS = GI.SEQUENCIAL_GRUPO_ICMS");
    q.SQL.Add("   AND G.SEQUENCIAL_CATEGORIA_PEDIDO = N.SEQUENCIAL_CATEGORIA_PEDIDO");
    q.SQL.Add("   AND G.DESTINO = E.CODIGO_REGIAO_UF");
    q.SQL.Add("   AND G.CODIGO_SITUACAO_TRIBUTARIA = I.CODIGO_SITUACAO_TRIBUTARIA");
}

void MontaResumo(db::TQuery& q, const std::string& tag, bool trunca)
{
    q.SQL.Clear();
    // TRUNC drops the decimals, so 5102.1 and 5102.2 both become 5102 and merge into one row if
    // base, rate, tax and the first 20 characters of the notes are equal too.
    q.SQL.Add(Select(tag) + (trunca ? " DISTINCT TRUNC(CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO,"
                                    : " DISTINCT CODIGO_NATUREZA_OPERACAO,"));
    q.SQL.Add("       BASE_CALCULO, ALIQUOTA, IMPOSTO_DEBITADO, SUBSTR(OBSERVACOES, 1, 20) OBSERVACAO");
    q.SQL.Add("  FROM ZEPRA_FIS.TRIBUTACAO_SAIDA");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("   AND CODIGO_TIPO_IMPOSTO = 1");
    q.SQL.Add("   AND CODIGO_TIPO_TRIBUTACAO = 1");
}

void MontaClassificacoes(db::TQuery& q, const std::string& tag)
{
    q.SQL.Clear();
    // Lists each pair once, however many items share it. There is no ORDER BY, so the order of the
    // pairs is up to the database.
    q.SQL.Add(Select(tag) + " DISTINCT CF.Codigo_Classificacao Codigo_Classificacao,");
    q.SQL.Add("       CF.codigo_ncm Classificacao_Fiscal");
    q.SQL.Add("  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I");
    q.SQL.Add("  LEFT JOIN ZEPRA_VEN.PRODUTO P ON P.CODIGO_PRODUTO = I.CODIGO_PRODUTO");
    q.SQL.Add("  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL");
    q.SQL.Add(" WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA");
}

// Sets the five texts once, so that each document needs no more than Abre with its sequence. The
// parameter names differ: SEQ_NOTA for items and classifications, SEQUENCIAL_NOTA_SAIDA for
// installments and summary, sequencial_nota for the group notes.
ConsultasDocumento::ConsultasDocumento(const std::string& tag, bool unidadePeso, ColunasItem colunas,
                                       bool regimeEspecial)
    : itens(kBanco), parcelas(kBanco), observacoes(kBanco), resumo(kBanco), classificacoes(kBanco)
{
    MontaItens(itens, tag, unidadePeso, colunas);
    MontaParcelas(parcelas, tag);
    MontaObservacoesGrupo(observacoes, tag, regimeEspecial);
    MontaResumo(resumo, tag);
    MontaClassificacoes(classificacoes, tag);
}

void Abre(db::TQuery& q, const char* parametro, double sequencialNotaSaida)
{
    // The query is closed before the parameter changes, so that opening it runs again for the new
    // document and does not keep the rows of the previous one.
    q.Close();
    q.ParamByName(parametro).AsFloat(sequencialNotaSaida);
    q.Open();
    q.First();
}

// Joins each row's code and NCM with a dash: code 3 with 02071400 gives 3-02071400. An invoice
// without items returns an empty list.
nota_saida::Ncm LeClassificacoes(db::TQuery& classificacoes, double sequencialNotaSaida)
{
    Abre(classificacoes, "SEQ_NOTA", sequencialNotaSaida);
    nota_saida::Ncm ncm;
    for (; !classificacoes.Eof(); classificacoes.Next())
        ncm.pares.push_back(Texto(classificacoes, "Codigo_Classificacao") + "-"
                            + Texto(classificacoes, "Classificacao_Fiscal"));
    return ncm;
}

std::string SqlDescricaoDesconto(const std::string& tipo)
{
    // tipo is the SQL expression to test, usually a column, and not a value. The result has no
    // alias or comma, which the caller must add; an unlisted type gives an empty text.
    return "CASE " + tipo + " WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' WHEN 'ES' THEN '(#) DESCONTO ESPECIAL'"
           " WHEN 'CO' THEN 'DESCONTO CONCEDIDO' WHEN 'TR' THEN 'DESCONTO PROMOCIONAL **' ELSE '' END";
}

// Records a document in one block: its status and number, the numbers of its titles and, if
// contador is set, the company's counter. Titles keep what follows from the dash on, so with
// number 1234 the title 99-2 becomes 1234-2.
void RegistraImpressao(double nota, double empresa, double sequencialNotaSaida, const Consulta& consulta,
                       bool numera, const std::string* uf, bool contador)
{
    // The block's tag goes on its first statement, and on the counter's when the layout marks its updates.
    const std::string marca = consulta.tag.empty() || !consulta.marcaRegistro ? std::string() : " " + consulta.tag;
    // The counter's statement carries the tag only when marcaAtualizacoes is set and the first
    // statement is tagged as well.
    const std::string marcaContador = consulta.marcaAtualizacoes ? marca : std::string();
    db::TBlock b(kBanco);
    // A given uf also writes the number, whatever numera says. With neither, the status alone
    // changes on the invoice, but its titles still receive the number.
    b.Add("UPDATE" + marca + " ZEPRA_MAT.NOTA_SAIDA\n"
          + std::string(uf       ? "   SET SITUACAO = 'I', UF = :UF, NOTA_SAIDA = :nota\n"
                        : numera ? "   SET SITUACAO = 'I', NOTA_SAIDA = :nota\n"
                                 : "   SET SITUACAO = 'I'\n")
          + " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    // Every title of the document at once.
    b.Add("UPDATE ZEPRA_FIN.TITULO_RECEBER T\n"
          "   SET NUMERO_TITULO = TO_CHAR(CAST(:nota AS NUMERIC), 'FM999999999999')\n"
          "                       || SUBSTR(T.NUMERO_TITULO, ZEPRA.POS('-', T.NUMERO_TITULO), LENGTH(T.NUMERO_TITULO))\n"
          " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT R.SEQUENCIAL_TITULO_RECEBER\n"
          "                                         FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
          "                                        WHERE R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)");
    // The counter never moves back: a stored number below it, written back
    // by a form with printed numbers, leaves it where it is.
    if (contador)
        b.Add("UPDATE" + marcaContador + " ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA\n"
              "   SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), CAST(:nota AS NUMERIC))\n"
              " WHERE CODIGO_EMPRESA = :empresa");
    // Its COMMIT is the run's, once the pages are out.
    b.EndsWithCommit = false;
    b.ParamByName("nota").AsFloat(nota);
    // A parameter exists only if its statement was added, so the tests around these two bindings
    // must match those that chose the SQL above.
    if (contador)
        b.ParamByName("empresa").AsFloat(empresa);
    b.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    if (uf)
        b.ParamByName("UF").AsString(*uf);
    b.Execute();
}

std::string NumeroDocumento(double numero)
{
    // Fills up to six digits, so 123 gives 000123; a longer number is not cut.
    return rtl::FormatFloat("000000", numero);
}

std::string Descricao(const std::string& descricao)
{
    // Accents go and the lines are joined before anything is sliced. Code that cuts a description
    // by position has to start from this text, or its slices will not meet.
    return JuntaLinhas(RemoveAcentos(descricao));
}

// Runs the job for a layout described by roteiro. Each document passes through number, page and
// record in an order that depends on whether the number is taken now or was there before.
void ImprimeNotasAvulsas(QObject* /*Owner*/, TPrintGrid* Printer, const Roteiro& roteiro)
{
    if (!Printer)
        throw rtl::Exception("Não há componente de impressão para a nota fiscal avulsa.");
    TPrintGrid& grid = *Printer;
    // Refusing here leaves before any query is built and before the grid is configured.
    if (roteiro.confirmaPrimeiro && !FormNotaAvulsa().PrintDialog1.Execute())
        return;
    db::TQuery cab(kBanco);
    // A layout's own query must still offer the columns read below, such as NOTA_SAIDA, SITUACAO,
    // CODIGO_EMPRESA and SEQUENCIAL_NOTA_SAIDA, unless its own registra takes over the recording.
    if (roteiro.documentos)
        roteiro.documentos(cab);
    else
        MontaDocumentos(cab, roteiro.consulta);
    const auto abre = [&] {
        cab.Open();
        cab.First();
    };
    // Layouts that confirm first also leave the opening to the job, which receives abre as a
    // callback; for the others the rows are read here, before the second possible dialog.
    const bool noTrabalho = roteiro.abreNoTrabalho || roteiro.confirmaPrimeiro;
    if (!noTrabalho)
        abre();
    if (roteiro.confirma && !FormNotaAvulsa().PrintDialog1.Execute())
        return;

    nota_saida::ConfiguraPagina(grid, roteiro.geometria);
    // Nothing else in the run touches Tag, so it is what the job closes with.
    if (roteiro.tagAoFechar)
        grid.Tag = *roteiro.tagAoFechar;
    nota_saida::PercorreNoTrabalho(grid, cab, roteiro.setup, noTrabalho ? std::function<void()>(abre) : nullptr,
                                   [&](nota_saida::TransacaoNumeracao& transacao) {
        Documento d{grid, cab, Numero(cab, "NOTA_SAIDA")};
        // A layout with its own record step skips everything below: numbering, the preview button,
        // the preview test and the final mark. The stored number is printed, and the layout's
        // routine decides what is written.
        if (roteiro.registra) {
            roteiro.imprime(d);
            roteiro.registra(d);
            transacao.Registra(d.numero);
            return;
        }
        // A document already at 'I' keeps its stored number and is neither numbered nor recorded
        // again; this is a reprint.
        bool impressa = Texto(cab, "SITUACAO") == "I";
        if (roteiro.numeraNaImpressao && !impressa) {
            // Once no other run can number it: a document that a run beside
            // this one recorded since the selection was read prints as recorded.
            const double empresa = Numero(cab, "CODIGO_EMPRESA");
            // The lock has to come before the second reading. Read first, and another run could
            // still number the document between the reading and the lock.
            nota_saida::TravaContador(empresa);
            const nota_saida::EstadoNota estado = nota_saida::ReleNota(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), empresa);
            if (estado.situacao == "I") {
                impressa = true;
                d.numero = estado.numero;
            }
        }
        // Tested from left to right, so the parameter is read just for a document that could be
        // numbered and whose layout leaves the choice to it. If this is false, d.numero stays as
        // read.
        const bool numerada = roteiro.numeraNaImpressao && !impressa && (roteiro.numeraSempre || NumeraNaImpressao());
        if (numerada) {
            d.numero = nota_saida::ProximoDaSequencia(
                Numero(cab, "CODIGO_EMPRESA"), roteiro.marcaProxima ? roteiro.consulta.tag : std::string(), false);
            // Done before the number is used anywhere, so that page, invoice, titles and counter
            // all receive the same value.
            if (roteiro.semSeisZeros)
                d.numero = nota_saida::SemSeisZeros(d.numero);
        }
        const bool preview = grid.OpcoesPreview.Preview;
        if (roteiro.botaoPorPreview)
            grid.OpcoesPreview.BotaoImprimir = preview ? printgrid::Desabilitado : printgrid::Ativo;
        else if (roteiro.botaoImprimir)
            grid.OpcoesPreview.BotaoImprimir = *roteiro.botaoImprimir;
        // With registraUf just a document numbered in this run is recorded; otherwise any that was
        // not yet printed. registraSoImpressa takes previews out of both cases.
        const bool registra = (roteiro.registraUf ? numerada : !impressa) && !(roteiro.registraSoImpressa && preview);
        auto registraDocumento = [&] {
            const std::string uf = Texto(cab, "UF_CLIENTE");
            // Passes numeraNaImpressao and not numerada: where the parameter keeps numbers from
            // being taken, the stored number is written back unchanged.
            RegistraImpressao(d.numero, Numero(cab, "CODIGO_EMPRESA"), Numero(cab, "SEQUENCIAL_NOTA_SAIDA"),
                              roteiro.consulta, roteiro.numeraNaImpressao, roteiro.registraUf ? &uf : nullptr);
            // A number taken from the counter is reported together with its company and document;
            // one that was already stored is reported by itself.
            if (numerada)
                transacao.Registra(nota_saida::NumeroEntregue{.empresa = Numero(cab, "CODIGO_EMPRESA"),
                                                              .numero = d.numero,
                                                              .chave = Numero(cab, "SEQUENCIAL_NOTA_SAIDA")});
            else
                transacao.Registra(d.numero);
        };
        // A number taken now renumbers the titles before the installments
        // print them; the document's savepoint takes it back if it fails.
        if (registra && numerada)
            registraDocumento();
        roteiro.imprime(d);
        // Leaving here also skips the final mark, so a preview of such a layout does not set the
        // document to 'I'.
        if (roteiro.registraSoImpressa && preview)
            return;
        // Otherwise the record comes once the document is composed whole, in
        // the run's transaction: a document that fails leaves no mark.
        if (registra && !numerada)
            registraDocumento();
        // Covers layouts that want the status set without renumbering titles or touching the
        // counter. A reprint is left alone.
        if (roteiro.marcaFinal && !impressa) {
            MarcaImpressa(Numero(cab, "SEQUENCIAL_NOTA_SAIDA"), roteiro.consulta.tag);
            transacao.Registra(d.numero);
        }
    });
}

// Changes the status and nothing else, unlike RegistraImpressao, and leaves the commit to the
// transaction it is called in.
void MarcaImpressa(double sequencialNotaSaida, const std::string& tag)
{
    db::TQuery q(kBanco);
    q.SQL.Add(tag.empty() ? "UPDATE ZEPRA_MAT.NOTA_SAIDA" : "UPDATE " + tag + " ZEPRA_MAT.NOTA_SAIDA");
    q.SQL.Add("   SET SITUACAO = 'I'");
    q.SQL.Add(" WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    q.ParamByName("sequencial_nota_saida").AsFloat(sequencialNotaSaida);
    q.ExecSQL();
}

// The column is read when the block prints, from the row the item query is on then. Just the
// pointer is kept, so campo should be a literal.
std::function<rtl::Variant(const Linha&)> CampoLinha(const char* campo)
{
    return [campo](const Linha& l) { return Valor(l.q, campo); };
}

std::function<rtl::Variant(const Linha&)> PedacoDescricao(int de, int ate)
{
    return [de, ate](const Linha& l) {
        // Both ends count from 1 and are included: 41 to 80 copies 80 - 41 + 1 = 40 characters.
        // Past the end of the text the piece is empty.
        return rtl::Variant(rtl::Copy(Descricao(Texto(l.q, "DESCRICAO")), de, ate - de + 1));
    };
}

// Prints the item area, or just measures it when grid is null, and returns the lines used. Both
// uses go through the same steps, so the measure agrees with the print.
int ImprimeArea(TPrintGrid* grid, db::TQuery& cab, db::TQuery& itens, db::TQuery& observacoes, const AreaItens& a,
                int& linha)
{
    int usadas = 0;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        // The step comes before the print, so the caller passes the line above the first item:
        // with linha at 17 the first item goes on 18.
        ++linha;
        ++usadas;
        if (grid)
            printgrid::PrintBlock(*grid, a.item, Linha{itens}, linha);
        const std::string descricao = Descricao(Texto(itens, "DESCRICAO"));
        for (const Fatia& p : a.continuacao) {
            const std::string pedaco = rtl::Copy(descricao, p.de, p.ate - p.de + 1);
            // The first empty slice ends the item, so the slices must be listed in the order of
            // the text. A short description uses one line.
            if (pedaco.empty())
                break;
            ++linha;
            ++usadas;
            if (grid)
                grid->Imp(linha, p.coluna, pedaco);
        }
    }
    // Until here linha was the last line printed; now it is the next one to use. The step is not
    // counted in usadas, since it takes up no line.
    ++linha;
    auto fatiado = [&](const std::string& texto, const Fatias& fatias) {
        const int n = nota_saida::ContaFatias(texto, fatias);
        if (grid) {
            // Printing works on a copy, and linha moves on by the counted slices, so it advances
            // equally with and without a grid.
            int l = linha;
            nota_saida::ImprimeTextoFatiado(*grid, texto, l, fatias);
        }
        linha += n;
        usadas += n;
    };
    fatiado(Texto(cab, "OBSERVACOES_CORPO"), a.corpo);
    for (observacoes.First(); !observacoes.Eof(); observacoes.Next())
        fatiado(Texto(observacoes, "OBSERVACAO"), a.grupo);
    // A short area gets a blank line before the freight text; it moves linha but is not counted as
    // used.
    if (usadas < a.brancoAbaixoDe)
        ++linha;
    // The freight text counts as one line, but linha stays on it, so a caller that prints further
    // must step on itself.
    if (a.colunaFrete > 0 && FreteCif(cab)) {
        ++usadas;
        if (grid)
            grid->Imp(linha, a.colunaFrete, nota_saida::TextoFreteCif(cab));
    }
    return usadas;
}

// A trial run to be made before printing. An area that uses exactly the limit passes; one line
// more throws with both figures. It leaves the item and note queries at their ends, which does no
// harm to ImprimeArea because it starts each from the first row.
void VerificaArea(db::TQuery& cab, db::TQuery& itens, db::TQuery& observacoes, const AreaItens& a)
{
    int linha = 0;
    const int usadas = ImprimeArea(nullptr, cab, itens, observacoes, a, linha);
    if (usadas > a.limite)
        throw nota_saida::ItensExcedidos{usadas, a.limite};
}

std::function<rtl::Variant(const Documento&)> Campo(const char* campo)
{
    return [campo](const Documento& d) { return Valor(d.cab, campo); };
}

std::function<rtl::Variant(const Documento&)> TextoCampo(const char* campo)
{
    return [campo](const Documento& d) { return rtl::Variant(Texto(d.cab, campo)); };
}

std::function<rtl::Variant(const Documento&)> Rotulo(const char* rotulo, const char* campo)
{
    // The label is printed even when the column is empty. Both pointers are kept, so they must
    // outlive the block.
    return [rotulo, campo](const Documento& d) { return rtl::Variant(rotulo + Texto(d.cab, campo)); };
}

rtl::Variant NumeroImpresso(const Documento& d)
{
    // Reads the document's own number, because one taken during this run is not in the row that
    // cab fetched earlier.
    return rtl::Variant(d.numero);
}

rtl::Variant ValorTotalRotulado(const Documento& d)
{
    // Label and amount form one text, so the amount is formatted here; a mask on the block could
    // not be applied to the joined string.
    return rtl::Variant("Valor Total: " + rtl::FormatFloat("###,###,##0.00", Numero(d.cab, "VALOR_TOTAL")));
}

rtl::Variant NaturezaOperacao(const Documento& d)
{
    return rtl::Variant(nota_saida::CodigoNatureza(Texto(d.cab, "CODIGO_NATUREZA_OPERACAO")));
}

rtl::Variant DocumentoDoCliente(const Documento& d)
{
    return rtl::Variant(nota_saida::DocumentoCliente(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "CGC_CLIENTE")));
}

rtl::Variant DocumentoMascarado(db::TQuery& cab)
{
    // Any type other than 'J', an empty one included, is cut as 'F', whereas DocumentoDoCliente
    // passes the stored type on as it is.
    return rtl::Variant(nota_saida::DocumentoFatiado(Texto(cab, "TIPO_PESSOA") == "J" ? "J" : "F",
                                                     Texto(cab, "CGC_CLIENTE")));
}

rtl::Variant InscricaoDoCliente(const Documento& d)
{
    return rtl::Variant(
        nota_saida::InscricaoCliente(Texto(d.cab, "TIPO_PESSOA"), Texto(d.cab, "INSCRICAO_ESTADUAL_CLIENTE")));
}

rtl::Variant FreteNaoCif(const Documento& d)
{
    // '2' covers every freight type but 'C', as decoded in the document query. For 'C' a fixed
    // zero is printed, since that freight is told by the CIF text instead.
    if (Texto(d.cab, "TIPO_FRETE") == "2")
        return rtl::Variant(rtl::FormatFloat("###,###,##0.00", Numero(d.cab, "FRETE")));
    return rtl::Variant(std::string("0,00"));
}

bool FreteCif(db::TQuery& cab)
{
    // Both conditions are needed: a CIF invoice with freight 0 prints no freight text and takes no
    // line in ImprimeArea.
    return Texto(cab, "TIPO_FRETE") == "1" && Numero(cab, "FRETE") > 0;
}

} // namespace nota_avulsa
