/*
 * Keeps a short list of file paths and one folder in memory, backed by the settings. The
 * constructor passes what it reads through one path check; later changes update memory first and
 * then write both keys back. Paths handed in are made absolute and cleaned before they are
 * compared, so "/a/../b.txt" and "/b.txt" are one entry.
 */
#include "ui/dokument/ZuletztGeoeffnet.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QVariant>

#include "datei/einstellungen.h"

namespace {

const QString schluesselDateien = QStringLiteral("zuletzt/dateien");
const QString schluesselOrdner = QStringLiteral("zuletzt/ordner");

// Only absolute paths count; anything else in the file (numbers, lists of
// lists, relative names) is dropped without a word.
QString gueltigerPfad(const QVariant& wert)
{
    if (wert.typeId() != QMetaType::QString && wert.typeId() != QMetaType::QByteArray) return {};
    const QString text = wert.toString();
    if (text.isEmpty() || text.size() > 4096 || text.contains(QChar(0)) || !QDir::isAbsolutePath(text)) return {};
    return QDir::cleanPath(text);
}

QStringList bereinigt(const QVariant& wert)
{
    // QSettings can give a list of one entry back as a plain string, whose toList() would be
    // empty; a single value is therefore wrapped.
    QVariantList roh;
    if (wert.typeId() == QMetaType::QStringList || wert.typeId() == QMetaType::QVariantList)
        roh = wert.toList();
    else
        roh << wert;
    QStringList aus;
    for (const QVariant& eintrag : roh) {
        const QString pfad = gueltigerPfad(eintrag);
        // The first of two equal paths stays, which keeps the newest position.
        if (pfad.isEmpty() || aus.contains(pfad)) continue;
        aus << pfad;
        if (aus.size() == ZuletztGeoeffnet::hoechstzahl) break;
    }
    return aus;
}

}  // namespace

ZuletztGeoeffnet::ZuletztGeoeffnet()
{
    const QSettings einstellungen = Einstellungen::oeffnen();
    dateien_ = bereinigt(einstellungen.value(schluesselDateien));
    ordner_ = gueltigerPfad(einstellungen.value(schluesselOrdner));
}

void ZuletztGeoeffnet::merken(const QString& datei)
{
    const QString pfad = QDir::cleanPath(QFileInfo(datei).absoluteFilePath());
    // Removing before prepending moves a known file to the top instead of listing it twice.
    dateien_.removeAll(pfad);
    dateien_.prepend(pfad);
    while (dateien_.size() > hoechstzahl) dateien_.removeLast();
    ordner_ = QFileInfo(pfad).absolutePath();
    schreiben();
}

void ZuletztGeoeffnet::entfernen(const QString& datei)
{
    // Writes only if the file was listed; the remembered folder stays.
    if (dateien_.removeAll(QDir::cleanPath(QFileInfo(datei).absoluteFilePath())) > 0) schreiben();
}

void ZuletztGeoeffnet::ordnerMerken(const QString& ordner)
{
    const QString pfad = QDir::cleanPath(QFileInfo(ordner).absoluteFilePath());
    if (pfad == ordner_) return;
    ordner_ = pfad;
    schreiben();
}

// A settings file that cannot be written leaves the lists in memory; the
// program goes on without them next time.
void ZuletztGeoeffnet::schreiben() const
{
    QSettings einstellungen = Einstellungen::oeffnen();
    einstellungen.setValue(schluesselDateien, dateien_);
    einstellungen.setValue(schluesselOrdner, ordner_);
}
