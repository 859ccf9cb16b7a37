// A horizontal slider with tick marks at the values given, which a QSlider's evenly spaced ticks cannot be.
#pragma once

#include <vector>

#include <QSlider>

class TickedSlider : public QSlider {
public:
    TickedSlider(int minimum, int maximum, std::vector<int> ticks);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<int> ticks_;
};
