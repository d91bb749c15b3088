// The add, edit and delete commands through the main window.

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/text/fehler.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/zellen/ZellBefehle.h"
#include "ui/zellen/ZelleEditieren.h"
#include "ui/zellen/ZelleHinzufuegen.h"
#include "ui/zellen/ZelleLoeschen.h"
#include "ui/zellen/Zellenliste.h"

using namespace zellhilfe;

// In the tests that open a dialog, mitZellDialog gets two functions: the first works inside the
// open dialog, the second issues the command that opens it. What the first one sees is copied into
// locals and checked once the command has returned.
class ZellbefehleTest : public QObject {
    Q_OBJECT

private slots:
    void hinzufuegen_data();
    void hinzufuegen();
    void hinzufuegenSchliessen_data();
    void hinzufuegenSchliessen();
    void hinzufuegenErsteZelle();
    void hinzufuegenVoll();
    void editierenBefehl_data();
    void editierenBefehl();
    void loeschenBefehl_data();
    void loeschenBefehl();
    void ausDerZellenliste_data();
    void ausDerZellenliste();

private:
    // The main window, its grid listing the packs of `anzahl` cells.
    std::unique_ptr<FensterFixture> fensterMitPacks(int anzahl);
};

// Builds the starting point of the tests that watch the grid: cells set, calculation started,
// result awaited. Without the wait a caller could count the grid's rows before the result is
// there. The caller owns the fixture and with it the window.
std::unique_ptr<FensterFixture> ZellbefehleTest::fensterMitPacks(int anzahl)
{
    auto fx = std::make_unique<FensterFixture>();
    std::vector<zelle> zellen;
    // One-letter names, so i = 0, 1, 2 gives A, B, C. Joined together they show at once which
    // cells are left and in what order.
    for (int i = 0; i < anzahl; ++i) zellen.push_back(testzelle(std::string(1, static_cast<char>('A' + i))));
    fx->zellenSetzen(zellen);
    fx->fenster->calculate_OnClick();
    aufErgebnisWarten(*fx->fenster);
    return fx;
}

// Each row changes one entry of an otherwise valid list of texts; feld is its index in that list.
// A refused text yields either an error or a hint, never both, and gewicht is compared only when
// the cell was added.
void ZellbefehleTest::hinzufuegen_data()
{
    QTest::addColumn<int>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hinzugefuegt");
    QTest::addColumn<float>("gewicht");
    QTest::addColumn<QString>("fehler");
    QTest::addColumn<QString>("hinweis");
    // The weight that gueltigeTexte() supplies, expected wherever a row leaves the weight alone
    // and the cell is added. In rows that are refused it only fills the column.
    const float ohne = 52.0F;
    // Conversion messages name the field first.
    const auto gleitkomma = [](const char* feld, const char* t) {
        return QStringLiteral("%1: '%2' ist kein gültiger Gleitkommawert.").arg(QString::fromUtf8(feld), t);
    };
    const auto integer = [](const char* t) {
        return QStringLiteral("Kapazität [mAh]: '%1' ist kein gültiger Integerwert.").arg(t);
    };
    // An empty field is reported as a hint, a text that does not convert as an error, so the two
    // end up in different columns.
    const auto leer = [](const char* n) { return QStringLiteral("Bitte das Feld „%1“ ausfüllen.").arg(n); };
    QTest::newRow("Gewicht 1,5") << 1 << "1,5" << true << 1.5F << "" << "";
    QTest::newRow("Gewicht 1.5") << 1 << "1.5" << true << 1.5F << "" << "";
    // Blanks around a decimal number are accepted, while the integer field refuses even one
    // trailing blank, as the row with "12 " shows.
    QTest::newRow("Gewicht mit Leerzeichen") << 1 << " 1,5 " << true << 1.5F << "" << "";
    // 1,5e2 is 1.5 times 100, so 150 is stored: the decimal comma works together with an exponent.
    QTest::newRow("Gewicht Exponent") << 1 << "1,5e2" << true << 150.0F << "" << "";
    // Zero is the lower limit and belongs to the valid range: -3 is refused here, 0 is stored in
    // the next row and, for the weight, without any hint.
    QTest::newRow("Gewicht negativ") << 1 << "-3" << false << ohne << "Gewicht [g] darf nicht negativ sein." << "";
    QTest::newRow("Gewicht 0") << 1 << "0" << true << 0.0F << "" << "";
    QTest::newRow("Gewicht Buchstaben") << 1 << "abc" << false << ohne << gleitkomma("Gewicht [g]", "abc") << "";
    QTest::newRow("Gewicht 12abc") << 1 << "12abc" << false << ohne << gleitkomma("Gewicht [g]", "12abc") << "";
    // Digit grouping is not understood: a point and a comma in one number make it invalid instead
    // of giving 1234.5.
    QTest::newRow("Gewicht 1.234,5") << 1 << "1.234,5" << false << ohne << gleitkomma("Gewicht [g]", "1.234,5") << "";
    // 1e39 is well formed but exceeds the largest float, about 3.4e38, and has to be refused
    // rather than stored as infinity.
    QTest::newRow("Gewicht zu gross") << 1 << "1e39" << false << ohne << gleitkomma("Gewicht [g]", "1e39") << "";
    // A single blank is not an empty field: it passes the check for missing input and fails in the
    // conversion, so an error is expected and no hint.
    QTest::newRow("Preis Leerzeichen") << 7 << " " << false << ohne << gleitkomma("Preis [€]", " ") << "";
    QTest::newRow("Kapazitaet 1,5") << 3 << "1,5" << false << ohne << integer("1,5") << "";
    QTest::newRow("Kapazitaet Leerzeichen") << 3 << "   " << false << ohne << integer("   ") << "";
    QTest::newRow("Kapazitaet Leerzeichen dahinter") << 3 << "12 " << false << ohne << integer("12 ") << "";
    QTest::newRow("Name leer") << 0 << "" << false << ohne << "" << leer("Name");
    QTest::newRow("Kapazitaet leer") << 3 << "" << false << ohne << "" << leer("Kapazität [mAh]");
    QTest::newRow("Innenwiderstand leer") << 4 << "" << false << ohne << "" << leer("Innenwiderstand [Ohm]");
    QTest::newRow("Typ leer") << 9 << "" << false << ohne << "" << leer("Zellentyp");
    // The name is plain text with nothing to convert, so two blanks count as filled in and are
    // stored untrimmed.
    QTest::newRow("Name nur Leerzeichen") << 0 << "  " << true << ohne << "" << "";
    // A zero value is stored, with what it will cause.
    const auto null = [](const char* feld, const char* folge) {
        // The cell is called Neu because hinzufuegen() starts from gueltigeTexte("Neu") and the
        // rows using this message leave the name as it is.
        return QStringLiteral("Zelle „Neu“: %1 0 – %2").arg(QString::fromUtf8(feld), QString::fromUtf8(folge));
    };
    QTest::newRow("Kapazitaet 0") << 3 << "0" << true << ohne << "" << null("Kapazität", "Preis/Ah bleibt leer.");
    QTest::newRow("Spannung 0") << 2 << "0" << true << ohne << ""
                                << null("Spannung", "„Berechne“ bricht bei dieser Zelle ab.");
    QTest::newRow("Idauer 0") << 5 << "0,0" << true << ohne << ""
                              << null("Dauerstrom", "„Berechne“ bricht bei dieser Zelle ab.");
}

// "Hinzufügen" checks every field first: a field that is empty or does not
// convert keeps the dialog open with everything typed, focused on that field.
void ZellbefehleTest::hinzufuegen()
{
    QFETCH(int, feld);
    QFETCH(QString, text);
    QFETCH(bool, hinzugefuegt);
    QFETCH(float, gewicht);
    QFETCH(QString, fehler);
    QFETCH(QString, hinweis);
    const auto fx = fensterMitPacks(1);
    const auto& f = fx->fenster;
    // Adding must leave the grid as it was, unlike editing and deleting. The count has to be above
    // zero first, or the later comparison would also hold for a grid that had been empty all
    // along.
    const int zeilen = gridZeilen(*f);
    QVERIFY(zeilen > 0);
    MeldungsRekorder rekorder;
    QStringList texte = gueltigeTexte("Neu");
    texte[feld] = text;
    bool offen = false;
    QStringList danach;
    QString fokus;
    QString sollFokus;
    QString markiert;
    mitZellDialog(
        [&](QDialog* d) {
            // QCOMPARE returns from the function it stands in, here the lambda. A failure marks
            // the test as failed, but the checks after mitZellDialog still run.
            QCOMPARE(d, static_cast<QDialog*>(ZelleHinzufuegenDialog));
            felderFuellen(d, texte);
            klicken(d, "pb_okHinzufuegen");
            // Visibility tells the outcome: an accepted cell closes the dialog, a refused one
            // leaves it open. Only in the second case are there fields and a focus to look at.
            offen = d->isVisible();
            if (!offen) return;
            danach = feldTexte(d);
            // Relies on felder() listing the widgets in the same order as the texts, so that one
            // index serves both. It has to stand before the next line, where a local feld hides
            // the index.
            if (QWidget* soll = felder(d).value(feld)) sollFokus = soll->objectName();
            QWidget* feld = fokusFeld(d);
            // Names are kept instead of pointers, because the comparison takes place after the
            // dialog has ended.
            fokus = feld ? feld->objectName() : QString();
            // The type field is a combo box, for which the cast gives null and markiert stays
            // empty. That fits its row, where the text is empty as well.
            if (auto* e = qobject_cast<QLineEdit*>(feld)) markiert = e->selectedText();
            // A dialog that refused its input is still open and must be cancelled, or the command
            // that opened it would not return.
            klicken(d, "pb_abbruch");
        },
        [&] { f->zelleHinzufuegenClick(); });
    QCOMPARE(ZelleHinzufuegenDialog, nullptr);
    // The whole list is compared, so a second message or an unexpected one fails the test just as
    // a missing one does.
    QCOMPARE(rekorder.fehler, fehler.isEmpty() ? QStringList() : QStringList(fehler));
    QCOMPARE(rekorder.hinweise, hinweis.isEmpty() ? QStringList() : QStringList(hinweis));
    QCOMPARE(offen, !hinzugefuegt);
    if (offen) {
        QCOMPARE(danach, texte);
        QCOMPARE(fokus, sollFokus);
        // After a conversion error the offending text is selected, ready to be typed over. After a
        // hint the field is empty and nothing can be selected.
        QCOMPARE(markiert, fehler.isEmpty() ? QString() : text);
    }
    QCOMPARE(f->bestand().anzahlZellen(), hinzugefuegt ? 2 : 1);
    QCOMPARE(labelText(*f, "verfuegbareZellenLabel"), QString::number(hinzugefuegt ? 2 : 1));
    QCOMPARE(gridZeilen(*f), zeilen);
    if (hinzugefuegt) {
        // Index 0 is cell A from the fixture; a new cell is appended behind it.
        const zelle& z = f->bestand().zellen()[1];
        QCOMPARE(z.getGewicht(), gewicht);
        // Cell names are held as Windows-1252 bytes and have to be converted before they can be
        // compared with the QString that was typed.
        QCOMPARE(ausCp1252(z.getName()), texte[0]);
    }
}

void ZellbefehleTest::hinzufuegenSchliessen_data()
{
    QTest::addColumn<QString>("wie");
    QTest::addColumn<bool>("hinzugefuegt");
    QTest::newRow("Abbruch") << "Abbruch" << false;
    QTest::newRow("Schliessfeld") << "Schliessfeld" << false;
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Hinzufuegen") << "Hinzufuegen" << true;
    QTest::newRow("Return") << "Return" << true;
}

// Only "Hinzufügen" and Return add; every way of cancelling adds nothing.
// Texts with commas lose them, and the user is told before the cell is
// stored; any typed type is kept.
void ZellbefehleTest::hinzufuegenSchliessen()
{
    QFETCH(QString, wie);
    QFETCH(bool, hinzugefuegt);
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    MeldungsRekorder rekorder;
    // Same field order as the indices in hinzufuegen_data(). Commas in the numbers are decimal
    // separators, so 52,5 becomes 52.5; those in the name, supplier and type cannot be stored and
    // turn into points.
    const QStringList texte = {"Zelle, neu", "52,5", "1,2", "2000", "0,0045", "30", "60", "5,5", "Versand, GmbH",
                               "Li,Ion"};
    mitZellDialog(
        [&](QDialog* d) {
            felderFuellen(d, texte);
            if (wie == "Abbruch") klicken(d, "pb_abbruch");
            if (wie == "Schliessfeld") d->close();
            if (wie == "Escape") QTest::keyClick(d, Qt::Key_Escape);
            if (wie == "Hinzufuegen") klicken(d, "pb_okHinzufuegen");
            // Return goes to a line edit and not to the button, which checks that the dialog
            // itself takes the key as confirmation.
            if (wie == "Return") QTest::keyClick(d->findChild<QLineEdit*>("et_preis"), Qt::Key_Return);
        },
        [&] { f.zelleHinzufuegenClick(); });
    QCOMPARE(rekorder.fehler, QStringList());
    const QString komma = QStringLiteral(" gespeichert: die Zelldatei erlaubt dort kein Komma.");
    // All three replacements are reported in one hint, one per line, so the list holds a single
    // string. Only the comma changes: the blank behind it stays, giving "Zelle. neu".
    QCOMPARE(rekorder.hinweise, hinzugefuegt ? QStringList{"Name „Zelle, neu“ wird als „Zelle. neu“" + komma + "\n"
                                                           "Anbieter „Versand, GmbH“ wird als „Versand. GmbH“" + komma +
                                                           "\nZellentyp „Li,Ion“ wird als „Li.Ion“" + komma}
                                             : QStringList());
    QCOMPARE(f.bestand().anzahlZellen(), hinzugefuegt ? 1 : 0);
    QCOMPARE(labelText(f, "verfuegbareZellenLabel"), hinzugefuegt ? QStringLiteral("1") : QStringLiteral("0"));
    // The window starts without cells, so this reads 000 after cancelling and 111 as soon as the
    // first cell exists.
    QCOMPARE(zellMenu(f), hinzugefuegt ? QStringLiteral("111") : QStringLiteral("000"));
    if (hinzugefuegt) {
        zelle z = f.bestand().zellen()[0];
        QCOMPARE(z.getName(), std::string("Zelle. neu"));
        QCOMPARE(z.getGewicht(), 52.5F);
        QCOMPARE(z.getSpannung(), 1.2F);
        QCOMPARE(z.getKapazitaet(), 2000);
        QCOMPARE(z.getRi(), 0.0045F);
        QCOMPARE(z.getMaxStromDauer(), 30.0F);
        QCOMPARE(z.getMaxStromKurz(), 60.0F);
        QCOMPARE(z.getPreis(), 5.5F);
        QCOMPARE(z.getAnbieter(), std::string("Versand. GmbH"));
        QCOMPARE(z.getAkkutyp(), std::string("Li.Ion"));
        // The dialog has no field for this value, so a new cell must start with it empty.
        QVERIFY(z.getSchaltung().empty());
    }
}

void ZellbefehleTest::hinzufuegenErsteZelle()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    QCOMPARE(zellMenu(f), QStringLiteral("000"));
    mitZellDialog(
        [&](QDialog* d) {
            felderFuellen(d, gueltigeTexte());
            QComboBox* typ = d->findChild<QComboBox*>("et_akkutyp");
            // Must follow felderFuellen, which writes the type field too and would overwrite the
            // choice. Index 2 is the third entry of the list and has to arrive in the cell as
            // LiPo.
            typ->setCurrentIndex(2);
            klicken(d, "pb_okHinzufuegen");
        },
        // Through the menu item, as the user does.
        [&] { aktion(f, "zelleHinzufuegen")->trigger(); });
    QCOMPARE(f.bestand().anzahlZellen(), 1);
    QCOMPARE(f.bestand().zellen()[0].getAkkutyp(), std::string("LiPo"));
    QCOMPARE(labelText(f, "verfuegbareZellenLabel"), QStringLiteral("1"));
    QCOMPARE(zellMenu(f), QStringLiteral("111"));
    QVERIFY(aktion(f, "zelleHinzufuegen")->isEnabled());
}

void ZellbefehleTest::hinzufuegenVoll()
{
    FensterFixture fx;
    THauptfenster& f = *fx.fenster;
    std::vector<zelle> voll;
    // Fills the stock exactly to maxZellen with distinct names, Z0, Z1 and so on, so that the next
    // cell is one too many.
    for (int i = 0; i < maxZellen; ++i) voll.push_back(testzelle("Z" + std::to_string(i)));
    zellenSetzen(f, voll);
    MeldungsRekorder rekorder;
    // Should a dialog open after all, it is closed so the test fails
    // instead of hanging.
    bool dialogOffen = false;
    dialogVorgeben([&](QDialog& d) {
        dialogOffen = true;
        d.reject();
    });
    f.zelleHinzufuegenClick();
    // Removed before the first check, because a failing QVERIFY leaves the function at once and
    // the handler refers to the local dialogOffen.
    dialogVorgeben({});
    QVERIFY(!dialogOffen);
    QCOMPARE(rekorder.hinweise, QStringList(ausCp1252(meldung::zelltabelleVoll)));
    QCOMPARE(rekorder.fehler, QStringList());
    QCOMPARE(f.bestand().anzahlZellen(), maxZellen);
}

// Errors and hints share the column meldung, since the test joins both lists before comparing. The
// dialog opens at entry 0, so index follows from the steps in ablauf.
void ZellbefehleTest::editierenBefehl_data()
{
    QTest::addColumn<QString>("ablauf");  // v vor, z zurück; then the field changes
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("ende");  // ok, abbruch, schliessen
    QTest::addColumn<int>("index");     // the entry that should change, -1 none
    QTest::addColumn<QString>("meldung");
    // A stored comma is said before the cell changes.
    const QString komma =
        QStringLiteral("Anbieter „Neu, billig“ wird als „Neu. billig“ gespeichert: die Zelldatei erlaubt dort kein Komma.");
    QTest::newRow("Anbieter von Eintrag 1") << "v" << "et_anbieter" << "Neu, billig" << "ok" << 1 << komma;
    // Goes from 0 to 1, back to 0 and again to 1, so the entry changed is the one shown last.
    QTest::newRow("vor zurueck vor") << "vzv" << "et_anbieter" << "Neu, billig" << "ok" << 1 << komma;
    // Four steps with three cells: 0, 1, 2, and then it stays at 2. Wrapping round would end at
    // entry 1 instead.
    QTest::newRow("letzter Eintrag") << "vvvv" << "et_anbieter" << "Neu, billig" << "ok" << 2 << komma;
    // Without any step the dialog stands at entry 0, which would be the one to change if closing
    // stored the input.
    QTest::newRow("Schliessfeld verwirft") << "" << "et_anbieter" << "Neu, billig" << "schliessen" << -1 << "";
    QTest::newRow("Escape verwirft") << "" << "et_anbieter" << "Neu, billig" << "escape" << -1 << "";
    QTest::newRow("Abbruch") << "v" << "et_anbieter" << "Neu, billig" << "abbruch" << -1 << "";
    QTest::newRow("Return") << "v" << "et_anbieter" << "Neu, billig" << "return" << 1 << komma;
    QTest::newRow("leeres Feld") << "v" << "et_preis" << "" << "ok" << -1 << "Bitte das Feld „Preis [€]“ ausfüllen.";
    QTest::newRow("Kapazitaet falsch") << "v" << "et_kapazitaet" << "3000,5" << "ok" << -1
                                       << "Kapazität [mAh]: '3000,5' ist kein gültiger Integerwert.";
    QTest::newRow("Gewicht Buchstaben") << "v" << "et_gewicht" << "abc" << "ok" << -1
                                        << "Gewicht [g]: 'abc' ist kein gültiger Gleitkommawert.";
    QTest::newRow("Preis negativ") << "v" << "et_preis" << "-2" << "ok" << -1 << "Preis [€] darf nicht negativ sein.";
}

void ZellbefehleTest::editierenBefehl()
{
    QFETCH(QString, ablauf);
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(QString, ende);
    QFETCH(int, index);
    QFETCH(QString, meldung);
    const auto fx = fensterMitPacks(3);
    const auto& f = fx->fenster;
    // A price with cents and a type outside the list: shown and written back
    // exactly; the type is kept.
    auto zellen = zellenVon(*f);
    for (zelle& z : zellen) {
        z.setPreis(2.25F);
        z.setAkkutyp("-");
    }
    zellenSetzen(*f, zellen);
    f->calculate_OnClick();  // taking over the cells as a load emptied the grid
    aufErgebnisWarten(*f);
    // The state to compare against: entries that must not change have to equal these copies in
    // every value, not just in name.
    const std::vector<zelle> vorher = zellen;
    QVERIFY(gridZeilen(*f) > 0);
    const QString label = labelText(*f, "verfuegbareZellenLabel");
    MeldungsRekorder rekorder;
    mitZellDialog(
        [&](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(ZelleEditierenDialog));
            // The steps come before any typing, so that the new texts go into the entry the row
            // aims at.
            for (const QChar k : ablauf) klicken(d, k == 'v' ? "pb_vor" : "pb_zurueck");
            // The name is changed in every row, next to the field under test. When that field is
            // refused, the valid new name must not be stored either: an edit is taken over whole
            // or not at all.
            feldSetzen(d, "et_name", "Neuer Name");
            feldSetzen(d, feld, text);
            if (ende == "ok") klicken(d, "pb_okUebernehmen");
            if (ende == "abbruch") klicken(d, "pb_abbruch");
            if (ende == "schliessen") d->close();
            if (ende == "escape") QTest::keyClick(d->findChild<QLineEdit*>("et_name"), Qt::Key_Escape);
            if (ende == "return") QTest::keyClick(d->findChild<QLineEdit*>("et_name"), Qt::Key_Return);
            // A refused field keeps the dialog open: nothing is stored.
            if (d->isVisible()) klicken(d, "pb_abbruch");
        },
        [&] { f->zelleEditierenOnClick(); });
    QCOMPARE(ZelleEditierenDialog, nullptr);
    QCOMPARE(rekorder.fehler + rekorder.hinweise, meldung.isEmpty() ? QStringList() : QStringList(meldung));
    for (int i = 0; i < 3; ++i) {
        zelle erwartet = vorher[i];
        // With index -1 this is never true, so all three cells are expected unchanged.
        if (i == index) {
            erwartet.setName("Neuer Name");
            // Fixed values suffice because every row that stores something types "Neu, billig" as
            // supplier. A new row that successfully edits another field needs its expectation
            // added here.
            erwartet.setAnbieter("Neu. billig");
        }
        QCOMPARE(f->bestand().zellen()[i], erwartet);
    }
    QCOMPARE(f->bestand().anzahlZellen(), 3);
    QCOMPARE(labelText(*f, "verfuegbareZellenLabel"), label);
    // The grid is emptied in every row, including those that were cancelled or refused; it had
    // rows before the dialog opened.
    QCOMPARE(gridZeilen(*f), 0);
}

void ZellbefehleTest::loeschenBefehl_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("knoepfe");  // v vor, l Löschen, a Abbruch, s close box
    QTest::addColumn<QString>("danach");
    QTest::newRow("erste") << 3 << "l" << "BC";
    // Two steps lead from A over B to C, and deleting C leaves AB.
    QTest::newRow("letzte") << 3 << "vvl" << "AB";
    QTest::newRow("einzige") << 1 << "l" << "";
    QTest::newRow("Abbruch") << 3 << "va" << "ABC";
    QTest::newRow("Schliessfeld") << 3 << "vs" << "ABC";
}

void ZellbefehleTest::loeschenBefehl()
{
    QFETCH(int, anzahl);
    QFETCH(QString, knoepfe);
    QFETCH(QString, danach);
    const auto fx = fensterMitPacks(anzahl);
    const auto& f = fx->fenster;
    QVERIFY(gridZeilen(*f) > 0);
    // Deleting empties the grid but keeps the number of calculated packs, which is compared again
    // at the end.
    const std::int32_t packs = f->bestand().anzahlPacks();
    // Unlike the add and edit dialogs, whose pointers are expected to be null afterwards, this one
    // has to return to whatever it held before the command.
    auto* startInstanz = ZelleLoeschenDialog;
    // A stale label shows that it is rewritten.
    f->findChild<QLabel*>("verfuegbareZellenLabel")->setText("x");
    QVERIFY(aktion(*f, "ZelleLoeschen") != nullptr);
    // Switched on by hand, so that 000 after deleting the only cell can only come from the command
    // disabling these actions.
    aktion(*f, "ZelleLoeschen")->setEnabled(true);
    aktion(*f, "ZelleEditieren")->setEnabled(true);
    aktion(*f, "speichernunter1")->setEnabled(true);
    mitZellDialog(
        [&](QDialog* d) {
            QCOMPARE(d, static_cast<QDialog*>(ZelleLoeschenDialog));
            for (const QChar k : knoepfe) {
                if (k == 's') {
                    d->close();
                } else {
                    // Any letter other than v, l and s presses the cancel button, so a new kind of
                    // step needs a branch of its own.
                    klicken(d, k == 'v' ? "pb_vor" : k == 'l' ? "pb_loeschen" : "pb_abbruch");
                }
            }
        },
        [&] { f->ZelleLoeschenClick(); });
    QCOMPARE(ZelleLoeschenDialog, startInstanz);
    QString namen;
    for (const zelle& z : f->bestand().zellen()) namen += ausCp1252(z.getName());
    QCOMPARE(namen, danach);
    // The length of danach serves as the number of cells because each name is a single letter:
    // "BC" means 2.
    QCOMPARE(labelText(*f, "verfuegbareZellenLabel"), QString::number(danach.size()));
    QCOMPARE(gridZeilen(*f), 0);
    QCOMPARE(f->bestand().anzahlPacks(), packs);
    QCOMPARE(zellMenu(*f), danach.isEmpty() ? QStringLiteral("000") : QStringLiteral("111"));
    QVERIFY(aktion(*f, "zelleHinzufuegen")->isEnabled());
}

// The cell list runs the same commands, so the grid keeps the same rules:
// an edit or delete from there empties it too, also when cancelled.
void ZellbefehleTest::ausDerZellenliste_data()
{
    QTest::addColumn<bool>("loeschen");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("danach");
    // Accepted without changing a text, so the names stay ABC and only the emptied grid shows that
    // the command ran.
    QTest::newRow("bearbeitet") << false << "pb_okUebernehmen" << "ABC";
    QTest::newRow("Bearbeiten abgebrochen") << false << "pb_abbruch" << "ABC";
    QTest::newRow("geloescht") << true << "pb_loeschen" << "AC";
    QTest::newRow("Loeschen abgebrochen") << true << "pb_abbruch" << "ABC";
}

void ZellbefehleTest::ausDerZellenliste()
{
    QFETCH(bool, loeschen);
    QFETCH(QString, knopf);
    QFETCH(QString, danach);
    const auto fx = fensterMitPacks(3);
    const auto& f = fx->fenster;
    QVERIFY(gridZeilen(*f) > 0);
    aktion(*f, "zellen1")->trigger();
    auto* liste = f->findChild<Zellenliste*>();
    QVERIFY(liste != nullptr);
    // The temporary byte array lives until klicken has returned, so the pointer into it stays
    // valid for the call.
    mitZellDialog([&](QDialog* d) { klicken(d, knopf.toLatin1().constData()); },
                  [&] {
                      // The list's signals are emitted directly with row 1, which is cell B, so no
                      // selection in the table is needed; deleting it leaves AC.
                      if (loeschen)
                          emit liste->loeschen(1);
                      else
                          emit liste->bearbeiten(1);
                  });
    QString namen;
    for (const zelle& z : f->bestand().zellen()) namen += ausCp1252(z.getName());
    QCOMPARE(namen, danach);
    QCOMPARE(gridZeilen(*f), 0);
    QCOMPARE(labelText(*f, "verfuegbareZellenLabel"), QString::number(danach.size()));
}

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // With Qt's own dialogs instead of the platform's, the tests can reach them as widgets. This
    // setting is why the file has its own main and does not use ZELLOMAT_QTEST.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // Created after the application, since widgets need one, and destroyed before it.
    ZellbefehleTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "zellbefehle_test.moc"
