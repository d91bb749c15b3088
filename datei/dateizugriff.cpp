/*
 * Moves a file's bytes between disk and memory and turns whatever goes wrong into a Meldung.
 * Reading and saving share one scheme: a directory is ruled out first, errno is cleared before a
 * call that may fail, and grundVon translates the result. dateistandLesen chains dateiLesen and
 * dateistandVon, so a state taken later from disk compares with one built from bytes already in
 * memory.
 */
#include "datei/dateizugriff.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <csignal>

namespace {

// The C library speaks English here; the program has its own reasons.
Meldung grundVon(int fehlernummer, const QString& text)
{
    using A = MeldungsArt;
    // The error number wins over the text. Without a known number, 0 included, Qt's own text is
    // passed on as it is, and an empty text becomes unbekannt.
    switch (fehlernummer) {
    case ENOENT: return Meldung::von(A::nichtGefunden);
    case EACCES:
    case EPERM: return Meldung::von(A::keineBerechtigung);
    case ENOSPC: return Meldung::von(A::keinPlatz);
    case EDQUOT: return Meldung::von(A::kontingent);
    case EFBIG: return Meldung::von(A::dateiZuGross);
    case EROFS: return Meldung::von(A::nurLesbar);
    case EISDIR: return Meldung::von(A::istVerzeichnis);
    case ENOTDIR: return Meldung::von(A::keinVerzeichnis);
    case ENAMETOOLONG: return Meldung::von(A::nameZuLang);
    case EIO: return Meldung::von(A::einAusgabe);
    default: return text.isEmpty() ? Meldung::von(A::unbekannt) : Meldung::frei(text.toStdString());
    }
}

}  // namespace

bool dateiLesen(const QString& pfad, std::string& inhalt, Meldung& grund)
{
    QFile datei(pfad);
    if (QFileInfo(pfad).isDir()) {
        grund = grundVon(EISDIR, {});
        return false;
    }
    // A successful call need not reset errno, so an old value left standing could name a wrong
    // reason.
    errno = 0;
    if (!datei.open(QIODevice::ReadOnly)) {
        grund = grundVon(errno, datei.errorString());
        return false;
    }
    const QByteArray bytes = datei.readAll();
    // readAll has no failure result of its own: a read that breaks off just returns fewer bytes.
    // inhalt is assigned only after this test, so a failed read leaves the caller's string as it
    // was.
    if (datei.error() != QFileDevice::NoError) {
        grund = grundVon(errno, datei.errorString());
        return false;
    }
    inhalt.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    return true;
}

Dateistand dateistandVon(const QString& pfad, std::string_view inhalt)
{
    Dateistand stand;
    stand.groesse = static_cast<long long>(inhalt.size());
    stand.zeitMs = QFileInfo(pfad).lastModified().toMSecsSinceEpoch();
    // fromRawData wraps the bytes without copying them; that holds because inhalt outlives the
    // hash call.
    const QByteArray summe = QCryptographicHash::hash(
        QByteArray::fromRawData(inhalt.data(), static_cast<qsizetype>(inhalt.size())), QCryptographicHash::Sha256);
    stand.pruefsumme = summe.toHex().toStdString();
    return stand;
}

std::optional<Dateistand> dateistandLesen(const QString& pfad)
{
    std::string inhalt;
    Meldung grund;
    // The reason in grund is dropped here: callers learn only that there is no state to compare
    // with.
    if (!QFileInfo(pfad).isFile() || !dateiLesen(pfad, inhalt, grund)) return std::nullopt;
    return dateistandVon(pfad, inhalt);
}

bool dateiSpeichern(const QString& pfad, std::string_view inhalt, Meldung& grund)
{
    // QSaveFile reports this one in English and without errno.
    if (QFileInfo(pfad).isDir()) {
        grund = grundVon(EISDIR, {});
        return false;
    }
    QSaveFile datei(pfad);
    errno = 0;
    // Unbuffered: a short write (size limit, full disk) shows up here instead
    // of being lost in a buffered flush that commits a cut file.
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        grund = grundVon(errno, datei.errorString());
        return false;
    }
    const auto laenge = static_cast<qint64>(inhalt.size());
    qint64 geschrieben = 0;
    // A write may take fewer bytes than offered. Of 3000 bytes with 2000 taken, the next round
    // starts at offset 2000 and offers 1000. Empty content skips the loop and commits an empty
    // file.
    while (geschrieben < laenge) {
        errno = 0;
        const qint64 n = datei.write(inhalt.data() + geschrieben, laenge - geschrieben);
        // Zero counts as failure too; otherwise the loop would never end. The reason is fetched
        // before cancelWriting, whose own system calls could change errno.
        if (n <= 0) {
            grund = grundVon(errno, datei.errorString());
            datei.cancelWriting();
            return false;
        }
        geschrieben += n;
    }
    errno = 0;
    // Only here does the new content take the old file's place; every return above leaves without
    // it.
    if (!datei.commit()) {
        grund = grundVon(errno, datei.errorString());
        return false;
    }
    return true;
}

Meldung meldungNichtGeoeffnet(const QString& pfad, const Meldung& grund)
{
    return {MeldungsArt::nichtGeoeffnet, {pfad.toStdString()}, {}, {grund}};
}

Meldung meldungNichtGespeichert(const QString& pfad, const Meldung& grund)
{
    return {MeldungsArt::nichtGespeichert, {pfad.toStdString()}, {}, {grund}};
}

Meldung meldungKeineZellen(const QString& pfad) { return {MeldungsArt::keineZellen, {pfad.toStdString()}, {}, {}}; }

// Holds for the whole process. The write then fails with EFBIG, which grundVon reports as
// dateiZuGross.
void dateigroessenSignalIgnorieren() { std::signal(SIGXFSZ, SIG_IGN); }
