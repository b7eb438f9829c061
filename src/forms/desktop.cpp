#include "forms/desktop.h"

#include "common/message_catalogue.h"
#include "common/number_text.h"
#include "common/platform.h"
#include "forms/dialog_seam.h"
#include "forms/frmmain.h"

#include <QApplication>
#include <QIcon>
#include <QTranslator>

int RunDesktop(int argc, char *argv[], QTranslator *catalogue)
{
    SetApplicationTitle(QStringLiteral("Voltsmith"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("voltsmith"));
    QGuiApplication::setDesktopFileName(QStringLiteral("voltsmith"));
    // The installed icon theme's copy where there is one, our own otherwise.
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("voltsmith"),
                                                 QIcon(QStringLiteral(":/icons/voltsmith.svg"))));
    // The catalogue was read before the application existed; now it can also
    // translate the windows. Qt's own dialogs and buttons follow in the same
    // language, and only in a language the program speaks: an English window
    // keeps English dialogs.
    if (catalogue) {
        InstallQtCatalogue(LanguageCodeFromEnvironment());
        QApplication::installTranslator(catalogue);
    }
    DetectDecimalSeparator();

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
