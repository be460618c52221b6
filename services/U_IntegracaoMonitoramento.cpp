/*
 * Five SQL texts lead from a shipping manifest down to invoice items, and two functions read the
 * company's settings and open the service with them. Keys of one text feed the next: SQL_ENTREGAS
 * gives each stop's CODIGO_CLIENTE and SEQUENCIAL_LOCAL_ENTREGA, which SQL_NOTAS takes with the
 * manifest number, and its SEQUENCIAL_NOTA_SAIDA goes into SQL_ITENS. ROMANEIOS_DO_CONJUNTO gives
 * stops and invoices one rule for which manifests count. Stops are grouped on a text key: place 12
 * gives '12' and customer 12 without a place gives 'C12', which keeps them apart. Only
 * SQL_PARAMETROS is run here, by AcessoMonitoramento.
 */
#include "services/U_IntegracaoMonitoramento.h"

#include "frame/TempoLeitura.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Query.h"

namespace monitoramento {

// One row per company is presumed: there is no ORDER BY, and AcessoMonitoramento takes the row it
// lands on. SQL_VIAGEM joins the same table on the company, so a second row would also double the
// trip. AcessoMonitoramento reads the host, URL, user and password columns by name, so renaming or
// dropping one here has to be matched there; it ignores the rest. The header's extern declaration,
// seen first, gives this constant external linkage; without it a const at namespace scope would be
// private to this unit.
const char* const SQL_PARAMETROS =
    "SELECT P.UTILIZA_MONITORAMENTO_VIAGEM, P.WEB_SERVICE_HOST, P.WEB_SERVICE_URL, P.WEB_SERVICE_USUARIO,\n"
    "       P.WEB_SERVICE_SENHA, P.CAMINHO_EXPORTACAO_XML, P.CODIGO_CANCELAMENTO, P.TIPO_MONITORAMENTO,\n"
    "       P.LAYOUT_INTEGRACAO\n"
    "  FROM ZEPRA_VEN.PARAMETROS P\n"
    " WHERE P.CODIGO_EMPRESA = :codigo_empresa";

// No parameter row, company postcode or postcode city: no trip. Driver,
// weighing and region only leave their columns empty.
const char* const SQL_VIAGEM =
    "SELECT E.CGC AS CNPJ_UNIDADE,\n"
    "       RV.SEQUENCIAL_REGIAO_VENDA AS CODIGO_DESTINO,\n"
    "       CI.CODIGO_MUNICIPIO_IBGE AS CODIGO_ORIGEM,\n"
    "       0 AS CUBAGEM,\n"
    "       RV.NOME AS DESTINO,\n"
    "       CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)) AS ESTIMATIVA_FIM,\n"
    "       CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)) AS ESTIMATIVA_INICIO,\n"
    "       EM.FONE AS FONE_MOTORISTA,\n"
    "       0 AS ID_CLIENTE, 0 AS ID_COOPERATIVA, 0 AS ID_EMBARCADOR, 0 AS ID_UNIDADE,\n"
    "       R.SEQUENCIAL_ROMANEIO AS IDENTIFICADOR,\n"
    "       R.SEQUENCIAL_TRANSPORTADORA AS ID_TRANSPORTADORA,\n"
    "       F.NOME AS MOTORISTA,\n"
    "       ' ' AS OBSERVACOES, ' ' AS ORIGEM, ' ' AS PRODUTO,\n"
    "       PS.PESO_BRUTO AS PESO,\n"
    "       R.PLACA_VEICULO AS PLACA,\n"
    "       PA.TEMPERATURA_MAXIMA, PA.TEMPERATURA_MINIMA,\n"
    "       PA.TIPO_MONITORAMENTO AS TIPO,\n"
    "       0 AS VALOR, 0 AS VIAGEM_PRIORITARIA\n"
    "  FROM ZEPRA_VEN.ROMANEIO R\n"
    "  JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  JOIN ZEPRA_FIN.CEP CP ON CP.CEP = E.CEP\n"
    "  JOIN ZEPRA_FIN.CIDADE CI ON CI.ID_CIDADE = CP.CODIGO_CIDADE\n"
    "  JOIN ZEPRA_VEN.PARAMETROS PA ON PA.CODIGO_EMPRESA = R.CODIGO_EMPRESA\n"
    "  LEFT JOIN ZEPRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA\n"
    "  LEFT JOIN ZEPRA_RH.FUNCIONARIO F ON F.CODIGO_FUNCIONARIO = R.CODIGO_MOTORISTA\n"
    "  LEFT JOIN ZEPRA_VEN.ENTIDADE EM ON EM.ID_ENTIDADE = F.ID_ENTIDADE\n"
    "  LEFT JOIN ZEPRA_PEC.PESAGEM PS ON PS.ID_PESAGEM = R.ID_PESAGEM\n"
    " WHERE R.SEQUENCIAL_ROMANEIO = :sequencial_romaneio";

// The manifest set of :sequencial_romaneio.
#define ROMANEIOS_DO_CONJUNTO                                                                      \
    "SELECT RC.SEQUENCIAL_ROMANEIO FROM ZEPRA_VEN.ROMANEIO RC\n"                                   \
    " WHERE (RC.SEQUENCIAL_ROMANEIO = :sequencial_romaneio AND COALESCE(RC.POSSUI_ROMANEIO_TRANSBORDO, 0) = 0)\n" \
    "    OR (RC.SEQUENCIAL_ROMANEIO_MESTRE = :sequencial_romaneio AND RC.TRANSBORDO_CARGA = 1)"

// One row per invoice, its place the order's delivery place (a place stored
// as 0 is none) or else the customer's own address; grouped into stops by
// the place's number, or C and the customer code.
const char* const SQL_ENTREGAS =
    "WITH NOTAS AS (\n"
    "  SELECT CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN CAST(LE.SEQUENCIAL_LOCAL_ENTREGA AS VARCHAR)\n"
    "              ELSE 'C' || CAST(PE.CODIGO_CLIENTE AS VARCHAR) END AS CHAVE,\n"
    "         CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.BAIRRO ELSE CL.BAIRRO END AS BAIRRO,\n"
    "         CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CIDADE ELSE CL.CIDADE END AS CIDADE,\n"
    "         CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.CODIGO_LOCAL ELSE CL.CGC END AS CODIGO,\n"
    "         CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL\n"
    "              THEN COALESCE(LE.ENDERECO, '') || ' ' || COALESCE(LE.NUMERO, '')\n"
    "              ELSE COALESCE(CL.ENDERECO, '') || ' ' || COALESCE(CL.NUMERO, '') END AS ENDERECO,\n"
    "         COALESCE(NULLIF(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LATITUDE\n"
    "                              ELSE CL.LATITUDE END, ''), '0') AS LATITUDE,\n"
    "         COALESCE(NULLIF(CASE WHEN LE.SEQUENCIAL_LOCAL_ENTREGA IS NOT NULL THEN LE.LONGITUDE\n"
    "                              ELSE CL.LONGITUDE END, ''), '0') AS LONGITUDE,\n"
    "         CL.RAZAO_SOCIAL AS REFERENCIA,\n"
    "         PE.ORDEM_CARREGAMENTO AS SEQUENCIA,\n"
    "         PE.CODIGO_CLIENTE,\n"
    "         COALESCE(LE.SEQUENCIAL_LOCAL_ENTREGA, 0) AS SEQUENCIAL_LOCAL_ENTREGA,\n"
    "         MAX(COALESCE(PE.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () AS ESTIMATIVA\n"
    "    FROM ZEPRA_MAT.NOTA_SAIDA NS\n"
    "    JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "    JOIN ZEPRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PE.CODIGO_CLIENTE\n"
    "    LEFT JOIN ZEPRA_FIN.LOCAL_ENTREGA LE ON LE.SEQUENCIAL_LOCAL_ENTREGA = PE.SEQUENCIAL_LOCAL_ENTREGA\n"
    "                                        AND PE.SEQUENCIAL_LOCAL_ENTREGA > 0\n"
    "   WHERE NS.SITUACAO = 'I'\n"
    "     AND PE.SEQUENCIAL_ROMANEIO IN (" ROMANEIOS_DO_CONJUNTO "))\n"
    "SELECT MAX(N.BAIRRO) AS BAIRRO, MAX(N.CIDADE) AS CIDADE, MAX(N.CODIGO) AS CODIGO,\n"
    "       0 AS CUBAGEM, 0 AS PESO, 0 AS VALOR,\n"
    "       MAX(N.ENDERECO) AS ENDERECO,\n"
    "       MAX(N.ESTIMATIVA) AS ESTIMATIVA_FIM, MAX(N.ESTIMATIVA) AS ESTIMATIVA_INICIO,\n"
    "       MAX(N.LATITUDE) AS LATITUDE, MAX(N.LONGITUDE) AS LONGITUDE,\n"
    "       MAX(N.REFERENCIA) AS REFERENCIA, MAX(N.SEQUENCIA) AS SEQUENCIA,\n"
    "       MAX(N.CODIGO_CLIENTE) AS CODIGO_CLIENTE,\n"
    "       MAX(N.SEQUENCIAL_LOCAL_ENTREGA) AS SEQUENCIAL_LOCAL_ENTREGA,\n"
    "       COUNT(*) OVER () AS QTDE_REG\n"
    "  FROM NOTAS N\n"
    " GROUP BY N.CHAVE\n"
    " ORDER BY MAX(N.SEQUENCIA), N.CHAVE";

// Places are compared only when there is one: a stop without place (0) and
// an order whose place is stored as 0 must not meet, or another customer's
// invoices would join that stop.
const char* const SQL_NOTAS =
    "SELECT PE.CODIGO_REPRESENTANTE AS CODIGO_VENDEDOR,\n"
    "       RP.RAZAO_SOCIAL AS NOME_VENDEDOR, RP.FONE AS FONE_VENDEDOR, RP.E_MAIL AS EMAIL_VENDEDOR,\n"
    "       ' ' AS CODIGO_PROMOTOR, ' ' AS CODIGO_SUPERVISOR, ' ' AS CODIGO_GERENTE,\n"
    "       ' ' AS NOME_GERENTE, ' ' AS FONE_GERENTE, ' ' AS EMAIL_GERENTE,\n"
    "       ' ' AS NOME_PROMOTOR, ' ' AS FONE_PROMOTOR, ' ' AS EMAIL_PROMOTOR,\n"
    "       ' ' AS NOME_SUPERVISOR, ' ' AS FONE_SUPERVISOR, ' ' AS EMAIL_SUPERVISOR,\n"
    "       0 AS CUBAGEM,\n"
    "       MAX(COALESCE(PE.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () AS ESTIMATIVA_FIM,\n"
    "       MAX(COALESCE(PE.DATA_ENTREGA, NS.DATA_SAIDA)) OVER () AS ESTIMATIVA_INICIO,\n"
    "       NS.NOTA_SAIDA AS NUMERO,\n"
    "       NS.SERIE,\n"
    "       COALESCE(NS.OBSERVACOES_CORPO, '') || ' ' || COALESCE(NS.OBSERVACOES_ADICIONAIS, '') AS OBSERVACOES,\n"
    "       NS.PESO_BRUTO AS PESO, NS.PESO_LIQUIDO,\n"
    "       CL.RAZAO_SOCIAL AS REFERENCIA,\n"
    "       PE.ORDEM_CARREGAMENTO AS SEQUENCIA,\n"
    "       NS.VALOR_TOTAL AS VALOR,\n"
    "       'E' AS TIPO_OPERACAO,\n"
    "       1 AS DIVISAO_EMPRESARIAL,\n"
    "       NS.SEQUENCIAL_NOTA_SAIDA,\n"
    "       COUNT(*) OVER () AS QTDE_REG\n"
    "  FROM ZEPRA_MAT.NOTA_SAIDA NS\n"
    "  JOIN ZEPRA_VEN.PEDIDO PE ON PE.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO\n"
    "  JOIN ZEPRA_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = PE.CODIGO_CLIENTE\n"
    "  LEFT JOIN ZEPRA_FIN.REPRESENTANTE RP ON RP.CODIGO_REPRESENTANTE = PE.CODIGO_REPRESENTANTE\n"
    " WHERE NS.SITUACAO = 'I'\n"
    "   AND NS.SEQUENCIAL_ROMANEIO IN (" ROMANEIOS_DO_CONJUNTO ")\n"
    "   AND ((CAST(:sequencial_local_entrega AS NUMERIC) > 0\n"
    "         AND PE.SEQUENCIAL_LOCAL_ENTREGA = CAST(:sequencial_local_entrega AS NUMERIC))\n"
    "     OR (PE.CODIGO_CLIENTE = CAST(:codigo_cliente AS NUMERIC) AND COALESCE(PE.SEQUENCIAL_LOCAL_ENTREGA, 0) <= 0))\n"
    " ORDER BY PE.ORDEM_CARREGAMENTO, NS.NOTA_SAIDA";

// The production-batch figures of each product over the order's items, one
// row per order item and batch link (or per order item without one).
// Without batch weight the gross weight is the shipped one; otherwise the
// batches' tare (their total tare, else one worked out from the packaging)
// plus their weight.
const char* const SQL_ITENS =
    "WITH LOTES AS (\n"
    "  SELECT IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO,\n"
    "         MIN(LT.DATA_PRODUCAO) AS FABRICADO_EM,\n"
    "         MIN(LT.DATA_VALIDADE) AS VALIDO_ATE,\n"
    "         SUM(COALESCE(IPL.PESO, 0)) AS PESO_LOTES,\n"
    "         SUM(CASE WHEN IP.MODO_EMBARQUE = 'B' THEN IP.QUANTIDADE_PESO_BRUTO\n"
    "                  ELSE COALESCE(IP.QUANTIDADE_PESO, 0)\n"
    "                     + CASE WHEN COALESCE(PR.TIPO_CLASSIFICACAO, ' ') = 'CCO' THEN 0\n"
    "                            ELSE (COALESCE(EB.PESO_EMBALAGEM_INDIVIDUAL, 0) * COALESCE(IP.QUANTIDADE_EMBALAGEM, 0)\n"
    "                                  + COALESCE(EB.PESO_EMBALAGEM, 0) + COALESCE(PR.TARA_PRODUCAO, 0))\n"
    "                                 * COALESCE(IP.QUANTIDADE_FATURAR, 0) END END) AS PESO_EMBARCADO,\n"
    "         COALESCE(SUM(IPL.TARA_TOTAL),\n"
    "                  SUM(COALESCE(IPL.QUANTIDADE, 0) * COALESCE(EB.PESO_EMBALAGEM_INDIVIDUAL, 0)\n"
    "                      + COALESCE(EB.PESO_EMBALAGEM, 0) + COALESCE(EB.PESO_EMBALAGEM_COLETIVA, 0))) AS TARA\n"
    "    FROM ZEPRA_VEN.ITEM_PEDIDO IP\n"
    "    JOIN ZEPRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = IP.SEQUENCIAL_PRODUTO\n"
    "    LEFT JOIN ZEPRA_VEN.EMBALAGEM EB ON EB.SEQUENCIAL_EMBALAGEM = IP.SEQUENCIAL_EMBALAGEM\n"
    "    LEFT JOIN ZEPRA_VEN.ITEM_PEDIDO_LOTE IPL ON IPL.SEQUENCIAL_ITEM_PEDIDO = IP.ID_ITEM_PEDIDO\n"
    "    LEFT JOIN ZEPRA_PCP.LOTE_ENTRADA LT ON LT.SEQUENCIAL_LOTE_ENTRADA = IPL.SEQUENCIAL_LOTE_ENTRADA\n"
    "   WHERE IP.SEQUENCIAL_PEDIDO = (SELECT NP.SEQUENCIAL_PEDIDO FROM ZEPRA_MAT.NOTA_SAIDA NP\n"
    "                                  WHERE NP.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA)\n"
    "   GROUP BY IP.SEQUENCIAL_PEDIDO, IP.SEQUENCIAL_PRODUTO)\n"
    "SELECT PR.CODIGO_PRODUTO AS CODIGO, PR.DESCRICAO,\n"
    "       I.PESO_LIQUIDO AS PESO_UNITARIO,\n"
    "       I.QUANTIDADE,\n"
    "       ROW_NUMBER() OVER (ORDER BY I.ID_ITEM_SAIDA_PRODUTO) AS SEQUENCIA,\n"
    "       UM.DESCRICAO AS UNIDADE,\n"
    "       I.VALOR_UNITARIO,\n"
    "       0 AS CUBAGEM_UNITARIO,\n"
    "       TRUNC(EXTRACT(EPOCH FROM (L.VALIDO_ATE - CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)))) / 86400) AS DIAS_VALIDADE,\n"
    "       L.FABRICADO_EM,\n"
    "       ' ' AS LOTE,\n"
    "       0 AS PESO_LIQUIDO_UNITARIO,\n"
    "       CASE WHEN L.PESO_LOTES = 0 THEN L.PESO_EMBARCADO ELSE L.TARA + L.PESO_LOTES END AS PESO_TOTAL_BRUTO,\n"
    "       I.PESO_LIQUIDO AS PESO_TOTAL_LIQUIDO,\n"
    "       L.VALIDO_ATE,\n"
    "       COUNT(*) OVER () AS QTDE_REG\n"
    "  FROM ZEPRA_VEN.ITEM_SAIDA_PRODUTO I\n"
    "  JOIN ZEPRA_MAT.NOTA_SAIDA NS ON NS.SEQUENCIAL_NOTA_SAIDA = I.SEQUENCIAL_NOTA_SAIDA\n"
    "  JOIN ZEPRA_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    "  LEFT JOIN ZEPRA_MAT.UNIDADE_MEDIDA UM\n"
    "         ON UM.CODIGO_UNIDADE_MEDIDA = COALESCE(I.CODIGO_UNIDADE_MEDIDA, PR.CODIGO_UNIDADE_MEDIDA)\n"
    "  LEFT JOIN LOTES L ON L.SEQUENCIAL_PEDIDO = NS.SEQUENCIAL_PEDIDO AND L.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO\n"
    " WHERE I.SEQUENCIAL_NOTA_SAIDA = :SEQUENCIAL_NOTA_SAIDA\n"
    "   AND NS.SITUACAO = 'I'\n"
    " ORDER BY I.ID_ITEM_SAIDA_PRODUTO";

#undef ROMANEIOS_DO_CONJUNTO

} // namespace monitoramento

namespace sivira {

// Queries the database on every call and keeps nothing, so a changed setting counts from the next
// call on, and a caller in a loop does better to hold the result. The company is the one
// EmpresaAtual gives at that moment, not a parameter. A company without a row raises no error
// here: the four texts come back empty, and the caller has to test for that.
// GetSiviraFullWebServiceSoap uses Url and Host; Login and Senha are for whoever makes the calls,
// who fetches them here as well.
TAcessoMonitoramento AcessoMonitoramento()
{
    // A local object, so it is destroyed on both ways out, the early return included.
    db::TQuery q("Data_Base");
    q.SQL.SetText(monitoramento::SQL_PARAMETROS);
    // The name must match :codigo_empresa in SQL_PARAMETROS. The value is set after the text,
    // which brings the parameter in, and before Open, which runs the selection with it.
    q.ParamByName("codigo_empresa").Value(EmpresaAtual());
    q.Open();
    // Starts with four empty texts, which are the answer when no row is found.
    TAcessoMonitoramento acesso;
    // Leaves before a field is read, as an empty result has no current row to read from.
    if (q.IsEmpty())
        return acesso;
    // Url and Host are not interchangeable: the first is where requests are sent, the second only
    // serves as base of the namespace. A service may be reached at one address and still expect a
    // namespace built on another.
    acesso.Url = q.FieldByName("WEB_SERVICE_URL").AsString();
    acesso.Host = q.FieldByName("WEB_SERVICE_HOST").AsString();
    // The member is called Login, but its column is WEB_SERVICE_USUARIO.
    acesso.Login = q.FieldByName("WEB_SERVICE_USUARIO").AsString();
    acesso.Senha = q.FieldByName("WEB_SERVICE_SENHA").AsString();
    return acesso;
}

// Works in three steps: read the settings, set the namespace base, then bind the interface to an
// address. A given Addr wins over the company's: with Url "A", an empty Addr gives "A" and Addr
// "B" gives "B". Host applies in both cases, so the database is read even when Addr is given. With
// no row and no Addr, an empty address goes on to ServicoEm. Login and Senha are not handed over
// here; the caller takes them from AcessoMonitoramento for its calls.
std::unique_ptr<SiviraFullWebServiceSoap> GetSiviraFullWebServiceSoap(const std::string& Addr,
                                                                      soap::THTTPRIO* HTTPRIO)
{
    // A single read, so that address and host come from the same row and cannot belong to two
    // companies.
    const TAcessoMonitoramento acesso = AcessoMonitoramento();
    // An empty host must not overwrite the base already in force, so the namespace then stays as
    // it was. The base is set before ServicoEm, so that it is in place when the client is made. It
    // lives outside the returned object, and nothing here puts the former value back afterwards.
    if (!acesso.Host.empty())
        EnderecoBase().SetValue(acesso.Host);
    // Both choices are std::string objects that outlive the call, so choosing makes no copy.
    // HTTPRIO is passed on as it came, null included.
    return ServicoEm<SiviraFullWebServiceSoap>(kInterface, Addr.empty() ? acesso.Url : Addr,
                                               HTTPRIO);
}

} // namespace sivira
