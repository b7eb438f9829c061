#include "common/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ExecutableFolder()
{
    QString folder;
#if defined(Q_OS_LINUX)
    const QFileInfo self(QStringLiteral("/proc/self/exe"));
    folder = QFileInfo(self.symLinkTarget()).absolutePath();
#endif
    if (folder.isEmpty() && QCoreApplication::instance())
        folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty())
        folder = QDir::currentPath();
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

QString LanguageCodeFromEnvironment()
{
    QString locale;
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = qEnvironmentVariable(variable);
        if (!locale.isEmpty())
            break;
    }
    if (locale.isEmpty() || locale == QLatin1String("C") || locale.startsWith(QLatin1String("C."))
        || locale == QLatin1String("POSIX"))
        return QStringLiteral("en");
    // "hu_HU.UTF-8", "de_DE@euro", "pt" → the language part, at most two letters.
    QString language;
    for (const QChar c : locale) {
        if (!c.isLetter())
            break;
        language += c.toLower();
    }
    language.truncate(2);
    return language.isEmpty() ? QStringLiteral("en") : language;
}
