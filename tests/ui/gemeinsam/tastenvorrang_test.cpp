// The menu keys with the focus in one of the main window's three inputs: they
// run their command and never edit the field. Runs under Xvfb with the xcb
// platform (see CMakeLists.txt): only there the line edit has its own Emacs
// keys (Ctrl+D deletes, Ctrl+E goes to the end), which the menu must win over.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QStatusBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <memory>

#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/testprogramm.h"

namespace {

const QStringList eingabefelder = {"et_minSpannung", "et_maxSpannung", "et_maxStrom"};

// Whether a shortcut of this object is one of the window's own: not of a
// window of its own such as the comparison window (menus belong to where
// they open).
bool gehoertZumFenster(const QObject* o, const QWidget* fenster)
{
    for (const QObject* p = o->parent(); p != nullptr; p = p->parent()) {
        const auto* w = qobject_cast<const QWidget*>(p);
        if (w == nullptr || qobject_cast<const QMenu*>(w) != nullptr) continue;
        return w->window() == fenster;
    }
    return false;
}

bool fensterweit(Qt::ShortcutContext k) { return k == Qt::WindowShortcut || k == Qt::ApplicationShortcut; }

// Every command of the window with a key that works anywhere in it: its
// object name and each of its keys.
QList<QPair<QString, QKeySequence>> fensterTasten(const THauptfenster& f)
{
    QList<QPair<QString, QKeySequence>> tasten;
    for (const QAction* a : f.findChildren<QAction*>()) {
        if (!fensterweit(a->shortcutContext()) || !gehoertZumFenster(a, &f)) continue;
        for (const QKeySequence& k : a->shortcuts()) tasten.append({a->objectName(), k});
    }
    for (const QShortcut* s : f.findChildren<QShortcut*>()) {
        if (!fensterweit(s->context()) || !gehoertZumFenster(s, &f)) continue;
        for (const QKeySequence& k : s->keys()) tasten.append({s->objectName(), k});
    }
    return tasten;
}

// The commands of the window that have this key.
QList<QObject*> befehleMit(THauptfenster& f, const QKeySequence& taste)
{
    QList<QObject*> befehle;
    for (QAction* a : f.findChildren<QAction*>()) {
        if (fensterweit(a->shortcutContext()) && gehoertZumFenster(a, &f) && a->shortcuts().contains(taste))
            befehle << a;
    }
    return befehle;
}

// Until the window has undo and redo commands of its own, the test gives it
// some in a menu of its menu bar, as a window offers them.
void rueckgaengigBefehleSicherstellen(THauptfenster& f)
{
    const QKeySequence zurueck(Qt::CTRL | Qt::Key_Z);
    const QKeySequence vor(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    const QKeySequence vorY(Qt::CTRL | Qt::Key_Y);
    if (!befehleMit(f, zurueck).isEmpty() || !befehleMit(f, vor).isEmpty() || !befehleMit(f, vorY).isEmpty()) return;
    QMenu* menu = f.menuBar()->addMenu(QStringLiteral("Test"));
    QAction* r = menu->addAction(QStringLiteral("Rückgängig"));
    r->setShortcut(zurueck);
    QAction* w = menu->addAction(QStringLiteral("Wiederherstellen"));
    w->setShortcuts({vor, vorY});
}

// Counts how often a command ran: an action's triggered, a shortcut's activated.
std::unique_ptr<QSignalSpy> zaehler(QObject* befehl)
{
    if (auto* a = qobject_cast<QAction*>(befehl)) return std::make_unique<QSignalSpy>(a, &QAction::triggered);
    if (auto* s = qobject_cast<QShortcut*>(befehl)) return std::make_unique<QSignalSpy>(s, &QShortcut::activated);
    return nullptr;
}

bool aktiv(QObject* befehl)
{
    if (auto* a = qobject_cast<QAction*>(befehl)) return a->isEnabled();
    if (auto* s = qobject_cast<QShortcut*>(befehl)) return s->isEnabled();
    return false;
}

void tasteDruecken(QWidget* feld, const QKeySequence& taste)
{
    const QKeyCombination k = taste[0];
    QTest::keyClick(feld, k.key(), k.keyboardModifiers());
}

// Closes every modal dialog a command opens (file dialogs, cell dialogs,
// questions, the print preview) through the dialogs' seam, so that each key
// returns. One handler serves one dialog; more are queued than a test opens.
class DialogSchliesser {
public:
    DialogSchliesser()
    {
        for (int i = 0; i < 256; ++i) dialogVorgeben([](QDialog& d) { d.reject(); });
    }
    ~DialogSchliesser() { dialogVorgeben({}); }
    DialogSchliesser(const DialogSchliesser&) = delete;
    DialogSchliesser& operator=(const DialogSchliesser&) = delete;
};

}  // namespace

class TastenvorrangTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void befehlsTasten_data();
    void befehlsTasten();
    void textTasten_data();
    void textTasten();
    void rueckgaengig_data();
    void rueckgaengig();
    void rueckgaengigNurBisBerechne_data();
    void rueckgaengigNurBisBerechne();
    void gesperrteTasteSagtWarum_data();
    void gesperrteTasteSagtWarum();

private:
    // A shown, active main window: empty (the commands on cells and packs
    // disabled), with cells and the grid full of packs, or with packs and
    // every command disabled.
    enum Zustand { leer, mitPacks, gesperrt };
    std::unique_ptr<FensterFixture> fenster(Zustand zustand);
    // Puts the focus into the field, the cursor inside its text.
    QLineEdit* fokus(THauptfenster& f, const QString& name);
};

void TastenvorrangTest::initTestCase()
{
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "runs under Xvfb with QT_QPA_PLATFORM=xcb: offscreen, a line edit has no Emacs keys to win over");
    // Ctrl+Q closes the window of a test; the test goes on.
    QApplication::setQuitOnLastWindowClosed(false);
}

std::unique_ptr<FensterFixture> TastenvorrangTest::fenster(Zustand zustand)
{
    auto fx = std::make_unique<FensterFixture>();
    if (!fx->bereit) return nullptr;
    THauptfenster& f = *fx->fenster;
    if (zustand != leer) {
        fx->zellenSetzen({testzelle("A"), testzelle("B", {.spannung = 3.7F, .typ = "LiPo"})});
        f.calculate_OnClick();
        aufErgebnisWarten(f);
        if (gridZeilen(f) <= 0) return nullptr;
    }
    if (zustand == gesperrt) {
        for (QAction* a : f.findChildren<QAction*>()) a->setEnabled(false);
        for (QShortcut* s : f.findChildren<QShortcut*>()) s->setEnabled(false);
    }
    return fx;
}

QLineEdit* TastenvorrangTest::fokus(THauptfenster& f, const QString& name)
{
    auto* feld = f.findChild<QLineEdit*>(name);
    if (feld == nullptr) return nullptr;
    feld->setFocus(Qt::TabFocusReason);
    if (!QTest::qWaitFor([&] { return feld->hasFocus(); })) return nullptr;
    feld->deselect();
    feld->setCursorPosition(feld->text().size() > 1 ? 1 : 0);
    return feld;
}

void TastenvorrangTest::befehlsTasten_data()
{
    QTest::addColumn<int>("zustand");
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("befehl");
    QTest::addColumn<QKeySequence>("taste");
    FensterFixture fx;
    const auto tasten = fensterTasten(*fx.fenster);
    QVERIFY(tasten.size() >= 10);
    for (const Zustand zustand : {leer, mitPacks, gesperrt}) {
        const char* name = zustand == leer ? "leer" : zustand == mitPacks ? "Packs" : "gesperrt";
        for (const QString& feld : eingabefelder) {
            for (const auto& [befehl, taste] : tasten) {
                QTest::addRow("%s %s %s %s", name, qPrintable(feld), qPrintable(befehl), qPrintable(taste.toString()))
                    << static_cast<int>(zustand) << feld << befehl << taste;
            }
        }
    }
}

// Each command's key runs it once, or does nothing while it is disabled;
// the field keeps its text and its cursor either way.
void TastenvorrangTest::befehlsTasten()
{
    QFETCH(int, zustand);
    QFETCH(QString, feld);
    QFETCH(QString, befehl);
    QFETCH(QKeySequence, taste);
    const auto fx = fenster(static_cast<Zustand>(zustand));
    QVERIFY(fx != nullptr);
    const auto& f = fx->fenster;
    QLineEdit* edit = fokus(*f, feld);
    QVERIFY(edit != nullptr);
    QObject* ziel = f->findChild<QObject*>(befehl);
    QVERIFY(ziel != nullptr);
    const auto spion = zaehler(ziel);
    QVERIFY(spion != nullptr);
    const bool laeuft = aktiv(ziel);
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    MeldungsRekorder rekorder;
    {
        DialogSchliesser schliesser;
        tasteDruecken(edit, taste);
    }
    QCOMPARE(spion->count(), laeuft ? 1 : 0);
    QCOMPARE(edit->text(), text);
    QCOMPARE(edit->cursorPosition(), cursor);
    QVERIFY(!edit->hasSelectedText());
}

void TastenvorrangTest::textTasten_data()
{
    QTest::addColumn<QString>("feld");
    for (const QString& feld : eingabefelder) QTest::newRow(qPrintable(feld)) << feld;
}

// Select all, copy, paste and cut stay the field's, not the grid's.
void TastenvorrangTest::textTasten()
{
    QFETCH(QString, feld);
    const auto fx = fenster(mitPacks);
    QVERIFY(fx != nullptr);
    const auto& f = fx->fenster;
    QLineEdit* edit = fokus(*f, feld);
    QVERIFY(edit != nullptr);
    QSignalSpy gridKopie(aktion(*f, "kopieren1"), &QAction::triggered);
    const QString text = edit->text();

    tasteDruecken(edit, QKeySequence(QKeySequence::SelectAll));
    QCOMPARE(edit->selectedText(), text);
    QApplication::clipboard()->clear();
    tasteDruecken(edit, QKeySequence(QKeySequence::Copy));
    QTRY_COMPARE(QApplication::clipboard()->text(), text);
    QApplication::clipboard()->setText(QStringLiteral("7"));
    tasteDruecken(edit, QKeySequence(QKeySequence::SelectAll));
    tasteDruecken(edit, QKeySequence(QKeySequence::Paste));
    QCOMPARE(edit->text(), QStringLiteral("7"));
    edit->setText(QStringLiteral("42"));
    tasteDruecken(edit, QKeySequence(QKeySequence::SelectAll));
    tasteDruecken(edit, QKeySequence(QKeySequence::Cut));
    QTRY_COMPARE(QApplication::clipboard()->text(), QStringLiteral("42"));
    QCOMPARE(gridKopie.count(), 0);
}

void TastenvorrangTest::rueckgaengig_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QKeySequence>("taste");
    QTest::addColumn<bool>("zurueck");  // undo, else redo
    for (const QString& feld : eingabefelder) {
        QTest::addRow("%s Ctrl+Z", qPrintable(feld)) << feld << QKeySequence(Qt::CTRL | Qt::Key_Z) << true;
        QTest::addRow("%s Ctrl+Shift+Z", qPrintable(feld))
            << feld << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z) << false;
        QTest::addRow("%s Ctrl+Y", qPrintable(feld)) << feld << QKeySequence(Qt::CTRL | Qt::Key_Y) << false;
    }
}

// Undo and redo act on the field's typing while it has some; then the key
// goes to the window's command with it.
void TastenvorrangTest::rueckgaengig()
{
    QFETCH(QString, feld);
    QFETCH(QKeySequence, taste);
    QFETCH(bool, zurueck);
    const auto fx = fenster(leer);
    QVERIFY(fx != nullptr);
    const auto& f = fx->fenster;
    rueckgaengigBefehleSicherstellen(*f);
    QLineEdit* edit = fokus(*f, feld);
    QVERIFY(edit != nullptr);
    const QList<QObject*> befehle = befehleMit(*f, taste);
    QCOMPARE(befehle.size(), 1);
    std::vector<std::unique_ptr<QSignalSpy>> spione;
    for (QObject* b : befehle) spione.push_back(zaehler(b));
    const auto gelaufen = [&] {
        int n = 0;
        for (const auto& s : spione) n += static_cast<int>(s->count());
        return n;
    };

    const QString vorher = edit->text();
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    const QString getippt = vorher + QLatin1Char('5');
    QCOMPARE(edit->text(), getippt);
    if (!zurueck) {
        edit->undo();
        QCOMPARE(edit->text(), vorher);
    }
    QVERIFY(zurueck ? edit->isUndoAvailable() : edit->isRedoAvailable());
    tasteDruecken(edit, taste);
    QCOMPARE(edit->text(), zurueck ? vorher : getippt);
    QCOMPARE(gelaufen(), 0);

    // Nothing left to undo or redo in the field: the window's command runs.
    QVERIFY(zurueck ? !edit->isUndoAvailable() : !edit->isRedoAvailable());
    const QString danach = edit->text();
    int erwartet = 0;
    for (QObject* b : befehle) erwartet += aktiv(b) ? 1 : 0;
    {
        DialogSchliesser schliesser;
        tasteDruecken(edit, taste);
    }
    QCOMPARE(gelaufen(), erwartet);
    QCOMPARE(edit->text(), danach);
}

void TastenvorrangTest::rueckgaengigNurBisBerechne_data()
{
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::newRow("max. Strom") << "et_maxStrom" << "45";
    QTest::newRow("untere Spannung") << "et_minSpannung" << "7";
    QTest::newRow("obere Spannung") << "et_maxSpannung" << "11";
}

// Typing before a "Berechne" is in use: Ctrl+Z takes back only what was
// typed since, and then goes to the cell table's undo, leaving the field.
void TastenvorrangTest::rueckgaengigNurBisBerechne()
{
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    const auto fx = fenster(mitPacks);
    QVERIFY(fx != nullptr);
    const auto& f = fx->fenster;
    QLineEdit* edit = fokus(*f, feld);
    QVERIFY(edit != nullptr);
    edit->selectAll();
    QTest::keyClicks(edit, getippt);
    QCOMPARE(edit->text(), getippt);
    auto* berechne = f->findChild<QPushButton*>(QStringLiteral("calculate"));
    QVERIFY(berechne != nullptr);
    berechne->click();
    QVERIFY(edit->hasFocus());
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_5);
    QCOMPARE(edit->text(), getippt + QLatin1Char('5'));
    const QKeySequence zurueck(Qt::CTRL | Qt::Key_Z);
    tasteDruecken(edit, zurueck);
    QCOMPARE(edit->text(), getippt);
    QVERIFY(!edit->isUndoAvailable());
    tasteDruecken(edit, zurueck);
    QCOMPARE(edit->text(), getippt);
}

void TastenvorrangTest::gesperrteTasteSagtWarum_data()
{
    QTest::addColumn<QString>("fokus");
    QTest::addColumn<QKeySequence>("taste");
    QTest::addColumn<QString>("meldung");
    const struct {
        QKeySequence taste;
        const char* meldung;
    } faelle[] = {
        {QKeySequence(Qt::CTRL | Qt::Key_E), "Keine Packs zum Exportieren – erst „Berechne“."},
        {QKeySequence(Qt::CTRL | Qt::Key_P), "Keine Packs zum Drucken – erst „Berechne“."},
        {QKeySequence(Qt::CTRL | Qt::Key_S), "Keine Zellen zum Speichern."},
        {QKeySequence(Qt::CTRL | Qt::Key_Z), "Nichts rückgängig zu machen."},
        {QKeySequence(Qt::CTRL | Qt::Key_Y), "Nichts wiederherzustellen."},
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Nichts wiederherzustellen."},
    };
    for (const QString& fokus : {QStringLiteral("et_maxStrom"), QStringLiteral("Tabelle")}) {
        for (const auto& f : faelle) {
            QTest::addRow("%s %s", qPrintable(fokus), qPrintable(f.taste.toString()))
                << fokus << f.taste << QString::fromUtf8(f.meldung);
        }
    }
}

// A key whose command is disabled says why in the status bar, from a field
// as from the grid.
void TastenvorrangTest::gesperrteTasteSagtWarum()
{
    QFETCH(QString, fokus);
    QFETCH(QKeySequence, taste);
    QFETCH(QString, meldung);
    const auto fx = fenster(leer);
    QVERIFY(fx != nullptr);
    const auto& f = fx->fenster;
    auto* ziel = f->findChild<QWidget*>(fokus);
    QVERIFY(ziel != nullptr);
    ziel->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(ziel->hasFocus());
    f->statusBar()->clearMessage();
    const QString vorher = qobject_cast<QLineEdit*>(ziel) ? qobject_cast<QLineEdit*>(ziel)->text() : QString();
    tasteDruecken(ziel, taste);
    QCOMPARE(f->statusBar()->currentMessage(), meldung);
    if (auto* feld = qobject_cast<QLineEdit*>(ziel)) QCOMPARE(feld->text(), vorher);
}

ZELLOMAT_QTEST(TastenvorrangTest)
#include "tastenvorrang_test.moc"
