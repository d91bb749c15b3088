/*
 * Shows a flight log with its columns, options and flights and reads it again after a change, so
 * that the profile handed over is the one last shown. The controls lead to neuLesen(), which gives
 * the mapping and optionen() to protokollLesen() and fills the list and the labels from ergebnis_.
 * The free functions at the end run the dialog, or a preset answer in its place, and return the
 * mapping or the profile. protokollImportieren() also stores a mapping changed by hand under the
 * key of the header, where the next dialog for such a log looks first.
 */
#include "ui/profil/ProtokollImport.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/gemeinsam/plattform.h"
#include "datei/einstellungen.h"
#include "ui/gemeinsam/ImportVorschau.h"

namespace {

// One answer for the whole process. While it is empty, the dialog is really shown.
std::function<bool(ProtokollImportDialog&)>& protokollAntwort()
{
    static std::function<bool(ProtokollImportDialog&)> antwort;
    return antwort;
}

QString feldText(ProtokollFeld f)
{
    // keines leaves the switch and gets the text at the end, as would a value outside the
    // enumeration.
    switch (f) {
    case ProtokollFeld::keines: break;
    case ProtokollFeld::zeitS: return ProtokollImportDialog::tr("Zeit [s]");
    case ProtokollFeld::zeitMs: return ProtokollImportDialog::tr("Zeit [ms]");
    case ProtokollFeld::zeitUs: return ProtokollImportDialog::tr("Zeit [µs]");
    case ProtokollFeld::stromA: return ProtokollImportDialog::tr("Strom [A]");
    case ProtokollFeld::stromMa: return ProtokollImportDialog::tr("Strom [mA]");
    case ProtokollFeld::spannungV: return ProtokollImportDialog::tr("Spannung [V]");
    case ProtokollFeld::spannungMv: return ProtokollImportDialog::tr("Spannung [mV]");
    case ProtokollFeld::datum: return ProtokollImportDialog::tr("Datum");
    }
    return ProtokollImportDialog::tr("nicht übernehmen");
}

QString status(const ProtokollErgebnis& e)
{
    const QString zeilen = e.uebernommen == 1 ? ProtokollImportDialog::tr("1 Zeile übernommen")
                                              : ProtokollImportDialog::tr("%1 Zeilen übernommen").arg(e.uebernommen);
    return ProtokollImportDialog::tr("%1, %2 übersprungen").arg(zeilen).arg(e.uebersprungen);
}

// The mapping remembered for this header, if it fits.
std::optional<std::vector<ProtokollFeld>> gemerkteZuordnung(const ZellCsv& csv)
{
    const QList<int> felder = Einstellungen::protokollZuordnung(protokollKopfSchluessel(csv));
    // A remembered list counts only as a whole: one entry per column, and each a known field
    // number, so that the cast below can't make an undefined field. Without columns an empty list
    // would pass as a fit, hence the second test.
    if (felder.size() != csv.spalten || csv.spalten == 0) return std::nullopt;
    std::vector<ProtokollFeld> aus;
    for (const int f : felder) {
        if (f < 0 || f >= protokollFelder) return std::nullopt;
        aus.push_back(static_cast<ProtokollFeld>(f));
    }
    return aus;
}

}  // namespace

ProtokollImportDialog::ProtokollImportDialog(ProtokollDatei datei, QWidget* owner)
    : QDialog(owner), datei_(std::move(datei))
{
    setObjectName(QStringLiteral("ProtokollImportDialog"));
    setWindowTitle(tr("Profil aus Flugprotokoll"));
    // The mapping found from the header is kept beside the one in use, because vonHand() compares
    // the two. A remembered mapping takes precedence over it.
    nachKopf_ = protokollZuordnung(datei_.csv);
    zuordnung_ = gemerkteZuordnung(datei_.csv).value_or(nachKopf_);
    auto* layout = new QVBoxLayout(this);

    vorschau_ = new ImportVorschau(datei_.csv, tr("Inhalt"), tr("Übernehmen"), this);
    QList<QPair<QString, int>> wahl;
    for (int f = 0; f < protokollFelder; ++f) wahl.append({feldText(static_cast<ProtokollFeld>(f)), f});
    for (int s = 0; s < datei_.csv.spalten; ++s) {
        vorschau_->wahlSetzen(s, wahl, static_cast<int>(zuordnung_[static_cast<std::size_t>(s)]));
        // A padded header shows without its blanks.
        if (QTableWidgetItem* kopf = vorschau_->tabelle()->horizontalHeaderItem(s)) kopf->setText(kopf->text().trimmed());
    }
    vorschau_->einpassen();
    // Connected only after the columns have their first choice: spalteZuordnen() ends in
    // neuLesen(), which needs the controls built further down.
    connect(vorschau_, &ImportVorschau::gewaehlt, this,
            [this](int spalte, int wert) { spalteZuordnen(spalte, static_cast<ProtokollFeld>(wert)); });
    layout->addWidget(vorschau_, 1);
    QVBoxLayout* mitte = vorschau_->mitte();

    auto* wahlZeile = new QHBoxLayout;
    auto* gruppe = new QButtonGroup(this);
    alsStrom_ = new QRadioButton(tr("als Strom"), this);
    alsStrom_->setObjectName(QStringLiteral("alsStrom"));
    alsStrom_->setToolTip(tr("Jeder Abschnitt trägt den gemessenen Strom."));
    alsLeistung_ = new QRadioButton(tr("als Leistung"), this);
    alsLeistung_->setObjectName(QStringLiteral("alsLeistung"));
    alsLeistung_->setToolTip(tr("Spannung × Strom: passt besser auf ein anderes Pack. Braucht eine Spannungsspalte."));
    gruppe->addButton(alsStrom_);
    gruppe->addButton(alsLeistung_);
    alsStrom_->setChecked(true);
    wahlZeile->addWidget(alsStrom_);
    wahlZeile->addWidget(alsLeistung_);
    wahlZeile->addSpacing(16);
    auto* taktText = new QLabel(tr("Sekunden je Zeile:"), this);
    takt_ = new QLineEdit(this);
    takt_->setObjectName(QStringLiteral("takt"));
    takt_->setToolTip(tr("Für ein Protokoll ohne Zeitspalte: der Abstand der Zeilen in s."));
    takt_->setMaximumWidth(80);
    // Filled in before textChanged is connected, since neuLesen() asks check boxes that don't
    // exist yet at this point.
    if (datei_.takt) takt_->setText(QString::number(*datei_.takt, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner())));
    taktText->setBuddy(takt_);
    wahlZeile->addWidget(taktText);
    wahlZeile->addWidget(takt_);
    wahlZeile->addStretch();
    mitte->addLayout(wahlZeile);
    // One of the two radio buttons is enough: they exclude each other, so every switch toggles
    // this one once and the log is read once.
    connect(alsLeistung_, &QRadioButton::toggled, this, [this](bool) { geschuetzt([&] { neuLesen(); }); });
    connect(takt_, &QLineEdit::textChanged, this, [this] { geschuetzt([&] { neuLesen(); }); });

    auto* flugZeile = new QHBoxLayout;
    flugListe_ = new QListWidget(this);
    flugListe_->setObjectName(QStringLiteral("flugListe"));
    flugListe_->setToolTip(tr("Die Flüge des Protokolls: der gewählte wird das Profil."));
    flugListe_->setMaximumHeight(90);
    flugZeile->addWidget(flugListe_, 1);
    auto* kaesten = new QVBoxLayout;
    bodenBehalten_ = new QCheckBox(tr("Boden behalten"), this);
    bodenBehalten_->setObjectName(QStringLiteral("bodenBehalten"));
    bodenBehalten_->setToolTip(tr("Die Zeilen am Anfang und Ende mit weniger als 5 % der Spitze bleiben im Profil."));
    wieGeloggt_ = new QCheckBox(tr("wie geloggt"), this);
    wieGeloggt_->setObjectName(QStringLiteral("wieGeloggt"));
    wieGeloggt_->setToolTip(tr("Jede Messung ein Abschnitt statt einer je Sekunde."));
    kaesten->addWidget(bodenBehalten_);
    kaesten->addWidget(wieGeloggt_);
    kaesten->addStretch();
    flugZeile->addLayout(kaesten);
    mitte->addLayout(flugZeile);
    connect(flugListe_, &QListWidget::currentRowChanged, this, [this](int zeile) {
        geschuetzt([&] {
            // The list reports row -1 when nothing is selected. Flights count from 1 here, because
            // 0 in flug_ means that none has been chosen.
            if (zeile >= 0) flugWaehlen(zeile + 1);
        });
    });
    connect(bodenBehalten_, &QCheckBox::toggled, this, [this](bool) { geschuetzt([&] { neuLesen(); }); });
    connect(wieGeloggt_, &QCheckBox::toggled, this, [this](bool) { geschuetzt([&] { neuLesen(); }); });

    kennzahlen_ = new QLabel(this);
    kennzahlen_->setObjectName(QStringLiteral("kennzahlen"));
    kennzahlen_->setWordWrap(true);
    mitte->addWidget(kennzahlen_);
    hinweise_ = new QLabel(this);
    hinweise_->setObjectName(QStringLiteral("hinweise"));
    hinweise_->setWordWrap(true);
    hinweise_->setStyleSheet(QStringLiteral("QLabel { color: #a04000; }"));
    mitte->addWidget(hinweise_);
    zeilenfehler_ = new QListWidget(this);
    zeilenfehler_->setObjectName(QStringLiteral("zeilenfehler"));
    zeilenfehler_->setMaximumHeight(80);
    mitte->addWidget(zeilenfehler_);
    zusammenfassung_ = new QLabel(this);
    zusammenfassung_->setObjectName(QStringLiteral("zusammenfassung"));
    zusammenfassung_->setWordWrap(true);
    mitte->addWidget(zusammenfassung_);

    resize(820, 640);
    // Comes last because it writes to nearly all the widgets made above. It also gives the OK
    // button its first state.
    neuLesen();
}

ProtokollLast ProtokollImportDialog::last() const
{
    return alsLeistung_->isChecked() ? ProtokollLast::leistung : ProtokollLast::strom;
}

ProtokollOptionen ProtokollImportDialog::optionen() const
{
    ProtokollOptionen o;
    o.last = last();
    o.flug = flug_;
    o.bodenBehalten = bodenBehalten_->isChecked();
    o.wieGeloggt = wieGeloggt_->isChecked();
    const auto takt = protokollZahl(takt_->text().toStdString());
    // A spacing that can't be read, or is 0 or negative, is passed on as 0 instead of being
    // reported here.
    o.takt = takt && *takt > 0 ? *takt : 0;
    return o;
}

// Compares the mappings and not what the user did: a column changed and changed back is not by
// hand, while a remembered mapping that differs from the found one is.
bool ProtokollImportDialog::vonHand() const { return zuordnung_ != nachKopf_; }

void ProtokollImportDialog::spalteZuordnen(int spalte, ProtokollFeld feld)
{
    // A quantity comes from one column: the column that had it gives it up.
    const int groesse = protokollGroesse(feld);
    for (std::size_t s = 0; s < zuordnung_.size(); ++s) {
        // A field with a negative quantity takes nothing from other columns, so it may stand in
        // several at once.
        if (groesse >= 0 && static_cast<int>(s) != spalte && protokollGroesse(zuordnung_[s]) == groesse) {
            zuordnung_[s] = ProtokollFeld::keines;
            // The choice on show has to follow zuordnung_, which is what neuLesen() reads;
            // otherwise two columns would seem to supply the same quantity.
            vorschau_->wahlZeigen(static_cast<int>(s), static_cast<int>(ProtokollFeld::keines));
        }
    }
    zuordnung_[static_cast<std::size_t>(spalte)] = feld;
    vorschau_->wahlZeigen(spalte, static_cast<int>(feld));
    // Other columns may split the log otherwise.
    flug_ = 0;
    neuLesen();
}

void ProtokollImportDialog::flugWaehlen(int flug)
{
    // The result counts flights from 0 and the argument from 1: with ergebnis_->flug at 2, a click
    // on the third row gives 3 and changes nothing. This spares reading a long log again.
    if (ergebnis_ && flug == static_cast<int>(ergebnis_->flug) + 1) return;
    flug_ = flug;
    neuLesen();
}

void ProtokollImportDialog::flugListeFuellen()
{
    // Clearing the list and setting its row would otherwise emit currentRowChanged and lead back
    // into flugWaehlen() while neuLesen() is still filling the dialog.
    const QSignalBlocker still(flugListe_);
    flugListe_->clear();
    if (!ergebnis_) return;
    for (const Meldung& f : ergebnis_->fluege) flugListe_->addItem(meldungsText(f));
    flugListe_->setCurrentRow(static_cast<int>(ergebnis_->flug));
}

// Reads the log with the present mapping and options and brings every display in line with the
// outcome. Without a result the list of flights, the figures and the row errors are empty, the
// summary shows the error and OK is disabled.
void ProtokollImportDialog::neuLesen()
{
    const bool spannung =
        std::any_of(zuordnung_.begin(), zuordnung_.end(), [](ProtokollFeld f) { return protokollGroesse(f) == 2; });
    const bool zeit =
        std::any_of(zuordnung_.begin(), zuordnung_.end(), [](ProtokollFeld f) { return protokollGroesse(f) == 0; });
    // The mapping decides which controls make sense: power needs a voltage column, and the spacing
    // of the rows matters only without a time column. A disabled spacing field keeps its text, and
    // optionen() still passes it on.
    alsLeistung_->setEnabled(spannung);
    takt_->setEnabled(!zeit);
    if (!spannung && alsLeistung_->isChecked()) {
        // Unchecking re-reads through the toggle.
        alsStrom_->setChecked(true);
        // The nested call has already read the log and filled the dialog; going on would do it all
        // a second time.
        return;
    }
    // Clears the message of an earlier attempt, so that the summary can't show an outdated error.
    fehler_ = {};
    ergebnis_ = protokollLesen(datei_, zuordnung_, optionen(), fehler_);
    // Needs the new ergebnis_, because both the flights and the selected row come from it.
    flugListeFuellen();
    QStringList zahlen;
    QStringList hinweise;
    zeilenfehler_->clear();
    if (ergebnis_) {
        zahlen << meldungsText(ergebnis_->zusammenfassung);
        // From 0.5 on the value rounds to at least 1, so the line never reports 0: 0.4 gives no
        // line, 0.5 gives 1.
        if (ergebnis_->boden >= 0.5)
            zahlen << meldungsText(Meldung{MeldungsArt::protokollBoden, {}, {std::llround(ergebnis_->boden)}, {}});
        for (const Meldung& h : ergebnis_->hinweise) hinweise << meldungsText(h);
        for (const Meldung& z : ergebnis_->zeilen) zeilenfehler_->addItem(meldungsText(z));
    }
    kennzahlen_->setText(zahlen.join(QLatin1Char('\n')));
    hinweise_->setText(hinweise.join(QLatin1Char('\n')));
    hinweise_->setVisible(!hinweise.isEmpty());
    zeilenfehler_->setVisible(zeilenfehler_->count() > 0);
    zusammenfassung_->setText(ergebnis_ ? tr("%1 (%2 Abschnitte)").arg(status(*ergebnis_)).arg(ergebnis_->profil.size())
                                        : meldungsText(fehler_));
    zusammenfassung_->setProperty("fehler", !ergebnis_.has_value());
    vorschau_->ok()->setEnabled(ergebnis_.has_value());
}

// The answer stays in force for all later calls of both functions below until another replaces it;
// an empty one brings the real dialog back.
void protokollVorschauVorgeben(std::function<bool(ProtokollImportDialog&)> antwort)
{
    protokollAntwort() = std::move(antwort);
}

// Returns only the mapping. It is not stored in the settings, and it is returned even when the log
// gave no result with it.
std::optional<std::vector<ProtokollFeld>> protokollSpaltenWaehlen(ProtokollDatei datei, QWidget* owner)
{
    ProtokollImportDialog dialog(std::move(datei), owner);
    const bool angenommen =
        protokollAntwort() ? protokollAntwort()(dialog) : dialogAusfuehren(dialog) == QDialog::Accepted;
    if (!angenommen) return std::nullopt;
    return dialog.zuordnung();
}

std::optional<ProtokollImportErgebnis> protokollImportieren(ProtokollDatei datei, QWidget* owner)
{
    ProtokollImportDialog dialog(std::move(datei), owner);
    const bool angenommen =
        protokollAntwort() ? protokollAntwort()(dialog) : dialogAusfuehren(dialog) == QDialog::Accepted;
    // OK is disabled without a result, but a preset answer can accept all the same, and the lines
    // below dereference the result.
    if (!angenommen || !dialog.ergebnis()) return std::nullopt;
    // Offered first for the next log with this header; the found mapping
    // needs no memory.
    QList<int> felder;
    // If the mapping is the one found from the header, an empty list is stored. Its length fits no
    // log with columns, so gemerkteZuordnung() rejects it and an earlier choice for this header is
    // forgotten.
    for (const ProtokollFeld f : dialog.zuordnung()) felder << static_cast<int>(f);
    Einstellungen::protokollZuordnungMerken(protokollKopfSchluessel(dialog.datei().csv),
                                            dialog.vonHand() ? felder : QList<int>{});
    return ProtokollImportErgebnis{dialog.ergebnis()->profil, dialog.ergebnis()->dauer, status(*dialog.ergebnis())};
}
