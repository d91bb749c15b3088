// The import preview: mapping by header, a column mapped by hand through its
// combo box, missing fields blocking the import, the decimal mark, row
// errors and the duplicate choice.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "core/zellen/zellcsv.h"
#include "tests/ui/testhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/zellen/ZellImport.h"
#include "ui/zellen/ZellImportDialog.h"

namespace {

// Builds the import preview on small CSV texts and reads its widgets by object name, or runs the
// whole import with a preset answer to the preview. Text is split into rows, columns are mapped to
// fields, the rows are checked, and good cells are merged with the existing ones. Columns and
// fields both count from 0; the fields run name, weight, voltage, capacity, resistance, continuous
// current, peak current, price, supplier, type. A preset answer outlasts the call that sets it, so
// the cases that set one clear it again.
QPushButton* importieren(ZellImportDialog& d)
{
    // Found by its standard role, so the button's caption does not matter.
    return d.findChild<QDialogButtonBox*>(QStringLiteral("knoepfe"))->button(QDialogButtonBox::Ok);
}

}  // namespace

class ZellImportTest : public QObject {
    Q_OBJECT

private slots:
    void kopfzeileOrdnetZuUndFehlendeFelderSperren()
    {
        // "Masse" maps to the weight, "Notiz" to nothing, the price is missing.
        ZellImportDialog d(zellCsvZerlegen("Name;Masse;U;Kapazit\xC3\xA4t;Ri;Idauer;Ikurz;Notiz;Anbieter;Typ\r\n"
                                           "A;1,5;1,2;100;0,01;1;2;3,5;L;NiMH\r\n"),
                           {}, nullptr);
        // The number in the object name is the column, not the field: "Notiz" is the eighth
        // column, so 7.
        auto* notiz = d.findChild<QComboBox*>(QStringLiteral("zuordnung7"));
        QVERIFY(notiz);
        QCOMPARE(notiz->currentData().toInt(), keinFeld);
        // Here the data is the field number: column 1, "Masse", gives field 1, the weight.
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("zuordnung1"))->currentData().toInt(), 1);
        auto* fehlend = d.findChild<QLabel*>(QStringLiteral("fehlendeFelder"));
        QVERIFY(fehlend->text().contains(QStringLiteral("Preis")));
        QVERIFY(!importieren(d)->isEnabled());

        // The user maps "Notiz" to the price through its combo box.
        notiz->setCurrentIndex(notiz->findData(7));
        // Qt sends activated only for a choice made by the user, not for setCurrentIndex, so the
        // test sends it to make the dialog take up the new mapping.
        emit notiz->activated(notiz->currentIndex());
        // isHidden and not isVisible: the dialog is never shown, so isVisible would be false for
        // every child, while isHidden tells whether the label itself was hidden.
        QVERIFY(fehlend->isHidden());
        QVERIFY(importieren(d)->isEnabled());
        QCOMPARE(d.pruefung().zellen.size(), std::size_t{1});
        // The "3,5" under "Notiz" is now read as the price.
        QCOMPARE(d.pruefung().zellen[0].getPreis(), 3.5F);
        // Nobody chose the mark. The dialog settled on the comma from the text it was given.
        QCOMPARE(d.dezimalzeichen(), ',');
    }

    void einFeldGehoertEinerSpalte()
    {
        ZellImportDialog d(zellCsvZerlegen("Name;Gewicht;U;Kapazitaet;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\n"
                                           "A;1;1;1;1;1;1;1;L;NiMH\n"),
                           {}, nullptr);
        // The arguments are column, then field. Field 0 moves from column 0 to column 8, and since
        // column 8 no longer gives the supplier, that field is now the missing one.
        d.spalteZuordnen(8, 0);  // the supplier column now gives the name
        QCOMPARE(d.zuordnung()[0], keinFeld);
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("zuordnung0"))->currentData().toInt(), keinFeld);
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("fehlendeFelder"))->text().contains(QStringLiteral("Anbieter")));
        QVERIFY(!importieren(d)->isEnabled());
    }

    void dezimalzeichenPrueftNeuUndZeilenfehlerStehenDa()
    {
        // A file with points only: "1.500" is 1.5 under the point, an error under the comma.
        ZellImportDialog d(zellCsvZerlegen("Name,Gewicht,U,Kapazitaet,Ri,Idauer,Ikurz,Preis,Anbieter,Typ\n"
                                           "A,1.500,1.2,1,1,1,1,1,L,NiMH\nB,1,1,-5,1,1,1,1,L,NiMH\n"),
                           {}, nullptr);
        QCOMPARE(d.dezimalzeichen(), '.');
        auto* fehler = d.findChild<QListWidget*>(QStringLiteral("zeilenfehler"));
        QCOMPARE(fehler->count(), 1);
        QCOMPARE(fehler->item(0)->text(), QStringLiteral("Zeile 3, Kapazität: „-5“ ist negativ."));
        auto* dezimal = d.findChild<QComboBox*>(QStringLiteral("dezimalzeichen"));
        // No activated is sent here: the changed index alone makes the dialog check the rows
        // again.
        dezimal->setCurrentIndex(dezimal->findData(QVariant(QChar(','))));
        // Row A now fails too, next to the lasting error of row B.
        QCOMPARE(fehler->count(), 2);
        QVERIFY(!importieren(d)->isEnabled());  // no good row left
    }

    void nullwerteSindGuteZeilenMitHinweis()
    {
        ZellImportDialog d(zellCsvZerlegen("Name,Gewicht,U,Kapazitaet,Ri,Idauer,Ikurz,Preis,Anbieter,Typ\n"
                                           "A,1,1.2,0,1,1,1,1,L,NiMH\nB,1,1.2,1,1,1,1,1,L,NiMH\n"),
                           {}, nullptr);
        auto* liste = d.findChild<QListWidget*>(QStringLiteral("zeilenfehler"));
        // The list holds hints as well as errors. A capacity of 0 leaves no price per Ah to
        // compute, but the row stays good and is counted in the summary below.
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->item(0)->text(), QStringLiteral("Zelle „A“: Kapazität 0 – Preis/Ah bleibt leer."));
        QVERIFY(importieren(d)->isEnabled());
        QVERIFY(d.findChild<QLabel*>(QStringLiteral("zusammenfassung"))->text().contains(QStringLiteral("Gute Zeilen: 2")));
    }

    void doppelteNamenFragenEinmalFuerAlle()
    {
        const std::string datei = "Name;Gewicht;U;Kapazitaet;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\n"
                                  "A;1;1;1;1;1;1;1;L;NiMH\nB;1;1;1;1;1;1;1;L;NiMH\n";
        {
            // No name in the text matches "C", so there is nothing to ask about.
            ZellImportDialog d(zellCsvZerlegen(datei), {testzelle("C")}, nullptr);
            QVERIFY(d.findChild<QWidget*>(QStringLiteral("doppelte"))->isHidden());
        }
        ZellImportDialog d(zellCsvZerlegen(datei), {testzelle("B")}, nullptr);
        QVERIFY(!d.findChild<QWidget*>(QStringLiteral("doppelte"))->isHidden());
        // Replacing is the choice before any button is clicked.
        QCOMPARE(d.doppelte(), Doppelte::ersetzen);
        d.findChild<QRadioButton*>(QStringLiteral("ueberspringen"))->click();
        QCOMPARE(d.doppelte(), Doppelte::ueberspringen);
        d.findChild<QRadioButton*>(QStringLiteral("zusaetzlich"))->click();
        QCOMPARE(d.doppelte(), Doppelte::zusaetzlich);
    }

    void einfuegenOhneKopfzeileZeigtSpaltennummern()
    {
        ZellImportDialog d(zellTextZerlegen("A\t1,5\t1\t1\t1\t1\t1\t1\tL\tNiMH\n"), {}, nullptr);
        auto* tabelle = d.findChild<QTableWidget*>(QStringLiteral("vorschau"));
        // Without a header the columns are named by number, counted from 1 for the user although
        // the code counts from 0.
        QCOMPARE(tabelle->horizontalHeaderItem(0)->text(), QStringLiteral("Spalte 1"));
        // The text has a single line and it stands in table row 1, so the cells of the preview
        // start below row 0.
        QCOMPARE(tabelle->item(1, 1)->text(), QStringLiteral("1,5"));
        // Ten columns in field order are enough: with no header to go by, nothing is reported
        // missing and the import is open.
        QVERIFY(importieren(d)->isEnabled());
        QCOMPARE(d.pruefung().zellen[0].getGewicht(), 1.5F);
    }

    void importMischtEinUndMeldet_data()
    {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QStringList>("namen");
        QTest::addColumn<QString>("status");
        // The file brings B, C and D. D has "x" as its capacity and is skipped under every choice.
        // Here B takes the place of the old B and C is added, which makes two imported.
        QTest::newRow("ersetzen") << static_cast<int>(Doppelte::ersetzen) << QStringList{"A", "B", "C"}
                                  << QStringLiteral("2 Zellen importiert, 1 Zeile übersprungen.");
        QTest::newRow("zusaetzlich") << static_cast<int>(Doppelte::zusaetzlich) << QStringList{"A", "B", "B", "C"}
                                     << QStringLiteral("2 Zellen importiert, 1 Zeile übersprungen.");
        // B is left out for its name and D for its error, so two rows are skipped and only C comes
        // in.
        QTest::newRow("ueberspringen") << static_cast<int>(Doppelte::ueberspringen) << QStringList{"A", "B", "C"}
                                       << QStringLiteral("1 Zelle importiert, 2 Zeilen übersprungen.");
    }

    void importMischtEinUndMeldet()
    {
        QFETCH(int, wahl);
        QFETCH(QStringList, namen);
        QFETCH(QString, status);
        const std::vector<zelle> bestand = {testzelle("A"), testzelle("B")};
        // Takes the place of the user: the function works on the dialog before the result is used,
        // and true stands for accepting it.
        importVorschauVorgeben([wahl](ZellImportDialog& d) {
            // wahl is the number of a Doppelte value and picks the button by position, so the enum
            // must count from 0 in this same order. A reordered enum would click the wrong button.
            const char* const knoepfe[] = {"ersetzen", "zusaetzlich", "ueberspringen"};
            d.findChild<QRadioButton*>(QLatin1String(knoepfe[wahl]))->click();
            return true;
        });
        const auto e = zellenImportieren(
            zellCsvZerlegen("Name;Gewicht;U;Kapazitaet;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\n"
                            "B;1;1;1;1;1;1;1;L;NiMH\nC;1;1;1;1;1;1;1;L;NiMH\nD;1;1;x;1;1;1;1;L;NiMH\n"),
            bestand, nullptr);
        // Cleared before the checks, because a failing QVERIFY leaves the function at once and the
        // answer would stay set for the next case.
        importVorschauVorgeben({});
        QVERIFY(e);
        QStringList ist;
        for (const zelle& z : e->zellen) ist << QString::fromStdString(z.nameRef());
        QCOMPARE(ist, namen);
        QCOMPARE(e->status, status);
        // Four cells at most are far below the limit, so there is nothing to warn about.
        QVERIFY(!e->warnung.has_value());
    }

    // 12 cells, two of them named as rows of the file, and 91 rows (lines
    // 2 to 92): the preview says what the limit leaves out under each
    // choice for the names, and the message afterwards says it again.
    void grenzeNenntDieZeilen_data()
    {
        QTest::addColumn<int>("wahl");
        QTest::addColumn<QString>("hinweis");
        QTest::newRow("ersetzen") << static_cast<int>(Doppelte::ersetzen)
                                  << QStringLiteral("Nur 90 der 91 Zeilen passen (höchstens 100 Zellen). Nicht "
                                                    "übernommen: Zeile 92.");
        QTest::newRow("zusaetzlich") << static_cast<int>(Doppelte::zusaetzlich)
                                     << QStringLiteral("Nur 88 der 91 Zeilen passen (höchstens 100 Zellen). Nicht "
                                                       "übernommen: Zeilen 90–92.");
        QTest::newRow("ueberspringen") << static_cast<int>(Doppelte::ueberspringen)
                                       << QStringLiteral("Nur 88 der 89 Zeilen passen (höchstens 100 Zellen). Nicht "
                                                         "übernommen: Zeile 92.");
    }

    void grenzeNenntDieZeilen()
    {
        QFETCH(int, wahl);
        QFETCH(QString, hinweis);
        std::vector<zelle> bestand = {testzelle("N1"), testzelle("N2")};
        for (int i = 0; i < 10; ++i) bestand.push_back(testzelle("Z" + std::to_string(i)));
        std::string datei = "Name;Gewicht;U;Kapazitaet;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\n";
        for (int i = 1; i <= 91; ++i) datei += "N" + std::to_string(i) + ";1;1;1;1;1;1;1;L;NiMH\n";
        QString vorschau;
        // Captures locals by reference, so this answer must not stay set after the case ends.
        importVorschauVorgeben([&](ZellImportDialog& d) {
            auto* grenze = d.findChild<QLabel*>(QStringLiteral("grenze"));
            // Read before the click as well: the hint must already be there under the default
            // choice, not only after one was made.
            const bool vorher = grenze->isHidden();
            const char* const knoepfe[] = {"ersetzen", "zusaetzlich", "ueberspringen"};
            d.findChild<QRadioButton*>(QLatin1String(knoepfe[wahl]))->click();
            vorschau = vorher || grenze->isHidden() ? QStringLiteral("<hidden>") : grenze->text();
            return true;
        });
        const auto e = zellenImportieren(zellCsvZerlegen(datei), bestand, nullptr);
        importVorschauVorgeben({});
        QVERIFY(e);
        QCOMPARE(vorschau, hinweis);
        // The import fills up to the limit and keeps what fits. It does not refuse the whole file.
        QCOMPARE(e->zellen.size(), std::size_t{100});
        QVERIFY(e->warnung.has_value());
        QCOMPARE(meldungsText(*e->warnung), hinweis);
    }

    // A comma cannot stay in a text: the preview marks the field with what
    // will be stored and lists the change; the cell gets the stored text.
    void kommaImTextWirdGezeigt()
    {
        ZellImportDialog d(zellCsvZerlegen("Name;Gewicht;U;Kapazitaet;Ri;Idauer;Ikurz;Preis;Anbieter;Typ\n"
                                           "A;1;1;1;1;1;1;1;L;NiMH\nB;1;1;1;1;1;1;1;Shop,Zwei;NiMH\n"),
                           {}, nullptr);
        const QString hinweis =
            QStringLiteral("Zeile 3: Anbieter „Shop,Zwei“ wird als „Shop.Zwei“ gespeichert: die Zelldatei erlaubt "
                           "dort kein Komma.");
        auto* tabelle = d.findChild<QTableWidget*>(QStringLiteral("vorschau"));
        QCOMPARE(tabelle->item(2, 8)->text(), QStringLiteral("Shop,Zwei → Shop.Zwei"));
        QCOMPARE(tabelle->item(2, 8)->toolTip(), hinweis);
        // Row A has no comma in its supplier, so its field carries no mark.
        QCOMPARE(tabelle->item(1, 8)->toolTip(), QString());
        auto* liste = d.findChild<QListWidget*>(QStringLiteral("zeilenfehler"));
        QCOMPARE(liste->count(), 1);
        QCOMPARE(liste->item(0)->text(), hinweis);
        // The change is a hint and not an error: row B is still among the good cells.
        QCOMPARE(d.pruefung().zellen[1].getAnbieter(), std::string("Shop.Zwei"));
        // A mapping chosen anew shows the field as it is again.
        d.spalteZuordnen(8, keinFeld);
        // The arrow text is gone and the original field is back, so the display must be built from
        // the text as read, not from what the table showed last.
        QCOMPARE(tabelle->item(2, 8)->text(), QStringLiteral("Shop,Zwei"));
        QCOMPARE(tabelle->item(2, 8)->toolTip(), QString());
    }

    // A builder's sheet: Ri in mΩ and the continuous current as a C-rate.
    void einheitenAusDemKopfWerdenUmgerechnet()
    {
        ZellImportDialog d(zellCsvZerlegen("Name;Gewicht [g];U;Kapazit\xC3\xA4t [mAh];Ri [mOhm];Dauerstrom [C];"
                                           "Spitzenstrom [A];Preis;Anbieter;Typ\r\n"
                                           "A;45;3,7;2200;7,8;45;90C;9;L;LiPo\r\n"),
                           {}, nullptr);
        // As with the mapping, the number is the column. Column 4 is headed "Ri [mOhm]", and the
        // unit in brackets is preselected.
        auto* ri = d.findChild<QComboBox*>(QStringLiteral("einheit4"));
        QVERIFY(ri);
        QVERIFY(!ri->isHidden());
        QCOMPARE(ri->currentText(), QStringLiteral("mΩ"));
        QCOMPARE(d.findChild<QComboBox*>(QStringLiteral("einheit5"))->currentText(), QStringLiteral("C"));
        // The box exists for the name and voltage columns too, but stays hidden.
        QVERIFY(d.findChild<QComboBox*>(QStringLiteral("einheit0"))->isHidden());
        QVERIFY(d.findChild<QComboBox*>(QStringLiteral("einheit2"))->isHidden());

        auto* tabelle = d.findChild<QTableWidget*>(QStringLiteral("vorschau"));
        // 7,8 mΩ divided by 1000 is 0,0078 Ω.
        QCOMPARE(tabelle->item(1, 4)->text(), QStringLiteral("7,8 → 0,0078 Ω"));
        // A C-rate is multiplied by the capacity in Ah: 2200 mAh is 2,2 Ah, and 45 × 2,2 = 99 A.
        // The conversion therefore needs the capacity from the same row.
        QCOMPARE(tabelle->item(1, 5)->text(), QStringLiteral("45 → 99,0 A"));
        // The "C" in the field itself wins over the "[A]" of its header: 90 × 2,2 = 198 A.
        QCOMPARE(tabelle->item(1, 6)->text(), QStringLiteral("90C → 198,0 A"));
        // Already in the stored unit, so the field shows no arrow.
        QCOMPARE(tabelle->item(1, 1)->text(), QStringLiteral("45"));
        QCOMPARE(d.pruefung().zellen.at(0).getRi(), 0.0078F);
        QCOMPARE(d.pruefung().zellen.at(0).getMaxStromDauer(), 99.0F);
        auto* liste = d.findChild<QListWidget*>(QStringLiteral("zeilenfehler"));
        QVERIFY(liste->isHidden());

        // Said to be in Ω, 7,8 goes in as it stands and is flagged.
        ri->setCurrentIndex(ri->findText(QStringLiteral("Ω")));
        // Sent by hand for the same reason as with the mapping boxes.
        emit ri->activated(ri->currentIndex());
        QCOMPARE(d.einheiten().at(4), FeldEinheit::ohm);
        QCOMPARE(d.pruefung().zellen.at(0).getRi(), 7.8F);
        const QString hinweis = QStringLiteral("Zeile 2, Innenwiderstand: 7,8 Ω sieht nach mΩ aus (Einheit prüfen).");
        QCOMPARE(tabelle->item(1, 4)->text(), QStringLiteral("7,8"));
        QCOMPARE(tabelle->item(1, 4)->toolTip(), hinweis);
        QVERIFY(!liste->isHidden());
        QCOMPARE(liste->item(0)->text(), hinweis);

        // Mapped by hand to the peak current, the C column keeps its unit
        // from the header.
        d.spalteZuordnen(5, 6);
        // The units are kept by column. Column 5 takes the peak current away from column 6, which
        // then has no field and so no unit.
        QCOMPARE(d.einheiten().at(5), FeldEinheit::cRate);
        QCOMPARE(d.einheiten().at(6), FeldEinheit::keine);
        QVERIFY(d.findChild<QComboBox*>(QStringLiteral("einheit6"))->isHidden());
    }

    void abbrechenAendertNichts()
    {
        // false stands for cancelling the preview.
        importVorschauVorgeben([](ZellImportDialog&) { return false; });
        const auto e = zellenImportieren(zellCsvZerlegen("Name\nA\n"), {}, nullptr);
        importVorschauVorgeben({});
        // An empty result, not an unchanged list, tells the caller that nothing was imported.
        QVERIFY(!e);
    }
};

ZELLOMAT_QTEST(ZellImportTest)
#include "zellimport_test.moc"
