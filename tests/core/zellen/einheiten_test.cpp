/*
 * Checks that a value given in another unit reaches the cell in grams, mAh, ohms or amperes. The
 * first table feeds single headers to kopfErkennen and compares the field number and unit. The
 * second builds a two-line file per case and sends it through splitting, header mapping and row
 * checking, so the units found in the header must be handed on to the row check. The third gives
 * the same kind of current texts to the cell dialog's feldPruefen. Field numbers are positions in
 * the cell file's column order, from 0 for the name to 9 for the type.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/zellen/einheiten.h"
#include "core/zellen/zellcsv.h"
#include "core/zellen/zelleingabe.h"
#include "tests/core/kernhilfe.h"

namespace {

// --- headers: German and English spellings, with and without units ---------

struct KopfEinheitFall {
    // Becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must be unique within its table.
    const char* was;
    std::string kopf;
    // Position of the field in the cell file, or keinFeld when the header must not be recognised.
    int feld;
    FeldEinheit einheit;
};

class KopfMitEinheit : public ::testing::TestWithParam<KopfEinheitFall> {};

TEST_P(KopfMitEinheit, FeldUndEinheit)
{
    const KopfEinheitFall& f = GetParam();
    const KopfErkennung k = kopfErkennen(f.kopf);
    EXPECT_EQ(k.feld, f.feld);
    // Without a field the unit has no meaning, so the value in the table is then a mere filler and
    // is not compared.
    if (f.feld != keinFeld) EXPECT_EQ(k.einheit, f.einheit);
}

using E = FeldEinheit;

// A header without a unit gets the field's own: "Widerstand" means ohms and "Dauer" amperes, while
// "C-Rate" names both the continuous current and its unit. The unit may stand in brackets, in
// parentheses or as a bare last word. Some literals are split in two because a hex escape takes in
// each hex digit that follows: in the German word for unit price the c after \xBC would otherwise
// become part of the escape.
INSTANTIATE_TEST_SUITE_P(
    Koepfe, KopfMitEinheit,
    ::testing::Values(
        // German.
        KopfEinheitFall{"de_ri_mohm_eckig", "Ri [mOhm]", 4, E::milliohm},
        KopfEinheitFall{"de_ri_momega", "Innenwiderstand (m\xCE\xA9)", 4, E::milliohm},
        KopfEinheitFall{"de_ri_mohm_wort", "Ri mOhm", 4, E::milliohm},
        KopfEinheitFall{"de_ri_ohm", "Innenwiderstand [Ohm]", 4, E::ohm},
        KopfEinheitFall{"de_ri_ohne", "Widerstand", 4, E::ohm},
        KopfEinheitFall{"de_gewicht_kg", "Gewicht [kg]", 1, E::kilogramm},
        KopfEinheitFall{"de_masse_g", "Masse (g)", 1, E::gramm},
        KopfEinheitFall{"de_gewicht_wort", "Gewicht g", 1, E::gramm},
        KopfEinheitFall{"de_kapazitaet_ah", "Kapazit\xC3\xA4t [Ah]", 3, E::ah},
        KopfEinheitFall{"de_kapazitaet_mah_wort", "Kapazit\xC3\xA4t mAh", 3, E::mah},
        KopfEinheitFall{"de_dauerstrom_c", "Dauerstrom [C]", 5, E::cRate},
        KopfEinheitFall{"de_dauer", "Dauer", 5, E::ampere},
        KopfEinheitFall{"de_max_dauerstrom", "Max. Dauerstrom (A)", 5, E::ampere},
        KopfEinheitFall{"de_max", "Max", 5, E::ampere},
        KopfEinheitFall{"de_spitze", "Spitze", 6, E::ampere},
        KopfEinheitFall{"de_spitzenstrom_c", "Spitzenstrom [C]", 6, E::cRate},
        KopfEinheitFall{"de_preis", "St\xC3\xBC" "ckpreis [\xE2\x82\xAC]", 7, E::keine},
        KopfEinheitFall{"de_lieferant", "Lieferant", 8, E::keine},
        KopfEinheitFall{"de_zellchemie", "Zellchemie", 9, E::keine},
        // English.
        KopfEinheitFall{"en_cont_current", "Cont. current (A)", 5, E::ampere},
        KopfEinheitFall{"en_continuous", "Continuous", 5, E::ampere},
        KopfEinheitFall{"en_continuous_c", "Continuous current [C]", 5, E::cRate},
        KopfEinheitFall{"en_c_rate", "C-Rate", 5, E::cRate},
        KopfEinheitFall{"en_max_discharge", "Max. discharge current", 5, E::ampere},
        KopfEinheitFall{"en_burst", "Burst", 6, E::ampere},
        KopfEinheitFall{"en_peak_a", "Peak current (A)", 6, E::ampere},
        KopfEinheitFall{"en_burst_c_wort", "Burst C", 6, E::cRate},
        KopfEinheitFall{"en_capacity_ah", "Capacity [Ah]", 3, E::ah},
        KopfEinheitFall{"en_weight_kg", "Weight (kg)", 1, E::kilogramm},
        KopfEinheitFall{"en_mass_g", "Mass [g]", 1, E::gramm},
        KopfEinheitFall{"en_ir_momega_wort", "IR m\xCE\xA9", 4, E::milliohm},
        KopfEinheitFall{"en_internal_resistance_mohm", "Internal resistance (mOhm)", 4, E::milliohm},
        KopfEinheitFall{"en_dcir", "DCIR [mOhm]", 4, E::milliohm},
        KopfEinheitFall{"en_price", "Unit price", 7, E::keine},
        KopfEinheitFall{"en_seller", "Seller", 8, E::keine},
        KopfEinheitFall{"en_cell_chemistry", "Cell chemistry", 9, E::keine},
        // A unit the field cannot be converted from names no field.
        KopfEinheitFall{"gewicht_oz", "Gewicht [oz]", keinFeld, E::keine},
        KopfEinheitFall{"kapazitaet_wh", "Capacity [Wh]", keinFeld, E::keine},
        KopfEinheitFall{"dauerstrom_ma", "Dauerstrom [mA]", keinFeld, E::keine},
        KopfEinheitFall{"ri_volt", "Ri [V]", keinFeld, E::keine},
        KopfEinheitFall{"nur_einheit", "mOhm", keinFeld, E::keine}),
    [](const auto& info) { return std::string(info.param.was); });

// --- the import: conversions, C-rates and suspicious values -----------------

const std::vector<std::string> kopfGrund = {"Name",     "Gewicht [g]",  "Spannung [V]", "Kapazit\xC3\xA4t [mAh]",
                                            "Ri [Ohm]", "Dauerstrom [A]", "Spitzenstrom [A]", "Preis",
                                            "Anbieter", "Typ"};
// One value per entry of kopfGrund, in the same order, so that one index addresses both. The row
// must pass without a warning, or cases that expect no message would fail. Its 2200 mAh are what
// the C-rate cases multiply: 45 C times 2.2 Ah is 99 A.
const std::vector<std::string> werteGrund = {"Z", "45", "3,7", "2200", "0,008", "40", "80", "9", "Laden", "LiPo"};

struct ImportFall {
    const char* was;
    // Columns replaced: field, header, value.
    std::vector<std::tuple<int, std::string, std::string>> spalten;
    // The decimal mark handed to the row check. With a point, the test also turns the commas of
    // the base row into points.
    char dezimal;
    int feld;          // the field checked
    double erwartet;   // its stored value; NaN: the row fails
    std::string meldung;  // the row's error or the warning, German; empty: none
    std::string english;  // the same in English
};

// Builds the header line and one data line from the base row with the case's columns put in.
// Header and value are replaced together, because a changed unit says something only about the
// value beneath it. Semicolons separate the fields, which leaves the comma free as a decimal mark.
std::string datei(const ImportFall& f)
{
    std::vector<std::string> kopf = kopfGrund;
    std::vector<std::string> werte = werteGrund;
    for (const auto& [feld, k, w] : f.spalten) {
        // The index is not checked, so a case must keep its field numbers between 0 and 9.
        kopf[static_cast<std::size_t>(feld)] = k;
        werte[static_cast<std::size_t>(feld)] = w;
    }
    std::string aus;
    // The list holds pointers, which spares a copy of both vectors.
    for (const auto* zeile : {&kopf, &werte}) {
        for (std::size_t i = 0; i < zeile->size(); ++i) aus += (i > 0 ? ";" : "") + (*zeile)[i];
        aus += "\n";
    }
    return aus;
}

// Returns double so that the whole-number capacity and the float fields share one comparison; both
// convert without loss. Numbers other than 1, 3, 4 and 5 end at the peak current, so a case that
// checks another field needs its own branch here first.
double feldWert(const zelle& z, int feld)
{
    switch (feld) {
    case 1: return z.getGewicht();
    case 3: return z.getKapazitaet();
    case 4: return z.getRi();
    case 5: return z.getMaxStromDauer();
    default: return z.getMaxStromKurz();
    }
}

class ImportEinheiten : public ::testing::TestWithParam<ImportFall> {};

TEST_P(ImportEinheiten, WandeltUmUndWarnt)
{
    const ImportFall& f = GetParam();
    std::string d = datei(f);
    // Works on the whole file text: "3,7" in the base row becomes "3.7", while a case already
    // written with points, such as "1.0005", stays as it is.
    if (f.dezimal == '.') std::replace(d.begin(), d.end(), ',', '.');
    const ZellCsv csv = zellCsvZerlegen(d);
    const Zuordnung z = zuordnungNachKopf(csv);
    // If a header were not recognised, the row check would fail for a reason that has nothing to
    // do with units, so the test stops here and prints the file.
    ASSERT_TRUE(fehlendeFelder(z.spalten).empty()) << d;
    // Passes on the units found in the headers; the numbers in the row do not carry them, apart
    // from a C written behind a current.
    const ZellPruefung p = zellenPruefen(csv, z.spalten, f.dezimal, z.einheiten);
    // Errors and suspicions go into one list, so an unexpected message of either kind breaks the
    // count below.
    std::vector<Meldung> meldungen;
    for (const auto& e : p.fehler) meldungen.push_back(e.meldung);
    for (const auto& v : p.verdacht) meldungen.push_back(v.meldung);
    // NaN is unequal even to itself, so the failing case has to be asked for with isnan rather
    // than compared.
    if (std::isnan(f.erwartet)) {
        EXPECT_TRUE(p.zellen.empty());
    } else {
        ASSERT_EQ(p.zellen.size(), 1U) << (meldungen.empty() ? "" : meldungsText(meldungen[0], Sprache::deutsch));
        // The cell stores a float. The expected value takes the same rounding before it is widened
        // again; 0.0078 as a plain double would not equal the stored number.
        EXPECT_EQ(feldWert(p.zellen[0], f.feld), static_cast<double>(static_cast<float>(f.erwartet)));
    }
    if (f.meldung.empty()) {
        EXPECT_TRUE(meldungen.empty());
    } else {
        ASSERT_EQ(meldungen.size(), 1U);
        EXPECT_EQ(meldungsText(meldungen[0], Sprache::deutsch), f.meldung);
        EXPECT_EQ(meldungsText(meldungen[0], Sprache::englisch), f.english);
    }
}

const double scheitert = std::numeric_limits<double>::quiet_NaN();

// Conversions: 7,8 mOhm gives 0.0078 ohm, 0,045 kg gives 45 g, and 1.0005 Ah is 1000.5 mAh,
// rounded up to 1001. A suspicious value is stored unchanged with a warning: 7,8 ohm is flagged, 1
// ohm is not. A C in the text counts even under an ampere header. If the capacity column is in Ah,
// it is converted before the C-rate uses it: 90 C times 2.2 Ah is 198 A. With capacity 0 a C-rate
// has no current, so the row fails.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ImportEinheiten,
    ::testing::Values(
        ImportFall{"ri_mohm", {{4, "Ri [mOhm]", "7,8"}}, ',', 4, 0.0078, "", ""},
        ImportFall{"ri_mohm_wort_punkt", {{4, "Ri mOhm", "12"}}, '.', 4, 0.012, "", ""},
        ImportFall{"ri_ohm_verdaechtig", {{4, "Ri [Ohm]", "7,8"}}, ',', 4, 7.8,
                   "Zeile 2, Innenwiderstand: 7,8 \xCE\xA9 sieht nach m\xCE\xA9 aus (Einheit pr\xC3\xBC" "fen).",
                   "Line 2, Internal resistance: 7,8 \xCE\xA9 looks like m\xCE\xA9 (check the unit)."},
        ImportFall{"ri_ohm_eins_unverdaechtig", {{4, "Ri [Ohm]", "1"}}, ',', 4, 1.0, "", ""},
        ImportFall{"gewicht_kg", {{1, "Gewicht [kg]", "0,045"}}, ',', 1, 45.0, "", ""},
        ImportFall{"gewicht_g_verdaechtig", {{1, "Gewicht [g]", "0,045"}}, ',', 1, 0.045,
                   "Zeile 2, Gewicht: 0,045 g sieht nach kg aus (Einheit pr\xC3\xBC" "fen).",
                   "Line 2, Weight: 0,045 g looks like kg (check the unit)."},
        ImportFall{"kapazitaet_ah", {{3, "Kapazit\xC3\xA4t [Ah]", "2,2"}}, ',', 3, 2200.0, "", ""},
        ImportFall{"kapazitaet_ah_rundet", {{3, "Capacity (Ah)", "1.0005"}}, '.', 3, 1001.0, "", ""},
        ImportFall{"dauerstrom_spalte_c", {{5, "Dauerstrom [C]", "45"}}, ',', 5, 99.0, "", ""},
        ImportFall{"dauerstrom_spalte_c_komma", {{5, "Dauerstrom [C]", "4,5"}}, ',', 5, 9.9, "", ""},
        ImportFall{"dauerstrom_text_45C", {{5, "Dauerstrom [A]", "45C"}}, ',', 5, 99.0, "", ""},
        ImportFall{"dauerstrom_text_45c", {{5, "Dauerstrom [A]", "45c"}}, ',', 5, 99.0, "", ""},
        ImportFall{"dauerstrom_text_45_C", {{5, "Dauerstrom [A]", "45 C"}}, ',', 5, 99.0, "", ""},
        ImportFall{"dauerstrom_text_4komma5C", {{5, "Dauerstrom [A]", "4,5C"}}, ',', 5, 9.9, "", ""},
        ImportFall{"dauerstrom_text_4punkt5C", {{5, "Dauerstrom [A]", "4.5C"}}, '.', 5, 9.9, "", ""},
        ImportFall{"dauerstrom_ampere", {{5, "Dauerstrom [A]", "45"}}, ',', 5, 45.0, "", ""},
        ImportFall{"spitze_c_mit_kapazitaet_ah",
                   {{3, "Capacity [Ah]", "2,2"}, {6, "Burst [C]", "90"}}, ',', 6, 198.0, "", ""},
        ImportFall{"c_rate_ohne_kapazitaet", {{3, "Kapazit\xC3\xA4t [mAh]", "0"}, {5, "Dauerstrom [A]", "45C"}}, ',',
                   5, scheitert,
                   "Zeile 2, Strom maximal: \xE2\x80\x9E" "45C\xE2\x80\x9C ist eine C-Rate und braucht eine "
                   "Kapazit\xC3\xA4t \xC3\xBC" "ber 0.",
                   "Line 2, Maximum current: \xE2\x80\x9C" "45C\xE2\x80\x9D is a C-rate and needs a capacity above 0."},
        ImportFall{"c_rate_keine_zahl", {{5, "Dauerstrom [C]", "viel"}}, ',', 5, scheitert,
                   "Zeile 2, Strom maximal: \xE2\x80\x9Eviel\xE2\x80\x9C ist keine Zahl.",
                   "Line 2, Maximum current: \xE2\x80\x9Cviel\xE2\x80\x9D is not a number."},
        ImportFall{"c_rate_negativ", {{5, "Dauerstrom [C]", "-4"}}, ',', 5, scheitert,
                   "Zeile 2, Strom maximal: \xE2\x80\x9E-4\xE2\x80\x9C ist negativ.",
                   "Line 2, Maximum current: \xE2\x80\x9C-4\xE2\x80\x9D is negative."}),
    [](const auto& info) { return std::string(info.param.was); });

// --- the cell dialogs: a current as a C-rate --------------------------------

struct StromFall {
    const char* was;
    std::string text;
    // In mAh, as the dialog takes it.
    std::int32_t kapazitaet;
    std::optional<float> strom;  // nothing: refused
    // Compared only for a refused text; it stays empty in the other cases.
    std::string meldung;         // the dialog's message (code page 1252) when refused
};

class DialogStrom : public ::testing::TestWithParam<StromFall> {};

TEST_P(DialogStrom, SpeichertAmpere)
{
    const StromFall& f = GetParam();
    // The texts stand in the order of the cell file: the capacity at position 3 and the current
    // under test at position 5. The other fields are valid, so a refusal can only come from the
    // current or from its missing capacity.
    FeldTexte t = {"Z", "45", "3.7", std::to_string(f.kapazitaet), "0.008", f.text, "80", "9", "Laden", "LiPo"};
    const FeldPruefung p = feldPruefen(t);
    if (f.strom) {
        ASSERT_TRUE(p.ergebnis.has_value()) << p.meldung;
        // Compared exactly: 4.5 C at 2.2 Ah must give the very float that 9.9F denotes.
        EXPECT_EQ(p.ergebnis->getMaxStromDauer(), *f.strom);
    } else {
        EXPECT_FALSE(p.ergebnis.has_value());
        // The refusal also names the field at fault, even where the capacity is the reason.
        EXPECT_EQ(p.feld, 5);
        EXPECT_EQ(p.meldung, f.meldung);
    }
}

// Capacity 0 does no harm to a plain "45" but makes "45C" impossible. A doubled C or a C without a
// number is an invalid number, and the message quotes the text whole. The messages are in code
// page 1252, where \x84 and \x93 are the quotation marks; the literal is split after \x84 because
// the 4, the 5 and the C are hex digits too.
INSTANTIATE_TEST_SUITE_P(
    Faelle, DialogStrom,
    ::testing::Values(StromFall{"gross_C", "45C", 2200, 99.0F, ""}, StromFall{"klein_c", "45c", 2200, 99.0F, ""},
                      StromFall{"mit_blank", "45 C", 2200, 99.0F, ""},
                      StromFall{"blanks_aussen", " 45C ", 2200, 99.0F, ""},
                      StromFall{"komma", "4,5C", 2200, 9.9F, ""}, StromFall{"punkt", "4.5C", 2200, 9.9F, ""},
                      StromFall{"ampere_bleibt", "45", 2200, 45.0F, ""},
                      StromFall{"ampere_ohne_kapazitaet", "45", 0, 45.0F, ""},
                      StromFall{"ohne_kapazitaet", "45C", 0, std::nullopt,
                                "Strom maximal [A]: \x84" "45C\x93 ist eine C-Rate und braucht eine Kapazit\xE4t \xFC"
                                "ber 0"},
                      StromFall{"doppeltes_c", "45CC", 2200, std::nullopt,
                                "Strom maximal [A]: '45CC' ist kein g\xFCltiger Gleitkommawert"},
                      StromFall{"nur_c", "C", 2200, std::nullopt,
                                "Strom maximal [A]: 'C' ist kein g\xFCltiger Gleitkommawert"},
                      StromFall{"negativ", "-45C", 2200, std::nullopt, "Strom maximal [A] darf nicht negativ sein"}),
    [](const auto& info) { return std::string(info.param.was); });

}  // namespace
