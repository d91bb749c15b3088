/*
 * Carries out loading and saving for one window and keeps the recent files and their menu in step.
 * Loads end in the private laden(), which reads the file, settles changed cells and only then
 * hands the table to the document. Saves end in schreiben(), which looks for outside changes,
 * writes and reports the new state to the document. The two paths can call each other: a load may
 * save first through aenderungenSichern(), and a save may turn into a reload through
 * fremdeAenderungKlaeren().
 */
#include "ui/dokument/DateiBefehle.h"

#include <QCoreApplication>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QStandardPaths>
#include <QUrl>
#include <string>

#include "datei/dateizugriff.h"
#include "datei/zelldateiladen.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/gemeinsam/Rueckfrage.h"
#include "ui/dokument/ZuletztGeoeffnet.h"

namespace {

// The open and save dialogs offer text files first; a name typed without an
// extension gets ".txt" while that filter is chosen.
QStringList zelldateiFilter()
{
    // A free function has no translation context of its own, so the texts borrow that of
    // DateiBefehle.
    return {DateiBefehle::tr("Textdateien (*.txt *.TXT)"), DateiBefehle::tr("Alle Dateien (*)")};
}

// The sample beside an installed program (bin/../share/zellomat), in the
// desktop's data folders, or in the source tree of a build.
QString beispielDatei()
{
    const QString name = QStringLiteral("zellomat/akkus.txt");
    // The order is the preference: the first candidate that is an existing file wins.
    QStringList kandidaten{QCoreApplication::applicationDirPath() + QStringLiteral("/../share/") + name};
    const QString gefunden = QStandardPaths::locate(QStandardPaths::GenericDataLocation, name);
    if (!gefunden.isEmpty()) kandidaten << gefunden;
    kandidaten << QStringLiteral(ZELLOMAT_QUELLBEISPIEL);
    for (const QString& k : kandidaten) {
        if (QFileInfo(k).isFile()) return QDir::cleanPath(k);
    }
    // With no sample anywhere, the first path is returned all the same, so that the load fails on
    // a named file and reports it.
    return QDir::cleanPath(kandidaten.constFirst());
}

// "&1 /home/anna/akkus.txt": the number is the menu's accelerator; an
// ampersand of the path is shown as itself.
QString menuText(int nummer, const QString& pfad)
{
    QString text = QDir::toNativeSeparators(pfad);
    // Doubled before the number is put in front, so the accelerator's own ampersand stays single:
    // number 2 with /a&b.txt gives "&2 /a&&b.txt".
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path goes in last; a "%1" inside it is then no longer taken for a place to fill.
    return QStringLiteral("&%1 %2").arg(nummer).arg(text);
}

// Two names of one file: a relative and an absolute path, or a link.
bool gleicheDatei(const QString& a, const QString& b)
{
    // An empty path means no file, so two empty ones are not the same file.
    if (a.isEmpty() || b.isEmpty()) return false;
    const QFileInfo ia(a);
    const QFileInfo ib(b);
    const QString ka = ia.canonicalFilePath();
    const QString kb = ib.canonicalFilePath();
    // The canonical path resolves links but is empty for a file that does not exist; then the
    // absolute paths must do.
    if (!ka.isEmpty() && !kb.isEmpty()) return ka == kb;
    return ia.absoluteFilePath() == ib.absoluteFilePath();
}

}  // namespace

// The window is the QObject parent and so deletes this object; the menu and the document are only
// referenced and must outlive its use of them.
DateiBefehle::DateiBefehle(Dokument& dokument, QMenu& zuletztMenu, QWidget& fenster)
    : QObject(&fenster),
      dokument_(dokument),
      zuletztMenu_(zuletztMenu),
      fenster_(fenster),
      zuletzt_(std::make_unique<ZuletztGeoeffnet>())
{
    zuletztMenuAufbauen();
    fenster.setAcceptDrops(true);
    fenster.installEventFilter(this);
}

// Defaulted here because the unique_ptr needs the complete ZuletztGeoeffnet to delete it, and the
// header only declares that class.
DateiBefehle::~DateiBefehle() = default;

bool DateiBefehle::eventFilter(QObject* objekt, QEvent* ereignis)
{
    const auto art = ereignis->type();
    if (objekt != &fenster_ || (art != QEvent::DragEnter && art != QEvent::DragMove && art != QEvent::Drop))
        return QObject::eventFilter(objekt, ereignis);
    // Qt derives the drag enter and move events from QDropEvent, so one cast serves all three
    // kinds.
    auto* ablage = static_cast<QDropEvent*>(ereignis);
    const auto pfad = abgelegteDatei(ablage->mimeData());
    if (!pfad) {
        ablage->ignore();
        // True ends the event here, so the window's own handling does not see a refused drag
        // either.
        return true;
    }
    // Enter and move have to be accepted too, or Qt delivers no drop; only the drop itself loads.
    ablage->acceptProposedAction();
    if (art == QEvent::Drop) geschuetzt([&] { laden(*pfad); });
    return true;
}

void DateiBefehle::ladenMitDialog()
{
    DateiDialog dialog(&fenster_, DateiDialog::Art::Oeffnen, zelldateiFilter(), QStringLiteral("akkus.txt"),
                       zuletzt_->ordner());
    const QString pfad = dialog.waehlen();
    if (pfad.isEmpty()) return;
    // Remembered before the load, so the next dialog opens in this folder even if the file turns
    // out to be unreadable.
    zuletzt_->ordnerMerken(QFileInfo(pfad).absolutePath());
    laden(pfad);
}

void DateiBefehle::laden(const QString& pfad) { laden(pfad, true); }

void DateiBefehle::laden(const QString& pfad, bool nachfragen)
{
    const Zelldateiladung ladung = zelldateiLaden(pfad, dezimaltrenner());
    if (!ladung.geladen()) {
        zeigeFehler(ladung.fehler);
        return;
    }
    // Asked only once the new file has been read, so a bad file costs the user no question.
    if (nachfragen && !aenderungenSichern(tr("Die Zellen wurden geändert. Vor dem Laden speichern?"))) return;
    // For the comma variant the document keeps no file to save to, and the next "Speichern" asks
    // for a name.
    dokument_.zellenUebernehmen(ladung.gelesen->zellen, pfad, ladung.gelesen->kommaFormat, ladung.stand);
    for (const Meldung& warnung : ladung.warnungen) zeigeHinweis(warnung);
    if (ladung.textHinweis) zeigeHinweis(*ladung.textHinweis);
    zuletztMerken(pfad);
}

void DateiBefehle::zuletztGewaehlt(const QString& pfad)
{
    // A file that vanished gets the load's message and leaves the list.
    if (!QFileInfo(pfad).isFile()) {
        zuletzt_->entfernen(pfad);
        zuletztMenuAufbauen();
    }
    laden(pfad);
}

void DateiBefehle::beispieldatenLaden() { laden(beispielDatei()); }

bool DateiBefehle::speichern()
{
    const QString pfad = dokument_.speicherDatei();
    if (pfad.isEmpty()) return speichernUnter();
    return schreiben(pfad);
}

bool DateiBefehle::speichernUnter()
{
    // The current file is proposed in its folder; "akkus.txt" only when
    // there is none.
    const QString aktuell = dokument_.speicherDatei();
    const QString name = aktuell.isEmpty() ? QStringLiteral("akkus.txt") : QFileInfo(aktuell).fileName();
    const QString ordner = aktuell.isEmpty() ? zuletzt_->ordner() : QFileInfo(aktuell).absolutePath();
    DateiDialog dialog(&fenster_, DateiDialog::Art::Speichern, zelldateiFilter(), name, ordner);
    const QString pfad = dialog.waehlen();
    // A cancelled dialog counts as not saved, which also stops a load waiting in
    // aenderungenSichern().
    if (pfad.isEmpty()) return false;
    zuletzt_->ordnerMerken(QFileInfo(pfad).absolutePath());
    return schreiben(pfad);
}

bool DateiBefehle::schreiben(const QString& pfad)
{
    // False also after a reload was chosen: the document then holds the file's cells and nothing
    // is written.
    if (!fremdeAenderungKlaeren(pfad)) return false;
    // The old file stays whole unless the new one is complete on disk.
    Meldung grund;
    // Building the text sorts the document's table, so the order of the cells changes even if the
    // write then fails.
    const std::string inhalt = dokument_.zelldateiErstellen();
    if (!dateiSpeichern(pfad, inhalt, grund)) {
        zeigeFehler(meldungNichtGespeichert(pfad, grund));
        return false;
    }
    // The state is made from the very text just written; the next save compares the file with it.
    dokument_.gespeichert(pfad, dateistandVon(pfad, inhalt));
    zuletztMerken(pfad);
    emit hinweis(tr("Gespeichert: %1").arg(QDir::toNativeSeparators(pfad)));
    return true;
}

bool DateiBefehle::fremdeAenderungKlaeren(const QString& pfad)
{
    // Only the document's own file has a state to compare with; any other
    // file was asked about by the save dialog.
    if (!dokument_.stand().bekannt() || !gleicheDatei(pfad, dokument_.datei())) return true;
    // A file deleted meanwhile is simply written anew.
    const auto jetzt = dateistandLesen(pfad);
    if (!jetzt || jetzt->gleicherInhalt(dokument_.stand())) return true;
    const auto antwort = rueckfrage(&fenster_,
                                    tr("„%1“ wurde außerhalb von Zellomat geändert. Trotzdem speichern?")
                                        .arg(QDir::toNativeSeparators(QFileInfo(pfad).fileName())),
                                    {{tr("Speichern"), QMessageBox::AcceptRole},
                                     {tr("Neu laden"), QMessageBox::ResetRole},
                                     {tr("Abbrechen"), QMessageBox::RejectRole}},
                                    2, 2);
    if (antwort == QMessageBox::AcceptRole) return true;
    // "Neu laden" gives up the edits for the file as it is now.
    if (antwort == QMessageBox::ResetRole) laden(pfad, false);
    return false;
}

bool DateiBefehle::aenderungenSichern(const QString& frage)
{
    if (!dokument_.geaendert()) return true;
    const auto antwort = rueckfrage(&fenster_, frage,
                                    {{tr("Speichern"), QMessageBox::AcceptRole},
                                     {tr("Verwerfen"), QMessageBox::DestructiveRole},
                                     {tr("Abbrechen"), QMessageBox::RejectRole}},
                                    0, 2);
    if (antwort == QMessageBox::DestructiveRole) {
        // This only sends a signal; the cells and their undo history stay until the caller
        // replaces them.
        dokument_.verwerfen();
        return true;
    }
    if (antwort == QMessageBox::AcceptRole) return speichern();
    return false;
}

std::optional<QString> DateiBefehle::abgelegteDatei(const QMimeData* daten)
{
    // Null is allowed, and dragged text without URLs gives nothing.
    if (daten == nullptr || !daten->hasUrls()) return std::nullopt;
    const QList<QUrl> urls = daten->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile()) return std::nullopt;
    const QString pfad = urls.constFirst().toLocalFile();
    if (pfad.isEmpty()) return std::nullopt;
    return pfad;
}

void DateiBefehle::zuletztMerken(const QString& pfad)
{
    zuletzt_->merken(pfad);
    zuletztMenuAufbauen();
}

void DateiBefehle::zuletztMenuAufbauen()
{
    // Clearing deletes the actions the menu owns, so no pointer to an entry may be kept across a
    // rebuild.
    zuletztMenu_.clear();
    int nummer = 1;
    for (const QString& pfad : zuletzt_->dateien()) {
        QAction* eintrag = zuletztMenu_.addAction(menuText(nummer++, pfad));
        // The plain path is stored beside the text, which carries a number and doubled ampersands.
        eintrag->setData(pfad);
        eintrag->setToolTip(pfad);
        // The path is captured by value because the list may change before the click. The click
        // only emits; loading is left to the receiver.
        connect(eintrag, &QAction::triggered, this, [this, pfad] { emit zuletztAngeklickt(pfad); });
    }
    zuletztMenu_.setEnabled(!zuletzt_->dateien().isEmpty());
}
