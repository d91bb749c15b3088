#pragma once
// The decimal mark of a cell table, found out from its numbers.

#include <vector>

#include "core/zellen/csvsaetze.h"

// '.' or ',' for the whole file, from the mapped number columns: a number
// with both marks has its decimal mark last; a number with one kind of mark
// counts for it unless it could be digit grouping ("1.500", "12,345,678").
// The more frequent mark wins. Without any such number: ',' for ';'
// separated files, '.' for ',' separated ones, otherwise the fallback.
char dezimaltrennerErkennen(const ZellCsv& csv, const std::vector<int>& zuordnung, char vorgabe);
