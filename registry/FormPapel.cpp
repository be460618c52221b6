#include "registry/FormPapel.h"

#include "forms/EdicaoRegistro.h"
#include "frame/U_ZEPRA_Formulario.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"

namespace papel {

void SemNovo(TF_DetailGrid2& f)
{
    f.B_Novo->hide();
    f.B_Novo->setFixedWidth(0);
    f.Novo1->setEnabled(false);
    f.Novo1->setVisible(false);
}

void GravarSegueLinha(TF_DetailGrid2& f, db::TQuery& linha)
{
    linha.AddObserver([&f, &linha](const db::TDataEvent& e) {
        if (e.kind != db::TDataEvent::FieldChanged) return;
        ui::Guard(&f, [&f, &linha] { f.B_Grava->setEnabled(edicao::Editando(linha)); });
    });
}

void Habilita(TF_DetailGrid2& f, bool ativa)
{
    HabilitaControles(&f, ativa);
    if (ativa) f.B_Grava->setEnabled(false);
    else f.B_Sair->setEnabled(true);
}

bool Grava(db::TQuery& q, TTipoEntidade tipo, const char* marca)
{
    if (!edicao::Editando(q)) return false;
    const double id = F_Entidade2_Detalhe->qryEntidade.FieldByName("ID_ENTIDADE").AsFloat();
    q.FieldByName("ID_ENTIDADE").AsFloat(id);
    try {
        q.ApplyUpdates();
        GaranteRelacionamento(id, F_Entidade2_Detalhe->IdTipo(tipo), marca);
    } catch (...) {
        if (!edicao::Editando(q) && q.Active() && !q.IsEmpty()) q.Edit();
        throw;
    }
    q.CommitUpdates();
    return true;
}

void Salva(TF_DetailGrid2& f, db::TQuery& q, const std::function<bool()>& grava)
{
    if (!edicao::Editando(q)) return;
    f.ExecutaOnExit();
    if (grava()) f.SetModalResult(ui::mrOk);
}

void Fecha(db::TQuery& q, const std::function<bool()>& grava, ui::TCloseAction& Action)
{
    if (edicao::Editando(q)) {
        const int r = ui::MessageBox("Deseja gravar os dados?", "Mensagem", ui::MB_YESNOCANCEL | ui::MB_ICONQUESTION);
        if (r == ui::IDCANCEL || (r == ui::IDYES && !grava())) {
            Action = ui::caNone;
            return;
        }
    }
    if (edicao::Editando(q)) q.Cancel();
    q.CancelUpdates();
    q.Close();
}

} // namespace papel
