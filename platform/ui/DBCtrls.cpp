/*
 * Ties Qt's input widgets to the fields of a dataset. TDataSource turns the dataset's events into
 * one signal; TDBControl answers it by calling the control's Load, or its Store when the dataset
 * asks for pending input. What the user enters calls BeginChange, which brings the dataset into
 * edit state and marks the control modified; UpdateRecord then stores it, at once for check boxes
 * and radio groups, otherwise on leaving the control or on Enter in the line edits. loading_,
 * storing_ and modified_ keep these paths from setting each other off.
 */
#include "platform/ui/DBCtrls.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>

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

// Gives at least one item, an empty one for an empty string, so front() on the result is valid.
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

// Stands for Null in TcxDBDateEdit. It is also that edit's minimum date, which is what makes Qt
// show the special text in place of a date.
const QDate kNullDate(1900, 1, 1);

// What a number is typed with, as the system's edits let through at the
// keystroke: a sign and digits, and for a fractional number the decimal
// separator and an exponent.
bool CaractereDeNumero(QChar c, bool inteiro)
{
    // Judges single characters, not the number they form: "1-2" passes here and is left to the
    // conversion when the value is stored.
    if (c.isDigit() || c == '+' || c == '-') return true;
    return !inteiro && (c == rtl::DefaultFormatSettings().DecimalSeparator || c == 'e' || c == 'E');
}

// A printable character the number field would refuse.
bool RecusaTecla(const QKeyEvent& e, bool inteiro)
{
    const QString t = e.text();
    // Keys without text, such as the arrows, and Ctrl or Alt combinations are left to the widget.
    // Backspace and Enter pass the loop below, since their characters are not printable.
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
    // The observer holds this object's pointer, so it must not outlive it.
    if (ds_) ds_->RemoveObserver(observer_);
}

void TDataSource::SetDataSet(db::TQuery* dataSet)
{
    if (ds_) ds_->RemoveObserver(observer_);
    ds_ = dataSet;
    observer_ = 0;
    if (ds_)
        observer_ = ds_->AddObserver([this](const db::TDataEvent& e) {
            // The pointer is dropped before the signal goes out: the controls then find no
            // dataset, and the destructor does not call into a dead one.
            if (e.kind == db::TDataEvent::Destroyed) {
                ds_ = nullptr;
                observer_ = 0;
            }
            emit dataChanged(e.kind, e.row, e.field);
        });
    // Kind -1 says that the dataset itself was changed: controls reload, and a lookup combo
    // refills its list.
    emit dataChanged(-1, -1, -1);
}

// Answers whether the dataset now takes changes. AutoEdit matters only for entering edit state; a
// dataset already being edited or inserted into is accepted without it.
bool TDataSource::Edit()
{
    if (!ds_ || !ds_->Active()) return false;
    if (ds_->State() == db::dsEdit || ds_->State() == db::dsInsert) return true;
    if (!AutoEdit) return false;
    // An empty dataset has no row to edit, so the first input starts a new one.
    if (ds_->IsEmpty()) ds_->Append();
    else ds_->Edit();
    return true;
}

// Looked up anew at each call, so no field pointer is kept over a closing or a change of dataset.
// Null when there is no source, no active dataset or no field name.
db::TField* TFieldDataLink::Field() const
{
    if (!DataSource || !DataSource->DataSet() || !DataSource->DataSet()->Active() || DataField.empty())
        return nullptr;
    return DataSource->DataSet()->FindField(DataField);
}

bool TFieldDataLink::Editing() const
{
    // A field also proves that the source and its dataset are there, which the next line relies
    // on.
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
            // The control's own edit or store is what raised this event; Reload takes care of the
            // display afterwards.
            if (storing_) return;
            // Here the flow is reversed: the control hands over its pending input and does not
            // read the field.
            if (kind == db::TDataEvent::UpdateRecord) {
                UpdateRecord();
                return;
            }
            db::TQuery* ds = link_.DataSource->DataSet();
            if (kind == db::TDataEvent::FieldChanged) {
                db::TField* f = Field();
                // RecNo() counts from 1 and event rows from 0: row 4 is the current one when
                // RecNo() is 5. Changes to other rows or fields must not reload the control, as
                // that would discard pending input.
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

// Drops any pending input and shows the field again. loading_ is up during Load because some
// widgets signal a change for values set by code too, and BeginChange must not take those for
// typing.
void TDBControl::Reload()
{
    modified_ = false;
    loading_ = true;
    Load(link_.Field());
    loading_ = false;
}

// To be called for each input of the user. False means that the dataset did not go into edit state
// and that the control already shows the field's value again.
bool TDBControl::BeginChange()
{
    // Not the user's change: modified_ stays down and the dataset is left alone.
    if (loading_) return true;
    // The dataset entering edit state must not reload what is being typed.
    storing_ = true;
    bool editing = false;
    try {
        editing = link_.Edit();
    } catch (...) {
        // The input is undone, as the row could not be opened for it, and the caller's Guard gets
        // the error.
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
    // Without pending input there is nothing to write, so just passing through a control leaves
    // its field untouched.
    if (!modified_) return;
    db::TField* f = link_.Field();
    // The dataset has left edit state since the typing began; the input no longer has a row to go
    // to and is given up.
    if (!f || !link_.Editing()) {
        Reload();
        return;
    }
    storing_ = true;
    try {
        Store(*f);
    } catch (...) {
        // modified_ stays set, so the refused input remains in the control to be corrected and is
        // tried again at the next store.
        storing_ = false;
        throw;
    }
    storing_ = false;
    modified_ = false;
    // Show the field's value as it took it (an empty text became Null...).
    Reload();
}

// True when focus moved because of another window or a popup, such as a context menu. The user has
// not left the control then, so nothing is stored and neither OnEnter nor OnExit runs.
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
    // Turns true only when UpdateRecord came back without an exception, which is how a refusal is
    // told from a success after Guard.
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
    // Runs only after a successful store, so the handler finds the field up to date.
    if (OnExit) Guard(self_, [this] { OnExit(self_); });
}

// --- TDBEdit ---------------------------------------------------------------

TDBEdit::TDBEdit(QWidget* parent) : QLineEdit(parent), TDBControl(this)
{
    // textEdited, unlike textChanged, is not sent for setText, so Load does not arrive here.
    connect(this, &QLineEdit::textEdited, this, [this] { Guard(this, [this] { BeginChange(); }); });
    connect(this, &QLineEdit::returnPressed, this, [this] { Guard(this, [this] { UpdateRecord(); }); });
}

TDBText::TDBText(QWidget* parent) : TDBEdit(parent)
{
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::NoFocus);
}

// Translates an edit mask into Qt's notation, position by position. Three required digits, a
// hyphen and two optional digits with the blank "_" become "999-00;_".
std::string QtInputMask(const std::string& editMask)
{
    const rtl::TEditMask m(editMask);
    if (m.IsEmpty()) return {};
    static const std::u32string especiais = U"AaNnXx90Dd#HhBb><!\\[]{};";
    std::u32string out;
    char caixa = 0;
    for (const rtl::TMaskPosition& p : m.Positions()) {
        // A case mark holds for what follows it, so it is written only where the mode changes; "!"
        // ends the conversion.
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
            // Literals that Qt could read as mask characters are escaped, as are ASCII letters and
            // digits in general.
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
    // Set again only when the mask differs, as records with the same mask follow one another. Only
    // string fields take one.
    if (mascara != editMask_) {
        editMask_ = mascara;
        setInputMask(Q(QtInputMask(mascara)));
    }
    if (!editMask_.empty()) {
        setText(field ? Q(rtl::TEditMask(editMask_).Format(field->AsString())) : QString());
        return;
    }
    // With the focus the edit holds the plain value, which can be typed on and stored; without it,
    // the formatted one.
    if (field && !field->DisplayFormat.empty() && !hasFocus()) setText(Q(field->DisplayText()));
    else setText(field ? Q(field->AsString()) : QString());
    // The control's own MaxLength goes before the field's size: with MaxLength 0, a string field
    // of size 40 allows 40 characters.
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
            // An emptied date is Null, not a conversion error.
            if (rtl::Trim(texto).empty()) field.Clear();
            else field.AsDateTime(tipo == db::ftDate ? rtl::StrToDate(rtl::Trim(texto))
                                                     : rtl::StrToDateTime(rtl::Trim(texto)));
            return;
        }
        field.AsString(texto);
        return;
    }
    const rtl::TEditMask m(editMask_);
    // displayText keeps the blanks, which text() leaves out; the mask needs every position in its
    // place.
    const std::string mostrado = displayText().toStdString();
    // A mask filled only in part is refused. When the user is leaving the edit, the exception
    // makes FocusOut bring the focus back.
    if (m.Fill(mostrado) == rtl::TMaskFill::Partial) throw rtl::Exception(kEntradaMascaraInvalida);
    field.AsString(m.Value(mostrado));
}

void TDBEdit::focusInEvent(QFocusEvent* e)
{
    // Goes first, because it makes the selection on Tab that hasSelectedText() asks about below.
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
    // May give the focus back after a refusal. The next line therefore asks for Modified() and
    // hasFocus() again: a reload then would wipe out the refused text. It serves the unmodified
    // edit, which UpdateRecord does not reload, to bring its display format back.
    FocusOut();
    if (!Modified() && !hasFocus() && Field() && !Field()->DisplayFormat.empty()) Reload();
}

void TDBEdit::mouseReleaseEvent(QMouseEvent* e)
{
    QLineEdit::mouseReleaseEvent(e);
    // Typed from a click past what was typed, a mask would keep blanks before
    // the typing and push its last characters out without a word: the
    // cursor goes back to the first free position after the typed text.
    if (editMask_.empty() || e->button() != Qt::LeftButton || hasSelectedText()) return;
    const rtl::TEditMask m(editMask_);
    const std::vector<rtl::TMaskPosition>& p = m.Positions();
    const QString mostrado = displayText();
    const QChar branco(uint(m.Blank()));
    const int clicado = cursorPosition();
    // Mask positions and shown characters match one to one only within both lengths.
    if (clicado > int(p.size()) || clicado > mostrado.size()) return;
    int livre = clicado;
    // Goes back over blanks and literals to the end of the typed text, then forward over literals
    // to a place that can be typed in. In "12/__/____" a click at 8 goes back to 2 and, past the
    // slash, to 3.
    while (livre > 0 && (p[std::size_t(livre - 1)].kind == rtl::TMaskPosition::Literal || mostrado[livre - 1] == branco))
        --livre;
    while (livre < int(p.size()) && p[std::size_t(livre)].kind == rtl::TMaskPosition::Literal)
        ++livre;
    // Moves back only: a click inside the typed text stays where it is.
    if (livre < clicado) setCursorPosition(livre);
}

// Escape belongs to the edit only while a masked one has input to undo; otherwise it goes its
// usual way, closing a dialog for instance.
bool TDBEdit::QuerTecla(const QKeyEvent& e) const
{
    return e.key() == Qt::Key_Escape && !editMask_.empty() && Modified();
}

bool TDBEdit::event(QEvent* e)
{
    // Accepting the override makes Qt deliver Escape as a key press to this edit instead of firing
    // a shortcut bound to it.
    if (e->type() == QEvent::ShortcutOverride && QuerTecla(*static_cast<QKeyEvent*>(e))) {
        e->accept();
        return true;
    }
    return QLineEdit::event(e);
}

void TDBEdit::keyPressEvent(QKeyEvent* e)
{
    // Undoes the typing. The key is accepted so that the parent does not act on it as well.
    if (QuerTecla(*e)) {
        Reload();
        e->accept();
        return;
    }
    const db::TField* f = Field();
    // Refused at the keystroke, with a beep; an integer field takes no decimal separator or
    // exponent either.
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
    // textChanged is sent for setPlainText as well, so here it is loading_ alone that keeps Load
    // from marking the memo as modified.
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
    // Stored at the click, without waiting for the focus to leave; setChecked sends no clicked, so
    // Load does not come back here.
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
            // ValueChecked may list several texts, compared without regard to case: with "S;1"
            // both "s" and "1" show as checked. Null and texts not listed show as unchecked.
            for (const auto& v : SplitValues(ValueChecked))
                if (rtl::AnsiUpperCase(v) == text) checked = true;
        }
    }
    setChecked(checked);
}

void TDBCheckBox::Store(db::TField& field)
{
    // Of several listed values the first is written: "S;1" stores "S", even where the field held
    // "1" before.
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
        // The first equal value wins; only the field's side is trimmed. Null or an unknown value
        // leaves no button chosen.
        for (std::size_t i = 0; i < Values.size() && indice < 0; ++i)
            if (Values[i] == texto) indice = int(i);
    }
    SetItemIndex(indice);
}

void TDBRadioGroup::Store(db::TField& field)
{
    const int i = ItemIndex();
    // No choice, or a button without an entry in Values, is stored as Null.
    if (i < 0 || std::size_t(i) >= Values.size()) field.Clear();
    else field.AsString(Values[std::size_t(i)]);
}

// --- TDBComboBox -----------------------------------------------------------

TDBComboBox::TDBComboBox(QWidget* parent, TComboBoxStyle style) : QComboBox(parent), TDBControl(this)
{
    // Must come before the test of lineEdit() below: the inner edit exists only in an editable
    // combo.
    setEditable(style == csDropDown);
    // Text typed by the user is a value for the field, not a new item of the list.
    setInsertPolicy(QComboBox::NoInsert);
    // activated is sent for the user's choice only. The choice is marked here and stored later,
    // when the focus leaves or the dataset asks.
    connect(this, &QComboBox::activated, this, [this] { Guard(this, [this] { BeginChange(); }); });
    if (lineEdit()) connect(lineEdit(), &QLineEdit::textEdited, this, [this] { Guard(this, [this] { BeginChange(); }); });
}

void TDBComboBox::SetItems(const std::vector<std::string>& items)
{
    // Clearing and filling move the current item, which must not count as input. Reload then picks
    // the field's value among the new items; a choice not yet stored is lost.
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
        // In this order, because choosing an item replaces the edit's text. A value missing from
        // the list gives -1 and is still shown as text.
        setCurrentIndex(findText(text));
        setEditText(text);
    } else {
        // Without an edit, a value missing from the list shows as no choice.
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
            // Only events that can alter the list's rows rebuild it; others, such as a change to a
            // single field, leave it as it is.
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
    // keys_ runs parallel to the items: keys_[i] is the key of item i, so both are cleared and
    // filled together.
    keys_.clear();
    db::TQuery* ds = list_ ? list_->DataSet() : nullptr;
    db::TField* key = ds && ds->Active() ? ds->FindField(keyField_) : nullptr;
    db::TField* shown = ds && ds->Active() ? ds->FindField(listField_) : nullptr;
    // If either field is missing, or the list's dataset is closed, the combo stays empty.
    if (key && shown) {
        for (int r = 0; r < ds->RecordCount(); ++r) {
            keys_.push_back(ds->RecordValue(r, key->Index()));
            addItem(Q(ds->RecordText(r, shown->Index())));
        }
    }
    loading_ = false;
    // The rebuilt list has no meaningful choice yet; Load finds the item again by its key.
    Reload();
}

rtl::Variant TDBLookupComboBox::KeyValue() const
{
    const int i = currentIndex();
    // With nothing chosen the answer is an empty Variant, and that is what Store hands to the
    // field.
    return i >= 0 && i < int(keys_.size()) ? keys_[std::size_t(i)] : rtl::Variant();
}

void TDBLookupComboBox::Load(db::TField* field)
{
    int found = -1;
    if (field && !field->IsNull()) {
        const std::string value = field->AsString();
        // Keys are compared as text, so the key field and this field need not have the same type.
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
    // Qt shows the special text when the date equals the minimum, so this must stay kNullDate. The
    // text is a space because an empty one would switch the feature off.
    setMinimumDate(kNullDate);
    setSpecialValueText(" ");
    setCalendarPopup(true);
    calendarWidget()->setLocale(portugues);
    // Lets eventFilter see the popup calendar being shown.
    calendarWidget()->installEventFilter(this);
    connect(this, &QDateEdit::dateChanged, this, [this] {
        // A date that came whole (the calendar) has nothing left to type.
        if (!teclando_) faltam_ = NoSection;
        Guard(this, [this] { BeginChange(); });
    });
}

void TcxDBDateEdit::keyPressEvent(QKeyEvent* e)
{
    const QString t = e->text();
    const bool digito = t.size() == 1 && t[0].isDigit();
    // The last digit already moved Qt on to the next part, so the slash typed out of habit is only
    // noted: in "12/" the 2 ends the day and the slash has nothing left to do.
    if (t == "/" && avancou_) {
        avancou_ = false;
        digitado_ += t;
        e->accept();
        return;
    }
    const bool editavel = !isReadOnly();
    // A date is typed with digits and its slashes; a letter would go into a
    // blank date's text.
    if (editavel && !digito && t != "/" && RecusaTecla(*e, true)) {
        QApplication::beep();
        e->accept();
        return;
    }
    // Tells the dateChanged handler that the change comes from typing, so that it does not count
    // the whole date as given.
    teclando_ = true;
    if (digito && IsNull() && editavel) {
        // A blank date has no parts to type into: it starts from today's,
        // the day selected, as a filled one does.
        setDate(QDate::currentDate());
        setSelectedSection(DaySection);
        // All three parts come from today's date and not from the user; each stays marked as
        // missing until it is typed, and Store refuses the date while one is left.
        faltam_ = DaySection | MonthSection | YearSection;
        digitado_.clear();
    }
    // Noted before the base class runs, as the key may move on to the next part while it still
    // belongs to this one.
    const Section antes = currentSection();
    const QString textoAntes = text();
    QDateEdit::keyPressEvent(e);
    teclando_ = false;
    if (editavel) {
        // A digit or an up or down step settles its part. Erasing marks the part as missing again,
        // but only in a date still being put together; in a complete one Legivel() finds the gap.
        if (digito || e->key() == Qt::Key_Up || e->key() == Qt::Key_Down) faltam_ &= ~Sections(antes);
        else if ((e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete) && faltam_ != NoSection)
            faltam_ |= antes;
        // Follows the keys as typed, for the message of a refusal; text() would show the parts
        // filled in from today's date too.
        if (digito || t == "/") digitado_ += t;
        else if (e->key() == Qt::Key_Backspace) digitado_.chop(1);
        // A part typed only in part changes no date yet, but it is an entry.
        if (text() != textoAntes && !Modified()) Guard(this, [this] { BeginChange(); });
    }
    // True only when this digit moved the cursor, which lets the next slash be swallowed.
    avancou_ = digito && currentSection() != antes;
}

// Goes past QDateEdit's own version, which moves Tab from part to part; here Tab leaves the
// control.
bool TcxDBDateEdit::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

bool TcxDBDateEdit::eventFilter(QObject* watched, QEvent* e)
{
    // A blank date would open the calendar at January 1900; it opens at the current month.
    if (watched == calendarWidget() && e->type() == QEvent::Show && IsNull()) {
        const QDate hoje = QDate::currentDate();
        calendarWidget()->setCurrentPage(hoje.year(), hoje.month());
    }
    return QDateEdit::eventFilter(watched, e);
}

bool TcxDBDateEdit::IsNull() const { return date() == kNullDate; }

bool TcxDBDateEdit::Legivel() const
{
    QString texto = text();
    int pos = 0;
    // Asks whether the text as it stands is a whole date; a part typed only in part is not yet
    // Acceptable. validate takes its text by reference, hence the local copy.
    return validate(texto, pos) == QValidator::Acceptable;
}

void TcxDBDateEdit::SelecionaFalta()
{
    // Selects the first missing part in typing order, or leaves the selection alone when none is
    // missing.
    for (Section s : {DaySection, MonthSection, YearSection})
        if (faltam_ & s) {
            setSelectedSection(s);
            return;
        }
}

void TcxDBDateEdit::Clear()
{
    // Outside a load, so a change of date here counts as the user's: dateChanged empties the
    // missing parts and calls BeginChange.
    setDate(kNullDate);
}

void TcxDBDateEdit::Load(db::TField* field)
{
    // A loaded date is complete, so whatever was left of an earlier entry is forgotten.
    faltam_ = NoSection;
    meiaParte_ = false;
    digitado_.clear();
    if (!field || field->IsNull()) {
        setDate(kNullDate);
        return;
    }
    const rtl::TDateTimeParts p = rtl::DecodeDateTime(field->AsDateTime());
    setDate(QDate(p.Year, p.Month, p.Day));
}

void TcxDBDateEdit::Store(db::TField& field)
{
    // The parts not typed, or the one half typed, would be stored as
    // today's or as the last date's. Gone back to blank, it has no part
    // left to type.
    const bool meiaParte = meiaParte_ || !Legivel();
    // Used up here, so that the next attempt is judged by its own text.
    meiaParte_ = false;
    if (meiaParte && !IsNull()) faltam_ |= currentSection();
    // With only "12" typed into a blank date, month and year are still missing: the month is
    // selected and the message quotes '12', not the date completed from today's. The exception
    // keeps the entry pending.
    if (meiaParte || faltam_ != NoSection) {
        const QString mostrado = digitado_.isEmpty() ? text() : digitado_;
        SelecionaFalta();
        throw rtl::EConvertError("'" + mostrado.toStdString() + "' não é uma data e hora válida");
    }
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
    // Entered by Tab from either side, a date is typed from its day on;
    // given back after a refusal, from the part still to type.
    if (faltam_ != NoSection) SelecionaFalta();
    else if (e->reason() == Qt::TabFocusReason || e->reason() == Qt::BacktabFocusReason) setSelectedSection(DaySection);
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TcxDBDateEdit::focusOutEvent(QFocusEvent* e)
{
    // Leaving, the edit goes back to its last date from a part typed only in
    // part; the refusal must see it first.
    if (!SoAtivacao(e->reason()) && !isReadOnly() && Modified() && !Legivel()) {
        // Remembered for Store, which runs when the base class has already completed the text and
        // Legivel() would see nothing wrong.
        meiaParte_ = true;
        // With no typed keys noted, the message quotes the text as it stood before that.
        if (digitado_.isEmpty()) digitado_ = text();
    }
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
    // Null is shown as empty. With the focus the number is plain, in a form to be typed and read
    // back; DisplayFormat is used only without it.
    if (!field || field->IsNull()) setText(QString());
    else if (hasFocus()) setText(Q(rtl::FloatToStr(field->AsFloat())));
    else setText(Q(rtl::FormatFloat(DisplayFormat, field->AsFloat())));
}

void TcxDBCurrencyEdit::Store(db::TField& field)
{
    const std::string text = rtl::Trim(this->text().toStdString());
    // An emptied edit means Null, not zero.
    if (text.empty()) field.Clear();
    else field.AsFloat(rtl::StrToFloat(text));
}

void TcxDBCurrencyEdit::keyPressEvent(QKeyEvent* e)
{
    // The field counts as fractional, so the decimal separator and an exponent may be typed.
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
    // Changes the formatted number for the plain one, also on return from another window; pending
    // input is left as typed.
    if (!Modified()) Reload();
    if (!SoAtivacao(e->reason())) FocusIn();
}

void TcxDBCurrencyEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!SoAtivacao(e->reason())) FocusOut();
    // Comes after FocusOut, so that a refused value, still marked as modified, is not overwritten;
    // anything else goes back to its display format.
    if (!Modified()) Reload();
}

} // namespace ui
