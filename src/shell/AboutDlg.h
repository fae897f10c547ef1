#pragma once

// "Info über Nerevo": the program's version and links to the maker's shops and
// product pages. At start-up it doubles as the splash screen, which closes
// itself after 10 s.
//
//   CAboutDlg(mainWindow, AboutLinks::FromSettings()).exec();            // from the ribbon
//   CAboutDlg(mainWindow, AboutLinks::FromSettings(), true).exec();      // splash

#include <QDialog>

#include <chrono>

class QTimer;

// The web addresses behind the links. They are settings ("Settings":
// "ShopUrl", "ShopUsaUrl", "SupportUrl"), empty by default; a link without an
// address is shown disabled.
struct AboutLinks
{
    QString shop;
    QString shopUsa;
    QString support;

    [[nodiscard]] static AboutLinks FromSettings();
};

class CAboutDlg final : public QDialog
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kSplashTime{10000};

    CAboutDlg(QWidget* parent, const AboutLinks& links, bool splash = false);

    [[nodiscard]] bool IsSplash() const { return m_splash; }

private:
    bool m_splash;
    QTimer* m_splashTimer = nullptr;
};
