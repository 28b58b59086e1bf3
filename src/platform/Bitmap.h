#pragma once

#include <QImage>
#include <QString>

// A bitmap as a value: copying it copies the picture, so a property that takes a bitmap keeps
// its own copy and the caller keeps theirs.
class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : Picture(std::move(image)) {}

    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }
    bool Empty() const { return Picture.isNull() || Width() <= 0 || Height() <= 0; }

    // Loads a bitmap that the program carries in its resources; false when there is none.
    bool LoadFromResource(const QString& name);

    const QImage& Image() const { return Picture; }

private:
    QImage Picture;
};
