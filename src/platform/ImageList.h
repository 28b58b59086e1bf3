#pragma once

#include <QImage>
#include <QPainter>
#include <vector>

// A list of equally sized images, each drawn through its mask. Each picture is joined with its
// mask once, when it is added, so that drawing it is a single image draw. The images are kept
// at a device pixel ratio: an image of the list's size holds ratio x ratio device pixels for
// each of its pixels.
class TImageList {
public:
    TImageList(int width, int height);

    // Empties the list.
    void Clear();
    // A new image size or ratio empties the list, as its images no longer fit.
    void SetSize(int width, int height, qreal pixelRatio = 1);
    int Width() const { return ImageWidth; }
    int Height() const { return ImageHeight; }
    qreal PixelRatio() const { return Ratio; }
    int Count() const { return int(Images.size()); }

    // Adds a picture with its mask (white is transparent, black shows the picture), joined
    // over the picture's own size and then, when that is not the list's size in device pixels,
    // scaled smoothly to it; returns the new image's index.
    int Add(const QImage& picture, const QImage& mask);
    // Draws the image with its top-left corner at (x, y); an unknown index draws nothing.
    void Draw(QPainter& painter, int x, int y, int index) const;
    // The image with its transparent pixels at alpha 0; a null image for an unknown index.
    QImage MaskedImage(int index) const;
    // The same images at another size and ratio, each scaled pixel by pixel: a quick likeness
    // for a picture that shows only for a moment.
    TImageList Scaled(int width, int height, qreal pixelRatio) const;

private:
    bool Holds(int index) const { return index >= 0 && index < Count(); }

    QSize DevicePixels() const;

    int ImageWidth;
    int ImageHeight;
    qreal Ratio = 1;
    std::vector<QImage> Images;
};
