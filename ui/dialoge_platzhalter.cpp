// Placeholder bodies of the three cell dialogs until they are built.

#include "ZelleEditieren.h"
#include "ZelleHinzufuegen.h"
#include "ZelleLoeschen.h"

// These pointers start null, and nothing below sets them; whoever uses a dialog through its
// pointer must have created it first.
TZelleHinzufuegenDialog* ZelleHinzufuegenDialog = nullptr;
TZelleEditierenDialog* ZelleEditierenDialog = nullptr;
TZelleLoeschenDialog* ZelleLoeschenDialog = nullptr;

// The owner becomes the Qt parent, which deletes the dialog along with itself.
TZelleHinzufuegenDialog::TZelleHinzufuegenDialog(QWidget* owner) : QDialog(owner) {}
TZelleHinzufuegenDialog::~TZelleHinzufuegenDialog() = default;
void TZelleHinzufuegenDialog::pb_abbruchOnClick() {}
void TZelleHinzufuegenDialog::pb_okHinzufuegenOnClick() {}

TZelleEditierenDialog::TZelleEditierenDialog(QWidget* owner) : QDialog(owner) {}
// Takes the table, its count and the current index as pointers and reads nothing through them
// here. The destructor is defaulted, so what they point to remains the caller's to keep alive.
TZelleEditierenDialog::TZelleEditierenDialog(zelle* z, std::int32_t* n, std::int32_t* a, QWidget* owner)
    : QDialog(owner), zellen(z), anzahlZellen(n), aktuelleZelle(a)
{
}
TZelleEditierenDialog::~TZelleEditierenDialog() = default;
void TZelleEditierenDialog::pb_vorOnClick() {}
void TZelleEditierenDialog::pb_zurueckOnClick() {}
void TZelleEditierenDialog::pbUebernehmenOnClick() {}
void TZelleEditierenDialog::pb_abbruchOnClick() {}
void TZelleEditierenDialog::zelleAnzeigen(int) {}

TZelleLoeschenDialog::TZelleLoeschenDialog(QWidget* owner) : QDialog(owner) {}
// Like the editing dialog, but with no pointer to a current index.
TZelleLoeschenDialog::TZelleLoeschenDialog(zelle* z, std::int32_t* n, QWidget* owner)
    : QDialog(owner), zellen(z), anzahlZellen(n)
{
}
TZelleLoeschenDialog::~TZelleLoeschenDialog() = default;
void TZelleLoeschenDialog::pb_loeschenOnClick() {}
void TZelleLoeschenDialog::pb_abbruchOnClick() {}
void TZelleLoeschenDialog::pb_vorOnClick() {}
void TZelleLoeschenDialog::pb_zurueckOnClick() {}
void TZelleLoeschenDialog::zelleAnzeigen(int) {}
