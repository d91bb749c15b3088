#pragma once
// The printed list of packs: a title, the inputs of the generation with the
// date, and the table of shown packs with the visible columns. The header row
// repeats on every page, a row is never split, every page ends with
// "Seite N von M". The table always fits the page width: when the columns
// need more room than the page has, the type gets smaller instead of a
// column being cut.

#include <QCoreApplication>
#include <QFont>
#include <QRectF>
#include <QString>
#include <vector>

#include <span>

#include "core/tabelle/bedingungen.h"
#include "core/tabelle/ergebnis.h"
#include "core/packs/generierung.h"
#include "core/tabelle/packansicht.h"

class QPainter;
class QPrinter;

class PackDruck {
    Q_DECLARE_TR_FUNCTIONS(PackDruck)

public:
    PackDruck(const PackAnsicht& ansicht, std::vector<int> spalten, char dezimaltrenner, QString eingaben,
              QString datum);

    // "Leerlauf-Spannung 8 bis 12 V · max. Strom 10 A · Zellentypen: NiCd, NiMH, LiPo",
    // then the active conditions: "· Bedingungen: Entladezeit mindestens 4 min"
    static QString eingabenZeile(const Generierung& eingabe, const TypFilter& filter,
                                 std::span<const Bedingung> bedingungen = {});

    // Lays the pages out for this painter's device, on a page of this size
    // in device pixels. Must run before seitenZahl and seiteZeichnen.
    void anordnen(QPainter& maler, const QRectF& seite);
    int seitenZahl() const { return seiten_; }
    int zeilenJeSeite() const { return zeilenJeSeite_; }
    // Width of the laid-out table and the type size it is set in.
    double tabellenBreite() const;
    double schriftGroesse() const { return schrift_.pointSizeF(); }
    // Draws one page, counted from 0.
    void seiteZeichnen(QPainter& maler, int seite) const;

    // Lays out and draws every page onto the printer (preview, paper, PDF).
    void drucken(QPrinter& drucker);

private:
    void textZeichnen(QPainter& maler, const QRectF& feld, int spalte, const QString& text) const;

    std::vector<QString> koepfe_;
    std::vector<std::vector<QString>> zeilen_;
    std::vector<int> spalten_;
    QString eingaben_;
    QString datum_;

    // Layout, from anordnen.
    QRectF seite_;
    QFont titelSchrift_;
    QFont schrift_;
    QFont kopfSchrift_;
    std::vector<double> breiten_;
    double zeilenHoehe_ = 0;
    double tabelleOben_ = 0;
    double polster_ = 0;
    int zeilenJeSeite_ = 1;
    int seiten_ = 1;
};
