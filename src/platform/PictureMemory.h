#pragma once

#include <QImage>
#include <QSize>
#include <memory>

// The memory of a control's picture, kept across changes of the control's size. It is reserved
// for more than the picture needs (the screen at least), and every picture within it is laid out
// with the memory's row length, so a picture that changes its size within it finds its rows
// where they were: a step of a resize allocates and copies nothing. A picture taken from the
// control and kept elsewhere keeps the memory alive, and the memory is then not drawn on again.
class TPictureMemory {
public:
    // A picture of `pixels` at `ratio` that shows `old` where it still fits and black beyond
    // it, as drawing `old` on a black picture would. `room` is the size, in device pixels, worth
    // reserving when the memory has to be renewed.
    QImage Resized(const QImage& old, QSize pixels, qreal ratio, QSize room);

private:
    // The picture is laid out on the memory and no copy of it shares it.
    bool HoldsOnly(const QImage& picture) const;
    bool Fits(QSize pixels) const;
    void Reserve(QSize pixels, QSize room);
    QImage PictureOn(QSize pixels, qreal ratio) const;

    std::shared_ptr<uchar[]> Bits;
    QSize Capacity;
};
