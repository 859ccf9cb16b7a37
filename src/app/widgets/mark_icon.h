// Icons for the rows of lists.
#pragma once

#include <vector>

#include <QIcon>
#include <QRect>

// An icon that keeps its colours in a selected row.
QIcon UntintedIcon(const QPixmap& picture);

struct Mark {
    QIcon icon;  // a null one leaves its place empty
    QRect place;
};

// Small marks on a light grey ground, for a row that has several things to tell at once.
QIcon MarkIcon(QSize size, const std::vector<Mark>& marks);
