/*
 * Decides which settings file is in use and brings the keys of an older file into it. All access
 * runs through pfad, so a path set with pfadVorgeben also redirects altesUebernehmen; QSettings
 * objects already open keep their file.
 */
#include "datei/einstellungen.h"

#include <QFileInfo>
#include <QStandardPaths>

namespace {

// Empty: the standard file.
QString& gesetzterPfad()
{
    static QString pfad = QString();
    return pfad;
}

const QString versionSchluessel = QStringLiteral("einstellungen/version");

}  // namespace

QString Einstellungen::pfad()
{
    if (!gesetzterPfad().isEmpty()) return gesetzterPfad();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/zellomat/zellomat.conf");
}

void Einstellungen::pfadVorgeben(const QString& pfad) { gesetzterPfad() = pfad; }

QSettings Einstellungen::oeffnen() { return QSettings(pfad(), QSettings::IniFormat); }

QString Einstellungen::alterPfad()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Zellomat/Zellomat.conf");
}

int Einstellungen::altesUebernehmen(const QString& alt)
{
    QSettings neu = oeffnen();
    // A missing mark reads as 0, which is below 2, so the copy runs.
    if (neu.value(versionSchluessel).toInt() >= version) return 0;
    const QFileInfo info(alt);
    int kopiert = 0;
    if (info.exists()) {
        // QSettings reads a file it cannot open as an empty one; ask first,
        // so that a copy that failed is tried again.
        if (!info.isFile() || !info.isReadable()) return 0;
        const QSettings altDatei(alt, QSettings::IniFormat);
        if (altDatei.status() != QSettings::NoError) return 0;
        for (const QString& schluessel : altDatei.allKeys()) {
            // Also makes a repeated run harmless: keys copied earlier are skipped and not counted
            // again.
            if (neu.contains(schluessel)) continue;
            neu.setValue(schluessel, altDatei.value(schluessel));
            ++kopiert;
        }
    }
    // Set after the loop, so it replaces a mark copied from the old file. It is also set when no
    // old file exists.
    neu.setValue(versionSchluessel, version);
    neu.sync();
    return kopiert;
}
