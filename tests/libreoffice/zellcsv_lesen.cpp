// Reads a cell CSV file as the import does and prints what it found: the
// separator, the encoding and the decimal mark, then one line per cell
// (fields joined by "|", numbers as their shortest exact text) and the row
// errors. The spreadsheet test compares this with what it put in.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "core/text/text1252.h"
#include "core/text/zahlen.h"
#include "core/zellen/zellcsv.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Aufruf: zellcsv_lesen DATEI.csv\n";
        return 2;
    }
    std::ifstream ein(argv[1], std::ios::binary);
    if (!ein) {
        std::cerr << "nicht lesbar: " << argv[1] << "\n";
        return 2;
    }
    const std::string datei((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
    const ZellCsv csv = zellCsvZerlegen(datei);
    const Zuordnung z = zuordnungNachKopf(csv);
    const char dezimal = dezimaltrennerErkennen(csv, z.spalten, '.');
    std::cout << "Trenner " << (csv.feldtrenner == '\t' ? std::string("Tab") : std::string(1, csv.feldtrenner))
              << ", " << (csv.utf8 ? "UTF-8" : "Windows-1252") << ", Dezimalzeichen " << dezimal << "\n";
    for (const int f : fehlendeFelder(z.spalten)) std::cout << "fehlt: " << feldBezeichnung(f) << "\n";
    const ZellPruefung p = zellenPruefen(csv, z.spalten, dezimal);
    for (const zelle& c : p.zellen) {
        std::cout << cp1252ZuUtf8(c.nameRef()) << '|' << kuerzesterText(c.getGewicht()) << '|'
                  << kuerzesterText(c.getSpannung()) << '|' << c.getKapazitaet() << '|' << kuerzesterText(c.getRi())
                  << '|' << kuerzesterText(c.getMaxStromDauer()) << '|' << kuerzesterText(c.getMaxStromKurz())
                  << '|' << kuerzesterText(c.getPreis()) << '|' << cp1252ZuUtf8(c.anbieterRef()) << '|'
                  << cp1252ZuUtf8(c.akkutypRef()) << "\n";
    }
    for (const CsvZeilenfehler& f : p.fehler) std::cout << meldungsText(f.meldung, Sprache::deutsch) << "\n";
    return 0;
}
