/*
 * Holds a cell or a pack as a plain value that can be copied, moved and compared. The setters
 * store whatever they are given, so the rules sit with the callers: feldPruefen refuses negative
 * numbers, while the cell file readers load them and add a warning. The two limits at the end size
 * the fixed tables.
 */
#pragma once
// The one record of the program: a cell as entered or loaded, or a generated pack.

#include <array>
#include <cstdint>
#include <string>

class zelle {
public:
    zelle() = default;

    std::string getName() const { return name; }
    void setName(std::string v) { name = std::move(v); }
    float getGewicht() const { return gewicht; }
    void setGewicht(float v) { gewicht = v; }
    float getSpannung() const { return spannung; }
    void setSpannung(float v) { spannung = v; }
    std::int32_t getKapazitaet() const { return kapazitaet; }
    void setKapazitaet(std::int32_t v) { kapazitaet = v; }
    float getRi() const { return ri; }
    void setRi(float v) { ri = v; }
    float getMaxStromDauer() const { return maxStromDauer; }
    void setMaxStromDauer(float v) { maxStromDauer = v; }
    float getMaxStromKurz() const { return maxStromKurz; }
    void setMaxStromKurz(float v) { maxStromKurz = v; }
    float getPreis() const { return preis; }
    void setPreis(float v) { preis = v; }
    std::string getAnbieter() const { return anbieter; }
    void setAnbieter(std::string v) { anbieter = std::move(v); }
    std::string getAkkutyp() const { return akkutyp; }
    void setAkkutyp(std::string v) { akkutyp = std::move(v); }
    std::string getSchaltung() const { return schaltung; }
    void setSchaltung(std::string v) { schaltung = std::move(v); }

    // Read-only views for hot paths (sorting, the grid model); the getters copy.
    const std::string& nameRef() const { return name; }
    // The reference is valid only as long as the cell lives, and a later setAnbieter changes the
    // text behind it.
    const std::string& anbieterRef() const { return anbieter; }
    const std::string& akkutypRef() const { return akkutyp; }
    const std::string& schaltungRef() const { return schaltung; }

    // Compares schaltung too, and floats by value: 0.0 equals -0.0, and a NaN makes a cell differ
    // from itself.
    bool operator==(const zelle&) const = default;

private:
    std::string name;
    float gewicht = 0.0F;
    float spannung = 0.0F;
    std::int32_t kapazitaet = 0;
    float ri = 0.0F;
    float maxStromDauer = 0.0F;
    float maxStromKurz = 0.0F;
    float preis = 0.0F;
    std::string anbieter;
    std::string akkutyp;
    // zelldateiSchreiben leaves this out, so it is empty after saving and loading a cell file.
    std::string schaltung;
};

inline constexpr int maxZellen = 100;
inline constexpr int maxPacks = 1000;

using ZellTabelle = std::array<zelle, maxZellen>;
using PackTabelle = std::array<zelle, maxPacks>;
