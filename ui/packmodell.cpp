/*
 * Serves the packs in ansicht_ to Qt's views as a table whose row count is independent of how many
 * packs there are: rows past the last pack exist but stay blank. A refresh through fuellen clears
 * the old content, takes a new view from the cell stock, narrows it by the conditions and then
 * notifies the views and other listeners. Cell text is produced in data() with the separator
 * stored by that refresh.
 */
#include "ui/packmodell.h"

#include <QCoreApplication>

#include "core/csv.h"
#include "ui/plattform.h"

namespace {

// The column headers as the translation knows them; the German texts
// themselves come from the core.
[[maybe_unused]] const char* const koepfeZumUebersetzen[] = {
    QT_TRANSLATE_NOOP("PackModell", "Name"),       QT_TRANSLATE_NOOP("PackModell", "Schaltung"),
    QT_TRANSLATE_NOOP("PackModell", "Kapazität[mAh]"), QT_TRANSLATE_NOOP("PackModell", "Gewicht[g]"),
    QT_TRANSLATE_NOOP("PackModell", "U[V]"),       QT_TRANSLATE_NOOP("PackModell", "Ulast[V]"),
    QT_TRANSLATE_NOOP("PackModell", "Idauer[A]"),  QT_TRANSLATE_NOOP("PackModell", "Ikurz[A]"),
    QT_TRANSLATE_NOOP("PackModell", "Entladezeit[min]"), QT_TRANSLATE_NOOP("PackModell", "Preis[€]"),
    QT_TRANSLATE_NOOP("PackModell", "Preis/Ah[€/Ah]"), QT_TRANSLATE_NOOP("PackModell", "Anbieter"),
};

}  // namespace

PackModell::PackModell(QObject* parent) : QAbstractTableModel(parent) {}

// A valid parent means a cell is asked for its children; a table has none, hence 0.
int PackModell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : anzahlZeilen; }

int PackModell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : spaltenAnzahl; }

QVariant PackModell::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !ansicht_.sichtbar(index.row(), index.column())) return {};
    try {
        return ausCp1252(ansicht_.text(index.row(), index.column(), trenner_));
    } catch (const Fehler&) {
        // Cannot happen for a visible cell: fuellen found the first failing one.
        return {};
    }
}

QVariant PackModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    // The header text converted to UTF-8 is itself the translation key, so it must match an entry
    // of koepfeZumUebersetzen exactly. Without a match Qt returns the German text.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < spaltenAnzahl)
        return QCoreApplication::translate(
            "PackModell", ausCp1252(spaltenKoepfe[static_cast<std::size_t>(section)]).toUtf8().constData());
    if (orientation == Qt::Horizontal && role == Qt::ToolTipRole && section >= 0 && section < spaltenAnzahl) {
        // Indexed by column number, so the order must follow spaltenKoepfe.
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
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PackModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PackModell::leeren()
{
    zeilenLeeren();
    emit aktualisiert();
}

// Kept apart from leeren so that fuellen can clear first and still emit aktualisiert just once,
// after the new content is in place.
void PackModell::zeilenLeeren()
{
    // Rows are inserted or removed rather than reset, so that the header keeps
    // the column widths (also those dragged by the user).
    if (anzahlZeilen < zeilenNachLoeschen) {
        // Qt takes the first and last new row, both inclusive: growing from 49 to 1000 rows
        // announces 49 to 999. The count may change only between the begin and end calls.
        beginInsertRows({}, anzahlZeilen, zeilenNachLoeschen - 1);
        anzahlZeilen = zeilenNachLoeschen;
        endInsertRows();
    } else if (anzahlZeilen > zeilenNachLoeschen) {
        beginRemoveRows({}, zeilenNachLoeschen, anzahlZeilen - 1);
        anzahlZeilen = zeilenNachLoeschen;
        endRemoveRows();
    }
    const int vorher = ansicht_.zeilen();
    ansicht_ = {};
    vorBedingungen_ = 0;
    // Only rows that held packs need repainting, which is why their number is saved before
    // ansicht_ is emptied.
    if (vorher > 0) emit dataChanged(index(0, 0), index(std::min(vorher, anzahlZeilen) - 1, spaltenAnzahl - 1));
}

std::optional<Fehler> PackModell::fuellen(const Zellbestand& bestand, const TypFilter& filter, char dezimaltrenner)
{
    zeilenLeeren();
    ansicht_ = bestand.ansicht(filter, static_cast<std::size_t>(anzahlZeilen));
    // Counted before the conditions are applied, so it still includes the packs they leave out.
    vorBedingungen_ = gezeigteZeilen(ansicht_);
    if (!bedingungen_.empty()) ansicht_ = nurErfuellende(ansicht_, bedingungen_);
    trenner_ = dezimaltrenner;
    filter_ = filter;
    // Views may call data() in response, so ansicht_ and trenner_ must be set by now. With no rows
    // the last index would be row -1, hence the check.
    if (ansicht_.zeilen() > 0) emit dataChanged(index(0, 0), index(ansicht_.zeilen() - 1, spaltenAnzahl - 1));
    emit aktualisiert();
    // An error does not undo the refresh: the view is already stored and announced when the caller
    // receives it.
    return ansicht_.fehler;
}
