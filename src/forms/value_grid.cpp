#include "forms/value_grid.h"

#include <QAbstractItemDelegate>
#include <QHash>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>

#include <algorithm>

namespace {

// The title row's colour, the same in light and dark themes, and its lines.
const QColor kTitleRowColour(184, 191, 228);
const QColor kTitleLineColour(0x8c, 0x8c, 0x8c);

// The title row: each section filled with the title colour, a line on its right
// and at its foot, and its text in black, 3 pixels in from the left. Painted here
// rather than by a style sheet, whose style costs each grid a millisecond to make.
class TitleHeader : public QHeaderView {
    static constexpr int kTextIndent = 3;

public:
    explicit TitleHeader(QWidget *parent)
        : QHeaderView(Qt::Horizontal, parent)
    {
    }

protected:
    // As wide as the style makes a section for its text, and the padding and the
    // line besides; one pixel taller for the line at the foot.
    QSize sectionSizeFromContents(int logicalIndex) const override
    {
        return QHeaderView::sectionSizeFromContents(logicalIndex) + QSize(kTextIndent + 1, 1);
    }

    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override
    {
        if (!rect.isValid())
            return;
        painter->fillRect(rect, kTitleRowColour);
        painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), kTitleLineColour);
        painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), kTitleLineColour);
        QStyleOptionHeaderV2 option;
        initStyleOption(&option);
        initStyleOptionForIndex(&option, logicalIndex);
        option.rect = rect.adjusted(kTextIndent, 0, -1, -1);
        option.palette.setColor(QPalette::ButtonText, Qt::black);
        style()->drawControl(QStyle::CE_HeaderLabel, &option, painter, this);
    }
};

bool isTyping(const QKeyEvent *event)
{
    const QString text = event->text();
    return !text.isEmpty() && text.at(0).isPrint()
           && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

ValueGrid::ValueGrid(QWidget *parent)
    : QTableWidget(parent)
{
    // One way into an editor per gesture and no timer: a click only selects, even
    // on the current cell, so the keys that follow replace the text as typing
    // into a selected cell does; never an editor opened after a delay that could
    // come over keys typed meanwhile, nor one with the caret at a click the user
    // meant as a selection.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed
                    | QAbstractItemView::AnyKeyPressed);
    setWordWrap(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);

    // The title row is shown by the horizontal header, which does not scroll.
    setHorizontalHeader(new TitleHeader(this));
    QHeaderView *titles = horizontalHeader();
    titles->setVisible(true);
    titles->setMinimumSectionSize(0);
    titles->setStretchLastSection(false);
    titles->setSectionResizeMode(QHeaderView::Fixed);
    titles->setSectionsClickable(false);
    titles->setHighlightSections(false);
    titles->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    titles->setFixedHeight(verticalHeader()->defaultSectionSize());

    connect(itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this] { emit editingDone(); });
}

void ValueGrid::setEditableColumn(int column)
{
    m_editableColumn = column;
    // Tab walks the Value cells of an input grid; it leaves a results grid at once.
    setTabKeyNavigation(column >= 0);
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
    if (rows > 0)
        setRowHidden(0, true);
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
    if (row == 0) {
        setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        setRowHidden(0, true);
    } else if (column != m_editableColumn) {
        cell->setToolTip(text);
    }
}

void ValueGrid::setCellToolTip(int column, int row, const QString &toolTip)
{
    if (QTableWidgetItem *cell = item(row, column))
        cell->setToolTip(toolTip);
}

void ValueGrid::setColumnGreyed(int column, bool greyed)
{
    const QBrush brush = greyed ? palette().brush(QPalette::Disabled, QPalette::Text) : QBrush();
    for (int row = 1; row < rowCount(); ++row) {
        if (QTableWidgetItem *cell = item(row, column))
            cell->setForeground(brush);
    }
}

bool ValueGrid::commitOpenEditor()
{
    if (state() != QAbstractItemView::EditingState)
        return false;
    QWidget *editor = indexWidget(currentIndex());
    if (!editor)
        return false;
    commitData(editor);
    closeEditor(editor, QAbstractItemDelegate::NoHint);
    return true;
}

void ValueGrid::focusValueCell(int row)
{
    const QModelIndex target = valueCell(row);
    if (!target.isValid())
        return;
    setCurrentIndex(target);
    scrollTo(target);
    setFocus(Qt::OtherFocusReason);
}

void ValueGrid::styleCell(int column, int row)
{
    QTableWidgetItem *cell = item(row, column);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (row == 0) {
        flags = Qt::ItemIsEnabled;
        cell->setBackground(kTitleRowColour);
        cell->setForeground(QColor(Qt::black));
    } else if (column == m_editableColumn) {
        flags |= Qt::ItemIsEditable;
    }
    cell->setFlags(flags);
}

QModelIndex ValueGrid::valueCell(int row) const
{
    if (!editable() || row < 1 || row >= rowCount() || isRowHidden(row))
        return {};
    return model()->index(row, m_editableColumn);
}

QModelIndex ValueGrid::valueCellAfter(const QModelIndex &from, bool next) const
{
    if (!from.isValid() || from.row() < 1)
        return valueCell(next ? 1 : rowCount() - 1);
    // From a read-only cell, the first step lands on its own row's Value cell.
    if (next)
        return valueCell(from.column() < m_editableColumn ? from.row() : from.row() + 1);
    return valueCell(from.column() > m_editableColumn ? from.row() : from.row() - 1);
}

QModelIndex ValueGrid::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    if (editable() && (cursorAction == MoveNext || cursorAction == MovePrevious))
        return valueCellAfter(currentIndex(), cursorAction == MoveNext);
    return QTableWidget::moveCursor(cursorAction, modifiers);
}

bool ValueGrid::focusNextPrevChild(bool next)
{
    if (!editable() || !tabKeyNavigation())
        return QTableWidget::focusNextPrevChild(next);
    const QModelIndex target = valueCellAfter(currentIndex(), next);
    if (target.isValid()) {
        setCurrentIndex(target);
        return true;
    }
    // Past the last (or before the first) Value cell, Tab leaves the grid.
    return QWidget::focusNextPrevChild(next);
}

void ValueGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    const bool tabbing = hint == QAbstractItemDelegate::EditNextItem
                         || hint == QAbstractItemDelegate::EditPreviousItem;
    if (tabbing && editable() && !valueCellAfter(currentIndex(), hint == QAbstractItemDelegate::EditNextItem).isValid()) {
        QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
        QWidget::focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    }
    QTableWidget::closeEditor(editor, hint);
}

void ValueGrid::keyPressEvent(QKeyEvent *event)
{
    // Keys typed on a read-only cell of an input grid go to its row's Value cell,
    // where they open the editor with the typed text replacing the old one.
    if (editable() && state() != EditingState && isTyping(event)) {
        const QModelIndex current = currentIndex();
        const QModelIndex target = valueCell(current.isValid() && current.row() >= 1 ? current.row() : 1);
        if (target.isValid() && target != current)
            setCurrentIndex(target);
    }
    QTableWidget::keyPressEvent(event);
}

void ValueGrid::focusInEvent(QFocusEvent *event)
{
    QTableWidget::focusInEvent(event);
    if (!editable())
        return;
    // Tab enters at the first Value cell, Shift+Tab at the last one.
    const QModelIndex current = currentIndex();
    if (event->reason() == Qt::TabFocusReason)
        setCurrentIndex(valueCell(1));
    else if (event->reason() == Qt::BacktabFocusReason)
        setCurrentIndex(valueCell(rowCount() - 1));
    else if (!current.isValid() || current.row() < 1)
        setCurrentIndex(valueCell(1));
}

void ValueGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTableWidget::mouseDoubleClickEvent(event);
    const QPoint position = event->position().toPoint();
    const QModelIndex index = indexAt(position);
    if (state() == EditingState && index == currentIndex())
        placeCursorAt(index, position);
}

void ValueGrid::placeCursorAt(const QModelIndex &index, const QPoint &viewportPos)
{
    // An editor opened by a double click edits in place: the caret goes where the
    // user clicked instead of the whole text being selected for replacement.
    if (auto *line = qobject_cast<QLineEdit *>(indexWidget(index))) {
        line->deselect();
        line->setCursorPosition(line->cursorPositionAt(line->mapFrom(viewport(), viewportPos)));
    }
}

namespace {

// Where a row's fields for copying are kept: on its first cell.
constexpr int kLeadingRole = Qt::UserRole;
constexpr int kUnitRole = Qt::UserRole + 1;

} // namespace

void ValueGrid::setRowQuantity(int row, const QStringList &leading, const QString &unit)
{
    if (QTableWidgetItem *cell = item(row, 0)) {
        cell->setData(kLeadingRole, leading);
        cell->setData(kUnitRole, unit);
    }
}

QList<QStringList> ValueGrid::copyRows(bool all) const
{
    QList<int> rows;
    if (all) {
        for (int row = 1; row < rowCount(); ++row)
            rows << row;
    } else {
        for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
            if (index.row() >= 1 && !rows.contains(index.row()))
                rows << index.row();
        }
        if (rows.isEmpty() && currentIndex().isValid() && currentIndex().row() >= 1)
            rows << currentIndex().row();
        std::sort(rows.begin(), rows.end());
    }
    QList<QStringList> copied;
    if (all)
        copied << m_copyHeading;
    for (int row : rows) {
        const QTableWidgetItem *first = item(row, 0);
        QStringList fields = first ? first->data(kLeadingRole).toStringList() : QStringList();
        fields << cellText(m_valueColumn, row) << (first ? first->data(kUnitRole).toString() : QString())
               << cellText(m_valueColumn + 1, row);
        copied << fields;
    }
    return copied;
}

int ValueGrid::columnWidthFor(int column, const QStringList &texts) const
{
    // As the delegate sizes a cell of text, and the table adds its grid line.
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.features |= QStyleOptionViewItem::HasDisplay;
    const int line = showGrid() ? 1 : 0;
    auto cellWidth = [&](const QString &text) {
        // The delegate shows a line break as a line of its own.
        option.text = QString(text).replace(QLatin1Char('\n'), QChar::LineSeparator);
        return style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), this).width() + line;
    };
    int width = horizontalHeader()->sectionSizeHint(column);

    // Laying a text out costs far more than adding up the advances of its
    // characters, and the column takes the widest text only. The sum is within a
    // few per cent of the laid-out width (kerning, ligatures; for the catalogue's
    // texts in each language within a pixel and a half), so only the texts whose
    // sum comes near the largest are laid out; a text the sum cannot judge
    // (lines, surrogates, scripts that are shaped) always is.
    constexpr qreal kSpread = 0.05;
    constexpr qreal kSlack = 3;
    const QFontMetricsF metrics(option.font, this);
    QHash<char16_t, qreal> advances;
    auto estimate = [&](const QString &text) -> qreal {
        qreal sum = 0;
        for (const QChar c : text) {
            if (c.isSurrogate() || c == QLatin1Char('\n') || c.category() == QChar::Separator_Line
                || c.category() == QChar::Separator_Paragraph)
                return -1;
            const QChar::Script script = c.script();
            if (script != QChar::Script_Common && script != QChar::Script_Inherited && script != QChar::Script_Latin
                && script != QChar::Script_Greek && script != QChar::Script_Cyrillic)
                return -1;
            auto at = advances.constFind(c.unicode());
            if (at == advances.cend())
                at = advances.insert(c.unicode(), metrics.horizontalAdvance(c));
            sum += *at;
        }
        return sum;
    };
    QHash<QString, qreal> estimates;
    qreal surest = 0;  // the least width the widest estimated text can have
    for (const QString &text : texts) {
        if (estimates.contains(text))
            continue;
        const qreal sum = estimate(text);
        estimates.insert(text, sum);
        if (sum < 0)
            width = qMax(width, cellWidth(text));
        else
            surest = qMax(surest, sum * (1 - kSpread) - kSlack);
    }
    for (auto at = estimates.cbegin(); at != estimates.cend(); ++at) {
        if (at.value() >= 0 && at.value() * (1 + kSpread) + kSlack >= surest)
            width = qMax(width, cellWidth(at.key()));
    }
    return width;
}

int ValueGrid::usableWidth() const
{
    const QRect inside = contentsRect();
    const int rowsHeight = inside.height() - horizontalHeader()->height();
    const bool rowsOverflow = verticalHeader()->length() > rowsHeight;
    return inside.width() - (rowsOverflow ? verticalScrollBar()->sizeHint().width() : 0);
}

int ValueGrid::fullHeight() const
{
    return 2 * frameWidth() + horizontalHeader()->height() + verticalHeader()->length();
}

void ValueGrid::resizeEvent(QResizeEvent *event)
{
    QTableWidget::resizeEvent(event);
    emit resized();
}
