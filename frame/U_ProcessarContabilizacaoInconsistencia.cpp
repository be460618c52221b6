/*
 * Lists the session user's accounting inconsistencies in a grid and prints them as a paginated A4
 * report. The constructor prepares the query, data source and grid but does not open the query;
 * the code that creates the form does that. FormCreate works out the company and period texts,
 * RelatorioBeforePrint copies them into the labels, and Relatorio then draws from those labels and
 * from the rows the query holds.
 */
#include "frame/U_ProcessarContabilizacaoInconsistencia.h"

#include <QPainter>
#include <QPrinter>
#include <QVBoxLayout>

#include "frame/U_ZEPRA.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/SysUtils.h"

TF_ProcessarContabilizacaoInconsistencia* F_ProcessarContabilizacaoInconsistencia = nullptr;

namespace {

// The detail band's texts: field, left and width in millimetres, right-aligned.
struct CampoRelatorio {
    const char* campo;
    double esquerda, largura;
    bool direita;
};
// DESCRICAO_ERRO is not in this table because Relatorio draws it apart, wrapped, and lets it set
// the height of the row.
const CampoRelatorio kDetalhe[] = {
    {"CODIGO_EMPRESA", 0.5, 11.1, true}, {"DATA", 13.2, 16.9, false},     {"CHAVE", 31.0, 17.5, true},
    {"ESPECIE", 49.2, 36.0, false},      {"DOCUMENTO", 86.5, 20.6, false},
};
struct Titulo {
    const char* texto;
    double esquerda;
};
// Titles are drawn left-aligned even over right-aligned fields, so their positions differ from the
// fields'. CHAVE ends at 31.0 + 17.5 = 48.5 mm, and its title starts at 40.2 to sit near that
// edge.
const Titulo kTitulos[] = {{"Empresa", 0.8}, {"Data", 13.2},      {"Chave", 40.2},
                           {"Espécie", 49.5}, {"Documento", 86.5}, {"Descrição", 108.0}};

} // namespace

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QObject* owner)
{
    setObjectName("F_ProcessarContabilizacaoInconsistencia");
    setWindowTitle("Inconsistências Contábeis");
    resize(885, 560);
    ui::SetOwner(this, owner);

    TBarraFerramentas barra{Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, Cliente};
    barra.Separador("ToolButton1", 8);
    ToolButton1 = ToolBar1->findChild<QWidget*>("ToolButton1");
    B_Imprime = barra.Botao("B_Imprime", "&Imprime", 65, 26);

    Q_Inconsistencia = std::make_unique<db::TQuery>("Data_Base");
    Q_Inconsistencia->SQL.Add("select i.*,");
    // The grid shows this 250-character cut; the report reads the full descricao_erro, which i.*
    // brings along.
    Q_Inconsistencia->SQL.Add("substr(i.descricao_erro, 1, 250) descricao");
    Q_Inconsistencia->SQL.Add("from zepra_fis.inconsistencia_contabilizacao i");
    // The rows that clearing takes afterwards: the session user's. Another
    // user's pending rows are theirs to see.
    Q_Inconsistencia->SQL.Add("where i.usuario = user");
    Q_Inconsistencia->SQL.Add("order by i.data,");
    Q_Inconsistencia->SQL.Add("i.especie");
    DS_Inconsistencia = new ui::TDataSource(this, Q_Inconsistencia.get());
    DS_Inconsistencia->setObjectName("DS_Inconsistencia");

    cxGrid1 = new ui::TcxGrid(Cliente);
    cxGrid1->setObjectName("cxGrid1");
    cxGrid1DBTableView1 = cxGrid1->View();
    cxGrid1DBTableView1->setObjectName("cxGrid1DBTableView1");
    cxGrid1DBTableView1->SetDataSource(DS_Inconsistencia);
    const Qt::Alignment centro = Qt::AlignCenter;
    cxGrid1DBTableView1->AddColumn("CODIGO_EMPRESA", "Empresa", 76, centro);
    cxGrid1DBTableView1->AddColumn("DATA", "Data", 74, centro);
    cxGrid1DBTableView1->AddColumn("CHAVE", "Chave", 69, centro);
    cxGrid1DBTableView1->AddColumn("ESPECIE", "Espécie", 126, centro);
    cxGrid1DBTableView1->AddColumn("DOCUMENTO", "Documento", 146, centro);
    cxGrid1DBTableView1->AddColumn("DESCRICAO", "Descrição", -1, centro);
    cxGrid1->AddCountSummary(0, "Total:,0");
    cxGrid1->SetFooterVisible(true);
    auto* layout = new QVBoxLayout(Cliente);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cxGrid1);

    ui::Connect(B_Imprime, &QToolButton::clicked, this, [this] { B_ImprimeClick(B_Imprime); });
}

// The unique_ptr frees the query as soon as this body ends, while DS_Inconsistencia is a raw
// pointer that is not deleted here, so their link has to be cut by hand.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia()
{
    if (F_ProcessarContabilizacaoInconsistencia == this) F_ProcessarContabilizacaoInconsistencia = nullptr;
    // The grid lets go of the query before the query goes.
    DS_Inconsistencia->SetDataSet(nullptr);
}

void TF_ProcessarContabilizacaoInconsistencia::FormCreate(QObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    // With no current company EmpresaAtual gives 0, NomeRazaoEmpresa answers "<Todas>", and the
    // header reads "<TODAS>".
    sEmpresaContabil = rtl::AnsiUpperCase(NomeRazaoEmpresa(EmpresaAtual().AsFloat()));
    sPeriodoContabil = rtl::DateToStr(DataHoraServidor());
    sPeriodoContabil += " a " + rtl::DateToStr(DataHoraServidor());
}

void TF_ProcessarContabilizacaoInconsistencia::FormShow(QObject* Sender) { TF_Single_Form5::FormShow(Sender); }

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick(QObject*)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::NativeFormat);
    // Has to run before Relatorio; until it has run once, the header's labels hold their initial
    // "-".
    RelatorioBeforePrint(this);
    Relatorio(printer);
}

void TF_ProcessarContabilizacaoInconsistencia::RelatorioBeforePrint(QObject*)
{
    pplbEmpresa.Caption = sEmpresaContabil;
    pplbPeriodo.Caption = sPeriodoContabil;
}

void TF_ProcessarContabilizacaoInconsistencia::Relatorio(QPagedPaintDevice& device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(6.35, 6.35, 6.35, 19.05), QPageLayout::Millimeter);
    QPainter p;
    if (!p.begin(&device)) throw rtl::Exception("Não foi possível abrir a impressora.");
    // Device units per millimetre, kept apart for each axis because the resolutions may differ. At
    // 600 dpi this is 600 / 25.4, about 23.6 units. The drawing helpers below take millimetres and
    // scale by these factors.
    const double mm = device.logicalDpiY() / 25.4;
    const double mmX = device.logicalDpiX() / 25.4;
    const double larguraPagina = 202.1;
    // Height inside the margins. For A4 with the margins set above it is about 297 - 6.35 - 19.05
    // = 271.6 mm.
    const double alturaUtil = device.height() / mm;
    auto ret = [&](double x, double y, double w, double h) { return QRectF(x * mmX, y * mm, w * mmX, h * mm); };
    auto fonte = [&](int pontos, bool negrito = false) {
        QFont f("Arial");
        f.setPointSizeF(pontos);
        f.setBold(negrito);
        p.setFont(f);
    };
    auto linha = [&](double y) { p.drawLine(QPointF(0, y * mm), QPointF(larguraPagina * mmX, y * mm)); };
    const std::string emissao = rtl::DateToStr(rtl::Date());
    int pagina = 0;

    // Starts a page: counts it, draws the heading and returns the y of the first row, just below
    // the rule at 37.3. Since pagina goes up here, rodape prints the number of the page being
    // finished.
    auto cabecalho = [&] {
        ++pagina;
        fonte(14, true);
        p.drawText(ret(99.7, 11.4, 97.1, 7), Qt::AlignRight | Qt::AlignTop,
                   QStringLiteral("Relação Inconsistências Contabilização"));
        linha(18.3);
        fonte(9);
        p.drawText(ret(0.8, 20.6, 15, 4.5), Qt::AlignLeft, QStringLiteral("Empresa:"));
        p.drawText(ret(15.6, 20.6, 180, 4.5), Qt::AlignLeft, QString::fromStdString(pplbEmpresa.Caption));
        p.drawText(ret(2.1, 25.4, 15, 4.5), Qt::AlignLeft, QStringLiteral("Período:"));
        p.drawText(ret(15.6, 25.4, 180, 4.5), Qt::AlignLeft, QString::fromStdString(pplbPeriodo.Caption));
        linha(32.8);
        fonte(8, true);
        for (const Titulo& t : kTitulos)
            p.drawText(ret(t.esquerda, 33.3, 40, 4), Qt::AlignLeft, QString::fromUtf8(t.texto));
        linha(37.3);
        return 38.1;
    };
    auto rodape = [&] {
        const double y = alturaUtil - 5.0;
        linha(y);
        fonte(9);
        p.drawText(ret(0, y + 0.5, 100, 4.5), Qt::AlignLeft, QStringLiteral("Zepra - Sistemas Corporativos - RB"));
        p.drawText(ret(138.4, y + 0.5, 40, 4.5), Qt::AlignLeft, QString::fromStdString("Emissão: " + emissao));
        p.drawText(ret(180, y + 0.5, 22, 4.5), Qt::AlignRight, QStringLiteral("Pag.: %1").arg(pagina));
    };

    db::TQuery& q = *Q_Inconsistencia;
    double y = cabecalho();
    // A query that is not open gives a page with just the header and footer.
    if (q.Active()) {
        db::TField* descricao = q.FindField("DESCRICAO_ERRO");
        for (int r = 0; r < q.RecordCount(); ++r) {
            // boundingRect measures with the painter's current font, so the size has to be set
            // before the text is measured.
            fonte(8);
            const QString texto = descricao ? QString::fromStdString(q.RecordText(r, descricao->Index())) : QString();
            const QRectF medida =
                p.boundingRect(ret(108.0, 0, 85.5, 1000), Qt::AlignLeft | Qt::TextWordWrap, texto);
            // A row is at least 3.7 mm high, the height of its one-line fields, and grows with the
            // wrapped description. The 1000 mm rectangle above leaves the measurement room for
            // long texts.
            const double altura = std::max(3.7, medida.height() / mm);
            // The last 5 mm belong to the footer, and a row that would enter them moves whole to
            // the next page. With 271.6 mm the limit is 266.6: a 3.7 mm row at y = 264 would end
            // at 267.7, so the page breaks. The footer has to be drawn before newPage, while the
            // old page is still current.
            if (y + altura > alturaUtil - 5.0) {
                rodape();
                device.newPage();
                y = cabecalho();
            }
            for (const CampoRelatorio& c : kDetalhe) {
                db::TField* f = q.FindField(c.campo);
                if (!f) continue;
                p.drawText(ret(c.esquerda, y, c.largura, 3.7), c.direita ? Qt::AlignRight : Qt::AlignLeft,
                           QString::fromStdString(q.RecordText(r, f->Index())));
            }
            p.drawText(ret(108.0, y, 85.5, altura), Qt::AlignLeft | Qt::TextWordWrap, texto);
            y += altura;
        }
    }
    // The loop draws footers just at page breaks, so the last page gets its own here.
    rodape();
    p.end();
}
