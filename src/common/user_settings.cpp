#include "common/user_settings.h"

#include "common/platform.h"
#include "common/program_info.h"
#include "common/whole_file.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

UserSettingsRecord UserSettings;
QString ProgramFolder;
QString ConfigFolder;
QString DocumentFolder;
QString LanguageCode;

namespace {

// The file the program writes is under 2 KiB; a far larger one is not ours, and
// reading it whole could exhaust the memory at start-up.
constexpr qint64 SettingsFileLimit = 1 << 20;

const QString GeneralSection = QStringLiteral("General");
const QString ApplicationsSection = QStringLiteral("Applications");
const QString DisplaySection = QStringLiteral("Display");

// Part of the program's folder layout: "Application data" keeps its lower-case d.
const QString ApplicationDataFolderName = QStringLiteral("/Application data/");
const QString FamilyFolderName = QStringLiteral("Brasswork/");

QString homeWithoutTrailingSlash(const QString &home)
{
    QString base = home;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return base;
}

// Never leaves half of a surrogate pair at the end, so a cut text may hold one
// code unit less than the limit.
QString cutSettingsText(const QString &text)
{
    if (text.size() <= SettingsTextLimit)
        return text;
    qsizetype length = SettingsTextLimit;
    if (text.at(length - 1).isHighSurrogate())
        --length;
    return text.left(length);
}

// The reader drops blanks at the ends of a value; a cut text ending in one would
// not read back as itself.
QString readText(const IniDocument &ini, const QString &section, const QString &key)
{
    QString text = cutSettingsText(ini.value(section, key));
    while (text.endsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char('\t')))
        text.chop(1);
    return text;
}

bool readFlag(const IniDocument &ini, const QString &section, const QString &key, bool fallback)
{
    const QString value = ini.value(section, key);
    return value.isEmpty() ? fallback : value.startsWith(QLatin1Char('1'));
}

QByteArray flagLine(const char *key, bool on)
{
    return QByteArray(key) + (on ? "=1\r\n" : "=0\r\n");
}

QByteArray textLine(const char *key, const QString &text)
{
    return QByteArray(key) + '=' + cutSettingsText(text).toUtf8() + "\r\n";
}

enum class FilePresence { Missing, RegularFile, Unreadable };

// Missing covers a dangling link and a ConfigFolder that does not exist or is not
// a folder: nothing was ever saved there. A file that exists but cannot be
// examined (a folder above it is not searchable) is Unreadable, as is anything
// that is not a regular file, such as a folder or a pipe that would block.
FilePresence settingsFilePresence(const QString &path)
{
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(std::filesystem::path(QFile::encodeName(path).toStdString()), error);
    if (status.type() == std::filesystem::file_type::not_found)
        return FilePresence::Missing;
    if (error || status.type() != std::filesystem::file_type::regular)
        return FilePresence::Unreadable;
    return FilePresence::RegularFile;
}

} // namespace

UserFolderPaths UserFoldersOfHome(const QString &home)
{
    const QString base = homeWithoutTrailingSlash(home);
    return {base + ApplicationDataFolderName + FamilyFolderName, base + QLatin1Char('/') + FamilyFolderName};
}

void PrepareUserFolders()
{
    const QString home = qEnvironmentVariable("HOME");
    const UserFolderPaths folders = UserFoldersOfHome(home);
    ConfigFolder = folders.config;
    DocumentFolder = folders.document;

    // One level at a time, parent first; mkdir leaves an existing folder alone.
    QDir root;
    root.mkdir(homeWithoutTrailingSlash(home) + ApplicationDataFolderName);
    root.mkdir(ConfigFolder);
    root.mkdir(DocumentFolder);
}

void DetectLanguageCode()
{
    LanguageCode = LanguageCodeFromEnvironment();
}

void DetectProgramFolder()
{
    ProgramFolder = ExecutableFolder();
}

QString UserSettingsFilePath()
{
    return ConfigFolder + QStringLiteral("voltsmith.ini");
}

SettingsResult LoadUserSettings()
{
    const QString path = UserSettingsFilePath();
    UserSettingsRecord loaded;

    switch (settingsFilePresence(path)) {
    case FilePresence::Missing:
        ReadUserSettings(IniDocument(), loaded);
        UserSettings = loaded;
        return SettingsResult::Ok;
    case FilePresence::Unreadable:
        return SettingsResult::ReadFailed;
    case FilePresence::RegularFile:
        break;
    }

    QByteArray bytes;
    if (ReadSmallFile(path, SettingsFileLimit, bytes) != SmallFileRead::Read)
        return SettingsResult::ReadFailed;

    ReadUserSettings(ParseIni(bytes), loaded);
    UserSettings = loaded;
    return SettingsResult::Ok;
}

SettingsResult SaveUserSettings()
{
    return WriteWholeFile(UserSettingsFilePath(), UserSettingsFileBytes(UserSettings))
               ? SettingsResult::Ok
               : SettingsResult::WriteFailed;
}

QByteArray UserSettingsFileBytes(const UserSettingsRecord &settings)
{
    QByteArray bytes;
    bytes += "; voltsmith v" + ProgramVersion.toUtf8() + "\r\n";
    bytes += "\r\n";
    bytes += "[General]\r\n";
    bytes += flagLine("OffLineMode", settings.OffLineMode);
    bytes += flagLine("SaveHistory", settings.SaveHistory);
    bytes += "\r\n";
    bytes += "[Applications]\r\n";
    bytes += textLine("Browser", settings.Browser);
    bytes += textLine("Mailer", settings.Mailer);
    bytes += "\r\n";
    bytes += "[Display]\r\n";
    bytes += flagLine("ShowDescription1", settings.ShowDescription1);
    bytes += flagLine("ShowDescription2", settings.ShowDescription2);
    bytes += flagLine("ShowDescription3", settings.ShowDescription3);
    return bytes;
}

void ReadUserSettings(const IniDocument &ini, UserSettingsRecord &settings)
{
    settings.OffLineMode = readFlag(ini, GeneralSection, QStringLiteral("OffLineMode"), false);
    settings.SaveHistory = readFlag(ini, GeneralSection, QStringLiteral("SaveHistory"), true);
    settings.Browser = readText(ini, ApplicationsSection, QStringLiteral("Browser"));
    settings.Mailer = readText(ini, ApplicationsSection, QStringLiteral("Mailer"));
    settings.ShowDescription1 = readFlag(ini, DisplaySection, QStringLiteral("ShowDescription1"), false);
    settings.ShowDescription2 = readFlag(ini, DisplaySection, QStringLiteral("ShowDescription2"), false);
    settings.ShowDescription3 = readFlag(ini, DisplaySection, QStringLiteral("ShowDescription3"), false);
}
