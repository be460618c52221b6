/*
 * Lists the companies in which an entity is employed and opens the employee form for the chosen
 * line or for a new job. The entity form reaches it through a hook registered at start-up, which
 * shows the list only if the query finds rows. The entity itself is read from F_Entidade2_Detalhe,
 * so that form must exist while the list is in use. Adding, changing and deleting all end by
 * reopening the query, so the list shows what the database holds.
 */
#include "registry/U_Entidade2_Detalhe_Funcionario_Empresa.h"
#include "registry/ControlesCadastro.h"

#include <QVBoxLayout>

#include <memory>

#include "frame/Quarion.h"
#include "platform/ui/Dialogs.h"
#include "registry/U_Entidade2_Detalhe.h"
#include "registry/U_Entidade2_Funcionario.h"

TF_Entidade2_Detalhe_Funcionario_Empresa* F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;

namespace {

using namespace cadastro;

// The entity edit form shows the list when the entity has lines.
const bool kRegistrado = [] {
    // The result tells the caller whether the list was shown; false means the entity has no
    // employment here and nothing appeared. The unique_ptr destroys the form on either path.
    FormsEntidade().listaEmpregos = [](double idEntidade) {
        std::unique_ptr<TF_Entidade2_Detalhe_Funcionario_Empresa> lista(
            ui::CreateForm<TF_Entidade2_Detalhe_Funcionario_Empresa>(quarion::Application()));
        db::TQuery& q = *lista->MainTable;
        q.Close();
        q.ParamByName("id_entidade").AsFloat(idEntidade);
        q.Open();
        if (q.IsEmpty()) return false;
        ui::ShowModal(*lista);
        return true;
    };
    return true;
}();

db::TQuery& Entidade() { return F_Entidade2_Detalhe->qryEntidade; }

} // namespace

TF_Entidade2_Detalhe_Funcionario_Empresa::TF_Entidade2_Detalhe_Funcionario_Empresa(QObject* owner)
{
    setObjectName("F_Entidade2_Detalhe_Funcionario_Empresa");
    ui::SetOwner(this, owner);
    F_Entidade2_Detalhe_Funcionario_Empresa = this;
    ListaEmpregos = this;
    // Several jobs in one company under the same name become one line with the highest codes:
    // employee codes 10 and 14 show as 14.
    Linhas(MainTable->SQL, {"SELECT F.CODIGO_EMPRESA, E.RAZAO_SOCIAL, F.NOME,",
                            "       MAX(F.CODIGO_FUNCIONARIO) CODIGO_FUNCIONARIO, MAX(F.CODIGO_RE) CODIGO_RE",
                            "  FROM ZEPRA_RH.FUNCIONARIO F",
                            "  JOIN ZEPRA_FIS.EMPRESA E ON E.CODIGO_EMPRESA = F.CODIGO_EMPRESA",
                            " WHERE F.ID_ENTIDADE = :id_entidade", "   AND F.TIPO = 'PR'",
                            " GROUP BY F.CODIGO_EMPRESA, E.RAZAO_SOCIAL, F.NOME", " ORDER BY F.CODIGO_EMPRESA"});
    // Removes only the job whose code the line shows. If 14 is deleted and 10 remains, the line
    // comes back with 10 once the list is reopened.
    Linhas(UPD_MainTable->DeleteSQL,
           {"DELETE FROM ZEPRA_RH.FUNCIONARIO WHERE CODIGO_FUNCIONARIO = :OLD_CODIGO_FUNCIONARIO"});

    auto* v = new QVBoxLayout(Cliente);
    dbgEmpresas = Nomeado(new ui::TDBGrid(Cliente), "dbgEmpresas");
    dbgEmpresas->ReadOnly = true;
    dbgEmpresas->SetDataSource(DS_MainTable);
    dbgEmpresas->AddColumn("CODIGO_EMPRESA", "Código");
    dbgEmpresas->AddColumn("RAZAO_SOCIAL", "Empresa");
    v->addWidget(dbgEmpresas);
    Grid = dbgEmpresas;
    // A double click takes the same path as the button, so it must also respect the button being
    // disabled.
    ui::Connect(dbgEmpresas, &QAbstractItemView::doubleClicked, this, [this] {
        if (B_Altera->isEnabled()) B_AlteraClick(dbgEmpresas);
    });

    for (ui::TSpeedButton* b : {B_Localiza, B_Filtro, B_Print}) b->hide();
    for (QAction* a : {Filtro1, Imprime1}) a->setVisible(false);
    resize(520, 320);
}

TF_Entidade2_Detalhe_Funcionario_Empresa::~TF_Entidade2_Detalhe_Funcionario_Empresa()
{
    // Each pointer is cleared only if it still refers to this form; a form created later may have
    // taken it over.
    if (F_Entidade2_Detalhe_Funcionario_Empresa == this) F_Entidade2_Detalhe_Funcionario_Empresa = nullptr;
    if (ListaEmpregos == this) ListaEmpregos = nullptr;
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::FormShow(QObject* Sender)
{
    TF_EntryGrid5::FormShow(Sender);
    setWindowTitle(QString::fromStdString("Funcionário: " + Entidade().FieldByName("CODIGO_ENTIDADE").AsString() +
                                          " - " + Entidade().FieldByName("NOME").AsString()));
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::Reabre()
{
    // The entity parameter keeps its value, so reopening reads the same entity again.
    MainTable->Close();
    MainTable->Open();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::AbreFuncionario(double codigoRE, double codigoEmpresa, bool edita)
{
    const double id = Entidade().FieldByName("ID_ENTIDADE").AsFloat();
    {
        // The inner block destroys the employee form before the list is read again.
        std::unique_ptr<TF_Entidade2_Funcionario> f(ui::CreateForm<TF_Entidade2_Funcionario>(this));
        f->AbreQuery(id, codigoRE, codigoEmpresa);
        // Edit needs a current row, so it is skipped when the employee query found nothing.
        if (edita && !f->qryFuncionario.IsEmpty()) f->qryFuncionario.Edit();
        ui::ShowModal(*f);
    }
    Reabre();
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_NovoClick(QObject* Sender)
{
    TF_EntryGrid5::B_NovoClick(Sender);
    // The list stays closed while the new job is entered; AbreFuncionario opens it again at the
    // end.
    MainTable->Close();
    AbreFuncionario(0, kSemEmpresa, false);
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_AlteraClick(QObject* Sender)
{
    TF_EntryGrid5::B_AlteraClick(Sender);
    db::TQuery& q = *MainTable;
    if (!q.Active() || q.IsEmpty()) return;
    AbreFuncionario(q.FieldByName("CODIGO_RE").AsFloat(), q.FieldByName("CODIGO_EMPRESA").AsFloat(), true);
}

void TF_Entidade2_Detalhe_Funcionario_Empresa::B_ExcluiClick(QObject* Sender)
{
    TF_EntryGrid5::B_ExcluiClick(Sender);
    db::TQuery& q = *MainTable;
    if (!q.Active() || q.IsEmpty()) return;
    if (ui::MessageDlg("Deseja excluir registro?", ui::mtConfirmation, {ui::mbYes, ui::mbNo}) != ui::mrYes) return;
    // Written at once inside the entity form's transaction.
    try {
        // Delete only marks the row in the buffer and ApplyUpdates sends it. If either fails,
        // CancelUpdates drops the pending delete, so it is not sent again with a later change, and
        // the error goes on to the caller.
        q.Delete();
        q.ApplyUpdates();
    } catch (...) {
        q.CancelUpdates();
        throw;
    }
    q.CommitUpdates();
    Reabre();
}

double TF_Entidade2_Detalhe_Funcionario_Empresa::EmpresaEscolhida() const
{
    // Gives 0 when the list is hidden, closed or empty, so a caller must treat 0 as no company
    // chosen.
    return isVisible() && MainTable->Active() && !MainTable->IsEmpty() ? MainTable->FieldByName("CODIGO_EMPRESA").AsFloat()
                                                                       : 0;
}
