// Draws the main window after the packs of a cell file were computed, and
// saves it as a PNG. Usage: zellomat_bildschirmfoto CELLFILE PNG

#include <QApplication>
#include <QPushButton>
#include <QStandardPaths>
#include <cstdio>

#include "ui/Hauptfenster.h"
#include "ui/plattform.h"

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The picture neither reads nor changes the user's recent files.
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s ZELLDATEI BILD.png\n", argv[0]);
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
    if (!fenster.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "Das Bild %s konnte nicht geschrieben werden.\n", argv[2]);
        return 1;
    }
    return 0;
}
