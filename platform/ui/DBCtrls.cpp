#include "platform/ui/DBCtrls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>

#include <cctype>

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/Mask.h"
#include "platform/rtl/Utf8.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/EventGuard.h"

namespace ui {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::vector<std::string> SplitValues(const std::string& s)
{
    std::vector<std::string> out;
    std::string cur;
    for (char c : s) {
        if (c == ';') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    out.push_back(cur);
    return out;
}

const QDate kNullDate(1900, 1, 1);

// What a number is typed with, as the system's edits let through at the
// keystroke: a sign and digits, and for a fractional number the decimal
// separator and an exponent.
bool CaractereDeNumero(QChar c, bool inteiro)
{
    if (c.isDigit() || c == '+' || c == '-') return true;
    return !inteiro && (c == rtl::DefaultFormatSettings().DecimalSeparator || c == 'e' || c == 'E');
}

// A printable character the number field would refuse.
bool RecusaTecla(const QKeyEvent& e, bool inteiro)
{
    const QString t = e.text();
    if (t.isEmpty() || (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    for (QChar c : t)
        if (c.isPrint() && !CaractereDeNumero(c, inteiro)) return true;
    return false;
}

} // namespace

// --- TDataSource -------------------------------------------------------------

TDataSource::TDataSource(QObject* parent, db::TQuery* dataSet) : QObject(parent) { SetDataSet(dataSet); }

TDataSource::~TDataSource()
{
    if (ds_) ds_->RemoveObserver(observer_);
}

void TDataSource::SetDataSet(db::TQuery* dataSet)
{
    if (ds_) ds_->RemoveObserver(observer_);
    ds_ = dataSet;
    observer_ = 0;
    if (ds_)
        observer_ = ds_->AddObserver([this](const db::TDataEvent& e) {
            if (e.kind == db::TDataEvent::Destroyed) {
                ds_ = nullptr;
                observer_ = 0;
            }
            emit dataChanged(e.kind, e.row, e.field);
        });
    emit dataChanged(-1, -1, -1);
}

bool TDataSource::Edit()
{
    if (!ds_ || !ds_->Active()) return false;
    if (ds_->State() == db::dsEdit || ds_->State() == db::dsInsert) return true;
    if (!AutoEdit) return false;
    if (ds_->IsEmpty()) ds_->Append();
    else ds_->Edit();
    return true;
}

db::TField* TFieldDataLink::Field() const
{
    if (!DataSource || !DataSource->DataSet() || !DataSource->DataSet()->Active() || DataField.empty())
        return nullptr;
    return DataSource->DataSet()->FindField(DataField);
}

bool TFieldDataLink::Editing() const
{
    if (!Field()) return false;
    const auto st = DataSource->DataSet()->State();
    return st == db::dsEdit || st == db::dsInsert;
}

// --- TDBControl ------------------------------------------------------------

void TDBControl::SetDataSource(TDataSource* source)
{
    QObject::disconnect(connection_);
    link_.DataSource = source;
    if (source)
        connection_ = QObject::connect(source, &TDataSource::dataChanged, self_, [this](int kind, int row, int field) {
            if (storing_) return;
            if (kind == db::TDataEvent::UpdateRecord) {
                UpdateRecord();
                return;
            }
            db::TQuery* ds = link_.DataSource->DataSet();
            if (kind == db::TDataEvent::FieldChanged) {
                db::TField* f = Field();
                if (!f || f->Index() != field || !ds || ds->RecNo() - 1 != row) return;
            }
            if (kind == db::TDataEvent::RowChanged && ds && row >= 0 && ds->RecNo() - 1 != row) return;
            Reload();
        });
    Reload();
}

void TDBControl::SetDataField(const std::string& field)
{
    link_.DataField = field;
    Reload();
}

void TDBControl::Reload()
{
    modified_ = false;
    loading_ = true;
    Load(link_.Field());
    loading_ = false;
}

bool TDBControl::BeginChange()
{
    if (loading_) return true;
    // The dataset entering edit state must not reload what is being typed.
    storing_ = true;
    bool editing = false;
    try {
        editing = link_.Edit();
    } catch (...) {
        storing_ = false;
        Reload();
        throw;
    }
    storing_ = false;
    if (!editing) {
        Reload();
        return false;
    }
    modified_ = true;
    return true;
}

void TDBControl::UpdateRecord()
{
    if (!modified_) return;
    db::TField* f = link_.Field();
    if (!f || !link_.Editing()) {
        Reload();
        return;
    }
    storing_ = true;
    try {
        Store(*f);
    } catch (...) {
        storing_ = false;
        throw;
    }
    storing_ = false;
    modified_ = false;
    // Show the field's value as it took it (an empty text became Null...).
    Reload();
}

bool SoAtivacao(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void TDBControl::FocusIn()
{
    if (OnEnter) Guard(self_, [this] { OnEnter(self_); });
}

void TDBControl::FocusOut()
{
    bool stored = false;
    Guard(self_, [&] {
        UpdateRecord();
        stored = true;
    });
    if (!stored) {
        // The field refused the value: the control keeps the focus.
        self_->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (OnExit) Guard(self_, [this] { OnExit(self_); });
}

// --- TDBEdit ---------------------------------------------------------------

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), TDBControl(this)
{
    connect(this, &QLineEdit::textEdited, this, [this] { Guard(this, [this] { BeginChange(); }); });
    connect(this, &QLineEdit::returnPressed, this, [this] { Guard(this, [this] { UpdateRecord(); }); });
}

TDBText::TDBText(QWidget* parent) : TDBEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
}

std::string QtInputMask(const std::string& editMask)
{
    const rtl::TEditMask m(editMask);
    if (m.IsEmpty()) return {};
    static const std::u32string especiais = U"AaNnXx90Dd#HhBb><!\\[]{};";
    std::u32string out;
    char caixa = 0;
    for (const rtl::TMaskPosition& p : m.Positions()) {
        if (p.caseMode != caixa) {
            out += p.caseMode == '>' ? U'>' : p.caseMode == '<' ? U'<' : U'!';
            caixa = p.caseMode;
        }
        switch (p.kind) {
        case rtl::TMaskPosition::Digit: out += p.required ? U'9' : U'0'; break;
        case rtl::TMaskPosition::Letter: out += p.required ? U'A' : U'a'; break;
        case rtl::TMaskPosition::LetterOrDigit: out += p.required ? U'N' : U'n'; break;
        case rtl::TMaskPosition::Any: out += p.required ? U'X' : U'x'; break;
        default:
            if (especiais.find(p.literal) != std::u32string::npos || (p.literal < 0x80 && std::isalnum(int(p.literal))))
                out += U'\\';
            out += p.literal;
        }
    }
    out += U';';
    out += m.Blank();
    return rtl::Utf8Encode(out);
}

void TDBEdit::Load(db::TField* field)
{
    const std::string mascara = field && field->DataType() == db::ftString ? field->EditMask : std::string();
    if (mascara != editMask_) {
        editMask_ = mascara;
        setInputMask(Q(QtInputMask(mascara)));
    }
    if (!editMask_.empty()) {
        setText(field ? Q(rtl::TEditMask(editMask_).Format(field->AsString())) : QString());
        return;
    }
    if (field && !field->DisplayFormat.empty() && !hasFocus()) setText(Q(field->DisplayText()));
    else setText(field ? Q(field->AsString()) : QString());
    setMaxLength(MaxLength > 0                                                        ? MaxLength
                 : field && field->DataType() == db::ftString && field->Size() > 0 ? field->Size()
                                                                                    : 32767);
    // An edit nobody types in shows its text from the start, as the
    // system's edits do; a long value is cut at its end.
    if (!hasFocus()) setCursorPosition(0);
}

void TDBEdit::Store(db::TField& field)
{
    if (editMask_.empty()) {
        const std::string texto = text().toStdString();
        // A date typed into a plain edit is read as the field takes a text:
        // one that is no date is refused here, not when the row is saved.
        const db::TFieldType tipo = field.DataType();
        if (tipo == db::ftDate || tipo == db::ftDateTime) {
            if (rtl::Trim(texto).empty()) field.Clear();
            else field.AsDateTime(tipo == db::ftDate ? rtl::StrToDate(rtl::Trim(texto))
                                                     : rtl::StrToDateTime(rtl::Trim(texto)));
            return;
        }
        field.AsString(texto);
        return;
    }
    const rtl::TEditMask m(editMask_);
    const std::string mostrado = displayText().toStdString();
    if (m.Fill(mostrado) == rtl::TMaskFill::Partial) throw rtl::Exception(kEntradaMascaraInvalida);
    field.AsString(m.Value(mostrado));
}

void TDBEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // A masked edit entered other than by the mouse (a form opening on it,
    // Enter) would keep its cursor after the mask, where nothing can be
    // typed: it is all selected, so typing fills it from its start.
    if (!inputMask().isEmpty() && e->reason() != Qt::MouseFocusReason && !hasSelectedText()) selectAll();
    if (SoAtivacao(e->reason())) return;
    // A display format is shown only while the edit has no focus.
    if (!Modified() && Field() && !Field()->DisplayFormat.empty()) Reload();
    // The idle edit showed its text's beginning; entered other than by the
    // mouse, typing goes on at its end (Tab has selected it all).
    if (inputMask().isEmpty() && e->reason() != Qt::MouseFocusReason && !hasSelectedText()) end(false);
    FocusIn();
}

void TDBEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (SoAtivacao(e->reason())) return;
    FocusOut();
    if (!Modified() && !hasFocus() && Field() && !Field()->DisplayFormat.empty()) Reload();
}

bool TDBEdit::QuerTecla(const QKeyEvent& e) const
{
    return e.key() == Qt::Key_Escape && !editMask_.empty() && Modified();
}

bool TDBEdit::event(QEvent* e)
{
    if (e->type() == QEvent::ShortcutOverride && QuerTecla(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void TDBEdit::keyPressEvent(QKeyEvent* e)
{
    if (QuerTecla(*e)) {
        Reload();
        e->accept();
        return;
    }
    const db::TField* f = Field();
    if (f && (f->DataType() == db::ftInteger || f->DataType() == db::ftFloat) &&
        RecusaTecla(*e, f->DataType() == db::ftInteger)) {
        QApplication::beep();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// --- TDBMemo ---------------------------------------------------------------

TDBMemo::TDBMemo(QWidget* parent) : TMemo(parent), TDBControl(this)
{
    connect(this, &QPlainTextEdit::textChanged, this, [this] { Guard(this, [this] { BeginChange(); }); });
}

void TDBMemo::Load(db::TField* field) { setPlainText(field ? Q(field->AsString()) : QString()); }

void TDBMemo::Store(db::TField& field) { field.AsString(toPlainText().toStdString()); }

void TDBMemo::focusInEvent(QFocusEvent* e)
{
    TMemo::focusInEvent(e);
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TDBMemo::focusOutEvent(QFocusEvent* e)
{
    TMemo::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
}

// --- TDBCheckBox -----------------------------------------------------------

TDBCheckBox::TDBCheckBox(QWidget* parent) : QCheckBox(parent), TDBControl(this)
{
    connect(this, &QCheckBox::clicked, this, [this] {
        Guard(this, [this] {
            if (BeginChange()) UpdateRecord();
        });
    });
}

void TDBCheckBox::Load(db::TField* field)
{
    bool checked = false;
    if (field && !field->IsNull()) {
        if (field->DataType() == db::ftBoolean) {
            checked = field->AsBoolean();
        } else {
            const std::string text = rtl::AnsiUpperCase(field->AsString());
            for (const auto& v : SplitValues(ValueChecked))
                if (rtl::AnsiUpperCase(v) == text) checked = true;
        }
    }
    setChecked(checked);
}

void TDBCheckBox::Store(db::TField& field)
{
    if (field.DataType() == db::ftBoolean) field.AsBoolean(isChecked());
    else field.AsString(SplitValues(isChecked() ? ValueChecked : ValueUnchecked).front());
}

void TDBCheckBox::focusInEvent(QFocusEvent* e)
{
    QCheckBox::focusInEvent(e);
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TDBCheckBox::focusOutEvent(QFocusEvent* e)
{
    QCheckBox::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
}

// --- TDBRadioGroup ---------------------------------------------------------

TDBRadioGroup::TDBRadioGroup(QWidget* parent) : TRadioGroup(parent), TDBControl(this)
{
    connect(this, &TRadioGroup::clicked, this, [this] {
        Guard(this, [this] {
            if (BeginChange()) UpdateRecord();
        });
    });
}

void TDBRadioGroup::Load(db::TField* field)
{
    int indice = -1;
    if (field && !field->IsNull()) {
        const std::string texto = rtl::Trim(field->AsString());
        for (std::size_t i = 0; i < Values.size() && indice < 0; ++i)
            if (Values[i] == texto) indice = int(i);
    }
    SetItemIndex(indice);
}

void TDBRadioGroup::Store(db::TField& field)
{
    const int i = ItemIndex();
    if (i < 0 || std::size_t(i) >= Values.size()) field.Clear();
    else field.AsString(Values[std::size_t(i)]);
}

// --- TDBComboBox -----------------------------------------------------------

TDBComboBox::TDBComboBox(QWidget* parent, TComboBoxStyle style) : QComboBox(parent), TDBControl(this)
{
    setEditable(style == csDropDown);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::activated, this, [this] { Guard(this, [this] { BeginChange(); }); });
    if (lineEdit()) connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Guard(this, [this] { BeginChange(); }); });
}

void TDBComboBox::SetItems(const std::vector<std::string>& items)
{
    loading_ = true;
    clear();
    for (const auto& i : items)
        addItem(Q(i));
    loading_ = false;
    Reload();
}

void TDBComboBox::Load(db::TField* field)
{
    const QString text = field ? Q(field->AsString()) : QString();
    if (lineEdit())
        lineEdit()->setMaxLength(field && field->DataType() == db::ftString && field->Size() > 0 ? field->Size()
                                                                                                  : 32767);
    if (isEditable()) {
        setCurrentIndex(findText(text));
        setEditText(text);
    } else {
        setCurrentIndex(text.isEmpty() ? -1 : findText(text));
    }
}

void TDBComboBox::Store(db::TField& field) { field.AsString(currentText().toStdString()); }

void TDBComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TDBComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
}

// --- TDBLookupComboBox -----------------------------------------------------

TDBLookupComboBox::TDBLookupComboBox(QWidget* parent) : QComboBox(parent), TDBControl(this)
{
    connect(this, &QComboBox::activated, this, [this] { Guard(this, [this] { BeginChange(); }); });
}

void TDBLookupComboBox::SetListSource(TDataSource* source, const std::string& keyField, const std::string& listField)
{
    QObject::disconnect(listConnection_);
    list_ = source;
    keyField_ = keyField;
    listField_ = listField;
    if (list_)
        listConnection_ = connect(list_, &TDataSource::dataChanged, this, [this](int kind, int, int) {
            if (kind == -1 || kind == db::TDataEvent::Reset || kind == db::TDataEvent::RowInserted ||
                kind == db::TDataEvent::RowRemoved || kind == db::TDataEvent::RowChanged)
                FillList();
        });
    FillList();
}

void TDBLookupComboBox::FillList()
{
    loading_ = true;
    clear();
    keys_.clear();
    db::TQuery* ds = list_ ? list_->DataSet() : nullptr;
    db::TField* key = ds && ds->Active() ? ds->FindField(keyField_) : nullptr;
    db::TField* shown = ds && ds->Active() ? ds->FindField(listField_) : nullptr;
    if (key && shown) {
        for (int r = 0; r < ds->RecordCount(); ++r) {
            keys_.push_back(ds->RecordValue(r, key->Index()));
            addItem(Q(ds->RecordText(r, shown->Index())));
        }
    }
    loading_ = false;
    Reload();
}

rtl::Variant TDBLookupComboBox::KeyValue() const
{
    const int i = currentIndex();
    return i >= 0 && i < int(keys_.size()) ? keys_[std::size_t(i)] : rtl::Variant();
}

void TDBLookupComboBox::Load(db::TField* field)
{
    int found = -1;
    if (field && !field->IsNull()) {
        const std::string value = field->AsString();
        for (std::size_t i = 0; i < keys_.size() && found < 0; ++i)
            if (keys_[i].AsString() == value) found = int(i);
    }
    setCurrentIndex(found);
}

void TDBLookupComboBox::Store(db::TField& field) { field.AsVariant(KeyValue()); }

void TDBLookupComboBox::focusInEvent(QFocusEvent* e)
{
    QComboBox::focusInEvent(e);
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TDBLookupComboBox::focusOutEvent(QFocusEvent* e)
{
    QComboBox::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
}

// --- TcxDBDateEdit ---------------------------------------------------------

TcxDBDateEdit::TcxDBDateEdit(QWidget* parent) : QDateEdit(parent), TDBControl(this)
{
    const QLocale portugues(QLocale::Portuguese, QLocale::Brazil);
    setLocale(portugues);
    setDisplayFormat("dd/MM/yyyy");
    setMinimumDate(kNullDate);
    setSpecialValueText(" ");
    setCalendarPopup(true);
    calendarWidget()->setLocale(portugues);
    calendarWidget()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this] { Guard(this, [this] { BeginChange(); }); });
}

void TcxDBDateEdit::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool digito = t.size() == 1 && t[0].isDigit();
    if (t == "/" && avancou_) {
        avancou_ = false;
        e->accept();
        return;
    }
    if (digito && IsNull() && !isReadOnly()) {
        // A blank date has no parts to type into: it starts from today's,
        // the day selected, as a filled one does.
        setDate(QDate::currentDate());
        setSelectedSection(DaySection);
    }
    const Section antes = currentSection();
    QDateEdit::keyPressEvent(e);
    avancou_ = digito && currentSection() != antes;
}

bool TcxDBDateEdit::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == calendarWidget() && e->type() == QEvent::Show && IsNull()) {
        const QDate hoje = QDate::currentDate();
        calendarWidget()->setCurrentPage(hoje.year(), hoje.month());
    }
    return QDateEdit::eventFilter(watched, e);
}

bool TcxDBDateEdit::IsNull() const { return date() == kNullDate; }

void TcxDBDateEdit::Clear()
{
    setDate(kNullDate);
}

void TcxDBDateEdit::Load(db::TField* field)
{
    if (!field || field->IsNull()) {
        setDate(kNullDate);
        return;
    }
    const rtl::TDateTimeParts p = rtl::DecodeDateTime(field->AsDateTime());
    setDate(QDate(p.Year, p.Month, p.Day));
}

void TcxDBDateEdit::Store(db::TField& field)
{
    if (IsNull()) {
        field.Clear();
        return;
    }
    const QDate d = date();
    field.AsDateTime(rtl::EncodeDate(d.year(), d.month(), d.day()));
}

void TcxDBDateEdit::focusInEvent(QFocusEvent* e)
{
    QDateEdit::focusInEvent(e);
    // Entered by Tab from either side, a date is typed from its day on.
    if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) setSelectedSection(DaySection);
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TcxDBDateEdit::focusOutEvent(QFocusEvent* e)
{
    QDateEdit::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
}

// --- TcxDBCurrencyEdit -----------------------------------------------------

TcxDBCurrencyEdit::TcxDBCurrencyEdit(QWidget* parent) : QLineEdit(parent), TDBControl(this)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(this, &QLineEdit::textEdited, this, [this] { Guard(this, [this] { BeginChange(); }); });
    connect(this, &QLineEdit::returnPressed, this, [this] { Guard(this, [this] { UpdateRecord(); }); });
}

void TcxDBCurrencyEdit::Load(db::TField* field)
{
    if (!field || field->IsNull()) setText(QString());
    else if (hasFocus()) setText(Q(rtl::FloatToStr(field->AsFloat())));
    else setText(Q(rtl::FormatFloat(DisplayFormat, field->AsFloat())));
}

void TcxDBCurrencyEdit::Store(db::TField& field)
{
    const std::string text = rtl::Trim(this->text().toStdString());
    if (text.empty()) field.Clear();
    else field.AsFloat(rtl::StrToFloat(text));
}

void TcxDBCurrencyEdit::keyPressEvent(QKeyEvent* e)
{
    if (RecusaTecla(*e, false)) {
        QApplication::beep();
        e->accept();
        return;
    }
    QLineEdit::keyPressEvent(e);
}

void TcxDBCurrencyEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    if (!Modified()) Reload();
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TcxDBCurrencyEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
    if (!Modified()) Reload();
}

} // namespace ui
