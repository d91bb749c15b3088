// Draws the main window after the packs of a cell file were computed, and
// saves it as a PNG. Usage: zellomat_bildschirmfoto CELLFILE PNG

#include <QApplication>
#include <QPushButton>
#include <cstdio>

#include "dateizugriff.h"
#include "main.h"
#include "plattform.h"
#include "testhilfe.h"
#include "zelldatei.h"

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Aufruf: %s ZELLDATEI BILD.png\n", argv[0]);
        return 2;
    }
    std::string inhalt;
    QString grund;
    if (!dateiLesen(QString::fromLocal8Bit(argv[1]), inhalt, grund)) {
        std::fprintf(stderr, "%s\n", qPrintable(meldungNichtGeoeffnet(QString::fromLocal8Bit(argv[1]), grund)));
        return 1;
    }
    const Ladeergebnis geladen = zelldateiLesen(inhalt, dezimaltrenner());

    THauptfenster fenster;
    Hauptfenster = &fenster;
    HauptfensterZugriff::zellenUebernehmen(fenster, geladen);

    fenster.show();
    fenster.findChild<QPushButton*>(QStringLiteral("calculate"))->click();
    QApplication::processEvents();
    if (!fenster.grab().save(QString::fromLocal8Bit(argv[2]))) {
        std::fprintf(stderr, "Das Bild %s konnte nicht geschrieben werden.\n", argv[2]);
        return 1;
    }
    return 0;
}
