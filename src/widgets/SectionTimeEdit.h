#pragma once

// A time field in which a click selects the section under the mouse (the
// hours or the minutes), so that the digits typed next replace it. Without
// this the cursor sits at the end of a full section and the digits go
// nowhere.
//
// Every digit typed is taken: a section holds what is typed into it (99
// hours, 75 minutes) and moves on to the next section once it has two digits,
// as a masked field does. When the field is left (Tab, a click elsewhere,
// Enter, any key that is no digit), each section shows its nearest limit and
// the time the nearest one within the field's range: 99:75 becomes 23:59.
// Qt's own field would refuse the second 9 of the hours and put it into the
// minutes instead.

#include <QTimeEdit>

#include <vector>

namespace widgets {

class SectionTimeEdit : public QTimeEdit
{
    Q_OBJECT

public:
    explicit SectionTimeEdit(QWidget* parent = nullptr);

    // Takes the digits typed so far as the field's time, held within its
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
    struct Run
    {
        int start = 0;
        int length = 0;
    };
    [[nodiscard]] static std::vector<Run> digitRuns(const QString& text);
    // The digit sections in the order shown; empty when the format has one
    // this field does not type itself (an AM/PM mark, a date).
    [[nodiscard]] std::vector<Section> typedSections() const;
    [[nodiscard]] int runAt(int position) const;
    bool typeDigit(QChar digit);
    void selectSection(int run);

    bool m_typing = false; // the text holds digits not yet taken as the time
};

} // namespace widgets
