#pragma once
// The desktop program's command line: `Zellomat1_2 [ZELLDATEI]`, with
// --help and --version.

#include <QString>
#include <QStringList>
#include <functional>

class QObject;

struct Befehlszeile {
    enum class Art { Starten, Ausgeben, Fehler };
    Art art = Art::Starten;
    // Starten: the cell file to load once the window shows, or empty.
    QString datei;
    // Ausgeben and Fehler: the text for standard output or standard error.
    QString text;
};

// `argumente` starts with the program's name, as QCoreApplication::arguments().
Befehlszeile befehlszeileLesen(const QStringList& argumente);

// Whether the arguments only ask for help or the version, which need no
// display.
bool nurTextGefragt(const QStringList& argumente);

// Runs `laden` with the file as soon as the event loop runs, so that a
// message about it shows over the open window; not at all when there is no
// file or `ziel` is gone by then.
void startdateiLaden(QObject& ziel, const QString& datei, std::function<void(const QString&)> laden);
