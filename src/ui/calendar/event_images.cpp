/*
 * Finds the icon pictures in a folder and decodes each one when it is first asked for. load lists
 * the usable files and sets aside an empty place for each, and at fills that place. The two lists
 * must stay equally long, as one number indexes both.
 */
#include "ui/calendar/event_images.h"

#include "core/platform/paths.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

EventImages EventImages::load(const QString& folder)
{
    EventImages set;
    // With Image0, Image1 and Image3 present, Image3.bmp becomes number 2.
    for (int n = 0; n < 100; ++n) {
        const QString file = folder + QStringLiteral("/Image%1.bmp").arg(n);
        if (!QFileInfo::exists(file) || !QImageReader(file, "BMP").canRead())
            continue;
        set.files << file;
    }
    set.pictures.resize(set.files.size());
    return set;
}

// The number must be one that has() accepts, since it is used unchecked. A file that fails to
// decode leaves its place null and is tried again at the next call.
const QPixmap& EventImages::at(int number) const
{
    QPixmap& picture = pictures[number];
    if (picture.isNull()) {
        QImage image(files.at(number), "BMP");
        // Fuchsia is the see-through colour of every picture.
        image = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x) {
                // The mask leaves out the alpha byte, so only red, green and blue are compared; 0
                // is fully transparent.
                if ((line[x] & 0xFFFFFF) == 0xFF00FF)
                    line[x] = 0;
            }
        }
        picture = QPixmap::fromImage(image);
    }
    return picture;
}

QString EventImages::defaultFolder()
{
    return ProgramFolder() + QStringLiteral("/Event Images");
}
