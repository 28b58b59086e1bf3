#pragma once

#include <QImage>
#include <QRect>
#include <QString>

// A bitmap as a value: copying it copies the picture, so a property that takes a bitmap keeps
// its own copy and the caller keeps theirs.
class TBitmap {
public:
    TBitmap() = default;
    explicit TBitmap(QImage image) : Picture(std::move(image)) {}
    // A white bitmap of the given size.
    TBitmap(int width, int height);

    int Width() const { return Picture.width(); }
    int Height() const { return Picture.height(); }
    bool Empty() const { return Picture.isNull() || Width() <= 0 || Height() <= 0; }

    // A new size keeps the part of the picture that still fits; new pixels are white.
    void SetSize(int width, int height);

    // Loads a bitmap that the program carries in its resources; false when there is none.
    bool LoadFromResource(const QString& name);

    // Copies the source's rectangle into this bitmap's rectangle, stretching when the two
    // differ in size.
    void CopyRect(const QRect& dest, const TBitmap& source, const QRect& sourceRect);

    const QImage& Image() const { return Picture; }

private:
    QImage Picture;
};
