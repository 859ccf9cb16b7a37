// One target for each reader of outside data. A target hands any bytes to its reader and uses what is accepted; it
// passes by coming back.
#pragma once

#include <span>

#include <QByteArray>

struct FuzzTarget {
    const char* name;  // also of its folder in inputs/
    // True when the reader accepted the input.
    bool (*run)(QByteArrayView input);
};

std::span<const FuzzTarget> FuzzTargets();
