// Reading a sampled waveform: its value at any time between the samples, and
// the few samples per pixel column that draw it as a line through all of them
// would. Times ascend; no widget involved.
#pragma once

#include <QPointF>
#include <QVector>

// The value at time `t` by linear interpolation between the samples on either
// side, the sample's own value at a sample. Where a time repeats (a step), the
// later sample holds from that time on. False, with `value` untouched, when `t`
// lies outside the first and last sample's times or there is no sample; only
// the first min(x.size(), y.size()) samples count.
bool ValueAt(const QVector<double> &x, const QVector<double> &y, double t, double &value);

// The samples that draw the waveform over [x0, x1] on `columns` equal pixel
// columns: in each column the first, lowest, highest and last sample, in their
// order, so that a one-sample spike survives; all samples when there are no more
// than four a column. The nearest sample outside the range on either side is
// kept, so that the line runs on to the edge. Samples whose value is not finite
// are left out.
QVector<QPointF> ColumnExtremes(const QVector<double> &x, const QVector<double> &y, double x0, double x1,
                                int columns);

// The polyline with the points left out that lie within `tolerance` of the line
// drawn without them (Douglas–Peucker), so that no point of `points` is further
// than `tolerance` from the result; the first and last point stay. Stroking a
// wide antialiased line costs about the same for every segment, however short.
QVector<QPointF> SimplifiedPolyline(const QVector<QPointF> &points, qreal tolerance);
