/*
 * Reads, fills, checks and writes a person's rows in ZEPRA_RH.FUNCIONARIO, in a "PR" and a "TR"
 * variant, on queries and controls the forms pass in. ConsultaLinhas and EscritaLinhas build the
 * SQL, AbreLinha opens it, and NovaLinha completes an inserted row. Further helpers turn typed
 * codes into ids, and the checks return their failure for the caller to show. GravaLinha posts the
 * row and then makes sure of the entity's kind. The dependant, company, photo and signature
 * commands save a pending row first, because they work with its CODIGO_FUNCIONARIO.
 */
#include "registry/LinhaPessoa.h"
#include "registry/ArquivosCadastro.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Funcionario_Dependente.h"
#include "registry/U_Entidade2_Funcionario_Empresa.h"

#include <QTabWidget>

#include <memory>

#include "forms/EdicaoRegistro.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";

// Codes typed on the form turned into the row's ids.
struct TCodigoId {
    // Field of the row that receives the id found.
    const char* id;
    // Field of the row with the typed code; ConsultaLinhas has to select it under this name.
    const char* codigo;
    const char* tabela;
    // campoId and campoCodigo are columns of tabela, not of the row. The three nationality entries
    // therefore share them and differ only in id and codigo.
    const char* campoId;
    const char* campoCodigo;
};
const TCodigoId kCodigos[] = {
    {"ID_FPAS", "CODIGO_FPAS", "zepra_rh.fpas", "id_fpas", "codigo_fpas"},
    {"ID_ESTADO_CIVIL", "CODIGO_ESTADO_CIVIL", "ZEPRA_rh.estado_civil", "id_estado_civil", "codigo_estado_civil"},
    {"ID_NACIONALIDADE", "CODIGO_NACIONALIDADE", "zepra_rh.nacionalidade", "id_nacionalidade", "codigo_nacionalidade"},
    {"ID_NACIONALIDADE_PAI", "CODIGO_NACIONALIDADE_PAI", "zepra_rh.nacionalidade", "id_nacionalidade",
     "codigo_nacionalidade"},
    {"ID_NACIONALIDADE_MAE", "CODIGO_NACIONALIDADE_MAE", "zepra_rh.nacionalidade", "id_nacionalidade",
     "codigo_nacionalidade"},
    {"ID_COR_RACA", "CODIGO_COR_RACA", "zepra_rh.cor_raca", "id_cor_raca", "codigo_cor_raca"},
    {"ID_VINCULO_EMPREGATICIO", "CODIGO_VINCULO_EMPREGATICIO", "zepra_rh.vinculo_empregaticio",
     "id_vinculo_empregaticio", "codigo_vinculo_empregaticio"},
    {"ID_GRAU_INSTRUCAO", "CODIGO_GRAU_INSTRUCAO", "zepra_rh.grau_instrucao", "id_grau_instrucao",
     "codigo_grau_instrucao"},
};

// A flag whose children are 0 on a save while it is 0.
const std::pair<const char*, const char*> kFilhosZerados[] = {
    {"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_LEITOR"},
    {"PERMITE_ESTORNAR_PRODUCAO", "ESTORNAR_PRODUCAO_MANUAL"},
    {"PERMITE_EXCLUIR_DISTRIB_FIN", "ALTERAR_DISTRIBUICAO"},
    {"PESO_MANUAL", "OBRIGA_NUMERO_CAIXA_RECEPCAO"},
    {"PERMITE_ALTERAR_LOTE_IMP_EQTA", "SOLICITA_SENHA_ALTERA_LOTE"},
};

// The driver data a company may demand, in the order they are asked for.
const std::pair<const char*, const char*> kDadosMotorista[] = {
    {"ENDERECO", "É obrigatório informar Endereço quando parâmetro Comercial obriga validar os dados do motorista!"},
    {"CNH", "É obrigatório informar CNH quando parâmetro Comercial obriga validar os dados do motorista!"},
    {"NUMERO_PIS",
     "É obrigatório informar O número do PIS quando parâmetro Comercial obriga validar os dados do motorista!"},
};

// foco names the control the failure concerns. It stays empty when a rule points at none, as with
// the insurer.
TFalhaEntidade Falha(const char* regra, std::string mensagem, ui::TMsgDlgType icone, std::string foco = {})
{
    TFalhaEntidade f;
    f.regra = regra;
    f.mensagem = std::move(mensagem);
    f.icone = icone;
    f.foco = std::move(foco);
    return f;
}

} // namespace

namespace pessoa {

// A tipo of "PR" builds the employee variant; any other value builds the "TR" one. Both take the
// parameters ID_ENTIDADE, CODIGO_RE and CODIGO_EMPRESA, which AbreLinha sets.
void ConsultaLinhas(db::TStringList& sql, const char* tipo)
{
    const bool funcionario = std::string(tipo) == "PR";
    sql.Clear();
    for (const char* l :
         {"SELECT F.*,",
          "       E.CEP, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.E_MAIL, E.FONE,",
          "       E.DATA_NASCIMENTO NASCIMENTO_ENTIDADE, E.UF, E.RG_INSCRICAO, E.CPF_CNPJ,",
          "       EM.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA, FU.DESCRICAO DESCRICAO_FUNCAO,"})
        sql.Add(l);
    // The aliases C and OC exist only when their joins are added further down under the same test,
    // so the two branches must change together.
    if (funcionario)
        sql.Add("       C.CONTA NUMERO_CONTA, C.DESCRICAO DESCRICAO_CONTA, OC.DESCRICAO DESCRICAO_OBJETO_CUSTO,");
    else
        sql.Add("       CASE WHEN F.SITUACAO_BLOQUEIO = 'D' THEN 'Desbloqueado' ELSE 'Bloqueado' END::varchar(12)"
                " DESCRICAO_BLOQUEIO,");
    // The joined descriptions are outer joined, so a row with an empty lookup is still read. The
    // company is the exception: its inner join drops a row whose CODIGO_EMPRESA is missing or
    // unknown. CANCELAR_OC_GADO keeps the value as read, with 0 for null, for
    // CancelarOrdemCompraLida.
    for (const char* l :
         {"       NA.CODIGO_NACIONALIDADE, NA.DESCRICAO DESCRICAO_NACIONALIDADE,",
          "       NP.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_PAI, NP.DESCRICAO DESCRICAO_NACIONALIDADE_PAI,",
          "       NM.CODIGO_NACIONALIDADE CODIGO_NACIONALIDADE_MAE, NM.DESCRICAO DESCRICAO_NACIONALIDADE_MAE,",
          "       CR.CODIGO_COR_RACA, CR.DESCRICAO DESCRICAO_COR_RACA,",
          "       EC.CODIGO_ESTADO_CIVIL, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL,",
          "       TF.DESCRICAO DESCRICAO_TIPO_FOLHA, SI.NOME NOME_SINDICATO,",
          "       TFU.DESCRICAO DESCRICAO_TIPO_FUNCIONARIO, CA.DESCRICAO DESCRICAO_CARGO, CA.NUMERO_CBO,",
          "       HT.DESCRICAO DESCRICAO_HORARIO_TRABALHO,",
          "       GI.CODIGO_GRAU_INSTRUCAO, GI.DESCRICAO DESCRICAO_GRAU_INSTRUCAO,",
          "       TP.DESCRICAO DESCRICAO_TIPO_PAGAMENTO, B.NOME NOME_BANCO,",
          "       VE.CODIGO_VINCULO_EMPREGATICIO, VE.DESCRICAO DESCRICAO_VINCULO_EMPREGATICIO,",
          "       JT.DESCRICAO DESCRICAO_JORNADA_TRABALHO,",
          "       FP.CODIGO_FPAS, FP.DESCRICAO DESCRICAO_FPAS, FP.PERCENTUAL_FPAS,",
          "       OS.CODIGO_OCORRENCIA_SEFIP, OS.DESCRICAO DESCRICAO_OCORRENCIA_SEFIP,",
          "       CT.DESCRICAO DESCRICAO_CATEGORIA, PS.DESCRICAO DESCRICAO_PLANO_SAUDE,",
          "       CGA.DESCRICAO DESCRICAO_CAGEDA,",
          "       CONCAT(CGD.CODIGO_CAGED, ' - ', CGD.DESCRICAO)::varchar(120) DESCRICAO_CAGEDD,",
          "       CONCAT(CD.CODIGO_CAUSA_DEMISSAO, ' - ', CD.DESCRICAO)::varchar(120) CAUSA_DEMISSAO,",
          "       CONCAT(F.ID_TIPO_AVISO, ' - ', TA.DESCRICAO)::varchar(120) DESCRICAO_TIPO_AVISO,",
          "       BF.NOME NOME_BANCO_FGTS, NVL(F.CANCELAR_ORDEM_COMPRA_GADO, 0) CANCELAR_OC_GADO,",
          "       SG.NOME NOME_SEGURADORA",
          "  FROM ZEPRA_RH.FUNCIONARIO F",
          "  JOIN ZEPRA_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = F.CODIGO_EMPRESA",
          "  LEFT JOIN ZEPRA_VEN.ENTIDADE E ON E.ID_ENTIDADE = F.ID_ENTIDADE",
          "  LEFT JOIN ZEPRA_RH.FUNCAO FU ON FU.CODIGO_FUNCAO = F.CODIGO_FUNCAO"})
        sql.Add(l);
    if (funcionario) {
        sql.Add("  LEFT JOIN ZEPRA_FIS.CONTA_CONTABIL C ON C.CODIGO_CONTA_CONTABIL = F.CONTA_CONTABIL");
        sql.Add("  LEFT JOIN ZEPRA_GER.OBJETO_CUSTO OC ON OC.CODIGO_OBJETO_CUSTO = F.CODIGO_OBJETO_CUSTO");
    }
    for (const char* l :
         {"  LEFT JOIN ZEPRA_RH.NACIONALIDADE NA ON NA.ID_NACIONALIDADE = F.ID_NACIONALIDADE",
          "  LEFT JOIN ZEPRA_RH.NACIONALIDADE NP ON NP.ID_NACIONALIDADE = F.ID_NACIONALIDADE_PAI",
          "  LEFT JOIN ZEPRA_RH.NACIONALIDADE NM ON NM.ID_NACIONALIDADE = F.ID_NACIONALIDADE_MAE",
          "  LEFT JOIN ZEPRA_RH.COR_RACA CR ON CR.ID_COR_RACA = F.ID_COR_RACA",
          "  LEFT JOIN ZEPRA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = F.ID_ESTADO_CIVIL",
          "  LEFT JOIN ZEPRA_RH.TIPO_FOLHA TF ON TF.ID_TIPO_FOLHA = F.ID_TIPO_FOLHA",
          "  LEFT JOIN ZEPRA_RH.SINDICATO SI ON SI.ID_SINDICATO = F.ID_SINDICATO",
          "  LEFT JOIN ZEPRA_RH.TIPO_FUNCIONARIO TFU ON TFU.ID_TIPO_FUNCIONARIO = F.ID_TIPO_FUNCIONARIO",
          "  LEFT JOIN ZEPRA_RH.CARGO CA ON CA.ID_CARGO = F.ID_CARGO",
          "  LEFT JOIN ZEPRA_RH.HORARIO_TRABALHO HT ON HT.ID_HORARIO_TRABALHO = F.ID_HORARIO_TRABALHO",
          "  LEFT JOIN ZEPRA_RH.GRAU_INSTRUCAO GI ON GI.ID_GRAU_INSTRUCAO = F.ID_GRAU_INSTRUCAO",
          "  LEFT JOIN ZEPRA_RH.TIPO_PAGAMENTO TP ON TP.ID_TIPO_PAGAMENTO = F.ID_TIPO_PAGAMENTO",
          "  LEFT JOIN ZEPRA_FIN.BANCO B ON B.CODIGO_BANCO = F.CODIGO_BANCO",
          "  LEFT JOIN ZEPRA_RH.VINCULO_EMPREGATICIO VE ON VE.ID_VINCULO_EMPREGATICIO = F.ID_VINCULO_EMPREGATICIO",
          "  LEFT JOIN ZEPRA_RH.JORNADA_TRABALHO JT ON JT.ID_JORNADA_TRABALHO = F.ID_JORNADA_TRABALHO",
          "  LEFT JOIN ZEPRA_RH.FPAS FP ON FP.ID_FPAS = F.ID_FPAS",
          "  LEFT JOIN ZEPRA_RH.OCORRENCIA_SEFIP OS ON OS.ID_OCORRENCIA_SEFIP = F.ID_OCORRENCIA_SEFIP",
          "  LEFT JOIN ZEPRA_RH.CATEGORIA_TRABALHADOR CT ON CT.ID_CATEGORIA_TRABALHADOR = F.ID_CATEGORIA_TRABALHADOR",
          "  LEFT JOIN ZEPRA_RH.PLANO_SAUDE PS ON PS.ID_PLANO_SAUDE = F.ID_PLANO_SAUDE",
          "  LEFT JOIN ZEPRA_RH.CAGED CGA ON CGA.ID_CAGED = F.ID_CAGED_ADMISSAO",
          "  LEFT JOIN ZEPRA_RH.CAGED CGD ON CGD.ID_CAGED = F.ID_CAGED_DEMISSAO",
          "  LEFT JOIN ZEPRA_RH.CAUSA_DEMISSAO CD ON CD.ID_CAUSA_DEMISSAO = F.ID_CAUSA_DEMISSAO",
          "  LEFT JOIN ZEPRA_RH.TIPO_AVISO TA ON TA.ID_TIPO_AVISO = F.ID_TIPO_AVISO",
          "  LEFT JOIN ZEPRA_FIN.BANCO BF ON BF.CODIGO_BANCO = F.CODIGO_BANCO_FGTS",
          "  LEFT JOIN ZEPRA_FIS.SEGURADORA SG ON SG.ID_SEGURADORA = F.ID_SEGURADORA",
          " WHERE F.ID_ENTIDADE = :ID_ENTIDADE"})
        sql.Add(l);
    // The literal is picked from two constants, so the text of tipo itself never enters the SQL.
    sql.Add(std::string("   AND F.TIPO = '") + (funcionario ? "PR" : "TR") + "'");
    if (funcionario) {
        // 0 compares the column with itself: rows without a registration
        // number are never read.
        sql.Add("   AND F.CODIGO_RE = CASE WHEN :CODIGO_RE = 0 THEN F.CODIGO_RE ELSE :CODIGO_RE END");
    } else {
        // EXISTS rather than a join: an entity with several relationship rows would otherwise
        // bring the same FUNCIONARIO row back several times.
        sql.Add("   AND EXISTS (SELECT 1 FROM ZEPRA_VEN.RELACIONAMENTO_ENTIDADE R");
        sql.Add("                 JOIN ZEPRA_VEN.TIPO_ENTIDADE T ON T.ID_TIPO_ENTIDADE = R.ID_TIPO_ENTIDADE");
        sql.Add("                WHERE R.ID_ENTIDADE = F.ID_ENTIDADE AND T.CODIGO_TIPO_ENTIDADE = 10)");
        // A row without a registration number is found by 0.
        sql.Add("   AND (:CODIGO_RE = 0 OR F.CODIGO_RE = :CODIGO_RE)");
    }
    // 0 stands for whichever company the row has. Comparing the column with itself loses nothing
    // here, because the inner join has already dropped rows without a company.
    sql.Add("   AND F.CODIGO_EMPRESA = CASE WHEN :CODIGO_EMPRESA = 0 THEN F.CODIGO_EMPRESA ELSE :CODIGO_EMPRESA END");
    // Rows without a dismissal date come first, then the latest dismissals, so the query opens on
    // a row still in force when there is one.
    sql.Add(" ORDER BY F.DATA_DEMISSAO DESC NULLS FIRST");
}

// Each variant passes its own column lists. Inserting NOME and ALTERAR_FINANCEIRO_MATRICULA gives
// "(NOME, ALTERAR_FINANCEIRO_MATRICULA) VALUES (:NOME, 0)". The names are pasted into the SQL as
// they are, so they must be real column names, and neither list may be empty or the statement is
// malformed.
void EscritaLinhas(db::TUpdateSQL& u, const std::vector<std::string>& insercao,
                   const std::vector<std::string>& alteracao)
{
    std::string nomes, valores, sets;
    for (const std::string& coluna : insercao) {
        nomes += (nomes.empty() ? "" : ", ") + coluna;
        valores += (valores.empty() ? "" : ", ") +
                   (coluna == "ALTERAR_FINANCEIRO_MATRICULA" ? std::string("0") : ":" + coluna);
    }
    // The first column brings the SET and later ones a comma. LIBERACAO_MODO is never updated to
    // null: a null is written as 'N'.
    for (const std::string& coluna : alteracao)
        sets += (sets.empty() ? "   SET " : ",\n       ") + coluna + " = " +
                (coluna == "LIBERACAO_MODO" ? std::string("NVL(:LIBERACAO_MODO::varchar, 'N')") : ":" + coluna);
    u.InsertSQL.SetText("INSERT INTO ZEPRA_RH.FUNCIONARIO\n  (" + nomes + ")\nVALUES\n  (" + valores + ")");
    // The OLD_ prefix asks for the key as it was read, so the statement finds the stored row
    // whatever the edited fields now hold.
    u.ModifySQL.SetText("UPDATE ZEPRA_RH.FUNCIONARIO\n" + sets + "\n WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
    u.DeleteSQL.SetText("DELETE FROM ZEPRA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO");
}

// The outer join keeps a permitted company in the list even when its code has no row in EMPRESA;
// its name and CGC are then empty.
void ConsultaEmpresas(db::TStringList& sql)
{
    Linhas(sql, {"SELECT FE.SEQUENCIAL_FUNCIONARIO_EMPRESA, FE.CODIGO_EMPRESA, FE.CODIGO_FUNCIONARIO,",
                 "       E.RAZAO_SOCIAL, E.CGC", "  FROM ZEPRA_RH.FUNCIONARIO_EMPRESA FE",
                 "  LEFT JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = FE.CODIGO_EMPRESA",
                 " WHERE FE.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO", " ORDER BY FE.CODIGO_EMPRESA"});
}

void ConsultaDependentes(db::TQuery& dependentes)
{
    // The mask belongs to a field of the open query, so it is set after each opening, including
    // those made by ReabreLista. The parameter is read anew each time, and without one the mask is
    // empty.
    dependentes.AfterOpen = [](db::TQuery& q) {
        const rtl::Variant mascara = LerParametro("MASCARA_CPF");
        q.FieldByName("CPF").EditMask = mascara.IsNull() ? std::string() : mascara.AsString();
    };
    Linhas(dependentes.SQL, {"SELECT D.*, N.DESCRICAO DESCRICAO_NACIONALIDADE, EC.DESCRICAO DESCRICAO_ESTADO_CIVIL",
                 "  FROM ZEPRA_RH.DEPENDENTE D",
                 // Outer joins: a dependant without nationality or marital status is listed too.
                 "  LEFT JOIN ZEPRA_RH.NACIONALIDADE N ON N.ID_NACIONALIDADE = D.ID_NACIONALIDADE",
                 "  LEFT JOIN ZEPRA_RH.ESTADO_CIVIL EC ON EC.ID_ESTADO_CIVIL = D.ID_ESTADO_CIVIL",
                 " WHERE D.CODIGO_FUNCIONARIO = :CODIGO_FUNCIONARIO"});
}

// Reads a child list again for the current row. With a chave the cursor goes to the record whose
// key is CSeq, or to the last record when that key isn't found; with a null chave it stays where
// Open left it.
void ReabreLista(db::TQuery& lista, db::TQuery& linha, const char* chave, int CSeq)
{
    lista.Close();
    lista.ParamByName("CODIGO_FUNCIONARIO").AsFloat(linha.FieldByName("CODIGO_FUNCIONARIO").AsFloat());
    lista.Open();
    if (chave && !lista.Locate(chave, {rtl::Variant(double(CSeq))})) lista.Last();
}

// The person's first row takes the entity's own id as its code, and later rows take a number from
// the sequence. Entity 500 without rows gets 500; once any row exists for it, of either TIPO, the
// next one gets the sequence's next value.
double CodigoNovaLinha(double idEntidade)
{
    db::TQuery existe(kAlias);
    existe.SQL.Add("SELECT 1 FROM ZEPRA_RH.FUNCIONARIO WHERE ID_ENTIDADE = :ID_ENTIDADE");
    existe.ParamByName("ID_ENTIDADE").AsFloat(idEntidade);
    existe.Open();
    return existe.IsEmpty() ? idEntidade : ProximoSequencial("ZEPRA_VEN.SQ_ENTIDADE");
}

// On a row read from the database the join fills these fields; an inserted row has no join result
// yet, so they are copied here. The birth date goes to NASCIMENTO_ENTIDADE because F.* already
// brings a DATA_NASCIMENTO of its own; GravaLinha copies it across on saving.
void CopiaEntidade(db::TQuery& linha, db::TQuery& entidade)
{
    const std::pair<const char*, const char*> copias[] = {
        {"CEP", "CEP"},       {"ENDERECO", "ENDERECO"}, {"NUMERO", "NUMERO"},
        {"BAIRRO", "BAIRRO"}, {"CIDADE", "CIDADE"},     {"UF", "UF"},
        {"E_MAIL", "E_MAIL"}, {"FONE", "FONE"},         {"NASCIMENTO_ENTIDADE", "DATA_NASCIMENTO"}};
    for (const auto& [campo, daEntidade] : copias)
        linha.FieldByName(campo).AsVariant(entidade.FieldByName(daEntidade).AsVariant());
}

void TituloLinha(QWidget& form, const char* papel, db::TQuery& linha, db::TQuery& entidade)
{
    // An inserted row has no code or name of its own yet, so the title then shows the entity's
    // CODIGO_ENTIDADE and NOME. A stored row shows its CODIGO_FUNCIONARIO.
    const bool novo = linha.State() == db::dsInsert;
    db::TQuery& quem = novo ? entidade : linha;
    form.setWindowTitle(QString::fromStdString(std::string(papel) + ": " +
                                               quem.FieldByName(novo ? "CODIGO_ENTIDADE" : "CODIGO_FUNCIONARIO").AsString() +
                                               " - " + quem.FieldByName("NOME").AsString()));
}

// Expects linha to be in insert already: the title depends on that state, and the assignments need
// a row open for writing.
void NovaLinha(QWidget& form, const char* papel, db::TQuery& linha, db::TQuery& entidade,
               const std::function<void()>& padroes)
{
    TituloLinha(form, papel, linha, entidade);
    linha.FieldByName("ID_ENTIDADE").AsVariant(entidade.FieldByName("ID_ENTIDADE").AsVariant());
    // The entity id is set before the defaults, so padroes can rely on it. What follows overrides
    // padroes: the disability type ends empty and the address fields end with the entity's values.
    padroes();
    linha.FieldByName("TIPO_DEFICIENCIA").Clear();
    CopiaEntidade(linha, entidade);
}

// Passing 0 as codigo_re or codigo_empresa lifts that filter. The query is closed first so that
// Open runs it with the new parameters.
void AbreLinha(db::TQuery& linha, double id_entidade, double codigo_re, double codigo_empresa)
{
    linha.Close();
    linha.ParamByName("ID_ENTIDADE").AsFloat(id_entidade);
    linha.ParamByName("CODIGO_RE").AsFloat(codigo_re);
    linha.ParamByName("CODIGO_EMPRESA").AsFloat(codigo_empresa);
    linha.Open();
}

// Drops the open edit first and the cached changes after it, then returns to the first page. Only
// the queries in consultas are closed; linha stays open unless it is listed there too.
void DescartaLinha(db::TQuery& linha, QTabWidget& paginas, std::initializer_list<db::TQuery*> consultas)
{
    if (edicao::Editando(linha)) linha.Cancel();
    linha.CancelUpdates();
    paginas.setCurrentIndex(0);
    for (db::TQuery* c : consultas) c->Close();
}

void HabilitaEmpresa(ui::TDBEdit* empresa, ui::TSpeedButton* pesquisa, bool habilita)
{
    empresa->setEnabled(habilita);
    pesquisa->setEnabled(habilita);
    Cor(empresa, habilita);
}

bool RegraEmpresa(db::TQuery& linha, ui::TDBEdit* empresa, ui::TSpeedButton* pesquisa)
{
    // The company can be chosen only while no stored row exists. Once one is read, its company is
    // fixed and both the edit and its search button are off.
    const bool escolhe = linha.State() == db::dsInsert || linha.IsEmpty();
    HabilitaEmpresa(empresa, pesquisa, escolhe);
    return escolhe;
}

// Refreshes the company name after the code changes, since the join fills it only when the query
// is opened. Without a code it returns false and leaves the old name in place.
bool RazaoSocialEmpresa(db::TQuery& linha)
{
    const db::TField& empresa = linha.FieldByName("CODIGO_EMPRESA");
    if (empresa.IsNull()) return false;
    linha.FieldByName("RAZAO_SOCIAL_EMPRESA")
        .AsVariant(BuscaCampo("ZEPRA_FIS.Empresa", "RAZAO_SOCIAL", "CODIGO_EMPRESA", "", empresa.AsFloat()));
    return true;
}

void LigaPesquisaEmpresa(QObject* form, ui::TDataSource* ds, ui::TDBEdit* empresa, ui::TSpeedButton* pesquisa,
                         const std::function<void()>& saida)
{
    ui::Connect(pesquisa, &QToolButton::clicked, form, [ds, empresa, saida] {
        // The edit's state is tested at each click, so a button enabled on its own still can't
        // change a company that RegraEmpresa has locked.
        if (!empresa->isEnabled()) return;
        Pesquisa(ds, empresa,
                 "SELECT Razao_Social \"Razão Social\", Codigo_Empresa \"Código\" FROM ZEPRA_FIS.EMPRESA"
                 " ORDER BY Razao_Social",
                 2, {}, saida, false);
    });
}

// Every id in kCodigos is overwritten by the result of its lookup, so a code that isn't found
// leaves the id null. The row must be in insert or edit and come from ConsultaLinhas, which
// selects the code fields.
void CodigosParaIds(db::TQuery& q)
{
    for (const TCodigoId& c : kCodigos)
        q.FieldByName(c.id).AsVariant(
            BuscaCampo(c.tabela, c.campoId, c.campoCodigo, "", q.FieldByName(c.codigo).AsFloat()));
}

// PERMITE_ESTORNAR_PRODUCAO at 0 sets both ESTORNAR_PRODUCAO_LEITOR and ESTORNAR_PRODUCAO_MANUAL
// to 0; at 1 they keep their values. No child in the table is itself a parent, so the order of the
// pairs doesn't matter.
void ZeraDependentes(db::TQuery& q)
{
    for (const auto& [pai, filho] : kFilhosZerados)
        if (q.FieldByName(pai).AsFloat() == 0) q.FieldByName(filho).AsInteger(0);
}

void OcorrenciaSefipParaId(db::TQuery& q)
{
    // This code is looked up as text, unlike the numeric ones in kCodigos, and an empty one clears
    // the id without a lookup.
    const std::string codigo = Texto(q.FieldByName("CODIGO_OCORRENCIA_SEFIP"));
    if (codigo.empty()) {
        q.FieldByName("ID_OCORRENCIA_SEFIP").Clear();
        return;
    }
    const rtl::Variant id =
        BuscaCampo("ZEPRA_RH.OCORRENCIA_SEFIP", "ID_OCORRENCIA_SEFIP", "CODIGO_OCORRENCIA_SEFIP", "", codigo);
    q.FieldByName("ID_OCORRENCIA_SEFIP").AsFloat(rtl::StrToFloat(id.IsNull() ? std::string() : id.AsString()));
}

void CancelarOrdemCompraLida(db::TQuery& q)
{
    // The value read (0 when the row had none), also on a new row.
    const db::TField& lido = q.FieldByName("CANCELAR_OC_GADO");
    // Only a null is replaced, so a value set on the form stands. If the row held null when read,
    // CANCELAR_OC_GADO is 0 and 0 is stored.
    if (q.FieldByName("CANCELAR_ORDEM_COMPRA_GADO").IsNull())
        q.FieldByName("CANCELAR_ORDEM_COMPRA_GADO").AsFloat(lido.IsNull() ? 0 : lido.AsFloat());
}

bool PISValido(const std::string& pis)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT ZEPRA.VALIDA_PIS(:PIS) RESULT FROM DUAL");
    q.ParamByName("PIS").AsString(pis);
    q.Open();
    // The database function decides, and any result but 0 counts as valid. A select from DUAL
    // gives exactly one row, so there is no test for an empty result.
    return q.Fields[0].AsFloat() != 0;
}

// Looks for the same numeric reference on rows of other entities, in every company and of either
// TIPO. Two rows of one person may share a reference. The message names the first row found.
std::optional<TFalhaEntidade> ReferenciaDeOutraEntidade(db::TQuery& q)
{
    // The typed reference counts as 0 when empty; a stored empty one
    // matches nothing.
    db::TQuery c(kAlias);
    c.SQL.Add("SELECT CODIGO_FUNCIONARIO, NOME FROM ZEPRA_RH.FUNCIONARIO");
    c.SQL.Add(" WHERE ID_ENTIDADE <> :ID_ENTIDADE AND REFERENCIA_NUMERICA = :REFERENCIA_NUMERICA");
    c.ParamByName("ID_ENTIDADE").AsFloat(q.FieldByName("ID_ENTIDADE").AsFloat());
    c.ParamByName("REFERENCIA_NUMERICA").AsFloat(q.FieldByName("REFERENCIA_NUMERICA").AsFloat());
    c.Open();
    if (c.IsEmpty()) return std::nullopt;
    return Falha("referência numérica",
                 "A Referência Numérica " + q.FieldByName("REFERENCIA_NUMERICA").AsString() +
                     " ,  já está cadastrada para o funcionário: " + c.FieldByName("CODIGO_FUNCIONARIO").AsString() +
                     " - " + c.FieldByName("NOME").AsString() + "!",
                 ui::mtInformation, "DBEdit_Referencia");
}

// Changes the row as well as checking it, so the row must be in insert or edit. With
// DEFICIENTE_FISICO at 0 a type left from before is cleared; at 1 an empty type is the failure.
std::optional<TFalhaEntidade> TipoDeficiencia(db::TQuery& q)
{
    const double deficiente = q.FieldByName("DEFICIENTE_FISICO").AsFloat();
    if (deficiente == 0) q.FieldByName("TIPO_DEFICIENCIA").Clear();
    if (deficiente == 1 && q.FieldByName("TIPO_DEFICIENCIA").IsNull())
        return Falha("deficiência", "Informar o Tipo da Deficiência !", ui::mtInformation, "cbTipoDeficiencia");
    return std::nullopt;
}

std::optional<TFalhaEntidade> SeguradoraDesconhecida(db::TQuery& q)
{
    const db::TField& id = q.FieldByName("ID_SEGURADORA");
    // The table is searched by the very id it should return, so a null result means that no such
    // insurer exists. A row without an insurer passes.
    if (id.IsNull() || !BuscaCampo("ZEPRA_FIS.SEGURADORA", "ID_SEGURADORA", "ID_SEGURADORA", "", id.AsFloat()).IsNull())
        return std::nullopt;
    return Falha("seguradora", "ATENÇÃO! Seguradora não localizada. Por favor verifique.", ui::mtError);
}

// Returns the message for the first missing item, or nothing when the rule doesn't apply. It
// applies only if the row's function is the configured driver function and the current company,
// not the row's, has OBRIGATORIO_MOTORISTA_CTE at 1.
std::optional<std::string> FaltaDadoMotorista(db::TQuery& q, db::TQuery& entidade, bool pis)
{
    const rtl::Variant motorista = LerParametro("CODIGO_FUNCAO_MOTORISTA");
    const std::string configurada = motorista.IsNull() ? std::string() : rtl::Trim(motorista.AsString());
    if (Texto(q.FieldByName("CODIGO_FUNCAO")) != configurada) return std::nullopt;
    db::TQuery p(kAlias);
    p.SQL.Add("SELECT OBRIGATORIO_MOTORISTA_CTE FROM ZEPRA_VEN.PARAMETROS");
    p.SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    p.ParamByName("CODIGO_EMPRESA").AsFloat(EmpresaAtual().AsFloat());
    p.Open();
    if (p.IsEmpty() || p.Fields[0].AsFloat() != 1) return std::nullopt;
    for (const auto& [campo, mensagem] : kDadosMotorista) {
        const std::string nome = campo;
        // Leaving the loop works because NUMERO_PIS is the last entry; one added after it would go
        // unchecked whenever pis is false.
        if (nome == "NUMERO_PIS" && !pis) break;
        // The address is tested on the entity's row, its source; the row being edited holds just a
        // joined copy. The other items are its own columns.
        const db::TField& valor = nome == "ENDERECO" ? entidade.FieldByName(campo) : q.FieldByName(campo);
        if (Texto(valor).empty()) return std::string(mensagem);
    }
    return std::nullopt;
}

// Returns false when nothing is pending. Otherwise the id and name are taken from the entity form
// through e, so F_Entidade2_Detalhe must exist. Failures pass on as exceptions, with the row back
// in edit.
bool GravaLinha(db::TQuery& q, TEntidade& e, TTipoEntidade tipo)
{
    if (!edicao::Editando(q)) return false;
    F_Entidade2_Detalhe->PegaDadosEntidade(e);
    q.FieldByName("ID_ENTIDADE").AsInteger(e.ID);
    q.FieldByName("NOME").AsString(e.Nome);
    // The form's birth date lives in NASCIMENTO_ENTIDADE, a joined column; this puts it into the
    // column the table stores.
    q.FieldByName("DATA_NASCIMENTO").AsVariant(q.FieldByName("NASCIMENTO_ENTIDADE").AsVariant());
    // Shared by both steps that can fail. It leaves alone a row still in edit, and a closed or
    // empty query, where there is no row to return to.
    auto voltaEdicao = [&q] {
        if (!edicao::Editando(q) && q.Active() && !q.IsEmpty()) q.Edit();
    };
    // Each save commits at once; inside the entity form's transaction a
    // failure undoes this save only.
    edicao::AplicaNaTransacao(q, [&q] { q.Post(); }, nullptr, 0, voltaEdicao);
    try {
        // Runs after the row's own save has finished, so a failure at this point needs its own
        // handler to put the row back in edit.
        GaranteRelacionamento(e.ID, F_Entidade2_Detalhe->IdTipo(tipo));
    } catch (...) {
        voltaEdicao();
        throw;
    }
    return true;
}

// The action is set before the message box opens, so the apply is told to stop and the user sees
// the database's own text.
void ErroGravacao(db::EDatabaseError& E, db::TUpdateAction& UpdateAction)
{
    UpdateAction = db::uaAbort;
    ui::MessageDlg("Erro durante a gravação dos dados.\r" + E.Message(), ui::mtError, {ui::mbOK});
}

double CodigoLinha(db::TQuery& linha)
{
    // 0 stands for no row, so callers can ask for the code without testing the query first.
    return linha.Active() && !linha.IsEmpty() ? linha.FieldByName("CODIGO_FUNCIONARIO").AsFloat() : 0;
}

bool PreparaLinha(const TFormLinha& f)
{
    // Editing an empty dataset starts an insert. The new row then counts as pending and is saved
    // on the next line, which gives the child dialogs a stored code to attach to.
    if (f.linha.IsEmpty()) f.ds->Edit();
    // True when nothing is pending or the save worked; a false from f.grava makes the callers stop
    // before opening their dialog.
    return !edicao::Editando(f.linha) || f.grava();
}

void AbreDependente(const TFormLinha& f, std::optional<int> dependente)
{
    if (!PreparaLinha(f)) return;
    std::unique_ptr<TF_Entidade2_Funcionario_Dependente> d(
        ui::CreateForm<TF_Entidade2_Funcionario_Dependente>(f.form));
    // With a dependente that record is opened for change; without one a new record is started.
    // CodigoLinha is read only now, after PreparaLinha, because a new row may get its code during
    // the save.
    if (dependente) d->PreparaDetalheAltera(int(CodigoLinha(f.linha)), *dependente, -1, true);
    else d->PreparaDetalhe(int(CodigoLinha(f.linha)), -1, true);
    d->Entidade = f.entidade;
    ui::ShowModal(*d);
}

void AbreEmpresa(const TFormLinha& f)
{
    if (!PreparaLinha(f)) return;
    std::unique_ptr<TF_Entidade2_Funcionario_Empresa> d(ui::CreateForm<TF_Entidade2_Funcionario_Empresa>(f.form));
    d->PreparaDetalhe(int(CodigoLinha(f.linha)), -1, true);
    d->Entidade = f.entidade;
    ui::ShowModal(*d);
}

// Each name in chaves must be both a parameter of sql and a field of lista: the current record
// supplies the values. For {"CODIGO_FUNCIONARIO"} the list's CODIGO_FUNCIONARIO is bound to
// :CODIGO_FUNCIONARIO. nome is the field shown in the question.
void ExcluiLinha(db::TQuery& lista, const char* nome, const std::string& sql, const std::vector<const char*>& chaves,
                 const std::function<void()>& reabre)
{
    if (!lista.Active() || lista.IsEmpty()) return;
    const std::string pergunta = "Deseja excluir esta linha (" + rtl::Trim(lista.FieldByName(nome).AsString()) + ")?";
    if (ui::MessageBox(pergunta, "Mensagem", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES) return;
    // The destructor reads the list again on either way out, whether the delete worked or threw.
    // Being declared before d, it runs after that query has been destroyed. The early returns
    // above skip it, as nothing has changed by then.
    struct Reabre {
        const std::function<void()>& r;
        ~Reabre() { r(); }
    } depois{reabre};
    db::TQuery d(kAlias);
    d.SQL.Add(sql);
    for (const char* c : chaves) d.ParamByName(c).AsFloat(lista.FieldByName(c).AsFloat());
    d.ExecSQL();
}

// A pending row is saved before the file is chosen, because the photo is stored under the row's
// code. Cancelling the file dialog therefore leaves that save done.
void EscolheFoto(const TFormLinha& f, cadastro::TImagemArquivo* imagem)
{
    if (edicao::Editando(f.linha) && !f.grava()) return;
    const QString arquivo = cadastro::EscolheArquivo(f.form, "OpenPictureDialog1",
                                                     "Bitmaps (*.bmp)|*.bmp|Jpg (*.jpg)|*.jpg|(*.*)|*.*", "bmp");
    if (arquivo.isEmpty()) return;
    cadastro::GravaFoto(CodigoLinha(f.linha), arquivo);
    // The picture is read back from where it was stored, so the form shows what was saved rather
    // than the chosen file.
    MostraFoto(f.linha, imagem);
}

void MostraFoto(db::TQuery& linha, cadastro::TImagemArquivo* imagem)
{
    // When no photo is found the control isn't touched and goes on showing what it had.
    // MostraAssinatura differs: it hands over whatever was read.
    if (std::optional<QImage> foto = cadastro::LeFoto(CodigoLinha(linha))) imagem->Mostra(foto);
}

void EscolheAssinatura(const TFormLinha& f, cadastro::TImagemArquivo* imagem)
{
    // Unlike the photo, a signature may be asked for with no row yet: one is started here and
    // saved on the next line, so it has a code.
    if (f.linha.IsEmpty()) f.ds->Edit();
    if (edicao::Editando(f.linha) && !f.grava()) return;
    const QString arquivo = cadastro::EscolheArquivo(f.form, "OpenPictureDialog2", "Bitmaps (*.bmp)|*.bmp", "bmp");
    if (arquivo.isEmpty()) return;
    const QImage assinatura = cadastro::GravaAssinatura(CodigoLinha(f.linha), arquivo);
    // The row goes back into edit once the signature is stored, so it counts as pending again for
    // the form's save and close.
    f.ds->Edit();
    imagem->Mostra(assinatura);
}

void MostraAssinatura(db::TQuery& linha, cadastro::TImagemArquivo* imagem)
{
    imagem->Mostra(cadastro::LeAssinatura(CodigoLinha(linha)));
}

} // namespace pessoa
