#pragma once

// Enable and check rules of commands.
//
// The shell gives each command's rule once; update() applies all of them. The
// main frame calls it on its tick and whenever the active page changes, so a
// command is never offered where its handler would refuse.

#include <QAction>
#include <QPointer>

#include <functional>
#include <vector>

namespace widgets {

class ActionRules
{
public:
    using Rule = std::function<bool()>;

    void enableWhen(QAction* action, Rule rule);
    void checkWhen(QAction* action, Rule rule);
    // A label that follows the state ("SMS-Modul Werkseinstellungen...").
    void labelWith(QAction* action, std::function<QString()> label);

    void update() const;

private:
    struct Entry
    {
        QPointer<QAction> action;
        Rule enabled;
        Rule checked;
        std::function<QString()> label;
    };
    std::vector<Entry> m_entries;
};

} // namespace widgets
