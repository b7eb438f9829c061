#include "forms/dialog_seam.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

namespace {

QString g_applicationTitle = QStringLiteral("Voltsmith");

QFileDialog *makeFileDialog(QWidget *parent, const FileDialogSetup &setup)
{
    auto *dialog = new QFileDialog(parent, setup.title, setup.folder);
    dialog->setNameFilters(setup.filters);
    if (!setup.filters.isEmpty())
        dialog->selectNameFilter(setup.filters.first());
    // We ask about overwriting ourselves, in our own words.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

} // namespace

QString ApplicationTitle()
{
    return g_applicationTitle;
}

void SetApplicationTitle(const QString &title)
{
    g_applicationTitle = title;
}

void QtDialogSeam::showMessage(QWidget *parent, const QString &text)
{
    QMessageBox::information(parent, ApplicationTitle(), text, QMessageBox::Ok);
}

void QtDialogSeam::showError(QWidget *parent, const QString &text)
{
    QMessageBox::critical(parent, ApplicationTitle(), text, QMessageBox::Ok);
}

bool QtDialogSeam::askYesNo(QWidget *parent, const QString &question)
{
    return QMessageBox::question(parent, ApplicationTitle(), question,
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}

QString QtDialogSeam::askSaveFileName(QWidget *parent, const FileDialogSetup &setup)
{
    QFileDialog *dialog = makeFileDialog(parent, setup);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->selectFile(setup.proposedName);
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().first();
    delete dialog;
    return chosen;
}

QString QtDialogSeam::askOpenFileName(QWidget *parent, const FileDialogSetup &setup)
{
    QFileDialog *dialog = makeFileDialog(parent, setup);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QString chosen;
    if (dialog->exec() == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
        chosen = dialog->selectedFiles().first();
    delete dialog;
    return chosen;
}

bool QtDialogSeam::askPrintSetup(QWidget *parent, QPrinter &printer, const QString &title)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(title);
    return dialog.exec() == QDialog::Accepted;
}
