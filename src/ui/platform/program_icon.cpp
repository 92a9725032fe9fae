#include "ui/platform/program_icon.h"

#include "core/platform/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

constexpr int RenderedSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

// Reads only the sizes that are drawn, once each: a start that reads all
// eight pictures for every window costs more than the window itself.
class ProgramIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) override
    {
        const int wanted = std::max(size.width(), size.height());
        int chosen = RenderedSizes[std::size(RenderedSizes) - 1];
        for (const int rendered : RenderedSizes) {
            if (rendered >= wanted) {
                chosen = rendered;
                break;
            }
        }
        QPixmap& picture = pictures[chosen];
        if (picture.isNull())
            picture = ProgramPicture(QStringLiteral("icons/chronella-%1.png").arg(chosen));
        QPixmap result = chosen == wanted || picture.isNull()
                             ? picture
                             : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (mode != QIcon::Normal && qobject_cast<QApplication*>(QCoreApplication::instance())) {
            QStyleOption option;
            option.palette = QApplication::palette();
            result = QApplication::style()->generatedIconPixmap(mode, result, &option);
        }
        return result;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        QPixmap picture = pixmap(rect.size() * ratio, mode, state);
        picture.setDevicePixelRatio(ratio);
        painter->drawPixmap(rect, picture);
    }

    // What window managers are offered: they rarely show the icon larger,
    // and every size offered is read and sent to them.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        return {QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48), QSize(64, 64)};
    }

    QIconEngine* clone() const override { return new ProgramIconEngine(*this); }
    QString key() const override { return QStringLiteral("ChronellaProgramIcon"); }

private:
    std::map<int, QPixmap> pictures;
};

} // namespace

QIcon ProgramIcon()
{
    // Shared by every window and the tray, and let go with the application,
    // before the pictures it holds would outlive it.
    static QIcon* icon = nullptr;
    if (!icon) {
        icon = new QIcon(new ProgramIconEngine);
        qAddPostRoutine([] {
            delete icon;
            icon = nullptr;
        });
    }
    return *icon;
}

QPixmap ProgramPicture(const QString& file)
{
    QImageReader reader(ProgramFolder() + QLatin1Char('/') + file, QFileInfo(file).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}
