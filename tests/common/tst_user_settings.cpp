// The settings file and the user's folders: the INI reading rules, the file's
// exact bytes, the defaults, and what a failed read or write leaves behind. Every
// test runs with HOME pointed at a fresh temporary folder.
#include "common/ini_reader.h"
#include "common/program_info.h"
#include "common/recent_files.h"
#include "common/user_settings.h"
#include "common/whole_file.h"
#include "support/describe_settings.h"
#include "support/file_size_limit.h"
#include "support/read_only_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

// Runs the settings, INI, recent-file and folder code against real files and checks bytes, records
// and result codes. Most test slots are driven by rows from a matching _data slot, and init() runs
// before each row to point HOME at a new folder, derive the user folders from it and reset the
// in-memory settings. From there a test puts files in place or redirects a folder, calls the code,
// and compares what is in memory and on disk. The tests share process-wide state (HOME,
// ConfigFolder, DocumentFolder, UserSettings), so they rely on running one after another and on
// init() undoing what the previous one changed.
Q_DECLARE_METATYPE(UserSettingsRecord)

namespace {

// Arguments are positional and five of the seven are bools, so two swapped flags still compile.
// The order is offline, history, browser, mailer, then the three descriptions. The defaults the
// tests expect are record(false, true, {}, {}, false, false, false): only SaveHistory starts on.
UserSettingsRecord record(bool offLine, bool saveHistory, const QString &browser, const QString &mailer,
                          bool d1, bool d2, bool d3)
{
    UserSettingsRecord r;
    r.OffLineMode = offLine;
    r.SaveHistory = saveHistory;
    r.Browser = browser;
    r.Mailer = mailer;
    r.ShowDescription1 = d1;
    r.ShowDescription2 = d2;
    r.ShowDescription3 = d3;
    return r;
}

// A record unlike both the defaults and any file in these tests, to show which
// fields a call replaced.
UserSettingsRecord strangerRecord()
{
    // Set against the defaults, six of the seven fields differ here; ShowDescription2 is false in
    // both.
    return record(true, false, QStringLiteral("old browser"), QStringLiteral("old mailer"), true, false, true);
}

// A file that is missing or cannot be opened gives the same empty result as an empty file. A
// caller for whom that matters has to check further, as failedWriteKeepsOldFile() does by
// requiring the old bytes not to be empty.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Creates the file or truncates an existing one, but makes no parent folder. False means that the
// open failed or that fewer bytes were accepted than given, so tests wrap it in QVERIFY to stop
// before checking against a broken setup.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the permissions back on scope exit so the temporary folder can be removed.
class PermissionsRestorer {
public:
    // The permissions to give back are read here, so the object has to be made before the test
    // changes them. Made afterwards, it would record the restricted set and restore that.
    explicit PermissionsRestorer(const QString &path)
        : m_path(path), m_permissions(QFile::permissions(path))
    {
    }
    // Runs on each way out of a test, including the early returns that QSKIP and a failed QVERIFY
    // make. Changing a mode takes the owner's rights, so it must run under an identity that has
    // them.
    ~PermissionsRestorer() { QFile::setPermissions(m_path, m_permissions); }

private:
    QString m_path;
    QFile::Permissions m_permissions;
};

// Names the obstacle that failedWriteKeepsOldFile() sets up before saving; each value has its own
// case in the switch there.
enum class WriteFailure { MissingFolder, FolderIsAFile, PathIsAFolder, FileSizeLimit, ReadOnlyFolder };

} // namespace

// QFETCH carries the value in a QVariant, which needs this registration. The macro specialises a
// Qt template, so it has to stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(WriteFailure)

class TestUserSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    // HOME as it was before the first test, put back after the last one.
    QByteArray m_savedHome;

    // Has no trailing slash, so callers append parts that begin with one. It dereferences m_home
    // and is therefore usable only between init() and cleanup().
    QString home() const { return m_home->path(); }

private slots:
    void initTestCase() { m_savedHome = qgetenv("HOME"); }
    void cleanupTestCase() { qputenv("HOME", m_savedHome); }

    // Qt Test calls this before every test function and again for every data row, so rows cannot
    // see each other's files. HOME has to be set before PrepareUserFolders(), which builds
    // ConfigFolder and DocumentFolder from it; that call also undoes a ConfigFolder redirected by
    // an earlier test.
    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(home()));
        PrepareUserFolders();
        UserSettings = UserSettingsRecord();
    }

    // Destroying the QTemporaryDir deletes the folder with its contents. Locals of the test, such
    // as a PermissionsRestorer, are already gone by now, so the folders can be entered and emptied
    // again.
    void cleanup() { m_home.reset(); }

    // ---- the INI reader ----

    void iniReadingRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // Kept apart from the value because an absent key and a key with an empty value both read
        // as an empty text. Only contains() tells "k=" from no k at all.
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");

        QTest::newRow("LF line ends") << QByteArray("[A]\nk=v\n") << "A" << "k" << true << "v";
        QTest::newRow("CR LF line ends leave no CR in the value")
            << QByteArray("[A]\r\nk=v\r\n") << "A" << "k" << true << "v";
        QTest::newRow("last line without a line end") << QByteArray("[A]\r\nk=v") << "A" << "k" << true << "v";
        // Only the CR that belongs to the line end goes: from "k=a\rb\r\n" the value is "a\rb",
        // with the first CR still in it.
        QTest::newRow("CR inside a value is kept")
            << QByteArray("[A]\nk=a\rb\r\n") << "A" << "k" << true << "a\rb";
        // The lookup uses ";k", the name the line would have if it were split at its equals sign
        // like other lines. Looking for "k" would not show that case.
        QTest::newRow("comment line gives no key")
            << QByteArray("[A]\n;k=v\n") << "A" << ";k" << false << "";
        QTest::newRow("semicolon later in a line is part of the value")
            << QByteArray("[A]\nk=v ; note\n") << "A" << "k" << true << "v ; note";
        QTest::newRow("section name in another case")
            << QByteArray("[general]\nk=v\n") << "GENERAL" << "k" << true << "v";
        QTest::newRow("key in another case")
            << QByteArray("[A]\nOffLineMode=1\n") << "A" << "offlinemode" << true << "1";
        QTest::newRow("spaces around section name, key and value do not count")
            << QByteArray("  [ Display ]  \n  Show = 1\n") << "Display" << "Show" << true << "1";
        QTest::newRow("tabs around key and value do not count")
            << QByteArray("[A]\n\tk\t=\t1\t\r\n") << "A" << "k" << true << "1";
        QTest::newRow("blanks inside a value are kept")
            << QByteArray("[A]\nk= \t two  words \t \r\n") << "A" << "k" << true << "two  words";
        QTest::newRow("a value of blanks only is empty") << QByteArray("[A]\nk= \t \n") << "A" << "k" << true << "";
        // The bytes C2 A0 decode to U+00A0, which QString::trimmed() counts as white space and
        // would remove. The reader's trimming has to be narrower than that, so replacing it with
        // trimmed() breaks this row.
        QTest::newRow("a no-break space is not a blank")
            << QByteArray("[A]\nk=\xC2\xA0v\n") << "A" << "k" << true << QString(QChar(0xA0)) + QLatin1Char('v');
        QTest::newRow("value is everything after the first equals sign")
            << QByteArray("[A]\nk=a=b\n") << "A" << "k" << true << "a=b";
        QTest::newRow("empty value is present") << QByteArray("[A]\nk=\n") << "A" << "k" << true << "";
        // Keys match without regard to case, so K repeats k and the earlier line wins.
        QTest::newRow("first of repeated keys counts")
            << QByteArray("[A]\nk=first\nK=second\n") << "A" << "k" << true << "first";
        // Section names match without case too, so "[a]" goes on with "[A]" after "[B]" instead of
        // starting a section of its own. Its k is then a repeat, and "first" stays.
        QTest::newRow("first value counts across a reopened section")
            << QByteArray("[A]\nk=first\n[B]\n[a]\nk=second\n") << "A" << "k" << true << "first";
        QTest::newRow("key before any section is ignored")
            << QByteArray("k=v\n[A]\n") << "A" << "k" << false << "";
        QTest::newRow("key before any section is not in a nameless section")
            << QByteArray("k=v\n[A]\n") << "" << "k" << false << "";
        QTest::newRow("line without equals sign is ignored")
            << QByteArray("[A]\nk\nk=v\n") << "A" << "k" << true << "v";
        QTest::newRow("key of another section is not found")
            << QByteArray("[A]\nk=v\n[B]\n") << "B" << "k" << false << "";
        QTest::newRow("UTF-8 value") << QByteArray("[A]\nk=\xC3\x81rv\xC3\xADzt\xC5\xB1r\xC5\x91\n") << "A" << "k"
                                     << true << QString::fromUtf8("Árvíztűrő");
        // The three mark bytes stand before the bracket. Unless they are skipped, the first line
        // does not begin with "[", the section is missed and k counts as a key before any section.
        QTest::newRow("byte-order mark before the first section")
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=v\r\n") << "A" << "k" << true << "v";
        // QByteArrayLiteral takes its length from the literal, while a QByteArray made from a
        // plain char pointer would end at the NUL. The expected text passes its length of 3 for
        // the same reason.
        QTest::newRow("NUL byte stays in the value")
            << QByteArrayLiteral("[A]\nk=a\0b\n") << "A" << "k" << true << QString::fromUtf8("a\0b", 3);
        // The byte FF can occur nowhere in UTF-8, so it decodes to U+FFFD; the line is kept rather
        // than dropped.
        QTest::newRow("invalid UTF-8 reads as replacement character")
            << QByteArray("[A]\nk=\xFF\n") << "A" << "k" << true << QString(QChar(0xFFFD));
    }

    void iniReadingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, section);
        QFETCH(QString, key);
        QFETCH(bool, present);
        QFETCH(QString, value);

        // Parsing takes bytes and needs no file, so these rules are tested apart from the disk.
        // Rows for absent keys also pin that value() then gives an empty text.
        const IniDocument ini = ParseIni(bytes);
        QCOMPARE(ini.contains(section, key), present);
        QCOMPARE(ini.value(section, key), value);
    }

    void iniReaderRecoversAfterGarbage_data()
    {
        QTest::addColumn<QByteArray>("garbage");

        // 1 << 20 is 1,048,576 bytes. They are left uninitialised because the loop below fills
        // each one.
        QByteArray random(1 << 20, Qt::Uninitialized);
        // The fixed seed gives the same bytes on every run, so a failure can be repeated.
        QRandomGenerator generator(20240611);
        for (char &c : random)
            c = char(generator.bounded(256));
        QTest::newRow("a megabyte of random bytes") << random;

        // Collects the values 0 to 255 in order; the row repeats them four times, 1,024 bytes in
        // all, so that each run of values also meets the start of the next.
        QByteArray everyByte;
        for (int i = 0; i < 256; ++i)
            everyByte += char(i);
        QTest::newRow("every byte value") << everyByte.repeated(4);
        QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
        QTest::newRow("lone CRs") << QByteArray(4096, '\r');
        QTest::newRow("brackets and equals signs") << QByteArray("[\n]\n[[]]=\n=\n[=]\n==[\n");
        // Each sequence lacks its last bytes and runs into a line feed; for the closing C3 it is
        // the one the test appends. A decoder that swallowed that line feed as part of the
        // character would join two lines and lose the marker section.
        QTest::newRow("truncated UTF-8 sequences") << QByteArray("\xE2\x82\n\xF0\x9F\x98\n\xC3");
    }

    void iniReaderRecoversAfterGarbage()
    {
        QFETCH(QByteArray, garbage);

        // The leading line feed ends whatever unfinished line the garbage leaves, so "[Marker]"
        // starts a line of its own. Finding the key then shows that nothing before it stopped the
        // parser or left it in a state that hides later sections.
        const IniDocument ini = ParseIni(garbage + "\n[Marker]\r\nmarker=found\r\n");
        QCOMPARE(ini.value(QStringLiteral("Marker"), QStringLiteral("marker")), QStringLiteral("found"));
    }

    // ---- the file's bytes ----

    void fileLayout_data()
    {
        QTest::addColumn<UserSettingsRecord>("settings");
        QTest::addColumn<QByteArray>("expected");

        // Takes the version from the program, so a new version number does not break the expected
        // bytes. In the rows below, adjacent literals join first and are then added to this head
        // as one piece.
        const QByteArray head = "; voltsmith v" + ProgramVersion.toUtf8() + "\r\n";

        // Flags that are off and texts that are empty still get their lines, so the file has the
        // same lines for every record.
        QTest::newRow("everything off and empty")
            << record(false, false, {}, {}, false, false, false)
            << head + "\r\n"
                      "[General]\r\n"
                      "OffLineMode=0\r\n"
                      "SaveHistory=0\r\n"
                      "\r\n"
                      "[Applications]\r\n"
                      "Browser=\r\n"
                      "Mailer=\r\n"
                      "\r\n"
                      "[Display]\r\n"
                      "ShowDescription1=0\r\n"
                      "ShowDescription2=0\r\n"
                      "ShowDescription3=0\r\n";
        // Texts go out exactly as held, with no quoting, escaping or trimming. The blanks at both
        // ends of Browser are in the file here although the reader drops them, so this record
        // would not come back unchanged from a load.
        QTest::newRow("everything on, texts as held")
            << record(true, true, QStringLiteral("  firefox --new-window ; x=y "),
                      QStringLiteral("\"/usr/bin/thunderbird\" -compose"), true, true, true)
            << head + "\r\n"
                      "[General]\r\n"
                      "OffLineMode=1\r\n"
                      "SaveHistory=1\r\n"
                      "\r\n"
                      "[Applications]\r\n"
                      "Browser=  firefox --new-window ; x=y \r\n"
                      "Mailer=\"/usr/bin/thunderbird\" -compose\r\n"
                      "\r\n"
                      "[Display]\r\n"
                      "ShowDescription1=1\r\n"
                      "ShowDescription2=1\r\n"
                      "ShowDescription3=1\r\n";
        // The three display flags are 0, 1, 0 and the two general ones 1, 0, so a flag written
        // under its neighbour's key shows up.
        QTest::newRow("flags keep their own lines, texts in UTF-8")
            << record(true, false, QString::fromUtf8("/opt/böngésző"), QString(), false, true, false)
            << head + "\r\n"
                      "[General]\r\n"
                      "OffLineMode=1\r\n"
                      "SaveHistory=0\r\n"
                      "\r\n"
                      "[Applications]\r\n"
                      "Browser=/opt/b\xC3\xB6ng\xC3\xA9sz\xC5\x91\r\n"
                      "Mailer=\r\n"
                      "\r\n"
                      "[Display]\r\n"
                      "ShowDescription1=0\r\n"
                      "ShowDescription2=1\r\n"
                      "ShowDescription3=0\r\n";
    }

    // Checks the bytes first as UserSettingsFileBytes() builds them, then as SaveUserSettings()
    // puts them on disk. The file name is spelled out instead of taken from
    // UserSettingsFilePath(), so the name itself is pinned too. The last check shows that saving
    // leaves the record in memory alone.
    void fileLayout()
    {
        QFETCH(UserSettingsRecord, settings);
        QFETCH(QByteArray, expected);

        QCOMPARE(UserSettingsFileBytes(settings), expected);

        UserSettings = settings;
        QCOMPARE(SaveUserSettings(), SettingsResult::Ok);
        QCOMPARE(fileBytes(ConfigFolder + QStringLiteral("voltsmith.ini")), expected);
        QCOMPARE(describe(UserSettings), describe(settings));
    }

    // ---- reading ----

    void defaultsWithoutFile_data()
    {
        QTest::addColumn<QString>("configFolder");

        // An empty text means that the folder prepared by init() stays in use, there with no
        // settings file in it.
        QTest::newRow("no file in the config folder") << QString();
        QTest::newRow("config folder missing") << QStringLiteral("/not made/");
        QTest::newRow("config folder is a regular file") << QStringLiteral("/plain file/");
    }

    void defaultsWithoutFile()
    {
        QFETCH(QString, configFolder);

        // Written for every row, though only the third one points ConfigFolder at it. With "/plain
        // file/" as the folder, the settings path runs through a regular file and so can name
        // nothing.
        QVERIFY(writeFile(home() + QStringLiteral("/plain file"), "x"));
        if (!configFolder.isEmpty())
            ConfigFolder = home() + configFolder;
        UserSettings = strangerRecord();

        // No file is the normal state of a first start, so it counts as success and replaces every
        // field by its default. This differs from a file that is there but cannot be read, which
        // keeps the record and gives ReadFailed.
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(describe(UserSettings), describe(record(false, true, {}, {}, false, false, false)));
    }

    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<UserSettingsRecord>("expected");

        QTest::newRow("no keys: every default, SaveHistory on")
            << QByteArray("[General]\r\n") << record(false, true, {}, {}, false, false, false);
        // A flag is on when its value starts with 1, and any other non-empty value turns it off.
        // For OffLineMode, off is also the default, so the SaveHistory rows below are the ones
        // that tell "off" from "default".
        QTest::newRow("\"true\" is not 1") << QByteArray("[General]\nOffLineMode=true\n")
                                           << record(false, true, {}, {}, false, false, false);
        // SaveHistory defaults to on, so ending up off shows that "yes" was taken as a value and
        // not passed over as unknown.
        QTest::newRow("\"yes\" turns SaveHistory off") << QByteArray("[General]\nSaveHistory=yes\n")
                                                       << record(false, false, {}, {}, false, false, false);
        QTest::newRow("\"0\" turns SaveHistory off") << QByteArray("[General]\nSaveHistory=0\n")
                                                     << record(false, false, {}, {}, false, false, false);
        // An empty value counts as no value: "SaveHistory=" gives true, where "SaveHistory=0"
        // gives false.
        QTest::newRow("empty values take the defaults")
            << QByteArray("[General]\nOffLineMode=\nSaveHistory=\n")
            << record(false, true, {}, {}, false, false, false);
        // Only the first character decides, so what follows the 1 does not matter.
        QTest::newRow("\"1x\" starts with 1") << QByteArray("[Display]\nShowDescription2=1x\n")
                                              << record(false, true, {}, {}, false, true, false);
        QTest::newRow("hand-edited blanks around keys and flags")
            << QByteArray("[General]\r\nOffLineMode = 1\r\n SaveHistory =\t0 \r\n"
                          "[Display]\r\n\tShowDescription2\t=\t1\r\n")
            << record(true, false, {}, {}, false, true, false);
        // A key counts only in its own section; OffLineMode under Display leaves the flag at its
        // default.
        QTest::newRow("flag under the wrong section") << QByteArray("[Display]\nOffLineMode=1\n")
                                                      << record(false, true, {}, {}, false, false, false);
        QTest::newRow("names in another case") << QByteArray("[general]\nofflinemode=1\n[DISPLAY]\nshowdescription3=1\n")
                                               << record(true, true, {}, {}, false, false, true);
        QTest::newRow("texts keep inner blanks, lose those at their ends")
            << QByteArray("[Applications]\r\nBrowser = firefox  %s \r\nMailer=mutt -s \"a=b\"\t\r\n")
            << record(false, true, QStringLiteral("firefox  %s"), QStringLiteral("mutt -s \"a=b\""), false, false,
                      false);
        // Else it would be written with the blank and read back without it.
        QTest::newRow("a text cut before a blank loses the blank")
            << "[Applications]\nBrowser=" + QByteArray(254, 'a') + "  " + QByteArray(50, 'b') + "\n"
            << record(false, true, QString(254, QLatin1Char('a')), {}, false, false, false);
        // These two lines take 11 + 15 = 26 bytes, so 1,048,550 line feeds fill the file up to
        // 1,048,576, the largest size that is read. The flag shows that the content was used and
        // not replaced by defaults. The "over limit" row of unreadableFileKeepsSettings() is one
        // byte longer and is refused.
        const QByteArray flagOn = "[General]\r\nOffLineMode=1\r\n";
        QTest::newRow("a file of exactly 1 MiB is read")
            << flagOn + QByteArray((1 << 20) - flagOn.size(), '\n') << record(true, true, {}, {}, false, false, false);
        QTest::newRow("every field set")
            << QByteArray("[General]\nOffLineMode=1\nSaveHistory=1\n[Applications]\nBrowser=b\nMailer=m\n"
                          "[Display]\nShowDescription1=1\nShowDescription2=1\nShowDescription3=1\n")
            << record(true, true, QStringLiteral("b"), QStringLiteral("m"), true, true, true);
    }

    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(UserSettingsRecord, expected);

        // Starting from the stranger record shows that ReadUserSettings() sets fields the file
        // does not mention, instead of leaving their old values.
        UserSettingsRecord settings = strangerRecord();
        ReadUserSettings(ParseIni(bytes), settings);
        QCOMPARE(describe(settings), describe(expected));

        // The same file through LoadUserSettings.
        UserSettings = strangerRecord();
        // The second pass goes through the disk, which adds what the first leaves out: finding the
        // file, the size limit and the result code.
        QVERIFY(writeFile(UserSettingsFilePath(), bytes));
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(describe(UserSettings), describe(expected));
    }

    void longTextsAreCut_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");

        const QString a255(255, QLatin1Char('a'));
        QTest::newRow("300 characters keep the first 255") << a255 + QString(45, QLatin1Char('b')) << a255;
        QTest::newRow("exactly 255 characters are kept whole") << a255 << a255;
        // The limit counts UTF-16 units. The four bytes decode to one character of two units, at
        // positions 255 and 256 after 254 letters. A cut at 255 would leave half a pair, which is
        // no valid text, so the result stops at 254.
        QTest::newRow("a character pair across the limit is dropped whole")
            << QString(254, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("zz")
            << QString(254, QLatin1Char('a'));
    }

    void longTextsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);

        // The same text goes into both keys, so Browser and Mailer are each held to the limit.
        const QByteArray file = "[Applications]\r\nBrowser=" + text.toUtf8() + "\r\nMailer=" + text.toUtf8() + "\r\n";
        QVERIFY(writeFile(UserSettingsFilePath(), file));
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(UserSettings.Browser, kept);
        QCOMPARE(UserSettings.Mailer, kept);

        QCOMPARE(SaveUserSettings(), SettingsResult::Ok);
        // Reads the saved file back with the parser alone, so the cut is seen in the file and not
        // made by a second load.
        const IniDocument written = ParseIni(fileBytes(UserSettingsFilePath()));
        QCOMPARE(written.value(QStringLiteral("Applications"), QStringLiteral("Browser")), kept);

        // A record given a longer text directly is written cut the same way.
        UserSettingsRecord direct;
        direct.Browser = text;
        // Including the line ends and the following key makes the match cover the whole value;
        // searching for the kept part alone would also succeed on an uncut text.
        QVERIFY(UserSettingsFileBytes(direct).contains("\r\nBrowser=" + kept.toUtf8() + "\r\nMailer="));
    }

    void saveThenLoadGivesTheSameRecord_data()
    {
        QTest::addColumn<UserSettingsRecord>("settings");

        // SaveHistory off is the case where a writer that left out flags that are off would fail:
        // with the key missing, loading would turn it on again.
        QTest::newRow("everything off, SaveHistory off survives its default")
            << record(false, false, {}, {}, false, false, false);
        QTest::newRow("everything on with texts")
            << record(true, true, QStringLiteral("firefox -new-tab"), QStringLiteral("claws-mail --compose"), true,
                      true, true);
        // The texts have blanks inside but none at their ends, since the reader drops those and
        // the round trip could not give them back.
        QTest::newRow("texts with spaces, equals signs, semicolons and UTF-8")
            << record(false, true, QStringLiteral("a=b ;  c"), QString::fromUtf8("levél \"%s\""), true, false, true);
    }

    void saveThenLoadGivesTheSameRecord()
    {
        QFETCH(UserSettingsRecord, settings);

        UserSettings = settings;
        QCOMPARE(SaveUserSettings(), SettingsResult::Ok);
        // Overwrites memory between the two calls, so the comparison can succeed only on what the
        // load brought back from the file.
        UserSettings = strangerRecord();
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(describe(UserSettings), describe(settings));
    }

    // ---- failures ----

    void unreadableFileKeepsSettings_data()
    {
        QTest::addColumn<QString>("how");

        QTest::newRow("settings path is a folder") << "folder";
        // Opening a pipe for reading normally waits until someone opens it for writing. Nobody
        // does here, so a load that simply opened the path would hang instead of giving
        // ReadFailed.
        QTest::newRow("settings path is a pipe") << "pipe";
        QTest::newRow("file without read permission") << "unreadable file";
        QTest::newRow("config folder not searchable") << "closed folder";
        QTest::newRow("one byte over 1 MiB") << "over limit";
        QTest::newRow("sparse 1 GiB file, refused before reading") << "huge";
    }

    void unreadableFileKeepsSettings()
    {
        QFETCH(QString, how);

        const QString path = UserSettingsFilePath();
        // A valid file whose content differs from the stranger record. If a load read it in spite
        // of the obstacle, the last comparison would fail as well as the result code.
        const QByteArray good = UserSettingsFileBytes(record(false, false, {}, {}, false, false, false));
        // Declared first, so that the permissions go back while the identity is
        // still the owner's.
        std::optional<OrdinaryUserAccess> access;
        // A pointer because just two branches change permissions and need one. Locals are
        // destroyed in reverse order, so this goes before access.
        std::unique_ptr<PermissionsRestorer> restorer;
        if (how == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (how == QLatin1String("pipe")) {
            // Mode 0600 gives the owner read permission, so a refusal comes from the kind of file
            // and not from its mode.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (how == QLatin1String("unreadable file")) {
            QVERIFY(writeFile(path, good));
            // Root reads files whatever their mode says, so this row needs an identity for which
            // permissions count. Where that cannot be had the row is skipped, since it could show
            // nothing.
            access.emplace(home());
            if (!access->active())
                QSKIP("this process cannot check its file operations as the user nobody");
            restorer = std::make_unique<PermissionsRestorer>(path);
            QVERIFY(QFile::setPermissions(path, {}));
            // Tries the obstacle before relying on it: if the file still opens, the load would
            // rightly succeed, so the row is skipped rather than failed.
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission");
        } else if (how == QLatin1String("over limit")) {
            // Pads with line feeds to 1,048,577 bytes, one more than the limit. The start is a
            // complete settings file, so nothing but the size can be the reason for the refusal.
            QVERIFY(writeFile(path, good + QByteArray((1 << 20) + 1 - good.size(), '\n')));
        } else if (how == QLatin1String("huge")) {
            QVERIFY(writeFile(path, good));
            // Growing the file by resizing leaves a hole rather than written data, so it takes
            // little room where the file system supports that. The size alone has to be enough for
            // the refusal.
            if (!QFile::resize(path, qint64(1) << 30))
                QSKIP("this file system holds no sparse 1 GiB file");
        } else {
            // The "closed folder" row. The file keeps its own read permission and only the folder
            // on the way to it is closed. A file that cannot be reached must not be mistaken for
            // one that is not there, which would give Ok and the defaults.
            QVERIFY(writeFile(path, good));
            access.emplace(home());
            if (!access->active())
                QSKIP("this process cannot check its file operations as the user nobody");
            restorer = std::make_unique<PermissionsRestorer>(ConfigFolder);
            QVERIFY(QFile::setPermissions(ConfigFolder, {}));
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this user enters folders without permission");
        }

        UserSettings = strangerRecord();
        QCOMPARE(LoadUserSettings(), SettingsResult::ReadFailed);
        QCOMPARE(describe(UserSettings), describe(strangerRecord()));
    }

    void failedWriteKeepsOldFile_data()
    {
        QTest::addColumn<WriteFailure>("failure");

        QTest::newRow("config folder missing") << WriteFailure::MissingFolder;
        QTest::newRow("config folder is a regular file") << WriteFailure::FolderIsAFile;
        QTest::newRow("settings path is a folder") << WriteFailure::PathIsAFolder;
        QTest::newRow("file size limit reached mid-write") << WriteFailure::FileSizeLimit;
        QTest::newRow("config folder without write permission") << WriteFailure::ReadOnlyFolder;
    }

    void failedWriteKeepsOldFile()
    {
        QFETCH(WriteFailure, failure);

        // A good file from an earlier save, which the failed save must not touch.
        const UserSettingsRecord earlier = record(false, true, QStringLiteral("old"), {}, true, false, false);
        UserSettings = earlier;
        QCOMPARE(SaveUserSettings(), SettingsResult::Ok);
        const QByteArray oldBytes = fileBytes(UserSettingsFilePath());
        // fileBytes() gives an empty result on failure, and two empty results would compare equal
        // further down, so the old file must first be shown to have content.
        QVERIFY(!oldBytes.isEmpty());

        // A larger record, so that a size limit below it stops the write part-way.
        const UserSettingsRecord newer =
            record(true, false, QString(255, QLatin1Char('b')), QString(255, QLatin1Char('m')), false, true, true);
        // The new record stays in memory through the failed save; the check after the switch
        // compares against it.
        UserSettings = newer;

        // Starts as the value the final check rejects, so a case that never called
        // SaveUserSettings() would fail.
        SettingsResult result = SettingsResult::Ok;
        switch (failure) {
        case WriteFailure::MissingFolder:
            // The save must not make the missing folder. The earlier file stays in the original
            // folder, which the checks after the switch look at.
            ConfigFolder = home() + QStringLiteral("/not made/");
            result = SaveUserSettings();
            QVERIFY(!QFileInfo::exists(ConfigFolder));
            break;
        case WriteFailure::FolderIsAFile:
            QVERIFY(writeFile(home() + QStringLiteral("/plain file"), "x"));
            ConfigFolder = home() + QStringLiteral("/plain file/");
            result = SaveUserSettings();
            QCOMPARE(fileBytes(home() + QStringLiteral("/plain file")), QByteArray("x"));
            break;
        case WriteFailure::PathIsAFolder:
            // The earlier file has to go before a folder can take its name. That is why this case
            // alone is left out of the byte comparison at the end.
            QVERIFY(QFile::remove(UserSettingsFilePath()));
            QVERIFY(QDir().mkdir(UserSettingsFilePath()));
            result = SaveUserSettings();
            QVERIFY(QFileInfo(UserSettingsFilePath()).isDir());
            // Hidden entries are asked for too, so a leftover whose name begins with a dot would
            // be seen.
            QVERIFY(QDir(UserSettingsFilePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            break;
        case WriteFailure::FileSizeLimit: {
            // Both records write one digit per flag, so the files differ by the texts alone: 255 +
            // 255 characters against the 3 of "old", which is 507 bytes more. A limit at the old
            // size therefore cuts the new file short.
            QVERIFY(UserSettingsFileBytes(newer).size() > oldBytes.size());
            {
                // The inner block ends the limit's lifetime straight after the save, before the
                // file is read back and compared. The old file is exactly as long as the limit.
                FileSizeLimit limit(rlim_t(oldBytes.size()));
                QVERIFY(limit.active());
                result = SaveUserSettings();
            }
            QCOMPARE(fileBytes(UserSettingsFilePath()), oldBytes);
            break;
        }
        case WriteFailure::ReadOnlyFolder: {
            // Stays in place until the end of the case, so the save and the check of the old bytes
            // both run while it is active. An inactive one means that the write would succeed,
            // hence the skip.
            ReadOnlyFolder readOnly(home(), ConfigFolder);
            if (!readOnly.active())
                QSKIP("this process writes into a folder without write permission, and cannot check its file "
                      "operations as the user nobody");
            result = SaveUserSettings();
            QCOMPARE(fileBytes(UserSettingsFilePath()), oldBytes);
            break;
        }
        }

        // Applies to every obstacle above. A failed save reports WriteFailed and does not roll
        // UserSettings back, so the user's newer choices are still there for another try.
        QCOMPARE(result, SettingsResult::WriteFailed);
        QCOMPARE(describe(UserSettings), describe(newer));
        // No temporary file is left beside the settings.
        const QString configFolder = home() + QStringLiteral("/Application data/Brasswork/");
        // The path is built from home() because two of the cases moved ConfigFolder elsewhere.
        // Hidden entries count too, and the list must hold exactly one name.
        const QStringList left = QDir(configFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(left, QStringList{QStringLiteral("voltsmith.ini")});
        if (failure != WriteFailure::PathIsAFolder)
            QCOMPARE(fileBytes(configFolder + QStringLiteral("voltsmith.ini")), oldBytes);
    }

    // Saving onto something that is not a regular file must not replace it, and a
    // link to a regular file, dangling or not, is written through.
    void saveOntoWhatIsNotARegularFile_data()
    {
        QTest::addColumn<QString>("kind");
        // True where the save has to go through the link into a regular file, false where it has
        // to be refused.
        QTest::addColumn<bool>("written");

        QTest::newRow("named pipe") << "fifo" << false;
        QTest::newRow("device node") << "device" << false;
        QTest::newRow("link to a named pipe") << "link to fifo" << false;
        QTest::newRow("link to a regular file") << "link to file" << true;
        QTest::newRow("dangling link") << "dangling link" << true;
    }

    void saveOntoWhatIsNotARegularFile()
    {
        QFETCH(QString, kind);
        QFETCH(bool, written);

        const QString path = UserSettingsFilePath();
        // Stands in the config folder itself, so the links point to a neighbour, and the final
        // listing has to account for it.
        const QString target = ConfigFolder + QStringLiteral("target");
        const QByteArray encodedTarget = QFile::encodeName(target);
        struct stat before {};
        if (kind == QLatin1String("fifo")) {
            // Nothing reads from this pipe, and a plain open for writing would wait for a reader,
            // so the save has to notice the kind of file before it commits to such an open.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            if (geteuid() == 0) {
                // A null device of the test's own: root could replace /dev/null
                // itself if the check failed.
                if (::mknod(QFile::encodeName(path).constData(), S_IFCHR | 0666, makedev(1, 3)) != 0)
                    QSKIP("this process cannot make a device node");
            } else {
                // Nobody but root can put a file into /dev, whatever the writer does.
                QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
            }
        } else if (kind == QLatin1String("link to fifo")) {
            QCOMPARE(::mkfifo(encodedTarget.constData(), 0600), 0);
            QVERIFY(QFile::link(target, path));
        } else if (kind == QLatin1String("link to file")) {
            QVERIFY(writeFile(target, "old"));
            QVERIFY(QFile::link(target, path));
        } else {
            QVERIFY(QFile::link(target, path));
        }
        // Proves the setup. stat() follows links, so it fails just for the dangling one. That row
        // expects a successful write and never uses the before values.
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &before) == 0, kind != QLatin1String("dangling link"));
        // Holds for the dangling link as well: the entry in the folder is there even though its
        // target is not.
        QVERIFY(PathExists(path));

        UserSettings = record(true, false, QStringLiteral("b"), {}, false, false, true);
        QCOMPARE(SaveUserSettings(), written ? SettingsResult::Ok : SettingsResult::WriteFailed);

        struct stat after {};
        if (written) {
            // The link must still be a link, with the new bytes in its target. A save that renamed
            // a new file over the path would leave a regular file there instead. For the dangling
            // link the save also creates the target.
            QVERIFY(QFileInfo(path).isSymLink());
            QCOMPARE(fileBytes(target), UserSettingsFileBytes(UserSettings));
        } else {
            QCOMPARE(::stat(QFile::encodeName(path).constData(), &after), 0);
            QCOMPARE(after.st_mode, before.st_mode);
            // A file put in place of the pipe or device would have another inode, even if its mode
            // were made the same. Since stat() follows links, this also notices a link replaced by
            // a regular file.
            QCOMPARE(after.st_ino, before.st_ino);
            QCOMPARE(after.st_rdev, before.st_rdev);
        }
        // No temporary file is left beside the settings.
        QStringList expected{QStringLiteral("voltsmith.ini")};
        // The three link rows have a target in this folder, while the pipe and the device stand
        // alone. It goes to the front because entryList() sorts by name and "target" comes before
        // "voltsmith.ini".
        if (kind != QLatin1String("fifo") && kind != QLatin1String("device"))
            expected.prepend(QStringLiteral("target"));
        // QDir::System is needed because Qt counts pipes, device nodes and broken links as system
        // entries and leaves them out otherwise.
        QCOMPARE(QDir(ConfigFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System),
                 expected);
    }

    void pathExists_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("exists");

        QTest::newRow("nothing") << "nothing" << false;
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("folder") << "folder" << true;
        // QFileInfo::exists() follows the link and would answer false here, so it cannot stand in
        // for PathExists().
        QTest::newRow("dangling link") << "dangling link" << true;
        QTest::newRow("inside a missing folder") << "missing folder" << false;
    }

    void pathExists()
    {
        QFETCH(QString, kind);
        QFETCH(bool, exists);

        // The "nothing" row matches no branch below and keeps this path, at which nothing has been
        // made.
        QString path = home() + QStringLiteral("/entry");
        if (kind == QLatin1String("file"))
            QVERIFY(writeFile(path, "x"));
        else if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkdir(path));
        else if (kind == QLatin1String("dangling link"))
            QVERIFY(QFile::link(home() + QStringLiteral("/nowhere"), path));
        else if (kind == QLatin1String("missing folder"))
            path = home() + QStringLiteral("/missing/entry");
        QCOMPARE(PathExists(path), exists);
    }

    // ---- the recent files and their history file ----

    void recentPaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("added");

        QTest::newRow("plain path") << "/home/ann/Brasswork/psu.cav" << true;
        QTest::newRow("inner spaces, equals sign and UTF-8")
            << QString::fromUtf8("/home/ann/a b=c/tápegység.cav") << true;
        // Written as it is, this name would end its entry at the LF and leave the rest as a line
        // of its own, here a well-formed RecentFile4 entry. The path is refused rather than
        // altered.
        QTest::newRow("LF in the name") << "/tmp/a\nRecentFile4=/etc/x.cav" << false;
        QTest::newRow("CR in the name") << "/tmp/a\rb.cav" << false;
        QTest::newRow("CR LF in the name") << "/tmp/a\r\n[History]\r\nb.cav" << false;
        QTest::newRow("LF at the end") << "/tmp/a.cav\n" << false;
        // The file could hold this path, but reading it back would drop the blank and name another
        // file, so it is refused as well.
        QTest::newRow("blank at the end, which the reader drops") << "/tmp/a.cav " << false;
        QTest::newRow("tab at the start") << "\t/tmp/a.cav" << false;
    }

    // Only a path that the history file gives back as it is joins the list; the
    // file written afterwards holds its 8 lines and reads back as the list.
    void recentPaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, added);

        // Five slots with a hole in the middle, so that the shift and the round trip also cover an
        // empty slot.
        RecentFileList list{QStringLiteral("/a.cav"), QStringLiteral("/b.cav"), QString(), QStringLiteral("/d.cav"),
                            QStringLiteral("/e.cav")};
        const RecentFileList old = list;
        QCOMPARE(AddRecentPath(list, path), added);
        // An added path goes to the front, the others move down one and the last drops out. The
        // result is the path, "/a.cav", "/b.cav", the empty slot, "/d.cav", with "/e.cav" gone. A
        // refused path leaves the list as it was.
        const RecentFileList expected = added ? RecentFileList{path, old[0], old[1], old[2], old[3]} : old;
        QCOMPARE(list, expected);

        QVERIFY(WriteHistory(list));
        const QByteArray bytes = fileBytes(HistoryFilePath());
        // Eight pairs, eight LFs and eight CRs together mean that each CR and LF belongs to a
        // pair, so no entry carries a stray line break.
        QCOMPARE(bytes.count("\r\n"), 8);
        QCOMPARE(bytes.count('\n'), 8);
        QCOMPARE(bytes.count('\r'), 8);
        RecentFileList back;
        QVERIFY(ReadHistory(back));
        QCOMPARE(back, list);
    }

    void historyEntriesLoseBlanksAtTheirEnds()
    {
        QVERIFY(writeFile(HistoryFilePath(), "[History]\r\n RecentFile0 = /a b.cav \r\nRecentFile1=\t/c.cav\r\n"));
        RecentFileList list;
        QVERIFY(ReadHistory(list));
        // The blanks go on both sides while the one inside "/a b.cav" stays. Slots 2 to 4 have no
        // line in the file and are empty.
        QCOMPARE(list, (RecentFileList{QStringLiteral("/a b.cav"), QStringLiteral("/c.cav"), {}, {}, {}}));
    }

    // ---- folders ----

    void foldersOfHome_data()
    {
        QTest::addColumn<QString>("homeVariable");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("document");

        QTest::newRow("plain home") << "/home/ann" << "/home/ann/Application data/Brasswork/"
                                    << "/home/ann/Brasswork/";
        QTest::newRow("trailing slash dropped") << "/home/ann/" << "/home/ann/Application data/Brasswork/"
                                                << "/home/ann/Brasswork/";
        QTest::newRow("several trailing slashes dropped")
            << "/home/ann//" << "/home/ann/Application data/Brasswork/" << "/home/ann/Brasswork/";
        // An empty HOME and "/" give the same folders: dropping the trailing slashes from "/"
        // leaves nothing, and both paths then start at the root.
        QTest::newRow("empty home") << "" << "/Application data/Brasswork/" << "/Brasswork/";
        QTest::newRow("root as home") << "/" << "/Application data/Brasswork/" << "/Brasswork/";
        QTest::newRow("spaces and UTF-8 kept") << QString::fromUtf8("/home/Kis Ödön")
                                               << QString::fromUtf8("/home/Kis Ödön/Application data/Brasswork/")
                                               << QString::fromUtf8("/home/Kis Ödön/Brasswork/");
    }

    void foldersOfHome()
    {
        QFETCH(QString, homeVariable);
        QFETCH(QString, config);
        QFETCH(QString, document);

        // Compares text alone; the test makes none of these folders.
        const UserFolderPaths folders = UserFoldersOfHome(homeVariable);
        QCOMPARE(folders.config, config);
        QCOMPARE(folders.document, document);
    }

    void prepareCreatesMissingFolders_data()
    {
        // Appended to HOME only, while the expected paths use the plain folder, so a trailing
        // slash must not turn into a double one.
        QTest::addColumn<QString>("homeSuffix");
        QTest::addColumn<QStringList>("existing");

        QTest::newRow("fresh home") << "" << QStringList();
        QTest::newRow("HOME with a trailing slash") << "/" << QStringList();
        // The outer folder is there but Brasswork inside it is not, so finding the first must not
        // end the work early.
        QTest::newRow("only Application data exists") << "" << QStringList{"Application data"};
        QTest::newRow("only the document folder exists") << "" << QStringList{"Brasswork"};
    }

    void prepareCreatesMissingFolders()
    {
        QFETCH(QString, homeSuffix);
        QFETCH(QStringList, existing);

        // A home of its own, because init() has already prepared the folders directly under home()
        // and nothing would be missing there.
        const QString userHome = home() + QStringLiteral("/user");
        QVERIFY(QDir().mkdir(userHome));
        for (const QString &folder : existing) {
            QVERIFY(QDir().mkdir(userHome + QLatin1Char('/') + folder));
            // A marker file in each existing folder; it would be gone if the folder were removed
            // and made again.
            QVERIFY(writeFile(userHome + QLatin1Char('/') + folder + QStringLiteral("/kept"), "kept"));
        }

        qputenv("HOME", QFile::encodeName(userHome + homeSuffix));
        PrepareUserFolders();

        QCOMPARE(ConfigFolder, userHome + QStringLiteral("/Application data/Brasswork/"));
        QCOMPARE(DocumentFolder, userHome + QStringLiteral("/Brasswork/"));
        QVERIFY(QFileInfo(ConfigFolder).isDir());
        QVERIFY(QFileInfo(DocumentFolder).isDir());
        for (const QString &folder : existing)
            QCOMPARE(fileBytes(userHome + QLatin1Char('/') + folder + QStringLiteral("/kept")), QByteArray("kept"));
        QCOMPARE(UserSettingsFilePath(), ConfigFolder + QStringLiteral("voltsmith.ini"));
    }

    void prepareAgainChangesNothing()
    {
        // init() prepared the folders once already.
        QVERIFY(writeFile(UserSettingsFilePath(), "settings"));
        QVERIFY(writeFile(DocumentFolder + QStringLiteral("design.vsd"), "design"));
        // Owner only: a second run must not put the usual permissions back.
        QVERIFY(QFile::setPermissions(ConfigFolder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        // Read back instead of reusing the value set above, because QFile::permissions() also
        // reports the flags of the current user.
        const QFile::Permissions permissions = QFile::permissions(ConfigFolder);

        const QStringList folders{home(), home() + QStringLiteral("/Application data"), ConfigFolder, DocumentFolder};
        // Taken after the files above were written, since adding an entry changes a folder's
        // modification time. The second run would likewise move a time if it created, removed or
        // renamed something in one of these folders.
        QList<QDateTime> modified;
        for (const QString &folder : folders)
            modified << QFileInfo(folder).lastModified();
        const QString config = ConfigFolder;
        const QString document = DocumentFolder;

        PrepareUserFolders();

        QCOMPARE(ConfigFolder, config);
        QCOMPARE(DocumentFolder, document);
        for (int i = 0; i < folders.size(); ++i)
            QCOMPARE(QFileInfo(folders[i]).lastModified(), modified[i]);
        QCOMPARE(QFile::permissions(ConfigFolder), permissions);
        QCOMPARE(fileBytes(UserSettingsFilePath()), QByteArray("settings"));
        QCOMPARE(fileBytes(DocumentFolder + QStringLiteral("design.vsd")), QByteArray("design"));
    }

    // With a regular file as HOME no folder can be made below it. The folder variables are still
    // set, so later calls have a definite path: loading finds no file and gives the defaults, and
    // saving reports the failure.
    void prepareUnderAFileFailsQuietly()
    {
        const QString plainFile = home() + QStringLiteral("/plain file");
        QVERIFY(writeFile(plainFile, "x"));
        qputenv("HOME", QFile::encodeName(plainFile));

        PrepareUserFolders();

        QCOMPARE(ConfigFolder, plainFile + QStringLiteral("/Application data/Brasswork/"));
        QVERIFY(!QFileInfo::exists(ConfigFolder));
        QVERIFY(!QFileInfo::exists(DocumentFolder));
        QCOMPARE(fileBytes(plainFile), QByteArray("x"));
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(SaveUserSettings(), SettingsResult::WriteFailed);
    }

    void programFolderHoldsTheExecutable()
    {
        DetectProgramFolder();
        QVERIFY(ProgramFolder.endsWith(QLatin1Char('/')));
        QVERIFY(QDir::isAbsolutePath(ProgramFolder));
        // The trailing slash lets callers append a file name directly, as the next check does with
        // the executable's own name.
        QCOMPARE(ProgramFolder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QVERIFY(QFileInfo(ProgramFolder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).isFile());
    }

    void languageCodeFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("code");

        // The first variable that is not empty decides, and of "hu_HU.UTF-8" only the part before
        // the underscore counts.
        QTest::newRow("LC_ALL comes first") << QByteArray("hu_HU.UTF-8") << QByteArray("de_DE") << QByteArray("fr_FR")
                                            << "hu";
        QTest::newRow("LANG when the others are empty") << QByteArray() << QByteArray() << QByteArray("de_DE@euro")
                                                        << "de";
        // C is a choice in its own right: it gives "en" and does not fall through to the Hungarian
        // LANG.
        QTest::newRow("C locale reads as English") << QByteArray("C.UTF-8") << QByteArray() << QByteArray("hu_HU")
                                                   << "en";
        QTest::newRow("nothing set reads as English") << QByteArray() << QByteArray() << QByteArray() << "en";
    }

    void languageCodeFromEnvironment()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcMessages);
        QFETCH(QByteArray, lang);
        QFETCH(QString, code);

        // All three are overwritten in every row, so the locale of whoever runs the tests cannot
        // change the result.
        const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const QByteArray values[] = {lcAll, lcMessages, lang};
        QByteArray saved[3];
        bool wasSet[3];
        for (int i = 0; i < 3; ++i) {
            // qgetenv() gives an empty result both for an unset variable and for an empty one, so
            // this flag is what lets the restore tell them apart.
            wasSet[i] = qEnvironmentVariableIsSet(names[i]);
            saved[i] = qgetenv(names[i]);
            qputenv(names[i], values[i]);
        }
        DetectLanguageCode();
        // Restoring comes before the comparison because a failed QCOMPARE returns at once and
        // would leave the changed variables to later tests.
        for (int i = 0; i < 3; ++i) {
            if (wasSet[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
        QCOMPARE(LanguageCode, code);
    }
};

// Builds a main() with a QCoreApplication, which the program folder test needs, and without a GUI,
// so no display is required. The moc file below it is included because a class with Q_OBJECT is
// defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_user_settings.moc"
