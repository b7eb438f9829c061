#include "common/quantity_label.h"

#include "common/fixed_text.h"

#include <QStringList>

namespace {


// The first `count` fields; missing ones are empty, anything after the last
// wanted separator is ignored.
QStringList splitFields(const QString &label, int count)
{
    QStringList fields = label.left(FixedTextLength).split(QLatin1Char('|'));
    while (fields.size() < count)
        fields.append(QString());
    return fields.mid(0, count);
}

QString displayName(const QString &symbol, const QString &unit)
{
    return symbol + QStringLiteral(" [") + unit + QLatin1Char(']');
}

} // namespace

QString QuantityLabelField(const QString &label, int n)
{
    const QStringList fields = splitFields(label, 3);
    if (n >= 1 && n <= 3)
        return fields[n - 1];
    if (n == 4)
        return displayName(fields[0], fields[1]);
    return QString();
}

QString PositionedLabelField(const QString &label, int n)
{
    const QStringList fields = splitFields(label, 4);
    if (n >= 1 && n <= 4)
        return fields[n - 1];
    if (n == 5)
        return displayName(fields[1], fields[2]);
    return QString();
}
