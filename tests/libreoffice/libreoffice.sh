#!/usr/bin/env bash
# A sheet saved as CSV by LibreOffice Calc imports as the cells it holds.
# The test writes a flat .fods whose default cell style carries the
# language, in its number format (LibreOffice formats numbers by the
# document's language, not by LANG), converts it headlessly and reads the
# result with the import.
#   de: ";", decimal comma, Windows-1252, German headers
#   en: ",", decimal point, UTF-8, English headers
# Usage: libreoffice.sh READER_TOOL de|en
set -u
werkzeug=$1
sprache=$2

soffice=$(command -v soffice || command -v libreoffice || true)
if [[ -z $soffice ]]; then
  echo "LibreOffice fehlt (scripts/deps --test installiert libreoffice-calc-nogui): Test übersprungen."
  exit 77
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case $sprache in
de)
  sprache_code=de land=DE
  filter='59,34,1'  # ";", '"', Windows-1252
  kopf=(Bezeichnung "Gewicht (g)" "Spannung [V]" "Kapazität" "Ri [Ohm]" Dauerstrom Spitzenstrom "Preis (€)" Händler Typ)
  soll_kopf='Trenner ;, Windows-1252, Dezimalzeichen ,'
  ;;
en)
  sprache_code=en land=US
  filter='44,34,76'  # ",", '"', UTF-8
  kopf=(name "weight (g)" voltage capacity IR "max. current" "burst current" price vendor chemistry)
  soll_kopf='Trenner ,, UTF-8, Dezimalzeichen .'
  ;;
*)
  echo "Sprache de oder en, nicht „$sprache“" >&2
  exit 2
  ;;
esac

text() { printf '<table:table-cell office:value-type="string"><text:p>%s</text:p></table:table-cell>' "$1"; }
zahl() { printf '<table:table-cell office:value-type="float" office:value="%s"><text:p>%s</text:p></table:table-cell>' "$1" "$1"; }
zeile() {
  printf '<table:table-row>'
  text "$1"
  zahl "$2"; zahl "$3"; zahl "$4"; zahl "$5"; zahl "$6"; zahl "$7"; zahl "$8"
  text "$9"; text "${10}"
  printf '</table:table-row>\n'
}

{
  cat <<KOPF
<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:styles>
<number:number-style style:name="N0" number:language="$sprache_code" number:country="$land"><number:number number:min-integer-digits="1"/></number:number-style>
<style:default-style style:family="table-cell"><style:text-properties fo:language="$sprache_code" fo:country="$land"/></style:default-style>
<style:style style:name="Default" style:family="table-cell" style:data-style-name="N0"/>
</office:styles>
<office:body><office:spreadsheet><table:table table:name="Zellen">
KOPF
  printf '<table:table-row>'
  for k in "${kopf[@]}"; do text "$k"; done
  printf '</table:table-row>\n'
  zeile 'Eneloop &quot;Pro&quot;; AA' 30.5 1.2 2500 0.005 10 30 4.49 'Händler €' NiMH
  zeile 'LiPo 1S' 1234.5 3.7 5000 0.0015 50 100 19.99 Shop LiPo
  zeile 'Klein' 0.25 1.25 150 0.1 0.5 1.5 0.99 'Müller' NiCd
  echo '</table:table></office:spreadsheet></office:body></office:document>'
} >"$tmp/zellen.fods"

# Its own profile, so that parallel runs do not share one.
if ! timeout 170 "$soffice" -env:UserInstallation="file://$tmp/profil" --headless --norestore \
    --convert-to "csv:Text - txt - csv (StarCalc):$filter" --outdir "$tmp" "$tmp/zellen.fods" >"$tmp/soffice.log" 2>&1 \
    || [[ ! -s $tmp/zellen.csv ]]; then
  echo "FEHLER: LibreOffice hat keine CSV-Datei geschrieben:"
  cat "$tmp/soffice.log"
  exit 1
fi

if ! "$werkzeug" "$tmp/zellen.csv" >"$tmp/ist"; then
  echo "FEHLER: $werkzeug scheiterte"
  exit 1
fi
cat >"$tmp/soll" <<SOLL
$soll_kopf
Eneloop "Pro"; AA|30.5|1.2|2500|0.005|10|30|4.49|Händler €|NiMH
LiPo 1S|1234.5|3.7|5000|0.0015|50|100|19.99|Shop|LiPo
Klein|0.25|1.25|150|0.1|0.5|1.5|0.99|Müller|NiCd
SOLL
if ! cmp -s "$tmp/soll" "$tmp/ist"; then
  echo "FEHLER: Die Zellen weichen ab (- erwartet, + gelesen). Die Datei von LibreOffice:"
  cat "$tmp/zellen.csv"
  diff -u "$tmp/soll" "$tmp/ist" | tail -n +3
  exit 1
fi
echo "LibreOffice ($sprache): die Zellen kommen an, wie sie im Blatt stehen."
