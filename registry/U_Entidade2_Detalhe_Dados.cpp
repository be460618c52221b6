// The edit form's datasets: the entity row and its update statements, the
// role rows, the set-up and lookup queries, the e-mails and phones.
#include "registry/U_Entidade2_Detalhe.h"

#include "frame/U_ZEPRA.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

// --- Queries -------------------------------------------------------------------

void TF_Entidade2_Detalhe::CriaQueries()
{
    // Both joins are outer joins, so an entity without a country or an employee record is still
    // found. NVL keeps a missing part from blanking the joined texts: code 12 with no name gives
    // "12 - ". The joined and computed columns are for display and are not in the list of columns
    // written below.
    Linhas(qryEntidade.SQL,
           {"SELECT /*PRG#4370*/ E.*,",
            "       E.CODIGO_ENTIDADE || ' - ' || NVL(E.NOME, '') DESCRICAO_ENTIDADE,",
            "       NVL(E.USUARIO, '') || ' - ' || NVL(TO_CHAR(E.DATA_CADASTRO, 'DD/MM/YYYY'), '') CADASTRO,",
            "       P.DESCRICAO DESCRICAO_PAIS, P.CODIGO_PAIS, F.CODIGO_FUNCIONARIO",
            "  FROM ZEPRA_VEN.ENTIDADE E",
            "  LEFT JOIN ZEPRA_FIS.PAIS P ON P.ID_PAIS = E.ID_PAIS",
            // One employee code per entity, so an entity employed twice is
            // still one row here.
            "  LEFT JOIN (SELECT ID_ENTIDADE, MAX(CODIGO_FUNCIONARIO) CODIGO_FUNCIONARIO",
            "               FROM ZEPRA_RH.FUNCIONARIO GROUP BY ID_ENTIDADE) F ON F.ID_ENTIDADE = E.ID_ENTIDADE",
            " WHERE E.ID_ENTIDADE = :ID_ENTIDADE"});
    // With cached updates a post only changes the local buffer; the statements in usqlEntidade run
    // when the updates are applied.
    qryEntidade.CachedUpdates = true;
    qryEntidade.SetUpdateObject(&usqlEntidade);
    // The columns written, in the system's order; the insert adds the key first.
    static const char* const colunas[] = {
        "CODIGO_ENTIDADE", "ID_SETUP_TIPO_CADASTRO", "NOME", "FANTASIA", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE",
        "CEP", "UF", "E_MAIL", "CAIXA_POSTAL", "FONE", "FAX", "TIPO_ENTIDADE", "CPF_CNPJ", "RG_INSCRICAO",
        "INSCRICAO_MUNICIPAL", "APROVACAO", "DATA_VALIDADE", "OBSERVACAO", "CODIGO_ANTIGO", "IERG", "CELULAR",
        "CONTATO", "COMISSAO", "DATA_NASCIMENTO", "DATA_CADASTRO", "USUARIO", "REGIME_ESPECIAL",
        "COMPLEMENTO_ENDERECO", "DOCUMENTO_TEMPORARIO", "ID_PAIS", "SIMPLES_NACIONAL", "NUMERO_RG",
        "SENHA_EMAIL_REMETENTE", "CODIGO_CNAE", "NAO_CONTRIBUINTE_ICMS", "PARTE_RELACIONADA", "ATIVA",
        "IGNORAR_CONSULTA_SEFAZ"};
    // The three texts grow together from one list, so the names and the values of the insert stay
    // in the same order. The key is already in the first two, which is why each further column can
    // start with a comma. With CODIGO_ENTIDADE alone they would read "(ID_ENTIDADE,
    // CODIGO_ENTIDADE", "(:ID_ENTIDADE, :CODIGO_ENTIDADE" and "SET CODIGO_ENTIDADE =
    // :CODIGO_ENTIDADE". To write another column, add it to the list; its name must also be a
    // field of the query, since parameters are filled by field name.
    std::string nomes = "  (ID_ENTIDADE", valores = "  (:ID_ENTIDADE", sets;
    for (const char* c : colunas) {
        nomes += std::string(", ") + c;
        valores += std::string(", :") + c;
        // An empty text marks the first column, which gets the SET; each later one gets a comma
        // and a new line.
        sets += std::string(sets.empty() ? "   SET " : ",\n       ") + c + " = :" + c;
    }
    usqlEntidade.InsertSQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_VEN.ENTIDADE");
    usqlEntidade.InsertSQL.Add(nomes + ")");
    usqlEntidade.InsertSQL.Add("VALUES");
    usqlEntidade.InsertSQL.Add(valores + ")");
    usqlEntidade.ModifySQL.Add("UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE");
    // The SET list carries its own line breaks, so it is joined to the UPDATE line already there
    // and the whole text is replaced. The OLD_ parameter takes the key as it was read, before any
    // edit.
    usqlEntidade.ModifySQL.SetText(usqlEntidade.ModifySQL.Text() + sets + "\n WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    usqlEntidade.DeleteSQL.Add("DELETE /*PRG#4370*/ FROM ZEPRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");

    Linhas(qryProximoIdEntidade.SQL, {"SELECT /*PRG#4370*/ 1 FROM DUAL"});

    // The second half adds a row with keys 0 for an entity that is linked to the role, whether or
    // not it has an ASSESSOR_PECUARIO record. An entity with both gives two rows, so one row here
    // does not prove that the record exists.
    Linhas(qryAssessorPecuario.SQL,
           {"SELECT /*PRG#4370*/ A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO",
            "  FROM ZEPRA_PEC.ASSESSOR_PECUARIO A", " WHERE A.ID_ENTIDADE = :ID_ENTIDADE", "UNION ALL",
            "SELECT 0, R.ID_ENTIDADE, 0", "  FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R",
            " WHERE R.ID_ENTIDADE = :ID_ENTIDADE", "   AND R.ID_TIPO_ENTIDADE = :id_tipo_entidade"});
    // Deletes by the record's own key. For a row from the second half of the query that key is 0,
    // not the key of a real record read by the first half.
    Linhas(usqlAssessorPecuario.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_PEC.ASSESSOR_PECUARIO",
            " WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO"});

    // Rows are read from a view but written to the CLIENTE table, so the fields named in the
    // update must exist in both.
    Linhas(qryCliente.SQL, {"SELECT /*PRG#4370*/ C.* FROM ZEPRA_FIN.V_CLIENTE C",
                            " WHERE C.ID_ENTIDADE = :ID_ENTIDADE", " ORDER BY C.RAZAO_SOCIAL"});
    // The condition is the entity, not the customer, so applying one changed row updates every
    // CLIENTE row of that entity. Parameter names follow this table's own spelling: NOME_FANTAZIA
    // here, NOME_FANTASIA for suppliers and representatives.
    Linhas(usqlCliente.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE",
            "   SET TIPO_PESSOA = :TIPO_PESSOA, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,",
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTAZIA = :NOME_FANTAZIA, CEP = :CEP,",
            "       ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF,",
            "       CAIXA_POSTAL = :CAIXA_POSTAL, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX,",
            "       CODIGO_CIDADE = :CODIGO_CIDADE, SEQUENCIAL_MODELO_ROTULO = :SEQUENCIAL_MODELO_ROTULO,",
            "       SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA, ENDERECO_COBRANCA = :ENDERECO_COBRANCA,",
            "       BAIRRO_COBRANCA = :BAIRRO_COBRANCA, CIDADE_COBRANCA = :CIDADE_COBRANCA,",
            "       UF_COBRANCA = :UF_COBRANCA, CEP_COBRANCA = :CEP_COBRANCA, E_MAIL_COBRANCA = :E_MAIL_COBRANCA,",
            "       FONE_COBRANCA = :FONE_COBRANCA, FAX_COBRANCA = :FAX_COBRANCA,",
            "       CAIXA_POSTAL_COBRANCA = :CAIXA_POSTAL_COBRANCA, SUFRAMA = :SUFRAMA,",
            "       LIMITE_CREDITO = :LIMITE_CREDITO, CGC_MATRIZ = :CGC_MATRIZ,",
            "       SEQUENCIAL_TIPO_CLIENTE = :SEQUENCIAL_TIPO_CLIENTE,",
            "       SEQUENCIAL_SITUACAO_CLIENTE = :SEQUENCIAL_SITUACAO_CLIENTE, CONTATO = :CONTATO,",
            "       CARGO_CONTATO = :CARGO_CONTATO, TIPO_TROCA = :TIPO_TROCA,",
            "       SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO, OBSERVACAO = :OBSERVACAO,",
            "       PONTO_REFERENCIA = :PONTO_REFERENCIA, CODIGO_CIDADE_COBRANCA = :CODIGO_CIDADE_COBRANCA,",
            "       QUEBRA_NOTA_ITENS = :QUEBRA_NOTA_ITENS, QUEBRA_NOTA_LINHA = :QUEBRA_NOTA_LINHA",
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});
    Linhas(usqlCliente.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qryFornecedor.SQL,
           {"SELECT /*PRG#4370*/ F.* FROM ZEPRA_MAT.FORNECEDOR F WHERE F.ID_ENTIDADE = :ID_ENTIDADE"});
    // Also keyed by entity alone: all supplier rows of the entity receive the same name, tax
    // number and address.
    Linhas(usqlFornecedor.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_MAT.FORNECEDOR",
            "   SET TIPO_PESSOA = :TIPO_PESSOA, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,",
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP,",
            "       ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF,",
            "       CAIXA_POSTAL = :CAIXA_POSTAL, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX",
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});
    Linhas(usqlFornecedor.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    // Open jobs come first, because they have no dismissal date, followed by the latest
    // dismissals. With dates 2015, none and 2020 the order is none, 2020, 2015, so the first row
    // is a current job whenever there is one.
    Linhas(qryFuncionario.SQL,
           {"SELECT /*PRG#4370*/ F.* FROM ZEPRA_RH.FUNCIONARIO F", " WHERE F.ID_ENTIDADE = :ID_ENTIDADE",
            "   AND F.TIPO = 'PR'", " ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST"});
    // Name and birth date belong to the person, so the update reaches all the entity's 'PR' rows,
    // including those already dismissed.
    Linhas(usqlFuncionario.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_RH.FUNCIONARIO", "   SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO",
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE", "   AND TIPO = 'PR'"});
    // Only open jobs are deleted; rows with a dismissal date stay as history.
    Linhas(usqlFuncionario.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_RH.FUNCIONARIO", " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
            "   AND DATA_DEMISSAO IS NULL", "   AND TIPO = 'PR'"});

    // Reads the link between entity and role, while the delete below removes the PECUARISTA
    // record. The link itself is removed by qryDelRelacEntidade, so dropping the role takes both
    // statements.
    Linhas(qryPecuarista.SQL,
           {"SELECT /*PRG#4370*/ R.* FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R", " WHERE R.ID_ENTIDADE = :ID_ENTIDADE",
            "   AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"});
    Linhas(usqlPecuarista.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_PEC.PECUARISTA WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qryRepresentante.SQL,
           {"SELECT /*PRG#4370*/ R.* FROM ZEPRA_FIN.REPRESENTANTE R WHERE R.ID_ENTIDADE = :ID_ENTIDADE"});
    // This table keeps the tax number in CGC_CPF, the registration in INSCRICAO_ESTADUAL_RG and
    // the mobile in FONE_CELULAR; code that fills the row must use these names, not those of the
    // customer or supplier.
    Linhas(usqlRepresentante.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_FIN.REPRESENTANTE",
            "   SET TIPO_PESSOA = :TIPO_PESSOA, CGC_CPF = :CGC_CPF, INSCRICAO_ESTADUAL_RG = :INSCRICAO_ESTADUAL_RG,",
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP,",
            "       ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF,",
            "       CAIXA_POSTAL = :CAIXA_POSTAL, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX,",
            "       FONE_CELULAR = :FONE_CELULAR", " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});
    Linhas(usqlRepresentante.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.REPRESENTANTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qryTransportadora.SQL,
           {"SELECT /*PRG#4370*/ T.* FROM ZEPRA_VEN.TRANSPORTADORA T WHERE T.ID_ENTIDADE = :ID_ENTIDADE"});
    // Carriers registered before the sequence existed have no sequence number.
    Linhas(usqlTransportadora.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.TRANSPORTADORA",
            "   SET RAZAO_SOCIAL = :RAZAO_SOCIAL, ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO,",
            "       CIDADE = :CIDADE, CEP = :CEP, UF = :UF, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,",
            "       TELEFONE = :TELEFONE, FAX = :FAX",
            " WHERE NVL(SEQUENCIAL_TRANSPORTADORA, 0) = NVL(:OLD_SEQUENCIAL_TRANSPORTADORA, 0)",
            "   AND ID_ENTIDADE = :OLD_ID_ENTIDADE"});
    // Null never equals null in SQL, so both sides are turned into 0 to match carriers without a
    // number. The entity condition is then needed to tell such carriers apart. Keep this condition
    // the same as in the update above.
    Linhas(usqlTransportadora.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.TRANSPORTADORA",
            " WHERE NVL(SEQUENCIAL_TRANSPORTADORA, 0) = NVL(:OLD_SEQUENCIAL_TRANSPORTADORA, 0)",
            "   AND ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qry_Cooperado.SQL,
           {"SELECT /*PRG#4370*/ C.* FROM ZEPRA_COOP.COOPERADO C WHERE C.ID_ENTIDADE = :ID_ENTIDADE"});
    // Uses the record's own key, so only the current row is deleted, unlike the role deletes that
    // go by entity.
    Linhas(UsqlCooperado.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_COOP.COOPERADO WHERE ID_COOPERADO = :OLD_ID_COOPERADO"});

    // Third parties share the FUNCIONARIO table with employees and are told apart by TIPO alone:
    // 'TR' here, 'PR' for qryFuncionario. Without that condition in the delete, dropping one role
    // would also remove the open jobs of the other.
    Linhas(qryTerceiro.SQL,
           {"SELECT /*PRG#4370*/ F.* FROM ZEPRA_RH.FUNCIONARIO F", " WHERE F.ID_ENTIDADE = :ID_ENTIDADE",
            "   AND F.TIPO = 'TR'", " ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST"});
    Linhas(usqlTerceiro.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_RH.FUNCIONARIO", " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
            "   AND DATA_DEMISSAO IS NULL", "   AND TIPO = 'TR'"});

    // A role query must be in this list to be written through its update object. None of the nine
    // gets an insert statement in this method, and the advisor, cattle farmer, cooperative member
    // and third party have only a delete, so edits to those four have no update statement to run.
    const std::pair<db::TQuery*, db::TUpdateSQL*> tipos[] = {
        {&qryAssessorPecuario, &usqlAssessorPecuario}, {&qryCliente, &usqlCliente},
        {&qryFornecedor, &usqlFornecedor},             {&qryFuncionario, &usqlFuncionario},
        {&qryPecuarista, &usqlPecuarista},             {&qryRepresentante, &usqlRepresentante},
        {&qryTransportadora, &usqlTransportadora},     {&qry_Cooperado, &UsqlCooperado},
        {&qryTerceiro, &usqlTerceiro}};
    for (const auto& [q, u] : tipos) {
        q->CachedUpdates = true;
        q->SetUpdateObject(u);
    }

    // Both keys are needed: the entity alone would remove its links to all the other roles as
    // well.
    Linhas(qryDelRelacEntidade.SQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE", " WHERE ID_ENTIDADE = :ID_ENTIDADE",
            "   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"});

    Linhas(qryTiposEntidade.SQL, {"SELECT /*PRG#4370*/ R.ID_TIPO_ENTIDADE FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R",
                                  " WHERE R.ID_ENTIDADE = :ID_ENTIDADE"});

    // Finds other customers at the same address. The comparison is exact, so "Rua A" and "R. A" do
    // not match, and an empty database value in any of the three address fields matches nothing.
    // The last condition leaves out the entity being edited, and also customers whose ID_ENTIDADE
    // is null.
    Linhas(qryLocalizaEnderecoClientes.SQL,
           {"SELECT /*PRG#4370*/ C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC CNPJ, C.CEP, C.ENDERECO, C.NUMERO,",
            "       C.BAIRRO, C.DATA_CADASTRO", "  FROM ZEPRA_FIN.CLIENTE C", " WHERE C.CEP = :CEP",
            "   AND C.ENDERECO = :ENDERECO", "   AND C.NUMERO = :NUMERO", "   AND C.ID_ENTIDADE <> :ID_ENTIDADE",
            " ORDER BY C.DATA_CADASTRO DESC NULLS LAST"});

    // There is no condition or parameter: each setting is a column, so a new setting the form
    // needs must be added to this select.
    Linhas(Q_ConfigZepra.SQL,
           {"SELECT /*PRG#4370*/ NOMENCLATURA_REGISTRO_EXTERIOR, VALIDA_RUC_REGISTRO_EXTERIOR, CODIGO_PAIS_EMPRESA,",
            "       EXTERIOR_NOMENCLATURA_FISICA, EXTERIOR_MASCARA_PESSOA_FISICA, EXTERIOR_MASCARA_PESSOA_JURID,",
            "       UTILIZA_WEBSERVICE_CEP, UTILIZA_TELEMARKETING, OBRIGATORIEDADE_TELEFONE,",
            "       ENTIDADE_INICIO_VALIDA_EMAIL, ANALISE_CREDITO_TERCEIROS", "  FROM ZEPRA.CONFIG_ZEPRA"});

    // The first half joins the type table to itself nine times, each copy fixed to one code, to
    // get all the role ids in a single row. If any code is missing, that half returns nothing. The
    // second half then still gives a row of zeros, with the third party's id when it is found.
    // ORDEM sorts the full row first when both are there. UNION matches by position, so a role
    // added to one half needs its place in the other.
    Linhas(Q_Parametro_Setup.SQL,
           {"SELECT /*PRG#4370*/ 1 ORDEM, C.ID_TIPO_ENTIDADE \"Cliente\", R.ID_TIPO_ENTIDADE \"Representante\",",
            "       F.ID_TIPO_ENTIDADE \"Fornecedor\", A.ID_TIPO_ENTIDADE \"Assessor\",",
            "       T.ID_TIPO_ENTIDADE \"Transportadora\", P.ID_TIPO_ENTIDADE \"Pecuarista\",",
            "       FU.ID_TIPO_ENTIDADE \"Funcionario\", CO.ID_TIPO_ENTIDADE \"Cooperado\",",
            "       TE.ID_TIPO_ENTIDADE \"Terceiro\"",
            "  FROM ZEPRA_VEN.TIPO_ENTIDADE C, ZEPRA_VEN.TIPO_ENTIDADE R, ZEPRA_VEN.TIPO_ENTIDADE F,",
            "       ZEPRA_VEN.TIPO_ENTIDADE A, ZEPRA_VEN.TIPO_ENTIDADE T, ZEPRA_VEN.TIPO_ENTIDADE P,",
            "       ZEPRA_VEN.TIPO_ENTIDADE FU, ZEPRA_VEN.TIPO_ENTIDADE CO, ZEPRA_VEN.TIPO_ENTIDADE TE",
            " WHERE C.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_CLIENTE",
            "   AND R.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_REPRESENTANTE",
            "   AND F.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_FORNECEDOR",
            "   AND A.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_ASSESSOR",
            "   AND T.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TRANSPORTADORA",
            "   AND P.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_PECUARISTA",
            "   AND FU.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_FUNCIONARIO",
            "   AND CO.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_COOPERADO",
            "   AND TE.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO", "UNION ALL",
            "SELECT 2, 0, 0, 0, 0, 0, 0, 0, 0, NVL((SELECT X.ID_TIPO_ENTIDADE FROM ZEPRA_VEN.TIPO_ENTIDADE X",
            "                                       WHERE X.CODIGO_TIPO_ENTIDADE = :CODIGO_TIPO_TERCEIRO), 0)",
            "  FROM DUAL", " ORDER BY 1"});

    // Gives the role permissions of the connected database user, whatever the case of the stored
    // name; a user without a set-up gets no rows, not rows with refusals.
    Linhas(qrySetupEntidade.SQL,
           {"SELECT /*PRG#4370*/ I.ID_TIPO_ENTIDADE, I.PERMISSAO_CADASTRO, I.PERMISSAO_APROVACAO, I.PERMISSAO_FULL",
            "  FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I",
            " WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE", "   AND UPPER(S.USERNAME) = UPPER(USER)"});

    // Looks for another entity with the same tax number. The entity's own row is left out,
    // otherwise every saved entity would be reported as its own duplicate.
    Linhas(qryCPF_CNPJ.SQL, {"SELECT /*PRG#4370*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ",
                             "  FROM ZEPRA_VEN.ENTIDADE", " WHERE CPF_CNPJ = :CPF_CNPJ",
                             "   AND ID_ENTIDADE <> :ID_ENTIDADE"});

    // All joins are inner: a row appears only when the person is an entity of type 'F', an owner
    // with the same tax number and also an employee. Several employee records give several rows.
    Linhas(Q_Proprietario.SQL,
           {"SELECT /*PRG#4370*/ F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE",
            "  FROM ZEPRA_VEN.ENTIDADE E, ZEPRA_FRO.PROPRIETARIO P, ZEPRA_RH.FUNCIONARIO F",
            " WHERE E.TIPO_ENTIDADE = 'F'", "   AND P.CNPJ_CPF = E.CPF_CNPJ", "   AND F.ID_ENTIDADE = E.ID_ENTIDADE",
            "   AND E.CPF_CNPJ = :CPF_CNPJ"});

    Linhas(qryCEP.SQL, {"SELECT /*PRG#4370*/ CEP.* FROM ZEPRA_FIN.CEP CEP WHERE CEP.CEP = :CEP"});
    // The city is reached through the postcode, whose CODIGO_CIDADE holds the city's ID_CIDADE.
    Linhas(qryCidade.SQL, {"SELECT /*PRG#4370*/ C.DESCRICAO, C.UF, C.ID_CIDADE",
                           "  FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP", " WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE",
                           "   AND CEP.CEP = :CEP"});

    // An update run directly, without the cached updates of qryEntidade. Blocking and unblocking
    // share it and differ only in :ATIVA; time and user come from the database server, the time
    // rounded to whole seconds.
    Linhas(Q_BloqueioDesbloqueio.SQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE", "   SET ATIVA = :ATIVA,",
            "       DATA_BLOQUEIO_DESBLOQUEIO = CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)),",
            "       USUARIO_BLOQUEIO_DESBLOQUEIO = TRIM(USER)", " WHERE ID_ENTIDADE = :ID_ENTIDADE"});

    Linhas(Q_Email.SQL, {"select /*PRG#4370*/ t.* ", "  from zepra_ven.entidade_email t",
                         " where t.id_entidade = :id_entidade"});
    // The rows are buffered too, but Q_EmailAfterChange applies them straight after each change,
    // so the buffer holds no more than the row at hand.
    Q_Email.CachedUpdates = true;
    Q_Email.SetUpdateObject(&Upd_Email);
    Linhas(Upd_Email.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)",
            "VALUES (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)"});
    // The key is among the columns set, so the row has to be found by its OLD_ value.
    Linhas(Upd_Email.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE_EMAIL",
            "   SET ID_ENTIDADE_EMAIL = :ID_ENTIDADE_EMAIL, ID_ENTIDADE = :ID_ENTIDADE, TIPO_MAIL = :TIPO_MAIL,",
            "       EMAIL = :EMAIL", " WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"});
    Linhas(Upd_Email.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.ENTIDADE_EMAIL",
                                 " WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"});
    Linhas(Q_TipoEmail.SQL, {"SELECT /*PRG#4370*/ V.CODIGO, V.DESCRICAO FROM ZEPRA_VEN.V_TIPO_EMAIL V"});

    // These texts must equal those of kTiposTelefone, because Q_TelefonesBeforePost turns the text
    // back into the code. "Residencial" fills the 11 characters exactly; a longer description
    // would be cut by the cast and no longer match, so widen it first. A code outside the list
    // shows no description.
    Linhas(Q_Telefones.SQL,
           {"SELECT /*PRG#4370*/ T.*,",
            "       CASE T.TIPO_TELEFONE WHEN 'PR' THEN 'Principal' WHEN 'CO' THEN 'Comercial'",
            "            WHEN 'RS' THEN 'Residencial' WHEN 'CE' THEN 'Celular' WHEN 'OU' THEN 'Outros'",
            "            WHEN 'RC' THEN 'Recado' WHEN 'FX' THEN 'Fax' END::varchar(11) DESCRICAO_TIPO",
            "  FROM ZEPRA_VEN.TELEFONE_ENTIDADE T", " WHERE T.ID_ENTIDADE = :ID_ENTIDADE",
            " ORDER BY T.ID_TELEFONE_ENTIDADE"});
    Q_Telefones.CachedUpdates = true;
    Q_Telefones.SetUpdateObject(&Upd_Telefones);
    // DESCRICAO_TIPO is computed and has no column of its own; only the code in TIPO_TELEFONE is
    // stored.
    Linhas(Upd_Telefones.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.TELEFONE_ENTIDADE",
            "  (ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDI, DDD, NUMERO_TELEFONE)",
            "VALUES (:ID_TELEFONE_ENTIDADE, :ID_ENTIDADE, :TIPO_TELEFONE, :DDI, :DDD, :NUMERO_TELEFONE)"});
    // ID_ENTIDADE is not set here, so an edit cannot move a phone to another entity.
    Linhas(Upd_Telefones.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.TELEFONE_ENTIDADE",
            "   SET TIPO_TELEFONE = :TIPO_TELEFONE, DDI = :DDI, DDD = :DDD, NUMERO_TELEFONE = :NUMERO_TELEFONE",
            " WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"});
    Linhas(Upd_Telefones.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.TELEFONE_ENTIDADE",
                                     " WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"});
}
