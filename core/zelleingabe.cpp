#include "core/zelleingabe.h"

#include "core/zahlen.h"

bool felderVollstaendig(const FeldTexte& texte)
{
    for (const std::string& t : texte) {
        if (t.empty()) return false;
    }
    return true;
}

std::optional<zelle> zelleAusFeldern(FeldTexte t)
{
    if (!felderVollstaendig(t)) return std::nullopt;
    for (std::string& text : t) text = kommaZuPunkt(std::move(text));
    zelle z;
    z.setName(t[0]);
    z.setGewicht(strtodSingle(t[1]));
    z.setSpannung(strtodSingle(t[2]));
    z.setKapazitaet(StrToInt(t[3]));
    z.setRi(strtodSingle(t[4]));
    z.setMaxStromDauer(strtodSingle(t[5]));
    z.setMaxStromKurz(strtodSingle(t[6]));
    z.setPreis(strtodSingle(t[7]));
    z.setAnbieter(t[8]);
    z.setAkkutyp(t[9]);
    return z;
}
