// A string grid as the main window uses it: row 0 is the title row, every cell
// holds text, and only the "Value" column of the input grids can be edited.
#pragma once

#include <QTableWidget>

class ValueGrid : public QTableWidget {
    Q_OBJECT

public:
    explicit ValueGrid(QWidget *parent = nullptr);

    // The column whose cells below the title row the user may edit; -1 for none.
    void setEditableColumn(int column);

    // Sets the row count (title row included); new cells are empty texts.
    void setRowCountKeepingTitle(int rows);

    QString cellText(int column, int row) const;
    void setCellText(int column, int row, const QString &text);

    // Writes an open editor's text into its cell and closes the editor, so that a
    // command started while the user is typing sees what was typed.
    void commitOpenEditor();

    // The width the columns can share: the inside of the frame, less the vertical
    // scroll bar when the rows do not fit.
    int usableWidth() const;

signals:
    // The grid got a new size (window, splitter, or its tab shown for the first time).
    void resized();

    // Editing of a cell has finished (the editor closed, changed or not).
    void editingDone();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void styleCell(int column, int row);

    int m_editableColumn = -1;
};
