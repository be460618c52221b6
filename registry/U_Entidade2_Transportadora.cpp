/*
 * Edits the carrier row of one entity in a dialog, and checks and writes it. The constructor wires
 * queries, pages and handlers, FormCreate fills the card lists and opens the row, and FormShow
 * sets the controls from the stored values. Changes wait in the query's cache until
 * GravaTransportadora applies them, and before a post the row passes the rules of
 * CadeiaGravacaoTransportadora, some of which also fill fields. F_Entidade2_Detalhe must exist
 * before the form is made, since the entity's query and data source come from it.
 */
#include "registry/U_Entidade2_Transportadora.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Transportadora_CND.h"
#include "registry/U_Entidade2_Transportadora_Seguro.h"
#include "registry/U_Entidade2_Transportadora_Serie.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

// Points to the open form. The constructor sets it and FormDestroy clears it only while it still
// points to the form being destroyed.
TF_Entidade2_Transportadora* F_Entidade2_Transportadora = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";
// Why the form does not open when the session's company has no row.
constexpr const char* kSemEmpresa =
    "A empresa atual não está cadastrada! Não é possível abrir os Detalhes da Transportadora.";

// Shared by every form of this unit and kept between openings, so it can still hold the previous
// entity. GravaTransportadora therefore sets its ID again at each save.
TEntidade DadosEntidade;

// The unit opens its form for the entity edit form's "&Detalhe"; without a
// tax number of the current company the form is not created.
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Transportadora>(teTransportadora);

// The columns both statements of the carrier row write, besides the key
// and the entity; the emitter type is written apart.
const char* const kColunas[] = {
    "RAZAO_SOCIAL", "ENDERECO", "NUMERO", "BAIRRO", "CIDADE", "CEP", "UF", "CGC", "INSCRICAO_ESTADUAL", "TELEFONE",
    "FAX", "PLACA_VEICULO", "UF_PLACA", "CAPACIDADE_CARGA", "CAPACIDADE_M3", "ID_ENTIDADE_GERENTE",
    "CODIGO_CONTA_CONTABIL", "ID_CALCULO_FRETE_COMPRA", "GERA_CTRC", "ESPECIE", "SERIE", "SEQUENCIAL_CATEGORIA_ENTRADA",
    "NATUREZA_OPERACAO_DE", "NATUREZA_OPERACAO_FE", "ACEITA_OBS_SUBCONTRATO", "DESCONTAR_TAXA_MONITORAMENTO",
    "TAXA_MONITORAMENTO", "FORMA_DESCONTO", "TIPO_COMESTIVEL", "TIPO_NAO_COMESTIVEL", "ENVIAR_EMAIL_TRANSPORTADORA",
    "ID_AUTO_TEXTO", "SUBCONTRATADO", "TIPO_SUBCONTRATACAO", "EMPRESA_LOCAL_PAGAR", "ESPECIE_TITULO_PAGAR",
    "CODIGO_EMPENHO_PAGAR", "CODIGO_BANCO", "NUMERO_CARTAO", "TIPO_CARTAO", "NUMERO_CONTROLE", "STATUS",
    "PORTADOR_NOME", "PORTADOR_RG", "PORTADOR_CPF", "PORTADOR_DATA_NASCIMENTO", "OPERADORA_CELULAR",
    "TIPO_PROPRIEDADE", "RESIDE_DESDE", "UTILIZA_SISTEMA_MONITORAMENTO", "GERAR_CONHECIMENTO_TRANSPORTE",
    "SERIE_TRANSPORTE", "UTILIZA_SERIE_TRAN_FORA_ESTADO", "SERIE_TRANSPORTE_FORA_ESTADO",
    "SITUACAO_TRIBUTARIA_PIS_COFINS", "ALIQUOTA_PIS", "ALIQUOTA_COFINS", "RNTRC", "MDFE_GERAR", "MDFE_SERIE",
    "TIPO_TRANSPORTADOR", "SEQUENCIAL_CATEGORIA_PEDIDO", "GERA_MDFE_AUTOMATICO", "CAMINHO_INI_CTE",
    "CAMINHO_INI_MDFE", "CAMINHO_CERTIFICADO", "SENHA_CERTIFICADO"};
// Read only: the registration's validity and situation, the sale method.
const char* const kColunasLidas[] = {"ID_CALCULO_FRETE", "RNTRC_DATA_VALIDADE", "RNTRC_SITUACAO"};
// An emitter type of 0 is stored as null.
constexpr const char* kTipoEmitente = "NULLIF(:TIPO_EMITENTE::numeric, 0)";

// The columns the card lists (type, phone operator, property) write.
const char* const kColunasCartao[] = {"TIPO_CARTAO", "OPERADORA_CELULAR", "TIPO_PROPRIEDADE"};


// Builds a failure for the rules below. The message may be empty: two rules use that to report a
// failure whose text the user gets elsewhere, one from ValidaSituacaoTributariaPisCofins and one
// from edtCodigoGerenteExit.
TFalhaEntidade Falha(const char* regra, std::string mensagem, ui::TMsgDlgType icone, std::string foco = {})
{
    TFalhaEntidade f;
    f.regra = regra;
    f.mensagem = std::move(mensagem);
    f.icone = icone;
    f.foco = std::move(foco);
    return f;
}

// The rules run in this order and do more than check. Several look up a typed code, write its
// description into the row and translate it into the key that is stored, so leaving one out would
// also leave its fields unset.
std::vector<TRegraTransportadora> MontaCadeia()
{
    using R = std::optional<TFalhaEntidade>;
    return {
        {"conta contábil",
         [](TF_Entidade2_Transportadora& f) -> R {
             if (ContaDoUltimoNivel(f.QryTransportadora, "/*PRG # 6003*/")) return std::nullopt;
             return Falha("conta contábil", "A conta contábil não é do último nível !", ui::mtError);
         }},
        {"conhecimento de transporte",
         [](TF_Entidade2_Transportadora& f) -> R {
             db::TQuery& t = f.QryTransportadora;
             // The remaining tests apply only when transport documents are to be generated. With
             // the switch off, an empty series or tax situation is accepted.
             if (t.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsFloat() != 1) return std::nullopt;
             if (NuloOuZero(t.FieldByName("SERIE_TRANSPORTE")))
                 return Falha("conhecimento de transporte",
                              "ATENÇÃO: É necessário informar o campo \"Série\" na aba Conhecimento de Transporte!",
                              ui::mtInformation);
             // The second series is asked for only when a separate one is used outside the state.
             if (t.FieldByName("UTILIZA_SERIE_TRAN_FORA_ESTADO").AsFloat() == 1 &&
                 NuloOuZero(t.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO")))
                 return Falha("conhecimento de transporte",
                              "ATENÇÃO: É necessário informar o campo \"Série Fora do Estado\" na aba Conhecimento de "
                              "Transporte!",
                              ui::mtInformation);
             if (Vazio(t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS")))
                 return Falha("conhecimento de transporte",
                              "ATENÇÃO: É necessário informar o campo \"Situação Tributária\" na aba Conhecimento de "
                              "Transporte!",
                              ui::mtInformation);
             // Its own message, when it refuses.
             if (!f.ValidaSituacaoTributariaPisCofins()) return Falha("conhecimento de transporte", "", ui::mtInformation);
             return std::nullopt;
         }},
        {"pagamento da subcontratação",
         [](TF_Entidade2_Transportadora& f) -> R {
             db::TQuery& t = f.QryTransportadora;
             const std::string tipo = t.FieldByName("TIPO_SUBCONTRATACAO").AsString();
             // Only these three kinds of subcontracting need payment data. For any other, an empty
             // kind included, the title kind code is emptied and none of the checks below are
             // made.
             if (tipo != "CF" && tipo != "CI" && tipo != "CA") {
                 t.FieldByName("CODIGO_ESPECIE").Clear();
                 return std::nullopt;
             }
             const char* regra = "pagamento da subcontratação";
             if (t.FieldByName("EMPRESA_LOCAL_PAGAR").IsNull())
                 return Falha(regra,
                              "ATENÇÃO! É necessário informar a \"Empresa Local\" na aba Frete Venda, por favor "
                              "verifique.",
                              ui::mtWarning);
             const rtl::Variant empresa = BuscaCampo("ZEPRA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "",
                                                     t.FieldByName("EMPRESA_LOCAL_PAGAR").AsVariant());
             // Written before the test, so a company code that is not found empties the
             // description instead of leaving the previous company's name beside it. The title
             // kind and the account below are handled in the same way.
             t.FieldByName("DESCRICAO_LOCAL_PAGAR").AsVariant(empresa);
             if (empresa.IsNull())
                 return Falha(regra, "ATENÇÃO! Empresa Local não localizado, por favor verifique!", ui::mtWarning);
             if (Vazio(t.FieldByName("CODIGO_ESPECIE")))
                 return Falha(regra,
                              "ATENÇÃO! É necessário informar a \"Espécie Título\" na aba Frete Venda, por favor "
                              "verifique.",
                              ui::mtWarning);
             const rtl::Variant especie = BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "DESCRICAO", "CODIGO_ESPECIE", "",
                                                     t.FieldByName("CODIGO_ESPECIE").AsVariant());
             t.FieldByName("DESCRICAO_ESPECIE_TITULO").AsVariant(especie);
             if (especie.IsNull())
                 return Falha(regra, "ATENÇÃO! Espécie do Título não localizada, por favor verifique!", ui::mtWarning);
             if (t.FieldByName("CODIGO_EMPENHO_PAGAR").IsNull())
                 return Falha(regra,
                              "ATENÇÃO! É necessário informar a \"Conta Contábil\" na aba Frete Venda, por favor "
                              "verifique.",
                              ui::mtWarning);
             const rtl::Variant conta = DescricaoEmpenhoPagar(t.FieldByName("CODIGO_EMPENHO_PAGAR").AsString());
             t.FieldByName("DESCRICAO_EMPENHO").AsVariant(conta);
             if (conta.IsNull())
                 return Falha(regra, "ATENÇÃO! Conta Contábil não localizada, por favor verifique!", ui::mtWarning);
             // The clerk types CODIGO_ESPECIE, which comes from a joined table, while the carrier
             // row stores the title kind's sequential number. The translation stands last because
             // the lookup above has by then shown that the code exists.
             t.FieldByName("ESPECIE_TITULO_PAGAR")
                 .AsVariant(BuscaCampo("ZEPRA_FIN.ESPECIE_TITULO", "SEQUENCIAL_ESPECIE_TITULO", "CODIGO_ESPECIE", "",
                                       t.FieldByName("CODIGO_ESPECIE").AsVariant()));
             return std::nullopt;
         }},
        {"gerente",
         [](TF_Entidade2_Transportadora& f) -> R {
             db::TQuery& t = f.QryTransportadora;
             const db::TField& codigo = t.FieldByName("CODIGO_GERENTE");
             // An empty code clears the manager, so what is shown is what is stored.
             if (Vazio(codigo)) {
                 t.FieldByName("ID_ENTIDADE_GERENTE").Clear();
                 return std::nullopt;
             }
             // The form shows the manager's entity code, but the row stores the entity's ID. The
             // search is limited to entities of type "F", the same limit that edtCodigoGerenteExit
             // and the search button use.
             const rtl::Variant id = BuscaCampo("ZEPRA_VEN.ENTIDADE E", "E.ID_ENTIDADE", "E.CODIGO_ENTIDADE",
                                                "E.TIPO_ENTIDADE = 'F'", codigo.AsVariant());
             if (id.IsNull()) {
                 TFalhaEntidade falha =
                     Falha("gerente", "ATENÇÃO! Gerente não localizado, por favor verifique!", ui::mtWarning,
                           "edtCodigoGerente");
                 // While the code field has the focus, leaving it will run edtCodigoGerenteExit,
                 // which shows this same text. Emptying it here keeps the user from reading the
                 // warning twice, while the failure itself is still returned.
                 if (f.edtCodigoGerente->hasFocus()) falha.mensagem.clear();
                 return falha;
             }
             t.FieldByName("ID_ENTIDADE_GERENTE").AsVariant(id);
             return std::nullopt;
         }},
        {"manifesto",
         [](TF_Entidade2_Transportadora& f) -> R {
             db::TQuery& t = f.QryTransportadora;
             if (t.FieldByName("MDFE_GERAR").AsFloat() != 1) return std::nullopt;
             // The series are looked up in the database and not on the screen, so a series that is
             // typed but not yet stored does not count. One company with a filled series is enough
             // for the rule to pass.
             db::TQuery s(kAlias);
             s.SQL.Add("SELECT /*PRG # 6003*/ 1 FROM ZEPRA_VEN.TRANSPORTADORA_CTE C");
             s.SQL.Add("  JOIN ZEPRA_VEN.TRANSPORTADORA T ON T.SEQUENCIAL_TRANSPORTADORA = C.SEQUENCIAL_TRANSPORTADORA");
             s.SQL.Add("  JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA");
             s.SQL.Add(" WHERE C.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA AND C.SERIE_MDFE IS NOT NULL");
             s.ParamByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(t.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat());
             s.Open();
             if (s.IsEmpty())
                 return Falha("manifesto",
                              "ATENÇÃO! É necessário informar o Número de Série na aba Manifesto de Documentos "
                              "Fiscais!",
                              ui::mtWarning, "grdSerieEmpresa");
             // The registration is required only for emitter type 1: type 2 without it goes on.
             // Type 0, which means none chosen, also passes this test and is caught by the next
             // one.
             if (NuloOuZero(t.FieldByName("RNTRC")) && t.FieldByName("TIPO_EMITENTE").AsFloat() == 1)
                 return Falha("manifesto",
                              "ATENÇÃO! É necessário informar o \"RNTRC\" na aba Manifesto de Documentos Fiscais!",
                              ui::mtWarning, "edtRNTRCMDFe");
             if (NuloOuZero(t.FieldByName("TIPO_EMITENTE")))
                 return Falha("manifesto",
                              "ATENÇÃO: É necessário informar o campo \"Tipo Emitente\" na aba Manifesto de "
                              "Documentos Fiscais!",
                              ui::mtInformation, "cbTipoEmitente");
             if (NuloOuZero(t.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO")))
                 return Falha("manifesto",
                              "ATENÇÃO: É necessário informar o campo \"Categoria\" na aba Manifesto de Documentos "
                              "Fiscais!",
                              ui::mtInformation, "edtCategoria");
             return std::nullopt;
         }},
        {"listas do cartão",
         [](TF_Entidade2_Transportadora& f) -> R {
             // The position ties each key to its column: 0 is the card type, 1 the phone operator
             // and 2 the property, so both arrays must keep the same order and length. A key of 0
             // means nothing chosen and leaves its column as it is.
             for (std::size_t i = 0; i < f.ChavesCartao.size(); ++i)
                 if (f.ChavesCartao[i] != 0) f.QryTransportadora.FieldByName(kColunasCartao[i]).AsFloat(f.ChavesCartao[i]);
             return std::nullopt;
         }},
        {"tipo de subcontratação",
         [](TF_Entidade2_Transportadora& f) -> R {
             db::TQuery& t = f.QryTransportadora;
             if (t.FieldByName("SUBCONTRATADO").AsFloat() == 1 && Vazio(t.FieldByName("TIPO_SUBCONTRATACAO"))) {
                 // The field is on another tab, so that tab is brought forward before the failure
                 // is returned and the user sees what has to be filled in.
                 f.PageControl1->setCurrentWidget(f.tsFreteVenda);
                 return Falha("tipo de subcontratação", "ATENÇÃO: É necessário informar o Tipo de Subcontratação.",
                              ui::mtInformation);
             }
             return std::nullopt;
         }},
    };
}

} // namespace

// Gives the description of a payable account, or a null value when the code does not qualify. It
// must be active, financial, of group type "R" or "I", and match an account without children. The
// "pagamento da subcontratação" rule takes null as not found, so a code that exists but is
// inactive is refused too.
rtl::Variant DescricaoEmpenhoPagar(const std::string& codigo)
{
    db::TQuery e(kAlias);
    for (const char* l : {"SELECT /*PRG # 6003*/ E.DESCRICAO FROM ZEPRA_GER.EMPENHO E, ZEPRA_GER.GRUPO_EMPENHO G,",
                          "       ZEPRA_FIS.CONTA_CONTABIL CC", " WHERE E.CODIGO_EMPENHO::varchar = CC.CONTA",
                          "   AND E.CODIGO_GRUPO_EMPENHO = G.CODIGO_GRUPO_EMPENHO AND G.TIPO IN ('R', 'I')",
                          "   AND E.ATIVO = 1 AND E.TIPO_EMPENHO_FINANCEIRO = 1",
                          "   AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CODIGO_CONTA_CONTABIL) = 0",
                          "   AND E.CODIGO_EMPENHO::varchar = :CodigoEmpenho", " ORDER BY E.DESCRICAO"})
        e.SQL.Add(l);
    e.ParamByName("CodigoEmpenho").AsString(codigo);
    e.Open();
    // Should several rows match, the first by description is used. No row gives an empty variant,
    // which callers test with IsNull.
    return e.IsEmpty() ? rtl::Variant() : e.FieldByName("DESCRICAO").AsVariant();
}

const std::vector<TRegraTransportadora>& CadeiaGravacaoTransportadora()
{
    // Made once, on the first call, and reused for each post; the form is passed to the rules, so
    // nothing in the list belongs to one form.
    static const std::vector<TRegraTransportadora> cadeia = MontaCadeia();
    return cadeia;
}

// The order of the calls matters. The queries come before the components because data sources and
// editors bind to them, and CriaComponentes comes before the freight and document parts because it
// makes the pages. The events are attached before FormCreate opens the query, since AfterOpen has
// work to do at that point.
TF_Entidade2_Transportadora::TF_Entidade2_Transportadora(QObject* owner)
    : QryTransportadora(kAlias),
      Q_Rateio_Frete_Compra(kAlias), Q_Transportadora_Frete_Venda(kAlias), qryTransportadora_Serie(kAlias), Q_SerieEmpresa(kAlias), qryTipoEmitente(kAlias), Q_tipoTransportador(kAlias),
      qryTransportadora_Seguro(kAlias), Q_PermissaoFuncionario(kAlias), qryCND(kAlias), Q_ConfigZepra(kAlias),
      Q_TipoCartao(kAlias), Q_Operadora(kAlias), Q_TipoPropriedade(kAlias), QueryIncluirCartao(kAlias),
      Q_VerificaAPI(kAlias), Q_VerificaRecurso(kAlias), Q_InsertLog(kAlias)
{
    setObjectName("F_Entidade2_Transportadora");
    setWindowTitle("Detalhes Transportadora");
    ui::SetOwner(this, owner);
    F_Entidade2_Transportadora = this;
    TransportadoraAberta = this;
    CriaQueries();
    CriaQueriesDocumentos();
    CriaComponentes();
    CriaFrete();
    LigaFrete();
    CriaSubcontrato();
    LigaSubcontrato();
    CriaDocumentos();
    LigaDocumentos();
    QryTransportadora.AfterInsert = [this](db::TQuery& q) { QryTransportadoraAfterInsert(q); };
    QryTransportadora.BeforePost = [this](db::TQuery& q) { QryTransportadoraBeforePost(q); };
    QryTransportadora.AfterOpen = [this](db::TQuery& q) {
        for (const char* c : {"TAXA_MONITORAMENTO", "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
            q.FieldByName(c).DisplayFormat = "##,###,##0.00";
        // Takes the three card keys from the row just opened, or 0 for each when the entity has no
        // carrier row yet. Without this reset the keys of an earlier opening could be written into
        // a new row by the "listas do cartão" rule.
        for (std::size_t i = 0; i < ChavesCartao.size(); ++i)
            ChavesCartao[i] = q.IsEmpty() ? 0 : q.FieldByName(kColunasCartao[i]).AsFloat();
        MostraListasCartao();
    };
    // The two flags decide whether the switches on the form may write to the row. They are raised
    // once the row is in edit and lowered after a post, so that reloading the controls does not
    // count as a change by the user.
    QryTransportadora.AfterEdit = [this](db::TQuery&) { AcionaEventoChkBox = AcionaEventoCbxManifesto = true; };
    QryTransportadora.AfterPost = [this](db::TQuery&) { AcionaEventoChkBox = AcionaEventoCbxManifesto = false; };
    // Keeps the save button and its menu item in step with the row: both are enabled exactly while
    // it is being edited or added.
    QryTransportadora.AddObserver([this](const db::TDataEvent& e) {
        // This event comes while the query is being destroyed, when the form's buttons may no
        // longer be usable, so nothing is touched.
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] {
            B_Grava->setEnabled(Editando());
            Grava1->setEnabled(B_Grava->isEnabled());
        });
    });
    edtCodigoGerente->OnExit = [this](QObject* s) { edtCodigoGerenteExit(s); };
    // The filter is what turns F3 in this field into a click on the search button.
    edtCodigoGerente->installEventFilter(this);
    ui::Connect(btnGerente, &QToolButton::clicked, this, [this] { btnGerenteClick(btnGerente); });
}

TF_Entidade2_Transportadora::~TF_Entidade2_Transportadora()
{
    ui::Guard(this, [this] { FormDestroy(this); });
}

// Builds the select, the update and the insert from the one list kColunas, so a column added there
// is read and written alike. Columns that are only shown belong in kColunasLidas or in the joined
// part, which the two writing statements leave out.
void TF_Entidade2_Transportadora::CriaQueries()
{
    // A null emitter type is read as 0, so the list on the form has a value to show. The writing
    // statements turn it back with NULLIF: 0 is stored as null, and 2 stays 2.
    std::string colunas = "T.SEQUENCIAL_TRANSPORTADORA, T.ID_ENTIDADE, NVL(T.TIPO_EMITENTE, 0) TIPO_EMITENTE";
    for (const char* c : kColunas) colunas += std::string(", T.") + c;
    for (const char* c : kColunasLidas) colunas += std::string(", T.") + c;
    QryTransportadora.SQL.Clear();
    // The joins are left joins, so a carrier without a manager, bank or account is still found and
    // only the descriptions are null. An inner join would make such a row vanish, and the entity
    // would look as if it had no carrier data.
    for (const std::string& l :
         {"SELECT /*PRG # 6003*/ " + colunas + ",",
          std::string("       C.DESCRICAO DESCRICAO_CALCULO_FRETE, C1.DESCRICAO DESCRICAO_CALCULO_FRETE_COMPRA,"),
          std::string("       O.CONTA NUMERO_CONTA, O.DESCRICAO DESCRICAO_CONTA_CONTABIL, CE.DESCRICAO DESCRICAO_CATEGORIA,"),
          std::string("       NDE.NOME NOME_NATUREZA_DE, NFE.NOME NOME_NATUREZA_FE, ST.DESCRICAO DESC_SITUACAO_PIS_COFIS,"),
          std::string("       EM.RAZAO_SOCIAL DESCRICAO_LOCAL_PAGAR, ET.CODIGO_ESPECIE, ET.DESCRICAO DESCRICAO_ESPECIE_TITULO,"),
          std::string("       E.DESCRICAO DESCRICAO_EMPENHO, GER.CODIGO_ENTIDADE CODIGO_GERENTE, GER.NOME NOME_GERENTE,"),
          std::string("       CP.DESCRICAO DESCRICAO_CATEGORIA_PEDIDO, ATXT.NOME DESCRICAO_AUTO_TEXTO, B.NOME DESCRICAO_BANCO"),
          std::string("  FROM ZEPRA_VEN.TRANSPORTADORA T"),
          std::string("  LEFT JOIN ZEPRA_VEN.CALCULO_FRETE C ON C.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE"),
          std::string("  LEFT JOIN ZEPRA_VEN.CALCULO_FRETE C1 ON C1.ID_CALCULO_FRETE = T.ID_CALCULO_FRETE_COMPRA"),
          std::string("  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL O ON O.CODIGO_CONTA_CONTABIL = T.CODIGO_CONTA_CONTABIL"),
          std::string("  LEFT JOIN ZEPRA_MAT.CATEGORIA_NOTA_ENTRADA CE ON CE.SEQUENCIAL_CATEGORIA_ENTRADA = "
                      "T.SEQUENCIAL_CATEGORIA_ENTRADA"),
          std::string("  LEFT JOIN ZEPRA_MAT.NATUREZA_OPERACAO NDE ON NDE.CODIGO_NATUREZA_OPERACAO = T.NATUREZA_OPERACAO_DE"),
          std::string("  LEFT JOIN ZEPRA_MAT.NATUREZA_OPERACAO NFE ON NFE.CODIGO_NATUREZA_OPERACAO = T.NATUREZA_OPERACAO_FE"),
          std::string("  LEFT JOIN ZEPRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS ST ON ST.CODIGO_SITUACAO_PIS_COFINS = "
                      "T.SITUACAO_TRIBUTARIA_PIS_COFINS"),
          std::string("  LEFT JOIN ZEPRA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = T.EMPRESA_LOCAL_PAGAR"),
          std::string("  LEFT JOIN ZEPRA_FIN.ESPECIE_TITULO ET ON ET.SEQUENCIAL_ESPECIE_TITULO = T.ESPECIE_TITULO_PAGAR"),
          std::string("  LEFT JOIN ZEPRA_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO_PAGAR"),
          std::string("  LEFT JOIN ZEPRA_VEN.ENTIDADE GER ON GER.ID_ENTIDADE = T.ID_ENTIDADE_GERENTE"),
          std::string("  LEFT JOIN ZEPRA_VEN.CATEGORIA_PEDIDO CP ON CP.SEQUENCIAL_CATEGORIA_PEDIDO = "
                      "T.SEQUENCIAL_CATEGORIA_PEDIDO"),
          std::string("  LEFT JOIN ZEPRA.AUTO_TEXTO ATXT ON ATXT.ID_AUTO_TEXTO = T.ID_AUTO_TEXTO"),
          std::string("  LEFT JOIN ZEPRA_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO"),
          std::string(" WHERE T.ID_ENTIDADE = :ID_ENTIDADE")})
        QryTransportadora.SQL.Add(l);
    // With cached updates a post changes only the copy in memory. The database is written when
    // GravaTransportadora calls ApplyUpdates, which uses the statements built below.
    QryTransportadora.CachedUpdates = true;
    QryTransportadora.SetUpdateObject(&UpdQryTransportadora);
    // The emitter type opens each list because it needs its own expression. Each column of the
    // loop can then put a comma before itself: "SET TIPO_EMITENTE = NULLIF(...)" is followed by ",
    // RAZAO_SOCIAL = :RAZAO_SOCIAL" with no special case for the first one.
    std::string sets = std::string("   SET TIPO_EMITENTE = ") + kTipoEmitente, nomes = "SEQUENCIAL_TRANSPORTADORA, ID_ENTIDADE, TIPO_EMITENTE",
                valores = std::string(":SEQUENCIAL_TRANSPORTADORA, :ID_ENTIDADE, ") + kTipoEmitente;
    for (const char* c : kColunas) {
        sets += std::string(",\n       ") + c + " = :" + c;
        nomes += std::string(", ") + c;
        valores += std::string(", :") + c;
    }
    // The OLD_ parameter carries the key as it was read, so the right row is found even if the key
    // field has been changed in the meantime.
    UpdQryTransportadora.ModifySQL.SetText("UPDATE /*PRG # 6003*/ ZEPRA_VEN.TRANSPORTADORA\n" + sets +
                                           "\n WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA");
    UpdQryTransportadora.InsertSQL.SetText("INSERT /*PRG # 6003*/ INTO ZEPRA_VEN.TRANSPORTADORA\n  (" + nomes +
                                           ")\nVALUES\n  (" + valores + ")");
    Linhas(UpdQryTransportadora.DeleteSQL,
           {"DELETE /*PRG # 6003*/ FROM ZEPRA_VEN.TRANSPORTADORA",
            " WHERE SEQUENCIAL_TRANSPORTADORA = :OLD_SEQUENCIAL_TRANSPORTADORA"});
}

// Makes the header, the four pages and the monitoring tab. The other three pages stay empty here
// and are filled by the methods the constructor calls afterwards.
void TF_Entidade2_Transportadora::CriaComponentes()
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    DsqryTransportadora = Nomeado(new ui::TDataSource(this, &QryTransportadora), "DsqryTransportadora");
    ui::TDataSource* ds = DsqryTransportadora;
    // The header shows the entity through the detail form's own data source, so code and name
    // follow that form's row and are not part of the carrier row.
    ui::TDataSource* entidade = F_Entidade2_Detalhe->dsEntidade;
    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    auto* cabecalho = new QGridLayout;
    raiz->addLayout(cabecalho);
    cabecalho->addWidget(Rotulo(Cliente, "Transportadora"), 0, 0);
    DBEdit_CodigoEntidade = Texto(Cliente, "DBEdit_CodigoEntidade", entidade, "CODIGO_ENTIDADE");
    cabecalho->addWidget(DBEdit_CodigoEntidade, 0, 1);
    DBEdit_NomeEntidade = Texto(Cliente, "DBEdit_NomeEntidade", entidade, "NOME");
    cabecalho->addWidget(DBEdit_NomeEntidade, 0, 2, 1, 3);
    cabecalho->addWidget(Rotulo(Cliente, "Placa Veículo / UF"), 1, 0);
    DBEdit_Placa = Edit(Cliente, "DBEdit_Placa", ds, "PLACA_VEICULO");
    cabecalho->addWidget(DBEdit_Placa, 1, 1);
    DBEdit_UFPlaca = Edit(Cliente, "DBEdit_UFPlaca", ds, "UF_PLACA");
    DBEdit_UFPlaca->MaxLength = 2;
    cabecalho->addWidget(DBEdit_UFPlaca, 1, 2);
    cabecalho->addWidget(Rotulo(Cliente, "Capacidade Carga"), 2, 0);
    DBEdit_CapacidadeCarga = Edit(Cliente, "DBEdit_CapacidadeCarga", ds, "CAPACIDADE_CARGA", false);
    cabecalho->addWidget(DBEdit_CapacidadeCarga, 2, 1);
    cabecalho->addWidget(Rotulo(Cliente, "Kg"), 2, 2);
    DBEdit_CapacidadeM3 = Edit(Cliente, "DBEdit_CapacidadeM3", ds, "CAPACIDADE_M3", false);
    cabecalho->addWidget(DBEdit_CapacidadeM3, 2, 3);
    cabecalho->addWidget(Rotulo(Cliente, "m³"), 2, 4);
    cabecalho->addWidget(Rotulo(Cliente, "Gerente"), 3, 0);
    edtCodigoGerente = Edit(Cliente, "edtCodigoGerente", ds, "CODIGO_GERENTE", false);
    cabecalho->addWidget(edtCodigoGerente, 3, 1);
    btnGerente = Nomeado(new ui::TSpeedButton("...", Cliente), "btnGerente");
    cabecalho->addWidget(btnGerente, 3, 2);
    DBText_Gerente = Texto(Cliente, "DBText_Gerente", ds, "NOME_GERENTE");
    cabecalho->addWidget(DBText_Gerente, 3, 3, 1, 2);

    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1, 1);
    // Each entry holds the address of the member that receives the page, its object name and its
    // caption. The order of the entries is the order of the tabs.
    const std::pair<QWidget**, std::pair<const char*, const char*>> paginas[] = {
        {&tsFreteCompra, {"tsFreteCompra", "Frete Compra"}},
        {&tsFreteVenda, {"tsFreteVenda", "Frete Venda"}},
        {&tsMonitoramento, {"tsMonitoramento", "Monitoramento Viagem"}},
        {&tsDocumentosEletronicos, {"tsDocumentosEletronicos", "Documentos Eletrônicos"}},
    };
    for (const auto& [pagina, nomes] : paginas) {
        *pagina = Nomeado(new QWidget(PageControl1), nomes.first);
        PageControl1->addTab(*pagina, QString::fromUtf8(nomes.second));
    }
    auto* m = new QVBoxLayout(tsMonitoramento);
    chkMonitoramento = Caixa(tsMonitoramento, "chkMonitoramento",
                             "Realizar Integração Automática com Sistema de Monitoramento", ds,
                             "UTILIZA_SISTEMA_MONITORAMENTO");
    m->addWidget(chkMonitoramento);
    m->addStretch(1);

    B_Novo->hide();
    B_Novo->setFixedWidth(0);
    Novo1->setEnabled(false);
    Novo1->setVisible(false);
    resize(790, 600);
}

// Handles F3 as the search key and the loss of focus for the switches and series lists. Returning
// true ends the event here; anything else goes on to the base class at the end.
bool TF_Entidade2_Transportadora::eventFilter(QObject* watched, QEvent* event)
{
    // The purchase grid gets to see each key through grdRateioKeyDown, but only F3 is held back.
    // Other keys still reach the grid, or typing and moving in it would stop working.
    if (event->type() == QEvent::KeyPress && watched == grdRateio) {
        const int tecla = static_cast<QKeyEvent*>(event)->key();
        ui::Guard(this, [this, tecla] { grdRateioKeyDown(tecla); });
        if (tecla == Qt::Key_F3) return true;
    }
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (watched == grdFreteVenda) {
            ui::TColumn* coluna = grdFreteVenda->ColumnAt(grdFreteVenda->SelectedIndex());
            // The field name is copied before the search starts, so it does not depend on the
            // column object while the search is open. With no column selected the name is empty.
            const std::string campo = coluna ? coluna->FieldName : std::string();
            ui::Guard(this, [this, campo] { PesquisaFreteVenda(campo); });
            return true;
        }
        // Finds the search button that belongs to the field. The card and bearer fields have none
        // of their own and share the one of the local company. A widget not in the list gives
        // null, and its F3 goes on as an ordinary key.
        ui::TSpeedButton* botao = watched == edtCodigoGerente        ? btnGerente
                                  : watched == edtSituacaoTributaria ? btnSituacaoTributaria
                                  : watched == edtCategoria          ? btnCategoria
                                  : watched == edtMetodoCompra       ? btnMetodoCompra
                                  : watched == edtCategoriaEntrada   ? btnCategoriaEntrada
                                  : watched == edtNaturezaDE         ? btnNaturezaDE
                                  : watched == edtNaturezaFE         ? btnNaturezaFE
                                  : watched == edtAutoTexto          ? btnAutoTexto
                                  : watched == edtEspecieTitulo      ? btnEspecieTitulo
                                  : watched == edtContaContabil      ? btnContaContabil
                                  : watched == edtBanco              ? btnBanco
                                  : watched == edtEmpresaLocal || watched == edtNumeroCartao ||
                                          watched == edtNumeroControle || watched == edtPortadorNome ||
                                          watched == edtPortadorRG || watched == edtPortadorCPF
                                      ? btnEmpresaLocal
                                      : nullptr;
        if (botao) {
            // A disabled button is not clicked, but the key is still used up, so F3 in a locked
            // field does nothing at all.
            if (botao->isEnabled()) botao->click();
            return true;
        }
    }
    // Leaving a switch acts as its click does; leaving a series list
    // writes what it holds.
    if (event->type() == QEvent::FocusOut && !ui::SoAtivacao(static_cast<QFocusEvent*>(event)->reason())) {
        // No branch returns, so the base class still gets the focus event. The company series grid
        // and its editor count as one place: moving from one to the other is not leaving, and
        // grdSerieEmpresaExit runs only when the focus goes to some other widget.
        if (watched == chkGerarCTe) ui::Guard(this, [this] { chkGerarCTeClick(chkGerarCTe); });
        else if (watched == chkSerieForaEstado) ui::Guard(this, [this] { chkSerieForaEstadoClick(chkSerieForaEstado); });
        else if (watched == chkGerarMDFe) ui::Guard(this, [this] { chkGerarMDFeClick(chkGerarMDFe); });
        else if (watched == grdSerie) ui::Guard(this, [this] { grdSerieExit(grdSerie); });
        else if ((watched == grdSerieEmpresa || watched == edtSerieMDFe) && QApplication::focusWidget() != grdSerieEmpresa &&
                 QApplication::focusWidget() != edtSerieMDFe)
            ui::Guard(this, [this] { grdSerieEmpresaExit(grdSerieEmpresa); });
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// Returns the detail form's own query and not a copy, so moving or closing it here would affect
// that form as well.
db::TQuery& TF_Entidade2_Transportadora::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Transportadora::Editando() const { return edicao::Editando(QryTransportadora); }

// Loads what the form needs before it is shown. The card lists are filled before the carrier row
// is opened, because opening it makes AfterOpen show the stored keys in those lists. If the
// session's company is not found, the method ends by an exception.
void TF_Entidade2_Transportadora::FormCreate(QObject*)
{
    for (db::TQuery* q : {&Q_ConfigZepra, &Q_Operadora, &Q_TipoCartao, &Q_TipoPropriedade}) {
        q->Close();
        q->Open();
    }
    const std::tuple<QComboBox*, db::TQuery*, const char*> listas[] = {
        {cbTipoCartao, &Q_TipoCartao, "Código"}, {cbOperadora, &Q_Operadora, "ID"},
        {cbTipoPropriedade, &Q_TipoPropriedade, "ID"}};
    for (const auto& [lista, q, chave] : listas) {
        lista->clear();
        // The first entry is blank with key 0.0, the value that ChavesCartao holds when nothing is
        // chosen. The keys are added as floating numbers, like the ones read from the row, so both
        // sides compare as the same type.
        lista->addItem(QString(), 0.0);
        for (q->First(); !q->Eof(); q->Next())
            lista->addItem(QString::fromStdString(q->FieldByName("Descrição").AsString()),
                           q->FieldByName(chave).AsFloat());
    }
    // Lowered before the row is opened, so that controls reacting to the load do not write into
    // it. FormShow raises the flags once the switches are set.
    AcionaEventoChkBox = AcionaEventoCbxManifesto = false;
    QryTransportadora.Close();
    QryTransportadora.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    QryTransportadora.Open();
    {
        db::TQuery q(kAlias);
        q.SQL.Add("select /*PRG#4370*/ mascara_cnpj, mascara_cpf from zepra.config_zepra");
        q.Open();
        MASK_CPF = q.IsEmpty() ? std::string() : q.FieldByName("mascara_cpf").AsString();
        QryTransportadora.FieldByName("PORTADOR_CPF").EditMask = MASK_CPF;
    }
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT CGC FROM ZEPRA_FIS.EMPRESA");
    q.SQL.Add(" WHERE CODIGO_EMPRESA = PKG_ZEPRA.GET_EMPRESA()");
    q.Open();
    // Without the company's tax number the form does not open; the clerk is
    // told why instead of seeing nothing happen.
    if (q.IsEmpty()) {
        ui::MessageDlg(kSemEmpresa, ui::mtError, {ui::mbOK});
        // Abort throws, so nothing below runs and the three dialogs are made only for a form that
        // will open. No second message follows the one just shown.
        rtl::Abort();
    }
    CNPJ_Empresa = q.FieldByName("CGC").AsString();
    F_Seguro = ui::CreateForm<TF_Entidade2_Transportadora_Seguro>(this);
    F_Serie = ui::CreateForm<TF_Entidade2_Transportadora_Serie>(this);
    F_CND = ui::CreateForm<TF_Entidade2_Transportadora_CND>(this);
    PageControl1->setCurrentWidget(tsFreteCompra);
    // No click has happened yet, so the handler is called by hand to bring the controls in line
    // with the subcontracting kind just loaded.
    rgTipoSubcontratacaoClick(rgTipoSubcontratacao);
}

// The order holds the method together: the switches are set while the flags are down, the whole
// form is enabled or disabled next, and only then are single controls adjusted. Swapping the last
// two would let HabilitaControles undo the finer settings.
void TF_Entidade2_Transportadora::FormShow(QObject*)
{
    db::TQuery& t = QryTransportadora;
    // In the mask L takes a letter, 0 a digit and A a letter or a digit. For country code 55 a
    // plate such as ABC 1D23 or ABC 1234 fits; for any other country the form is three letters and
    // three digits, as in ABC 123.
    t.FieldByName("PLACA_VEICULO").EditMask =
        Entidade().FieldByName("CODIGO_PAIS").AsFloat() == 55 ? "LLL 0A00" : "LLL 000";
    // The editor already holds the field, so it has to read it again to show the plate with the
    // new mask.
    DBEdit_Placa->Reload();
    AbreSatelites();
    PageControl1->setCurrentWidget(tsFreteCompra);
    pcCTe->setCurrentWidget(tsCTeGeral);
    pcCTeGeral->setCurrentWidget(tsGeral);
    // The guard flags are still false: setting the switches writes nothing.
    chkGerarCTe->setChecked(t.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsFloat() == 1);
    chkSerieForaEstado->setChecked(t.FieldByName("UTILIZA_SERIE_TRAN_FORA_ESTADO").AsFloat() == 1);
    chkGerarMDFe->setChecked(t.FieldByName("MDFE_GERAR").AsFloat() == 1);
    // From here on a click on a switch is the user's own and may change the row.
    AcionaEventoChkBox = AcionaEventoCbxManifesto = true;
    for (db::TQuery* q : {&qryTipoEmitente, &Q_tipoTransportador}) {
        q->Close();
        q->Open();
    }
    const bool ativa = Entidade().FieldByName("ATIVA").AsFloat() != 0;
    HabilitaControles(this, ativa);
    // An inactive entity has the whole form disabled, the exit button included, so that one is
    // enabled again to let the user leave.
    if (!ativa) B_Sair->setEnabled(true);
    // Set after HabilitaControles, which does not look at the row's state: saving needs both an
    // active entity and a row in edit.
    B_Grava->setEnabled(ativa && Editando());
    if (ativa) {
        // The controls follow the stored switches.
        HabilitaCTRC(t.FieldByName("GERA_CTRC").AsFloat() == 1);
        HabilitaTaxa(t.FieldByName("DESCONTAR_TAXA_MONITORAMENTO").AsFloat() == 1);
        chkSubcontratadoClick(chkSubcontratado);
        controlaCheckEnvEmail();
        HabilitaCTe(chkGerarCTe->isChecked());
        HabilitaMDFe(chkGerarMDFe->isChecked());
    }
    // Emitter type 2 has no use for the carrier type, so the list is locked for it; an inactive
    // entity keeps it locked in any case.
    cbTipoTransportador->setEnabled(ativa && t.FieldByName("TIPO_EMITENTE").AsString() != "2");
    Q_PermissaoFuncionario.Close();
    Q_PermissaoFuncionario.Open();
    Q_SerieEmpresa.Close();
    Q_SerieEmpresa.ParamByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
    Q_SerieEmpresa.Open();
    if (ativa) HabilitaExclusaoSerieEmpresa();
}

void TF_Entidade2_Transportadora::FormDestroy(QObject*)
{
    // Each global is cleared only if it still names this form. If another form has taken its place
    // in the meantime, that one stays reachable.
    if (F_Entidade2_Transportadora == this) F_Entidade2_Transportadora = nullptr;
    if (TransportadoraAberta == this) TransportadoraAberta = nullptr;
    delete F_Seguro;
    delete F_Serie;
    delete F_CND;
    // The pointers are emptied so that a second run deletes nothing: deleting a null pointer has
    // no effect.
    F_Seguro = nullptr;
    F_Serie = nullptr;
    F_CND = nullptr;
}

// Gives a new carrier row its starting values: the identity and address of the entity, zeros for
// switches and amounts, and a few fixed choices. Setting these here keeps the stored switches from
// being null.
void TF_Entidade2_Transportadora::QryTransportadoraAfterInsert(db::TQuery& q)
{
    const db::TQuery& e = Entidade();
    // Each pair is the carrier column followed by the entity column it is taken from. The
    // carrier's key is the entity's code and not a number from a sequence. This handler copies the
    // name and address at insert time only, so a later change of the entity does not reach the row
    // through it.
    const std::pair<const char*, const char*> copias[] = {
        {"ID_ENTIDADE", "ID_ENTIDADE"}, {"SEQUENCIAL_TRANSPORTADORA", "CODIGO_ENTIDADE"}, {"RAZAO_SOCIAL", "NOME"},
        {"ENDERECO", "ENDERECO"},       {"NUMERO", "NUMERO"},   {"BAIRRO", "BAIRRO"},   {"CIDADE", "CIDADE"},
        {"CEP", "CEP"},                 {"UF", "UF"},           {"CGC", "CPF_CNPJ"},    {"INSCRICAO_ESTADUAL", "RG_INSCRICAO"},
        {"TELEFONE", "FONE"},           {"FAX", "FAX"}};
    for (const auto& [coluna, origem] : copias)
        q.FieldByName(coluna).AsVariant(const_cast<db::TQuery&>(e).FieldByName(origem).AsVariant());
    for (const char* c : {"CAPACIDADE_CARGA", "CAPACIDADE_M3", "GERA_CTRC", "DESCONTAR_TAXA_MONITORAMENTO",
                          "TAXA_MONITORAMENTO", "TIPO_COMESTIVEL", "TIPO_NAO_COMESTIVEL", "GERAR_CONHECIMENTO_TRANSPORTE",
                          "SUBCONTRATADO", "MDFE_GERAR", "GERA_MDFE_AUTOMATICO", "ENVIAR_EMAIL_TRANSPORTADORA",
                          "UTILIZA_SERIE_TRAN_FORA_ESTADO", "UTILIZA_SISTEMA_MONITORAMENTO"})
        q.FieldByName(c).AsInteger(0);
    q.FieldByName("ACEITA_OBS_SUBCONTRATO").AsInteger(1);
    q.FieldByName("FORMA_DESCONTO").AsString("R");
    q.FieldByName("TIPO_TRANSPORTADOR").AsString("NS");
}

void TF_Entidade2_Transportadora::QryTransportadoraBeforePost(db::TQuery&)
{
    // The loop does not stop by itself after a failure. Ending the post is left to MostraFalha,
    // and if it returned normally the next rule would run and could report a failure of its own.
    for (const TRegraTransportadora& r : CadeiaGravacaoTransportadora())
        if (std::optional<TFalhaEntidade> falha = r.verifica(*this)) MostraFalha(*this, *falha);
}

// Writes the carrier row and makes sure the entity is linked to the carrier type. It either
// returns true or throws, so callers learn of a failure through the exception.
bool TF_Entidade2_Transportadora::GravaTransportadora()
{
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    db::TQuery& q = QryTransportadora;
    if (q.State() == db::dsInsert) d.PegaDadosEntidade(DadosEntidade);
    // Read from the entity at each save, because DadosEntidade outlives the form and is filled in
    // full only for a new row.
    DadosEntidade.ID = int(Entidade().FieldByName("ID_ENTIDADE").AsInteger());
    // A field can be set only while the row is in edit, and the line below sets one even when the
    // user has changed nothing.
    if (!Editando()) DsqryTransportadora->Edit();
    q.FieldByName("ID_ENTIDADE").AsInteger(DadosEntidade.ID);
    try {
        q.ApplyUpdates();
        const double idTipo = d.IdTipo(teTransportadora);
        // The link is made before the updates are committed. If it fails, the carrier row still
        // counts as pending in the cache and the next save can send it again.
        GaranteRelacionamento(DadosEntidade.ID, idTipo, "/*PRG # 6003*/");
    } catch (...) {
        // Puts the row back into edit after a failure, which also enables the save button again
        // through the observer. The user can correct the data and retry; the exception then goes
        // on to be reported.
        if (!Editando() && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    // Reached only when both the row and its link were written. It clears the cache, so the same
    // changes are not sent a second time.
    q.CommitUpdates();
    return true;
}

void TF_Entidade2_Transportadora::B_GravaClick(QObject*)
{
    // A shortcut or menu can save while a field still has the focus. This moves its text into the
    // row first, or the last value typed would be lost.
    ui::UpdateActiveRecord(ActiveControl());
    // The series row is posted before the carrier row because the "manifesto" rule looks for
    // stored series when the carrier row is checked.
    if (Q_SerieEmpresa.Active())
        AplicaLinha(Q_SerieEmpresa, [this] {
            if (edicao::Editando(Q_SerieEmpresa)) Q_SerieEmpresa.Post();
        });
    // The dialog closes with OK only after a successful save; an exception skips this and leaves
    // it open.
    if (GravaTransportadora()) SetModalResult(ui::mrOk);
}

void TF_Entidade2_Transportadora::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Transportadora::FormClose(QObject*, ui::TCloseAction&)
{
    // A freight grid's open cell belongs to the row the close writes.
    grdRateio->CommitEditor();
    grdFreteVenda->CommitEditor();
    if (Editando()) {
        // Cancel aborts the close, so the form stays open with its changes. Yes saves first, and a
        // failed save also keeps it open. No goes on to the Close below, which drops the changes
        // of the carrier row that were not applied.
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) rtl::Abort();
        if (r == ui::IDYES && !GravaTransportadora()) rtl::Abort();
    }
    // Only the carrier row depends on the answer given above. The freight rows handled next are
    // posted after a Yes and after a No alike.
    QryTransportadora.Close();
    // A row still being typed is written.
    for (db::TQuery* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda})
        if (edicao::Editando(*q)) AplicaLinha(*q, [q] { q->Post(); });
}

// Shows the name that belongs to the typed manager code. It writes only the display field; the
// stored ID_ENTIDADE_GERENTE is set later by the "gerente" rule, when the row is posted.
void TF_Entidade2_Transportadora::edtCodigoGerenteExit(QObject*)
{
    db::TQuery& q = QryTransportadora;
    if (!q.Active()) return;
    // The name is written into the row below, which needs the edit state, so leaving the field
    // starts an edit even if the code was not changed.
    if (!Editando()) DsqryTransportadora->Edit();
    if (Vazio(q.FieldByName("CODIGO_GERENTE"))) {
        q.FieldByName("NOME_GERENTE").Clear();
        return;
    }
    const rtl::Variant nome = BuscaCampo("ZEPRA_VEN.ENTIDADE E", "E.NOME", "E.CODIGO_ENTIDADE", "TIPO_ENTIDADE = 'F'",
                                         q.FieldByName("CODIGO_GERENTE").AsVariant());
    // A code that is not found writes a null name, so the previous manager's name does not stay
    // beside the wrong code. The warning follows, and the focus returns to the field when it can
    // take it.
    q.FieldByName("NOME_GERENTE").AsVariant(nome);
    if (nome.IsNull()) {
        ui::MessageDlg("ATENÇÃO! Gerente não localizado, por favor verifique!", ui::mtWarning, {ui::mbOK});
        if (edtCodigoGerente->isEnabled() && edtCodigoGerente->isVisible()) edtCodigoGerente->setFocus();
    }
}

void TF_Entidade2_Transportadora::btnGerenteClick(QObject*)
{
    edtCodigoGerente->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT /*PRG # 6003*/ E.CODIGO_ENTIDADE \"Código\", E.NOME \"Nome\", E.CPF_CNPJ \"CPF\" FROM "
        "ZEPRA_VEN.ENTIDADE E WHERE E.TIPO_ENTIDADE = 'F' ORDER BY E.NOME",
        1, 2, 3, pgWordSearch, "");
    // Closing the search without a choice leaves the row as it was, without even starting an edit.
    if (codigo.IsNull()) return;
    if (!Editando()) DsqryTransportadora->Edit();
    QryTransportadora.FieldByName("CODIGO_GERENTE").AsVariant(codigo);
    // Setting the code from the program does not count as leaving the field, so the handler is
    // called directly to show the manager's name at once.
    edtCodigoGerenteExit(edtCodigoGerente);
}
