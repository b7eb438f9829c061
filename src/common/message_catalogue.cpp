#include "common/message_catalogue.h"

#include "common/named_messages.h"
#include "common/platform.h"

#include <QCoreApplication>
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
