/*
 * Wraps the cell and pack tables so that changes made through it are followed by signals. Cell
 * changes run through zellenAendern, which compares file name and changed flag before and after;
 * pack changes send packsGeaendert directly, and sorting the packs sends nothing.
 */
#include "ui/Dokument.h"

#include <algorithm>
#include <type_traits>

Dokument::Dokument(QObject* parent) : QObject(parent) {}

template <typename F>
auto Dokument::zellenAendern(F&& aenderung)
{
    const QString dateiVorher = datei_;
    const bool geaendertVorher = geaendert();
    // An exception from the change skips the announcement. For example, the first edit after
    // saving sends both signals, the second only zellenGeaendert, because the changed flag was
    // already set.
    const auto melden = [&] {
        emit zellenGeaendert();
        if (datei_ != dateiVorher || geaendert() != geaendertVorher) emit dateiZustandGeaendert();
    };
    if constexpr (std::is_void_v<decltype(aenderung())>) {
        aenderung();
        melden();
    } else {
        auto ergebnis = aenderung();
        melden();
        return ergebnis;
    }
}

void Dokument::zellenUebernehmen(std::span<const zelle> gelesen, const QString& datei)
{
    zellenAendern([&] {
        bestand_.zellenUebernehmen(gelesen);
        datei_ = datei;
    });
}

bool Dokument::zelleAnhaengen(const zelle& z)
{
    return zellenAendern([&] { return bestand_.zelleAnhaengen(z); });
}

void Dokument::zelleErsetzen(std::int32_t index, const zelle& z)
{
    zellenAendern([&] { bestand_.zelleErsetzen(index, z); });
}

void Dokument::zelleLoeschen(std::int32_t index)
{
    zellenAendern([&] { bestand_.zelleLoeschen(index); });
}

void Dokument::zellenImportieren(std::span<const zelle> tabelle)
{
    zellenAendern([&] {
        const auto alt = bestand_.zellen();
        const std::size_t bleibend = std::min(alt.size(), tabelle.size());
        for (std::size_t i = 0; i < bleibend; ++i) {
            if (!(alt[i] == tabelle[i])) bestand_.zelleErsetzen(static_cast<std::int32_t>(i), tabelle[i]);
        }
        // With 3 old and 5 new cells, indexes 0 to 2 are compared above and 3 and 4 are appended
        // here.
        for (std::size_t i = bleibend; i < tabelle.size(); ++i) bestand_.zelleAnhaengen(tabelle[i]);
    });
}

std::string Dokument::zelldateiErstellen()
{
    return zellenAendern([&] { return bestand_.zelldateiErstellen(); });
}

void Dokument::gespeichert(const QString& datei)
{
    // Worked out first, because the next two steps change what it compares.
    const bool meldet = datei_ != datei || geaendert();
    bestand_.gespeichert();
    datei_ = datei;
    if (meldet) emit dateiZustandGeaendert();
}

bool Dokument::generieren(const Generierung& eingabe)
{
    const bool voll = bestand_.generieren(eingabe);
    emit packsGeaendert();
    return voll;
}

void Dokument::packsUebernehmen(std::span<const zelle> neu)
{
    bestand_.packsUebernehmen(neu);
    emit packsGeaendert();
}

void Dokument::sortieren(int spalte) { bestand_.sortieren(spalte); }
