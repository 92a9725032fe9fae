#include "ui/calendar/event_images.h"

#include "core/platform/paths.h"

#include <QFileInfo>
#include <QImage>

EventImages EventImages::load(const QString& folder)
{
    EventImages set;
    for (int n = 0; n < 100; ++n) {
        const QString file = folder + QStringLiteral("/Image%1.bmp").arg(n);
        if (!QFileInfo::exists(file))
            continue;
        QImage image(file, "BMP");
        if (image.isNull())
            continue;
        // Fuchsia is the see-through colour of every picture.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                if ((line[x] & 0xFFFFFF) == 0xFF00FF)
                    line[x] = 0;
            }
        }
        set.pictures << QPixmap::fromImage(image);
    }
    return set;
}

QString EventImages::defaultFolder()
{
    return ProgramFolder() + QStringLiteral("/Event Images");
}
