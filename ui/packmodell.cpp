#include "packmodell.h"

#include "plattform.h"

PackModell::PackModell(QObject* parent) : QAbstractTableModel(parent) {}

int PackModell::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : anzahlZeilen; }

int PackModell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : spaltenAnzahl; }

bool PackModell::sichtbar(int zeile, int spalte) const
{
    if (zeile >= static_cast<int>(zeilen.size())) return false;
    if (fehlerZeile < 0 || zeile < fehlerZeile) return true;
    return zeile == fehlerZeile && spalte < fehlerSpalte;
}

QVariant PackModell::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || !sichtbar(index.row(), index.column())) return {};
    try {
        return ausCp1252(zellText(zeilen[static_cast<std::size_t>(index.row())], index.column(), strom, trenner));
    } catch (const Fehler&) {
        // Cannot happen for a visible cell: fuellen found the first failing one.
        return {};
    }
}

QVariant PackModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < spaltenAnzahl)
        return ausCp1252(spaltenKoepfe[static_cast<std::size_t>(section)]);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags PackModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

void PackModell::leeren()
{
    // Rows are inserted or removed rather than reset, so that the header keeps
    // the column widths (also those dragged by the user).
    if (anzahlZeilen < zeilenNachLoeschen) {
        beginInsertRows({}, anzahlZeilen, zeilenNachLoeschen - 1);
        anzahlZeilen = zeilenNachLoeschen;
        endInsertRows();
    } else if (anzahlZeilen > zeilenNachLoeschen) {
        beginRemoveRows({}, zeilenNachLoeschen, anzahlZeilen - 1);
        anzahlZeilen = zeilenNachLoeschen;
        endRemoveRows();
    }
    const int vorher = static_cast<int>(zeilen.size());
    zeilen.clear();
    fehlerZeile = fehlerSpalte = -1;
    if (vorher > 0) emit dataChanged(index(0, 0), index(std::min(vorher, anzahlZeilen) - 1, spaltenAnzahl - 1));
}

std::optional<Fehler> PackModell::fuellen(std::span<const zelle> packs, const TypFilter& filter,
                                          std::int32_t maxStrom, char dezimaltrenner)
{
    zeilen.clear();
    zeilen.reserve(std::min<std::size_t>(packs.size(), static_cast<std::size_t>(anzahlZeilen)));
    for (const zelle& p : packs) {
        if (zeilen.size() == static_cast<std::size_t>(anzahlZeilen)) break;
        if (wirdGezeigt(p, filter)) zeilen.push_back(p);
    }
    strom = maxStrom;
    trenner = dezimaltrenner;
    fehlerZeile = fehlerSpalte = -1;

    // Only the discharge time (8) and the price per Ah (10) divide; find the
    // first cell in writing order whose divisor is zero.
    std::optional<Fehler> fehler;
    for (std::size_t z = 0; z < zeilen.size() && !fehler; ++z) {
        try {
            fehlerSpalte = 8;
            (void)entladezeit(zeilen[z], strom);
            fehlerSpalte = 10;
            (void)preisProAh(zeilen[z]);
        } catch (const Fehler& f) {
            fehlerZeile = static_cast<int>(z);
            fehler = f;
        }
    }
    if (!fehler) fehlerSpalte = -1;

    if (!zeilen.empty()) emit dataChanged(index(0, 0), index(static_cast<int>(zeilen.size()) - 1, spaltenAnzahl - 1));
    return fehler;
}
