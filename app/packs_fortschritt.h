#pragma once
// "Berechne" in zellomat-packs, with a progress line for a person waiting
// at a terminal.

#include "core/packs/generierung.h"
#include "core/zellbestand.h"

// Generates and flies as Zellbestand::generieren does (true when the pack
// table became full; a generation error throws after the packs made before
// it are kept). When stderr is a terminal and the work lasts over a second,
// one line on stderr counts the flights ("Flüge: 412 von 1000"), rewritten
// in place and wiped at the end; otherwise nothing is written.
bool generierenMitFortschritt(Zellbestand& bestand, const Generierung& eingabe);
