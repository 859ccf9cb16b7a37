// What the info window's tree says about the current paint and brush, the eraser and the scene.
#pragma once

#include <vector>

#include <QString>

enum class InfoTreeKind { Paint, Brush, Eraser, Materials, Objects };
inline constexpr int kInfoTreeKindCount = 5;

struct InfoItem {
    QString text;
    const char* icon;
    std::vector<InfoItem> children;  // in no particular order

    // The new child; valid until the next one is added.
    InfoItem& Add(const QString& childText, const char* childIcon) {
        return children.emplace_back(InfoItem{childText, childIcon});
    }
};

InfoItem DescribeBranch(InfoTreeKind kind);
