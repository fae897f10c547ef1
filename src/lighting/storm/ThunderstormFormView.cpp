/*
 * Runs the thunderstorm page for several device families with one set of controls. The controls
 * are built in the constructor, but they are bound only in OnInitialUpdate, when the family and
 * with it the parameter numbers are known. From then on the base class reads and writes through
 * the binding, while the page adds its own rules: how many planned storms can be edited, and a
 * longest wait no shorter than the shortest. The manual storm and the test flashes bypass the
 * binding and are sent at once. For a family without numbers nothing is bound, and reading and
 * writing succeed without using the link.
 */
#include "lighting/storm/ThunderstormFormView.h"
#include "widgets/SectionTimeEdit.h"

#include "model/QorDevice.h"
#include "shell/NerevoApp.h"
#include "widgets/ClampingSpinBox.h"
#include "widgets/FormControls.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace {

CClampingSpinBox* spin(int low, int high, const QString& name, const QString& unit = {})
{
    auto* box = new CClampingSpinBox(low, high);
    box->setObjectName(name);
    if (!unit.isEmpty())
        box->setSuffix(QStringLiteral(" ") + unit);
    return box;
}

// Returns the group for the caller to place and hands its layout back through form. The layout
// belongs to the group, and the group gets its parent when it is added to the page.
QGroupBox* formGroup(const QString& title, QFormLayout*& form)
{
    auto* group = new QGroupBox(title);
    form = new QFormLayout(group);
    form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    return group;
}

} // namespace

CThunderstormFormView::CThunderstormFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    buildControls();
}

// Called once from the constructor, before there is a device. Ranges and signals are therefore the
// same for all families, and nothing here may depend on m_numbers.
void CThunderstormFormView::buildControls()
{
    auto* page = new QVBoxLayout(formWidget());
    const QString minutes = tr("Minuten");
    const QString hours = tr("Stunden");

    auto* planned = new QGroupBox(tr("Geplante Gewitter"));
    auto* plannedLayout = new QVBoxLayout(planned);
    auto* perDayForm = new QFormLayout;
    perDayForm->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    m_perDay = spin(0, 4, QStringLiteral("perDay"));
    perDayForm->addRow(tr("Gewitter pro Tag"), m_perDay);
    plannedLayout->addLayout(perDayForm);
    auto* days = new QHBoxLayout;
    const QString dayNames[] = {tr("Montag"),  tr("Dienstag"), tr("Mittwoch"), tr("Donnerstag"),
                                tr("Freitag"), tr("Samstag"),  tr("Sonntag")};
    for (int d = 0; d < 7; ++d) {
        m_weekdays[d] = new QCheckBox(dayNames[d]);
        m_weekdays[d]->setObjectName(QStringLiteral("weekday%1").arg(d));
        days->addWidget(m_weekdays[d]);
    }
    days->addStretch();
    plannedLayout->addLayout(days);
    auto* storms = new QGridLayout;
    for (int i = 0; i < kPlanned; ++i) {
        m_start[i] = new widgets::SectionTimeEdit;
        m_start[i]->setDisplayFormat(QStringLiteral("HH:mm"));
        m_start[i]->setObjectName(QStringLiteral("start%1").arg(i + 1));
        // A planned storm lasts at least one minute; it is switched off through the count per day,
        // not through a duration of 0.
        m_duration[i] = spin(1, 60, QStringLiteral("duration%1").arg(i + 1), minutes);
        storms->addWidget(new QLabel(tr("Gewitter %1").arg(i + 1)), i, 0);
        storms->addWidget(new QLabel(tr("Startzeit")), i, 1);
        storms->addWidget(m_start[i], i, 2);
        storms->addWidget(new QLabel(tr("Dauer")), i, 3);
        storms->addWidget(m_duration[i], i, 4);
    }
    storms->setColumnStretch(5, 1);
    plannedLayout->addLayout(storms);
    page->addWidget(planned);

    QFormLayout* lookForm = nullptr;
    page->addWidget(formGroup(tr("Gewitter"), lookForm));
    m_intensity = spin(1, 20, QStringLiteral("intensity"));
    m_darkening = spin(0, 100, QStringLiteral("darkening"), QStringLiteral("%"));
    m_flashBrightness = spin(10, 100, QStringLiteral("flashBrightness"), QStringLiteral("%"));
    lookForm->addRow(tr("Intensität"), m_intensity);
    lookForm->addRow(tr("Verdunklung"), m_darkening);
    lookForm->addRow(tr("Blitzhelligkeit"), m_flashBrightness);
    widgets::sameWidth({m_intensity, m_darkening, m_flashBrightness});

    QFormLayout* randomForm = nullptr;
    page->addWidget(formGroup(tr("Zufallsgewitter"), randomForm));
    m_randomDuration = spin(0, 60, QStringLiteral("randomDuration"), minutes);
    m_minimumWait = spin(0, 240, QStringLiteral("minimumWait"), hours);
    m_maximumWait = spin(1, 240, QStringLiteral("maximumWait"), hours);
    randomForm->addRow(tr("Dauer"), m_randomDuration);
    randomForm->addRow(tr("Wartezeit minimal"), m_minimumWait);
    randomForm->addRow(tr("max."), m_maximumWait);
    widgets::sameWidth({m_randomDuration, m_minimumWait, m_maximumWait});

    QFormLayout* manualForm = nullptr;
    page->addWidget(formGroup(tr("Manuell gestartetes Gewitter"), manualForm));
    m_manualDuration = spin(1, 60, QStringLiteral("manualDuration"), minutes);
    // This box is not bound to a parameter, so no read fills it; 5 is what "Start" sends if the
    // user changes nothing.
    m_manualDuration->setValue(5);
    auto* start = new QPushButton(tr("&Start"));
    start->setObjectName(QStringLiteral("startManual"));
    auto* manualRow = new QHBoxLayout;
    manualRow->addWidget(m_manualDuration);
    manualRow->addWidget(start);
    manualForm->addRow(tr("Dauer"), manualRow);
    connect(start, &QPushButton::clicked, this, &CThunderstormFormView::startManual);

    auto* flashes = new QGroupBox(tr("Blitze manuell auslösen"));
    auto* flashRow = new QHBoxLayout(flashes);
    const QString flashNames[] = {tr("Blitz 1"), tr("Blitz 2"), tr("Alle Blitze")};
    for (int f = 0; f < 3; ++f) {
        auto* button = new QPushButton(flashNames[f]);
        button->setObjectName(QStringLiteral("flash%1").arg(f + 1));
        // The loop counts from 0 but the device command from 1, so the buttons send 1, 2 and 3. f
        // is captured by value because it changes with each pass.
        connect(button, &QPushButton::clicked, this, [this, f] { testFlash(f + 1); });
        flashRow->addWidget(button);
    }
    flashRow->addStretch();
    page->addWidget(flashes);

    m_playThunder = new QCheckBox(tr("Donner abspielen"));
    m_playThunder->setObjectName(QStringLiteral("playThunder"));
    // Without a running application object there is no setting to read, and the box starts
    // unticked.
    m_playThunder->setChecked(CNerevoApp::exists() && CNerevoApp::instance().settings.playFlashSound);
    connect(m_playThunder, &QCheckBox::clicked, this, [](bool on) {
        // A setting of the program, for every device; kept when the program ends.
        if (CNerevoApp::exists())
            CNerevoApp::instance().settings.playFlashSound = on;
    });
    page->addWidget(m_playThunder);
    page->addStretch();

    // The count is held at once, and decides which planned thunderstorms can be
    // edited: at every keystroke and step, from the text as it stands (the
    // box's value follows only a complete number within its range).
    connect(m_perDay->findChild<QLineEdit*>(), &QLineEdit::textChanged, this, [this] {
        // While the page itself fills the box, the handler stays out, so a value being read is not
        // corrected as if it were typed.
        if (isUpdating())
            return;
        bool ok = false;
        const int typed = m_perDay->cleanText().trimmed().toInt(&ok);
        if (ok && typed != m_perDay->value()) {
            // If the text reads 7, the box is set to 4 and its text selected, so that the next
            // digit replaces the 4 instead of being appended to it.
            const int held = std::clamp(typed, 0, kPlanned);
            if (held != typed) {
                m_perDay->setValue(held);
                m_perDay->selectAll();
            }
        }
        ShowValues();
    });
    // The arrows change the value without a text signal of the edit.
    connect(m_perDay, &QSpinBox::valueChanged, this, [this] {
        if (!isUpdating())
            ShowValues();
    });
    // Compared when editing ends and not at every keystroke: on the way to 12 the text is briefly
    // 1, which would be corrected too early.
    connect(m_minimumWait, &QSpinBox::editingFinished, this, &CThunderstormFormView::holdWaits);
    connect(m_maximumWait, &QSpinBox::editingFinished, this, &CThunderstormFormView::holdWaits);
}

// Connects the controls to one family's parameters. It must run only once per page, as every call
// would add the bindings again; OnInitialUpdate sees to that.
void CThunderstormFormView::bindControls(const ThunderstormNumbers& n)
{
    using namespace form;
    CFormBinding& f = form();
    // Declared in write order; the read order follows below.
    Field& flash = f.bind(m_flashBrightness, form::device(n.flashBrightness)).within(10, 100);
    Field& perDay = f.bind(m_perDay, form::device(n.perDay)).within(0, kPlanned);
    Field& intensity = f.bind(m_intensity, form::device(n.intensity)).within(1, 20);
    Field& darkening = f.bind(m_darkening, form::device(n.darkening)).within(0, 100);
    Word& weekdays = f.bindWord(form::device(n.weekdays));
    // Each day has its own bit in one shared word: Monday and Sunday together give 1 + 64 = 65.
    for (int d = 0; d < 7; ++d)
        weekdays.part(m_weekdays[d], d, 1, codec::Flag());
    std::array<Field*, 2 * kPlanned> storms{};
    for (int i = 0; i < kPlanned; ++i) {
        // Start and duration alternate: with start at 836, storm 1 uses 836 and 837 and storm 4
        // uses 842 and 843. A start of 18:30 is stored as 1110.
        storms[2 * i] = &f.bind(m_start[i], form::device(n.start + 2 * i), codec::MinuteOfDay());
        storms[2 * i + 1] = &f.bind(m_duration[i], form::device(n.start + 2 * i + 1)).within(1, 60);
    }
    Field& random = f.bind(m_randomDuration, form::device(n.randomDuration)).within(0, 60);
    // Kept as a member because holdWaits has to recheck it. The maximum is written before the
    // minimum but read after it.
    m_maximumField = &f.bind(m_maximumWait, form::device(n.maximumWait)).within(1, 240);
    Field& minimum = f.bind(m_minimumWait, form::device(n.minimumWait)).within(0, 240);
    // The eight storm entries are written out one by one; a change of kPlanned has to be followed
    // here.
    f.readOrder({&flash, &perDay, &intensity, &darkening, &weekdays.field(), storms[0], storms[1], storms[2],
                 storms[3], storms[4], storms[5], storms[6], storms[7], &random, &minimum, m_maximumField});
}

void CThunderstormFormView::OnInitialUpdate(CQorDeviceDoc* document, int pageKey, int subIndex,
                                            const QString& title)
{
    CQorDeviceFormView::OnInitialUpdate(document, pageKey, subIndex, title);
    // m_numbers doubles as the mark that binding is done, so a repeated call does not bind twice.
    if (const CQorDevice* d = device(); d != nullptr && !m_numbers) {
        m_numbers = thunderstormNumbers(d->family());
        if (m_numbers)
            bindControls(*m_numbers);
    }
    ShowValues();
}

// Raises the maximum and leaves the minimum alone: with a minimum of 10 and a maximum of 4, both
// end at 10.
void CThunderstormFormView::holdWaits()
{
    // The longest wait is never shorter than the shortest.
    if (m_maximumWait->value() < m_minimumWait->value()) {
        {
            form::CFormBinding::Updating quiet(form());
            m_maximumWait->setValue(std::min(m_minimumWait->value(), m_maximumWait->maximum()));
        }
        // The value was set under Updating, so the binding has to be told to look at the field
        // again. This happens after the inner block has ended that state. The field is null as
        // long as nothing is bound.
        if (m_maximumField != nullptr)
            form().recheck(*m_maximumField);
    }
}

bool CThunderstormFormView::UpdateFromDevice(bool full)
{
    if (!full && m_loaded)
        return true;
    // With nothing to read the page counts as loaded, and later plain updates end at the check
    // above.
    if (!m_numbers) {
        m_loaded = true;
        return true;
    }
    if (CQorDeviceFormView::UpdateFromDevice(full))
        return true;
    AskToDropLink();
    return false;
}

bool CThunderstormFormView::WriteToDevice()
{
    // Nothing can be written, so the modified mark is cleared and success reported; otherwise the
    // page would remain unsaved.
    if (!m_numbers) {
        SetModified(false);
        return true;
    }
    // Saving can come while a wait box still has the focus, before editingFinished, so the rule is
    // applied once more. An unloaded page is left alone, since its values did not come from the
    // device.
    if (m_loaded)
        holdWaits();
    // Taken before the base call, so the question below depends on the state in which writing
    // began.
    const bool loaded = m_loaded;
    if (CQorDeviceFormView::WriteToDevice())
        return true;
    if (loaded)
        AskToDropLink();
    return false;
}

void CThunderstormFormView::ShowValues()
{
    bool typed = false;
    const int text = m_perDay->cleanText().trimmed().toInt(&typed);
    // Uses the text as typed and falls back to the box's value if it is no number, such as an
    // empty box. With 2, the first two storms can be edited and the other two are greyed out.
    const int perDay = typed ? std::clamp(text, 0, kPlanned) : m_perDay->value();
    for (int i = 0; i < kPlanned; ++i) {
        m_start[i]->setEnabled(i < perDay);
        m_duration[i]->setEnabled(i < perDay);
    }
    const CQorDevice* d = device();
    // Only Vantorix3 has a firmware limit here: below 608 the thunder box is hidden, from 608 on
    // it is shown. Without a device it stays visible.
    const bool noStatus = d != nullptr && d->family() == model::Family::Vantorix3 &&
                          d->firmware < thunderstorm::kSoundFirmwareVantorix3;
    m_playThunder->setVisible(!noStatus);
}

void CThunderstormFormView::startManual()
{
    CQorDevice* d = device();
    if (d == nullptr || !m_numbers)
        return;
    // "Start" by its shortcut leaves the focus in the duration: what is typed
    // there counts, held within its limits, and text that is no number is
    // refused instead of starting a storm of the duration it replaced.
    if (m_manualDuration->refuseNoNumber(true))
        return;
    // Turns the typed text into the box's value, which may still be the previous one while the box
    // has the focus.
    m_manualDuration->interpretText();
    const int minutes = std::clamp(m_manualDuration->value(), 1, 60);
    // Duration and command code share one number: 5 minutes give 5 * 256 + 3 = 1283. The code
    // stays in the low byte, so the duration must be multiplied before it is added.
    TellRefused(
        d->write(form::device(thunderstorm::kManualCommand), minutes * 256 + thunderstorm::kManualCode));
}

void CThunderstormFormView::testFlash(int which)
{
    CQorDevice* d = device();
    if (d == nullptr || !m_numbers)
        return;
    TellRefused(d->write(form::device(thunderstorm::kTestFlash), which));
}
