#include "common/ini_reader.h"

#include <QByteArrayView>

namespace {

QString nameKey(const QString &name)
{
    return name.trimmed().toCaseFolded();
}

// Spaces and tabs only: other characters at the ends of a value, such as a CR
// that is not part of the line end, are kept.
QString withoutBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && (text[begin] == QLatin1Char(' ') || text[begin] == QLatin1Char('\t')))
        ++begin;
    while (end > begin && (text[end - 1] == QLatin1Char(' ') || text[end - 1] == QLatin1Char('\t')))
        --end;
    return text.sliced(begin, end - begin);
}

} // namespace

QString IniDocument::value(const QString &section, const QString &key) const
{
    const auto found = m_sections.constFind(nameKey(section));
    if (found == m_sections.cend())
        return {};
    return found->value(nameKey(key));
}

bool IniDocument::contains(const QString &section, const QString &key) const
{
    const auto found = m_sections.constFind(nameKey(section));
    return found != m_sections.cend() && found->contains(nameKey(key));
}

IniDocument ParseIni(const QByteArray &bytes)
{
    IniDocument document;
    QByteArrayView rest(bytes);
    if (rest.startsWith("\xEF\xBB\xBF"))
        rest = rest.sliced(3);

    // Null until the first section header: values before it belong nowhere.
    QHash<QString, QString> *section = nullptr;

    while (!rest.isEmpty()) {
        const qsizetype end = rest.indexOf('\n');
        QByteArrayView line = end < 0 ? rest : rest.first(end);
        rest = end < 0 ? QByteArrayView() : rest.sliced(end + 1);
        if (line.endsWith('\r'))
            line.chop(1);

        if (line.startsWith(';'))
            continue;

        const QString text = QString::fromUtf8(line);
        const QString trimmed = text.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = &document.m_sections[nameKey(trimmed.mid(1, trimmed.size() - 2))];
            continue;
        }

        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (!section || equals < 0)
            continue;
        const QString key = nameKey(text.left(equals));
        if (!section->contains(key))
            section->insert(key, withoutBlanks(text.mid(equals + 1)));
    }
    return document;
}
