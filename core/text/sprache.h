#pragma once
// The two languages of every text the program writes: German, the source
// language, and English.

enum class Sprache { deutsch, englisch };
