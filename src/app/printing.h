// Printing a picture as large as the page allows.
#pragma once

#include <QImage>
#include <QRect>

// The largest rectangle of the picture's proportions that the page holds, in its middle. Neither size may be empty.
QRect FitToPage(QSize picture, QSize page);

// Runs the print dialog, and prints the picture unless that is cancelled. Reports a failure.
void PrintPicture(const QImage& picture);
