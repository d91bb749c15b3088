#pragma once
// The help of zellomat-packs: the full text of --help and the short call
// line after a wrong call, in German or English.

#include <string_view>

#include "core/spalten.h"

std::string_view hilfeText(Sprache sprache);
std::string_view aufrufZeile(Sprache sprache);
