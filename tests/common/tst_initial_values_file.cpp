// The initial-values file: the writer's bytes against a byte-exact fixture, what a
// written file gives back, the reading rules for files written elsewhere, and the
// files the reader must refuse without crashing, hanging or growing without bound.
#include "common/initial_values_file.h"
#include "common/program_info.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

QByteArray fixture(const QString &name)
{
    QFile file(QStringLiteral(VOLTSMITH_FIXTURES "/") + name);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().replace("@PROGRAM_VERSION@", ProgramVersion.toUtf8());
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The parts as lines: a heading per part, then "name=text" per info entry or one
// line per value, so a comparison failure shows the first line that differs.
QStringList describe(const InitialValuesFile &file)
{
    QStringList lines;
    for (const InitialValuesFile::Part &part : file.parts) {
        if (part.isInfo) {
            lines << QStringLiteral("[info]");
            for (const InitialValuesFile::InfoEntry &entry : part.info)
                lines << entry.name + QLatin1Char('=') + entry.text;
        } else {
            lines << (part.group == InitialValuesFile::GroupKind::ActiveElements
                          ? QStringLiteral("[active_elements]")
                          : QStringLiteral("[input_values]"));
            lines += part.values;
        }
    }
    return lines;
}

QStringList writtenInfo(const QString &moduleCode)
{
    return {QStringLiteral("[info]"), QStringLiteral("app_name=voltsmith"),
            QStringLiteral("app_version=") + ProgramVersion, QStringLiteral("module_id=") + moduleCode};
}

// A document whose input_values group holds `groupContent`.
QByteArray inputValuesDocument(const QByteArray &groupContent)
{
    return "<?xml version=\"1.0\"?>\r\n<cav><input_values>" + groupContent + "</input_values></cav>\r\n";
}

// Elements nested `depth` deep, the document element counting as the first.
QByteArray nestedDocument(int depth)
{
    const int inner = depth - 3;
    return "<cav><input_values><value_0>" + QByteArray("<e>").repeated(inner)
           + QByteArray("</e>").repeated(inner) + "</value_0></input_values></cav>";
}

// A valid small document padded after its end with line breaks to `size` bytes.
QByteArray paddedDocument(qsizetype size)
{
    const QByteArray document = inputValuesDocument("<value_0>1</value_0>");
    return document + QByteArray(size - document.size(), '\n');
}

// ` a0=''` ... for `count` attributes.
QByteArray attributes(int count)
{
    QByteArray text;
    for (int k = 0; k < count; ++k)
        text += " a" + QByteArray::number(k) + "=''";
    return text;
}

// A file of `limit` bytes whose `info` start tag repeats `attribute` (given a
// number of its own) as often as it fits.
QByteArray manyAttributes(const QByteArray &head, const QByteArray &attribute, qsizetype limit)
{
    QByteArray bytes = head + "<info";
    const QByteArray tail = "/></cav>";
    for (int k = 0;; ++k) {
        QByteArray next = attribute;
        next.replace('#', QByteArray::number(k, 36));
        if (bytes.size() + next.size() + tail.size() > limit)
            break;
        bytes += next;
    }
    return bytes + tail;
}

QStringList numbers(int count)
{
    QStringList texts;
    for (int k = 0; k < count; ++k)
        texts << QString::number(k);
    return texts;
}

} // namespace

class TestInitialValuesFile : public QObject {
    Q_OBJECT

private slots:
    void writesTheFileByteExact()
    {
        const QByteArray expected = fixture(QStringLiteral("cav_vs08.cav"));
        QVERIFY(!expected.isEmpty());
        QCOMPARE(InitialValuesFileBytes(QStringLiteral("vs08"), {"5.6", "5", "40"}, {"9", "12", "0", "20"}),
                 expected);
    }

    void writesEachValueLine_data()
    {
        QTest::addColumn<QString>("moduleCode");
        QTest::addColumn<QStringList>("activeElements");
        QTest::addColumn<QStringList>("inputValues");
        QTest::addColumn<QByteArray>("lines");

        QTest::newRow("module without elements gives one empty-element tag")
            << "vs01" << QStringList{} << QStringList{"12", "1", "50"}
            << QByteArray("  </info>\r\n  <active_elements/>\r\n  <input_values>\r\n");
        QTest::newRow("no values at all: two empty-element tags, then the end")
            << "vs01" << QStringList{} << QStringList{}
            << QByteArray("  <active_elements/>\r\n  <input_values/>\r\n</cav>\r\n");
        QTest::newRow("empty cell is a start and an end tag")
            << "vs08" << QStringList{"5.6", ""} << QStringList{}
            << QByteArray("\r\n    <value_1></value_1>\r\n  </active_elements>\r\n");
        QTest::newRow("markup characters escaped")
            << "vs01" << QStringList{} << QStringList{"1<2&3>0"}
            << QByteArray("\r\n    <value_0>1&lt;2&amp;3&gt;0</value_0>\r\n");
        QTest::newRow("an entity typed into a cell stays text")
            << "vs01" << QStringList{} << QStringList{"&amp;"}
            << QByteArray("<value_0>&amp;amp;</value_0>");
        QTest::newRow("quotes, apostrophes and tabs written as they are")
            << "vs01" << QStringList{} << QStringList{"\"a\"\t'b'"}
            << QByteArray("<value_0>\"a\"\t'b'</value_0>");
        QTest::newRow("CR LF in a cell stays CR LF")
            << "vs01" << QStringList{} << QStringList{"a\r\nb"} << QByteArray("<value_0>a\r\nb</value_0>");
        QTest::newRow("lone LF becomes CR LF")
            << "vs01" << QStringList{} << QStringList{"a\nb"} << QByteArray("<value_0>a\r\nb</value_0>");
        QTest::newRow("lone CR becomes CR LF")
            << "vs01" << QStringList{} << QStringList{"a\rb"} << QByteArray("<value_0>a\r\nb</value_0>");
        QTest::newRow("LF CR is two line breaks")
            << "vs01" << QStringList{} << QStringList{"a\n\rb"}
            << QByteArray("<value_0>a\r\n\r\nb</value_0>");
        QTest::newRow("non-ASCII written as UTF-8")
            << "vs01" << QStringList{} << QStringList{QString::fromUtf8("4,7 µF Ω")}
            << QByteArray("<value_0>4,7 \xC2\xB5" "F \xCE\xA9</value_0>");
        QTest::newRow("character beyond the BMP written as one UTF-8 sequence")
            << "vs01" << QStringList{} << QStringList{QString::fromUtf8("\xF0\x9F\x94\x8C")}
            << QByteArray("<value_0>\xF0\x9F\x94\x8C</value_0>");
        QTest::newRow("control character written as U+FFFD")
            << "vs01" << QStringList{} << QStringList{QStringLiteral("a\x01z\x1F")}
            << QByteArray("<value_0>a\xEF\xBF\xBDz\xEF\xBF\xBD</value_0>");
        QTest::newRow("lone surrogates written as U+FFFD")
            << "vs01" << QStringList{} << QStringList{QString(QChar(0xD83D)) + 'x' + QChar(0xDD0C)}
            << QByteArray("<value_0>\xEF\xBF\xBDx\xEF\xBF\xBD</value_0>");
        QTest::newRow("U+FFFE and U+FFFF written as U+FFFD")
            << "vs01" << QStringList{} << QStringList{QString(QChar(0xFFFE)) + QChar(0xFFFF)}
            << QByteArray("<value_0>\xEF\xBF\xBD\xEF\xBF\xBD</value_0>");
        QTest::newRow("module code escaped like a cell")
            << "a<b" << QStringList{} << QStringList{}
            << QByteArray("    <module_id>a&lt;b</module_id>\r\n");
        QTest::newRow("at most 15 values per group")
            << "vs01" << numbers(20) << QStringList{}
            << QByteArray("    <value_14>14</value_14>\r\n  </active_elements>\r\n");
    }

    void writesEachValueLine()
    {
        QFETCH(QString, moduleCode);
        QFETCH(QStringList, activeElements);
        QFETCH(QStringList, inputValues);
        QFETCH(QByteArray, lines);

        const QByteArray bytes = InitialValuesFileBytes(moduleCode, activeElements, inputValues);
        QVERIFY2(bytes.contains(lines), bytes.constData());
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\"?>\r\n<cav>\r\n  <info>\r\n"));
        QVERIFY(bytes.endsWith("\r\n</cav>\r\n"));
    }

    void readsBackWhatItWrote_data()
    {
        QTest::addColumn<QString>("moduleCode");
        QTest::addColumn<QStringList>("activeElements");
        QTest::addColumn<QStringList>("inputValues");
        QTest::addColumn<QStringList>("elementsBack");
        QTest::addColumn<QStringList>("inputsBack");

        const QStringList example{"5.6", "5", "40"};
        QTest::newRow("module with both groups")
            << "vs08" << example << QStringList{"9", "12", "0", "20"} << example
            << QStringList{"9", "12", "0", "20"};
        QTest::newRow("no values at all") << "vs01" << QStringList{} << QStringList{} << QStringList{}
                                          << QStringList{};
        QTest::newRow("empty cells keep their positions")
            << "vs08" << QStringList{"", "5", ""} << QStringList{""} << QStringList{"", "5", ""}
            << QStringList{""};
        QTest::newRow("markup characters")
            << "vs01" << QStringList{} << QStringList{"1<2&3", "<value_0>", "]]>", "&lt;"}
            << QStringList{} << QStringList{"1<2&3", "<value_0>", "]]>", "&lt;"};
        const QStringList nonAscii{QString::fromUtf8("5,6 µF"), QString::fromUtf8("Ω\xF0\x9F\x94\x8C"),
                                   QString::fromUtf8("Größe")};
        QTest::newRow("non-ASCII") << "vs01" << QStringList{} << nonAscii << QStringList{} << nonAscii;
        QTest::newRow("whitespace kept, even a blank cell")
            << "vs01" << QStringList{} << QStringList{" 5 ", "  ", "\t"} << QStringList{}
            << QStringList{" 5 ", "  ", "\t"};
        QTest::newRow("every line break comes back as LF")
            << "vs01" << QStringList{} << QStringList{"a\r\nb", "c\rd", "e\nf"} << QStringList{}
            << QStringList{"a\nb", "c\nd", "e\nf"};
        QTest::newRow("characters XML forbids come back as U+FFFD")
            << "vs01" << QStringList{} << QStringList{QStringLiteral("a\x01z"), QString(QChar(0xDC00))}
            << QStringList{} << QStringList{QString::fromUtf8("a\xEF\xBF\xBDz"), QString::fromUtf8("\xEF\xBF\xBD")};
        QTest::newRow("the first 15 values of each group")
            << "vs01" << numbers(16) << numbers(40) << numbers(15) << numbers(15);
    }

    void readsBackWhatItWrote()
    {
        QFETCH(QString, moduleCode);
        QFETCH(QStringList, activeElements);
        QFETCH(QStringList, inputValues);
        QFETCH(QStringList, elementsBack);
        QFETCH(QStringList, inputsBack);

        InitialValuesFile file;
        QVERIFY(ParseInitialValuesFile(InitialValuesFileBytes(moduleCode, activeElements, inputValues), file));
        const QStringList expected = writtenInfo(moduleCode) + QStringList{"[active_elements]"} + elementsBack
                                     + QStringList{"[input_values]"} + inputsBack;
        QCOMPARE(describe(file), expected);
    }

    void readsGroupChildrenByPosition_data()
    {
        QTest::addColumn<QByteArray>("groupContent");
        QTest::addColumn<QStringList>("values");

        QTest::newRow("names do not matter, positions do")
            << QByteArray("<value_5>1</value_5><value_9>2</value_9>") << QStringList{"1", "2"};
        QTest::newRow("any element name takes a position")
            << QByteArray("<x>a</x><value_0>b</value_0>") << QStringList{"a", "b"};
        QTest::newRow("element without content is an empty text")
            << QByteArray("<value_0/><value_1></value_1>") << QStringList{"", ""};
        QTest::newRow("indentation between elements is not a child")
            << QByteArray("\r\n    <value_0>1</value_0>\r\n    \t<value_1>2</value_1>\r\n  ")
            << QStringList{"1", "2"};
        QTest::newRow("text kept verbatim, whitespace included")
            << QByteArray("<v> 1 \t</v><v>\r\n</v>") << QStringList{" 1 \t", "\n"};
        QTest::newRow("entities and CDATA resolved into the text")
            << QByteArray("<v>a&lt;b&amp;&#x3A9;<![CDATA[<c>&amp;]]>d</v>")
            << QStringList{QString::fromUtf8("a<b&Ω<c>&amp;d")};
        QTest::newRow("first child an element: empty text")
            << QByteArray("<v><w>1</w></v>") << QStringList{""};
        QTest::newRow("indentation before a first child element is no text")
            << QByteArray("<v>\r\n  <w>1</w>\r\n</v>") << QStringList{""};
        QTest::newRow("text ends at the first child element")
            << QByteArray("<v>1<w>2</w>3</v>") << QStringList{"1"};
        QTest::newRow("comments inside a value are left out")
            << QByteArray("<v>1<!-- x -->2</v>") << QStringList{"12"};
        QTest::newRow("elements inside a value take no positions")
            << QByteArray("<v><w/><w/></v><v>2</v>") << QStringList{"", "2"};
        QTest::newRow("text directly in the group takes a position")
            << QByteArray("x<v>1</v> y ") << QStringList{"x", "1", " y "};
    }

    void readsGroupChildrenByPosition()
    {
        QFETCH(QByteArray, groupContent);
        QFETCH(QStringList, values);

        InitialValuesFile file;
        QVERIFY(ParseInitialValuesFile(inputValuesDocument(groupContent), file));
        QCOMPARE(describe(file), QStringList{"[input_values]"} + values);
    }

    // Parts in document order, info entries in theirs; other children of the
    // document element skipped with everything inside them; names case-sensitive.
    void readsPartsInDocumentOrder()
    {
        const QByteArray bytes = "<saved_design>\n"
                                 "  <other><info><app_name>x</app_name></info></other>\n"
                                 "  <input_values><value_0>1</value_0></input_values>\n"
                                 "  <info>t<module_id>vs01</module_id><app_name>voltsmith</app_name>"
                                 "<app_name>again</app_name><app_version><x/>0.2.1</app_version>"
                                 "<note/></info>\n"
                                 "  stray text\n"
                                 "  <active_elements><value_0>2</value_0></active_elements>\n"
                                 "  <Info><app_name>case</app_name></Info>\n"
                                 "  <INPUT_VALUES><value_0>3</value_0></INPUT_VALUES>\n"
                                 "  <input_values/>\n"
                                 "</saved_design>\n";
        InitialValuesFile file;
        QVERIFY(ParseInitialValuesFile(bytes, file));
        QCOMPARE(describe(file),
                 (QStringList{"[input_values]", "1", "[info]", "module_id=vs01", "app_name=voltsmith",
                              "app_name=again", "app_version=", "note=", "[active_elements]", "2",
                              "[input_values]"}));
    }

    void keepsAtMost64ValuesPerGroup()
    {
        QByteArray many;
        for (int k = 0; k < 1000; ++k)
            many += "<value_" + QByteArray::number(k) + '>' + QByteArray::number(k) + "</value_"
                    + QByteArray::number(k) + '>';
        const QByteArray bytes = "<cav><active_elements>" + many + "</active_elements><input_values>"
                                 + QByteArray("t<v/>").repeated(1000) + "</input_values><info><a>b</a></info></cav>";
        InitialValuesFile file;
        QVERIFY(ParseInitialValuesFile(bytes, file));
        QCOMPARE(file.parts.size(), 3);
        QCOMPARE(file.parts[0].values, numbers(64));
        QCOMPARE(file.parts[1].values.size(), 64);
        QCOMPARE(file.parts[1].values.first(), QStringLiteral("t"));
        QCOMPARE(file.parts[1].values.last(), QString());
        QCOMPARE(describe(file).mid(130), (QStringList{"[info]", "a=b"}));
    }

    void refusesBadFiles_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const QByteArray written = InitialValuesFileBytes(QStringLiteral("vs08"), {"5.6"}, {"9", "12"});
        QTest::newRow("empty file") << QByteArray();
        QTest::newRow("not XML") << QByteArray("Uz=5.6\r\nIzmin=5\r\n");
        QTest::newRow("truncated file") << written.left(written.size() / 2);
        QTest::newRow("end tag missing") << written.left(written.size() - 8);
        QTest::newRow("mismatched end tag") << QByteArray("<cav><info></cav></info>");
        QTest::newRow("second document element") << QByteArray("<cav/>\r\n<cav/>");
        QTest::newRow("billion laughs")
            << QByteArray("<?xml version=\"1.0\"?>\n<!DOCTYPE cav [\n"
                          " <!ENTITY a \"lollollollollollollollollollol\">\n"
                          " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n"
                          " <!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n"
                          " <!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">\n"
                          " <!ENTITY e \"&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;\">\n"
                          " <!ENTITY f \"&e;&e;&e;&e;&e;&e;&e;&e;&e;&e;\">\n"
                          " <!ENTITY g \"&f;&f;&f;&f;&f;&f;&f;&f;&f;&f;\">\n"
                          " <!ENTITY h \"&g;&g;&g;&g;&g;&g;&g;&g;&g;&g;\">\n"
                          " <!ENTITY i \"&h;&h;&h;&h;&h;&h;&h;&h;&h;&h;\">\n"
                          "]>\n<cav><input_values><value_0>&i;</value_0></input_values></cav>\n");
        QTest::newRow("internal entity, used once")
            << QByteArray("<!DOCTYPE cav [<!ENTITY u \"12\">]>"
                          "<cav><input_values><value_0>&u;</value_0></input_values></cav>");
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE cav [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<cav><input_values><value_0>&x;</value_0></input_values></cav>");
        QTest::newRow("external DTD")
            << QByteArray("<!DOCTYPE cav SYSTEM \"http://example.invalid/cav.dtd\"><cav/>");
        QTest::newRow("DOCTYPE without declarations") << QByteArray("<!DOCTYPE cav><cav/>");
        QTest::newRow("entity never declared")
            << inputValuesDocument("<value_0>&x;</value_0>");
        QTest::newRow("nesting 17 deep") << nestedDocument(17);
        QTest::newRow("nesting 100,000 deep") << nestedDocument(100000);
        QTest::newRow("invalid UTF-8 byte") << inputValuesDocument("<value_0>5\xFF</value_0>");
        QTest::newRow("Latin-1 text") << inputValuesDocument("<value_0>4,7 \xB5" "F</value_0>");
        QTest::newRow("overlong UTF-8 for '<'") << inputValuesDocument("<value_0>\xC0\xBC</value_0>");
        QTest::newRow("UTF-8 encoded surrogate") << inputValuesDocument("<value_0>\xED\xA0\x80</value_0>");
        QTest::newRow("UTF-8 sequence cut off at the end") << inputValuesDocument("") + "\xE2\x82";
        QTest::newRow("control character in a value") << inputValuesDocument("<value_0>\x01</value_0>");
        QTest::newRow("reference to a control character")
            << inputValuesDocument("<value_0>&#1;</value_0>");
        QTest::newRow("one byte over 64 KiB") << paddedDocument(64 * 1024 + 1);
        QTest::newRow("17 attributes on one element") << inputValuesDocument("<v" + attributes(17) + ">1</v>");
        QTest::newRow("17 attributes, one value holding a '>'")
            << inputValuesDocument("<v a='>'" + attributes(16) + ">1</v>");
        QTest::newRow("17 namespace declarations")
            << QByteArray("<cav") + QByteArray(" xmlns:p='u'").repeated(17) + "/>";
    }

    // Refused through both entries, the file given as bytes and on disk, and the
    // caller's structure left empty.
    void refusesBadFiles()
    {
        QFETCH(QByteArray, bytes);

        InitialValuesFile file;
        file.parts.append(InitialValuesFile::Part{});
        QVERIFY(!ParseInitialValuesFile(bytes, file));
        QVERIFY(file.parts.isEmpty());

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("design.cav"));
        QVERIFY(writeFile(path, bytes));
        file.parts.append(InitialValuesFile::Part{});
        QVERIFY(!ReadInitialValuesFile(path, file));
        QVERIFY(file.parts.isEmpty());
    }

    void acceptsFilesAtTheLimits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("parts");

        QTest::newRow("nesting 16 deep") << nestedDocument(16) << QStringList{"[input_values]", ""};
        QTest::newRow("exactly 64 KiB") << paddedDocument(64 * 1024) << QStringList{"[input_values]", "1"};
        QTest::newRow("16 attributes, ignored")
            << inputValuesDocument("<v" + attributes(16) + ">1</v>") << QStringList{"[input_values]", "1"};
        QTest::newRow("equals signs in values, text, comments, CDATA and instructions do not count")
            << inputValuesDocument("<v a='=' b=\"==\"" + attributes(14) + ">" + QByteArray(40, '=')
                                   + "<!--" + attributes(20) + "--><![CDATA[" + attributes(20) + "]]><?pi "
                                   + attributes(20) + "?></v>")
            << QStringList{"[input_values]", QString::fromLatin1(QByteArray(40, '=') + attributes(20))};
        QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + inputValuesDocument("<v>1</v>")
                                         << QStringList{"[input_values]", "1"};
        QTest::newRow("UTF-8 whatever the declaration says")
            << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><cav><input_values>"
                          "<v>\xC2\xB5" "F</v></input_values></cav>")
            << QStringList{"[input_values]", QString::fromUtf8("µF")};
        QTest::newRow("processing instruction and comments")
            << QByteArray("<?xml version=\"1.0\"?><!-- a --><?app x?><cav><!-- b --><info><!-- c -->"
                          "<app_name>voltsmith</app_name></info></cav><!-- d -->")
            << QStringList{"[info]", "app_name=voltsmith"};
    }

    void acceptsFilesAtTheLimits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, parts);

        InitialValuesFile file;
        QVERIFY(ParseInitialValuesFile(bytes, file));
        QCOMPARE(describe(file), parts);

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("design.cav"));
        QVERIFY(writeFile(path, bytes));
        InitialValuesFile fromDisk;
        QVERIFY(ReadInitialValuesFile(path, fromDisk));
        QCOMPARE(describe(fromDisk), parts);
    }

    // The XML reader spends time growing with the square of a start tag's
    // attributes (46 s for 140,000); any file inside the size limit must load or
    // fail within a second.
    void largeFilesLoadOrFailQuickly_data()
    {
        QTest::addColumn<QByteArray>("bytes");

        const qsizetype limit = InitialValuesFileLimit;
        QTest::newRow("distinct attributes") << manyAttributes("<cav>", " a#=''", limit);
        QTest::newRow("prefixed attributes")
            << manyAttributes("<cav xmlns:p='urn:p'>", " p:a#=''", limit);
        QTest::newRow("namespace declarations") << manyAttributes("<cav>", " xmlns:p#='urn:p'", limit);
        QTest::newRow("one attribute repeated") << manyAttributes("<cav>", " a=''", limit);
        QTest::newRow("attributes with a '>' in each value") << manyAttributes("<cav>", " a#='>'", limit);
        QTest::newRow("1 MiB of attributes") << manyAttributes("<cav>", " a#=''", 1024 * 1024);

        QByteArray tags = "<cav><input_values>";
        const QByteArray tag = "<v" + attributes(16) + ">1</v>";
        while (tags.size() + tag.size() + 32 < limit)
            tags += tag;
        QTest::newRow("elements of 16 attributes each") << tags + "</input_values></cav>";
    }

    void largeFilesLoadOrFailQuickly()
    {
        QFETCH(QByteArray, bytes);

        QElapsedTimer timer;
        timer.start();
        InitialValuesFile file;
        ParseInitialValuesFile(bytes, file);
        QVERIFY2(timer.elapsed() < 1000, QByteArray::number(timer.elapsed()) + " ms");
    }

    void findingsOfTheInfo_data()
    {
        QTest::addColumn<QByteArray>("infoParts");  // children of the document element
        QTest::addColumn<QStringList>("findings");   // kind letter (V, P, M) and text

        const QByteArray own = "<app_name>voltsmith</app_name><app_version>0.2.1</app_version>";
        QTest::newRow("own file: nothing to say") << "<info>" + own + "<module_id>vs08</module_id></info>"
                                                  << QStringList{};
        QTest::newRow("no info at all") << QByteArray() << QStringList{};
        QTest::newRow("another version: one warning")
            << QByteArray("<info><app_version>0.2.0</app_version><module_id>vs08</module_id></info>")
            << QStringList{"V0.2.0"};
        QTest::newRow("2,000 other versions: still one warning")
            << "<info>" + QByteArray("<app_version>0.1</app_version>").repeated(2000) + "</info>"
            << QStringList{"V0.1"};
        QTest::newRow("other versions across info parts: the first one")
            << QByteArray("<info><app_version>1</app_version></info><info><app_version>2</app_version></info>")
            << QStringList{"V1"};
        QTest::newRow("another program ends the list")
            << QByteArray("<info><app_name>other</app_name><app_version>0.1</app_version>"
                          "<module_id>vs01</module_id></info>")
            << QStringList{"Pother"};
        QTest::newRow("in file order: warning, then another module")
            << QByteArray("<info><app_version>0.1</app_version><app_version>0.2</app_version>"
                          "<module_id>vs01</module_id><app_name>other</app_name></info>")
            << QStringList{"V0.1", "Mvs01"};
        QTest::newRow("a later module_id that differs")
            << QByteArray("<info><module_id>vs08</module_id></info><info><module_id>vs02</module_id>"
                          "<app_version>0.1</app_version></info>")
            << QStringList{"Mvs02"};
        QTest::newRow("module code is case-sensitive")
            << QByteArray("<info><module_id>VS08</module_id></info>") << QStringList{"MVS08"};
        QTest::newRow("empty module_id differs") << QByteArray("<info><module_id/></info>") << QStringList{"M"};
        QTest::newRow("entries outside info do not count")
            << QByteArray("<input_values><app_name>other</app_name></input_values>") << QStringList{};
    }

    void findingsOfTheInfo()
    {
        QFETCH(QByteArray, infoParts);
        QFETCH(QStringList, findings);

        InitialValuesFile file;
        QVERIFY(ParseInitialValuesFile("<cav>" + infoParts + "</cav>", file));
        QStringList found;
        for (const InitialValuesFinding &finding :
             InitialValuesFindings(file, QStringLiteral("vs08"), QStringLiteral("0.2.1"))) {
            const char *kind = finding.kind == InitialValuesFinding::Kind::OtherVersion   ? "V"
                               : finding.kind == InitialValuesFinding::Kind::OtherProgram ? "P"
                                                                                          : "M";
            found << QLatin1String(kind) + finding.text;
            QCOMPARE(finding.refusesLoad(), finding.kind != InitialValuesFinding::Kind::OtherVersion);
        }
        QCOMPARE(found, findings);
    }

    void printableFileText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");

        QTest::newRow("plain and non-ASCII text kept")
            << QString::fromUtf8("vs08 Ωµ \xF0\x9F\x94\x8C") << QString::fromUtf8("vs08 Ωµ \xF0\x9F\x94\x8C");
        QTest::newRow("C0 controls, tab and line ends")
            << QStringLiteral("a\x1B[2Jb\tc\r\nd") << QStringLiteral("a\\u{001B}[2Jb\\u{0009}c\\u{000D}\\u{000A}d");
        QTest::newRow("DEL and C1 controls")
            << QString(QChar(0x7F)) + QChar(0x9B) + QChar(0x85) << QStringLiteral("\\u{007F}\\u{009B}\\u{0085}");
        QTest::newRow("bidi embeddings, overrides and isolates")
            << QString(QChar(0x202A)) + QChar(0x202E) + QStringLiteral("10sv") + QChar(0x2066) + QChar(0x2069)
            << QStringLiteral("\\u{202A}\\u{202E}10sv\\u{2066}\\u{2069}");
        QTest::newRow("other format characters and separators")
            << QString(QChar(0x200B)) + QChar(0x200F) + QChar(0xFEFF) + QChar(0x2028) + QChar(0x2029)
            << QStringLiteral("\\u{200B}\\u{200F}\\u{FEFF}\\u{2028}\\u{2029}");
        QTest::newRow("format character beyond the BMP, lone surrogate")
            << QString::fromUtf8("\xF3\xA0\x80\x81") + QChar(0xD800) << QStringLiteral("\\u{E0001}\\u{D800}");
        QTest::newRow("a backslash cannot forge an escape")
            << QStringLiteral("\\u{202E}") << QStringLiteral("\\\\u{202E}");
    }

    void printableFileText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);

        QCOMPARE(PrintableFileText(text), shown);
    }

    void refusesWhatIsNotAReadableFile_data()
    {
        QTest::addColumn<QString>("kind");

        QTest::newRow("missing file") << "missing";
        QTest::newRow("directory") << "directory";
        QTest::newRow("named pipe without a writer, which would block a read") << "fifo";
        QTest::newRow("sparse 64 GiB file, refused before reading") << "huge";
    }

    void refusesWhatIsNotAReadableFile()
    {
        QFETCH(QString, kind);

        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(QStringLiteral("design.cav"));
        if (kind == QLatin1String("directory")) {
            QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("design.cav")));
        } else if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("huge")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            QVERIFY(file.write(paddedDocument(1024)) == 1024);
            if (!file.resize(qint64(64) << 30))
                QSKIP("this file system holds no sparse 64 GiB file");
        }

        InitialValuesFile file;
        QVERIFY(!ReadInitialValuesFile(path, file));
        QVERIFY(file.parts.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestInitialValuesFile)
#include "tst_initial_values_file.moc"
