/*
 * Measures contrast from the relative luminance of two colours and replaces a text colour that is
 * too weak.
 */
#include "lesbar.h"

#include <algorithm>
#include <cmath>

namespace {
// Each sRGB channel is made linear before it is weighted; alpha plays no part.
double leuchtdichte(const QColor& c) {
    const auto kanal = [](double s) { return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4); };
    const QColor r = c.toRgb();
    return 0.2126 * kanal(r.redF()) + 0.7152 * kanal(r.greenF()) + 0.0722 * kanal(r.blueF());
}
}  // namespace

double kontrast_verhaeltnis(const QColor& a, const QColor& b) {
    const double la = leuchtdichte(a), lb = leuchtdichte(b);
    // Black and white give 1.05 / 0.05 = 21, equal colours 1; the order of the arguments does not
    // matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor lesbare_schrift(const QColor& schrift, const QColor& grund) {
    if (kontrast_verhaeltnis(schrift, grund) >= 4.5) return schrift;
    const QColor schwarz(Qt::black), weiss(Qt::white);
    // The two ratios multiply to 21, so the larger is at least about 4.58 and always passes the
    // 4.5 limit.
    return kontrast_verhaeltnis(schwarz, grund) >= kontrast_verhaeltnis(weiss, grund) ? schwarz : weiss;
}
