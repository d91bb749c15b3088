// A day's work with nothing lost: "Speichern" to the current file, the
// replace question and the filter's extension in the save dialogs, the
// caption that names the file and its state, and undo and redo of the cell
// table through the window.

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testhilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/packs/Bedingungen.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/packs/Vergleich.h"
#include "ui/zellen/Zellenliste.h"

using namespace zellhilfe;

namespace {

const QString programm = QStringLiteral("Zellomat 1.2 (19.01.04)");


// Runs `befehl`; returns whether it showed a file dialog, which `ziel`
// answers. An answer left unused is taken back, so that it reaches no later
// dialog.
bool mitDialog(const std::function<void()>& befehl, const QString& ziel = {}, QString* vorschlag = nullptr)
{
    bool gezeigt = false;
    DateiDialog::antwortVorgeben([&](DateiDialog& d) {
        gezeigt = true;
        if (vorschlag != nullptr) *vorschlag = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
        return ziel;
    });
    befehl();
    DateiDialog::antwortVorgeben({});
    return gezeigt;
}

// Whether `befehl` asked a question; one left unasked is taken back.
bool mitFrage(const std::function<void()>& befehl, const QString& antwort)
{
    bool gefragt = false;
    antwortGeben(antwort, &gefragt);
    befehl();
    rueckfrageVorgeben({});
    return gefragt;
}

}  // namespace

class SpeichernTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir ordner;
    QString pfad(const QString& name) const { return ordner.filePath(name); }
    // A point-variant file with one cell per name.
    QString zelldatei(const QString& name, const QList<QByteArray>& zellen) const
    {
        QByteArray inhalt;
        for (const QByteArray& z : zellen) inhalt += datensatz(z);
        const QString p = pfad(name);
        [&] { QVERIFY(dateiSchreiben(p, inhalt)); }();
        return p;
    }
    // The older comma variant, readable whatever the decimal separator:
    // the comma in the name alone chooses it.
    QString kommadatei() const
    {
        const QString p = pfad(QStringLiteral("komma.txt"));
        [&] { QVERIFY(dateiSchreiben(p, "{\r\nZelle, A\r\n50\r\n1\r\n3000\r\n30\r\n5\r\n\r\n")); }();
        return p;
    }

private slots:
    void speichern_data();
    void speichern();
    void ersetzenFrage_data();
    void ersetzenFrage();
    void ersetzenImEchtenDialog();
    void endungNachFilter_data();
    void endungNachFilter();
    void bildAlsSvg();
    void titel();
    void schliessenSpeichertInAktuelleDatei();
    void rueckgaengig_data();
    void rueckgaengig();
    void zurueckZumGespeicherten();
    void schrittNachSortierendemSpeichern();
    void ohneAenderungKeinSchritt();
    void ladenLeertVerlauf();
    void tastenInAnderenFenstern_data();
    void tastenInAnderenFenstern();
};

// "Speichern" writes the current file without a dialog; without one, or
// after a comma-variant load, it asks for a name first.
void SpeichernTest::speichern_data()
{
    QTest::addColumn<QString>("vorher");  // "", "laden", "komma", "unter"
    QTest::addColumn<bool>("dialog");
    QTest::addColumn<QString>("vorschlag");
    QTest::addColumn<QString>("ziel");
    QTest::newRow("ohne Datei") << "" << true << "akkus.txt" << "neu.txt";
    QTest::newRow("geladen") << "laden" << false << "" << "geladen.txt";
    QTest::newRow("Komma-Variante") << "komma" << true << "akkus.txt" << "neu.txt";
    QTest::newRow("nach speichern unter") << "unter" << false << "" << "unter.txt";
}

void SpeichernTest::speichern()
{
    QFETCH(QString, vorher);
    QFETCH(bool, dialog);
    QFETCH(QString, vorschlag);
    QFETCH(QString, ziel);
    QFile::remove(pfad("neu.txt"));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    QVERIFY(!aktion(f, "speichern1")->isEnabled());
    const QString komma = vorher == "komma" ? kommadatei() : QString();
    const QByteArray kommaInhalt = komma.isEmpty() ? QByteArray() : dateiInhalt(komma);
    if (vorher == "laden") f.dateiLaden(zelldatei("geladen.txt", {"Alt"}));
    if (vorher == "komma") {
        MeldungsRekorder rekorder;
        f.dateiLaden(komma);
        // The name's comma cannot stay in the file: the load says so.
        QCOMPARE(rekorder.hinweise, QStringList{"Name „Zelle, A“ wird als „Zelle. A“ gespeichert: die Zelldatei "
                                                "erlaubt dort kein Komma."});
    }
    if (vorher == "unter") {
        f.dokument().zelleAnhaengen(testzelle("Alt"));
        mitZelldatei(pfad("unter.txt"), [&] { f.speichernunter1Click(); });
    }
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    QVERIFY(aktion(f, "speichern1")->isEnabled());
    QCOMPARE(aktion(f, "speichern1")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));

    QString vorgeschlagen;
    QCOMPARE(mitDialog([&] { aktion(f, "speichern1")->trigger(); }, pfad(ziel), &vorgeschlagen), dialog);
    QCOMPARE(vorgeschlagen, vorschlag);
    QVERIFY(dateiInhalt(pfad(ziel)).contains(datensatz("Neu")));
    QVERIFY(!f.dokument().geaendert());
    QCOMPARE(f.statusBar()->currentMessage(), QStringLiteral("Gespeichert: %1").arg(pfad(ziel)));
    // An old comma file is never converted in place.
    if (!komma.isEmpty()) QCOMPARE(dateiInhalt(komma), kommaInhalt);
}

// Every save asks before it replaces a file, after the extension is added:
// "Nein" writes nothing, and the next name the user gives is taken.
void SpeichernTest::ersetzenFrage_data()
{
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("antwort");  // "" no question expected
    QTest::addColumn<QString>("geschrieben");  // "" nothing written
    QTest::newRow("neu") << "frei" << "" << "frei.txt";
    QTest::newRow("vorhanden, Ja") << "da.txt" << "Ja" << "da.txt";
    QTest::newRow("vorhanden, Nein") << "da.txt" << "Nein" << "";
    QTest::newRow("ohne Endung trifft vorhandene") << "da" << "Nein" << "";
    QTest::newRow("ohne Endung, Ja") << "da" << "Ja" << "da.txt";
}

void SpeichernTest::ersetzenFrage()
{
    QFETCH(QString, getippt);
    QFETCH(QString, antwort);
    QFETCH(QString, geschrieben);
    QFile::remove(pfad("frei.txt"));
    zelldatei("da.txt", {"Alt"});
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    QString frage;
    rueckfrageVorgeben([&](const QString& text) {
        frage = text;
        return antwort;
    });
    mitZelldatei(pfad(getippt), [&] { f.speichernunter1Click(); });
    if (antwort.isEmpty()) {
        QCOMPARE(frage, QString());
        rueckfrageVorgeben({});
    } else {
        QCOMPARE(frage, QStringLiteral("„da.txt“ gibt es schon.\nSoll die Datei ersetzt werden?"));
    }
    QCOMPARE(dateiInhalt(pfad("da.txt")), geschrieben == "da.txt" ? datensatz("Neu") : datensatz("Alt"));
    QCOMPARE(QFileInfo::exists(pfad("frei.txt")), geschrieben == "frei.txt");
    QCOMPARE(f.dokument().geaendert(), geschrieben.isEmpty());
}

// In the real dialog "Nein" leaves it open for another name, and Return
// then asks again.
void SpeichernTest::ersetzenImEchtenDialog()
{
    zelldatei("da.txt", {"Alt"});
    DateiDialog dialog(nullptr, DateiDialog::Art::Speichern,
                       {QStringLiteral("Textdateien (*.txt *.TXT)"), QStringLiteral("Alle Dateien (*)")},
                       QStringLiteral("akkus.txt"), ordner.path());
    QString gewaehlt;
    bool nochOffen = false;
    mitModalemDialog(
        [&](QDialog* d) {
            auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name != nullptr);
            name->setText(QStringLiteral("da"));
            antwortGeben(QStringLiteral("Nein"));
            QTest::keyClick(name, Qt::Key_Return);
            nochOffen = d->isVisible();
            antwortGeben(QStringLiteral("Ja"));
            QTest::keyClick(name, Qt::Key_Return);
        },
        [&] { gewaehlt = dialog.waehlen(); });
    QVERIFY(nochOffen);
    QCOMPARE(gewaehlt, pfad("da.txt"));
}

void SpeichernTest::endungNachFilter_data()
{
    QTest::addColumn<QStringList>("filter");
    QTest::addColumn<int>("gewaehlt");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("ergebnis");
    const QStringList zellen{"Textdateien (*.txt *.TXT)", "Alle Dateien (*)"};
    const QStringList csv{"CSV-Dateien (*.csv)", "Alle Dateien (*)"};
    const QStringList bild{"PNG-Bild (*.png)", "SVG-Bild (*.svg)"};
    QTest::newRow("Textdatei") << zellen << 0 << "zellen" << "zellen.txt";
    QTest::newRow("Alle Dateien") << zellen << 1 << "zellen" << "zellen";
    QTest::newRow("eigene Endung") << zellen << 0 << "zellen.dat" << "zellen.dat";
    QTest::newRow("CSV") << csv << 0 << "packs" << "packs.csv";
    QTest::newRow("PNG") << bild << 0 << "bild" << "bild.png";
    QTest::newRow("SVG") << bild << 1 << "bild" << "bild.svg";
}

void SpeichernTest::endungNachFilter()
{
    QFETCH(QStringList, filter);
    QFETCH(int, gewaehlt);
    QFETCH(QString, getippt);
    QFETCH(QString, ergebnis);
    DateiDialog dialog(nullptr, DateiDialog::Art::Speichern, filter, QStringLiteral("x"), ordner.path());
    dialog.selectNameFilter(filter.at(gewaehlt));
    QCOMPARE(dialog.speicherName(pfad(getippt)), std::optional<QString>(pfad(ergebnis)));
}

// The chart's picture follows the filter too: "vergleich" under SVG is an
// SVG file "vergleich.svg", not a ".png".
void SpeichernTest::bildAlsSvg()
{
    FensterFixture f;
    f.zellenSetzen({testzelle("A"), testzelle("B")});
    f.berechne();
    aktion(*f.fenster, "vergleich1")->trigger();
    TVergleich* v = f.fenster->vergleichsfenster();
    QVERIFY(v != nullptr);
    QFile::remove(pfad("vergleich.svg"));
    DateiDialog::antwortVorgeben([&](DateiDialog& d) {
        d.selectNameFilter(d.nameFilters().at(1));
        return pfad("vergleich");
    });
    v->bildSpeichernClick();
    QVERIFY(dateiInhalt(pfad("vergleich.svg")).contains("<svg"));
    QVERIFY(!QFileInfo::exists(pfad("vergleich.png")));
}

// The caption in each state, from the start through changes, undo, loads
// refused or cancelled, a save and a comma-variant load.
void SpeichernTest::titel()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    const auto titel = [&] { return f.windowTitle(); };
    QCOMPARE(titel(), programm);
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    QCOMPARE(titel(), "Unbenannt* – " + programm);
    aktion(f, "rueckgaengig1")->trigger();
    QCOMPARE(titel(), programm);

    const QString a = zelldatei("a.txt", {"A"});
    f.dateiLaden(a);
    QCOMPARE(titel(), "a.txt – " + programm);
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    QCOMPARE(titel(), "a.txt* – " + programm);
    {
        MeldungsRekorder rekorder;
        f.dateiLaden(pfad("fehlt.txt"));
        QCOMPARE(rekorder.fehler.size(), 1);
    }
    QCOMPARE(titel(), "a.txt* – " + programm);
    QVERIFY(mitFrage([&] { f.dateiLaden(zelldatei("b.txt", {"B"})); }, QStringLiteral("Abbrechen")));
    QCOMPARE(titel(), "a.txt* – " + programm);
    QVERIFY(!mitDialog([&] { aktion(f, "speichern1")->trigger(); }));
    QCOMPARE(titel(), "a.txt – " + programm);
    {
        MeldungsRekorder rekorder;
        f.dateiLaden(kommadatei());
    }
    QCOMPARE(titel(), "komma.txt – " + programm);
}

// The close question's "Speichern" writes the current file, no dialog.
void SpeichernTest::schliessenSpeichertInAktuelleDatei()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    f.show();
    const QString a = zelldatei("schliessen.txt", {"A"});
    f.dateiLaden(a);
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    bool dialog = true;
    QVERIFY(mitFrage([&] { dialog = mitDialog([&] { f.close(); }); }, QStringLiteral("Speichern")));
    QVERIFY(!dialog);
    QVERIFY(!f.isVisible());
    QCOMPARE(dateiInhalt(a), datensatz("A") + datensatz("Neu"));
}

// Each change of the cell table is one step; undo and redo set the table
// back and forth. While the grid shows packs they run the last "Berechne"
// again, so that packs and counts match the cells; an empty grid stays so.
void SpeichernTest::rueckgaengig_data()
{
    QTest::addColumn<QString>("schritt");
    QTest::addColumn<QString>("text");
    QTest::newRow("hinzufügen") << "hinzufuegen" << "Zelle „Neu“ hinzufügen";
    QTest::newRow("ändern") << "aendern" << "Zelle „A“ ändern";
    QTest::newRow("löschen") << "loeschen" << "Zelle „A“ löschen";
    QTest::newRow("letzte löschen") << "letzteLoeschen" << "Zelle „C“ löschen";
    QTest::newRow("importieren") << "importieren" << "Zellen importieren";
}

void SpeichernTest::rueckgaengig()
{
    QFETCH(QString, schritt);
    QFETCH(QString, text);
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zellenSetzen(f, {testzelle("A"), testzelle("B"), testzelle("C")});
    f.calculate_OnClick();
    aufErgebnisWarten(f);
    const int zeilen = gridZeilen(f);
    QVERIFY(zeilen > 0);
    const auto vorher = zellenVon(f);
    Dokument& d = f.dokument();
    if (schritt == "hinzufuegen") d.zelleAnhaengen(testzelle("Neu"));
    if (schritt == "aendern") d.zelleErsetzen(0, testzelle("A", {.gewicht = 99.0F}));
    if (schritt == "loeschen") d.zelleLoeschen(0);
    if (schritt == "letzteLoeschen") d.zelleLoeschen(2);
    if (schritt == "importieren") {
        auto tabelle = vorher;
        tabelle.push_back(testzelle("D"));
        tabelle.push_back(testzelle("E"));
        d.zellenImportieren(tabelle);
    }
    const auto nachher = zellenVon(f);
    QAction* zurueck = aktion(f, "rueckgaengig1");
    QAction* wieder = aktion(f, "wiederherstellen1");
    QCOMPARE(zurueck->text(), "Rückgängig: " + text);
    QVERIFY(zurueck->isEnabled());
    QCOMPARE(wieder->text(), QStringLiteral("Wiederherstellen"));
    QVERIFY(!wieder->isEnabled());
    QCOMPARE(zurueck->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Z)});
    QCOMPARE(wieder->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));

    // What a "Berechne" with the same inputs shows for the cells now.
    const auto wieNeuBerechnet = [&f] {
        const int gezeigt = gridZeilen(f);
        const QString anzahl = labelText(f, "AnzahlPacksLabel");
        f.calculate_OnClick();
        aufErgebnisWarten(f);
        QCOMPARE(gridZeilen(f), gezeigt);
        QCOMPARE(labelText(f, "AnzahlPacksLabel"), anzahl);
    };
    f.Tabelle_OnMouseUp(-1, -1);  // the grid shows the packs
    zurueck->trigger();
    aufErgebnisWarten(f);
    QCOMPARE(zellenVon(f), vorher);
    QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QString::number(vorher.size()));
    QCOMPARE(gridZeilen(f), zeilen);
    wieNeuBerechnet();
    QCOMPARE(wieder->text(), "Wiederherstellen: " + text);
    QVERIFY(!zurueck->isEnabled());
    QVERIFY(!d.geaendert());

    wieder->trigger();
    aufErgebnisWarten(f);
    QCOMPARE(zellenVon(f), nachher);
    wieNeuBerechnet();
    QVERIFY(d.geaendert());

    // Loading empties the grid; an undo after it brings no packs back.
    QVERIFY(mitFrage([&] { f.dateiLaden(zelldatei("leer.txt", {"B"})); }, QStringLiteral("Verwerfen")));
    QCOMPARE(gridZeilen(f), 0);
    d.zelleAnhaengen(testzelle("Neu"));
    zurueck->trigger();
    QCOMPARE(zellNamen(f), QStringList("B"));
    QCOMPARE(gridZeilen(f), 0);
}

// Undoing back to the saved state clears the star and the close question.
void SpeichernTest::zurueckZumGespeicherten()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    f.show();
    f.dateiLaden(zelldatei("sauber.txt", {"A"}));
    f.dokument().zelleAnhaengen(testzelle("B"));
    f.dokument().zelleLoeschen(0);
    aktion(f, "rueckgaengig1")->trigger();
    QVERIFY(f.dokument().geaendert());
    aktion(f, "rueckgaengig1")->trigger();
    QVERIFY(!f.dokument().geaendert());
    QCOMPARE(f.windowTitle(), "sauber.txt – " + programm);
    QVERIFY(!mitFrage([&] { f.close(); }, QStringLiteral("Abbrechen")));
    QVERIFY(!f.isVisible());
}

// A save sorts the table in place; a step taken before it still sets back
// the cell it changed, not the one now at its index.
void SpeichernTest::schrittNachSortierendemSpeichern()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zellenSetzen(f, {testzelle("C"), testzelle("A"), testzelle("B")});
    f.dokument().zelleErsetzen(0, testzelle("C2"));
    mitZelldatei(pfad("sortiert.txt"), [&] { f.speichernunter1Click(); });
    QCOMPARE(zellNamen(f), QStringList({"A", "B", "C2"}));
    aktion(f, "rueckgaengig1")->trigger();
    QCOMPARE(zellenVon(f), (std::vector<zelle>{testzelle("C"), testzelle("A"), testzelle("B")}));
    QVERIFY(f.dokument().geaendert());
    aktion(f, "wiederherstellen1")->trigger();
    QCOMPARE(zellNamen(f), QStringList({"C2", "A", "B"}));
    // The same cells as on disk: saved again.
    QVERIFY(!f.dokument().geaendert());
}

void SpeichernTest::ohneAenderungKeinSchritt()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    zellenSetzen(f, {testzelle("A")});
    f.dokument().zelleErsetzen(0, testzelle("A"));
    QVERIFY(!aktion(f, "rueckgaengig1")->isEnabled());
    QCOMPARE(aktion(f, "rueckgaengig1")->text(), QStringLiteral("Rückgängig"));
    QVERIFY(!f.dokument().geaendert());
}

void SpeichernTest::ladenLeertVerlauf()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    f.dokument().zelleAnhaengen(testzelle("A"));
    QVERIFY(mitFrage([&] { f.dateiLaden(zelldatei("leer.txt", {"B"})); }, QStringLiteral("Verwerfen")));
    QCOMPARE(zellNamen(f), QStringList("B"));
    QVERIFY(!aktion(f, "rueckgaengig1")->isEnabled());
    QVERIFY(!aktion(f, "wiederherstellen1")->isEnabled());
    QVERIFY(!f.dokument().geaendert());
}

// The non-modal windows offer the main window's undo, redo and save keys.
void SpeichernTest::tastenInAnderenFenstern_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("Zellen") << "zellen1";
    QTest::newRow("Vergleich") << "vergleich1";
    QTest::newRow("Bedingungen") << "bedingungen1";
}

void SpeichernTest::tastenInAnderenFenstern()
{
    QFETCH(QString, menu);
    FensterFixture f;
    QVERIFY(f.bereit);
    const QString datei = zelldatei("tasten.txt", {"A"});
    f.fenster->dateiLaden(datei);
    f.fenster->dokument().zelleAnhaengen(testzelle("B"));
    const QByteArray punkt = menu.toLatin1();
    QWidget* anderes = menu == "zellen1"      ? static_cast<QWidget*>(fensterOeffnen<Zellenliste>(*f.fenster, punkt))
                       : menu == "vergleich1" ? static_cast<QWidget*>(fensterOeffnen<TVergleich>(*f.fenster, punkt))
                                              : static_cast<QWidget*>(fensterOeffnen<TBedingungen>(*f.fenster, punkt));
    QVERIFY(anderes != nullptr);
    QVERIFY(QTest::qWaitForWindowActive(anderes));

    QTest::keyClick(anderes, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(zellNamen(*f.fenster), QStringList("A"));
    QTest::keyClick(anderes, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(zellNamen(*f.fenster), QStringList({"A", "B"}));
    QTest::keyClick(anderes, Qt::Key_S, Qt::ControlModifier);
    QCOMPARE(dateiInhalt(datei), datensatz("A") + datensatz("B"));
    QVERIFY(!f.fenster->dokument().geaendert());
}

ZELLOMAT_QTEST(SpeichernTest)
#include "speichern_test.moc"
