#include "content/windows1251.h"

#include <QStringDecoder>

QString decodeWindows1251(std::string_view text) {
    QStringDecoder decoder("windows-1251");
    return decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
}
