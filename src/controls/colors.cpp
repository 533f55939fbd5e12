#include "controls/colors.h"

#include <array>
#include <utility>

namespace {

struct NamedColor {
    const char* name;
    QRgb value;
};

// Linux has no system desktop colour; the classic Windows desktop blue stands in for it.
constexpr std::array namedColors{
    NamedColor{"clBackground", qRgb(58, 110, 165)}, NamedColor{"clGray", qRgb(128, 128, 128)},
    NamedColor{"clWindow", qRgb(255, 255, 255)},    NamedColor{"clWindowText", qRgb(0, 0, 0)},
    NamedColor{"clBtnFace", qRgb(240, 240, 240)},
};

} // namespace

QColor namedColor(const QString& name) {
    for (const NamedColor& named : namedColors) {
        if (name == QLatin1String(named.name))
            return QColor(named.value);
    }
    return QColor(Qt::black);
}
