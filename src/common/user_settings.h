// The user's settings and the folders the program works in: where the executable
// lies, where the settings and history live, where designs are saved by default,
// and which language the user reads. Process-wide state, filled at start-up.
#pragma once

#include "common/fixed_text.h"

#include "common/ini_reader.h"

#include <QByteArray>
#include <QString>

// The longest Browser or Mailer command line the record holds, in UTF-16 code
// units (the count a line edit's maximum length uses).
constexpr int SettingsTextLimit = FixedTextLength;

struct UserSettingsRecord {
    bool OffLineMode = false;
    bool SaveHistory = false;
    QString Browser;   // at most SettingsTextLimit characters
    QString Mailer;    // at most SettingsTextLimit characters
    bool ShowDescription1 = false;
    bool ShowDescription2 = false;
    bool ShowDescription3 = false;
};

// All false and empty until LoadUserSettings.
extern UserSettingsRecord UserSettings;

extern QString ProgramFolder;   // folder of the executable, ends in "/"
extern QString ConfigFolder;    // <home>/Application data/Brasswork/
extern QString DocumentFolder;  // <home>/Brasswork/
extern QString LanguageCode;    // "en", "hu", "de" ...

// The two folders for a value of HOME; trailing "/" of the home are dropped, so an
// empty or root home gives "/Application data/Brasswork/" and "/Brasswork/".
struct UserFolderPaths {
    QString config;
    QString document;
};
UserFolderPaths UserFoldersOfHome(const QString &home);

// Sets ConfigFolder and DocumentFolder from HOME and creates whichever of
// "<home>/Application data/", its "Brasswork/" and "<home>/Brasswork/" are
// missing, in that order. A folder that cannot be made is left for the file
// operations to report.
void PrepareUserFolders();

void DetectLanguageCode();   // LanguageCode from LC_ALL, LC_MESSAGES, LANG
void DetectProgramFolder();  // ProgramFolder from the running executable

// ConfigFolder + "voltsmith.ini"; PrepareUserFolders must have run.
QString UserSettingsFilePath();

enum class SettingsResult { Ok, ReadFailed, WriteFailed };

// Reads the settings file into UserSettings. A missing file is Ok and gives every
// field its default. A file that exists but cannot be read, or one over 1 MiB,
// gives ReadFailed and leaves UserSettings as it was.
SettingsResult LoadUserSettings();

// Writes UserSettings whole through a temporary file; on WriteFailed the old file
// is untouched. UserSettings itself is never changed.
SettingsResult SaveUserSettings();

// The file's 14 lines, UTF-8, each ended by CR LF. Texts are written as held (no
// quoting), cut to SettingsTextLimit like the reader cuts them.
QByteArray UserSettingsFileBytes(const UserSettingsRecord &settings);

// Sets every field of `settings` from the file's values. A flag is true exactly
// when its value starts with "1"; an empty or missing value gives the default
// (SaveHistory true, the other flags false, texts empty). A text cut to
// SettingsTextLimit loses the blanks it then ends in, as the reader would.
void ReadUserSettings(const IniDocument &ini, UserSettingsRecord &settings);
