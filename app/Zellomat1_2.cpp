// The desktop program: creates the main window and the forms made at start,
// and runs until the main window is closed.

#include <QApplication>
#include <QIcon>
#include <memory>

#include "ui/AboutBox.h"
#include "ui/ZelleEditieren.h"
#include "ui/ZelleLoeschen.h"
#include "datei/dateizugriff.h"
#include "ui/Hauptfenster.h"
#include "ui/plattform.h"

int main(int argc, char** argv)
{
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication app(argc, argv);
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/zellomat.png")));
    QGuiApplication::setDesktopFileName(QStringLiteral("zellomat"));
    dateigroessenSignalIgnorieren();

    try {
        auto hauptfenster = std::make_unique<THauptfenster>();
        Hauptfenster = hauptfenster.get();
        auto aboutBox = std::make_unique<TAboutBox>();
        AboutBox = aboutBox.get();
        // Owned by the main window, which ends them at the latest.
        ZelleLoeschenDialog = new TZelleLoeschenDialog(Hauptfenster);
        ZelleEditierenDialog = new TZelleEditierenDialog(Hauptfenster);

        Hauptfenster->show();
        QApplication::exec();

        AboutBox = nullptr;
        aboutBox.reset();
        ZelleLoeschenDialog = nullptr;
        ZelleEditierenDialog = nullptr;
        Hauptfenster = nullptr;
    } catch (const Fehler& f) {
        zeigeFehler(ausCp1252(f.what()));
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
    return 0;
}
