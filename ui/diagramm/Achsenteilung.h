#pragma once
// The arithmetic of a chart's value axis: a round tick step, the digits its
// labels need, and the range with a little room. The comparison chart and
// the flight chart share it.

#include <QLocale>

class QValueAxis;

// The locale of the tick labels: the user's separator, no group separator.
QLocale achsenLocale();
// Digits after the separator that every multiple of this tick step needs.
int nachkommaStellen(double schritt);
// A round tick step (1, 2, 2.5 or 5 times a power of ten) for about six
// ticks over the span.
double tickSchritt(double spanne);
// Sets the range of the values with a little room on both sides, ticks at
// the multiples of a round step, and a label format with the digits that
// step needs.
void achseEinrichten(QValueAxis* achse, double min, double max);
