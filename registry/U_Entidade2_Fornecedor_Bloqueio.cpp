// The supplier's purchase block, a history of blocks and releases each with
// its reason, the toolbar button toggling from the latest one; and the
// supplier's occurrences.
#include "registry/U_Entidade2_Fornecedor.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/EventGuard.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "registry/ControlesCadastro.h"
#include "registry/U_Entidade2_Fornecedor_Ocorrencia.h"

#include <memory>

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

void TF_Entidade2_Fornecedor::CriaOcorrencias()
{
    Linhas(Q_Ocorrencia.SQL, {"select /*PRG # 4371*/ * from zepra_mat.ocorrencia_fornecedor",
                              " where codigo_fornecedor = :codigo_fornecedor order by data_criacao desc"});
    Q_Ocorrencia.CachedUpdates = true;
    Linhas(pd_Ocorrencia.ModifySQL,
           {"update /*PRG # 4371*/ zepra_mat.ocorrencia_fornecedor set usuario = :usuario, data_criacao = :data_criacao,",
            "       usuario_leitura = :usuario_leitura, data_leitura = :data_leitura, historico = :historico",
            " where id_ocorrencia_fornecedor = :old_id_ocorrencia_fornecedor"});
    Linhas(pd_Ocorrencia.InsertSQL,
           {"insert /*PRG # 4371*/ into zepra_mat.ocorrencia_fornecedor (id_ocorrencia_fornecedor, codigo_fornecedor,",
            "       usuario, data_criacao, usuario_leitura, data_leitura, historico)",
            "values (:id_ocorrencia_fornecedor, :codigo_fornecedor, :usuario, :data_criacao, :usuario_leitura,",
            "        :data_leitura, :historico)"});
    Linhas(pd_Ocorrencia.DeleteSQL, {"delete /*PRG # 4371*/ from zepra_mat.ocorrencia_fornecedor",
                                     " where id_ocorrencia_fornecedor = :old_id_ocorrencia_fornecedor"});
    Q_Ocorrencia.SetUpdateObject(&pd_Ocorrencia);
    Q_Ocorrencia.AfterInsert = [this](db::TQuery& q) { Q_OcorrenciaAfterInsert(q); };
    dsOcorrencia = Nomeado(new ui::TDataSource(this, &Q_Ocorrencia), "dsOcorrencia");
    auto* l = new QHBoxLayout(tsOcorrencia);
    grdOcorrencia = Nomeado(new ui::TDBGrid(tsOcorrencia), "grdOcorrencia");
    grdOcorrencia->ReadOnly = true;
    grdOcorrencia->SetDataSource(dsOcorrencia);
    for (const auto& [campo, titulo, largura] :
         {std::tuple("ID_OCORRENCIA_FORNECEDOR", "Número", 70), std::tuple("USUARIO", "Criação", 110),
          std::tuple("DATA_CRIACAO", "Data", 90), std::tuple("USUARIO_LEITURA", "Baixado", 110),
          std::tuple("DATA_LEITURA", "Data", 90)})
        grdOcorrencia->AddColumn(campo, QString::fromUtf8(titulo).toStdString(), largura);
    l->addWidget(grdOcorrencia, 1);
    const TLista acoes = CriaAcoesLista(
        tsOcorrencia, grdOcorrencia, "pnlBotoesOcorrencia", "popOcorrencia",
        {{&btnAdicionaOcorrencia, "btnAdicionaOcorrencia", "Adiciona", "Adiciona", "Adiciona2", "&Adiciona",
          QKeySequence(Qt::Key_Insert)},
         {&btnModificaOcorrencia, "btnModificaOcorrencia", "Modifica", "Modifica", "Modifica2", "&Modifica",
          QKeySequence(Qt::Key_Return)},
         {&btnExcluiOcorrencia, "btnExcluiOcorrencia", "Exclui", "Exclui", "Exclui2", "&Exclui",
          QKeySequence(Qt::CTRL | Qt::Key_Delete)}});
    l->addWidget(acoes.botoes);
    const std::pair<ui::TSpeedButton*, int> botoes[] = {
        {btnAdicionaOcorrencia, 0}, {btnModificaOcorrencia, 1}, {btnExcluiOcorrencia, 2}};
    for (const auto& [b, acao] : botoes) {
        const int a = acao;
        ui::TSpeedButton* botao = b;
        ui::Connect(botao, &QToolButton::clicked, this, [this, a, botao] {
            if (GaranteFornecedor(botao)) Ocorrencia(a);
        });
    }
}

void TF_Entidade2_Fornecedor::Q_OcorrenciaAfterInsert(db::TQuery& q)
{
    q.FieldByName("ID_OCORRENCIA_FORNECEDOR").AsFloat(ProximoSequencial("ZEPRA_MAT.SQ_OCORRENCIA_FORNECEDOR"));
    q.FieldByName("CODIGO_FORNECEDOR").AsFloat(qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat());
    q.FieldByName("USUARIO").AsString(UsuarioAtual());
    q.FieldByName("DATA_CRIACAO").AsDateTime(rtl::Date());
}

void TF_Entidade2_Fornecedor::Ocorrencia(int acao)
{
    db::TQuery& q = Q_Ocorrencia;
    // A supplier saved just now lists its own occurrences.
    const double codigo = qryFornecedor.FieldByName("CODIGO_FORNECEDOR").AsFloat();
    if (!q.Active() || q.ParamByName("codigo_fornecedor").AsFloat() != codigo) {
        q.Close();
        q.ParamByName("codigo_fornecedor").AsFloat(codigo);
        q.Open();
    }
    if (acao != 0 && q.IsEmpty()) return;
    std::unique_ptr<TF_Entidade2_Fornecedor_Ocorrencia> dialogo(new TF_Entidade2_Fornecedor_Ocorrencia(this));
    if (acao == 0) dialogo->NovoRegistro(q);
    else if (acao == 1) dialogo->AlteraRegistro(q);
    else dialogo->ExcluiRegistro(q);
}
