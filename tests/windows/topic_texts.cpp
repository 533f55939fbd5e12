#include "topic_texts.h"

#include "content_directory.h"
#include "topics.h"
#include "windows1251_text.h"

#include <QByteArray>

QString wordsOf(const QString& textFile) {
    return QString("Ёжик и ёлка, файл %1.").arg(textFile);
}

void writeTopicTexts(const ContentDirectory& content, qsizetype length) {
    const QByteArray filler = windows1251("Строка о другом, одна из многих.\r\n");
    const QByteArray lines = filler.repeated(length / filler.size());
    for (const Topic& topic : everyTopic())
        content.write(
            topic.text,
            lines +
                windows1251(QString("Статья %1\r\n%2\r\n").arg(topic.text, wordsOf(topic.text))));
}
