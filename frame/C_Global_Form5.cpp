/*
 * Builds the frame that the dialog bases stand on and decides what Enter does in them.
 * CriaBarraFerramentas lays out the bar above a scrolling client area and returns the pointers,
 * which each form copies into its own fields. Botao and Separador then fill the bar, relying on
 * the layout made there. TrataEnter is called from the forms' key handlers with the rule of that
 * base.
 */
#include "frame/C_Global_Form5.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include "platform/ui/DBGrids.h"

namespace {

// The palette colour shows only because auto-fill is on; a plain QWidget otherwise paints no
// background of its own.
void Branco(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, Qt::white);
    w->setPalette(p);
}

// The client area of a base. The plant's smallest screens are 1366 x 768:
// a form never asks for more than that (the window's title bar and the
// desktop's panel taken off), and what its controls cannot shrink into
// scrolls.
class TAreaCliente : public QScrollArea {
public:
    explicit TAreaCliente(QWidget* parent) : QScrollArea(parent)
    {
        setObjectName("AreaCliente");
        setFrameShape(QFrame::NoFrame);
        // The client widget grows with the area, and scrolls only once the area is smaller than
        // its minimum size.
        setWidgetResizable(true);
        // Never a stop of Tab or Enter itself: the focus goes to its controls.
        setFocusPolicy(Qt::NoFocus);
    }
    QSize minimumSizeHint() const override { return Limitado(widget() ? widget()->minimumSizeHint() : QSize()); }
    QSize sizeHint() const override { return Limitado(widget() ? widget()->sizeHint() : QSize()); }

private:
    static constexpr int kLargura = 1366;
    static constexpr int kAltura = 768 - 80; // title bar and panel
    static constexpr int kBarra = 37;        // the tool bar above

    // Caps a wanted size at 1366 x 651, where 651 is 768 - 80 - 37. With scroll bars 15 thick,
    // 1500 x 600 becomes 1366 x 615: the width is cut and the height gains room for the horizontal
    // bar.
    QSize Limitado(QSize s) const
    {
        // An invalid size means there is no widget yet, or one that has no hint to give; the
        // scroll area's own minimum stands in.
        if (!s.isValid()) return QScrollArea::minimumSizeHint();
        const int largura = kLargura, altura = kAltura - kBarra;
        // A side that scrolls makes room for the other side's scroll bar.
        if (s.height() > altura) s.rwidth() += verticalScrollBar()->sizeHint().width();
        // Tested after the height, because the room added for a vertical bar can itself push the
        // width over the limit: 1360 + 15 is 1375.
        if (s.width() > largura) s.rheight() += horizontalScrollBar()->sizeHint().height();
        return s.boundedTo(QSize(largura, altura));
    }
};

} // namespace

ui::TSpeedButton* TBarraFerramentas::Botao(const char* nome, const QString& caption, int largura, int altura,
                                           const QString& dica)
{
    auto* b = new ui::TSpeedButton(caption, ToolBar1);
    b->setObjectName(nome);
    b->setFixedSize(largura, altura);
    if (!dica.isEmpty()) b->setToolTip(dica);
    QFont f("MS Sans Serif", 8);
    f.setBold(true);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, QColor(0, 0, 128));
    b->setPalette(p);
    // The last layout item is the stretch from CriaBarraFerramentas, so count - 1 inserts just
    // before it. With two buttons and the stretch the count is 3, and the new button takes index
    // 2. The cast holds because that function gives ToolBar1 a QHBoxLayout.
    static_cast<QHBoxLayout*>(ToolBar1->layout())->insertWidget(ToolBar1->layout()->count() - 1, b);
    return b;
}

void TBarraFerramentas::Separador(const char* nome, int largura)
{
    auto* s = new ui::TPanel(ToolBar1);
    s->setObjectName(nome);
    s->setFixedWidth(largura);
    static_cast<QHBoxLayout*>(ToolBar1->layout())->insertWidget(ToolBar1->layout()->count() - 1, s);
}

TBarraFerramentas CriaBarraFerramentas(ui::TForm& form)
{
    TBarraFerramentas b;
    auto* layout = new QVBoxLayout(&form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    b.Panel_ToolBar = new ui::TPanel(&form);
    b.Panel_ToolBar->setObjectName("Panel_ToolBar");
    // kBarra in TAreaCliente subtracts this same height, so the two must change together.
    b.Panel_ToolBar->setFixedHeight(37);
    Branco(b.Panel_ToolBar);
    auto* bar = new QVBoxLayout(b.Panel_ToolBar);
    bar->setContentsMargins(0, 0, 0, 0);
    bar->setSpacing(0);

    b.Panel_TopToolBar = new ui::TPanel(b.Panel_ToolBar);
    b.Panel_TopToolBar->setObjectName("Panel_TopToolBar");
    b.Panel_TopToolBar->setFixedHeight(5);
    Branco(b.Panel_TopToolBar);
    bar->addWidget(b.Panel_TopToolBar);

    b.ToolBar1 = new QWidget(b.Panel_ToolBar);
    b.ToolBar1->setObjectName("ToolBar1");
    b.ToolBar1->setFixedHeight(30);
    Branco(b.ToolBar1);
    auto* buttons = new QHBoxLayout(b.ToolBar1);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(0);
    // Keeps the buttons packed to the left, and is the item that Botao and Separador insert in
    // front of.
    buttons->addStretch();
    bar->addWidget(b.ToolBar1);

    b.Bevel_Panel = new QFrame(b.Panel_ToolBar);
    b.Bevel_Panel->setObjectName("Bevel_Panel");
    b.Bevel_Panel->setFrameShape(QFrame::HLine);
    b.Bevel_Panel->setFixedHeight(3);
    bar->addWidget(b.Bevel_Panel);

    layout->addWidget(b.Panel_ToolBar);
    auto* area = new TAreaCliente(&form);
    b.Cliente = new QWidget(area);
    b.Cliente->setObjectName("Cliente");
    // The scroll area takes ownership of Cliente here.
    area->setWidget(b.Cliente);
    layout->addWidget(area, 1);
    return b;
}

void TrataEnter(ui::TForm& form, char16_t& Key, TRegraEnter regra)
{
    if (Key != 13) return;
    QWidget* ativo = form.ActiveControl();
    // Looked up before the rule is considered, so a data grid behaves the same under all three
    // rules.
    if (auto* grade = ui::FindAncestor<ui::TDBGrid>(ativo, &form)) {
        const int colunas = grade->ColumnCount();
        // Wraps from the last column to the first: with 5 columns, index 4 gives 5 % 5 = 0. The
        // test on colunas keeps an empty grid from dividing by zero.
        if (colunas > 0) grade->SetSelectedIndex((grade->SelectedIndex() + 1) % colunas);
        return;
    }
    switch (regra) {
    case TRegraEnter::A:
        if (ui::FindAncestor<ui::TMemo>(ativo, &form) || ui::FindAncestor<ui::TcxGrid>(ativo, &form)) return;
        break;
    case TRegraEnter::B:
        if (ui::FindAncestor<ui::TMemo>(ativo, &form)) return;
        break;
    case TRegraEnter::C:
        if (!ativo) return;
        // Cleared before the move, so the key counts as consumed even when SelectNext throws.
        Key = 0;
        try {
            form.SelectNext();
        } catch (...) {
        }
        return;
    }
    Key = 0;
    form.SelectNext();
}

TF_Global_Form5::TF_Global_Form5(QWidget* parent) : ui::TForm(parent)
{
    setObjectName("F_Global_Form5");
    setWindowTitle("<Inserir um Título>");
    TBarraFerramentas b = CriaBarraFerramentas(*this);
    Panel_ToolBar = b.Panel_ToolBar;
    Panel_TopToolBar = b.Panel_TopToolBar;
    ToolBar1 = b.ToolBar1;
    Bevel_Panel = b.Bevel_Panel;
    Cliente = b.Cliente;
    b.Separador("Panel_Separator_1", 1);
    // Separador returns nothing, so the panel is fetched by its object name; both strings must
    // match or the field is null.
    Panel_Separator_1 = ToolBar1->findChild<ui::TPanel*>("Panel_Separator_1");
}
