#include "controls/tform.h"

#include "controls/accessibility.h"
#include "controls/colors.h"
#include "controls/fonts.h"
#include "controls/menu_bar.h"
#include "controls/reader_tools.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"

#include <QApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QWindow>

namespace {

constexpr Qt::WindowFlags dialogBorder =
    Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

int intProperty(const QObject& object, const char* name) {
    return object.property(name).toInt();
}

} // namespace

TForm::TForm(QWidget* parent) : QMainWindow(parent, dialogBorder) {
    installAccessibleControls();
}

void TForm::ReadStoredLayout() {
    setWindowFlags(dialogBorder);
    applyClientArea();
    placeFrame();
    applyColor();
    applyFontHeights();
    m_onCreate = EventHandler::named(*this, *this, "OnCreate");
    bindClicks(*this);
    focusPaneFirst();
    nameReadingPanes(*this);
    installReaderTools(*this);
}

void TForm::applyClientArea() {
    centralWidget()->setFixedSize(intProperty(*this, "ClientWidth"),
                                  intProperty(*this, "ClientHeight"));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

// Left and Top place the frame's outer corner. The frame exists only once the window manager
// has mapped the window, so the corner is given to the native window, when it is made at the
// first showing, as its frame position, which the window manager honours when it maps it.
void TForm::placeFrame() {
    move(QPoint(intProperty(*this, "Left"), intProperty(*this, "Top")));
}

// What a window needs only once it is seen is done at its first showing, so that the hidden
// windows cost the start-up nothing of it: its menu bar's keyboard use and its fixed size, which
// measure the bar in its font, the native window, with the frame where the window was placed, and
// the labels' sizes, which load their fonts. The size comes first: resizing the native window
// afterwards would place it by its client area again.
void TForm::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        const QPoint corner = pos();
        if (auto* menu = qobject_cast<QMenuBar*>(menuWidget()))
            prepareMenuBar(*menu);
        layout()->activate();
        createWinId();
        windowHandle()->setFramePosition(corner);
        sizeLabelsToCaptions();
    }
    QMainWindow::setVisible(visible);
}

void TForm::applyColor() {
    QPalette palette = centralWidget()->palette();
    palette.setColor(QPalette::Window, namedColor(property("Color").toString()));
    centralWidget()->setPalette(palette);
    centralWidget()->setAutoFillBackground(true);
}

void TForm::applyFontHeights() {
    for (QWidget* control : centralWidget()->findChildren<QWidget*>()) {
        const int height = intProperty(*control, "FontHeight");
        if (height <= 0)
            continue;
        QFont font = control->font();
        font.setFamily(installedFace(font.family()));
        font.setPixelSize(height);
        control->setFont(font);
    }
}

void TForm::sizeLabelsToCaptions() {
    for (TLabel* label : findChildren<TLabel*>())
        label->AdjustBounds();
}

// The reading pane takes the focus when the window is first active. The tab order is the
// layout's, a ring: the topics down their column, then the pane, and so on to the first topic.
void TForm::focusPaneFirst() {
    if (auto* pane = centralWidget()->findChild<TMemo*>())
        pane->setFocus(Qt::OtherFocusReason);
}

void TForm::Show() {
    if (isHidden())
        moveOntoActiveMonitor();
    // Back from hidden, minimised, maximised or full screen alike: the window menu of some
    // window managers offers these whatever the window asks, and a section window has no
    // taskbar entry of its own to be brought back by.
    showNormal();
    raise();
    activateWindow();
}

// A window opens on the monitor the user is working on, at the same offset from its corner; the
// monitor rule of every showing then keeps it whole on that monitor.
void TForm::moveOntoActiveMonitor() {
    const QWidget* active = QApplication::activeWindow();
    if (!active || !active->screen() || active->screen() == screen())
        return;
    move(active->screen()->geometry().topLeft() + (pos() - screen()->geometry().topLeft()));
}
