#pragma once

#include <QWidget>
#include <memory>

class TPicture;

// A picture box: the picture at its natural size at the top-left corner, clipped to the box,
// one picture pixel to one pixel of the window's scale; wherever it does not reach, the
// window's colour shows.
class TImage : public QWidget {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    const std::unique_ptr<TPicture> Picture;

protected:
    void paintEvent(QPaintEvent* event) override;
};
