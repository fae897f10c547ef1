/*
 * Maps each look to its name, its stored number and its colours, and applies one to the running
 * program. lookColours is the source of the colours: lookPalette takes the window, base and
 * highlight colours from it and adds fixed text colours, and applyApplicationLook installs the
 * result. The remaining colours of the set do not enter the palette. A new look needs an entry in
 * the enumeration, in allLooks, in lookName and in lookColours.
 */
#include "widgets/ApplicationLook.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyleFactory>

namespace widgets {

// lookFromId searches this list too, so a look left out here can no longer be restored from its
// stored number.
std::vector<ApplicationLook> allLooks()
{
    return {ApplicationLook::Blue, ApplicationLook::Black,     ApplicationLook::Silver,
            ApplicationLook::Aqua, ApplicationLook::WindowsXP, ApplicationLook::Windows7};
}

QString lookName(ApplicationLook look)
{
    switch (look) {
    case ApplicationLook::Blue:
        return QCoreApplication::translate("widgets::ApplicationLook", "Blau");
    case ApplicationLook::Black:
        return QCoreApplication::translate("widgets::ApplicationLook", "Schwarz");
    case ApplicationLook::Silver:
        return QCoreApplication::translate("widgets::ApplicationLook", "Silber");
    case ApplicationLook::Aqua:
        return QCoreApplication::translate("widgets::ApplicationLook", "Aqua");
    case ApplicationLook::WindowsXP:
        return QStringLiteral("Windows XP");
    case ApplicationLook::Windows7:
        return QStringLiteral("Windows 7");
    }
    // Reached only by a value outside the enumeration, for instance one made by a cast.
    return {};
}

int lookId(ApplicationLook look)
{
    return static_cast<int>(look);
}

// 216 gives Black, 205 gives the Windows XP look, and 999 gives `current`. 207 is absent from the
// range test below because it is the number of the Windows XP look itself and is found in the
// loop.
ApplicationLook lookFromId(int id, ApplicationLook current)
{
    for (ApplicationLook look : allLooks()) {
        if (lookId(look) == id)
            return look;
    }
    // The plain looks of earlier versions (205, 206, 208 to 210).
    if (id == 205 || id == 206 || (id >= 208 && id <= 210))
        return ApplicationLook::WindowsXP;
    return current;
}

// The values fill LookColours by position: ribbon, ribbonText, panel, panelTitle, border, window,
// base, highlight. Reordering the struct's fields would silently swap colours in every look.
LookColours lookColours(ApplicationLook look)
{
    switch (look) {
    case ApplicationLook::Blue:
        return {QColor(0xbf, 0xdb, 0xff), QColor(0x15, 0x42, 0x8b), QColor(0xe3, 0xef, 0xff),
                QColor(0x3e, 0x6a, 0xaa), QColor(0x8d, 0xb2, 0xe3), QColor(0xe4, 0xec, 0xf7),
                QColor(0xff, 0xff, 0xff), QColor(0x3d, 0x7b, 0xd6)};
    case ApplicationLook::Black:
        return {QColor(0x3b, 0x3b, 0x3b), QColor(0xf0, 0xf0, 0xf0), QColor(0xe8, 0xe8, 0xe8),
                QColor(0x4c, 0x4c, 0x4c), QColor(0x9a, 0x9a, 0x9a), QColor(0xe6, 0xe6, 0xe6),
                QColor(0xff, 0xff, 0xff), QColor(0x5a, 0x7d, 0xa8)};
    case ApplicationLook::Silver:
        return {QColor(0xd8, 0xdb, 0xe0), QColor(0x30, 0x30, 0x30), QColor(0xf2, 0xf3, 0xf5),
                QColor(0x55, 0x5a, 0x64), QColor(0xa7, 0xab, 0xb0), QColor(0xee, 0xef, 0xf1),
                QColor(0xff, 0xff, 0xff), QColor(0x6b, 0x87, 0xab)};
    case ApplicationLook::Aqua:
        return {QColor(0xc4, 0xd9, 0xe6), QColor(0x1f, 0x40, 0x58), QColor(0xe7, 0xf2, 0xf7),
                QColor(0x2d, 0x6b, 0x8a), QColor(0x86, 0xb4, 0xcb), QColor(0xe9, 0xf2, 0xf6),
                QColor(0xff, 0xff, 0xff), QColor(0x1f, 0x8c, 0xb8)};
    case ApplicationLook::WindowsXP:
        return {QColor(0xec, 0xe9, 0xd8), QColor(0x00, 0x00, 0x00), QColor(0xf6, 0xf5, 0xee),
                QColor(0x00, 0x3c, 0x9c), QColor(0xac, 0xa8, 0x99), QColor(0xec, 0xe9, 0xd8),
                QColor(0xff, 0xff, 0xff), QColor(0x31, 0x6a, 0xc5)};
    case ApplicationLook::Windows7:
        return {QColor(0xdf, 0xe9, 0xf5), QColor(0x1e, 0x39, 0x5b), QColor(0xf5, 0xf9, 0xfe),
                QColor(0x4c, 0x60, 0x7a), QColor(0xb6, 0xc8, 0xdf), QColor(0xf0, 0xf0, 0xf0),
                QColor(0xff, 0xff, 0xff), QColor(0x33, 0x99, 0xff)};
    }
    // For values outside the enumeration. The call goes only one level deep, because the default
    // look has its own case above.
    return lookColours(kDefaultLook);
}

QPalette lookPalette(ApplicationLook look)
{
    const LookColours c = lookColours(look);
    QPalette palette;
    palette.setColor(QPalette::Window, c.window);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Base, c.base);
    // Alternate rows are the window colour made 4 percent brighter, so they follow the look
    // without a colour of their own.
    palette.setColor(QPalette::AlternateBase, c.window.lighter(104));
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Button, c.window);
    palette.setColor(QPalette::ButtonText, Qt::black);
    palette.setColor(QPalette::Highlight, c.highlight);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::ToolTipBase, QColor(0xff, 0xff, 0xe1));
    palette.setColor(QPalette::ToolTipText, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0x70, 0x70, 0x70));
    // Setting a colour without naming a group sets it for all groups, so the grey for disabled
    // controls has to come after the black texts above or it would be overwritten.
    palette.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    return palette;
}

void applyApplicationLook(ApplicationLook look)
{
    // When the style cannot be made, the current one stays and only the palette changes. The
    // application takes ownership of the style object.
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    // Set after the style, since a change of style may bring its own palette with it.
    QApplication::setPalette(lookPalette(look));
}

} // namespace widgets
