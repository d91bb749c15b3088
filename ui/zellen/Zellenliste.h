#pragma once
// The non-modal window "Zellomat – Zellen": every cell of the table in the
// order of the file, with the dialogs' labels as headers and the numbers as
// the edit dialog shows them. A header click sorts the view only. The window
// never changes the cells: it asks for it through its signals.

#include <QAbstractTableModel>
#include <QWidget>
#include <memory>
#include <span>
#include <vector>

#include "core/zellen/zelle.h"

class Fensterplatz;
class QSortFilterProxyModel;
class QTableView;

// The cells as a table: one row per cell, the ten fields as columns.
class ZellModell : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ZellModell(QObject* parent = nullptr);

    void setZellen(std::span<const zelle> zellen);
    const std::vector<zelle>& zellen() const { return zellen_; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    std::vector<zelle> zellen_;
};

class Zellenliste : public QWidget {
    Q_OBJECT

public:
    explicit Zellenliste(QWidget* parent = nullptr);
    ~Zellenliste() override;

    // Shows these cells; the selection and the view's sort stay.
    void zellenZeigen(std::span<const zelle> zellen);

    // The cells selected, as indices into the table, in table order.
    std::vector<int> auswahl() const;
    // The index into the table of the current row, or -1.
    int aktuelleZelle() const;

    // The selected cells as the clipboard takes them (header line, tabs).
    QString auswahlAlsText() const;

signals:
    void bearbeiten(int zelle);
    void loeschen(int zelle);
    void einfuegen(const QString& text);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void kopieren();
    void titelSetzen();

    ZellModell* modell_;
    QSortFilterProxyModel* sortierung_;
    QTableView* tabelle_;
    std::unique_ptr<Fensterplatz> platz_;
};
