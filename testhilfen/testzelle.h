#pragma once
// The one cell builder of the tests, benchmarks and fuzz targets, without
// Qt: a complete cell or pack, the fields a caller does not name as in
// Zellwerte. A builder of a test file names every field its cases rely on.

#include <cstdint>
#include <string>

#include "core/zellen/zelle.h"

struct Zellwerte {
    float gewicht = 52.0F;
    float spannung = 1.2F;
    std::int32_t kapazitaet = 3000;
    float ri = 0.0045F;
    float maxStromDauer = 30.0F;
    float maxStromKurz = 60.0F;
    float preis = 5.5F;
    std::string anbieter = "Versand";
    std::string typ = "NiMH";
};

inline zelle testzelle(const std::string& name, const Zellwerte& w = {})
{
    zelle z;
    z.setName(name);
    z.setGewicht(w.gewicht);
    z.setSpannung(w.spannung);
    z.setKapazitaet(w.kapazitaet);
    z.setRi(w.ri);
    z.setMaxStromDauer(w.maxStromDauer);
    z.setMaxStromKurz(w.maxStromKurz);
    z.setPreis(w.preis);
    z.setAnbieter(w.anbieter);
    z.setAkkutyp(w.typ);
    return z;
}

// A pack: a cell with its circuit text ("7s2p").
inline zelle testpack(const std::string& name, const std::string& schaltung, const Zellwerte& w = {})
{
    zelle p = testzelle(name, w);
    p.setSchaltung(schaltung);
    return p;
}
