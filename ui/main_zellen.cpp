// The commands of the "Datei" and "Bearbeiten" menus: loading and saving the
// cell file, adding, editing and deleting cells.
// Placeholder bodies until the commands are built.

#include "main.h"

void THauptfenster::laden_OnClick() {}
void THauptfenster::ladenKommaFormat(const QString&) {}
void THauptfenster::ladenPunktFormat(const QString&) {}
void THauptfenster::speichernunter1Click() {}
void THauptfenster::zeileSchreiben(std::string&, std::string_view) {}
std::string THauptfenster::kommaZuPunkt(const std::string& text) { return text; }
void THauptfenster::zelleHinzufuegenClick() {}
void THauptfenster::zelleEditierenOnClick() {}
void THauptfenster::ZelleLoeschenClick() {}
