/*
 * Lets the user edit conditions on packs and the assumptions for a calculation, and stores both as
 * they are typed. Each condition is a row of widgets held in zeilen_; an edit checks its own row,
 * then geaendert stores all rows and emits a signal, while bedingungen() rebuilds the active
 * conditions from the widgets whenever it is asked. The assumption fields share annahmen_, which
 * takes over a field's number when it passes its range check. The flight fields rely on
 * gemerkt::flugWerte, the labels in flugEingaben and flug_ keeping one common order. wegfallZeigen
 * brings results back into the rows, matched by position.
 */
#include "ui/packs/Bedingungen.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QToolButton>
#include <QVBoxLayout>
#include <QLocale>
#include <array>
#include <functional>
#include <cmath>
#include <cstddef>
#include <optional>
#include <vector>

#include "core/flug/flugprofil.h"
#include "core/text/zahlen_lesen.h"
#include "ui/dokument/Gemerkt.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/gemeinsam/plattform.h"

namespace {


// One flight input of the window: the remembered value and its label.
struct FlugEingabe {
    // Becomes the object name of the input field.
    QString name;
    // Returns a reference into the Annahmen passed in, so one accessor both fills the field in the
    // constructor and takes the checked number back in annahmeGeaendert.
    std::function<double&(Annahmen&)> wert;
    QString beschriftung;
};

// The first three are for every type; the per-type ones follow.
constexpr std::size_t allgemeineFlugEingaben = 3;

// Joins values and labels purely by position. The labels number 3 plus two per type, so four types
// give 11, and flugWerte must not hold more entries than that.
std::vector<FlugEingabe> flugEingaben()
{
    // In the order of gemerkt::flugWerte: three for every type, then the
    // cut-offs per type, then the temperature limits. The profile and the
    // planned flight time are the profile window's.
    QStringList beschriftungen = {
        TBedingungen::tr("Start- und Umgebungstemperatur [°C]"),
        TBedingungen::tr("Kühlung je Zelle [W/K] (0: keine)"),
        TBedingungen::tr("Spitzenzeit über Idauer [s]"),
    };
    for (const Chemie c : alleChemien) {
        beschriftungen << (c == Chemie::andere
                               ? TBedingungen::tr("Abschaltung %1 [V je Zelle] (0: keine)").arg(chemieAnzeige(c))
                               : TBedingungen::tr("Abschaltung %1 [V je Nennzelle] (0: keine)").arg(chemieAnzeige(c)));
    }
    for (const Chemie c : alleChemien) beschriftungen << TBedingungen::tr("Tmax %1 [°C] (0: keine Grenze)").arg(chemieAnzeige(c));
    std::vector<FlugEingabe> e;
    const std::vector<FlugWert>& werte = gemerkt::flugWerte();
    // A value inserted into flugWerte needs its label at the same position above; if it belongs to
    // the general group, allgemeineFlugEingaben has to grow with it, or the grid placement in the
    // constructor shifts.
    for (std::size_t i = 0; i < werte.size(); ++i)
        e.push_back({werte[i].name, werte[i].wert, beschriftungen.at(static_cast<qsizetype>(i))});
    return e;
}

// Turns the parser's exception into an empty result, so that callers can test a text without
// handling Fehler. The decimal separator is the user's, and surrounding blanks are ignored.
std::optional<double> zahlOhneGrund(const QString& text)
{
    try {
        const double wert = static_cast<double>(StrToFloat(nachCp1252(text.trimmed()), dezimaltrenner()));
        // Infinity and NaN count as unreadable, so a number from here can be compared and
        // calculated with.
        if (std::isfinite(wert)) return wert;
    } catch (const Fehler&) {
    }
    return std::nullopt;
}

// A number in the user's format; on failure nothing and the reason in
// words, with the likely typo when the letter O stands for a zero.
std::optional<double> zahlLesen(const QString& text, QString& grund)
{
    // grund stays untouched on success. annahmeGeaendert relies on that to tell an unreadable text
    // from a number outside its range.
    if (const auto wert = zahlOhneGrund(text)) return wert;
    grund = TBedingungen::tr("„%1“ ist keine Zahl").arg(text.trimmed());
    QString mitNullen = text;
    // The hint appears only if the replacement really yields a number: "1O" becomes "10" and gets
    // it, while "foo" becomes "f00", still does not read, and gets none.
    mitNullen.replace(QLatin1Char('O'), QLatin1Char('0')).replace(QLatin1Char('o'), QLatin1Char('0'));
    if (mitNullen != text && zahlOhneGrund(mitNullen)) grund += TBedingungen::tr(" (ein O statt einer Null?)");
    return std::nullopt;
}

}  // namespace

QString zahlImFormat(double wert)
{
    // Fifteen significant digits hide binary rounding, so 0.1 appears as 0.1 and not as
    // 0.10000000000000001. QString::number writes a point in every locale, which leaves exactly
    // one character to replace.
    QString s = QString::number(wert, 'g', 15);
    s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
    return s;
}

// Compares each input with a default-constructed FlugAnnahmen, so a changed default in that type
// changes what counts as a deviation without any edit here. The comparisons are exact, and the
// empty result at the defaults is what lets callers hide their label or leave out their text.
QString flugAbweichungen(const FlugAnnahmen& flug)
{
    const FlugAnnahmen vorgabe;
    const QLocale locale;
    // Cooling and cut-offs are shown with two fixed decimals, so 3.3 appears with a trailing zero;
    // the other values use the shortest form.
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

// Keeps the order of the rows and drops the inactive ones, so result i belongs to the i-th active
// row and not to row i. wegfallZeigen depends on this.
std::vector<Bedingung> gueltigeBedingungen(const std::vector<BedingungsZeile>& zeilen)
{
    std::vector<Bedingung> aus;
    for (const BedingungsZeile& z : zeilen) {
        // Required by zahlLesen but unused here; the reason for a bad number is shown to the user
        // by zeilePruefen.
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
    // A new row starts without a number and is therefore inactive, yet it is reported so that it
    // is remembered too.
    connect(hinzu, &QPushButton::clicked, this, [this] {
        zeileHinzufuegen({});
        geaendert();
    });
    connect(alle, &QPushButton::clicked, this, &TBedingungen::alleEntfernen);

    // The assumptions: inputs of the next generation.
    auto* annahmenGruppe = new QGroupBox(tr("Annahmen (gelten ab dem nächsten „Berechne“)"), this);
    auto* form = new QFormLayout(annahmenGruppe);
    // Must be loaded before the fields are built, because both the form and the flight inputs take
    // their initial text from it.
    annahmen_ = gemerkt::annahmen();
    // The text is set before textChanged is connected. annahmeGeaendert reads every field of the
    // window, so it must not run while some of them do not exist yet.
    const auto feld = [&](const char* name, double wert, const QString& beschriftung) {
        auto* f = new QLineEdit(zahlImFormat(wert), annahmenGruppe);
        f->setObjectName(QLatin1String(name));
        form->addRow(beschriftung, f);
        connect(f, &QLineEdit::textChanged, this, &TBedingungen::annahmeGeaendert);
        return f;
    };
    verbindung_ = feld("verbindung", annahmen_.verbindungMilliohm, tr("Verbindungswiderstand je Zellverbindung [mΩ]"));
    zusatz_ = feld("zusatzgewicht", annahmen_.zusatzGewichtGramm, tr("Zusatzgewicht je Zelle [g]"));
    // Stored under chemieIndex, the same index annahmeGeaendert uses to read the field back.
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
    // Row 0 holds the headings, so a type's name sits at its index plus one. The inputs below
    // reach the same row only as long as alleChemien runs in chemieIndex order.
    for (const Chemie c : alleChemien)
        jeTyp->addWidget(new QLabel(chemieAnzeige(c), flugGruppe), static_cast<int>(chemieIndex(c)) + 1, 0);
    const std::vector<FlugEingabe> eingaben = flugEingaben();
    for (std::size_t i = 0; i < eingaben.size(); ++i) {
        const FlugEingabe& e = eingaben[i];
        auto* f = new QLineEdit(zahlImFormat(e.wert(annahmen_)), flugGruppe);
        f->setObjectName(e.name);
        // The per-type fields have no label of their own in the grid, so the full wording is given
        // to screen readers here.
        f->setAccessibleName(e.beschriftung);
        connect(f, &QLineEdit::textChanged, this, &TBedingungen::annahmeGeaendert);
        flug_.push_back(f);
        if (i < allgemeineFlugEingaben) {
            flugForm->addRow(e.beschriftung, f);
        } else {
            // Cut-offs first, then the limits, each in type order.
            const std::size_t n = i - allgemeineFlugEingaben;
            f->setToolTip(e.beschriftung);
            // With four types, input 3 gives n = 0 and lands in row 1, column 1; input 6 gives n =
            // 3, row 4, column 1; input 7 gives n = 4 and starts the Tmax column at row 1, column
            // 2.
            jeTyp->addWidget(f, static_cast<int>(n % chemieAnzahl) + 1, static_cast<int>(n / chemieAnzahl) + 1);
        }
    }
    flugForm->addRow(jeTyp);
    haupt->addWidget(flugGruppe);
    haupt->addStretch();

    // Restoring goes straight through zeileHinzufuegen, which does not call geaendert, so opening
    // the window neither writes the rows back nor reports a change.
    for (const BedingungsZeile& z : gemerkt::bedingungen()) zeileHinzufuegen(z);
    resize(560, 660);
}

// Includes empty and unreadable rows with their raw text, so that a half-typed condition survives
// being remembered. Index 0 of the comparison box means mindestens, which has to agree with the
// order of the items added in zeileHinzufuegen.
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

// Builds one row from a remembered or empty state and checks it at once. It does not report; a
// caller acting for the user calls geaendert afterwards.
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
    // The column number travels as item data, so the list may change its order or language without
    // altering which column a condition means.
    for (const int s : bedingungsSpalten()) z.groesse->addItem(ausCp1252(spaltenKopf(s, sprache)), s);
    // findData gives -1 for a column that is not offered; the maximum turns that into the first
    // entry instead of an empty selection.
    z.groesse->setCurrentIndex(std::max(0, z.groesse->findData(stand.spalte)));
    z.vergleich->addItems({tr("mindestens"), tr("höchstens")});
    z.vergleich->setCurrentIndex(stand.vergleich == Vergleich::mindestens ? 0 : 1);
    auto* weg = new QToolButton(rahmen);
    weg->setObjectName(QStringLiteral("entfernen"));
    weg->setText(tr("Entfernen"));
    z.wert->setMinimumWidth(z.wert->sizeHint().width());
    z.grund->setWordWrap(true);
    // Hidden explicitly, so that showing the frame below does not show an empty line with it;
    // grundSetzen decides from then on.
    z.grund->hide();
    layout->addWidget(z.groesse);
    layout->addWidget(z.vergleich);
    layout->addWidget(z.wert);
    layout->addWidget(weg);
    layout->addStretch();
    spalte->addLayout(layout);
    spalte->addWidget(z.grund);
    zeilenLayout_->addWidget(rahmen);
    // A child added to a window that is already visible stays hidden until it is shown.
    rahmen->show();
    zeilen_.push_back(z);
    zeilePruefen(z);

    // The row is found again by its frame because entries of zeilen_ move when rows are added or
    // erased, while the widget's address stays the same. Checking first also wipes this row's old
    // count of left-out packs before listeners of geaendert can write a new one.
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

// Takes the row out of zeilen_ first, so that nothing reads its widgets any more. Deletion is
// deferred because the call can come from the click of a button inside this very frame, which must
// outlive its own signal; hiding makes the row vanish at once.
void TBedingungen::zeileEntfernen(QWidget* rahmen)
{
    std::erase_if(zeilen_, [rahmen](const Zeile& z) { return z.rahmen == rahmen; });
    rahmen->deleteLater();
    rahmen->hide();
}

void TBedingungen::alleEntfernen()
{
    while (!zeilen_.empty()) zeileEntfernen(zeilen_.back().rahmen);
    // One report after the last row, rather than one for each removed row.
    geaendert();
}

void TBedingungen::grundSetzen(const Zeile& z, const QString& text)
{
    z.grund->setText(text);
    z.grund->setVisible(!text.isEmpty());
}

// Sorts the row into three states: empty is inactive but not coloured, unreadable is coloured and
// explained, and valid clears both. It touches nothing but this row's widgets; storing and
// reporting are left to geaendert.
void TBedingungen::zeilePruefen(const Zeile& z)
{
    QString grund;
    const bool leer = z.wert->text().trimmed().isEmpty();
    // zahlLesen is skipped for an empty field, so the user sees the neutral text and not a
    // complaint about a bad number.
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

// Shows the counts only if the rows still describe the conditions that were applied. After a
// further edit the numbers would belong to an older selection, so the active rows are cleared
// instead.
void TBedingungen::wegfallZeigen(const std::vector<Bedingung>& angewandt, const std::vector<int>& wegfall, char trenner)
{
    const std::vector<Bedingung> aktiv = bedingungen();
    // The size check also protects the access to wegfall[i] below, which is read only when this
    // holds.
    const bool passend = aktiv == angewandt && wegfall.size() == aktiv.size();
    std::size_t i = 0;
    for (const Zeile& z : zeilen_) {
        // Puts the single row through the same filter as bedingungen(), so both agree on which
        // rows are active. With the rows "10", empty and "5", wegfall[0] goes to the first and
        // wegfall[1] to the third, as the empty one does not advance i.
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
    // Stored before the signal, so that a listener reading the remembered rows already finds the
    // new state.
    gemerkt::zeilenMerken(zeilenStand());
    emit bedingungenGeaendert();
}

// Any edit reads all fields again. The result is stored and reported even while one field is
// invalid; that field then contributes its last valid value.
void TBedingungen::annahmeGeaendert()
{
    // An invalid field is marked and keeps its last valid value.
    const auto lesen = [](QLineEdit* f, double& ziel, bool nullErlaubt, bool negativErlaubt = false) {
        QString grund;
        const auto wert = zahlLesen(f->text(), grund);
        // Three tests in one: the text reads as a number, it is not negative unless allowed, and
        // it is not zero unless allowed. With the defaults "-5" is refused, and "0" passes only
        // where nullErlaubt is set.
        const bool gut = wert && (*wert >= 0 || negativErlaubt) && (nullErlaubt || *wert != 0);
        f->setProperty("ungueltig", !gut);
        f->setStyleSheet(gut ? QString() : QStringLiteral("QLineEdit { background: #ffd0d0; }"));
        // An empty grund here means that the text was readable and failed on its range.
        f->setToolTip(gut ? QString() : (grund.isEmpty() ? tr("Die Zahl ist zu klein.") : grund + QLatin1Char('.')));
        if (gut) ziel = *wert;
    };
    lesen(verbindung_, annahmen_.verbindungMilliohm, true);
    lesen(zusatz_, annahmen_.zusatzGewichtGramm, true);
    // Zero is refused for heat capacities, unlike for the other inputs.
    for (const Chemie c : alleChemien) lesen(waerme_[chemieIndex(c)], annahmen_.waerme[c], false);
    const std::vector<FlugEingabe> eingaben = flugEingaben();
    for (std::size_t i = 0; i < eingaben.size() && i < flug_.size(); ++i)
        lesen(flug_[i], eingaben[i].wert(annahmen_), true, gemerkt::flugWerte()[i].negativ);
    gemerkt::werteMerken(annahmen_);
    emit annahmenGeaendert();
}
