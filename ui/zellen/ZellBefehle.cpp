#include "ui/zellen/ZellBefehle.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/zellen/zelleingabe.h"
#include "ui/dokument/Dokument.h"
#include "ui/gemeinsam/plattform.h"
#include "ui/zellen/ZelleEditieren.h"
#include "ui/zellen/ZellFormular.h"
#include "ui/zellen/ZelleHinzufuegen.h"
#include "ui/zellen/ZelleLoeschen.h"

namespace {

// Runs a cell dialog while the global pointer the program keeps for it
// refers to it, and hands its result on once it is gone. The pointer gets
// `danach` back when the command ends, also by an error, so it never
// refers to a freed dialog.
template <typename D, typename Anwenden>
void zellDialogAusfuehren(D*& zeiger, D* danach, std::unique_ptr<D> dialog, Anwenden&& anwenden)
{
    struct Zuruecksetzen {
        D*& zeiger;
        D* danach;
        ~Zuruecksetzen() { zeiger = danach; }
    } zuruecksetzen{zeiger, danach};
    zeiger = dialog.get();
    dialogAusfuehren(*dialog);
    auto ergebnis = dialog->ergebnis();
    dialog.reset();
    anwenden(std::move(ergebnis));
}

std::vector<zelle> zellenVon(const Dokument& dokument)
{
    const auto zellen = dokument.bestand().zellen();
    return {zellen.begin(), zellen.end()};
}

}  // namespace

ZellBefehle::ZellBefehle(Dokument& dokument, QWidget& fenster) : QObject(&fenster), dokument_(dokument), fenster_(fenster)
{
}

void ZellBefehle::hinzufuegen()
{
    bool geaendert = false;
    // The table has room for 100 cells; the user is told before typing.
    if (dokument_.bestand().zellenVoll()) {
        zeigeHinweis(Meldung::von(MeldungsArt::zelltabelleVoll));
    } else {
        zellDialogAusfuehren(ZelleHinzufuegenDialog, static_cast<TZelleHinzufuegenDialog*>(nullptr),
                             std::make_unique<TZelleHinzufuegenDialog>(&fenster_), [&](const auto& texte) {
                                 if (!texte) return;
                                 if (const auto neu = feldPruefen(*texte).ergebnis) {
                                     ZellFormular::anpassungenMelden(*texte);
                                     geaendert = true;
                                     dokument_.zelleAnhaengen(*neu);
                                 }
                             });
    }
    if (!geaendert) dokument_.ohneAenderung(Dokument::Aenderung::Hinzugefuegt);
}

namespace {

// Steps the dialog from the first cell to `start`, as "vor" does.
template <typename D>
std::unique_ptr<D> ab(std::unique_ptr<D> dialog, int start)
{
    for (int i = 0; i < start; ++i) dialog->pb_vorOnClick();
    return dialog;
}

}  // namespace

void ZellBefehle::editieren(int start)
{
    bool geaendert = false;
    // A change kept while paging goes to the document at once.
    auto speichern = [this, &geaendert](std::int32_t index, const zelle& z) {
        geaendert = true;
        dokument_.zelleErsetzen(index, z);
        return true;
    };
    zellDialogAusfuehren(ZelleEditierenDialog, static_cast<TZelleEditierenDialog*>(nullptr),
                         ab(std::make_unique<TZelleEditierenDialog>(zellenVon(dokument_), &fenster_, speichern),
                            start),
                         [&](const auto& aenderung) {
                             if (!aenderung) return;
                             if (const auto neu = feldPruefen(aenderung->texte).ergebnis) {
                                 ZellFormular::anpassungenMelden(aenderung->texte);
                                 geaendert = true;
                                 dokument_.zelleErsetzen(aenderung->index, *neu);
                             }
                         });
    if (!geaendert) dokument_.ohneAenderung(Dokument::Aenderung::Bearbeitet);
}

void ZellBefehle::loeschen(int start)
{
    bool geaendert = false;
    // The pointer goes back to the instance made at start-up.
    zellDialogAusfuehren(ZelleLoeschenDialog, ZelleLoeschenDialog,
                         ab(std::make_unique<TZelleLoeschenDialog>(zellenVon(dokument_), &fenster_), start),
                         [&](const auto& index) {
                             if (!index) return;
                             geaendert = true;
                             dokument_.zelleLoeschen(*index);
                         });
    if (!geaendert) dokument_.ohneAenderung(Dokument::Aenderung::Geloescht);
}
