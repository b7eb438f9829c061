#include "forms/value_grid.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScrollBar>

namespace {

// The title row's colour.
const QColor kTitleRowColour(184, 191, 228);

} // namespace

ValueGrid::ValueGrid(QWidget *parent)
    : QTableWidget(parent)
{
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed | QAbstractItemView::SelectedClicked);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setStretchLastSection(false);
    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { emit editingDone(); });
}

void ValueGrid::setEditableColumn(int column)
{
    m_editableColumn = column;
}

void ValueGrid::setRowCountKeepingTitle(int rows)
{
    setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            if (!item(row, column))
                setItem(row, column, new QTableWidgetItem);
            styleCell(column, row);
        }
    }
}

QString ValueGrid::cellText(int column, int row) const
{
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

void ValueGrid::setCellText(int column, int row, const QString &text)
{
    QTableWidgetItem *cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem;
        setItem(row, column, cell);
        styleCell(column, row);
    }
    cell->setText(text);
}

void ValueGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void ValueGrid::styleCell(int column, int row)
{
    QTableWidgetItem *cell = item(row, column);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (row == 0) {
        cell->setBackground(kTitleRowColour);
        cell->setForeground(QColor(Qt::black));
    } else if (column == m_editableColumn) {
        flags |= Qt::ItemIsEditable;
    }
    cell->setFlags(flags);
}

int ValueGrid::usableWidth() const
{
    const QRect inside = contentsRect();
    const bool rowsOverflow = verticalHeader()->length() > inside.height();
    return inside.width() - (rowsOverflow ? verticalScrollBar()->sizeHint().width() : 0);
}

void ValueGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    emit resized();
}
