#include "common/message_catalogue.h"

#include "common/named_messages.h"
#include "common/platform.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

QTranslator *InstallUserMessageCatalogue()
{
    static QTranslator catalogue;
    const QString language = LanguageCodeFromEnvironment();
    const QString folder = ExecutableFolder() + QStringLiteral("translations");
    if (!catalogue.load(QStringLiteral("voltsmith_") + language, folder))
        return nullptr;
    ApplyMessageCatalogue(catalogue);
    if (QCoreApplication::instance())
        QCoreApplication::installTranslator(&catalogue);
    return &catalogue;
}

QTranslator *InstallQtCatalogue(const QString &language)
{
    static QTranslator catalogue;
    static QString loadedLanguage;
    if (language != loadedLanguage) {
        QCoreApplication::removeTranslator(&catalogue);
        loadedLanguage.clear();
        if (!catalogue.load(QStringLiteral("qtbase_") + language,
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            return nullptr;
        loadedLanguage = language;
    }
    // Installing twice would only put it twice in the search list.
    QCoreApplication::removeTranslator(&catalogue);
    QCoreApplication::installTranslator(&catalogue);
    return &catalogue;
}
