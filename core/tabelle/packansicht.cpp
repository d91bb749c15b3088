#include "core/tabelle/packansicht.h"

#include "core/tabelle/ergebnis.h"
#include "core/tabelle/packwerte.h"

std::string PackAnsicht::text(int zeile, int spalte, char dezimaltrenner, Sprache sprache) const
{
    if (!sichtbar(zeile)) return {};
    if (spalte >= spaltenAnzahl)
        return packWertText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, annahmen, dezimaltrenner,
                            fluege.get(), sprache);
    return zellText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, dezimaltrenner);
}

const FlugErgebnis* PackAnsicht::flug(int zeile) const
{
    if (!fluege || !sichtbar(zeile)) return nullptr;
    return fluege->fuer(packs[static_cast<std::size_t>(zeile)]);
}
