/*
 * Builds the edit dialog for one company's series on the open carrier, bound to the series dataset
 * reached through TransportadoraAberta, which must be set first. Typing a company code or picking
 * one in the search leads to edtNomeEmpresaExit, which copies the company's name into the row.
 * When the dialog is shown, a flag on the carrier row decides whether the out-of-state series can
 * be edited.
 */
#include "registry/U_Entidade2_Transportadora_Serie.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/ui/EventGuard.h"
#include "registry/TransportadoraAberta.h"

TF_Entidade2_Transportadora_Serie* F_Entidade2_Transportadora_Serie = nullptr;

namespace {

using namespace cadastro;

db::TQuery& Series() { return TransportadoraAberta->SeriesTransportadora(); }

} // namespace

TF_Entidade2_Transportadora_Serie::TF_Entidade2_Transportadora_Serie(QObject* owner)
{
    setObjectName("F_Entidade2_Transportadora_Serie");
    setWindowTitle(QString::fromUtf8("Detalhes Configuração por Empresa"));
    ui::SetOwner(this, owner);
    F_Entidade2_Transportadora_Serie = this;
    ui::TDataSource* ds = TransportadoraAberta->DsSeriesTransportadora();
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    g->addWidget(Rotulo(p, "Código"), 0, 0);
    txtCodigo = Texto(p, "txtCodigo", ds, "SEQUENCIAL_TRANSPORTADORA_CTE");
    g->addWidget(txtCodigo, 0, 1);
    g->addWidget(Rotulo(p, "Empresa"), 1, 0);
    // Despite its name this edit holds the company code; the name is shown by DBText1.
    edtNomeEmpresa = Edit(p, "edtNomeEmpresa", ds, "CODIGO_EMPRESA", false);
    g->addWidget(edtNomeEmpresa, 1, 1);
    SpeedButton3 = Nomeado(new ui::TSpeedButton("...", p), "SpeedButton3");
    g->addWidget(SpeedButton3, 1, 2);
    DBText1 = Texto(p, "DBText1", ds, "RAZAO_SOCIAL");
    g->addWidget(DBText1, 1, 3);
    // Each entry holds the address of a member pointer, so the loop can create the edit and store
    // it in its member.
    const std::tuple<ui::TDBEdit**, const char*, const char*, const char*> series[] = {
        {&edtSerie, "edtSerie", "Série", "SERIE_TRANSPORTE"},
        {&edtSerieForaEstado, "edtSerieForaEstado", "Série Fora do Estado", "SERIE_TRANSPORTE_FORA_ESTADO"},
        {&edtMDFE, "edtMDFE", "Série MDFE", "SERIE_MDFE"},
    };
    // Rows 0 and 1 are taken. The three series fill rows 2 to 4 and leave l at 5, the row that
    // takes the spare height.
    int l = 2;
    for (const auto& [edit, nome, rotulo, campo] : series) {
        g->addWidget(Rotulo(p, rotulo), l, 0);
        *edit = Edit(p, nome, ds, campo, false);
        (*edit)->MaxLength = 3;
        g->addWidget(*edit, l++, 1);
    }
    g->setRowStretch(l, 1);
    FirstTabField = edtNomeEmpresa;

    edtNomeEmpresa->OnExit = [this](QObject* s) { edtNomeEmpresaExit(s); };
    edtMDFE->OnExit = [this](QObject*) { edtMDFE->setAlignment(Qt::AlignRight); };
    ui::Connect(SpeedButton3, &QToolButton::clicked, this, [this] { SpeedButton3Click(SpeedButton3); });
    resize(480, 220);
}

TF_Entidade2_Transportadora_Serie::~TF_Entidade2_Transportadora_Serie()
{
    if (F_Entidade2_Transportadora_Serie == this) F_Entidade2_Transportadora_Serie = nullptr;
}

void TF_Entidade2_Transportadora_Serie::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    db::TQuery& s = Series();
    const bool foraEstado =
        TransportadoraAberta->LinhaTransportadora().FieldByName("UTILIZA_SERIE_TRAN_FORA_ESTADO").AsFloat() == 1;
    edtSerieForaEstado->setEnabled(foraEstado);
    Cor(edtSerieForaEstado, foraEstado);
    // Without the flag a stored out-of-state series is dropped, but only in a row already being
    // edited. Showing the dialog doesn't start an edit for it, and a row being inserted is left as
    // it is.
    if (!foraEstado && s.State() == db::dsEdit) s.FieldByName("SERIE_TRANSPORTE_FORA_ESTADO").Clear();
    if (!s.FieldByName("SERIE_MDFE").IsNull()) edtMDFE->setAlignment(Qt::AlignRight);
}

void TF_Entidade2_Transportadora_Serie::edtNomeEmpresaExit(QObject*)
{
    db::TQuery& s = Series();
    // Leaving the edit while merely browsing must not write to the row.
    if (!edicao::Editando(s)) return;
    // The result is stored as it comes: an unknown company leaves a null name, with no warning and
    // no abort.
    s.FieldByName("RAZAO_SOCIAL")
        .AsVariant(BuscaCampo("ZEPRA_FIS.Empresa", "Razao_Social", "Codigo_Empresa", "",
                              s.FieldByName("CODIGO_EMPRESA").AsVariant()));
}

void TF_Entidade2_Transportadora_Serie::SpeedButton3Click(QObject*)
{
    edtNomeEmpresa->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT codigo_empresa \"Código Empresa\", razao_social \"Razão Social\" FROM ZEPRA_FIS.EMPRESA "
        "ORDER BY codigo_empresa",
        1, 2, 1, pgWordSearch, "");
    if (codigo.IsNull()) return;
    db::TQuery& s = Series();
    // The edit must start before the leave handler is called, because that handler returns at once
    // when the row is not being edited.
    if (!edicao::Editando(s)) s.Edit();
    s.FieldByName("CODIGO_EMPRESA").AsVariant(codigo);
    edtNomeEmpresa->Reload();
    edtNomeEmpresaExit(edtNomeEmpresa);
}
