// How the scene is looked at and lit, and the bookmarks that remember it.
#pragma once

#include <cstdint>

#include <QString>

// Angles count 1024 to a full turn; only their low ten bits matter.
inline constexpr std::int32_t kFullTurn = 1024;
inline constexpr std::int32_t kHalfTurn = kFullTurn / 2;

struct ViewBlock {
    std::int32_t rotX = kHalfTurn;
    std::int32_t rotY = 0;
    std::int32_t rotZ = 0;
    std::int32_t lightA = kHalfTurn;
    std::int32_t lightB = kHalfTurn;
    std::int32_t lightC = 0;
    float panX = 0;  // model units
    float panY = 0;
    float zoom = -1;       // pixels for each model unit
    float modelScale = 1;  // z-buffer steps for each model unit

    bool operator==(const ViewBlock&) const = default;
};

inline constexpr int kMaxBookmarks = 20;

struct ViewBookmark {
    QString name;
    ViewBlock view;

    bool operator==(const ViewBookmark&) const = default;
};
