// The program's language follows the user's UI language: English for
// English, German for German, every other language and C. CTest runs this
// under several locales; ZELLOMAT_SPRACHE says which language to expect.

#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "core/text/meldung.h"
#include "datei/dateizugriff.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/Sprache.h"

// Lets a Meldung be a column of a test table, as meldungen_data() needs. The macro has to stand
// outside any namespace and ahead of the first use of the type in such a table.
Q_DECLARE_METATYPE(Meldung)

using namespace zellhilfe;

namespace {

// The expected language comes from the environment alone, independent of the program's own
// decision, so the two can be compared. Only the exact value "en" means English; an unset variable
// or "en_US" gives German.
bool englisch() { return qEnvironmentVariable("ZELLOMAT_SPRACHE") == QLatin1String("en"); }

}  // namespace

// There is no init() here: the tests that need a main window build their own fixture, and they
// share nothing but the language set up once in initTestCase().
class SpracheTest : public QObject {
    Q_OBJECT

private slots:
    // QTest runs this once before the other slots and skips them if it fails. The language has to
    // be set up before the first window is built, so that its texts are created in that language.
    void initTestCase()
    {
        QCOMPARE(englischeOberflaeche(), englisch());
        spracheEinrichten(*QCoreApplication::instance());
    }

    // The first column is the object name by which the item is looked up, so renaming an object in
    // the window breaks its row here.
    void fenster_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("english");
        QTest::newRow("Menü") << "menuDatei" << "Datei" << "File";
        QTest::newRow("laden") << "laden1" << "...laden" << "Open...";
        QTest::newRow("speichern unter") << "speichernunter1" << "...speichern unter" << "Save As...";
        QTest::newRow("zuletzt") << "zuletzt1" << "Zuletzt geöffnet" << "Open Recent";
        QTest::newRow("Beenden") << "beenden1" << "Beenden" << "Quit";
        QTest::newRow("Beispiel") << "beispieldaten1" << "Beispieldaten laden" << "Load Sample Data";
        QTest::newRow("Knopf") << "calculate" << "Berechne" << "Calculate";
        QTest::newRow("Kästchen") << "cb_kapazitaet" << "Kapazität" << "Capacity";
    }
    void fenster()
    {
        QFETCH(QString, name);
        QFETCH(QString, deutsch);
        QFETCH(QString, english);
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        // Searched as a plain QObject, because the rows name menus, actions and buttons alike.
        QObject* o = f.findChild<QObject*>(name);
        QVERIFY(o != nullptr);
        QString text;
        // At most one of the three casts succeeds, as no object is two of these classes at once.
        // If none does, the text stays empty and the comparison below fails.
        if (auto* m = qobject_cast<QMenu*>(o)) text = m->title();
        if (auto* a = qobject_cast<QAction*>(o)) text = a->text();
        if (auto* b = qobject_cast<QAbstractButton*>(o)) text = b->text();
        QCOMPARE(text, englisch() ? english : deutsch);
        // The inputs start as they always do.
        QCOMPARE(f.findChild<QLineEdit*>("et_maxStrom")->text(), QStringLiteral("10"));
    }

    void gitterKopf()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        const QAbstractItemModel* m = f.findChild<QTableView*>("Tabelle")->model();
        QCOMPARE(m->headerData(2, Qt::Horizontal).toString(),
                 englisch() ? QStringLiteral("Capacity[mAh]") : QStringLiteral("Kapazität[mAh]"));
        // This title reads the same in both languages, so it has no English variant.
        QCOMPARE(m->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Name"));
        // The grid's headers come from the one title table, as the chart's and the print's do.
        QCOMPARE(m->headerData(1, Qt::Horizontal).toString(),
                 englisch() ? QStringLiteral("Configuration") : QStringLiteral("Schaltung"));
        QCOMPARE(m->headerData(5, Qt::Horizontal).toString(),
                 englisch() ? QStringLiteral("V under load[V]") : QStringLiteral("Ulast[V]"));
        QCOMPARE(m->headerData(9, Qt::Horizontal).toString(),
                 englisch() ? QStringLiteral("Price[€]") : QStringLiteral("Preis[€]"));
    }

    // The texts of Qt's own dialogs and buttons.
    void qtTexte()
    {
        QDialogButtonBox knoepfe(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
        // The ampersand marking the shortcut letter depends on style and platform, so it is
        // removed from the copy that text() returns; the button keeps its own.
        QCOMPARE(knoepfe.button(QDialogButtonBox::Cancel)->text().remove(QLatin1Char('&')),
                 englisch() ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen"));
        QCOMPARE(knoepfe.button(QDialogButtonBox::Open)->text().remove(QLatin1Char('&')),
                 englisch() ? QStringLiteral("Open") : QStringLiteral("Öffnen"));
    }

    // The platform's messages are in the user's language; the cell file's
    // text inside them never is translated.
    void meldungen_data()
    {
        QTest::addColumn<Meldung>("meldung");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("english");
        // The texts passed through this helper are plain ASCII, which has the same bytes in code
        // page 1252 and in UTF-8.
        const auto mit = [](MeldungsArt art, const char* text) { return Meldung::mit1252(art, text); };
        QTest::newRow("Division") << Meldung::von(MeldungsArt::divisionDurchNullInt) << "Division durch Null"
                                  << "Division by zero";
        QTest::newRow("Überlauf") << Meldung::von(MeldungsArt::ueberlauf) << "Gleitkommaüberlauf"
                                  << "Floating point overflow";
        QTest::newRow("Integer") << mit(MeldungsArt::keinInteger, "12a") << "'12a' ist kein gültiger Integerwert"
                                 << "'12a' is not a valid integer value";
        // The inserted text is word for word one of the program's own German messages. It must
        // stay German in the English sentence, so only the sentence around it may be translated.
        QTest::newRow("Text aus der Datei")
            << mit(MeldungsArt::keinGleitkomma, "Division durch Null")
            << "'Division durch Null' ist kein gültiger Gleitkommawert"
            << "'Division durch Null' is not a valid floating point value";
        // The text looks like placeholders and must come out unchanged, so it may not be scanned
        // again once it has been inserted.
        QTest::newRow("Prozent im Text") << mit(MeldungsArt::keinInteger, "%2 %1") << "'%2 %1' ist kein gültiger Integerwert"
                                         << "'%2 %1' is not a valid integer value";
        // Path and cause are both inserted, and the path contains "%2". Filling them in one after
        // the other would put the cause into the path as well, giving "/a/Keine Berechtigung.txt";
        // both have to be replaced in one go.
        QTest::newRow("Datei") << meldungNichtGeoeffnet(QStringLiteral("/a/%2.txt"),
                                                        Meldung::von(MeldungsArt::keineBerechtigung))
                               << "Die Datei „/a/%2.txt“ kann nicht geöffnet werden: Keine Berechtigung"
                               << "The file \"/a/%2.txt\" cannot be opened: Permission denied";
        // Free text has no translation, so both languages expect the same words.
        QTest::newRow("unbekannt") << Meldung::frei("Irgendein Text") << "Irgendein Text" << "Irgendein Text";
    }
    void meldungen()
    {
        QFETCH(Meldung, meldung);
        QFETCH(QString, deutsch);
        QFETCH(QString, english);
        QCOMPARE(meldungsText(meldung), englisch() ? english : deutsch);
    }

    // Through the window: a broken number in a loaded file.
    void meldungBeimLaden()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("a.txt"));
        QVERIFY(dateiSchreiben(pfad, "{\r\nZelle\r\n52.0\r\n1.2\r\nviel\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nV\r\nNiMH\r\n\r\n"));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        f.dateiLaden(pfad);
        // Comparing the whole list also proves that there was no second error.
        QCOMPARE(rekorder.fehler, QStringList(englisch() ? QStringLiteral("Line 5: 'viel' is not a valid integer value.")
                                                         : QStringLiteral("Zeile 5: 'viel' ist kein gültiger Integerwert.")));
    }

    // The reader's line warnings after a load, in the user's language; the
    // file's text inside them stays as it is.
    void warnungBeimLaden()
    {
        QTemporaryDir ordner;
        const QString pfad = ordner.filePath(QStringLiteral("a.txt"));
        QVERIFY(dateiSchreiben(pfad, "{\r\nZelle\r\n52 g\r\n1.2\r\n2000\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nV\r\nNiMH\r\n\r\n"));
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        MeldungsRekorder rekorder;
        f.dateiLaden(pfad);
        QCOMPARE(rekorder.hinweise,
                 QStringList(englisch() ? QStringLiteral("Line 3: \"52 g\" is not a number and was read as 52.")
                                        : QStringLiteral("Zeile 3: „52 g“ ist keine Zahl und wurde als 52 gelesen.")));
    }

    // The edit dialog's position and its question before leaving a changed cell.
    void zelleBlaettern()
    {
        FensterFixture fx;
        THauptfenster& f = *fx.fenster;
        // Two cells are needed, so that there is a next one to move to and the position can read 2
        // of 2.
        f.dokument().zellenUebernehmen(std::vector<zelle>{testzelle("Zwerg 850"), testzelle("B")}, QString());
        QString frage;
        QString position;
        // The first function works inside the dialog, the second one opens it.
        mitZellDialog(
            [&](QDialog* d) {
                // The changed weight is what makes the dialog ask before it leaves the cell.
                feldSetzen(d, QStringLiteral("et_gewicht"), QStringLiteral("9"));
                // Has to be set before the click on pb_vor, which raises the question. The answer
                // is given as the button's label and so depends on the language too.
                rueckfrageVorgeben([&](const QString& text) {
                    frage = text;
                    return englisch() ? QStringLiteral("No") : QStringLiteral("Nein");
                });
                klicken(d, "pb_vor");
                // Read after the move and before the dialog is cancelled. Answering no still moves
                // on to the second cell; it only drops the change.
                position = labelText(*d, "lb_position");
                klicken(d, "pb_abbruch");
            },
            [&] { f.zelleEditierenOnClick(); });
        QCOMPARE(frage, englisch() ? QStringLiteral("Apply changes to “Zwerg 850”?")
                                   : QStringLiteral("Änderungen an „Zwerg 850“ übernehmen?"));
        QCOMPARE(position, englisch() ? QStringLiteral("Cell 2 of 2") : QStringLiteral("Zelle 2 von 2"));
    }
};

// The test has its own main function, because an application attribute is set before the
// QApplication is created.
ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // Dialogs are drawn by Qt itself, so their texts follow the language set up here and not that
    // of the desktop.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    SpracheTest test;
    // qExec() returns the number of failed tests, so the exit code is zero only when none failed.
    return QTest::qExec(&test, argc, argv);
}

#include "sprache_test.moc"
