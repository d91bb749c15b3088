#pragma once
// The small layer over Qt that the windows rely on: text conversion at the
// UI boundary, the application's default exception display, and the guard
// that every event handler runs its body through.

#include <QString>
#include <functional>
#include <string>

#include "core/text/fehler.h"

class QItemSelectionModel;
class QObject;

class QDialog;
class QWidget;

// Code page 1252 bytes <-> QString.
QString ausCp1252(const std::string& text);
// Whether code page 1252 can hold the character.
bool inCp1252(QChar zeichen);
// Characters outside code page 1252 never reach here: input fields refuse
// them. Should one slip through, it becomes "?".
std::string nachCp1252(const QString& text);

// The decimal separator of the user's locale (benutzerDezimaltrenner).
char dezimaltrenner();

// The default exception display: a modal critical box titled "Zellomat1_2"
// with the message and a full stop. zeigeHinweis tells the user something
// that is not an error (a warning box titled boxTitel(), full stop as given).
// A QString is the window's own text, already in the user's language; a
// Meldung is rendered in it.
void zeigeFehler(const QString& meldung);
void zeigeFehler(const Meldung& meldung);
void zeigeHinweis(const QString& meldung);
void zeigeHinweis(const Meldung& meldung);

// The title of every message box except the default exception display's:
// "Zellomat".
QString boxTitel();

// Test seam: record messages instead of opening boxes. Passing empty
// functions restores the boxes.
struct Anzeigen {
    std::function<void(const QString&)> fehler;
    std::function<void(const QString&)> hinweis;
};
void anzeigenVorgeben(Anzeigen anzeigen);

// Runs a modal dialog (exec) and returns its result. Every modal dialog of
// the program runs through here: the cell dialogs, the file dialog, the
// questions, the boxes, the About box and the print previews.
int dialogAusfuehren(QDialog& dialog);
// Test seam: `handeln` runs on the next dialog once it is shown, one queued
// handler per dialog; the dialog stays real, so the handler works it as a
// user would and closes it. An empty function takes back those not used.
void dialogVorgeben(std::function<void(QDialog&)> handeln);

// The "before a dialog" hook: a dialog that works with the desktop's file
// system can hang or crash, so whoever keeps work safe (the recovery copy)
// sets what runs before one opens. Empty: nothing runs.
void vorEinemDialogSetzen(std::function<void()> vorher);
void vorEinemDialog();

// A message of the catalogue in the user's language.
QString meldungsText(const Meldung& meldung);

// Shows a non-modal window, brings it to the front and gives it the focus.
void nachVorn(QWidget& fenster);
// Tells `zeigen` the grid row that is current and selected (-1 for none):
// now and at every change of `auswahl`, while `empfaenger` lives.
void gewaehlteZeileFolgen(const QItemSelectionModel& auswahl, QObject& empfaenger,
                          const std::function<void(int)>& zeigen);

// Runs an event handler's body; an error ends it and goes to the display.
template <typename F>
void geschuetzt(F&& rumpf)
{
    try {
        rumpf();
    } catch (const Fehler& f) {
        zeigeFehler(f.meldung());
    } catch (const std::exception& e) {
        zeigeFehler(QString::fromLocal8Bit(e.what()));
    }
}
