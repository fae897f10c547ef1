/*
 * Collects rules for actions and applies them in the order they were added, so for one action the
 * later rule of a kind wins.
 */
#include "widgets/ActionRules.h"

namespace widgets {

void ActionRules::enableWhen(QAction* action, Rule rule)
{
    m_entries.push_back({action, std::move(rule), {}, {}});
}

void ActionRules::checkWhen(QAction* action, Rule rule)
{
    action->setCheckable(true);
    m_entries.push_back({action, {}, std::move(rule), {}});
}

void ActionRules::labelWith(QAction* action, std::function<QString()> label)
{
    m_entries.push_back({action, {}, {}, std::move(label)});
}

void ActionRules::update() const
{
    for (const Entry& e : m_entries) {
        // The guarded pointer turns null when its action is destroyed; the entry stays and is
        // passed over.
        if (e.action.isNull())
            continue;
        if (e.enabled)
            e.action->setEnabled(e.enabled());
        if (e.checked)
            e.action->setChecked(e.checked());
        if (e.label)
            e.action->setText(e.label());
    }
}

} // namespace widgets
