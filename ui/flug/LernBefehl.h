#pragma once
// "Aus Flugprotokoll lernen...": choose a log (in the log import's
// preview), the pack flown (a cell and its circuit), fit, show the result;
// "Übernehmen" writes Ri, and the capacity when the log told it, into the
// cell as one undoable step. The fit runs off the window's thread.

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "core/flug/anpassung.h"
#include "core/text/meldung.h"
#include "core/zellen/zelle.h"

class Dokument;
class QComboBox;
class QLineEdit;
class TLernFenster;

// The pack flown: a cell of the table and a circuit "SxP".
class TLernPackDialog : public QDialog {
    Q_OBJECT

public:
    // Starts at the cell named `name` (code page 1252) and `schaltung`, where given.
    TLernPackDialog(std::span<const zelle> zellen, const std::string& name, const std::string& schaltung,
                    QWidget* parent = nullptr);

    int zellIndex() const;
    // The circuit as "3s1p": "3S1P", "3x1" and "3s1" read the same; empty
    // when it does not read.
    std::string schaltung() const;

    QComboBox* zellWahl() const { return zellen_; }
    QLineEdit* schaltungsFeld() const { return schaltung_; }

private:
    QComboBox* zellen_ = nullptr;
    QLineEdit* schaltung_ = nullptr;
};

// The grid's pack as the default: its name (code page 1252) and circuit.
struct LernVorgabe {
    std::string name;
    std::string schaltung;
};

// A fit on a worker thread, a child of the window it was started from
// (object name "lernLauf"). The window stays responsive; once the fit has
// taken a moment, a window-modal note says that it works. Closing that
// note, or the window, drops the fit: its result is never shown. The
// result is handed to `fertig` on the window's thread; then the object
// goes.
class Lernlauf : public QObject {
    Q_OBJECT

public:
    using Rechnen = std::function<std::optional<LernErgebnis>(Meldung& fehler)>;
    using Fertig = std::function<void(const std::optional<LernErgebnis>& ergebnis, const Meldung& fehler)>;

    Lernlauf(QWidget& fenster, Rechnen rechnen, Fertig fertig);
    // Waits for the worker: a fit takes under a second.
    ~Lernlauf() override;
    Lernlauf(const Lernlauf&) = delete;
    Lernlauf& operator=(const Lernlauf&) = delete;

    // Drops the fit; the object goes once its worker is done.
    void verwerfen();
    bool verworfen() const { return verworfen_; }
    QProgressDialog* hinweis() const { return hinweis_.data(); }

signals:
    // The fit ended: shown, failed or dropped.
    void beendet();

private:
    struct Stand;
    void abschliessen();

    std::shared_ptr<Stand> stand_;
    Fertig fertig_;
    // The window's child: gone with it.
    QPointer<QProgressDialog> hinweis_;
    bool verworfen_ = false;
    std::jthread arbeiter_;
};

// The fit running under this window, if any.
Lernlauf* laufenderLernlauf(QWidget& fenster);
// Returns once no fit runs under this window (its result handled); for
// tests and the pictures of the documentation.
void lernenAbwarten(QWidget& fenster);

void flugprotokollLernen(Dokument& dokument, QWidget& fenster, const std::optional<LernVorgabe>& vorgabe);

// Test seams: run instead of the dialogs' exec() and say whether the user
// accepted (for the result window: "Übernehmen"). Empty restores them.
void lernPackVorgeben(std::function<bool(TLernPackDialog&)> antwort);
void lernFensterVorgeben(std::function<bool(TLernFenster&)> antwort);
