// The floor that scripts/bench-startup.sh measures Voltsmith against: the least a
// Qt Widgets program does to put a main window holding a table on the screen.
#include <QApplication>
#include <QMainWindow>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTableWidgetItem>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Start-up baseline"));

    constexpr int rows = 6;
    constexpr int columns = 4;
    auto *table = new QTableWidget(rows, columns, &window);
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Rail"), QStringLiteral("Voltage (V)"), QStringLiteral("Current (A)"),
         QStringLiteral("Power (W)")});
    for (int row = 0; row < rows; ++row) {
        const double volts = 3.3 * (row + 1);
        const double amps = 0.5 * (row + 1);
        table->setItem(row, 0, new QTableWidgetItem(QStringLiteral("Rail %1").arg(row + 1)));
        table->setItem(row, 1, new QTableWidgetItem(QString::number(volts, 'f', 2)));
        table->setItem(row, 2, new QTableWidgetItem(QString::number(amps, 'f', 2)));
        table->setItem(row, 3, new QTableWidgetItem(QString::number(volts * amps, 'f', 2)));
    }
    window.setCentralWidget(table);
    window.resize(640, 360);
    window.show();

    return app.exec();
}
