// The customer row: its statements, the check chain run on every post,
// the defaults of a new row, and storing it.
#include "registry/U_Entidade2_Cliente.h"

#include <cmath>

#include "registry/ControlesCadastro.h"
#include "forms/Ampulheta.h"
#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "forms/CharCase.h"
#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Shell.h"
#include "platform/ui/EventGuard.h"

namespace {

// Validates, fills in and stores the customer row held in qryCliente. CriaQueries builds its
// select and write statements, a new row takes its defaults from PadroesNovoCliente, and each post
// walks CadeiaGravacaoCliente, whose rules refuse bad values and also derive key columns from the
// codes typed. GravaCliente leads a save: it copies the entity's data over the row, checks the
// billing postcode and calls AplicaAtualizacao, which writes the row and its relationship. Both
// use F_Entidade2_Detalhe directly, so the entity edit form has to exist before a save.
constexpr const char* kAlias = "Data_Base";

// The entity as GravaCliente last read it, for the registry consultation.
TEntidade DadosEntidade;

// Every column both statements of the customer row write, in the system's order.
const char* const kColunasCliente[] = {
    "SEQUENCIAL_MODELO_ROTULO", "SEQUENCIAL_REGIAO_VENDA", "SEQUENCIAL_SITUACAO_CLIENTE", "CODIGO_CONTA_CONTABIL",
    "RAZAO_SOCIAL", "NOME_FANTAZIA", "ENDERECO", "NUMERO", "BAIRRO", "CGC", "INSCRICAO_ESTADUAL", "E_MAIL", "FONE",
    "FAX", "CEP_COBRANCA", "CIDADE", "CIDADE_COBRANCA", "CAIXA_POSTAL", "ENDERECO_COBRANCA", "NUMERO_COBRANCA",
    "BAIRRO_COBRANCA", "UF_COBRANCA", "CEP", "E_MAIL_COBRANCA", "FONE_COBRANCA", "FAX_COBRANCA",
    "CAIXA_POSTAL_COBRANCA", "PONTO_REFERENCIA_COBRANCA", "TIPO_PESSOA", "UF", "SUFRAMA", "CGC_MATRIZ",
    "SEQUENCIAL_TIPO_CLIENTE", "CONTATO",
    "CARGO_CONTATO", "TIPO_TROCA", "SEQUENCIAL_TABELA_PRECO", "OBSERVACAO", "PONTO_REFERENCIA", "CODIGO_CIDADE",
    "CODIGO_CIDADE_COBRANCA", "QUEBRA_NOTA_ITENS", "QUEBRA_NOTA_LINHA", "ESPECIE_PAGAMENTO", "ID_SETOR_ENTREGA",
    "QUANTIDADE_DIAS_BLOQUEIO", "BLOQUEIO_AUTOMATICO", "TOTAL_ITENS_QUEBRA", "INCLUIR_TAXA_ADICIONAL",
    "PERCENTUAL_MORA_DIARIA", "ID_TIPO_TABELA", "ORIGEM", "ID_TIPO_CADASTRO", "INSCRICAO_MUNICIPAL", "CNPJ_COBRANCA",
    "PERMITIR_DESCONTO_ESPECIAL", "ID_TIPO_FATURAMENTO", "REGIME_RICMS_DECRETO_49113", "INCLUIR_TELEMARKETING",
    "DATA_VALIDADE_SUFRAMA", "BENEFICIO_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CODIGO_EAN",
    "UTILIZA_PARAMETRO_EXPORTACAO", "HORARIO_ENTREGA", "OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS", "SEQUENCIA_ENTREGA",
    "CONSUMIDOR_FINAL", "LIMITE_DATA_PRODUCAO", "ISENTO_SUBSTITUICAO_TRIBUTARIA", "ORGAO_PUBLICO",
    "DESCONTO_VENDA_ECF", "EXPORTAR_MODULO_PDV", "ID_ARQUIVO_FATURAMENTO", "ID_CIDADE_REGIAO", "ID_CLIENTE_TAMANHO",
    "ID_TIPO_ATENDIMENTO", "ID_CLIENTE_METRAGEM", "ID_CLIENTE_FUNCIONARIOS", "BANDEJADO", "ID_PUBLICO_VENDAS",
    "ID_CANAL_VENDAS", "ID_CLIENTE_NIVEIS", "EXIGE_INF_PEDIDO_COMPRA_XML", "LATITUDE", "LONGITUDE",
    "LATITUDE_COBRANCA", "LONGITUDE_COBRANCA", "PERMITE_EXPEDIR_PROD_VENCIDO", "COBRAR_FRETE_VENDA",
    "CODIGO_MODALIDADE_FRETE", "LAYOUT_ETQ_CLIENTE_EXPEDICAO", "FORMA_ANALISE_CREDITO", "HORARIO_RECEBIMENTO",
    "CALCULA_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
    "ID_LAYOUT_ARQUIVO_EXP_REC", "DIAS_VENCIMENTO_PERMITIDOS", "UTILIZA_DIAS_FIXOS_VENCIMENTO",
    "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS", "MOTIVO_ICMSST_ANTECIPADO", "IMPRIMIR_PESO_PADRAO_DANFE",
    "ID_JANELA_ENTREGA", "TPENTEGOV", "REDUTOR_TPENTE", "TIPO_OPER_TPENTE"};
// What only the insert writes.
const char* const kColunasInsercao[] = {"CODIGO_CLIENTE", "ID_ENTIDADE", "COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO",
                                        "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO", "COMPRA_SEX_HORARIO",
                                        "COMPRA_SAB_HORARIO", "LIMITE_CREDITO_SOLICITADO", "STATUS_COMPRA"};

// The value a column's parameter takes in both statements: a null
// registration is stored as "0" by the insert, a null of these as 0.
std::string Valor(const std::string& coluna, bool insercao)
{
    if (insercao && coluna == "INSCRICAO_ESTADUAL") return "NVL(:INSCRICAO_ESTADUAL::varchar, '0')";
    // The cast gives the parameter a type even when its value is null. REDUTOR_TPENTE comes out as
    // NVL(:REDUTOR_TPENTE::numeric, 0), in the update as well as in the insert.
    if (coluna == "IMPRIMIR_PESO_PADRAO_DANFE" || coluna == "TPENTEGOV" || coluna == "REDUTOR_TPENTE")
        return "NVL(:" + coluna + "::numeric, 0)";
    return ":" + coluna;
}

using namespace cadastro;


// Builds a failure for the rules below. foco names a control and aba a page, both left empty when
// the failure points nowhere; aborta is true unless a rule says otherwise, which only the
// permission check on the registration type does.
TFalhaCliente Falha(const char* regra, std::string mensagem, ui::TMsgDlgType icone, std::string foco = {},
                    std::string aba = {}, bool aborta = true)
{
    TFalhaCliente f;
    f.falha.regra = regra;
    f.falha.mensagem = std::move(mensagem);
    f.falha.icone = icone;
    f.falha.foco = std::move(foco);
    f.falha.aborta = aborta;
    f.aba = std::move(aba);
    return f;
}

// The key of the row whose code column holds the code; nothing when the
// code is empty or 0 or no row has it.
std::optional<rtl::Variant> ChaveDoCodigo(const char* tabela, const char* chave, const char* codigo,
                                          const db::TField& valor)
{
    // Returning nothing makes the calling rules leave the stored key as it is; they assign only
    // when a key was found.
    if (NuloOuZero(valor)) return std::nullopt;
    rtl::Variant r = BuscaCampo(tabela, chave, codigo, "", valor.AsVariant());
    if (r.IsNull()) return std::nullopt;
    return r;
}

// The city of a postcode (by ID_CIDADE); 0 when none.
double CidadeDoCEP(const std::string& cep)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ C.ID_CIDADE FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP");
    q.SQL.Add(" WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE");
    q.SQL.Add("   AND CEP.CEP = :CEP");
    q.ParamByName("CEP").AsString(cep);
    q.Open();
    // The 0 for an unknown postcode goes into the row unchanged, through the rule "cidades".
    return q.IsEmpty() ? 0 : q.Fields[0].AsFloat();
}

// Lists the rules in the order they run, and the order matters. The situation is checked for null
// before its key is looked up, and the registration type is resolved before the credit approval
// rule asks whether there is one. A rule returns nullopt when the row may go on, and it may change
// the row on the way, so a new rule has to be placed after those whose columns it reads.
std::vector<TRegraCliente> MontaCadeia()
{
    using R = std::optional<TFalhaCliente>;
    return {
        {"região de venda",
         [](TF_Entidade2_Cliente& f) -> R {
             const std::string regiao = f.dbeRegiaoVenda->text().toStdString();
             // Only this way of calculating invoices needs a region. The text of the control is
             // read, and "0" counts as missing just like an empty one.
             if (f.ConfigTexto("CALCULO_FATURAMENTO") == "METODO_C" && (regiao.empty() || regiao == "0"))
                 return Falha("região de venda", "É necessário incluir a região de venda", ui::mtWarning);
             return std::nullopt;
         }},
        {"tipo de cliente",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             if (auto s = ChaveDoCodigo("ZEPRA_FIN.TIPO_CLIENTE", "SEQUENCIAL_TIPO_CLIENTE", "CODIGO_TIPO_CLIENTE",
                                        c.FieldByName("CODIGO_TIPO_CLIENTE")))
                 c.FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsVariant(*s);
             return std::nullopt;
         }},
        {"itens de quebra acima do total",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             const double total = f.Config("TOTAL_ITENS_NOTA");
             // Applies only when splitting by items is on. The limit itself is allowed: with 20
             // configured, 20 passes and 21 is refused.
             if (c.FieldByName("QUEBRA_NOTA_ITENS").AsFloat() != 1 || c.FieldByName("TOTAL_ITENS_QUEBRA").AsFloat() <= total)
                 return std::nullopt;
             // The value is reset before the failure is returned, so the field already holds 0
             // when the failure is dealt with.
             c.FieldByName("TOTAL_ITENS_QUEBRA").AsInteger(0);
             return Falha("itens de quebra acima do total",
                          "O total de itens para quebra da Nota Fiscal não pode ultrapassar " +
                              rtl::FloatToStr(total) + "!",
                          ui::mtWarning);
         }},
        {"itens de quebra sem quebra",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // A total left over after splitting was switched off is dropped without a message.
             if (c.FieldByName("QUEBRA_NOTA_ITENS").AsFloat() == 0 && c.FieldByName("TOTAL_ITENS_QUEBRA").AsFloat() > 0)
                 c.FieldByName("TOTAL_ITENS_QUEBRA").AsInteger(0);
             return std::nullopt;
         }},
        {"situação",
         [](TF_Entidade2_Cliente& f) -> R {
             if (f.qryCliente.FieldByName("CODIGO_SITUACAO").IsNull())
                 return Falha("situação", "Atenção! Informe o campo Situação na aba Dados Pessoais.", ui::mtError);
             return std::nullopt;
         }},
        {"sequencial da situação",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // The user types the code, the table stores the key. The rule above has already
             // refused a null code, so the fallback of 0 stands for a code without a row.
             const rtl::Variant s = BuscaCampo("ZEPRA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE",
                                               "CODIGO_SITUACAO", "", c.FieldByName("CODIGO_SITUACAO").AsVariant());
             c.FieldByName("SEQUENCIAL_SITUACAO_CLIENTE").AsFloat(s.IsNull() ? 0 : s.AsFloat());
             return std::nullopt;
         }},
        {"cidades",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // Both city codes are worked out again on every post, so a value put there by other
             // means does not last. Each depends on its own postcode, the second on the billing
             // one.
             c.FieldByName("CODIGO_CIDADE").AsFloat(CidadeDoCEP(c.FieldByName("CEP").AsString()));
             c.FieldByName("CODIGO_CIDADE_COBRANCA").AsFloat(CidadeDoCEP(c.FieldByName("CEP_COBRANCA").AsString()));
             return std::nullopt;
         }},
        {"tipo de cadastro",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             const std::string codigo = rtl::Trim(f.DBEdit20->text().toStdString());
             // An emptied field removes the type from the customer, with no permission asked.
             if (codigo.empty()) {
                 c.FieldByName("ID_TIPO_CADASTRO").Clear();
                 return std::nullopt;
             }
             const rtl::Variant id = BuscaCampo("ZEPRA_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", "Codigo", "", codigo);
             // Checked before permission, so an unknown code is reported as unknown, with DBEdit20
             // named for the focus.
             if (id.IsNull())
                 return Falha("tipo de cadastro", "Tipo Cadastro não encontrado!", ui::mtCustom, "DBEdit20");
             // An unchanged type needs no permission, so a user without rights to it can still
             // save the customer's other data. The null test keeps an unset column from being
             // taken for an equal key.
             if (id.AsFloat() == c.FieldByName("ID_TIPO_CADASTRO").AsFloat() && !c.FieldByName("ID_TIPO_CADASTRO").IsNull())
                 return std::nullopt;
             // A change of type requires a row linking the current user to the new type. The
             // refusal leaves ID_TIPO_CADASTRO untouched and is the one built with aborta false.
             db::TQuery q(kAlias);
             q.SQL.Add("SELECT /*PRG#4370*/ T.CODIGO");
             q.SQL.Add("  FROM ZEPRA_FIN.TIPO_CADASTRO_USUARIO U");
             q.SQL.Add("  JOIN ZEPRA_FIN.TIPO_CADASTRO T ON T.ID_TIPO_CADASTRO = U.ID_TIPO_CADASTRO");
             q.SQL.Add(" WHERE T.CODIGO = :CODIGO");
             q.SQL.Add("   AND U.USUARIO = :USUARIO");
             q.ParamByName("CODIGO").AsString(codigo);
             q.ParamByName("USUARIO").AsString(UsuarioAtual());
             q.Open();
             if (q.IsEmpty() || q.Fields[0].AsString() != codigo)
                 return Falha("tipo de cadastro", "Você não possui Permissão para Alterar o Tipo Cadastro!",
                              ui::mtWarning, {}, {}, false);
             c.FieldByName("ID_TIPO_CADASTRO").AsVariant(id);
             return std::nullopt;
         }},
        {"tipo de cadastro da aprovação de crédito",
         [](TF_Entidade2_Cliente& f) -> R {
             // Works on the column the previous rule has just set or cleared. The type is
             // compulsory only where credit limits need approval.
             if (f.Config("APROVACAO_LIMITE_CREDITO") == 1 && Vazio(f.qryCliente.FieldByName("ID_TIPO_CADASTRO")))
                 return Falha("tipo de cadastro da aprovação de crédito", "Preencher o campo Tipo Cadastro !",
                              ui::mtWarning);
             return std::nullopt;
         }},
        {"setor de entrega",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             if (auto s = ChaveDoCodigo("ZEPRA_VEN.SETOR_ENTREGA", "ID_SETOR_ENTREGA", "CODIGO_SETOR_ENTREGA",
                                        c.FieldByName("CODIGO_SETOR_ENTREGA")))
                 c.FieldByName("ID_SETOR_ENTREGA").AsVariant(*s);
             return std::nullopt;
         }},
        {"janela de entrega",
         [](TF_Entidade2_Cliente& f) -> R {
             const db::TField& janela = f.qryCliente.FieldByName("ID_JANELA_ENTREGA");
             // The window is optional, and 0 means the same as none.
             if (NuloOuZero(janela)) return std::nullopt;
             db::TQuery q(kAlias);
             q.SQL.Add("SELECT /*PRG#4370*/ DESCRICAO, NVL(ATIVO, 0) ATIVO FROM ZEPRA_VEN.JANELA_ENTREGA");
             q.SQL.Add(" WHERE ID_JANELA_ENTREGA = :ID_JANELA_ENTREGA");
             q.ParamByName("ID_JANELA_ENTREGA").AsFloat(janela.AsFloat());
             q.Open();
             if (q.IsEmpty())
                 return Falha("janela de entrega", "Atenção! A Janela de Entrega informada não existe no cadastro.",
                              ui::mtWarning);
             // NVL in the query turns a null ATIVO into 0, so a window without a state is treated
             // as inactive.
             if (q.FieldByName("ATIVO").AsFloat() == 0)
                 return Falha("janela de entrega",
                              "Atenção! A Janela de Entrega " + janela.AsString() + " - " +
                                  q.FieldByName("DESCRICAO").AsString() + " não está ativa.",
                              ui::mtWarning);
             return std::nullopt;
         }},
        {"conta contábil",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // Clearing the account number also clears its key, so the row does not keep pointing
             // at the old account.
             if (c.FieldByName("CONTA").IsNull()) {
                 c.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
                 return std::nullopt;
             }
             db::TQuery q(kAlias);
             q.SQL.Add("SELECT /*PRG#4370*/ C.CODIGO_CONTA_CONTABIL, C.ATIVA,");
             q.SQL.Add("       PKG_CONTA_CONTABIL.POSSUI_FILHOS(C.CODIGO_CONTA_CONTABIL) POSSUI_FILHOS");
             q.SQL.Add("  FROM ZEPRA_FIS.CONTA_CONTABIL C WHERE C.CONTA = :CONTA");
             q.ParamByName("CONTA").AsString(c.FieldByName("CONTA").AsString());
             q.Open();
             if (q.IsEmpty()) return Falha("conta contábil", "Conta Contábil não cadastrada!", ui::mtError, "DBEdit2");
             // A null ATIVA passes as active; only an explicit 0 refuses the account.
             if (!q.FieldByName("ATIVA").IsNull() && q.FieldByName("ATIVA").AsFloat() == 0)
                 return Falha("conta contábil", "Conta Contábil informada está desativada!", ui::mtError, "DBEdit2");
             // Only accounts at the bottom of the tree are accepted, so one with children below it
             // is refused.
             if (q.FieldByName("POSSUI_FILHOS").AsFloat() > 0)
                 return Falha("conta contábil", "A conta contábil não é do último nível !", ui::mtError);
             c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
             return std::nullopt;
         }},
        {"tabela de preço",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // Price table numbers are looked up within the current company, through
             // CondicaoEmpresa. The result is assigned even when it is null, so a number without a
             // match removes the key.
             c.FieldByName("SEQUENCIAL_TABELA_PRECO")
                 .AsVariant(BuscaCampo("ZEPRA_VEN.Tabela_Preco", "SEQUENCIAL_TABELA_PRECO", "Numero_Tabela",
                                       CondicaoEmpresa(), c.FieldByName("NUMERO_TABELA").AsVariant()));
             return std::nullopt;
         }},
        {"exportação ao PDV",
         [](TF_Entidade2_Cliente& f) -> R {
             const db::TField& pdv = f.qryCliente.FieldByName("EXPORTAR_MODULO_PDV");
             // Concerns only an existing customer whose export goes from 1 to 0. New rows, and
             // rows that stay at 1 or switch it on, pass without asking permiteDesabilitarECF.
             if (f.qryCliente.State() != db::dsEdit || pdv.OldValue().AsFloat() != 1 || pdv.AsFloat() != 0)
                 return std::nullopt;
             if (f.permiteDesabilitarECF()) return std::nullopt;
             return Falha("exportação ao PDV", "", ui::mtWarning);
         }},
        {"informações comerciais",
         [](TF_Entidade2_Cliente& f) -> R {
             // The whole rule is switched on by a sales parameter; any value but 1 leaves the
             // commercial data unchecked.
             if (f.ParametroVenda("OBRIG_INF_ADIC_PRE_CADASTRO") != 1) return std::nullopt;
             db::TQuery& c = f.qryCliente;
             db::TQuery& q = f.Q_ValidaTipoAtendimento;
             // Closed before the parameters change, so Open runs with this row's values and not an
             // earlier result.
             q.Close();
             for (const char* campo : {"ID_TIPO_ATENDIMENTO", "BANDEJADO", "ID_CLIENTE_METRAGEM",
                                       "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS"}) {
                 db::TParam& p = q.ParamByName(campo);
                 // Typed before Clear, so a null goes out as a numeric null. In the query a null
                 // floor area, staff count or level matches any item, a null BANDEJADO counts as
                 // 0, and a null service type matches nothing and so fails the check.
                 p.DataType(db::ftFloat);
                 if (c.FieldByName(campo).IsNull()) p.Clear();
                 else p.AsFloat(c.FieldByName(campo).AsFloat());
             }
             q.Open();
             // The answer is kept before closing, since the result is gone afterwards.
             const bool confere = !q.IsEmpty();
             q.Close();
             if (!confere)
                 return Falha("informações comerciais",
                              "Dados da Aba \"Informações Comerciais\" não Conferem!\r\nVerifique o Cadastro de Tipo "
                              "de Atendimento.",
                              ui::mtWarning);
             // Tested only once the combination has matched an item, so at most one of the two
             // messages is given.
             if (NuloOuZero(c.FieldByName("ID_CANAL_VENDAS")))
                 return Falha("informações comerciais",
                              "Canal de Vendas não localizado para o Tipo de Cliente e Tipo de Atendimento, Verifique "
                              "o Cadastro Tipo Cliente!",
                              ui::mtWarning);
             return std::nullopt;
         }},
        {"frete",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             const double modalidade = c.FieldByName("CODIGO_MODALIDADE_FRETE").AsFloat();
             // With freight charged, modality 1 is refused while 0 and 3 pass; with freight not
             // charged, the modality is not looked at.
             if (c.FieldByName("COBRAR_FRETE_VENDA").AsFloat() == 1 && modalidade != 0 && modalidade != 3)
                 return Falha("frete", "Atenção! Só é permitido cobrar frete para as modalidades 0 e 3.",
                              ui::mtWarning);
             return std::nullopt;
         }},
        {"horário de recebimento",
         [](TF_Entidade2_Cliente& f) -> R {
             if (f.ParametroVenda("OBRIGA_INF_HORARIO_RECEBIMENTO") == 1 &&
                 Vazio(f.qryCliente.FieldByName("HORARIO_RECEBIMENTO")))
                 return Falha("horário de recebimento",
                              "Atenção! Informe o campo Horário Recebimento na aba Preferências.", ui::mtError,
                              "cxDBCB_HorarioRecebimento", "tsPreferencias");
             return std::nullopt;
         }},
        {"layout do arquivo da expedição",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // The layout is compulsory only while the file is to be sent, and a key of 0 counts
             // as no layout.
             if (c.FieldByName("ENVIAR_ARQUIVO_EXPEDICAO_EMAIL").AsFloat() == 1 &&
                 NuloOuZero(c.FieldByName("ID_LAYOUT_ARQUIVO_EXP_REC")))
                 return Falha("layout do arquivo da expedição",
                              "Quando marcar o campo \"Enviar Arquivo da Expedição por e-mail no Faturamento\" é "
                              "necessário informar o Layout! Por favor, verifique os campos na aba Preferências!",
                              ui::mtInformation);
             return std::nullopt;
         }},
        {"dias fixos de vencimento",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             // With fixed days off, all three dependent columns are cleared, so no old choice
             // stays in the row.
             if (c.FieldByName("UTILIZA_DIAS_FIXOS_VENCIMENTO").AsFloat() != 1) {
                 for (const char* campo : {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS"})
                     c.FieldByName(campo).Clear();
                 return std::nullopt;
             }
             // "M" takes days of the month; any other value, an empty one included, takes days of
             // the week. The list in use has to be filled and the other is cleared, so a saved row
             // never carries both.
             if (c.FieldByName("TIPO_DIAS_PERMITIDOS").AsString() == "M") {
                 if (Vazio(c.FieldByName("DIAS_VENCIMENTO_PERMITIDOS")))
                     return Falha("dias fixos de vencimento", "É Necessário informar os dias de vencimento!",
                                  ui::mtInformation);
                 c.FieldByName("DIAS_SEMANA_PERMITIDOS").Clear();
             } else {
                 if (Vazio(c.FieldByName("DIAS_SEMANA_PERMITIDOS")))
                     return Falha("dias fixos de vencimento",
                                  "É Necessário informar os dias da semana para o vencimento!", ui::mtInformation);
                 c.FieldByName("DIAS_VENCIMENTO_PERMITIDOS").Clear();
             }
             return std::nullopt;
         }},
        {"consulta ao SEFAZ ignorada",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             const db::TField& ignorar = c.FieldByName("IGNORAR_CONSULTA_SEFAZ");
             const db::TQuery& e = f.Entidade();
             const rtl::Variant lido = ignorar.OldValue();
             // The null test comes first because a change from null to 0 is also a change, which
             // the numbers alone might not show.
             const bool mudou = ignorar.IsNull() != lido.IsNull() || ignorar.AsFloat() != lido.AsFloat();
             // The flag belongs to the entity and is in neither statement of the customer row, so
             // a change made here needs its own UPDATE. The rule stands aside for a new customer,
             // an unchanged flag, or an entity that is itself being edited or inserted.
             if (c.State() != db::dsEdit || !mudou || e.State() == db::dsEdit || e.State() == db::dsInsert)
                 return std::nullopt;
             db::TQuery u(kAlias);
             u.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = :IGNORAR_CONSULTA_SEFAZ");
             u.SQL.Add(" WHERE ID_ENTIDADE = :ID_ENTIDADE");
             // The value is copied as a variant so that a null stays null, and the type is set
             // afterwards so that it is still numeric.
             u.ParamByName("IGNORAR_CONSULTA_SEFAZ").Value(ignorar.AsVariant());
             u.ParamByName("IGNORAR_CONSULTA_SEFAZ").DataType(db::ftFloat);
             u.ParamByName("ID_ENTIDADE").AsFloat(c.FieldByName("ID_ENTIDADE").AsFloat());
             u.ExecSQL();
             return std::nullopt;
         }},
        {"redução do ente governamental",
         [](TF_Entidade2_Cliente& f) -> R {
             const db::TField& redutor = f.qryCliente.FieldByName("REDUTOR_TPENTE");
             // A null or exactly 100 passes; 100.5 is refused.
             if (!redutor.IsNull() && redutor.AsFloat() > 100)
                 return Falha("redução do ente governamental",
                              "O valor informado para o campo Redução não pode ser maior que 100%.", ui::mtWarning,
                              "Edt_Redutor_Tpente", "tsDadosPessoais");
             return std::nullopt;
         }},
    };
}

// Pairs each column with a function that fills it on a new row. The functions receive the form
// when they run, not when the list is built, so one list serves every form and reads the entity
// current at that moment.
std::vector<TPadraoCliente> MontaPadroes()
{
    using F = db::TField;
    using C = TF_Entidade2_Cliente;
    auto entidade = [](const char* coluna) {
        // Copies the variant, so a null of the entity stays null in the customer. Only the pointer
        // to the column name is captured, so the name has to be a literal or something else that
        // lasts as long as the list.
        return [coluna](F& campo, C& f) { campo.AsVariant(f.Entidade().FieldByName(coluna).AsVariant()); };
    };
    auto numero = [](double v) { return [v](F& campo, C&) { campo.AsFloat(v); }; };
    auto texto = [](const char* v) { return [v](F& campo, C&) { campo.AsString(v); }; };
    // Buying hours start at 08:00, a third of a day.
    const auto oitoHoras = [](F& campo, C&) { campo.AsDateTime(1.0 / 3.0); };
    // The billing address, phone and e-mail start as copies of the entity's own and can be changed
    // separately afterwards, since GravaCliente does not copy over them.
    std::vector<TPadraoCliente> p = {
        {"ID_ENTIDADE", entidade("ID_ENTIDADE")},
        {"TIPO_PESSOA", entidade("TIPO_ENTIDADE")},
        {"FONE", entidade("FONE")},
        {"FONE_COBRANCA", entidade("FONE")},
        {"INSCRICAO_ESTADUAL", entidade("RG_INSCRICAO")},
        {"NOME_FANTAZIA", entidade("FANTASIA")},
        {"RAZAO_SOCIAL", entidade("NOME")},
        {"ENDERECO", entidade("ENDERECO")},
        {"ENDERECO_COBRANCA", entidade("ENDERECO")},
        {"NUMERO", entidade("NUMERO")},
        {"NUMERO_COBRANCA", entidade("NUMERO")},
        {"DATA_CADASTRO", [](F& campo, C&) { campo.AsDateTime(rtl::Date()); }},
        {"CNPJ_COBRANCA", entidade("CPF_CNPJ")},
        {"CGC", entidade("CPF_CNPJ")},
        {"CEP", entidade("CEP")},
        {"CEP_COBRANCA", entidade("CEP")},
        {"CIDADE", entidade("CIDADE")},
        {"CIDADE_COBRANCA", entidade("CIDADE")},
        {"BAIRRO", entidade("BAIRRO")},
        {"BAIRRO_COBRANCA", entidade("BAIRRO")},
        {"CAIXA_POSTAL", entidade("CAIXA_POSTAL")},
        {"CAIXA_POSTAL_COBRANCA", entidade("CAIXA_POSTAL")},
        {"FAX", entidade("FAX")},
        {"FAX_COBRANCA", entidade("FAX")},
        {"E_MAIL", entidade("E_MAIL")},
        {"E_MAIL_COBRANCA", entidade("E_MAIL")},
        {"UF", entidade("UF")},
        {"CONTATO", entidade("CONTATO")},
        {"QUEBRA_NOTA_LINHA", numero(0)},
        {"TIPO_TROCA", texto("CH")},
        {"ESPECIE_PAGAMENTO", texto("CO")},
        {"BLOQUEIO_AUTOMATICO", numero(1)},
        {"INCLUIR_TAXA_ADICIONAL", numero(0)},
        {"ORIGEM", texto("C")},
    };
    for (const char* c : {"PERMITIR_DESCONTO_ESPECIAL", "REGIME_RICMS_DECRETO_49113", "INCLUIR_TELEMARKETING",
                          "BENEFICIO_PIS_COFINS"})
        p.push_back({c, numero(0)});
    p.push_back({"UTILIZA_PARAMETRO_EXPORTACAO", numero(1)});
    for (const char* c : {"OBS_PIS_COFINS_BENEFICIO", "ISENTA_PEPS", "CONSUMIDOR_FINAL", "ISENTO_SUBSTITUICAO_TRIBUTARIA",
                          "ORGAO_PUBLICO", "EXPORTAR_MODULO_PDV", "BANDEJADO", "EXIGE_INF_PEDIDO_COMPRA_XML",
                          "PERMITE_EXPEDIR_PROD_VENCIDO", "COBRAR_FRETE_VENDA"})
        p.push_back({c, numero(0)});
    p.push_back({"STATUS_COMPRA", numero(1)});
    p.push_back({"UTILIZA_DIAS_FIXOS_VENCIMENTO", numero(0)});
    // These six columns are written only by the insert, through kColunasInsercao.
    for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                          "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
        p.push_back({c, oitoHoras});
    p.push_back({"FORMA_ANALISE_CREDITO", numero(1)});
    for (const char* c : {"CALCULA_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
                          "TPENTEGOV", "REDUTOR_TPENTE"})
        p.push_back({c, numero(0)});
    p.push_back({"QUEBRA_NOTA_ITENS", [](F& campo, C& f) {
                     // Splitting by items starts on for the METODO_C calculation and off for
                     // others.
                     campo.AsFloat(f.ConfigTexto("CALCULO_FATURAMENTO") == "METODO_C" ? 1 : 0);
                 }});
    for (const char* c : {"MOTIVO_ICMSST_ANTECIPADO", "IMPRIMIR_PESO_PADRAO_DANFE"}) p.push_back({c, numero(0)});
    p.push_back({"PERCENTUAL_MORA_DIARIA", [](F& campo, C& f) {
                     // Keeps a rate that is already there. Otherwise the company's rate is used,
                     // or null when the company has no parameter row.
                     if (!NuloOuZero(campo)) return;
                     db::TQuery& q = f.Q_Parametros;
                     // The parameters are read once and stay open, so later new rows use the same
                     // result without another query.
                     if (!q.Active()) {
                         q.ParamByName("CODIGO_EMPRESA").Value(EmpresaAtual());
                         q.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
                         q.Open();
                     }
                     campo.AsVariant(q.IsEmpty() ? rtl::Variant() : q.FieldByName("PERCENTUAL_MORA_DIARIA").AsVariant());
                 }});
    return p;
}

} // namespace

std::string CondicaoEmpresa()
{
    const rtl::Variant empresa = EmpresaAtual();
    // Without a current company no company's row matches.
    return empresa.IsNull() ? std::string("1 = 0") : "CODIGO_EMPRESA = " + rtl::FloatToStr(empresa.AsFloat());
}

const std::vector<TRegraCliente>& CadeiaGravacaoCliente()
{
    // Built on the first call and shared from then on. The rules get the form as an argument and
    // keep no state between posts.
    static const std::vector<TRegraCliente> cadeia = MontaCadeia();
    return cadeia;
}

const std::vector<TPadraoCliente>& PadroesNovoCliente()
{
    static const std::vector<TPadraoCliente> padroes = MontaPadroes();
    return padroes;
}

// --- Queries -------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaQueries()
{
    // Customer and entity are joined strictly, so an entity without a customer row gives an empty
    // result; the other joins are outer, so a missing description does not hide the customer.
    // LIMITE_CREDITO_AJUSTADO prefers the granted limit and falls back to the requested value:
    // 1000 granted and 500 requested gives 1000, 0 granted and 500 requested gives 500.
    Linhas(qryCliente.SQL,
           {"SELECT /*PRG#4370*/ V.*,",
            "       C.LIMITE_CREDITO_SOLICITADO, C.ID_LIMITE_SOLICITACAO, C.LAYOUT_ETQ_CLIENTE_EXPEDICAO,",
            "       C.FORMA_ANALISE_CREDITO, C.ID_JANELA_ENTREGA, E.IGNORAR_CONSULTA_SEFAZ,",
            "       CC.CONTA, CC.DESCRICAO DESCRICAO_CONTA,",
            "       TC.CODIGO CODIGO_TIPO_CADASTRO, TC.DESCRICAO DESCRICAO_TIPO_CADASTRO,",
            "       TF.DESCRICAO DESCRICAO_TIPO_FATURAMENTO, TT.DESCRICAO DESCRICAO_TIPO_TABELA,",
            "       TP.DESCRICAO DESCRICAO_TABELA_PRECO, TP.NUMERO_TABELA,",
            "       AF.DESCRICAO DESCRICAO_ARQUIVO_FATURAMENTO,",
            "       TA.DESCRICAO DESC_FORMA_ANALISE_CREDITO,",
            "       LE.DESCRICAO LAYOUT_ETQ_CLIENTE_DESCRICAO,",
            "       LA.DESCRICAO DESCRICAO_LAYOUT,",
            "       JE.DESCRICAO DESCRICAO_JANELA_ENTREGA,",
            "       TCL.DETALHES DETALHE_TIPO_CLIENTE, TCL.SEQUENCIAL_TABELA_PRECO TIPO_CLIENTE_SEQ_TABELA_PRECO,",
            "       CT.DESCRICAO DESCRICAO_CLIENTE_TAMANHO, TAT.DESCRICAO DESCRICAO_TIPO_ATENDIMENTO,",
            "       CM.DESCRICAO DESCRICAO_CLIENTE_METRAGEM, CN.DESCRICAO NIVEL,",
            "       CF.DESCRICAO DESCRICAO_CLIENTE_FUNCIONARIO, PV.DESCRICAO DESCRICAO_PUBLICO_VENDAS,",
            "       CV.DESCRICAO DESCRICAO_CANAL_VENDAS,",
            "       LS.VALOR_SOLICITADO, LS.SITUACAO,",
            "       (CASE LS.SITUACAO WHEN 'A' THEN 'Aprovado' WHEN 'P' THEN 'Pendente'",
            "                         WHEN 'E' THEN 'Em Avaliação' WHEN 'C' THEN 'Recusada' END)::varchar(20) INFO_SITUACAO,",
            "       CASE WHEN NVL(V.LIMITE_CREDITO, 0) = 0 AND NVL(LS.VALOR_SOLICITADO, 0) = 0 THEN LS.VALOR_SOLICITADO",
            "            WHEN V.LIMITE_CREDITO > 0 THEN V.LIMITE_CREDITO",
            "            WHEN LS.VALOR_SOLICITADO > 0 THEN LS.VALOR_SOLICITADO",
            "            ELSE NVL(LS.VALOR_SOLICITADO, 0) END LIMITE_CREDITO_AJUSTADO",
            "  FROM ZEPRA_FIN.V_CLIENTE V",
            "  JOIN ZEPRA_FIN.CLIENTE C ON C.ID_ENTIDADE = V.ID_ENTIDADE",
            "  JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = V.ID_ENTIDADE",
            "  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = V.CODIGO_CONTA_CONTABIL",
            "  LEFT JOIN ZEPRA_FIN.TIPO_CADASTRO TC ON TC.ID_TIPO_CADASTRO = V.ID_TIPO_CADASTRO",
            "  LEFT JOIN ZEPRA_VEN.TIPO_FATURAMENTO TF ON TF.ID_TIPO_FATURAMENTO = V.ID_TIPO_FATURAMENTO",
            "  LEFT JOIN ZEPRA_VEN.TIPO_TABELA TT ON TT.ID_TIPO_TABELA = V.ID_TIPO_TABELA",
            "  LEFT JOIN ZEPRA_VEN.TABELA_PRECO TP ON TP.SEQUENCIAL_TABELA_PRECO = V.SEQUENCIAL_TABELA_PRECO",
            "  LEFT JOIN ZEPRA_VEN.ARQUIVO_FATURAMENTO AF ON AF.ID_ARQUIVO_FATURAMENTO = V.ID_ARQUIVO_FATURAMENTO",
            "  LEFT JOIN ZEPRA_FIN.TIPO_ANALISE_CREDITO TA ON TA.ID_TIPO_ANALISE_CREDITO = C.FORMA_ANALISE_CREDITO",
            "  LEFT JOIN ZEPRA_VEN.LAYOUT_EXP LE ON LE.ID_LAYOUT_EXP = C.LAYOUT_ETQ_CLIENTE_EXPEDICAO",
            "  LEFT JOIN ZEPRA_VEN.LAYOUT_ARQUIVO_EXP_REC LA ON LA.ID_LAYOUT_ARQUIVO_EXP_REC = V.ID_LAYOUT_ARQUIVO_EXP_REC",
            "  LEFT JOIN ZEPRA_VEN.JANELA_ENTREGA JE ON JE.ID_JANELA_ENTREGA = C.ID_JANELA_ENTREGA",
            // The commercial classification's descriptions.
            "  LEFT JOIN ZEPRA_FIN.TIPO_CLIENTE TCL ON TCL.SEQUENCIAL_TIPO_CLIENTE = V.SEQUENCIAL_TIPO_CLIENTE",
            "  LEFT JOIN ZEPRA_FIN.CLIENTE_TAMANHO CT ON CT.ID_CLIENTE_TAMANHO = V.ID_CLIENTE_TAMANHO",
            "  LEFT JOIN ZEPRA_VEN.TIPO_ATENDIMENTO TAT ON TAT.ID_TIPO_ATENDIMENTO = V.ID_TIPO_ATENDIMENTO",
            "  LEFT JOIN ZEPRA_FIN.CLIENTE_METRAGEM CM ON CM.ID_CLIENTE_METRAGEM = V.ID_CLIENTE_METRAGEM",
            "  LEFT JOIN ZEPRA_FIN.CLIENTE_NIVEIS CN ON CN.ID_CLIENTE_NIVEIS = V.ID_CLIENTE_NIVEIS",
            "  LEFT JOIN ZEPRA_FIN.CLIENTE_FUNCIONARIOS CF ON CF.ID_CLIENTE_FUNCIONARIOS = V.ID_CLIENTE_FUNCIONARIOS",
            "  LEFT JOIN ZEPRA_VEN.PUBLICO_VENDAS PV ON PV.ID_PUBLICO_VENDAS = V.ID_PUBLICO_VENDAS",
            "  LEFT JOIN ZEPRA_VEN.CANAL_VENDAS CV ON CV.ID_CANAL_VENDAS = V.ID_CANAL_VENDAS",
            // The request the customer row refers to, among the customer's
            // requests grouped by value and situation.
            "  LEFT JOIN (SELECT MAX(L.ID_LIMITE_SOLICITACAO) ID_LIMITE_SOLICITACAO, L.VALOR_SOLICITADO, L.SITUACAO",
            "               FROM ZEPRA_FIN.LIMITE_SOLICITACAO L, ZEPRA_FIN.CLIENTE X",
            "              WHERE L.CODIGO_CLIENTE = X.CODIGO_CLIENTE AND X.ID_ENTIDADE = :ID_ENTIDADE",
            "              GROUP BY L.VALOR_SOLICITADO, L.SITUACAO) LS ON LS.ID_LIMITE_SOLICITACAO = C.ID_LIMITE_SOLICITACAO",
            " WHERE V.ID_ENTIDADE = :ID_ENTIDADE",
            " ORDER BY V.RAZAO_SOCIAL"});
    // A post stays in the cache until ApplyUpdates. The select joins many tables, so the writes go
    // through upd_Cliente, whose statements touch the customer table alone.
    qryCliente.CachedUpdates = true;
    qryCliente.SetUpdateObject(&upd_Cliente);
    std::string sets, nomes, valores;
    // One loop feeds the update and the insert, so a column added to the list appears in both. The
    // first column opens the SET clause and each later one follows a comma, while names and values
    // grow side by side and keep the same order.
    for (const char* c : kColunasCliente) {
        sets += std::string(sets.empty() ? "   SET " : ",\n       ") + c + " = " + Valor(c, false);
        nomes += std::string(nomes.empty() ? "" : ", ") + c;
        valores += (valores.empty() ? "" : ", ") + Valor(c, true);
    }
    // These columns go into the insert only, so a change made to them on an existing customer is
    // not written by the update.
    for (const char* c : kColunasInsercao) {
        nomes += std::string(", ") + c;
        valores += ", " + Valor(c, true);
    }
    // The row is found by the key as it was read, because GravaCliente assigns ID_ENTIDADE again
    // before each write.
    upd_Cliente.ModifySQL.SetText("UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE\n" + sets +
                                  "\n WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE");
    upd_Cliente.InsertSQL.SetText("INSERT /*PRG#4370*/ INTO ZEPRA_FIN.CLIENTE\n  (" + nomes + ")\nVALUES\n  (" +
                                  valores + ")");
    Linhas(upd_Cliente.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_FIN.CLIENTE WHERE ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    Linhas(qryCEP.SQL, {"SELECT /*PRG#4370*/ CEP.* FROM ZEPRA_FIN.CEP CEP WHERE CEP.CEP = :CEP"});
    Linhas(qryCidade.SQL, {"SELECT /*PRG#4370*/ C.DESCRICAO, C.UF, C.ID_CIDADE",
                           "  FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP", " WHERE CEP.CODIGO_CIDADE = C.ID_CIDADE",
                           "   AND CEP.CEP = :CEP"});
    Linhas(Q_Parametros.SQL, {"SELECT /*PRG#4370*/ P.ID_PARAMETRO, P.CODIGO_EMPRESA, P.PERCENTUAL_MORA_DIARIA",
                              "  FROM ZEPRA_FIN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // NVL turns unset parameters into 0, so the rules can compare with 1 without a null test. A
    // company without a parameter row still gives no row at all.
    Linhas(Q_ParametrosVenda.SQL,
           {"SELECT /*PRG#4370*/ NVL(P.OBRIG_INF_ADIC_PRE_CADASTRO, 0) OBRIG_INF_ADIC_PRE_CADASTRO,",
            "       NVL(P.TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA,",
            "       NVL(P.OBRIGA_INF_HORARIO_RECEBIMENTO, 0) OBRIGA_INF_HORARIO_RECEBIMENTO",
            "  FROM ZEPRA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // MAX reduces the user's permissions to one value, which keeps the subselect to a single row,
    // and NVL makes it 0 when the user has none. User names are compared without regard to case.
    Linhas(Q_ValidaPanel.SQL,
           {"SELECT /*PRG#4370*/ NVL(P.ATIVAR_CONTROLE_ANALI_CREDITO, 0) ATIVAR_CONTROLE_ANALI_CREDITO,",
            "       NVL((SELECT MAX(A.SOLICITAR_CREDITO) FROM ZEPRA_VEN.PERMISSAO_ANALISE_CREDITO A",
            "             WHERE A.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND UPPER(A.USUARIO) = UPPER(USER)), 0)",
            "         SOLICITAR_CREDITO",
            "  FROM ZEPRA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    // An empty value of the row matches any item's; an empty item's counts as 0.
    Linhas(Q_ValidaTipoAtendimento.SQL,
           {"SELECT /*PRG#4370*/ 1 FROM ZEPRA_VEN.TIPO_ATENDIMENTO_ITEM I",
            " WHERE I.ID_TIPO_ATENDIMENTO = :ID_TIPO_ATENDIMENTO",
            "   AND NVL(I.BANDEJADO, 0) = NVL(:BANDEJADO::numeric, 0)",
            "   AND (:ID_CLIENTE_METRAGEM::numeric IS NULL OR NVL(I.ID_CLIENTE_METRAGEM, 0) = :ID_CLIENTE_METRAGEM)",
            "   AND (:ID_CLIENTE_FUNCIONARIOS::numeric IS NULL OR",
            "        NVL(I.ID_CLIENTE_FUNCIONARIOS, 0) = :ID_CLIENTE_FUNCIONARIOS)",
            "   AND (:ID_CLIENTE_NIVEIS::numeric IS NULL OR NVL(I.ID_CLIENTE_NIVEIS, 0) = :ID_CLIENTE_NIVEIS)"});
}

// --- The customer row ------------------------------------------------------------------

void TF_Entidade2_Cliente::qryClienteAfterInsert(db::TQuery& q)
{
    // Runs on the freshly inserted row, so the entity has to be on the right record already, as
    // many defaults are read from it.
    for (const TPadraoCliente& p : PadroesNovoCliente()) p.valor(q.FieldByName(p.coluna), *this);
    habilitaDesabilitaECF(false);
}

void TF_Entidade2_Cliente::qryClienteBeforePost(db::TQuery&)
{
    // Failures go to Aplica one at a time, in chain order. A rule sees the changes of the rules
    // before it, and the loop goes on to the next rule whenever Aplica returns.
    for (const TRegraCliente& r : CadeiaGravacaoCliente())
        if (std::optional<TFalhaCliente> falha = r.verifica(*this)) Aplica(*falha);
}

void TF_Entidade2_Cliente::qryClienteUpdateError(db::TQuery&, db::EDatabaseError& E, db::TUpdateKind,
                                                 db::TUpdateAction& UpdateAction)
{
    struct TRestricao {
        db::TDBErrorKind erro;
        const char* mensagem;
        QWidget* aba;
        QWidget* foco;
    };
    // Database errors with a known cause, each with its message and the page where the user can
    // mend it. A null foco means that only the page is brought forward.
    const TRestricao restricoes[] = {
        {db::TDBErrorKind::CustomerWithoutSituation, "A situação do cliente não pode ser nula.", tsDadosPessoais,
         DBESITUACAO},
        {db::TDBErrorKind::CustomerWithoutExchangeType, "O tipo de troca não pode estar indefinido.", tsPreferencias,
         nullptr},
        {db::TDBErrorKind::CustomerWithoutPaymentKind, "A espécie de pagamento não pode estar indefinida.",
         tsPreferencias, nullptr},
    };
    // Set before anything else, so the update is aborted for every kind of error, recognised or
    // not.
    UpdateAction = db::uaAbort;
    const db::TDBErrorKind erro = db::ErrorKind(E);
    for (const TRestricao& r : restricoes) {
        if (r.erro != erro) continue;
        ui::MessageBox(r.mensagem, "Mensagem", ui::MB_OK | ui::MB_ICONWARNING);
        // The page comes first: a control on a hidden page is not visible, and the test below
        // would then skip the focus.
        PageControl1->setCurrentWidget(r.aba);
        if (r.foco && r.foco->isEnabled() && r.foco->isVisible()) r.foco->setFocus();
        return;
    }
    // Reached only by errors outside the table, which are shown with the database's own text.
    ui::MessageDlg("Erro durante a gravação dos dados.\n" + E.Message(), ui::mtError, {ui::mbOK});
}

void TF_Entidade2_Cliente::AplicaAtualizacao()
{
    try {
        // The customer row goes first and the relationship to its entity type second; both have to
        // succeed before the cache is released.
        qryCliente.ApplyUpdates();
        TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
        const double idEntidade = qryCliente.FieldByName("ID_ENTIDADE").AsFloat();
        const double idTipo = d.IdTipo(teCliente);
        GaranteRelacionamento(idEntidade, idTipo, "/*PRG#4370*/");
    } catch (...) {
        // Puts the row back in edit so the user can correct it and save again. With the query
        // closed or empty there is no row to edit; in either case the error goes on to the caller.
        if (!Editando() && qryCliente.Active() && !qryCliente.IsEmpty()) qryCliente.Edit();
        throw;
    }
    // Clears the cache only after both writes, so a failure in either leaves the change waiting
    // there.
    qryCliente.CommitUpdates();
}

bool TF_Entidade2_Cliente::GravaCliente()
{
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    // Reset on each save, so the value from an earlier insert does not trigger the consultation at
    // the end.
    inserindoNovo = false;
    // Asked before the write, because the insert state is gone afterwards. A new customer takes
    // the entity's code; an existing one keeps its own.
    if (qryCliente.State() == db::dsInsert) {
        qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat());
        inserindoNovo = true;
    }
    d.PegaDadosEntidade(DadosEntidade);
    // The copies below need a row in edit or insert, and the user may save without having touched
    // the customer.
    if (!Editando()) qryCliente.Edit();
    const std::pair<const char*, const char*> copias[] = {
        {"ID_ENTIDADE", "ID_ENTIDADE"}, {"TIPO_PESSOA", "TIPO_ENTIDADE"}, {"UF", "UF"},
        {"CEP", "CEP"},                 {"CIDADE", "CIDADE"},             {"FONE", "FONE"},
        {"INSCRICAO_ESTADUAL", "RG_INSCRICAO"}, {"NOME_FANTAZIA", "FANTASIA"}, {"RAZAO_SOCIAL", "NOME"},
        {"ENDERECO", "ENDERECO"},       {"NUMERO", "NUMERO"}};
    // The entity is the master of these columns, so each save overwrites what the customer row
    // held. Billing columns are not among them and keep their own values.
    for (const auto& [cliente, entidade] : copias)
        qryCliente.FieldByName(cliente).AsVariant(Entidade().FieldByName(entidade).AsVariant());

    // The billing postcode is checked before anything is written, so a
    // refused save leaves nothing for the next commit.
    const std::string cepCobranca = qryCliente.FieldByName("CEP_COBRANCA").AsString();
    const bool exterior = qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E";
    if (d.Config("UTILIZA_WEBSERVICE_CEP") == 1) {
        // Any result but 0 means not found. The service is asked even for person type "E", but for
        // that type a miss does not stop the save.
        if (d.F_CEP->Consulta(cepCobranca) != 0 && !exterior) {
            ui::MessageDlg("CEP não encontrado!", ui::mtError, {ui::mbOK});
            return false;
        }
    } else if (d.FormaJuridica() != 2) {
        // Without the web service the local postcode table decides, and legal form 2 skips the
        // check. Returning false here comes before AplicaAtualizacao, so the row has not been
        // written.
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ C.DESCRICAO FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP");
        q.SQL.Add(" WHERE C.CODIGO = CEP.CODIGO_CIDADE");
        q.SQL.Add("   AND CEP.CEP = :CEP");
        q.ParamByName("CEP").AsString(cepCobranca);
        q.Open();
        if (q.IsEmpty()) {
            ui::MessageDlg("CEP não encontrado!", ui::mtWarning, {ui::mbOK});
            return false;
        }
    }

    AplicaAtualizacao();
    // Runs after the write, when the customer is stored, and only for a new customer of type "J"
    // whose entity allows the consultation. It uses the entity data read at the start of the save.
    if (inserindoNovo && DadosEntidade.TipoPessoa == "J" &&
        ConsultaSefazHabilitada("ENTIDADE", 0, qryCliente.FieldByName("ID_ENTIDADE").AsFloat()))
        d.ConsultarDadosSefaz(DadosEntidade.CGC, DadosEntidade.UF, EmpresaAtual().AsFloat(),
                              qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), TTipoConsulta::Consulta);
    // True means the row was written. Database errors do not come back as false; AplicaAtualizacao
    // lets them out as exceptions.
    return true;
}
