// The three cell dialogs on their own: forms, fields, navigation, closing.

#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "core/text/fehler.h"
#include "tests/ui/testhilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/zellen/ZelleEditieren.h"
#include "ui/zellen/ZelleHinzufuegen.h"
#include "ui/zellen/ZelleLoeschen.h"

using namespace zellhilfe;

namespace {

// One expected button. The name stays a plain C string because it is used both for the lookup and
// as the QVERIFY2 message. The size is not listed, since formen() expects 75 x 25 for each button.
struct Knopf {
    const char* name;
    QString text;
    QPoint pos;
};

// What formen() expects of one dialog kind; formen_data() fills one per row. The two flags also
// steer the checks: which widget holds the cell type, how wide it is and whether the fields accept
// input.
struct Form {
    QString titel;
    QSize groesse;
    QPoint pos;
    // True expects the minimum size to equal the maximum size and the minimise and maximise
    // buttons not to be offered together.
    bool fest;
    // True for the delete dialog: its fields are disabled, and the type is a plain line edit, 177
    // wide, instead of a combo box 145 wide.
    bool loeschen;
    QList<Knopf> knoepfe;
    // Must start with a field that exists, because tabKette() begins its walk at the first entry.
    QStringList tabfolge;
};

// The rows from top to bottom.
const QStringList feldTabfolge = {"et_name",          "et_gewicht",      "et_spannung", "et_kapazitaet", "et_ri",
                                  "et_maxStromDauer", "et_maxStromKurz", "et_preis",    "et_anbieter",   "et_akkutyp"};

// The names of the focus chain, from `start` round to it again, keeping only
// the fields and buttons.
QStringList tabKette(QWidget* dialog, const QString& start)
{
    QStringList bekannt = feldTabfolge;
    // The buttons of all three dialogs together. A name that a dialog does not have is simply
    // never met on the walk, so one list serves them all.
    bekannt << "pb_abbruch" << "pb_okHinzufuegen" << "pb_okUebernehmen" << "pb_loeschen" << "pb_vor" << "pb_zurueck";
    QStringList aus;
    // The start must exist, as the loop dereferences it. formen() calls this only after it has
    // found every field of the group box.
    QWidget* erster = dialog->findChild<QWidget*>(start);
    QWidget* w = erster;
    // The test stands at the end because the walk starts on the very widget that also ends it;
    // tested first, the loop would never run.
    do {
        // Qt's focus chain also links widgets that take no focus, such as labels and the group
        // box. They are passed over by name, and a name counts only where it is first met.
        if (bekannt.contains(w->objectName()) && !aus.contains(w->objectName())) aus << w->objectName();
        w = w->nextInFocusChain();
    } while (w != erster && w != nullptr);
    return aus;
}

// Runs `handeln` inside the event loop of a dialog the test runs itself, as
// the commands' seam does for theirs: queued before exec(), it runs once the
// dialog is shown. A dialog left open is closed after the time, so that the
// test ends and fails.
void imDialog(QDialog& dialog, const std::function<void(QDialog*)>& handeln, int wartezeitMs = 20000)
{
    bool bearbeitet = false;
    QTimer::singleShot(0, &dialog, [&] {
        // Set before the actions run: a failed check in them only leaves their function, and the
        // flag has to say whether the loop ran, not whether the checks held.
        bearbeitet = true;
        handeln(&dialog);
    });
    // A local timer, so it stops with this function and cannot reject the dialog later, when a
    // test is still reading it.
    QTimer wachhund;
    wachhund.setSingleShot(true);
    QObject::connect(&wachhund, &QTimer::timeout, &dialog, &QDialog::reject);
    // Has to start before exec(), which blocks until the dialog is closed.
    wachhund.start(wartezeitMs);
    dialog.exec();
    // A failure here only returns from this helper. The calling test is marked as failed but goes
    // on with its next line.
    QVERIFY2(bearbeitet, "the dialog's loop did not run");
}

// Fills the first three places with A, B and C, whose names follow their index, and returns the
// same table it was given. C differs in voltage and has a type outside the combo box list.
ZellTabelle& tabelleMitDrei(ZellTabelle& t, std::int32_t& n)
{
    t[0] = testzelle("A");
    t[1] = testzelle("B");
    t[2] = testzelle("C", {.spannung = 1.2F, .typ = "-"});
    n = 3;
    return t;
}

// The copy of the table that the edit and delete dialogs browse.
std::vector<zelle> ersteZellen(const ZellTabelle& t, std::int32_t n)
{
    // n may be 0, which gives an empty list, but must not exceed the table's length.
    return {t.begin(), t.begin() + n};
}

// The dialog of a kind ("hinzufuegen", "editieren", "loeschen") over a table
// of three cells.
struct DialogUeberDrei {
    // An art other than the three leaves dlg null, and the tests dereference it unchecked, so the
    // data rows must use exactly these words. The add dialog gets no cells.
    explicit DialogUeberDrei(const QString& art)
    {
        tabelleMitDrei(zellen, n);
        if (art == "hinzufuegen") dlg = std::make_unique<TZelleHinzufuegenDialog>(nullptr);
        if (art == "editieren") dlg = std::make_unique<TZelleEditierenDialog>(ersteZellen(zellen, n), nullptr);
        if (art == "loeschen") dlg = std::make_unique<TZelleLoeschenDialog>(ersteZellen(zellen, n), nullptr);
    }
    ZellTabelle zellen;
    std::int32_t n = 0;
    std::unique_ptr<QDialog> dlg;
};

}  // namespace

// Qt Test runs the private slots in the order they are declared. A slot ending in _data runs first
// and supplies the rows for the test of the same name. The class has no fields: each test builds
// its own dialogs and tables.
class DialogeTest : public QObject {
    Q_OBJECT

private slots:
    void formen_data();
    void formen();
    void textfelderNurCp1252();
    void schliessen_data();
    void schliessen();
    void editierenNavigation_data();
    void editierenNavigation();
    void editierenZeigtZelle();
    void editierenVorZurueckVerwirftEingabe();
    void loeschenDialog_data();
    void loeschenDialog();
    void cRateZeigtStrom_data();
    void cRateZeigtStrom();
    void boxTitel_data();
    void boxTitel();
};

void DialogeTest::formen_data()
{
    // The column names and types must match the QFETCH calls in formen(), or the fetch aborts the
    // test.
    QTest::addColumn<QString>("art");
    QTest::addColumn<Form>("form");
    // Four button places in one line. Within a pair they are 80 apart, so buttons 75 wide leave a
    // gap of 5. The add dialog uses only the right pair.
    const QPoint links(8, 272), vor(88, 272), abbruch(232, 272), ok(312, 272);
    QTest::newRow("hinzufuegen") << "hinzufuegen"
                                 << Form{"Zelle hinzufügen", {394, 301}, {325, 186}, true, false,
                                         {{"pb_abbruch", "Abbruch", abbruch}, {"pb_okHinzufuegen", "Hinzufügen", ok}},
                                         feldTabfolge + QStringList{"pb_abbruch", "pb_okHinzufuegen"}};
    // The tab order is not the order on screen: the buttons stand as zurück, vor, Abbruch,
    // Übernehmen, but the focus goes to Abbruch, Übernehmen, vor, zurück.
    QTest::newRow("editieren") << "editieren"
                               << Form{"Zelle editieren", {394, 301}, {304, 206}, false, false,
                                       {{"pb_zurueck", "zurück", links}, {"pb_vor", "vor", vor},
                                        {"pb_abbruch", "Abbruch", abbruch}, {"pb_okUebernehmen", "Übernehmen", ok}},
                                       feldTabfolge + QStringList{"pb_abbruch", "pb_okUebernehmen", "pb_vor", "pb_zurueck"}};
    // One pixel taller than the other two, and with its own tab order: Löschen comes before
    // Abbruch, and zurück before vor.
    QTest::newRow("loeschen") << "loeschen"
                              << Form{"Zelle löschen", {394, 302}, {279, 187}, true, true,
                                      {{"pb_zurueck", "zurück", links}, {"pb_vor", "vor", vor},
                                       {"pb_abbruch", "Abbruch", abbruch}, {"pb_loeschen", "Löschen", ok}},
                                      feldTabfolge + QStringList{"pb_loeschen", "pb_abbruch", "pb_zurueck", "pb_vor"}};
}

void DialogeTest::formen()
{
    QFETCH(QString, art);
    QFETCH(Form, form);
    DialogUeberDrei d(art);
    auto& dlg = d.dlg;

    QCOMPARE(dlg->windowTitle(), form.titel);
    QCOMPARE(dlg->size(), form.groesse);
    QCOMPARE(dlg->pos(), form.pos);
    const bool minMax = dlg->windowFlags().testFlag(Qt::WindowMinimizeButtonHint) &&
                        dlg->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    QCOMPARE(minMax, !form.fest);
    // A fixed size shows in Qt as equal minimum and maximum sizes.
    QCOMPARE(dlg->minimumSize() == dlg->maximumSize(), form.fest);

    auto* gruppe = dlg->findChild<QGroupBox*>("GroupBox1");
    QVERIFY(gruppe);
    QCOMPARE(gruppe->geometry(), QRect(0, 0, 393, 265));
    QCOMPARE(gruppe->title(), QStringLiteral("Zellen-Daten"));

    // Listed by row, not by number: Label10 belongs to the fifth row, the inner resistance, so the
    // later rows run from Label5 to Label9.
    const QStringList labels = {"Label1", "Label2", "Label3", "Label4", "Label10",
                                "Label5", "Label6", "Label7", "Label8", "Label9"};
    const QStringList texte = {"Name:",
                               "Gewicht [g]:",
                               "Leerlauf-Spannung [V]:",
                               "Kapazität [mAh]:",
                               "Innenwiderstand [Ohm]:",
                               "Strom maximal [A]:",
                               "Spitzenstrom (kurzzeitig) [A]:",
                               "Preis [€]:",
                               "Anbieter:",
                               "Zellentyp:"};
    // Name and supplier are wide and the numbers narrow. Only the type row depends on the dialog.
    const QList<int> breiten = {177, 57, 57, 57, 57, 57, 57, 57, 177, form.loeschen ? 177 : 145};
    for (int r = 0; r < 10; ++r) {
        auto* feld = gruppe->findChild<QWidget*>(feldTabfolge[r]);
        QVERIFY2(feld, qPrintable(feldTabfolge[r]));
        QCOMPARE(feld->parentWidget(), gruppe);
        // Rows are 24 apart. The last one, r = 9, starts at 16 + 216 = 232 and ends at 253, inside
        // the group box height of 265.
        QCOMPARE(feld->geometry(), QRect(160, 16 + 24 * r, breiten[r], 21));
        QCOMPARE(feld->isEnabled(), !form.loeschen);
        auto* label = gruppe->findChild<QLabel*>(labels[r]);
        QVERIFY2(label, qPrintable(labels[r]));
        QCOMPARE(label->text(), texte[r]);
        // The text ends at 153, one row's height beside its field.
        QCOMPARE(label->geometry().right() + 1, 153);
        // Without right alignment only the label's box would end at that edge, not its text.
        QVERIFY(label->alignment().testFlag(Qt::AlignRight));
        // The whole caption is visible whatever font the system substitutes.
        QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(label->text()) <= label->contentsRect().width(),
                 qPrintable(label->text()));
        // The centre of a rectangle is rounded to whole pixels, so boxes of odd and even height
        // may differ by one.
        QVERIFY(qAbs(label->geometry().center().y() - feld->geometry().center().y()) <= 1);
    }
    // The lookup matches class and name, so it gives null when et_akkutyp is a line edit. That is
    // how the two forms of the row are told apart.
    auto* kombi = gruppe->findChild<QComboBox*>("et_akkutyp");
    if (form.loeschen) {
        QVERIFY(kombi == nullptr);
        QVERIFY(gruppe->findChild<QLineEdit*>("et_akkutyp"));
    } else {
        QVERIFY(kombi);
        QVERIFY(kombi->isEditable());
        QCOMPARE(kombi->count(), 3);
        QCOMPARE(kombi->itemText(0), QStringLiteral("NiCd"));
        QCOMPARE(kombi->itemText(1), QStringLiteral("NiMH"));
        QCOMPARE(kombi->itemText(2), QStringLiteral("LiPo"));
        // With Qt's default policy, Return in an editable combo box would add the typed text to
        // the list as a new item.
        QCOMPARE(kombi->insertPolicy(), QComboBox::NoInsert);
    }
    if (art == "hinzufuegen") {
        for (const QString& t : feldTexte(dlg.get())) QCOMPARE(t, QString());
        // kombi is not null here, since the add dialog took the branch above that checks it. Index
        // -1 means no type is preselected.
        QCOMPARE(kombi->currentIndex(), -1);
    }

    // Return presses "Hinzufügen" or "Übernehmen"; the delete dialog has no
    // default button.
    for (const Knopf& k : form.knoepfe) {
        auto* b = dlg->findChild<QPushButton*>(k.name);
        QVERIFY2(b, k.name);
        QCOMPARE(b->text(), k.text);
        QCOMPARE(b->geometry(), QRect(k.pos, QSize(75, 25)));
        // Push buttons in a QDialog are auto-default unless told otherwise, and then a focused one
        // would take Return from the default button.
        QVERIFY(!b->autoDefault());
        QCOMPARE(b->isDefault(), QString(k.name) == "pb_okHinzufuegen" || QString(k.name) == "pb_okUebernehmen");
        QVERIFY(b->isEnabled());
    }
    // Comparing the whole lists checks completeness as well as order: a button missing from the
    // chain fails just like a swapped one.
    QCOMPARE(tabKette(dlg.get(), form.tabfolge.first()), form.tabfolge);
}

void DialogeTest::textfelderNurCp1252()
{
    TZelleHinzufuegenDialog dlg(nullptr);
    auto* kombi = dlg.findChild<QComboBox*>("et_akkutyp");
    QList<QLineEdit*> felder;
    // Qualified because the local list of the same name hides the helper. The combo box is no
    // QLineEdit and is skipped here; its inner line edit is added below, which makes 9 + 1 = 10.
    for (QWidget* feld : zellhilfe::felder(&dlg)) {
        if (auto* e = qobject_cast<QLineEdit*>(feld)) felder << e;
    }
    felder << kombi->lineEdit();
    QCOMPARE(felder.size(), 10);
    for (QLineEdit* e : felder) {
        e->clear();
        // insert() validates its result as typing does, whereas setText() would bypass a validator
        // and prove nothing.
        e->insert(QStringLiteral("Grüße €"));
        QCOMPARE(e->text(), QStringLiteral("Grüße €"));
        // A character the cell file cannot hold is refused, never replaced.
        e->insert(QStringLiteral("Ω"));
        // One character of four UTF-8 bytes, which QString holds as two units. Neither half may
        // get in.
        e->insert(QString::fromUtf8("\xF0\x9F\x94\x8B"));
        QCOMPARE(e->text(), QStringLiteral("Grüße €"));
        e->setText(QString());
        // The limit from both sides: 254 characters go in whole, and the 255th is refused without
        // changing the text.
        e->insert(QString(254, QLatin1Char('x')));
        QCOMPARE(e->text().size(), 254);
        e->insert(QStringLiteral("y"));
        QCOMPARE(e->text().size(), 254);
    }
}

void DialogeTest::schliessen_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("wie");
    QTest::addColumn<bool>("abgebrochen");
    // Only the two dialogs that return texts; loeschenDialog() covers the result of the third.
    for (const char* art : {"hinzufuegen", "editieren"}) {
        QTest::addRow("%s Abbruch", art) << art << "Abbruch" << true;
        QTest::addRow("%s Schliessfeld", art) << art << "Schliessfeld" << true;
        QTest::addRow("%s Escape", art) << art << "Escape" << true;
        QTest::addRow("%s Return", art) << art << "Return" << false;
    }
}

// "Abbruch", the close box and Escape return nothing; Return presses the
// default button, which returns every field. The focus starts in the name.
void DialogeTest::schliessen()
{
    QFETCH(QString, art);
    QFETCH(QString, wie);
    QFETCH(bool, abgebrochen);
    DialogUeberDrei d(art);
    auto& dlg = d.dlg;
    const QStringList texte = gueltigeTexte("Neu");

    QString fokus;
    imDialog(
        *dlg,
        [&](QDialog* d) {
            QCOMPARE(d, dlg.get());
            // Read inside the loop, where the dialog is shown, and before the fields are filled.
            // It is compared only after the dialog has closed.
            fokus = fokusFeld(d) ? fokusFeld(d)->objectName() : QString();
            felderFuellen(d, texte);
            if (wie == "Return") QTest::keyClick(d->findChild<QLineEdit*>("et_name"), Qt::Key_Return);
            if (wie == "Abbruch") klicken(d, "pb_abbruch");
            if (wie == "Schliessfeld") d->close();
            if (wie == "Escape") QTest::keyClick(d->findChild<QLineEdit*>("et_preis"), Qt::Key_Escape);
        });
    QVERIFY(!dlg->isVisible());
    QCOMPARE(fokus, QStringLiteral("et_name"));
    // Closing only hides the dialog, which d still owns, so its fields can be read. They keep the
    // input even when the dialog was cancelled.
    QCOMPARE(feldTexte(dlg.get()), texte);
    // Brings both results to one form: the add dialog returns just the texts, the edit dialog an
    // index with the texts.
    std::optional<FeldTexte> ergebnis;
    if (auto* h = qobject_cast<TZelleHinzufuegenDialog*>(dlg.get())) ergebnis = h->ergebnis();
    if (auto* e = qobject_cast<TZelleEditierenDialog*>(dlg.get())) {
        if (auto a = e->ergebnis()) ergebnis = a->texte;
    }
    QCOMPARE(!ergebnis.has_value(), abgebrochen);
    if (ergebnis) {
        QStringList erhalten;
        for (const std::string& t : *ergebnis) erhalten << ausCp1252(t);
        QCOMPARE(erhalten, texte);
    }
}

void DialogeTest::editierenNavigation_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("knoepfe");
    QTest::addColumn<int>("index");
    // The index goes 0, 1, 2 and stays at 2, as there is no wrapping round to the first cell.
    QTest::newRow("vor dreimal endet bei 2") << 3 << "vvv" << 2;
    QTest::newRow("zurueck bei 0") << 3 << "z" << 0;
    QTest::newRow("vor zurueck vor") << 3 << "vzv" << 1;
    QTest::newRow("eine Zelle vor") << 1 << "v" << 0;
    QTest::newRow("eine Zelle zurueck") << 1 << "z" << 0;
}

void DialogeTest::editierenNavigation()
{
    QFETCH(int, anzahl);
    QFETCH(QString, knoepfe);
    QFETCH(int, index);
    ZellTabelle zellen;
    std::int32_t n = 0;
    tabelleMitDrei(zellen, n);
    // The table holds three cells, but the dialog gets only the first anzahl of them, so with 1
    // the first cell is also the last.
    TZelleEditierenDialog dlg(ersteZellen(zellen, anzahl), nullptr);
    for (const QChar k : knoepfe) klicken(&dlg, k == 'v' ? "pb_vor" : "pb_zurueck");
    QCOMPARE(dlg.aktuelleZelle(), index);
    // Works because the names follow the index: index 1 gives "B". It shows that the fields moved
    // along with the index.
    QCOMPARE(feldText(&dlg, "et_name"), QString(QChar('A' + index)));
    klicken(&dlg, "pb_okUebernehmen");
    QVERIFY(dlg.ergebnis());
    QCOMPARE(dlg.ergebnis()->index, index);
}

void DialogeTest::editierenZeigtZelle()
{
    ZellTabelle zellen;
    zellen[0] = testzelle("Zelle, mit Komma", {.spannung = 1.25F, .typ = "-"});
    zellen[0].setGewicht(12345.6F);
    zellen[0].setPreis(0.25F);
    // A negative capacity has to be shown as it is, "-5". The values not set in this test come
    // from testzelle().
    zellen[0].setKapazitaet(-5);
    TZelleEditierenDialog dlg(ersteZellen(zellen, 1), nullptr);
    // Each number as the cell file writes it: exact where four digits would
    // round it.
    QCOMPARE(feldTexte(&dlg), QStringList({"Zelle, mit Komma", "12345.6", "1.25", "-5", "0.0045", "30.0", "60.0", "0.25",
                                           "Versand", "-"}));
    // A type outside the list is shown as it is and not replaced by an item.
    QCOMPARE(dlg.findChild<QComboBox*>("et_akkutyp")->currentIndex(), -1);
}

void DialogeTest::editierenVorZurueckVerwirftEingabe()
{
    ZellTabelle zellen;
    std::int32_t n = 0;
    tabelleMitDrei(zellen, n);
    TZelleEditierenDialog dlg(ersteZellen(zellen, n), nullptr);
    feldSetzen(&dlg, "et_anbieter", "geaendert");
    feldSetzen(&dlg, "et_akkutyp", "LiPo");
    // Leaving the changed cell asks; "Nein" drops the change.
    bool gefragt = false;
    // Has to be arranged before the click, because the question opens inside it and would wait
    // there for an answer.
    antwortGeben(QStringLiteral("Nein"), &gefragt);
    klicken(&dlg, "pb_vor");
    QVERIFY(gefragt);
    // Coming back fills the fields again from the dialog's cells, so the old supplier and type
    // prove that the input was not kept.
    klicken(&dlg, "pb_zurueck");
    QCOMPARE(feldText(&dlg, "et_anbieter"), QStringLiteral("Versand"));
    QCOMPARE(feldText(&dlg, "et_akkutyp"), QStringLiteral("NiMH"));
    klicken(&dlg, "pb_okUebernehmen");
    const auto ergebnis = dlg.ergebnis();
    QVERIFY(ergebnis);
    QCOMPARE(ergebnis->index, 0);
    // The texts are in row order from 0, which puts the supplier at 8.
    QCOMPARE(ergebnis->texte[8], std::string("Versand"));
}

void DialogeTest::cRateZeigtStrom_data()
{
    QTest::addColumn<QString>("kapazitaet");
    QTest::addColumn<QString>("dauer");
    QTest::addColumn<QString>("kurz");
    QTest::addColumn<QString>("anzeigeDauer");
    QTest::addColumn<QString>("anzeigeKurz");
    // 2200 mAh is 2.2 Ah, so 45C gives 45 * 2.2 = 99.0 A and 90c gives 198.0 A. The letter may be
    // small.
    QTest::newRow("rate_gross") << "2200" << "45C" << "90c" << "= 99.0 A" << "= 198.0 A";
    // A decimal comma and a blank before the C are accepted: 4.5 * 2.2 = 9.9 A either way.
    QTest::newRow("rate_komma_blank") << "2200" << "4,5 C" << "4.5C" << "= 9.9 A" << "= 9.9 A";
    // A number without C is already in amperes, so nothing is shown beside it.
    QTest::newRow("ampere") << "2200" << "45" << "" << "" << "";
    // The notice about the capacity appears only beside the field that holds a C-rate; the plain
    // 45 in the other one needs no capacity.
    QTest::newRow("ohne_kapazitaet") << "" << "45C" << "45" << "C-Rate: Kapazität fehlt" << "";
    QTest::newRow("kapazitaet_null") << "0" << "45C" << "" << "C-Rate: Kapazität fehlt" << "";
    // The capacity holds two letters O, not zeros. It is not a number and counts as missing.
    QTest::newRow("kapazitaet_ungueltig") << "22OO" << "45C" << "" << "C-Rate: Kapazität fehlt" << "";
}

// The current a C-rate stands for shows beside its field while typing,
// before anything is taken.
void DialogeTest::cRateZeigtStrom()
{
    QFETCH(QString, kapazitaet);
    QFETCH(QString, dauer);
    QFETCH(QString, kurz);
    QFETCH(QString, anzeigeDauer);
    QFETCH(QString, anzeigeKurz);
    for (const QString art : {"hinzufuegen", "editieren"}) {
        DialogUeberDrei d(art);
        // In place before the rates are typed, so that they have a capacity to be worked out with.
        d.dlg->findChild<QLineEdit*>("et_kapazitaet")->setText(kapazitaet);
        auto* dauerFeld = d.dlg->findChild<QLineEdit*>("et_maxStromDauer");
        // The edit dialog starts with the values of cell A, and typing would add to them.
        dauerFeld->clear();
        QTest::keyClicks(dauerFeld, dauer);
        auto* kurzFeld = d.dlg->findChild<QLineEdit*>("et_maxStromKurz");
        kurzFeld->clear();
        QTest::keyClicks(kurzFeld, kurz);
        QCOMPARE(d.dlg->findChild<QLabel*>("lb_stromDauerA")->text(), anzeigeDauer);
        QCOMPARE(d.dlg->findChild<QLabel*>("lb_stromKurzA")->text(), anzeigeKurz);
    }
}

void DialogeTest::boxTitel_data()
{
    QTest::addColumn<QString>("art");
    QTest::addColumn<QString>("titel");
    QTest::newRow("hinweis") << "hinweis" << "Zellomat";
    QTest::newRow("frage") << "frage" << "Zellomat";
    // The default exception display keeps the application's name.
    QTest::newRow("fehler") << "fehler" << "Zellomat1_2";
}

// The real boxes, answered as they open.
void DialogeTest::boxTitel()
{
    QFETCH(QString, art);
    QFETCH(QString, titel);
    QString gesehen;
    // Set before the box opens, since opening it blocks the test. The title is read first, then
    // the box is rejected so that the call returns.
    dialogVorgeben([&](QDialog& box) {
        gesehen = box.windowTitle();
        box.reject();
    });
    if (art == "hinweis") zeigeHinweis(QStringLiteral("Hinweis"));
    if (art == "frage") rueckfrage(nullptr, QStringLiteral("Frage?"), {{QStringLiteral("Ja"), QMessageBox::YesRole}}, 0, 0);
    if (art == "fehler") zeigeFehler(QStringLiteral("Fehler"));
    // Takes the handler out again: it refers to the local gesehen, which ends with this function,
    // and a later dialog must not call it.
    dialogVorgeben({});
    QCOMPARE(gesehen, titel);
}

void DialogeTest::loeschenDialog_data()
{
    QTest::addColumn<int>("anzahl");
    QTest::addColumn<QString>("knoepfe");  // v vor, z zurück, l Löschen, a Abbruch
    QTest::addColumn<QString>("danach");
    QTest::newRow("erste") << 3 << "l" << "BC";
    QTest::newRow("mittlere") << 3 << "vl" << "AC";
    QTest::newRow("letzte") << 3 << "vvl" << "AB";
    // Two of the four steps go past the end and change nothing: 0, 1, 2, 2, 2. So C is deleted, as
    // in the row before.
    QTest::newRow("vor am Ende") << 3 << "vvvvl" << "AB";
    QTest::newRow("zurueck am Anfang") << 3 << "zl" << "BC";
    QTest::newRow("einzige") << 1 << "l" << "";
    QTest::newRow("eine Zelle vor") << 1 << "vzl" << "";
    // With an empty list the click on Löschen must leave the empty stock as it is.
    QTest::newRow("keine Zelle") << 0 << "l" << "";
    QTest::newRow("Abbruch") << 3 << "va" << "ABC";
}

void DialogeTest::loeschenDialog()
{
    QFETCH(int, anzahl);
    QFETCH(QString, knoepfe);
    QFETCH(QString, danach);
    ZellTabelle zellen;
    std::int32_t n = 0;
    tabelleMitDrei(zellen, n);
    // The stock and the dialog each get their own list of the same cells. The dialog only reports
    // an index, and it fits the stock because both lists have the same order.
    Zellbestand bestand;
    bestand.zellenUebernehmen(ersteZellen(zellen, anzahl));
    TZelleLoeschenDialog dlg(ersteZellen(zellen, anzahl), nullptr);
    for (const QChar k : knoepfe) {
        const char* knopf = k == 'v' ? "pb_vor" : k == 'z' ? "pb_zurueck" : k == 'l' ? "pb_loeschen" : "pb_abbruch";
        klicken(&dlg, knopf);
    }
    // Without a result, as after Abbruch, nothing is deleted and all the names must still be
    // there.
    if (const auto index = dlg.ergebnis()) bestand.zelleLoeschen(*index);
    // Each name is a single letter, so the length of danach is the number of cells left.
    QCOMPARE(bestand.anzahlZellen(), danach.size());
    QString namen;
    for (const zelle& z : bestand.zellen()) {
        namen += ausCp1252(z.getName());
        QVERIFY(z.getSchaltung().empty());
    }
    // The names are joined in stock order, so this also checks that the remaining cells close up
    // without changing places: deleting B gives "AC".
    QCOMPARE(namen, danach);
}

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // Keeps the message boxes as Qt's own widgets, which the tests can find, read and answer.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    // Created after the application object, which Qt needs before any widget is built.
    DialogeTest test;
    // qExec() returns 0 only if no test failed, and this becomes the exit code of the program.
    return QTest::qExec(&test, argc, argv);
}

#include "dialoge_test.moc"
