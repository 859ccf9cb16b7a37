// Ties a key of a profile to a variable. A list of keys is written once, as calls of a visitor, and serves both ways.
#pragma once

#include <cstdint>
#include <span>

#include <QString>

#include "platform/bytes.h"
#include "platform/profile.h"

struct KeyReader {
    const Profile& profile;
    QString section;

    // A number keeps only the bits that its variable has room for.
    template <Scalar T>
    void operator()(const char* key, T& value, int fallback) const {
        value = static_cast<T>(profile.ReadInt(section, key, fallback));
    }
    // Without a fallback, an absent key leaves the variable as it is.
    template <Scalar T>
    void operator()(const char* key, T& value) const {
        (*this)(key, value, static_cast<int>(value));
    }
    void operator()(const char* key, QString& text) const { text = profile.ReadString(section, key, text); }
    void operator()(const char* key, std::span<std::uint8_t> bytes) const { profile.ReadStruct(section, key, bytes); }
};

struct KeyWriter {
    Profile& profile;
    QString section;

    template <Scalar T>
    void operator()(const char* key, T value, int /*fallback*/ = 0) const {
        profile.WriteInt(section, key, static_cast<int>(value));
    }
    void operator()(const char* key, const QString& text) const { profile.WriteString(section, key, text); }
    void operator()(const char* key, std::span<const std::uint8_t> bytes) const {
        profile.WriteStruct(section, key, bytes);
    }
};
