#include "registry/U_Entidade2_Detalhe.h"
#include "registry/ControlesCadastro.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/CharCase.h"
#include "forms/U_CEP.h"
#include "forms/U_SEFAZ.h"
#include "frame/Quarion.h"
#include "frame/U_Datamodule_Library.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/EventGuard.h"
#include "platform/ui/Medidas.h"
#include "registry/U_Historico_Entidade.h"

TF_Entidade2_Detalhe* F_Entidade2_Detalhe = nullptr;

namespace {

constexpr const char* kAlias = "Data_Base";

const TDescricaoTipo kTipos[kTiposEntidade] = {
    {teAssessorPecuario, 6, "Assessor", "cbAssessorPecuario", "rbAssessorPecuario", "Assessor Pecuário",
     "Deseja excluir os dados de assessor pecuário?"},
    {teCliente, 1, "Cliente", "cbCliente", "rbCliente", "Cliente", "Deseja excluir os dados de cliente?"},
    {teFornecedor, 3, "Fornecedor", "cbFornecedor", "rbFornecedor", "Fornecedor",
     "Deseja excluir os dados de fornecedor?"},
    {teFuncionario, 7, "Funcionario", "cbFuncionario", "rbFuncionario", "Funcionário",
     "Deseja excluir os dados de funcionario?"},
    {tePecuarista, 5, "Pecuarista", "cbPecuarista", "rbPecuarista", "Pecuarista",
     "Deseja excluir os dados de pecuarista?"},
    {teRepresentante, 2, "Representante", "cbRepresentante", "rbRepresentante", "Agente",
     "Deseja excluir os dados de representante?"},
    {teTransportadora, 4, "Transportadora", "cbTransportadora", "rbTransportadora", "Transportadora",
     "Deseja excluir os dados de transportadora?"},
    {teCooperado, 9, "Cooperado", "cbCooperado", "rbCooperado", "Cooperado", "Deseja excluir os dados do Cooperado?"},
    {teTerceiro, 10, "Terceiro", "cbTerceiro", "rbTerceiro", "Terceiro", "Deseja excluir os dados de Terceiro?"},
};

using namespace cadastro;

} // namespace

const TDescricaoTipo& DescricaoTipo(TTipoEntidade tipo) { return kTipos[tipo]; }

TFormsEntidade& FormsEntidade()
{
    static TFormsEntidade forms;
    return forms;
}

TF_Entidade2_Detalhe::TF_Entidade2_Detalhe(QObject* owner)
    : qryEntidade(kAlias), qryProximoIdEntidade(kAlias), qryAssessorPecuario(kAlias), qryCliente(kAlias),
      qryFornecedor(kAlias), qryFuncionario(kAlias), qryPecuarista(kAlias), qryRepresentante(kAlias),
      qryTransportadora(kAlias), qry_Cooperado(kAlias), qryTerceiro(kAlias), qryDelRelacEntidade(kAlias),
      qryTiposEntidade(kAlias),
      qryLocalizaEnderecoClientes(kAlias), Q_ConfigZepra(kAlias), Q_Parametro_Setup(kAlias),
      qrySetupEntidade(kAlias), qryCPF_CNPJ(kAlias), Q_Proprietario(kAlias), qryCEP(kAlias), qryCidade(kAlias),
      Q_BloqueioDesbloqueio(kAlias), Q_Email(kAlias), Q_TipoEmail(kAlias), Q_Telefones(kAlias)
{
    setObjectName("F_Entidade2_Detalhe");
    setWindowTitle("Entidade Detalhe");
    ui::SetOwner(this, owner);
    CriaQueries();
    CriaComponentes();
    LigaEventos();
}

TF_Entidade2_Detalhe::~TF_Entidade2_Detalhe()
{
    ui::Guard(this, [this] { FormDestroy(this); });
}

// --- Queries -------------------------------------------------------------------

void TF_Entidade2_Detalhe::CriaQueries()
{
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
    std::string nomes = "  (ID_ENTIDADE", valores = "  (:ID_ENTIDADE", sets;
    for (const char* c : colunas) {
        nomes += std::string(", ") + c;
        valores += std::string(", :") + c;
        sets += std::string(sets.empty() ? "   SET " : ",\n       ") + c + " = :" + c;
    }
    usqlEntidade.InsertSQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_VEN.ENTIDADE");
    usqlEntidade.InsertSQL.Add(nomes + ")");
    usqlEntidade.InsertSQL.Add("VALUES");
    usqlEntidade.InsertSQL.Add(valores + ")");
    usqlEntidade.ModifySQL.Add("UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE");
    usqlEntidade.ModifySQL.SetText(usqlEntidade.ModifySQL.Text() + sets + "\n WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    usqlEntidade.DeleteSQL.Add("DELETE /*PRG#4370*/ FROM ZEPRA_VEN.ENTIDADE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");

    Linhas(qryProximoIdEntidade.SQL, {"SELECT /*PRG#4370*/ 1 FROM DUAL"});

    Linhas(qryAssessorPecuario.SQL,
           {"SELECT /*PRG#4370*/ A.ID_ASSESSOR_PECUARIO, A.ID_ENTIDADE, A.ID_TIPO_COMISSAO",
            "  FROM ZEPRA_PEC.ASSESSOR_PECUARIO A", " WHERE A.ID_ENTIDADE = :ID_ENTIDADE", "UNION ALL",
            "SELECT 0, R.ID_ENTIDADE, 0", "  FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R",
            " WHERE R.ID_ENTIDADE = :ID_ENTIDADE", "   AND R.ID_TIPO_ENTIDADE = :id_tipo_entidade"});
    Linhas(usqlAssessorPecuario.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_PEC.ASSESSOR_PECUARIO",
            " WHERE ID_ASSESSOR_PECUARIO = :OLD_ID_ASSESSOR_PECUARIO"});

    Linhas(qryCliente.SQL, {"SELECT /*PRG#4370*/ C.* FROM ZEPRA_FIN.V_CLIENTE C",
                            " WHERE C.ID_ENTIDADE = :ID_ENTIDADE", " ORDER BY C.RAZAO_SOCIAL"});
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
    Linhas(usqlFornecedor.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_MAT.FORNECEDOR",
            "   SET TIPO_PESSOA = :TIPO_PESSOA, CGC = :CGC, INSCRICAO_ESTADUAL = :INSCRICAO_ESTADUAL,",
            "       RAZAO_SOCIAL = :RAZAO_SOCIAL, NOME_FANTASIA = :NOME_FANTASIA, CEP = :CEP,",
            "       ENDERECO = :ENDERECO, NUMERO = :NUMERO, BAIRRO = :BAIRRO, CIDADE = :CIDADE, UF = :UF,",
            "       CAIXA_POSTAL = :CAIXA_POSTAL, E_MAIL = :E_MAIL, FONE = :FONE, FAX = :FAX",
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});
    Linhas(usqlFornecedor.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qryFuncionario.SQL,
           {"SELECT /*PRG#4370*/ F.* FROM ZEPRA_RH.FUNCIONARIO F", " WHERE F.ID_ENTIDADE = :ID_ENTIDADE",
            "   AND F.TIPO = 'PR'", " ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST"});
    Linhas(usqlFuncionario.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_RH.FUNCIONARIO", "   SET NOME = :NOME, DATA_NASCIMENTO = :DATA_NASCIMENTO",
            " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE", "   AND TIPO = 'PR'"});
    Linhas(usqlFuncionario.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_RH.FUNCIONARIO", " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
            "   AND DATA_DEMISSAO IS NULL", "   AND TIPO = 'PR'"});

    Linhas(qryPecuarista.SQL,
           {"SELECT /*PRG#4370*/ R.* FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R", " WHERE R.ID_ENTIDADE = :ID_ENTIDADE",
            "   AND R.ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"});
    Linhas(usqlPecuarista.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_PEC.PECUARISTA WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qryRepresentante.SQL,
           {"SELECT /*PRG#4370*/ R.* FROM ZEPRA_FIN.REPRESENTANTE R WHERE R.ID_ENTIDADE = :ID_ENTIDADE"});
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
    Linhas(usqlTransportadora.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.TRANSPORTADORA",
            " WHERE NVL(SEQUENCIAL_TRANSPORTADORA, 0) = NVL(:OLD_SEQUENCIAL_TRANSPORTADORA, 0)",
            "   AND ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qry_Cooperado.SQL,
           {"SELECT /*PRG#4370*/ C.* FROM ZEPRA_COOP.COOPERADO C WHERE C.ID_ENTIDADE = :ID_ENTIDADE"});
    Linhas(UsqlCooperado.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_COOP.COOPERADO WHERE ID_COOPERADO = :OLD_ID_COOPERADO"});

    Linhas(qryTerceiro.SQL,
           {"SELECT /*PRG#4370*/ F.* FROM ZEPRA_RH.FUNCIONARIO F", " WHERE F.ID_ENTIDADE = :ID_ENTIDADE",
            "   AND F.TIPO = 'TR'", " ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST"});
    Linhas(usqlTerceiro.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_RH.FUNCIONARIO", " WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE",
            "   AND DATA_DEMISSAO IS NULL", "   AND TIPO = 'TR'"});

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

    Linhas(qryDelRelacEntidade.SQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE", " WHERE ID_ENTIDADE = :ID_ENTIDADE",
            "   AND ID_TIPO_ENTIDADE = :ID_TIPO_ENTIDADE"});

    Linhas(qryTiposEntidade.SQL, {"SELECT /*PRG#4370*/ R.ID_TIPO_ENTIDADE FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R",
                                  " WHERE R.ID_ENTIDADE = :ID_ENTIDADE"});

    Linhas(qryLocalizaEnderecoClientes.SQL,
           {"SELECT /*PRG#4370*/ C.CODIGO_CLIENTE, C.RAZAO_SOCIAL, C.CGC CNPJ, C.CEP, C.ENDERECO, C.NUMERO,",
            "       C.BAIRRO, C.DATA_CADASTRO", "  FROM ZEPRA_FIN.CLIENTE C", " WHERE C.CEP = :CEP",
            "   AND C.ENDERECO = :ENDERECO", "   AND C.NUMERO = :NUMERO", "   AND C.ID_ENTIDADE <> :ID_ENTIDADE",
            " ORDER BY C.DATA_CADASTRO DESC NULLS LAST"});

    Linhas(Q_ConfigZepra.SQL,
           {"SELECT /*PRG#4370*/ NOMENCLATURA_REGISTRO_EXTERIOR, VALIDA_RUC_REGISTRO_EXTERIOR, CODIGO_PAIS_EMPRESA,",
            "       EXTERIOR_NOMENCLATURA_FISICA, EXTERIOR_MASCARA_PESSOA_FISICA, EXTERIOR_MASCARA_PESSOA_JURID,",
            "       UTILIZA_WEBSERVICE_CEP, UTILIZA_TELEMARKETING, OBRIGATORIEDADE_TELEFONE,",
            "       ENTIDADE_INICIO_VALIDA_EMAIL, ANALISE_CREDITO_TERCEIROS", "  FROM ZEPRA.CONFIG_ZEPRA"});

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

    Linhas(qrySetupEntidade.SQL,
           {"SELECT /*PRG#4370*/ I.ID_TIPO_ENTIDADE, I.PERMISSAO_CADASTRO, I.PERMISSAO_APROVACAO, I.PERMISSAO_FULL",
            "  FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I",
            " WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE", "   AND UPPER(S.USERNAME) = UPPER(USER)"});

    Linhas(qryCPF_CNPJ.SQL, {"SELECT /*PRG#4370*/ ID_ENTIDADE, CODIGO_ENTIDADE, NOME, CPF_CNPJ",
                             "  FROM ZEPRA_VEN.ENTIDADE", " WHERE CPF_CNPJ = :CPF_CNPJ",
                             "   AND ID_ENTIDADE <> :ID_ENTIDADE"});

    Linhas(Q_Proprietario.SQL,
           {"SELECT /*PRG#4370*/ F.NOME_MAE, F.NUMERO_PIS, E.DATA_NASCIMENTO, E.FONE",
            "  FROM ZEPRA_VEN.ENTIDADE E, ZEPRA_FRO.PROPRIETARIO P, ZEPRA_RH.FUNCIONARIO F",
            " WHERE E.TIPO_ENTIDADE = 'F'", "   AND P.CNPJ_CPF = E.CPF_CNPJ", "   AND F.ID_ENTIDADE = E.ID_ENTIDADE",
            "   AND E.CPF_CNPJ = :CPF_CNPJ"});

    Linhas(qryCEP.SQL, {"SELECT /*PRG#4370*/ CEP.* FROM ZEPRA_FIN.CEP CEP WHERE CEP.CEP = :CEP"});
    Linhas(qryCidade.SQL, {"SELECT /*PRG#4370*/ C.DESCRICAO, C.UF, C.ID_CIDADE",
                           "  FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP", " WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE",
                           "   AND CEP.CEP = :CEP"});

    Linhas(Q_BloqueioDesbloqueio.SQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE", "   SET ATIVA = :ATIVA,",
            "       DATA_BLOQUEIO_DESBLOQUEIO = CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)),",
            "       USUARIO_BLOQUEIO_DESBLOQUEIO = TRIM(USER)", " WHERE ID_ENTIDADE = :ID_ENTIDADE"});

    Linhas(Q_Email.SQL, {"select /*PRG#4370*/ t.* ", "  from zepra_ven.entidade_email t",
                         " where t.id_entidade = :id_entidade"});
    Q_Email.CachedUpdates = true;
    Q_Email.SetUpdateObject(&Upd_Email);
    Linhas(Upd_Email.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.ENTIDADE_EMAIL (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)",
            "VALUES (:ID_ENTIDADE_EMAIL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL)"});
    Linhas(Upd_Email.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE_EMAIL",
            "   SET ID_ENTIDADE_EMAIL = :ID_ENTIDADE_EMAIL, ID_ENTIDADE = :ID_ENTIDADE, TIPO_MAIL = :TIPO_MAIL,",
            "       EMAIL = :EMAIL", " WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"});
    Linhas(Upd_Email.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.ENTIDADE_EMAIL",
                                 " WHERE ID_ENTIDADE_EMAIL = :OLD_ID_ENTIDADE_EMAIL"});
    Linhas(Q_TipoEmail.SQL, {"SELECT /*PRG#4370*/ V.CODIGO, V.DESCRICAO FROM ZEPRA_VEN.V_TIPO_EMAIL V"});

    Linhas(Q_Telefones.SQL,
           {"SELECT /*PRG#4370*/ T.*,",
            "       CASE T.TIPO_TELEFONE WHEN 'PR' THEN 'Principal' WHEN 'CO' THEN 'Comercial'",
            "            WHEN 'RS' THEN 'Residencial' WHEN 'CE' THEN 'Celular' WHEN 'OU' THEN 'Outros'",
            "            WHEN 'RC' THEN 'Recado' WHEN 'FX' THEN 'Fax' END::varchar(11) DESCRICAO_TIPO",
            "  FROM ZEPRA_VEN.TELEFONE_ENTIDADE T", " WHERE T.ID_ENTIDADE = :ID_ENTIDADE",
            " ORDER BY T.ID_TELEFONE_ENTIDADE"});
    Q_Telefones.CachedUpdates = true;
    Q_Telefones.SetUpdateObject(&Upd_Telefones);
    Linhas(Upd_Telefones.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.TELEFONE_ENTIDADE",
            "  (ID_TELEFONE_ENTIDADE, ID_ENTIDADE, TIPO_TELEFONE, DDI, DDD, NUMERO_TELEFONE)",
            "VALUES (:ID_TELEFONE_ENTIDADE, :ID_ENTIDADE, :TIPO_TELEFONE, :DDI, :DDD, :NUMERO_TELEFONE)"});
    Linhas(Upd_Telefones.ModifySQL,
           {"UPDATE /*PRG#4370*/ ZEPRA_VEN.TELEFONE_ENTIDADE",
            "   SET TIPO_TELEFONE = :TIPO_TELEFONE, DDI = :DDI, DDD = :DDD, NUMERO_TELEFONE = :NUMERO_TELEFONE",
            " WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"});
    Linhas(Upd_Telefones.DeleteSQL, {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.TELEFONE_ENTIDADE",
                                     " WHERE ID_TELEFONE_ENTIDADE = :OLD_ID_TELEFONE_ENTIDADE"});
}

// --- Components ------------------------------------------------------------------

void TF_Entidade2_Detalhe::CriaComponentes()
{
    B_Novo->setToolTip("Abre uma nona entidade");
    B_Grava->setToolTip("Grava os dados da entidade atual");
    B_Sair->setToolTip("Fecha o formulário de detalhe");
    auto botao = [this](const char* nome, const char* caption, const char* dica) {
        auto* b = Nomeado(new ui::TSpeedButton(QString::fromUtf8(caption), ToolBar1), nome);
        b->setFixedSize(67, 26);
        b->setToolTip(QString::fromUtf8(dica));
        b->setFont(B_Sair->font());
        b->setPalette(B_Sair->palette());
        auto* barra = static_cast<QHBoxLayout*>(ToolBar1->layout());
        barra->insertWidget(barra->indexOf(B_Sair), b);
        return b;
    };
    B_Historico = botao("B_Historico", "&Histórico", "Histórico de alterações");
    B_Bloquear = botao("B_Bloquear", "&Inativar", "Ativar/Inativar Entidade");

    dsEntidade = new ui::TDataSource(this, &qryEntidade);
    dsEntidade->setObjectName("dsEntidade");
    Ds_emails = new ui::TDataSource(this, &Q_Email);
    Ds_emails->setObjectName("Ds_emails");
    dsTipoEmail = new ui::TDataSource(this, &Q_TipoEmail);
    dsTipoEmail->setObjectName("dsTipoEmail");
    DTS_Telefones = new ui::TDataSource(this, &Q_Telefones);
    DTS_Telefones->setObjectName("DTS_Telefones");

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PnlEntidadeBloqueada = Nomeado(new ui::TPanel(Cliente), "PnlEntidadeBloqueada");
    {
        auto* l = new QHBoxLayout(PnlEntidadeBloqueada);
        auto* t = Rotulo(PnlEntidadeBloqueada, "ENTIDADE INATIVADA");
        QFont f = t->font();
        f.setBold(true);
        t->setFont(f);
        t->setStyleSheet("color: red");
        l->addWidget(t, 0, Qt::AlignCenter);
    }
    PnlEntidadeBloqueada->hide();
    raiz->addWidget(PnlEntidadeBloqueada);
    PnlSefaz = Nomeado(new ui::TPanel(Cliente), "PnlSefaz");
    (new QHBoxLayout(PnlSefaz))->addWidget(Rotulo(PnlSefaz, "Realizando consulta na SEFAZ, por favor aguarde!"));
    PnlSefaz->hide();
    raiz->addWidget(PnlSefaz);

    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    TabSheet1 = Nomeado(new QWidget(PageControl1), "TabSheet1");
    TabSheet2 = Nomeado(new QWidget(PageControl1), "TabSheet2");
    TabSheet3 = Nomeado(new QWidget(PageControl1), "TabSheet3");
    PageControl1->addTab(TabSheet1, "Dados");
    PageControl1->addTab(TabSheet2, "E&mail");
    PageControl1->addTab(TabSheet3, "&Telefones");

    // --- "Dados" ---
    QWidget* d = TabSheet1;
    auto* g = new QGridLayout(d);
    g->setContentsMargins(6, 6, 6, 6);
    int linha = 0;

    dbrgFormaJuridica = Nomeado(new ui::TRadioGroup(d), "dbrgFormaJuridica");
    dbrgFormaJuridica->SetItems({"Pessoa Jurídica", "Pessoa Física", "Exterior"});
    g->addWidget(dbrgFormaJuridica, linha, 0, 3, 1);
    Label1 = Rotulo(d, "Entidade", "Label1");
    g->addWidget(Label1, linha, 1);
    dbeEntidade = Edit(d, "dbeEntidade", dsEntidade, "CODIGO_ENTIDADE");
    g->addWidget(dbeEntidade, linha, 2);
    DBText1 = Texto(d, "DBText1", dsEntidade, "CADASTRO");
    g->addWidget(Rotulo(d, " Cadastro"), linha, 3);
    g->addWidget(DBText1, linha, 4, 1, 2);
    ++linha;
    Label13 = Rotulo(d, "CPF/CNPJ", "Label13");
    g->addWidget(Label13, linha, 1);
    dbeCPF_CNPJ = Edit(d, "dbeCPF_CNPJ", dsEntidade, "CPF_CNPJ");
    g->addWidget(dbeCPF_CNPJ, linha, 2);
    sbPesquisaCPF_CNPJ = Nomeado(new ui::TSpeedButton("...", d), "sbPesquisaCPF_CNPJ");
    sbPesquisaCPF_CNPJ->setToolTip("Pesquisa CPF/CNPJ existente");
    g->addWidget(sbPesquisaCPF_CNPJ, linha, 3);
    CB_DocumentoTemporario = Caixa(d, "CB_DocumentoTemporario", "Doc. Temporário", dsEntidade, "DOCUMENTO_TEMPORARIO");
    g->addWidget(CB_DocumentoTemporario, linha, 4);
    Panel4 = Nomeado(new ui::TPanel(d), "Panel4");
    {
        auto* l = new QHBoxLayout(Panel4);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Rotulo(Panel4, "RG"));
        DBERG = Edit(Panel4, "DBERG", dsEntidade, "NUMERO_RG");
        l->addWidget(DBERG);
    }
    g->addWidget(Panel4, linha, 5);
    ++linha;
    Label2 = Rotulo(d, "Razão Social", "Label2");
    g->addWidget(Label2, linha, 1);
    dbeRazaoSocial = Edit(d, "dbeRazaoSocial", dsEntidade, "NOME");
    g->addWidget(dbeRazaoSocial, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Nome de Fantasia"), linha, 1);
    dbeNomeFantasia = Edit(d, "dbeNomeFantasia", dsEntidade, "FANTASIA");
    g->addWidget(dbeNomeFantasia, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Endereço/Número"), linha, 1);
    dbeEndereco = Edit(d, "dbeEndereco", dsEntidade, "ENDERECO");
    g->addWidget(dbeEndereco, linha, 2, 1, 3);
    DBENUMERO = Edit(d, "DBENUMERO", dsEntidade, "NUMERO", false);
    g->addWidget(DBENUMERO, linha, 5);
    ++linha;
    LabelComplemento = Rotulo(d, "Complemento", "LabelComplemento");
    g->addWidget(LabelComplemento, linha, 1);
    DBECOMPLEMENTOENDERECO = Edit(d, "DBECOMPLEMENTOENDERECO", dsEntidade, "COMPLEMENTO_ENDERECO");
    g->addWidget(DBECOMPLEMENTOENDERECO, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Bairro"), linha, 1);
    dbeBairro = Edit(d, "dbeBairro", dsEntidade, "BAIRRO");
    g->addWidget(dbeBairro, linha, 2);
    g->addWidget(Rotulo(d, "Cidade"), linha, 3);
    dbeCidade = Edit(d, "dbeCidade", dsEntidade, "CIDADE");
    g->addWidget(dbeCidade, linha, 4, 1, 2);
    ++linha;
    g->addWidget(Rotulo(d, "CEP"), linha, 1);
    {
        auto* w = new QWidget(d);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        dbeCEP = Edit(w, "dbeCEP", dsEntidade, "CEP");
        sbPesquisaCEP = Nomeado(new ui::TSpeedButton("...", w), "sbPesquisaCEP");
        sbCadastroCep = Nomeado(new ui::TSpeedButton("+", w), "sbCadastroCep");
        sbCadastroCep->setToolTip("Cadastrar Cep");
        l->addWidget(dbeCEP);
        l->addWidget(sbPesquisaCEP);
        l->addWidget(sbCadastroCep);
        g->addWidget(w, linha, 2);
    }
    g->addWidget(Rotulo(d, "UF"), linha, 3);
    dbeUF = Edit(d, "dbeUF", dsEntidade, "UF");
    g->addWidget(dbeUF, linha, 4);
    ++linha;
    g->addWidget(Rotulo(d, "País"), linha, 1);
    {
        auto* w = new QWidget(d);
        auto* l = new QHBoxLayout(w);
        l->setContentsMargins(0, 0, 0, 0);
        DBEPais = Edit(w, "DBEPais", dsEntidade, "CODIGO_PAIS", false);
        b_pais = Nomeado(new ui::TSpeedButton("...", w), "b_pais");
        DBText2 = Texto(w, "DBText2", dsEntidade, "DESCRICAO_PAIS");
        l->addWidget(DBEPais);
        l->addWidget(b_pais);
        l->addWidget(DBText2, 1);
        g->addWidget(w, linha, 2, 1, 4);
    }
    ++linha;
    g->addWidget(Rotulo(d, "E-Mail"), linha, 1);
    dbeEMail = Edit(d, "dbeEMail", dsEntidade, "E_MAIL", false);
    // E-mail addresses are kept in small letters.
    connect(dbeEMail, &QLineEdit::textEdited, dbeEMail, [e = dbeEMail](const QString& t) {
        const int cursor = e->cursorPosition();
        e->setText(t.toLower());
        e->setCursorPosition(cursor);
    });
    g->addWidget(dbeEMail, linha, 2, 1, 2);
    g->addWidget(Rotulo(d, "Caixa Postal"), linha, 4);
    dbeCaixaPostal = Edit(d, "dbeCaixaPostal", dsEntidade, "CAIXA_POSTAL");
    g->addWidget(dbeCaixaPostal, linha, 5);
    ++linha;
    LabelTelefone = Rotulo(d, "Telefone", "LabelTelefone");
    g->addWidget(LabelTelefone, linha, 1);
    dbeTelefone = Edit(d, "dbeTelefone", dsEntidade, "FONE", false);
    g->addWidget(dbeTelefone, linha, 2);
    LabelFAX = Rotulo(d, "FAX", "LabelFAX");
    g->addWidget(LabelFAX, linha, 3);
    dbeFAX = Edit(d, "dbeFAX", dsEntidade, "FAX", false);
    g->addWidget(dbeFAX, linha, 4);
    LabelCelular = Rotulo(d, "Celular", "LabelCelular");
    g->addWidget(LabelCelular, linha + 1, 3);
    DBEdit1 = Edit(d, "DBEdit1", dsEntidade, "CELULAR", false);
    g->addWidget(DBEdit1, linha + 1, 4);
    linha += 2;
    Label14 = Rotulo(d, "Inscrição Estadual", "Label14");
    g->addWidget(Label14, linha, 1);
    dbeRG_IE = Edit(d, "dbeRG_IE", dsEntidade, "RG_INSCRICAO");
    g->addWidget(dbeRG_IE, linha, 2);
    Label23 = Rotulo(d, "Inscr. Municipal", "Label23");
    g->addWidget(Label23, linha, 3);
    DBIE_MUNI = Edit(d, "DBIE_MUNI", dsEntidade, "INSCRICAO_MUNICIPAL");
    g->addWidget(DBIE_MUNI, linha, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Observação"), linha, 1);
    dbeObservacoes = Edit(d, "dbeObservacoes", dsEntidade, "OBSERVACAO");
    g->addWidget(dbeObservacoes, linha, 2, 1, 4);
    ++linha;
    g->addWidget(Rotulo(d, "Contato"), linha, 1);
    DBContato = Nomeado(new ui::TDBMemo(d), "DBContato");
    DBContato->SetDataSource(dsEntidade);
    DBContato->SetDataField("CONTATO");
    DBContato->setFixedHeight(44);
    // The contact holds at most 150 characters.
    connect(DBContato, &QPlainTextEdit::textChanged, DBContato, [m = DBContato] {
        const QString t = m->toPlainText();
        if (t.size() > 150) m->setPlainText(t.left(150));
    });
    g->addWidget(DBContato, linha, 2, 1, 2);
    g->addWidget(Rotulo(d, "Código Integração"), linha, 4);
    DBCodigoIntegracao = Edit(d, "DBCodigoIntegracao", dsEntidade, "CODIGO_ANTIGO", false);
    g->addWidget(DBCodigoIntegracao, linha, 5);
    ++linha;

    PnlDadosAddJ = Nomeado(new ui::TPanel(d), "PnlDadosAddJ");
    {
        auto* l = new QHBoxLayout(PnlDadosAddJ);
        l->setContentsMargins(0, 0, 0, 0);
        CkSimplesNacional = Caixa(PnlDadosAddJ, "CkSimplesNacional", "Optante Simples Nacional", dsEntidade,
                                  "SIMPLES_NACIONAL");
        SpeedButton1 = Nomeado(new ui::TSpeedButton("SEFAZ", PnlDadosAddJ), "SpeedButton1");
        SpeedButton1->setToolTip("Obter dados na SEFAZ e atualizar");
        l->addWidget(CkSimplesNacional);
        l->addWidget(SpeedButton1);
    }
    g->addWidget(PnlDadosAddJ, linha, 1, 1, 2);
    PnlDadosAddF = Nomeado(new ui::TPanel(d), "PnlDadosAddF");
    {
        auto* l = new QHBoxLayout(PnlDadosAddF);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(Rotulo(PnlDadosAddF, "Data Nascimento"));
        DBDateEdit1 = Nomeado(new ui::TcxDBDateEdit(PnlDadosAddF), "DBDateEdit1");
        DBDateEdit1->setDisplayFormat("dd/MM/yyyy");
        DBDateEdit1->SetDataSource(dsEntidade);
        DBDateEdit1->SetDataField("DATA_NASCIMENTO");
        l->addWidget(DBDateEdit1);
    }
    g->addWidget(PnlDadosAddF, linha, 1, 1, 2);
    CB_NaoContribuenteICMS =
        Caixa(d, "CB_NaoContribuenteICMS", "Não contribuinte de ICMS", dsEntidade, "NAO_CONTRIBUINTE_ICMS");
    g->addWidget(CB_NaoContribuenteICMS, linha, 3);
    chkParteRelacional = Caixa(d, "chkParteRelacional", "Parte Relacionada", dsEntidade, "PARTE_RELACIONADA");
    g->addWidget(chkParteRelacional, linha, 4);
    pnlRegimeEspecial = Nomeado(new ui::TPanel(d), "pnlRegimeEspecial");
    {
        auto* l = new QHBoxLayout(pnlRegimeEspecial);
        l->setContentsMargins(0, 0, 0, 0);
        chkRegimeEspecial =
            Caixa(pnlRegimeEspecial, "chkRegimeEspecial", "Regime Especial", dsEntidade, "REGIME_ESPECIAL");
        l->addWidget(chkRegimeEspecial);
    }
    g->addWidget(pnlRegimeEspecial, linha, 5);
    dbeCNAE = Edit(d, "dbeCNAE", dsEntidade, "CODIGO_CNAE");
    dbeCNAE->hide();
    // The short fields are wide enough for their longest values.
    const std::pair<QLineEdit*, const char*> larguras[] = {
        {dbeEntidade, "0000000000"},      {dbeCPF_CNPJ, "00.000.000/0000-00"}, {DBERG, "00.000.000-00"},
        {DBENUMERO, "0000000000"},        {dbeCEP, "00000-000"},               {dbeUF, "WW"},
        {DBEPais, "00000"},               {dbeCaixaPostal, "000000"},          {dbeTelefone, "(00) 00000-0000"},
        {dbeFAX, "(00) 00000-0000"},      {DBEdit1, "(00) 00000-0000"},        {dbeRG_IE, "000.000.000.000"},
        {DBIE_MUNI, "000.000.000.000"},
    };
    for (const auto& [edit, amostra] : larguras) ui::LarguraParaTexto(*edit, QString::fromUtf8(amostra));
    ++linha;

    gbTiposEntidade = Nomeado(new QGroupBox("Tipos da Entidade", d), "gbTiposEntidade");
    {
        auto* l = new QGridLayout(gbTiposEntidade);
        grupoTipos = new QButtonGroup(gbTiposEntidade);
        QCheckBox** caixas[] = {&cbAssessorPecuario, &cbCliente,       &cbFornecedor,
                                &cbFuncionario,      &cbPecuarista,    &cbRepresentante,
                                &cbTransportadora,   &cbCooperado,     &cbTerceiro};
        QRadioButton** radios[] = {&rbAssessorPecuario, &rbCliente,       &rbFornecedor,
                                   &rbFuncionario,      &rbPecuarista,    &rbRepresentante,
                                   &rbTransportadora,   &rbCooperado,     &rbTerceiro};
        for (int i = 0; i < kTiposEntidade; ++i) {
            const TDescricaoTipo& t = kTipos[i];
            *caixas[i] = Nomeado(new QCheckBox(gbTiposEntidade), t.caixa);
            (*caixas[i])->setEnabled(false);
            *radios[i] = Nomeado(new QRadioButton(QString::fromUtf8(t.caption), gbTiposEntidade), t.radio);
            grupoTipos->addButton(*radios[i], i);
            l->addWidget(*caixas[i], i % 5, (i / 5) * 2);
            l->addWidget(*radios[i], i % 5, (i / 5) * 2 + 1);
        }
        bbEditTipoEntidade = Nomeado(new QPushButton("&Detalhe", gbTiposEntidade), "bbEditTipoEntidade");
        bbDelTipoEntidade = Nomeado(new QPushButton("&Excluir", gbTiposEntidade), "bbDelTipoEntidade");
        l->addWidget(bbEditTipoEntidade, 0, 4);
        l->addWidget(bbDelTipoEntidade, 1, 4);
        // The spare width goes after the buttons: each box stays by its label.
        l->setColumnStretch(5, 1);
    }
    g->addWidget(gbTiposEntidade, linha, 0, 1, 6);

    // --- "E-mail" ---
    {
        auto* l = new QVBoxLayout(TabSheet2);
        cxGrid1 = Nomeado(new ui::TcxGrid(TabSheet2), "cxGrid1");
        cxGrid1->View()->SetDataSource(Ds_emails);
        cxGrid1->View()->AddColumn("TIPO_MAIL", "Tipo", 120);
        cxGrid1->View()->AddColumn("EMAIL", "E-Mail", 400);
        // The kind's column shows its description, as the kind's list does.
        cxGrid1->View()->setItemDelegate(new TEstiloLinhas(cxGrid1->View(), [this](int, QStyleOptionViewItem& o) {
            db::TField* tipo = Q_Email.Active() ? Q_Email.FindField("TIPO_MAIL") : nullptr;
            if (!tipo || o.index.column() != tipo->Index() || !Q_TipoEmail.Active()) return;
            const int codigo = Q_TipoEmail.FieldByName("CODIGO").Index();
            const int descricao = Q_TipoEmail.FieldByName("DESCRICAO").Index();
            for (int r = 0; r < Q_TipoEmail.RecordCount(); ++r)
                if (QString::fromStdString(Q_TipoEmail.RecordValue(r, codigo).AsString()) == o.text) {
                    o.text = QString::fromStdString(Q_TipoEmail.RecordValue(r, descricao).AsString());
                    return;
                }
        }));
        l->addWidget(cxGrid1);
        auto* linhaEmail = new QHBoxLayout();
        cbTipoMail = Nomeado(new ui::TDBLookupComboBox(TabSheet2), "cbTipoMail");
        cbTipoMail->SetDataSource(Ds_emails);
        cbTipoMail->SetDataField("TIPO_MAIL");
        cbTipoMail->SetListSource(dsTipoEmail, "CODIGO", "DESCRICAO");
        dbeEmailLista = Edit(TabSheet2, "dbeEmailLista", Ds_emails, "EMAIL", false);
        SpeedButton24 = Nomeado(new ui::TSpeedButton("&Adiciona", TabSheet2), "SpeedButton24");
        SpeedButton25 = Nomeado(new ui::TSpeedButton("E&xclui", TabSheet2), "SpeedButton25");
        linhaEmail->addWidget(Rotulo(TabSheet2, "Tipo"));
        linhaEmail->addWidget(cbTipoMail);
        linhaEmail->addWidget(Rotulo(TabSheet2, "E-Mail"));
        linhaEmail->addWidget(dbeEmailLista, 1);
        linhaEmail->addWidget(SpeedButton24);
        linhaEmail->addWidget(SpeedButton25);
        l->addLayout(linhaEmail);
    }

    // --- "Telefones" ---
    {
        auto* l = new QVBoxLayout(TabSheet3);
        cc = Nomeado(new ui::TcxGrid(TabSheet3), "cc");
        cc->View()->setObjectName("ccDBTableView1");
        cc->View()->SetDataSource(DTS_Telefones);
        cc->View()->AddColumn("DESCRICAO_TIPO", "Tipo", 110);
        cc->View()->AddColumn("DDI", "DDI", 50);
        cc->View()->AddColumn("DDD", "DDD", 50);
        cc->View()->AddColumn("NUMERO_TELEFONE", "Número", 140);
        ui::SetPopupMenu(cc->View(), PopupMenu2);
        // The grid's new-row line: a click starts a phone as "Adiciona" does.
        auto* novaLinha = Nomeado(new ui::TSpeedButton("Clique aqui para incluir um novo registro", TabSheet3),
                                  "ccNovaLinha");
        novaLinha->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        l->addWidget(novaLinha);
        l->addWidget(cc);
        auto* linhaFone = new QHBoxLayout();
        cbTipoTelefone = Nomeado(new ui::TDBComboBox(TabSheet3, ui::TDBComboBox::csDropDownList), "cbTipoTelefone");
        cbTipoTelefone->SetItems({"Principal", "Comercial", "Residencial", "Celular", "Outros", "Recado", "Fax"});
        cbTipoTelefone->SetDataSource(DTS_Telefones);
        cbTipoTelefone->SetDataField("DESCRICAO_TIPO");
        dbeDDI = Edit(TabSheet3, "dbeDDI", DTS_Telefones, "DDI", false);
        dbeDDD = Edit(TabSheet3, "dbeDDD", DTS_Telefones, "DDD", false);
        dbeNumeroTelefone = Edit(TabSheet3, "dbeNumeroTelefone", DTS_Telefones, "NUMERO_TELEFONE", false);
        B_Adiciona = Nomeado(new ui::TSpeedButton("&Adiciona", TabSheet3), "B_Adiciona");
        B_Exclui = Nomeado(new ui::TSpeedButton("E&xclui", TabSheet3), "B_Exclui");
        linhaFone->addWidget(cbTipoTelefone);
        linhaFone->addWidget(Rotulo(TabSheet3, "DDI"));
        linhaFone->addWidget(dbeDDI);
        linhaFone->addWidget(Rotulo(TabSheet3, "DDD"));
        linhaFone->addWidget(dbeDDD);
        linhaFone->addWidget(Rotulo(TabSheet3, "Número"));
        linhaFone->addWidget(dbeNumeroTelefone, 1);
        linhaFone->addWidget(B_Adiciona);
        linhaFone->addWidget(B_Exclui);
        l->addLayout(linhaFone);
    }

    resize(745, 640);
    FirstTabField = dbeCPF_CNPJ;
}

void TF_Entidade2_Detalhe::LigaEventos()
{
    qryEntidade.OnNewRecord = [this](db::TQuery& q) { qryEntidadeNewRecord(q); };
    qryEntidade.AfterOpen = [this](db::TQuery&) { AplicaMascaras(); };
    qryEntidade.BeforePost = [this](db::TQuery& q) { qryEntidadeBeforePost(q); };
    qryEntidade.AfterPost = [this](db::TQuery& q) { qryEntidadeAfterPost(q); };
    qryEntidade.OnUpdateRecord = [this](db::TQuery& q, db::TUpdateKind k, db::TUpdateAction& a) {
        qryEntidadeUpdateRecord(q, k, a);
    };
    qryEntidade.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k,
                                       db::TUpdateAction& a) { qryEntidadeUpdateError(q, e, k, a); };
    qryEntidade.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::StateChanged) ui::Guard(this, [this] { qryEntidadeStateChange(); });
        // The legal-form group shows the row's TIPO_ENTIDADE, as a data-aware group does.
        if (e.kind == db::TDataEvent::Destroyed || e.kind == db::TDataEvent::RowRemoving) return;
        if (!qryEntidade.Active() || qryEntidade.IsEmpty()) return;
        const db::TField* tipo = qryEntidade.FindField("TIPO_ENTIDADE");
        if (!tipo || (e.kind == db::TDataEvent::FieldChanged && e.field != tipo->Index())) return;
        const std::string t = tipo->AsString();
        const int forma = t == "F" ? 1 : t == "E" ? 2 : t == "J" ? 0 : -1;
        if (forma >= 0 && dbrgFormaJuridica->ItemIndex() != forma) dbrgFormaJuridica->SetItemIndex(forma);
    });
    Q_Email.OnNewRecord = [this](db::TQuery& q) { Q_EmailNewRecord(q); };
    Q_Email.BeforePost = [this](db::TQuery& q) { Q_EmailBeforePost(q); };
    Q_Email.AfterPost = [this](db::TQuery& q) { Q_EmailAfterChange(q); };
    Q_Email.AfterDelete = [this](db::TQuery& q) { Q_EmailAfterChange(q); };
    Q_Email.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::StateChanged)
            B_Grava->setEnabled(Q_Email.State() == db::dsEdit || Q_Email.State() == db::dsInsert);
    });
    Q_Telefones.OnNewRecord = [this](db::TQuery& q) { Q_TelefonesNewRecord(q); };
    Q_Telefones.BeforePost = [this](db::TQuery& q) { Q_TelefonesBeforePost(q); };
    Q_Telefones.AfterPost = [this](db::TQuery& q) { Q_TelefonesAfterChange(q); };
    Q_Telefones.AfterDelete = [this](db::TQuery& q) { Q_TelefonesAfterChange(q); };

    ui::Connect(B_Historico, &QToolButton::clicked, this, [this] { B_HistoricoClick(B_Historico); });
    ui::Connect(B_Bloquear, &QToolButton::clicked, this, [this] { B_BloquearClick(B_Bloquear); });
    ui::Connect(dbrgFormaJuridica, &ui::TRadioGroup::clicked, this,
                [this] { dbrgFormaJuridicaClick(dbrgFormaJuridica); });
    ui::Connect(grupoTipos, &QButtonGroup::idClicked, this, [this] { rbAssessorPecuarioClick(grupoTipos); });
    ui::Connect(bbEditTipoEntidade, &QPushButton::clicked, this,
                [this] { bbEditTipoEntidadeClick(bbEditTipoEntidade); });
    ui::Connect(bbDelTipoEntidade, &QPushButton::clicked, this,
                [this] { bbDelTipoEntidadeClick(bbDelTipoEntidade); });
    ui::Connect(SpeedButton24, &QToolButton::clicked, this, [this] { SpeedButton24Click(SpeedButton24); });
    ui::Connect(SpeedButton25, &QToolButton::clicked, this, [this] { SpeedButton25Click(SpeedButton25); });
    ui::Connect(B_Adiciona, &QToolButton::clicked, this, [this] { B_AdicionaClick(B_Adiciona); });
    ui::Connect(findChild<ui::TSpeedButton*>("ccNovaLinha"), &QToolButton::clicked, this,
                [this] { B_AdicionaClick(B_Adiciona); });
    ui::Connect(B_Exclui, &QToolButton::clicked, this, [this] { B_ExcluiClick(B_Exclui); });
    ui::Connect(Adiciona1, &QAction::triggered, this, [this] { B_Adiciona->click(); });
    ui::Connect(Exclui1, &QAction::triggered, this, [this] { B_Exclui->click(); });
    ui::Connect(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(sbPesquisaCEP); });
    ui::Connect(sbCadastroCep, &QToolButton::clicked, this, [this] { sbCadastroCepClick(sbCadastroCep); });
    ui::Connect(b_pais, &QToolButton::clicked, this, [this] { b_paisClick(b_pais); });
    ui::Connect(sbPesquisaCPF_CNPJ, &QToolButton::clicked, this,
                [this] { sbPesquisaCPF_CNPJClick(sbPesquisaCPF_CNPJ); });
    ui::Connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });

    // The name is checked as it is left, and by every save before the post.
    CamposObrigatorios = {{dbeRazaoSocial, "O campo Nome deve ser preenchido! ", ui::mtInformation}};
    dbeRazaoSocial->OnExit = [this](QObject* s) { dbeRazaoSocialExit(s); };
    dbeTelefone->OnExit = [this](QObject* s) { dbeTelefoneExit(s); };
    dbeFAX->OnExit = [this](QObject* s) { dbeFAXExit(s); };
    DBEdit1->OnExit = [this](QObject* s) { DBEdit1Exit(s); };
    dbeRG_IE->OnExit = [this](QObject* s) { dbeRG_IEExit(s); };
    DBIE_MUNI->OnExit = [this](QObject* s) { dbeRG_IEExit(s); };
    dbeCPF_CNPJ->OnExit = [this](QObject* s) { dbeCPF_CNPJExit(s); };
    dbeCNAE->OnExit = [this](QObject* s) { dbeCPF_CNPJExit(s); };
    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    DBEPais->OnExit = [this](QObject* s) { DBEPaisExit(s); };
    // The legal-form group is left when the focus moves out of it.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* antes, QWidget* depois) {
        if (antes && dbrgFormaJuridica->isAncestorOf(antes) && !(depois && dbrgFormaJuridica->isAncestorOf(depois)))
            ui::Guard(this, [this] { dbrgFormaJuridicaExit(dbrgFormaJuridica); });
    });
    for (QWidget* w : {static_cast<QWidget*>(dbeCEP), static_cast<QWidget*>(DBEPais),
                       static_cast<QWidget*>(DBERG), static_cast<QWidget*>(dbeRG_IE),
                       static_cast<QWidget*>(DBIE_MUNI)})
        w->installEventFilter(this);
    // The phone number is checked as it is typed into its cell.
    Q_Telefones.AfterOpen = [this](db::TQuery& q) {
        if (db::TField* f = q.FindField("NUMERO_TELEFONE"))
            f->OnValidate = [this](db::TField& campo) {
                if (!campo.IsNull()) ValidaTelefone(1, campo.AsString(), "T");
            };
    };
}

bool TF_Entidade2_Detalhe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        if (k->key() == Qt::Key_F3 && watched == dbeCEP) {
            if (sbPesquisaCEP->isEnabled()) sbPesquisaCEP->click();
            return true;
        }
        if (k->key() == Qt::Key_F3 && watched == DBEPais) {
            if (b_pais->isEnabled()) b_pais->click();
            return true;
        }
        // The registrations take letters and digits only.
        if (watched == DBERG || watched == dbeRG_IE || watched == DBIE_MUNI) {
            const QString t = k->text();
            const QChar decimal = QChar(rtl::DefaultFormatSettings().DecimalSeparator);
            if (t == "," || t == "-" || t == "." || (!t.isEmpty() && t[0] == decimal)) return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers ---------------------------------------------------------------------

QCheckBox* TF_Entidade2_Detalhe::CaixaTipo(TTipoEntidade tipo) const
{
    QCheckBox* const caixas[] = {cbAssessorPecuario, cbCliente,       cbFornecedor, cbFuncionario, cbPecuarista,
                                 cbRepresentante,    cbTransportadora, cbCooperado, cbTerceiro};
    return caixas[tipo];
}

QRadioButton* TF_Entidade2_Detalhe::RadioTipo(TTipoEntidade tipo) const
{
    QRadioButton* const radios[] = {rbAssessorPecuario, rbCliente,       rbFornecedor, rbFuncionario, rbPecuarista,
                                    rbRepresentante,    rbTransportadora, rbCooperado, rbTerceiro};
    return radios[tipo];
}

db::TQuery& TF_Entidade2_Detalhe::QueryTipo(TTipoEntidade tipo)
{
    return const_cast<db::TQuery&>(static_cast<const TF_Entidade2_Detalhe*>(this)->QueryTipo(tipo));
}

const db::TQuery& TF_Entidade2_Detalhe::QueryTipo(TTipoEntidade tipo) const
{
    const db::TQuery* const queries[] = {&qryAssessorPecuario, &qryCliente,       &qryFornecedor,
                                         &qryFuncionario,      &qryPecuarista,    &qryRepresentante,
                                         &qryTransportadora,   &qry_Cooperado,    &qryTerceiro};
    return *queries[tipo];
}

bool TF_Entidade2_Detalhe::TemTipo(TTipoEntidade tipo) const
{
    const db::TQuery& q = QueryTipo(tipo);
    if (q.Active() && !q.IsEmpty()) return true;
    if (FormsEntidade().abre[tipo] || !qryTiposEntidade.Active() || !Q_Parametro_Setup.Active() ||
        Q_Parametro_Setup.IsEmpty())
        return false;
    double id = 0;
    for (int c = 0; c < Q_Parametro_Setup.FieldCount(); ++c)
        if (rtl::UpperCase(Q_Parametro_Setup.Fields[c].FieldName()) == rtl::UpperCase(kTipos[tipo].coluna))
            id = Q_Parametro_Setup.RecordValue(0, c).AsFloat();
    for (int r = 0; r < qryTiposEntidade.RecordCount(); ++r)
        if (id != 0 && qryTiposEntidade.RecordValue(r, 0).AsFloat() == id) return true;
    return false;
}

std::optional<TTipoEntidade> TF_Entidade2_Detalhe::TipoEscolhido() const
{
    const int id = grupoTipos->checkedId();
    if (id < 0) return std::nullopt;
    return TTipoEntidade(id);
}

double TF_Entidade2_Detalhe::IdTipo(TTipoEntidade tipo)
{
    if (!Q_Parametro_Setup.Active() || Q_Parametro_Setup.IsEmpty()) return 0;
    Q_Parametro_Setup.First();
    return Q_Parametro_Setup.FieldByName(kTipos[tipo].coluna).AsFloat();
}

int TF_Entidade2_Detalhe::FormaJuridica() const { return dbrgFormaJuridica->ItemIndex(); }

double TF_Entidade2_Detalhe::Config(const char* coluna)
{
    if (!Q_ConfigZepra.Active() || Q_ConfigZepra.IsEmpty()) return 0;
    return Q_ConfigZepra.FieldByName(coluna).AsFloat();
}

std::string TF_Entidade2_Detalhe::ConfigTexto(const char* coluna)
{
    if (!Q_ConfigZepra.Active() || Q_ConfigZepra.IsEmpty()) return {};
    return Q_ConfigZepra.FieldByName(coluna).AsString();
}

bool TF_Entidade2_Detalhe::Domestico() { return Config("CODIGO_PAIS_EMPRESA") == 55; }

bool TF_Entidade2_Detalhe::Editando() const
{
    return qryEntidade.State() == db::dsEdit || qryEntidade.State() == db::dsInsert;
}

// --- Rights and the transaction span -----------------------------------------------

void TF_Entidade2_Detalhe::CarregaTiposPermitidos()
{
    TiposPermitidos.clear();
    qrySetupEntidade.Close();
    qrySetupEntidade.Open();
    for (qrySetupEntidade.First(); !qrySetupEntidade.Eof(); qrySetupEntidade.Next()) {
        if (qrySetupEntidade.FieldByName("PERMISSAO_CADASTRO").AsFloat() != 1 &&
            qrySetupEntidade.FieldByName("PERMISSAO_FULL").AsFloat() != 1)
            continue;
        const double id = qrySetupEntidade.FieldByName("ID_TIPO_ENTIDADE").AsFloat();
        for (const TDescricaoTipo& t : kTipos)
            if (id != 0 && IdTipo(t.tipo) == id) TiposPermitidos.insert(t.tipo);
    }
    qrySetupEntidade.Close();
    // A new entity must get a role before the form may close: without any
    // kind to give it, the form could never be closed again.
    B_Novo->setEnabled(!TiposPermitidos.empty());
    Novo1->setEnabled(B_Novo->isEnabled());
}

void TF_Entidade2_Detalhe::VerificaPermissaoDocumento()
{
    // The kind codes in the system's order: customer, agent, supplier,
    // carrier, rancher, employee, adviser, member, third party.
    static const TTipoEntidade ordem[] = {teCliente,    teRepresentante, teFornecedor,
                                          teTransportadora, tePecuarista, teFuncionario,
                                          teAssessorPecuario, teCooperado, teTerceiro};
    std::string codigos;
    for (TTipoEntidade t : ordem)
        if (TemTipo(t)) codigos += (codigos.empty() ? "" : ",") + std::to_string(kTipos[t].codigo);
    if (codigos.empty()) codigos = "0";
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ I.ALTERA_CPF_CNPJ");
    q.SQL.Add("  FROM ZEPRA_VEN.SETUP_ENTIDADE S, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I, ZEPRA_VEN.TIPO_ENTIDADE T");
    q.SQL.Add(" WHERE I.ID_SETUP_ENTIDADE = S.ID_SETUP_ENTIDADE");
    q.SQL.Add("   AND I.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE");
    q.SQL.Add("   AND T.CODIGO_TIPO_ENTIDADE IN (" + codigos + ")");
    q.SQL.Add("   AND UPPER(S.USERNAME)      = UPPER(USER)");
    q.SQL.Add(" ORDER BY I.ALTERA_CPF_CNPJ");
    q.Open();
    if (q.IsEmpty()) return;
    const bool altera = q.FieldByName("ALTERA_CPF_CNPJ").AsFloat() != 0;
    dbeCPF_CNPJ->setEnabled(altera);
    dbeCPF_CNPJ->setReadOnly(!altera);
    QPalette p = dbeCPF_CNPJ->palette();
    p.setColor(QPalette::Base, altera ? palette().color(QPalette::Base) : palette().color(QPalette::Window));
    dbeCPF_CNPJ->setPalette(p);
}

void TF_Entidade2_Detalhe::IniciaTransacao()
{
    db::TDatabase& banco = qryEntidade.Database();
    if (qryEntidade.Active() && !banco.InTransaction()) banco.StartTransaction();
}

void TF_Entidade2_Detalhe::ConfirmaTransacao()
{
    db::TDatabase* banco = db::TDatabase::FindByAlias(kAlias);
    if (!banco || !banco->InTransaction()) return;
    try {
        banco->Commit();
    } catch (const db::EDatabaseError&) {
        // A commit the server refused has already ended the transaction.
        if (banco->InTransaction()) banco->Rollback();
        ui::MessageBox("Problemas ao confirmar as alterações no Banco.\nAs alterações foram descartadas.",
                       ".:: Advertência ::.", ui::MB_OK | ui::MB_ICONERROR);
        rtl::Abort();
    }
}

// --- Loading ---------------------------------------------------------------------

void TF_Entidade2_Detalhe::FechaQueriesTipo()
{
    for (int i = 0; i < kTiposEntidade; ++i) QueryTipo(TTipoEntidade(i)).Close();
    qryTiposEntidade.Close();
}

void TF_Entidade2_Detalhe::AbreQueriesTipo()
{
    const double id = qryEntidade.IsEmpty() ? 0 : qryEntidade.FieldByName("ID_ENTIDADE").AsFloat();
    for (int i = 0; i < kTiposEntidade; ++i) {
        const auto tipo = TTipoEntidade(i);
        db::TQuery& q = QueryTipo(tipo);
        q.Close();
        q.ParamByName("ID_ENTIDADE").AsFloat(id);
        if (tipo == teAssessorPecuario) q.ParamByName("id_tipo_entidade").AsFloat(IdTipo(teAssessorPecuario));
        if (tipo == tePecuarista) q.ParamByName("ID_TIPO_ENTIDADE").AsFloat(IdTipo(tePecuarista));
        q.Open();
    }
    qryTiposEntidade.Close();
    qryTiposEntidade.ParamByName("ID_ENTIDADE").AsFloat(id);
    qryTiposEntidade.Open();
}

void TF_Entidade2_Detalhe::PreparaDetalhe(int IDEnt, bool Insere)
{
    FechaQueriesTipo();
    qryEntidade.Close();
    qryEntidade.ParamByName("ID_ENTIDADE").AsInteger(IDEnt);
    qryEntidade.Open();
    AbreQueriesTipo();
    if (Insere) qryEntidade.Insert();
    CarregaTiposPermitidos();
    MarcaTiposEntidade();
    HabilitaTiposEntidade();
    IniciaTransacao();
}

void TF_Entidade2_Detalhe::PegaDadosEntidade(TEntidade& E)
{
    auto texto = [this](const char* campo) { return qryEntidade.FieldByName(campo).AsString(); };
    E.ID = int(qryEntidade.FieldByName("ID_ENTIDADE").AsInteger());
    E.CodigoEntidade = int(qryEntidade.FieldByName("CODIGO_ENTIDADE").AsInteger());
    E.TipoPessoa = rtl::Copy(texto("TIPO_ENTIDADE"), 1, 1);
    E.CGC = texto("CPF_CNPJ");
    E.IE = texto("RG_INSCRICAO");
    E.Nome = texto("NOME");
    E.DataNascimento =
        qryEntidade.FieldByName("DATA_NASCIMENTO").IsNull() ? 0 : qryEntidade.FieldByName("DATA_NASCIMENTO").AsDateTime();
    E.Fantasia = texto("FANTASIA");
    E.CEP = texto("CEP");
    E.Endereco = texto("ENDERECO");
    E.Numero = texto("NUMERO");
    E.Bairro = texto("BAIRRO");
    E.Cidade = texto("CIDADE");
    E.UF = texto("UF");
    E.CaixaPostal = texto("CAIXA_POSTAL");
    E.EMail = texto("E_MAIL");
    E.Fone = texto("FONE");
    E.FAX = texto("FAX");
    E.Obs = texto("OBSERVACAO");
    E.Celular = texto("CELULAR");
}

bool TF_Entidade2_Detalhe::Verifica_Permissao_Manutencao_Agente()
{
    db::TQuery q(kAlias);
    q.SQL.Add(" SELECT /*PRG#4370*/ PERMITE_INCLUIR_AGENTE ");
    q.SQL.Add("   FROM ZEPRA_RH.FUNCIONARIO F ");
    q.SQL.Add("  WHERE UPPER(TRIM(f.Username)) = UPPER(TRIM(USER)) ");
    q.Open();
    if (q.IsEmpty() || q.FieldByName("PERMITE_INCLUIR_AGENTE").AsFloat() == 0) {
        ui::MessageBox("Usuário sem Permissão para efetuar manutenção dos Agentes de Vendas! Verificar com o "
                       "Administrador do Sistema as permissões no cadastro de Funcionário!",
                       "Atenção", ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    return true;
}

// --- Lifecycle -------------------------------------------------------------------

void TF_Entidade2_Detalhe::FormCreate(QObject*)
{
    Q_ConfigZepra.Open();
    static const char* const parametros[] = {"CODIGO_TIPO_CLIENTE",      "CODIGO_TIPO_REPRESENTANTE",
                                             "CODIGO_TIPO_FORNECEDOR",   "CODIGO_TIPO_ASSESSOR",
                                             "CODIGO_TIPO_TRANSPORTADORA", "CODIGO_TIPO_PECUARISTA",
                                             "CODIGO_TIPO_FUNCIONARIO",  "CODIGO_TIPO_COOPERADO",
                                             "CODIGO_TIPO_TERCEIRO"};
    static const int codigos[] = {1, 2, 3, 6, 4, 5, 7, 9, 10};
    for (int i = 0; i < 9; ++i) Q_Parametro_Setup.ParamByName(parametros[i]).AsInteger(codigos[i]);
    Q_Parametro_Setup.Open();
    F_Historico_Entidade = ui::CreateForm<TF_Historico_Entidade>();
    ui::SetOwner(F_Historico_Entidade, quarion::Application());
    F_SEFAZ = new TF_SEFAZ(quarion::Application());
    F_CEP = new TF_CEP(quarion::Application());
}

void TF_Entidade2_Detalhe::FormDestroy(QObject*)
{
    if (F_Entidade2_Detalhe == this) F_Entidade2_Detalhe = nullptr;
    quarion::Libera(F_SEFAZ);
    quarion::Libera(F_CEP);
    quarion::Libera(F_Historico_Entidade);
}

void TF_Entidade2_Detalhe::FormShow(QObject*)
{
    resize(745, height());
    sbCadastroCep->setVisible(Config("UTILIZA_WEBSERVICE_CEP") == 0);
    PageControl1->setCurrentWidget(TabSheet1);
    {
        db::TQuery q(kAlias);
        q.SQL.Add("select /*PRG#4370*/ mascara_cnpj, mascara_cpf from zepra.config_zepra");
        q.Open();
        MASK_CPF = q.IsEmpty() ? "" : q.FieldByName("mascara_cpf").AsString();
        MASK_CNPJ = q.IsEmpty() ? "" : q.FieldByName("mascara_cnpj").AsString();
    }
    AplicaFormaJuridica();
    if (situacao == "A") {
        dbrgFormaJuridica->setEnabled(false);
        if (dbeCPF_CNPJ->isEnabled()) dbeCPF_CNPJ->setFocus();
        else dbeRG_IE->setFocus();
    }
    const bool novo = situacao == "N";
    CodigoEditavel(novo);
    pnlRegimeEspecial->setVisible(TemTipo(tePecuarista));
    const bool telemarketing = Config("UTILIZA_TELEMARKETING") == 1;
    ui::TabVisible(*PageControl1, TabSheet3, telemarketing);
    for (QWidget* w : {static_cast<QWidget*>(dbeTelefone), static_cast<QWidget*>(LabelTelefone),
                       static_cast<QWidget*>(dbeFAX), static_cast<QWidget*>(LabelFAX),
                       static_cast<QWidget*>(DBEdit1), static_cast<QWidget*>(LabelCelular)})
        w->setVisible(!telemarketing);
    AbreTelefones();
    IniciaTransacao();
    if (situacao == "A") VerificaPermissaoDocumento();
    CB_DocumentoTemporario->setVisible(LerParametro("UTILIZA_CONTROLE_CNPJ_TEMP").AsFloat() != 0);
    AbreEmails();
    Q_TipoEmail.Close();
    Q_TipoEmail.Open();
    const bool ativa = qryEntidade.IsEmpty() && !Editando() ? true : qryEntidade.FieldByName("ATIVA").AsFloat() == 1;
    B_Bloquear->setText(ativa ? "&Inativar" : "&Ativar");
    PnlEntidadeBloqueada->setVisible(!ativa);
    if (!ativa) AtivaControles(false);
    {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_VEN.ENTIDADE_PARTE_RELACIONADA WHERE ID_ENTIDADE = :ID_ENTIDADE");
        q.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
        q.Open();
        chkParteRelacional->setEnabled(q.IsEmpty());
    }
}

void TF_Entidade2_Detalhe::CodigoEditavel(bool editavel)
{
    dbeEntidade->setEnabled(editavel);
    dbeEntidade->setReadOnly(!editavel);
    // Locked, the code stays as legible as any other value.
    QPalette p = palette();
    if (!editavel) {
        p.setColor(QPalette::Disabled, QPalette::Base, QColor(Qt::lightGray));
        p.setColor(QPalette::Disabled, QPalette::Text, palette().color(QPalette::Active, QPalette::Text));
    }
    dbeEntidade->setPalette(p);
}

void TF_Entidade2_Detalhe::MostraEntidadeInativa(bool inativa)
{
    B_Bloquear->setText(inativa ? "&Ativar" : "&Inativar");
    PnlEntidadeBloqueada->setVisible(inativa);
    AtivaControles(!inativa);
}

void TF_Entidade2_Detalhe::AtivaControles(bool ativa)
{
    HabilitaControles(this, ativa);
    cxGrid1->setEnabled(ativa);
    cc->setEnabled(ativa);
    if (ativa) {
        // What stays locked whatever the entity's state.
        for (int i = 0; i < kTiposEntidade; ++i) CaixaTipo(TTipoEntidade(i))->setEnabled(false);
        DBText1->setReadOnly(true);
        DBText2->setReadOnly(true);
        const bool novo = situacao == "N";
        dbeEntidade->setReadOnly(!novo || !dbeEntidade->isEnabled());
        dbrgFormaJuridica->setEnabled(novo && Editando() && qryEntidade.State() == db::dsInsert);
        AjustaTelaFormaJuridica();
        if (situacao == "A") VerificaPermissaoDocumento();
        B_Grava->setEnabled(Editando());
        B_Novo->setEnabled(!TiposPermitidos.empty());
    } else {
        B_Sair->setEnabled(true);
        B_Historico->setEnabled(true);
        B_Bloquear->setEnabled(true);
    }
    HabilitaTiposEntidade();
}

void TF_Entidade2_Detalhe::PostaEmailPendente()
{
    if (Q_Email.Active() && (Q_Email.State() == db::dsEdit || Q_Email.State() == db::dsInsert)) Q_Email.Post();
}

void TF_Entidade2_Detalhe::FormKeyPress(QObject* Sender, char16_t& Key)
{
    // Enter moves on, but a new line in the contact memo stays a new line.
    if (Key == 13 && ActiveControl() == DBContato) return;
    TF_DetailGrid2::FormKeyPress(Sender, Key);
}

void TF_Entidade2_Detalhe::B_GravaClick(QObject*)
{
    struct TPostaEmail {
        TF_Entidade2_Detalhe* f;
        ~TPostaEmail()
        {
            ui::Guard(f, [this] {
                if (f->Q_Email.Active() && (f->Q_Email.State() == db::dsEdit || f->Q_Email.State() == db::dsInsert) &&
                    !f->Q_Email.FieldByName("EMAIL").IsNull() && !f->Q_Email.FieldByName("TIPO_MAIL").IsNull())
                    f->Q_Email.Post();
            });
        }
    } postaEmail{this};
    // What is being typed goes into its field before the document is compared.
    if (auto* controle = dynamic_cast<ui::TDBControl*>(ActiveControl())) controle->UpdateRecord();
    VerificaDocumentoDuplicado();
    if (Config("UTILIZA_WEBSERVICE_CEP") == 1) {
        const bool exterior = FormaJuridica() == 2;
        if (exterior || F_CEP->Consulta(qryEntidade.FieldByName("CEP").AsString()) == 0) {
            if (GravaEntidade()) SetModalResult(ui::mrOk);
        }
        return;
    }
    if (GravaEntidade()) SetModalResult(ui::mrOk);
}

void TF_Entidade2_Detalhe::B_NovoClick(QObject*)
{
    PostaEmailPendente();
    RegraEmailFaturamento();
    bool algum = false;
    for (int i = 0; i < kTiposEntidade; ++i) algum = algum || TemTipo(TTipoEntidade(i));
    if (!algum) {
        ui::MessageDlg("É necessario relacionar o novo registro a um Tipo de Entidade!", ui::mtInformation,
                       {ui::mbOK});
        rtl::Abort();
    }
    bool gravou = true;
    if (Editando()) gravou = GravaEntidade();
    ConfirmaTransacao();
    if (gravou) PreparaDetalhe(0, true);
    situacao = "N";
    dbrgFormaJuridica->setEnabled(true);
    dbrgFormaJuridicaClick(dbrgFormaJuridica);
    CodigoEditavel(true);
    PostaEmailPendente();
    AbreEmails();
    if (Q_Telefones.Active() && (Q_Telefones.State() == db::dsEdit || Q_Telefones.State() == db::dsInsert))
        Q_Telefones.Post();
    AbreTelefones();
    PageControl1->setCurrentWidget(TabSheet1);
    dbeCPF_CNPJ->setEnabled(true);
    dbeCPF_CNPJ->setReadOnly(false);
    dbeCPF_CNPJ->setPalette(palette());
    dbeCPF_CNPJ->setFocus();
}

void TF_Entidade2_Detalhe::B_SairClick(QObject*)
{
    PostaEmailPendente();
    RegraEmailFaturamento();
    SetModalResult(ui::mrCancel);
}

void TF_Entidade2_Detalhe::FormClose(QObject*, ui::TCloseAction&)
{
    // What the system asks before it closes.
    PostaEmailPendente();
    RegraEmailFaturamento();
    if (Editando()) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) rtl::Abort();
        if (r == ui::IDYES && !GravaEntidade()) rtl::Abort();
    }

    if (Config("OBRIGATORIEDADE_TELEFONE") == 1 && Config("UTILIZA_TELEMARKETING") == 1 && Q_Telefones.Active() &&
        Q_Telefones.IsEmpty()) {
        ui::MessageDlg("É necessário inserir ao menos um telefone na aba \"Telefones\", por favor verifique! ",
                       ui::mtError, {ui::mbOK});
        rtl::Abort();
    }
    if (situacao == "N" && !Editando() && qryEntidade.Active() && !qryEntidade.IsEmpty()) {
        bool algum = false;
        for (int i = 0; i < kTiposEntidade; ++i) algum = algum || TemTipo(TTipoEntidade(i));
        if (!algum) {
            ui::MessageDlg("É necessario relacionar o novo registro a um Tipo de Entidade!", ui::mtInformation,
                           {ui::mbOK});
            rtl::Abort();
        }
        FechaQueriesTipo();
        qryEntidade.Close();
    }
    ConfirmaTransacao();
    PostaEmailPendente();
}
