#include "controls/tmemo_strings.h"

#include "content/text_file.h"
#include "controls/tmemo.h"

void TMemoStrings::LoadFromFile(const std::string& FileName) {
    m_memo.SetText(readText(FileName));
}
