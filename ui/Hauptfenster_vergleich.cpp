// The main window's commands of the "Ansicht" menu: the comparison window.

#include <QItemSelectionModel>

#include "ui/Hauptfenster.h"
#include "ui/PackDruck.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui/Vergleich.h"
#include "ui_Hauptfenster.h"

// Opens the comparison window, building it on the first call and reusing it afterwards, so its
// axis choice and connections survive closing. It is a child of the main window, which therefore
// owns it.
void THauptfenster::vergleich1Click()
{
    geschuetzt([this] {
        if (vergleich_ == nullptr) {
            vergleich_ = new TVergleich(*modell, this);
            connect(this, &THauptfenster::tabelleAktualisiert, vergleich_, &TVergleich::aktualisieren);
            connect(vergleich_, &TVergleich::packGewaehlt, this, &THauptfenster::packZeigen);
            vergleich_->eingabenQuelle([this] { return PackDruck::eingabenZeile(bestand_.eingabe(), modell->filter()); });
            // The grid's current pack while it is selected.
            auto* auswahl = ui->Tabelle->selectionModel();
            // auswahl is the selection model the grid has at this moment. Giving the grid another
            // model would replace it, and these connections would stay with the old one.
            const auto melden = [this, auswahl] {
                const QModelIndex i = auswahl->currentIndex();
                vergleich_->packMarkieren(i.isValid() && auswahl->isSelected(i) ? i.row() : -1);
            };
            // Both signals are needed: the selection can change while the current index stays, and
            // the reverse. The call after them reports the state that already exists.
            connect(auswahl, &QItemSelectionModel::selectionChanged, vergleich_, melden);
            connect(auswahl, &QItemSelectionModel::currentChanged, vergleich_, melden);
            melden();
        }
        // show() does nothing for a window that is already open, so raise and activate bring it
        // forward.
        vergleich_->show();
        vergleich_->raise();
        vergleich_->activateWindow();
    });
}

// Counterpart of packGewaehlt: selects the row in the grid and scrolls to it. A row outside the
// present view, such as -1, is ignored.
void THauptfenster::packZeigen(int zeile)
{
    if (zeile < 0 || zeile >= modell->ansicht().zeilen()) return;
    const QModelIndex links = modell->index(zeile, 0);
    ui->Tabelle->selectionModel()->select(QItemSelection(links, modell->index(zeile, spaltenAnzahl - 1)),
                                          QItemSelectionModel::ClearAndSelect);
    // NoUpdate moves the current index without touching the selection just made. Only after this
    // step do the current index and the selected row agree.
    ui->Tabelle->selectionModel()->setCurrentIndex(links, QItemSelectionModel::NoUpdate);
    ui->Tabelle->scrollTo(links);
}
