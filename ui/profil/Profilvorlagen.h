#pragma once
// The load profiles a builder starts from, each built from % of
// "max. Strom" so that it fits every current, and the name under which the
// profile window and the status bar show a profile.

#include <QString>
#include <vector>

#include "core/packs/flugannahmen.h"

struct Profilvorlage {
    QString name;  // in the user's language
    std::vector<FlugAbschnitt> abschnitte;
};

// "Konstant" first: the profile of a flight without one.
const std::vector<Profilvorlage>& profilvorlagen();

// The rows the window shows for a profile: an empty one is "Konstant".
std::vector<FlugAbschnitt> profilZeilen(const std::vector<FlugAbschnitt>& profil);
// The profile the flight takes from the rows: "Konstant" is no profile at
// all, so that its flights stay those of the defaults.
std::vector<FlugAbschnitt> profilAusZeilen(const std::vector<FlugAbschnitt>& zeilen);

// The preset's name when the profile is one, else "eigenes" ("custom").
QString profilName(const std::vector<FlugAbschnitt>& profil);

// "Flugprofil: Kunstflug, 60 s je Runde, 6 min geplant"; empty for "Konstant".
QString profilStatus(const FlugAnnahmen& flug);
