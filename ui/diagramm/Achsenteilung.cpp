/*
 * Sets up the range, ticks and label format of a value axis. achseEinrichten() widens the data
 * range, gets a round step for it from tickSchritt() and passes that step to nachkommaStellen()
 * for the label digits.
 */
#include "ui/diagramm/Achsenteilung.h"

#include <QValueAxis>
#include <algorithm>
#include <cmath>

QLocale achsenLocale()
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(locale.numberOptions() | QLocale::OmitGroupSeparator);
    return locale;
}

// Multiplies by ten until the step is whole within a small tolerance: 0.25 becomes 2.5, then 25,
// which gives 2 digits.
int nachkommaStellen(double schritt)
{
    schritt = std::abs(schritt);
    if (!(schritt > 0) || !std::isfinite(schritt)) return 0;
    double faktor = 1;
    for (int stellen = 0; stellen < 6; ++stellen, faktor *= 10) {
        const double v = schritt * faktor;
        if (std::abs(v - std::round(v)) <= 1e-6 * std::max(1.0, v)) return stellen;
    }
    return 6;
}

double tickSchritt(double spanne)
{
    const double roh = spanne / 6;
    if (!(roh > 0) || !std::isfinite(roh)) return 1;
    const double stufe = std::pow(10.0, std::floor(std::log10(roh)));
    for (double f : {1.0, 2.0, 2.5, 5.0}) {
        // A span of 110 gives roh 18.3 and stufe 10; 10 is too small, so 20 is returned.
        if (f * stufe >= roh * (1 - 1e-9)) return f * stufe;
    }
    return 10 * stufe;
}

void achseEinrichten(QValueAxis* achse, double min, double max)
{
    // Written as a negation so that NaN limits also fall back to 0 to 1.
    if (!(min <= max)) {
        min = 0;
        max = 1;
    }
    // A little room, so that no point sits on the frame; ticks at the
    // multiples of a round step inside the range.
    double rand = (max - min) * 0.05;
    if (rand == 0) rand = std::max(1.0, std::abs(max) * 0.05);
    const double von = min - rand, bis = max + rand;
    const double schritt = tickSchritt(bis - von);
    achse->setTickType(QValueAxis::TicksDynamic);
    // The first tick in the range; + 0.0 turns -0 into 0.
    achse->setTickAnchor(std::ceil(von / schritt) * schritt + 0.0);
    achse->setTickInterval(schritt);
    achse->setRange(von, bis);
    achse->setLabelFormat(QStringLiteral("%.") + QString::number(nachkommaStellen(schritt)) + QStringLiteral("f"));
}
