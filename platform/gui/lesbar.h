#pragma once
// Text that stays readable on the colours of the colour record whatever the visual style gives
// it: a text drawn on a background of the record takes a colour that stands out from it.

#include <QColor>

// Contrast ratio of two colours as WCAG 2 defines it (1 … 21).
double kontrast_verhaeltnis(const QColor& a, const QColor& b);
// `schrift` when it stands out from `grund` by at least 4.5 : 1 (the WCAG 2 threshold for text),
// else black or white, whichever stands out more.
QColor lesbare_schrift(const QColor& schrift, const QColor& grund);
