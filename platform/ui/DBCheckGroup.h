#pragma once
// The data-aware check group.
#include <QCheckBox>
#include <QGroupBox>

#include <string>
#include <vector>

#include "platform/ui/DBCtrls.h"

namespace ui {

// A group of check boxes in columns whose value is the indices format of
// the component library's check group: the grayed items' indices, ";", the
// checked items' indices, each list ascending and comma-separated (items
// 1, 3 and 5 checked: ";1,3,5"). No item checked stores Null. Other
// programs read these values: Codifica and Decodifica are the one encoding.
class TDBCheckGroup : public QGroupBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckGroup(QWidget* parent = nullptr);
    void SetItems(const std::vector<std::string>& items, int columns);
    int Count() const { return int(boxes_.size()); }
    QCheckBox* Item(int i) const { return boxes_[std::size_t(i)]; }
    // The checked states as stored, and back (unknown or out-of-range
    // indices are ignored; grayed items read as unchecked).
    static std::string Codifica(const std::vector<bool>& checked);
    static std::vector<bool> Decodifica(const std::string& value, int count);

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;

private:
    std::vector<QCheckBox*> boxes_;
};

} // namespace ui
