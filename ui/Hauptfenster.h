#pragma once
// The main window: its widgets, input rules and event wiring. The cells,
// the packs and the inputs of the last generation live in its document.

#include <QMainWindow>
#include <memory>
#include <vector>

#include "core/zellbestand.h"

QT_BEGIN_NAMESPACE
namespace Ui {
class THauptfenster;
}
QT_END_NAMESPACE

class PackModell;
class QMenu;
class TVergleich;
class WeitereSpalten;
class ZuletztGeoeffnet;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
struct Ladeergebnis;

class THauptfenster : public QMainWindow {
    Q_OBJECT

public:
    explicit THauptfenster(QWidget* parent = nullptr);
    ~THauptfenster() override;

    Zellbestand& bestand() { return bestand_; }
    const Zellbestand& bestand() const { return bestand_; }

    // What the grid shows: the packs of its last refresh, in its order, and
    // the columns not hidden through "Spalten-Darstellung" with the ticked
    // "Weitere Spalten" after them (column numbers of core/spalten.h).
    const PackModell& packModell() const { return *modell; }
    std::vector<int> sichtbareSpalten() const;

    // Loads a cell file as "...laden" does after its file dialog: a file
    // that cannot be read or holds a bad number changes nothing and is
    // reported.
    void dateiLaden(const QString& pfad);

    // Selects a row of the shown packs in the grid and scrolls it into view.
    void packZeigen(int zeile);
    // The comparison window, once "Vergleich..." has created it.
    TVergleich* vergleichsfenster() const { return vergleich_; }

signals:
    // The grid was emptied or refilled.
    void tabelleAktualisiert();

public slots:
    void et_maxStrom_OnChange();
    void calculate_OnClick();
    void et_minSpannung_OnChange();
    void et_maxSpannung_OnChange();
    void et_maxSpannung_OnEnter();
    void et_minSpannung_OnEnter();
    // A mouse button released over the grid: column and row of the cell under
    // the pointer, row 0 being the header; -1 and -1 beside every cell.
    void Tabelle_OnMouseUp(int spalte, int zeile);
    void berZellomat1Click();
    void laden_OnClick();
    void zelleHinzufuegenClick();
    void speichernunter1Click();
    void ZelleLoeschenClick();
    void cb_kapazitaetOnClick();
    void cb_gewichtOnClick();
    void cb_IkurzOnClick();
    void cb_entladezeitOnClick();
    void cb_preisOnClick();
    void cb_preisAhOnClick();
    void cb_anbieterOnClick();
    void zelleEditierenOnClick();
    void cb_riOnClick();
    // Output of what the grid shows: CSV file, print preview, clipboard.
    void exportieren1Click();
    void drucken1Click();
    void kopierenClick();
    void allesKopierenClick();
    void vergleich1Click();

    // Desktop commands: a file chosen from the recent files, the sample
    // cell file.
    void zuletztGewaehlt(const QString& pfad);
    void beispieldatenLaden();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    // Asks before changed cells are lost.
    void closeEvent(QCloseEvent* ereignis) override;
    // A single local file dropped on the window loads like "...laden".
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dragMoveEvent(QDragMoveEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;

private:
    void tabelleLoeschen();
    void tabelleFuellen();
    // Replaces the cell table by a completely read file and brings labels,
    // grid and menu up to date.
    void zellenUebernehmen(const Ladeergebnis& ergebnis);
    void zellenAnzahlZeigen();

    // "...speichern unter" after its file dialog; true when the file was
    // written.
    bool speichernUnter();
    // Asks whether changed cells are to be saved first: true when they may
    // go (saved, or discarded), false when the user cancelled or the save
    // failed. Unchanged cells need no question.
    bool aenderungenSichern(const QString& frage);

    // Shows a message in the status bar; an empty one shows nothing.
    void hinweisZeigen(const QString& text);
    // Shortcuts, Return in the inputs, drops and the recent-files menu.
    void desktopEinrichten();
    void zuletztMenuAufbauen();
    void zuletztMerken(const QString& pfad);
    // Return or F9: the focused voltage field applies its exit rule first,
    // as a click on "Berechne" makes it do.
    void berechnenPerTaste();

    // Enables or disables "Zelle löschen", "Zelle editieren" and
    // "...speichern unter" together.
    void zellMenuSetzen(bool aktiv);
    // Enables "Packs exportieren..." and "Drucken..." while the grid shows a pack.
    void ausgabeMenuSetzen();
    // The rows of the selected cells (or every shown row) as tab-separated
    // text on the clipboard.
    void kopieren(bool alles);
    void kontextMenuZeigen(const QPoint& global);
    // "Ansicht > Weitere Spalten" and the grid columns it adds.
    void weitereSpaltenEinrichten();

    std::unique_ptr<Ui::THauptfenster> ui;
    PackModell* modell = nullptr;
    QMenu* kontextMenu = nullptr;
    WeitereSpalten* weitereSpalten_ = nullptr;
    // The packs the grid showed before its last clear: a refresh that shows
    // the same again keeps the user's selection.
    std::vector<zelle> gezeigtVorher_;
    std::int32_t stromVorher_ = 0;
    // Made on first use: start-up does not pay for the chart.
    TVergleich* vergleich_ = nullptr;

    Zellbestand bestand_;
    std::unique_ptr<ZuletztGeoeffnet> zuletzt_;

    // Tests reach the document and the load step through this.
    friend struct HauptfensterZugriff;
};

extern THauptfenster* Hauptfenster;
