// The main window driven through its real widgets: start state, the input
// rules, generation and its errors, the grid's contents, filter and formats,
// sorting by header release, column visibility, the About box and resizing.

#include <QStatusBar>
#include <QAction>
#include <QHeaderView>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QFontMetrics>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/hauptfenster/AboutBox.h"

namespace {

// "8.4" as the grid writes it in the user's locale.
QString zahl(const char* text)
{
    // Only the point is exchanged and no grouping is added: with a comma as separator "420.0"
    // becomes "420,0", with a point it stays as it is.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), QLatin1Char(dezimaltrenner()));
}

// The cell of the generation example: 1.2 V, 2000 mAh, 30 g, 0.01 Ohm,
// 5 A continuous, 10 A peak, 3.00 euro.
zelle beispielZelle()
{
    // Weight, resistance and peak current are not passed here; they are what testZelle() sets by
    // itself, and the expected row in berechnenBeispiel() depends on them.
    zelle z = testZelle("Beispiel", 1.2F, 2000, 5.0F, "NiMH", 3.0F);
    z.setAnbieter("Huber");
    return z;
}

}  // namespace

// Each test gets a new window from init(), fills it with cells or with finished packs, acts
// through buttons, boxes, keys or mouse releases, and reads the result back from the grid and the
// labels. Grid rows are counted with the header as row 0, so the first pack is in row 1. Cells
// become packs only when a generation runs, whereas packs set directly can be sorted and filtered
// at once. Type boxes take effect at the next refresh, which a release over the grid brings. A
// MeldungsRekorder, where used, is created before the action whose errors and notices it is to
// collect.
class HauptfensterTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;

private slots:
    // The attribute applies to the whole application, so setting it once before the first window
    // is enough for all tests.
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    // Destroys the window before the next init(), so two main windows never compete for the focus.
    void cleanup() { f.reset(); }

    // The other tests build on these values: limits 8 and 12, current 10, all boxes ticked and the
    // focus in et_maxStrom.
    void startzustand()
    {
        QCOMPARE(f->fenster->windowTitle(), QStringLiteral("Zellomat 1.2 (19.01.04)"));
        const QStringList koepfe{"Name",      "Schaltung", "Kapazität[mAh]",   "Gewicht[g]", "U[V]",
                                 "Ulast[V]",  "Idauer[A]", "Ikurz[A]",         "Entladezeit[min]",
                                 "Preis[€]",  "Preis/Ah[€/Ah]", "Anbieter"};
        // The widths add up to 785 pixels while the grid is 769 wide, so the columns do not quite
        // fit at the start; spaltenNehmenDenPlatz() needs that overhang.
        const QList<int> breiten{110, 60, 80, 60, 40, 50, 50, 50, 85, 50, 80, 70};
        QCOMPARE(f->modell()->columnCount(), 12);
        for (int s = 0; s < 12; ++s) {
            QCOMPARE(f->text(0, s), koepfe[s]);
            QCOMPARE(f->kopf()->sectionSize(s), breiten[s]);
        }
        // The model does not count the header, so the data rows are 1 to 49. Generating or sorting
        // later brings the grid to 1000 rows.
        QCOMPARE(f->modell()->rowCount(), 49);
        for (int z = 1; z <= 49; ++z) QVERIFY(f->text(z, 0).isEmpty());
        QVERIFY(!f->tabelle()->verticalHeader()->isVisible());
        QCOMPARE(labelText(*f->fenster, "verfuegbareZellenLabel"), QStringLiteral("0"));
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("0"));
        QCOMPARE(f->feld("et_minSpannung")->text(), QStringLiteral("8"));
        QCOMPARE(f->feld("et_maxSpannung")->text(), QStringLiteral("12"));
        QCOMPARE(f->feld("et_maxStrom")->text(), QStringLiteral("10"));
        QCOMPARE(QApplication::focusWidget(), f->feld("et_maxStrom"));

        // Without cells there is nothing to delete, edit or save, so those actions are off, while
        // loading, adding and the info box are available.
        const auto aktiv = [&](const char* name) { return f->w<QAction>(name)->isEnabled(); };
        QVERIFY(!aktiv("ZelleLoeschen"));
        QVERIFY(!aktiv("ZelleEditieren"));
        QVERIFY(!aktiv("speichernunter1"));
        QVERIFY(aktiv("laden1"));
        QVERIFY(aktiv("zelleHinzufuegen"));
        QVERIFY(aktiv("berZellomat1"));

        // Since every box starts ticked, the first ankreuzen() on a box in the other tests
        // switches it off.
        for (const char* box : {"cb_kapazitaet", "cb_gewicht", "cb_ri", "cb_Ikurz", "cb_entladezeit", "cb_preis",
                                "cb_preisAh", "cb_anbieter", "cb_NiCd", "cb_NiMH", "cb_LiPo", "cb_andere"})
            QVERIFY2(f->w<QCheckBox>(box)->isChecked(), box);
        QCOMPARE(f->tabelle()->geometry(), QRect(8, 96, 769, 334));
        QVERIFY(!f->w<QLabel>("Image1")->pixmap().isNull());
        QCOMPARE(f->w<QLabel>("Image1")->pixmap().size(), QSize(100, 84));
        QCOMPARE(f->tabelle()->editTriggers(), QAbstractItemView::NoEditTriggers);
    }

    void tabulatorReihenfolge()
    {
        // The focus starts in et_maxStrom, the last name in the list, so the first Tab wraps round
        // to the grid. 17 presses make one full circle back to the start.
        const QStringList erwartet{"Tabelle",        "calculate",   "et_minSpannung", "et_maxSpannung", "cb_kapazitaet",
                                   "cb_gewicht",     "cb_Ikurz",    "cb_entladezeit", "cb_preis",       "cb_preisAh",
                                   "cb_anbieter",    "cb_NiCd",     "cb_NiMH",        "cb_LiPo",        "cb_andere",      "cb_ri",
                                   "et_maxStrom"};
        QStringList reihe;
        for (int i = 0; i < erwartet.size(); ++i) {
            // The focus widget is asked for again at each step because the key has to go to
            // whichever widget the previous Tab reached. The step from the grid to the button also
            // shows that the grid does not keep Tab for its cells.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            reihe << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(reihe, erwartet);
    }

    void eingaben_data()
    {
        // Steps: "feld=text" types text over the whole field, "feld+text"
        // types at the end, "feld<" deletes everything, "feld:text" sets the
        // text as a program would, "feld" puts the focus there, "weg" moves
        // the focus to the button.
        QTest::addColumn<QStringList>("schritte");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("strom");

        // Empty or invalid text brings back the start value of that field, not the last valid one:
        // a lower limit of 5 that is then deleted becomes 8.
        QTest::newRow("Strom geleert") << QStringList{"strom<"} << "8" << "12" << "10";
        QTest::newRow("untere geleert") << QStringList{"min=5", "min<"} << "8" << "12" << "10";
        QTest::newRow("obere geleert") << QStringList{"max=20", "max<"} << "8" << "12" << "10";
        QTest::newRow("Komma") << QStringList{"strom=25", "strom+,"} << "8" << "12" << "10";
        QTest::newRow("Punkt") << QStringList{"strom=25", "strom+."} << "8" << "12" << "10";
        QTest::newRow("Buchstabe") << QStringList{"min=3", "min+a"} << "8" << "12" << "10";
        QTest::newRow("Leerzeichen hinten") << QStringList{"max=20", "max+ "} << "8" << "12" << "10";
        // "07" is rewritten as "7". The next row types on from there, so the 5 lands behind the 7
        // and gives 75.
        QTest::newRow("0 dann 7") << QStringList{"strom=0", "strom+7"} << "8" << "12" << "7";
        QTest::newRow("weitertippen nach 07") << QStringList{"strom=0", "strom+7", "strom+5"} << "8" << "12" << "75";
        // A leading $ marks a hexadecimal number: 1 * 16 + 15 = 31.
        QTest::newRow("hexadezimal") << QStringList{"strom:$1F"} << "8" << "12" << "31";
        // 2147483648 is one more than the largest signed 32-bit number, so it counts as invalid
        // and falls back to 10.
        QTest::newRow("ausserhalb 32 Bit") << QStringList{"strom:2147483648"} << "8" << "12" << "10";
        QTest::newRow("obere 5 unter 8") << QStringList{"max=5", "weg"} << "8" << "9" << "10";
        QTest::newRow("untere 15 ueber 12") << QStringList{"min=15", "weg"} << "11" << "12" << "10";
        // Moving straight to the other limit corrects just as moving to the button does.
        QTest::newRow("untere 15, weiter zur oberen") << QStringList{"min=15", "max"} << "11" << "12" << "10";
        QTest::newRow("obere 60") << QStringList{"max=60", "weg"} << "8" << "48" << "10";
        // The order matters: 60 is first cut to 48, and 100 is then measured against that 48 and
        // becomes 47.
        QTest::newRow("untere 100 bei 48") << QStringList{"max=60", "weg", "min=100", "weg"} << "47" << "48" << "10";
        QTest::newRow("untere 0 bleibt") << QStringList{"min=0", "weg"} << "0" << "12" << "10";
        // Negative limits stay as long as they are in order. The lower one has to go first,
        // because -3 against a lower limit of 8 would be raised to 9. Each field gets the focus
        // before its text is set, so that "weg" really leaves it.
        QTest::newRow("negativ bleibt") << QStringList{"min", "min:-5", "weg", "max", "max:-3", "weg"} << "-5" << "-3" << "10";
        QTest::newRow("obere 48 bleibt") << QStringList{"max=48", "weg"} << "8" << "48" << "10";
        // The text is set while the focus is elsewhere, and merely entering the field brings 30
        // down to 11.
        QTest::newRow("Betreten korrigiert auch") << QStringList{"min:30", "min"} << "11" << "12" << "10";
    }

    void eingaben()
    {
        QFETCH(QStringList, schritte);
        const QHash<QString, QLineEdit*> felder{{"min", f->feld("et_minSpannung")},
                                               {"max", f->feld("et_maxSpannung")},
                                               {"strom", f->feld("et_maxStrom")}};
        // Splits a step into field, kind and text: "min=15" gives "min", "=" and "15", while a
        // bare "min" leaves the other two empty and only moves the focus.
        const QRegularExpression muster(QStringLiteral("^(min|max|strom)([=+<:]?)(.*)$"));
        for (const QString& schritt : schritte) {
            // "weg" names no field and would not match the pattern, so it is handled first.
            if (schritt == QLatin1String("weg")) {
                f->w<QPushButton>("calculate")->setFocus(Qt::TabFocusReason);
                continue;
            }
            const auto treffer = muster.match(schritt);
            // A mistyped step fails the test instead of being passed over.
            QVERIFY2(treffer.hasMatch(), qPrintable(schritt));
            QLineEdit* feld = felder.value(treffer.captured(1));
            const QString art = treffer.captured(2);
            const QString text = treffer.captured(3);
            if (art == QLatin1String("=")) {
                f->tippeUeber(feld, text);
            } else if (art == QLatin1String("+")) {
                feld->setFocus(Qt::TabFocusReason);
                // A line edit that gains the focus by Tab selects its whole text; end(false) drops
                // that selection, so the keys are added at the end instead of replacing the text.
                feld->end(false);
                QTest::keyClicks(feld, text);
            } else if (art == QLatin1String("<")) {
                feld->setFocus(Qt::TabFocusReason);
                feld->selectAll();
                // One Backspace on the full selection empties the field in a single change, with
                // no shorter number in between.
                QTest::keyClick(feld, Qt::Key_Backspace);
            } else if (art == QLatin1String(":")) {
                feld->setText(text);
            } else {
                feld->setFocus(Qt::TabFocusReason);
            }
        }
        // QTEST compares with the column of that name in the current row, so the expected texts
        // need no QFETCH.
        QTEST(f->feld("et_minSpannung")->text(), "min");
        QTEST(f->feld("et_maxSpannung")->text(), "max");
        QTEST(f->feld("et_maxStrom")->text(), "strom");
    }

    void berechnenBeispiel()
    {
        MeldungsRekorder rekorder;
        f->zellenSetzen({beispielZelle()});
        f->berechne();
        QVERIFY(rekorder.fehler.isEmpty());
        // 7 to 10 cells in series lie between 8 and 12 V (8.4, 9.6, 10.8 and 12.0 V), hence four
        // packs. A load of 10 A with 5 A per cell needs two in parallel.
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("4"));
        QCOMPARE(f->modell()->rowCount(), 1000);
        // One row more than there are packs is read; the empty fifth entry shows that nothing
        // follows.
        QCOMPARE(f->spalte(1, 5), (QStringList{"7s2p", "8s2p", "9s2p", "10s2p", ""}));
        // For 7s2p, 14 cells: 2 * 2000 = 4000 mAh, 14 * 30 = 420 g, 7 * 1.2 = 8.4 V. The
        // resistance 0.01 * 7 / 2 = 0.035 Ohm takes 0.35 V at 10 A, leaving 8.05 V, shown as 8.1.
        // The peak is 2 * 10 = 20 A, 4 Ah at 10 A last 24 minutes, and 14 * 3 = 42 euro over 4 Ah
        // make 10.5 per Ah.
        const QStringList ersteZeile{"Beispiel", "7s2p",      "4000",      zahl("420.0"), zahl("8.4"),  zahl("8.1"),
                                     zahl("10.0"), zahl("20.0"), zahl("24.0"), zahl("42.0"), zahl("10.5"), "Huber"};
        for (int s = 0; s < 12; ++s) QCOMPARE(f->text(1, s), ersteZeile[s]);
        QCOMPARE(f->spalte(4, 4), (QStringList{zahl("8.4"), zahl("9.6"), zahl("10.8"), zahl("12.0")}));
        QCOMPARE(f->fenster->bestand().eingabe().maxStrom, 10);
    }

    void berechnenLiestFelder()
    {
        f->zellenSetzen({beispielZelle()});
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("20"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("10"));
        // A real click on the button, followed by a wait for the result before anything is read
        // from the stock or the grid.
        QTest::mouseClick(f->w<QPushButton>("calculate"), Qt::LeftButton);
        aufErgebnisWarten(*f->fenster);
        QCOMPARE(f->fenster->bestand().eingabe().maxStrom, 20);
        QCOMPARE(f->fenster->bestand().eingabe().maxSpannung, 10);
        // 20 A at 5 A per cell needs four in parallel, and an upper limit of 10 V leaves 7 and 8
        // in series (8.4 and 9.6 V).
        QCOMPARE(f->spalte(1, 3), (QStringList{"7s4p", "8s4p", ""}));
        // A new current without "Berechne" leaves the derived columns alone.
        const QString vorher = f->text(1, 8);
        // The 8000 mAh pack lasts 24 minutes at the stored 20 A; at 5 A it would be 96. The
        // refresh after the release must go on using the value read by the last generation, not
        // the text in the field.
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("5"));
        f->zelleLoslassen(1, 0);
        QCOMPARE(f->text(1, 8), vorher);
    }

    void berechnenFehler_data()
    {
        QTest::addColumn<float>("spannung");
        QTest::addColumn<QString>("strom");
        QTest::addColumn<QString>("meldung");
        // Each row has one zero and leaves the other value usable, so the message must name the
        // quantity that was zero as well as the cell.
        QTest::newRow("Zelle mit 0 V") << 0.0F << "10" << "Zelle „Kaputt“: Spannung 0 – Gleitkommadivision durch Null.";
        QTest::newRow("Strom 0") << 1.2F << "0" << "Zelle „Kaputt“: max. Strom 0 – Gleitkommadivision durch Null.";
    }

    void berechnenFehler()
    {
        QFETCH(float, spannung);
        QFETCH(QString, strom);
        MeldungsRekorder rekorder;
        // A first generation that works, to see that label and grid keep it.
        f->zellenSetzen({beispielZelle()});
        f->berechne();
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("4"));

        // Straight into the table: a load would empty the grid itself.
        f->fenster->bestand().zellenUebernehmen(std::vector{testZelle("Kaputt", spannung, 1000, 5.0F)});
        // "0" is a valid whole number, so the field keeps it and the generation is what reports
        // it.
        f->tippeUeber(f->feld("et_maxStrom"), strom);
        f->berechne();
        // Joining compares the whole list at once: no error would give an empty text, and a second
        // one would show up behind a bar.
        QTEST(rekorder.fehler.join(QLatin1Char('|')), "meldung");
        // A generation that fails leaves the last good result in place, so the count and the first
        // row still belong to "Beispiel".
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("4"));
        QCOMPARE(f->text(1, 0), QStringLiteral("Beispiel"));
    }

    void leereZelltabelle()
    {
        MeldungsRekorder rekorder;
        // The pack is put in without any cell behind it. Generating from no cells is not an error:
        // it gives 0 packs and clears the old one from the grid.
        f->packsSetzen({beispielZelle()});
        f->berechne();
        QVERIFY(rekorder.fehler.isEmpty());
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("0"));
        QCOMPARE(f->modell()->rowCount(), 1000);
        QVERIFY(f->text(1, 0).isEmpty());
    }

    void packtabelleVoll()
    {
        MeldungsRekorder rekorder;
        // 0.1 V cells give 401 packs each from 8 to 48 V.
        f->zellenSetzen({testZelle("A", 0.1F, 100, 20.0F), testZelle("B", 0.1F, 100, 20.0F),
                         testZelle("C", 0.1F, 100, 20.0F)});
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("48"));
        f->berechne();
        QCOMPARE(f->fenster->bestand().eingabe().maxSpannung, 48);
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("1000"));
        // A full table is reported once as a notice, not as an error, and the packs made so far
        // remain.
        QCOMPARE(rekorder.hinweise, QStringList{ausCp1252(meldung::packtabelleVoll)});
        QVERIFY(rekorder.fehler.isEmpty());
        // The 1000th pack has a row of its own.
        QCOMPARE(f->text(1000, 0), QStringLiteral("C"));
        // A and B take 802 places, so C gets 198, starting at 80 in series: 80 + 197 = 277. One in
        // parallel is enough, since a cell delivers 20 A and 10 A are asked for.
        QCOMPARE(f->text(1000, 1), QStringLiteral("277s1p"));
    }

    void auffrischenMitNullKapazitaet_data()
    {
        // With price 0 the quotient would be 0 / 0 instead of 3 / 0; both must leave the field
        // empty.
        QTest::addColumn<float>("preis");
        QTest::newRow("Preis 3") << 3.0F;
        QTest::newRow("Preis 0") << 0.0F;
    }

    // A cell without capacity leaves only its Preis/Ah empty: every row and
    // the count stay complete, and the status bar names the cell.
    void auffrischenMitNullKapazitaet()
    {
        QFETCH(float, preis);
        MeldungsRekorder rekorder;
        // The cell without capacity stands between two normal ones, so the rows after it show that
        // the refresh carries on past it. Three cells with four packs each make 12.
        f->zellenSetzen({beispielZelle(), testZelle("Null", 1.2F, 0, 5.0F, "NiMH", preis), beispielZelle()});
        f->berechne();
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("12"));
        QVERIFY(rekorder.fehler.isEmpty());
        // The cell is named once, although four of its packs are affected.
        QCOMPARE(f->fenster->statusBar()->currentMessage(), QStringLiteral("Preis/Ah leer für „Null“: Kapazität 0."));
        // Rows 5 to 8 are the four packs of "Null".
        for (int zeile = 1; zeile <= 12; ++zeile) {
            // Column 10 is "Preis/Ah[€/Ah]". The comparison works both ways: that field must be
            // empty in rows 5 to 8, and no other field in rows 1 to 12 may be.
            for (int s = 0; s < 12; ++s) QCOMPARE(f->text(zeile, s).isEmpty(), s == 10 && zeile >= 5 && zeile <= 8);
        }
        QVERIFY(f->text(13, 0).isEmpty());
        // Every later refresh says it again, and stops nowhere.
        f->fenster->statusBar()->clearMessage();
        // The message was cleared just before, so it can only come from the refresh that this
        // release brings.
        f->zelleLoslassen(1, 1);
        QVERIFY(rekorder.fehler.isEmpty());
        QCOMPARE(f->fenster->statusBar()->currentMessage(), QStringLiteral("Preis/Ah leer für „Null“: Kapazität 0."));
    }

    void typfilter()
    {
        MeldungsRekorder rekorder;
        f->zellenSetzen({testZelle("Li", 3.7F, 1000, 10.0F, "LiPo"), testZelle("Ni", 1.2F, 1000, 10.0F, "NiMH"),
                         testZelle("Alt", 1.2F, 1000, 10.0F, "-"), testZelle("Klein", 1.2F, 1000, 10.0F, "nimh"),
                         testZelle("Blank", 1.2F, 1000, 10.0F, "NiCd ")});
        // The three named boxes compare exactly; "andere" (typfilterAndere)
        // is off here.
        f->ankreuzen(f->w<QCheckBox>("cb_andere"));
        f->berechne();
        // The label counts all packs generated, hidden ones included: 3.7 V fits only three times
        // (11.1 V), and the four 1.2 V cells give four packs each, 1 + 16 = 17.
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("17"));
        // "-", "nimh" and "NiCd " with its trailing blank match no named type exactly, so their
        // packs are generated but not shown.
        QCOMPARE(f->spalte(0, 6), (QStringList{"Li", "Ni", "Ni", "Ni", "Ni", ""}));

        // The type boxes act at the next refresh, which a release over a data
        // cell brings.
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        // The box is already off, yet the grid still shows "Li": ticking by itself does not
        // refresh. The release that follows uses the right button, which refreshes as well.
        QCOMPARE(f->text(1, 0), QStringLiteral("Li"));
        f->zelleLoslassen(3, 2, Qt::RightButton);
        QCOMPARE(f->spalte(0, 5), (QStringList{"Ni", "Ni", "Ni", "Ni", ""}));

        f->ankreuzen(f->w<QCheckBox>("cb_NiMH"));
        // A release without a press before it is enough. With all remaining types off the grid is
        // empty but keeps its 1000 rows.
        QTest::mouseRelease(f->tabelle()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(f->text(1, 0).isEmpty());
        QCOMPARE(f->modell()->rowCount(), 1000);
        QVERIFY(rekorder.fehler.isEmpty());
    }

    void typfilterAndere()
    {
        MeldungsRekorder rekorder;
        auto* andere = f->w<QCheckBox>("cb_andere");
        QCOMPARE(andere->text(), QStringLiteral("andere"));
        QCOMPARE(andere->parentWidget(), f->w<QWidget>("GroupBox3"));
        QCOMPARE(andere->geometry(), QRect(8, 64, 80, 17));
        // The box must lie fully inside its group, or its lower edge would be cut off.
        QVERIFY(andere->geometry().bottom() < f->w<QWidget>("GroupBox3")->height());
        f->zellenSetzen({testZelle("Li", 3.7F, 1000, 10.0F, "LiPo"), testZelle("Alt", 1.2F, 1000, 10.0F, "-"),
                         testZelle("Leer", 1.2F, 1000, 10.0F, ""), testZelle("Klein", 1.2F, 1000, 10.0F, "nimh")});
        // An old comma file's "-" cells are shown at the start: every
        // generated pack can be seen.
        f->berechne();
        // One pack of 3.7 V and three times four of 1.2 V make 13. The empty type and the
        // lower-case "nimh" count as others, just like "-".
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QStringLiteral("13"));
        QCOMPARE(f->spalte(0, 14), (QStringList{"Li", "Alt", "Alt", "Alt", "Alt", "Leer", "Leer", "Leer", "Leer",
                                                 "Klein", "Klein", "Klein", "Klein", ""}));
        // Only the others.
        for (const char* box : {"cb_NiCd", "cb_NiMH", "cb_LiPo"}) f->ankreuzen(f->w<QCheckBox>(box));
        f->zelleLoslassen(1, 0);
        // The visible packs move up without gaps: with "Li" hidden, "Alt" starts in row 1, the 12
        // others end in row 12 and row 13 is empty.
        QCOMPARE(f->spalte(0, 2), (QStringList{"Alt", "Alt"}));
        QCOMPARE(f->text(13, 0), QString());
        // Without it the named types alone, at the next refresh.
        f->ankreuzen(andere);
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        // Both boxes have changed, but until the release below the grid keeps its old rows.
        QCOMPARE(f->text(1, 0), QStringLiteral("Alt"));
        f->zelleLoslassen(1, 0);
        QCOMPARE(f->spalte(0, 2), (QStringList{"Li", ""}));
        QVERIFY(rekorder.fehler.isEmpty());
    }

    void sortierenNachKopf_data()
    {
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("knopf");
        QTest::addColumn<QStringList>("namen");
        const QStringList unsortiert{"b", "B", "Äb", "a", "Ab", "A"};
        // The order goes by character code: capitals before small letters, and Ä after both. A
        // shorter name comes before a longer one that starts with it, so "A" precedes "Ab".
        QTest::newRow("Name links") << 0 << int(Qt::LeftButton) << QStringList{"A", "Ab", "B", "a", "b", "Äb"};
        QTest::newRow("Name rechts") << 0 << int(Qt::RightButton) << QStringList{"A", "Ab", "B", "a", "b", "Äb"};
        QTest::newRow("Name Mitte") << 0 << int(Qt::MiddleButton) << QStringList{"A", "Ab", "B", "a", "b", "Äb"};
        // A release over column 1 leaves the packs in the order in which they were set.
        QTest::newRow("Schaltung sortiert nicht") << 1 << int(Qt::LeftButton) << unsortiert;
        // Capacities 6, 5, ..., 1 for the names as given.
        QTest::newRow("Kapazität") << 2 << int(Qt::LeftButton) << QStringList{"A", "Ab", "a", "Äb", "B", "b"};
    }

    void sortierenNachKopf()
    {
        QFETCH(int, spalte);
        QFETCH(int, knopf);
        MeldungsRekorder rekorder;
        const QStringList namen{"b", "B", "Äb", "a", "Ab", "A"};
        std::vector<zelle> packs;
        for (int i = 0; i < namen.size(); ++i) {
            // Names are stored in code page 1252, where Ä is a single byte above all ASCII
            // letters; this puts "Äb" last. The capacity falls from 6 to 1, so sorting by it
            // reverses the order given.
            zelle p = testZelle(nachCp1252(namen[i]), 1.2F, 6 - i, 5.0F);
            // The circuits run from "6s1p" down to "1s1p". If column 1 did sort, the names would
            // come out reversed, so an unchanged order proves that it does not.
            p.setSchaltung(std::to_string(namen.size() - i) + "s1p");
            packs.push_back(p);
        }
        f->packsSetzen(packs);
        f->kopfLoslassen(spalte, static_cast<Qt::MouseButton>(knopf));
        QTEST(f->spalte(0, 6), "namen");
        // The same header again keeps the order: there is no descending one.
        f->kopfLoslassen(spalte, static_cast<Qt::MouseButton>(knopf));
        QTEST(f->spalte(0, 6), "namen");
        // Row 7 must be empty: sorting neither adds nor doubles a pack.
        QVERIFY(f->text(7, 0).isEmpty());
        QVERIFY(rekorder.fehler.isEmpty());
    }

    void sortierenEntladezeitGleich()
    {
        // At 10 A, 1004 and 1009 mAh both give the key 100 but show as 6.0 and
        // 6.1 minutes; they keep their order.
        zelle a = testZelle("a", 1.2F, 1009, 5.0F);
        zelle b = testZelle("b", 1.2F, 1004, 5.0F);
        zelle c = testZelle("c", 1.2F, 500, 5.0F);
        // The pack with the longer time goes in first. A sort by the exact time would put b before
        // a; a sort by the key leaves them as they are, behind c with its key 50.
        f->packsSetzen({a, b, c});
        f->kopfLoslassen(8);
        QCOMPARE(f->spalte(0, 3), (QStringList{"c", "a", "b"}));
        QCOMPARE(f->spalte(8, 3), (QStringList{zahl("3.0"), zahl("6.1"), zahl("6.0")}));
    }

    void sortierenVersteckteMitsortiert()
    {
        f->packsSetzen({testZelle("c", 1.2F, 3, 5.0F, "LiPo"), testZelle("b", 1.2F, 2, 5.0F),
                        testZelle("a", 1.2F, 1, 5.0F, "LiPo")});
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        // Sorted while both LiPo packs are hidden, so only "b" can be seen.
        f->kopfLoslassen(0);
        QCOMPARE(f->spalte(0, 2), (QStringList{"b", ""}));
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        // A release over a data cell refreshes but does not sort. The order a, b, c that now
        // appears must come from the earlier sort, which therefore moved the hidden packs too.
        f->zelleLoslassen(1, 0);
        QCOMPARE(f->spalte(0, 3), (QStringList{"a", "b", "c"}));
    }

    void sortierenLeereZuletzt()
    {
        MeldungsRekorder rekorder;
        f->packsSetzen({testZelle("Null", 1.2F, 0, 5.0F), testZelle("b", 1.2F, 1000, 5.0F),
                        testZelle("a", 1.2F, 1000, 5.0F)});
        auto packs = packsVon(*f->fenster);
        // Changed in the list taken from the window and then set again. At 1 Ah the price is also
        // the price per Ah, so b becomes dearer than a and has to move behind it.
        packs[1].setPreis(9.0F);
        f->packsSetzen(packs);
        // Price per Ah: a 3,0, b 9,0, and the pack without capacity last.
        f->kopfLoslassen(10);
        QVERIFY(rekorder.fehler.isEmpty());
        // "Null" was set first and ends last: a pack without a price per Ah sorts behind all
        // values, not as if it were 0.
        QCOMPARE(f->spalte(0, 3), (QStringList{"a", "b", "Null"}));
        QCOMPARE(f->spalte(10, 3), (QStringList{zahl("3.0"), zahl("9.0"), QString()}));
    }

    void sortierenOhneOderEinPack()
    {
        MeldungsRekorder rekorder;
        // With no packs a sort has nothing to order, but the release still refreshes, which brings
        // the grid from 49 to 1000 rows.
        f->kopfLoslassen(10);
        QCOMPARE(f->modell()->rowCount(), 1000);
        f->packsSetzen({testZelle("Null", 1.2F, 0, 5.0F)});
        f->kopfLoslassen(8);
        QVERIFY(rekorder.fehler.isEmpty());
        // A single pack without capacity raises no error either; its price is shown and just the
        // price per Ah stays empty.
        QCOMPARE(f->text(1, 9), zahl("3.0"));
        QVERIFY(f->text(1, 10).isEmpty());
    }

    void loslassenNebenDenZellen()
    {
        f->packsSetzen({testZelle("b", 1.2F, 2, 5.0F), testZelle("a", 1.2F, 1, 5.0F)});
        // Beside the cells, below the last row: a refresh, no sort.
        for (int s = 0; s < 12; ++s) f->tabelle()->setColumnWidth(s, 10);
        QTest::mouseRelease(f->tabelle()->viewport(), Qt::LeftButton, {},
                            QPoint(f->tabelle()->viewport()->width() - 2, 5));
        QCOMPARE(f->spalte(0, 2), (QStringList{"b", "a"}));
        QTest::mouseRelease(f->kopf()->viewport(), Qt::LeftButton, {}, QPoint(f->kopf()->viewport()->width() - 2, 3));
        QCOMPARE(f->spalte(0, 2), (QStringList{"b", "a"}));
    }

    void randZiehenSortiert()
    {
        f->packsSetzen({testZelle("b", 1.2F, 2, 5.0F), testZelle("a", 1.2F, 1, 5.0F)});
        QHeaderView* k = f->kopf();
        // The last pixel of the first column, where the header takes a press as the start of a
        // width change and not as a click.
        const int rand = k->sectionViewportPosition(0) + k->sectionSize(0) - 1;
        const int y = k->height() / 2;
        QTest::mousePress(k->viewport(), Qt::LeftButton, {}, QPoint(rand, y));
        // The move is built by hand so that it carries the held left button; without it the header
        // would not treat the move as part of a drag.
        QMouseEvent bewegung(QEvent::MouseMove, QPointF(rand + 30, y), k->viewport()->mapToGlobal(QPointF(rand + 30, y)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(k->viewport(), &bewegung);
        QTest::mouseRelease(k->viewport(), Qt::LeftButton, {}, QPoint(rand + 30, y));
        // The start width of 110 plus the 30 pixels dragged. The release point lies inside the
        // widened column, so it counts for "Name".
        QCOMPARE(k->sectionSize(0), 140);
        // Released over the widened "Name" column: sorted by name.
        QCOMPARE(f->spalte(0, 2), (QStringList{"a", "b"}));
    }

    void spaltenbreiten_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("spalte");
        QTest::addColumn<int>("breite");
        // Each width is the start width of that column, as checked in startzustand().
        QTest::newRow("Kapazität") << "cb_kapazitaet" << 2 << 80;
        QTest::newRow("Gewicht") << "cb_gewicht" << 3 << 60;
        QTest::newRow("Ulast") << "cb_ri" << 5 << 50;
        QTest::newRow("Ikurz") << "cb_Ikurz" << 7 << 50;
        QTest::newRow("Entladezeit") << "cb_entladezeit" << 8 << 85;
        QTest::newRow("Preis") << "cb_preis" << 9 << 50;
        QTest::newRow("Preis/Ah") << "cb_preisAh" << 10 << 80;
        QTest::newRow("Anbieter") << "cb_anbieter" << 11 << 70;
    }

    void spaltenbreiten()
    {
        QFETCH(QString, box);
        QFETCH(int, spalte);
        QFETCH(int, breite);
        auto* cb = f->fenster->findChild<QCheckBox*>(box);
        f->zellenSetzen({beispielZelle()});
        f->berechne();
        // The width is changed first, so that the end of the test can tell the fixed width from
        // the last one used.
        f->kopf()->resizeSection(spalte, breite + 33);

        f->ankreuzen(cb);
        QVERIFY(!cb->isChecked());
        QCOMPARE(f->kopf()->sectionSize(spalte), 0);
        for (int s = 0; s < 12; ++s)
            if (s != spalte) QVERIFY(f->kopf()->sectionSize(s) > 0);
        // Still filled by a refresh.
        f->zelleLoslassen(1, 0);
        // A hidden column has width 0 but its cells are still written, so it is complete as soon
        // as it is shown again.
        QVERIFY(!f->text(1, spalte).isEmpty());

        f->ankreuzen(cb);
        // Back to the fixed width, not to the 33 pixels more set above.
        QCOMPARE(f->kopf()->sectionSize(spalte), breite);
    }

    void alleSpaltenAus()
    {
        for (const char* box : {"cb_kapazitaet", "cb_gewicht", "cb_ri", "cb_Ikurz", "cb_entladezeit", "cb_preis",
                                "cb_preisAh", "cb_anbieter"})
            f->ankreuzen(f->w<QCheckBox>(box));
        QList<int> breiten;
        for (int s = 0; s < 12; ++s) breiten << f->kopf()->sectionSize(s);
        // Columns 0, 1, 4 and 6 have no box and so keep their width with all eight boxes off.
        QCOMPARE(breiten, (QList<int>{110, 60, 0, 0, 40, 0, 50, 0, 0, 0, 0, 0}));
    }

    void infoText_data()
    {
        QTest::addColumn<QString>("ordner");
        QTest::addColumn<QString>("readme");
        QTest::addColumn<QString>("lizenz");
        QTest::newRow("paket") << "/usr/share/doc/Zellomat" << "/usr/share/doc/Zellomat/README.md"
                               << "/usr/share/doc/Zellomat/LICENSE";
        QTest::newRow("local") << "/usr/local/share/doc/Zellomat" << "/usr/local/share/doc/Zellomat/README.md"
                               << "/usr/local/share/doc/Zellomat/LICENSE";
        // Too long for the box: shortened in the middle, ends kept.
        const QString lang = QStringLiteral("/opt/") + QString(120, QLatin1Char('x')) + QStringLiteral("/doc");
        // The folder is 129 characters long. Only the ends of the lines are given here because the
        // middle is replaced, and the test compares with endsWith().
        QTest::newRow("lang") << lang << "/doc/README.md" << "/doc/LICENSE";
    }

    // No invented addresses: the lines say where the README and the licence
    // are, every line on one line of the box.
    void infoText()
    {
        QFETCH(QString, ordner);
        QFETCH(QString, readme);
        QFETCH(QString, lizenz);
        TAboutBox box(f->fenster.get(), ordner);
        auto* memo = box.findChild<QTextEdit*>(QStringLiteral("Memo1"));
        const QStringList zeilen = memo->toPlainText().split(QLatin1Char('\n'));
        QCOMPARE(zeilen.size(), 16);
        QVERIFY(!memo->toPlainText().contains(QStringLiteral("example")));
        QVERIFY(!memo->toPlainText().contains(QLatin1Char('@')));
        QCOMPARE(zeilen.mid(0, 4).join(QLatin1Char(' ')),
                 QStringLiteral("Zellomat ist kostenlos. Zellomat ist freie Software: Sie dürfen es unter den "
                                "Bedingungen der GNU General Public License, Version 3 oder später, weitergeben "
                                "und verändern."));
        // The blank lines separate the blocks. Their positions are fixed because the checks around
        // them address each line by its number.
        for (const int leer : {4, 7, 9, 10, 13}) QVERIFY2(zeilen[leer].isEmpty(), qPrintable(zeilen[leer]));
        QCOMPARE(zeilen[8], QStringLiteral("© Zellomat-Autoren"));
        QCOMPARE(zeilen[11], QStringLiteral("Die Anleitung liegt unter:"));
        QVERIFY2(zeilen[12].endsWith(readme), qPrintable(zeilen[12]));
        QCOMPARE(zeilen[14], QStringLiteral("Der Lizenztext liegt unter:"));
        QVERIFY2(zeilen[15].endsWith(lizenz), qPrintable(zeilen[15]));
        // Whole, or shortened in the middle.
        QCOMPARE(zeilen[12] == readme, !zeilen[12].contains(QChar(0x2026)));
        // U+2026 is the ellipsis. Of the three folders just the long one exceeds 100 characters,
        // so the short paths must appear whole and the long one shortened.
        QCOMPARE(ordner.size() > 100, zeilen[12].contains(QChar(0x2026)));
        // No line wraps: the document has one visual line per text line.
        memo->document()->setTextWidth(memo->viewport()->width());
        memo->document()->adjustSize();
        int sichtbareZeilen = 0;
        // Each text line is a block of its own, and its layout counts the lines it is drawn on. A
        // single wrapped line would bring the sum above 16.
        for (QTextBlock b = memo->document()->begin(); b.isValid(); b = b.next()) sichtbareZeilen += b.layout()->lineCount();
        QCOMPARE(sichtbareZeilen, 16);
        const QFontMetrics masse(memo->font());
        for (const QString& z : zeilen) QVERIFY2(masse.horizontalAdvance(z) <= memo->viewport()->width(), qPrintable(z));
        QCOMPARE(box.size(), QSize(334, 318));
        QCOMPARE(memo->geometry(), QRect(8, 40, 305, 217));
    }

    void infoZweimal()
    {
        TAboutBox box(f->fenster.get());
        // The menu action shows the box this global pointer refers to. It is set back to nullptr
        // below, before the local box is destroyed, so that it never points to a dead object.
        AboutBox = &box;
        QStringList texte;
        for (int mal = 0; mal < 2; ++mal) {
            // The first function runs while the dialog is open, the second opens it. The click on
            // OK closes the dialog, which lets the trigger return and the next round begin.
            mitModalemDialog(
                [&](QDialog* d) {
                    QCOMPARE(d, &box);
                    QCOMPARE(d->windowTitle(), QStringLiteral("Info"));
                    auto* memo = d->findChild<QTextEdit*>(QStringLiteral("Memo1"));
                    QVERIFY(memo && !memo->isEnabled() && memo->isReadOnly());
                    texte << memo->toPlainText();
                    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("OKButton")), Qt::LeftButton);
                },
                [&] { f->w<QAction>("berZellomat1")->trigger(); });
        }
        AboutBox = nullptr;
        // A failed check inside the function leaves just that function, so the number of texts
        // collected is checked here as well.
        QCOMPARE(texte.size(), 2);
        QCOMPARE(texte[0], texte[1]);
        QCOMPARE(texte[0].split(QLatin1Char('\n')).size(), 16);
        QCOMPARE(box.findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Zellomat 1.2"));
        QCOMPARE(box.size(), QSize(334, 318));
    }

    void nurDieTabelleWaechst()
    {
        const QRect tabelle = f->tabelle()->geometry();
        const QRect knopf = f->w<QPushButton>("calculate")->geometry();
        const QRect bild = f->w<QLabel>("Image1")->geometry();
        const QRect gruppe = f->w<QWidget>("GroupBox1")->geometry();
        f->fenster->resize(f->fenster->size() + QSize(100, 60));
        // Same corner, 100 wider and 60 higher. The new geometry may arrive only after further
        // events, so the comparison is repeated until it holds or time runs out.
        QTRY_COMPARE(f->tabelle()->geometry(), tabelle.adjusted(0, 0, 100, 60));
        QCOMPARE(f->w<QPushButton>("calculate")->geometry(), knopf);
        QCOMPARE(f->w<QLabel>("Image1")->geometry(), bild);
        QCOMPARE(f->w<QWidget>("GroupBox1")->geometry(), gruppe);
        f->fenster->resize(f->fenster->size() - QSize(150, 100));
        // Measured from the start size: 100 - 150 = -50 and 60 - 100 = -40, so the grid also
        // shrinks below its first size.
        QTRY_COMPARE(f->tabelle()->geometry(), tabelle.adjusted(0, 0, -50, -40));
    }

    // A larger window gives its room to the columns, Anbieter first, so
    // that every text shows whole; back at the normal size each column has
    // its own width again.
    void spaltenNehmenDenPlatz()
    {
        zelle lang = beispielZelle();
        lang.setName("Beispielzelle mit langem Namen");
        lang.setAnbieter("Modellbau Huber & Söhne, Versand");
        f->zellenSetzen({lang});
        f->berechne();
        QHeaderView* kopf = f->kopf();
        std::vector<int> normal;
        for (int s = 0; s < kopf->count(); ++s) normal.push_back(kopf->sectionSize(s));
        const QFontMetrics masse(f->tabelle()->font());
        // Measured in the grid's own font, so the test does not depend on which font the machine
        // provides.
        const int anbieter = masse.horizontalAdvance(QStringLiteral("Modellbau Huber & Söhne, Versand"));
        const int name = masse.horizontalAdvance(QStringLiteral("Beispielzelle mit langem Namen"));
        // The text must not fit at the normal width, or widening the column would prove nothing.
        QVERIFY(normal[spalteAnbieter] < anbieter);

        const auto summe = [kopf] {
            int breite = 0;
            for (int s = 0; s < kopf->count(); ++s) breite += kopf->sectionSize(s);
            return breite;
        };
        // At the designed size the columns are wider than the grid.
        const int ueberstand = summe() - f->tabelle()->viewport()->width();
        QVERIFY(ueberstand > 0);
        // First the overhang is made up, then 700 pixels are left to share out, enough for both
        // long texts.
        f->fenster->resize(f->fenster->size() + QSize(ueberstand + 700, 0));
        // The columns then fill the grid exactly, with no gap and no overhang.
        QTRY_COMPARE(summe(), f->tabelle()->viewport()->width());
        QVERIFY(kopf->sectionSize(spalteAnbieter) > anbieter);
        QVERIFY(kopf->sectionSize(spalteName) > name);
        for (int s = 0; s < spaltenAnzahl; ++s) QVERIFY(kopf->sectionSize(s) >= normal[static_cast<std::size_t>(s)]);

        // Only Anbieter fits in a little more room: it comes first.
        const int wenig = ueberstand + anbieter - normal[spalteAnbieter] + 20;
        // Taking back the first enlargement and adding the small one in one step leaves the window
        // exactly wenig wider than at the start.
        f->fenster->resize(f->fenster->size() - QSize(ueberstand + 700, 0) + QSize(wenig, 0));
        QTRY_VERIFY(kopf->sectionSize(spalteAnbieter) > anbieter);
        QVERIFY(kopf->sectionSize(spalteName) < name);

        f->fenster->resize(f->fenster->size() - QSize(wenig, 0));
        // Waits for one column to return; the others are then compared without waiting.
        QTRY_COMPARE(kopf->sectionSize(spalteAnbieter), normal[spalteAnbieter]);
        for (int s = 0; s < kopf->count(); ++s) QCOMPARE(kopf->sectionSize(s), normal[static_cast<std::size_t>(s)]);
    }

    // Each key that opens a window of its own brings it back from the task
    // bar and raises it.
    void fensterKommenZurueck_data()
    {
        QTest::addColumn<QString>("aktion");
        QTest::addColumn<QString>("fenster");
        QTest::newRow("Zellen") << "zellen1" << "Zellenliste";
        QTest::newRow("Bedingungen") << "bedingungen1" << "Bedingungen";
        QTest::newRow("Flugprofil") << "flugprofil1" << "Flugprofil";
        QTest::newRow("Vergleich") << "vergleich1" << "Vergleich";
        QTest::newRow("Flugverlauf") << "flugverlauf1" << "Flugverlauf";
    }
    void fensterKommenZurueck()
    {
        QFETCH(QString, aktion);
        QFETCH(QString, fenster);
        // The key is read from the action, so the test follows a changed shortcut but fails if
        // there is none.
        const QKeySequence taste = f->w<QAction>(aktion.toLatin1().constData())->shortcut();
        QVERIFY(!taste.isEmpty());
        // Shortcuts work in the active window. The window just opened may have taken that place,
        // so this is repeated before the second key press.
        QApplication::setActiveWindow(f->fenster.get());
        QTest::keySequence(f->fenster.get(), taste);
        auto* offen = f->fenster->findChild<QWidget*>(fenster);
        QVERIFY(offen != nullptr);
        QTRY_VERIFY(offen->isVisible());
        offen->showMinimized();
        QTRY_VERIFY(offen->isMinimized());
        QApplication::setActiveWindow(f->fenster.get());
        QTest::keySequence(f->fenster.get(), taste);
        QTRY_VERIFY(!offen->isMinimized());
        QVERIFY(offen->isVisible());
        // Exactly one window of that name: the second key press brought back the existing one and
        // did not build another.
        QCOMPARE(f->fenster->findChildren<QWidget*>(fenster).size(), 1);
    }
};

ZELLOMAT_QTEST(HauptfensterTest)
#include "hauptfenster_test.moc"
