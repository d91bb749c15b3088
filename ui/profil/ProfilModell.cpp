/*
 * Keeps the rows as typed text and beside them a check result for each, so that an invalid entry
 * stays on show with its reason while gueltige() leaves it out. An edit goes round in a loop:
 * setData() builds the changed row and emits bearbeitet, and the table stays as it is until
 * zeilenSetzen() brings the new rows. zeilenSetzen() is the one place that writes both vectors;
 * data() and gueltige() rely on their having the same length and order.
 */
#include "ui/profil/ProfilModell.h"

#include <QBrush>
#include <QColor>
#include <QLocale>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "core/text/zahlen_lesen.h"
#include "ui/gemeinsam/plattform.h"

namespace {

// Why a number of a row does not count, or nothing when it does.
std::optional<double> zahl(const QString& text, const QString& name, QString& grund)
{
    const QString t = text.trimmed();
    if (t.isEmpty()) {
        grund = ProfilModell::tr("%1 fehlt").arg(name);
        return std::nullopt;
    }
    // A Fehler thrown while reading doesn't leave the function: its message becomes the reason
    // shown in the row.
    try {
        const std::string text1252 = nachCp1252(t);
        auto wert = static_cast<double>(StrToFloat(text1252, dezimaltrenner()));
        // The nearest double to the text, not the nearest to its long
        // double: the shortest text of a segment reads back to its value.
        std::string punkt = text1252;
        // from_chars knows only the point as separator. Its result counts only when it read the
        // whole text without an error; otherwise the number from StrToFloat stays.
        std::replace(punkt.begin(), punkt.end(), dezimaltrenner(), '.');
        double genau = 0;
        const auto r = std::from_chars(punkt.data(), punkt.data() + punkt.size(), genau);
        if (r.ec == std::errc() && r.ptr == punkt.data() + punkt.size()) wert = genau;
        // Has to be asked before the sign: NaN is not below 0 and would pass as a valid number.
        if (!std::isfinite(wert)) {
            grund = ProfilModell::tr("%1 ist keine endliche Zahl").arg(name);
        } else if (wert < 0) {
            grund = ProfilModell::tr("%1 ist negativ").arg(name);
        } else {
            return wert;
        }
    } catch (const Fehler& f) {
        grund = QStringLiteral("%1: %2").arg(name, meldungsText(f.meldung()));
    }
    return std::nullopt;
}

}  // namespace

ProfilModell::ProfilModell(QObject* parent) : QAbstractTableModel(parent) {}

ProfilZeile ProfilModell::zeileVon(const FlugAbschnitt& a)
{
    // The shortest text that reads back to the same number.
    const auto text = [](double wert) {
        // The format 'f' keeps exponents out of the table: 100000 stays 100000 and doesn't become
        // 1e+05.
        QString s = QString::number(wert, 'f', QLocale::FloatingPointShortest);
        s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
        return s;
    };
    return {text(a.dauer), text(a.wert), a.art};
}

QString ProfilModell::einheitText(LastArt art)
{
    switch (art) {
    case LastArt::strom: return QStringLiteral("A");
    case LastArt::leistung: return QStringLiteral("W");
    case LastArt::prozent: break;
    }
    return QStringLiteral("%");
}

// The duration is read first and a failure ends the check, so a row with two bad numbers names
// only its duration. A duration of 0 passes here and counts as valid.
ProfilModell::Pruefung ProfilModell::pruefen(const ProfilZeile& z)
{
    Pruefung p;
    const auto dauer = zahl(z.dauer, tr("Dauer"), p.grund);
    if (!dauer) return p;
    const auto last = zahl(z.last, tr("Last"), p.grund);
    if (!last) return p;
    p.abschnitt = FlugAbschnitt{*dauer, z.art, *last};
    return p;
}

void ProfilModell::zeilenSetzen(std::vector<ProfilZeile> zeilen)
{
    std::vector<Pruefung> pruefungen;
    pruefungen.reserve(zeilen.size());
    // Only rows that changed are read again: a log's profile has 100 000.
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        // Rows are compared by position, so the old result may stand in only while pruefungen_
        // still matches zeilen_; both are replaced after the loop. A row inserted at the top
        // shifts the others, and they are read again unless they equal the row that stood there
        // before.
        if (i < zeilen_.size() && zeilen_[i] == zeilen[i])
            pruefungen.push_back(pruefungen_[i]);
        else
            pruefungen.push_back(pruefen(zeilen[i]));
    }
    // With the same number of rows the views only hear of new data and keep selection and current
    // cell, which a model reset would take from them after each edit.
    if (zeilen.size() == zeilen_.size()) {
        zeilen_ = std::move(zeilen);
        pruefungen_ = std::move(pruefungen);
        if (!zeilen_.empty()) emit dataChanged(index(0, 0), index(rowCount() - 1, spalten - 1));
        return;
    }
    // Both vectors have to change between the two calls, since views ask for rows and cells again
    // as soon as the reset ends.
    beginResetModel();
    zeilen_ = std::move(zeilen);
    pruefungen_ = std::move(pruefungen);
    endResetModel();
}

std::vector<FlugAbschnitt> ProfilModell::gueltige() const
{
    std::vector<FlugAbschnitt> aus;
    aus.reserve(pruefungen_.size());
    for (const Pruefung& p : pruefungen_) {
        if (p.abschnitt) aus.push_back(*p.abschnitt);
    }
    return aus;
}

int ProfilModell::ungueltige() const
{
    int n = 0;
    for (const Pruefung& p : pruefungen_) n += p.abschnitt ? 0 : 1;
    return n;
}

int ProfilModell::rowCount(const QModelIndex& parent) const
{
    // A flat table: a cell has no rows below it, so a valid parent gets 0.
    return parent.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

int ProfilModell::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : spalten; }

QVariant ProfilModell::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount() || index.column() >= spalten) return {};
    const ProfilZeile& z = zeilen_[static_cast<std::size_t>(index.row())];
    const Pruefung& p = pruefungen_[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        switch (index.column()) {
        case spalteDauer: return z.dauer;
        case spalteLast: return z.last;
        case spalteEinheit: return einheitText(z.art);
        default: return p.abschnitt ? QString() : tr("Nicht aktiv: %1").arg(p.grund);
        }
    case Qt::ToolTipRole:
        // The unit cell explains the units even in an invalid row; the other cells of such a row
        // show the reason.
        if (index.column() == spalteEinheit)
            return tr("A: Strom des Packs, W: Leistung an seinen Klemmen, %: Anteil von „max. Strom“");
        return p.abschnitt ? QVariant() : QVariant(p.grund);
    case Qt::BackgroundRole:
        return p.abschnitt ? QVariant() : QVariant(QBrush(QColor(0xff, 0xd0, 0xd0)));
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() <= spalteLast ? Qt::AlignRight : Qt::AlignLeft));
    case ungueltigRolle: return !p.abschnitt.has_value();
    default: return {};
    }
}

QVariant ProfilModell::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    switch (section) {
    case spalteDauer: return tr("Dauer [s]");
    case spalteLast: return tr("Last");
    case spalteEinheit: return tr("Einheit");
    default: return tr("Hinweis");
    }
}

Qt::ItemFlags ProfilModell::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // The hint is derived from the check and can't be typed; setData() refuses that column as
    // well.
    return index.column() == spalteGrund ? f : f | Qt::ItemIsEditable;
}

// Returns true once the change has been asked for, even if no receiver sets the new rows. The
// numbers are not checked here: any text is taken over and judged in zeilenSetzen(), while an
// unknown unit is refused at once.
bool ProfilModell::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || index.row() >= rowCount()) return false;
    ProfilZeile z = zeilen_[static_cast<std::size_t>(index.row())];
    const QString text = value.toString();
    switch (index.column()) {
    case spalteDauer: z.dauer = text; break;
    case spalteLast: z.last = text; break;
    case spalteEinheit: {
        // Blanks and case don't matter: " w " is taken as W.
        const QString e = text.trimmed().toUpper();
        if (e == QLatin1String("A"))
            z.art = LastArt::strom;
        else if (e == QLatin1String("W"))
            z.art = LastArt::leistung;
        else if (e == QLatin1String("%"))
            z.art = LastArt::prozent;
        else
            return false;
        break;
    }
    default: return false;
    }
    // An edit that leaves the row as it was emits nothing, so it can't add an empty step to the
    // history. The texts are compared, not the numbers: "5" changed to "5,0" is an edit.
    if (z == zeilen_[static_cast<std::size_t>(index.row())]) return false;
    // z is a copy, so it stays valid when the receiver replaces zeilen_ during the signal.
    emit bearbeitet(index.row(), z);
    return true;
}
