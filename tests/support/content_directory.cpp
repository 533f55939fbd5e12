#include "content_directory.h"

#include "bitmap_file.h"

#include <QDir>
#include <QFile>
#include <QTest>

ContentDirectory::ContentDirectory() : m_previous(QDir::currentPath()) {
    QVERIFY(m_directory.isValid());
    QDir::setCurrent(m_directory.path());
}

ContentDirectory::~ContentDirectory() {
    QDir::setCurrent(m_previous);
}

void ContentDirectory::write(const QString& name, const QByteArray& bytes) const {
    QFile file(m_directory.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void ContentDirectory::writePicture(const QString& name, const QImage& picture) const {
    const QByteArray bytes = bitmapBytes(picture);
    QVERIFY(!bytes.isEmpty());
    write(name, bytes);
}

void ContentDirectory::remove(const QString& name) const {
    QFile::remove(m_directory.filePath(name));
}

QImage solidPicture(int width, int height, QRgb color) {
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(color);
    return picture;
}
