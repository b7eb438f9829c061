#include "forms/desktop.h"

#include "common/number_text.h"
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
    // translate the windows.
    if (catalogue)
        QApplication::installTranslator(catalogue);
    DetectDecimalSeparator();

    TForm1 Form1;
    Form1.show();
    return app.exec();
}
