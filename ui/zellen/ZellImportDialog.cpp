/*
 * Lets the user map the columns of a parsed CSV to cell fields and shows at once what an import
 * would do. zuordnung_ and einheiten_ hold one entry per column, and together with the decimal
 * mark they are the input of neuPruefen, which replaces pruefung_ and redraws the messages,
 * preview and OK button from it. A change of column, unit or decimal mark runs that whole pass,
 * while the choice for duplicates only renews the limit hint. The preview is first reset to the
 * raw text and then overlaid, so the order of the helpers matters. The cells themselves are not
 * merged into a table here.
 */
#include "ui/zellen/ZellImportDialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "core/tabelle/ergebnis.h"
#include "core/text/zahlen.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/ImportVorschau.h"

namespace {

// fromStdString reads the bytes as UTF-8, which suits CSV fields, headings and unit names. Cell
// names are in code page 1252 and go through ausCp1252 instead.
QString utf8(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

ZellImportDialog::ZellImportDialog(ZellCsv csv, std::vector<zelle> bestand, QWidget* owner)
    : QDialog(owner), csv_(std::move(csv)), bestand_(std::move(bestand))
{
    setObjectName(QStringLiteral("ZellImportDialog"));
    setWindowTitle(tr("Zellen importieren"));
    // The parameter csv was moved from in the initializer list, so everything from here on must
    // read csv_.
    const Zuordnung z = zuordnungNachKopf(csv_);
    zuordnung_ = z.spalten;
    einheiten_ = z.einheiten;

    auto* layout = new QVBoxLayout(this);

    auto* kopf = new QHBoxLayout;
    auto* dezimalText = new QLabel(tr("Dezimalzeichen:"), this);
    dezimal_ = new QComboBox(this);
    dezimal_->setObjectName(QStringLiteral("dezimalzeichen"));
    dezimal_->addItem(tr("Komma (1,5)"), QVariant(QChar(',')));
    dezimal_->addItem(tr("Punkt (1.5)"), QVariant(QChar('.')));
    // Item 0 is the comma and item 1 the point, so any detected mark other than ',' selects the
    // point.
    dezimal_->setCurrentIndex(dezimaltrennerErkennen(csv_, zuordnung_, dezimaltrenner()) == ',' ? 0 : 1);
    dezimalText->setBuddy(dezimal_);
    kopf->addWidget(dezimalText);
    kopf->addWidget(dezimal_);
    kopf->addStretch();
    layout->addLayout(kopf);

    vorschau_ = new ImportVorschau(csv_, tr("Feld"), tr("Importieren"), this);
    vorschau_->setObjectName(QStringLiteral("importVorschau"));
    const auto& namen = zellKoepfe(oberflaechenSprache());
    QList<QPair<QString, int>> wahl{{tr("nicht übernehmen"), keinFeld}};
    // The field number travels as the item's value beside its heading; zuordnung_ stores that
    // number, never the position in the list.
    for (int f = 0; f < zellFelder; ++f) wahl.append({utf8(namen[static_cast<std::size_t>(f)]), f});
    for (int s = 0; s < csv_.spalten; ++s) {
        // The unit beside the field: numbers may come in mΩ, kg, Ah or C.
        auto* einheit = new QComboBox(vorschau_->tabelle());
        einheit->setObjectName(QStringLiteral("einheit%1").arg(s));
        einheit->setToolTip(tr("Einheit der Zahlen in dieser Spalte"));
        vorschau_->wahlSetzen(s, wahl, zuordnung_[static_cast<std::size_t>(s)], einheit);
        // The box must be in the vector before einheitenboxFuellen(s) runs, because that method
        // finds it by column index.
        einheitenboxen_.push_back(einheit);
        einheitenboxFuellen(s);
        // activated fires only when the user picks an entry. Refilling the box from code therefore
        // does not come back here and start another check.
        connect(einheit, &QComboBox::activated, this, [this, s, einheit](int) {
            geschuetzt([&] { einheitWaehlen(s, static_cast<FeldEinheit>(einheit->currentData().toInt())); });
        });
    }
    connect(vorschau_, &ImportVorschau::gewaehlt, this, [this](int spalte, int feld) { spalteZuordnen(spalte, feld); });
    vorschau_->einpassen();
    layout->addWidget(vorschau_, 4);
    QVBoxLayout* mitte = vorschau_->mitte();

    fehlend_ = new QLabel(this);
    fehlend_->setObjectName(QStringLiteral("fehlendeFelder"));
    fehlend_->setWordWrap(true);
    mitte->addWidget(fehlend_);

    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setObjectName(QStringLiteral("zusammenfassung"));
    mitte->addWidget(zusammenfassung_);
    grenze_ = new QLabel(this);
    grenze_->setObjectName(QStringLiteral("grenze"));
    grenze_->setWordWrap(true);
    mitte->addWidget(grenze_);
    zeilenfehler_ = new QListWidget(this);
    zeilenfehler_->setObjectName(QStringLiteral("zeilenfehler"));
    mitte->addWidget(zeilenfehler_, 1);

    doppelteGruppe_ = new QWidget(this);
    doppelteGruppe_->setObjectName(QStringLiteral("doppelte"));
    auto* doppeltLayout = new QVBoxLayout(doppelteGruppe_);
    doppeltLayout->setContentsMargins(0, 0, 0, 0);
    doppelteText_ = new QLabel(doppelteGruppe_);
    doppelteText_->setWordWrap(true);
    doppeltLayout->addWidget(doppelteText_);
    auto* wahlLayout = new QHBoxLayout;
    doppelteWahl_ = new QButtonGroup(this);
    const std::pair<Doppelte, QString> wahlen[] = {
        {Doppelte::ersetzen, tr("Ersetzen")},
        {Doppelte::zusaetzlich, tr("Zusätzlich übernehmen")},
        {Doppelte::ueberspringen, tr("Überspringen")},
    };
    // Indexed by the value of Doppelte, so the names must stand in the order of the enum. The same
    // value becomes the button id, which doppelte() casts back.
    const char* const namenDerWahl[] = {"ersetzen", "zusaetzlich", "ueberspringen"};
    for (const auto& [art, text] : wahlen) {
        auto* knopf = new QRadioButton(text, doppelteGruppe_);
        knopf->setObjectName(QLatin1String(namenDerWahl[static_cast<int>(art)]));
        doppelteWahl_->addButton(knopf, static_cast<int>(art));
        wahlLayout->addWidget(knopf);
    }
    // One button has to be checked before the first neuPruefen, since doppelte() would otherwise
    // cast the id -1.
    doppelteWahl_->button(static_cast<int>(Doppelte::ersetzen))->setChecked(true);
    // Replacing or skipping names changes how many new cells there are.
    connect(doppelteWahl_, &QButtonGroup::idClicked, this, [this](int) { geschuetzt([&] { grenzeZeigen(); }); });
    wahlLayout->addStretch();
    doppeltLayout->addLayout(wahlLayout);
    mitte->addWidget(doppelteGruppe_);


    // Connected only now: adding the first item and choosing the index above already change the
    // current index, and neuPruefen would then run on labels that do not exist yet.
    connect(dezimal_, &QComboBox::currentIndexChanged, this, [this](int) { geschuetzt([&] { neuPruefen(); }); });
    resize(760, 520);
    // Fills the labels, the preview and the state of the OK button for the mapping guessed from
    // the header.
    neuPruefen();
}

// The item data is ',' or '.', and both fit into Latin-1, so the conversion loses nothing.
char ZellImportDialog::dezimalzeichen() const { return dezimal_->currentData().toChar().toLatin1(); }

Doppelte ZellImportDialog::doppelte() const { return static_cast<Doppelte>(doppelteWahl_->checkedId()); }

void ZellImportDialog::spalteZuordnen(int spalte, int feld)
{
    // A field goes to one column: the column that had it gives it up.
    if (feld != keinFeld) {
        // If column 0 holds field 3 and the user gives field 3 to column 2, column 0 falls back to
        // keinFeld and column 2 gets it below. keinFeld itself may stand in many columns, hence
        // the check before the loop.
        for (std::size_t s = 0; s < zuordnung_.size(); ++s) {
            if (static_cast<int>(s) != spalte && zuordnung_[s] == feld) {
                zuordnung_[s] = keinFeld;
                vorschau_->wahlZeigen(static_cast<int>(s), keinFeld);
            }
        }
    }
    zuordnung_[static_cast<std::size_t>(spalte)] = feld;
    vorschau_->wahlZeigen(spalte, feld);
    // The unit the header names for the new field, if any.
    einheiten_[static_cast<std::size_t>(spalte)] =
        feld == keinFeld ? FeldEinheit::keine
                         : (csv_.kopfzeile ? kopfEinheit(csv_.kopf[static_cast<std::size_t>(spalte)], feld)
                                           : grundeinheit(feld));
    // Runs over all columns, not just the chosen one: a column that lost its field above must lose
    // its unit too, and its box must offer other choices.
    for (std::size_t s = 0; s < zuordnung_.size(); ++s) {
        if (zuordnung_[s] == keinFeld) einheiten_[s] = FeldEinheit::keine;
        einheitenboxFuellen(static_cast<int>(s));
    }
    neuPruefen();
}

void ZellImportDialog::einheitWaehlen(int spalte, FeldEinheit einheit)
{
    const int feld = zuordnung_[static_cast<std::size_t>(spalte)];
    const auto& wahl = einheitenFuer(feld);
    // A unit that does not belong to the column's field is ignored, so einheiten_ keeps its old
    // value and no check is run.
    if (std::find(wahl.begin(), wahl.end(), einheit) == wahl.end()) return;
    einheiten_[static_cast<std::size_t>(spalte)] = einheit;
    einheitenboxFuellen(spalte);
    neuPruefen();
}

void ZellImportDialog::einheitenboxFuellen(int spalte)
{
    QComboBox* box = einheitenboxen_[static_cast<std::size_t>(spalte)];
    const int feld = zuordnung_[static_cast<std::size_t>(spalte)];
    const auto& wahl = einheitenFuer(feld);
    // The choices depend on the field, so the box is rebuilt each time. Each item carries its
    // FeldEinheit as an int, which the handler of the box casts back.
    box->clear();
    for (const FeldEinheit e : wahl) box->addItem(utf8(std::string(einheitName(e))), static_cast<int>(e));
    // findData gives -1 for a unit that is not among the choices, and the box then shows no
    // selection.
    box->setCurrentIndex(box->findData(static_cast<int>(einheiten_[static_cast<std::size_t>(spalte)])));
    box->setVisible(!wahl.empty());
}

// Recomputes everything that depends on the mapping, the units or the decimal mark. Callers must
// have updated zuordnung_ and einheiten_ before, as nothing is passed in.
void ZellImportDialog::neuPruefen()
{
    const std::vector<int> fehlend = fehlendeFelder(zuordnung_);
    const auto& namen = zellKoepfe(oberflaechenSprache());
    if (fehlend.empty()) {
        fehlend_->clear();
        fehlend_->hide();
    } else {
        QStringList liste;
        for (const int f : fehlend) liste << utf8(namen[static_cast<std::size_t>(f)]);
        fehlend_->setText(tr("Keine Spalte für: %1. Bitte zuordnen.").arg(liste.join(QStringLiteral(", "))));
        fehlend_->show();
    }
    // Must come before the helpers below, which all read pruefung_ and would otherwise draw the
    // previous result.
    pruefung_ = zellenPruefen(csv_, zuordnung_, dezimalzeichen(), einheiten_);

    zeilenfehler_->clear();
    for (const CsvZeilenfehler& f : pruefung_.fehler) zeilenfehler_->addItem(meldungsText(f.meldung));
    // Has to run before umrechnungZeigen: it puts the raw text back into every preview cell and
    // would wipe out the converted values.
    anpassungenZeigen();
    umrechnungZeigen();
    // Good rows with a zero value are taken, with what the value will cause.
    for (const zelle& z : pruefung_.zellen) {
        // A span of a single cell gives each affected row its own hint instead of one for the
        // whole import.
        if (const auto hinweis = nullHinweis(std::span<const zelle>(&z, 1))) zeilenfehler_->addItem(meldungsText(*hinweis));
    }
    // Decided only after errors, adjustments, suspicions and zero hints have all been added.
    zeilenfehler_->setVisible(zeilenfehler_->count() > 0);
    // With a field still missing, the counts would say little about the file, so the label stays
    // empty until the mapping is complete.
    if (fehlend.empty()) {
        zusammenfassung_->setText(tr("Gute Zeilen: %1, fehlerhafte (werden nicht übernommen): %2")
                                      .arg(pruefung_.zellen.size())
                                      .arg(pruefung_.fehler.size()));
    } else {
        zusammenfassung_->clear();
    }

    grenzeZeigen();

    // The numbers returned are positions in pruefung_.zellen, not rows of the file.
    const std::vector<int> doppelt = doppelteNamen(bestand_, pruefung_.zellen);
    if (doppelt.empty()) {
        doppelteGruppe_->hide();
    } else {
        QStringList liste;
        for (const int i : doppelt) {
            const QString name = ausCp1252(pruefung_.zellen[static_cast<std::size_t>(i)].nameRef());
            // Several imported rows may carry the same existing name; it is listed once, though
            // the choice applies to each of those rows.
            if (!liste.contains(name)) liste << name;
        }
        doppelteText_->setText(
            tr("Schon vorhanden: %1. Für alle diese Zeilen:").arg(liste.join(QStringLiteral(", "))));
        doppelteGruppe_->show();
    }
    // Failing rows do not block the import. It takes a complete mapping and at least one good row.
    vorschau_->ok()->setEnabled(fehlend.empty() && !pruefung_.zellen.empty());
}

void ZellImportDialog::grenzeZeigen()
{
    // Merges on trial with the current choice for duplicates, and uses the result only for the
    // hint. The choice does not affect which rows are good, so a click on a radio button can call
    // this without a new check.
    const auto hinweis = grenzHinweis(pruefung_, zellenUebernehmen(bestand_, pruefung_.zellen, doppelte()));
    grenze_->setText(hinweis ? meldungsText(*hinweis) : QString());
    grenze_->setVisible(hinweis.has_value());
}

void ZellImportDialog::anpassungenZeigen()
{
    // Every shown field as in the file first; a mapping or decimal mark
    // chosen anew may change what is fitted.
    for (int r = 1; r < vorschau_->tabelle()->rowCount(); ++r) {
        // Table row 0 is not a data row, so row r shows record r - 1: row 1 is saetze[0].
        const CsvSatz& satz = csv_.saetze[static_cast<std::size_t>(r - 1)];
        // A record may have fewer fields than the table has columns, so both limits are needed.
        for (int s = 0; s < vorschau_->tabelle()->columnCount() && s < static_cast<int>(satz.felder.size()); ++s) {
            QTableWidgetItem* feld = vorschau_->tabelle()->item(r, s);
            feld->setText(utf8(satz.felder[static_cast<std::size_t>(s)]));
            // An empty QVariant removes the marking of an earlier pass and lets the normal
            // background show again.
            feld->setData(Qt::BackgroundRole, QVariant());
            feld->setToolTip(QString());
        }
    }
    for (const CsvTextanpassung& a : pruefung_.anpassungen) {
        const QString text = meldungsText(a.meldung);
        zeilenfehler_->addItem(text);
        // The reverse of the shift above: record 0 stands in table row 1. Records beyond the
        // preview appear only in the message list.
        const int r = static_cast<int>(a.satz) + 1;
        if (r >= vorschau_->tabelle()->rowCount()) continue;
        // The cell shows what the file will hold.
        QTableWidgetItem* feld = vorschau_->tabelle()->item(r, static_cast<int>(a.spalte));
        // The message must carry at least two texts: the first goes left of the arrow, the second
        // right.
        feld->setText(QStringLiteral("%1 → %2").arg(utf8(a.meldung.texte.at(0)), utf8(a.meldung.texte.at(1))));
        feld->setBackground(palette().color(QPalette::ToolTipBase));
        feld->setToolTip(text);
    }
}

void ZellImportDialog::umrechnungZeigen()
{
    const char dezimal = dezimalzeichen();
    for (int r = 1; r < vorschau_->tabelle()->rowCount(); ++r) {
        const CsvSatz& satz = csv_.saetze[static_cast<std::size_t>(r - 1)];
        const auto gut = std::find(pruefung_.zeilen.begin(), pruefung_.zeilen.end(), satz.zeile);
        if (gut == pruefung_.zeilen.end()) continue;
        const zelle& z = pruefung_.zellen[static_cast<std::size_t>(gut - pruefung_.zeilen.begin())];
        for (int s = 0; s < vorschau_->tabelle()->columnCount() && s < static_cast<int>(satz.felder.size()); ++s) {
            const int feld = zuordnung_[static_cast<std::size_t>(s)];
            if (feld == keinFeld || istTextFeld(feld)) continue;
            const std::string& roh = satz.felder[static_cast<std::size_t>(s)];
            const FeldEinheit e = einheiten_[static_cast<std::size_t>(s)];
            // Numbers read as they stand need no second value.
            const bool rate = (feld == 5 || feld == 6) && cRateZahl(roh).has_value();
            // In the base unit the raw number is already the stored one. A current given as a C
            // rate is the exception, and is shown in amperes whatever unit the column has.
            if (e == grundeinheit(feld) && !rate) continue;
            QString wert;
            // The value is taken from the checked cell rather than calculated again, so the
            // preview shows what was really read. The continue in the default branch leaves the
            // switch and goes on to the next column.
            switch (feld) {
            case 1: wert = utf8(zellZahl(z.getGewicht(), 1, dezimal)) + QStringLiteral(" g"); break;
            case 3: wert = QString::number(z.getKapazitaet()) + QStringLiteral(" mAh"); break;
            case 4: wert = utf8(zellZahl(z.getRi(), 4, dezimal)) + QStringLiteral(" \u03A9"); break;
            case 5: wert = utf8(zellZahl(z.getMaxStromDauer(), 1, dezimal)) + QStringLiteral(" A"); break;
            case 6: wert = utf8(zellZahl(z.getMaxStromKurz(), 1, dezimal)) + QStringLiteral(" A"); break;
            default: continue;
            }
            QTableWidgetItem* item = vorschau_->tabelle()->item(r, s);
            item->setText(QStringLiteral("%1 → %2").arg(utf8(roh), wert));
            item->setToolTip(tr("Wird als %1 gespeichert.").arg(wert));
        }
    }
    // Comes after the conversions so that the warning replaces their tooltip, while the converted
    // text in the cell stays.
    for (const CsvTextanpassung& v : pruefung_.verdacht) {
        const QString text = meldungsText(v.meldung);
        zeilenfehler_->addItem(text);
        const int r = static_cast<int>(v.satz) + 1;
        if (r >= vorschau_->tabelle()->rowCount()) continue;
        QTableWidgetItem* item = vorschau_->tabelle()->item(r, static_cast<int>(v.spalte));
        item->setBackground(QColor(255, 220, 160));
        item->setToolTip(text);
    }
}
