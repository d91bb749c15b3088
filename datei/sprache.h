#pragma once
// The one rule for the language of everything the program writes for the
// user, shared by the window and the command-line tool: English when the
// first of the user's UI languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) is
// English; German otherwise, the C/POSIX locale and every other language
// included. Qt Core only.

#include "core/spalten.h"

Sprache benutzerSprache();
