#include "widgets/SectionTyping.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>

#include <algorithm>

namespace widgets {

namespace {

// A number typed that is far past every limit of a section.
constexpr int kFarPast = 99999;

bool isDigitSection(QDateTimeEdit::Section section)
{
    switch (section) {
    case QDateTimeEdit::HourSection:
    case QDateTimeEdit::MinuteSection:
    case QDateTimeEdit::SecondSection:
    case QDateTimeEdit::DaySection:
    case QDateTimeEdit::MonthSection:
    case QDateTimeEdit::YearSection:
        return true;
    default:
        return false;
    }
}

} // namespace

template <class Field>
void SectionTyping<Field>::watchClicks()
{
    // The clicks land on the text field inside.
    this->lineEdit()->installEventFilter(this);
}

template <class Field>
auto SectionTyping<Field>::digitRuns(const QString& text) -> std::vector<Run>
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

template <class Field>
auto SectionTyping<Field>::typedSections() const -> std::vector<Section>
{
    // A month or a day shown by its name is no number to type.
    if (this->displayFormat().contains(QLatin1String("MMM")) ||
        this->displayFormat().contains(QLatin1String("ddd")))
        return {};
    std::vector<Section> sections;
    for (int i = 0; i < this->sectionCount(); ++i) {
        const Section s = this->sectionAt(i);
        if (!isDigitSection(s))
            return {};
        sections.push_back(s);
    }
    return sections;
}

template <class Field>
int SectionTyping<Field>::sectionDigits(Section section) const
{
    if (section == QDateTimeEdit::YearSection && this->displayFormat().contains(QLatin1String("yyyy")))
        return 4;
    return 2;
}

template <class Field>
int SectionTyping<Field>::runAt(int position) const
{
    const std::vector<Run> runs = digitRuns(this->lineEdit()->text());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (position <= runs[i].start + runs[i].length)
            return static_cast<int>(i);
    }
    return runs.empty() ? -1 : static_cast<int>(runs.size()) - 1;
}

template <class Field>
bool SectionTyping<Field>::typeDigit(QChar digit)
{
    const std::vector<Section> sections = typedSections();
    QLineEdit* edit = this->lineEdit();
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
    // the whole and move on, and put its own text back when the cursor moves;
    // the digits wait until the field is left.
    const QSignalBlocker quiet(edit);
    m_typing = true;
    edit->setText(text);
    const bool full = now.length >= sectionDigits(sections[static_cast<std::size_t>(k)]) &&
                      cursor == now.start + now.length;
    const std::vector<Run> after = digitRuns(text);
    if (full && static_cast<std::size_t>(k) + 1 < after.size())
        edit->setSelection(after[static_cast<std::size_t>(k) + 1].start,
                           after[static_cast<std::size_t>(k) + 1].length);
    else
        edit->setCursorPosition(cursor);
    return true;
}

template <class Field>
void SectionTyping<Field>::takeTyped()
{
    if (!m_typing)
        return;
    m_typing = false;
    QLineEdit* edit = this->lineEdit();
    const int run = runAt(edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition());
    const std::vector<Section> sections = typedSections();
    const QString text = edit->text();
    const std::vector<Run> runs = digitRuns(text);
    const QDateTime before = this->dateTime();
    int year = before.date().year();
    int month = before.date().month();
    int day = before.date().day();
    int hour = before.time().hour();
    int minute = before.time().minute();
    int second = before.time().second();
    // A section left without digits keeps the whole as it was.
    for (std::size_t i = 0; i < sections.size() && runs.size() == sections.size(); ++i) {
        // Digits only: a number that does not fit is far past every limit.
        bool fits = false;
        int typed = std::min(text.mid(runs[i].start, runs[i].length).toInt(&fits), kFarPast);
        if (!fits)
            typed = kFarPast;
        switch (sections[i]) {
        case QDateTimeEdit::HourSection:
            hour = std::min(typed, 23);
            break;
        case QDateTimeEdit::MinuteSection:
            minute = std::min(typed, 59);
            break;
        case QDateTimeEdit::SecondSection:
            second = std::min(typed, 59);
            break;
        case QDateTimeEdit::YearSection:
            // Two digits name a year of the century shown.
            year = sectionDigits(sections[i]) == 4 ? typed : year / 100 * 100 + std::min(typed, 99);
            break;
        case QDateTimeEdit::MonthSection:
            month = std::clamp(typed, 1, 12);
            break;
        default:
            day = typed;
            break;
        }
    }
    // The day within its month, once the month and the year are known.
    year = std::clamp(year, this->minimumDate().year(), this->maximumDate().year());
    day = std::clamp(day, 1, QDate(year, month, 1).daysInMonth());
    QDateTime held = before;
    held.setDate(QDate(year, month, day));
    held.setTime(QTime(hour, minute, second));
    this->setDateTime(std::clamp(held, this->minimumDateTime(), this->maximumDateTime()));
    {
        // Shown as the field shows its value, also when it stayed the same.
        const QSignalBlocker quiet(edit);
        edit->setText(this->textFromDateTime(this->dateTime()));
    }
    selectSection(run);
}

template <class Field>
QValidator::State SectionTyping<Field>::validate(QString& input, int& pos) const
{
    // The field's own check would pad or refuse the digits being typed.
    if (m_typing)
        return QValidator::Intermediate;
    return Field::validate(input, pos);
}

template <class Field>
void SectionTyping<Field>::selectSection(int run)
{
    const std::vector<Section> sections = typedSections();
    if (run < 0 || static_cast<std::size_t>(run) >= sections.size())
        return;
    this->setCurrentSection(sections[static_cast<std::size_t>(run)]);
    this->setSelectedSection(sections[static_cast<std::size_t>(run)]);
}

template <class Field>
void SectionTyping<Field>::keyPressEvent(QKeyEvent* event)
{
    const QString typed = event->text();
    const bool digit = typed.size() == 1 && typed.at(0).isDigit() &&
                       (event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier)) == 0;
    if (digit && !this->isReadOnly() && typeDigit(typed.at(0))) {
        event->accept();
        return;
    }
    if (m_typing && event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier) {
        // Takes back the last digit typed, before the value is taken.
        QLineEdit* edit = this->lineEdit();
        const int cursor = edit->cursorPosition();
        if (!edit->hasSelectedText() && cursor > 0 && edit->text().at(cursor - 1).isDigit()) {
            const QSignalBlocker quiet(edit);
            edit->setText(edit->text().remove(cursor - 1, 1));
            edit->setCursorPosition(cursor - 1);
            event->accept();
            return;
        }
    }
    // Any other key (Tab, Enter, an arrow, the separator) works on the value
    // that the digits give, from the section the user is in.
    if (m_typing) {
        takeTyped();
    } else if (!typedSections().empty() && this->lineEdit()->hasSelectedText()) {
        // A section the digits moved on to is the field's own section too.
        const int run = runAt(this->lineEdit()->selectionStart());
        if (run >= 0 && static_cast<std::size_t>(run) < typedSections().size() &&
            this->currentSection() != typedSections()[static_cast<std::size_t>(run)])
            selectSection(run);
    }
    Field::keyPressEvent(event);
}

template <class Field>
bool SectionTyping<Field>::focusNextPrevChild(bool next)
{
    // Tab reaches the field here, before it is a key press: it moves on from
    // the value that the digits give.
    takeTyped();
    return Field::focusNextPrevChild(next);
}

template <class Field>
void SectionTyping<Field>::focusOutEvent(QFocusEvent* event)
{
    takeTyped();
    Field::focusOutEvent(event);
}

template <class Field>
void SectionTyping<Field>::mousePressEvent(QMouseEvent* event)
{
    // The arrows (and a calendar's button) step from the value the digits give.
    takeTyped();
    Field::mousePressEvent(event);
}

template <class Field>
bool SectionTyping<Field>::eventFilter(QObject* watched, QEvent* event)
{
    // A click in the text takes the digits typed before it places the cursor.
    if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonPress)
        takeTyped();
    // The press has put the cursor where the click landed; a click that
    // dragged over the text keeps what it selected.
    if (watched == this->lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        !this->lineEdit()->hasSelectedText()) {
        if (const Section section = this->currentSection(); section != QDateTimeEdit::NoSection)
            this->setSelectedSection(section);
    }
    return Field::eventFilter(watched, event);
}

template class SectionTyping<QTimeEdit>;
template class SectionTyping<QDateEdit>;

} // namespace widgets
