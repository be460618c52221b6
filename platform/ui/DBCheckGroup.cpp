/*
 * Shows one field as a set of check boxes and writes it back as a list of indices. A click goes
 * through BeginChange and UpdateRecord, which calls Store and then Load, so the boxes end up
 * showing what the field took.
 */
#include "platform/ui/DBCheckGroup.h"

#include <QGridLayout>

#include <algorithm>

#include "platform/rtl/SysUtils.h"
#include "platform/ui/EventGuard.h"

namespace ui {

TDBCheckGroup::TDBCheckGroup(QWidget* parent) : QGroupBox(parent), TDBControl(this) {}

void TDBCheckGroup::SetItems(const std::vector<std::string>& items, int columns)
{
    for (QCheckBox* b : boxes_) delete b;
    boxes_.clear();
    // A widget that still has a layout does not take a new one.
    delete layout();
    auto* grade = new QGridLayout(this);
    // At least one column, as it divides below. With 3 columns, item 5 lands in row 1, column 2.
    const int colunas = std::max(columns, 1);
    for (const std::string& item : items) {
        auto* b = new QCheckBox(QString::fromStdString(item), this);
        const int i = int(boxes_.size());
        grade->addWidget(b, i / colunas, i % colunas);
        boxes_.push_back(b);
        // clicked comes from the user only, not from setChecked, so Load does not lead back here.
        connect(b, &QCheckBox::clicked, this, [this] {
            Guard(this, [this] {
                if (BeginChange()) UpdateRecord();
            });
        });
    }
}

std::string TDBCheckGroup::Codifica(const std::vector<bool>& checked)
{
    std::string marcados;
    for (std::size_t i = 0; i < checked.size(); ++i)
        if (checked[i]) marcados += (marcados.empty() ? "" : ",") + std::to_string(i);
    return marcados.empty() ? std::string() : ";" + marcados;
}

std::vector<bool> TDBCheckGroup::Decodifica(const std::string& value, int count)
{
    std::vector<bool> estados(std::size_t(std::max(count, 0)), false);
    // Only the part after the grayed list holds checked items; a value
    // without ";" is taken as the checked list alone.
    const std::size_t separador = value.find(';');
    const std::string marcados = separador == std::string::npos ? value : value.substr(separador + 1);
    std::size_t inicio = 0;
    // The bound is inclusive so that the last part is read too; after it inicio is size + 1 and
    // the loop ends.
    while (inicio <= marcados.size()) {
        std::size_t fim = marcados.find(',', inicio);
        if (fim == std::string::npos) fim = marcados.size();
        const std::string parte = rtl::Trim(marcados.substr(inicio, fim - inicio));
        // At most three digits, so stoi cannot overflow. With count 4, ";1,x,9" checks item 1
        // alone.
        if (!parte.empty() && parte.find_first_not_of("0123456789") == std::string::npos && parte.size() < 4) {
            const int i = std::stoi(parte);
            if (i < count) estados[std::size_t(i)] = true;
        }
        inicio = fim + 1;
    }
    return estados;
}

void TDBCheckGroup::Load(db::TField* field)
{
    const std::vector<bool> estados =
        Decodifica(field && !field->IsNull() ? field->AsString() : std::string(), Count());
    // Decodifica answers exactly Count() states, one for each box.
    for (std::size_t i = 0; i < boxes_.size(); ++i) boxes_[i]->setChecked(estados[i]);
}

void TDBCheckGroup::Store(db::TField& field)
{
    std::vector<bool> estados;
    for (QCheckBox* b : boxes_) estados.push_back(b->isChecked());
    const std::string valor = Codifica(estados);
    if (valor.empty()) field.Clear();
    else field.AsString(valor);
}

} // namespace ui
