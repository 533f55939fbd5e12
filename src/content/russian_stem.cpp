#include "content/russian_stem.h"

#include <libstemmer.h>
#include <memory>

namespace {

struct StemmerDeleter {
    void operator()(sb_stemmer* stemmer) const { sb_stemmer_delete(stemmer); }
};

// A stemmer keeps its work in itself, so each thread that stems has one of its own.
sb_stemmer& threadStemmer() {
    thread_local const std::unique_ptr<sb_stemmer, StemmerDeleter> stemmer(
        sb_stemmer_new("russian", "UTF_8"));
    return *stemmer;
}

} // namespace

QString russianStem(QStringView word) {
    const QByteArray letters = word.toUtf8();
    sb_stemmer& stemmer = threadStemmer();
    const sb_symbol* stem = sb_stemmer_stem(
        &stemmer, reinterpret_cast<const sb_symbol*>(letters.constData()), int(letters.size()));
    if (!stem)
        return word.toString();
    return QString::fromUtf8(reinterpret_cast<const char*>(stem), sb_stemmer_length(&stemmer));
}
