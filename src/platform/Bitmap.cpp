#include "platform/Bitmap.h"

bool TBitmap::LoadFromResource(const QString& name) {
    QImage loaded(":/" + name + ".bmp");
    if (loaded.isNull())
        return false;
    Picture = std::move(loaded);
    return true;
}
