// The walk's source of chance: the same seed gives the same throws with every standard library.
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

#include <QRect>

// Everything is drawn from the raw numbers of std::mt19937, whose sequence the standard fixes,
// while the results of its distributions may differ between libraries.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    // The limit must be above zero, as it is a divisor.
    int Below(int limit) { return static_cast<int>(engine_() % static_cast<unsigned>(limit)); }
    // Both ends can come up: Between(1, 3) is 1 plus Below(3), so 1 to 3.
    int Between(int low, int high) { return low + Below(high - low + 1); }
    bool OneIn(int times) { return Below(times) == 0; }
    // The area must not be empty. QRect's right and bottom are its last pixels, which suits
    // Between.
    QPoint PointIn(const QRect& area) {
        return {Between(area.left(), area.right()), Between(area.top(), area.bottom())};
    }

    template <class Choices>
    auto Pick(const Choices& choices) {
        return *std::next(std::begin(choices), Below(static_cast<int>(std::size(choices))));
    }
    // A braced list cannot be deduced as Choices, so it needs this overload.
    template <class Choice>
    Choice Pick(std::initializer_list<Choice> choices) {
        return Pick<std::initializer_list<Choice>>(choices);
    }

private:
    std::mt19937 engine_;
};
