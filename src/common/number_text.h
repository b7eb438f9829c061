// The two rules for numbers in the grids: ParseValue reads a cell, FormatValue
// writes a number for display. Nothing else in the program turns cell text into
// numbers or numbers into cell text.
#pragma once

#include <QChar>
#include <QString>

// Reads a cell. Accepts a decimal comma or point whatever the locale; an empty cell
// is 0. Returns false for a bad value, with `value` set to 0.
bool ParseValue(const QString &text, double &value);

// "######.###": three decimals rounded half away from zero on the exact binary
// value, no leading zero, no trailing zeros, the locale's decimal separator.
// A value that comes to 0 gives an empty text; magnitudes of 10^18 and above are
// written in the general format with 15 significant digits (the largest doubles
// cut rather than rounded, so that the text still reads as a number).
QString FormatValue(double x);

// The shortest text that reads back to exactly `x`, with the locale's separator.
QString ShortestValueText(double x);

// What Calculate writes back into an input cell: "0" for zero, FormatValue where
// that text reads back as the same number, and the number in full otherwise, so a
// typed 0.0004 never turns into another value.
QString InputCellText(double x);

// The decimal separator used by FormatValue, read once from the user's locale.
QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);
void DetectDecimalSeparator();
