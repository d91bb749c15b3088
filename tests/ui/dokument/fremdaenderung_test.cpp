// A cell file changed by someone else between the load and "Speichern" is
// not overwritten unasked: real files, changed, touched or deleted on disk,
// and the question answered through its seam.

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testhilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"

using namespace zellhilfe;

namespace {

// Each table row sends one scenario through speichern(): load a file with one cell, append a
// second in the window, disturb the file on disk, trigger a save command, then compare the
// questions, bytes, cells and change mark. vorgabeIstAbbrechen() does the same with the real
// message box instead of a prepared answer. The questions are compared word for word and contain
// the file name, so these texts and datei() must agree on it.
const QString fremdFrage = QStringLiteral("„akkus.txt“ wurde außerhalb von Zellomat geändert. Trotzdem speichern?");
const QString ersetzenFrage = QStringLiteral("„akkus.txt“ gibt es schon.\nSoll die Datei ersetzt werden?");

}  // namespace

class FremdaenderungTest : public QObject {
    Q_OBJECT

private:
    // Shared by every row, so a file left by one row is still there for the next; each test
    // therefore starts by writing its own content.
    QTemporaryDir ordner;
    QString datei() const { return ordner.filePath(QStringLiteral("akkus.txt")); }

private slots:
    void speichern_data();
    void speichern();
    void vorgabeIstAbbrechen();
};

// What happened to the file meanwhile, the command, the answers given in
// turn, and then the questions asked, the file's bytes and the document.
void FremdaenderungTest::speichern_data()
{
    QTest::addColumn<QString>("draussen");  // "fremd", "beruehrt", "geloescht", "selbst gespeichert"
    QTest::addColumn<bool>("unter");        // "...speichern unter" onto the same file
    // One answer per expected question, in the order they are asked; an empty list means the save
    // must not ask at all.
    QTest::addColumn<QStringList>("antworten");
    QTest::addColumn<QStringList>("fragen");
    QTest::addColumn<QByteArray>("dateiDanach");
    QTest::addColumn<QStringList>("zellenDanach");
    QTest::addColumn<bool>("geaendertDanach");

    // The bytes a completed save leaves: the loaded cell, then the appended one.
    const QByteArray eigen = datensatz("Alt") + datensatz("Neu");
    const QByteArray fremd = datensatz("Fremd");
    const QStringList eigene{"Alt", "Neu"};
    QTest::newRow("fremd, Speichern") << "fremd" << false << QStringList{"Speichern"} << QStringList{fremdFrage}
                                      << eigen << eigene << false;
    // Reloading drops the appended "Neu": the cells become those on disk and count as unchanged.
    QTest::newRow("fremd, Neu laden") << "fremd" << false << QStringList{"Neu laden"} << QStringList{fremdFrage}
                                      << fremd << QStringList{"Fremd"} << false;
    QTest::newRow("fremd, Abbrechen") << "fremd" << false << QStringList{"Abbrechen"} << QStringList{fremdFrage}
                                      << fremd << eigene << true;
    // Escape must end like "Abbrechen": the foreign bytes stay on disk and "Neu" stays unsaved.
    QTest::newRow("fremd, Escape") << "fremd" << false << QStringList{""} << QStringList{fremdFrage} << fremd
                                   << eigene << true;
    // A newer time over identical bytes is no foreign change, so nothing is asked.
    QTest::newRow("nur die Zeit neu") << "beruehrt" << false << QStringList{} << QStringList{} << eigen << eigene
                                      << false;
    // With the file gone there is nothing to overwrite, so the save writes it anew without a
    // question.
    QTest::newRow("geloescht") << "geloescht" << false << QStringList{} << QStringList{} << eigen << eigene << false;
    // The program's own save must not count as foreign at the next one, which adds the third
    // record unasked.
    QTest::newRow("nach eigenem Speichern")
        << "selbst gespeichert" << false << QStringList{} << QStringList{} << eigen + datensatz("Neu2")
        << QStringList{"Alt", "Neu", "Neu2"} << false;
    // "Ja" to replacing the file does not cover the foreign change: the second question still
    // follows, and its answer decides.
    QTest::newRow("unter, Ja, Speichern") << "fremd" << true << QStringList{"Ja", "Speichern"}
                                          << QStringList{ersetzenFrage, fremdFrage} << eigen << eigene << false;
    QTest::newRow("unter, Ja, Abbrechen") << "fremd" << true << QStringList{"Ja", "Abbrechen"}
                                          << QStringList{ersetzenFrage, fremdFrage} << fremd << eigene << true;
}

void FremdaenderungTest::speichern()
{
    QFETCH(QString, draussen);
    QFETCH(bool, unter);
    QFETCH(QStringList, antworten);
    QFETCH(QStringList, fragen);
    QFETCH(QByteArray, dateiDanach);
    QFETCH(QStringList, zellenDanach);
    QFETCH(bool, geaendertDanach);

    const QByteArray alt = datensatz("Alt");
    QVERIFY(dateiSchreiben(datei(), alt));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    f.dateiLaden(datei());
    // Makes sure the load worked before the edit; otherwise the later comparisons would test
    // something else.
    QCOMPARE(zellNamen(f), QStringList{"Alt"});
    f.dokument().zelleAnhaengen(testzelle("Neu"));

    if (draussen == "fremd") QVERIFY(dateiSchreiben(datei(), datensatz("Fremd")));
    if (draussen == "geloescht") QVERIFY(QFile::remove(datei()));
    if (draussen == "beruehrt") {
        // The same bytes written again an hour later.
        QVERIFY(dateiSchreiben(datei(), alt));
        QFile d(datei());
        QVERIFY(d.open(QIODevice::ReadWrite));
        // A whole hour ahead, so that the time differs from the loaded one however coarsely the
        // file system stores it.
        QVERIFY(d.setFileTime(QDateTime::currentDateTime().addSecs(3600), QFileDevice::FileModificationTime));
    }
    if (draussen == "selbst gespeichert") {
        // Runs before any answer is prepared; the next line proves that it saved, and "Neu2" then
        // gives the second save something to write.
        aktion(f, "speichern1")->trigger();
        QVERIFY(!f.dokument().geaendert());
        f.dokument().zelleAnhaengen(testzelle("Neu2"));
    }

    QStringList gefragt;
    for (const QString& antwort : antworten) {
        // The answer is copied because the lambda runs after this loop has ended, while gefragt is
        // a reference that collects the questions in order.
        rueckfrageVorgeben([&gefragt, antwort](const QString& frage) {
            gefragt << frage;
            return antwort;
        });
    }
    if (unter)
        mitZelldatei(datei(), [&] { aktion(f, "speichernunter1")->trigger(); });
    else
        aktion(f, "speichern1")->trigger();
    // The prepared answers refer to the local gefragt, so none may remain after this method.
    rueckfrageVorgeben({});

    // Fails on a question too many as well as on one that was never asked.
    QCOMPARE(gefragt, fragen);
    QCOMPARE(dateiInhalt(datei()), dateiDanach);
    QCOMPARE(zellNamen(f), zellenDanach);
    QCOMPARE(f.dokument().geaendert(), geaendertDanach);
    // Checked both ways: a row that expects no change also demands a caption without the star.
    QCOMPARE(f.windowTitle().startsWith(QStringLiteral("akkus.txt*")), geaendertDanach);
}

// In the real box Return cancels: overwriting someone's work takes a click.
void FremdaenderungTest::vorgabeIstAbbrechen()
{
    QVERIFY(dateiSchreiben(datei(), datensatz("Alt")));
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    f.dateiLaden(datei());
    f.dokument().zelleAnhaengen(testzelle("Neu"));
    QVERIFY(dateiSchreiben(datei(), datensatz("Fremd")));
    QStringList knoepfe;
    // The first function works the box while the second, which opened it, is still waiting inside
    // the save command.
    mitModalemDialog(
        [&](QDialog* d) {
            auto* box = qobject_cast<QMessageBox*>(d);
            QVERIFY(box != nullptr);
            QCOMPARE(box->text(), fremdFrage);
            // Noted as text now, because the box is no longer available when the names are
            // compared below.
            for (QAbstractButton* k : box->buttons()) knoepfe << k->text();
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("Abbrechen"));
            // Sent to the box and not to a button, so it is the default button that reacts.
            QTest::keyClick(box, Qt::Key_Return);
        },
        [&] { aktion(f, "speichern1")->trigger(); });
    // The order of the buttons is not under test; sorting leaves only their names to compare.
    knoepfe.sort();
    QCOMPARE(knoepfe, (QStringList{"Abbrechen", "Neu laden", "Speichern"}));
    QCOMPARE(dateiInhalt(datei()), datensatz("Fremd"));
    QVERIFY(f.dokument().geaendert());
}

ZELLOMAT_QTEST(FremdaenderungTest)
#include "fremdaenderung_test.moc"
