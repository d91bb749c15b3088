#pragma once
// The texts of a flight's limit, in either language.

#include <string>

#include "core/flug/flug.h"
#include "core/text/sprache.h"

// Grenze's text: "Spannung" / "Voltage", ...; empty without a limit.
std::string grenzeText(const FlugErgebnis& e, Sprache sprache);
// When and how the limit bound: "Spannung: 3,00 V je Zelle nach 5,2 min",
// "Voltage: 3.00 V per cell after 5.2 min". Code page 1252 ("°" 0xB0);
// empty without a limit.
std::string grenzeTooltip(const FlugErgebnis& e, Sprache sprache, char dezimaltrenner);
