/*
 * Builds pictures from a colour function, compares two by their largest channel difference, and
 * runs a Python script for work with another imaging library.
 */
#include "support/test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include <QProcess>

#include "support/project_files.h"

QImage MakePicture(const std::function<QRgb(int x, int y)>& colourAt, QImage::Format format, QSize size) {
    QImage picture(size, format);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) picture.setPixel(x, y, colourAt(x, y));
    }
    return picture;
}

int LargestDifference(const QImage& first, const QImage& second) {
    // One more than two samples can differ by, so no tolerance up to 255 accepts pictures of
    // different sizes.
    if (first.size() != second.size()) return 256;
    int largest = 0;
    for (int y = 0; y < first.height(); ++y) {
        for (int x = 0; x < first.width(); ++x) {
            // Alpha isn't compared.
            for (const auto sample : std::initializer_list<int (*)(QRgb)>{qRed, qGreen, qBlue}) {
                largest = std::max(largest, std::abs(sample(first.pixel(x, y)) - sample(second.pixel(x, y))));
            }
        }
    }
    return largest;
}

QStringList RunOtherImaging(const QStringList& arguments) {
    QProcess python;
    python.start("/usr/bin/python3", QStringList(SourcePath("tests/support/other_imaging.py")) + arguments);
    // Waits without a time limit. A failure is recorded with the script's error output, and the
    // function still returns what was printed.
    EXPECT_TRUE(python.waitForFinished(-1) && python.exitCode() == 0) << python.readAllStandardError().toStdString();
    return QString(python.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
