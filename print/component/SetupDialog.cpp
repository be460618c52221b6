/*
 * Shows the print set-up as a modal form and hands the user's answers back as an EscolhaSetup. The
 * constructor copies the initial choice, MontaTela creates the widgets and loads them from that
 * copy, and Conecta then wires the signals. Escolha works the other way: it starts from the same
 * copy and overwrites what the widgets hold. It reads the widgets as they stand, whether or not
 * the dialog was accepted, so the caller has to look at the dialog's result first.
 */
#include "print/component/SetupDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace printgrid {
namespace {

// Item data of cbImpressora: the port, or a spooler printer by name.
constexpr int kPapel = Qt::UserRole;
constexpr int kNome = Qt::UserRole + 1;
const QString kPorta = QStringLiteral("porta");
const QString kSpooler = QStringLiteral("spooler");

} // namespace

SetupDialog::SetupDialog(const EscolhaSetup& inicial, const QStringList& impressoras, QWidget* parent)
    : QDialog(parent), inicial_(inicial)
{
    // The order matters: Conecta uses the widgets made here, and the initial values are loaded
    // before a handler can react to them.
    MontaTela(impressoras);
    Conecta();
}

void SetupDialog::MontaTela(const QStringList& impressoras)
{
    setObjectName(QStringLiteral("SetupDialog"));
    setWindowTitle(QStringLiteral("Configuração da Impressão"));
    setModal(true);

    cbImpressora = new QComboBox(this);
    cbImpressora->setObjectName(QStringLiteral("cbImpressora"));
    cbImpressora->addItem(QStringLiteral("Porta %1").arg(QString::fromStdString(inicial_.porta)));
    cbImpressora->setItemData(0, kPorta, kPapel);
    cbImpressora->addItem(QStringLiteral("Impressora padrão do sistema"));
    cbImpressora->setItemData(1, kSpooler, kPapel);
    // An empty name stands for the system's default printer, and Escolha returns it as an empty
    // impressora.
    cbImpressora->setItemData(1, QString(), kNome);
    for (const QString& nome : impressoras) {
        cbImpressora->addItem(nome);
        cbImpressora->setItemData(cbImpressora->count() - 1, kSpooler, kPapel);
        cbImpressora->setItemData(cbImpressora->count() - 1, nome, kNome);
    }
    // Entry 0 is the port, 1 the default printer, and the named printers start at 2: a name found
    // at position 3 of impressoras selects entry 5. A name no longer in the list falls back to
    // entry 1.
    int atual = 0;
    if (inicial_.usaGerenciador) {
        atual = 1;
        const int achado = impressoras.indexOf(QString::fromStdString(inicial_.impressora));
        if (!inicial_.impressora.empty() && achado >= 0)
            atual = achado + 2;
    }
    cbImpressora->setCurrentIndex(atual);

    chkPreview = new QCheckBox(QStringLiteral("Visualizar antes de imprimir"), this);
    chkPreview->setObjectName(QStringLiteral("chkPreview"));
    chkPreview->setChecked(inicial_.preview);

    edCopias = new QSpinBox(this);
    edCopias->setObjectName(QStringLiteral("edCopias"));
    edCopias->setRange(1, 999);
    edCopias->setValue(qBound(1, inicial_.copias, 999));

    rbTodas = new QRadioButton(QStringLiteral("Todas"), this);
    rbTodas->setObjectName(QStringLiteral("rbTodas"));
    rbPaginas = new QRadioButton(QStringLiteral("Páginas"), this);
    rbPaginas->setObjectName(QStringLiteral("rbPaginas"));
    edDe = new QSpinBox(this);
    edDe->setObjectName(QStringLiteral("edDe"));
    edDe->setRange(1, 999);
    edAte = new QSpinBox(this);
    edAte->setObjectName(QStringLiteral("edAte"));
    edAte->setRange(1, 999);
    // One positive bound is enough to select a range: primeira 3 with ultima 0 shows pages 3 to
    // 999.
    const bool todas = inicial_.primeira <= 0 && inicial_.ultima <= 0;
    rbTodas->setChecked(todas);
    rbPaginas->setChecked(!todas);
    edDe->setValue(qMax(1, inicial_.primeira));
    edAte->setValue(inicial_.ultima > 0 ? inicial_.ultima : 999);

    auto* botoes = new QDialogButtonBox(this);
    B_OK = botoes->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    B_OK->setObjectName(QStringLiteral("B_OK"));
    B_OK->setDefault(true);
    B_Cancelar = botoes->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));

    auto* intervalo = new QGroupBox(QStringLiteral("Intervalo de páginas"), this);
    auto* linhaIntervalo = new QHBoxLayout(intervalo);
    linhaIntervalo->addWidget(rbTodas);
    linhaIntervalo->addWidget(rbPaginas);
    linhaIntervalo->addWidget(new QLabel(QStringLiteral("de"), intervalo));
    linhaIntervalo->addWidget(edDe);
    linhaIntervalo->addWidget(new QLabel(QStringLiteral("até"), intervalo));
    linhaIntervalo->addWidget(edAte);

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Impressora:"), cbImpressora);
    campos->addRow(QStringLiteral("Cópias:"), edCopias);
    campos->addRow(QString(), chkPreview);

    auto* tela = new QVBoxLayout(this);
    tela->addLayout(campos);
    tela->addWidget(intervalo);
    tela->addWidget(botoes);
    // Called by hand because rbPaginas is not connected yet, so setting it above has not enabled
    // or disabled the page fields.
    AtualizaIntervalo();
}

void SetupDialog::Conecta()
{
    connect(B_OK, &QPushButton::clicked, this, &QDialog::accept);
    connect(B_Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The two radio buttons exclude each other, so choosing rbTodas also toggles rbPaginas and
    // this one connection covers both.
    connect(rbPaginas, &QRadioButton::toggled, this, &SetupDialog::AtualizaIntervalo);
    // Each bound pushes the other to keep de <= ate. With 2 to 5, raising edDe to 8 sets edAte to
    // 8; the handler of edAte then finds them equal and the exchange stops.
    connect(edDe, &QSpinBox::valueChanged, this, [this](int de) {
        if (edAte->value() < de)
            edAte->setValue(de);
    });
    connect(edAte, &QSpinBox::valueChanged, this, [this](int ate) {
        if (edDe->value() > ate)
            edDe->setValue(ate);
    });
}

void SetupDialog::AtualizaIntervalo()
{
    edDe->setEnabled(rbPaginas->isChecked());
    edAte->setEnabled(rbPaginas->isChecked());
}

EscolhaSetup SetupDialog::Escolha() const
{
    EscolhaSetup escolha = inicial_;
    escolha.usaGerenciador = cbImpressora->currentData(kPapel).toString() == kSpooler;
    // With the port chosen, the printer name given at the start is kept rather than cleared.
    escolha.impressora = escolha.usaGerenciador ? cbImpressora->currentData(kNome).toString().toStdString()
                                                : inicial_.impressora;
    escolha.preview = chkPreview->isChecked();
    escolha.copias = edCopias->value();
    // Zero in both bounds means all pages, the same convention MontaTela reads. The disabled
    // fields keep their numbers, so they must not be returned here.
    escolha.primeira = rbPaginas->isChecked() ? edDe->value() : 0;
    escolha.ultima = rbPaginas->isChecked() ? edAte->value() : 0;
    return escolha;
}

} // namespace printgrid
