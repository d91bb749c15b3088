/*
 * Decides which cells of the pack table may be shown and fetches their text or flight, checking
 * visibility before it indexes the packs.
 */
#include "core/packansicht.h"

#include "core/ergebnis.h"
#include "core/packwerte.h"

bool PackAnsicht::sichtbar(int zeile, int spalte) const
{
    if (zeile < 0 || zeile >= zeilen()) return false;
    // With the error at row 3, column 5, rows 0 to 2 are whole and row 3 ends after column 4.
    if (fehlerZeile < 0 || zeile < fehlerZeile) return true;
    return zeile == fehlerZeile && spalte < fehlerSpalte;
}

std::string PackAnsicht::text(int zeile, int spalte, char dezimaltrenner, Sprache sprache) const
{
    if (spalte >= spaltenAnzahl) {
        // Column 0 stands for the whole row here.
        if (!sichtbar(zeile, 0)) return {};
        return packWertText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, annahmen, dezimaltrenner,
                            fluege.get(), sprache);
    }
    if (!sichtbar(zeile, spalte)) return {};
    return zellText(packs[static_cast<std::size_t>(zeile)], spalte, maxStrom, dezimaltrenner);
}

const FlugErgebnis* PackAnsicht::flug(int zeile) const
{
    if (!fluege || !sichtbar(zeile, 0)) return nullptr;
    return fluege->fuer(packs[static_cast<std::size_t>(zeile)]);
}
