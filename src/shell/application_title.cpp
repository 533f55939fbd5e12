#include "shell/application_title.h"

namespace {

// Linux separates directories with "/"; a backslash is an ordinary character of a file name
// here, but the title rule drops everything up to the last one all the same.
QString fileNamePart(const QString& path) {
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(separator + 1);
}

QString cutAtFirstFullStop(const QString& name) {
    const qsizetype fullStop = name.indexOf(u'.');
    return fullStop < 0 ? name : name.left(fullStop);
}

QString lowerCaseAfterFirst(const QString& name) {
    return name.left(1) + name.mid(1).toLower();
}

} // namespace

QString applicationTitle(const QString& executablePath) {
    return lowerCaseAfterFirst(cutAtFirstFullStop(fileNamePart(executablePath)));
}
