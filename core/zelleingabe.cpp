/*
 * Converts the ten dialog texts one after another in row order and hands each value to the
 * matching setter of a local cell. The converters report bad input by throwing Fehler; feldPruefen
 * catches it and turns it into a field index and message, so its caller reads a result instead of
 * handling that exception.
 */
#include "core/zelleingabe.h"

#include "core/fehler.h"
#include "core/zahlen_lesen.h"

float gleitkommaFeld(const std::string& text)
{
    const std::string punkt = kommaZuPunkt(text);
    // The message takes text, not punkt, so the user sees the comma that was typed.
    if (!istGanzeZahl(punkt)) throw Fehler(meldung::keinGleitkomma(text));
    try {
        return strtodSingle(punkt);
    } catch (const Fehler&) {
        throw Fehler(meldung::keinGleitkomma(text));
    }
}

namespace {

std::int32_t ganzzahlFeld(const std::string& text)
{
    try {
        return StrToInt(kommaZuPunkt(text));
    } catch (const Fehler&) {
        throw Fehler(meldung::keinInteger(text));
    }
}

}  // namespace

FeldPruefung feldPruefen(const FeldTexte& t)
{
    FeldPruefung p;
    zelle z;
    for (int feld = 0; feld < static_cast<int>(t.size()); ++feld) {
        const std::string& text = t[static_cast<std::size_t>(feld)];
        // Returning with meldung still empty is how the caller tells an empty field from one that
        // failed to convert.
        if (text.empty()) {
            p.feld = feld;
            return p;
        }
        try {
            switch (feld) {
            case 0: z.setName(kommaZuPunkt(text)); break;
            case 1: z.setGewicht(gleitkommaFeld(text)); break;
            case 2: z.setSpannung(gleitkommaFeld(text)); break;
            case 3: z.setKapazitaet(ganzzahlFeld(text)); break;
            case 4: z.setRi(gleitkommaFeld(text)); break;
            case 5: z.setMaxStromDauer(gleitkommaFeld(text)); break;
            case 6: z.setMaxStromKurz(gleitkommaFeld(text)); break;
            case 7: z.setPreis(gleitkommaFeld(text)); break;
            case 8: z.setAnbieter(kommaZuPunkt(text)); break;
            default: z.setAkkutyp(kommaZuPunkt(text)); break;
            }
        } catch (const Fehler& f) {
            p.feld = feld;
            p.meldung = f.what();
            return p;
        }
    }
    // Reached only after all ten fields converted, so ergebnis is never a half-filled cell; feld
    // is still -1 here.
    p.ergebnis = std::move(z);
    return p;
}
