#pragma once

// The main window's ribbon: an application menu, a row of category tabs, and
// under the current tab its panels of buttons, check boxes, drop-down lists
// and colour buttons. Beside the tabs sit the "Stil" menu and the about button.
//
// The content is data (RibbonContent.h); the commands are the owner's
// QActions, whose enabled and checked states the owner keeps up to date
// (ActionRules.h). Context categories appear only while their context is
// shown: the main frame shows the one that fits the active page.
//
//   Ribbon ribbon(content);
//   ribbon.showContext("Vantorix 4");
//   ribbon.setComboIndex(displayStyle, 1);

#include "widgets/ApplicationLook.h"
#include "widgets/RibbonContent.h"

#include <QWidget>

#include <map>

class QComboBox;
class QStackedWidget;
class QToolButton;

namespace widgets {

class RibbonColourButton;
class RibbonTabBar;

class Ribbon : public QWidget
{
    Q_OBJECT

public:
    explicit Ribbon(const RibbonContent& content, QWidget* parent = nullptr);
    ~Ribbon() override;

    void setContextVisible(const QString& key, bool visible);
    // Shows the categories of this context alone (of none for an empty key).
    // The category the user was on stays chosen: "Extras" of one device's
    // context becomes "Extras" of the next; without it, the first main one.
    void showContext(const QString& key);
    [[nodiscard]] bool isContextVisible(const QString& key) const;
    [[nodiscard]] QStringList contextKeys() const;

    // The titles of the tabs that are shown, in order.
    [[nodiscard]] QStringList visibleCategoryTitles() const;
    [[nodiscard]] QString currentCategoryTitle() const;
    // Makes the first shown tab of this title current (of a context, when given).
    bool setCurrentCategory(const QString& title, const QString& contextKey = {});

    // Drop-down lists and colour buttons: show a value without triggering.
    void setComboIndex(QAction* action, int index);
    [[nodiscard]] int comboIndex(QAction* action) const;
    void setColour(QAction* action, const QColor& colour);
    [[nodiscard]] QColor colour(QAction* action) const;

    void setLook(ApplicationLook look);
    [[nodiscard]] ApplicationLook look() const { return m_look; }

    // The widget that shows `action` on the current tab, or else on any tab.
    [[nodiscard]] QWidget* elementWidget(QAction* action) const;
    [[nodiscard]] QToolButton* applicationButton() const { return m_applicationButton; }
    [[nodiscard]] QToolButton* lookButton() const { return m_lookButton; }
    [[nodiscard]] RibbonTabBar* tabBar() const { return m_tabs; }

Q_SIGNALS:
    void currentCategoryChanged(const QString& title);

private:
    struct Tab
    {
        QString contextKey; // empty for the main categories
        QString title;
        QWidget* page = nullptr;
    };

    void addCategory(const RibbonCategory& category, const RibbonContext* context);
    QWidget* makePanel(const RibbonPanel& panel);
    QWidget* makeElement(const RibbonElement& element, QWidget* parent);
    void ensureCurrentVisible();
    void applyColours();

    RibbonTabBar* m_tabs;
    QStackedWidget* m_pages;
    QToolButton* m_applicationButton;
    QToolButton* m_lookButton;
    QToolButton* m_aboutButton = nullptr;
    std::vector<Tab> m_tabInfo;
    std::multimap<QAction*, QWidget*> m_elements;
    std::vector<QWidget*> m_panels;
    std::vector<QWidget*> m_separators;
    ApplicationLook m_look = kDefaultLook;
};

} // namespace widgets
