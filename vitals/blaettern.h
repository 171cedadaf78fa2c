#pragma once
// Paging through the records 1..anzahl of a series in an editor ("<<", "<", ">", ">>").

#include <algorithm>

enum class Blatt { Erster, Voriger, Naechster, Letzter };

// The record number after the step from record `nr`.
inline int geblaettert(Blatt b, int nr, int anzahl) {
    switch (b) {
        case Blatt::Erster: return 1;
        case Blatt::Voriger: return std::max(1, nr - 1);
        case Blatt::Naechster: return std::min(std::max(1, anzahl), nr + 1);
        case Blatt::Letzter: break;
    }
    return std::max(1, anzahl);
}
