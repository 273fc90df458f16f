// Draws every picture the program ships, from the geometry below, so that they can be
// redrawn at will. Usage: vantrelo-artwork <source tree root>
#include <cstdio>
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSaveFile>
#include <QString>
#include <QTransform>

using namespace Qt::StringLiterals;

namespace {

const QList<int> iconSizes = {16, 24, 32, 48, 64, 128, 256};

// Colours shared by the icon and the logo, so both read as one product.
const QColor skyTop(0x4f, 0xa3, 0xe8);
const QColor skyBottom(0x1d, 0x4e, 0x9e);
const QColor ink(0x1a, 0x3c, 0x78);

// An airliner seen from above, nose up, in a 256 x 256 frame: fuselage, swept wings with
// two engines, tailplane. One outline, so it reads as a silhouette at any size.
QPainterPath planeNoseUp()
{
    QPainterPath fuselage;
    fuselage.moveTo(128, 14);
    fuselage.cubicTo(137, 14, 141, 34, 141, 58);
    fuselage.lineTo(141, 196);
    fuselage.cubicTo(141, 214, 134, 232, 128, 240);
    fuselage.cubicTo(122, 232, 115, 214, 115, 196);
    fuselage.lineTo(115, 58);
    fuselage.cubicTo(115, 34, 119, 14, 128, 14);
    fuselage.closeSubpath();

    QPainterPath wings;
    wings.addPolygon(QPolygonF({{118, 96},
                                {18, 148},
                                {18, 166},
                                {118, 138},
                                {138, 138},
                                {238, 166},
                                {238, 148},
                                {138, 96}}));
    wings.closeSubpath();

    QPainterPath tail;
    tail.addPolygon(QPolygonF({{120, 192},
                               {76, 222},
                               {76, 234},
                               {120, 220},
                               {136, 220},
                               {180, 234},
                               {180, 222},
                               {136, 192}}));
    tail.closeSubpath();

    QPainterPath engines;
    engines.addRoundedRect(QRectF(66, 112, 14, 32), 6, 6);
    engines.addRoundedRect(QRectF(176, 112, 14, 32), 6, 6);

    return fuselage.united(wings).united(tail).united(engines).simplified();
}

QPainterPath rotated(const QPainterPath& path, qreal degrees)
{
    const QPointF centre = path.boundingRect().center();
    return QTransform()
        .translate(centre.x(), centre.y())
        .rotate(degrees)
        .translate(-centre.x(), -centre.y())
        .map(path);
}

// Scales the path uniformly so that it fills the box, centred in it.
QPainterPath fitted(const QPainterPath& path, const QRectF& box)
{
    const QRectF bounds = path.boundingRect();
    const qreal scale = qMin(box.width() / bounds.width(), box.height() / bounds.height());
    return QTransform()
        .translate(box.center().x(), box.center().y())
        .scale(scale, scale)
        .translate(-bounds.center().x(), -bounds.center().y())
        .map(path);
}

// The icon in its 256 x 256 design frame: a rounded sky tile with the plane climbing to
// the upper right.
const QRectF iconTile(8, 8, 240, 240);
const qreal iconTileRadius = 52;

QPainterPath iconPlane()
{
    return fitted(rotated(planeNoseUp(), 45), QRectF(38, 38, 180, 180));
}

QLinearGradient iconSky()
{
    QLinearGradient sky(0, iconTile.top(), 0, iconTile.bottom());
    sky.setColorAt(0, skyTop);
    sky.setColorAt(1, skyBottom);
    return sky;
}

QImage drawIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 256.0, size / 256.0);
    QPainterPath tile;
    tile.addRoundedRect(iconTile, iconTileRadius, iconTileRadius);
    painter.fillPath(tile, iconSky());
    painter.fillPath(iconPlane(), Qt::white);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

QString number(qreal value)
{
    return QString::number(value, 'f', 2);
}

QString svgPathData(const QPainterPath& path)
{
    QString data;
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        switch (e.type) {
        case QPainterPath::MoveToElement:
            if (!data.isEmpty())
                data += u"Z "_s;
            data += u"M%1 %2 "_s.arg(number(e.x), number(e.y));
            break;
        case QPainterPath::LineToElement:
            data += u"L%1 %2 "_s.arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToElement:
            data += u"C%1 %2 "_s.arg(number(e.x), number(e.y));
            break;
        case QPainterPath::CurveToDataElement:
            data += u"%1 %2 "_s.arg(number(e.x), number(e.y));
            break;
        }
    }
    return data + u"Z"_s;
}

QByteArray drawIconSvg()
{
    const QString svg =
        u"<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
        u"viewBox=\"0 0 256 256\">\n"
        u"  <defs>\n"
        u"    <linearGradient id=\"sky\" x1=\"0\" y1=\"%1\" x2=\"0\" y2=\"%2\" "
        u"gradientUnits=\"userSpaceOnUse\">\n"
        u"      <stop offset=\"0\" stop-color=\"%3\"/>\n"
        u"      <stop offset=\"1\" stop-color=\"%4\"/>\n"
        u"    </linearGradient>\n"
        u"  </defs>\n"
        u"  <rect x=\"%5\" y=\"%6\" width=\"%7\" height=\"%8\" rx=\"%9\" fill=\"url(#sky)\"/>\n"
        u"  <path fill=\"#ffffff\" fill-rule=\"evenodd\" d=\"%10\"/>\n"
        u"</svg>\n"_s
            .arg(number(iconTile.top()), number(iconTile.bottom()), skyTop.name(), skyBottom.name(),
                 number(iconTile.left()), number(iconTile.top()), number(iconTile.width()),
                 number(iconTile.height()), number(iconTileRadius))
            .arg(svgPathData(iconPlane()));
    return svg.toUtf8();
}

// The About box's logo: 282 x 58, the plane on the left trailing a contrail, the name on
// the right.
QImage drawLogo()
{
    const QSize size(282, 58);
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    QLinearGradient sky(0, 0, 0, size.height());
    sky.setColorAt(0, QColor(0xf6, 0xfa, 0xfe));
    sky.setColorAt(1, QColor(0xc9, 0xdf, 0xf5));
    painter.fillRect(image.rect(), sky);

    const QPainterPath plane = fitted(rotated(planeNoseUp(), 60), QRectF(10, 4, 50, 50));

    QPainterPath contrail;
    contrail.moveTo(-4, 56);
    contrail.cubicTo(8, 52, 16, 44, plane.boundingRect().center().x() - 6,
                     plane.boundingRect().center().y() + 6);
    painter.setPen(QPen(QColor(255, 255, 255, 230), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(contrail);
    painter.setPen(Qt::NoPen);

    painter.fillPath(plane, ink);

    QFont font(u"DejaVu Sans"_s);
    font.setBold(true);
    font.setPixelSize(40);
    QPainterPath name;
    name.addText(0, 0, font, u"Vantrelo"_s);
    const QPainterPath placedName = fitted(name, QRectF(72, 11, 198, 36));
    QLinearGradient nameInk(0, 11, 0, 47);
    nameInk.setColorAt(0, skyBottom);
    nameInk.setColorAt(1, ink);
    painter.fillPath(placedName, nameInk);

    painter.setPen(QPen(QColor(0x8d, 0xb3, 0xde), 1));
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawRect(0, 0, size.width() - 1, size.height() - 1);
    painter.end();
    // The About box stores a 24-bit bitmap; RGB888 makes the BMP writer use 24 bits.
    return image.convertToFormat(QImage::Format_RGB888);
}

// The 16 x 16 menu pictures are drawn pixel by pixel (no smoothing) so they stay crisp.
QImage menuCanvas()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

QImage drawNewPage()
{
    QImage image = menuCanvas();
    QPainter painter(&image);
    const QColor outline(0x5f, 0x6b, 0x7a);
    painter.setPen(outline);
    painter.setBrush(Qt::white);
    painter.drawPolygon(QPolygon({{3, 1}, {9, 1}, {12, 4}, {12, 14}, {3, 14}}));
    painter.setBrush(QColor(0xdd, 0xe3, 0xea));
    painter.drawPolygon(QPolygon({{9, 1}, {9, 4}, {12, 4}}));
    return image;
}

QImage drawFloppy()
{
    QImage image = menuCanvas();
    QPainter painter(&image);
    painter.setPen(QColor(0x1b, 0x37, 0x66));
    painter.setBrush(QColor(0x2f, 0x5f, 0xa8));
    painter.drawPolygon(QPolygon({{1, 1}, {13, 1}, {14, 2}, {14, 14}, {1, 14}}));
    painter.setPen(Qt::NoPen);
    painter.fillRect(4, 1, 8, 5, QColor(0xc9, 0xd1, 0xdb));
    painter.fillRect(9, 2, 2, 3, QColor(0x2f, 0x5f, 0xa8));
    painter.fillRect(3, 8, 10, 6, Qt::white);
    painter.fillRect(4, 10, 8, 1, QColor(0x9a, 0xa8, 0xba));
    painter.fillRect(4, 12, 8, 1, QColor(0x9a, 0xa8, 0xba));
    return image;
}

// A page of text under a magnifying glass.
QImage drawPreviewGlass()
{
    QImage image = menuCanvas();
    QPainter painter(&image);
    painter.setPen(QColor(0x5f, 0x6b, 0x7a));
    painter.setBrush(Qt::white);
    painter.drawRect(1, 1, 10, 13);
    painter.setPen(Qt::NoPen);
    for (int y : {4, 6, 8, 10})
        painter.fillRect(3, y, 7, 1, QColor(0x9a, 0xa8, 0xba));
    // The lens: a dark rim round a light blue glass, the handle to the lower right.
    const QColor rim(0x1b, 0x37, 0x66);
    painter.setPen(rim);
    painter.setBrush(QColor(0xcf, 0xe6, 0xfa));
    painter.drawEllipse(6, 5, 6, 6);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 3; ++i)
        painter.fillRect(12 + i, 11 + i, 2, 2, rim);
    return image;
}

QImage drawExitDoor()
{
    QImage image = menuCanvas();
    QPainter painter(&image);
    painter.setPen(QColor(0x5a, 0x3c, 0x22));
    painter.setBrush(QColor(0x33, 0x33, 0x33));
    painter.drawRect(1, 1, 8, 13);
    painter.setBrush(QColor(0xb0, 0x7a, 0x45));
    painter.drawPolygon(QPolygon({{2, 2}, {6, 3}, {6, 15}, {2, 14}}));
    painter.setPen(Qt::NoPen);
    const QColor arrow(0x2e, 0x9e, 0x44);
    painter.fillRect(8, 7, 3, 2, arrow);
    for (int i = 0; i < 4; ++i)
        painter.fillRect(11 + i, 4 + i, 1, 8 - 2 * i, arrow);
    return image;
}

void put16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xff));
    out.append(char(value >> 8));
}

void put32(QByteArray& out, quint32 value)
{
    for (int shift = 0; shift < 32; shift += 8)
        out.append(char((value >> shift) & 0xff));
}

// A Windows icon file. Sizes below 256 are stored as 32-bit bitmaps with their mask, which
// every Windows version and resource compiler reads; 256 is stored as PNG, as Windows
// expects for that size.
QByteArray icoFile(const QList<QImage>& images)
{
    QList<QByteArray> payloads;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray payload;
        if (image.width() >= 256) {
            QBuffer buffer(&payload);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else {
            const int w = image.width();
            const int h = image.height();
            const int maskStride = ((w + 31) / 32) * 4;
            put32(payload, 40);
            put32(payload, quint32(w));
            put32(payload, quint32(2 * h)); // colour rows plus mask rows
            put16(payload, 1);
            put16(payload, 32);
            put32(payload, 0);
            put32(payload, quint32(w * h * 4 + maskStride * h));
            put32(payload, 0);
            put32(payload, 0);
            put32(payload, 0);
            put32(payload, 0);
            for (int y = h - 1; y >= 0; --y) {
                for (int x = 0; x < w; ++x)
                    put32(payload, image.pixel(x, y)); // little endian ARGB is B, G, R, A
            }
            for (int y = h - 1; y >= 0; --y) {
                QByteArray row(maskStride, '\0');
                for (int x = 0; x < w; ++x) {
                    if (qAlpha(image.pixel(x, y)) == 0)
                        row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
                }
                payload += row;
            }
        }
        payloads.append(payload);
    }

    QByteArray out;
    put16(out, 0);
    put16(out, 1);
    put16(out, quint16(images.size()));
    quint32 offset = quint32(6 + 16 * images.size());
    for (int i = 0; i < images.size(); ++i) {
        const int w = images[i].width();
        const int h = images[i].height();
        out.append(char(w >= 256 ? 0 : w));
        out.append(char(h >= 256 ? 0 : h));
        out.append(char(0));
        out.append(char(0));
        put16(out, 1);
        put16(out, 32);
        put32(out, quint32(payloads[i].size()));
        put32(out, offset);
        offset += quint32(payloads[i].size());
    }
    for (const QByteArray& payload : payloads)
        out += payload;
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool writeImage(const QString& path, const QImage& image, const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format)) {
        std::fprintf(stderr, "cannot encode %s\n", qPrintable(path));
        return false;
    }
    return writeFile(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    // Drawing needs fonts but no screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vantrelo-artwork <source tree root>\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    const QString resources = root.filePath(u"ui/resources"_s);

    bool ok = writeImage(resources + u"/logo.bmp"_s, drawLogo(), "BMP");
    ok = writeImage(resources + u"/menu/new.png"_s, drawNewPage(), "PNG") && ok;
    ok = writeImage(resources + u"/menu/generate.png"_s, drawFloppy(), "PNG") && ok;
    ok = writeImage(resources + u"/menu/exit.png"_s, drawExitDoor(), "PNG") && ok;
    ok = writeImage(resources + u"/menu/preview.png"_s, drawPreviewGlass(), "PNG") && ok;

    QList<QImage> icons;
    for (int size : iconSizes) {
        icons.append(drawIcon(size));
        ok =
            writeImage(resources + u"/icon/vantrelo-%1.png"_s.arg(size), icons.last(), "PNG") && ok;
    }
    ok = writeFile(resources + u"/icon/vantrelo.svg"_s, drawIconSvg()) && ok;
    ok = writeFile(root.filePath(u"packaging/windows/vantrelo.ico"_s), icoFile(icons)) && ok;
    return ok ? 0 : 1;
}
