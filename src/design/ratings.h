// The rating ladders of the parts in the parts list (resistor and Zener power,
// capacitor voltage, transformer VA) and the rules that pick a rating for what a
// design needs. No rating means the need is beyond the ladder: the caller turns
// that into a design check.
#pragma once

#include <QList>

#include <optional>

// The smallest rating of `ladder` (ascending) at or above `need`. A need within
// StandardValueTolerance of a rating takes that rating; a need of zero or below
// takes the smallest. None when the need is above the largest rating or is not a
// number.
std::optional<double> RatingAtOrAbove(const QList<double> &ladder, double need);

const QList<double> &ResistorPowerRatings();       // W
const QList<double> &ZenerPowerRatings();          // W
const QList<double> &ElectrolyticVoltageRatings(); // V DC
const QList<double> &X2VoltageRatings();           // V AC
const QList<double> &TransformerPowerRatings();    // VA

// A resistor is rated for at least this many times its worst-case dissipation,
// so that it runs well below its rated temperature rise.
constexpr double ResistorPowerFactor = 2.0;

// worstCaseDissipation in W; the rating in W.
std::optional<double> ResistorPowerRating(double worstCaseDissipation);

// The Zener's power class for its worst-case dissipation in W, compared as it
// stands: that dissipation is already the one at the highest input and the
// smallest load.
std::optional<double> ZenerPowerRating(double worstCaseDissipation);

// The mains may run this much above its nominal voltage.
constexpr double HighMainsFactor = 1.10;
// "Comfortably above": the working voltage at high mains is at most 1/1.2 (83 %)
// of the capacitor's rated voltage.
constexpr double ElectrolyticVoltageMargin = 1.2;

// The no-load peak at nominal mains raised to high mains, in V; its magnitude, so
// that a negative supply is rated like a positive one.
double HighMainsPeak(double noLoadPeak);

// The rated voltage for an electrolytic capacitor charged to `noLoadPeak` (V) at
// nominal mains: at or above HighMainsPeak × ElectrolyticVoltageMargin.
std::optional<double> ElectrolyticVoltageRating(double noLoadPeak);

// A dropper capacitor in series with 230 V mains needs the 275 V AC class; other
// mains voltages scale that in proportion.
constexpr double X2ReferenceMains = 230.0;   // V AC
constexpr double X2ReferenceRating = 275.0;  // V AC

// The X2 rating for a dropper on `mainsVoltage` (V AC, nominal).
std::optional<double> X2VoltageRating(double mainsVoltage);

// The transformer size for an apparent power Us · Is(rms) in VA.
std::optional<double> TransformerPowerRating(double apparentPower);
