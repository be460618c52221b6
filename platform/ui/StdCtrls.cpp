/*
 * Sets up the flat button and the radio group, where each button's id is its item's position and
 * the button group alone holds the choice.
 */
#include "platform/ui/StdCtrls.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QVBoxLayout>

namespace ui {

TSpeedButton::TSpeedButton(QWidget* parent) : QToolButton(parent)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
    setToolButtonStyle(Qt::ToolButtonTextOnly);
}

TSpeedButton::TSpeedButton(const QString& caption, QWidget* parent) : TSpeedButton(parent)
{
    setText(caption);
}

TRadioGroup::TRadioGroup(QWidget* parent)
    : QGroupBox(parent), group_(new QButtonGroup(this)), layout_(new QVBoxLayout(this))
{
    // idClicked answers clicks, not setChecked, so SetItemIndex does not emit clicked.
    connect(group_, &QButtonGroup::idClicked, this, &TRadioGroup::clicked);
}

void TRadioGroup::SetItems(const std::vector<std::string>& items)
{
    // buttons() gives a separate list, so removing from the group does not disturb the loop.
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    int id = 0;
    for (const auto& item : items) {
        auto* b = new QRadioButton(QString::fromStdString(item), this);
        layout_->addWidget(b);
        group_->addButton(b, id++);
    }
}

int TRadioGroup::ItemIndex() const { return group_->checkedId(); }

void TRadioGroup::SetItemIndex(int index)
{
    if (QAbstractButton* b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group refuses to uncheck its checked button, so exclusivity is lifted for that
    // one call.
    if (QAbstractButton* b = group_->checkedButton()) {
        group_->setExclusive(false);
        b->setChecked(false);
        group_->setExclusive(true);
    }
}

} // namespace ui
