#include "plot/waveform_samples.h"

#include <algorithm>
#include <cmath>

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
        return std::min<qint64>(qint64(std::floor((x[i] - x0) * perUnit)), columns - 1);
    };
    points.reserve(qsizetype(4) * (columns + 2));
    qsizetype i = begin;
    while (i < end) {
        const qint64 column = columnOf(i);
        qsizetype first = -1, lowest = -1, highest = -1, last = -1;
        for (; i < end && columnOf(i) == column; ++i) {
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
