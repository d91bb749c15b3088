/*
 * Turns a load profile into pieces on a time axis and paints them as two translucent bar charts in
 * one frame. setzen() does the arithmetic once, leaves the pieces, their total time and the two
 * peaks, and asks for a repaint. paintEvent() only reads these, so a new profile or a new maxStrom
 * shows up only through another setzen(). Current and power are each scaled to their own peak, so
 * the heights of the two colours can't be compared with each other.
 */
#include "ui/profil/ProfilBild.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "ui/gemeinsam/plattform.h"

namespace {

const QColor stromFarbe(0x1f, 0x77, 0xb4);
const QColor leistungFarbe(0xd6, 0x27, 0x28);

QString achsenZahl(double wert)
{
    QString s = QString::number(wert, 'g', 4);
    s.replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
    return s;
}

}  // namespace

ProfilBild::ProfilBild(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("profilBild"));
    setMinimumHeight(110);
}

void ProfilBild::setzen(const std::vector<FlugAbschnitt>& profil, double maxStrom)
{
    stuecke_.clear();
    stuecke_.reserve(profil.size());
    dauer_ = 0;
    stromMax_ = 0;
    leistungMax_ = 0;
    for (const FlugAbschnitt& a : profil) {
        // The negated test drops a NaN duration too. Each piece that is kept adds time, so dauer_
        // is above 0 whenever stuecke_ is not empty.
        if (!(a.dauer > 0)) continue;
        const bool leistung = a.art == LastArt::leistung;
        // 60 % at a maxStrom of 40 becomes 60 / 100 * 40 = 24 A, so it shares scale and peak with
        // the segments given in A.
        const double wert = a.art == LastArt::prozent ? a.wert / 100.0 * std::max(0.0, maxStrom) : a.wert;
        stuecke_.push_back({dauer_, dauer_ + a.dauer, wert, leistung});
        dauer_ += a.dauer;
        (leistung ? leistungMax_ : stromMax_) = std::max(leistung ? leistungMax_ : stromMax_, wert);
    }
    update();
}

void ProfilBild::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), palette().base());
    const QFontMetrics fm(font());
    const int links = fm.horizontalAdvance(QStringLiteral("00000 A")) + 6;
    const int rechts = leistungMax_ > 0 ? fm.horizontalAdvance(QStringLiteral("00000 W")) + 6 : 8;
    const QRect flaeche(links, fm.height() / 2 + 2, width() - links - rechts, height() - 2 * fm.height() - 6);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(flaeche.adjusted(0, 0, -1, -1));
    p.setPen(palette().color(QPalette::Text));
    p.drawText(QRect(0, flaeche.bottom() + 2, width(), fm.height()), Qt::AlignHCenter,
               tr("%1 s je Runde").arg(achsenZahl(dauer_)));
    // Has to come before the division by dauer_, which is 0 without pieces. A very small widget
    // can also make the width negative, which the column vectors below couldn't take as a size.
    if (stuecke_.empty() || flaeche.width() < 2 || flaeche.height() < 2) return;

    // A peak of 0 would divide by 0 below; with 1 the share of a zero load is simply 0.
    const double strom = stromMax_ > 0 ? stromMax_ : 1;
    const double leistung = leistungMax_ > 0 ? leistungMax_ : 1;
    p.setPen(stromFarbe);
    p.drawText(QRect(0, flaeche.top() - fm.height() / 2, links - 4, fm.height()), Qt::AlignRight,
               achsenZahl(stromMax_) + QStringLiteral(" A"));
    if (leistungMax_ > 0) {
        p.setPen(leistungFarbe);
        p.drawText(QRect(flaeche.right() + 4, flaeche.top() - fm.height() / 2, rechts, fm.height()), Qt::AlignLeft,
                   achsenZahl(leistungMax_) + QStringLiteral(" W"));
    }

    // One bar per pixel column and kind, as high as the highest load in it:
    // a log's 100 000 segments draw in one pass without hiding a peak.
    const int breite = flaeche.width();
    // -1 marks a column without a piece of this kind. A load of 0 is different: it still gets its
    // line at the bottom.
    std::vector<double> stromSpalte(static_cast<std::size_t>(breite), -1.0);
    std::vector<double> leistungSpalte(static_cast<std::size_t>(breite), -1.0);
    const double proSekunde = breite / dauer_;
    for (const Stueck& s : stuecke_) {
        // With 300 columns for 60 s, a piece from 10 s to 20 s fills columns 50 to 99 and the next
        // one starts at 100. A piece narrower than a column still gets one, because bis is never
        // below von.
        const int von = std::clamp(static_cast<int>(std::floor(s.anfang * proSekunde)), 0, breite - 1);
        const int bis = std::clamp(static_cast<int>(std::ceil(s.ende * proSekunde)) - 1, von, breite - 1);
        std::vector<double>& spalte = s.leistung ? leistungSpalte : stromSpalte;
        const double anteil = s.wert / (s.leistung ? leistung : strom);
        for (int x = von; x <= bis; ++x)
            spalte[static_cast<std::size_t>(x)] = std::max(spalte[static_cast<std::size_t>(x)], anteil);
    }
    const auto zeichnen = [&](const std::vector<double>& spalte, const QColor& farbe) {
        QColor fuellung = farbe;
        fuellung.setAlpha(90);
        for (int x = 0; x < breite; ++x) {
            const double a = spalte[static_cast<std::size_t>(x)];
            if (a < 0) continue;
            const int h = static_cast<int>(std::lround(a * (flaeche.height() - 2)));
            p.fillRect(QRect(flaeche.left() + x, flaeche.bottom() - h, 1, h), fuellung);
            p.fillRect(QRect(flaeche.left() + x, flaeche.bottom() - h, 1, 2), farbe);
        }
    };
    zeichnen(stromSpalte, stromFarbe);
    zeichnen(leistungSpalte, leistungFarbe);
}
