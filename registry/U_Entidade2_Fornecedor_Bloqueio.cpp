// The supplier's purchase block: a history of blocks and releases, each
// with its reason; the toolbar button toggles from the latest one.
#include "registry/U_Entidade2_Fornecedor.h"

#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/EventGuard.h"
#include "registry/ControlesCadastro.h"

using namespace cadastro;

void TF_Entidade2_Fornecedor::CriaBloqueio()
{
    Linhas(qryBloqueio.SQL,
           {"SELECT /*PRG # 4371*/ SEQUENCIAL_HISTORICO_BLOQUEIO, DATA, MOTIVO,",
            "       (CASE WHEN TIPO = 'B' THEN 'Bloqueado' ELSE 'Desbloqueado' END)::varchar(15) TIPO, USUARIO",
            "  FROM ZEPRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
            " ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO"});
    Linhas(Q_Verifica.SQL, {"SELECT /*PRG # 4371*/ TIPO FROM ZEPRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR",
                            " WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR",
                            " ORDER BY SEQUENCIAL_HISTORICO_BLOQUEIO DESC LIMIT 1"});
    Linhas(Q_Bloquear.SQL, {"INSERT INTO /*PRG # 4371*/ ZEPRA_MAT.HISTORICO_BLOQUEIO_FORNECEDOR (MOTIVO, TIPO, "
                            "CODIGO_FORNECEDOR) VALUES(:MOTIVO, :TIPO, :CODIGO_FORNECEDOR)"});
    dsBloqueio = Nomeado(new ui::TDataSource(this, &qryBloqueio), "dsBloqueio");
    auto* l = new QVBoxLayout(tsHistBloqueio);
    grdBloqueio = Nomeado(new ui::TDBGrid(tsHistBloqueio), "grdBloqueio");
    grdBloqueio->ReadOnly = true;
    grdBloqueio->SetDataSource(dsBloqueio);
    for (const auto& [campo, titulo, largura] : {std::tuple("DATA", "Data", 120), std::tuple("MOTIVO", "Motivo", 320),
                                                 std::tuple("TIPO", "Tipo", 100), std::tuple("USUARIO", "Usuário", 120)})
        grdBloqueio->AddColumn(campo, QString::fromUtf8(titulo).toStdString(), largura);
    l->addWidget(grdBloqueio);
    ui::Connect(b_bloquear, &QToolButton::clicked, this, [this] { b_bloquearClick(b_bloquear); });
}

void TF_Entidade2_Fornecedor::LeBloqueio()
{
    const double codigo = qryFornecedor.Active() && !qryFornecedor.IsEmpty()
                              ? qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat()
                              : 0;
    Q_Verifica.Close();
    Q_Verifica.ParamByName("CODIGO_FORNECEDOR").AsFloat(codigo);
    Q_Verifica.Open();
    const bool bloqueado = !Q_Verifica.IsEmpty() && Q_Verifica.FieldByName("TIPO").AsString() == "B";
    b_bloquear->setText(bloqueado ? "Des&bloquear Compra" : "&Bloquear Compra");
    qryBloqueio.Close();
    qryBloqueio.ParamByName("CODIGO_FORNECEDOR").AsFloat(codigo);
    qryBloqueio.Open();
}

void TF_Entidade2_Fornecedor::b_bloquearClick(QObject*)
{
    // A cancelled box gives back the empty text it started with.
    const std::string motivo = ui::InputBox("Motivo", "Motivo: ", "");
    if (motivo.empty()) return;
    // The history needs the supplier's code: a row not saved yet is saved first.
    if (!GaranteFornecedor(nullptr)) return;
    LeBloqueio();
    const bool bloqueado = !Q_Verifica.IsEmpty() && Q_Verifica.FieldByName("TIPO").AsString() == "B";
    Q_Bloquear.ParamByName("MOTIVO").AsString(motivo);
    Q_Bloquear.ParamByName("TIPO").AsString(bloqueado ? "D" : "B");
    Q_Bloquear.ParamByName("CODIGO_FORNECEDOR").AsFloat(qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    Q_Bloquear.ExecSQL();
    LeBloqueio();
}
