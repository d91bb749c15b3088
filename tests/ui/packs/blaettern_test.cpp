// Paging in the cell dialogs: the edit dialog asks before it leaves a changed
// cell, and both dialogs tell which cell they show.

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/zellen/ZelleEditieren.h"

using namespace zellhilfe;

namespace {

// The window with the cells A, B and C, as a load leaves them.
std::unique_ptr<FensterFixture> fensterMitDrei()
{
    auto fx = std::make_unique<FensterFixture>();
    fx->zellenSetzen({testzelle("A"), testzelle("B", {.gewicht = 60.0F}), testzelle("C", {.gewicht = 70.0F})});
    return fx;
}

std::int32_t gezeigteZelle(QDialog* d)
{
    auto* e = qobject_cast<TZelleEditierenDialog*>(d);
    return e ? e->aktuelleZelle() : -1;
}

}  // namespace

class BlaetternTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { rueckfrageVorgeben({}); }
    void frage_data();
    void frage();
    void unveraendertFragtNicht_data();
    void unveraendertFragtNicht();
    void gespeichertBeimZurueckblaettern();
    void position_data();
    void position();
    void positionPasst_data();
    void positionPasst();
};

void BlaetternTest::frage_data()
{
    QTest::addColumn<QString>("knopf");      // "vor" or "zurueck", pressed on cell B
    QTest::addColumn<int>("feld");           // changed on B
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("antwort");
    QTest::addColumn<int>("danach");         // the cell shown after the button
    QTest::addColumn<float>("gewichtB");     // B's weight in the document
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("hinweis");
    const QString keiner;
    QTest::newRow("Ja vor") << "pb_vor" << 1 << "99" << "Ja" << 2 << 99.0F << keiner << keiner;
    QTest::newRow("Ja zurueck") << "pb_zurueck" << 1 << "99,5" << "Ja" << 0 << 99.5F << keiner << keiner;
    QTest::newRow("Ja neuer Name") << "pb_vor" << 0 << "B neu" << "Ja" << 2 << 60.0F << keiner << keiner;
    QTest::newRow("Ja Komma im Namen") << "pb_vor" << 0 << "B,neu" << "Ja" << 2 << 60.0F << keiner
                                       << "Name „B,neu“ wird als „B.neu“ gespeichert: die Zelldatei erlaubt dort "
                                          "kein Komma.";
    QTest::newRow("Ja gleicher Wert") << "pb_vor" << 1 << "60" << "Ja" << 2 << 60.0F << keiner << keiner;
    QTest::newRow("Ja Buchstaben") << "pb_vor" << 1 << "abc" << "Ja" << 1 << 60.0F
                                   << "Gewicht [g]: 'abc' ist kein gültiger Gleitkommawert." << keiner;
    QTest::newRow("Ja negativ") << "pb_zurueck" << 1 << "-3" << "Ja" << 1 << 60.0F
                                << "Gewicht [g] darf nicht negativ sein." << keiner;
    QTest::newRow("Ja leerer Name") << "pb_vor" << 0 << "" << "Ja" << 1 << 60.0F << keiner
                                    << "Bitte das Feld „Name“ ausfüllen.";
    QTest::newRow("Nein vor") << "pb_vor" << 1 << "99" << "Nein" << 2 << 60.0F << keiner << keiner;
    QTest::newRow("Nein zurueck") << "pb_zurueck" << 9 << "LiPo" << "Nein" << 0 << 60.0F << keiner << keiner;
    QTest::newRow("Abbrechen") << "pb_vor" << 1 << "99" << "Abbrechen" << 1 << 60.0F << keiner << keiner;
    QTest::newRow("Abbrechen Typ") << "pb_zurueck" << 9 << "LiPo" << "Abbrechen" << 1 << 60.0F << keiner << keiner;
    QTest::newRow("Schliessfeld der Frage") << "pb_vor" << 1 << "99" << "" << 1 << 60.0F << keiner << keiner;
}

// Leaving the changed cell B asks, naming it as it was shown. "Ja" stores it
// at once, checked as "Übernehmen" checks; "Nein" drops the change;
// "Abbrechen" (and closing the question) stays with the texts typed. A
// text the cell file cannot keep is named before it is stored.
void BlaetternTest::frage()
{
    QFETCH(QString, knopf);
    QFETCH(int, feld);
    QFETCH(QString, text);
    QFETCH(QString, antwort);
    QFETCH(int, danach);
    QFETCH(float, gewichtB);
    QFETCH(QString, fehler);
    QFETCH(QString, hinweis);
    const auto fx = fensterMitDrei();
    const auto& f = fx->fenster;
    const std::vector<zelle> vorher = zellenVon(*f);
    MeldungsRekorder rekorder;
    QStringList fragen;
    QStringList getippt;
    QStringList gezeigt;
    int index = -1;
    mitZellDialog(
        [&](QDialog* d) {
            klicken(d, "pb_vor");
            getippt = feldTexte(d);
            getippt[feld] = text;
            feldSetzen(felder(d).value(feld), text);
            rueckfrageVorgeben([&](const QString& frage) {
                fragen << frage;
                return antwort;
            });
            klicken(d, knopf.toLatin1().constData());
            index = gezeigteZelle(d);
            gezeigt = feldTexte(d);
            klicken(d, "pb_abbruch");
        },
        [&] { f->zelleEditierenOnClick(); });
    QCOMPARE(fragen, QStringList(QStringLiteral("Änderungen an „B“ übernehmen?")));
    QCOMPARE(index, danach);
    QCOMPARE(rekorder.fehler, fehler.isEmpty() ? QStringList() : QStringList(fehler));
    QCOMPARE(rekorder.hinweise, hinweis.isEmpty() ? QStringList() : QStringList(hinweis));
    if (danach == 1) QCOMPARE(gezeigt, getippt);
    const std::vector<zelle> nachher = zellenVon(*f);
    QCOMPARE(nachher.size(), vorher.size());
    QCOMPARE(nachher[0], vorher[0]);
    QCOMPARE(nachher[2], vorher[2]);
    QCOMPARE(nachher[1].getGewicht(), gewichtB);
    // "60" is the weight shown as "60.0": nothing to store.
    const bool gespeichert = antwort == "Ja" && danach != 1 && text != "60";
    // A comma in the name is stored as the cell file keeps it.
    QCOMPARE(nachher[1].getName(), gespeichert && feld == 0 ? nachCp1252(QString(text).replace(',', '.')) : std::string("B"));
    QCOMPARE(nachher[1] == vorher[1], !gespeichert);
    QCOMPARE(f->dokument().geaendert(), gespeichert);
    // A cell kept with "Ja" is one step of its own.
    QCOMPARE(f->dokument().schritte().count(), gespeichert ? 1 : 0);
}

void BlaetternTest::unveraendertFragtNicht_data()
{
    QTest::addColumn<QString>("knoepfe");  // v vor, z zurück, e a field edited and typed back
    QTest::addColumn<int>("danach");
    QTest::newRow("vor und zurueck") << "vvzzv" << 1;
    QTest::newRow("vor am Ende") << "vvvvv" << 2;
    QTest::newRow("zurueck am Anfang") << "zz" << 0;
    QTest::newRow("zurueckgetippt") << "vevz" << 1;
}

// Paging over cells whose texts are those shown asks nothing; nor does "vor"
// at the last cell, which stays there with what was typed.
void BlaetternTest::unveraendertFragtNicht()
{
    QFETCH(QString, knoepfe);
    QFETCH(int, danach);
    const auto fx = fensterMitDrei();
    const auto& f = fx->fenster;
    bool gefragt = false;
    rueckfrageVorgeben([&](const QString&) {
        gefragt = true;
        return QStringLiteral("Abbrechen");
    });
    int index = -1;
    QString amEnde;
    mitZellDialog(
        [&](QDialog* d) {
            for (const QChar k : knoepfe) {
                if (k == 'e') {
                    auto* gewicht = d->findChild<QLineEdit*>(QStringLiteral("et_gewicht"));
                    const QString alt = gewicht->text();
                    gewicht->setText(QStringLiteral("1"));
                    gewicht->setText(alt);
                } else {
                    klicken(d, k == 'v' ? "pb_vor" : "pb_zurueck");
                }
            }
            index = gezeigteZelle(d);
            // A change at the last cell: "vor" has nowhere to go.
            klicken(d, "pb_vor");
            klicken(d, "pb_vor");
            feldSetzen(d, QStringLiteral("et_preis"), QStringLiteral("7"));
            klicken(d, "pb_vor");
            amEnde = feldText(d, QStringLiteral("et_preis"));
            klicken(d, "pb_abbruch");
        },
        [&] { f->zelleEditierenOnClick(); });
    QVERIFY(!gefragt);
    QCOMPARE(index, danach);
    QCOMPARE(amEnde, QStringLiteral("7"));
    QVERIFY(!f->dokument().geaendert());
}

// A cell kept with "Ja" shows its new values when the user pages back to it,
// and "Übernehmen" on another cell keeps it too.
void BlaetternTest::gespeichertBeimZurueckblaettern()
{
    const auto fx = fensterMitDrei();
    const auto& f = fx->fenster;
    QString wiederGezeigt;
    mitZellDialog(
        [&](QDialog* d) {
            feldSetzen(d, QStringLiteral("et_kapazitaet"), QStringLiteral("4200"));
            antwortGeben(QStringLiteral("Ja"));
            klicken(d, "pb_vor");
            klicken(d, "pb_zurueck");
            wiederGezeigt = feldText(d, QStringLiteral("et_kapazitaet"));
            klicken(d, "pb_vor");
            feldSetzen(d, QStringLiteral("et_anbieter"), QStringLiteral("Laden"));
            klicken(d, "pb_okUebernehmen");
        },
        [&] { f->zelleEditierenOnClick(); });
    QCOMPARE(wiederGezeigt, QStringLiteral("4200"));
    const std::vector<zelle> z = zellenVon(*f);
    QCOMPARE(z[0].getKapazitaet(), 4200);
    QCOMPARE(z[1].getAnbieter(), std::string("Laden"));
    QCOMPARE(z[2].getAnbieter(), std::string("Versand"));
}

void BlaetternTest::position_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::addColumn<QString>("knoepfe");
    QTest::addColumn<QStringList>("positionen");
    for (const char* a : {"ZelleEditieren", "ZelleLoeschen"}) {
        QTest::addRow("%s", a) << a << "vvvzzz"
                               << QStringList{"Zelle 1 von 3", "Zelle 2 von 3", "Zelle 3 von 3", "Zelle 3 von 3",
                                              "Zelle 2 von 3", "Zelle 1 von 3", "Zelle 1 von 3"};
    }
}

// Both dialogs tell which cell they show, in a label of their own; their
// captions stay.
void BlaetternTest::position()
{
    QFETCH(QString, aktion);
    QFETCH(QString, knoepfe);
    QFETCH(QStringList, positionen);
    const auto fx = fensterMitDrei();
    const auto& f = fx->fenster;
    QStringList gesehen;
    QString titel;
    mitZellDialog(
        [&](QDialog* d) {
            titel = d->windowTitle();
            gesehen << labelText(*d, "lb_position");
            for (const QChar k : knoepfe) {
                klicken(d, k == 'v' ? "pb_vor" : "pb_zurueck");
                gesehen << labelText(*d, "lb_position");
            }
            klicken(d, "pb_abbruch");
        },
        [&] { ::aktion(*f, aktion.toLatin1().constData())->trigger(); });
    QCOMPARE(gesehen, positionen);
    QCOMPARE(titel, aktion == "ZelleEditieren" ? QStringLiteral("Zelle editieren") : QStringLiteral("Zelle löschen"));
}

void BlaetternTest::positionPasst_data()
{
    QTest::addColumn<QString>("aktion");
    QTest::newRow("editieren") << "ZelleEditieren";
    QTest::newRow("loeschen") << "ZelleLoeschen";
}

// The label holds the longest position the table allows and covers no other
// widget of the dialog.
void BlaetternTest::positionPasst()
{
    QFETCH(QString, aktion);
    FensterFixture fx;
    const auto& f = fx.fenster;
    std::vector<zelle> hundert;
    for (int i = 0; i < 100; ++i) hundert.push_back(testzelle("Zelle " + std::to_string(i)));
    zellenSetzen(*f, hundert);
    QStringList ueberdeckt;
    QString text;
    bool passt = false;
    mitZellDialog(
        [&](QDialog* d) {
            for (int i = 0; i < 99; ++i) klicken(d, "pb_vor");
            auto* label = d->findChild<QLabel*>(QStringLiteral("lb_position"));
            QVERIFY(label != nullptr);
            text = label->text();
            passt = label->fontMetrics().horizontalAdvance(text) <= label->contentsRect().width();
            const QRect ort(label->mapTo(d, QPoint(0, 0)), label->size());
            for (QWidget* w : d->findChildren<QWidget*>()) {
                if (w == label || !w->isVisible() || w->isAncestorOf(label)) continue;
                if (QRect(w->mapTo(d, QPoint(0, 0)), w->size()).intersects(ort)) ueberdeckt << w->objectName();
            }
            klicken(d, "pb_abbruch");
        },
        [&] { ::aktion(*f, aktion.toLatin1().constData())->trigger(); });
    QCOMPARE(text, QStringLiteral("Zelle 100 von 100"));
    QVERIFY(passt);
    QCOMPARE(ueberdeckt, QStringList());
}

ZELLOMAT_QTEST(BlaetternTest)
#include "blaettern_test.moc"
