#pragma once
// "Berechne" away from the window's thread: generation and flights run on a
// worker while the window repaints and answers. Once a run has lasted
// 100 ms the status bar shows its progress ("Flüge: 412 von 1000") with a
// button to cancel it; Escape in the window cancels it too. A new run, an
// undo that recomputes, a load, an edit that empties the grid, or closing
// the window cancels the running one. The document takes a result only when
// it is complete and still the newest, and announces it once; a cancelled
// run leaves everything as it was.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "core/packs/generierung.h"
#include "ui/dokument/Dokument.h"

class QEvent;
class QMainWindow;
class QProgressBar;
class QPushButton;
class QShortcut;
class QTimer;
struct PackErgebnis;

class Berechnungslauf : public QObject {
    Q_OBJECT

public:
    // Puts the bar `fortschritt` and the button `abbrechen` into the
    // window's status bar (hidden until a run needs them) and watches the
    // window for its closing.
    Berechnungslauf(Dokument& dokument, QMainWindow& fenster);
    // Cancels a running calculation and waits for its worker.
    ~Berechnungslauf() override;
    Berechnungslauf(const Berechnungslauf&) = delete;
    Berechnungslauf& operator=(const Berechnungslauf&) = delete;

    // Starts a run on the document's cells now, cancelling one that runs.
    void starten(const Generierung& eingabe);
    // Cancels the running calculation, if any; `melden` says so in the
    // status bar.
    void abbrechen(bool melden = true);
    bool laeuft() const { return aktuell_ != nullptr; }
    // The inputs of the running calculation, else of the last completed one.
    const Generierung& eingabe() const;

signals:
    // The document took a complete result and announced it; `voll` when
    // the pack table became full.
    void fertig(bool voll);
    // A run ended: completed, failed or cancelled.
    void beendet();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Auftrag;
    // On the window's thread: the result of a run, or what stopped it.
    void abschliessen(const std::shared_ptr<Auftrag>& auftrag, const std::shared_ptr<PackErgebnis>& ergebnis,
                      const QString& ausnahme);
    void anzeigen();
    void anzeigeBeenden();
    void fertigeAufraeumen();

    Dokument& dokument_;
    QMainWindow& fenster_;
    QProgressBar* fortschritt_ = nullptr;
    QPushButton* abbrechen_ = nullptr;
    QShortcut* escape_ = nullptr;
    QTimer* takt_ = nullptr;
    QElapsedTimer dauer_;
    std::shared_ptr<Auftrag> aktuell_;
    // Workers of this run and of cancelled ones, joined once they are done.
    std::vector<std::pair<std::shared_ptr<Auftrag>, std::jthread>> arbeiter_;
};
