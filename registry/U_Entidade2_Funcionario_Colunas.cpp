// The columns of the employee row, in the order its statements name them:
// the employee's own, then the permission profile's flags by sub-tab.
#include "registry/U_Entidade2_Funcionario.h"

namespace {

using C = TColunaFuncionario;

// Holds the employee row's columns and the permission sub-tabs as two constant tables, and hands
// them out as read-only views. Four small helpers build the entries: a plain column, one written
// by the insert only, a check box and a mode selector. Each fills just the members its kind needs
// and leaves the rest at the struct's defaults, so a plain column has no sub-tab, control or
// caption. A flag is tied to its sub-tab by the object name both tables carry. Adding a column or
// flag means adding one entry, since the array sizes are deduced.
constexpr C Col(const char* coluna, const char* padrao = nullptr) { return C{.coluna = coluna, .padrao = padrao}; }
// Written by the insert only.
constexpr C Ins(const char* coluna, const char* padrao = nullptr)
{
    // Only soInsercao sets this apart from a plain column. An update leaves such a column as
    // stored, so giving one a control later also means building its entry with another helper, or
    // the edits would not reach the update. Having no control is not by itself a reason to use it:
    // NOME_PAI has none here and is still a plain column, written by both statements. Of the
    // entries built this way, just ALTERAR_FINANCEIRO_MATRICULA carries a default, "0"; the others
    // keep a null one.
    return C{.coluna = coluna, .padrao = padrao, .soInsercao = true};
}
// The caption comes before the column here, while Col takes the column first. All the parameters
// are plain text pointers, so the compiler accepts two swapped arguments and the caption would end
// up as a column name in the SQL. The hint comes before the group: a box with a group but no hint
// passes nullptr in between, as the " Perfil Cliente " boxes do, or the group caption would become
// the hint.
constexpr C Box(const char* aba, const char* caption, const char* coluna, const char* padrao,
                const char* dica = nullptr, const char* grupo = nullptr)
{
    // The checked and unchecked values are not set, so they stay "1" and "0", and padrao has to be
    // one of these. LIBERAR_VENDA, given "0", starts a new row unchecked; PERMITE_REABRIR_PEDIDO,
    // given "1", starts it checked. A box with other values cannot come from this helper:
    // MODO_EMISSAO_DOCUMENTO_EDOC is written out member by member, with "V" checked, "I" unchecked
    // and "I" as default. The initializers must follow the order in which the struct declares its
    // members.
    return C{.coluna = coluna, .padrao = padrao, .aba = aba, .controle = C::Caixa, .caption = caption, .dica = dica,
             .grupo = grupo};
}
// The default is a stored value, not an item's caption or position. APROVACAO_PEDIDO has
// "Não=0|Financeiro=1|Comercial=2|Ambas=3" and default "0", so a new row holds the value of "Não";
// MODO_ALTERACAO_COMISSAO starts at "2", the value of "Ambos". LIBERACAO_MODO, APROVACAO_MODO and
// APROVACAO_ORCAMENTO start at "N", which none of their items carries, so a new row has no mode
// chosen. Since "|" and "=" separate the items, neither can be part of a caption.
constexpr C Mode(const char* aba, const char* caption, const char* coluna, const char* padrao, const char* itens)
{
    // Rewording the caption part of an item leaves the data alone, but changing the value after
    // "=" leaves rows already saved with a value that no item has. The checked and unchecked
    // values keep their struct defaults and mean nothing for a selector. The caption does not
    // identify the control: "Modo" is used for LIBERACAO_MODO and APROVACAO_MODO on the same
    // sub-tab and again for APROVACAO_ORCAMENTO, so only the column tells them apart.
    return C{.coluna = coluna, .padrao = padrao, .aba = aba, .controle = C::Modo, .caption = caption, .itens = itens};
}

// These short names keep the table rows narrow. Each holds the same text as a nome in kAbas, and a
// change has to be made in both places, as nothing at compile time ties them together. Match them
// by content, not by address: C++ does not promise that two equal literals written in different
// places are one object.
constexpr const char* V = "tsVendas";
constexpr const char* F = "tsFinanceiro";
constexpr const char* E = "tsEstoque";
constexpr const char* P = "tsProducao";
constexpr const char* PT = "tsPatrimonio";
// Named apart from the form's tsFolhaPagamento, which is the payroll page itself and not a
// permission sub-tab, although the sub-tab's caption is also "Folha Pagamento".
constexpr const char* FP = "tsFolhaPermissao";
constexpr const char* N = "tsNFe";
constexpr const char* CT = "tsCTe";
constexpr const char* MP = "tsMateriaPrima";
constexpr const char* O = "tsOutros";

// Each column may appear once: the insert is made from these entries, and Oracle refuses an insert
// that names a column twice. The names must match the database letter by letter, odd endings such
// as POSSUI_ADICIONAL_PERICULOSIDAD included. Defaults are text even where the column holds a
// number: a new row gets TIPO "PR", SITUACAO "A", DIAS_PRIMEIRO_PERIODO "30" and
// PERIODICIDADE_EXAME "6". A null default and "0" differ, as the first gives no value at all.
// Boxes under one frame repeat the same group text, spaces included. The flags at the end have
// defaults but no sub-tab, so they get no control.
const TColunaFuncionario kColunas[] = {
    // Identity and links.
    Col("CODIGO_FUNCIONARIO"), Col("ID_ENTIDADE"), Col("TIPO", "PR"), Col("CODIGO_EMPRESA"), Col("NOME"),
    Col("SITUACAO", "A"), Col("CODIGO_RE"), Col("REFERENCIA_NUMERICA"), Col("USERNAME"), Col("CODIGO_FUNCAO"),
    Col("CODIGO_OBJETO_CUSTO"), Col("CONTA_CONTABIL"), Col("DATA_NASCIMENTO"),
    // Documents.
    Col("NUMERO_PIS"), Col("ORGAO_EMISSOR_RG"), Col("DATA_EMISSAO_RG"), Col("UF_EMISSAO_RG"), Col("CNH"),
    Col("DATA_VALIDADE_CNH"), Col("ID_SEGURADORA"), Col("CODIGO_SEGURO"), Col("DATA_VIGENCIA_SEGURO"),
    // Payroll identification.
    Col("ID_TIPO_FOLHA"), Col("ID_SINDICATO"), Col("ID_TIPO_FUNCIONARIO"), Col("ID_CARGO"),
    Col("ID_HORARIO_TRABALHO"), Col("ID_GRAU_INSTRUCAO"), Col("ID_TIPO_PAGAMENTO"), Col("CODIGO_BANCO"),
    Col("CODIGO_AGENCIA"), Col("DIGITO_AGENCIA"), Col("CONTA_BANCARIA"), Col("DIGITO_CONTA_BANCARIA"),
    Col("TIPO_CONTA", "S"), Col("ID_VINCULO_EMPREGATICIO"), Col("ID_JORNADA_TRABALHO"), Col("ID_FPAS"),
    Col("ID_PLANO_SAUDE"), Col("ID_OCORRENCIA_SEFIP"), Col("ID_CATEGORIA_TRABALHADOR"), Col("ESTAGIARIO", "0"),
    // Admission and experience contract.
    Col("ID_CAGED_ADMISSAO"), Col("DATA_ADMISSAO"), Col("DIAS_PRIMEIRO_PERIODO", "30"),
    Col("DATA_INICIO_EXPERIENCIA"), Col("DATA_FINAL_EXPERIENCIA"), Col("DIAS_PRORROGACAO"),
    Col("DATA_INICIO_PRORROGACAO"), Col("DATA_FINAL_PRORROGACAO"), Col("SALARIO_CONTRATUAL"), Col("APRENDIZ", "0"),
    Col("CONTRIBUICAO_SINDICAL_ADMISSAO", "0"), Col("PERIODICIDADE_EXAME", "6"), Col("DATA_ULTIMO_EXAME"),
    // Payroll calculation.
    Col("POSSUI_ADICIONAL_PERICULOSIDAD", "0"), Col("POSSUI_ADICIONAL_INSALUBRIDADE", "0"),
    Col("PERCENTUAL_INSALUBRIDADE", "0"), Col("CONTRIBUI_PREVIDENCIA", "0"), Col("CONTRIBUI_MENSALIDADE", "0"),
    Col("UTILIZA_VALE_TRANSPORTE", "0"), Col("RECEBE_CESTA_BASICA", "0"), Col("RECEBE_ADIANTAMENTO_SALARIAL", "1"),
    Col("RECEBE_HORA_EXTRA", "1"), Col("CARTAO_PONTO_AUTOMATICO", "0"), Col("CONTRIBUI_CONFEDERATIVA", "1"),
    Col("UTILIZA_VALE_REFEICAO", "0"), Col("RECEBE_GRATIFICACAO_FUNCAO", "0"), Col("CONTRIBUI_SINDICAL", "1"),
    // Dismissal.
    Col("DATA_DEMISSAO"), Col("ID_CAUSA_DEMISSAO"), Col("DATA_AVISO_PREVIO"), Col("ID_TIPO_AVISO"),
    Col("ID_CAGED_DEMISSAO"),
    // Industrial maintenance.
    Col("CUSTO_HORA_NORMAL"), Col("CUSTO_HORA_EXTRA"), Col("CUSTO_HORA_TERCEIRO"),
    // Personal data no control edits here.
    Col("NUMERO_CARTEIRA_TRABALHO"), Col("SERIE_CARTEIRA_TRABALHO"), Col("DATA_EMISSAO_CARTEIRA"),
    Col("UF_EMISSAO_CARTEIRA"), Col("NOME_PAI"), Col("NOME_MAE"), Col("LOCAL_NASCIMENTO"), Col("UF_NASCIMENTO"),
    Col("NUMERO_CARTEIRA_RESERVISTA"), Col("CATEGORIA_RESERVISTA"), Col("TITULO_ELEITOR"),
    Col("ZONA_TITULO_ELEITOR"), Col("SECAO_TITULO_ELEITOR"), Col("DATA_CHEGADA"), Col("CASADO_BRASILEIRO", "0"),
    Col("NATURALIZADO"), Col("NOME_CONJUGE"), Col("SEXO", "F"), Col("CONTA_FGTS"), Col("CODIGO_BANCO_FGTS"),
    Col("CODIGO_AGENCIA_FGTS"), Col("DIGITO_AGENCIA_FGTS"), Col("DIGITO_CONTA_FGTS"), Col("NUMERO_REGISTRO"),
    Col("NUMERO_CHAPEIRA"), Col("NUMERO_CARTAO"), Col("NUMERO_FOLHA"), Col("GRUPO_SANGUINEO"),
    Col("DEFICIENTE_FISICO", "0"), Col("TIPO_DEFICIENCIA"), Col("ID_NACIONALIDADE"), Col("ID_NACIONALIDADE_PAI"),
    Col("ID_NACIONALIDADE_MAE"), Col("ID_ESTADO_CIVIL"), Col("ID_COR_RACA"),
    // Nothing on the form sets these.
    Ins("TIPO_FUNCIONARIO"), Ins("CODIGO_ESTABELECIMENTO"), Ins("CODIGO_SECAO"), Ins("GERENTE_VENDAS"),
    Ins("APONTAMENTO_BIS"), Ins("MOTIVO_DEMISSAO"), Ins("SALARIO"), Ins("ALTERAR_FINANCEIRO_MATRICULA", "0"),

    // "Vendas".
    Mode(V, "Alterar Comissão", "MODO_ALTERACAO_COMISSAO", "2", "Para Cima=0|Para Baixo=1|Ambos=2"),
    Box(V, "Visualizar todas as Regiões de venda", "VISUALIZAR_REGIOES", "0"),
    Box(V, "Permite Liberar Venda", "LIBERAR_VENDA", "0"),
    Box(V, "Permite Liberar Desconto", "LIBERAR_DESCONTO", "0"),
    Box(V, "Permite Visualizar Pedidos de todas Regiões de Venda", "VISUALIZAR_PEDIDOS", "0"),
    Box(V, "Permite Alterar os Pedidos enviados para a Expedição", "ALTERAR_PEDIDOS", "0"),
    Box(V, "Permite Desbloquear Tabela Preço", "DESBLOQUEIO_TABELA_PRECO", "0"),
    Box(V, "Permite Cancelar Pedidos/Notas", "CANCELAR_PEDIDO", "0"),
    Box(V, "Permite Alterar Região de Venda", "ALTERAR_REGIAO_VENDA", "0"),
    Box(V, "Permite ver Observação de Sigilo no Pedido", "OBSERVACAO_SIGILOSA", "0"),
    Box(V, "Permite Visualizar Comissão", "PERMITE_VISUALIZAR_COMISSAO", "0"),
    Box(V, "Permite Visualizar Tipo Frete Pedido", "VISUALIZA_FRETE_PEDIDO", "0"),
    Box(V, "Permite Visualizar Percentual do Limite do Pedido", "VISUALIZA_PERC_LIMITE_PEDIDO", "0"),
    Mode(V, "Permitir Aprovar Pedidos", "APROVACAO_PEDIDO", "0", "Não=0|Financeiro=1|Comercial=2|Ambas=3"),
    Box(V, "Permite Alterar Pedido Aprovado", "ALTERA_PEDIDO_APROVADO", "0"),
    Box(V, "Permitir Desativar Validação da Ordem Venda", "PERMITE_DESATIVAR_VALIDACAO", "0"),
    Box(V, "Visualizar Pedidos somente do Usuário", "VISUALIZA_PEDIDOS_USUARIO", "1"),
    Box(V, "Permitir Liberar Pedidos Sem Consulta de Sintegra ", "LIBERA_PEDIDO_SEM_SINTEGRA", "0"),
    Box(V, "Permite Alterar / Incluir Agentes de Vendas nos Clientes", "PERMITE_INCLUIR_AGENTE", "1"),
    Box(V, "Permite incluir Cliente Inadimplente na montagem de Romaneio", "PERMITE_CLIENTE_DEV_ROMANEIO", "0"),
    Box(V, "Permite Liberar Carregamento com Peso Divergente", "LIBERA_CARREGAMENTO_DIVERGENTE", "0"),
    Box(V, "Permite Liberar Carregamento com Carga Superior a Capacidade do Veículo", "PERMITE_LIBERAR_CARGA_EXP",
        "0"),
    Box(V, "Permite Liberar Preços Fora da Faixa de Liberação (Sujeito a Aprovação do Pedido)",
        "PERMITE_PREC_FORA_FX_LIBERACAO", "0"),
    Box(V, "Permite Liberar Preço de Venda", "PERMITE_LIBERAR_PRECO_VENDA", "0"),
    Box(V, "Permite Reabrir Pedido", "PERMITE_REABRIR_PEDIDO", "1"),
    Box(V, "Permite gerar Romaneio através das telas de Digitação de Pedido", "PERMITE_GERAR_ROM_TELA_PEDIDO", "1"),
    Box(V, "Permite Desativar Cota de Faturamento", "PERMITE_DESATIVAR_COTA", "0"),
    Box(V, "Validar Disponibilidade de Estoque na Digitação do Pedido", "VERIFICA_ESTOQUE", "0"),
    // "Financeiro".
    Mode(F, "Modo", "LIBERACAO_MODO", "N", "Contábil=C|Estoque=E|Financeiro=F|Fiscal=I"),
    Box(F, "Visualizar Todos Títulos a Pagar", "VISUALIZAR_TITULO_PAGAR", "0"),
    Box(F, "Visualizar Todos Títulos a Receber", "VISUALIZAR_TITULO_RECEBER", "0"),
    Box(F, "Alterar Títulos", "ALTERAR_TITULO", "0"),
    Box(F, "Alterar Parâmetros Financeiros", "ALTERAR_PARAMETRO_FINANCEIRO", "0"),
    Box(F, "Permite aprovar Títulos a Pagar", "APROVACAO_PAGAMENTO", "0"),
    Box(F, "Cancelar Visto e Aprovação de Títulos a Pagar, Instruções e Movimentos Bancários ",
        "LIBERA_TITULO_APROVACAO", "0"),
    Box(F, "Permite Liberar Bloqueios", "LIBERAR_BLOQUEIOS", "0"),
    Box(F, "Permite Alterar Vencimento de Movimentação Bancária de Pagamentos", "ALTERAR_MOVIMENTO_BANCARIO", "0"),
    Box(F, "Permite Alterar Data Base na Liquidação de Títulos", "ALTERAR_DATA_BASE_LIQUIDACAO", "0"),
    Box(F, "Permite Alterar Distribuição em Títulos Vistados e Aprovados", "ALTERAR_DISTRIBUICAO", "0"),
    Box(F, "Permite Desfazer Remessa Bancária", "PERMITE_DESFAZER_REMESSA_BANC", "0"),
    Box(F, "Permite Excluir Instruções de Títulos a Receber", "PERMITE_EXCLUIR_INSTRUCOES", "0"),
    Box(F, "Permite Excluir Ocorrências de Títulos a Pagar", "PERMITE_EXCLUIR_OCORRENCIA", "0"),
    Box(F, "Permite Alterar / Excluir Distribuição Financeira de Títulos a Pagar", "PERMITE_EXCLUIR_DISTRIB_FIN", "0"),
    Box(F, "Permite Alterar Conta Contábil/Objeto Custo de Movimentação Bancária", "PERMITE_ALTERAR_CONTA_BANCARIO",
        "0"),
    Mode(F, "Modo", "APROVACAO_MODO", "N", "Visto=V|Aprovação=A"),
    Box(F, "Permite Cancelar Liquidação/Devolução Títulos e Cheques", "CANCELAR_LIQUIDACAO", "0"),
    Box(F, "Permite Alterar Parâmetros Crédito/Bloqueio", "AJUSTAR_LIMITE_CLIENTE", "0", nullptr,
        " Perfil Cliente "),
    Box(F, "Permite Ajustar Limite de Crédito Congelado", "PERM_AJUSTAR_LIMITE_CONGELADO", "0", nullptr,
        " Perfil Cliente "),
    Box(F, "Permite Bloquear/Desbloquear Clientes Manualmente", "PERMITE_BLOQ_MANUAL_CLIENTE", "0", nullptr,
        " Perfil Cliente "),
    // "Estoque".
    Box(E, "Liberar Expedição", "LIBERAR_EXPEDICAO", "0"),
    Box(E, "Excluir Requisições Atendidas", "EXCLUIR_REQUISICAO", "0"),
    Box(E, "Permite Expedição Manual", "PERMITE_EXPEDICAO_MANUAL", "0"),
    Box(E, "Permite Visualizar o Peso do Conta Corrente Produto", "VISUALIZA_PESO_CONTA_CORRENTE", "0"),
    Box(E, "Permite Alteração no Conta Corrente Produto", "PERMITE_ALTERAR_CONTA_CORRENTE", "0"),
    Box(E, "Visualiza Critério Expedição", "VISUALIZA_CRITERIO_EXPEDICAO", "0"),
    Box(E, "Permite Alterar Empenho na Solicitação Compra", "ALTERAR_EMPENHO_SOLICIT_COMPRA", "0"),
    Box(E, "Permite Prorrogar Entrega / Vencimento de Ordens de Compra já Aprovadas", "PERMITE_PRORROGAR_ENTR_VENC",
        "0"),
    Box(E, "Permite Alterar Conta Contábil/Objeto Custo de Requisições Atendidas", "PERMITE_ALTERAR_REQUISICAO", "0"),
    Box(E, "Permite Requisitar Todos  os  Produtos de um Almoxarifado numa Única Operação",
        "REQ_TODOS_PROD_ALMOXARIFADO", "0"),
    Box(E, "Permite Efetuar Estorno na Expedição", "PERMITE_ESTORNO_EXPEDICAO", "0"),
    Box(E, "Permite Reabrir Requisição de Produtos", "PERMITE_REABRIR_REQ_PRODUTO", "1"),
    Box(E, "Permitir Estornar Fechamento da Expedição", "PERMITE_ESTORNO_FECH_EXPEDICAO", "0"),
    Box(E, "Permite Código Barras Manual - Expedição", "CODBAR_MANUAL_EXPEDICAO", "0"),
    Box(E, "Permite Código Barras Manual - Recepção Física de Devolução", "CODBAR_MANUAL_DEV_FISICA", "0"),
    Box(E, "Liberar requisições bloqueadas por erro de Leitura de Código de Barras na Saída de Materiais",
        "LIBERAR_REQUISICAO_BLOQUEADA", "0"),
    // "Produção".
    Box(P, "Imprimir Etiqueta Desossa ", "IMPRIMIR_ETIQUETA_DESOSSA", "0"),
    Box(P, "Imprimir Etiqueta Miúdos ", "IMPRIMIR_ETIQUETA_MIUDOS", "0"),
    Box(P, "Imprimir Etiqueta Tendal", "IMPRIMIR_ETIQUETA_TENDAL", "0"),
    Box(P, "Utiliza Peso Padrão", "UTILIZA_PESO_PADRAO", "0"),
    Box(P, "Permite Encerrrar Ordem Produção", "ENCERRAR_ORDEM_PRODUCAO", "0"),
    Box(P, "Permite Alterar Taras dos Produtos no Cadastro", "PERMITE_ALTERAR_TARA_PRODUTO", "0"),
    Box(P, "Permite Pesagem Desossa Manual", "PERMITE_PESAGEM_DESOSSA_MANUAL", "0"),
    Box(P, "Imprimir Etiqueta Embutidos", "IMPRIMIR_ETIQUETA_EMBUTIDOS", "0"),
    Box(P, "Permite Pesagem Quarteio Manual", "PERMITE_PESAGEM_QUARTEIO_MAN", "0"),
    Box(P, "Imprimir Etiqueta Industrializados", "IMPRIMIR_ETIQ_INDUSTRIALIZADO", "0"),
    Box(P, "Permitir Pesagem Desossa Automática", "PERMITIR_PESAGEM_DESOSSA_AUT", "0"),
    Box(P, "Permite Reimpressão de Etiquetas", "PERMITE_REIMPRESSAO_ETIQUETAS", "0"),
    Box(P, "Permite Imprimir Etiquetas no Consulta Rastreabilidade ", "PERMITE_IMP_ETQ_MAN_BRINCO", "0"),
    Box(P, "Leitor/Balança", "PESAGEM_DESOSSA_LEITOR", "0", nullptr, "Forma de Entrada"),
    Box(P, "Manual", "PESAGEM_DESOSSA_MANUAL", "0", nullptr, "Forma de Entrada"),
    Box(P, "Permite Pesagem Produto Manual", "PESAGEM_PRODUTO_MANUAL", "0"),
    Box(P, "Permite Alterar Data Impressão Etiqueta", "PERMITE_ALTERAR_DATA_IMPRESSA", "1"),
    Box(P, "Permite Alterar Lote Impressão Etiqueta", "PERMITE_ALTERAR_LOTE_IMP_EQTA", "0"),
    Box(P, "Solicita Senha na Alteração do Lote Impressão Etiqueta", "SOLICITA_SENHA_ALTERA_LOTE", "0"),
    Box(P, "Permite Impressão 2a via Etiquetas", "PERMITE_IMPRESSAO_2_VIA", "0"),
    Box(P, "Permite Montar Pallet Misto", "PERMITE_MONTAR_PALLET_MISTO", "0"),
    Box(P, "Permite digitação manual de Crachá na Classificação Final Abate", "PERMITE_DIGIT_MANUAL_CRACHA", "0"),
    Box(P, "Permite digitação manual da caixa na Tela de Endereçamento de Caixa", "PERMITE_ENDERECAMENTO_MANUAL",
        "0"),
    Box(P, "Permite Reorganizar / Desfazer Sequência de Abate na Consulta de Rastreabilidade",
        "PERMITE_REORGANIZAR_SEQ_ABATE", "0"),
    // "Patrimônio".
    Box(PT, "Visualiza Bens ", "VISUALIZA_BENS_PATRIMONIAIS", "0",
        "Visualiza os Bens que não estão configurados como Equipamento ou Veículo"),
    Box(PT, "Visualiza Equipamentos", "VISUALIZA_BENS_EQUIPAMENTOS", "0",
        "Visualiza os Bens que estão configurados como Equipamento"),
    Box(PT, "Visualiza Veículos", "VISUALIZA_BENS_VEICULOS", "0", "Visualiza os Bens que estão configurados como Veículo"),
    // "Folha Pagamento" (the sub-tab is never shown).
    Box(FP, "Permite Cancelar Cálculos Folha Pagamento", "PERMITE_CANCELAR_CALCULO_RH", "0"),
    // "NFe".
    Box(N, "Permite Alterar Parâmetros NFe", "PERMITE_ALTERAR_PARAMETROS_NFE", "0"),
    Box(N, "Permite Operacões Emissor Nfe", "PERMITE_OPERACAO_EMISSOR_NFE", "0"),
    C{.coluna = "MODO_EMISSAO_DOCUMENTO_EDOC", .padrao = "I", .aba = N, .controle = C::Caixa,
      .caption = "Visualizar Documentos Antes de Imprimir", .marcado = "V", .desmarcado = "I"},
    Box(N, "Alterar Notas Saída", "ALTERAR_NOTA_SAIDA", "0"),
    Box(N, "Alterar Valores de Notas", "ALTERAR_VALOR_NOTA", "0"),
    // "CTe".
    Box(CT, "Permite Faturar CTe", "CTE_PERMITIR_FATURAR", "1"),
    // "Matéria-Prima".
    Box(MP, "Permite Visualizar Lote Abate na Ordem de Compra", "PERMISSAO_ORDEM_COMPRA_GADO", "0"),
    Box(MP, "Liberar Acerto", "LIBERAR_ACERTO", "0"),
    Box(MP, "Imprimir Pesagem de Carcaça", "IMPRIMIR_PESAGEM_CARCACA", "0"),
    Box(MP, "Permite Liberar Pesagem Carcaça", "PERMITE_LIBERAR_PES_CARCACA", "0"),
    Box(MP, "Permite Consultar Dados da Rastreabilidade", "VISUALIZA_RASTREABILIDADE", "0"),
    Box(MP, "Permite alterar Preços do Lote", "PERMITE_ALTERAR_PRECOS_LOTE", "0"),
    Box(MP, "Permite Acompanhar peso Abate", "PERMITE_ACOMPANHAR_PESO_ABATE", "0"),
    Box(MP, "Permite Bloquear / Desbloquear Propriedade Rural", "PERMITE_BLOQUEAR_PROPRIEDADE", "0"),
    Box(MP, "Permite Alterar Bônus Fidelidade/Qualidade", "ALTERAR_PROGRAMA_BONUS", "0"),
    Box(MP, "Permite Pesagem Manual no Recebimento de Animais", "PERMITE_PESOMANUAL_RECEBIMENTO", "0"),
    Box(MP, "Permite Recepcionar Espécie não Negociada na Ordem de Compra", "PERMITE_RECEPCIONAR_ESPECIE", "0"),
    Box(MP, "Permite Alterar Preço e Prazo Negociado na Ordem de Compra de Animais", "ALTERAR_VALOR_NEGOCIADO", "0"),
    Box(MP, "Permite Cancelar Ordem Compra de Animais", "CANCELAR_ORDEM_COMPRA_GADO", "1"),
    Box(MP, "Permite alterar Tabela de Desconto Negociada na Compra de Animais", "ALTERA_TAB_DESCONTO_GADO", "0"),
    Box(MP, "Permite dar Baixa Manualmente nas Carcaças que não Foram Pesadas no Quarteio",
        "PERMITE_BAIXA_CARCACA_MANUAL", "0"),
    Box(MP, "Permite Desfazer Fechamento de Frete de Compra de Matéria-Prima", "PERMITE_DESFAZER_FRETE_GADO", "0"),
    Box(MP, "Permite Alterar KM Negociado no Fechamento de Frete", "PERMITE_ALTERAR_KM_NEGOCIADO", "1"),
    Box(MP, "Permite Desativar Pistola Serial para Tipificação de Carcaças", "PERMITE_DESATIVAR_PISTOLA_AUT", "0"),
    Box(MP, "Permite Encerrar Lote no acompanhamento da Pesagem Abate", "PERMITE_ENCER_LOTE_ACOMP_ABATE", "0"),
    Box(MP, "Permite Registrar ou Excluir Pesagem de Feto Manualmente", "PERMITE_PESAGEM_FETO_MANUAL", "0"),
    // "Outros".
    Mode(O, "Modo", "APROVACAO_ORCAMENTO", "N", "Visto=V|Aprovação=A"),
    Box(O, "Permite pesagem manual na Recepção de Produtos", "PESO_MANUAL", "0"),
    Box(O, "Obrigatório digitação do número da caixa", "OBRIGA_NUMERO_CAIXA_RECEPCAO", "0"),
    Box(O, "Alterar Lançamentos Contábeis", "ALTERAR_LANCAMENTO_CONTABIL", "0"),
    Box(O, "Imprime Recepção de Produtos", "IMPRIME_RECEPCAO_PRODUTO", "0"),
    Box(O, "Requisitar Materiais que não atingiram a Durabilidade", "LIBERAR_REQUISICAO_EPI", "0"),
    Box(O, "Permite Encerrar Item na Expedição Produtos", "ENCERRAR_ITEM_EXPEDICAO", "0"),
    Box(O, "Permitir Pesagem Automática na Recepção de Produtos", "PERMITIR_PESAGEM_RECEPCAO_AUT", "0"),
    Box(O, "Permite Estornar Pesagem/Leitura na Recepção de Produtos ", "PERMITE_ESTORNAR_RECEPCAO", "0"),
    Box(O, "Permite Efetivar Pré Cadastro de Entidade", "PERMITE_EFETIVAR_PRE_CAD_ENTID", "0"),
    Box(O, "Permite efetuar ajustes no Fechamento da Recepção de Devolução para valores acima da tolerância",
        "PERMITE_AJUSTE_TOLERANCIA", "0"),
    Box(O, "Permite Encerrar Romaneio na Expedição Produtos", "PERMITE_ENCERRAR_ROMANEIO_EXP", "0"),
    Box(O, "Permite Informar Quantidade de Ganchos no Romaneio", "PERMITE_INF_QTDE_GANCHOS_ROMAN", "1"),
    Box(O, "Permite Informar Quantidade de Pallet no Romaneio", "PERMITE_INF_QTDE_PALLET_ROMAN", "1"),
    Box(O, "Permite Inativar Entidade", "PERMITE_BLOQUEAR_ENTIDADE", "0"),
    Box(O, "Permite Ativar Entidade", "PERMITE_DESBLOQUEAR_ENTIDADE", "0"),
    Box(O, "Permite Desfazer Devolução", "PERMITE_DESFAZER_DEV_PEDIDO", "0"),
    Box(O, "Permite Fechamento Frete Vendas", "PERMITE_FECHAMENTO_FRETE_VENDA", "0"),
    Box(O, "Permite Alterar Tabela de Pauta", "PERMITE_ALTERAR_TABELA_PAUTA", "0"),
    Box(O, "Permitir Alterar Valores Devolução Notas Saída", "ALTERAR_VALOR_DEV_NF_SAIDA", "0"),
    Box(O, "Permite alterar Romaneio já Integrado", "PERMITE_ALTERAR_ROM_INTEGRADO", "0"),
    Box(O, "Permite Editar Dados do Seguro no Cadastro de Transportadora", "PERMITE_ALTERAR_DADOS_SEGURO", "0",
        "Este campo indica se o usuario tem permissão para editar dados do Seguro no cadastro da Transportadora"),
    // Flags without a control here.
    Col("ALTERA_BALANCAO", "0"), Col("PERMITE_ESTORNAR_PRODUCAO", "0"), Col("ESTORNAR_PRODUCAO_LEITOR", "0"),
    Col("ESTORNAR_PRODUCAO_MANUAL", "0"), Col("CTE_PERMITIR_LANCAR_DESCONTO", "0"),
};

// The order here is independent of the order of the flags in kColunas, so a sub-tab can be moved
// without touching the flags. The first text is the object name that the flags refer to, the
// second is what the user reads; rewording a caption is therefore harmless, while renaming the
// object cuts its flags off unless the matching constant above changes too. An entry is needed
// even for "Folha Pagamento", because PERMITE_CANCELAR_CALCULO_RH names that sub-tab.
const TAbaPermissao kAbas[] = {
    {"tsVendas", "Vendas"},           {"tsFinanceiro", "Financeiro"},   {"tsEstoque", "Estoque"},
    {"tsProducao", "Produção"},       {"tsPatrimonio", "Patrimônio"},   {"tsFolhaPermissao", "Folha Pagamento"},
    {"tsNFe", "NFe"},                 {"tsCTe", "CTe"},                 {"tsMateriaPrima", "Matéria-Prima"},
    {"tsOutros", "Outros"},
};

} // namespace

// The array converts to a span that carries its length, so callers need no end marker and no
// separate count. Nothing is copied: the view points at the table, which lives as long as the
// program, and so do the literals its entries point to. The table is built from constant
// expressions alone, so it is ready before any dynamic initialization, and a static object in
// another source file may call this from its constructor.
std::span<const TColunaFuncionario> ColunasFuncionario() { return kColunas; }

// Works as ColunasFuncionario does: a view of constant data, valid for the whole run and cheap to
// pass by value. Callers cannot change the entries through it, so the state of a sub-tab, such as
// being hidden, has to be kept on the form and not here.
std::span<const TAbaPermissao> AbasPermissao() { return kAbas; }
