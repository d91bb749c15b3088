#pragma once
// The options of zellomat-packs by their German and English names: the
// one table that model files read too (core/optionsnamen.h).

#include "core/optionsnamen.h"
