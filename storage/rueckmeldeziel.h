#pragma once
// Whose success caption a store sets: the health book's entry windows or the co-payment book's.

#include "platform/meldung.h"

enum class Rueckmeldeziel : int { Dateneingabe, Zuzahlung };
