/*
 * Binds the dialog's controls straight to the caller's data source, so what is typed lands in the
 * caller's row and nothing is copied back. The two free functions work on such a row without the
 * dialog: NovaCertidao fills in a new one and VerificaCertidao tests it. The latter names the
 * control to focus by the object names set in the constructor, so both must change together.
 */
#include "registry/DialogoCND.h"

#include <QFormLayout>

#include <cmath>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/SysUtils.h"

TDialogoCND::TDialogoCND(ui::TDataSource* dsCND, const char* nome, const char* campoCodigo, QWidget* parent)
    : TF_DetailGrid5(parent)
{
    setObjectName(nome);
    setWindowTitle(QString::fromUtf8("Certidão de Negatividade de Débitos"));
    auto* form = new QFormLayout(Cliente);
    auto edit = [&](const char* objeto, const char* campo) {
        auto* e = new ui::TDBEdit(Cliente);
        e->setObjectName(objeto);
        e->SetDataSource(dsCND);
        e->SetDataField(campo);
        return e;
    };
    edtCodigo = edit("edtCodigo", campoCodigo);
    edtCodigo->setReadOnly(true);
    // Without focus the key is skipped when tabbing; entry starts at the number.
    edtCodigo->setFocusPolicy(Qt::NoFocus);
    edtNome = edit("edtNome", "NUMERO");
    edtProtocolo = edit("edtProtocolo", "PROTOCOLO");
    edtDataValidade = new ui::TcxDBDateEdit(Cliente);
    edtDataValidade->setObjectName("edtDataValidade");
    edtDataValidade->SetDataSource(dsCND);
    edtDataValidade->SetDataField("DATA_VALIDADE");
    form->addRow(QString::fromUtf8("Código"), edtCodigo);
    form->addRow(QString::fromUtf8("Número"), edtNome);
    form->addRow("Protocolo", edtProtocolo);
    form->addRow("Data Validade", edtDataValidade);
    FirstTabField = edtNome;
}

// The data source belongs to the caller, so the controls let go of it while they still exist.
TDialogoCND::~TDialogoCND()
{
    for (ui::TDBEdit* e : {edtCodigo, edtNome, edtProtocolo}) e->SetDataSource(nullptr);
    edtDataValidade->SetDataSource(nullptr);
}

std::optional<TFalhaEntidade> VerificaCertidao(db::TQuery& q)
{
    auto falha = [](const char* mensagem, const char* foco) {
        TFalhaEntidade f;
        f.mensagem = mensagem;
        f.icone = ui::mtWarning;
        f.foco = foco;
        return f;
    };
    if (rtl::Trim(q.FieldByName("NUMERO").AsString()).empty())
        return falha("ATENÇÃO! É necessário informar o Número da CND, por favor verifique.", "edtNome");
    if (rtl::Trim(q.FieldByName("PROTOCOLO").AsString()).empty())
        return falha("ATENÇÃO! É necessário informar o Número da Protocolo, por favor verifique.", "edtProtocolo");
    // A date of zero or less counts as missing, like null.
    if (q.FieldByName("DATA_VALIDADE").IsNull() || q.FieldByName("DATA_VALIDADE").AsDateTime() <= 0)
        return falha("ATENÇÃO! É necessário informar a Data de Validade, por favor verifique.", "edtDataValidade");
    return std::nullopt;
}

void NovaCertidao(db::TQuery& q, const char* campoCodigo, const char* sequencia)
{
    q.FieldByName(campoCodigo).AsFloat(ProximoSequencial(sequencia));
    // The floor drops the time of day: 45000.75 becomes 45000, and the validity 45030 at midnight.
    q.FieldByName("DATA_VALIDADE").AsDateTime(std::floor(DataHoraServidor()) + 30);
}
