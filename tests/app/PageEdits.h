#pragma once

// The edits a user makes on any page with one key or click, for the tests
// that go through every page: the controls that take such an edit, the edit
// itself, and what a control shows.

#include "shell/QorDeviceFormView.h"
#include "support/DialogDriver.h"
#include "widgets/CGridListCtrlEx.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QList>
#include <QRadioButton>
#include <QTest>
#include <QWidget>

#include <optional>

namespace test {

inline bool insideAList(const QWidget* w)
{
    for (const QWidget* p = w->parentWidget(); p != nullptr; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractItemView*>(p) != nullptr)
            return true;
    }
    return false;
}

// The controls of a page or dialog that a user edits with one key or click, in
// the order they were made (not those inside a list): numbers, lists and
// boxes, then the radio buttons and the text fields.
inline QList<QWidget*> editableControls(QWidget* within)
{
    QList<QWidget*> controls;
    QList<QWidget*> later;
    if (within == nullptr)
        return controls;
    for (QWidget* w : within->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled() || insideAList(w))
            continue;
        const auto* spin = qobject_cast<QAbstractSpinBox*>(w);
        const auto* combo = qobject_cast<QComboBox*>(w);
        const auto* edit = qobject_cast<QLineEdit*>(w);
        if ((spin != nullptr && !spin->isReadOnly()) || (combo != nullptr && combo->count() > 1) ||
            qobject_cast<QCheckBox*>(w) != nullptr)
            controls.append(w);
        else if (qobject_cast<QRadioButton*>(w) != nullptr ||
                 (edit != nullptr && !edit->isReadOnly() &&
                  qobject_cast<QAbstractSpinBox*>(w->parentWidget()) == nullptr &&
                  qobject_cast<QComboBox*>(w->parentWidget()) == nullptr))
            later.append(w);
    }
    return controls + later;
}

// One edit as a user makes it: a click on a box or a radio button, the next
// entry of a list, one step up of a number (down at its top), another last
// digit of a text (or one more), confirmed with Enter.
inline void work(QWidget* control)
{
    control->setFocus();
    if (auto* combo = qobject_cast<QComboBox*>(control)) {
        QTest::keyClick(combo, combo->currentIndex() + 1 < combo->count() ? Qt::Key_Down : Qt::Key_Up);
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
        // At the top the step up does nothing; the step down then edits.
        const QString before = spin->text();
        QTest::keyClick(spin, Qt::Key_Up);
        if (spin->text() == before)
            QTest::keyClick(spin, Qt::Key_Down);
        QTest::keyClick(spin, Qt::Key_Return);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        const QString text = edit->text();
        QTest::keyClick(edit, Qt::Key_End);
        if (!text.isEmpty() && text.back().isDigit()) {
            QTest::keyClick(edit, Qt::Key_Backspace);
            QTest::keyClicks(
                edit, QString(QChar(text.back() == QLatin1Char('9') ? '8' : text.back().unicode() + 1)));
        } else {
            QTest::keyClicks(edit, QStringLiteral("1"));
        }
        QTest::keyClick(edit, Qt::Key_Return);
    } else {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    }
}

inline QList<QWidget*> editableControls(CQorDeviceFormView& page)
{
    return editableControls(page.formWidget());
}

// The lists of a page that hold rows, in the order the page made them.
inline QList<widgets::CGridListCtrlEx*> rowLists(CQorDeviceFormView& page)
{
    QList<widgets::CGridListCtrlEx*> lists;
    if (page.formWidget() == nullptr)
        return lists;
    for (auto* list : page.formWidget()->findChildren<widgets::CGridListCtrlEx*>()) {
        if (list->isVisible() && list->isEnabled() && list->rowCount() > 0)
            lists.append(list);
    }
    return lists;
}

// The enabled "Bearbeiten" button of a page, or null.
inline QAbstractButton* editButton(CQorDeviceFormView& page)
{
    if (page.formWidget() == nullptr)
        return nullptr;
    for (auto* b : page.formWidget()->findChildren<QAbstractButton*>()) {
        if (b->isVisible() && b->isEnabled() &&
            b->text().remove(QLatin1Char('&')).startsWith(QLatin1String("Bearbeiten")))
            return b;
    }
    return nullptr;
}

// What a control shows: a list's entry, a number's text, a box's state.
inline QString shownValue(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* box = qobject_cast<QAbstractButton*>(control); box != nullptr && box->isCheckable())
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    return {};
}

// Edits the first row of `list` through the page's "Bearbeiten": in its
// editor the first control whose shown value a work changes is worked once,
// then OK; an editor that refuses OK, and whatever else opens meanwhile, is
// closed unchanged. Whether a control changed; nothing without "Bearbeiten".
inline std::optional<bool> editFirstRowOnce(CQorDeviceFormView& page, widgets::CGridListCtrlEx& list)
{
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {},
                      list.visualRect(list.model()->index(0, 0)).center());
    QAbstractButton* edit = editButton(page);
    if (edit == nullptr)
        return std::nullopt;
    bool worked = false;
    const EveryModal<QDialog> editor([&](QDialog* dialog) {
        if (worked) {
            dialog->reject();
            return;
        }
        for (QWidget* control : editableControls(dialog)) {
            const QString shown = shownValue(control);
            work(control);
            if (shownValue(control) != shown) {
                worked = true;
                break;
            }
        }
        if (worked)
            dialog->accept();
        if (dialog->isVisible())
            dialog->reject();
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    return worked;
}

} // namespace test
