/*
 * Edits the third-party row of the entity open in F_Entidade2_Detalhe, in a dialog built from
 * constant tables: one for the columns written and their defaults, one for code lookups, and one
 * for each page of fields. The constructor creates queries, controls and event links in that
 * order; FormCreate then opens the row and FormShow applies the blocked, company and FPAS rules.
 * Changes in qryTerceiro drive the save button through an observer. Saving runs through
 * GravaDetalhe, with the rule chain checked before the post, and closing offers to save before
 * dropping what is left. Work common to person forms is passed to the pessoa and papel helpers.
 */
#include "registry/U_Entidade2_Terceiro.h"
#include "registry/ControlesCadastro.h"
#include "registry/FormPapel.h"
#include "registry/LinhaPessoa.h"
#include "registry/U_Entidade2_Funcionario_Referencias.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include <sstream>

#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

// Points to the current form. The constructor sets it and FormDestroy clears it, so it is null
// when no form exists.
TF_Entidade2_Terceiro* F_Entidade2_Terceiro = nullptr;

namespace {

using namespace cadastro;

// Every query of this unit, members and local ones alike, opens on this database alias.
constexpr const char* kAlias = "Data_Base";

// The entity as GravaDetalhe last read it.
TEntidade DadosEntidade;

// The unit opens its form for the entity edit form's "&Detalhe".
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Terceiro>(teTerceiro);

// Splits on any run of blanks, so the trailing blank in the column lists adds no empty name, and
// an empty text gives an empty list.
std::vector<std::string> Palavras(const char* texto)
{
    std::vector<std::string> p;
    std::istringstream in(texto);
    for (std::string w; in >> w;) p.push_back(w);
    return p;
}

// The insert's columns, in its order.
constexpr const char* kInsercao =
    "CODIGO_FUNCIONARIO CODIGO_EMPRESA NOME SITUACAO TIPO_FUNCIONARIO CODIGO_ESTABELECIMENTO CODIGO_SECAO "
    "GERENTE_VENDAS ID_ENTIDADE AJUSTAR_LIMITE_CLIENTE VISUALIZAR_TITULO_PAGAR LIBERAR_VENDA "
    "LIBERAR_DESCONTO ALTERAR_PARAMETRO_FINANCEIRO PERMISSAO_ORDEM_COMPRA_GADO LIBERAR_EXPEDICAO TIPO "
    "VISUALIZAR_PEDIDOS ALTERAR_PEDIDOS ALTERAR_NOTA_SAIDA OBSERVACAO_SIGILOSA APROVACAO_PAGAMENTO "
    "APROVACAO_MODO EXCLUIR_REQUISICAO CANCELAR_LIQUIDACAO VISUALIZAR_REGIOES VISUALIZAR_TITULO_RECEBER "
    "ALTERAR_TITULO APROVACAO_ORCAMENTO DESBLOQUEIO_TABELA_PRECO LIBERA_TITULO_APROVACAO "
    "IMPRIMIR_ETIQUETA_DESOSSA IMPRIMIR_ETIQUETA_MIUDOS IMPRIMIR_ETIQUETA_TENDAL "
    "ALTERAR_FINANCEIRO_MATRICULA ALTERA_BALANCAO PESO_MANUAL ALTERAR_LANCAMENTO_CONTABIL LIBERAR_ACERTO "
    "APROVACAO_PEDIDO PERMITE_EXPEDICAO_MANUAL ALTERAR_DATA_BASE_LIQUIDACAO CANCELAR_PEDIDO "
    "APONTAMENTO_BIS PERMITE_ALTERAR_CONTA_CORRENTE VISUALIZA_PESO_CONTA_CORRENTE MOTIVO_DEMISSAO "
    "LIBERAR_BLOQUEIOS LIBERACAO_MODO VISUALIZA_CRITERIO_EXPEDICAO ALTERAR_EMPENHO_SOLICIT_COMPRA "
    "ALTERAR_REGIAO_VENDA ALTERAR_MOVIMENTO_BANCARIO ALTERAR_DISTRIBUICAO PERMITE_VISUALIZAR_COMISSAO "
    "VISUALIZA_FRETE_PEDIDO IMPRIMIR_PESAGEM_CARCACA VISUALIZA_PERC_LIMITE_PEDIDO UTILIZA_PESO_PADRAO "
    "IMPRIME_RECEPCAO_PRODUTO ENCERRAR_ORDEM_PRODUCAO LIBERAR_REQUISICAO_EPI PERMITE_LIBERAR_PES_CARCACA "
    "PERMITE_ALTERAR_TARA_PRODUTO PERMITE_DESFAZER_DEV_PEDIDO VERIFICA_ESTOQUE ENCERRAR_ITEM_EXPEDICAO "
    "CODIGO_BANCO ID_FPAS ID_NACIONALIDADE ID_GRAU_INSTRUCAO ID_ESTADO_CIVIL ID_TIPO_AVISO "
    "ID_VINCULO_EMPREGATICIO ID_NACIONALIDADE_PAI ID_NACIONALIDADE_MAE ID_TIPO_PAGAMENTO ID_COR_RACA "
    "ID_OCORRENCIA_SEFIP ID_CATEGORIA_TRABALHADOR ID_CAGED_DEMISSAO NUMERO_CARTEIRA_TRABALHO "
    "SERIE_CARTEIRA_TRABALHO DATA_EMISSAO_CARTEIRA UF_EMISSAO_CARTEIRA NOME_PAI NOME_MAE DATA_NASCIMENTO "
    "LOCAL_NASCIMENTO UF_NASCIMENTO NUMERO_CARTEIRA_RESERVISTA CATEGORIA_RESERVISTA TITULO_ELEITOR "
    "ZONA_TITULO_ELEITOR SECAO_TITULO_ELEITOR DATA_CHEGADA CASADO_BRASILEIRO NATURALIZADO NOME_CONJUGE "
    "NUMERO_PIS SEXO CONTA_FGTS CODIGO_AGENCIA CONTA_BANCARIA ORGAO_EMISSOR_RG DATA_EMISSAO_RG "
    "UF_EMISSAO_RG MODO_ALTERACAO_COMISSAO PERMITE_PESAGEM_DESOSSA_MANUAL VISUALIZA_RASTREABILIDADE "
    "DEFICIENTE_FISICO CODIGO_BANCO_FGTS CODIGO_AGENCIA_FGTS IMPRIMIR_ETIQUETA_EMBUTIDOS "
    "PERMITE_DESFAZER_REMESSA_BANC DIGITO_AGENCIA DIGITO_CONTA_BANCARIA DIGITO_AGENCIA_FGTS "
    "DIGITO_CONTA_FGTS PERMITE_PESAGEM_QUARTEIO_MAN ALTERA_PEDIDO_APROVADO IMPRIMIR_ETIQ_INDUSTRIALIZADO "
    "TIPO_DEFICIENCIA PERMITIR_PESAGEM_DESOSSA_AUT PERMITIR_PESAGEM_RECEPCAO_AUT "
    "PERMITE_ESTORNAR_PRODUCAO ALTERAR_VALOR_NOTA PERMITE_ALTERAR_PRECOS_LOTE ESTORNAR_PRODUCAO_LEITOR "
    "ESTORNAR_PRODUCAO_MANUAL PERMITE_ESTORNAR_RECEPCAO CNH PERMITE_ACOMPANHAR_PESO_ABATE "
    "PERMITE_REIMPRESSAO_ETIQUETAS PERMITE_FECHAMENTO_FRETE_VENDA VISUALIZA_BENS_PATRIMONIAIS "
    "VISUALIZA_BENS_EQUIPAMENTOS VISUALIZA_BENS_VEICULOS PERMITE_ALTERAR_TABELA_PAUTA "
    "alterar_valor_dev_nf_saida PERMITE_BLOQUEAR_PROPRIEDADE PERMITE_DESATIVAR_VALIDACAO "
    "PERMITE_CANCELAR_CALCULO_RH VISUALIZA_PEDIDOS_USUARIO PERMITE_IMP_ETQ_MAN_BRINCO "
    "ALTERAR_PROGRAMA_BONUS PERMITE_PRORROGAR_ENTR_VENC GRUPO_SANGUINEO PERMITE_ALTERAR_REQUISICAO "
    "LIBERA_PEDIDO_SEM_SINTEGRA TIPO_CONTA PERMITE_PESOMANUAL_RECEBIMENTO PERMITE_RECEPCIONAR_ESPECIE "
    "PERMITE_EXCLUIR_INSTRUCOES PERMITE_EXCLUIR_OCORRENCIA PERMITE_EXCLUIR_DISTRIB_FIN "
    "PESAGEM_DESOSSA_MANUAL PESAGEM_DESOSSA_LEITOR ALTERAR_VALOR_NEGOCIADO PERMITE_ALTERAR_CONTA_BANCARIO "
    "PERMITE_ALTERAR_PARAMETROS_NFE PERMITE_ESTORNO_FECH_EXPEDICAO PESAGEM_PRODUTO_MANUAL "
    "OBRIGA_NUMERO_CAIXA_RECEPCAO REFERENCIA_NUMERICA PERMITE_INCLUIR_AGENTE PERMITE_CLIENTE_DEV_ROMANEIO "
    "PERMITE_OPERACAO_EMISSOR_NFE PERMITE_ALTERAR_DATA_IMPRESSA PERMITE_ALTERAR_LOTE_IMP_EQTA "
    "SOLICITA_SENHA_ALTERA_LOTE CANCELAR_ORDEM_COMPRA_GADO REQ_TODOS_PROD_ALMOXARIFADO "
    "ALTERA_TAB_DESCONTO_GADO LIBERA_CARREGAMENTO_DIVERGENTE PERMITE_BLOQ_MANUAL_CLIENTE "
    "DATA_VALIDADE_CNH MODO_EMISSAO_DOCUMENTO_EDOC PERMITE_EFETIVAR_PRE_CAD_ENTID "
    "PERMITE_ESTORNO_EXPEDICAO PERMITE_BAIXA_CARCACA_MANUAL CTE_PERMITIR_FATURAR RECEBE_HORA_EXTRA "
    "RECEBE_ADIANTAMENTO_SALARIAL CONTRIBUI_SINDICAL CODIGO_FUNCAO CTE_PERMITIR_LANCAR_DESCONTO "
    "CODIGO_SEGURO ID_SEGURADORA DATA_VIGENCIA_SEGURO PERMITE_ENCERRAR_ROMANEIO_EXP "
    "PERMITE_INF_QTDE_GANCHOS_ROMAN PERMITE_INF_QTDE_PALLET_ROMAN PERMITE_REABRIR_REQ_PRODUTO ";

// Written by the insert only; the update adds the dismissal cause.
constexpr const char* kSoInsercao =
    "TIPO_FUNCIONARIO CODIGO_ESTABELECIMENTO CODIGO_SECAO GERENTE_VENDAS ALTERAR_FINANCEIRO_MATRICULA "
    "APONTAMENTO_BIS MOTIVO_DEMISSAO PERMITE_ENCERRAR_ROMANEIO_EXP PERMITE_INF_QTDE_GANCHOS_ROMAN "
    "PERMITE_INF_QTDE_PALLET_ROMAN PERMITE_REABRIR_REQ_PRODUTO ";

// A new row's values; TIPO_DEFICIENCIA stays null, as the deficiency is 0.
const std::pair<const char*, const char*> kPadroes[] = {
    {"TR",
     "TIPO "},
    {"N",
     "APROVACAO_MODO APROVACAO_ORCAMENTO LIBERACAO_MODO "},
    {"F",
     "SEXO "},
    {"S",
     "TIPO_CONTA "},
    {"I",
     "MODO_EMISSAO_DOCUMENTO_EDOC "},
    {"2",
     "MODO_ALTERACAO_COMISSAO "},
    {"1",
     "PERMITE_INF_QTDE_GANCHOS_ROMAN PERMITE_INF_QTDE_PALLET_ROMAN PERMITE_REABRIR_REQ_PRODUTO "},
    {"0",
     "DEFICIENTE_FISICO AJUSTAR_LIMITE_CLIENTE VISUALIZAR_TITULO_PAGAR LIBERAR_VENDA LIBERAR_DESCONTO "
     "ALTERAR_PARAMETRO_FINANCEIRO PERMISSAO_ORDEM_COMPRA_GADO LIBERAR_EXPEDICAO VISUALIZAR_PEDIDOS "
     "ALTERAR_PEDIDOS ALTERAR_NOTA_SAIDA OBSERVACAO_SIGILOSA APROVACAO_PAGAMENTO EXCLUIR_REQUISICAO "
     "CANCELAR_LIQUIDACAO VISUALIZAR_REGIOES VISUALIZAR_TITULO_RECEBER ALTERAR_TITULO "
     "DESBLOQUEIO_TABELA_PRECO LIBERA_TITULO_APROVACAO IMPRIMIR_ETIQUETA_DESOSSA IMPRIMIR_ETIQUETA_MIUDOS "
     "IMPRIMIR_ETIQUETA_TENDAL ALTERA_BALANCAO PESO_MANUAL ALTERAR_LANCAMENTO_CONTABIL LIBERAR_ACERTO "
     "APROVACAO_PEDIDO PERMITE_EXPEDICAO_MANUAL ALTERAR_DATA_BASE_LIQUIDACAO CANCELAR_PEDIDO "
     "PERMITE_ALTERAR_CONTA_CORRENTE VISUALIZA_PESO_CONTA_CORRENTE LIBERAR_BLOQUEIOS "
     "VISUALIZA_CRITERIO_EXPEDICAO ALTERAR_EMPENHO_SOLICIT_COMPRA ALTERAR_REGIAO_VENDA "
     "ALTERAR_MOVIMENTO_BANCARIO ALTERAR_DISTRIBUICAO PERMITE_VISUALIZAR_COMISSAO VISUALIZA_FRETE_PEDIDO "
     "IMPRIMIR_PESAGEM_CARCACA VISUALIZA_PERC_LIMITE_PEDIDO UTILIZA_PESO_PADRAO IMPRIME_RECEPCAO_PRODUTO "
     "ENCERRAR_ORDEM_PRODUCAO LIBERAR_REQUISICAO_EPI PERMITE_LIBERAR_PES_CARCACA "
     "PERMITE_ALTERAR_TARA_PRODUTO PERMITE_DESFAZER_DEV_PEDIDO VERIFICA_ESTOQUE ENCERRAR_ITEM_EXPEDICAO "
     "CASADO_BRASILEIRO PERMITE_PESAGEM_DESOSSA_MANUAL VISUALIZA_RASTREABILIDADE "
     "IMPRIMIR_ETIQUETA_EMBUTIDOS PERMITE_DESFAZER_REMESSA_BANC PERMITE_PESAGEM_QUARTEIO_MAN "
     "ALTERA_PEDIDO_APROVADO IMPRIMIR_ETIQ_INDUSTRIALIZADO PERMITIR_PESAGEM_DESOSSA_AUT "
     "PERMITIR_PESAGEM_RECEPCAO_AUT PERMITE_ESTORNAR_PRODUCAO ALTERAR_VALOR_NOTA "
     "PERMITE_ALTERAR_PRECOS_LOTE ESTORNAR_PRODUCAO_LEITOR ESTORNAR_PRODUCAO_MANUAL "
     "PERMITE_ESTORNAR_RECEPCAO PERMITE_ACOMPANHAR_PESO_ABATE PERMITE_REIMPRESSAO_ETIQUETAS "
     "PERMITE_FECHAMENTO_FRETE_VENDA VISUALIZA_BENS_PATRIMONIAIS VISUALIZA_BENS_EQUIPAMENTOS "
     "VISUALIZA_BENS_VEICULOS PERMITE_ALTERAR_TABELA_PAUTA alterar_valor_dev_nf_saida "
     "PERMITE_BLOQUEAR_PROPRIEDADE PERMITE_DESATIVAR_VALIDACAO PERMITE_CANCELAR_CALCULO_RH "
     "VISUALIZA_PEDIDOS_USUARIO PERMITE_IMP_ETQ_MAN_BRINCO ALTERAR_PROGRAMA_BONUS "
     "PERMITE_PRORROGAR_ENTR_VENC PERMITE_ALTERAR_REQUISICAO LIBERA_PEDIDO_SEM_SINTEGRA "
     "PERMITE_PESOMANUAL_RECEBIMENTO PERMITE_RECEPCIONAR_ESPECIE PERMITE_EXCLUIR_INSTRUCOES "
     "PERMITE_EXCLUIR_OCORRENCIA PERMITE_EXCLUIR_DISTRIB_FIN PESAGEM_DESOSSA_MANUAL PESAGEM_DESOSSA_LEITOR "
     "ALTERAR_VALOR_NEGOCIADO PERMITE_ALTERAR_CONTA_BANCARIO PERMITE_ALTERAR_PARAMETROS_NFE "
     "PERMITE_ESTORNO_FECH_EXPEDICAO PESAGEM_PRODUTO_MANUAL OBRIGA_NUMERO_CAIXA_RECEPCAO "
     "PERMITE_INCLUIR_AGENTE PERMITE_CLIENTE_DEV_ROMANEIO PERMITE_OPERACAO_EMISSOR_NFE "
     "PERMITE_ALTERAR_DATA_IMPRESSA PERMITE_ALTERAR_LOTE_IMP_EQTA SOLICITA_SENHA_ALTERA_LOTE "
     "CANCELAR_ORDEM_COMPRA_GADO REQ_TODOS_PROD_ALMOXARIFADO ALTERA_TAB_DESCONTO_GADO "
     "LIBERA_CARREGAMENTO_DIVERGENTE PERMITE_BLOQ_MANUAL_CLIENTE PERMITE_EFETIVAR_PRE_CAD_ENTID "
     "PERMITE_ESTORNO_EXPEDICAO PERMITE_BAIXA_CARCACA_MANUAL CTE_PERMITIR_FATURAR RECEBE_HORA_EXTRA "
     "RECEBE_ADIANTAMENTO_SALARIAL CONTRIBUI_SINDICAL CTE_PERMITIR_LANCAR_DESCONTO "
     "PERMITE_ENCERRAR_ROMANEIO_EXP "},
};

// A code field's lookup and its leave rule: the rows offered (word search),
// the column chosen, and the description BuscaCampo gives the code (a
// number); an empty code keeps or clears it.
struct TPesquisaCampo {
    // The field of the row that receives the code. It is also the key into Edits and Pesquisas, so
    // it must match a page row's field exactly, including case.
    const char* campo;
    // The query must keep the :wordsearch parameter, which receives the words typed in the search.
    const char* sql;
    // Counts from 1: in the states query, 2 is the uf column; the insurer query lists its code
    // first and so uses 1; the worker category uses 3, as its key comes after the visible code.
    int coluna;
    // Also decides the wiring: with a description, the field gets a text beside it and a leave
    // rule; the three state fields have none and get neither.
    const char* descricao = nullptr; // none: no leave rule
    // The table, the column to read and the key column go together and are used only when there is
    // a description, so an entry gives all three or none.
    const char* tabela = nullptr;
    const char* colunaBusca = nullptr;
    const char* chave = nullptr;
    // For an empty code: true clears the description, as for marital status; false leaves it as it
    // stands, as for race.
    bool limpa = false;
};
// Shared by the three state fields. The code is text here, which the numeric leave rule could not
// look up.
constexpr const char* kEstados =
    "SELECT nome \"Nome\", uf \"U.F.\" FROM ZEPRA_MAT.ESTADO WHERE nome LIKE :wordsearch ORDER BY nome";
// Shared by the person's own, the mother's and the father's nationality, which differ just in the
// fields they fill.
constexpr const char* kNacionalidades =
    "SELECT descricao \"Descrição\", codigo_nacionalidade \"Código\" FROM ZEPRA_RH.NACIONALIDADE"
    " WHERE descricao LIKE :wordsearch ORDER BY descricao";
constexpr const char* kBancos =
    "SELECT NOME \"Nome\", CODIGO_BANCO \"Código\" FROM ZEPRA_FIN.BANCO WHERE NOME LIKE :wordsearch ORDER BY NOME";
// CODIGO_EMPRESA is a code field on the page but is missing here on purpose: its search and leave
// rule come from the pessoa helpers. Code that looks a field up in this table must therefore
// expect null.
const TPesquisaCampo kPesquisas[] = {
    {"UF_NASCIMENTO", kEstados, 2},
    {"CODIGO_NACIONALIDADE", kNacionalidades, 2, "DESCRICAO_NACIONALIDADE", "ZEPRA_rh.nacionalidade", "Descricao",
     "codigo_nacionalidade"},
    {"CODIGO_NACIONALIDADE_MAE", kNacionalidades, 2, "DESCRICAO_NACIONALIDADE_MAE", "ZEPRA_rh.nacionalidade",
     "Descricao", "codigo_nacionalidade"},
    {"CODIGO_NACIONALIDADE_PAI", kNacionalidades, 2, "DESCRICAO_NACIONALIDADE_PAI", "ZEPRA_rh.nacionalidade",
     "Descricao", "codigo_nacionalidade"},
    {"CODIGO_ESTADO_CIVIL",
     "SELECT descricao \"Descrição\", codigo_estado_civil \"Código\" FROM ZEPRA_RH.ESTADO_CIVIL"
     " WHERE descricao LIKE :wordsearch ORDER BY descricao",
     2, "DESCRICAO_ESTADO_CIVIL", "ZEPRA_rh.estado_civil", "Descricao", "codigo_estado_civil", true},
    {"CODIGO_COR_RACA",
     "SELECT descricao \"Descrição\", codigo_cor_raca \"Código\" FROM ZEPRA_RH.COR_RACA"
     " WHERE descricao LIKE :wordsearch ORDER BY descricao",
     2, "DESCRICAO_COR_RACA", "ZEPRA_rh.cor_raca", "Descricao", "codigo_cor_raca"},
    {"CODIGO_FUNCAO",
     "SELECT DESCRICAO \"Descrição\", CODIGO_FUNCAO \"Código\" FROM ZEPRA_RH.FUNCAO"
     " WHERE DESCRICAO LIKE :wordsearch ORDER BY DESCRICAO",
     2, "DESCRICAO_FUNCAO", "ZEPRA_RH.FUNCAO", "DESCRICAO", "CODIGO_FUNCAO"},
    {"UF_EMISSAO_RG", kEstados, 2},
    {"UF_EMISSAO_CARTEIRA", kEstados, 2},
    {"CODIGO_BANCO_FGTS", kBancos, 2, "NOME_BANCO_FGTS", "ZEPRA_FIN.BANCO", "NOME", "CODIGO_BANCO", true},
    {"ID_SEGURADORA",
     "SELECT ID_SEGURADORA \"Código\", NOME \"Nome\" FROM ZEPRA_FIS.SEGURADORA WHERE NOME LIKE :wordsearch"
     " ORDER BY NOME",
     1, "NOME_SEGURADORA", "ZEPRA_FIS.SEGURADORA", "NOME", "ID_SEGURADORA", true},
    {"CODIGO_GRAU_INSTRUCAO",
     "SELECT descricao \"Descrição\", codigo_grau_instrucao \"Código\" FROM ZEPRA_RH.GRAU_INSTRUCAO"
     " WHERE descricao LIKE :wordsearch ORDER BY descricao",
     2, "DESCRICAO_GRAU_INSTRUCAO", "ZEPRA_RH.GRAU_INSTRUCAO", "DESCRICAO", "CODIGO_GRAU_INSTRUCAO"},
    {"ID_TIPO_PAGAMENTO",
     "SELECT descricao \"Descrição\", id_tipo_pagamento \"Código\" FROM ZEPRA_RH.TIPO_PAGAMENTO"
     " WHERE descricao LIKE :wordsearch ORDER BY descricao",
     2, "DESCRICAO_TIPO_PAGAMENTO", "ZEPRA_RH.TIPO_PAGAMENTO", "Descricao", "ID_TIPO_PAGAMENTO"},
    {"CODIGO_BANCO", kBancos, 2, "NOME_BANCO", "ZEPRA_FIN.BANCO", "NOME", "CODIGO_BANCO"},
    {"CODIGO_VINCULO_EMPREGATICIO",
     "SELECT descricao \"Nome\", codigo_vinculo_empregaticio \"Código\" FROM ZEPRA_RH.VINCULO_EMPREGATICIO"
     " WHERE descricao LIKE :wordsearch ORDER BY descricao",
     2, "DESCRICAO_VINCULO_EMPREGATICIO", "ZEPRA_RH.VINCULO_EMPREGATICIO", "Descricao",
     "CODIGO_VINCULO_EMPREGATICIO"},
    {"ID_CATEGORIA_TRABALHADOR",
     "SELECT descricao \"Descrição\", codigo_categoria_trabalhador \"Código\", id_categoria_trabalhador \"Chave\""
     " FROM ZEPRA_RH.CATEGORIA_TRABALHADOR WHERE descricao LIKE :wordsearch ORDER BY descricao",
     3, "DESCRICAO_CATEGORIA", "ZEPRA_RH.CATEGORIA_TRABALHADOR", "Descricao", "ID_CATEGORIA_TRABALHADOR"},
};

// A linear search, comparing names with case. Null means the field has no lookup here, a normal
// answer for the company and for the numeric reference.
const TPesquisaCampo* PesquisaDe(const std::string& campo)
{
    for (const TPesquisaCampo& p : kPesquisas)
        if (campo == p.campo) return &p;
    return nullptr;
}

// The controls of a page, in order. A code row's edit, button and
// description are named "DBEdit_", "b_" and "DBText_" + its name; a row
// without a caption heads a group.
struct TCampoTela {
    // Edit, Codigo, Mostra and Gerador share the end of the building loop: caption, edit and, for
    // Codigo and Gerador, a button. The other kinds build their own controls and skip it.
    enum TTipo { Grupo, Edit, Codigo, Mostra, Caixa, Radio, Lista, Gerador, Deficiencia };
    TTipo tipo;
    const char* caption;
    // Check boxes, radios and lists use it whole as the widget's name; for the edit kinds it is
    // the part after the prefix, so "Funcao" gives DBEdit_Funcao and b_Funcao.
    const char* nome = nullptr;
    const char* campo = nullptr;
    const char* itens = nullptr; // a radio's "caption=value|...", a list's "|A|B"
};
using T = TCampoTela;
// The order is the order on screen. The constructor later fetches CODIGO_EMPRESA and
// REFERENCIA_NUMERICA from the maps this table fills, so removing either row would make the form
// fail to open.
const TCampoTela kDadosPessoais[] = {
    {T::Codigo, "Empresa", "Empresa", "CODIGO_EMPRESA"},
    {T::Gerador, "Referência Numérica", "Referencia", "REFERENCIA_NUMERICA"},
    {T::Codigo, "Código Função", "Funcao", "CODIGO_FUNCAO"},
    {T::Radio, "Situação", "rgSituacao", "SITUACAO", "Ativo=A|Desligado=D"},
    {T::Edit, "Local Nascimento", "LocalNascimento", "LOCAL_NASCIMENTO"},
    {T::Codigo, "UF Nascimento", "UFNascimento", "UF_NASCIMENTO"},
    {T::Radio, "Sexo", "rgSexo", "SEXO", "Feminino=F|Masculino=M"},
    {T::Codigo, "Nacionalidade", "Nacionalidade", "CODIGO_NACIONALIDADE"},
    {T::Codigo, "Nacionalidade Mãe", "NacionalidadeMae", "CODIGO_NACIONALIDADE_MAE"},
    {T::Codigo, "Nacionalidade Pai", "NacionalidadePai", "CODIGO_NACIONALIDADE_PAI"},
    {T::Caixa, "Naturalizado", "cbNaturalizado", "NATURALIZADO"},
    {T::Edit, "Data Chegada", "DataChegada", "DATA_CHEGADA"},
    {T::Codigo, "Estado Civil", "EstadoCivil", "CODIGO_ESTADO_CIVIL"},
    {T::Caixa, "Casado Brasileiro(a)", "cbCasadoBrasileiro", "CASADO_BRASILEIRO"},
    {T::Edit, "Nome Conjuge", "NomeConjuge", "NOME_CONJUGE"},
    {T::Edit, "Nome Mãe", "NomeMae", "NOME_MAE"},
    {T::Edit, "Nome Pai", "NomePai", "NOME_PAI"},
    {T::Codigo, "Raça", "CorRaca", "CODIGO_COR_RACA"},
    {T::Lista, "Grupo Sanguíneo", "cbGrupoSanguineo", "GRUPO_SANGUINEO", "|A|A-|A+|AB|AB-|AB+|B|B-|B+|O|O-|O+"},
    {T::Deficiencia, "Possui Deficiência", "cbDeficiente", "DEFICIENTE_FISICO"},
};
// Number, issue date and digit captions repeat from group to group, so the group headings tell
// them apart on screen and the names do in code. The identity number is a Mostra row: shown, not
// edited here.
const TCampoTela kDocumentos[] = {
    {T::Edit, "Pis/Pasep", "PIS", "NUMERO_PIS"},
    {T::Grupo, "Carteira de Identidade"},
    {T::Mostra, "Número", "RG", "RG_INSCRICAO"},
    {T::Edit, "Órgão Emissor", "OrgaoEmissor", "ORGAO_EMISSOR_RG"},
    {T::Edit, "Data Emissão", "DataEmissaoRG", "DATA_EMISSAO_RG"},
    {T::Codigo, "UF Emissão", "UFEmissaoRG", "UF_EMISSAO_RG"},
    {T::Grupo, "Carteira de Trabalho"},
    {T::Edit, "Número", "CarteiraTrabalho", "NUMERO_CARTEIRA_TRABALHO"},
    {T::Edit, "Data Emissão", "DataEmissaoCarteira", "DATA_EMISSAO_CARTEIRA"},
    {T::Codigo, "UF Emissão", "UFEmissaoCarteira", "UF_EMISSAO_CARTEIRA"},
    {T::Edit, "Série", "SerieCarteira", "SERIE_CARTEIRA_TRABALHO"},
    {T::Grupo, "Título de Eleitor"},
    {T::Edit, "Número", "TituloEleitor", "TITULO_ELEITOR"},
    {T::Edit, "Zona", "ZonaTitulo", "ZONA_TITULO_ELEITOR"},
    {T::Edit, "Seção", "SecaoTitulo", "SECAO_TITULO_ELEITOR"},
    {T::Grupo, "Certificado Reservista"},
    {T::Edit, "Número", "Reservista", "NUMERO_CARTEIRA_RESERVISTA"},
    {T::Edit, "Categoria", "CategoriaReservista", "CATEGORIA_RESERVISTA"},
    {T::Grupo, "Carteira de Habilitação"},
    {T::Edit, "CNH", "CNH", "CNH"},
    {T::Edit, "Data Validade", "ValidadeCNH", "DATA_VALIDADE_CNH"},
    {T::Grupo, "FGTS"},
    {T::Codigo, "Banco", "BancoFGTS", "CODIGO_BANCO_FGTS"},
    {T::Edit, "Agência", "AgenciaFGTS", "CODIGO_AGENCIA_FGTS"},
    {T::Edit, "Dígito", "DigitoAgenciaFGTS", "DIGITO_AGENCIA_FGTS"},
    {T::Edit, "Conta", "ContaFGTS", "CONTA_FGTS"},
    {T::Edit, "Dígito", "DigitoContaFGTS", "DIGITO_CONTA_FGTS"},
    {T::Grupo, "Seguro"},
    {T::Codigo, "Seguradora", "Seguradora", "ID_SEGURADORA"},
    {T::Edit, "Código ", "CodigoSeguro", "CODIGO_SEGURO"},
    {T::Edit, "Vigência ", "VigenciaSeguro", "DATA_VIGENCIA_SEGURO"},
};
// Bank and digit captions appear on the documents page too, but with other fields. Each field
// stands on one page only, as Edits keeps one edit per field.
const TCampoTela kIdentificacao[] = {
    {T::Codigo, "Grau Instrução", "GrauInstrucao", "CODIGO_GRAU_INSTRUCAO"},
    {T::Codigo, "Tipo Pagamento", "TipoPagamento", "ID_TIPO_PAGAMENTO"},
    {T::Codigo, "Banco", "Banco", "CODIGO_BANCO"},
    {T::Edit, "Agência", "Agencia", "CODIGO_AGENCIA"},
    {T::Edit, "Dígito", "DigitoAgencia", "DIGITO_AGENCIA"},
    {T::Edit, "Conta Corrente", "Conta", "CONTA_BANCARIA"},
    {T::Edit, "Dígito", "DigitoConta", "DIGITO_CONTA_BANCARIA"},
    {T::Codigo, "Vínculo", "Vinculo", "CODIGO_VINCULO_EMPREGATICIO"},
    {T::Codigo, "Categoria Trabalhador", "Categoria", "ID_CATEGORIA_TRABALHADOR"},
    {T::Radio, "Tipo Conta", "rgTipoConta", "TIPO_CONTA", "Conta Corrente=C|Conta Poupança=P|Conta Salário=S"},
};

// The kinds of deficiency.
constexpr const char* kTiposDeficiencia =
    "SELECT * FROM (VALUES (1::numeric, 'Fisíca'), (2, 'Auditiva'), (3, 'Visual'), (4, 'Mental'),"
    " (5, 'Múltipla'), (6, 'Reabilitado')) T(CODIGO, DESCRICAO) ORDER BY CODIGO";

// Unlike Palavras, it keeps empty parts: "|A|A-" gives "", "A" and "A-", which is how the blood
// group list gets its blank choice. An empty text gives one empty part, and a text without the
// separator comes back whole.
std::vector<std::string> Partes(const std::string& texto, char separador)
{
    std::vector<std::string> p;
    std::string atual;
    for (char c : texto) {
        if (c == separador) {
            p.push_back(atual);
            atual.clear();
        } else {
            atual += c;
        }
    }
    p.push_back(atual);
    return p;
}

} // namespace

// Joins the three constant texts into one column table. The span points into a static vector, so
// callers may keep it; CriaQueries builds the row's statements from it and a new row takes its
// defaults from it.
std::span<const TColunaTerceiro> ColunasTerceiro()
{
    // Built on the first call and reused after that, so the many text splits below are paid once.
    static const std::vector<TColunaTerceiro> colunas = [] {
        std::vector<TColunaTerceiro> c;
        const std::vector<std::string> soInsercao = Palavras(kSoInsercao);
        for (const std::string& nome : Palavras(kInsercao)) {
            // Starts with no default, which stays so for a column that kPadroes does not list: a
            // new row then leaves it alone. The last member is true for a column found in
            // kSoInsercao, which the update must not write.
            TColunaTerceiro col{nome, std::nullopt,
                                std::find(soInsercao.begin(), soInsercao.end(), nome) != soInsercao.end()};
            // A column's default is the value whose name list contains it: SEXO gets "F" and
            // VERIFICA_ESTOQUE "0". Names are compared with case, so alterar_valor_dev_nf_saida
            // must be in lower case in both texts. Were a column listed under two values, the
            // later one would win.
            for (const auto& [valor, nomes] : kPadroes)
                for (const std::string& n : Palavras(nomes))
                    if (n == nome) col.padrao = valor;
            c.push_back(std::move(col));
        }
        return c;
    }();
    return colunas;
}

// Walks the references in step with a counter and stops at the first that differs: 1, 2, 4 gives
// 3; 1, 2, 3 gives 4; an empty list gives 1. This works only on ascending input, which the
// caller's ORDER BY provides.
double PrimeiraReferenciaLivre(const std::vector<double>& referencias)
{
    double contador = 1;
    for (double r : referencias) {
        if (r != contador) break;
        ++contador;
    }
    return contador;
}

// The order of the calls matters: the data sources need the queries, LigaEventos reads the maps
// and buttons that CriaComponentes fills, and the extra tabs go onto a page control that must
// already exist. The form is registered before that, in both F_Entidade2_Terceiro and FormPessoa.
TF_Entidade2_Terceiro::TF_Entidade2_Terceiro(QObject* owner)
    : qryTerceiro(kAlias), qryTipoDeficiencia(kAlias), Q_EmpresaTerceiro(kAlias), Q_Dependentes(kAlias),
      Q_Referencias(kAlias), Q_Fotos(kAlias), Q_HistoricoBloqueio(kAlias)
{
    setObjectName("F_Entidade2_Terceiro");
    setWindowTitle("Terceiro");
    ui::SetOwner(this, owner);
    F_Entidade2_Terceiro = this;
    FormPessoa("Terceiro") = this;
    CriaQueries();
    CriaComponentes();
    LigaEventos();
    CriaAbas();
}

TF_Entidade2_Terceiro::~TF_Entidade2_Terceiro()
{
    // A destructor may not let an exception out, as that would end the program, so the cleanup is
    // run through the same guard as the event handlers.
    ui::Guard(this, [this] { FormDestroy(this); });
}

void TF_Entidade2_Terceiro::CriaQueries()
{
    // The row's statements come from ColunasTerceiro, for type "TR". ID_CAUSA_DEMISSAO is passed
    // apart because the insert does not write it and the update does.
    pessoa::CriaLinha(qryTerceiro, usqlTerceiro, "TR", ColunasTerceiro(), {"ID_CAUSA_DEMISSAO"});
    // The kinds of deficiency are constant rows inside the query, so the list needs no table,
    // though it still needs an open connection.
    qryTipoDeficiencia.SQL.Add(kTiposDeficiencia);
    pessoa::ConsultaEmpresas(Q_EmpresaTerceiro.SQL);
    pessoa::ConsultaDependentes(Q_Dependentes);
}

// One loop over the page tables creates the three pages, so a new field usually needs just a table
// row. The members fetched at the end are those that other methods use by name.
void TF_Entidade2_Terceiro::CriaComponentes()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    dsTerceiro = Nomeado(new ui::TDataSource(this, &qryTerceiro), "dsTerceiro");
    dsTipoDeficiencia = new ui::TDataSource(this, &qryTipoDeficiencia);
    ui::TDataSource* ds = dsTerceiro;

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    // Each entry ties a page member to its name, caption and table of rows. The tables have
    // different lengths, which the span hides from the loop.
    const std::tuple<QWidget**, const char*, const char*, std::span<const TCampoTela>> paginas[] = {
        {&tsDadosPessoais, "tsDadosPessoais", "Dados Pessoais", kDadosPessoais},
        {&tsDocumentos, "tsDocumentos", "Documentos", kDocumentos},
        {&tsIdentificacao, "tsIdentificacao", "Identificação", kIdentificacao},
    };
    for (const auto& [pagina, nome, caption, campos] : paginas) {
        QWidget* p = *pagina = Nomeado(new QWidget(PageControl1), nome);
        PageControl1->addTab(p, QString::fromUtf8(caption));
        auto* g = new QGridLayout(p);
        // The next free grid row. Each kind of control advances it by one, also when it fills
        // several columns.
        int l = 0;
        for (const TCampoTela& c : campos) {
            const std::string n = c.nome ? c.nome : "";
            switch (c.tipo) {
            // The "continue" here and in the cases below goes to the next table row, past the code
            // after the switch that would create an edit for a field this row does not have.
            case T::Grupo: {
                QLabel* r = Rotulo(p, c.caption);
                QFont fonte = r->font();
                fonte.setBold(true);
                r->setFont(fonte);
                g->addWidget(r, l++, 0, 1, 4);
                continue;
            }
            case T::Caixa:
            case T::Deficiencia: {
                ui::TDBCheckBox* caixa = Caixa(p, c.nome, c.caption, ds, c.campo);
                g->addWidget(caixa, l, 0, 1, 2);
                // The deficiency row adds the combo box for its kind to the right of the check
                // box. The combo is bound to TIPO_DEFICIENCIA in the person's row and takes its
                // choices from the constant list.
                if (c.tipo == T::Deficiencia) {
                    cbDeficiente = caixa;
                    cbTipoDeficiencia = Nomeado(new ui::TDBLookupComboBox(p), "cbTipoDeficiencia");
                    cbTipoDeficiencia->SetDataSource(ds);
                    cbTipoDeficiencia->SetDataField("TIPO_DEFICIENCIA");
                    cbTipoDeficiencia->SetListSource(dsTipoDeficiencia, "CODIGO", "DESCRICAO");
                    g->addWidget(cbTipoDeficiencia, l, 2, 1, 2);
                }
                ++l;
                continue;
            }
            case T::Radio: {
                auto* r = Nomeado(new ui::TDBRadioGroup(p), c.nome);
                r->setTitle(QString::fromUtf8(c.caption));
                std::vector<std::string> textos;
                // "Ativo=A|Desligado=D" is split twice: the captions become Ativo and Desligado,
                // the values A and D. Both lists must keep the same order, as a caption and its
                // value are matched by position. An item without "=" would have no second part to
                // read.
                for (const std::string& item : Partes(c.itens, '|')) {
                    const std::vector<std::string> par = Partes(item, '=');
                    textos.push_back(par[0]);
                    r->Values.push_back(par[1]);
                }
                r->SetItems(textos);
                r->SetDataSource(ds);
                r->SetDataField(c.campo);
                g->addWidget(r, l++, 0, 1, 4);
                continue;
            }
            case T::Lista: {
                g->addWidget(Rotulo(p, c.caption), l, 0);
                auto* lista = Nomeado(new ui::TDBComboBox(p, ui::TDBComboBox::csDropDownList), c.nome);
                // The first part is empty, so the user can go back to no blood group; the
                // drop-down style allows no other text than the items.
                lista->SetItems(Partes(c.itens, '|'));
                lista->SetDataSource(ds);
                lista->SetDataField(c.campo);
                g->addWidget(lista, l++, 1);
                continue;
            }
            default:
                break;
            }
            // Reached by Edit, Codigo, Mostra and Gerador rows alone.
            g->addWidget(Rotulo(p, c.caption), l, 0);
            ui::TDBEdit* e = c.tipo == T::Mostra ? Texto(p, ("DBText_" + n).c_str(), ds, c.campo)
                                                 : Edit(p, ("DBEdit_" + n).c_str(), ds, c.campo);
            // Mostra rows are entered too, though they are read-only texts: the map holds what
            // shows a field, whether or not it can be typed in.
            Edits[c.campo] = e;
            g->addWidget(e, l, 1);
            if (c.tipo == T::Codigo || c.tipo == T::Gerador) {
                ui::TSpeedButton* b = Botao(p, ("b_" + n).c_str());
                g->addWidget(b, l, 2);
                // The reference's button generates a number and opens no search. Leaving it out of
                // Pesquisas keeps the search key and the search wiring away from it.
                if (c.tipo == T::Codigo) Pesquisas[c.campo] = b;
                // A state field has a lookup but no description, so it gets a button and nothing
                // in column 3.
                if (const TPesquisaCampo* pc = PesquisaDe(c.campo); pc && pc->descricao)
                    g->addWidget(Texto(p, ("DBText_" + n).c_str(), ds, pc->descricao), l, 3);
                // The company has no entry in kPesquisas, so the test above finds nothing and its
                // name is added here.
                if (std::string(c.campo) == "CODIGO_EMPRESA")
                    g->addWidget(Texto(p, "DBText_Empresa", ds, "RAZAO_SOCIAL_EMPRESA"), l, 3);
                if (c.tipo == T::Gerador) b_Referencia = b;
            }
            ++l;
        }
        // An empty last row takes the spare height, which keeps the fields together at the top of
        // the page.
        g->setRowStretch(l, 1);
        g->setColumnStretch(3, 1);
    }
    // With at(), a field renamed or removed in the tables raises an exception while the form is
    // built, not a null pointer later on.
    DBEdit_Empresa = Edits.at("CODIGO_EMPRESA");
    b_Empresa = Pesquisas.at("CODIGO_EMPRESA");
    DBEdit_Referencia = Edits.at("REFERENCIA_NUMERICA");
    // Limits typing to six characters. A number from the generate button is written to the field,
    // not typed.
    DBEdit_Referencia->MaxLength = 6;
    b_Referencia->setToolTip("Gerar próximo código  Referência Numérica");
    DBEdit_PIS = Edits.at("NUMERO_PIS");

    // No command for a new record on this form.
    papel::SemNovo(*this);
    PageControl1->setCurrentWidget(tsDadosPessoais);
    resize(760, 620);
}

// Links queries, edits and buttons to their handlers. Each link uses controls taken from the maps,
// so it runs after CriaComponentes.
void TF_Entidade2_Terceiro::LigaEventos()
{
    qryTerceiro.AfterInsert = [this](db::TQuery& q) { qryTerceiroAfterInsert(q); };
    qryTerceiro.BeforePost = [this](db::TQuery& q) { qryTerceiroBeforePost(q); };
    qryTerceiro.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k,
                                       db::TUpdateAction& a) { qryTerceiroUpdateError(q, e, k, a); };
    // One observer keeps the save button in step with the row. Any change of a field or of the
    // edit state counts; other data events are ignored.
    qryTerceiro.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind != db::TDataEvent::FieldChanged && e.kind != db::TDataEvent::StateChanged) return;
        ui::Guard(this, [this] {
            // For a dismissed person, one with DATA_DEMISSAO filled, the button is left as it was,
            // so editing does not switch it on. The Active test comes first because a closed query
            // has no row to read.
            if (qryTerceiro.Active() && qryTerceiro.FieldByName("DATA_DEMISSAO").IsNull())
                B_Grava->setEnabled(Editando());
        });
    });

    DBEdit_Empresa->OnExit = [this](QObject* s) { DBEdit_EmpresaExit(s); };
    DBEdit_PIS->OnExit = [this](QObject* s) { DBEdit_PISExit(s); };
    // Fields without a description are skipped, so SaidaCodigo can count on the table, column and
    // key being there. The name is copied into the lambda, which outlives the loop.
    for (const TPesquisaCampo& p : kPesquisas)
        if (p.descricao) Edits.at(p.campo)->OnExit = [this, campo = std::string(p.campo)](QObject*) { SaidaCodigo(campo); };
    for (const auto& [campo, botao] : Pesquisas) {
        // Sends the edit's key events through eventFilter, where the search key is recognized.
        // This is done before the lookup test, so the company's edit is covered as well.
        Edits.at(campo)->installEventFilter(this);
        const TPesquisaCampo* p = PesquisaDe(campo);
        // True for the company, whose button is linked by LigaPesquisaEmpresa below.
        if (!p) continue;
        ui::Connect(botao, &QToolButton::clicked, this, [this, p] {
            ui::TDBEdit* e = Edits.at(p->campo);
            // Setting a code from the search does not pass through the edit's exit, so the leave
            // rule is handed over to be run for the chosen code. State fields have no rule and
            // pass null. The pointer p stays valid because it points into a constant table.
            Pesquisa(dsTerceiro, e, p->sql, p->coluna, {},
                     p->descricao ? std::function<void()>([this, p] { SaidaCodigo(p->campo); }) : nullptr);
        });
    }
    pessoa::LigaPesquisaEmpresa(this, dsTerceiro, DBEdit_Empresa, b_Empresa,
                                [this] { DBEdit_EmpresaExit(DBEdit_Empresa); });
    ui::Connect(b_Referencia, &QToolButton::clicked, this, [this] { b_ReferenciaClick(b_Referencia); });
    // Qt sends "clicked" for the user's clicks only, not when the row sets the box.
    // AtualizaParametros therefore sets the combo's visibility itself when a row is shown.
    ui::Connect(cbDeficiente, &QCheckBox::clicked, this,
                [this] { cbTipoDeficiencia->setVisible(cbDeficiente->isChecked()); });
    // Coming back to the first page fills a missing FPAS again, in case the company was chosen
    // meanwhile.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        if (PageControl1->currentWidget() == tsDadosPessoais) PadraoFPAS();
    });
}

// Finds the edit that got the event and lets TeclaPesquisa decide whether the key means its search
// button. True stops the event there; everything else goes on to the base form. Each key of
// Pesquisas must also be in Edits, which the building loop ensures.
bool TF_Entidade2_Terceiro::eventFilter(QObject* watched, QEvent* event)
{
    for (const auto& [campo, botao] : Pesquisas)
        if (Edits.at(campo) == watched && TeclaPesquisa(watched, event, {{watched, botao}})) return true;
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers -----------------------------------------------------------------------

db::TQuery& TF_Entidade2_Terceiro::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Terceiro::Editando() const { return edicao::Editando(qryTerceiro); }

// Takes the FPAS of the row's company, replacing what was there; PadraoFPAS fills only a missing
// one. The row must already be in edit or insert state, which DBEdit_EmpresaExit checks before
// calling.
void TF_Entidade2_Terceiro::FPASDaEmpresa()
{
    db::TQuery& q = qryTerceiro;
    const db::TField& empresa = q.FieldByName("CODIGO_EMPRESA");
    db::TQuery f(kAlias);
    f.SQL.Add("select f.codigo_fpas, f.descricao from zepra_rh.fpas f, zepra_rh.parametro_folha p "
              " where f.id_fpas        = p.id_fpas "
              "   and p.codigo_empresa = :codigo_empresa ");
    // An empty company is searched as 0 so that the parameter always has a value.
    f.ParamByName("codigo_empresa").AsFloat(empresa.IsNull() ? 0 : empresa.AsFloat());
    f.Open();
    // With no FPAS set up for the company, both fields become null, so the code of the previous
    // company does not stay behind.
    q.FieldByName("CODIGO_FPAS").AsVariant(f.IsEmpty() ? rtl::Variant() : f.Fields[0].AsVariant());
    q.FieldByName("DESCRICAO_FPAS").AsVariant(f.IsEmpty() ? rtl::Variant() : f.Fields[1].AsVariant());
}

// Fills the FPAS when the row has a company but no FPAS yet. It is called on showing the form and
// on returning to the first page, so it must do nothing when the query is closed, has no row, or
// already holds a code.
void TF_Entidade2_Terceiro::PadraoFPAS()
{
    db::TQuery& q = qryTerceiro;
    if (!q.Active() || q.IsEmpty() || !q.FieldByName("CODIGO_FPAS").IsNull() ||
        q.FieldByName("CODIGO_EMPRESA").IsNull())
        return;
    db::TQuery f(kAlias);
    f.SQL.Add("select f.codigo_fpas, f.descricao from zepra_rh.fpas f, zepra_rh.parametro_folha p "
              " where f.id_fpas        = p.id_fpas "
              "   and p.codigo_empresa = :codigo_empresa ");
    f.ParamByName("codigo_empresa").AsFloat(q.FieldByName("CODIGO_EMPRESA").AsFloat());
    f.Open();
    // Left before Edit, so a company without an FPAS does not put the row in edit state for
    // nothing.
    if (f.IsEmpty()) return;
    // A row already in edit or insert state is used as it is. Otherwise this opens the edit, which
    // also fires the observer that looks after the save button.
    if (!Editando()) q.Edit();
    q.FieldByName("CODIGO_FPAS").AsVariant(f.Fields[0].AsVariant());
    q.FieldByName("DESCRICAO_FPAS").AsVariant(f.Fields[1].AsVariant());
}

// The shared rule says whether the company may be chosen for this row. The focus goes to the edit
// only if the caller asks and the edit is visible, as Qt cannot focus a control on a hidden page.
void TF_Entidade2_Terceiro::RegraEmpresa(bool foca)
{
    const bool escolhe = pessoa::RegraEmpresa(qryTerceiro, DBEdit_Empresa, b_Empresa);
    if (escolhe && foca && DBEdit_Empresa->isVisible()) DBEdit_Empresa->setFocus();
}

// Fetches the description for the code just left. The caller must pass a field that has a
// description in kPesquisas, because the entry is used without a null test.
void TF_Entidade2_Terceiro::SaidaCodigo(const std::string& campo)
{
    // Leaving a field without editing must not write to the row, which would fail outside edit or
    // insert state.
    if (!Editando()) return;
    const TPesquisaCampo* p = PesquisaDe(campo);
    db::TQuery& q = qryTerceiro;
    const db::TField& codigo = q.FieldByName(campo);
    if (Vazio(codigo)) {
        if (p->limpa) q.FieldByName(p->descricao).Clear();
        return;
    }
    // The code goes in as a number, so this suits numeric keys; the state fields, whose codes are
    // letters, never come here.
    q.FieldByName(p->descricao).AsVariant(BuscaCampo(p->tabela, p->colunaBusca, p->chave, "", codigo.AsFloat()));
}

// Binds each detail list to qryTerceiro, so the person's row must be open first. The key and
// sequence tell which detail row is wanted; AbreQuery passes null and 0, having none.
void TF_Entidade2_Terceiro::ReabreLista(db::TQuery& lista, const char* chave, int CSeq)
{
    pessoa::ReabreLista(lista, qryTerceiro, chave, CSeq);
}

// --- Interface ---------------------------------------------------------------------

void TF_Entidade2_Terceiro::AbreQuery(double id_entidade, double codigo_re, double codigo_empresa)
{
    // The row opens first because the lists and the signature below are all taken from it.
    pessoa::AbreLinha(qryTerceiro, id_entidade, codigo_re, codigo_empresa);
    for (db::TQuery* lista : {&Q_EmpresaTerceiro, &Q_Dependentes, &Q_Referencias}) ReabreLista(*lista, nullptr, 0);
    pessoa::MostraAssinatura(qryTerceiro, imgAssinatura);
    Q_HistoricoBloqueio.Close();
    // Blocking history belongs to the entity, not to the third-party row, so it is keyed by the
    // entity form's ID_ENTIDADE. The query is closed first so that opening it reads again with the
    // new value.
    Q_HistoricoBloqueio.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    Q_HistoricoBloqueio.Open();
}

// Call it after a company row is saved: it reads the list again with CSeq as the sequence of the
// row wanted.
void TF_Entidade2_Terceiro::AtualizaGridEmpresa(int CSeq)
{
    ReabreLista(Q_EmpresaTerceiro, "SEQUENCIAL_FUNCIONARIO_EMPRESA", CSeq);
}

void TF_Entidade2_Terceiro::AtualizaGridDependente(int CSeq) { ReabreLista(Q_Dependentes, "ID_DEPENDENTE", CSeq); }

// Brings the title, the deficiency list and its combo in line with the row just opened. The combo
// must be set here because its click handler does not react to loaded data.
void TF_Entidade2_Terceiro::AtualizaParametros()
{
    PageControl1->setCurrentIndex(0);
    db::TQuery& q = qryTerceiro;
    pessoa::TituloLinha(*this, "Terceiro", q, Entidade());
    qryTipoDeficiencia.Close();
    qryTipoDeficiencia.Open();
    cbTipoDeficiencia->setVisible(q.FieldByName("DEFICIENTE_FISICO").AsFloat() != 0);
}

// The one way to save the row, used by the save button and by the question on closing, so both go
// through the same checks. The entity data it reads is kept in the unit's DadosEntidade.
bool TF_Entidade2_Terceiro::GravaDetalhe() { return pessoa::GravaLinha(qryTerceiro, DadosEntidade, teTerceiro); }

// --- Lifecycle -----------------------------------------------------------------------

void TF_Entidade2_Terceiro::FormCreate(QObject*)
{
    PageControl1->setCurrentWidget(tsDadosPessoais);
    // The row is found by the entity alone; code and company are passed as 0 because none has been
    // chosen yet.
    AbreQuery(Entidade().FieldByName("ID_ENTIDADE").AsFloat(), 0, 0);
}

// Fills defaults and reads the photo first and sets what is enabled last, so the earlier steps
// cannot switch a control back on.
void TF_Entidade2_Terceiro::FormShow(QObject*)
{
    PageControl1->setCurrentWidget(tsDadosPessoais);
    PadraoFPAS();
    AtualizaParametros();
    CarregaFoto();
    // A blocked entity's third party is read only; a stored row keeps its
    // company either way.
    const bool ativa = Entidade().FieldByName("ATIVA").AsFloat() != 0;
    HabilitaControles(this, ativa);
    // The save button starts off and the observer turns it on at the next change. For a blocked
    // entity the whole form has just been disabled, so the exit button is enabled again to leave a
    // way out.
    if (ativa) B_Grava->setEnabled(false);
    else B_Sair->setEnabled(true);
    // An active entity follows the company rule, with focus. A blocked one only has its company
    // edit colored as closed.
    if (ativa) RegraEmpresa(true);
    else Cor(DBEdit_Empresa, false);
}

void TF_Entidade2_Terceiro::FormDestroy(QObject*)
{
    // The references form belongs to this one and goes with it. Deleting a null pointer does
    // nothing, so it need not have been opened; the pointer is cleared so that no one uses it
    // afterwards.
    delete F_Referencias;
    F_Referencias = nullptr;
    // Both registrations are cleared only if they still point here: a newer form may have taken
    // them over, and it must stay reachable.
    if (F_Entidade2_Terceiro == this) F_Entidade2_Terceiro = nullptr;
    if (FormPessoa("Terceiro") == this) FormPessoa("Terceiro") = nullptr;
}

// --- The third party row ------------------------------------------------------------------

void TF_Entidade2_Terceiro::qryTerceiroAfterInsert(db::TQuery& q)
{
    db::TQuery& e = Entidade();
    // The shared code prepares the row and takes this form's own defaults as a callback. SITUACAO
    // is set by hand, as it is not in the defaults text.
    pessoa::NovaLinha(*this, "Terceiro", q, e, [&q] {
        q.FieldByName("SITUACAO").AsString("A");
        // Defaults are written as text whatever the column's type, "0" included. Columns without
        // one are left as the insert made them.
        for (const TColunaTerceiro& c : ColunasTerceiro())
            if (c.padrao) q.FieldByName(c.coluna).AsString(*c.padrao);
    });
    // The new code is derived from the entity's id and set after the shared preparation, so that
    // step cannot overwrite it.
    q.FieldByName("CODIGO_FUNCIONARIO").AsFloat(pessoa::CodigoNovaLinha(e.FieldByName("ID_ENTIDADE").AsFloat()));
}

void TF_Entidade2_Terceiro::qryTerceiroBeforePost(db::TQuery&)
{
    // Rules run in the order of the chain. Each returns nothing when satisfied, or a failure with
    // the tab where its field stands, so MostraFalha can bring up that page with the message.
    for (const TRegraTerceiro& r : CadeiaGravacaoTerceiro())
        if (std::optional<TFalhaTerceiro> falha = r.verifica(*this)) MostraFalha(*this, falha->falha, falha->aba);
}

void TF_Entidade2_Terceiro::qryTerceiroUpdateError(db::TQuery&, db::EDatabaseError& E, db::TUpdateKind,
                                                   db::TUpdateAction& UpdateAction)
{
    pessoa::ErroGravacao(E, UpdateAction);
}

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Terceiro::B_GravaClick(QObject*)
{
    // After a successful save the row is stored and keeps its company, so the field and its search
    // are closed. When the save fails they stay open for correction.
    if (papel::Salva(*this, qryTerceiro, [this] { return GravaDetalhe(); }))
        pessoa::HabilitaEmpresa(DBEdit_Empresa, b_Empresa, false);
}

void TF_Entidade2_Terceiro::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Terceiro::FormClose(QObject*, ui::TCloseAction& Action)
{
    // The order matters: ask first, inform next, drop last. If the question ends in staying on the
    // form, the method returns before anything is discarded.
    db::TQuery& q = qryTerceiro;
    // Asks only when there are unsaved edits and the person is not dismissed; a dismissed person's
    // edits cannot be saved from here, so they are dropped without a question.
    if (!papel::PerguntaGravar(Editando() && q.FieldByName("DATA_DEMISSAO").IsNull(), [this] { return GravaDetalhe(); },
                               Action))
        return;
    // They only inform: the form closes.
    AvisaReferencias();
    // What was not saved is dropped, a dismissed row's edits too.
    pessoa::DescartaLinha(q, *PageControl1,
                          {&Q_EmpresaTerceiro, &Q_Dependentes, &Q_Referencias, &Q_Fotos, &Q_HistoricoBloqueio, &qryTerceiro});
}

// --- Fields ---------------------------------------------------------------------

void TF_Entidade2_Terceiro::DBEdit_EmpresaExit(QObject*)
{
    // Without this test, tabbing through the field would try to change a row that is only being
    // viewed.
    if (!Editando()) return;
    // False means that the company gave no name to show; the FPAS is then left as it was.
    if (!pessoa::RazaoSocialEmpresa(qryTerceiro)) return;
    // Only installations that use the payroll take the FPAS from the company, and there it
    // replaces the current one.
    if (LerParametro("utiliza_folha_pagamento").AsFloat() == 1) FPASDaEmpresa();
}

void TF_Entidade2_Terceiro::DBEdit_PISExit(QObject*)
{
    const std::string pis = rtl::Trim(DBEdit_PIS->text().toStdString());
    // An empty number is accepted, as the field may be left blank; blanks around the number are
    // cut before the check.
    if (pis.empty() || pessoa::PISValido(pis)) return;
    // A warning only: the post checks again.
    ui::MessageDlg("Número do PIS/PASEP Inválido!", ui::mtError, {ui::mbOK});
    // Focus goes back for correction, but only where Qt can give it: the page may have been
    // changed by the same click that left the field.
    if (DBEdit_PIS->isEnabled() && DBEdit_PIS->isVisible()) DBEdit_PIS->setFocus();
}

// Finds the lowest free reference among all employees, so gaps left by earlier numbers are used
// again: with 1, 2 and 4 taken, it gives 3. Null references are left out, and the order is needed
// by PrimeiraReferenciaLivre.
void TF_Entidade2_Terceiro::b_ReferenciaClick(QObject*)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT F.REFERENCIA_NUMERICA FROM ZEPRA_RH.FUNCIONARIO F WHERE F.REFERENCIA_NUMERICA IS NOT NULL"
              " ORDER BY F.REFERENCIA_NUMERICA");
    std::vector<double> referencias;
    for (q.Open(); !q.Eof(); q.Next()) referencias.push_back(q.Fields[0].AsFloat());
    // Asks the data source to start editing and gives up quietly when it refuses, so a row that
    // cannot be changed keeps its reference.
    if (!dsTerceiro->Edit()) return;
    qryTerceiro.FieldByName("REFERENCIA_NUMERICA").AsFloat(PrimeiraReferenciaLivre(referencias));
    if (DBEdit_Referencia->isEnabled() && DBEdit_Referencia->isVisible()) DBEdit_Referencia->setFocus();
}
