// The carrier form's "Documentos Eletrônicos" tab: the transport document
// (CT-e) and manifest (MDF-e) switches and settings, the tax situation,
// category and emitter, and the issuing files.
#include "registry/U_Entidade2_Transportadora.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Database.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

namespace {

using namespace cadastro;

constexpr const char* kAlias = "Data_Base";
// AplicaLinha sets, rolls back to and releases this savepoint. A single name is enough as long as
// one row is applied at a time; a nested call from inside the change would take over the name of
// the outer one.
constexpr const char* kPontoLinha = "transportadora_linha";
constexpr const char* kMarca = "/*PRG # 6003*/";


// The columns of a series row, in the order both statements write them.
const char* const kColunasSerie[] = {"SEQUENCIAL_TRANSPORTADORA_CTE", "SEQUENCIAL_TRANSPORTADORA", "CODIGO_EMPRESA",
                                     "SERIE_TRANSPORTE", "SERIE_TRANSPORTE_FORA_ESTADO", "SERIE_MDFE"};
// The query reads A.*, so this list, not the SELECT, decides which insurance columns are handed to
// the write statements. A new column that has to be saved must be added here as well. The row's
// own key comes first, as in the other two lists.
const char* const kColunasSeguro[] = {"ID_TRANSPORTADORA_SEGURO", "SEQUENCIAL_TRANSPORTADORA", "ID_SEGURADORA",
                                      "NOME_SEGURADORA", "NUMERO_APOLICE", "DATA_CONTRATO", "DATA_VALIDADE",
                                      "VALOR_LIMITE_APOLICE", "VALOR_LIMITE_FRACIONADO", "DATA_CRIACAO",
                                      "USUARIO_CRIACAO"};
const char* const kColunasCND[] = {"ID_TRANSPORTADORA_CND", "SEQUENCIAL_TRANSPORTADORA", "NUMERO", "PROTOCOLO",
                                   "DATA_VALIDADE"};

// foco is the object name of the control at fault, for example "edtSeguradora", so it must match
// the name given to that control. The warning icon is the same for every refusal built here.
TFalhaEntidade Recusa(const char* mensagem, const char* foco)
{
    TFalhaEntidade f;
    f.mensagem = mensagem;
    f.icone = ui::mtWarning;
    f.foco = foco;
    return f;
}

// Nulls are settled first because their text form could look like an empty value. Null to 5 counts
// as changed, null to null does not, and 5 to 7 is found by comparing the two texts.
bool Mudou(const db::TField& f)
{
    const rtl::Variant antigo = f.OldValue();
    if (antigo.IsNull() || f.IsNull()) return antigo.IsNull() != f.IsNull();
    return antigo.AsString() != f.AsVariant().AsString();
}

// Buttons and panels are just enabled or disabled. A line edit is also repainted through Cor, so
// that its colour follows its state.
void Habilita(QWidget* w, bool sim)
{
    w->setEnabled(sim);
    if (qobject_cast<QLineEdit*>(w)) Cor(w, sim);
}

// Unlike Habilita, this leaves the control enabled and makes a line edit read-only, so its text
// can still be focused and copied while typing is blocked.
void Escreve(QWidget* w, bool sim)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) e->setReadOnly(!sim);
    Cor(w, sim);
}

} // namespace

// Checks the current insurance row and returns the first failure found, or nullopt when the row
// may be saved. The tests run from cheap to costly: permission, required fields, date order, and
// last a query on the carrier's other policies.
std::optional<TFalhaEntidade> VerificaSeguro(TF_Entidade2_Transportadora& f)
{
    db::TQuery& q = f.qryTransportadora_Seguro;
    if (!f.PermiteAlterarSeguro()) {
        // A failure with no message still stops the save, so the caller must treat an empty text
        // as refused and not as accepted.
        TFalhaEntidade falha;
        return falha; // the permission's own message was shown
    }
    // The insurer is a numeric key, so zero is refused together with null.
    if (NuloOuZero(q.FieldByName("ID_SEGURADORA")))
        return Recusa("ATENÇÃO! É necessário informar a Seguradora, por favor verifique.", "edtSeguradora");
    if (Vazio(q.FieldByName("NUMERO_APOLICE")))
        return Recusa("ATENÇÃO! É necessário informar o Número da Apólice, por favor verifique.", "edtNumeroApolice");
    if (q.FieldByName("DATA_CONTRATO").IsNull())
        return Recusa("ATENÇÃO! É necessário informar a Data do Contrato, por favor verifique.", "dEdtDataContrato");
    if (q.FieldByName("DATA_VALIDADE").IsNull())
        return Recusa("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", "dEdtDataValidade");
    // Both dates are known to be filled at this point, which the comparison relies on. Equal dates
    // pass: a contract of 10 March valid until 10 March is accepted, one valid until 9 March is
    // refused.
    if (q.FieldByName("DATA_VALIDADE").AsDateTime() < q.FieldByName("DATA_CONTRATO").AsDateTime())
        return Recusa("ATENÇÃO! A Data do Contrato não pode ser maior que a Data de Validade, por favor verifique.",
                      "dEdtDataContrato");
    // The search for a later policy runs for a new row or when the insurer or the expiry date
    // changed. Correcting just the policy number or a limit on an old policy is therefore not
    // blocked by a newer one that already exists.
    const bool nova = q.State() == db::dsInsert;
    if (nova || Mudou(q.FieldByName("ID_SEGURADORA")) || Mudou(q.FieldByName("DATA_VALIDADE"))) {
        // This separate query reads the table itself, so it compares with rows already written and
        // does not see changes still held in the cache of qryTransportadora_Seguro.
        db::TQuery p(kAlias);
        p.SQL.Add("select /*PRG # 6003*/ 1 from zepra_ven.transportadora_seguro");
        p.SQL.Add(" where sequencial_transportadora = :sequencial_transportadora");
        p.SQL.Add("   and id_seguradora = :id_seguradora");
        // An equal date also counts as a conflict. If the same insurer already has a policy valid
        // until 31 December, another one until 31 December or until 30 November is refused, while
        // one until 1 January of the next year passes.
        p.SQL.Add("   and data_validade >= :data_validade");
        // The policy itself is not a later one.
        p.SQL.Add("   and id_transportadora_seguro <> :id_transportadora_seguro");
        p.ParamByName("sequencial_transportadora").AsFloat(q.FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat());
        p.ParamByName("id_seguradora").AsFloat(q.FieldByName("ID_SEGURADORA").AsFloat());
        p.ParamByName("data_validade").AsDateTime(q.FieldByName("DATA_VALIDADE").AsDateTime());
        p.ParamByName("id_transportadora_seguro").AsFloat(q.FieldByName("ID_TRANSPORTADORA_SEGURO").AsFloat());
        p.Open();
        if (!p.IsEmpty()) {
            // The conflict lies with another row, so no control is named for the focus.
            TFalhaEntidade falha;
            falha.mensagem = "Atenção! Já possui um seguro cadastrado com a data de validade posterior a esta! ";
            falha.icone = ui::mtWarning;
            return falha;
        }
    }
    return std::nullopt;
}

// --- Datasets ----------------------------------------------------------------------------

void TF_Entidade2_Transportadora::CriaQueriesDocumentos()
{
    // Both series queries share this tail, so they return the same rows in the same order. The
    // joins are inner joins: a series row whose company is not in Empresa does not appear in
    // either list.
    const char* const juncao[] = {"  FROM ZEPRA_VEN.TRANSPORTADORA_CTE TC, Zepra_Ven.Transportadora t, Zepra_Fis.Empresa e",
                                  " WHERE t.sequencial_transportadora = tc.sequencial_transportadora",
                                  "   AND e.codigo_empresa = tc.codigo_empresa",
                                  "   AND tc.sequencial_transportadora = :sequencial_transportadora",
                                  " ORDER BY tc.sequencial_transportadora_cte"};
    qryTransportadora_Serie.SQL.Clear();
    // The company name comes from the join and is for display. It is absent from kColunasSerie
    // because it does not belong to TRANSPORTADORA_CTE.
    qryTransportadora_Serie.SQL.Add("SELECT /*PRG # 6003*/ tc.sequencial_transportadora_cte, "
                                    "tc.sequencial_transportadora, tc.codigo_empresa, tc.serie_transporte,");
    qryTransportadora_Serie.SQL.Add("       tc.serie_transporte_fora_estado, tc.serie_mdfe, e.razao_social,");
    qryTransportadora_Serie.SQL.Add("       t.sequencial_transportadora sequencial_transportadora_1, "
                                    "e.codigo_empresa codigo_empresa_1");
    for (const char* l : juncao) qryTransportadora_Serie.SQL.Add(l);
    qryTransportadora_Serie.CachedUpdates = true;
    qryTransportadora_Serie.SetUpdateObject(&updQryTransportadora_Serie);
    EscritaPorChave(updQryTransportadora_Serie, kMarca, "ZEPRA_VEN.TRANSPORTADORA_CTE", kColunasSerie);

    // A second dataset over the same table rows, used for the manifest series. It has its own
    // cache and its own statements, so a change made through one dataset is seen in the other
    // after that one is reopened.
    Q_SerieEmpresa.SQL.Clear();
    Q_SerieEmpresa.SQL.Add("SELECT /*PRG # 6003*/ tc.sequencial_transportadora_cte, tc.sequencial_transportadora, "
                           "tc.codigo_empresa, tc.serie_transporte,");
    Q_SerieEmpresa.SQL.Add("       tc.serie_transporte_fora_estado, tc.serie_mdfe, e.razao_social, "
                           "tc.serie_transporte serie_transporte_1,");
    Q_SerieEmpresa.SQL.Add("       t.sequencial_transportadora SEQUENCIAL_TRANS_TRANSP, e.codigo_empresa CODIGO_EMPRESA_EMP");
    for (const char* l : juncao) Q_SerieEmpresa.SQL.Add(l);
    Q_SerieEmpresa.CachedUpdates = true;
    Q_SerieEmpresa.SetUpdateObject(&UPD_SerieEmpresa);
    // SERIE_TRANSPORTE and SERIE_TRANSPORTE_FORA_ESTADO are left out on purpose of this statement:
    // the row also holds the CT-e series of the company, and saving the manifest series must not
    // write back older values over them.
    Linhas(UPD_SerieEmpresa.ModifySQL,
           {"UPDATE /*PRG # 6003*/ ZEPRA_VEN.TRANSPORTADORA_CTE",
            "   SET SEQUENCIAL_TRANSPORTADORA_CTE = :SEQUENCIAL_TRANSPORTADORA_CTE,",
            "       SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA,",
            "       CODIGO_EMPRESA = :CODIGO_EMPRESA,", "       SERIE_MDFE = :SERIE_MDFE",
            " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE"});
    // A company added from the manifest list starts with both CT-e series null; they can be filled
    // later through the other list, which updates the same row by its key.
    Linhas(UPD_SerieEmpresa.InsertSQL,
           {"INSERT /*PRG # 6003*/ INTO ZEPRA_VEN.TRANSPORTADORA_CTE",
            "  (SEQUENCIAL_TRANSPORTADORA_CTE, SEQUENCIAL_TRANSPORTADORA, CODIGO_EMPRESA, SERIE_TRANSPORTE,",
            "   SERIE_TRANSPORTE_FORA_ESTADO, SERIE_MDFE)",
            "VALUES (:SEQUENCIAL_TRANSPORTADORA_CTE, :SEQUENCIAL_TRANSPORTADORA, :CODIGO_EMPRESA, NULL, NULL,",
            "        :SERIE_MDFE)"});
    // The row is shared with the CT-e list, so deleting it here removes the company's CT-e series
    // along with the manifest series.
    Linhas(UPD_SerieEmpresa.DeleteSQL,
           {"DELETE /*PRG # 6003*/ FROM ZEPRA_VEN.TRANSPORTADORA_CTE",
            " WHERE SEQUENCIAL_TRANSPORTADORA_CTE = :OLD_SEQUENCIAL_TRANSPORTADORA_CTE"});

    // A fixed list kept in SQL so that the lookup combo can read it like a table. The codes are
    // tied to the handlers: chkGerarMDFeClick writes 0 as the default and cbTipoEmitenteCloseUp
    // tests for 2.
    Linhas(qryTipoEmitente.SQL, {"SELECT 0 CODIGO, 'Nenhum' DESCRICAO FROM DUAL",
                                 "UNION ALL SELECT 1, 'Prestação de Serviço de Transporte' FROM DUAL",
                                 "UNION ALL SELECT 2, 'Não Prestação de Serviço de Transporte' FROM DUAL",
                                 " ORDER BY 1"});
    // The ORDEM column keeps "Não selecionado" at the top; sorting by code would put CTC first and
    // NS between ETC and TAC. The code NS is also the value cbTipoEmitenteCloseUp writes.
    Linhas(Q_tipoTransportador.SQL,
           {"SELECT 'NS' CODIGO, 'Não selecionado' DESCRICAO, 1 ORDEM FROM DUAL",
            "UNION ALL SELECT 'ETC', 'ETC', 2 FROM DUAL", "UNION ALL SELECT 'TAC', 'TAC', 3 FROM DUAL",
            "UNION ALL SELECT 'CTC', 'CTC', 4 FROM DUAL", " ORDER BY 3"});

    Linhas(qryTransportadora_Seguro.SQL,
           {"SELECT /*PRG # 6003*/ A.* FROM ZEPRA_VEN.TRANSPORTADORA_SEGURO A",
            " WHERE A.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA", " ORDER BY A.ID_TRANSPORTADORA_SEGURO"});
    qryTransportadora_Seguro.CachedUpdates = true;
    qryTransportadora_Seguro.SetUpdateObject(&updQryTransportadora_Seguro);
    EscritaPorChave(updQryTransportadora_Seguro, kMarca, "ZEPRA_VEN.TRANSPORTADORA_SEGURO", kColunasSeguro);
    // Server role names are small letters, employee user names as typed.
    Linhas(Q_PermissaoFuncionario.SQL, {"SELECT /*PRG # 6003*/ PERMITE_ALTERAR_DADOS_SEGURO",
                                        "  FROM ZEPRA_RH.FUNCIONARIO", " WHERE UPPER(USERNAME) = UPPER(TRIM(USER))"});

    // The certificate with the latest expiry comes first. Oracle sorts nulls first in descending
    // order, so a certificate without a date stands above the dated ones.
    Linhas(qryCND.SQL, {"SELECT /*PRG # 6003*/ cnd.*", "  FROM zepra_ven.Transportadora_Cnd cnd",
                        "  JOIN zepra_ven.transportadora tra ON tra.sequencial_transportadora = "
                        "cnd.sequencial_transportadora",
                        "  JOIN zepra_ven.entidade ent ON ent.id_entidade = tra.id_entidade",
                        " WHERE tra.SEQUENCIAL_TRANSPORTADORA = :SEQUENCIAL_TRANSPORTADORA",
                        " order by cnd.data_validade DESC"});
    // As with the insurance rows, changes stay in the cache until ApplyUpdates sends them through
    // the update object. AplicaLinha is the method here that applies and then confirms them.
    qryCND.CachedUpdates = true;
    qryCND.SetUpdateObject(&updCND);
    EscritaPorChave(updCND, kMarca, "ZEPRA_VEN.TRANSPORTADORA_CND", kColunasCND);
}

// Gives the key for the detail queries, or 0 when there is no current carrier. The Editando test
// matters for a carrier being inserted: the query may still count as empty, yet the new row
// already has fields to read.
double TF_Entidade2_Transportadora::ChaveTransportadora() const
{
    const db::TQuery& q = QryTransportadora;
    if (!q.Active() || (q.IsEmpty() && !Editando())) return 0;
    // The cast is needed because FieldByName is not const, while this method only reads the value.
    return const_cast<db::TQuery&>(q).FieldByName("SEQUENCIAL_TRANSPORTADORA").AsFloat();
}

// Reloads the detail lists for the current carrier. Q_SerieEmpresa is not among them:
// chkGerarMDFeClick opens it when the manifest is switched on and closes it when it is switched
// off.
void TF_Entidade2_Transportadora::AbreSatelites()
{
    const double chave = ChaveTransportadora();
    for (db::TQuery* q : {&Q_Rateio_Frete_Compra, &Q_Transportadora_Frete_Venda, &qryTransportadora_Seguro, &qryTransportadora_Serie, &qryCND}) {
        // Close comes before the new parameter value so that Open runs the statement again with
        // it; otherwise the list would keep the rows of the previous carrier. With no carrier the
        // key is 0 and the queries are still opened, which leaves the grids on an active dataset.
        q->Close();
        q->ParamByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(chave);
        q->Open();
    }
}

// Runs one change on a detail dataset and writes it at once. The change is passed in as a function
// so that an error raised while posting it, and not just one from the database, takes the same way
// back through the savepoint.
void TF_Entidade2_Transportadora::AplicaLinha(db::TQuery& q, const std::function<void()>& muda)
{
    db::TDatabase& banco = q.Database();
    // Inside the entity form's transaction a failure undoes only this row.
    const bool ponto = banco.InTransaction();
    if (ponto) banco.Savepoint(kPontoLinha);
    try {
        muda();
        q.ApplyUpdates();
    } catch (...) {
        // The transaction is tested again because the failure may have ended it, and the savepoint
        // with it. Rolling back to a savepoint that is gone would raise a second error and hide
        // the first.
        if (ponto && banco.InTransaction()) {
            // Rolling back to a savepoint undoes the work but keeps the savepoint, so it is
            // released separately.
            banco.RollbackToSavepoint(kPontoLinha);
            banco.ReleaseSavepoint(kPontoLinha);
        }
        // The error goes on to the caller, who has to report it and deal with the row:
        // CommitUpdates is skipped, so the change is still unconfirmed in the cache.
        throw;
    }
    if (ponto && banco.InTransaction()) banco.ReleaseSavepoint(kPontoLinha);
    // Confirms the cached changes, and therefore comes last, after the write has succeeded.
    q.CommitUpdates();
}

// --- Screen ------------------------------------------------------------------------------

void TF_Entidade2_Transportadora::CriaDocumentos()
{
    ui::TDataSource* ds = DsqryTransportadora;
    // The data sources are made before the pages because the grids and lookup combos below take
    // these pointers while they are built.
    dsQryTransportadora_Serie =
        Nomeado(new ui::TDataSource(this, &qryTransportadora_Serie), "dsQryTransportadora_Serie");
    DS_SerieEmpresa = Nomeado(new ui::TDataSource(this, &Q_SerieEmpresa), "DS_SerieEmpresa");
    dsTipoEmitente = Nomeado(new ui::TDataSource(this, &qryTipoEmitente), "dsTipoEmitente");
    DS_tipoTransportador = Nomeado(new ui::TDataSource(this, &Q_tipoTransportador), "DS_tipoTransportador");
    DsQryTransportadora_Seguro =
        Nomeado(new ui::TDataSource(this, &qryTransportadora_Seguro), "DsQryTransportadora_Seguro");
    dsCND = Nomeado(new ui::TDataSource(this, &qryCND), "dsCND");

    // Builds a tab control and stores each new page in the member whose address is passed in. The
    // pages exist once the call returns, which lets the next, inner tab control be placed inside
    // one of them.
    auto paginas = [](QWidget* pai, const char* nome,
                      std::initializer_list<std::pair<QWidget**, std::pair<const char*, const char*>>> abas) {
        auto* pc = Nomeado(new QTabWidget(pai), nome);
        for (const auto& [pagina, nomes] : abas) {
            *pagina = Nomeado(new QWidget(pc), nomes.first);
            pc->addTab(*pagina, QString::fromUtf8(nomes.second));
        }
        return pc;
    };
    auto* raiz = new QVBoxLayout(tsDocumentosEletronicos);
    // The nesting follows the order of the calls: tsCTe is made here, pcCTe is then built inside
    // it, and pcCTeGeral inside tsCTeGeral. Moving a call up would use a page pointer that is not
    // set yet.
    pcDocumentos = paginas(tsDocumentosEletronicos, "pcDocumentos",
                           {{&tsCTe, {"tsCTe", "CT-e"}}, {&tsMDFe, {"tsMDFe", "MDF-e"}},
                            {&tsConfiguracoes, {"tsConfiguracoes", "Configurações"}}});
    raiz->addWidget(pcDocumentos);
    auto* cte = new QVBoxLayout(tsCTe);
    pcCTe = paginas(tsCTe, "pcCTe",
                    {{&tsCTeGeral, {"tsCTeGeral", "Geral"}}, {&tsSeguro, {"tsSeguro", "Seguro"}},
                     {&tsCND, {"tsCND", "CND"}}});
    cte->addWidget(pcCTe);
    auto* geral = new QVBoxLayout(tsCTeGeral);
    pcCTeGeral = paginas(tsCTeGeral, "pcCTeGeral",
                         {{&tsGeral, {"tsGeral", "Geral"}},
                          {&tsConfiguracaoEmpresa, {"tsConfiguracaoEmpresa", "Configuração por Empresa"}}});
    geral->addWidget(pcCTeGeral);

    // "CT-e" / "Geral" / "Geral".
    {
        QWidget* p = tsGeral;
        auto* g = new QGridLayout(p);
        // This box and chkSerieForaEstado are not bound to a field. Their click handlers write the
        // flags, since a switch also has to clear or default other fields.
        chkGerarCTe = Nomeado(new QCheckBox(QString::fromUtf8("Gerar Conhecimento de Transporte"), p), "chkGerarCTe");
        g->addWidget(chkGerarCTe, 0, 0, 1, 4);
        g->addWidget(Rotulo(p, "Série"), 1, 0);
        edtSerieCTe = Edit(p, "edtSerieCTe", ds, "SERIE_TRANSPORTE", false);
        g->addWidget(edtSerieCTe, 1, 1);
        chkSerieForaEstado = Nomeado(
            new QCheckBox(QString::fromUtf8("Série Específica para CTe's com  início de prestação fora do estado"), p),
            "chkSerieForaEstado");
        g->addWidget(chkSerieForaEstado, 2, 0, 1, 4);
        g->addWidget(Rotulo(p, "Série Fora do Estado"), 3, 0);
        edtSerieForaEstado = Edit(p, "edtSerieForaEstado", ds, "SERIE_TRANSPORTE_FORA_ESTADO", false);
        edtSerieForaEstado->MaxLength = 3;
        g->addWidget(edtSerieForaEstado, 3, 1);
        auto* pis = new QGroupBox("PIS / COFINS", p);
        auto* gp = new QGridLayout(pis);
        gp->addWidget(Rotulo(pis, "Situação Tributária"), 0, 0);
        edtSituacaoTributaria = Edit(pis, "edtSituacaoTributaria", ds, "SITUACAO_TRIBUTARIA_PIS_COFINS", false);
        gp->addWidget(edtSituacaoTributaria, 0, 1);
        btnSituacaoTributaria = Nomeado(new ui::TSpeedButton("...", pis), "btnSituacaoTributaria");
        gp->addWidget(btnSituacaoTributaria, 0, 2);
        // Shows the description that edtSituacaoTributariaExit stores beside the code; it is not
        // typed by the user.
        txtSituacaoTributaria = Texto(pis, "txtSituacaoTributaria", ds, "DESC_SITUACAO_PIS_COFIS");
        gp->addWidget(txtSituacaoTributaria, 0, 3);
        gp->addWidget(Rotulo(pis, "Alíquota PIS"), 1, 0);
        edtAliquotaPis = Edit(pis, "edtAliquotaPis", ds, "ALIQUOTA_PIS", false);
        gp->addWidget(edtAliquotaPis, 1, 1);
        gp->addWidget(Rotulo(pis, "Alíquota COFINS"), 1, 2);
        edtAliquotaCofins = Edit(pis, "edtAliquotaCofins", ds, "ALIQUOTA_COFINS", false);
        gp->addWidget(edtAliquotaCofins, 1, 3);
        g->addWidget(pis, 4, 0, 1, 4);
        auto* rntrc = new QGroupBox("RNTRC", p);
        auto* gr = new QGridLayout(rntrc);
        gr->addWidget(Rotulo(rntrc, "RNTRC"), 0, 0);
        // Bound to the same RNTRC field as edtRNTRCMDFe on the manifest page, so both show one
        // value. This is why either switch clears the field only when the other one is off as
        // well.
        edtRNTRC = Edit(rntrc, "edtRNTRC", ds, "RNTRC", false);
        edtRNTRC->MaxLength = 8;
        gr->addWidget(edtRNTRC, 0, 1);
        gr->addWidget(Rotulo(rntrc, "Validade"), 0, 2);
        txtRNTRCValidade = Texto(rntrc, "txtRNTRCValidade", ds, "RNTRC_DATA_VALIDADE");
        gr->addWidget(txtRNTRCValidade, 0, 3);
        gr->addWidget(Rotulo(rntrc, "Situação"), 0, 4);
        txtRNTRCSituacao = Texto(rntrc, "txtRNTRCSituacao", ds, "RNTRC_SITUACAO");
        gr->addWidget(txtRNTRCSituacao, 0, 5);
        g->addWidget(rntrc, 5, 0, 1, 4);
        // The empty row below the last group takes the spare height, which keeps the controls
        // together at the top.
        g->setRowStretch(6, 1);
    }

    // A read-only list with its buttons and menu beside it.
    auto lista = [](QWidget* p, ui::TcxGridTableView*& grade, const char* nome, ui::TDataSource* fonte,
                    std::initializer_list<std::tuple<const char*, const char*, const char*, int>> colunas,
                    const char* painel, const char* menu, std::initializer_list<TAcaoLista> acoes) {
        // Lays out the grid and its buttons and returns both the button panel and the menu, so
        // that the caller can keep what it must enable or disable later.
        auto* l = new QHBoxLayout(p);
        grade = Nomeado(new ui::TcxGridTableView(p), nome);
        grade->SetDataSource(fonte);
        for (const auto& [coluna, campo, titulo, largura] : colunas)
            grade->AddColumn(coluna, campo, QString::fromUtf8(titulo).toStdString(), largura);
        // Cells cannot be edited in place; a double click is connected in LigaDocumentos to the
        // change button's handler instead.
        grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->addWidget(grade, 1);
        TLista r = CriaAcoesLista(p, grade, painel, menu, acoes);
        l->addWidget(r.botoes);
        return r;
    };
    // The three lists and the manifest series share these shortcuts: Insert adds, Alt+Enter
    // changes and Ctrl+Delete removes.
    const QKeySequence ins(Qt::Key_Insert), alt(Qt::ALT | Qt::Key_Return), del(Qt::CTRL | Qt::Key_Delete);
    pnlBotoesSerie =
        lista(tsConfiguracaoEmpresa, grdSerie, "grdSerie", dsQryTransportadora_Serie,
              {{"grdSerieCODIGO_EMPRESA", "CODIGO_EMPRESA", "Empresa", 60},
               {"grdSerieRAZAO_SOCIAL", "RAZAO_SOCIAL", "Razão Social", 260},
               {"grdSerieSERIE_TRANSPORTE", "SERIE_TRANSPORTE", "Série", 60},
               {"grdSerieSERIE_TRANSPORTE_FORA_ESTADO", "SERIE_TRANSPORTE_FORA_ESTADO", "Série Fora Estado", 100}},
              "pnlBotoesSerie", "popSerie",
              {{&btnIncluiSerie, "btnIncluiSerie", "Inclui Configuração por Empresa", "+", "Adiciona1", "&Adiciona", ins},
               {&btnAlteraSerie, "btnAlteraSerie", "Altera Configuração por Empresa", "...", "Modifica1", "&Modifica",
                alt},
               {&btnExcluiSerie, "btnExcluiSerie", "Exclui Configuração por Empresa", "-", "Exclui1", "&Exclui", del}})
            .botoes;
    {
        // The whole result is kept here, not just the panel, because HabilitaCTe also has to
        // switch off the menu entries of the insurance list.
        TLista l = lista(tsSeguro, grdSeguro, "grdSeguro", DsQryTransportadora_Seguro,
                         {{"grdSeguroID", "ID_TRANSPORTADORA_SEGURO", "Código", 60},
                          {"grdSeguroSEGURADORA", "NOME_SEGURADORA", "Seguradora", 200},
                          {"grdSeguroDATA_CONTRATO", "DATA_CONTRATO", "Data Contrato", 90},
                          {"grdSeguroDATA_VALIDADE", "DATA_VALIDADE", "Data Validade", 90},
                          {"grdSeguroNUMERO_APOLICE", "NUMERO_APOLICE", "Nº Apólice", 100},
                          {"grdSeguroVALOR_LIMITE_APOLICE", "VALOR_LIMITE_APOLICE", "Valor Garantia Apólice", 120},
                          {"grdSeguroVALOR_LIMITE_FRACIONADO", "VALOR_LIMITE_FRACIONADO", "Valor Garantia Fracionado",
                           120},
                          {"grdSeguroUSUARIO", "USUARIO_CRIACAO", "Usuário", 80},
                          {"grdSeguroDATA", "DATA_CRIACAO", "Data", 120}},
                         "pnlBotoesSeguro", "popSeguro",
                         {{&btnIncluiSeguro, "btnIncluiSeguro", "Inclui Seguro", "+", "Adiciona1", "&Adiciona", ins},
                          {&btnAlteraSeguro, "btnAlteraSeguro", "Altera Seguro", "...", "Modifica1", "&Modifica", alt},
                          {&btnExcluiSeguro, "btnExcluiSeguro", "Exclui Seguro", "-", "Exclui1", "&Exclui", del}});
        pnlBotoesSeguro = l.botoes;
        popSeguro = l.menu;
    }
    // HabilitaCTe does not touch this panel, so certificates can be maintained even when the
    // carrier issues no CT-e.
    pnlBotoesCND = lista(tsCND, grdCND, "grdCND", dsCND,
                         {{"grdCNDNUMERO", "NUMERO", "Número", 150},
                          {"grdCNDPROTOCOLO", "PROTOCOLO", "Protocolo", 150},
                          {"grdCNDDATA_VALIDADE", "DATA_VALIDADE", "Validade", 100}},
                         "pnlBotoesCND", "popCND",
                         {{&btnIncluiCND, "btnIncluiCND", "Inclui CND", "+", "Adiciona1", "&Adiciona", ins},
                          {&btnAlteraCND, "btnAlteraCND", "Altera CND", "...", "Modifica1", "&Modifica", alt},
                          {&btnExcluiCND, "btnExcluiCND", "Exclui CND", "-", "Exclui1", "&Exclui", del}})
                       .botoes;

    // "MDF-e".
    {
        QWidget* p = tsMDFe;
        auto* g = new QGridLayout(p);
        chkGerarMDFe = Nomeado(new QCheckBox(QString::fromUtf8("Gerar Manifesto Eletrônico de Documentos Fiscais"), p),
                               "chkGerarMDFe");
        g->addWidget(chkGerarMDFe, 0, 0, 1, 4);
        g->addWidget(Rotulo(p, "RNTRC"), 1, 0);
        edtRNTRCMDFe = Edit(p, "edtRNTRCMDFe", ds, "RNTRC", false);
        edtRNTRCMDFe->MaxLength = 8;
        g->addWidget(edtRNTRCMDFe, 1, 1);
        g->addWidget(Rotulo(p, "Categoria"), 2, 0);
        edtCategoria = Edit(p, "edtCategoria", ds, "SEQUENCIAL_CATEGORIA_PEDIDO", false);
        edtCategoria->MaxLength = 8;
        g->addWidget(edtCategoria, 2, 1);
        btnCategoria = Nomeado(new ui::TSpeedButton("...", p), "btnCategoria");
        g->addWidget(btnCategoria, 2, 2);
        txtCategoria = Texto(p, "txtCategoria", ds, "DESCRICAO_CATEGORIA_PEDIDO");
        g->addWidget(txtCategoria, 2, 3);
        g->addWidget(Rotulo(p, "Tipo Emitente"), 3, 0);
        cbTipoEmitente = Nomeado(new ui::TDBLookupComboBox(p), "cbTipoEmitente");
        // Two sources meet in each lookup combo: the carrier row receives the chosen CODIGO, and
        // the fixed list supplies the DESCRICAO that is shown.
        cbTipoEmitente->SetDataSource(ds);
        cbTipoEmitente->SetDataField("TIPO_EMITENTE");
        cbTipoEmitente->SetListSource(dsTipoEmitente, "CODIGO", "DESCRICAO");
        g->addWidget(cbTipoEmitente, 3, 1, 1, 3);
        g->addWidget(Rotulo(p, "Tipo Transportador"), 4, 0);
        cbTipoTransportador = Nomeado(new ui::TDBLookupComboBox(p), "cbTipoTransportador");
        cbTipoTransportador->SetDataSource(ds);
        cbTipoTransportador->SetDataField("TIPO_TRANSPORTADOR");
        cbTipoTransportador->SetListSource(DS_tipoTransportador, "CODIGO", "DESCRICAO");
        g->addWidget(cbTipoTransportador, 4, 1, 1, 3);
        // Bound straight to its field, unlike chkGerarMDFe, because ticking it has no effect on
        // other fields.
        chkMDFeAutomatico = Caixa(p, "chkMDFeAutomatico", "Gerar Automaticamente MDFe no Faturamento", ds,
                                  "GERA_MDFE_AUTOMATICO");
        g->addWidget(chkMDFeAutomatico, 5, 0, 1, 4);
        auto* series = new QGroupBox(QString::fromUtf8("   Série por Empresa "), p);
        auto* gs = new QGridLayout(series);
        grdSerieEmpresa = Nomeado(new ui::TDBGrid(series), "grdSerieEmpresa");
        grdSerieEmpresa->SetDataSource(DS_SerieEmpresa);
        grdSerieEmpresa->AddColumn("CODIGO_EMPRESA", "Empresa", 60);
        grdSerieEmpresa->AddColumn("RAZAO_SOCIAL", QString::fromUtf8("Razão Social").toStdString(), 260);
        grdSerieEmpresa->AddColumn("SERIE_MDFE", QString::fromUtf8("Série").toStdString(), 60);
        gs->addWidget(grdSerieEmpresa, 0, 0, 1, 2);
        const TLista l = CriaAcoesLista(
            series, grdSerieEmpresa, "pnlBotoesEmpresa", "popSerieEmpresa",
            {{&btnIncluiEmpresa, "btnIncluiEmpresa", "Inclui Empresa", "+", "Adiciona2", "&Adiciona", ins},
             {&btnExcluiEmpresa, "btnExcluiEmpresa", "Excluir Empresa", "-", "Exclui2", "&Exclui", del}});
        gs->addWidget(l.botoes, 0, 2);
        gs->addWidget(Rotulo(series, "Série"), 1, 0);
        // Edits the current row of the company grid, not the carrier. Moving to another line in
        // the grid changes the series shown here.
        edtSerieMDFe = Edit(series, "edtSerieMDFe", DS_SerieEmpresa, "SERIE_MDFE", false);
        edtSerieMDFe->MaxLength = 3;
        gs->addWidget(edtSerieMDFe, 1, 1);
        g->addWidget(series, 6, 0, 1, 4);
        g->setRowStretch(7, 1);
    }

    // "Configurações".
    {
        QWidget* p = tsConfiguracoes;
        auto* g = new QGridLayout(p);
        // One row per setting keeps the four edits and buttons in step. The last button has a
        // different role: it shows the password and picks no file, so LigaDocumentos leaves it out
        // of its file list.
        const std::tuple<ui::TDBEdit**, ui::TSpeedButton**, const char*, const char*, const char*, const char*> linhas[] = {
            {&edtIniCTe, &btnIniCTe, "edtIniCTe", "btnIniCTe", "Caminho Arquivo INI CT-e", "CAMINHO_INI_CTE"},
            {&edtIniMDFe, &btnIniMDFe, "edtIniMDFe", "btnIniMDFe", "Caminho Arquivo INI MDF-e", "CAMINHO_INI_MDFE"},
            {&edtCertificado, &btnCertificado, "edtCertificado", "btnCertificado", "Caminho Certificado Digital",
             "CAMINHO_CERTIFICADO"},
            {&edtSenha, &btnVerSenha, "edtSenha", "btnVerSenha", "Senha Certificado", "SENHA_CERTIFICADO"},
        };
        int l = 0;
        for (const auto& [edit, botao, nomeEdit, nomeBotao, rotulo, campo] : linhas) {
            g->addWidget(Rotulo(p, rotulo), l, 0);
            *edit = Edit(p, nomeEdit, ds, campo, false);
            g->addWidget(*edit, l, 1);
            *botao = Nomeado(new ui::TSpeedButton("...", p), nomeBotao);
            // The row number advances here, after its last use in the pass. The four settings take
            // rows 0 to 3, and l is 4 afterwards, the row that receives the spare height.
            g->addWidget(*botao, l++, 2);
        }
        // The password starts hidden; btnVerSenha shows it for as long as it is held down.
        edtSenha->setEchoMode(QLineEdit::Password);
        btnVerSenha->setToolTip("Ver Senha");
        g->setRowStretch(l, 1);
    }
    // The file choice sits behind a replaceable function, so EscolheCaminho does not depend on a
    // dialog. It must return an empty string when nothing was chosen.
    EscolheArquivo = [this](const std::string& filtro) {
        QFileDialog d(this);
        d.setObjectName("OpenDialog1");
        // Qt draws the dialog itself, so it is made of ordinary Qt widgets whatever the platform.
        d.setOption(QFileDialog::DontUseNativeDialog);
        d.setFileMode(QFileDialog::ExistingFile);
        d.setNameFilter(QString::fromStdString(filtro));
        if (ui::ShowModal(d) != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::string();
        return d.selectedFiles().first().toStdString();
    };
}

void TF_Entidade2_Transportadora::LigaDocumentos()
{
    // Connects the events, and so must run after CriaDocumentos: the code below uses the controls
    // and panels created there.
    qryTransportadora_Serie.AfterInsert = [this](db::TQuery& q) { qryTransportadora_SerieAfterInsert(q); };
    qryTransportadora_Serie.BeforePost = [this](db::TQuery& q) { qryTransportadora_SerieBeforePost(q); };
    qryTransportadora_Seguro.AfterInsert = [this](db::TQuery& q) { qryTransportadora_SeguroAfterInsert(q); };
    qryTransportadora_Seguro.BeforePost = [this](db::TQuery& q) { qryTransportadora_SeguroBeforePost(q); };
    qryCND.AfterInsert = [this](db::TQuery& q) { qryCNDAfterInsert(q); };
    qryCND.BeforePost = [this](db::TQuery& q) { qryCNDBeforePost(q); };
    // A switch acts when it is clicked and when the focus leaves it.
    for (QCheckBox* c : {chkGerarCTe, chkSerieForaEstado, chkGerarMDFe}) {
        // One action serves three switches by comparing pointers. The clicked signal comes from
        // the user and not from setChecked, so code that sets a box must call its handler itself,
        // as chkGerarCTeClick does.
        auto acao = [this, c] {
            if (c == chkGerarCTe) chkGerarCTeClick(c);
            else if (c == chkSerieForaEstado) chkSerieForaEstadoClick(c);
            else chkGerarMDFeClick(c);
        };
        ui::Connect(c, &QCheckBox::clicked, this, acao);
        c->installEventFilter(this);
    }
    edtSituacaoTributaria->OnExit = [this](QObject* s) { edtSituacaoTributariaExit(s); };
    edtCategoria->OnExit = [this](QObject* s) { edtCategoriaExit(s); };
    for (QWidget* w : {static_cast<QWidget*>(edtSituacaoTributaria), static_cast<QWidget*>(edtCategoria),
                       static_cast<QWidget*>(grdSerie), static_cast<QWidget*>(grdSerieEmpresa),
                       static_cast<QWidget*>(edtSerieMDFe)})
        w->installEventFilter(this);
    ui::Connect(btnSituacaoTributaria, &QToolButton::clicked, this,
                [this] { btnSituacaoTributariaClick(btnSituacaoTributaria); });
    ui::Connect(btnCategoria, &QToolButton::clicked, this, [this] { btnCategoriaClick(btnCategoria); });
    // activated is sent when the user picks an entry, not when the value is set by code, so
    // loading a carrier does not change its transporter type.
    ui::Connect(cbTipoEmitente, &QComboBox::activated, this, [this] { cbTipoEmitenteCloseUp(cbTipoEmitente); });
    const std::pair<ui::TSpeedButton*, void (TF_Entidade2_Transportadora::*)(QObject*)> botoes[] = {
        {btnIncluiSerie, &TF_Entidade2_Transportadora::btnIncluiSerieClick},
        {btnAlteraSerie, &TF_Entidade2_Transportadora::btnAlteraSerieClick},
        {btnExcluiSerie, &TF_Entidade2_Transportadora::btnExcluiSerieClick},
        {btnIncluiEmpresa, &TF_Entidade2_Transportadora::btnIncluiEmpresaClick},
        {btnExcluiEmpresa, &TF_Entidade2_Transportadora::btnExcluiEmpresaClick},
        {btnIncluiSeguro, &TF_Entidade2_Transportadora::btnIncluiSeguroClick},
        {btnAlteraSeguro, &TF_Entidade2_Transportadora::btnAlteraSeguroClick},
        {btnExcluiSeguro, &TF_Entidade2_Transportadora::btnExcluiSeguroClick},
        {btnIncluiCND, &TF_Entidade2_Transportadora::btnIncluiCNDClick},
        {btnAlteraCND, &TF_Entidade2_Transportadora::btnAlteraCNDClick},
        {btnExcluiCND, &TF_Entidade2_Transportadora::btnExcluiCNDClick},
    };
    for (const auto& [b, acao] : botoes) {
        // Plain copies are captured by the lambda, since structured bindings cannot be captured
        // before C++20 and the loop variables end with each pass.
        ui::TSpeedButton* botao = b;
        auto metodo = acao;
        ui::Connect(botao, &QToolButton::clicked, this, [this, botao, metodo] { (this->*metodo)(botao); });
    }
    ui::Connect(grdSerie, &QAbstractItemView::doubleClicked, this, [this] { btnAlteraSerieClick(grdSerie); });
    // A double click on the grid does not pass through the buttons, so their enabled state is
    // tested here. Without the test the policy could be opened for change while the CT-e switch is
    // off.
    ui::Connect(grdSeguro, &QAbstractItemView::doubleClicked, this, [this] {
        if (pnlBotoesSerie->isEnabled() && pnlBotoesSeguro->isEnabled()) btnAlteraSeguroClick(grdSeguro);
    });
    ui::Connect(grdCND, &QAbstractItemView::doubleClicked, this, [this] {
        if (pnlBotoesCND->isEnabled()) btnAlteraCNDClick(grdCND);
    });
    const std::tuple<ui::TSpeedButton*, const char*, const char*> arquivos[] = {
        {btnIniCTe, "CAMINHO_INI_CTE", "*.INI"},
        {btnIniMDFe, "CAMINHO_INI_MDFE", "*.INI"},
        {btnCertificado, "CAMINHO_CERTIFICADO", "*.*"},
    };
    for (const auto& [b, c, f] : arquivos) {
        // Copying the pointers is enough because they point to string literals, which live as long
        // as the program.
        const char* campo = c;
        const char* filtro = f;
        ui::Connect(b, &QToolButton::clicked, this, [this, campo, filtro] { EscolheCaminho(campo, filtro); });
    }
    // The two connections belong together: pressed shows the password and released hides it again,
    // so it is readable just while the button is held.
    ui::Connect(btnVerSenha, &QToolButton::pressed, this, [this] { edtSenha->setEchoMode(QLineEdit::Normal); });
    ui::Connect(btnVerSenha, &QToolButton::released, this, [this] { edtSenha->setEchoMode(QLineEdit::Password); });
    // A change of the main page shows the tab's first page again.
    ui::Connect(PageControl1, &QTabWidget::currentChanged, this, [this] { pcDocumentos->setCurrentWidget(tsCTe); });
}

// --- The switches ---------------------------------------------------------------------------

void TF_Entidade2_Transportadora::HabilitaCTe(bool gera)
{
    // Sets the state of the CT-e controls without writing to any field, so it can be used to show
    // a loaded carrier as well as to react to a click.
    for (QWidget* w : {static_cast<QWidget*>(edtSerieCTe), static_cast<QWidget*>(chkSerieForaEstado),
                       static_cast<QWidget*>(edtSituacaoTributaria), static_cast<QWidget*>(btnSituacaoTributaria),
                       static_cast<QWidget*>(edtAliquotaPis), static_cast<QWidget*>(edtAliquotaCofins),
                       static_cast<QWidget*>(edtRNTRC), static_cast<QWidget*>(pnlBotoesSerie),
                       static_cast<QWidget*>(pnlBotoesSeguro)})
        Habilita(w, gera);
    // The menu entries have their own enabled state and shortcuts. Disabling the button panel
    // alone would leave Insert or Ctrl+Delete active.
    for (QAction* a : popSeguro->actions()) a->setEnabled(gera);
    // The out-of-state series needs both switches. With CT-e off the edit stays disabled even if
    // chkSerieForaEstado is still ticked.
    const bool foraEstado = gera && chkSerieForaEstado->isChecked();
    Habilita(edtSerieForaEstado, foraEstado);
}

// Sets the state of the manifest controls and writes no field. The two text fields become
// read-only while the others are disabled. cbTipoTransportador is not handled here; its state
// depends on the emitter type and is set in cbTipoEmitenteCloseUp.
void TF_Entidade2_Transportadora::HabilitaMDFe(bool gera)
{
    for (QWidget* w : {static_cast<QWidget*>(edtRNTRCMDFe), static_cast<QWidget*>(edtCategoria)}) Escreve(w, gera);
    cbTipoEmitente->setEnabled(gera);
    for (QWidget* w : {static_cast<QWidget*>(grdSerieEmpresa), static_cast<QWidget*>(btnIncluiEmpresa),
                       static_cast<QWidget*>(btnExcluiEmpresa), static_cast<QWidget*>(btnCategoria),
                       static_cast<QWidget*>(chkMDFeAutomatico), static_cast<QWidget*>(edtSerieMDFe)})
        w->setEnabled(gera);
}

void TF_Entidade2_Transportadora::chkGerarCTeClick(QObject*)
{
    // The flag lets other code turn this handler off, for example while the boxes are being set
    // from a row, when writing to the fields would be wrong. chkSerieForaEstadoClick obeys the
    // same flag.
    if (!AcionaEventoChkBox) return;
    if (!Editando()) DsqryTransportadora->Edit();
    db::TQuery& t = QryTransportadora;
    const bool gera = chkGerarCTe->isChecked();
    if (gera) {
        t.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsInteger(1);
        // Only missing rates are set to 0. A carrier with ALIQUOTA_PIS at 1.65 and no COFINS rate
        // keeps the 1.65 and gets 0 for COFINS.
        for (const char* c : {"ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
            if (t.FieldByName(c).IsNull()) t.FieldByName(c).AsInteger(0);
        HabilitaCTe(true);
        // Run after HabilitaCTe so that the out-of-state flag, its series and its edit agree with
        // the box, even when the box was not touched.
        chkSerieForaEstadoClick(chkSerieForaEstado);
        return;
    }
    // Unticking the box by code sends no click, so the handler is called by hand to reset the flag
    // and clear the series. HabilitaCTe follows and finds the box already off.
    chkSerieForaEstado->setChecked(false);
    chkSerieForaEstadoClick(chkSerieForaEstado);
    HabilitaCTe(false);
    t.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsInteger(0);
    for (const char* c : {"SERIE_TRANSPORTE", "SITUACAO_TRIBUTARIA_PIS_COFINS", "DESC_SITUACAO_PIS_COFIS",
                          "ALIQUOTA_PIS", "ALIQUOTA_COFINS"})
        t.FieldByName(c).Clear();
    // The manifest uses the same registration.
    if (t.FieldByName("MDFE_GERAR").AsFloat() == 0) t.FieldByName("RNTRC").Clear();
}

void TF_Entidade2_Transportadora::chkSerieForaEstadoClick(QObject*)
{
    if (!AcionaEventoChkBox) return;
    if (!Editando()) DsqryTransportadora->Edit();
    db::TQuery& t = QryTransportadora;
    const bool usa = chkSerieForaEstado->isChecked();
    // The edit follows the box, and below the flag is stored as 1 or 0. Turning the option off
    // also clears the series, so no number stays behind for an option that is not in use.
    Habilita(edtSerieForaEstado, usa);
    t.FieldByName("UTILIZA_SERIE_TRAN_FORA_ESTADO").AsInteger(usa ? 1 : 0);
    if (!usa) t.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO").Clear();
}

void TF_Entidade2_Transportadora::chkGerarMDFeClick(QObject*)
{
    // The manifest switch has a guard of its own, separate from the one of the two CT-e boxes, so
    // either group can be silenced alone.
    if (!AcionaEventoCbxManifesto) return;
    if (!Editando()) DsqryTransportadora->Edit();
    db::TQuery& t = QryTransportadora;
    const bool gera = chkGerarMDFe->isChecked();
    HabilitaMDFe(gera);
    if (gera) {
        t.FieldByName("MDFE_GERAR").AsInteger(1);
        // A missing emitter type becomes 0, "Nenhum", which gives the combo an entry to show. A
        // type already chosen is kept, and the combo is reloaded after the value is in place.
        if (t.FieldByName("TIPO_EMITENTE").IsNull()) t.FieldByName("TIPO_EMITENTE").AsInteger(0);
        cbTipoEmitente->Reload();
        // Reopened on the current carrier, since the query was closed when the switch was turned
        // off or may still hold another carrier's rows. HabilitaExclusaoSerieEmpresa comes after
        // Open, when the rows are there.
        Q_SerieEmpresa.Close();
        Q_SerieEmpresa.ParamByName("SEQUENCIAL_TRANSPORTADORA").AsFloat(ChaveTransportadora());
        Q_SerieEmpresa.Open();
        HabilitaExclusaoSerieEmpresa();
        return;
    }
    t.FieldByName("MDFE_GERAR").AsInteger(0);
    t.FieldByName("MDFE_SERIE").Clear();
    // Reset to 0 rather than cleared, in line with the default given when the manifest is turned
    // on.
    t.FieldByName("TIPO_EMITENTE").AsInteger(0);
    t.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").Clear();
    t.FieldByName("DESCRICAO_CATEGORIA_PEDIDO").Clear();
    // Mirror of the rule in chkGerarCTeClick. With both flags at 1, turning the manifest off keeps
    // RNTRC; turning the CT-e off next finds MDFE_GERAR at 0 and clears it.
    if (t.FieldByName("GERAR_CONHECIMENTO_TRANSPORTE").AsFloat() == 0) t.FieldByName("RNTRC").Clear();
    t.FieldByName("GERA_MDFE_AUTOMATICO").AsInteger(0);
    // Closing the query empties the grid but deletes nothing: the company rows stay in the table
    // and return when the switch is turned on again.
    Q_SerieEmpresa.Close();
}

// --- Tax situation, category, emitter -------------------------------------------------------

bool TF_Entidade2_Transportadora::ValidaSituacaoTributariaPisCofins()
{
    db::TQuery& t = QryTransportadora;
    // An empty code ends the operation with an exception instead of a result. A caller for whom
    // empty is allowed must test first, as edtSituacaoTributariaExit does.
    if (Vazio(t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS"))) rtl::Abort();
    db::TQuery q(kAlias);
    q.SQL.Add("select /*PRG # 6003*/ descricao, operacao from zepra_fis.situacao_tributaria_pis_cofins");
    q.SQL.Add(" where codigo_situacao_pis_cofins = :codigo_situacao_pis_cofins");
    q.ParamByName("codigo_situacao_pis_cofins").AsString(t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").AsString());
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg("ATENÇÃO: Situação Tributária não cadastrada!", ui::mtInformation, {ui::mbOK});
        return false;
    }
    // Codes marked E are refused because the carrier needs an outgoing situation. The fields are
    // cleared here, while an unknown code above is left for the caller to clear.
    if (q.FieldByName("operacao").AsString() == "E") {
        ui::MessageDlg("ATENÇÃO: Situação Tributária inválida! Selecione uma Situação Tributária de Saída!",
                       ui::mtInformation, {ui::mbOK});
        t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").Clear();
        t.FieldByName("DESC_SITUACAO_PIS_COFIS").Clear();
        return false;
    }
    return true;
}

void TF_Entidade2_Transportadora::edtSituacaoTributariaExit(QObject*)
{
    db::TQuery& t = QryTransportadora;
    if (!t.Active()) return;
    // The row is put in edit mode before the test, because every path below writes to the fields,
    // including the one for an empty code.
    if (!Editando()) DsqryTransportadora->Edit();
    if (Vazio(t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS"))) {
        t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").Clear();
        t.FieldByName("DESC_SITUACAO_PIS_COFIS").Clear();
        return;
    }
    if (ValidaSituacaoTributariaPisCofins()) {
        // The description is looked up among the rows with OPERACAO 'S' and stored in the carrier
        // row, where txtSituacaoTributaria shows it.
        t.FieldByName("DESC_SITUACAO_PIS_COFIS")
            .AsVariant(BuscaCampo("ZEPRA_FIS.SITUACAO_TRIBUTARIA_PIS_COFINS", "DESCRICAO", "CODIGO_SITUACAO_PIS_COFINS",
                                  "OPERACAO = 'S'", t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").AsVariant()));
        return;
    }
    t.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").Clear();
    t.FieldByName("DESC_SITUACAO_PIS_COFIS").Clear();
    // Sends the user back to the code just refused. The test avoids moving the focus to an edit
    // that is disabled or lies on a hidden page.
    if (edtSituacaoTributaria->isEnabled() && edtSituacaoTributaria->isVisible()) edtSituacaoTributaria->setFocus();
}

void TF_Entidade2_Transportadora::btnSituacaoTributariaClick(QObject*)
{
    edtSituacaoTributaria->setFocus();
    TF_PesquisaGlobal& p = *F_PesquisaGlobal;
    p.Query->Close();
    Linhas(p.Query->SQL, {"select /*PRG # 6003*/ codigo_situacao_pis_cofins \"Código\", descricao \"Descrição\"",
                          "  from zepra_fis.situacao_tributaria_pis_cofins",
                          " where operacao = 'S' and descricao LIKE :wordsearch",
                          " order by codigo_situacao_pis_cofins"});
    // Field 1 is the code column of the statement above, so the order of its columns must be kept.
    // The quoted aliases serve as column titles.
    p.ResultField = 1;
    p.WordSearch = true;
    const rtl::Variant codigo = p.Open();
    if (codigo.IsNull()) return;
    if (!Editando()) DsqryTransportadora->Edit();
    QryTransportadora.FieldByName("SITUACAO_TRIBUTARIA_PIS_COFINS").AsVariant(codigo);
    // The exit handler is called directly so that a chosen code goes through the same check as a
    // typed one and gets its description.
    edtSituacaoTributariaExit(edtSituacaoTributaria);
}

void TF_Entidade2_Transportadora::edtCategoriaExit(QObject*)
{
    db::TQuery& t = QryTransportadora;
    // Unlike the tax situation, leaving this field does not start an edit: if the row is not being
    // edited, the code cannot have changed.
    if (!t.Active() || !Editando()) return;
    if (Vazio(t.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO"))) {
        t.FieldByName("DESCRICAO_CATEGORIA_PEDIDO").AsString("<Nenhuma>");
        return;
    }
    // Finds only categories marked for the electronic manifest. An existing category without that
    // mark gives null and is treated like an unknown one.
    const rtl::Variant descricao =
        BuscaCampo("ZEPRA_VEN.CATEGORIA_PEDIDO", "DESCRICAO", "SEQUENCIAL_CATEGORIA_PEDIDO", "MANIFESTO_ELETRONICO = 1",
                   t.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant());
    if (!descricao.IsNull()) {
        t.FieldByName("DESCRICAO_CATEGORIA_PEDIDO").AsVariant(descricao);
        return;
    }
    ui::MessageDlg("Categoria inválida ou não cadastrada.", ui::mtWarning, {ui::mbOK});
    t.FieldByName("DESCRICAO_CATEGORIA_PEDIDO").AsString("<Nenhuma>");
    if (edtCategoria->isEnabled() && edtCategoria->isVisible()) edtCategoria->setFocus();
    // Abort ends the chain of calls that led here, so whatever would follow leaving the field does
    // not happen. The refused code stays in the edit for correction; just its description was
    // reset.
    rtl::Abort();
}

void TF_Entidade2_Transportadora::btnCategoriaClick(QObject*)
{
    edtCategoria->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "select sequencial_categoria_pedido \"Código\", descricao \"Descrição\" from zepra_ven.categoria_pedido "
        "where manifesto_eletronico = 1 order by sequencial_categoria_pedido",
        1, 2, 3, pgWordSearch, "");
    // Null means that nothing was chosen. Returning before Edit leaves the row as it was, with no
    // edit started by a cancelled search.
    if (codigo.IsNull()) return;
    if (!Editando()) DsqryTransportadora->Edit();
    QryTransportadora.FieldByName("SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant(codigo);
    edtCategoriaExit(edtCategoria);
}

void TF_Entidade2_Transportadora::cbTipoEmitenteCloseUp(QObject*)
{
    // Moves the combo's choice into the field first; without it the test below would read the
    // previous emitter type.
    cbTipoEmitente->UpdateRecord();
    // Type 2 is the emitter that provides no transport service, so the transporter type is set to
    // NS and its combo locked. With 0 or 1 the combo is open and the stored type is left alone.
    const bool naoPresta = QryTransportadora.FieldByName("TIPO_EMITENTE").AsString() == "2";
    if (naoPresta) {
        if (!Editando()) DsqryTransportadora->Edit();
        QryTransportadora.FieldByName("TIPO_TRANSPORTADOR").AsString("NS");
    }
    cbTipoTransportador->setEnabled(!naoPresta);
}

void TF_Entidade2_Transportadora::EscolheCaminho(const char* campo, const std::string& filtro)
{
    // Shared by the three file buttons; LigaDocumentos supplies the field and the filter. An empty
    // result means the dialog was cancelled, and the stored path is kept without starting an edit.
    const std::string arquivo = EscolheArquivo(filtro);
    if (arquivo.empty()) return;
    if (!Editando()) DsqryTransportadora->Edit();
    QryTransportadora.FieldByName(campo).AsString(arquivo);
}
