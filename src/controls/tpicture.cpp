#include "controls/tpicture.h"

#include "content/picture_file.h"
#include "controls/load_rehearsal.h"
#include "controls/timage.h"

void TPicture::LoadFromFile(const std::string& FileName) {
    if (LoadRehearsal::current())
        return;
    m_graphic = loadPictureFile(FileName);
    m_image.update();
}
