#pragma once

#include <QImage>
#include <string>

class TImage;

// The picture of a picture box.
class TPicture {
public:
    explicit TPicture(TImage& image) : m_image(image) {}

    // Replaces the picture with the one in a content file and has the box repainted. On any
    // failure the box keeps its old picture.
    void LoadFromFile(const std::string& FileName);

    // The picture; null while none has been loaded.
    const QImage& Graphic() const { return m_graphic; }

private:
    TImage& m_image;
    QImage m_graphic;
};
