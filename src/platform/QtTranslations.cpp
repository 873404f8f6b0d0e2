#include "platform/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace kavrel {

bool installQtTranslations(Language language) {
    if (language != Language::German) return true;
    auto* app = QCoreApplication::instance();
    if (!app) return false;
    // Owned by the application, so it lives as long as the boxes that use it.
    auto* translator = new QTranslator(app);
    if (!translator->load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

}  // namespace kavrel
