#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

// The pictures of event and day icons: "Image<n>.bmp", n from 0 to 99, from
// the "Event Images" folder beside the program. A missing file is skipped, so
// the pictures after it take lower numbers. Fuchsia is transparent.
class EventImages {
public:
    static EventImages load(const QString& folder = defaultFolder());
    static QString defaultFolder();

    int count() const { return int(pictures.size()); }
    bool has(int number) const { return number >= 0 && number < count(); }
    const QPixmap& at(int number) const { return pictures.at(number); }

private:
    QList<QPixmap> pictures;
};
