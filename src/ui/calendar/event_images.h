#pragma once

#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The pictures of event and day icons: "Image<n>.bmp", n from 0 to 99, from
// the "Event Images" folder beside the program. A missing file, or one that
// is not a bitmap, is skipped, so the pictures after it take lower numbers.
// Fuchsia is transparent. Each picture is read when first drawn: a start
// draws only the few that the shown days carry.
class EventImages {
public:
    static EventImages load(const QString& folder = defaultFolder());
    static QString defaultFolder();

    int count() const { return int(files.size()); }
    bool has(int number) const { return number >= 0 && number < count(); }
    const QPixmap& at(int number) const;

private:
    QStringList files;
    mutable QList<QPixmap> pictures; // null until read
};
