#pragma once
// The sixteen custom colours of the colour choice, kept in the text file "farb.txt" that both
// programs share: one line "ColorA=rrggbb" … "ColorP=…" per slot (the value in the Windows
// order 0x00BBGGRR, hexadecimal). Lines this routine does not know stay as they are.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

// Slot 0..15 is "ColorA".."ColorP"; an empty slot holds no colour.
using EigeneFarben = std::array<std::optional<std::int32_t>, 16>;

// The colours a text of the file holds (the first line of a slot counts).
EigeneFarben eigene_farben_aus_text(const QByteArray& text);
// `alt` with the lines of the slots that hold a colour replaced (or appended); every other
// line, and slots without a colour, stay byte for byte, with the file's own line ends.
QByteArray eigene_farben_in_text(const QByteArray& alt, const EigeneFarben& farben);

// The colours of the file at `pfad`; a missing or unreadable file holds none.
EigeneFarben eigene_farben_lesen(const QString& pfad);
// The whole file as bytes ("" when missing), for eigene_farben_in_text.
QByteArray eigene_farben_datei(const QString& pfad);
