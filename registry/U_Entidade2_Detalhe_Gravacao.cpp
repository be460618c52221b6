// Saving the entity: the postcode check, the entity row and the copy of its
// identity, document and address into each role row it has. The entity's
// statement and the copies run as one unit inside the form's transaction:
// a failure of any of them undoes them all and the save fails.
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/U_Entidade2_Detalhe_Comandos.h"

#include "forms/U_CEP.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"

#include <algorithm>
#include <array>
#include <span>

namespace {

constexpr const char* kAlias = "Data_Base";

// A statement of an update object into the block, with the values of the
// dataset's record in hand.
void AdicionaComando(db::TBlock& bloco, const db::TStringList& sql, db::TQuery& origem)
{
    VinculaCampos(bloco.Add(sql.Text()).Params, origem);
}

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

// A column of a role row that takes a text of the entity as it stands.
struct TCopiaTexto {
    const char* coluna = nullptr;
    std::string TEntidade::*valor = nullptr;
};

template <std::size_t... N>
constexpr std::array<TCopiaTexto, (N + ...)> Junta(const std::array<TCopiaTexto, N>&... partes)
{
    std::array<TCopiaTexto, (N + ...)> r{};
    auto fim = r.begin();
    ((fim = std::copy(partes.begin(), partes.end(), fim)), ...);
    return r;
}

template <std::size_t N>
using Textos = std::array<TCopiaTexto, N>;

// Type, document, state registration and name: the head of the customer and
// supplier rows, which differ only in how they spell the trade name column.
constexpr Textos<4> kIdentidade{{
    {"TIPO_PESSOA", &TEntidade::TipoPessoa},
    {"CGC", &TEntidade::CGC},
    {"INSCRICAO_ESTADUAL", &TEntidade::IE},
    {"RAZAO_SOCIAL", &TEntidade::Nome},
}};

// The address as the customer, supplier and sales agent rows hold it, in
// the order they are written.
constexpr Textos<10> kEndereco{{
    {"CEP", &TEntidade::CEP},
    {"ENDERECO", &TEntidade::Endereco},
    {"NUMERO", &TEntidade::Numero},
    {"BAIRRO", &TEntidade::Bairro},
    {"CIDADE", &TEntidade::Cidade},
    {"UF", &TEntidade::UF},
    {"CAIXA_POSTAL", &TEntidade::CaixaPostal},
    {"E_MAIL", &TEntidade::EMail},
    {"FONE", &TEntidade::Fone},
    {"FAX", &TEntidade::FAX},
}};

constexpr auto kCliente = Junta(kIdentidade, Textos<1>{{{"NOME_FANTAZIA", &TEntidade::Fantasia}}}, kEndereco);

// After the texts, the customer's city comes from the postcode's row.
void CidadeCliente(db::TQuery& q, const TEntidade& e)
{
    q.FieldByName("CODIGO_CIDADE").AsFloat(CidadeDoCEP(e.CEP));
}

constexpr auto kFornecedor = Junta(kIdentidade, Textos<1>{{{"NOME_FANTASIA", &TEntidade::Fantasia}}}, kEndereco);

constexpr Textos<1> kFuncionario{{{"NOME", &TEntidade::Nome}}};

// An entity without a birth date leaves its employee rows without one.
void NascimentoFuncionario(db::TQuery& q, const TEntidade& e)
{
    if (e.DataNascimento == 0) q.FieldByName("DATA_NASCIMENTO").Clear();
    else q.FieldByName("DATA_NASCIMENTO").AsDateTime(e.DataNascimento);
}

constexpr auto kRepresentante = Junta(Textos<5>{{
                                          {"TIPO_PESSOA", &TEntidade::TipoPessoa},
                                          {"CGC_CPF", &TEntidade::CGC},
                                          {"INSCRICAO_ESTADUAL_RG", &TEntidade::IE},
                                          {"RAZAO_SOCIAL", &TEntidade::Nome},
                                          {"NOME_FANTASIA", &TEntidade::Fantasia},
                                      }},
                                      kEndereco, Textos<1>{{{"FONE_CELULAR", &TEntidade::Celular}}});

// The carrier row keeps its own order and calls the phone TELEFONE.
constexpr Textos<11> kTransportadora{{
    {"RAZAO_SOCIAL", &TEntidade::Nome},
    {"ENDERECO", &TEntidade::Endereco},
    {"NUMERO", &TEntidade::Numero},
    {"BAIRRO", &TEntidade::Bairro},
    {"CIDADE", &TEntidade::Cidade},
    {"CEP", &TEntidade::CEP},
    {"UF", &TEntidade::UF},
    {"CGC", &TEntidade::CGC},
    {"INSCRICAO_ESTADUAL", &TEntidade::IE},
    {"TELEFONE", &TEntidade::Fone},
    {"FAX", &TEntidade::FAX},
}};

} // namespace

bool TF_Entidade2_Detalhe::GravaEntidade()
{
    // What is being typed goes into its field first, as a post does; a
    // must-fill field left empty stops the save before anything is posted.
    ui::UpdateActiveRecord(ActiveControl());
    if (Editando()) edicao::VerificaObrigatorios(*this, CamposObrigatorios);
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
    GravaTipoSemFormulario();
    return true;
}

void TF_Entidade2_Detalhe::GravaTipoSemFormulario()
{
    const std::optional<TTipoEntidade> tipo = TipoEscolhido();
    if (situacao != "N" || !tipo || FormsEntidade().abre[*tipo]) return;
    for (int i = 0; i < kTiposEntidade; ++i)
        if (TemTipo(TTipoEntidade(i))) return;
    db::TQuery q(kAlias);
    q.SQL.Add("INSERT /*PRG#4370*/ INTO ZEPRA_VEN.RELACIONAMENTO_ENTIDADE");
    q.SQL.Add("  (ID_RELACIONAMENTO_ENTIDADE, ID_ENTIDADE, ID_TIPO_ENTIDADE)");
    q.SQL.Add("VALUES (:ID_RELACIONAMENTO_ENTIDADE, :ID_ENTIDADE, :ID_TIPO_ENTIDADE)");
    q.ParamByName("ID_RELACIONAMENTO_ENTIDADE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_RELACIONAMENTO_ENTIDADE"));
    q.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    q.ParamByName("ID_TIPO_ENTIDADE").AsFloat(IdTipo(*tipo));
    q.ExecSQL();
    qryTiposEntidade.Close();
    qryTiposEntidade.ParamByName("ID_ENTIDADE").AsFloat(qryEntidade.FieldByName("ID_ENTIDADE").AsFloat());
    qryTiposEntidade.Open();
    MarcaTiposEntidade();
    HabilitaTiposEntidade();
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
        // In this order: customer, supplier, employee, sales agent, carrier.
        struct TPapel {
            TTipoEntidade tipo;
            db::TUpdateSQL TF_Entidade2_Detalhe::*usql;
            std::span<const TCopiaTexto> textos;
            void (*demais)(db::TQuery&, const TEntidade&);
        };
        const TPapel papeis[] = {
            {teCliente, &TF_Entidade2_Detalhe::usqlCliente, kCliente, CidadeCliente},
            {teFornecedor, &TF_Entidade2_Detalhe::usqlFornecedor, kFornecedor, nullptr},
            {teFuncionario, &TF_Entidade2_Detalhe::usqlFuncionario, kFuncionario, NascimentoFuncionario},
            {teRepresentante, &TF_Entidade2_Detalhe::usqlRepresentante, kRepresentante, nullptr},
            {teTransportadora, &TF_Entidade2_Detalhe::usqlTransportadora, kTransportadora, nullptr},
        };
        for (const TPapel& papel : papeis) {
            if (!CaixaTipo(papel.tipo)->isChecked()) continue;
            db::TQuery& q = QueryTipo(papel.tipo);
            if (!q.Active() || q.IsEmpty()) continue;
            q.Edit();
            copias.push_back(&q);
            for (const TCopiaTexto& c : papel.textos) q.FieldByName(c.coluna).AsString(e.*c.valor);
            if (papel.demais) papel.demais(q, e);
            AdicionaComando(bloco, (this->*papel.usql).ModifySQL, q);
        }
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
    if (db::ErrorKind(E) == db::TDBErrorKind::EntityWithoutDocument) {
        ui::MessageBox("O campo CPF/CNPJ não pode ser nulo.", "Mensagem", ui::MB_OK | ui::MB_ICONWARNING);
        if (dbeCPF_CNPJ->isEnabled() && dbeCPF_CNPJ->isVisible()) dbeCPF_CNPJ->setFocus();
    } else {
        ui::MessageDlg("Erro durante a gravação dos dados.\n" + E.Message(), ui::mtError, {ui::mbOK});
    }
    UpdateAction = db::uaAbort;
}
