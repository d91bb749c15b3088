#include "ui/packs/Bedingungen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

#include "datei/einstellungen.h"
#include <QToolButton>
#include <QVBoxLayout>
#include <QLocale>
#include <array>
#include <functional>
#include <cmath>
#include <optional>

#include "core/flug/flugprofil.h"
#include "core/text/zahlen_lesen.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

namespace {


const QString zeilenSchluessel = QStringLiteral("bedingungen/zeilen");

// The settings key of a type's heat capacity: "annahmen/waermeNiCd", ...
QString waermeSchluessel(Chemie c)
{
    return QStringLiteral("annahmen/waerme") + QLatin1String(chemieName(c).data(), static_cast<qsizetype>(chemieName(c).size()));
}

// One flight input: its object name (also its settings key after
// "annahmen/"), where it lives in the assumptions, its label, and whether a
// negative number is valid (the start temperature).
struct FlugEingabe {
    QString name;
    std::function<double&(Annahmen&)> wert;
    QString beschriftung;
    bool negativ = false;
};

QString typName(Chemie c) { return QLatin1String(chemieName(c).data(), static_cast<qsizetype>(chemieName(c).size())); }

// The first three are for every type; per type follow the cut-offs, then the
// temperature limits. The profile and the planned flight time are the
// profile window's.
constexpr std::size_t allgemeineFlugEingaben = 3;

std::vector<FlugEingabe> flugEingaben()
{
    std::vector<FlugEingabe> e = {
        {QStringLiteral("flugStart"), [](Annahmen& a) -> double& { return a.flug.startTemperatur; },
         TBedingungen::tr("Start- und Umgebungstemperatur [°C]"), true},
        {QStringLiteral("flugKuehlung"), [](Annahmen& a) -> double& { return a.flug.kuehlung; },
         TBedingungen::tr("Kühlung je Zelle [W/K] (0: keine)")},
        {QStringLiteral("flugSpitzenzeit"), [](Annahmen& a) -> double& { return a.flug.spitzenzeit; },
         TBedingungen::tr("Spitzenzeit über Idauer [s]")},
    };
    // cppcheck takes the returned reference for a read: the accessors below write
    // through it.
    for (const Chemie c : alleChemien) {
        e.push_back({QStringLiteral("abschaltung") + typName(c),
                     // cppcheck-suppress constParameter
                     [c](Annahmen& a) -> double& { return a.flug.abschaltung[c]; },
                     c == Chemie::andere ? TBedingungen::tr("Abschaltung %1 [V je Zelle] (0: keine)").arg(chemieAnzeige(c))
                                         : TBedingungen::tr("Abschaltung %1 [V je Nennzelle] (0: keine)").arg(chemieAnzeige(c))});
    }
    for (const Chemie c : alleChemien) {
        // cppcheck-suppress constParameter
        e.push_back({QStringLiteral("tmax") + typName(c), [c](Annahmen& a) -> double& { return a.flug.tMax[c]; },
                     TBedingungen::tr("Tmax %1 [°C] (0: keine Grenze)").arg(chemieAnzeige(c))});
    }
    return e;
}

std::optional<double> zahlOhneGrund(const QString& text)
{
    try {
        const double wert = static_cast<double>(StrToFloat(nachCp1252(text.trimmed()), dezimaltrenner()));
        if (std::isfinite(wert)) return wert;
    } catch (const Fehler&) {
    }
    return std::nullopt;
}

// A number in the user's format; on failure nothing and the reason in
// words, with the likely typo when the letter O stands for a zero.
std::optional<double> zahlLesen(const QString& text, QString& grund)
{
    if (const auto wert = zahlOhneGrund(text)) return wert;
    grund = TBedingungen::tr("„%1“ ist keine Zahl").arg(text.trimmed());
    QString mitNullen = text;
    mitNullen.replace(QLatin1Char('O'), QLatin1Char('0')).replace(QLatin1Char('o'), QLatin1Char('0'));
    if (mitNullen != text && zahlOhneGrund(mitNullen)) grund += TBedingungen::tr(" (ein O statt einer Null?)");
    return std::nullopt;
}

// A remembered assumption; junk or out of range gives the default.
double gespeicherteZahl(const QSettings& s, const QString& schluessel, double vorgabe, bool nullErlaubt,
                        bool negativErlaubt = false)
{
    bool ok = false;
    const double wert = s.value(schluessel).toDouble(&ok);
    if (!ok || !std::isfinite(wert) || (wert < 0 && !negativErlaubt) || (wert == 0 && !nullErlaubt)) return vorgabe;
    return wert;
}

}  // namespace

QString zahlImFormat(double wert)
{
    QString s = QString::number(wert, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
    return s;
}

std::vector<BedingungsZeile> gespeicherteZeilen()
{
    QSettings s = Einstellungen::oeffnen();
    std::vector<BedingungsZeile> zeilen;
    const int n = s.beginReadArray(zeilenSchluessel);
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
    for (const FlugEingabe& e : flugEingaben()) {
        double& wert = e.wert(a);
        wert = gespeicherteZahl(s, QStringLiteral("annahmen/") + e.name, wert, true, e.negativ);
    }
    // The profile window's inputs; "flugLandung" is the key the planned time
    // had in the conditions window, so a remembered value stays.
    a.flug.landungMinuten = gespeicherteZahl(s, QStringLiteral("annahmen/flugLandung"), 0.0, true);
    const std::string profil = s.value(QStringLiteral("annahmen/flugProfil")).toString().toStdString();
    Meldung grund;
    if (const auto gelesen = profil.empty() ? std::nullopt : profilLesen(profil, grund)) a.flug.profil = *gelesen;
    return a;
}

void bedingungenMerken(const std::vector<Bedingung>& bedingungen)
{
    QSettings s = Einstellungen::oeffnen();
    s.remove(zeilenSchluessel);
    s.beginWriteArray(zeilenSchluessel);
    int i = 0;
    for (const Bedingung& b : bedingungen) {
        s.setArrayIndex(i++);
        s.setValue(QStringLiteral("spalte"), b.spalte);
        s.setValue(QStringLiteral("vergleich"), b.vergleich == Vergleich::mindestens ? QStringLiteral("mindestens")
                                                                                   : QStringLiteral("hoechstens"));
        s.setValue(QStringLiteral("wert"), zahlImFormat(b.grenze));
    }
    s.endArray();
}

void annahmenMerken(const Annahmen& a)
{
    QSettings s = Einstellungen::oeffnen();
    s.setValue(QStringLiteral("annahmen/verbindungMilliohm"), a.verbindungMilliohm);
    s.setValue(QStringLiteral("annahmen/zusatzGewichtGramm"), a.zusatzGewichtGramm);
    for (const Chemie c : alleChemien) s.setValue(waermeSchluessel(c), a.waerme[c]);
    Annahmen kopie = a;
    for (const FlugEingabe& e : flugEingaben()) s.setValue(QStringLiteral("annahmen/") + e.name, e.wert(kopie));
    s.setValue(QStringLiteral("annahmen/flugProfil"), QString::fromStdString(profilText(a.flug.profil)));
    s.setValue(QStringLiteral("annahmen/flugLandung"), a.flug.landungMinuten);
}

QString flugAbweichungen(const FlugAnnahmen& flug)
{
    const FlugAnnahmen vorgabe;
    const QLocale locale;
    const auto zwei = [&](double v) { return locale.toString(v, 'f', 2); };
    QStringList teile;
    if (flug.profil != vorgabe.profil) teile << TBedingungen::tr("Profil mit %n Abschnitt(en)", nullptr, static_cast<int>(flug.profil.size()));
    if (flug.landungMinuten != vorgabe.landungMinuten)
        teile << TBedingungen::tr("Flugzeit %1 min").arg(zahlImFormat(flug.landungMinuten));
    if (flug.startTemperatur != vorgabe.startTemperatur)
        teile << TBedingungen::tr("Start %1 °C").arg(zahlImFormat(flug.startTemperatur));
    if (flug.kuehlung != vorgabe.kuehlung) teile << TBedingungen::tr("Kühlung %1 W/K").arg(zwei(flug.kuehlung));
    if (flug.spitzenzeit != vorgabe.spitzenzeit)
        teile << TBedingungen::tr("Spitzenzeit %1 s").arg(zahlImFormat(flug.spitzenzeit));
    for (const Chemie c : alleChemien) {
        if (flug.abschaltung[c] != vorgabe.abschaltung[c])
            teile << TBedingungen::tr("Abschaltung %1 %2 V").arg(chemieAnzeige(c), zwei(flug.abschaltung[c]));
    }
    for (const Chemie c : alleChemien) {
        if (flug.tMax[c] != vorgabe.tMax[c])
            teile << TBedingungen::tr("Tmax %1 %2 °C").arg(chemieAnzeige(c), zahlImFormat(flug.tMax[c]));
    }
    return teile.join(QStringLiteral(", "));
}

std::vector<Bedingung> gueltigeBedingungen(const std::vector<BedingungsZeile>& zeilen)
{
    std::vector<Bedingung> aus;
    for (const BedingungsZeile& z : zeilen) {
        QString grund;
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

    // The flight through the load profile: what ends it and how the cells cool.
    auto* flugGruppe = new QGroupBox(tr("Flug (gilt ab dem nächsten „Berechne“)"), this);
    auto* flugForm = new QFormLayout(flugGruppe);
    // The per-type inputs side by side, one row per type: cut-off, Tmax.
    auto* jeTyp = new QGridLayout;
    jeTyp->addWidget(new QLabel(tr("Abschaltung [V je Nennzelle]"), flugGruppe), 0, 1);
    jeTyp->addWidget(new QLabel(tr("Tmax [°C]"), flugGruppe), 0, 2);
    for (const Chemie c : alleChemien)
        jeTyp->addWidget(new QLabel(chemieAnzeige(c), flugGruppe), static_cast<int>(chemieIndex(c)) + 1, 0);
    const std::vector<FlugEingabe> eingaben = flugEingaben();
    for (std::size_t i = 0; i < eingaben.size(); ++i) {
        const FlugEingabe& e = eingaben[i];
        auto* f = new QLineEdit(zahlImFormat(e.wert(annahmen_)), flugGruppe);
        f->setObjectName(e.name);
        f->setAccessibleName(e.beschriftung);
        connect(f, &QLineEdit::textChanged, this, &TBedingungen::annahmeGeaendert);
        flug_.push_back(f);
        if (i < allgemeineFlugEingaben) {
            flugForm->addRow(e.beschriftung, f);
        } else {
            // Cut-offs first, then the limits, each in type order.
            const std::size_t n = i - allgemeineFlugEingaben;
            f->setToolTip(e.beschriftung);
            jeTyp->addWidget(f, static_cast<int>(n % chemieAnzahl) + 1, static_cast<int>(n / chemieAnzahl) + 1);
        }
    }
    flugForm->addRow(jeTyp);
    haupt->addWidget(flugGruppe);
    haupt->addStretch();

    for (const BedingungsZeile& z : gespeicherteZeilen()) zeileHinzufuegen(z);
    resize(560, 660);
}

std::vector<BedingungsZeile> TBedingungen::zeilenStand() const
{
    std::vector<BedingungsZeile> aus;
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
    // The controls in a line, what the row does or why it does nothing
    // below them, where a long text wraps without squeezing a field.
    auto* spalte = new QVBoxLayout(rahmen);
    spalte->setContentsMargins(0, 0, 0, 0);
    spalte->setSpacing(2);
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    Zeile z{rahmen, new QComboBox(rahmen), new QComboBox(rahmen), new QLineEdit(stand.wert, rahmen), new QLabel(rahmen)};
    z.groesse->setObjectName(QStringLiteral("groesse"));
    z.vergleich->setObjectName(QStringLiteral("vergleich"));
    z.wert->setObjectName(QStringLiteral("wert"));
    z.grund->setObjectName(QStringLiteral("grund"));
    for (const int s : bedingungsSpalten()) z.groesse->addItem(ausCp1252(spaltenKopf(s, sprache)), s);
    z.groesse->setCurrentIndex(std::max(0, z.groesse->findData(stand.spalte)));
    z.vergleich->addItems({tr("mindestens"), tr("höchstens")});
    z.vergleich->setCurrentIndex(stand.vergleich == Vergleich::mindestens ? 0 : 1);
    auto* weg = new QToolButton(rahmen);
    weg->setObjectName(QStringLiteral("entfernen"));
    weg->setText(tr("Entfernen"));
    z.wert->setMinimumWidth(z.wert->sizeHint().width());
    z.grund->setWordWrap(true);
    z.grund->hide();
    layout->addWidget(z.groesse);
    layout->addWidget(z.vergleich);
    layout->addWidget(z.wert);
    layout->addWidget(weg);
    layout->addStretch();
    spalte->addLayout(layout);
    spalte->addWidget(z.grund);
    zeilenLayout_->addWidget(rahmen);
    rahmen->show();
    zeilen_.push_back(z);
    zeilePruefen(z);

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
    rahmen->deleteLater();
    rahmen->hide();
}

void TBedingungen::alleEntfernen()
{
    while (!zeilen_.empty()) zeileEntfernen(zeilen_.back().rahmen);
    geaendert();
}

void TBedingungen::grundSetzen(const Zeile& z, const QString& text)
{
    z.grund->setText(text);
    z.grund->setVisible(!text.isEmpty());
}

void TBedingungen::zeilePruefen(const Zeile& z)
{
    QString grund;
    const bool leer = z.wert->text().trimmed().isEmpty();
    const bool gueltig = !leer && zahlLesen(z.wert->text(), grund).has_value();
    const bool markiert = !leer && !gueltig;
    z.wert->setProperty("ungueltig", markiert);
    z.wert->setStyleSheet(markiert ? QStringLiteral("QLineEdit { background: #ffd0d0; }") : QString());
    if (leer)
        grundSetzen(z, tr("Ohne Zahl nicht aktiv."));
    else if (!gueltig)
        grundSetzen(z, tr("Nicht aktiv: %1.").arg(grund));
    else
        grundSetzen(z, {});
}

void TBedingungen::wegfallZeigen(const std::vector<Bedingung>& angewandt, const std::vector<int>& wegfall, char trenner)
{
    const std::vector<Bedingung> aktiv = bedingungen();
    const bool passend = aktiv == angewandt && wegfall.size() == aktiv.size();
    std::size_t i = 0;
    for (const Zeile& z : zeilen_) {
        const std::vector<Bedingung> eine = gueltigeBedingungen({{z.groesse->currentData().toInt(),
                                                                 z.vergleich->currentIndex() == 0 ? Vergleich::mindestens
                                                                                                  : Vergleich::hoechstens,
                                                                 z.wert->text()}});
        if (eine.empty()) continue;  // an inactive row says why it is inactive
        grundSetzen(z, passend ? meldungsText(wegfallMeldung(eine.front(), wegfall[i], trenner)) : QString());
        ++i;
    }
}

void TBedingungen::geaendert()
{
    QSettings s = Einstellungen::oeffnen();
    s.beginWriteArray(zeilenSchluessel);
    int i = 0;
    for (const BedingungsZeile& z : zeilenStand()) {
        s.setArrayIndex(i++);
        s.setValue(QStringLiteral("spalte"), z.spalte);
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
    const auto lesen = [](QLineEdit* f, double& ziel, bool nullErlaubt, bool negativErlaubt = false) {
        QString grund;
        const auto wert = zahlLesen(f->text(), grund);
        const bool gut = wert && (*wert >= 0 || negativErlaubt) && (nullErlaubt || *wert != 0);
        f->setProperty("ungueltig", !gut);
        f->setStyleSheet(gut ? QString() : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
        f->setToolTip(gut ? QString() : (grund.isEmpty() ? tr("Die Zahl ist zu klein.") : grund + QLatin1Char('.')));
        if (gut) ziel = *wert;
    };
    lesen(verbindung_, annahmen_.verbindungMilliohm, true);
    lesen(zusatz_, annahmen_.zusatzGewichtGramm, true);
    for (const Chemie c : alleChemien) lesen(waerme_[chemieIndex(c)], annahmen_.waerme[c], false);
    const std::vector<FlugEingabe> eingaben = flugEingaben();
    for (std::size_t i = 0; i < eingaben.size() && i < flug_.size(); ++i)
        lesen(flug_[i], eingaben[i].wert(annahmen_), true, eingaben[i].negativ);
    QSettings s = Einstellungen::oeffnen();
    s.setValue(QStringLiteral("annahmen/verbindungMilliohm"), annahmen_.verbindungMilliohm);
    s.setValue(QStringLiteral("annahmen/zusatzGewichtGramm"), annahmen_.zusatzGewichtGramm);
    for (const Chemie c : alleChemien) s.setValue(waermeSchluessel(c), annahmen_.waerme[c]);
    for (const FlugEingabe& e : eingaben) s.setValue(QStringLiteral("annahmen/") + e.name, e.wert(annahmen_));
    emit annahmenGeaendert();
}
