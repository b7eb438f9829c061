#include "plot/waveform_samples.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

bool ValueAt(const QVector<double> &x, const QVector<double> &y, double t, double &value)
{
    const qsizetype n = std::min(x.size(), y.size());
    if (n == 0 || !(t >= x[0]) || !(t <= x[n - 1]))
        return false;
    // `after` is the first sample later than t; the one before it is the last at or before t.
    const qsizetype after = std::upper_bound(x.cbegin(), x.cbegin() + n, t) - x.cbegin();
    const qsizetype at = after - 1;
    if (after == n || x[at] == t) {
        value = y[at];
        return true;
    }
    value = y[at] + (y[after] - y[at]) * ((t - x[at]) / (x[after] - x[at]));
    return true;
}

QVector<QPointF> ColumnExtremes(const QVector<double> &x, const QVector<double> &y, double x0, double x1,
                                int columns)
{
    QVector<QPointF> points;
    const qsizetype n = std::min(x.size(), y.size());
    if (n == 0 || columns < 1 || !(x1 > x0))
        return points;
    qsizetype begin = std::lower_bound(x.cbegin(), x.cbegin() + n, x0) - x.cbegin();
    qsizetype end = std::upper_bound(x.cbegin(), x.cbegin() + n, x1) - x.cbegin();
    if (begin > 0)
        --begin;
    if (end < n)
        ++end;
    if (end <= begin)  // only where the times do not ascend
        return points;
    auto usable = [&](qsizetype i) { return std::isfinite(x[i]) && std::isfinite(y[i]); };

    if (end - begin <= qsizetype(4) * columns) {
        points.reserve(end - begin);
        for (qsizetype i = begin; i < end; ++i) {
            if (usable(i))
                points.append(QPointF(x[i], y[i]));
        }
        return points;
    }

    // The neighbours outside the range get the columns -1 and `columns` of their own.
    const double perUnit = columns / (x1 - x0);
    auto columnOf = [&](qsizetype i) -> qint64 {
        if (x[i] < x0)
            return -1;
        if (x[i] > x1)
            return columns;
        // Truncation is the floor here, the offset being at least 0, and much quicker.
        return std::min<qint64>(qint64((x[i] - x0) * perUnit), columns - 1);
    };
    points.reserve(qsizetype(4) * (columns + 2));
    qsizetype i = begin;
    qint64 nextColumn = columnOf(i);
    while (i < end) {
        const qint64 column = nextColumn;
        qsizetype first = -1, lowest = -1, highest = -1, last = -1;
        for (; i < end; ++i) {
            nextColumn = columnOf(i);
            if (nextColumn != column)
                break;
            if (!usable(i))
                continue;
            if (first < 0)
                first = lowest = highest = i;
            if (y[i] < y[lowest])
                lowest = i;
            if (y[i] > y[highest])
                highest = i;
            last = i;
        }
        if (first < 0)
            continue;
        qsizetype picks[] = {first, lowest, highest, last};
        std::sort(std::begin(picks), std::end(picks));
        const auto picked = std::unique(std::begin(picks), std::end(picks));
        for (auto pick = std::begin(picks); pick != picked; ++pick)
            points.append(QPointF(x[*pick], y[*pick]));
    }
    return points;
}

namespace {

// The square of the distance of `p` from the segment from `a` to `b`.
qreal squaredDistanceFromSegment(const QPointF &p, const QPointF &a, const QPointF &b)
{
    const QPointF ab = b - a, ap = p - a;
    const qreal length2 = QPointF::dotProduct(ab, ab);
    qreal along = length2 > 0 ? QPointF::dotProduct(ap, ab) / length2 : 0;
    along = std::clamp<qreal>(along, 0, 1);
    const QPointF off = p - (a + along * ab);
    return QPointF::dotProduct(off, off);
}

} // namespace

QVector<QPointF> SimplifiedPolyline(const QVector<QPointF> &points, qreal tolerance)
{
    const qsizetype n = points.size();
    if (n < 3 || !(tolerance > 0))
        return points;
    std::vector<bool> keep(size_t(n), false);
    keep.front() = keep.back() = true;
    // Spans still to look at, as (first, last) index pairs; a stack instead of
    // recursion, so that no input can run out of stack.
    std::vector<std::pair<qsizetype, qsizetype>> spans{{0, n - 1}};
    while (!spans.empty()) {
        const auto [first, last] = spans.back();
        spans.pop_back();
        qreal furthest = -1;
        qsizetype at = -1;
        for (qsizetype i = first + 1; i < last; ++i) {
            const qreal distance = squaredDistanceFromSegment(points[i], points[first], points[last]);
            if (distance > furthest) {
                furthest = distance;
                at = i;
            }
        }
        if (at >= 0 && furthest > tolerance * tolerance) {
            keep[size_t(at)] = true;
            spans.emplace_back(first, at);
            spans.emplace_back(at, last);
        }
    }
    QVector<QPointF> kept;
    for (qsizetype i = 0; i < n; ++i) {
        if (keep[size_t(i)])
            kept.append(points[i]);
    }
    return kept;
}
