#pragma once

#include <QImage>
#include <QPoint>

#include <string>

// Where two pictures of a window differ: how many pixels, and the first of them in reading order.
struct PixelDifferences {
    int count = 0;
    QPoint first;
    bool sizesDiffer = false;

    // For a failure's message.
    std::string text() const
    {
        if (sizesDiffer)
            return "sizes or formats differ";
        return std::to_string(count) + " pixels, the first at " + std::to_string(first.x()) + ","
               + std::to_string(first.y());
    }
};

inline PixelDifferences pixelDifferences(const QImage& a, const QImage& b)
{
    PixelDifferences d;
    if (a.size() != b.size() || a.format() != b.format()) {
        d.sizesDiffer = true;
        return d;
    }
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y) && d.count++ == 0)
                d.first = QPoint(x, y);
    return d;
}
