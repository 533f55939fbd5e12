#include "controls/fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>

namespace {

struct Substitute {
    const char* face;
    const char* standIn;
};

constexpr Substitute substitutes[] = {
    // DejaVu Sans shares the wide, open design of MS Reference Sans Serif.
    {"MS Reference Sans Serif", "DejaVu Sans"},
    {"MS Sans Serif", "Liberation Sans"},
};

} // namespace

void prepareFonts() {
    for (const Substitute& substitute : substitutes)
        QFont::insertSubstitution(substitute.face, substitute.standIn);
    QFont unmerged = QGuiApplication::font();
    unmerged.setStyleStrategy(QFont::NoFontMerging);
    QGuiApplication::setFont(unmerged);
}

QString installedFace(const QString& face) {
    // Checked once: the installed faces do not change while the program runs.
    static const QHash<QString, QString> standIns = [] {
        QHash<QString, QString> missing;
        for (const Substitute& substitute : substitutes) {
            if (!QFontDatabase::hasFamily(substitute.face))
                missing.insert(substitute.face, substitute.standIn);
        }
        return missing;
    }();
    return standIns.value(face, face);
}
