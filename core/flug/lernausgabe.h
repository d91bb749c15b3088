#pragma once
// A fit's result as the command line prints it: the table of one row, and
// the series as CSV in the dialect of the pack export.

#include <string>
#include <vector>

#include "core/flug/anpassung.h"
#include "core/text/spalten.h"

// The header and one row, tab-separated, UTF-8, numbers with a decimal
// point: Ri with four significant digits, the capacity whole, the start and
// both errors with one decimal, "ja"/"nein". The name is code page 1252.
std::string lernTabelle(const LernErgebnis& e, const std::string& name1252, const std::string& schaltung,
                        Sprache sprache);

// "t[s];U gemessen[V];U vorher[V];U nachher[V];I[A]": UTF-8 with a
// byte-order mark, the separator that goes with the decimal mark, CR LF;
// volts to the millivolt.
std::string lernVerlaufCsv(const std::vector<LernPunkt>& punkte, char dezimaltrenner, Sprache sprache);

// A number with this many places, rounded half away from zero, no exponent.
std::string lernZahl(double wert, int stellen, char dezimaltrenner);
// Four significant digits: 0.01600, 0.1234, 1.000.
std::string lernRi(double ohm, char dezimaltrenner);
