#pragma once
// The main window: its widgets, input rules and event wiring. The cells and
// packs live in its document; the commands act on the document, and the
// window follows the document's signals and refreshes its grid by its rules.

#include <QMainWindow>
#include <memory>
#include <span>
#include <vector>

#include "core/packs/generierung.h"
#include "core/tabelle/ergebnis.h"
#include "ui/dokument/Dokument.h"

QT_BEGIN_NAMESPACE
namespace Ui {
class THauptfenster;
}
QT_END_NAMESPACE

class Bedingungsanzeige;
class Berechnung;
class Modellbefehle;
class Nebenfenster;
class WeitereSpalten;
struct Modell;
class DateiBefehle;
class PackModell;
class PackRaster;
class TFlugverlauf;
class TVergleich;
class ZellBefehle;
class ZellCsvBefehle;
class Zellbestand;
class QCheckBox;
class QKeyEvent;
class QKeySequence;

class THauptfenster : public QMainWindow {
    Q_OBJECT

public:
    explicit THauptfenster(QWidget* parent = nullptr);
    ~THauptfenster() override;

    Dokument& dokument() { return *dokument_; }
    const Dokument& dokument() const { return *dokument_; }
    // The document's tables; changes made here directly announce nothing.
    Zellbestand& bestand();
    const Zellbestand& bestand() const;

    // What the grid shows: the packs of its last refresh, in its order, and
    // the columns not hidden through "Spalten-Darstellung" with the ticked
    // "Weitere Spalten" after them (column numbers of core/text/spalten.h).
    const PackModell& packModell() const { return *modell; }
    std::vector<int> sichtbareSpalten() const;

    // Loads a cell file as "...laden" does after its file dialog: a file
    // that cannot be read or holds a bad number changes nothing and is
    // reported.
    void dateiLaden(const QString& pfad);

    // Selects a row of the shown packs in the grid and scrolls it into view.
    void packZeigen(int zeile);
    // The comparison window, once its menu item has made it.
    TVergleich* vergleichsfenster() const;
    // Sets every input a model holds and runs "Berechne"; the caption and
    // the status bar name it.
    void modellAnwenden(const Modell& modell);
    // The inputs now, as "Als Modell speichern..." keeps them (no name).
    Modell modellStand() const;
    // The flight window, once its menu item has made it.
    TFlugverlauf* flugverlaufsfenster() const;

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

protected:
    // Asks before changed cells are lost.
    void closeEvent(QCloseEvent* ereignis) override;
    // Keys nobody took: a disabled command's key says why it does nothing.
    void keyPressEvent(QKeyEvent* ereignis) override;

private:
    // Shows or hides the grid column of a box of "Spalten-Darstellung".
    void spalteUmschalten(const QCheckBox* box);

    // The grid's two refreshes, by Berechnung's rules: emptied, or refilled
    // from the document.
    void tabelleLoeschen();
    void tabelleFuellen();
    // The inputs of "Berechne" as the fields hold them now, and the ticked
    // cell types.
    Generierung eingabeAusFeldern() const;
    TypFilter typFilter() const;

    // The menu items and their commands (Hauptfenster_befehle.cpp).
    struct Befehl;
    static std::span<const Befehl> befehle();
    // The reason in the status bar when `taste` is the key of a disabled
    // export, print, save, undo or redo; false for any other key.
    bool gesperrteTasteMelden(const QKeySequence& taste);
    // The caption for the file, its state and the chosen model.
    void titelSetzen();
    // Shows a message in the status bar; an empty one shows nothing.
    void hinweisZeigen(const QString& text);
    // Keys, Return in the inputs, drops and the commands' wiring.
    void befehleEinrichten();
    // Return or F9: the focused voltage field applies its exit rule first,
    // as a click on "Berechne" makes it do.
    void berechnenPerTaste();

    std::unique_ptr<Ui::THauptfenster> ui;
    Dokument* dokument_ = nullptr;
    PackModell* modell = nullptr;
    PackRaster* tabelle_ = nullptr;
    Berechnung* berechnung_ = nullptr;
    DateiBefehle* dateien_ = nullptr;
    ZellBefehle* zellBefehle_ = nullptr;
    ZellCsvBefehle* zellCsv_ = nullptr;
    Bedingungsanzeige* bedingungen_ = nullptr;
    WeitereSpalten* weitere_ = nullptr;
    Modellbefehle* modelle_ = nullptr;
    Nebenfenster* fenster_ = nullptr;
};

extern THauptfenster* Hauptfenster;
