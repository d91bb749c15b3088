/*
 * Feeds the result grid from one PackAnsicht, the packs of the last refresh. fuellen() empties the
 * grid, takes the view for the type filter, narrows it by the user's conditions and then announces
 * the change; data() and headerData() only read that state. The fixed columns come first and the
 * chosen extra ones behind them, and tabellenSpalte() translates a model column into a column of
 * the title table. Row and column counts change through insert and remove notices, not by a reset.
 */
#include "ui/packs/packmodell.h"

#include <QLocale>
#include <QStringList>
#include <algorithm>

#include "core/flug/flugtexte.h"
#include "core/tabelle/csv.h"
#include "core/text/spalten.h"
#include "core/zellen/chemie.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

namespace {

// A heat capacity as the user writes it: "1000", "1000,5".
QString waermeText(double wert)
{
    QLocale ort;
    // Without this option a locale that groups digits would write 1000 with a separator in it,
    // which can be misread as a decimal sign.
    ort.setNumberOptions(QLocale::OmitGroupSeparator);
    // Eight significant digits: 1234567.89 is rounded to 1234567.9, and from nine digits before
    // the decimal sign on the exponent form appears.
    return ort.toString(wert, 'g', 8);
}

// The header tooltip of a pack quantity: what it means and its formula.
QString weitereErklaerung(int spalte, const Waermekapazitaeten& waerme)
{
    // "NiCd 1000, NiMH 1000, LiPo 1000, andere 1000", from the chemistry table.
    const auto jeTyp = [&waerme] {
        // Runs only for the warming column, the one case that calls it, so the other tooltips
        // don't walk the chemistry table.
        QStringList teile;
        for (const Chemie c : alleChemien) teile << chemieAnzeige(c) + QLatin1Char(' ') + waermeText(waerme[c]);
        return teile.join(QStringLiteral(", "));
    };
    switch (spalte) {
    case spalteEnergie: return PackModell::tr("Nennenergie des Packs: U × Kapazität ÷ 1000, in Wh");
    case spalteEnergiedichte: return PackModell::tr("Energie je Kilogramm: Energie ÷ Gewicht × 1000, in Wh/kg");
    case spalteLeistung: return PackModell::tr("Leistung an der Last beim Strom „max. Strom“: Ulast × I, in W");
    case spalteVerlust: return PackModell::tr("Wärme, die im Pack entsteht: I² × Ri des Packs, in W");
    case spalteWirkungsgrad:
        return PackModell::tr("Anteil der Leerlaufleistung, der die Last erreicht: Ulast ÷ U × 100, in %");
    case spalteErwaermung:
        return PackModell::tr("Temperaturanstieg einer Zelle über eine volle Entladung beim Strom „max. Strom“, "
                              "ohne Kühlung: eine obere Abschätzung, in K.\n"
                              "Angenommene Wärmekapazität c in J/(kg·K): %1")
            .arg(jeTyp());
    case spalteReserve:
        return PackModell::tr("Wie weit Idauer über dem Strom „max. Strom“ liegt: (Idauer ÷ I − 1) × 100, in %");
    case spalteFlugzeit:
        return PackModell::tr("Zeit durch das Lastprofil, bis die erste Grenze greift (Spannung unter Last, Kapazität, "
                              "Temperatur, Strom), in min; 1440,0, wenn binnen 24 h keine greift");
    case spalteGrenze:
        return PackModell::tr("Die Grenze, die den Flug beendet; der Tooltip eines Felds sagt, wann und wie");
    case spalteRest: return PackModell::tr("Ladung, die bei der Landung übrig ist, in %");
    case spalteUmin: return PackModell::tr("Kleinste Spannung des Packs unter Last bis zur Landung, in V");
    case spalteTmax: return PackModell::tr("Höchste Temperatur einer Zelle bis zur Landung, in °C");
    // A column without a text here gets an empty string.
    default: return {};
    }
}

}  // namespace

// The language is read once, here. Headers, cell texts and column widths all follow englisch_, so
// they agree for the model's whole life.
PackModell::PackModell(QObject* parent) : QAbstractTableModel(parent), englisch_(englischeOberflaeche()) {}

// A table is flat: a valid parent is a cell, and a cell has no rows below it. columnCount() keeps
// the same rule.
int PackModell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : anzahlZeilen; }

int PackModell::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : spaltenAnzahl + static_cast<int>(weitere_.size());
}

int PackModell::tabellenSpalte(int modellSpalte) const
{
    if (modellSpalte >= 0 && modellSpalte < spaltenAnzahl) return modellSpalte;
    // With twelve fixed columns, model column 13 gives i = 1, the second extra column. A negative
    // column wraps to a huge i here; it ends as -1, like a column past the last extra one.
    const auto i = static_cast<std::size_t>(modellSpalte - spaltenAnzahl);
    return modellSpalte > 0 && i < weitere_.size() ? weitere_[i] : -1;
}

int PackModell::grundBreite(int spalte, const QFontMetrics& kopfMasse) const
{
    // Extra columns have no entry in spaltenBreiten, so they get 0 and the caller has to find
    // their width itself.
    if (spalte < 0 || spalte >= spaltenAnzahl) return 0;
    const int fest = spaltenBreiten[static_cast<std::size_t>(spalte)];
    if (!englisch_) return fest;
    // The header's own margins and a little air.
    return std::max(fest, kopfMasse.horizontalAdvance(headerData(spalte, Qt::Horizontal).toString()) + 12);
}

// Turns weitere_ into the wanted list by single inserts and removes. From A B C to A C, B is not
// wanted any more and is removed; from A C to A B C, C is still wanted, so B is inserted before
// it. From A B to B A, B is inserted in front, which gives B A B, and the surplus B at the end
// goes after the loop.
void PackModell::weitereSpaltenSetzen(const std::vector<int>& spalten)
{
    // Column by column, so that the header keeps the widths of the others.
    std::size_t i = 0;
    for (; i < weitere_.size() && i < spalten.size(); ++i) {
        if (weitere_[i] == spalten[i]) continue;
        const int modellSpalte = spaltenAnzahl + static_cast<int>(i);
        if (std::find(spalten.begin(), spalten.end(), weitere_[i]) == spalten.end()) {
            beginRemoveColumns({}, modellSpalte, modellSpalte);
            weitere_.erase(weitere_.begin() + static_cast<std::ptrdiff_t>(i));
            endRemoveColumns();
        } else {
            beginInsertColumns({}, modellSpalte, modellSpalte);
            weitere_.insert(weitere_.begin() + static_cast<std::ptrdiff_t>(i), spalten[i]);
            endInsertColumns();
        }
        // Looks at the same position again, since a removal moves the next column into it. At i =
        // 0 the unsigned value wraps, and the loop's ++i brings it back to 0.
        --i;
    }
    // From here on the common part of both lists is equal, so only the tail is left to cut off or
    // to append.
    if (weitere_.size() > spalten.size()) {
        beginRemoveColumns({}, spaltenAnzahl + static_cast<int>(spalten.size()),
                           spaltenAnzahl + static_cast<int>(weitere_.size()) - 1);
        weitere_.resize(spalten.size());
        endRemoveColumns();
    } else if (weitere_.size() < spalten.size()) {
        beginInsertColumns({}, spaltenAnzahl + static_cast<int>(weitere_.size()),
                           spaltenAnzahl + static_cast<int>(spalten.size()) - 1);
        weitere_ = spalten;
        endInsertColumns();
    }
}

QVariant PackModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    if (index.column() >= spaltenAnzahl) {
        const int spalte = tabellenSpalte(index.column());
        // The grid has more rows than packs; a row without a shown pack stays empty, and this
        // check has to come before packs is indexed.
        if (spalte < 0 || !ansicht_.sichtbar(index.row())) return {};
        const zelle& pack = ansicht_.packs[static_cast<std::size_t>(index.row())];
        const Sprache sprache = englisch_ ? Sprache::englisch : Sprache::deutsch;
        if (role == Qt::DisplayRole) return ausCp1252(ansicht_.text(index.row(), spalte, trenner_, sprache));
        if (role == Qt::ToolTipRole && spalte == spalteGrenze) {
            const FlugErgebnis* flug = ansicht_.flug(index.row());
            // No flight result, or a flight that no limit ended, means no tooltip.
            if (!flug || !flug->grenze) return {};
            return ausCp1252(grenzeTooltip(*flug, sprache, trenner_));
        }
        if (role == Qt::ToolTipRole && spalte == spalteErwaermung) {
            const std::string& typ = pack.akkutypRef();
            // A type that the chemistry table counts among the others is shown with the collective
            // name, as its heat capacity is the collective one too.
            const bool anderer = chemieVon(typ) == Chemie::andere;
            return tr("Gerechnet mit c = %1 J/(kg·K) für %2")
                .arg(waermeText(ansicht_.annahmen.waerme.fuer(typ)),
                     anderer ? tr("andere Typen") : ausCp1252(typ));
        }
        return {};
    }
    // The fixed columns answer the display role only; tooltips on cells exist just for the two
    // extra columns above.
    if (role != Qt::DisplayRole || !ansicht_.sichtbar(index.row())) return {};
    try {
        return ausCp1252(ansicht_.text(index.row(), index.column(), trenner_));
    } catch (const Fehler&) {
        // Cannot happen for a visible cell: fuellen found the first failing one.
        return {};
    }
}

QVariant PackModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Every header comes from the one title table, in the UI's language.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole) {
        const int spalte = tabellenSpalte(section);
        if (spalte < 0) return {};
        return ausCp1252(spaltenKopf(spalte, englisch_ ? Sprache::englisch : Sprache::deutsch));
    }
    // Display texts were answered above, so what is left for an extra column is its tooltip; other
    // roles stay empty.
    if (orientation == Qt::Horizontal && section >= spaltenAnzahl) {
        const int spalte = tabellenSpalte(section);
        if (spalte < 0) return {};
        if (role == Qt::ToolTipRole) return weitereErklaerung(spalte, ansicht_.annahmen.waerme);
        return {};
    }
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section >= 0 && section < spaltenAnzahl) {
        // The order must be that of the fixed columns, because section indexes the array directly.
        // A text too many does not compile, but one too few leaves an empty tooltip at the end.
        const QString erklaerungen[spaltenAnzahl] = {
            tr("Name der Zelle"),
            tr("Zellen in Reihe (s) und parallele Stränge (p); nicht sortierbar"),
            tr("Kapazität des Packs in mAh"),
            tr("Gewicht der Zellen des Packs in g"),
            tr("Leerlauf-Spannung des Packs in V"),
            tr("Spannung unter Last: beim Strom „max. Strom“, in V"),
            tr("Strom, den das Pack dauerhaft liefern kann, in A"),
            tr("Spitzenstrom (kurzzeitig) des Packs in A"),
            tr("Entladezeit beim Strom „max. Strom“, in Minuten"),
            tr("Preis der Zellen des Packs in €"),
            tr("Preis pro Amperestunde Kapazität in €/Ah"),
            tr("Anbieter der Zelle"),
        };
        return erklaerungen[section];
    }
    // Row headers end up here, and Qt's default numbers them from 1.
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PackModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    // Empty rows can be selected like filled ones; without the editable flag no cell opens an
    // editor.
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PackModell::leeren()
{
    // The conditions, the extra columns, the filter and the separator survive emptying; only what
    // belongs to the shown packs is dropped.
    zeilenLeeren();
    emit aktualisiert();
}

void PackModell::zeilenLeeren()
{
    // Rows are inserted or removed rather than reset, so that the header keeps
    // the column widths (also those dragged by the user).
    if (anzahlZeilen < zeilenNachLoeschen) {
        // The first emptying grows the grid from 49 to 1000 rows and reports rows 49 to 999 as
        // new. The count has to change between the begin and end calls, as Qt requires.
        beginInsertRows({}, anzahlZeilen, zeilenNachLoeschen - 1);
        anzahlZeilen = zeilenNachLoeschen;
        endInsertRows();
    } else if (anzahlZeilen > zeilenNachLoeschen) {
        beginRemoveRows({}, zeilenNachLoeschen, anzahlZeilen - 1);
        anzahlZeilen = zeilenNachLoeschen;
        endRemoveRows();
    }
    // Read before the view is dropped: the old count tells which rows held text and must be
    // repainted. If there were none, no change is reported.
    const int vorher = ansicht_.zeilen();
    ansicht_ = {};
    gefuellt_ = false;
    vorBedingungen_ = 0;
    wegfall_.clear();
    if (vorher > 0) emit dataChanged(index(0, 0), index(std::min(vorher, anzahlZeilen) - 1, columnCount() - 1));
}

void PackModell::fuellen(const Zellbestand& bestand, const TypFilter& filter, char dezimaltrenner)
{
    // Not leeren(), which would emit aktualisiert() for the empty grid and so a second time per
    // refresh.
    zeilenLeeren();
    ansicht_ = bestand.ansicht(filter, static_cast<std::size_t>(anzahlZeilen));
    // Counted before the conditions narrow the view. With 40 packs of which 25 meet them, this
    // stays 40 while ansicht_.zeilen() becomes 25.
    vorBedingungen_ = ansicht_.zeilen();
    if (!bedingungen_.empty()) {
        // Must run before the next line replaces ansicht_, since the packs that fail a condition
        // are gone afterwards.
        wegfall_ = wegfallende(ansicht_, bedingungen_);
        ansicht_ = nurErfuellende(ansicht_, bedingungen_);
    }
    // Set before dataChanged is emitted, because the view may fetch the cells at once and data()
    // formats them with trenner_.
    trenner_ = dezimaltrenner;
    filter_ = filter;
    gefuellt_ = true;
    if (ansicht_.zeilen() > 0) emit dataChanged(index(0, 0), index(ansicht_.zeilen() - 1, columnCount() - 1));
    emit aktualisiert();
}
