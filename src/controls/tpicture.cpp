#include "controls/tpicture.h"

#include "content/picture_file.h"
#include "controls/timage.h"

void TPicture::LoadFromFile(const std::string& FileName) {
    m_graphic = loadPictureFile(FileName);
    m_image.update();
}
