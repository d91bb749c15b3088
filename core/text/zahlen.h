#pragma once
// Both halves of the number texts, for code that reads and writes them;
// new code includes the half it needs.

#include "core/text/umwandlung.h"
#include "core/text/zahlen_lesen.h"
#include "core/text/zahlen_schreiben.h"
