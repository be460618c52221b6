/*
 * Builds the edit dialog for one insurance row of the open carrier, with its controls bound to a
 * dataset reached through TransportadoraAberta, which must be set before the constructor runs. The
 * insurer code can be typed or picked in a search, and both ways end in edtSeguradoraExit, which
 * looks up the insurer's name and writes it to the same row. An unknown code is wiped and the
 * event aborted, so a typed code stays only with a name found for it.
 */
#include "registry/U_Entidade2_Transportadora_Seguro.h"
#include "registry/ControlesCadastro.h"

#include <QGridLayout>
#include <QKeyEvent>

#include "forms/C_PesquisaGlobal5.h"
#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EventGuard.h"
#include "registry/TransportadoraAberta.h"

TF_Entidade2_Transportadora_Seguro* F_Entidade2_Transportadora_Seguro = nullptr;

namespace {

using namespace cadastro;

// Asks TransportadoraAberta on each call instead of keeping a reference, so the handlers work on
// the carrier open at that moment.
db::TQuery& Seguros() { return TransportadoraAberta->SegurosTransportadora(); }

} // namespace

TF_Entidade2_Transportadora_Seguro::TF_Entidade2_Transportadora_Seguro(QObject* owner)
{
    setObjectName("F_Entidade2_Transportadora_Seguro");
    setWindowTitle("Detalhes Transportadora Seguro");
    ui::SetOwner(this, owner);
    F_Entidade2_Transportadora_Seguro = this;
    ui::TDataSource* ds = TransportadoraAberta->DsSegurosTransportadora();
    QWidget* p = Cliente;
    auto* g = new QGridLayout(p);
    g->addWidget(Rotulo(p, "Código"), 0, 0);
    txtCodigo = Texto(p, "txtCodigo", ds, "ID_TRANSPORTADORA_SEGURO");
    g->addWidget(txtCodigo, 0, 1);
    g->addWidget(Rotulo(p, "Seguradora"), 1, 0);
    edtSeguradora = Edit(p, "edtSeguradora", ds, "ID_SEGURADORA", false);
    g->addWidget(edtSeguradora, 1, 1);
    btnSeguradora = Nomeado(new ui::TSpeedButton("...", p), "btnSeguradora");
    g->addWidget(btnSeguradora, 1, 2);
    txtNomeSeguradora = Texto(p, "txtNomeSeguradora", ds, "NOME_SEGURADORA");
    g->addWidget(txtNomeSeguradora, 1, 3);
    g->addWidget(Rotulo(p, "Número Apólice"), 2, 0);
    edtNumeroApolice = Edit(p, "edtNumeroApolice", ds, "NUMERO_APOLICE");
    g->addWidget(edtNumeroApolice, 2, 1, 1, 3);
    auto data = [&](const char* nome, const char* campo) {
        auto* d = Nomeado(new ui::TcxDBDateEdit(p), nome);
        d->SetDataSource(ds);
        d->SetDataField(campo);
        return d;
    };
    g->addWidget(Rotulo(p, "Data Contrato"), 3, 0);
    dEdtDataContrato = data("dEdtDataContrato", "DATA_CONTRATO");
    g->addWidget(dEdtDataContrato, 3, 1);
    g->addWidget(Rotulo(p, "Data Validade"), 3, 2);
    dEdtDataValidade = data("dEdtDataValidade", "DATA_VALIDADE");
    g->addWidget(dEdtDataValidade, 3, 3);
    auto valor = [&](const char* nome, const char* campo) {
        auto* v = Nomeado(new ui::TcxDBCurrencyEdit(p), nome);
        v->DisplayFormat = ",#0.00";
        v->SetDataSource(ds);
        v->SetDataField(campo);
        return v;
    };
    g->addWidget(Rotulo(p, "Valor Garantia Apólice"), 4, 0);
    edtValorApolice = valor("edtValorApolice", "VALOR_LIMITE_APOLICE");
    g->addWidget(edtValorApolice, 4, 1);
    g->addWidget(Rotulo(p, "Valor Garantia Fracionado"), 4, 2);
    edtValorFracionado = valor("edtValorFracionado", "VALOR_LIMITE_FRACIONADO");
    g->addWidget(edtValorFracionado, 4, 3);
    g->setRowStretch(5, 1);
    FirstTabField = edtSeguradora;

    edtSeguradora->OnExit = [this](QObject* s) { edtSeguradoraExit(s); };
    edtSeguradora->installEventFilter(this);
    ui::Connect(btnSeguradora, &QToolButton::clicked, this, [this] { btnSeguradoraClick(btnSeguradora); });
    resize(560, 240);
}

TF_Entidade2_Transportadora_Seguro::~TF_Entidade2_Transportadora_Seguro()
{
    // A dialog built later takes over the global pointer. Destroying the older one must then leave
    // it alone, hence the test.
    if (F_Entidade2_Transportadora_Seguro == this) F_Entidade2_Transportadora_Seguro = nullptr;
}

bool TF_Entidade2_Transportadora_Seguro::eventFilter(QObject* watched, QEvent* event)
{
    // F3 in the insurer edit acts as a click on the search button. The key is consumed even when
    // the button is disabled; other events go on to the base class.
    if (watched == edtSeguradora && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_F3) {
        if (btnSeguradora->isEnabled()) btnSeguradora->click();
        return true;
    }
    return TF_DetailGrid5::eventFilter(watched, event);
}

void TF_Entidade2_Transportadora_Seguro::FormShow(QObject* Sender)
{
    TF_DetailGrid5::FormShow(Sender);
    if (edtSeguradora->isEnabled() && edtSeguradora->isVisible()) edtSeguradora->setFocus();
}

void TF_Entidade2_Transportadora_Seguro::edtSeguradoraExit(QObject*)
{
    db::TQuery& q = Seguros();
    const db::TField& codigo = q.FieldByName("ID_SEGURADORA");
    // A null or zero code means no insurer was given, so it is neither looked up nor refused.
    if (codigo.IsNull() || codigo.AsFloat() == 0) return;
    const rtl::Variant nome = BuscaCampo("ZEPRA_FIS.SEGURADORA", "NOME", "ID_SEGURADORA", "", codigo.AsVariant());
    if (!nome.IsNull()) {
        q.FieldByName("NOME_SEGURADORA").AsVariant(nome);
        return;
    }
    ui::MessageDlg("Seguradora não Cadastrada no Sistema!", ui::mtWarning, {ui::mbOK});
    // Name and code are cleared together, so the row can't keep a refused code. Focus must move
    // before Abort, since nothing after Abort runs.
    q.FieldByName("NOME_SEGURADORA").Clear();
    q.FieldByName("ID_SEGURADORA").Clear();
    if (edtSeguradora->isEnabled() && edtSeguradora->isVisible()) edtSeguradora->setFocus();
    rtl::Abort();
}

void TF_Entidade2_Transportadora_Seguro::btnSeguradoraClick(QObject*)
{
    if (edtSeguradora->isEnabled() && edtSeguradora->isVisible()) edtSeguradora->setFocus();
    const rtl::Variant codigo = F_PesquisaGlobal5->Open(
        "SELECT ID_SEGURADORA \"Código\", NOME \"Nome\" FROM ZEPRA_FIS.SEGURADORA ORDER BY NOME", 1, 2, 3,
        pgWordSearch, "");
    // A null result means nothing was picked; the row is then not even put into edit.
    if (codigo.IsNull()) return;
    db::TQuery& q = Seguros();
    if (!edicao::Editando(q)) q.Edit();
    q.FieldByName("ID_SEGURADORA").AsVariant(codigo);
    // The code was written to the field, not typed, so the edit is reloaded to show it. The leave
    // handler is then called by hand to fetch the name, just as after typing.
    edtSeguradora->Reload();
    edtSeguradoraExit(edtSeguradora);
}
