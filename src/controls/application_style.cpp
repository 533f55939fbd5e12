#include "controls/application_style.h"

#include <QApplication>
#include <QProxyStyle>

namespace {

class ApplicationStyle : public QProxyStyle {
public:
    // With no base given, the proxy stands for the style the toolkit picks for the platform.
    ApplicationStyle() = default;

    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override {
        // Every menu bar of the program fits its window, so its extension button stays hidden.
        if (icon == SP_ToolBarHorizontalExtensionButton)
            return {};
        return QProxyStyle::standardIcon(icon, option, widget);
    }
};

} // namespace

void installApplicationStyle() {
    QApplication::setStyle(new ApplicationStyle);
}
