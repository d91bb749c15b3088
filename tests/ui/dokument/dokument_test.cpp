// The document's announcements and the window's one grid refresh per
// command: which signals a load, a "Berechne", an edit and a save send, in
// which order, and how often.

#include <QSignalSpy>
#include <QTemporaryDir>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/dokument/Dokument.h"
#include "ui/packs/packmodell.h"

class DokumentTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;
    QTemporaryDir ordner;
    QStringList folge;

    // Records the signals of the document and the grid's model in order.
    void mithoeren()
    {
        folge.clear();
        Dokument* d = &f->fenster->dokument();
        connect(d, &Dokument::zellenGeaendert, this, [this] { folge << "zellen"; });
        connect(d, &Dokument::packsGeaendert, this, [this] { folge << "packs"; });
        connect(d, &Dokument::dateiZustandGeaendert, this, [this] { folge << "datei"; });
        connect(&f->fenster->packModell(), &PackModell::aktualisiert, this, [this] { folge << "tabelle"; });
    }

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
        mithoeren();
    }
    void cleanup() { f.reset(); }

    // The window reads the cell announcement first (it was connected
    // first) and empties the grid in it, so "tabelle" comes before the
    // announcement reaches this listener.
    void ladenMeldetZellenDateiUndEinmalTabelle()
    {
        f->zellenLaden({testZelle("A", 1.2F, 2000, 5.0F)});
        QCOMPARE(folge, (QStringList{"tabelle", "zellen", "datei"}));
        QVERIFY(f->fenster->dokument().datei().endsWith(QLatin1String("geladen.txt")));
        QVERIFY(!f->fenster->dokument().geaendert());
        QCOMPARE(labelText(*f->fenster, "verfuegbareZellenLabel"), QStringLiteral("1"));
    }

    // The comparison window used to redraw twice, once empty.
    void berechneMeldetPacksUndEinmalTabelle()
    {
        f->zellenSetzen({testZelle("A", 1.2F, 2000, 5.0F)});
        folge.clear();
        f->berechne();
        QCOMPARE(folge, (QStringList{"packs", "tabelle"}));
        QCOMPARE(labelText(*f->fenster, "AnzahlPacksLabel"), QString::number(f->fenster->bestand().anzahlPacks()));
        // A click over the grid refreshes once and changes no table.
        folge.clear();
        f->zelleLoslassen(1, 0);
        QCOMPARE(folge, QStringList{"tabelle"});
    }

    // The first change since the load also changes the file state; later
    // ones only the cells. Saving makes the file current and unchanged.
    void aendernUndSpeichern()
    {
        Dokument& d = f->fenster->dokument();
        d.zelleAnhaengen(testzelle("Neu"));
        QCOMPARE(folge, (QStringList{"zellen", "datei"}));
        QVERIFY(d.geaendert());
        QCOMPARE(labelText(*f->fenster, "verfuegbareZellenLabel"), QStringLiteral("1"));
        QVERIFY(aktion(*f->fenster, "ZelleEditieren")->isEnabled());
        // An edit empties the grid, which the window does on the announcement.
        folge.clear();
        d.zelleErsetzen(0, testzelle("Anders"));
        QCOMPARE(folge, (QStringList{"tabelle", "zellen"}));

        folge.clear();
        const QString pfad = ordner.filePath(QStringLiteral("neu.txt"));
        zellhilfe::mitZelldatei(pfad, [&] { f->fenster->speichernunter1Click(); });
        QCOMPARE(folge, (QStringList{"zellen", "datei"}));
        QCOMPARE(d.datei(), pfad);
        QVERIFY(!d.geaendert());

        folge.clear();
        d.zelleLoeschen(0);
        QCOMPARE(folge, (QStringList{"tabelle", "zellen", "datei"}));
        QCOMPARE(labelText(*f->fenster, "verfuegbareZellenLabel"), QStringLiteral("0"));
        QVERIFY(!aktion(*f->fenster, "ZelleEditieren")->isEnabled());
    }

    // A file that is refused changes nothing and announces nothing.
    void abgelehntesLadenMeldetNichts()
    {
        MeldungsRekorder rekorder;
        f->fenster->dateiLaden(ordner.filePath(QStringLiteral("fehlt.txt")));
        QCOMPARE(rekorder.fehler.size(), 1);
        QCOMPARE(folge, QStringList());
        QCOMPARE(f->fenster->dokument().datei(), QString());
    }
};

ZELLOMAT_QTEST(DokumentTest)
#include "dokument_test.moc"
