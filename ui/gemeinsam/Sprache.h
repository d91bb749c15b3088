#pragma once
// The language of the windows. German is the source language; an English
// user interface gets the English translation, every other language and
// the C/POSIX locale get German, with Qt's own German texts for the
// standard dialogs and buttons.

#include "core/zellen/chemie.h"
#include "core/text/spalten.h"

class QString;

class QCoreApplication;

// Whether the first of the user's UI languages is English.
bool englischeOberflaeche();
// The same as the language of headers and core texts.
Sprache oberflaechenSprache();

// The name of a cell type in the language of the windows ("andere" / "other").
QString chemieAnzeige(Chemie c);

// Installs the translators that fit the user's UI language into the
// application, which owns them.
void spracheEinrichten(QCoreApplication& app);
