#include "program/stored_window.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace {

using Captions = QHash<QString, QString>; // by the name of the action or menu

QString attribute(const QXmlStreamReader& xml, const char* name) {
    return xml.attributes().value(QLatin1StringView(name)).toString();
}

// What a <property> holds, such as its <number> or its <string>; read to its end.
QString propertyValue(QXmlStreamReader& xml) {
    QString value;
    while (xml.readNextStartElement())
        value = xml.readElementText(QXmlStreamReader::SkipChildElements);
    return value;
}

// The caption of a menu or an action: the property that holds it, by the element's name. The
// element is read to its end.
void readCaption(QXmlStreamReader& xml, QStringView property, Captions& captions) {
    QString& caption = captions[attribute(xml, "name")];
    while (xml.readNextStartElement()) {
        if (xml.name() == u"property" && attribute(xml, "name") == property)
            caption = propertyValue(xml);
        else
            xml.skipCurrentElement();
    }
}

void readClientArea(QXmlStreamReader& xml, QSize& area) {
    const QString name = attribute(xml, "name");
    const int value = propertyValue(xml).toInt();
    if (name == u"ClientWidth")
        area.setWidth(value);
    else if (name == u"ClientHeight")
        area.setHeight(value);
}

// The names of the bar's items in order; the titles of its menus go to the captions.
QStringList readMenuBar(QXmlStreamReader& xml, Captions& captions) {
    QStringList items;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"addaction") {
            items << attribute(xml, "name");
            xml.skipCurrentElement();
        } else if (xml.name() == u"widget" && attribute(xml, "class") == u"QMenu") {
            readCaption(xml, u"title", captions);
        } else {
            xml.skipCurrentElement();
        }
    }
    return items;
}

// The layout's top widget. Its menu bar names its items before the actions among them are
// declared, so the captions are looked up once the whole window has been read.
StoredWindow readWindow(QXmlStreamReader& xml) {
    StoredWindow window{attribute(xml, "name"), {}, {}};
    Captions captions;
    std::optional<QStringList> barItems;
    while (xml.readNextStartElement()) {
        if (xml.name() == u"property")
            readClientArea(xml, window.clientArea);
        else if (xml.name() == u"widget" && attribute(xml, "class") == u"QMenuBar")
            barItems = readMenuBar(xml, captions);
        else if (xml.name() == u"action")
            readCaption(xml, u"text", captions);
        else
            xml.skipCurrentElement();
    }
    if (barItems) {
        window.menuBar.emplace();
        for (const QString& item : *barItems)
            window.menuBar->append(captions.value(item));
    }
    return window;
}

} // namespace

StoredWindow readStoredWindow(QIODevice& layout) {
    QXmlStreamReader xml(&layout);
    if (!xml.readNextStartElement())
        return {};
    while (xml.readNextStartElement()) {
        if (xml.name() == u"widget")
            return readWindow(xml);
        xml.skipCurrentElement();
    }
    return {};
}

// Read once: a restarted toolkit asks again, and the layouts do not change while the program runs.
const std::vector<StoredWindow>& storedWindows() {
    static const std::vector<StoredWindow> windows = [] {
        std::vector<StoredWindow> read;
        for (const QFileInfo& entry : QDir(":/layouts").entryInfoList(QDir::Files, QDir::Name)) {
            QFile layout(entry.filePath());
            if (layout.open(QIODevice::ReadOnly))
                read.push_back(readStoredWindow(layout));
        }
        return read;
    }();
    return windows;
}
