#include "ui/dokument/Rettung.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <algorithm>
#include <string>
#include <vector>

#include "core/zellen/rettungskopie.h"
#include "datei/dateizugriff.h"
#include "ui/dokument/Dokument.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/gemeinsam/plattform.h"

namespace {

constexpr int abstandMs = 1000;
const QString endung = QStringLiteral(".rettung");

std::vector<Rettung*>& alle()
{
    static std::vector<Rettung*> liste;
    return liste;
}

QString sperrName(const QString& kopie) { return kopie + QStringLiteral(".lock"); }

// A copy whose program is gone, locked by this one while it is offered.
struct Verwaist {
    QString pfad;
    Rettungskopie kopie;
    std::unique_ptr<QLockFile> sperre;
};

std::vector<Verwaist> verwaisteKopien(const QString& ordner)
{
    std::vector<Verwaist> aus;
    const QStringList namen = QDir(ordner).entryList({QStringLiteral("*") + endung}, QDir::Files);
    for (const QString& name : namen) {
        Verwaist v;
        v.pfad = QDir(ordner).filePath(name);
        v.sperre = std::make_unique<QLockFile>(sperrName(v.pfad));
        // Only a lock whose process is gone is stale, however old it is.
        v.sperre->setStaleLockTime(0);
        if (!v.sperre->tryLock(0)) continue;
        std::string bytes;
        Meldung grund;
        if (!dateiLesen(v.pfad, bytes, grund)) continue;
        auto kopie = rettungskopieLesen(bytes);
        if (!kopie) continue;
        v.kopie = std::move(*kopie);
        aus.push_back(std::move(v));
    }
    std::stable_sort(aus.begin(), aus.end(),
                     [](const Verwaist& a, const Verwaist& b) { return a.kopie.zeitMs > b.kopie.zeitMs; });
    return aus;
}

// Unique among running programs (the process) and within one (a counter);
// the time keeps a new program off the copy of an old one with its number.
QString eigenerName()
{
    static int laufend = 0;
    return QStringLiteral("%1-%2-%3")
        .arg(QCoreApplication::applicationPid())
        .arg(QDateTime::currentMSecsSinceEpoch())
        .arg(laufend++);
}

}  // namespace

Rettung::Rettung(Dokument& dokument, QWidget& fenster, const QString& ordner)
    : QObject(&fenster), dokument_(dokument), fenster_(fenster), ordner_(ordner), name_(eigenerName())
{
    takt_.setSingleShot(true);
    connect(&takt_, &QTimer::timeout, this, &Rettung::schreiben);
    connect(&dokument_, &Dokument::zellenGeaendert, this, &Rettung::vormerken);
    connect(&dokument_, &Dokument::dateiZustandGeaendert, this, &Rettung::vormerken);
    connect(&dokument_, &Dokument::verworfen, this, [this] {
        takt_.stop();
        entfernen();
    });
    alle().push_back(this);
    vorEinemDialogSetzen(&Rettung::alleSichern);
}

Rettung::~Rettung()
{
    std::erase(alle(), this);
    entfernen();
}

QString Rettung::standardOrdner()
{
    QString basis = qEnvironmentVariable("XDG_STATE_HOME");
    // A relative path is invalid there and ignored.
    if (basis.isEmpty() || QDir::isRelativePath(basis)) basis = QDir::homePath() + QStringLiteral("/.local/state");
    return basis + QStringLiteral("/zellomat");
}

QString Rettung::kopie() const { return QDir(ordner_).filePath(name_ + endung); }

void Rettung::vormerken()
{
    // A save, an undo back to it or a load: nothing unsaved is left.
    if (!dokument_.geaendert()) {
        takt_.stop();
        entfernen();
        return;
    }
    if (takt_.isActive()) return;
    // The first change is written as soon as its command is through; the
    // next ones once a second has passed since the last copy.
    const qint64 vergangen = seitLetzterKopie_.isValid() ? seitLetzterKopie_.elapsed() : abstandMs;
    takt_.start(static_cast<int>(std::max<qint64>(0, abstandMs - vergangen)));
}

void Rettung::jetztSichern()
{
    if (!takt_.isActive()) return;
    takt_.stop();
    schreiben();
}

void Rettung::alleSichern()
{
    for (Rettung* r : alle()) r->jetztSichern();
}

void Rettung::schreiben()
{
    if (!dokument_.geaendert()) {
        entfernen();
        return;
    }
    if (!sperre_) {
        if (!QDir().mkpath(ordner_)) return;
        auto sperre = std::make_unique<QLockFile>(sperrName(kopie()));
        sperre->setStaleLockTime(0);
        if (!sperre->tryLock(0)) return;
        sperre_ = std::move(sperre);
    }
    Rettungskopie k;
    k.zeitMs = QDateTime::currentMSecsSinceEpoch();
    k.datei = dokument_.datei().toStdString();
    k.speicherbar = dokument_.speicherDatei() == dokument_.datei();
    k.stand = dokument_.stand();
    const auto zellen = dokument_.bestand().zellen();
    k.zellen.assign(zellen.begin(), zellen.end());
    // A failed write keeps the last copy; the next change tries again.
    Meldung grund;
    (void)dateiSpeichern(kopie(), rettungskopieSchreiben(k), grund);
    seitLetzterKopie_.start();
}

void Rettung::entfernen()
{
    if (!sperre_) return;
    QFile::remove(kopie());
    sperre_->unlock();
    sperre_.reset();
}

bool Rettung::anbieten()
{
    std::vector<Verwaist> kopien = verwaisteKopien(ordner_);
    for (Verwaist& v : kopien) {
        const QString datei = QString::fromStdString(v.kopie.datei);
        const QString name = datei.isEmpty() ? tr("Unbenannt") : QFileInfo(datei).fileName();
        const QString zeit = QDateTime::fromMSecsSinceEpoch(v.kopie.zeitMs).toString(QStringLiteral("HH:mm"));
        // Escape keeps the cells: only "Nein" throws work away.
        const auto antwort = rueckfrage(&fenster_,
                                        tr("Zellomat wurde nicht ordnungsgemäß beendet. Ungespeicherte Änderungen "
                                           "an „%1“ von %2 wiederherstellen?")
                                            .arg(name, zeit),
                                        {{tr("Ja"), QMessageBox::YesRole}, {tr("Nein"), QMessageBox::NoRole}}, 0, 0);
        if (antwort == QMessageBox::NoRole) {
            QFile::remove(v.pfad);
            continue;
        }
        dokument_.wiederherstellen(v.kopie.zellen, datei, v.kopie.speicherbar, v.kopie.stand);
        // This program's own copy takes over before the old one goes.
        jetztSichern();
        if (QFileInfo::exists(kopie())) QFile::remove(v.pfad);
        // The other copies' locks are released when `kopien` goes: they wait
        // for a later start.
        return true;
    }
    return false;
}
