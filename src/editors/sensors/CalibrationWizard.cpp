/*
 * Drives a calibration by polling: a timer calls OnTimer every 100 ms, which lets m_run take one
 * step, copies the run's state into the read-only fields and closes the dialog once the run's end
 * is no longer Running. onStart hands the typed tolerance, the temperature and the zero/air choice
 * to the run before it calls start(). onStart and OnTimer share m_busy, so that a timer event
 * delivered during a call into the run does not enter the run a second time. Both ways out, finish
 * and reject, stop the timer first.
 */
#include "editors/sensors/CalibrationWizard.h"

#include "model/QorDevice.h"
#include "platform/Wait.h"
#include "widgets/NumberText.h"

#include <QCommandLinkButton>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace std::chrono_literals;

namespace {

constexpr auto kTickInterval = 100ms;

QLineEdit* readOnlyLine()
{
    auto* e = new QLineEdit;
    e->setReadOnly(true);
    return e;
}

} // namespace

QSize CCalibrationWizard::sizeHint() const
{
    // expandedTo takes the larger value for width and height separately, so a hint of 480 x 400
    // becomes 560 x 400 with the minimum width set in the constructor; the height is never
    // changed.
    return QDialog::sizeHint().expandedTo(QSize(minimumWidth(), 0));
}

CCalibrationWizard::CCalibrationWizard(QWidget* parent, CQorDevice& device, const CCalibrationRecord& record)
    : QDialog(parent), m_run(device, record)
{
    setWindowTitle(tr("Kalibrierung"));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);

    auto* page = new QVBoxLayout(this);
    m_start = new QCommandLinkButton(tr("Starte Kalibrierung ..."));
    // Push buttons in a QDialog are auto-default, so Enter in a text field would click one. With
    // this off here and on Cancel, Enter in the tolerance or temperature field neither starts nor
    // cancels a calibration.
    m_start->setAutoDefault(false);
    page->addWidget(m_start);

    auto* temperatureRow = new QHBoxLayout;
    m_temperatureLabel = new QLabel(tr("Temperatur der Kalibrierflüssigkeit:"));
    // Written in the user's locale: a German system shows "25,0".
    m_temperature = new QLineEdit(QLocale().toString(25.0, 'f', 1));
    m_temperature->setMaximumWidth(80);
    m_temperatureUnit = new QLabel(tr("°C"));
    temperatureRow->addWidget(m_temperatureLabel);
    temperatureRow->addWidget(m_temperature);
    temperatureRow->addWidget(m_temperatureUnit);
    temperatureRow->addStretch();
    page->addLayout(temperatureRow);

    auto* modeRow = new QHBoxLayout;
    m_zero = new QRadioButton(tr("Null-Kalibrierung"));
    m_air = new QRadioButton(tr("Luft-Kalibrierung"));
    // Zero is the preset, so onStart passes false for air calibration unless the user picks the
    // other button.
    m_zero->setChecked(true);
    modeRow->addWidget(m_zero);
    modeRow->addWidget(m_air);
    modeRow->addStretch();
    page->addLayout(modeRow);

    auto* toleranceRow = new QHBoxLayout;
    toleranceRow->addWidget(new QLabel(tr("Kalibriertoleranz:")));
    m_tolerance = new QLineEdit(QString::number(m_run.tolerance()));
    m_tolerance->setMaximumWidth(50);
    toleranceRow->addWidget(m_tolerance);
    auto* info = new QLabel;
    info->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(20, 20));
    toleranceRow->addWidget(info);
    auto* hint = new QLabel(
        tr("Erhöhen Sie diesen Wert, um auch schwächere Sensoren noch kalibrieren zu können (2 ... 5)"));
    hint->setWordWrap(true);
    toleranceRow->addWidget(hint, 1);
    page->addLayout(toleranceRow);

    m_line1 = readOnlyLine();
    m_line2 = readOnlyLine();
    page->addWidget(m_line1);
    page->addWidget(m_line2);

    auto* state = new QGroupBox;
    auto* stateForm = new QFormLayout(state);
    m_converter = readOnlyLine();
    m_deviation = readOnlyLine();
    // Short numbers in short fields, all starting in one column.
    m_converter->setMaximumWidth(100);
    m_deviation->setMaximumWidth(100);
    auto* converterRow = new QHBoxLayout;
    converterRow->addWidget(m_converter);
    converterRow->addWidget(m_deviation);
    converterRow->addStretch();
    stateForm->addRow(tr("Aktueller ADC-Wert:"), converterRow);
    m_remaining = readOnlyLine();
    m_remaining->setMaximumWidth(100);
    auto* remainingRow = new QHBoxLayout;
    remainingRow->addWidget(m_remaining);
    remainingRow->addWidget(new QLabel(tr("s")));
    remainingRow->addStretch();
    stateForm->addRow(tr("Verbleibende Zeit bis Timeout:"), remainingRow);
    m_progress = new QProgressBar;
    m_progress->setRange(0, 100);
    m_progress->setValue(0);
    stateForm->addRow(tr("Fortschritt:"), m_progress);
    page->addWidget(state);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    m_cancel = new QPushButton(tr("Abbrechen"));
    m_cancel->setAutoDefault(false);
    buttons->addWidget(m_cancel);
    page->addLayout(buttons);
    setMinimumWidth(560);

    m_deviation->setVisible(model::serviceMode());
    // The zero/air choice is shown for sensor kind 9 alone. For other kinds the hidden zero button
    // stays checked, and onStart passes false.
    const bool oxygen = record.sensorKind == 9;
    m_zero->setVisible(oxygen);
    m_air->setVisible(oxygen);
    const bool temperature = m_run.usesTemperature();
    m_temperatureLabel->setVisible(temperature);
    m_temperature->setVisible(temperature);
    m_temperatureUnit->setVisible(temperature);

    // The tolerance is held within its limits when the field is left; text
    // that is no whole number is told and stays for the user to mend.
    connect(m_tolerance, &QLineEdit::editingFinished, this, [this] {
        if (!takeTolerance())
            widgets::tellNoNumber(true);
    });
    connect(m_start, &QCommandLinkButton::clicked, this, &CCalibrationWizard::onStart);
    connect(m_cancel, &QPushButton::clicked, this, &CCalibrationWizard::reject);

    m_timer = new QTimer(this);
    m_timer->setInterval(kTickInterval);
    connect(m_timer, &QTimer::timeout, this, &CCalibrationWizard::OnTimer);
    // The timer runs from construction on, not from the start button, so tick() is called and the
    // fields are refreshed before start() as well.
    m_timer->start();
}

bool CCalibrationWizard::takeTolerance()
{
    const std::optional<double> typed = widgets::readLeadingNumber(m_tolerance->text());
    if (!typed || *typed != std::floor(*typed))
        return false;
    // The clamp must come before the cast, because converting a double outside the range of int is
    // undefined. Infinity equals its own floor, so it passes the check above and becomes 1000000
    // here.
    m_run.setTolerance(static_cast<int>(std::clamp(*typed, -1e6, 1e6)));
    m_tolerance->setText(QString::number(m_run.tolerance()));
    return true;
}

void CCalibrationWizard::onStart()
{
    if (m_busy)
        return;
    // Nothing starts from text that is no number.
    if (!takeTolerance()) {
        widgets::tellNoNumber(true);
        return;
    }
    const std::optional<double> celsius = widgets::readLeadingNumber(m_temperature->text());
    // Bad text blocks the start only when the run uses a temperature. Otherwise the field is
    // hidden, and its number is merely passed on if it has one.
    if (m_run.usesTemperature() && (!celsius || !std::isfinite(*celsius))) {
        widgets::tellNoNumber(false);
        return;
    }
    // Covers the setters and start(): if start() lets events through while it works, OnTimer
    // returns at once instead of calling tick() on a half-started run.
    m_busy = true;
    if (celsius && std::isfinite(*celsius))
        m_run.setFluidTemperature(*celsius);
    m_run.setAirCalibration(m_air->isChecked());
    const bool started = m_run.start();
    m_busy = false;
    if (!started) {
        finish();
        return;
    }
    // From here on a second click cannot start the run again.
    m_start->setEnabled(false);
    m_tolerance->setEnabled(false);
    m_temperature->setEnabled(false);
}

void CCalibrationWizard::OnTimer()
{
    // A message box of the last step is still open, or a bus call waits.
    if (m_busy || platform::waitDepth() > 0)
        return;
    m_busy = true;
    raise();
    m_run.tick();
    m_busy = false;
    // Shown before the end is tested, so the final lines and progress reach the fields ahead of
    // the closing.
    showState();
    if (m_run.end() != CCalibrationRun::End::Running)
        finish();
}

void CCalibrationWizard::showState()
{
    m_line1->setText(m_run.line1());
    m_line2->setText(m_run.line2());
    // A missing value clears the field, so it is neither shown as 0 nor left at an old reading.
    m_converter->setText(m_run.converter() ? QString::number(*m_run.converter()) : QString());
    m_deviation->setText(m_run.deviation() ? QString::number(*m_run.deviation()) : QString());
    m_remaining->setText(m_run.remaining() ? QString::number(*m_run.remaining()) : QString());
    m_progress->setValue(m_run.progress());
}

// Turns the run's end into the dialog result: Stored gives Accepted, everything else Rejected,
// also after a failed start. It calls done() directly because accept() is empty in this class.
void CCalibrationWizard::finish()
{
    m_timer->stop();
    if (m_run.end() == CCalibrationRun::End::Stored)
        done(QDialog::Accepted);
    else
        done(QDialog::Rejected);
}

// QDialog sends Escape and the window's close button here too, so they cancel the run just as the
// Cancel button does. A run that has already ended is not cancelled again.
void CCalibrationWizard::reject()
{
    m_timer->stop();
    // The stop command goes out in every state, also before the start.
    if (m_run.end() == CCalibrationRun::End::Running)
        m_run.cancel();
    QDialog::reject();
}
