// The grid's extra columns: the pack quantities ticked in
// "Ansicht > Weitere Spalten", shown after "Anbieter".

#include <QFontMetrics>
#include <QHeaderView>

#include "ui/Hauptfenster.h"
#include "ui/WeitereSpalten.h"
#include "ui/packmodell.h"
#include "ui_Hauptfenster.h"

void THauptfenster::weitereSpaltenEinrichten()
{
    weitereSpalten_ = new WeitereSpalten(ui->Ansicht1, this);
    const auto uebernehmen = [this] {
        const std::vector<int> vorher = modell->weitereSpalten();
        modell->weitereSpaltenSetzen(weitereSpalten_->spalten());
        // A new column is as wide as its header; the others keep theirs.
        QHeaderView* kopf = ui->Tabelle->horizontalHeader();
        const QFontMetrics masse(kopf->font());
        for (int s = spaltenAnzahl; s < modell->columnCount(); ++s) {
            const int spalte = modell->tabellenSpalte(s);
            if (std::find(vorher.begin(), vorher.end(), spalte) != vorher.end()) continue;
            const QString text = modell->headerData(s, Qt::Horizontal).toString();
            kopf->resizeSection(s, std::max(60, masse.horizontalAdvance(text) + 16));
        }
    };
    connect(weitereSpalten_, &WeitereSpalten::geaendert, this, uebernehmen);
    uebernehmen();
}
