/*
 * Turns a stored entry name into the text the user reads by translating its words and carrying its
 * digits over unchanged. The bank and index ending of a block entry is cut off first and put back
 * last. What remains is looked up whole, and only if that changes nothing is it split into words,
 * number and bracket part.
 */
#include "model/ListEntryName.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace model {

namespace {

// The page names live in the navigation tree's catalogue.
constexpr const char* kContext = "CNavTreeCtrl";

// Names of the shipped lists that are no item of a navigation tree: the
// device's general settings, the SMS module's settings and a light's colour.
[[maybe_unused]] constexpr const char* kListNames[] = {
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Geräteeinstellung"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Blau"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Adresse"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Antwortzeit"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Bedingung"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Minuten"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Nachricht"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "SMS pro Tag"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "SMS-Servicecenter"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "SMS-Versand"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Statusbericht"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Telefonnummer"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Uhrzeit vom Controller"),
    QT_TRANSLATE_NOOP("CNavTreeCtrl", "Verbindung zum Controller"),
};

// The lookup returns its source text when the catalogue has no entry, so an unknown name comes
// back unchanged and callers can detect it by comparing.
QString translated(const QString& text)
{
    const QByteArray source = text.toUtf8();
    return QCoreApplication::translate(kContext, source.constData());
}

// "Pumpengruppe 1", "Beleuchtung 1 (Blau)", "Temperatur 1 (Sensorindex = 2)".
QString translatedPageName(const QString& name)
{
    const QString whole = translated(name);
    if (whole != name)
        return whole;
    // The lazy first group leaves the number and the brackets to the later groups: "Beleuchtung 1
    // (Blau)" gives "Beleuchtung", " 1" and "Blau".
    static const QRegularExpression parts(QStringLiteral(R"(^(.*?)( \d+)?(?: \((.*)\))?$)"));
    const QRegularExpressionMatch m = parts.match(name);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return name;
    QString shown = translated(m.captured(1)) + m.captured(2);
    if (m.capturedStart(3) >= 0) {
        static const QRegularExpression sensorIndex(QStringLiteral(R"(^Sensorindex = (\d+)$)"));
        const QRegularExpressionMatch index = sensorIndex.match(m.captured(3));
        if (index.hasMatch())
            return QCoreApplication::translate(kContext, "%1 (Sensorindex = %2)")
                .arg(shown, index.captured(1));
        shown += QStringLiteral(" (") + translated(m.captured(3)) + u')';
    }
    return shown;
}

} // namespace

QString shownEntryName(const QString& stored)
{
    // A block entry: "<name> - <bank> - <index>".
    static const QRegularExpression block(QStringLiteral(R"(^(.*)( - \d+ - \d+)$)"));
    // The greedy first group leaves just the last two numbers to the second: "Pumpengruppe 2 - 0 -
    // 3" splits into "Pumpengruppe 2" and " - 0 - 3".
    const QRegularExpressionMatch m = block.match(stored);
    if (m.hasMatch())
        return translatedPageName(m.captured(1)) + m.captured(2);
    return translatedPageName(stored);
}

} // namespace model
