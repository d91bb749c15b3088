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
    struct Gezeichnet {
        std::string name, schaltung;  // code page 1252
        PackVerlauf verlauf;
        int farbe = 0;
    };
    const std::vector<Gezeichnet>& angeheftet() const { return angeheftet_; }
    std::vector<DiagrammFlug> fluege() const;
    FlugDiagramm* diagramm() const { return diagramm_; }
    // The grid row drawn as the chosen pack; -1 for none.
    int gewaehlteZeile() const { return zeile_; }

    // Pins the chosen pack; false with a note when four are pinned already
    // or nothing is chosen.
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

private:
    // The packs were generated again: pinned packs fly again or are dropped.
    void packsNeu();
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
};
