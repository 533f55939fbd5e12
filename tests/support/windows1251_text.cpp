#include "windows1251_text.h"

#include <QtGlobal>

namespace {

char encoded(char16_t unit) {
    if (unit < 0x80)
        return static_cast<char>(unit);
    if (unit >= u'А' && unit <= u'я')
        return static_cast<char>(0xC0 + (unit - u'А'));
    if (unit == u'Ё')
        return static_cast<char>(0xA8);
    if (unit == u'ё')
        return static_cast<char>(0xB8);
    qFatal("windows1251: character U+%04X is not part of the test alphabet", unsigned(unit));
}

} // namespace

QByteArray windows1251(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar character : text)
        bytes += encoded(character.unicode());
    return bytes;
}
