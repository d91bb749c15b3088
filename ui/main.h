#pragma once
// The main window: owns the cell table, the pack table and the three inputs
// of pack generation for the whole run.

#include <QMainWindow>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "zelle.h"

QT_BEGIN_NAMESPACE
namespace Ui {
class THauptfenster;
}
QT_END_NAMESPACE

class PackModell;
struct Ladeergebnis;

class THauptfenster : public QMainWindow {
    Q_OBJECT

public:
    explicit THauptfenster(QWidget* parent = nullptr);
    ~THauptfenster() override;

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
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void tabelleLoeschen();
    void tabelleFuellen();
    void ladenKommaFormat(const QString& pfad);
    void ladenPunktFormat(const QString& pfad);
    // Replaces the cell table by a completely read file and brings labels,
    // grid and menu up to date.
    void zellenUebernehmen(const Ladeergebnis& ergebnis);
    // Appends one line as the cell file holds it (commas become full stops,
    // CR LF) to the bytes being written.
    static void zeileSchreiben(std::string& datei, std::string_view zeile);
    static std::string kommaZuPunkt(const std::string& text);
    // The cell that the ten texts of a cell dialog describe, each passed
    // through kommaZuPunkt; nothing when a text is empty. Throws Fehler for a
    // text that does not convert, before anything is stored.
    static std::optional<zelle> zelleAusFeldern(std::array<std::string, 10> texte);

    // Enables or disables "Zelle löschen", "Zelle editieren" and
    // "...speichern unter" together.
    void zellMenuSetzen(bool aktiv);

    std::unique_ptr<Ui::THauptfenster> ui;
    PackModell* modell = nullptr;

    std::int32_t minSpannung = 8;
    std::int32_t maxSpannung = 12;
    std::int32_t maxStrom = 10;
    std::int32_t anzahlZellen = 0;
    std::int32_t anzahlPacks = 0;
    ZellTabelle zellen;
    PackTabelle packs;

    // Tests reach the tables through this.
    friend struct HauptfensterZugriff;
};

extern THauptfenster* Hauptfenster;
