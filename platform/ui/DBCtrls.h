#pragma once
// Data-aware controls. Each is bound to a field of the dataset of a data
// source; it shows the current record's value and follows the dataset's
// changes. Typing puts the dataset in edit state (when the data source may
// edit it) and the typed value goes into the field when the focus moves to
// another control, on Enter, or when UpdateRecord is called; a value the
// field refuses keeps the focus in the control and its error goes to the
// handler. OnEnter and OnExit run as the focus moves between controls, not
// when the window itself loses or regains the activation (a message box
// opening over it, the window hiding, a popup).
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

#include <functional>
#include <string>
#include <vector>

#include "platform/db/Query.h"
#include "platform/ui/StdCtrls.h"

namespace ui {

class TDataSource : public QObject {
    Q_OBJECT
public:
    explicit TDataSource(QObject* parent = nullptr, db::TQuery* dataSet = nullptr);
    ~TDataSource() override;

    db::TQuery* DataSet() const { return ds_; }
    void SetDataSet(db::TQuery* dataSet);
    // Typing in a bound control puts a browsing dataset in edit state.
    bool AutoEdit = true;
    // Edit or insert state after the call: true; false when the dataset is
    // closed, or browsing without AutoEdit.
    bool Edit();

signals:
    // The dataset's changes (TDataEvent kinds), and a new dataset (kind -1).
    void dataChanged(int kind, int row, int field);

private:
    db::TQuery* ds_ = nullptr;
    int observer_ = 0;
};

// The tie of one control to one field; controls own one.
class TFieldDataLink {
public:
    TDataSource* DataSource = nullptr;
    std::string DataField;
    // The field in the open dataset, nullptr otherwise.
    db::TField* Field() const;
    bool Editing() const;
    bool Edit() const { return DataSource && Field() && DataSource->Edit(); }
};

// What every bound control does with its link: follow the data source,
// write back, run OnEnter/OnExit.
class TDBControl {
public:
    virtual ~TDBControl() = default;
    TDataSource* DataSource() const { return link_.DataSource; }
    const std::string& DataField() const { return link_.DataField; }
    void SetDataSource(TDataSource* source);
    void SetDataField(const std::string& field);
    db::TField* Field() const { return link_.Field(); }
    // Writes a pending edit into the field (nothing when none is pending).
    void UpdateRecord();
    bool Modified() const { return modified_; }
    // A key the control takes before the form's shortcuts see it.
    virtual bool QuerTecla(const QKeyEvent& e) const
    {
        (void)e;
        return false;
    }
    // Shows the field's value again, dropping what is being typed (after a
    // change of the field's mask).
    void Reload();

    std::function<void(QObject* Sender)> OnEnter, OnExit;

protected:
    explicit TDBControl(QWidget* self) : self_(self) {}
    // The control shows the field's value (or nothing).
    virtual void Load(db::TField* field) = 0;
    // The control's value into the field.
    virtual void Store(db::TField& field) = 0;
    // The user changed the value: true when it may stay (dataset editing).
    bool BeginChange();
    void FocusIn();
    void FocusOut();
    bool loading_ = false;

private:
    QWidget* self_;
    TFieldDataLink link_;
    QMetaObject::Connection connection_;
    bool modified_ = false;
    bool storing_ = false;
};

// The system's edit mask as Qt's input mask: one display character a
// position, Qt's "9" for a required digit and "0" for an optional one,
// Qt's special characters among the literals escaped. Empty for no mask.
std::string QtInputMask(const std::string& editMask);

// The message of an entry that fills its mask only in part.
inline constexpr const char* kEntradaMascaraInvalida = "Valor de entrada inválido. Use a tecla Esc para abandonar as alterações";

// A number field takes, at the keystroke, only a sign, digits and (when
// fractional) the decimal separator and an exponent.
// A field with an edit mask is typed into the mask: an entry that fills it
// only in part is refused (the focus stays), an untouched one stores empty,
// Esc gives the field's value back; a click past what was typed puts the
// cursor at the first free position. A number field with a display format
// shows it while the edit has no focus.
// The window lost or regained the activation, or a popup took the focus for
// a moment: the control was neither entered nor left. An exit check run
// then would open its message box from inside the activation of another
// window (the box that just opened, or none while the form hides), whose
// own box would stay unpainted on a real display until the nested one
// closed.
bool SoAtivacao(Qt::FocusReason reason);

class TDBEdit : public QLineEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TDBEdit(QWidget* parent = nullptr);
    // Characters at most; 0: the text field's size (unbounded otherwise).
    int MaxLength = 0;

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    bool event(QEvent* e) override;

public:
    // Esc gives the value back before any shortcut of the form sees it.
    bool QuerTecla(const QKeyEvent& e) const override;

private:
    std::string editMask_;
};

// A field's value shown only (a code's description, a stamp): an edit so
// its text can still be selected and copied, but a label to whatever locks
// or unlocks a form's controls, so it is never made writable.
class TDBText : public TDBEdit {
    Q_OBJECT
public:
    explicit TDBText(QWidget* parent = nullptr);
};

class TDBMemo : public TMemo, public TDBControl {
    Q_OBJECT
public:
    explicit TDBMemo(QWidget* parent = nullptr);

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Checked when the field's text is one of ValueChecked's ";"-separated
// texts (letter case ignored), or when a Boolean field is true; checking
// writes the first of ValueChecked (or true), unchecking the first of
// ValueUnchecked (or false), at once.
class TDBCheckBox : public QCheckBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    std::string ValueChecked = "True";
    std::string ValueUnchecked = "False";

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A radio group whose items stand for Values, in order: the item whose
// value is the field's text is chosen (none when no value matches); a click
// writes the item's value at once. Handlers of the group's clicked signal
// connected after it see the field already written.
class TDBRadioGroup : public TRadioGroup, public TDBControl {
    Q_OBJECT
public:
    explicit TDBRadioGroup(QWidget* parent = nullptr);
    std::vector<std::string> Values;

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
};

// A combo box whose text is the field's text; with a drop-down list only
// the items may be chosen.
class TDBComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    enum TComboBoxStyle { csDropDown, csDropDownList };
    explicit TDBComboBox(QWidget* parent = nullptr, TComboBoxStyle style = csDropDown);
    void SetItems(const std::vector<std::string>& items);

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// Shows ListField of the row of ListSource whose KeyField equals the
// field's value; choosing a row writes its key into the field.
class TDBLookupComboBox : public QComboBox, public TDBControl {
    Q_OBJECT
public:
    explicit TDBLookupComboBox(QWidget* parent = nullptr);
    void SetListSource(TDataSource* source, const std::string& keyField, const std::string& listField);
    rtl::Variant KeyValue() const;

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void FillList();
    TDataSource* list_ = nullptr;
    std::string keyField_, listField_;
    std::vector<rtl::Variant> keys_;
    QMetaObject::Connection listConnection_;
};

// A date edit for a date field; a Null date shows blank. A date is typed
// as "dd/mm/yyyy", digit by digit with or without its slashes, into a blank
// edit as into a filled one; the calendar speaks Portuguese and opens at
// today for a blank date. A date left incomplete (a blank one with a part
// not typed, a part typed only in part) is refused where it is written into
// the field, and the part to type is selected.
class TcxDBDateEdit : public QDateEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TcxDBDateEdit(QWidget* parent = nullptr);
    bool IsNull() const;
    void Clear();

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // Tab leaves the date from any of its parts, as from any other control.
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    // Whether the text shown is a whole date the edit can take.
    bool Legivel() const;
    void SelecionaFalta();
    // The last digit filled its part and moved to the next one, so a slash
    // typed now is the one already passed.
    bool avancou_ = false;
    // Parts still to be typed: a blank date typed into holds today's parts
    // until its own are typed.
    Sections faltam_ = NoSection;
    // A part typed only in part when the edit was left.
    bool meiaParte_ = false;
    // What was typed since the field's value was shown, for the refusal.
    QString digitado_;
    bool teclando_ = false;
};

// An amount edit: shows the value in DisplayFormat while it has no focus,
// the plain number (decimal comma) while it is edited. An empty text is Null.
class TcxDBCurrencyEdit : public QLineEdit, public TDBControl {
    Q_OBJECT
public:
    explicit TcxDBCurrencyEdit(QWidget* parent = nullptr);
    std::string DisplayFormat = ",0.00";

protected:
    void Load(db::TField* field) override;
    void Store(db::TField& field) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    // Only what a number is typed with gets in.
    void keyPressEvent(QKeyEvent* e) override;
};

} // namespace ui
