// Draws every picture Chronella shows and writes them into the folder given
// as the only argument. Run at build time, so the pictures live in code and
// can be changed like any other source file.
//
//   make_artwork <output folder>
//
// Everything is drawn from fixed numbers (no clocks, no randomness), so two
// runs on the same machine give byte-identical files.

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QString>
#include <QTransform>

#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// ---------------------------------------------------------------------------
// Shared colours: the program's own palette, used by the icon, logo and menus.

const QColor kTeal(0x1f, 0x8a, 0x9c);
const QColor kTealDark(0x15, 0x5e, 0x6b);
const QColor kCoral(0xe8, 0x55, 0x3f);
const QColor kGold(0xf2, 0xb1, 0x34);
const QColor kInk(0x2b, 0x3a, 0x4a);
const QColor kPaper(0xff, 0xff, 0xff);
const QColor kGrid(0xc3, 0xcd, 0xd6);
const QColor kArrow(0x30, 0x34, 0x38);

// Event icons are stored on this colour; the program keys it out.
constexpr QRgb kKeyColour = 0xffff00ff;

// main sets this once, before the first save(), and save() puts it in front of each relative path.
// It has no trailing slash requirement because save() adds its own separator.
QString g_outDir;
// Set by save() on failure and never cleared, so one bad file does not stop the rest from being
// written, yet main still ends with a failing exit code.
bool g_failed = false;

// The choice is made on the first call and kept for the rest of the run. Qt's font database needs
// the application object, so nothing may call this before main has built it. When DejaVu Sans is
// absent the default family is used, which changes the width of the About logo and the shape of
// the question mark icon.
QString fontFamily()
{
    static const QString family =
        QFontDatabase::families().contains(QStringLiteral("DejaVu Sans"))
            ? QStringLiteral("DejaVu Sans")
            : QGuiApplication::font().family();
    return family;
}

// The size is in pixels, not points, so glyphs keep the same size whatever resolution the platform
// reports. The fixed coordinates around the text depend on that.
QFont makeFont(int pixelSize, QFont::Weight weight)
{
    QFont f(fontFamily());
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

// A new QImage holds uninitialised memory, so the fill is required before any painting; without it
// the uncovered parts of a picture would contain garbage. The premultiplied format is the one
// QPainter blends into most directly.
QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Writes one picture below g_outDir. The relative path may name a subfolder, as in "Event
// Images/Image0.bmp", and that folder is created on the way. Failures are printed and recorded in
// g_failed instead of being returned, so callers have nothing to check.
void save(const QImage &img, const QString &relPath, const char *format)
{
    const QString path = g_outDir + QLatin1Char('/') + relPath;
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also succeeds when the folder already exists, so repeated saves into the same folder
    // are fine.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "make_artwork: cannot create folder %s\n", qPrintable(folder));
        g_failed = true;
        return;
    }
    if (!img.save(path, format)) {
        std::fprintf(stderr, "make_artwork: cannot write %s\n", qPrintable(path));
        g_failed = true;
    }
}

// Pen/brush shorthands; round joins keep small outlines from spiking.
void outlined(QPainter &p, const QColor &fill, const QColor &line, qreal width = 1.0)
{
    // The parameter named line hides the helper function line() inside this body. The pen is
    // centred on the shape's edge, so a width of 1 reaches half a unit outside the given
    // coordinates.
    p.setPen(QPen(line, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
}

// Derives the outline from the fill: darker(190) divides the colour's brightness by 1.9, so a
// brightness of 217 becomes about 114.
void outlined(QPainter &p, const QColor &fill)
{
    outlined(p, fill, fill.darker(190));
}

// With no pen the shape covers exactly its own coordinates. A rectangle at (2, 3) sized 12 by 3
// fills pixel columns 2 to 13 and rows 3 to 5 with no blended edge, which is why fine details are
// mostly placed on whole pixels.
void solid(QPainter &p, const QColor &fill)
{
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
}

// Clears the brush as well as setting the pen, so closed shapes drawn afterwards are stroked but
// not filled. Like outlined() and solid(), it replaces both pen and brush, and the setting stays
// in force until the next helper call. Code that draws after one of these helpers therefore
// depends on the order of the calls.
void line(QPainter &p, const QColor &c, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    p.setPen(QPen(c, width, Qt::SolidLine, cap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

QPolygonF poly(std::initializer_list<QPointF> pts)
{
    return QPolygonF(QList<QPointF>(pts));
}

// Cuts a hole through whatever is already drawn (keeps shapes like rings
// and key bows see-through).
void punch(QPainter &p, const QPainterPath &shape)
{
    // The saved state brings back the old composition mode. Without the restore below, everything
    // drawn later would erase instead of paint.
    p.save();
    // Clear mode sets covered pixels to fully transparent whatever the brush colour, but a brush
    // is still needed so that the inside of the shape counts as covered.
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPath(shape);
    p.restore();
}

// Joins overlapping parts into one outline (added shapes would otherwise
// cancel each other where they overlap).
QPainterPath merged(QPainterPath path)
{
    // The fill rule has to be set before simplified(), because that call uses it to decide what is
    // inside. Under the default odd-even rule an area covered by two parts counts as outside and
    // would become a hole. The result has no inner edges, so a pen follows just the outer contour.
    path.setFillRule(Qt::WindingFill);
    return path.simplified();
}

// Takes the bounding box, not a centre and radii: (1.5, 1.5, 13, 13) is a circle around (8, 8)
// with radius 6.5.
QPainterPath ellipsePath(qreal x, qreal y, qreal w, qreal h)
{
    QPainterPath path;
    path.addEllipse(QRectF(x, y, w, h));
    return path;
}

// ---------------------------------------------------------------------------
// The organizer motif: a calendar page with a small clock. Drawn in a 64 unit
// box; callers scale it for the tray icon, the logo and the menu.

void drawMotif(QPainter &p)
{
    // Page with a coloured header band.
    const QRectF page(5, 9, 48, 48);
    // The page is filled without an outline here and outlined after the header band, so that the
    // ink line lies on top of the band's edge.
    solid(p, kPaper);
    p.drawRoundedRect(page, 6, 6);

    // Intersecting the rounded page with a plain rectangle 14 units high gives a strip from y = 9
    // to y = 23 that has the page's rounded corners at the top and a straight lower edge.
    QPainterPath band;
    band.addRoundedRect(page, 6, 6);
    QPainterPath bandClip;
    bandClip.addRect(QRectF(page.left(), page.top(), page.width(), 14));
    solid(p, kTeal);
    p.drawPath(band.intersected(bandClip));
    line(p, kInk, 3);
    p.drawRoundedRect(page, 6, 6);
    // Flat caps end the line exactly at the page edges, x = 5 and x = 53, where the outline
    // already covers it.
    line(p, kInk, 3, Qt::FlatCap);
    p.drawLine(QPointF(page.left(), page.top() + 14), QPointF(page.right(), page.top() + 14));

    // Binding rings.
    outlined(p, QColor(0xe9, 0xee, 0xf2), kInk, 2.5);
    // The rings run from y = 3 to y = 15 and so straddle the page's top edge at y = 9. They are
    // drawn after the band to sit in front of it.
    p.drawRoundedRect(QRectF(15, 3, 6, 12), 3, 3);
    p.drawRoundedRect(QRectF(37, 3, 6, 12), 3, 3);

    // Day grid: three rows of four; one day marked.
    for (int row = 0; row < 3; ++row) {
        // Cells repeat every 10 units across and 9 down. The last one covers x 40 to 47 and y 46
        // to 52, which lies under the clock and is removed by the punch below.
        for (int col = 0; col < 4; ++col) {
            solid(p, (row == 0 && col == 1) ? kCoral : kGrid);
            p.drawRoundedRect(QRectF(10 + col * 10, 28 + row * 9, 7, 6), 1.5, 1.5);
        }
    }

    // Clock, set apart from the page by a see-through gap.
    const QPointF c(46, 46);
    // The clock reaches 16 units from its centre: radius 14 plus half of its 4 unit pen. Cutting
    // 17.5 leaves a transparent ring 1.5 units wide. The outer edge lies at 46 + 17.5 = 63.5,
    // still inside the 64 unit box.
    QPainterPath gap;
    gap.addEllipse(c, 17.5, 17.5);
    // This must come after the page and grid and before the clock, since it erases whatever has
    // been painted so far.
    punch(p, gap);
    outlined(p, kPaper, kCoral, 4);
    p.drawEllipse(c, 14, 14);
    line(p, kInk, 3.5);
    p.drawLine(c, c + QPointF(0, -8.5));
    p.drawLine(c, c + QPointF(6.5, 3.5));
    solid(p, kInk);
    p.drawEllipse(c, 2.6, 2.6);
}

// Scales the 64 unit motif to a square of the given size. Dividing by 64.0 keeps the fraction, so
// a size of 48 gives a factor of 0.75 where integer division would give 0.
QImage programIcon(int size)
{
    QImage img = transparentImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 64.0, size / 64.0);
    drawMotif(p);
    return img;
}

// ---------------------------------------------------------------------------
// Menu pictures (16x16, smooth edges on a transparent background).

QImage menuEvents()
{
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    outlined(p, kPaper, kInk, 1);
    // A one pixel pen centred on a half coordinate fills whole pixels. The left edge at 1.5 covers
    // column 1 and the right edge at 14.5 covers column 14, so the frame stays crisp with
    // smoothing on. The same half-pixel placement recurs in the other small pictures.
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    solid(p, kTeal);
    p.drawRect(QRectF(2, 3, 12, 3));
    line(p, kInk, 1, Qt::FlatCap);
    p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
    solid(p, kInk);
    p.drawRect(QRectF(4, 1, 1.5, 3));
    p.drawRect(QRectF(10.5, 1, 1.5, 3));
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col) {
            solid(p, (row == 1 && col == 2) ? kCoral : QColor(0x9a, 0xa8, 0xb6));
            // The extra half pixel after the second column spreads the cells over the page: they
            // start at x = 3, 5.5, 8.5 and 11, with rows at y = 8, 10 and 12.
            p.drawRect(QRectF(3 + col * 2.5 + (col > 1 ? 0.5 : 0), 8 + row * 2, 1.5, 1));
        }
    }
    return img;
}

QImage menuAlarms()
{
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Bells over the face, then legs, then the face itself.
    outlined(p, kCoral, kCoral.darker(160), 1);
    // Qt counts angles in sixteenths of a degree, anticlockwise from three o'clock. Starting at 45
    // and spanning 180 degrees gives the half disc that faces the upper left; starting at -45
    // gives its counterpart facing the upper right.
    p.drawPie(QRectF(0.5, 0.5, 6, 6), 45 * 16, 180 * 16);
    p.drawPie(QRectF(9.5, 0.5, 6, 6), -45 * 16, 180 * 16);
    line(p, kInk, 1.5);
    p.drawLine(QPointF(4.5, 13), QPointF(3, 14.8));
    p.drawLine(QPointF(11.5, 13), QPointF(13, 14.8));
    outlined(p, kPaper, kCoral.darker(130), 1.6);
    // Painted over the bells and legs, so the filled face hides their inner ends and they appear
    // to be attached behind it.
    p.drawEllipse(QPointF(8, 8.5), 5.6, 5.6);
    line(p, kInk, 1.3);
    p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
    p.drawLine(QPointF(8, 8.5), QPointF(10.5, 9.8));
    return img;
}

QImage menuTasks()
{
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    outlined(p, kPaper, kInk, 1);
    p.drawRoundedRect(QRectF(1.5, 0.5, 13, 15), 1.5, 1.5);
    const QColor green(0x2e, 0xa0, 0x44);
    for (int i = 0; i < 3; ++i) {
        // The rows are centred near y = 3.5, 8 and 12.5. The first two get a green tick and the
        // last an empty box, and the text line of each row hangs off the same y.
        const qreal y = 3.5 + i * 4.5;
        if (i < 2) {
            line(p, green, 1.5);
            p.drawPolyline(poly({{3.3, y + 0.2}, {4.6, y + 1.5}, {6.8, y - 1.2}}));
        } else {
            line(p, QColor(0x8a, 0x98, 0xa6), 1);
            p.drawRect(QRectF(3.5, y - 1, 2.5, 2.5));
        }
        line(p, QColor(0x6c, 0x7a, 0x88), 1.2, Qt::FlatCap);
        p.drawLine(QPointF(8, y + 0.3), QPointF(13, y + 0.3));
    }
    return img;
}

// Folder nodes of the task tree: closed, and open while selected.
QImage treeFolder(bool open)
{
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    outlined(p, kGold.darker(115), kInk, 1);
    // The back of the folder with its tab is shared by both states, so the two pictures line up
    // when one replaces the other in the tree.
    p.drawPolygon(poly({{1.5, 3.5}, {6, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    if (open) {
        outlined(p, kGold.lighter(125), kInk, 1);
        // The slanted front panel shares the bottom edge of the back but leans out to x = 15.5 at
        // its top, which makes the folder look open. It has to be drawn second to cover the back.
        p.drawPolygon(poly({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
    } else {
        line(p, kInk, 1, Qt::FlatCap);
        p.drawLine(QPointF(1.5, 6.5), QPointF(13.5, 6.5));
    }
    return img;
}

// ---------------------------------------------------------------------------
// Logo and emblem for the About window.

// The motif and the name; the About window sets the tagline beside it as
// text of its own, so that it reads in the user's language.
QImage aboutLogo()
{
    QFont name = makeFont(34, QFont::Bold);
    const QFontMetricsF fm(name);
    const qreal x = 64;
    const qreal baseline = 36;
    const QString first = QStringLiteral("Chron");
    const QString second = QStringLiteral("ella");
    // The second half of the name starts where the first half's advance width ends, so two
    // separate drawText calls in different colours read as one word.
    const qreal secondX = x + fm.horizontalAdvance(first);
    const qreal nameEnd = secondX + fm.horizontalAdvance(second);

    // The width follows the measured text, rounded up with 4 pixels to spare, so a fallback font
    // does not cut the name off. The height of 53 is fixed and has to hold the motif, the baseline
    // and the accent rule.
    QImage img(int(std::ceil(nameEnd)) + 4, 53, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The motif is placed in a 47 pixel square from (6, 3) to (53, 50), left of the text at x =
    // 64. Restoring afterwards drops the scale, which would otherwise shrink the name and the
    // rule.
    p.save();
    p.translate(6, 3);
    p.scale(47 / 64.0, 47 / 64.0);
    drawMotif(p);
    p.restore();

    // Name in two tones, with a short accent rule under it.
    p.setFont(name);
    p.setPen(kInk);
    // Given a point, drawText puts the text's baseline there, not its top edge.
    p.drawText(QPointF(x, baseline), first);
    p.setPen(kTeal);
    p.drawText(QPointF(secondX, baseline), second);

    solid(p, kCoral);
    // The coral bar covers x 65 to 111 and the gold one 115 to 133, leaving a 4 pixel gap. These
    // lengths are fixed and do not follow the measured width of the name.
    p.drawRoundedRect(QRectF(x + 1, 42, 46, 4), 2, 2);
    solid(p, kGold);
    p.drawRoundedRect(QRectF(x + 51, 42, 18, 4), 2, 2);
    return img;
}

QImage aboutEmblem()
{
    QImage img = transparentImage(70, 68);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(35, 34);
    const QRectF ring(c.x() - 25, c.y() - 25, 50, 50);
    // Three arcs with gaps, turning round a small centre diamond.
    const QColor colours[3] = {kTeal, kCoral, kGold};
    for (int i = 0; i < 3; ++i) {
        line(p, colours[i], 9, Qt::RoundCap);
        // The arcs start at 108, 228 and 348 degrees and span 84 each, leaving 36 degrees between
        // them. The round caps of the 9 unit pen take about 10 degrees from each side, so roughly
        // 15 degrees stay visibly open. Changing the pen width changes the gaps as well.
        p.drawArc(ring, (90 + 18 + i * 120) * 16, 84 * 16);
    }
    solid(p, kInk);
    p.drawPolygon(poly({{c.x(), c.y() - 11}, {c.x() + 11, c.y()}, {c.x(), c.y() + 11}, {c.x() - 11, c.y()}}));
    solid(p, kPaper);
    p.drawEllipse(c, 3.2, 3.2);
    return img;
}

// ---------------------------------------------------------------------------
// Calendar navigation buttons.

QImage arrows(int count, bool left, qreal size)
{
    // Draws a row of touching triangles centred in the box. For two arrows of size 8, each is 6.8
    // wide and the row 13.6, so it starts at x = 1.2, the second triangle begins at 8 and the row
    // ends at 14.8. Width times count must stay within 16 or the outer triangles are clipped.
    QImage img = transparentImage(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    solid(p, kArrow);
    const qreal w = size * 0.85;
    const qreal total = w * count;
    qreal x0 = 8 - total / 2;
    for (int i = 0; i < count; ++i, x0 += w) {
        // Direction is handled by swapping which side of the slot holds the tip, so left and right
        // versions are exact mirror images.
        const qreal tip = left ? x0 : x0 + w;
        const qreal back = left ? x0 + w : x0;
        p.drawPolygon(poly({{back, 8 - size / 2}, {back, 8 + size / 2}, {tip, 8}}));
    }
    return img;
}

// ---------------------------------------------------------------------------
// Event icons. Each is drawn in a 16x16 box with smoothing, then cut to hard
// edges on the key colour (see keyed()).

void iconCalendar(QPainter &p)
{
    // A local called simply line would hide the helper function that is called a few lines below.
    const QColor line1(0x5a, 0x64, 0x70);
    outlined(p, kPaper, line1);
    p.drawRect(QRectF(1.5, 2.5, 13, 12));
    solid(p, QColor(0x7d, 0x8b, 0x9c));
    p.drawRect(QRectF(2, 3, 12, 3));
    line(p, line1, 1, Qt::FlatCap);
    p.drawLine(QPointF(1.5, 6.5), QPointF(14.5, 6.5));
    solid(p, line1);
    p.drawRect(QRectF(4, 1, 2, 3));
    p.drawRect(QRectF(10, 1, 2, 3));
    solid(p, QColor(0xa8, 0xb2, 0xbe));
    // Cells start at x = 3, 6, 9 and 12 and at y = 8, 10 and 12. Being on whole pixels, they pass
    // through the hard cut in keyed() unchanged.
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF(3 + col * 3, 8 + row * 2, 2, 1));
}

// Builds the cake from the bottom layer up: plate, sponge, icing, then candles. Each layer hides
// the edge of the one before it, so the order matters.
void iconCake(QPainter &p)
{
    // Plate.
    solid(p, QColor(0x9e, 0xa7, 0xb0));
    p.drawRect(QRectF(0.5, 14, 15, 1.5));
    // Cake with a white icing top.
    outlined(p, QColor(0xf4, 0x8f, 0xb1), QColor(0xa8, 0x3a, 0x6a));
    p.drawRect(QRectF(2.5, 8.5, 11, 5.5));
    // The zigzag lower edge alternates between y = 10.5 and y = 11.5 and looks like icing running
    // down the side.
    QPainterPath icing;
    icing.moveTo(2.5, 8.5);
    icing.lineTo(13.5, 8.5);
    icing.lineTo(13.5, 10.5);
    icing.lineTo(11.5, 11.5);
    icing.lineTo(10, 10.5);
    icing.lineTo(8, 11.5);
    icing.lineTo(6, 10.5);
    icing.lineTo(4.5, 11.5);
    icing.lineTo(2.5, 10.5);
    icing.closeSubpath();
    outlined(p, QColor(0xff, 0xfb, 0xf0), QColor(0xa8, 0x3a, 0x6a));
    p.drawPath(icing);
    // Candles and flames.
    const QColor candle[3] = {QColor(0x3d, 0x8b, 0xf2), QColor(0x3c, 0xb3, 0x4a), QColor(0xf2, 0x9f, 0x05)};
    for (int i = 0; i < 3; ++i) {
        const qreal x = 4 + i * 3.5;
        solid(p, candle[i]);
        p.drawRect(QRectF(x, 4.5, 1.5, 4));
        solid(p, QColor(0xff, 0x8c, 0x00));
        // The flame is 1.9 wide and starts 0.2 left of the candle, which centres it over the 1.5
        // wide stick: both have their middle at x + 0.75.
        p.drawEllipse(QRectF(x - 0.2, 1.2, 1.9, 2.8));
        solid(p, QColor(0xff, 0xe0, 0x40));
        p.drawRect(QRectF(x + 0.25, 2.5, 1, 1));
    }
}

void iconGift(QPainter &p)
{
    const QColor red(0xd9, 0x34, 0x2b);
    const QColor ribbon(0xff, 0xd0, 0x30);
    outlined(p, red);
    p.drawRect(QRectF(2.5, 7.5, 11, 7));
    p.drawRect(QRectF(1.5, 5.5, 13, 2.5));
    solid(p, ribbon);
    // Drawn after the box and the lid so that one strip runs down over both. The loops and the
    // knot then cover its top end.
    p.drawRect(QRectF(7, 5, 2, 10));
    // Bow loops.
    outlined(p, ribbon, QColor(0xb0, 0x7a, 0x00));
    p.drawEllipse(QRectF(3.5, 1.5, 4, 3.5));
    p.drawEllipse(QRectF(8.5, 1.5, 4, 3.5));
    solid(p, QColor(0xe0, 0x9a, 0x00));
    p.drawRect(QRectF(7, 3.5, 2, 2));
}

// Ten corners, 36 degrees apart, alternate between an outer radius of 8.2 and an inner one of 3.4.
// The first is at -90 degrees, which is straight up because y grows downwards. The centre is at y
// = 8.9 since the lower points reach down less far than the top point reaches up: the star spans
// about y = 0.7 to 15.5.
void iconStar(QPainter &p)
{
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        const double r = (i % 2 == 0) ? 8.2 : 3.4;
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
        star << QPointF(8 + r * std::cos(a), 8.9 + r * std::sin(a));
    }
    outlined(p, QColor(0xff, 0xcc, 0x22), QColor(0xc0, 0x7a, 0x00));
    p.drawPolygon(star);
}

// The outline starts and ends at the bottom tip, and the right half mirrors the left: matching x
// values add up to 16, such as 5.6 and 10.4. A change to one half needs the same change in the
// other.
void iconHeart(QPainter &p)
{
    QPainterPath heart;
    heart.moveTo(8, 14.5);
    heart.cubicTo(5, 12, 1, 9, 1.2, 5.4);
    heart.cubicTo(1.4, 2.6, 4, 1.4, 5.6, 2);
    heart.cubicTo(6.8, 2.4, 7.6, 3.4, 8, 4.4);
    heart.cubicTo(8.4, 3.4, 9.2, 2.4, 10.4, 2);
    heart.cubicTo(12, 1.4, 14.6, 2.6, 14.8, 5.4);
    heart.cubicTo(15, 9, 11, 12, 8, 14.5);
    outlined(p, QColor(0xe8, 0x32, 0x3c), QColor(0x9e, 0x10, 0x20));
    p.drawPath(heart);
    solid(p, QColor(0xff, 0xb0, 0xb8));
    p.drawRect(QRectF(3.5, 4.5, 1.5, 1.5));
}

void iconBell(QPainter &p)
{
    const QColor gold(0xf5, 0xc5, 0x18);
    const QColor edge(0xa0, 0x70, 0x08);
    QPainterPath body;
    body.moveTo(2.5, 12);
    body.cubicTo(4.5, 10, 3.5, 3, 8, 3);
    body.cubicTo(12.5, 3, 11.5, 10, 13.5, 12);
    body.closeSubpath();
    outlined(p, gold, edge);
    // The crown is drawn before the body, which covers its lower part, and the rim then covers the
    // body's bottom edge.
    p.drawEllipse(QRectF(6.5, 1, 3, 3));
    p.drawPath(body);
    p.drawRoundedRect(QRectF(1.5, 11.5, 13, 2), 1, 1);
    solid(p, edge);
    p.drawEllipse(QRectF(6.5, 13, 3, 2.5));
    solid(p, QColor(0xff, 0xee, 0x99));
    p.drawRect(QRectF(5, 5.5, 1, 4));
}

// Bells and legs come first and the filled face last, hiding their inner ends. menuAlarms() has
// its own separate set of numbers, so a change here does not reach the menu picture.
void iconAlarmClock(QPainter &p)
{
    const QColor red(0xe0, 0x3a, 0x2f);
    outlined(p, red, red.darker(170));
    p.drawPie(QRectF(0.5, 0.5, 6.5, 6.5), 45 * 16, 180 * 16);
    p.drawPie(QRectF(9, 0.5, 6.5, 6.5), -45 * 16, 180 * 16);
    line(p, QColor(0x40, 0x40, 0x40), 1.5);
    p.drawLine(QPointF(4.5, 13), QPointF(2.8, 15));
    p.drawLine(QPointF(11.5, 13), QPointF(13.2, 15));
    outlined(p, kPaper, red, 1.8);
    p.drawEllipse(QPointF(8, 8.5), 5.7, 5.7);
    line(p, QColor(0x20, 0x20, 0x20), 1.2);
    p.drawLine(QPointF(8, 8.5), QPointF(8, 5));
    p.drawLine(QPointF(8, 8.5), QPointF(10.5, 10));
}

void iconFlag(QPainter &p)
{
    QPainterPath cloth;
    cloth.moveTo(4, 2);
    cloth.cubicTo(7, 0.5, 9, 3.5, 14.5, 2);
    cloth.lineTo(14.5, 9);
    // The lower edge is the upper curve moved down by 7 and traced backwards: control heights 0.5
    // and 3.5 become 7.5 and 10.5. The cloth thus keeps the same height along the whole wave.
    cloth.cubicTo(9, 10.5, 7, 7.5, 4, 9);
    cloth.closeSubpath();
    outlined(p, QColor(0x2e, 0xa8, 0x4f), QColor(0x17, 0x62, 0x2c));
    p.drawPath(cloth);
    solid(p, QColor(0x5d, 0x4a, 0x3a));
    // The pole covers x 2.5 to 4.3 and is drawn last to hide the cloth's left edge at x = 4.
    p.drawRect(QRectF(2.5, 1, 1.8, 14.5));
}

void iconTelephone(QPainter &p)
{
    const QColor body(0xc6, 0x28, 0x28);
    const QColor edge(0x6e, 0x10, 0x10);
    outlined(p, body, edge);
    p.drawPolygon(poly({{4.5, 7.5}, {11.5, 7.5}, {14.5, 14.5}, {1.5, 14.5}}));
    // Handset across the top.
    QPainterPath handset;
    handset.addRoundedRect(QRectF(1, 3, 14, 2.5), 1.2, 1.2);
    handset.addRoundedRect(QRectF(0.5, 3, 4, 4.5), 1.5, 1.5);
    handset.addRoundedRect(QRectF(11.5, 3, 4, 4.5), 1.5, 1.5);
    outlined(p, body, edge);
    // The bar and the two end pieces overlap. Merged, they get one outline, with no lines where
    // the parts meet.
    p.drawPath(merged(handset));
    // Dial.
    outlined(p, kPaper, edge);
    p.drawEllipse(QPointF(8, 11), 2.6, 2.6);
    solid(p, edge);
    p.drawRect(QRectF(7.5, 10.5, 1, 1));
}

void iconHouse(QPainter &p)
{
    outlined(p, QColor(0x8d, 0x5a, 0x3b));
    // The chimney is drawn before the roof, whose slope then covers its square base. The roof
    // likewise hides the top edge of the walls.
    p.drawRect(QRectF(10.5, 2.5, 2, 4));
    outlined(p, QColor(0xf5, 0xe3, 0xb5), QColor(0x8d, 0x5a, 0x3b));
    p.drawRect(QRectF(3.5, 7.5, 9, 7));
    outlined(p, QColor(0xd0, 0x3d, 0x2c), QColor(0x7a, 0x1c, 0x12));
    p.drawPolygon(poly({{0.5, 8.5}, {8, 1.5}, {15.5, 8.5}}));
    solid(p, QColor(0x8d, 0x5a, 0x3b));
    p.drawRect(QRectF(8.5, 10, 2.5, 4.5));
    solid(p, QColor(0x4a, 0x9c, 0xe8));
    p.drawRect(QRectF(5, 9.5, 2, 2));
}

void iconCar(QPainter &p)
{
    const QColor blue(0x2e, 0x6f, 0xd8);
    const QColor edge(0x14, 0x36, 0x72);
    outlined(p, blue, edge);
    p.drawPolygon(poly({{4, 7.5}, {5.5, 3.5}, {10.5, 3.5}, {12.5, 7.5}}));
    p.drawRoundedRect(QRectF(0.5, 7.5, 15, 4.5), 1.5, 1.5);
    solid(p, QColor(0xb8, 0xe0, 0xff));
    p.drawPolygon(poly({{5, 7}, {6, 4.5}, {7.6, 4.5}, {7.6, 7}}));
    p.drawPolygon(poly({{8.6, 7}, {8.6, 4.5}, {10, 4.5}, {11.4, 7}}));
    solid(p, QColor(0xff, 0xe0, 0x60));
    p.drawRect(QRectF(14, 8.5, 1.2, 1.5));
    outlined(p, QColor(0x30, 0x30, 0x30), QColor(0x10, 0x10, 0x10));
    p.drawEllipse(QPointF(4.5, 12.2), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.2), 2.3, 2.3);
    solid(p, QColor(0xc0, 0xc0, 0xc0));
    p.drawEllipse(QPointF(4.5, 12.2), 0.9, 0.9);
    p.drawEllipse(QPointF(11.5, 12.2), 0.9, 0.9);
}

void iconAeroplane(QPainter &p)
{
    // The last transform applies first: points move so that (8, 8) is the origin, turn 45 degrees
    // clockwise, and move back. The plane can thus be described nose up in plain coordinates. Its
    // nose at (8, -0.5) ends near (14, 2), so coordinates slightly outside the box still land
    // inside it.
    p.save();
    p.translate(8, 8);
    p.rotate(45);
    p.translate(-8, -8);
    QPainterPath plane;
    plane.addRoundedRect(QRectF(6.8, -0.5, 2.4, 16), 1.2, 1.2);
    plane.addPolygon(poly({{0, 9}, {7, 4.5}, {9, 4.5}, {16, 9}, {16, 10.5}, {9, 8.5}, {7, 8.5}, {0, 10.5}}));
    plane.addPolygon(poly({{4, 15}, {7, 12.5}, {9, 12.5}, {12, 15}, {12, 16}, {4, 16}}));
    outlined(p, QColor(0xe4, 0xec, 0xf4), QColor(0x3a, 0x5a, 0x80));
    p.drawPath(merged(plane));
    p.restore();
}

void iconEnvelope(QPainter &p)
{
    const QColor edge(0xa0, 0x7a, 0x24);
    outlined(p, QColor(0xff, 0xf1, 0xc0), edge);
    p.drawRect(QRectF(0.5, 3.5, 15, 10));
    line(p, edge, 1);
    p.drawLine(QPointF(0.5, 13.5), QPointF(6, 8.5));
    p.drawLine(QPointF(15.5, 13.5), QPointF(10, 8.5));
    outlined(p, QColor(0xff, 0xe5, 0x8a), edge);
    p.drawPolygon(poly({{0.5, 3.5}, {8, 9.5}, {15.5, 3.5}}));
    solid(p, QColor(0xd8, 0x3a, 0x3a));
    // The seal sits over the tip of the flap at (8, 9.5) and must be painted after it.
    p.drawEllipse(QPointF(8, 9), 1.6, 1.6);
}

void iconMusic(QPainter &p)
{
    const QColor ink(0x6a, 0x32, 0xb8);
    solid(p, ink);
    p.drawPolygon(poly({{5.5, 2}, {14.5, 0.5}, {14.5, 3}, {5.5, 4.5}}));
    p.drawRect(QRectF(5.5, 2.5, 1.5, 9));
    p.drawRect(QRectF(13, 1, 1.5, 9.5));
    // Each note head gets its own save and restore, because translate and rotate add to the
    // current transform. Without them the second head would be placed relative to the first. The
    // heads are 7.5 apart, the same distance as the stems.
    p.save();
    p.translate(4, 12);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 3.1, 2.2);
    p.restore();
    p.save();
    p.translate(11.5, 11);
    p.rotate(-25);
    p.drawEllipse(QPointF(0, 0), 3.1, 2.2);
    p.restore();
}

void iconSun(QPainter &p)
{
    const QColor ray(0xf2, 0x8c, 0x0a);
    line(p, ray, 1.7);
    for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        p.drawLine(QPointF(8 + 5.3 * std::cos(a), 8 + 5.3 * std::sin(a)),
                   QPointF(8 + 7.2 * std::cos(a), 8 + 7.2 * std::sin(a)));
    }
    // With its outline the disc reaches 4.4 from the centre, while the rounded ray ends begin at
    // 5.3 - 0.85 = 4.45. The rays therefore only just stay clear of the disc; a larger radius or a
    // thicker ray pen would join them.
    outlined(p, QColor(0xff, 0xd8, 0x2a), ray);
    p.drawEllipse(QPointF(8, 8), 3.9, 3.9);
}

void iconMoon(QPainter &p)
{
    // Taking a circle of radius 6 around (11.5, 5.5) out of one of radius 6.5 around (8, 8) leaves
    // a crescent that is thick at the lower left and open towards the upper right.
    const QPainterPath crescent = ellipsePath(1.5, 1.5, 13, 13).subtracted(ellipsePath(5.5, -0.5, 12, 12));
    outlined(p, QColor(0xff, 0xe2, 0x70), QColor(0xb0, 0x88, 0x10));
    p.drawPath(crescent);
    solid(p, QColor(0xff, 0xe2, 0x70));
    p.drawRect(QRectF(12, 10, 1, 3));
    p.drawRect(QRectF(11, 11, 3, 1));
}

void iconCloud(QPainter &p)
{
    QPainterPath cloud;
    cloud.addEllipse(QRectF(1, 6, 6.5, 6.5));
    cloud.addEllipse(QRectF(4, 2.5, 8, 8));
    cloud.addEllipse(QRectF(9, 5, 6.5, 6.5));
    cloud.addRoundedRect(QRectF(1, 8.5, 14.5, 4.5), 2.2, 2.2);
    outlined(p, QColor(0xfa, 0xfc, 0xff), QColor(0x50, 0x78, 0xa8));
    // The three puffs and the flat base overlap heavily, so they are merged to be filled solid and
    // outlined once around the outside.
    p.drawPath(merged(cloud));
    solid(p, QColor(0xd4, 0xe2, 0xf0));
    p.drawRect(QRectF(3, 11, 11, 1));
}

void iconUmbrella(QPainter &p)
{
    const QColor cloth(0x8e, 0x44, 0xad);
    line(p, QColor(0x40, 0x30, 0x30), 1.4);
    p.drawLine(QPointF(8, 8), QPointF(8, 13));
    // The arc runs from the left through the bottom to the right end of its box, finishing at
    // about (8, 13), where the stick ends.
    p.drawArc(QRectF(4.5, 11.2, 3.5, 3.5), 180 * 16, 180 * 16);
    QPainterPath canopy;
    canopy.moveTo(0.8, 8.5);
    // The arc begins at 180 degrees, which is exactly the starting point (0.8, 8.5). If the two
    // differed, arcTo would add a connecting line. The negative span goes over the top to (15.2,
    // 8.5), and the four curves that follow return along the hem in steps of 3.6.
    canopy.arcTo(QRectF(0.8, 1.5, 14.4, 14), 180, -180);
    canopy.quadTo(13.4, 7, 11.6, 8.5);
    canopy.quadTo(9.8, 7, 8, 8.5);
    canopy.quadTo(6.2, 7, 4.4, 8.5);
    canopy.quadTo(2.6, 7, 0.8, 8.5);
    outlined(p, cloth, cloth.darker(180));
    p.drawPath(canopy);
    solid(p, QColor(0xd0, 0x9a, 0xe6));
    p.drawPolygon(poly({{8, 2}, {9.6, 7.8}, {6.4, 7.8}}));
    solid(p, QColor(0x40, 0x30, 0x30));
    p.drawRect(QRectF(7.5, 0.5, 1, 1.5));
}

void iconSnowflake(QPainter &p)
{
    const QColor ice(0x2a, 0x82, 0xe0);
    line(p, ice, 1.5);
    for (int i = 0; i < 6; ++i) {
        const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 3;
        const QPointF dir(std::cos(a), std::sin(a));
        const QPointF tip = QPointF(8, 8) + dir * 7;
        p.drawLine(QPointF(8, 8), tip);
        const QPointF fork = QPointF(8, 8) + dir * 4.4;
        // This is dir turned by a quarter, which lets both twigs be given relative to their arm.
        // For the upright arm dir is (0, -1) and side is (1, 0), so from the fork at (8, 3.6) the
        // twigs end at (10, 1.8) and (6, 1.8).
        const QPointF side(-dir.y(), dir.x());
        p.drawLine(fork, fork + dir * 1.8 + side * 2);
        p.drawLine(fork, fork + dir * 1.8 - side * 2);
    }
}

void iconLeaf(QPainter &p)
{
    QPainterPath leaf;
    leaf.moveTo(2.5, 13.5);
    leaf.cubicTo(1.5, 6, 6, 1.5, 14.5, 1.5);
    leaf.cubicTo(14.5, 10, 9.5, 14.5, 2.5, 13.5);
    outlined(p, QColor(0x5c, 0xb8, 0x3c), QColor(0x2a, 0x6a, 0x1c));
    p.drawPath(leaf);
    line(p, QColor(0x2a, 0x6a, 0x1c), 1.2);
    // The vein continues past the leaf's lower corner at (2.5, 13.5) to (1, 15) and so doubles as
    // the stalk.
    p.drawLine(QPointF(1, 15), QPointF(11.5, 4.5));
}

void iconTree(QPainter &p)
{
    solid(p, QColor(0x7a, 0x4a, 0x22));
    p.drawRect(QRectF(6.5, 12.5, 3, 3.5));
    QPainterPath tree;
    tree.addPolygon(poly({{8, 0.5}, {12, 5.5}, {4, 5.5}}));
    tree.addPolygon(poly({{8, 2.5}, {13.5, 9.5}, {2.5, 9.5}}));
    tree.addPolygon(poly({{8, 5}, {15, 13.5}, {1, 13.5}}));
    outlined(p, QColor(0x2e, 0x9e, 0x48), QColor(0x14, 0x55, 0x22));
    // Three stacked triangles, each wider than the one above, become a single stepped outline. The
    // lowest reaches y = 13.5 and covers the top of the trunk, which was drawn first.
    p.drawPath(merged(tree));
    solid(p, QColor(0xff, 0xd4, 0x2a));
    p.drawRect(QRectF(7.5, 0.5, 1, 1));
}

void iconFlower(QPainter &p)
{
    line(p, QColor(0x2e, 0x8b, 0x3a), 1.5);
    p.drawLine(QPointF(8, 9), QPointF(8, 15.5));
    solid(p, QColor(0x3c, 0xa8, 0x48));
    p.save();
    p.translate(10.6, 12);
    p.rotate(-35);
    p.drawEllipse(QPointF(0, 0), 2.6, 1.3);
    p.restore();
    outlined(p, QColor(0xff, 0x7e, 0xb6), QColor(0xb0, 0x20, 0x60));
    // The petals are left unmerged on purpose of the drawing order: neighbours sit about 4 apart
    // with a radius of 2.5, so each later petal overlaps an earlier one and its outline separates
    // them. The centre disc then covers where they meet.
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        p.drawEllipse(QPointF(8 + 3.4 * std::cos(a), 6.3 + 3.4 * std::sin(a)), 2.5, 2.5);
    }
    outlined(p, QColor(0xff, 0xd0, 0x20), QColor(0xb0, 0x70, 0x00));
    p.drawEllipse(QPointF(8, 6.3), 1.9, 1.9);
}

void iconCoffee(QPainter &p)
{
    const QColor steam(0x9a, 0xa4, 0xae);
    line(p, steam, 1);
    QPainterPath s1;
    s1.moveTo(5.5, 5);
    s1.cubicTo(4, 3.5, 7, 2.5, 5.5, 0.8);
    // The second wisp is the first one moved 3 units to the right.
    QPainterPath s2;
    s2.moveTo(8.5, 5);
    s2.cubicTo(7, 3.5, 10, 2.5, 8.5, 0.8);
    p.drawPath(s1);
    p.drawPath(s2);
    const QColor mug(0xf0, 0xf2, 0xf4);
    const QColor edge(0x50, 0x5a, 0x66);
    outlined(p, QColor(0xc8, 0xcf, 0xd6), edge);
    p.drawEllipse(QRectF(0.5, 12.5, 15, 3));
    line(p, edge, 1.5);
    // The handle is a full ellipse, and the cup drawn after it covers its left part, leaving a
    // loop on the right.
    p.drawEllipse(QRectF(10, 7.3, 4.2, 4.2));
    QPainterPath cup;
    cup.moveTo(2.5, 6.5);
    cup.lineTo(12.5, 6.5);
    cup.lineTo(12, 11);
    cup.cubicTo(11.5, 13.5, 3.5, 13.5, 3, 11);
    cup.closeSubpath();
    outlined(p, mug, edge);
    p.drawPath(cup);
    solid(p, QColor(0x6b, 0x3e, 0x20));
    p.drawRect(QRectF(3.2, 7, 8.6, 1.5));
}

void iconCutlery(QPainter &p)
{
    // Fork drawn on whole pixels so the tines stay apart.
    const QColor dark(0x4a, 0x5a, 0x68);
    solid(p, dark);
    for (int t = 0; t < 3; ++t)
        p.drawRect(QRectF(2 + t * 2, 0.5, 1, 5));
    // The neck spans x 2 to 7, the full width of the three tines at 2, 4 and 6, and narrows to 3
    // to 6 where the handle takes over.
    QPainterPath neck;
    neck.moveTo(2, 5);
    neck.lineTo(7, 5);
    neck.cubicTo(7, 7.5, 6, 7.5, 6, 8);
    neck.lineTo(3, 8);
    neck.cubicTo(3, 7.5, 2, 7.5, 2, 5);
    p.drawPath(neck);
    p.drawRoundedRect(QRectF(3.5, 7, 2, 8.5), 1, 1);
    // Knife: bright blade, dark handle.
    QPainterPath blade;
    blade.moveTo(10.5, 9);
    blade.lineTo(10.5, 0.8);
    blade.cubicTo(13.5, 1.5, 14.2, 5, 13.5, 9);
    blade.closeSubpath();
    outlined(p, QColor(0xd6, 0xde, 0xe4), dark);
    p.drawPath(blade);
    solid(p, dark);
    // The handle starts at y = 8.5, above the blade's lower edge at 9, so it hides the join.
    p.drawRoundedRect(QRectF(10, 8.5, 3.5, 7), 1.2, 1.2);
}

void iconBook(QPainter &p)
{
    const QColor cover(0x1e, 0x63, 0xc4);
    const QColor edge(0x0c, 0x2e, 0x66);
    // The page block goes down first and reaches y = 15. The cover ends at 13, so a strip of paper
    // stays visible below it.
    outlined(p, kPaper, edge);
    p.drawRect(QRectF(3.5, 12.5, 11, 2.5));
    outlined(p, cover, edge);
    p.drawRect(QRectF(2.5, 0.5, 12, 12.5));
    solid(p, cover.darker(140));
    p.drawRect(QRectF(3, 1, 2, 12));
    p.drawRect(QRectF(3, 13, 1, 2));
    solid(p, QColor(0xff, 0xd0, 0x40));
    p.drawRect(QRectF(7, 3.5, 5.5, 1.5));
    p.drawRect(QRectF(7, 6.5, 4, 1));
}

void iconPencil(QPainter &p)
{
    // The pencil is laid out horizontally with its point to the right and then turned 45 degrees
    // anticlockwise about the centre. The point at (17.2, 8) ends near (14.5, 1.5).
    p.save();
    p.translate(8, 8);
    p.rotate(-45);
    p.translate(-8, -8);
    // All parts take their height from these two values. 6.2 plus half of 3.6 is 8, so the
    // pencil's axis passes through the pivot and stays centred after the turn.
    const qreal top = 6.2;
    const qreal h = 3.6;
    outlined(p, QColor(0xf2, 0x8a, 0xa6), QColor(0x80, 0x30, 0x48));
    p.drawRoundedRect(QRectF(-1.5, top, 3, h), 1, 1);
    outlined(p, QColor(0xb8, 0xbf, 0xc6), QColor(0x50, 0x58, 0x60));
    p.drawRect(QRectF(1.5, top, 2, h));
    outlined(p, QColor(0xff, 0xc9, 0x28), QColor(0x9c, 0x6c, 0x00));
    p.drawRect(QRectF(3.5, top, 9, h));
    outlined(p, QColor(0xf4, 0xd2, 0x9c), QColor(0x8a, 0x62, 0x30));
    p.drawPolygon(poly({{12.5, top}, {17, top + h / 2}, {12.5, top + h}}));
    solid(p, QColor(0x30, 0x30, 0x30));
    p.drawPolygon(poly({{15.3, top + h / 2 - 0.8}, {17.2, top + h / 2}, {15.3, top + h / 2 + 0.8}}));
    p.restore();
}

void iconCoin(QPainter &p)
{
    const QColor gold(0xff, 0xcc, 0x33);
    const QColor edge(0xa8, 0x74, 0x00);
    outlined(p, gold, edge);
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    solid(p, QColor(0xff, 0xe8, 0x90));
    p.drawRect(QRectF(3, 5, 1, 4));
    // Dollar sign on whole pixels; a font glyph turns to mush at this size.
    static const char *const dollar[] = {
        "..##..",
        ".#####",
        "##....",
        "##....",
        ".####.",
        "....##",
        "....##",
        "#####.",
        "..##..",
    };
    // Each # becomes one pixel, offset by 5 across and 3 down, so the sign fills columns 5 to 10
    // and rows 3 to 11. The loop limits of 9 and 6 are written out and must match the table if its
    // size changes.
    solid(p, QColor(0x8a, 0x56, 0x00));
    for (int row = 0; row < 9; ++row)
        for (int col = 0; col < 6; ++col)
            if (dollar[row][col] == '#')
                p.drawRect(QRectF(5 + col, 3 + row, 1, 1));
}

void iconCheck(QPainter &p)
{
    QPainterPath tick;
    tick.moveTo(2, 8.5);
    tick.lineTo(6, 12.5);
    tick.lineTo(14, 3.5);
    // The same path is stroked twice. The dark stroke is 4.4 wide and the green one 2.4, which
    // leaves a border of 1 unit on each side.
    line(p, QColor(0x1a, 0x6a, 0x26), 4.4);
    p.drawPath(tick);
    line(p, QColor(0x3c, 0xc0, 0x4c), 2.4);
    p.drawPath(tick);
}

void iconExclamation(QPainter &p)
{
    outlined(p, QColor(0xe5, 0x39, 0x35), QColor(0x8c, 0x14, 0x14));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    solid(p, kPaper);
    p.drawPolygon(poly({{6.6, 3}, {9.4, 3}, {8.8, 9.5}, {7.2, 9.5}}));
    p.drawRect(QRectF(7, 11, 2, 2));
}

void iconQuestion(QPainter &p)
{
    outlined(p, QColor(0x2b, 0x7b, 0xe0), QColor(0x12, 0x3c, 0x80));
    p.drawEllipse(QPointF(8, 8), 6.8, 6.8);
    // The one event icon that uses a font, so its look depends on the family found by
    // fontFamily(). Text smoothing is already switched on by eventIcon().
    p.setFont(makeFont(12, QFont::Bold));
    p.setPen(kPaper);
    // The box is 16.5 high rather than 16, which moves the centred glyph down by a quarter of a
    // pixel.
    p.drawText(QRectF(0, 0, 16, 16.5), Qt::AlignCenter, QStringLiteral("?"));
}

void iconMedical(QPainter &p)
{
    outlined(p, kPaper, QColor(0x90, 0x98, 0xa0));
    p.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 2.5, 2.5);
    solid(p, QColor(0xe0, 0x24, 0x24));
    p.drawRect(QRectF(6, 2.5, 4, 11));
    p.drawRect(QRectF(2.5, 6, 11, 4));
}

void iconDumbbell(QPainter &p)
{
    const QColor plate(0x3b, 0x4a, 0x5a);
    solid(p, QColor(0x9e, 0xa6, 0xae));
    // The bar goes first so that the weights cover its ends. They are mirrored about x = 8, for
    // example 0.5 to 3.5 on the left and 12.5 to 15.5 on the right.
    p.drawRect(QRectF(3, 7, 10, 2));
    outlined(p, plate, QColor(0x1a, 0x22, 0x2a));
    p.drawRoundedRect(QRectF(0.5, 3.5, 3, 9), 1, 1);
    p.drawRoundedRect(QRectF(12.5, 3.5, 3, 9), 1, 1);
    p.drawRoundedRect(QRectF(3.5, 5, 2, 6), 0.8, 0.8);
    p.drawRoundedRect(QRectF(10.5, 5, 2, 6), 0.8, 0.8);
}

void iconBall(QPainter &p)
{
    const QColor dark(0x20, 0x24, 0x28);
    const QPointF c(8, 8);
    outlined(p, kPaper, dark);
    p.drawEllipse(c, 6.8, 6.8);
    QPainterPath clip;
    clip.addEllipse(c, 6.6, 6.6);
    p.save();
    // The rim patches lie 7.4 from the centre with a radius of 2.4 and would reach well beyond the
    // ball. The clip trims them just inside the outline, and the restore at the end lifts it
    // again.
    p.setClipPath(clip);
    solid(p, dark);
    QPolygonF centre;
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        centre << c + QPointF(2.5 * std::cos(a), 2.5 * std::sin(a));
    }
    p.drawPolygon(centre);
    line(p, dark, 1);
    for (int i = 0; i < 5; ++i) {
        const double a = -std::numbers::pi / 2 + i * 2 * std::numbers::pi / 5;
        const QPointF dir(std::cos(a), std::sin(a));
        // The seam runs from a corner of the middle pentagon, 2.5 from the centre, to 5, exactly
        // where the patch begins (7.4 - 2.4).
        p.drawLine(c + dir * 2.5, c + dir * 5);
        solid(p, dark);
        p.drawEllipse(c + dir * 7.4, 2.4, 2.4);
        // solid() removed the pen for the patch, so the seam pen has to be set again for the next
        // turn of the loop.
        line(p, dark, 1);
    }
    p.restore();
}

void iconGraduation(QPainter &p)
{
    const QColor cap(0x26, 0x32, 0x38);
    outlined(p, QColor(0x37, 0x47, 0x4f), QColor(0x10, 0x16, 0x1a));
    QPainterPath body;
    body.moveTo(3.5, 7);
    body.lineTo(12.5, 7);
    body.lineTo(12.5, 11);
    body.cubicTo(10, 13, 6, 13, 3.5, 11);
    body.closeSubpath();
    p.drawPath(body);
    outlined(p, cap, QColor(0x10, 0x16, 0x1a));
    // The board is drawn over the top of the headpiece. Its middle is (8, 6), where the tassel's
    // cord starts.
    p.drawPolygon(poly({{0.5, 6}, {8, 2.5}, {15.5, 6}, {8, 9.5}}));
    line(p, QColor(0xff, 0xc4, 0x20), 1.1);
    p.drawPolyline(poly({{8, 6}, {13.5, 7.5}, {13.5, 11.5}}));
    solid(p, QColor(0xff, 0xc4, 0x20));
    p.drawRect(QRectF(12.6, 11, 2, 3));
}

void iconBriefcase(QPainter &p)
{
    const QColor leather(0x9a, 0x5c, 0x2a);
    const QColor edge(0x4e, 0x2a, 0x10);
    line(p, edge, 1.5);
    // The case body starts at y = 5.5 and covers the lower side of this closed loop, so just the
    // handle shows.
    p.drawRoundedRect(QRectF(5.2, 2.2, 5.6, 4), 1, 1);
    outlined(p, leather, edge);
    p.drawRoundedRect(QRectF(0.5, 5.5, 15, 9.5), 1.5, 1.5);
    line(p, edge, 1, Qt::FlatCap);
    p.drawLine(QPointF(0.5, 9.5), QPointF(15.5, 9.5));
    outlined(p, QColor(0xff, 0xc8, 0x30), QColor(0x90, 0x66, 0x00));
    p.drawRect(QRectF(6.5, 8.5, 3, 2.5));
}

void iconCamera(QPainter &p)
{
    const QColor body(0x45, 0x55, 0x60);
    const QColor edge(0x1a, 0x22, 0x28);
    outlined(p, body, edge);
    p.drawRoundedRect(QRectF(4.5, 2.5, 6, 3), 1, 1);
    p.drawRoundedRect(QRectF(0.5, 4.5, 15, 10), 1.5, 1.5);
    outlined(p, QColor(0xd0, 0xd6, 0xdc), edge);
    p.drawEllipse(QPointF(8, 9.5), 3.8, 3.8);
    solid(p, QColor(0x2a, 0x6c, 0xc8));
    p.drawEllipse(QPointF(8, 9.5), 2.2, 2.2);
    solid(p, QColor(0xc8, 0xe8, 0xff));
    p.drawRect(QRectF(7, 8.3, 1, 1));
    solid(p, QColor(0xff, 0x8a, 0x30));
    p.drawRect(QRectF(12, 6, 2, 1.5));
}

// The key is laid out horizontally with its bow at the left. Turning it 45 degrees clockwise puts
// the bow at the upper left and the bits at the lower right.
void iconKey(QPainter &p)
{
    const QColor gold(0xf2, 0xb8, 0x24);
    const QColor edge(0x8a, 0x5c, 0x00);
    p.save();
    p.translate(8, 8);
    p.rotate(45);
    p.translate(-8, -8);
    QPainterPath key;
    key.addEllipse(QPointF(2, 8), 3.8, 3.8);
    key.addRect(QRectF(5, 6.9, 12, 2.2));
    key.addRect(QRectF(12.2, 8.5, 1.8, 3));
    key.addRect(QRectF(15, 8.5, 1.8, 2.4));
    outlined(p, gold, edge);
    p.drawPath(merged(key));
    // Hole in the bow.
    line(p, edge, 1);
    p.drawEllipse(QPointF(1.6, 8), 1.4, 1.4);
    // The ring and the hole share the centre (1.6, 8). The pen covers radii 0.9 to 1.9 and the
    // punch clears up to 1.2, leaving a dark rim of 0.7. It must run before the restore, since the
    // hole is given in the turned coordinates. keyed() then turns the transparent pixels into key
    // colour.
    punch(p, ellipsePath(0.4, 6.8, 2.4, 2.4));
    p.restore();
}

void iconPadlock(QPainter &p)
{
    line(p, QColor(0x5a, 0x64, 0x6e), 2.2, Qt::FlatCap);
    QPainterPath shackle;
    shackle.moveTo(4.6, 8);
    shackle.lineTo(4.6, 5.2);
    // The arc's box has its middle at y = 5.2, so it starts exactly where the left leg ends and
    // finishes above the right leg. Both legs run to y = 8 and disappear behind the body, which
    // starts at 7.5.
    shackle.arcTo(QRectF(4.6, 1.5, 6.8, 7.4), 180, -180);
    shackle.lineTo(11.4, 8);
    p.drawPath(shackle);
    outlined(p, QColor(0xfb, 0xc0, 0x2d), QColor(0x96, 0x68, 0x00));
    p.drawRoundedRect(QRectF(2.5, 7.5, 11, 8), 1.5, 1.5);
    solid(p, QColor(0x3a, 0x2a, 0x10));
    p.drawEllipse(QPointF(8, 10.5), 1.3, 1.3);
    p.drawRect(QRectF(7.4, 10.5, 1.2, 2.8));
}

void iconBulb(QPainter &p)
{
    const QColor glass(0xff, 0xee, 0x58);
    const QColor edge(0xb0, 0x8a, 0x00);
    QPainterPath bulb;
    bulb.moveTo(5.5, 11);
    bulb.cubicTo(5.5, 8.5, 2.5, 7.5, 2.5, 5.5);
    bulb.cubicTo(2.5, 2.2, 5.2, 0.5, 8, 0.5);
    bulb.cubicTo(10.8, 0.5, 13.5, 2.2, 13.5, 5.5);
    bulb.cubicTo(13.5, 7.5, 10.5, 8.5, 10.5, 11);
    bulb.closeSubpath();
    outlined(p, glass, edge);
    p.drawPath(bulb);
    solid(p, kPaper);
    p.drawRect(QRectF(5, 3, 1.5, 2.5));
    outlined(p, QColor(0xb0, 0xb8, 0xc0), QColor(0x50, 0x58, 0x60));
    // The socket spans x 5.5 to 10.5, the same width as the neck of the glass above it.
    p.drawRect(QRectF(5.5, 11.5, 5, 2.5));
    line(p, QColor(0x50, 0x58, 0x60), 1, Qt::FlatCap);
    p.drawLine(QPointF(5.5, 12.7), QPointF(10.5, 12.7));
    solid(p, QColor(0x40, 0x46, 0x4c));
    p.drawRect(QRectF(6.5, 14, 3, 1.5));
}

void iconMapPin(QPainter &p)
{
    QPainterPath pin;
    pin.moveTo(8, 15.5);
    // The four curves return to the tip at (8, 15.5), so the outline is closed without an extra
    // call. Left and right are mirrored about x = 8.
    pin.cubicTo(6, 11.5, 2.5, 9.5, 2.5, 6);
    pin.cubicTo(2.5, 2.8, 5, 0.5, 8, 0.5);
    pin.cubicTo(11, 0.5, 13.5, 2.8, 13.5, 6);
    pin.cubicTo(13.5, 9.5, 10, 11.5, 8, 15.5);
    outlined(p, QColor(0xe5, 0x39, 0x35), QColor(0x80, 0x14, 0x14));
    p.drawPath(pin);
    outlined(p, kPaper, QColor(0x80, 0x14, 0x14));
    p.drawEllipse(QPointF(8, 6), 2.1, 2.1);
}

void iconBalloon(QPainter &p)
{
    const QColor skin(0xa8, 0x48, 0xc8);
    line(p, QColor(0x60, 0x60, 0x60), 1);
    QPainterPath string;
    string.moveTo(8, 13);
    string.cubicTo(6.5, 14, 9.5, 14.5, 8, 16);
    p.drawPath(string);
    outlined(p, skin, skin.darker(190));
    p.drawPolygon(poly({{8, 11.5}, {9.6, 13.5}, {6.4, 13.5}}));
    // The skin reaches y = 12.5 and covers the top of the knot, which begins at 11.5. String, knot
    // and skin must keep this order.
    p.drawEllipse(QRectF(2.5, 0.5, 11, 12));
    solid(p, QColor(0xe6, 0xb8, 0xf2));
    p.drawEllipse(QRectF(4.6, 2.6, 2.2, 3.4));
}

void iconTrophy(QPainter &p)
{
    const QColor gold(0xff, 0xc1, 0x07);
    const QColor edge(0x9a, 0x66, 0x00);
    line(p, edge, 1.4);
    // The left handle is the left half of its ellipse and the right one the right half, so both
    // bulge away from the cup.
    p.drawArc(QRectF(0.7, 2.2, 5, 5.2), 90 * 16, 180 * 16);
    p.drawArc(QRectF(10.3, 2.2, 5, 5.2), -90 * 16, 180 * 16);
    QPainterPath cup;
    cup.moveTo(3.5, 1.5);
    cup.lineTo(12.5, 1.5);
    cup.lineTo(12.5, 4.5);
    cup.cubicTo(12.5, 8.5, 10, 9.8, 8, 9.8);
    cup.cubicTo(6, 9.8, 3.5, 8.5, 3.5, 4.5);
    cup.closeSubpath();
    outlined(p, gold, edge);
    p.drawPath(cup);
    p.drawRect(QRectF(7, 9.5, 2, 2.5));
    p.drawRect(QRectF(4.5, 12, 7, 3));
    solid(p, QColor(0xff, 0xee, 0x99));
    p.drawRect(QRectF(5, 2.5, 1.3, 4));
    solid(p, QColor(0x7a, 0x4a, 0x22));
    p.drawRect(QRectF(5, 13, 6, 1.5));
}

void iconPaw(QPainter &p)
{
    solid(p, QColor(0x7a, 0x50, 0x40));
    QPainterPath pad;
    pad.moveTo(8, 7.5);
    pad.cubicTo(11, 7.5, 13.5, 11, 12.5, 13.5);
    pad.cubicTo(11.7, 15.5, 9.5, 14.3, 8, 14.3);
    pad.cubicTo(6.5, 14.3, 4.3, 15.5, 3.5, 13.5);
    pad.cubicTo(2.5, 11, 5, 7.5, 8, 7.5);
    p.drawPath(pad);
    p.drawEllipse(QRectF(0.5, 4.5, 3.4, 4.4));
    p.drawEllipse(QRectF(4, 0.8, 3.4, 4.6));
    p.drawEllipse(QRectF(8.6, 0.8, 3.4, 4.6));
    p.drawEllipse(QRectF(12.1, 4.5, 3.4, 4.4));
}

void iconFish(QPainter &p)
{
    const QColor body(0xff, 0x8a, 0x26);
    const QColor edge(0xa8, 0x44, 0x00);
    outlined(p, body, edge);
    p.drawPolygon(poly({{10.5, 8}, {15.5, 3.5}, {15.5, 12.5}}));
    p.drawPolygon(poly({{5, 4.2}, {8, 1.5}, {9.5, 4.5}}));
    // Painted after the tail and fin so that their inner ends vanish behind the body.
    p.drawEllipse(QRectF(0.5, 3.5, 12, 9));
    solid(p, QColor(0xff, 0xc0, 0x70));
    p.drawEllipse(QRectF(4, 8.5, 5, 2.5));
    solid(p, kPaper);
    p.drawEllipse(QPointF(4, 6.8), 1.4, 1.4);
    solid(p, QColor(0x10, 0x10, 0x10));
    p.drawRect(QRectF(3.5, 6.3, 1, 1));
}

void iconAnchor(QPainter &p)
{
    const QColor navy(0x1f, 0x3b, 0x73);
    line(p, navy, 1.5);
    p.drawEllipse(QPointF(8, 2.3), 1.6, 1.6);
    p.drawLine(QPointF(8, 4), QPointF(8, 14.5));
    p.drawLine(QPointF(4.5, 5.8), QPointF(11.5, 5.8));
    // The arc goes from 200 to 340 degrees through the bottom, where it meets the shank at (8,
    // 14.5). The two triangles below cap its ends as flukes.
    p.drawArc(QRectF(2, 3.5, 12, 11), 200 * 16, 140 * 16);
    solid(p, navy);
    p.drawPolygon(poly({{0.7, 8.3}, {4.2, 9.3}, {1.6, 11.5}}));
    p.drawPolygon(poly({{15.3, 8.3}, {11.8, 9.3}, {14.4, 11.5}}));
}

void iconCart(QPainter &p)
{
    const QColor frame(0x1d, 0x5f, 0xb8);
    outlined(p, QColor(0xbf, 0xdc, 0xff), frame);
    p.drawPolygon(poly({{3.8, 3.5}, {15, 3.5}, {13.5, 9}, {5.2, 9}}));
    line(p, frame, 1.4);
    p.drawPolyline(poly({{0.5, 1.5}, {2.8, 1.5}, {5.2, 11.5}, {13.5, 11.5}}));
    line(p, frame, 0.9, Qt::FlatCap);
    p.drawLine(QPointF(8, 3.5), QPointF(8.3, 9));
    p.drawLine(QPointF(11.3, 3.5), QPointF(10.9, 9));
    p.drawLine(QPointF(4.5, 6.3), QPointF(14.2, 6.3));
    solid(p, QColor(0x20, 0x24, 0x28));
    p.drawEllipse(QPointF(6, 13.8), 1.6, 1.6);
    p.drawEllipse(QPointF(12.2, 13.8), 1.6, 1.6);
}

void iconPeople(QPainter &p)
{
    const QColor back(0x1e, 0x88, 0xe5);
    const QColor front(0x43, 0xa0, 0x47);
    outlined(p, back, back.darker(180));
    p.drawEllipse(QPointF(11, 4), 2.6, 2.6);
    // A pie from 0 to 180 degrees is the upper half of the ellipse, giving round shoulders with a
    // flat base. The box is twice as tall as the part that shows. The front figure is drawn second
    // and overlaps this one.
    p.drawPie(QRectF(6.5, 7.3, 9, 9.5), 0, 180 * 16);
    outlined(p, front, front.darker(180));
    p.drawEllipse(QPointF(5.2, 6), 2.8, 2.8);
    p.drawPie(QRectF(0.5, 9.5, 9.5, 11), 0, 180 * 16);
}

void iconWrench(QPainter &p)
{
    p.save();
    p.translate(8, 8);
    p.rotate(135);
    p.translate(-8, -8);
    QPainterPath wrench;
    wrench.addEllipse(QPointF(2.8, 8), 4.8, 4.8);
    wrench.addRoundedRect(QRectF(3, 6.6, 14.5, 2.8), 1.3, 1.3);
    QPainterPath jaw;
    jaw.addRect(QRectF(-3, 6.3, 6.2, 3.4));
    // Head and handle are joined first, so the jaw is cut out of the combined shape. The cut runs
    // from the left end to x = 3.2, slightly past the head's centre. The turn of 135 degrees then
    // moves the open jaw to the upper right.
    wrench = merged(wrench).subtracted(jaw);
    outlined(p, QColor(0xa8, 0xb6, 0xc0), QColor(0x3a, 0x48, 0x54));
    p.drawPath(merged(wrench));
    p.restore();
}

using IconDraw = void (*)(QPainter &);

// Order is the file number: Image<index>.bmp. Image0 must stay the plain page
// because it marks events that have no icon of their own.
const IconDraw kEventIcons[] = {
    iconCalendar,   iconCake,     iconGift,     iconStar,        iconHeart,
    iconBell,       iconAlarmClock, iconFlag,   iconTelephone,   iconHouse,
    iconCar,        iconAeroplane, iconEnvelope, iconMusic,      iconSun,
    iconMoon,       iconCloud,    iconUmbrella, iconSnowflake,   iconLeaf,
    iconTree,       iconFlower,   iconCoffee,   iconCutlery,     iconBook,
    iconPencil,     iconCoin,     iconCheck,    iconExclamation, iconQuestion,
    iconMedical,    iconDumbbell, iconBall,     iconGraduation,  iconBriefcase,
    iconCamera,     iconKey,      iconPadlock,  iconBulb,        iconMapPin,
    iconBalloon,    iconTrophy,   iconPaw,      iconFish,        iconAnchor,
    iconCart,       iconPeople,   iconWrench,
};

// Smooth drawing leaves half-covered pixels at the edges; blended with the
// key colour they would show as pink fringes. Each pixel is therefore made
// either fully opaque (its own colour) or pure key colour.
QImage keyed(const QImage &drawn)
{
    // In the premultiplied format colours are stored already scaled by alpha: a red of 217 at
    // alpha 128 is held as about 109. Converting back recovers the pixel's own colour; without it,
    // edge pixels kept below would come out too dark.
    const QImage straight = drawn.convertToFormat(QImage::Format_ARGB32);
    QImage out(straight.size(), QImage::Format_RGB32);
    for (int y = 0; y < straight.height(); ++y) {
        // Rows are fetched one by one because the image defines where each starts. Both formats
        // use 32 bits per pixel, which is what makes the QRgb casts valid.
        const QRgb *src = reinterpret_cast<const QRgb *>(straight.constScanLine(y));
        QRgb *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            // The cut is at about 43 percent coverage: alpha 109 becomes key colour and 110 is
            // kept as solid. Raising the limit thins the icons' outlines, and lowering it thickens
            // them.
            if (qAlpha(src[x]) < 110) {
                dst[x] = kKeyColour;
                continue;
            }
            QRgb c = qRgb(qRed(src[x]), qGreen(src[x]), qBlue(src[x]));
            // A drawn pixel that happens to match the key would vanish when the program keys the
            // icon, so it is shifted by one step in red and blue. qRgb() sets alpha to 255, so the
            // comparison with the key's leading ff works.
            if (c == kKeyColour)
                c = qRgb(0xfe, 0x00, 0xfe);
            dst[x] = c;
        }
    }
    return out;
}

// Runs one drawing function on an empty 16x16 image and passes the result to keyed(). Smoothing is
// set here, so the icon functions need not do it themselves.
QImage eventIcon(IconDraw draw)
{
    QImage img = transparentImage(16, 16);
    {
        // The inner block ends the painter, and with it all drawing, before keyed() reads the
        // pixels.
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        draw(p);
    }
    return keyed(img);
}

} // namespace

// Returns 0 when every picture was written, 1 when a folder or file could not be, and 2 for a
// wrong number of arguments.
int main(int argc, char **argv)
{
    // Nothing is shown on screen; this lets it run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen during this construction, so the variable above has to be set
    // first. The object must also exist before any font is used. Qt removes the options it
    // recognises from argc and argv, so the check below counts what remains.
    QGuiApplication app(argc, argv);

    if (argc != 2) {
        std::fprintf(stderr, "usage: make_artwork <output folder>\n");
        return 2;
    }
    g_outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_outDir)) {
        std::fprintf(stderr, "make_artwork: cannot create folder %s\n", argv[1]);
        return 1;
    }

    save(programIcon(64), QStringLiteral("chronella.png"), "PNG");
    save(menuEvents(), QStringLiteral("menu_events.png"), "PNG");
    save(menuAlarms(), QStringLiteral("menu_alarms.png"), "PNG");
    save(menuTasks(), QStringLiteral("menu_tasks.png"), "PNG");
    save(treeFolder(false), QStringLiteral("tree_folder.png"), "PNG");
    save(treeFolder(true), QStringLiteral("tree_folder_open.png"), "PNG");
    save(aboutLogo(), QStringLiteral("about_logo.png"), "PNG");
    save(aboutEmblem(), QStringLiteral("about_emblem.png"), "PNG");

    // The sizes differ by step: year arrows are doubled at size 8, month arrows are single at 9
    // and day arrows single at 6.
    save(arrows(2, true, 8), QStringLiteral("nav_back_year.png"), "PNG");
    save(arrows(1, true, 9), QStringLiteral("nav_back_month.png"), "PNG");
    save(arrows(1, false, 9), QStringLiteral("nav_forward_month.png"), "PNG");
    save(arrows(2, false, 8), QStringLiteral("nav_forward_year.png"), "PNG");
    save(arrows(1, true, 6), QStringLiteral("nav_back_day.png"), "PNG");
    save(arrows(1, false, 6), QStringLiteral("nav_forward_day.png"), "PNG");

    // Counts along with the table so that each file name carries its function's position:
    // iconCalendar becomes Image0.bmp and iconWrench, the 48th entry, Image47.bmp. Inserting an
    // entry in the middle renumbers all later files.
    int index = 0;
    for (IconDraw draw : kEventIcons) {
        save(eventIcon(draw), QStringLiteral("Event Images/Image%1.bmp").arg(index), "BMP");
        ++index;
    }

    return g_failed ? 1 : 0;
}
