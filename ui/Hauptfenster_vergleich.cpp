// The main window's commands of the "Ansicht" menu: the comparison window.

#include <QItemSelectionModel>

#include "ui/Hauptfenster.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui/Vergleich.h"
#include "ui_Hauptfenster.h"

void THauptfenster::vergleich1Click()
{
    geschuetzt([this] {
        if (vergleich_ == nullptr) {
            vergleich_ = new TVergleich(*this, this);
            connect(this, &THauptfenster::tabelleAktualisiert, vergleich_, &TVergleich::aktualisieren);
        }
        vergleich_->show();
        vergleich_->raise();
        vergleich_->activateWindow();
    });
}

void THauptfenster::packZeigen(int zeile)
{
    if (zeile < 0 || zeile >= modell->ansicht().zeilen()) return;
    const QModelIndex links = modell->index(zeile, 0);
    ui->Tabelle->selectionModel()->select(QItemSelection(links, modell->index(zeile, spaltenAnzahl - 1)),
                                          QItemSelectionModel::ClearAndSelect);
    ui->Tabelle->selectionModel()->setCurrentIndex(links, QItemSelectionModel::NoUpdate);
    ui->Tabelle->scrollTo(links);
}
