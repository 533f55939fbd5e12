#include "window_parts.h"

#include "controls/tform.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "controls/tmemo.h"
#include "controls/tpicture.h"

TMemo* paneOf(const TForm* form) {
    return form->findChild<TMemo*>("Memo1");
}

TLabel* labelOf(const TForm* form, const QString& label) {
    return form->findChild<TLabel*>(label);
}

QImage pictureOf(const TForm* form) {
    const auto* image = form->findChild<TImage*>("Image1");
    return image ? rgb(image->Picture->Graphic()) : QImage();
}

QImage rgb(const QImage& picture) {
    return picture.convertToFormat(QImage::Format_RGB32);
}
