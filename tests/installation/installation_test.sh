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

# Starts an installed program offscreen (or on the X display $anzeige) with the folder log on;
# ends it once its first window shows (or when it ends by itself), after running $3 on the X
# display when given; the log lands in $2.
anzeige=
starten() {
  local programm=$1 log=$2 dabei=${3:-}
  mkdir -p "$tmp/daten"
  local plattform=offscreen asan=${ASAN_OPTIONS:-} lsan=${LSAN_OPTIONS:-}
  if [ -n "$anzeige" ]; then
    plattform=xcb
    # In a sanitized build: the X keyboard library reads its names past their ends with strndup,
    # which a strict string check takes for an overflow; libdbus keeps a buffer.
    if [ -n "$asan" ]; then
      asan=$asan:strict_string_checks=0
      lsan=suppressions=$(dirname "$0")/../fixtures/lsan_x_anzeige.supp
    fi
  fi
  SALVORANTES_DATEN=$tmp/daten QT_QPA_PLATFORM=$plattform DISPLAY=$anzeige ASAN_OPTIONS=$asan LSAN_OPTIONS=$lsan \
    QT_LOGGING_RULES="salvorantes.ordner.info=true" "$prefix/bin/$programm" >"$log" 2>&1 &
  local pid=$!
  for _ in $(seq 1 600); do
    grep -q "Erstes Fenster:" "$log" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -n "$dabei" ] && kill -0 "$pid" 2>/dev/null; then sleep 0.5; $dabei; fi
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

# Each program names its installed menu entry (the desktop file name, which task bars match).
for p in "Salvorantes haupt" "Salvorantes_term waechter"; do
  set -- $p
  eintrag=$(zeile "$tmp/$2.log" Menüeintrag:)
  [ -n "$eintrag" ] && [ -e "$prefix/share/applications/$eintrag.desktop" ] \
    || fehler "$1 nennt keinen installierten Menüeintrag: \"$eintrag\""
done
[ "$(zeile "$tmp/haupt.log" Menüeintrag:)" = de.salvorantes.Salvorantes ] || fehler "falscher Menüeintrag des Programms"
[ "$(zeile "$tmp/waechter.log" Menüeintrag:)" = de.salvorantes.Salvorantes.Terminwaechter ] \
  || fehler "falscher Menüeintrag des Terminwächters"

# On X each entry's StartupWMClass is the class of the windows its program shows (WM_CLASS).
fenster_klassen() {
  for w in $(DISPLAY=$anzeige xwininfo -root -children | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    DISPLAY=$anzeige xprop -id "$w" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p'
  done | sort -u >"$tmp/klassen"
}
klasse_pruefen() {  # $1 program, $2 desktop file
  local soll
  soll=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$2.desktop")
  [ -n "$soll" ] || fehler "$2.desktop hat kein StartupWMClass"
  : >"$tmp/klassen"
  starten "$1" "$tmp/x.log" fenster_klassen
  grep -q "Erstes Fenster:" "$tmp/x.log" || { cat "$tmp/x.log"; fehler "$1 zeigt auf X kein Fenster"; }
  [ "$(cat "$tmp/klassen")" = "$soll" ] || fehler "$1: Fensterklassen \"$(tr '\n' ' ' <"$tmp/klassen")\", StartupWMClass \"$soll\""
}
if command -v Xvfb >/dev/null && command -v xprop >/dev/null && command -v xwininfo >/dev/null; then
  exec 3>"$tmp/anzeige"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  exec 3>&-
  trap 'kill $xvfb 2>/dev/null || true; rm -rf "$tmp"' EXIT
  for _ in $(seq 1 100); do [ -s "$tmp/anzeige" ] && break; sleep 0.1; done
  [ -s "$tmp/anzeige" ] || fehler "Xvfb startet nicht"
  anzeige=:$(head -n 1 "$tmp/anzeige")
  klasse_pruefen Salvorantes de.salvorantes.Salvorantes
  # The watcher shows a window only for a due appointment: one today, lead time one day.
  termin=$tmp/daten/Termin.trm
  head -c 744 /dev/zero >"$termin"
  printf '\012%s' "$(date +%d.%m.%Y)" | dd of="$termin" bs=1 seek=648 conv=notrunc status=none
  printf '\001' | dd of="$termin" bs=1 seek=704 conv=notrunc status=none
  klasse_pruefen Salvorantes_term de.salvorantes.Salvorantes.Terminwaechter
else
  echo "Fensterklassen nicht geprüft: Xvfb, xprop oder xwininfo fehlt"
fi
echo "Installation geprüft: $prefix"
