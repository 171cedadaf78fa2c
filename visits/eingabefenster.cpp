/*
 * Fetches a free record id, remembers whether that worked and shows it only then.
 */
#include "visits/eingabefenster.h"

#include <optional>

#include "visits/kennung.h"

bool TEingabefenster::kennung_ermitteln() {
    const std::optional<int> id = freie_kennung_holen();
    kennung_gueltig_ = id.has_value();
    if (id) kennung_zeigen(*id);
    return kennung_gueltig_;
}
