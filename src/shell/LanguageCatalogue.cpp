/*
 * Switches the program between built-in German and translation catalogues loaded from disk.
 * FileName turns a language number into a file name, Folders gives the places to look, and Install
 * tries them in order and then loads Qt's matching catalogue. The two translators at the top are
 * owned here and stay alive while Qt uses them; each Install replaces both.
 */
#include "shell/LanguageCatalogue.h"

#include "platform/Folders.h"
#include "platform/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace LanguageCatalogue {

namespace {

std::unique_ptr<QTranslator> g_program;
std::unique_ptr<QTranslator> g_qt;

QString qtLocale(int language)
{
    // Language 3 borrows Qt's English texts; unknown values fall back to German.
    switch (language) {
    case 1:
    case 3:
        return QStringLiteral("en");
    case 2:
        return QStringLiteral("fr");
    default:
        return QStringLiteral("de");
    }
}

void removeAll()
{
    for (auto* t : {&g_program, &g_qt}) {
        if (*t) {
            // Qt keeps a plain pointer, so the translator is taken out before it is destroyed.
            QCoreApplication::removeTranslator(t->get());
            t->reset();
        }
    }
}

} // namespace

QStringList Folders()
{
    const QDir program(platform::programFolder());
    return {QDir::cleanPath(program.filePath(QStringLiteral("translations"))),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/nerevo/translations")))};
}

QString FileName(int language)
{
    switch (language) {
    case 1:
        return QStringLiteral("nerevo_en.qm");
    case 2:
        return QStringLiteral("nerevo_fr.qm");
    case 3:
        return QStringLiteral("nerevo_alt.qm");
    default:
        return {};
    }
}

bool Ships(int language)
{
    // English counts as present without a look at the disk, so Install(1) can still return false.
    if (language == 0 || language == 1)
        return true;
    const QString name = FileName(language);
    if (name.isEmpty())
        return false;
    for (const QString& folder : Folders()) {
        if (QFileInfo(QDir(folder).filePath(name)).isFile())
            return true;
    }
    return false;
}

bool Install(int language)
{
    removeAll();
    const QString name = FileName(language);
    // German needs no file. An unknown number such as 7 has an empty name, finds nothing and ends
    // as German with false returned.
    bool installed = language == 0;
    for (const QString& folder : Folders()) {
        const QString path = QDir(folder).filePath(name);
        if (name.isEmpty() || !QFileInfo(path).isFile())
            continue;
        auto program = std::make_unique<QTranslator>();
        if (program->load(path)) {
            g_program = std::move(program);
            QCoreApplication::installTranslator(g_program.get());
            installed = true;
            break;
        }
    }
    // Without the program's catalogue the whole program stays German, Qt's
    // own buttons and the dates too.
    const int shown = installed ? language : 0;
    auto qt = std::make_unique<QTranslator>();
    // Qt's catalogues come from Qt's own installation.
    if (qt->load(QStringLiteral("qtbase_") + qtLocale(shown),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = std::move(qt);
        QCoreApplication::installTranslator(g_qt.get());
    }
    platform::setProgramLanguage(shown);
    return installed;
}

} // namespace LanguageCatalogue
