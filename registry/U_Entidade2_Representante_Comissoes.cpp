// The agent's commissions: the agent kind and the team commission, the
// code fields' leave rules, the payment criteria, and the grouping.
#include "registry/U_Entidade2_Representante.h"

#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_CriterioPagamentoComissao.h"

using namespace cadastro;
using namespace representante;

namespace {

constexpr const char* kAlias = "Data_Base";

} // namespace

// --- Commissions ------------------------------------------------------------------

void TF_Entidade2_Representante::rgTipoAgenteChange()
{
    // Kinds G and S are the two that may have a team commission, so they show its box at once.
    // Leaving them for another kind must first pass the two checks further down.
    db::TQuery& q = qryRepresentante;
    const std::string tipo = Texto(q.FieldByName("TIPO_AGENTE"));
    if (tipo == "G" || tipo == "S") {
        gbComissaoEquipe->setVisible(true);
        tipoAgenteMostrado_ = tipo;
        return;
    }
    // Puts back the last accepted kind before aborting, so the row and tipoAgenteMostrado_ agree
    // again. With G accepted and P chosen, a refusal writes G back and leaves the box visible.
    auto volta = [this, &q](const char* texto) {
        ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
        q.FieldByName("TIPO_AGENTE").AsString(tipoAgenteMostrado_);
        rtl::Abort();
    };
    // Both checks come before the box is hidden; otherwise a row could keep a team commission
    // whose controls the user can no longer see.
    if (q.FieldByName("RECEBE_COMISSAO_EQUIPE").AsString() == "1")
        volta("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Recebe Comissão por Equipe\" estiver "
              "marcado. !");
    if (!NuloOuZero(q.FieldByName("ID_TIPO_COMISSAO_EQUIPE")))
        volta("Não é Permitido alterar o Tipo do Agente quando o Parâmetro \"Tipo Comissão\" do grupo \"Recebe "
              "Comissão por Equipe\" for informado. !");
    gbComissaoEquipe->setVisible(false);
    tipoAgenteMostrado_ = tipo;
}

// A valor of 1 unlocks the team commission controls if the form is active. Another value locks
// them, and during an edit it also clears a type already set: with type 7 in the row, valor 0
// empties both the code and its description. Outside an edit the row is left untouched.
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
    // The manager is shown before the edit check, so it is refreshed on a row that is just being
    // viewed too.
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
            // The focus goes back only to a visible and enabled edit, since AtualizaComissaoEquipe
            // may have locked the team one.
            if (ui::TDBEdit* e = Edits.at(campo); e->isVisible() && e->isEnabled()) e->setFocus();
            return;
        }
        if (equipe) {
            q.FieldByName("DESCRICAO_TIPO_COMISSAO_EQUIPE").AsVariant(t.Fields[0].AsVariant());
            q.FieldByName("COMPOSICAO").AsVariant(t.Fields[1].AsVariant());
        } else {
            q.FieldByName("DESCRICAO_TIPO_COMISSAO").AsVariant(t.Fields[0].AsVariant());
            // The query has to be closed and opened again to read the rows of the new type;
            // setting the parameter alone does not change what it already holds.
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
    // Each row tells which table, column and key give the description of a code, under which extra
    // condition, and which field receives it. An account is looked up among the active ones.
    static constexpr TDescricao kDescricoes[] = {
        {"ID_TIPO_FECHAMENTO_COMISSAO", "ZEPRA_FIN.TIPO_FECHAMENTO_COMISSAO", "DESCRICAO", "ID_TIPO_FECHAMENTO_COMISSAO",
         "", "DESC_TIPO_FECHAMENTO_COMISSAO"},
        {"NUMERO_CONTA", "ZEPRA_FIS.CONTA_CONTABIL", "DESCRICAO", "CONTA", "ativa = 1", "DESCRICAO_CONTA"},
        {"CODIGO_OBJETO_CUSTO", "ZEPRA_GER.OBJETO_CUSTO", "DESCRICAO", "CODIGO_OBJETO_CUSTO", "", "DESCRICAO_OBJ_CUSTO"},
    };
    for (const TDescricao& d : kDescricoes)
        if (campo == d.campo) {
            // A null code ends here, except for the account: that one still goes through the
            // lookup, and its description is overwritten with the result.
            if (campo != "NUMERO_CONTA" && v.IsNull()) return;
            q.FieldByName(d.destino).AsVariant(BuscaCampo(d.tabela, d.coluna, d.chave, d.condicao, v.AsVariant()));
        }
}

// Operation 0 adds a criterion, 1 changes the current one and 2 deletes it. With an empty list 1
// and 2 do nothing, though the list is still read again.
void TF_Entidade2_Representante::OperacaoCriterio(int operacao)
{
    // The agent's pending changes are saved before a criterion is touched, then the row returns to
    // edit so the user can go on. If the save throws, the criteria form is not created.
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
    // The form is destroyed before its global pointer is cleared and before the list is read
    // again. The failure path repeats these steps, so the pointer does not outlive the form and
    // the list shows what was stored before the error goes on.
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
    // Without a saved agent the grouping has no row to hang on, so a refused save stops here.
    if (!SalvaAntes()) return;
    if (item != 0 && item != 1) return;
    db::TBlock b(kAlias);
    // The update runs first and the insert fills the gap. If the agent has a row, the update sets
    // it and NOT EXISTS makes the insert add nothing; if not, the update touches no row and the
    // insert adds one. Both are in one block, so they commit together.
    b.Add("UPDATE ZEPRA_VEN.AGRUPAMENTO_AGENTE SET TIPO_AGRUPAMENTO = :TIPO WHERE CODIGO_REPRESENTANTE = :CODIGO");
    b.Add("INSERT INTO ZEPRA_VEN.AGRUPAMENTO_AGENTE (ID_AGRUPAMENTO_AGENTE, CODIGO_REPRESENTANTE, TIPO_AGRUPAMENTO)"
          " SELECT NEXTVAL('ZEPRA_VEN.SQ_AGRUPAMENTO_AGENTE'), :CODIGO, :TIPO FROM DUAL WHERE NOT EXISTS"
          " (SELECT 1 FROM ZEPRA_VEN.AGRUPAMENTO_AGENTE WHERE CODIGO_REPRESENTANTE = :CODIGO)");
    b.ParamByName("TIPO").AsInteger(item);
    b.ParamByName("CODIGO").AsFloat(CodigoRepresentante());
    b.EndsWithCommit = true;
    b.Execute();
}

