#include "registry/U_Entidade2_Cliente.h"
#include "registry/U_Entidade2_Cliente_CND.h"
#include "registry/U_Entidade2_Cliente_Agente.h"
#include "registry/U_Entidade2_Cliente_Dependente.h"
#include "registry/U_Entidade2ClienteContaCategoria.h"
#include "registry/U_PropriedadeRuralDetalhe.h"
#include "registry/U_Entidade2_Cliente_Credito.h"
#include "registry/U_Entidade2_Cliente_Informacao.h"
#include "registry/U_Entidade2_Cliente_Proprietario.h"
#include "registry/U_Entidade2_Cliente_Cobranca.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <cmath>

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

TF_Entidade2_Cliente* F_Entidade2_Cliente = nullptr;

namespace {

constexpr const char* kAlias = "Data_Base";

// The entity as GravaCliente last read it, for the registry consultation.
TEntidade DadosEntidade;

// The unit opens its form for the entity edit form's "&Detalhe".
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Cliente>(teCliente);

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
    if (coluna == "IMPRIMIR_PESO_PADRAO_DANFE" || coluna == "TPENTEGOV" || coluna == "REDUTOR_TPENTE")
        return "NVL(:" + coluna + "::numeric, 0)";
    return ":" + coluna;
}

using namespace cadastro;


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
    return q.IsEmpty() ? 0 : q.Fields[0].AsFloat();
}

std::vector<TRegraCliente> MontaCadeia()
{
    using R = std::optional<TFalhaCliente>;
    return {
        {"região de venda",
         [](TF_Entidade2_Cliente& f) -> R {
             const std::string regiao = f.dbeRegiaoVenda->text().toStdString();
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
             if (c.FieldByName("QUEBRA_NOTA_ITENS").AsFloat() != 1 || c.FieldByName("TOTAL_ITENS_QUEBRA").AsFloat() <= total)
                 return std::nullopt;
             c.FieldByName("TOTAL_ITENS_QUEBRA").AsInteger(0);
             return Falha("itens de quebra acima do total",
                          "O total de itens para quebra da Nota Fiscal não pode ultrapassar " +
                              rtl::FloatToStr(total) + "!",
                          ui::mtWarning);
         }},
        {"itens de quebra sem quebra",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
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
             const rtl::Variant s = BuscaCampo("ZEPRA_FIN.SITUACAO_CLIENTE", "SEQUENCIAL_SITUACAO_CLIENTE",
                                               "CODIGO_SITUACAO", "", c.FieldByName("CODIGO_SITUACAO").AsVariant());
             c.FieldByName("SEQUENCIAL_SITUACAO_CLIENTE").AsFloat(s.IsNull() ? 0 : s.AsFloat());
             return std::nullopt;
         }},
        {"cidades",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             c.FieldByName("CODIGO_CIDADE").AsFloat(CidadeDoCEP(c.FieldByName("CEP").AsString()));
             c.FieldByName("CODIGO_CIDADE_COBRANCA").AsFloat(CidadeDoCEP(c.FieldByName("CEP_COBRANCA").AsString()));
             return std::nullopt;
         }},
        {"tipo de cadastro",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             const std::string codigo = rtl::Trim(f.DBEdit20->text().toStdString());
             if (codigo.empty()) {
                 c.FieldByName("ID_TIPO_CADASTRO").Clear();
                 return std::nullopt;
             }
             const rtl::Variant id = BuscaCampo("ZEPRA_FIN.TIPO_CADASTRO", "ID_TIPO_CADASTRO", "Codigo", "", codigo);
             if (id.IsNull())
                 return Falha("tipo de cadastro", "Tipo Cadastro não encontrado!", ui::mtCustom, "DBEdit20");
             if (id.AsFloat() == c.FieldByName("ID_TIPO_CADASTRO").AsFloat() && !c.FieldByName("ID_TIPO_CADASTRO").IsNull())
                 return std::nullopt;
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
             if (NuloOuZero(janela)) return std::nullopt;
             db::TQuery q(kAlias);
             q.SQL.Add("SELECT /*PRG#4370*/ DESCRICAO, NVL(ATIVO, 0) ATIVO FROM ZEPRA_VEN.JANELA_ENTREGA");
             q.SQL.Add(" WHERE ID_JANELA_ENTREGA = :ID_JANELA_ENTREGA");
             q.ParamByName("ID_JANELA_ENTREGA").AsFloat(janela.AsFloat());
             q.Open();
             if (q.IsEmpty())
                 return Falha("janela de entrega", "Atenção! A Janela de Entrega informada não existe no cadastro.",
                              ui::mtWarning);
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
             if (!q.FieldByName("ATIVA").IsNull() && q.FieldByName("ATIVA").AsFloat() == 0)
                 return Falha("conta contábil", "Conta Contábil informada está desativada!", ui::mtError, "DBEdit2");
             if (q.FieldByName("POSSUI_FILHOS").AsFloat() > 0)
                 return Falha("conta contábil", "A conta contábil não é do último nível !", ui::mtError);
             c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
             return std::nullopt;
         }},
        {"tabela de preço",
         [](TF_Entidade2_Cliente& f) -> R {
             db::TQuery& c = f.qryCliente;
             c.FieldByName("SEQUENCIAL_TABELA_PRECO")
                 .AsVariant(BuscaCampo("ZEPRA_VEN.Tabela_Preco", "SEQUENCIAL_TABELA_PRECO", "Numero_Tabela",
                                       CondicaoEmpresa(), c.FieldByName("NUMERO_TABELA").AsVariant()));
             return std::nullopt;
         }},
        {"exportação ao PDV",
         [](TF_Entidade2_Cliente& f) -> R {
             const db::TField& pdv = f.qryCliente.FieldByName("EXPORTAR_MODULO_PDV");
             if (f.qryCliente.State() != db::dsEdit || pdv.OldValue().AsFloat() != 1 || pdv.AsFloat() != 0)
                 return std::nullopt;
             if (f.permiteDesabilitarECF()) return std::nullopt;
             return Falha("exportação ao PDV", "", ui::mtWarning);
         }},
        {"informações comerciais",
         [](TF_Entidade2_Cliente& f) -> R {
             if (f.ParametroVenda("OBRIG_INF_ADIC_PRE_CADASTRO") != 1) return std::nullopt;
             db::TQuery& c = f.qryCliente;
             db::TQuery& q = f.Q_ValidaTipoAtendimento;
             q.Close();
             for (const char* campo : {"ID_TIPO_ATENDIMENTO", "BANDEJADO", "ID_CLIENTE_METRAGEM",
                                       "ID_CLIENTE_FUNCIONARIOS", "ID_CLIENTE_NIVEIS"}) {
                 db::TParam& p = q.ParamByName(campo);
                 p.DataType(db::ftFloat);
                 if (c.FieldByName(campo).IsNull()) p.Clear();
                 else p.AsFloat(c.FieldByName(campo).AsFloat());
             }
             q.Open();
             const bool confere = !q.IsEmpty();
             q.Close();
             if (!confere)
                 return Falha("informações comerciais",
                              "Dados da Aba \"Informações Comerciais\" não Conferem!\r\nVerifique o Cadastro de Tipo "
                              "de Atendimento.",
                              ui::mtWarning);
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
             if (c.FieldByName("UTILIZA_DIAS_FIXOS_VENCIMENTO").AsFloat() != 1) {
                 for (const char* campo : {"DIAS_VENCIMENTO_PERMITIDOS", "TIPO_DIAS_PERMITIDOS", "DIAS_SEMANA_PERMITIDOS"})
                     c.FieldByName(campo).Clear();
                 return std::nullopt;
             }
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
             const bool mudou = ignorar.IsNull() != lido.IsNull() || ignorar.AsFloat() != lido.AsFloat();
             if (c.State() != db::dsEdit || !mudou || e.State() == db::dsEdit || e.State() == db::dsInsert)
                 return std::nullopt;
             db::TQuery u(kAlias);
             u.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_VEN.ENTIDADE SET IGNORAR_CONSULTA_SEFAZ = :IGNORAR_CONSULTA_SEFAZ");
             u.SQL.Add(" WHERE ID_ENTIDADE = :ID_ENTIDADE");
             u.ParamByName("IGNORAR_CONSULTA_SEFAZ").Value(ignorar.AsVariant());
             u.ParamByName("IGNORAR_CONSULTA_SEFAZ").DataType(db::ftFloat);
             u.ParamByName("ID_ENTIDADE").AsFloat(c.FieldByName("ID_ENTIDADE").AsFloat());
             u.ExecSQL();
             return std::nullopt;
         }},
        {"redução do ente governamental",
         [](TF_Entidade2_Cliente& f) -> R {
             const db::TField& redutor = f.qryCliente.FieldByName("REDUTOR_TPENTE");
             if (!redutor.IsNull() && redutor.AsFloat() > 100)
                 return Falha("redução do ente governamental",
                              "O valor informado para o campo Redução não pode ser maior que 100%.", ui::mtWarning,
                              "Edt_Redutor_Tpente", "tsDadosPessoais");
             return std::nullopt;
         }},
    };
}

std::vector<TPadraoCliente> MontaPadroes()
{
    using F = db::TField;
    using C = TF_Entidade2_Cliente;
    auto entidade = [](const char* coluna) {
        return [coluna](F& campo, C& f) { campo.AsVariant(f.Entidade().FieldByName(coluna).AsVariant()); };
    };
    auto numero = [](double v) { return [v](F& campo, C&) { campo.AsFloat(v); }; };
    auto texto = [](const char* v) { return [v](F& campo, C&) { campo.AsString(v); }; };
    // Buying hours start at 08:00, a third of a day.
    const auto oitoHoras = [](F& campo, C&) { campo.AsDateTime(1.0 / 3.0); };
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
    for (const char* c : {"COMPRA_SEG_HORARIO", "COMPRA_TER_HORARIO", "COMPRA_QUA_HORARIO", "COMPRA_QUI_HORARIO",
                          "COMPRA_SEX_HORARIO", "COMPRA_SAB_HORARIO"})
        p.push_back({c, oitoHoras});
    p.push_back({"FORMA_ANALISE_CREDITO", numero(1)});
    for (const char* c : {"CALCULA_ICMSST_ANTECIPADO", "LIMINAR_EXCLUIR_ICMS_BASE_PIS", "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL",
                          "TPENTEGOV", "REDUTOR_TPENTE"})
        p.push_back({c, numero(0)});
    p.push_back({"QUEBRA_NOTA_ITENS", [](F& campo, C& f) {
                     campo.AsFloat(f.ConfigTexto("CALCULO_FATURAMENTO") == "METODO_C" ? 1 : 0);
                 }});
    for (const char* c : {"MOTIVO_ICMSST_ANTECIPADO", "IMPRIMIR_PESO_PADRAO_DANFE"}) p.push_back({c, numero(0)});
    p.push_back({"PERCENTUAL_MORA_DIARIA", [](F& campo, C& f) {
                     if (!NuloOuZero(campo)) return;
                     db::TQuery& q = f.Q_Parametros;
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
    static const std::vector<TRegraCliente> cadeia = MontaCadeia();
    return cadeia;
}

const std::vector<TPadraoCliente>& PadroesNovoCliente()
{
    static const std::vector<TPadraoCliente> padroes = MontaPadroes();
    return padroes;
}

TF_Entidade2_Cliente::TF_Entidade2_Cliente(QObject* owner)
    : qryCliente(kAlias), qryCEP(kAlias), qryCidade(kAlias),
      Q_Parametros(kAlias), Q_ParametrosVenda(kAlias), Q_ValidaPanel(kAlias), Q_ValidaTipoAtendimento(kAlias),
      qryCND(kAlias), qryMatriz(kAlias), qryFilial(kAlias), qryLocalEntrega(kAlias),
      Q_Ocorrencia(kAlias), Q_Bloqueio(kAlias), Q_Secao(kAlias), Q_Dependentes(kAlias), Q_ClienteRepresentante(kAlias),
      Q_ParametroConta(kAlias), Q_CategoriaSaida(kAlias), Q_Propriedade(kAlias), qryContatoCliente(kAlias),
      Q_RestricaoSIFCliente(kAlias), Qr_TipoEnteGovernamental(kAlias), Qr_TipoOperGovernamental(kAlias),
      Q_Entidade2_Proprietario(kAlias), Q_Limite(kAlias), Q_Documentacao(kAlias), Q_Entidade2_Fornecedor(kAlias),
      Q_Entidade2_Informacao(kAlias), Q_Especie_Cobranca(kAlias), Q_Instrucao_Cliente(kAlias),
      Q_ModalidadeFrete(kAlias), Q_CNAECliente(kAlias), Q_TabelaPreco(kAlias), Q_BuscaCanalVendas(kAlias)
{
    setObjectName("F_Entidade2_Cliente");
    setWindowTitle("Entidade Cliente");
    ui::SetOwner(this, owner);
    F_Entidade2_Cliente = this;
    CriaQueries();
    CriaComponentes();
    LigaEventos();
}

TF_Entidade2_Cliente::~TF_Entidade2_Cliente()
{
    ui::Guard(this, [this] { FormDestroy(this); });
}

// --- Queries -------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaQueries()
{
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
    qryCliente.CachedUpdates = true;
    qryCliente.SetUpdateObject(&upd_Cliente);
    std::string sets, nomes, valores;
    for (const char* c : kColunasCliente) {
        sets += std::string(sets.empty() ? "   SET " : ",\n       ") + c + " = " + Valor(c, false);
        nomes += std::string(nomes.empty() ? "" : ", ") + c;
        valores += (valores.empty() ? "" : ", ") + Valor(c, true);
    }
    for (const char* c : kColunasInsercao) {
        nomes += std::string(", ") + c;
        valores += ", " + Valor(c, true);
    }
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
    Linhas(Q_ParametrosVenda.SQL,
           {"SELECT /*PRG#4370*/ NVL(P.OBRIG_INF_ADIC_PRE_CADASTRO, 0) OBRIG_INF_ADIC_PRE_CADASTRO,",
            "       NVL(P.TABELA_PRECO_DESCENTRALIZADA, 0) TABELA_PRECO_DESCENTRALIZADA,",
            "       NVL(P.OBRIGA_INF_HORARIO_RECEBIMENTO, 0) OBRIGA_INF_HORARIO_RECEBIMENTO",
            "  FROM ZEPRA_VEN.PARAMETROS P WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA"});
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

// --- Components ------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaComponentes()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    dsCliente = new ui::TDataSource(this, &qryCliente);
    dsCliente->setObjectName("dsCliente");

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    const std::pair<QWidget**, std::pair<const char*, const char*>> paginas[] = {
        {&tsDadosPessoais, {"tsDadosPessoais", "Dados pessoais"}},
        {&tsEnderecoCobranca, {"tsEnderecoCobranca", "Endereços"}},
        {&TbSCredito, {"TbSCredito", "Crédito"}},
        {&tsPreferencias, {"tsPreferencias", "Preferências"}},
        {&tabCND, {"tabCND", "CND"}},
        {&tabSuframa, {"tabSuframa", "Suframa"}},
        {&TabInfoComerciais, {"TabInfoComerciais", "Informações Comerciais"}},
        {&TbsContabilidade, {"TbsContabilidade", "Contabilidade"}},
        {&tsRede, {"tsRede", "Rede"}},
        {&TbsCliente_Repres, {"TbsCliente_Repres", "Agentes de Vendas"}},
        {&TsHitorico_Bloqueio, {"TsHitorico_Bloqueio", "Bloqueios"}},
        {&TabSheet1, {"TabSheet1", "Ocorrências"}},
        {&TsDependentes, {"TsDependentes", "Dependentes"}},
        {&TsInformacoes, {"TsInformacoes", "Informações"}},
        {&TabPropriedade, {"TabPropriedade", "Propriedades Rurais"}},
        {&TabContatoCliente, {"TabContatoCliente", "Contatos"}},
        {&TabSecoes, {"TabSecoes", "Seções"}},
        {&tabECF, {"tabECF", "ECF"}},
        {&tabObservacoes, {"tabObservacoes", "Observações"}},
    };
    for (const auto& [pagina, nomes] : paginas) {
        *pagina = Nomeado(new QWidget(PageControl1), nomes.first);
        PageControl1->addTab(*pagina, QString::fromUtf8(nomes.second));
    }

    CriaDadosPessoais();
    // --- "Endereços" ---
    {
        QWidget* e = tsEnderecoCobranca;
        auto* raizEnderecos = new QVBoxLayout(e);
        // A group's bound edits: where each goes and what it may do.
        struct TLinhaEndereco {
            ui::TDBEdit** edit;
            const char* nome;
            const char* campo;
            const char* rotulo;
            int linha, coluna;
            enum { Livre, SoLeitura, Fixo, Coordenada, ComoDigitado } modo;
        };
        auto monta = [&](QGroupBox* grupo, QGridLayout* g, std::initializer_list<TLinhaEndereco> linhas) {
            for (const TLinhaEndereco& l : linhas) {
                const bool maiusculas = l.modo != TLinhaEndereco::Coordenada && l.modo != TLinhaEndereco::ComoDigitado;
                ui::TDBEdit* edit = Edit(grupo, l.nome, dsCliente, l.campo, maiusculas);
                if (l.edit) *l.edit = edit;
                if (l.modo == TLinhaEndereco::SoLeitura || l.modo == TLinhaEndereco::Fixo) edit->setReadOnly(true);
                if (l.modo == TLinhaEndereco::Fixo) edit->setEnabled(false);
                if (l.modo == TLinhaEndereco::Coordenada) edit->installEventFilter(this);
                g->addWidget(Rotulo(grupo, l.rotulo), l.linha, l.coluna);
                g->addWidget(edit, l.linha, l.coluna + 1);
            }
        };
        using L = TLinhaEndereco;
        // The main address is the entity's, copied in; only the reference
        // point and the coordinates are the customer's own.
        auto* principal = Nomeado(new QGroupBox("Principal", e), "gbPrincipal");
        auto* gp = new QGridLayout(principal);
        monta(principal, gp,
              {{nullptr, "dbePrincipalEndereco", "ENDERECO", "Endereço", 0, 0, L::Fixo},
               {nullptr, "dbePrincipalNumero", "NUMERO", "Número", 0, 2, L::Fixo},
               {nullptr, "dbePrincipalBairro", "BAIRRO", "Bairro", 1, 0, L::Fixo},
               {nullptr, "dbePrincipalCEP", "CEP", "CEP", 1, 2, L::Fixo},
               {nullptr, "dbePrincipalCidade", "CIDADE", "Cidade", 2, 0, L::Fixo},
               {nullptr, "dbePrincipalUF", "UF", "UF", 2, 2, L::Fixo},
               {nullptr, "dbePrincipalEmail", "E_MAIL", "E-Mail", 3, 0, L::SoLeitura},
               {nullptr, "dbePrincipalFone", "FONE", "Telefone", 3, 2, L::SoLeitura},
               {nullptr, "dbePrincipalFax", "FAX", "FAX", 4, 0, L::SoLeitura},
               {nullptr, "dbePrincipalCaixaPostal", "CAIXA_POSTAL", "Caixa Postal", 4, 2, L::SoLeitura},
               {nullptr, "dbePrincipalPontoReferencia", "PONTO_REFERENCIA", "Ponto de Referência", 5, 0, L::Livre},
               {&dbeLatitude, "dbeLatitude", "LATITUDE", "Latitude", 6, 0, L::Coordenada},
               {&dbeLongitude, "dbeLongitude", "LONGITUDE", "Longitude", 6, 2, L::Coordenada}});
        btnMapsPrincipal = Nomeado(new ui::TSpeedButton("Visualizar Localização", principal), "btnMapsPrincipal");
        gp->addWidget(btnMapsPrincipal, 6, 4);
        raizEnderecos->addWidget(principal);

        auto* cobrancaGrupo = Nomeado(new QGroupBox("Cobrança", e), "gbCobranca");
        auto* g = new QGridLayout(cobrancaGrupo);
        g->addWidget(Rotulo(cobrancaGrupo, "CEP"), 0, 0);
        dbeCEP = Edit(cobrancaGrupo, "dbeCEP", dsCliente, "CEP_COBRANCA");
        g->addWidget(dbeCEP, 0, 1);
        auto* botoesCEP = new QHBoxLayout;
        sbPesquisaCEP = Nomeado(new ui::TSpeedButton("...", cobrancaGrupo), "sbPesquisaCEP");
        btnPesquisaCEPCobranca = Nomeado(new ui::TSpeedButton("Pesquisar CEP", cobrancaGrupo), "btnPesquisaCEPCobranca");
        btnPesquisaCEPCobranca->setEnabled(false);
        SpeedButton6 = Nomeado(new ui::TSpeedButton("+", cobrancaGrupo), "SpeedButton6");
        SpeedButton6->setToolTip("Cadastrar Cep");
        for (QWidget* w : {sbPesquisaCEP, btnPesquisaCEPCobranca, SpeedButton6}) botoesCEP->addWidget(w);
        g->addLayout(botoesCEP, 0, 2, 1, 2);
        monta(cobrancaGrupo, g,
              {{&dbeEndereco, "dbeEndereco", "ENDERECO_COBRANCA", "Endereço", 1, 0, L::Livre},
               {&DBENUMERO, "DBENUMERO", "NUMERO_COBRANCA", "Número", 1, 2, L::Livre},
               {&dbeBairro, "dbeBairro", "BAIRRO_COBRANCA", "Bairro", 2, 0, L::Livre},
               {&dbeCaixaPostal, "dbeCaixaPostal", "CAIXA_POSTAL_COBRANCA", "Caixa Postal", 2, 2, L::Livre},
               {&dbeCidade, "dbeCidade", "CIDADE_COBRANCA", "Cidade", 3, 0, L::Fixo},
               {&dbeUF, "dbeUF", "UF_COBRANCA", "UF", 3, 2, L::Fixo},
               {&dbeTelefone, "dbeTelefone", "FONE_COBRANCA", "Telefone", 4, 0, L::Livre},
               {&dbeFAX, "dbeFAX", "FAX_COBRANCA", "FAX", 4, 2, L::Livre},
               {&dbeEmail, "dbeEmail", "E_MAIL_COBRANCA", "E-Mail", 5, 0, L::ComoDigitado},
               {&DBEdit18, "DBEdit18", "CNPJ_COBRANCA", "CNPJ Cobrança", 5, 2, L::Livre},
               {&DBEdit1, "DBEdit1", "PONTO_REFERENCIA_COBRANCA", "Ponto de Referência", 6, 0, L::Livre},
               {&dbeLatitudeCobranca, "dbeLatitudeCobranca", "LATITUDE_COBRANCA", "Latitude", 7, 0, L::Coordenada},
               {&dbeLongitudeCobranca, "dbeLongitudeCobranca", "LONGITUDE_COBRANCA", "Longitude", 7, 2,
                L::Coordenada}});
        btnMapsCobranca = Nomeado(new ui::TSpeedButton("Visualizar Localização", cobrancaGrupo), "btnMapsCobranca");
        g->addWidget(btnMapsCobranca, 7, 4);
        raizEnderecos->addWidget(cobrancaGrupo);

        auto* locais = Nomeado(new QGroupBox("Local de Entrega", e), "gbLocalEntrega");
        CriaLocalEntrega(locais);
        raizEnderecos->addWidget(locais, 1);

        auto* horario = Nomeado(new QGroupBox("Horário de Entrega", e), "gbHorarioEntrega");
        auto* lh = new QHBoxLayout(horario);
        DBEdit24 = Edit(horario, "DBEdit24", dsCliente, "HORARIO_ENTREGA");
        lh->addWidget(DBEdit24);
        raizEnderecos->addWidget(horario);
    }
    // --- "Preferências" ---
    {
        QWidget* p = tsPreferencias;
        auto* g = new QGridLayout(p);
        g->addWidget(Rotulo(p, "Horário Recebimento"), 0, 0);
        cxDBCB_HorarioRecebimento = Nomeado(new ui::TDBComboBox(p), "cxDBCB_HorarioRecebimento");
        cxDBCB_HorarioRecebimento->SetDataSource(dsCliente);
        cxDBCB_HorarioRecebimento->SetDataField("HORARIO_RECEBIMENTO");
        g->addWidget(cxDBCB_HorarioRecebimento, 0, 1);
        DBCHK_enviaemail = Caixa(p, "DBCHK_enviaemail", "Enviar Arquivo Da Expedição por e-mail no Faturamento",
                                 dsCliente, "ENVIAR_ARQUIVO_EXPEDICAO_EMAIL");
        g->addWidget(DBCHK_enviaemail, 1, 0, 1, 2);
        RdG_MotivoAntecipacaoICMSST = Radio(p, "RdG_MotivoAntecipacaoICMSST", "Motivo", dsCliente,
                                            "MOTIVO_ICMSST_ANTECIPADO", {{"Possui Liminar", "0"}, {"Envia Guia Paga", "1"}});
        DBCheckBox4 = Caixa(p, "DBCheckBox4", "Incluir Taxa Adicional para Vendas Abaixo do Valor Mínimo", dsCliente,
                            "INCLUIR_TAXA_ADICIONAL");
        g->addWidget(DBCheckBox4, 4, 0, 1, 2);
        DBCheckBox3 = Caixa(p, "DBCheckBox3", "Incluir no Telemarketing", dsCliente, "INCLUIR_TELEMARKETING");
        g->addWidget(DBCheckBox3, 5, 0, 1, 2);
        DBCheckBox10 = Caixa(p, "DBCheckBox10", "Consumidor Final", dsCliente, "CONSUMIDOR_FINAL");
        g->addWidget(DBCheckBox10, 6, 0, 1, 2);
        PgCtrl_Preferencias = Nomeado(new QTabWidget(p), "PgCtrl_Preferencias");
        g->addWidget(PgCtrl_Preferencias, 7, 0, 1, 4);
        g->setRowStretch(7, 1);
        g->addWidget(CriaVendas(p), 0, 3, 7, 1);
        CriaCobranca(PgCtrl_Preferencias);
        CriaTabelaPreco(PgCtrl_Preferencias);
        CriaFrete(PgCtrl_Preferencias);
        CriaCNAE(PgCtrl_Preferencias);
        CriaLinhas(PgCtrl_Preferencias);
        CriaCategorias(PgCtrl_Preferencias);
    }
    // --- "Suframa" ---
    {
        auto* g = new QGridLayout(tabSuframa);
        DBNumEdit1 = Edit(tabSuframa, "DBNumEdit1", dsCliente, "ALIQUOTA_PIS", false);
        DBNumEdit2 = Edit(tabSuframa, "DBNumEdit2", dsCliente, "ALIQUOTA_COFINS", false);
        g->addWidget(Rotulo(tabSuframa, "PIS"), 0, 0);
        g->addWidget(DBNumEdit1, 0, 1);
        g->addWidget(Rotulo(tabSuframa, "%"), 0, 2);
        g->addWidget(Rotulo(tabSuframa, "COFINS"), 1, 0);
        g->addWidget(DBNumEdit2, 1, 1);
        g->addWidget(Rotulo(tabSuframa, "%"), 1, 2);
        DBCheckBox7 = Caixa(tabSuframa, "DBCheckBox7", "Benefício PIS / COFINS ", dsCliente, "BENEFICIO_PIS_COFINS");
        DBCheckBox8 =
            Caixa(tabSuframa, "DBCheckBox8", "Exibir observações corpo nota", dsCliente, "OBS_PIS_COFINS_BENEFICIO");
        g->addWidget(DBCheckBox7, 2, 0, 1, 3);
        g->addWidget(DBCheckBox8, 3, 0, 1, 3);
        g->setRowStretch(4, 1);
    }
    // --- "Rede" ---
    {
        Linhas(qryMatriz.SQL, {"SELECT /*PRG#4370*/ C.CGC_MATRIZ, E.NOME",
                               "  FROM ZEPRA_FIN.CLIENTE C JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
                               " WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND C.CGC = C.CGC_MATRIZ"});
        Linhas(qryFilial.SQL, {"SELECT /*PRG#4370*/ E.CPF_CNPJ, E.NOME, E.FANTASIA",
                               "  FROM ZEPRA_FIN.CLIENTE C JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = C.ID_ENTIDADE",
                               " WHERE C.CGC_MATRIZ = :CGC_MATRIZ AND E.CPF_CNPJ <> :CGC_MATRIZ",
                               " ORDER BY E.NOME"});
        qryMatriz.AfterOpen = [this](db::TQuery& q) { q.FieldByName("CGC_MATRIZ").EditMask = MASK_CNPJ; };
        dsMatriz = new ui::TDataSource(this, &qryMatriz);
        dsFilial = new ui::TDataSource(this, &qryFilial);
        auto* l = new QVBoxLayout(tsRede);
        auto* matriz = new QGridLayout;
        dbtRazaoSocialMatriz = Texto(tsRede, "dbtRazaoSocialMatriz", dsMatriz, "NOME");
        dbtCGCMatriz = Texto(tsRede, "dbtCGCMatriz", dsMatriz, "CGC_MATRIZ");
        matriz->addWidget(Rotulo(tsRede, "Matriz"), 0, 0);
        matriz->addWidget(dbtRazaoSocialMatriz, 0, 1);
        matriz->addWidget(dbtCGCMatriz, 0, 2);
        l->addLayout(matriz);
        QLabel* filiais = Rotulo(tsRede, "&Filial(is)");
        l->addWidget(filiais);
        dbgRede = Nomeado(new ui::TDBGrid(tsRede), "dbgRede");
        filiais->setBuddy(dbgRede);
        dbgRede->ReadOnly = true;
        dbgRede->setSelectionBehavior(QAbstractItemView::SelectRows);
        dbgRede->SetDataSource(dsFilial);
        dbgRede->AddColumn("CPF_CNPJ", "CNPJ", 130);
        dbgRede->AddColumn("NOME", "Razão Social", 260);
        dbgRede->AddColumn("FANTASIA", "Nome de Fantasia", 200);
        l->addWidget(dbgRede, 1);
    }
    // --- "Observações" ---
    {
        auto* l = new QVBoxLayout(tabObservacoes);
        auto* grupo = new QGroupBox(QString::fromUtf8("Observações"), tabObservacoes);
        auto* lg = new QVBoxLayout(grupo);
        dbmObservacao = Nomeado(new ui::TDBMemo(grupo), "dbmObservacao");
        dbmObservacao->SetDataSource(dsCliente);
        dbmObservacao->SetDataField("OBSERVACAO");
        lg->addWidget(dbmObservacao);
        l->addWidget(grupo);
    }
    CriaCND();
    CriaOcorrencias();
    CriaSecoes();
    CriaDependentes();
    CriaAgentes();
    CriaContabilidade();
    CriaPropriedades();
    CriaContatos();
    CriaRestricoesSIF();
    CriaCredito();
    CriaInformacoes();
    CriaInfoComerciais();
    // --- "ECF" ---
    {
        auto* g = new QGridLayout(tabECF);
        g->addWidget(Rotulo(tabECF, "Desconto Venda ECF"), 0, 0);
        edtDescontoVendaECF = Edit(tabECF, "edtDescontoVendaECF", dsCliente, "DESCONTO_VENDA_ECF", false);
        g->addWidget(edtDescontoVendaECF, 0, 1);
        cbExportarParaModuloPDV =
            Caixa(tabECF, "cbExportarParaModuloPDV", "Exportar para Módulo PDV", dsCliente, "EXPORTAR_MODULO_PDV");
        g->addWidget(cbExportarParaModuloPDV, 1, 0, 1, 2);
        g->setRowStretch(2, 1);
    }

    // No command for a new record on this form.
    B_Novo->hide();
    B_Novo->setFixedWidth(0);
    Novo1->setEnabled(false);
    Novo1->setVisible(false);
    PageControl1->setCurrentWidget(tsDadosPessoais);
    resize(760, 560);
}

void TF_Entidade2_Cliente::LigaEventos()
{
    qryCliente.AfterOpen = [this](db::TQuery& q) { qryClienteAfterOpen(q); };
    qryCliente.AfterInsert = [this](db::TQuery& q) { qryClienteAfterInsert(q); };
    qryCliente.BeforePost = [this](db::TQuery& q) { qryClienteBeforePost(q); };
    qryCliente.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k, db::TUpdateAction& a) {
        qryClienteUpdateError(q, e, k, a);
    };
    qryCliente.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] { dsClienteDataChange(); });
    });
    ui::Connect(cbExportarParaModuloPDV, &QCheckBox::clicked, this,
                [this] { habilitaDesabilitaECF(cbExportarParaModuloPDV->isChecked()); });
    dbeCEP->OnExit = [this](QObject* s) { dbeCEPExit(s); };
    ui::Connect(sbPesquisaCEP, &QToolButton::clicked, this, [this] { sbPesquisaCEPClick(sbPesquisaCEP); });
    ui::Connect(btnPesquisaCEPCobranca, &QToolButton::clicked, this,
                [this] { btnPesquisaCEPCobrancaClick(btnPesquisaCEPCobranca); });
    dbeCEP->installEventFilter(this);
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // A new row's billing address starts from its postcode.
        if (PageControl1->currentWidget() == tsEnderecoCobranca && qryCliente.State() == db::dsInsert)
            dbeCEPExit(dbeCEP);
        if (PageControl1->currentWidget() == TbsCliente_Repres) AbreAgentes();
        if (PageControl1->currentWidget() == TbsContabilidade) MostraContabilidade();
        if (PageControl1->currentWidget() == tsPreferencias) MostraPreferencias();
    });
    ui::Connect(btnMapsPrincipal, &QToolButton::clicked, this, [this] {
        VisualizaMapa(dbeLatitude->text().toStdString(), dbeLongitude->text().toStdString());
    });
    ui::Connect(btnMapsCobranca, &QToolButton::clicked, this, [this] {
        VisualizaMapa(dbeLatitudeCobranca->text().toStdString(), dbeLongitudeCobranca->text().toStdString());
    });
    for (ui::TDBCheckBox* c : {DBCheckBox7, DBCheckBox8})
        ui::Connect(c, &QCheckBox::clicked, this, [this, c] { DBCheckBox7Click(c); });
    ui::Connect(DBCHK_enviaemail, &QCheckBox::clicked, this,
                [this] { HabilitaLayoutExpedicao(DBCHK_enviaemail->isChecked()); });
    for (QWidget* w : std::initializer_list<QWidget*>{DBESITUACAO, dbeRegiaoVenda, DBEdit19, edtRota, dbeJanelaEntrega,
                                                      DBEdit20, LkpCB_TipoOperTpente})
        w->installEventFilter(this);
    pesquisasF3_.insert(pesquisasF3_.end(), {{DBESITUACAO, sbPesquisaSituacao},
                                             {dbeRegiaoVenda, sbPesquisaRegiao},
                                             {DBEdit19, b_Setor},
                                             {edtRota, btnRota},
                                             {dbeJanelaEntrega, b_JanelaEntrega},
                                             {dbeCEP, btnPesquisaCEPCobranca},
                                             {DBEdit2, b_conta_contabil},
                                             {Edt_ContaSintetica, SpB_ContaSintetica}});
    cbExportarParaModuloPDV->installEventFilter(this);
}

bool TF_Entidade2_Cliente::eventFilter(QObject* watched, QEvent* event)
{
    // Before the export flag may be switched off: a customer already
    // integrated keeps it, and pending exports are cancelled.
    if (watched == cbExportarParaModuloPDV && cbExportarParaModuloPDV->isChecked() &&
        ((event->type() == QEvent::MouseButtonPress &&
          static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) ||
         (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space)) &&
        !permiteDesabilitarECF())
        return true;
    if (event->type() == QEvent::KeyPress &&
        (watched == dbeLatitude || watched == dbeLongitude || watched == dbeLatitudeCobranca ||
         watched == dbeLongitudeCobranca)) {
        auto* k = static_cast<QKeyEvent*>(event);
        const bool controle = k->modifiers() & Qt::ControlModifier;
        char16_t tecla = 0;
        if (controle && k->key() == Qt::Key_C) tecla = 3;
        else if (controle && k->key() == Qt::Key_V) tecla = 22;
        else if (controle && k->key() == Qt::Key_X) tecla = 24;
        else if (k->key() == Qt::Key_Backspace) tecla = 8;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
        else if (!k->text().isEmpty()) tecla = k->text()[0].unicode();
        // Keys that type nothing (arrows, Delete) are not the filter's.
        if (tecla != 0) {
            const std::string texto = static_cast<QLineEdit*>(watched)->text().toStdString();
            FiltraTeclaCoordenada(texto, tecla);
            if (tecla == 0) return true;
        }
    }
    if (watched == edtDiasPermitidos && event->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(event);
        char16_t tecla = 0;
        if (k->key() == Qt::Key_Backspace) tecla = 8;
        else if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) tecla = 13;
        else if (!k->text().isEmpty() && !(k->modifiers() & Qt::ControlModifier)) tecla = k->text()[0].unicode();
        // Keys that type nothing (arrows, Delete) are not the filter's.
        if (tecla != 0) {
            edtDiasPermitidosKeyPress(tecla);
            if (tecla == 0) return true;
        }
    }
    if (watched == Edt_ContaSintetica && event->type() == QEvent::FocusOut &&
        !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason()))
        ui::Guard(this, [this] { Edt_ContaSinteticaExit(Edt_ContaSintetica); });
    if (event->type() == QEvent::KeyPress && watched == DBGrid15 &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard(this, [&] { DBGrid15KeyDown(Qt::Key_F3); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && (watched == DBGrid17 || watched == DBGrid16)) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        if (watched == DBGrid17 && tecla == Qt::Key_F3) {
            ui::Guard(this, [&] { DBGrid17KeyDown(tecla); });
            return true;
        }
        // Up and Down post the contact being typed before they move.
        if (watched == DBGrid16 && (tecla == Qt::Key_Up || tecla == Qt::Key_Down) &&
            edicao::Editando(qryContatoCliente)) {
            bool gravou = false;
            ui::Guard(this, [&] {
                qryContatoCliente.Post();
                gravou = true;
            });
            if (!gravou) return true;
        }
    }
    // The operation kind's list drops down as soon as it gets the focus.
    if (watched == LkpCB_TipoOperTpente && event->type() == QEvent::FocusIn &&
        !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason()))
        QMetaObject::invokeMethod(LkpCB_TipoOperTpente, &QComboBox::showPopup, Qt::QueuedConnection);
    // F3 in the registration type runs its lookup whatever its button's state.
    if (watched == DBEdit20 && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard(this, [this] { PesquisaCodigo(DBEdit20); });
        return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        for (const auto& [edit, botao] : pesquisasF3_) {
            if (watched != edit) continue;
            if (botao->isEnabled()) botao->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers -----------------------------------------------------------------------

void TF_Entidade2_Cliente::AbrePorCliente(double codigo, std::initializer_list<db::TQuery*> listas)
{
    for (db::TQuery* q : listas) {
        q->Close();
        q->ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
        q->ParamByName("CODIGO_CLIENTE").DataType(db::ftFloat);
        q->Open();
    }
}

void TF_Entidade2_Cliente::PesquisaPorF3(QWidget* edit, ui::TSpeedButton* botao)
{
    edit->installEventFilter(this);
    pesquisasF3_.emplace_back(edit, botao);
}

db::TQuery& TF_Entidade2_Cliente::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Cliente::Editando() const
{
    return qryCliente.State() == db::dsEdit || qryCliente.State() == db::dsInsert;
}

double TF_Entidade2_Cliente::Config(const char* coluna) const { return LerParametro(coluna).AsFloat(); }

std::string TF_Entidade2_Cliente::ConfigTexto(const char* coluna) const { return LerParametro(coluna).AsString(); }

double TF_Entidade2_Cliente::ParametroVenda(const char* coluna)
{
    if (!Q_ParametrosVenda.Active()) {
        Q_ParametrosVenda.ParamByName("CODIGO_EMPRESA").Value(EmpresaAtual());
        Q_ParametrosVenda.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
        Q_ParametrosVenda.Open();
    }
    return Q_ParametrosVenda.IsEmpty() ? 0 : Q_ParametrosVenda.FieldByName(coluna).AsFloat();
}

TDocumentoEntidade TF_Entidade2_Cliente::DocumentoDaForma(int forma) const
{
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    TDocumentoEntidade r{forma == 0 ? "CNPJ" : "CPF", std::nullopt};
    if (d.Domestico()) {
        r.mascara = forma == 0 ? MASK_CNPJ : MASK_CPF;
        return r;
    }
    const std::string nome = d.ConfigTexto(forma == 0 ? "NOMENCLATURA_REGISTRO_EXTERIOR" : "EXTERIOR_NOMENCLATURA_FISICA");
    if (nome.empty()) return r;
    r.rotulo = nome;
    r.mascara = d.ConfigTexto(forma == 0 ? "EXTERIOR_MASCARA_PESSOA_JURID" : "EXTERIOR_MASCARA_PESSOA_FISICA");
    return r;
}

void TF_Entidade2_Cliente::MascaraDocumento(bool aoMostrar)
{
    const int forma = F_Entidade2_Detalhe->FormaJuridica();
    std::string rotulo = aoMostrar ? "NºDocumento" : "CNPJ/CPF";
    std::optional<std::string> mascara = std::string();
    if (forma == 0 || forma == 1) {
        TDocumentoEntidade documento = DocumentoDaForma(forma);
        rotulo = documento.rotulo;
        mascara = documento.mascara;
    }
    Label5->setText(QString::fromStdString(rotulo));
    if (!aoMostrar && mascara && qryCliente.Active()) {
        if (db::TField* cgc = qryCliente.FindField("CGC")) cgc->EditMask = *mascara;
        DBEdit5->Reload();
    }
}

void TF_Entidade2_Cliente::Aplica(const TFalhaCliente& f) { MostraFalha(*this, f.falha, f.aba); }

// --- Lifecycle -----------------------------------------------------------------------

void TF_Entidade2_Cliente::FormCreate(QObject*)
{
    PageControl1->setCurrentWidget(tsDadosPessoais);
    MASK_CNPJ = LerParametro("mascara_cnpj").AsString();
    MASK_CPF = LerParametro("mascara_cpf").AsString();
    qryCliente.Close();
    qryCliente.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryCliente.Open();
    AtualizaGridLocalEntrega(int(qryCliente.FieldByName("CODIGO_CLIENTE").AsInteger()), 0);
    FSolicitouAlteracaoCredito = false;
    F_Entidade2_Cliente_CND = ui::CreateForm<TF_Entidade2_Cliente_CND>(dsCND);
    F_Entidade2_Cliente_Dependente = ui::CreateForm<TF_Entidade2_Cliente_Dependente>(*this);
    F_Entidade2_Cliente_Agente = ui::CreateForm<TF_Entidade2_Cliente_Agente>(*this);
    F_Entidade2ClienteContaCategoria = ui::CreateForm<TF_Entidade2ClienteContaCategoria>(*this);
    F_PropriedadeRuralDetalhe = ui::CreateForm<TF_PropriedadeRuralDetalhe>(*this);
    F_Entidade2_Cliente_Proprietario = ui::CreateForm<TF_Entidade2_Cliente_Proprietario>(*this);
    F_Entidade2_Cliente_Informacao = ui::CreateForm<TF_Entidade2_Cliente_Informacao>(*this);
    F_Entidade2_Cliente_Solicitacao_Credito = ui::CreateForm<TF_Entidade2_Cliente_Solicitacao_Credito>(*this);
    F_Entidade2_Cliente_Documento_Credito = ui::CreateForm<TF_Entidade2_Cliente_Documento_Credito>(*this);
    Q_ParametroConta.Close();
    Q_ParametroConta.ParamByName("CODIGO_CLIENTE").Value(qryCliente.FieldByName("CODIGO_CLIENTE").AsVariant());
    Q_ParametroConta.ParamByName("CODIGO_CLIENTE").DataType(db::ftFloat);
    Q_ParametroConta.Open();
}

void TF_Entidade2_Cliente::FormDestroy(QObject*)
{
    if (F_Entidade2_Cliente == this) F_Entidade2_Cliente = nullptr;
    delete F_Entidade2_Cliente_CND;
    F_Entidade2_Cliente_CND = nullptr;
    delete F_Entidade2_Cliente_Dependente;
    F_Entidade2_Cliente_Dependente = nullptr;
    delete F_Entidade2_Cliente_Agente;
    F_Entidade2_Cliente_Agente = nullptr;
    delete F_Entidade2ClienteContaCategoria;
    F_Entidade2ClienteContaCategoria = nullptr;
    delete F_PropriedadeRuralDetalhe;
    F_PropriedadeRuralDetalhe = nullptr;
    delete F_Entidade2_Cliente_Proprietario;
    F_Entidade2_Cliente_Proprietario = nullptr;
    delete F_Entidade2_Cliente_Informacao;
    F_Entidade2_Cliente_Informacao = nullptr;
    delete F_Entidade2_Cliente_Solicitacao_Credito;
    F_Entidade2_Cliente_Solicitacao_Credito = nullptr;
    delete F_Entidade2_Cliente_Documento_Credito;
    F_Entidade2_Cliente_Documento_Credito = nullptr;
    qryFilial.Close();
}

void TF_Entidade2_Cliente::qryClienteAfterOpen(db::TQuery& q)
{
    MascaraDocumento(false);
    q.FieldByName("CGC_MATRIZ").EditMask = MASK_CNPJ;
    q.FieldByName("UF_COBRANCA").EditMask = ">ll";
    q.FieldByName("LIMITE_CREDITO").DisplayFormat = "###,###,##0.00";
    q.FieldByName("LIMITE_CREDITO_AJUSTADO").DisplayFormat = "###,###,##0.00";
    q.FieldByName("DESCONTO_VENDA_ECF").DisplayFormat = "0.00, %;-0.00, %";
    q.FieldByName("ALIQUOTA_PIS").DisplayFormat = "#,##0.00";
    q.FieldByName("ALIQUOTA_COFINS").DisplayFormat = "#,##0.00";
    for (ui::TDBEdit* e : {dbeCNPJMatriz, DBE_LimiteCliente, edtDescontoVendaECF, DBNumEdit1, DBNumEdit2}) e->Reload();
}

void TF_Entidade2_Cliente::FormShow(QObject*)
{
    const rtl::Variant empresa = EmpresaAtual();
    Q_ValidaPanel.Close();
    Q_ValidaPanel.ParamByName("CODIGO_EMPRESA").Value(empresa);
    Q_ValidaPanel.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
    Q_ValidaPanel.Open();
    MascaraDocumento(true);
    ui::TabVisible(*PageControl1, TsDependentes, ConfigTexto("CONTROLA_DEPENDENTE") == "1");
    ui::TabVisible(*PageControl1, TsInformacoes, ConfigTexto("CLIENTE_FORNECEDOR") == "1");
    if (Config("CONTROLA_DEPENDENTE") == 1) AbreDependentes();
    Q_Parametros.Close();
    Q_Parametros.ParamByName("CODIGO_EMPRESA").Value(empresa);
    Q_Parametros.ParamByName("CODIGO_EMPRESA").DataType(db::ftFloat);
    Q_Parametros.Open();
    AbreCND();
    AbreOcorrencias();
    AbreContas();
    AbreListas();
    AbreProprietarios();
    AbreFornecedores();
    AbreCobranca();
    AbreLinhas();
    AbreCategorias();
    dbeSuframa->setReadOnly(false);
    dbeSuframa->setEnabled(true);
    if (qryCliente.FieldByName("CODIGO_SITUACAO").AsFloat() != 0) DBESITUACAOExit(DBESITUACAO);
    if (PermiteAlterarRegiao() && dbeRegiaoVenda->isEnabled() && dbeRegiaoVenda->isVisible() && isVisible())
        dbeRegiaoVenda->setFocus();
    PageControl1->setCurrentWidget(tsDadosPessoais);

    // A customer row starts here: editing the empty query inserts.
    if (qryCliente.FieldByName("ORIGEM").AsString().empty() && !Editando()) {
        qryCliente.Edit();
        qryCliente.FieldByName("ORIGEM").AsString("C");
    }
    const bool nossa = qryCliente.FieldByName("ORIGEM").AsString() == "C";
    const bool ativa = Entidade().FieldByName("ATIVA").AsFloat() != 0;
    // Only a customer of this registry on an active entity can be changed.
    const bool habilita = nossa && ativa;
    ControlesHabilitados = habilita;
    HabilitaControles(this, habilita);
    for (const auto& [q, b] : {std::pair{&Q_ParametroConta, SpeedButton22}, std::pair{&Q_CategoriaSaida, Sb_ExcluiContaCategoria}})
        b->setEnabled(habilita && q->Active() && !q->IsEmpty());
    DBCheckBox4->setEnabled(habilita);
    cbExportarParaModuloPDV->setEnabled(habilita);
    B_Sair->setEnabled(true);
    // Viewing an agent needs no right, only the agent's form.
    SpeedButton17->setEnabled(bool(FormsEntidade().consultaRepresentante));
    if (habilita && !PermiteAlterarRegiao()) sbPesquisaRegiao->setEnabled(false);
    for (QWidget* w : {DBEdit5}) w->setEnabled(false);
    // The main address is the entity's: shown, never typed here.
    for (const char* nome : {"dbePrincipalEmail", "dbePrincipalFone", "dbePrincipalFax", "dbePrincipalCaixaPostal"})
        findChild<ui::TDBEdit*>(nome)->setReadOnly(true);
    for (ui::TDBEdit* e : {dbeCidade, dbeUF}) e->setReadOnly(true);
    if (qryCliente.State() == db::dsInsert) {
        for (QWidget* w : {static_cast<QWidget*>(Label13), static_cast<QWidget*>(DBESITUACAO),
                           static_cast<QWidget*>(sbPesquisaSituacao), static_cast<QWidget*>(SpeedButton18)})
            w->setEnabled(habilita);
        Cor(DBESITUACAO, true);
    } else {
        HabilitaSituacao(qryCliente.FieldByName("ID_ENTIDADE").AsFloat());
    }
    const bool credito = Config("APROVACAO_LIMITE_CREDITO") == 1;
    if (credito) AbreCredito();
    ui::TabVisible(*PageControl1, TbSCredito, credito);
    const bool agricola = RamoAtividadeEmpresa(empresa.AsFloat()) == "AGRI";
    if (agricola) AbrePropriedades();
    ui::TabVisible(*PageControl1, TabPropriedade, agricola);
    if (DBCheckBox3->isChecked()) DBCheckBox3->setEnabled(false);
    const bool juridica = F_Entidade2_Detalhe->FormaJuridica() == 0;
    Label40->setVisible(juridica);
    DBEdit21->setVisible(juridica);
    HabilitaEnderecoCobranca(qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E" ||
                             Config("UTILIZA_WEBSERVICE_CEP") == 0);
    {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ I.ALTERA_CNPJ_MATRIZ");
        q.SQL.Add("  FROM ZEPRA_VEN.TIPO_ENTIDADE T, ZEPRA_VEN.ITEM_SETUP_ENTIDADE I, ZEPRA_VEN.SETUP_ENTIDADE S");
        q.SQL.Add(" WHERE I.ID_TIPO_ENTIDADE = T.ID_TIPO_ENTIDADE");
        q.SQL.Add("   AND S.ID_SETUP_ENTIDADE = I.ID_SETUP_ENTIDADE");
        q.SQL.Add("   AND UPPER(S.USERNAME) = UPPER(USER)");
        q.SQL.Add("   AND T.CODIGO_TIPO_ENTIDADE = 1");
        q.Open();
        const bool altera = !q.IsEmpty() && q.FieldByName("ALTERA_CNPJ_MATRIZ").AsFloat() == 1;
        dbeCNPJMatriz->setReadOnly(!altera || !habilita);
        Cor(dbeCNPJMatriz, altera);
    }
    {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_PDV.PARAMETRO_EMPRESA");
        q.Open();
        ui::TabVisible(*PageControl1, tabECF, !q.IsEmpty());
    }
    SaidaCodigo(edtRota);
    habilitaDesabilitaECF(qryCliente.FieldByName("EXPORTAR_MODULO_PDV").AsFloat() == 1);
    vIdTipoAtendimentoOld = qryCliente.FieldByName("ID_TIPO_ATENDIMENTO").AsFloat();
    vCodigoTipoClienteOld = qryCliente.FieldByName("CODIGO_TIPO_CLIENTE").AsFloat();
    Q_ParametrosVenda.Close();
    ParametroVenda("OBRIG_INF_ADIC_PRE_CADASTRO");
    B_Grava->setEnabled(false);

    // The credit panel; an existing row stays in edit while the form is open.
    panLimiteCredito->setVisible(!Q_ValidaPanel.IsEmpty() &&
                                 Q_ValidaPanel.FieldByName("ATIVAR_CONTROLE_ANALI_CREDITO").AsFloat() == 1);
    if (!Editando()) {
        qryCliente.Edit();
        const db::TField& limite = qryCliente.FieldByName("LIMITE_CREDITO");
        if (limite.IsNull() || limite.AsFloat() >= 0) {
            qryCliente.FieldByName("INFO_SITUACAO").AsString(limite.AsFloat() > 0 ? "Aprovado" : "Pendente");
            DBE_LimiteCliente->setEnabled(false);
        }
    }
    const bool solicita =
        !Q_ValidaPanel.IsEmpty() && Q_ValidaPanel.FieldByName("SOLICITAR_CREDITO").AsFloat() == 1 &&
        !(Vazio(qryCliente.FieldByName("INFO_SITUACAO")) && Vazio(qryCliente.FieldByName("LIMITE_CREDITO")) &&
          Vazio(qryCliente.FieldByName("LIMITE_CREDITO_AJUSTADO")));
    B_SolicitarCredito->setEnabled(solicita && habilita);
    FGuardaValorCredito = DBE_LimiteCliente->text().toStdString();
    DBCheckBox10->setEnabled(habilita && Config("ATUALIZA_CONSUMIDOR_FINAL") == 0);
    MostraVendas();
    AbreModalidadesFrete();
    AbreCNAE();
    P_HorarioRecebimento();
    HabilitaLayoutExpedicao(habilita && DBCHK_enviaemail->isChecked());
    chkDiasFixosClick(chkDiasFixos);
    V_SequencialTipoCliente_OLD = qryCliente.FieldByName("SEQUENCIAL_TIPO_CLIENTE").AsFloat();
    V_UtilizaTabelaPrecoPadrao = qryCliente.FieldByName("UTILIZA_TABELA_PRECO_PADRAO").AsFloat() == 1;
    HabilitaRedutorTpente(habilita ? int(qryCliente.FieldByName("TPENTEGOV").AsInteger()) : 0);
    AbreListasGovernamentais();
    dsClienteDataChange();
}

void TF_Entidade2_Cliente::dsClienteDataChange()
{
    B_Grava->setEnabled(Editando());
    AtualizaRede();
}

void TF_Entidade2_Cliente::AtualizaRede()
{
    if (!qryCliente.Active()) return;
    const std::string cgc = qryCliente.FieldByName("CGC_MATRIZ").AsString();
    // Every change of the row lands here; the network is read again only
    // when the parent company it asks for is another.
    if (qryMatriz.Active() && qryMatriz.ParamByName("CGC_MATRIZ").AsString() == cgc) return;
    TAmpulheta ampulheta;
    qryMatriz.Close();
    qryMatriz.ParamByName("CGC_MATRIZ").AsString(cgc);
    qryMatriz.Open();
    qryFilial.Close();
    qryFilial.ParamByName("CGC_MATRIZ").AsString(qryMatriz.IsEmpty() ? "" : qryMatriz.FieldByName("CGC_MATRIZ").AsString());
    qryFilial.Open();
}

void TF_Entidade2_Cliente::DBCheckBox7Click(QObject*)
{
    if (PageControl1->currentWidget() != tabSuframa) return;
    const bool beneficio = DBCheckBox7->isChecked() || DBCheckBox8->isChecked();
    if (!beneficio && Editando()) {
        qryCliente.FieldByName("ALIQUOTA_PIS").Clear();
        qryCliente.FieldByName("ALIQUOTA_COFINS").Clear();
    }
    DBNumEdit1->setEnabled(beneficio);
    DBNumEdit2->setEnabled(beneficio);
}

// --- The customer row ------------------------------------------------------------------

void TF_Entidade2_Cliente::qryClienteAfterInsert(db::TQuery& q)
{
    for (const TPadraoCliente& p : PadroesNovoCliente()) p.valor(q.FieldByName(p.coluna), *this);
    habilitaDesabilitaECF(false);
}

void TF_Entidade2_Cliente::qryClienteBeforePost(db::TQuery&)
{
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
    const TRestricao restricoes[] = {
        {db::TDBErrorKind::CustomerWithoutSituation, "A situação do cliente não pode ser nula.", tsDadosPessoais,
         DBESITUACAO},
        {db::TDBErrorKind::CustomerWithoutExchangeType, "O tipo de troca não pode estar indefinido.", tsPreferencias,
         nullptr},
        {db::TDBErrorKind::CustomerWithoutPaymentKind, "A espécie de pagamento não pode estar indefinida.",
         tsPreferencias, nullptr},
    };
    UpdateAction = db::uaAbort;
    const db::TDBErrorKind erro = db::ErrorKind(E);
    for (const TRestricao& r : restricoes) {
        if (r.erro != erro) continue;
        ui::MessageBox(r.mensagem, "Mensagem", ui::MB_OK | ui::MB_ICONWARNING);
        PageControl1->setCurrentWidget(r.aba);
        if (r.foco && r.foco->isEnabled() && r.foco->isVisible()) r.foco->setFocus();
        return;
    }
    ui::MessageDlg("Erro durante a gravação dos dados.\n" + E.Message(), ui::mtError, {ui::mbOK});
}

void TF_Entidade2_Cliente::AplicaAtualizacao()
{
    try {
        qryCliente.ApplyUpdates();
        TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
        const double idEntidade = qryCliente.FieldByName("ID_ENTIDADE").AsFloat();
        const double idTipo = d.IdTipo(teCliente);
        GaranteRelacionamento(idEntidade, idTipo, "/*PRG#4370*/");
    } catch (...) {
        if (!Editando() && qryCliente.Active() && !qryCliente.IsEmpty()) qryCliente.Edit();
        throw;
    }
    qryCliente.CommitUpdates();
}

bool TF_Entidade2_Cliente::GravaCliente()
{
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    inserindoNovo = false;
    if (qryCliente.State() == db::dsInsert) {
        qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat());
        inserindoNovo = true;
    }
    d.PegaDadosEntidade(DadosEntidade);
    if (!Editando()) qryCliente.Edit();
    const std::pair<const char*, const char*> copias[] = {
        {"ID_ENTIDADE", "ID_ENTIDADE"}, {"TIPO_PESSOA", "TIPO_ENTIDADE"}, {"UF", "UF"},
        {"CEP", "CEP"},                 {"CIDADE", "CIDADE"},             {"FONE", "FONE"},
        {"INSCRICAO_ESTADUAL", "RG_INSCRICAO"}, {"NOME_FANTAZIA", "FANTASIA"}, {"RAZAO_SOCIAL", "NOME"},
        {"ENDERECO", "ENDERECO"},       {"NUMERO", "NUMERO"}};
    for (const auto& [cliente, entidade] : copias)
        qryCliente.FieldByName(cliente).AsVariant(Entidade().FieldByName(entidade).AsVariant());

    // The billing postcode is checked before anything is written, so a
    // refused save leaves nothing for the next commit.
    const std::string cepCobranca = qryCliente.FieldByName("CEP_COBRANCA").AsString();
    const bool exterior = qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E";
    if (d.Config("UTILIZA_WEBSERVICE_CEP") == 1) {
        if (d.F_CEP->Consulta(cepCobranca) != 0 && !exterior) {
            ui::MessageDlg("CEP não encontrado!", ui::mtError, {ui::mbOK});
            return false;
        }
    } else if (d.FormaJuridica() != 2) {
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
    if (inserindoNovo && DadosEntidade.TipoPessoa == "J" &&
        ConsultaSefazHabilitada("ENTIDADE", 0, qryCliente.FieldByName("ID_ENTIDADE").AsFloat()))
        d.ConsultarDadosSefaz(DadosEntidade.CGC, DadosEntidade.UF, EmpresaAtual().AsFloat(),
                              qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), TTipoConsulta::Consulta);
    return true;
}

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Cliente::B_GravaClick(QObject*)
{
    FSolicitouAlteracaoCredito = DBE_LimiteCliente->text().toStdString() != FGuardaValorCredito;
    if (edicao::Editando(Q_TabelaPreco)) Q_TabelaPreco.Post();
    if (F_Entidade2_Detalhe->Config("UTILIZA_WEBSERVICE_CEP") == 1 &&
        !VerificaCEPCadastrado(qryCliente.FieldByName("CEP_COBRANCA").AsString())) {
        if (PageControl1->currentWidget() != tsEnderecoCobranca) PageControl1->setCurrentWidget(tsEnderecoCobranca);
        if (dbeCEP->isEnabled() && dbeCEP->isVisible()) dbeCEP->setFocus();
        return;
    }
    // What is being typed goes into its field first.
    if (auto* controle = dynamic_cast<ui::TDBControl*>(ActiveControl())) controle->UpdateRecord();
    if (ValidaCNPJMatriz() && GravaCliente()) {
        if (FSolicitouAlteracaoCredito) InsereLimiteCredito(qryCliente);
        SetModalResult(ui::mrOk);
    }
}

void TF_Entidade2_Cliente::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Cliente::FormClose(QObject*, ui::TCloseAction&)
{
    if (Editando()) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) rtl::Abort();
        if (r == ui::IDYES && !GravaCliente()) rtl::Abort();
        if (r == ui::IDNO) {
            qryCliente.Cancel();
            qryCliente.CancelUpdates();
        }
    }
    // Registered after the start of 5 January 2004, a customer whose type
    // asks for them must have an owner and a sales agent.
    const db::TField& cadastro = qryCliente.FieldByName("DATA_CADASTRO");
    const std::string tipo = rtl::Trim(DBEdit20->text().toStdString());
    if (!cadastro.IsNull() && cadastro.AsDateTime() > rtl::EncodeDate(2004, 1, 5) && !tipo.empty()) {
        db::TQuery q(kAlias);
        q.SQL.Add("SELECT /*PRG#4370*/ NVL(PROPRIETARIO, 0) PROPRIETARIO, NVL(AGENTE_VENDA, 0) AGENTE_VENDA");
        q.SQL.Add("  FROM ZEPRA_FIN.TIPO_CADASTRO WHERE CODIGO = :CODIGO");
        q.ParamByName("CODIGO").AsString(tipo);
        q.Open();
        if (!q.IsEmpty() &&
            (q.FieldByName("PROPRIETARIO").AsFloat() == 1 || q.FieldByName("AGENTE_VENDA").AsFloat() == 1)) {
            const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
            auto tem = [codigo](const char* tabela) {
                db::TQuery c(kAlias);
                c.SQL.Add(std::string("SELECT /*PRG#4370*/ 1 FROM ") + tabela + " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
                c.ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
                c.Open();
                return !c.IsEmpty();
            };
            if (qryCliente.FieldByName("CODIGO_TIPO_CLIENTE").AsFloat() != 14 && !tem("ZEPRA_FIN.CLIENTE_PROPRIETARIO")) {
                ui::MessageDlg("É necessário incluir o proprietário", ui::mtWarning, {ui::mbOK});
                rtl::Abort();
            }
            if (!tem("ZEPRA_FIN.CLIENTE_REPRESENTANTE")) {
                ui::MessageDlg("É necessário incluir o Agente de Venda!", ui::mtWarning, {ui::mbOK});
                rtl::Abort();
            }
        }
    }
    qryCEP.Close();
    qryCidade.Close();
    qryLocalEntrega.Close();
    DBE_LimiteCliente->setEnabled(false);
    B_SolicitarCredito->setEnabled(false);
    if (Q_CNAECliente.Active() && !Q_CNAECliente.IsEmpty()) {
        if (Q_CNAECliente.State() == db::dsEdit || Q_CNAECliente.State() == db::dsInsert) Q_CNAECliente.Post();
        if (QuantidadeCNAEPadrao(0, qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat()) == 0) {
            ui::MessageDlg("ATENÇÃO: Para clientes que possuem CNAEs cadastrados, é necessário eleger um padrão!\r"
                           "Por favor, verifique na aba Dados Pessoais!",
                           ui::mtWarning, {ui::mbOK});
            PageControl1->setCurrentWidget(tsPreferencias);
            PgCtrl_Preferencias->setCurrentWidget(TabSheet6);
            rtl::Abort();
        }
    }
}

// --- Operations ------------------------------------------------------------------------

bool TF_Entidade2_Cliente::ValidaCNPJMatriz()
{
    const std::string matriz = qryCliente.FieldByName("CGC_MATRIZ").AsString();
    if (qryCliente.FieldByName("TIPO_PESSOA").AsString() != "J" || matriz.empty()) return true;
    db::TQuery q(kAlias);
    q.SQL.Add("select /*PRG#4370*/ zepra_mat.cnpj(:cnpj) \"valido\" from dual");
    q.ParamByName("cnpj").AsString(matriz);
    q.Open();
    if (q.FieldByName("valido").AsString() != "N" && matriz != "99.999.999/9999-99") return true;
    ui::MessageDlg("CNPJ Matriz inválido! ", ui::mtInformation, {ui::mbOK});
    return false;
}

bool TF_Entidade2_Cliente::VerificaCEPCadastrado(const std::string& CEP)
{
    if (qryCliente.FieldByName("TIPO_PESSOA").AsString() == "E") return true;
    if (CEP.empty()) return false;
    qryCEP.Close();
    qryCEP.ParamByName("CEP").AsString(CEP);
    qryCEP.Open();
    const bool achou = !qryCEP.IsEmpty();
    qryCEP.Close();
    if (!achou) ui::MessageDlg("O CEP " + CEP + " não está cadastrado.", ui::mtInformation, {ui::mbOK});
    return achou;
}

void TF_Entidade2_Cliente::HabilitaSituacao(double IdEntidade)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ 1 FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R, ZEPRA_VEN.TIPO_ENTIDADE T");
    q.SQL.Add(" WHERE T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE");
    q.SQL.Add("   AND T.CODIGO_TIPO_ENTIDADE = 1");
    q.SQL.Add("   AND R.ID_ENTIDADE = :ID_ENTIDADE");
    q.SQL.Add("   AND EXISTS (SELECT 1 FROM ZEPRA_FIN.CLIENTE C WHERE C.ID_ENTIDADE = R.ID_ENTIDADE)");
    q.ParamByName("ID_ENTIDADE").AsFloat(IdEntidade);
    q.Open();
    const bool cliente = !q.IsEmpty();
    for (QWidget* w : {static_cast<QWidget*>(DBESITUACAO), static_cast<QWidget*>(sbPesquisaSituacao),
                       static_cast<QWidget*>(SpeedButton18)})
        w->setEnabled(!cliente);
    if (!cliente) {
        Label13->setEnabled(true);
        DBText4->setEnabled(true);
    }
    Cor(DBESITUACAO, !cliente);
}

bool TF_Entidade2_Cliente::PermiteAlterarRegiao()
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ ALTERAR_REGIAO_VENDA FROM ZEPRA_RH.FUNCIONARIO");
    q.SQL.Add(" WHERE UPPER(USERNAME) = UPPER(USER)");
    q.Open();
    const bool permite = (!q.IsEmpty() && q.FieldByName("ALTERAR_REGIAO_VENDA").AsFloat() == 1) ||
                         qryCliente.State() == db::dsInsert;
    for (QWidget* w : {static_cast<QWidget*>(dbeRegiaoVenda), static_cast<QWidget*>(sbPesquisaRegiao),
                       static_cast<QWidget*>(sbCadastroRegiao)})
        w->setEnabled(permite);
    return permite;
}

void TF_Entidade2_Cliente::HabilitaLayoutExpedicao(bool Habilita)
{
    DBEdit_LayoutExpedicao->setEnabled(Habilita);
    Cor(DBEdit_LayoutExpedicao, Habilita);
    btn_LayoutExpedicao->setEnabled(DBEdit_LayoutExpedicao->isEnabled());
}

void TF_Entidade2_Cliente::HabilitaRedutorTpente(int TipoEnte)
{
    Edt_Redutor_Tpente->setEnabled(TipoEnte > 0);
    LkpCB_TipoOperTpente->setEnabled(Edt_Redutor_Tpente->isEnabled());
    Cor(Edt_Redutor_Tpente, TipoEnte > 0);
    Cor(LkpCB_TipoOperTpente, TipoEnte > 0);
}

void TF_Entidade2_Cliente::HabilitaMotivoICMSST(bool Habilita) { RdG_MotivoAntecipacaoICMSST->setEnabled(Habilita); }

void TF_Entidade2_Cliente::P_HorarioRecebimento()
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ DISTINCT HORARIO_RECEBIMENTO FROM ZEPRA_FIN.CLIENTE");
    q.SQL.Add(" WHERE HORARIO_RECEBIMENTO IS NOT NULL ORDER BY HORARIO_RECEBIMENTO");
    q.Open();
    std::vector<std::string> horarios;
    for (q.First(); !q.Eof(); q.Next()) horarios.push_back(q.Fields[0].AsString());
    if (horarios.empty()) horarios.push_back("");
    cxDBCB_HorarioRecebimento->SetItems(horarios);
}

void TF_Entidade2_Cliente::InsereLimiteCredito(db::TQuery& Query)
{
    db::TQuery q(kAlias);
    q.SQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_FIN.LIMITE_SOLICITACAO");
    q.SQL.Add("  (ID_LIMITE_SOLICITACAO, CODIGO_CLIENTE, DATA, USUARIO, VALOR_SOLICITADO, SITUACAO, MOTIVO, ORIGEM)");
    // The moment of the save, not the start of the form's open transaction.
    q.SQL.Add("VALUES (:ID_LIMITE_SOLICITACAO, :CODIGO_CLIENTE, CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)), USER,");
    q.SQL.Add("        :VALOR_SOLICITADO, 'P',");
    q.SQL.Add("        'LIMITE DE CRÉDITO INICIAL', 'EN')");
    q.ParamByName("ID_LIMITE_SOLICITACAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_LIMITE_SOLICITACAO"));
    q.ParamByName("CODIGO_CLIENTE").AsFloat(Query.FieldByName("CODIGO_CLIENTE").AsFloat());
    q.ParamByName("VALOR_SOLICITADO").AsFloat(Query.FieldByName("LIMITE_CREDITO_AJUSTADO").AsFloat());
    q.ExecSQL();
}

bool TF_Entidade2_Cliente::permiteDesabilitarECF()
{
    if (qryCliente.FieldByName("EXPORTAR_MODULO_PDV").OldValue().AsFloat() != 1 &&
        qryCliente.FieldByName("EXPORTAR_MODULO_PDV").AsFloat() != 1)
        return true;
    const std::string chave = qryCliente.FieldByName("CODIGO_CLIENTE").AsString();
    const char* const registros = "  FROM ZEPRA_PDV.TABELA_EXPORTAR_PONTO_VENDA V, ZEPRA_PDV.TABELA_EXPORTAR X, "
                                  "ZEPRA_PDV.TABELA_BASE B"
                                  " WHERE X.ID_TABELA_EXPORTAR = V.ID_TABELA_EXPORTAR"
                                  "   AND B.ID_TABELA_BASE = X.ID_TABELA_BASE"
                                  "   AND B.TABLE_OWNER_BREVALTO = 'ZEPRA_FIN' AND B.TABLE_NAME_BREVALTO = 'CLIENTE'"
                                  "   AND X.CHAVE = :CHAVE";
    db::TQuery q(kAlias);
    q.SQL.Add(std::string("SELECT /*PRG#4370*/ 1") + registros);
    q.SQL.Add("   AND V.DATA_CANCELAMENTO IS NULL AND V.SITUACAO_INTEGRACAO = 'I'");
    q.ParamByName("CHAVE").AsString(chave);
    q.Open();
    if (!q.IsEmpty()) {
        if (!cbExportarParaModuloPDV->hasFocus() && cbExportarParaModuloPDV->isEnabled() &&
            cbExportarParaModuloPDV->isVisible())
            cbExportarParaModuloPDV->setFocus();
        ui::MessageDlg("Este cliente já foi integrado no módulo PDV e esta opção não poderá ser alterada!",
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    db::TQuery u(kAlias);
    u.SQL.Add("UPDATE /*PRG#4370*/ ZEPRA_PDV.TABELA_EXPORTAR_PONTO_VENDA");
    u.SQL.Add("   SET DATA_CANCELAMENTO = CAST(STATEMENT_TIMESTAMP() AS TIMESTAMP(0)), USUARIO_CANCELAMENTO = USER");
    u.SQL.Add(" WHERE DATA_CANCELAMENTO IS NULL AND USUARIO_CANCELAMENTO IS NULL");
    u.SQL.Add(std::string("   AND ID_TABELA_EXPORTAR_PONTO_VENDA IN (SELECT V.ID_TABELA_EXPORTAR_PONTO_VENDA") +
              registros + ")");
    u.ParamByName("CHAVE").AsString(chave);
    u.ExecSQL();
    return true;
}

void TF_Entidade2_Cliente::habilitaDesabilitaECF(bool habilitar)
{
    edtDescontoVendaECF->setReadOnly(!habilitar);
    Cor(edtDescontoVendaECF, habilitar);
    if (!habilitar && qryCliente.State() == db::dsEdit) qryCliente.FieldByName("DESCONTO_VENDA_ECF").AsInteger(0);
}

void TF_Entidade2_Cliente::AcaoGrade(bool guardado, db::TQuery& tab, const std::function<void(db::TQuery&)>& acao)
{
    if (Editando()) {
        bool gravou = false;
        if (guardado) {
            gravou = GravaCliente();
        } else {
            // The unguarded tabs go on whatever the store gave.
            try {
                gravou = GravaCliente();
            } catch (const rtl::EAbort&) {
            }
        }
        if (guardado && !gravou) return;
    }
    acao(tab);
    tab.Close();
    tab.Open();
}
