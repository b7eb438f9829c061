#include "common/file_filter.h"

QStringList DialogFilters(const QString &filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString name = parts[i];
        QString pattern = parts[i + 1].trimmed();
        // "All files" is "*.*" on Windows; elsewhere a program or a file without a
        // dot in its name must show too.
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
            name.replace(QLatin1String("(*.*)"), QLatin1String("(*)"));
        }
        if (name.trimmed().isEmpty() && pattern.isEmpty())
            continue;
        // The dialog reads the patterns from the parentheses of the name.
        if (name.contains(QLatin1Char('(')) && name.contains(pattern))
            filters << name;
        else
            filters << name + QStringLiteral(" (") + QString(pattern).replace(QLatin1Char(';'), QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}
