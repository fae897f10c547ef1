/*
 * Lets the user type a text command, checks it while typing and exchanges it with the device. Each
 * edit runs the local parser, which fills the read-only fields and decides whether Send is
 * enabled, without any device traffic. Sending writes the line to the text interface parameter,
 * waits, and reads the answer back from that same parameter.
 */
#include "shell/QorAPIFormView.h"

#include "link/ApiCommand.h"
#include "model/GenericParameterTable.h"
#include "model/QorDevice.h"
#include "platform/Prompt.h"
#include "platform/Wait.h"
#include "platform/Windows1252.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace std::chrono_literals;

// The device needs this long to work out its answer.
constexpr auto kAnswerTime = 300ms;
// Limits both the input field and the part of the line handed to the parser.
constexpr int kLongestCommand = 255;

QString indexText(std::int32_t index)
{
    // A negative index means none was given: -1 gives an empty field, 0 gives "0".
    return index < 0 ? QString() : QString::number(index);
}

} // namespace

CQorAPIFormView::CQorAPIFormView(QWidget* parent) : CQorDeviceFormView(parent)
{
    auto* page = new QVBoxLayout(formWidget());

    auto* request = new QGroupBox(tr("Anfrage"));
    auto* requestLayout = new QVBoxLayout(request);
    auto* line = new QHBoxLayout;
    m_command = new QLineEdit;
    m_command->setMaxLength(kLongestCommand);
    m_command->setPlaceholderText(tr("z. B. GET ILLUMINATION[0] BRIGHTNESS"));
    m_send = new QPushButton(tr("Senden"));
    m_send->setEnabled(false);
    auto* commandLabel = new QLabel(tr("&Befehl:"));
    commandLabel->setBuddy(m_command);
    line->addWidget(m_command, 1);
    line->addWidget(m_send);

    // The command line shares the label column with the parsed answer below it.
    auto* parsed = new QGridLayout;
    parsed->addWidget(commandLabel, 0, 0);
    parsed->addLayout(line, 0, 1, 1, 2);
    m_result = field();
    m_resultName = field();
    m_commandName = field();
    m_resource = field();
    m_resourceIndex = field(tr("Index"));
    m_feature = field();
    m_featureIndex = field(tr("Index"));
    m_string = field();
    m_value1 = field();
    m_value2 = field();
    m_stringFlag = new QCheckBox(tr("Text"));
    m_stringFlag->setEnabled(false);
    // Row 0 already holds the command line, so the answer rows run from 1 to 6.
    int row = 1;
    auto addRow = [&](const QString& label, QWidget* a, QWidget* b = nullptr) {
        parsed->addWidget(new QLabel(label), row, 0);
        parsed->addWidget(a, row, 1);
        if (b)
            parsed->addWidget(b, row, 2);
        ++row;
    };
    addRow(tr("Ergebnis:"), m_result, m_resultName);
    addRow(tr("Befehl:"), m_commandName);
    addRow(tr("Ressource / Index:"), m_resource, m_resourceIndex);
    addRow(tr("Eigenschaft / Index:"), m_feature, m_featureIndex);
    addRow(tr("Text:"), m_string, m_stringFlag);
    addRow(tr("Wert 1 / Wert 2:"), m_value1, m_value2);
    parsed->setColumnStretch(1, 2);
    parsed->setColumnStretch(2, 1);
    // The fields were created without a parent; adding the grid to the group's layout makes the
    // group box their parent and owner.
    requestLayout->addLayout(parsed);
    page->addWidget(request);

    auto* answer = new QGroupBox(tr("Antwort"));
    auto* answerLayout = new QVBoxLayout(answer);
    m_answer = new QPlainTextEdit;
    m_answer->setReadOnly(true);
    answerLayout->addWidget(m_answer);
    page->addWidget(answer, 1);

    connect(m_command, &QLineEdit::textChanged, this, &CQorAPIFormView::OnCommandChanged);
    connect(m_command, &QLineEdit::returnPressed, this, [this] {
        // Return reaches the line edit even while the button is disabled, so the parser's verdict
        // is checked here too.
        if (m_send->isEnabled())
            OnSend();
    });
    connect(m_send, &QPushButton::clicked, this, &CQorAPIFormView::OnSend);
    setTabOrder(m_command, m_send);
    // No textChanged has fired yet; this call brings button and fields into line with the empty
    // command.
    OnCommandChanged();
}

QLineEdit* CQorAPIFormView::field(const QString& tooltip)
{
    auto* f = new QLineEdit;
    f->setReadOnly(true);
    // Keeps the result fields out of the tab order, which runs from the command to the button.
    f->setFocusPolicy(Qt::NoFocus);
    f->setToolTip(tooltip);
    return f;
}

bool CQorAPIFormView::UpdateFromDevice(bool full)
{
    // The page mirrors no device values, so a full and a partial update alike only mark it loaded
    // and end the update.
    Q_UNUSED(full)
    m_loaded = true;
    m_updating = false;
    return true;
}

bool CQorAPIFormView::WriteToDevice()
{
    return true; // the page sends only when the user presses the button
}

void CQorAPIFormView::OnCommandChanged()
{
    QByteArray line;
    for (const QChar c : m_command->text().left(kLongestCommand))
        line.append(static_cast<char>(c.unicode() & 0xFF));
    devlink::ApiRequest r;
    const int result = static_cast<int>(devlink::ParseApiCommand(line, r));
    // Set before the early return below, so an emptied line updates the button as well.
    m_send->setEnabled(result == 0);
    // Nothing typed, nothing parsed: the fields stay empty.
    if (m_command->text().isEmpty()) {
        for (QLineEdit* f : {m_result, m_resultName, m_commandName, m_resource, m_resourceIndex, m_feature,
                             m_featureIndex, m_string, m_value1, m_value2})
            f->clear();
        m_stringFlag->setChecked(false);
        return;
    }
    // A command that fails to parse also gets here: its code and name are shown, and the other
    // fields show what r holds.
    m_result->setText(QString::number(result));
    m_resultName->setText(devlink::ApiResultName(result));
    m_commandName->setText(r.command == 0   ? QStringLiteral("GET")
                           : r.command == 1 ? QStringLiteral("SET")
                                            : QStringLiteral("---"));
    m_resource->setText(devlink::ApiResourceName(r.resource));
    m_resourceIndex->setText(indexText(r.resourceIndex));
    m_feature->setText(devlink::ApiFeatureName(r.feature));
    m_featureIndex->setText(indexText(r.featureIndex));
    m_string->setText(platform::fromWindows1252(r.text()));
    // Formatted by the default locale, so digits may be grouped and differ from what was typed.
    m_value1->setText(QLocale().toString(r.value1));
    m_value2->setText(QLocale().toString(r.value2));
    m_stringFlag->setChecked(r.stringFlag != 0);
}

void CQorAPIFormView::OnSend()
{
    CQorDevice* d = HasBus() ? device() : nullptr;
    const model::Parameter textInterface = model::Parameter::genericId(model::generic::textInterface);
    // Without a bus d is null and the write is skipped; that case and a failed write both end in
    // the link handling at the bottom.
    if (d != nullptr &&
        d->writeText(textInterface, m_command->text(), model::Access{true}) == devlink::BusCode::Ok) {
        platform::pause(kAnswerTime);
        // Checked again after the pause: the answer must come from the device that got the
        // command, and its bus must still be there.
        if (device() == d && d->bus() != nullptr) {
            const auto answer = d->readBytes(textInterface);
            if (answer) {
                QByteArray text = answer.value;
                // Removes every zero byte, not just trailing ones: "OK" followed by two zeros
                // becomes "OK".
                text.replace('\0', QByteArray());
                m_answer->setPlainText(platform::fromWindows1252(text));
                // Only a successful read leaves here; the previous answer stays on display after a
                // failure.
                return;
            }
        }
    }
    // A failure the device reported closes the document already.
    if (!LinkFailed())
        AskToDropLink();
}
