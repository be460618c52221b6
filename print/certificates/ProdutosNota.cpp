/*
 * Queries the distinct edibility values among the products of the current invoice and answers from
 * the first row, a null counting as 0 and so as not edible.
 */
#include "print/certificates/ProdutosNota.h"

#include "contract/U_Nota_Avulsa.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace certificados {

bool ProdutosComestiveis(const std::string& etiqueta)
{
    db::TQuery q("Data_Base");
    // The tag goes between SELECT and DISTINCT; an empty one adds no blank.
    q.SQL.Add("SELECT " + (etiqueta.empty() ? std::string() : etiqueta + " ") + "DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ");
    q.SQL.Add("  FROM ZEPRA_MAT.NOTA_SAIDA NOTA ");
    q.SQL.Add("     , ZEPRA_MAT.ITEM_NOTA_SERVICO ITEM ");
    q.SQL.Add("     , ZEPRA_VEN.PRODUTO PROD");
    q.SQL.Add(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA");
    q.SQL.Add("   AND ITEM.CODIGO_PRODUTO        = PROD.CODIGO_PRODUTO ");
    q.SQL.Add("   AND NOTA.NOTA_SAIDA            = :NOTA_SAIDA");
    q.ParamByName("NOTA_SAIDA").AsFloat(F_Nota_Avulsa->Q_Nota_Saida.FieldByName("NOTA_SAIDA").AsFloat());
    q.Open();
    // Abort leaves the function, so the field below is read only when a row exists.
    if (q.IsEmpty()) {
        ui::MessageDlg("Não há produtos para imprimir!", ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    return q.FieldByName("COMESTIVEL").AsFloat() == 1;
}

} // namespace certificados
