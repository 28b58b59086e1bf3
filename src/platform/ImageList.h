#pragma once

#include <QImage>
#include <vector>

// A list of equally sized images, each drawn through its mask.
class TImageList {
public:
    TImageList(int width, int height) : ImageWidth(width), ImageHeight(height) {}

    int Width() const { return ImageWidth; }
    int Height() const { return ImageHeight; }
    int Count() const { return int(Images.size()); }

private:
    int ImageWidth;
    int ImageHeight;
    std::vector<QImage> Images;
};
