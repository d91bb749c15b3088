/*
 * Fits a cell's values to a flight log and writes them back into the document.
 * flugprotokollLernen() asks for log, columns and pack in turn, then starts a Lernlauf, whose
 * thread does the fit and leaves the outcome in a shared Stand. A queued call brings control back
 * to the window's thread, where abschliessen() hands the outcome to the callback that shows it
 * and, if accepted, changes the cell. A dropped fit still runs to its end, but its outcome is
 * discarded.
 */
#include "ui/flug/LernBefehl.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "core/flug/protokolldatei.h"
#include "core/flug/anpassung.h"
#include "core/flug/lernzeilen.h"
#include "core/packs/schaltung.h"
#include "core/zellbestand.h"
#include "ui/gemeinsam/DateiDialog.h"
#include "ui/dokument/Dokument.h"
#include "ui/profil/ProtokollImport.h"
#include "ui/flug/LernFenster.h"
#include "ui/gemeinsam/plattform.h"

namespace {

// Returned by reference so that lernPackVorgeben() can assign to it. While it is empty the real
// dialog runs.
std::function<bool(TLernPackDialog&)>& packAntwort()
{
    static std::function<bool(TLernPackDialog&)> antwort;
    return antwort;
}

std::function<bool(TLernFenster&)>& fensterAntwort()
{
    static std::function<bool(TLernFenster&)> antwort;
    return antwort;
}

}  // namespace

TLernPackDialog::TLernPackDialog(std::span<const ::zelle> zellen, const std::string& name,
                                 const std::string& schaltung, QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("LernPackDialog"));
    setWindowTitle(tr("Geflogenes Pack"));
    auto* form = new QFormLayout(this);
    zellen_ = new QComboBox(this);
    zellen_->setObjectName(QStringLiteral("zelle"));
    // Added in the order of the span, so that the box's index is also the cell's index, as
    // zellIndex() promises its caller.
    for (const ::zelle& z : zellen) zellen_->addItem(ausCp1252(z.nameRef()));
    // The first cell of that name wins. Without a match the box stays at its first entry, which Qt
    // selects by itself.
    for (std::size_t i = 0; i < zellen.size(); ++i) {
        if (zellen[i].nameRef() == name) {
            zellen_->setCurrentIndex(static_cast<int>(i));
            break;
        }
    }
    form->addRow(tr("Zelle:"), zellen_);
    schaltung_ = new QLineEdit(QString::fromStdString(schaltung.empty() ? std::string("1s1p") : schaltung), this);
    schaltung_->setObjectName(QStringLiteral("schaltung"));
    schaltung_->setToolTip(tr("etwa 3s1p: 3 Zellen in Reihe, 1 Strang"));
    form->addRow(tr("Schaltung (SxP):"), schaltung_);
    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Ok needs a cell and a readable circuit; with an empty table the index is -1 and it stays
    // off. The explicit this-> is needed because the constructor's parameter hides the method of
    // the same name.
    const auto pruefen = [this, knoepfe] {
        knoepfe->button(QDialogButtonBox::Ok)->setEnabled(zellen_->currentIndex() >= 0 && !this->schaltung().empty());
    };
    connect(schaltung_, &QLineEdit::textChanged, this, pruefen);
    // Called once by hand: the text was set before the signal was connected.
    pruefen();
    form->addRow(knoepfe);
}

int TLernPackDialog::zellIndex() const { return zellen_->currentIndex(); }

// "3X1" becomes "3x1", then "3s1", then "3s1p", and only then is it parsed. A count of zero, as in
// "0s1p", gives the empty string too.
std::string TLernPackDialog::schaltung() const
{
    std::string text = schaltung_->text().trimmed().toLower().toStdString();
    for (char& c : text) {
        if (c == 'x') c = 's';
    }
    if (!text.empty() && text.back() != 'p') text += 'p';
    const auto sp = schaltungLesen(text);
    return sp && sp->first > 0 && sp->second > 0 ? text : std::string();
}

// Written by the worker and read by the window's thread without a lock. That holds because the
// worker posts its queued call after the last write, and abschliessen() reads only from that call
// on.
struct Lernlauf::Stand {
    std::optional<LernErgebnis> ergebnis;
    Meldung fehler;
    QString ausnahme;
};

Lernlauf::Lernlauf(QWidget& fenster, Rechnen rechnen, Fertig fertig)
    : QObject(&fenster), stand_(std::make_shared<Stand>()), fertig_(std::move(fertig))
{
    setObjectName(QStringLiteral("lernLauf"));
    // A range of 0 to 0 makes the bar a busy indicator, as the fit reports no progress.
    hinweis_ = new QProgressDialog(QApplication::translate("LernBefehl", "Lerne die Zelle aus dem Flugprotokoll..."),
                                   QApplication::translate("LernBefehl", "Abbrechen"), 0, 0, &fenster);
    hinweis_->setObjectName(QStringLiteral("lernHinweis"));
    hinweis_->setWindowTitle(QApplication::translate("LernBefehl", "Aus Flugprotokoll lernen"));
    hinweis_->setWindowModality(Qt::WindowModal);
    hinweis_->setAutoClose(false);
    hinweis_->setAutoReset(false);
    // Shown by the timer below only: a quick fit shows no note at all, so
    // nothing flickers (reset stops the dialog's own timer).
    hinweis_->reset();
    hinweis_->hide();
    auto* zeigen = new QTimer(this);
    zeigen->setSingleShot(true);
    connect(zeigen, &QTimer::timeout, this, [this] {
        if (!verworfen_ && hinweis_ != nullptr) hinweis_->show();
    });
    zeigen->start(200);
    connect(hinweis_, &QProgressDialog::canceled, this, &Lernlauf::verwerfen);
    // Started last, when the note and its connections exist.
    arbeiter_ = std::jthread([this, stand = stand_, rechnen = std::move(rechnen)] {
        try {
            stand->ergebnis = rechnen(stand->fehler);
        } catch (const std::exception& e) {
            // Out of memory and the like: said, never a crash.
            stand->ausnahme = QString::fromLocal8Bit(e.what());
        }
        // Queued to the window's thread; dropped with this object if it is
        // gone by then (the destructor joins first).
        QMetaObject::invokeMethod(this, [this] { abschliessen(); }, Qt::QueuedConnection);
    });
}

// Joining first keeps the worker from posting to an object that is half gone. The note is the
// window's child, not this object's, so it is deleted here; if the window already did that, the
// QPointer is null and the delete does nothing.
Lernlauf::~Lernlauf()
{
    if (arbeiter_.joinable()) arbeiter_.join();
    delete hinweis_;
}

// Only sets a flag, as the worker cannot be interrupted. abschliessen() reads it on the same
// thread, so a plain bool is enough.
void Lernlauf::verwerfen()
{
    verworfen_ = true;
    if (hinweis_ != nullptr) hinweis_->hide();
}

void Lernlauf::abschliessen()
{
    if (hinweis_ != nullptr) hinweis_->hide();
    // Gone from the window's children at once: a new fit may start from
    // the result's window.
    setParent(nullptr);
    // Not deleted directly, because this method still uses its members and emits a signal. A
    // dialog opened by fertig_ runs a nested event loop, and Qt holds the deletion back until that
    // has ended.
    deleteLater();
    const std::shared_ptr<Stand> stand = stand_;
    if (!verworfen_) {
        geschuetzt([&] {
            if (!stand->ausnahme.isEmpty())
                zeigeFehler(stand->ausnahme);
            else
                fertig_(stand->ergebnis, stand->fehler);
        });
    }
    // Emitted last and for dropped fits as well: lernenAbwarten() would otherwise wait forever, or
    // return before the result was handled.
    emit beendet();
}

// Finds the run by the object name set in its constructor. From abschliessen() on it has no parent
// and is no longer found, even while its result is still on show.
Lernlauf* laufenderLernlauf(QWidget& fenster)
{
    return fenster.findChild<Lernlauf*>(QStringLiteral("lernLauf"), Qt::FindDirectChildrenOnly);
}

// The end of the fit arrives as a queued event, handled only once exec() runs, so it cannot slip
// by between the lookup and the wait.
void lernenAbwarten(QWidget& fenster)
{
    Lernlauf* lauf = laufenderLernlauf(fenster);
    if (lauf == nullptr) return;
    QEventLoop warten;
    QObject::connect(lauf, &Lernlauf::beendet, &warten, &QEventLoop::quit);
    warten.exec();
}

// Backing out of any of the choices ends the command without a message; only a log that cannot be
// read is reported.
void flugprotokollLernen(Dokument& dokument, QWidget& fenster, const std::optional<LernVorgabe>& vorgabe)
{
    const auto datei = csvOeffnen(&fenster, QApplication::translate("LernBefehl", "Aus Flugprotokoll lernen"));
    if (!datei) return;
    const auto zuordnung = protokollSpaltenWaehlen(protokollZerlegen(datei->inhalt), &fenster);
    if (!zuordnung) return;

    const auto zellen = dokument.bestand().zellen();
    TLernPackDialog pack(zellen, vorgabe ? vorgabe->name : std::string(), vorgabe ? vorgabe->schaltung : std::string(),
                         &fenster);
    const bool gewaehlt = packAntwort() ? packAntwort()(pack) : dialogAusfuehren(pack) == QDialog::Accepted;
    const int index = pack.zellIndex();
    const std::string schaltung = pack.schaltung();
    if (!gewaehlt || index < 0 || static_cast<std::size_t>(index) >= zellen.size()) return;

    Meldung fehler;
    const auto protokoll = lernProtokollLesen(datei->inhalt, {*zuordnung}, fehler);
    if (!protokoll) {
        zeigeFehler(fehler);
        return;
    }
    // The worker and the result read copies (the lambdas capture by value):
    // the table may change while the fit runs.
    const zelle& alt = zellen[static_cast<std::size_t>(index)];
    const Annahmen annahmen = dokument.bestand().eingabe().annahmen;
    const QString logName = QFileInfo(datei->pfad).fileName();
    // The window may be gone by the time the result is shown; the pointer is then null and not
    // dangling.
    QPointer<QWidget> eltern(&fenster);
    // No owner is kept: the run is a child of the window and deletes itself at its end. The
    // document is captured by reference and has to outlive it.
    new Lernlauf(
        fenster,
        [protokoll = *protokoll, alt, schaltung, annahmen](Meldung& f) {
            return lernen(protokoll, alt, schaltung, annahmen, f);
        },
        [&dokument, eltern, alt, schaltung, logName](const std::optional<LernErgebnis>& e, const Meldung& f) {
            if (!e) {
                zeigeFehler(f);
                return;
            }
            TLernFenster ergebnis(*e, ausCp1252(alt.nameRef()), QString::fromStdString(schaltung), logName, eltern);
            const bool uebernehmen =
                fensterAntwort() ? fensterAntwort()(ergebnis) : dialogAusfuehren(ergebnis) == QDialog::Accepted;
            if (!uebernehmen) return;
            // The cell as the table holds it now, found by its name; only Ri,
            // and the capacity when the log told it, change.
            const auto jetzt = dokument.bestand().zellen();
            const auto gefunden = std::find_if(jetzt.begin(), jetzt.end(),
                                               [&alt](const zelle& z) { return z.nameRef() == alt.nameRef(); });
            if (gefunden == jetzt.end()) {
                zeigeFehler(QApplication::translate("LernBefehl", "Die Zelle „%1“ gibt es nicht mehr.")
                                .arg(ausCp1252(alt.nameRef())));
                return;
            }
            // Starts from the current cell and not from alt, so edits made to its other values
            // during the fit survive.
            zelle neu = *gefunden;
            neu.setRi(static_cast<float>(e->werte.ri));
            // The table holds whole numbers: a fitted 2487.6 is stored as 2488.
            if (e->kapazitaetBestimmt) neu.setKapazitaet(static_cast<std::int32_t>(std::lround(e->werte.kapazitaet)));
            // The position comes from the fresh lookup, as rows may have moved since the pack was
            // chosen.
            dokument.zelleGelernt(static_cast<std::int32_t>(gefunden - jetzt.begin()), neu);
        });
}

void lernPackVorgeben(std::function<bool(TLernPackDialog&)> antwort) { packAntwort() = std::move(antwort); }
void lernFensterVorgeben(std::function<bool(TLernFenster&)> antwort) { fensterAntwort() = std::move(antwort); }
