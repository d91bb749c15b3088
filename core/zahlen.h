#pragma once
// Both halves of the number texts, for code that reads and writes them;
// new code includes the half it needs.

#include "core/umwandlung.h"
#include "core/zahlen_lesen.h"
#include "core/zahlen_schreiben.h"
