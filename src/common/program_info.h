// The program's name, version and the web addresses it was built with.
#pragma once

#include <QString>

extern const QString ProgramName;     // "Voltsmith"
extern const QString ProgramVersion;  // "0.2.1"
extern const QString AuthorSite;
extern const QString FamilySite;
extern const QString FacebookSite;
extern const QString ContactMail;

// "Voltsmith v0.2.1": the About box's title line, the application title and the
// first words of every report footer.
QString ProgramTitleLine();
