/*
 * Runs the supplier detail form that opens over the entity form: it builds the SQL, loads the
 * current entity's supplier row and its dependent lists, and writes the edits back. The
 * constructor sets up queries, controls and events; FormCreate then opens the row, whose
 * after-open handler passes the supplier code to the child lists, and FormShow decides what is
 * visible and enabled. Saving goes through GravaFornecedor, which copies the identity data from
 * the entity form, applies the cached row and ties the entity to the supplier type. The bank
 * account buttons first pass through GaranteFornecedor, because an account takes its ID_ENTIDADE
 * from the supplier row. The save button follows the row's edit state through an observer on the
 * query.
 */
#include "registry/U_Entidade2_Fornecedor.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <memory>
#include <tuple>

#include "forms/C_PesquisaGlobal.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/DBError.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/EventGuard.h"
#include "registry/ChavePix.h"
#include "registry/U_Entidade2_Fornecedor_ContasBancarias.h"

TF_Entidade2_Fornecedor* F_Entidade2_Fornecedor = nullptr;

namespace {

using namespace cadastro;

// Shared by the queries the constructor initialises and by the temporary one in
// qryFornecedorAfterInsert, so they all work on the same database.
constexpr const char* kAlias = "Data_Base";

// The entity as GravaFornecedor last read it.
TEntidade DadosEntidade;

// The unit opens its form for the entity edit form's "&Detalhe".
const bool kRegistrado = RegistraFormTipo<TF_Entidade2_Fornecedor>(teFornecedor);

// The columns both statements of the supplier row write, in the system's order.
const char* const kColunasFornecedor[] = {
    "TIPO_PESSOA", "CGC", "INSCRICAO_ESTADUAL", "RAZAO_SOCIAL", "NOME_FANTASIA", "CEP", "ENDERECO", "NUMERO",
    "BAIRRO", "CIDADE", "UF", "CAIXA_POSTAL", "E_MAIL", "FONE", "FAX", "ID_TIPO_FORNECEDOR", "CGC_MATRIZ",
    "NOME_VENDEDOR", "CODIGO_BANCO", "CODIGO_AGENCIA", "DIGITO_AGENCIA", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_CORRENTE", "TIPO_CONTA", "SITUACAO", "TIPO_FORNECEDOR", "FORMA_LANCAMENTO", "TIPO_CHAVE",
    "CHAVE_PIX", "FORMA_ENVIO_COTACAO", "ID_LAYOUT_ORDEM_COMPRA", "SUJEITO_PRAZO_FIXO_VECTO", "ORGAO_EMISSOR_RG",
    "NUMERO_INSCRICAO_INSS", "CBO", "ORGAO_SANITARIO", "SIF", "FORMA_RECEPCAO_PROD_MAT", "ID_LAYOUT_ARQUIVO_EXP_REC",
    "ID_LAYOUT_ETIQUETA_TERCEIROS", "FORMA_CALCULO_DIFAL", "SUJEITO_RETENCAO_IVA", "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
    "PREVIDENCIA_SOBRE_RECEITA_BRU", "NATUREZA_ESTABELECIMENTO", "PRECO_JUSTO", "QUALIDADE", "PONTUALIDADE",
    "ATENDIMENTO", "INDICE_DESEMPENHO", "CHEQUE_DEVOLVIDO", "CHEQUE_ROUBADO", "PROTESTO", "ACAO_JUDICIAL",
    "PONTUALIDADE_PAGTOS", "BALANCO_ATUAL", "BALANCO_ULTIMO", "BALANCO_PENULTIMO", "CODIGO_CONTA_CONTABIL",
    "ID_HISTORICO"};

// CriaQueries builds both the UPDATE and the INSERT of an account from this list. The SELECT reads
// CCE.*, so a new stored column is added here once. Joined or computed columns such as NOME_BANCO
// and DESCRICAO_ATIVA must stay out, as they do not belong to the table being written.
const char* const kColunasConta[] = {
    "ID_CONTA_CORRENTE_ENTIDADE", "ID_ENTIDADE", "CODIGO_BANCO", "AGENCIA", "DIGITO_AGENCIA", "CONTA",
    "DIGITO_CONTA", "NOME", "ATIVA", "TIPO_CONTA", "CNPJ_CPF_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO",
    "ID_ENTIDADE_FAVORECIDO", "BENEFICIARIO_TERCEIRO", "TIPO_CHAVE", "CHAVE_PIX"};

// The reception modes' texts, by code; the list and the row's column share them.
const std::pair<const char*, const char*> kFormasRecepcao[] = {
    {"0", "Recepcionar pela Etiqueta do Fornecedor usando dados do arquivo"},
    {"1", "Recepcionar pela Etiqueta do Fornecedor usando dados do codbar"},
    {"2", "Recepcionar com Etiqueta Própria e completar dados"},
    {"3", "Recepcionar com Etiqueta Própria manualmente"},
    {"4", "Gerar Etiquetas Automaticamente usando dados do arquivo"},
};

// A dialog control that takes the focus when it can.
void Foca(QWidget* form, const std::string& nome)
{
    // A null form is expected: the accounts dialog pointer is null whenever that dialog is not
    // open. An empty name means the failed rule points to no control.
    if (!form || nome.empty()) return;
    if (auto* w = form->findChild<QWidget*>(QString::fromStdString(nome)); w && w->isEnabled() && w->isVisible())
        w->setFocus();
}

} // namespace

TF_Entidade2_Fornecedor::TF_Entidade2_Fornecedor(QObject* owner)
    : qryFornecedor(kAlias), Q_Orgao_Sanitario(kAlias), Qry_FormaRecepcao(kAlias), Q_NaturezaEstabelecimento(kAlias),
      Q_ContaCorrenteEntidade(kAlias), qryBloqueio(kAlias), Q_Verifica(kAlias), Q_Bloquear(kAlias), Q_Ocorrencia(kAlias),
      qryGrupoFornecedor(kAlias), qryFornecimento(kAlias), qryDelGrupoFornecedor(kAlias), Q_ExisteMaterial(kAlias),
      Q_ParametroConta(kAlias), qryContaCategoria(kAlias), qryDelContaCategoria(kAlias), qryArmazem(kAlias),
      Q_Notificacoes(kAlias)
{
    setObjectName("F_Entidade2_Fornecedor");
    setWindowTitle("Fornecedor");
    ui::SetOwner(this, owner);
    // Both globals are set before the setup calls below. FormDestroy clears them only if they
    // still point to this form, so closing an older instance does not wipe the pointer of a newer
    // one.
    F_Entidade2_Fornecedor = this;
    FornecedorAberto = this;
    CriaQueries();
    CriaComponentes();
    CriaBloqueio();
    CriaOcorrencias();
    CriaFornecimento();
    CriaArmazens();
    CriaNotificacoes();
    // Handlers and filters are attached straight to the edits, buttons and grids, so those
    // controls must exist by this point.
    LigaEventos();
    CriaContabilidade();
}

TF_Entidade2_Fornecedor::~TF_Entidade2_Fornecedor()
{
    ui::Guard(this, [this] { FormDestroy(this); });
}

// --- Queries -------------------------------------------------------------------

void TF_Entidade2_Fornecedor::CriaQueries()
{
    // Turns the code table into one CASE, so code '2' becomes WHEN '2' THEN 'Recepcionar com
    // Etiqueta Própria e completar dados'. A null or unlisted code falls to the ELSE text.
    std::string recepcao = "CASE F.FORMA_RECEPCAO_PROD_MAT";
    for (const auto& [codigo, texto] : kFormasRecepcao)
        recepcao += std::string(" WHEN '") + codigo + "' THEN '" + texto + "'";
    recepcao += " ELSE 'Sem Regra Definida' END DESC_FORMA_RECEPCAO_PROD_MAT";
    // The organ shown is computed; the row's own column is read under it.
    std::string colunas = "F.ID_ENTIDADE, F.CODIGO_FORNECEDOR, F.CODIGO_EMPENHO";
    // Skipping ORGAO_SANITARIO keeps that name unique in the result, because the SELECT below
    // computes it. A stored organ is returned as it is; without one, the result is 'SIF' when
    // TIPO_FORNECEDOR is 'P' and SIF is filled, and null otherwise.
    for (const char* c : kColunasFornecedor)
        if (std::string(c) != "ORGAO_SANITARIO") colunas += std::string(", F.") + c;
    qryFornecedor.SQL.Clear();
    // The lookups are LEFT JOINs, so a supplier with no bank, account, layout or type still
    // returns its row, with those descriptions null. An inner join here would make such a supplier
    // look unregistered.
    for (const std::string& l :
         {"SELECT /*PRG # 4371*/ " + colunas + ",", std::string("       C.CONTA, C.DESCRICAO DESCRICAO_CONTA,"),
          std::string("       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO, EM.DESCRICAO DESCRICAO_EMPENHO,"),
          std::string("       LOC.DESCRICAO LAYOUT_ORDEM_COMPRA, T.CODIGO_TIPO_FORNECEDOR, T.DESCRICAO,"),
          std::string("       B.NOME DESCRICAO_BANCO, LYA.DESCRICAO DESCRICAO_MODELO_ARQUIVO,"),
          std::string("       LET.DESCRICAO DESCRICAO_MODELO_ETIQUETA,"),
          std::string("       (CASE WHEN F.ORGAO_SANITARIO IS NULL THEN CASE WHEN F.TIPO_FORNECEDOR = 'P' AND F.SIF IS "
                      "NOT NULL THEN 'SIF' END ELSE F.ORGAO_SANITARIO END)::varchar(10) ORGAO_SANITARIO,"),
          "       " + recepcao,
          std::string("  FROM ZEPRA_MAT.FORNECEDOR F"),
          std::string("  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = F.CODIGO_CONTA_CONTABIL"),
          std::string("  LEFT JOIN ZEPRA_FIS.HISTORICO H ON H.ID_HISTORICO = F.ID_HISTORICO"),
          std::string("  LEFT JOIN ZEPRA_GER.EMPENHO EM ON EM.CODIGO_EMPENHO = F.CODIGO_EMPENHO"),
          std::string("  LEFT JOIN ZEPRA_MAT.LAYOUT_ORDEM_COMPRA LOC ON LOC.ID_LAYOUT_ORDEM_COMPRA = F.ID_LAYOUT_ORDEM_COMPRA"),
          std::string("  LEFT JOIN ZEPRA_MAT.TIPO_FORNECEDOR T ON T.ID_TIPO_FORNECEDOR = F.ID_TIPO_FORNECEDOR"),
          std::string("  LEFT JOIN ZEPRA_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO"),
          std::string("  LEFT JOIN ZEPRA_VEN.LAYOUT_ARQUIVO_EXP_REC LYA ON LYA.ID_LAYOUT_ARQUIVO_EXP_REC = "
                      "F.ID_LAYOUT_ARQUIVO_EXP_REC"),
          std::string("  LEFT JOIN ZEPRA_VEN.LAYOUT_ETIQUETA_TERCEIROS LET ON LET.ID_LAYOUT_ETIQUETA_TERCEIROS = "
                      "F.ID_LAYOUT_ETIQUETA_TERCEIROS"),
          std::string(" WHERE F.ID_ENTIDADE = :ID_ENTIDADE")})
        qryFornecedor.SQL.Add(l);
    // Posted changes stay in the cache until GravaFornecedor applies them. The row mixes table
    // columns with joined ones, so the update object supplies statements that touch FORNECEDOR
    // alone.
    qryFornecedor.CachedUpdates = true;
    qryFornecedor.SetUpdateObject(&usqlFornecedor);
    // The two key columns go only into the INSERT. They are not in kColunasFornecedor, so an
    // UPDATE leaves ID_ENTIDADE and CODIGO_FORNECEDOR unchanged. CODIGO_EMPENHO is read by the
    // SELECT but written by neither statement.
    std::string sets, nomes = "ID_ENTIDADE, CODIGO_FORNECEDOR", valores = ":ID_ENTIDADE, :CODIGO_FORNECEDOR";
    for (const char* c : kColunasFornecedor) {
        // An empty string marks the first column: it gives "SET TIPO_PESSOA = :TIPO_PESSOA", and
        // the next one adds ", CGC = :CGC". Parameters carry the column's own name, which is how
        // they match the row's fields.
        sets += std::string(sets.empty() ? "   SET " : ",\n       ") + c + " = :" + c;
        nomes += std::string(", ") + c;
        // On insert a null FORMA_CALCULO_DIFAL is stored as 'U', the same default the new-record
        // handlers set. The UPDATE has no such fallback and writes the field as it stands.
        valores += std::string(", ") + (std::string(c) == "FORMA_CALCULO_DIFAL" ? "NVL(:FORMA_CALCULO_DIFAL::varchar,'U')"
                                                                               : ":" + std::string(c));
    }
    // The OLD_ prefix binds the key as it was read, so the right row is found even though
    // GravaFornecedor assigns ID_ENTIDADE again before each save.
    usqlFornecedor.ModifySQL.SetText("UPDATE /*PRG # 4371*/ ZEPRA_MAT.FORNECEDOR\n" + sets +
                                     "\n where ID_ENTIDADE = :OLD_ID_ENTIDADE");
    usqlFornecedor.InsertSQL.SetText("INSERT /*PRG # 4371*/ INTO ZEPRA_MAT.FORNECEDOR\n  (" + nomes +
                                     ")\nVALUES\n  (" + valores + ")");
    Linhas(usqlFornecedor.DeleteSQL,
           {"DELETE /*PRG # 4371*/ FROM ZEPRA_MAT.FORNECEDOR where ID_ENTIDADE = :OLD_ID_ENTIDADE"});

    // FormCreate reads this list by position, column 0, so the code must remain the first column.
    Linhas(Q_Orgao_Sanitario.SQL, {"select /*PRG # 4371*/ codigo from zepra_mat.v_orgao_sanitario order by codigo"});
    // The system's empty text is Null: "Sem Regra Definida" has no code.
    Qry_FormaRecepcao.SQL.Clear();
    Qry_FormaRecepcao.SQL.Add("SELECT /*PRG # 4371*/ NULL::varchar(1) CODIGO, 'Sem Regra Definida'::varchar(80) DESCRICAO"
                              " FROM ZEPRA.DUAL");
    // In a UNION the first SELECT names the columns, so these branches carry only the values, in
    // the same order: code, then text.
    for (const auto& [codigo, texto] : kFormasRecepcao)
        Qry_FormaRecepcao.SQL.Add(std::string("UNION ALL SELECT '") + codigo + "', '" + texto + "' FROM ZEPRA.DUAL");
    // Code 0 has a null text and acts as the blank choice. It matches the 0 that
    // qryFornecedorAfterInsert writes to NATUREZA_ESTABELECIMENTO, so a new supplier starts on it.
    Linhas(Q_NaturezaEstabelecimento.SQL,
           {"SELECT /*PRG # 4371*/ 0 CODIGO, NULL::varchar(30) DESCRICAO FROM DUAL",
            "UNION ALL SELECT 1, 'Distribuidor' FROM DUAL", "UNION ALL SELECT 2, 'Fabricante' FROM DUAL",
            "UNION ALL SELECT 3, 'Operador Logístico' FROM DUAL", "UNION ALL SELECT 4, 'Importador' FROM DUAL"});

    // Active accounts come first and, within each group, the highest id. With ids 5 and 7 active
    // and 9 inactive the list reads 7, 5, 9. The texts for ATIVA and TIPO_CONTA are computed here
    // and again in Q_ContaCorrenteEntidadeBeforePost, so the two mappings must change together.
    Linhas(Q_ContaCorrenteEntidade.SQL,
           {"SELECT /*PRG # 4371*/ CCE.*, B.NOME NOME_BANCO,",
            "       (CASE CCE.ATIVA WHEN 1 THEN 'Sim' ELSE 'Não' END)::varchar(3) DESCRICAO_ATIVA,",
            "       (CASE CCE.TIPO_CONTA WHEN 1 THEN 'Corrente' WHEN 2 THEN 'Poupança' ELSE 'PIX' END)::varchar(10)",
            "         DESCRICAO_TIPO_CONTA,",
            "       F.CODIGO_FORNECEDOR, F.RAZAO_SOCIAL RAZAO_FAVORECIDO",
            "  FROM ZEPRA_FIN.CONTA_CORRENTE_ENTIDADE CCE",
            "  LEFT JOIN ZEPRA_FIN.BANCO B ON B.CODIGO_BANCO = CCE.CODIGO_BANCO",
            "  LEFT JOIN ZEPRA_VEN.ENTIDADE EF ON EF.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO",
            "  LEFT JOIN ZEPRA_MAT.FORNECEDOR F ON F.ID_ENTIDADE = EF.ID_ENTIDADE",
            " WHERE CCE.ID_ENTIDADE = :ID_ENTIDADE",
            " ORDER BY CCE.ATIVA DESC, CCE.ID_CONTA_CORRENTE_ENTIDADE DESC"});
    Q_ContaCorrenteEntidade.CachedUpdates = true;
    Q_ContaCorrenteEntidade.SetUpdateObject(&UPD_ContaCorrenteEntidade);
    // Unlike the supplier's lists, these start empty because kColunasConta already includes the
    // key. The separators depend on that: the values come out as ":ID_CONTA_CORRENTE_ENTIDADE,
    // :ID_ENTIDADE" and so on.
    std::string setsConta, nomesConta, valoresConta;
    for (const char* c : kColunasConta) {
        setsConta += std::string(setsConta.empty() ? "   SET " : ",\n       ") + c + " = :" + c;
        nomesConta += std::string(nomesConta.empty() ? "" : ", ") + c;
        valoresConta += std::string(valoresConta.empty() ? ":" : ", :") + c;
    }
    UPD_ContaCorrenteEntidade.ModifySQL.SetText("UPDATE /*PRG # 4371*/ ZEPRA_FIN.CONTA_CORRENTE_ENTIDADE\n" + setsConta +
                                                "\n WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE");
    UPD_ContaCorrenteEntidade.InsertSQL.SetText("INSERT /*PRG # 4371*/ INTO ZEPRA_FIN.CONTA_CORRENTE_ENTIDADE\n  (" +
                                                nomesConta + ")\nVALUES\n  (" + valoresConta + ")");
    Linhas(UPD_ContaCorrenteEntidade.DeleteSQL,
           {"DELETE /*PRG # 4371*/ FROM ZEPRA_FIN.CONTA_CORRENTE_ENTIDADE",
            " WHERE ID_CONTA_CORRENTE_ENTIDADE = :OLD_ID_CONTA_CORRENTE_ENTIDADE"});
}

void TF_Entidade2_Fornecedor::LigaEventos()
{
    // Must be in place before FormCreate opens the query. The masks, the block data and the child
    // lists are loaded from this handler, not by the code that calls Open.
    qryFornecedor.AfterOpen = [this](db::TQuery& q) { qryFornecedorAfterOpen(q); };
    qryFornecedor.OnNewRecord = [this](db::TQuery& q) { qryFornecedorNewRecord(q); };
    qryFornecedor.AfterInsert = [this](db::TQuery& q) { qryFornecedorAfterInsert(q); };
    qryFornecedor.BeforePost = [this](db::TQuery& q) { qryFornecedorBeforePost(q); };
    qryFornecedor.OnUpdateError = [this](db::TQuery& q, db::EDatabaseError& e, db::TUpdateKind k,
                                         db::TUpdateAction& a) { qryFornecedorUpdateError(q, e, k, a); };
    // Any data event may start or end an edit, so the save button is recomputed each time. A
    // Destroyed event returns first, because the query's state can no longer be asked.
    qryFornecedor.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] { B_Grava->setEnabled(Editando()); });
    });
    Q_ContaCorrenteEntidade.AfterInsert = [this](db::TQuery& q) { Q_ContaCorrenteEntidadeAfterInsert(q); };
    Q_ContaCorrenteEntidade.BeforePost = [this](db::TQuery& q) { Q_ContaCorrenteEntidadeBeforePost(q); };

    // Each edit's leave rule is a member function taking the sender, so one loop can wire them
    // all. The lookup buttons below call the same rules after a choice, which makes a typed code
    // and a picked code go through the same check.
    const std::pair<ui::TDBEdit*, void (TF_Entidade2_Fornecedor::*)(QObject*)> saidas[] = {
        {DBEdit_Banco, &TF_Entidade2_Fornecedor::DBEdit_BancoExit},
        {DBEdit_Layout, &TF_Entidade2_Fornecedor::DBEdit_LayoutExit},
        {DBEdit_Tipo, &TF_Entidade2_Fornecedor::DBEdit_TipoExit},
        {DBEdit_ModeloArquivo, &TF_Entidade2_Fornecedor::DBEdit_ModeloArquivoExit},
        {DBEdit_ModeloEtiqueta, &TF_Entidade2_Fornecedor::DBEdit_ModeloEtiquetaExit},
        {DBEdit_ContaContabil, &TF_Entidade2_Fornecedor::DBEdit_ContaContabilExit},
        {DBEdit_Historico, &TF_Entidade2_Fornecedor::DBEdit_HistoricoExit},
    };
    for (const auto& [edit, saida] : saidas) {
        // The member pointer is captured by value because the table is local and is gone when the
        // handler runs.
        edit->OnExit = [this, saida](QObject* s) { (this->*saida)(s); };
        // Lets eventFilter see F3 in these edits and open the matching lookup.
        edit->installEventFilter(this);
    }
    MemoChavePix->OnExit = [this](QObject* s) { MemoChavePixExit(s); };
    // The key type is passed as a function, not a value. At this moment the query is not open yet,
    // and the type may change while the form is in use.
    pix::LigaMemo(*MemoChavePix, [this] { return Texto(qryFornecedor.FieldByName("TIPO_CHAVE")); });

    // The lookups, each with its leave rule.
    ui::Connect(b_Banco, &QToolButton::clicked, this, [this] {
        // The number after the SQL is the position, counted from 1, of the column that goes to the
        // edit. Here the code is second, so it is 2; the model searches below select the code
        // first and pass 1. Reordering a SELECT means changing this number too.
        Pesquisa(DBEdit_Banco,
                 "SELECT /*PRG # 4371*/ Nome \"Nome\", Codigo_Banco \"Código\" FROM ZEPRA_FIN.Banco WHERE nome like "
                 ":wordsearch ",
                 2, {}, [this] { DBEdit_BancoExit(DBEdit_Banco); });
    });
    ui::Connect(b_Layout, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit_Layout,
                 "SELECT /*PRG # 4371*/ Descricao \"Descrição\", Id_LayOut_Ordem_Compra \"Código\" FROM "
                 "ZEPRA_MAT.LayOut_Ordem_Compra WHERE descricao like :wordsearch",
                 2, {}, [this] { DBEdit_LayoutExit(DBEdit_Layout); });
    });
    ui::Connect(b_Tipo, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit_Tipo,
                 "SELECT /*PRG # 4371*/ Descricao \"Descrição\", Codigo_Tipo_Fornecedor \"Código\" FROM "
                 "ZEPRA_MAT.TIPO_FORNECEDOR WHERE Descricao like :wordsearch",
                 2, {}, [this] { DBEdit_TipoExit(DBEdit_Tipo); });
    });
    ui::Connect(b_ModeloArquivo, &QToolButton::clicked, this, [this] {
        // Only layouts marked as active and for reception are offered here.
        Pesquisa(DBEdit_ModeloArquivo,
                 "SELECT /*PRG # 4371*/ id_layout_arquivo_exp_rec \"Código\", descricao \"Descrição\" FROM "
                 "zepra_ven.layout_arquivo_exp_rec WHERE recepcao = 1 AND ativo = 1 AND descricao like :wordsearch",
                 1, "Pesquisa Modelo Arquivo", [this] { DBEdit_ModeloArquivoExit(DBEdit_ModeloArquivo); });
    });
    ui::Connect(b_ModeloEtiqueta, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit_ModeloEtiqueta,
                 "SELECT /*PRG # 4371*/ let.id_layout_etiqueta_terceiros \"Código\", let.descricao \"Descrição\", "
                 "let.leituras \"Leituras\" FROM zepra_ven.layout_etiqueta_terceiros let WHERE let.ativo = 1 AND "
                 "let.descricao like :wordsearch",
                 1, "Pesquisa Modelo Etiqueta", [this] { DBEdit_ModeloEtiquetaExit(DBEdit_ModeloEtiqueta); });
    });
    ui::Connect(b_ContaContabil, &QToolButton::clicked, this, [this] {
        // Offers only active accounts that have no child accounts and that are listed in
        // CONTA_CONTABIL_FORNECEDOR. A grouping account therefore does not appear even if its
        // description matches.
        Pesquisa(DBEdit_ContaContabil,
                 "SELECT distinct(c.Conta) \"Conta\", c.descricao \"Descrição\", c.classificacao \"Classificação\" "
                 "FROM ZEPRA_FIS.Conta_Contabil c WHERE c.Descricao like :wordsearch and c.ativa = 1 AND "
                 "pkg_conta_contabil.possui_filhos(c.codigo_conta_contabil) = 0 AND EXISTS (SELECT "
                 "CODIGO_CONTA_CONTABIL FROM ZEPRA_FIS.CONTA_CONTABIL_FORNECEDOR CF WHERE CF.CODIGO_CONTA_CONTABIL = "
                 "C.Codigo_Conta_Contabil) ORDER BY c.classificacao",
                 1, {}, [this] { DBEdit_ContaContabilExit(DBEdit_ContaContabil); });
    });
    ui::Connect(b_Historico, &QToolButton::clicked, this, [this] {
        Pesquisa(DBEdit_Historico,
                 "SELECT /*PRG # 4371*/ Descricao \"Descrição\", Codigo_Historico \"Código\" FROM ZEPRA_FIS.Historico "
                 "WHERE Descricao like :wordsearch ",
                 2, {}, [this] { DBEdit_HistoricoExit(DBEdit_Historico); });
    });

    ui::Connect(rgFormaLancamento, &ui::TRadioGroup::clicked, this, [this] { rgFormaLancamentoClick(rgFormaLancamento); });
    ui::Connect(rgTipoChave, &ui::TRadioGroup::clicked, this, [this] { rgTipoChaveClick(rgTipoChave); });
    ui::Connect(rgTipoFornecedor, &ui::TRadioGroup::clicked, this, [this] { HabilitaInspecao(); });
    // QComboBox::activated is emitted for a choice by the user and not when code sets the index,
    // so filling the combo from the row does not run the change rule.
    ui::Connect(cbFormaRecepcao, &QComboBox::activated, this, [this] { cbFormaRecepcaoChange(cbFormaRecepcao); });
    // Lists that belong to a tab are read again when it is chosen, so they show the current
    // database rows. The adjustment of the reception models runs for any tab.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        QWidget* aba = PageControl1->currentWidget();
        if (aba == TabSheet1) AbreContas();
        if (aba == tsContabilidade) {
            gbContaAnalitica->setVisible(UtilizaContaAnaliticaAutomatica());
            // Asks whether the box would show if its tab were shown. Plain isVisible would also
            // depend on the form itself being on screen.
            if (gbContaAnalitica->isVisibleTo(tsContabilidade)) PreparaContaAnalitica();
        }
        if (aba == tabNotificacoes) AbreNotificacoes();
        AjustaModelosRecepcao();
    });
    ui::Connect(btnAdicionaConta, &QToolButton::clicked, this, [this] { btnAdicionaContaClick(btnAdicionaConta); });
    ui::Connect(btnModificaConta, &QToolButton::clicked, this, [this] { btnModificaContaClick(btnModificaConta); });
    ui::Connect(btnExcluiConta, &QToolButton::clicked, this, [this] { btnExcluiContaClick(btnExcluiConta); });
    // A double click takes the same path as the button. The handler checks btnModificaConta, so
    // when that button is disabled the double click does nothing either.
    ui::Connect(dbgContas, &QAbstractItemView::doubleClicked, this, [this] { btnModificaContaClick(dbgContas); });
}

bool TF_Entidade2_Fornecedor::eventFilter(QObject* watched, QEvent* event)
{
    // The type is tested before the cast, because only key events are QKeyEvent objects.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        const std::pair<QObject*, ui::TSpeedButton*> botoes[] = {
            {DBEdit_Banco, b_Banco},           {DBEdit_Layout, b_Layout},
            {DBEdit_Tipo, b_Tipo},             {DBEdit_ModeloArquivo, b_ModeloArquivo},
            {DBEdit_ModeloEtiqueta, b_ModeloEtiqueta}, {DBEdit_ContaContabil, b_ContaContabil},
            {DBEdit_Historico, b_Historico}};
        for (const auto& [campo, botao] : botoes)
            if (campo == watched) {
                // The key is consumed even when the lookup button is disabled, so F3 has no other
                // effect in these edits. Using click() keeps the button's own handler as the
                // single way into the search.
                if (botao->isEnabled()) botao->click();
                return true;
            }
        if (watched == edtContaSintetica) {
            if (b_ContaSintetica->isEnabled()) b_ContaSintetica->click();
            return true;
        }
    }
    if (event->type() == QEvent::KeyPress && watched == grdParametroConta &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        ui::Guard(this, [this] { grdParametroContaKeyDown(Qt::Key_F3); });
        return true;
    }
    // Leaving the per-company list posts the row being typed.
    if (event->type() == QEvent::FocusOut && watched == grdParametroConta && edicao::Editando(Q_ParametroConta))
        ui::Guard(this, [this] { Q_ParametroConta.Post(); });
    // The FocusOut case above does not return, so the grid still receives the event and finishes
    // its own handling of the focus change.
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers -----------------------------------------------------------------------

db::TQuery& TF_Entidade2_Fornecedor::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Fornecedor::Editando() const { return edicao::Editando(qryFornecedor); }

double TF_Entidade2_Fornecedor::CodigoFornecedorAtual() const
{
    // The cast is there because the query's accessors are not const; the row is only read. A
    // closed or empty query gives 0, the same value qryFornecedorAfterOpen uses for no supplier.
    db::TQuery& q = const_cast<db::TQuery&>(qryFornecedor);
    return q.Active() && !q.IsEmpty() ? q.FieldByName("CODIGO_FORNECEDOR").AsFloat() : 0;
}

void TF_Entidade2_Fornecedor::Aplica(const TFalhaFornecedor& f) { MostraFalha(*this, f.falha, f.aba); }

void TF_Entidade2_Fornecedor::Pesquisa(ui::TDBEdit* campo, const std::string& sql, int coluna,
                                       const std::string& titulo, const std::function<void()>& saida)
{
    cadastro::Pesquisa(dsFornecedor, campo, sql, coluna, titulo, saida);
}

void TF_Entidade2_Fornecedor::EstiloConta(int linha, QStyleOptionViewItem& opcao)
{
    db::TQuery& q = Q_ContaCorrenteEntidade;
    // The painted line may have no record behind it, so the index is checked first. The value is
    // then read by record number, which leaves the query's current record where it is while the
    // grid paints.
    if (!q.Active() || linha < 0 || linha >= q.RecordCount()) return;
    db::TField* ativa = q.FindField("ATIVA");
    // Accounts with ATIVA 1 keep the normal look; the others are drawn in italics with the window
    // colour on a dark background.
    if (!ativa || q.RecordValue(linha, ativa->Index()).AsFloat() == 1) return;
    opcao.font.setItalic(true);
    opcao.palette.setColor(QPalette::Text, opcao.palette.color(QPalette::Window));
    opcao.backgroundBrush = opcao.palette.color(QPalette::Dark);
}

void TF_Entidade2_Fornecedor::AbreContas()
{
    // Closing first makes the new parameter take effect, since an open query keeps the rows of the
    // old one. The id comes from the entity form and not from the supplier row, so this also works
    // before the supplier is registered.
    Q_ContaCorrenteEntidade.Close();
    Q_ContaCorrenteEntidade.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    Q_ContaCorrenteEntidade.Open();
}

// --- Lifecycle -----------------------------------------------------------------------

void TF_Entidade2_Fornecedor::FormCreate(QObject*)
{
    PageControl1->setCurrentWidget(tsInformacoes);
    // Must be read before the query opens below, because qryFornecedorAfterOpen copies it into the
    // edit mask of CGC_MATRIZ.
    MASK_CNPJ = LerParametro("mascara_cnpj").AsString();
    qryFornecedor.Close();
    qryFornecedor.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryFornecedor.Open();
    AbreContas();
    // With no supplier row there is no stored value to load into these two boxes, so they are
    // cleared explicitly.
    if (qryFornecedor.IsEmpty())
        for (ui::TDBCheckBox* c : {cbRetencaoIVA, cbLiminar}) c->setChecked(false);
    Q_Orgao_Sanitario.Close();
    Q_Orgao_Sanitario.Open();
    // The leading empty item lets the user choose no organ at all.
    std::vector<std::string> orgaos{""};
    for (int r = 0; r < Q_Orgao_Sanitario.RecordCount(); ++r) orgaos.push_back(Q_Orgao_Sanitario.RecordText(r, 0));
    cbOrgaoSanitario->SetItems(orgaos);
    Qry_FormaRecepcao.Close();
    Qry_FormaRecepcao.Open();
}

void TF_Entidade2_Fornecedor::qryFornecedorAfterOpen(db::TQuery& q)
{
    q.FieldByName("CGC_MATRIZ").EditMask = MASK_CNPJ;
    // The 0 in the second part of the mask keeps the punctuation out of the stored value: the
    // digits 12345678901 are shown as 123.45678.90-1 and saved as digits only. CBO works the same
    // way, with 123456 shown as 1234-56.
    q.FieldByName("NUMERO_INSCRICAO_INSS").EditMask = "999.99999.99-9;0;_";
    q.FieldByName("CBO").EditMask = "9999-99;0;_";
    // The edits were bound before the masks existed, so they are reloaded to show their values
    // with them.
    for (ui::TDBEdit* e : {DBEdit_CGCMatriz, DBEdit_INSS, DBEdit_CBO}) e->Reload();
    LeBloqueio();
    // An entity with no supplier row passes 0. The child lists are still opened, so code that asks
    // them for rows finds an open query.
    const double codigo = q.IsEmpty() ? 0 : q.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    qryGrupoFornecedor.Close();
    qryGrupoFornecedor.ParamByName("CODIGO_FORNECEDOR").AsFloat(codigo);
    qryGrupoFornecedor.Open();
    // These four share the parameter name, so one loop reopens them. A list added here must have a
    // codigo_fornecedor parameter.
    for (db::TQuery* lista : {&Q_Ocorrencia, &qryArmazem, &qryContaCategoria, &Q_ParametroConta}) {
        lista->Close();
        lista->ParamByName("codigo_fornecedor").AsFloat(codigo);
        lista->Open();
    }
}

void TF_Entidade2_Fornecedor::FormShow(QObject*)
{
    Q_NaturezaEstabelecimento.Close();
    Q_NaturezaEstabelecimento.Open();
    // The null test comes first, so with no current company the warehouse tab is hidden and no
    // activity is looked up. Otherwise the tab shows only for the activity "AGRI", in upper or
    // lower case.
    const rtl::Variant empresa = EmpresaAtual();
    ui::TabVisible(*PageControl1, tsArmazem,
                   !empresa.IsNull() && rtl::UpperCase(RamoAtividadeEmpresa(empresa.AsFloat())) == "AGRI");
    for (QComboBox* c : {cbColunaGrupo, cbColunaMaterial}) c->setCurrentIndex(0);
    // The natural person panel follows the entity form, while the SEFIP box reads the supplier row
    // and also needs the payroll parameter. The row's TIPO_PESSOA is refreshed from the entity on
    // each save.
    pnlPessoaFisica->setVisible(Texto(Entidade().FieldByName("TIPO_ENTIDADE")) == "F");
    gbSEFIP->setVisible(LerParametro("utiliza_folha_pagamento").AsFloat() == 1 &&
                        Texto(qryFornecedor.FieldByName("TIPO_PESSOA")) == "F");
    const bool ativa = Entidade().FieldByName("ATIVA").AsFloat() != 0;
    // This blanket switch must come before the individual settings below, which would otherwise be
    // overwritten by it.
    HabilitaControles(this, ativa);
    B_Grava->setEnabled(false);
    if (!ativa) {
        // Lists the routine leaves alone are closed too.
        for (QWidget* w : {static_cast<QWidget*>(cbOrgaoSanitario), static_cast<QWidget*>(MemoChavePix),
                           static_cast<QWidget*>(dbgContas)})
            w->setEnabled(false);
        // Everything else is closed for an inactive entity, but the user must still be able to
        // leave the form.
        B_Sair->setEnabled(true);
    }
    DBEdit_Total->setEnabled(false);
    // These rules decide control by control what is enabled, so running them for an inactive
    // entity could open controls that were just closed.
    if (ativa) {
        HabilitaInspecao();
        HabilitaDadosBancarios();
        HabilitaBotoesFornecimento();
    }
    // The tab's visibility depends on whether there are notifications, so the query has to be open
    // before the next line asks.
    AbreNotificacoes();
    ui::TabVisible(*PageControl1, tabNotificacoes, !Q_Notificacoes.IsEmpty());
    // Set last, after the steps that enable controls in bulk. The button is on only for an active
    // entity with the row in edit.
    B_Grava->setEnabled(ativa && Editando());
}

void TF_Entidade2_Fornecedor::FormDestroy(QObject*)
{
    if (F_Entidade2_Fornecedor == this) F_Entidade2_Fornecedor = nullptr;
    if (FornecedorAberto == this) FornecedorAberto = nullptr;
}

// --- The supplier row ------------------------------------------------------------------

void TF_Entidade2_Fornecedor::qryFornecedorNewRecord(db::TQuery& q)
{
    const std::pair<const char*, const char*> textos[] = {
        {"TIPO_FORNECEDOR", "M"}, {"SITUACAO", "A"}, {"BALANCO_ATUAL", "B"}, {"BALANCO_ULTIMO", "B"},
        {"BALANCO_PENULTIMO", "B"}, {"FORMA_ENVIO_COTACAO", "W"}, {"FORMA_CALCULO_DIFAL", "U"}};
    // FORMA_CALCULO_DIFAL and the IVA flag are set again in qryFornecedorAfterInsert with the same
    // rule. A change to one of these defaults has to be made in both handlers.
    for (const auto& [c, v] : textos) q.FieldByName(c).AsString(v);
    for (const char* c : {"PRECO_JUSTO", "QUALIDADE", "PONTUALIDADE", "ATENDIMENTO"}) q.FieldByName(c).AsInteger(0);
    q.FieldByName("TIPO_CONTA").AsInteger(1);
    if (LerParametro("CODIGO_PAIS_EMPRESA").AsFloat() == 5860) q.FieldByName("SUJEITO_RETENCAO_IVA").AsInteger(1);
}

void TF_Entidade2_Fornecedor::qryFornecedorAfterInsert(db::TQuery& q)
{
    // Fetches the default supplier account from the system configuration. If none is configured,
    // the result is empty and the account fields stay blank for the user to fill.
    db::TQuery c(kAlias);
    c.SQL.Add("select /*PRG # 4371*/ c.codigo_conta_contabil, c.conta, c.descricao, f.codigo_pais_empresa");
    c.SQL.Add("  from zepra_fis.conta_contabil c, zepra.config_zepra f");
    c.SQL.Add(" where c.codigo_conta_contabil = f.conta_contabil_default_fornec");
    c.Open();
    if (!c.IsEmpty()) {
        // CONTA and DESCRICAO_CONTA are joined columns, copied only so the screen shows the
        // account at once. Of the three, CODIGO_CONTA_CONTABIL is the one the INSERT stores.
        q.FieldByName("CONTA").AsVariant(c.FieldByName("conta").AsVariant());
        q.FieldByName("CODIGO_CONTA_CONTABIL").AsVariant(c.FieldByName("codigo_conta_contabil").AsVariant());
        q.FieldByName("DESCRICAO_CONTA").AsVariant(c.FieldByName("descricao").AsVariant());
    }
    // Unlike the new-record handler, this also writes an explicit 0 for other countries, so the
    // flag is not left null.
    q.FieldByName("SUJEITO_RETENCAO_IVA").AsInteger(LerParametro("CODIGO_PAIS_EMPRESA").AsFloat() == 5860 ? 1 : 0);
    for (const char* col : {"SUJEITO_PRAZO_FIXO_VECTO", "PREVIDENCIA_SOBRE_RECEITA_BRU", "LIMINAR_EXCLUIR_ICMS_BASE_PIS",
                            "NATUREZA_ESTABELECIMENTO"})
        q.FieldByName(col).AsInteger(0);
    q.FieldByName("FORMA_LANCAMENTO").AsString("B");
    q.FieldByName("FORMA_CALCULO_DIFAL").AsString("U");
}

void TF_Entidade2_Fornecedor::qryFornecedorBeforePost(db::TQuery&)
{
    // The rules run in the order the chain returns them, and each one receives the whole form.
    // Checking here means a rule added to the chain applies to whatever path posts the row, not
    // just to the save button.
    for (const TRegraFornecedor& r : CadeiaGravacaoFornecedor())
        if (std::optional<TFalhaFornecedor> falha = r.verifica(*this)) Aplica(*falha);
}

void TF_Entidade2_Fornecedor::qryFornecedorUpdateError(db::TQuery&, db::EDatabaseError& E, db::TUpdateKind,
                                                       db::TUpdateAction& UpdateAction)
{
    // The user is told here, so uaAbort ends the update without a second message. The failure
    // still reaches the catch block in GravaFornecedor, which puts the row back in edit.
    UpdateAction = db::uaAbort;
    ui::MessageDlg("Erro durante a gravação dos dados.\r" + E.Message(), ui::mtError, {ui::mbOK});
}

bool TF_Entidade2_Fornecedor::GravaFornecedor()
{
    TF_Entidade2_Detalhe& d = *F_Entidade2_Detalhe;
    db::TQuery& q = qryFornecedor;
    // Edit on an empty dataset starts an insert, so one call serves both a registered and a new
    // supplier. The state test below tells them apart.
    if (!Editando()) dsFornecedor->Edit();
    // A new supplier takes the entity's code. It is assigned only on insert, in line with the
    // UPDATE, which does not write that column.
    if (q.State() == db::dsInsert)
        q.FieldByName("CODIGO_FORNECEDOR").AsFloat(Entidade().FieldByName("CODIGO_ENTIDADE").AsFloat());
    // The supplier table keeps its own copy of the name, address and contact data. It is taken
    // afresh from the entity form on each save, so values typed directly into these columns would
    // be overwritten.
    d.PegaDadosEntidade(DadosEntidade);
    const TEntidade& e = DadosEntidade;
    q.FieldByName("ID_ENTIDADE").AsInteger(e.ID);
    const std::pair<const char*, const std::string*> copias[] = {
        {"TIPO_PESSOA", &e.TipoPessoa}, {"CGC", &e.CGC},       {"INSCRICAO_ESTADUAL", &e.IE},
        {"RAZAO_SOCIAL", &e.Nome},      {"NOME_FANTASIA", &e.Fantasia}, {"CEP", &e.CEP},
        {"ENDERECO", &e.Endereco},      {"NUMERO", &e.Numero}, {"BAIRRO", &e.Bairro},
        {"CIDADE", &e.Cidade},          {"UF", &e.UF},         {"CAIXA_POSTAL", &e.CaixaPostal},
        {"E_MAIL", &e.EMail},           {"FONE", &e.Fone},     {"FAX", &e.FAX}};
    for (const auto& [coluna, valor] : copias) q.FieldByName(coluna).AsString(*valor);
    try {
        q.ApplyUpdates();
        // The relationship is created after the row is applied, so the supplier record is already
        // there when the entity is marked as one.
        const double idTipo = d.IdTipo(teFornecedor);
        GaranteRelacionamento(e.ID, idTipo, "/*PRG # 4371*/");
    } catch (...) {
        // The attempt may have posted the row and ended the edit. Returning to edit keeps the save
        // button enabled, so the user can correct the data and try again. A closed or empty query
        // has no row to edit.
        if (!Editando() && q.Active() && !q.IsEmpty()) q.Edit();
        // Rethrowing stops the callers: B_GravaClick does not close the form and the account
        // buttons do not open their dialog.
        throw;
    }
    // Drops the pending changes from the cache only once both the row and the relationship have
    // succeeded. Done earlier, a failure would leave nothing to apply again.
    q.CommitUpdates();
    return true;
}

bool TF_Entidade2_Fornecedor::GaranteFornecedor(QWidget* botao)
{
    // Callers must stop on false. The button is checked because these handlers are also reached by
    // other means, such as the grid's double click; a null button skips the test.
    if (botao && !botao->isEnabled()) return false;
    // An unregistered supplier is put into insert here, so the next line saves it. A registered
    // supplier that is not being edited passes through with no write at all.
    if (qryFornecedor.IsEmpty() && !Editando()) dsFornecedor->Edit();
    if (Editando() && !GravaFornecedor()) return false;
    return true;
}

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Fornecedor::B_GravaClick(QObject*)
{
    if (!Editando()) return;
    // The focused control may still hold text that has not reached the record. It is pushed there
    // first, then rows typed in grids are posted, and only then is the supplier saved.
    ui::UpdateActiveRecord(ActiveControl());
    ui::PostTypedRows(this);
    // The Pix key's leave rule is called by hand, since the memo may still have the focus and
    // would not have run it.
    MemoChavePixExit(MemoChavePix);
    // The form closes with mrOk only after a successful save; a failure throws and leaves it open
    // with the data.
    if (GravaFornecedor()) SetModalResult(ui::mrOk);
}

void TF_Entidade2_Fornecedor::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Fornecedor::FormClose(QObject*, ui::TCloseAction&)
{
    // A line typed in the accounts' grid is asked about with the supplier row.
    if (Editando() || ui::RowsTyped(this)) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        // Abort raises a silent exception, so the close stops here and the queries below stay open
        // for further work.
        if (r == ui::IDCANCEL) rtl::Abort();
        if (r == ui::IDYES) {
            ui::PostTypedRows(this);
            // Asked again because the question may have been raised only by a row typed in a grid,
            // with the supplier itself not in edit.
            if (Editando() && !GravaFornecedor()) rtl::Abort();
        }
        if (r == ui::IDNO) {
            ui::CancelTypedRows(this);
            // Cancel drops the edit in progress and CancelUpdates drops changes already posted to
            // the cache. Both are needed to leave nothing pending.
            qryFornecedor.Cancel();
            qryFornecedor.CancelUpdates();
        }
    }
    // Reached only when the close goes ahead. The dependent lists are closed before the supplier
    // row they were opened from.
    for (db::TQuery* q : {&Q_Notificacoes, &qryArmazem, &Q_Ocorrencia, &qryBloqueio, &qryContaCategoria,
                          &Q_ParametroConta, &qryFornecimento,
                          &qryGrupoFornecedor, &Q_ContaCorrenteEntidade})
        q->Close();
    qryFornecedor.Close();
}

// --- Bank accounts ---------------------------------------------------------------------

void TF_Entidade2_Fornecedor::Q_ContaCorrenteEntidadeAfterInsert(db::TQuery& q)
{
    // The key is drawn from the sequence at insert, so the new line can be identified before it is
    // written to the database.
    q.FieldByName("ID_CONTA_CORRENTE_ENTIDADE").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CONTA_CORRENTE_ENTIDADE"));
    q.FieldByName("ID_ENTIDADE").AsVariant(qryFornecedor.FieldByName("ID_ENTIDADE").AsVariant());
    // By default the account belongs to the supplier itself: the holder's name, document and
    // person type are copied, and BENEFICIARIO_TERCEIRO is 0. The user changes these for an
    // account in someone else's name.
    q.FieldByName("NOME").AsVariant(qryFornecedor.FieldByName("RAZAO_SOCIAL").AsVariant());
    q.FieldByName("ATIVA").AsInteger(1);
    q.FieldByName("TIPO_CONTA").AsInteger(1);
    q.FieldByName("CNPJ_CPF_FAVORECIDO").AsVariant(Entidade().FieldByName("CPF_CNPJ").AsVariant());
    q.FieldByName("TIPO_PESSOA_FAVORECIDO").AsVariant(Entidade().FieldByName("TIPO_ENTIDADE").AsVariant());
    q.FieldByName("BENEFICIARIO_TERCEIRO").AsInteger(0);
}

void TF_Entidade2_Fornecedor::Q_ContaCorrenteEntidadeBeforePost(db::TQuery& q)
{
    // These texts come from the SELECT and would keep their old values in a line changed only in
    // the cache. They are rebuilt so the grid agrees with the codes: type 1 gives Corrente, 2
    // gives Poupança, anything else PIX.
    q.FieldByName("DESCRICAO_ATIVA").AsString(q.FieldByName("ATIVA").AsFloat() == 1 ? "Sim" : "Não");
    const double tipo = q.FieldByName("TIPO_CONTA").AsFloat();
    q.FieldByName("DESCRICAO_TIPO_CONTA").AsString(tipo == 1 ? "Corrente" : tipo == 2 ? "Poupança" : "PIX");
    if (std::optional<TFalhaConta> falha = VerificaContaCorrente(*this)) {
        ui::MessageDlg(falha->mensagem, falha->icone, {ui::mbOK});
        Foca(F_Entidade2_Fornecedor_ContasBancarias, falha->foco);
        // Stops the post, so the line stays in edit with the dialog open and the focus on the
        // field the rule named.
        rtl::Abort();
    }
}

void TF_Entidade2_Fornecedor::ExecutaContaBancaria(
    const std::function<void(TF_Entidade2_Fornecedor_ContasBancarias&)>& operacao)
{
    std::unique_ptr<TF_Entidade2_Fornecedor_ContasBancarias> f(
        ui::CreateForm<TF_Entidade2_Fornecedor_ContasBancarias>(this));
    // Published so that Q_ContaCorrenteEntidadeBeforePost can move the focus inside the dialog
    // when a rule fails.
    F_Entidade2_Fornecedor_ContasBancarias = f.get();
    // Clears the global even if the operation throws. Locals are destroyed in reverse order, so
    // this runs before the unique_ptr deletes the form and the global does not outlive the dialog.
    // Declaring it above f would break that.
    struct TLibera {
        ~TLibera() { F_Entidade2_Fornecedor_ContasBancarias = nullptr; }
    } libera;
    operacao(*f);
}

void TF_Entidade2_Fornecedor::btnAdicionaContaClick(QObject*)
{
    if (!GaranteFornecedor(btnAdicionaConta)) return;
    // GaranteFornecedor comes first so that the supplier row already has its ID_ENTIDADE when the
    // new account copies it.
    if (!Q_ContaCorrenteEntidade.Active()) AbreContas();
    ExecutaContaBancaria([this](TF_Entidade2_Fornecedor_ContasBancarias& f) { f.NovoRegistro(Q_ContaCorrenteEntidade); });
}

void TF_Entidade2_Fornecedor::btnModificaContaClick(QObject*)
{
    if (!GaranteFornecedor(btnModificaConta)) return;
    if (!Q_ContaCorrenteEntidade.Active()) AbreContas();
    // Tested after the list is opened, since a closed query has no rows to judge by. The supplier
    // may already have been saved by the check above even when there is no account to change.
    if (Q_ContaCorrenteEntidade.IsEmpty()) return;
    ExecutaContaBancaria(
        [this](TF_Entidade2_Fornecedor_ContasBancarias& f) { f.AlteraRegistro(Q_ContaCorrenteEntidade); });
}

void TF_Entidade2_Fornecedor::btnExcluiContaClick(QObject*)
{
    if (!GaranteFornecedor(btnExcluiConta)) return;
    if (!Q_ContaCorrenteEntidade.Active()) AbreContas();
    // With no account selected there is nothing to delete, so the dialog is not created.
    if (Q_ContaCorrenteEntidade.IsEmpty()) return;
    ExecutaContaBancaria([this](TF_Entidade2_Fornecedor_ContasBancarias& f) {
        f.ExcluiRegistro(Q_ContaCorrenteEntidade, true, ui::mrNo);
    });
}
