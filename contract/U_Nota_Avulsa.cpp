/*
 * Prepares the stand-alone invoice form: the constructor sets names, statements and print settings
 * but opens no query. The invoice list is filtered by company and issue date, while the
 * service-invoice query takes its invoices from the keys stored under CHAVE 3 in
 * ZEPRA.CLAUSULA_IN, so those must be there before it is opened. Its items and taxes are then read
 * for one invoice at a time through :SEQUENCIAL_NOTA_SAIDA. SqlEmpresas serves this form and the
 * plant-company form, so both show the same columns.
 */
#include "contract/U_Nota_Avulsa.h"

// Not set by the constructor; whoever makes a form current assigns it, and the destructor takes it
// back to null.
TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

void TF_Nota_Avulsa::SqlEmpresas(db::TStringList& sql)
{
    // Clearing first lets a list that already holds a statement be reused. NVL keeps a missing
    // name, city or state from turning the whole joined text to null: company 3 without a name
    // still reads "(3) ", and a city without a state reads "Santos - ".
    sql.Clear();
    sql.Add("SELECT EMP.CODIGO_EMPRESA,");
    sql.Add("       '(' || EMP.CODIGO_EMPRESA || ') ' || NVL(EMP.RAZAO_SOCIAL, '') RAZAO_SOCIAL,");
    sql.Add("       EMP.UF,");
    sql.Add("       NVL(EMP.CIDADE, '') || ' - ' || NVL(EMP.UF, '') CIDADE,");
    sql.Add("       EMP.RAZAO_SOCIAL NOME_EMPRESA");
    sql.Add("  FROM ZEPRA_FIS.EMPRESA EMP");
    sql.Add(" ORDER BY EMP.CODIGO_EMPRESA");
}

TF_Nota_Avulsa::TF_Nota_Avulsa(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_Nota_Avulsa");
    setWindowTitle(QString::fromUtf8("Nota Fiscal de Saída Manual"));

    // The end date is included whole by comparing below the following midnight: with :DATA_FINAL
    // at 31 March, an invoice of 31 March 18:00 is listed and one of 1 April 00:00 is not. The
    // customer is left-joined, so an invoice without one still appears.
    Q_Nota_Saida.SQL.Add("SELECT NOTA.SEQUENCIAL_NOTA_SAIDA, NOTA.NOTA_SAIDA, NOTA.SERIE, NOTA.DATA_EMISSAO,");
    Q_Nota_Saida.SQL.Add("       NOTA.CODIGO_EMPRESA, NOTA.CODIGO_CLIENTE, CLI.RAZAO_SOCIAL, NOTA.SITUACAO");
    Q_Nota_Saida.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA");
    Q_Nota_Saida.SQL.Add("  LEFT JOIN ZEPRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE");
    Q_Nota_Saida.SQL.Add(" WHERE NOTA.ORIGEM = 'M'");
    Q_Nota_Saida.SQL.Add("   AND NOTA.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_Nota_Saida.SQL.Add("   AND NOTA.DATA_EMISSAO >= :DATA_INICIAL");
    Q_Nota_Saida.SQL.Add("   AND NOTA.DATA_EMISSAO < :DATA_FINAL + INTERVAL '1' DAY");
    Q_Nota_Saida.SQL.Add("/* Clausula WHERE */");
    Q_Nota_Saida.SQL.Add(" ORDER BY NOTA.NOTA_SAIDA");
    Q_Nota_Saida.SQL.Add("/* Clausula ORDER BY */");
    Q_Nota_Saida.CachedUpdates = true;

    // At six lines per inch and 20 characters per inch, 72 lines by 170 columns make a page of 12
    // by 8.5 inches.
    PrintGrid.TamanhoQteLinhas = 72;
    PrintGrid.TamanhoQteColunas = 170;
    PrintGrid.TamanhoQteLPP = printgrid::Seis;
    PrintGrid.FonteTamanhoPadrao = printgrid::S20cpp;
    PrintGrid.UsaGerenciadorImpr = true;
    PrintGrid.OpcoesPreview.Preview = false;
    PrintGrid.PortaComunicacao = "LPT1";

    SqlEmpresas(Q_Empresa.SQL);

    // The service invoices of the selection (CHAVE 3); a rural property
    // gives the address, its postcode's city and state and its producer
    // registration.
    Q_NotaSaida.SQL.SetText(
        "SELECT N.SEQUENCIAL_NOTA_SAIDA, N.NOTA_SAIDA,\n"
        "       ZEPRA_VEN.CODIGO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) CODIGO_NATUREZA_OPERACAO,\n"
        "       ZEPRA_VEN.DESCRICAO_NATUREZA(N.SEQUENCIAL_NOTA_SAIDA) DESCRICAO_NATUREZA_OPERACAO,\n"
        "       N.DATA_EMISSAO, N.DATA_SAIDA,\n"
        "       E.CODIGO_ENTIDADE || ' - ' || NVL(E.NOME, '') NOME_CLIENTE,\n"
        "       E.TIPO_ENTIDADE TIPO_PESSOA,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL\n"
        "            THEN TRIM(NVL(P.ENDERECO, '') || ' ' || NVL(P.NUMERO, ''))\n"
        "            ELSE TRIM(NVL(E.ENDERECO, '') || ' ' || NVL(E.NUMERO, '')) END ENDERECO_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN NULL ELSE E.BAIRRO END BAIRRO_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CI.DESCRICAO ELSE E.CIDADE END CIDADE_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN CI.UF\n"
        "            WHEN E.UF = 'EX' THEN NULL ELSE E.UF END UF_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.CEP\n"
        "            WHEN E.UF = 'EX' THEN NULL ELSE E.CEP END CEP_CLIENTE,\n"
        "       CASE WHEN C.UF = 'EX' THEN NULL ELSE C.CGC END CNPJ_CLIENTE,\n"
        "       CASE WHEN P.ID_PROPRIEDADE_RURAL IS NOT NULL THEN P.INSCRICAO_PRODUTOR\n"
        "            ELSE E.RG_INSCRICAO END INSCRICAO_ESTADUAL_CLIENTE,\n"
        "       N.OBSERVACOES, N.OBSERVACOES_LIVROS_FISCAIS, N.OBSERVACOES_CORPO, N.OBSERVACOES_ADICIONAIS,\n"
        "       N.TOTAL_PRODUTOS, N.VALOR_TOTAL\n"
        "  FROM ZEPRA_MAT.NOTA_SAIDA N\n"
        "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = N.CODIGO_CLIENTE\n"
        "  LEFT JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE\n"
        "  LEFT JOIN ZEPRA_PEC.PROPRIEDADE_RURAL P ON P.ID_PROPRIEDADE_RURAL = N.ID_PROPRIEDADE_RURAL\n"
        "  LEFT JOIN ZEPRA_FIN.CEP CP ON CP.CEP = P.CEP\n"
        "  LEFT JOIN ZEPRA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
        " WHERE N.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM ZEPRA.CLAUSULA_IN WHERE CHAVE = 3)\n"
        "   AND N.ORIGEM = 'M'\n"
        " ORDER BY N.NOTA_SAIDA, N.SEQUENCIAL_NOTA_SAIDA");
    // Items measured in 'KG' give their weight as QUANTIDADE, the others their count. The product
    // code is padded to six digits, so 42 becomes 000042.
    Q_Itens.SQL.SetText(
        "SELECT TO_CHAR(I.CODIGO_PRODUTO, 'FM000000') CODIGO_PRODUTO,\n"
        "       I.CODIGO_UNIDADE_MEDIDA,\n"
        "       CASE WHEN I.CODIGO_UNIDADE_MEDIDA = 'KG' THEN I.PESO ELSE I.QUANTIDADE END QUANTIDADE,\n"
        "       I.VALOR_UNITARIO, I.VALOR_TOTAL, I.DESCRICAO\n"
        "  FROM ZEPRA_MAT.ITEM_NOTA_SERVICO I\n"
        " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        " ORDER BY I.SEQUENCIAL_ITEM_NOTA_SERVICO");
    // ISS (tax type 11) of the invoice's own operation.
    Q_Tributacao.SQL.SetText(
        "SELECT DISTINCT TRUNC(T.CODIGO_NATUREZA_OPERACAO) CODIGO_NATUREZA_OPERACAO,\n"
        "       T.BASE_CALCULO, T.ALIQUOTA, T.IMPOSTO_DEBITADO, SUBSTR(T.OBSERVACOES, 1, 20) OBSERVACAO\n"
        "  FROM ZEPRA_FIS.TRIBUTACAO_SAIDA T\n"
        " WHERE T.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
        "   AND T.CODIGO_TIPO_IMPOSTO = 11\n"
        "   AND T.CODIGO_TIPO_TRIBUTACAO = 1\n"
        " ORDER BY 1, 2");
}

TF_Nota_Avulsa::~TF_Nota_Avulsa()
{
    // A form destroyed after another became current leaves the pointer to the newer one alone.
    if (F_Nota_Avulsa == this)
        F_Nota_Avulsa = nullptr;
}
