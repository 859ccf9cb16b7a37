/*
 * Cuts a rectangle into the parts of a repeating map that it covers, by wrapping its rows and its
 * columns separately and pairing the results.
 */
#include "render/texel_wrap.h"

#include <algorithm>
#include <cstdint>

#include "scene/texture_position.h"

namespace {

struct Range {
    int start;
    int length;
};

QVarLengthArray<Range, 2> WrapRange(int first, int last, int size) {
    // Both ends count, and 64 bits keep the difference of two distant ints from overflowing.
    const std::int64_t fullLength = std::int64_t{last} - first + 1;
    if (fullLength >= size) return {{0, size}};
    const int start = WrapIndex(first, size);
    const int length = static_cast<int>(fullLength);
    if (start + length <= size) return {{start, length}};
    // With size 256, 250 to 260 has length 11 and gives 6 from 250 and 5 from 0.
    return {{start, size - start}, {0, start + length - size}};
}

}  // namespace

QVarLengthArray<QRect, 4> WrapIntoMap(const QRect& texels, QSize map) {
    QVarLengthArray<QRect, 4> pieces;
    if (texels.isEmpty() || map.isEmpty()) return pieces;
    for (const Range rows : WrapRange(texels.top(), texels.bottom(), map.height())) {
        for (const Range columns : WrapRange(texels.left(), texels.right(), map.width())) {
            pieces.append({columns.start, rows.start, columns.length, rows.length});
        }
    }
    return pieces;
}
