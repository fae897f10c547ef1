#include "widgets/EditorDialog.h"

#include "widgets/ClampingSpinBox.h"
#include "widgets/NumberText.h"

#include "widgets/TabOrder.h"

#include <QAbstractSpinBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

CEditorDialog::CEditorDialog(QWidget* parent, const QString& title) : QDialog(parent)
{
    if (!title.isEmpty())
        setWindowTitle(title);
    // Every dialog of the program paints on white.
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    m_content = new QVBoxLayout;
    outer->addLayout(m_content);
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->button(QDialogButtonBox::Ok)->setText(tr("&OK"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(tr("&Abbrechen"));
    outer->addWidget(m_buttons);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &CEditorDialog::accept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &CEditorDialog::reject);
}

void CEditorDialog::showEvent(QShowEvent* event)
{
    const std::vector<QWidget*> controls = widgets::orderTabsByLayout(this);
    QDialog::showEvent(event);
    if (m_shown)
        return;
    m_shown = true;
    // Unless the editor chose a control, the focus would go to the default
    // button; the editor opens on its first control instead.
    if (QWidget* focus = focusWidget(); focus != nullptr && !m_buttons->isAncestorOf(focus))
        return;
    const auto first = std::find_if(controls.begin(), controls.end(),
                                    [this](QWidget* w) { return w->isVisibleTo(this) && w->isEnabled(); });
    if (first != controls.end())
        (*first)->setFocus(Qt::TabFocusReason);
}

QSize CEditorDialog::sizeHint() const
{
    return QDialog::sizeHint().expandedTo(QSize(minimumWidth(), 0));
}

namespace {

// The last number the dialog (not the user) put into an edit: what text that is
// no number falls back to.
const char* const kHeldValue = "heldValue";

// The number an edit holds; for a field of whole numbers (`whole`) only a
// whole number, as a spin box takes it: "80.5" or "1.000" is no whole number,
// and is refused rather than rounded.
std::optional<double> numberIn(const QLineEdit* edit, bool whole = false)
{
    const QString text = edit->text().trimmed();
    if (whole) {
        const QStringView digits =
            text.startsWith(u'-') || text.startsWith(u'+') ? QStringView(text).mid(1) : QStringView(text);
        if (digits.isEmpty() ||
            !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
    }
    return widgets::numberInEitherNotation(text);
}

void rememberHeld(QLineEdit* edit)
{
    if (const auto v = numberIn(edit))
        edit->setProperty(kHeldValue, *v);
}

} // namespace

void CEditorDialog::holdWithin(QWidget* control, double low, double high, int decimals)
{
    const Hold h{control, low, high, decimals};
    m_holds.push_back(h);
    widgets::markHeldRange(control, low, high);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        rememberHeld(edit);
        connect(edit, &QLineEdit::textChanged, this, [edit] {
            if (!edit->isModified())
                rememberHeld(edit);
        });
        connect(edit, &QLineEdit::editingFinished, this, [this, h] { hold(h); });
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        connect(spin, &QAbstractSpinBox::editingFinished, this, [this, h] { hold(h); });
}

void CEditorDialog::hold(const Hold& h)
{
    if (auto* edit = qobject_cast<QLineEdit*>(h.control)) {
        // Text that is no number stays for the user to mend: OK refuses it.
        // Where the user cannot see it, it keeps the value the edit had.
        const std::optional<double> typed = numberIn(edit, h.decimals == 0);
        if (!typed && edit->isVisible() && edit->isEnabled())
            return;
        const QVariant held = edit->property(kHeldValue);
        const double v = typed.value_or(held.isValid() ? held.toDouble() : h.low);
        // No group separator: the text is read back as a number.
        QLocale locale;
        locale.setNumberOptions(QLocale::OmitGroupSeparator);
        edit->setText(locale.toString(std::clamp(v, h.low, h.high), 'f', h.decimals));
    } else if (auto* spin = qobject_cast<QSpinBox*>(h.control)) {
        spin->setValue(static_cast<int>(std::clamp<double>(spin->value(), h.low, h.high)));
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(h.control)) {
        dspin->setValue(std::clamp(dspin->value(), h.low, h.high));
    }
}

void CEditorDialog::accept()
{
    // A spin box or time field takes typed text as its value when it loses
    // the focus or takes Enter. OK by its shortcut (Alt+O) leaves the focus
    // where it is, so the typed text is taken here, as leaving the field would;
    // text that is no number is refused first, and the dialog stays open on it.
    for (QAbstractSpinBox* spin : findChildren<QAbstractSpinBox*>()) {
        if (spin->isVisible() && spin->isEnabled() && refuseSpinBoxText(*spin))
            return;
    }
    for (QAbstractSpinBox* spin : findChildren<QAbstractSpinBox*>())
        spin->interpretText();
    // Text that is no number is refused, and the dialog stays open on it.
    for (const Hold& h : m_holds) {
        auto* edit = qobject_cast<QLineEdit*>(h.control);
        if (edit != nullptr && edit->isVisible() && edit->isEnabled() && !numberIn(edit, h.decimals == 0)) {
            widgets::tellNoNumber(h.decimals == 0);
            edit->setFocus();
            edit->selectAll();
            return;
        }
    }
    for (const Hold& h : m_holds)
        hold(h);
    if (!validate())
        return;
    store();
    QDialog::accept();
}
