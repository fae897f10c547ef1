/*
 * Builds a tabbed command bar from a RibbonContent description and keeps its controls in step with
 * the QActions behind them. Each category adds a tab, a stacked page and an m_tabInfo entry in the
 * same order, so one index serves all three. The constructor builds everything once; afterwards
 * contexts only show or hide tabs. m_elements leads from an action to the widgets made for it,
 * which is how the list, colour and lookup functions find them. setLook() colours the panels and
 * separators collected while building.
 */
#include "widgets/Ribbon.h"

#include "widgets/RibbonColourButton.h"
#include "widgets/RibbonTabBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace widgets {

namespace {

constexpr int kRowsPerColumn = 3;
constexpr int kLargeIcon = 32;
constexpr int kSmallIcon = 16;

// Copies the action's state once and then on every change. The widget is the connection's context
// object, so the connection ends with it. The first visibility is set at the end of makeElement(),
// for all kinds of element alike.
void followAction(QWidget* widget, QAction* action)
{
    widget->setEnabled(action->isEnabled());
    widget->setToolTip(action->toolTip());
    QObject::connect(action, &QAction::changed, widget, [widget, action] {
        widget->setEnabled(action->isEnabled());
        widget->setToolTip(action->toolTip());
        widget->setVisible(action->isVisible());
    });
}

} // namespace

Ribbon::Ribbon(const RibbonContent& content, QWidget* parent)
    : QWidget(parent), m_tabs(new RibbonTabBar(this)), m_pages(new QStackedWidget(this)),
      m_applicationButton(new QToolButton(this)), m_lookButton(new QToolButton(this))
{
    setAutoFillBackground(true);

    m_applicationButton->setText(content.applicationButtonText.isEmpty() ? tr("Datei")
                                                                         : content.applicationButtonText);
    m_applicationButton->setPopupMode(QToolButton::InstantPopup);
    m_applicationButton->setObjectName(QStringLiteral("applicationButton"));
    auto* appMenu = new QMenu(m_applicationButton);
    // A null entry in the application menu stands for a separator.
    for (QAction* action : content.applicationMenu) {
        if (action == nullptr)
            appMenu->addSeparator();
        else
            appMenu->addAction(action);
    }
    m_applicationButton->setMenu(appMenu);

    m_lookButton->setText(tr("Stil"));
    m_lookButton->setPopupMode(QToolButton::InstantPopup);
    m_lookButton->setAutoRaise(true);
    auto* lookMenu = new QMenu(m_lookButton);
    for (QAction* action : content.looks)
        lookMenu->addAction(action);
    m_lookButton->setMenu(lookMenu);
    m_lookButton->setVisible(!content.looks.empty());

    auto* header = new QHBoxLayout;
    header->setContentsMargins(4, 0, 4, 0);
    header->setSpacing(4);
    header->addWidget(m_applicationButton, 0, Qt::AlignBottom);
    header->addWidget(m_tabs, 1, Qt::AlignBottom);
    header->addWidget(m_lookButton, 0, Qt::AlignBottom);
    if (content.about != nullptr) {
        m_aboutButton = new QToolButton(this);
        m_aboutButton->setDefaultAction(content.about);
        m_aboutButton->setAutoRaise(true);
        // Without an icon the button would show the action's whole text.
        if (content.about->icon().isNull())
            m_aboutButton->setText(QStringLiteral("?"));
        header->addWidget(m_aboutButton, 0, Qt::AlignBottom);
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(m_pages);

    // Ordinary categories come before the contexts, so tab 0 is an ordinary one whenever there is
    // any.
    for (const RibbonCategory& category : content.categories)
        addCategory(category, nullptr);
    for (const RibbonContext& context : content.contexts) {
        for (const RibbonCategory& category : context.categories)
            addCategory(category, &context);
    }
    // Contexts start hidden; the owner shows the one that fits.
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        if (!m_tabInfo[i].contextKey.isEmpty())
            m_tabs->setTabVisible(static_cast<int>(i), false);
    }
    // Connected only after the tabs are built and the contexts hidden, so that building sends no
    // currentCategoryChanged.
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
        if (index < 0)
            return;
        m_pages->setCurrentIndex(index);
        Q_EMIT currentCategoryChanged(m_tabInfo[index].title);
    });
    // The bar may already have made its first tab current, in which case this call sends no
    // signal; the page is therefore set directly as well.
    m_tabs->setCurrentIndex(0);
    m_pages->setCurrentIndex(0);
    // The stack's size hint covers its tallest page, so changing tabs does not move what lies
    // below the ribbon.
    m_pages->setFixedHeight(m_pages->sizeHint().height());
    // Must come after the categories are added, because applyColours() styles only the panels and
    // separators collected by then.
    setLook(kDefaultLook);
}

Ribbon::~Ribbon() = default;

void Ribbon::addCategory(const RibbonCategory& category, const RibbonContext* context)
{
    auto* page = new QWidget(m_pages);
    auto* row = new QHBoxLayout(page);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(0);
    for (const RibbonPanel& panel : category.panels) {
        row->addWidget(makePanel(panel));
        auto* line = new QFrame(page);
        line->setFrameShape(QFrame::VLine);
        line->setObjectName(QStringLiteral("ribbonSeparator"));
        row->addWidget(line);
        m_separators.push_back(line);
    }
    row->addStretch(1);
    m_pages->addWidget(page);

    const int index = m_tabs->addTab(category.title);
    if (context != nullptr)
        m_tabs->setTabContext(index, context->caption, context->colour);
    // An empty key marks an ordinary category, and the functions below rely on that; a context
    // therefore needs a key that is not empty.
    m_tabInfo.push_back({context != nullptr ? context->key : QString(), category.title, page});
}

QWidget* Ribbon::makePanel(const RibbonPanel& panel)
{
    // Has no parent until addCategory() puts it into the page's layout, which makes the page its
    // owner.
    auto* frame = new QFrame;
    frame->setObjectName(QStringLiteral("ribbonPanel"));
    auto* outer = new QVBoxLayout(frame);
    outer->setContentsMargins(6, 2, 6, 1);
    outer->setSpacing(1);
    auto* body = new QHBoxLayout;
    body->setSpacing(2);
    outer->addLayout(body, 1);

    QGridLayout* column = nullptr;
    // Starts as if a column were full, so that the first small element opens one. Four small
    // elements fill rows 0 to 2 of one column and row 0 of the next.
    int rowInColumn = kRowsPerColumn;
    for (const RibbonElement& element : panel.elements) {
        QWidget* widget = makeElement(element, frame);
        if (element.kind == RibbonElement::Kind::LargeButton) {
            body->addWidget(widget);
            // Ends the current column: a small element after a large button starts a new column to
            // its right instead of filling up the one to its left.
            rowInColumn = kRowsPerColumn;
            continue;
        }
        if (rowInColumn >= kRowsPerColumn) {
            column = new QGridLayout;
            column->setSpacing(1);
            // A drop-down list keeps a gap to its caption.
            column->setHorizontalSpacing(4);
            column->setAlignment(Qt::AlignTop | Qt::AlignLeft);
            body->addLayout(column);
            rowInColumn = 0;
        }
        if (element.kind == RibbonElement::Kind::ComboBox) {
            auto* label = new QLabel(element.action->text(), frame);
            // A shortcut letter in the caption then moves the focus to the list.
            label->setBuddy(widget);
            column->addWidget(label, rowInColumn, 0);
            column->addWidget(widget, rowInColumn, 1);
        } else {
            // Spans the caption and list cells, so that a wide button or check box does not by
            // itself push the lists of the same column to the right.
            column->addWidget(widget, rowInColumn, 0, 1, 2);
        }
        ++rowInColumn;
    }

    auto* title = new QLabel(panel.title, frame);
    title->setObjectName(QStringLiteral("ribbonPanelTitle"));
    title->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    outer->addWidget(title);
    m_panels.push_back(frame);
    return frame;
}

QWidget* Ribbon::makeElement(const RibbonElement& element, QWidget* parent)
{
    QAction* action = element.action;
    QWidget* widget = nullptr;
    switch (element.kind) {
    case RibbonElement::Kind::LargeButton:
    case RibbonElement::Kind::SmallButton: {
        auto* button = new QToolButton(parent);
        // A tool button follows the text, icon, tool tip and enabled state of its default action
        // by itself; the check box and the list use followAction() instead.
        button->setDefaultAction(action);
        button->setAutoRaise(true);
        const bool large = element.kind == RibbonElement::Kind::LargeButton;
        button->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
        button->setIconSize(QSize(large ? kLargeIcon : kSmallIcon, large ? kLargeIcon : kSmallIcon));
        if (large) {
            // Lets the button fill the height of the panel, beside columns of up to three small
            // elements.
            button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
            button->setMinimumWidth(52);
        }
        widget = button;
        break;
    }
    case RibbonElement::Kind::CheckBox: {
        auto* check = new QCheckBox(action->text(), parent);
        check->setChecked(action->isChecked());
        followAction(check, action);
        // setChecked() does not send clicked, so following the action here cannot trigger it
        // again.
        connect(action, &QAction::changed, check, [check, action] {
            check->setText(action->text());
            check->setChecked(action->isChecked());
        });
        // The click has already flipped the box when this runs. The action has the last word: if
        // it is not checkable, or its handler sets it back, the box returns to the action's state.
        connect(check, &QCheckBox::clicked, action, [check, action] {
            action->trigger();
            check->setChecked(action->isChecked());
        });
        widget = check;
        break;
    }
    case RibbonElement::Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->addItems(element.items);
        // Nothing is chosen until the owner calls setComboIndex() or the user picks an entry.
        combo->setCurrentIndex(-1);
        if (element.width > 0)
            combo->setMinimumWidth(element.width);
        followAction(combo, action);
        // activated is sent for the user's choice only, also when the same entry is picked again.
        // The index travels in the action's data, so it must be stored before trigger() runs the
        // handlers.
        connect(combo, &QComboBox::activated, action, [action](int index) {
            action->setData(index);
            action->trigger();
        });
        widget = combo;
        break;
    }
    case RibbonElement::Kind::ColourButton:
        widget = new RibbonColourButton(action, parent);
        break;
    }
    // The widget was created with a parent, so making it visible here does not open it as a window
    // of its own.
    widget->setVisible(action->isVisible());
    // An action used in several places gets an entry for each widget.
    m_elements.emplace(action, widget);
    return widget;
}

void Ribbon::setContextVisible(const QString& key, bool visible)
{
    // Leaves other contexts as they are, so several can be visible at once; showContext() is the
    // one that keeps a single context.
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        const int index = static_cast<int>(i);
        if (m_tabInfo[i].contextKey == key && m_tabs->isTabVisible(index) != visible)
            m_tabs->setTabVisible(index, visible);
    }
    ensureCurrentVisible();
}

void Ribbon::showContext(const QString& key)
{
    const int current = m_tabs->currentIndex();
    // True when the current tab belongs to a context other than the wanted one and is about to be
    // hidden. With an ordinary tab current, the user stays on it.
    const bool leaving = current >= 0 && !m_tabInfo[static_cast<std::size_t>(current)].contextKey.isEmpty() &&
                         m_tabInfo[static_cast<std::size_t>(current)].contextKey != key;
    // Kept to find the tab of the same title in the new context: from "Times" of one device kind
    // to "Times" of the next, if it has one.
    const QString title = current >= 0 ? m_tabInfo[static_cast<std::size_t>(current)].title : QString();
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        const int index = static_cast<int>(i);
        // An empty key shows nothing new, and the last loop then hides every context. The new tabs
        // must be visible before the choice below, since setCurrentCategory() passes over hidden
        // ones.
        if (!key.isEmpty() && m_tabInfo[i].contextKey == key && !m_tabs->isTabVisible(index))
            m_tabs->setTabVisible(index, true);
    }
    // The new current tab is chosen before the old one is hidden, so that the
    // bar does not choose a neighbour of its own.
    if (leaving && (key.isEmpty() || !setCurrentCategory(title, key))) {
        // No tab of that title in the new context, or no context wanted: go to the first visible
        // ordinary category.
        for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
            if (m_tabInfo[i].contextKey.isEmpty() && m_tabs->isTabVisible(static_cast<int>(i))) {
                m_tabs->setCurrentIndex(static_cast<int>(i));
                break;
            }
        }
    }
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        const int index = static_cast<int>(i);
        if (!m_tabInfo[i].contextKey.isEmpty() && m_tabInfo[i].contextKey != key &&
            m_tabs->isTabVisible(index))
            m_tabs->setTabVisible(index, false);
    }
    // Still needed for the case that no ordinary category was visible to switch to.
    ensureCurrentVisible();
}

bool Ribbon::isContextVisible(const QString& key) const
{
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        if (m_tabInfo[i].contextKey == key && m_tabs->isTabVisible(static_cast<int>(i)))
            return true;
    }
    return false;
}

QStringList Ribbon::contextKeys() const
{
    QStringList keys;
    for (const Tab& tab : m_tabInfo) {
        // A context with several categories has several tabs, but its key is listed once, at the
        // place of its first tab.
        if (!tab.contextKey.isEmpty() && !keys.contains(tab.contextKey))
            keys << tab.contextKey;
    }
    return keys;
}

QStringList Ribbon::visibleCategoryTitles() const
{
    QStringList titles;
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        if (m_tabs->isTabVisible(static_cast<int>(i)))
            titles << m_tabInfo[i].title;
    }
    return titles;
}

QString Ribbon::currentCategoryTitle() const
{
    const int index = m_tabs->currentIndex();
    return index >= 0 ? m_tabInfo[index].title : QString();
}

bool Ribbon::setCurrentCategory(const QString& title, const QString& contextKey)
{
    for (std::size_t i = 0; i < m_tabInfo.size(); ++i) {
        const Tab& tab = m_tabInfo[i];
        // The first visible match wins. Without a context key the title alone decides, so an
        // ordinary category comes before a context's category of the same title. A hidden tab is
        // never chosen; the result is then false and the current tab stays.
        if (tab.title == title && (contextKey.isEmpty() || tab.contextKey == contextKey) &&
            m_tabs->isTabVisible(static_cast<int>(i))) {
            m_tabs->setCurrentIndex(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void Ribbon::ensureCurrentVisible()
{
    const int current = m_tabs->currentIndex();
    if (current >= 0 && m_tabs->isTabVisible(current))
        return;
    // Takes the first visible tab from the left; when all are hidden, nothing changes.
    for (int i = 0; i < m_tabs->count(); ++i) {
        if (m_tabs->isTabVisible(i)) {
            m_tabs->setCurrentIndex(i);
            return;
        }
    }
}

void Ribbon::setComboIndex(QAction* action, int index)
{
    auto [begin, end] = m_elements.equal_range(action);
    for (auto it = begin; it != end; ++it) {
        // Entries that are not lists are skipped, and an index outside the list clears the choice:
        // with 3 entries, 3 gives -1. Setting the index sends no activated, so the action is not
        // triggered.
        if (auto* combo = qobject_cast<QComboBox*>(it->second))
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : -1);
    }
}

int Ribbon::comboIndex(QAction* action) const
{
    auto it = m_elements.find(action);
    auto* combo = it != m_elements.end() ? qobject_cast<QComboBox*>(it->second) : nullptr;
    // -1 means no choice, but also an action that is unknown or has no list.
    return combo != nullptr ? combo->currentIndex() : -1;
}

void Ribbon::setColour(QAction* action, const QColor& colour)
{
    auto [begin, end] = m_elements.equal_range(action);
    for (auto it = begin; it != end; ++it) {
        if (auto* button = qobject_cast<RibbonColourButton*>(it->second))
            button->setColour(colour);
    }
}

QColor Ribbon::colour(QAction* action) const
{
    auto it = m_elements.find(action);
    auto* button = it != m_elements.end() ? qobject_cast<RibbonColourButton*>(it->second) : nullptr;
    // An invalid colour tells the caller that the action has no colour button.
    return button != nullptr ? button->colour() : QColor();
}

QWidget* Ribbon::elementWidget(QAction* action) const
{
    auto [begin, end] = m_elements.equal_range(action);
    QWidget* any = nullptr;
    QWidget* current = m_pages->currentWidget();
    for (auto it = begin; it != end; ++it) {
        // An action can have widgets on several pages; the one on the current page is preferred,
        // because the user can see it. Otherwise the first one found is returned, or null for an
        // unknown action.
        if (current != nullptr && current->isAncestorOf(it->second))
            return it->second;
        if (any == nullptr)
            any = it->second;
    }
    return any;
}

void Ribbon::setLook(ApplicationLook look)
{
    m_look = look;
    applyColours();
}

void Ribbon::applyColours()
{
    // Everything is derived from m_look, so a repeated call gives the same result and replaces the
    // earlier colours.
    const LookColours c = lookColours(m_look);
    QPalette own = palette();
    own.setColor(QPalette::Window, c.ribbon);
    own.setColor(QPalette::WindowText, c.ribbonText);
    own.setColor(QPalette::ButtonText, c.ribbonText);
    setPalette(own);
    m_tabs->setColours(c);

    // The pages get the look's own palette with the panel colour as background, so they do not
    // inherit the header's colours set above. The stack paints that background only with
    // autoFillBackground on.
    QPalette panels = lookPalette(m_look);
    panels.setColor(QPalette::Window, c.panel);
    m_pages->setAutoFillBackground(true);
    m_pages->setPalette(panels);
    // The selector names the title label, so the panel's other labels and controls keep the
    // palette's text colour.
    for (QWidget* panel : m_panels)
        panel->setStyleSheet(
            QStringLiteral("QLabel#ribbonPanelTitle { color: %1; }").arg(c.panelTitle.name()));
    for (QWidget* line : m_separators)
        line->setStyleSheet(QStringLiteral("QFrame#ribbonSeparator { color: %1; }").arg(c.border.name()));
    // Limited by object name to this button, so its menu is not styled along with it; the second
    // rule removes the menu arrow.
    m_applicationButton->setStyleSheet(
        QStringLiteral("QToolButton#applicationButton { background: %1; color: white; border: none;"
                       " border-radius: 3px; padding: 3px 10px; font-weight: bold; }"
                       "QToolButton#applicationButton::menu-indicator { image: none; }")
            .arg(c.highlight.name()));
}

} // namespace widgets
