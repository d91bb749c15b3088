#pragma once
// The cell files loaded or saved last, newest first, and the folder the file
// dialogs last showed, kept in the user's settings. Whatever the settings
// file holds, the list read from it has at most six absolute paths and no
// duplicates.

#include <QString>
#include <QStringList>

class ZuletztGeoeffnet {
public:
    static constexpr int hoechstzahl = 6;

    // Reads the list and the folder from the settings.
    ZuletztGeoeffnet();

    const QStringList& dateien() const { return dateien_; }
    const QString& ordner() const { return ordner_; }

    // Puts the file at the top and remembers its folder.
    void merken(const QString& datei);
    void entfernen(const QString& datei);
    void ordnerMerken(const QString& ordner);

private:
    void schreiben() const;

    QStringList dateien_;
    QString ordner_;
};
