#include "datei/dateizugriff.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

namespace {

// The C library speaks English here; the program speaks German.
QString aufDeutsch(int fehlernummer, const QString& text)
{
    switch (fehlernummer) {
    case ENOENT: return QStringLiteral("Datei oder Verzeichnis nicht gefunden");
    case EACCES:
    case EPERM: return QStringLiteral("Keine Berechtigung");
    case ENOSPC: return QStringLiteral("Kein freier Platz auf dem Gerät");
    case EDQUOT: return QStringLiteral("Speicherkontingent überschritten");
    case EFBIG: return QStringLiteral("Die Datei ist zu groß");
    case EROFS: return QStringLiteral("Das Dateisystem ist nur lesbar");
    case EISDIR: return QStringLiteral("Ist ein Verzeichnis");
    case ENOTDIR: return QStringLiteral("Ein Teil des Pfades ist kein Verzeichnis");
    case ENAMETOOLONG: return QStringLiteral("Der Dateiname ist zu lang");
    case EIO: return QStringLiteral("Ein-/Ausgabefehler");
    default: return text.isEmpty() ? QStringLiteral("Unbekannter Fehler") : text;
    }
}

}  // namespace

bool dateiLesen(const QString& pfad, std::string& inhalt, QString& grund)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir()) {
        grund = aufDeutsch(EISDIR, {});
        return false;
    }
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = aufDeutsch(errno, datei.errorString());
        return false;
    }
    const QByteArray bytes = datei.readAll();
    if (datei.error() != QFileDevice::NoError) {
        grund = aufDeutsch(errno, datei.errorString());
        return false;
    }
    inhalt.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

bool dateiSpeichern(const QString& pfad, std::string_view inhalt, QString& grund)
{
    // QSaveFile reports this one in English and without errno.
    if (QFileInfo(pfad).isDir()) {
        grund = aufDeutsch(EISDIR, {});
        return false;
    }
    QSaveFile datei(pfad);
    errno = 0;
    // Unbuffered: a short write (size limit, full disk) shows up here instead
    // of being lost in a buffered flush that commits a cut file.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        grund = aufDeutsch(errno, datei.errorString());
        return false;
    }
    const auto laenge = static_cast<qint64>(inhalt.size());
    qint64 geschrieben = 0;
    while (geschrieben < laenge) {
        errno = 0;
        const qint64 n = datei.write(inhalt.data() + geschrieben, laenge - geschrieben);
        if (n <= 0) {
            grund = aufDeutsch(errno, datei.errorString());
            datei.cancelWriting();
            return false;
        }
        geschrieben += n;
    }
    errno = 0;
    if (!datei.commit()) {
        grund = aufDeutsch(errno, datei.errorString());
        return false;
    }
    return true;
}

QString meldungNichtGeoeffnet(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden: %2.").arg(pfad, grund);
}

QString meldungNichtGespeichert(const QString& pfad, const QString& grund)
{
    return QStringLiteral("Die Datei „%1“ konnte nicht gespeichert werden: %2.").arg(pfad, grund);
}

QString meldungKeineZellen(const QString& pfad)
{
    return QStringLiteral("Die Datei „%1“ enthält keine Zellen.").arg(pfad);
}

void dateigroessenSignalIgnorieren() { std::signal(SIGXFSZ, SIG_IGN); }
