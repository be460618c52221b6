// The agent's lists and customers: the ten lists' definitions, reading
// them for the agent, their add, change and delete through the detail
// dialogs and "Adicionar Todas"; the customer links by mode, marked,
// excluded and reactivated.
#include "registry/U_Entidade2_Representante.h"

#include "forms/C_PesquisaGlobal2.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "registry/U_Entidade2_Representante_Detalhe.h"

using namespace cadastro;
using namespace representante;

namespace {

// Connection alias for the database objects created on the spot here: the query that reads the
// server's date and user in btnExcluiClienteClick and the block that runs the set insert in
// AdicionaTodas.
constexpr const char* kAlias = "Data_Base";

// The ten lists.
const TDefListaAgente kListas[kListasAgente] = {
    {"Q_Categoria_Pedido", "tsCategoriaPedido", "Categoria Pedido",
     "SELECT CR.ID_CATEGORIA_PEDIDO_REPRESENT, CR.CODIGO_REPRESENTANTE, CR.SEQUENCIAL_CATEGORIA_PEDIDO, CR.\"DEFAULT\","
     " C.DESCRICAO, CASE WHEN CR.\"DEFAULT\" = 1 THEN 'Sim' ELSE '' END DESCRICAO_DEFAULT"
     " FROM ZEPRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE CR"
     " LEFT JOIN ZEPRA_VEN.CATEGORIA_PEDIDO C ON C.SEQUENCIAL_CATEGORIA_PEDIDO = CR.SEQUENCIAL_CATEGORIA_PEDIDO"
     " WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
     "ZEPRA_VEN.CATEGORIA_PEDIDO_REPRESENTANTE", "ID_CATEGORIA_PEDIDO_REPRESENT", "ZEPRA_VEN.SQ_CATEGORIA_PEDIDO_REPRESENT",
     "CODIGO_REPRESENTANTE SEQUENCIAL_CATEGORIA_PEDIDO \"DEFAULT\"",
     "CODIGO_REPRESENTANTE SEQUENCIAL_CATEGORIA_PEDIDO \"DEFAULT\"", "ZEPRA_VEN.CATEGORIA_PEDIDO",
     "SEQUENCIAL_CATEGORIA_PEDIDO", "Confirma a inclusão de todas as categorias?", "",
     "SEQUENCIAL_CATEGORIA_PEDIDO=Código|DESCRICAO=Nome|DESCRICAO_DEFAULT=Padrão"},
    {"Q_Linha", "tsLinhas", "Linhas",
     "SELECT LR.SEQUENCIAL_LINHA_REPRESENTANTE, LR.CODIGO_REPRESENTANTE, LR.SEQUENCIAL_LINHA, LR.DESCONTO,"
     " LR.ACRESCIMO, NVL(LR.PRINCIPAL, 0) PRINCIPAL, L.CODIGO_LINHA, L.SIGLA, L.DESCRICAO DESCRICAO_LINHA,"
     " NVL((SELECT MAX(V.VALOR) FROM ZEPRA_VEN.VERBA_LINHA V WHERE V.CODIGO_REPRESENTANTE = LR.CODIGO_REPRESENTANTE"
     " AND V.SEQUENCIAL_LINHA = LR.SEQUENCIAL_LINHA), 0) VALOR,"
     " CASE WHEN LR.PRINCIPAL = 1 THEN 'Sim' ELSE 'Não' END AGENTE_PRINCIPAL"
     " FROM ZEPRA_VEN.LINHA_REPRESENTANTE LR LEFT JOIN ZEPRA_VEN.LINHA L ON L.SEQUENCIAL_LINHA = LR.SEQUENCIAL_LINHA"
     " WHERE LR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE ORDER BY L.DESCRICAO",
     "ZEPRA_VEN.LINHA_REPRESENTANTE", "SEQUENCIAL_LINHA_REPRESENTANTE", "ZEPRA_VEN.SQ_LINHA_REPRESENTANTE",
     "CODIGO_REPRESENTANTE SEQUENCIAL_LINHA DESCONTO ACRESCIMO PRINCIPAL",
     "CODIGO_REPRESENTANTE SEQUENCIAL_LINHA DESCONTO ACRESCIMO PRINCIPAL", "ZEPRA_VEN.LINHA", "SEQUENCIAL_LINHA",
     "Confirma a inclusão de todas as linhas?", "DESCONTO=0 ACRESCIMO=0",
     "AGENTE_PRINCIPAL=Principal|CODIGO_LINHA=Código|DESCRICAO_LINHA=Descrição|ACRESCIMO=Acréscimo|DESCONTO=Desconto|"
     "VALOR=Verba Atual"},
    {"Q_Tabela_Preco", "tsTabelasPreco", "Tabelas de Preço",
     "SELECT TR.ID_TABELA_PRECO_REPRESENTANTE, TR.CODIGO_REPRESENTANTE, TR.SEQUENCIAL_TABELA_PRECO, T.NUMERO_TABELA,"
     " T.DESCRICAO, T.TIPO_PRECO FROM ZEPRA_VEN.TABELA_PRECO_REPRESENTANTE TR"
     " LEFT JOIN ZEPRA_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = TR.SEQUENCIAL_TABELA_PRECO"
     " WHERE TR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
     "ZEPRA_VEN.TABELA_PRECO_REPRESENTANTE", "ID_TABELA_PRECO_REPRESENTANTE", "ZEPRA_VEN.SQ_TABELA_PRECO_REPRESENTANTE",
     "CODIGO_REPRESENTANTE SEQUENCIAL_TABELA_PRECO", "CODIGO_REPRESENTANTE SEQUENCIAL_TABELA_PRECO",
     "ZEPRA_VEN.TABELA_PRECO", "SEQUENCIAL_TABELA_PRECO", "Confirma a inclusão de todas as tabelas de preço?", "",
     "NUMERO_TABELA=Número|DESCRICAO=Descrição|TIPO_PRECO=Preço"},
    {"Q_Condicao_Pagamento", "tsCondicoesPagamento", "Condições de Pagamento",
     "SELECT CR.ID_CONDICAO_PAGAMENTO_REPRES, CR.SEQUENCIAL_CONDICAO_PAGAMENTO, CR.CODIGO_REPRESENTANTE,"
     " C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO, COUNT(*) QTD_PARCELAS FROM ZEPRA_VEN.CONDICAO_PAGAMENTO_REPRES CR"
     " JOIN ZEPRA_VEN.CONDICAO_PAGAMENTO C ON C.SEQUENCIAL_CONDICAO_PAGAMENTO = CR.SEQUENCIAL_CONDICAO_PAGAMENTO"
     " LEFT JOIN ZEPRA_VEN.PARCELA_CONDICAO P ON P.CODIGO_CONDICAO_PAGAMENTO = C.CODIGO_CONDICAO_PAGAMENTO"
     " WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE GROUP BY CR.ID_CONDICAO_PAGAMENTO_REPRES,"
     " CR.SEQUENCIAL_CONDICAO_PAGAMENTO, CR.CODIGO_REPRESENTANTE, C.CODIGO_CONDICAO_PAGAMENTO, C.DESCRICAO",
     "ZEPRA_VEN.CONDICAO_PAGAMENTO_REPRES", "ID_CONDICAO_PAGAMENTO_REPRES", "ZEPRA_VEN.SQ_CONDICAO_PAGAMENTO_REPRES",
     "SEQUENCIAL_CONDICAO_PAGAMENTO CODIGO_REPRESENTANTE", "SEQUENCIAL_CONDICAO_PAGAMENTO CODIGO_REPRESENTANTE",
     "ZEPRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
     "Confirma a inclusão de todas as condições de pagamento?", "",
     "CODIGO_CONDICAO_PAGAMENTO=Código|DESCRICAO=Descrição|QTD_PARCELAS=Qtde. Parcelas"},
    {"Q_Regiao_Venda", "tsRegioesVenda", "Regiões de Venda",
     "SELECT V.*, RV.NOME NOME_REGIAO, RV.SEQUENCIAL_SETOR_VENDA, S.NOME NOME_SETOR"
     " FROM ZEPRA_VEN.V_REGIAO_REPRESENTANTE V"
     " LEFT JOIN ZEPRA_FIN.REGIAO_VENDA RV ON RV.SEQUENCIAL_REGIAO_VENDA = V.SEQUENCIAL_REGIAO_VENDA"
     " LEFT JOIN ZEPRA_FIN.SETOR_VENDA S ON S.SEQUENCIAL_SETOR_VENDA = RV.SEQUENCIAL_SETOR_VENDA"
     " WHERE V.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE AND NVL(RV.SEQUENCIAL_SETOR_VENDA, 0) = :SETOR_VENDA"
     " ORDER BY V.SEQUENCIAL_REGIAO_VENDA",
     "ZEPRA_VEN.V_REGIAO_REPRESENTANTE", "SEQUENCIAL_REGIAO_REPRESENTANT", "ZEPRA_FIN.SQ_REGIAO_REPRESENTANTE",
     "SEQUENCIAL_REGIAO_VENDA CODIGO_REPRESENTANTE", "SEQUENCIAL_REGIAO_VENDA CODIGO_REPRESENTANTE",
     "ZEPRA_FIN.REGIAO_VENDA", "SEQUENCIAL_REGIAO_VENDA", "Confirma a inclusão de todas as regiões de venda?", "",
     "SEQUENCIAL_REGIAO_VENDA=Região|NOME_REGIAO=Descrição"},
    {"Q_Especie_Pagamento", "tsEspeciePagamento", "Espécie Pagamento",
     "SELECT ER.ID_ESPECIE_COBRANCA_REPRES, ER.CODIGO_REPRESENTANTE, ER.ID_ESPECIE_COBRANCA, ER.PEDIDO_MINIMO,"
     " E.DESCRICAO, CASE E.TIPO WHEN 'CO' THEN 'COBRANÇA' WHEN 'CA' THEN 'CARTEIRA' WHEN 'CH' THEN 'CHEQUE PRÉ'"
     " ELSE 'A VISTA' END TIPO FROM ZEPRA_FIN.ESPECIE_COBRANCA_REPRES ER"
     " LEFT JOIN ZEPRA_FIN.ESPECIE_COBRANCA E ON E.ID_ESPECIE_COBRANCA = ER.ID_ESPECIE_COBRANCA"
     " WHERE ER.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
     "ZEPRA_FIN.ESPECIE_COBRANCA_REPRES", "ID_ESPECIE_COBRANCA_REPRES", "ZEPRA_FIN.SQ_ESPECIE_COBRANCA_REPRES",
     "CODIGO_REPRESENTANTE ID_ESPECIE_COBRANCA PEDIDO_MINIMO", "CODIGO_REPRESENTANTE ID_ESPECIE_COBRANCA PEDIDO_MINIMO",
     "ZEPRA_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA", "Confirma a inclusão de todas as espécies de pagamento?",
     "PEDIDO_MINIMO=1", "ID_ESPECIE_COBRANCA=Código|DESCRICAO=Descrição|TIPO=Tipo|PEDIDO_MINIMO=Pedido Mínimo"},
    {"Q_Cota", "tsCotas", "Cotas",
     "SELECT CR.ID_COTA_VENDA_REPRESENTANTE, CR.CODIGO_REPRESENTANTE, CR.ID_COTA_VENDA, C.CODIGO_COTA, C.DESCRICAO,"
     " CASE WHEN C.ESPECIE = 'QT' THEN 'Quantidade Vendida' ELSE 'Valor Vendido' END ESPECIE,"
     " CASE WHEN C.VOLUME_GERAL = 0 THEN 'Não' ELSE 'Sim' END VOLUME_GERAL"
     " FROM ZEPRA_VEN.COTA_VENDA_REPRESENTANTE CR LEFT JOIN ZEPRA_VEN.COTA_VENDA C ON C.ID_COTA_VENDA = CR.ID_COTA_VENDA"
     " WHERE CR.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
     "ZEPRA_VEN.COTA_VENDA_REPRESENTANTE", "ID_COTA_VENDA_REPRESENTANTE", "ZEPRA_VEN.SQ_COTA_VENDA_REPRESENTANTE",
     "CODIGO_REPRESENTANTE ID_COTA_VENDA", "ID_COTA_VENDA", "ZEPRA_VEN.COTA_VENDA", "ID_COTA_VENDA",
     "Confirma a inclusão de todas as cotas?", "",
     "CODIGO_COTA=Código|DESCRICAO=Descrição|ESPECIE=Espécie|VOLUME_GERAL=Volume Geral de Vendas"},
    {"Q_Numeracao", "tsPreferencias", "Numeração dos Pedidos",
     "SELECT ID_PEDIDO_CONTROLE_NUMERO, CODIGO_REPRESENTANTE, SEQUENCIAL_GRUPO, VALOR_LIMITE, ULTIMO_PEDIDO"
     " FROM ZEPRA_VEN.PEDIDO_CONTROLE_NUMERO WHERE CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
     "ZEPRA_VEN.PEDIDO_CONTROLE_NUMERO", "ID_PEDIDO_CONTROLE_NUMERO", "ZEPRA_VEN.SQ_PEDIDO_CONTROLE_NUMERO",
     "CODIGO_REPRESENTANTE SEQUENCIAL_GRUPO VALOR_LIMITE ULTIMO_PEDIDO",
     "CODIGO_REPRESENTANTE SEQUENCIAL_GRUPO VALOR_LIMITE ULTIMO_PEDIDO", nullptr, nullptr, nullptr, "",
     "SEQUENCIAL_GRUPO=Lote|VALOR_LIMITE=Limite|ULTIMO_PEDIDO=Último Pedido"},
    {"Q_Equipe", "tsEquipe", "Equipe Vendas",
     "SELECT AV.ID_AGENTE_VENDEDOR, AV.CODIGO_REPRESENTANTE, AV.CODIGO_VENDEDOR, R.NOME_FANTASIA \"NOME VENDEDOR\","
     " R.CODIGO_GERENTE FROM ZEPRA_FIN.AGENTE_VENDEDOR AV"
     " LEFT JOIN ZEPRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = AV.CODIGO_VENDEDOR"
     " WHERE AV.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
     "ZEPRA_FIN.AGENTE_VENDEDOR", "ID_AGENTE_VENDEDOR", "ZEPRA_FIN.SQ_AGENTE_VENDEDOR",
     "CODIGO_REPRESENTANTE CODIGO_VENDEDOR", "", nullptr, nullptr, nullptr, "",
     "CODIGO_VENDEDOR=Código|NOME VENDEDOR=Vendedor"},
    {"Q_Suplente", "tsSuplente", "Suplente",
     "SELECT S.ID_SUPLENTE, S.CODIGO_REPRESENTANTE, S.CODIGO_SUPLENTE, DATE_TRUNC('day', S.DATA_INICIAL) DATA_INICIAL,"
     " DATE_TRUNC('day', S.DATA_FINAL) DATA_FINAL, R.RAZAO_SOCIAL, R.FONE, R.FONE_CELULAR, R.E_MAIL"
     " FROM ZEPRA_FIN.SUPLENTE S LEFT JOIN ZEPRA_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = S.CODIGO_SUPLENTE"
     " WHERE S.CODIGO_REPRESENTANTE = :REPRESENTANTE",
     "ZEPRA_FIN.SUPLENTE", "ID_SUPLENTE", "ZEPRA_FIN.SQ_SUPLENTE",
     "CODIGO_REPRESENTANTE CODIGO_SUPLENTE DATA_INICIAL DATA_FINAL",
     "CODIGO_REPRESENTANTE CODIGO_SUPLENTE DATA_INICIAL DATA_FINAL", nullptr, nullptr, nullptr, "",
     "CODIGO_SUPLENTE=Código|RAZAO_SOCIAL=Suplente|DATA_INICIAL=Data Inicial|DATA_FINAL=Data Final|FONE=Telefone|"
     "FONE_CELULAR=Celular|E_MAIL=E-Mail",
     "REPRESENTANTE"},
};

// The lookup-added lists: the rows offered (not yet linked to the agent,
// whose code is written as a number), the column chosen, the search column
// preselected and the column the choice is stored in.
struct TPesquisaLista {
    // AcaoLista finds the entry by this value after its switch has dealt with the lists that have
    // a dialog or are typed in the grid, so a list that reaches the lookup needs an entry here.
    TListaAgente lista;
    // AcaoLista replaces the first %1 it finds, so the text must hold the mark exactly once: a
    // second one would stay in the SQL, and with none std::string::replace throws out_of_range.
    const char* sql; // %1: the agent's code
    // Counted from 1 in the SELECT's order: for price tables 3 is SEQUENCIAL, for the team 2 is
    // the agent code. Reordering the columns of sql means changing this number too.
    int resultado;
    // Also counted from 1: 1 is the description for price tables, 2 the description for payment
    // conditions.
    int busca;
    // For payment conditions the value chosen is a code and not the link's key, so AcaoLista
    // converts it to SEQUENCIAL_CONDICAO_PAGAMENTO instead of storing it under this name.
    const char* campo;
};
// The NOT EXISTS in these texts is what keeps a duplicate link from being offered; the add step
// itself does not look for one. Price tables also leave out the cancelled ones.
constexpr TPesquisaLista kPesquisasLista[] = {
    {laTabelaPreco,
     "SELECT T.DESCRICAO \"DESCRIÇÃO\", T.NUMERO_TABELA \"NÚMERO TABELA\", T.SEQUENCIAL_TABELA_PRECO \"SEQUENCIAL\""
     " FROM ZEPRA_VEN.TABELA_PRECO T WHERE T.CANCELADO <> 1 AND NOT EXISTS (SELECT 1 FROM"
     " ZEPRA_VEN.TABELA_PRECO_REPRESENTANTE X WHERE X.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"
     " AND X.CODIGO_REPRESENTANTE = %1)",
     3, 1, "SEQUENCIAL_TABELA_PRECO"},
    {laCondicao,
     "SELECT C.CODIGO_CONDICAO_PAGAMENTO \"Código\", C.DESCRICAO \"Descrição\" FROM ZEPRA_VEN.CONDICAO_PAGAMENTO C"
     " WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.CONDICAO_PAGAMENTO_REPRES X"
     " WHERE X.SEQUENCIAL_CONDICAO_PAGAMENTO = C.SEQUENCIAL_CONDICAO_PAGAMENTO AND X.CODIGO_REPRESENTANTE = %1)",
     1, 2, "CODIGO_CONDICAO_PAGAMENTO"},
    {laCota,
     "SELECT C.CODIGO_COTA \"Código\", C.DESCRICAO \"Descrição\", C.ID_COTA_VENDA \"Sequencial\""
     " FROM ZEPRA_VEN.COTA_VENDA C WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.COTA_VENDA_REPRESENTANTE X"
     " WHERE X.ID_COTA_VENDA = C.ID_COTA_VENDA AND X.CODIGO_REPRESENTANTE = %1)",
     3, 2, "ID_COTA_VENDA"},
    {laEquipe,
     "SELECT R.NOME_FANTASIA \"Fantasia\", R.CODIGO_REPRESENTANTE \"Código\", R.CGC_CPF \"CPF/CNPJ\""
     " FROM ZEPRA_FIN.REPRESENTANTE R WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_FIN.AGENTE_VENDEDOR X"
     " WHERE X.CODIGO_VENDEDOR = R.CODIGO_REPRESENTANTE AND X.CODIGO_REPRESENTANTE = %1)",
     2, 1, "CODIGO_VENDEDOR"},
};

// Only an explicit Yes lets the caller go on; any other result of the dialog counts as a refusal.
bool Confirma(const std::string& pergunta)
{
    return ui::MessageDlg(pergunta, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

// A row's change written at once: posted, applied, forgotten by the cache.
void GravaJa(db::TQuery& q, const std::function<void()>& muda)
{
    // The callback may leave the row in edit or insert state, as after Edit or Append, or already
    // gone, as after Delete; the steps below cope with both.
    muda();
    // A deletion leaves no row being edited, so there is nothing to post. An edited or appended
    // row must be posted before ApplyUpdates, which works on the posted changes held in the cache.
    if (edicao::Editando(q)) q.Post();
    // If this throws, CommitUpdates is not reached and the change is not cleared from the cache
    // here; the error passes to the caller.
    q.ApplyUpdates();
    q.CommitUpdates();
}

} // namespace

// The enum value is the index into kListas, so the entries there must stand in the order of
// TListaAgente. Adding or moving a list means changing both together.
const TDefListaAgente& DefListaAgente(TListaAgente lista) { return kListas[lista]; }

namespace representante {

// The customer list by mode: the continuation of its condition swapped.
void TextoClientes(db::TStringList& sql, bool ativo)
{
    // The two modes differ in two places: the excluded list also brings C.NUMERO, and the test on
    // DATA_EXCLUSAO is reversed. SELECAO is a constant 0, so reopening the query clears the marks.
    // Because of the NVL, an agent code of 0 matches links that have no agent.
    Linhas(sql, {"SELECT 0 SELECAO, CR.ID_CLIENTE_REPRESENTANTE, CR.CODIGO_CLIENTE, CR.CODIGO_REPRESENTANTE,",
                 "       CI.DESCRICAO DESCRICAO_CIDADE, C.CGC, C.RAZAO_SOCIAL, C.NOME_FANTAZIA, C.FONE, C.E_MAIL,",
                 "       C.ENDERECO, C.BAIRRO, C.CEP, CR.DATA_EXCLUSAO, CR.USUARIO_EXCLUSAO, CR.ATUALIZADO",
                 ativo ? "" : "       , C.NUMERO",
                 "  FROM ZEPRA_FIN.CLIENTE_REPRESENTANTE CR",
                 "  JOIN ZEPRA_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE",
                 "  LEFT JOIN ZEPRA_FIN.CIDADE CI ON CI.ID_CIDADE = C.CODIGO_CIDADE",
                 " WHERE NVL(CR.CODIGO_REPRESENTANTE, 0) = :codigo_representante",
                 "/*CONTINUACAO DA CLAUSULA WHERE*/",
                 ativo ? "   AND CR.DATA_EXCLUSAO IS NULL" : "   AND CR.DATA_EXCLUSAO IS NOT NULL",
                 "/* Clausula ORDER BY */",
                 " ORDER BY CI.DESCRICAO, C.RAZAO_SOCIAL"});
}

} // namespace representante

// Reads one list again for the current agent. For regions Q_Setor must already be open on the
// wanted sector, because its current row is part of the filter; callers that change regions
// therefore reopen Q_Setor first.
void TF_Entidade2_Representante::AbreLista(TListaAgente l)
{
    db::TQuery& q = Lista(l).query;
    q.Close();
    // The parameter's name comes from the list's definition because it is not the same everywhere:
    // the substitutes' SQL calls it REPRESENTANTE.
    q.ParamByName(kListas[l].parametro).AsFloat(CodigoRepresentante());
    // Without a current sector the value is 0, which the SQL's NVL(RV.SEQUENCIAL_SETOR_VENDA, 0)
    // matches to regions that belong to no sector. With sector 7 current, the regions of sector 7
    // are listed and those without a sector are not.
    if (l == laRegiao)
        q.ParamByName("SETOR_VENDA").AsFloat(Q_Setor.Active() && !Q_Setor.IsEmpty()
                                                 ? Q_Setor.FieldByName("SEQUENCIAL_SETOR_VENDA").AsFloat()
                                                 : 0);
    q.Open();
}

// The text is replaced before the parameter is set, since the parameter belongs to the text. Marks
// made in the grid are lost, as the rows come back with SELECAO 0.
void TF_Entidade2_Representante::AbreClientes(bool ativo)
{
    db::TQuery& q = Q_Cliente_Representante;
    q.Close();
    TextoClientes(q.SQL, ativo);
    q.ParamByName("codigo_representante").AsFloat(CodigoRepresentante());
    q.Open();
}

// Loads the agent's data from the customers to the commission type, with the agent code read once
// for the customer-independent queries. The order matters for sectors and regions.
void TF_Entidade2_Representante::AbreListas()
{
    const double codigo = CodigoRepresentante();
    AbreClientes(true);
    // Q_Setor has to be open before the loop below reaches laRegiao, whose filter takes the sector
    // from its current row.
    for (db::TQuery* q : {&Q_Bloqueio, &Q_Setor}) {
        q->Close();
        q->ParamByName("CODIGO_REPRESENTANTE").AsFloat(codigo);
        q->Open();
    }
    for (TListaAgente l : {laCategoria, laLinha, laTabelaPreco, laCondicao, laRegiao, laEspecie, laNumeracao, laEquipe,
                           laSuplente})
        AbreLista(l);
    // With no agent row or no commission type the parameter is 0. IsEmpty is tested first, so the
    // field is not read from an empty query.
    Q_Tipo_Comissao.Close();
    Q_Tipo_Comissao.ParamByName("ID_TIPO_COMISSAO")
        .AsFloat(qryRepresentante.IsEmpty() || qryRepresentante.FieldByName("ID_TIPO_COMISSAO").IsNull()
                     ? 0
                     : qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsFloat());
    Q_Tipo_Comissao.Open();
}

// --- Customers ---------------------------------------------------------------------

void TF_Entidade2_Representante::ModoClientes(bool ativo)
{
    // A call with the mode already shown and the query open keeps the rows and their marks. For
    // example, going from active to excluded gives true and reads the list again; a second call
    // for excluded gives false and leaves it alone.
    const bool troca = ativo != clientesAtivos_ || !Q_Cliente_Representante.Active();
    clientesAtivos_ = ativo;
    {
        // Setting the radio buttons from code would otherwise emit their signals, and a handler
        // connected to them could call back into this method. The blockers end with the inner
        // block, before the query is read.
        const QSignalBlocker a(rbAtivo), b(rbExcluido);
        rbAtivo->setChecked(ativo);
        rbExcluido->setChecked(!ativo);
    }
    if (troca) AbreClientes(ativo);
    // Adding and excluding make sense for active links, so both buttons follow the mode whether or
    // not the list has rows.
    btnAdicionaCliente->setEnabled(ativo);
    btnExcluiCliente->setEnabled(ativo);
    // After a mode switch "Ativa" needs rows; after a tab change it is on.
    btnAtivaCliente->setEnabled(!ativo && (!troca || !Q_Cliente_Representante.IsEmpty()));
}

// Marks the customers visible in the grid: modo 1 marks, 0 unmarks and 2 inverts. It works in two
// passes, first collecting the codes and then editing, so that moving the cursor and posting
// cannot disturb the scan.
void TF_Entidade2_Representante::MarcaClientes(int modo)
{
    db::TQuery& q = Q_Cliente_Representante;
    if (!q.Active() || q.IsEmpty()) return;
    q.First();
    const int codigo = q.FieldByName("CODIGO_CLIENTE").Index();
    std::vector<rtl::Variant> mostrados;
    // Grid row r is taken as record r of the query, so the two must keep the same order. Rows
    // hidden in the grid are left out and keep the mark they had.
    for (int r = 0; r < q.RecordCount(); ++r)
        if (!grdClientes->isRowHidden(r)) mostrados.push_back(q.RecordValue(r, codigo));
    grdClientes->setUpdatesEnabled(false);
    // The guard turns painting back on when the method is left, also when an edit or a post
    // throws; otherwise the grid would stay frozen.
    const auto restaura = qScopeGuard([this] { grdClientes->setUpdatesEnabled(true); });
    for (const rtl::Variant& c : mostrados) {
        // A code that can no longer be found is skipped, so that the edit does not fall on
        // whatever row the cursor is at.
        if (!q.Locate("CODIGO_CLIENTE", {c})) continue;
        q.Edit();
        db::TField& s = q.FieldByName("SELECAO");
        // With modo 2, "1" becomes 0 and any other text becomes 1; with 0 or 1 the value of modo
        // itself is stored.
        s.AsInteger(modo == 2 ? (s.AsString() == "1" ? 0 : 1) : modo);
        q.Post();
    }
    // The marks live in memory only: nothing of them is ever written.
    q.CommitUpdates();
}

namespace {

// The customer codes the grid shows marked, in its order.
std::vector<rtl::Variant> Marcados(db::TQuery& q, const ui::TDBGrid& grade)
{
    // Returns codes rather than row numbers, so the callers can edit, delete and move through the
    // query while they work through the result.
    std::vector<rtl::Variant> r;
    if (!q.Active()) return r;
    const int codigo = q.FieldByName("CODIGO_CLIENTE").Index(), selecao = q.FieldByName("SELECAO").Index();
    // A marked row that is hidden in the grid does not count, so an action does not reach
    // customers the user cannot see at that moment.
    for (int i = 0; i < q.RecordCount(); ++i)
        if (!grade.isRowHidden(i) && q.RecordText(i, selecao) == "1") r.push_back(q.RecordValue(i, codigo));
    return r;
}

} // namespace

// Opens the dialog that links customers to the agent, then reads the list again. Permission comes
// first and saving second, so a refused user causes no write, and the dialog opens on an agent
// that has been through SalvaAntes.
void TF_Entidade2_Representante::btnAdicionaClienteClick()
{
    // Repeats the button's state as a guard for calls that do not come from a click on it.
    if (!btnAdicionaCliente->isEnabled()) return;
    if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
    if (!SalvaAntes()) return;
    std::unique_ptr<TF_Entidade2_Representante_Adiciona_Cliente> f(
        ui::CreateForm<TF_Entidade2_Representante_Adiciona_Cliente>(quarion::Application()));
    // The global is a borrowed pointer for the time the dialog is open; f owns the form and
    // destroys it.
    F_Entidade2_Representante_Adiciona_Cliente = f.get();
    try {
        ui::ShowModal(*f);
    } catch (...) {
        // The error's unwinding destroys the form, so the global is cleared first and does not
        // keep pointing at a dead object.
        F_Entidade2_Representante_Adiciona_Cliente = nullptr;
        throw;
    }
    f.reset();
    F_Entidade2_Representante_Adiciona_Cliente = nullptr;
    // The code is read again after SalvaAntes and the dialog, so an agent that was new when the
    // button was pressed is listed under its current code.
    db::TQuery& q = Q_Cliente_Representante;
    q.Close();
    q.ParamByName("codigo_representante").AsFloat(CodigoRepresentante());
    q.Open();
}

// Excludes the marked customers by stamping the link with date and user; the link row stays and
// moves to the excluded list. The rows are written one at a time, so if one fails, those before it
// have already been applied.
void TF_Entidade2_Representante::btnExcluiClienteClick()
{
    if (!btnExcluiCliente->isEnabled()) return;
    if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
    // Asked before the marks are looked at: with nothing marked the question still appears, and
    // the loop then has no work.
    if (!Confirma("Todos os clientes selecionados serão excluídos. Confirma?")) return;
    db::TQuery& q = Q_Cliente_Representante;
    for (const rtl::Variant& c : Marcados(q, *grdClientes)) {
        if (!q.Locate("CODIGO_CLIENTE", {c})) continue;
        GravaJa(q, [&q] {
            // Date and user come from the database and not from the workstation, so the stamps do
            // not depend on local clocks or logins. The query runs before Edit, so if it fails the
            // row has not been put in edit.
            db::TQuery agora(kAlias);
            agora.SQL.Add("SELECT SYSDATE() DATA, USER USUARIO FROM DUAL");
            agora.Open();
            q.Edit();
            q.FieldByName("DATA_EXCLUSAO").AsVariant(agora.FieldByName("DATA").AsVariant());
            q.FieldByName("USUARIO_EXCLUSAO").AsString(agora.FieldByName("USUARIO").AsString());
        });
    }
    // The stamped rows no longer meet DATA_EXCLUSAO IS NULL, and this reading takes them off the
    // grid.
    AbreClientes(true);
}

// Brings the marked customers back from the excluded list. Here GravaJa deletes the row from the
// query, so the customer leaves the grid without the reopening that btnExcluiClienteClick needs.
void TF_Entidade2_Representante::btnAtivaClienteClick()
{
    if (!btnAtivaCliente->isEnabled()) return;
    if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
    if (!Confirma("Todos os clientes selecionados serão ativados novamente. Confirma?")) return;
    db::TQuery& q = Q_Cliente_Representante;
    grdClientes->setUpdatesEnabled(false);
    const auto restaura = qScopeGuard([this] { grdClientes->setUpdatesEnabled(true); });
    for (const rtl::Variant& c : Marcados(q, *grdClientes)) {
        if (!q.Locate("CODIGO_CLIENTE", {c})) continue;
        GravaJa(q, [&q] { q.Delete(); });
        // Updated after each row, so the button goes off once the last excluded customer has left
        // the list.
        btnAtivaCliente->setEnabled(!q.IsEmpty());
    }
}

// --- Lists -------------------------------------------------------------------------

void TF_Entidade2_Representante::AcaoLista(TListaAgente tipo, int acao)
{
    // Runs one button of one list, where acao is 0 to add, 1 to change and 2 to delete. Every path
    // first checks the button, then saves the agent as the list requires, and only then touches
    // the list.
    TListaRepresentante& l = Lista(tipo);
    // A list may lack one of the three buttons; its pointer is then null and the action ends on
    // the next line.
    ui::TSpeedButton* botao = acao == 0 ? l.adiciona : acao == 1 ? l.modifica : l.exclui;
    if (!botao || !botao->isEnabled()) return;
    db::TQuery& q = l.query;
    // Categories save only; substitutes save a new agent only.
    if (tipo == laCategoria) {
        if (!SalvaAntes(false)) return;
    } else if (tipo == laSuplente) {
        // An agent already stored can take substitutes without being saved again. One still being
        // inserted, or no agent row at all, must go through SalvaAntes first so that the
        // substitute has an agent to refer to.
        if (qryRepresentante.State() == db::dsInsert || qryRepresentante.IsEmpty()) {
            if (!SalvaAntes()) return;
        }
    } else if (!SalvaAntes()) {
        return;
    }
    // Each path of this branch returns, so the switch below deals with adding and changing alone.
    if (acao == 2) {
        if (tipo == laCategoria) {
            if (q.IsEmpty()) {
                ui::MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.", ui::MB_ICONWARNING);
                return;
            }
            // Categories and substitutes delete through their dialogs, while the other lists ask
            // here and delete through GravaJa.
            F_Entidade2_RepresentanteCateg->ExcluiRegistro(q, true, 0);
            return;
        }
        if (tipo == laSuplente) {
            if (!q.IsEmpty()) F_Entidade2_Representante_Detalhe_Suplente->ExcluiRegistro(q);
            return;
        }
        // Nothing to delete: it ends without a message, unlike categories.
        if (q.IsEmpty()) return;
        if (!Confirma(tipo == laEquipe ? "Deseja excluir este registro?" : "Deseja excluir registro?")) return;
        GravaJa(q, [&q] { q.Delete(); });
        if (tipo == laRegiao) {
            Excluiu_Regiao_Representante = true;
            // The regions are filtered by the current sector, so the sectors are read again before
            // the list: the deletion may have changed which sectors the agent has.
            Q_Setor.Close();
            Q_Setor.Open();
            AbreLista(laRegiao);
        }
        // Deleting a numbering row makes its add button available again.
        if (tipo == laNumeracao) l.adiciona->setEnabled(true);
        return;
    }
    switch (tipo) {
    case laCategoria:
        if (acao == 0) F_Entidade2_RepresentanteCateg->NovoRegistro(q);
        else if (!q.IsEmpty()) F_Entidade2_RepresentanteCateg->AlteraRegistro(q);
        return;
    case laLinha:
        if (acao == 0) F_Entidade2_Representante_Detalhe_Linha->NovoRegistro(q);
        else if (!q.IsEmpty()) F_Entidade2_Representante_Detalhe_Linha->AlteraRegistro(q);
        // Code, description and current allowance of a line come from the joins in the SELECT and
        // not from the dialog, so the list is read again to show them. This happens after a change
        // as well as after an addition.
        AbreLista(laLinha);
        return;
    case laEspecie:
        if (acao == 0) F_Entidade2_Representante_Detalhe_Especie_Cobranca->NovoRegistro(q);
        else if (!q.IsEmpty()) F_Entidade2_Representante_Detalhe_Especie_Cobranca->AlteraRegistro(q);
        return;
    case laSuplente:
        if (acao == 0) F_Entidade2_Representante_Detalhe_Suplente->NovoRegistro(q);
        else if (!q.IsEmpty()) F_Entidade2_Representante_Detalhe_Suplente->AlteraRegistro(q);
        return;
    case laRegiao:
        // Rounded to a whole number, so a code held as 41.9999 would go as 42. This sets the
        // parameter alone; the list is read again by AbreLista once the dialog is done.
        q.ParamByName("CODIGO_REPRESENTANTE").AsFloat(double(std::llround(CodigoRepresentante())));
        F_Entidade2_Representante_Detalhe_Regiao->NovoRegistro(q);
        Q_Setor.Close();
        Q_Setor.Open();
        AbreLista(laRegiao);
        return;
    case laNumeracao:
        // Numbering has no dialog: the new row stays open in the grid for the user to fill in, and
        // nothing is posted here.
        q.Append();
        // The grid may be on a tab that is not showing, where it should not take the focus.
        if (l.grade->isVisible()) l.grade->setFocus();
        return;
    default:
        break;
    }
    // A lookup over the masters the agent does not have yet.
    for (const TPesquisaLista& p : kPesquisasLista) {
        if (p.lista != tipo) continue;
        if (tipo == laTabelaPreco && l.grade->isVisible()) l.grade->setFocus();
        std::string sql = p.sql;
        // For agent 57 the condition ends as X.CODIGO_REPRESENTANTE = 57. The change is made on a
        // copy, so the constant text keeps its mark for the next use.
        sql.replace(sql.find("%1"), 2, rtl::FloatToStr(CodigoRepresentante()));
        const rtl::Variant v = F_PesquisaGlobal2->Open(sql, p.resultado, p.busca, 1, pgWordSearch);
        // Nothing was chosen. Leaving before Append means no blank row is left in the list.
        if (v.IsNull()) return;
        GravaJa(q, [&] {
            q.Append();
            // The search returns the condition's visible code, but the link stores its sequential
            // key, so the key is looked up by that code in CONDICAO_PAGAMENTO.
            if (tipo == laCondicao) {
                q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
                    .AsVariant(BuscaCampo("ZEPRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                          "CODIGO_CONDICAO_PAGAMENTO", "", v.AsString()));
            } else {
                q.FieldByName(p.campo).AsVariant(v);
            }
            if (tipo == laTabelaPreco) q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
        });
        // The appended row holds the link's own columns; descriptions and the like come from the
        // joins, so the list is read again.
        AbreLista(tipo);
    }
}

// Links the agent to the master rows still missing, in one statement run directly on the database.
// It bypasses the list's query and its cache, which is why the list must be reopened at the end.
void TF_Entidade2_Representante::AdicionaTodas(TListaAgente tipo)
{
    TListaRepresentante& l = Lista(tipo);
    const TDefListaAgente& d = kListas[tipo];
    // Numbering, team and substitutes have no master table (mestre is null), so there is nothing
    // to add in bulk for them.
    if (!l.todas || !l.todas->isEnabled() || !d.mestre) return;
    if (tipo != laCategoria && !SalvaAntes()) return;
    if (!Confirma(d.pergunta)) return;
    // Categories skip SalvaAntes, so the agent may still have no code; with 0 nothing is inserted.
    if (tipo == laCategoria && CodigoRepresentante() == 0) return;
    // One set insert: every master row the agent has no link to.
    std::string colunas = std::string(d.chave) + ", CODIGO_REPRESENTANTE, " + d.chaveMestre;
    // The values must stay in step with colunas, position by position: the key from the sequence,
    // the agent, the master's key, then the extras.
    std::string valores = "NEXTVAL('" + std::string(d.sequencia) + "'), :CODIGO_REPRESENTANTE, M." + d.chaveMestre;
    // Extras are fixed column values, pasted as SQL text and so written as literals. For lines,
    // "DESCONTO=0 ACRESCIMO=0" adds ", DESCONTO, ACRESCIMO" to the columns and ", 0, 0" to the
    // values.
    for (const auto& [coluna, valor] : Pares(std::string(d.extras), ' ', '=')) {
        colunas += ", " + coluna;
        valores += ", " + valor;
    }
    db::TBlock b(kAlias);
    // NOT EXISTS makes the insert repeatable: with 10 master rows and 4 already linked it adds 6,
    // and run again it adds none.
    b.Add("INSERT INTO " + std::string(d.tabela) + " (" + colunas + ") SELECT " + valores + " FROM " + d.mestre +
          " M WHERE M." + d.chaveMestre + " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + d.tabela + " X WHERE X." +
          d.chaveMestre + " = M." + d.chaveMestre + " AND X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
    b.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    b.Execute();
    // New regions may bring new sectors, so the sectors are read again and the first one made
    // current. The list then shows that sector's regions; those added under other sectors appear
    // when their sector is the current one.
    if (tipo == laRegiao) {
        Q_Setor.Close();
        Q_Setor.Open();
        Q_Setor.First();
    }
    AbreLista(tipo);
}

