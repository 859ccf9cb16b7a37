// Small pictures whose every pixel is known, and image files written and read by another library than ours.
#pragma once

#include <functional>

#include <QImage>
#include <QStringList>

// No two pixels of a 13 x 7 picture are alike.
inline QRgb TestColour(int x, int y) {
    return qRgb(19 * x, 37 * y, 250 - 7 * x - 11 * y);
}

inline QRgb Grey(int level) {
    return qRgb(level, level, level);
}

inline QRgb TestGrey(int x, int y) {
    return Grey(qBlue(TestColour(x, y)));
}

QImage MakePicture(const std::function<QRgb(int x, int y)>& colourAt, QImage::Format format = QImage::Format_BGR888,
                   QSize size = {13, 7});

// The most by which any sample differs; 256 for pictures of different sizes.
int LargestDifference(const QImage& first, const QImage& second);

// Runs other_imaging.py and returns the lines that it printed.
QStringList RunOtherImaging(const QStringList& arguments);
