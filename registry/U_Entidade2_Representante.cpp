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
#include "registry/U_CriterioPagamentoComissao.h"
#include "registry/U_Entidade2_Representante_Adiciona_Cliente.h"
#include "registry/U_Entidade2_Representante_Detalhe.h"

TF_Entidade2_Representante* F_Entidade2_Representante = nullptr;

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

TEntidade DadosEntidade;

// "&Detalhe" on the agent kind opens the form; the customer's agents tab
// shows an agent through it, every control locked but "&Sair".
const bool kRegistrado = [] {
    RegistraFormTipo<TF_Entidade2_Representante>(teRepresentante);
    FormsEntidade().consultaRepresentante = [](QObject* dono) {
        std::unique_ptr<TF_Entidade2_Representante> f(ui::CreateForm<TF_Entidade2_Representante>(dono));
        f->Consulta = true;
        ui::ShowModal(*f);
    };
    return true;
}();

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
    const char* colunas;
};
constexpr TPadrao kPrimeiroPasso[] = {
    {"R", "TIPO_AGENTE"},
    {"0", "COMISSAO_AVISTA COMISSAO COMISSAO_OUTROS PERCENTUAL_FATURAMENTO PERCENTUAL_RECEBIMENTO"},
};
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
    auto parametro = [](std::string c) {
        c.erase(std::remove(c.begin(), c.end(), '"'), c.end());
        return ":" + c;
    };
    std::string nomes = chave, valores = ":" + chave, sets;
    for (const std::string& c : Palavras(colunas.c_str())) {
        nomes += ", " + c;
        valores += ", " + parametro(c);
    }
    for (const std::string& c : Palavras(alteracao.c_str()))
        sets += std::string(sets.empty() ? "" : ", ") + c + " = " + parametro(c);
    const std::string onde = " WHERE " + chave + " = :OLD_" + chave;
    u.InsertSQL.SetText("INSERT INTO " + tabela + " (" + nomes + ") VALUES (" + valores + ")");
    if (!sets.empty()) u.ModifySQL.SetText("UPDATE " + tabela + " SET " + sets + onde);
    u.DeleteSQL.SetText("DELETE FROM " + tabela + onde);
}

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

// The lookup-added lists: the rows offered (not yet linked to the agent,
// whose code is written as a number), the column chosen, the search column
// preselected and the column the choice is stored in.
struct TPesquisaLista {
    TListaAgente lista;
    const char* sql; // %1: the agent's code
    int resultado;
    int busca;
    const char* campo;
};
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

// The agent row's code fields: the search lookup (word search, "Contendo")
// and the description the field's exit lookup gives.
struct TCampoCodigo {
    const char* campo;
    const char* sql;
    int resultado;
    int busca;
};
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

std::string Texto(const db::TField& f) { return f.IsNull() ? std::string() : rtl::Trim(f.AsString()); }

void Aviso(const std::string& texto)
{
    ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
    rtl::Abort();
}

bool Confirma(const std::string& pergunta)
{
    return ui::MessageDlg(pergunta, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

// A row's change written at once: posted, applied, forgotten by the cache.
void GravaJa(db::TQuery& q, const std::function<void()>& muda)
{
    muda();
    if (edicao::Editando(q)) q.Post();
    q.ApplyUpdates();
    q.CommitUpdates();
}

// The customer list by mode: the continuation of its condition swapped.
void TextoClientes(db::TStringList& sql, bool ativo)
{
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

} // namespace

std::span<const char* const> ColunasRepresentante() { return kColunas; }

const TDefListaAgente& DefListaAgente(TListaAgente lista) { return kListas[lista]; }

std::optional<std::string> CriterioForaDeCem(db::TQuery& criterios)
{
    if (!criterios.Active() || criterios.IsEmpty()) return std::nullopt;
    for (criterios.First(); !criterios.Eof(); criterios.Next()) {
        // The total is the server's sum of two-place amounts: compared in
        // hundredths, so 33,33 + 33,33 + 33,34 is 100.
        const long long total = std::llround(criterios.FieldByName("PERCENTUAL_TOTAL").AsFloat() * 100);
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
    CriaQueries();
    CriaComponentes();
    LigaEventos();
}

TF_Entidade2_Representante::~TF_Entidade2_Representante()
{
    ui::Guard(this, [this] { FormDestroy(this); });
}

void TF_Entidade2_Representante::CriaQueries()
{
    db::TStringList& s = qryRepresentante.SQL;
    std::string colunas;
    for (const char* c : kColunas)
        colunas += std::string(colunas.empty() ? "" : ", ") +
                   (std::string(c) == "BASE_COMISSAO_SUPERVISOR" ? "NVL(R.BASE_COMISSAO_SUPERVISOR,'C') BASE_COMISSAO_SUPERVISOR"
                                                                 : "R." + std::string(c));
    s.Clear();
    s.Add("SELECT " + colunas + ",");
    s.Add("       TC.DESCRICAO DESCRICAO_TIPO_COMISSAO, TE.DESCRICAO DESCRICAO_TIPO_COMISSAO_EQUIPE, TE.COMPOSICAO,");
    s.Add("       TF.DESCRICAO DESC_TIPO_FECHAMENTO_COMISSAO, CC.CONTA NUMERO_CONTA, CC.DESCRICAO DESCRICAO_CONTA,");
    s.Add("       OC.DESCRICAO DESCRICAO_OBJ_CUSTO");
    s.Add("  FROM ZEPRA_FIN.REPRESENTANTE R");
    s.Add("  LEFT JOIN ZEPRA_FIN.TIPO_COMISSAO TC ON TC.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO");
    s.Add("  LEFT JOIN ZEPRA_FIN.TIPO_COMISSAO TE ON TE.ID_TIPO_COMISSAO = R.ID_TIPO_COMISSAO_EQUIPE");
    s.Add("  LEFT JOIN ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO TF ON TF.ID_TIPO_FECHAMENTO_COMISSAO = "
          "R.ID_TIPO_FECHAMENTO_COMISSAO");
    s.Add("  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL CC ON CC.CODIGO_CONTA_CONTABIL = R.CODIGO_CONTA_CONTABIL");
    s.Add("  LEFT JOIN ZEPRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = R.CODIGO_OBJETO_CUSTO");
    s.Add(" WHERE R.ID_ENTIDADE = :ID_ENTIDADE");
    qryRepresentante.CachedUpdates = true;
    qryRepresentante.SetUpdateObject(&usqlRepresentante);
    std::string todas;
    for (const char* c : kColunas)
        if (std::string(c) != "ID_ENTIDADE") todas += std::string(" ") + c;
    Escrita(usqlRepresentante, "ZEPRA_FIN.REPRESENTANTE", "ID_ENTIDADE", todas, "ID_ENTIDADE" + todas);

    Q_Tipo_Comissao.SQL.Add("SELECT * FROM ZEPRA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO");
    Linhas(Q_Tipo_Comissao_Variavel.SQL,
           {"SELECT TIPO, DESCRICAO, FAIXA_INICIAL, FAIXA_FINAL, PREMIO FROM ZEPRA_FIN.TIPO_COMISSAO_VARIAVEL",
            " WHERE ID_TIPO_COMISSAO = :ID_TIPO_COMISSAO ORDER BY FAIXA_INICIAL"});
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
    Linhas(Q_Setor.SQL, {"SELECT DISTINCT S.SEQUENCIAL_SETOR_VENDA, S.NOME NOME_SETOR",
                         "  FROM ZEPRA_FIN.REGIAO_REPRESENTANTE R",
                         "  JOIN ZEPRA_FIN.REGIAO_VENDA V ON V.SEQUENCIAL_REGIAO_VENDA = R.SEQUENCIAL_REGIAO_VENDA",
                         "  JOIN ZEPRA_FIN.SETOR_VENDA S ON S.SEQUENCIAL_SETOR_VENDA = V.SEQUENCIAL_SETOR_VENDA",
                         " WHERE R.SEQUENCIAL_REGIAO_REPRESENTANT > 0",
                         "   AND R.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE",
                         " ORDER BY S.SEQUENCIAL_SETOR_VENDA"});

    for (int i = 0; i < kListasAgente; ++i) {
        TListaRepresentante& l = Listas[std::size_t(i)];
        const TDefListaAgente& d = kListas[i];
        l.tipo = TListaAgente(i);
        l.query.DatabaseName = kAlias;
        l.query.SQL.Add(d.consulta);
        l.query.CachedUpdates = true;
        l.query.SetUpdateObject(&l.update);
        Escrita(l.update, d.tabela, d.chave, d.colunas, d.alteracao);
    }
}

void TF_Entidade2_Representante::CriaComponentes()
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dsRepresentante = Nomeado(new ui::TDataSource(this, &qryRepresentante), "dsRepresentante");
    DS_PagamentoComissao = Nomeado(new ui::TDataSource(this, &Q_PagamentoComissao), "DS_PagamentoComissao");
    DS_Cliente_Representante =
        Nomeado(new ui::TDataSource(this, &Q_Cliente_Representante), "DS_Cliente_Representante");
    DS_Setor = Nomeado(new ui::TDataSource(this, &Q_Setor), "DS_Setor");
    ui::TDataSource* ds = dsRepresentante;

    auto* raiz = new QVBoxLayout(Cliente);
    raiz->setContentsMargins(4, 4, 4, 4);
    PageControl1 = Nomeado(new QTabWidget(Cliente), "PageControl1");
    raiz->addWidget(PageControl1);
    auto pagina = [this](QTabWidget* pai, QWidget*& p, const char* nome, const char* caption) {
        p = Nomeado(new QWidget(pai), nome);
        pai->addTab(p, QString::fromUtf8(caption));
        Paginas[nome] = p;
    };
    pagina(PageControl1, tsComissoes, "tsComissoes", "Comissões");
    pagina(PageControl1, tsClientes, "tsClientes", "Clientes");
    pagina(PageControl1, tsHistoricoBloqueio, "tsHistoricoBloqueio", "Histórico Bloqueio");
    pagina(PageControl1, tsPreferencias, "tsPreferencias", "Preferências");
    pagina(PageControl1, tsEquipe, "tsEquipe", "Equipe Vendas");
    pagina(PageControl1, tsSuplente, "tsSuplente", "Suplente");

    // A code field with its search button and description.
    auto codigo = [this, ds](QWidget* p, QGridLayout* g, int l, const char* caption, const char* campo,
                             const char* descricao) {
        g->addWidget(Rotulo(p, caption), l, 0);
        ui::TDBEdit* e = Edit(p, (std::string("DBEdit_") + campo).c_str(), ds, campo);
        Edits[campo] = e;
        g->addWidget(e, l, 1);
        ui::TSpeedButton* b = Botao(p, (std::string("b_") + campo).c_str());
        Pesquisas[campo] = b;
        g->addWidget(b, l, 2);
        if (descricao) g->addWidget(Texto(p, (std::string("DBText_") + campo).c_str(), ds, descricao), l, 3);
    };

    // Commissions.
    {
        auto* g = new QGridLayout(tsComissoes);
        rgTipoAgente = Radio(tsComissoes, "rgTipoAgente", "Tipo do Agente", ds, "TIPO_AGENTE",
                             {{"Gerente", "G"}, {"Supervisor", "S"}, {"Vendedor", "V"}, {"Representante", "R"},
                              {"Filial", "D"}, {"Suplente", "P"}, {"Promotor", "T"}, {"Demonstrador", "M"},
                              {"Operador de Telemarketing", "O"}, {"Atendente", "A"}});
        g->addWidget(rgTipoAgente, 0, 4, 6, 1);
        codigo(tsComissoes, g, 0, "Tipo Comissão", "ID_TIPO_COMISSAO", "DESCRICAO_TIPO_COMISSAO");
        codigo(tsComissoes, g, 1, "Tipo Fechamento", "ID_TIPO_FECHAMENTO_COMISSAO", "DESC_TIPO_FECHAMENTO_COMISSAO");
        auto* composicao = new ui::TDataSource(this, &Q_Tipo_Comissao);
        const std::pair<const char*, const char*> tipo[] = {{"Fixa", "COMISSAO_FIXA"},
                                                            {"Variável", "COMISSAO_VARIAVEL"},
                                                            {"Faturamento", "FATURAMENTO"},
                                                            {"Liquidação", "LIQUIDACAO"}};
        int l = 2;
        for (const auto& [caption, campo] : tipo) {
            g->addWidget(Rotulo(tsComissoes, caption), l, 0);
            g->addWidget(Texto(tsComissoes, (std::string("DBText_") + campo).c_str(), composicao, campo), l++, 1);
        }
        gbComissaoEquipe = Nomeado(new QGroupBox(tsComissoes), "gbComissaoEquipe");
        auto* ge = new QGridLayout(gbComissaoEquipe);
        cbRecebeComissaoEquipe = Caixa(gbComissaoEquipe, "cbRecebeComissaoEquipe", "Recebe Comissão por Equipe", ds,
                                       "RECEBE_COMISSAO_EQUIPE");
        ge->addWidget(cbRecebeComissaoEquipe, 0, 0, 1, 4);
        codigo(gbComissaoEquipe, ge, 1, "Tipo Comissão", "ID_TIPO_COMISSAO_EQUIPE", "DESCRICAO_TIPO_COMISSAO_EQUIPE");
        rgBaseComissao = Radio(gbComissaoEquipe, "rgBaseComissao", "Base para o Cálculo", ds, "BASE_COMISSAO_SUPERVISOR",
                               {{"Valor Comissão Equipe", "C"}, {"Valor Liquidação Equipe", "L"}});
        ge->addWidget(rgBaseComissao, 2, 0, 1, 4);
        g->addWidget(gbComissaoEquipe, l++, 0, 1, 4);
        g->addWidget(Caixa(tsComissoes, "cbBloqueioAutomatico", "Bloqueio automático para os Clientes", ds,
                           "BLOQUEIO_AUTOMATICO"),
                     l++, 0, 1, 4);
        g->addWidget(Caixa(tsComissoes, "cbVerificaLimite", "Verifica Limite de Crédito", ds, "VERIFICA_LIMITE_CREDITO"),
                     l++, 0, 1, 4);
        auto* gbLog = Nomeado(new QGroupBox("Log Tipo Comissão", tsComissoes), "gbLogTipoComissao");
        auto* gl = new QGridLayout(gbLog);
        gl->addWidget(Rotulo(gbLog, "Data Alteração"), 0, 0);
        gl->addWidget(Texto(gbLog, "DBText_DataAlteracao", ds, "DATA_ALTERACAO_TIPO_COMISSAO"), 0, 1);
        gl->addWidget(Rotulo(gbLog, "Usuário Alteração"), 1, 0);
        gl->addWidget(Texto(gbLog, "DBText_UsuarioAlteracao", ds, "USUARIO_ALTERA_TIPO_COMISSAO"), 1, 1);
        g->addWidget(gbLog, l++, 0, 1, 4);

        pcComissao = Nomeado(new QTabWidget(tsComissoes), "pcComissao");
        pagina(pcComissao, tsCriterioVariavel, "tsCriterioVariavel", "Critério para Comissão Variável");
        pagina(pcComissao, tsCriterioPagamento, "tsCriterioPagamento", "Critério para Pagamento Comissão");
        auto* variavel = new ui::TDBGrid(tsCriterioVariavel);
        variavel->SetDataSource(new ui::TDataSource(this, &Q_Tipo_Comissao_Variavel));
        for (const auto& [campo, titulo] :
             Pares("TIPO=Tipo|DESCRICAO=Descrição|FAIXA_INICIAL=De %|FAIXA_FINAL=Até %|PREMIO=Prêmio %", '|', '='))
            variavel->AddColumn(campo, titulo);
        (new QVBoxLayout(tsCriterioVariavel))->addWidget(variavel);
        auto* lp = new QHBoxLayout(tsCriterioPagamento);
        grdPagamento = Nomeado(new ui::TDBGrid(tsCriterioPagamento), "grdPagamento");
        grdPagamento->SetDataSource(DS_PagamentoComissao);
        for (const auto& [campo, titulo] :
             Pares("CODIGO_EMPRESA=Empresa|CODIGO_ESPECIE=Código Espécie|PERCENTUAL_PAGAMENTO=% Pagamento|"
                   "CODIGO_ENTIDADE=Código Entidade|NOME=Razão Social",
                   '|', '='))
            grdPagamento->AddColumn(campo, titulo);
        lp->addWidget(grdPagamento, 1);
        const TLista acoes = CriaAcoesLista(
            tsCriterioPagamento, grdPagamento, "pnlCriterio", "pmCriterio",
            {{&btnAdicionaCriterio, "btnAdicionaCriterio", "", "Adiciona", nullptr, nullptr, {}},
             {&btnModificaCriterio, "btnModificaCriterio", "", "Modifica", nullptr, nullptr, {}},
             {&btnExcluiCriterio, "btnExcluiCriterio", "", "Exclui", nullptr, nullptr, {}}});
        lp->addWidget(acoes.botoes);
        lbPercentualTotal = Rotulo(tsCriterioPagamento, "", "lbPercentualTotal");
        lp->addWidget(Rotulo(tsCriterioPagamento, "Percentual Total"));
        lp->addWidget(lbPercentualTotal);
        g->addWidget(pcComissao, l, 0, 1, 5);
        g->setRowStretch(l, 1);
        g->setColumnStretch(3, 1);
    }

    // Customers and blocking history.
    {
        auto* v = new QVBoxLayout(tsClientes);
        auto* modo = new QHBoxLayout;
        rbAtivo = Nomeado(new QRadioButton("Ativo", tsClientes), "rbAtivo");
        rbExcluido = Nomeado(new QRadioButton(QString::fromUtf8("Excluído"), tsClientes), "rbExcluido");
        rbAtivo->setChecked(true);
        modo->addWidget(rbAtivo);
        modo->addWidget(rbExcluido);
        const std::tuple<ui::TSpeedButton**, const char*, const char*> marcas[] = {
            {&btnSelecionaTodos, "btnSelecionaTodos", "Selecionar Todos"},
            {&btnDesmarcaTodos, "btnDesmarcaTodos", "Desmarcar Todos"},
            {&btnInverteSelecao, "btnInverteSelecao", "Inverter Seleção"}};
        for (const auto& [botao, nome, caption] : marcas) modo->addWidget(*botao = Botao(tsClientes, nome, caption));
        modo->addStretch(1);
        v->addLayout(modo);
        auto* h = new QHBoxLayout;
        grdClientes = Nomeado(new ui::TDBGrid(tsClientes), "grdClientes");
        grdClientes->SetDataSource(DS_Cliente_Representante);
        for (const auto& [campo, titulo] :
             Pares("SELECAO= |CODIGO_CLIENTE=Código|CGC=CNPJ|DESCRICAO_CIDADE=Cidade|NOME_FANTAZIA=Fantasia|"
                   "FONE=Telefone|E_MAIL=E-Mail|ENDERECO=Endereço|BAIRRO=Bairro|CEP=CEP",
                   '|', '='))
            grdClientes->AddColumn(campo, titulo);
        // A link not yet taken by the handhelds is drawn in red.
        grdClientes->setItemDelegate(new TEstiloLinhas(grdClientes, [this](int linha, QStyleOptionViewItem& o) {
            const db::TField* f = Q_Cliente_Representante.FindField("ATUALIZADO");
            if (f && Q_Cliente_Representante.RecordText(linha, f->Index()) == "1")
                o.palette.setColor(QPalette::Text, Qt::red);
        }));
        h->addWidget(grdClientes, 1);
        const TLista acoes = CriaAcoesLista(
            tsClientes, grdClientes, "pnlClientes", "pmClientes",
            {{&btnAdicionaCliente, "btnAdicionaCliente", "", "Adiciona", "Adiciona4", "Adiciona",
              QKeySequence(Qt::Key_Insert)},
             {&btnExcluiCliente, "btnExcluiCliente", "", "Exclui", "Exclui4", "Exclui",
              QKeySequence(Qt::CTRL | Qt::Key_Delete)},
             {&btnAtivaCliente, "btnAtivaCliente", "", "Ativa", nullptr, nullptr, {}}});
        h->addWidget(acoes.botoes);
        btnAtivaCliente->setEnabled(false);
        v->addLayout(h);
        auto* legenda = Rotulo(tsClientes, "■ Não Atualizado");
        legenda->setStyleSheet("color: red");
        v->addWidget(legenda);

        grdBloqueio = Nomeado(new ui::TDBGrid(tsHistoricoBloqueio), "grdBloqueio");
        grdBloqueio->SetDataSource(new ui::TDataSource(this, &Q_Bloqueio));
        for (const auto& [campo, titulo] : Pares("DATA=Data|MOTIVO=Motivo|TIPO=Tipo|USUARIO=Usuário", '|', '='))
            grdBloqueio->AddColumn(campo, titulo);
        grdBloqueio->ReadOnly = true;
        (new QVBoxLayout(tsHistoricoBloqueio))->addWidget(grdBloqueio);
    }

    // Preferences.
    {
        auto* g = new QGridLayout(tsPreferencias);
        auto* atendimento = new QGroupBox("Atendimento", tsPreferencias);
        auto* ga = new QGridLayout(atendimento);
        ga->addWidget(Rotulo(atendimento, "Permitido"), 0, 0);
        ga->addWidget(Rotulo(atendimento, "Padrão"), 0, 1);
        const std::pair<const char*, const char*> modos[] = {
            {"Balcão", "VENDA_BALCAO"}, {"Telefone", "VENDA_TELEFONE"}, {"Visita", "VENDA_VISITA"}};
        int l = 1;
        for (const auto& [caption, campo] : modos)
            ga->addWidget(Caixa(atendimento, (std::string("cb") + campo).c_str(), caption, ds, campo), l++, 0);
        rgVendaPadrao = Radio(atendimento, "rgVendaPadrao", "", ds, "VENDA_PADRAO", {{"", "BA"}, {"", "TE"}, {"", "VI"}});
        ga->addWidget(rgVendaPadrao, 1, 1, 3, 1);
        g->addWidget(atendimento, 0, 0);
        auto* descontos = new QGroupBox("Descontos no Pedido", tsPreferencias);
        (new QVBoxLayout(descontos))
            ->addWidget(Caixa(descontos, "cbDescontoPromocional", "Promocional", ds, "DESCONTO_PROMOCIONAL"));
        g->addWidget(descontos, 0, 1);
        rgAgrupamento = Nomeado(new ui::TRadioGroup(tsPreferencias), "rgAgrupamento");
        rgAgrupamento->setTitle("Tipo de Agente");
        rgAgrupamento->SetItems({"Atacado", "Varejo"});
        g->addWidget(rgAgrupamento, 0, 2);

        auto* linha = new QHBoxLayout;
        gbAcrescimo = Nomeado(new QGroupBox(QString::fromUtf8("Acréscimo Máx. Pedido"), tsPreferencias), "gbAcrescimo");
        auto* gac = new QHBoxLayout(gbAcrescimo);
        gac->addWidget(Rotulo(gbAcrescimo, "% Máx. Item"));
        ui::TDBEdit* limite = Edit(gbAcrescimo, "DBEdit_PercentualLimite", ds, "PERCENTUAL_LIMITE_PEDIDO");
        Edits["PERCENTUAL_LIMITE_PEDIDO"] = limite;
        gac->addWidget(limite);
        linha->addWidget(gbAcrescimo);
        gbContabilidade = Nomeado(new QGroupBox("Contabilidade", tsPreferencias), "gbContabilidade");
        auto* gc = new QGridLayout(gbContabilidade);
        codigo(gbContabilidade, gc, 0, "Conta Contábil", "NUMERO_CONTA", "DESCRICAO_CONTA");
        codigo(gbContabilidade, gc, 1, "Objeto de Custo", "CODIGO_OBJETO_CUSTO", "DESCRICAO_OBJ_CUSTO");
        linha->addWidget(gbContabilidade, 1);
        g->addLayout(linha, 1, 0, 1, 3);

        auto* outros = new QGridLayout;
        outros->addWidget(Rotulo(tsPreferencias, "Senha Pocket"), 0, 0);
        DBEdit_SenhaPocket = Edit(tsPreferencias, "DBEdit_SenhaPocket", ds, "SENHA_POCKET", false);
        DBEdit_SenhaPocket->setEchoMode(QLineEdit::Password);
        Edits["SENHA_POCKET"] = DBEdit_SenhaPocket;
        outros->addWidget(DBEdit_SenhaPocket, 0, 1);
        outros->addWidget(Caixa(tsPreferencias, "cbAbatimento", "Abatimento Automático", ds, "ABATIMENTO_AUTOMATICO_TIT"),
                          0, 2);
        outros->addWidget(Radio(tsPreferencias, "rgCobranca", "Cobrança", ds, "ACESSAR_COBRANCA",
                                {{"Permitir", "1"}, {"Não permitir", "0"}}),
                          0, 3);
        outros->addWidget(
            Caixa(tsPreferencias, "cbCampanha", "Participa Campanha Venda", ds, "PARTICIPA_CAMPANHA_VENDA"), 0, 4);
        g->addLayout(outros, 2, 0, 1, 3);

        pcPreferencias = Nomeado(new QTabWidget(tsPreferencias), "pcPreferencias");
        g->addWidget(pcPreferencias, 4, 0, 1, 3);
        g->setRowStretch(4, 1);
    }

    // The manager.
    {
        auto* g = new QGridLayout(tsEquipe);
        codigo(tsEquipe, g, 0, "Gerente", "CODIGO_GERENTE", nullptr);
        lbNomeGerente = Rotulo(tsEquipe, "", "lbNomeGerente");
        g->addWidget(lbNomeGerente, 0, 3);
        g->setColumnStretch(3, 1);
    }
    CriaListas();

    B_Novo->hide();
    B_Novo->setFixedWidth(0);
    Novo1->setEnabled(false);
    Novo1->setVisible(false);
    PageControl1->setCurrentWidget(tsComissoes);
    resize(900, 640);
}

void TF_Entidade2_Representante::CriaListas()
{
    for (int i = 0; i < kListasAgente; ++i) {
        TListaRepresentante& l = Listas[std::size_t(i)];
        const TDefListaAgente& d = kListas[i];
        l.ds = Nomeado(new ui::TDataSource(this, &l.query),
                       (std::string("DS_") + (d.query + 2)).c_str());
        // Where the list stands: an inner tab of "Preferências", the team or
        // substitute tab, or the numbering group.
        QWidget* p = nullptr;
        if (l.tipo == laEquipe) p = tsEquipe;
        else if (l.tipo == laSuplente) p = tsSuplente;
        else if (l.tipo == laNumeracao) {
            auto* grupo = Nomeado(new QGroupBox(QString::fromUtf8(d.caption), tsPreferencias), "gbNumeracao");
            static_cast<QGridLayout*>(tsPreferencias->layout())->addWidget(grupo, 3, 0, 1, 3);
            p = grupo;
        } else {
            p = Nomeado(new QWidget(pcPreferencias), d.pagina);
            pcPreferencias->addTab(p, QString::fromUtf8(d.caption));
            Paginas[d.pagina] = p;
        }
        l.grade = Nomeado(new ui::TDBGrid(p), (std::string("grd") + (d.query + 2)).c_str());
        l.grade->SetDataSource(l.ds);
        for (const auto& [campo, titulo] : Pares(d.grade, '|', '=')) l.grade->AddColumn(campo, titulo);
        if (l.tipo == laNumeracao) {
            l.grade->SetEditable(true);
            l.grade->setMaximumHeight(80);
        }
        const bool modifica = l.tipo == laCategoria || l.tipo == laLinha || l.tipo == laEspecie || l.tipo == laSuplente;
        const bool todas = d.mestre != nullptr;
        const std::string n = d.query + 2;
        const std::string nomes[] = {"btnAdiciona" + n, "btnModifica" + n, "btnExclui" + n, "btnTodas" + n};
        std::vector<TAcaoLista> acoes{{&l.adiciona, nomes[0].c_str(), "", "Adiciona",
                                       l.tipo == laCota ? "Adiciona5" : nullptr, "Adiciona", QKeySequence(Qt::Key_Insert)}};
        if (modifica)
            acoes.push_back({&l.modifica, nomes[1].c_str(), "", l.tipo == laLinha ? "&Modifica" : "Modifica", nullptr,
                             nullptr, {}});
        acoes.push_back({&l.exclui, nomes[2].c_str(), "", "Exclui", l.tipo == laCota ? "Exclui5" : nullptr, "Exclui",
                         QKeySequence(Qt::CTRL | Qt::Key_Delete)});
        if (todas) acoes.push_back({&l.todas, nomes[3].c_str(), "", "Adicionar Todas", nullptr, nullptr, {}});
        // A page with a layout of its own takes the list below it.
        QWidget* caixa = p;
        if (auto* grade = qobject_cast<QGridLayout*>(p->layout())) {
            caixa = new QWidget(p);
            grade->addWidget(caixa, grade->rowCount(), 0, 1, grade->columnCount());
            grade->setRowStretch(grade->rowCount() - 1, 1);
        }
        auto* h = new QHBoxLayout(caixa);
        if (l.tipo == laRegiao) {
            grdSetor = Nomeado(new ui::TDBGrid(p), "grdSetor");
            grdSetor->SetDataSource(DS_Setor);
            grdSetor->AddColumn("SEQUENCIAL_SETOR_VENDA", "Setor");
            grdSetor->AddColumn("NOME_SETOR", "Descrição");
            h->addWidget(grdSetor, 1);
        }
        h->addWidget(l.grade, 2);
        TLista botoes;
        switch (acoes.size()) {
        case 2: botoes = CriaAcoesLista(p, l.grade, ("pnl" + n).c_str(), ("pm" + n).c_str(), {acoes[0], acoes[1]}); break;
        case 3:
            botoes = CriaAcoesLista(p, l.grade, ("pnl" + n).c_str(), ("pm" + n).c_str(), {acoes[0], acoes[1], acoes[2]});
            break;
        default:
            botoes = CriaAcoesLista(p, l.grade, ("pnl" + n).c_str(), ("pm" + n).c_str(),
                                    {acoes[0], acoes[1], acoes[2], acoes[3]});
            break;
        }
        h->addWidget(botoes.botoes);
    }
}

void TF_Entidade2_Representante::LigaEventos()
{
    qryRepresentante.OnNewRecord = [this](db::TQuery& q) { qryRepresentanteNewRecord(q); };
    qryRepresentante.AfterInsert = [this](db::TQuery& q) { qryRepresentanteAfterInsert(q); };
    qryRepresentante.BeforePost = [this](db::TQuery& q) { qryRepresentanteBeforePost(q); };
    // The save button follows the agent row.
    qryRepresentante.AddObserver([this](const db::TDataEvent& e) {
        if (e.kind == db::TDataEvent::Destroyed) return;
        ui::Guard(this, [this] { B_Grava->setEnabled(Editando()); });
    });
    Q_Tipo_Comissao.AfterOpen = [this](db::TQuery& q) {
        Q_Tipo_Comissao_Variavel.Close();
        Q_Tipo_Comissao_Variavel.ParamByName("ID_TIPO_COMISSAO").AsFloat(
            q.IsEmpty() ? 0 : q.FieldByName("ID_TIPO_COMISSAO").AsFloat());
        Q_Tipo_Comissao_Variavel.Open();
    };
    Q_PagamentoComissao.OnNewRecord = [this](db::TQuery& q) {
        q.FieldByName("ID_CRITERIO_PAGAMENTO_COMISSAO").AsFloat(ProximoSequencial("ZEPRA_FIN.SQ_CRITERIO_PAGAMENTO_COMISSAO"));
        q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    };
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
        if (e.kind != db::TDataEvent::Scrolled) return;
        ui::Guard(this, [this] { AbreLista(laRegiao); });
    });

    for (TListaRepresentante& l : Listas) {
        const TDefListaAgente& d = kListas[l.tipo];
        // The amounts of the lists in their display format.
        l.query.AfterOpen = [](db::TQuery& q) {
            for (const char* c : {"PEDIDO_MINIMO", "VALOR_LIMITE"})
                if (db::TField* f = q.FindField(c)) f->DisplayFormat = ",0.00;-,0.00";
        };
        l.query.OnNewRecord = [this, &l, &d](db::TQuery& q) {
            q.FieldByName(d.chave).AsFloat(ProximoSequencial(d.sequencia));
            if (l.tipo != laTabelaPreco) q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
            if (l.tipo == laLinha)
                for (const char* c : {"PRINCIPAL", "DESCONTO", "ACRESCIMO"}) q.FieldByName(c).AsInteger(0);
            if (l.tipo == laCategoria) q.FieldByName("DEFAULT").AsInteger(0);
        };
        // Refusals before a row is posted: a master the agent already has,
        // an inactive category chosen.
        l.query.BeforePost = [this, &l, &d](db::TQuery& q) {
            if (l.tipo == laLinha && q.FieldByName("PRINCIPAL").AsString() != "1") q.FieldByName("PRINCIPAL").Clear();
            const bool mudou = q.State() == db::dsInsert ||
                               (d.chaveMestre && q.FieldByName(d.chaveMestre).AsString() !=
                                                     q.FieldByName(d.chaveMestre).OldValue().AsString());
            if (l.tipo == laCategoria) {
                VerificaCategoria(q, F_Entidade2_RepresentanteCateg);
                return;
            }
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
        if (l.tipo == laNumeracao)
            l.query.AfterPost = [this, &l](db::TQuery& q) {
                q.ApplyUpdates();
                q.CommitUpdates();
                l.adiciona->setEnabled(false);
            };
        if (l.adiciona) ui::Connect(l.adiciona, &QToolButton::clicked, this, [this, &l] { AcaoLista(l.tipo, 0); });
        if (l.modifica) ui::Connect(l.modifica, &QToolButton::clicked, this, [this, &l] { AcaoLista(l.tipo, 1); });
        if (l.exclui) ui::Connect(l.exclui, &QToolButton::clicked, this, [this, &l] { AcaoLista(l.tipo, 2); });
        if (l.todas) ui::Connect(l.todas, &QToolButton::clicked, this, [this, &l] { AdicionaTodas(l.tipo); });
        if (l.modifica && l.tipo != laSuplente)
            ui::Connect(l.grade, &QAbstractItemView::doubleClicked, this, [&l] {
                if (l.modifica->isEnabled()) l.modifica->click();
            });
        if (l.tipo != laRegiao && l.tipo != laNumeracao && l.tipo != laSuplente)
            l.grade->OnTitleClick = [g = l.grade](ui::TColumn& c) { OrdenaGridPorColuna(*g, c); };
    }

    ui::Connect(rgTipoAgente, &ui::TRadioGroup::clicked, this, [this](int) { rgTipoAgenteChange(); });
    ui::Connect(cbRecebeComissaoEquipe, &QCheckBox::clicked, this,
                [this](bool marcado) { AtualizaComissaoEquipe(marcado ? 1 : 0); });
    ui::Connect(rgAgrupamento, &ui::TRadioGroup::clicked, this, [this](int i) { rgAgrupamentoClick(i); });
    for (const TCampoCodigo& c : kCodigos) {
        ui::TDBEdit* e = Edits.at(c.campo);
        e->OnExit = [this, campo = std::string(c.campo)](QObject*) { SaidaCampo(campo); };
        e->installEventFilter(this);
        ui::Connect(Pesquisas.at(c.campo), &QToolButton::clicked, this, [this, &c, e] {
            if (std::string(c.campo) != "ID_TIPO_FECHAMENTO_COMISSAO" && e->isVisible()) e->setFocus();
            const rtl::Variant v = F_PesquisaGlobal2->Open(c.sql, c.resultado, c.busca, 1, pgWordSearch);
            if (v.IsNull()) return;
            dsRepresentante->Edit();
            qryRepresentante.FieldByName(c.campo).AsVariant(v);
            SaidaCampo(c.campo);
        });
    }
    for (const char* extra : {"PERCENTUAL_LIMITE_PEDIDO", "SENHA_POCKET"}) Edits.at(extra)->installEventFilter(this);
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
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

bool TF_Entidade2_Representante::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        // An inactive entity is only shown: F3 opens nothing there.
        if (!Ativa()) return true;
        std::string campo;
        for (const auto& [c, e] : Edits)
            if (e == watched) campo = c;
        if (campo == "PERCENTUAL_LIMITE_PEDIDO" || campo == "SENHA_POCKET") campo = "NUMERO_CONTA";
        if (auto b = Pesquisas.find(campo); b != Pesquisas.end()) {
            if (campo != "CODIGO_GERENTE" || b->second->isEnabled()) b->second->click();
            return true;
        }
    }
    return TF_DetailGrid2::eventFilter(watched, event);
}

// --- Helpers -----------------------------------------------------------------------

db::TQuery& TF_Entidade2_Representante::Entidade() const { return F_Entidade2_Detalhe->qryEntidade; }

bool TF_Entidade2_Representante::Editando() const { return edicao::Editando(qryRepresentante); }

double TF_Entidade2_Representante::CodigoRepresentante() const
{
    auto& q = const_cast<db::TQuery&>(qryRepresentante);
    if (!q.Active() || (q.IsEmpty() && q.State() != db::dsInsert)) return 0;
    const db::TField& c = q.FieldByName("CODIGO_REPRESENTANTE");
    return c.IsNull() ? 0 : c.AsFloat();
}

void TF_Entidade2_Representante::AbreLista(TListaAgente l)
{
    db::TQuery& q = Lista(l).query;
    q.Close();
    q.ParamByName(kListas[l].parametro).AsFloat(CodigoRepresentante());
    if (l == laRegiao)
        q.ParamByName("SETOR_VENDA").AsFloat(Q_Setor.Active() && !Q_Setor.IsEmpty()
                                                 ? Q_Setor.FieldByName("SEQUENCIAL_SETOR_VENDA").AsFloat()
                                                 : 0);
    q.Open();
}

void TF_Entidade2_Representante::AbreClientes(bool ativo)
{
    db::TQuery& q = Q_Cliente_Representante;
    q.Close();
    TextoClientes(q.SQL, ativo);
    q.ParamByName("codigo_representante").AsFloat(CodigoRepresentante());
    q.Open();
}

void TF_Entidade2_Representante::AbreListas()
{
    const double codigo = CodigoRepresentante();
    AbreClientes(true);
    for (db::TQuery* q : {&Q_Bloqueio, &Q_Setor}) {
        q->Close();
        q->ParamByName("CODIGO_REPRESENTANTE").AsFloat(codigo);
        q->Open();
    }
    for (TListaAgente l : {laCategoria, laLinha, laTabelaPreco, laCondicao, laRegiao, laEspecie, laNumeracao, laEquipe,
                           laSuplente})
        AbreLista(l);
    Q_Tipo_Comissao.Close();
    Q_Tipo_Comissao.ParamByName("ID_TIPO_COMISSAO")
        .AsFloat(qryRepresentante.IsEmpty() || qryRepresentante.FieldByName("ID_TIPO_COMISSAO").IsNull()
                     ? 0
                     : qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsFloat());
    Q_Tipo_Comissao.Open();
}

bool TF_Entidade2_Representante::Ativa() const
{
    return !Consulta && Entidade().FieldByName("ATIVA").AsFloat() != 0;
}

void TF_Entidade2_Representante::AplicaAcesso()
{
    const bool ativa = Ativa();
    HabilitaControles(this, ativa);
    if (!ativa) B_Sair->setEnabled(true);
    if (qryRepresentante.Active())
        AtualizaComissaoEquipe(qryRepresentante.IsEmpty()
                                   ? 0
                                   : int(qryRepresentante.FieldByName("RECEBE_COMISSAO_EQUIPE").AsFloat()));
}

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
    qryRepresentante.Close();
    qryRepresentante.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryRepresentante.Open();
    F_Entidade2_Representante_Detalhe_Regiao = ui::CreateForm<TF_Entidade2_Representante_Detalhe_Regiao>(this);
    F_Entidade2_Representante_Detalhe_Linha = ui::CreateForm<TF_Entidade2_Representante_Detalhe_Linha>(this);
    F_Entidade2_Representante_Detalhe_Especie_Cobranca =
        ui::CreateForm<TF_Entidade2_Representante_Detalhe_Especie_Cobranca>(this);
    F_Entidade2_Representante_Detalhe_Suplente = ui::CreateForm<TF_Entidade2_Representante_Detalhe_Suplente>(this);
    F_Entidade2_RepresentanteCateg = ui::CreateForm<TF_Entidade2_RepresentanteCateg>(nullptr);
}

void TF_Entidade2_Representante::FormShow(QObject*)
{
    AbreListas();
    TListaRepresentante& numeracao = Lista(laNumeracao);
    numeracao.adiciona->setEnabled(numeracao.query.IsEmpty());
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
        const QSignalBlocker mudo(rgAgrupamento);
        rgAgrupamento->SetItemIndex(a.IsEmpty() ? 0 : int(a.Fields[0].AsFloat()));
    }
    Excluiu_Regiao_Representante = false;
    if (qryRepresentante.IsEmpty()) {
        const QSignalBlocker a(rgTipoAgente), b(rgVendaPadrao);
        rgTipoAgente->SetItemIndex(3);
        rgVendaPadrao->SetItemIndex(0);
    }
    tipoAgenteMostrado_ = qryRepresentante.IsEmpty() ? "R" : Texto(qryRepresentante.FieldByName("TIPO_AGENTE"));
    gbComissaoEquipe->setVisible(tipoAgenteMostrado_ == "G" || tipoAgenteMostrado_ == "S");
    {
        db::TQuery u(kAlias);
        // The login's name in any letter case, as the system's are upper case.
        u.SQL.Add("SELECT 1 FROM ZEPRA_RH.FUNCIONARIO WHERE UPPER(TRIM(USERNAME)) = UPPER(TRIM(USER))"
                  " AND VISUALIZA_PERC_LIMITE_PEDIDO = 1");
        u.Open();
        gbAcrescimo->setVisible(!u.IsEmpty());
        gbContabilidade->setMinimumWidth(u.IsEmpty() ? 749 : 325);
    }
    MostraGerente();
    pcComissao->setCurrentIndex(0);
    Q_PagamentoComissao.Close();
    Q_PagamentoComissao.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    Q_PagamentoComissao.Open();
    tipoComissaoAnterior = qryRepresentante.IsEmpty() || qryRepresentante.FieldByName("ID_TIPO_COMISSAO").IsNull()
                               ? rtl::Variant(0.0)
                               : qryRepresentante.FieldByName("ID_TIPO_COMISSAO").AsVariant();
    // The document column's caption by the entity's legal form.
    {
        db::TQuery& c = F_Entidade2_Detalhe->Q_ConfigZepra;
        const bool brasil = c.Active() && !c.IsEmpty() && c.FieldByName("CODIGO_PAIS_EMPRESA").AsFloat() == 55;
        auto nomenclatura = [&c](const char* campo, const char* padrao) {
            const std::string n = c.Active() && !c.IsEmpty() ? Texto(c.FieldByName(campo)) : std::string();
            return n.empty() ? std::string(padrao) : n;
        };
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
    if (Ativa()) B_Grava->setEnabled(false);
    ModoClientes(true);
    // Read only (inactive, or viewed from elsewhere): the customer buttons too.
    if (!Ativa())
        for (ui::TSpeedButton* b : {btnAdicionaCliente, btnExcluiCliente, btnAtivaCliente}) b->setEnabled(false);
}

void TF_Entidade2_Representante::FormDestroy(QObject*)
{
    if (F_Entidade2_Representante == this) F_Entidade2_Representante = nullptr;
    if (AgenteAberto == this) AgenteAberto = nullptr;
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

void TF_Entidade2_Representante::qryRepresentanteBeforePost(db::TQuery& q)
{
    db::TField& recebe = q.FieldByName("RECEBE_COMISSAO_EQUIPE");
    db::TField& equipe = q.FieldByName("ID_TIPO_COMISSAO_EQUIPE");
    if (!gbComissaoEquipe->isHidden()) {
        if (recebe.AsString() == "1") {
            if (Vazio(equipe)) Aviso("É necessário informar o Tipo de Comissão referente a Comissão por Equipe!");
            if (Texto(q.FieldByName("COMPOSICAO")) != "S")
                Aviso("O Tipo Comissão por Equipe informado não é do Tipo Método Apuração Padrão! Informe outro Tipo "
                      "Comissão que seja do Tipo Método Apuração Padrão.");
        }
    } else {
        recebe.AsInteger(0);
        equipe.Clear();
    }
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
    if (Vazio(q.FieldByName("NUMERO_CONTA"))) {
        q.FieldByName("CODIGO_CONTA_CONTABIL").Clear();
    } else {
        db::TQuery c(kAlias);
        c.SQL.Add("SELECT CODIGO_CONTA_CONTABIL, ATIVA, PKG_CONTA_CONTABIL.POSSUI_FILHOS(CODIGO_CONTA_CONTABIL)"
                  " FILHOS FROM ZEPRA_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA");
        c.ParamByName("CONTA").AsString(Texto(q.FieldByName("NUMERO_CONTA")));
        c.Open();
        ui::TDBEdit* conta = Edits.at("NUMERO_CONTA");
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
    if ((tipo.IsNull() ? 0.0 : tipo.AsFloat()) != tipoComissaoAnterior.AsFloat()) {
        q.FieldByName("DATA_ALTERACAO_TIPO_COMISSAO").AsDateTime(DataHoraServidor());
        q.FieldByName("USUARIO_ALTERA_TIPO_COMISSAO").AsString(UsuarioAtual());
    }
}

bool TF_Entidade2_Representante::GravaRepresentante()
{
    db::TQuery& q = qryRepresentante;
    db::TQuery& e = Entidade();
    {
        db::TQuery c(kAlias);
        c.SQL.Add("SELECT 1 FROM ZEPRA_FIN.REPRESENTANTE WHERE CODIGO_REPRESENTANTE = :p_codigo_entidade");
        c.ParamByName("p_codigo_entidade").AsFloat(e.FieldByName("CODIGO_ENTIDADE").AsFloat());
        c.Open();
        if (c.IsEmpty()) {
            dsRepresentante->Edit();
            q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(e.FieldByName("CODIGO_ENTIDADE").AsFloat());
        }
    }
    F_Entidade2_Detalhe->PegaDadosEntidade(DadosEntidade);
    const TEntidade& d = DadosEntidade;
    dsRepresentante->Edit();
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
        GaranteRelacionamento(d.ID, F_Entidade2_Detalhe->IdTipo(teRepresentante));
    } catch (...) {
        if (!Editando() && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    q.CommitUpdates();
    return true;
}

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

// --- Commissions ------------------------------------------------------------------

void TF_Entidade2_Representante::rgTipoAgenteChange()
{
    db::TQuery& q = qryRepresentante;
    const std::string tipo = Texto(q.FieldByName("TIPO_AGENTE"));
    if (tipo == "G" || tipo == "S") {
        gbComissaoEquipe->setVisible(true);
        tipoAgenteMostrado_ = tipo;
        return;
    }
    auto volta = [this, &q](const char* texto) {
        ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
        q.FieldByName("TIPO_AGENTE").AsString(tipoAgenteMostrado_);
        rtl::Abort();
    };
    if (q.FieldByName("RECEBE_COMISSAO_EQUIPE").AsString() == "1")
        volta("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver "
              "marcado. !");
    if (!NuloOuZero(q.FieldByName("ID_TIPO_COMISSAO_EQUIPE")))
        volta("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo \"Recebe "
              "Comissão por Equipe\" for informado. !");
    gbComissaoEquipe->setVisible(false);
    tipoAgenteMostrado_ = tipo;
}

void TF_Entidade2_Representante::AtualizaComissaoEquipe(int valor)
{
    // A read-only form keeps them locked.
    const bool liga = valor == 1 && Ativa();
    ui::TDBEdit* e = Edits.at("ID_TIPO_COMISSAO_EQUIPE");
    e->setEnabled(liga);
    Cor(e, liga);
    Pesquisas.at("ID_TIPO_COMISSAO_EQUIPE")->setEnabled(liga);
    rgBaseComissao->setEnabled(liga);
    db::TQuery& q = qryRepresentante;
    if (valor != 1 && Editando() && !NuloOuZero(q.FieldByName("ID_TIPO_COMISSAO_EQUIPE"))) {
        q.FieldByName("ID_TIPO_COMISSAO_EQUIPE").Clear();
        q.FieldByName("DESCRICAO_TIPO_COMISSAO_EQUIPE").Clear();
    }
}

void TF_Entidade2_Representante::SaidaCampo(const std::string& campo)
{
    db::TQuery& q = qryRepresentante;
    if (campo == "CODIGO_GERENTE") {
        MostraGerente();
        return;
    }
    if (!Editando()) return;
    const db::TField& v = q.FieldByName(campo);
    if (campo == "ID_TIPO_COMISSAO" || campo == "ID_TIPO_COMISSAO_EQUIPE") {
        const bool equipe = campo == "ID_TIPO_COMISSAO_EQUIPE";
        if (Vazio(v)) {
            if (equipe) q.FieldByName("DESCRICAO_TIPO_COMISSAO_EQUIPE").Clear();
            return;
        }
        db::TQuery t(kAlias);
        t.SQL.Add("SELECT DESCRICAO, COMPOSICAO FROM ZEPRA_FIN.TIPO_COMISSAO WHERE ID_TIPO_COMISSAO = :ID");
        t.ParamByName("ID").AsFloat(v.AsFloat());
        t.Open();
        if (t.IsEmpty()) {
            ui::MessageDlg("Tipo de Comissão não Cadastrado !", ui::mtError, {ui::mbOK});
            if (ui::TDBEdit* e = Edits.at(campo); e->isVisible() && e->isEnabled()) e->setFocus();
            return;
        }
        if (equipe) {
            q.FieldByName("DESCRICAO_TIPO_COMISSAO_EQUIPE").AsVariant(t.Fields[0].AsVariant());
            q.FieldByName("COMPOSICAO").AsVariant(t.Fields[1].AsVariant());
        } else {
            q.FieldByName("DESCRICAO_TIPO_COMISSAO").AsVariant(t.Fields[0].AsVariant());
            Q_Tipo_Comissao.Close();
            Q_Tipo_Comissao.ParamByName("ID_TIPO_COMISSAO").AsFloat(v.AsFloat());
            Q_Tipo_Comissao.Open();
        }
        return;
    }
    struct TDescricao {
        const char* campo;
        const char* tabela;
        const char* coluna;
        const char* chave;
        const char* condicao;
        const char* destino;
    };
    static constexpr TDescricao kDescricoes[] = {
        {"ID_TIPO_FECHAMENTO_COMISSAO", "ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO", "DESCRICAO", "ID_TIPO_FECHAMENTO_COMISSAO",
         "", "DESC_TIPO_FECHAMENTO_COMISSAO"},
        {"NUMERO_CONTA", "ZEPRA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", "ativa = 1", "DESCRICAO_CONTA"},
        {"CODIGO_OBJETO_CUSTO", "ZEPRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", "DESCRICAO_OBJ_CUSTO"},
    };
    for (const TDescricao& d : kDescricoes)
        if (campo == d.campo) {
            if (campo != "NUMERO_CONTA" && v.IsNull()) return;
            q.FieldByName(d.destino).AsVariant(BuscaCampo(d.tabela, d.coluna, d.chave, d.condicao, v.AsVariant()));
        }
}

void TF_Entidade2_Representante::OperacaoCriterio(int operacao)
{
    if (Editando()) {
        GravaRepresentante();
        dsRepresentante->Edit();
    }
    std::unique_ptr<TF_CriterioPagamentoComissao> f(
        ui::CreateForm<TF_CriterioPagamentoComissao>(quarion::Application()));
    F_CriterioPagamentoComissao = f.get();
    auto releCriterios = [this] {
        Q_PagamentoComissao.Close();
        Q_PagamentoComissao.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
        Q_PagamentoComissao.Open();
    };
    try {
        if (operacao == 0) f->NovoRegistro(Q_PagamentoComissao);
        else if (operacao == 1 && !Q_PagamentoComissao.IsEmpty()) f->AlteraRegistro(Q_PagamentoComissao);
        else if (operacao == 2 && !Q_PagamentoComissao.IsEmpty()) f->ExcluiRegistro(Q_PagamentoComissao, true, 0);
    } catch (...) {
        f.reset();
        F_CriterioPagamentoComissao = nullptr;
        releCriterios();
        throw;
    }
    f.reset();
    F_CriterioPagamentoComissao = nullptr;
    releCriterios();
}

// --- Grouping ---------------------------------------------------------------------

void TF_Entidade2_Representante::rgAgrupamentoClick(int item)
{
    if (!SalvaAntes()) return;
    if (item != 0 && item != 1) return;
    db::TBlock b(kAlias);
    b.Add("UPDATE ZEPRA_VEN.AGRUPAMENTO_AGENTE SET TIPO_AGRUPAMENTO = :TIPO WHERE CODIGO_REPRESENTANTE = :CODIGO");
    b.Add("INSERT INTO ZEPRA_VEN.AGRUPAMENTO_AGENTE (ID_AGRUPAMENTO_AGENTE, CODIGO_REPRESENTANTE, TIPO_AGRUPAMENTO)"
          " SELECT NEXTVAL('ZEPRA_VEN.SQ_AGRUPAMENTO_AGENTE'), :CODIGO, :TIPO FROM DUAL WHERE NOT EXISTS"
          " (SELECT 1 FROM ZEPRA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO)");
    b.ParamByName("TIPO").AsInteger(item);
    b.ParamByName("CODIGO").AsFloat(CodigoRepresentante());
    b.EndsWithCommit = true;
    b.Execute();
}

// --- Customers ---------------------------------------------------------------------

void TF_Entidade2_Representante::ModoClientes(bool ativo)
{
    const bool troca = ativo != clientesAtivos_ || !Q_Cliente_Representante.Active();
    clientesAtivos_ = ativo;
    {
        const QSignalBlocker a(rbAtivo), b(rbExcluido);
        rbAtivo->setChecked(ativo);
        rbExcluido->setChecked(!ativo);
    }
    if (troca) AbreClientes(ativo);
    btnAdicionaCliente->setEnabled(ativo);
    btnExcluiCliente->setEnabled(ativo);
    // After a mode switch "Ativa" needs rows; after a tab change it is on.
    btnAtivaCliente->setEnabled(!ativo && (!troca || !Q_Cliente_Representante.IsEmpty()));
}

void TF_Entidade2_Representante::MarcaClientes(int modo)
{
    db::TQuery& q = Q_Cliente_Representante;
    if (!q.Active() || q.IsEmpty()) return;
    q.First();
    const int codigo = q.FieldByName("CODIGO_CLIENTE").Index();
    std::vector<rtl::Variant> mostrados;
    for (int r = 0; r < q.RecordCount(); ++r)
        if (!grdClientes->isRowHidden(r)) mostrados.push_back(q.RecordValue(r, codigo));
    grdClientes->setUpdatesEnabled(false);
    const auto restaura = qScopeGuard([this] { grdClientes->setUpdatesEnabled(true); });
    for (const rtl::Variant& c : mostrados) {
        if (!q.Locate("CODIGO_CLIENTE", {c})) continue;
        q.Edit();
        db::TField& s = q.FieldByName("SELECAO");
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
    std::vector<rtl::Variant> r;
    if (!q.Active()) return r;
    const int codigo = q.FieldByName("CODIGO_CLIENTE").Index(), selecao = q.FieldByName("SELECAO").Index();
    for (int i = 0; i < q.RecordCount(); ++i)
        if (!grade.isRowHidden(i) && q.RecordText(i, selecao) == "1") r.push_back(q.RecordValue(i, codigo));
    return r;
}

} // namespace

void TF_Entidade2_Representante::btnAdicionaClienteClick()
{
    if (!btnAdicionaCliente->isEnabled()) return;
    if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
    if (!SalvaAntes()) return;
    std::unique_ptr<TF_Entidade2_Representante_Adiciona_Cliente> f(
        ui::CreateForm<TF_Entidade2_Representante_Adiciona_Cliente>(quarion::Application()));
    F_Entidade2_Representante_Adiciona_Cliente = f.get();
    try {
        ui::ShowModal(*f);
    } catch (...) {
        F_Entidade2_Representante_Adiciona_Cliente = nullptr;
        throw;
    }
    f.reset();
    F_Entidade2_Representante_Adiciona_Cliente = nullptr;
    db::TQuery& q = Q_Cliente_Representante;
    q.Close();
    q.ParamByName("codigo_representante").AsFloat(CodigoRepresentante());
    q.Open();
}

void TF_Entidade2_Representante::btnExcluiClienteClick()
{
    if (!btnExcluiCliente->isEnabled()) return;
    if (!F_Entidade2_Detalhe->Verifica_Permissao_Manutencao_Agente()) rtl::Abort();
    if (!Confirma("Todos os clientes selecionados serão excluídos. Confirma?")) return;
    db::TQuery& q = Q_Cliente_Representante;
    for (const rtl::Variant& c : Marcados(q, *grdClientes)) {
        if (!q.Locate("CODIGO_CLIENTE", {c})) continue;
        GravaJa(q, [&q] {
            db::TQuery agora(kAlias);
            agora.SQL.Add("SELECT SYSDATE() DATA, USER USUARIO FROM DUAL");
            agora.Open();
            q.Edit();
            q.FieldByName("DATA_EXCLUSAO").AsVariant(agora.FieldByName("DATA").AsVariant());
            q.FieldByName("USUARIO_EXCLUSAO").AsString(agora.FieldByName("USUARIO").AsString());
        });
    }
    AbreClientes(true);
}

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
        btnAtivaCliente->setEnabled(!q.IsEmpty());
    }
}

// --- Lists -------------------------------------------------------------------------

void TF_Entidade2_Representante::AcaoLista(TListaAgente tipo, int acao)
{
    TListaRepresentante& l = Lista(tipo);
    ui::TSpeedButton* botao = acao == 0 ? l.adiciona : acao == 1 ? l.modifica : l.exclui;
    if (!botao || !botao->isEnabled()) return;
    db::TQuery& q = l.query;
    // Categories save only; substitutes save a new agent only.
    if (tipo == laCategoria) {
        if (!SalvaAntes(false)) return;
    } else if (tipo == laSuplente) {
        if (qryRepresentante.State() == db::dsInsert || qryRepresentante.IsEmpty()) {
            if (!SalvaAntes()) return;
        }
    } else if (!SalvaAntes()) {
        return;
    }
    if (acao == 2) {
        if (tipo == laCategoria) {
            if (q.IsEmpty()) {
                ui::MessageBox("Não existe nenhum registro para ser excluído!", ".:: Advertência ::.", ui::MB_ICONWARNING);
                return;
            }
            F_Entidade2_RepresentanteCateg->ExcluiRegistro(q, true, 0);
            return;
        }
        if (tipo == laSuplente) {
            if (!q.IsEmpty()) F_Entidade2_Representante_Detalhe_Suplente->ExcluiRegistro(q);
            return;
        }
        if (q.IsEmpty()) return;
        if (!Confirma(tipo == laEquipe ? "Deseja excluir este registro?" : "Deseja excluir registro?")) return;
        GravaJa(q, [&q] { q.Delete(); });
        if (tipo == laRegiao) {
            Excluiu_Regiao_Representante = true;
            Q_Setor.Close();
            Q_Setor.Open();
            AbreLista(laRegiao);
        }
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
        q.ParamByName("CODIGO_REPRESENTANTE").AsFloat(double(std::llround(CodigoRepresentante())));
        F_Entidade2_Representante_Detalhe_Regiao->NovoRegistro(q);
        Q_Setor.Close();
        Q_Setor.Open();
        AbreLista(laRegiao);
        return;
    case laNumeracao:
        q.Append();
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
        sql.replace(sql.find("%1"), 2, rtl::FloatToStr(CodigoRepresentante()));
        const rtl::Variant v = F_PesquisaGlobal2->Open(sql, p.resultado, p.busca, 1, pgWordSearch);
        if (v.IsNull()) return;
        GravaJa(q, [&] {
            q.Append();
            if (tipo == laCondicao) {
                q.FieldByName("SEQUENCIAL_CONDICAO_PAGAMENTO")
                    .AsVariant(BuscaCampo("ZEPRA_VEN.CONDICAO_PAGAMENTO", "SEQUENCIAL_CONDICAO_PAGAMENTO",
                                          "CODIGO_CONDICAO_PAGAMENTO", "", v.AsString()));
            } else {
                q.FieldByName(p.campo).AsVariant(v);
            }
            if (tipo == laTabelaPreco) q.FieldByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
        });
        AbreLista(tipo);
    }
}

void TF_Entidade2_Representante::AdicionaTodas(TListaAgente tipo)
{
    TListaRepresentante& l = Lista(tipo);
    const TDefListaAgente& d = kListas[tipo];
    if (!l.todas || !l.todas->isEnabled() || !d.mestre) return;
    if (tipo != laCategoria && !SalvaAntes()) return;
    if (!Confirma(d.pergunta)) return;
    if (tipo == laCategoria && CodigoRepresentante() == 0) return;
    // One set insert: every master row the agent has no link to.
    std::string colunas = std::string(d.chave) + ", CODIGO_REPRESENTANTE, " + d.chaveMestre;
    std::string valores = "NEXTVAL('" + std::string(d.sequencia) + "'), :CODIGO_REPRESENTANTE, M." + d.chaveMestre;
    for (const auto& [coluna, valor] : Pares(std::string(d.extras), ' ', '=')) {
        colunas += ", " + coluna;
        valores += ", " + valor;
    }
    db::TBlock b(kAlias);
    b.Add("INSERT INTO " + std::string(d.tabela) + " (" + colunas + ") SELECT " + valores + " FROM " + d.mestre +
          " M WHERE M." + d.chaveMestre + " IS NOT NULL AND NOT EXISTS (SELECT 1 FROM " + d.tabela + " X WHERE X." +
          d.chaveMestre + " = M." + d.chaveMestre + " AND X.CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE)");
    b.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
    b.Execute();
    if (tipo == laRegiao) {
        Q_Setor.Close();
        Q_Setor.Open();
        Q_Setor.First();
    }
    AbreLista(tipo);
}

// --- Saving and closing ------------------------------------------------------------------

void TF_Entidade2_Representante::B_GravaClick(QObject*)
{
    if (!B_Grava->isEnabled()) return;
    ExecutaOnExit();
    if (GravaRepresentante()) SetModalResult(ui::mrOk);
}

void TF_Entidade2_Representante::B_SairClick(QObject*) { SetModalResult(ui::mrCancel); }

void TF_Entidade2_Representante::B_NovoClick(QObject*) {}

void TF_Entidade2_Representante::FormClose(QObject*, ui::TCloseAction& Action)
{
    // Whether the agent was changed in this visit, as the save button says
    // before the question saves it.
    const bool mudou = B_Grava->isEnabled();
    if (Editando()) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL) {
            Action = ui::caNone;
            return;
        }
        if (r == ui::IDYES) {
            GravaRepresentante();
        } else {
            qryRepresentante.Cancel();
            qryRepresentante.CancelUpdates();
        }
    }
    if (std::optional<std::string> erro = CriterioForaDeCem(Q_PagamentoComissao)) {
        ui::MessageDlg(*erro, ui::mtInformation, {ui::mbOK});
        rtl::Abort();
    }
    if (!mudou) return;
    db::TQuery p(kAlias);
    p.SQL.Add("SELECT REGIAO_VENDA_AGENTE, AGRUPAMENTO_AGENTE FROM ZEPRA_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :EMPRESA");
    p.ParamByName("EMPRESA").AsFloat(EmpresaAtual().AsFloat());
    p.Open();
    if (p.IsEmpty()) return;
    if (p.FieldByName("REGIAO_VENDA_AGENTE").AsFloat() == 1) {
        // The agent's own sectors, by its agent code.
        db::TQuery s(kAlias);
        s.SQL.SetText(Q_Setor.SQL.Text());
        s.ParamByName("CODIGO_REPRESENTANTE").AsFloat(CodigoRepresentante());
        s.Open();
        if (s.IsEmpty() && !Excluiu_Regiao_Representante) {
            ui::ShowMessage("É necessário o Agente possuir um Setor/Região de Venda!!!");
            rtl::Abort();
        }
    }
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
