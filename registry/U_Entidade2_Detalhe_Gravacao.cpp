// Saving the entity: the postcode check, the entity row and the copy of its
// identity, document and address into each role row it has. The entity's
// statement and the copies run as one unit inside the form's transaction:
// a failure of any of them undoes them all and the save fails.
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/U_Entidade2_Detalhe_Comandos.h"

#include "forms/U_CEP.h"
#include "platform/db/Block.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr const char* kAlias = "Data_Base";

// A statement of an update object into the block, with the values of the
// dataset's record in hand.
void AdicionaComando(db::TBlock& bloco, const db::TStringList& sql, db::TQuery& origem)
{
    VinculaCampos(bloco.Add(sql.Text()).Params, origem);
}

void Texto(db::TQuery& q, const char* campo, const std::string& valor) { q.FieldByName(campo).AsString(valor); }

// The city of the entity's postcode; 0 when the postcode has no row.
double CidadeDoCEP(const std::string& cep)
{
    db::TQuery q(kAlias);
    q.SQL.Add("Select /*PRG#4370*/ C.ID_Cidade ");
    q.SQL.Add("  from zepra_fin.cep, zepra_fin.cidade c ");
    q.SQL.Add(" where cep.codigo_cidade = c.id_cidade ");
    q.SQL.Add("   and cep.cep = :cep ");
    q.ParamByName("cep").AsString(cep);
    q.Open();
    return q.IsEmpty() ? 0 : q.Fields[0].AsFloat();
}

} // namespace

bool TF_Entidade2_Detalhe::GravaEntidade()
{
    // What is being typed goes into its field first, as a post does.
    if (auto* controle = dynamic_cast<ui::TDBControl*>(ActiveControl())) controle->UpdateRecord();
    const bool exterior = qryEntidade.FieldByName("TIPO_ENTIDADE").AsString() == "E";
    const std::string cep = qryEntidade.FieldByName("CEP").AsString();
    if (Config("UTILIZA_WEBSERVICE_CEP") != 1) {
        if (!exterior) {
            db::TQuery q(kAlias);
            q.SQL.Add("SELECT /*PRG#4370*/ C.DESCRICAO  FROM ZEPRA_FIN.CIDADE C, ZEPRA_FIN.CEP CEP ");
            q.SQL.Add(" WHERE C.CODIGO = CEP.CODIGO_CIDADE ");
            q.SQL.Add("   AND CEP.CEP = :CEP ");
            q.ParamByName("CEP").AsString(cep);
            q.Open();
            if (q.IsEmpty()) {
                ui::MessageDlg("CEP não encontrado!", ui::mtWarning, {ui::mbOK});
                return false;
            }
        }
    } else if (F_CEP->Consulta(cep) != 0 && !exterior) {
        ui::MessageDlg("CEP não encontrado!", ui::mtError, {ui::mbOK});
        return false;
    }
    try {
        if (Editando()) qryEntidade.Post();
        qryEntidade.ApplyUpdates();
    } catch (...) {
        if (!Editando() && qryEntidade.Active() && !qryEntidade.IsEmpty()) qryEntidade.Edit();
        throw;
    }
    qryEntidade.CommitUpdates();
    return true;
}

void TF_Entidade2_Detalhe::qryEntidadeUpdateRecord(db::TQuery& DataSet, db::TUpdateKind UpdateKind,
                                                   db::TUpdateAction& UpdateAction)
{
    db::TBlock bloco(kAlias);
    AdicionaComando(bloco, usqlEntidade.SQL(UpdateKind), DataSet);
    std::vector<db::TQuery*> copias;
    struct TDesfaz {
        std::vector<db::TQuery*>& copias;
        bool aplicado = false;
        ~TDesfaz()
        {
            if (aplicado) return;
            for (db::TQuery* q : copias)
                if (q->State() == db::dsEdit) q->Cancel();
        }
    } desfaz{copias};

    if (UpdateKind != db::ukDelete) {
        PegaDadosEntidade(Entidade);
        const TEntidade& e = Entidade;
        auto copia = [&](TTipoEntidade tipo, db::TUpdateSQL& usql, const std::function<void(db::TQuery&)>& campos) {
            if (!CaixaTipo(tipo)->isChecked()) return;
            db::TQuery& q = QueryTipo(tipo);
            if (!q.Active() || q.IsEmpty()) return;
            q.Edit();
            copias.push_back(&q);
            campos(q);
            AdicionaComando(bloco, usql.ModifySQL, q);
        };
        copia(teCliente, usqlCliente, [&](db::TQuery& q) {
            Texto(q, "TIPO_PESSOA", e.TipoPessoa);
            Texto(q, "CGC", e.CGC);
            Texto(q, "INSCRICAO_ESTADUAL", e.IE);
            Texto(q, "RAZAO_SOCIAL", e.Nome);
            Texto(q, "NOME_FANTAZIA", e.Fantasia);
            Texto(q, "CEP", e.CEP);
            Texto(q, "ENDERECO", e.Endereco);
            Texto(q, "NUMERO", e.Numero);
            Texto(q, "BAIRRO", e.Bairro);
            Texto(q, "CIDADE", e.Cidade);
            Texto(q, "UF", e.UF);
            Texto(q, "CAIXA_POSTAL", e.CaixaPostal);
            Texto(q, "E_MAIL", e.EMail);
            Texto(q, "FONE", e.Fone);
            Texto(q, "FAX", e.FAX);
            q.FieldByName("CODIGO_CIDADE").AsFloat(CidadeDoCEP(e.CEP));
        });
        copia(teFornecedor, usqlFornecedor, [&](db::TQuery& q) {
            Texto(q, "TIPO_PESSOA", e.TipoPessoa);
            Texto(q, "CGC", e.CGC);
            Texto(q, "INSCRICAO_ESTADUAL", e.IE);
            Texto(q, "RAZAO_SOCIAL", e.Nome);
            Texto(q, "NOME_FANTASIA", e.Fantasia);
            Texto(q, "CEP", e.CEP);
            Texto(q, "ENDERECO", e.Endereco);
            Texto(q, "NUMERO", e.Numero);
            Texto(q, "BAIRRO", e.Bairro);
            Texto(q, "CIDADE", e.Cidade);
            Texto(q, "UF", e.UF);
            Texto(q, "CAIXA_POSTAL", e.CaixaPostal);
            Texto(q, "E_MAIL", e.EMail);
            Texto(q, "FONE", e.Fone);
            Texto(q, "FAX", e.FAX);
        });
        copia(teFuncionario, usqlFuncionario, [&](db::TQuery& q) {
            Texto(q, "NOME", e.Nome);
            // An entity without a birth date leaves its employee rows without one.
            if (e.DataNascimento == 0) q.FieldByName("DATA_NASCIMENTO").Clear();
            else q.FieldByName("DATA_NASCIMENTO").AsDateTime(e.DataNascimento);
        });
        copia(teRepresentante, usqlRepresentante, [&](db::TQuery& q) {
            Texto(q, "TIPO_PESSOA", e.TipoPessoa);
            Texto(q, "CGC_CPF", e.CGC);
            Texto(q, "INSCRICAO_ESTADUAL_RG", e.IE);
            Texto(q, "RAZAO_SOCIAL", e.Nome);
            Texto(q, "NOME_FANTASIA", e.Fantasia);
            Texto(q, "CEP", e.CEP);
            Texto(q, "ENDERECO", e.Endereco);
            Texto(q, "NUMERO", e.Numero);
            Texto(q, "BAIRRO", e.Bairro);
            Texto(q, "CIDADE", e.Cidade);
            Texto(q, "UF", e.UF);
            Texto(q, "CAIXA_POSTAL", e.CaixaPostal);
            Texto(q, "E_MAIL", e.EMail);
            Texto(q, "FONE", e.Fone);
            Texto(q, "FAX", e.FAX);
            Texto(q, "FONE_CELULAR", e.Celular);
        });
        copia(teTransportadora, usqlTransportadora, [&](db::TQuery& q) {
            Texto(q, "RAZAO_SOCIAL", e.Nome);
            Texto(q, "ENDERECO", e.Endereco);
            Texto(q, "NUMERO", e.Numero);
            Texto(q, "BAIRRO", e.Bairro);
            Texto(q, "CIDADE", e.Cidade);
            Texto(q, "CEP", e.CEP);
            Texto(q, "UF", e.UF);
            Texto(q, "CGC", e.CGC);
            Texto(q, "INSCRICAO_ESTADUAL", e.IE);
            Texto(q, "TELEFONE", e.Fone);
            Texto(q, "FAX", e.FAX);
        });
    }
    bloco.Execute();
    desfaz.aplicado = true;
    for (db::TQuery* q : copias) {
        q->Post();
        q->CommitUpdates();
    }
    UpdateAction = db::uaApplied;
}

void TF_Entidade2_Detalhe::qryEntidadeUpdateError(db::TQuery&, db::EDatabaseError& E, db::TUpdateKind,
                                                  db::TUpdateAction& UpdateAction)
{
    // Only the server's message is shown: its detail line may repeat the row.
    if (rtl::Pos("ZEPRA_VEN.VEN0580_0009", E.Message()) > 0) {
        ui::MessageBox("O campo CPF/CNPJ não pode ser nulo.", "Mensagem", ui::MB_OK | ui::MB_ICONWARNING);
        if (dbeCPF_CNPJ->isEnabled() && dbeCPF_CNPJ->isVisible()) dbeCPF_CNPJ->setFocus();
    } else {
        ui::MessageDlg("Erro durante a gravação dos dados.\n" + E.Message(), ui::mtError, {ui::mbOK});
    }
    UpdateAction = db::uaAbort;
}
