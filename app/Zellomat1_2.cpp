// The desktop program: creates the main window and the forms made at start,
// loads the cell file named on the command line, and runs until the main
// window is closed.

#include <QApplication>
#include <QIcon>
#include <QTimer>
#include <cstdio>
#include <memory>

#include "datei/dateizugriff.h"
#include "datei/einstellungen.h"
#include "ui/hauptfenster/AboutBox.h"
#include "ui/hauptfenster/Befehlszeile.h"
#include "ui/hauptfenster/Hauptfenster.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/dokument/Rettung.h"
#include "ui/gemeinsam/Sprache.h"
#include "ui/zellen/ZelleEditieren.h"
#include "ui/zellen/ZelleLoeschen.h"

namespace {

QStringList argumenteVon(int argc, char** argv)
{
    QStringList aus;
    for (int i = 0; i < argc; ++i) aus << QString::fromLocal8Bit(argv[i]);
    return aus;
}

// Help, version and command-line errors go to the terminal; returns the
// exit code.
int textAusgeben(const Befehlszeile& befehl)
{
    const QByteArray text = befehl.text.toLocal8Bit();
    std::fputs(text.constData(), befehl.art == Befehlszeile::Art::Fehler ? stderr : stdout);
    return befehl.art == Befehlszeile::Art::Fehler ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    // The program's name also when started through the `zellomat` link.
    QCoreApplication::setApplicationName(QStringLiteral("Zellomat1_2"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZELLOMAT_VERSION));
    // Help and version answer without a display.
    if (nurTextGefragt(argumenteVon(argc, argv))) {
        QCoreApplication app(argc, argv);
        spracheEinrichten(app);
        return textAusgeben(befehlszeileLesen(QCoreApplication::arguments()));
    }

    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    spracheEinrichten(app);
    const Befehlszeile befehl = befehlszeileLesen(QCoreApplication::arguments());
    if (befehl.art != Befehlszeile::Art::Starten) return textAusgeben(befehl);

    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zellomat.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("zellomat"));
    dateigroessenSignalIgnorieren();
    // Settings of older versions join the one settings file before any
    // window reads it.
    Einstellungen::altesUebernehmen();

    try {
        auto hauptfenster = std::make_unique<THauptfenster>();
        Hauptfenster = hauptfenster.get();
        auto aboutBox = std::make_unique<TAboutBox>();
        AboutBox = aboutBox.get();
        // Owned by the main window, which ends them at the latest.
        ZelleLoeschenDialog = new TZelleLoeschenDialog(Hauptfenster);
        ZelleEditierenDialog = new TZelleEditierenDialog(Hauptfenster);

        Hauptfenster->show();
        // Unsaved cells of a program that ended without a word are offered
        // first, over the shown window; the start file loads after them.
        Rettung rettung(Hauptfenster->dokument(), *Hauptfenster);
        QTimer::singleShot(0, Hauptfenster, [&rettung] { geschuetzt([&] { rettung.anbieten(); }); });
        // The start file loads once the event loop runs, over the shown window.
        startdateiLaden(*Hauptfenster, befehl.datei, [](const QString& pfad) { Hauptfenster->dateiLaden(pfad); });
        // For the package test: start, load, and close the window again.
        bool zeitGesetzt = false;
        const int beendenNach = qEnvironmentVariableIntValue("ZELLOMAT_BEENDEN_NACH_MS", &zeitGesetzt);
        if (zeitGesetzt) QTimer::singleShot(beendenNach, Hauptfenster, &QWidget::close);
        QApplication::exec();

        AboutBox = nullptr;
        aboutBox.reset();
        ZelleLoeschenDialog = nullptr;
        ZelleEditierenDialog = nullptr;
        Hauptfenster = nullptr;
    } catch (const Fehler& f) {
        zeigeFehler(f.meldung());
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
