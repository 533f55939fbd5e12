#include "controls/tmemo_strings.h"

#include "content/text_file.h"
#include "controls/load_rehearsal.h"
#include "controls/tmemo.h"

void TMemoStrings::LoadFromFile(const std::string& FileName) {
    if (LoadRehearsal* rehearsal = LoadRehearsal::current())
        return rehearsal->noteText(FileName);
    m_memo.SetText(readText(FileName));
}
