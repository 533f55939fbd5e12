#include "topics.h"

const std::vector<Topic>& everyTopic() {
    static const std::vector<Topic> topics{
        {2, "Label1", "Командование", {}, "1.2.txt"},
        {2, "Label2", "История ", {}, "1.3.txt"},
        {2, "Label3", "Структура ВС России", {}, "1.4.txt"},
        {2, "Label4", "Вооружение", {}, "1.5.txt"},
        {2, "Label5", "Финансирование", {}, "1.6.txt"},
        {2, "Label6", "Военная служба", {}, "1.7.txt"},
        {2, "Label7", "Роль вс в политике ", {}, "1.8.txt"},
        {2, "Label8", "военные объекты за рубежом", {}, "1.9.txt"},
        {2, "Label9", "Проблемы", {}, "1.10.txt"},
        {3, "Label1", "Война в Приднестровье ", {}, "2.1.txt"},
        {3, "Label2", "Гражданская война в Грузии ", {}, "2.2.txt"},
        {3, "Label3", "Осетино-ингушский конфликт ", {}, "2.3.txt"},
        {3, "Label4", "Гражданская война в Таджикистане ", {}, "2.4.txt"},
        {3, "Label5", "Первая чеченская война ", {}, "2.5.txt"},
        {3, "Label6", "Вторжение боевиков в Дагестан", {}, "2.6.txt"},
        {3, "Label7", "Вторая чеченская война ", {}, "2.7.txt"},
        {3, "Label8", "Пятидневная война ", {}, "2.8.txt"},
        // The picture numbers run against the text numbers.
        {4, "Label1", "Президент", "Vorel.bmp", "1.txt"},
        {4, "Label2", "Премьер ", "7.bmp", "2.txt"},
        {4, "Label3", "Заместители", "6.bmp", "3.txt"},
        {4, "Label4", "Список президентов РФ", "5.bmp", "4.txt"},
        {5, "Label1", "Флаг", "Flag.bmp", "Flag.txt"},
        {5, "Label2", "Герб", "Gerb.bmp", "Gerb.txt"},
        {5, "Label3", "Гимн", "Gimn.bmp", "Gimn.txt"},
    };
    return topics;
}

QStringList pictureFiles() {
    QStringList files{kMapFile};
    for (const Topic& topic : everyTopic())
        if (!topic.picture.isEmpty())
            files << topic.picture;
    return files;
}

QStringList textFiles() {
    QStringList files{kOpeningTextFile};
    for (const Topic& topic : everyTopic())
        files << topic.text;
    return files;
}
