// The pictures the windows show, loaded the way the program loads them. This program only
// links the static window library: the pictures being found at all shows that the library
// brings its resources along without any initialisation call.
#include "common/AppIcon.h"

#include <QFile>
#include <QImage>
#include <QSet>
#include <QtEndian>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

int distinctColours(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_ARGB32);
    QSet<QRgb> colours;
    for (int y = 0; y < rgb.height(); ++y) {
        for (int x = 0; x < rgb.width(); ++x)
            colours.insert(rgb.pixel(x, y));
    }
    return int(colours.size());
}

} // namespace

class TestArtwork : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void logoIs24BitBitmap();
    void menuPictures_data();
    void menuPictures();
    void menuPicturesDiffer();
    void iconFiles_data();
    void iconFiles();
    void appIconHasEverySize();
};

void TestArtwork::logoIs24BitBitmap()
{
    QFile file(u":/vantrelo/logo.bmp"_s);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.size() > 54);
    QCOMPARE(bytes.left(2), QByteArray("BM"));
    const auto* header = reinterpret_cast<const uchar*>(bytes.constData());
    QCOMPARE(qFromLittleEndian<qint32>(header + 18), 282);
    QCOMPARE(qAbs(qFromLittleEndian<qint32>(header + 22)), 58);
    QCOMPARE(qFromLittleEndian<quint16>(header + 28), quint16(24));
    QCOMPARE(qFromLittleEndian<quint32>(header + 30), 0u); // uncompressed

    const QImage logo = QImage::fromData(bytes, "BMP");
    QCOMPARE(logo.size(), QSize(282, 58));
    QVERIFY(!logo.hasAlphaChannel());
    // Drawn artwork, not an empty or flat placeholder.
    QVERIFY(distinctColours(logo) > 50);
}

void TestArtwork::menuPictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("new") << u":/vantrelo/menu/new.png"_s;
    QTest::newRow("generate") << u":/vantrelo/menu/generate.png"_s;
    QTest::newRow("exit") << u":/vantrelo/menu/exit.png"_s;
    QTest::newRow("preview") << u":/vantrelo/menu/preview.png"_s;
}

void TestArtwork::menuPictures()
{
    QFETCH(QString, path);
    const QImage picture(path);
    QVERIFY2(!picture.isNull(), qPrintable(path));
    QCOMPARE(picture.size(), QSize(16, 16));
    // A shape on a clear ground: some pixels see-through, a fair part drawn.
    int opaque = 0;
    int clear = 0;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int alpha = qAlpha(picture.pixel(x, y));
            opaque += alpha == 255 ? 1 : 0;
            clear += alpha == 0 ? 1 : 0;
        }
    }
    QVERIFY2(opaque >= 64, qPrintable(QString::number(opaque)));
    QVERIFY2(clear >= 16, qPrintable(QString::number(clear)));
    QVERIFY(distinctColours(picture) >= 3);
}

void TestArtwork::menuPicturesDiffer()
{
    const QList<QImage> pictures = {
        QImage(u":/vantrelo/menu/new.png"_s), QImage(u":/vantrelo/menu/generate.png"_s),
        QImage(u":/vantrelo/menu/exit.png"_s), QImage(u":/vantrelo/menu/preview.png"_s)};
    for (qsizetype i = 0; i < pictures.size(); ++i) {
        QVERIFY(!pictures.at(i).isNull());
        for (qsizetype j = i + 1; j < pictures.size(); ++j)
            QVERIFY(pictures.at(i) != pictures.at(j));
    }
}

void TestArtwork::iconFiles_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestArtwork::iconFiles()
{
    QFETCH(int, size);
    const QImage icon(u":/vantrelo/icon/vantrelo-%1.png"_s.arg(size));
    QVERIFY(!icon.isNull());
    QCOMPARE(icon.size(), QSize(size, size));
    // The mark fills the middle of the picture; its corners are rounded off.
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
}

void TestArtwork::appIconHasEverySize()
{
    const QIcon icon = appIcon();
    QVERIFY(!icon.isNull());
    const QList<QSize> sizes = icon.availableSizes();
    for (int size : {16, 24, 32, 48, 64}) {
        QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
        // Each size is its own drawing, not a scaled copy of another.
        const QImage drawn = icon.pixmap(QSize(size, size)).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32),
                 QImage(u":/vantrelo/icon/vantrelo-%1.png"_s.arg(size))
                     .convertToFormat(QImage::Format_ARGB32));
    }
    // The launcher sizes stay with the installed theme: a window converts every size it is
    // given at each start.
    QVERIFY(!sizes.contains(QSize(128, 128)));
    QVERIFY(!sizes.contains(QSize(256, 256)));
    // One icon for every window, so each drawing is decoded once.
    QCOMPARE(appIcon().cacheKey(), icon.cacheKey());
}

QTEST_MAIN(TestArtwork)
#include "tst_Artwork.moc"
