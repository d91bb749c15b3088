#pragma once
// The profile window's table: one row per segment with its duration and
// load as the user typed them, its unit, and why an invalid row is left
// out. The model does not change its rows on an edit: it asks through
// `bearbeitet`, so that every edit becomes a step of the window's history.

#include <QAbstractTableModel>
#include <QString>
#include <optional>
#include <vector>

#include "core/packs/flugannahmen.h"

struct ProfilZeile {
    QString dauer;  // s, as typed in the user's format
    QString last;
    LastArt art = LastArt::prozent;

    bool operator==(const ProfilZeile&) const = default;
};

class ProfilModell : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Spalte { spalteDauer, spalteLast, spalteEinheit, spalteGrund, spalten };
    // True for a row that is left out (on every column).
    static constexpr int ungueltigRolle = Qt::UserRole;

    explicit ProfilModell(QObject* parent = nullptr);

    // A segment as a row, its numbers in the user's format.
    static ProfilZeile zeileVon(const FlugAbschnitt& a);
    // The unit's short text: "A", "W", "%".
    static QString einheitText(LastArt art);

    void zeilenSetzen(std::vector<ProfilZeile> zeilen);
    const std::vector<ProfilZeile>& zeilen() const { return zeilen_; }
    // The valid rows as segments, in order, and how many rows are left out.
    std::vector<FlugAbschnitt> gueltige() const;
    int ungueltige() const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    // Asks for the change through `bearbeitet`; the rows change when the
    // window sets them.
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    void bearbeitet(int zeile, const ProfilZeile& neu);

private:
    struct Pruefung {
        std::optional<FlugAbschnitt> abschnitt;
        QString grund;
    };
    static Pruefung pruefen(const ProfilZeile& z);

    std::vector<ProfilZeile> zeilen_;
    std::vector<Pruefung> pruefungen_;
};
