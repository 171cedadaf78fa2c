#pragma once
// Visual styles of the program: the styles Qt offers ("Windows", "Fusion") and a few
// palettes of our own on Qt's Fusion style. A style is applied to the whole program.

#include <QPalette>
#include <QString>
#include <QStringList>
#include <optional>

inline const QString kStandardStil = QStringLiteral("Windows");

// Every style name, each once, sorted.
QStringList stil_namen();
// The name as the list spells it when `name` names a style (letter case aside), else empty.
QString stil_name(const QString& name);
bool stil_bekannt(const QString& name);
// The palette of one of our own styles; nullopt for Qt's own styles and unknown names.
std::optional<QPalette> stil_palette(const QString& name);

// Applies the style to the program (style and palette). An empty or unknown name applies
// "Windows". Returns the name applied. The style in use already only gets its palette.
QString stil_anwenden(const QString& name);
// Only the Qt style stil_anwenden(name) would use, set when it is not the one in use (windows
// built after it need no second polish when the style is applied).
void stil_vorbereiten(const QString& name);
