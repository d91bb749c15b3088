// "Datei > Modelle": saving the inputs as a model, choosing it (every input
// set, "Berechne" run, caption and status bar naming it), renaming,
// deleting, exporting and importing models.

#include <QCheckBox>
#include <QInputDialog>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>

#include "core/modell.h"
#include "datei/einstellungen.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/ModellVerwaltung.h"
#include "ui/dokument/Modellbefehle.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/dokument/Schritte.h"

namespace {

// Works the model menu and the manage dialog as a user would and compares the menu entries, the
// stored models, the caption and the exported text. init() gives each test a new window over
// emptied settings, so a test finds only the models it saved itself. A modal dialog holds up the
// command that opens it, so the helpers prepare the answer first and trigger the command
// afterwards. segler() supplies the inputs for the two round trips, through the menu and through a
// file. The text below ends every expected caption.
const QString programm = QStringLiteral("Zellomat 1.2 (19.01.04)");

// Answers the next name question with this name.
void nameGeben(const QString& name)
{
    // Only prepares the answer, so it has to come before the command that asks; the name is copied
    // because the lambda runs after this function has returned.
    dialogVorgeben([name](QDialog& d) {
        auto* frage = qobject_cast<QInputDialog*>(&d);
        QVERIFY(frage != nullptr);
        frage->setTextValue(name);
        frage->accept();
    });
}

QByteArray modellDatei(const QString& pfad)
{
    // An unreadable file yields a marker instead of empty bytes, so a failed export shows up
    // plainly in the comparison.
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray("<unreadable>");
}

}  // namespace

class ModelleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<FensterFixture> f;
    // Lives as long as the test object, unlike the window, which init() builds and cleanup()
    // destroys for each test.
    QTemporaryDir ordner;

    QMenu* menu() const { return f->w<QMenu>("modelle1"); }
    QStringList modellNamen() const
    {
        // Model entries are told from the menu's other entries by their object name.
        // "modelleVerwalten1" begins with the same prefix and has to be left out by name. The
        // result keeps the menu's order, which the tests compare too.
        QStringList aus;
        for (QAction* a : menu()->actions())
            if (a->objectName().startsWith(QLatin1String("modell")) && a->objectName() != QLatin1String("modelleVerwalten1"))
                aus << a->text();
        return aus;
    }
    QAction* modellAktion(const QString& name) const
    {
        // Returns null when no entry bears the name; the callers use the result directly, so the
        // model must exist by then.
        for (QAction* a : menu()->actions())
            if (a->text() == name && a->objectName().startsWith(QLatin1String("modell"))) return a;
        return nullptr;
    }
    void alsModell(const QString& name)
    {
        // The name comes first: trigger() opens the question and returns only when it has been
        // answered.
        nameGeben(name);
        aktion(*f->fenster, "alsModellSpeichern1")->trigger();
    }
    // The manage dialog, worked by `handeln` and then closed.
    void verwalten(const std::function<void(ModellVerwaltung&)>& handeln)
    {
        // `handeln` runs while the dialog is open, so it can open further questions from it;
        // accept() then lets the menu command return.
        mitModalemDialog(
            [&](QDialog* d) {
                auto* v = qobject_cast<ModellVerwaltung*>(d);
                QVERIFY(v != nullptr);
                handeln(*v);
                d->accept();
            },
            [&] { aktion(*f->fenster, "modelleVerwalten1")->trigger(); });
    }
    // The name must be the object name of a button in the dialog, since the result of the search
    // is used unchecked.
    static void knopf(ModellVerwaltung& v, const char* name) { v.findChild<QPushButton*>(QLatin1String(name))->click(); }
    // Rows count from 0, in the order of the list.
    static void waehlen(ModellVerwaltung& v, int zeile) { v.findChild<QListWidget*>(QStringLiteral("modellListe"))->setCurrentRow(zeile); }

    // Inputs that differ from the defaults in every part a model holds.
    void segler()
    {
        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("10"));
        f->tippeUeber(f->feld("et_maxSpannung"), QStringLiteral("12"));
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("20"));
        f->w<QCheckBox>("cb_NiCd")->setChecked(false);
        // This condition appears again as "Entladezeit >= 4" in the exported file, where
        // exportUndImport() looks for it.
        f->fenster->dokument().bedingungenSetzen({{spalteEntladezeit, Vergleich::mindestens, 4}});
        Annahmen a;
        a.zusatzGewichtGramm = 2;
        a.flug.profil = {{30, LastArt::prozent, 100}, {60, LastArt::prozent, 40}};
        a.flug.landungMinuten = 6;
        f->fenster->dokument().annahmenSetzen(a);
        aktion(*f->fenster, "mehrFlugzeit")->setChecked(true);
    }

private slots:
    void initTestCase()
    {
        // Qt's own dialogs are widgets whose children a test can find and click; native ones are
        // not.
        QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
        spracheEinrichten(*QCoreApplication::instance());
    }
    void init()
    {
        // Emptied before the window is built, so that it starts without the models of the test
        // before.
        Einstellungen::oeffnen().clear();
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup()
    {
        // Drops an answer that was not used, so it cannot reach a dialog of the next test.
        dialogVorgeben({});
        f.reset();
    }

    // Saved, the inputs changed, the model chosen: every input comes back,
    // the packs are computed, and caption and status bar name the model.
    void speichernUndWaehlen()
    {
        // Three Li cells in series give 11.1 V and nine Ni cells 10.8 V, both within the 10 to 12
        // that segler() enters, so that range leaves room for packs.
        f->zellenLaden({testZelle("Li", 3.7F, 2000, 20.0F, "LiPo"), testZelle("Ni", 1.2F, 2000, 20.0F, "NiMH")});
        segler();
        // Taken before the model is saved, so it does not carry the model's name; the name is
        // evened out before the comparison below.
        const Modell vorher = f->fenster->modellStand();
        alsModell(QStringLiteral("Easy Glider"));
        QCOMPARE(modellNamen(), QStringList{"Easy Glider"});
        QCOMPARE(Modellbefehle::gespeicherte().size(), 1U);

        f->tippeUeber(f->feld("et_minSpannung"), QStringLiteral("8"));
        f->tippeUeber(f->feld("et_maxStrom"), QStringLiteral("5"));
        f->w<QCheckBox>("cb_NiCd")->setChecked(true);
        f->fenster->dokument().bedingungenSetzen({});
        f->fenster->dokument().annahmenSetzen(Annahmen{});
        aktion(*f->fenster, "mehrFlugzeit")->setChecked(false);
        // Proves that the inputs really differ now; without this the equality after choosing the
        // model would show nothing.
        QVERIFY(!(f->fenster->modellStand() == vorher));

        modellAktion(QStringLiteral("Easy Glider"))->trigger();
        // Choosing the model starts the computation; the packs and its inputs may be read only
        // once the result is there.
        aufErgebnisWarten(*f->fenster);
        Modell nachher = f->fenster->modellStand();
        nachher.name = vorher.name;
        // The texts are compared first because a failure then prints the difference; the
        // comparison of the models after it gives only yes or no.
        QCOMPARE(modellText(nachher), modellText(vorher));
        QVERIFY(nachher == vorher);
        QVERIFY(f->fenster->bestand().anzahlPacks() > 0);
        // These are the inputs the packs were computed with: 20 from the model, not the 5 typed in
        // between.
        QCOMPARE(f->fenster->bestand().eingabe().maxStrom, 20);
        QCOMPARE(f->fenster->bestand().eingabe().annahmen.flug.landungMinuten, 6.0);
        QVERIFY(aktion(*f->fenster, "mehrFlugzeit")->isChecked());
        // There is no star after the file name: setting the inputs from a model does not change
        // the cell file.
        QCOMPARE(f->fenster->windowTitle(), QStringLiteral("Easy Glider – geladen.txt – ") + programm);
        QVERIFY2(f->fenster->statusBar()->currentMessage().contains(QStringLiteral("Easy Glider")),
                 qPrintable(f->fenster->statusBar()->currentMessage()));
        QVERIFY(modellAktion(QStringLiteral("Easy Glider"))->isChecked());
        // The chosen conditions and assumptions are what the next start reads.
        QCOMPARE(f->fenster->dokument().bedingungen().size(), 1U);

        // Saved again under the same name: replaced, not added.
        alsModell(QStringLiteral("Easy Glider"));
        QCOMPARE(Modellbefehle::gespeicherte().size(), 1U);
    }

    // The caption with and without a model, with the change mark where it
    // is without one.
    void titel_data()
    {
        QTest::addColumn<QString>("datei");
        QTest::addColumn<bool>("geaendert");
        QTest::addColumn<QString>("modell");
        QTest::addColumn<QString>("titel");
        QTest::newRow("nichts") << "" << false << "" << programm;
        // Without a file and without changes no file part appears at all; compare the last row,
        // where a change brings in a placeholder name.
        QTest::newRow("nur Modell") << "" << false << "Segler" << "Segler – " + programm;
        QTest::newRow("Datei geändert") << "/x/akkus.txt" << true << "" << "akkus.txt* – " + programm;
        QTest::newRow("Modell und Datei") << "/x/akkus.txt" << true << "Easy Glider"
                                          << "Easy Glider – akkus.txt* – " + programm;
        // Unsaved cells without a file need a name to carry the star, and that name depends on the
        // language of the interface.
        QTest::newRow("Modell ohne Datei") << "" << true << "Segler"
                                           << "Segler – " + (englischeOberflaeche() ? QStringLiteral("Untitled")
                                                                                    : QStringLiteral("Unbenannt")) +
                                                  "* – " + programm;
    }
    void titel()
    {
        QFETCH(QString, datei);
        QFETCH(bool, geaendert);
        QFETCH(QString, modell);
        QFETCH(QString, titel);
        // Calls the function that builds the caption directly, so the paths in the table need not
        // exist.
        QCOMPARE(fensterTitel(datei, geaendert, modell), titel);
    }

    // Renaming and deleting in the manage dialog; a chosen model renamed is
    // no longer named in the caption.
    void umbenennenUndLoeschen()
    {
        alsModell(QStringLiteral("Eins"));
        alsModell(QStringLiteral("Zwei"));
        alsModell(QStringLiteral("Drei"));
        QCOMPARE(modellNamen(), (QStringList{"Eins", "Zwei", "Drei"}));
        // Row 0, "Eins", asks for the name "Zwei", which is taken, and becomes "Zwei (2)" in the
        // same place. Row 1 is then the old "Zwei" and is deleted, leaving "Zwei (2)" and "Drei".
        verwalten([&](ModellVerwaltung& v) {
            waehlen(v, 0);
            nameGeben(QStringLiteral("Zwei"));
            knopf(v, "pb_umbenennen");
            waehlen(v, 1);
            knopf(v, "pb_loeschen");
        });
        // A name in use gets a number.
        QCOMPARE(modellNamen(), (QStringList{"Zwei (2)", "Drei"}));
        // Saving a model also makes it the chosen one, so the last one saved is named, and
        // changing the other two leaves that alone.
        QCOMPARE(f->fenster->windowTitle(), QStringLiteral("Drei – ") + programm);
        verwalten([&](ModellVerwaltung& v) {
            // After the deletion row 1 is "Drei", the model the caption names.
            waehlen(v, 1);
            nameGeben(QStringLiteral("Segler"));
            knopf(v, "pb_umbenennen");
        });
        QCOMPARE(modellNamen(), (QStringList{"Zwei (2)", "Segler"}));
        modellAktion(QStringLiteral("Segler"))->trigger();
        aufErgebnisWarten(*f->fenster);
        QVERIFY(f->fenster->windowTitle().startsWith(QStringLiteral("Segler – ")));
    }

    // Exported as the model file the command line reads; imported back as a
    // new model, a name in use numbered, a file without a name line named
    // after the file, a bad file refused with its line.
    void exportUndImport()
    {
        segler();
        alsModell(QStringLiteral("Easy Glider"));
        const QString pfad = ordner.filePath(QStringLiteral("glider.modell"));
        verwalten([&](ModellVerwaltung& v) {
            waehlen(v, 0);
            // Has to be set before the click, which asks for the file name at once.
            DateiDialog::dateinameVorgeben(pfad);
            knopf(v, "pb_exportieren");
        });
        // The file must hold exactly the text of the stored model, byte for byte.
        const std::string erwartet = modellText(Modellbefehle::gespeicherte().front());
        QCOMPARE(modellDatei(pfad), QByteArray(erwartet.data(), static_cast<qsizetype>(erwartet.size())));
        // The condition contains spaces, so it stands in quotes as one value on its own line.
        QVERIFY(modellDatei(pfad).contains("--bedingung \"Entladezeit >= 4\"\n"));

        const QString ohneName = ordner.filePath(QStringLiteral("Kunstflug.modell"));
        QFile datei(ohneName);
        QVERIFY(datei.open(QIODevice::WriteOnly));
        // Has no name line, so the import takes "Kunstflug" from the file name.
        datei.write("--min 14\n--max 16\n");
        // Closing writes out the buffered text; the import reads the file by its path.
        datei.close();
        const QString falsch = ordner.filePath(QStringLiteral("falsch.modell"));
        QFile f2(falsch);
        QVERIFY(f2.open(QIODevice::WriteOnly));
        f2.write("--min 14\n--gibts nicht\n");
        f2.close();

        // Must exist before the imports, since it collects the error message of the refused file.
        MeldungsRekorder rekorder;
        verwalten([&](ModellVerwaltung& v) {
            // The order matters: the models are appended as they are imported, and the refused
            // file adds none.
            for (const QString& p : {pfad, ohneName, falsch}) {
                DateiDialog::dateinameVorgeben(p);
                knopf(v, "pb_importieren");
            }
        });
        QCOMPARE(modellNamen(), (QStringList{"Easy Glider", "Easy Glider (2)", "Kunstflug"}));
        QCOMPARE(rekorder.fehler.size(), 1);
        QVERIFY2(rekorder.fehler.front().contains(englischeOberflaeche() ? QStringLiteral("line 2") : QStringLiteral("Zeile 2")),
                 qPrintable(rekorder.fehler.front()));
        const std::vector<Modell> modelle = Modellbefehle::gespeicherte();
        Modell wieder = modelle[1];
        // The copy differs from the original by the number in its name alone; with that evened
        // out, everything else must have survived the file.
        wieder.name = modelle[0].name;
        QVERIFY(wieder == modelle[0]);
        QCOMPARE(modelle[2].eingabe.minSpannung, 14);
        QCOMPARE(modelle[2].eingabe.maxSpannung, 16);
    }
};

ZELLOMAT_QTEST(ModelleTest)
#include "modelle_test.moc"
