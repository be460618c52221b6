/*
 * Prepares the manual outgoing invoice form: its constructor writes the invoice and company
 * queries and sets the print grid's defaults, but opens no query and prints nothing. The invoice
 * query needs a company and a date range as parameters before it can run. The company select comes
 * from a method that fills whichever list it is given.
 */
#include "host/contract/U_Nota_Avulsa.h"

TF_Nota_Avulsa* F_Nota_Avulsa = nullptr;

void TF_Nota_Avulsa::SqlEmpresas(db::TStringList& sql)
{
    // Clearing first lets a list be filled again without doubling the select.
    sql.Clear();
    sql.Add("SELECT EMP.CODIGO_EMPRESA,");
    sql.Add("       '(' || EMP.CODIGO_EMPRESA || ') ' || EMP.RAZAO_SOCIAL RAZAO_SOCIAL,");
    sql.Add("       EMP.UF,");
    sql.Add("       EMP.CIDADE || ' - ' || EMP.UF CIDADE,");
    sql.Add("       EMP.RAZAO_SOCIAL NOME_EMPRESA");
    sql.Add("  FROM ZEPRA_FIS.EMPRESA EMP");
    sql.Add(" ORDER BY EMP.CODIGO_EMPRESA");
}

TF_Nota_Avulsa::TF_Nota_Avulsa(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_Nota_Avulsa");
    setWindowTitle(QString::fromUtf8("Nota Fiscal de Saída Manual"));

    Q_Nota_Saida.SQL.Add("SELECT NOTA.SEQUENCIAL_NOTA_SAIDA, NOTA.NOTA_SAIDA, NOTA.SERIE, NOTA.DATA_EMISSAO,");
    Q_Nota_Saida.SQL.Add("       NOTA.CODIGO_EMPRESA, NOTA.CODIGO_CLIENTE, CLI.RAZAO_SOCIAL, NOTA.SITUACAO");
    Q_Nota_Saida.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA");
    Q_Nota_Saida.SQL.Add("  LEFT JOIN ZEPRA_FIN.CLIENTE CLI ON CLI.CODIGO_CLIENTE = NOTA.CODIGO_CLIENTE");
    Q_Nota_Saida.SQL.Add(" WHERE NOTA.ORIGEM = 'M'");
    Q_Nota_Saida.SQL.Add("   AND NOTA.CODIGO_EMPRESA = :CODIGO_EMPRESA");
    Q_Nota_Saida.SQL.Add("   AND NOTA.DATA_EMISSAO >= :DATA_INICIAL");
    // The end is exclusive, one day on: with 31 March at midnight as the last day, an invoice of
    // 31 March 18:00 is still found.
    Q_Nota_Saida.SQL.Add("   AND NOTA.DATA_EMISSAO < :DATA_FINAL + INTERVAL '1' DAY");
    Q_Nota_Saida.SQL.Add("/* Clausula WHERE */");
    Q_Nota_Saida.SQL.Add(" ORDER BY NOTA.NOTA_SAIDA");
    Q_Nota_Saida.SQL.Add("/* Clausula ORDER BY */");
    Q_Nota_Saida.CachedUpdates = true;

    PrintGrid.TamanhoQteLinhas = 72;
    PrintGrid.TamanhoQteColunas = 170;
    PrintGrid.TamanhoQteLPP = printgrid::Seis;
    PrintGrid.FonteTamanhoPadrao = printgrid::S20cpp;
    PrintGrid.UsaGerenciadorImpr = true;
    PrintGrid.OpcoesPreview.Preview = false;
    PrintGrid.PortaComunicacao = "LPT1";

    SqlEmpresas(Q_Empresa.SQL);
}

TF_Nota_Avulsa::~TF_Nota_Avulsa()
{
    // Another instance may hold the global pointer, so only its own address is cleared.
    if (F_Nota_Avulsa == this)
        F_Nota_Avulsa = nullptr;
}
