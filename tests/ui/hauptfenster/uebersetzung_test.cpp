// The whole window in the user's language: every area is walked and its texts
// are checked against the program's German vocabulary (the source texts of
// the translation and the core's German headers). CTest runs this under C,
// where every area must show German words (so the walk sees the texts), and
// under en_US with ZELLOMAT_SPRACHE=en, where no German word may remain.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QChart>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QLegendMarker>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTreeWidget>
#include <QValueAxis>
#include <QXmlStreamReader>
#include <functional>

#include "core/text/spalten.h"
#include "core/zellen/zellcsv.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/hauptfenster/AboutBox.h"
#include "ui/packs/Bedingungen.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/profil/Flugprofil.h"
#include "ui/profil/ProtokollImport.h"
#include "ui/packs/PackDruck.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/packs/Vergleich.h"
#include "ui/zellen/ZellImport.h"
#include "ui/zellen/ZelleEditieren.h"
#include "ui/zellen/ZellImportDialog.h"
#include "ui/zellen/Zellenliste.h"
#include "ui/packs/packmodell.h"

using namespace zellhilfe;

namespace {

// The expectation comes from the environment variable alone. initTestCase() compares it with the
// language the program itself has chosen, so a window in the wrong language fails there and not
// later in each area.
bool englisch() { return qEnvironmentVariable("ZELLOMAT_SPRACHE") == QLatin1String("en"); }

// Words of the German texts that English writes the same way: names,
// chemistries, units, file types, and a few words both languages share.
const QSet<QString> gleicheWoerter = {
    "zellomat", "name",    "nicd", "nimh", "lipo", "mah",     "ah",      "wh",      "kg",     "ohm",
    "mω",       "csv",     "png",  "svg",  "pdf",  "txt",     "ctrl",    "max",     "min",     "pack",   "packs",
    "ok",       "in",      "an",   "last", "start", "division", "ampere", "software", "gnu",   "gpl",
    "general",  "public",  "license", "version", "https", "www", "org", "example", "forum", "kontakt",
    // The flight columns' symbols are the same in both languages.
    "umin",     "tmax",
    // A preset's name and the units of a flight log's columns.
    "hotliner", "ms",      "ma",   "mv",   "µs",
};

// Cuts at each run of characters that are not letters and lowers the rest, so "max. Strom:" gives
// "max" and "strom". The vocabulary and the checked texts both pass through here, which makes them
// comparable word by word. The entries of gleicheWoerter must be lower case for the same reason.
QStringList woerter(const QString& text)
{
    static const QRegularExpression trenner(QStringLiteral("[^\\p{L}]+"));
    QStringList aus;
    for (const QString& w : text.split(trenner, Qt::SkipEmptyParts)) {
        // Single letters are mostly units and symbols, such as the "g" in "Weight [g]", and say
        // nothing about the language.
        if (w.size() >= 2) aus << w.toLower();
    }
    return aus;
}

// Every word of the program's German texts: the translation's sources and
// the core's German headers and field names.
const QSet<QString>& deutscherWortschatz()
{
    // The lambda runs once, on the first call; after that each lookup uses the finished set.
    static const QSet<QString> wortschatz = [] {
        QSet<QString> w;
        const auto aufnehmen = [&w](const QString& text) {
            for (const QString& wort : woerter(text)) w.insert(wort);
        };
        // The path is a macro set by the build. Only the source elements are read, since they hold
        // the German text; the translations beside them are English.
        QFile ts(QStringLiteral(ZELLOMAT_UEBERSETZUNG));
        if (ts.open(QIODevice::ReadOnly)) {
            QXmlStreamReader xml(&ts);
            while (!xml.atEnd()) {
                if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
                    aufnehmen(xml.readElementText());
            }
        }
        // These titles are stored in code page 1252 and must be converted, or their umlauts would
        // not match the Unicode text on the screen. The two loops below get UTF-8.
        for (const SpaltenTitel& t : spaltenTitel) aufnehmen(ausCp1252(std::string(t.deutsch)));
        for (const std::string& k : zellKoepfe(Sprache::deutsch)) aufnehmen(QString::fromStdString(k));
        for (int f = 0; f < zellFelder; ++f) aufnehmen(QString::fromStdString(feldBezeichnung(f)));
        // The shared words go last, after every source has been read. Removed any earlier, a word
        // like "name" could come back with the next text that contains it.
        for (const QString& g : gleicheWoerter) w.remove(g);
        return w;
    }();
    return wortschatz;
}

// The German in these texts: "word in «text»" per find. German quotes and
// letters count as German too.
QStringList deutscheStellen(const QStringList& texte)
{
    // The second net: it catches a German text that is missing from the vocabulary, as long as it
    // has an umlaut, an ß or a low opening quote. One match per text is enough to report it.
    static const QRegularExpression deutscheZeichen(QStringLiteral("[äöüÄÖÜß„]"));
    QStringList aus;
    for (const QString& text : texte) {
        for (const QString& w : woerter(text)) {
            // The two-argument form of arg() fills both places in one pass, so a "%1" inside the
            // checked text stays as it is.
            if (deutscherWortschatz().contains(w)) aus << QStringLiteral("%1 in «%2»").arg(w, text);
        }
        const QRegularExpressionMatch m = deutscheZeichen.match(text);
        if (m.hasMatch()) aus << QStringLiteral("%1 in «%2»").arg(m.captured(), text);
    }
    // The same text is often collected several times, for example as an action's text and as its
    // tooltip; the failure message names it once.
    aus.removeDuplicates();
    return aus;
}

// The texts a user reads in a widget and everything inside it.
QStringList widgetTexte(QWidget* wurzel)
{
    QStringList aus;
    // A text that starts with "<!" makes bereich() fail, so a missing widget cannot pass for one
    // without German.
    if (wurzel == nullptr) return {QStringLiteral("<!no widget>")};
    aus << wurzel->windowTitle();
    // findChildren() goes down through all levels but leaves out the root, which is therefore put
    // in front. Hidden widgets are included, so their texts count too.
    QList<QWidget*> alle = wurzel->findChildren<QWidget*>();
    alle.prepend(wurzel);
    for (QWidget* w : alle) {
        aus << w->toolTip() << w->statusTip() << w->whatsThis();
        if (auto* l = qobject_cast<QLabel*>(w)) aus << l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) aus << b->text();
        if (auto* g = qobject_cast<QGroupBox*>(w)) aus << g->title();
        if (auto* e = qobject_cast<QTextEdit*>(w)) aus << e->toPlainText();
        // Only the placeholder is read. What stands in the field is input, not a text of the
        // program.
        if (auto* e = qobject_cast<QLineEdit*>(w)) aus << e->placeholderText();
        if (auto* m = qobject_cast<QMenu*>(w)) aus << m->title();
        if (auto* k = qobject_cast<QComboBox*>(w)) {
            for (int i = 0; i < k->count(); ++i) aus << k->itemText(i);
        }
        if (auto* l = qobject_cast<QListWidget*>(w)) {
            for (int i = 0; i < l->count(); ++i) aus << l->item(i)->text();
        }
        if (auto* b = qobject_cast<QTreeWidget*>(w)) {
            for (int s = 0; s < b->columnCount(); ++s)
                aus << b->headerItem()->text(s) << b->headerItem()->toolTip(s);
        }
        // Only headers and their tooltips are read from the model, because the cells hold data.
        // List and tree widgets are item views too and pass through here as well; titles read
        // twice do no harm, as deutscheStellen() drops duplicates.
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v != nullptr && v->model() != nullptr) {
            for (int s = 0; s < v->model()->columnCount(); ++s) {
                aus << v->model()->headerData(s, Qt::Horizontal).toString()
                    << v->model()->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString();
            }
        }
        // Actions are not widgets, so the loop over the children would miss them; they are asked
        // for at each widget they were added to.
        for (QAction* a : w->actions()) aus << a->text() << a->toolTip() << a->statusTip();
    }
    // An empty string equals a null one in Qt, so this removes both kinds.
    aus.removeAll(QString());
    return aus;
}

// The header line of a written CSV file.
QString ersteZeile(const QString& pfad)
{
    // Only the first line is of interest: the rows below it hold cell data. trimmed() also takes
    // off the line end, and a byte order mark still in front is cut because it is no part of the
    // header.
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return QStringLiteral("<!no file %1>").arg(pfad);
    QString text = QString::fromUtf8(datei.readLine()).trimmed();
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

// Cells whose own texts are English and German alike: the cell file's
// contents are never translated, so they must not hide or fake a find.
std::vector<zelle> zellen()
{
    // init() loads these four cells into the window, and beschriftungen() gives them to the cell
    // dialog. A new name, type or supplier here must be a word that is not in the German
    // vocabulary, or the English run reports it as a find.
    std::vector<zelle> aus = {testZelle("Alpha", 1.2F, 2000, 20.0F, "NiMH"),
                              testZelle("Bravo", 3.7F, 1500, 15.0F, "LiPo", 9.0F),
                              testZelle("Charlie", 1.2F, 1000, 12.0F, "NiCd", 2.0F),
                              testZelle("Delta", 2.0F, 900, 12.0F, "X")};
    for (zelle& z : aus) z.setAnbieter("Shop");
    return aus;
}

}  // namespace

// bereiche() pairs each area's name with a Sammler, a function that operates the window and
// returns the texts it saw; bereich() then judges them. A Sammler returns a value, so it cannot
// use QVERIFY, which leaves a function with a bare return. It reports a failed step as a text
// starting with "<!" instead.
class UebersetzungTest : public QObject {
    Q_OBJECT

    using Sammler = std::function<QStringList(FensterFixture&)>;

private slots:
    // Runs once, before the first window is built, so the translation is in place when the widgets
    // get their texts. The look-up of "schaltung" proves that the vocabulary was filled: with an
    // empty one no word could ever be found, and the English run would pass without checking
    // anything.
    void initTestCase()
    {
        QCOMPARE(englischeOberflaeche(), englisch());
        spracheEinrichten(*QCoreApplication::instance());
        QVERIFY(deutscherWortschatz().contains(QStringLiteral("schaltung")));
        QVERIFY(ordner_.isValid());
    }

    // QtTest calls this before every data row, so each area starts with a new window and the same
    // four cells, whatever the area before it opened, typed or imported.
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
        // A file name that is a word in no language.
        Zellbestand datei;
        datei.zellenUebernehmen(zellen());
        // The file is written by the program's own export of the cells, so it follows the format
        // that dateiLaden() reads.
        QVERIFY(dateiSchreiben(pfad(QStringLiteral("zx.txt")), QByteArray::fromStdString(datei.zelldateiErstellen())));
        f->fenster->dateiLaden(pfad(QStringLiteral("zx.txt")));
        f->berechne();
        // Several areas read row 0 or one tooltip per row. With an empty result they would collect
        // too little and still look fine in English.
        QVERIFY(gridZeilen(*f->fenster) > 0);
    }
    // Runs after each row, also after a failed one. The preset displays are reset while the window
    // still exists, then the window goes.
    void cleanup()
    {
        anzeigenVorgeben({});
        f.reset();
    }

    void bereich_data()
    {
        // The column carries only the index into bereiche(), because a std::function is no type
        // that QtTest can store in a column without registering it.
        QTest::addColumn<int>("nummer");
        for (std::size_t i = 0; i < bereiche().size(); ++i)
            QTest::newRow(bereiche()[i].first) << static_cast<int>(i);
    }

    // Under English nothing German remains; under German the same walk finds
    // German, so it sees the texts it checks.
    void bereich()
    {
        QFETCH(int, nummer);
        QStringList texte = bereiche()[static_cast<std::size_t>(nummer)].second(*f);
        // A check that fails inside a helper ends only that helper, and the walk goes on. The
        // texts are then worthless, and judging them would only bury the first failure.
        if (QTest::currentTestFailed()) return;
        texte.removeAll(QString());
        // Paths name the test's folder, whose random letters may spell a word.
        for (QString& t : texte) t.replace(ordner_.path(), QStringLiteral("/dir"));
        // Without any text the English branch below would find no German and pass.
        QVERIFY2(!texte.isEmpty(), "the walk found no text");
        // "<!...>" marks a step of the walk that went wrong.
        for (const QString& t : texte) QVERIFY2(!t.startsWith(QLatin1String("<!")), qPrintable(t));
        const QStringList funde = deutscheStellen(texte);
        if (englisch()) {
            QVERIFY2(funde.isEmpty(), qPrintable(QStringLiteral("German left:\n") + funde.join(QLatin1Char('\n'))));
        } else {
            // One find in the whole area is enough here. The German run only proves that the walk
            // reaches translated texts; it does not demand German in each of them.
            QVERIFY2(!funde.isEmpty(), qPrintable(QStringLiteral("no German seen in:\n") + texte.join(QLatin1Char('\n'))));
        }
    }

    // English titles are longer: each of the twelve columns opens at least
    // as wide as its header; German keeps the fixed widths.
    void kopfPasst()
    {
        const QFontMetrics masse(f->kopf()->font());
        for (int s = 0; s < spaltenAnzahl; ++s) {
            const QString kopf = f->text(0, s);
            if (englisch()) {
                QVERIFY2(f->kopf()->sectionSize(s) >= masse.horizontalAdvance(kopf) + 8, qPrintable(kopf));
            } else {
                QCOMPARE(f->kopf()->sectionSize(s), spaltenBreiten[static_cast<std::size_t>(s)]);
            }
        }
        // A column hidden and shown again gets the same width back.
        const int vorher = f->kopf()->sectionSize(spalteUlast);
        f->ankreuzen(f->w<QCheckBox>("cb_ri"));
        // A hidden section reports the size 0, which shows that the check box really took the
        // column away before the second click brings it back.
        QCOMPARE(f->kopf()->sectionSize(spalteUlast), 0);
        f->ankreuzen(f->w<QCheckBox>("cb_ri"));
        QCOMPARE(f->kopf()->sectionSize(spalteUlast), vorher);
    }

    // Each row gives an object name and its caption in both languages. The name must belong to a
    // label or a button, because beschriftungen() reads the text through one of these two types
    // and tests for no third.
    void beschriftungen_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("deutsch");
        QTest::addColumn<QString>("english");
        // The current the pack must deliver, not the cell's maximum.
        QTest::newRow("Label2") << "Label2" << "max. Strom:" << "Required current:";
        QTest::newRow("pb_zurueck") << "pb_zurueck" << "zurück" << "Back";
        QTest::newRow("pb_vor") << "pb_vor" << "vor" << "Next";
    }

    // A longer English caption grows to the left: its right edge stays beside
    // its field, and the whole text shows.
    void beschriftungen()
    {
        QFETCH(QString, name);
        QFETCH(QString, deutsch);
        QFETCH(QString, english);
        // The dialog is built but never shown; its captions and geometry can be read all the same.
        // It is searched only when the main window has no widget of that name.
        TZelleEditierenDialog dialog(zellen(), nullptr);
        QWidget* w = f->fenster->findChild<QWidget*>(name);
        if (w == nullptr) w = dialog.findChild<QWidget*>(name);
        QVERIFY(w);
        const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                       : qobject_cast<QAbstractButton*>(w)->text();
        QCOMPARE(text, englisch() ? english : deutsch);
        if (auto* label = qobject_cast<QLabel*>(w)) {
            // right() is x + width - 1 in Qt. A label at x = 20 with width 80 ends at 99, and a
            // wider one must start further left, at x = 5 with width 95. The checks below keep it
            // from running out at the left and from cutting its own text.
            QCOMPARE(label->geometry().right(), 99);
            QVERIFY(label->x() >= 0);
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width(),
                     qPrintable(text));
        }
    }

private:
    // The folder is the same for the whole run, so files of earlier rows are still there; init()
    // writes zx.txt anew each time.
    QString pfad(const QString& name) const { return ordner_.filePath(name); }

    // The table is static and some of its lambdas keep the this pointer of the object that called
    // first. That works because main() creates just one test object. In each lambda the parameter
    // f hides the member of the same name.
    const std::vector<std::pair<const char*, Sammler>>& bereiche()
    {
        static const std::vector<std::pair<const char*, Sammler>> tabelle = {
            {"Menüs und Aktionen",
             [](FensterFixture& f) {
                 QStringList aus;
                 // findChildren() also reaches the submenus, which menuBar()->actions() alone
                 // would not list.
                 for (QMenu* m : f.fenster->menuBar()->findChildren<QMenu*>()) aus << m->title();
                 for (QAction* a : f.fenster->findChildren<QAction*>()) aus << a->text() << a->toolTip() << a->statusTip();
                 return aus;
             }},
            {"Hauptfenster und Statuszeile",
             [](FensterFixture& f) {
                 QStringList aus = widgetTexte(f.fenster.get());
                 // What the input rules report.
                 QLineEdit* strom = f.feld("et_maxStrom");
                 // Selecting everything first makes the typed characters replace the field's value
                 // instead of extending it. The message has to be read right after the keys,
                 // before anything else writes to the status bar.
                 strom->setFocus();
                 strom->selectAll();
                 QTest::keyClicks(strom, "2,");
                 aus << f.fenster->statusBar()->currentMessage();
                 return aus;
             }},
            {"Tabellenkoepfe",
             [](FensterFixture& f) {
                 // The menu's unchecked entries are triggered to bring in the further columns.
                 // Checked ones are left alone, since a trigger would switch them off again.
                 auto* weitere = f.fenster->findChild<QMenu*>(QStringLiteral("weitereSpalten1"));
                 if (weitere != nullptr) {
                     for (QAction* a : weitere->actions())
                         if (!a->isChecked()) a->trigger();
                 }
                 QStringList aus;
                 QAbstractItemModel* m = f.modell();
                 // If a column did not appear, its titles would go unchecked, so a count other
                 // than spaltenGesamt is reported as a failed step.
                 if (m->columnCount() != spaltenGesamt) aus << QStringLiteral("<!%1 columns>").arg(m->columnCount());
                 for (int s = 0; s < m->columnCount(); ++s) {
                     aus << m->headerData(s, Qt::Horizontal).toString()
                         << m->headerData(s, Qt::Horizontal, Qt::ToolTipRole).toString()
                         << m->index(0, s).data(Qt::ToolTipRole).toString();
                 }
                 return aus;
             }},
            {"Zelldialoge",
             [](FensterFixture& f) {
                 QStringList aus;
                 // The recorder must exist before the first dialog opens, as it collects the
                 // errors and hints that the wrong inputs cause.
                 MeldungsRekorder rekorder;
                 // Opens one cell dialog, reads its texts, puts a bad value into a field if one is
                 // named, and presses the given button. The first lambda works on the open dialog,
                 // the second one opens it: the button's name decides between adding and editing.
                 // The closing reject() ends the dialog without taking the input over.
                 const auto fehlerhaft = [&](const char* aktion, const QString& feld, const QString& text) {
                     mitZellDialog(
                         [&](QDialog* d) {
                             aus << widgetTexte(d);
                             if (!feld.isEmpty()) feldSetzen(d, feld, text);
                             klicken(d, aktion);
                             d->reject();
                         },
                         [&] {
                             if (QLatin1String(aktion) == QLatin1String("pb_okHinzufuegen"))
                                 f.fenster->zelleHinzufuegenClick();
                             else
                                 f.fenster->zelleEditierenOnClick();
                         });
                 };
                 fehlerhaft("pb_okHinzufuegen", QString(), QString());
                 fehlerhaft("pb_okUebernehmen", QStringLiteral("et_kapazitaet"), QStringLiteral("xyz"));
                 fehlerhaft("pb_okUebernehmen", QStringLiteral("et_gewicht"), QStringLiteral("-3"));
                 fehlerhaft("pb_okUebernehmen", QStringLiteral("et_preis"), QStringLiteral("1x"));
                 mitZellDialog([&](QDialog* d) { aus << widgetTexte(d); d->reject(); },
                               [&] { f.fenster->ZelleLoeschenClick(); });
                 aus << rekorder.fehler << rekorder.hinweise;
                 // The five dialogs together must give exactly three errors and one hint. Any
                 // other number means that a message did not appear or that an unexpected one
                 // came, and the texts would not be the ones meant.
                 if (rekorder.fehler.size() != 3 || rekorder.hinweise.size() != 1)
                     aus << QStringLiteral("<!%1 errors, %2 hints>").arg(rekorder.fehler.size()).arg(rekorder.hinweise.size());
                 return aus;
             }},
            {"Vergleich",
             [this](FensterFixture& f) {
                 f.w<QAction>("vergleich1")->trigger();
                 TVergleich* v = f.fenster->vergleichsfenster();
                 // The type is written out because both returns of the lambda must have the same
                 // type for it to be deduced.
                 if (v == nullptr) return QStringList{QStringLiteral("<!no comparison window>")};
                 QStringList aus = widgetTexte(v);
                 QChart* c = v->chart();
                 // Title, axes, series and legend are graphics items, not widgets, so
                 // widgetTexte() does not see them and they are asked for one by one. The tooltips
                 // are fetched per table row without moving a mouse.
                 aus << c->title();
                 for (QAbstractAxis* a : c->axes()) aus << a->titleText();
                 for (QAbstractSeries* s : c->series()) aus << s->name();
                 for (QLegendMarker* m : c->legend()->markers()) aus << m->label();
                 for (int z = 0; z < gridZeilen(*f.fenster); ++z) aus << v->tooltipText(z);
                 const DiagrammTitel titel = v->bildTitel();
                 aus << titel.groessen << titel.eingaben;
                 const QString svg = pfad(QStringLiteral("chart.svg"));
                 if (!v->bildSpeichern(svg)) aus << QStringLiteral("<!svg not saved>");
                 // Takes what stands between a tag's end and the closing text tag, if it has at
                 // least one character that is not a space: from <text x="5">Weight</text> it
                 // takes "Weight".
                 static const QRegularExpression svgText(QStringLiteral(">([^<>]*\\S[^<>]*)</text>"));
                 auto treffer = svgText.globalMatch(QString::fromUtf8(dateiInhalt(svg)));
                 int texte = 0;
                 while (treffer.hasNext()) {
                     aus << treffer.next().captured(1);
                     ++texte;
                 }
                 // An SVG that draws its letters as paths would have no text elements, and the
                 // check would pass without reading anything.
                 if (texte == 0) aus << QStringLiteral("<!no text in the SVG>");
                 QPrinter drucker(QPrinter::HighResolution);
                 drucker.setOutputFormat(QPrinter::PdfFormat);
                 drucker.setOutputFileName(pfad(QStringLiteral("chart.pdf")));
                 v->drucken(drucker);
                 aus << pdfText(pfad(QStringLiteral("chart.pdf"))).split(QLatin1Char('\n'));
                 v->close();
                 return aus;
             }},
            {"Bedingungen",
             [](FensterFixture& f) {
                 TBedingungen* b = fensterOeffnen<TBedingungen>(*f.fenster, "bedingungen1");
                 if (b == nullptr) return QStringList{QStringLiteral("<!no conditions window>")};
                 // Three conditions in three states: the first gets a valid number, the second a
                 // word in place of one, and the third stays empty. The texts are read only after
                 // that, so they include what the window says about each state.
                 auto* hinzu = b->findChild<QPushButton*>(QStringLiteral("hinzufuegen"));
                 hinzu->click();
                 hinzu->click();
                 hinzu->click();
                 const QList<QLineEdit*> werte = b->findChildren<QLineEdit*>(QStringLiteral("wert"));
                 if (werte.size() >= 3) {
                     werte[0]->setText(QStringLiteral("1"));
                     werte[1]->setText(QStringLiteral("xyz"));
                 }
                 QStringList aus = widgetTexte(b);
                 // The window's status bar follows the conditions.
                 aus << widgetTexte(f.fenster->statusBar());
                 b->close();
                 return aus;
             }},
            {"Flugprofil",
             [this](FensterFixture& f) {
                 TFlugprofil* p = fensterOeffnen<TFlugprofil>(*f.fenster, "flugprofil1");
                 if (p == nullptr) return QStringList{QStringLiteral("<!no profile window>")};
                 QStringList aus;
                 auto* vorlage = p->findChild<QComboBox*>(QStringLiteral("vorlage"));
                 vorlage->setCurrentIndex(2);
                 // setCurrentIndex() does not send activated(), which Qt keeps for a choice made
                 // by the user, so the test sends it itself.
                 emit vorlage->activated(2);
                 p->findChild<QLineEdit*>(QStringLiteral("flugLandung"))->setText(QStringLiteral("6"));
                 f.berechne();
                 // Read before the table is changed: the setData() calls below overwrite values of
                 // the profile that this status text was computed from.
                 aus << widgetTexte(f.fenster->statusBar());
                 QAbstractItemModel* m = p->findChild<QTableView*>(QStringLiteral("profilTabelle"))->model();
                 // Rows 0 and 1 get entries that are no valid numbers for them, and the loop below
                 // reads exactly these two rows with their tooltips.
                 m->setData(m->index(0, 0), QStringLiteral("xyz"));
                 m->setData(m->index(1, 1), QStringLiteral("-1"));
                 m->setData(m->index(2, 0), QStringLiteral("0"));
                 m->setData(m->index(3, 0), QStringLiteral("0"));
                 for (int s = 0; s < m->columnCount(); ++s) {
                     aus << m->headerData(s, Qt::Horizontal).toString();
                     for (int z = 0; z < 2; ++z) aus << m->index(z, s).data().toString() << m->index(z, s).data(Qt::ToolTipRole).toString();
                 }
                 aus << widgetTexte(p);
                 // The log's preview, with a row that is skipped and one
                 // without a column.
                 const QString log = pfad(QStringLiteral("log.csv"));
                 QFile datei(log);
                 datei.open(QIODevice::WriteOnly);
                 datei.write("Time;Current;Voltage\n0;10;12\n1;;12\n2;5;12\n");
                 datei.close();
                 // The preview is read twice: first with the columns as the dialog assigned them,
                 // then with no meaning for column 0. The time is assigned again before true is
                 // returned, so the import goes on with a complete assignment.
                 protokollVorschauVorgeben([&aus](ProtokollImportDialog& d) {
                     aus << widgetTexte(&d);
                     d.spalteZuordnen(0, ProtokollFeld::keines);
                     aus << widgetTexte(&d);
                     d.spalteZuordnen(0, ProtokollFeld::zeitS);
                     return true;
                 });
                 DateiDialog::antwortVorgeben([&aus, log](DateiDialog& d) {
                     aus << d.windowTitle() << d.nameFilters();
                     return log;
                 });
                 // The click runs through the file dialog and the preview before it returns, so
                 // both answers have to be set beforehand.
                 p->findChild<QPushButton*>(QStringLiteral("ausProtokoll"))->click();
                 // The handler holds a reference to the local list aus and must not outlive this
                 // function.
                 protokollVorschauVorgeben({});
                 aus << widgetTexte(p);
                 p->close();
                 return aus;
             }},
            {"Zellenliste",
             [](FensterFixture& f) {
                 Zellenliste* l = fensterOeffnen<Zellenliste>(*f.fenster, "zellen1");
                 if (l == nullptr) return QStringList{QStringLiteral("<!no cell list>")};
                 QStringList aus = widgetTexte(l);
                 auto* tabelle = l->findChild<QTableView*>(QStringLiteral("zellenTabelle"));
                 // With the rows selected, the copied text starts with the line of titles. Only
                 // that line is kept, as the others hold cell data.
                 tabelle->selectAll();
                 aus << l->auswahlAlsText().split(QLatin1Char('\n')).value(0);
                 l->close();
                 return aus;
             }},
            {"Export und Zwischenablage",
             [this](FensterFixture& f) {
                 QStringList aus;
                 // Makes an answer for the file dialog that notes its title and filters and then
                 // returns the given file. The file name is copied into the answer, while aus is
                 // shared by reference, so the texts land in one list.
                 const auto antwort = [&aus](const QString& datei) {
                     return [&aus, datei](DateiDialog& d) {
                         aus << d.windowTitle() << d.nameFilters();
                         return datei;
                     };
                 };
                 DateiDialog::antwortVorgeben(antwort(pfad(QStringLiteral("packs.csv"))));
                 f.w<QAction>("exportieren1")->trigger();
                 aus << f.fenster->statusBar()->currentMessage();
                 aus << ersteZeile(pfad(QStringLiteral("packs.csv")));
                 DateiDialog::antwortVorgeben(antwort(pfad(QStringLiteral("cells.csv"))));
                 f.w<QAction>("zellenExportieren1")->trigger();
                 aus << f.fenster->statusBar()->currentMessage();
                 aus << ersteZeile(pfad(QStringLiteral("cells.csv")));
                 // Emptied first, so that text left from before cannot pass for the copied table.
                 QApplication::clipboard()->clear();
                 aktion(*f.fenster, "allesKopieren1")->trigger();
                 aus << QApplication::clipboard()->text().split(QLatin1Char('\n')).value(0);
                 return aus;
             }},
            {"Zellimport",
             [this](FensterFixture& f) {
                 QStringList aus;
                 // One good row with a name the table has, two bad rows,
                 // and a file without the supplier's column.
                 const QByteArray kopf = QString::fromStdString(
                     std::string("Name;Weight [g];Voltage;Capacity;Internal resistance;I cont;I peak;Price;Supplier;Type")).toUtf8();
                 // Alpha repeats a name from zellen(), Echo has a word as its capacity, Foxtrot
                 // weighs -1, and Golf leaves the type empty. Semicolons separate the fields, so
                 // the commas in "1,2" and "0,01" are decimal signs.
                 dateiSchreiben(pfad(QStringLiteral("import.csv")),
                                kopf + "\nAlpha;30;1,2;2000;0,01;20;40;3;Shop;NiMH\nEcho;30;1,2;xyz;0,01;20;40;3;Shop;NiMH\n"
                                       "Foxtrot;-1;1,2;2000;0,01;20;40;3;Shop;NiMH\nGolf;30;1,2;2000;0,01;20;40;3;Shop;\n");
                 dateiSchreiben(pfad(QStringLiteral("partial.csv")), "Name;Weight [g]\nAlpha;30\n");
                 // Runs one import from the menu and answers both dialogs. annehmen decides
                 // whether the preview is accepted, and gezeigt stays false if the preview never
                 // opened, which is then reported as a failed step.
                 const auto importieren = [&](const QString& datei, bool annehmen) {
                     DateiDialog::antwortVorgeben([&aus, datei](DateiDialog& d) {
                         aus << d.windowTitle() << d.nameFilters();
                         return datei;
                     });
                     bool gezeigt = false;
                     importVorschauVorgeben([&](ZellImportDialog& d) {
                         gezeigt = true;
                         aus << widgetTexte(&d);
                         return annehmen;
                     });
                     f.w<QAction>("importieren1")->trigger();
                     // Cleared at once because the handler refers to gezeigt, which ends with this
                     // call.
                     importVorschauVorgeben({});
                     if (!gezeigt) aus << QStringLiteral("<!no import dialog for %1>").arg(datei);
                 };
                 // The incomplete file comes first and is declined, so the second import starts
                 // from the unchanged table, and the status message read afterwards belongs to the
                 // accepted one.
                 importieren(pfad(QStringLiteral("partial.csv")), false);
                 importieren(pfad(QStringLiteral("import.csv")), true);
                 aus << f.fenster->statusBar()->currentMessage();
                 return aus;
             }},
            {"Druck",
             [this](FensterFixture& f) {
                 const PackModell& m = f.fenster->packModell();
                 // The condition is not applied to the window; it goes only into the line of
                 // inputs, so that the printed page has the text of a condition too. The fixed
                 // date keeps the page the same on whatever day the test runs.
                 const Bedingung b{spalteEntladezeit, Vergleich::mindestens, 1.0};
                 const std::vector<Bedingung> bedingungen{b};
                 PackDruck druck(m.ansicht(), f.fenster->sichtbareSpalten(), m.trenner(),
                                 PackDruck::eingabenZeile(f.fenster->bestand().eingabe(), m.filter(), bedingungen),
                                 QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat));
                 // Printing into a PDF file needs no printer, and its text can be read back.
                 QPrinter drucker(QPrinter::HighResolution);
                 drucker.setOutputFormat(QPrinter::PdfFormat);
                 drucker.setOutputFileName(pfad(QStringLiteral("packs.pdf")));
                 drucker.setPageSize(QPageSize(QPageSize::A4));
                 drucker.setPageOrientation(QPageLayout::Landscape);
                 druck.drucken(drucker);
                 return pdfText(pfad(QStringLiteral("packs.pdf"))).split(QLatin1Char('\n'));
             }},
            {"Meldungen",
             [this](FensterFixture& f) {
                 QStringList aus;
                 MeldungsRekorder rekorder;
                 f.fenster->dateiLaden(pfad(QStringLiteral("missing.txt")));
                 // This file exists and opens, but the third value of its cell is "xyz" among
                 // numbers. It thus leads to another error than the missing file above.
                 dateiSchreiben(pfad(QStringLiteral("broken.txt")),
                                "{\r\nZelle\r\n52.0\r\n1.2\r\nxyz\r\n0.0045\r\n30.0\r\n60.0\r\n5.5\r\nV\r\nNiMH\r\n\r\n");
                 f.fenster->dateiLaden(pfad(QStringLiteral("broken.txt")));
                 // A changed table asks before another file is loaded.
                 f.fenster->dokument().zelleAnhaengen(zellen().front());
                 // The answer names the button by its visible caption, so it has to be in the
                 // language of the run.
                 rueckfrageVorgeben([&aus](const QString& frage) {
                     aus << frage;
                     return englisch() ? QStringLiteral("Cancel") : QStringLiteral("Abbrechen");
                 });
                 f.fenster->dateiLaden(pfad(QStringLiteral("zx.txt")));
                 aus << rekorder.fehler << rekorder.hinweise;
                 // One question and two errors make three texts. Since the hints are added to the
                 // same list, the count of three also demands that there were none.
                 if (rekorder.fehler.size() != 2 || aus.size() != 3)
                     aus << QStringLiteral("<!%1 errors, %2 texts>").arg(rekorder.fehler.size()).arg(aus.size());
                 return aus;
             }},
            {"Info",
             [](FensterFixture& f) {
                 QStringList aus;
                 TAboutBox box(f.fenster.get());
                 // The menu action shows the box through this global pointer. The box lives on the
                 // stack, so the pointer is set before the trigger and cleared again before the
                 // box is gone.
                 AboutBox = &box;
                 mitModalemDialog(
                     [&](QDialog* d) {
                         aus << widgetTexte(d);
                         d->accept();
                     },
                     [&] { f.w<QAction>("berZellomat1")->trigger(); });
                 AboutBox = nullptr;
                 return aus;
             }},
        };
        return tabelle;
    }

    // Null between two rows: init() creates the window and cleanup() destroys it.
    std::unique_ptr<FensterFixture> f;
    // Lives as long as the test object and removes the folder with its files at the end.
    QTemporaryDir ordner_;
};

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    // Qt's own dialogs consist of widgets that findChildren() can walk; those of the platform
    // would be out of reach. The application object must exist before qExec(), because
    // initTestCase() sets the language up on it.
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    UebersetzungTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "uebersetzung_test.moc"
