// The settings file and the user's folders: the INI reading rules, the file's
// exact bytes, the defaults, and what a failed read or write leaves behind. Every
// test runs with HOME pointed at a fresh temporary folder.
#include "common/ini_reader.h"
#include "common/program_info.h"
#include "common/user_settings.h"
#include "support/describe_settings.h"
#include "support/file_size_limit.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

Q_DECLARE_METATYPE(UserSettingsRecord)

namespace {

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
    return record(true, false, QStringLiteral("old browser"), QStringLiteral("old mailer"), true, false, true);
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Gives the permissions back on scope exit so the temporary folder can be removed.
class PermissionsRestorer {
public:
    explicit PermissionsRestorer(const QString &path)
        : m_path(path), m_permissions(QFile::permissions(path))
    {
    }
    ~PermissionsRestorer() { QFile::setPermissions(m_path, m_permissions); }

private:
    QString m_path;
    QFile::Permissions m_permissions;
};

enum class WriteFailure { MissingFolder, FolderIsAFile, PathIsAFolder, FileSizeLimit, ReadOnlyFolder };

} // namespace

Q_DECLARE_METATYPE(WriteFailure)

class TestUserSettings : public QObject {
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_home;
    QByteArray m_savedHome;

    QString home() const { return m_home->path(); }

private slots:
    void initTestCase() { m_savedHome = qgetenv("HOME"); }
    void cleanupTestCase() { qputenv("HOME", m_savedHome); }

    void init()
    {
        m_home = std::make_unique<QTemporaryDir>();
        QVERIFY(m_home->isValid());
        qputenv("HOME", QFile::encodeName(home()));
        PrepareUserFolders();
        UserSettings = UserSettingsRecord();
    }

    void cleanup() { m_home.reset(); }

    // ---- the INI reader ----

    void iniReadingRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("value");

        QTest::newRow("LF line ends") << QByteArray("[A]\nk=v\n") << "A" << "k" << true << "v";
        QTest::newRow("CR LF line ends leave no CR in the value")
            << QByteArray("[A]\r\nk=v\r\n") << "A" << "k" << true << "v";
        QTest::newRow("last line without a line end") << QByteArray("[A]\r\nk=v") << "A" << "k" << true << "v";
        QTest::newRow("CR inside a value is kept")
            << QByteArray("[A]\nk=a\rb\r\n") << "A" << "k" << true << "a\rb";
        QTest::newRow("comment line gives no key")
            << QByteArray("[A]\n;k=v\n") << "A" << ";k" << false << "";
        QTest::newRow("semicolon later in a line is part of the value")
            << QByteArray("[A]\nk=v ; note\n") << "A" << "k" << true << "v ; note";
        QTest::newRow("section name in another case")
            << QByteArray("[general]\nk=v\n") << "GENERAL" << "k" << true << "v";
        QTest::newRow("key in another case")
            << QByteArray("[A]\nOffLineMode=1\n") << "A" << "offlinemode" << true << "1";
        QTest::newRow("spaces around section name and key are trimmed")
            << QByteArray("  [ Display ]  \n  Show = 1\n") << "Display" << "Show" << true << " 1";
        QTest::newRow("value keeps its spaces")
            << QByteArray("[A]\nk=  two words  \r\n") << "A" << "k" << true << "  two words  ";
        QTest::newRow("value is everything after the first equals sign")
            << QByteArray("[A]\nk=a=b\n") << "A" << "k" << true << "a=b";
        QTest::newRow("empty value is present") << QByteArray("[A]\nk=\n") << "A" << "k" << true << "";
        QTest::newRow("first of repeated keys counts")
            << QByteArray("[A]\nk=first\nK=second\n") << "A" << "k" << true << "first";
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
        QTest::newRow("byte-order mark before the first section")
            << QByteArray("\xEF\xBB\xBF[A]\r\nk=v\r\n") << "A" << "k" << true << "v";
        QTest::newRow("NUL byte stays in the value")
            << QByteArrayLiteral("[A]\nk=a\0b\n") << "A" << "k" << true << QString::fromUtf8("a\0b", 3);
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

        const IniDocument ini = ParseIni(bytes);
        QCOMPARE(ini.contains(section, key), present);
        QCOMPARE(ini.value(section, key), value);
    }

    void iniReaderRecoversAfterGarbage_data()
    {
        QTest::addColumn<QByteArray>("garbage");

        QByteArray random(1 << 20, Qt::Uninitialized);
        QRandomGenerator generator(20240611);
        for (char &c : random)
            c = char(generator.bounded(256));
        QTest::newRow("a megabyte of random bytes") << random;

        QByteArray everyByte;
        for (int i = 0; i < 256; ++i)
            everyByte += char(i);
        QTest::newRow("every byte value") << everyByte.repeated(4);
        QTest::newRow("NUL bytes") << QByteArray(4096, '\0');
        QTest::newRow("lone CRs") << QByteArray(4096, '\r');
        QTest::newRow("brackets and equals signs") << QByteArray("[\n]\n[[]]=\n=\n[=]\n==[\n");
        QTest::newRow("truncated UTF-8 sequences") << QByteArray("\xE2\x82\n\xF0\x9F\x98\n\xC3");
    }

    void iniReaderRecoversAfterGarbage()
    {
        QFETCH(QByteArray, garbage);

        const IniDocument ini = ParseIni(garbage + "\n[Marker]\r\nmarker=found\r\n");
        QCOMPARE(ini.value(QStringLiteral("Marker"), QStringLiteral("marker")), QStringLiteral("found"));
    }

    // ---- the file's bytes ----

    void fileLayout_data()
    {
        QTest::addColumn<UserSettingsRecord>("settings");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray head = "; voltsmith v" + ProgramVersion.toUtf8() + "\r\n";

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

        QTest::newRow("no file in the config folder") << QString();
        QTest::newRow("config folder missing") << QStringLiteral("/not made/");
        QTest::newRow("config folder is a regular file") << QStringLiteral("/plain file/");
    }

    void defaultsWithoutFile()
    {
        QFETCH(QString, configFolder);

        QVERIFY(writeFile(home() + QStringLiteral("/plain file"), "x"));
        if (!configFolder.isEmpty())
            ConfigFolder = home() + configFolder;
        UserSettings = strangerRecord();

        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(describe(UserSettings), describe(record(false, true, {}, {}, false, false, false)));
    }

    void readingRules_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<UserSettingsRecord>("expected");

        QTest::newRow("no keys: every default, SaveHistory on")
            << QByteArray("[General]\r\n") << record(false, true, {}, {}, false, false, false);
        QTest::newRow("\"true\" is not 1") << QByteArray("[General]\nOffLineMode=true\n")
                                           << record(false, true, {}, {}, false, false, false);
        QTest::newRow("\"yes\" turns SaveHistory off") << QByteArray("[General]\nSaveHistory=yes\n")
                                                       << record(false, false, {}, {}, false, false, false);
        QTest::newRow("\"0\" turns SaveHistory off") << QByteArray("[General]\nSaveHistory=0\n")
                                                     << record(false, false, {}, {}, false, false, false);
        QTest::newRow("empty values take the defaults")
            << QByteArray("[General]\nOffLineMode=\nSaveHistory=\n")
            << record(false, true, {}, {}, false, false, false);
        QTest::newRow("\"1x\" starts with 1") << QByteArray("[Display]\nShowDescription2=1x\n")
                                              << record(false, true, {}, {}, false, true, false);
        QTest::newRow("space before 1 is not 1") << QByteArray("[General]\nOffLineMode= 1\n")
                                                 << record(false, true, {}, {}, false, false, false);
        QTest::newRow("flag under the wrong section") << QByteArray("[Display]\nOffLineMode=1\n")
                                                      << record(false, true, {}, {}, false, false, false);
        QTest::newRow("names in another case") << QByteArray("[general]\nofflinemode=1\n[DISPLAY]\nshowdescription3=1\n")
                                               << record(true, true, {}, {}, false, false, true);
        QTest::newRow("texts kept with their spaces")
            << QByteArray("[Applications]\r\nBrowser= firefox %s \r\nMailer=mutt -s \"a=b\"\r\n")
            << record(false, true, QStringLiteral(" firefox %s "), QStringLiteral("mutt -s \"a=b\""), false, false,
                      false);
        QTest::newRow("every field set")
            << QByteArray("[General]\nOffLineMode=1\nSaveHistory=1\n[Applications]\nBrowser=b\nMailer=m\n"
                          "[Display]\nShowDescription1=1\nShowDescription2=1\nShowDescription3=1\n")
            << record(true, true, QStringLiteral("b"), QStringLiteral("m"), true, true, true);
    }

    void readingRules()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(UserSettingsRecord, expected);

        UserSettingsRecord settings = strangerRecord();
        ReadUserSettings(ParseIni(bytes), settings);
        QCOMPARE(describe(settings), describe(expected));

        // The same file through LoadUserSettings.
        UserSettings = strangerRecord();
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
        QTest::newRow("a character pair across the limit is dropped whole")
            << QString(254, QLatin1Char('a')) + QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral("zz")
            << QString(254, QLatin1Char('a'));
    }

    void longTextsAreCut()
    {
        QFETCH(QString, text);
        QFETCH(QString, kept);

        const QByteArray file = "[Applications]\r\nBrowser=" + text.toUtf8() + "\r\nMailer=" + text.toUtf8() + "\r\n";
        QVERIFY(writeFile(UserSettingsFilePath(), file));
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(UserSettings.Browser, kept);
        QCOMPARE(UserSettings.Mailer, kept);

        QCOMPARE(SaveUserSettings(), SettingsResult::Ok);
        const IniDocument written = ParseIni(fileBytes(UserSettingsFilePath()));
        QCOMPARE(written.value(QStringLiteral("Applications"), QStringLiteral("Browser")), kept);

        // A record given a longer text directly is written cut the same way.
        UserSettingsRecord direct;
        direct.Browser = text;
        QVERIFY(UserSettingsFileBytes(direct).contains("\r\nBrowser=" + kept.toUtf8() + "\r\nMailer="));
    }

    void saveThenLoadGivesTheSameRecord_data()
    {
        QTest::addColumn<UserSettingsRecord>("settings");

        QTest::newRow("everything off, SaveHistory off survives its default")
            << record(false, false, {}, {}, false, false, false);
        QTest::newRow("everything on with texts")
            << record(true, true, QStringLiteral("firefox -new-tab"), QStringLiteral("claws-mail --compose"), true,
                      true, true);
        QTest::newRow("texts with spaces, equals signs, semicolons and UTF-8")
            << record(false, true, QStringLiteral(" a=b ; c "), QString::fromUtf8("levél \"%s\""), true, false, true);
    }

    void saveThenLoadGivesTheSameRecord()
    {
        QFETCH(UserSettingsRecord, settings);

        UserSettings = settings;
        QCOMPARE(SaveUserSettings(), SettingsResult::Ok);
        UserSettings = strangerRecord();
        QCOMPARE(LoadUserSettings(), SettingsResult::Ok);
        QCOMPARE(describe(UserSettings), describe(settings));
    }

    // ---- failures ----

    void unreadableFileKeepsSettings_data()
    {
        QTest::addColumn<QString>("how");

        QTest::newRow("settings path is a folder") << "folder";
        QTest::newRow("settings path is a pipe") << "pipe";
        QTest::newRow("file without read permission") << "unreadable file";
        QTest::newRow("config folder not searchable") << "closed folder";
    }

    void unreadableFileKeepsSettings()
    {
        QFETCH(QString, how);

        const QString path = UserSettingsFilePath();
        const QByteArray good = UserSettingsFileBytes(record(false, false, {}, {}, false, false, false));
        std::unique_ptr<PermissionsRestorer> restorer;
        if (how == QLatin1String("folder")) {
            QVERIFY(QDir().mkdir(path));
        } else if (how == QLatin1String("pipe")) {
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (how == QLatin1String("unreadable file")) {
            QVERIFY(writeFile(path, good));
            restorer = std::make_unique<PermissionsRestorer>(path);
            QVERIFY(QFile::setPermissions(path, {}));
            if (QFile(path).open(QIODevice::ReadOnly))
                QSKIP("this user reads files without read permission");
        } else {
            QVERIFY(writeFile(path, good));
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
        QVERIFY(!oldBytes.isEmpty());

        // A larger record, so that a size limit below it stops the write part-way.
        const UserSettingsRecord newer =
            record(true, false, QString(255, QLatin1Char('b')), QString(255, QLatin1Char('m')), false, true, true);
        UserSettings = newer;

        std::unique_ptr<PermissionsRestorer> restorer;
        SettingsResult result = SettingsResult::Ok;
        switch (failure) {
        case WriteFailure::MissingFolder:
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
            QVERIFY(QFile::remove(UserSettingsFilePath()));
            QVERIFY(QDir().mkdir(UserSettingsFilePath()));
            result = SaveUserSettings();
            QVERIFY(QFileInfo(UserSettingsFilePath()).isDir());
            QVERIFY(QDir(UserSettingsFilePath()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
            break;
        case WriteFailure::FileSizeLimit: {
            QVERIFY(UserSettingsFileBytes(newer).size() > oldBytes.size());
            {
                FileSizeLimit limit(rlim_t(oldBytes.size()));
                QVERIFY(limit.active());
                result = SaveUserSettings();
            }
            QCOMPARE(fileBytes(UserSettingsFilePath()), oldBytes);
            break;
        }
        case WriteFailure::ReadOnlyFolder:
            restorer = std::make_unique<PermissionsRestorer>(ConfigFolder);
            QVERIFY(QFile::setPermissions(ConfigFolder, QFile::ReadOwner | QFile::ExeOwner));
            if (QFile(ConfigFolder + QStringLiteral("probe")).open(QIODevice::WriteOnly))
                QSKIP("this user writes into folders without write permission");
            result = SaveUserSettings();
            QCOMPARE(fileBytes(UserSettingsFilePath()), oldBytes);
            break;
        }

        QCOMPARE(result, SettingsResult::WriteFailed);
        QCOMPARE(describe(UserSettings), describe(newer));
        // No temporary file is left beside the settings.
        const QString configFolder = home() + QStringLiteral("/Application data/Brasswork/");
        const QStringList left = QDir(configFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QCOMPARE(left, QStringList{QStringLiteral("voltsmith.ini")});
        if (failure != WriteFailure::PathIsAFolder)
            QCOMPARE(fileBytes(configFolder + QStringLiteral("voltsmith.ini")), oldBytes);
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

        const UserFolderPaths folders = UserFoldersOfHome(homeVariable);
        QCOMPARE(folders.config, config);
        QCOMPARE(folders.document, document);
    }

    void prepareCreatesMissingFolders_data()
    {
        QTest::addColumn<QString>("homeSuffix");
        QTest::addColumn<QStringList>("existing");

        QTest::newRow("fresh home") << "" << QStringList();
        QTest::newRow("HOME with a trailing slash") << "/" << QStringList();
        QTest::newRow("only Application data exists") << "" << QStringList{"Application data"};
        QTest::newRow("only the document folder exists") << "" << QStringList{"Brasswork"};
    }

    void prepareCreatesMissingFolders()
    {
        QFETCH(QString, homeSuffix);
        QFETCH(QStringList, existing);

        const QString userHome = home() + QStringLiteral("/user");
        QVERIFY(QDir().mkdir(userHome));
        for (const QString &folder : existing) {
            QVERIFY(QDir().mkdir(userHome + QLatin1Char('/') + folder));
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
        const QFile::Permissions permissions = QFile::permissions(ConfigFolder);

        const QStringList folders{home(), home() + QStringLiteral("/Application data"), ConfigFolder, DocumentFolder};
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
        QCOMPARE(ProgramFolder, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
        QVERIFY(QFileInfo(ProgramFolder + QFileInfo(QCoreApplication::applicationFilePath()).fileName()).isFile());
    }

    void languageCodeFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcMessages");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<QString>("code");

        QTest::newRow("LC_ALL comes first") << QByteArray("hu_HU.UTF-8") << QByteArray("de_DE") << QByteArray("fr_FR")
                                            << "hu";
        QTest::newRow("LANG when the others are empty") << QByteArray() << QByteArray() << QByteArray("de_DE@euro")
                                                        << "de";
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

        const char *names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        const QByteArray values[] = {lcAll, lcMessages, lang};
        QByteArray saved[3];
        bool wasSet[3];
        for (int i = 0; i < 3; ++i) {
            wasSet[i] = qEnvironmentVariableIsSet(names[i]);
            saved[i] = qgetenv(names[i]);
            qputenv(names[i], values[i]);
        }
        DetectLanguageCode();
        for (int i = 0; i < 3; ++i) {
            if (wasSet[i])
                qputenv(names[i], saved[i]);
            else
                qunsetenv(names[i]);
        }
        QCOMPARE(LanguageCode, code);
    }
};

QTEST_GUILESS_MAIN(TestUserSettings)
#include "tst_user_settings.moc"
