// The image control: a stretched picture fills the control after every
// change of picture and size, and the border is drawn over it.
#include <QTest>

#include <QPainter>

#include "shell/gui/picture_box.h"

namespace {

QPixmap filled(QSize size, const QColor& colour) {
    QPixmap p(size);
    p.fill(colour);
    return p;
}

// Colours at the corners and the middle of the control as it paints itself.
QList<QColor> shown(qor::PictureBox& box) {
    const QImage image = box.grab().toImage();
    const int w = image.width() - 1;
    const int h = image.height() - 1;
    return {image.pixelColor(0, 0), image.pixelColor(w, 0), image.pixelColor(w / 2, h / 2), image.pixelColor(0, h),
            image.pixelColor(w, h)};
}

QList<QColor> all(const QColor& c) { return {c, c, c, c, c}; }

}  // namespace

class TestPictureBox : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stretchedPictureFollowsEveryChange();
    void halvesStayWhereThePictureHasThem();
    void borderOverTheStretchedPicture();
    void sameAsDrawingItStretched_data();
    void sameAsDrawingItStretched();
};

void TestPictureBox::stretchedPictureFollowsEveryChange() {
    qor::PictureBox box;
    box.setStretch(true);
    box.resize(40, 30);
    box.setPicture(filled(QSize(10, 10), Qt::red));
    QCOMPARE(shown(box), all(Qt::red));
    box.setPicture(filled(QSize(10, 10), Qt::blue));
    QCOMPARE(shown(box), all(Qt::blue));
    box.resize(90, 70);
    QCOMPARE(box.grab().size(), QSize(90, 70));
    QCOMPARE(shown(box), all(Qt::blue));
    box.resize(5, 4);
    QCOMPARE(shown(box), all(Qt::blue));
}

// A picture whose left half is red and right half green keeps them so at
// any size.
void TestPictureBox::halvesStayWhereThePictureHasThem() {
    QPixmap halves(20, 10);
    halves.fill(Qt::red);
    {
        QPainter p(&halves);
        p.fillRect(10, 0, 10, 10, Qt::green);
    }
    qor::PictureBox box;
    box.setStretch(true);
    box.setPicture(halves);
    for (const QSize size : {QSize(100, 40), QSize(60, 60), QSize(200, 20)}) {
        box.resize(size);
        const QImage image = box.grab().toImage();
        QCOMPARE(image.pixelColor(size.width() / 4, size.height() / 2), QColor(Qt::red));
        QCOMPARE(image.pixelColor(size.width() * 3 / 4, size.height() / 2), QColor(Qt::green));
    }
}

void TestPictureBox::borderOverTheStretchedPicture() {
    qor::PictureBox box;
    box.setStretch(true);
    box.resize(40, 30);
    box.setPicture(filled(QSize(10, 10), Qt::blue));
    box.setBorder(true);
    const QImage image = box.grab().toImage();
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::black));
    QCOMPARE(image.pixelColor(2, 15), QColor(255, 214, 64));
    QCOMPARE(image.pixelColor(20, 15), QColor(Qt::blue));
    box.setBorder(false);
    QCOMPARE(shown(box), all(Qt::blue));
}

// Every pixel as a paint that stretches the picture itself gives, for
// pictures with and without transparency, grown and shrunk.
void TestPictureBox::sameAsDrawingItStretched_data() {
    QTest::addColumn<bool>("transparent");
    QTest::addColumn<QSize>("size");
    QTest::newRow("opaque, grown") << false << QSize(173, 129);
    QTest::newRow("opaque, shrunk") << false << QSize(31, 17);
    QTest::newRow("transparent, grown") << true << QSize(250, 206);
    QTest::newRow("transparent, shrunk") << true << QSize(45, 38);
}

void TestPictureBox::sameAsDrawingItStretched() {
    QFETCH(bool, transparent);
    QFETCH(QSize, size);
    QImage image(61, 47, transparent ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y,
                           qRgba((x * 37) % 256, (y * 53) % 256, (x * y) % 256, transparent ? (x * 11) % 256 : 255));
    const QPixmap picture = QPixmap::fromImage(image);

    QWidget parent;
    QPalette pal = parent.palette();
    pal.setColor(QPalette::Window, QColor(10, 200, 90));
    parent.setPalette(pal);
    parent.setAutoFillBackground(true);
    parent.resize(size);
    auto* box = new qor::PictureBox(&parent);
    box->setStretch(true);
    box->setGeometry(QRect(QPoint(0, 0), size));
    box->setPicture(picture);

    QPixmap expected(size);
    expected.fill(QColor(10, 200, 90));
    {
        QPainter p(&expected);
        p.drawPixmap(QRect(QPoint(0, 0), size), picture);
    }
    // Twice: the first paint and one from what was kept.
    QCOMPARE(parent.grab().toImage(), expected.toImage());
    QCOMPARE(parent.grab().toImage(), expected.toImage());
}

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
