/*
 * Edits the agent record of the entity open in F_Entidade2_Detalhe, with its lists, payment
 * criteria and customer links. The constructor builds the SQL, then the controls, then the event
 * wiring; FormCreate opens the agent row and FormShow fills the rest and sets what is locked.
 * Writes to the agent row are cached: GravaRepresentante copies the entity's registration data
 * into it, applies it and records the agent relationship. SalvaAntes performs that save ahead of
 * work on the lists, because their rows carry the agent's code. FormClose asks about pending edits
 * and then enforces the rules that span several tables, using the state of B_Grava as the sign
 * that the agent was changed.
 */
#include "registry/U_Entidade2_Representante.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <sstream>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_ZEPRA.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Representante_Detalhe.h"

// Set by the constructor to the newest form. FormDestroy clears it only while it still points at
// the form being destroyed.
TF_Entidade2_Representante* F_Entidade2_Representante = nullptr;

namespace {

using namespace cadastro;
using namespace representante;

constexpr const char* kAlias = "Data_Base";

// Shared by all instances of the form and refilled by PegaDadosEntidade on each save, so nothing
// in it may be relied on between saves.
TEntidade DadosEntidade;

// "&Detalhe" on the agent kind opens the form; the customer's agents tab
// shows an agent through it, every control locked but "&Sair".
const bool kRegistrado = [] {
    // Registration is a side effect of initializing kRegistrado, so it happens during static
    // initialization, before any form exists.
    RegistraFormTipo<TF_Entidade2_Representante>(teRepresentante);
    FormsEntidade().consultaRepresentante = [](QObject* dono) {
        // Consulta has to be set before ShowModal, because FormShow decides through Ativa what to
        // lock. The unique_ptr destroys the form when the modal call returns or throws.
        std::unique_ptr<TF_Entidade2_Representante> f(ui::CreateForm<TF_Entidade2_Representante>(dono));
        f->Consulta = true;
        ui::ShowModal(*f);
    };
    return true;
}();

// Splits on any whitespace, so repeated blanks give no empty words. A null pointer counts as empty
// text and gives an empty list.
std::vector<std::string> Palavras(const char* texto)
{
    std::vector<std::string> p;
    std::istringstream in(texto ? texto : "");
    for (std::string w; in >> w;) p.push_back(w);
    return p;
}

// The agent row's 49 columns, the key first.
constexpr const char* kColunas[] = {
    "ID_ENTIDADE", "CODIGO_REPRESENTANTE", "RAZAO_SOCIAL", "NOME_FANTASIA", "ENDERECO", "NUMERO", "BAIRRO",
    "CIDADE", "CEP", "UF", "CAIXA_POSTAL", "E_MAIL", "FONE", "FAX", "FONE_CELULAR", "TIPO_PESSOA", "CGC_CPF",
    "INSCRICAO_ESTADUAL_RG", "TIPO_AGENTE", "COMISSAO", "COMISSAO_AVISTA", "COMISSAO_OUTROS",
    "PERCENTUAL_FATURAMENTO", "PERCENTUAL_RECEBIMENTO", "CODIGO_FUNCIONARIO", "ID_TIPO_COMISSAO",
    "ID_TIPO_FECHAMENTO_COMISSAO", "ID_TIPO_COMISSAO_EQUIPE", "RECEBE_COMISSAO_EQUIPE", "BASE_COMISSAO_SUPERVISOR",
    "DATA_ALTERACAO_TIPO_COMISSAO", "USUARIO_ALTERA_TIPO_COMISSAO", "BLOQUEIO_AUTOMATICO",
    "VERIFICA_LIMITE_CREDITO", "VENDA_BALCAO", "VENDA_TELEFONE", "VENDA_VISITA", "VENDA_PADRAO",
    "DESCONTO_PROMOCIONAL", "DESCONTO_CONCEDIDO", "DESCONTO_ESPECIAL", "PERCENTUAL_LIMITE_PEDIDO",
    "CODIGO_CONTA_CONTABIL", "CODIGO_OBJETO_CUSTO", "SENHA_POCKET", "ABATIMENTO_AUTOMATICO_TIT",
    "ACESSAR_COBRANCA", "PARTICIPA_CAMPANHA_VENDA", "CODIGO_GERENTE"};

// A new row's values: the new-record event's, then the insert's.
struct TPadrao {
    const char* valor;
    // Blank-separated column names, split by Palavras; each of them receives valor.
    const char* colunas;
};
constexpr TPadrao kPrimeiroPasso[] = {
    {"R", "TIPO_AGENTE"},
    {"0", "COMISSAO_AVISTA COMISSAO COMISSAO_OUTROS PERCENTUAL_FATURAMENTO PERCENTUAL_RECEBIMENTO"},
};
// Runs after kPrimeiroPasso and so wins where both name a column. TIPO_AGENTE is in both with the
// same "R"; change the two together.
constexpr TPadrao kSegundoPasso[] = {
    {"F", "TIPO_PESSOA"},
    {"R", "TIPO_AGENTE"},
    {"C", "BASE_COMISSAO_SUPERVISOR"},
    {"BA", "VENDA_PADRAO"},
    {"20", "PERCENTUAL_LIMITE_PEDIDO"},
    {"1", "BLOQUEIO_AUTOMATICO VERIFICA_LIMITE_CREDITO"},
    {"0", "RECEBE_COMISSAO_EQUIPE VENDA_BALCAO VENDA_TELEFONE VENDA_VISITA DESCONTO_PROMOCIONAL DESCONTO_CONCEDIDO "
          "DESCONTO_ESPECIAL ABATIMENTO_AUTOMATICO_TIT ACESSAR_COBRANCA PARTICIPA_CAMPANHA_VENDA"},
};

// Values are assigned as text whatever the column holds. A name that the query does not select
// would fail in FieldByName, so the tables above must stay within the agent query's columns.
void Padroes(db::TQuery& q, std::span<const TPadrao> padroes)
{
    for (const TPadrao& p : padroes)
        for (const std::string& c : Palavras(p.colunas)) q.FieldByName(c).AsString(p.valor);
}

// Insert of the key and colunas; modify of alteracao by the old key (none:
// no modify statement); delete by the old key. A quoted name binds the
// parameter of its plain name.
void Escrita(db::TUpdateSQL& u, const std::string& tabela, const std::string& chave, const std::string& colunas,
             const std::string& alteracao)
{
    // Strips the quotes that a column needs in SQL but a parameter name must not have: "DEFAULT"
    // in quotes becomes :DEFAULT.
    auto parametro = [](std::string c) {
        c.erase(std::remove(c.begin(), c.end(), '"'), c.end());
        return ":" + c;
    };
    // The key starts both insert lists, so colunas must not repeat it. With chave ID_X and colunas
    // "A B" the result is (ID_X, A, B) VALUES (:ID_X, :A, :B).
    std::string nomes = chave, valores = ":" + chave, sets;
    for (const std::string& c : Palavras(colunas.c_str())) {
        nomes += ", " + c;
        valores += ", " + parametro(c);
    }
    for (const std::string& c : Palavras(alteracao.c_str()))
        sets += std::string(sets.empty() ? "" : ", ") + c + " = " + parametro(c);
    // The OLD_ parameter carries the value from before the edit. The row is therefore still found
    // when the key itself is among the columns being changed, as in the agent row's update.
    const std::string onde = " WHERE " + chave + " = :OLD_" + chave;
    u.InsertSQL.SetText("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")");
    if (!sets.empty()) u.ModifySQL.SetText("UPDATE " + tabela + " SET " + sets + onde);
    u.DeleteSQL.SetText("DELETE FROM " + tabela + onde);
}

// The agent row's code fields: the search lookup (word search, "Contendo")
// and the description the field's exit lookup gives.
struct TCampoCodigo {
    // Also the key into Edits and Pesquisas. LigaEventos looks it up there with at(), so a new
    // entry needs both an edit and a search button of that name.
    const char* campo;
    const char* sql;
    int resultado;
    int busca;
};
// NUMERO_CONTA is not a column of the agent table: it comes from the account join, and
// qryRepresentanteBeforePost turns it into CODIGO_CONTA_CONTABIL. Its search offers active
// accounts without children and the manager's search offers types S and G; the same conditions are
// checked again before posting, since a code can also be typed.
constexpr TCampoCodigo kCodigos[] = {
    {"ID_TIPO_COMISSAO",
     "SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.TIPO_COMISSAO", 1, 2},
    {"ID_TIPO_FECHAMENTO_COMISSAO",
     "SELECT ID_TIPO_FECHAMENTO_COMISSAO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO", 1,
     2},
    {"ID_TIPO_COMISSAO_EQUIPE",
     "SELECT ID_TIPO_COMISSAO \"Código\", DESCRICAO \"Descrição\", CASE COMPOSICAO WHEN 'S' THEN 'Padrão' WHEN 'O'"
     " THEN 'Sobre Preço' WHEN 'R' THEN 'Repasse' ELSE 'Margem' END \"Método Apuração\" FROM ZEPRA_FIN.TIPO_COMISSAO",
     1, 2},
    {"NUMERO_CONTA",
     "SELECT DISTINCT CONTA \"Conta\", CLASSIFICACAO \"Classificação\", DESCRICAO \"Descrição\""
     " FROM ZEPRA_FIS.CONTA_CONTABIL WHERE ATIVA = 1"
     " AND PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL) = 0 ORDER BY 2",
     1, 3},
    {"CODIGO_OBJETO_CUSTO",
     "SELECT CODIGO_OBJETO_CUSTO \"Código\", DESCRICAO \"Descrição\" FROM ZEPRA_GER.OBJETO_CUSTO ORDER BY 1", 1, 3},
    {"CODIGO_GERENTE",
     "SELECT CODIGO_REPRESENTANTE \"Código\", RAZAO_SOCIAL \"Razão Social\", NOME_FANTASIA \"Nome Fantasia\""
     " FROM ZEPRA_FIN.REPRESENTANTE WHERE TIPO_AGENTE IN ('S','G') ORDER BY RAZAO_SOCIAL",
     1, 2},
};

// Does not return: Abort leaves by exception. Called from a BeforePost handler, it stops the post,
// and the statements after the call can count on the condition having passed.
void Aviso(const std::string& texto)
{
    ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
    rtl::Abort();
}

} // namespace

namespace representante {

// Splits each item at its first igual, so later ones stay in the value. With ';' and '=',
// "A=1;B;C=x=y" gives (A, 1) and (C, x=y); B has no '=' and is dropped. Order and duplicates are
// kept, and empty text gives an empty list.
std::vector<std::pair<std::string, std::string>> Pares(const std::string& texto, char separador, char igual)
{
    std::vector<std::pair<std::string, std::string>> r;
    std::string item;
    std::istringstream in(texto);
    while (std::getline(in, item, separador)) {
        const std::size_t p = item.find(igual);
        if (p == std::string::npos) continue;
        r.emplace_back(item.substr(0, p), item.substr(p + 1));
    }
    return r;
}

} // namespace representante

// A view over the static array, valid for the whole run; the caller owns nothing.
std::span<const char* const> ColunasRepresentante() { return kColunas; }

// Returns the message for the first row whose total is off, or nullopt when the totals fit or the
// query is closed or empty. The total is per agent and company and repeats on each of that
// company's rows, so one wrong company is enough. It moves the cursor: to the offending row on a
// refusal, otherwise past the last one.
std::optional<std::string> CriterioForaDeCem(db::TQuery& criterios)
{
    if (!criterios.Active() || criterios.IsEmpty()) return std::nullopt;
    for (criterios.First(); !criterios.Eof(); criterios.Next()) {
        // The total is the server's sum of two-place amounts: compared in
        // hundredths, so 33,33 + 33,33 + 33,34 is 100.
        const long long total = std::llround(criterios.FieldByName("PERCENTUAL_TOTAL").AsFloat() * 100);
        // Three rows of 33,33 total 99,99, which is 9999 hundredths and gets the "menor" message;
        // 100,01 is 10001 and gets the other.
        if (total > 10000) return std::string("O Percentual Pagamento não pode ser maior que 100%");
        if (total < 10000) return std::string("O Percentual Pagamento não pode ser menor que 100%");
    }
    return std::nullopt;
}

TF_Entidade2_Representante::TF_Entidade2_Representante(QObject* owner)
    : qryRepresentante(kAlias), Q_Tipo_Comissao(kAlias), Q_Tipo_Comissao_Variavel(kAlias),
      Q_PagamentoComissao(kAlias), Q_Cliente_Representante(kAlias), Q_Bloqueio(kAlias), Q_Setor(kAlias),
      Q_Categoria_Pedido(Lista(laCategoria).query), Q_Linha(Lista(laLinha).query),
      Q_Regiao_Venda(Lista(laRegiao).query), Q_Especie_Pagamento(Lista(laEspecie).query),
      Q_Suplente(Lista(laSuplente).query)
{
    setObjectName("F_Entidade2_Representante");
    setWindowTitle("Agente");
    ui::SetOwner(this, owner);
    F_Entidade2_Representante = this;
    AgenteAberto = this;
    // LigaEventos has to come last. It reads l.tipo, which CriaQueries stores, and connects to
    // edits, buttons and grids that must already exist.
    CriaQueries();
    CriaComponentes();
    LigaEventos();
}

TF_Entidade2_Representante::~TF_Entidade2_Representante()
{
    // Runs before the members are destroyed, so the global pointers are cleared while the form's
    // own data is still whole.
    ui::Guard(this, [this] { FormDestroy(this); });
}

void TF_Entidade2_Representante::CriaQueries()
{
    db::TStringList& s = qryRepresentante.SQL;
    // BASE_COMISSAO_SUPERVISOR is read through NVL, so a null arrives as 'C'. It is aliased back
    // to its own name because FieldByName and the parameter in the update statements look for that
    // name.
    std::string colunas;
    for (const char* c : kColunas)
        colunas += std::string(colunas.empty() ? "" : ", ") +
                   (std::string(c) == "BASE_COMISSAO_SUPERVISOR" ? "NVL(R.BASE_COMISSAO_SUPERVISOR,'C') BASE_COMISSAO_SUPERVISOR"
                                                                 : "R." + std::string(c));
    s.Clear();
    s.Add("SELECT " + colunas + ",");
    // These joined columns serve display and checks and are not in kColunas, so no statement
    // writes them. TIPO_COMISSAO is joined twice: TC for the agent's own commission, TE for the
    // team's. COMPOSICAO belongs to TE, and qryRepresentanteBeforePost tests it.
    s.Add("       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TE.DESCRICAO DESCRICAO_TIPO_COMISSAO_EQUIPE, TE.COMPOSICAO,");
    s.Add("       TF.DESCRICAO DESC_TIPO_FECHAMENTO_COMISSAO, CC.CONTA NUMERO_CONTA, CC.DESCRICAO DESCRICAO_CONTA,");
    s.Add("       OC.DESCRICAO DESCRICAO_OBJ_CUSTO");
    s.Add("  FROM ZEPRA_FIN.REPRESENTANTE R");
    // The joins are outer ones so that an agent with any of these codes empty still returns its
    // row; an inner join would make it look unregistered.
    s.Add("  LEFT JOIN ZEPRA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO");
    s.Add("  LEFT JOIN ZEPRA_FIN.TIPO_COMISSAO TE ON TE.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO_EQUIPE");
    s.Add("  LEFT JOIN ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO TF ON TF.ID_TIPO_FECHAMENTO_COMISSAO = "
          "R.ID_TIPO_FECHAMENTO_COMISSAO");
    s.Add("  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = R.CODIGO_CONTA_CONTABIL");
    s.Add("  LEFT JOIN ZEPRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = R.CODIGO_OBJETO_CUSTO");
    s.Add(" WHERE R.ID_ENTIDADE = :ID_ENTIDADE");
    // Posted changes wait in memory until GravaRepresentante calls ApplyUpdates, so cancelling the
    // form can still drop them.
    qryRepresentante.CachedUpdates = true;
    qryRepresentante.SetUpdateObject(&usqlRepresentante);
    // The key is left out because Escrita adds it to the insert by itself. The update has no such
    // addition, so the key is put in front of the list there; the leading blank of todas separates
    // the two.
    std::string todas;
    for (const char* c : kColunas)
        if (std::string(c) != "ID_ENTIDADE") todas += std::string(" ") + c;
    Escrita(usqlRepresentante, "ZEPRA_FIN.REPRESENTANTE", "ID_ENTIDADE", todas, "ID_ENTIDADE" + todas);

    Q_Tipo_Comissao.SQL.Add("SELECT * FROM ZEPRA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO");
    Linhas(Q_Tipo_Comissao_Variavel.SQL,
           {"SELECT TIPO, DESCRICAO, FAIXA_INICIAL, FAIXA_FINAL, PREMIO FROM ZEPRA_FIN.TIPO_COMISSAO_VARIAVEL",
            " WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO ORDER BY FAIXA_INICIAL"});
    // The window sum puts the company's total on each of its rows: criteria of 60 and 40 for one
    // company both show 100. It is calculated by the server when the query opens, so it reflects
    // the rows as stored at that moment.
    Linhas(Q_PagamentoComissao.SQL,
           {"SELECT CP.*, E.CODIGO_ESPECIE, E.DESCRICAO, EN.CODIGO_ENTIDADE, EN.NOME, EM.RAZAO_SOCIAL EMPRESA,",
            "       SUM(CP.PERCENTUAL_PAGAMENTO) OVER (PARTITION BY CP.CODIGO_REPRESENTANTE, CP.CODIGO_EMPRESA)"
            " PERCENTUAL_TOTAL",
            "  FROM ZEPRA_FIN.CRITERIO_PAGAMENTO_COMISSAO CP",
            "  JOIN ZEPRA_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = CP.SEQUENCIAL_ESPECIE_TITULO",
            "  JOIN ZEPRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CP.CODIGO_REPRESENTANTE",
            "  JOIN ZEPRA_VEN.ENTIDADE EN ON EN.ID_ENTIDADE = CP.ID_ENTIDADE",
            "  JOIN ZEPRA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = CP.CODIGO_EMPRESA",
            " WHERE CP.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE", " ORDER BY CP.CODIGO_EMPRESA, EN.NOME"});
    Q_PagamentoComissao.CachedUpdates = true;
    Q_PagamentoComissao.SetUpdateObject(&Upd_PagamentoComissao);
    Escrita(Upd_PagamentoComissao, "ZEPRA_FIN.CRITERIO_PAGAMENTO_COMISSAO", "ID_CRITERIO_PAGAMENTO_COMISSAO",
            "CODIGO_REPRESENTANTE CODIGO_EMPRESA SEQUENCIAL_ESPECIE_TITULO ID_ENTIDADE PERCENTUAL_PAGAMENTO",
            "CODIGO_EMPRESA SEQUENCIAL_ESPECIE_TITULO ID_ENTIDADE PERCENTUAL_PAGAMENTO CODIGO_REPRESENTANTE");

    TextoClientes(Q_Cliente_Representante.SQL, true);
    Q_Cliente_Representante.CachedUpdates = true;
    Q_Cliente_Representante.SetUpdateObject(&Upd_Cliente_Representante);
    Upd_Cliente_Representante.InsertSQL.SetText(
        "INSERT INTO ZEPRA_FIN.CLIENTE_REPRESENTANTE (ID_CLIENTE_REPRESENTANTE, CODIGO_CLIENTE, CODIGO_REPRESENTANTE)"
        " VALUES (:ID_CLIENTE_REPRESENTANTE, :CODIGO_CLIENTE, :CODIGO_REPRESENTANTE)");
    Upd_Cliente_Representante.ModifySQL.SetText(
        "UPDATE ZEPRA_FIN.CLIENTE_REPRESENTANTE SET DATA_EXCLUSAO = :DATA_EXCLUSAO, USUARIO_EXCLUSAO = :USUARIO_EXCLUSAO"
        " WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE");
    // A link is never removed: its delete toggles the exclusion.
    Upd_Cliente_Representante.DeleteSQL.SetText(
        "UPDATE ZEPRA_FIN.CLIENTE_REPRESENTANTE"
        "   SET DATA_EXCLUSAO = CASE WHEN DATA_EXCLUSAO IS NULL THEN SYSDATE() ELSE NULL END,"
        "       USUARIO_EXCLUSAO = CASE WHEN DATA_EXCLUSAO IS NULL THEN USER ELSE NULL END"
        " WHERE ID_CLIENTE_REPRESENTANTE = :OLD_ID_CLIENTE_REPRESENTANTE");

    Linhas(Q_Bloqueio.SQL,
           {"SELECT ID_HISTORICO_BLOQUEIO, DATA, MOTIVO, CASE WHEN TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END"
            " TIPO, USUARIO",
            "  FROM ZEPRA_FIN.HIST_BLOQUEIO_REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
            " ORDER BY DATA"});
    // The agent is linked to regions, and sectors are reached through them. DISTINCT is needed
    // because several of the agent's regions can lie in one sector. FormClose runs this same text
    // in a query of its own, so a change here also changes the check made on closing.
    Linhas(Q_Setor.SQL, {"SELECT DISTINCT S.SEQUENCIAL_SETOR_VENDA, S.NOME NOME_SETOR",
                         "  FROM ZEPRA_FIN.REGIAO_REPRESENTANTE R",
                         "  JOIN ZEPRA_FIN.REGIAO_VENDA V ON V.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA",
                         "  JOIN ZEPRA_FIN.SETOR_VENDA S ON S.SEQUENCIAL_SETOR_VENDA = V.SEQUENCIAL_SETOR_VENDA",
                         " WHERE R.SEQUENCIAL_REGIAO_REPRESENTANT > 0",
                         "   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
                         " ORDER BY S.SEQUENCIAL_SETOR_VENDA"});

    // The index doubles as the TListaAgente value, so the order of Listas must follow the enum.
    // Each query keeps the address of its own update object, which means the elements of Listas
    // must not move after this.
    for (int i = 0; i < kListasAgente; ++i) {
        TListaRepresentante& l = Listas[std::size_t(i)];
        const TDefListaAgente& d = DefListaAgente(TListaAgente(i));
        l.tipo = TListaAgente(i);
        l.query.DatabaseName = kAlias;
        l.query.SQL.Add(d.consulta);
        l.query.CachedUpdates = true;
        l.query.SetUpdateObject(&l.update);
        Escrita(l.update, d.tabela, d.chave, d.colunas, d.alteracao);
    }
}

// Handlers on BeforePost refuse a row by raising through Abort, which keeps it from being posted.
// The list handlers share one body and branch on l.tipo.
void TF_Entidade2_Representante::LigaEventos()
{
    qryRepresentante.OnNewRecord = [this](db::TQuery& q) { qryRepresentanteNewRecord(q); };
    qryRepresentante.AfterInsert = [this](db::TQuery& q) { qryRepresentanteAfterInsert(q); };
    qryRepresentante.BeforePost = [this](db::TQuery& q) { qryRepresentanteBeforePost(q); };
    // The save button follows the agent row.
    qryRepresentante.AddObserver([this](const db::TDataEvent& e) {
        // Editando reads this same query, so the event announcing its destruction must not reach
        // it.
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] { B_Grava->setEnabled(Editando()); });
    });
    // Keeps the commission bands in step with the commission type. With no type the parameter is
    // 0, which also clears the bands of the type shown before.
    Q_Tipo_Comissao.AfterOpen = [this](db::TQuery& q) {
        Q_Tipo_Comissao_Variavel.Close();
        Q_Tipo_Comissao_Variavel.ParamByName("ID_TIPO_COMISSAO").AsFloat(
            q.IsEmpty() ? 0 : q.FieldByName("ID_TIPO_COMISSAO").AsFloat());
        Q_Tipo_Comissao_Variavel.Open();
    };
    // CodigoRepresentante gives 0 while the agent has no code, so the agent has to be saved before
    // a criterion is added, or the new row would belong to agent 0.
    Q_PagamentoComissao.OnNewRecord = [this](db::TQuery& q) {
        q.FieldByName("ID_CRITERIO_PAGAMENTO_COMISSAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO"));
        q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    };
    // The payee has to be registered as a supplier. An empty payee is looked up as 0 and meets the
    // same refusal when no supplier has that id.
    Q_PagamentoComissao.BeforePost = [](db::TQuery& q) {
        db::TQuery f(kAlias);
        f.SQL.Add("SELECT 1 FROM ZEPRA_MAT.FORNECEDOR WHERE ID_ENTIDADE = :ID_ENTIDADE");
        f.ParamByName("ID_ENTIDADE").AsFloat(q.FieldByName("ID_ENTIDADE").IsNull() ? 0 : q.FieldByName("ID_ENTIDADE").AsFloat());
        f.Open();
        if (f.IsEmpty()) {
            ui::MessageDlg("Entidade não cadastrada como Fornecedor!", ui::mtInformation, {ui::mbOK});
            rtl::Abort();
        }
    };
    // The total belongs to the company of the current row, so the label is refreshed when the
    // cursor moves as well as on opening. A closed or empty list blanks it.
    auto total = [this] {
        db::TField* f = Q_PagamentoComissao.Active() ? Q_PagamentoComissao.FindField("PERCENTUAL_TOTAL") : nullptr;
        lbPercentualTotal->setText(f && !Q_PagamentoComissao.IsEmpty()
                                       ? QString::fromStdString(rtl::FormatFloat(",0.00", f->AsFloat()))
                                       : QString());
    };
    Q_PagamentoComissao.AfterOpen = [total](db::TQuery&) { total(); };
    Q_PagamentoComissao.AfterScroll = [total](db::TQuery&) { total(); };
    Q_Cliente_Representante.OnNewRecord = [this](db::TQuery& q) {
        q.FieldByName("ID_CLIENTE_REPRESENTANTE").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CLIENTE_REPRESENTANTE"));
        q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    };
    Q_Setor.AddObserver([this](const db::TDataEvent& e) {
        // Other events of the sector query, its destruction included, must not reopen the region
        // list.
        if (e.kind != db::TDataEvent::Scrolled) return;
        ui::Guard(this, [this] { AbreLista(laRegiao); });
    });

    // The handlers below capture l and d by reference, so the list and its definition have to live
    // as long as the queries that call them.
    for (TListaRepresentante& l : Listas) {
        const TDefListaAgente& d = DefListaAgente(l.tipo);
        // The amounts of the lists in their display format.
        l.query.AfterOpen = [](db::TQuery& q) {
            for (const char* c : {"PEDIDO_MINIMO", "VALOR_LIMITE"})
                if (db::TField* f = q.FindField(c)) f->DisplayFormat = ",0.00;-,0.00";
        };
        l.query.OnNewRecord = [this, &l, &d](db::TQuery& q) {
            // The key is drawn when the row is begun, not when it is saved, so a cancelled row
            // leaves a gap in the numbering.
            q.FieldByName(d.chave).AsFloat(ProximoSequencial(d.sequencia));
            // Price table rows are the exception: the agent's code is not set on them here.
            if (l.tipo != laTabelaPreco) q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
            if (l.tipo == laLinha)
                for (const char* c : {"PRINCIPAL", "DESCONTO", "ACRESCIMO"}) q.FieldByName(c).AsInteger(0);
            if (l.tipo == laCategoria) q.FieldByName("DEFAULT").AsInteger(0);
        };
        // Refusals before a row is posted: a master the agent already has,
        // an inactive category chosen.
        l.query.BeforePost = [this, &l, &d](db::TQuery& q) {
            // A line that is not the main one is stored with null, not 0. An untouched new row
            // therefore starts with the 0 from OnNewRecord and goes out as null.
            if (l.tipo == laLinha && q.FieldByName("PRINCIPAL").AsString() != "1") q.FieldByName("PRINCIPAL").Clear();
            const bool mudou = q.State() == db::dsInsert ||
                               (d.chaveMestre && q.FieldByName(d.chaveMestre).AsString() !=
                                                     q.FieldByName(d.chaveMestre).OldValue().AsString());
            if (l.tipo == laCategoria) {
                VerificaCategoria(q, F_Entidade2_RepresentanteCateg);
                return;
            }
            // A list without a text here has no duplicate check, and its rows are accepted at the
            // next line.
            const char* repetido = l.tipo == laLinha     ? "Linha já cadastrada!"
                                   : l.tipo == laEspecie ? "Espécie pagamento já cadastrada!"
                                   : l.tipo == laRegiao  ? "Região de venda já cadastrada!"
                                                         : nullptr;
            if (!repetido || !(mudou || l.tipo == laRegiao)) return;
            db::TQuery c(kAlias);
            c.SQL.Add(std::string("SELECT 1 FROM ") +
                      (l.tipo == laRegiao ? "ZEPRA_FIN.REGIAO_REPRESENTANTE" : d.tabela) +
                      " WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND " + d.chaveMestre + " = :MESTRE");
            c.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
            c.ParamByName("MESTRE").AsFloat(q.FieldByName(d.chaveMestre).IsNull() ? 0 : q.FieldByName(d.chaveMestre).AsFloat());
            c.Open();
            if (c.IsEmpty()) return;
            ui::MessageDlg(repetido, ui::mtInformation, {ui::mbOK});
            rtl::Abort();
        };
        // Numbering rows are typed in the grid, so they are written on posting, without a separate
        // save. The add button goes off because an agent has one numbering row; FormShow enables
        // it just for an empty list.
        if (l.tipo == laNumeracao)
            l.query.AfterPost = [this, &l](db::TQuery& q) {
                q.ApplyUpdates();
                q.CommitUpdates();
                l.adiciona->setEnabled(false);
            };
        // The operation codes are 0 to add, 1 to modify and 2 to delete, the same as in
        // OperacaoCriterio. A list without one of the buttons has a null pointer there, hence the
        // tests.
        if (l.adiciona) ui::Connect(l.adiciona, &QToolButton::clicked, this, [this, &l] { AcaoLista(l.tipo, 0); });
        if (l.modifica) ui::Connect(l.modifica, &QToolButton::clicked, this, [this, &l] { AcaoLista(l.tipo, 1); });
        if (l.exclui) ui::Connect(l.exclui, &QToolButton::clicked, this, [this, &l] { AcaoLista(l.tipo, 2); });
        if (l.todas) ui::Connect(l.todas, &QToolButton::clicked, this, [this, &l] { AdicionaTodas(l.tipo); });
        if (l.modifica && l.tipo != laSuplente)
            ui::Connect(l.grade, &QAbstractItemView::doubleClicked, this, [&l] {
                // Going through the button keeps the double click under the same lock: in a
                // read-only form the button is disabled and nothing opens.
                if (l.modifica->isEnabled()) l.modifica->click();
            });
        if (l.tipo != laRegiao && l.tipo != laNumeracao && l.tipo != laSuplente)
            l.grade->OnTitleClick = [g = l.grade](ui::TColumn& c) { OrdenaGridPorColuna(*g, c); };
    }

    ui::Connect(rgTipoAgente, &ui::TRadioGroup::clicked, this, [this](int) { rgTipoAgenteChange(); });
    ui::Connect(cbRecebeComissaoEquipe, &QCheckBox::clicked, this,
                [this](bool marcado) { AtualizaComissaoEquipe(marcado ? 1 : 0); });
    ui::Connect(rgAgrupamento, &ui::TRadioGroup::clicked, this, [this](int i) { rgAgrupamentoClick(i); });
    // The click handler keeps a reference to c, which is valid because kCodigos is static; the
    // exit handler takes its own copy of the name.
    for (const TCampoCodigo& c : kCodigos) {
        ui::TDBEdit* e = Edits.at(c.campo);
        e->OnExit = [this, campo = std::string(c.campo)](QObject*) { SaidaCampo(campo); };
        e->installEventFilter(this);
        ui::Connect(Pesquisas.at(c.campo), &QToolButton::clicked, this, [this, &c, e] {
            if (std::string(c.campo) != "ID_TIPO_FECHAMENTO_COMISSAO" && e->isVisible()) e->setFocus();
            const rtl::Variant v = F_PesquisaGlobal2->Open(c.sql, c.resultado, c.busca, 1, pgWordSearch);
            // A null result means nothing was chosen; the row is left alone and is not put into
            // edit.
            if (v.IsNull()) return;
            // The row must be in edit before the field is assigned. Assigning from code does not
            // leave the control, so SaidaCampo is called by hand to refresh the description.
            dsRepresentante->Edit();
            qryRepresentante.FieldByName(c.campo).AsVariant(v);
            SaidaCampo(c.campo);
        });
    }
    // These two have no search button of their own; they are watched so that F3 in them can open
    // the account search, as eventFilter arranges.
    for (const char* extra : {"PERCENTUAL_LIMITE_PEDIDO", "SENHA_POCKET"}) Edits.at(extra)->installEventFilter(this);
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
        // The order counts. AplicaAcesso sets the whole form's controls at once, ModoClientes then
        // restores the customer page's current mode, and the loop comes last so that neither
        // leaves a customer button enabled in a read-only form.
        AplicaAcesso();
        ModoClientes(clientesAtivos_);
        if (!Ativa())
            for (ui::TSpeedButton* b : {btnAdicionaCliente, btnExcluiCliente, btnAtivaCliente}) b->setEnabled(false);
    });
    ui::Connect(rbAtivo, &QRadioButton::clicked, this, [this] { ModoClientes(true); });
    ui::Connect(rbExcluido, &QRadioButton::clicked, this, [this] { ModoClientes(false); });
    ui::Connect(btnSelecionaTodos, &QToolButton::clicked, this, [this] { MarcaClientes(1); });
    ui::Connect(btnDesmarcaTodos, &QToolButton::clicked, this, [this] { MarcaClientes(0); });
    ui::Connect(btnInverteSelecao, &QToolButton::clicked, this, [this] { MarcaClientes(2); });
    ui::Connect(btnAdicionaCliente, &QToolButton::clicked, this, [this] { btnAdicionaClienteClick(); });
    ui::Connect(btnExcluiCliente, &QToolButton::clicked, this, [this] { btnExcluiClienteClick(); });
    ui::Connect(btnAtivaCliente, &QToolButton::clicked, this, [this] { btnAtivaClienteClick(); });
    ui::Connect(btnAdicionaCriterio, &QToolButton::clicked, this, [this] { OperacaoCriterio(0); });
    ui::Connect(btnModificaCriterio, &QToolButton::clicked, this, [this] { OperacaoCriterio(1); });
    ui::Connect(btnExcluiCriterio, &QToolButton::clicked, this, [this] { OperacaoCriterio(2); });
    ui::Connect(grdPagamento, &QAbstractItemView::doubleClicked, this, [this] {
        if (btnModificaCriterio->isEnabled()) OperacaoCriterio(1);
    });
}

// Turns F3 in a watched edit into a click on that field's search button. Returning true consumes
// the key; other keys, and edits without a search, go on to the base class.
bool TF_Entidade2_Representante::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // An inactive entity is only shown: F3 opens nothing there.
        if (!Ativa()) return true;
        // Stays empty when the watched object is not one of Edits. An empty name has no search
        // button, so the event then falls through to the base class.
        std::string campo;
        for (const auto& [c, e] : Edits)
            if (e == watched) campo = c;
        if (campo == "PERCENTUAL_LIMITE_PEDIDO" || campo == "SENHA_POCKET") campo = "NUMERO_CONTA";
        if (auto b = Pesquisas.find(campo); b != Pesquisas.end()) {
            // With the manager's search disabled, F3 opens nothing but is still consumed.
            if (campo != "CODIGO_GERENTE" || b->second->isEnabled()) b->second->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers -----------------------------------------------------------------------

db::TQuery& TF_Entidade2_Representante::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Representante::Editando() const { return edicao::Editando(qryRepresentante); }

// Gives 0 for a closed query, no row or a null code, so callers can treat 0 as "no agent yet". A
// row being inserted is accepted although the set may still count as empty. The const_cast is
// there because the query's reading methods are not const.
double TF_Entidade2_Representante::CodigoRepresentante() const
{
    auto& q = const_cast<db::TQuery&>(qryRepresentante);
    if (!q.Active() || (q.IsEmpty() && q.State() != db::dsInsert)) return 0;
    const db::TField& c = q.FieldByName("CODIGO_REPRESENTANTE");
    return c.IsNull() ? 0 : c.AsFloat();
}

// Tells whether editing is allowed: the entity must be active and the form not opened for viewing.
// Consulta is tested first, so in that mode the entity is not read.
bool TF_Entidade2_Representante::Ativa() const
{
    return !Consulta && Entidade().FieldByName("ATIVA").AsFloat() != 0;
}

void TF_Entidade2_Representante::AplicaAcesso()
{
    const bool ativa = Ativa();
    // Sets the whole form in one sweep, so the exceptions have to follow it: the exit button must
    // work in a locked form, and the team commission controls depend on the row's flag as well as
    // on access.
    HabilitaControles(this, ativa);
    if (!ativa) B_Sair->setEnabled(true);
    if (qryRepresentante.Active())
        AtualizaComissaoEquipe(qryRepresentante.IsEmpty()
                                   ? 0
                                   : int(qryRepresentante.FieldByName("RECEBE_COMISSAO_EQUIPE").AsFloat()));
}

// Shows the manager's name for the code in the row. The lookup accepts types S and G only, so
// another agent's code, like an empty one, leaves the caption blank.
void TF_Entidade2_Representante::MostraGerente()
{
    const db::TField& g = qryRepresentante.FieldByName("CODIGO_GERENTE");
    if (qryRepresentante.IsEmpty() && qryRepresentante.State() != db::dsInsert) {
        lbNomeGerente->clear();
        return;
    }
    const rtl::Variant nome =
        Vazio(g) ? rtl::Variant()
                 : BuscaCampo("ZEPRA_FIN.REPRESENTANTE", "RAZAO_SOCIAL", "CODIGO_REPRESENTANTE",
                              "tipo_agente IN ('S','G')", g.AsFloat());
    lbNomeGerente->setText(nome.IsNull() ? QString() : QString::fromStdString(nome.AsString()));
}

// --- Lifecycle -----------------------------------------------------------------------

void TF_Entidade2_Representante::FormCreate(QObject*)
{
    PageControl1->setCurrentWidget(tsComissoes);
    pcPreferencias->setCurrentIndex(0);
    // Loads the agent of the entity current in the detail form, which must therefore be open.
    // Finding no row is normal: the entity is not an agent yet, and FormShow shows defaults.
    qryRepresentante.Close();
    qryRepresentante.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryRepresentante.Open();
    F_Entidade2_Representante_Detalhe_Regiao = ui::CreateForm<TF_Entidade2_Representante_Detalhe_Regiao>(this);
    F_Entidade2_Representante_Detalhe_Linha = ui::CreateForm<TF_Entidade2_Representante_Detalhe_Linha>(this);
    F_Entidade2_Representante_Detalhe_Especie_Cobranca =
        ui::CreateForm<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>(this);
    F_Entidade2_Representante_Detalhe_Suplente = ui::CreateForm<TF_Entidade2_Representante_Detalhe_Suplente>(this);
    // Created without an owner, unlike the four forms above, so FormDestroy has to delete it.
    F_Entidade2_RepresentanteCateg = ui::CreateForm<TF_Entidade2_RepresentanteCateg>(nullptr);
}

// Fills the lists and side data first and applies access at the end, because the steps before it
// enable and show controls on their own terms. Many branches treat an empty agent row as a new
// agent.
void TF_Entidade2_Representante::FormShow(QObject*)
{
    // Must precede the numbering button below, whose state depends on the list already being open.
    AbreListas();
    TListaRepresentante& numeracao = Lista(laNumeracao);
    numeracao.adiciona->setEnabled(numeracao.query.IsEmpty());
    // The company's line of business decides which extra tabs exist: the team tab for AGRI, the
    // quota tab for OUTR. The quota list is opened here just for the latter.
    const std::string ramo = RamoAtividadeEmpresa(EmpresaAtual().AsFloat());
    ui::TabVisible(*PageControl1, tsEquipe, ramo == "AGRI");
    QWidget* cotas = Paginas.at("tsCotas");
    ui::TabVisible(*pcPreferencias, cotas, ramo == "OUTR");
    if (ramo == "OUTR") AbreLista(laCota);
    pcPreferencias->setCurrentIndex(0);
    {
        db::TQuery a(kAlias);
        a.SQL.Add("SELECT TIPO_AGRUPAMENTO FROM ZEPRA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO");
        a.ParamByName("CODIGO").AsFloat(CodigoRepresentante());
        a.Open();
        // Blocked so that showing the stored grouping is not taken for the user choosing it, which
        // would run rgAgrupamentoClick. No stored row shows the first option.
        const QSignalBlocker mudo(rgAgrupamento);
        rgAgrupamento->SetItemIndex(a.IsEmpty() ? 0 : int(a.Fields[0].AsFloat()));
    }
    // Starts each visit as false. FormClose lets an agent without a sector pass when this has
    // become true.
    Excluiu_Regiao_Representante = false;
    if (qryRepresentante.IsEmpty()) {
        const QSignalBlocker a(rgTipoAgente), b(rgVendaPadrao);
        rgTipoAgente->SetItemIndex(3);
        rgVendaPadrao->SetItemIndex(0);
    }
    // A new agent is treated as type R, the same value the insert defaults give it.
    tipoAgenteMostrado_ = qryRepresentante.IsEmpty() ? "R" : Texto(qryRepresentante.FieldByName("TIPO_AGENTE"));
    // More than display: qryRepresentanteBeforePost reads whether this box is hidden to decide if
    // the team commission columns are checked or cleared.
    gbComissaoEquipe->setVisible(tipoAgenteMostrado_ == "G" || tipoAgenteMostrado_ == "S");
    {
        db::TQuery u(kAlias);
        // The login's name in any letter case, as the system's are upper case.
        u.SQL.Add("SELECT 1 FROM ZEPRA_RH.FUNCIONARIO WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(USER))"
                  " AND VISUALIZA_PERC_LIMITE_PEDIDO = 1");
        u.Open();
        // The limit group shows only for a user whose employee record grants it. When it is
        // hidden, the accounting group takes the wider minimum to fill the space.
        gbAcrescimo->setVisible(!u.IsEmpty());
        gbContabilidade->setMinimumWidth(u.IsEmpty() ? 749 : 325);
    }
    MostraGerente();
    pcComissao->setCurrentIndex(0);
    Q_PagamentoComissao.Close();
    Q_PagamentoComissao.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    Q_PagamentoComissao.Open();
    // The baseline for noticing a changed commission type on posting. Null is held as 0, so an
    // agent that had no type and still has none does not count as changed.
    tipoComissaoAnterior = qryRepresentante.IsEmpty() || qryRepresentante.FieldByName("ID_TIPO_COMISSAO").IsNull()
                               ? rtl::Variant(0.0)
                               : qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsVariant();
    // The document column's caption by the entity's legal form.
    {
        db::TQuery& c = F_Entidade2_Detalhe->Q_ConfigZepra;
        const bool brasil = c.Active() && !c.IsEmpty() && c.FieldByName("CODIGO_PAIS_EMPRESA").AsFloat() == 55;
        // The configured caption for companies elsewhere, falling back to the given term when the
        // configuration is closed, empty or blank in that field.
        auto nomenclatura = [&c](const char* campo, const char* padrao) {
            const std::string n = c.Active() && !c.IsEmpty() ? Texto(c.FieldByName(campo)) : std::string();
            return n.empty() ? std::string(padrao) : n;
        };
        // Stays for any legal form other than 0 and 1.
        std::string titulo = "NºDocumento";
        switch (F_Entidade2_Detalhe->FormaJuridica()) {
        case 0: titulo = brasil ? "CNPJ" : nomenclatura("NOMENCLATURA_REGISTRO_EXTERIOR", "CNPJ"); break;
        case 1: titulo = brasil ? "CPF" : nomenclatura("EXTERIOR_NOMENCLATURA_FISICA", "CPF"); break;
        default: break;
        }
        grdClientes->Columns()[2].Title = titulo;
        grdClientes->SetDataSource(DS_Cliente_Representante);
    }
    AplicaAcesso();
    // AplicaAcesso has just enabled the whole form, yet nothing is changed so far. Leaving the
    // button on would also make FormClose believe the agent was edited.
    if (Ativa()) B_Grava->setEnabled(false);
    ModoClientes(true);
    // Read only (inactive, or viewed from elsewhere): the customer buttons too.
    if (!Ativa())
        for (ui::TSpeedButton* b : {btnAdicionaCliente, btnExcluiCliente, btnAtivaCliente}) b->setEnabled(false);
}

// The two comparisons matter when a second agent form has been opened: it took over the pointers,
// and an older form must not clear them.
void TF_Entidade2_Representante::FormDestroy(QObject*)
{
    if (F_Entidade2_Representante == this) F_Entidade2_Representante = nullptr;
    if (AgenteAberto == this) AgenteAberto = nullptr;
    // This form has no owner to free it. The others belong to this form, so their pointers are
    // just reset.
    delete F_Entidade2_RepresentanteCateg;
    F_Entidade2_RepresentanteCateg = nullptr;
    F_Entidade2_Representante_Detalhe_Regiao = nullptr;
    F_Entidade2_Representante_Detalhe_Linha = nullptr;
    F_Entidade2_Representante_Detalhe_Especie_Cobranca = nullptr;
    F_Entidade2_Representante_Detalhe_Suplente = nullptr;
}

// --- The agent row ------------------------------------------------------------------

void TF_Entidade2_Representante::qryRepresentanteNewRecord(db::TQuery& q) { Padroes(q, kPrimeiroPasso); }

void TF_Entidade2_Representante::qryRepresentanteAfterInsert(db::TQuery& q) { Padroes(q, kSegundoPasso); }

// Runs the checks on the agent row in turn: team commission, manager, account. A failed one aborts
// the post, so the commission change is stamped on a row that passed them all.
void TF_Entidade2_Representante::qryRepresentanteBeforePost(db::TQuery& q)
{
    db::TField& recebe = q.FieldByName("RECEBE_COMISSAO_EQUIPE");
    db::TField& equipe = q.FieldByName("ID_TIPO_COMISSAO_EQUIPE");
    // isHidden is true only when the box itself was hidden. isVisible would also be false while
    // its tab is not the current page, and saving from another tab would then wipe the team
    // commission.
    if (!gbComissaoEquipe->isHidden()) {
        if (recebe.AsString() == "1") {
            if (Vazio(equipe)) Aviso("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!");
            if (Texto(q.FieldByName("COMPOSICAO")) != "S")
                Aviso("O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo "
                      "Comissão que seja do Tipo Método Apuração Padrão.");
        }
    } else {
        // The box is hidden for types other than G and S. Clearing both columns keeps values from
        // an earlier type from being stored.
        recebe.AsInteger(0);
        equipe.Clear();
    }
    // The opposite case: a team commission type filled in while the flag is off. It cannot arise
    // from the hidden branch, which has just cleared the type.
    if (!Vazio(equipe) && recebe.AsString() != "1")
        Aviso("É necessário marcar o parâmetro \"Recebe Comissão por Equipe\" quando o \"Tipo Comissão\" for "
              "informado!");
    if (const db::TField& g = q.FieldByName("CODIGO_GERENTE"); !g.IsNull()) {
        db::TQuery c(kAlias);
        c.SQL.Add("SELECT 1 FROM ZEPRA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :CODIGO AND TIPO_AGENTE IN ('S','G')");
        c.ParamByName("CODIGO").AsFloat(g.AsFloat());
        c.Open();
        if (c.IsEmpty()) Aviso("ATENÇÃO: O Gerente deve ser um Agente do Tipo \"Supervisor\" ou \"Gerente\"");
    }
    // The user works with the account number, while the row stores the account's code. Emptying
    // the number must therefore clear the code too, or the old account would remain.
    if (Vazio(q.FieldByName("NUMERO_CONTA"))) {
        q.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        db::TQuery c(kAlias);
        c.SQL.Add("SELECT CODIGO_CONTA_CONTABIL, ATIVA, PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)"
                  " FILHOS FROM ZEPRA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA");
        c.ParamByName("CONTA").AsString(Texto(q.FieldByName("NUMERO_CONTA")));
        c.Open();
        ui::TDBEdit* conta = Edits.at("NUMERO_CONTA");
        // Ends in Abort, so each test below can rely on the one before: ATIVA and FILHOS are read
        // only once a row is known to exist. Focus moves just to a control able to take it.
        auto erro = [conta](const char* texto, bool foca) {
            ui::MessageDlg(texto, ui::mtError, {ui::mbOK});
            if (foca && conta->isVisible() && conta->isEnabled()) conta->setFocus();
            rtl::Abort();
        };
        if (c.IsEmpty()) erro("Conta Contábil não cadastrada!", true);
        if (c.FieldByName("ATIVA").AsFloat() == 0) erro("Conta Contábil informada está desativada!", true);
        if (c.FieldByName("FILHOS").AsFloat() > 0) erro("A conta contábil não é do último nível !", false);
        q.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat(c.FieldByName("CODIGO_CONTA_CONTABIL").AsFloat());
    }
    const db::TField& tipo = q.FieldByName("ID_TIPO_COMISSAO");
    // Compares with the value FormShow kept. From no type (0) to 5, or from 5 to 7, records the
    // server's time and the user; 5 to 5 leaves the earlier stamp alone.
    if ((tipo.IsNull() ? 0.0 : tipo.AsFloat()) != tipoComissaoAnterior.AsFloat()) {
        q.FieldByName("DATA_ALTERACAO_TIPO_COMISSAO").AsDateTime(DataHoraServidor());
        q.FieldByName("USUARIO_ALTERA_TIPO_COMISSAO").AsString(UsuarioAtual());
    }
}

// Brings the row up to date from the entity and writes it. It returns true or throws; no path
// returns false, so callers see failures as exceptions.
bool TF_Entidade2_Representante::GravaRepresentante()
{
    db::TQuery& q = qryRepresentante;
    db::TQuery& e = Entidade();
    {
        db::TQuery c(kAlias);
        c.SQL.Add("SELECT 1 FROM ZEPRA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :p_codigo_entidade");
        c.ParamByName("p_codigo_entidade").AsFloat(e.FieldByName("CODIGO_ENTIDADE").AsFloat());
        c.Open();
        // An agent takes the entity's code as its own. This is set only while no agent has that
        // code, so saving an existing agent leaves its code as it is.
        if (c.IsEmpty()) {
            dsRepresentante->Edit();
            q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(e.FieldByName("CODIGO_ENTIDADE").AsFloat());
        }
    }
    F_Entidade2_Detalhe->PegaDadosEntidade(DadosEntidade);
    const TEntidade& d = DadosEntidade;
    dsRepresentante->Edit();
    // These columns repeat the entity's registration and are overwritten on each save, so a value
    // typed into the agent row for one of them would not last.
    const std::pair<const char*, const std::string*> copias[] = {
        {"TIPO_PESSOA", &d.TipoPessoa}, {"CGC_CPF", &d.CGC},           {"INSCRICAO_ESTADUAL_RG", &d.IE},
        {"RAZAO_SOCIAL", &d.Nome},      {"NOME_FANTASIA", &d.Fantasia}, {"CEP", &d.CEP},
        {"ENDERECO", &d.Endereco},      {"NUMERO", &d.Numero},          {"BAIRRO", &d.Bairro},
        {"CIDADE", &d.Cidade},          {"UF", &d.UF},                  {"CAIXA_POSTAL", &d.CaixaPostal},
        {"E_MAIL", &d.EMail},           {"FONE", &d.Fone},              {"FAX", &d.FAX},
        {"FONE_CELULAR", &d.Celular}};
    q.FieldByName("ID_ENTIDADE").AsInteger(d.ID);
    for (const auto& [coluna, valor] : copias) q.FieldByName(coluna).AsString(*valor);
    try {
        q.ApplyUpdates();
        // Comes after the row is applied and inside the same try, so a failure here is handled
        // like a failed write of the agent.
        GaranteRelacionamento(d.ID, F_Entidade2_Detalhe->IdTipo(teRepresentante));
    } catch (...) {
        // After a failure the row may have left edit state. Putting it back lets the user correct
        // and save again, since the save button follows Editando; the error itself goes on to the
        // caller.
        if (!Editando() && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    // Clears the pending changes only once both writes have succeeded. After a failure they remain
    // and can be applied again.
    q.CommitUpdates();
    return true;
}

// Saves when the row is being edited or does not exist yet; otherwise it writes nothing. With
// voltaEdicao the row returns to edit afterwards, so the user can carry on. False means there is
// still no agent code and list rows must not be added; a failed save throws.
bool TF_Entidade2_Representante::SalvaAntes(bool voltaEdicao)
{
    // A new agent is saved before its lists are touched: a list row takes
    // the agent's code.
    if (Editando() || qryRepresentante.IsEmpty()) {
        dsRepresentante->Edit();
        GravaRepresentante();
    }
    if (CodigoRepresentante() == 0) return false;
    if (voltaEdicao) dsRepresentante->Edit();
    return true;
}

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Representante::B_GravaClick(QObject*)
{
    if (!B_Grava->isEnabled()) return;
    // The order matters: exit handlers finish first so that the field being edited has its
    // description, then typed grid rows are posted, then the agent row is saved. An exception at
    // any step skips the modal result, and the form stays open.
    ExecutaOnExit();
    ui::PostTypedRows(this);
    if (GravaRepresentante()) SetModalResult(ui::mrOk);
}

// Discards nothing by itself; pending edits are left for the question in FormClose.
void TF_Entidade2_Representante::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Representante::B_NovoClick(QObject*) {}

// Asks about pending edits, then applies the closing rules. caNone, or an Abort from a rule, keeps
// the form from completing the close.
void TF_Entidade2_Representante::FormClose(QObject*, ui::TCloseAction& Action)
{
    // Whether the agent was changed in this visit, as the save button says
    // before the question saves it.
    const bool mudou = B_Grava->isEnabled();
    // A line typed in the numbering grid is asked about with the agent row.
    if (Editando() || ui::RowsTyped(this)) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) {
            Action = ui::caNone;
            return;
        }
        if (r == ui::IDYES) {
            ui::PostTypedRows(this);
            // Posting the typed rows may have been the whole work, so the agent row is saved only
            // if it is itself in edit.
            if (Editando()) GravaRepresentante();
        } else {
            ui::CancelTypedRows(this);
            // Both are needed: Cancel drops the edit in progress, CancelUpdates the changes
            // already posted to the cache.
            qryRepresentante.Cancel();
            qryRepresentante.CancelUpdates();
        }
    }
    // Checked on each close that gets this far, even when the agent row was not touched, because
    // criteria can be changed without putting that row into edit.
    if (std::optional<std::string> erro = CriterioForaDeCem(Q_PagamentoComissao)) {
        ui::MessageDlg(*erro, ui::mtInformation, {ui::mbOK});
        rtl::Abort();
    }
    if (!mudou) return;
    db::TQuery p(kAlias);
    p.SQL.Add("SELECT REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM ZEPRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA").AsFloat(EmpresaAtual().AsFloat());
    p.Open();
    // A company without a parameters row makes neither of the following rules compulsory.
    if (p.IsEmpty()) return;
    if (p.FieldByName("REGIAO_VENDA_AGENTE").AsFloat() == 1) {
        // The agent's own sectors, by its agent code.
        db::TQuery s(kAlias);
        // A separate query with the same text leaves the one on screen alone; reopening that would
        // move its cursor and could reload the region list.
        s.SQL.SetText(Q_Setor.SQL.Text());
        s.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
        s.Open();
        // An agent with no sector is refused unless a region was removed during this visit, as the
        // flag reset in FormShow records.
        if (s.IsEmpty() && !Excluiu_Regiao_Representante) {
            ui::ShowMessage("É necessário o Agente possuir um Setor/Região de Venda!!!");
            rtl::Abort();
        }
    }
    // When the company requires a grouping, a stored row must exist. FormShow displays the first
    // option even without one, so what is seen on screen is not proof that it was chosen.
    if (p.FieldByName("AGRUPAMENTO_AGENTE").AsFloat() == 1) {
        db::TQuery a(kAlias);
        a.SQL.Add("SELECT 1 FROM ZEPRA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO");
        a.ParamByName("CODIGO").AsFloat(CodigoRepresentante());
        a.Open();
        if (a.IsEmpty()) {
            ui::ShowMessage("É necessário definir o Tipo do Agente (Atacado ou Varejo)!!!");
            rtl::Abort();
        }
    }
}
