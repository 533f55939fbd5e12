#include "controls/load_rehearsal.h"

#include "controls/events.h"

namespace {

LoadRehearsal* underWay = nullptr;

} // namespace

LoadRehearsal::LoadRehearsal() : m_outer(underWay) {
    underWay = this;
}

LoadRehearsal::~LoadRehearsal() {
    underWay = m_outer;
}

LoadRehearsal* LoadRehearsal::current() {
    return underWay;
}

std::string textFileLoadedBy(const EventHandler& handler, QObject& sender) {
    LoadRehearsal rehearsal;
    handler(sender);
    return rehearsal.m_textFile;
}
