/*
 * Builds the general page of a light controller and keeps its controls in step with the device
 * through the form binding. The constructor creates the controls and declares their parameters,
 * first in write order and then in read order; OnInitialUpdate adds the rows that depend on the
 * device. The display list has its own read and write steps, because its ticks live in the
 * settings of separate channels. GetConnectedDoc also refreshes the clock, past the binding, as
 * long as the user is not editing it.
 */
#include "lighting/start/MoltraneKLCStartFormView.h"

#include "model/QorDevice.h"
#include "widgets/CEditEx.h"
#include "widgets/CGridListCtrlEx.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/FormControls.h"
#include "widgets/start/ClockRow.h"
#include "widgets/start/IdentitySection.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

namespace {

// Not interchangeable with the numbers in kelvra::start: time and date agree, but the language is
// 827 here and 515 there, and the backlight starts at 857 instead of 510.
constexpr int kTime = 821;
constexpr int kDate = 822;
constexpr int kDays = 826;
constexpr int kLanguage = 827; // bits 0-1
constexpr int kDuration = 853; // seconds each channel is shown
constexpr int kTimeAndDate = 856;
constexpr int kBright = 857;
constexpr int kDark = 858;
constexpr int kDarkFrom = 859;
constexpr int kDarkUntil = 860;

} // namespace

void FillDeviceLanguageCombo(QComboBox& combo)
{
    combo.clear();
    // The position in the list is the device's value, so the order must stay. This page stores it
    // in two bits, which hold 0 to 3; a fifth entry would need a third bit.
    combo.addItems({QCoreApplication::translate("FillDeviceLanguageCombo", "Deutsch"),
                    QCoreApplication::translate("FillDeviceLanguageCombo", "Englisch"),
                    QCoreApplication::translate("FillDeviceLanguageCombo", "Französisch"),
                    QCoreApplication::translate("FillDeviceLanguageCombo", "Spanisch")});
    // Qt selects the first entry when an empty combo box is filled, which would show "Deutsch"
    // before anything was read.
    combo.setCurrentIndex(-1);
}

CMoltraneKLCStartFormView::CMoltraneKLCStartFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());
    m_identity = new CIdentitySection(tr("Typ"));
    page->addWidget(m_identity);

    auto* general = new QGroupBox(tr("Sprache und Uhrzeit"));
    auto* generalForm = new QFormLayout(general);
    generalForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_language = new QComboBox;
    m_language->setObjectName(QStringLiteral("language"));
    FillDeviceLanguageCombo(*m_language);
    generalForm->addRow(tr("Sprache"), m_language);
    m_clock = new CClockRow;
    m_clock->timeEdit()->setObjectName(QStringLiteral("time"));
    m_clock->dateEdit()->setObjectName(QStringLiteral("date"));
    m_clock->pcTimeButton()->setObjectName(QStringLiteral("pcTime"));
    generalForm->addRow(tr("Uhrzeit / Datum"), m_clock);
    m_days = new CClampingSpinBox(0, 14);
    m_days->setStepRange(1, 14);
    m_days->setObjectName(QStringLiteral("days"));
    m_daysLabel = new QLabel(tr("Anzahl der Tage, innerhalb derer die Zeitumstellung durchgeführt wird"));
    m_daysLabel->setWordWrap(true);
    generalForm->addRow(m_daysLabel, m_days);
    page->addWidget(general);

    auto* display = new QGroupBox(tr("Displayanzeige"));
    auto* displayLayout = new QVBoxLayout(display);
    m_displayList = new widgets::CGridListCtrlEx;
    m_displayList->setObjectName(QStringLiteral("displayList"));
    m_displayList->setCheckBoxes(true);
    m_displayList->addColumn({tr("Darstellbare Elemente"), widgets::ColumnWidth::pixels(200)});
    m_displayList->setMinimumHeight(140);
    displayLayout->addWidget(m_displayList);
    auto* displayForm = new QFormLayout;
    displayForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_duration = new CClampingSpinBox(1, 60);
    m_duration->setObjectName(QStringLiteral("duration"));
    displayForm->addRow(tr("Anzeigendauer"), widgets::withUnit(m_duration, tr("s")));
    m_timeAndDate = new QComboBox;
    m_timeAndDate->setObjectName(QStringLiteral("timeAndDate"));
    m_timeAndDate->addItems({tr("Immer anzeigen"), tr("Rotieren"), tr("Nicht anzeigen")});
    m_timeAndDateLabel = new QLabel(tr("Zeit & Datum"));
    displayForm->addRow(m_timeAndDateLabel, m_timeAndDate);
    displayLayout->addLayout(displayForm);
    page->addWidget(display);

    m_backlight = new QGroupBox(tr("Displaybeleuchtung"));
    m_backlight->setObjectName(QStringLiteral("backlight"));
    auto* lightForm = new QFormLayout(m_backlight);
    lightForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_bright = widgets::numberEdit("bright", 60);
    m_dark = widgets::numberEdit("dark", 60);
    lightForm->addRow(tr("Hell"), widgets::withUnit(m_bright, QStringLiteral("%")));
    lightForm->addRow(tr("Dunkel"), widgets::withUnit(m_dark, QStringLiteral("%")));
    m_darkFrom = widgets::hourMinuteEdit("darkFrom");
    m_darkUntil = widgets::hourMinuteEdit("darkUntil");
    lightForm->addRow(tr("von"), m_darkFrom);
    lightForm->addRow(tr("bis"), m_darkUntil);
    page->addWidget(m_backlight);
    page->addStretch();

    using namespace form;
    CFormBinding& f = form();
    // Declared in write order; the read order follows below.
    Field& days = f.bind(m_days, form::device(kDays)).within(0, 14);
    // The device is asked for through a lambda at the time of use, since the page is constructed
    // before OnInitialUpdate hands it a document.
    const CClockRow::Fields clock = m_clock->bind(f, kTime, kDate, [this] { return device(); });
    m_timeField = clock.time;
    m_dateField = clock.date;
    Word& language = f.bindWord(form::device(kLanguage)).part(m_language, 0, 2);
    Field& duration = f.bind(m_duration, form::device(kDuration)).within(1, 60);
    // The list has no single parameter to bind to, so it takes part as a step with its own load
    // and write functions. The flag stands in for the change tracking a bound control would have.
    m_listChanged = f.newFlag();
    m_listField = &f.step([this] { return loadDisplayList(); }, [this] { return writeDisplayList(); })
                       .flaggedBy(m_listChanged);
    Field& timeAndDate = f.bind(m_timeAndDate, form::device(kTimeAndDate));
    Field& bright = f.bind(m_bright, form::device(kBright), codec::Number(), 0).within(0, 100);
    Field& dark = f.bind(m_dark, form::device(kDark), codec::Number(), 0).within(0, 100);
    Field& from = f.bind(m_darkFrom, form::device(kDarkFrom), codec::MinuteOfDay());
    Field& until = f.bind(m_darkUntil, form::device(kDarkUntil), codec::MinuteOfDay());
    // The list comes last here although it is written before the time display mode. Time and date
    // are not in this order; refreshClock reads them by itself.
    f.readOrder(
        {&days, &language.field(), &duration, &timeAndDate, &bright, &dark, &from, &until, m_listField});

    connect(m_displayList, &widgets::CGridListCtrlEx::checkToggled, this, [this] {
        if (isUpdating())
            return;
        // Written, and the page modified, while a box differs from what was read.
        bool differs = false;
        // Goes over all rows, not just the toggled one, so that undoing a change counts. If the
        // device held {on, off}, ticking row 1 sets the flag and unticking it clears it again,
        // unless row 0 differs too. Before the first load m_shown is empty and nothing differs.
        for (int row = 0; row < static_cast<int>(m_shown.size()); ++row)
            differs = differs || m_displayList->isChecked(row) != m_shown[static_cast<std::size_t>(row)];
        form().setFlag(m_listChanged, differs);
        ownControlChanged();
    });
}

void CMoltraneKLCStartFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                                const QString& title)
{
    // The base class comes first, as device() is needed below. Updating then keeps the filling
    // from being taken for the user's edits.
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    form::CFormBinding::Updating quiet(form());
    if (CQorDevice* d = device()) {
        m_identity->fill(*d);
        // The caption counts from 1, while the row data keeps the channel index from 0:
        // "Beleuchtung 1" is channel 0. Loading and writing go by the row data.
        for (int c = 0; c < d->capacity.illuminationChannels; ++c)
            m_displayList->appendRow(tr("Beleuchtung") + QLatin1Char(' ') + QString::number(c + 1), c);
    }
    m_identity->serialEdit()->setFocus();
    ShowValues();
}

devlink::BusCode CMoltraneKLCStartFormView::loadDisplayList()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    // Collected aside first: if one channel cannot be read, the function returns early and both
    // m_shown and the ticks keep their former state.
    std::vector<bool> shown;
    for (int row = 0; row < m_displayList->rowCount(); ++row) {
        const int c = m_displayList->rowData(row).toInt();
        if (c < 0 || c >= static_cast<int>(d->channels.size()))
            return devlink::BusCode::NotAvailable;
        // A copy: the edits of an open light program page stay untouched.
        CIlluminationPara copy = d->channels[static_cast<std::size_t>(c)];
        if (!copy.Read(true, CIlluminationPara::Settings))
            return devlink::BusCode::NoLink;
        shown.push_back(copy.shownOnDisplay());
    }
    m_shown = std::move(shown);
    // Without the blocker each setChecked could reach the checkToggled handler and be compared as
    // if the user had clicked.
    QSignalBlocker quiet(m_displayList);
    for (int row = 0; row < static_cast<int>(m_shown.size()); ++row)
        m_displayList->setChecked(row, m_shown[static_cast<std::size_t>(row)]);
    return devlink::BusCode::Ok;
}

devlink::BusCode CMoltraneKLCStartFormView::writeDisplayList()
{
    CQorDevice* d = device();
    if (d == nullptr)
        return devlink::BusCode::NoLink;
    // Only the display bit changes, in the word the device holds now: what the
    // light program page saved since this page read stays as it is.
    for (int row = 0; row < static_cast<int>(m_shown.size()); ++row) {
        // Goes by m_shown, so before a successful load there are no rows to write and the result
        // is Ok.
        const bool shown = m_displayList->isChecked(row);
        const auto i = static_cast<std::size_t>(row);
        if (m_shown[i] == shown)
            continue;
        const int c = m_displayList->rowData(row).toInt();
        if (c < 0 || c >= static_cast<int>(d->channels.size()))
            return devlink::BusCode::NotAvailable;
        if (const devlink::BusCode code = d->channels[static_cast<std::size_t>(c)].WriteDisplayFlag(shown);
            code != devlink::BusCode::Ok)
            return code;
        // Noted channel by channel, so that a failure further down does not lose what was already
        // written: if channel 2 fails after channel 0 succeeded, the next attempt skips channel 0.
        m_shown[i] = shown;
    }
    return devlink::BusCode::Ok;
}

bool CMoltraneKLCStartFormView::UpdateFromDevice(bool full)
{
    // Once loaded, the page is read again only on a full update; a plain one returns without
    // touching the device or the controls.
    if (!full && m_loaded)
        return true;
    return CQorDeviceFormView::UpdateFromDevice(full);
}

void CMoltraneKLCStartFormView::ShowValues()
{
    // The Halvaro edition has no clock change and no time display; their values are still kept.
    const CQorDevice* d = device();
    // Without a device the page counts as not Halvaro and shows these controls. Hiding them does
    // not unbind them.
    const bool halvaro = d != nullptr && d->family() == model::Family::Halvaro;
    for (QWidget* w : std::initializer_list<QWidget*>{m_days, m_daysLabel, m_timeAndDate, m_timeAndDateLabel})
        w->setVisible(!halvaro);
    m_backlight->setVisible(expertMode());
}

// Reads time and date separately, each only while its edit has no focus and no unsaved change, so
// a date being edited does not stop the time. Returns false at the first failed read. The caller
// must have made sure that there is a device.
bool CMoltraneKLCStartFormView::refreshClock()
{
    CQorDevice* d = device();
    if (!m_clock->timeEdit()->hasFocus() && !form().isFlagged(*m_timeField)) {
        const auto time = d->readValue(form::device(kTime));
        if (!time)
            return false;
        // Marks the new time as coming from the program; it must not turn into a change waiting to
        // be written.
        form::CFormBinding::Updating quiet(form());
        m_clock->showTime(time.value);
    }
    if (!m_clock->dateEdit()->hasFocus() && !form().isFlagged(*m_dateField)) {
        const auto day = d->readValue(form::device(kDate));
        if (!day)
            return false;
        form::CFormBinding::Updating quiet(form());
        m_clock->showDate(day.value);
    }
    return true;
}

// Besides returning the base class's document, each call refreshes the clock while the tab is
// visible and linked. Nothing is read while the question about the link is open, so a dead link
// does not raise a second one.
CQorDeviceDoc* CMoltraneKLCStartFormView::GetConnectedDoc()
{
    CQorDevice* d = device();
    if (!isVisibleTab()) {
        // Remembers that the tab was hidden; the first call after it is visible and linked again
        // puts the focus on the serial number, later calls leave the focus alone.
        m_refocus = true;
    } else if (d != nullptr && d->bus() != nullptr && !isAskingAboutLink() && !isOrphaned()) {
        if (m_refocus) {
            m_identity->serialEdit()->setFocus();
            m_refocus = false;
        }
        if (!refreshClock())
            AskToDropLink();
    }
    return CQorDeviceFormView::GetConnectedDoc();
}
