#!/usr/bin/env bash
# Installs the built program into a temporary prefix, validates the desktop entries and the
# AppStream metadata, and starts the installed programs on an empty data folder: each must take
# its shipped files and modules from the installed places, never from the build tree.
set -euo pipefail
build=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix

cmake --install "$build" --prefix "$prefix" >/dev/null

fehler() { echo "FEHLER: $*" >&2; exit 1; }
for f in bin/Salvorantes bin/Salvorantes_term lib/salvorantes/libsalvorantes_diagramm.so \
         lib/salvorantes/libsalvorantes_druck.so share/salvorantes/Hilfe/index.html share/salvorantes/termin.wav \
         share/icons/hicolor/scalable/apps/de.salvorantes.Salvorantes.svg \
         share/icons/hicolor/48x48/apps/de.salvorantes.Salvorantes.png; do
  [ -e "$prefix/$f" ] || fehler "$f fehlt nach der Installation"
done
[ -z "$(ls "$prefix/bin" | grep -v '^Salvorantes\(_term\)\?$')" ] || fehler "bin/ hält mehr als die zwei Programme"

desktop-file-validate "$prefix"/share/applications/*.desktop
appstreamcli validate --no-net "$prefix"/share/metainfo/de.salvorantes.Salvorantes.metainfo.xml
grep -qx "Exec=$prefix/bin/Salvorantes" "$prefix/share/applications/de.salvorantes.Salvorantes.desktop" \
  || fehler "Exec nennt nicht das installierte Programm"

# Starts an installed program offscreen with the folder log on; ends it once its first window shows
# (or when it ends by itself); the log lands in $2.
starten() {
  local programm=$1 log=$2
  mkdir -p "$tmp/daten"
  SALVORANTES_DATEN=$tmp/daten QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="salvorantes.ordner.info=true" \
    "$prefix/bin/$programm" >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 1 600); do
    grep -q "Erstes Fenster:" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
}
# The value of a log line "<category>: <Name:> <value>".
zeile() { sed -n "s/^\(salvorantes\.ordner: \)\?$2 //p" "$1" | head -n 1; }

starten Salvorantes "$tmp/haupt.log"
grep -q "Erstes Fenster: ." "$tmp/haupt.log" || { cat "$tmp/haupt.log"; fehler "das installierte Programm zeigt kein Fenster"; }
[ "$(zeile "$tmp/haupt.log" Mitgeliefert:)" = "$prefix/share/salvorantes/" ] || fehler "mitgelieferte Dateien nicht aus share/salvorantes"
[ "$(zeile "$tmp/haupt.log" Hilfe:)" = "$prefix/share/salvorantes/Hilfe/index.html" ] || fehler "Hilfebuch nicht gefunden"
[ "$(zeile "$tmp/haupt.log" Programmteile:)" = "$prefix/lib/salvorantes/" ] || fehler "Programmteile nicht aus lib/salvorantes"
[ "$(zeile "$tmp/haupt.log" Daten:)" = "$tmp/daten/" ] || fehler "falscher Datenordner"

# The watcher with no appointments ends at once; it takes its tune from the same place.
starten Salvorantes_term "$tmp/waechter.log"
[ "$(zeile "$tmp/waechter.log" Mitgeliefert:)" = "$prefix/share/salvorantes/" ] || fehler "Terminwächter: mitgelieferte Dateien nicht aus share/salvorantes"
echo "Installation geprüft: $prefix"
