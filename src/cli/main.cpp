// voltsmith-calc entry point: sets up the modules as the program does, runs one
// calculation and writes its output.
#include "cli/calculator_cli.h"

#include "common/message_catalogue.h"
#include "common/module_catalogue.h"
#include "common/number_text.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    InstallUserMessageCatalogue();
    InitializeModules();
    LoadModuleCatalogue();
    DetectDecimalSeparator();

    QByteArray out;
    QByteArray err;
    const int status = RunCalculator(app.arguments().mid(1), out, err);
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
    std::fwrite(err.constData(), 1, size_t(err.size()), stderr);
    std::fflush(stdout);
    return status;
}
