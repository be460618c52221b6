/*
 * Gives a titles query its statement and first slip number and leaves the opening to the caller.
 * The keys are read from ZEPRA.CLAUSULA_IN when the query is opened, so they must be in place by
 * then.
 */
#include "contract/U_Titulos_Boleto.h"

void PreparaTitulosBoleto(db::TQuery& Titulos, double NumeroPrimeiroBoleto)
{
    Titulos.Close();
    // A title without a company or collection kind still comes out, with those columns null, but
    // one without a customer is dropped. The slip number is the same on every row and is not
    // counted up here.
    Titulos.SQL.SetText(
        "SELECT CAST(:numero_primeiro_boleto AS NUMERIC) NUMERO_PRIMEIRO_BOLETO,\n"
        "       T.SEQUENCIAL_TITULO_RECEBER,\n"
        "       T.DATA_VENCIMENTO,\n"
        "       T.DATA_EMISSAO,\n"
        "       T.NUMERO_TITULO,\n"
        "       T.VALOR,\n"
        "       C.CIDADE,\n"
        "       TRIM(NVL(C.ENDERECO, '') || ' ' || NVL(C.NUMERO, '')) ENDERECO,\n"
        "       C.BAIRRO,\n"
        "       C.CEP,\n"
        "       C.UF,\n"
        "       NVL(C.RAZAO_SOCIAL, '') || ' - ' || NVL(C.CGC, '') NOME_CGC_CLIENTE,\n"
        "       C.RAZAO_SOCIAL,\n"
        "       C.CGC CNPJ_CLIENTE,\n"
        "       E.CGC CNPJ,\n"
        "       T.JUROS_DIA MORA_DIARIA,\n"
        "       T.MORA,\n"
        "       C.CODIGO_CLIENTE || '/' || NVL(TO_CHAR(T.CODIGO_REPRESENTANTE), '') CODIGO_CLIENTE_REPRESENTANTE,\n"
        "       C.CODIGO_CLIENTE,\n"
        "       T.CODIGO_REPRESENTANTE,\n"
        "       T.VALOR_DESCONTO,\n"
        "       T.DATA_DESCONTO,\n"
        "       EC.VALOR_MINIMO_BOLETO,\n"
        "       EC.TAXA_ADICIONAL,\n"
        "       EC.OBSERVACAO OBSERVACAO_ESPECIE\n"
        "  FROM ZEPRA_FIN.TITULO_RECEBER T\n"
        "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
        "  LEFT JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
        "  LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA EC ON EC.CODIGO_ESPECIE_COBRANCA = T.CODIGO_ESPECIE_COBRANCA\n"
        " WHERE T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 2)\n"
        " ORDER BY T.SEQUENCIAL_TITULO_RECEBER");
    // The parameter comes from the statement's text, so it can be bound only after SetText.
    Titulos.ParamByName("numero_primeiro_boleto").AsFloat(NumeroPrimeiroBoleto);
}
