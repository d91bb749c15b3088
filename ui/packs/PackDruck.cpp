/*
 * Prints a table of packs over as many pages as it needs, with title, inputs, date and page
 * number. The constructor turns headers and cells into finished texts, anordnen measures them for
 * the target device and fixes type size, column widths and rows per page, and seiteZeichnen draws
 * a single page from those figures. anordnen therefore has to run first, on a painter for the same
 * device; drucken follows that order. Headers, widths and the cells of a row share one index, the
 * position in spalten_.
 */
#include "ui/packs/PackDruck.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "core/tabelle/csv.h"
#include "core/text/spalten.h"
#include "ui/packs/Bedingungen.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Sprache.h"

namespace {

// The size anordnen starts with; it shrinks from here towards kleinsteGroesse and never grows.
constexpr double grundGroesse = 9.0;   // points, table
constexpr double titelGroesse = 14.0;  // points
// Below this the print becomes unreadable; twelve columns of 1000 packs fit
// a portrait A4 page well above it.
constexpr double kleinsteGroesse = 4.0;

// Numbers line up on the right, texts on the left.
bool rechtsbuendig(int spalte) { return (spalte >= 2 && spalte <= 10) || spalte >= ersteWeitereSpalte; }

// The active conditions named after the inputs, so that a printout never
// hides packs without saying so; nothing without conditions.
QString bedingungenText(std::span<const Bedingung> bedingungen)
{
    if (bedingungen.empty()) return {};
    const Sprache sprache = oberflaechenSprache();
    QStringList teile;
    for (const Bedingung& b : bedingungen) teile << ausCp1252(bedingungText(b, sprache, dezimaltrenner()));
    return PackDruck::tr(" · Bedingungen: %1").arg(teile.join(QStringLiteral(", ")));
}

// The assumptions that differ from their defaults, so that every number of
// a printout or picture can be reproduced from it; nothing when none do.
QString annahmenText(const Annahmen& annahmen)
{
    // Collects the pack assumptions first. The flight deviations are added separately, so they
    // appear even when this list stays empty. Both parts bring their own leading separator and can
    // be appended directly to the inputs line.
    QStringList teile;
    if (annahmen.verbindungMilliohm != 0)
        teile << PackDruck::tr("Verbindungen %1 mΩ").arg(zahlImFormat(annahmen.verbindungMilliohm));
    if (annahmen.zusatzGewichtGramm != 0)
        teile << PackDruck::tr("Zusatzgewicht %1 g je Zelle").arg(zahlImFormat(annahmen.zusatzGewichtGramm));
    for (const Chemie c : alleChemien) {
        if (annahmen.waerme[c] != Waermekapazitaeten::vorgabe)
            teile << PackDruck::tr("c %1 %2 J/(kg·K)").arg(chemieAnzeige(c), zahlImFormat(annahmen.waerme[c]));
    }
    QString text;
    if (!teile.isEmpty()) text = PackDruck::tr(" · Annahmen: %1").arg(teile.join(QStringLiteral(", ")));
    const QString flug = flugAbweichungen(annahmen.flug);
    if (!flug.isEmpty()) text += PackDruck::tr(" · Flug: %1").arg(flug);
    return text;
}

}  // namespace

// Copies every cell as text, so measuring and drawing work on a fixed state and do not go back to
// the view. The loops use the member spalten_, since the parameter has been moved from by then.
PackDruck::PackDruck(const PackAnsicht& ansicht, std::vector<int> spalten, char dezimaltrenner, QString eingaben,
                     QString datum)
    : spalten_(std::move(spalten)), eingaben_(std::move(eingaben)), datum_(std::move(datum))
{
    // The headers in the UI language, from the one column title table.
    const Sprache sprache = oberflaechenSprache();
    for (const int s : spalten_) koepfe_.push_back(ausCp1252(spaltenKopf(s, sprache)));
    const int n = ansicht.zeilen();
    zeilen_.reserve(static_cast<std::size_t>(n));
    for (int z = 0; z < n; ++z) {
        std::vector<QString> zeile;
        zeile.reserve(spalten_.size());
        for (const int s : spalten_) zeile.push_back(ausCp1252(ansicht.text(z, s, dezimaltrenner, sprache)));
        zeilen_.push_back(std::move(zeile));
    }
}

QString PackDruck::eingabenZeile(const Generierung& eingabe, const TypFilter& filter,
                                 std::span<const Bedingung> bedingungen)
{
    QStringList typen;
    for (const Chemie c : alleChemien) {
        if (filter[c]) typen << chemieAnzeige(c);
    }
    // Assumptions and conditions are appended after the last arg(), so a percent sign in them
    // cannot be taken for a placeholder. With no type ticked the list reads "keine" instead of
    // ending in nothing.
    return tr("Leerlauf-Spannung %1 bis %2 V · max. Strom %3 A · Zellentypen: %4")
        .arg(eingabe.minSpannung)
        .arg(eingabe.maxSpannung)
        .arg(eingabe.maxStrom)
        .arg(typen.isEmpty() ? tr("keine") : typen.join(QStringLiteral(", ")))
        + annahmenText(eingabe.annahmen) + bedingungenText(bedingungen);
}

// Works out everything seiteZeichnen needs and must be repeated for another device or page size.
void PackDruck::anordnen(QPainter& maler, const QRectF& seite)
{
    QPaintDevice* geraet = maler.device();
    seite_ = seite;
    titelSchrift_ = QFont();
    titelSchrift_.setPointSizeF(titelGroesse);
    titelSchrift_.setBold(true);

    // Each column as wide as its widest text; a table wider than the page
    // is set in smaller type until it fits.
    double groesse = grundGroesse;
    for (int versuch = 0; versuch < 6; ++versuch) {
        schrift_ = QFont();
        schrift_.setPointSizeF(groesse);
        kopfSchrift_ = schrift_;
        kopfSchrift_.setBold(true);
        // Measured against the painter's device, because the same point size covers a different
        // number of pixels on a printer than on a screen.
        const QFontMetricsF mass(schrift_, geraet);
        const QFontMetricsF kopfMass(kopfSchrift_, geraet);
        polster_ = mass.height() * 0.3;
        breiten_.assign(spalten_.size(), 0.0);
        for (std::size_t i = 0; i < spalten_.size(); ++i) {
            double b = kopfMass.horizontalAdvance(koepfe_[i]);
            for (const auto& zeile : zeilen_) b = std::max(b, mass.horizontalAdvance(zeile[i]));
            // Padding is added on both sides; textZeichnen takes the same amount off again, so the
            // widest text just fits.
            breiten_[i] = b + 2 * polster_;
        }
        double summe = 0;
        for (const double b : breiten_) summe += b;
        // Leaving here keeps fonts and widths from the same attempt. That also holds when the six
        // attempts run out, since a newly computed size is not applied without being measured.
        if (summe <= seite.width() || groesse <= kleinsteGroesse) break;
        // Scales by the overshoot with 2% to spare, since text width does not follow type size
        // exactly. A table 1200 wide on a page of 1000 goes from 9 to 9 · 1000 / 1200 · 0.98 =
        // 7.35 points.
        groesse = std::max(kleinsteGroesse, groesse * seite.width() / summe * 0.98);
    }
    // At the smallest type a table that still does not fit shares the page
    // width in proportion; texts may then touch.
    double summe = 0;
    for (const double b : breiten_) summe += b;
    // With a sum of 1250 on a page of 1000 each column keeps 80% of its width. summe is not
    // updated in the loop, so all columns get the same factor.
    if (summe > seite.width())
        for (double& b : breiten_) b *= seite.width() / summe;

    const QFontMetricsF mass(schrift_, geraet);
    const QFontMetricsF titelMass(titelSchrift_, geraet);
    zeilenHoehe_ = std::ceil(mass.height() * 1.3);
    // Title with spacing, one line for the inputs and one line of space. seiteZeichnen places the
    // table at exactly this offset.
    tabelleOben_ = titelMass.height() * 1.3 + mass.height() * 2.0;
    const double fuss = mass.height() * 2.0;
    // What remains for rows after the header row and a footer of two line heights, one for the
    // page number and one as a gap.
    const double platz = seite.height() - tabelleOben_ - zeilenHoehe_ - fuss;
    // At least one row, even on a tiny page; zero would make the division below fail.
    zeilenJeSeite_ = std::max(1, static_cast<int>(std::floor(platz / zeilenHoehe_)));
    const int n = static_cast<int>(zeilen_.size());
    // Rounds up: 101 rows at 50 per page give (101 + 49) / 50 = 3 pages, and 100 rows give 2. An
    // empty table still gets one page with its header.
    seiten_ = std::max(1, (n + zeilenJeSeite_ - 1) / zeilenJeSeite_);
}

// Meaningful only after anordnen has filled breiten_.
double PackDruck::tabellenBreite() const
{
    double summe = 0;
    for (const double b : breiten_) summe += b;
    return summe;
}

// Alignment depends on the column number, so a header lines up with the cells beneath it.
void PackDruck::textZeichnen(QPainter& maler, const QRectF& feld, int spalte, const QString& text) const
{
    const QRectF innen = feld.adjusted(polster_, 0, -polster_, 0);
    maler.drawText(innen, Qt::AlignVCenter | (rechtsbuendig(spalte) ? Qt::AlignRight : Qt::AlignLeft), text);
}

// Expects a page number counting from 0, below seiten_. The painter's pen and font are restored at
// the end, so drawing a page leaves no trace for the caller.
void PackDruck::seiteZeichnen(QPainter& maler, int seite) const
{
    maler.save();
    const QFontMetricsF titelMass(titelSchrift_, maler.device());
    const QFontMetricsF mass(schrift_, maler.device());
    const double links = seite_.left();
    double y = seite_.top();

    maler.setFont(titelSchrift_);
    maler.setPen(Qt::black);
    maler.drawText(QRectF(links, y, seite_.width(), titelMass.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   tr("Zellomat – Packs"));
    y += titelMass.height() * 1.3;
    maler.setFont(schrift_);
    const QRectF eingabenFeld(links, y, seite_.width(), mass.height());
    maler.drawText(eingabenFeld, Qt::AlignLeft | Qt::AlignVCenter, eingaben_);
    maler.drawText(eingabenFeld, Qt::AlignRight | Qt::AlignVCenter, datum_);

    double breite = 0;
    for (const double b : breiten_) breite += b;
    // Set from the page top and not carried on from the lines above, so the table starts where
    // anordnen assumed when it counted the rows.
    y = seite_.top() + tabelleOben_;

    // Header row, repeated on every page.
    maler.fillRect(QRectF(links, y, breite, zeilenHoehe_), QColor(225, 225, 225));
    maler.setFont(kopfSchrift_);
    double x = links;
    for (std::size_t i = 0; i < spalten_.size(); ++i) {
        textZeichnen(maler, QRectF(x, y, breiten_[i], zeilenHoehe_), spalten_[i], koepfe_[i]);
        x += breiten_[i];
    }
    y += zeilenHoehe_;
    // Width 0 is Qt's cosmetic pen, one device pixel wide at any scale.
    maler.setPen(QPen(Qt::black, 0));
    maler.drawLine(QPointF(links, y), QPointF(links + breite, y));

    maler.setFont(schrift_);
    const int erste = seite * zeilenJeSeite_;
    // The last page may be shorter: with 101 rows at 50 per page, page index 2 runs from 100 up to
    // but not including 101.
    const int letzte = std::min(static_cast<int>(zeilen_.size()), erste + zeilenJeSeite_);
    const QPen linie(QColor(200, 200, 200), 0);
    for (int z = erste; z < letzte; ++z) {
        // Needed in each round, because the separator of the previous row leaves the pen grey.
        maler.setPen(Qt::black);
        x = links;
        const auto& zeile = zeilen_[static_cast<std::size_t>(z)];
        for (std::size_t i = 0; i < spalten_.size(); ++i) {
            textZeichnen(maler, QRectF(x, y, breiten_[i], zeilenHoehe_), spalten_[i], zeile[i]);
            x += breiten_[i];
        }
        y += zeilenHoehe_;
        maler.setPen(linie);
        maler.drawLine(QPointF(links, y), QPointF(links + breite, y));
    }

    // The last separator left a grey pen, and the page number is to be black.
    maler.setPen(Qt::black);
    maler.drawText(QRectF(links, seite_.bottom() - mass.height(), seite_.width(), mass.height()),
                   Qt::AlignHCenter | Qt::AlignVCenter, tr("Seite %1 von %2").arg(seite + 1).arg(seiten_));
    maler.restore();
}

void PackDruck::drucken(QPrinter& drucker)
{
    QPainter maler(&drucker);
    // The painter is inactive when the print job could not be started; nothing is measured or
    // drawn then.
    if (!maler.isActive()) return;
    // Takes only the size of the printable area and starts at 0, 0, because outside full-page mode
    // the printer's origin already lies at that area's corner.
    anordnen(maler, QRectF(QPointF(0, 0), drucker.pageLayout().paintRectPixels(drucker.resolution()).size()));
    for (int s = 0; s < seiten_; ++s) {
        // The printer begins on its first page by itself, so a new one is requested only between
        // pages and no blank sheet comes out.
        if (s > 0) drucker.newPage();
        seiteZeichnen(maler, s);
    }
}
