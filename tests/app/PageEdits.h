#pragma once

// The edits a user makes on any page with one key or click, for the tests
// that go through every page: the controls that take such an edit, the edit
// itself, and what a control shows.

#include "shell/QorDeviceFormView.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QList>
#include <QTest>
#include <QWidget>

namespace test {

// The controls of a page that a user edits with one key or click, in the
// order the page made them.
inline QList<QWidget*> editableControls(CQorDeviceFormView& page)
{
    QList<QWidget*> controls;
    if (page.formWidget() == nullptr)
        return controls;
    for (QWidget* w : page.formWidget()->findChildren<QWidget*>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        const auto* spin = qobject_cast<QAbstractSpinBox*>(w);
        const auto* combo = qobject_cast<QComboBox*>(w);
        if ((spin != nullptr && !spin->isReadOnly()) || (combo != nullptr && combo->count() > 1) ||
            qobject_cast<QCheckBox*>(w) != nullptr)
            controls.append(w);
    }
    return controls;
}

// One edit as a user makes it: a click on a box, the next entry of a list, one
// step up of a number (down at its top), confirmed with Enter.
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
    } else {
        QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(4, control->height() / 2));
    }
}

// What a control shows: a list's entry, a number's text, a box's state.
inline QString shownValue(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(control))
        return spin->text();
    if (auto* box = qobject_cast<QCheckBox*>(control))
        return box->isChecked() ? QStringLiteral("checked") : QStringLiteral("clear");
    return {};
}

} // namespace test
