#pragma once
// The flight window: the flight of the pack chosen in the grid or the
// comparison window as a chart over time, with up to four packs pinned
// beside it. It follows the grid's model and the document's packs; the
// window that shows it tells it the grid's selection (auswahlFolgen).
// Picture, print and the series as CSV, as the comparison window does.

#include <QSize>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/packs/flugannahmen.h"
#include "core/flug/flugverlauf.h"
#include "ui/diagramm/Diagrammbild.h"
#include "ui/flug/FlugDiagramm.h"
#include "ui/flug/Verlaufsrechner.h"

class Dokument;
class Fensterplatz;
class PackModell;
class Diagrammansicht;
class QComboBox;
class QItemSelectionModel;
class QLabel;
class QListWidget;
class QPrinter;
class QPushButton;

class TFlugverlauf : public QWidget {
    Q_OBJECT

public:
    // Packs that can be pinned at once.
    static constexpr int hoechstensAngeheftet = 4;

    TFlugverlauf(const PackModell& modell, const Dokument& dokument, QWidget* parent = nullptr);
    ~TFlugverlauf() override;

    // The grid's current pack while it is selected, from now on.
    void auswahlFolgen(const QItemSelectionModel& auswahl);
    // The inputs line of the picture and the print; asked for when one is made.
    void eingabenQuelle(std::function<QString()> quelle) { eingaben_ = std::move(quelle); }

    // The packs drawn: the pinned ones in pinning order, then the chosen one
    // when it is not pinned. Each with its flight and colour.
    using Gezeichnet = GezeichneterFlug;
    const std::vector<Gezeichnet>& angeheftet() const { return angeheftet_; }
    std::vector<DiagrammFlug> fluege() const;
    FlugDiagramm* diagramm() const { return diagramm_; }
    // The grid row of the chosen pack; -1 for none. Its flight is drawn
    // once it has come from the worker.
    int gewaehlteZeile() const { return zeile_; }
    // Flights are being flown for the chart, or wait for the window to show.
    bool rechnet() const { return rechner_->rechnet(); }

    // Pins the chosen pack; false with a note when four are pinned already
    // or nothing is chosen. While its flight is on its way the pack is
    // pinned when it comes (unless another is chosen before).
    bool anheften();
    // Unpins the pack at this place of angeheftet().
    void loesen(int nummer);

    DiagrammTitel bildTitel() const;
    // The profile as the picture's subtitle names it; a long one (a log's)
    // by its name, where it has one, and its length and mean load.
    static QString profilKurz(const std::vector<FlugAbschnitt>& profil, const std::string& name = {});
    QSize bildGroesse() const;
    bool bildSpeichern(const QString& pfad);
    void drucken(QPrinter& drucker) const;
    // The drawn packs' series as CSV (core/flug/flugverlauf.h): one pack as
    // "--verlauf" writes it, several with a first column naming the pack.
    std::string csvText() const;

public slots:
    // The grid's current pack; -1 for none.
    void packZeigen(int zeile);
    void bildSpeichernClick();
    void druckenClick();
    void exportierenClick();

signals:
    // A note for the status bar of the main window.
    void hinweis(const QString& text);

protected:
    void showEvent(QShowEvent* ereignis) override;
    void hideEvent(QHideEvent* ereignis) override;

private:
    // The packs were generated again: pinned packs fly again or are dropped.
    void packsNeu();
    // Hands the worker what is due, when it is free and the window shows.
    void verlaufAnfordern();
    void verlaufUebernehmen(const VerlaufsAuftrag& auftrag, VerlaufsErgebnis& ergebnis);
    void neuZeichnen();
    void listeFuellen();
    // Builds the chart of a picture or a print made now.
    DiagrammBauen bildBauen() const;
    int freieFarbe() const;

    const PackModell& modell_;
    const Dokument& dokument_;
    Diagrammansicht* ansicht_ = nullptr;
    FlugDiagramm* diagramm_ = nullptr;
    QListWidget* liste_ = nullptr;
    QPushButton* anheftenKnopf_ = nullptr;
    QPushButton* loesenKnopf_ = nullptr;
    QComboBox* groesse_ = nullptr;
    QPushButton* bildKnopf_ = nullptr;
    QPushButton* druckKnopf_ = nullptr;
    QPushButton* exportKnopf_ = nullptr;

    std::vector<Gezeichnet> angeheftet_;
    std::optional<Gezeichnet> gewaehlt_;
    int zeile_ = -1;
    std::function<QString()> eingaben_;
    std::unique_ptr<Fensterplatz> platz_;
    bool veraltet_ = true;
    // Flies the traces beside the window's thread; last, so that it goes
    // (and waits for its worker) before the rest.
    std::unique_ptr<Verlaufsrechner> rechner_;
};
