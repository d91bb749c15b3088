#!/usr/bin/env bash
# Save faults through zellomat-packs --speichern (and so through
# dateiSpeichern): each must end with a clean message, exit 1, and the
# previous file byte for byte.
# Usage: speichern.sh EXECUTABLE FIXTURE_DIR CASE
# Exit 77 (a skip for ctest) when the machine does not allow the case; the
# reason is printed.
set -u
exe=$1
daten=$2
fall=$3

tmp=$(mktemp -d)
eingehaengt=""
aufraeumen() {
  [[ -n $eingehaengt ]] && umount "$eingehaengt"
  chmod -R u+w "$tmp" 2>/dev/null
  rm -rf "$tmp"
}
trap aufraeumen EXIT

quelle=$daten/gross.txt  # about 11 kB once saved
alt=$'{\r\nAlte Zelle\r\n1.0\r\n1.2\r\n100\r\n0.0000\r\n1.0\r\n1.0\r\n1.0\r\n-\r\n-\r\n\r\n'

# Runs the tool (optionally through a wrapper such as setpriv), then checks
# exit 1, the message and the untouched old file.
pruefe() {
  local ziel=$1 grund=$2
  shift 2
  env LC_ALL=C "$@" "$exe" --speichern "$ziel" "$quelle" >/dev/null 2>"$tmp/err"
  local rc=$? ok=1
  if [[ $rc -ne 1 ]]; then echo "FEHLER: Rückgabewert $rc, erwartet 1"; ok=0; fi
  local soll="Die Datei „$ziel“ konnte nicht gespeichert werden: $grund."
  if [[ $(cat "$tmp/err") != "$soll" ]]; then
    echo "FEHLER: Meldung"
    echo "  erwartet: $soll"
    echo "  erhalten: $(cat "$tmp/err")"
    ok=0
  fi
  if ! cmp -s "$ziel" "$tmp/alt"; then
    echo "FEHLER: die alte Datei wurde verändert"
    ok=0
  fi
  # No temporary file may be left behind next to the target.
  local rest
  rest=$(find "$(dirname "$ziel")" -mindepth 1 ! -name "$(basename "$ziel")" | head -1)
  if [[ -n $rest ]]; then echo "FEHLER: Rest einer Sicherung: $rest"; ok=0; fi
  echo "Meldung: $(cat "$tmp/err")"
  [[ $ok -eq 1 ]]
}

printf '%s' "$alt" >"$tmp/alt"

case $fall in
schreibgeschuetzt)
  # A folder the user may not write into. Root writes anyway, so as root
  # the tool runs as the unprivileged user nobody.
  chmod 755 "$tmp"
  mkdir "$tmp/ordner"
  printf '%s' "$alt" >"$tmp/ordner/akkus.txt"
  chmod 555 "$tmp/ordner"
  chmod 444 "$tmp/ordner/akkus.txt"
  als=()
  if [[ $(id -u) -eq 0 ]]; then
    if ! command -v setpriv >/dev/null; then
      echo "ÜBERSPRUNGEN: als root ohne setpriv lässt sich kein Schreibschutz prüfen"
      exit 77
    fi
    als=(setpriv --reuid=65534 --regid=65534 --clear-groups)
    if ! "${als[@]}" test -x "$exe" -a -r "$quelle"; then
      echo "ÜBERSPRUNGEN: der Benutzer nobody erreicht $exe oder $quelle nicht"
      exit 77
    fi
  fi
  echo "-- schreibgeschützter Ordner"
  pruefe "$tmp/ordner/akkus.txt" "Keine Berechtigung" "${als[@]}" || exit 1
  # A read-only file in a folder that is writable: it is not replaced either.
  echo "-- schreibgeschützte Datei"
  mkdir "$tmp/offen"
  printf '%s' "$alt" >"$tmp/offen/akkus.txt"
  chmod 444 "$tmp/offen/akkus.txt"
  chmod 777 "$tmp/offen"
  pruefe "$tmp/offen/akkus.txt" "Keine Berechtigung" "${als[@]}"
  ;;
dateigroesse)
  # The file-size limit (ulimit -f, in kB) is hit while the new file is
  # written; the tool must not die of SIGXFSZ.
  mkdir "$tmp/ordner"
  printf '%s' "$alt" >"$tmp/ordner/akkus.txt"
  (
    ulimit -f 4
    pruefe "$tmp/ordner/akkus.txt" "Die Datei ist zu groß"
  )
  ;;
voll)
  # A full disk: a tmpfs of two pages holding the old file.
  mkdir "$tmp/platte"
  if ! mount -t tmpfs -o size=8k,mode=755 tmpfs "$tmp/platte" 2>"$tmp/mount"; then
    echo "ÜBERSPRUNGEN: kein tmpfs einhängbar ($(cat "$tmp/mount")); volle Platte nicht geprüft"
    exit 77
  fi
  eingehaengt=$tmp/platte
  mkdir "$tmp/platte/ordner"
  printf '%s' "$alt" >"$tmp/platte/ordner/akkus.txt"
  pruefe "$tmp/platte/ordner/akkus.txt" "Kein freier Platz auf dem Gerät"
  ;;
ungueltig)
  # Targets that cannot be files: a folder, a name in a missing folder.
  mkdir "$tmp/ordner"
  ok=1
  for ziel in "$tmp/ordner" "$tmp/fehlt/akkus.txt"; do
    env LC_ALL=C "$exe" --speichern "$ziel" "$quelle" >/dev/null 2>"$tmp/err"
    rc=$?
    echo "Meldung: $(cat "$tmp/err")"
    [[ $rc -eq 1 ]] || { echo "FEHLER: Rückgabewert $rc, erwartet 1"; ok=0; }
  done
  [[ -d $tmp/ordner && ! -e $tmp/fehlt ]] || { echo "FEHLER: Ziel verändert"; ok=0; }
  env LC_ALL=C "$exe" --speichern "$tmp/ordner" "$quelle" >/dev/null 2>"$tmp/err"
  [[ $(cat "$tmp/err") == "Die Datei „$tmp/ordner“ konnte nicht gespeichert werden: Ist ein Verzeichnis." ]] ||
    { echo "FEHLER: Meldung für einen Ordner"; ok=0; }
  env LC_ALL=C "$exe" --speichern "$tmp/fehlt/akkus.txt" "$quelle" >/dev/null 2>"$tmp/err"
  [[ $(cat "$tmp/err") == "Die Datei „$tmp/fehlt/akkus.txt“ konnte nicht gespeichert werden: Datei oder Verzeichnis nicht gefunden." ]] ||
    { echo "FEHLER: Meldung für einen fehlenden Ordner"; ok=0; }
  [[ $ok -eq 1 ]]
  ;;
*)
  echo "unbekannter Fall: $fall"
  exit 2
  ;;
esac
