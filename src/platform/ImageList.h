#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

// A list of equally sized images, each drawn through its mask. Each picture is joined with its
// mask once, when it is added, so that drawing it is a single image draw.
class TImageList {
public:
    TImageList(int width, int height);

    // Empties the list.
    void Clear();
    // A new image size empties the list, as its images no longer fit.
    void SetSize(int width, int height);
    int Width() const { return ImageWidth; }
    int Height() const { return ImageHeight; }
    int Count() const { return int(Images.size()); }

    // Adds a picture with its mask (white is transparent, black shows the picture), both cut to
    // the list's image size; returns the new image's index.
    int Add(const QImage& picture, const QImage& mask);
    // Draws the image with its top-left corner at (x, y); an unknown index draws nothing.
    void Draw(QPainter& painter, int x, int y, int index) const;
    // The image with its transparent pixels at alpha 0; a null image for an unknown index.
    QImage MaskedImage(int index) const;

private:
    bool Holds(int index) const { return index >= 0 && index < Count(); }

    int ImageWidth;
    int ImageHeight;
    std::vector<QImage> Images;
};
