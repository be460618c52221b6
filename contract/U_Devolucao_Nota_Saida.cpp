/*
 * Sets the text of the returns list and moves it to one return; the query is opened only when
 * ApontaDevolucao is called.
 */
#include "contract/U_Devolucao_Nota_Saida.h"

TF_Devolucao_Nota_Saida::TF_Devolucao_Nota_Saida(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_Devolucao_Nota_Saida");
    setWindowTitle(QString::fromUtf8("Devolução de Notas Fiscais de Saída"));

    Q_Devolucao.SQL.Add("SELECT /*PRG#4330*/ DC.ID_DEVOLUCAO_CLIENTE, DC.SITUACAO, DC.OBSERVACAO,");
    Q_Devolucao.SQL.Add("       DC.NUMERO_NOTA_ENTRADA, DC.ID_PROPRIEDADE_RURAL, NE.SEQUENCIAL_NOTA_ENTRADA,");
    Q_Devolucao.SQL.Add("       NE.NOTA_ENTRADA, NE.CODIGO_EMPRESA, NE.CODIGO_CLIENTE, NE.DATA_ENTRADA, NE.VALOR_TOTAL");
    Q_Devolucao.SQL.Add("  FROM ZEPRA_VEN.DEVOLUCAO_CLIENTE DC");
    Q_Devolucao.SQL.Add("  LEFT JOIN ZEPRA_MAT.NOTA_ENTRADA NE ON NE.SEQUENCIAL_NOTA_ENTRADA = DC.SEQUENCIAL_NOTA_ENTRADA");
    Q_Devolucao.SQL.Add(" ORDER BY DC.ID_DEVOLUCAO_CLIENTE");
}

bool TF_Devolucao_Nota_Saida::ApontaDevolucao(double idDevolucaoCliente)
{
    // Closing first makes Open run the statement again, so returns added since the last call are
    // found too; the result is Locate's own answer.
    Q_Devolucao.Close();
    Q_Devolucao.Open();
    return Q_Devolucao.Locate("ID_DEVOLUCAO_CLIENTE", {rtl::Variant(idDevolucaoCliente)});
}
