#!/usr/bin/env bash
# End-to-end cases of zellomat-packs: runs the built executable on the
# fixtures and checks exit code, stdout and stderr exactly.
# Usage: e2e.sh EXECUTABLE FIXTURE_DIR CASE
set -u
exe=$1
daten=$2
fall=$3

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Failures are marked in a file: checks also run in pipelines (subshells).
fehlschlag() { echo "FEHLER: $*"; touch "$tmp/fehlgeschlagen"; }

# Runs the tool with a clean locale environment; extra VAR=value words
# before "--" go into the environment.
laufe() {
  local umgebung=()
  while [[ $1 != -- ]]; do umgebung+=("$1"); shift; done
  shift
  env -u LC_ALL -u LC_NUMERIC -u LANG -u LANGUAGE "${umgebung[@]}" "$exe" "$@" >"$tmp/out" 2>"$tmp/err"
  rc=$?
}

erwarte_rc() {
  if [[ $rc -ne $1 ]]; then
    fehlschlag "Rückgabewert $rc, erwartet $1"
  fi
}

# Compares a captured stream with the expected text (from stdin).
erwarte() {
  local strom=$1
  cat >"$tmp/soll"
  if ! cmp -s "$tmp/soll" "$tmp/$strom"; then
    fehlschlag "$strom weicht ab (- erwartet, + erhalten):"
    diff -u "$tmp/soll" "$tmp/$strom" | tail -n +3
  fi
}

erwarte_leer() { erwarte "$1" </dev/null; }

kopf=$'Name\tSchaltung\tKapazität[mAh]\tGewicht[g]\tU[V]\tUlast[V]\tIdauer[A]\tIkurz[A]\tEntladezeit[min]\tPreis[€]\tPreis/Ah[€/Ah]\tAnbieter'
zeile() { local IFS=$'\t'; echo "$*"; }
# komma.txt read with the decimal comma, every type shown.
komma_tabelle() {
  printf '%s\n' "$kopf" \
    "$(zeile "Zäh 1700" 7s1p 1700 353.5 8.4 8.4 20.0 20.0 10.2 15.8 9.3 -)" \
    "$(zeile "Zäh 1700" 8s1p 1700 404.0 9.6 9.6 20.0 20.0 10.2 18.0 10.6 -)" \
    "$(zeile "Zäh 1700" 9s1p 1700 454.5 10.8 10.8 20.0 20.0 10.2 20.3 11.9 -)" \
    "$(zeile "Zäh 1700" 10s1p 1700 505.0 12.0 12.0 20.0 20.0 10.2 22.5 13.2 -)" \
    "$(zeile "Akku, rund" 7s1p 2400 217.0 8.4 8.4 30.0 30.0 14.4 31.5 13.1 -)" \
    "$(zeile "Akku, rund" 8s1p 2400 248.0 9.6 9.6 30.0 30.0 14.4 36.0 15.0 -)" \
    "$(zeile "Akku, rund" 9s1p 2400 279.0 10.8 10.8 30.0 30.0 14.4 40.5 16.9 -)" \
    "$(zeile "Akku, rund" 10s1p 2400 310.0 12.0 12.0 30.0 30.0 14.4 45.0 18.8 -)"
}

sanyo7=$(zeile "Sanyo 2400" 7s1p 2400 217.0 8.4 8.0 30.0 60.0 14.4 31.5 13.1 Hobbyshop)
sanyo8=$(zeile "Sanyo 2400" 8s1p 2400 248.0 9.6 9.1 30.0 60.0 14.4 36.0 15.0 Hobbyshop)
sanyo9=$(zeile "Sanyo 2400" 9s1p 2400 279.0 10.8 10.3 30.0 60.0 14.4 40.5 16.9 Hobbyshop)
sanyo10=$(zeile "Sanyo 2400" 10s1p 2400 310.0 12.0 11.4 30.0 60.0 14.4 45.0 18.8 Hobbyshop)
kokam3=$(zeile "Kokam 1500" 3s1p 1500 97.5 11.1 10.8 15.0 30.0 9.0 36.0 24.0 Lipoland)
alt7=$(zeile Alt 7s1p 1700 350.0 8.4 7.8 20.0 40.0 10.2 14.0 8.2 -)
alt8=$(zeile Alt 8s1p 1700 400.0 9.6 9.0 20.0 40.0 10.2 16.0 9.4 -)
alt9=$(zeile Alt 9s1p 1700 450.0 10.8 10.1 20.0 40.0 10.2 18.0 10.6 -)
alt10=$(zeile Alt 10s1p 1700 500.0 12.0 11.2 20.0 40.0 10.2 20.0 11.8 -)

case $fall in
standard)
  # Defaults 8 V to 12 V at 10 A, every type shown as the window's four type
  # boxes start: the "-" cell too. --alle says the same.
  for alle in "" --alle; do
    # shellcheck disable=SC2086
    laufe -- $alle "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" "$kokam3" "$alt7" "$alt8" "$alt9" "$alt10" |
      erwarte out
    erwarte_leer err
  done
  ;;
grenzen)
  # Other bounds and current; option values also as --opt=value.
  laufe -- --min=11 --max 12 --strom 20 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" \
    "$(zeile "Sanyo 2400" 10s1p 2400 310.0 12.0 10.8 30.0 60.0 7.2 45.0 18.8 Hobbyshop)" \
    "$(zeile "Kokam 1500" 3s2p 3000 195.0 11.1 10.8 30.0 60.0 9.0 72.0 24.0 Lipoland)" \
    "$(zeile Alt 10s1p 1700 500.0 12.0 10.4 20.0 40.0 5.1 20.0 11.8 -)" | erwarte out
  erwarte_leer err
  ;;
grenzen_vertauscht)
  # --min above --max: no packs, the header, exit 0 and a line saying why.
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --min 20 --max 13 "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf" | erwarte out
    echo "Keine Packs: die untere Grenze 20 liegt über der oberen 13." | erwarte err
  done
  # Equal bounds are a range of one voltage, no note.
  laufe LC_ALL=C -- --min 12 --max 12 --typ NiMH "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$sanyo10" | erwarte out
  erwarte_leer err
  ;;
namen)
  # Columns by header name, German or English, with or without the unit,
  # in the C and the German locale; numbers keep working.
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    for spalte in 9 Preis "Preis[€]" "preis [€]" Price "Price[€]"; do
      echo "-- $umgebung --sortiere $spalte"
      laufe "$umgebung" -- --sortiere "$spalte" "$daten/punkt.txt"
      erwarte_rc 0
      printf '%s\n' "$kopf" "$alt7" "$alt8" "$alt9" "$alt10" "$sanyo7" "$sanyo8" "$kokam3" "$sanyo9" "$sanyo10" |
        erwarte out
      erwarte_leer err
    done
    for paar in 3,8 "Gewicht[g],Entladezeit" "Gewicht,Entladezeit[min]" "Weight,Run time" "gewicht, 8"; do
      echo "-- $umgebung --pareto $paar"
      laufe "$umgebung" -- --pareto "$paar" "$daten/punkt.txt"
      erwarte_rc 0
      printf '%s\n' "$kopf" "$sanyo7" "$kokam3" | erwarte out
      erwarte_leer err
    done
  done
  # "Kapazität" in German or spelt with "ae".
  for spalte in Kapazität Kapazitaet "Capacity[mAh]"; do
    laufe LC_ALL=C -- --typ NiMH --sortiere "$spalte" "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" | erwarte out
  done
  # An unknown name, or a column the option does not take, is a usage
  # error that lists the names.
  for argumente in "--sortiere Gewichte" "--pareto Gewicht,Schaltung" "--pareto Masse,8"; do
    echo "-- $argumente"
    # shellcheck disable=SC2086
    laufe LC_ALL=C -- $argumente "$daten/punkt.txt"
    erwarte_rc 2
    erwarte_leer out
    grep -q '^Aufruf: zellomat-packs' "$tmp/err" || { fehlschlag "keine Aufrufhilfe"; cat "$tmp/err"; }
    grep -q 'Spalten: .*3 Gewicht\[g\]' "$tmp/err" || { fehlschlag "keine Namensliste"; cat "$tmp/err"; }
  done
  laufe LC_ALL=C -- --sortiere x "$daten/punkt.txt"
  head -1 "$tmp/err" >"$tmp/zeile1"
  echo "zellomat-packs: --sortiere erwartet eine Spalte von 0 bis 23 oder ihren Kopf (erhalten: „x“). Spalten: 0 Name, 1 Schaltung, 2 Kapazität[mAh], 3 Gewicht[g], 4 U[V], 5 Ulast[V], 6 Idauer[A], 7 Ikurz[A], 8 Entladezeit[min], 9 Preis[€], 10 Preis/Ah[€/Ah], 11 Anbieter, 12 Energie[Wh], 13 Energiedichte[Wh/kg], 14 Leistung[W], 15 Verlust[W], 16 Wirkungsgrad[%], 17 Erwärmung[K], 18 Reserve[%], 19 Flugzeit[min], 20 Grenze, 21 Rest[%], 22 Umin[V], 23 Tmax[°C]." |
    erwarte zeile1
  ;;
typ)
  # Only the named types; order of the list does not matter.
  laufe -- --typ LiPo "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$kokam3" | erwarte out
  laufe -- --typ NiMH,LiPo "$daten/punkt.txt"
  printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" "$kokam3" | erwarte out
  laufe -- --typ NiCd "$daten/punkt.txt"
  printf '%s\n' "$kopf" | erwarte out
  ;;
typ_andere)
  # "andere": every type but the three, "-" included; combinable.
  laufe -- --typ andere "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
  laufe -- --typ LiPo,andere "$daten/punkt.txt"
  printf '%s\n' "$kopf" "$kokam3" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
  erwarte_leer err
  ;;
energie)
  # Two more columns: U x capacity / 1000 and per kilogram, one decimal.
  laufe -- --typ LiPo,andere --energie "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf"$'\tEnergie[Wh]\tEnergiedichte[Wh/kg]' \
    "$kokam3"$'\t16.7\t170.8' "$alt7"$'\t14.3\t40.8' "$alt8"$'\t16.3\t40.8' \
    "$alt9"$'\t18.4\t40.8' "$alt10"$'\t20.4\t40.8' | erwarte out
  erwarte_leer err
  # A cell without weight: no energy density, no error.
  printf '{\r\nLeicht\r\n0.0\r\n3.7\r\n1000\r\n0.0100\r\n20.0\r\n40.0\r\n9.0\r\nLaden\r\nLiPo\r\n\r\n' >"$tmp/leicht.txt"
  laufe -- --energie "$tmp/leicht.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf"$'\tEnergie[Wh]\tEnergiedichte[Wh/kg]' \
    "$(zeile Leicht 3s1p 1000 0.0 11.1 10.8 20.0 40.0 6.0 27.0 27.0 Laden 11.1 '')" | erwarte out
  erwarte_leer err
  ;;
pareto)
  # Lighter and longer: Sanyo 7s1p and Kokam; the others are beaten. The
  # printed order stays.
  laufe -- --alle --pareto 3,8 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$sanyo7" "$kokam3" | erwarte out
  # Cheaper and denser, after sorting by price, energy columns printed.
  laufe -- --alle --energie --sortiere 9 --pareto 9,13 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf"$'\tEnergie[Wh]\tEnergiedichte[Wh/kg]' "$alt7"$'\t14.3\t40.8' \
    "$sanyo7"$'\t20.2\t92.9' "$kokam3"$'\t16.7\t170.8' | erwarte out
  # Without --energie, over the printed types only; equal shown values all stay
  # (every Sanyo and every Alt pack runs as long at the same current).
  laufe -- --typ NiMH,andere --pareto=8,6 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" | erwarte out
  erwarte_leer err
  ;;
mehr)
  # --mehr: the seven quantities after the twelve columns. Kokam 3s1p at
  # 10 A: ri 0.03 ohm, Ulast 10.8 V, power 108 W, loss 100 x 0.03 = 3 W,
  # efficiency 10.8 / 11.1, heating 10 x 0.03 x 1500 x 3.6 / (0.0975 kg x
  # 1000) = 16.6 K, headroom 15 / 10 - 1. Same in the German locale.
  mehrkopf=$'\tEnergie[Wh]\tEnergiedichte[Wh/kg]\tLeistung[W]\tVerlust[W]\tWirkungsgrad[%]\tErwärmung[K]\tReserve[%]'
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --typ LiPo,andere --mehr "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf$mehrkopf" \
      "$kokam3"$'\t16.7\t170.8\t108.0\t3.0\t97.3\t16.6\t50.0' \
      "$alt7"$'\t14.3\t40.8\t78.4\t5.6\t93.3\t9.8\t100.0' \
      "$alt8"$'\t16.3\t40.8\t89.6\t6.4\t93.3\t9.8\t100.0' \
      "$alt9"$'\t18.4\t40.8\t100.8\t7.2\t93.3\t9.8\t100.0' \
      "$alt10"$'\t20.4\t40.8\t112.0\t8.0\t93.3\t9.8\t100.0' | erwarte out
    erwarte_leer err
  done
  # The new columns sort and compare by number and name: least loss first;
  # on the front of power and heating Alt 10s1p (112 W, 9.8 K) beats all.
  for spalte in 15 Verlust "Loss[W]"; do
    laufe LC_ALL=C -- --typ LiPo,andere --sortiere "$spalte" "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf" "$kokam3" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
  done
  for paar in 14,17 "Leistung,Erwärmung[K]" "Power,temperature rise"; do
    laufe LC_ALL=C -- --typ LiPo,andere --pareto "$paar" "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf" "$alt10" | erwarte out
  done
  laufe LC_ALL=C -- --help
  grep -q -- '--mehr ' "$tmp/out" || { fehlschlag "--mehr nicht beschrieben"; }
  ;;
bedingung)
  # Only packs meeting every condition; names or numbers, either separator,
  # in the C and German locales. Sanyo runs 14.4 min, Kokam 9.0, Alt 10.2.
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --bedingung "Entladezeit>=10" "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
    erwarte_leer err
    # The shown value counts: 10.2 meets "at least 10,2" and "at most 10.2".
    laufe "$umgebung" -- --bedingung "8 >= 10,2" --bedingung "Run time[min]<=10.2" "$daten/punkt.txt"
    printf '%s\n' "$kopf" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
    laufe "$umgebung" -- --bedingung "Entladezeit>=10" --bedingung "Gewicht[g] <= 250" "$daten/punkt.txt"
    printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" | erwarte out
  done
  # The front is taken over the packs that meet the conditions.
  laufe LC_ALL=C -- --bedingung "Entladezeit<=10" --pareto 3,8 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$kokam3" | erwarte out
  # A pack without a value never meets a condition on it.
  printf '{\r\nLeicht\r\n0.0\r\n3.7\r\n1000\r\n0.0100\r\n20.0\r\n40.0\r\n9.0\r\nLaden\r\nLiPo\r\n\r\n' >"$tmp/leicht.txt"
  laufe LC_ALL=C -- --bedingung "Energiedichte>=0" "$tmp/leicht.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" | erwarte out
  # None left: the condition that leaves out the most is named, the first
  # of equal ones; the decimal mark is the locale's.
  laufe LC_ALL=C -- --bedingung "Entladezeit>=10" --bedingung "Gewicht[g]<=100" "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" | erwarte out
  echo "Kein Pack erfüllt die Bedingungen – Gewicht ≤ 100: 8 fallen weg." | erwarte err
  laufe LC_ALL=de_DE.UTF-8 -- --bedingung "Gewicht<=0,5" --bedingung "Entladezeit>=1000" "$daten/punkt.txt"
  echo "Kein Pack erfüllt die Bedingungen – Gewicht ≤ 0,5: 9 fallen weg." | erwarte err
  laufe LC_ALL=en_US.UTF-8 -- --bedingung "Entladezeit>=10" --bedingung "Gewicht[g]<=100" "$daten/punkt.txt"
  echo "No pack meets the conditions – Weight ≤ 100: 8 drop out." | erwarte err
  # A bad condition: usage error naming it.
  laufe LC_ALL=C -- --bedingung "Entladezeit>4" "$daten/punkt.txt"
  erwarte_rc 2
  erwarte_leer out
  head -1 "$tmp/err" >"$tmp/zeile1"
  echo "zellomat-packs: --bedingung: Bedingung 'Entladezeit>4': erwartet wird SPALTE>=ZAHL oder SPALTE<=ZAHL, etwa 'Entladezeit>=4'." |
    erwarte zeile1
  ;;
annahmen)
  # Connections and extra weight, by hand for Kokam 3s1p at 10 A: resistance
  # 0.03 + 2 x 0.005 = 0.04 ohm, Ulast 10.7 V, loss 4.0 W, weight
  # 3 x (32.5 + 2) g; heating with c = 500 on the cells' own mass and
  # resistance (the connections heat themselves):
  # 10 x 0.03 x 1500 x 3.6 / (0.0975 x 500) = 33.2 K.
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --typ LiPo --mehr --verbindung 5 --zusatzgewicht=2,0 --waerme LiPo=500 --waerme NiMH=1 \
      "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf"$'\tEnergie[Wh]\tEnergiedichte[Wh/kg]\tLeistung[W]\tVerlust[W]\tWirkungsgrad[%]\tErwärmung[K]\tReserve[%]' \
      "$(zeile "Kokam 1500" 3s1p 1500 103.5 11.1 10.7 15.0 30.0 9.0 36.0 24.0 Lipoland 16.7 160.9 107.0 4.0 96.4 33.2 50.0)" |
      erwarte out
    erwarte_leer err
  done
  # At 0 every number is the one without the options.
  laufe LC_ALL=C -- --mehr "$daten/punkt.txt"
  cp "$tmp/out" "$tmp/ohne"
  laufe LC_ALL=C -- --mehr --verbindung 0 --zusatzgewicht 0.0 "$daten/punkt.txt"
  erwarte out <"$tmp/ohne"
  ;;
zellen_csv)
  # A .csv cell table from a spreadsheet: headers by name, ";" and decimal
  # comma found out from the file, Windows-1252; bad rows are warnings and
  # left out, exit 0. The same in the C and German locales.
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- "$daten/zellen.csv"
    erwarte_rc 0
    printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" "$kokam3" | erwarte out
    printf '%s\n' "Zeile 3, Gewicht: „viel“ ist keine Zahl." "Zeile 5, Kapazität: „-5“ ist negativ." | erwarte err
  done
  # Without the needed columns there are no cells: exit 1.
  printf 'Name,Gewicht\r\nA,1\r\n' >"$tmp/halb.CSV"
  laufe LC_ALL=C -- "$tmp/halb.CSV"
  erwarte_rc 1
  erwarte_leer out
  printf '%s\n' "Es fehlen Spalten für: Leerlauf-Spannung, Kapazität, Innenwiderstand, Strom maximal, Spitzenstrom (kurzzeitig), Preis, Anbieter, Zellentyp." \
    "Die Datei „$tmp/halb.CSV“ enthält keine Zellen." | erwarte err
  ;;
zellen_csv_aus)
  # --zellen-csv: the loaded cells in the export's dialect instead of the
  # packs; "," and point under C, ";" and comma under German.
  laufe LC_ALL=C -- --zellen-csv "$daten/punkt.txt"
  erwarte_rc 0
  erwarte_leer err
  printf '%s\r\n' $'\xef\xbb\xbfName,Gewicht [g],Leerlauf-Spannung [V],Kapazität [mAh],Innenwiderstand [Ohm],Strom maximal [A],Spitzenstrom (kurzzeitig) [A],Preis [€],Anbieter,Zellentyp' \
    'Sanyo 2400,31.0,1.2,2400,0.0060,30.0,60.0,4.5,Hobbyshop,NiMH' \
    'Kokam 1500,32.5,3.7,1500,0.0100,15.0,30.0,12.0,Lipoland,LiPo' \
    'Alt,50.0,1.2,1700,0.0080,20.0,40.0,2.0,-,-' | erwarte out
  laufe LC_ALL=de_DE.UTF-8 -- --zellen-csv "$daten/punkt.txt"
  sed -n 2p "$tmp/out" >"$tmp/zeile2"
  printf 'Sanyo 2400;31,0;1,2;2400;0,0060;30,0;60,0;4,5;Hobbyshop;NiMH\r\n' | erwarte zeile2
  # Out and in again: the same cells, so the same packs and the same CSV.
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --zellen-csv "$daten/punkt.txt"
    cp "$tmp/out" "$tmp/zellen.csv"
    laufe "$umgebung" -- --zellen-csv "$tmp/zellen.csv"
    erwarte_rc 0
    erwarte out <"$tmp/zellen.csv"
    laufe "$umgebung" -- --mehr "$tmp/zellen.csv"
    cp "$tmp/out" "$tmp/aus_csv"
    laufe "$umgebung" -- --mehr "$daten/punkt.txt"
    erwarte out <"$tmp/aus_csv"
  done
  laufe LC_ALL=C -- --help
  grep -q -- '--zellen-csv' "$tmp/out" || { fehlschlag "--zellen-csv nicht beschrieben"; }
  ;;
englisch)
  # An English environment gets English help, messages and headers; column
  # names are taken in both languages. C and German stay German (every
  # other case).
  enkopf=$'Name\tConfiguration\tCapacity[mAh]\tWeight[g]\tVoltage[V]\tV under load[V]\tI cont.[A]\tI peak[A]\tRun time[min]\tPrice[€]\tPrice/Ah[€/Ah]\tSupplier'
  for umgebung in LANG=en_US.UTF-8 LC_ALL=en_GB.UTF-8 "LANGUAGE=en LANG=de_DE.UTF-8"; do
    echo "-- $umgebung"
    # shellcheck disable=SC2086
    laufe $umgebung -- --typ LiPo --sortiere Gewicht --pareto "Weight,Entladezeit" "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$enkopf" "$kokam3" | erwarte out
    erwarte_leer err
    # shellcheck disable=SC2086
    laufe $umgebung -- --help
    grep -q '^Usage: zellomat-packs \[OPTIONS\] CELLFILE' "$tmp/out" || fehlschlag "keine englische Hilfe"
    # shellcheck disable=SC2086
    laufe $umgebung -- --min 20 --max 13 "$daten/punkt.txt"
    echo "No packs: the lower bound 20 is above the upper 13." | erwarte err
    # shellcheck disable=SC2086
    laufe $umgebung -- --sortiere Masse "$daten/punkt.txt"
    erwarte_rc 2
    grep -q '^zellomat-packs: --sortiere expects a column from 0 to 23 or its header (got "Masse"). Columns: 0 Name, 1 Configuration,' "$tmp/err" ||
      { fehlschlag "keine englische Meldung"; cat "$tmp/err"; }
    grep -q '^Usage: zellomat-packs' "$tmp/err" || fehlschlag "keine englische Aufrufhilfe"
  done
  # --csv and --zellen-csv headers follow the language too.
  laufe LANG=en_US.UTF-8 -- --csv --typ NiCd "$daten/punkt.txt"
  printf '%s\r\n' $'\xef\xbb\xbf'"${enkopf//$'\t'/,}" | erwarte out
  laufe LANG=en_US.UTF-8 -- --zellen-csv "$daten/punkt.txt"
  head -1 "$tmp/out" | grep -q 'Name' || fehlschlag "kein Kopf"
  head -1 "$tmp/out" | grep -q 'Gewicht' && fehlschlag "deutscher Kopf unter Englisch"
  # A cell table in CSV: its row errors and missing columns in English.
  laufe LANG=en_US.UTF-8 -- "$daten/zellen.csv"
  erwarte_rc 0
  printf '%s\n' "Line 3, Weight: “viel” is not a number." "Line 5, Capacity: “-5” is negative." | erwarte err
  printf 'Name,Gewicht\r\nA,1\r\n' >"$tmp/halb.csv"
  laufe LANG=en_US.UTF-8 -- "$tmp/halb.csv"
  erwarte_rc 1
  printf '%s\n' "Columns missing for: Open-circuit voltage, Capacity, Internal resistance, Maximum current, Peak current (short), Price, Supplier, Cell type." \
    "The file \"$tmp/halb.csv\" holds no cells." | erwarte err
  # Messages of files and the reader in English.
  laufe LANG=en_US.UTF-8 -- "$daten/gibt_es_nicht.txt"
  erwarte_rc 1
  echo "The file \"$daten/gibt_es_nicht.txt\" cannot be opened: No such file or directory." | erwarte err
  laufe LANG=en_US.UTF-8 -- "$daten/umwandlungsfehler.txt"
  erwarte_rc 1
  echo "Line 17: 'viel' is not a valid integer value." | erwarte err
  laufe LANG=en_US.UTF-8 LC_NUMERIC=C -- "$daten/komma.txt"
  erwarte_rc 1
  echo "Line 3: '50,5' is not a valid floating point value. The file is read as the older comma variant because line 3 holds a comma (\"50,5\")." |
    erwarte err
  laufe LANG=en_US.UTF-8 -- "$daten/unvollstaendig.txt"
  erwarte_rc 0
  echo "The last record is incomplete and was not loaded." | erwarte err
  printf '{\r\nEins\r\n-1\r\n1.2\r\n100\r\n0\r\n1\r\n1\r\n1\r\nA\r\n\r\n' >"$tmp/zweifel.txt"
  laufe LANG=en_US.UTF-8 -- "$tmp/zweifel.txt"
  erwarte_rc 0
  printf '%s\n' "Line 11: cell \"Eins\" has no cell type – is a line missing?" \
    "Line 3: cell \"Eins\" has a negative value (\"-1\")." | erwarte err
  # The German help under C and German.
  for umgebung in LC_ALL=C LANG=de_DE.UTF-8; do
    laufe "$umgebung" -- --help
    grep -q '^Aufruf: zellomat-packs \[OPTIONEN\] ZELLDATEI' "$tmp/out" || fehlschlag "keine deutsche Hilfe unter $umgebung"
  done
  ;;
pareto_aufruf)
  # Columns other than 2, 3, 5 to 10, 12, 13: usage error, exit 2.
  for wert in 0,8 1,8 4,8 3,11 3,20 3,24 3 3,8,9 x,8 "" ,; do
    echo "-- --pareto '$wert'"
    laufe LC_ALL=C -- --pareto "$wert" "$daten/punkt.txt"
    erwarte_rc 2
    erwarte_leer out
    grep -q -- '--pareto erwartet zwei Spalten X,Y aus 2, 3, 5 bis 10, 12 bis 19, 21 bis 23' "$tmp/err" ||
      { fehlschlag "keine klare Meldung"; cat "$tmp/err"; }
  done
  ;;
alle)
  # --alle shows "-" too, whatever --typ says.
  laufe -- --alle --typ NiCd "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" "$kokam3" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
  ;;
sortiere)
  # Price column: stable, smallest first (Sanyo 8s1p and Kokam tie at 36.0).
  laufe -- --alle --sortiere 9 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$alt7" "$alt8" "$alt9" "$alt10" "$sanyo7" "$sanyo8" "$kokam3" "$sanyo9" "$sanyo10" | erwarte out
  # Name column: byte order, capitals first.
  laufe -- --alle --sortiere 0 "$daten/punkt.txt"
  printf '%s\n' "$kopf" "$alt7" "$alt8" "$alt9" "$alt10" "$kokam3" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" | erwarte out
  # Column 1 has no key: generation order stays.
  laufe -- --alle --sortiere 1 "$daten/punkt.txt"
  printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" "$sanyo9" "$sanyo10" "$kokam3" "$alt7" "$alt8" "$alt9" "$alt10" | erwarte out
  erwarte_rc 0
  ;;
komma)
  # The comma variant is read with the locale's separator, from LC_ALL,
  # LC_NUMERIC or LANG; output always uses the point.
  if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "ÜBERSPRUNGEN: das Gebietsschema de_DE.UTF-8 fehlt (scripts/deps erzeugt es)"
    exit 77
  fi
  for umgebung in LC_ALL=de_DE.UTF-8 LC_NUMERIC=de_DE.UTF-8 LANG=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --alle "$daten/komma.txt"
    erwarte_rc 0
    komma_tabelle | erwarte out
    erwarte_leer err
  done
  ;;
komma_fremd)
  # A locale the system lacks still has its separator: fr_FR gives the
  # comma, as it does in the window.
  laufe LC_ALL=fr_FR.UTF-8 -- --alle "$daten/komma.txt"
  erwarte_rc 0
  komma_tabelle | erwarte out
  erwarte_leer err
  ;;
komma_c)
  # Under a locale with the full stop, "50,5" is no number; LC_ALL wins over
  # LANG. The message names the line and the comma that chose the variant.
  for umgebung in LC_ALL=C "LC_ALL=C LANG=de_DE.UTF-8"; do
    echo "-- $umgebung"
    # shellcheck disable=SC2086
    laufe $umgebung -- "$daten/komma.txt"
    erwarte_rc 1
    erwarte_leer out
    echo "Zeile 3: '50,5' ist kein gültiger Gleitkommawert. Die Datei wird als ältere Komma-Variante gelesen, weil Zeile 3 ein Komma enthält („50,5“)." |
      erwarte err
  done
  ;;
speichern)
  # Converts the comma file: sorted by name, point variant, CR LF, the name
  # keeps its code page 1252 byte, its comma becomes a full stop.
  printf 'alter Inhalt\n' >"$tmp/ziel.txt"
  laufe LC_ALL=de_DE.UTF-8 -- --speichern "$tmp/ziel.txt" "$daten/komma.txt"
  erwarte_rc 0
  erwarte_leer err
  printf '{\r\nAkku. rund\r\n31.0\r\n1.2\r\n2400\r\n0.0000\r\n30.0\r\n30.0\r\n4.5\r\n-\r\n-\r\n\r\n{\r\nZ\xe4h 1700\r\n50.5\r\n1.2\r\n1700\r\n0.0000\r\n20.0\r\n20.0\r\n2.25\r\n-\r\n-\r\n\r\n' |
    erwarte ziel.txt
  # The saved file is the point variant and a fixed point of load and save.
  cp "$tmp/ziel.txt" "$tmp/erster.txt"
  laufe LC_ALL=C -- --alle --speichern "$tmp/ziel.txt" "$tmp/erster.txt"
  erwarte_rc 0
  erwarte ziel.txt <"$tmp/erster.txt"
  # Packs come from the file order, not the saved order.
  laufe LC_ALL=de_DE.UTF-8 -- --alle --speichern "$tmp/ziel.txt" "$daten/komma.txt"
  sed -n 2p "$tmp/out" | cut -f1 >"$tmp/erste_zeile"
  echo "Zäh 1700" | erwarte erste_zeile
  ;;
nicht_lesbar)
  laufe LC_ALL=C -- "$daten/gibt_es_nicht.txt"
  erwarte_rc 1
  erwarte_leer out
  echo "Die Datei „$daten/gibt_es_nicht.txt“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden." | erwarte err
  laufe LC_ALL=C -- "$daten"
  erwarte_rc 1
  echo "Die Datei „$daten“ kann nicht geöffnet werden: Ist ein Verzeichnis." | erwarte err
  ;;
aufruf)
  # Every bad call: usage message on stderr, exit 2, nothing on stdout.
  while IFS= read -r argumente; do
    echo "-- $argumente"
    # shellcheck disable=SC2086
    laufe LC_ALL=C -- $argumente
    erwarte_rc 2
    erwarte_leer out
    grep -q '^Aufruf: zellomat-packs' "$tmp/err" || { fehlschlag "keine Aufrufhilfe"; cat "$tmp/err"; }
  done <<EOF

--min x $daten/punkt.txt
--max 1.5 $daten/punkt.txt
--strom 99999999999 $daten/punkt.txt
--min
--typ NiCd,Blei $daten/punkt.txt
--typ nicd $daten/punkt.txt
--typ NiCd, $daten/punkt.txt
--sortiere 24 $daten/punkt.txt
--sortiere -1 $daten/punkt.txt
--bedingung Entladezeit>4 $daten/punkt.txt
--bedingung Schaltung>=1 $daten/punkt.txt
--bedingung Entladezeit>=x $daten/punkt.txt
--verbindung -1 $daten/punkt.txt
--zusatzgewicht viel $daten/punkt.txt
--waerme Blei=900 $daten/punkt.txt
--waerme LiPo $daten/punkt.txt
--csv --mehr $daten/punkt.txt
--csv --flug $daten/punkt.txt
--profil 10s@5 $daten/punkt.txt
--profil 10s@2,5A $daten/punkt.txt
--profil 0s@5A $daten/punkt.txt
--landung -1 $daten/punkt.txt
--abschaltung Blei=3 $daten/punkt.txt
--tmax LiPo $daten/punkt.txt
--tstart warm $daten/punkt.txt
--kuehlung -0.5 $daten/punkt.txt
--spitzenzeit x $daten/punkt.txt
--verlauf Kokam $daten/punkt.txt
--verlauf
--unbekannt $daten/punkt.txt
$daten/punkt.txt $daten/komma.txt
EOF
  ;;
aliase)
  # Every option has an English name as well: the same call with either
  # name gives the same output, under German and English; "other" is
  # "andere" wherever a type is given. Each row: German call | English call.
  faelle=(
    "--min 10 --max 12|--min-voltage 10 --max-voltage 12"
    "--strom=20|--current=20"
    "--typ LiPo,andere|--types LiPo,other"
    "--typ NiCd --alle|--types NiCd --all"
    "--sortiere Gewicht --energie|--sort Gewicht --energy"
    "--mehr --bedingung 'Entladezeit>=10'|--more --condition 'Entladezeit>=10'"
    "--verbindung 2 --zusatzgewicht 3 --waerme andere=900 --mehr|--connection 2 --extra-weight 3 --heat other=900 --more"
    "--zellen-csv|--cells-csv"
    "--flug --profil 10s@50%|--flight --profile 10s@50%"
    "--flug --landung 5 --abschaltung andere=1.0 --kuehlung 0.5 --spitzenzeit 5|--flight --landing 5 --cutoff other=1.0 --cooling 0.5 --peak-time 5"
    "--flug --tmax other=45 --tstart 20|--flight --tmax andere=45 --tstart 20"
    "--verlauf='Alt 7s1p'|--trace='Alt 7s1p'"
  )
  printf 'Dauer[s];Last\n10;50%%\n' >"$tmp/profil.csv"
  faelle+=("--flug --profil-datei $tmp/profil.csv|--flight --profile-file $tmp/profil.csv")
  printf -- '--min 10\n--max 12\n--strom 20\n' >"$tmp/m.modell"
  faelle+=("--modell $tmp/m.modell|--model $tmp/m.modell" "--modell=$tmp/m.modell --mehr|--model=$tmp/m.modell --more")
  for umgebung in LC_ALL=C LANG=en_US.UTF-8; do
    for fall_ in "${faelle[@]}"; do
      echo "-- $umgebung: $fall_"
      IFS='|' read -r deutsch englisch <<<"$fall_"
      eval "deutsch_args=($deutsch)"
      eval "englisch_args=($englisch)"
      laufe "$umgebung" -- "${deutsch_args[@]}" "$daten/punkt.txt"
      erwarte_rc 0
      cp "$tmp/out" "$tmp/out_deutsch"
      cp "$tmp/err" "$tmp/err_deutsch"
      [[ -s $tmp/out_deutsch ]] || fehlschlag "keine Ausgabe für $deutsch"
      laufe "$umgebung" -- "${englisch_args[@]}" "$daten/punkt.txt"
      erwarte_rc 0
      erwarte out <"$tmp/out_deutsch"
      erwarte err <"$tmp/err_deutsch"
    done
  done
  # A type in neither language is still refused; English names "other".
  laufe LANG=en_US.UTF-8 -- --types Other "$daten/punkt.txt"
  erwarte_rc 2
  grep -q '^zellomat-packs: unknown cell type "Other" for --typ (allowed: NiCd, NiMH, LiPo, other).' "$tmp/err" ||
    { fehlschlag "keine Meldung"; cat "$tmp/err"; }
  # The help: the user's names first, the others beside them.
  laufe LC_ALL=C -- --help
  grep -q -- '^  --sortiere SPALTE' "$tmp/out" || fehlschlag "deutscher Name fehlt"
  grep -q -- '^  --sortiere       --sort$' "$tmp/out" || fehlschlag "englischer Name fehlt in der deutschen Hilfe"
  grep -q -- '--sort ' "$tmp/out" && fehlschlag "englischer Name im deutschen Text"
  laufe LANG=en_US.UTF-8 -- --help
  grep -q -- '^  --sort COLUMN' "$tmp/out" || fehlschlag "English name missing"
  grep -q -- '^  --sort           --sortiere$' "$tmp/out" || fehlschlag "German name missing in the English help"
  grep -q -- '^  --min-voltage V  lowest pack voltage' "$tmp/out" || fehlschlag "column of the description"
  grep -q -- '--sortiere ' "$tmp/out" && fehlschlag "German name in the English text"
  grep -q -- '(0 to 23)' "$tmp/out" || fehlschlag "range of --sort"
  ;;
hilfe)
  laufe LC_ALL=C -- --help
  erwarte_rc 0
  erwarte_leer err
  grep -q 'Aufruf: zellomat-packs \[OPTIONEN\] ZELLDATEI' "$tmp/out" || { fehlschlag "Hilfe fehlt"; }
  grep -q -- '--speichern ZIEL' "$tmp/out" || { fehlschlag "--speichern nicht beschrieben"; }
  grep -q -- '--energie ' "$tmp/out" || { fehlschlag "--energie nicht beschrieben"; }
  for option in --bedingung --verbindung --zusatzgewicht --waerme; do
    grep -q -- "$option " "$tmp/out" || { fehlschlag "$option nicht beschrieben"; }
  done
  grep -q -- '--pareto X,Y' "$tmp/out" || { fehlschlag "--pareto nicht beschrieben"; }
  grep -q -- 'andere' "$tmp/out" || { fehlschlag "--typ andere nicht beschrieben"; }
  grep -q -- 'Vorgabe: alle Typen' "$tmp/out" || { fehlschlag "Vorgabe der Typen nicht beschrieben"; }
  grep -q -- '--sortiere SPALTE' "$tmp/out" || { fehlschlag "--sortiere mit Namen nicht beschrieben"; }
  grep -q -- '--version' "$tmp/out" || { fehlschlag "--version nicht beschrieben"; }
  ;;
version)
  # The project version from CMake (passed in by the test), also when a
  # cell file is named; nothing is read.
  soll=${ZELLOMAT_VERSION_SOLL:?vom Test zu setzen}
  for argumente in "--version" "--version $daten/gibt_es_nicht.txt"; do
    echo "-- $argumente"
    # shellcheck disable=SC2086
    laufe LC_ALL=C -- $argumente
    erwarte_rc 0
    erwarte_leer err
    echo "zellomat-packs $soll" | erwarte out
  done
  ;;
umwandlungsfehler)
  # The second record's capacity stops the load: message with its line and
  # full stop, exit 1.
  laufe LC_ALL=C -- --speichern "$tmp/ziel.txt" "$daten/umwandlungsfehler.txt"
  erwarte_rc 1
  erwarte_leer out
  echo "Zeile 17: 'viel' ist kein gültiger Integerwert." | erwarte err
  [[ ! -e $tmp/ziel.txt ]] || { fehlschlag "Ziel trotz Fehler geschrieben"; }
  ;;
rechenfehler)
  # A current of 0 gives packs with 0 in parallel: the resistance division
  # fails, named by cell and field.
  laufe LC_ALL=C -- --strom 0 "$daten/punkt.txt"
  erwarte_rc 1
  erwarte_leer out
  echo "Zelle „Sanyo 2400“: max. Strom 0 – Gleitkommadivision durch Null." | erwarte err
  # A cell without capacity loads with a note; its Preis/Ah is written empty
  # and named, exit 0.
  printf '{\r\nLeer\r\n31\r\n1.2\r\n0\r\n0.009\r\n30.0\r\n60.0\r\n4.5\r\nLaden\r\nNiMH\r\n\r\n' >"$tmp/leer.txt"
  laufe LC_ALL=C -- --min 2 --max 3 "$tmp/leer.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$(zeile Leer 2s1p 0 62.0 2.4 2.2 30.0 60.0 0.0 9.0 '' Laden)" | erwarte out
  printf '%s\n' "Zelle „Leer“: Kapazität 0 – Preis/Ah bleibt leer." \
    "Preis/Ah leer für „Leer“: Kapazität 0." | erwarte err
  ;;
warnungen)
  # A cut-off last record: the complete ones are used, warning, exit 0.
  laufe LC_ALL=C -- "$daten/unvollstaendig.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" \
    "$(zeile Ganz 7s1p 2400 217.0 8.4 8.0 30.0 60.0 14.4 31.5 13.1 Laden)" \
    "$(zeile Ganz 8s1p 2400 248.0 9.6 9.1 30.0 60.0 14.4 36.0 15.0 Laden)" \
    "$(zeile Ganz 9s1p 2400 279.0 10.8 10.3 30.0 60.0 14.4 40.5 16.9 Laden)" \
    "$(zeile Ganz 10s1p 2400 310.0 12.0 11.4 30.0 60.0 14.4 45.0 18.8 Laden)" | erwarte out
  echo "Der letzte Datensatz ist unvollständig und wurde nicht geladen." | erwarte err
  # A full pack table: 1000 rows after the header, warning, exit 0.
  laufe LC_ALL=C -- --min 1 --max 200 "$daten/voll.txt"
  erwarte_rc 0
  echo "Die Packtabelle ist voll: nur die ersten 1000 Packs wurden erzeugt." | erwarte err
  wc -l <"$tmp/out" | tr -d ' ' >"$tmp/zeilen"
  echo 1001 | erwarte zeilen
  tail -1 "$tmp/out" | cut -f2 >"$tmp/letzte"
  echo 1009s2p | erwarte letzte
  # A number line with more than a number loads as read, with one warning.
  printf '{\r\nEinheit\r\n31 g\r\n1.2\r\n2400\r\n0.0045\r\n30.0\r\n60.0\r\n4.5\r\nLaden\r\nNiMH\r\n\r\n' >"$tmp/einheit.txt"
  laufe LC_ALL=C -- "$tmp/einheit.txt"
  erwarte_rc 0
  echo "Zeile 3: „31 g“ ist keine Zahl und wurde als 31 gelesen." | erwarte err
  # A missing supplier line leaves the type empty; a negative value loads as
  # read. One warning each, exit 0.
  printf '{\r\nEneloop-ish 2000\r\n27.0\r\n1.2\r\n2000\r\n0.02\r\n10\r\n20\r\n3.5\r\nNiMH\r\n\r\n{\r\nZwerg 850\r\n15.0\r\n1.2\r\n850\r\n0.03\r\n8\r\n-5\r\n2.0\r\nLaden\r\nNiMH\r\n\r\n' >"$tmp/zweifel.txt"
  laufe LC_ALL=C -- --typ NiMH "$tmp/zweifel.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" \
    "$(zeile "Zwerg 850" 7s2p 1700 210.0 8.4 7.4 16.0 -10.0 10.2 28.0 16.5 Laden)" \
    "$(zeile "Zwerg 850" 8s2p 1700 240.0 9.6 8.4 16.0 -10.0 10.2 32.0 18.8 Laden)" \
    "$(zeile "Zwerg 850" 9s2p 1700 270.0 10.8 9.5 16.0 -10.0 10.2 36.0 21.2 Laden)" \
    "$(zeile "Zwerg 850" 10s2p 1700 300.0 12.0 10.5 16.0 -10.0 10.2 40.0 23.5 Laden)" | erwarte out
  printf '%s\n' "Zeile 11: Zelle „Eneloop-ish 2000“ hat keinen Zellentyp – fehlt eine Zeile?" \
    "Zeile 19: Zelle „Zwerg 850“ hat einen negativen Wert („-5“)." | erwarte err
  ;;
keine_zellen)
  # No record at all: not a cell file, exit 1, nothing printed.
  for inhalt in '' 'nur Text\r\n'; do
    printf "$inhalt" >"$tmp/keine.txt"
    laufe LC_ALL=C -- "$tmp/keine.txt"
    erwarte_rc 1
    erwarte_leer out
    echo "Die Datei „$tmp/keine.txt“ enthält keine Zellen." | erwarte err
  done
  ;;
flug)
  # --flug: five columns after the others. At 10 A every cell runs empty
  # (Grenze Kapazität) as in Entladezeit; "Alt" is of type "-" (andere):
  # flat curve, so its pack voltage never sags below Ulast.
  flugkopf=$'\tFlugzeit[min]\tGrenze\tRest[%]\tUmin[V]\tTmax[°C]'
  mehrkopf=$'\tEnergie[Wh]\tEnergiedichte[Wh/kg]\tLeistung[W]\tVerlust[W]\tWirkungsgrad[%]\tErwärmung[K]\tReserve[%]'
  for umgebung in LC_ALL=C LC_ALL=de_DE.UTF-8; do
    echo "-- $umgebung"
    laufe "$umgebung" -- --flug --typ LiPo,andere "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf$flugkopf" \
      "$kokam3"$'\t9.0\tKapazität\t0.0\t9.5\t40.8' \
      "$alt7"$'\t10.2\tKapazität\t0.0\t7.8\t34.4' \
      "$alt8"$'\t10.2\tKapazität\t0.0\t9.0\t34.4' \
      "$alt9"$'\t10.2\tKapazität\t0.0\t10.1\t34.4' \
      "$alt10"$'\t10.2\tKapazität\t0.0\t11.2\t34.4' | erwarte out
    erwarte_leer err
  done
  # After --mehr's seven; a profile with a power step: the Kokam pack draws
  # about 21 A for 250 W, over its Idauer of 15 A for longer than the 10 s
  # peak time, so the current binds at 40 s. The same profile from a file.
  printf '\xef\xbb\xbf"Dauer[s]";"Last"\r\n10;100%%\r\n20;60%%\r\n10;250W\r\n20;40%%\r\n' >"$tmp/profil.csv"
  for profil in "--profil 10s@100%,20s@60%,10s@250W,20s@40%" "--profil-datei $tmp/profil.csv"; do
    # shellcheck disable=SC2086
    laufe LC_ALL=C -- --typ LiPo --mehr --flug $profil --landung 3 "$daten/punkt.txt"
    erwarte_rc 0
    printf '%s\n' "$kopf$mehrkopf$flugkopf" \
      "$kokam3"$'\t16.7\t170.8\t108.0\t3.0\t97.3\t16.6\t50.0\t0.7\tStrom\t92.1\t12.0\t25.9' | erwarte out
    erwarte_leer err
  done
  # Every input changes the flight: a higher cut-off ends it by voltage.
  laufe LC_ALL=C -- --typ LiPo --flug --tstart 40 --abschaltung LiPo=3.3 --kuehlung 0.5 --spitzenzeit 5 \
    --tmax NiMH=45 "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf$flugkopf" "$kokam3"$'\t8.7\tSpannung\t3.1\t9.9\t42.0' | erwarte out
  # English headers and limit names.
  laufe LANG=en_US.UTF-8 -- --typ LiPo --flug --tmax LiPo=30 "$daten/punkt.txt"
  erwarte_rc 0
  head -1 "$tmp/out" | grep -q $'\tFlight time\\[min\\]\tLimit\tLeft\\[%\\]\tUmin\\[V\\]\tTmax\\[°C\\]$' ||
    { fehlschlag "englische Flugköpfe"; cat "$tmp/out"; }
  tail -1 "$tmp/out" | grep -q $'\tTemperature\t' || { fehlschlag "englische Grenze"; cat "$tmp/out"; }
  # Sort, condition and best packs take the new columns by number and name.
  laufe LC_ALL=C -- --flug --sortiere Flugzeit --bedingung "Flugzeit>=10" --pareto "Flight time,Tmax" "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf$flugkopf" \
    "$alt7"$'\t10.2\tKapazität\t0.0\t7.8\t34.4' "$alt8"$'\t10.2\tKapazität\t0.0\t9.0\t34.4' \
    "$alt9"$'\t10.2\tKapazität\t0.0\t10.1\t34.4' "$alt10"$'\t10.2\tKapazität\t0.0\t11.2\t34.4' \
    "$sanyo7"$'\t14.4\tKapazität\t0.0\t6.6\t41.2' "$sanyo8"$'\t14.4\tKapazität\t0.0\t7.6\t41.2' \
    "$sanyo9"$'\t14.4\tKapazität\t0.0\t8.5\t41.2' "$sanyo10"$'\t14.4\tKapazität\t0.0\t9.4\t41.2' | erwarte out
  laufe LC_ALL=C -- --help
  for option in --flug --profil --profil-datei --landung --abschaltung --tmax --tstart --kuehlung --spitzenzeit --verlauf; do
    grep -q -- "^  $option " "$tmp/out" || { fehlschlag "$option nicht beschrieben"; }
  done
  ;;
flug_aufruf)
  # Bad flight options name the bad part, German or English by the locale.
  pruefe() {
    local umgebung=$1 soll=$2
    shift 2
    laufe "$umgebung" -- "$@" "$daten/punkt.txt"
    erwarte_rc 2
    erwarte_leer out
    head -1 "$tmp/err" >"$tmp/zeile1"
    echo "$soll" | erwarte zeile1
  }
  pruefe LC_ALL=C "zellomat-packs: --profil: Profilabschnitt „10s@5x“ ist ungültig (erwartet: Dauer in s, @, Last mit A, W oder %, etwa 10s@35A)." --profil 10s@5x
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --profil: profile segment \"10s@-5A\" has a negative value." --profil 10s@-5A
  pruefe LC_ALL=C "zellomat-packs: --profil: das Profil dauert 0 s." --profil 0s@5A
  pruefe LC_ALL=C "zellomat-packs: „-2“ ist für --landung keine Zahl von 0 an (mit Punkt oder Komma)." --landung -2
  pruefe LANG=en_US.UTF-8 "zellomat-packs: \"-2\" is not a number of 0 or more for --spitzenzeit (with point or comma)." --spitzenzeit -2
  pruefe LC_ALL=C "zellomat-packs: --abschaltung erwartet TYP=WERT mit TYP aus NiCd, NiMH, LiPo, andere (erhalten: „Blei=3“)." --abschaltung Blei=3
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --tmax expects TYPE=VALUE with TYPE out of NiCd, NiMH, LiPo, other (got \"LiPo\")." --tmax LiPo
  pruefe LC_ALL=C "zellomat-packs: „warm“ ist für --tstart keine Temperatur in °C (mit Punkt oder Komma)." --tstart warm
  pruefe LC_ALL=C "zellomat-packs: --verlauf erwartet „NAME SxP“, etwa „Sanyo 2400 8s1p“ (erhalten: „Kokam“)." --verlauf Kokam
  pruefe LC_ALL=C "zellomat-packs: --verlauf: kein Pack „Kokam 1500 4s1p“ unter den erzeugten." --verlauf "Kokam 1500 4s1p"
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --verlauf: no pack \"Kokam 1500 4s1p\" among those generated." --verlauf "Kokam 1500 4s1p"
  pruefe LC_ALL=C "zellomat-packs: --csv lässt sich nicht mit --flug verbinden." --csv --flug
  printf 'Duration[s],Load\n30,10A\n10,x\n' >"$tmp/falsch.csv"
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --profil-datei $tmp/falsch.csv: Line 3: profile segment \"10@x\" is invalid (expected duration in s, @, load with A, W or %, as in 10s@35A)." --profil-datei "$tmp/falsch.csv"
  printf 'Zeit;Strom\n30;10A\n' >"$tmp/ohnekopf.csv"
  pruefe LC_ALL=C "zellomat-packs: --profil-datei $tmp/ohnekopf.csv: die Profiltabelle braucht die Spalten „Dauer[s]“ und „Last“." --profil-datei "$tmp/ohnekopf.csv"
  # A profile file that cannot be read is a file error, exit 1.
  laufe LC_ALL=C -- --flug --profil-datei "$tmp/gibt_es_nicht.csv" "$daten/punkt.txt"
  erwarte_rc 1
  echo "Die Datei „$tmp/gibt_es_nicht.csv“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden." | erwarte err
  ;;
verlauf)
  # One pack's flight as the export's CSV: a row per second and the limit
  # moment. Kokam 3s1p at 10 A: 5400 As per cell last exactly 540 s.
  laufe LC_ALL=de_DE.UTF-8 -- --verlauf "Kokam 1500 3s1p" "$daten/punkt.txt"
  erwarte_rc 0
  erwarte_leer err
  head -3 "$tmp/out" >"$tmp/anfang"
  printf '%s\r\n' $'\xef\xbb\xbft[s];U[V];I[A];T[°C];Rest[%]' '0,0;12,5;10,0;25,0;100,0' '1,0;12,5;10,0;25,0;99,8' | erwarte anfang
  tail -1 "$tmp/out" >"$tmp/ende"
  printf '%s\r\n' '540,0;9,5;10,0;40,8;0,0' | erwarte ende
  [[ $(wc -l <"$tmp/out") -eq 542 ]] || fehlschlag "$(wc -l <"$tmp/out") Zeilen, erwartet 542"
  # English header and point; "3x1" names the same circuit.
  laufe LANG=en_US.UTF-8 LC_NUMERIC=C -- --verlauf "Kokam 1500 3x1" "$daten/punkt.txt"
  erwarte_rc 0
  head -2 "$tmp/out" >"$tmp/anfang"
  printf '%s\r\n' $'\xef\xbb\xbft[s],U[V],I[A],T[°C],Left[%]' '0.0,12.5,10.0,25.0,100.0' | erwarte anfang
  ;;
lernen)
  # The cell fitted to a log the model made for Ri 16 mOhm, 1300 mAh and a
  # start at 90 % (10 mV of noise per cell), German and English.
  laufe LC_ALL=C -- --lernen "$daten/flug_modell.csv" --pack "Kokam 1500 3s1p" "$daten/punkt.txt"
  erwarte_rc 0
  erwarte_leer err
  printf '%s\n' $'Name\tSchaltung\tRi[Ohm]\tKapazität[mAh]\tStart[%]\tvorher[mV]\tnachher[mV]\tZeilen\tKapazität bestimmt' \
    $'Kokam 1500\t3s1p\t0.01589\t1303\t89.8\t150.1\t10.1\t481\tja' | erwarte out
  laufe LANG=en_US.UTF-8 -- --learn "$daten/flug_modell.csv" --pack "Kokam 1500 3x1" "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' $'Name\tCircuit\tRi[Ohm]\tCapacity[mAh]\tStart[%]\tbefore[mV]\tafter[mV]\tRows\tCapacity determined' \
    $'Kokam 1500\t3s1p\t0.01589\t1303\t89.8\t150.1\t10.1\t481\tyes' | erwarte out
  # With --verlauf: the series as the export's CSV.
  laufe LC_ALL=C -- --lernen "$daten/flug_modell.csv" --verlauf "Kokam 1500 3s1p" "$daten/punkt.txt"
  erwarte_rc 0
  head -2 "$tmp/out" >"$tmp/anfang"
  printf '%s\r\n' $'\xef\xbb\xbft[s],U gemessen[V],U vorher[V],U nachher[V],I[A]' '0.000,12.325,12.596,12.319,0.30' | erwarte anfang
  [[ $(wc -l <"$tmp/out") -eq 482 ]] || fehlschlag "$(wc -l <"$tmp/out") Zeilen, erwartet 482"
  laufe LANG=en_US.UTF-8 -- --learn "$daten/flug_modell.csv" --trace "Kokam 1500 3s1p" "$daten/punkt.txt"
  head -1 "$tmp/out" >"$tmp/anfang"
  printf '%s\r\n' $'\xef\xbb\xbft[s],U measured[V],U before[V],U after[V],I[A]' | erwarte anfang
  # Errors of the log or the fit: exit 1, named; a bad pack: a wrong call.
  printf 'Zeit;Strom\n0;1\n' >"$tmp/ohne.csv"
  laufe LC_ALL=C -- --lernen "$tmp/ohne.csv" --pack "Kokam 1500 3s1p" "$daten/punkt.txt"
  erwarte_rc 1
  erwarte_leer out
  echo "--lernen $tmp/ohne.csv: Zeile 1: keine Spalte für die Spannung." | erwarte err
  head -20 "$daten/flug_modell.csv" >"$tmp/kurz.csv"
  laufe LANG=en_US.UTF-8 -- --learn "$tmp/kurz.csv" --pack "Kokam 1500 3s1p" "$daten/punkt.txt"
  erwarte_rc 1
  echo "--lernen $tmp/kurz.csv: only 19 rows with current and voltage (at least 30)." | erwarte err
  pruefe() {
    local umgebung=$1 soll=$2
    shift 2
    laufe "$umgebung" -- "$@" "$daten/punkt.txt"
    erwarte_rc 2
    erwarte_leer out
    head -1 "$tmp/err" >"$tmp/zeile1"
    echo "$soll" | erwarte zeile1
  }
  pruefe LC_ALL=C "zellomat-packs: --pack: keine Zelle „Kokam“ in der Zellendatei (erhalten: „Kokam 3s1p“)." --lernen "$daten/flug_modell.csv" --pack "Kokam 3s1p"
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --pack expects \"NAME SxP\", such as \"Sanyo 2400 8s1p\" (got \"Kokam\")." --learn "$daten/flug_modell.csv" --pack Kokam
  pruefe LC_ALL=C "zellomat-packs: --lernen braucht --pack „NAME SxP“ oder --verlauf „NAME SxP“." --lernen "$daten/flug_modell.csv"
  pruefe LC_ALL=C "zellomat-packs: --pack gilt nur mit --lernen." --pack "Kokam 1500 3s1p"
  laufe LC_ALL=C -- --help
  for option in --lernen --pack; do
    grep -q -- "^  $option " "$tmp/out" || { fehlschlag "$option nicht beschrieben"; }
  done
  ;;
modell)
  # --modell: a model file's inputs as defaults. Its --typ, --strom and
  # --bedingung apply; an option given on the command line wins, and a
  # repeated one replaces all of the model's; its extra columns follow.
  printf '%s\n' '# Zellomat-Modell: Segler' '--typ NiMH,LiPo' '--strom 10' \
    '--bedingung "Entladezeit >= 10"' '--bedingung "Gewicht <= 250"' >"$tmp/segler.modell"
  laufe LC_ALL=C -- --modell "$tmp/segler.modell" "$daten/punkt.txt"
  erwarte_rc 0
  erwarte_leer err
  printf '%s\n' "$kopf" "$sanyo7" "$sanyo8" | erwarte out
  # The command line's --bedingung replaces both of the model's; --modell
  # may stand after the options it gives defaults to.
  laufe LC_ALL=C -- --bedingung "Entladezeit<=10" --modell "$tmp/segler.modell" "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$kokam3" | erwarte out
  # --typ here wins over the model's.
  laufe LC_ALL=C -- --modell="$tmp/segler.modell" --typ LiPo "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" | erwarte out
  # A model's extra columns come after the table's.
  printf '%s\n' '--spalten Energie' '--typ LiPo' >"$tmp/energie.modell"
  laufe LC_ALL=C -- --modell "$tmp/energie.modell" "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf"$'\tEnergie[Wh]' "$kokam3"$'\t16.7' | erwarte out
  # A bad line is a wrong call with its line number; a missing file is a
  # file error.
  printf '%s\n' '--min 8' '--strom viel' >"$tmp/falsch.modell"
  laufe LC_ALL=C -- --modell "$tmp/falsch.modell" "$daten/punkt.txt"
  erwarte_rc 2
  head -1 "$tmp/err" >"$tmp/zeile1"
  echo "zellomat-packs: --modell $tmp/falsch.modell: Zeile 2: „viel“ ist für --strom kein gültiger Wert." | erwarte zeile1
  laufe LANG=en_US.UTF-8 -- --modell "$tmp/falsch.modell" "$daten/punkt.txt"
  head -1 "$tmp/err" >"$tmp/zeile1"
  echo "zellomat-packs: --modell $tmp/falsch.modell: line 2: \"viel\" is not a valid value for --strom." | erwarte zeile1
  laufe LC_ALL=C -- --modell "$tmp/gibt_es_nicht.modell" "$daten/punkt.txt"
  erwarte_rc 1
  echo "Die Datei „$tmp/gibt_es_nicht.modell“ kann nicht geöffnet werden: Datei oder Verzeichnis nicht gefunden." | erwarte err
  laufe LC_ALL=C -- --help
  grep -q -- '--modell DATEI' "$tmp/out" || fehlschlag "--modell nicht beschrieben"
  ;;
csv)
  # --csv: the export's file on stdout. Point locale: "," separates, fields
  # with a quote are quoted, CR LF, byte-order mark; filter and sort apply.
  csvkopf=$'\xef\xbb\xbfName,Schaltung,Kapazität[mAh],Gewicht[g],U[V],Ulast[V],Idauer[A],Ikurz[A],Entladezeit[min],Preis[€],Preis/Ah[€/Ah],Anbieter'
  laufe LC_ALL=C -- --csv --sortiere 4 "$daten/punkt.txt"
  erwarte_rc 0
  erwarte_leer err
  printf '%s\r\n' "$csvkopf" "${sanyo7//$'\t'/,}" "${alt7//$'\t'/,}" "${sanyo8//$'\t'/,}" "${alt8//$'\t'/,}" \
    "${sanyo9//$'\t'/,}" "${alt9//$'\t'/,}" "${kokam3//$'\t'/,}" "${sanyo10//$'\t'/,}" "${alt10//$'\t'/,}" | erwarte out
  laufe LC_ALL=C -- --csv --min 10 "$daten/csv.txt"
  erwarte_rc 0
  printf '%s\r\n' "$csvkopf" \
    '"Zoll ""7"" rund",9s1p,3000,468.0,10.8,10.4,30.0,60.0,18.0,49.5,16.5,Müller;Sohn' \
    '"Zoll ""7"" rund",10s1p,3000,520.0,12.0,11.6,30.0,60.0,18.0,55.0,18.3,Müller;Sohn' | erwarte out
  laufe LC_ALL=C -- --csv --typ NiCd "$daten/punkt.txt"
  printf '%s\r\n' "$csvkopf" | erwarte out
  # A zero current stops the generation: no half file, the message, exit 1.
  laufe LC_ALL=C -- --csv --strom 0 "$daten/punkt.txt"
  erwarte_rc 1
  erwarte_leer out
  echo "Zelle „Sanyo 2400“: max. Strom 0 – Gleitkommadivision durch Null." | erwarte err
  laufe LC_ALL=C -- --help
  grep -q -- '--csv' "$tmp/out" || { fehlschlag "--csv nicht beschrieben"; }
  ;;
csv_deutsch)
  # German locale: decimal comma, so ";" separates and the supplier with a
  # ";" is quoted.
  if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
    echo "ÜBERSPRUNGEN: das Gebietsschema de_DE.UTF-8 fehlt (scripts/deps erzeugt es)"
    exit 77
  fi
  laufe LC_ALL=de_DE.UTF-8 -- --csv --min 10 "$daten/csv.txt"
  erwarte_rc 0
  erwarte_leer err
  printf '%s\r\n' $'\xef\xbb\xbfName;Schaltung;Kapazität[mAh];Gewicht[g];U[V];Ulast[V];Idauer[A];Ikurz[A];Entladezeit[min];Preis[€];Preis/Ah[€/Ah];Anbieter' \
    '"Zoll ""7"" rund";9s1p;3000;468,0;10,8;10,4;30,0;60,0;18,0;49,5;16,5;"Müller;Sohn"' \
    '"Zoll ""7"" rund";10s1p;3000;520,0;12,0;11,6;30,0;60,0;18,0;55,0;18,3;"Müller;Sohn"' | erwarte out
  ;;
protokoll)
  # A radio's log: date and clock time, VFAS beside RxBt, a glitch row, the
  # ground at either end of the first flight and a second flight after a
  # pause of ten minutes.
  printf '%s\n' 'Date,Time,RxBt(V),Curr(A),VFAS(V)' \
    '2024-05-17,12:00:00.0,5.0,0.2,16.8' '2024-05-17,12:00:01.0,5.0,10.0,16.0' \
    '2024-05-17,12:00:02.0,5.0,20.0,15.5' '2024-05-17,12:00:03.0,5.0,130000000,15.5' \
    '2024-05-17,12:00:04.0,5.0,20.0,15.0' '2024-05-17,12:00:05.0,5.0,0.2,16.0' \
    '2024-05-17,12:00:06.0,5.0,0.2,16.0' '2024-05-17,12:10:00.0,5.0,5.0,16.0' \
    '2024-05-17,12:10:01.0,5.0,5.0,16.0' '2024-05-17,12:10:02.0,5.0,0.2,16.0' >"$tmp/flug.csv"
  # The default flight draws the most charge; the profile is shown as
  # "Profil speichern..." writes it, no cell file needed.
  laufe LC_ALL=C -- --protokoll "$tmp/flug.csv" --profil-zeigen
  erwarte_rc 0
  printf '%s\r\n' '"Dauer[s]";"Last"' '1;10A' '3;20A' | erwarte out
  printf '%s\n' 'Flug 1: ab 12:00:01, 0:04 min, Strom Ø 17,5 A (gewählt)' \
    'Flug 2: ab 12:10:00, 0:02 min, Strom Ø 5,0 A' 'Zeile 5: Strom 130000000 A über 1000 A' \
    '0:02 min am Boden abgeschnitten' '0:04 min, Strom Ø 17,5 A (Spitze 20,0 A), Leistung Ø 270 W, 19 mAh' \
    'Geplante Flugzeit: 0,1 min (Länge des Flugs)' | erwarte err
  # The same in English: the second flight as power.
  laufe LANG=en_US.UTF-8 -- --log="$tmp/flug.csv" --as power --log-flight 2 --show-profile
  erwarte_rc 0
  printf '%s\r\n' '"Duration[s]","Load"' '2,80W' | erwarte out
  printf '%s\n' 'Flight 1: from 12:00:01, 0:04 min, current avg 17.5 A' \
    'Flight 2: from 12:10:00, 0:02 min, current avg 5.0 A (chosen)' 'Line 5: current 130000000 A above 1000 A' \
    '0:02 min, current avg 5.0 A (peak 5.0 A), power avg 80 W, 3 mAh' \
    'Planned flight time: 0.1 min (length of the flight)' | erwarte err
  # Full resolution: the same steps, each to the millisecond. A planned
  # time given is the user's and stays.
  laufe LC_ALL=C -- --protokoll "$tmp/flug.csv" --wie-geloggt --landung 5 --als strom --profil-zeigen
  erwarte_rc 0
  printf '%s\r\n' '"Dauer[s]";"Last"' '1;10A' '3;20A' | erwarte out
  if grep -q 'Geplante Flugzeit' "$tmp/err"; then fehlschlag "--landung überschrieben"; fi
  # Columns by hand, by number and by header, a unit in brackets; a log
  # without a time column takes its beat from Takt.
  printf '%s\n' 'Stempel;Ampere;Volt' '0;4;12' '500;4;12' '1000;6;12' '1500;6;12' '2000;6;12' >"$tmp/hand.csv"
  laufe LC_ALL=C -- --protokoll "$tmp/hand.csv" --protokoll-spalten "Zeit=1[ms],Strom=Ampere" --profil-zeigen
  erwarte_rc 0
  printf '%s\r\n' '"Dauer[s]";"Last"' '1;4A' '1;6A' | erwarte out
  laufe LANG=en_US.UTF-8 -- --log "$tmp/hand.csv" --log-columns "current=2,interval=0.5" --show-profile
  erwarte_rc 0
  printf '%s\r\n' '"Duration[s]","Load"' '1,4A' '1,6A' | erwarte out
  # A model file holds the log and its options, in either language; the
  # log's name is found beside the model.
  printf '%s\n' '--protokoll flug.csv' '--as power' '--protokoll-flug 2' >"$tmp/log.modell"
  laufe LC_ALL=C -- --modell "$tmp/log.modell" --profil-zeigen
  erwarte_rc 0
  printf '%s\r\n' '"Dauer[s]";"Last"' '2;80W' | erwarte out
  # The command line's profile wins over the model's log.
  laufe LC_ALL=C -- --modell "$tmp/log.modell" --profil 5s@50% --profil-zeigen
  erwarte_rc 0
  printf '%s\r\n' '"Dauer[s]";"Last"' '5;50%' | erwarte out
  erwarte_leer err
  # The profile in use for --profil and --profil-datei too.
  laufe LC_ALL=C -- --profil "10s@100%,5s@250W" --profil-zeigen
  erwarte_rc 0
  printf '%s\r\n' '"Dauer[s]";"Last"' '10;100%' '5;250W' | erwarte out
  # With cells: the table, flown through the log's profile.
  laufe LC_ALL=C -- --protokoll "$tmp/flug.csv" --typ LiPo "$daten/punkt.txt"
  erwarte_rc 0
  printf '%s\n' "$kopf" "$kokam3" | erwarte out
  ;;
protokoll_fehler)
  printf '%s\n' 'Time,Current' '0,5' '1,5' '2,5' >"$tmp/flug.csv"
  pruefe() {
    local umgebung=$1 soll=$2
    shift 2
    laufe "$umgebung" -- "$@" --profil-zeigen
    erwarte_rc 2
    erwarte_leer out
    head -n 1 "$tmp/err" >"$tmp/erste"
    if [[ $(cat "$tmp/erste") != "$soll" ]]; then fehlschlag "erwartet: $soll, erhalten: $(cat "$tmp/erste")"; fi
  }
  pruefe LC_ALL=C "zellomat-packs: --protokoll $tmp/flug.csv: das Protokoll hat keinen Flug 3 (Flüge: 1)." \
    --protokoll "$tmp/flug.csv" --protokoll-flug 3
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --log $tmp/flug.csv: the log has no flight 3 (flights: 1)." \
    --log "$tmp/flug.csv" --log-flight 3
  pruefe LC_ALL=C "zellomat-packs: „x“ ist für --protokoll-flug keine ganze Zahl." --protokoll "$tmp/flug.csv" --protokoll-flug x
  pruefe LC_ALL=C "zellomat-packs: --als erwartet strom oder leistung (erhalten: „watt“)." --protokoll "$tmp/flug.csv" --als watt
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --as expects current or power (got \"watt\")." --log "$tmp/flug.csv" --as watt
  pruefe LC_ALL=C "zellomat-packs: --protokoll-spalten \"Gewicht=1\": unbekannter Schlüssel „Gewicht“ (erlaubt: Zeit, Strom, Spannung, Takt)." \
    --protokoll "$tmp/flug.csv" --protokoll-spalten "Gewicht=1"
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --log-columns \"time=9\": no column \"9\" in the log." \
    --log "$tmp/flug.csv" --log-columns "time=9"
  pruefe LC_ALL=C "zellomat-packs: --als gilt nur mit --protokoll." --als strom
  pruefe LC_ALL=C "zellomat-packs: --protokoll lässt sich nicht mit --profil oder --profil-datei verbinden." \
    --protokoll "$tmp/flug.csv" --profil 10s@5A
  printf '%s\n' 'Time,Voltage' '0,12' >"$tmp/ohnestrom.csv"
  pruefe LANG=en_US.UTF-8 "zellomat-packs: --log $tmp/ohnestrom.csv: Line 1: no column for the current." --log "$tmp/ohnestrom.csv"
  # A log that cannot be read is a file error, exit 1.
  laufe LC_ALL=C -- --protokoll "$tmp/gibt_es_nicht.csv" --profil-zeigen
  erwarte_rc 1
  erwarte_leer out
  ;;
zellen_csv_datei)
  # A cell CSV follows the import's rules: empty, or no text at all.
  : >"$tmp/leer.csv"
  printf 'PNG\0\0\0binary' >"$tmp/bild.csv"
  laufe LC_ALL=C -- "$tmp/leer.csv"
  erwarte_rc 1
  erwarte_leer out
  echo "„leer.csv“ ist leer." | erwarte err
  laufe LANG=en_US.UTF-8 -- "$tmp/bild.csv"
  erwarte_rc 1
  echo "“bild.csv” is not a text file." | erwarte err
  laufe LC_ALL=C -- "$tmp/bild.csv"
  erwarte_rc 1
  echo "„bild.csv“ ist keine Textdatei." | erwarte err
  ;;
*)
  echo "unbekannter Fall: $fall"
  exit 2
  ;;
esac

[[ ! -e $tmp/fehlgeschlagen ]]
