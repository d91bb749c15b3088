#pragma once
// The help of zellomat-packs: the full text of --help and the short call
// line after a wrong call, in German or English.

#include <string>

#include "core/text/spalten.h"

// The option names are those of the language; a list names the others,
// which are taken as well (app/packs_optionen.h).
std::string hilfeText(Sprache sprache);
std::string aufrufZeile(Sprache sprache);
