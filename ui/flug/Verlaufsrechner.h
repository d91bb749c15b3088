#pragma once
// The flight window's traces flown beside the window's thread. One worker at
// a time: the window asks for the next job only when the last one came back,
// so a run of selections costs at most one flight that nobody sees. The
// answer comes back on the window's thread through the callback; the
// destructor waits for a running worker (a handful of flights at most).

#include <QObject>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "core/flug/flugverlauf.h"
#include "core/packs/annahmen.h"
#include "core/packs/generierung.h"
#include "core/zellen/zelle.h"

// A pack drawn in the flight window, with its flight and colour.
struct GezeichneterFlug {
    std::string name, schaltung;  // code page 1252
    PackVerlauf verlauf;
    int farbe = 0;
};

struct VerlaufsAuftrag {
    std::int32_t maxStrom = 0;
    Annahmen annahmen;
    // The chosen pack; none when nothing is chosen or it is pinned.
    std::optional<zelle> gewaehlt;
    bool mitGewaehltem = false;
    // Pinned packs to fly again with new packs: the packs of the same name
    // and circuit (none when it is gone). Empty when the packs stayed.
    struct Angeheftet {
        std::string name, schaltung;  // code page 1252
        std::vector<zelle> kandidaten;
    };
    std::vector<Angeheftet> angeheftet;
    bool mitAngehefteten = false;
    // The requests it answers: a newer one makes that part stale.
    std::uint64_t auswahlStand = 0;
    std::uint64_t packsStand = 0;
};

struct VerlaufsErgebnis {
    std::optional<PackVerlauf> gewaehlt;
    // In the order of VerlaufsAuftrag::angeheftet.
    std::vector<std::optional<PackVerlauf>> angeheftet;
    // The flights failed (out of memory): nothing of it is to be shown.
    bool fehler = false;
};

// The job for these inputs: the chosen pack (may be none) and, with
// `angeheftet`, the pinned packs looked up among `packs`.
VerlaufsAuftrag verlaufsAuftrag(const Generierung& eingabe, const zelle* gewaehlt,
                                const std::vector<GezeichneterFlug>* angeheftet, std::span<const zelle> packs);
// Whether the pack is among these by name and circuit.
bool istAngeheftet(const std::vector<GezeichneterFlug>& angeheftet, const zelle& pack);
// The pinned packs of a job's answer take their new flights; those gone are
// dropped. Pins made or dropped since the job was made stay as they are.
// Returns how many were dropped.
std::size_t angehefteteErneuern(std::vector<GezeichneterFlug>& angeheftet, const VerlaufsAuftrag& auftrag,
                                VerlaufsErgebnis& ergebnis);

class Verlaufsrechner : public QObject {
public:
    using Fertig = std::function<void(const VerlaufsAuftrag&, VerlaufsErgebnis&)>;
    explicit Verlaufsrechner(Fertig fertig);
    ~Verlaufsrechner() override;
    Verlaufsrechner(const Verlaufsrechner&) = delete;
    Verlaufsrechner& operator=(const Verlaufsrechner&) = delete;

    // What is due. Each selection and each new set of packs has a number;
    // the part of an answer made for an older one is stale.
    void auswahlNeu();
    void packsNeu(bool angeheftete);
    // The window closed: an answer on its way goes stale and is due again.
    void verwerfen(bool angeheftete);
    bool gewaehltFaellig() const { return gewaehltFaellig_; }
    bool angeheftetFaellig() const { return angeheftetFaellig_; }
    // A flight runs or is due.
    bool rechnet() const { return laeuft_ || gewaehltFaellig_ || angeheftetFaellig_; }
    bool laeuft() const { return laeuft_; }

    // Stamps the job with the current numbers, takes what it covers off
    // the due list and flies it on a worker; only when none runs.
    void starten(VerlaufsAuftrag auftrag);
    bool auswahlAktuell(const VerlaufsAuftrag& a) const { return a.mitGewaehltem && a.auswahlStand == auswahlStand_; }
    bool packsAktuell(const VerlaufsAuftrag& a) const { return a.mitAngehefteten && a.packsStand == packsStand_; }
    // The chosen pack's flight is drawn; until then a pin waits for it.
    void gezeigt() { gezeigterStand_ = auswahlStand_; }
    bool auswahlOffen() const { return gezeigterStand_ != auswahlStand_; }
    void anheftenVormerken() { anheftenBei_ = auswahlStand_; }
    // Whether a pin waits for this selection; a pin for an older one is
    // dropped.
    bool anheftenFaellig();

    // The flights of a job, on whichever thread calls it.
    static VerlaufsErgebnis fliegen(const VerlaufsAuftrag& auftrag);

private:
    Fertig fertig_;
    std::jthread faden_;
    bool laeuft_ = false;
    std::uint64_t auswahlStand_ = 0;
    std::uint64_t packsStand_ = 0;
    std::uint64_t gezeigterStand_ = 0;
    bool gewaehltFaellig_ = false;
    bool angeheftetFaellig_ = false;
    std::optional<std::uint64_t> anheftenBei_;
};
