// The customer's CNAE codes: one of them its default; adding or removing
// one recomputes the customer's final-consumer flag and reloads the row.
// And the freight page: whether freight is charged on sales, and how.
#include <QFormLayout>
#include <QHBoxLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/db/Block.h"
#include "platform/ui/Dialogs.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Cliente.h"

using namespace cadastro;

namespace {
constexpr const char* kAlias = "Data_Base";
}

void TF_Entidade2_Cliente::CriaCNAE(QTabWidget* paginas)
{
    // Code, description and REVENDA come from the joined CNAE table for display; the three
    // statements below write CNAE_CLIENTE alone.
    Linhas(Q_CNAECliente.SQL, {"SELECT /*PRG#4370*/ CC.*, C.CODIGO_CNAE, C.DESCRICAO, C.REVENDA",
                               "  FROM ZEPRA_VEN.CNAE_CLIENTE CC JOIN ZEPRA_VEN.CNAE C ON C.ID_CNAE = CC.ID_CNAE",
                               " WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE", " ORDER BY CC.ID_CNAE_CLIENTE"});
    Q_CNAECliente.CachedUpdates = true;
    Linhas(UPD_CNAECliente.InsertSQL,
           {"INSERT /*PRG#4370*/ INTO ZEPRA_VEN.CNAE_CLIENTE (ID_CNAE_CLIENTE, CODIGO_CLIENTE, ID_CNAE, PADRAO)",
            "VALUES (:ID_CNAE_CLIENTE, :CODIGO_CLIENTE, :ID_CNAE, :PADRAO)"});
    // PADRAO is the one column an existing row can change. Another CNAE means deleting the link
    // and adding a new one.
    Linhas(UPD_CNAECliente.ModifySQL, {"UPDATE /*PRG#4370*/ ZEPRA_VEN.CNAE_CLIENTE SET PADRAO = :PADRAO",
                                       " WHERE ID_CNAE_CLIENTE = :OLD_ID_CNAE_CLIENTE"});
    Linhas(UPD_CNAECliente.DeleteSQL,
           {"DELETE /*PRG#4370*/ FROM ZEPRA_VEN.CNAE_CLIENTE WHERE ID_CNAE_CLIENTE = :OLD_ID_CNAE_CLIENTE"});
    Q_CNAECliente.SetUpdateObject(&UPD_CNAECliente);
    // A new link starts as not default; B_AddCNAEClick decides afterwards whether it becomes the
    // default.
    Q_CNAECliente.AfterInsert = [this](db::TQuery& q) {
        q.FieldByName("ID_CNAE_CLIENTE").AsFloat(ProximoSequencial("ZEPRA_VEN.SQ_CNAE_CLIENTE"));
        q.FieldByName("CODIGO_CLIENTE").AsFloat(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat());
        q.FieldByName("PADRAO").AsInteger(0);
    };
    Q_CNAECliente.BeforePost = [this](db::TQuery& q) { Q_CNAEClienteBeforePost(q); };
    // Although updates are cached, each post is passed on to GravaNaHora right away. The counts in
    // this file read the table, so they depend on it being up to date. A delete raises no
    // AfterPost, which is why B_ExcluiCNAEClick makes the same call itself.
    Q_CNAECliente.AfterPost = [](db::TQuery& q) { GravaNaHora(q); };
    DS_CNAECliente = Nomeado(new ui::TDataSource(this, &Q_CNAECliente), "DS_CNAECliente");

    TabSheet6 = Nomeado(new QWidget(paginas), "TabSheet6");
    paginas->addTab(TabSheet6, "CNAE");
    auto* l = new QHBoxLayout(TabSheet6);
    CXG_CNAEDBTV = Nomeado(new ui::TDBGrid(TabSheet6), "CXG_CNAEDBTV");
    CXG_CNAEDBTV->ReadOnly = true;
    CXG_CNAEDBTV->setSelectionBehavior(QAbstractItemView::SelectRows);
    CXG_CNAEDBTV->SetDataSource(DS_CNAECliente);
    CXG_CNAEDBTV->AddColumn("CODIGO_CNAE", "Código", 90);
    CXG_CNAEDBTV->AddColumn("DESCRICAO", "Descrição", 320);
    CXG_CNAEDBTV->AddCheckColumn("PADRAO", "Padrão", 60);
    // REVENDA is a property of the CNAE itself, not of the customer's link to it, and no statement
    // here writes it.
    CXG_CNAEDBTV->AddCheckColumn("REVENDA", "Revenda", 60).ReadOnly = true;
    l->addWidget(CXG_CNAEDBTV, 1);
    auto* botoes = new QVBoxLayout;
    B_AddCNAE = Botao(TabSheet6, "B_AddCNAE", "Adiciona");
    B_ExcluiCNAE = Botao(TabSheet6, "B_ExcluiCNAE", "Exclui");
    botoes->addWidget(B_AddCNAE);
    botoes->addWidget(B_ExcluiCNAE);
    botoes->addStretch(1);
    l->addLayout(botoes);
    ui::Connect(B_AddCNAE, &QToolButton::clicked, this, [this] { B_AddCNAEClick(B_AddCNAE); });
    ui::Connect(B_ExcluiCNAE, &QToolButton::clicked, this, [this] { B_ExcluiCNAEClick(B_ExcluiCNAE); });
}

void TF_Entidade2_Cliente::AbreCNAE()
{
    AbrePorCliente(qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat(), {&Q_CNAECliente});
}

// Counts the customer's default CNAEs in the table, leaving out one link. If link 10 is the
// default, excluding 10 gives 0, while excluding 12, or 0 for none, gives 1.
int TF_Entidade2_Cliente::QuantidadeCNAEPadrao(double IdCnaeClienteExcluido, double CodigoCliente)
{
    db::TQuery q(kAlias);
    q.SQL.Add("SELECT /*PRG#4370*/ COUNT(*) FROM ZEPRA_VEN.CNAE_CLIENTE");
    q.SQL.Add(" WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE AND PADRAO = 1");
    q.SQL.Add("   AND (:EXCLUIDO::numeric = 0 OR ID_CNAE_CLIENTE <> :EXCLUIDO)");
    q.ParamByName("CODIGO_CLIENTE").AsFloat(CodigoCliente);
    q.ParamByName("EXCLUIDO").AsFloat(IdCnaeClienteExcluido);
    q.Open();
    return int(q.Fields[0].AsInteger());
}

// Recomputes the final-consumer flag from the stored CNAEs: 1 when the customer has at least one
// and none is for resale. Three CNAEs without resale give 1, three with one resale give 0, and no
// CNAE at all gives 0. The links must be in the table before this runs.
void TF_Entidade2_Cliente::AtualizaConsumidorFinal()
{
    if (Config("ATUALIZA_CONSUMIDOR_FINAL") != 1) return;
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    db::TQuery q(kAlias);
    // The CASE has no ELSE, so it yields null for the other rows and COUNT skips them; a null
    // REVENDA therefore counts as not resale.
    q.SQL.Add("SELECT /*PRG#4370*/ COUNT(*) CNAES, COUNT(CASE WHEN C.REVENDA = 1 THEN 1 END) REVENDAS");
    q.SQL.Add("  FROM ZEPRA_VEN.CNAE_CLIENTE CC JOIN ZEPRA_VEN.CNAE C ON C.ID_CNAE = CC.ID_CNAE");
    q.SQL.Add(" WHERE CC.CODIGO_CLIENTE = :CODIGO_CLIENTE");
    q.ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
    q.Open();
    const bool final = q.FieldByName("CNAES").AsInteger() > 0 && q.FieldByName("REVENDAS").AsInteger() == 0;
    // This changes the table behind qryCliente's back. Callers run RecarregaCliente afterwards, or
    // the form would go on showing the old flag.
    db::TBlock b(kAlias);
    b.Add("UPDATE /*PRG#4370*/ ZEPRA_FIN.CLIENTE SET CONSUMIDOR_FINAL = :CONSUMIDOR_FINAL"
          " WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE");
    b.ParamByName("CONSUMIDOR_FINAL").AsInteger(final ? 1 : 0);
    b.ParamByName("CODIGO_CLIENTE").AsFloat(codigo);
    b.EndsWithCommit = true;
    b.Execute();
}

// Keeps the rule of one default per customer. The row being posted is left out of the count, so
// posting the present default again is accepted, while marking a second one is refused.
void TF_Entidade2_Cliente::Q_CNAEClienteBeforePost(db::TQuery& q)
{
    if (q.FieldByName("PADRAO").AsFloat() != 1) return;
    if (QuantidadeCNAEPadrao(q.FieldByName("ID_CNAE_CLIENTE").AsFloat(),
                             qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat()) <= 0)
        return;
    ui::MessageDlg("ATENÇÃO: É permitido informar apenas 1 (um) CNAE marcado como padrão", ui::mtWarning, {ui::mbOK});
    // The mark is taken back before the abort stops the post, so the row stays open and can be
    // posted as not default.
    q.FieldByName("PADRAO").AsInteger(0);
    rtl::Abort();
}

// True means no unsaved customer data is left, either because nothing was being edited or because
// the save worked. On false the caller must stop.
bool TF_Entidade2_Cliente::GravaClientePendente()
{
    if (!Editando()) return true;
    return GravaCliente();
}

// Reads the customer row again by its entity and puts it back in edit. Whatever was not saved is
// lost, so GravaClientePendente has to come first.
void TF_Entidade2_Cliente::RecarregaCliente()
{
    qryCliente.Close();
    qryCliente.ParamByName("ID_ENTIDADE").AsFloat(Entidade().FieldByName("ID_ENTIDADE").AsFloat());
    qryCliente.Open();
    qryCliente.Edit();
}

void TF_Entidade2_Cliente::B_AddCNAEClick(QObject*)
{
    // The reload at the end would drop what is typed and not saved: the
    // customer row is stored first, and nothing happens when it cannot be.
    if (!GravaClientePendente()) return;
    // A link still in edit is posted first. If that fails, or BeforePost aborts it, the change is
    // dropped and nothing is added.
    if (Q_CNAECliente.State() == db::dsEdit) {
        try {
            Q_CNAECliente.Post();
        } catch (...) {
            Q_CNAECliente.CancelUpdates();
            return;
        }
    }
    const double codigo = qryCliente.FieldByName("CODIGO_CLIENTE").AsFloat();
    // The query may still carry another customer's code, or none for a customer just stored; the
    // new link must go into the right list.
    if (Q_CNAECliente.ParamByName("CODIGO_CLIENTE").AsFloat() != codigo) AbreCNAE();
    // CNAEs already linked to the customer are left out, so the search cannot offer the same one
    // twice. It gives back the CNAE's code, which is turned into its ID below.
    const rtl::Variant escolhido = F_PesquisaGlobal5->Open(
        "SELECT /*PRG#4370*/ C.CODIGO_CNAE \"Código\", SUBSTR(C.DESCRICAO, 1, 250) \"Descrição\","
        " (CASE C.REVENDA WHEN 1 THEN 'Sim' ELSE 'Não' END)::varchar(3) \"Revenda\""
        "  FROM ZEPRA_VEN.CNAE C"
        " WHERE NOT EXISTS (SELECT 1 FROM ZEPRA_VEN.CNAE_CLIENTE CC"
        "                    WHERE CC.ID_CNAE = C.ID_CNAE AND CC.CODIGO_CLIENTE = :CODIGO_CLIENTE)"
        " ORDER BY C.ID_CNAE",
        1, 2, 1, pgWordSearch, "", {{"CODIGO_CLIENTE", rtl::Variant(codigo)}});
    if (escolhido.IsNull()) {
        // Saving the pending row may have taken it out of edit; the form goes back to editing even
        // when nothing was chosen.
        if (!Editando()) qryCliente.Edit();
        return;
    }
    const rtl::Variant idCnae = BuscaCampo("ZEPRA_VEN.CNAE", "ID_CNAE", "CODIGO_CNAE", "", escolhido);
    if (idCnae.IsNull()) {
        ui::MessageDlg("Código CNAE não encontrado! Por favor, verifique.", ui::mtError, {ui::mbOK});
        if (!Editando()) qryCliente.Edit();
        rtl::Abort();
    }
    Q_CNAECliente.Insert();
    Q_CNAECliente.FieldByName("ID_CNAE").AsVariant(idCnae);
    // The customer's first default is set by itself: with no default stored the count is 0 and the
    // new link gets 1, otherwise it gets 0 and passes BeforePost without a question.
    Q_CNAECliente.FieldByName("PADRAO").AsInteger(QuantidadeCNAEPadrao(0, codigo) < 1 ? 1 : 0);
    Q_CNAECliente.Post();
    // The order matters: the post stores the link, the reopen fetches its joined description, the
    // flag is computed from the stored links, and the reload shows the flag.
    AbreCNAE();
    AtualizaConsumidorFinal();
    RecarregaCliente();
}

void TF_Entidade2_Cliente::B_ExcluiCNAEClick(QObject*)
{
    if (ui::MessageDlg("Deseja excluir o registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        rtl::Abort();
    if (!Q_CNAECliente.Active() || Q_CNAECliente.IsEmpty()) return;
    if (!GravaClientePendente()) return;
    // The delete is only cached until GravaNaHora is called; the count in AtualizaConsumidorFinal
    // would otherwise still include the link.
    Q_CNAECliente.Delete();
    GravaNaHora(Q_CNAECliente);
    AbreCNAE();
    AtualizaConsumidorFinal();
    RecarregaCliente();
}

// --- "Frete" ----------------------------------------------------------------------------------

void TF_Entidade2_Cliente::CriaFrete(QTabWidget* paginas)
{
    // The codes are sorted as numbers, so 10 comes after 9 and not before 2 as it would in text
    // order. A transport type other than P, T or X gets a null description.
    Linhas(Q_ModalidadeFrete.SQL,
           {"SELECT /*PRG#4370*/ M.*,",
            "       (CASE M.TIPO_TRANSPORTE WHEN 'P' THEN 'Próprio' WHEN 'T' THEN 'Terceiro' WHEN 'X' THEN '-'",
            "        END)::varchar(10) TIPO_TRANSPORTE_DESC,",
            "       SUBSTR(M.CODIGO_MODALIDADE_FRETE || ' - ' || NVL(M.DESCRICAO, ''), 1, 100) DESCRICAO_MODALIDADE",
            "  FROM ZEPRA_FIS.MODALIDADE_FRETE_NFE M", " ORDER BY CAST(M.CODIGO_MODALIDADE_FRETE AS NUMERIC)"});
    DS_ModalidadeFrete = Nomeado(new ui::TDataSource(this, &Q_ModalidadeFrete), "DS_ModalidadeFrete");
    TabSheet5 = Nomeado(new QWidget(paginas), "TabSheet5");
    paginas->addTab(TabSheet5, "Frete");
    auto* f = new QFormLayout(TabSheet5);
    chkCobrarFreteVenda = Caixa(TabSheet5, "chkCobrarFreteVenda", "Cobrar Frete Venda", dsCliente, "COBRAR_FRETE_VENDA");
    f->addRow(chkCobrarFreteVenda);
    cmdCombobox = Nomeado(new ui::TDBLookupComboBox(TabSheet5), "cmdCombobox");
    cmdCombobox->SetDataSource(dsCliente);
    cmdCombobox->SetDataField("CODIGO_MODALIDADE_FRETE");
    // The customer row stores the code, while the list shows code and description joined in
    // DESCRICAO_MODALIDADE.
    cmdCombobox->SetListSource(DS_ModalidadeFrete, "CODIGO_MODALIDADE_FRETE", "DESCRICAO_MODALIDADE");
    f->addRow("Modalidade Frete", cmdCombobox);
}

void TF_Entidade2_Cliente::AbreModalidadesFrete()
{
    // Closing first makes Open run the query again, so changes to the table are picked up.
    Q_ModalidadeFrete.Close();
    Q_ModalidadeFrete.Open();
}
