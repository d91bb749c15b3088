/*
 * Fills a submenu with checkable items for further grid columns and keeps the ticked ones in the
 * settings. The position of an item ties everything together: item i has object name namen[i] and
 * stands for column ersteWeitereSpalte + i. A change by the user or by spaltenSetzen is saved
 * first and then announced with geaendert, so a receiver can read either spalten or the settings.
 */
#include "ui/packs/WeitereSpalten.h"

#include <QSignalBlocker>
#include <algorithm>

#include <QAction>
#include <QMenu>
#include <QSettings>
#include <QStringList>

#include "core/text/spalten.h"
#include "ui/gemeinsam/Sprache.h"
#include "datei/einstellungen.h"
#include "ui/gemeinsam/plattform.h"

namespace {

// Object names of the items, in menu order (Energie to Tmax). They are
// also what the settings file keeps, so a list stays valid across languages.
const char* const namen[weitereSpaltenAnzahl] = {"mehrEnergie",      "mehrEnergiedichte", "mehrLeistung",
                                                 "mehrVerlust",      "mehrWirkungsgrad",  "mehrErwaermung",
                                                 "mehrReserve",      "mehrFlugzeit",      "mehrGrenze",
                                                 "mehrRest",         "mehrUmin",          "mehrTmax"};

const QString schluessel = QStringLiteral("Ansicht/weitereSpalten");

}  // namespace

WeitereSpalten::WeitereSpalten(QMenu* ansicht, QObject* parent) : QObject(parent)
{
    menu_ = ansicht->addMenu(tr("Weitere Spalten"));
    menu_->setObjectName(QStringLiteral("weitereSpalten1"));
    // A missing entry reads as an empty list, which leaves the items unticked.
    const QStringList gemerkt = Einstellungen::oeffnen().value(schluessel).toStringList();
    const Sprache sprache = oberflaechenSprache();
    for (int i = 0; i < weitereSpaltenAnzahl; ++i) {
        QAction* a = menu_->addAction(ausCp1252(spaltenKopf(ersteWeitereSpalte + i, sprache)));
        a->setObjectName(QLatin1String(namen[i]));
        a->setCheckable(true);
        // Set before toggled is connected, so restoring the choice neither writes the settings nor
        // emits geaendert.
        a->setChecked(gemerkt.contains(QLatin1String(namen[i])));
        connect(a, &QAction::toggled, this, [this] {
            speichern();
            emit geaendert();
        });
        aktionen_.push_back(a);
    }
}

std::vector<int> WeitereSpalten::spalten() const
{
    std::vector<int> aus;
    for (std::size_t i = 0; i < aktionen_.size(); ++i) {
        if (aktionen_[i]->isChecked()) aus.push_back(ersteWeitereSpalte + static_cast<int>(i));
    }
    return aus;
}

void WeitereSpalten::spaltenSetzen(const std::vector<int>& spalten)
{
    for (std::size_t i = 0; i < aktionen_.size(); ++i) {
        const int spalte = ersteWeitereSpalte + static_cast<int>(i);
        // Without the blocker each item that changes would save and announce a half-set choice;
        // both happen once after the loop.
        const QSignalBlocker still(aktionen_[i]);
        aktionen_[i]->setChecked(std::find(spalten.begin(), spalten.end(), spalte) != spalten.end());
    }
    speichern();
    emit geaendert();
}

QAction* WeitereSpalten::aktion(int spalte) const
{
    // The offset from the first further column is the item's index: ersteWeitereSpalte + 2 gives
    // the third item. Columns before or after the range give null.
    const int i = spalte - ersteWeitereSpalte;
    if (i < 0 || i >= static_cast<int>(aktionen_.size())) return nullptr;
    return aktionen_[static_cast<std::size_t>(i)];
}

void WeitereSpalten::speichern() const
{
    QStringList gewaehlt;
    for (const QAction* a : aktionen_) {
        if (a->isChecked()) gewaehlt << a->objectName();
    }
    Einstellungen::oeffnen().setValue(schluessel, gewaehlt);
}
