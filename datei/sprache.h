#pragma once
// The user's locale as the window and the command-line tool read it. Qt
// Core only.

#include "core/text/spalten.h"

// The one rule for the language of everything the program writes for the
// user: English when the first of the user's UI languages (LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG) is English; German otherwise, the C/POSIX
// locale and every other language included.
Sprache benutzerSprache();

// The decimal separator of the user's locale, as QLocale reads it from
// LC_ALL, LC_NUMERIC or LANG, for the window and the command-line tool
// alike. A locale the system lacks still counts ("fr_FR" gives ','); a
// separator outside ASCII gives '.'.
char benutzerDezimaltrenner();
