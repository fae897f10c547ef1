#pragma once

// What the time and date fields share: a click selects the section under the
// mouse (the hours, the minutes, the day, the month, the year), so that the
// digits typed next replace it. Without this the cursor sits at the end of a
// full section and the digits go nowhere.
//
// Every digit typed is taken: a section holds what is typed into it (99
// hours, 75 minutes, day 99, month 13) and moves on to the next section once
// it is full (two digits, four for a whole year), as a masked field does.
// When the field is left (Tab, a click elsewhere, Enter, any key that is no
// digit), each section shows its nearest limit and the whole the nearest one
// within the field's range: 99:75 becomes 23:59, 99.13.2026 becomes
// 31.12.2026. Qt's own field would refuse the second 9 and put it into the
// next section instead.

// QDateEdit and QTimeEdit come with it.
#include <QDateTimeEdit>

#include <vector>

namespace widgets {

template <class Field>
class SectionTyping : public Field
{
public:
    explicit SectionTyping(QWidget* parent = nullptr) : Field(parent) { watchClicks(); }
    // A field that starts at `value` (a date or a time).
    template <class Value>
    SectionTyping(Value value, QWidget* parent) : Field(value, parent)
    {
        watchClicks();
    }

    // Takes the digits typed so far as the field's value, held within its
    // limits, and shows it; nothing when nothing is being typed. Whoever reads
    // the field while the user may still be in it calls this first.
    void takeTyped();
    [[nodiscard]] bool isTyping() const { return m_typing; }

    QValidator::State validate(QString& input, int& pos) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using Section = QDateTimeEdit::Section;
    struct Run
    {
        int start = 0;
        int length = 0;
    };
    void watchClicks();
    [[nodiscard]] static std::vector<Run> digitRuns(const QString& text);
    // The digit sections in the order shown; empty when the format has one
    // this field does not type itself (an AM/PM mark, a month or day name).
    [[nodiscard]] std::vector<Section> typedSections() const;
    [[nodiscard]] int sectionDigits(Section section) const;
    [[nodiscard]] int runAt(int position) const;
    bool typeDigit(QChar digit);
    void selectSection(int run);

    bool m_typing = false; // the text holds digits not yet taken as the value
};

extern template class SectionTyping<QTimeEdit>;
extern template class SectionTyping<QDateEdit>;

} // namespace widgets
