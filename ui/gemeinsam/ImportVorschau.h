#pragma once
// The one preview of a table to import, for cells and for flight logs: the
// first rows under the file's headers, above them a row with one choice per
// column (what the column holds), and the buttons. A dialog adds its own
// widgets between the table and the buttons (mitte()).

#include <QList>
#include <QPair>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/zellen/csvsaetze.h"

class QComboBox;
class QDialog;
class QDialogButtonBox;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class ImportVorschau : public QWidget {
    Q_OBJECT

public:
    // Rows of the file shown.
    static constexpr int vorschauZeilen = 20;

    // `wahlZeile` heads the row of choices ("Feld", "Inhalt"); `okText`
    // names the button that takes the import. The buttons accept and reject
    // `dialog`.
    ImportVorschau(const ZellCsv& csv, const QString& wahlZeile, const QString& okText, QDialog* dialog);

    // The choice of a column: these entries (text, value) with `wert`
    // chosen, and `neben` (a unit box, say) beside it. The box is named
    // "zuordnung" + column, its cell "spalte" + column.
    QComboBox* wahlSetzen(int spalte, const QList<QPair<QString, int>>& eintraege, int wert, QWidget* neben = nullptr);
    // Shows a value in a column's box, without the signal.
    void wahlZeigen(int spalte, int wert);
    int wahl(int spalte) const;

    // Sizes the columns to what they show; after the choices are set.
    void einpassen();

    QTableWidget* tabelle() const { return tabelle_; }
    QVBoxLayout* mitte() const { return mitte_; }
    QPushButton* ok() const;
    int spalten() const { return static_cast<int>(boxen_.size()); }

signals:
    // The user chose a value for a column.
    void gewaehlt(int spalte, int wert);

private:
    QTableWidget* tabelle_ = nullptr;
    QVBoxLayout* mitte_ = nullptr;
    QDialogButtonBox* knoepfe_ = nullptr;
    std::vector<QComboBox*> boxen_;
};
