// The order in which lists show named things.
#pragma once

#include <algorithm>
#include <numeric>
#include <vector>

#include <QString>

// The indices of the records, sorted by name without regard to case. Equal names keep their order.
template <class Record>
std::vector<int> IndicesByName(const std::vector<Record>& records, QString Record::*name) {
    std::vector<int> indices(records.size());
    std::iota(indices.begin(), indices.end(), 0);
    std::ranges::sort(indices, [&](int a, int b) {
        const int order = QString::compare(records[a].*name, records[b].*name, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return indices;
}
