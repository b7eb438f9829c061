#include "common/program_info.h"

#include "common/build_settings.h"

const QString ProgramName = QStringLiteral("Voltsmith");
const QString ProgramVersion = QStringLiteral(VOLTSMITH_PROGRAM_VERSION);
const QString AuthorSite = QStringLiteral(VOLTSMITH_AUTHOR_SITE);
const QString FamilySite = QStringLiteral(VOLTSMITH_FAMILY_SITE);
const QString FacebookSite = QStringLiteral(VOLTSMITH_FACEBOOK_SITE);
const QString ContactMail = QStringLiteral(VOLTSMITH_CONTACT_MAIL);

QString ProgramTitleLine()
{
    return ProgramName + QStringLiteral(" v") + ProgramVersion;
}
