/*
 * Answers the platform's prompt requests with Qt dialogs: message boxes, a choice from a list and
 * a text entry. A message box can also be answered from standard input, when the reset prompt is
 * announced on standard output and a line "ok" comes back. For this, ask() opens the box without
 * blocking and waits for whichever answer arrives first.
 */
#include "burnlink/BoxPrompt.h"

#include "burnlink/Messages.h"
#include "platform/Wait.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QSocketNotifier>

#include <cstdio>
#include <unistd.h>

namespace burnlink {

namespace {

QMessageBox::StandardButtons buttonsOf(platform::Buttons b)
{
    switch (b) {
    case platform::Buttons::Ok:
        return QMessageBox::Ok;
    case platform::Buttons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case platform::Buttons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case platform::Buttons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case platform::Buttons::AbortRetryIgnore:
        return QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore;
    case platform::Buttons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // The switch has no default, so a compiler can warn about a new enumerator; a value outside
    // the enumeration ends here with a plain OK button.
    return QMessageBox::Ok;
}

QMessageBox::Icon iconOf(platform::Icon i)
{
    switch (i) {
    case platform::Icon::None:
        return QMessageBox::NoIcon;
    case platform::Icon::Information:
        return QMessageBox::Information;
    case platform::Icon::Warning:
        return QMessageBox::Warning;
    case platform::Icon::Error:
        return QMessageBox::Critical;
    case platform::Icon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

// The fallback covers results that are none of the listed buttons, such as the initial -1 in
// ask().
platform::Answer answerOf(int button, platform::Answer fallback)
{
    switch (button) {
    case QMessageBox::Ok:
        return platform::Answer::Ok;
    case QMessageBox::Cancel:
        return platform::Answer::Cancel;
    case QMessageBox::Yes:
        return platform::Answer::Yes;
    case QMessageBox::No:
        return platform::Answer::No;
    case QMessageBox::Abort:
        return platform::Answer::Abort;
    case QMessageBox::Retry:
        return platform::Answer::Retry;
    case QMessageBox::Ignore:
        return platform::Answer::Ignore;
    default:
        return fallback;
    }
}

// Watches standard input for a line "ok".
class OkLine
{
public:
    // The notifier fires from the event loop, so input is noticed only while events are being
    // processed.
    OkLine() : m_notifier(STDIN_FILENO, QSocketNotifier::Read)
    {
        QObject::connect(&m_notifier, &QSocketNotifier::activated, [this] { readSome(); });
    }
    [[nodiscard]] bool seen() const { return m_seen; }

private:
    void readSome()
    {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        // At end of input the descriptor stays readable, so without switching it off the notifier
        // would fire again and again.
        if (n <= 0) {
            m_notifier.setEnabled(false); // no one will answer there; the box still can
            return;
        }
        m_pending.append(buffer, int(n));
        int nl = 0;
        // Input may arrive in pieces: "o" and then "k\n" are joined in m_pending, and an
        // unfinished line stays there for the next read.
        while ((nl = int(m_pending.indexOf('\n'))) >= 0) {
            // Spaces, a carriage return and capitals are accepted, but the whole line must match,
            // so "okay" does not count. Later lines cannot undo a match.
            m_seen = m_seen || m_pending.left(nl).trimmed().toLower() == "ok";
            m_pending.remove(0, nl + 1);
        }
    }

    QSocketNotifier m_notifier;
    QByteArray m_pending;
    bool m_seen = false;
};

} // namespace

platform::Answer CBoxPrompt::ask(const platform::Message& message)
{
    QPointer<QMessageBox> box = new QMessageBox(iconOf(message.icon), message.title, message.text,
                                                buttonsOf(message.buttons), QApplication::activeWindow());
    box->setAttribute(Qt::WA_DeleteOnClose, false);
    box->setWindowModality(Qt::ApplicationModal);
    platform::allowInputDuringWaits(box);
    std::unique_ptr<OkLine> line;
    // Announced once per prompt object; later reset prompts can be answered in the box alone.
    if (m_announce && !m_announced && message.id == ask::ResetPrompt) {
        m_announced = true;
        line = std::make_unique<OkLine>();
        std::printf("reset-prompt\n");
        // Output to a pipe is buffered, and a reader waiting for this line would otherwise not get
        // it in time.
        std::fflush(stdout);
    }
    bool done = false;
    int result = -1;
    QObject::connect(box, &QMessageBox::finished, [&](int r) {
        done = true;
        result = r;
    });
    // Unlike exec(), open() returns at once, which lets the loop below watch the box and the input
    // line together.
    box->open();
    while (!done && !(line && line->seen()))
        platform::waitUntil([&] { return done || (line && line->seen()); }, platform::Millis(60000));
    // If both answers arrive in the same wait, the box wins.
    const bool byLine = !done;
    delete box;
    if (byLine)
        return platform::Answer::Ok;
    return answerOf(result, message.defaultAnswer);
}

std::optional<int> CBoxPrompt::choose(const platform::Choice& choice)
{
    bool ok = false;
    const QString item = QInputDialog::getItem(QApplication::activeWindow(), choice.title, choice.text,
                                               choice.items, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    // The dialog returns text, so the index is that of the first equal item; items need distinct
    // texts to be told apart.
    return int(choice.items.indexOf(item));
}

std::optional<QString> CBoxPrompt::enterText(const platform::TextRequest& request)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(QApplication::activeWindow(), request.title, request.label,
                              request.secret ? QLineEdit::Password : QLineEdit::Normal, request.initial, &ok);
    // An empty optional means the user cancelled, while an accepted empty entry comes back as an
    // empty string.
    if (!ok)
        return std::nullopt;
    return text;
}

} // namespace burnlink
