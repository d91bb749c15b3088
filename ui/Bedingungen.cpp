/*
 * Lets the user edit two things: conditions a pack must meet, one row each, and the assumptions
 * used for the next calculation. An edit runs through a check that marks bad input, then the state
 * is written to the settings and a signal is sent. Rows are stored as typed text and turned into
 * numbers only when bedingungen() or gueltigeBedingungen() is asked, while an assumption is stored
 * as a number, and only a valid one replaces the old. The free functions read the same settings
 * without needing the window.
 */
#include "ui/Bedingungen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "datei/einstellungen.h"
#include <QToolButton>
#include <QVBoxLayout>
#include <cmath>
#include <optional>

#include "core/zahlen_lesen.h"
#include "ui/Sprache.h"
#include "ui/plattform.h"

namespace {


const QString zeilenSchluessel = QStringLiteral("bedingungen/zeilen");

// The settings key of a type's heat capacity: "annahmen/waermeNiCd", ...
QString waermeSchluessel(Chemie c)
{
    return QStringLiteral("annahmen/waerme") + QLatin1String(chemieName(c).data(), static_cast<qsizetype>(chemieName(c).size()));
}

// A number in the user's format; on failure nothing and the reason.
std::optional<double> zahlLesen(const QString& text, QString& grund)
{
    try {
        const double wert = static_cast<double>(StrToFloat(nachCp1252(text.trimmed()), dezimaltrenner()));
        // NaN and infinity get a reason of their own here, since a successful conversion alone
        // does not rule them out. On success grund is left as it was, which annahmeGeaendert uses
        // to tell a number out of range from text that is no number.
        if (std::isfinite(wert)) return wert;
        grund = TBedingungen::tr("Keine endliche Zahl.");
    } catch (const Fehler& f) {
        grund = meldungsText(f.meldung());
    }
    return std::nullopt;
}

// A remembered assumption; junk or out of range gives the default.
double gespeicherteZahl(const QSettings& s, const QString& schluessel, double vorgabe, bool nullErlaubt)
{
    bool ok = false;
    const double wert = s.value(schluessel).toDouble(&ok);
    // A missing key also ends here, because converting an empty QVariant clears ok. With
    // nullErlaubt a stored 0 is kept, without it the default is returned; -1 is refused in both
    // cases.
    if (!ok || !std::isfinite(wert) || wert < 0 || (wert == 0 && !nullErlaubt)) return vorgabe;
    return wert;
}

}  // namespace

QString zahlImFormat(double wert)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 is shown as 0.3, not
    // 0.30000000000000004. The separator is swapped so that zahlLesen can read the text back.
    QString s = QString::number(wert, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
    return s;
}

std::vector<BedingungsZeile> gespeicherteZeilen()
{
    QSettings s = Einstellungen::oeffnen();
    std::vector<BedingungsZeile> zeilen;
    const int n = s.beginReadArray(zeilenSchluessel);
    // At most 100 rows are taken, whatever size the settings claim. A row with an unknown column
    // or comparison is skipped on its own and the others still load.
    for (int i = 0; i < std::min(n, 100); ++i) {
        s.setArrayIndex(i);
        bool ok = false;
        const int spalte = s.value(QStringLiteral("spalte")).toInt(&ok);
        if (!ok || !istBedingungsSpalte(spalte)) continue;
        const QString vergleich = s.value(QStringLiteral("vergleich")).toString();
        if (vergleich != QLatin1String("mindestens") && vergleich != QLatin1String("hoechstens")) continue;
        zeilen.push_back({spalte,
                          vergleich == QLatin1String("mindestens") ? Vergleich::mindestens : Vergleich::hoechstens,
                          s.value(QStringLiteral("wert")).toString().left(100)});
    }
    s.endArray();
    return zeilen;
}

Annahmen gespeicherteAnnahmen()
{
    QSettings s = Einstellungen::oeffnen();
    Annahmen a;
    a.verbindungMilliohm = gespeicherteZahl(s, QStringLiteral("annahmen/verbindungMilliohm"), 0.0, true);
    a.zusatzGewichtGramm = gespeicherteZahl(s, QStringLiteral("annahmen/zusatzGewichtGramm"), 0.0, true);
    for (const Chemie c : alleChemien)
        a.waerme[c] = gespeicherteZahl(s, waermeSchluessel(c), Waermekapazitaeten::vorgabe, false);
    return a;
}

std::vector<Bedingung> gueltigeBedingungen(const std::vector<BedingungsZeile>& zeilen)
{
    std::vector<Bedingung> aus;
    for (const BedingungsZeile& z : zeilen) {
        QString grund;
        // Rows without a usable number drop out silently: of the texts 3, empty and abc only the
        // first becomes a condition. The reason in grund is discarded, as zeilePruefen shows it in
        // the window.
        if (z.wert.trimmed().isEmpty()) continue;
        if (const auto wert = zahlLesen(z.wert, grund)) aus.push_back({z.spalte, z.vergleich, *wert});
    }
    return aus;
}

TBedingungen::TBedingungen(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("Bedingungen"));
    setWindowTitle(tr("Zellomat – Bedingungen"));

    auto* haupt = new QVBoxLayout(this);
    auto* bedingungsGruppe = new QGroupBox(tr("Nur Packs, die alle Bedingungen erfüllen"), this);
    auto* gruppenLayout = new QVBoxLayout(bedingungsGruppe);
    zeilenLayout_ = new QVBoxLayout;
    gruppenLayout->addLayout(zeilenLayout_);
    auto* knoepfe = new QHBoxLayout;
    auto* hinzu = new QPushButton(tr("Bedingung hinzufügen"), bedingungsGruppe);
    hinzu->setObjectName(QStringLiteral("hinzufuegen"));
    auto* alle = new QPushButton(tr("Alle entfernen"), bedingungsGruppe);
    alle->setObjectName(QStringLiteral("alleEntfernen"));
    knoepfe->addWidget(hinzu);
    knoepfe->addWidget(alle);
    knoepfe->addStretch();
    gruppenLayout->addLayout(knoepfe);
    haupt->addWidget(bedingungsGruppe);
    connect(hinzu, &QPushButton::clicked, this, [this] {
        zeileHinzufuegen({});
        geaendert();
    });
    connect(alle, &QPushButton::clicked, this, &TBedingungen::alleEntfernen);

    // The assumptions: inputs of the next generation.
    auto* annahmenGruppe = new QGroupBox(tr("Annahmen (gelten ab dem nächsten „Berechne“)"), this);
    auto* form = new QFormLayout(annahmenGruppe);
    annahmen_ = gespeicherteAnnahmen();
    const auto feld = [&](const char* name, double wert, const QString& beschriftung) {
        auto* f = new QLineEdit(zahlImFormat(wert), annahmenGruppe);
        f->setObjectName(QLatin1String(name));
        form->addRow(beschriftung, f);
        connect(f, &QLineEdit::textChanged, this, &TBedingungen::annahmeGeaendert);
        return f;
    };
    verbindung_ = feld("verbindung", annahmen_.verbindungMilliohm, tr("Verbindungswiderstand je Zellverbindung [mΩ]"));
    zusatz_ = feld("zusatzgewicht", annahmen_.zusatzGewichtGramm, tr("Zusatzgewicht je Zelle [g]"));
    for (const Chemie c : alleChemien) {
        const char* name = c == Chemie::niCd   ? "waermeNiCd"
                           : c == Chemie::niMH ? "waermeNiMH"
                           : c == Chemie::liPo ? "waermeLiPo"
                                               : "waermeAndere";
        waerme_[chemieIndex(c)] = feld(name, annahmen_.waerme[c],
                                       tr("Wärmekapazität c %1 [J/(kg·K)]").arg(chemieAnzeige(c)));
    }
    haupt->addWidget(annahmenGruppe);
    haupt->addStretch();

    // Restored rows skip geaendert(), so building the window neither rewrites the settings nor
    // signals a change.
    for (const BedingungsZeile& z : gespeicherteZeilen()) zeileHinzufuegen(z);
    resize(560, 380);
}

std::vector<BedingungsZeile> TBedingungen::zeilenStand() const
{
    std::vector<BedingungsZeile> aus;
    // The column comes from the item's data, not its position, and index 0 of the comparison box
    // means mindestens, matching the order in which zeileHinzufuegen adds the two entries.
    for (const Zeile& z : zeilen_)
        aus.push_back({z.groesse->currentData().toInt(),
                       z.vergleich->currentIndex() == 0 ? Vergleich::mindestens : Vergleich::hoechstens,
                       z.wert->text()});
    return aus;
}

std::vector<Bedingung> TBedingungen::bedingungen() const { return gueltigeBedingungen(zeilenStand()); }

void TBedingungen::zeileHinzufuegen(const BedingungsZeile& stand)
{
    const Sprache sprache = oberflaechenSprache();
    auto* rahmen = new QWidget(this);
    rahmen->setObjectName(QStringLiteral("bedingung"));
    auto* layout = new QHBoxLayout(rahmen);
    layout->setContentsMargins(0, 0, 0, 0);
    Zeile z{rahmen, new QComboBox(rahmen), new QComboBox(rahmen), new QLineEdit(stand.wert, rahmen), new QLabel(rahmen)};
    z.groesse->setObjectName(QStringLiteral("groesse"));
    z.vergleich->setObjectName(QStringLiteral("vergleich"));
    z.wert->setObjectName(QStringLiteral("wert"));
    z.grund->setObjectName(QStringLiteral("grund"));
    for (const int s : bedingungsSpalten()) z.groesse->addItem(ausCp1252(spaltenKopf(s, sprache)), s);
    // findData gives -1 for a column that is not offered; max turns that into the first entry
    // instead of an empty box.
    z.groesse->setCurrentIndex(std::max(0, z.groesse->findData(stand.spalte)));
    z.vergleich->addItems({tr("mindestens"), tr("höchstens")});
    z.vergleich->setCurrentIndex(stand.vergleich == Vergleich::mindestens ? 0 : 1);
    auto* weg = new QToolButton(rahmen);
    weg->setObjectName(QStringLiteral("entfernen"));
    weg->setText(tr("Entfernen"));
    layout->addWidget(z.groesse);
    layout->addWidget(z.vergleich);
    layout->addWidget(z.wert);
    layout->addWidget(weg);
    layout->addWidget(z.grund, 1);
    zeilenLayout_->addWidget(rahmen);
    rahmen->show();
    zeilen_.push_back(z);
    zeilePruefen(z);

    // The row is looked up by its frame and not by a captured reference, because zeilen_ moves its
    // elements when it grows or loses a row. The signals are connected last, so filling the
    // controls above triggers no save.
    const auto pruefen = [this, rahmen] {
        for (const Zeile& k : zeilen_)
            if (k.rahmen == rahmen) zeilePruefen(k);
        geaendert();
    };
    connect(z.groesse, &QComboBox::currentIndexChanged, this, pruefen);
    connect(z.vergleich, &QComboBox::currentIndexChanged, this, pruefen);
    connect(z.wert, &QLineEdit::textChanged, this, pruefen);
    connect(weg, &QToolButton::clicked, this, [this, rahmen] {
        zeileEntfernen(rahmen);
        geaendert();
    });
}

void TBedingungen::zeileEntfernen(QWidget* rahmen)
{
    std::erase_if(zeilen_, [rahmen](const Zeile& z) { return z.rahmen == rahmen; });
    // Deletion is deferred because the call can come from the Entfernen button inside this very
    // frame, whose clicked signal is still being delivered. Hiding it makes the row vanish at
    // once.
    rahmen->deleteLater();
    rahmen->hide();
}

void TBedingungen::alleEntfernen()
{
    while (!zeilen_.empty()) zeileEntfernen(zeilen_.back().rahmen);
    geaendert();
}

void TBedingungen::zeilePruefen(const Zeile& z)
{
    QString grund;
    const bool leer = z.wert->text().trimmed().isEmpty();
    // An empty field is inactive but not marked red; only text that fails to parse is. zahlLesen
    // fills grund for the label below.
    const bool gueltig = !leer && zahlLesen(z.wert->text(), grund).has_value();
    const bool markiert = !leer && !gueltig;
    z.wert->setProperty("ungueltig", markiert);
    z.wert->setStyleSheet(markiert ? QStringLiteral("QLineEdit { background: #ffd0d0; }") : QString());
    if (leer)
        z.grund->setText(tr("Ohne Zahl nicht aktiv."));
    else if (!gueltig)
        z.grund->setText(tr("Nicht aktiv: %1").arg(grund));
    else
        z.grund->clear();
}

void TBedingungen::geaendert()
{
    QSettings s = Einstellungen::oeffnen();
    // No size is given, so QSettings derives it from the highest index set: after three rows
    // shrink to two, the size becomes 2 and the old third entry is no longer read.
    s.beginWriteArray(zeilenSchluessel);
    int i = 0;
    for (const BedingungsZeile& z : zeilenStand()) {
        s.setArrayIndex(i++);
        s.setValue(QStringLiteral("spalte"), z.spalte);
        // Fixed words rather than the translated labels, so the stored rows survive a change of
        // the interface language.
        s.setValue(QStringLiteral("vergleich"), z.vergleich == Vergleich::mindestens ? QStringLiteral("mindestens")
                                                                                     : QStringLiteral("hoechstens"));
        s.setValue(QStringLiteral("wert"), z.wert);
    }
    s.endArray();
    emit bedingungenGeaendert();
}

void TBedingungen::annahmeGeaendert()
{
    // An invalid field is marked and keeps its last valid value.
    const auto lesen = [](QLineEdit* f, double& ziel, bool nullErlaubt) {
        QString grund;
        const auto wert = zahlLesen(f->text(), grund);
        // For example 0 passes for the connection resistance but fails for a heat capacity, where
        // grund is still empty and the tooltip says the number is too small.
        const bool gut = wert && *wert >= 0 && (nullErlaubt || *wert > 0);
        f->setProperty("ungueltig", !gut);
        f->setStyleSheet(gut ? QString() : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
        f->setToolTip(gut ? QString() : (grund.isEmpty() ? tr("Die Zahl ist zu klein.") : grund));
        if (gut) ziel = *wert;
    };
    lesen(verbindung_, annahmen_.verbindungMilliohm, true);
    lesen(zusatz_, annahmen_.zusatzGewichtGramm, true);
    for (const Chemie c : alleChemien) lesen(waerme_[chemieIndex(c)], annahmen_.waerme[c], false);
    // All values are written and the signal is sent on each edit, even a refused one, which then
    // just repeats the last valid numbers.
    QSettings s = Einstellungen::oeffnen();
    s.setValue(QStringLiteral("annahmen/verbindungMilliohm"), annahmen_.verbindungMilliohm);
    s.setValue(QStringLiteral("annahmen/zusatzGewichtGramm"), annahmen_.zusatzGewichtGramm);
    for (const Chemie c : alleChemien) s.setValue(waermeSchluessel(c), annahmen_.waerme[c]);
    emit annahmenGeaendert();
}
