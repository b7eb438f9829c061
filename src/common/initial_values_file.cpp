#include "common/initial_values_file.h"

#include "common/program_info.h"
#include "common/whole_file.h"

#include <QStringDecoder>
#include <QXmlStreamReader>

#include <optional>

namespace {

const QString kInfo = QStringLiteral("info");
const QString kActiveElements = QStringLiteral("active_elements");
const QString kInputValues = QStringLiteral("input_values");

// The characters XML 1.0 allows in a document.
bool allowedInXml(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF)
           || (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// A cell text as element content. Any line break becomes CR LF, the file's own line
// end. A character XML 1.0 does not allow (a control character, a lone surrogate,
// U+FFFE) would make the whole file unreadable, so it is written as U+FFFD: the
// cell loses that character, the file stays loadable.
QString contentText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            out += c;
            out += text[++i];
            continue;
        }
        switch (c.unicode()) {
        case '&': out += QStringLiteral("&amp;"); break;
        case '<': out += QStringLiteral("&lt;"); break;
        case '>': out += QStringLiteral("&gt;"); break;
        case '\r':
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n'))
                ++i;
            out += QStringLiteral("\r\n");
            break;
        case '\n': out += QStringLiteral("\r\n"); break;
        default:
            // A surrogate that reaches this point has no partner.
            out += allowedInXml(c.unicode()) && !c.isSurrogate() ? c : QChar(QChar::ReplacementCharacter);
        }
    }
    return out;
}

class FileWriter {
public:
    void line(int level, const QString &text)
    {
        m_bytes += QByteArray(2 * level, ' ');
        m_bytes += text.toUtf8();
        m_bytes += "\r\n";
    }

    void textElement(int level, const QString &name, const QString &text)
    {
        line(level, QLatin1Char('<') + name + QLatin1Char('>') + contentText(text) + QStringLiteral("</")
                        + name + QLatin1Char('>'));
    }

    void group(int level, const QString &name, const QStringList &values)
    {
        const qsizetype count = qMin<qsizetype>(values.size(), InitialValuesWrittenPerGroup);
        if (count == 0) {
            line(level, QLatin1Char('<') + name + QStringLiteral("/>"));
            return;
        }
        line(level, QLatin1Char('<') + name + QLatin1Char('>'));
        for (qsizetype k = 0; k < count; ++k)
            textElement(level + 1, QStringLiteral("value_") + QString::number(k), values[k]);
        line(level, QStringLiteral("</") + name + QLatin1Char('>'));
    }

    QByteArray bytes() const { return m_bytes; }

private:
    QByteArray m_bytes;
};

bool isWhitespaceOnly(const QString &text)
{
    for (const QChar c : text) {
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n')
            && c != QLatin1Char('\r'))
            return false;
    }
    return true;
}

// Whether no start tag of `text` has more than InitialValuesAttributeLimit
// attributes, counted as the "=" outside quotes between its "<" and its ">":
// never fewer than the reader would take in before it returns the tag or fails.
// Comments, CDATA sections and processing instructions are skipped as the reader
// skips them; a DOCTYPE ("<!" of any other kind) is refused here already, since
// the reader would parse its whole internal subset before saying what it is.
bool attributesWithinLimit(QStringView text)
{
    const auto skipPast = [&text](qsizetype from, QStringView end) {
        const qsizetype found = text.indexOf(end, from);
        return found < 0 ? text.size() : found + end.size();
    };
    qsizetype i = 0;
    while ((i = text.indexOf(QLatin1Char('<'), i)) >= 0) {
        const QStringView rest = text.sliced(i);
        if (rest.startsWith(u"<!--")) {
            i = skipPast(i + 4, u"-->");
        } else if (rest.startsWith(u"<![CDATA[")) {
            i = skipPast(i + 9, u"]]>");
        } else if (rest.startsWith(u"<?")) {
            i = skipPast(i + 2, u"?>");
        } else if (rest.startsWith(u"<!")) {
            return false;
        } else {
            // A start or end tag; an end tag has no "=" outside quotes unless it
            // is an error the reader stops at.
            int equalsSigns = 0;
            QChar quote;
            for (++i; i < text.size(); ++i) {
                const QChar c = text[i];
                if (!quote.isNull()) {
                    if (c == quote)
                        quote = QChar();
                } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
                    quote = c;
                } else if (c == QLatin1Char('=')) {
                    if (++equalsSigns > InitialValuesAttributeLimit)
                        return false;
                } else if (c == QLatin1Char('>') || c == QLatin1Char('<')) {
                    break;
                }
            }
        }
    }
    return true;
}

// Builds the parts while the reader walks the document. Depth 1 is the document
// element, depth 2 a part, depth 3 an entry or a value, deeper levels are inside one.
class PartCollector {
public:
    void startElement(int depth, const QString &name)
    {
        if (depth == 2) {
            startPart(name);
        } else if (depth == 3 && m_part) {
            flushGroupText();
            m_entryName = name;
            m_entryText.clear();
            m_collecting = true;
        } else if (depth == 4 && m_collecting) {
            // The text ends at the first child element; text that was only the
            // indentation before it does not count.
            if (isWhitespaceOnly(m_entryText))
                m_entryText.clear();
            m_collecting = false;
        }
    }

    void characters(int depth, QStringView text)
    {
        if (depth == 3 && m_collecting && keepsMore())
            m_entryText += text;
        else if (depth == 2 && m_part && !m_part->isInfo && keepsMore())
            m_groupText += text;
    }

    void endElement(int depth)
    {
        if (depth == 3 && m_part) {
            if (m_part->isInfo)
                m_part->info.append({m_entryName, m_entryText});
            else if (keepsMore())
                m_part->values.append(m_entryText);
            m_entryText.clear();
            m_collecting = false;
        } else if (depth == 2 && m_part) {
            flushGroupText();
            m_parts.append(std::move(*m_part));
            m_part.reset();
        }
    }

    QList<InitialValuesFile::Part> takeParts() { return std::move(m_parts); }

private:
    void startPart(const QString &name)
    {
        InitialValuesFile::Part part;
        if (name == kInfo)
            part.isInfo = true;
        else if (name == kActiveElements)
            part.group = InitialValuesFile::GroupKind::ActiveElements;
        else if (name == kInputValues)
            part.group = InitialValuesFile::GroupKind::InputValues;
        else
            return;
        m_part = std::move(part);
    }

    // A group keeps its first values only; the texts of later ones are not even
    // gathered, so a file of many values costs no more than one of a few.
    bool keepsMore() const
    {
        return m_part && (m_part->isInfo || m_part->values.size() < InitialValuesKeptPerGroup);
    }

    // Non-blank text directly inside a group stands in a position of its own.
    void flushGroupText()
    {
        if (m_part && !m_part->isInfo && !isWhitespaceOnly(m_groupText) && keepsMore())
            m_part->values.append(m_groupText);
        m_groupText.clear();
    }

    QList<InitialValuesFile::Part> m_parts;
    std::optional<InitialValuesFile::Part> m_part;  // the part being read, if it matters
    QString m_groupText;
    QString m_entryName;
    QString m_entryText;
    bool m_collecting = false;  // inside an entry, before its first child element
};

} // namespace

QByteArray InitialValuesFileBytes(const QString &moduleCode, const QStringList &activeElements,
                                  const QStringList &inputValues)
{
    FileWriter writer;
    writer.line(0, QStringLiteral("<?xml version=\"1.0\"?>"));
    writer.line(0, QStringLiteral("<cav>"));
    writer.line(1, QStringLiteral("<info>"));
    writer.textElement(2, QStringLiteral("app_name"), QStringLiteral("voltsmith"));
    writer.textElement(2, QStringLiteral("app_version"), ProgramVersion);
    writer.textElement(2, QStringLiteral("module_id"), moduleCode);
    writer.line(1, QStringLiteral("</info>"));
    writer.group(1, kActiveElements, activeElements);
    writer.group(1, kInputValues, inputValues);
    writer.line(0, QStringLiteral("</cav>"));
    return writer.bytes();
}

bool ParseInitialValuesFile(const QByteArray &bytes, InitialValuesFile &file)
{
    file = {};
    if (bytes.size() > InitialValuesFileLimit)
        return false;

    // The file is UTF-8 whatever it declares: decoded here, strictly, and handed to
    // the reader as text, which makes the reader ignore any encoding declaration.
    // Stateless, so a sequence cut off at the end is an error, not a pending state.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return false;

    if (!attributesWithinLimit(text))
        return false;

    QXmlStreamReader reader(text);
    PartCollector collector;
    int depth = 0;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            // No DOCTYPE, hence no entity declarations, no expansion and nothing
            // fetched from elsewhere.
            return false;
        case QXmlStreamReader::EntityReference:
            return false;
        case QXmlStreamReader::StartElement:
            if (++depth > InitialValuesDepthLimit)
                return false;
            collector.startElement(depth, reader.name().toString());
            break;
        case QXmlStreamReader::Characters:
            collector.characters(depth, reader.text());
            break;
        case QXmlStreamReader::EndElement:
            collector.endElement(depth);
            --depth;
            break;
        default:
            // The declaration, comments and processing instructions carry nothing.
            break;
        }
    }
    if (reader.hasError())
        return false;
    file.parts = collector.takeParts();
    return true;
}

bool ReadInitialValuesFile(const QString &path, InitialValuesFile &file)
{
    file = {};
    QByteArray bytes;
    if (ReadSmallFile(path, InitialValuesFileLimit, bytes) != SmallFileRead::Read)
        return false;
    return ParseInitialValuesFile(bytes, file);
}

bool FillCellsFromFile(const InitialValuesFile &file, QStringList &elementCells, QStringList &inputCells)
{
    bool filled = false;
    for (const InitialValuesFile::Part &part : file.parts) {
        if (part.isInfo)
            continue;
        QStringList &cells = part.group == InitialValuesFile::GroupKind::ActiveElements ? elementCells : inputCells;
        for (int k = 0; k < part.values.size() && k < cells.size(); ++k)
            cells[k] = part.values[k];
        filled = true;
    }
    return filled;
}

QList<InitialValuesFinding> InitialValuesFindings(const InitialValuesFile &file, const QString &moduleCode,
                                                  const QString &programVersion)
{
    QList<InitialValuesFinding> findings;
    bool otherVersion = false;
    for (const InitialValuesFile::Part &part : file.parts) {
        for (const InitialValuesFile::InfoEntry &entry : part.info) {
            if (entry.name == QLatin1String("app_name") && entry.text != QLatin1String("voltsmith")) {
                findings.append({InitialValuesFinding::Kind::OtherProgram, entry.text});
                return findings;
            }
            if (entry.name == QLatin1String("app_version") && entry.text != programVersion && !otherVersion) {
                findings.append({InitialValuesFinding::Kind::OtherVersion, entry.text});
                otherVersion = true;
            }
            if (entry.name == QLatin1String("module_id") && entry.text != moduleCode) {
                findings.append({InitialValuesFinding::Kind::OtherModule, entry.text});
                return findings;
            }
        }
    }
    return findings;
}

QString PrintableFileText(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c == U'\\') {
            out += QStringLiteral("\\\\");
            continue;
        }
        switch (QChar::category(c)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            out += QStringLiteral("\\u{") + QString::number(uint(c), 16).toUpper().rightJustified(4, QLatin1Char('0'))
                   + QLatin1Char('}');
            break;
        default:
            out += QStringView(QChar::fromUcs4(c));
        }
    }
    return out;
}
