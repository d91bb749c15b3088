#!/usr/bin/env bash
# Builds the .deb from the build folder, unpacks it into a temporary folder
# and checks where the files are, what the package depends on, both
# metadata files, and that the unpacked program starts offscreen and quits.
# Usage: paket.sh BUILD_FOLDER
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/aus" >"$tmp/cpack.log" 2>&1 || {
  cat "$tmp/cpack.log"; exit 1; }
debs=("$tmp"/aus/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "kein .deb gebaut"; ls -R "$tmp/aus"; exit 1; }
deb=${debs[0]}

fehler=0
pruefe() { if ! eval "$1"; then echo "FEHLER: $2"; fehler=1; fi; }

# Dependencies come from dpkg-shlibdeps: versioned Qt and C++ libraries.
abh=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $abh"
pruefe '[[ $abh == *"libqt6widgets6 (>="* ]]' "Qt Widgets fehlt in Depends"
pruefe '[[ $abh == *"libstdc++6 (>="* ]]' "libstdc++6 fehlt in Depends"
pruefe '[[ $(dpkg-deb -f "$deb" Package) == zellomat ]]' "Paketname"
pruefe '[[ $(dpkg-deb -f "$deb" Version) == 1.2* ]]' "Version"

wurzel=$tmp/wurzel
dpkg-deb -x "$deb" "$wurzel"
erwartet="./usr/bin/Zellomat1_2
./usr/bin/zellomat
./usr/bin/zellomat-packs
./usr/share/applications/zellomat.desktop
./usr/share/doc/Zellomat/LICENSE
./usr/share/doc/Zellomat/README.md
./usr/share/icons/hicolor/128x128/apps/zellomat.png
./usr/share/icons/hicolor/256x256/apps/zellomat.png
./usr/share/icons/hicolor/48x48/apps/zellomat.png
./usr/share/icons/hicolor/scalable/apps/zellomat.svg
./usr/share/metainfo/de.zellomat.Zellomat.metainfo.xml
./usr/share/zellomat/akkus.txt"
gefunden=$(cd "$wurzel" && find . \( -type f -o -type l \) | LC_ALL=C sort)
if [[ $gefunden != "$erwartet" ]]; then
  echo "FEHLER: Dateien im Paket weichen ab:"
  diff <(echo "$erwartet") <(echo "$gefunden") || true
  fehler=1
fi
pruefe '[[ -L $wurzel/usr/bin/zellomat && $(readlink "$wurzel/usr/bin/zellomat") == Zellomat1_2 ]]' \
  "zellomat ist kein Verweis auf Zellomat1_2"
pruefe '[[ $(file -b "$wurzel/usr/share/icons/hicolor/48x48/apps/zellomat.png") == *"48 x 48"* ]]' "Symbol 48x48"
pruefe '[[ $(file -b "$wurzel/usr/share/icons/hicolor/256x256/apps/zellomat.png") == *"256 x 256"* ]]' "Symbol 256x256"
pruefe 'desktop-file-validate "$wurzel/usr/share/applications/zellomat.desktop"' "Desktop-Eintrag"
pruefe 'appstreamcli validate --no-net "$wurzel/usr/share/metainfo/de.zellomat.Zellomat.metainfo.xml" >/dev/null' "AppStream-Datei"

# The unpacked program: its version through the link, then a start with the
# sample file that closes its window by itself.
export QT_QPA_PLATFORM=offscreen HOME=$tmp/heim LANG=C.UTF-8 LC_ALL=C.UTF-8
version=$("$wurzel/usr/bin/zellomat" --version)
pruefe '[[ $version == "Zellomat1_2 1.2" ]]' "Version des Programms: $version"
if ZELLOMAT_BEENDEN_NACH_MS=500 timeout 60 "$wurzel/usr/bin/Zellomat1_2" "$wurzel/usr/share/zellomat/akkus.txt"; then
  echo "Programm gestartet und beendet"
else
  echo "FEHLER: das Programm endete mit $?"; fehler=1
fi
pruefe '[[ $("$wurzel/usr/bin/zellomat-packs" 2>&1 || true) == *"Aufruf"* ]]' "Kommandozeilenwerkzeug läuft nicht"
exit $fehler
