#pragma once
// Reading only parts of the records of a typed record file: for a reader that needs a few
// fields of large records (SatzDatei::felder_durchlaufen).

#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "storage/satz_datei.h"

// Calls f(n, record) for each record of `datei` in file order with only the byte ranges
// `teile` of it read; every other byte of the record is 0. f returns false to stop. False when
// the file could not be read.
template <class T>
bool teile_durchlaufen(const TypDatei<T>& datei, const std::vector<SatzDatei::Feld>& teile,
                       const std::type_identity_t<std::function<bool(int, const T&)>>& f) {
    auto s = std::make_unique<T>();
    std::memset(static_cast<void*>(s.get()), 0, sizeof(T));
    char* ziel = reinterpret_cast<char*>(s.get());
    return datei.felder_durchlaufen(teile, [&](int n, const char* p) {
        for (const SatzDatei::Feld& t : teile) {
            std::memcpy(ziel + t.offset, p, static_cast<std::size_t>(t.laenge));
            p += t.laenge;
        }
        return f(n, *s);
    });
}
