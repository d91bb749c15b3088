// Getting the shown packs out of the window: CSV export through the menu and
// the real file dialog, copying to the clipboard (keys and context menu), and
// printing, read back from a PDF with pdftotext.

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLocale>
#include <QFileDialog>
#include <QMenu>
#include <QPageSize>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <unistd.h>

#include "datei/dateizugriff.h"
#include "tests/ui/hauptfenster_hilfe.h"
#include "tests/ui/zellhilfe.h"
#include "tests/ui/testprogramm.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/packs/PackDruck.h"
#include "ui/packs/packmodell.h"

namespace {

// The field separator the export must use under the locale of this run
// (ctest runs this program with a point and with a German locale).
char feldtrenner() { return QLocale::system().decimalPoint() == QStringLiteral(",") ? ';' : ','; }

const char* const kindVariable = "ZELLOMAT_KIND_EXPORT";

zelle pack(const std::string& name, std::int32_t kapazitaet, const std::string& typ, const std::string& anbieter)
{
    zelle p = testZelle(name, 1.2F, kapazitaet, 20.0F, typ);
    p.setSchaltung("7s1p");
    p.setAnbieter(anbieter);
    return p;
}

// Name and supplier are free text: separator, quote, CR LF and the euro sign.
std::vector<zelle> vierPacks()
{
    return {pack("Mitte", 2000, "NiMH", "Laden"), pack("Zoll \"7\", rund", 1000, "LiPo", "M\xFCller\r\nund Sohn"),
            pack("Weg", 500, "NiCd", "-"), pack("Gross", 3000, "LiPo", "\x80-Markt")};
}

// The CSV the grid asks for, built from what the grid shows: its header
// texts and cells, the visible columns, the rows that show a pack.
QByteArray csvAusGrid(const FensterFixture& f, int zeilen, char trenner)
{
    const auto feld = [trenner](const QString& t) {
        if (!t.contains(QLatin1Char(trenner)) && !t.contains('"') && !t.contains('\r') && !t.contains('\n'))
            return t;
        QString q = t;
        q.replace(QStringLiteral("\""), QStringLiteral("\"\""));
        return QStringLiteral("\"%1\"").arg(q);
    };
    QString aus;
    for (int z = 0; z <= zeilen; ++z) {
        QStringList felder;
        for (int s = 0; s < spaltenAnzahl; ++s) {
            if (f.kopf()->sectionSize(s) > 0) felder << feld(f.text(z, s));
        }
        aus += felder.join(QLatin1Char(trenner)) + QStringLiteral("\r\n");
    }
    return "\xEF\xBB\xBF" + aus.toUtf8();
}

// The tab-separated text of these grid rows (1 = first pack), header first.
QString textAusGrid(const FensterFixture& f, const QList<int>& zeilen)
{
    QString aus;
    for (const int z : QList<int>{0} + zeilen) {
        QStringList felder;
        for (int s = 0; s < spaltenAnzahl; ++s) {
            if (f.kopf()->sectionSize(s) > 0) felder << f.text(z, s).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
        }
        aus += felder.join(QLatin1Char('\t')) + QLatin1Char('\n');
    }
    return aus;
}

// Checks the export's save dialog as the user sees it: filters and proposed
// name; returns its name field.
QLineEdit* csvDialogPruefen(QFileDialog& fd)
{
    QLineEdit* name = fd.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    [&] {
        QCOMPARE(fd.acceptMode(), QFileDialog::AcceptSave);
        QCOMPARE(fd.nameFilters(),
                 QStringList({QStringLiteral("CSV-Dateien (*.csv)"), QStringLiteral("Alle Dateien (*)")}));
        QVERIFY(fd.testOption(QFileDialog::DontUseNativeDialog));
        QVERIFY(name != nullptr);
        QCOMPARE(name->text(), QStringLiteral("packs.csv"));
    }();
    return name;
}

// Handles the real export dialog on screen: checks it, then types the path
// and accepts (or cancels when pfad is empty).
std::function<void(QDialog*)> csvDateiWaehlen(const QString& pfad)
{
    return [pfad](QDialog* dlg) {
        auto* fd = qobject_cast<QFileDialog*>(dlg);
        QVERIFY(fd != nullptr);
        QLineEdit* name = csvDialogPruefen(*fd);
        if (QTest::currentTestFailed() || pfad.isEmpty()) {
            dlg->reject();
            return;
        }
        name->setText(pfad);
        dlg->accept();
    };
}

// Prints to a PDF file as the preview's "print to file" does.
void alsPdf(PackDruck& druck, const QString& datei, QPageSize::PageSizeId format, QPageLayout::Orientation lage)
{
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(datei);
    drucker.setPageSize(QPageSize(format));
    drucker.setPageOrientation(lage);
    druck.drucken(drucker);
}

// The child of exportOhneSchreibrecht: exports four packs through the real
// command to the given path and prints what the error display would show.
int kindExportieren(const QString& pfad)
{
    dateigroessenSignalIgnorieren();
    THauptfenster f;
    packsSetzen(f, vierPacks());
    f.Tabelle_OnMouseUp(-1, -1);
    return zellhilfe::mitDateiAusfuehren(pfad, [&] { aktion(f, "exportieren1")->trigger(); });
}

}  // namespace

class AusgabeTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FensterFixture> f;
    QTemporaryDir dir;
    QString pfad(const QString& name) const { return dir.filePath(name); }
    QAction* aktion(const char* name) const { return f->w<QAction>(name); }
    void vierPacksZeigen()
    {
        f->packsSetzen(vierPacks());
        f->zelleLoslassen(1, 0);
    }

private slots:
    void init()
    {
        f = std::make_unique<FensterFixture>();
        QVERIFY(f->bereit);
    }
    void cleanup() { f.reset(); }

    void menuEintraege()
    {
        auto* datei = f->w<QMenu>("menuDatei");
        QStringList namen;
        for (QAction* a : datei->actions()) {
            if (a->menu()) namen << a->menu()->objectName();
            else if (!a->isSeparator()) namen << a->objectName();
        }
        QCOMPARE(namen, QStringList({"laden1", "speichern1", "speichernunter1", "exportieren1", "importieren1", "zellenExportieren1",
                                     "drucken1", "modelle1", "zuletzt1", "beenden1"}));
        QCOMPARE(aktion("exportieren1")->text(), QStringLiteral("Packs exportieren..."));
        QCOMPARE(aktion("exportieren1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+E")));
        QCOMPARE(aktion("drucken1")->text(), QStringLiteral("Drucken..."));
        QCOMPARE(aktion("drucken1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    }

    // Enabled exactly while the grid shows a pack.
    void menuNurMitPacks()
    {
        const auto zustand = [&] {
            return QString::number(aktion("exportieren1")->isEnabled()) +
                   QString::number(aktion("drucken1")->isEnabled());
        };
        QCOMPARE(zustand(), QStringLiteral("00"));
        f->zellenSetzen({testZelle("Z", 1.2F, 2000, 20.0F)});
        f->berechne();
        QCOMPARE(zustand(), QStringLiteral("11"));
        // Nothing ticked: the refresh shows no pack.
        for (const char* box : {"cb_NiCd", "cb_NiMH", "cb_LiPo"}) f->ankreuzen(f->w<QCheckBox>(box));
        f->zelleLoslassen(1, 0);
        QCOMPARE(zustand(), QStringLiteral("00"));
        f->ankreuzen(f->w<QCheckBox>("cb_NiMH"));
        f->zelleLoslassen(1, 0);
        QCOMPARE(zustand(), QStringLiteral("11"));
        // A load empties the grid.
        f->zellenLaden({testZelle("Z", 1.2F, 2000, 20.0F)});
        QCOMPARE(zustand(), QStringLiteral("00"));
        // A pack with an empty field is still a pack to export.
        f->packsSetzen({testZelle("Null", 1.2F, 0, 20.0F)});
        MeldungsRekorder rekorder;
        f->zelleLoslassen(1, 0);
        QVERIFY(rekorder.fehler.isEmpty());
        QCOMPARE(f->text(1, 0), QStringLiteral("Null"));
        QCOMPARE(zustand(), QStringLiteral("11"));
    }

    // The whole way: type filter, sort by a header click, a hidden column,
    // the shortcut, the dialog, the file, the status bar.
    void exportierenEndeZuEnde()
    {
        vierPacksZeigen();
        f->ankreuzen(f->w<QCheckBox>("cb_NiCd"));
        f->ankreuzen(f->w<QCheckBox>("cb_preis"));
        f->kopfLoslassen(2);  // capacity, and the refresh drops the NiCd pack
        QCOMPARE(f->spalte(0, 3), QStringList({"Zoll \"7\", rund", "Mitte", "Gross"}));
        const QByteArray erwartet = csvAusGrid(*f, 3, feldtrenner());
        // The grid's own numbers, with the locale's decimal separator.
        QVERIFY(erwartet.contains(QStringLiteral("%1%2%3").arg(feldtrenner()).arg(f->text(1, 4)).arg(feldtrenner()).toUtf8()));
        QVERIFY(!erwartet.contains("Preis[\xE2\x82\xAC]"));
        QVERIFY(erwartet.contains("\"Zoll \"\"7\"\", rund\""));
        QVERIFY(erwartet.contains("\"M\xC3\xBCller\r\nund Sohn\""));

        const QString datei = pfad("export.csv");
        mitModalemDialog(csvDateiWaehlen(datei), [&] { QTest::keyClick(f->fenster.get(), Qt::Key_E, Qt::ControlModifier); });
        QCOMPARE(zellhilfe::dateiInhalt(datei), erwartet);
        QCOMPARE(f->fenster->statusBar()->currentMessage(),
                 QStringLiteral("3 Packs nach „%1“ exportiert.").arg(datei));

        // Over an existing file, one pack, once the replace question is
        // answered: the file holds exactly the new text.
        f->ankreuzen(f->w<QCheckBox>("cb_NiMH"));
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        f->ankreuzen(f->w<QCheckBox>("cb_NiCd"));
        f->zelleLoslassen(1, 0);
        bool gefragt = false;
        ersetzenBejahen(&gefragt);
        mitModalemDialog(csvDateiWaehlen(datei), [&] { aktion("exportieren1")->trigger(); });
        QVERIFY(gefragt);
        QCOMPARE(zellhilfe::dateiInhalt(datei), csvAusGrid(*f, 1, feldtrenner()));
        QCOMPARE(f->fenster->statusBar()->currentMessage(), QStringLiteral("1 Pack nach „%1“ exportiert.").arg(datei));
    }

    void exportierenAbbrechen()
    {
        vierPacksZeigen();
        const QStringList vorher = QDir(dir.path()).entryList(QDir::Files);
        bool gezeigt = false;
        DateiDialog::antwortVorgeben([&](DateiDialog& fd) {
            gezeigt = true;
            csvDialogPruefen(fd);
            return QString();
        });
        aktion("exportieren1")->trigger();
        QVERIFY(gezeigt);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), vorher);
        QCOMPARE(f->fenster->statusBar()->currentMessage(), QString());
    }

    // As an unprivileged user, in a child process: the old file keeps its
    // bytes, the message names file and reason.
    void exportOhneSchreibrecht()
    {
        QVERIFY(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                      QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
        const QString ordner = pfad("gesperrt");
        QVERIFY(QDir().mkpath(ordner));
        const QString datei = ordner + "/packs.csv";
        const QByteArray alt = "alt;1\r\n";
        QVERIFY(zellhilfe::dateiSchreiben(datei, alt));
        QVERIFY(QFile::setPermissions(ordner, QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                  QFileDevice::ReadOther | QFileDevice::ExeOther));
        const QString kind = pfad("kind/ausgabe_test");
        QVERIFY(QDir().mkpath(pfad("kind")));
        QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), kind));
        QFile::setPermissions(kind, QFile::permissions(kind) | QFileDevice::ExeOther | QFileDevice::ReadOther);
        QStringList befehl;
        // Root writes anyway: run the child as the user nobody.
        if (geteuid() == 0) befehl << "setpriv" << "--reuid=65534" << "--regid=65534" << "--clear-groups";
        befehl << kind << QStringLiteral(ZELLOMAT_TESTNAME);
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kindVariable, datei);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_RUNTIME_DIR", pfad("kind"));
        p.setProcessEnvironment(env);
        p.start(befehl.takeFirst(), befehl);
        const auto aufraeumen = qScopeGuard([&] {
            p.kill();
            p.waitForFinished();
        });
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: Keine Berechtigung.").arg(datei));
        QCOMPARE(zellhilfe::dateiInhalt(datei), alt);
        QCOMPARE(QDir(ordner).entryList(QDir::Files | QDir::Hidden), QStringList("packs.csv"));
    }

    // Rows chosen with the mouse survive the refresh of every release, and
    // Ctrl+C copies them; without a selection every shown row.
    void kopierenAuswahl()
    {
        vierPacksZeigen();
        f->ankreuzen(f->w<QCheckBox>("cb_gewicht"));
        auto* sicht = f->tabelle()->viewport();
        const auto mitte = [&](int zeile, int spalte) {
            return f->tabelle()->visualRect(f->modell()->index(zeile - 1, spalte)).center();
        };
        QTest::mouseClick(sicht, Qt::LeftButton, {}, mitte(2, 0));
        QTest::mouseClick(sicht, Qt::LeftButton, Qt::ShiftModifier, mitte(3, 4));
        QCOMPARE(f->tabelle()->selectionModel()->selectedIndexes().size(), 2 * 5);
        f->tabelle()->setFocus();
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(f->tabelle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), textAusGrid(*f, {2, 3}));
        QVERIFY(!QGuiApplication::clipboard()->text().contains(QStringLiteral("Gewicht")));

        f->tabelle()->clearSelection();
        QTest::keyClick(f->tabelle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), textAusGrid(*f, {1, 2, 3, 4}));
    }

    // A refresh that shows other packs (here a sort that reorders them)
    // drops the selection: its rows now hold other packs.
    void auswahlNachSortierenWeg()
    {
        vierPacksZeigen();
        QTest::mouseClick(f->tabelle()->viewport(), Qt::LeftButton, {},
                          f->tabelle()->visualRect(f->modell()->index(0, 0)).center());
        QVERIFY(f->tabelle()->selectionModel()->hasSelection());
        f->kopfLoslassen(2);
        QVERIFY(!f->tabelle()->selectionModel()->hasSelection());
    }

    // The right button through the window system: the release still
    // refreshes (a cleared type disappears), then the menu opens.
    void kontextMenu()
    {
        vierPacksZeigen();
        f->ankreuzen(f->w<QCheckBox>("cb_LiPo"));
        QCOMPARE(f->text(2, 0), QStringLiteral("Zoll \"7\", rund"));
        const QPoint pos = f->tabelle()->viewport()->mapTo(
            f->fenster.get(), f->tabelle()->visualRect(f->modell()->index(0, 0)).center());
        QTest::mouseClick(f->fenster->windowHandle(), Qt::RightButton, {}, pos);
        QCOMPARE(f->text(2, 0), QStringLiteral("Weg"));
        QTRY_VERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QStringList texte;
        for (QAction* a : menu->actions()) texte << a->text();
        QCOMPARE(texte, QStringList({"Kopieren", "Alles kopieren"}));
        // The clicked cell is selected; "Alles kopieren" ignores that.
        menu->actions().at(1)->trigger();
        menu->close();
        QCOMPARE(QGuiApplication::clipboard()->text(), textAusGrid(*f, {1, 2}));

        // The right button on a header, the same way, still sorts.
        const QPoint kopfPos = f->kopf()->viewport()->mapTo(
            f->fenster.get(), QPoint(f->kopf()->sectionViewportPosition(2) + 5, f->kopf()->height() / 2));
        QTest::mouseClick(f->fenster->windowHandle(), Qt::RightButton, {}, kopfPos);
        QCOMPARE(f->spalte(0, 2), QStringList({"Weg", "Mitte"}));
    }

    void eingabenZeile()
    {
        QCOMPARE(PackDruck::eingabenZeile({8, 12, 10}, {true, true, true}),
                 QStringLiteral("Leerlauf-Spannung 8 bis 12 V · max. Strom 10 A · Zellentypen: NiCd, NiMH, LiPo"));
        QCOMPARE(PackDruck::eingabenZeile({3, 40, 0}, {false, true, false}),
                 QStringLiteral("Leerlauf-Spannung 3 bis 40 V · max. Strom 0 A · Zellentypen: NiMH"));
        QCOMPARE(PackDruck::eingabenZeile({8, 12, 10}, {false, false, true, true}),
                 QStringLiteral("Leerlauf-Spannung 8 bis 12 V · max. Strom 10 A · Zellentypen: LiPo, andere"));
        // Assumptions that differ from their defaults are named, so that the
        // printed numbers can be reproduced.
        Annahmen a;
        a.verbindungMilliohm = 2;
        a.zusatzGewichtGramm = 3;
        a.waerme[Chemie::liPo] = 900;
        QCOMPARE(PackDruck::eingabenZeile(Generierung(8, 12, 10, a), {false, false, true}),
                 QStringLiteral("Leerlauf-Spannung 8 bis 12 V · max. Strom 10 A · Zellentypen: LiPo · Annahmen: "
                                "Verbindungen 2 mΩ, Zusatzgewicht 3 g je Zelle, c LiPo 900 J/(kg·K)"));
        a = {};
        a.waerme[Chemie::andere] = 1200;
        QCOMPARE(PackDruck::eingabenZeile(Generierung(8, 12, 10, a), {false, false, true}),
                 QStringLiteral("Leerlauf-Spannung 8 bis 12 V · max. Strom 10 A · Zellentypen: LiPo · Annahmen: "
                                "c andere 1200 J/(kg·K)"));
    }

    // 1000 packs to PDF: every pack once and in order, the header, the title
    // and the inputs on every page, equal pages but the last, "Seite N von M".
    void druckTausendPacks()
    {
        std::vector<zelle> packs;
        for (int i = 1; i <= maxPacks; ++i) packs.push_back(pack(QStringLiteral("Pack %1").arg(i, 4, 10, QLatin1Char('0')).toStdString(), 1000 + i, "NiMH", "Laden"));
        f->packsSetzen(packs);
        f->zelleLoslassen(1, 0);
        f->ankreuzen(f->w<QCheckBox>("cb_preisAh"));
        const PackModell& m = f->fenster->packModell();
        PackDruck druck(m.ansicht(), f->fenster->sichtbareSpalten(), m.trenner(),
                        PackDruck::eingabenZeile(f->fenster->bestand().eingabe(), m.filter()), "15.12.2026");
        const QString datei = pfad("packs.pdf");
        alsPdf(druck, datei, QPageSize::A4, QPageLayout::Landscape);
        const QString text = pdfText(datei, true);
        QVERIFY2(!text.startsWith('<'), qPrintable(text));

        QStringList seiten = text.split(QLatin1Char('\f'));
        if (!seiten.isEmpty() && seiten.last().trimmed().isEmpty()) seiten.removeLast();
        const int m_ = static_cast<int>(seiten.size());
        QCOMPARE(m_, druck.seitenZahl());
        int naechstes = 1;
        int jeSeite = -1;
        const QRegularExpression packZeile(QStringLiteral("^\\s*Pack (\\d{4})\\s"));
        for (int s = 0; s < m_; ++s) {
            const QString& seite = seiten[s];
            QVERIFY2(seite.contains(QStringLiteral("Zellomat – Packs")), qPrintable(QString::number(s)));
            QVERIFY(seite.contains(
                QStringLiteral("Leerlauf-Spannung 8 bis 12 V · max. Strom 10 A · Zellentypen: NiCd, NiMH, LiPo, andere")));
            QVERIFY(seite.contains(QStringLiteral("15.12.2026")));
            QCOMPARE(seite.count(QStringLiteral("Entladezeit[min]")), 1);
            QCOMPARE(seite.count(QStringLiteral("Kapazität[mAh]")), 1);
            QVERIFY(!seite.contains(QStringLiteral("Preis/Ah")));
            QVERIFY(seite.contains(QStringLiteral("Seite %1 von %2").arg(s + 1).arg(m_)));
            int zeilen = 0;
            for (const QString& zeile : seite.split(QLatin1Char('\n'))) {
                const auto treffer = packZeile.match(zeile);
                if (!treffer.hasMatch()) continue;
                QCOMPARE(treffer.captured(1).toInt(), naechstes);
                QVERIFY2(zeile.contains(QStringLiteral("7s1p")) && zeile.trimmed().endsWith(QStringLiteral("Laden")),
                         qPrintable(zeile));
                ++naechstes;
                ++zeilen;
            }
            if (s == 0) jeSeite = zeilen;
            if (s < m_ - 1) QCOMPARE(zeilen, jeSeite);
            else QVERIFY(zeilen >= 1 && zeilen <= jeSeite);
        }
        QCOMPARE(naechstes, maxPacks + 1);
        // A4 across at 9 point holds a few dozen rows; the pages follow from that.
        QVERIFY2(jeSeite >= 20 && jeSeite <= 60, qPrintable(QString::number(jeSeite)));
        QCOMPARE(m_, (maxPacks + jeSeite - 1) / jeSeite);
    }

    // Long texts on a narrow page: the table is set smaller and fits the
    // width; every text comes out whole.
    void druckPasstInDieBreite()
    {
        const std::string lang(30, 'N');
        f->packsSetzen({pack(lang + "1", 2000, "NiMH", std::string(20, 'A') + "Ende")});
        f->zelleLoslassen(1, 0);
        const PackModell& m = f->fenster->packModell();
        PackDruck druck(m.ansicht(), f->fenster->sichtbareSpalten(), m.trenner(), "x", "y");
        const QString datei = pfad("schmal.pdf");
        alsPdf(druck, datei, QPageSize::A4, QPageLayout::Portrait);
        QPrinter drucker(QPrinter::HighResolution);
        drucker.setOutputFormat(QPrinter::PdfFormat);
        drucker.setOutputFileName(pfad("leer.pdf"));
        drucker.setPageSize(QPageSize(QPageSize::A4));
        QPainter maler(&drucker);
        const QRectF seite(QPointF(0, 0), drucker.pageLayout().paintRectPixels(drucker.resolution()).size());
        druck.anordnen(maler, seite);
        maler.end();
        QVERIFY(druck.schriftGroesse() < 9.0);
        QVERIFY(druck.schriftGroesse() > 4.0);  // fitted by smaller type, not squeezed
        QVERIFY2(druck.tabellenBreite() <= seite.width(), qPrintable(QString::number(druck.tabellenBreite())));
        const QString text = pdfText(datei, true).remove(QLatin1Char(' ')).remove(QLatin1Char('\n'));
        QVERIFY(text.contains(QString::fromStdString(lang + "1")));
        QVERIFY(text.contains(QString::fromStdString(std::string(20, 'A') + "Ende")));
    }

    // Ctrl+P opens the preview, landscape, with the pages laid out.
    void vorschau()
    {
        vierPacksZeigen();
        int seiten = -1;
        QPageLayout::Orientation lage = QPageLayout::Portrait;
        mitModalemDialog(
            [&](QDialog* dlg) {
                auto* v = qobject_cast<QPrintPreviewDialog*>(dlg);
                QVERIFY(v != nullptr);
                auto* w = v->findChild<QPrintPreviewWidget*>();
                QVERIFY(w != nullptr);
                QTRY_VERIFY(w->pageCount() > 0);
                seiten = w->pageCount();
                lage = w->orientation();
                dlg->reject();
            },
            [&] { QTest::keyClick(f->fenster.get(), Qt::Key_P, Qt::ControlModifier); });
        QCOMPARE(seiten, 1);
        QCOMPARE(lage, QPageLayout::Landscape);
    }
};

ZELLOMAT_TESTMAIN(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    if (qEnvironmentVariableIsSet(kindVariable)) return kindExportieren(qEnvironmentVariable(kindVariable));
    dateigroessenSignalIgnorieren();
    AusgabeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ausgabe_test.moc"
