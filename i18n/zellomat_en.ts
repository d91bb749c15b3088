<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Ausgabe</name>
    <message>
        <location filename="../ui/packs/Ausgabe.cpp" line="+25"/>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>1 Pack nach „%1“ exportiert.</source>
        <translation>1 pack exported to “%1”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Packs nach „%2“ exportiert.</source>
        <translation>%1 packs exported to “%2”.</translation>
    </message>
</context>
<context>
    <name>Bedingungsanzeige</name>
    <message>
        <location filename="../ui/packs/Bedingungsanzeige.cpp" line="+62"/>
        <source>%1 von %2 Packs erfüllen die Bedingungen.</source>
        <translation>%1 of %2 packs meet the conditions.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Mit Verbindungen %1 mΩ und %2 g je Zelle gerechnet.</source>
        <translation>Computed with connections of %1 mΩ and %2 g per cell.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Flug: %1</source>
        <translation>Flight: %1</translation>
    </message>
</context>
<context>
    <name>Befehlszeile</name>
    <message>
        <location filename="../ui/hauptfenster/Befehlszeile.cpp" line="+24"/>
        <source>Zellomat stellt Akkupacks für Elektro-Flugmodelle aus Zellen zusammen.</source>
        <translation>Zellomat puts together battery packs for electric model aircraft from cells.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zeigt diese Hilfe an.</source>
        <translation>Displays this help.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeigt die Versionsnummer an.</source>
        <translation>Displays the version number.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ZELLDATEI</source>
        <translation>CELLFILE</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Die Zelldatei, die nach dem Start geladen wird.</source>
        <translation>The cell file to load after the start.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>[ZELLDATEI]</source>
        <translation>[CELLFILE]</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Es kann nur eine Zelldatei angegeben werden.</source>
        <translation>Only one cell file can be given.</translation>
    </message>
</context>
<context>
    <name>Berechnungslauf</name>
    <message>
        <location filename="../ui/dokument/Berechnungslauf.cpp" line="+43"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+79"/>
        <source>Berechnung abgebrochen.</source>
        <translation>Calculation cancelled.</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Flüge: %1 von %2</source>
        <translation>Flights: %1 of %2</translation>
    </message>
</context>
<context>
    <name>DateiBefehle</name>
    <message>
        <location filename="../ui/dokument/DateiBefehle.cpp" line="+27"/>
        <source>Textdateien (*.txt *.TXT)</source>
        <translation>Text files (*.txt *.TXT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+90"/>
        <source>Die Zellen wurden geändert. Vor dem Laden speichern?</source>
        <translation>The cells have been changed. Save before loading?</translation>
    </message>
    <message>
        <location line="+52"/>
        <source>Gespeichert: %1</source>
        <translation>Saved: %1</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>„%1“ wurde außerhalb von Zellomat geändert. Trotzdem speichern?</source>
        <translation>“%1” was changed outside Zellomat. Save anyway?</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+14"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="-13"/>
        <source>Neu laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Verwerfen</source>
        <translation>Discard</translation>
    </message>
    <message>
        <location line="-13"/>
        <location line="+14"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DateiDialog</name>
    <message>
        <location filename="../ui/gemeinsam/DateiDialog.cpp" line="+54"/>
        <source>„%1“ gibt es schon.
Soll die Datei ersetzt werden?</source>
        <translation>“%1” already exists.
Do you want to replace it?</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+57"/>
        <source>CSV-Dateien (*.csv *.CSV *.txt *.TXT)</source>
        <translation>CSV files (*.csv *.CSV *.txt *.TXT)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
</context>
<context>
    <name>DiagrammAusgabe</name>
    <message>
        <location filename="../ui/diagramm/DiagrammAusgabe.cpp" line="+88"/>
        <source>Druckvorschau</source>
        <translation>Print preview</translation>
    </message>
</context>
<context>
    <name>Dokument</name>
    <message>
        <location filename="../ui/dokument/Dokument.cpp" line="+112"/>
        <source>Zelle „%1“ hinzufügen</source>
        <translation>Add Cell “%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zelle „%1“ ändern</source>
        <translation>Edit Cell “%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zelle „%1“ aus Flugprotokoll lernen</source>
        <translation>Learn Cell “%1” from Flight Log</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zelle „%1“ löschen</source>
        <translation>Delete Cell “%1”</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Zellen importieren</source>
        <translation>Import Cells</translation>
    </message>
</context>
<context>
    <name>Eingaberegeln</name>
    <message>
        <location filename="../ui/hauptfenster/Eingaberegeln.cpp" line="+31"/>
        <source>„%1“ ist keine ganze Zahl – ersetzt durch %2.</source>
        <translation>“%1” is not a whole number – replaced by %2.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Untere Grenze %1 lag nicht unter der oberen – auf %2 gesetzt.</source>
        <translation>Lower bound %1 was not below the upper one – set to %2.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Obere Grenze %1 lag nicht über der unteren – auf %2 gesetzt.</source>
        <translation>Upper bound %1 was not above the lower one – set to %2.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Obere Grenze %1 lag über %2 – auf %3 gesetzt.</source>
        <translation>Upper bound %1 was above %2 – set to %3.</translation>
    </message>
</context>
<context>
    <name>FlugDiagramm</name>
    <message>
        <location filename="../ui/flug/FlugDiagramm.cpp" line="+91"/>
        <source>geplante Flugzeit</source>
        <translation>planned flight time</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Abschaltung</source>
        <translation>Cut-off</translation>
    </message>
</context>
<context>
    <name>ImportVorschau</name>
    <message>
        <location filename="../ui/gemeinsam/ImportVorschau.cpp" line="+31"/>
        <source>Spalte %1</source>
        <translation>Column %1</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>LernBefehl</name>
    <message>
        <location filename="../ui/flug/LernBefehl.cpp" line="+100"/>
        <source>Lerne die Zelle aus dem Flugprotokoll...</source>
        <translation>Learning the cell from the flight log...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+75"/>
        <source>Aus Flugprotokoll lernen</source>
        <translation>Learn from Flight Log</translation>
    </message>
    <message>
        <location line="+44"/>
        <source>Die Zelle „%1“ gibt es nicht mehr.</source>
        <translation>The cell “%1” no longer exists.</translation>
    </message>
</context>
<context>
    <name>LernDiagramm</name>
    <message>
        <location filename="../ui/flug/LernDiagramm.cpp" line="+39"/>
        <source>U gemessen</source>
        <translation>U logged</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U vorher</source>
        <translation>U before</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>U nachher</source>
        <translation>U after</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>I gemessen</source>
        <translation>I logged</translation>
    </message>
</context>
<context>
    <name>ModellVerwaltung</name>
    <message>
        <location filename="../ui/dokument/ModellVerwaltung.cpp" line="+33"/>
        <source>Modelle verwalten</source>
        <translation>Manage Models</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Umbenennen...</source>
        <translation>Rename...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Exportieren...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Importieren...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Modell umbenennen</source>
        <translation>Rename Model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Neuer Name:</source>
        <translation>New name:</translation>
    </message>
    <message>
        <location line="+22"/>
        <location line="+10"/>
        <source>Modelldateien (*.modell)</source>
        <translation>Model files (*.modell)</translation>
    </message>
    <message>
        <location line="-10"/>
        <location line="+10"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Modell exportieren</source>
        <translation>Export Model</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Modell importieren</source>
        <translation>Import Model</translation>
    </message>
</context>
<context>
    <name>Modellbefehle</name>
    <message>
        <location filename="../ui/dokument/Modellbefehle.cpp" line="+23"/>
        <source>Modelle</source>
        <translation>Models</translation>
    </message>
    <message>
        <location line="+37"/>
        <source>Als Modell speichern...</source>
        <translation>Save as Model...</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Modelle verwalten...</source>
        <translation>Manage Models...</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Als Modell speichern</source>
        <translation>Save as Model</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name des Modells:</source>
        <translation>Name of the model:</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Modell „%1“ gespeichert.</source>
        <translation>Model “%1” saved.</translation>
    </message>
    <message>
        <location line="+12"/>
        <source>Modell „%1“ gewählt.</source>
        <translation>Model “%1” chosen.</translation>
    </message>
</context>
<context>
    <name>PackDruck</name>
    <message>
        <location filename="../ui/packs/PackDruck.cpp" line="+35"/>
        <source> · Bedingungen: %1</source>
        <translation> · Conditions: %1</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Verbindungen %1 mΩ</source>
        <translation>connections %1 mΩ</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zusatzgewicht %1 g je Zelle</source>
        <translation>extra weight %1 g per cell</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>c %1 %2 J/(kg·K)</source>
        <translation>c %1 %2 J/(kg·K)</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> · Annahmen: %1</source>
        <translation> · Assumptions: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source> · Flug: %1</source>
        <translation> · Flight: %1</translation>
    </message>
    <message>
        <location line="+30"/>
        <source>Leerlauf-Spannung %1 bis %2 V · max. Strom %3 A · Zellentypen: %4</source>
        <translation>Open-circuit voltage %1 to %2 V · max. current %3 A · cell types: %4</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>keine</source>
        <translation>none</translation>
    </message>
    <message>
        <location line="+76"/>
        <source>Zellomat – Packs</source>
        <translation>Zellomat – Packs</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>PackModell</name>
    <message>
        <location filename="../ui/packs/packmodell.cpp" line="+34"/>
        <source>Nennenergie des Packs: U × Kapazität ÷ 1000, in Wh</source>
        <translation>Nominal energy of the pack: V × capacity ÷ 1000, in Wh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Energie je Kilogramm: Energie ÷ Gewicht × 1000, in Wh/kg</source>
        <translation>Energy per kilogram: energy ÷ weight × 1000, in Wh/kg</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leistung an der Last beim Strom „max. Strom“: Ulast × I, in W</source>
        <translation>Power delivered to the load at the required current: V under load × I, in W</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wärme, die im Pack entsteht: I² × Ri des Packs, in W</source>
        <translation>Heat produced in the pack: I² × the pack&apos;s internal resistance, in W</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anteil der Leerlaufleistung, der die Last erreicht: Ulast ÷ U × 100, in %</source>
        <translation>Share of the open-circuit power that reaches the load: V under load ÷ V × 100, in %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Temperaturanstieg einer Zelle über eine volle Entladung beim Strom „max. Strom“, ohne Kühlung: eine obere Abschätzung, in K.
Angenommene Wärmekapazität c in J/(kg·K): %1</source>
        <translation>Temperature rise of a cell over one full discharge at the required current, without cooling: an upper estimate, in K.
Assumed heat capacity c in J/(kg·K): %1</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Wie weit Idauer über dem Strom „max. Strom“ liegt: (Idauer ÷ I − 1) × 100, in %</source>
        <translation>How far the continuous rating lies above the required current: (I cont. ÷ I − 1) × 100, in %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zeit durch das Lastprofil, bis die erste Grenze greift (Spannung unter Last, Kapazität, Temperatur, Strom), in min; 1440,0, wenn binnen 24 h keine greift</source>
        <translation>Time through the load profile until the first limit binds (voltage under load, capacity, temperature, current), in min; 1440.0 if none binds within 24 h</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Grenze, die den Flug beendet; der Tooltip eines Felds sagt, wann und wie</source>
        <translation>The limit that ends the flight; hovering over a field shows when and how</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ladung, die bei der Landung übrig ist, in %</source>
        <translation>Charge left at landing, in %</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kleinste Spannung des Packs unter Last bis zur Landung, in V</source>
        <translation>Lowest pack voltage under load until landing, in V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Höchste Temperatur einer Zelle bis zur Landung, in °C</source>
        <translation>Highest cell temperature until landing, in °C</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Gerechnet mit c = %1 J/(kg·K) für %2</source>
        <translation>Computed with c = %1 J/(kg·K) for %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>andere Typen</source>
        <translation>other types</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Name der Zelle</source>
        <translation>Name of the cell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellen in Reihe (s) und parallele Stränge (p); nicht sortierbar</source>
        <translation>Cells in series (s) and parallel strings (p); not sortable</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kapazität des Packs in mAh</source>
        <translation>Capacity of the pack in mAh</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gewicht der Zellen des Packs in g</source>
        <translation>Weight of the pack&apos;s cells in g</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Leerlauf-Spannung des Packs in V</source>
        <translation>Open-circuit voltage of the pack in V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spannung unter Last: beim Strom „max. Strom“, in V</source>
        <translation>Voltage under load at the “Required current”, in V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom, den das Pack dauerhaft liefern kann, in A</source>
        <translation>Current the pack can deliver continuously, in A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spitzenstrom (kurzzeitig) des Packs in A</source>
        <translation>Peak current (short-term) of the pack in A</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entladezeit beim Strom „max. Strom“, in Minuten</source>
        <translation>Run time at the “Required current”, in minutes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis der Zellen des Packs in €</source>
        <translation>Price of the pack&apos;s cells in €</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis pro Amperestunde Kapazität in €/Ah</source>
        <translation>Price per ampere-hour of capacity in €/Ah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anbieter der Zelle</source>
        <translation>Supplier of the cell</translation>
    </message>
</context>
<context>
    <name>PackRaster</name>
    <message>
        <location filename="../ui/packs/PackRaster.cpp" line="+70"/>
        <source>Kopieren</source>
        <translation>Copy</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Alles kopieren</source>
        <translation>Copy All</translation>
    </message>
</context>
<context>
    <name>ProfilBild</name>
    <message>
        <location filename="../ui/profil/ProfilBild.cpp" line="+71"/>
        <source>%1 s je Runde</source>
        <translation>%1 s per round</translation>
    </message>
</context>
<context>
    <name>ProfilModell</name>
    <message>
        <location filename="../ui/profil/ProfilModell.cpp" line="+22"/>
        <source>%1 fehlt</source>
        <translation>%1 is missing</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>%1 ist keine endliche Zahl</source>
        <translation>%1 is not a finite number</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 ist negativ</source>
        <translation>%1 is negative</translation>
    </message>
    <message>
        <location line="+38"/>
        <source>Dauer</source>
        <translation>Duration</translation>
    </message>
    <message>
        <location line="+2"/>
        <location line="+86"/>
        <source>Last</source>
        <translation>Load</translation>
    </message>
    <message>
        <location line="-21"/>
        <source>Nicht aktiv: %1</source>
        <translation>Not active: %1</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>A: Strom des Packs, W: Leistung an seinen Klemmen, %: Anteil von „max. Strom“</source>
        <translation>A: the pack current, W: the power at its terminals, %: a share of “Required current”</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Dauer [s]</source>
        <translation>Duration [s]</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Einheit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>Profilvorlagen</name>
    <message>
        <location filename="../ui/profil/Profilvorlagen.cpp" line="+25"/>
        <source>Konstant</source>
        <translation>Constant</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Segler mit Steigflügen</source>
        <translation>Glider with climbs</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kunstflug</source>
        <translation>Aerobatics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hotliner</source>
        <translation>Hotliner</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>eigenes</source>
        <translation>custom</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Flugprofil: %1, %2 s je Runde</source>
        <translation>Flight profile: %1, %2 s per round</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>, %1 min geplant</source>
        <translation>, %1 min planned</translation>
    </message>
</context>
<context>
    <name>ProtokollImportDialog</name>
    <message>
        <location filename="../ui/profil/ProtokollImport.cpp" line="+35"/>
        <source>Zeit [s]</source>
        <translation>Time [s]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeit [ms]</source>
        <translation>Time [ms]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zeit [µs]</source>
        <translation>Time [µs]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom [A]</source>
        <translation>Current [A]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Strom [mA]</source>
        <translation>Current [mA]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spannung [V]</source>
        <translation>Voltage [V]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spannung [mV]</source>
        <translation>Voltage [mV]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>nicht übernehmen</source>
        <translation>do not import</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>1 Zeile übernommen</source>
        <translation>1 row taken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Zeilen übernommen</source>
        <translation>%1 rows taken</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2 übersprungen</source>
        <translation>%1, %2 skipped</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Profil aus Flugprotokoll</source>
        <translation>Profile from flight log</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Inhalt</source>
        <translation>Content</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>als Strom</source>
        <translation>as current</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jeder Abschnitt trägt den gemessenen Strom.</source>
        <translation>Each segment carries the measured current.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>als Leistung</source>
        <translation>as power</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spannung × Strom: passt besser auf ein anderes Pack. Braucht eine Spannungsspalte.</source>
        <translation>Voltage × current: carries over to another pack better. Needs a voltage column.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Sekunden je Zeile:</source>
        <translation>Seconds per row:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Für ein Protokoll ohne Zeitspalte: der Abstand der Zeilen in s.</source>
        <translation>For a log without a time column: the interval between rows in s.</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Die Flüge des Protokolls: der gewählte wird das Profil.</source>
        <translation>The log&apos;s flights: the chosen one becomes the profile.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Boden behalten</source>
        <translation>Keep ground</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die Zeilen am Anfang und Ende mit weniger als 5 % der Spitze bleiben im Profil.</source>
        <translation>The rows at the start and end with less than 5 % of the peak stay in the profile.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>wie geloggt</source>
        <translation>as logged</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Jede Messung ein Abschnitt statt einer je Sekunde.</source>
        <translation>Every sample a segment instead of one per second.</translation>
    </message>
    <message>
        <location line="-54"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+172"/>
        <source>%1 (%2 Abschnitte)</source>
        <translation>%1 (%2 segments)</translation>
    </message>
</context>
<context>
    <name>Rettung</name>
    <message>
        <location filename="../ui/dokument/Rettung.cpp" line="+173"/>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Zellomat wurde nicht ordnungsgemäß beendet. Ungespeicherte Änderungen an „%1“ von %2 wiederherstellen?</source>
        <translation>Zellomat was not closed properly. Restore the unsaved changes to “%1” from %2?</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <location filename="../ui/hauptfenster/AboutBox.ui" line="+6"/>
        <source>Info</source>
        <translation>About Zellomat</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../ui/hauptfenster/AboutBox.cpp" line="+52"/>
        <source>Zellomat ist kostenlos. Zellomat ist freie</source>
        <translation>Zellomat is free of charge. Zellomat is free</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Software: Sie dürfen es unter den Bedingungen</source>
        <translation>software: you may pass it on and change it</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>der GNU General Public License, Version 3</source>
        <translation>under the terms of the GNU General Public</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>oder später, weitergeben und verändern.</source>
        <translation>License, version 3 or later.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Für Schäden, die durch die Benutzung</source>
        <translation>No liability is accepted for damage</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>des Programms entstehen, wird nicht gehaftet.</source>
        <translation>caused by using the program.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>© Zellomat-Autoren</source>
        <translation>© The Zellomat authors</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die Anleitung liegt unter:</source>
        <translation>The manual is at:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Der Lizenztext liegt unter:</source>
        <translation>The licence text is at:</translation>
    </message>
</context>
<context>
    <name>TBedingungen</name>
    <message>
        <location filename="../ui/packs/Bedingungen.cpp" line="+47"/>
        <source>Start- und Umgebungstemperatur [°C]</source>
        <translation>Start and ambient temperature [°C]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlung je Zelle [W/K] (0: keine)</source>
        <translation>Cooling per cell [W/K] (0: none)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spitzenzeit über Idauer [s]</source>
        <translation>Peak time above I cont. [s]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abschaltung %1 [V je Zelle] (0: keine)</source>
        <translation>Cut-off %1 [V per cell] (0: none)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abschaltung %1 [V je Nennzelle] (0: keine)</source>
        <translation>Cut-off %1 [V per nominal cell] (0: none)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Tmax %1 [°C] (0: keine Grenze)</source>
        <translation>Tmax %1 [°C] (0: no limit)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>„%1“ ist keine Zahl</source>
        <translation>“%1” is not a number</translation>
    </message>
    <message>
        <location line="+3"/>
        <source> (ein O statt einer Null?)</source>
        <translation> (an O instead of a zero?)</translation>
    </message>
    <message numerus="yes">
        <location line="+19"/>
        <source>Profil mit %n Abschnitt(en)</source>
        <translation>
            <numerusform>profile of %n segment</numerusform>
            <numerusform>profile of %n segments</numerusform>
        </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Flugzeit %1 min</source>
        <translation>flight time %1 min</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Start %1 °C</source>
        <translation>start %1 °C</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kühlung %1 W/K</source>
        <translation>cooling %1 W/K</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spitzenzeit %1 s</source>
        <translation>peak time %1 s</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Abschaltung %1 %2 V</source>
        <translation>cut-off %1 %2 V</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Tmax %1 %2 °C</source>
        <translation>Tmax %1 %2 °C</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Zellomat – Bedingungen</source>
        <translation>Zellomat – Conditions</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Nur Packs, die alle Bedingungen erfüllen</source>
        <translation>Only packs that meet all conditions</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Bedingung hinzufügen</source>
        <translation>Add condition</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Alle entfernen</source>
        <translation>Remove all</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Annahmen (gelten ab dem nächsten „Berechne“)</source>
        <translation>Assumptions (apply from the next “Calculate”)</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Verbindungswiderstand je Zellverbindung [mΩ]</source>
        <translation>Resistance per cell connection [mΩ]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zusatzgewicht je Zelle [g]</source>
        <translation>Extra weight per cell [g]</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Wärmekapazität c %1 [J/(kg·K)]</source>
        <translation>Heat capacity c %1 [J/(kg·K)]</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Flug (gilt ab dem nächsten „Berechne“)</source>
        <translation>Flight (applies from the next “Calculate”)</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abschaltung [V je Nennzelle]</source>
        <translation>Cut-off [V per nominal cell]</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Tmax [°C]</source>
        <translation>Tmax [°C]</translation>
    </message>
    <message>
        <location line="+59"/>
        <source>mindestens</source>
        <translation>at least</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>höchstens</source>
        <translation>at most</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Entfernen</source>
        <translation>Remove</translation>
    </message>
    <message>
        <location line="+58"/>
        <source>Ohne Zahl nicht aktiv.</source>
        <translation>Not active without a number.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Nicht aktiv: %1.</source>
        <translation>Not active: %1.</translation>
    </message>
    <message>
        <location line="+36"/>
        <source>Die Zahl ist zu klein.</source>
        <translation>The number is too small.</translation>
    </message>
</context>
<context>
    <name>TFlugprofil</name>
    <message>
        <location filename="../ui/profil/Flugprofil.cpp" line="+92"/>
        <source>Zellomat – Flugprofil</source>
        <translation>Zellomat – Flight profile</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Vorlage:</source>
        <translation>Preset:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>eigenes</source>
        <translation>custom</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Zeile %1 ändern</source>
        <translation>Change row %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <location line="+148"/>
        <source>Zeile einfügen</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <location line="-147"/>
        <source>Zeile entfernen</source>
        <translation>Remove row</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach oben</source>
        <translation>Move up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nach unten</source>
        <translation>Move down</translation>
    </message>
    <message>
        <location line="+13"/>
        <source>Geplante Flugzeit [min] (0: keine)</source>
        <translation>Planned flight time [min] (0: none)</translation>
    </message>
    <message>
        <location line="+23"/>
        <source>Profil laden...</source>
        <translation>Load profile...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profil speichern...</source>
        <translation>Save profile...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aus Flugprotokoll...</source>
        <translation>From flight log...</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Ein Profil von 0 s gilt nicht: es bleibt das letzte gültige (%1).</source>
        <translation>A profile of 0 s does not apply: the last valid one stays (%1).</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 Zeile ist nicht aktiv.</source>
        <translation>1 row is not active.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 Zeilen sind nicht aktiv.</source>
        <translation>%1 rows are not active.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Die Zahl ist zu klein.</source>
        <translation>The number is too small.</translation>
    </message>
    <message>
        <location line="+47"/>
        <source>Zeile %1 entfernen</source>
        <translation>Remove row %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Zeilen entfernen</source>
        <translation>Remove %1 rows</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zeile %1 nach oben</source>
        <translation>Move row %1 up</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Zeile %1 nach unten</source>
        <translation>Move row %1 down</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>Vorlage „%1“</source>
        <translation>Preset “%1”</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+18"/>
        <source>Flugprotokoll %1</source>
        <translation>Flight log %1</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Geplante Flugzeit: %1 min (Länge des Flugs).</source>
        <translation>Planned flight time: %1 min (length of the flight).</translation>
    </message>
    <message>
        <location line="-42"/>
        <location line="+8"/>
        <source>Profil laden</source>
        <translation>Load profile</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profil aus „%1“ geladen.</source>
        <translation>Profile loaded from “%1”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Profil speichern</source>
        <translation>Save profile</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Profil nach „%1“ gespeichert.</source>
        <translation>Profile saved to “%1”.</translation>
    </message>
    <message>
        <location line="+5"/>
        <location line="+5"/>
        <source>Aus Flugprotokoll</source>
        <translation>From flight log</translation>
    </message>
</context>
<context>
    <name>TFlugverlauf</name>
    <message>
        <location filename="../ui/flug/Flugverlauf.cpp" line="+58"/>
        <source>Zellomat – Flugverlauf</source>
        <translation>Zellomat – Flight</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Anheften</source>
        <translation>Pin</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Das gewählte Pack neben den anderen behalten (bis zu vier)</source>
        <translation>Keep the chosen pack beside the others (up to four)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Lösen</source>
        <translation>Unpin</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Angeheftet:</source>
        <translation>Pinned:</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Größe des gespeicherten Bildes in Pixeln</source>
        <translation>Size of the saved image in pixels</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild speichern...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Daten exportieren...</source>
        <translation>Export data...</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Bildgröße:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <location line="+80"/>
        <source>Ein angeheftetes Pack gibt es nicht mehr; es wurde gelöst.</source>
        <translation>A pinned pack no longer exists; it was unpinned.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>%1 angeheftete Packs gibt es nicht mehr; sie wurden gelöst.</source>
        <translation>%1 pinned packs no longer exist; they were unpinned.</translation>
    </message>
    <message>
        <location line="+17"/>
        <location line="+149"/>
        <source>Kein Pack gewählt – erst eines in der Tabelle wählen.</source>
        <translation>No pack chosen – choose one in the table first.</translation>
    </message>
    <message>
        <location line="-145"/>
        <source>Höchstens vier Packs lassen sich anheften – erst eines lösen.</source>
        <translation>At most four packs can be pinned – unpin one first.</translation>
    </message>
    <message>
        <location line="+51"/>
        <source>Keine Packs – erst „Berechne“.</source>
        <translation>No packs – “Calculate” first.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Kein Pack gewählt – ein Pack in der Tabelle oder im Vergleich wählen.</source>
        <translation>No pack chosen – choose a pack in the table or in the comparison.</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Profil: %1</source>
        <translation>Profile: %1</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>max. Strom</source>
        <translation>max. current</translation>
    </message>
    <message>
        <location line="+32"/>
        <source>geplant %1 min</source>
        <translation>planned %1 min</translation>
    </message>
    <message>
        <location line="-3"/>
        <source>Flugverlauf: %1</source>
        <translation>Flight: %1</translation>
    </message>
    <message>
        <location line="-17"/>
        <source>Profil: %1 Abschnitte, %2</source>
        <translation>Profile: %1 segments, %2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Profil: %1, %2</source>
        <translation>Profile: %1, %2</translation>
    </message>
    <message>
        <location line="+40"/>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Daten exportieren</source>
        <translation>Export data</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Flugverlauf nach „%1“ exportiert.</source>
        <translation>Flight exported to “%1”.</translation>
    </message>
</context>
<context>
    <name>THauptfenster</name>
    <message>
        <location filename="../ui/hauptfenster/Hauptfenster_befehle.cpp" line="+54"/>
        <source>Keine Packs zum Exportieren – erst „Berechne“.</source>
        <translation>No packs to export – “Calculate” first.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Keine Packs zum Drucken – erst „Berechne“.</source>
        <translation>No packs to print – “Calculate” first.</translation>
    </message>
    <message>
        <location line="-9"/>
        <source>Keine Zellen zum Speichern.</source>
        <translation>No cells to save.</translation>
    </message>
    <message>
        <location line="+17"/>
        <source>Nichts rückgängig zu machen.</source>
        <translation>Nothing to undo.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nichts wiederherzustellen.</source>
        <translation>Nothing to redo.</translation>
    </message>
    <message>
        <location filename="../ui/hauptfenster/Hauptfenster.ui" line="+8"/>
        <source>Leerlauf-Spannung:</source>
        <translation>No-load voltage:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Kleinste Leerlauf-Spannung der Packs in ganzen Volt</source>
        <translation>Lowest open-circuit voltage of the packs in whole volts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>12</source>
        <translation>12</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Größte Leerlauf-Spannung der Packs in ganzen Volt, höchstens 48</source>
        <translation>Highest open-circuit voltage of the packs in whole volts, at most 48</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>max. Strom:</source>
        <translation>Required current:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Strom in ganzen Ampere, den das Pack dauerhaft liefern muss</source>
        <translation>Current in whole amperes that the pack must deliver continuously</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Berechne</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Spalten-Darstellung</source>
        <translation>Columns shown</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kapazität</source>
        <translation>Capacity</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Gewicht</source>
        <translation>Weight</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ulast</source>
        <translation>V under load</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ikurz</source>
        <translation>I peak</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Entladezeit</source>
        <translation>Run time</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis</source>
        <translation>Price</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Preis/Ah</source>
        <translation>Price/Ah</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Anbieter</source>
        <translation>Supplier</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellentyp</source>
        <translation>Cell type</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NiCd</source>
        <translation>NiCd</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NiMH</source>
        <translation>NiMH</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>LiPo</source>
        <translation>LiPo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>andere</source>
        <translation>other</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Statistik</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>verfügbare Zellen:</source>
        <translation>Cells available:</translation>
    </message>
    <message>
        <location line="+1"/>
        <location line="+2"/>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>generierte Packs:</source>
        <translation>Packs generated:</translation>
    </message>
    <message>
        <location line="+20"/>
        <source>Datei</source>
        <translation>File</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zuletzt geöffnet</source>
        <translation>Open Recent</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Bearbeiten</source>
        <translation>Edit</translation>
    </message>
    <message>
        <location line="+10"/>
        <source>Ansicht</source>
        <translation>View</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Info</source>
        <translation>Help</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>...laden</source>
        <translation>Open...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Speichern</source>
        <translation>Save</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...speichern unter</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Packs exportieren...</source>
        <translation>Export Packs...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+E</source>
        <translation>Ctrl+E</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+P</source>
        <translation>Ctrl+P</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zelle hinzufügen</source>
        <translation>Add Cell...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zelle editieren</source>
        <translation>Edit Cell...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zelle löschen</source>
        <translation>Delete Cell...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Aus Flugprotokoll lernen...</source>
        <translation>Learn from Flight Log...</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ctrl+F</source>
        <translation>Ctrl+F</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Bedingungen...</source>
        <translation>Conditions...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flugprofil...</source>
        <translation>Flight profile...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+G</source>
        <translation>Ctrl+G</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Flugverlauf...</source>
        <translation>Flight...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+T</source>
        <translation>Ctrl+T</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Vergleich...</source>
        <translation>Comparison...</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>...über Zellomat</source>
        <translation>About Zellomat</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beenden</source>
        <translation>Quit</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Beispieldaten laden</source>
        <translation>Load Sample Data</translation>
    </message>
    <message>
        <location filename="../ui/hauptfenster/Hauptfenster_befehle.cpp" line="+104"/>
        <source>Die Zellen wurden geändert. Vor dem Beenden speichern?</source>
        <translation>The cells have been changed. Save before quitting?</translation>
    </message>
    <message>
        <location filename="../ui/hauptfenster/Hauptfenster.ui" line="-9"/>
        <source>Zellen importieren...</source>
        <translation>Import Cells...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellen exportieren...</source>
        <translation>Export Cells...</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellen</source>
        <translation>Cells</translation>
    </message>
</context>
<context>
    <name>TLernFenster</name>
    <message>
        <location filename="../ui/flug/LernFenster.cpp" line="+22"/>
        <source>Aus Flugprotokoll lernen: %1 %2</source>
        <translation>Learn from Flight Log: %1 %2</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Zelle</source>
        <translation>Cell</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>gelernt</source>
        <translation>learnt</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ri [mΩ]</source>
        <translation>Ri [mΩ]</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Kapazität [mAh]</source>
        <translation>Capacity [mAh]</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 (nicht bestimmt)</source>
        <translation>%1 (not determined)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ladung am Start [%]</source>
        <translation>Charge at start [%]</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 Zeilen verglichen, %2 übersprungen.</source>
        <translation>%1 rows compared, %2 skipped.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Das Protokoll entnimmt zu wenig Ladung, um die Kapazität zu bestimmen; sie bleibt.</source>
        <translation>The log draws too little charge to determine the capacity; it stays.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Ri und, wenn bestimmt, die Kapazität in die Zelle schreiben (rückgängig mit Strg+Z)</source>
        <translation>Write Ri and, if determined, the capacity into the cell (undo with Ctrl+Z)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild speichern...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>Abweichung: %1 mV je Zelle vorher, %2 mV nachher</source>
        <translation>Error: %1 mV per cell before, %2 mV after</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Aus Flugprotokoll gelernt: %1 %2</source>
        <translation>Learnt from flight log: %1 %2</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
</context>
<context>
    <name>TLernPackDialog</name>
    <message>
        <location filename="../ui/flug/LernBefehl.cpp" line="-172"/>
        <source>Geflogenes Pack</source>
        <translation>Pack Flown</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Zelle:</source>
        <translation>Cell:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>etwa 3s1p: 3 Zellen in Reihe, 1 Strang</source>
        <translation>such as 3s1p: 3 cells in series, 1 string</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Schaltung (SxP):</source>
        <translation>Circuit (SxP):</translation>
    </message>
</context>
<context>
    <name>TVergleich</name>
    <message>
        <location filename="../ui/packs/Vergleich.cpp" line="+71"/>
        <source>Zellomat – Vergleich</source>
        <translation>Zellomat – Comparison</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Bild speichern...</source>
        <translation>Save image...</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>X-Achse:</source>
        <translation>X axis:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Y-Achse:</source>
        <translation>Y axis:</translation>
    </message>
    <message>
        <location line="+235"/>
        <source>Bild speichern</source>
        <translation>Save image</translation>
    </message>
    <message>
        <location line="-1"/>
        <source>PNG-Bild (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>SVG-Bild (*.svg)</source>
        <translation>SVG image (*.svg)</translation>
    </message>
    <message>
        <location line="-254"/>
        <source>Namen zeigen</source>
        <translation>Show names</translation>
    </message>
    <message>
        <location line="+31"/>
        <source>Bildgröße:</source>
        <translation>Image size:</translation>
    </message>
    <message>
        <location line="-22"/>
        <source>Größe des gespeicherten Bildes in Pixeln</source>
        <translation>Size of the saved image in pixels</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Drucken...</source>
        <translation>Print...</translation>
    </message>
    <message>
        <location line="+221"/>
        <source>%1 über %2</source>
        <translation>%1 over %2</translation>
    </message>
</context>
<context>
    <name>TZelleEditierenDialog</name>
    <message>
        <location filename="../ui/zellen/ZelleEditieren.ui" line="+7"/>
        <source>Zelle editieren</source>
        <translation>Edit cell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vor</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Übernehmen</source>
        <translation>Apply</translation>
    </message>
    <message>
        <location filename="../ui/zellen/ZelleEditieren.cpp" line="+69"/>
        <source>Änderungen an „%1“ übernehmen?</source>
        <translation>Apply changes to “%1”?</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TZelleHinzufuegenDialog</name>
    <message>
        <location filename="../ui/zellen/ZelleHinzufuegen.ui" line="+8"/>
        <source>Zelle hinzufügen</source>
        <translation>Add cell</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Hinzufügen</source>
        <translation>Add</translation>
    </message>
</context>
<context>
    <name>TZelleLoeschenDialog</name>
    <message>
        <location filename="../ui/zellen/ZelleLoeschen.ui" line="+8"/>
        <source>Zelle löschen</source>
        <translation>Delete cell</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>zurück</source>
        <translation>Back</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>vor</source>
        <translation>Next</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Abbruch</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Löschen</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>VergleichsDiagramm</name>
    <message>
        <location filename="../ui/packs/VergleichsDiagramm.cpp" line="+85"/>
        <source>beste Packs</source>
        <translation>best packs</translation>
    </message>
    <message>
        <location line="+151"/>
        <source>Die Tabelle zeigt keine Packs.</source>
        <translation>The table shows no packs.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kein gezeigtes Pack hat Werte für beide Größen.</source>
        <translation>No shown pack has values for both quantities.</translation>
    </message>
</context>
<context>
    <name>Verlauf</name>
    <message>
        <location filename="../ui/dokument/Schritte.cpp" line="+25"/>
        <source>Rückgängig</source>
        <translation>Undo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Wiederherstellen</source>
        <translation>Redo</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Unbenannt</source>
        <translation>Untitled</translation>
    </message>
</context>
<context>
    <name>WeitereSpalten</name>
    <message>
        <location filename="../ui/packs/WeitereSpalten.cpp" line="+31"/>
        <source>Weitere Spalten</source>
        <translation>More Columns</translation>
    </message>
</context>
<context>
    <name>ZellCsvBefehle</name>
    <message>
        <location filename="../ui/zellen/ZellCsvBefehle.cpp" line="+46"/>
        <source>Alle Dateien (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <location line="-25"/>
        <source>Zellen importieren</source>
        <translation>Import cells</translation>
    </message>
    <message>
        <location line="+25"/>
        <source>CSV-Dateien (*.csv)</source>
        <translation>CSV files (*.csv)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellen exportieren</source>
        <translation>Export cells</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>1 Zelle nach „%1“ exportiert.</source>
        <translation>1 cell exported to “%1”.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Zellen nach „%2“ exportiert.</source>
        <translation>%1 cells exported to “%2”.</translation>
    </message>
</context>
<context>
    <name>ZellFormular</name>
    <message>
        <location filename="../ui/zellen/ZellFormular.ui" line="+6"/>
        <source>Zellen-Daten</source>
        <translation>Cell data</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Gewicht [g]:</source>
        <translation>Weight [g]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leerlauf-Spannung [V]:</source>
        <translation>Open-circuit voltage [V]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Kapazität [mAh]:</source>
        <translation>Capacity [mAh]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Innenwiderstand [Ohm]:</source>
        <translation>Internal resistance [Ohm]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Strom maximal [A]:</source>
        <translation>Maximum current [A]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Spitzenstrom (kurzzeitig) [A]:</source>
        <translation>Peak current (short) [A]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Preis [€]:</source>
        <translation>Price [€]:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Anbieter:</source>
        <translation>Supplier:</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Zellentyp:</source>
        <translation>Cell type:</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>NiCd</source>
        <translation>NiCd</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>NiMH</source>
        <translation>NiMH</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>LiPo</source>
        <translation>LiPo</translation>
    </message>
    <message>
        <location filename="../ui/zellen/ZellFormular.cpp" line="+103"/>
        <source>C-Rate: Kapazität fehlt</source>
        <translation>C-rate: capacity missing</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>keine Zahl</source>
        <translation>not a number</translation>
    </message>
    <message>
        <location line="+72"/>
        <source>Bitte das Feld „%1“ ausfüllen.</source>
        <translation>Please fill in the field “%1”.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 darf nicht negativ sein</source>
        <translation>%1 must not be negative</translation>
    </message>
    <message>
        <location line="+48"/>
        <source>Zelle %1 von %2</source>
        <translation>Cell %1 of %2</translation>
    </message>
</context>
<context>
    <name>ZellImport</name>
    <message>
        <location filename="../ui/zellen/ZellImport.cpp" line="+41"/>
        <source>1 Zelle importiert</source>
        <translation>1 cell imported</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Zellen importiert</source>
        <translation>%1 cells imported</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>1 Zeile übersprungen</source>
        <translation>1 row skipped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1 Zeilen übersprungen</source>
        <translation>%1 rows skipped</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>%1, %2.</source>
        <translation>%1, %2.</translation>
    </message>
</context>
<context>
    <name>ZellImportDialog</name>
    <message>
        <location filename="../ui/zellen/ZellImportDialog.cpp" line="+32"/>
        <source>Zellen importieren</source>
        <translation>Import cells</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Dezimalzeichen:</source>
        <translation>Decimal mark:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Komma (1,5)</source>
        <translation>Comma (1,5)</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Punkt (1.5)</source>
        <translation>Point (1.5)</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Feld</source>
        <translation>Field</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>nicht übernehmen</source>
        <translation>do not import</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Einheit der Zahlen in dieser Spalte</source>
        <translation>Unit of the numbers in this column</translation>
    </message>
    <message>
        <location line="+39"/>
        <source>Ersetzen</source>
        <translation>Replace</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zusätzlich übernehmen</source>
        <translation>Add as well</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Überspringen</source>
        <translation>Skip</translation>
    </message>
    <message>
        <location line="-50"/>
        <source>Importieren</source>
        <translation>Import</translation>
    </message>
    <message>
        <location line="+132"/>
        <source>Keine Spalte für: %1. Bitte zuordnen.</source>
        <translation>No column for: %1. Please assign one.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Gute Zeilen: %1, fehlerhafte (werden nicht übernommen): %2</source>
        <translation>Good rows: %1, faulty (not imported): %2</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>Schon vorhanden: %1. Für alle diese Zeilen:</source>
        <translation>Already there: %1. For all these rows:</translation>
    </message>
    <message>
        <location line="+66"/>
        <source>Wird als %1 gespeichert.</source>
        <translation>Stored as %1.</translation>
    </message>
</context>
<context>
    <name>Zellenliste</name>
    <message>
        <location filename="../ui/zellen/Zellenliste.cpp" line="+180"/>
        <source>1 Zelle</source>
        <translation>1 cell</translation>
    </message>
    <message>
        <location line="+0"/>
        <source>%1 Zellen</source>
        <translation>%1 cells</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Zellomat – Zellen</source>
        <translation>Zellomat – Cells</translation>
    </message>
</context>
</TS>
