#include "shell/LanguageCatalogue.h"

#include "platform/Folders.h"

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

bool Install(int language)
{
    removeAll();
    auto qt = std::make_unique<QTranslator>();
    // Qt's catalogues come from Qt's own installation.
    if (qt->load(QStringLiteral("qtbase_") + qtLocale(language),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = std::move(qt);
        QCoreApplication::installTranslator(g_qt.get());
    }
    const QString name = FileName(language);
    if (name.isEmpty())
        return language == 0;
    for (const QString& folder : Folders()) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        auto program = std::make_unique<QTranslator>();
        if (program->load(path)) {
            g_program = std::move(program);
            QCoreApplication::installTranslator(g_program.get());
            return true;
        }
    }
    // Without the program's catalogue the whole program stays German.
    removeAll();
    auto german = std::make_unique<QTranslator>();
    if (german->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        g_qt = std::move(german);
        QCoreApplication::installTranslator(g_qt.get());
    }
    return false;
}

} // namespace LanguageCatalogue
