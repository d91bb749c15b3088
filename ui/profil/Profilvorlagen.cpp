/*
 * Holds the presets and converts between the rows a table shows and the profile a flight takes.
 * The first preset stands for the empty profile: profilZeilen() turns empty into its row, and
 * profilAusZeilen() turns exactly that row back into empty. Name and status go through the same
 * conversions, so they treat both forms alike.
 */
#include "ui/profil/Profilvorlagen.h"

#include <QCoreApplication>
#include <QLocale>
#include <cmath>

#include "ui/gemeinsam/plattform.h"

namespace {

QString profilZahl(double wert)
{
    QString s = QString::number(wert, 'f', QLocale::FloatingPointShortest);
    s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
    return s;
}

}  // namespace

const std::vector<Profilvorlage>& profilvorlagen()
{
    // The first entry has to stay first, since the conversions below take it by front().
    constexpr LastArt p = LastArt::prozent;
    // Built on first use, after the translation is installed.
    static const std::vector<Profilvorlage> vorlagen = {
        {QCoreApplication::translate("Profilvorlagen", "Konstant"), {{60, p, 100}}},
        {QCoreApplication::translate("Profilvorlagen", "Segler mit Steigflügen"), {{30, p, 100}, {90, p, 0}}},
        {QCoreApplication::translate("Profilvorlagen", "Kunstflug"), {{10, p, 100}, {20, p, 60}, {10, p, 90}, {20, p, 40}}},
        {QCoreApplication::translate("Profilvorlagen", "Hotliner"), {{15, p, 100}, {45, p, 10}}},
    };
    return vorlagen;
}

std::vector<FlugAbschnitt> profilZeilen(const std::vector<FlugAbschnitt>& profil)
{
    return profil.empty() ? profilvorlagen().front().abschnitte : profil;
}

std::vector<FlugAbschnitt> profilAusZeilen(const std::vector<FlugAbschnitt>& zeilen)
{
    // Only an exact match counts: a single row of 61 s at 100 % stays a profile of its own,
    // although its load is just as constant.
    return zeilen == profilvorlagen().front().abschnitte ? std::vector<FlugAbschnitt>{} : zeilen;
}

QString profilName(const std::vector<FlugAbschnitt>& profil)
{
    const std::vector<FlugAbschnitt> zeilen = profilZeilen(profil);
    for (const Profilvorlage& v : profilvorlagen()) {
        if (v.abschnitte == zeilen) return v.name;
    }
    return QCoreApplication::translate("Profilvorlagen", "eigenes");
}

QString profilStatus(const FlugAnnahmen& flug)
{
    if (profilAusZeilen(flug.profil).empty()) return {};
    double runde = 0;
    // A sum of 59.96 s gives round(599.6) / 10 and shows as 60.
    for (const FlugAbschnitt& a : flug.profil) runde += a.dauer;
    // A log's intervals add up with rounding noise: tenths of a second do.
    QString text = QCoreApplication::translate("Profilvorlagen", "Flugprofil: %1, %2 s je Runde").arg(profilName(flug.profil), profilZahl(std::round(runde * 10) / 10));
    if (flug.landungMinuten > 0) text += QCoreApplication::translate("Profilvorlagen", ", %1 min geplant").arg(profilZahl(flug.landungMinuten));
    return text;
}
