#include "widgets/SectionTimeEdit.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace widgets {

namespace {

// Digits at most that a section takes before the next one is typed into.
constexpr int kSectionDigits = 2;

int sectionLimit(QDateTimeEdit::Section section)
{
    return section == QDateTimeEdit::HourSection ? 23 : 59;
}

} // namespace

SectionTimeEdit::SectionTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    // The clicks land on the text field inside.
    lineEdit()->installEventFilter(this);
}

std::vector<SectionTimeEdit::Run> SectionTimeEdit::digitRuns(const QString& text)
{
    std::vector<Run> runs;
    for (int i = 0; i < text.size();) {
        if (!text.at(i).isDigit()) {
            ++i;
            continue;
        }
        Run r{i, 0};
        while (i < text.size() && text.at(i).isDigit()) {
            ++i;
            ++r.length;
        }
        runs.push_back(r);
    }
    return runs;
}

std::vector<QDateTimeEdit::Section> SectionTimeEdit::typedSections() const
{
    std::vector<Section> sections;
    for (int i = 0; i < sectionCount(); ++i) {
        const Section s = sectionAt(i);
        if (s != HourSection && s != MinuteSection && s != SecondSection)
            return {};
        sections.push_back(s);
    }
    return sections;
}

int SectionTimeEdit::runAt(int position) const
{
    const std::vector<Run> runs = digitRuns(lineEdit()->text());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (position <= runs[i].start + runs[i].length)
            return static_cast<int>(i);
    }
    return runs.empty() ? -1 : static_cast<int>(runs.size()) - 1;
}

bool SectionTimeEdit::typeDigit(QChar digit)
{
    const std::vector<Section> sections = typedSections();
    QLineEdit* edit = lineEdit();
    QString text = edit->text();
    const std::vector<Run> runs = digitRuns(text);
    if (sections.empty() || runs.size() != sections.size())
        return false;
    int from = edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
    int to = edit->hasSelectedText() ? from + static_cast<int>(edit->selectedText().size()) : from;
    const int k = runAt(from);
    if (k < 0)
        return false;
    const Run run = runs[static_cast<std::size_t>(k)];
    // A selection over several sections (the whole text) types into the first.
    if (from < run.start || to > run.start + run.length) {
        from = run.start;
        to = run.start + run.length;
    }
    text.replace(from, to - from, digit);
    const int cursor = from + 1;
    const Run now = digitRuns(text)[static_cast<std::size_t>(k)];
    // The field's own parsing would take a partial section ("9" of "99") as
    // the whole hour and move on, and put its own text back when the cursor
    // moves; the digits wait until the field is left.
    const QSignalBlocker quiet(edit);
    m_typing = true;
    edit->setText(text);
    const bool full = now.length >= kSectionDigits && cursor == now.start + now.length;
    const std::vector<Run> after = digitRuns(text);
    if (full && static_cast<std::size_t>(k) + 1 < after.size())
        edit->setSelection(after[static_cast<std::size_t>(k) + 1].start,
                           after[static_cast<std::size_t>(k) + 1].length);
    else
        edit->setCursorPosition(cursor);
    return true;
}

void SectionTimeEdit::takeTyped()
{
    if (!m_typing)
        return;
    m_typing = false;
    QLineEdit* edit = lineEdit();
    const int run = runAt(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    const std::vector<Section> sections = typedSections();
    const QString text = edit->text();
    const std::vector<Run> runs = digitRuns(text);
    int hour = time().hour();
    int minute = time().minute();
    int second = time().second();
    // A section left without digits keeps the whole time as it was.
    for (std::size_t i = 0; i < sections.size() && runs.size() == sections.size(); ++i) {
        // Digits only: a number that does not fit is far past every limit.
        bool fits = false;
        int typed = std::min(text.mid(runs[i].start, runs[i].length).toInt(&fits), 99);
        if (!fits)
            typed = 99;
        const int held = std::min(typed, sectionLimit(sections[i]));
        if (sections[i] == HourSection)
            hour = held;
        else if (sections[i] == MinuteSection)
            minute = held;
        else
            second = held;
    }
    const QTime held = std::clamp(QTime(hour, minute, second), minimumTime(), maximumTime());
    setTime(held);
    {
        // Shown as the field shows its time, also when the time stayed the same.
        const QSignalBlocker quiet(edit);
        edit->setText(textFromDateTime(dateTime()));
    }
    selectSection(run);
}

QValidator::State SectionTimeEdit::validate(QString& input, int& pos) const
{
    // The field's own check would pad or refuse the digits being typed.
    if (m_typing)
        return QValidator::Intermediate;
    return QTimeEdit::validate(input, pos);
}

void SectionTimeEdit::selectSection(int run)
{
    const std::vector<Section> sections = typedSections();
    if (run < 0 || static_cast<std::size_t>(run) >= sections.size())
        return;
    setCurrentSection(sections[static_cast<std::size_t>(run)]);
    setSelectedSection(sections[static_cast<std::size_t>(run)]);
}

void SectionTimeEdit::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit() &&
                       (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (digit && !isReadOnly() && typeDigit(typed.at(0))) {
        event->accept();
        return;
    }
    if (m_typing && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        // Takes back the last digit typed, before the time is taken.
        QLineEdit* edit = lineEdit();
        const int cursor = edit->cursorPosition();
        if (!edit->hasSelectedText() && cursor > 0 && edit->text().at(cursor - 1).isDigit()) {
            const QSignalBlocker quiet(edit);
            edit->setText(edit->text().remove(cursor - 1, 1));
            edit->setCursorPosition(cursor - 1);
            event->accept();
            return;
        }
    }
    // Any other key (Tab, Enter, an arrow, the separator) works on the time
    // that the digits give, from the section the user is in.
    if (m_typing) {
        takeTyped();
    } else if (!typedSections().empty() && lineEdit()->hasSelectedText()) {
        // A section the digits moved on to is the field's own section too.
        const int run = runAt(lineEdit()->selectionStart());
        if (run >= 0 && static_cast<std::size_t>(run) < typedSections().size() &&
            currentSection() != typedSections()[static_cast<std::size_t>(run)])
            selectSection(run);
    }
    QTimeEdit::keyPressEvent(event);
}

bool SectionTimeEdit::focusNextPrevChild(bool next)
{
    // Tab reaches the field here, before it is a key press: it moves on from
    // the time that the digits give.
    takeTyped();
    return QTimeEdit::focusNextPrevChild(next);
}

void SectionTimeEdit::focusOutEvent(QFocusEvent* event)
{
    takeTyped();
    QTimeEdit::focusOutEvent(event);
}

void SectionTimeEdit::mousePressEvent(QMouseEvent* event)
{
    // The arrows step the time the digits give.
    takeTyped();
    QTimeEdit::mousePressEvent(event);
}

bool SectionTimeEdit::eventFilter(QObject* watched, QEvent* event)
{
    // A click in the text takes the digits typed before it places the cursor.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress)
        takeTyped();
    // The press has put the cursor where the click landed; a click that
    // dragged over the text keeps what it selected.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        if (const Section section = currentSection(); section != NoSection)
            setSelectedSection(section);
    }
    return QTimeEdit::eventFilter(watched, event);
}

} // namespace widgets
