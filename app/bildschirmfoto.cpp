// Draws the main window after the packs of a cell file were computed, and
// saves it as a PNG; with further names also the print preview of those packs
// and the comparison window.
// Usage: zellomat_bildschirmfoto CELLFILE PNG [PREVIEW_PNG [COMPARISON_PNG]]

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

#include "ui/Hauptfenster.h"
#include "ui/packmodell.h"
#include "ui/plattform.h"
#include "ui/Vergleich.h"

namespace {

bool nichtGeschrieben(const char* pfad)
{
    std::fprintf(stderr, "Das Bild %s konnte nicht geschrieben werden.\n", pfad);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The picture neither reads nor changes the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    // A picture for the documentation leaves the user's settings alone.
    QStandardPaths::setTestModeEnabled(true);
    if (argc < 3 || argc > 5) {
        std::fprintf(stderr, "Aufruf: %s ZELLDATEI BILD.png [VORSCHAU.png [VERGLEICH.png]]\n", argv[0]);
        return 2;
    }
    // Messages go to the terminal instead of boxes; an error ends the run.
    bool fehler = false;
    const auto melden = [](const QString& m) { std::fprintf(stderr, "%s\n", qPrintable(m)); };
    anzeigenSetzen({[&](const QString& m) {
                        melden(m);
                        fehler = true;
                    },
                    melden});

    THauptfenster fenster;
    fenster.dateiLaden(QString::fromLocal8Bit(argv[1]));
    if (fehler) return 1;

    fenster.show();
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    QApplication::processEvents();
    if (!fenster.grab().save(QString::fromLocal8Bit(argv[2])) && nichtGeschrieben(argv[2])) return 1;

    if (argc >= 4) {
        // The preview is modal: grab it once its first page is laid out.
        bool gespeichert = false;
        QTimer::singleShot(500, [&] {
            if (auto* vorschau = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                vorschau->resize(900, 680);
                QApplication::processEvents();
                gespeichert = vorschau->grab().save(QString::fromLocal8Bit(argv[3]));
                vorschau->reject();
            }
        });
        fenster.findChild<QAction*>(QStringLiteral("drucken1"))->trigger();
        if (!gespeichert && nichtGeschrieben(argv[3])) return 1;
    }
    if (argc == 5) {
        fenster.findChild<QAction*>(QStringLiteral("vergleich1"))->trigger();
        TVergleich* vergleich = fenster.vergleichsfenster();
        vergleich->setGeometry(40, 40, 960, 600);
        // A pack chosen in the grid shows its marker in the chart.
        fenster.packZeigen(fenster.packModell().ansicht().zeilen() / 2);
        // Lets the chart lay out and draw before it is grabbed.
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        if (!vergleich->grab().save(QString::fromLocal8Bit(argv[4])) && nichtGeschrieben(argv[4])) return 1;
    }
    return 0;
}
