/*
 * Turns the program's arguments into a decision: start, perhaps with a file, print a text, or
 * report an error. befehlszeileLesen only returns that decision and neither prints nor exits, so
 * acting on it is up to the caller. nurTextGefragt answers a narrower question by comparing
 * strings, without the parser, and startdateiLaden puts off loading the file until the event loop
 * runs.
 */
#include "ui/hauptfenster/Befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <utility>

bool nurTextGefragt(const QStringList& argumente)
{
    // mid(1) skips the program's name; an empty list simply gives false.
    for (const QString& a : argumente.mid(1)) {
        // After "--" everything is a file name.
        if (a == QLatin1String("--")) return false;
        // Only these exact spellings count; a bundled "-hv" gives false.
        if (a == QLatin1String("-h") || a == QLatin1String("--help") || a == QLatin1String("-?") ||
            a == QLatin1String("-v") || a == QLatin1String("--version"))
            return true;
    }
    return false;
}

Befehlszeile befehlszeileLesen(const QStringList& argumente)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate("Befehlszeile", "Zellomat stellt Akkupacks für Elektro-Flugmodelle aus Zellen zusammen."));
    // Own options instead of addHelpOption()/addVersionOption(), so that
    // their descriptions are the program's own German texts.
    const QCommandLineOption hilfe({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                   QCoreApplication::translate("Befehlszeile", "Zeigt diese Hilfe an."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QCoreApplication::translate("Befehlszeile", "Zeigt die Versionsnummer an."));
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addPositionalArgument(QCoreApplication::translate("Befehlszeile", "ZELLDATEI"), QCoreApplication::translate("Befehlszeile", "Die Zelldatei, die nach dem Start geladen wird."),
                                 QCoreApplication::translate("Befehlszeile", "[ZELLDATEI]"));

    Befehlszeile aus;
    // parse() reports a failure through its result, whereas process() would print and end the
    // program. An unknown option fails here even next to --help.
    if (!parser.parse(argumente)) {
        aus.art = Befehlszeile::Art::Fehler;
        aus.text = parser.errorText() + QLatin1Char('\n');
        return aus;
    }
    // Help is tested before the version and both before the number of files, so "--version --help
    // a b" prints the help.
    if (parser.isSet(hilfe)) {
        aus.art = Befehlszeile::Art::Ausgeben;
        aus.text = parser.helpText();
        return aus;
    }
    if (parser.isSet(version)) {
        aus.art = Befehlszeile::Art::Ausgeben;
        aus.text = QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                QCoreApplication::applicationVersion());
        return aus;
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        aus.art = Befehlszeile::Art::Fehler;
        aus.text = QCoreApplication::translate("Befehlszeile", "Es kann nur eine Zelldatei angegeben werden.") + QLatin1Char('\n');
        return aus;
    }
    // value(0) gives an empty string when no file was named; `art` keeps its default, Starten.
    aus.datei = dateien.value(0);
    return aus;
}

// Returns at once. The closure holds its own copy of the file name and takes over `laden`, so
// neither depends on the caller's variables when the timer fires.
void startdateiLaden(QObject& ziel, const QString& datei, std::function<void(const QString&)> laden)
{
    if (datei.isEmpty()) return;
    // The timer's context ends the call with `ziel`.
    QTimer::singleShot(0, &ziel, [datei, laden = std::move(laden)] { laden(datei); });
}
