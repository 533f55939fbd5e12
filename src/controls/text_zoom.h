#pragma once

#include <QFont>
#include <QObject>
#include <cstddef>

class TMemo;

// The size of a reading pane's text, from half to three times the size its layout gives, in the
// steps a reader knows from other viewers. It lasts as long as the program runs; Ctrl with the
// mouse wheel over the pane takes a step per notch.
class TextZoom : public QObject {
    Q_OBJECT

public:
    explicit TextZoom(TMemo& pane);

    void Enlarge();
    void Reduce();
    void Restore();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeStep(std::ptrdiff_t steps);

    TMemo& m_pane;
    QFont m_designedFont;
    std::size_t m_step;
    int m_wheelTurned = 0; // of a notch, in eighths of a degree, not yet taken as a step
};
