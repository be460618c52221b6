/*
 * Offers small lookup routines over the shared "Data_Base" connection. They either build SQL on a
 * query of their own or call the server through Banco, and hand back plain values, so the caller
 * has no dataset to close. What stands for "no row" differs between them: a Null variant, nullptr,
 * zero, empty text or false. EmpresaAtual reads the session's company from the server, and the
 * logo and Sefaz routines rely on it. Database errors reach the caller except where a routine
 * catches them.
 */
#include "frame/U_ZEPRA.h"

#include "platform/db/Database.h"
#include "platform/db/Dialect.h"
#include "platform/db/Query.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"

namespace {

constexpr const char* kAlias = "Data_Base";

// Each routine runs on a query object of its own, freed when it returns.
std::unique_ptr<db::TQuery> NovaQuery()
{
    return std::make_unique<db::TQuery>(kAlias);
}

db::TDatabase& Banco()
{
    db::TDatabase* d = db::TDatabase::FindByAlias(kAlias);
    if (!d) throw db::EDatabaseError("Database 'Data_Base' not found");
    return *d;
}

void AbreBusca(db::TQuery& q, const std::string& tabela, const std::string& campos,
               const std::string& campoChave, const std::string& condicao)
{
    // Names of tables and columns cannot be bound, so they are joined in as SQL text; the key
    // alone is a parameter, named "1", which the caller must set before opening the query.
    q.SQL.Add("SELECT " + campos + " FROM " + tabela + " WHERE " + campoChave + " = :1");
    // The parentheses keep an OR inside the condition: without them, "A = 1 OR B = 2" would also
    // return rows of other keys, since AND binds tighter.
    if (!condicao.empty())
        q.SQL.Add("AND (" + condicao + ")");
}

} // namespace

rtl::Variant BuscaCampo(const std::string& tabela, const std::string& campos,
                        const std::string& campoChave, const std::string& condicao,
                        const rtl::Variant& valorChave)
{
    auto q = NovaQuery();
    AbreBusca(*q, tabela, campos, campoChave, condicao);
    // Bound as text: a Null key gives the empty text, which the database
    // takes for null, so nothing is found.
    q->ParamByName("1").AsString(valorChave.AsString());
    q->Open();
    if (q->IsEmpty()) return {};
    // Just the first column of the first row is returned, even when campos names several. A null
    // column may look the same to the caller as a missing row.
    return q->Fields[0].AsVariant();
}

std::unique_ptr<db::TParams> BuscaCampos(const std::string& tabela, const std::string& campos,
                                         const std::string& campoChave, const std::string& condicao,
                                         const rtl::Variant& valorChave)
{
    auto q = NovaQuery();
    AbreBusca(*q, tabela, campos, campoChave, condicao);
    q->ParamByName("1").Value(valorChave);
    q->Open();
    if (q->IsEmpty()) return nullptr;
    // The values are copied because q and its fields are gone when the routine returns. The caller
    // owns the list; a null column arrives in it as empty text, while nullptr means that no row
    // was found.
    auto lista = std::make_unique<db::TParams>();
    for (int i = 0; i < q->FieldCount(); ++i) {
        db::TField& f = q->Fields[i];
        db::TParam& p = lista->CreateParam(f.DataType(), f.FieldName(), db::ptInputOutput);
        p.AsString(f.IsNull() ? std::string() : f.AsString());
        p.DataType(f.DataType()); // the value as text, the type of its column
    }
    return lista;
}

rtl::Variant LerParametro(const std::string& nome)
{
    auto q = NovaQuery();
    // nome is the name of a column, not a value, so it cannot be a parameter. There is no WHERE:
    // the first row returned supplies the setting.
    q->SQL.Add("SELECT " + nome + " FROM ZEPRA.CONFIG_ZEPRA");
    q->Open();
    if (q->IsEmpty()) return {};
    return q->Fields[0].AsVariant();
}

rtl::Variant EmpresaAtual()
{
    rtl::Variant empresa = Banco().CallFunc("ZEPRA.PKG_ZEPRA.Get_Empresa");
    // A Null company becomes 0, which NomeRazaoEmpresa takes as all companies.
    return rtl::Variant(empresa.IsNull() ? std::int64_t(0) : empresa.AsInteger());
}

// Every successful call uses up a number, so one that is then not saved leaves a gap. PostgreSQL
// reports a missing relation as 42P01 and a missing schema as 3F000; both count here as a missing
// sequence. A double holds whole numbers exactly up to 2^53.
double ProximoSequencial(const std::string& nome)
{
    const std::string sequencia = rtl::Trim(nome);
    try {
        return double(Banco().NextVal(sequencia));
    } catch (const db::EDatabaseError& e) {
        // Only a sequence that does not exist gets the module's message;
        // any other failure (lost connection, no right) goes on as it is.
        if (e.SqlState() == "42P01" || e.SqlState() == "3F000")
            throw rtl::Exception("Sequence " + sequencia + " não existe!");
        throw;
    }
}

rtl::TDateTime DataHoraServidor()
{
    auto q = NovaQuery();
    // The moment of the call, as SYSDATE gives it: LOCALTIMESTAMP stays at the start of
    // an open transaction, which an edit form may have begun minutes before.
    q->SQL.Add("SELECT " + db::kSysdate);
    q->SQL.Add("\"Data\"");
    q->SQL.Add("FROM DUAL");
    q->Open();
    return q->FieldByName("Data").AsDateTime();
}

std::string UsuarioAtual()
{
    auto q = NovaQuery();
    q->SQL.Add("select user");
    q->SQL.Add("\"USER\"");
    q->SQL.Add("from dual");
    q->Open();
    return q->FieldByName("USER").AsString();
}

bool UsuarioTemRole(const std::string& role)
{
    // Direct grants of the role to the session's user, from the server's own
    // catalogue.
    auto q = NovaQuery();
    q->SQL.Add("SELECT u.rolname USERNAME");
    q->SQL.Add("FROM pg_catalog.pg_roles u");
    q->SQL.Add("WHERE exists (select * from pg_catalog.pg_auth_members privs, pg_catalog.pg_roles role");
    q->SQL.Add("where privs.member = u.oid");
    q->SQL.Add("and privs.roleid = role.oid");
    // PostgreSQL folds unquoted names to lower case, so "ZEPRA_USER" has to be compared as
    // "zepra_user".
    q->SQL.Add("and role.rolname = lower(:ROLE))");
    q->SQL.Add("AND u.rolname = USER");
    q->ParamByName("ROLE").AsString(role);
    q->Open();
    return !q->IsEmpty();
}

std::string NomeRazaoEmpresa(double codigoEmpresa)
{
    // Codes of zero or below need no query. This text is returned in mixed case, unlike the names
    // read below, which are upper-cased.
    if (codigoEmpresa <= 0) return "<Todas>";
    auto q = NovaQuery();
    q->SQL.Add("select RAZAO_SOCIAL NOME from ZEPRA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa");
    q->ParamByName("empresa").AsFloat(codigoEmpresa);
    q->Open();
    return rtl::AnsiUpperCase(q->FieldByName("NOME").AsString());
}

std::unique_ptr<QImage> LogotipoEmpresa()
{
    // A logo is treated as optional: a missing row, a null column, bytes that are not a readable
    // image and a database error all give nullptr, so the caller cannot tell them apart.
    try {
        auto q = NovaQuery();
        q->SQL.Add("SELECT LOGOTIPO FROM ZEPRA_FIS.EMPRESA");
        q->SQL.Add(" WHERE CODIGO_EMPRESA = :EMPRESA");
        q->ParamByName("EMPRESA").Value(EmpresaAtual());
        q->Open();
        if (q->IsEmpty() || q->FieldByName("LOGOTIPO").IsNull()) return nullptr;
        const std::string bytes = q->FieldByName("LOGOTIPO").AsString();
        auto imagem = std::make_unique<QImage>();
        if (!imagem->loadFromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size())))
            return nullptr;
        return imagem;
    } catch (const std::exception&) {
        return nullptr;
    }
}

std::string RamoAtividadeEmpresa(double codigoEmpresa)
{
    auto q = NovaQuery();
    q->SQL.Add("SELECT RAMO_ATIVIDADE FROM ZEPRA_FIS.EMPRESA");
    q->SQL.Add(" WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q->ParamByName("CODIGO_EMPRESA").AsFloat(codigoEmpresa);
    q->Open();
    if (q->IsEmpty()) return {};
    return q->FieldByName("RAMO_ATIVIDADE").AsString();
}

bool CategoriaPedidoAtiva(double categoria)
{
    // Category 0 passes without a query. For any other code that is missing or inactive the
    // routine itself tells the user, so a caller that gets false need not show a message.
    if (categoria == 0) return true;
    auto q = NovaQuery();
    q->SQL.Add("Select Ativa");
    q->SQL.Add("from zepra_ven.categoria_pedido");
    q->SQL.Add("where sequencial_categoria_pedido = :sequencial_categoria_pedido");
    q->ParamByName("sequencial_categoria_pedido").AsFloat(categoria);
    q->Open();
    if (q->IsEmpty()) {
        ui::MessageBox("Categoria não cadastrada!", "Atenção", ui::MB_ICONWARNING);
        return false;
    }
    if (q->FieldByName("Ativa").AsInteger() == 0) {
        ui::MessageBox("Atenção! Esta categoria está desativada!", "Atenção", ui::MB_ICONERROR);
        return false;
    }
    return true;
}

double LayoutExpAtivo(double idLayoutExp)
{
    auto q = NovaQuery();
    q->SQL.Add("SELECT ativo FROM zepra_ven.layout_exp WHERE id_layout_exp = :id_layout_exp");
    q->ParamByName("id_layout_exp").AsFloat(idLayoutExp);
    q->Open();
    // An unknown layout gives the same 0 as one whose ativo is 0.
    if (q->IsEmpty()) return 0;
    return q->FieldByName("ativo").AsFloat();
}

bool ConsultaSefazHabilitada(const std::string& modulo, double codigoEmpresa, double idEntidade)
{
    static const std::pair<const char*, const char*> chaves[] = {
        {"ENTIDADE", "CONSULTAR_SEFAZ_CADASTRO"},
        {"PEDIDO", "CONSULTAR_SEFAZ_PEDIDO"},
        {"ROMANEIO", "CONSULTAR_SEFAZ_ROMANEIO"},
        {"EXPEDICAO", "CONSULTAR_SEFAZ_EXPEDICAO"},
        {"FATSAIDA", "CONSULTAR_SEFAZ_FAT_SAIDA"},
        {"OCORIGINACAO", "CONSULTAR_SEFAZ_OC_ORIGINACAO"},
        {"FATORIGINACAO", "CONSULTAR_SEFAZ_FAT_ORIGINACAO"},
    };
    auto q = NovaQuery();
    q->SQL.Add("select P.CONSULTAR_SEFAZ_CADASTRO ,");
    q->SQL.Add("P.CONSULTAR_SEFAZ_PEDIDO ,");
    q->SQL.Add("P.CONSULTAR_SEFAZ_ROMANEIO ,");
    q->SQL.Add("P.CONSULTAR_SEFAZ_EXPEDICAO ,");
    q->SQL.Add("P.CONSULTAR_SEFAZ_FAT_SAIDA ,");
    q->SQL.Add("P.CONSULTAR_SEFAZ_OC_ORIGINACAO ,");
    q->SQL.Add("P.CONSULTAR_SEFAZ_FAT_ORIGINACAO");
    q->SQL.Add("FROM ZEPRA_VEN.PARAMETROS P");
    // Company 0 or Null is the session's current company.
    q->SQL.Add("WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA");
    q->ParamByName("CODIGO_EMPRESA").Value(codigoEmpresa == 0 ? EmpresaAtual() : rtl::Variant(codigoEmpresa));
    q->Open();

    // The module name must match a key exactly, including case. "PEDIDO" selects
    // CONSULTAR_SEFAZ_PEDIDO; an unknown name leaves coluna null, which is tested first below
    // because FieldByName needs a name. Any value but 1 ends the routine before the entity is
    // looked up.
    const char* coluna = nullptr;
    for (const auto& [chave, switchName] : chaves)
        if (modulo == chave) coluna = switchName;
    if (!coluna || q->IsEmpty() || q->FieldByName(coluna).IsNull()
        || q->FieldByName(coluna).AsFloat() != 1)
        return false;

    auto e = NovaQuery();
    e->SQL.Add("select ignorar_consulta_sefaz");
    e->SQL.Add("from zepra_ven.entidade");
    e->SQL.Add("where id_entidade = :id_entidade");
    e->ParamByName("id_entidade").AsFloat(idEntidade);
    e->Open();
    const double ignorar = e->IsEmpty() ? 0 : e->FieldByName("ignorar_consulta_sefaz").AsFloat();
    // The entity can only switch the lookup off. With ignorar = 1, entity 25 gives false, while
    // idEntidade = 0 gives true; an entity that is not found counts as ignorar = 0 and also gives
    // true.
    return !(ignorar != 0 && idEntidade != 0);
}
