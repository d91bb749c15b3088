#pragma once
// The program's one settings file, zellomat/zellomat.conf under the user's
// configuration folder: recent files, extra columns, conditions,
// assumptions and window places. Every QSettings the program uses comes
// from here. Qt Core only.

#include <QSettings>
#include <QString>

class Einstellungen {
public:
    // The file in use: the one set by pfadVorgeben, else the standard one
    // (a private one while QStandardPaths' test mode is on).
    static QString pfad();
    // Points every later QSettings at another file; an empty path goes back
    // to the standard one. For tests.
    static void pfadVorgeben(const QString& pfad);

    // The settings file, ready to read and write.
    static QSettings oeffnen();

    // The file that older versions kept conditions, assumptions and window
    // places in: Zellomat/Zellomat.conf beside the standard file's folder.
    static QString alterPfad();

    // Copies, once, every key of the old file that the settings file lacks.
    // A key already there is never overwritten and the old file is left as
    // it is; einstellungen/version=2 marks the copy as done. An old file that
    // cannot be read copies nothing and leaves the mark unset, so the next
    // start tries again. Returns the number of keys copied.
    static int altesUebernehmen(const QString& alt = alterPfad());

    static constexpr int version = 2;
};
