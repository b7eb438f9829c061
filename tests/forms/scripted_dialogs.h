// A dialog seam for window tests: records every dialog the window asks for and
// answers from a script. A dialog with no scripted answer is recorded as
// unexpected and answered No / Cancel, so a test never hangs on a modal box.
#pragma once

#include "forms/dialog_seam.h"

#include <QPrinter>
#include <QQueue>
#include <QStringList>

class ScriptedDialogs : public DialogSeam {
public:
    QStringList asked;        // "message: …", "error: …", "question: …", "save: title", …
    QStringList unexpected;   // dialogs that found no scripted answer
    QQueue<bool> answers;     // for askYesNo
    QQueue<QString> fileNames;  // for the save and open dialogs ("" = cancel)
    QQueue<bool> printAnswers;
    QString pdfPath;          // where an accepted print dialog sends the page
    QList<FileDialogSetup> fileSetups;

    void showMessage(QWidget *, const QString &text) override { asked << "message: " + text; }
    void showError(QWidget *, const QString &text) override { asked << "error: " + text; }

    bool askYesNo(QWidget *, const QString &question) override
    {
        asked << "question: " + question;
        if (answers.isEmpty()) {
            unexpected << question;
            return false;
        }
        return answers.dequeue();
    }

    QString askSaveFileName(QWidget *, const FileDialogSetup &setup) override
    {
        return fileName("save: " + setup.title, setup);
    }

    QString askOpenFileName(QWidget *, const FileDialogSetup &setup) override
    {
        return fileName("open: " + setup.title, setup);
    }

    bool askPrintSetup(QWidget *, QPrinter &printer, const QString &title) override
    {
        asked << "print: " + title;
        if (printAnswers.isEmpty()) {
            unexpected << title;
            return false;
        }
        const bool accepted = printAnswers.dequeue();
        if (accepted && !pdfPath.isEmpty()) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdfPath);
        }
        return accepted;
    }

private:
    QString fileName(const QString &record, const FileDialogSetup &setup)
    {
        asked << record;
        fileSetups << setup;
        if (fileNames.isEmpty()) {
            unexpected << record;
            return {};
        }
        return fileNames.dequeue();
    }
};
