#include "core/packansicht.h"

#include "core/ergebnis.h"
#include "core/packwerte.h"

std::string PackAnsicht::text(int zeile, int spalte, char dezimaltrenner) const
{
    if (!sichtbar(zeile)) return {};
    if (spalte >= spaltenAnzahl)
        return packWertText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, annahmen, dezimaltrenner);
    return zellText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, dezimaltrenner);
}
