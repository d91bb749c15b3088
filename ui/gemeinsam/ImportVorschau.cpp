/*
 * Builds a read-only table from parsed CSV records, with row 0 reserved for one combo box per
 * column, and reports what the user picks there. The constructor lays out the table, an empty
 * middle layout and the buttons but leaves row 0 bare. The caller fills it with wahlSetzen, which
 * must have run for a column before wahl or wahlZeigen is used on it, because boxen_ holds null
 * until then. Picks by the user go out through gewaehlt, while changes made by code stay silent.
 */
#include "ui/gemeinsam/ImportVorschau.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStringList>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/gemeinsam/plattform.h"

ImportVorschau::ImportVorschau(const ZellCsv& csv, const QString& wahlZeile, const QString& okText, QDialog* dialog)
    : QWidget(dialog)
{
    setObjectName(QStringLiteral("importVorschau"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);

    // Row 0 holds the choices, the rows below the first records.
    const int anzahl = csv.spalten;
    // 5 records give 6 table rows, 100 records give 20 + 1 = 21. Record r sits in table row r + 1.
    const int zeilen = std::min(vorschauZeilen, static_cast<int>(csv.saetze.size()));
    tabelle_ = new QTableWidget(zeilen + 1, anzahl, this);
    tabelle_->setObjectName(QStringLiteral("vorschau"));
    tabelle_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QStringList koepfe;
    for (int s = 0; s < anzahl; ++s) {
        // A header with fewer fields than csv.spalten leaves the remaining columns with numbered
        // names, counted from 1: index 2 reads "Spalte 3".
        const bool kopf = csv.kopfzeile && static_cast<std::size_t>(s) < csv.kopf.size();
        koepfe << (kopf ? QString::fromStdString(csv.kopf[static_cast<std::size_t>(s)]) : tr("Spalte %1").arg(s + 1));
    }
    tabelle_->setHorizontalHeaderLabels(koepfe);
    QStringList zeilenKoepfe{wahlZeile};
    for (int r = 0; r < zeilen; ++r) zeilenKoepfe << QString::number(csv.saetze[static_cast<std::size_t>(r)].zeile);
    tabelle_->setVerticalHeaderLabels(zeilenKoepfe);
    for (int r = 0; r < zeilen; ++r) {
        const CsvSatz& satz = csv.saetze[static_cast<std::size_t>(r)];
        for (int s = 0; s < anzahl; ++s) {
            // A record may be shorter than the table is wide; its missing fields get empty items.
            const bool da = static_cast<std::size_t>(s) < satz.felder.size();
            tabelle_->setItem(r + 1, s,
                              new QTableWidgetItem(da ? QString::fromStdString(satz.felder[static_cast<std::size_t>(s)])
                                                      : QString()));
        }
    }
    boxen_.assign(static_cast<std::size_t>(anzahl), nullptr);
    layout->addWidget(tabelle_, 3);

    mitte_ = new QVBoxLayout;
    layout->addLayout(mitte_, 1);

    knoepfe_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe_->setObjectName(QStringLiteral("knoepfe"));
    knoepfe_->button(QDialogButtonBox::Ok)->setText(okText);
    knoepfe_->button(QDialogButtonBox::Cancel)->setText(tr("Abbrechen"));
    connect(knoepfe_, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    connect(knoepfe_, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(knoepfe_);
}

QComboBox* ImportVorschau::wahlSetzen(int spalte, const QList<QPair<QString, int>>& eintraege, int wert, QWidget* neben)
{
    auto* box = new QComboBox(tabelle_);
    box->setObjectName(QStringLiteral("zuordnung%1").arg(spalte));
    for (const auto& [text, w] : eintraege) box->addItem(text, w);
    // findData returns -1 for a value that is not among the entries; the box then shows no choice.
    box->setCurrentIndex(box->findData(wert));
    auto* zelle = new QWidget(tabelle_);
    zelle->setObjectName(QStringLiteral("spalte%1").arg(spalte));
    auto* zeile = new QHBoxLayout(zelle);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->setSpacing(2);
    zeile->addWidget(box, 1);
    if (neben != nullptr) zeile->addWidget(neben);
    tabelle_->setCellWidget(0, spalte, zelle);
    // A second call for the same column makes the table delete the old cell widget along with its
    // box, so the slot must take the new pointer.
    boxen_[static_cast<std::size_t>(spalte)] = box;
    // activated fires only when the user picks an entry, not on setCurrentIndex, so wahlZeigen
    // cannot trigger gewaehlt.
    connect(box, &QComboBox::activated, this,
            [this, spalte, box](int) { geschuetzt([&] { emit gewaehlt(spalte, box->currentData().toInt()); }); });
    return box;
}

void ImportVorschau::wahlZeigen(int spalte, int wert)
{
    QComboBox* box = boxen_.at(static_cast<std::size_t>(spalte));
    box->setCurrentIndex(box->findData(wert));
}

// Without a current entry the data is invalid and converts to 0, so 0 can also mean that nothing
// is chosen.
int ImportVorschau::wahl(int spalte) const { return boxen_.at(static_cast<std::size_t>(spalte))->currentData().toInt(); }

void ImportVorschau::einpassen()
{
    tabelle_->resizeColumnsToContents();
    tabelle_->resizeRowToContents(0);
}

QPushButton* ImportVorschau::ok() const { return knoepfe_->button(QDialogButtonBox::Ok); }
