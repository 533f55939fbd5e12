#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// A content directory made for one test, and the current directory while the object lives.
class ContentDirectory {
public:
    ContentDirectory();
    ~ContentDirectory();

    QString path() const { return m_directory.path(); }
    void write(const QString& name, const QByteArray& bytes) const;
    void writePicture(const QString& name, const QImage& picture) const;
    void remove(const QString& name) const;

private:
    QTemporaryDir m_directory;
    QString m_previous;
};

// A small picture of one colour, so that a test can tell pictures apart.
QImage solidPicture(int width, int height, QRgb color);
