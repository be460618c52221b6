/*
 * Holds the statements that read billed invoices and their trade bills for printing, and the
 * updates that give an invoice its number. Shared SQL pieces at the top are joined into the
 * queries by the constructor, so one change there reaches several layouts. PreparaImpressao sets
 * the form up for one invoice: it finds the invoice's load, opens the load's invoices and its two
 * checks, then the company's parameters. The other queries stay closed with their parameters
 * unbound; two of the trade-bill queries also read their keys from ZEPRA.CLAUSULA_IN. The update
 * blocks share bind names such as :nota and :sequencial_pedido.
 */
#include "contract/U_Nota_Faturada.h"

#include "platform/db/Dialect.h"

// The constructor does not fill this pointer, so it is null until something outside the class
// assigns it; the destructor clears it when the form it points at goes.
TF_Nota_Faturada* F_Nota_Faturada = nullptr;

namespace {

// A title of the order belongs to the invoice when it is linked to it or to
// no invoice at all.
const char* const kTitulosDaNota =
    "   AND (EXISTS (SELECT 1 FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                 WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER\n"
    "                   AND R.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida)\n"
    "        OR NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER R\n"
    "                        WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER))";

// The invoice number followed by the old title number from its first "-".
std::string RenumeraTitulos(bool soNaoAdiantamento)
{
    // Old number '4400-2' and :nota 4512 give '4512-2': the "-" stands at position 5, so SUBSTR
    // keeps '-2' and the installment survives the new number. The right-hand side reads the row as
    // it was before the update. The CAST tells PostgreSQL the bind's type, which TO_CHAR needs to
    // choose among its overloads, and FM drops the leading blanks that would otherwise stand
    // before the number. The mask has room for twelve digits.
    std::string sql =
        "UPDATE ZEPRA_FIN.TITULO_RECEBER T\n"
        "   SET NUMERO_TITULO = TO_CHAR(CAST(:nota AS NUMERIC), 'FM999999999999') || SUBSTR(T.NUMERO_TITULO, ZEPRA.POS('-', T.NUMERO_TITULO))\n"
        " WHERE T.SEQUENCIAL_PEDIDO = :sequencial_pedido\n";
    // NVL counts a title with a null advance flag as an ordinary one, so it is still renumbered;
    // only a title whose flag holds something other than 0 is left out.
    if (soNaoAdiantamento)
        sql += "   AND NVL(T.TITULO_ADIANTAMENTO, 0) = 0\n";
    // The condition starts with AND, so it must follow a WHERE that has the title under the alias
    // T, and it adds the bind :sequencial_nota_saida. It matters when an order is billed in
    // several invoices: a title linked only to invoice B keeps its number while invoice A is being
    // numbered.
    return sql + kTitulosDaNota;
}

// STATEMENT_TIMESTAMP gives the time at which this statement began, not the start of the
// transaction as CURRENT_TIMESTAMP would, and TIMESTAMP(0) rounds it to whole seconds. Both update
// blocks that set an invoice's number use this statement.
const char* const kMarcaPedido =
    "UPDATE ZEPRA_VEN.PEDIDO\n"
    "   SET DATA_IMPRESSAO_NOTA = CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0))\n"
    " WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido";

// The counter never moves back: a number below it leaves it as it is.
const char* const kSequenciaEmpresa =
    "UPDATE ZEPRA_MAT.NOTA_SAIDA_SEQUENCIA\n"
    "   SET SEQUENCIA_NOTA = GREATEST(NVL(SEQUENCIA_NOTA, 0), CAST(:nota AS NUMERIC))\n"
    " WHERE CODIGO_EMPRESA = :empresa";

// The tax groups of an invoice's products (:parametro) for the destination
// region of a customer (cliente) and the order's category, the groups with
// an observation: the FROM and WHERE every query of their observations uses.
std::string GruposIcmsDaNota(const char* cliente, const char* parametro)
{
    // Both arguments become part of the SQL text. cliente is a column expression, N.CODIGO_CLIENTE
    // or PE.CODIGO_CLIENTE here, and can name only I, N and PE, which are joined before it;
    // parametro is the bind name without its colon. The joins are inner: an item whose product has
    // no group row for the category and region gives nothing. A blank observation counts as none.
    // The text selects no columns and ends inside its WHERE without a line break, so callers put a
    // SELECT before it and a break or closing parenthesis after it.
    return std::string("  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
                       "  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
                       "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                       "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = ")
           + cliente + "\n"
           "  JOIN ZEPRA_MAT.ESTADO E ON E.UF = C.UF\n"
           "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS G ON G.CODIGO_GRUPO_ICMS = P.CODIGO_GRUPO_ICMS\n"
           "                                  AND G.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
           "                                  AND G.REGIAO = E.REGIAO\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :"
           + parametro + "\n"
           "   AND NULLIF(TRIM(G.OBSERVACAO), '') IS NOT NULL";
}

// The tax-group observations of an invoice's products for the destination
// region of a customer and the order's category, carriage returns removed.
std::string SqlObservacaoGrupo(int tamanho, const char* cliente)
{
    // Carriage returns go before the cut, so they use up none of the tamanho characters; line
    // feeds remain. DISTINCT works on the cut text: with 145, two observations that differ only
    // from character 146 on come out as one row. The single column must stay named OBSERVACAO,
    // since Q_Item_Nota_Geral reads it by that name when it wraps this statement.
    return "SELECT DISTINCT SUBSTR(REPLACE(G.OBSERVACAO, CHR(13), ''), 1, " + std::to_string(tamanho) + ") OBSERVACAO\n"
           + GruposIcmsDaNota(cliente, "sequencial_nota_saida") + "\n ORDER BY 1";
}

// The item rows of the frigorific forms: products, then the rows without
// product (discounts and seal with a null OBSERVACAO_CORPO, the body notes,
// delivery place and free-trade-zone discounts with one), as X.
std::string SqlItensFrig()
{
    // Each branch gives 20 columns, matched by position by UNION ALL; a column added to one must
    // be added to the others and to the observation rows of Q_Item_Nota_Geral. OBSERVACAO_CORPO is
    // cut in pieces of 130: a text of 300 characters gives kinds 4, 5 and 6 with characters 1-130,
    // 131-260 and 261-300, and 390 is the most they carry. Kind 2 and kinds 10 to 13 divide the
    // discounts by type; 'ES' gives no row. There is no ORDER BY, so callers can wrap the text or
    // sort it their own way.
    return
           "SELECT X.*,\n"
           "       COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
           "       SUM(X.TOTAL_ITEM) OVER () TOTAL_PRODUTOS\n"
           "  FROM (\n"
           "SELECT 1 TIPO, I.ID_ITEM_SAIDA_PRODUTO ORDEM,\n"
           "       I.SEQUENCIAL_PRODUTO,\n"
           "       P.CODIGO_PRODUTO,\n"
           "       CASE P.TIPO_FRETE WHEN 'F' THEN 2 WHEN 'S' THEN 3 ELSE 1 END TIPO_FRETE,\n"
           "       CAST(SUBSTR(CASE WHEN C.UF = 'EX' THEN P.DESCRICAO_EXPORTACAO ELSE P.DESCRICAO_FATURAMENTO END, 1, 50) AS VARCHAR(4000)) DESCRICAO,\n"
           "       I.PESO_LIQUIDO,\n"
           "       I.CODIGO_SITUACAO_TRIBUTARIA,\n"
           "       NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,\n"
           "       I.QUANTIDADE,\n"
           "       I.VALOR_UNITARIO,\n"
           "       ROUND(CASE WHEN P.PRECO_POR_UNIDADE = 1 OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL\n"
           "                  THEN I.QUANTIDADE ELSE I.PESO_LIQUIDO END\n"
           "             * I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 2) TOTAL_ITEM,\n"
           "       I.ALIQUOTA_ICMS,\n"
           "       I.ALIQUOTA_IPI,\n"
           "       I.VALOR_IPI,\n"
           "       CF.CODIGO_CLASSIFICACAO,\n"
           "       CF.CODIGO_NCM CLASSIFICACAO_FISCAL,\n"
           "       I.CODIGO_UNIDADE_MEDIDA CODIGO_UNIDADE_MEDIDA_FATURAM,\n"
           "       CAST(NULL AS VARCHAR(4000)) OBSERVACAO_CORPO,\n"
           "       CAST(NULL AS NUMERIC) DESCONTO_SUFRAMA\n"
           "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
           "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
           "  LEFT JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "UNION ALL\n"
           "SELECT 2, D.ID_DESCONTO_NOTA_SAIDA, NULL, NULL, NULL,\n"
           "       CASE D.TIPO_DESCONTO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL.....:  ' ELSE 'DESCONTO CONCEDIDO.......:  ' END\n"
           "       || TO_CHAR(D.PERCENTUAL, '990.00') || '%',\n"
           "       NULL, NULL, NULL, NULL, NULL, D.VALOR, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL\n"
           "  FROM ZEPRA_VEN.DESCONTO_NOTA_SAIDA D\n"
           " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "   AND D.TIPO_DESCONTO NOT IN ('ES', 'SF', 'IC', 'SP', 'SC')\n"
           "UNION ALL\n"
           "SELECT 3, 0, NULL, NULL, NULL, 'NUMERO DO LACRE..........:  ' || R.NUMERO_LACRE,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  JOIN ZEPRA_VEN.ROMANEIO R ON R.SEQUENCIAL_ROMANEIO = N.SEQUENCIAL_ROMANEIO\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "   AND NULLIF(TRIM(R.NUMERO_LACRE), '') IS NOT NULL\n"
           "   AND R.NUMERO_LACRE <> '0'\n"
           "UNION ALL\n"
           "SELECT 3 + K.PARTE, 0, NULL, NULL, NULL, NULL,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
           "       SUBSTR(N.OBSERVACAO_CORPO, K.PARTE * 130 - 129, 130), NULL\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           " CROSS JOIN (SELECT 1 PARTE UNION ALL SELECT 2 UNION ALL SELECT 3) K\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "   AND LENGTH(N.OBSERVACAO_CORPO) > K.PARTE * 130 - 130\n"
           "UNION ALL\n"
           "SELECT 7, 0, NULL, NULL, NULL, NULL,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
           "       SUBSTR(PA.OBSERVACAO_LOCAL_ENTREGA, 1, 80), NULL\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
           "  JOIN ZEPRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "   AND PE.ID_LOCAL_ENTREGA IS NOT NULL\n"
           "   AND NULLIF(TRIM(PA.OBSERVACAO_LOCAL_ENTREGA), '') IS NOT NULL\n"
           "UNION ALL\n"
           "SELECT 7 + K.PARTE, 0, NULL, NULL, NULL, NULL,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
           "       SUBSTR(CASE K.PARTE\n"
           "                WHEN 1 THEN 'Local de Entrega: ' || NVL(LE.NOME, '') || ' Endereco: '\n"
           "                            || TRIM(NVL(LE.ENDERECO, '') || ' ' || NVL(LE.NUMERO, ''))\n"
           "                ELSE 'Bairro: ' || NVL(LE.BAIRRO, '') || ' Cidade: ' || NVL(LE.CIDADE, '')\n"
           "                     || ' Cep: ' || NVL(LE.CEP, '') || ' UF: ' || NVL(LE.UF, '')\n"
           "              END, 1, 130), NULL\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
           "  JOIN ZEPRA_VEN.LOCAL_ENTREGA LE ON LE.ID_LOCAL_ENTREGA = PE.ID_LOCAL_ENTREGA\n"
           " CROSS JOIN (SELECT 1 PARTE UNION ALL SELECT 2) K\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "UNION ALL\n"
           "SELECT CASE D.TIPO_DESCONTO WHEN 'SF' THEN 10 WHEN 'IC' THEN 11 WHEN 'SP' THEN 12 ELSE 13 END,\n"
           "       D.ID_DESCONTO_NOTA_SAIDA, NULL, NULL, NULL, NULL,\n"
           "       NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL,\n"
           "       CASE D.TIPO_DESCONTO\n"
           "         WHEN 'SF' THEN 'Desconto Referente ICMS Suframa'\n"
           "         WHEN 'IC' THEN 'ICMS DISPENSADO'\n"
           "         WHEN 'SP' THEN 'Desconto Referente PIS Suframa: ' || REPLACE(TO_CHAR(D.PERCENTUAL, 'FM990.00'), '.', ',') || '%'\n"
           "         ELSE 'Desconto Referente Cofins Suframa: ' || REPLACE(TO_CHAR(D.PERCENTUAL, 'FM990.00'), '.', ',') || '%'\n"
           "       END,\n"
           "       D.VALOR\n"
           "  FROM ZEPRA_VEN.DESCONTO_NOTA_SAIDA D\n"
           "  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = D.SEQUENCIAL_NOTA_SAIDA\n"
           "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
           "  LEFT JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "  LEFT JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
           " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
           "   AND (D.TIPO_DESCONTO IN ('IC', 'SP', 'SC')\n"
           "        OR (D.TIPO_DESCONTO = 'SF' AND C.SUFRAMA IS NOT NULL\n"
           "            AND C.DATA_VALIDADE_SUFRAMA >= N.DATA_EMISSAO AND CAT.VALIDA_SUFRAMA = 1))\n"
           ") X\n";
}

// The columns every trade-bill query gives, the receivable title's or, for
// the one-bill-per-invoice road, the invoice's.
const char* const kColunasCliente =
    "       C.RAZAO_SOCIAL,\n"
    "       TRIM(NVL(C.ENDERECO, '') || ' ' || NVL(C.NUMERO, '')) ENDERECO,\n"
    "       C.BAIRRO,\n"
    "       C.CIDADE DESCRICAO,\n"
    "       C.UF,\n"
    "       C.CEP,\n"
    "       C.CGC,\n"
    "       C.TIPO_PESSOA,\n"
    "       C.INSCRICAO_ESTADUAL,\n"
    "       TRIM(NVL(C.ENDERECO_COBRANCA, '') || ' ' || NVL(C.NUMERO_COBRANCA, '')\n"
    "            || CASE WHEN C.CEP_COBRANCA IS NOT NULL THEN ' - CEP.' || C.CEP_COBRANCA END\n"
    "            || CASE WHEN C.CIDADE_COBRANCA IS NOT NULL THEN ' - ' || C.CIDADE_COBRANCA END\n"
    "            || CASE WHEN C.UF_COBRANCA IS NOT NULL THEN '-' || C.UF_COBRANCA END) PRACA_PAGAMENTO,\n"
    "       NVL(C.BAIRRO_COBRANCA, NVL(C.BAIRRO, ' - ')) BAIRRO_COBRANCA,\n"
    "       TO_CHAR(NF.DATA_SAIDA, 'DD') NOTA_DIA_SAIDA,\n"
    "       C.ENDERECO_COBRANCA,\n"
    "       C.UF_COBRANCA,\n"
    "       C.CEP_COBRANCA,\n"
    "       NF.VALOR_TOTAL VALOR_NOTA_SAIDA,\n";

// The invoice's observation texts after the item rows (:SEQ_NOTA): the
// tax-group observations, the invoice's own and a line per substitution base.
std::string ObservacoesPedido()
{
    // UNION drops repeated texts, so one found both as a group observation and as the invoice's
    // own comes out once. The column takes its name, OBSERVACAO, from the first branch, and
    // Q_Item_Pedido relies on it. The text ends without an ORDER BY so that it can stand inside a
    // FROM; Q_Obs_Pelwick adds its own. In the number masks, G and D print the separators of the
    // database's numeric locale.
    return "SELECT DISTINCT G.OBSERVACAO\n" + GruposIcmsDaNota("N.CODIGO_CLIENTE", "SEQ_NOTA") + "\n"
        "UNION\n"
        "SELECT N.OBSERVACOES\n"
        "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "   AND NULLIF(TRIM(N.OBSERVACOES), '') IS NOT NULL\n"
        "UNION\n"
        "SELECT 'Base de calculo do ICMS retido: ' || TO_CHAR(T.BASE_CALCULO, 'FM999G999G990D00')\n"
        "       || ' - ICMS retido: ' || TO_CHAR(T.IMPOSTO_DEBITADO, 'FM999G999G990D00')\n"
        "  FROM ZEPRA_FIS.TRIBUTACAO_SAIDA T\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
        "   AND T.TIPO_IMPOSTO = 1\n"
        "   AND T.TIPO_TRIBUTACAO = 2\n"
        "   AND T.BASE_CALCULO > 0\n";
}

// Gives a query its whole statement in one call; the line breaks are those already in the text.
void Linhas(db::TStringList& sql, const std::string& texto)
{
    sql.SetText(texto);
}

} // namespace

// Text of the invoice header without a selection: it ends inside its WHERE, ready for more AND
// conditions. DEST settles once where the customer's data comes from; MAX over CONFIG_ZEPRA gives
// one row even for an empty table, which then means the customer row, so the CROSS JOIN loses no
// customer. Entity documents are cut to their digits, '12.345.678/0001-90' to '12345678000190'.
// Order, customer and entity are inner joins, so an invoice lacking one of them gives no row.
// HORA_SAIDA is formatted from db::kSysdate, not from DATA_SAIDA, and a freight type other than
// 'C', null included, reads '2'.
std::string TF_Nota_Faturada::SqlImprimeNota()
{
    // Document and address come from the entity under the billing methods
    // that keep them there, else from the customer row; abroad ('EX') there
    // is no document, registration, phone, postcode or state.
    return "SELECT NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA,\n"
           "       NOTA_SAIDA.NOTA_SAIDA,\n"
           "       NOTA_SAIDA.SEQUENCIAL_PEDIDO,\n"
           "       PEDIDO.NUMERO_PEDIDO,\n"
           "       NOTA_SAIDA.SEQUENCIAL_ROMANEIO,\n"
           "       PEDIDO.CODIGO_EMPRESA,\n"
           "       NOTA_SAIDA.SITUACAO,\n"
           "       NOTA_SAIDA.ESPECIE,\n"
           "       PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO CATEGORIA_PEDIDO_NOTA,\n"
           "       NOTA_SAIDA.DATA_EMISSAO,\n"
           "       NOTA_SAIDA.DATA_SAIDA,\n"
           "       TO_CHAR(" + db::kSysdate + ", 'HH24:MI:SS') HORA_SAIDA,\n"
           "       ZEPRA_VEN.CODIGO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
           "       ZEPRA_VEN.DESCRICAO_NATUREZA(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
           "       NOTA_SAIDA.CODIGO_CLIENTE,\n"
           "       DEST.ID_ENTIDADE || ' - ' || NVL(DEST.NOME, '') NOME_CLIENTE,\n"
           "       DEST.NOME NOME_ENTIDADE_CLIENTE,\n"
           "       DEST.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,\n"
           "       DEST.TIPO_PESSOA,\n"
           "       CASE WHEN DEST.UF = 'EX' THEN NULL ELSE DEST.CGC END CGC_CLIENTE,\n"
           "       CASE WHEN DEST.UF = 'EX' THEN NULL ELSE DEST.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL_CLIENTE,\n"
           "       TRIM(NVL(DEST.ENDERECO, '') || ' ' || NVL(DEST.NUMERO, '')) ENDERECO_CLIENTE,\n"
           "       DEST.BAIRRO BAIRRO_CLIENTE,\n"
           "       DEST.CIDADE CIDADE_CLIENTE,\n"
           "       CASE WHEN DEST.UF = 'EX' THEN NULL ELSE DEST.CEP END CEP_CLIENTE,\n"
           "       CASE WHEN DEST.UF = 'EX' THEN NULL ELSE DEST.UF END UF_CLIENTE,\n"
           "       CASE WHEN DEST.UF = 'EX' THEN NULL ELSE DEST.FONE END FONE_CLIENTE,\n"
           "       DEST.SUFRAMA,\n"
           "       DEST.DATA_VALIDADE_SUFRAMA,\n"
           "       NVL(CATEGORIA.VALIDA_SUFRAMA, 0) VALIDA_SUFRAMA,\n"
           "       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) BASE_ICMS,\n"
           "       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) IMPOSTO_ICMS,\n"
           "       ZEPRA_FIS.BASE_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, 2) BASE_ICMS_SUBSTITUICAO,\n"
           "       ZEPRA_FIS.VALOR_ICMS(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA, 2) IMPOSTO_ICMS_SUBSTITUICAO,\n"
           "       ZEPRA_FIS.VALOR_IPI(NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA) VALOR_TOTAL_IPI,\n"
           "       NOTA_SAIDA.TOTAL_PRODUTOS,\n"
           "       NOTA_SAIDA.VALOR_TOTAL,\n"
           "       NOTA_SAIDA.FRETE,\n"
           "       NOTA_SAIDA.DESPESAS_ACESSORIAS,\n"
           "       NOTA_SAIDA.SELO_FISCAL,\n"
           "       NOTA_SAIDA.OBSERVACOES,\n"
           "       NOTA_SAIDA.OBSERVACAO_CORPO OBSERVACOES_CORPO,\n"
           "       CASE WHEN NOTA_SAIDA.TIPO_FRETE = 'C' THEN '1' ELSE '2' END TIPO_FRETE,\n"
           "       NVL(TRANSPORTADORA.RAZAO_SOCIAL, 'O PROPRIO') RAZAO_SOCIAL_TRANSPORTADORA,\n"
           "       TRIM(NVL(TRANSPORTADORA.ENDERECO, '') || ' ' || NVL(TRANSPORTADORA.NUMERO, '')) ENDERECO_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.CIDADE CIDADE_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.UF UF_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.CGC CGC_TRANSPORTADORA,\n"
           "       TRANSPORTADORA.TIPO_PESSOA TIPO_PESSOA_TRANSP,\n"
           "       TRANSPORTADORA.INSCRICAO_ESTADUAL INSCRICAO_ESTADUAL_TRANSP,\n"
           "       ROMANEIO.PLACA_VEICULO,\n"
           "       NOTA_SAIDA.QUANTIDADE_VOLUMES,\n"
           "       NOTA_SAIDA.ESPECIE_VOLUMES,\n"
           "       NOTA_SAIDA.MARCA,\n"
           "       NOTA_SAIDA.PESO_BRUTO,\n"
           "       NOTA_SAIDA.PESO_LIQUIDO,\n"
           "       CATEGORIA.SERIE SERIE_CATEGORIA,\n"
           "       CATEGORIA.ESPECIE ESPECIE_CATEGORIA,\n"
           "       LOCAL_ENTREGA.NOME FILIAL_LOCAL_ENTREGA,\n"
           "       REPRESENTANTE.RAZAO_SOCIAL NOME_REPRESENTANTE,\n"
           "       REPRESENTANTE.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,\n"
           "       (SELECT E.FONE FROM ZEPRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = PEDIDO.CODIGO_REPRESENTANTE) FONE_REPRESENTANTE,\n"
           "       PEDIDO.CODIGO_REPRESENTANTE,\n"
           "       PEDIDO.ORDEM_CARREGAMENTO,\n"
           "       (SELECT MIN(P2.ORDEM_CARREGAMENTO) FROM ZEPRA_VEN.PEDIDO P2\n"
           "         WHERE P2.SEQUENCIAL_ROMANEIO = PEDIDO.SEQUENCIAL_ROMANEIO) MENOR_ORDEM_CARREGAMENTO,\n"
           "       NVL(CATEGORIA.VENDA_ORGAO_PUBLICO, 0) VENDA_ORGAO_PUBLICO,\n"
           "       (SELECT E.FANTASIA FROM ZEPRA_VEN.ENTIDADE E WHERE E.ID_ENTIDADE = DEST.ID_ENTIDADE) NOME_FANTAZIA,\n"
           "       NVL(CATEGORIA.DESTACA_ICMS, 1) DESTACA_ICMS,\n"
           "       NVL(CATEGORIA.CATEGORIA_SEROSA, 0) CATEGORIA_SEROSA,\n"
           "       NVL(CATEGORIA.CALCULA_ICMS_SOBRE_FRETE, 0) CALCULA_ICMS_SOBRE_FRETE,\n"
           "       DEST.SEQUENCIAL_REGIAO_VENDA,\n"
           "       PEDIDO.DATA_PEDIDO,\n"
           "       (SELECT MAX(D.PERCENTUAL) FROM ZEPRA_VEN.DESCONTO_NOTA_SAIDA D\n"
           "         WHERE D.SEQUENCIAL_NOTA_SAIDA = NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA\n"
           "           AND D.TIPO_DESCONTO = 'PR') DESCONTO_PROMOCIONAL\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA NOTA_SAIDA\n"
           "  JOIN ZEPRA_VEN.PEDIDO PEDIDO ON PEDIDO.SEQUENCIAL_PEDIDO = NOTA_SAIDA.SEQUENCIAL_PEDIDO\n"
           "  JOIN (SELECT C.CODIGO_CLIENTE, E.ID_ENTIDADE, E.NOME, C.RAZAO_SOCIAL, C.SUFRAMA, C.DATA_VALIDADE_SUFRAMA,\n"
           "               C.SEQUENCIAL_REGIAO_VENDA,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.TIPO_PESSOA ELSE C.TIPO_PESSOA END TIPO_PESSOA,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN REGEXP_REPLACE(E.CGC_CPF, '[^0-9]', '', 'g') ELSE C.CGC END CGC,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.INSCRICAO_ESTADUAL ELSE C.INSCRICAO_ESTADUAL END INSCRICAO_ESTADUAL,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.ENDERECO ELSE C.ENDERECO END ENDERECO,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.NUMERO ELSE C.NUMERO END NUMERO,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.BAIRRO ELSE C.BAIRRO END BAIRRO,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.CIDADE ELSE C.CIDADE END CIDADE,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.CEP ELSE C.CEP END CEP,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.UF ELSE C.UF END UF,\n"
           "               CASE WHEN CFG.DA_ENTIDADE = 1 THEN E.FONE ELSE C.FONE END FONE\n"
           "          FROM ZEPRA_FIN.CLIENTE C\n"
           "          JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
           "         CROSS JOIN (SELECT CASE WHEN MAX(CALCULO_FATURAMENTO) IN ('METODO_C', 'METODO_F') THEN 1 ELSE 0 END DA_ENTIDADE\n"
           "                       FROM ZEPRA.CONFIG_ZEPRA) CFG) DEST ON DEST.CODIGO_CLIENTE = NOTA_SAIDA.CODIGO_CLIENTE\n"
           "  LEFT JOIN ZEPRA_VEN.TRANSPORTADORA TRANSPORTADORA ON TRANSPORTADORA.ID_ENTIDADE = NOTA_SAIDA.ID_TRANSPORTADORA\n"
           "  LEFT JOIN ZEPRA_VEN.ROMANEIO ROMANEIO ON ROMANEIO.SEQUENCIAL_ROMANEIO = NOTA_SAIDA.SEQUENCIAL_ROMANEIO\n"
           "  LEFT JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CATEGORIA ON CATEGORIA.SEQUENCIAL_CATEGORIA_PEDIDO = PEDIDO.SEQUENCIAL_CATEGORIA_PEDIDO\n"
           "  LEFT JOIN ZEPRA_VEN.LOCAL_ENTREGA LOCAL_ENTREGA ON LOCAL_ENTREGA.ID_LOCAL_ENTREGA = PEDIDO.ID_LOCAL_ENTREGA\n"
           "  LEFT JOIN ZEPRA_FIN.REPRESENTANTE REPRESENTANTE ON REPRESENTANTE.ID_ENTIDADE = PEDIDO.CODIGO_REPRESENTANTE\n"
           " WHERE NVL(NOTA_SAIDA.ORIGEM, 'P') <> 'M'";
}

// Batch weights are summed per item before the join, so an item with batches of 12.5 and 7.5 stays
// one row with weight 20; at a unit price of 3.10 its TOTAL_ITEM is 62.00. TOTAL_PRODUTOS adds the
// lines after rounding, so it agrees with the totals shown row by row, and the window sum repeats
// it on every row. An item without batches keeps its row with a null weight and total, and the sum
// passes over it.
std::string TF_Nota_Faturada::SqlItemNota()
{
    // Product rows only, their weight from the item's batches.
    return "SELECT P.CODIGO_PRODUTO,\n"
           "       CASE P.TIPO_FRETE WHEN 'F' THEN 2 WHEN 'S' THEN 3 ELSE 1 END tipo_frete,\n"
           "       SUBSTR(P.DESCRICAO_FATURAMENTO, 1, 50) DESCRICAO,\n"
           "       L.PESO PESO_LIQUIDO,\n"
           "       I.CODIGO_SITUACAO_TRIBUTARIA,\n"
           "       NVL(I.CODIGO_UNIDADE_MEDIDA, P.CODIGO_UNIDADE_MEDIDA) CODIGO_UNIDADE_MEDIDA,\n"
           "       I.QUANTIDADE,\n"
           "       I.VALOR_UNITARIO,\n"
           "       ROUND(L.PESO * I.VALOR_UNITARIO, 2) TOTAL_ITEM,\n"
           "       I.ALIQUOTA_ICMS,\n"
           "       I.VALOR_IPI,\n"
           "       I.ALIQUOTA_IPI,\n"
           "       CF.CODIGO_NCM NBM,\n"
           "       CF.CODIGO_NCM,\n"
           "       CF.CODIGO_CLASSIFICACAO Codigo_Classificacao,\n"
           "       CF.CODIGO_NCM Classificacao_Fiscal,\n"
           "       SUM(ROUND(L.PESO * I.VALOR_UNITARIO, 2)) OVER () TOTAL_PRODUTOS\n"
           "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
           "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
           "  LEFT JOIN (SELECT ID_ITEM_SAIDA_PRODUTO, SUM(PESO) PESO\n"
           "               FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO_LOTE GROUP BY ID_ITEM_SAIDA_PRODUTO) L\n"
           "         ON L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
           " ORDER BY P.CODIGO_PRODUTO, I.ID_ITEM_SAIDA_PRODUTO";
}

// Base text of the trade bills: titles of collection kind 'CA' with a null DATA_BAIXA, reached
// through the link table, so a title linked to two invoices appears under both and one without a
// link does not appear. It ends inside its WHERE without a line break; the two queries built on it
// add a selection of invoices and an ORDER BY.
std::string TF_Nota_Faturada::SqlDuplicata()
{
    // The column names match those of Q_Duplicata_Marchant one for one, VALOR and JUROS_DIA under
    // two names each, so a column added here belongs there too. kColunasCliente ends with a comma
    // and reads the aliases C and NF: another column must follow it, and both aliases must be in
    // the FROM.
    return std::string("SELECT T.SEQUENCIAL_TITULO_RECEBER,\n"
                       "       NF.SEQUENCIAL_NOTA_SAIDA,\n"
                       "       NF.DATA_EMISSAO,\n"
                       "       NF.NOTA_SAIDA,\n"
                       "       T.VALOR,\n"
                       "       T.VALOR VALOR_DUPLICATA,\n"
                       "       T.NUMERO_TITULO,\n"
                       "       T.DATA_VENCIMENTO,\n"
                       "       T.VALOR_DESCONTO DESCONTO,\n"
                       "       T.DATA_DESCONTO,\n"
                       "       T.VALOR_ABATIMENTO ABATIMENTO,\n"
                       "       T.JUROS_DIA,\n"
                       "       T.JUROS_DIA MORA_DIARIA,\n")
           + kColunasCliente
           + "       EC.DESCRICAO DESCRICAO_ESPECIE_COBRANCA,\n"
             "       CASE WHEN REP.ID_ENTIDADE IS NOT NULL THEN REP.ID_ENTIDADE || ' - ' || NVL(REP.RAZAO_SOCIAL, '') END REPRESENTANTE\n"
             "  FROM ZEPRA_MAT.NOTA_SAIDA NF\n"
             "  JOIN ZEPRA_FIN.RELACIONAMENTO_TITULO_RECEBER RT ON RT.SEQUENCIAL_NOTA_SAIDA = NF.SEQUENCIAL_NOTA_SAIDA\n"
             "  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = RT.SEQUENCIAL_TITULO_RECEBER\n"
             "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
             "  LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA EC ON EC.CODIGO_ESPECIE_COBRANCA = T.CODIGO_ESPECIE_COBRANCA\n"
             "  LEFT JOIN ZEPRA_FIN.REPRESENTANTE REP ON REP.ID_ENTIDADE = T.CODIGO_REPRESENTANTE\n"
             " WHERE T.CODIGO_ESPECIE_COBRANCA = 'CA'\n"
             "   AND T.DATA_BAIXA IS NULL";
}

// Only texts and settings are filled in here; no query is opened and no parameter bound. The
// statements do not share one name for the invoice bind: most use a spelling of
// :sequencial_nota_saida, but the order-item, Fennick and Pelwick observation queries use
// :SEQ_NOTA, so check the statement before binding.
TF_Nota_Faturada::TF_Nota_Faturada(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_Nota_Faturada");
    setWindowTitle("Notas Faturadas");

    // NVL lets an invoice with a null ORIGEM through, since null <> 'M' is not true and would drop
    // it; only the stand-alone invoices of origin 'M' stay out. Company and customer are left
    // joins, so a missing one leaves its columns null and keeps the invoice in the list.
    // PreparaImpressao binds :romaneio and positions the list.
    Linhas(Q_Nota_Fiscal.SQL,
           "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA, N.SERIE, N.SITUACAO, N.DATA_EMISSAO,\n"
           "       N.CODIGO_EMPRESA, EMP.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, EMP.SIF,\n"
           "       N.SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_PEDIDO, N.CODIGO_CLIENTE, CLI.RAZAO_SOCIAL,\n"
           "       N.TIPO_FRETE, N.VALOR_TOTAL\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  LEFT JOIN ZEPRA_FIS.EMPRESA EMP ON EMP.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
           "  LEFT JOIN ZEPRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           " WHERE N.SEQUENCIAL_ROMANEIO = :romaneio\n"
           "   AND NVL(N.ORIGEM, 'P') <> 'M'\n"
           " ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA");

    // The text is kept apart from the query's own SQL, so a selection can be built as this text
    // plus further AND conditions and the base is still there for the next one. Without such an
    // addition the query is not limited to one invoice or load.
    SQLOriginalImprimeNota = SqlImprimeNota();
    Linhas(Q_Imprime_Nota.SQL, SQLOriginalImprimeNota);

    // Rows come by product code and then by item id, so two items of one product keep a fixed
    // order.
    Linhas(Q_Item_Nota.SQL, SqlItemNota());

    // Thirteen kinds of rows: products first, then the rows without product
    // (discounts and seal with a null OBSERVACAO_CORPO, the body notes,
    // delivery place and free-trade-zone discounts with one).
    Linhas(Q_Item_Nota_Frig.SQL, SqlItensFrig() + " ORDER BY X.CODIGO_PRODUTO, X.TIPO, X.ORDEM");
    // The item's operation, and for the Orlanth form the invoice's distinct
    // tax-group observations as rows of kind 12 after the rest.
    const std::string viranda =
        "SELECT V.*,\n"
        "       CASE WHEN V.CODIGO_PRODUTO IS NOT NULL THEN N.CODIGO_NATUREZA_OPERACAO END CODIGO_NATUREZA_OPERACAO\n"
        "  FROM (" + SqlItensFrig() + ") V\n"
        "  JOIN ZEPRA_MAT.NOTA_SAIDA N ON N.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n";
    // viranda adds only the operation code, left null on the rows without product; its join to
    // NOTA_SAIDA is on the bound invoice, the same one the inner rows belong to. The products come
    // first because PostgreSQL sorts nulls last in ascending order; TIPO and then ORDEM arrange
    // the rows without a product code.
    Linhas(Q_Item_Nota_Viranda.SQL, viranda + " ORDER BY V.CODIGO_PRODUTO, V.TIPO, V.ORDEM");
    // Both halves must have 23 columns: the 20 of SqlItensFrig, its row count and product total,
    // and the operation code. The second half gives O.* for the first 20 and three typed nulls for
    // the others, so QUANTIDADE_REGISTROS on the other rows does not count the observation rows.
    // The casts are needed because PostgreSQL would settle an untyped null inside the subselect as
    // text, which does not match a numeric column of the first half. OBSERVACAO_CORPO as last sort
    // key orders the observations, whose ORDEM is 0 throughout.
    Linhas(Q_Item_Nota_Geral.SQL,
           "SELECT G.* FROM (\n" + viranda +
           "UNION ALL\n"
           "SELECT O.*, NULL::BIGINT, NULL::NUMERIC, NULL::NUMERIC FROM (\n"
           "SELECT 12 TIPO, 0 ORDEM, NULL::NUMERIC SEQUENCIAL_PRODUTO, NULL::NUMERIC CODIGO_PRODUTO, NULL::NUMERIC TIPO_FRETE,\n"
           "       NULL::VARCHAR DESCRICAO, NULL::NUMERIC PESO_LIQUIDO, NULL::VARCHAR CODIGO_SITUACAO_TRIBUTARIA,\n"
           "       NULL::VARCHAR CODIGO_UNIDADE_MEDIDA, NULL::NUMERIC QUANTIDADE, NULL::NUMERIC VALOR_UNITARIO,\n"
           "       NULL::NUMERIC TOTAL_ITEM, NULL::NUMERIC ALIQUOTA_ICMS, NULL::NUMERIC ALIQUOTA_IPI, NULL::NUMERIC VALOR_IPI,\n"
           "       NULL::VARCHAR CODIGO_CLASSIFICACAO, NULL::VARCHAR CLASSIFICACAO_FISCAL,\n"
           "       NULL::VARCHAR CODIGO_UNIDADE_MEDIDA_FATURAM, G.OBSERVACAO OBSERVACAO_CORPO, NULL::NUMERIC DESCONTO_SUFRAMA\n"
           "  FROM (" + SqlObservacaoGrupo(450, "N.CODIGO_CLIENTE") + ") G) O\n"
           ") G\n"
           " ORDER BY G.CODIGO_PRODUTO, G.TIPO, G.ORDEM, G.OBSERVACAO_CORPO");

    // A row is charged by quantity when the product is priced per unit or the item names a billing
    // unit, otherwise by net weight. With weight 20, quantity 4, price 10.00 and a discount of 5
    // percent, the weight gives 20 x 10 x 0.95 = 190.00 and the quantity 38.00. The SUM repeats
    // the whole expression because a column alias cannot be used within the same select list; a
    // change to one must go into both, or TOTAL_PRODUTOS no longer matches the lines. SqlItensFrig
    // charges its products by the same rule.
    Linhas(Q_Item_Nota_MetodoC.SQL,
           "SELECT P.CODIGO_PRODUTO,\n"
           "       CASE P.TIPO_FRETE WHEN 'F' THEN 2 WHEN 'S' THEN 3 ELSE 1 END tipo_frete,\n"
           "       SUBSTR(P.DESCRICAO_FATURAMENTO, 1, 50) DESCRICAO,\n"
           "       I.PESO_LIQUIDO,\n"
           "       I.CODIGO_SITUACAO_TRIBUTARIA,\n"
           "       NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,\n"
           "       I.QUANTIDADE,\n"
           "       I.VALOR_UNITARIO,\n"
           "       ROUND(CASE WHEN P.PRECO_POR_UNIDADE = 1 OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL\n"
           "                  THEN I.QUANTIDADE ELSE I.PESO_LIQUIDO END\n"
           "             * I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 2) TOTAL_ITEM,\n"
           "       I.ALIQUOTA_ICMS,\n"
           "       CF.CODIGO_NCM,\n"
           "       I.ALIQUOTA_IPI,\n"
           "       I.VALOR_IPI,\n"
           "       COUNT(*) OVER () QUANTIDADE_REGISTROS,\n"
           "       SUM(ROUND(CASE WHEN P.PRECO_POR_UNIDADE = 1 OR I.CODIGO_UNIDADE_MEDIDA IS NOT NULL\n"
           "                      THEN I.QUANTIDADE ELSE I.PESO_LIQUIDO END\n"
           "                 * I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 2)) OVER () TOTAL_PRODUTOS\n"
           "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
           "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
           " ORDER BY P.CODIGO_PRODUTO, I.ID_ITEM_SAIDA_PRODUTO");

    // Product rows (weights from the batches, the unit price less the item's
    // discount), then the discounts and the tax-group observations.
    Linhas(Q_Item_Nota_Fennick.SQL,
           "SELECT X.* FROM (\n"
           "SELECT 1 TIPO, I.ID_ITEM_SAIDA_PRODUTO,\n"
           "       P.CODIGO_GRUPO_ICMS CODIGO_GRUPO,\n"
           "       P.CODIGO_PRODUTO,\n"
           "       CAST(NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) AS VARCHAR(4000)) NOME_PRODUTO,\n"
           "       I.QUANTIDADE,\n"
           "       I.CODIGO_SITUACAO_TRIBUTARIA,\n"
           "       NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,\n"
           "       NVL(L.PESO, I.PESO_LIQUIDO) PESO_LIQUIDO,\n"
           "       ROUND(I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 4) VALOR_UNITARIO,\n"
           "       ROUND(NVL(L.PESO, I.PESO_LIQUIDO) * I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 2) VALOR_TOTAL_PRODUTO,\n"
           "       I.ALIQUOTA_ICMS,\n"
           "       I.ALIQUOTA_IPI,\n"
           "       I.VALOR_IPI,\n"
           "       CAST(NULL AS VARCHAR(4000)) OBSERVACAO\n"
           "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
           "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           "  LEFT JOIN (SELECT ID_ITEM_SAIDA_PRODUTO, SUM(PESO) PESO\n"
           "               FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO_LOTE GROUP BY ID_ITEM_SAIDA_PRODUTO) L\n"
           "         ON L.ID_ITEM_SAIDA_PRODUTO = I.ID_ITEM_SAIDA_PRODUTO\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
           "UNION ALL\n"
           "SELECT 2, 0, NULL, NULL,\n"
           "       CASE D.TIPO_DESCONTO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' ELSE 'DESCONTO CONCEDIDO' END,\n"
           "       NULL, NULL, NULL, NULL, NULL, D.VALOR, NULL, NULL, NULL, NULL\n"
           "  FROM ZEPRA_VEN.DESCONTO_NOTA_SAIDA D\n"
           " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
           "   AND D.TIPO_DESCONTO IN ('PR', 'CO')\n"
           "UNION ALL\n"
           "SELECT 3, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, O.OBSERVACAO\n"
           "  FROM (SELECT DISTINCT G.OBSERVACAO\n"
           + GruposIcmsDaNota("N.CODIGO_CLIENTE", "SEQ_NOTA") + ") O\n"
           ") X\n"
           " ORDER BY X.TIPO, X.CODIGO_PRODUTO, X.ID_ITEM_SAIDA_PRODUTO, X.OBSERVACAO");

    // Products (the unit price less the item's discount), then the discount
    // rows with their name and the observation rows with their text.
    Linhas(Q_Item_Pedido.SQL,
           std::string("SELECT X.ID_ITEM_SAIDA_PRODUTO, X.CODIGO_PRODUTO, X.NOME_PRODUTO, X.NOME_LINHA,\n"
                       "       X.classificacao_fiscal, X.CODIGO_SITUACAO_TRIBUTARIA, X.CODIGO_UNIDADE_MEDIDA,\n"
                       "       X.QUANTIDADE, X.VALOR_UNITARIO, X.VALOR_TOTAL_PRODUTO, X.ALIQUOTA_ICMS,\n"
                       "       X.OBSERVACAO_PRODUTO, X.Observacao\n"
                       "  FROM (\n"
                       "SELECT 1 TIPO, I.ID_ITEM_SAIDA_PRODUTO, P.CODIGO_PRODUTO,\n"
                       "       CAST(NVL(P.DESCRICAO_FATURAMENTO, P.DESCRICAO) AS VARCHAR(4000)) NOME_PRODUTO,\n"
                       "       L.DESCRICAO NOME_LINHA,\n"
                       "       CF.CODIGO_CLASSIFICACAO classificacao_fiscal,\n"
                       "       I.CODIGO_SITUACAO_TRIBUTARIA,\n"
                       "       NVL(I.CODIGO_UNIDADE_MEDIDA, NVL(P.UNIDADE_PESO, P.CODIGO_UNIDADE_MEDIDA)) CODIGO_UNIDADE_MEDIDA,\n"
                       "       I.QUANTIDADE,\n"
                       "       I.VALOR_UNITARIO,\n"
                       "       ROUND(I.QUANTIDADE * I.VALOR_UNITARIO * (1 - NVL(I.PERCENTUAL_DESCONTO, 0) / 100), 2) VALOR_TOTAL_PRODUTO,\n"
                       "       I.ALIQUOTA_ICMS,\n"
                       "       I.OBSERVACAO OBSERVACAO_PRODUTO,\n"
                       "       CAST(NULL AS VARCHAR(4000)) Observacao\n"
                       "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
                       "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
                       "  LEFT JOIN ZEPRA_VEN.LINHA L ON L.CODIGO_LINHA = P.CODIGO_LINHA\n"
                       "  LEFT JOIN ZEPRA_FIS.CLASSIFICACAO_FISCAL CF ON CF.ID_CLASSIFICACAO_FISCAL = P.ID_CLASSIFICACAO_FISCAL\n"
                       " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                       "UNION ALL\n"
                       "SELECT 2, 0, NULL,\n"
                       "       CASE D.TIPO_DESCONTO WHEN 'PR' THEN 'DESCONTO PROMOCIONAL' ELSE 'DESCONTO CONCEDIDO' END,\n"
                       "       NULL, NULL, NULL, NULL, NULL, NULL, D.VALOR, NULL, NULL, NULL\n"
                       "  FROM ZEPRA_VEN.DESCONTO_NOTA_SAIDA D\n"
                       " WHERE D.SEQUENCIAL_NOTA_SAIDA = :SEQ_NOTA\n"
                       "   AND D.TIPO_DESCONTO IN ('PR', 'CO')\n"
                       "UNION ALL\n"
                       "SELECT 3, 0, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, O.OBSERVACAO\n"
                       "  FROM (")
               + ObservacoesPedido()
               + ") O\n"
                 ") X\n"
                 " ORDER BY X.TIPO, X.CODIGO_PRODUTO, X.ID_ITEM_SAIDA_PRODUTO, X.Observacao");
    // These are the texts that Q_Item_Pedido gives as its rows of kind 3, here on their own; a
    // change to ObservacoesPedido shows in both queries.
    Linhas(Q_Obs_Pelwick.SQL, ObservacoesPedido() + " ORDER BY 1");

    // The titles whose number, less its last two characters, is the
    // invoice's; a category that collects on presentation says so instead
    // of a date.
    Linhas(Q_TituloNota.SQL,
           "SELECT T.NUMERO_TITULO numero_titulo,\n"
           "       T.VALOR valor_parcela,\n"
           "       CASE WHEN CAT.REGRA_VENCIMENTO = 'A' THEN 'C/APRES.'\n"
           "            ELSE TO_CHAR(CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
           "                              ELSE T.DATA_VENCIMENTO END, 'DD/MM/YYYY') END vencimento,\n"
           "       SUM(T.VALOR) OVER () TOTAL_TITULOS,\n"
           "       T.VALOR\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
           "  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
           "  LEFT JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
           "  LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA EC ON EC.CODIGO_ESPECIE_COBRANCA = T.CODIGO_ESPECIE_COBRANCA\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida\n"
           "   AND TRIM(SUBSTR(T.NUMERO_TITULO, 1, LENGTH(T.NUMERO_TITULO) - 2)) = TO_CHAR(N.NOTA_SAIDA, 'FM999999999999')\n"
           " ORDER BY T.NUMERO_TITULO");

    // The first due date when the title's collection kind prints that one;
    // the titles in the order they fall due.
    Linhas(Q_Fatura.SQL,
           std::string("SELECT T.NUMERO_TITULO numero_titulo,\n"
                       "       CASE WHEN EC.IMPRESSAO_VENCIMENTO_FAT = 'O' THEN T.DATA_VENCIMENTO_ORIGINAL\n"
                       "            ELSE T.DATA_VENCIMENTO END data_vencimento,\n"
                       "       T.VALOR valor\n"
                       "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
                       "  JOIN ZEPRA_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_PEDIDO = N.SEQUENCIAL_PEDIDO\n"
                       "  LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA EC ON EC.CODIGO_ESPECIE_COBRANCA = T.CODIGO_ESPECIE_COBRANCA\n"
                       " WHERE N.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida\n")
               + kTitulosDaNota + "\n ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_RECEBER");

    // An invoice whose observations are null gives no row rather than a null one, so an empty
    // result is a normal answer here.
    Linhas(Q_Observacao.SQL,
           "SELECT N.OBSERVACOES OBSERVACAO\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
           "   AND N.OBSERVACOES IS NOT NULL");
    // Marchant and distribution loads: the customer of the order; otherwise
    // the customer of the invoice.
    Linhas(Q_ObservacaoMarchant.SQL, SqlObservacaoGrupo(145, "PE.CODIGO_CLIENTE"));
    // Same joins as Q_ObservacaoMarchant, but the region comes from the invoice's customer and 450
    // characters are kept instead of 145. Q_Item_Nota_Geral carries the same texts among its item
    // rows.
    Linhas(Q_Observacao_MetodoC.SQL, SqlObservacaoGrupo(450, "N.CODIGO_CLIENTE"));

    // COUNT without GROUP BY gives one row in every case, so the number can be read without a test
    // for an empty result: 0 means that no order of the load has a representative of commission
    // type 3. A null load matches nothing and gives 0 as well.
    Linhas(Q_VerificaMarchant.SQL,
           "SELECT COUNT(*) QUANTIDADE\n"
           "  FROM ZEPRA_VEN.PEDIDO P\n"
           "  JOIN ZEPRA_FIN.REPRESENTANTE R ON R.ID_ENTIDADE = P.CODIGO_REPRESENTANTE\n"
           " WHERE P.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
           "   AND R.TIPO_COMISSAO = 3");
    // The count is above 0 only when the load exists and its DISTRIBUIR is 'C'; a null or
    // different value gives 0, and so does a null load.
    Linhas(Q_VerificaDistribuicao.SQL,
           "SELECT COUNT(*) Quantidade\n"
           "  FROM ZEPRA_VEN.ROMANEIO R\n"
           " WHERE R.SEQUENCIAL_ROMANEIO = :SEQUENCIAL_ROMANEIO\n"
           "   AND R.DISTRIBUIR = 'C'");

    // The gross weight adds the packaging of each piece to the net weight: 100 net with 10 pieces
    // of 0.5 packaging gives 105. NVL works row by row, so a missing packaging weight or quantity
    // counts as 0 instead of turning that row's gross weight to null and out of the sum. An
    // invoice without items still gives a row, with both sums null.
    Linhas(Q_PesoNota.SQL,
           "SELECT SUM(I.PESO_LIQUIDO) PESO_LIQUIDO,\n"
           "       SUM(NVL(I.PESO_LIQUIDO, 0) + NVL(P.PESO_EMBALAGEM, 0) * NVL(I.QUANTIDADE, 0)) PESO_BRUTO\n"
           "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
           "  JOIN ZEPRA_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
           " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA");

    // The operation code without decimals when whole, else with one.
    Linhas(Q_Resumo.SQL,
           "SELECT DISTINCT\n"
           "       CASE WHEN T.CODIGO_NATUREZA_OPERACAO = TRUNC(T.CODIGO_NATUREZA_OPERACAO)\n"
           "            THEN TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM999999')\n"
           "            ELSE TO_CHAR(T.CODIGO_NATUREZA_OPERACAO, 'FM999999.0') END CODIGO_NATUREZA_OPERACAO,\n"
           "       T.BASE_CALCULO,\n"
           "       T.ALIQUOTA Aliquota,\n"
           "       T.IMPOSTO_DEBITADO,\n"
           "       SUBSTR(T.OBSERVACAO, 1, 20) OBSERVACAO,\n"
           "       T.CONTADOR\n"
           "  FROM ZEPRA_FIS.TRIBUTACAO_SAIDA T\n"
           " WHERE T.SEQUENCIAL_NOTA_SAIDA = :Sequencial_nota_saida\n"
           "   AND T.TIPO_IMPOSTO = 1\n"
           "   AND T.TIPO_TRIBUTACAO = 1\n"
           " ORDER BY T.CONTADOR, 1");

    // A price without freight type serves every type; its type reads as 1.
    Linhas(Q_Frete.SQL,
           "SELECT N.CODIGO_CLIENTE,\n"
           "       PF.VALOR_FRETE FRETE,\n"
           "       PF.ALIQUOTA_ICMS,\n"
           "       NVL(PF.TIPO_FRETE, 1) tipo_frete\n"
           "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
           "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
           "  JOIN ZEPRA_VEN.PRECO_FRETE PF ON PF.CODIGO_EMPRESA = N.CODIGO_EMPRESA\n"
           "                              AND PF.CODIGO_CIDADE = C.CODIGO_CIDADE\n"
           " WHERE N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
           "   AND (PF.TIPO_FRETE IS NULL OR PF.TIPO_FRETE = :TIPO_FRETE)\n"
           " ORDER BY PF.TIPO_FRETE NULLS LAST, PF.ID_PRECO_FRETE");

    // The columns come as stored, without NVL, so an unset parameter arrives as null, and a
    // company without a row gives an empty result. PreparaImpressao opens this query for the
    // company it is given.
    Linhas(Q_Parametros.SQL,
           "SELECT P.CODIGO_EMPRESA,\n"
           "       P.imprime_frete_nota,\n"
           "       P.utiliza_selo_fiscal,\n"
           "       P.PERCENTUAL_BASE,\n"
           "       P.serie,\n"
           "       P.IMPRIME_TIPO_NOTA,\n"
           "       P.IMPRIME_IPI_NOTA,\n"
           "       P.CONTROLA_NUMERACAO_NOTA\n"
           "  FROM ZEPRA_VEN.PARAMETROS P\n"
           " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA");

    // A price of 0 or null counts as no price, so a row here means that the table holds a price
    // above zero for the product.
    Linhas(Q_VerificaPauta.SQL,
           "SELECT T.PRECO\n"
           "  FROM ZEPRA_VEN.ITEM_TABELA_PRECO T\n"
           " WHERE T.SEQUENCIAL_PRODUTO = :Sequencial_Produto\n"
           "   AND T.SEQUENCIAL_TABELA_PRECO = :Sequencial_Tabela_Preco\n"
           "   AND T.PRECO > 0");

    // The reduction and rate of the product's ICMS group for the order's
    // category and its customer's region.
    Linhas(Q_VerificaReducao.SQL,
           "SELECT G.PERCENTUAL_REDUCAO reducao,\n"
           "       G.ALIQUOTA_ICMS aliquota\n"
           "  FROM ZEPRA_VEN.PRODUTO P\n"
           "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = :Sequencial_Pedido\n"
           "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = PE.CODIGO_CLIENTE\n"
           "  JOIN ZEPRA_MAT.ESTADO E ON E.UF = C.UF\n"
           "  JOIN ZEPRA_VEN.ITEM_GRUPO_ICMS G ON G.CODIGO_GRUPO_ICMS = P.CODIGO_GRUPO_ICMS\n"
           "                                  AND G.SEQUENCIAL_CATEGORIA_PEDIDO = PE.SEQUENCIAL_CATEGORIA_PEDIDO\n"
           "                                  AND G.REGIAO = E.REGIAO\n"
           " WHERE P.SEQUENCIAL_PRODUTO = :Sequencial_Produto\n"
           " ORDER BY G.ID_ITEM_GRUPO_ICMS");

    // The two tables have no join condition; each is cut down by its own key, which puts the
    // company's state beside the invoice's so that they can be compared. If either key finds
    // nothing, the whole result is empty.
    Linhas(Q_PesquisaEmpresa.SQL,
           "SELECT E.UF UF_EMPRESA,\n"
           "       N.UF UF_NOTA\n"
           "  FROM ZEPRA_FIS.EMPRESA E, ZEPRA_MAT.NOTA_SAIDA N\n"
           " WHERE E.CODIGO_EMPRESA = :codigo_empresa\n"
           "   AND N.SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");

    // Kept without selection or order, so that both CLAUSULA_IN queries below can start from it
    // and another selection can be appended to it.
    SQLOriginalDuplicata = SqlDuplicata();
    // The invoices are the keys under CHAVE 0 in ZEPRA.CLAUSULA_IN, which must be written before
    // the query is opened; with none there the result is empty. The leading line break is needed
    // because the base text ends right after its last condition. The lower-case aliases match, as
    // PostgreSQL folds unquoted names.
    Linhas(Q_Impressao_Duplicata.SQL,
           SQLOriginalDuplicata
               + "\n   and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 0) "
                 "\n order by nf.nota_saida");

    // One bill per invoice, numbered with the invoice number and "-1", for the
    // whole invoice; it ends inside its WHERE clause as the base text does.
    Linhas(Q_Duplicata_Marchant.SQL,
           std::string("SELECT NF.SEQUENCIAL_NOTA_SAIDA SEQUENCIAL_TITULO_RECEBER,\n"
                       "       NF.SEQUENCIAL_NOTA_SAIDA,\n"
                       "       NF.DATA_EMISSAO,\n"
                       "       NF.NOTA_SAIDA,\n"
                       "       NF.VALOR_TOTAL VALOR,\n"
                       "       NF.VALOR_TOTAL VALOR_DUPLICATA,\n"
                       "       TO_CHAR(NF.NOTA_SAIDA, 'FM999999999999') || '-1' NUMERO_TITULO,\n"
                       "       (SELECT MIN(T.DATA_VENCIMENTO) FROM ZEPRA_FIN.TITULO_RECEBER T\n"
                       "         WHERE T.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO) DATA_VENCIMENTO,\n"
                       "       CAST(NULL AS NUMERIC) DESCONTO,\n"
                       "       CAST(NULL AS TIMESTAMP(0)) DATA_DESCONTO,\n"
                       "       CAST(NULL AS NUMERIC) ABATIMENTO,\n"
                       "       CAST(NULL AS NUMERIC) JUROS_DIA,\n"
                       "       CAST(NULL AS NUMERIC) MORA_DIARIA,\n")
               + kColunasCliente
               + "       CAST(NULL AS VARCHAR) DESCRICAO_ESPECIE_COBRANCA,\n"
                 "       CASE WHEN REP.ID_ENTIDADE IS NOT NULL THEN REP.ID_ENTIDADE || ' - ' || NVL(REP.RAZAO_SOCIAL, '') END REPRESENTANTE\n"
                 "  FROM ZEPRA_MAT.NOTA_SAIDA NF\n"
                 "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NF.SEQUENCIAL_PEDIDO\n"
                 "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = NF.CODIGO_CLIENTE\n"
                 "  LEFT JOIN ZEPRA_FIN.REPRESENTANTE REP ON REP.ID_ENTIDADE = PE.CODIGO_REPRESENTANTE\n"
                 " WHERE NF.VALOR_TOTAL > 0");

    // The same text with a key set of its own, CHAVE 1, so the keys written for one trade-bill
    // query do not select rows in the other. The title number as second sort key keeps the bills
    // of one invoice in a fixed order.
    Linhas(Q_Impressao_Duplicata_Pelwick.SQL,
           SQLOriginalDuplicata
               + "\n   and nf.sequencial_nota_saida in ( SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 1) "
                 "\n order by nf.nota_saida, t.numero_titulo");

    // When a title has several observation rows, the one with the lowest id comes first.
    Linhas(Q_Titulo_Observacao.SQL,
           "SELECT T.ID_TITULO_RECEBER_OBSERVACAO, T.SEQUENCIAL_TITULO_RECEBER,\n"
           "       T.OBSERVACAO1, T.OBSERVACAO2, T.OBSERVACAO3, T.OBSERVACAO4\n"
           "  FROM ZEPRA_FIN.TITULO_RECEBER_OBSERVACAO T\n"
           " WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber\n"
           " ORDER BY T.ID_TITULO_RECEBER_OBSERVACAO");

    // false leaves out the advance condition, so the order's advance titles are renumbered too.
    // This block changes titles only: it needs :nota, :sequencial_pedido and
    // :sequencial_nota_saida, and leaves the invoice, the order and the company's counter alone.
    Q_Atualiza_Titulo.Add(RenumeraTitulos(false));
    Q_Atualiza_Titulo.EndsWithCommit = true;

    // Five statements number one invoice: the invoice itself, the print time of its order, its
    // titles, the company's counter and the current-account entries. The same :nota serves four of
    // them, which keeps the invoice, title and account numbers equal. :serie and :especie appear
    // only in this first statement.
    Q_Atualiza_NotaC.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA\n"
                         "   SET SITUACAO = 'I',\n"
                         "       SERIE = :serie,\n"
                         "       ESPECIE = :especie,\n"
                         "       NOTA_SAIDA = :nota\n"
                         " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    Q_Atualiza_NotaC.Add(kMarcaPedido);
    // Advance titles take the new number here as well, unlike in Q_Atualiza_Nota, which leaves
    // them out.
    Q_Atualiza_NotaC.Add(RenumeraTitulos(false));
    // With the counter at 120, number 115 leaves it at 120 and number 121 moves it to 121; a null
    // counter counts as 0 and takes the number. A company without a row in NOTA_SAIDA_SEQUENCIA
    // does not get one, since this is an update.
    Q_Atualiza_NotaC.Add(kSequenciaEmpresa);
    // The comparison keeps rows that already carry the number from being written again; a row with
    // a null DOCUMENTO also stays as it is, since a comparison with null is not true.
    Q_Atualiza_NotaC.Add("UPDATE ZEPRA_VEN.CONTA_CORRENTE_ENTIDADE\n"
                         "   SET DOCUMENTO = TO_CHAR(CAST(:nota AS NUMERIC), 'FM999999999999')\n"
                         " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida\n"
                         "   AND DOCUMENTO <> TO_CHAR(CAST(:nota AS NUMERIC), 'FM999999999999')");
    Q_Atualiza_NotaC.EndsWithCommit = true;

    // A shorter variant of Q_Atualiza_NotaC: the series is fixed at '1', ESPECIE keeps its value
    // and the current-account entries are not touched. It therefore has no :serie or :especie to
    // bind, but still needs :empresa for the counter.
    Q_Atualiza_Nota.Add("UPDATE ZEPRA_MAT.NOTA_SAIDA\n"
                        "   SET SITUACAO = 'I',\n"
                        "       SERIE = '1',\n"
                        "       NOTA_SAIDA = :nota\n"
                        " WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida");
    Q_Atualiza_Nota.Add(kMarcaPedido);
    // true leaves titles flagged as advances under their old numbers; the other titles of the
    // order change as in Q_Atualiza_NotaC.
    Q_Atualiza_Nota.Add(RenumeraTitulos(true));
    Q_Atualiza_Nota.Add(kSequenciaEmpresa);
    Q_Atualiza_Nota.EndsWithCommit = true;

    // PrintGrid, PrintGrid3 and PrintGridDup as stored in the form; the
    // others keep the component's own defaults.
    PrintGrid.TamanhoQteLinhas = 72;
    // 170 columns at 20 characters per inch take 8.5 inches, and 72 lines at six per inch take 12;
    // a different pitch needs different counts to fill the same page.
    PrintGrid.TamanhoQteColunas = 170;
    PrintGrid.TamanhoQteLPP = printgrid::Seis;
    PrintGrid.FonteTamanhoPadrao = printgrid::S20cpp;
    PrintGrid.UsaGerenciadorImpr = true;
    PrintGrid.OpcoesPreview.Preview = false;
    PrintGrid.PortaComunicacao = "LPT1";
    // Lines, columns and font size are not set for PrintGrid3, so those stay at the component's
    // defaults; its remaining settings come after PrintGridDup's.
    PrintGrid3.TamanhoQteLPP = printgrid::Seis;
    // The trade bills' continuous form: 36 lines of 80 columns, 10 cpi.
    PrintGridDup.TamanhoQteLinhas = 36;
    // 80 columns at 10 per inch are 8 inches, and 36 lines at six per inch make a form 6 inches
    // long. Spooler, preview and port are not set for this grid and keep the component's defaults.
    PrintGridDup.TamanhoQteColunas = 80;
    PrintGridDup.TamanhoQteLPP = printgrid::Seis;
    PrintGridDup.FonteTamanhoPadrao = printgrid::S10cpp;
    PrintGrid3.UsaGerenciadorImpr = true;
    PrintGrid3.OpcoesPreview.Preview = false;
    PrintGrid3.PortaComunicacao = "LPT1";
}

TF_Nota_Faturada::~TF_Nota_Faturada()
{
    // The test matters when another form has become current before this one is destroyed: the
    // pointer to that form must survive.
    if (F_Nota_Faturada == this)
        F_Nota_Faturada = nullptr;
}

// Readies the form for one invoice: notaApontada is its key, empresa the company whose parameters
// apply. The load ties the steps together: it is read first and then serves as the parameter of
// the invoice list and of both checks. The company is taken from the caller and not compared with
// the invoice's. Each of the form's queries is closed before it is bound and opened, so the method
// can be called again for another invoice.
void TF_Nota_Faturada::PreparaImpressao(double notaApontada, double empresa)
{
    // A query local to the call, so that looking up the load neither moves nor changes the form's
    // own datasets.
    db::TQuery carga("Data_Base");
    carga.SQL.Add("SELECT SEQUENCIAL_ROMANEIO FROM ZEPRA_MAT.NOTA_SAIDA WHERE SEQUENCIAL_NOTA_SAIDA = :nota");
    carga.ParamByName("nota").AsFloat(notaApontada);
    carga.Open();
    // An unknown invoice gives a null load, and so does one that is on no load. In SQL a
    // comparison with null is not true, so the invoice list then comes back empty and both checks
    // count 0.
    const rtl::Variant romaneio = carga.IsEmpty() ? rtl::Variant() : carga.Fields[0].AsVariant();

    // Closed before the parameter changes, so that Open runs the statement for the new load
    // instead of keeping the rows of the previous one.
    Q_Nota_Fiscal.Close();
    Q_Nota_Fiscal.ParamByName("romaneio").Value(romaneio);
    Q_Nota_Fiscal.Open();
    // The list holds the whole load, so the invoice still has to be found in it. One of origin 'M'
    // has no row there, because the list's WHERE leaves those out.
    Q_Nota_Fiscal.Locate("SEQUENCIAL_NOTA_SAIDA", {notaApontada});

    // Both checks name their bind SEQUENCIAL_ROMANEIO, which lets one loop serve them; a new name
    // in either statement would have to be followed here.
    for (db::TQuery* q : {&Q_VerificaMarchant, &Q_VerificaDistribuicao}) {
        q->Close();
        q->ParamByName("SEQUENCIAL_ROMANEIO").Value(romaneio);
        q->Open();
    }
    // Does not depend on the load, so the parameters are read for the company even when the
    // invoice has none.
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA").AsFloat(empresa);
    Q_Parametros.Open();
}
